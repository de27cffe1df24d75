// SPDX-License-Identifier: GPL-3.0-or-later
// The two sides of a query as typed: numbers, unit words, substances, the
// words around them left out and named, a mixed target.
#include "reader/sides.h"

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
#include "names/folding.h"
#include "reader/reading.h"
#include "reader/words.h"

namespace query::detail {

namespace {
// Like the resolver, the reader belongs to one thread.
int untold = 0;
}  // namespace

UntoldErrors::UntoldErrors() { ++untold; }
UntoldErrors::~UntoldErrors() { --untold; }

std::vector<std::string> Suggest(std::string_view text, unsigned kinds) {
    if (untold > 0) return {};
    return ClosestForms(text, kinds);
}

QueryError UnknownUnit(std::string_view typed, unsigned kinds) {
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
        // "watt-hours", "kilowatt-hour": a hyphen between letters joins as a blank.
        if (readings.empty() && text.find('-') != std::string::npos) {
            std::string blank = text;
            for (std::size_t k = 1; k + 1 < blank.size(); ++k)
                if (blank[k] == '-' && IsAsciiLetter(blank[k - 1]) && IsAsciiLetter(blank[k + 1]))
                    blank[k] = ' ';
            if (blank != text) readings = ExactUnits(blank);
        }
        // Pint's snake_case names ("degree_Celsius", "kilowatt_hour", "US_gallon"):
        // an underscore between letters joins as a blank.
        if (readings.empty() && text.find('_') != std::string::npos) {
            std::string blank = text;
            for (std::size_t k = 1; k + 1 < blank.size(); ++k)
                if (blank[k] == '_' && IsAsciiLetter(blank[k - 1]) && IsAsciiLetter(blank[k + 1]))
                    blank[k] = ' ';
            if (blank != text) readings = ExactUnits(blank);
        }
        // "kilometer / hour", "meter/second": a quotient of names, with or
        // without blanks around its bar, reads as written without them, else
        // as the name with "per" ("kilometer per hour").
        if (readings.empty() && text.find('/') != std::string::npos) {
            std::string joined = text, per = text;
            for (std::size_t k = joined.find(" / "); k != std::string::npos;
                 k = joined.find(" / ", k))
                joined.replace(k, 3, "/");
            if (joined != text) readings = ExactUnits(joined);
            for (std::size_t k = joined.find('/'); readings.empty() && k != std::string::npos;
                 k = joined.find('/', k + 1))
                if (k > 0 && k + 1 < joined.size() && IsAsciiLetter(joined[k - 1]) &&
                    IsAsciiLetter(joined[k + 1])) {
                    per = joined.substr(0, k) + " per " + joined.substr(k + 1);
                    readings = ExactUnits(per);
                }
        }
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

// The unit a bare last number counts in after this one, as people say
// "5 ft 11", "6 foot 2", "10 st 4", "2 h 30", "1 m 80"; nullptr for other units.
const char* UnitBelow(const NamedUnit& u) {
    static constexpr std::pair<const char*, const char*> kBelow[] = {
        {"foot", "inch"},
        {"pound", "ounce"},
        {"stone", "pound"},
        {"hour", "minute"},
        {"minute", "second"},
        // "3 metres 40" is 3.40 m, as a height or a length is said
        {"meter", "centimeter"},
    };
    if (u.readings.empty()) return nullptr;
    const std::string& name = UnitAt(u.readings.front().index).name;
    for (const auto& [unit, below] : kBelow)
        if (name == unit) return below;
    return nullptr;
}

namespace {

// "3 feet and 4 inches", "5 ft, 3 in", "1 lb + 8 oz", "1 mile plus 200
// yards": a word that joins the quantities of a sum, where a number follows
// it. Before anything but a number "and" may be a substance's own ("salt and
// pepper"), so it joins nothing there.
bool JoinsQuantities(const std::vector<Token>& t, std::size_t at, std::size_t end) {
    const std::string joint = AsciiLowered(t[at].text);
    return (joint == "and" || joint == "+" || joint == "," || joint == "plus") && at + 1 < end &&
           (t[at + 1].kind == TokenKind::kNumber || t[at + 1].kind == TokenKind::kFraction);
}

}  // namespace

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
        if (!side.units.empty() && JoinsQuantities(t, i, end)) {
            ++i;
            continue;
        }
        // Words that are not a unit: the substance, up to the next number.
        if (AsciiLowered(t[i].text) == "of") {
            side.substance_of = true;
            ++i;
        }
        // The substance ends at the next number, or at a joint before one ("1
        // cup flour + 2 tbsp").
        std::size_t stop = i;
        while (stop < end && t[stop].kind != TokenKind::kNumber && !JoinsQuantities(t, stop, end))
            ++stop;
        if (stop == i)
            return QueryError{ErrorKind::kSyntax, "\"of\" needs a substance after it", {}};
        if (!side.substance_words.empty())
            return QueryError{ErrorKind::kSyntax,
                              "two substances: " + Quoted(side.substance_words) + " and " +
                                  Quoted(Join(t, i, stop)),
                              {}};
        for (std::size_t k = i; k < stop; ++k)
            if (t[k].kind == TokenKind::kSeparator)
                return QueryError{ErrorKind::kUnexpected, "unexpected " + Quoted(t[k].text), {}};
        side.substance_words = Join(t, i, stop);
        i = stop;
    }
    return side;
}

