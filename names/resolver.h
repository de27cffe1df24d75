// SPDX-License-Identifier: GPL-3.0-or-later
// The one resolver of names that people type: units, categories,
// subcategories and substances, ranked, each with the reason it matched. The
// command-line converter uses it for its options and queries; the window's
// finder uses it on every keystroke. No Qt, no I/O.
//
// Loading: Resolve reads what it needs and nothing more, each table through
// the catalogue's accessors, which load it on first use. A search for exact
// keys only (worst = Match::kKey or better) among units, categories and
// subcategories reads the index compiled into the program
// (names/exact_index.h) and reads no units: read the units it names with
// UnitRowAt. Every other search builds the index at run time from UnitTable().
// It never sorts (SortedUnits is neither read nor built). It reads a density
// table (CookingTable(), MaterialTable()) only when the options ask for that
// kind of candidate. The run-time index is built once, on first use of each
// part (units, categories and subcategories; cooking ingredients; materials),
// and lives for the process; the catalogue's
// rows never change, so a later LoadCatalogue() leaves it valid. Not
// thread-safe (like the catalogue tables, it belongs to one thread).
// Cost of the first call: an exact search in the compiled index is a binary
// search over a few thousand keys; building the exact part at run time takes
// about 6.5 million instructions, some 4 times LoadUnits() (nearly half of it
// the derived "A per B" forms); the first prefix,
// word or typo search adds the word index (about as much again), and each
// density table its names.
//
// THE MATCH RULE. A text is compared with each entry's keys after folding:
// blanks at both ends dropped, runs of blanks made one, ASCII letters lower
// case, "metre"/"litre" read as "meter"/"liter", "°" read as "o" (so "°C"
// folds like "oc"), "²", "³", "^2" and "^3" read as "2" and "3" ("m^2" folds
// like "m2"), a middle dot, and a star between two letters, read as a blank
// ("N·m" and "N*m" fold like "n m"), the Greek small mu read as the micro sign
// and the angstrom sign or an A with a combining ring as "Å". Match
// kinds, best first:
//   kListLine  the unit's list line as UnitListLine writes it ("mile [british & us]")
//   kAlias     a row of the alias table (names/alias_rows.cpp: "kph", "°C", "lbs", "flour"),
//              or a form derived while the index is built (so the compiled index holds it):
//              - from an everyday length, for an area or volume unit named after it:
//                "square km", "sq km", "sqkm", "sq. km", "km2", "cu ft", "ft3", "sq yds",
//                and the power after the name or its plural: "inch³", "feet²";
//              - for a micro unit, its base unit's symbol after the micro sign, the
//                Greek small mu or "u": "µg", "μg", "ug", "μl", "uL";
//              - for a unit named "A per B" (or with the symbol "a/b"), each short
//                reading of A, "/", each short reading of B ("km/h", "m3/hr", "MiB/s"),
//                and each reading of A, " per ", B as the name writes it ("kms per
//                hour", "cubic meters per hour"). A reading of a part is a key that
//                reads exactly the same units as the part (outside Cooking and Weight
//                to Volume, in the lowest tier, a time where it may be one: "minute");
//                a form that another unit could claim is left out.
//              A symbol's typed plural ("kms", "pts", "gals", from a short list in
//              names/folding.h) matches as that symbol does, as a symbol or an alias,
//              and only where the plural is no other unit's key.
//   kName      the name ("mile"; a category or subcategory name; a substance name)
//   kSymbol    the unit's symbol ("mi", "km", "lb")
//   kPlural    the plural of the name ("miles", "inches", "feet", "miles per hour")
//   kKey       the unit row's key field ("av.pound", "speed-km-h") or a subcategory key
//   kPrefix    the name or list line starts with the text ("kilom" -> "kilometer")
//   kWords     every word of the text starts a word of the name, in any order
//              ("granulated sugar" -> "sugar, granulated"; "fahr" -> "degrees Fahrenheit")
//   kSubstring every word of the text (of three letters or more) lies inside a
//              word of the name ("meter" inside "kilometer")
//   kTypo      every word of the text starts a word of the name or lies within
//              the allowed edit distance of one, and at least one needed an edit
//              (optimal string alignment: insert, delete, replace, swap two
//              neighbours): 0 edits for words of up to 3 letters, 1 for 4 to 7,
//              2 for 8 and more ("lenght" -> "length", "fahrenheight" -> "fahrenheit")
// A symbol or alias typed in mixed case whose first letter is an SI prefix
// that case tells apart (M mega / m milli, P peta / p pico) matches only in
// its own case: "Mm" is not millimeter, while "MM" and "KG" are mm and kg.
// In a symbol or alias that writes a bit or a byte after a prefix letter, or
// alone ("Mb", "MB", "KiB", "Mbps", "MB/s", "b", "B", "bps"), the b must be
// typed in the key's case: a small b is a bit, a capital B a byte ("mbps" is
// megabits, "MB" never a megabit, "mb" never a megabyte). The storage units
// write their bytes "Mb", "Kb": those symbols are indexed as "MB", "KB".
// "nm" (nanometre), "NM" (nautical mile) and "Nm" (newton metre) match only
// letter for letter.
// Substring matches are looked for only when the better kinds found fewer than
// max_results candidates; typos only when nothing matched as kWords or better.
//
// THE NAMING RULE (ResolveOptions::naming_words). A prefix or word match
// counts only where the typed words name the entry: a stop word ("a", "an",
// "and", "of", "on", "the", "with"...: IsStopWord in names/folding.h) is left
// out; a single letter must be a whole word of the name (the "n" of
// "n-butyl"), never the start of one; every other word starts a word of the
// name, each typed word its own (so "l t l" is not "tiger lily", twice
// "lily"); and one typed word at least has three letters or more, is not a
// stop word and is a whole word of the name or the start of one by four
// letters or more. "corn on the cob" and "cream of wheat" still name theirs,
// "brown sugar" and "brown sug" name "sugar, brown"; "and an", "t on o",
// "n c n c", "br sug" and "fur" (not "furan") name nothing. Exact keys
// (names, aliases) are unaffected.
//
// THE RANKING RULE. Candidates are ordered by, in turn:
//   1. the match kind, in the order above;
//   2. case: a match whose keys agree letter for letter including case comes
//      before one that agrees only after folding ("Gal" is Galileo before the
//      gallons; "gal" is a gallon before Galileo; "MW" megawatt);
//   3. for kTypo, the smaller total edit distance;
//   3a. two categories: their place in the category selector ("mass" is Mass
//      and Weight before Mass flow rate);
//   3b. for prefix, word, substring and typo matches, the shorter name first
//      ("kilom": kilometer before kilometer per hour and kilometer per second
//      squared);
//   4. the kind of candidate: unit, category, subcategory, cooking ingredient, material;
//   5. units: outside Cooking and Weight to Volume before inside them (their
//      mass and volume units repeat units of other categories);
//   6. units: the system tier of the unit's subcategory - tier 0, the metric,
//      SI and British & U.S. systems and every category's own modern systems;
//      tier 1, specialised systems (troy, apothecaries, nautical, typographical,
//      astronomical, geographical, artillery, the binary data sizes); tier 2,
//      historical and regional systems (Japanese, Chinese, Thai, Hong Kong, Old
//      Russian, Old French, Old German, Roman, Greek, Biblical, Baha'i, Old
//      Spanish) - a field of the subcategory rows, see SystemTier;
//   7. the category's place in the category selector (Categories order);
//   8. the unit's place in its unit list (the name order of SortedUnits, computed
//      without building SortedUnits); other candidates: their table order.
// So "mile" gives mile [british & us], then mile [russian], mile [greek];
// "pound" gives pound [u.s. & british] of Mass and Weight first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace query {

