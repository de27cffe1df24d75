// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The everyday number, at most 19 digits and 27 decimals, without an
// exponent: its digits as an integer and the power of ten below it are both
// exact in a 64-bit significand, so one division rounds it once, to the
// nearest, as the full reading does; in a fraction of its time. Nothing when
// the number is not of that shape.
std::optional<Real> ReadEverydayNumber(std::string_view s) {
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '+' || s[0] == '-') ++i;
    std::uint64_t digits = 0;
    int significant = 0, decimals = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return std::nullopt;  // an exponent: the full reading
        if (significant > 0 || c != '0') ++significant;
        if (significant > 19) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (point) ++decimals;
    }
    if (decimals > 27) return std::nullopt;
    Real scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;  // exact up to 10^27
    const Real value = static_cast<Real>(digits) / scale;
    return negative ? -value : value;
}

#if QUORVEL_HARDWARE_REAL
// strtold follows LC_NUMERIC, which the window toolkit sets from the user's
// environment; a private "C" locale keeps "." the decimal point.
locale_t CLocale() {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c_locale;
}
#endif

}  // namespace

std::optional<Real> ReadNumber(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = text.find_last_not_of(' ');
    std::string_view s = text.substr(first, last - first + 1);

    // Check the shape ourselves: strtold alone would also take hexadecimal,
    // "inf", "nan" and a comma-free prefix of anything.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa_digits = 0, points = 0;
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.')
            ++points;
        else
            ++mantissa_digits;
    }
    if (points > 1 || (mantissa_digits == 0 && points == 0)) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i) ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // A point without digits is zero, with its sign; strtold refuses it.
    if (mantissa_digits == 0) return (s[0] == '-') ? -0.0L : 0.0L;

    if (const std::optional<Real> everyday = ReadEverydayNumber(s)) return everyday;
#if QUORVEL_HARDWARE_REAL
    std::string copy(s);
    Real value = strtold_l(copy.c_str(), nullptr, CLocale());
#else
    // Real's own reading takes no "+" and never looks at the locale.
    if (s[0] == '+') s.remove_prefix(1);
    Real value;
    from_chars(s.data(), s.data() + s.size(), value);
#endif
    // Underflow gives the nearest representable value, which is what the
    // user asked for; overflow has no such value.
    if (IsInf(value)) return std::nullopt;
    return value;
}
