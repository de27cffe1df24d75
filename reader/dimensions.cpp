// SPDX-License-Identifier: GPL-3.0-or-later
// The compound reading: a unit expression of catalogue units ("kg m/s^2",
// "furlong per fortnight", "km h^-1") as a product of powers of length, mass
// and time, its size the product of its parts' sizes in SI base units; the
// quantities of a quotient or a product ("1 mile / 8 min", "12 ft by 10
// ft"), paces ("5:30 per km") and the speed of light. A side converts to a
// unit of the same dimension only, so the number is never one the person
// did not mean: what does not read so keeps the reader's own refusal.
#include "reader/dimensions.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "base/ascii.h"
#include "base/quoted.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "engine/number_text.h"
#include "names/resolver.h"
#include "reader/reading.h"
#include "reader/sides.h"
#include "reader/words.h"

namespace query::detail {

namespace {

constexpr int kEnergy = 11;
constexpr int kTorque = 13;

// clang-format off
constexpr std::array<CategoryDimension, kCategoryCount> kTable = {{
    { 1, true,  { 0,  1,  0}, "kilogram"},
    { 2, true,  { 1,  0,  0}, "meter"},
    { 3, true,  { 3,  0,  0}, "cubic meter"},
    { 4, true,  { 2,  0,  0}, "square meter"},
    { 5, false, { 0,  0,  0}, "a temperature is a point on a scale"},
    { 6, true,  { 1,  0, -1}, "meter per second (a pace: second per meter)"},
    { 7, true,  { 1,  0, -2}, "meter per second squared"},
    { 8, true,  { 0,  0,  1}, "second"},
    { 9, true,  {-1,  1, -2}, "pascal"},
    {10, false, { 0,  0,  0}, "an angle"},
    {11, true,  { 2,  1, -2}, "joule"},
    {12, true,  { 2,  1, -3}, "watt"},
    {13, true,  { 2,  1, -2}, "newton meter"},
    {14, true,  { 3,  0, -1}, "cubic meter per second"},
    {15, true,  { 0,  1, -1}, "kilogram per second"},
    {16, true,  { 0,  1,  0}, "kilogram (its volumes: liter)"},
    {17, true,  { 0,  1,  0}, "kilogram (its volumes: liter)"},
    {18, false, { 0,  0,  0}, "a count or a ratio"},
    {19, false, { 0,  0,  0}, "a data size"},
    {20, false, { 0,  0,  0}, "a data size per time"},
    {21, false, { 0,  0,  0}, "a fuel economy, of distance and volume either way up"},
    {22, true,  { 1,  1, -2}, "newton"},
    {23, true,  { 0,  0, -1}, "hertz"},
}};
// clang-format on

const CategoryDimension* RowOf(int category_id) {
    for (const CategoryDimension& row : kTable)
        if (row.category_id == category_id) return &row;
    return nullptr;
}

Dimension Times(Dimension a, const Dimension& b, int power) {
    a.length += b.length * power;
    a.mass += b.mass * power;
    a.time += b.time * power;
    return a;
}

Dimension Inverse(const Dimension& d) { return Times({}, d, -1); }

Real Power(Real x, int power) {
    Real r = 1;
    for (int i = 0; i < power; ++i) r *= x;
    for (int i = 0; i > power; --i) r /= x;
    return r;
}

// The first category of that dimension, or 0.
int CategoryOfDimension(const Dimension& d) {
    for (const CategoryDimension& row : kTable)
        if (row.dimensioned && row.dimension == d && !UsesDensity(row.category_id))
            return row.category_id;
    return 0;
}

// ---------------------------------------------------------------------------
// Words.

enum class Word { kText, kNumber, kTimes, kDivide, kBy, kSeparator, kUnit };

struct Piece {
    std::string text;
    Word kind = Word::kText;
    Real number = 0;
    // kNumber: minutes and seconds ("5:30"), read as minutes.
    bool clock = false;
    // kUnit: a unit named by a phrase ("speed of light").
    int unit = -1;
    // "barrels" per a time, read as the oil barrel.
    bool oil = false;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsNumberStart(char c) { return IsDigit(c) || c == '.' || c == '-' || c == '+'; }

// "5:30": minutes and seconds.
std::optional<Real> ClockMinutes(std::string_view w) {
    const std::size_t colon = w.find(':');
    if (colon == std::string_view::npos || colon == 0 || w.size() - colon != 3) return std::nullopt;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (i != colon && !IsDigit(w[i])) return std::nullopt;
    if (w[colon + 1] > '5') return std::nullopt;
    const std::optional<Real> m = ReadNumber(w.substr(0, colon));
    const std::optional<Real> s = ReadNumber(w.substr(colon + 1));
    if (!m || !s) return std::nullopt;
    return *m + *s / 60;
}

// The text with its signs written out: "²" as "^2", "·" and "×" as
// operators, and blanks around "*" and "/".
std::string Spelled(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"\xE2\x81\xBB\xC2\xB9", "^-1"},
        {"\xE2\x81\xBB\xC2\xB2", "^-2"},
        {"\xE2\x81\xBB\xC2\xB3", "^-3"},
        {"\xC2\xB2", "^2"},
        {"\xC2\xB3", "^3"},
        {"\xC2\xB7", " * "},
        {"\xE2\x8B\x85", " * "},
        {"\xE2\x88\x99", " * "},
        {"\xC3\x97", " x "},
        {"**", "^"},
        {"*", " * "},
        {"/", " / "},
        {"->", " -> "},
        {"=>", " => "},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool done = false;
        for (const auto& [sign, spelled] : kSigns)
            if (text.substr(i).starts_with(sign)) {
                out += spelled;
                i += sign.size();
                done = true;
                break;
            }
        if (done) continue;
        // "s ^ 2" is "s^2".
        if (text[i] == '^') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += '^';
            ++i;
            while (i < text.size() && text[i] == ' ') ++i;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> out;
    for (std::string word : SplitString(" ", Spelled(text), 0)) {
        while (!word.empty() && (word.back() == '?' || word.back() == ',')) word.pop_back();
        if (word.empty()) continue;
        const std::string lower = AsciiLowered(word);
        Piece p{word};
        if (lower == "*" || lower == "times")
            p.kind = Word::kTimes;
        else if (lower == "/" || lower == "per")
            p.kind = Word::kDivide;
        else if (lower == "x" || lower == "by")
            p.kind = Word::kBy;
        else if (lower == "to" || lower == "in" || lower == "into" || lower == "as" ||
                 lower == "->" || lower == "=>" || lower == "=" || lower == ">")
            p.kind = Word::kSeparator;
        if (p.kind != Word::kText) {
            out.push_back(std::move(p));
            continue;
        }
        if (const std::optional<Real> m = ClockMinutes(word)) {
            out.push_back({word, Word::kNumber, *m, true});
            continue;
        }
        if (IsNumberStart(word[0])) {
            // "10km": a number touching its unit.
            std::size_t end = 0;
            while (end < word.size() && !IsLetter(word[end]) &&
                   static_cast<unsigned char>(word[end]) < 0x80)
                ++end;
            // "1,5" under a decimal comma, "1,000" under a decimal point, as the reader reads them.
            std::string digits = word.substr(0, end);
            if (digits.find_first_of(",.") != std::string::npos) digits = Plain(digits);
            const std::optional<Real> n = ReadNumber(digits);
            if (n) {
                out.push_back({word.substr(0, end), Word::kNumber, *n});
                if (end < word.size()) out.push_back({word.substr(end)});
                continue;
            }
        }
        out.push_back(std::move(p));
    }
    // "1000 barrels per day": a barrel counted per a time is oil's (bbl).
    for (std::size_t i = 0; i + 2 < out.size(); ++i) {
        const std::string lower = AsciiLowered(out[i].text);
        if ((lower != "barrel" && lower != "barrels") || out[i + 1].kind != Word::kDivide ||
            out[i + 2].kind != Word::kText)
            continue;
        const std::vector<Candidate> per = ExactUnits(out[i + 2].text);
        if (std::any_of(per.begin(), per.end(),
                        [](const Candidate& c) { return c.category_id == kTime; })) {
            out[i].text = "bbl";
            out[i].oil = true;
        }
    }
    // "speed of light", "the speed of light", "light speed": c, as its row.
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto lower = [&](std::size_t k) {
            return k < out.size() ? AsciiLowered(out[k].text) : std::string();
        };
        std::size_t n = 0;
        if (lower(i) == "speed" && lower(i + 1) == "of" && lower(i + 2) == "light")
            n = 3;
        else if (lower(i) == "light" && lower(i + 1) == "speed")
            n = 2;
        if (n == 0) continue;
        const std::vector<Candidate> c = ExactUnits("speed of light in vacuum");
        if (c.empty()) continue;
        const std::size_t from = i > 0 && lower(i - 1) == "the" ? i - 1 : i;
        Piece p{"speed of light", Word::kUnit};
        p.unit = c.front().index;
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(from),
                  out.begin() + static_cast<std::ptrdiff_t>(i + n));
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(from), std::move(p));
        i = from;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Units and expressions.

struct Part {
    int unit = -1;
    int power = 1;
};

struct Expression {
    std::vector<Part> parts;
    UnitSize size{{}, 1};
    // Its words as typed, for the answer; its parts' list lines, for the note.
    std::string typed;
    std::string read;
    // Written with a sign or a power ("km/h", "kg*m", "s^2", "per"), not only
    // side by side ("kg m"): only such a text is refused for its dimension.
    bool signed_ = false;
};

// Why a side does not read: nothing to say (the reader's error stands), or
// a refusal of its own.
using Failure = std::optional<QueryError>;

// The row of a dimension's SI unit (its category's unit of factor 1), or -1.
int SiRow(const Dimension& d) {
    const int category = CategoryOfDimension(d);
    if (category == 0) return -1;
    const std::vector<T_unit>& units = UnitTable();
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].category_id == category && units[i].factor == 1 && units[i].reciprocal == 0)
            return static_cast<int>(i);
    return -1;
}

