// SPDX-License-Identifier: GPL-3.0-or-later
// What libc++ before 14 (the one emscripten 3.1.6 ships) lacks of C++20 and
// the program uses: std::bit_cast, and std::to_chars for a double in its
// shortest form. Elsewhere this header adds nothing.
#pragma once

#include <bit>
#include <charconv>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
// The compiler's builtin, which std::bit_cast is everywhere else, constexpr included.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace std {
// The shortest text that reads back as the same double, fixed or scientific,
// whichever is shorter (fixed on a tie), as the standard's to_chars writes it.
// The digits are printf's, correctly rounded, at the fewest that read back.
inline to_chars_result to_chars(char* first, char* last, double value) {
    char sci[40];
    int length = 0;
    for (int precision = 0; precision <= 17; ++precision) {
        length = snprintf(sci, sizeof sci, "%.*e", precision, value);
        if (strtod(sci, nullptr) == value) break;
    }
    const string text(sci, static_cast<size_t>(length));
    const bool negative = text[0] == '-';
    const size_t e = text.find('e');
    string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = atoi(text.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0." + string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (exponent >= count - 1) {
        fixed += digits + string(static_cast<size_t>(exponent - count + 1), '0');
    } else {
        fixed += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                 digits.substr(static_cast<size_t>(exponent) + 1);
    }
    const string& best = fixed.size() <= text.size() ? fixed : text;
    if (static_cast<ptrdiff_t>(best.size()) > last - first) return {last, errc::value_too_large};
    memcpy(first, best.data(), best.size());
    return {first + best.size(), errc{}};
}
}  // namespace std
#endif
