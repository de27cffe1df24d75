// SPDX-License-Identifier: GPL-3.0-or-later
// Fractions asked in words: which words ask, the unit they are of, the step
// (stated, or the unit's usual fractions), and what the answer says of it.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "catalogue/data_unit.h"
#include "reader/query.h"
#include "tests/query/us_reader.h"

namespace {

using query::ErrorKind;
using query::Query;
using query::QueryError;

class FractionTest : public UsReaderTest {};

struct Case {
    const char* text;
    // The direction of the rounding follows the number line, not the magnitude: -3 45/64 is
    // -3.703125, which lies below -3.7, so that row says "rounded down" although the figure itself
    // grows.
    const char* answer;
    // The last part of the answer alone, with its sign and its whole number: for "5 ft 11 19/64
    // in" it is "11 19/64", without the feet.
    const char* fraction;
    // The denominator of the step, not of the fraction after reduction. 3 mm in 32nds is 0.11811
    // in, or 3.78 steps of 1/32; the nearest is 4/32, written 1/8, and the denominator stays 32.
    // Where no step is stated it is that of the step chosen: 1.376 in lies 0.001 in from 1 3/8 and
    // gives 8, so a distance equal to the limit still counts as within it. A step of a whole unit
    // gives 1.
    int denominator;
};

// clang-format off
const Case kAnswers[] = {
    // No target: the units typed
    {"1.375 in to fraction",                "1.375 inch = 1 3/8 in exactly",                                                 "1 3/8",  8},
    {"1.375 in fraction",                   "1.375 inch = 1 3/8 in exactly",                                                 "1 3/8",  8},
    {"1.375 in in fractions",               "1.375 inch = 1 3/8 in exactly",                                                 "1 3/8",  8},
    {"0.333 cup as a fraction",             "0.333 cup \u2248 1/3 c (nearest 1/3 c, rounded up by 0.000333 c)",             "1/3",    3},
    {"1 1/2 cups of flour as a fraction",   "1.5 cup = 1 1/2 c exactly",                                                     "1 1/2",  2},
    {"5'11.3\" as a fraction",              "5 foot 11.3 inch \u2248 5 ft 11 19/64 in (nearest 1/64 in, rounded down by 0.00313 in)", "11 19/64", 64},
    {"5 ft 3.3 in to the nearest 1/8",      "5 foot 3.3 inch \u2248 5 ft 3 1/4 in (nearest 1/8 in, rounded down by 0.05 in)", "3 1/4",  8},
    {"-3.7 in to fraction",                 "-3.7 inch \u2248 -3 45/64 in (nearest 1/64 in, rounded down by 0.00312 in)",    "-3 45/64", 64},
    {"0 in as a fraction",                  "0 inch = 0 in exactly",                                                         "0",      1},
    // Eighths and finer of a metric length without a target are an inch's
    {"3 mm in 32nds",                       "3 millimeter \u2248 1/8 in (nearest 1/32 in, rounded up by 0.00689 in)",       "1/8",    32},
    {"6 mm to the nearest 1/16",            "6 millimeter \u2248 1/4 in (nearest 1/16 in, rounded up by 0.0138 in)",        "1/4",    16},
    {"0.3 m to the nearest 1/2",            "0.3 meter \u2248 1/2 m (nearest 1/2 m, rounded up by 0.2 m)",                  "1/2",    2},
    {"3 mi in 16ths",                       "3 mile = 3 mi exactly",                                                         "3",      16},
    // A target, and the step after it
    {"5.53 ft to ft in to the nearest 1/8", "5.53 foot \u2248 5 ft 6 3/8 in (nearest 1/8 in, rounded up by 0.015 in)",      "6 3/8",  8},
    {"5.53 ft to ft in fractions",          "5.53 foot \u2248 5 ft 6 23/64 in (nearest 1/64 in, rounded down by 0.000625 in)", "6 23/64", 64},
    {"2.5 cm to inches as a fraction",      "2.5 centimeter \u2248 63/64 in (nearest 1/64 in, rounded up by 0.000123 in)",  "63/64",  64},
    {"2.5 cm as a fraction of an inch",     "2.5 centimeter \u2248 63/64 in (nearest 1/64 in, rounded up by 0.000123 in)",  "63/64",  64},
    {"3 mm in inches to the nearest 16th",  "3 millimeter \u2248 1/8 in (nearest 1/16 in, rounded up by 0.00689 in)",       "1/8",    16},
    {"3 mm in inches in 32nds",             "3 millimeter \u2248 1/8 in (nearest 1/32 in, rounded up by 0.00689 in)",       "1/8",    32},
    {"3 mm in inches to 1/16",              "3 millimeter \u2248 1/8 in (nearest 1/16 in, rounded up by 0.00689 in)",       "1/8",    16},
    {"3 mm in fractional inches",           "3 millimeter \u2248 1/8 in (nearest 1/64 in, rounded up by 0.00689 in)",       "1/8",    64},
    {"3 mm to the nearest 1/16 inch",       "3 millimeter \u2248 1/8 in (nearest 1/16 in, rounded up by 0.00689 in)",       "1/8",    16},
    {"5.53 ft to ft to the nearest 1/8 in", "5.53 foot \u2248 5 ft 6 3/8 in (nearest 1/8 in, rounded up by 0.015 in)",      "6 3/8",  8},
    {"3.7 in to the nearest inch",          "3.7 inch \u2248 4 in (nearest whole in, rounded up by 0.3 in)",                "4",      1},
    {"11.9999 in to ft in as a fraction",   "11.9999 inch \u2248 1 ft 0 in (nearest whole in, rounded up by 0.0001 in)",    "0",      1},
    // A rule's step: the coarsest within a thousandth, else 1/64
    {"1.376 in as a fraction",              "1.376 inch \u2248 1 3/8 in (nearest 1/8 in, rounded down by 0.001 in)",        "1 3/8",  8},
    {"1.33 in as a fraction",               "1.33 inch \u2248 1 21/64 in (nearest 1/64 in, rounded down by 0.00188 in)",    "1 21/64", 64},
    // A cook's: the simplest within a thousandth, else the nearest
    {"0.3 cup as a fraction",               "0.3 cup \u2248 1/3 c (nearest 1/3 c, rounded up by 0.0333 c)",                 "1/3",    3},
    {"0.7 lb as a fraction",                "0.7 pound \u2248 2/3 lb (nearest 1/3 lb, rounded down by 0.0333 lb)",          "2/3",    3},
    {"1.33 hours as a fraction",            "1.33 hour \u2248 1 1/3 h (nearest 1/3 h, rounded up by 0.00333 h)",            "1 1/3",  3},
    {"1.3 cups in quarters",                "1.3 cup \u2248 1 1/4 c (nearest 1/4 c, rounded down by 0.05 c)",               "1 1/4",  4},
    {"1.4 cups to the nearest third",       "1.4 cup \u2248 1 1/3 c (nearest 1/3 c, rounded down by 0.0667 c)",             "1 1/3",  3},
    // A ratio as a fraction is a fraction of one; a count stays in its unit
    {"50 percent to fraction",              "50 percent = 1/2 exactly",                                                      "1/2",    2},
    {"33 percent as a fraction",            "33 percent \u2248 1/3 (nearest 1/3, rounded up by 0.00333)",                   "1/3",    3},
    {"1.5 dozen as a fraction",             "1.5 dozen = 1 1/2 dozen exactly",                                               "1 1/2",  2},
    // A stated step of a temperature rounds it as asked
    {"98.6 F to C to the nearest 1/2",      "98.6 degrees Fahrenheit = 37 oC exactly",                                       "37",     2},
};
// clang-format on

TEST_F(FractionTest, AnswersSayTheStepAndTheRounding) {
    for (const Case& c : kAnswers) {
        const query::ReadResult r = query::ReadQuery(c.text);
        const Query* q = std::get_if<Query>(&r);
        ASSERT_NE(q, nullptr) << c.text << ": " << std::get<QueryError>(r).message;
        // Holds even where the words name a single unit and no target, as in "1.375 in fraction":
        // asking for a fraction is enough to make the query not simple.
        EXPECT_FALSE(q->IsSimple()) << c.text;
        const query::Answer a = query::AnswerQuery(*q);
        EXPECT_EQ(a.text, c.answer) << c.text;
        EXPECT_EQ(a.fraction, c.fraction) << c.text;
        EXPECT_EQ(a.fraction_denominator, c.denominator) << c.text;
        // Compares two outputs of the same answer with each other, not with the table, so the flag
        // and the wording cannot part. " exactly" closes an answer with nothing rounded off, as
        // for 1.375 in; a rounded one ends with its bracket.
        EXPECT_EQ(a.fraction_exact, a.text.ends_with(" exactly")) << c.text;
    }
}

// The decimal value stays the exact answer beside its fraction.
TEST_F(FractionTest, TheValueIsNotRounded) {
    const query::Answer a =
        query::AnswerQuery(std::get<Query>(query::ReadQuery("0.333 cup as a fraction")));
    // Value and result are kept apart: 0.333 is what was asked and 1/3 is what is shown, so the
    // 0.000333 between them is not lost to a caller that reads value_text.
    EXPECT_EQ(a.value_text, "0.333");
    EXPECT_EQ(a.result_text, "1/3 c");
    const query::Answer mixed = query::AnswerQuery(
        std::get<Query>(query::ReadQuery("5.53 ft to ft in to the nearest 1/8")));
    // The whole length in the last unit of the output, not the inches left over after the feet:
    // 5.53 ft x 12 is 66.36 in.
    EXPECT_EQ(mixed.value_text, "66.36");
    // 66.36 in less 5 ft (60 in) leaves 6.36 in, which is 50.88 eighths; the nearest, 51, is 6
    // 3/8.
    EXPECT_EQ(mixed.result_text, "5 ft 6 3/8 in");
}

// A step chosen by the value is a choice, said in the note; a stated one is not.
TEST_F(FractionTest, TheNoteSaysWhichFractions) {
    Query q = std::get<Query>(query::ReadQuery("1.375 in to fraction"));
    EXPECT_TRUE(q.NeedsNote());
    EXPECT_EQ(q.text, "1.375 in to fraction");
    EXPECT_EQ(q.read_as,
              "read as: 1.375 inch [british & us] -> inch [british & us] as a fraction; "
              "\"fraction\": the coarsest of 1/2 to 1/64 in within 0.001 in, else the nearest "
              "1/64 in");
    q = std::get<Query>(query::ReadQuery("0.7 lb as a fraction"));
    // Pounds get a list with thirds in it and nothing finer than 1/8, where inches get halves down
    // to 1/64. 0.7 lb is not within 0.001 lb of a fraction from that list, so the second half of
    // the rule applies: 2/3 is 0.0333 off, 3/4 is 0.05 and 5/8 is 0.075.
    EXPECT_EQ(q.read_as,
              "read as: 0.7 pound [u.s. & british] -> pound [u.s. & british] as a fraction; \"a "
              "fraction\": the simplest of 1/2, 1/3, 1/4 and 1/8 lb within 0.001 lb, else the "
              "nearest of them");
    q = std::get<Query>(query::ReadQuery("5.53 ft to ft in to the nearest 1/8"));
    EXPECT_FALSE(q.NeedsNote());
    // read_as is filled in even when no note is needed. The step goes with the last unit alone:
    // the feet stay whole and the 1/8 belongs to the inch.
    EXPECT_EQ(q.read_as,
              "read as: 5.53 foot [british & us] -> foot [british & us] + 1/8 inch [british & us]");
    q = std::get<Query>(query::ReadQuery("3 mm in 32nds"));
    // The step was stated here, but the unit it applies to was not: the reader moved from
    // millimetres to inches, and that choice calls for the note.
    EXPECT_TRUE(q.NeedsNote());
    EXPECT_TRUE(
        q.read_as.ends_with("; \"32nds\" of an inch (a metric length is not divided in 1/32)"))
        << q.read_as;
    // A rise is a difference of temperatures, so it converts by the size of the degree, 1 C to 1.8
    // F, without the 32 that a reading on the scale adds. The flag and the words of the note both
    // have to say so.
    q = std::get<Query>(query::ReadQuery("a 1 C rise in F to the nearest 1/8"));
    EXPECT_TRUE(q.difference);
    EXPECT_TRUE(q.read_as.starts_with(
        "read as: a difference of 1 degrees Celsius [scale] -> 1/8 degrees Fahrenheit [scale]"))
        << q.read_as;
}

// clang-format off
const struct {
    const char* text;
    // Tells the causes apart: kBadFraction for a step outside the list or a category with no usual
    // fractions, kSyntax for parts that do not go together, such as two steps, and kUnknownUnit
    // when a unit in the rest of the query is not found.
    ErrorKind kind;
    // The whole message, compared for equality, so a change of wording shows here. For "incj" that
    // includes the suggested units and their order, which a new unit with a name as close could
    // change.
    const char* message;
} kRefusals[] = {
    {"98.6 F as a fraction",       ErrorKind::kBadFraction, "\"a fraction\": Temperature has no usual fractions; name the step, as in \"to the nearest 1/2\""},
    {"a 10 C rise in F as a fraction", ErrorKind::kBadFraction, "\"a fraction\": Temperature has no usual fractions; name the step, as in \"to the nearest 1/2\""},
    {"1.5 GB as a fraction",       ErrorKind::kBadFraction, "\"a fraction\": Computer Storage has no usual fractions; name the step, as in \"to the nearest 1/2\""},
    {"1 in to the nearest 1/10",   ErrorKind::kBadFraction, "\"to the nearest 1/10\": the last part rounds to 1/2, 1/3, 1/4, 1/8, 1/16, 1/32 or 1/64 only"},
    {"1 in to 1/16 in to the nearest 1/8", ErrorKind::kSyntax, "two steps asked: \"to the nearest 1/8\" and one before the unit"},
    {"1 pint of milk to lb as a fraction", ErrorKind::kSyntax, "a mixed or fractional output takes units of one category; convert to one unit"},
    // What is wrong is in the rest of the query, not in the words that ask.
    {"1.375 incj to fraction",     ErrorKind::kUnknownUnit, "unknown unit \"incj\"; did you mean \"inch [british & us]\", \"inch [russian]\" or \"cubic inch [british & u.s.]\"?"},
};
// clang-format on

TEST_F(FractionTest, RefusalsSayWhatIsWrong) {
    for (const auto& c : kRefusals) {
        const query::ReadResult r = query::ReadQuery(c.text);
        const QueryError* e = std::get_if<QueryError>(&r);
        // If the query was accepted after all, the failure prints how it was read, which shows
        // what the reader made of the words.
        ASSERT_NE(e, nullptr) << c.text << " read as " << std::get<Query>(r).read_as;
        EXPECT_EQ(e->kind, c.kind) << c.text;
        EXPECT_EQ(e->message, c.message) << c.text;
    }
}

}  // namespace
