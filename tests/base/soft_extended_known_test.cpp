// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type held to results known exactly, on any
// processor: correctly rounded readings and writings, ties to even, the
// subnormals and both ends of the range. Where no x87 unit is at hand to
// compare with, these are what stands between a slip and a wrong answer.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "base/soft_extended.h"

namespace {

struct Known {
    const char* text;
    std::uint64_t significand;
    std::uint16_t sign_exponent;
};

SoftExtended Read(const std::string& text) {
    SoftExtended x;
    from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

std::string Bits(SoftExtended x) {
    char out[48];
    std::snprintf(out, sizeof out, "%04x %016llx", x.sign_exponent(),
                  static_cast<unsigned long long>(x.significand()));
    return out;
}

std::string Bits(std::uint64_t significand, std::uint16_t sign_exponent) {
    return Bits(SoftExtended::FromBits(significand, sign_exponent));
}

TEST(SoftExtendedKnown, ReadsDecimalTextCorrectlyRounded) {
    // clang-format off
    const Known cases[] = {
        {"0.1",                            0xCCCCCCCCCCCCCCCDULL, 0x3FFB},
        {"1",                              0x8000000000000000ULL, 0x3FFF},
        {"0.3048",                         0x9C0EBEDFA43FE5C9ULL, 0x3FFD},
        {"2.5",                            0xA000000000000000ULL, 0x4000},
        {"0.00000025",                     0x8637BD05AF6C69B6ULL, 0x3FE9},
        {"9.99999999999999954e-08",        0xD6BF94D5E57A3FF4ULL, 0x3FE7},
        {"1e27",                           0xCECB8F27F4200F3AULL, 0x4058},  // the last exact power
        {"1e28",                           0x813F3978F8940984ULL, 0x405C},
        {"1e-30",                          0xA2425FF75E14FC32ULL, 0x3F9B},
        {"0.000000000000000000000000000123456789", 0x9C8004C3560FE405ULL, 0x3FA2},
        {"123456789012345678901234567890", 0xC77487FB61B9F077ULL, 0x405F},
        // Just past the powers of ten that are exact: the long way, one rounding.
        {"3e28",                           0xC1DED63574DE0E46ULL, 0x405D},
        {"7e28",                           0xE22EA493B30310A7ULL, 0x405E},
        {"9e28",                           0x916720A817A68AB5ULL, 0x405F},
        {"33e28",                          0x85493344C058A9D0ULL, 0x4061},
        {"123456789e28",                   0xEDC4E57E007FB73CULL, 0x4076},
        {"9999999999999999999e28",         0x8C213D9DA502DE44ULL, 0x409B},
        {"1e-28",                          0xFD87B5F28300CA0EULL, 0x3FA1},
        {"3e-28",                          0xBE25C875E240978AULL, 0x3FA3},
        {"7e-28",                          0xDDD6BF3432A0B0CCULL, 0x3FA4},
        {"17e-28",                         0x86B018A8D5986B57ULL, 0x3FA6},
        {"123456789e-28",                  0xE9340A38F3D6D352ULL, 0x3FBC},
        {"1234567890123456789e-28",        0x87BDFF2F129C5867ULL, 0x3FDE},
        {"9999999999999999999e-28",        0x89705F4136B4A596ULL, 0x3FE1},
        {"4.9406564584124654e-324",        0xFFFFFFFFFFFFFF64ULL, 0x3BCC},
        // Halfway between two neighbours: the even one.
        {"18446744073709551617",           0x8000000000000000ULL, 0x403F},
        {"18446744073709551619",           0x8000000000000002ULL, 0x403F},
        // The ends of the range, subnormals and beyond.
        {"1.18973149535723176502e+4932",   0xFFFFFFFFFFFFFFFFULL, 0x7FFE},
        {"1.2e5000",                       0x8000000000000000ULL, 0x7FFF},
        {"1e-4940",                        0x0000000663278E62ULL, 0x0000},
        {"3.6451995318824746025e-4951",    0x0000000000000001ULL, 0x0000},  // the least
        {"1.8225997659412373012e-4951",    0x0000000000000000ULL, 0x0000},  // its half: even
        {"1.8225997659412373013e-4951",    0x0000000000000001ULL, 0x0000},  // above its half
        {"1e-4951",                        0x0000000000000000ULL, 0x0000},
        {"-0.0",                           0x0000000000000000ULL, 0x8000},
        {"-2.5",                           0xA000000000000000ULL, 0xC000},
    };
    // clang-format on
    for (const Known& c : cases)
        EXPECT_EQ(Bits(Read(c.text)), Bits(c.significand, c.sign_exponent)) << c.text;
}

// Texts a hair off a point halfway between two neighbours: the digits that
// tell "a little above" from "exactly" decide, however far down they are.
TEST(SoftExtendedKnown, DigitsFarDownDecideAHalfwayReading) {
    // 2^-20 x (1 + 2^-64), halfway between 2^-20 and its upper neighbour.
    const std::string half =
        "0.000000953674316406250000051698788284564229679463043254372678347863256931304931640625";
    const std::string zeros(11600, '0');
    // clang-format off
    const struct { std::string text; std::uint64_t significand; std::uint16_t sign_exponent; } cases[] = {
        {half,                       0x8000000000000000ULL, 0x3FFF - 20},  // a tie: to even
        {half + "1",                 0x8000000000000001ULL, 0x3FFF - 20},
        {half + zeros + "1",         0x8000000000000001ULL, 0x3FFF - 20},
        // 2^64 + 1, halfway between 2^64 and 2^64 + 2.
        {"18446744073709551617",     0x8000000000000000ULL, 0x403F},
        {"18446744073709551617." + zeros + "1", 0x8000000000000001ULL, 0x403F},
        {"18446744073709551617" + zeros + "1e-11601", 0x8000000000000001ULL, 0x403F},
        {"18446744073709551616." + zeros + "9", 0x8000000000000000ULL, 0x403F},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(Bits(Read(c.text)), Bits(c.significand, c.sign_exponent))
            << c.text.substr(0, 40) << "... (" << c.text.size() << " characters)";
}

TEST(SoftExtendedKnown, ReadingReportsWhereItStoppedAndWhatItCouldNotHold) {
    const std::string text = "12.5e1x";
    SoftExtended x;
    auto [end, ec] = from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_EQ(ec, std::errc());
    EXPECT_EQ(end, text.data() + 6);
    EXPECT_TRUE(x == SoftExtended(125));
    for (const char* out_of_range : {"1e5000", "1e-4951", "1e-4940"}) {
        const std::string t = out_of_range;
        EXPECT_EQ(from_chars(t.data(), t.data() + t.size(), x).ec, std::errc::result_out_of_range)
            << t;
    }
    const std::string none = "e5";
    EXPECT_EQ(from_chars(none.data(), none.data() + none.size(), x).ec,
              std::errc::invalid_argument);
}

TEST(SoftExtendedKnown, ArithmeticRoundsOnceToNearestEven) {
    const SoftExtended one = 1, two = 2;
    const SoftExtended ulp = SoftExtended::FromBits(0x8000000000000000ULL, 0x3FFF - 64);  // 2^-64
    const SoftExtended least = SoftExtended::FromBits(1, 0);
    const SoftExtended min_normal = SoftExtended::FromBits(0x8000000000000000ULL, 1);
    const SoftExtended max = SoftExtended::FromBits(0xFFFFFFFFFFFFFFFFULL, 0x7FFE);
    // clang-format off
    const struct { const char* what; SoftExtended value; std::uint64_t significand; std::uint16_t sign_exponent; } cases[] = {
        {"1/3",            one / 3,                       0xAAAAAAAAAAAAAAABULL, 0x3FFD},
        {"0.1+0.2",        Read("0.1") + Read("0.2"),     0x999999999999999AULL, 0x3FFD},
        {"1-2^-64",        one - ulp,                     0xFFFFFFFFFFFFFFFFULL, 0x3FFE},
        {"1+2^-64 (tie)",  one + ulp,                     0x8000000000000000ULL, 0x3FFF},
        {"1+3x2^-64 (tie)", one + ulp * 3,                0x8000000000000002ULL, 0x3FFF},
        {"min/2",          min_normal / two,              0x4000000000000000ULL, 0x0000},
        {"least/2 (tie)",  least / two,                   0x0000000000000000ULL, 0x0000},
        {"least*1.5 (tie)", least * Read("1.5"),          0x0000000000000002ULL, 0x0000},
        {"least*2.5 (tie)", least * Read("2.5"),          0x0000000000000002ULL, 0x0000},
        {"max*2",          max * two,                     0x8000000000000000ULL, 0x7FFF},
        {"-max*2",         -max * two,                    0x8000000000000000ULL, 0xFFFF},
        {"7*6",            SoftExtended(7) * 6,           0xA800000000000000ULL, 0x4004},
        {"1-1",            one - one,                     0x0000000000000000ULL, 0x0000},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(Bits(c.value), Bits(c.significand, c.sign_exponent)) << c.what;
}

TEST(SoftExtendedKnown, IntegerRoundings) {
    // clang-format off
    const struct { const char* text; long long rint; const char* floor; const char* round; } cases[] = {
        {"2.5",   2,  "2",  "3"},
        {"3.5",   4,  "3",  "4"},
        {"-2.5", -2, "-3", "-3"},
        {"0.5",   0,  "0",  "1"},
        {"-0.5",  0, "-1", "-1"},
        {"2.499999999999999999", 2, "2", "2"},
        {"1e15",  1000000000000000LL, "1e+15", "1e+15"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const SoftExtended x = Read(c.text);
        EXPECT_EQ(LlRint(x), c.rint) << c.text;
        EXPECT_EQ(Bits(Floor(x)), Bits(Read(c.floor))) << c.text;
        EXPECT_TRUE(Round(x) == Read(c.round)) << c.text << " round " << Round(x);
    }
    // A temperature's 7 decimals: 0.00000025 x 10^7 is exactly the tie 2.5.
    const SoftExtended scaled = Read("0.00000025") * 10000000;
    EXPECT_TRUE(scaled == Read("2.5")) << scaled;
    EXPECT_EQ(LlRint(scaled), 2);
}

std::string Written(SoftExtended x, std::chars_format format, int precision) {
    char out[64];
    const auto [end, ec] = to_chars(out, out + sizeof out, x, format, precision);
    return ec == std::errc() ? std::string(out, end) : "<error>";
}

std::string Shortest(SoftExtended x) {
    char out[64];
    const auto [end, ec] = to_chars(out, out + sizeof out, x);
    return ec == std::errc() ? std::string(out, end) : "<error>";
}

TEST(SoftExtendedKnown, WritesThePrintfDigitsWithTiesToEven) {
    const auto g = std::chars_format::general;
    const auto e = std::chars_format::scientific;
    const SoftExtended third = SoftExtended(1) / 3;
    const SoftExtended two64 = SoftExtended::FromBits(0x8000000000000000ULL, 0x403F);
    const SoftExtended max = SoftExtended::FromBits(0xFFFFFFFFFFFFFFFFULL, 0x7FFE);
    const SoftExtended least = SoftExtended::FromBits(1, 0);
    // clang-format off
    const struct { SoftExtended value; std::chars_format format; int precision; const char* text; } cases[] = {
        {Read("0.1"),   g, 17, "0.1"},
        {third,         g, 17, "0.33333333333333333"},
        {two64,         g, 17, "1.8446744073709552e+19"},
        {max,           g, 17, "1.1897314953572318e+4932"},
        {least,         g, 17, "3.6451995318824746e-4951"},
        {Read("2.5"),   g, 17, "2.5"},
        {Read("1609.344"), g, 17, "1609.344"},
        {Read("1609.344"), g, 6, "1609.34"},
        {Read("2.5"),   g, 1,  "2"},                       // a tie: to even
        {Read("3.5"),   g, 1,  "4"},
        {Read("0.125"), g, 2,  "0.12"},
        {Read("0.375"), g, 2,  "0.38"},
        {Read("1e21"),  g, 17, "1e+21"},
        {Read("1e-5"),  g, 17, "1e-05"},
        {Read("123456789"), g, 2, "1.2e+08"},
        {Read("2.5"),   e, 0,  "2e+00"},
        {Read("123456789"), e, 5, "1.23457e+08"},
        {least,         e, 5,  "3.64520e-4951"},
        {Read("1e-4940"), e, 0, "1e-4940"},
        {Read("-0.0"),  g, 17, "-0"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.value, c.format, c.precision), c.text)
            << Bits(c.value) << " precision " << c.precision;
}

TEST(SoftExtendedKnown, ShortestTextReadsBack) {
    const SoftExtended third = SoftExtended(1) / 3;
    const SoftExtended two64 = SoftExtended::FromBits(0x8000000000000000ULL, 0x403F);
    // clang-format off
    const struct { SoftExtended value; const char* text; } cases[] = {
        {Read("0.1"), "0.1"},
        {Read("0.3048"), "0.3048"},
        {third, "0.33333333333333333334"},
        {two64, "18446744073709551616"},
        {Read("1e-30"), "1e-30"},
        {Read("-2.5"), "-2.5"},
        {SoftExtended(0), "0"},
        // Values no 20 digits tell apart from a neighbour: 21 of them.
        {SoftExtended::FromBits(0xCF74F5605CFBED52ULL, 0x400F), "106217.917003272067305"},
        {SoftExtended::FromBits(0xC98CD73462CF4721ULL, 0x400F), "103193.681286193094145"},
        {SoftExtended::FromBits(0xC4894AF18751FA91ULL, 0x400F), "100626.585495867756556"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Shortest(c.value), c.text) << Bits(c.value);
        EXPECT_EQ(Bits(Read(Shortest(c.value))), Bits(c.value)) << c.text;
    }
}

}  // namespace
