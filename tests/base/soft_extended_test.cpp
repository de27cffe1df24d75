// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 unit, bit for bit: the same
// operands through both, millions per operation, drawn where rounding is
// hard (ties, long carries, subnormals, both ends of the exponent range,
// every special value). Other processors print what this proves the same.
#include "base/soft_extended.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)

namespace {

// The sanitizer build runs the same cases at a twentieth of the count: it is
// there for memory and undefined behaviour, which the edge cases reach.
#ifdef QUORVEL_SHORT_PROOF
constexpr int kScale = 20;
#else
constexpr int kScale = 1;
#endif
// Operands per operation; the suite's run time is about proportional to it.
constexpr int kBulk = 2'000'000 / kScale;
// Decimal texts per direction: each goes through printf or strtold.
constexpr int kTextBulk = 1'000'000 / kScale;

using Hard = long double;

struct Bits {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
};

Bits BitsOf(Hard x) {
    Bits b{};
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

Hard HardOf(SoftExtended x) {
    Hard h = 0;
    const std::uint64_t m = x.significand();
    const std::uint16_t se = x.sign_exponent();
    std::memcpy(&h, &m, 8);
    std::memcpy(reinterpret_cast<char*>(&h) + 8, &se, 2);
    return h;
}

SoftExtended SoftOf(Hard x) {
    const Bits b = BitsOf(x);
    return SoftExtended::FromBits(b.significand, b.sign_exponent);
}

std::string Show(Hard x) {
    const Bits b = BitsOf(x);
    char text[96];
    std::snprintf(text, sizeof text, "%.21Lg [%04x %016" PRIx64 "]", x, b.sign_exponent,
                  b.significand);
    return text;
}

bool SameBits(SoftExtended soft, Hard hard) {
    const Bits b = BitsOf(hard);
    return soft.significand() == b.significand && soft.sign_exponent() == b.sign_exponent;
}

// Operands drawn to reach every rounding path, not uniformly.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t Next() { return rng_(); }
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    std::uint64_t Significand() {
        std::uint64_t m = rng_();
        switch (Below(6)) {
            case 0:  // many trailing zeros: exact results and ties
                m &= ~std::uint64_t{0} << Below(64);
                break;
            case 1:  // runs of ones: carries through the whole significand
                m |= ~std::uint64_t{0} >> Below(64);
                break;
            case 2:  // a few bits only
                m = (std::uint64_t{1} << Below(64)) | (std::uint64_t{1} << Below(64));
                break;
            default:
                break;
        }
        return m | 0x8000000000000000ULL;
    }

    // A finite value: normal, subnormal or zero, anywhere in the range, with
    // extra weight at both ends and around 1.
    Hard Finite() {
        const bool negative = (rng_() & 1) != 0;
        int biased = 0;
        switch (Below(8)) {
            case 0:
                biased = 1 + Below(80);  // the least normals
                break;
            case 1:
                biased = 0x7FFE - Below(80);  // the largest
                break;
            case 2:
                biased = 0;  // subnormal
                break;
            case 3:
            case 4:
                biased = 16383 - 70 + Below(140);  // everyday magnitudes
                break;
            default:
                biased = 1 + Below(0x7FFE);
                break;
        }
        std::uint64_t m = Significand();
        if (biased == 0) m >>= 1 + Below(63);
        if (Below(500) == 0) m = 0;
        const SoftExtended s = SoftExtended::FromBits(
            m == 0 ? 0 : m,
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (m == 0 ? 0 : biased)));
        return HardOf(s);
    }

