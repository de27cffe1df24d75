// SPDX-License-Identifier: GPL-3.0-or-later
// Free-text conversion queries: "10 mile to km", "-40 F in C", "2 cups flour to
// g", "5 ft 3 in to cm", "1.75 m to ft in", "3.7 in to 1/16 in", "a 10 C rise
// in F" (a difference of temperatures). ReadQuery turns
// the text into a query read against the catalogue (or a specific error);
// AnswerQuery converts it through engine/ (ConversionState and Convert), so that
// a simple query gives exactly the window's answer line for the same state.
//
// Loading: ReadQuery reads the categories and units through the catalogue,
// which loads each table on first use (never SortedUnits); it reads a density
// table only when a substance word is present or the query is a mass against a
// volume (for the water row). AnswerQuery reads the whole unit table only for
// a listing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/conversion.h"
#include "engine/format.h"
#include "names/resolver.h"

namespace query {

/// The grammar, as --help and the man page can print it (plain text, lines of
/// at most 78 characters, ending in a newline).
extern const char* const kQueryGrammar;
/// How bare names and symbols read (the system, conventions, case), for --help
/// and the man page; every line at most 74 columns.
extern const char* const kHowNamesRead;

// The grammar itself is written once, in kQueryGrammar (query.cpp). Which
// reading of the words is taken (which gallon, which category, whether a
// substance is needed) is the rule table of reader/reading.h.

enum class ErrorKind {
    kEmpty,             // nothing but blanks
    kNotANumber,        // the first word is not a number ("ten mile to km")
    kUnknownUnit,       // a unit that the resolver does not match exactly
    kIncompatible,      // units that no category holds together ("10 mile to kg"), or
                        // no reading that says what the reader means (a British cup)
    kUnknownSubstance,  // words left over that name no substance
    kNoSubstance,       // a substance named where the category has no density
    kNoTarget,          // nothing to convert to ("10 mile")
    kBadFraction,       // "1/5 in": a step other than 1/2, 1/3, 1/4, ..., 1/64; "as a
                        // fraction" of a unit with no usual fractions (a temperature)
    kUnexpected,        // a separator where the grammar has none: a reading that took
                        // another word for the separator; any other error says more
    kSyntax,            // anything else that does not fit the grammar (also: more than 40 words)
};

struct QueryError {
    ErrorKind kind = ErrorKind::kSyntax;
    /// One line without "error:" or program name, e.g.
    ///   unknown unit "mlie"; did you mean "mile [british & us]", "mile [russian]" or
    ///     "mile [greek]"?
    ///   "mile [british & us]" (Distance and Length) and "kilogram [metric]"
    ///     (Mass and Weight) do not convert into each other
    ///   not a number: "lots"
    std::string message;
    /// Up to three list lines or names from the resolver (kUnknownUnit, kUnknownSubstance).
    std::vector<std::string> suggestions;
};

/// One typed quantity of the FROM side.
struct Quantity {
    /// The number as typed ("1.5", "-40"); the engine reads it again.
    std::string number_text;
    Real number = 0;
    /// Index into Units.
    int unit = -1;
    /// The words that named the unit, as typed ("mi").
    std::string unit_text;
};

enum class SubstanceTable { kNone, kCooking, kMaterials };

/// The usual fractions of a unit, for "as a fraction" without a step.
enum class FractionFamily {
    kNone,
    /// A rule's (lengths): whole units, 1/2, 1/4 ... 1/64, the coarsest step
    /// within a thousandth of the unit, else 1/64.
    kRule,
    /// A cook's (every other unit that has fractions): whole units, halves,
    /// thirds, quarters, eighths, the simplest within a thousandth of the
    /// unit, else the nearest of them.
    kKitchen,
};

struct Query {
    int category_id = 0;
    /// Always 0: a query reads against the whole category line.
    int subcategory_id = 0;
    /// One or more quantities; several add up ("5 ft 3 in").
    std::vector<Quantity> from;
    /// Indices into Units: one output unit, or several for a mixed output
    /// (largest first, as typed).
    std::vector<int> to;
    /// 0, or 1, 2, 3, 4, 8 ... 64: the last output part is rounded to the nearest 1/D.
    int fraction_denominator = 0;
    /// "as a fraction": the last part in the usual fractions of its unit, the
    /// step chosen by the value (fraction_denominator is then 0).
    FractionFamily fraction_family = FractionFamily::kNone;
    bool HasFraction() const {
        return fraction_denominator != 0 || fraction_family != FractionFamily::kNone;
    }
    /// The density table and the row in it (index into CookingIngredients or
    /// Materials), or kNone and -1 for categories without a density.
    SubstanceTable substance_table = SubstanceTable::kNone;
    int substance = -1;
    /// Kilograms per litre of that row; 1 when there is none.
    Real density = 1;
    /// A volume of Capacity and Volume against a mass of Mass and Weight through
    /// the named substance's density, where no density category holds both
    /// units (a British pint of water, a cup of plain milk): category_id is
    /// Weight to Volume, the units are those two categories' and the answer is
    /// worked out here, not by the window's engine; never simple.
    bool through_density = false;
    /// No substance was named and the water row was taken.
    bool substance_defaulted = false;
    /// A typed name had other equally good readings (or the category did).
    bool ambiguous = false;
    /// A difference of temperatures, not a temperature ("a 10 C rise in F",
    /// "5 delta_degC to delta_degF"): converted by the sizes of the degrees
    /// alone, never refused below absolute zero; never simple, as the window
    /// shows temperatures only.
    bool difference = false;
    /// Units the catalogue has no row for, read by their dimensions
    /// ("furlong/fortnight", "12 ft x 10 ft", "5:30 per km"): from[0].number
    /// times from_si is the quantity in SI base units (from[0].unit is -1
    /// where the FROM side is no one row), and the answer is it over to_si;
    /// `inverse` turns a pace into a speed or back. `from_text` and `to_text`
    /// write the two sides in the answer. Never simple.
    struct Compound {
        Real from_si = 1;
        Real to_si = 1;
        bool inverse = false;
        std::string from_text;
        std::string to_text;
    };
    std::optional<Compound> compound;
    /// The reading rests on the number typed ("2000 calories" are food
    /// Calories, "50 calories" either): never reused for another number.
    bool by_its_number = false;
    /// ambiguous, substance_defaulted or difference: the CLI prints read_as on
    /// stderr, which names the word that asked for a difference.
    bool NeedsNote() const { return ambiguous || substance_defaulted || difference; }
    /// Always filled, one line:
    ///   read as: 10 mile [british & us] -> kilometer [metric]; other mile: russian, greek
    ///   read as: 2 cup [u.s. & british] -> gram [european] (Cooking); substance:
    ///     flour, U.S. all-purpose 0.528 kg/l
    ///   read as: 1 liter [metric volume] -> kilogram [metric mass] (Weight to Volume);
    ///     density: water, pure (39F, 4C ) 1 kg/l, no substance named; also Cooking
    ///   read as: 1 minute [common] -> second [common] (Time); also Circular Measure
    /// The category is named when more than one held the units; "other X: ..."
    /// lists the readings of a typed name as good as the chosen one.
    std::string read_as;
    /// The typed text, blanks made single.
    std::string text;

