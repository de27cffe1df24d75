// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Worked {
    const char* label;
    Real value;
    const char* general;
    const char* fixed7;
    const char* fixed2;
    const char* fixed0;
    const char* scientific;
};

// The table every format is held to, text for text.
// clang-format off
const Worked kWorked[] = {
    // label          value                auto                 fixed 7              fixed 2              fixed 0              scientific
    {"One",           1.0L,                "1",                 "1",                 "1",                 "1",                 "1.0000000E+00"},
    {"Half",          0.5L,                "0.5",               "0.5",               "0.5",               "1",                 "5.0000000E-01"},
    {"TwoAndAHalf",   2.5L,                "2.5",               "2.5",               "2.5",               "3",                 "2.5000000E+00"},
    {"OnePointOO5",   1.005L,              "1.005",             "1.005",             "1.01",              "1",                 "1.0050000E+00"},
    {"Foot",          0.3048L,             "0.3048",            "0.3048",            "0.3",               "0",                 "3.0480000E-01"},
    {"Mile",          1609.344L,           "1609.344",          "1609.344",          "1609.34",           "1609",              "1.6093440E+03"},
    {"FeetPerMeter",  1.0L / 0.3048L,      "3.28083989501312",  "3.2808399",         "3.28",              "3",                 "3.2808399E+00"},
    {"Third",         1.0L / 3,            "0.333333333333333", "0.3333333",         "0.33",              "0",                 "3.3333333E-01"},
    {"TenThousandth", 0.0001L,             "0.0001",            "0.0001",            "0",                 "0",                 "1.0000000E-04"},
    {"HundredThous",  0.00001L,            "1E-5",              "0.00001",           "0",                 "0",                 "1.0000000E-05"},
    {"Small",         0.0000254L,          "2.54E-5",           "0.0000254",         "0",                 "0",                 "2.5400000E-05"},
    {"AlmostTen",     9.999999999L,        "9.999999999",       "10",                "10",                "10",                "1.0000000E+01"},
    {"TenPow10",      1e10L,               "10000000000",       "10000000000",       "10000000000",       "10000000000",       "1.0000000E+10"},
    {"TenPowMinus10", 1e-10L,              "1E-10",             "0",                 "0",                 "0",                 "1.0000000E-10"},
    {"TenPow14",      1e14L,               "100000000000000",   "100000000000000",   "100000000000000",   "100000000000000",   "1.0000000E+14"},
    {"Nines15",       999999999999999.0L,  "999999999999999",   "999999999999999",   "999999999999999",   "999999999999999",   "1.0000000E+15"},
    {"TenPow15",      1e15L,               "1E15",              "1000000000000000",  "1000000000000000",  "1000000000000000",  "1.0000000E+15"},
    {"TenPow19",      1e19L,               "1E19",              "1E19",              "1E19",              "1E19",              "1.0000000E+19"},
    {"OneAndAHalf20", 1.5e20L,             "1.5E20",            "1.5E20",            "1.5E20",            "1.5E20",            "1.5000000E+20"},
    {"TenPow100",     1e100L,              "1E100",             "1E100",             "1E100",             "1E100",             "1.0000000E+100"},
    {"Zero",          0.0L,                "0",                 "0",                 "0",                 "0",                 "0.0000000E+00"},
};
// clang-format on

TEST(Format, WorkedValuesInEveryFormat) {
    for (const Worked& w : kWorked) {
        SCOPED_TRACE(w.label);
        EXPECT_EQ(format_general(w.value), w.general);
        EXPECT_EQ(format_fixed(w.value, 7), w.fixed7);
        EXPECT_EQ(format_fixed(w.value, 2), w.fixed2);
        EXPECT_EQ(format_fixed(w.value, 0), w.fixed0);
        EXPECT_EQ(format_scientific(w.value), w.scientific);
        // get_result with mode 0 and number 1 is the format alone.
        EXPECT_EQ(get_result(0, 1, w.value, kFormatAuto, 2), w.general);
        EXPECT_EQ(get_result(0, 1, w.value, kFormatFixed, 2), w.fixed2);
        EXPECT_EQ(get_result(0, 1, w.value, kFormatScientific, 2), w.scientific);
    }
}

TEST(Format, NegativeValuesCarryASignUnlessTheyRoundToZero) {
    EXPECT_EQ(format_general(-1609.344L), "-1609.344");
    EXPECT_EQ(format_general(-0.00001L), "-1E-5");
    EXPECT_EQ(format_fixed(-2.5L, 0), "-3");
    EXPECT_EQ(format_fixed(-0.004L, 2), "0");
    EXPECT_EQ(format_fixed(-0.0L, 2), "0");
    EXPECT_EQ(format_general(-0.0L), "0");
    EXPECT_EQ(format_scientific(-0.3048L), "-3.0480000E-01");
    EXPECT_EQ(format_scientific(-0.0L), "0.0000000E+00");
    EXPECT_EQ(format_fixed(-1e19L, 2), "-1E19");
}

