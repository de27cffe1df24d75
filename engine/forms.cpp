// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/forms.h"

#include <charconv>
#include <cmath>

#include "engine/format.h"
#include "engine/number_text.h"
#include "engine/temperature.h"

namespace {

// 18 significant digits as the library's general format writes them
// ("%.18Lg"), from the engine's own exact expansion, which is several times
// faster than the library's: a batch writes one for every answer.
std::string Significant18(Real value) {
    std::string out;
    if (SignBit(value)) out += '-';
    // Zero has to leave before expand18, which gives no digits for it. The sign is already
    // written, so negative zero reads "-0".
    if (value == 0) return out + "0";
    const Digits18 x = expand18(value);
    // Trailing zeros are dropped, but the count stops at 1 so that the leading digit stays: 1.5
    // expands to "15" and sixteen zeros, and count ends at 2.
    int count = 18;
    while (count > 1 && x.digits[count - 1] == '0') --count;
    const int exponent = x.exponent - 1;  // value = d.ddd... x 10^exponent
    const char* digits = x.digits;
    // The limits are those of printf's %g at precision 18: plain notation for exponents -4 to 17,
    // scientific outside. 1e17 is written out in full, 1e18 becomes "1e+18".
    if (exponent >= -4 && exponent < 18) {
        if (exponent < 0) {
            out += "0.";
            // The zeros between the point and the first digit: 0.00015 has exponent -4, so three
            // zeros go before "15".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits, static_cast<std::size_t>(count));
        } else if (count <= exponent + 1) {
            out.append(digits, static_cast<std::size_t>(count));
            // A whole number whose dropped zeros are put back: 1200 keeps the digits "12" with
            // exponent 3, so 3 + 1 - 2 = 2 zeros follow.
            out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            // The point falls inside the digits: 16.09344 has exponent 1 and count 7, so two
            // digits go before the point and five after it.
            out.append(digits, static_cast<std::size_t>(exponent + 1));
            out += '.';
            out.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
        }
        return out;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits, as printf writes it: "1e-05", "1e+20", "1e+100".
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

}  // namespace

std::string format_significant(Real value, int digits) {
    // NaN and the infinities are answered first because expand18 gives no digits for them, and
    // Significant18 would copy '\0' characters into the text.
    if (IsNan(value)) return "NaN";
    if (IsInf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (digits == 18) return Significant18(value);
    char buf[64];
    using std::to_chars;  // or Real's own
    const auto [end, ec] =
        to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    // to_chars writes no terminating '\0', so the string is built from the two pointers. A text
    // that does not fit in buf comes back empty.
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::optional<std::string> ResultText(const ConversionState& state) {
    ConversionState s = state;
    // Only the result is read here, so the copy of the state asks for no listing, whatever the
    // caller's state says.
    s.with_listing = false;
    const std::optional<Conversion> c = Convert(s);
    if (!c || c->result.empty()) return std::nullopt;
    return c->result;
}

std::optional<std::string> CopyText(const ConversionState& state, CopyForm form) {
    // The value alone needs no listing, so it leaves before Convert runs with the caller's own
    // with_listing setting.
    if (form == CopyForm::kValue) return ResultText(state);
    const std::optional<Conversion> c = Convert(state);
    if (!c) return std::nullopt;
    switch (form) {
        case CopyForm::kTable:
            // ListingRows converts again with the listing switched on, so the table does not
            // depend on the caller's with_listing.
            return ListingTable(ListingRows(state));
        case CopyForm::kAnswer:
            return c->answer;
        case CopyForm::kListing: {
            // The listing's first line ("10 mile = ") ends in the blank before
            // the values; a copy carries no trailing blanks.
            std::string text;
            // Each line is taken by value because it is trimmed below. Lines that are blank stay
            // in the copy as empty lines.
            for (std::string line : PlainListing(c->listing, c->rows)) {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                text += line + "\n";
            }
            return text;
        }
        case CopyForm::kMarkdown:
            // The caption is the listing's first line, and front() on an empty vector is
            // undefined, so an empty listing has to leave here.
            if (c->listing.empty()) return std::nullopt;
            return ListingMarkdown(c->listing.front(), ListingRows(state));
        default:
            return std::nullopt;
    }
}

namespace {

// Unicode's subscript and superscript forms of the characters that have one.
constexpr struct {
    char c;
    const char* sub;
    // nullptr marks a character without this form; Scripted then gives up on the whole text.
    const char* sup;
} kScripts[] = {
    {'0', "\u2080", "\u2070"}, {'1', "\u2081", "\u00B9"}, {'2', "\u2082", "\u00B2"},
    {'3', "\u2083", "\u00B3"}, {'4', "\u2084", "\u2074"}, {'5', "\u2085", "\u2075"},
    {'6', "\u2086", "\u2076"}, {'7', "\u2087", "\u2077"}, {'8', "\u2088", "\u2078"},
    {'9', "\u2089", "\u2079"}, {'a', "\u2090", nullptr},  {'e', "\u2091", nullptr},
    {'h', "\u2095", nullptr},  {'i', "\u1D62", "\u2071"}, {'k', "\u2096", nullptr},
    {'l', "\u2097", nullptr},  {'m', "\u2098", nullptr},  {'n', "\u2099", "\u207F"},
    {'o', "\u2092", nullptr},  {'p', "\u209A", nullptr},  {'s', "\u209B", nullptr},
    {'t', "\u209C", nullptr},  {'x', "\u2093", nullptr},
};

// `text` in sub- or superscript letters, or as it is when one of them has none.
std::string Scripted(std::string_view text, bool sub) {
    std::string out;
    for (char c : text) {
        const char* form = nullptr;
        for (const auto& s : kScripts)
            if (s.c == c) form = sub ? s.sub : s.sup;
        // One character without a form returns the whole text unchanged, so the two styles never
        // mix: "2a" as a superscript stays "2a", although "2" alone has a form.
        if (form == nullptr) return std::string(text);
        out += form;
    }
    return out;
}

// Walks `symbol`, handing each run of text to `emit` with the tag it sits in
// ("sub", "sup" or empty).
template <typename Emit>
void WalkTags(std::string_view symbol, Emit emit) {
    std::string_view inside;
    while (!symbol.empty()) {
        const std::size_t open = symbol.find('<');
        // Without a "<", open is npos and substr hands over all that is left. The run may also be
        // empty, as when the symbol starts with a tag, so emit must accept empty text.
        emit(symbol.substr(0, open), inside);
        if (open == std::string_view::npos) return;
        const std::size_t close = symbol.find('>', open);
        if (close == std::string_view::npos) return;  // a broken tag shows nothing of itself
        const std::string_view tag = symbol.substr(open + 1, close - open - 1);
        // Any tag replaces the one before it; there is no nesting. "g<sub>n</sub>" emits "g" with
        // no tag, then "n" with "sub", and "/sub" sets the tag back to empty.
        inside = tag == "sub" || tag == "sup" ? tag : std::string_view();
        symbol.remove_prefix(close + 1);
    }
}

}  // namespace

std::string PlainSymbol(std::string_view symbol) {
    std::string out;
    WalkTags(symbol, [&](std::string_view text, std::string_view tag) {
        out += tag.empty() ? std::string(text) : Scripted(text, tag == "sub");
    });
    // "o/" over a subscript "oo" is how the catalogue draws the per mille sign.
    if (out == "o/\u2092\u2092") return "\u2030";
    return out;
}

std::string PlainLabel(const ListedValue& row) {
    const T_unit& u = Units[row.unit];
    // A unit without a symbol shows its name alone, without empty parentheses.
    return u.symbol.empty() ? u.name : u.name + "(" + PlainSymbol(u.symbol) + ")";
}

std::vector<std::string> PlainListing(const std::vector<std::string>& listing,
                                      const std::vector<ListedValue>& rows) {
    std::vector<std::string> lines = listing;
    // The unit lines come in the rows' order; headings and blank lines lie
    // between them.
    std::size_t next = 0;
    for (std::string& line : lines) {
        // Once each row has found its line, the remaining lines stay as they are. This also keeps
        // rows[next] within range when there are no rows at all.
        if (next == rows.size()) break;
        const ListedValue& row = rows[next];
        // A unit line is recognised by building it again from the row's raw label and value. The
        // match is exact, so the rows must come from the same conversion as the listing; a row
        // that matches no line would hold back all the rows after it.
        if (line != ListingLine(row.label, row.value)) continue;
        // Only labels with markup are rewritten. ListingLine lays the line out again, because the
        // plain label is shorter than the marked-up one and replacing the text alone would shift
        // the value.
        if (row.label.find('<') != std::string::npos)
            line = ListingLine(PlainLabel(row), row.value);
        ++next;
    }
    return lines;
}

std::string TypedSymbol(std::string_view symbol) {
    std::string out;
    WalkTags(symbol, [&](std::string_view text, std::string_view) { out += text; });
    return out;
}

std::vector<ListingRow> ListingRows(const ConversionState& state) {
    ConversionState s = state;
    // The rows exist only for a listing, so it is switched on in the copy and callers need not set
    // it.
    s.with_listing = true;
    const std::optional<Conversion> c = Convert(s);
    std::vector<ListingRow> rows;
    if (!c) return rows;
    for (const ListedValue& row : c->rows) {
        const T_unit& u = Units[row.unit];
        rows.push_back({row.system, u.name, PlainSymbol(u.symbol), row.value});
    }
    return rows;
}

std::string ListingTable(const std::vector<ListingRow>& rows) {
    std::string out = "Unit\tSymbol\tValue\tSystem\n";
    for (const ListingRow& r : rows)
        out += r.name + '\t' + r.symbol + '\t' + r.value + '\t' + r.system + '\n';
    return out;
}

namespace {

std::string MarkdownCell(const std::string& text) {
    std::string cell;
    for (char c : text) {
        // A bare "|" would end the cell and a backslash could escape the character after it, so
        // each gets a backslash in front: "a|b" becomes "a\|b".
        if (c == '|' || c == '\\') cell += '\\';
        cell += c;
    }
    return cell;
}

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string ListingMarkdown(const std::string& caption, const std::vector<ListingRow>& rows) {
    // The caption loses the blank after "=", and the empty line keeps it a paragraph apart from
    // the table.
    std::string out = MarkdownCell(WithoutTrailingBlanks(caption)) + "\n\n";
    out += "| Unit | Symbol | Value | System |\n|---|---|---|---|\n";
    for (const ListingRow& r : rows)
        out += "| " + MarkdownCell(r.name) + " | " + MarkdownCell(r.symbol) + " | " +
               MarkdownCell(r.value) + " | " + MarkdownCell(r.system) + " |\n";
    return out;
}

namespace {

// "degrees Fahrenheit = degrees Celsius x 1.8 + 32"
std::string FormulaLine(const T_unit& to, const T_unit& from) {
    // For temperatures a unit's factor is not a ratio but the code of its scale. The formula
    // returned reads to = from x slope + offset.
    const TemperatureFormula f = temperature_formula(from.factor, to.factor);
    std::string line = to.name + " = " + from.name;
    if (f.slope != 1) line += " \u00D7 " + format_general(f.slope);
    // Noise below the fifteenth digit is not part of the formula.
    const std::string offset = format_general(Fabs(f.offset));
    // The sign is written apart from the absolute value, giving "+ 32" from Celsius to Fahrenheit
    // and "- 17.7777777777778" the other way. An offset that reads "0", as between kelvin and
    // Rankine, is left out.
    if (offset != "0") line += (f.offset < 0 ? " - " : " + ") + offset;
    return line;
}

// Gas mark is no line but straight pieces between the published marks, in
// degrees Fahrenheit: "degrees Fahrenheit = gas mark × 25 + 250 from mark 1 up, ...".
std::vector<std::string> GasMarkLines(const T_unit& gas_mark, const T_unit& other) {
    T_unit fahrenheit;
    fahrenheit.name = "degrees Fahrenheit";
    // 1 is the code of the Fahrenheit scale. FormulaLine reads only the name and the factor, so
    // the other fields can keep their defaults.
    fahrenheit.factor = 1;
    std::string to_f = fahrenheit.name + " = ";
    std::string to_mark = gas_mark.name + " = ";
    for (std::size_t i = 0; i < kGasMarkPieces.size(); ++i) {
        const GasMarkPiece& p = kGasMarkPieces[i];
        const bool last = i + 1 == kGasMarkPieces.size();
        const std::string mark = format_general(p.from_mark);
        // The temperature at which the piece starts, used as the limit in the reverse formula:
        // mark 1 with 25 degrees per mark and 250 at zero starts at 1 x 25 + 250 = 275.
        const std::string start = format_general(p.from_mark * p.per_mark + p.at_zero);
        const std::string sep = i == 0 ? "" : ", ";
        to_f += sep + gas_mark.name + " \u00D7 " + format_general(p.per_mark) + " + " +
                format_general(p.at_zero);
        to_mark += sep + "(" + fahrenheit.name + " - " + format_general(p.at_zero) + ") / " +
                   format_general(p.per_mark);
        if (i == 0) {
            to_f += " from mark " + mark + " up";
            to_mark += " from " + start + " up";
        } else if (last) {
            // The last piece has no lower limit and takes in whatever the others leave, so its
            // range is given by the start of the piece before it. This relies on the pieces
            // running from the highest mark down.
            const GasMarkPiece& before = kGasMarkPieces[i - 1];
            to_f += " below mark " + format_general(before.from_mark);
            to_mark +=
                " below " + format_general(before.from_mark * before.per_mark + before.at_zero);
        } else {
            to_f += " from mark " + mark;
            to_mark += " from " + start;
        }
    }
    std::vector<std::string> lines = {to_f, to_mark};
    // The pieces are in Fahrenheit, so any other scale also needs the two formulas that link it to
    // Fahrenheit.
    if (other.factor != 1) {
        lines.push_back(FormulaLine(other, fahrenheit));
        lines.push_back(FormulaLine(fahrenheit, other));
    }
    return lines;
}

// The value of one `from` in `to`: the ratio the engine multiplies or divides by.
Real RatioOf(const ConversionState& state, const T_unit& from, const T_unit& to) {
    // A fresh state keeps the caller's typed number and other settings out of the ratio. The
    // density is carried over because a mass against a volume depends on it.
    ConversionState s;
    s.number_text.push_back('1');
    s.category_id = state.category_id;
    s.subcategory_id = state.subcategory_id;
    s.input = from;
    s.output = to;
    s.density = state.density;
    return ConvertedValue(s).value_or(0);
}

}  // namespace

std::vector<std::string> ExplainConversion(const ConversionState& state,
                                           const std::string& substance) {
    const T_unit& in = state.input;
    const T_unit& out = state.output;
    if (in.id == out.id) return {};
    const std::string in_line = UnitListLine(in);
    const std::string out_line = UnitListLine(out);
    if (state.category_id == kTemperature) {
        // The gas mark is passed first whichever side it is on, so both directions give the same
        // lines in the same order.
        if (in.factor == kGasMarkCode) return GasMarkLines(in, out);
        if (out.factor == kGasMarkCode) return GasMarkLines(out, in);
        return {FormulaLine(out, in), FormulaLine(in, out)};
    }

    const bool mass_volume = UsesDensity(state.category_id);
    const bool one_reciprocal = ReciprocalFlagsDiffer(in, out);
    std::vector<std::string> lines;
    if (one_reciprocal && !mass_volume) {
        // Inversely proportional: the product of the two stays the same.
        const std::string k = format_significant(RatioOf(state, in, out));
        lines.push_back(out_line + " = " + k + " / " + in_line);
        lines.push_back(in_line + " = " + k + " / " + out_line);
        return lines;
    }
    lines.push_back("1 " + in_line + " = " + format_significant(RatioOf(state, in, out)) + " " +
                    out_line);
    // The way back is a conversion of its own, not the reciprocal of the printed ratio, so it does
    // not inherit that text's rounding.
    lines.push_back("1 " + out_line + " = " + format_significant(RatioOf(state, out, in)) + " " +
                    in_line);
    // Differing flags here mean a mass against a volume, where the density enters the ratio. Two
    // units of the same kind get no density line.
    if (mass_volume && one_reciprocal)
        lines.push_back("density: " + (substance.empty() ? std::string() : substance + " ") +
                        format_significant(state.density) + " kg/l");
    return lines;
}
