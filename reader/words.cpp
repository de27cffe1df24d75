// SPDX-License-Identifier: GPL-3.0-or-later
// The words stage: everyday forms rewritten to the plain ones the grammar
// reads, then the tokens.
#include "reader/words.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <span>

#include "catalogue/data_unit.h"
#include "engine/forms.h"
#include "engine/number_text.h"

namespace query {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSeparator(std::string_view word) {
    const std::string w = AsciiLowered(word);
    return w == "to" || w == "in" || w == "into" || w == "as" || w == "->" || w == "=" ||
           w == ">" ||           // KRunner's "1m > cm"
           w == "\xE2\x86\x92";  // the arrow sign
}

// A comma between groups of three digits groups them ("1,000 ft") unless the
// numeric locale's language may write a decimal comma: English, C and POSIX
// (and no locale at all) write a decimal point. The variables are read in the
// order the reader's system reads LC_MEASUREMENT, LC_ALL and LANG.
bool CommaGroupsDigits() {
    for (const char* name : {"LC_NUMERIC", "LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view v = value;
        return v.starts_with("en") || v.starts_with("C") || v.starts_with("POSIX");
    }
    return true;
}

namespace {

// The first of the variables that is set and not empty, in the order
// CommaGroupsDigits reads them; empty when none is.
std::string_view LocaleOf(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

bool IsGermanLocale(std::string_view v) {
    return v.starts_with("de_") || v == "de" || v.starts_with("de.") || v.starts_with("de@");
}

}  // namespace

bool DecimalComma() {
    const std::string_view v = LocaleOf({"LC_NUMERIC", "LC_ALL", "LANG"});
    // Swiss and Liechtenstein German write a decimal point (and an apostrophe
    // between groups).
    return IsGermanLocale(v) && !v.starts_with("de_CH") && !v.starts_with("de_LI");
}

bool GermanReader() { return IsGermanLocale(LocaleOf({"LC_MESSAGES", "LC_ALL", "LANG"})); }

namespace {

// A number as German writes it: the digits (a sign may stand before it) and
// the dots and commas between them, from `at`; its length.
std::size_t NumberRunAt(std::string_view s, std::size_t at) {
    std::size_t end = at;
    while (end < s.size() && (IsDigit(s[end]) || ((s[end] == '.' || s[end] == ',') &&
                                                  end + 1 < s.size() && IsDigit(s[end + 1]))))
        ++end;
    return end - at;
}

// Digits in groups of three with a dot between them, the first group of one
// to three digits and not led by a zero: "1.000", "12.500.000".
bool DotGroups(std::string_view digits) {
    const std::size_t first = digits.find('.');
    if (first == std::string_view::npos || first == 0 || first > 3 || digits[0] == '0')
        return false;
    for (std::size_t at = first; at < digits.size(); at += 4)
        if (digits[at] != '.' || at + 4 > digits.size() ||
            !std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                         digits.begin() + static_cast<std::ptrdiff_t>(at) + 4, IsDigit))
            return false;
    return std::all_of(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(first),
                       IsDigit);
}

// Whether a number run starts at `at`: a digit that no digit, point, comma,
// letter or fraction bar continues from before.
bool NumberStartsAt(std::string_view s, std::size_t at) {
    if (!IsDigit(s[at])) return false;
    if (at == 0) return true;
    const char b = s[at - 1];
    return !IsDigit(b) && b != '.' && b != ',' && b != '/' &&
           !((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'));
}

// The number a German run writes ("2,5" -> "2.5", "1.234,5" -> "1234.5",
// "1.000" -> "1000"); nothing where the run is no German number ("12.5" is
// a decimal point before one digit, "1.90" before two: both stay as typed).
std::optional<std::string> GermanNumber(std::string_view run) {
    const std::size_t comma = run.find(',');
    if (comma != std::string_view::npos && run.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view whole = run.substr(0, comma);
    const std::string_view decimals =
        comma == std::string_view::npos ? std::string_view() : run.substr(comma + 1);
    if (decimals.find('.') != std::string_view::npos) return std::nullopt;
    const bool dotted = whole.find('.') != std::string_view::npos;
    if (dotted && !DotGroups(whole)) return std::nullopt;
    if (!dotted && comma == std::string_view::npos) return std::nullopt;
    std::string number;
    for (const char c : whole)
        if (c != '.') number += c;
    if (comma != std::string_view::npos) number += "." + std::string(decimals);
    return number;
}

// Under a locale that writes a decimal comma: "2,5" and "1.234,5" as the
// decimal point writes them, and "1.000" (a dot before exactly three digits)
// as digits grouped.
std::string GermanNumbers(std::string out) {
    if (out.find_first_of(".,") == std::string::npos || !DecimalComma()) return out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!NumberStartsAt(out, i)) continue;
        const std::size_t len = NumberRunAt(out, i);
        // "1.000/3", "1,5:30" are no numbers of this kind.
        if (i + len < out.size() && (out[i + len] == '/' || out[i + len] == ':')) {
            i += len;
            continue;
        }
        if (const std::optional<std::string> number = GermanNumber(out.substr(i, len))) {
            out.replace(i, len, *number);
            i += number->size();
        } else {
            i += len;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> DotGroupedNumbers(std::string_view text) {
    std::vector<std::string> found;
    if (text.find('.') == std::string_view::npos || !DecimalComma()) return found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!NumberStartsAt(text, i)) continue;
        const std::size_t len = NumberRunAt(text, i);
        const std::string_view run = text.substr(i, len);
        if (run.find(',') == std::string_view::npos && DotGroups(run) &&
            !(i + len < text.size() && (text[i + len] == '/' || text[i + len] == ':')))
            found.push_back(std::string(run));
        i += len;
    }
    return found;
}

namespace {

// "1,000", "6 561", "6\u2009561": digits in groups of three, with commas (where
// CommaGroupsDigits), blanks or the thin and no-break spaces between them,
// made one number. A group is joined only when it is exactly three digits
// and the first one to three, so "1,5", "5 ft 11" and "1 1/2" stay as typed.
std::string JoinDigitGroups(std::string out) {
    const bool commas = out.find(',') != std::string::npos && CommaGroupsDigits();
    // The length of a separator between groups at `at`, else 0.
    const auto separator = [&](std::size_t at) -> std::size_t {
        if (at >= out.size()) return 0;
        if (out[at] == ' ') return 1;
        if (out[at] == ',' && commas) return 1;
        if (out.compare(at, 2, "\xC2\xA0") == 0) return 2;  // no-break space
        if (out.compare(at, 3, "\xE2\x80\x89") == 0 || out.compare(at, 3, "\xE2\x80\xAF") == 0)
            return 3;  // thin space, narrow no-break space
        return 0;
    };
    const auto digits_at = [&](std::size_t at) {
        std::size_t n = 0;
        while (at + n < out.size() && IsDigit(out[at + n])) ++n;
        return n;
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!IsDigit(out[i]) || (i > 0 && (IsDigit(out[i - 1]) || out[i - 1] == '.' ||
                                           out[i - 1] == ',' || out[i - 1] == '/')))
            continue;
        const std::size_t lead = digits_at(i);
        if (lead > 3) {
            i += lead - 1;
            continue;
        }
        // The groups that follow, each a separator and exactly three digits
        // that no further digit, fraction bar or time's colon continues.
        std::vector<std::pair<std::size_t, std::size_t>> cuts;  // separators to drop
        std::size_t at = i + lead;
        for (;;) {
            const std::size_t sep = separator(at);
            if (sep == 0 || digits_at(at + sep) != 3) break;
            const std::size_t after = at + sep + 3;
            if (after < out.size() &&
                (out[after] == '/' || out[after] == ':' || (out[after] == ',' && !commas)))
                break;
            // Blanks and commas may not mix within one number.
            if (!cuts.empty() && (out[cuts.front().first] == ',') != (out[at] == ',')) break;
            cuts.emplace_back(at, sep);
            at = after;
        }
        // "1 000,5": a decimal comma after blank groups is another notation.
        if (!cuts.empty() && at < out.size() && out[at] == ',' && out[cuts.front().first] != ',')
            cuts.clear();
        for (auto c = cuts.rbegin(); c != cuts.rend(); ++c) out.erase(c->first, c->second);
        i += lead - 1;
    }
    return out;
}

}  // namespace

bool IsFraction(std::string_view w) {
    if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.remove_prefix(1);
    const std::size_t slash = w.find('/');
    if (slash == 0 || slash == std::string_view::npos || slash + 1 == w.size()) return false;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (i != slash && !IsDigit(w[i])) return false;
    return true;
}

bool IsWholeNumber(std::string_view w) {
    if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.remove_prefix(1);
    return !w.empty() && std::all_of(w.begin(), w.end(), IsDigit);
}

// The value of "3/4", "-1/2"; nothing for a zero denominator.
std::optional<Real> FractionValue(std::string_view f) {
    const bool negative = f[0] == '-';
    if (f[0] == '-' || f[0] == '+') f.remove_prefix(1);
    const std::size_t slash = f.find('/');
    const std::optional<Real> n = ReadNumber(f.substr(0, slash));
    const std::optional<Real> d = ReadNumber(f.substr(slash + 1));
    if (!n || !d || *d == 0) return std::nullopt;
    return negative ? -(*n / *d) : *n / *d;
}

// The shortest text the engine reads back as exactly this value ("0.5" for
// 1/2); 21 significant digits always suffice for a Real.
std::string ExactText(Real v) {
    for (int digits = 15;; ++digits) {
        std::string text = format_significant(v, digits);
        if (digits >= 21 || ReadNumber(text) == v) return text;
    }
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() &&
               (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' &&
               text[i] != '\r')
            ++i;
        if (i == start) break;
        std::string_view w = text.substr(start, i - start);
        if (ReadNumber(w)) {
            tokens.push_back({std::string(w), TokenKind::kNumber});
            continue;
        }
        if (IsFraction(w)) {
            tokens.push_back({std::string(w), TokenKind::kFraction});
            continue;
        }
        // A number touching its unit: "10km", "-40F", "1.75m".
        if (IsDigit(w[0]) || ((w[0] == '-' || w[0] == '+' || w[0] == '.') && w.size() > 1)) {
            std::size_t split = 0;
            for (std::size_t p = w.size() - 1; p > 0; --p) {
                if (IsDigit(w[p]) || w[p] == '.' || w[p] == '/') continue;
                if (ReadNumber(w.substr(0, p))) {
                    split = p;
                    break;
                }
            }
            // "1e99999" is a number too large, not 1 of a unit "e99999".
            const bool exponent =
                split > 0 && (w[split] == 'e' || w[split] == 'E') && split + 1 < w.size() &&
                (IsDigit(w[split + 1]) || w[split + 1] == '-' || w[split + 1] == '+');
            // The unit must start with a letter or a sign such as "°": "1,5"
            // is a number in another notation, not 1 of a unit ",5".
            const auto first = split > 0 ? static_cast<unsigned char>(w[split]) : 0;
            const bool unit_like = (first >= 'a' && first <= 'z') ||
                                   (first >= 'A' && first <= 'Z') || first >= 0x80 ||
                                   first == '"' || first == '\'';
            if (split > 0 && !exponent && unit_like) {
                tokens.push_back({std::string(w.substr(0, split)), TokenKind::kNumber});
                tokens.push_back({std::string(w.substr(split)), TokenKind::kWord});
                continue;
            }
        }
        tokens.push_back(
            {std::string(w), IsSeparator(w) ? TokenKind::kSeparator : TokenKind::kWord});
    }
    return tokens;
}

std::string Join(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        s += tokens[i].text;
    }
    return s;
}

bool StartsWithWord(std::string_view lower, std::string_view word) {
    return lower.starts_with(word) && (lower.size() == word.size() || lower[word.size()] == ' ');
}

namespace {

// The whole word of `lower` at `at`, and where it ends.
bool WordAt(std::string_view lower, std::size_t at, std::string_view word) {
    return lower.compare(at, word.size(), word) == 0 && (at == 0 || lower[at - 1] == ' ') &&
           (at + word.size() == lower.size() || lower[at + word.size()] == ' ');
}

// A runner's forms: "8 minute mile", "a 5-minute km" (a pace, time per
// distance) and the named distances of a race: a marathon is 42.195 km and a
// half marathon 21.0975 km, counted by the number before them ("2
// marathons", "1/2 marathon"), else once.
std::string RunnersForms(std::string out) {
    static constexpr std::pair<std::string_view, std::string_view> kPaces[] = {
        {"mile", "min/mile"},     {"miles", "min/mile"},    {"mi", "min/mile"},
        {"km", "min/km"},         {"kilometer", "min/km"},  {"kilometre", "min/km"},
        {"kilometers", "min/km"}, {"kilometres", "min/km"},
    };
    {
        // Most queries name neither: one lower-case copy says so.
        const std::string lower = AsciiLowered(out);
        if (lower.find("min") == std::string::npos && lower.find("marathon") == std::string::npos)
            return out;
    }
    for (const std::string_view minute : {" minute ", "-minute ", " minutes ", " min "}) {
        for (std::size_t at = AsciiLowered(out).find(minute); at != std::string::npos;
             at = AsciiLowered(out).find(minute, at + 1)) {
            if (at == 0 || !IsDigit(out[at - 1])) continue;
            const std::string lower = AsciiLowered(out);
            const std::size_t word = at + minute.size();
            for (const auto& [distance, pace] : kPaces)
                if (WordAt(lower, word, distance)) {
                    out.replace(at, word + distance.size() - at, " " + std::string(pace));
                    break;
                }
        }
    }
    for (std::size_t at = AsciiLowered(out).find("marathon"); at != std::string::npos;
         at = AsciiLowered(out).find("marathon", at + 1)) {
        const std::string lower = AsciiLowered(out);
        std::size_t end = at + 8;
        if (end < lower.size() && lower[end] == 's') ++end;
        if (end < lower.size() && lower[end] != ' ') continue;
        std::size_t start = at;
        Real km = *ReadNumber("42.195");
        if (at >= 5 &&
            (lower.compare(at - 5, 5, "half ") == 0 || lower.compare(at - 5, 5, "half-") == 0)) {
            start = at - 5;
            km = *ReadNumber("21.0975");
        } else if (at >= 4 && lower.compare(at - 4, 4, "halb") == 0) {
            start = at - 4;  // German "Halbmarathon"
            km = *ReadNumber("21.0975");
        }
        if (start > 0 && lower[start - 1] != ' ' && lower[start - 1] != '-') continue;
        // "the 26.2 mile marathon": a distance already given names the race,
        // which is then only a word around it, never a second distance.
        if (start >= 2) {
            const std::size_t space = lower.rfind(' ', start - 2);
            const std::size_t from = space == std::string::npos ? 0 : space + 1;
            const std::string_view before = std::string_view(lower).substr(from, start - 1 - from);
            if (!before.empty() && !ReadNumber(before) && !IsFraction(before) && from >= 2) {
                const std::size_t space2 = lower.rfind(' ', from - 2);
                const std::size_t from2 = space2 == std::string::npos ? 0 : space2 + 1;
                const std::string_view number =
                    std::string_view(lower).substr(from2, from - 1 - from2);
                if (ReadNumber(number) || IsFraction(number)) continue;
            }
        }
        // The number before it, if any, counts the races.
        std::size_t number = start;
        if (start >= 2) {
            const std::size_t space = out.rfind(' ', start - 2);
            const std::size_t from = space == std::string::npos ? 0 : space + 1;
            const std::string_view word = std::string_view(out).substr(from, start - 1 - from);
            std::optional<Real> n = ReadNumber(word);
            if (!n && IsFraction(word)) n = FractionValue(word);
            if (n) {
                km *= *n;
                number = from;
            }
        }
        const std::string value = ExactText(km) + " km";
        out.replace(number, end - number, value);
        at = number + value.size() - 1;
    }
    return out;
}

}  // namespace

std::string GermanDegrees(std::string_view text) {
    // The scales as "Grad" names them, and the oven's modes that say Celsius.
    static constexpr std::pair<std::string_view, std::string_view> kScales[] = {
        {"celsius",
         "\xC2\xB0"
         "C"},
        {"c",
         "\xC2\xB0"
         "C"},
        {"fahrenheit",
         "\xC2\xB0"
         "F"},
        {"f",
         "\xC2\xB0"
         "F"},
        {"kelvin", "K"},
        {"k", "K"},
        {"r\xC3\xA9"
         "aumur",
         "\xC2\xB0"
         "Re"},
        {"reaumur",
         "\xC2\xB0"
         "Re"},
        {"rankine",
         "\xC2\xB0"
         "R"},
    };
    // An oven's mode after "Grad" says Celsius and is itself no unit.
    static constexpr std::string_view kOvenModes[] = {"umluft",
                                                      "hei\xC3\x9F"
                                                      "luft",
                                                      "heissluft", "oberhitze", "unterhitze"};
    const std::string lower = AsciiLowered(text);
    if (lower.find("grad") == std::string::npos) return std::string(text);
    const std::vector<std::string> words = SplitString(" ", std::string(text), 0);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        if (AsciiLowered(word) == "grad") {
            const std::string next = i + 1 < words.size() ? AsciiLowered(words[i + 1]) : "";
            bool scale = false;
            for (const auto& [name, sign] : kScales)
                if (next == name) {
                    word = sign;
                    ++i;
                    scale = true;
                    break;
                }
            if (!scale && std::find(std::begin(kOvenModes), std::end(kOvenModes), next) !=
                              std::end(kOvenModes))
                word =
                    "\xC2\xB0"
                    "C";
            else if (!scale && GermanReader())
                word = "deg";
        }
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

namespace {

// Words that ask for a change of temperature rather than a temperature.
constexpr std::string_view kDifferenceWords[] = {
    "rise",
    "rises",
    "rose",
    "risen",
    "rising",
    "raise",
    "raised",
    "drop",
    "drops",
    "dropped",
    "dropping",
    "fall",
    "falls",
    "fell",
    "fallen",
    "falling",
    "increase",
    "increases",
    "increased",
    "increasing",
    "decrease",
    "decreases",
    "decreased",
    "decreasing",
    "change",
    "changes",
    "changed",
    "difference",
    "differences",
    "delta",
    "interval",
    "warmer",
    "colder",
    "hotter",
    "cooler",
    "warming",
    "cooling",
    "swing",
    "swings",
    "higher",
    "lower",
    // German
    "unterschied",
    "differenz",
    "temperaturdifferenz",
    "temperaturunterschied",
    "erw\xC3\xA4rmung",
    "erwaermung",
    "abk\xC3\xBChlung",
    "abkuehlung",
    "anstieg",
    "temperaturanstieg",
    "temperatur\xC3\xA4nderung",
    "\xC3\xA4nderung",
    "\xC3\x84nderung",
    "w\xC3\xA4rmer",
    "k\xC3\xA4lter",
};

// Other words that change what is asked: a rate, a power, a count, a sign.
constexpr std::string_view kMeaningWords[] = {
    "per",     "pro",       "square",  "squared", "sq",       "cubic",   "cubed",    "cu",
    "quadrat", "kubik",     "half",    "halb",    "halbe",    "quarter", "double",   "twice",
    "triple",  "times",     "mal",     "dozen",   "dutzend",  "hundred", "thousand", "tausend",
    "million", "millionen", "billion", "minus",   "negative", "not",     "no",       "kein",
    "nicht",   "plus",      "percent", "prozent",
};

}  // namespace

bool ChangesTheMeaning(std::string_view word) {
    const std::string lower = AsciiLowered(word);
    return std::find(std::begin(kMeaningWords), std::end(kMeaningWords), lower) !=
           std::end(kMeaningWords);
}

bool AsksForDifference(std::string_view word) {
    const std::string lower = AsciiLowered(word);
    return std::find(std::begin(kDifferenceWords), std::end(kDifferenceWords), lower) !=
               std::end(kDifferenceWords) ||
           lower.starts_with("delta");
}

namespace {

// The steps of Plain, each a rewrite of the whole text. They run in the
// table's order, and the order matters: the signs are plain before any step
// looks for a mark or a digit, the separators stand apart before the
// question words are found between them, and a number is spelt in digits
// before a step reads the number in front of a word.

std::string SignsAndMarks(std::string text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"\xC2\xBD", " 1/2 "},
        {"\xC2\xBC", " 1/4 "},
        {"\xC2\xBE", " 3/4 "},
        {"\xE2\x85\x93", " 1/3 "},
        {"\xE2\x85\x94", " 2/3 "},
        {"\xE2\x85\x9B", " 1/8 "},
        {"\xE2\x85\x9C", " 3/8 "},
        {"\xE2\x85\x9D", " 5/8 "},
        {"\xE2\x85\x9E", " 7/8 "},
        {"\xE2\x80\xB2", "'"},
        {"\xE2\x80\xB3", "\""},
        // Text pasted from a word processor or typed on a phone: curly
        // quotes for the marks, and the minus sign.
        {"\xE2\x80\x99", "'"},
        {"\xE2\x80\x98", "'"},
        {"\xE2\x80\x9D", "\""},
        {"\xE2\x80\x9C", "\""},
        {"\xE2\x88\x92", "-"},
        // The en dash typed for a minus ("\xE2\x80\x9310 C"), and two apostrophes
        // for the inch mark ("5'11''").
        {"\xE2\x80\x93", "-"},
        {"''", "\""},
    };
    const std::string_view in = text;
    std::string out;
    out.reserve(in.size() + 8);
    for (std::size_t i = 0; i < in.size();) {
        bool replaced = false;
        for (const auto& [sign, plain] : kSigns)
            if (in.substr(i).starts_with(sign)) {
                out += plain;
                i += sign.size();
                replaced = true;
                break;
            }
        if (!replaced) out += in[i++];
        // A mark right after a number stands apart: "5'11\"" is 5 ' 11 ", "5/16\"" is 5/16 ".
        const char c = out.back();
        if ((c == '\'' || c == '"') && out.size() >= 2 && IsDigit(out[out.size() - 2])) {
            out.insert(out.size() - 1, " ");
            out += ' ';
        }
    }
    return out;
}

std::string FatArrow(std::string out) {
    for (std::size_t at = out.find("=>"); at != std::string::npos; at = out.find("=>"))
        out.replace(at, 2, " -> ");
    return out;
}

std::string EqualsAsks(std::string out) {
    for (std::size_t at = out.find("=?"); at != std::string::npos; at = out.find("=?"))
        out.replace(at, 2, " = ");
    return out;
}

std::string ArticleRates(std::string out) {
    for (const std::string_view rate :
         {" an hour", " a minute", " a second", " a day", " a year"}) {
        const std::size_t at = AsciiLowered(out).find(rate);
        if (at == std::string::npos) continue;
        const std::size_t after = at + rate.size();
        if (after < out.size() && out[after] != ' ') continue;
        // "seconds in a day" names the day itself.
        const std::size_t word = out.rfind(' ', at == 0 ? 0 : at - 1);
        const std::string before =
            AsciiLowered(out.substr(word == std::string::npos ? 0 : word + 1,
                                    at - (word == std::string::npos ? 0 : word + 1)));
        // "half an hour" is a number of hours, read below.
        if (IsSeparator(before) || before == "many" || before == "of" || before == "is" ||
            before == "and" || before == "half")
            continue;
        out.replace(at, rate[2] == 'n' ? 3 : 2, " per");
    }
    return out;
}

std::string SeparatorsApart(std::string out) {
    for (const std::string_view sep : {std::string_view("->"), std::string_view("\xE2\x86\x92"),
                                       std::string_view("="), std::string_view(">")}) {
        for (std::size_t at = out.find(sep); at != std::string::npos;
             at = out.find(sep, at + sep.size())) {
            if (sep == "=" && at > 0 && out[at - 1] == '-') continue;
            if (sep == ">" && at > 0 && out[at - 1] == '-') continue;
            if (at + sep.size() < out.size() && out[at + sep.size()] != ' ')
                out.insert(at + sep.size(), " ");
            if (at > 0 && out[at - 1] != ' ') out.insert(at++, " ");
        }
    }
    return out;
}

// GNU units' temperature function is an absolute temperature on that scale.
std::string TemperatureFunction(std::string out) {
    for (std::size_t at = out.find("temp"); at != std::string::npos;
         at = out.find("temp", at + 1)) {
        if ((at > 0 && out[at - 1] != ' ') || at + 6 >= out.size() || out[at + 5] != '(' ||
            std::string_view("CFKR").find(out[at + 4]) == std::string_view::npos)
            continue;
        const std::size_t close = out.find(')', at + 6);
        if (close == std::string::npos || (close + 1 < out.size() && out[close + 1] != ' '))
            continue;
        const std::string number = out.substr(at + 6, close - at - 6);
        if (!ReadNumber(number)) continue;
        const std::string value = number + " " + out.substr(at, 5);
        out.replace(at, close + 1 - at, value);
        at += value.size() - 1;
    }
    return out;
}

std::string BracketedSystem(std::string out) {
    for (const std::string_view system : {"US", "U.S.", "UK", "imperial", "metric", "us", "uk"}) {
        const std::string bracketed = "(" + std::string(system) + ")";
        for (std::size_t at = out.find(bracketed); at != std::string::npos;
             at = out.find(bracketed, at))
            out.replace(at, bracketed.size(), system);
    }
    return out;
}

// Minutes and seconds, or hours and minutes, as one number.
std::string MinutesAndSeconds(std::string out) {
    for (std::size_t at = out.find(':'); at != std::string::npos; at = out.find(':', at + 1)) {
        std::size_t a = at;
        while (a > 0 && IsDigit(out[a - 1])) --a;
        if (a == at || at + 2 >= out.size() || !IsDigit(out[at + 1]) || !IsDigit(out[at + 2]) ||
            (at + 3 < out.size() && out[at + 3] != ' '))
            continue;
        const int seconds = (out[at + 1] - '0') * 10 + (out[at + 2] - '0');
        if (seconds >= 60) continue;
        const Real whole = *ReadNumber(std::string_view(out).substr(a, at - a));
        const std::string value = ExactText(whole + seconds / 60.0L);
        out.replace(a, at + 3 - a, value);
        at = a + value.size() - 1;
    }
    return out;
}

// A question mark asks, it names nothing; nothing is left of a text of blanks.
std::string QuestionMarkAndEnds(std::string out) {
    for (std::size_t at = out.find(" ? "); at != std::string::npos; at = out.find(" ? "))
        out.erase(at, 2);
    while (!out.empty() && (out.back() == ' ' || out.back() == '?')) out.pop_back();
    // "... how many kilos is that": the question's last words ask nothing more.
    for (const std::string_view tail : {" is that", " is it", " is this", " ist das"}) {
        const std::string lower = AsciiLowered(out);
        if (lower.size() > tail.size() + 1 && lower.ends_with(tail)) {
            out.erase(out.size() - tail.size());
            break;
        }
    }
    const std::size_t start = out.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    out.erase(0, start);
    return out;
}

std::string LeadingAsk(std::string out) {
    // "how much does a gallon of water weigh in lbs": the weight asked of it.
    for (const std::string_view lead :
         {"how much does ", "how much do ", "how heavy is ", "how heavy are "}) {
        const std::string lower = AsciiLowered(out);
        if (!lower.starts_with(lead)) continue;
        const std::size_t weigh = lower.find(" weigh ", lead.size());
        if (lead.starts_with("how much") && weigh == std::string::npos) continue;
        if (weigh != std::string::npos) out.erase(weigh, 6);
        out.erase(0, lead.size());
        return out;
    }
    for (const std::string_view lead :
         {"convert", "what is", "what's", "whats", "how much is", "how much are"}) {
        if (StartsWithWord(AsciiLowered(out.substr(0, lead.size() + 1)), lead)) {
            out.erase(0, lead.size());
            const std::size_t start = out.find_first_not_of(' ');
            out.erase(0, start == std::string::npos ? out.size() : start);
            break;
        }
    }
    return out;
}

std::string QuestionAfterQuantity(std::string out) {
    for (const std::string_view ask :
         {" is how many ",        " are how many ",        " equals how many ",
          " = how many ",         " in how many ",         " to how many ",
          " is how much in ",     " is how much ",         " weighs how many ",
          " weigh how many ",     " what is that in ",     " what's that in ",
          " whats that in ",      " what is it in ",       " what's it in ",
          " what is this in ",    " how much is that in ", " which is how many ",
          " weighs how much in ", " weigh how much in ",   " weighs how much ",
          " wiegt wie viel ",     " wiegen wie viel ",     " how many "}) {
        const std::string low = AsciiLowered(out);
        const std::size_t at = low.find(ask);
        if (at == std::string::npos || at == 0) continue;
        out.replace(at, ask.size(), " to ");
        break;
    }
    return out;
}

// A horse's height is hands and inches, so the digit after the point (0 to
// 3) counts inches.
std::string Hands(std::string out) {
    for (const std::string_view hands : {" hands", " hand", " hh"}) {
        const std::size_t at = AsciiLowered(out).find(hands);
        if (at == std::string::npos || at < 3) continue;
        const std::size_t after = at + hands.size();
        if (after < out.size() && out[after] != ' ') continue;
        const char inches = out[at - 1];
        if (out[at - 2] != '.' || inches < '0' || inches > '3' || !IsDigit(out[at - 3])) continue;
        std::size_t whole = at - 2;  // where the number's whole part begins
        while (whole > 0 && IsDigit(out[whole - 1])) --whole;
        if (whole > 0 && out[whole - 1] != ' ' && out[whole - 1] != '-') continue;
        out.replace(at - 2, hands.size() + 2, " hands " + std::string(1, inches) + " inches");
        break;
    }
    return out;
}

std::string HyphenatedMixedNumber(std::string out) {
    for (std::size_t at = out.find('-'); at != std::string::npos; at = out.find('-', at + 1)) {
        std::size_t end = at + 1;
        while (end < out.size() && IsDigit(out[end])) ++end;
        if (at > 0 && IsDigit(out[at - 1]) && end > at + 1 && end + 1 < out.size() &&
            out[end] == '/' && IsDigit(out[end + 1]))
            out[at] = ' ';
    }
    return out;
}

// GNU units writes a fraction with a bar, "1|2 cup", as its "/" binds tighter
// than a product: between digits alone the bar is the fraction's slash.
std::string FractionBar(std::string out) {
    for (std::size_t at = out.find('|'); at != std::string::npos; at = out.find('|', at + 1))
        if (at > 0 && IsDigit(out[at - 1]) && at + 1 < out.size() && IsDigit(out[at + 1]))
            out[at] = '/';
    return out;
}

std::string LeadingMinus(std::string out) {
    if (AsciiLowered(out.substr(0, 6)) == "minus " && out.size() > 6 && IsDigit(out[6])) {
        out.replace(0, 6, "-");
        return out;
    }
    // "it's minus 5 celsius": after words that say what is, before any number.
    const std::string lower = AsciiLowered(out);
    for (const std::string_view lead : {"it's minus ", "its minus ", "it is minus ",
                                        "it was minus ", "it'll be minus ", "es sind minus "}) {
        if (lower.starts_with(lead) && lower.size() > lead.size() && IsDigit(lower[lead.size()])) {
            out.replace(lead.size() - 6, 6, "-");
            break;
        }
    }
    return out;
}

// An oven's setting is written scale first.
std::string GasMarkFirst(std::string out) {
    for (const std::string_view scale : {"gas mark", "gas", "mark", "gm"}) {
        if (!StartsWithWord(AsciiLowered(out), scale)) continue;
        std::size_t at = scale.size();
        while (at < out.size() && out[at] == ' ') ++at;
        const std::size_t digits = at < out.size() && out[at] == '-' ? at + 1 : at;
        std::size_t end = digits;
        while (end < out.size() && (IsDigit(out[end]) || out[end] == '.' || out[end] == '/')) ++end;
        if (end > digits && IsDigit(out[digits]) && (end == out.size() || out[end] == ' '))
            out = out.substr(at, end - at) + " " + out.substr(0, scale.size()) + out.substr(end);
        break;
    }
    return out;
}

// "a 1.5 litre bottle of water", "2 lb bag of flour": what holds a quantity
// is no part of it. The container goes; "of" and the substance stay.
std::string ContainerOf(std::string out) {
    static constexpr std::string_view kContainers[] = {
        "bottle",  "bottles", "can",     "cans",  "bag",   "bags", "jar",   "jars", "glass",
        "glasses", "carton",  "cartons", "box",   "boxes", "tin",  "tins",  "pack", "packs",
        "packet",  "packets", "sack",    "sacks", "tub",   "tubs", "jug",   "jugs", "tank",
        "tanks",   "bucket",  "buckets", "mug",   "mugs",  "drum", "drums", "keg",  "kegs"};
    const std::string lower = AsciiLowered(out);
    // "a bag of 25 kg cement": the container before the quantity goes too.
    for (const std::string_view c : kContainers)
        for (const std::string_view article : {"a ", "an ", "one ", "the "}) {
            const std::string lead = std::string(article) + std::string(c) + " of ";
            if (lower.starts_with(lead) && lower.size() > lead.size() &&
                IsDigit(lower[lead.size()]))
                return out.substr(lead.size());
        }
    for (const std::string_view c : kContainers) {
        const std::size_t at = lower.find(" " + std::string(c) + " of ");
        // After a number and its unit only: "a bottle of wine" names no quantity.
        if (at == std::string::npos || at == 0 || !(lower[at - 1] >= 'a' && lower[at - 1] <= 'z') ||
            lower.find_first_of("0123456789") > at)
            continue;
        out.erase(at, c.size() + 1);
        break;
    }
    return out;
}

// Pint's and Python's power, "inch ** 3", as the caret the names read.
std::string StarStarPower(std::string out) {
    for (std::size_t at = out.find("**"); at != std::string::npos; at = out.find("**", at)) {
        std::size_t before = at, after = at + 2;
        while (before > 0 && out[before - 1] == ' ') --before;
        while (after < out.size() && out[after] == ' ') ++after;
        const char last = before > 0 ? AsciiLower(out[before - 1]) : ' ';
        const bool power = last >= 'a' && last <= 'z' && after < out.size() &&
                           (IsDigit(out[after]) || out[after] == '-');
        if (!power) {
            at += 2;
            continue;
        }
        out.replace(before, after - before, "^");
        at = before + 1;
    }
    return out;
}

std::string LeadingPart(std::string out) {
    for (const auto& [words, number] :
         {std::pair<std::string_view, std::string_view>{"half a ", "1/2 "},
          {"half an ", "1/2 "},
          {"a half ", "1/2 "},
          {"a quarter ", "1/4 "},
          {"quarter of a ", "1/4 "},
          {"quarter of an ", "1/4 "},
          {"a third of a ", "1/3 "},
          {"three quarters of a ", "3/4 "},
          {"three quarters of an ", "3/4 "}}) {
        if (AsciiLowered(out.substr(0, words.size())) == words) {
            out.replace(0, words.size(), number);
            break;
        }
    }
    return out;
}

std::string LeadingNumberWord(std::string out) {
    static constexpr std::pair<std::string_view, std::string_view> kNumbers[] = {
        {"one", "1"},           {"two", "2"},      {"three", "3"},     {"four", "4"},
        {"five", "5"},          {"six", "6"},      {"seven", "7"},     {"eight", "8"},
        {"nine", "9"},          {"ten", "10"},     {"eleven", "11"},   {"twelve", "12"},
        {"twenty", "20"},       {"fifty", "50"},   {"hundred", "100"}, {"a hundred", "100"},
        {"a thousand", "1000"}, {"a dozen", "12"}, {"dozen", "12"},    {"a million", "1000000"},
    };
    for (const auto& [word, digits] : kNumbers)
        if (StartsWithWord(AsciiLowered(out.substr(0, word.size() + 1)), word)) {
            out.replace(0, word.size(), digits);
            break;
        }
    return out;
}

std::string AndAPart(std::string out) {
    for (const auto& [words, number] :
         {std::pair<std::string_view, std::string_view>{" and a half ", " 1/2 "},
          {" and a quarter ", " 1/4 "},
          {" and three quarters ", " 3/4 "}}) {
        const std::size_t at = AsciiLowered(out).find(words);
        if (at != std::string::npos && at > 0 && IsDigit(out[at - 1]))
            out.replace(at, words.size(), number);
    }
    return out;
}

std::string ThousandsWord(std::string out) {
    const std::size_t space = out.find(' ');
    if (space == std::string::npos || !ReadNumber(std::string_view(out).substr(0, space)))
        return out;
    for (const auto& [word, zeros] :
         {std::pair<std::string_view, std::string_view>{"thousand", "e3"},
          {"million", "e6"},
          {"billion", "e9"}}) {
        if (StartsWithWord(AsciiLowered(out.substr(space + 1, word.size() + 1)), word)) {
            const Real n = *ReadNumber(std::string_view(out).substr(0, space));
            const std::string value =
                ExactText(n * *ReadNumber(std::string("1") + std::string(zeros)));
            out.replace(0, space + 1 + word.size(), value);
            break;
        }
    }
    return out;
}

std::string LeadingOne(std::string out) {
    const std::string lower = AsciiLowered(out.substr(0, 7));
    // German's articles too ("wie viele Teelöffel hat ein Esslöffel"): none is an English word.
    for (const std::string_view one :
         {"a", "an", "one", "ein", "eine", "einen", "einem", "einer", "eins"})
        if (StartsWithWord(lower, one)) {
            // "a 10 C rise", "a 1/2 cup": before a number the article is no number.
            const bool article = one != "one" && one != "eins" && one.size() + 1 < out.size() &&
                                 (IsDigit(out[one.size() + 1]) || out[one.size() + 1] == '.');
            out.replace(0, article ? one.size() + 1 : one.size(), article ? "" : "1");
            break;
        }
    return out;
}

// The half of the unit just named.
std::string UnitAndAHalf(std::string out) {
    const std::size_t at = AsciiLowered(out).find(" and a half");
    if (at == std::string::npos) return out;
    const std::size_t unit = out.rfind(' ', at - 1);
    const std::size_t number =
        unit == std::string::npos || unit == 0 ? std::string::npos : out.rfind(' ', unit - 1);
    const std::size_t from = number == std::string::npos ? 0 : number + 1;
    if (unit != std::string::npos && unit > from &&
        std::all_of(out.begin() + static_cast<std::ptrdiff_t>(from),
                    out.begin() + static_cast<std::ptrdiff_t>(unit), IsDigit)) {
        const std::string word = out.substr(unit + 1, at - unit - 1);
        out.replace(unit, at + 11 - unit, " 1/2 " + word);
    }
    return out;
}

std::string AndAnArticle(std::string out) {
    for (const std::string_view article : {" and a ", " and an "}) {
        for (std::size_t at = AsciiLowered(out).find(article); at != std::string::npos;
             at = AsciiLowered(out).find(article, at + 1))
            out.replace(at, article.size(), " and 1 ");
    }
    return out;
}

// A named angle or a part alone, as people ask for them in degrees or as a
// percent: "a right angle in gradians", "half as a percent". A part alone
// is a number only before the word that asks for its target, so "half a
// cup" stays the leading part's; "as a percent" asks for percent.
std::string NamedAnglesAndParts(std::string out) {
    static constexpr std::pair<std::string_view, std::string_view> kLeading[] = {
        {"a right angle ", "90 degree "},
        {"right angle ", "90 degree "},
        {"a straight angle ", "180 degree "},
        {"a full circle ", "360 degree "},
        {"a full turn ", "360 degree "},
        {"a full rotation ", "360 degree "},
        {"half to ", "1/2 to "},
        {"half as ", "1/2 as "},
        {"half in ", "1/2 in "},
        {"a third to ", "1/3 to "},
        {"a third as ", "1/3 as "},
        {"a third in ", "1/3 in "},
        {"two thirds to ", "2/3 to "},
        {"two thirds as ", "2/3 as "},
        {"two thirds in ", "2/3 in "},
        {"three quarters to ", "3/4 to "},
        {"three quarters as ", "3/4 as "},
        {"three quarters in ", "3/4 in "},
    };
    for (const auto& [words, plain] : kLeading)
        if (AsciiLowered(out.substr(0, words.size())) == words) {
            out.replace(0, words.size(), plain);
            break;
        }
    for (const std::string_view ask :
         {" as a percentage", " as a percent", " as percentage", " to a percentage",
          " to a percent", " to percentage", " in percentage", " into a percentage"}) {
        const std::size_t at = AsciiLowered(out).find(ask);
        if (at != std::string::npos && at + ask.size() == out.size()) {
            out.replace(at, ask.size(), " to percent");
            break;
        }
    }
    return out;
}

// Every step of Plain, in order. The comment of each row is one text it
// rewrites and what it becomes.
constexpr RewriteStep kPlainSteps[] = {
    // "20 Grad Celsius in F" -> "20 °C in F"
    {"german degrees", "Grad Celsius, Grad F and a bare Grad",
     [](std::string s) { return GermanDegrees(s); }},
    // "1½ cups" -> "1 1/2  cups"; "5'11\"" -> "5 ' 11 \" "
    {"signs and marks",
     "vulgar fractions, primes, curly quotes, minus signs, a mark after a number", SignsAndMarks},
    // "2,5 kg" -> "2.5 kg" where the locale writes a decimal comma
    {"german numbers", "a decimal comma and dots between groups of digits", GermanNumbers},
    // "1,000,000 m" -> "1000000 m"; "6 561 ft" -> "6561 ft"
    {"digit groups", "commas, blanks and thin spaces between groups of three digits",
     JoinDigitGroups},
    // "100 km => mi" -> "100 km  ->  mi"
    {"fat arrow", "the arrow written =>", FatArrow},
    // "1 m =? cm" -> "1 m  =  cm"
    {"equals asks", "=? for =", EqualsAsks},
    // "70 miles an hour" -> "70 miles per hour"
    {"article rates", "an hour, a minute, a second, a day, a year after a unit", ArticleRates},
    // "10lb=kg" -> "10lb = kg"; "1m>cm" -> "1m > cm"
    {"separators apart", "->, the arrow sign, = and > touching their words", SeparatorsApart},
    // "tempF(212) to C" -> "212 tempF to C"
    {"temperature function", "GNU units' tempC(...), tempF(...), tempK(...), tempR(...)",
     TemperatureFunction},
    // "1 cup (US) to ml" -> "1 cup US to ml"
    {"bracketed system", "a system in brackets", BracketedSystem},
    // "5:30 min/km" -> "5.5 min/km"
    {"minutes and seconds", "M:SS as one number", MinutesAndSeconds},
    // " 1 mile = ? km ?" -> "1 mile = km"
    {"question mark and ends", "a question mark, and the blanks at the ends", QuestionMarkAndEnds},
    // "convert 5 ft to m" -> "5 ft to m"
    {"leading ask", "convert, what is, how much is ... before the query", LeadingAsk},
    // "500 ml is how many cups" -> "500 ml to cups"
    {"question after quantity", "is how many, weighs how many ... after the quantity",
     QuestionAfterQuantity},
    // "15.2 hands" -> "15 hands 2 inches"
    {"hands", "a horse's height in hands and inches", Hands},
    // "1-1/2 cups" -> "1 1/2 cups"
    {"hyphenated mixed number", "a recipe's mixed number with a hyphen", HyphenatedMixedNumber},
    // "1|2 cup to tbsp" -> "1/2 cup to tbsp"
    {"fraction bar", "GNU units' 1|2 for a fraction", FractionBar},
    // "minus 10 C to F" -> "-10 C to F"
    {"leading minus", "minus before the first number", LeadingMinus},
    // "gas mark 4 to C" -> "4 gas mark to C"
    {"gas mark first", "an oven's setting written scale first", GasMarkFirst},
    // "half a cup to ml" -> "1/2 cup to ml"
    // "a right angle in gradians" -> "90 degree in gradians"; "half as a percent" -> "1/2 to
    // percent"
    {"named angles and parts", "a right angle, a full turn; half, a third alone; as a percent",
     NamedAnglesAndParts},
    // "1 inch ** 3 to cc" -> "1 inch^3 to cc"
    {"star star power", "Pint's ** for a power", StarStarPower},
    // "1.5 l bottle of water in oz" -> "1.5 l of water in oz"
    {"container of", "a bottle, bag, can ... of a substance after its quantity", ContainerOf},
    {"leading part", "half a, a quarter, three quarters of a ... first", LeadingPart},
    // "two miles to km" -> "2 miles to km"
    {"leading number word", "a number spelt out first", LeadingNumberWord},
    // "2 and a half cups" -> "2 1/2 cups"
    {"and a part", "and a half, and a quarter, and three quarters after a number", AndAPart},
    // "1 million seconds" -> "1000000 seconds"
    {"thousands word", "thousand, million, billion after the first number", ThousandsWord},
    // "a cup of flour" -> "1 cup of flour"; "a 10 C rise" -> "10 C rise"
    {"leading one", "a, an, one or German ein first, the number 1 unless a number follows",
     LeadingOne},
    // "1 hour and a half" -> "1 1/2 hour"
    {"unit and a half", "and a half after a number and its unit", UnitAndAHalf},
    // "1 day and an hour" -> "1 day and 1 hour"
    {"and an article", "a or an after and, the number 1", AndAnArticle},
    // "8 minute mile" -> "8 min/mile"; "2 marathons in miles" -> "84.39 km in miles"
    {"runners forms", "a runner's pace and the named races", RunnersForms},
};

}  // namespace

std::span<const RewriteStep> PlainSteps() { return kPlainSteps; }

// Everyday forms the grammar does not spell, rewritten before reading, step
// by step. A step that leaves nothing ends it: there is nothing left to read.
std::string Plain(std::string_view text) {
    std::string out(text);
    for (const RewriteStep& step : kPlainSteps) {
        out = step.rewrite(std::move(out));
        if (out.empty()) break;
    }
    return out;
}

namespace {

// Words around them that name nothing: "a rise of", "the temperature went up by".
constexpr std::string_view kAroundWords[] = {
    "a",   "an",   "the",  "temperature", "temperatures", "temp", "of",  "by",
    "up",  "down", "went", "has",         "had",          "been", "it",  "it's",
    "its", "eine", "ein",  "der",         "die",          "das",  "von", "temperatur",
};

// After the number, the rest of a question: "3 F colder, what's that in C".
constexpr std::string_view kQuestionWords[] = {"what", "what's", "whats", "that",
                                               "is",   "was",    "how",   "much"};

bool OneOf(std::string_view word, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The delta sign (Greek capital delta, or the increment sign).
std::size_t DeltaSign(std::string_view w) {
    if (w.starts_with("\xCE\x94")) return 2;
    if (w.starts_with("\xE2\x88\x86")) return 3;
    return 0;
}

// A scale as it is written after a delta ("delta_degR", "ΔK"), as the
// reader names it.
std::string ScaleAfterDelta(std::string_view scale) {
    const std::string lower = AsciiLowered(scale);
    if (lower == "degr" || lower == "r" || lower == "\xC2\xB0r") return "rankine";
    if (lower == "degre" || lower == "re" || lower == "\xC2\xB0re") return "\xC2\xB0Re";
    if (lower == "degk" || lower == "\xC2\xB0k") return "K";
    return std::string(scale);
}

bool StartsANumber(std::string_view w) {
    if (!w.empty() && (w[0] == '-' || w[0] == '+' || w[0] == '.')) w.remove_prefix(1);
    return !w.empty() && IsDigit(w[0]);
}

// Whether any word could ask for a difference: a cheap look that spares
// every other query the full reading below.
bool MayAskForDifference(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t\n\r", at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t\n\r", at), text.size());
        std::string_view w = text.substr(at, end - at);
        at = end;
        while (w.size() > 1 && (w.back() == ',' || w.back() == ';' || w.back() == '!'))
            w.remove_suffix(1);
        if (DeltaSign(w) > 0) return true;
        const std::string lower = AsciiLowered(w);
        if (lower.starts_with("delta") || OneOf(lower, kDifferenceWords) || lower == "by" ||
            lower == "um" || lower == "went" || lower == "gone" || lower == "goes" ||
            lower == "go" || lower.ends_with("c\xC2\xB0") || lower.ends_with("f\xC2\xB0"))
            return true;
    }
    return false;
}

}  // namespace