// The reading of a unit's text inside a compound: an exact one that has a
// dimension (a force for "N", not Mass and Weight's weight), outside the
// density categories where another holds it; where readings differ in size,
// the reader's own reading of the word alone, else a refusal.
std::variant<int, Failure> UnitOfText(std::string_view text) {
    // Words of a sentence, and "c" (Celsius, a cup, the speed of light), are
    // no part of a compound.
    const std::string lower = AsciiLowered(text);
    for (const std::string_view word : {"a", "an", "the", "of", "c"})
        if (lower == word) return Failure{};
    std::vector<Candidate> c = ExactUnits(text);
    std::erase_if(c, [](const Candidate& x) {
        const T_unit& u = UnitAt(x.index);
        return !SizeOf(u) || QuantityCategoryOf(u) != 0;
    });
    if (c.empty()) return Failure{};
    // "kN" is the kilonewton, "kn" the knot: where case tells units apart, it counts.
    if (std::any_of(c.begin(), c.end(), [](const Candidate& x) { return x.exact_case; }))
        std::erase_if(c, [](const Candidate& x) { return !x.exact_case; });
    if (std::any_of(c.begin(), c.end(),
                    [](const Candidate& x) { return !UsesDensity(x.category_id); }))
        std::erase_if(c, [](const Candidate& x) { return UsesDensity(x.category_id); });
    // "g" in "g/cm^3" is the gram, not standard gravity: in a compound a
    // mass, a length or a time before a quantity made of them.
    auto base = [](const Candidate& x) {
        return x.category_id == kMassAndWeight || x.category_id == kDistanceAndLength ||
               x.category_id == kTime;
    };
    if (std::any_of(c.begin(), c.end(), base))
        std::erase_if(c, [&](const Candidate& x) { return !base(x); });
    auto same = [&](const std::vector<Candidate>& v) {
        const UnitSize first = *SizeOf(UnitAt(v.front().index));
        return std::all_of(v.begin(), v.end(), [&](const Candidate& x) {
            const UnitSize s = *SizeOf(UnitAt(x.index));
            return s.dimension == first.dimension && s.si == first.si;
        });
    };
    // A unit of one system ("tons", "pint") is the reader's question.
    const bool of_a_system = std::any_of(c.begin(), c.end(), [](const Candidate& x) {
        return SystemsOf(UnitAt(x.index)) != kEverySystem;
    });
    // A unit the reader reads by a convention ("cal" is the thermochemical
    // calorie, as the word alone reads) is its question too.
    const bool by_convention = std::any_of(
        c.begin(), c.end(), [](const Candidate& x) { return IsTableCalorie(UnitAt(x.index)); });
    if (same(c) && !of_a_system && !by_convention) return c.front().index;
    // "barrels per day" counts oil barrels more often than any system's
    // barrel: no system decides it.
    const bool barrel = std::any_of(c.begin(), c.end(), [](const Candidate& x) {
        return UnitAt(x.index).name.starts_with("barrel");
    });
    // Which pint, ton or mile: the one the reader takes for the word alone
    // (its system, its conventions, its tiers), asked of the reader itself.
    static thread_local bool asking = false;
    const int si = SiRow(SizeOf(UnitAt(c.front().index))->dimension);
    if (!barrel && !asking && si >= 0) {
        asking = true;
        const UntoldErrors untold;
        const ReadResult alone =
            ReadQuery("1 " + std::string(text) + " to " + UnitListLine(UnitAt(si)));
        asking = false;
        if (const auto* q = std::get_if<Query>(&alone);
            q && q->from.size() == 1 && !q->compound && q->from[0].unit >= 0) {
            const std::optional<UnitSize> size = SizeOf(UnitAt(q->from[0].unit));
            if (size && size->dimension == SizeOf(UnitAt(c.front().index))->dimension)
                return q->from[0].unit;
        } else if (const auto* e = std::get_if<QueryError>(&alone);
                   e && e->message.starts_with(Quoted(text))) {
            // "cups" for a British reader: why the word alone does not read.
            return Failure{*e};
        }
    }
    if (same(c)) return c.front().index;
    std::string lines;
    for (std::size_t i = 0; i < c.size() && i < 3; ++i)
        lines += (i == 0                                        ? ""
                  : i + 1 == std::min<std::size_t>(c.size(), 3) ? " or "
                                                                : ", ") +
                 Quoted(c[i].text);
    return Failure{QueryError{ErrorKind::kIncompatible,
                              Quoted(text) + " in a compound unit could be " + lines +
                                  ", of different sizes: name one" +
                                  (barrel ? " (the oil barrel of 42 U.S. gallons is bbl)" : ""),
                              {}}};
}

