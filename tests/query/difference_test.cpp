// SPDX-License-Identifier: GPL-3.0-or-later
// A difference of temperatures against a temperature: which words ask for
// one, what it converts to, and that every plain temperature stays one.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalogue/data_unit.h"
#include "reader/query.h"
#include "tests/query/us_reader.h"

namespace {

using query::Query;
using query::QueryError;

class DifferenceTest : public UsReaderTest {};

struct Case {
    const char* text;
    const char* answer;
};

// clang-format off
const Case kDifferences[] = {
    // The words people write around a change
    {"a 10 degree C rise in F",                    "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"a 10 C rise in F",                           "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"a 10 C change in F",                         "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"an increase of 5 K in F",                    "a difference of 5 kelvin = 9 degrees Fahrenheit"},
    {"a decrease of 9 F in C",                     "a difference of 9 degrees Fahrenheit = 5 degrees Celsius"},
    {"a drop of 500 C in F",                       "a difference of 500 degrees Celsius = 900 degrees Fahrenheit"},
    {"a drop of 500 K in C",                       "a difference of 500 kelvin = 500 degrees Celsius"},
    {"a rise of 1000 F in K",                      "a difference of 1000 degrees Fahrenheit = 555.555555555556 kelvin"},
    {"a change in temperature of 10 C in F",       "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"a rise in temperature of 4 °Re in C",        "a difference of 4 degrees Reaumur = 5 degrees Celsius"},
    {"a temperature difference of 10 C in F",      "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"5 K difference in F",                        "a difference of 5 kelvin = 9 degrees Fahrenheit"},
    {"10 C degrees of difference in F",            "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"10 C of difference in F",                    "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"interval of 10 C in F",                      "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"10 °C increase to °F",                       "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"-5 C change in F",                           "a difference of -5 degrees Celsius = -9 degrees Fahrenheit"},
    // Sentences around the quantity, and the question turned round
    {"the temperature dropped 3 F, how much in C", "a difference of 3 degrees Fahrenheit = 1.66666666666667 degrees Celsius"},
    {"the temperature rose by 20 F in C",          "a difference of 20 degrees Fahrenheit = 11.1111111111111 degrees Celsius"},
    {"the temperature fell 10 C, in F",            "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"temperature rose 5 C, what's that in F",     "a difference of 5 degrees Celsius = 9 degrees Fahrenheit"},
    {"it's 10 F colder, what's that in C",         "a difference of 10 degrees Fahrenheit = 5.55555555555556 degrees Celsius"},
    {"it is 10 F warmer in C",                     "a difference of 10 degrees Fahrenheit = 5.55555555555556 degrees Celsius"},
    {"how many F is a 10 C rise",                  "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"what is a 10 C rise in F?",                  "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    // Comparatives and "by"
    {"warmer by 5 C in F",                         "a difference of 5 degrees Celsius = 9 degrees Fahrenheit"},
    {"2 degree c warming in f",                    "a difference of 2 degrees Celsius = 3.6 degrees Fahrenheit"},
    {"global warming of 1.5 C in F",               "a difference of 1.5 degrees Celsius = 2.7 degrees Fahrenheit"},
    {"by 5 C in F",                                "a difference of 5 degrees Celsius = 9 degrees Fahrenheit"},
    {"up by 3 K in F",                             "a difference of 3 kelvin = 5.4 degrees Fahrenheit"},
    {"5 C warmer in F",                            "a difference of 5 degrees Celsius = 9 degrees Fahrenheit"},
    {"10 degrees C warmer in F",                   "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"10 degrees F hotter in C",                   "a difference of 10 degrees Fahrenheit = 5.55555555555556 degrees Celsius"},
    {"5 K cooler in C",                            "a difference of 5 kelvin = 5 degrees Celsius"},
    // Delta, in words and as the sign (Greek capital delta or the increment sign)
    {"delta 5 K in F",                             "a difference of 5 kelvin = 9 degrees Fahrenheit"},
    {"delta 5 K to rankine",                       "a difference of 5 kelvin = 9 rankine"},
    {"delta T of 5 K in rankine",                  "a difference of 5 kelvin = 9 rankine"},
    {"Δ 5 K in F",                                 "a difference of 5 kelvin = 9 degrees Fahrenheit"},
    {"Δ5 K in F",                                  "a difference of 5 kelvin = 9 degrees Fahrenheit"},
    {"ΔT = 5 K in F",                              "a difference of 5 kelvin = 9 degrees Fahrenheit"},
    {"5 ΔK in ΔF",                                 "a difference of 5 kelvin = 9 degrees Fahrenheit"},
    {"5 Δ°C to Δ°F",                               "a difference of 5 degrees Celsius = 9 degrees Fahrenheit"},
    {"5 ∆°C to ∆°F",                               "a difference of 5 degrees Celsius = 9 degrees Fahrenheit"},
    {"18 ΔF in ΔC",                                "a difference of 18 degrees Fahrenheit = 10 degrees Celsius"},
    // Other converters' names of a difference
    {"10 delta_degC to delta_degF",                "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
    {"18 delta_degF to delta_degC",                "a difference of 18 degrees Fahrenheit = 10 degrees Celsius"},
    {"9 delta_degF in delta_degR",                 "a difference of 9 degrees Fahrenheit = 9 rankine"},
    {"5 delta_degC in delta_degRe",                "a difference of 5 degrees Celsius = 4 degrees Reaumur"},
    {"10 delta_degR to delta_degRe",               "a difference of 10 rankine = 4.44444444444444 degrees Reaumur"},
    {"5 C° in F°",                                 "a difference of 5 degrees Celsius = 9 degrees Fahrenheit"},
    // Numbers of every form
    {"a 1.5 C rise in F",                          "a difference of 1.5 degrees Celsius = 2.7 degrees Fahrenheit"},
    {"a 1/2 C rise in F",                          "a difference of 0.5 degrees Celsius = 0.9 degrees Fahrenheit"},
    {"a 2 1/2 F drop in C",                        "a difference of 2.5 degrees Fahrenheit = 1.38888888888889 degrees Celsius"},
    {"an increase of 1e6 K in F",                  "a difference of 1000000 kelvin = 1800000 degrees Fahrenheit"},
    {"a 1 C rise to 1/8 F",                        "a difference of 1 degrees Celsius \u2248 1 3/4 oF (nearest 1/8 oF, rounded down by 0.05 oF)"},
};

// What people mean by a bare scale is a temperature, below absolute zero refused.
const Case kTemperatures[] = {
    {"10 C to F",                        "10 degrees Celsius = 50 degrees Fahrenheit"},
    {"10C to F",                         "10 degrees Celsius = 50 degrees Fahrenheit"},
    {"45 degF to degC",                  "45 degrees Fahrenheit = 7.22222222222222 degrees Celsius"},
    {"-40 F in C",                       "-40 degrees Fahrenheit = -40 degrees Celsius"},
    {"100 C to F",                       "100 degrees Celsius = 212 degrees Fahrenheit"},
    {"32 F to C",                        "32 degrees Fahrenheit = 0 degrees Celsius"},
    {"98.6 °F to °C",                    "98.6 degrees Fahrenheit = 37 degrees Celsius"},
    {"5 °C to °F",                       "5 degrees Celsius = 41 degrees Fahrenheit"},
    {"300 K to F",                       "300 kelvin = 80.33 degrees Fahrenheit"},
    {"-273.15 C to K",                   "-273.15 degrees Celsius = 0 kelvin"},
    {"0 K in C",                         "0 kelvin = -273.15 degrees Celsius"},
    {"-459.67 F to K",                   "-459.67 degrees Fahrenheit = 0 kelvin"},
    {"451 F in C",                       "451 degrees Fahrenheit = 232.777777777778 degrees Celsius"},
    {"20 degrees Celsius to Fahrenheit", "20 degrees Celsius = 68 degrees Fahrenheit"},
    {"350 F in C",                       "350 degrees Fahrenheit = 176.666666666667 degrees Celsius"},
    {"1 C to K",                         "1 degrees Celsius = 274.15 kelvin"},
    {"37 c in f",                        "37 degrees Celsius = 98.6 degrees Fahrenheit"},
    {"80 °Re to C",                      "80 degrees Reaumur = 100 degrees Celsius"},
    {"500 rankine to C",                 "500 rankine = 4.62777777777778 degrees Celsius"},
    {"what is 25 C in F",                "25 degrees Celsius = 77 degrees Fahrenheit"},
    {"how many F is 30 C",               "30 degrees Celsius = 86 degrees Fahrenheit"},
    {"convert 72 F to C",                "72 degrees Fahrenheit = 22.2222222222222 degrees Celsius"},
    {"minus 10 C to F",                  "-10 degrees Celsius = 14 degrees Fahrenheit"},
    {"-300 C to F",                      "Your input cannot be below absolute zero."},
    {"-500 C to F",                      "Your input cannot be below absolute zero."},
};
// clang-format on

TEST_F(DifferenceTest, WordsAndNamesAskForADifference) {
    for (const Case& c : kDifferences) {
        const query::ReadResult r = query::ReadQuery(c.text);
        const auto* q = std::get_if<Query>(&r);
        if (q == nullptr) {
            ADD_FAILURE() << c.text << ": " << std::get<QueryError>(r).message;
            continue;
        }
        EXPECT_TRUE(q->difference) << c.text;
        EXPECT_EQ(q->category_id, kTemperature) << c.text;
        // The window shows temperatures only: never applied, always noted.
        EXPECT_FALSE(q->IsSimple()) << c.text;
        EXPECT_TRUE(q->NeedsNote()) << c.text;
        EXPECT_TRUE(q->read_as.starts_with("read as: a difference of ")) << q->read_as;
        const query::Answer a = query::AnswerQuery(*q);
        EXPECT_FALSE(a.refused) << c.text;
        EXPECT_EQ(a.text, c.answer) << c.text;
    }
}

TEST_F(DifferenceTest, TemperaturesStayAbsolute) {
    for (const Case& c : kTemperatures) {
        const query::ReadResult r = query::ReadQuery(c.text);
        const auto* q = std::get_if<Query>(&r);
        if (q == nullptr) {
            ADD_FAILURE() << c.text << ": " << std::get<QueryError>(r).message;
            continue;
        }
        EXPECT_FALSE(q->difference) << c.text;
        EXPECT_EQ(query::AnswerQuery(*q).text, c.answer) << c.text;
    }
}

// The note names the word that asked, and the answer's value is the difference.
// A difference word before the number that qualifies a word of its own
// ("lower shelf", "warming drawer") asks for no difference: such a query is a
// temperature, or refused, never a difference of the oven's setting.
TEST_F(DifferenceTest, AWordThatQualifiesAnotherAsksForNoDifference) {
    for (const char* text : {"lower shelf 180 c in f", "higher oven 200 c in f",
                             "warming drawer 80 c in f", "cooling water 30 c in f"}) {
        const query::ReadResult r = query::ReadQuery(std::string(text));
        const auto* q = std::get_if<query::Query>(&r);
        EXPECT_TRUE(q == nullptr || !q->difference) << text;
    }
}

TEST_F(DifferenceTest, TheNoteNamesTheWordThatAsked) {
    const query::ReadResult r = query::ReadQuery("the temperature dropped 3 F, how much in C");
    const Query& q = std::get<Query>(r);
    EXPECT_EQ(q.read_as,
              "read as: a difference of 3 degrees Fahrenheit [scale] -> degrees Celsius [scale]; "
              "\"dropped\" asks for a difference: the degrees' sizes alone, no zero point");
    EXPECT_EQ(q.text, "the temperature dropped 3 F, how much in C");
    const query::Answer a = query::AnswerQuery(q);
    EXPECT_EQ(a.result_text, "1.66666666666667");
    EXPECT_EQ(a.value_text, "1.66666666666666667");
}

// A word that asks for a difference makes no other reading a temperature's;
// where the text fails on that word, the refusal names what the rest of it
// gets wrong.
TEST_F(DifferenceTest, OtherTextsKeepTheirOwnRefusal) {
    const std::pair<const char*, const char*> cases[] = {
        {"10 drops to ml", "unknown unit \"drops\""},
        {"change 10 C to F", "not a number: \"change\""},  // the verb, not a change
        {"delta T of 5 K in R", "unknown unit \"R\""},
        {"a 10 C rise in kg", "\"C\" could be degrees Celsius or a cup"},
        {"a rise of 5 C and 3 C in F", "temperatures do not add up"},
        {"a 10 C rise in cups", "unknown unit \"rise\""},  // never 10 cups
    };
    for (const auto& [text, error] : cases) {
        const query::ReadResult r = query::ReadQuery(text);
        const auto* e = std::get_if<QueryError>(&r);
        ASSERT_NE(e, nullptr) << text;
        EXPECT_TRUE(e->message.starts_with(error)) << text << ": " << e->message;
    }
}

}  // namespace
