// SPDX-License-Identifier: GPL-3.0-or-later
// The words around a quantity that say what it is of ("a 45 lb plate", "a 2
// TB hard drive", "3 bed house 1000 sq ft", "a horse is 16 hands"), German
// fillers and compound kind words ("wie viel sind", "Körpertemperatur"), a
// bare "degrees" beside a temperature target, and a number alone before a
// ratio ("a quarter as a percent"). Each rule decides by what the resolver
// reads, so that a misspelt unit is still refused with its suggestions.
#include <algorithm>
#include <array>
#include <span>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "names/folding.h"
#include "reader/sides.h"

namespace query::detail {

namespace {

// clang-format off
// German articles, pronouns, question words and the verbs of a question ("wie
// viel sind 10 Meilen", "mein Auto verbraucht 7 l/100km"). None is written
// for a unit.
constexpr std::string_view kGermanAroundWords[] = {
    "wie", "viel", "viele", "wieviel", "wieviele", "sind", "ist", "mein", "meine", "meiner",
    "meinen", "dein", "deine", "unser", "unsere", "ein", "eine", "einen", "einer", "der", "die",
    "das", "dem", "den", "ich", "wir", "hat", "habe", "haben", "verbraucht", "wiegt", "etwa",
    "ungef\xC3\xA4hr", "circa", "bitte",
};
// What is measured, alone or at the end of a German compound: "Temperatur",
// "Körpertemperatur", "Raumtemperatur", "Körpergewicht".
constexpr std::string_view kGermanKindEnds[] = {
    "temperatur", "gewicht", "l\xC3\xA4nge", "laenge", "h\xC3\xB6he", "hoehe", "breite", "tiefe",
    "geschwindigkeit", "entfernung", "distanz", "strecke", "gr\xC3\xB6\xC3\x9F" "e", "groesse", "verbrauch",
    "druck", "leistung", "fl\xC3\xA4" "che", "flaeche", "volumen", "energie", "dauer",
};
// Words that join numbers into one quantity ("12 by 10 ft", "2 x 4 in", "5
// or 6 kg"): never left out, where the number beside them would count alone.
constexpr std::string_view kJoiningWords[] = {
    "by", "x", "or", "and", "each", "every", "oder", "und", "je", "from", "between", "bis",
};
// A bare degree: no scale named.
constexpr std::string_view kBareDegrees[] = {
    "degree", "degrees", "deg", "degs", "\xC2\xB0",
};
// clang-format on

bool IsAmong(std::string_view lower, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), lower) != words.end();
}