bool IsExponentText(std::string_view t) {
    if (t.empty()) return false;
    if (t[0] == '-' || t[0] == '+') t.remove_prefix(1);
    return t.size() == 1 && t[0] >= '1' && t[0] <= '9';
}

// "s^2", "s^-1", "m2", "h-1": the unit's text and the power written on it.
std::pair<std::string_view, int> SplitPower(std::string_view w) {
    if (const std::size_t hat = w.find('^'); hat != std::string_view::npos && hat > 0) {
        const std::string_view e = w.substr(hat + 1);
        if (IsExponentText(e)) return {w.substr(0, hat), (e[0] == '-' ? -1 : 1) * (e.back() - '0')};
        return {w, 0};
    }
    // "m2", "s-1", "h-1": a letter, a minus or not, one digit 1 to 3.
    if (w.size() < 2 || w.back() < '1' || w.back() > '3') return {w, 1};
    std::size_t unit_end = w.size() - 1;
    const bool minus = w[unit_end - 1] == '-';
    if (minus) --unit_end;
    if (unit_end == 0 || !IsLetter(w[unit_end - 1])) return {w, 1};
    const int p = w.back() - '0';
    if (!minus && p == 1) return {w, 1};
    return {w.substr(0, unit_end), minus ? -p : p};
}

