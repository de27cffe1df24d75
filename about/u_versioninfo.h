// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the strings of a module's version block ("ProductName",
// "ProductVersion", ...). The block is loaded when the reader is made and
// walked at the first lookup; a block with a fixed-info record is walked once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/exception.h"
#include "platform/resources.h"

class TVersionStringValue {
public:
    TVersionStringValue(std::string value, int language, int code_page)
        : Value(std::move(value)), Language(language), CodePage(code_page) {}

    std::string Value;
    /// The string table a value came from; nothing reads them, the record's design has them.
    int Language;
    int CodePage;
};

class TVersionInfo {
public:
    /// Raises Exception("Unable to load version info resource") when the module
    /// has no version resource 1 or it cannot be loaded.
    explicit TVersionInfo(HMODULE module);
    virtual ~TVersionInfo();
    TVersionInfo(const TVersionInfo&) = delete;
    TVersionInfo& operator=(const TVersionInfo&) = delete;

    /// The value of the first string of the last string table whose key equals
    /// `key` ignoring ASCII case; Exception("Key not found") when there is none
    /// or the block cannot be walked.
    std::string GetValue(const std::string& key);

private:
    struct BlockHeader {
        std::uint16_t length = 0;
        std::uint16_t value_length = 0;
        std::uint16_t type = 0;
        std::string key;
        std::size_t header_size = 0;
    };

    bool ReadVersionInfo();
    // The steps of the walk move `cursor` (an offset into the block) and throw
    // on anything that would read outside the block; the walk turns a throw
    // into "no".
    BlockHeader ReadBlockHeader(std::size_t& cursor) const;
    void ReadStringFileInfo(std::size_t& cursor, std::size_t area_size);
    void ReadVarFileInfo(std::size_t& cursor, std::size_t area_size) const;

    std::uint16_t Read16(std::size_t offset) const;
    std::uint32_t Read32(std::size_t offset) const;
    /// The zero-terminated 16-bit text at `offset`, as UTF-8; `end` gets the
    /// offset after the terminating zero.
    std::string ReadText(std::size_t offset, std::size_t& end) const;
    /// The end of a span of `size` bytes from `start`, failing past the block.
    std::size_t Bound(std::size_t start, std::size_t size) const;

    HMODULE Module;
    const std::uint8_t* Data = nullptr;
    /// The bytes the platform says the block has; no read goes past them.
    std::size_t DataSize = 0;
    std::vector<std::pair<std::string, TVersionStringValue>> Strings;
    const std::uint8_t* FixedInfo = nullptr;
    HGLOBAL ResourceHandle = nullptr;
};

/// The program's one reader of its own version block. The main window creates
/// it and owns it; the About box reads it too, hence its place here.
extern TVersionInfo* VersionInfo;
