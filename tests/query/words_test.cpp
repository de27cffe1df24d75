// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Everyday forms become the plain ones the grammar reads; the rest is left alone.
TEST(WordsTest, PlainRewritesEverydayForms) {
    const std::pair<const char*, const char*> cases[] = {
        {"10lb=kg", "10lb = kg"},
        {"100 km => mi", "100 km  ->  mi"},
        {"half a cup to ml", "1/2 cup to ml"},
        {"2 and a half cups to ml", "2 1/2 cups to ml"},
        {"an hour and a half in minutes", "1 1/2 hour in minutes"},
        {"1 day and an hour in minutes", "1 day and 1 hour in minutes"},
        {"500 ml is how many cups", "500 ml to cups"},
        {"5:30 min/km to min/mile", "5.5 min/km to min/mile"},
        {"5:75 min/km", "5:75 min/km"},  // not minutes and seconds
        {"two miles to km", "2 miles to km"},
        {"1 million seconds in days", "1000000 seconds in days"},
        {"70 miles an hour to km/h", "70 miles per hour to km/h"},
        {"how many seconds in a day", "how many seconds in a day"},
        {"convert 5'11\" to cm", "5 ' 11 \"  to cm"},
        {"5/16\" in mm", "5/16 \"  in mm"},
        {"a cup of flour in grams?", "1 cup of flour in grams"},
        {"1\u00bd cups", "1 1/2  cups"},
        // Before a number an article is no 1: not 1 1/2 cups, not "1 10 C".
        {"a 1/2 cup to ml", "1/2 cup to ml"},
        {"a 10 C change in F", "10 C change in F"},
        {"an 8 oz cup to ml", "8 oz cup to ml"},
        {"1,000,000 m to km", "1000000 m to km"},
        {"6 561 ft", "6561 ft"},
        {"6\u2009561.5 ft", "6561.5 ft"},
        {"5 ft 11 in", "5 ft 11 in"},
        {"1 100/3 in", "1 100/3 in"},
        {"1 000,5 m", "1 000,5 m"},  // a decimal comma after blanks: left to be refused
        {"1m>cm", "1m > cm"},
        {"1 m =? cm", "1 m  =  cm"},
        {"8 minute mile to km/h", "8 min/mile to km/h"},
        {"a 5-minute km", "5 min/km"},
        {"a marathon in miles", "42.195 km in miles"},
        {"a half marathon in miles", "21.0975 km in miles"},
        {"3 half-marathons to km", "63.2925 km to km"},
    };
    for (const auto& [typed, plain] : cases) EXPECT_EQ(query::Plain(typed), plain) << typed;
}

TEST(WordsTest, TokensSplitANumberFromItsUnitOnly) {
    const auto kinds = [](const char* text) {
        std::string out;
        for (const query::Token& t : query::Tokenize(text))
            out += (out.empty() ? "" : " ") + t.text + "/" + "wnfs"[static_cast<int>(t.kind)];
        return out;
    };
    EXPECT_EQ(kinds("10km to mi"), "10/n km/w to/s mi/w");
    EXPECT_EQ(kinds("-40F in C"), "-40/n F/w in/s C/w");
    EXPECT_EQ(kinds("1 1/2 cups"), "1/n 1/2/f cups/w");
    EXPECT_EQ(kinds("1e99999 m"), "1e99999/w m/w");  // a number too large, not 1 of "e99999"
    EXPECT_EQ(kinds("1,5 m"), "1,5/w m/w");          // another notation, not 1 of ",5"
}

// The words that ask for a difference, and those around them, are left out;
// the scale after a delta is the reader's name for it.
TEST(WordsTest, DifferenceWordsAreLeftOut) {
    const struct {
        const char* typed;
        const char* text;
        const char* word;
    } cases[] = {
        {"a 10 degree C rise in F", "10 degree C in F", "rise"},
        {"the temperature dropped 3 F, how much in C", "3 F in C", "dropped"},
        {"5 delta_degC to delta_degF", "5 degC to degF", "delta_degC"},
        {"9 delta_degF in delta_degR", "9 degF in rankine", "delta_degF"},
        {"ΔT = 5 K in ΔRe", "5 K in °Re", "ΔT"},
        {"5 C° in F", "5 C in F", "C°"},
        {"how many F is a 10 C rise", "how many F is 10 C", "rise"},
        {"Temperaturdifferenz 10 K in F", "10 K in F", "Temperaturdifferenz"},
        {"5 K Unterschied in Fahrenheit", "5 K in Fahrenheit", "Unterschied"},
        {"eine Erw\xC3\xA4rmung um 3 \xC2\xB0"
         "C in \xC2\xB0"
         "F",
         "3 \xC2\xB0"
         "C in \xC2\xB0"
         "F",
         "Erw\xC3\xA4rmung"},
    };
    for (const auto& c : cases) {
        const std::optional<query::DifferenceAsk> ask = query::DifferenceAsked(c.typed);
        ASSERT_TRUE(ask.has_value()) << c.typed;
        EXPECT_EQ(ask->text, c.text) << c.typed;
        EXPECT_EQ(ask->word, c.word) << c.typed;
    }
    // No such word: nothing is left out, whatever the words around.
    EXPECT_FALSE(query::DifferenceAsked("the temperature of 10 C in F").has_value());
    EXPECT_FALSE(query::DifferenceAsked("change 10 C to F").has_value());
}

}  // namespace
