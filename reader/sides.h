// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the query reader: the two sides of a query as typed
// (reader/sides.cpp), and their combination into one reading with its note
// (reader/combine.cpp). reader/query.cpp answers the reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/data_unit.h"
#include "reader/query.h"
#include "reader/reading.h"
#include "reader/words.h"

namespace query::detail {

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

using SideResult = std::variant<Side, QueryError>;

/// The FROM side: quantities, each with its unit; the substance words.
SideResult ReadFrom(const std::vector<Token>& t, std::size_t begin, std::size_t end);
/// The TO side: the output units, a fraction ("nearest 1/8"), the substance words.
SideResult ReadTo(const std::vector<Token>& t, std::size_t begin, std::size_t end);

/// The nearest names in scope of a text that names nothing; none while an
/// UntoldErrors lives.
std::vector<std::string> Suggest(std::string_view text, unsigned kinds);
/// For the readings tried after the one whose error the reader will tell (or
/// whose error is thrown away): their errors go unsaid, so the search for
/// suggestions, the costly part of an error, is skipped. Nests.
class UntoldErrors {
public:
    UntoldErrors();
    ~UntoldErrors();
    UntoldErrors(const UntoldErrors&) = delete;
    UntoldErrors& operator=(const UntoldErrors&) = delete;
};
/// "unknown unit ..." with the nearest names as suggestions.
QueryError UnknownUnit(std::string_view typed, unsigned kinds = kUnitsOnly);
QueryError NotANumber(const std::string& text);

/// The best reading of a named unit inside one category, or nullptr.
const Candidate* BestIn(const NamedUnit& u, int category_id);
const Candidate* Best(const NamedUnit& u);
bool Holds(const NamedUnit& u, int category_id);

const std::vector<T_substance>& TableOf(SubstanceTable table);
std::string DensityText(Real density);

/// The unit a bare last number counts in after this one ("5 ft 11"), or nullptr.
const char* UnitBelow(const NamedUnit& u);
/// The note's part on the density: "; substance: flour, U.S. all-purpose 0.528 kg/l".
std::string SubstanceNote(const Query& q);

/// The note's first part: "read as: 10 mile [british & us] -> kilometer
/// [metric]", a difference and a fraction's step included.
std::string ReadingHead(const Query& q);
/// "\"1/5\": the last part rounds to 1/2, 1/3, ... or 1/64 only".
QueryError BadStep(std::string_view typed);

/// Mixed outputs and temperatures that the answer could not write.
std::optional<QueryError> CheckOutputs(const Query& q);

/// Marks a temperature reading as a difference, asked for by `word`, and says
/// so in its note.
void NoteDifference(Query& q, std::string_view word);
/// Whether a word standing apart from the numbers and units ("body", "wind",
/// "how") may be left out of the reading: see the rule in reader/sides.cpp.
bool IsStrayWord(std::string_view word, bool after_of);
/// Whether a word in lower case is one the reader knows for itself, never a
/// unit misspelt: a stop word ("about", "please") or a word that says what is
/// measured ("speed", "weight").
bool IsKnownWord(std::string_view lower);
/// Whether word `at` of the words before the first number (`first`) may be
/// left out: a stray word, or one that says what is measured ("speed of 60
/// mph", "room temperature 21 C"): see the rule in query/sides.cpp.
bool IsLeadingStrayWord(const std::vector<Token>& t, std::size_t at, std::size_t first);
/// The words before the first number that IsLeadingStrayWord let go: into
/// `ignored`, but where a unit takes a density and no substance is named,
/// they name it ("sugar 200 g to cups").
void TakeLeadingWords(std::vector<std::string> leading, Side& from, const Side& to,
                      std::vector<std::string>& ignored);
/// The substance words of either side that name no substance, in a query
/// whose units take no density, when every word of them is stray: moved from
/// the side to `ignored`.
void LeaveOutStrayWords(Side& from, Side& to, std::vector<std::string>& ignored);

/// The longest run of words from `at` (at most six, not past `end`) that the
/// resolver reads as a unit exactly, its readings in `named`; 0 when none.
std::size_t UnitSpan(const std::vector<Token>& t, std::size_t at, std::size_t end,
                     NamedUnit& named);
/// A word of the short list of articles, pronouns and fillers ("the", "my", "how").
bool IsAroundWord(std::string_view lower);
/// A word that says what is measured ("speed", "weight").
bool IsKindWord(std::string_view lower);
/// A unit named "... of ..." ends with a word that `lower` starts, or is a typo of.
bool EndsAnOfUnit(std::string_view lower);
/// Whether the resolver reads a candidate of `kinds` (KindBit values) by the
/// text as a prefix, a word or a typo: by more than a substring.
bool MayBeOfKinds(std::string_view text, unsigned kinds);
/// Whether the resolver reads a unit by the word as a prefix, a word or a typo.
bool MayBeAUnit(std::string_view lower);
/// Each of the words is a whole word of one substance's name.
bool NamesASubstance(const std::string& words);
/// A reading of the unit is a mass or a volume, or of a category with a density.
bool TakesADensity(const NamedUnit& u);

// WORDS AROUND A QUANTITY, beyond those above (reader/around.cpp).

/// German articles, pronouns and question words ("mein", "wie", "sind").
bool IsGermanAroundWord(std::string_view lower);
/// A German word that says what is measured, alone or as the end of a
/// compound ("Temperatur", "Körpertemperatur").
bool IsGermanKindWord(std::string_view lower);
/// The word names a unit together with the unit before it ("5 m iles", "pound
/// troyy", "gallon imperiall"), or may be a system word misspelt.
bool JoinsTheUnitBefore(const NamedUnit& unit, std::string_view word);
/// The words a side holds as its substance, after its last quantity
/// ("45 lb plate", "2 TB hard drive"), when they read as nouns that say what
/// the quantity is of: see the rule in reader/around.cpp.
bool AreNounsAfterQuantity(const Side& from, const Side& to);
/// How many tokens from `first` (a number) make a phrase before the quantity
/// that is no quantity ("3 bed house" of "3 bed house 1000 sq ft", "1 horse
/// is" of "a horse is 16 hands"); 0 when none.
std::size_t PhraseBeforeQuantity(const std::vector<Token>& t, std::size_t first);
/// Whether word `at` before the first number (`number`) may be let go where
/// the query does not read as typed: see the rule in reader/around.cpp.
bool MayLeadTheQuantity(const std::vector<Token>& t, std::size_t at, std::size_t number);
/// "350 degrees in celsius": a bare degree beside a temperature target taken
/// on the other scale; the note's part that says so, or nothing. A refusal
/// where the target is a scale of neither kind.
std::variant<std::string, QueryError> TakeBareDegrees(Side& from, const Side& to);
/// "0.25 as a percent", "1/4 to percent": a number alone before a target of
/// Fractions and Percent counts plain units of one.
bool CountsPlainUnits(const std::vector<Token>& t, std::size_t begin, std::size_t end,
                      const Side& to);

/// Every split of the tokens into the two sides, each combined into one reading.
ReadResult ReadTokens(const std::vector<Token>& t, std::string text,
                      std::string_view given_substance);

}  // namespace query::detail