    // Mostly the magnitudes of everyday conversions, where the decimal
    // conversions take their fast paths; now and then anywhere, where they
    // take the big-integer ones (a hundred times slower).
    Hard ForText() {
        if (Below(50) == 0) return Any();
        const bool negative = (rng_() & 1) != 0;
        const int biased = 16383 - 140 + Below(280);
        return HardOf(SoftExtended::FromBits(
            Significand(), static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)));
    }

    // Now and then a special value instead.
    Hard Any() {
        if (Below(40) != 0) return Finite();
        static const Hard specials[] = {0.0L,
                                        -0.0L,
                                        std::numeric_limits<Hard>::infinity(),
                                        -std::numeric_limits<Hard>::infinity(),
                                        std::numeric_limits<Hard>::quiet_NaN(),
                                        -std::numeric_limits<Hard>::quiet_NaN(),
                                        std::numeric_limits<Hard>::max(),
                                        -std::numeric_limits<Hard>::max(),
                                        std::numeric_limits<Hard>::min(),
                                        std::numeric_limits<Hard>::denorm_min(),
                                        -std::numeric_limits<Hard>::denorm_min(),
                                        1.0L,
                                        -1.0L};
        return specials[Below(static_cast<int>(std::size(specials)))];
    }

    // A second operand near the first in magnitude, so that sums cancel,
    // carry and tie; or a random one.
    Hard Near(Hard a) {
        if (Below(3) == 0) return Any();
        const Bits b = BitsOf(a);
        int biased = (b.sign_exponent & 0x7FFF) + Below(140) - 70;
        if ((b.sign_exponent & 0x7FFF) == 0x7FFF || biased < 0 || biased > 0x7FFE) return Any();
        std::uint64_t m = Below(4) == 0 ? b.significand ^ (rng_() >> Below(64)) : Significand();
        if (biased == 0) m &= 0x7FFFFFFFFFFFFFFFULL;
        if (m == 0) return Any();
        const bool negative = (rng_() & 1) != 0;
        return HardOf(
            SoftExtended::FromBits(m | (biased == 0 ? 0 : 0x8000000000000000ULL),
                                   static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)));
    }

    // A second operand whose product or quotient with a lands near the ends
    // of the range.
    Hard Scaled(Hard a, bool product) {
        if (Below(3) == 0) return Any();
        const int ea = BitsOf(a).sign_exponent & 0x7FFF;
        if (ea == 0 || ea == 0x7FFF) return Any();
        // product: ea + eb - 16383 near 0 or 0x7FFF; quotient: ea - eb + 16383
        const int target = Below(2) == 0 ? Below(140) - 70 : 0x7FFF + Below(140) - 70;
        const int eb = product ? target - ea + 16383 : ea + 16383 - target;
        if (eb < 1 || eb > 0x7FFE) return Any();
        const bool negative = (rng_() & 1) != 0;
        return HardOf(SoftExtended::FromBits(
            Significand(), static_cast<std::uint16_t>((negative ? 0x8000 : 0) | eb)));
    }

private:
    std::mt19937_64 rng_;
};

// Both NaN is the same answer whatever the payload: no output shows one.
// `what` names the operation, written only for a failure.
template <typename What>
void ExpectSame(SoftExtended soft, Hard hard, const What& what, int& failures) {
    if (SameBits(soft, hard) || (soft.is_nan() && std::isnan(hard))) return;
    if (++failures <= 10)
        ADD_FAILURE() << what() << " gave " << Show(HardOf(soft)) << ", hardware " << Show(hard);
}

void CheckBinary(const char* name, const std::function<Hard(Operands&, Hard)>& second,
                 SoftExtended (*soft)(SoftExtended, SoftExtended), Hard (*hard)(Hard, Hard),
                 std::uint64_t seed) {
    Operands r(seed);
    int failures = 0;
    for (int i = 0; i < kBulk; ++i) {
        const Hard a = r.Any();
        const Hard b = second(r, a);
        ExpectSame(
            soft(SoftOf(a), SoftOf(b)), hard(a, b),
            [&] { return std::string(name) + " of " + Show(a) + " and " + Show(b); }, failures);
    }
    EXPECT_EQ(failures, 0);
}

Hard NearOf(Operands& r, Hard a) { return r.Near(a); }

TEST(SoftExtended, AddsAsTheHardwareDoes) {
    CheckBinary(
        "sum", NearOf, [](SoftExtended a, SoftExtended b) { return a + b; },
        [](Hard a, Hard b) {
            volatile Hard x = a;
            return x + b;
        },
        1);
}

TEST(SoftExtended, SubtractsAsTheHardwareDoes) {
    CheckBinary(
        "difference", NearOf, [](SoftExtended a, SoftExtended b) { return a - b; },
        [](Hard a, Hard b) {
            volatile Hard x = a;
            return x - b;
        },
        2);
}

TEST(SoftExtended, MultipliesAsTheHardwareDoes) {
    CheckBinary(
        "product", [](Operands& r, Hard a) { return r.Scaled(a, true); },
        [](SoftExtended a, SoftExtended b) { return a * b; },
        [](Hard a, Hard b) {
            volatile Hard x = a;
            return x * b;
        },
        3);
}

TEST(SoftExtended, DividesAsTheHardwareDoes) {
    CheckBinary(
        "quotient", [](Operands& r, Hard a) { return r.Scaled(a, false); },
        [](SoftExtended a, SoftExtended b) { return a / b; },
        [](Hard a, Hard b) {
            volatile Hard x = a;
            return x / b;
        },
        4);
}