// The words as typed, the signs touching their units ("km/h", "ft*lbf/s"),
// for the rows of such names; false where other words are among them.
bool AsTyped(const std::vector<Piece>& w, std::size_t begin, std::size_t end, std::string& text) {
    bool words = true;
    text.clear();
    for (std::size_t k = begin; k < end; ++k) {
        const bool sign = w[k].text == "/" || w[k].text == "*";
        const bool after_sign = k > begin && (w[k - 1].text == "/" || w[k - 1].text == "*");
        text += (k == begin || sign || after_sign ? "" : " ") + w[k].text;
        words = words && (w[k].kind == Word::kText ||
                          (sign && (w[k].kind == Word::kDivide || w[k].kind == Word::kTimes)));
    }
    return words;
}

// One group of units written side by side ("kg m", "N m", "square mile"),
// each at power `sign` times its own. Whole names of several words first.
// False where it does not read; `failure` then says why, if it is to be said.
bool ReadGroup(const std::vector<Piece>& w, std::size_t begin, std::size_t end, int sign,
               Expression& e, Failure& failure) {
    std::size_t i = begin;
    while (i < end) {
        if (w[i].kind == Word::kUnit) {
            e.parts.push_back({w[i].unit, sign});
            ++i;
            continue;
        }
        if (w[i].kind != Word::kText) return false;
        const std::string lower = AsciiLowered(w[i].text);
        int prefix = lower == "square" || lower == "sq"  ? 2
                     : lower == "cubic" || lower == "cu" ? 3
                                                         : 0;
        bool found = false;
        for (std::size_t n = std::min<std::size_t>(4, end - i); n >= 1 && !found; --n) {
            bool words = true;
            std::string text;
            for (std::size_t k = i; k < i + n; ++k) {
                words = words && w[k].kind == Word::kText;
                text += (k == i ? "" : " ") + w[k].text;
            }
            if (!words) continue;
            // A form the catalogue knows whole ("m^2", "km2", "cubic foot") first.
            std::variant<int, Failure> u = UnitOfText(text);
            int power = 1;
            if (std::holds_alternative<Failure>(u) && !std::get<Failure>(u)) {
                const auto [base, p] = SplitPower(text);
                if (p == 0) {
                    if (n == 1) return false;
                    continue;
                }
                if (base.size() != text.size()) {
                    u = UnitOfText(base);
                    power = p;
                }
            }
            if (std::holds_alternative<Failure>(u)) {
                if (std::get<Failure>(u)) {
                    failure = std::get<Failure>(u);
                    return false;
                }
                continue;
            }
            std::size_t next = i + n;
            // "second squared", "foot cubed".
            if (next < end && w[next].kind == Word::kText) {
                const std::string after = AsciiLowered(w[next].text);
                if (after == "squared" || after == "cubed") {
                    power *= after == "squared" ? 2 : 3;
                    ++next;
                }
            }
            e.parts.push_back({std::get<int>(u), sign * power});
            i = next;
            found = true;
        }
        if (found) continue;
        // "cubic furlong": the power before a unit the catalogue has no such row for.
        if (prefix != 0 && i + 1 < end) {
            Expression one;
            if (!ReadGroup(w, i + 1, i + 2, sign * prefix, one, failure)) return false;
            if (one.parts.size() != 1) return false;
            e.parts.push_back(one.parts.front());
            i += 2;
            continue;
        }
        return false;
    }
    return true;
}

// A unit expression: groups joined by "*" and "/" (or "per"), left to right,
// a group being units side by side, which bind first ("J / kg K" is joules
// per kilogram kelvin, as GNU units reads it). `leading_divide`: the
// expression may start with "/" ("5:30 per km": the minutes are the number's).
std::optional<Expression> ReadExpression(const std::vector<Piece>& w, std::size_t begin,
                                         std::size_t end, Failure& failure) {
    Expression e;
    int sign = 1;
    std::size_t i = begin;
    while (i < end) {
        if (w[i].kind == Word::kDivide || w[i].kind == Word::kTimes || w[i].kind == Word::kBy) {
            if (i == begin && w[i].kind != Word::kDivide) return std::nullopt;
            sign = w[i].kind == Word::kDivide ? -1 : 1;
            ++i;
            if (i == end || w[i].kind == Word::kDivide || w[i].kind == Word::kTimes ||
                w[i].kind == Word::kBy)
                return std::nullopt;
            continue;
        }
        std::size_t j = i;
        while (j < end && (w[j].kind == Word::kText || w[j].kind == Word::kUnit)) ++j;
        if (j == i) return std::nullopt;
        if (!ReadGroup(w, i, j, sign, e, failure)) return std::nullopt;
        if (e.parts.empty()) return std::nullopt;
        i = j;
    }
    if (e.parts.empty()) return std::nullopt;
    for (std::size_t k = begin; k < end; ++k)
        e.signed_ = e.signed_ || w[k].kind == Word::kDivide || w[k].kind == Word::kTimes ||
                    w[k].kind == Word::kBy || w[k].text.find('^') != std::string::npos;
    for (const Part& p : e.parts) {
        e.signed_ = e.signed_ || p.power != 1;
        const UnitSize s = *SizeOf(UnitAt(p.unit));
        e.size.dimension = Times(e.size.dimension, s.dimension, p.power);
        e.size.si *= Power(s.si, p.power);
    }
    for (std::size_t k = begin; k < end; ++k) {
        const bool op = w[k].kind == Word::kDivide || w[k].kind == Word::kTimes;
        e.typed += (k == begin || (op && w[k].text == "/") ||
                            (k > begin && w[k - 1].kind == Word::kDivide && w[k - 1].text == "/")
                        ? ""
                        : " ") +
                   w[k].text;
    }
    for (const Part& p : e.parts) {
        if (!e.read.empty()) e.read += p.power < 0 ? " / " : " * ";
        e.read += UnitListLine(UnitAt(p.unit));
        const int power = p.power < 0 ? -p.power : p.power;
        if (power > 1) e.read += "^" + std::to_string(power);
    }
    if (e.parts.front().power < 0) e.read = "1 / " + e.read;
    return e;
}

