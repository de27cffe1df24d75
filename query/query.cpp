#include "query/query.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

#include "catalogue/data_unit.h"
#include "engine/format.h"
#include "engine/forms.h"
#include "engine/number_text.h"

namespace query {

const char* const kQueryGrammar =
    "QUERY      FROM [SEP] TO\n"
    "           | how many UNIT in FROM     the question turned round\n"
    "                                       (\"how many g in a cup of flour\")\n"
    "           it may start with \"convert\" or \"what is\" and end with \"?\"\n"
    "FROM       NUMBER UNIT [SUBSTANCE] {NUMBER UNIT} [NUMBER]\n"
    "           a number may touch its unit (\"10km\", \"-40F\"); quantities of one\n"
    "           category add up (\"5 ft 3 in\", \"5'11\\\"\"); a last number without\n"
    "           a unit counts in the unit below the one before it: inches\n"
    "           after feet, ounces after pounds, pounds after stone, minutes\n"
    "           after hours, seconds after minutes (\"6 ft 2\"); \"of\" may\n"
    "           come before the substance (\"2 cups of flour\")\n"
    "SEP        to | in | into | as | -> | =   (may be left out: \"10 mi km\");\n"
    "           the last one that leaves a readable query counts\n"
    "TO         UNIT [SUBSTANCE]            one unit\n"
    "           UNIT UNIT {UNIT}            mixed output, largest unit first:\n"
    "                                       whole units, the rest in the last\n"
    "                                       (\"1.75 m to ft in\")\n"
    "           [UNIT ...] 1/D UNIT         the last part to the nearest 1/D,\n"
    "                                       D = 2, 4, 8, 16, 32 or 64\n"
    "                                       (\"3.7 in to 1/16 in\" gives 3 11/16 in)\n"
    "NUMBER     as the window reads it: 1.5, -40, .5, 2e-3; a fraction or a\n"
    "           mixed number: 1/2, 1 1/2, -2 3/4 (or with the signs for 1/2,\n"
    "           1/4, 3/4, 1/3, 2/3, 1/8 ...); \"a\", \"an\" or \"one\" for 1 first\n"
    "UNIT       a list line, name, symbol, plural, row key or alias: mile, mi,\n"
    "           miles, kph, \"mile [british & us]\"; case matters only where it\n"
    "           decides (Mb against mb)\n"
    "SUBSTANCE  a cooking ingredient or material: flour, granulated sugar;\n"
    "           it selects Cooking or Weight to Volume\n"
    "The category is one that holds every unit named; without a substance one\n"
    "other than Cooking and Weight to Volume is preferred. A mass against a\n"
    "volume without a substance uses water, and says so.\n";

namespace {

// ---------------------------------------------------------------------------
// Words of the query.

enum class TokenKind { kWord, kNumber, kFraction, kSeparator };

struct Token {
    std::string text;
    TokenKind kind = TokenKind::kWord;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t kMaxWords = 40;

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsSeparator(std::string_view word) {
    const std::string w = LowerAscii(word);
    return w == "to" || w == "in" || w == "into" || w == "as" || w == "->" || w == "=" ||
           w == "\xE2\x86\x92";  // the arrow sign
}

bool IsFraction(std::string_view w) {
    if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.remove_prefix(1);
    const std::size_t slash = w.find('/');
    if (slash == 0 || slash == std::string_view::npos || slash + 1 == w.size()) return false;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (i != slash && !IsDigit(w[i])) return false;
    return true;
}

bool IsWholeNumber(std::string_view w) {
    if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.remove_prefix(1);
    return !w.empty() && std::all_of(w.begin(), w.end(), IsDigit);
}

// The value of "3/4", "-1/2"; nothing for a zero denominator.
std::optional<long double> FractionValue(std::string_view f) {
    const bool negative = f[0] == '-';
    if (f[0] == '-' || f[0] == '+') f.remove_prefix(1);
    const std::size_t slash = f.find('/');
    const std::optional<long double> n = ReadNumber(f.substr(0, slash));
    const std::optional<long double> d = ReadNumber(f.substr(slash + 1));
    if (!n || !d || *d == 0) return std::nullopt;
    return negative ? -(*n / *d) : *n / *d;
}

// The shortest text the engine reads back as exactly this value ("0.5" for
// 1/2); 21 significant digits always suffice for a long double.
std::string ExactText(long double v) {
    for (int digits = 15;; ++digits) {
        std::string text = format_significant(v, digits);
        if (digits >= 21 || ReadNumber(text) == v) return text;
    }
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() &&
               (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' &&
               text[i] != '\r')
            ++i;
        if (i == start) break;
        std::string_view w = text.substr(start, i - start);
        if (ReadNumber(w)) {
            tokens.push_back({std::string(w), TokenKind::kNumber});
            continue;
        }
        if (IsFraction(w)) {
            tokens.push_back({std::string(w), TokenKind::kFraction});
            continue;
        }
        // A number touching its unit: "10km", "-40F", "1.75m".
        if (IsDigit(w[0]) || ((w[0] == '-' || w[0] == '+' || w[0] == '.') && w.size() > 1)) {
            std::size_t split = 0;
            for (std::size_t p = w.size() - 1; p > 0; --p) {
                if (IsDigit(w[p]) || w[p] == '.' || w[p] == '/') continue;
                if (ReadNumber(w.substr(0, p))) {
                    split = p;
                    break;
                }
            }
            // "1e99999" is a number too large, not 1 of a unit "e99999".
            const bool exponent =
                split > 0 && (w[split] == 'e' || w[split] == 'E') && split + 1 < w.size() &&
                (IsDigit(w[split + 1]) || w[split + 1] == '-' || w[split + 1] == '+');
            // The unit must start with a letter or a sign such as "°": "1,5"
            // is a number in another notation, not 1 of a unit ",5".
            const auto first = split > 0 ? static_cast<unsigned char>(w[split]) : 0;
            const bool unit_like = (first >= 'a' && first <= 'z') ||
                                   (first >= 'A' && first <= 'Z') || first >= 0x80 ||
                                   first == '"' || first == '\'';
            if (split > 0 && !exponent && unit_like) {
                tokens.push_back({std::string(w.substr(0, split)), TokenKind::kNumber});
                tokens.push_back({std::string(w.substr(split)), TokenKind::kWord});
                continue;
            }
        }
        tokens.push_back(
            {std::string(w), IsSeparator(w) ? TokenKind::kSeparator : TokenKind::kWord});
    }
    return tokens;
}

std::string Join(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        s += tokens[i].text;
    }
    return s;
}

std::string Quoted(std::string_view s) {
    std::string q = "\"";
    q += s;
    q += '"';
    return q;
}

const T_unit& UnitAt(int index) { return UnitRowAt(static_cast<std::size_t>(index)); }

std::string CategoryName(int id) {
    const int at = FindCategory(id);
    return at >= 0 ? Categories[static_cast<std::size_t>(at)].name : std::string();
}

// ---------------------------------------------------------------------------
// Reading.

// Bits of the systems a unit belongs to; the avoirdupois pound belongs to the
// U.S. and the British systems alike, a kilometre to none of them in particular.
constexpr unsigned kUSBit = 1, kUKBit = 2, kMetricBit = 4, kEverySystem = 7;

// "US gallon", "imperial pint", "metric cup": a word before the unit that names its system.
unsigned QualifierBits(std::string_view word) {
    const std::string w = LowerAscii(word);
    if (w == "us" || w == "u.s." || w == "american" || w == "usa") return kUSBit;
    if (w == "uk" || w == "british" || w == "imperial" || w == "brit" || w == "english")
        return kUKBit;
    if (w == "metric") return kMetricBit;
    return 0;
}

// The systems that the words of a unit name themselves: "US gallon",
// "short ton", "dry pint", "imperial pint", "long ton"; 0 for none.
unsigned NamedSystems(std::string_view typed) {
    unsigned bits = 0;
    std::size_t at = 0;
    while (at < typed.size()) {
        std::size_t end = typed.find(' ', at);
        if (end == std::string_view::npos) end = typed.size();
        const std::string w = LowerAscii(typed.substr(at, end - at));
        bits |= QualifierBits(w);
        if (w == "short" || w == "dry") bits |= kUSBit;
        if (w == "long") bits |= kUKBit;
        at = end + 1;
    }
    return bits;
}

// A unit named in the query, with every exact reading the resolver gave.
struct NamedUnit {
    std::string typed;
    std::vector<Candidate> readings;
    /// The systems a word such as "US" or "imperial" before the unit named; 0: none.
    unsigned qualifier = 0;
};

struct Side {
    std::vector<Quantity> quantities;  // FROM only
    std::vector<NamedUnit> units;      // FROM: one per quantity; TO: the output units
    std::string substance_words;
    bool substance_of = false;  // "of" came before the substance
    int fraction = 0;
    bool fraction_unit_seen = false;
};

std::vector<Candidate> ExactUnits(std::string_view text) {
    ResolveOptions o;
    o.kinds = kUnitsOnly;
    o.worst = Match::kKey;
    o.ranked = false;
    return Resolve(text, o);
}

std::vector<std::string> Suggest(std::string_view text, unsigned kinds) {
    return ClosestForms(text, kinds);
}

QueryError UnknownUnit(std::string_view typed, unsigned kinds = kUnitsOnly) {
    std::vector<std::string> suggestions = Suggest(typed, kinds);
    std::string message = UnknownMessage("unit", typed, suggestions);
    return QueryError{ErrorKind::kUnknownUnit, std::move(message), std::move(suggestions)};
}

// The longest run of words from `at` (at most six, not past `end`) that the
// resolver reads as a unit exactly; 0 when none.
std::size_t UnitSpan(const std::vector<Token>& t, std::size_t at, std::size_t end,
                     NamedUnit& named) {
    std::vector<Candidate>& readings = named.readings;
    named.qualifier = 0;
    // "to", "as", "into" separate; only "in" is also a unit people mean ("10 in in cm").
    if (t[at].kind == TokenKind::kSeparator && LowerAscii(t[at].text) != "in") return 0;
    for (std::size_t len = std::min<std::size_t>(6, end - at); len > 0; --len) {
        // A span never starts or ends with a number, and never crosses a fraction.
        if (t[at].kind == TokenKind::kNumber || t[at + len - 1].kind == TokenKind::kNumber)
            continue;
        bool fraction = false;
        for (std::size_t i = at; i < at + len; ++i) fraction |= t[i].kind == TokenKind::kFraction;
        if (fraction) continue;
        const std::string text = Join(t, at, at + len);
        readings = ExactUnits(text);
        // "5 ft. 10 in.", "5 ft, 10 in": a closing point or comma.
        if (readings.empty() && (text.back() == '.' || text.back() == ','))
            readings = ExactUnits(std::string_view(text).substr(0, text.size() - 1));
        if (readings.empty() && len >= 2 && QualifierBits(t[at].text) != 0) {
            readings = ExactUnits(Join(t, at + 1, at + len));
            if (!readings.empty()) named.qualifier = QualifierBits(t[at].text);
        }
        if (!readings.empty()) {
            // "US cups" may be an alias of its own; the word still names the system.
            if (len >= 2 && named.qualifier == 0) named.qualifier = QualifierBits(t[at].text);
            // "1 pint UK", "5 gallons imperial", "30 mpg US": the system after the unit.
            if (named.qualifier == 0 && at + len < end && t[at + len].kind == TokenKind::kWord &&
                QualifierBits(t[at + len].text) != 0) {
                named.qualifier = QualifierBits(t[at + len].text);
                return len + 1;
            }
            return len;
        }
    }
    return 0;
}

using SideResult = std::variant<Side, QueryError>;

// The unit a bare last number counts in after this one, as people say
// "5 ft 11", "6 foot 2", "10 st 4", "2 h 30"; nullptr for other units.
const char* UnitBelow(const NamedUnit& u) {
    static constexpr std::pair<const char*, const char*> kBelow[] = {
        {"foot", "inch"},   {"pound", "ounce"},   {"stone", "pound"},
        {"hour", "minute"}, {"minute", "second"},
    };
    if (u.readings.empty()) return nullptr;
    const std::string& name = UnitAt(u.readings.front().index).name;
    for (const auto& [unit, below] : kBelow)
        if (name == unit) return below;
    return nullptr;
}

SideResult ReadFrom(const std::vector<Token>& t, std::size_t begin, std::size_t end) {
    Side side;
    std::size_t i = begin;
    if (t[i].kind != TokenKind::kNumber && t[i].kind != TokenKind::kFraction)
        return QueryError{ErrorKind::kNotANumber, "not a number: " + Quoted(t[i].text), {}};
    while (i < end) {
        if (t[i].kind == TokenKind::kNumber || t[i].kind == TokenKind::kFraction) {
            Quantity q;
            const std::size_t number_at = i;
            // "1/2" and "1 1/2" as their value, in a text the engine reads
            // back exactly; the sign of a whole part counts for the fraction.
            const bool mixed = t[i].kind == TokenKind::kNumber && IsWholeNumber(t[i].text) &&
                               i + 1 < end && t[i + 1].kind == TokenKind::kFraction &&
                               t[i + 1].text[0] != '-' && t[i + 1].text[0] != '+';
            if (t[i].kind == TokenKind::kFraction || mixed) {
                const std::string typed = mixed ? t[i].text + " " + t[i + 1].text : t[i].text;
                const std::optional<long double> part = FractionValue(t[mixed ? i + 1 : i].text);
                if (!part)
                    return QueryError{ErrorKind::kNotANumber, "not a number: " + Quoted(typed), {}};
                long double value = *part;
                if (mixed) {
                    const long double whole = *ReadNumber(t[i].text);
                    value = t[i].text[0] == '-' ? whole - value : whole + value;
                }
                q.number_text = ExactText(value);
                q.number = value;
                i += mixed ? 2 : 1;
            } else {
                q.number_text = t[i].text;
                q.number = *ReadNumber(t[i].text);
                ++i;
            }
            NamedUnit named;
            if (i == end) {
                // "5 ft 11": the last number counts in the unit below the one before it.
                const char* below = side.units.empty() ? nullptr : UnitBelow(side.units.back());
                if (below == nullptr)
                    return QueryError{
                        ErrorKind::kSyntax, Quoted(Join(t, number_at, i)) + " needs a unit", {}};
                named.readings = ExactUnits(below);
                named.typed = below;
                q.unit_text = named.typed;
                side.quantities.push_back(std::move(q));
                side.units.push_back(std::move(named));
                break;
            }
            // Two numbers in a row: the first has no unit.
            if (t[i].kind != TokenKind::kWord && t[i].kind != TokenKind::kSeparator)
                return QueryError{
                    ErrorKind::kSyntax, Quoted(Join(t, number_at, i)) + " needs a unit", {}};
            const std::size_t len = UnitSpan(t, i, end, named);
            if (len == 0) {
                std::size_t stop = i;
                while (stop < end && t[stop].kind != TokenKind::kNumber) ++stop;
                const std::string words = Join(t, i, stop);
                QueryError e = UnknownUnit(words);
                if (e.suggestions.empty() && stop > i + 1) e = UnknownUnit(t[i].text);
                return e;
            }
            named.typed = Join(t, i, i + len);
            q.unit_text = named.typed;
            i += len;
            side.quantities.push_back(std::move(q));
            side.units.push_back(std::move(named));
            continue;
        }
        // Words that are not a unit: the substance, up to the next number.
        if (LowerAscii(t[i].text) == "of") {
            side.substance_of = true;
            ++i;
        }
        std::size_t stop = i;
        while (stop < end && t[stop].kind != TokenKind::kNumber) ++stop;
        if (stop == i)
            return QueryError{ErrorKind::kSyntax, "\"of\" needs a substance after it", {}};
        if (!side.substance_words.empty())
            return QueryError{ErrorKind::kSyntax,
                              "two substances: " + Quoted(side.substance_words) + " and " +
                                  Quoted(Join(t, i, stop)),
                              {}};
        for (std::size_t k = i; k < stop; ++k)
            if (t[k].kind == TokenKind::kSeparator)
                return QueryError{ErrorKind::kSyntax, "unexpected " + Quoted(t[k].text), {}};
        side.substance_words = Join(t, i, stop);
        i = stop;
    }
    return side;
}

SideResult ReadTo(const std::vector<Token>& t, std::size_t begin, std::size_t end) {
    Side side;
    std::size_t i = begin;
    while (i < end) {
        const std::string lower = LowerAscii(t[i].text);
        if (!side.units.empty() && (lower == "and" || lower == "+" || lower == ",")) {
            ++i;
            continue;
        }
        if (t[i].kind == TokenKind::kFraction) {
            const std::string& f = t[i].text;
            const std::size_t slash = f.find('/');
            const std::string num = f.substr(0, slash), den = f.substr(slash + 1);
            const int d = den.size() <= 2 ? std::atoi(den.c_str()) : 0;
            if (num != "1" || (d != 2 && d != 4 && d != 8 && d != 16 && d != 32 && d != 64))
                return QueryError{ErrorKind::kBadFraction,
                                  Quoted(f) +
                                      ": the last part rounds to 1/2, 1/4, 1/8, 1/16, "
                                      "1/32 or 1/64 only",
                                  {}};
            if (side.fraction != 0)
                return QueryError{ErrorKind::kSyntax, "only the last unit takes a fraction", {}};
            side.fraction = d;
            ++i;
            if (i == end)
                return QueryError{ErrorKind::kSyntax, Quoted(f) + " needs a unit after it", {}};
            continue;
        }
        if (t[i].kind == TokenKind::kNumber)
            return QueryError{
                ErrorKind::kSyntax, "a number on the side converted to: " + Quoted(t[i].text), {}};
        NamedUnit named;
        const std::size_t len = UnitSpan(t, i, end, named);
        if (len == 0) {
            if (side.units.empty() || (side.fraction != 0 && !side.fraction_unit_seen))
                return UnknownUnit(Join(t, i, end));
            // After the units: the substance ("in cups of sugar").
            if (lower == "of") {
                side.substance_of = true;
                ++i;
            }
            if (i == end)
                return QueryError{ErrorKind::kSyntax, "\"of\" needs a substance after it", {}};
            side.substance_words = Join(t, i, end);
            break;
        }
        if (side.fraction_unit_seen)
            return QueryError{ErrorKind::kSyntax, "only the last unit takes a fraction", {}};
        named.typed = Join(t, i, i + len);
        i += len;
        side.units.push_back(std::move(named));
        if (side.fraction != 0) side.fraction_unit_seen = true;
    }
    if (side.units.empty())
        return QueryError{ErrorKind::kNoTarget, "nothing to convert to (add \"to UNIT\")", {}};
    return side;
}

// The best reading of a named unit inside one category, or nullptr.
const Candidate* BestIn(const NamedUnit& u, int category_id) {
    const Candidate* best = nullptr;
    for (const Candidate& c : u.readings)
        if (c.category_id == category_id && (!best || RanksBefore(c, *best))) best = &c;
    return best;
}

const Candidate* Best(const NamedUnit& u) {
    const Candidate* best = nullptr;
    for (const Candidate& c : u.readings)
        if (!best || RanksBefore(c, *best)) best = &c;
    return best;
}

bool Holds(const NamedUnit& u, int category_id) { return BestIn(u, category_id) != nullptr; }

const std::vector<T_substance>& TableOf(SubstanceTable table) {
    if (table == SubstanceTable::kCooking) {
        if (CookingIngredients.empty()) LoadCookingIngredients();
        return CookingIngredients;
    }
    if (Materials.empty()) LoadMaterials();
    return Materials;
}

std::string DensityText(long double density) { return format_general(density) + " kg/l"; }

// Mixed outputs and temperatures that the answer could not write.
std::optional<QueryError> CheckOutputs(const Query& q) {
    const bool temperature = q.category_id == kTemperature;
    if (temperature && q.from.size() > 1)
        return QueryError{ErrorKind::kSyntax, "temperatures do not add up", {}};
    if (q.to.size() > 1) {
        if (temperature)
            return QueryError{ErrorKind::kSyntax, "a temperature has no mixed output", {}};
        for (std::size_t k = 0; k < q.to.size(); ++k) {
            const T_unit& u = UnitAt(q.to[k]);
            const bool density = UsesDensity(q.category_id);
            if (!density && u.reciprocal == 1)
                return QueryError{ErrorKind::kSyntax,
                                  "a mixed output cannot use " + Quoted(UnitListLine(u)) +
                                      ", which grows as the quantity shrinks",
                                  {}};
            if (density && u.reciprocal != UnitAt(q.to.front()).reciprocal)
                return QueryError{
                    ErrorKind::kSyntax, "a mixed output is all masses or all volumes", {}};
            if (k > 0) {
                // Each unit of a mixed output must be smaller than the one before it.
                ConversionState s;
                s.number_text = "1";
                s.category_id = q.category_id;
                s.input = UnitAt(q.to[k - 1]);
                s.output = u;
                s.with_listing = false;
                const std::optional<long double> ratio = ConvertedValue(s);
                if (!ratio || !(*ratio > 1))
                    return QueryError{ErrorKind::kSyntax,
                                      "a mixed output lists its units largest first: " +
                                          Quoted(UnitListLine(UnitAt(q.to[k - 1]))) +
                                          " is not larger than " + Quoted(UnitListLine(u)),
                                      {}};
            }
        }
    }

    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Systems of measure. A word such as "gallon" or "cup" names a unit in more
// than one system; the rules below choose among them.

unsigned SystemBit(MeasureSystem s) {
    return s == MeasureSystem::kUS ? kUSBit : s == MeasureSystem::kUK ? kUKBit : kMetricBit;
}

bool IsSpoon(const std::string& name) {
    return name == "tablespoon" || name == "teaspoon" || name == "table spoon" ||
           name == "tea spoon";
}

// Unit ids the rules single out.
constexpr int kLongTon = 13, kShortTon = 14, kLongHundredweight = 15, kShortHundredweight = 16;
constexpr int kTroy = 3;  // the subcategory
constexpr int kCalorie = 480, kDryGallonByWeight = 698, kFluidGallonByWeight = 699;

unsigned SystemsOf(const T_unit& u) {
    switch (u.subcategory_id) {
        case 23:
        case 24:
        case 27:
        case 62:
        case 66:
        case 67:
        case 69:
            return kUSBit;
        case 25:
        case 63:
            return kUKBit;
        case 28:
        case 68:
            // The British tablespoon and teaspoon are the metric 15 ml and 5 ml.
            return IsSpoon(u.name) ? (kMetricBit | kUKBit) : kMetricBit;
        case 64:
        case 65:
            return kMetricBit;
        default:
            break;
    }
    // Flow rates name their gallon.
    if (u.name.starts_with("U.S. gallon")) return kUSBit;
    if (u.name.starts_with("British gallon")) return kUKBit;
    // The long ton and hundredweight are British, the short ones American.
    if (u.id == kLongTon || u.id == kLongHundredweight) return kUKBit;
    if (u.id == kShortTon || u.id == kShortHundredweight) return kUSBit;
    return kEverySystem;
}

// The reader's systems, best first.
std::array<unsigned, 3> Preference(MeasureSystem s) {
    switch (s) {
        case MeasureSystem::kUK:
            return {kUKBit, kMetricBit, kUSBit};
        case MeasureSystem::kMetric:
            return {kMetricBit, kUSBit, kUKBit};
        case MeasureSystem::kUS:
            break;
    }
    return {kUSBit, kMetricBit, kUKBit};
}

int SystemRank(unsigned systems, MeasureSystem reader) {
    const std::array<unsigned, 3> order = Preference(reader);
    for (int i = 0; i < 3; ++i)
        if (systems & order[static_cast<std::size_t>(i)]) return i;
    return 3;
}

struct ReaderSetting {
    MeasureSystem system = MeasureSystem::kUS;
    std::string why;
    bool set = false;
};

ReaderSetting& Reader() {
    static ReaderSetting r;
    if (!r.set) {
        r.set = true;
        const std::optional<std::pair<MeasureSystem, std::string>> from = SystemFromEnvironment();
        if (from) {
            r.system = from->first;
            r.why = from->second;
        } else {
            r.system = MeasureSystem::kUS;
            r.why = "U.S. units, the default";
        }
    }
    return r;
}

const char* SystemWord(unsigned bits) {
    if (bits == kUSBit) return "U.S.";
    if (bits == kUKBit) return "British";
    if (bits == kMetricBit) return "metric";
    return "";
}

bool IsPreciousMetal(std::string_view words) {
    const std::string w = LowerAscii(words);
    for (const std::string_view metal : {"gold", "silver", "platinum", "palladium"})
        if (w == metal || w.starts_with(std::string(metal) + " ")) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Choosing one reading of the whole query.
//
// A reading takes a category and, for every unit word, one of its exact
// readings in that category. Only readings that convert are listed (every
// word must have a reading in the category; a substance only where the
// category takes one). Among them, THE RULES decide in this order; the first
// rule that tells two readings apart chooses, and the note names it:
//
//   rule             prefers
//   1 density        no density unless a named substance gives one to a mass
//                    against a volume ("8 oz to ml" is fluid ounces; "2 cups of flour
//                    to tbsp" is a volume to a volume: the flour is not needed)
//   2 one system     the unit words that name units of several systems all in
//                    one system (a U.S. tablespoon with a U.S. teaspoon, a
//                    British gallon with British fluid ounces)
//   3 your system    the reader's system: U.S. by default; British under a GB or
//                    IE locale (LC_MEASUREMENT, else LC_ALL, else LANG); the
//                    option --system us|uk|metric. The British tablespoon and
//                    teaspoon are the metric 15 ml and 5 ml.
//   4 convention     gold, silver, platinum and palladium in troy units; a
//                    Calorie with a capital C is a kilocalorie; U.S. liquid
//                    measure before dry (gallon, quart, pint, barrel)
//   5 case           letters typed in the case of the key (NM, MB, Mb)
//   6 match          the closer match (list line, alias, name, symbol, plural, key)
//   7 common         the common systems before specialised and historical ones
//   8 category       Weight to Volume before Cooking; then the category's id
//   9 order          the resolver's ranking of each word
//
// Refusals rather than a guess: a word read in another system than the
// reader's when the reader's meaning exists elsewhere in the catalogue (a
// British pint where only the U.S. one takes a density), and the cup for a
// British reader (a British cup is 284 ml, which the catalogue lacks).

enum RuleIndex : std::size_t {
    kRuleDensity,
    kRuleOneSystem,
    kRuleYourSystem,
    kRuleConvention,
    kRuleCase,
    kRuleMatch,
    kRuleCommon,
    kRuleCategory,
    kRuleOrder,
    kRuleCount
};

using Score = std::array<int, kRuleCount>;

// One unit word of the query with its readings inside one category.
struct WordChoice {
    const NamedUnit* word = nullptr;
    std::vector<const Candidate*> options;  // ranked by the resolver's rule
    bool multi_system = false;
};

struct Reading {
    int category_id = 0;
    std::vector<std::size_t> pick;  // index into WordChoice::options, per word
    Score score{};
};

struct Context {
    MeasureSystem reader = MeasureSystem::kUS;
    bool precious = false;
    bool substance_named = false;
    bool oil = false;  // "oil", "crude" or "petroleum" named: a barrel would be the oil barrel
};

bool IsVolume(const Candidate& c, int category_id) {
    return UsesDensity(category_id) && UnitAt(c.index).reciprocal == 1;
}

bool IsCapitalCalorie(const NamedUnit& w) { return w.typed.starts_with("Cal"); }

int ConventionPenalty(const WordChoice& w, const Candidate& c, const Context& ctx) {
    const T_unit& u = UnitAt(c.index);
    int penalty = 0;
    if (ctx.precious && (u.name == "ounce" || u.name == "pound") && u.subcategory_id != kTroy)
        ++penalty;
    if (IsCapitalCalorie(*w.word) && u.id == kCalorie) ++penalty;
    const bool dry = u.subcategory_id == 24 || u.id == kDryGallonByWeight;
    if (dry)
        for (const Candidate* o : w.options) {
            const T_unit& v = UnitAt(o->index);
            if (v.subcategory_id == 23 || v.id == kFluidGallonByWeight) {
                ++penalty;
                break;
            }
        }
    return penalty;
}

Score ScoreOf(const std::vector<WordChoice>& words, const std::vector<std::size_t>& pick,
              int category_id, const Context& ctx) {
    Score s{};
    bool mass = false, volume = false;
    unsigned shared = kEverySystem;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordChoice& w = words[i];
        const Candidate& c = *w.options[pick[i]];
        const unsigned systems = SystemsOf(UnitAt(c.index));
        (IsVolume(c, category_id) ? volume : mass) = true;
        if (w.multi_system) shared &= systems;
        s[kRuleYourSystem] += w.multi_system ? SystemRank(systems, ctx.reader) : 0;
        s[kRuleConvention] += ConventionPenalty(w, c, ctx);
        s[kRuleCase] += c.exact_case ? 0 : 1;
        s[kRuleMatch] += static_cast<int>(c.match);
        s[kRuleCommon] += SystemTier(c.subcategory_id);
        s[kRuleOrder] += static_cast<int>(pick[i]);
    }
    s[kRuleDensity] = UsesDensity(category_id) && !(mass && volume && ctx.substance_named) ? 1 : 0;
    s[kRuleOneSystem] = shared == 0 ? 1 : 0;
    s[kRuleCategory] = category_id == kWeightToVolume ? 0
                       : category_id == kCooking      ? 1
                                                      : 2 + category_id;
    return s;
}

std::vector<WordChoice> WordsIn(const std::vector<const NamedUnit*>& named, int category_id) {
    std::vector<WordChoice> words;
    for (const NamedUnit* u : named) {
        WordChoice w;
        w.word = u;
        for (const Candidate& c : u->readings) {
            if (c.category_id != category_id) continue;
            bool seen = false;
            for (const Candidate*& o : w.options)
                if (o->index == c.index) {
                    seen = true;
                    if (RanksBefore(c, *o)) o = &c;
                }
            if (!seen) w.options.push_back(&c);
        }
        if (w.options.empty()) return {};
        if (u->qualifier != 0) {
            std::vector<const Candidate*> kept;
            for (const Candidate* o : w.options)
                if (SystemsOf(UnitAt(o->index)) & u->qualifier) kept.push_back(o);
            if (kept.empty()) return {};
            w.options = std::move(kept);
        }
        std::stable_sort(
            w.options.begin(), w.options.end(),
            [](const Candidate* a, const Candidate* b) { return RanksBefore(*a, *b); });
        unsigned all = 0, common = kEverySystem;
        for (const Candidate* o : w.options) {
            const unsigned s = SystemsOf(UnitAt(o->index));
            all |= s;
            common &= s;
        }
        w.multi_system = all != common;
        words.push_back(std::move(w));
    }
    return words;
}

// The best reading inside one category: every combination when they are few,
// else each word on its own.
Reading BestReading(const std::vector<WordChoice>& words, int category_id, const Context& ctx) {
    Reading best;
    best.category_id = category_id;
    best.pick.assign(words.size(), 0);
    best.score = ScoreOf(words, best.pick, category_id, ctx);
    std::size_t combinations = 1;
    for (const WordChoice& w : words) {
        combinations *= w.options.size();
        if (combinations > 4096) break;
    }
    std::vector<std::size_t> pick(words.size(), 0);
    if (combinations <= 4096) {
        for (std::size_t n = 1; n < combinations; ++n) {
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (++pick[i] < words[i].options.size()) break;
                pick[i] = 0;
            }
            const Score s = ScoreOf(words, pick, category_id, ctx);
            if (s < best.score) {
                best.score = s;
                best.pick = pick;
            }
        }
        return best;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        pick = best.pick;
        for (std::size_t k = 1; k < words[i].options.size(); ++k) {
            pick[i] = k;
            const Score s = ScoreOf(words, pick, category_id, ctx);
            if (s < best.score) {
                best.score = s;
                best.pick = pick;
            }
        }
    }
    return best;
}

// A mass against a volume: the reading needs a density.
bool MeetsVolume(const std::vector<WordChoice>& words, const Reading& r, int category_id) {
    if (!UsesDensity(category_id)) return false;
    bool mass = false, volume = false;
    for (std::size_t i = 0; i < words.size(); ++i)
        (IsVolume(*words[i].options[r.pick[i]], category_id) ? volume : mass) = true;
    return mass && volume;
}

// The rule that set word i's reading apart from its nearest rival, or
// kRuleCount when the word had no rival.
std::size_t DecidingRule(const std::vector<WordChoice>& words, const Reading& r, std::size_t i,
                         const Context& ctx) {
    std::size_t deciding = kRuleCount;
    bool any = false;
    std::vector<std::size_t> pick = r.pick;
    for (std::size_t k = 0; k < words[i].options.size(); ++k) {
        if (k == r.pick[i]) continue;
        pick[i] = k;
        const Score s = ScoreOf(words, pick, r.category_id, ctx);
        std::size_t rule = 0;
        while (rule < kRuleCount && s[rule] == r.score[rule]) ++rule;
        if (!any || rule > deciding || deciding == kRuleCount) deciding = rule;
        any = true;
    }
    return deciding;
}

std::string RuleReason(std::size_t rule, const WordChoice& w, const Candidate& c,
                       const Context& ctx) {
    const T_unit& u = UnitAt(c.index);
    switch (rule) {
        case kRuleDensity:
            return "no density needed";
        case kRuleOneSystem:
            return "one system with the other units";
        case kRuleYourSystem:
            return Reader().why;
        case kRuleConvention:
            if (ctx.precious && u.subcategory_id == kTroy)
                return "precious metals weigh in troy units";
            if (IsCapitalCalorie(*w.word)) return "a Calorie with a capital C is a kilocalorie";
            return "liquid measure before dry";
        case kRuleCase:
            return "letter case";
        case kRuleMatch:
            return "the closer match";
        case kRuleCommon:
            return "the common system";
        default:
            return "listed first";
    }
}

std::string Grouped(long double v) {
    std::string digits = format_fixed(v, 0);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Units that other converters define otherwise: the note says which one this is.
std::string Definition(const T_unit& u) {
    switch (u.id) {
        case 477:
        case 478:
        case 480:
            return u.name +
                   " here is the International Table one (4.1868 J a calorie; "
                   "the thermochemical calorie is 4.184 J)";
        case 487:
            return "therm here is 100,000 International Table BTU, 105.505585 MJ (the U.S. "
                   "therm is 105.4804 MJ)";
        default:
            return {};
    }
}

// "megabyte here is 1,048,576 bytes": the catalogue's sizes are binary.
std::string DataSize(const T_unit& u, int category_id) {
    if (category_id != 19 && category_id != 20) return {};
    static constexpr std::string_view kPrefixes[] = {"kilo", "mega", "giga", "tera", "peta", "exa"};
    bool prefixed = false;
    for (std::string_view p : kPrefixes) prefixed = prefixed || u.name.starts_with(p);
    if (!prefixed || u.reciprocal == 1) return {};
    const bool bytes = u.name.find("byte") != std::string::npos;
    std::string per;
    if (const std::size_t at = u.name.find(" per "); at != std::string::npos)
        per = u.name.substr(at);
    if (category_id == 20 && per.empty()) return {};
    return u.name + " here is " + Grouped(bytes ? u.factor / 8 : u.factor) +
           (bytes ? " bytes" : " bits") + per;
}

// ---------------------------------------------------------------------------
// Readings that a word has only in context.

void AddReadings(NamedUnit& u, std::string_view line) {
    for (const Candidate& c : ExactUnits(line)) {
        bool seen = false;
        for (const Candidate& r : u.readings) seen = seen || r.index == c.index;
        if (!seen) u.readings.push_back(c);
    }
}

bool Reads(const NamedUnit& u, int category_id, std::string_view name) {
    for (const Candidate& c : u.readings)
        if (c.category_id == category_id && UnitAt(c.index).name == name) return true;
    return false;
}

// Units of one name in several systems: a reading of the first adds every
// unit named the second, so that the rules, not the alias table's order,
// choose between the U.S., British and metric ones.
constexpr std::pair<std::string_view, std::string_view> kSiblings[] = {
    {"cup", "cup"},
    {"tablespoon", "table spoon"},
    {"table spoon", "tablespoon"},
    {"teaspoon", "tea spoon"},
    {"tea spoon", "teaspoon"},
    {"fluid ounce", "fluid ounce"},
    {"ton short, US", "ton long, UK"},
};

void AddSiblings(NamedUnit& u) {
    if (u.qualifier != 0 || NamedSystems(u.typed) != 0) return;
    // "gal/min": the U.S. and the British gallon per minute.
    std::vector<std::string> rates;
    for (const Candidate& c : u.readings) {
        const std::string& name = UnitAt(c.index).name;
        for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{
                                           "U.S. gallon per ", "British gallon per "},
                                       {"British gallon per ", "U.S. gallon per "}})
            if (name.starts_with(from)) rates.push_back(std::string(to) + name.substr(from.size()));
    }
    for (const std::string& rate : rates) AddReadings(u, rate);
    std::vector<std::string_view> names;
    for (const Candidate& c : u.readings)
        for (const auto& [name, sibling] : kSiblings)
            if (UnitAt(c.index).name == name &&
                std::find(names.begin(), names.end(), sibling) == names.end())
                names.push_back(sibling);
    const std::string typed = LowerAscii(u.typed);
    for (const std::string_view sibling : names) {
        // "short ton" says which ton; only a bare "ton" may be the long one.
        if (sibling != "ton long, UK")
            AddReadings(u, sibling);
        else if (typed == "ton" || typed == "tons")
            AddReadings(u, "ton long, UK [u.s. & british]");
    }
}

