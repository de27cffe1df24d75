// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/temperature.h"

#include <gtest/gtest.h>

#include "engine/format.h"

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

// A difference converts by the degrees' sizes alone: no zero point, no
// absolute zero, and the same cleaning, so that a rise of 10 C is exactly 18 F.
TEST(TemperatureDifference, ScalesByTheDegreesAlone) {
    // clang-format off
    const TempCase cases[] = {
        {10,     C,  F,  "18"},
        {18,     F,  C,  "10"},
        {5,      K,  F,  "9"},
        {5,      K,  R,  "9"},
        {5,      K,  Re, "4"},
        {9,      F,  Re, "4"},
        {4,      Re, K,  "5"},
        {1,      F,  C,  "0.5555556"},
        {1,      R,  F,  "1"},
        {3,      C,  K,  "3"},
        {-500,   C,  F,  "-900"},   // a drop of 500 C, never below absolute zero
        {-1000,  K,  C,  "-1000"},
        {0,      F,  K,  "0"},
        {1e30L,  C,  F,  "1.8E30"}, // beyond the cleaning's range, kept as it is
        {1e4932L, C, F,  "Infinity"},
    };
    // clang-format on
    for (const TempCase& c : cases)
        EXPECT_EQ(format_general(temperature_difference(c.value, c.from, c.to)), c.shown)
            << c.value << " from " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
}

}  // namespace
