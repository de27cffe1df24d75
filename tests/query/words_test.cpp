// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/query/locale_variables.h"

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

// Each of Plain's steps alone: what it rewrites, and what it leaves as it is.
// `lang`: the locale the row is read under (none set when empty).
struct StepCase {
    const char* step;
    const char* lang;
    const char* typed;
    const char* plain;
};

constexpr StepCase kStepCases[] = {
    {"german degrees", "", "20 Grad Celsius in F",
     "20 \xC2\xB0"
     "C in F"},
    {"german degrees", "de_DE.UTF-8", "180 Grad in rad", "180 deg in rad"},
    {"german degrees", "en_US.UTF-8", "100 Grad in deg", "100 Grad in deg"},
    {"signs and marks", "", "1\u00bd cups", "1 1/2  cups"},
    {"signs and marks", "", "5\u20196\u201d to cm", "5 ' 6 \"  to cm"},
    {"signs and marks", "", "\u221240 C", "-40 C"},
    {"signs and marks", "", "5'11'' in cm", "5 ' 11 \"  in cm"},
    {"german numbers", "de_DE.UTF-8", "2,5 kg und 1.234,5 g", "2.5 kg und 1234.5 g"},
    {"german numbers", "de_DE.UTF-8", "12.5 kg", "12.5 kg"},
    {"german numbers", "en_US.UTF-8", "2,5 kg", "2,5 kg"},
    {"digit groups", "", "1,000,000 m", "1000000 m"},
    {"digit groups", "", "6 561 ft", "6561 ft"},
    {"digit groups", "", "1 000,5 m", "1 000,5 m"},
    {"digit groups", "de_DE.UTF-8", "1,000 ft", "1,000 ft"},
    {"fat arrow", "", "100 km => mi", "100 km  ->  mi"},
    {"equals asks", "", "1 m =? cm", "1 m  =  cm"},
    {"article rates", "", "70 miles an hour to km/h", "70 miles per hour to km/h"},
    {"article rates", "", "how many seconds in a day", "how many seconds in a day"},
    {"article rates", "", "half an hour in s", "half an hour in s"},
    {"separators apart", "", "10lb=kg", "10lb = kg"},
    {"separators apart", "", "1m>cm", "1m > cm"},
    {"separators apart", "", "10 mi->km", "10 mi -> km"},
    {"temperature function", "", "tempF(212) to C", "212 tempF to C"},
    {"temperature function", "", "tempF(x) to C", "tempF(x) to C"},
    {"bracketed system", "", "1 cup (US) to ml", "1 cup US to ml"},
    {"minutes and seconds", "", "5:30 min/km", "5.5 min/km"},
    {"minutes and seconds", "", "5:75 min/km", "5:75 min/km"},
    {"question mark and ends", "", "  1 mile = ? km ?", "1 mile = km"},
    {"question mark and ends", "", " ? ", ""},
    {"leading ask", "", "Convert 5 ft to m", "5 ft to m"},
    {"leading ask", "", "what's 1 cup in ml", "1 cup in ml"},
    {"question after quantity", "", "500 ml is how many cups", "500 ml to cups"},
    {"question after quantity", "", "a pint weighs how many pounds", "a pint to pounds"},
    {"question after quantity", "", "9 stone 2 what is that in kg", "9 stone 2 to kg"},
    {"question after quantity", "", "a pint of water weighs how much in kg",
     "a pint of water to kg"},
    {"question mark and ends", "", "9.5 stone how many kilos is that?", "9.5 stone how many kilos"},
    {"leading ask", "", "how much does a gallon of gasoline weigh in lbs",
     "a gallon of gasoline in lbs"},
    {"leading ask", "", "how heavy is 1 m3 of sand in t", "1 m3 of sand in t"},
    {"leading minus", "", "it's minus 5 celsius in f", "it's -5 celsius in f"},
    {"question after quantity", "", "85 degrees what's that in c", "85 degrees to c"},
    {"hands", "", "15.2 hands to cm", "15 hands 2 inches to cm"},
    {"hands", "", "15.5 hands to cm", "15.5 hands to cm"},
    {"hyphenated mixed number", "", "1-1/2 cups", "1 1/2 cups"},
    {"hyphenated mixed number", "", "10-15 cm", "10-15 cm"},
    {"fraction bar", "", "1|2 cup to tbsp", "1/2 cup to tbsp"},
    {"fraction bar", "", "3 1|4 in to mm", "3 1/4 in to mm"},
    {"fraction bar", "", "1 | 2 cup", "1 | 2 cup"},
    {"fraction bar", "", "a|b", "a|b"},
    {"leading minus", "", "minus 10 C to F", "-10 C to F"},
    {"gas mark first", "", "gas mark 4 to C", "4 gas mark to C"},
    {"gas mark first", "", "GM 1/2", "1/2 GM"},
    {"leading part", "", "half a cup to ml", "1/2 cup to ml"},
    {"leading part", "", "three quarters of an inch in mm", "3/4 inch in mm"},
    {"leading number word", "", "two miles to km", "2 miles to km"},
    {"leading number word", "", "a dozen eggs", "12 eggs"},
    {"leading number word", "", "tender loin", "tender loin"},
    {"and a part", "", "2 and a half cups", "2 1/2 cups"},
    {"and a part", "", "an hour and a half in minutes", "an hour and a half in minutes"},
    {"thousands word", "", "1 million seconds in days", "1000000 seconds in days"},
    {"thousands word", "", "2.5 thousand feet", "2500 feet"},
    {"leading one", "", "a cup of flour in grams", "1 cup of flour in grams"},
    {"leading one", "", "a 10 C rise in F", "10 C rise in F"},
    {"leading one", "", "one mile", "1 mile"},
    {"leading one", "", "ein Esslöffel", "1 Esslöffel"},
    {"leading one", "", "einem Liter", "1 Liter"},
    {"leading one", "", "eine 5 Grad Erhöhung", "5 Grad Erhöhung"},
    {"unit and a half", "", "1 hour and a half in minutes", "1 1/2 hour in minutes"},
    {"and an article", "", "1 day and an hour in minutes", "1 day and 1 hour in minutes"},
    {"named angles and parts", "", "a right angle in gradians", "90 degree in gradians"},
    {"named angles and parts", "", "a full turn to rad", "360 degree to rad"},
    {"named angles and parts", "", "half as a percent", "1/2 to percent"},
    {"named angles and parts", "", "0.125 as a percentage", "0.125 to percent"},
    {"named angles and parts", "", "half a cup to ml", "half a cup to ml"},
    {"named angles and parts", "", "3 percent as a percent", "3 percent to percent"},
    {"named angles and parts", "", "1 right angle to degrees", "1 right angle to degrees"},
    {"container of", "", "1.5 l bottle of water in oz", "1.5 l of water in oz"},
    {"container of", "", "2 lb 3 oz bag of flour in g", "2 lb 3 oz of flour in g"},
    {"container of", "", "a bottle of wine in ml", "a bottle of wine in ml"},
    {"container of", "", "a bag of 25 kg cement in litres", "25 kg cement in litres"},
    {"star star power", "", "1 inch ** 3 to cc", "1 inch^3 to cc"},
    {"star star power", "", "1 meter**2 to foot ** 2", "1 meter^2 to foot^2"},
    {"star star power", "", "2 ** 3 m", "2 ** 3 m"},
    {"runners forms", "", "8 minute mile to km/h", "8 min/mile to km/h"},
    {"runners forms", "", "2 marathons in miles", "84.39 km in miles"},
    {"runners forms", "", "1/2 marathon in km", "21.0975 km in km"},
    {"runners forms", "", "the 26.2 mile marathon in km", "the 26.2 mile marathon in km"},
};