TEST(SoftExtended, ComparesAsTheHardwareDoes) {
    Operands r(5);
    int failures = 0;
    for (int i = 0; i < kBulk; ++i) {
        const Hard a = r.Any();
        const Hard b = r.Below(8) == 0 ? a : r.Near(a);
        const SoftExtended sa = SoftOf(a), sb = SoftOf(b);
        const int soft = (sa < sb) | (sa <= sb) << 1 | (sa == sb) << 2 | (sa > sb) << 3 |
                         (sa >= sb) << 4 | (sa != sb) << 5;
        const int hard =
            (a < b) | (a <= b) << 1 | (a == b) << 2 | (a > b) << 3 | (a >= b) << 4 | (a != b) << 5;
        if (soft != hard && ++failures <= 10)
            ADD_FAILURE() << Show(a) << " against " << Show(b) << ": " << soft << ", hardware "
                          << hard;
    }
    EXPECT_EQ(failures, 0);
}

// Magnitudes where a value has both integer and fraction bits, and beyond.
Hard AroundIntegers(Operands& r) {
    if (r.Below(10) == 0) return r.Any();
    const bool negative = (r.Next() & 1) != 0;
    const int biased = 16383 - 3 + r.Below(70);
    std::uint64_t m = r.Significand();
    if (r.Below(3) == 0) {
        // exactly a half, or one bit either side of it
        const int point = 63 - (biased - 16383);
        if (point >= 1 && point <= 63) {
            m &= ~std::uint64_t{0} << point;
            m |= std::uint64_t{1} << (point - 1);
            if (r.Below(3) == 0) m += 1;
            if (r.Below(3) == 0 && point >= 2) m -= 2;
            m |= 0x8000000000000000ULL;
        }
    }
    return HardOf(
        SoftExtended::FromBits(m, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)));
}

