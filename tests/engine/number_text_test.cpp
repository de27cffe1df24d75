// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "engine/format.h"

namespace {

struct Accepted {
    const char* text;
    Real value;
};

TEST(ReadNumber, AcceptsTheDocumentedShapes) {
    // clang-format off
    const Accepted cases[] = {
        {"1", 1},          {"  1.5  ", 1.5L},   {"+2", 2},          {"-3", -3},
        {".", 0},          {".5", 0.5L},        {"5.", 5},          {"007", 7},
        {"1e3", 1000},     {"1E+3", 1000},      {"2.5e-3", 0.0025L}, {"-.5E1", -5},
        {"0.1", 0.1L},     {"1.66053873e-27", 1.66053873e-27L}, {".e5", 0},
        {"1e-5000", 0},    // below the range: the nearest value, zero
    };
    // clang-format on
    for (const Accepted& c : cases) {
        std::optional<Real> got = ReadNumber(c.text);
        ASSERT_TRUE(got.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*got, c.value) << '"' << c.text << '"';
    }
    EXPECT_TRUE(SignBit(*ReadNumber("-.")));
}

// An everyday number is read by its digits and one division; the same digits
// written with an exponent take the full reading. Both must round the same
// value to the same Real, for every count of digits and decimals.
TEST(ReadNumber, AnEverydayNumberReadsAsItsFullReadingDoes) {
    std::mt19937_64 random(20261219);
    for (int n = 0; n < 200000; ++n) {
        const int digits = 1 + static_cast<int>(random() % 21);  // 20 and 21 take the full reading
        const int decimals = static_cast<int>(random() % 30);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) mantissa += static_cast<char>('0' + random() % 10);
        if (random() % 4 == 0) mantissa.insert(0, "000");
        std::string with_point = mantissa;
        if (decimals > 0) {
            while (static_cast<int>(with_point.size()) <= decimals) with_point.insert(0, "0");
            with_point.insert(with_point.size() - static_cast<std::size_t>(decimals), ".");
        }
        const std::string sign = random() % 2 ? "-" : "";
        const std::optional<Real> everyday = ReadNumber(sign + with_point);
        const std::optional<Real> full =
            ReadNumber(sign + mantissa + "e-" + std::to_string(decimals));
        ASSERT_TRUE(everyday && full) << with_point;
        ASSERT_EQ(*everyday, *full) << sign + with_point;
        ASSERT_EQ(SignBit(*everyday), SignBit(*full)) << sign + with_point;
    }
}

TEST(ReadNumber, RefusesEverythingElse) {
    for (const char* text :
         {"",       " ",       "+",    "-",    "1,5",   "1.2.3", "e5",  "1e",
          "1e+",    "--1",     "+-1",  "1 2",  "0x10",  "inf",   "nan", "Infinity",
          "1e5000", "-1e5000", "1.5x", "x1.5", "1e2.5", "١"}) {
        EXPECT_FALSE(ReadNumber(text).has_value()) << '"' << text << '"';
    }
}

TEST(ReadNumber, IgnoresACommaDecimalProcessLocale) {
    std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale de_DE.UTF-8 is missing: run scripts/install-deps.sh";
    EXPECT_EQ(ReadNumber("1.5"), 1.5L);
    EXPECT_EQ(ReadNumber("2.5e-3"), 0.0025L);
    EXPECT_FALSE(ReadNumber("1,5").has_value());
    EXPECT_EQ(format_general(1.0L / 3), "0.333333333333333");
    EXPECT_EQ(format_fixed(1609.344L, 2), "1609.34");
    EXPECT_EQ(format_scientific(1609.344L), "1.6093440E+03");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
