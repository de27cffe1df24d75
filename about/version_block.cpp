// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/version_block.h"

#include <sstream>
#include <stdexcept>
#include <tuple>

#include "base/quoted.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

void Align4(std::vector<std::uint8_t>& out) {
    while (out.size() % 4 != 0) out.push_back(0);
}

// The code points of UTF-8 `text`; std::invalid_argument for bytes that are
// not UTF-8 (a stray or missing continuation byte, an overlong form, a
// surrogate, a point past U+10FFFF), which no reader could show as meant.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    auto fail = [&] { throw std::invalid_argument("text is not UTF-8: " + text); };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int more = 0;
        std::uint32_t c = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            c = lead & 0x07u;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            c = lead & 0x0Fu;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            c = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            fail();
        }
        if (text.size() - i - 1 < static_cast<std::size_t>(more)) fail();
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) fail();
            c = c << 6 | (next & 0x3Fu);
        }
        constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) fail();
        points.push_back(c);
        i += static_cast<std::size_t>(more) + 1;
    }
    return points;
}

// UTF-8 `text` as zero-terminated UTF-16, a point past U+FFFF as a surrogate
// pair; the count of 16-bit units written, the zero included.
std::size_t PutText16(std::vector<std::uint8_t>& out, const std::string& text) {
    std::size_t units = 1;
    for (std::uint32_t c : CodePoints(text)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            Put16(out, static_cast<std::uint16_t>(0xD800 | (c >> 10)));
            Put16(out, static_cast<std::uint16_t>(0xDC00 | (c & 0x3FF)));
            units += 2;
        } else {
            Put16(out, static_cast<std::uint16_t>(c));
            ++units;
        }
    }
    Put16(out, 0);
    return units;
}

// Appends the node at an offset that is a multiple of 4, as every node stands.
void Write(const VersionNode& node, std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    Put16(out, 0);  // length, patched below
    Put16(out, node.value_length);
    Put16(out, node.type);
    PutText16(out, node.key);
    Align4(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
    Align4(out);
    for (const VersionNode& child : node.children) Write(child, out);
    const std::size_t length = out.size() - start;
    if (length > 0xFFFF)
        throw std::length_error("version node " + Quoted(node.key) + " exceeds 65535 bytes");
    const std::uint16_t written = node.length_override.value_or(static_cast<std::uint16_t>(length));
    out[start] = static_cast<std::uint8_t>(written & 0xFF);
    out[start + 1] = static_cast<std::uint8_t>(written >> 8);
}

std::uint32_t ParseNumber(const std::string& text, int line) {
    std::size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used, 0);
    } catch (const std::logic_error&) {
        used = 0;
    }
    if (used != text.size() || value > 0xFFFFFFFFul)
        throw std::invalid_argument("line " + std::to_string(line) + ": not a number: " + text);
    return static_cast<std::uint32_t>(value);
}

// "2.0.0.0" as the two 32-bit halves of a version: (2 << 16 | 0, 0 << 16 | 0).
std::pair<std::uint32_t, std::uint32_t> ParseVersion(const std::string& text, int line) {
    std::uint32_t parts[4];
    std::istringstream in(text);
    std::string part;
    for (int i = 0; i < 4; ++i) {
        if (!std::getline(in, part, '.'))
            throw std::invalid_argument("line " + std::to_string(line) +
                                        ": version needs four parts");
        parts[i] = ParseNumber(part, line);
        if (parts[i] > 0xFFFF)
            throw std::invalid_argument("line " + std::to_string(line) +
                                        ": version part above 65535");
    }
    if (std::getline(in, part))
        throw std::invalid_argument("line " + std::to_string(line) +
                                    ": version has more than four parts");
    return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};
}

}  // namespace

VersionNode TextNode(const std::string& key, const std::string& text) {
    VersionNode node;
    node.key = key;
    node.type = 1;
    node.value_length = static_cast<std::uint16_t>(PutText16(node.value, text));
    return node;
}

VersionNode WordsNode(const std::string& key, const std::vector<std::uint32_t>& words) {
    VersionNode node;
    node.key = key;
    for (std::uint32_t w : words) Put32(node.value, w);
    node.value_length = static_cast<std::uint16_t>(node.value.size());
    return node;
}

VersionNode ParentNode(const std::string& key, std::vector<VersionNode> children) {
    VersionNode node;
    node.key = key;
    node.type = 1;
    node.children = std::move(children);
    return node;
}

std::vector<std::uint8_t> WriteVersionNode(const VersionNode& node) {
    std::vector<std::uint8_t> out;
    Write(node, out);
    return out;
}

VersionDescription ParseVersionDescription(const std::string& text) {
    VersionDescription d;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        std::string rest;
        std::getline(words >> std::ws, rest);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
        auto fail = [&](const std::string& why) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + why);
        };
        if (word == "file_version") {
            std::tie(d.file_version_ms, d.file_version_ls) = ParseVersion(rest, number);
        } else if (word == "product_version") {
            std::tie(d.product_version_ms, d.product_version_ls) = ParseVersion(rest, number);
        } else if (word == "flags_mask") {
            d.flags_mask = ParseNumber(rest, number);
        } else if (word == "flags") {
            d.flags = ParseNumber(rest, number);
        } else if (word == "os") {
            d.os = ParseNumber(rest, number);
        } else if (word == "file_type") {
            d.file_type = ParseNumber(rest, number);
        } else if (word == "file_subtype") {
            d.file_subtype = ParseNumber(rest, number);
        } else if (word == "date") {
            d.date_ls = ParseNumber(rest, number);
        } else if (word == "table") {
            if (rest.empty()) fail("table needs its key");
            d.tables.push_back({rest, {}});
        } else if (word == "string") {
            if (d.tables.empty()) fail("string before any table");
            std::istringstream kv(rest);
            std::string key, value;
            kv >> key;
            std::getline(kv >> std::ws, value);
            if (key.empty()) fail("string needs a key");
            d.tables.back().strings.emplace_back(key, value);
        } else if (word == "translation") {
            std::istringstream lc(rest);
            std::string language, codepage;
            lc >> language >> codepage;
            if (codepage.empty()) fail("translation needs a language and a code page");
            d.translations.push_back(ParseNumber(codepage, number) << 16 |
                                     (ParseNumber(language, number) & 0xFFFF));
        } else {
            fail("unknown entry " + word);
        }
    }
    return d;
}

VersionNode VersionTree(const VersionDescription& d) {
    VersionNode root = WordsNode(
        "VS_VERSION_INFO", {0xFEEF04BDu, 0x00010000u, d.file_version_ms, d.file_version_ls,
                            d.product_version_ms, d.product_version_ls, d.flags_mask, d.flags, d.os,
                            d.file_type, d.file_subtype, d.date_ms, d.date_ls});
    VersionNode strings = ParentNode("StringFileInfo", {});
    for (const VersionDescription::Table& table : d.tables) {
        VersionNode t = ParentNode(table.key, {});
        for (const auto& [key, value] : table.strings) t.children.push_back(TextNode(key, value));
        strings.children.push_back(std::move(t));
    }
    root.children.push_back(std::move(strings));
    VersionNode vars = ParentNode("VarFileInfo", {WordsNode("Translation", d.translations)});
    vars.children[0].type = 0;
    root.children.push_back(std::move(vars));
    return root;
}