TEST(Format, RoundingCarriesIntoANewLeadingDigit) {
    EXPECT_EQ(format_general(9.9999999999999999L), "10");
    EXPECT_EQ(format_general(0.000099999999999999999L), "0.0001");  // and back to plain notation
    EXPECT_EQ(format_general(999999999999999.9L), "1E15");
    EXPECT_EQ(format_scientific(999999995.0L), "1.0000000E+09");
    EXPECT_EQ(format_fixed(0.96L, 1), "1");
    EXPECT_EQ(format_scientific(1e-100L), "1.0000000E-100");
}

TEST(Format, GeneralShowsAtMostFifteenDigitsAndFixedNoTrailingZeros) {
    EXPECT_EQ(format_general(123456789.123456789L), "123456789.123457");
    EXPECT_EQ(format_general(1.0L / 7), "0.142857142857143");
    for (int k = 0; k <= 9; ++k) {
        std::string text = format_fixed(1.25L, k);
        EXPECT_NE(text.back(), '0') << k;
        EXPECT_NE(text.back(), '.') << k;
    }
    EXPECT_EQ(format_fixed(1e18L, 3), format_general(1e18L));
    EXPECT_EQ(format_fixed(999999999999999999.0L, 3), "999999999999999999");
}

// The library's scientific form with 17 decimals is the reference for the
// 18 digits every format rounds from (of a long double that holds the value
// exactly, where Real is the software type).
std::string LibraryDigits(Real value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long double>(Fabs(value)),
                                   std::chars_format::scientific, 17);
    return std::string(buf, end);
}

std::string OurDigits(Real value) {
    const Digits18 x = expand18(value);
    std::string out(1, x.digits[0]);
    out += '.';
    out.append(x.digits + 1, 17);
    const int e = x.exponent - 1;
    out += e < 0 ? "e-" : "e+";
    if (std::abs(e) < 10) out += '0';
    out += std::to_string(std::abs(e));
    return out;
}

TEST(Expand18, SameDigitsAsTheLibraryEverywhere) {
    // Ties at the 18th digit (exact in binary), carries into a new digit,
    // powers of ten and their neighbours, both ends of the fast range and
    // beyond it, subnormals and the largest value.
    std::vector<Real> values = {
        1000000000000000005.0L,
        1000000000000000015.0L,
        1000000000000000025.0L,
        0.5L,
        2.5L,
        9.9999999999999999995L,
        99999999999999999950.0L,
        999999999999999999.5L,
        1e-10L,
        9.99e-11L,
        1e38L,
        3e38L,
        1e-300L,
        1e300L,
        std::numeric_limits<Real>::denorm_min(),
        std::numeric_limits<Real>::min(),
        std::numeric_limits<Real>::max(),
        1.0L / 3,
        1609.344L,
        0.3048L,
        1.005L,
    };
    for (int e = -40; e <= 40; ++e) {
        const long double p = std::pow(10.0L, static_cast<long double>(e));
        values.insert(values.end(), {p, std::nextafter(p, 0.0L), std::nextafter(p, 2 * p)});
    }
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 200000; ++i) {
        // Mantissas of every width, exponents mostly where conversions land.
        const long double mantissa = static_cast<long double>(random() >> (random() % 64));
        const int exponent = static_cast<int>(random() % 300) - 180;
        values.push_back(std::ldexp(mantissa, exponent));
    }
    for (const Real v : values) {
        if (v == 0) continue;
        ASSERT_EQ(OurDigits(v), LibraryDigits(v)) << static_cast<double>(v);
        ASSERT_EQ(OurDigits(-v), LibraryDigits(v));
    }
    const Digits18 zero = expand18(0.0L);
    EXPECT_EQ(zero.digits[0], '\0');
    EXPECT_EQ(expand18(std::numeric_limits<Real>::infinity()).digits[0], '\0');
}

TEST(Format, NonFiniteValuesInEveryFormat) {
    const Real inf = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    for (int line : {kFormatAuto, kFormatScientific, kFormatFixed}) {
        EXPECT_EQ(get_result(0, 1, inf, line, 7), "Infinity");
        EXPECT_EQ(get_result(0, -1, inf, line, 7), "-Infinity");
        EXPECT_EQ(get_result(0, 1, nan, line, 7), "NaN");
        EXPECT_EQ(get_result(1, 0, 100, line, 7), "Infinity");  // ratio / number with number 0
        EXPECT_EQ(get_result(1, -0.0L, 100, line, 7), "-Infinity");
    }
}

TEST(GetResult, ModeSelectsDivisionOrMultiplicationAndFormatLineFallsBackToAuto) {
    EXPECT_EQ(get_result(1, 4, 100, kFormatAuto, 7), "25");
    EXPECT_EQ(get_result(0, 4, 100, kFormatAuto, 7), "400");
    EXPECT_EQ(get_result(2, 4, 100, kFormatAuto, 7), "400");
    EXPECT_EQ(get_result(0, 1, 1.0L / 3, 5, 2), "0.333333333333333");
    EXPECT_EQ(get_result(0, 1, 1.0L / 3, -1, 2), "0.333333333333333");
    // Scientific ignores the precision.
    EXPECT_EQ(get_result(0, 1000, 1, kFormatScientific, 2), "1.0000000E+03");
}

}  // namespace
