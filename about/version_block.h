// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a version block: the tree of nodes (little-endian, 16-bit keys,
// everything aligned to 4 bytes) that the version reader walks. The build
// writes the program's own block from about/version.desc.in with it, and tests
// write well-formed and deliberately broken blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One node. Lengths and value lengths are worked out unless overridden.
struct VersionNode {
    std::string key;
    std::vector<std::uint8_t> value;
    /// Bytes for binary values, 16-bit characters for text values.
    std::uint16_t value_length = 0;
    /// 1 for text values, 0 for binary ones; the reader ignores it.
    std::uint16_t type = 0;
    std::vector<VersionNode> children;
    /// Broken blocks for tests: a length other than the real one.
    std::optional<std::uint16_t> length_override;
};

/// A node whose value is UTF-8 `text` as zero-terminated UTF-16; throws
/// std::invalid_argument for text that is not UTF-8.
VersionNode TextNode(const std::string& key, const std::string& text);
/// A node with a binary value of 32-bit words.
VersionNode WordsNode(const std::string& key, const std::vector<std::uint32_t>& words);
/// A node without a value.
VersionNode ParentNode(const std::string& key, std::vector<VersionNode> children);

std::vector<std::uint8_t> WriteVersionNode(const VersionNode& node);

struct VersionDescription {
    std::uint32_t file_version_ms = 0, file_version_ls = 0;
    std::uint32_t product_version_ms = 0, product_version_ls = 0;
    std::uint32_t flags_mask = 0, flags = 0, os = 0, file_type = 0, file_subtype = 0;
    std::uint32_t date_ms = 0, date_ls = 0;
    struct Table {
        std::string key;  // "040904E4"
        std::vector<std::pair<std::string, std::string>> strings;
    };
    std::vector<Table> tables;
    /// Language in the low 16 bits, code page in the high 16 bits.
    std::vector<std::uint32_t> translations;
};

/// Reads the declarative description; throws std::invalid_argument naming the
/// line that does not parse.
VersionDescription ParseVersionDescription(const std::string& text);

/// The root "VS_VERSION_INFO" with the fixed-info record (signature
/// 0xFEEF04BD, structure version 1.0), "StringFileInfo" and "VarFileInfo".
VersionNode VersionTree(const VersionDescription& description);
