// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// A finite value as sign, significant digits d1 d2 ... (no trailing zeros, d1
// not zero) and exponent, meaning 0.d1d2... x 10^exponent. No digits is zero.
// The digits live in the record itself: every format expands a value or two
// per conversion, and a heap string per expansion showed in batch profiles.
struct Decimal {
    bool negative = false;
    int count = 0;
    char digits[20] = {};
    int exponent = 0;
};

// Every format rounds from the value's 18 digits, not from the binary value,
// so that 1.005 (just below it in binary) shows as 1.01 with two decimals.
Decimal Expand18(Real value) {
    Decimal d;
    d.negative = SignBit(value);
    if (value == 0) return d;
    const Digits18 x = expand18(value);
    std::memcpy(d.digits, x.digits, 18);
    d.count = 18;
    d.exponent = x.exponent;
    return d;
}

void DropTrailingZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

// Keeps n significant digits; a 5 or more in the next place rounds away from
// zero, and a carry past the first digit raises the exponent.
void RoundTo(Decimal& d, int n) {
    if (n >= d.count) {
        DropTrailingZeros(d);
        return;
    }
    if (n < 0) {
        d.count = 0;
        return;
    }
    const bool up = d.digits[n] >= '5';
    d.count = n;
    if (up) {
        int i = n - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // All nines: the carry makes "1" followed by the zeros dropped below.
            std::memmove(d.digits + 1, d.digits, static_cast<std::size_t>(n));
            d.digits[0] = '1';
            ++d.count;
            ++d.exponent;
        }
    }
    DropTrailingZeros(d);
}

const char* NonFinite(Real value) {
    if (IsNan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Plain notation of rounded digits: all integer digits (at least "0"), then
// the remaining digits after the point, if any.
std::string WritePlain(const Decimal& d) {
    if (d.count == 0) return "0";
    std::string out;
    out.reserve(static_cast<std::size_t>(d.count + std::abs(d.exponent) + 3));
    if (d.negative) out.push_back('-');
    const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
    const int n = d.count;
    if (d.exponent <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out += digits;
        return out;
    }
    if (n <= d.exponent) {
        out += digits;
        out.append(static_cast<std::size_t>(d.exponent - n), '0');
        return out;
    }
    out += digits.substr(0, static_cast<std::size_t>(d.exponent));
    out.push_back('.');
    out += digits.substr(static_cast<std::size_t>(d.exponent));
    return out;
}

}  // namespace

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, 28> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();

// The library's own expansion: exact for every value, but for long double it
// goes through printf, some 1.5 microseconds a call.
Digits18 LibraryExpand18(Real magnitude) {
    Digits18 x;
    char buf[64];
    using std::to_chars;  // or Real's own
    auto [end, ec] = to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17);
    (void)ec;  // 64 characters hold any long double with 17 decimals
    // "d.ddddddddddddddddde+XX", not terminated
    x.digits[0] = buf[0];
    std::memcpy(x.digits + 1, buf + 2, 17);
    const char* p = buf + 19 + 1;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);
    x.exponent = exponent + 1;
    return x;
}

// magnitude = m x 2^q exactly, for the x87 80-bit format (explicit integer
// bit); false where the layout is another one.
bool SplitBinary(Real magnitude, std::uint64_t& m, int& q) {
    if constexpr (std::numeric_limits<Real>::digits != 64 ||
                  std::numeric_limits<Real>::max_exponent != 16384) {
        return false;
    } else {
        unsigned char bytes[sizeof(Real)];
        std::memcpy(bytes, &magnitude, sizeof bytes);
        std::memcpy(&m, bytes, 8);
        const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
        q = (biased == 0 ? 1 : biased) - 16383 - 63;
        return m != 0;
    }
}

