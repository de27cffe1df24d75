// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text to and from the extended format, exact over the whole range.
// Everyday values take the 128-bit paths; the rest (hundreds of digits,
// exponents in the thousands) a small unsigned big integer, which is slow
// but only ever meets values a person rarely types.
#include "base/soft_extended.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using u128 = unsigned __int128;

// An unsigned integer as 32-bit limbs, least significant first, no leading
// zero limbs (zero is no limbs).
class Big {
public:
    Big() = default;
    explicit Big(u128 value) {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool zero() const { return limbs_.empty(); }

    int bit_length() const {
        if (limbs_.empty()) return 0;
        return static_cast<int>(32 * (limbs_.size() - 1)) + 32 - std::countl_zero(limbs_.back());
    }

    void multiply_add(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void multiply_pow10(int n) {
        for (; n >= 9; n -= 9) multiply_add(1000000000U, 0);
        static constexpr std::uint32_t kSmall[] = {1,      10,      100,      1000,     10000,
                                                   100000, 1000000, 10000000, 100000000};
        if (n > 0) multiply_add(kSmall[n], 0);
    }

    void shift_left(int bits) {
        if (limbs_.empty() || bits == 0) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0U);
    }

    void shift_right_one() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            limbs_[i] >>= 1;
            if (i + 1 < limbs_.size()) limbs_[i] |= limbs_[i + 1] << 31;
        }
        trim();
    }

    // -1, 0 or 1 as *this is below, equal to or above other.
    int compare(const Big& other) const {
        if (limbs_.size() != other.limbs_.size())
            return limbs_.size() < other.limbs_.size() ? -1 : 1;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // *this -= other, which is not larger.
    void subtract(const Big& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t t = std::int64_t{limbs_[i]} - borrow -
                             (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = t < 0 ? 1 : 0;
            if (t < 0) t += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(t);
        }
        trim();
    }

    // The top `count` bits (at most 128) and whether any bit below them is set.
    u128 top_bits(int count, bool& below) const {
        const int length = bit_length();
        const int drop = std::max(0, length - count);
        u128 out = 0;
        below = false;
        for (int bit = length - 1; bit >= drop; --bit) out = (out << 1) | (test(bit) ? 1 : 0);
        for (std::size_t i = 0; i < limbs_.size() && !below; ++i) {
            const int low = static_cast<int>(32 * i);
            if (low >= drop) break;
            const int bits = std::min(32, drop - low);
            const std::uint32_t mask = bits == 32 ? ~0U : ((1U << bits) - 1);
            below = (limbs_[i] & mask) != 0;
        }
        return out;
    }

private:
    bool test(int bit) const {
        return ((limbs_[static_cast<std::size_t>(bit / 32)] >> (bit % 32)) & 1) != 0;
    }
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// floor(num / den) for a quotient below 2^127; num becomes the remainder.
u128 Divide(Big& num, const Big& den) {
    const int shift = num.bit_length() - den.bit_length();
    if (shift < 0) return 0;
    Big d = den;
    d.shift_left(shift);
    u128 quotient = 0;
    for (int i = shift; i >= 0; --i) {
        quotient <<= 1;
        if (num.compare(d) >= 0) {
            num.subtract(d);
            quotient |= 1;
        }
        d.shift_right_one();
    }
    return quotient;
}

constexpr u128 Pow10(int n) {
    u128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// |x| (finite, not zero) = m x 2^q to `n` significant digits N, rounded to
// nearest with ties to even, with 10^(n-1) <= N < 10^n; `e10` becomes the
// power of ten of the first digit.
u128 DecimalDigits(std::uint64_t m, int q, int n, int& e10) {
    const int top = q + 63 - std::countl_zero(m);
    e10 = static_cast<int>(std::floor(top * 0.30102999566398120));
    const u128 low = Pow10(n - 1), high = Pow10(n);
    for (;;) {
        const int s = n - 1 - e10;  // N = |x| x 10^s
        Big num(m), den(1);
        if (q > 0) num.shift_left(q);
        if (q < 0) den.shift_left(-q);
        if (s > 0) num.multiply_pow10(s);
        if (s < 0) den.multiply_pow10(-s);
        u128 digits = Divide(num, den);
        if (digits >= high) {
            ++e10;
            continue;
        }
        if (digits < low) {
            --e10;
            continue;
        }
        num.shift_left(1);  // twice the remainder against the divisor
        const int c = num.compare(den);
        if (c > 0 || (c == 0 && (digits & 1) != 0)) ++digits;
        if (digits == high) {
            digits = low;
            ++e10;
        }
        return digits;
    }
}

// The n digits of N into out.
void WriteDigits(u128 digits, int n, char* out) {
    for (int i = n - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + static_cast<int>(digits % 10));
        digits /= 10;
    }
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

void AppendExponent(std::string& out, int exponent) {
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

constexpr int kMaxPrecision = 36;

// Significant digits kept from a decimal text. A value halfway between two
// neighbours of the format has at most about 11,520 significant digits (the
// least subnormal's half is 2^-16446), so digits beyond this count can only
// tell "a little above" from "exactly", which the one nonzero digit put in
// their place keeps.
constexpr int kMaxDigits = 11600;

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, SoftExtended& value,
                                  std::chars_format format) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    std::string digits;   // significant digits, the first not zero
    long exponent10 = 0;  // value = 0.digits... as an integer x 10^exponent10, see below
    bool any = false, point = false, sticky = false;
    long integer_digits = 0;  // digits of `digits` before the point, may be negative
    long leading_zeros_after_point = 0;
    for (; p != last; ++p) {
        const char c = *p;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        any = true;
        if (digits.empty() && c == '0') {
            if (point) ++leading_zeros_after_point;
            continue;
        }
        if (!point) ++integer_digits;
        if (static_cast<int>(digits.size()) < kMaxDigits) {
            digits.push_back(c);
        } else if (c != '0') {
            sticky = true;
        }
    }
    if (!any) return {first, std::errc::invalid_argument};
    const bool exponent_allowed =
        (format & std::chars_format::scientific) == std::chars_format::scientific;
    const bool exponent_required = format == std::chars_format::scientific;
    long exponent = 0;
    if (exponent_allowed && p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        bool minus = false;
        if (e != last && (*e == '+' || *e == '-')) minus = *e++ == '-';
        if (e != last && *e >= '0' && *e <= '9') {
            for (; e != last && *e >= '0' && *e <= '9'; ++e) {
                if (exponent < 100000000) exponent = exponent * 10 + (*e - '0');
            }
            if (minus) exponent = -exponent;
            p = e;
        } else if (exponent_required) {
            return {first, std::errc::invalid_argument};
        }
    } else if (exponent_required) {
        return {first, std::errc::invalid_argument};
    }
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (digits.empty()) {
        value = SoftExtended::FromBits(0, sign);
        return {p, std::errc{}};
    }
    if (sticky) digits.push_back('1');
    while (digits.back() == '0') digits.pop_back();
    // value = digits (as an integer) x 10^exponent10
    const long count = static_cast<long>(digits.size());
    exponent10 =
        exponent + (integer_digits > 0 ? integer_digits : -leading_zeros_after_point) - count;

    const long magnitude10 = count + exponent10;  // 10^(magnitude10-1) <= value < 10^magnitude10
    if (magnitude10 > 4934) {
        value = SoftExtended::Infinity(negative);
        return {p, std::errc::result_out_of_range};
    }
    if (magnitude10 < -4952) {
        value = SoftExtended::FromBits(0, sign);
        return {p, std::errc::result_out_of_range};
    }

    if (count <= 19 && exponent10 >= -27 && exponent10 <= 27) {
        // One correctly rounded operation on exact operands: 10^27 = 2^27 x 5^27.
        std::uint64_t m = 0;
        for (const char c : digits) m = m * 10 + static_cast<std::uint64_t>(c - '0');
        const int e = static_cast<int>(exponent10 < 0 ? -exponent10 : exponent10);
        const SoftExtended scale = SoftExtended::Pack(false, Pow10(e), 0, false);
        const SoftExtended base = SoftExtended(m);
        value = exponent10 >= 0 ? base * scale : base / scale;
        if (negative) value = -value;
    } else {
        Big n;
        for (const char c : digits) n.multiply_add(10, static_cast<std::uint32_t>(c - '0'));
        if (exponent10 >= 0) {
            n.multiply_pow10(static_cast<int>(exponent10));
            bool below = false;
            const u128 top = n.top_bits(128, below);
            const int length = n.bit_length();
            value = SoftExtended::Pack(negative, top, std::max(0, length - 128), below);
        } else {
            Big den(1);
            den.multiply_pow10(static_cast<int>(-exponent10));
            // A quotient of 66 or 67 bits, and the remainder as a sticky bit.
            const int k = 67 + den.bit_length() - n.bit_length();
            if (k > 0) n.shift_left(k);
            if (k < 0) den.shift_left(-k);
            const u128 quotient = Divide(n, den);
            value = SoftExtended::Pack(negative, quotient, -k, !n.zero());
        }
    }
    if (value.is_inf() || value.biased_exponent() == 0) return {p, std::errc::result_out_of_range};
    return {p, std::errc{}};
}

std::to_chars_result to_chars(char* first, char* last, SoftExtended value, std::chars_format format,
                              int precision) {
    if (precision < 0) precision = 6;
    std::string out;
    if (value.negative()) out += '-';
    if (value.is_nan()) return Put(first, last, out + "nan");
    if (value.is_inf()) return Put(first, last, out + "inf");
    const bool scientific = format == std::chars_format::scientific;
    if (!scientific && format != std::chars_format::general)
        return {last, std::errc::invalid_argument};
    const int n = scientific ? precision + 1 : std::max(precision, 1);
    if (n > kMaxPrecision) return {last, std::errc::value_too_large};
    char digits[kMaxPrecision];
    int e10 = 0;
    if (value.is_zero()) {
        std::memset(digits, '0', static_cast<std::size_t>(n));
    } else {
        const int biased = value.biased_exponent();
        const int q = (biased == 0 ? 1 : biased) - 16383 - 63;
        WriteDigits(DecimalDigits(value.significand(), q, n, e10), n, digits);
    }
    if (scientific) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(n - 1));
        }
        AppendExponent(out, e10);
        return Put(first, last, out);
    }
    // "%g": plain notation for -4 <= exponent < precision, trailing zeros dropped.
    int count = n;
    while (count > 1 && digits[count - 1] == '0') --count;
    if (e10 >= -4 && e10 < n) {
        if (e10 < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e10 - 1), '0');
            out.append(digits, static_cast<std::size_t>(count));
        } else if (count <= e10 + 1) {
            out.append(digits, static_cast<std::size_t>(e10 + 1));
        } else {
            out.append(digits, static_cast<std::size_t>(e10 + 1));
            out += '.';
            out.append(digits + e10 + 1, static_cast<std::size_t>(count - e10 - 1));
        }
        return Put(first, last, out);
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    AppendExponent(out, e10);
    return Put(first, last, out);
}

