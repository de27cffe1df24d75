// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a free-text query: everyday forms rewritten to the plain ones
// the grammar reads ("half a cup" -> "1/2 cup", "10lb=kg" -> "10lb = kg",
// "5:30 min/km" -> "5.5 min/km", "1,000" and "6 561" -> "1000" and "6561",
// "8 minute mile" -> "8 min/mile", "a marathon" -> "42.195 km"), then split
// into tokens. The first stage of
// reading a query; it knows no units. Internal to reader/.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "base/quoted.h"
#include "base/real.h"

namespace query {

enum class TokenKind { kWord, kNumber, kFraction, kSeparator };

struct Token {
    std::string text;
    TokenKind kind = TokenKind::kWord;
};

/// Every split of the words is tried, so a query has at most this many.
constexpr std::size_t kMaxWords = 40;

bool IsDigit(char c);
/// "to", "in", "into", "as", "->", "=", ">", the arrow sign.
bool IsSeparator(std::string_view word);
/// "3/4", "-1/2".
bool IsFraction(std::string_view w);
bool IsWholeNumber(std::string_view w);
/// The value of "3/4", "-1/2"; nothing for a zero denominator.
std::optional<Real> FractionValue(std::string_view f);
/// The shortest text the number reader reads back as exactly this value.
std::string ExactText(Real v);
/// The words, a number touching its unit split off ("10km" -> 10, km).
std::vector<Token> Tokenize(std::string_view text);
/// tokens[from, to) joined by single blanks.
std::string Join(const std::vector<Token>& tokens, std::size_t from, std::size_t to);
/// `lower` starts with the whole word `word`.
bool StartsWithWord(std::string_view lower, std::string_view word);
/// A comma between groups of three digits groups them: the numeric locale
/// (LC_NUMERIC, else LC_ALL, else LANG) is English, C or POSIX, or unset.
bool CommaGroupsDigits();
/// The numeric locale (read as CommaGroupsDigits reads it) writes a decimal
/// comma and a dot between groups of digits: German, but for Switzerland and
/// Liechtenstein. "2,5" is then 2.5, "1.234,5" 1234.5 and "1.000" 1000.
bool DecimalComma();
/// The reader writes German (LC_MESSAGES, else LC_ALL, else LANG): "Grad"
/// alone is then the degree of angle, as German has it.
bool GermanReader();
/// The numbers of the text whose dots group digits under DecimalComma
/// ("1.000"), as typed; what the note names.
std::vector<std::string> DotGroupedNumbers(std::string_view text);
/// "Grad Celsius" and "Grad F" as the scale's sign, in every locale; under
/// GermanReader a "Grad" of no scale as the degree of angle ("180 Grad in
/// rad"), else the gradian.
std::string GermanDegrees(std::string_view text);
/// A word that changes what a query means ("per", "square", "not", "mal"):
/// never left out as a word around the query.
bool ChangesTheMeaning(std::string_view word);
/// A word that asks for a difference ("rise", "Unterschied", "delta"): never
/// left out beside a temperature, where it changes the number meant.
bool AsksForDifference(std::string_view word);
/// One rewrite of Plain's: its name, what it rewrites, and the rewrite of a
/// whole text.
struct RewriteStep {
    std::string_view name;
    std::string_view rewrites;
    std::string (*rewrite)(std::string text);
};
/// Plain's steps, in the order it applies them.
std::span<const RewriteStep> PlainSteps();
/// The everyday forms rewritten; blanks at the ends dropped.
std::string Plain(std::string_view text);

/// A difference of temperatures asked for in words: the text with the words
/// that ask for it (and the articles and fillers around them) left out, and
/// the first of those words as typed.
struct DifferenceAsk {
    std::string text;
    std::string word;
};
/// "a 10 C rise in F" -> "10 C in F"; "5 delta_degC to delta_degF" -> "5 degC
/// to degF"; "the temperature dropped 3 F, how much in C" -> "3 F in C".
/// Nothing when no word asks for a difference. Whether the rest is a
/// temperature at all is for the reader to find out.
std::optional<DifferenceAsk> DifferenceAsked(std::string_view text);

/// The denominators a stated step may have: halves to sixty-fourths by
/// powers of two, and thirds for the cook's measures.
bool IsStepDenominator(int d);

/// A fraction asked for in words at the end of a query: "1.375 in to
/// fraction", "0.333 cup as a fraction", "5.53 ft to ft in to the nearest
/// 1/8", "3 mm in inches to the nearest 16th", "in 32nds", "... to 1/16",
/// "3 mm in fractional inches".
struct FractionAsk {
    /// The text with the words that ask left out.
    std::string text;
    /// A separator that stood before those words ("to" of "to fraction"), left
    /// out of `text`; it may have been the inch ("1.375 in fraction").
    std::string separator;
    /// The step: 0 for the unit's usual fractions, else the D of 1/D as typed
    /// (1 for "to the nearest inch"); any D, for the reader to check.
    int denominator = 0;
    /// The unit the step is of, as typed ("inch" of "nearest 16th of an inch").
    std::string unit;
    /// The asking words as typed, for the note.
    std::string words;
    /// The words may name a unit as well ("in quarters").
    bool may_be_unit = false;
};
/// Nothing when no such words end the text. Whether the rest reads, and in
/// which unit, is for the reader to find out.
std::optional<FractionAsk> FractionAsked(std::string_view text);

}  // namespace query