// An ounce against a volume is a fluid ounce; gold is weighed in troy
// ounces; a Calorie with a capital C is a kilocalorie. The rules choose
// between these readings and the plain ones.
void AddContextReadings(NamedUnit& u, bool substance_named, bool precious) {
    AddSiblings(u);
    if (Reads(u, kMassAndWeight, "ounce") && !substance_named) {
        AddReadings(u, "fluid ounce [u.s. liquid]");
        AddReadings(u, "fluid ounce [british liquid & dry]");
        AddReadings(u, "fluid ounce [u.s. & british]");
    }
    if (precious) {
        // Gold is weighed: an ounce of it is never a fluid ounce.
        if (Reads(u, kMassAndWeight, "ounce"))
            std::erase_if(u.readings,
                          [](const Candidate& c) { return UnitAt(c.index).name == "fluid ounce"; });
        if (Reads(u, kMassAndWeight, "ounce")) AddReadings(u, "ounce [troy]");
        if (Reads(u, kMassAndWeight, "pound")) AddReadings(u, "pound [troy]");
    }
    if (IsCapitalCalorie(u)) {
        bool calorie = false;
        for (const Candidate& c : u.readings) calorie = calorie || UnitAt(c.index).id == kCalorie;
        if (calorie) AddReadings(u, "kilocalorie [common]");
    }
}