namespace {

// Before the number, a difference word followed by a word of its own ("lower
// shelf", "higher oven", "warming drawer") qualifies that word; followed by the
// number, a joining word or the temperature ("a rise of", "increase by",
// "change in temperature", "difference 5 K") it asks for a difference.
bool ModifiesANoun(std::string_view next) {
    if (next.empty() || StartsANumber(next)) return false;
    static constexpr std::string_view kJoining[] = {"of",
                                                    "by",
                                                    "in",
                                                    "is",
                                                    "was",
                                                    "um",
                                                    "von",
                                                    "der",
                                                    "des",
                                                    "temperature",
                                                    "temperatures",
                                                    "temp",
                                                    "t",
                                                    "t:",
                                                    "between",
                                                    "from",
                                                    "=",
                                                    ":",
                                                    "(",
                                                    "-",
                                                    "+",
                                                    "was",
                                                    "has",
                                                    "have"};
    for (const std::string_view j : kJoining)
        if (next == j) return false;
    return std::isalpha(static_cast<unsigned char>(next[0])) != 0;
}

}  // namespace

std::optional<DifferenceAsk> DifferenceAsked(std::string_view text) {
    if (!MayAskForDifference(text)) return std::nullopt;
    std::vector<std::string> words;
    for (const Token& t : Tokenize(text)) {
        std::string w = t.text;
        // "dropped 3 F, how much in C": the comma ends a clause.
        while (w.size() > 1 && (w.back() == ',' || w.back() == ';' || w.back() == '!'))
            w.pop_back();
        words.push_back(std::move(w));
    }
    DifferenceAsk ask;
    std::vector<std::string> kept;
    bool asked = false, number_seen = false, dropped_last = false;
    const auto mark = [&](const std::string& typed) {
        if (!asked) ask.word = typed;
        asked = true;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        std::string lower = AsciiLowered(w);
        for (std::size_t at = lower.find("\xE2\x80\x99"); at != std::string::npos;
             at = lower.find("\xE2\x80\x99"))
            lower.replace(at, 3, "'");
        const std::string next = i + 1 < words.size() ? AsciiLowered(words[i + 1]) : "";
        bool drop = false;
        std::string word = w;
        if (const std::size_t sign = DeltaSign(w);
            sign > 0 || lower.starts_with("delta_") || lower.starts_with("delta-")) {
            // "Δ°C", "ΔT", "delta_degC": the sign or the prefix marks the scale.
            mark(w);
            const std::string_view rest = std::string_view(w).substr(sign > 0 ? sign : 6);
            drop = rest.empty() || rest == "T" || rest == "t";
            word = ScaleAfterDelta(rest);
        } else if (lower == "delta" && (next == "t" || next == "t:")) {
            mark(w);
            drop = true;
            ++i;  // "delta T of 5 K"
        } else if (i == 0 && lower == "change" && StartsANumber(next)) {
            // "change 10 C to F": the verb that asks to convert, not a change.
        } else if ((lower == "went" || lower == "gone" || lower == "goes" || lower == "go") &&
                   (next == "up" || next == "down")) {
            mark(w + " " + words[i + 1]);  // "the temperature went up by 7 F"
            drop = true;
            ++i;
        } else if (OneOf(lower, kDifferenceWords) && !number_seen && ModifiesANoun(next)) {
            // "lower shelf 180 C in F", "warming drawer 80 C": the word says
            // which thing, not that a difference is asked.
        } else if (OneOf(lower, kDifferenceWords) ||
                   ((lower == "by" || lower == "um") && StartsANumber(next))) {
            mark(w);
            drop = true;
        } else if (lower.size() >= 3 && lower.ends_with("\xC2\xB0") &&
                   (lower[lower.size() - 3] == 'c' || lower[lower.size() - 3] == 'f')) {
            // "5 C°": a degree sign after the scale's letter writes an interval.
            mark(w);
            word = w.substr(0, w.size() - 2);
        } else if ((lower == "degrees" || lower == "degree") && next == "of" &&
                   i + 2 < words.size() && AsciiLowered(words[i + 2]).starts_with("difference")) {
            drop = true;  // "10 C degrees of difference": the scale names the degree
        } else if (lower == "in" && (next == "temperature" || next == "temp")) {
            drop = true;  // "a change in temperature of"
        } else if (OneOf(lower, kAroundWords) || (number_seen && OneOf(lower, kQuestionWords)) ||
                   ((lower == "is" || lower == "was") && dropped_last) ||
                   (!number_seen && (lower == "=" || lower == ":"))) {
            drop = true;
        }
        dropped_last = drop;
        if (drop) continue;
        number_seen = number_seen || StartsANumber(word);
        kept.push_back(std::move(word));
    }
    if (!asked) return std::nullopt;
    for (const std::string& w : kept) ask.text += (ask.text.empty() ? "" : " ") + w;
    return ask;
}

}  // namespace query