enum class Kind : std::uint8_t { kUnit, kCategory, kSubcategory, kCookingIngredient, kMaterial };

/// Bits for ResolveOptions::kinds.
inline constexpr unsigned KindBit(Kind k) { return 1u << static_cast<unsigned>(k); }
inline constexpr unsigned kUnitsOnly = KindBit(Kind::kUnit);
inline constexpr unsigned kSubstances =
    KindBit(Kind::kCookingIngredient) | KindBit(Kind::kMaterial);
inline constexpr unsigned kAllKinds =
    KindBit(Kind::kUnit) | KindBit(Kind::kCategory) | KindBit(Kind::kSubcategory) | kSubstances;
/// Units, categories and subcategories: never loads a density table.
inline constexpr unsigned kNoSubstances = kAllKinds & ~kSubstances;

enum class Match : std::uint8_t {
    kListLine,
    kAlias,
    kName,
    kSymbol,
    kPlural,
    kKey,
    kPrefix,
    kWords,
    kSubstring,
    kTypo,
};

/// "list line", "alias", "name", "symbol", "plural", "key", "prefix", "words", "substring", "typo".
const char* MatchName(Match m);
/// "unit", "category", "subcategory", "cooking ingredient", "material".
const char* KindName(Kind k);

struct Candidate {
    Kind kind = Kind::kUnit;
    /// kUnit: index into Units (catalogue order); kCategory: into Categories;
    /// kSubcategory: into Subcategories; kCookingIngredient: into
    /// CookingIngredients; kMaterial: into Materials.
    int index = -1;
    /// kUnit: its category id; kCategory: its id; kSubcategory: the id of the
    /// first category (selector order) that lists it; kCookingIngredient: 16
    /// (Cooking); kMaterial: 17 (Weight to Volume).
    int category_id = 0;
    /// kUnit: its subcategory id; kSubcategory: its id; otherwise 0.
    int subcategory_id = 0;
    /// What to show: a unit's list line ("mile [british & us]"), otherwise the
    /// name as the catalogue writes it. Points into the resolver's index, valid
    /// for the whole process.
    std::string_view text;
    Match match = Match::kName;
    /// The keys agreed letter for letter, case included (ranking rule 2).
    bool exact_case = false;
    /// kTypo: total edit distance over the words; otherwise 0.
    int distance = 0;
    /// The key that matched, as the index holds it: "mi" for a symbol match,
    /// "miles" for a plural, "kph" for an alias, the name or list line for
    /// those kinds, "length" for a typo of "lenght", and `text` for prefix,
    /// word and substring matches. Valid for the process.
    std::string_view matched;
    /// The resolver's own handle of the entry (for RanksBefore); not an index into any table.
    std::uint32_t entry = 0;

