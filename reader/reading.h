// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing one reading of a query's unit words. A word such as "gallon",
// "cup", "ton", "oz" or "mb" names units of several systems, categories or
// conventions; the reader lists the readings that convert and takes one by
// the rule table below, then says which it took. The second stage of reading
// a query, after reader/words.h; query.cpp puts the stages together. Internal
// to reader/. systems.cpp knows the systems, reading.cpp lists and scores the
// readings, refusal.cpp refuses and writes the notes.
//
// A reading takes a category and, for every unit word, one of its exact
// readings in that category. Only readings that convert are listed (every
// word must have a reading in the category; a substance only where the
// category takes one). Among them, THE RULES decide in this order; the first
// rule that tells two readings apart chooses, and the note names it:
//
//   rule             prefers
//   1 density        no density unless a named substance gives one to a mass
//                    against a volume ("8 oz to ml" is fluid ounces; "2 cups of
//                    flour to tbsp" is a volume to a volume: the flour is not needed)
//   2 one system     the unit words that name units of several systems all in
//                    one system (a U.S. tablespoon with a U.S. teaspoon, a
//                    British gallon with British fluid ounces)
//   3 your system    the reader's system: U.S. by default; British under a GB or
//                    IE locale (LC_MEASUREMENT, else LC_ALL, else LANG); the
//                    option --system us|uk|metric. The British tablespoon and
//                    teaspoon are the metric 15 ml and 5 ml. A size of another
//                    system ranks last where the reader's size of the same
//                    unit exists in another category (a British reader's
//                    pint of water is the British pint, worked out through
//                    the density, not Cooking's U.S. pint).
//   4 convention     gold, silver, platinum and palladium in troy units; a
//                    Calorie with a capital C is a kilocalorie; U.S. liquid
//                    measure before dry (gallon, quart, pint, barrel); a
//                    point or pica is the desktop-publishing one of 1/72 in
//                    ("12 pt in mm"), not the printers' older points
//   5 case           letters typed in the case of the key (NM, MB, Mb, T)
//   6 table          a density category's own units before a volume and a
//                    mass worked out through the density (a U.S. pint of
//                    water in Cooking, as the window shows it)
//   7 match          the closer match (list line, alias, name, symbol, plural, key)
//   8 common         the common systems before specialised and historical ones
//   9 category       a unit in the category of the quantity it measures before
//                    one that stands in for it elsewhere (QuantityCategoryOf:
//                    "1 N to kN" is Force's, "1 kg to N" stays a weight); then
//                    Weight to Volume, then Cooking, then through the density;
//                    then the category's id
//  10 order          the resolver's ranking of each word
//
// Readings that a word has only in context are added before the rules run:
// an ounce against a volume may be a fluid ounce (not when a substance is
// named); gold's ounce and pound may be troy ones; "Calories" may be
// kilocalories; a cup, spoon or fluid ounce of one system brings its
// namesakes of the others; a bare "ton" brings the long ton.
//
// A barrel beside "oil", "crude" or "petroleum" is the oil barrel of 42 U.S.
// gallons, unless the query names another system ("1 barrel of crude to l").
//
// Refusals rather than a guess (Refusal): for a British reader, a U.S.-only
// size of a unit that the British measure otherwise (a cup, the Cooking pint,
// Weight to Volume's gallon); for any reader, another system's size of the
// same unit where the reader's exists elsewhere in the catalogue; gold in a
// category without troy units; a barrel of oil of another system ("UK barrel
// of oil"), which has no oil barrel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/data_unit.h"
#include "names/resolver.h"
#include "reader/query.h"

