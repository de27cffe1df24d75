// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 80-bit extended format in integer arithmetic, for processors whose
// long double is another format: a 64-bit significand with an explicit
// integer bit, a 15-bit exponent with subnormals, and every operation rounded
// once to nearest, ties to even, exactly as the x87 unit rounds at 64-bit
// precision. The record has the x87 layout (significand, then sign and
// exponent), so that code which reads a long double's bits reads it the same.
//
// It is plain integer code rather than GNU MPFR: a value is a 16-byte
// trivially copyable record instead of a heap-allocated one, an operation is
// a few 128-bit integer steps, and the command line stays one static program
// without two more libraries to cross-build. The decimal conversions fall
// back to a small big-integer routine (soft_extended.cpp) where 128 bits
// cannot hold the exact value.
#pragma once

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <type_traits>

#include "base/std_compat.h"

class SoftExtended {
public:
    using u128 = unsigned __int128;

    constexpr SoftExtended() = default;
    template <typename I>
    requires std::is_integral_v<I>
    constexpr SoftExtended(I value) {  // NOLINT: an integer is a number
        if constexpr (std::is_signed_v<I>) {
            const bool negative = value < 0;
            const auto magnitude =
                negative ? std::uint64_t{0} -
                               static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                         : static_cast<std::uint64_t>(value);
            *this = Pack(negative, magnitude, 0, false);
        } else {
            *this = Pack(false, static_cast<std::uint64_t>(value), 0, false);
        }
    }
    constexpr SoftExtended(double value) { *this = FromDouble(value); }  // NOLINT: exact
    constexpr SoftExtended(float value) { *this = FromDouble(value); }   // NOLINT: exact
    /// Exact where long double is this format or a wider one's subset
    /// (x86); rounded once to nearest where it is wider (arm64's 128-bit).
    constexpr SoftExtended(long double value) { *this = FromLongDouble(value); }  // NOLINT

    /// The record's own bits, for tests and for code that splits a value.
    static constexpr SoftExtended FromBits(std::uint64_t significand, std::uint16_t sign_exponent) {
        SoftExtended x;
        x.significand_ = significand;
        x.sign_exponent_ = sign_exponent;
        return x;
    }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr std::uint16_t sign_exponent() const { return sign_exponent_; }

    // Classification.
    constexpr int biased_exponent() const { return sign_exponent_ & 0x7FFF; }
    constexpr bool negative() const { return (sign_exponent_ & 0x8000) != 0; }
    constexpr bool is_nan() const {
        return biased_exponent() == 0x7FFF && (significand_ << 1) != 0;
    }
    constexpr bool is_inf() const {
        return biased_exponent() == 0x7FFF && (significand_ << 1) == 0;
    }
    constexpr bool is_finite() const { return biased_exponent() != 0x7FFF; }
    constexpr bool is_zero() const { return biased_exponent() == 0 && significand_ == 0; }

    static constexpr SoftExtended Infinity(bool negative = false) {
        return FromBits(0x8000000000000000ULL, negative ? 0xFFFF : 0x7FFF);
    }
    /// The x87's default NaN ("real indefinite"): what an invalid operation gives.
    static constexpr SoftExtended DefaultNaN() { return FromBits(0xC000000000000000ULL, 0xFFFF); }
    static constexpr SoftExtended QuietNaN() { return FromBits(0xC000000000000000ULL, 0x7FFF); }

