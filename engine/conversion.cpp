#include "engine/conversion.h"

#include "engine/format.h"
#include "engine/number_text.h"
#include "engine/temperature.h"

namespace {

constexpr std::size_t kLabelWidth = 40;

// The flags are compared on their low byte, as the catalogue stores them.
bool Differ(std::int32_t a, std::int32_t b) { return (a & 0xFF) != (b & 0xFF); }

// The frame every listing shares: a first line, then per subcategory run an
// empty line and its heading, and per unit "   label<fill> value" with the
// value in column 45. value_of(u) gives the text after the fill.
template <typename ValueOf>
std::vector<std::string> Listing(const ConversionState& s, const std::string& echo,
                                 ValueOf value_of) {
    std::vector<std::string> lines;
    if (!s.with_listing) return lines;
    lines.reserve(160);
    lines.push_back(echo + " " + s.input.name + " = ");
    int current_sub = 0;
    for (const T_unit& u : Units) {
        if (u.category_id != s.category_id) continue;
        if (s.subcategory_id != 0 && u.subcategory_id != s.subcategory_id) continue;
        if (u.subcategory_id != current_sub) {
            lines.emplace_back();
            int at = FindSubcategory(u.subcategory_id);
            lines.push_back(at >= 0 ? Subcategories[static_cast<std::size_t>(at)].name : "");
            current_sub = u.subcategory_id;
        }
        std::string line = "   ";
        line += u.name;
        if (!u.symbol.empty()) {
            line += '(';
            line += u.symbol;
            line += ')';
        }
        const std::size_t label = line.size() - 3;
        if (label < kLabelWidth) line.append(kLabelWidth - label, ' ');
        line += ' ';
        line += value_of(u);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The ratio is rounded first; the number enters last, inside get_result.
long double LinearRatio(const T_unit& in, const T_unit& out) {
    return out.reciprocal == 1 ? out.factor / in.factor : in.factor / out.factor;
}

int LinearMode(const T_unit& in, const T_unit& out) {
    return Differ(in.reciprocal, out.reciprocal) ? 1 : 0;
}

Conversion Linear(const ConversionState& s, long double number, const std::string& echo) {
    const T_unit& in = s.input;
    const T_unit& out = s.output;
    const long double ratio = LinearRatio(in, out);
    const int mode = LinearMode(in, out);
    Conversion c;
    c.answer = echo + " " + in.name + " = " +
               get_result(mode, number, ratio, s.format_line, s.precision_line) + " " + out.name;
    c.listing = Listing(s, echo, [&](const T_unit& u) {
        return get_result(LinearMode(in, u), number, LinearRatio(in, u), s.format_line,
                          s.precision_line);
    });
    return c;
}

Conversion Temperature(const ConversionState& s, long double number, const std::string& echo) {
    Conversion c;
    const std::string t = convert_temp(number, s.input.factor, s.output.factor);
    c.answer = t == kBelowAbsoluteZero ? std::string(kBelowAbsoluteZeroAnswer)
                                       : echo + " " + s.input.name + " = " + t + " " + s.output.name;
    c.listing = Listing(s, echo, [&](const T_unit& u) {
        return convert_temp(number, s.input.factor, u.factor);
    });
    return c;
}

// Masses in kilograms and volumes in litres meet through the density: division
// first, then the density, then (in get_result) the number.
long double VolumeRatio(const T_unit& in, const T_unit& to, long double density) {
    long double ratio = in.factor / to.factor;
    if (Differ(in.reciprocal, to.reciprocal)) ratio = in.reciprocal == 1 ? ratio * density : ratio / density;
    return ratio;
}

Conversion WeightVolume(const ConversionState& s, long double number, const std::string& echo) {
    Conversion c;
    c.answer = echo + " " + s.input.name + " = " +
               get_result(0, number, VolumeRatio(s.input, s.output, s.density), s.format_line,
                          s.precision_line) +
               " " + s.output.name;
    c.listing = Listing(s, echo, [&](const T_unit& u) {
        return get_result(0, number, VolumeRatio(s.input, u, s.density), s.format_line,
                          s.precision_line);
    });
    return c;
}

}  // namespace

std::optional<Conversion> Convert(const ConversionState& state) {
    const std::optional<long double> number = ReadNumber(state.number_text);
    if (!number) return std::nullopt;
    const std::string echo = format_general(*number);
    switch (state.category_id) {
        case kTemperature:
            return Temperature(state, *number, echo);
        case kCooking:
        case kWeightToVolume:
            return WeightVolume(state, *number, echo);
        default:
            return Linear(state, *number, echo);
    }
}

std::optional<long double> ConvertedValue(const ConversionState& state) {
    const std::optional<long double> number = ReadNumber(state.number_text);
    if (!number) return std::nullopt;
    switch (state.category_id) {
        case kTemperature:
            return convert_temp_value(*number, state.input.factor, state.output.factor);
        case kCooking:
        case kWeightToVolume:
            return result_value(0, *number, VolumeRatio(state.input, state.output, state.density));
        default:
            return result_value(LinearMode(state.input, state.output), *number,
                                LinearRatio(state.input, state.output));
    }
}

std::string UnitListLine(const T_unit& unit) {
    int at = FindSubcategory(unit.subcategory_id);
    std::string line = unit.name;
    line += " [";
    if (at >= 0) line += Subcategories[static_cast<std::size_t>(at)].key;
    line += ']';
    return line;
}

std::vector<std::int32_t> ListedUnits(int category_id, int subcategory_id) {
    std::vector<std::int32_t> positions;
    for (std::size_t i = 0; i < SortedUnits.size(); ++i) {
        const T_unit& u = SortedUnits[i];
        if (u.category_id == category_id && (subcategory_id == 0 || u.subcategory_id == subcategory_id))
            positions.push_back(static_cast<std::int32_t>(i));
    }
    return positions;
}
