// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in catalogue rows and the parsers that turn one row into a
// record. The row files hold nothing but rows; everything that interprets them
// lives in data_unit.cpp, so that a test can check every row on its own.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogue/data_unit.h"

namespace catalogue_rows {

inline constexpr int kCategoryCount = static_cast<int>(::kCategoryCount);
inline constexpr int kSubcategoryCount = static_cast<int>(::kSubcategoryCount);

/// Categories are written field by field, not parsed from ";" rows.
struct CategoryRow {
    int id;
    const char* name;
    const char* subcategory_list;
};

struct SubcategoryRow {
    int id;
    const char* name;
    const char* key;
    int tier = 0;         // T_subcategory::tier
    unsigned traits = 0;  // T_subcategory::traits
};

extern const std::array<CategoryRow, kCategoryCount> kCategoryRows;
extern const std::array<SubcategoryRow, kSubcategoryCount> kSubcategoryRows;

/// "id;key;name;symbol;category;subcategory;factor;reciprocal;1;id;0"
extern const std::span<const char* const> kUnitRows;
/// "id;name;density;1"
extern const std::span<const char* const> kMaterialRows;
extern const std::span<const char* const> kCookingRows;

/// Thrown for a row that does not have the documented shape. The shipped rows
/// never raise it (a test parses every one); it exists so that a broken edit
/// of a row file fails loudly instead of loading a zero factor.
struct RowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

T_unit ParseUnitRow(std::string_view row);
T_substance ParseSubstanceRow(std::string_view row);

/// Locale-independent conversions of one field; throw RowError on anything
/// that is not entirely a number of that kind.
int ParseIntField(std::string_view field);
Real ParseRealField(std::string_view field);

}  // namespace catalogue_rows