namespace query {

bool IsStepDenominator(int d) {
    return d == 2 || d == 3 || d == 4 || d == 8 || d == 16 || d == 32 || d == 64;
}

namespace {

// The ordinals people round to, in words ("to the nearest sixteenth") and
// as counts ("in sixteenths", "in 32nds").
constexpr std::pair<std::string_view, int> kStepWords[] = {
    {"half", 2},          {"third", 3},        {"quarter", 4},        {"fourth", 4},
    {"eighth", 8},        {"sixteenth", 16},   {"thirty-second", 32}, {"thirtysecond", 32},
    {"sixty-fourth", 64}, {"sixtyfourth", 64},
};
constexpr std::pair<std::string_view, int> kCountWords[] = {
    {"halves", 2},         {"thirds", 3},        {"quarters", 4},        {"fourths", 4},
    {"eighths", 8},        {"sixteenths", 16},   {"thirty-seconds", 32}, {"thirtyseconds", 32},
    {"sixty-fourths", 64}, {"sixtyfourths", 64},
};

// The D of an ordinal in digits: "16th", "32nd", "3rd" (with `plural`,
// "16ths", "32nds"); 0 for anything else.
int OrdinalInDigits(std::string_view w, bool plural) {
    if (plural) {
        if (!w.ends_with('s')) return 0;
        w.remove_suffix(1);
    }
    std::size_t n = 0;
    while (n < w.size() && IsDigit(w[n])) ++n;
    if (n == 0 || n > 2) return 0;
    const std::string_view suffix = w.substr(n);
    if (suffix != "th" && suffix != "nd" && suffix != "rd" && suffix != "st") return 0;
    return std::atoi(std::string(w.substr(0, n)).c_str());
}

// The D of "1/D", "16th" or "sixteenth"; 0 for anything else.
int StepNamed(std::string_view lower) {
    if (lower.starts_with("1/") && lower.size() > 2 && lower.size() <= 5 &&
        std::all_of(lower.begin() + 2, lower.end(), IsDigit))
        return std::atoi(std::string(lower.substr(2)).c_str());
    if (const int d = OrdinalInDigits(lower, false)) return d;
    for (const auto& [word, d] : kStepWords)
        if (lower == word) return d;
    return 0;
}

// The D of "sixteenths" or "32nds"; 0 for anything else.
int CountsNamed(std::string_view lower) {
    if (const int d = OrdinalInDigits(lower, true)) return d;
    for (const auto& [word, d] : kCountWords)
        if (lower == word) return d;
    return 0;
}

// Whether any word could ask for a fraction: a cheap look that spares every
// other query the reading below.
bool MayAskForFraction(std::string_view text) {
    if (text.find('/') != std::string_view::npos) return true;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (const std::string_view w :
         {"fraction", "nearest", "ths", "nds", "rds", "halves", "quarters"}) {
        const auto at = std::search(text.begin(), text.end(), w.begin(), w.end(),
                                    [&](char a, char b) { return lower(a) == b; });
        if (at != text.end()) return true;
    }
    return false;
}

}  // namespace

std::optional<FractionAsk> FractionAsked(std::string_view text) {
    // German asks "1,375 Zoll als Bruch": the English words in their place.
    std::string german;
    for (const std::string_view ask : {" als Bruch", " als Bruchzahl",
                                       " in Br\xC3\xBC"
                                       "chen"})
        if (text.size() > ask.size() &&
            AsciiLowered(text.substr(text.size() - ask.size())) == AsciiLowered(ask)) {
            german = std::string(text.substr(0, text.size() - ask.size())) + " as fraction";
            text = german;
            break;
        }
    if (!MayAskForFraction(text)) return std::nullopt;
    std::vector<std::string> words, lower;
    for (std::size_t at = 0; (at = text.find_first_not_of(" \t\n\r", at)) != std::string::npos;) {
        const std::size_t end = std::min(text.find_first_of(" \t\n\r", at), text.size());
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    // "... to the nearest 1/8?", "in inches, to the nearest 16th".
    while (!words.empty() && !words.back().empty() &&
           (words.back().back() == '?' || words.back().back() == '.' || words.back().back() == '!'))
        words.back().pop_back();
    if (!words.empty() && words.back().empty()) words.pop_back();
    for (const std::string& w : words) lower.push_back(AsciiLowered(w));
    const std::size_t n = words.size();
    if (n < 2) return std::nullopt;
    const auto join = [&](std::size_t from, std::size_t to) {
        std::string s;
        for (std::size_t i = from; i < to; ++i) s += (s.empty() ? "" : " ") + words[i];
        return s;
    };
    FractionAsk ask;
    // The last word that asks; "fractional" before a unit is the one word
    // that asks from inside the target ("in fractional inches").
    std::size_t key = n;
    for (std::size_t i = n; i-- > 1;) {
        const std::string& w = lower[i];
        if (w == "fraction" || w == "fractions" || w == "nearest" || w == "fractional" ||
            CountsNamed(w) != 0) {
            key = i;
            break;
        }
    }
    if (key == n) {
        // "3 mm in inches to 1/16": a step alone after a separator ends it.
        if (n < 3 || !IsSeparator(lower[n - 2]) || !lower[n - 1].starts_with("1/"))
            return std::nullopt;
        ask.denominator = StepNamed(lower[n - 1]);
        if (ask.denominator == 0) return std::nullopt;
        ask.text = join(0, n - 2);
        ask.words = join(n - 2, n);
        return ask;
    }
    const std::string& w = lower[key];
    std::size_t after = key + 1;  // the asking words end before `after`, or the unit starts
    if (w == "fractional" && (after == n || lower[after] != "form")) {
        if (after == n || !IsSeparator(lower[key - 1])) return std::nullopt;
        ask.text = join(0, key) + " " + join(after, n);
        ask.words = words[key];
        return ask;
    }
    const bool nearest = w == "nearest";
    if (nearest) {
        if (after == n) return std::nullopt;
        ask.denominator = StepNamed(lower[after]);
        if (ask.denominator != 0) {
            ++after;
        } else {
            // "to the nearest inch", "to the nearest whole inch".
            ask.denominator = 1;
            if (lower[after] == "whole") ++after;
            if (after == n) return std::nullopt;
        }
    } else if (w == "fraction" || w == "fractions" || w == "fractional") {
        if (after < n && lower[after] == "form") ++after;
    } else {
        ask.denominator = CountsNamed(w);
        ask.may_be_unit = !IsDigit(w[0]);
    }
    // The unit the step is of: "of an inch", or after a step, the unit itself.
    std::size_t unit = after;
    if (after < n) {
        if (lower[after] == "of") {
            ++unit;
            if (unit < n && (lower[unit] == "a" || lower[unit] == "an")) ++unit;
        } else if (!nearest) {
            return std::nullopt;  // "fraction" followed by other words ends nothing
        }
        if (unit == n) return std::nullopt;
        ask.unit = join(unit, n);
    }
    // The words before: "as a fraction", "rounded to the nearest", "in 32nds".
    std::size_t begin = key;
    if (!nearest && begin > 1 && (lower[begin - 1] == "a" || lower[begin - 1] == "an")) --begin;
    if (nearest) {
        if (begin > 1 && lower[begin - 1] == "the") --begin;
        if (begin > 1 && (lower[begin - 1] == "to" || lower[begin - 1] == "in")) {
            --begin;
            // "1 in nearest 1/8": the inch, or "in the nearest".
            if (lower[begin] == "in") ask.separator = words[begin];
        }
        if (begin > 1 && (lower[begin - 1] == "rounded" || lower[begin - 1] == "round" ||
                          lower[begin - 1] == "rounding"))
            --begin;
    } else if (begin > 1 && IsSeparator(lower[begin - 1])) {
        --begin;
        ask.separator = words[begin];
    } else if (ask.denominator != 0) {
        return std::nullopt;  // "2 quarters": a count asks only after a separator
    }
    ask.text = join(0, begin);
    ask.words = join(ask.separator.empty() ? begin : begin + 1, n);
    // "in inches, to the nearest 16th": the comma ends the target.
    while (!ask.text.empty() && ask.text.back() == ',') ask.text.pop_back();
    if (ask.text.empty()) return std::nullopt;
    return ask;
}

}  // namespace query
