// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's entry points: a query's text through the stages (words, sides,
// one reading) to a Query, and its answer through the engine.
#include "reader/query.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <span>

#include "catalogue/data_unit.h"
#include "engine/format.h"
#include "engine/forms.h"
#include "engine/number_text.h"
#include "engine/temperature.h"
#include "names/folding.h"
#include "reader/dimensions.h"
#include "reader/reading.h"
#include "reader/sides.h"
#include "reader/words.h"

namespace query {

const char* const kQueryGrammar =
    "QUERY      FROM [SEP] TO\n"
    "           | how many UNIT in FROM      the question turned round\n"
    "                                        (\"how many g in a cup of flour\")\n"
    "           | FROM is how many UNIT      (\"500 ml is how many cups\")\n"
    "           it may start with \"convert\" or \"what is\" and end with \"?\"\n"
    "           a difference of temperatures, asked in words (\"a 10 C rise\n"
    "           in F\", \"3 F colder in C\", \"delta 5 K in F\") or by its name\n"
    "           (\"5 delta_degC to delta_degF\"), converts by the degrees\n"
    "           alone: no zero point, no absolute zero\n"
    "FROM       [NUMBER] UNIT [SUBSTANCE] {NUMBER UNIT} [NUMBER]\n"
    "           without a number, one of the unit (\"kg to lb\"); a number\n"
    "           may touch its unit (\"10km\", \"-40F\"); quantities of one\n"
    "           category add up (\"5 ft 3 in\", \"5'11\\\"\", \"6ft2\", \"1 h + 20 min\n"
    "           + 5 s\", \"1 mile plus 200 yd\"; without TO, in the last unit); a last\n"
    "           number without a unit counts in the unit below the one\n"
    "           before it: inches after feet, ounces after pounds, pounds\n"
    "           after stone, minutes after hours, seconds after minutes\n"
    "           (\"6 ft 2\"); \"of\" may come before the substance (\"2 cups of\n"
    "           flour\")\n"
    "SEP        to | in | into | as | -> | => | = | =? | >  (may touch its\n"
    "           words: \"10lb=kg\", \"1m>cm\"; may be left out: \"10 mi km\");\n"
    "           the last one that leaves a readable query counts\n"
    "TO         UNIT [SUBSTANCE]             one unit\n"
    "           UNIT UNIT {UNIT}             mixed output, largest unit\n"
    "                                        first: whole units, the rest\n"
    "                                        in the last (\"1.75 m to ft in\",\n"
    "                                        or as a list: \"ft;in\", \"hr;min;sec\")\n"
    "           [UNIT ...] 1/D UNIT          the last part to the nearest\n"
    "                                        1/D, D = 2, 3, 4, 8, 16, 32 or 64\n"
    "                                        (\"3.7 in to 1/16 in\")\n"
    "           a fraction asked at the end: \"to the nearest 1/8\" (16th,\n"
    "           sixteenth, inch), \"in 32nds\", \"to 1/16\", \"in fractional\n"
    "           inches\", or \"as a fraction\" for the unit's usual ones:\n"
    "           1/2 to 1/64 for lengths, the coarsest within 0.001 of the\n"
    "           unit, and halves, thirds, quarters or eighths for others;\n"
    "           without a target, in the units typed (\"1.375 in to\n"
    "           fraction\"), but eighths and finer of a metric length in\n"
    "           inches (\"3 mm in 32nds\"); the answer says \"exactly\", or\n"
    "           how much it was rounded\n"
    "NUMBER     as the window reads it: 1.5, -40, .5, 2e-3; a fraction or\n"
    "           a mixed number: 1/2, 1 1/2, -2 3/4 (or with the signs for\n"
    "           1/2, 1/4, 3/4, 1/3, 2/3, 1/8 ...); \"a\", \"an\", \"one\",\n"
    "           \"half a\", \"two\" ... \"twelve\", \"a dozen\" first; \"2 and a\n"
    "           half\"; \"1 million\"; minutes and seconds as 5:30\n"
    "UNIT       a list line, name, symbol, plural, row key or alias: mile,\n"
    "           mi, miles, kph, km per hour, m^2, \"mile [british & us]\";\n"
    "           US, UK, imperial or metric before or after it names the\n"
    "           system (\"US cup\", \"1 pint UK\"); units no row holds read by\n"
    "           their dimensions: \"furlong/fortnight\", \"kg m/s^2\", \"g/cm^3\",\n"
    "           \"km h^-1\"; quantities multiplied or divided (\"12 ft x 10 ft\",\n"
    "           \"1 mile / 8 min\"); a misspelt unit where one plainly fits\n"
    "           (\"miels\"), said in the note\n"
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
    "\"dry\" is said; a barrel is the liquid barrel, but the oil barrel of 42\n"
    "U.S. gallons (bbl) beside oil, crude or petroleum (\"a barrel of oil\").\n"
    "Case matters only where it tells units apart: MB is the megabyte and Mb\n"
    "the megabit, NM the nautical mile and nm the nanometre, Cal the\n"
    "kilocalorie and cal the calorie; otherwise any case reads (KM, Km, km).\n"
    "A mass against a volume without a substance uses water.\n"
    "When a word had other readings, the \"read as:\" note on standard error\n"
    "names the one taken, the rule that chose it and the others.\n"
    "A word of five letters or more that names nothing, one slip (a letter\n"
    "more, less or changed, two swapped) from one unit that fits the query,\n"
    "is read as that unit, and the note says so (\"100 km to miels\"); where\n"
    "two units would fit, or it may be a substance, it is refused.\n";

namespace {

using namespace detail;

// ---------------------------------------------------------------------------
// Answering.

// How a mixed or fractional output writes a unit: its symbol; else its
// shortest plain alias ("oz" for the ounce, "st" for the stone); else its name.
// A plain count (symbol "1") is written after its number as nothing.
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
        if (plain && alias.size() < u.name.size() && (best.empty() || alias.size() < best.size()))
            best = alias;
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

// " in" after a number, or nothing after a plain count ("1/2" of 50 percent).
std::string After(const T_unit& u) {
    const std::string unit = Short(u);
    return unit == "1" ? std::string() : " " + unit;
}

// The step of a fractional last part: the one asked, else the first of the
// unit's usual fractions (the coarsest, the simplest) within a thousandth of
// the unit, else a rule's finest or a cook's nearest.
int StepFor(const Query& q, Real value) {
    if (q.fraction_denominator != 0) return q.fraction_denominator;
    static constexpr int kRule[] = {1, 2, 4, 8, 16, 32, 64};
    static constexpr int kKitchen[] = {1, 2, 3, 4, 8};
    const bool rule = q.fraction_family == FractionFamily::kRule;
    const std::span<const int> steps = rule ? std::span<const int>(kRule) : kKitchen;
    // A thousandth, and the last digits of a value worked out in binary.
    static const Real tolerance = *ReadNumber("0.001000000000001");
    int best = steps.back();
    Real best_error = -1;
    for (const int step : steps) {
        const Real d = step;
        const Real error = Fabs(Round(value * d) / d - value);
        if (error <= tolerance) return step;
        if (!rule && (best_error < 0 || error < best_error)) {
            best = step;
            best_error = error;
        }
    }
    return best;
}

// The last part of a mixed or fractional output as written ("6 3/8"), and
// its step (0 where no fraction was written).
struct LastPart {
    std::string text;
    int step = 0;
};

// "5 ft 8.8976377952756 in", "3 11/16 in": whole units but the last, the
// sign once, and a last part that rounds up to a whole unit carried.
std::string MixedText(const Query& q, Real total, const AnswerOptions& o, Real& shown,
                      LastPart& part) {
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
    const int step = q.HasFraction() && IsFinite(rest) && rest < 1e15L ? StepFor(q, rest) : 0;
    part.step = step;
    auto last_text = [&](Real value, Real& read_back) {
        if (step != 0) {
            const Real d = step;
            const Real n = Round(value * d);
            const Real w = Floor(n / d);
            long long num = static_cast<long long>(n - w * d);
            long long den = step;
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
    part.text = (m == 1 && negative && !zero ? "-" : "") + last;
    text += last + After(UnitAt(q.to.back()));
    return text;
}

// A fractional output's answer: "3.7 inch ≈ 3 11/16 in (nearest 1/16 in,
// rounded down by 0.0125 in)", "1.375 inch = 1 3/8 in exactly". The value
// stays the exact one; the rounding is said in the text.
void AnswerInFractions(const Query& q, Real total, const std::string& echo, const AnswerOptions& o,
                       Answer& a) {
    Real shown = 0;
    LastPart part;
    a.result_text = MixedText(q, total, o, shown, part);
    a.value = total;
    if (part.step == 0) {  // nothing a fraction writes: Infinity, 1e20
        a.text = echo + " = " + a.result_text;
        return;
    }
    a.fraction = part.text;
    a.fraction_denominator = part.step;
    // Equal to the last digits that a value worked out in binary keeps.
    static const Real exactness = *ReadNumber("1e-15");
    const Real error = shown - total;
    a.fraction_exact = Fabs(error) <= Fabs(total) * exactness;
    if (a.fraction_exact) {
        a.text = echo + " = " + a.result_text + " exactly";
        return;
    }
    const std::string unit = After(UnitAt(q.to.back()));
    a.text = echo + " \xE2\x89\x88 " + a.result_text + " (nearest " +
             (part.step == 1 ? std::string("whole") : "1/" + std::to_string(part.step)) + unit +
             ", rounded " + (error > 0 ? "up" : "down") + " by " +
             format_significant(Fabs(error), 3) + unit + ")";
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

// "5k in miles", "10K run in miles": a k touching its number, and nothing
// else after the digits, is the kelvin where that reads (it is a temperature
// only against temperatures) and else the kilometre of a race's distance.
// The text with each such k written "km", or nothing where there is none.
std::optional<std::string> RaceKilometres(const std::string& text) {
    std::string out;
    bool any = false;
    for (const std::string& word : SplitString(" ", text, 0)) {
        if (!out.empty()) out += ' ';
        out += word;
        const std::string_view digits = std::string_view(word).substr(0, word.size() - 1);
        if (word.size() >= 2 && (word.back() == 'k' || word.back() == 'K') &&
            IsDigit(digits.back()) && ReadNumber(digits)) {
            out.insert(out.size() - 1, " ");
            out += 'm';
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return out;
}

// "room temperature in f", "speed of light in km/s": no number anywhere, and
// words in its place that are no unit, so the quantity itself is missing.
// `tokens` has the "1" of the unit's reading first.
std::optional<QueryError> NoNumber(const std::vector<Token>& tokens) {
    for (std::size_t i = 1; i < tokens.size(); ++i)
        if (tokens[i].kind == TokenKind::kNumber || tokens[i].kind == TokenKind::kFraction)
            return std::nullopt;
    std::size_t sep = tokens.size();
    for (std::size_t i = tokens.size() - 1; i > 1; --i)
        if (tokens[i].kind == TokenKind::kSeparator && i + 1 < tokens.size()) {
            sep = i;
            break;
        }
    // A unit among the words ("lots of km", "seconds in a day") or a word
    // that starts as a number does ("25%"): the first word is in a number's
    // place, and "not a number" says so. ("of" is never the "oF" of degrees
    // Fahrenheit here.)
    // One word alone ("foo") is simply not a number.
    if (tokens.size() < 3 || IsDigit(tokens[1].text[0]) || tokens[1].text[0] == '-' ||
        tokens[1].text[0] == '+')
        return std::nullopt;
    for (std::size_t i = 1; i < sep; ++i)
        if (AsciiLowered(tokens[i].text) != "of" && !ExactUnits(tokens[i].text).empty())
            return std::nullopt;
    std::string message = "no number: " + Quoted(Join(tokens, 1, sep)) + " names no quantity";
    if (sep < tokens.size())
        message += "; write one, as " + Quoted("NUMBER UNIT " + Join(tokens, sep, tokens.size()));
    return QueryError{ErrorKind::kNotANumber, std::move(message), {}};
}

// "what's the time", "hello": no number, no unit and no digit (which may be
// a number in another notation, "0,5"), so no quantity at all.
bool NamesNoQuantity(const std::vector<Token>& tokens) {
    for (const Token& t : tokens)
        if (t.kind == TokenKind::kNumber || t.kind == TokenKind::kFraction ||
            std::any_of(t.text.begin(), t.text.end(), IsDigit) ||
            (t.kind == TokenKind::kWord && !ExactUnits(t.text).empty()))
            return false;
    return true;
}

ReadResult ReadPlain(const std::string& text, std::string_view given_substance,
                     bool race_k = true) {
    std::vector<Token> tokens = Tokenize(text);
    const std::string joined = Join(tokens, 0, tokens.size());
    ReadResult r = ReadTokens(tokens, joined, given_substance);
    if (std::holds_alternative<Query>(r)) return r;
    // The first reading's error is the one told.
    const UntoldErrors untold;
    if (std::optional<std::vector<Token>> split = SplitTouchingNumbers(tokens)) {
        ReadResult again = ReadTokens(*split, joined, given_substance);
        if (std::holds_alternative<Query>(again)) return again;
    }
    if (race_k)
        if (const std::optional<std::string> km = RaceKilometres(text)) {
            ReadResult race = ReadPlain(*km, given_substance, false);
            if (Query* q = std::get_if<Query>(&race)) {
                q->text = joined;
                q->ambiguous = true;
                q->read_as +=
                    "; k after a number as kilometer (a race's distance; kelvin "
                    "only against a temperature)";
                return race;
            }
        }
    const bool no_quantity = NamesNoQuantity(tokens);
    // "kg to lb", "mile in km": a query without a number means one of its first unit.
    if (!tokens.empty() && tokens[0].kind == TokenKind::kWord &&
        std::get<QueryError>(r).kind == ErrorKind::kNotANumber) {
        // ("seconds in a day" asks a question, and "km to" names no target.)
        const bool unit_first = tokens.size() > 2 && tokens[1].kind == TokenKind::kSeparator &&
                                AsciiLowered(tokens[1].text) != "in" &&
                                !ExactUnits(tokens[0].text).empty();
        tokens.insert(tokens.begin(), Token{"1", TokenKind::kNumber});
        ReadResult one = ReadTokens(tokens, "1 " + joined, given_substance);
        // "W -> J": the first word is a unit, so what is wrong is elsewhere.
        if (std::holds_alternative<Query>(one) || unit_first) return one;
        if (!no_quantity)
            if (std::optional<QueryError> none = NoNumber(tokens)) return *none;
    }
    if (std::get<QueryError>(r).kind == ErrorKind::kNotANumber && no_quantity)
        return QueryError{ErrorKind::kNotANumber,
                          "no quantity in " + Quoted(joined) +
                              ": write a number, its unit and the unit to convert to (\"10 mi "
                              "to km\")",
                          {}};
    return r;
}

// "how many grams in a cup of flour": the question turned round ("a cup of
// flour to grams"), split at the first "in" (or "are in", "make", ...) that
// leaves a readable query. Nothing when the text is not such a question.
std::optional<ReadResult> ReadQuestion(const std::string& text, std::string_view given_substance) {
    const std::string lower = AsciiLowered(text);
    // German asks "wie viel cm sind 6 Fuß".
    std::size_t asked = 0;
    for (const std::string_view ask : {"how many ", "wie viele ", "wie viel ", "wieviel "})
        if (lower.starts_with(ask)) {
            asked = ask.size();
            break;
        }
    if (asked == 0) return std::nullopt;
    const std::string rest = text.substr(asked);
    const std::string rest_lower = lower.substr(asked);
    // "wie viel sind 10 Meilen in km", "how many is 5 ft in cm": nothing is
    // asked before the verb, and the rest is a plain query.
    for (const std::string_view verb : {"sind ", "ist ", "is ", "are "})
        if (rest_lower.starts_with(verb)) return std::nullopt;
    std::optional<ReadResult> first;
    std::optional<UntoldErrors> untold;  // once the error to tell is kept
    for (std::size_t at = rest_lower.find(' '); at != std::string::npos;
         at = rest_lower.find(' ', at + 1)) {
        for (const std::string_view joint :
             {" are there in ", " are in ",  " is in ",      " in ",        " make ",
              " makes ",        " to ",      " is ",         " are ",       " equals ",
              " equal ",        " sind in ", " gibt es in ", " passen in ", " sind ",
              " ist ",          " hat ",     " haben ",      " ergeben ",   " ergibt "}) {
            if (rest_lower.compare(at, joint.size(), joint) != 0) continue;
            const std::string target = rest.substr(0, at);
            const std::string source = Plain(rest.substr(at + joint.size()));
            ReadResult r = ReadPlain(source + " to " + target, given_substance);
            if (std::holds_alternative<Query>(r)) return r;
            if (!first) {
                first = std::move(r);
                untold.emplace();
            }
        }
    }
    if (!first)
        return QueryError{
            ErrorKind::kSyntax, "how many of what in what? (\"how many g in 1 cup of flour\")", {}};
    return first;
}

// A word of the text names a temperature scale ("C", "kelvin", "degF").
bool NamesATemperature(const std::string& text) {
    for (const Token& t : Tokenize(Plain(text))) {
        if (t.kind != TokenKind::kWord) continue;
        for (const Candidate& c : ExactUnits(t.text))
            if (c.category_id == kTemperature) return true;
    }
    return false;
}

// "2 cups to", "pints to", "4 pints of": a query that stops where its target
// should start; said before anything else is found wrong with it.
std::optional<QueryError> TargetMissing(const std::string& plain) {
    const std::vector<Token> tokens = Tokenize(plain);
    if (tokens.size() < 2) return std::nullopt;
    const Token& last = tokens.back();
    const std::string word = AsciiLowered(last.text);
    // A closing "in" may be inches ("10 in"), read as such.
    if ((last.kind == TokenKind::kSeparator && word != "in") || word == "of")
        return QueryError{ErrorKind::kNoTarget,
                          "nothing to convert to after " + Quoted(last.text) + " (add " +
                              (word == "of" ? "a substance and a unit: " : "a unit: ") +
                              Quoted(Join(tokens, 0, tokens.size()) +
                                     (word == "of" ? " SUBSTANCE to UNIT" : " UNIT")) +
                              ")",
                          {}};
    return std::nullopt;
}

ReadResult ReadText(std::string_view text, std::string_view substance) {
    const std::string plain = Plain(text);
    if (std::optional<QueryError> e = TargetMissing(plain)) return *std::move(e);
    if (std::optional<ReadResult> question = ReadQuestion(plain, substance))
        return *std::move(question);
    return ReadPlain(plain, substance);
}

// A text read whole, a difference of temperatures included.
ReadResult ReadWords(std::string_view text, std::string_view substance) {
    // "a 10 C rise in F": a difference when the words around it read as a
    // temperature; any other reading is the text's own ("10 drops to ml").
    std::optional<DifferenceAsk> ask = DifferenceAsked(text);
    if (!ask) return ReadText(text, substance);
    ReadResult r = ReadText(ask->text, substance);
    if (auto* q = std::get_if<Query>(&r); q != nullptr && q->category_id == kTemperature) {
        NoteDifference(*q, ask->word);
        const std::vector<Token> typed = Tokenize(Plain(text));
        q->text = Join(typed, 0, typed.size());
        return r;
    }
    // The words asked for a difference and the rest speaks of temperatures:
    // what is wrong is in the rest ("delta T of 5 K in R", "a rise of 5 C
    // and 3 C in F"), not in the words left out. Otherwise the text is read
    // as it stands ("10 drops to ml").
    // A number missing is missing from both, said in the words typed.
    if (const auto* e = std::get_if<QueryError>(&r);
        e != nullptr && e->kind != ErrorKind::kNotANumber && NamesATemperature(ask->text))
        return r;
    return ReadText(text, substance);
}

// FRACTIONS ASKED IN WORDS. "1.375 in to fraction", "0.333 cup as a
// fraction", "5.53 ft to ft in to the nearest 1/8": the words that ask are
// left out (reader/words.h), the rest is read, and its last output part is
// rounded to the step asked, or to the usual fractions of its unit. A rest
// with no unit to convert to converts to its own units ("1.375 in" to
// inches, "5 ft 3.3 in" to feet and inches). A unit of the step ("to the
// nearest 1/16 inch") is the one converted to, or one more after the others
// ("5.53 ft to ft to the nearest 1/8 in").

// The usual fractions of a category's units: a rule's for lengths, none for
// scales and data sizes (which nobody writes as fractions), a cook's for
// the rest.
std::optional<FractionFamily> FamilyOf(int category_id) {
    if (category_id == kDistanceAndLength) return FractionFamily::kRule;
    if (category_id == kTemperature || category_id == kComputerStorage ||
        category_id == kDataTransferRate)
        return std::nullopt;
    return FractionFamily::kKitchen;
}

// The typed units of a text's quantities, as a target of their own ("ft
// in" of "5 ft 3.3 in"), or nothing.
std::optional<std::string> OwnUnits(const std::string& text) {
    const std::vector<Token> t = Tokenize(Plain(text));
    std::size_t first = 0;
    while (first < t.size() && t[first].kind != TokenKind::kNumber &&
           t[first].kind != TokenKind::kFraction)
        ++first;
    if (first == t.size()) return std::nullopt;
    const UntoldErrors untold;
    const SideResult from = ReadFrom(t, first, t.size());
    const Side* side = std::get_if<Side>(&from);
    if (side == nullptr || side->units.empty()) return std::nullopt;
    std::string units;
    for (const NamedUnit& u : side->units) units += (units.empty() ? "" : " ") + u.typed;
    return units;
}

// A metre, or the metre times a power of ten (a millimetre, a kilometre).
bool IsDecimalMetre(const T_unit& u) {
    Real r = u.factor;
    if (!(r > 0)) return false;
    for (int i = 0; i < 40 && r >= 10; ++i) r /= 10;
    for (int i = 0; i < 40 && r < 1; ++i) r *= 10;
    return Fabs(r - 1) < *ReadNumber("1e-12") || Fabs(r - 10) < *ReadNumber("1e-11");
}

// The rest of a fraction ask, read with the unit of its step, or where its
// words are quantities alone ("1.375 in", "5'11.3\"", "1 1/2 cups of
// flour"), in their own units.
ReadResult ReadRest(const std::string& text, const FractionAsk& ask, std::string_view substance) {
    if (ask.unit.empty()) {
        const std::optional<std::string> units = OwnUnits(text);
        if (!units) return ReadWords(text, substance);
        ReadResult own = ReadWords(text + " to " + *units, substance);
        if (const auto* q = std::get_if<Query>(&own)) {
            // "50 percent to fraction": a ratio as a fraction is one of one.
            if (q->category_id == kFractionsPercent && UnitAt(q->to.back()).factor < 1) {
                ReadResult ratio = ReadWords(text + " to unit [quantity]", substance);
                if (std::holds_alternative<Query>(ratio)) return ratio;
            }
            // "3 mm in 32nds", "6 mm to the nearest 1/16": eighths and finer of
            // a metric length are an inch's; metric units are not so divided.
            if (q->category_id == kDistanceAndLength && ask.denominator >= 8 &&
                IsDecimalMetre(UnitAt(q->to.back()))) {
                ReadResult inches = ReadWords(text + " to inch", substance);
                if (auto* in = std::get_if<Query>(&inches)) {
                    in->ambiguous = true;
                    in->read_as += "; " + Quoted(ask.words) +
                                   " of an inch (a metric length is not divided in 1/" +
                                   std::to_string(ask.denominator) + ")";
                    return inches;
                }
            }
            return own;
        }
        ReadResult r = ReadWords(text, substance);
        // Nothing else to convert to: why the units typed do not read is the error.
        if (const auto* e = std::get_if<QueryError>(&r); e && e->kind == ErrorKind::kNoTarget)
            return own;
        return r;
    }
    ReadResult r = ReadWords(text, substance);
    if (const auto* q = std::get_if<Query>(&r)) {
        const std::vector<Candidate> step = ExactUnits(ask.unit);
        if (std::any_of(step.begin(), step.end(),
                        [&](const Candidate& c) { return c.index == q->to.back(); }))
            return r;
        return ReadWords(text + " " + ask.unit, substance);
    }
    if (std::get<QueryError>(r).kind == ErrorKind::kNoTarget)
        return ReadWords(text + " to " + ask.unit, substance);
    return r;
}

// The step asked of a reading, or why it cannot have one.
std::optional<QueryError> AskFraction(Query& q, const FractionAsk& ask) {
    if (q.HasFraction())
        return QueryError{ErrorKind::kSyntax,
                          "two steps asked: " + Quoted(ask.words) + " and one before the unit",
                          {}};
    const std::string head = ReadingHead(q);
    if (ask.denominator == 0) {
        const std::optional<FractionFamily> family = FamilyOf(q.category_id);
        if (!family)
            return QueryError{ErrorKind::kBadFraction,
                              Quoted(ask.words) + ": " + CategoryName(q.category_id) +
                                  " has no usual fractions; name the step, as in \"to the "
                                  "nearest 1/2\"",
                              {}};
        q.fraction_family = *family;
    } else if (ask.denominator != 1 && !IsStepDenominator(ask.denominator)) {
        return BadStep(ask.words);
    } else {
        q.fraction_denominator = ask.denominator;
    }
    if (std::optional<QueryError> e = CheckOutputs(q)) return e;
    if (q.read_as.starts_with(head)) q.read_as.replace(0, head.size(), ReadingHead(q));
    if (q.fraction_family != FractionFamily::kNone) {
        // The step is chosen by the value: the note says by which rule.
        const std::string unit = After(UnitAt(q.to.back()));
        q.ambiguous = true;
        q.read_as += "; " + Quoted(ask.words) + ": " +
                     (q.fraction_family == FractionFamily::kRule
                          ? "the coarsest of 1/2 to 1/64" + unit + " within 0.001" + unit +
                                ", else the nearest 1/64" + unit
                          : "the simplest of 1/2, 1/3, 1/4 and 1/8" + unit + " within 0.001" +
                                unit + ", else the nearest of them");
    }
    return std::nullopt;
}

// Reads a text whose last words ask for a fraction: a separator before them
// may have been a unit ("1.375 in fraction"), which is read as one first
// where the rest already names a target ("5.53 ft to ft in fractions").
ReadResult ReadFractionAsked(std::string_view text, const FractionAsk& ask,
                             std::string_view substance) {
    std::vector<std::string> rests{ask.text};
    if (!ask.separator.empty()) {
        const std::string kept = ask.text + " " + ask.separator;
        bool target = false;
        for (const Token& t : Tokenize(ask.text))
            target = target || t.kind == TokenKind::kSeparator;
        rests.insert(target ? rests.begin() : rests.end(), kept);
    }
    std::optional<ReadResult> first;
    for (const std::string& rest : rests) {
        ReadResult r = ReadRest(rest, ask, substance);
        if (auto* q = std::get_if<Query>(&r)) {
            // The rest reads: what is wrong, if anything, is the fraction.
            if (std::optional<QueryError> e = AskFraction(*q, ask)) return *std::move(e);
            const std::vector<Token> typed = Tokenize(Plain(text));
            q->text = Join(typed, 0, typed.size());
            return r;
        }
        if (!first) first = std::move(r);
    }
    return *std::move(first);
}

// A text read whole, the fraction asked at its end included.
ReadResult ReadAsked(std::string_view text, std::string_view substance) {
    std::optional<FractionAsk> ask = FractionAsked(text);
    if (!ask) return ReadWords(text, substance);
    // "2 cwt in quarters": a word that names a unit is that unit where it reads.
    if (ask->may_be_unit) {
        ReadResult r = ReadWords(text, substance);
        if (std::holds_alternative<Query>(r)) return r;
    }
    ReadResult r = ReadFractionAsked(text, *ask, substance);
    if (std::holds_alternative<Query>(r)) return r;
    // The words did not ask after all, or what is wrong is in the rest.
    {
        const UntoldErrors untold;
        ReadResult whole = ReadWords(text, substance);
        if (std::holds_alternative<Query>(whole)) return whole;
    }
    return r;
}

// TYPOS TAKEN. A query that does not read may hold a misspelt unit ("100
// km to miels"). A word is taken for a unit only where the meaning is plain:
// it has five letters or more (a shorter word is too near too many), names
// nothing (no unit, substance, category or word the reader knows) and may
// be no substance either (none of their words starts with it or lies one
// edit from it: a density is never changed by a guess); and the unit keys
// one edit from it (UnitKeysOneEditFrom) are tried in its place. Of the
// readings that then convert, those with the fewest words changed count;
// they must all mean one thing (the same units and substance: "inchs" as
// "inch" or "inches"), or else those of them with the fewest edits other
// than a swap of two neighbours, where all the letters were typed ("miels"
// is "miles" rather than "mils"). Each key taken must name one of the
// reading's units, of a common system. Anything else stays the refusal it
// was, with its suggestions. The note names each word taken.
struct TypoWord {
    std::size_t at = 0, size = 0;
    std::vector<NearKey> keys;
};

// The words of letters that may be misspelt units, each with its near keys.
std::vector<TypoWord> MisspeltWords(std::string_view text) {
    std::vector<TypoWord> out;
    const auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    // No unit is written before its number: a word there ("chair 10 km to
    // miles") would become a quantity of its own. A question names its target
    // first ("how many ounzes in 2 cups").
    std::size_t i = 0;
    const std::string lower_text = AsciiLowered(text);
    if (!lower_text.starts_with("how many ") && !lower_text.starts_with("wie viel") &&
        !lower_text.starts_with("wieviel"))
        i = std::min(text.size(), text.find_first_of("0123456789"));
    while (i < text.size()) {
        if (!letter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t letters = 0;
        for (; i < text.size() && letter(text[i]); ++i)
            letters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (letters < 5) continue;
        const std::string_view word = text.substr(start, i - start);
        if (IsKnownWord(AsciiLowered(word))) continue;
        ResolveOptions o;
        o.kinds = kAllKinds;
        o.worst = Match::kKey;
        o.ranked = false;
        if (!Resolve(word, o).empty()) continue;
        o.kinds = kSubstances;
        o.worst = Match::kTypo;
        // A word of a substance's name that is a unit's ("gravel, dry 1/4 to 2
        // inch") says nothing of the substance.
        const std::string lower = AsciiLowered(word);
        bool substance = false;
        for (const Candidate& c : Resolve(word, o)) {
            const std::string name = AsciiLowered(c.text);
            for (std::size_t at = 0; at < name.size() && !substance;) {
                while (at < name.size() && !letter(name[at])) ++at;
                std::size_t end = at;
                while (end < name.size() && letter(name[end])) ++end;
                const std::string_view part = std::string_view(name).substr(at, end - at);
                substance = !part.empty() &&
                            (part.starts_with(lower) || EditDistance(lower, part, 1) <= 1) &&
                            ExactUnits(part).empty();
                at = end;
            }
            if (substance) break;
        }
        if (substance) continue;
        TypoWord w{start, i - start, UnitKeysOneEditFrom(word)};
        if (!w.keys.empty()) out.push_back(std::move(w));
    }
    return out;
}

bool SameMeaning(const Query& a, const Query& b) {
    const auto units = [](const Query& q) {
        std::vector<int> u;
        for (const Quantity& x : q.from) u.push_back(x.unit);
        return u;
    };
    return a.category_id == b.category_id && units(a) == units(b) && a.to == b.to &&
           a.substance_table == b.substance_table && a.substance == b.substance &&
           a.through_density == b.through_density && a.difference == b.difference;
}

// The reading may have taken a namesake of another system ("Tassen" as the
// U.S. cup): the unit's name is what the key must name.
bool ReadsAsAUnitOf(std::string_view key, const Query& q) {
    std::vector<int> units = q.to;
    for (const Quantity& x : q.from) units.push_back(x.unit);
    const std::vector<Candidate> named = ExactUnits(key);
    for (const int u : units)
        if (SystemTier(UnitAt(u).subcategory_id) == 0)
            for (const Candidate& c : named)
                if (UnitAt(c.index).name == UnitAt(u).name) return true;
    return false;
}

std::optional<Query> ReadTyposTaken(std::string_view text, std::string_view substance) {
    std::vector<TypoWord> words = MisspeltWords(text);
    // Three words at most: a text of more slips than that is not a query to guess at.
    if (words.empty() || words.size() > 3) return std::nullopt;
    struct Taken {
        Query query;
        std::size_t changed = 0;
        std::size_t not_swaps = 0;
        std::string note;
    };
    std::vector<Taken> read;
    // Each word as typed (choice 0) or as one of its keys.
    std::vector<std::size_t> choice(words.size(), 0);
    const UntoldErrors untold;
    for (;;) {
        std::size_t k = 0;
        while (k < words.size() && ++choice[k] > words[k].keys.size()) choice[k++] = 0;
        if (k == words.size()) break;
        std::string typed;
        Taken t;
        std::size_t from = 0;
        for (std::size_t w = 0; w < words.size(); ++w) {
            typed.append(text.substr(from, words[w].at - from));
            from = words[w].at + words[w].size;
            const std::string_view word = text.substr(words[w].at, words[w].size);
            if (choice[w] == 0) {
                typed.append(word);
                continue;
            }
            const NearKey& key = words[w].keys[choice[w] - 1];
            typed.append(key.key);
            ++t.changed;
            t.not_swaps += key.swap ? 0 : 1;
            t.note += (t.note.empty() ? "; read " : ", ") + Quoted(word) + " as " + Quoted(key.key);
        }
        typed.append(text.substr(from));
        ReadResult r = ReadAsked(typed, substance);
        Query* q = std::get_if<Query>(&r);
        // Each key taken must be one of the reading's units, and of a common
        // system: a slip never names a substance ("rains" as "rais" would
        // start "raisins") nor a historical unit ("pools" as the Russian pood).
        for (std::size_t w = 0; q != nullptr && w < words.size(); ++w)
            if (choice[w] != 0 && !ReadsAsAUnitOf(words[w].keys[choice[w] - 1].key, *q))
                q = nullptr;
        if (q != nullptr) {
            t.query = std::move(*q);
            read.push_back(std::move(t));
        }
    }
    if (read.empty()) return std::nullopt;
    std::size_t fewest = read.front().changed;
    for (const Taken& t : read) fewest = std::min(fewest, t.changed);
    std::erase_if(read, [&](const Taken& t) { return t.changed != fewest; });
    const auto one_meaning = [&] {
        return std::all_of(read.begin(), read.end(), [&](const Taken& t) {
            return SameMeaning(t.query, read.front().query);
        });
    };
    if (!one_meaning()) {
        std::size_t fewest_other = read.front().not_swaps;
        for (const Taken& t : read) fewest_other = std::min(fewest_other, t.not_swaps);
        std::erase_if(read, [&](const Taken& t) { return t.not_swaps != fewest_other; });
        if (!one_meaning()) return std::nullopt;
    }
    Query q = std::move(read.front().query);
    q.read_as += read.front().note;
    q.ambiguous = true;
    const std::vector<Token> tokens = Tokenize(Plain(text));
    q.text = Join(tokens, 0, tokens.size());
    return q;
}

}  // namespace

ReadResult ReadQuery(std::string_view text, std::string_view substance) {
    // "12 ft x 10 ft in m" is an area, never 22 feet.
    std::optional<ReadResult> product;
    if (substance.empty() && AsksAProduct(text)) product = ReadDimensional(text);
    ReadResult r = product ? *std::move(product) : ReadAsked(text, substance);
    // "furlong/fortnight", "12 ft x 10 ft": units no row holds, by their dimensions.
    if (!product && std::holds_alternative<QueryError>(r) && substance.empty())
        if (std::optional<ReadResult> compound = ReadDimensional(text)) r = *std::move(compound);
    // "100 kilometers to miels": a misspelt unit, where one plainly fits.
    if (const auto* e = std::get_if<QueryError>(&r); e != nullptr && e->kind != ErrorKind::kEmpty)
        if (std::optional<Query> taken = ReadTyposTaken(text, substance)) r = *std::move(taken);
    // "1.000 m" under a decimal comma: a thousand, and said so, as a reader
    // of decimal points would take it for one.
    if (auto* q = std::get_if<Query>(&r))
        for (const std::string& n : DotGroupedNumbers(text)) {
            std::string digits = n;
            std::erase(digits, '.');
            q->read_as += "; " + n + " as " + digits + " (the dot groups digits)";
            q->ambiguous = true;
        }
    return r;
}

bool TakenAsTyped(std::string_view word) {
    // Digits alone and a sign are never rewritten; a point or a comma may be.
    if (word.find_first_of(".,") == std::string_view::npos) return true;
    return Plain(word) == word;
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
    return s;
}

Answer AnswerQuery(const Query& q, const ConversionState& s) {
    Answer a;
    // The reader read the number from the same text the engine would read.
    Conversion c = Convert(s, q.from[0].number);
    const std::optional<Real> v = ConvertedValueInFull(s, q.from[0].number);
    a.text = std::move(c.answer);
    a.listing = std::move(c.listing);
    a.refused = !v;
    a.value = v.value_or(std::numeric_limits<Real>::quiet_NaN());
    a.value_text = format_significant(a.value);
    if (v) a.result_text = std::move(c.result);
    if (v && s.category_id == kTemperature) {
        // The engine's line is the window's, at 7 decimals; the answer keeps
        // every digit (the listing stays the window's).
        a.result_text = format_general(*v);
        a.text = format_general(q.from[0].number) + " " + s.input.name + " = " + a.result_text +
                 " " + s.output.name;
    }
    a.rows = std::move(c.rows);
    return a;
}

Answer AnswerQuery(const Query& q, const AnswerOptions& o) {
    if (q.IsSimple()) return AnswerQuery(q, StateOf(q, o));
    Answer a;
    if (q.compound && !q.from.empty()) {
        const Query::Compound& c = *q.compound;
        const Real si = q.from[0].number * c.from_si;
        a.value = (c.inverse ? 1 / si : si) / c.to_si;
        a.result_text = FormatValue(q.category_id, a.value, o);
        a.text = format_general(q.from[0].number) + " " + c.from_text + " = " + a.result_text +
                 " " + c.to_text;
        a.value_text = format_significant(a.value);
        return a;
    }
    if (q.from.empty() || q.to.empty()) return a;
    if (q.difference) {
        // Temperatures never add up, so a difference is one quantity.
        const T_unit& in = UnitAt(q.from[0].unit);
        const T_unit& out = UnitAt(q.to.back());
        const Real value = temperature_difference(q.from[0].number, in.factor, out.factor);
        const std::string echo =
            "a difference of " + format_general(q.from[0].number) + " " + in.name;
        if (q.HasFraction()) {
            // "a 1 C rise to 1/8 F": the nearest eighth, as a temperature's is written.
            AnswerInFractions(q, value, echo, o, a);
        } else {
            a.value = value;
            a.result_text = format_general(value);
            a.text = echo + " = " + a.result_text + " " + out.name;
        }
        a.value_text = format_significant(a.value);
        return a;
    }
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
        const std::optional<Real> v =
            ConvertedValueInFull(StateFor(q, x, q.to.back(), o), x.number);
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
    if (q.HasFraction()) {
        AnswerInFractions(q, total, echo, o, a);
    } else if (q.to.size() == 1) {
        a.value = total;
        a.result_text = FormatValue(q.category_id, total, o);
        a.text = echo + " = " + a.result_text + " " + UnitAt(q.to.back()).name;
    } else {
        LastPart part;
        a.result_text = MixedText(q, total, o, a.value, part);
        a.text = echo + " = " + a.result_text;
    }
    a.value_text = format_significant(a.value);
    return a;
}

}  // namespace query
