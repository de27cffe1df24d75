// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/temperature.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "engine/format.h"

namespace {

constexpr Real C = 0, F = 1, R = 2, Re = 3, K = 4, GM = kGasMarkCode;

struct TempCase {
    Real value;
    Real from, to;
    const char* shown;
};

// Each case's number as `convert` writes it from (value, from, to).
template <std::size_t N, typename Convert>
void ExpectShown(const TempCase (&cases)[N], Convert convert) {
    for (const TempCase& c : cases)
        EXPECT_EQ(convert(c), c.shown)
            << c.value << " from " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
}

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
        {300,     K,  9,  "300"},  // an unknown code is kelvin
    };
    // clang-format on
    ExpectShown(cases, [](const TempCase& c) { return convert_temp(c.value, c.from, c.to); });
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

// Gas mark is its published table (1/4 = 225 F, 1/2 = 250 F, then 275 F at 1
// and 25 F more per mark to 10), straight between the marks; beyond 10 the
// 25 F per mark goes on, below 1/4 the first step's 100 F per mark.
TEST(ConvertTemp, GasMarkFollowsItsTableBetweenAndBeyondTheMarks) {
    // clang-format off
    const TempCase cases[] = {
        // the table, every mark
        {0.25L, GM, F, "225"}, {0.5L, GM, F, "250"}, {1, GM, F, "275"}, {2, GM, F, "300"},
        {3,     GM, F, "325"}, {4,    GM, F, "350"}, {5, GM, F, "375"}, {6, GM, F, "400"},
        {7,     GM, F, "425"}, {8,    GM, F, "450"}, {9, GM, F, "475"}, {10, GM, F, "500"},
        // between the marks: each piece its own slope
        {0.375L, GM, F, "237.5"}, {0.75L, GM, F, "262.5"}, {4.5L, GM, F, "362.5"},
        // beyond them
        {11,     GM, F, "525"}, {0.125L, GM, F, "212.5"}, {0, GM, F, "200"},
        // to and from Celsius and kelvin
        {4,      GM, C, "176.6666667"}, {1, GM, C, "135"}, {10, GM, C, "260"},
        {180,    C, GM, "4.24"}, {220, C, GM, "7.12"}, {135, C, GM, "1"},
        {121.1111111L, C, GM, "0.5"}, {100, C, GM, "0.12"},
        // the inverse on each piece, and at the joins
        {350, F, GM, "4"}, {275, F, GM, "1"}, {262.5L, F, GM, "0.75"}, {250, F, GM, "0.5"},
        {237.5L, F, GM, "0.375"}, {225, F, GM, "0.25"}, {525, F, GM, "11"}, {32, F, GM, "-1.68"},
        {4, GM, GM, "4"}, {0, K, GM, "-6.5967"},
    };
    // clang-format on
    ExpectShown(cases, [](const TempCase& c) { return convert_temp(c.value, c.from, c.to); });
    // Each direction inverts the other on every piece.
    for (int step = -60; step <= 120; ++step) {
        const Real mark = static_cast<Real>(step) / 10;
        const std::optional<Real> celsius = convert_temp_value(mark, GM, C);
        ASSERT_TRUE(celsius) << step;
        const std::optional<Real> back = convert_temp_value(*celsius, C, GM);
        ASSERT_TRUE(back) << step;
        EXPECT_LT(Fabs(*back - mark), 1e-6L) << step;
    }
    // Absolute zero is mark (-459.67 - 200) / 100, exactly as typed.
    EXPECT_EQ(convert_temp(-6.5967L, GM, K), "0");
    EXPECT_EQ(convert_temp(-6.5968L, GM, K), kBelowAbsoluteZero);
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
        {1,      F,  C,  "0.555555555555556"},  // a ratio keeps its digits
        {1,      R,  F,  "1"},
        {3,      C,  K,  "3"},
        {-500,   C,  F,  "-900"},   // a drop of 500 C, never below absolute zero
        {-1000,  K,  C,  "-1000"},
        {0,      F,  K,  "0"},
        {1e30L,  C,  F,  "1.8E30"}, // beyond the cleaning's range, kept as it is
        {1e4932L, C, F,  "Infinity"},
    };
    // clang-format on
    ExpectShown(cases, [](const TempCase& c) {
        return format_general(temperature_difference(c.value, c.from, c.to));
    });
}

// An answer in text keeps a temperature's digits: what the steps' rounding
// leaves below them is gone, an exact answer stays exact, and absolute zero is
// the same in every scale.
TEST(ConvertTempInFull, KeepsEveryTrueDigitAndNoNoise) {
    // clang-format off
    const TempCase cases[] = {
        {0,            F,  C,  "-17.7777777777778"},
        {1,            F,  C,  "-17.2222222222222"},
        {33.3333L,     F,  C,  "0.740722222222222"},
        {32,           F,  C,  "0"},                  // not the steps' 1E-18
        {32.0000001L,  F,  C,  "5.55555556E-8"},      // only the digits the input holds
        {100,          C,  F,  "212"},
        {-40,          C,  F,  "-40"},
        {98.6L,        F,  C,  "37"},
        {0,            K,  C,  "-273.15"},
        {-273.15L,     C,  K,  "0"},
        {-459.67L,     F,  R,  "0"},
        {-459.67L,     F,  C,  "-273.15"},
        {0,            K,  R,  "0"},
        {300,          K,  F,  "80.33"},
        {1,            R,  K,  "0.555555555555556"},
        {20,           C,  Re, "16"},
        {80,           Re, F,  "212"},
        {4,            GM, C,  "176.666666666667"},
        {180,          C,  GM, "4.24"},
        {1e-10L,       C,  F,  "32.00000000018"},
        {-273.1499999L, C, K,  "1E-7"},
        {1e30L,        C,  F,  "1.8E30"},
    };
    // clang-format on
    ExpectShown(cases, [](const TempCase& c) {
        const std::optional<Real> v = convert_temp_in_full(c.value, c.from, c.to);
        return v ? format_general(*v) : std::string("refused");
    });
    EXPECT_FALSE(convert_temp_in_full(-459.68L, F, C).has_value());
    EXPECT_FALSE(convert_temp_in_full(-0.001L, K, F).has_value());
    EXPECT_FALSE(convert_temp_in_full(-218.53L, Re, K).has_value());
    // The window's line is unchanged: 7 decimals.
    EXPECT_EQ(convert_temp(0, F, C), "-17.7777778");
}

}  // namespace