    /// (m + a fraction that is nonzero when `sticky`) x 2^q, rounded once to
    /// the format: to nearest, ties to even, subnormal or infinite as needed.
    static constexpr SoftExtended Pack(bool negative, u128 m, int q, bool sticky) {
        const std::uint16_t sign = negative ? 0x8000 : 0;
        if (m == 0) return FromBits(0, sign);  // callers never pass a sticky zero
        const int length = BitLength(m);
        // The biased exponent the value has when m is shifted to 64 bits.
        int shift = length - 64;
        long biased = static_cast<long>(q) + shift + 16383 + 63;
        if (biased >= 0x7FFF) return Infinity(negative);
        if (biased < 1) {
            // Subnormal: a biased exponent of 1 with fewer significant bits.
            const long more = 1 - biased;
            if (more > 200)
                return Rounded(sign, 0, false, true, 0);  // far below: zero or the least subnormal
            shift += static_cast<int>(more);
            biased = 1;
        }
        std::uint64_t kept = 0;
        bool half = false, rest = sticky;
        if (shift <= 0) {
            kept = static_cast<std::uint64_t>(m << -shift);
        } else if (shift >= 129) {
            rest = true;
        } else {
            const u128 top = shift >= 128 ? 0 : m >> shift;
            kept = static_cast<std::uint64_t>(top);
            half = ((m >> (shift - 1)) & 1) != 0;
            if (shift >= 2) {
                const u128 below = shift - 1 >= 128 ? m : m & ((u128{1} << (shift - 1)) - 1);
                rest = rest || below != 0;
            }
        }
        return Rounded(sign, kept, half, rest, static_cast<int>(biased));
    }

    constexpr SoftExtended operator-() const {
        return FromBits(significand_, static_cast<std::uint16_t>(sign_exponent_ ^ 0x8000));
    }
    constexpr SoftExtended operator+() const { return *this; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
        return Add(a, b, false);
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
        return Add(a, b, true);
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
        if (a.is_nan() || b.is_nan()) return PropagateNaN(a, b);
        const bool negative = a.negative() != b.negative();
        if (a.is_inf() || b.is_inf()) {
            if (a.is_zero() || b.is_zero()) return DefaultNaN();
            return Infinity(negative);
        }
        if (a.is_zero() || b.is_zero()) return FromBits(0, negative ? 0x8000 : 0);
        return Pack(negative, u128{a.significand_} * b.significand_, a.scale() + b.scale(), false);
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
        if (a.is_nan() || b.is_nan()) return PropagateNaN(a, b);
        const bool negative = a.negative() != b.negative();
        if (a.is_inf()) return b.is_inf() ? DefaultNaN() : Infinity(negative);
        if (b.is_inf()) return FromBits(0, negative ? 0x8000 : 0);
        if (b.is_zero()) return a.is_zero() ? DefaultNaN() : Infinity(negative);
        if (a.is_zero()) return FromBits(0, negative ? 0x8000 : 0);
        // Both significands with their top bit at 63, so that the quotient
        // has 64 or 65 bits; two 128-by-64 steps give 62 more and a remainder.
        int qa = a.scale(), qb = b.scale();
        std::uint64_t ma = a.significand_, mb = b.significand_;
        const int za = std::countl_zero(ma), zb = std::countl_zero(mb);
        ma <<= za;
        mb <<= zb;
        qa -= za;
        qb -= zb;
        const u128 first = (u128{ma} << 64) / mb;
        const u128 r1 = (u128{ma} << 64) % mb;
        const u128 second = (r1 << 64) / mb;
        const u128 r2 = (r1 << 64) % mb;
        const u128 quotient = (first << 62) | (second >> 2);
        const bool sticky = (second & 3) != 0 || r2 != 0;
        return Pack(negative, quotient, qa - qb - 126, sticky);
    }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        if (a.is_nan() || b.is_nan()) return false;
        if (a.is_zero() && b.is_zero()) return true;
        return a.significand_ == b.significand_ && a.sign_exponent_ == b.sign_exponent_;
    }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
        if (a.is_nan() || b.is_nan()) return false;
        if (a.is_zero() && b.is_zero()) return false;
        if (a.negative() != b.negative()) return a.negative();
        const bool less = a.magnitude_key() < b.magnitude_key();
        const bool greater = b.magnitude_key() < a.magnitude_key();
        return a.negative() ? greater : less;
    }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

    /// Toward zero, as the C++ conversion; NaN and values out of range give
    /// the x87's "integer indefinite" (the type's lowest value) for signed
    /// types, and 0 for unsigned ones.
    template <typename I>
    requires std::is_integral_v<I>
    constexpr explicit operator I() const {
        if constexpr (std::is_same_v<I, bool>) {
            return !is_zero();
        } else {
            std::uint64_t whole = 0;
            bool half = false, rest = false;
            if (!SplitInteger(whole, half, rest)) {
                return std::is_signed_v<I> ? std::numeric_limits<I>::min() : I{0};
            }
            if constexpr (std::is_signed_v<I>) {
                const std::uint64_t limit =
                    static_cast<std::uint64_t>(std::numeric_limits<I>::max());
                if (whole > limit + (negative() ? 1 : 0)) return std::numeric_limits<I>::min();
                return negative() ? static_cast<I>(std::uint64_t{0} - whole)
                                  : static_cast<I>(whole);
            } else {
                if (negative() && whole != 0) return I{0};
                if (whole > std::numeric_limits<I>::max()) return I{0};
                return static_cast<I>(whole);
            }
        }
    }
    /// Rounded once to nearest, ties to even.
    constexpr explicit operator double() const;
    constexpr explicit operator float() const {
        return static_cast<float>(static_cast<double>(*this));
    }
    /// Exact where long double is this format or 128-bit; rounded where it is a double.
    constexpr explicit operator long double() const;

    /// The integral value next toward minus infinity; halfway away from zero;
    /// to nearest with ties to even (within the range of long long).
    constexpr SoftExtended floor() const { return ToIntegral(kFloor); }
    constexpr SoftExtended round() const { return ToIntegral(kHalfAway); }
    constexpr long long llrint() const {
        const SoftExtended r = ToIntegral(kHalfEven);
        return static_cast<long long>(r);
    }
    constexpr SoftExtended abs() const {
        return FromBits(significand_, static_cast<std::uint16_t>(sign_exponent_ & 0x7FFF));
    }

