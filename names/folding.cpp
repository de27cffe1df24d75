// SPDX-License-Identifier: GPL-3.0-or-later
// Folding typed text to the form the resolver compares, the case rules that
// refuse what folding alone would accept, plurals and the typo distance.
#include "names/folding.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "base/ascii.h"
#include "catalogue/data_unit.h"

namespace query::detail {

bool IsWordChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80;
}

bool IsStopWord(std::string_view w) {
    // Articles, joining words and prepositions: around a name, never what it says.
    static constexpr std::string_view kStop[] = {"a",   "an",   "and", "as",   "at",  "by",
                                                 "for", "from", "in",  "into", "of",  "on",
                                                 "or",  "per",  "the", "to",   "with"};
    return std::find(std::begin(kStop), std::end(kStop), w) != std::end(kStop);
}

// Blanks trimmed and made single, a middle dot (and a star between two
// letters) read as a blank, one letter of several code points as one; "°" (and the
// ordinal "º") as "o", "²" and "³" (and "^2", "^3") as "2" and "3", so that
// "°C", "m²", "m^3" and "N·m" meet the catalogue's ASCII symbols. `exact`
// keeps the letter case, `folded` is lower case with "metre" and "litre"
// spelt "meter" and "liter".
void Fold(std::string_view text, std::string& exact, std::string& folded) {
    // Catalogue texts are nearly all single-spaced ASCII: copy them whole.
    bool clean = !text.empty() && text.front() != ' ' && text.back() != ' ';
    folded.resize(text.size());
    char* f = folded.data();
    for (std::size_t i = 0; clean && i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        // Control characters, blanks other than single spaces, non-ASCII
        // bytes (a "°" to map), a power sign and a star take the slow path.
        if (u <= ' ' || u >= 0x80 || c == '^' || c == '*') clean = u == ' ' && text[i + 1] != ' ';
        f[i] = AsciiLower(c);
    }
    if (clean) {
        exact.assign(text);
    } else {
        exact.clear();
        bool pending_blank = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            // A middle dot joins like a blank ("N·m", "ft·lb"), and so does a
            // star between two letters: "ft*lbf/s", "ft lbf/s" and "ft·lbf/s"
            // are one symbol.
            const bool dot = static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size() &&
                             static_cast<unsigned char>(text[i + 1]) == 0xB7;
            const bool joint = (c == '*') && i > 0 && i + 1 < text.size() &&
                               IsAsciiLetter(text[i - 1]) && IsAsciiLetter(text[i + 1]);
            if (IsBlank(c) || dot || joint) {
                pending_blank = !exact.empty();
                i += dot ? 1 : 0;
                continue;
            }
            // One letter, several code points: the Greek small mu is the micro
            // sign ("μs", "µs"); the angstrom sign and an A with a combining
            // ring are the letter Å.
            if (static_cast<unsigned char>(c) == 0xCE && i + 1 < text.size() &&
                static_cast<unsigned char>(text[i + 1]) == 0xBC) {
                exact += pending_blank ? " \xC2\xB5" : "\xC2\xB5";
                pending_blank = false;
                ++i;
                continue;
            }
            if (text.substr(i).starts_with("\xE2\x84\xAB") ||
                (c == 'A' && text.substr(i + 1).starts_with("\xCC\x8A"))) {
                exact += pending_blank ? " \xC3\x85" : "\xC3\x85";
                pending_blank = false;
                i += 2;
                continue;
            }
            // "m^2" is written "m2" by the catalogue.
            if (c == '^' && i + 1 < text.size() && (text[i + 1] == '2' || text[i + 1] == '3'))
                continue;
            if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                const char mapped = (next == 0xB0 || next == 0xBA) ? 'o'
                                    : next == 0xB2                 ? '2'
                                    : next == 0xB3                 ? '3'
                                                                   : '\0';
                if (mapped != '\0') {
                    c = mapped;
                    ++i;
                }
            }
            if (pending_blank) {
                exact.push_back(' ');
                pending_blank = false;
            }
            exact.push_back(c);
        }
        folded.assign(exact);
        for (char& c : folded) c = AsciiLower(c);
    }
    // "metre" and "litre" spelt the way the catalogue mostly spells them.
    for (std::size_t at = folded.find("tre"); at != std::string::npos;
         at = folded.find("tre", at + 3)) {
        if (at >= 2 &&
            (folded.compare(at - 2, 3, "met") == 0 || folded.compare(at - 2, 3, "lit") == 0)) {
            folded[at + 1] = 'e';
            folded[at + 2] = 'r';
        }
    }
}