QueryError Incompatible(const std::vector<const NamedUnit*>& named) {
    // Name the first two units that share no category.
    for (std::size_t a = 0; a < named.size(); ++a)
        for (std::size_t b = a + 1; b < named.size(); ++b) {
            bool shared = false;
            for (const Candidate& c : named[a]->readings)
                shared = shared || Holds(*named[b], c.category_id);
            if (shared && !(a == 0 && b + 1 == named.size())) continue;
            const Candidate* x = Best(*named[a]);
            const Candidate* y = Best(*named[b]);
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(x->text) + " (" + CategoryName(x->category_id) + ") and " +
                                  Quoted(y->text) + " (" + CategoryName(y->category_id) +
                                  ") do not convert into each other",
                              {}};
        }
    return QueryError{ErrorKind::kIncompatible, "these units do not convert into each other", {}};
}

// The substance rows that the words name, best first.
std::vector<Candidate> SubstancesNamed(const std::string& words) {
    if (words.empty()) return {};
    ResolveOptions o;
    o.kinds = kSubstances;
    o.worst = Match::kWords;
    o.max_results = 50;
    std::vector<Candidate> found = Resolve(words, o);
    // Two letters start too many names to be read as a substance.
    if (words.size() < 3)
        std::erase_if(found, [](const Candidate& c) { return c.match > Match::kKey; });
    return found;
}

