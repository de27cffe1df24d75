// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/temperature.h"

#include <gtest/gtest.h>

namespace {

constexpr Real C = 0, F = 1, R = 2, Re = 3, K = 4;

struct TempCase {
    Real value;
    Real from, to;
    const char* shown;
};

TEST(ConvertTemp, KnownTemperatures) {
    // clang-format off
    const TempCase cases[] = {
        {100,     C,  F,  "212"},
        {100,     F,  C,  "37.7777778"},
        {98.6L,   F,  C,  "37"},
        {451,     F,  C,  "232.7777778"},
        {0,       F,  C,  "-17.7777778"},
        {0,       K,  C,  "-273.15"},
        {0,       K,  F,  "-459.67"},
        {1,       R,  C,  "-272.5944444"},
        {80,      Re, C,  "100"},
        {36.6L,   C,  F,  "97.88"},
        {-40,     C,  F,  "-40"},
        {-273.15L, C, K,  "0"},
        {0,       C,  R,  "491.67"},
        {0,       C,  Re, "0"},
        {300,     K,  9,  "300"},  // any code beyond 3 is kelvin
    };
    // clang-format on
    for (const TempCase& c : cases)
        EXPECT_EQ(convert_temp(c.value, c.from, c.to), c.shown)
            << c.value << " from " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
}

TEST(ConvertTemp, BelowAbsoluteZeroInEveryScale) {
    EXPECT_EQ(convert_temp(-273.16L, C, F), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-459.68L, F, C), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-0.001L, K, K), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-0.001L, R, C), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-218.53L, Re, C), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(0, K, K), "0");  // exactly absolute zero is a temperature
    // Each scale's own absolute zero, which the steps put a hair below 0 K.
    EXPECT_EQ(convert_temp(-459.67L, F, K), "0");
    EXPECT_EQ(convert_temp(-459.67L, F, C), "-273.15");
    EXPECT_EQ(convert_temp(-218.52L, Re, K), "0");
    EXPECT_EQ(convert_temp(-459.6701L, F, K), kBelowAbsoluteZero);
}

TEST(ConvertTemp, HugeTemperaturesSkipTheSevenDecimalRounding) {
    // x * 10^7 no longer fits a signed 64-bit integer from about 9.22e11 on.
    EXPECT_EQ(convert_temp(922337203685.0L, K, K), "922337203685");
    EXPECT_EQ(convert_temp(1e12L, C, K), "1000000000273.15");
    EXPECT_EQ(convert_temp(1e30L, C, F), "1.8E30");
    EXPECT_EQ(convert_temp(1e4932L, C, F), "Infinity");
}

// Absolute zero itself, typed in any scale, is 0 K; the least step below it
// is refused, however small.
TEST(ConvertTemp, AbsoluteZeroIsATemperatureAndNothingBelowItIs) {
    // clang-format off
    const TempCase zero[] = {
        {-273.15L, C,  K, "0"},
        {-459.67L, F,  K, "0"},
        {-218.52L, Re, K, "0"},
        {0,        K,  K, "0"},
        {0,        R,  K, "0"},
        {0,        R,  F, "-459.67"},
        {-218.52L, Re, C, "-273.15"},
    };
    // clang-format on
    for (const TempCase& c : zero)
        EXPECT_EQ(convert_temp(c.value, c.from, c.to), c.shown)
            << c.value << " from " << static_cast<int>(c.from);
    EXPECT_EQ(convert_temp(-273.1500001L, C, K), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-273.1500001L, C, F), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-0.0000001L, K, K), kBelowAbsoluteZero);
}

// Far below the 7 decimals the answer keeps, yet below absolute zero: the
// comparison has to be made in the typed scale, where -459.67 F is exact.
TEST(ConvertTemp, AHairBelowAScalesOwnZeroIsRefused) {
    EXPECT_EQ(convert_temp(-459.6700000001L, F, K), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-218.5200000001L, Re, K), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-1e-12L, K, K), kBelowAbsoluteZero);
    EXPECT_EQ(convert_temp(-1e-12L, R, C), kBelowAbsoluteZero);
}

// The 7-decimal rounding takes a tie to the even neighbour, as the answer's
// digits always have.
TEST(ConvertTemp, SevenDecimalTiesGoToEven) {
    EXPECT_EQ(convert_temp(0.00000025L, K, K), "2E-7");
    EXPECT_EQ(convert_temp(0.00000015L, K, K), "2E-7");
    EXPECT_EQ(convert_temp(2.00000025L, K, K), "2.0000002");
    EXPECT_EQ(convert_temp(0.00000024L, K, K), "2E-7");
    EXPECT_EQ(convert_temp(0.00000026L, K, K), "3E-7");
}

// The formula behind an answer is the conversion itself: for every pair of
// scales, from x slope + offset gives what convert_temp gives.
TEST(TemperatureFormula, EveryPairIsTheConversionsOwnLine) {
    const Real codes[] = {C, F, R, Re, K};
    for (Real from : codes)
        for (Real to : codes) {
            const TemperatureFormula f = temperature_formula(from, to);
            for (Real value : {Real(0), Real(1), Real(100), Real(300), Real(5000)}) {
                const std::optional<Real> x = convert_temp_value(value, from, to);
                ASSERT_TRUE(x.has_value());
                const Real line = value * f.slope + f.offset;
                EXPECT_LE(Fabs(line - *x), 1e-6L)
                    << value << " from " << static_cast<int>(from) << " to " << static_cast<int>(to)
                    << ": formula " << line << ", conversion " << *x;
            }
        }
}

}  // namespace