TEST(SoftExtended, FloorsRoundsAndClassifiesAsTheLibraryDoes) {
    Operands r(6);
    int failures = 0;
    for (int i = 0; i < kBulk; ++i) {
        const Hard a = AroundIntegers(r);
        const SoftExtended s = SoftOf(a);
        ExpectSame(
            Floor(s), std::floor(a), [&] { return "floor of " + Show(a); }, failures);
        ExpectSame(
            Round(s), std::round(a), [&] { return "round of " + Show(a); }, failures);
        ExpectSame(
            Fabs(s), std::fabs(a), [&] { return "fabs of " + Show(a); }, failures);
        ExpectSame(
            -s, -a, [&] { return "negation of " + Show(a); }, failures);
        const bool same_class = IsFinite(s) == static_cast<bool>(std::isfinite(a)) &&
                                IsNan(s) == static_cast<bool>(std::isnan(a)) &&
                                IsInf(s) == static_cast<bool>(std::isinf(a)) &&
                                SignBit(s) == static_cast<bool>(std::signbit(a));
        if (!same_class && ++failures <= 10) ADD_FAILURE() << "class of " << Show(a);
        if (std::isfinite(a) && std::fabs(a) < 0x1p62L) {
            if (LlRint(s) != std::llrint(a) && ++failures <= 10)
                ADD_FAILURE() << "llrint of " << Show(a) << ": " << LlRint(s) << ", library "
                              << std::llrint(a);
            if (static_cast<std::int64_t>(s) != static_cast<std::int64_t>(a) && ++failures <= 10)
                ADD_FAILURE() << "int64 of " << Show(a);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(SoftExtended, ConvertsIntegersAndDoublesAsTheHardwareDoes) {
    Operands r(7);
    int failures = 0;
    for (int i = 0; i < kBulk; ++i) {
        const auto n = static_cast<std::int64_t>(r.Next() >> r.Below(64));
        const std::int64_t signed_n = (r.Next() & 1) ? n : -n;
        ExpectSame(
            SoftExtended(signed_n), static_cast<Hard>(signed_n),
            [&] { return "from " + std::to_string(signed_n); }, failures);
        const std::uint64_t u = r.Next() >> r.Below(64);
        ExpectSame(
            SoftExtended(u), static_cast<Hard>(u), [&] { return "from " + std::to_string(u); },
            failures);
        ExpectSame(
            SoftExtended(static_cast<int>(n)), static_cast<Hard>(static_cast<int>(n)),
            [&] { return std::string("from int"); }, failures);

        const Hard a = r.Any();
        const double hd = static_cast<double>(a);
        const double sd = static_cast<double>(SoftOf(a));
        if (std::memcmp(&hd, &sd, sizeof hd) != 0 && !(std::isnan(hd) && std::isnan(sd)) &&
            ++failures <= 10)
            ADD_FAILURE() << "double of " << Show(a) << ": " << sd << ", hardware " << hd;
        std::uint64_t dbits = r.Next();
        double d = 0;
        std::memcpy(&d, &dbits, sizeof d);
        ExpectSame(
            SoftExtended(d), static_cast<Hard>(d), [&] { return std::string("from a double"); },
            failures);
        ExpectSame(
            SoftExtended(a), a, [&] { return "from long double " + Show(a); }, failures);
        const Hard back = static_cast<Hard>(SoftOf(a));
        if (std::memcmp(&back, &a, 10) != 0 && !std::isnan(a) && ++failures <= 10)
            ADD_FAILURE() << "to long double " << Show(a);
    }
    EXPECT_EQ(failures, 0);
}

// The C library's text of a long double, and ours of the same bits.
std::string LibraryText(Hard a, std::chars_format format, int precision) {
    char text[128];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, a, format, precision);
    return ec == std::errc{} ? std::string(text, end) : "(error)";
}

std::string SoftText(SoftExtended a, std::chars_format format, int precision) {
    char text[128];
    const auto [end, ec] = to_chars(text, text + sizeof text, a, format, precision);
    return ec == std::errc{} ? std::string(text, end) : "(error)";
}

TEST(SoftExtended, WritesTheLibrarysDigits) {
    Operands r(8);
    int failures = 0;
    for (int i = 0; i < kTextBulk; ++i) {
        const Hard a = r.ForText();
        if (std::isnan(a)) continue;
        // 18 digits (the engine's expansion), 15 (the general format), and
        // the general forms of 15 to 21 digits.
        const int general = 15 + r.Below(7);
        const struct {
            std::chars_format format;
            int precision;
        } forms[] = {{std::chars_format::scientific, 17},
                     {std::chars_format::general, 15},
                     {std::chars_format::general, general}};
        if (i % 64 == 0) {
            char text[128];
            const auto [end, ec] = to_chars(text, text + sizeof text, SoftOf(a));
            const std::string soft(text, end);
            const auto [hard_end, hard_ec] = std::to_chars(text, text + sizeof text, a);
            if (soft != std::string(text, hard_end) && ++failures <= 10)
                ADD_FAILURE() << Show(a) << " shortest: " << soft << ", library "
                              << std::string(text, hard_end);
        }
        for (const auto& f : forms) {
            const std::string soft = SoftText(SoftOf(a), f.format, f.precision);
            const std::string hard = LibraryText(a, f.format, f.precision);
            if (soft != hard && ++failures <= 10)
                ADD_FAILURE() << Show(a) << " with " << f.precision << ": " << soft << ", library "
                              << hard;
        }
    }
    EXPECT_EQ(failures, 0);
}

// Decimal texts that are hard to read: exact halfway points between two
// neighbours and their nearest neighbours, short everyday numbers, long
// digit strings, and the ends of the range.
std::string HardText(Operands& r) {
    char text[160];
    // The ends of the range take the big-integer paths: one text in fifty.
    const int kind = r.Below(50) == 0 ? 4 : r.Below(4);
    switch (kind) {
        case 0: {
            // (2m + 1) x 2^k, an integer halfway between two neighbours, and
            // the integers beside it.
            const unsigned __int128 odd =
                (static_cast<unsigned __int128>(r.Significand()) << 1) | 1;
            unsigned __int128 n = odd << r.Below(60);
            const int nudge = r.Below(3) - 1;
            n += static_cast<unsigned __int128>(static_cast<__int128>(nudge));
            std::string digits;
            while (n != 0) {
                digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
                n /= 10;
            }
            return digits;
        }
        case 1: {
            // (2m + 1) / 2^k = (2m + 1) x 5^k / 10^k, exactly halfway.
            const int k = 1 + r.Below(25);
            unsigned __int128 n =
                (static_cast<unsigned __int128>(r.Significand() >> r.Below(8)) << 1) | 1;
            for (int i = 0; i < k; ++i) n *= 5;
            std::string digits;
            while (n != 0) {
                digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
                n /= 10;
            }
            digits.insert(digits.size() - static_cast<std::size_t>(
                                              std::min<int>(k, static_cast<int>(digits.size()))),
                          ".");
            if (digits[0] == '.') digits.insert(digits.begin(), '0');
            return digits;
        }
        case 2: {
            // a value's own digits, cut anywhere up to well past 21
            const Hard a = r.ForText();
            std::snprintf(text, sizeof text, "%.*Le", r.Below(40), std::isfinite(a) ? a : 1.5L);
            return text;
        }
        case 3: {
            // everyday: a few digits and a small exponent
            const int digits = 1 + r.Below(19);
            std::uint64_t m = r.Next() % 10000000000000000000ULL;
            std::snprintf(text, sizeof text, "%" PRIu64, m);
            std::string s(
                text, std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(digits)));
            const int point = r.Below(static_cast<int>(s.size()) + 1);
            s.insert(static_cast<std::size_t>(point), ".");
            if (r.Below(2) == 0) s += "e" + std::to_string(r.Below(60) - 30);
            return s;
        }
        default: {
            // near the ends of the range, subnormals included
            const int e = r.Below(2) == 0 ? 4900 + r.Below(40) : -4900 - r.Below(60);
            std::snprintf(text, sizeof text, "%" PRIu64 ".%" PRIu64 "e%d", r.Next() % 100, r.Next(),
                          e);
            return text;
        }
    }
}

TEST(SoftExtended, ReadsDecimalTextAsTheLibraryDoes) {
    locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    Operands r(9);
    int failures = 0;
    for (int i = 0; i < kTextBulk; ++i) {
        std::string text = HardText(r);
        if (r.Below(2) == 0 && text[0] != '-') text.insert(text.begin(), '-');
        const Hard hard = strtold_l(text.c_str(), nullptr, c_locale);
        SoftExtended soft;
        const auto [end, ec] = from_chars(text.data(), text.data() + text.size(), soft);
        if (end != text.data() + text.size() && ++failures <= 10)
            ADD_FAILURE() << "stopped early in " << text;
        ExpectSame(
            soft, hard, [&] { return "reading " + text; }, failures);
    }
    freelocale(c_locale);
    EXPECT_EQ(failures, 0);
}

TEST(SoftExtended, ReadsLongAndExtremeTexts) {
    locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    std::vector<std::string> texts = {
        "0",
        "-0",
        ".5",
        "5.",
        "1e4932",
        "1.18973149535723176502e4932",
        "1.18973149535723176503e4932",
        "1.18973149535723176508575932662800702e4932",  // halfway to the next power: overflows
        "1e-4951",
        "3.6e-4951",
        "3.64519953188247460253e-4951",
        "1.8e-4951",
        "1.82259976594123730126e-4951",
        "1e-5000",
        "1e5000",
        "123456789012345678901234567890",
        "0.000000000000000000000000000001",
        "18446744073709551617",
        "18446744073709551616.5",
        "9223372036854775807.5"};
    // Halfway between 0 and the least subnormal, and between it and the next
    // one (1 and 3 times 2^-16446), written out in full, and a hair above
    // each; then a tie followed by more zeros than any halfway value has digits.
    char buf[13000];
    std::snprintf(buf, sizeof buf, "%.12000Le", std::numeric_limits<Hard>::denorm_min());
    std::string digits(buf, std::strchr(buf, 'e'));
    digits.erase(1, 1);  // the point: 2^-16445 = digits x 10^(exponent - 12000)
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1) - 12000;
    for (const int times : {5, 15}) {  // x 5 / 10 is half
        std::string product;
        int carry = 0;
        for (std::size_t i = digits.size(); i-- > 0;) {
            const int t = (digits[i] - '0') * times + carry;
            product.insert(product.begin(), static_cast<char>('0' + t % 10));
            carry = t / 10;
        }
        if (carry != 0) product.insert(0, std::to_string(carry));
        texts.push_back(product + "e" + std::to_string(exponent - 1));
        texts.push_back(product + "1e" + std::to_string(exponent - 2));
    }
    texts.push_back(std::string("18446744073709551617") + "." + std::string(12000, '0') + "1");
    texts.push_back(std::string("18446744073709551617") + "." + std::string(12000, '0'));
    for (const std::string& text : texts) {
        const Hard hard = strtold_l(text.c_str(), nullptr, c_locale);
        SoftExtended soft;
        from_chars(text.data(), text.data() + text.size(), soft);
        EXPECT_TRUE(SameBits(soft, hard))
            << text.substr(0, 60) << ": " << Show(HardOf(soft)) << ", library " << Show(hard);
    }
    freelocale(c_locale);
}

}  // namespace

#endif