// Two sizes of one unit: the same name, or the spelling of the other table.
bool SameUnitName(const std::string& a, const std::string& b) {
    if (a == b) return true;
    for (const auto& [name, sibling] : kSiblings)
        if (a == name && b == sibling) return true;
    return false;
}

// Names that a British reader means in their British size (GNU units reads
// them so under a British locale): a U.S.-only reading of one is refused.
bool HasBritishMeaning(const std::string& name) {
    static constexpr std::string_view kNames[] = {"gallon",
                                                  "quart",
                                                  "pint",
                                                  "gill",
                                                  "fluid ounce",
                                                  "fluid dram",
                                                  "minim",
                                                  "cup",
                                                  "tablespoon",
                                                  "teaspoon",
                                                  "table spoon",
                                                  "tea spoon",
                                                  "bushel",
                                                  "peck",
                                                  "ton short, US",
                                                  "hundredweight short, US",
                                                  "miles per gallon",
                                                  "gallons per 100 miles",
                                                  "fluid gallon",
                                                  "dry gallon"};
    for (std::string_view n : kNames)
        if (name == n) return true;
    return name.starts_with("U.S. gallon");
}

// A reading that does not say what the reader means: refused rather than guessed.
std::optional<QueryError> Refusal(const std::vector<WordChoice>& words, const Reading& r,
                                  const Context& ctx) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const NamedUnit& w = *words[i].word;
        const Candidate& c = *words[i].options[r.pick[i]];
        const T_unit& u = UnitAt(c.index);
        if (ctx.precious && (u.name == "ounce" || u.name == "pound") && u.subcategory_id != kTroy)
            return QueryError{ErrorKind::kIncompatible,
                              "precious metals are weighed in troy units, and " +
                                  CategoryName(r.category_id) + " has no troy " + u.name +
                                  "; convert the mass alone (\"1 oz t to g\")",
                              {}};
        if (u.name == "barrel" && ctx.oil)
            return QueryError{ErrorKind::kIncompatible,
                              "a barrel of oil is the petroleum barrel of 42 U.S. gallons, which "
                              "Capacity and Volume lacks; say \"42 gal\"",
                              {}};
        if (w.qualifier != 0 || ctx.reader == MeasureSystem::kMetric) continue;
        const unsigned mine = SystemBit(ctx.reader);
        if (SystemsOf(u) & mine) continue;
        const bool named = (NamedSystems(w.typed) & SystemsOf(u)) != 0;
        if (ctx.reader == MeasureSystem::kUK && !named && HasBritishMeaning(u.name)) {
            if (u.name == "cup")
                return QueryError{ErrorKind::kIncompatible,
                                  Quoted(w.typed) +
                                      " for a British reader is the British cup of 284 ml, which "
                                      "the catalogue lacks; say \"US cup\" (236.6 ml) or "
                                      "\"metric cup\" (250 ml), or use --system us",
                                  {"US cup", "metric cup"}};
            bool elsewhere = false;
            for (const Candidate& other : w.readings)
                elsewhere = elsewhere || (SystemsOf(UnitAt(other.index)) & kUKBit) != 0;
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) + " reads as the British " + u.name + " (" +
                                  Reader().why + "), which " +
                                  (elsewhere ? CategoryName(r.category_id) + " lacks"
                                             : std::string("the catalogue lacks")) +
                                  "; say \"US " + w.typed +
                                  "\" for the U.S. one, or use --system us",
                              {}};
        }
        if (named) continue;
        for (const Candidate& other : w.readings) {
            const unsigned systems = SystemsOf(UnitAt(other.index));
            if (systems == kEverySystem || (systems & mine) == 0) continue;
            // Only another size of the same unit: "t" may be a tonne or a tablespoon.
            if (!SameUnitName(UnitAt(other.index).name, u.name)) continue;
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) + " reads as the " + SystemWord(mine) + " " +
                                  UnitAt(other.index).name + " (" + Reader().why + "), but " +
                                  CategoryName(r.category_id) + " has only the " +
                                  SystemWord(SystemsOf(u)) + " one; name it (\"" +
                                  (ctx.reader == MeasureSystem::kUK ? "US " : "UK ") + w.typed +
                                  "\") or use --system",
                              {}};
        }
    }
    return std::nullopt;
}

