// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the query reader: units the catalogue has no row for, read as
// products of powers of length, mass and time ("furlong/fortnight", "kg
// m/s^2", "N m" against joules), quotients and products of quantities ("1
// mile / 8 min", "12 ft by 10 ft"), paces ("5:30 per km") and the speed of
// light as a quantity. Tried only where the reader's own reading refused.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/data_unit.h"
#include "reader/query.h"

namespace query::detail {

/// A product of powers of the base dimensions.
struct Dimension {
    int length = 0;
    int mass = 0;
    int time = 0;
    bool operator==(const Dimension&) const = default;
};

/// What a category's units are in a compound: their dimension, their factors'
/// unit (the SI base unit of that dimension, or litres), or why they take no
/// part. One row per category.
struct CategoryDimension {
    int category_id = 0;
    /// False: its units take no part in a compound (`unit` says why).
    bool dimensioned = false;
    Dimension dimension;
    /// The unit its factors are in ("kilogram"), or why it has no dimension.
    const char* unit = "";
};

/// The table, one row for each category.
std::span<const CategoryDimension> CategoryDimensions();

/// A unit's dimension and size in SI base units.
struct UnitSize {
    Dimension dimension;
    Real si = 0;
};

/// Where the unit has one: none for a temperature, an angle, a count, a data
/// size, a fuel economy, a weight standing in for a force, or a reciprocal row
/// other than a pace (a pace is time per length, of size 1/factor).
std::optional<UnitSize> SizeOf(const T_unit& u);

/// "length/time", "mass·length²/time²", "a plain number".
std::string DimensionText(const Dimension& d);

/// The compound reading of a query the reader refused, or nothing where the
/// text is no such reading (the reader's own error then stands). A reading
/// with no target converts to its dimension's SI unit where a category has
/// one ("kg m/s^2" in newtons).
std::optional<ReadResult> ReadDimensional(std::string_view text);

/// Whether the text multiplies quantities ("12 ft x 10 ft", "4 m by 3 m"),
/// which the reader would otherwise add up as parts of one length.
bool AsksAProduct(std::string_view text);

}  // namespace query::detail