constexpr auto kDigitPairs = [] {
    std::array<char, 200> p{};
    for (std::size_t i = 0; i < 100; ++i) {
        p[2 * i] = static_cast<char>('0' + i / 10);
        p[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return p;
}();

// Nine digits of n (below 10^9) into out, two at a time in 32-bit arithmetic.
void WriteNine(std::uint32_t n, char* out) {
    for (int i = 7; i >= 1; i -= 2) {
        const std::uint32_t pair = n % 100;
        n /= 100;
        std::memcpy(out + i, &kDigitPairs[2 * pair], 2);
    }
    out[0] = static_cast<char>('0' + n);
}

// Digits of n (exactly 18 of them) into out.
void WriteDigits(std::uint64_t n, char* out) {
    WriteNine(static_cast<std::uint32_t>(n / 1000000000), out);
    WriteNine(static_cast<std::uint32_t>(n % 1000000000), out + 9);
}

}  // namespace

Digits18 expand18(Real value) {
    const Real magnitude = Fabs(value);
    std::uint64_t m = 0;
    int q = 0;
    if (!IsFinite(magnitude) || magnitude == 0) return {};
    if (!SplitBinary(magnitude, m, q)) return LibraryExpand18(magnitude);
    // magnitude x 10^(17 - e10) rounded is the 18-digit integer N, for the e10
    // with 10^e10 <= magnitude < 10^(e10 + 1). Estimate e10 from the binary
    // exponent, then correct it from the exact quotient. The quotient is
    // num / den with both exact in 128 bits for magnitudes from about 1e-10
    // to 1e38; outside that the library expands.
    const int top = q + 63 - std::countl_zero(m);  // 2^top <= magnitude < 2^(top+1)
    int e10 = static_cast<int>(std::floor(top * 0.30102999566398120));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = 17 - e10;
        u128 num = m, den = 1;
        int shift = 0;
        if (s >= 0) {
            if (s > 27) return LibraryExpand18(magnitude);
            num *= kPowersOfFive[static_cast<std::size_t>(s)];  // 5^27 < 2^63: no overflow
            shift = s + q;
        } else {
            if (-s > 38) return LibraryExpand18(magnitude);
            for (int i = 0; i < -s; ++i) den *= 10;
            shift = q;
        }
        if (shift > 0) {
            // num x 2^shift must stay within 128 bits.
            if (shift >= 64 || (num >> (127 - shift)) != 0) return LibraryExpand18(magnitude);
            num <<= shift;
        } else if (shift < 0) {
            if (-shift >= 127 || (den >> (126 + shift)) != 0) return LibraryExpand18(magnitude);
            den <<= -shift;
        }
        u128 n, rem;
        if (den == 1) {
            n = num;
            rem = 0;
        } else if (s >= 0) {
            // den is a power of two: the quotient is a shift.
            n = num >> -shift;
            rem = num & (den - 1);
        } else {
            n = num / den;
            rem = num % den;
        }
        if (n < kTen17) {
            --e10;
            continue;
        }
        if (n >= kTen18) {
            ++e10;
            continue;
        }
        // Nearest, ties to even: what the library's printf does.
        const u128 twice = rem * 2;  // rem < den < 2^127
        if (twice > den || (twice == den && (n & 1) != 0)) ++n;
        if (n == kTen18) {
            n = kTen17;
            ++e10;
        }
        Digits18 x;
        WriteDigits(static_cast<std::uint64_t>(n), x.digits);
        x.exponent = e10 + 1;
        return x;
    }
    return LibraryExpand18(magnitude);
}

std::string format_general(Real value) {
    if (!IsFinite(value)) return NonFinite(value);
    Decimal d = Expand18(value);
    RoundTo(d, 15);
    if (d.count == 0) return "0";
    if (d.exponent >= -3 && d.exponent <= 15) return WritePlain(d);
    std::string out;
    if (d.negative) out.push_back('-');
    out.push_back(d.digits[0]);
    if (d.count > 1) {
        out.push_back('.');
        out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    out.push_back('E');
    out += std::to_string(d.exponent - 1);
    return out;
}

std::string format_fixed(Real value, int decimals) {
    if (!IsFinite(value)) return NonFinite(value);
    if (Fabs(value) >= 1e18L) return format_general(value);
    Decimal d = Expand18(value);
    RoundTo(d, d.exponent + decimals);
    return WritePlain(d);
}

std::string format_scientific(Real value) {
    if (!IsFinite(value)) return NonFinite(value);
    Decimal d = Expand18(value);
    RoundTo(d, 8);
    std::string out;
    if (d.negative && d.count != 0) out.push_back('-');
    if (d.count == 0) d.exponent = 1;
    for (int i = d.count; i < 8; ++i) d.digits[i] = '0';
    out.push_back(d.digits[0]);
    out.push_back('.');
    out.append(d.digits + 1, 7);
    const int exponent = d.exponent - 1;
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    if (std::abs(exponent) < 10) out.push_back('0');
    out += std::to_string(std::abs(exponent));
    return out;
}

Real result_value(int mode, Real number, Real ratio) {
    return (mode == 1) ? ratio / number : number * ratio;
}

std::string get_result(int mode, Real number, Real ratio, int format_line, int decimals) {
    const Real value = result_value(mode, number, ratio);
    if (format_line == kFormatFixed) return format_fixed(value, decimals);
    if (format_line == kFormatScientific) return format_scientific(value);
    return format_general(value);
}