// "gallon as u.s. liquid (U.S. units, the default), not british liquid & dry or u.s. dry"
void NoteChoices(const std::vector<WordChoice>& words, const Reading& r, const Context& ctx,
                 std::string& note, bool& ambiguous) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordChoice& w = words[i];
        const Candidate& chosen = *w.options[r.pick[i]];
        const T_unit& unit = UnitAt(chosen.index);
        std::vector<std::string> others;
        for (std::size_t k = 0; k < w.options.size(); ++k) {
            const Candidate& c = *w.options[k];
            if (k == r.pick[i]) continue;
            // Historical units are listed only when they matched as well.
            if (SystemTier(c.subcategory_id) > 1 &&
                (c.match != chosen.match || c.exact_case != chosen.exact_case))
                continue;
            const T_unit& other = UnitAt(c.index);
            if (other.name == unit.name) {
                const int at = FindSubcategory(other.subcategory_id);
                others.push_back(at >= 0 ? Subcategories[static_cast<std::size_t>(at)].key : "");
            } else {
                others.emplace_back(c.text);
            }
        }
        if (others.empty()) continue;
        ambiguous = true;
        const int at = FindSubcategory(unit.subcategory_id);
        const std::string taken = at >= 0 ? Subcategories[static_cast<std::size_t>(at)].key : "";
        const std::size_t rule = DecidingRule(words, r, i, ctx);
        note += "; " + w.word->typed + " as " +
                (others.front().find('[') != std::string::npos ? std::string(chosen.text) : taken) +
                " (" + RuleReason(rule, w, chosen, ctx) + "), not ";
        for (std::size_t k = 0; k < others.size() && k < 4; ++k)
            note += (k == 0                                             ? ""
                     : k + 1 == std::min<std::size_t>(others.size(), 4) ? " or "
                                                                        : ", ") +
                    others[k];
        if (others.size() > 4) note += " and others";
    }
}