QueryError BadStep(std::string_view typed) {
    return QueryError{
        ErrorKind::kBadFraction,
        Quoted(typed) + ": the last part rounds to 1/2, 1/3, 1/4, 1/8, 1/16, 1/32 or 1/64 only",
        {}};
}

namespace {

// "lb;oz", "hr;min;sec", "ft ; in": another converter's list of units, the
// units of a mixed output joined by semicolons; each semicolon a word of its own.
std::vector<Token> SplitUnitLists(const std::vector<Token>& t, std::size_t begin, std::size_t end) {
    std::vector<Token> out;
    for (std::size_t i = begin; i < end; ++i) {
        if (t[i].kind != TokenKind::kWord || t[i].text.find(';') == std::string::npos) {
            out.push_back(t[i]);
            continue;
        }
        const std::vector<std::string> parts = SplitString(";", t[i].text, 0);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (k > 0) out.push_back({";", TokenKind::kWord});
            if (!parts[k].empty())
                out.push_back(
                    {parts[k], IsFraction(parts[k]) ? TokenKind::kFraction : TokenKind::kWord});
        }
    }
    return out;
}

}  // namespace

SideResult ReadTo(const std::vector<Token>& typed, std::size_t begin, std::size_t end) {
    const std::vector<Token> t = SplitUnitLists(typed, begin, end);
    begin = 0;
    end = t.size();
    Side side;
    std::size_t i = begin;
    // After a list's semicolon a unit must follow: "ft;inz" names its wrong part.
    bool listed = false;
    while (i < end) {
        const std::string lower = AsciiLowered(t[i].text);
        if (!side.units.empty() &&
            (lower == "and" || lower == "und" || lower == "+" || lower == "," || lower == ";")) {
            listed = lower == ";";
            ++i;
            if (listed && i == end)
                return QueryError{
                    ErrorKind::kSyntax, "a list of units ends with a unit, not \";\"", {}};
            continue;
        }
        if (lower == ";")
            return QueryError{
                ErrorKind::kSyntax, "a list of units starts with a unit, not \";\"", {}};
        if (t[i].kind == TokenKind::kFraction) {
            const std::string& f = t[i].text;
            const std::size_t slash = f.find('/');
            const std::string num = f.substr(0, slash), den = f.substr(slash + 1);
            const int d = den.size() <= 2 ? std::atoi(den.c_str()) : 0;
            if (num != "1" || !IsStepDenominator(d)) return BadStep(f);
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
        // "1 kg to lb of sugar": after a unit, "of" starts the substance; it
        // is never the "oF" that writes degrees Fahrenheit.
        const std::size_t len =
            !side.units.empty() && lower == "of" ? 0 : UnitSpan(t, i, end, named);
        if (len == 0) {
            if (listed) {
                std::size_t stop = i;
                while (stop < end && t[stop].text != ";") ++stop;
                return UnknownUnit(Join(t, i, stop));
            }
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
        listed = false;
        side.units.push_back(std::move(named));
        if (side.fraction != 0) side.fraction_unit_seen = true;
    }
    if (side.units.empty())
        return QueryError{ErrorKind::kNoTarget, "nothing to convert to (add \"to UNIT\")", {}};
    return side;
}

// WORDS AROUND A QUERY. People write a quantity inside a sentence: "body
// temperature 37 c in f", "30 km/h wind to mph", "2 inches of rain to mm". A
// word that is no number, no unit and no substance may be left out (and is
// named in the note) only where it cannot be a misspelt unit, so that a typo
// is still refused with its suggestions, never read as something else:
// - a word of the short list below (articles, pronouns, question words,
//   words of size such as "tall" or "far") is always stray where it stands
//   apart from a number: none of them is written for a unit;
// - otherwise a word of letters alone is stray when no unit reads it
//   exactly, starts with it, or is within the resolver's typo distance of
//   it (a substring does not count: "weight" inside "pennyweight");
// - after "of" the word says what is measured ("of rain"), and only the
//   units named "... of ..." ("inch of mercury") must not be its prefix or
//   typo;
// - "pace" after a time per distance ("8:00 min/mile pace") says what the
//   unit is; it is never the Roman pace there;
// - a substance named after "of" ("10 cm of snow") is what is measured.
// Such words are left out only where no unit of the query meets a density
// (so "2 cups flour" keeps its substance) and, but after "of", where they
// name no substance word for word ("10 mile to km flour" is still a
// substance out of place).
// Words before the first number are left out by the same rule (ReadTokens),
// and there also a word that says what is measured (a word of the short list
// of kinds below: "speed of 60 mph", "a distance of 5 km"), the word that
// qualifies it ("room temperature", "wind speed") and an "of" after it. No
// unit is written before its number, so none of them can be a misspelt one.

namespace {

// clang-format off
constexpr std::string_view kStopWords[] = {
    "a", "an", "the", "at", "is", "was", "be", "my", "our", "your", "his", "her", "their", "its",
    "it", "this", "that", "for", "on", "with", "how", "what", "whats", "what's", "me", "i", "we",
    "you", "do", "does", "there", "here", "today", "now", "please", "am", "it's", "i'm", "im",
    "that's", "thats", "out", "outside", "it'll", "tomorrow", "tonight", "yesterday",
    // what a size is of: "12 point font", "a 20 mph zone"
    "font", "type", "zone",
    // a size or an estimate
    "much", "far", "long", "tall", "high", "wide", "deep", "big", "heavy", "away", "about",
    "around", "roughly", "approx", "approximately", "nearly", "almost", "exactly", "just",
    // what a distance or a speed is of
    "run", "race", "walk", "hike", "ride", "drive", "swim", "jog",
};
// clang-format on

// What a quantity is, said before it: "speed of 60 mph", "weight 5 kg".
constexpr std::string_view kKindWords[] = {
    "speed",
    "velocity",
    "distance",
    "length",
    "height",
    "width",
    "depth",
    "weight",
    "mass",
    "temperature",
    "temp",
    "volume",
    "capacity",
    "area",
    "pressure",
    "energy",
    "power",
    "force",
    "time",
    "duration",
    "frequency",
    "torque",
    "acceleration",
    "size",
    // what a temperature is of: "fan oven 180 C", "gas oven 200 C"
    "oven",
    "fridge",
    "freezer",
    "thermostat",
};

}  // namespace

bool IsKindWord(std::string_view lower) {
    return std::find(std::begin(kKindWords), std::end(kKindWords), lower) != std::end(kKindWords);
}

bool IsAroundWord(std::string_view lower) {
    return std::find(std::begin(kStopWords), std::end(kStopWords), lower) != std::end(kStopWords) ||
           IsGermanAroundWord(lower);
}

// A unit named "... of ..." whose words after "of" the word starts, or is a
// typo of ("merkury" for the inch of mercury).
bool EndsAnOfUnit(std::string_view lower) {
    const int allowed = AllowedDistance(lower.size());
    for (const T_unit& u : UnitTable()) {
        const std::string name = AsciiLowered(u.name);
        const std::size_t of = name.find(" of ");
        if (of == std::string::npos) continue;
        std::size_t at = of + 4;
        while (at < name.size()) {
            std::size_t end = at;
            while (end < name.size() && name[end] >= 'a' && name[end] <= 'z') ++end;
            const std::string_view word = std::string_view(name).substr(at, end - at);
            if (!word.empty() && (word.starts_with(lower) || lower.starts_with(word) ||
                                  EditDistance(lower, word, allowed) <= allowed))
                return true;
            at = end + 1;
        }
    }
    return false;
}

bool MayBeOfKinds(std::string_view text, unsigned kinds) {
    ResolveOptions o;
    o.kinds = kinds;
    o.worst = Match::kTypo;
    o.ranked = false;
    for (const Candidate& c : Resolve(text, o))
        if (c.match != Match::kSubstring) return true;
    return false;
}

bool MayBeAUnit(std::string_view lower) { return MayBeOfKinds(lower, kUnitsOnly); }

// The words name a substance word for word: each is a whole word of its name.
bool NamesASubstance(const std::string& words) {
    ResolveOptions o;
    o.kinds = kSubstances;
    o.worst = Match::kWords;
    o.ranked = false;
    const std::string lower = AsciiLowered(words);
    for (const Candidate& c : Resolve(words, o)) {
        const std::string name = " " + AsciiLowered(c.text) + " ";
        bool all = true;
        for (const std::string& w : SplitString(" ", lower, 0)) {
            bool whole = false;
            for (std::size_t at = name.find(w); at != std::string::npos && !whole;
                 at = name.find(w, at + 1)) {
                const auto apart = [](char ch) { return ch < 'a' || ch > 'z'; };
                whole = apart(name[at - 1]) && apart(name[at + w.size()]);
            }
            all = all && whole;
        }
        if (all) return true;
    }
    return false;
}

bool TakesADensity(const NamedUnit& u) {
    for (const Candidate& c : u.readings)
        if (c.category_id == kMassAndWeight || c.category_id == kCapacityAndVolume ||
            UsesDensity(c.category_id))
            return true;
    return false;
}

bool IsStrayWord(std::string_view word, bool after_of) {
    const std::string lower = AsciiLowered(word);
    // Left out, "per" or "Unterschied" would leave a number the person did not mean.
    if (ChangesTheMeaning(lower)) return false;
    if (IsAroundWord(lower)) return true;
    if (lower.empty() ||
        !std::all_of(lower.begin(), lower.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    if (!ExactUnits(word).empty()) return false;
    return after_of ? !EndsAnOfUnit(lower) : !MayBeAUnit(lower);
}

bool IsKnownWord(std::string_view lower) { return IsAroundWord(lower) || IsKindWord(lower); }

bool IsLeadingStrayWord(const std::vector<Token>& t, std::size_t at, std::size_t first) {
    const std::string lower = AsciiLowered(t[at].text);
    if (IsStrayWord(lower, false) || IsKindWord(lower) || IsGermanKindWord(lower)) return true;
    if (lower == "of") return at > 0 && IsKindWord(AsciiLowered(t[at - 1].text));
    const bool letters = !lower.empty() && std::all_of(lower.begin(), lower.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || c == '-';
    });
    if (!letters || at + 1 >= first) return false;
    const std::string next = AsciiLowered(t[at + 1].text);
    // An oven's kind is no substance: "gas oven 200 C", "fan-assisted oven".
    if (next == "oven") return true;
    return IsKindWord(next) && lower.find('-') == std::string::npos && !NamesASubstance(lower);
}

void TakeLeadingWords(std::vector<std::string> leading, Side& from, const Side& to,
                      std::vector<std::string>& ignored) {
    bool density = false;
    for (const Side* s : {static_cast<const Side*>(&from), &to})
        for (const NamedUnit& u : s->units) density = density || TakesADensity(u);
    // "sugar 200 g to cups", "flour weight 200 g": where a density may be
    // taken, words before the number that name a substance say what is
    // weighed, never to be left out for water's density.
    const auto names = [](const std::string& w) {
        const std::string lower = AsciiLowered(w);
        return !IsAroundWord(lower) && !IsKindWord(lower) && lower != "of";
    };
    std::string substance;
    if (density && from.substance_words.empty() && to.substance_words.empty())
        for (const std::string& w : leading)
            if (names(w)) substance += (substance.empty() ? "" : " ") + w;
    if (!substance.empty() && NamesASubstance(substance)) {
        from.substance_words = substance;
        std::erase_if(leading, names);
    }
    ignored.insert(ignored.end(), leading.begin(), leading.end());
}

void LeaveOutStrayWords(Side& from, Side& to, std::vector<std::string>& ignored) {
    for (const Side* s : {&from, &to})
        for (const NamedUnit& u : s->units)
            if (TakesADensity(u)) return;
    for (Side* s : {&from, &to}) {
        if (s->substance_words.empty()) continue;
        const std::vector<std::string> words = SplitString(" ", s->substance_words, 0);
        // "10 cm of snow": a substance after "of" is what is measured, and no
        // density is needed; without "of" it stays a substance out of place.
        if (NamesASubstance(s->substance_words)) {
            // "1 foot of water" may be a pressure the catalogue lacks ("inch of water").
            const bool of_unit = std::any_of(words.begin(), words.end(), [](const std::string& w) {
                return EndsAnOfUnit(AsciiLowered(w));
            });
            if (!s->substance_of || of_unit) continue;
            ignored.push_back(s->substance_words);
            s->substance_words.clear();
            s->substance_of = false;
            continue;
        }
        bool speed = false;
        for (const NamedUnit& u : s->units)
            speed =
                speed || std::any_of(u.readings.begin(), u.readings.end(),
                                     [](const Candidate& c) { return c.category_id == kSpeed; });
        // "5 m iles": a word that joins the unit before it is no word around it.
        const bool stray = std::all_of(words.begin(), words.end(), [&](const std::string& w) {
            return (speed && AsciiLowered(w) == "pace") ||
                   (IsStrayWord(w, s->substance_of) &&
                    (s->units.empty() || s->substance_of || IsAroundWord(AsciiLowered(w)) ||
                     !JoinsTheUnitBefore(s->units.back(), w)));
        });
        if (!stray) continue;
        ignored.insert(ignored.end(), words.begin(), words.end());
        s->substance_words.clear();
        s->substance_of = false;
    }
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
    return table == SubstanceTable::kCooking ? CookingTable() : MaterialTable();
}

std::string DensityText(Real density) { return format_general(density) + " kg/l"; }

// Mixed outputs and temperatures that the answer could not write.
std::optional<QueryError> CheckOutputs(const Query& q) {
    if (q.through_density && (q.to.size() > 1 || q.HasFraction()))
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
            if (density && ReciprocalFlagsDiffer(u, UnitAt(q.to.front())))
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

}  // namespace query::detail