    /// A short reason: "symbol mi", "plural miles", "alias kph", "name",
    /// "list line", "typo of length", "prefix of kilometer", ...
    std::string Why() const;
};

struct ResolveOptions {
    /// Which kinds of candidate to return (KindBit values); kAllKinds by default.
    unsigned kinds = kAllKinds;
    /// Not 0: only units of this category (and subcategories it lists). Other
    /// kinds are unaffected; pass kinds = kUnitsOnly for a unit inside a category.
    int category_id = 0;
    /// Not 0: only units of this subcategory.
    int subcategory_id = 0;
    /// At most this many candidates (after ranking).
    int max_results = 10;
    /// The worst match kind returned: Match::kKey asks for exact-ish names only
    /// (what the query reader accepts as a unit); Match::kTypo for everything.
    Match worst = Match::kTypo;
    /// false: every candidate found, unranked and not cut to max_results (in
    /// index order); the caller ranks them with RanksBefore where it needs to.
    /// Ranking may build the name order of all units once (about a millisecond)
    /// when equal names of one category and tier must be ordered.
    bool ranked = true;
    /// Only words that name the entry count (THE NAMING RULE below): what the
    /// query reader asks of a substance, where a name picked by stray letters
    /// would be a wrong density. Prefix and word matches follow the rule;
    /// substring and typo matches are not looked for.
    bool naming_words = false;
};

/// The ranked candidates for `text`; empty for a text that is empty after folding.
std::vector<Candidate> Resolve(std::string_view text, const ResolveOptions& options = {});

/// The same, into `out` (cleared first), so that a caller that resolves on
/// every keystroke reuses one buffer. Once the index and the resolver's own
/// scratch buffers have grown, a resolve allocates nothing but what `out`
/// needs (and a short string for a text that runs into a list line's brackets).
void Resolve(std::string_view text, const ResolveOptions& options, std::vector<Candidate>& out);

/// Up to `max` closest accepted forms for a text that did not resolve
/// exactly: unit list lines or names, best first. They are what Resolve ranks
/// first for the text's words (by prefix, words, substring or typo), with its
/// words of digits and signs left out; only when that finds nothing, the names
/// within a small edit distance of the whole text. A text without a letter
/// gets none. Builds the run-time index (and a density table when `kinds`
/// asks for substances).
std::vector<std::string> ClosestForms(std::string_view text, unsigned kinds, int max = 3,
                                      int category_id = 0);
/// The same inside the scope of `scope`: its kinds, category and
/// subcategory; at most scope.max_results forms.
std::vector<std::string> ClosestForms(std::string_view text, const ResolveOptions& scope);

/// A unit key one edit away from a typed word.
struct NearKey {
    /// The key as the index holds it, case kept ("miles", "inches", "Meilen").
    std::string_view key;
    /// The edit swaps two neighbouring letters: every letter was typed.
    bool swap = false;
};
/// The unit names, symbols, plurals and aliases of one word that lie one edit
/// (optimal string alignment: a letter inserted, deleted or replaced, two
/// neighbours swapped) from `word` after folding, each folded key once, in
/// index order; none for a word that is itself a key of a unit, or an
/// everyday word of English or German one slip from one ("chair", "shoes",
/// "Wagen": a short list in names/index_resolve.cpp). For the
/// reader's taking of a misspelt unit (reader/query.cpp), which decides
/// whether one of them is meant. Builds the run-time index.
std::vector<NearKey> UnitKeysOneEditFrom(std::string_view word);

/// The one wording of a name that was refused, for the query reader and the
/// command line alike: `unknown unit "mlie"; did you mean "mile [british &
/// us]", "mile [russian]" or "mile [greek]"?`, or just `unknown unit "x"`
/// without suggestions. `what` names the kind ("unit", "category",
/// "substance", "subcategory of "Area"").
std::string UnknownMessage(std::string_view what, std::string_view typed,
                           const std::vector<std::string>& suggestions);

/// The ranking rule as a comparison: true when a ranks before b. Both must
/// come from Resolve.
bool RanksBefore(const Candidate& a, const Candidate& b);

/// The system tier of ranking rule 6 for a subcategory id: 0, 1 or 2.
int SystemTier(int subcategory_id);

/// Every alias row as (alias, target text, target kind). Targets are unit list
/// lines (a line that exists in several categories names each of them), or
/// substance names for the two substance kinds. For the test that walks them.
struct AliasRow {
    const char* alias;
    Kind kind;
    const char* target;
    /// For a unit: the one category where the alias names the line ("arcmin"
    /// is the minute of arc, not of time); 0: every category the line is in.
    int category_id = 0;
};
const std::vector<AliasRow>& AliasRows();

}  // namespace query