    /// One quantity, one output unit, no fraction: the window could show it.
    bool IsSimple() const {
        return from.size() == 1 && to.size() == 1 && !HasFraction() && !through_density &&
               !difference && !compound;
    }
};

using ReadResult = std::variant<Query, QueryError>;

/// The system a reader's bare words mean ("gallon", "cup", "ton", "mpg").
enum class MeasureSystem { kUS, kUK, kMetric };

/// The system the locale names: British for a territory GB or IE in
/// LC_MEASUREMENT, else LC_ALL, else LANG (the first of them that is set and
/// not empty); U.S. for any other locale. Nothing when none is set. The text
/// says where it came from ("British units, from LANG=en_GB.UTF-8").
std::optional<std::pair<MeasureSystem, std::string>> SystemFromEnvironment();

/// Overrides the locale's system for every later ReadQuery (the command
/// line's --system); `why` is what the notes say ("British units, --system uk").
void SetReaderSystem(MeasureSystem system, std::string why);

/// "us", "uk", "metric" (also "british", "imperial", "si"); nothing otherwise.
std::optional<MeasureSystem> SystemNamed(std::string_view name);

/// Reads one query. `substance`, when not empty, names the substance as if the
/// query had said "of SUBSTANCE" (a query that names one as well is refused):
/// a list name such as "water, pure (39F, 4C )" is taken whole, not as words.
ReadResult ReadQuery(std::string_view text, std::string_view substance = {});
/// The words of a command line joined by single blanks: {"10", "mi", "km"}.
ReadResult ReadQuery(const std::vector<std::string>& words, std::string_view substance = {});
/// Whether the reader takes a leading word as typed: no digit grouping, decimal
/// comma or other rewrite of the reader's locale applies to it ("1.500" is
/// 1500 under a decimal comma, "1,000" a thousand under a decimal point), so a
/// number reader of its own reads it as the reader does.
bool TakenAsTyped(std::string_view word);

struct AnswerOptions {
    /// FormatLine of engine/format.h: kFormatAuto, kFormatScientific, kFormatFixed.
    int format_line = 0;
    /// Decimals of the fixed format, 0 to 9.
    int decimals = kDefaultDecimals;
    /// Decimals of a mixed output's last part when it is not a fraction ("5 ft
    /// 8.9 in" for 1); -1: as format_line writes it.
    int last_part_decimals = -1;
    /// Also the engine's all-units listing (simple queries only; empty otherwise).
    bool with_listing = false;
};

/// A unit line of the listing: its unit, system, label ("mile(mi)") and value text.
using ListingRow = ::ListedValue;

struct Answer {
    /// A difference: "a difference of 10 degrees Celsius = 18 degrees Fahrenheit".
    /// Simple query: exactly Convert(StateOf(query, options))->answer, e.g.
    /// "10 mile = 16.09344 kilometer", or "Your input cannot be below absolute zero.".
    /// Several quantities: "5 foot 3 inch = 160.02 centimeter".
    /// Mixed output: "1.75 meter = 5 ft 8.8976377952756 in" (each unit by
    /// its symbol, else its shortest plain alias such as "oz" or "st", else its
    /// name; the sign once; never a carry such as "5 ft 12 in").
    /// Fraction: "3.7 inch ≈ 3 11/16 in (nearest 1/16 in, rounded down by 0.0125 in)",
    /// "1.375 inch = 1 3/8 in exactly".
    std::string text;
    /// The result in the (last) output unit: the value the text writes, before
    /// formatting (a temperature after the engine's 7-decimal rounding; a mixed
    /// output as rounded for its text, a fractional one not rounded). NaN when refused.
    Real value = 0;
    /// value at 18 significant digits, trailing zeros dropped, locale-independent,
    /// as std::to_chars writes the general format ("16.09344",
    /// "62.137119223733397", "1.5e+20"); "NaN", "Infinity", "-Infinity".
    std::string value_text;
    /// The value as the chosen format writes it (what "Copy value" copies).
    std::string result_text;
    /// A fractional output: its last part as written ("6 3/8", "1/3", "0"), the
    /// step it was rounded to (8 for the nearest 1/8, though the part may
    /// write 1/4) and whether it is the value itself; empty, 0 and false otherwise.
    std::string fraction;
    int fraction_denominator = 0;
    bool fraction_exact = false;
    /// Below absolute zero: text is the window's refusal, the CLI exits 1.
    bool refused = false;
    /// With with_listing and a simple query: Convert's listing lines, and the
    /// unit lines of it as label/value pairs (headings and blank lines skipped).
    std::vector<std::string> listing;
    std::vector<ListingRow> rows;
};

/// Takes row `row` of `table` as the query's substance, and says so in its note.
void UseSubstance(Query& q, SubstanceTable table, int row);

/// The engine state of a simple query (the first quantity, the first output unit).
ConversionState StateOf(const Query& query, const AnswerOptions& options);

/// Converts a query read by ReadQuery. Never throws for a Query that ReadQuery gave.
Answer AnswerQuery(const Query& query, const AnswerOptions& options = {});
/// The same for a simple query whose engine state is StateOf(query, options),
/// already made: a batch makes it once for every line of the same reading. The
/// options are those the state was made with.
Answer AnswerQuery(const Query& query, const ConversionState& state);

}  // namespace query
