// SPDX-License-Identifier: GPL-3.0-or-later
// JSON text for --json: strings escaped so that any parser reads them, and
// objects written field by field straight into the output buffer.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/real.h"

/// Appends `text` as a JSON string literal: quotes, backslashes and control
/// characters escaped, bytes that are not well-formed UTF-8 written as U+FFFD.
void AppendJson(std::string& out, std::string_view text);

/// The same as a new string.
std::string JsonString(std::string_view text);

/// Appends `value` as a JSON number: the shortest text that reads back to the
/// same double, or null when the double is not finite (NaN, infinite, or
/// beyond the double's range), since JSON has no such numbers.
void AppendJsonNumber(std::string& out, Real value);

// One JSON object, written field by field.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    /// Fields to be spliced into another object by Fields(): no braces.
    enum Continued { kContinued };
    JsonObject(std::string& out, Continued) : out_(out) {}
    /// Fields written by a kContinued object, after this object's own.
    JsonObject& Fields(std::string_view fields) {
        if (fields.empty()) return *this;
        if (!first_) out_ += ',';
        first_ = false;
        out_ += fields;
        return *this;
    }
    JsonObject& Text(std::string_view key, std::string_view value) {
        Key(key);
        AppendJson(out_, value);
        return *this;
    }
    /// null for an empty text: "there is none", never "".
    JsonObject& TextOrNull(std::string_view key, std::string_view value) {
        return value.empty() ? Null(key) : Text(key, value);
    }
    JsonObject& Number(std::string_view key, Real value) {
        Key(key);
        AppendJsonNumber(out_, value);
        return *this;
    }
    JsonObject& Integer(std::string_view key, long long value) {
        Key(key);
        out_ += std::to_string(value);
        return *this;
    }
    JsonObject& Bool(std::string_view key, bool value) {
        Key(key);
        out_ += value ? "true" : "false";
        return *this;
    }
    JsonObject& Null(std::string_view key) {
        Key(key);
        out_ += "null";
        return *this;
    }
    /// The caller writes the value (an array) right after.
    JsonObject& Raw(std::string_view key) {
        Key(key);
        return *this;
    }
    void Close() { out_ += '}'; }

private:
    // Keys are the program's own words, which need no escaping; the comma,
    // the key and the colon go out in one append.
    void Key(std::string_view key) {
        char text[64];
        std::size_t at = 0;
        if (!first_) text[at++] = ',';
        first_ = false;
        text[at++] = '"';
        const std::size_t size = std::min(key.size(), sizeof text - 4);
        key.copy(text + at, size);
        at += size;
        text[at++] = '"';
        text[at++] = ':';
        out_.append(text, at);
    }
    std::string& out_;
    bool first_ = true;
};
