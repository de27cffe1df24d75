// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion.h"

#include "engine/format.h"
#include "engine/number_text.h"
#include "engine/temperature.h"

namespace {

constexpr std::size_t kLabelWidth = 40;

// How get_result turns the number into `to` units: the ratio of the two
// factors, rounded before the number enters, and the mode (1: ratio / number,
// for a pair where one unit is inversely proportional).
struct LinearStep {
    int mode;
    Real ratio;
};
LinearStep LinearRatio(const T_unit& from, const T_unit& to) {
    return {ReciprocalFlagsDiffer(from, to) ? 1 : 0,
            to.reciprocal == 1 ? to.factor / from.factor : from.factor / to.factor};
}

// The frame every listing shares: the rows, one per unit of the category
// line in catalogue order, each under the heading of its subcategory run;
// value_of(u) gives a row's value text.
template <typename ValueOf>
std::vector<ListedValue> Rows(const ConversionState& s, ValueOf value_of) {
    std::vector<ListedValue> rows;
    rows.reserve(160);
    const std::vector<T_unit>& units = UnitTable();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const T_unit& u = units[i];
        if (!ListedUnder(u, s.category_id, s.subcategory_id)) continue;
        ListedValue row;
        row.unit = i;
        row.system = SubcategoryName(u.subcategory_id);
        row.label = u.name;
        if (!u.symbol.empty()) row.label += "(" + u.symbol + ")";
        row.value = value_of(u);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The listing's text, written from its rows: a first line, then per
// subcategory run an empty line and its heading, and per unit
// "   label<fill> value" with the value in column 45.
std::vector<std::string> ListingLines(const std::vector<ListedValue>& rows,
                                      const std::string& first) {
    std::vector<std::string> lines;
    lines.reserve(rows.size() + 24);
    lines.push_back(first);
    int current_sub = 0;
    for (const ListedValue& row : rows) {
        const int sub = Units[row.unit].subcategory_id;
        if (sub != current_sub) {
            lines.emplace_back();
            lines.push_back(row.system);
            current_sub = sub;
        }
        lines.push_back(ListingLine(row.label, row.value));
    }
    return lines;
}

}  // namespace

std::string ListingLine(std::string_view label, std::string_view value) {
    std::string line = "   ";
    line += label;
    // Counted in characters, not bytes: a plain symbol ("gₙ") is UTF-8.
    std::size_t characters = 0;
    for (const char c : label)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters < kLabelWidth) line.append(kLabelWidth - characters, ' ');
    line += ' ';
    line += value;
    return line;
}

namespace {

template <typename ValueOf>
void List(Conversion& c, const ConversionState& s, const std::string& echo, ValueOf value_of) {
    if (!s.with_listing) return;
    c.rows = Rows(s, value_of);
    c.listing = ListingLines(c.rows, echo + " " + s.input.name + " = ");
}

Conversion Linear(const ConversionState& s, Real number, const std::string& echo) {
    auto value_in = [&](const T_unit& to) {
        const LinearStep step = LinearRatio(s.input, to);
        return get_result(step.mode, number, step.ratio, s.format_line, s.decimals);
    };
    Conversion c;
    c.result = value_in(s.output);
    c.answer = echo + " " + s.input.name + " = " + c.result + " " + s.output.name;
    List(c, s, echo, value_in);
    return c;
}

Conversion Temperature(const ConversionState& s, Real number, const std::string& echo) {
    Conversion c;
    const std::string t = convert_temp(number, s.input.factor, s.output.factor);
    if (t != kBelowAbsoluteZero) c.result = t;
    c.answer = t == kBelowAbsoluteZero
                   ? std::string(kBelowAbsoluteZeroAnswer)
                   : echo + " " + s.input.name + " = " + t + " " + s.output.name;
    List(c, s, echo,
         [&](const T_unit& u) { return convert_temp(number, s.input.factor, u.factor); });
    return c;
}

// Masses in kilograms and volumes in litres meet through the density: division
// first, then the density, then (in get_result) the number.
Real VolumeRatio(const T_unit& in, const T_unit& to, Real density) {
    Real ratio = in.factor / to.factor;
    if (ReciprocalFlagsDiffer(in, to))
        ratio = in.reciprocal == 1 ? ratio * density : ratio / density;
    return ratio;
}

Conversion WeightVolume(const ConversionState& s, Real number, const std::string& echo) {
    Conversion c;
    c.result =
        get_result(0, number, VolumeRatio(s.input, s.output, s.density), s.format_line, s.decimals);
    c.answer = echo + " " + s.input.name + " = " + c.result + " " + s.output.name;
    List(c, s, echo, [&](const T_unit& u) {
        return get_result(0, number, VolumeRatio(s.input, u, s.density), s.format_line, s.decimals);
    });
    return c;
}

}  // namespace

std::optional<Conversion> Convert(const ConversionState& state) {
    const std::optional<Real> number = ReadNumber(state.number_text);
    if (!number) return std::nullopt;
    return Convert(state, *number);
}

Conversion Convert(const ConversionState& state, Real number) {
    const std::string echo = format_general(number);
    switch (state.category_id) {
        case kTemperature:
            return Temperature(state, number, echo);
        default:
            if (UsesDensity(state.category_id)) return WeightVolume(state, number, echo);
            return Linear(state, number, echo);
    }
}

std::optional<Real> ConvertedValue(const ConversionState& state) {
    const std::optional<Real> number = ReadNumber(state.number_text);
    if (!number) return std::nullopt;
    return ConvertedValue(state, *number);
}

std::optional<Real> ConvertedValue(const ConversionState& state, Real number) {
    if (state.category_id == kTemperature)
        return convert_temp_value(number, state.input.factor, state.output.factor);
    if (UsesDensity(state.category_id))
        return result_value(0, number, VolumeRatio(state.input, state.output, state.density));
    const LinearStep step = LinearRatio(state.input, state.output);
    return result_value(step.mode, number, step.ratio);
}

std::optional<Real> ConvertedValueInFull(const ConversionState& state, Real number) {
    if (state.category_id == kTemperature)
        return convert_temp_in_full(number, state.input.factor, state.output.factor);
    return ConvertedValue(state, number);
}

std::string UnitListLine(const T_unit& unit) {
    std::string line = unit.name;
    line += " [";
    line += SubcategoryKey(unit.subcategory_id);
    line += ']';
    return line;
}

std::pair<std::size_t, std::size_t> DefaultPairIn(const std::vector<std::int32_t>& listed) {
    const std::vector<T_unit>& sorted = SortedUnitTable();
    const auto edition = [&](std::size_t i) {
        const std::int32_t id = sorted[static_cast<std::size_t>(listed[i])].id;
        std::size_t e = 0;
        while (e < std::size(kLastUnitIdOfEdition) && id > kLastUnitIdOfEdition[e]) ++e;
        return e;
    };
    std::size_t earliest = SIZE_MAX;
    for (std::size_t i = 0; i < listed.size(); ++i) earliest = std::min(earliest, edition(i));
    std::vector<std::size_t> first;
    for (std::size_t i = 0; i < listed.size() && first.size() < 2; ++i)
        if (edition(i) == earliest) first.push_back(i);
    if (first.empty()) return {0, 0};
    return {first[0], first.size() > 1 ? first[1] : first[0]};
}

std::vector<std::int32_t> ListedUnits(int category_id, int subcategory_id) {
    std::vector<std::int32_t> positions;
    const std::vector<T_unit>& sorted = SortedUnitTable();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (ListedUnder(sorted[i], category_id, subcategory_id))
            positions.push_back(static_cast<std::int32_t>(i));
    }
    return positions;
}