TEST(WordsTest, EachStepOfPlainRewritesItsForm) {
    const LocaleVariables locale;
    for (const StepCase& c : kStepCases) {
        const auto steps = query::PlainSteps();
        const auto step =
            std::find_if(steps.begin(), steps.end(),
                         [&](const query::RewriteStep& s) { return s.name == c.step; });
        ASSERT_NE(step, steps.end()) << "no step " << c.step;
        unsetenv("LANG");
        if (*c.lang != '\0') LocaleVariables::Lang(c.lang);
        EXPECT_EQ(step->rewrite(c.typed), c.plain)
            << c.step << " (" << step->rewrites << "): " << c.typed << " under " << c.lang;
    }
}

TEST(WordsTest, EveryStepOfPlainHasItsRows) {
    std::set<std::string> tested;
    for (const StepCase& c : kStepCases) tested.insert(c.step);
    std::set<std::string> names;
    for (const query::RewriteStep& step : query::PlainSteps()) {
        EXPECT_TRUE(names.insert(std::string(step.name)).second) << "two steps " << step.name;
        EXPECT_TRUE(tested.contains(std::string(step.name))) << "no row for " << step.name;
    }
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

// The words that ask for a fraction are left out of the text; a separator
// before them is kept apart (it may be the inch), the step and its unit read.
TEST(WordsTest, FractionWordsAreLeftOut) {
    const struct {
        const char* typed;
        const char* text;
        const char* separator;
        int denominator;
        const char* unit;
        const char* words;
    } cases[] = {
        {"1.375 in to fraction", "1.375 in", "to", 0, "", "fraction"},
        {"0.333 cup as a fraction", "0.333 cup", "as", 0, "", "a fraction"},
        {"1.375 in fraction", "1.375", "in", 0, "", "fraction"},
        {"2 in in fraction form?", "2 in", "in", 0, "", "fraction form"},
        {"2.5 cm as a fraction of an inch", "2.5 cm", "as", 0, "inch", "a fraction of an inch"},
        {"5.53 ft to ft in to the nearest 1/8", "5.53 ft to ft in", "", 8, "",
         "to the nearest 1/8"},
        {"3 mm in inches, rounded to the nearest 16th.", "3 mm in inches", "", 16, "",
         "rounded to the nearest 16th"},
        {"3 mm to the nearest sixteenth of an inch", "3 mm", "", 16, "inch",
         "to the nearest sixteenth of an inch"},
        {"3 mm to the nearest 1/16 inch", "3 mm", "", 16, "inch", "to the nearest 1/16 inch"},
        {"3.7 in to the nearest whole inch", "3.7 in", "", 1, "inch", "to the nearest whole inch"},
        {"3 mm in inches in 32nds", "3 mm in inches", "in", 32, "", "32nds"},
        {"1.3 cups in thirds", "1.3 cups", "in", 3, "", "thirds"},
        {"3 mm in inches to 1/16", "3 mm in inches", "", 16, "", "to 1/16"},
        {"1 in nearest 1/8", "1", "in", 8, "", "nearest 1/8"},
        {"3 mm in fractional inches", "3 mm in inches", "", 0, "", "fractional"},
        {"1 in to the nearest 1/10", "1 in", "", 10, "", "to the nearest 1/10"},
    };
    for (const auto& c : cases) {
        const std::optional<query::FractionAsk> ask = query::FractionAsked(c.typed);
        ASSERT_TRUE(ask.has_value()) << c.typed;
        EXPECT_EQ(ask->text, c.text) << c.typed;
        EXPECT_EQ(ask->separator, c.separator) << c.typed;
        EXPECT_EQ(ask->denominator, c.denominator) << c.typed;
        EXPECT_EQ(ask->unit, c.unit) << c.typed;
        EXPECT_EQ(ask->words, c.words) << c.typed;
    }
    // A count read as a unit is tried as one first; a count without a
    // separator, a step inside the query, and a fraction of the number ask nothing.
    EXPECT_TRUE(query::FractionAsked("2 cwt in quarters")->may_be_unit);
    EXPECT_FALSE(query::FractionAsked("3 mm in 32nds")->may_be_unit);
    for (const char* typed : {"2 quarters to cups", "10 km to 1/2 marathon", "1/2 cup to ml",
                              "fraction", "1 in to 1/2 in", "10 mi to km"})
        EXPECT_FALSE(query::FractionAsked(typed).has_value()) << typed;
}

}  // namespace