private:
    enum IntegralRounding { kFloor, kHalfAway, kHalfEven };

    static constexpr int BitLength(u128 m) {
        const auto high = static_cast<std::uint64_t>(m >> 64);
        if (high != 0) return 128 - std::countl_zero(high);
        return 64 - std::countl_zero(static_cast<std::uint64_t>(m));
    }

    // kept x 2^(biased - 16383 - 63), kept below 2^64, rounded up when the
    // dropped part is above a half, or a half with kept odd.
    static constexpr SoftExtended Rounded(std::uint16_t sign, std::uint64_t kept, bool half,
                                          bool rest, int biased) {
        if (half && (rest || (kept & 1) != 0)) {
            ++kept;
            if (kept == 0) {  // carried past 64 bits
                kept = 0x8000000000000000ULL;
                ++biased;
                if (biased >= 0x7FFF) return Infinity(sign != 0);
            }
        }
        if (biased == 0 && !half && rest)
            return FromBits(0, sign);  // far below the least subnormal
        // A subnormal has biased exponent 1 in the arithmetic and 0 in the
        // record; rounding up to the top bit makes it the least normal.
        const int field = (kept >> 63) != 0 ? biased : 0;
        return FromBits(kept, static_cast<std::uint16_t>(sign | field));
    }

    // The power of two of the significand's last bit.
    constexpr int scale() const {
        const int biased = biased_exponent();
        return (biased == 0 ? 1 : biased) - 16383 - 63;
    }
    constexpr u128 magnitude_key() const {
        const u128 high = static_cast<unsigned>(biased_exponent());
        const u128 low = significand_;
        return (high << 64) | low;
    }

    static constexpr SoftExtended Quieted(SoftExtended x) {
        x.significand_ |= 0xC000000000000000ULL;
        return x;
    }
    // The x87 rule: of two NaNs the one with the larger significand.
    static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
        if (a.is_nan() && b.is_nan()) {
            const SoftExtended qa = Quieted(a), qb = Quieted(b);
            if (qa.significand_ != qb.significand_)
                return qa.significand_ > qb.significand_ ? qa : qb;
            return qa.negative() ? qb : qa;
        }
        return Quieted(a.is_nan() ? a : b);
    }

    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
        if (subtract) b = -b;
        if (a.is_nan() || b.is_nan()) return PropagateNaN(a, subtract ? -b : b);
        if (a.is_inf() || b.is_inf()) {
            if (a.is_inf() && b.is_inf() && a.negative() != b.negative()) return DefaultNaN();
            return a.is_inf() ? a : b;
        }
        if (a.is_zero() && b.is_zero()) {
            return FromBits(0, (a.negative() && b.negative()) ? 0x8000 : 0);
        }
        if (a.is_zero()) return b;
        if (b.is_zero()) return a;
        // a the larger in magnitude; both with 62 bits of room below, which
        // holds every bit that can matter once the difference is normalised.
        if (a.magnitude_key() < b.magnitude_key()) {
            const SoftExtended t = a;
            a = b;
            b = t;
        }
        const int qa = a.scale() - 62;
        const int distance = a.scale() - b.scale();
        const u128 big = u128{a.significand_} << 62;
        u128 small = 0;
        bool sticky = false;
        if (distance >= 126) {
            sticky = true;
        } else {
            const u128 full = u128{b.significand_} << 62;
            small = full >> distance;
            sticky = distance > 0 && (full & ((u128{1} << distance) - 1)) != 0;
        }
        if (a.negative() == b.negative()) return Pack(a.negative(), big + small, qa, sticky);
        // big - (small + e) with 0 < e < 1 is (big - small - 1) + (1 - e).
        const u128 difference = big - small - (sticky ? 1 : 0);
        if (difference == 0) return FromBits(0, 0);
        return Pack(a.negative(), difference, qa, sticky);
    }

    // |x| as its integer part, the first bit below the point (`half`) and
    // whether any further bit is set (`rest`); false for NaN, infinity and
    // 2^64 or more.
    constexpr bool SplitInteger(std::uint64_t& whole, bool& half, bool& rest) const {
        whole = 0;
        half = false;
        rest = false;
        if (!is_finite()) return false;
        if (is_zero()) return true;
        const int q = scale();
        if (q >= 1) return false;
        if (q == 0) {
            whole = significand_;
            return true;
        }
        if (q < -64) {
            rest = true;
            return true;
        }
        const int drop = -q;  // 1 to 64
        whole = drop == 64 ? 0 : significand_ >> drop;
        half = ((significand_ >> (drop - 1)) & 1) != 0;
        rest = drop >= 2 && (significand_ & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
        return true;
    }

    constexpr SoftExtended ToIntegral(IntegralRounding how) const {
        if (!is_finite()) return is_nan() ? Quieted(*this) : *this;
        if (is_zero() || scale() >= 0) return *this;
        std::uint64_t whole = 0;
        bool half = false, rest = false;
        SplitInteger(whole, half, rest);
        if (!half && !rest) return *this;
        bool up = false;
        switch (how) {
            case kFloor:
                up = negative();
                break;
            case kHalfAway:
                up = half;
                break;
            case kHalfEven:
                up = half && (rest || (whole & 1) != 0);
                break;
        }
        const u128 result = u128{whole} + (up ? 1 : 0);
        if (result == 0) return FromBits(0, negative() ? 0x8000 : 0);
        return Pack(negative(), result, 0, false);
    }

    static constexpr SoftExtended FromDouble(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0x7FF) {
            if (fraction == 0) return Infinity(negative);
            return FromBits(0xC000000000000000ULL | (fraction << 11), negative ? 0xFFFF : 0x7FFF);
        }
        if (biased == 0) return Pack(negative, fraction, -1074, false);
        return Pack(negative, fraction | (std::uint64_t{1} << 52), biased - 1075, false);
    }

    static constexpr SoftExtended FromLongDouble(long double value);

    std::uint64_t significand_ = 0;
    std::uint16_t sign_exponent_ = 0;
};

