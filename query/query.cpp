// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "query/reading.h"
#include "query/words.h"

namespace query {

const char* const kQueryGrammar =
    "QUERY      FROM [SEP] TO\n"
    "           | how many UNIT in FROM      the question turned round\n"
    "                                        (\"how many g in a cup of flour\")\n"
    "           | FROM is how many UNIT      (\"500 ml is how many cups\")\n"
    "           it may start with \"convert\" or \"what is\" and end with \"?\"\n"
    "FROM       [NUMBER] UNIT [SUBSTANCE] {NUMBER UNIT} [NUMBER]\n"
    "           without a number, one of the unit (\"kg to lb\"); a number\n"
    "           may touch its unit (\"10km\", \"-40F\"); quantities of one\n"
    "           category add up (\"5 ft 3 in\", \"5'11\\\"\", \"6ft2\"); a last\n"
    "           number without a unit counts in the unit below the one\n"
    "           before it: inches after feet, ounces after pounds, pounds\n"
    "           after stone, minutes after hours, seconds after minutes\n"
    "           (\"6 ft 2\"); \"of\" may come before the substance (\"2 cups of\n"
    "           flour\")\n"
    "SEP        to | in | into | as | -> | => | =  (may touch its words:\n"
    "           \"10lb=kg\"; may be left out: \"10 mi km\"); the last one\n"
    "           that leaves a readable query counts\n"
    "TO         UNIT [SUBSTANCE]             one unit\n"
    "           UNIT UNIT {UNIT}             mixed output, largest unit\n"
    "                                        first: whole units, the rest\n"
    "                                        in the last (\"1.75 m to ft in\")\n"
    "           [UNIT ...] 1/D UNIT          the last part to the nearest\n"
    "                                        1/D, D = 2, 4, 8, 16, 32 or 64\n"
    "                                        (\"3.7 in to 1/16 in\")\n"
    "NUMBER     as the window reads it: 1.5, -40, .5, 2e-3; a fraction or\n"
    "           a mixed number: 1/2, 1 1/2, -2 3/4 (or with the signs for\n"
    "           1/2, 1/4, 3/4, 1/3, 2/3, 1/8 ...); \"a\", \"an\", \"one\",\n"
    "           \"half a\", \"two\" ... \"twelve\", \"a dozen\" first; \"2 and a\n"
    "           half\"; \"1 million\"; minutes and seconds as 5:30\n"
    "UNIT       a list line, name, symbol, plural, row key or alias: mile,\n"
    "           mi, miles, kph, km per hour, m^2, \"mile [british & us]\";\n"
    "           US, UK, imperial or metric before or after it names the\n"
    "           system (\"US cup\", \"1 pint UK\")\n"
    "SUBSTANCE  a cooking ingredient or material: flour, granulated sugar;\n"
    "           it selects Cooking or Weight to Volume where a mass meets\n"
    "           a volume, and is left out, with a note, where none is\n"
    "           needed\n";

const char* const kHowNamesRead =
    "A name that several systems share (gallon, quart, pint, fluid ounce, cup,\n"
    "tablespoon, teaspoon, ton, hundredweight, barrel, mpg) reads in the system\n"
    "of the query's other words (\"1 gallon to fl oz\"), else in the reader's:\n"
    "U.S. units, or British ones when LC_MEASUREMENT (else LC_ALL, else LANG)\n"
    "names a GB or IE territory, or the system --system us|uk|metric names.\n"
    "US, UK, imperial or metric beside a name chooses for that word alone;\n"
    "where the catalogue has no such unit (a British cup, a metric mile) the\n"
    "query is refused rather than read as another.\n"
    "Conventions break what is left: gold, silver, platinum and palladium\n"
    "weigh in troy units; a gallon, quart or pint is the liquid one unless\n"
    "\"dry\" is said; a barrel is the liquid barrel, never the oil barrel.\n"
    "Case matters only where it tells units apart: MB is the megabyte and Mb\n"
    "the megabit, NM the nautical mile and nm the nanometre, Cal the\n"
    "kilocalorie and cal the calorie; otherwise any case reads (KM, Km, km).\n"
    "A mass against a volume without a substance uses water.\n"
    "When a word had other readings, the \"read as:\" note on standard error\n"
    "names the one taken, the rule that chose it and the others.\n";

namespace {

// ---------------------------------------------------------------------------
// The two sides of a query: quantities and units as typed, each unit word with
// every exact reading.

struct Side {
    std::vector<Quantity> quantities;  // FROM only
    std::vector<NamedUnit> units;      // FROM: one per quantity; TO: the output units
    std::string substance_words;
    bool substance_of = false;  // "of" came before the substance
    int fraction = 0;
    bool fraction_unit_seen = false;
};

std::vector<std::string> Suggest(std::string_view text, unsigned kinds) {
    return ClosestForms(text, kinds);
}

QueryError UnknownUnit(std::string_view typed, unsigned kinds = kUnitsOnly) {
    std::vector<std::string> suggestions = Suggest(typed, kinds);
    std::string message = UnknownMessage("unit", typed, suggestions);
    return QueryError{ErrorKind::kUnknownUnit, std::move(message), std::move(suggestions)};
}

// The units whose names hold every word of `text`, the system word among
// them: "metric horsepower" names "horsepower, metric"; nothing when they
// are not all one unit.
std::vector<Candidate> UnitsNamingTheSystem(const std::string& text, std::string_view system) {
    ResolveOptions o;
    o.kinds = kUnitsOnly;
    o.worst = Match::kWords;
    o.ranked = false;
    std::vector<Candidate> found = Resolve(text, o);
    const std::string word = AsciiLowered(system);
    std::erase_if(found, [&](const Candidate& c) {
        return c.match != Match::kWords ||
               AsciiLowered(UnitAt(c.index).name).find(word) == std::string::npos;
    });
    for (const Candidate& c : found)
        if (UnitAt(c.index).name != UnitAt(found.front().index).name) return {};
    return found;
}

// The readings of a name beside a system word: those in that system
// (`qualifier` set to it), else a unit whose name holds the word ("metric
// horsepower", `qualifier` 0), else all of them, for the reader to refuse.
std::vector<Candidate> InSystemOrNamingIt(std::vector<Candidate> readings, const std::string& text,
                                          std::string_view system, unsigned& qualifier) {
    const unsigned bits = QualifierBits(system);
    std::vector<const Candidate*> all;
    for (const Candidate& c : readings) all.push_back(&c);
    qualifier = 0;
    if (!readings.empty() && !InSystem(all, bits).empty()) {
        qualifier = bits;
        return readings;
    }
    std::vector<Candidate> naming = UnitsNamingTheSystem(text, system);
    if (!naming.empty()) return naming;
    if (!readings.empty()) qualifier = bits;
    return readings;
}

// The longest run of words from `at` (at most six, not past `end`) that the
// resolver reads as a unit exactly; 0 when none.
std::size_t UnitSpan(const std::vector<Token>& t, std::size_t at, std::size_t end,
                     NamedUnit& named) {
    std::vector<Candidate>& readings = named.readings;
    named.qualifier = 0;
    // "to", "as", "into" separate; only "in" is also a unit people mean ("10 in in cm").
    if (t[at].kind == TokenKind::kSeparator && AsciiLowered(t[at].text) != "in") return 0;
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
        // "UK cup"; but never "UK to": a separator after the system word is
        // the query's own ("1 cup UK to ml"), not a unit named "to".
        if (readings.empty() && len >= 2 && QualifierBits(t[at].text) != 0 &&
            (t[at + 1].kind != TokenKind::kSeparator || AsciiLowered(t[at + 1].text) == "in")) {
            readings = InSystemOrNamingIt(ExactUnits(Join(t, at + 1, at + len)), text, t[at].text,
                                          named.qualifier);
            if (!readings.empty()) return len;
        }
        if (!readings.empty()) {
            // "US cups" may be an alias of its own; the word still names the system.
            if (len >= 2) named.qualifier = QualifierBits(t[at].text);
            // "1 pint UK", "5 gallons imperial", "30 mpg US": the system after the unit,
            // read as if it came first ("ton UK" is the "UK ton").
            if (named.qualifier == 0 && at + len < end && t[at + len].kind == TokenKind::kWord &&
                QualifierBits(t[at + len].text) != 0) {
                const std::string turned = t[at + len].text + " " + text;
                std::vector<Candidate> exact = ExactUnits(turned);
                if (exact.empty()) exact = std::move(readings);
                readings =
                    InSystemOrNamingIt(std::move(exact), turned, t[at + len].text, named.qualifier);
                return len + 1;
            }
            return len;
        }
    }
    return 0;
}

// "not a number: "lots""; digits grouped by commas ("1,000") are named in the
// form that reads, since a comma could as well be a decimal one.
QueryError NotANumber(const std::string& text) {
    QueryError e{ErrorKind::kNotANumber, "not a number: " + Quoted(text), {}};
    // 1 to 3 digits, then groups of a comma and 3 digits to the end.
    const std::size_t comma = text.find(',');
    bool grouped = comma >= 1 && comma <= 3 && (text.size() - comma) % 4 == 0;
    std::string digits = text.substr(0, comma == std::string::npos ? 0 : comma);
    for (std::size_t at = comma; grouped && at < text.size(); at += 4) {
        grouped = text[at] == ',' && IsDigit(text[at + 1]) && IsDigit(text[at + 2]) &&
                  IsDigit(text[at + 3]);
        digits += text.substr(at + 1, 3);
    }
    if (grouped &&
        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(comma), IsDigit)) {
        e.message += "; write " + digits + " without the comma";
        e.suggestions.push_back(digits);
    }
    return e;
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
        return NotANumber(t[i].text);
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
                const std::optional<Real> part = FractionValue(t[mixed ? i + 1 : i].text);
                if (!part)
                    return QueryError{ErrorKind::kNotANumber, "not a number: " + Quoted(typed), {}};
                Real value = *part;
                if (mixed) {
                    const Real whole = *ReadNumber(t[i].text);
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
        // "3 feet and 4 inches", "5 ft, 3 in", "1 lb + 8 oz": joining words between quantities.
        {
            const std::string joint = AsciiLowered(t[i].text);
            if ((joint == "and" || joint == "+" || joint == "," || joint == "plus") &&
                !side.units.empty() && i + 1 < end &&
                (t[i + 1].kind == TokenKind::kNumber || t[i + 1].kind == TokenKind::kFraction)) {
                ++i;
                continue;
            }
        }
        // Words that are not a unit: the substance, up to the next number.
        if (AsciiLowered(t[i].text) == "of") {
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
        const std::string lower = AsciiLowered(t[i].text);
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

std::string DensityText(Real density) { return format_general(density) + " kg/l"; }

// Mixed outputs and temperatures that the answer could not write.
std::optional<QueryError> CheckOutputs(const Query& q) {
    if (q.through_density && (q.to.size() > 1 || q.fraction_denominator != 0))
        return QueryError{ErrorKind::kSyntax,
                          "a mixed or fractional output takes units of one category; convert "
                          "to one unit",
                          {}};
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
                const std::optional<Real> ratio = ConvertedValue(s);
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
// One reading of the whole query: the category, each word's unit, the density
// and the note. The rules that choose live in query/reading.h.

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

// The row that the substance words name in the reading's table (either table
// for a reading through a density), or why none: words that only start
// several names ("milk": evaporated or powdered) pick none of them, since a
// guess would be a wrong density.
std::variant<Candidate, QueryError> SubstanceFor(const std::vector<Candidate>& found,
                                                 const std::string& words, int category_id,
                                                 bool& ambiguous) {
    const auto allowed = [&](const Candidate& c) {
        if (category_id == kThroughDensity) return true;
        return c.kind == (category_id == kCooking ? Kind::kCookingIngredient : Kind::kMaterial);
    };
    for (const Candidate& c : found) {
        if (!allowed(c)) continue;
        std::vector<std::string> rivals;
        for (const Candidate& d : found)
            if (&d != &c && d.kind == c.kind && d.match == c.match && d.exact_case == c.exact_case)
                rivals.emplace_back(d.text);
        if (rivals.empty()) return c;
        if (c.match <= Match::kKey) {
            ambiguous = true;
            return c;
        }
        QueryError e{ErrorKind::kUnknownSubstance,
                     "substance " + Quoted(words) + " could be " + Quoted(std::string(c.text)),
                     {std::string(c.text)}};
        for (const std::string& rival : rivals) {
            if (e.suggestions.size() == 3) break;
            e.message += " or " + Quoted(rival);
            e.suggestions.push_back(rival);
        }
        e.message += rivals.size() + 1 > e.suggestions.size() ? " (and others) in " : " in ";
        e.message += CategoryName(c.kind == Kind::kCookingIngredient ? kCooking : kWeightToVolume) +
                     "; name one of them";
        return e;
    }
    if (!found.empty()) {
        const bool cooking = found.front().kind == Kind::kCookingIngredient;
        return QueryError{ErrorKind::kNoSubstance,
                          Quoted(words) + " names a substance of " +
                              (cooking ? "Cooking" : "Weight to Volume") +
                              ", which does not hold all of these units",
                          {}};
    }
    std::vector<std::string> suggestions = Suggest(words, kSubstances);
    std::string message = UnknownMessage("substance", words, suggestions);
    return QueryError{ErrorKind::kUnknownSubstance, std::move(message), std::move(suggestions)};
}

struct Choice {
    Reading reading;
    std::vector<WordChoice> words;
    std::optional<Candidate> substance;  // where a named substance gives the density
    bool substance_ambiguous = false;
};

// The note's part on the density: "; substance: flour, U.S. all-purpose 0.528 kg/l".
std::string SubstanceNote(const Query& q) {
    if (q.substance_table == SubstanceTable::kNone || q.substance < 0) return "";
    const T_substance& sub = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)];
    return (q.substance_defaulted ? "; density: " : "; substance: ") + sub.name + " " +
           DensityText(sub.density) + (q.substance_defaulted ? ", no substance named" : "");
}

ReadResult Combine(Side from, Side to, std::string text, std::string_view given_substance) {
    Query q;
    q.text = std::move(text);
    if (!given_substance.empty()) {
        const std::string& named =
            from.substance_words.empty() ? to.substance_words : from.substance_words;
        if (!named.empty())
            return QueryError{
                ErrorKind::kSyntax,
                "two substances: " + Quoted(std::string(given_substance)) + " and " + Quoted(named),
                {}};
        // Given apart from the words, it is as plainly a substance as "of flour".
        from.substance_words = given_substance;
        from.substance_of = true;
    }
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
        const std::string w = AsciiLowered(substance_words);
        ctx.oil = w.find("oil") != std::string::npos || w.find("crude") != std::string::npos ||
                  w.find("petroleum") != std::string::npos;
    }
    for (NamedUnit& u : from.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    for (NamedUnit& u : to.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    std::vector<const NamedUnit*> named;
    for (const NamedUnit& u : from.units) named.push_back(&u);
    for (const NamedUnit& u : to.units) named.push_back(&u);
    for (const NamedUnit* u : named) {
        if (u->readings.empty()) return UnknownUnit(u->typed);
        // "UK cup": a system named that has no such unit.
        std::vector<const Candidate*> readings;
        for (const Candidate& c : u->readings) readings.push_back(&c);
        if (u->qualifier != 0 && InSystem(readings, u->qualifier).empty()) {
            const std::string name = UnitAt(u->readings.front().index).name;
            return QueryError{ErrorKind::kUnknownUnit,
                              Quoted(u->typed) + ": the catalogue has no " +
                                  (u->qualifier == kUKBit   ? "British "
                                   : u->qualifier == kUSBit ? "U.S. "
                                                            : "metric ") +
                                  name + (name == "cup" ? " (a British cup is 284 ml)" : "") +
                                  "; name another system or leave it out",
                              {}};
        }
    }

    const std::vector<Candidate> found = SubstancesNamed(substance_words);
    // A substance that the conversion does not need is left out, with a note,
    // when the words clearly name one ("of", or a known substance).
    const bool ignorable = substance_of || !found.empty() || ctx.precious;

    // Every category that holds the words, its best reading, best first; and
    // a volume against a mass of the everyday categories through a named
    // substance's density, where no density category holds them both.
    std::vector<Choice> readings;
    bool density_feasible = false;
    std::optional<QueryError> substance_error;
    std::vector<int> ids;
    for (const T_category& c : Categories) ids.push_back(c.id);
    if (!substance_words.empty()) ids.push_back(kThroughDensity);
    for (const int id : ids) {
        std::vector<WordChoice> words = WordsIn(named, id);
        if (words.empty()) continue;
        density_feasible = density_feasible || UsesDensity(id);
        Reading r = BestReading(words, id, ctx);
        const bool needs_density = MeetsVolume(words, r, id);
        Choice choice;
        if (!substance_words.empty() && needs_density) {
            std::variant<Candidate, QueryError> sub =
                SubstanceFor(found, substance_words, id, choice.substance_ambiguous);
            if (auto* e = std::get_if<QueryError>(&sub)) {
                if (!substance_error) substance_error = *e;
                continue;
            }
            choice.substance = std::get<Candidate>(sub);
        } else if (id == kThroughDensity) {
            continue;
        } else if (!substance_words.empty()) {
            const bool weighs = id == kMassAndWeight || id == 3 || UsesDensity(id);
            if (!ignorable || !weighs) continue;
        }
        choice.reading = std::move(r);
        choice.words = std::move(words);
        readings.push_back(std::move(choice));
    }
    if (readings.empty()) {
        bool any = true;
        for (const T_category& c : Categories) {
            any = true;
            for (const NamedUnit* u : named) any = any && Holds(*u, c.id);
            if (any) break;
        }
        if (substance_error) return *substance_error;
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
    std::stable_sort(readings.begin(), readings.end(), [](const Choice& a, const Choice& b) {
        return a.reading.score < b.reading.score;
    });
    const Reading& best = readings.front().reading;
    const std::vector<WordChoice>& words = readings.front().words;
    if (std::optional<QueryError> refused = Refusal(words, best, ctx)) return *refused;
    q.through_density = best.category_id == kThroughDensity;
    q.category_id = q.through_density ? kWeightToVolume : best.category_id;

    // The substance: needed only where a mass meets a volume.
    const bool needs_density = MeetsVolume(words, best, best.category_id);
    const std::optional<Candidate>& substance = readings.front().substance;
    bool substance_ignored = false;
    if (!substance_words.empty() && needs_density) {
        q.ambiguous = q.ambiguous || readings.front().substance_ambiguous;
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
    if (q.through_density) {
        q.substance_table = substance->kind == Kind::kCookingIngredient
                                ? SubstanceTable::kCooking
                                : SubstanceTable::kMaterials;
        q.substance = substance->index;
        q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
    } else if (UsesDensity(q.category_id)) {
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
        const Score& s = readings[k].reading.score;
        if (readings[k].reading.category_id != kThroughDensity &&
            std::equal(s.begin(), s.begin() + kRuleMatch + 1, best.score.begin()))
            also.push_back(readings[k].reading.category_id);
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
        readings.size() > 1 && readings[1].reading.score[kRuleDensity] == best.score[kRuleDensity];
    if (q.through_density)
        n += " (" + CategoryName(kThroughDensity) + ")";
    else if (q.substance_table != SubstanceTable::kNone || category_choice)
        n += " (" + CategoryName(q.category_id) + ")";
    n += SubstanceNote(q);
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

ReadResult ReadTokens(const std::vector<Token>& t, std::string text,
                      std::string_view given_substance) {
    if (t.empty()) return QueryError{ErrorKind::kEmpty, "empty query", {}};
    // Every split of the words is tried, so the words are bounded.
    if (t.size() > kMaxWords)
        return QueryError{
            ErrorKind::kSyntax, "a query of more than " + std::to_string(kMaxWords) + " words", {}};
    if (t[0].kind != TokenKind::kNumber && t[0].kind != TokenKind::kFraction)
        return NotANumber(t[0].text);
    auto attempt = [&](std::size_t from_end, std::size_t to_begin) -> ReadResult {
        SideResult from = ReadFrom(t, 0, from_end);
        if (auto* e = std::get_if<QueryError>(&from)) return *e;
        SideResult to = ReadTo(t, to_begin, t.size());
        if (auto* e = std::get_if<QueryError>(&to)) return *e;
        return Combine(std::get<Side>(std::move(from)), std::get<Side>(std::move(to)), text,
                       given_substance);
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

std::string FormatValue(int category_id, Real v, const AnswerOptions& o) {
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
std::string MixedText(const Query& q, Real total, const AnswerOptions& o, Real& shown) {
    const std::size_t m = q.to.size();
    std::vector<Real> size(m, 1);  // each output unit in the last one
    for (std::size_t k = 0; k + 1 < m; ++k) {
        Quantity one;
        one.number_text = "1";
        one.unit = q.to[k];
        size[k] = ConvertedValue(StateFor(q, one, q.to.back(), o)).value_or(1);
    }
    const bool negative = total < 0;
    Real rest = Fabs(total);
    std::vector<Real> whole(m, 0);
    for (std::size_t k = 0; k + 1 < m; ++k) {
        whole[k] = Floor(rest / size[k]);
        if (whole[k] * size[k] > rest && whole[k] > 0) whole[k] -= 1;
        rest -= whole[k] * size[k];
        if (rest < 0) rest = 0;
    }
    auto last_text = [&](Real value, Real& read_back) {
        if (q.fraction_denominator != 0 && IsFinite(value) && value < 1e15L) {
            const Real d = q.fraction_denominator;
            const Real n = Round(value * d);
            const Real w = Floor(n / d);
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
        std::string text = o.last_part_decimals >= 0 && q.category_id != kTemperature
                               ? format_fixed(value, o.last_part_decimals)
                               : FormatValue(q.category_id, value, o);
        read_back = ReadNumber(text).value_or(value);
        return text;
    };
    Real last_value = 0;
    std::string last = last_text(rest, last_value);
    if (m > 1 && last_value >= size[m - 2]) {
        whole[m - 2] += 1;
        last = last_text(0, last_value);
        for (std::size_t k = m - 2; k > 0; --k) {
            const Real ratio = Round(size[k - 1] / size[k]);
            if (Fabs(size[k - 1] / size[k] - ratio) > 1e-9L * ratio || whole[k] < ratio) break;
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

ReadResult ReadPlain(const std::string& text, std::string_view given_substance) {
    std::vector<Token> tokens = Tokenize(text);
    const std::string joined = Join(tokens, 0, tokens.size());
    ReadResult r = ReadTokens(tokens, joined, given_substance);
    if (std::holds_alternative<Query>(r)) return r;
    if (std::optional<std::vector<Token>> split = SplitTouchingNumbers(tokens)) {
        ReadResult again = ReadTokens(*split, joined, given_substance);
        if (std::holds_alternative<Query>(again)) return again;
    }
    // "kg to lb", "mile in km": a query without a number means one of its first unit.
    if (!tokens.empty() && tokens[0].kind == TokenKind::kWord &&
        std::get<QueryError>(r).kind == ErrorKind::kNotANumber) {
        tokens.insert(tokens.begin(), Token{"1", TokenKind::kNumber});
        ReadResult one = ReadTokens(tokens, "1 " + joined, given_substance);
        if (std::holds_alternative<Query>(one)) return one;
    }
    return r;
}

// "how many grams in a cup of flour": the question turned round ("a cup of
// flour to grams"), split at the first "in" (or "are in", "make", ...) that
// leaves a readable query. Nothing when the text is not such a question.
std::optional<ReadResult> ReadQuestion(const std::string& text, std::string_view given_substance) {
    const std::string lower = AsciiLowered(text);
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
            ReadResult r = ReadPlain(source + " to " + target, given_substance);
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

ReadResult ReadQuery(std::string_view text, std::string_view substance) {
    const std::string plain = Plain(text);
    if (std::optional<ReadResult> question = ReadQuestion(plain, substance))
        return *std::move(question);
    return ReadPlain(plain, substance);
}

ReadResult ReadQuery(const std::vector<std::string>& words, std::string_view substance) {
    std::string text;
    for (const std::string& w : words) {
        if (!text.empty()) text += ' ';
        text += w;
    }
    return ReadQuery(text, substance);
}

void UseSubstance(Query& q, SubstanceTable table, int row) {
    const std::string before = q.substance_table == table ? SubstanceNote(q) : std::string();
    q.substance_table = table;
    q.substance = row;
    q.density = TableOf(table)[static_cast<std::size_t>(row)].density;
    q.substance_defaulted = false;
    const std::string now = SubstanceNote(q);
    const std::size_t at = before.empty() ? std::string::npos : q.read_as.find(before);
    if (at == std::string::npos)
        q.read_as += now;
    else
        q.read_as.replace(at, before.size(), now);
}

ConversionState StateOf(const Query& query, const AnswerOptions& options) {
    ConversionState s = StateFor(query, query.from.front(), query.to.front(), options);
    s.with_listing = options.with_listing;
    // The listing walks every unit; a lone answer reads only its two.
    if (s.with_listing && Units.empty()) LoadUnits();
    return s;
}

Answer AnswerQuery(const Query& q, const AnswerOptions& /*options: in the state*/,
                   const ConversionState& s) {
    Answer a;
    // The reader read the number from the same text the engine would read.
    Conversion c = Convert(s, q.from[0].number);
    const std::optional<Real> v = ConvertedValue(s, q.from[0].number);
    a.text = std::move(c.answer);
    a.listing = std::move(c.listing);
    a.refused = !v;
    a.value = v.value_or(std::numeric_limits<Real>::quiet_NaN());
    a.value_text = format_significant(a.value);
    if (v) a.result_text = std::move(c.result);
    a.rows = std::move(c.rows);
    return a;
}

Answer AnswerQuery(const Query& q, const AnswerOptions& o) {
    if (q.IsSimple()) return AnswerQuery(q, o, StateOf(q, o));
    Answer a;
    if (q.from.empty() || q.to.empty()) return a;
    // Several quantities add up in the last output unit.
    Real total = 0;
    std::string echo;
    if (q.through_density) {
        // A volume of Capacity and Volume (cubic metres) against a mass of
        // Mass and Weight (kilograms), through kilograms per litre.
        Real kilograms = 0;
        for (const Quantity& x : q.from) {
            const T_unit& u = UnitAt(x.unit);
            kilograms += u.category_id == kMassAndWeight ? x.number * u.factor
                                                         : x.number * u.factor * 1000 * q.density;
            echo += (echo.empty() ? "" : " ") + format_general(x.number) + " " + u.name;
        }
        const T_unit& out = UnitAt(q.to.back());
        a.value = out.category_id == kMassAndWeight ? kilograms / out.factor
                                                    : kilograms / q.density / 1000 / out.factor;
        a.result_text = FormatValue(q.category_id, a.value, o);
        a.text = echo + " = " + a.result_text + " " + out.name;
        a.value_text = format_significant(a.value);
        return a;
    }
    for (const Quantity& x : q.from) {
        const std::optional<Real> v = ConvertedValue(StateFor(q, x, q.to.back(), o));
        if (!v) {
            a.refused = true;
            a.text = kBelowAbsoluteZeroAnswer;
            a.value = std::numeric_limits<Real>::quiet_NaN();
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
