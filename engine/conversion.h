// SPDX-License-Identifier: GPL-3.0-or-later
// One conversion as a pure function: the state the window's controls hold (or
// the command line's options) in, the answer line and the all-units listing out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/data_unit.h"
#include "engine/format.h"

inline constexpr const char* kBelowAbsoluteZeroAnswer = "Your input cannot be below absolute zero.";

struct ConversionState {
    std::string number_text;
    /// The selected category line: its category, and 0 or the one subcategory it stands for.
    int category_id = 0;
    int subcategory_id = 0;
    T_unit input;
    T_unit output;
    int format_line = kFormatAuto;
    /// Decimals of the fixed format.
    int decimals = kDefaultDecimals;
    /// Kilograms per litre of the chosen substance; used by Cooking and Weight to Volume only.
    Real density = 1;
    /// A caller that shows only the answer line can spare the listing's work.
    bool with_listing = true;
};

/// One unit line of the listing, as fields: every reader takes these, and
/// the listing's text is written from them in one place.
struct ListedValue {
    /// Position in Units.
    std::size_t unit = 0;
    /// The heading of its subcategory run ("Metric"); empty where there is none.
    std::string system;
    /// "kilometer(km)": the name, and the symbol as the catalogue writes it.
    std::string label;
    /// The value as the line writes it.
    std::string value;
};

struct Conversion {
    std::string answer;
    /// The value as the answer line writes it, between " = " and the unit's
    /// name; empty when the conversion is refused (below absolute zero).
    std::string result;
    /// The first line ends with the blank after "="; then an empty line and a
    /// heading for each subcategory run, and one line per unit.
    std::vector<std::string> listing;
    /// The listing's unit lines as fields, in the same order.
    std::vector<ListedValue> rows;
};

/// Nothing when the number text is not a number: the caller keeps what it showed.
std::optional<Conversion> Convert(const ConversionState& state);
/// The same for the number ReadNumber reads from state.number_text, already read.
Conversion Convert(const ConversionState& state, Real number);

/// The number the answer line writes, before formatting (a temperature after its
/// rounding to 7 decimals). Nothing when the number text is not a number or a
/// temperature lies below absolute zero. Same arithmetic as Convert, step for step.
std::optional<Real> ConvertedValue(const ConversionState& state);
/// The same for the number ReadNumber reads from state.number_text, already read.
std::optional<Real> ConvertedValue(const ConversionState& state, Real number);
/// ConvertedValue, but a temperature with all its digits: the 7 decimals are
/// the window's, and an answer written in text keeps every digit as any other
/// category's does ("0 F to C" is -17.7777777777778 C, as other converters say).
std::optional<Real> ConvertedValueInFull(const ConversionState& state, Real number);

/// One unit line of the listing: three blanks, the label filled with blanks
/// to 40 characters, a blank and the value, which so starts in column 45.
std::string ListingLine(std::string_view label, std::string_view value);

/// The text of a unit in the unit lists: name, " [", subcategory key, "]".
std::string UnitListLine(const T_unit& unit);

/// Positions in SortedUnits of the units a category line lists, in list order.
std::vector<std::int32_t> ListedUnits(int category_id, int subcategory_id);

/// The places in a line's list (ListedUnits) of the units selected when the
/// line is chosen: its first two units of the earliest edition that has units
/// on it (kLastUnitIdOfEdition), so that a unit added later never takes a
/// line's default pair; one such unit converts to itself, as a list of one
/// unit does. An empty list gives {0, 0}.
std::pair<std::size_t, std::size_t> DefaultPairIn(const std::vector<std::int32_t>& listed);
