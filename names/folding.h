// SPDX-License-Identifier: GPL-3.0-or-later
// The form in which the resolver compares typed texts with its keys, the case
// rules that refuse a key folding alone would accept, and the spelling
// distances its typo search uses. Internal to the resolver (names/index_*.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "names/resolver.h"

struct T_unit;

namespace query::detail {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWordChar(unsigned char c);
/// A folded word that joins or points ("and", "of", "the", "on") and names nothing by itself.
bool IsStopWord(std::string_view folded_word);

/// Blanks trimmed and made single, a middle dot (and a star between letters)
/// read as a blank, the Greek mu as the micro sign, the angstrom sign as "Å", "°" as "o",
/// "²"/"³" (and "^2", "^3") as "2"/"3"; `exact` keeps the letter case,
/// `folded` is lower case with "metre"/"litre" spelt "meter"/"liter".
void Fold(std::string_view text, std::string& exact, std::string& folded);

/// "Mm" is not "mm": a prefix letter typed in the other case than the symbol's.
bool PrefixCaseDecides(std::string_view typed, std::string_view symbol);
/// Where a key writes a bit or a byte after a prefix, else npos.
std::size_t DataLetterAt(std::string_view key);
/// "Mb" is a megabit and "MB" a megabyte: the b's case must be typed as the key writes it.
bool ByteCaseDecides(std::string_view typed, std::string_view key);
/// Whether a key that agrees with the typed text after folding is still refused.
bool CaseRefuses(Match kind, std::string_view typed, std::string_view key);

// Splits a folded text into its words (letters, digits and non-ASCII bytes).
template <typename Emit>
void ForEachWord(std::string_view folded, Emit emit) {
    std::size_t i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && !IsWordChar(static_cast<unsigned char>(folded[i]))) ++i;
        std::size_t start = i;
        while (i < folded.size() && IsWordChar(static_cast<unsigned char>(folded[i]))) ++i;
        if (i > start) emit(folded.substr(start, i - start));
    }
}

/// The plural of a unit's name (its head noun made plural), or "" for none.
std::string Plural(const std::string& name);
/// A storage unit's symbol with its byte written as "B".
std::string ByteSymbol(const T_unit& u);

// Symbols whose plural people type with an "s" ("kms", "lbs"), where that
// plural is no other unit's symbol ("ms", "ins" and "mis" are not here).
constexpr std::string_view kTypedPlurals[] = {"cm", "km", "mm",  "kg",  "mg", "yd",  "gal", "qt",
                                              "pt", "hr", "min", "sec", "ml", "tsp", "tbsp"};

/// The typo distance a word of this length may have: 0, 1 or 2.
inline int AllowedDistance(std::size_t length) { return length <= 3 ? 0 : length <= 7 ? 1 : 2; }
/// Optimal string alignment distance, or limit + 1 once it must exceed limit.
int EditDistance(std::string_view a, std::string_view b, int limit);

/// Letter counts: an edit changes their sum of differences by at most two.
using Histogram = std::array<std::uint8_t, 26>;
inline Histogram HistogramOf(std::string_view w) {
    Histogram h{};
    for (char c : w)
        if (c >= 'a' && c <= 'z') ++h[static_cast<std::size_t>(c - 'a')];
    return h;
}
/// Which letters occur: a first, cheaper filter (an edit flips at most two bits).
inline std::uint32_t LettersOf(std::string_view w) {
    std::uint32_t m = 0;
    for (char c : w)
        if (c >= 'a' && c <= 'z') m |= 1u << (c - 'a');
    return m;
}
/// Set bits; without a popcount instruction in the target, std::popcount is a library call.
inline int Bits(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}
inline int HistogramDistance(const Histogram& a, const Histogram& b) {
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d += std::abs(int(a[i]) - int(b[i]));
    return d;
}

// The unit filter of ResolveOptions, the same for both indexes.
inline bool UnitAccepted(int category_id, int subcategory_id, const ResolveOptions& o) {
    return (o.category_id == 0 || category_id == o.category_id) &&
           (o.subcategory_id == 0 || subcategory_id == o.subcategory_id);
}

}  // namespace query::detail
