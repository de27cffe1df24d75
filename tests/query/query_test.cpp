// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/query.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "reader/sides.h"
#include "tests/query/locale_variables.h"
#include "tests/query/us_reader.h"

namespace {

using query::AnswerOptions;
using query::ErrorKind;
using query::Query;
using query::QueryError;

class QueryTest : public UsReaderTest {
protected:
    static void SetUpTestSuite() {
        UsReaderTest::SetUpTestSuite();
        for (const T_unit& u : Units) by_id_[u.id] = u;
    }

    static Query Read(const std::string& text) {
        query::ReadResult r = query::ReadQuery(text);
        if (const auto* e = std::get_if<QueryError>(&r)) {
            ADD_FAILURE() << text << ": " << e->message;
            return Query{};
        }
        return std::get<Query>(r);
    }

    static std::string AnswerText(const std::string& text, AnswerOptions o = {}) {
        const Query q = Read(text);
        if (q.from.empty()) return "<not read>";
        return query::AnswerQuery(q, o).text;
    }

    static inline std::map<int, T_unit> by_id_;
};

// A simple query must give exactly the window's answer line for the state it
// stands for: same unit rows, same number text, same density.
struct EngineCase {
    const char* name;
    const char* text;
    int category;
    int in_id;
    int out_id;
    const char* number;
    Real density;
    const char* answer;  // in the Auto format
};

// clang-format off
const EngineCase kEngineCases[] = {
    {"mile_km",        "10 mile to km",                 2,  106, 97,  "10",  1,     "10 mile = 16.09344 kilometer"},
    {"list_lines",     "10 mile [british & us] to kilometer [metric]", 2, 106, 97, "10", 1, "10 mile = 16.09344 kilometer"},
    {"no_separator",   "10 mi km",                      2,  106, 97,  "10",  1,     "10 mile = 16.09344 kilometer"},
    {"touching",       "10km to mi",                    2,  97,  106, "10",  1,     "10 kilometer = 6.21371192237334 mile"},
    {"inch_in_cm",     "10 in in cm",                   2,  115, 100, "10",  1,     "10 inch = 25.4 centimeter"},
    {"temperature",    "-40 F in C",                    5,  363, 362, "-40", 1,     "-40 degrees Fahrenheit = -40 degrees Celsius"},
    {"temperature_2",  "98.6 °F to celsius",            5,  363, 362, "98.6", 1,    "98.6 degrees Fahrenheit = 37 degrees Celsius"},
    {"speed",          "100 km/h to mph",               6,  369, 372, "100", 1,     "100 kilometer per hour = 62.1371192237334 mile per hour"},
    {"reciprocal",     "30 mpg to l/100 km",            21, 682, 680, "30",  1,     "30 miles per gallon = 7.84048611111111 litres per 100 km"},
    {"exact_mass",     "5 lb in kg",                    1,  18,  5,   "5",   1,     "5 pound = 2.26796185 kilogram"},
    {"oz_volume",      "8 oz to ml",                    3,  229, 221, "8",   1,     "8 fluid ounce = 236.5882365 milliliter"},
    {"cup_no_density", "1 cup to ml",                   3,  250, 221, "1",   1,     "1 cup = 236.5882365 milliliter"},
    {"cooking",        "2 cups flour to g",             16, 712, 702, "2",   0.528L,"2 cup = 249.837177744 gram"},
    {"cooking_of",     "2 cups of flour to g",          16, 712, 702, "2",   0.528L,"2 cup = 249.837177744 gram"},
    {"cooking_back",   "250 g granulated sugar in cup", 16, 702, 712, "250", 0.81L, "250 gram = 1.30455334497851 cup"},
    {"material",       "1 m3 sand to t",                17, 689, 686, "1",   1.602L, "1 cubic meter = 1.602 tonne"},
    {"water_default",  "1 l to kg",                     17, 690, 687, "1",   1,     "1 liter = 1 kilogram"},
    // Everyday ways of saying it
    {"fraction",       "1/2 cup flour to g",            16, 712, 702, "0.5", 0.528L,"0.5 cup = 62.459294436 gram"},
    {"mixed_number",   "1 1/2 cups sugar in grams",     16, 712, 702, "1.5", 0.81L, "1.5 cup = 287.4547073475 gram"},
    {"vulgar_sign",    "1\u00bd cups sugar to g",       16, 712, 702, "1.5", 0.81L, "1.5 cup = 287.4547073475 gram"},
    {"neg_mixed",      "-1 1/2 F to C",                 5,  363, 362, "-1.5", 1,    "-1.5 degrees Fahrenheit = -18.6111111111111 degrees Celsius"},
    {"question",       "how many grams in a cup of flour?", 16, 712, 702, "1", 0.528L, "1 cup = 124.918588872 gram"},
    {"question_cu_in", "how many cu in in a gallon",    3,  225, 249, "1",   1,     "1 gallon = 231 cubic inch"},
    {"question_mark",  "1 mile = ? km",                 2,  106, 97,  "1",   1,     "1 mile = 1.609344 kilometer"},
    {"what_is",        "what is 10 mi in km",           2,  106, 97,  "10",  1,     "10 mile = 16.09344 kilometer"},
    {"article",        "a mile in km",                  2,  106, 97,  "1",   1,     "1 mile = 1.609344 kilometer"},
    {"ton",            "1 ton to kg",                   1,  14,  5,   "1",   1,     "1 ton short, US = 907.18474 kilogram"},
    {"country",        "1 US gallon to UK gallon",      3,  225, 243, "1",   1,     "1 gallon = 0.832674184628989 gallon"},
    {"square_words",   "1 square mile to square km",    4,  315, 305, "1",   1,     "1 square mile = 2.589988110336 square kilometer"},
    {"degrees_f",      "100 degrees F to C",            5,  363, 362, "100", 1,     "100 degrees Fahrenheit = 37.7777777777778 degrees Celsius"},
    {"byte_rate",      "1 Mbps to MBps",                20, 616, 729, "1",   1,     "1 megabit per second = 0.125 megabyte per second"},
    {"cubic_short",    "2 cu m to l",                   3,  212, 218, "2",   1,     "2 cubic meter = 2000 liter"},
};
// clang-format on

class EngineTextTest : public QueryTest, public testing::WithParamInterface<EngineCase> {};

TEST_P(EngineTextTest, AnswerIsTheEnginesAnswerInEveryFormat) {
    const EngineCase& c = GetParam();
    const Query q = Read(c.text);
    ASSERT_TRUE(q.IsSimple());
    EXPECT_EQ(q.category_id, c.category);
    ConversionState s;
    s.number_text = c.number;
    s.category_id = c.category;
    s.input = by_id_.at(c.in_id);
    s.output = by_id_.at(c.out_id);
    s.density = c.density;
    s.with_listing = false;
    for (int format : {kFormatAuto, kFormatScientific, kFormatFixed}) {
        for (int precision : {0, 2, 7}) {
            s.format_line = format;
            s.decimals = precision;
            AnswerOptions o;
            o.format_line = format;
            o.decimals = precision;
            const query::Answer a = query::AnswerQuery(q, o);
            // A temperature's answer keeps its digits; the window's line has 7 decimals.
            if (s.category_id != kTemperature) {
                EXPECT_EQ(a.text, Convert(s)->answer) << format << "/" << precision;
            }
            if (format == kFormatAuto) {
                EXPECT_EQ(a.text, c.answer);
                EXPECT_EQ(a.value, *ConvertedValueInFull(s, q.from[0].number));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EngineTextTest, testing::ValuesIn(kEngineCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct ComposedCase {
    const char* name;
    const char* text;
    int format;
    int precision;
    const char* answer;
};

// clang-format off
const ComposedCase kComposedCases[] = {
    {"sum",             "5 ft 3 in to cm",          kFormatAuto,       7, "5 foot 3 inch = 160.02 centimeter"},
    {"sum_fixed",       "1 lb 8 oz to kg",          kFormatFixed,      3, "1 pound 8 ounce = 0.68 kilogram"},
    {"mixed",           "1.75 m to ft in",          kFormatAuto,       7, "1.75 meter = 5 ft 8.89763779527559 in"},
    {"mixed_negative",  "-1.75 m to ft in",         kFormatAuto,       7, "-1.75 meter = -5 ft 8.89763779527559 in"},
    {"mixed_fixed",     "1.75 m to ft in",          kFormatFixed,      2, "1.75 meter = 5 ft 8.9 in"},
    {"mixed_whole",     "1.75 m to ft in",          kFormatFixed,      0, "1.75 meter = 5 ft 9 in"},
    {"mixed_sci",       "1.75 m to ft in",          kFormatScientific, 7, "1.75 meter = 5 ft 8.8976378E+00 in"},
    {"mixed_carry",     "11.999 in to ft in",       kFormatFixed,      2, "11.999 inch = 1 ft 0 in"},
    {"mixed_cascade",   "35.9999 in to yd ft in",   kFormatFixed,      2, "35.9999 inch = 1 yd 0 ft 0 in"},
    {"mixed_zero_sign", "-0.0001 in to ft in",      kFormatFixed,      2, "-0.0001 inch = 0 ft 0 in"},
    {"mixed_alias",     "70 kg to st lb",           kFormatFixed,      2, "70 kilogram = 11 st 0.32 lb"},
    {"mixed_short_name", "1 kg to lb oz",            kFormatFixed,      2, "1 kilogram = 2 lb 3.27 oz"},
    {"mixed_one_word",  "2500 kg to long ton lb",   kFormatFixed,      2, "2500 kilogram = 2 ton long, UK 1031.56 lb"},
    {"mixed_troy",      "1 kg to troy pound troy ounce", kFormatFixed, 2, "1 kilogram = 2 pound 8.15 ozt"},
    {"fraction",        "3.7 in to 1/16 in",        kFormatAuto,       7, "3.7 inch \u2248 3 11/16 in (nearest 1/16 in, rounded down by 0.0125 in)"},
    {"fraction_reduce", "0.5 in to 1/64 in",        kFormatAuto,       7, "0.5 inch = 1/2 in exactly"},
    {"fraction_neg",    "-3.7 in to 1/16 in",       kFormatAuto,       7, "-3.7 inch \u2248 -3 11/16 in (nearest 1/16 in, rounded up by 0.0125 in)"},
    {"fraction_zero",   "-0.001 in to 1/16 in",     kFormatAuto,       7, "-0.001 inch \u2248 0 in (nearest 1/16 in, rounded up by 0.001 in)"},
    {"fraction_mixed",  "1.99 m to ft 1/4 in",      kFormatAuto,       7, "1.99 meter \u2248 6 ft 6 1/4 in (nearest 1/4 in, rounded down by 0.0965 in)"},
    {"fraction_carry",  "11.9 in to ft 1/4 in",     kFormatAuto,       7, "11.9 inch \u2248 1 ft 0 in (nearest 1/4 in, rounded up by 0.1 in)"},
    {"fraction_sum",    "5 ft 3.3 in to ft 1/8 in", kFormatAuto,       7, "5 foot 3.3 inch \u2248 5 ft 3 1/4 in (nearest 1/8 in, rounded down by 0.05 in)"},
    {"feet_marks",      "5'11\" in cm",              kFormatAuto,       7, "5 foot 11 inch = 180.34 centimeter"},
    {"prime_marks",     "6\u20322\u2033 to cm",      kFormatAuto,       7, "6 foot 2 inch = 187.96 centimeter"},
    {"points_commas",   "5 ft, 10 in. to cm",       kFormatAuto,       7, "5 foot 10 inch = 177.8 centimeter"},
    {"bare_inches",     "6 ft 2 to m",              kFormatAuto,       7, "6 foot 2 inch = 1.8796 meter"},
    {"bare_pounds",     "10 st 4 in kg",            kFormatFixed,      2, "10 stone 4 pound = 65.32 kilogram"},
    {"bare_minutes",    "2 h 30 to min",            kFormatAuto,       7, "2 hour 30 minute = 150 minute"},
    {"bare_seconds",    "4 min 30 to s",            kFormatAuto,       7, "4 minute 30 second = 270 second"},
    {"bare_ounces",     "2 lb 8 to oz",             kFormatAuto,       7, "2 pound 8 ounce = 40 ounce"},
    {"list",            "3.5 kg to lb;oz",          kFormatFixed,      2, "3.5 kilogram = 7 lb 11.46 oz"},
    {"list_blanks",     "1.8 m to ft ; in",         kFormatFixed,      2, "1.8 meter = 5 ft 10.87 in"},
    {"list_half_blank", "1.8 m to ft; in",          kFormatFixed,      2, "1.8 meter = 5 ft 10.87 in"},
    {"list_three",      "10000 s to hr;min;sec",    kFormatAuto,       7, "10000 second = 2 h 46 min 40 s"},
    {"list_fraction",   "1.99 m to ft;1/4 in",      kFormatAuto,       7, "1.99 meter ≈ 6 ft 6 1/4 in (nearest 1/4 in, rounded down by 0.0965 in)"},
    {"list_no_number",  "m to ft;in",               kFormatFixed,      2, "1 meter = 3 ft 3.37 in"},
    {"sum_three",       "1 h + 20 min + 5 s to s",  kFormatAuto,       7, "1 hour 20 minute 5 second = 4805 second"},
    {"sum_words",       "1 h, 20 min and 5 s to s", kFormatAuto,       7, "1 hour 20 minute 5 second = 4805 second"},
    {"sum_plus",        "1 mile plus 200 yards in yd", kFormatAuto,    7, "1 mile 200 yard = 1960 yard"},
    {"sum_no_target",   "12 megabytes + 34 kilobytes + 56 bytes", kFormatAuto, 7, "12 megabyte 34 kilobyte 56 byte (octet) = 12034056 byte (octet)"},
    {"sum_fraction",    "5 ft + 3 in + 1/2 in",     kFormatAuto,       7, "5 foot 3 inch 0.5 inch = 63.5 inch"},
    {"sum_with_mixed",  "2 lb 3 oz + 4 oz to g",    kFormatFixed,      2, "2 pound 3 ounce 4 ounce = 1105.63 gram"},
    {"sum_to_list",     "5 ft + 30 in to yd;ft;in", kFormatAuto,       7, "5 foot 30 inch = 2 yd 1 ft 6 in"},
    {"sum_substance",   "1 cup flour + 2 tbsp to g", kFormatFixed,     2, "1 cup 2 table spoon = 140.53 gram"},
};
// clang-format on

class ComposedTest : public QueryTest, public testing::WithParamInterface<ComposedCase> {};

TEST_P(ComposedTest, Text) {
    const ComposedCase& c = GetParam();
    AnswerOptions o;
    o.format_line = c.format;
    o.decimals = c.precision;
    EXPECT_EQ(AnswerText(c.text, o), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Table, ComposedTest, testing::ValuesIn(kComposedCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A mixed output's value is the one its text shows; a fraction's stays the
// exact one, and the text says how far the fraction is from it.
TEST_F(QueryTest, ComposedValueInTheLastUnit) {
    const query::Answer mixed = query::AnswerQuery(Read("1.75 m to ft in"));
    EXPECT_NEAR(static_cast<double>(mixed.value), 68.89763779527559, 1e-12);
    EXPECT_EQ(mixed.fraction_denominator, 0);
    const query::Answer fraction = query::AnswerQuery(Read("-3.7 in to 1/16 in"));
    EXPECT_EQ(fraction.value_text, "-3.7");
    EXPECT_EQ(fraction.result_text, "-3 11/16 in");
    EXPECT_EQ(fraction.fraction, "-3 11/16");
    EXPECT_EQ(fraction.fraction_denominator, 16);
    EXPECT_FALSE(fraction.fraction_exact);
}

TEST_F(QueryTest, NotesSayHowTheQueryWasRead) {
    Query q = Read("10 mile to km");
    EXPECT_EQ(q.read_as,
              "read as: 10 mile [british & us] -> kilometer [metric]; mile as british & us (the "
              "common system), not russian or greek");
    EXPECT_TRUE(q.NeedsNote());
    q = Read("10 mi km");
    EXPECT_EQ(q.read_as, "read as: 10 mile [british & us] -> kilometer [metric]");
    EXPECT_FALSE(q.NeedsNote());
    q = Read("1 l to kg");
    EXPECT_TRUE(q.substance_defaulted);
    EXPECT_EQ(q.read_as,
              "read as: 1 liter [metric volume] -> kilogram [metric mass] (Weight to Volume); "
              "density: water, pure (39F, 4C ) 1 kg/l, no substance named; also Cooking");
    q = Read("1 cup to g");
    EXPECT_EQ(q.category_id, kCooking);
    EXPECT_TRUE(q.substance_defaulted);
    EXPECT_EQ(q.substance, kCookingWaterRow);
    q = Read("2 cups flour to g");
    EXPECT_FALSE(q.substance_defaulted);
    EXPECT_EQ(q.read_as,
              "read as: 2 cup [u.s. & british] -> gram [european] (Cooking); substance: flour, "
              "U.S. all-purpose 0.528 kg/l; cups as u.s. & british (U.S. units, the default), "
              "not european");
    // A volume against a volume needs no density, so nothing is defaulted.
    q = Read("1 cup to tbsp");
    EXPECT_EQ(q.category_id, 3);
    EXPECT_FALSE(q.substance_defaulted);
    // A fractional output names its step; a capital C's kilocalorie says why.
    q = Read("3.7 in to ft 1/16 in");
    EXPECT_EQ(q.read_as,
              "read as: 3.7 inch [british & us] -> foot [british & us] + 1/16 inch [british & us]");
    q = Read("100 Cal to kJ");
    EXPECT_EQ(q.read_as,
              "read as: 100 kilocalorie (thermochemical) [common] -> kilojoule [si]; Cal as "
              "kilocalorie (thermochemical) [common] (a Calorie with a capital C is a "
              "kilocalorie), not calorie (thermochemical) [common] or calorie [common]; "
              "kilocalorie (thermochemical) here is 4.184 kJ, the food Calorie of food labels "
              "(the International Table kilocalorie is 4.1868 kJ)");
    // The International Table kilocalorie, asked for by its list line, says which it is.
    q = Read("100 kilocalorie [common] to kJ");
    EXPECT_EQ(q.read_as,
              "read as: 100 kilocalorie [common] -> kilojoule [si]; kilocalorie here is the "
              "International Table one (4.1868 J a calorie; the thermochemical calorie is 4.184 "
              "J)");
    q = Read("2000 calories to kJ");
    EXPECT_EQ(q.read_as,
              "read as: 2000 kilocalorie (thermochemical) [common] -> kilojoule [si]; calories as "
              "food Calories (100 or more are a meal's or a diet's); kilocalorie (thermochemical) "
              "here is 4.184 kJ, the food Calorie of food labels (the International Table "
              "kilocalorie is 4.1868 kJ)");
    q = Read("1 pound to kg");
    EXPECT_EQ(
        q.read_as,
        "read as: 1 pound [u.s. & british] -> kilogram [metric]; pound as u.s. & british (the "
        "common system), not apothecaries, troy or russian");
    q = Read("1 minute to second");
    EXPECT_EQ(q.category_id, 8);
    EXPECT_TRUE(q.ambiguous);
}

TEST_F(QueryTest, BelowAbsoluteZeroIsRefusedWithTheWindowsText) {
    query::Answer a = query::AnswerQuery(Read("-500 C to K"));
    EXPECT_TRUE(a.refused);
    EXPECT_EQ(a.text, kBelowAbsoluteZeroAnswer);
    a = query::AnswerQuery(Read("-273.15 C to K"));
    EXPECT_FALSE(a.refused);
    EXPECT_EQ(a.text, "-273.15 degrees Celsius = 0 kelvin");
}

TEST_F(QueryTest, ListingIsTheEnginesListing) {
    AnswerOptions o;
    o.with_listing = true;
    const Query q = Read("10 mile to km");
    const query::Answer a = query::AnswerQuery(q, o);
    EXPECT_EQ(a.listing, Convert(query::StateOf(q, o))->listing);
    bool found = false;
    for (const query::ListingRow& row : a.rows)
        found = found || (row.label == "kilometer(km)" && row.value == "16.09344");
    EXPECT_TRUE(found);
    EXPECT_EQ(a.value_text, "16.09344");
}

struct ErrorCase {
    const char* name;
    const char* text;
    ErrorKind kind;
    const char* message;
};

// clang-format off
const ErrorCase kErrorCases[] = {
    {"empty",          "   ",                    ErrorKind::kEmpty,        "empty query"},
    {"not_a_number",   "lots mile to km",         ErrorKind::kNotANumber,   "not a number: \"lots\""},
    {"not_grouped",    "1234,567 ft to m",       ErrorKind::kNotANumber,   "not a number: \"1234,567\""},
    {"decimal_comma",  "1,5 ft to m",            ErrorKind::kNotANumber,   "not a number: \"1,5\""},
    {"overflow",       "1e99999 m to ft",        ErrorKind::kNotANumber,   "not a number: \"1e99999\""},
    {"unknown_unit",   "10 mlie to km",          ErrorKind::kUnknownUnit,  "unknown unit \"mlie\"; did you mean \"mile [british & us]\", \"mile [russian]\" or \"mile [greek]\"?"},
    {"unknown_target", "10 mile to kmz",         ErrorKind::kUnknownUnit,  "unknown unit \"kmz\""},
    {"incompatible",   "10 mile to kg",          ErrorKind::kIncompatible, "\"mile [british & us]\" (Distance and Length) and \"kilogram [metric]\" (Mass and Weight) do not convert into each other"},
    // Found by fuzzing: a Chinese weight and a litre added up through a density.
    {"mass_plus_volume", "05lis (small 0l N", ErrorKind::kIncompatible, "\"li [chinese]\" (a mass) and \"liter [metric]\" (a volume) do not add up: a sum takes quantities of one kind"},
    {"no_target",      "10 mile",                ErrorKind::kNoTarget,     "nothing to convert to (add \"to UNIT\")"},
    {"no_unit",        "10 to km",               ErrorKind::kSyntax,       "\"10\" needs a unit"},
    {"substance_elsewhere", "1 tea spoon of basalt in kg", ErrorKind::kNoSubstance,  "\"basalt\" names a substance of Weight to Volume, which does not hold all of these units"},
    {"two_numbers",    "5 ft 11 12 to cm",       ErrorKind::kSyntax,       "\"11\" needs a unit"},
    {"zero_fraction",  "1/0 m to ft",            ErrorKind::kNotANumber,   "not a number: \"1/0\""},
    {"slash_first",    "1 in to /2 in",          ErrorKind::kUnknownUnit,  "unknown unit \"/2 in\""},
    {"mixed_same",     "1 m to ft ft",           ErrorKind::kSyntax,       "a mixed output lists its units largest first: \"foot [british & us]\" is not larger than \"foot [british & us]\""},
    {"two_letters",    "1 cup oa to g",          ErrorKind::kUnknownSubstance, "unknown substance \"oa\"; did you mean \"oats\", \"oak, red\" or \"oats, rolled\"?"},
    {"sixty_seconds",  "5:60 min to s",          ErrorKind::kNotANumber,   "not a number: \"5:60\""},
    {"bare_after_mile", "1 mi 3 to km",          ErrorKind::kSyntax,       "\"3\" needs a unit"},
    {"question_only",  "how many g in",          ErrorKind::kSyntax,       "how many of what in what? (\"how many g in 1 cup of flour\")"},
    {"bad_fraction",   "1 in to 1/5 in",         ErrorKind::kBadFraction,  "\"1/5\": the last part rounds to 1/2, 1/3, 1/4, 1/8, 1/16, 1/32 or 1/64 only"},
    {"no_substance",   "10 mile to km flour",    ErrorKind::kNoSubstance,  "a substance (\"flour, U.S. all-purpose\") takes part only between a mass and a volume in Cooking or Weight to Volume, not in Distance and Length"},
    {"temps_add",      "5 C 3 F to K",           ErrorKind::kSyntax,       "temperatures do not add up"},
    {"mixed_order",    "1 m to in ft",           ErrorKind::kSyntax,       "a mixed output lists its units largest first: \"inch [british & us]\" is not larger than \"foot [british & us]\""},
    {"no_common_category", "1 cup 1 g to gal",  ErrorKind::kIncompatible, "these units do not convert into each other"},
    {"stray_typo",     "5 ft inchs to cm",       ErrorKind::kUnknownUnit,  "unknown unit \"inchs\""},
    {"stray_unit",     "10 km hr to mi",         ErrorKind::kUnknownUnit,  "unknown unit \"hr\""},
    {"of_unit_typo",   "10 inches of merkury to mm", ErrorKind::kUnknownUnit, "unknown unit \"merkury\""},
    {"of_unit_word",   "1 foot of water to cm",  ErrorKind::kNoSubstance,  "a substance (\"water, pure (39F, 4C )\") takes part only between a mass and a volume in Cooking or Weight to Volume, not in Distance and Length"},
    {"unit_of_words",  "1 barrel of oil equivalent to GJ", ErrorKind::kUnknownUnit, "unknown unit \"barrel of oil equivalent\""},
    {"target_first",   "W -> J",                 ErrorKind::kIncompatible, "\"watt [si]\" (Power) and \"joule [si]\" (Energy and Work) do not convert into each other; these convert: \"watt hour [common]\" to \"joule [si]\", \"watt second [common]\" to \"joule [si]\", \"watt [si]\" to \"joule per second [common]\""},
    {"list_wrong_part", "1 m to ft;inz",         ErrorKind::kUnknownUnit,  "unknown unit \"inz\""},
    {"list_no_first",  "1 m to ;in",             ErrorKind::kSyntax,       "a list of units starts with a unit, not \";\""},
    {"list_order",     "1 m to in;ft",           ErrorKind::kSyntax,       "a mixed output lists its units largest first: \"inch [british & us]\" is not larger than \"foot [british & us]\""},
    {"sum_two_kinds",  "5 kg + 3 m to g",        ErrorKind::kIncompatible, "\"kilogram [metric]\" (Mass and Weight) and \"meter [metric]\" (Distance and Length) do not add up: a sum takes quantities of one kind"},
    {"sum_two_kinds_bare", "1 h + 3 km",         ErrorKind::kIncompatible, "\"hour [common]\" (Time) and \"kilometer [metric]\" (Distance and Length) do not add up: a sum takes quantities of one kind"},
    {"sum_mass_volume", "1 cup + 100 g to ml",   ErrorKind::kIncompatible, "\"cup [u.s. & british]\" (a volume) and \"gram [european]\" (a mass) do not add up: a sum takes quantities of one kind"},
    {"sum_named_mass_volume", "1 cup flour + 100 g to g", ErrorKind::kIncompatible, "\"cup [u.s. & british]\" (a volume) and \"gram [european]\" (a mass) do not add up: a sum takes quantities of one kind"},
    {"sum_weighed",    "1 cup + 2 tbsp to g",    ErrorKind::kNoSubstance,  "a sum of \"cup [u.s. & british]\" (a volume) to \"gram [european]\" (a mass) takes a substance's density: name the substance"},
    {"sum_substances", "2 cups flour + 1 cup sugar to g", ErrorKind::kSyntax, "two substances: \"flour\" and \"sugar\""},
    {"no_number",      "room temperature in f",  ErrorKind::kNotANumber,   "no number: \"room temperature\" names no quantity; write one, as \"NUMBER UNIT in f\""},
    {"speed_of_sound", "speed of sound in km/h", ErrorKind::kIncompatible, "the speed of sound has no one value: it depends on what it travels through and how warm that is (about 343 m/s in air at 20 C, 1481 m/s in water); write it as a number (\"343 m/s to mph\") or name \"mach\" for the catalogue's 331.46 m/s"},
    {"which_chocolate", "1 cup of chocolate in grams", ErrorKind::kUnknownSubstance, "substance \"chocolate\" could be \"chocolate chips\" or \"chocolate, grated\" or \"chocolate, melted\" (and others) in Cooking; name one of them"},
};
// clang-format on

class ErrorTest : public QueryTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTest, KindAndMessage) {
    const ErrorCase& c = GetParam();
    const query::ReadResult r = query::ReadQuery(std::string(c.text));
    const auto* e = std::get_if<QueryError>(&r);
    ASSERT_NE(e, nullptr) << "read as " << std::get<Query>(r).read_as;
    EXPECT_EQ(e->kind, c.kind);
    if (c.kind == ErrorKind::kUnknownUnit && std::string(c.message).find(';') == std::string::npos)
        EXPECT_EQ(e->message.substr(0, std::string(c.message).size()), c.message);
    else
        EXPECT_EQ(e->message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorTest, testing::ValuesIn(kErrorCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A substance is named by words that match it: stop words are left out, a
// single letter is a whole word of the name, each typed word takes a word of
// its own. Letters that only start words of a name, or stop words alone, name
// nothing, and the query is refused rather than read through a stray density.
struct SubstanceCase {
    const char* name;
    const char* text;
    const char* substance;  // the row read; nullptr: refused
};

// clang-format off
const SubstanceCase kSubstanceCases[] = {
    {"alias",           "2 cups flour to g",              "flour, U.S. all-purpose"},
    {"of_after_unit",   "1 cup of sugar in grams",        "sugar, granulated"},
    {"on_the_target",   "1 cup to g of flour",            "flour, U.S. all-purpose"},
    {"word_order",      "1 cup brown sugar to g",         "sugar, brown"},
    {"partial_words",   "1 cup brown sug to g",           "sugar, brown"},
    {"two_word_name",   "1 tbsp olive oil to g",          "olive oil"},
    {"stop_words_in",   "1 cup corn on the cob to g",     "corn, on the cob"},
    {"of_in_name",      "1 tsp cream of tartar to g",     "cream of tartar"},
    {"article_out",     "1 cup of the flour to g",        "flour, U.S. all-purpose"},
    {"whole_letter",    "1 l of n butyl alcohol to kg",   "n-butyl alcohol (68F, 20C)"},
    {"material",        "1 cubic foot of steel in pounds", "steel - rolled "},
    // Found by fuzzing: letters and stop words read as a substance.
    {"letters_lily",    "1 l l t l n",                    nullptr},
    {"stop_andesite",   "1 l and an n",                   nullptr},
    {"letters_corn",    "1 l t-on o kg",                  nullptr},
    {"letters_butyl",   "C n :C n :C--",                  nullptr},
    {"letters_to_kg",   "1 l l t l to kg",                nullptr},
    {"stop_only",       "1 cup and to g",                 nullptr},
    {"article_only",    "1 cup of the to g",              nullptr},
    {"stop_pair",       "1 l on the to kg",               nullptr},
    {"letter_starts",   "1 l n b c to kg",                nullptr},
    {"two_letters",     "1 l t o to kg",                  nullptr},
    {"one_word_twice",  "1 l of lily lily to kg",         nullptr},
    {"short_starts",    "1 cup br sug to g",              nullptr},
    {"three_letters",   "2 cups fur to g",                nullptr},
    {"letter_of_us",    "2 cups flo\x7fs to g",           nullptr},
    {"letter_of_us_sp", "2 cups flo s to g",              nullptr},
};
// clang-format on

class SubstanceTest : public QueryTest, public testing::WithParamInterface<SubstanceCase> {};

TEST_P(SubstanceTest, NamedOnlyByWordsThatMatchIt) {
    const SubstanceCase& c = GetParam();
    const query::ReadResult r = query::ReadQuery(std::string(c.text));
    const Query* q = std::get_if<Query>(&r);
    if (q == nullptr) {
        EXPECT_EQ(c.substance, nullptr) << std::get<QueryError>(r).message;
        return;
    }
    std::string named;  // the row the query was read with, if one was named
    if (q->substance >= 0 && !q->substance_defaulted)
        named =
            (q->substance_table == query::SubstanceTable::kCooking ? CookingIngredients : Materials)
                .at(static_cast<std::size_t>(q->substance))
                .name;
    EXPECT_EQ(named, c.substance == nullptr ? "" : c.substance) << q->read_as;
}

INSTANTIATE_TEST_SUITE_P(Table, SubstanceTest, testing::ValuesIn(kSubstanceCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Forty words are read; the forty-first is the one refused.
TEST_F(QueryTest, AQueryOfFortyWordsIsReadAndOfFortyOneRefused) {
    std::string text = "1 m to";
    for (int i = 0; i < 37; ++i) text += " ft";
    const auto message = [](const std::string& t) {
        const query::ReadResult r = query::ReadQuery(t);
        const auto* e = std::get_if<QueryError>(&r);
        return e == nullptr ? std::string() : e->message;
    };
    EXPECT_NE(message(text), "a query of more than 40 words");
    EXPECT_EQ(message(text + " ft"), "a query of more than 40 words");
}

TEST_F(QueryTest, UnknownNamesComeWithAtMostThreeSuggestions) {
    const query::ReadResult r = query::ReadQuery(std::string("2 cups flourr to g"));
    const auto* e = std::get_if<QueryError>(&r);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, ErrorKind::kUnknownSubstance);
    EXPECT_LE(e->suggestions.size(), 3u);
    EXPECT_FALSE(e->suggestions.empty());
}

// Independent reference values, worked out with GNU units (units -t), to the
// digits it prints; our factors come from their own definitions.
struct ReferenceCase {
    const char* text;
    double value;
};

TEST_F(QueryTest, EverydayValuesAgreeWithAnIndependentReference) {
    // clang-format off
    const ReferenceCase cases[] = {
        {"10 mile to km",        16.09344},   // units -t '10 mile' km
        {"100 km/h to mph",      62.137119},  // units -t '100 km/hour' mph
        {"-40 F in C",           -40},        // units -t 'tempF(-40)' tempC
        {"30 mpg to l/100 km",   7.8404861},  // units -t '100 km / (30 mi/gal)' liter
        {"5 ft 3 in to cm",      160.02},     // units -t '5 ft + 3 in' cm
        {"1.75 m to in",         68.897638},  // units -t '1.75 m' in
        {"5 lb to kg",           2.2679619},  // units -t '5 lb' kg
        {"12 gal to l",          45.424941},  // units -t '12 gallon' liter
        {"8 fl oz to ml",        236.58824},  // units -t '8 floz' ml
        {"1 cup sugar to g",     191.63647},  // units -t '0.81 * 1 cup * g/cm^3' g
    };
    // clang-format on
    for (const ReferenceCase& c : cases) {
        const Real v = query::AnswerQuery(Read(c.text)).value;
        EXPECT_NEAR(static_cast<double>(v), c.value, std::fabs(c.value) * 1e-6) << c.text;
    }
}

TEST_F(QueryTest, ReadsAndWritesADecimalPointUnderACommaLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale de_DE.UTF-8 is missing: run scripts/install-deps.sh";
    const query::Answer a = query::AnswerQuery(Read("1.5 km to 1/2 m"));
    const query::Answer b = query::AnswerQuery(Read("100 km/h to mph"));
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(a.text, "1.5 kilometer = 1500 m exactly");
    EXPECT_EQ(b.text, "100 kilometer per hour = 62.1371192237334 mile per hour");
    EXPECT_EQ(b.value_text, "62.137119223733397");
}

TEST_F(QueryTest, CommandLineWordsAreJoined) {
    const query::ReadResult r = query::ReadQuery(std::vector<std::string>{"10", "mi", "km"});
    ASSERT_TRUE(std::holds_alternative<Query>(r));
    EXPECT_EQ(query::AnswerQuery(std::get<Query>(r)).text, "10 mile = 16.09344 kilometer");
}

}  // namespace

namespace {

// The rules that choose one reading, each with its own rows; a reader's
// system is set per row, so the rows hold under any locale.
struct RuleCase {
    const char* rule;
    query::MeasureSystem system;
    const char* text;
    double value;       // the answer the reader means
    const char* noted;  // a part of read_as that says the choice; "" for none
};

constexpr auto US = query::MeasureSystem::kUS;
constexpr auto UK = query::MeasureSystem::kUK;
constexpr auto SI = query::MeasureSystem::kMetric;

// clang-format off
const RuleCase kRuleCases[] = {
    {"density",    US, "8 oz to ml",                        236.5882365, "oz as u.s. liquid"},
    {"density",    US, "2 cups of flour to tbsp",           32,          "\"flour\" left out: no density is needed between these units"},
    {"density",    US, "2 cups flour to g",                 249.837177744, "substance: flour"},
    {"density",    US, "1 lb 8 oz to kg",                   0.680388555, ""},
    {"one_system", US, "1 tablespoon to teaspoons",         3,           "one system"},
    {"one_system", US, "how many fluid ounces in a cup",    8,           ""},
    {"one_system", UK, "1 gallon to fl oz",                 160,         ""},
    {"one_system", UK, "1 tablespoon to teaspoons",         3,           ""},
    {"system",     US, "1 gallon to liters",                3.785411784, "gallon as u.s. liquid"},
    {"system",     UK, "1 gallon to liters",                4.54609,     "British units"},
    {"system",     US, "30 miles per gallon to l/100km",    7.8404861111,   ""},
    {"system",     US, "30 mpg to l/100km",                 7.8404861111,   ""},
    {"system",     UK, "30 mpg to l/100km",                 9.41603121106,     ""},
    {"system",     UK, "1 ton to kg",                       1016.0469088, "ton long"},
    {"system",     US, "1 ton to kg",                       907.18474,   "ton short"},
    {"system",     UK, "1 cwt to lb",                       112,         ""},
    {"system",     UK, "2 tons to kg",                      2032.0938176, "ton long"},
    {"system",     UK, "1 tablespoon to fl oz",             0.527926196, ""},
    {"system",     UK, "1 tbsp sugar to g",                 12.15,       "european"},
    {"system",     UK, "1 gal/min to l/s",                  0.0757681667, "British units"},
    {"system",     US, "1 gal/min to l/s",                  0.0630901964, ""},
    {"system",     UK, "1 US gallon per minute to l/s",     0.0630901964, ""},
    {"system",     SI, "1 cup to ml",                       250,         "metric units"},
    {"system",     SI, "1 gallon to l",                     3.785411784, ""},
    {"named",      UK, "1 US gallon to l",                  3.785411784, ""},
    {"named",      US, "1 pint UK to ml",                   568.26125,   ""},
    {"named",      US, "2 metric cups to ml",               500,         ""},
    // A system word after the unit reads as before it, whatever separator follows.
    {"named",      US, "1 quart UK into l",                 1.1365225,   ""},
    {"named",      US, "1 ton UK to kg",                    1016.0469088, ""},
    {"named",      US, "1 fl oz UK to ml",                  28.4130625,  ""},
    {"named",      UK, "1 gallon US to l",                  3.785411784, ""},
    {"named",      US, "1 ton metric to kg",                1000,        ""},
    {"named",      US, "1 UK mile to km",                   1.609344,    ""},
    // Words that name a system of their own: dry and short are American, long British.
    {"named",      UK, "1 dry pint to l",                   0.5506104713575, ""},
    {"named",      UK, "1 short ton to kg",                 907.18474,   ""},
    {"named",      US, "1 long ton to kg",                  1016.0469088, ""},
    {"named",      US, "1 brit pint to ml",                 568.26125,   ""},
    {"named",      US, "1 English pint to ml",              568.26125,   ""},
    {"named",      US, "1 British pint to ml",              568.26125,   ""},
    {"named",      US, "1 imperial pint to ml",             568.26125,   ""},
    {"named",      UK, "1 American pint to ml",             473.176473,  ""},
    {"named",      UK, "1 USA pint to ml",                  473.176473,  ""},
    {"named",      UK, "1 U.S. pint to ml",                 473.176473,  ""},
    // A system word in brackets, as recipes write it.
    {"named",      US, "1 pint (UK) to ml",                 568.26125,   ""},
    {"named",      US, "1 pint (uk) to ml",                 568.26125,   ""},
    {"named",      US, "1 gallon (imperial) to l",          4.54609,     ""},
    {"named",      US, "2 cups (metric) to ml",             500,         ""},
    {"named",      UK, "1 gallon (US) to l",                3.785411784, ""},
    {"named",      UK, "1 gallon (U.S.) to l",              3.785411784, ""},
    {"named",      UK, "1 gallon (us) to l",                3.785411784, ""},
    // A unit whose name holds the system word before the plain one.
    {"named",      US, "1 metric horsepower to W",          735.49875,   ""},
    {"named",      US, "1 horsepower metric to W",          735.49875,   ""},
    {"named",      US, "1 metric tonne to kg",              1000,        ""},
    {"convention", US, "1 oz of gold in grams",             31.1034768,  "troy"},
    {"convention", US, "1 oz of silver in grams",           31.1034768,  "troy"},
    {"convention", US, "1 oz of platinum in grams",         31.1034768,  "troy"},
    {"convention", US, "1 oz of palladium in grams",        31.1034768,  "troy"},
    {"convention", US, "1 lb of gold in grams",             373.2417216, "troy"},
    {"convention", US, "2000 Calories to kJ",               8368,        "kilocalorie"},
    // Food labels, chemistry and GNU units: the thermochemical calorie, 4.184 J.
    {"convention", US, "100 kcal in kj",                    418.4,       "kcal as kilocalorie (thermochemical)"},
    {"convention", US, "50 kJ to kcal",                     11.950286806883365, "food labels and chemistry"},
    {"convention", US, "1 kilocalorie to kJ",               4.184,       ""},
    {"convention", US, "1 cal to J",                        4.184,       "cal as calorie (thermochemical)"},
    {"convention", US, "1 food calorie to kJ",              4.184,       ""},
    {"convention", US, "1 kcal [common] to kJ",             4.1868,      "International Table"},
    // A spelt-out count of a meal's or a diet's size is of food Calories.
    {"convention", US, "2000 calories to kJ",               8368,        "calories as food Calories"},
    {"convention", US, "100 calories in kJ",                418.4,       "calories as food Calories"},
    {"convention", US, "how many quarts in a peck",         8,           "quarts as u.s. dry"},
    {"convention", US, "1 bushel to pints",                 64,          "pints as u.s. dry (dry measure with dry measure)"},
    {"convention", US, "1 gallon to quarts",                4,           "liquid measure before dry"},
    {"convention", US, "1 troy ounce to ounces",            1.097142857, ""},
    {"convention", US, "10 troy oz to oz",                  10.97142857, ""},
    {"convention", US, "100 bhp to kW",                     74.569987158, "not horsepower, boiler"},
    {"convention", US, "1 barrel to liters",                119.240471196, "liquid measure before dry"},
    // Beside oil a barrel is the oil barrel of 42 U.S. gallons; a weight keeps the oil's density.
    {"convention", US, "1 barrel of oil in litres",         158.987294928, "\"oil\" left out"},
    {"convention", US, "1 m3 to barrels of oil",            6.28981077043, "barrels as oil barrel"},
    {"convention", US, "1 barrel of crude oil, Texas in kg", 138.795908472, "barrel as oil barrel"},
    {"convention", US, "1 barrel crude oil to l",           158.987294928, "barrel as oil barrel (42 U.S. gallons, beside \"crude oil\")"},
    {"convention", US, "2 barrels of Brent crude to gal",   84,          "barrels as oil barrel"},
    {"convention", UK, "2 barrels of Brent crude to gal",   69.9446315088, "gal as british liquid & dry"},
    {"convention", US, "1 barrel of beer to gal",           31.5,        "barrel as u.s. liquid"},
    {"system",     UK, "1 gill to ml",                      142.0653125, "gill as british liquid & dry (British units"},
    {"system",     US, "1 gill to ml",                      118.29411825, "gill as u.s. liquid"},
    {"named",      UK, "1 US gill to ml",                   118.29411825, ""},
    {"density",    US, "1 stick of butter in grams",        113.44405940175, ""},
    {"density",    US, "2 sticks of butter to tbsp",        16,          "\"butter\" left out"},
    {"convention", US, "how many ounces in a cup",          8,           ""},
    {"convention", US, "1 ounces to ml",                    29.5735295625, ""},
    {"convention", US, "8 ounces of flour to g",            226.796185,  ""},
    {"density",    UK, "1 pint of water in pounds",         1.25280160687, "Capacity and Volume against Mass and Weight"},
    {"density",    UK, "1 gallon of water to lbs",          10.0224135, ""},
    {"density",    US, "1 pint of water in pounds",         1.04317554703, ""},
    {"density",    US, "1 quart of water to lbs",           2.08635111300, "substance: water"},
    {"density",    US, "1 cup milk to g",                   244.159060068, "milk (59F, 15C)"},
    {"convention", US, "1 oz of gold to ml",                1.60991080745, "troy"},
    {"case",       US, "5 NM to km",                        9.26,        ""},
    {"case",       US, "5 nm to mm",                        0.000005,    ""},
    {"case",       US, "1 MB to Mb",                        8,           "megabyte here is 1,000,000 bytes"},
    {"case",       US, "1 MiB to Mb",                       8.388608,    "megabyte here is 1,048,576 bytes"},
    {"case",       US, "100 Mb to MB",                      12.5,        ""},
    {"case",       US, "1 MBps to Mbps",                    8,           "megabyte per second here is 1,000,000 bytes per second"},
    {"case",       US, "1 MiB/s to Mbps",                   8.388608,    "megabyte per second here is 1,048,576 bytes per second"},
    {"case",       US, "1 m3 sand to t",                    1.602,       ""},
    {"case",       US, "2 T to tsp",                        6,           ""},
    {"case",       US, "1013 mb to hPa",                    1013,        ""},
    // words around the query
    {"stray",      US, "body temperature 37 c in f",        98.6,        "; ignored: body, temperature"},
    {"stray",      US, "oven at 220c in f",                 428,         "; ignored: oven, at"},
    {"stray",      US, "30 km/h wind to mph",               18.64113576712, "; ignored: wind"},
    {"stray",      US, "2 inches of rain to mm",            50.8,        "; ignored: rain"},
    {"stray",      US, "how far is 5 km in miles",          3.10685596118667, "; ignored: how, far, is"},
    {"stray",      UK, "my weight 70 kg in lbs",            154.323583529414, "; ignored: my, weight"},
    {"stray",      US, "10 cm of snow in inches",           3.93700787401575, "; ignored: snow"},
    {"stray",      US, "2 cups flour to g",                 249.837177744, "substance: flour"},
    // runners
    {"runners",    US, "5k in miles",                       3.10685596118667, "k after a number as kilometer"},
    {"runners",    US, "10K run in miles",                  6.21371192237334, "ignored: run"},
    {"runners",    US, "5K to C",                           -268.15,     ""},
    {"runners",    US, "8 minute mile to km/h",             12.07008,    ""},
    {"runners",    US, "a 7-minute mile in min/km",         4.34959834566134, ""},
    {"runners",    US, "8:00 min/mile pace in min/km",      4.97096953789867, "ignored: pace"},
    {"runners",    US, "a marathon in miles",               26.2187574564543, ""},
    {"runners",    US, "half marathon to km",               21.0975,     ""},
    {"runners",    US, "2 marathons in km",                 84.39,       ""},
    // spellings of one symbol
    {"spelling",   US, "1 \u00c5 -> nm",                    0.1,         ""},
    {"spelling",   US, "1 \u212b -> nm",                    0.1,         ""},
    {"spelling",   US, "1 gallon -> inch\u00b3",            231,         ""},
    {"spelling",   US, "2 feet\u00b2 to in\u00b2",          288,         ""},
    {"spelling",   US, "100 gradians to degrees",           90,          ""},
    {"spelling",   US, "60 watt-hours to joules",           216000,      ""},
    {"spelling",   US, "1 ft lbf/s to W",                   1.3558179483314004, ""},
    {"spelling",   US, "1000 \u03bcg to mg",                1,           ""},
    // separators
    {"separator",  US, "1m > cm",                           100,         ""},
    {"separator",  US, "1m>cm",                             100,         ""},
    {"separator",  US, "1m=?cm",                            100,         ""},
    {"separator",  US, "1 m \u2192 cm",                     100,         ""},
    // digits in groups
    {"groups",     US, "6 561 ft to m",                     1999.7928,   ""},
    {"groups",     US, "6\u2009561 ft to m",                1999.7928,   ""},
    {"groups",     US, "6\u202f561ft to m",                 1999.7928,   ""},
    {"groups",     US, "1 000 000 s to days",               11.5740740740741, ""},
    {"groups",     US, "5 ft 11 to cm",                     180.34,      ""},
    {"groups",     UK, "3 metres 40 in feet",               11.1548556430446, ""},
    {"groups",     US, "1 m 80 in ft",                      5.90551181102362, ""},
    {"groups",     US, "1 1/2 cups to ml",                  354.88235475, ""},
    {"leading",    US, "speed of 60 mph in km/h",           96.56064,    "ignored: speed, of"},
    {"leading",    US, "room temperature 21 C in F",        69.8,        "ignored: room, temperature"},
    {"leading",    US, "wind speed 30 km/h to mph",         18.6411357671, "ignored: wind, speed"},
    {"leading",    US, "sugar 200 g to cups",               1.04364267598, "substance: sugar"},
    {"leading",    US, "flour weight 200 g to cups",        1.60104274156, "substance: flour"},
    {"leading",    UK, "the 2 pints to ml",                 1136.5225,   "ignored: the"},
    // a bare ounce of a liquid beside a volume is a fluid ounce; of a solid, a weight
    {"poured",     US, "3 cups of milk to ounces",          24,          "\"ounces\" as fluid ounces: \"milk\" is a liquid"},
    {"poured",     US, "8 oz of milk in cups",              1,           "\"oz\" as fluid ounces"},
    {"poured",     US, "500 ml olive oil in oz",            16.9070113509215, "\"olive oil\" is a liquid"},
    {"poured",     UK, "1 pint of water in ounces",         20,          "\"water\" is a liquid"},
    {"poured",     US, "1 gallon of diesel in oz",          128,         "\"diesel\" is a liquid"},
    {"poured",     US, "8 oz flour in cups",                1.81555192904389, "substance: flour"},
    {"poured",     US, "1 cup butter in oz",                8.00324286948654, "substance: butter"},
    {"poured",     US, "16 oz milk in grams",               453.59237,   ""},
};
// clang-format on

class RuleTest : public QueryTest, public testing::WithParamInterface<RuleCase> {
protected:
    void TearDown() override {
        query::SetReaderSystem(query::MeasureSystem::kUS, "U.S. units, the default");
    }
};

TEST_P(RuleTest, ReadsWhatTheReaderMeansAndSaysSo) {
    const RuleCase& c = GetParam();
    query::SetReaderSystem(c.system, c.system == UK   ? "British units, --system uk"
                                     : c.system == SI ? "metric units, --system metric"
                                                      : "U.S. units, the default");
    const Query q = Read(c.text);
    if (q.from.empty()) return;
    const Real v = query::AnswerQuery(q).value;
    EXPECT_NEAR(static_cast<double>(v), c.value, std::fabs(c.value) * 1e-7) << q.read_as;
    EXPECT_NE(q.read_as.find(c.noted), std::string::npos) << q.read_as;
    if (*c.noted != 0) {
        EXPECT_TRUE(q.NeedsNote());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RuleTest, testing::ValuesIn(kRuleCases), [](const auto& test) {
    std::string name = std::string(test.param.rule) + "_" + std::to_string(test.index);
    return name;
});

// Where no reading says what the reader means, the query is refused.
TEST_F(QueryTest, RefusesRatherThanGuessingAVariant) {
    const std::pair<query::MeasureSystem, const char*> cases[] = {
        {UK, "1 cup to ml"},              // the British cup (284 ml) is not in the catalogue
        {US, "1 UK barrel of oil to l"},  // the oil barrel is a U.S. measure only
        {UK, "1 imperial barrel of crude to l"},
        {UK, "how many cups in a pint"},  // the cup first, though the pint is British
        {US, "1 UK cup to ml"},           // no British cup at all
        {UK, "1 UK cup to ml"},           // named British, the cup is the 284 ml one
        {US, "1 cup UK to ml"},           // nor a unit "to", read as UK, and the ml
        {US, "1 quart metric to l"},      // no metric quart, and the Roman one is not it
        {US, "1 metric mile to km"},      // runners mean 1500 m, not the mile
        {US, "1 metric foot to cm"},
        {US, "25 nm to miles"},     // a slip for NM, the nautical mile
        {US, "25 nm to km"},        // a kilometre is as long as the rule asks
        {US, "25 C to kg"},         // Celsius more likely than a cup of water
        {US, "50 calories to kJ"},  // a snack's kilocalories or the small calorie?
        {US, "1 cup honey in oz"},  // poured by the cup, sold by weight: either ounce
        {US, "8 oz maple syrup in ml"},
    };
    for (const auto& [system, text] : cases) {
        query::SetReaderSystem(system, "test");
        const query::ReadResult r = query::ReadQuery(std::string(text));
        EXPECT_TRUE(std::holds_alternative<QueryError>(r))
            << text << " read as " << std::get<Query>(r).read_as;
    }
    query::SetReaderSystem(US, "U.S. units, the default");
}

// Other converters' names and everyday forms around a query, each read as
// its own converter or its writer means it, checked against GNU units.
TEST_F(QueryTest, OtherConvertersNamesAndEverydayFormsRead) {
    const struct {
        query::MeasureSystem system;
        const char* text;
        double value;
    } cases[] = {
        {US, "3 usgallon to brgallon", 2.49802255388697},  // GNU units' one-word names
        {UK, "4 brpint to L", 2.273045},
        {US, "1 brfloz to ml", 28.4130625},
        {US, "tempF(212) to tempC", 100},  // a temperature function: absolute
        {US, "tempC(-5) in tempF", 23},
        {US, "25 degree_Celsius to degree_Fahrenheit", 77},  // Pint's snake_case
        {US, "1 kilowatt_hour to megajoule", 3.6},
        {UK, "1 UK_pint to milliliter", 568.26125},
        {US, "10 kilometer / hour to mile / hour", 6.21371192237334},  // a spaced quotient
        {UK, "1 kilometre / hour to metre / second", 0.277777777777778},
        {US, "10 kilometer/hour to mph", 6.21371192237334},
        {US, "1 lightyear -> km", 9460730472580.8},  // rink
        {US, "1 g in m/s2", 9.80665},                // beside an acceleration: standard gravity
        {UK, "3 g in ft/s\u00B2", 96.5221456692913},
        {US, "5 g to oz", 0.176369809747902},  // elsewhere still the gram
        {US, "72 pt in inches", 1},            // the desktop-publishing point
        {US, "12 point font in mm", 4.23333333333333},
        {US, "10 Punkt in mm", 3.52777777777778},  // German type sizes
        {US, "1 Didot-Punkt in mm", 0.375971510382829},
        {US, "1 electron volt in joules", 1.602176634e-19},  // names written apart
        {US, "1 kilonewton in kg force", 101.971621297793},
        {US, "1 baker's dozen in units", 13},
        {US, "2 picas in inches", 1.0 / 3},
        {US, "1 pt to ml", 473.176473},  // a pint, where a point cannot be meant
        {US, "i am 5 feet 10 inches, how many cm is that", 177.8},
        {UK, "a 20 mph zone in km/h", 32.18688},
        {US, "1 cup in ml", 236.5882365},  // the U.S. reader's is the U.S. cup
    };
    for (const auto& c : cases) {
        query::SetReaderSystem(c.system, "test");
        const Real v = query::AnswerQuery(Read(c.text)).value;
        EXPECT_NEAR(static_cast<double>(v), c.value, std::fabs(c.value) * 1e-12) << c.text;
    }
    query::SetReaderSystem(US, "U.S. units, the default");
}

// A query that stops before its target, or names no quantity at all, is told
// so, not that its last word is an unknown unit or not a number.
TEST_F(QueryTest, AMissingTargetOrQuantityIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"2 cups to", "nothing to convert to after \"to\" (add a unit: \"2 cups to UNIT\")"},
        {"pints to", "nothing to convert to after \"to\" (add a unit: \"pints to UNIT\")"},
        {"4 pints of",
         "nothing to convert to after \"of\" (add a substance and a unit: \"4 pints of "
         "SUBSTANCE to UNIT\")"},
        {"what's the time",
         "no quantity in \"the time\": write a number, its unit and the unit to convert to "
         "(\"10 mi to km\")"},
        {"hello",
         "no quantity in \"hello\": write a number, its unit and the unit to convert to (\"10 "
         "mi to km\")"},
    };
    for (const auto& [text, message] : cases) {
        const query::ReadResult r = query::ReadQuery(std::string(text));
        const auto* e = std::get_if<QueryError>(&r);
        ASSERT_NE(e, nullptr) << text;
        EXPECT_EQ(e->message, message) << text;
    }
    // "10 in": a closing "in" is the inch, which still needs a target.
    const query::ReadResult inch = query::ReadQuery(std::string("10 in"));
    ASSERT_TRUE(std::holds_alternative<QueryError>(inch));
    EXPECT_EQ(std::get<QueryError>(inch).kind, query::ErrorKind::kNoTarget);
}

// A refusal says what to write instead, in words that name the sizes.
TEST_F(QueryTest, RefusalsSayWhatToWriteInstead) {
    const struct {
        query::MeasureSystem system;
        const char* text;
        const char* message;
    } cases[] = {
        {UK, "1 cup to ml",
         "\"cup\" for a British reader is the British cup of 284 ml, which the catalogue lacks; "
         "say \"US cup\" (236.6 ml) or \"metric cup\" (250 ml), or use --system us"},
        {US, "1 UK cup to ml",
         "\"UK cup\": the catalogue has no British cup (a British cup is 284 ml); name another "
         "system or leave it out"},
        {US, "25 nm to miles",
         "\"nm\" is the nanometre (the nautical mile is NM or nmi); write NM for nautical miles, "
         "or nanometer"},
        {US, "25 C to kg",
         "\"C\" could be degrees Celsius or a cup; for a cup against a mass, write cup and name "
         "the substance (\"1 cup flour to g\")"},
        {US, "50 calories to kJ",
         "\"calories\" may be the small calorie (4.184 J) or the food Calorie, a kilocalorie "
         "(4184 J); write cal or kcal"},
        {US, "5 calories to joules",
         "\"calories\" may be the small calorie (4.184 J) or the food Calorie, a kilocalorie "
         "(4184 J); write cal or kcal"},
        // The refusal names the reader's pint, not the first one listed.
        {UK, "2 pints to metres",
         "\"pint [british liquid & dry]\" (Capacity and Volume) and \"meter [metric]\" (Distance "
         "and Length) do not convert into each other; these convert: \"pint [british liquid & "
         "dry]\" to \"cubic meter [metric]\""},
    };
    for (const auto& c : cases) {
        query::SetReaderSystem(c.system, c.system == UK   ? "British units, --system uk"
                                         : c.system == SI ? "metric units, --system metric"
                                                          : "U.S. units, the default");
        const query::ReadResult r = query::ReadQuery(std::string(c.text));
        const auto* e = std::get_if<QueryError>(&r);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->message, c.message) << c.text;
    }
    query::SetReaderSystem(US, "U.S. units, the default");
}

TEST_F(QueryTest, EverydayFormsRead) {
    const std::pair<const char*, double> cases[] = {
        {"kg to lb", 2.20462262184878},
        // Pasted or typed on a phone: the minus sign, curly marks and quotes.
        {"\u221210 \u00B0C to \u00B0F", 14},
        {"5\u2019 9\u201D to cm", 175.26},
        {"1 kilogramme to lb", 2.20462262184878},
        {"10 kts to km/h", 18.52},
        {"1 British ton in pounds", 2240},
        {"1 short hundredweight to lb", 100},
        {"1 long hundredweight to lb", 112},
        {"300 degrees Kelvin to C", 26.85},
        {"pound \u2192 kg", 0.45359237},
        {"half a cup to ml", 118.29411825},
        {"500 ml is how many cups", 2.11337641886519},
        {"10lb=kg", 4.5359237},
        {"6ft2 to cm", 187.96},
        {"6ft2 to m2", 0.55741824},
        {"5:30 min/km to min/mile", 8.851392},
        {"2 and a half cups to ml", 591.47059125},
        {"100 km per hour to mph", 62.1371192237334},
        {"1 pint of beer in ml", 473.176473},
        {"5 lbs of potatoes in kg", 2.26796185},
        {"a cup of coffee in ml", 236.5882365},
        {"1 gallon of water to lbs", 8.3454044520193},
        // Data sizes: decimal by their SI names and symbols, binary by the IEC ones.
        {"1 GB to MB", 1000},
        {"1 kB to bytes", 1000},
        {"2 TB to GB", 2000},
        {"500 GB in GiB", 465.661287307739},
        {"1 GiB to MB", 1073.741824},
        {"1 binary gigabyte to MB", 1073.741824},
        {"1 mebibyte to kibibytes", 1024},
        {"1 KiB in bytes", 1024},
        {"1 exabyte to petabytes", 1000},
        {"1 EiB to PiB", 1024},
        {"8 Mbit to MB", 1},
        {"100 Mbps to MB/s", 12.5},
        {"1 MiB/s to MB/s", 1.048576},
        {"10 MBps in Mbps", 80},
        {"two miles to km", 3.218688},
        {"how many seconds in a day", 86400},
        {"70 miles an hour to km/h", 112.65408},
        {"5/16\" in mm", 7.9375},
        {"1 fl oz of gold to ml", 29.5735295625},
        {"3 feet and 4 inches to cm", 101.6},
        {"1 lb plus 8 oz to kg", 0.680388555},
        {"1 lb + 8 oz to kg", 0.680388555},
        {"whats 10 mi in km", 16.09344},
        {"how much is 10 mi in km", 16.09344},
        {"24 liters a day to liters per hour", 1},
        // A unit of six words.
        {"5 seconds from 0 to 60 mph in seconds from 0 to 100 km/h", 5.17809326864445},
        {"1 cup (US) to ml", 236.5882365},
        {"10 m of water in bar", 0.98063754138},
    };
    for (const auto& [text, value] : cases) {
        const Query q = Read(text);
        if (q.from.empty()) continue;
        EXPECT_NEAR(static_cast<double>(query::AnswerQuery(q).value), value, value * 1e-9) << text;
    }
}

// Each number word and each fraction sign has its own value: a wrong one
// still reads, as another number, so every row names its value.
TEST_F(QueryTest, NumberWordsAndFractionSignsReadAsTheirValues) {
    const std::pair<const char*, double> cases[] = {
        {"two cm to mm", 20},
        {"three cm to mm", 30},
        {"four cm to mm", 40},
        {"five cm to mm", 50},
        {"six cm to mm", 60},
        {"seven cm to mm", 70},
        {"eight cm to mm", 80},
        {"nine cm to mm", 90},
        {"ten cm to mm", 100},
        {"eleven cm to mm", 110},
        {"Twelve cm to mm", 120},
        {"twenty cm to mm", 200},
        {"fifty cm to mm", 500},
        {"hundred cm to mm", 1000},
        {"a hundred cm to mm", 1000},
        {"a thousand cm to mm", 10000},
        {"a dozen cm to mm", 120},
        {"dozen cm to mm", 120},
        {"a million cm to mm", 1e7},
        {"one cm to mm", 10},
        {"an inch to mm", 25.4},
        {"3 thousand m to km", 3},
        {"2 million mm to km", 2},
        {"1.5 billion mm to km", 1500},
        {"half a cm to mm", 5},
        {"half an inch to mm", 12.7},
        {"a half cm to mm", 5},
        {"a quarter cm to mm", 2.5},
        {"quarter of a cm to mm", 2.5},
        {"a third of a cm to mm", 10.0 / 3},
        {"2 and a half cm to mm", 25},
        {"2 and a quarter cm to mm", 22.5},
        {"2 and three quarters cm to mm", 27.5},
        {"an hour and a half to min", 90},
        {"2\u00bd cm to mm", 25},
        {"2\u00bc cm to mm", 22.5},
        {"2\u00be cm to mm", 27.5},
        {"2\u2153 cm to mm", 70.0 / 3},
        {"2\u2154 cm to mm", 80.0 / 3},
        {"2\u215b cm to mm", 21.25},
        {"2\u215c cm to mm", 23.75},
        {"2\u215d cm to mm", 26.25},
        {"2\u215e cm to mm", 28.75},
        {"\u22122 1/2 cm to mm", -25},
        {"-3/4 cm to mm", -7.5},
        {"5:59 min to s", 359},
    };
    for (const auto& [text, value] : cases) {
        const Query q = Read(text);
        if (q.from.empty()) continue;
        EXPECT_NEAR(static_cast<double>(query::AnswerQuery(q).value), value,
                    std::fabs(value) * 1e-12)
            << text;
    }
}

// A comma between groups of three digits groups them under an English (or C)
// numeric locale; where a comma may be a decimal one it is refused, not guessed.
TEST_F(QueryTest, CommasGroupDigitsOnlyWhereTheLocaleWritesADecimalPoint) {
    const char* names[3] = {"LC_NUMERIC", "LC_ALL", "LANG"};
    std::string keep[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        keep[i] = v ? v : "";
        unsetenv(names[i]);
    }
    const auto read = [](const char* numeric, const char* text) {
        setenv("LC_NUMERIC", numeric, 1);
        const query::ReadResult r = query::ReadQuery(std::string(text));
        if (const auto* e = std::get_if<QueryError>(&r)) return "error: " + e->message;
        return query::AnswerQuery(std::get<Query>(r)).text;
    };
    EXPECT_EQ(read("en_US.UTF-8", "1,000 ft to m"), "1000 foot = 304.8 meter");
    EXPECT_EQ(read("en_GB.UTF-8", "12,345,678.5 ft to km"),
              "12345678.5 foot = 3762.9628068 kilometer");
    EXPECT_EQ(read("C.UTF-8", "2,500 lbs to kg"), "2500 pound = 1133.980925 kilogram");
    EXPECT_EQ(read("en_US.UTF-8", "1,5 ft to m"), "error: not a number: \"1,5\"");
    EXPECT_EQ(read("en_US.UTF-8", "1,0000 ft to m"), "error: not a number: \"1,0000\"");
    EXPECT_EQ(read("fr_FR.UTF-8", "1,000 ft to m"),
              "error: not a number: \"1,000\"; write 1000 without the comma");
    // Blanks and thin spaces group under any locale.
    EXPECT_EQ(read("de_DE.UTF-8", "6 561 ft to m"), "6561 foot = 1999.7928 meter");
    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], keep[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

// The answer, or "error: " and the message; the note after " | " when the
// reader writes one.
std::string AnswerOrError(const char* text) {
    const query::ReadResult r = query::ReadQuery(std::string(text));
    if (const auto* e = std::get_if<QueryError>(&r)) return "error: " + e->message;
    const Query& q = std::get<Query>(r);
    return query::AnswerQuery(q).text;
}

// A query read under a locale, and its answer or error as AnswerOrError writes it.
struct LocaleCase {
    const char* lang;
    const char* text;
    const char* answer;
};

// Each case under its own locale; the caller's LocaleVariables puts the
// variables back.
template <std::size_t N>
void ExpectAnswersUnderTheirLocales(const LocaleCase (&cases)[N]) {
    for (const LocaleCase& c : cases) {
        LocaleVariables::Lang(c.lang);
        EXPECT_EQ(AnswerOrError(c.text), c.answer) << c.lang << ": " << c.text;
    }
}

// Under a locale that writes a decimal comma, a comma is the decimal one and a
// dot before exactly three digits groups them ("1.000 m" is a thousand
// metres, and the note says so); a dot before one or two digits stays a
// decimal point. Swiss German writes a decimal point, and English locales
// keep theirs.
TEST_F(QueryTest, GermanNumbersUnderADecimalCommaLocale) {
    const LocaleVariables locale;
    const LocaleCase cases[] = {
        {"de_DE.UTF-8", "2,5 kg in lb", "2.5 kilogram = 5.51155655462194 pound"},
        {"de_DE.UTF-8", "-3,5 C in F", "-3.5 degrees Celsius = 25.7 degrees Fahrenheit"},
        {"de_DE.UTF-8", "1.000 m in km", "1000 meter = 1 kilometer"},
        {"de_DE.UTF-8", "10.000 ft in m", "10000 foot = 3048 meter"},
        {"de_DE.UTF-8", "1.234,5 m in ft", "1234.5 meter = 4050.1968503937 foot"},
        {"de_DE.UTF-8", "1.000.000 s in d", "1000000 second = 11.5740740740741 day"},
        {"de_DE.UTF-8", "1 000,5 m in km", "1000.5 meter = 1.0005 kilometer"},
        {"de_DE.UTF-8", "2,5kg in lb", "2.5 kilogram = 5.51155655462194 pound"},
        {"de_AT.UTF-8", "1,000 ft in m", "1 foot = 0.3048 meter"},
        {"de_DE.UTF-8", "12.5 kg in lb", "12.5 kilogram = 27.5577827731097 pound"},
        {"de_DE.UTF-8", "1.90 m in cm", "1.9 meter = 190 centimeter"},
        {"de_DE.UTF-8", "0.500 kg in g", "0.5 kilogram = 500 gram"},  // a group never leads with 0
        {"de_DE.UTF-8", "1,2,3 m in ft", "error: not a number: \"1,2,3\""},
        {"de_DE.UTF-8", "1.23,5 m in ft", "error: not a number: \"1.23,5\""},
        {"de_CH.UTF-8", "1.000 m in km", "1 meter = 0.001 kilometer"},
        {"de_CH.UTF-8", "2,5 kg in lb", "error: not a number: \"2,5\""},
        {"en_US.UTF-8", "1.000 m in km", "1 meter = 0.001 kilometer"},
        {"en_US.UTF-8", "1,000 m in km", "1000 meter = 1 kilometer"},
        {"en_GB.UTF-8", "1,5 m in ft", "error: not a number: \"1,5\""},
    };
    ExpectAnswersUnderTheirLocales(cases);
    LocaleVariables::Lang("de_DE.UTF-8");
    const Query q = Read("1.500 kcal in kJ");
    EXPECT_TRUE(q.NeedsNote());
    EXPECT_NE(q.read_as.find("; 1.500 as 1500 (the dot groups digits)"), std::string::npos)
        << q.read_as;
    EXPECT_EQ(Read("1.234,5 m in ft").read_as.find("dot groups"), std::string::npos);
    // The numeric locale decides the numbers, the language the words.
    LocaleVariables::Lang("en_US.UTF-8");
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    EXPECT_EQ(AnswerOrError("2,5 kg in lb"), "2.5 kilogram = 5.51155655462194 pound");
    EXPECT_EQ(AnswerOrError("180 Grad in deg"), "180 grade = 162 degree");
}

// German "Grad" is the degree: of angle alone, of a scale before its name.
// In English "grad" stays the gradian; "Grad Celsius" is Celsius anywhere.
TEST_F(QueryTest, GradIsTheDegreeForAGermanReader) {
    const LocaleVariables locale;
    const LocaleCase cases[] = {
        {"de_DE.UTF-8", "180 Grad in rad", "180 degree = 3.14159265358979 radian"},
        {"de_AT.UTF-8", "1 rad in Grad", "1 radian = 57.2957795130823 degree"},
        {"de_CH.UTF-8", "100 gon in Grad", "100 grade = 90 degree"},
        {"de_DE.UTF-8", "37 Grad Celsius in Fahrenheit",
         "37 degrees Celsius = 98.6 degrees Fahrenheit"},
        {"de_DE.UTF-8", "-10 Grad C in F", "-10 degrees Celsius = 14 degrees Fahrenheit"},
        {"de_DE.UTF-8",
         "80 Grad R\xC3\xA9"
         "aumur in Celsius",
         "80 degrees Reaumur = 100 degrees Celsius"},
        {"de_DE.UTF-8", "200 Grad Umluft in Fahrenheit",
         "200 degrees Celsius = 392 degrees Fahrenheit"},
        {"en_US.UTF-8", "100 grad in deg", "100 grade = 90 degree"},
        {"en_GB.UTF-8", "100 Grad Fahrenheit in C",
         "100 degrees Fahrenheit = 37.7777777777778 degrees Celsius"},
    };
    ExpectAnswersUnderTheirLocales(cases);
}

// A noun after a quantity is left out, but never a misspelt unit of the
// target's kind where the quantity does not fit the target: "20 degrees
// kelvinn" is 20 K, never a bare 20 degrees taken as Fahrenheit.
TEST_F(QueryTest, ANounLeftOutIsNeverAMisspeltUnit) {
    const struct {
        const char* text;
        const char* answer;
    } cases[] = {
        {"20 degrees kelvinn to celsius", "20 kelvin = -253.15 degrees Celsius"},
        {"40 degrees celsiuss to fahrenheit", "40 degrees Celsius = 104 degrees Fahrenheit"},
        {"55 gallon drum in liters", "55 gallon = 208.19764812 liter"},
        {"45 lb plate in kg", "45 pound = 20.41165665 kilogram"},
        {"30 c hot in f", "30 degrees Celsius = 86 degrees Fahrenheit"},
        {"350 degrees in celsius", "350 degrees Fahrenheit = 176.666666666667 degrees Celsius"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerOrError(c.text), c.answer) << c.text;
    const Query q = Read("40 degrees celsiuss to fahrenheit");
    EXPECT_EQ(q.read_as.find("ignored"), std::string::npos) << q.read_as;
}

// "soda" alone is a soft drink as often as baking soda: never a density
// taken for it, a drink's ounce is a fluid ounce, and "baking soda" is still
// baking soda.
TEST_F(QueryTest, SodaAloneIsNoSubstance) {
    for (const char* text : {"2 liter soda in grams", "1 tsp soda in g"}) {
        const query::ReadResult r = query::ReadQuery(std::string(text));
        const auto* e = std::get_if<QueryError>(&r);
        ASSERT_NE(e, nullptr) << text;
        EXPECT_EQ(e->kind, ErrorKind::kUnknownSubstance) << text;
        EXPECT_NE(e->message.find("baking soda or a soft drink"), std::string::npos) << e->message;
    }
    EXPECT_EQ(AnswerOrError("1 tsp baking soda in g"), "1 tea spoon = 5.520392185 gram");
    EXPECT_EQ(AnswerOrError("2 liter in oz"), "2 liter = 67.628045403686 fluid ounce");
    EXPECT_EQ(AnswerOrError("2 liter soda in oz"), "2 liter = 67.628045403686 fluid ounce");
    EXPECT_EQ(AnswerOrError("12 oz can of soda in ml"), "12 fluid ounce = 354.88235475 milliliter");
    EXPECT_EQ(AnswerOrError("1 l of beer in kg"),
              "error: \"beer\" is a drink that no density table holds: leave it out to convert "
              "its volume");
}

// A calorie in a compound is the word's own reading, thermochemical as "cal"
// alone; a capital Calorie is a kilocalorie in a rate too; the catalogue's
// calorie rates say they count the International Table calorie.
TEST_F(QueryTest, CaloriesInCompoundsAndRates) {
    EXPECT_EQ(AnswerOrError("1 cal/g to J/kg"), "1 cal/g = 4184 J/kg");
    EXPECT_EQ(AnswerOrError("1 kcal/kg in kJ/kg"), "1 kcal/kg = 4.184 kJ/kg");
    EXPECT_EQ(AnswerOrError("100 Cal/h to W"), "100 kilocalories per hour = 116.3 watt");
    EXPECT_NE(Read("1 kcal/h to W").read_as.find("International Table calorie"), std::string::npos);
}

// A word left out must leave the query's meaning whole: never "in" read as
// the inch because the word after it was dropped, and never a word that asks
// for a difference, a rate or a power. Such queries are refused, naming the
// word, in every locale.
TEST_F(QueryTest, NoWordLeftOutChangesTheMeaning) {
    const LocaleVariables locale;
    LocaleVariables::Lang("en_US.UTF-8");
    const struct {
        const char* text;
        const char* answer;
    } cases[] = {
        {"100 km in Wibble", "error: unknown unit \"Wibble\""},
        {"5 ft in furlongzz", "error: unknown unit \"furlongzz\"; did you mean"},
        {"10 m/s wind in km/h", "10 meter per second = 36 kilometer per hour"},  // still left out
        {"10 K Unterschied in F", "a difference of 10 kelvin = 18 degrees Fahrenheit"},
        {"10 C differenz to F", "a difference of 10 degrees Celsius = 18 degrees Fahrenheit"},
        {"10 kg not in lb", "error: unknown unit \"not\""},
        {"10 kg mal in lb", "error: unknown unit \"mal\""},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(AnswerOrError(c.text).starts_with(c.answer))
            << c.text << ": " << AnswerOrError(c.text);
    for (const char* word : {"per", "square", "not", "halb"})
        EXPECT_FALSE(query::detail::IsStrayWord(word, false)) << word;
    // A difference word changes nothing but a temperature.
    EXPECT_EQ(AnswerOrError("a 10 m rise in ft"), "10 meter = 32.8083989501312 foot");
    EXPECT_TRUE(query::detail::IsStrayWord("wind", false));
}

TEST(SystemFromEnvironmentTest, ABritishOrIrishTerritoryReadsBritish) {
    const char* saved[3] = {std::getenv("LC_MEASUREMENT"), std::getenv("LC_ALL"),
                            std::getenv("LANG")};
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "",
                                 saved[2] ? saved[2] : ""};
    const auto with = [](const char* measurement, const char* all, const char* lang) {
        setenv("LC_MEASUREMENT", measurement, 1);
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        const auto s = query::SystemFromEnvironment();
        return s ? s->first : query::MeasureSystem::kMetric;
    };
    EXPECT_EQ(with("", "", "en_GB.UTF-8"), UK);
    EXPECT_EQ(with("", "", "ga_IE.UTF-8"), UK);
    EXPECT_EQ(with("", "en_US.UTF-8", "en_GB.UTF-8"), US);
    EXPECT_EQ(with("en_IE.UTF-8", "en_US.UTF-8", ""), UK);
    EXPECT_EQ(with("", "", "C.UTF-8"), US);
    EXPECT_EQ(with("", "", ""), SI);  // nothing set: no system from the environment
    const char* names[3] = {"LC_MEASUREMENT", "LC_ALL", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], keep[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace

// A misspelt unit is taken where one unit one slip away fits the query, and
// the note names the word taken; where two fit, where the word may be a
// substance, where it is short, stands before the number or is an everyday
// word, the refusal stays, with its suggestions.
TEST_F(QueryTest, AMisspeltUnitIsTakenOnlyWhereItsMeaningIsPlain) {
    struct Taken {
        const char* typed;
        const char* answer;
        const char* note;
    };
    const Taken taken[] = {
        {"100 kilometers to miels", "100 kilometer = 62.1371192237334 mile",
         "read \"miels\" as \"miles\""},
        {"20 centimetres in inchs", "20 centimeter = 7.8740157480315 inch",
         "read \"inchs\" as \"inch\""},
        {"10 poinds to kg", "10 pound = 4.5359237 kilogram", "read \"poinds\" as \"pounds\""},
        {"10 kilomters to miels", "10 kilometer = 6.21371192237334 mile",
         "read \"kilomters\" as \"kilometers\", \"miels\" as \"miles\""},
        {"how many centimters in a foot", "1 foot = 30.48 centimeter",
         "read \"centimters\" as \"centimeters\""},
    };
    for (const Taken& t : taken) {
        const Query q = Read(t.typed);
        EXPECT_EQ(query::AnswerQuery(q).text, t.answer) << t.typed;
        EXPECT_TRUE(q.read_as.ends_with(std::string("; ") + t.note))
            << t.typed << ": " << q.read_as;
        EXPECT_TRUE(q.NeedsNote()) << t.typed;
        EXPECT_EQ(q.text, t.typed);
    }
    for (const char* refused : {
             "10 tones to kg",          // tonnes or tons
             "500 gams to ounces",      // grams or gals
             "2 cups suger to grams",   // may be sugar
             "2 cups rains to grams",   // "rais" would start raisins
             "100 kilometers to mles",  // four letters
             "chair 10 km to miles",    // before the number
             "10 shoes in kg",          // an everyday word
             "1 chair to cm",           // an everyday word, one slip from the chain
             "10 pools in kg",          // the Russian pood is no common unit
         }) {
        const query::ReadResult r = query::ReadQuery(refused);
        EXPECT_TRUE(std::holds_alternative<QueryError>(r))
            << refused << " read as " << std::get<Query>(r).read_as;
    }
    // The refusal keeps its suggestions.
    const query::ReadResult r = query::ReadQuery("10 tones to kg");
    ASSERT_TRUE(std::holds_alternative<QueryError>(r));
    EXPECT_EQ(std::get<QueryError>(r).kind, ErrorKind::kUnknownUnit);
}

TEST_F(QueryTest, TheCordAndTheFractionBarRead) {
    EXPECT_EQ(AnswerText("1 cord of wood in cubic feet"), "1 cord = 128 cubic foot");
    EXPECT_EQ(AnswerText("1|2 cup to tbsp"), "0.5 cup = 8 tablespoon");
}