// Letters alone: ASCII ones, or any byte of a UTF-8 letter ("Körper").
bool IsLetters(std::string_view lower) {
    return !lower.empty() && std::all_of(lower.begin(), lower.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

ResolveOptions UnitsOfEveryMatch() {
    ResolveOptions o;
    o.kinds = kUnitsOnly;
    o.worst = Match::kTypo;
    o.ranked = false;
    return o;
}

// Whether the resolver reads the word as a prefix or a typo of a unit of one
// of `categories`: then it may be that unit misspelt, where it would change
// the number ("5 fet 3 in": the feet are part of the sum).
bool MayBeAUnitOf(std::string_view lower, const std::vector<int>& categories) {
    for (const Candidate& c : Resolve(lower, UnitsOfEveryMatch()))
        if ((c.match == Match::kPrefix || c.match == Match::kTypo) &&
            std::find(categories.begin(), categories.end(), c.category_id) != categories.end())
            return true;
    return false;
}

std::vector<int> CategoriesOf(const NamedUnit& u) {
    std::vector<int> out;
    for (const Candidate& c : u.readings) out.push_back(c.category_id);
    return out;
}

// The words common to both rules: no word that changes the meaning, no system
// word, no unit read exactly, no misspelt unit of the quantity's categories.
bool MayStandApart(std::string word, const std::vector<int>& categories) {
    // "the room is 4 m wide, how many feet": a comma closes the phrase.
    if (word.size() > 1 && word.back() == ',') word.pop_back();
    const std::string lower = AsciiLowered(word);
    if (ChangesTheMeaning(lower) || AsksForDifference(lower) || IsAmong(lower, kJoiningWords))
        return false;
    if (IsAroundWord(lower)) return true;
    if (!IsLetters(lower) || QualifierBits(word) != 0 || !ExactUnits(word).empty()) return false;
    return !MayBeAUnitOf(lower, categories);
}

// A substance by any match but a substring: it may be what is weighed ("flor"
// for flour), so it is never left out.
bool MayBeASubstance(const std::string& words) { return MayBeOfKinds(words, kSubstances); }

// clang-format off
// The words that name a unit's system or kind after its name ("pound troy",
// "gallon imperial"), whose typos would change the number if left out.
constexpr std::string_view kVariantWords[] = {
    "imperial", "british", "american", "metric", "troy", "avoirdupois", "apothecaries",
    "liquid", "dry", "fluid", "nautical", "statute", "survey", "short", "long", "force",
};
// clang-format on

// Within one edit of a word that is at least three letters long: looser than
// the resolver's tiers, for the words whose typos would change a number.
bool NearWord(std::string_view lower, std::string_view word) {
    return word.size() >= 3 && lower.size() >= 3 && EditDistance(lower, word, 1) <= 1;
}

// Whether the word may be a unit's name, plural or symbol misspelt, in one of
// `categories` ("fet" for feet).
bool NearAUnitOf(std::string_view lower, const std::vector<int>& categories) {
    for (const T_unit& u : UnitTable()) {
        if (std::find(categories.begin(), categories.end(), u.category_id) == categories.end())
            continue;
        const std::string name = AsciiLowered(u.name);
        if (NearWord(lower, name) || NearWord(lower, name + "s") ||
            NearWord(lower, AsciiLowered(u.symbol)))
            return true;
    }
    return false;
}

// The same by every key of a unit, its aliases ("celsius") included.
bool NearAKeyOf(std::string_view lower, const std::vector<int>& categories) {
    for (const NearKey& k : UnitKeysOneEditFrom(lower))
        for (const Candidate& c : Resolve(k.key, UnitsOfEveryMatch()))
            if (c.match != Match::kPrefix && c.match != Match::kTypo &&
                std::find(categories.begin(), categories.end(), c.category_id) != categories.end())
                return true;
    return false;
}

}  // namespace

bool JoinsTheUnitBefore(const NamedUnit& unit, std::string_view word) {
    const std::string lower = AsciiLowered(word);
    // Read exactly with it, as one word or two ("5 m iles").
    for (const std::string& joined : {unit.typed + " " + lower, unit.typed + lower})
        for (const Candidate& c : Resolve(joined, UnitsOfEveryMatch()))
            if (c.match < Match::kPrefix) return true;
    for (const std::string_view variant : kVariantWords)
        if (NearWord(lower, variant)) return true;
    // A typo of a word of the unit's own list lines: "pound troyy", "ton shortt".
    for (const Candidate& c : unit.readings)
        for (const T_unit& u : UnitTable()) {
            if (u.name != UnitAt(c.index).name) continue;
            const std::string line = AsciiLowered(UnitListLine(u));
            std::size_t at = 0;
            while (at < line.size()) {
                std::size_t end = at;
                while (end < line.size() && line[end] >= 'a' && line[end] <= 'z') ++end;
                if (NearWord(lower, std::string_view(line).substr(at, end - at))) return true;
                at = end + 1;
            }
        }
    return false;
}

bool IsGermanAroundWord(std::string_view lower) { return IsAmong(lower, kGermanAroundWords); }

bool IsGermanKindWord(std::string_view lower) {
    return std::any_of(std::begin(kGermanKindEnds), std::end(kGermanKindEnds),
                       [&](std::string_view end) { return lower.ends_with(end); });
}

// NOUNS AFTER A QUANTITY. "45 lb plate in kg", "a 2 TB hard drive in GiB",
// "55 gallon drum in liters": up to three words after a complete quantity,
// before the target, that say what it is of. They are left out, and named in
// the note, when each word
// - is a filler (reader/sides.cpp), or else letters that no unit reads
//   exactly, no word that changes the meaning or asks for a difference, and
//   no system word;
// - does not name a unit together with the unit before it, with a blank or
//   without ("pound troyy", "ton shortt", "5 m iles": the resolver's typo
//   tier on the two words), the one place where a misspelt unit after a
//   quantity would change its number; elsewhere a unit without a number
//   counts nothing ("55 gallon drum": "drum" is a typo of the dram, and
//   "bottle" a word of "vine bottle", and neither is read as one);
// - is not within one edit of the name, plural or symbol of a unit of the
//   quantity's own categories, which a typo is still refused as, with its
//   suggestions ("5 ft inchs"; the dram is a mass and the fluid dram's name
//   is two words, so a gallon's "drum" is none);
// and where a unit takes a density, when the words are no substance by any
// match but a substring ("2 t sugar" stays a teaspoon or a tonne, "2 cups
// flor" keeps its suggestion). The reader leaves them out only where the
// query does not read with them and then reads without a density
// (combine.cpp): "2 cups flour" keeps its flour, "1 cup flower" is never water.
bool AreNounsAfterQuantity(const Side& from, const Side& to) {
    // After "of" the words are what is measured, by the rule of reader/sides.cpp.
    if (from.quantities.empty() || from.units.empty() || from.substance_words.empty() ||
        from.substance_of)
        return false;
    const std::vector<std::string> words = SplitString(" ", from.substance_words, 0);
    if (words.size() > 3) return false;
    const NamedUnit& unit = from.units.back();
    // The categories the query may be read in: the quantity's that a target
    // holds ("30 c hot in f" is a temperature, so "hot" is no misspelt shot).
    std::vector<int> categories = CategoriesOf(unit);
    std::erase_if(categories, [&](int c) {
        return std::none_of(to.units.begin(), to.units.end(),
                            [&](const NamedUnit& u) { return Holds(u, c); });
    });
    const bool fits = !categories.empty();
    if (!fits) categories = CategoriesOf(unit);
    // Where the quantity does not fit the target, a word near a unit of the
    // target's category is that unit misspelt ("20 degrees kelvinn to
    // celsius" is 20 K, never 20 F): it stays, for the misspelt unit's rule.
    // Where it fits, the word is what is measured ("55 gallon drum").
    std::vector<int> targets;
    if (!fits)
        for (const NamedUnit& u : to.units)
            for (int c : CategoriesOf(u)) targets.push_back(c);
    for (const std::string& w : words)
        if (!MayStandApart(w, {}) ||
            (!IsAroundWord(AsciiLowered(w)) && JoinsTheUnitBefore(unit, w)) ||
            NearAUnitOf(AsciiLowered(w), categories) || NearAUnitOf(AsciiLowered(w), targets) ||
            NearAKeyOf(AsciiLowered(w), targets))
            return false;
    // "2 t sugar": a substance may change how the units read (a teaspoon,
    // not a tonne), so where a unit takes a density it is never left out.
    bool density = false;
    for (const NamedUnit& u : from.units) density = density || TakesADensity(u);
    return !density || !MayBeASubstance(from.substance_words);
}

// A PHRASE BEFORE THE QUANTITY. "3 bed house 1000 sq ft in square metres", "a
// football pitch of 7140 m² in acres", "a horse is 16 hands, how many
// inches": a number and up to four words before another number with its unit.
// Each word may stand apart (as above, and no prefix or typo of a unit of the
// categories of the unit after the second number: "5 fet 3 in" stays a
// misspelt sum), is no substance where that unit takes a density ("2 eggs
// 100 g flour" is a recipe; a "football pitch" of 7140 m² is no tar), and
// "of" ends the phrase only. It is tried only where the query does not read
// as typed.
std::size_t PhraseBeforeQuantity(const std::vector<Token>& t, std::size_t first) {
    std::size_t k = first + 1;
    while (k < t.size() && t[k].kind == TokenKind::kWord && k - first <= 4) ++k;
    if (k == first + 1 || k >= t.size() || t[k].kind != TokenKind::kNumber) return 0;
    NamedUnit after;
    if (k + 1 >= t.size() || UnitSpan(t, k + 1, t.size(), after) == 0) return 0;
    const std::vector<int> categories = CategoriesOf(after);
    bool noun = false;
    for (std::size_t w = first + 1; w < k; ++w) {
        const std::string lower = AsciiLowered(t[w].text);
        if (lower == "of" && w + 1 == k && noun) continue;
        if (IsAroundWord(lower) && !IsAmong(lower, kJoiningWords)) continue;
        if (!MayStandApart(t[w].text, categories) || NearAUnitOf(lower, categories) ||
            (TakesADensity(after) && MayBeASubstance(t[w].text)))
            return 0;
        noun = true;
    }
    if (!noun || IsAroundWord(AsciiLowered(t[first + 1].text))) return 0;
    return k - first;
}

// A WORD BEFORE THE FIRST NUMBER that the rule of reader/sides.cpp keeps
// ("the room is 12 ft": "room" is a typo of the rood), let go where the query
// does not read as typed, when it may stand apart from the quantity's own
// categories, as a phrase's words do.
bool MayLeadTheQuantity(const std::vector<Token>& t, std::size_t at, std::size_t number) {
    const std::size_t phrase = PhraseBeforeQuantity(t, number);
    NamedUnit unit;
    const std::size_t from = number + (phrase == 0 ? 1 : phrase + 1);
    if (from >= t.size() || UnitSpan(t, from, t.size(), unit) == 0) return false;
    const std::vector<int> categories = CategoriesOf(unit);
    const std::string lower = AsciiLowered(t[at].text);
    return MayStandApart(t[at].text, categories) && !NearAUnitOf(lower, categories) &&
           (!TakesADensity(unit) || !MayBeASubstance(t[at].text));
}

// BARE DEGREES. "350 degrees in celsius" is an oven's 350 F, "180 degrees to
// fahrenheit" 180 C: who names the target scale asks from the other one, the
// same for every reader (a British or German cook's "350 degrees in
// fahrenheit" is 350 C asked in F, whatever the oven). A degree of angle
// beside a scale would convert to nothing, so no number is taken from it
// that was not meant; a kelvin, Rankine or gas mark target says nothing of
// the scale typed, and stays refused.
std::variant<std::string, QueryError> TakeBareDegrees(Side& from, const Side& to) {
    if (from.units.size() != 1 || to.units.size() != 1) return std::string();
    NamedUnit& u = from.units[0];
    std::string typed = AsciiLowered(u.typed);
    if (typed.size() > 1 && (typed.back() == ',' || typed.back() == '.')) typed.pop_back();
    if (!IsAmong(typed, kBareDegrees) || Holds(u, kTemperature) || !Holds(u, kCircularMeasure))
        return std::string();
    const NamedUnit& target = to.units[0];
    if (Holds(target, kCircularMeasure) || !Holds(target, kTemperature)) return std::string();
    const std::string scale = UnitAt(BestIn(target, kTemperature)->index).name;
    const char* other = scale == "degrees Celsius"      ? "degrees Fahrenheit"
                        : scale == "degrees Fahrenheit" ? "degrees Celsius"
                                                        : nullptr;
    std::vector<Candidate> readings;
    if (other != nullptr) readings = ExactUnits(std::string(other) + " [scale]");
    if (readings.empty())
        return QueryError{ErrorKind::kIncompatible,
                          Quoted(u.typed) + " names no temperature scale; write \xC2\xB0" +
                              "C or \xC2\xB0" + "F after the number",
                          {}};
    u.readings = std::move(readings);
    return Quoted(u.typed) + " as " + other + ": bare degrees converted to " + scale +
           " are taken on the other scale";
}

// A NUMBER ALONE BEFORE A RATIO. "0.25 as a percent", "1/4 to percent", "3/4
// in permille": with every target a unit of Fractions and Percent, the number
// counts plain units of one (the category's "unit").
bool CountsPlainUnits(const std::vector<Token>& t, std::size_t begin, std::size_t end,
                      const Side& to) {
    if (end == begin || end - begin > 2) return false;
    for (std::size_t k = begin; k < end; ++k)
        if (t[k].kind != TokenKind::kNumber && t[k].kind != TokenKind::kFraction) return false;
    if (end - begin == 2 && t[begin + 1].kind != TokenKind::kFraction) return false;
    return !to.units.empty() &&
           std::all_of(to.units.begin(), to.units.end(), [](const NamedUnit& u) {
               return Holds(u, kFractionsPercent) && u.readings.size() == 1;
           });
}

}  // namespace query::detail
