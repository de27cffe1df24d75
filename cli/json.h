// JSON text for --json: strings escaped so that any parser reads them, and
// objects written field by field straight into the output buffer.
#pragma once

#include <string>
#include <string_view>

/// Appends `text` as a JSON string literal: quotes, backslashes and control
/// characters escaped, bytes that are not well-formed UTF-8 written as U+FFFD.
void AppendJson(std::string& out, std::string_view text);

/// The same as a new string.
std::string JsonString(std::string_view text);

// One JSON object, written field by field.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    JsonObject& Text(std::string_view key, std::string_view value) {
        Key(key);
        AppendJson(out_, value);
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
    void Key(std::string_view key) {
        if (!first_) out_ += ',';
        first_ = false;
        AppendJson(out_, key);
        out_ += ':';
    }
    std::string& out_;
    bool first_ = true;
};