// The FROM side: quantities joined by "/", "x", "by" or "*" ("1 mile / 8
// min", "3 m x 4 m x 2 m"), a leading "a" or "the", and stray words at the
// end ("room"), or one unit expression without a number.
struct From {
    Real number = 1;
    std::string number_text = "1";
    bool clock = false;
    // The rest of the quantity after the first number, in SI base units.
    Real rest = 1;
    Dimension dimension;
    bool compound = false;
    bool signed_ = false;
    // The one catalogue unit of a FROM side that is one quantity of one unit.
    int single_unit = -1;
    std::string typed, read;
    std::vector<std::string> ignored;
    // Quantities multiplied or divided ("1 mile / 8 min").
    bool product = false;
    // Only a mass times a length ("kg m"): a torque as kilogram-force metres.
    bool mass_times_length = false;
};

std::optional<From> ReadFromSide(const std::vector<Piece>& w, std::size_t begin, std::size_t end,
                                 Failure& failure) {
    if (begin < end && w[begin].kind == Word::kText) {
        const std::string first = AsciiLowered(w[begin].text);
        if ((first == "a" || first == "an" || first == "the") && begin + 1 < end &&
            w[begin + 1].kind == Word::kNumber)
            ++begin;
    }
    From f;
    std::vector<std::string> ignored;
    // What a product of lengths measures ("a 12 ft by 10 ft room").
    auto measured = [&](const std::string& word) {
        static constexpr std::string_view kThings[] = {
            "room",    "rooms", "floor", "wall", "garden", "plot",   "patio",
            "deck",    "box",   "tank",  "pool", "rug",    "carpet", "kitchen",
            "bedroom", "space", "field", "area", "lot"};
        const std::string lower = AsciiLowered(word);
        return std::find(std::begin(kThings), std::end(kThings), lower) != std::end(kThings) &&
               std::any_of(w.begin() + static_cast<std::ptrdiff_t>(begin),
                           w.begin() + static_cast<std::ptrdiff_t>(end),
                           [](const Piece& p) { return p.kind == Word::kBy; });
    };
    while (end > begin && w[end - 1].kind == Word::kText &&
           (IsStrayWord(w[end - 1].text, false) || measured(w[end - 1].text))) {
        ignored.insert(ignored.begin(), w[end - 1].text);
        --end;
    }
    std::size_t i = begin;
    int quantities = 0;
    Word joint = Word::kTimes;
    while (i < end) {
        Real n = 1;
        std::string n_text = "1";
        bool clock = false;
        if (w[i].kind == Word::kNumber) {
            n = w[i].number;
            n_text = w[i].text;
            clock = w[i].clock;
            ++i;
        } else if (quantities > 0) {
            return std::nullopt;
        }
        // The unit runs up to an operator that a number follows.
        std::size_t j = i;
        while (j < end && w[j].kind != Word::kNumber && w[j].kind != Word::kSeparator) ++j;
        if (j < end && j > i &&
            (w[j - 1].kind == Word::kBy || w[j - 1].kind == Word::kTimes ||
             w[j - 1].kind == Word::kDivide))
            --j;
        else if (j < end)
            return std::nullopt;
        Failure why;
        std::optional<Expression> e;
        // A row's own name ("km/h") is that row, no compound.
        if (std::string whole; AsTyped(w, i, j, whole) && j > i + 1)
            if (const std::variant<int, Failure> u = UnitOfText(whole);
                std::holds_alternative<int>(u)) {
                const int unit = std::get<int>(u);
                e = Expression{
                    {{unit, 1}}, *SizeOf(UnitAt(unit)), whole, UnitListLine(UnitAt(unit))};
            }
        if (!e) e = ReadExpression(w, i, j, why);
        if (!e) {
            failure = std::move(why);
            return std::nullopt;
        }
        if (e->parts.front().power < 0) {
            // "5:30 per km": minutes per kilometre; a plain number has no unit above.
            if (!clock || quantities > 0) return std::nullopt;
            const std::variant<int, Failure> minute = UnitOfText("minute");
            if (!std::holds_alternative<int>(minute)) return std::nullopt;
            e->parts.insert(e->parts.begin(), {std::get<int>(minute), 1});
            const UnitSize m = *SizeOf(UnitAt(std::get<int>(minute)));
            e->size.dimension = Times(e->size.dimension, m.dimension, 1);
            e->size.si *= m.si;
            e->typed = "min" + std::string(e->typed.starts_with("/") ? "" : " ") + e->typed;
            e->read = UnitListLine(UnitAt(std::get<int>(minute))) + e->read.substr(1);
        } else if (clock) {
            // "8:00 min/mile": minutes and seconds of minutes only.
            const T_unit& top = UnitAt(e->parts.front().unit);
            if (top.category_id != kTime || top.factor != 60) return std::nullopt;
        }
        const bool divide = joint == Word::kDivide;
        if (quantities == 0) {
            f.number = n;
            f.number_text = n_text;
            f.clock = clock;
            f.rest = e->size.si;
            f.dimension = e->size.dimension;
            f.typed = e->typed;
            f.read = e->read;
        } else {
            const Real q = n * e->size.si;
            if (q == 0 && divide) return std::nullopt;
            f.rest = divide ? f.rest / q : f.rest * q;
            f.dimension = Times(f.dimension, e->size.dimension, divide ? -1 : 1);
            const std::string op = divide ? " / " : joint == Word::kBy ? " x " : " * ";
            f.typed += op + format_general(n) + " " + e->typed;
            f.read += op + format_general(n) + " " + e->read;
            f.compound = true;
        }
        f.compound = f.compound || e->parts.size() > 1 || e->parts.front().power != 1 || clock;
        f.signed_ = f.signed_ || e->signed_ || clock;
        if (quantities == 0 && e->parts.size() == 1 && e->parts.front().power == 1)
            f.single_unit = e->parts.front().unit;
        if (e->parts.size() == 2 && e->parts[0].power == 1 && e->parts[1].power == 1) {
            const int a = UnitAt(e->parts[0].unit).category_id;
            const int b = UnitAt(e->parts[1].unit).category_id;
            f.mass_times_length = (a == kMassAndWeight && b == kDistanceAndLength) ||
                                  (b == kMassAndWeight && a == kDistanceAndLength);
        }
        ++quantities;
        i = j;
        if (i < end) {
            joint = w[i].kind;
            ++i;
            if (i == end || w[i].kind != Word::kNumber) return std::nullopt;
        }
    }
    if (quantities == 0) return std::nullopt;
    if (quantities > 1) {
        f.product = true;
        f.signed_ = true;
        f.single_unit = -1;
        f.mass_times_length = false;
    }
    f.ignored = std::move(ignored);
    return f;
}

