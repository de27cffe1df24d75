// SPDX-License-Identifier: GPL-3.0-or-later
// The exact part of the resolver's index (units, categories and
// subcategories with their list lines, names, symbols, plurals, row keys and
// aliases), written out at build time as constant data.
//
// Why: a command-line query needs a handful of exact lookups, yet building
// the index at run time costs some three million instructions and a hundred
// fresh memory pages, more than the rest of the run. Read from the program's
// own read-only pages, a lookup touches a few of them and builds nothing.
//
// The build runs quorvel-exact-index, which builds the index with the same
// code as at run time and writes WriteSource()'s text; the query library
// compiles that text in. The tool itself links a Compiled() that returns
// nullptr, so the index it writes is always the one built at run time.
// Offsets into one text blob instead of pointers: the data needs no
// relocation when a program that links it starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "names/resolver.h"

namespace query::exact_index {

struct TextRef {
    std::uint32_t at;
    std::uint32_t size;
};

/// One key of the index, in the order the run-time index holds them for one
/// folded text; the table is sorted by folded text, then that order.
struct KeyRow {
    TextRef folded;
    TextRef exact;
    std::uint32_t entry;
    Match kind;
};

/// One entry (unit, category, subcategory), numbered as the run-time index
/// numbers them: the same number is Candidate::entry on both paths.
struct EntryRow {
    Kind kind;
    bool density_category;
    std::uint8_t tier;
    std::uint8_t category_pos;
    std::int32_t index;
    std::int32_t category_id;
    std::int32_t subcategory_id;
    TextRef text;
    TextRef folded;
    /// Units: the place in their name order (ranking rule 8); others 0.
    std::int32_t list_rank;
};

struct Table {
    const char* blob;
    const KeyRow* keys;
    std::size_t key_count;
    const EntryRow* entries;
    std::size_t entry_count;
    /// Units, categories and subcategories the rows held at build time; the
    /// table is used only when the loaded catalogue has as many.
    std::size_t units, categories, subcategories;
};

/// The compiled-in table, or nullptr (in the tool that writes it).
const Table* Compiled();

/// The C++ source of the table for the catalogue as loaded now.
std::string WriteSource();

/// Tests: false makes every lookup build and use the run-time index, so
/// that both paths can be compared. True by default.
void UseCompiled(bool use);

}  // namespace query::exact_index