// "Mm" is not "mm": M (mega) and m (milli), P (peta) and p (pico) are
// different prefixes. A typed symbol in mixed case whose first letter is one
// of them, in the other case than the symbol's, before a symbol that takes
// a prefix, is taken as meant. "Mph" and "Mi" are no prefix before anything:
// they are "mph" and "mi" with a capital.
bool PrefixCaseDecides(std::string_view typed, std::string_view symbol) {
    if (typed.size() < 2 || symbol.empty() || typed[0] == symbol[0]) return false;
    if (std::strchr("MmPp", typed[0]) == nullptr) return false;
    static constexpr std::string_view kPrefixed[] = {
        "m",   "m2", "m3", "g", "s", "l",  "L",   "t",   "Pa",  "bar", "W",   "Wh",
        "J",   "N",  "Hz", "V", "A", "eV", "cal", "mol", "b",   "B",   "bit", "byte",
        "bps", "K",  "C",  "F", "T", "Nm", "W h", "W s", "m/s", "g/s", "l/s", "N m"};
    const std::string_view rest = typed.substr(1);
    if (std::find(std::begin(kPrefixed), std::end(kPrefixed), rest) == std::end(kPrefixed))
        return false;
    bool upper = false, lower = false;
    for (char c : typed) {
        upper = upper || (c >= 'A' && c <= 'Z');
        lower = lower || (c >= 'a' && c <= 'z');
    }
    return upper && lower;
}

// Where a key writes a bit or a byte after a prefix ("Mb", "MB", "KiB",
// "Mbps", "MB/s", or a bare "b", "B", "bps"): the position of that letter,
// else npos. A b that goes on into a word ("mbar", "Mbit", "tbsp") is none.
std::size_t DataLetterAt(std::string_view key) {
    std::size_t at = 0;
    if (!key.empty() && std::strchr("kKmMgGtTpPeE", key[0]) != nullptr) {
        at = key.size() > 2 && key[1] == 'i' ? 2 : 1;
    }
    if (at >= key.size() || (key[at] != 'b' && key[at] != 'B')) return std::string_view::npos;
    const std::string_view rest = key.substr(at + 1);
    if (rest.empty() || rest.starts_with('/') || rest == "ps" || rest == "PS") return at;
    return std::string_view::npos;
}

// "Mb" is a megabit and "MB" a megabyte: in such a key the case of the b
// must be typed as the key writes it. The storage units' own symbols, which
// write bytes with a small b, are indexed with a capital one (see BuildBase).
bool ByteCaseDecides(std::string_view typed, std::string_view key) {
    const std::size_t at = DataLetterAt(key);
    return at != std::string_view::npos && at < typed.size() && typed[at] != key[at];
}

// Symbols that case alone tells apart, and only case: "nm" the nanometre,
// "NM" the nautical mile, "Nm" the newton metre; "us" the microsecond of plain
// keyboards, where "US" is always the system ("1 gallon UK to US").
bool CaseAlwaysDecides(std::string_view folded) { return folded == "nm" || folded == "us"; }