std::to_chars_result to_chars(char* first, char* last, SoftExtended value) {
    std::string out;
    if (value.negative()) out += '-';
    if (value.is_nan()) return Put(first, last, out + "nan");
    if (value.is_inf()) return Put(first, last, out + "inf");
    if (value.is_zero()) return Put(first, last, out + "0");
    const int biased = value.biased_exponent();
    const int q = (biased == 0 ? 1 : biased) - 16383 - 63;
    const SoftExtended magnitude = value.abs();
    // 21 significant digits always read back (max_digits10).
    // The nearest n digits, or else their neighbours: next to a power of two
    // the gap below is half the gap above, and the neighbour may read back.
    auto reads_back = [&](u128 candidate, int n, int e10) {
        std::string whole;
        for (u128 c = candidate; c != 0; c /= 10)
            whole.insert(whole.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
        whole += "e" + std::to_string(e10 - n + 1);
        SoftExtended back;
        from_chars(whole.data(), whole.data() + whole.size(), back);
        return back.significand() == magnitude.significand() &&
               back.sign_exponent() == magnitude.sign_exponent();
    };
    char digits[kMaxPrecision];
    int n = 1, e10 = 0;
    for (;; ++n) {
        const u128 nearest = DecimalDigits(value.significand(), q, n, e10);
        u128 chosen = nearest;
        if (n < 21 && !reads_back(nearest, n, e10)) {
            if (reads_back(nearest + 1, n, e10)) {
                chosen = nearest + 1;
            } else if (nearest > 1 && reads_back(nearest - 1, n, e10)) {
                chosen = nearest - 1;
            } else {
                continue;
            }
        }
        if (chosen == Pow10(n)) {  // 99...9 + 1
            chosen = Pow10(n - 1);
            ++e10;
        } else if (chosen < Pow10(n - 1)) {  // 100...0 - 1
            --n;
            --e10;
        }
        WriteDigits(chosen, n, digits);
        break;
    }
    while (n > 1 && digits[n - 1] == '0') --n;
    std::string plain, exponent;
    if (e10 >= n - 1) {
        // An integer, which the plain form writes exactly ("%.0Lf"), not as
        // its shortest digits followed by zeros.
        if (e10 + 1 <= kMaxPrecision) {
            int exact_e10 = 0;
            char exact[kMaxPrecision];
            WriteDigits(DecimalDigits(value.significand(), q, e10 + 1, exact_e10), e10 + 1, exact);
            plain.assign(exact, static_cast<std::size_t>(e10 + 1));
        } else {
            plain.assign(static_cast<std::size_t>(e10 + 1), '0');  // only its length counts
        }
    } else if (e10 < 0) {
        plain = "0.";
        plain.append(static_cast<std::size_t>(-e10 - 1), '0');
        plain.append(digits, static_cast<std::size_t>(n));
    } else {
        plain.assign(digits, static_cast<std::size_t>(e10 + 1));
        plain += '.';
        plain.append(digits + e10 + 1, static_cast<std::size_t>(n - e10 - 1));
    }
    exponent += digits[0];
    if (n > 1) {
        exponent += '.';
        exponent.append(digits + 1, static_cast<std::size_t>(n - 1));
    }
    AppendExponent(exponent, e10);
    return Put(first, last, out + (plain.size() <= exponent.size() ? plain : exponent));
}

std::ostream& operator<<(std::ostream& out, SoftExtended value) {
    char text[64];
    const auto [end, ec] = to_chars(text, text + sizeof text, value);
    return out.write(text, end - text);
}