// The TO side: a catalogue unit of the dimension wanted (or its inverse,
// for a pace against a speed), else a unit expression.
struct To {
    int unit = -1;
    UnitSize size;
    std::string typed, read;
    bool compound = false;
    bool signed_ = false;
};

std::optional<To> ReadToSide(const std::vector<Piece>& w, std::size_t begin, std::size_t end,
                             const Dimension& wanted, Failure& failure) {
    std::string text;
    const bool words = AsTyped(w, begin, end, text);
    if (begin == end) return std::nullopt;
    if (end == begin + 1 && w[begin].kind == Word::kUnit) {
        const T_unit& u = UnitAt(w[begin].unit);
        return To{w[begin].unit, *SizeOf(u), u.name, UnitListLine(u), false};
    }
    if (words) {
        // The catalogue's units of that name, of the dimension wanted first.
        std::vector<Candidate> c = ExactUnits(text);
        std::erase_if(c, [&](const Candidate& x) {
            const T_unit& u = UnitAt(x.index);
            return !SizeOf(u) || UsesDensity(u.category_id) || QuantityCategoryOf(u) != 0;
        });
        std::stable_sort(c.begin(), c.end(), [&](const Candidate& x, const Candidate& y) {
            auto rank = [&](const Candidate& z) {
                const Dimension d = SizeOf(UnitAt(z.index))->dimension;
                return d == wanted ? 0 : d == Inverse(wanted) ? 1 : 2;
            };
            return rank(x) < rank(y);
        });
        if (!c.empty()) {
            const T_unit& u = UnitAt(c.front().index);
            return To{c.front().index, *SizeOf(u), u.name, UnitListLine(u), false};
        }
    }
    Failure why;
    std::optional<Expression> e = ReadExpression(w, begin, end, why);
    if (!e) {
        failure = std::move(why);
        return std::nullopt;
    }
    if (e->parts.front().power < 0) return std::nullopt;
    const bool one = e->parts.size() == 1 && e->parts.front().power == 1;
    if (one) {
        const T_unit& u = UnitAt(e->parts.front().unit);
        return To{e->parts.front().unit, e->size, u.name, UnitListLine(u), false};
    }
    return To{-1, e->size, e->typed, e->read, true, e->signed_};
}

// The SI unit of a dimension, where a category has it as a row.
std::optional<To> SiUnitOf(const Dimension& d) {
    const int row = SiRow(d);
    if (row < 0) return std::nullopt;
    const T_unit& u = UnitAt(row);
    return To{row, *SizeOf(u), u.name, UnitListLine(u), false};
}

std::string Described(const Dimension& d) {
    const int category = CategoryOfDimension(d);
    std::string text = DimensionText(d);
    if (category != 0) text += ", " + CategoryName(category);
    return text;
}