// Whether a key that agrees with the typed text after folding is still
// refused: only symbols and aliases, where case can tell units apart.
bool CaseRefuses(Match kind, std::string_view typed, std::string_view key) {
    if ((kind != Match::kSymbol && kind != Match::kAlias) || typed == key) return false;
    if (PrefixCaseDecides(typed, key) || ByteCaseDecides(typed, key)) return true;
    if (typed.size() != 2) return false;
    const char folded[2] = {AsciiLower(typed[0]), AsciiLower(typed[1])};
    return CaseAlwaysDecides({folded, 2});
}

// The plural of a unit's name: its head noun (the word before " per ", " of ",
// " on ", " from ", "," or " (", else the last word) made plural. Names whose
// first word already ends in "s" ("degrees Celsius", "litres per 100 km") have none.
std::string Plural(const std::string& name) {
    if (name.empty()) return {};
    const std::string_view n = name;
    std::size_t first_end = n.size(), head_end = n.size();
    for (std::size_t i = 0; i < n.size() && head_end == n.size(); ++i) {
        const char c = n[i];
        if (c == ',' || c == ' ' || c == '(') first_end = std::min(first_end, i);
        if (c == ',') head_end = i;
        if (c != ' ') continue;
        const std::string_view rest = n.substr(i);
        if (rest.starts_with(" per ") || rest.starts_with(" of ") || rest.starts_with(" on ") ||
            rest.starts_with(" from ") || rest.starts_with(" ("))
            head_end = i;
    }
    if (first_end > 0 && n[first_end - 1] == 's') return {};
    std::size_t head_start = head_end;
    while (head_start > 0 && n[head_start - 1] != ' ') --head_start;
    const std::string_view head = n.substr(head_start, head_end - head_start);
    if (head.empty() || head.ends_with("feet")) return {};
    std::string out;
    out.reserve(n.size() + 3);
    out.append(n.substr(0, head_start));
    const auto is_vowel = [](char c) { return std::strchr("aeiou", c) != nullptr; };
    if (head == "foot") {
        out += "feet";
    } else if (head.ends_with('s') || head.ends_with('x') || head.ends_with('z') ||
               head.ends_with("ch") || head.ends_with("sh")) {
        out.append(head).append("es");
    } else if (head.size() > 1 && head.back() == 'y' && !is_vowel(head[head.size() - 2])) {
        out.append(head.substr(0, head.size() - 1)).append("ies");
    } else {
        out.append(head).append(1, 's');
    }
    out.append(n.substr(head_end));
    return out;
}

// The storage units write a byte with a small b ("Mb" megabyte, "Kb"
// kilobyte), which people read as a bit: their symbol is indexed as "MB".
std::string ByteSymbol(const T_unit& u) {
    std::string symbol = u.symbol;
    if (std::string_view(u.name).ends_with("byte") && symbol.size() == 2 && symbol[1] == 'b')
        symbol[1] = 'B';
    return symbol;
}

// Optimal string alignment distance, or limit + 1 once it must exceed limit.
int EditDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit || n > 63 || m > 63) return limit + 1;
    int rows[3][64];
    int* prev2 = rows[0];
    int* prev = rows[1];
    int* cur = rows[2];
    for (int j = 0; j <= m; ++j) prev[j] = j;
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        int row_min = i;
        const char ai = a[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= m; ++j) {
            const char bj = b[static_cast<std::size_t>(j - 1)];
            int v = std::min(std::min(prev[j], cur[j - 1]) + 1, prev[j - 1] + (ai == bj ? 0 : 1));
            if (i > 1 && j > 1 && ai == b[static_cast<std::size_t>(j - 2)] &&
                a[static_cast<std::size_t>(i - 2)] == bj)
                v = std::min(v, prev2[j - 2] + 1);
            cur[j] = v;
            row_min = std::min(row_min, v);
        }
        if (row_min > limit) return limit + 1;
        int* spare = prev2;
        prev2 = prev;
        prev = cur;
        cur = spare;
    }
    return prev[m];
}

}  // namespace query::detail
