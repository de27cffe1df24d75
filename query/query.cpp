#include "query/query.h"

#include <algorithm>
#include <cmath>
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

// A unit named in the query, with every exact reading the resolver gave.
struct NamedUnit {
    std::string typed;
    std::vector<Candidate> readings;
    int chosen = -1;  // index into Units once the category is known
};

struct Side {
    std::vector<Quantity> quantities;  // FROM only
    std::vector<NamedUnit> units;      // FROM: one per quantity; TO: the output units
    std::string substance_words;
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
                     std::vector<Candidate>& readings) {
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
        if (!readings.empty()) return len;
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
            const std::size_t len = UnitSpan(t, i, end, named.readings);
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
        if (LowerAscii(t[i].text) == "of") ++i;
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
        const std::size_t len = UnitSpan(t, i, end, named.readings);
        if (len == 0) {
            if (side.units.empty() || (side.fraction != 0 && !side.fraction_unit_seen))
                return UnknownUnit(Join(t, i, end));
            // After the units: the substance ("in cups of sugar").
            if (lower == "of") ++i;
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

// How well a category fits the named units: smaller is better.
struct Fit {
    int match = 0;     // sum of match kinds
    int folded = 0;    // readings that agree only after folding
    int tier = 0;      // sum of system tiers
    int category = 0;  // the id: the everyday categories have the small ids
    auto operator<=>(const Fit&) const = default;
};

Fit FitOf(const std::vector<const NamedUnit*>& named, int category_id) {
    Fit f;
    for (const NamedUnit* u : named) {
        const Candidate* c = BestIn(*u, category_id);
        f.match += static_cast<int>(c->match);
        f.folded += c->exact_case ? 0 : 1;
        f.tier += SystemTier(c->subcategory_id);
    }
    f.category = category_id;
    return f;
}

const std::vector<T_substance>& TableOf(SubstanceTable table) {
    if (table == SubstanceTable::kCooking) {
        if (CookingIngredients.empty()) LoadCookingIngredients();
        return CookingIngredients;
    }
    if (Materials.empty()) LoadMaterials();
    return Materials;
}

std::string DensityText(long double density) { return format_general(density) + " kg/l"; }

// "other mile: russian, greek": the readings that were as good as the chosen one.
void NoteOthers(const NamedUnit& u, int category_id, std::string& note, bool& ambiguous) {
    const Candidate* chosen = BestIn(u, category_id);
    std::vector<std::string> others;
    for (const Candidate& c : u.readings) {
        if (&c == chosen || c.category_id != category_id) continue;
        if (c.match != chosen->match || c.exact_case != chosen->exact_case) continue;
        const T_unit& unit = UnitAt(c.index);
        if (unit.name == UnitAt(chosen->index).name) {
            const int at = FindSubcategory(unit.subcategory_id);
            others.push_back(at >= 0 ? Subcategories[static_cast<std::size_t>(at)].key : "");
        } else {
            others.emplace_back(c.text);
        }
    }
    if (others.empty()) return;
    ambiguous = true;
    note += "; other " + u.typed + ": ";
    for (std::size_t i = 0; i < others.size() && i < 4; ++i) note += (i ? ", " : "") + others[i];
    if (others.size() > 4) note += ", ...";
}

ReadResult Combine(Side from, Side to, std::string text) {
    Query q;
    q.text = std::move(text);
    std::vector<const NamedUnit*> named;
    for (const NamedUnit& u : from.units) named.push_back(&u);
    for (const NamedUnit& u : to.units) named.push_back(&u);
    if (!from.substance_words.empty() && !to.substance_words.empty())
        return QueryError{ErrorKind::kSyntax,
                          "two substances: " + Quoted(from.substance_words) + " and " +
                              Quoted(to.substance_words),
                          {}};
    const std::string substance_words =
        from.substance_words.empty() ? to.substance_words : from.substance_words;

    std::vector<int> feasible;
    for (const T_category& c : Categories) {
        bool all = true;
        for (const NamedUnit* u : named) all = all && Holds(*u, c.id);
        if (all) feasible.push_back(c.id);
    }
    if (feasible.empty()) {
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
        return QueryError{
            ErrorKind::kIncompatible, "these units do not convert into each other", {}};
    }
    const bool density_feasible =
        std::find(feasible.begin(), feasible.end(), kCooking) != feasible.end() ||
        std::find(feasible.begin(), feasible.end(), kWeightToVolume) != feasible.end();

    std::optional<Candidate> substance;
    std::vector<int> also;         // categories that fit as well as the chosen one
    bool category_choice = false;  // more than one category held the units
    if (!substance_words.empty()) {
        ResolveOptions o;
        o.kinds = kSubstances;
        o.worst = Match::kWords;
        o.max_results = 50;
        std::vector<Candidate> found = Resolve(substance_words, o);
        // Two letters start too many names to be read as a substance.
        if (substance_words.size() < 3)
            std::erase_if(found, [](const Candidate& c) { return c.match > Match::kKey; });
        if (!density_feasible) {
            if (found.empty()) {
                return UnknownUnit(substance_words, kUnitsOnly | kSubstances);
            }
            const Candidate* x = Best(*named.front());
            return QueryError{
                ErrorKind::kNoSubstance,
                "a substance (" + Quoted(found.front().text) +
                    ") takes part only between a mass and a volume in Cooking or "
                    "Weight to Volume, not in " +
                    CategoryName(BestIn(*named.front(), feasible.front()) ? feasible.front()
                                                                          : x->category_id),
                {}};
        }
        for (const Candidate& c : found) {
            const int category = c.kind == Kind::kCookingIngredient ? kCooking : kWeightToVolume;
            if (std::find(feasible.begin(), feasible.end(), category) == feasible.end()) continue;
            substance = c;
            // Other readings of the words as good as this one, in the same table.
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
                for (const std::string& r : rivals) {
                    if (e.suggestions.size() == 3) break;
                    e.message += " or " + Quoted(r);
                    e.suggestions.push_back(r);
                }
                e.message +=
                    rivals.size() + 1 > e.suggestions.size() ? " (and others) in " : " in ";
                e.message += CategoryName(category) + "; name one of them";
                return e;
            }
            q.ambiguous = true;
            break;
        }
        if (!substance && !found.empty()) {
            // Known substances, but their tables' categories lack one of the units.
            bool cooking = false, materials = false;
            for (const Candidate& c : found)
                (c.kind == Kind::kCookingIngredient ? cooking : materials) = true;
            const std::string where = cooking && materials ? "Cooking and Weight to Volume"
                                      : cooking            ? "Cooking"
                                                           : "Weight to Volume";
            return QueryError{ErrorKind::kNoSubstance,
                              Quoted(substance_words) + " names a substance of " + where +
                                  ", which " + (cooking && materials ? "do" : "does") +
                                  " not hold all of these units",
                              {}};
        }
        if (!substance) {
            std::vector<std::string> suggestions = Suggest(substance_words, kSubstances);
            std::string message = UnknownMessage("substance", substance_words, suggestions);
            return QueryError{ErrorKind::kUnknownSubstance, std::move(message),
                              std::move(suggestions)};
        }
        q.category_id = substance->kind == Kind::kCookingIngredient ? kCooking : kWeightToVolume;
    } else {
        std::vector<int> ordinary;
        for (int id : feasible)
            if (!UsesDensity(id)) ordinary.push_back(id);
        const std::vector<int>& pool = ordinary.empty() ? feasible : ordinary;
        int best = pool.front();
        Fit best_fit = FitOf(named, best);
        for (int id : pool) {
            Fit f = FitOf(named, id);
            // Between the two density categories, Weight to Volume goes first.
            if (ordinary.empty()) f.category = id == kWeightToVolume ? 0 : 1;
            if (id == best || f < best_fit) {
                best = id;
                best_fit = f;
            }
        }
        q.category_id = best;
        for (int id : pool) {
            const Fit f = FitOf(named, id);
            if (id != best && f.match == best_fit.match && f.folded == best_fit.folded)
                also.push_back(id);
        }
        category_choice = pool.size() > 1;
    }

    // The units, each its best reading inside the category.
    for (std::size_t i = 0; i < from.units.size(); ++i) {
        from.quantities[i].unit = BestIn(from.units[i], q.category_id)->index;
        q.from.push_back(from.quantities[i]);
    }
    for (const NamedUnit& u : to.units) q.to.push_back(BestIn(u, q.category_id)->index);
    q.fraction_denominator = to.fraction;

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

    // The density: the named substance, else water where a mass meets a volume.
    if (UsesDensity(q.category_id)) {
        q.substance_table =
            q.category_id == kCooking ? SubstanceTable::kCooking : SubstanceTable::kMaterials;
        bool mass = false, volume = false;
        for (const Quantity& x : q.from) (UnitAt(x.unit).reciprocal == 1 ? volume : mass) = true;
        for (int k : q.to) (UnitAt(k).reciprocal == 1 ? volume : mass) = true;
        if (substance) {
            q.substance = substance->index;
            q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
        } else if (mass && volume) {
            q.substance = WaterRow(q.category_id);
            q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
            q.substance_defaulted = true;
        }
    }

    // The note.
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
    if (q.substance_table != SubstanceTable::kNone || category_choice)
        n += " (" + CategoryName(q.category_id) + ")";
    if (q.substance_table != SubstanceTable::kNone) {
        if (q.substance >= 0) {
            const T_substance& sub =
                TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)];
            n += q.substance_defaulted ? "; density: " : "; substance: ";
            n += sub.name + " " + DensityText(sub.density);
            if (q.substance_defaulted) n += ", no substance named";
        }
    }
    for (const NamedUnit* u : named) NoteOthers(*u, q.category_id, n, q.ambiguous);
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
        // A mark right after a number ends the word: "5'11\"" is 5 ' 11 ".
        const char c = out.back();
        if ((c == '\'' || c == '"') && out.size() >= 2 && IsDigit(out[out.size() - 2])) out += ' ';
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
    const std::string lower = LowerAscii(out.substr(0, 4));
    for (const std::string_view one : {"a", "an", "one"})
        if (StartsWithWord(lower, one)) {
            out.replace(0, one.size(), "1");
            break;
        }
    return out;
}

ReadResult ReadPlain(const std::string& text) {
    const std::vector<Token> tokens = Tokenize(text);
    return ReadTokens(tokens, Join(tokens, 0, tokens.size()));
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
             {" are there in ", " are in ", " is in ", " in ", " make ", " makes ", " to "}) {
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