ReadResult Combine(Side from, Side to, std::string text) {
    Query q;
    q.text = std::move(text);
    if (!from.substance_words.empty() && !to.substance_words.empty())
        return QueryError{ErrorKind::kSyntax,
                          "two substances: " + Quoted(from.substance_words) + " and " +
                              Quoted(to.substance_words),
                          {}};
    const bool from_side = !from.substance_words.empty();
    const std::string substance_words = from_side ? from.substance_words : to.substance_words;
    const bool substance_of = from_side ? from.substance_of : to.substance_of;

    Context ctx;
    ctx.reader = Reader().system;
    ctx.precious = IsPreciousMetal(substance_words);
    ctx.substance_named = !substance_words.empty();
    {
        const std::string w = LowerAscii(substance_words);
        ctx.oil = w.find("oil") != std::string::npos || w.find("crude") != std::string::npos ||
                  w.find("petroleum") != std::string::npos;
    }
    for (NamedUnit& u : from.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    for (NamedUnit& u : to.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    std::vector<const NamedUnit*> named;
    for (const NamedUnit& u : from.units) named.push_back(&u);
    for (const NamedUnit& u : to.units) named.push_back(&u);
    for (const NamedUnit* u : named)
        if (u->readings.empty()) return UnknownUnit(u->typed);

    const std::vector<Candidate> found = SubstancesNamed(substance_words);
    // A substance that the conversion does not need is left out, with a note,
    // when the words clearly name one ("of", or a known substance).
    const bool ignorable = substance_of || !found.empty() || ctx.precious;

    // Every category that holds the words, its best reading, best first.
    std::vector<std::pair<Reading, std::vector<WordChoice>>> readings;
    bool density_feasible = false;
    for (const T_category& c : Categories) {
        std::vector<WordChoice> words = WordsIn(named, c.id);
        if (words.empty()) continue;
        density_feasible = density_feasible || UsesDensity(c.id);
        Reading r = BestReading(words, c.id, ctx);
        const bool needs_density = MeetsVolume(words, r, c.id);
        if (!substance_words.empty() && !needs_density) {
            const bool weighs = c.id == kMassAndWeight || c.id == 3 || UsesDensity(c.id);
            if (!ignorable || !weighs) continue;
        }
        readings.emplace_back(std::move(r), std::move(words));
    }
    if (readings.empty()) {
        bool any = true;
        for (const T_category& c : Categories) {
            any = true;
            for (const NamedUnit* u : named) any = any && Holds(*u, c.id);
            if (any) break;
        }
        if (!any || substance_words.empty()) return Incompatible(named);
        if (found.empty()) return UnknownUnit(substance_words, kUnitsOnly | kSubstances);
        const Candidate* x = Best(*named.front());
        if (!density_feasible)
            return QueryError{ErrorKind::kNoSubstance,
                              "a substance (" + Quoted(found.front().text) +
                                  ") takes part only between a mass and a volume in Cooking or "
                                  "Weight to Volume, not in " +
                                  CategoryName(x->category_id),
                              {}};
        return Incompatible(named);
    }
    std::stable_sort(readings.begin(), readings.end(),
                     [](const auto& a, const auto& b) { return a.first.score < b.first.score; });
    const Reading& best = readings.front().first;
    const std::vector<WordChoice>& words = readings.front().second;
    q.category_id = best.category_id;
    if (std::optional<QueryError> refused = Refusal(words, best, ctx)) return *refused;

    // The substance: needed only where a mass meets a volume.
    const bool needs_density = MeetsVolume(words, best, q.category_id);
    std::optional<Candidate> substance;
    bool substance_ignored = false;
    if (!substance_words.empty() && needs_density) {
        const Kind table = q.category_id == kCooking ? Kind::kCookingIngredient : Kind::kMaterial;
        for (const Candidate& c : found) {
            if (c.kind != table) continue;
            substance = c;
            std::vector<std::string> rivals;
            for (const Candidate& d : found)
                if (&d != &c && d.kind == c.kind && d.match == c.match &&
                    d.exact_case == c.exact_case)
                    rivals.emplace_back(d.text);
            if (rivals.empty()) break;
            // Words that only start several names ("milk": evaporated or
            // powdered) pick none of them: a guess would be a wrong density.
            if (c.match > Match::kKey) {
                QueryError e{ErrorKind::kUnknownSubstance,
                             "substance " + Quoted(substance_words) + " could be " +
                                 Quoted(std::string(c.text)),
                             {std::string(c.text)}};
                for (const std::string& rival : rivals) {
                    if (e.suggestions.size() == 3) break;
                    e.message += " or " + Quoted(rival);
                    e.suggestions.push_back(rival);
                }
                e.message +=
                    rivals.size() + 1 > e.suggestions.size() ? " (and others) in " : " in ";
                e.message += CategoryName(q.category_id) + "; name one of them";
                return e;
            }
            q.ambiguous = true;
            break;
        }
        if (!substance && !found.empty()) {
            const bool cooking = found.front().kind == Kind::kCookingIngredient;
            return QueryError{ErrorKind::kNoSubstance,
                              Quoted(substance_words) + " names a substance of " +
                                  (cooking ? "Cooking" : "Weight to Volume") +
                                  ", which does not hold all of these units",
                              {}};
        }
        if (!substance) {
            std::vector<std::string> suggestions = Suggest(substance_words, kSubstances);
            std::string message = UnknownMessage("substance", substance_words, suggestions);
            return QueryError{ErrorKind::kUnknownSubstance, std::move(message),
                              std::move(suggestions)};
        }
    } else if (!substance_words.empty()) {
        substance_ignored = true;
    }

    // The units, each as the chosen reading takes it.
    for (std::size_t i = 0; i < from.units.size(); ++i) {
        from.quantities[i].unit = words[i].options[best.pick[i]]->index;
        q.from.push_back(from.quantities[i]);
    }
    for (std::size_t k = 0; k < to.units.size(); ++k) {
        const std::size_t i = from.units.size() + k;
        q.to.push_back(words[i].options[best.pick[i]]->index);
    }
    q.fraction_denominator = to.fraction;
    if (std::optional<QueryError> e = CheckOutputs(q)) return *e;

    // The density: the named substance, else water where a mass meets a volume.
    if (UsesDensity(q.category_id)) {
        q.substance_table =
            q.category_id == kCooking ? SubstanceTable::kCooking : SubstanceTable::kMaterials;
        if (substance) {
            q.substance = substance->index;
            q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
        } else if (needs_density) {
            q.substance = WaterRow(q.category_id);
            q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
            q.substance_defaulted = true;
        }
    }

    // The note.
    std::vector<int> also;  // categories that fit as well as the chosen one
    for (std::size_t k = 1; k < readings.size(); ++k) {
        const Score& s = readings[k].first.score;
        if (std::equal(s.begin(), s.begin() + kRuleMatch + 1, best.score.begin()))
            also.push_back(readings[k].first.category_id);
    }
    std::string& n = q.read_as;
    n = "read as: ";
    for (std::size_t i = 0; i < q.from.size(); ++i)
        n += (i ? " + " : "") + format_general(q.from[i].number) + " " +
             UnitListLine(UnitAt(q.from[i].unit));
    n += " -> ";
    for (std::size_t k = 0; k < q.to.size(); ++k) {
        n += k ? " + " : "";
        if (k + 1 == q.to.size() && q.fraction_denominator != 0)
            n += "1/" + std::to_string(q.fraction_denominator) + " ";
        n += UnitListLine(UnitAt(q.to[k]));
    }
    const bool category_choice =
        readings.size() > 1 && readings[1].first.score[kRuleDensity] == best.score[kRuleDensity];
    if (q.substance_table != SubstanceTable::kNone || category_choice)
        n += " (" + CategoryName(q.category_id) + ")";
    if (q.substance_table != SubstanceTable::kNone && q.substance >= 0) {
        const T_substance& sub = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)];
        n += q.substance_defaulted ? "; density: " : "; substance: ";
        n += sub.name + " " + DensityText(sub.density);
        if (q.substance_defaulted) n += ", no substance named";
    }
    if (substance_ignored) {
        q.ambiguous = true;
        n += "; " + Quoted(substance_words) +
             " left out: " + "no density is needed between these units";
    }
    NoteChoices(words, best, ctx, n, q.ambiguous);
    std::vector<int> sized;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const T_unit& u = UnitAt(words[i].options[best.pick[i]]->index);
        if (std::find(sized.begin(), sized.end(), u.id) != sized.end()) continue;
        sized.push_back(u.id);
        std::string size = DataSize(u, q.category_id);
        if (size.empty()) size = Definition(u);
        if (size.empty()) continue;
        n += "; " + size;
        q.ambiguous = true;
    }
    if (!also.empty()) {
        q.ambiguous = true;
        n += "; also ";
        for (std::size_t i = 0; i < also.size(); ++i) n += (i ? ", " : "") + CategoryName(also[i]);
    }
    return q;
}

ReadResult ReadTokens(const std::vector<Token>& t, std::string text) {
    if (t.empty()) return QueryError{ErrorKind::kEmpty, "empty query", {}};
    // Every split of the words is tried, so the words are bounded.
    if (t.size() > kMaxWords)
        return QueryError{
            ErrorKind::kSyntax, "a query of more than " + std::to_string(kMaxWords) + " words", {}};
    if (t[0].kind != TokenKind::kNumber && t[0].kind != TokenKind::kFraction)
        return QueryError{ErrorKind::kNotANumber, "not a number: " + Quoted(t[0].text), {}};
    auto attempt = [&](std::size_t from_end, std::size_t to_begin) -> ReadResult {
        SideResult from = ReadFrom(t, 0, from_end);
        if (auto* e = std::get_if<QueryError>(&from)) return *e;
        SideResult to = ReadTo(t, to_begin, t.size());
        if (auto* e = std::get_if<QueryError>(&to)) return *e;
        return Combine(std::get<Side>(std::move(from)), std::get<Side>(std::move(to)), text);
    };
    // The error to report: the first one found, unless it only says that a
    // separator was taken for the wrong one ("unexpected "to"").
    std::optional<QueryError> first_error;
    auto keep = [&](const ReadResult& r) {
        const QueryError& e = std::get<QueryError>(r);
        const bool weak = e.message.starts_with("unexpected ");
        if (!first_error || (first_error->message.starts_with("unexpected ") && !weak))
            first_error = e;
    };
    // The last separator that leaves a readable query counts.
    for (std::size_t p = t.size() - 1; p >= 1; --p) {
        if (t[p].kind != TokenKind::kSeparator || p + 1 >= t.size()) continue;
        ReadResult r = attempt(p, p + 1);
        if (std::holds_alternative<Query>(r)) return r;
        keep(r);
    }
    // No separator: "10 mi km". The shortest target first.
    for (std::size_t s = t.size() - 1; s >= 2; --s) {
        ReadResult r = attempt(s, s);
        if (std::holds_alternative<Query>(r)) return r;
        keep(r);
    }
    if (first_error) return *first_error;
    // A number and at most one more word.
    SideResult from = ReadFrom(t, 0, t.size());
    if (auto* e = std::get_if<QueryError>(&from)) return *e;
    return QueryError{ErrorKind::kNoTarget, "nothing to convert to (add \"to UNIT\")", {}};
}

// ---------------------------------------------------------------------------
// Answering.

