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

/// Every split of the tokens into the two sides, each combined into one reading.
ReadResult ReadTokens(const std::vector<Token>& t, std::string text,
                      std::string_view given_substance);

}  // namespace query::detail