// One split of the words into FROM and TO (`sep` == end: no target).
std::optional<ReadResult> ReadSplit(std::vector<Piece> w, std::size_t sep, Failure& failure) {
    // Another "in" than the one split at is an inch ("10 in x 12 in in liters").
    for (std::size_t k = 0; k < w.size(); ++k)
        if (k != sep && w[k].kind == Word::kSeparator && AsciiLowered(w[k].text) == "in")
            w[k].kind = Word::kText;
    std::optional<From> from = ReadFromSide(w, 0, sep, failure);
    if (!from) return std::nullopt;
    const bool speed_of_light = std::any_of(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(sep),
                                            [](const Piece& p) { return p.kind == Word::kUnit; });
    // Without a target, only what is written as a compound ("kg m/s^2", not "km in").
    if (sep == w.size() && !from->signed_ && !speed_of_light) return std::nullopt;
    std::optional<To> to = sep == w.size()
                               ? SiUnitOf(from->dimension)
                               : ReadToSide(w, sep + 1, w.size(), from->dimension, failure);
    if (!to) return std::nullopt;
    const int to_category = to->unit >= 0 ? UnitAt(to->unit).category_id : 0;
    const int from_category = from->single_unit >= 0 ? UnitAt(from->single_unit).category_id : 0;
    const bool torque_energy =
        from_category != to_category && ((from_category == kTorque && to_category == kEnergy) ||
                                         (from_category == kEnergy && to_category == kTorque));
    // Nothing compound: the reader's own reading and refusal stand, but for
    // the speed of light as a quantity and energy against torque.
    if (!from->compound && !to->compound && !speed_of_light && !torque_energy) return std::nullopt;
    Query q;
    Query::Compound c;
    c.from_si = from->rest;
    c.to_si = to->size.si;
    c.from_text = from->typed;
    c.to_text = to->typed;
    std::string note;
    Dimension d = from->dimension;
    if (from->mass_times_length && (to_category == kTorque || to_category == kEnergy) &&
        to->size.dimension == Times(d, {1, 0, -2}, 1)) {
        // "1 kg m in Nm": the kilogram-force metre (kilopond metre) of
        // torque tables, at standard gravity.
        static const Real gravity = *ReadNumber("9.80665");
        c.from_si *= gravity;
        d = to->size.dimension;
        note =
            "; a mass times a length as its force times the length (kilogram-force meter, at "
            "standard gravity 9.80665 m/s2)";
    }
    if (to->size.dimension == d) {
        // Same dimension.
    } else if (to->size.dimension == Inverse(d) &&
               (d == Dimension{1, 0, -1} || d == Dimension{-1, 0, 1})) {
        c.inverse = true;
        note += d.time > 0 ? "; a pace as a speed" : "; a speed as a pace";
    } else {
        // Words side by side that are no such unit ("a day", "cup b s") keep
        // the reader's own refusal.
        if (!from->signed_ && !to->signed_ && !speed_of_light) return std::nullopt;
        failure =
            QueryError{ErrorKind::kIncompatible,
                       Quoted(from->product ? from->number_text + " " + from->typed : from->typed) +
                           " (" + Described(d) + ") and " + Quoted(to->typed) + " (" +
                           Described(to->size.dimension) + ") do not convert into each other",
                       {}};
        return std::nullopt;
    }
    if (from_category == kTorque && to_category == kEnergy)
        note +=
            "; torque read as energy, of the same dimension (a newton meter of work is a joule)";
    else if (from_category == kEnergy && to_category == kTorque)
        note += "; energy read as torque, of the same dimension";
    else if (to_category == kEnergy && d == Dimension{2, 1, -2} && from->compound)
        note += "; read as energy (a newton meter of work is a joule)";
    else if (to_category == kTorque && d == Dimension{2, 1, -2} && from->compound && note.empty())
        note += "; read as torque";
    if (from->clock) note += "; " + from->number_text + " as minutes and seconds";
    if (std::any_of(w.begin(), w.end(), [](const Piece& p) { return p.oil; }))
        note += "; barrels per a time as oil barrels (bbl, 42 U.S. gallons)";
    if (!from->ignored.empty()) {
        note += "; ignored:";
        for (std::size_t k = 0; k < from->ignored.size(); ++k)
            note += (k == 0 ? " " : ", ") + from->ignored[k];
    }
    // A pace is kept with the speeds.
    q.category_id = to_category != 0 ? to_category
                    : to->size.dimension == Dimension{-1, 0, 1}
                        ? kSpeed
                        : CategoryOfDimension(to->size.dimension);
    // "5:30 per km" is minutes and seconds by its colon: "6 per km" is no pace.
    q.by_its_number = from->clock;
    Quantity x;
    x.number_text = from->number_text;
    x.number = from->number;
    x.unit = from->single_unit;
    x.unit_text = from->typed;
    q.from.push_back(std::move(x));
    if (to->unit >= 0) q.to.push_back(to->unit);
    q.compound = std::move(c);
    q.ambiguous = true;
    const std::vector<Piece> shown(w.begin(), w.end());
    std::string text;
    for (const Piece& p : shown) text += (text.empty() ? "" : " ") + p.text;
    q.text = text;
    q.read_as = "read as: " + from->number_text + " " + from->read + " -> " + to->read + " (" +
                DimensionText(to->size.dimension) + ", by the units' sizes in SI base units)" +
                note;
    return ReadResult(std::move(q));
}

}  // namespace

std::span<const CategoryDimension> CategoryDimensions() { return kTable; }