namespace query {

/// The pseudo-category of a volume (Capacity and Volume) against a mass (Mass
/// and Weight) through a named substance's density.
constexpr int kThroughDensity = -1;

/// Bits of the systems a unit belongs to; the avoirdupois pound belongs to the
/// U.S. and the British systems alike, a kilometre to none in particular.
constexpr unsigned kUSBit = kUSSystem, kUKBit = kBritishSystem, kMetricBit = kMetricSystem;

/// "US", "imperial", "metric"...: the system a word before or after a unit names; 0 for none.
unsigned QualifierBits(std::string_view word);
/// The systems the words of a unit name themselves ("US gallon", "short ton", "dry pint").
unsigned NamedSystems(std::string_view typed);
/// The system of GNU units' one-word names ("brpint", "usgallon"); 0 for others.
unsigned OneWordSystem(std::string_view typed);
/// The systems of a unit (kEverySystem where none is singled out).
unsigned SystemsOf(const T_unit& u);

/// The readings a system word beside the name allows ("UK quart", "pint US",
/// "metric cup"): those of that system. A unit of no one system fits only
/// where the name has no reading of any one system: a "UK mile" is the mile,
/// but a "metric quart" is no quart at all, not the Roman one.
std::vector<const Candidate*> InSystem(const std::vector<const Candidate*>& readings,
                                       unsigned qualifier);

/// A unit named in the query, with every exact reading the resolver gave.
struct NamedUnit {
    std::string typed;
    std::vector<Candidate> readings;
    /// The systems a word such as "US" or "imperial" next to the unit named; 0: none.
    unsigned qualifier = 0;
};

/// The exact unit readings of a text (what a query accepts as a unit).
std::vector<Candidate> ExactUnits(std::string_view text);
const T_unit& UnitAt(int index);
/// The catalogue's name, and for the reading through a density the two categories it joins.
std::string CategoryName(int id);

/// The reader's system and the words that say where it came from.
struct ReaderSetting {
    MeasureSystem system = MeasureSystem::kUS;
    std::string why;
    bool set = false;
};
/// Read from the environment on first use; SetReaderSystem overrides it.
ReaderSetting& Reader();

bool IsPreciousMetal(std::string_view words);

enum RuleIndex : std::size_t {
    kRuleDensity,
    kRuleOneSystem,
    kRuleYourSystem,
    kRuleConvention,
    kRuleCase,
    kRuleTable,
    kRuleMatch,
    kRuleCommon,
    kRuleCategory,
    kRuleOrder,
    kRuleCount
};

/// One number per rule, smaller preferred; compared in rule order.
using Score = std::array<int, kRuleCount>;

/// One unit word of the query with its readings inside one category.
struct WordChoice {
    const NamedUnit* word = nullptr;
    std::vector<const Candidate*> options;  // ranked by the resolver's rule
    /// Per option: the systems of every size of that unit the word names in
    /// any category (a Cooking pint's family holds the British pint too).
    std::vector<unsigned> family;
    bool multi_system = false;
};

struct Reading {
    int category_id = 0;
    std::vector<std::size_t> pick;  // index into WordChoice::options, per word
    Score score{};
    /// No pick keeps masses and volumes on opposite sides: a mass and a volume
    /// are never added up, nor given as the parts of one answer.
    bool sides_mixed = false;
};

struct Context {
    MeasureSystem reader = MeasureSystem::kUS;
    bool precious = false;
    bool substance_named = false;
    bool oil = false;           // "oil", "crude" or "petroleum" named: a barrel is the oil barrel
    std::string oil_barrel;     // the word so read as the oil barrel, for the note
    std::string food_calories;  // "calories" of a diet's size, read as food Calories
    /// How many of the words are the from side's (the rest are the target's);
    /// SIZE_MAX: the sides are not known, and not checked.
    std::size_t from_words = SIZE_MAX;
};

/// The readings a word has only in context (see above), added to its own.
void AddContextReadings(NamedUnit& u, bool substance_named, bool precious);
/// Each word's readings in one category; empty when a word has none there.
std::vector<WordChoice> WordsIn(const std::vector<const NamedUnit*>& named, int category_id);
/// The rules' score of one reading.
Score ScoreOf(const std::vector<WordChoice>& words, const std::vector<std::size_t>& pick,
              int category_id, const Context& ctx);
/// The best reading inside one category.
Reading BestReading(const std::vector<WordChoice>& words, int category_id, const Context& ctx);
/// A mass against a volume: the reading needs a density.
bool MeetsVolume(const std::vector<WordChoice>& words, const Reading& r, int category_id);
/// The rule that set word i's reading apart from its nearest rival; kRuleCount without one.
std::size_t DecidingRule(const std::vector<WordChoice>& words, const Reading& r, std::size_t i,
                         const Context& ctx);
/// A reading that does not say what the reader means, refused with the reason.
std::optional<QueryError> Refusal(const std::vector<WordChoice>& words, const Reading& r,
                                  const Context& ctx);
/// Adds "; gallon as u.s. liquid (reason), not british liquid & dry or u.s. dry"
/// for every word that had a choice, and sets `ambiguous` when one did.
void NoteChoices(const std::vector<WordChoice>& words, const Reading& r, const Context& ctx,
                 std::string& note, bool& ambiguous);
/// "therm here is 100,000 International Table BTU...", or "" for most units.
std::string Definition(const T_unit& u);
/// "megabyte here is 1,048,576 bytes", or "" outside the data categories.
std::string DataSize(const T_unit& u, int category_id);

// Shared by the reader's files: systems.cpp (which systems a unit belongs to
// and which the reader uses), reading.cpp (the readings and their scores) and
// refusal.cpp (refusals and notes).

/// The bit of one system.
unsigned SystemBit(MeasureSystem s);
/// The place of a unit's systems in the reader's order: 0 for the reader's
/// own, 3 for none of the three.
int SystemRank(unsigned systems, MeasureSystem reader);
/// "U.S.", "British" or "metric" for one system's bit; "" otherwise.
const char* SystemWord(unsigned bits);
/// Two sizes of one unit: the same name, the spelling of the other table, or
/// the other system's name for it ("ton short, US" and "ton long, UK").
bool SameUnitName(const std::string& a, const std::string& b);

/// Units of one name in several systems: a reading of the first adds every
/// unit named the second, so that the rules, not the alias table's order,
/// choose between the U.S., British and metric ones.
inline constexpr std::pair<std::string_view, std::string_view> kSiblings[] = {
    {"cup", "cup"},
    {"tablespoon", "table spoon"},
    {"table spoon", "tablespoon"},
    {"teaspoon", "tea spoon"},
    {"tea spoon", "teaspoon"},
    {"fluid ounce", "fluid ounce"},
    {"ton short, US", "ton long, UK"},
    {"hundredweight short, US", "hundredweight long, UK"},
};

/// The units the rules single out, by id, found once by their row keys.
struct SingledOutUnits {
    int megacalorie, kilocalorie, calorie, therm;
    /// The thermochemical calorie and kilocalorie (4.184 J, 4184 J).
    int calorie_th, kilocalorie_th;
    int french_quintal;
    int long_ton, short_ton, long_hundredweight, short_hundredweight;
    /// Weight to Volume's gallons, which stand outside the U.S. liquid and dry measures.
    int dry_gallon_by_weight, fluid_gallon_by_weight;
    /// The desktop-publishing point and pica (1/72 and 1/6 inch).
    int desktop_point, desktop_pica;
};
const SingledOutUnits& SingledOut();

/// Troy weight, the one a precious metal is weighed in.
bool IsTroy(const T_unit& u);

/// "Cal", "Calories": the food Calorie, a kilocalorie.
bool IsCapitalCalorie(const NamedUnit& w);
/// "calories" spelt out in small letters: either calorie.
bool IsSpeltCalorie(const NamedUnit& w);
/// The International Table calorie or kilocalorie, which the
/// thermochemical ones go before.
bool IsTableCalorie(const T_unit& u);
/// The point and pica of desktop publishing, 1/72 and 1/6 inch.
bool IsDesktopPoint(const T_unit& u);
/// U.S. dry measure, Weight to Volume's dry gallon among it.
bool IsDry(const T_unit& u);

}  // namespace query
