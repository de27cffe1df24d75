// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/std_compat.h"

namespace {

// The bytes a JSON string holds as they are: printable ASCII but for " and \.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// Whether none of eight bytes needs escaping, tested on all of them at once:
// a byte below 0x20, from 0x7F up, or equal to '"' or '\\'.
constexpr bool AllPlain(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHigh = 0x8080808080808080;
    auto has_zero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHigh) != 0; };
    const bool control = ((w - kOnes * 0x20) & ~w & kHigh) != 0;
    // Adding 1 sets the high bit of 0x7F; the bytes from 0x80 have it already
    // (and a carry out of 0xFF only follows a byte that is caught anyway).
    const bool high = (((w + kOnes) | w) & kHigh) != 0;
    return !control && !high && !has_zero(w ^ (kOnes * '"')) && !has_zero(w ^ (kOnes * '\\'));
}

}  // namespace

void AppendJson(std::string& out, std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // A run of printable ASCII, the common case, is copied at once.
        std::size_t plain = i;
        for (std::uint64_t word = 0; plain + 8 <= text.size(); plain += 8) {
            std::memcpy(&word, text.data() + plain, 8);
            if (!AllPlain(word)) break;
        }
        while (plain < text.size() && kPlain[static_cast<unsigned char>(text[plain])]) ++plain;
        if (plain != i) {
            out.append(text.data() + i, plain - i);
            i = plain;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // A well-formed UTF-8 sequence is copied; any other byte is U+FFFD.
            std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                                 : c >= 0xE0 && c <= 0xEF ? 3
                                 : c >= 0xF0 && c <= 0xF4 ? 4
                                                          : 0;
            bool ok = length != 0 && i + length <= text.size();
            for (std::size_t k = 1; ok && k < length; ++k)
                ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            if (ok && length == 3) {
                const unsigned char d = static_cast<unsigned char>(text[i + 1]);
                ok = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
            } else if (ok && length == 4) {
                const unsigned char d = static_cast<unsigned char>(text[i + 1]);
                ok = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
            }
            if (ok) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
            out += "\\ufffd";
        }
        ++i;
    }
    out += '"';
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJson(out, text);
    return out;
}

void AppendJsonNumber(std::string& out, Real value) {
    const double d = static_cast<double>(value);
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, d);
    out.append(text, r.ptr);
}