// How a mixed or fractional output writes a unit: its symbol; else its
// shortest plain alias ("oz" for the ounce, "st" for the stone); else its name.
std::string Short(const T_unit& u) {
    if (!u.symbol.empty() && u.symbol.find('<') == std::string::npos) return u.symbol;
    const std::string line = UnitListLine(u);
    std::string_view best;
    for (const AliasRow& row : AliasRows()) {
        if (row.kind != Kind::kUnit || line != row.target) continue;
        const std::string_view alias = row.alias;
        const bool plain = std::all_of(alias.begin(), alias.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/';
        });
        if (plain && (best.empty() || alias.size() < best.size())) best = alias;
    }
    return best.empty() ? u.name : std::string(best);
}

std::string FormatValue(int category_id, long double v, const AnswerOptions& o) {
    if (category_id == kTemperature) return format_general(v);
    if (o.format_line == kFormatFixed) return format_fixed(v, o.decimals);
    if (o.format_line == kFormatScientific) return format_scientific(v);
    return format_general(v);
}

ConversionState StateFor(const Query& q, const Quantity& x, int output, const AnswerOptions& o) {
    ConversionState s;
    s.number_text = x.number_text;
    s.category_id = q.category_id;
    s.subcategory_id = q.subcategory_id;
    s.input = UnitAt(x.unit);
    s.output = UnitAt(output);
    s.format_line = o.format_line;
    s.decimals = o.decimals;
    s.density = q.density;
    s.with_listing = false;
    return s;
}

// "5 ft 8.8976377952756 in", "3 11/16 in": whole units but the last, the
// sign once, and a last part that rounds up to a whole unit carried.
std::string MixedText(const Query& q, long double total, const AnswerOptions& o,
                      long double& shown) {
    const std::size_t m = q.to.size();
    std::vector<long double> size(m, 1);  // each output unit in the last one
    for (std::size_t k = 0; k + 1 < m; ++k) {
        Quantity one;
        one.number_text = "1";
        one.unit = q.to[k];
        size[k] = ConvertedValue(StateFor(q, one, q.to.back(), o)).value_or(1);
    }
    const bool negative = total < 0;
    long double rest = std::fabs(total);
    std::vector<long double> whole(m, 0);
    for (std::size_t k = 0; k + 1 < m; ++k) {
        whole[k] = std::floor(rest / size[k]);
        if (whole[k] * size[k] > rest && whole[k] > 0) whole[k] -= 1;
        rest -= whole[k] * size[k];
        if (rest < 0) rest = 0;
    }
    auto last_text = [&](long double value, long double& read_back) {
        if (q.fraction_denominator != 0 && std::isfinite(value) && value < 1e15L) {
            const long double d = q.fraction_denominator;
            const long double n = std::round(value * d);
            const long double w = std::floor(n / d);
            long long num = static_cast<long long>(n - w * d);
            long long den = q.fraction_denominator;
            const long long g = std::gcd(num, den);
            if (g > 0) {
                num /= g;
                den /= g;
            }
            read_back = n / d;
            std::string text;
            if (w > 0 || num == 0) text = format_fixed(w, 0);
            if (num != 0)
                text += (text.empty() ? "" : " ") + std::to_string(num) + "/" + std::to_string(den);
            return text;
        }
        std::string text = FormatValue(q.category_id, value, o);
        read_back = ReadNumber(text).value_or(value);
        return text;
    };
    long double last_value = 0;
    std::string last = last_text(rest, last_value);
    if (m > 1 && last_value >= size[m - 2]) {
        whole[m - 2] += 1;
        last = last_text(0, last_value);
        for (std::size_t k = m - 2; k > 0; --k) {
            const long double ratio = std::round(size[k - 1] / size[k]);
            if (std::fabs(size[k - 1] / size[k] - ratio) > 1e-9L * ratio || whole[k] < ratio) break;
            whole[k] -= ratio;
            whole[k - 1] += 1;
        }
    }
    shown = last_value;
    bool zero = last_value == 0;
    for (std::size_t k = 0; k + 1 < m; ++k) {
        shown += whole[k] * size[k];
        zero = zero && whole[k] == 0;
    }
    if (negative) shown = -shown;
    std::string text = negative && !zero ? "-" : "";
    for (std::size_t k = 0; k + 1 < m; ++k)
        text += format_fixed(whole[k], 0) + " " + Short(UnitAt(q.to[k])) + " ";
    text += last + " " + Short(UnitAt(q.to.back()));
    return text;
}

}  // namespace

namespace {

bool StartsWithWord(std::string_view lower, std::string_view word) {
    return lower.starts_with(word) && (lower.size() == word.size() || lower[word.size()] == ' ');
}

// Everyday forms the grammar does not spell, rewritten before reading:
// vulgar fractions ("1½ cups"), feet and inch marks ("5'11\"", "6′2″"), a
// leading "convert" or "what is", a closing "?", and "a", "an" or "one" for
// the number 1 ("a cup of flour in grams").
std::string Plain(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"\xC2\xBD", " 1/2 "},     {"\xC2\xBC", " 1/4 "},     {"\xC2\xBE", " 3/4 "},
        {"\xE2\x85\x93", " 1/3 "}, {"\xE2\x85\x94", " 2/3 "}, {"\xE2\x85\x9B", " 1/8 "},
        {"\xE2\x85\x9C", " 3/8 "}, {"\xE2\x85\x9D", " 5/8 "}, {"\xE2\x85\x9E", " 7/8 "},
        {"\xE2\x80\xB2", "'"},     {"\xE2\x80\xB3", "\""},
    };
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [sign, plain] : kSigns)
            if (text.substr(i).starts_with(sign)) {
                out += plain;
                i += sign.size();
                replaced = true;
                break;
            }
        if (!replaced) out += text[i++];
        // A mark right after a number stands apart: "5'11\"" is 5 ' 11 ", "5/16\"" is 5/16 ".
        const char c = out.back();
        if ((c == '\'' || c == '"') && out.size() >= 2 && IsDigit(out[out.size() - 2])) {
            out.insert(out.size() - 1, " ");
            out += ' ';
        }
    }
    // "100 km => mi": the arrow as some write it.
    for (std::size_t at = out.find("=>"); at != std::string::npos; at = out.find("=>"))
        out.replace(at, 2, " -> ");
    // "70 miles an hour", "10 metres a second": "per".
    for (const std::string_view rate :
         {" an hour", " a minute", " a second", " a day", " a year"}) {
        const std::size_t at = LowerAscii(out).find(rate);
        if (at == std::string::npos) continue;
        const std::size_t after = at + rate.size();
        if (after < out.size() && out[after] != ' ') continue;
        // "seconds in a day" names the day itself.
        const std::size_t word = out.rfind(' ', at == 0 ? 0 : at - 1);
        const std::string before =
            LowerAscii(out.substr(word == std::string::npos ? 0 : word + 1,
                                  at - (word == std::string::npos ? 0 : word + 1)));
        if (IsSeparator(before) || before == "many" || before == "of" || before == "is") continue;
        out.replace(at, rate[2] == 'n' ? 3 : 2, " per");
    }
    // "10lb=kg", "10lb->kg": a separator touching its words.
    for (const std::string_view sep :
         {std::string_view("->"), std::string_view("\xE2\x86\x92"), std::string_view("=")}) {
        for (std::size_t at = out.find(sep); at != std::string::npos;
             at = out.find(sep, at + sep.size())) {
            if (sep == "=" && at > 0 && out[at - 1] == '-') continue;
            if (at + sep.size() < out.size() && out[at + sep.size()] != ' ')
                out.insert(at + sep.size(), " ");
            if (at > 0 && out[at - 1] != ' ') out.insert(at++, " ");
        }
    }
    // "5:30 min/km": minutes and seconds (or hours and minutes) as one number.
    for (std::size_t at = out.find(':'); at != std::string::npos; at = out.find(':', at + 1)) {
        std::size_t a = at;
        while (a > 0 && IsDigit(out[a - 1])) --a;
        if (a == at || at + 2 >= out.size() || !IsDigit(out[at + 1]) || !IsDigit(out[at + 2]) ||
            (at + 3 < out.size() && out[at + 3] != ' '))
            continue;
        const int seconds = (out[at + 1] - '0') * 10 + (out[at + 2] - '0');
        if (seconds >= 60) continue;
        const long double whole = *ReadNumber(std::string_view(out).substr(a, at - a));
        const std::string value = ExactText(whole + seconds / 60.0L);
        out.replace(a, at + 3 - a, value);
        at = a + value.size() - 1;
    }
    // A question mark asks, it names nothing: "1 mile = ? km".
    for (std::size_t at = out.find(" ? "); at != std::string::npos; at = out.find(" ? "))
        out.erase(at, 2);
    while (!out.empty() && (out.back() == ' ' || out.back() == '?')) out.pop_back();
    std::size_t start = out.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    out.erase(0, start);
    for (const std::string_view lead :
         {"convert", "what is", "what's", "whats", "how much is", "how much are"}) {
        if (StartsWithWord(LowerAscii(out.substr(0, lead.size() + 1)), lead)) {
            out.erase(0, lead.size());
            start = out.find_first_not_of(' ');
            out.erase(0, start == std::string::npos ? out.size() : start);
            break;
        }
    }
    // "500 ml is how many cups": the question after its quantity.
    for (const std::string_view ask :
         {" is how many ", " are how many ", " equals how many ", " = how many ", " in how many ",
          " to how many ", " is how much ", " how many "}) {
        const std::string low = LowerAscii(out);
        const std::size_t at = low.find(ask);
        if (at == std::string::npos || at == 0) continue;
        out.replace(at, ask.size(), " to ");
        break;
    }
    // "half a cup", "a half cup", "2 and a half cups".
    for (const auto& [words, number] :
         {std::pair<std::string_view, std::string_view>{"half a ", "1/2 "},
          {"half an ", "1/2 "},
          {"a half ", "1/2 "},
          {"a quarter ", "1/4 "},
          {"quarter of a ", "1/4 "},
          {"a third of a ", "1/3 "}}) {
        if (LowerAscii(out.substr(0, words.size())) == words) {
            out.replace(0, words.size(), number);
            break;
        }
    }
    for (const auto& [words, number] :
         {std::pair<std::string_view, std::string_view>{" and a half ", " 1/2 "},
          {" and a quarter ", " 1/4 "},
          {" and three quarters ", " 3/4 "}}) {
        const std::size_t at = LowerAscii(out).find(words);
        if (at != std::string::npos && at > 0 && IsDigit(out[at - 1]))
            out.replace(at, words.size(), number);
    }
    // "two miles to km": a number spelt out first.
    static constexpr std::pair<std::string_view, std::string_view> kNumbers[] = {
        {"two", "2"},
        {"three", "3"},
        {"four", "4"},
        {"five", "5"},
        {"six", "6"},
        {"seven", "7"},
        {"eight", "8"},
        {"nine", "9"},
        {"ten", "10"},
        {"eleven", "11"},
        {"twelve", "12"},
        {"twenty", "20"},
        {"fifty", "50"},
        {"hundred", "100"},
        {"a hundred", "100"},
        {"a thousand", "1000"},
        {"a dozen", "12"},
        {"dozen", "12"},
        {"a million", "1000000"},
    };
    for (const auto& [word, digits] : kNumbers)
        if (StartsWithWord(LowerAscii(out.substr(0, word.size() + 1)), word)) {
            out.replace(0, word.size(), digits);
            break;
        }
    // "1 million seconds", "2 thousand feet".
    {
        const std::size_t space = out.find(' ');
        if (space != std::string::npos && ReadNumber(std::string_view(out).substr(0, space))) {
            for (const auto& [word, zeros] :
                 {std::pair<std::string_view, std::string_view>{"thousand", "e3"},
                  {"million", "e6"},
                  {"billion", "e9"}}) {
                if (StartsWithWord(LowerAscii(out.substr(space + 1, word.size() + 1)), word)) {
                    const long double n = *ReadNumber(std::string_view(out).substr(0, space));
                    const std::string value =
                        ExactText(n * *ReadNumber(std::string("1") + std::string(zeros)));
                    out.replace(0, space + 1 + word.size(), value);
                    break;
                }
            }
        }
    }
    const std::string lower = LowerAscii(out.substr(0, 4));
    for (const std::string_view one : {"a", "an", "one"})
        if (StartsWithWord(lower, one)) {
            out.replace(0, one.size(), "1");
            break;
        }
    return out;
}

