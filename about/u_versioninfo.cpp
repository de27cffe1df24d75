// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/u_versioninfo.h"

#include "base/ascii.h"

TVersionInfo* VersionInfo = nullptr;

namespace {

constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;

// A failed step of the walk; never leaves the reader.
struct WalkError {
    const char* message;
};

std::size_t Align4(std::size_t offset) { return (offset + 3) & ~static_cast<std::size_t>(3); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Characters [from, from + 4) of a table key as a hexadecimal number.
int HexPart(const std::string& key, std::size_t from) {
    if (from >= key.size()) throw WalkError{"Invalid version resource"};
    int value = 0;
    for (std::size_t i = from; i < key.size() && i < from + 4; ++i) {
        int digit = HexValue(key[i]);
        if (digit < 0) throw WalkError{"Invalid version resource"};
        value = value * 16 + digit;
    }
    return value;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

TVersionInfo::TVersionInfo(HMODULE module) : Module(module) {
    HRSRC found = FindResourceA(Module, MAKEINTRESOURCEA(1), RT_VERSION);
    if (found != nullptr) {
        ResourceHandle = LoadResource(Module, found);
        if (ResourceHandle != nullptr) {
            Data = static_cast<const std::uint8_t*>(LockResource(ResourceHandle));
            DataSize = SizeofResource(Module, found);
        }
    }
    if (Data == nullptr) {
        if (ResourceHandle != nullptr) FreeResource(ResourceHandle);
        throw Exception("Unable to load version info resource");
    }
}

TVersionInfo::~TVersionInfo() {
    Strings.clear();
    if (ResourceHandle != nullptr) FreeResource(ResourceHandle);
}

std::string TVersionInfo::GetValue(const std::string& key) {
    if (!ReadVersionInfo()) throw Exception("Key not found");
    for (const auto& [name, value] : Strings)
        if (EqualIgnoringAsciiCase(name, key)) return value.Value;
    throw Exception("Key not found");
}

std::size_t TVersionInfo::Bound(std::size_t start, std::size_t size) const {
    if (start > DataSize || size > DataSize - start) throw WalkError{"Invalid version resource"};
    return start + size;
}

std::uint16_t TVersionInfo::Read16(std::size_t offset) const {
    Bound(offset, 2);
    return static_cast<std::uint16_t>(Data[offset] | Data[offset + 1] << 8);
}

std::uint32_t TVersionInfo::Read32(std::size_t offset) const {
    return static_cast<std::uint32_t>(Read16(offset)) |
           static_cast<std::uint32_t>(Read16(offset + 2)) << 16;
}

std::string TVersionInfo::ReadText(std::size_t offset, std::size_t& end) const {
    std::string text;
    for (;;) {
        std::uint32_t c = Read16(offset);
        offset += 2;
        if (c == 0) break;
        // Surrogate pairs decode to one character; a lone surrogate becomes "?".
        if (c >= 0xD800 && c <= 0xDBFF) {
            std::uint32_t low = Read16(offset);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                offset += 2;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                text.push_back(static_cast<char>(0xF0 | (c >> 18)));
                text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
                text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
                continue;
            }
            c = '?';
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = '?';
        }
        AppendUtf8(text, c);
    }
    end = offset;
    return text;
}

TVersionInfo::BlockHeader TVersionInfo::ReadBlockHeader(std::size_t& cursor) const {
    BlockHeader h;
    const std::size_t start = cursor;
    h.length = Read16(cursor);
    h.value_length = Read16(cursor + 2);
    h.type = Read16(cursor + 4);
    std::size_t after_key = 0;
    h.key = ReadText(cursor + 6, after_key);
    cursor = Align4(after_key);
    h.header_size = cursor - start;
    // A node shorter than its own header, or one reaching past the block,
    // cannot be walked safely.
    if (h.length < h.header_size) throw WalkError{"Invalid version resource"};
    Bound(start, h.length);
    return h;
}

bool TVersionInfo::ReadVersionInfo() {
    if (FixedInfo != nullptr) return true;
    try {
        std::size_t cursor = 0;
        const BlockHeader root = ReadBlockHeader(cursor);
        const std::size_t end = root.length;
        if (root.value_length != 0) {
            FixedInfo = Data + cursor;
            if (Read32(cursor) != kFixedInfoSignature) throw WalkError{"Invalid version resource"};
            cursor = Align4(cursor + root.value_length);
        }
        while (cursor < end) {
            const BlockHeader child = ReadBlockHeader(cursor);
            const std::size_t area = child.length - child.header_size;
            if (child.key == "StringFileInfo")
                ReadStringFileInfo(cursor, area);
            else if (child.key == "VarFileInfo")
                ReadVarFileInfo(cursor, area);
            else
                break;
        }
        return true;
    } catch (const WalkError&) {
        return false;
    }
}

void TVersionInfo::ReadStringFileInfo(std::size_t& cursor, std::size_t area_size) {
    const std::size_t start = cursor;
    while (cursor < start + area_size) {
        const BlockHeader table = ReadBlockHeader(cursor);
        const int language = HexPart(table.key, 0);
        const int code_page = HexPart(table.key, 4);
        // Each table replaces the strings of the one before it.
        Strings.clear();
        const std::size_t children = cursor;
        const std::size_t children_size = table.length - table.header_size;
        while (cursor < children + children_size) {
            const BlockHeader string = ReadBlockHeader(cursor);
            std::string value;
            if (string.value_length != 0) {
                std::size_t unused = 0;
                value = ReadText(cursor, unused);
            }
            cursor = Align4(cursor + (string.length - string.header_size));
            Strings.emplace_back(string.key,
                                 TVersionStringValue(std::move(value), language, code_page));
        }
    }
}

void TVersionInfo::ReadVarFileInfo(std::size_t& cursor, std::size_t area_size) const {
    const std::size_t start = cursor;
    while (cursor < start + area_size) {
        const BlockHeader entry = ReadBlockHeader(cursor);
        const std::size_t value_end = cursor + (entry.length - entry.header_size);
        while (cursor < value_end) cursor += 4;
    }
}