std::optional<UnitSize> SizeOf(const T_unit& u) {
    const CategoryDimension* row = RowOf(u.category_id);
    if (row == nullptr || !row->dimensioned || !(u.factor > 0)) return std::nullopt;
    if (QuantityCategoryOf(u) != 0) return std::nullopt;
    if (UsesDensity(u.category_id)) {
        // Masses in kilograms, volumes in litres.
        if (u.reciprocal != 0) return UnitSize{{3, 0, 0}, u.factor / 1000};
        return UnitSize{row->dimension, u.factor};
    }
    if (u.reciprocal != 0) {
        if (u.category_id != kSpeed) return std::nullopt;
        return UnitSize{Inverse(row->dimension), 1 / u.factor};
    }
    return UnitSize{row->dimension, u.factor};
}

std::string DimensionText(const Dimension& d) {
    static constexpr const char* kSuper[] = {
        "", "", "\xC2\xB2", "\xC2\xB3", "\xE2\x81\xB4", "\xE2\x81\xB5", "\xE2\x81\xB6"};
    const std::pair<const char*, int> parts[] = {
        {"mass", d.mass}, {"length", d.length}, {"time", d.time}};
    std::string up, down;
    for (const auto& [name, p] : parts) {
        if (p == 0) continue;
        std::string& side = p > 0 ? up : down;
        const int n = p > 0 ? p : -p;
        side += (side.empty() ? "" : "\xC2\xB7") + std::string(name) +
                (n < 7 ? kSuper[n] : "^" + std::to_string(n));
    }
    if (up.empty() && down.empty()) return "a plain number";
    if (down.empty()) return up;
    return (up.empty() ? "1" : up) + "/" + down;
}

bool AsksAProduct(std::string_view text) {
    // Cheap first, as every query asks: most texts have no such word at all.
    bool joint = text.find("\xC3\x97") != std::string_view::npos;
    for (std::size_t i = 0; !joint && i + 2 < text.size(); ++i) {
        if (text[i] != ' ') continue;
        const char a = AsciiLower(text[i + 1]);
        joint = (a == 'x' && text[i + 2] == ' ') ||
                (a == 'b' && i + 3 < text.size() && AsciiLower(text[i + 2]) == 'y' &&
                 text[i + 3] == ' ');
    }
    if (!joint) return false;
    const std::vector<Piece> w = Pieces(text);
    // A unit's word, "in" (an inch) included.
    auto word = [&](std::size_t k) {
        return w[k].kind == Word::kText ||
               (w[k].kind == Word::kSeparator && AsciiLowered(w[k].text) == "in");
    };
    for (std::size_t i = 2; i + 1 < w.size(); ++i)
        if (w[i].kind == Word::kBy && word(i - 1) && w[i + 1].kind == Word::kNumber) {
            std::size_t k = i - 1;
            while (k > 0 && word(k)) --k;
            if (w[k].kind == Word::kNumber) return true;
        }
    return false;
}

std::optional<ReadResult> ReadDimensional(std::string_view text) {
    std::vector<Piece> w = Pieces(text);
    if (w.empty()) return std::nullopt;
    {
        const std::string lower = AsciiLowered(w.front().text);
        if (lower == "convert" || lower == "what's") w.erase(w.begin());
        if (w.size() > 1 && AsciiLowered(w.front().text) == "what" &&
            AsciiLowered(w[1].text) == "is")
            w.erase(w.begin(), w.begin() + 2);
    }
    // (With a number of its own, "speed of sound 343 m/s", the number is the speed.)
    const bool digits = std::any_of(text.begin(), text.end(), IsDigit);
    for (std::size_t i = 0; i + 2 < w.size() && !digits; ++i)
        if (AsciiLowered(w[i].text) == "speed" && AsciiLowered(w[i + 1].text) == "of" &&
            AsciiLowered(w[i + 2].text) == "sound")
            return ReadResult(QueryError{
                ErrorKind::kIncompatible,
                "the speed of sound has no one value: it depends on what it travels through and "
                "how warm that is (about 343 m/s in air at 20 C, 1481 m/s in water); write it as "
                "a number (\"343 m/s to mph\") or name \"mach\" for the catalogue's 331.46 m/s",
                {}});
    Failure failure;
    // The last separator that leaves a reading counts, as in the reader.
    for (std::size_t sep = w.size(); sep-- > 1;) {
        if (w[sep].kind != Word::kSeparator || sep + 1 == w.size()) continue;
        Failure why;
        if (std::optional<ReadResult> r = ReadSplit(w, sep, why)) return r;
        if (why && !failure) failure = std::move(why);
    }
    // No target: every "in" is an inch ("1 ft x 2 in").
    if (std::all_of(w.begin(), w.end(), [](const Piece& p) {
            return p.kind != Word::kSeparator || AsciiLowered(p.text) == "in";
        })) {
        Failure why;
        if (std::optional<ReadResult> r = ReadSplit(w, w.size(), why)) return r;
        if (why && !failure) failure = std::move(why);
    }
    // A refusal of its own only for a text written as a compound: words side
    // by side ("1 cup to ml", "barrel of oil equivalent") keep the reader's.
    const bool written = std::any_of(w.begin(), w.end(), [](const Piece& p) {
        return p.kind == Word::kDivide || p.kind == Word::kTimes || p.kind == Word::kBy ||
               p.text.find('^') != std::string::npos;
    });
    if (failure && written) return ReadResult(*std::move(failure));
    return std::nullopt;
}

}  // namespace query::detail