// "6ft2": the unit below a unit with a bare number touching it, when the
// word as written ("ft2", square feet) gives no reading that converts.
std::optional<std::vector<Token>> SplitTouchingNumbers(const std::vector<Token>& tokens) {
    std::vector<Token> out;
    bool split = false;
    for (const Token& t : tokens) {
        std::size_t digits = t.text.size();
        while (digits > 0 && IsDigit(t.text[digits - 1])) --digits;
        if (t.kind == TokenKind::kWord && digits > 0 && digits < t.text.size()) {
            NamedUnit u;
            u.readings = ExactUnits(std::string_view(t.text).substr(0, digits));
            if (!u.readings.empty() && UnitBelow(u) != nullptr) {
                out.push_back({t.text.substr(0, digits), TokenKind::kWord});
                out.push_back({t.text.substr(digits), TokenKind::kNumber});
                split = true;
                continue;
            }
        }
        out.push_back(t);
    }
    if (!split) return std::nullopt;
    return out;
}

ReadResult ReadPlain(const std::string& text) {
    std::vector<Token> tokens = Tokenize(text);
    const std::string joined = Join(tokens, 0, tokens.size());
    ReadResult r = ReadTokens(tokens, joined);
    if (std::holds_alternative<Query>(r)) return r;
    if (std::optional<std::vector<Token>> split = SplitTouchingNumbers(tokens)) {
        ReadResult again = ReadTokens(*split, joined);
        if (std::holds_alternative<Query>(again)) return again;
    }
    // "kg to lb", "mile in km": a query without a number means one of its first unit.
    if (!tokens.empty() && tokens[0].kind == TokenKind::kWord &&
        std::get<QueryError>(r).kind == ErrorKind::kNotANumber) {
        tokens.insert(tokens.begin(), Token{"1", TokenKind::kNumber});
        ReadResult one = ReadTokens(tokens, "1 " + joined);
        if (std::holds_alternative<Query>(one)) return one;
    }
    return r;
}

// "how many grams in a cup of flour": the question turned round ("a cup of
// flour to grams"), split at the first "in" (or "are in", "make", ...) that
// leaves a readable query. Nothing when the text is not such a question.
std::optional<ReadResult> ReadQuestion(const std::string& text) {
    const std::string lower = LowerAscii(text);
    if (!lower.starts_with("how many ")) return std::nullopt;
    const std::string rest = text.substr(9);
    const std::string rest_lower = lower.substr(9);
    std::optional<ReadResult> first;
    for (std::size_t at = rest_lower.find(' '); at != std::string::npos;
         at = rest_lower.find(' ', at + 1)) {
        for (const std::string_view joint :
             {" are there in ", " are in ", " is in ", " in ", " make ", " makes ", " to ", " is ",
              " are ", " equals ", " equal "}) {
            if (rest_lower.compare(at, joint.size(), joint) != 0) continue;
            const std::string target = rest.substr(0, at);
            const std::string source = Plain(rest.substr(at + joint.size()));
            ReadResult r = ReadPlain(source + " to " + target);
            if (std::holds_alternative<Query>(r)) return r;
            if (!first) first = std::move(r);
        }
    }
    if (!first)
        return QueryError{
            ErrorKind::kSyntax, "how many of what in what? (\"how many g in 1 cup of flour\")", {}};
    return first;
}

}  // namespace

std::optional<std::pair<MeasureSystem, std::string>> SystemFromEnvironment() {
    for (const char* name : {"LC_MEASUREMENT", "LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == 0) continue;
        const std::string_view v = value;
        // language_TERRITORY.codeset@modifier
        const std::size_t underscore = v.find('_');
        const std::string_view territory =
            underscore == std::string_view::npos ? std::string_view() : v.substr(underscore + 1, 2);
        if (territory == "GB" || territory == "IE")
            return std::pair{MeasureSystem::kUK,
                             "British units, from " + std::string(name) + "=" + std::string(v)};
        return std::pair{MeasureSystem::kUS, std::string("U.S. units, the default")};
    }
    return std::nullopt;
}

void SetReaderSystem(MeasureSystem system, std::string why) {
    ReaderSetting& r = Reader();
    r.system = system;
    r.why = std::move(why);
}

std::optional<MeasureSystem> SystemNamed(std::string_view name) {
    const std::string n = LowerAscii(name);
    if (n == "us" || n == "u.s." || n == "usa") return MeasureSystem::kUS;
    if (n == "uk" || n == "british" || n == "imperial" || n == "gb") return MeasureSystem::kUK;
    if (n == "metric" || n == "si") return MeasureSystem::kMetric;
    return std::nullopt;
}

ReadResult ReadQuery(std::string_view text) {
    const std::string plain = Plain(text);
    if (std::optional<ReadResult> question = ReadQuestion(plain)) return *std::move(question);
    return ReadPlain(plain);
}

ReadResult ReadQuery(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) {
        if (!text.empty()) text += ' ';
        text += w;
    }
    return ReadQuery(text);
}

ConversionState StateOf(const Query& query, const AnswerOptions& options) {
    ConversionState s = StateFor(query, query.from.front(), query.to.front(), options);
    s.with_listing = options.with_listing;
    // The listing walks every unit; a lone answer reads only its two.
    if (s.with_listing && Units.empty()) LoadUnits();
    return s;
}

Answer AnswerQuery(const Query& q, const AnswerOptions& o) {
    Answer a;
    if (q.from.empty() || q.to.empty()) return a;
    if (q.IsSimple()) {
        const ConversionState s = StateOf(q, o);
        const std::optional<Conversion> c = Convert(s);
        const std::optional<long double> v = ConvertedValue(s);
        if (c) {
            a.text = c->answer;
            a.listing = c->listing;
        }
        a.refused = !v;
        a.value = v.value_or(std::numeric_limits<long double>::quiet_NaN());
        a.value_text = format_significant(a.value);
        if (v) a.result_text = FormatValue(q.category_id, *v, o);
        for (std::size_t i = 1; i < a.listing.size(); ++i) {
            const std::string& line = a.listing[i];
            if (line.size() < 45 || line.compare(0, 3, "   ") != 0) continue;
            std::string label = line.substr(3, 41);
            label.erase(label.find_last_not_of(' ') + 1);
            a.rows.push_back({label, line.substr(44)});
        }
        return a;
    }
    // Several quantities add up in the last output unit.
    long double total = 0;
    std::string echo;
    for (const Quantity& x : q.from) {
        const std::optional<long double> v = ConvertedValue(StateFor(q, x, q.to.back(), o));
        if (!v) {
            a.refused = true;
            a.text = kBelowAbsoluteZeroAnswer;
            a.value = std::numeric_limits<long double>::quiet_NaN();
            a.value_text = format_significant(a.value);
            return a;
        }
        total += *v;
        echo += (echo.empty() ? "" : " ") + format_general(x.number) + " " + UnitAt(x.unit).name;
    }
    if (q.to.size() == 1 && q.fraction_denominator == 0) {
        a.value = total;
        a.result_text = FormatValue(q.category_id, total, o);
        a.text = echo + " = " + a.result_text + " " + UnitAt(q.to.back()).name;
    } else {
        a.result_text = MixedText(q, total, o, a.value);
        a.text = echo + " = " + a.result_text;
    }
    a.value_text = format_significant(a.value);
    return a;
}

}  // namespace query