constexpr SoftExtended::operator double() const {
    if (is_nan()) {
        const std::uint64_t bits = (negative() ? std::uint64_t{1} << 63 : 0) |
                                   (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
                                   ((significand_ << 1) >> 12);
        return std::bit_cast<double>(bits);
    }
    const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
    if (is_inf()) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    if (is_zero()) return std::bit_cast<double>(sign);
    // m x 2^q to 53 bits at most, or fewer below double's least normal.
    const std::uint64_t m = significand_;
    const int q = scale();
    const int length = 64 - std::countl_zero(m);
    int shift = length - 53;
    int exponent = q + shift;  // of the 53-bit significand's last bit
    if (exponent < -1074) {
        shift += -1074 - exponent;
        exponent = -1074;
    }
    std::uint64_t kept = 0;
    if (shift <= 0) {
        kept = m << -shift;
    } else if (shift < 64) {
        kept = m >> shift;
        const bool half = ((m >> (shift - 1)) & 1) != 0;
        const bool rest = shift >= 2 && (m & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
        if (half && (rest || (kept & 1) != 0)) ++kept;
    } else {
        const bool half = shift == 64 && (m >> 63) != 0;
        const bool rest = shift == 64 && (m << 1) != 0;
        kept = (half && rest) ? 1 : 0;
    }
    if (kept >> 53) {
        kept >>= 1;
        ++exponent;
    }
    if (kept == 0) return std::bit_cast<double>(sign);
    if ((kept >> 52) == 0) return std::bit_cast<double>(sign | kept);  // subnormal, exponent -1074
    const int biased = exponent + 1075;
    if (biased >= 0x7FF) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                                 (kept & ((std::uint64_t{1} << 52) - 1)));
}

constexpr SoftExtended::operator long double() const {
    if constexpr (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384) {
        // The hardware's own format: the record's bits are the value.
        struct Bits {
            std::uint64_t significand;
            std::uint16_t sign_exponent;
            std::uint16_t pad[3];
        };
        return std::bit_cast<long double>(Bits{significand_, sign_exponent_, {0, 0, 0}});
    } else if constexpr (LDBL_MANT_DIG == 113) {
        // IEEE binary128 holds every value of the format exactly.
        const u128 sign = negative() ? u128{1} << 127 : 0;
        if (is_nan())
            return std::bit_cast<long double>(sign | (u128{0x7FFF} << 112) | (u128{1} << 111));
        if (is_inf()) return std::bit_cast<long double>(sign | (u128{0x7FFF} << 112));
        if (is_zero()) return std::bit_cast<long double>(sign);
        const std::uint64_t m = significand_;
        const int top = scale() + 63 - std::countl_zero(m);  // 2^top <= |x|
        if (top < -16382) {
            // A subnormal of binary128 too, whose last bit is 2^-16494.
            return std::bit_cast<long double>(sign | (u128{m} << (scale() + 16494)));
        }
        const u128 aligned = (u128{m} << 64) << std::countl_zero(m);  // top bit at 127
        const u128 fraction = (aligned << 1) >> 16;                   // 112 bits below it
        return std::bit_cast<long double>(sign | (static_cast<u128>(top + 16383) << 112) |
                                          fraction);
    } else {
        return static_cast<long double>(static_cast<double>(*this));
    }
}

constexpr SoftExtended SoftExtended::FromLongDouble(long double value) {
    if constexpr (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384) {
#if defined(__clang__)
        if (std::is_constant_evaluated()) {
            // Clang cannot bit_cast a type with padding at compile time; the
            // value's own arithmetic is exact here (a zero's sign is lost).
            if (value != value) return QuietNaN();
            const bool negative = value < 0;
            long double x = negative ? -value : value;
            if (x == 0) return FromBits(0, negative ? 0x8000 : 0);
            if (x > LDBL_MAX) return Infinity(negative);
            int q = 0;
            for (; x >= 0x1p64L; ++q) x *= 0.5L;
            for (; x < 0x1p63L; --q) x *= 2;
            return Pack(negative, static_cast<std::uint64_t>(x), q, false);
        }
#endif
        struct Bits {
            std::uint64_t significand;
            std::uint16_t sign_exponent;
            std::uint16_t pad[3];
        };
        const Bits bits = std::bit_cast<Bits>(value);
        return FromBits(bits.significand, bits.sign_exponent);
    } else if constexpr (LDBL_MANT_DIG == 113) {
        const auto bits = std::bit_cast<u128>(value);
        const bool negative = (bits >> 127) != 0;
        const int biased = static_cast<int>((bits >> 112) & 0x7FFF);
        const u128 fraction = bits & ((u128{1} << 112) - 1);
        if (biased == 0x7FFF) {
            if (fraction == 0) return Infinity(negative);
            return FromBits(0xC000000000000000ULL | static_cast<std::uint64_t>(fraction >> 50),
                            negative ? 0xFFFF : 0x7FFF);
        }
        if (biased == 0) return Pack(negative, fraction, 1 - 16383 - 112, false);
        return Pack(negative, fraction | (u128{1} << 112), biased - 16383 - 112, false);
    } else {
        return FromDouble(static_cast<double>(value));
    }
}

inline constexpr SoftExtended Floor(SoftExtended x) { return x.floor(); }
/// Halfway cases away from zero.
inline constexpr SoftExtended Round(SoftExtended x) { return x.round(); }
inline constexpr SoftExtended Fabs(SoftExtended x) { return x.abs(); }
inline constexpr bool IsFinite(SoftExtended x) { return x.is_finite(); }
inline constexpr bool IsNan(SoftExtended x) { return x.is_nan(); }
inline constexpr bool IsInf(SoftExtended x) { return x.is_inf(); }
inline constexpr bool SignBit(SoftExtended x) { return x.negative(); }
/// Halfway cases to even; the value must be within the range of long long.
inline constexpr long long LlRint(SoftExtended x) { return x.llrint(); }

/// As std::from_chars reads a long double on x86, with correct rounding over
/// the whole range: "-" allowed, no "+", no blanks; "inf", "nan" and
/// hexadecimal are not read. The value is written even when the result is
/// out of range (infinity for overflow; zero or a subnormal for underflow),
/// where ec says result_out_of_range.
std::from_chars_result from_chars(const char* first, const char* last, SoftExtended& value,
                                  std::chars_format format = std::chars_format::general);

/// As std::to_chars writes a long double on x86 (printf's "%.*Le" and
/// "%.*Lg"): exact digits rounded to nearest, ties to even. Precision up to
/// 36 significant digits; errc::value_too_large beyond that or when the
/// buffer is too short.
std::to_chars_result to_chars(char* first, char* last, SoftExtended value, std::chars_format format,
                              int precision);

/// As std::to_chars writes a long double on x86 with no format: the fewest
/// significant digits that read back as the same value, in plain or exponent
/// notation, whichever is shorter (plain on a tie).
std::to_chars_result to_chars(char* first, char* last, SoftExtended value);

/// The shortest text, as above (for test messages).
std::ostream& operator<<(std::ostream& out, SoftExtended value);

template <>
class std::numeric_limits<SoftExtended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr SoftExtended min() { return SoftExtended::FromBits(0x8000000000000000ULL, 1); }
    static constexpr SoftExtended max() {
        return SoftExtended::FromBits(~std::uint64_t{0}, 0x7FFE);
    }
    static constexpr SoftExtended lowest() {
        return SoftExtended::FromBits(~std::uint64_t{0}, 0xFFFE);
    }
    static constexpr SoftExtended epsilon() {
        return SoftExtended::FromBits(0x8000000000000000ULL, 16383 - 63);
    }
    static constexpr SoftExtended round_error() { return SoftExtended(0.5); }
    static constexpr SoftExtended infinity() { return SoftExtended::Infinity(); }
    static constexpr SoftExtended quiet_NaN() { return SoftExtended::QuietNaN(); }
    static constexpr SoftExtended signaling_NaN() {
        return SoftExtended::FromBits(0xA000000000000000ULL, 0x7FFF);
    }
    static constexpr SoftExtended denorm_min() { return SoftExtended::FromBits(1, 0); }
};
