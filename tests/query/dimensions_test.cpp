// SPDX-License-Identifier: GPL-3.0-or-later
// Units no row holds, read by their dimensions: the table of the categories'
// dimensions (a row for each), the readings it gives, and the compounds that
// stay refusals, with a reason that names both dimensions.
#include "reader/dimensions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "catalogue/data_unit.h"
#include "engine/number_text.h"
#include "reader/query.h"
#include "tests/query/locale_variables.h"

namespace {

using query::detail::CategoryDimensions;
using query::detail::Dimension;
using query::detail::DimensionText;
using query::detail::SizeOf;

class DimensionsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadCatalogue();
        // Pinned so that words whose size depends on the system, such as a pint or a ton, give the
        // same answers whatever the locale of the machine.
        query::SetReaderSystem(query::MeasureSystem::kUS, "U.S. units, the default");
    }
};

// Matches category and name together, since a name alone can stand in more than one category.
// Returns a reference into Units, which must not be empty: a miss falls back to its first entry.
const T_unit& UnitNamed(int category_id, const std::string& name) {
    for (const T_unit& u : Units)
        if (u.category_id == category_id && u.name == name) return u;
    // A function that returns a value cannot use a fatal GoogleTest assertion, so the miss is
    // recorded and the test goes on with the first unit. Later failures in that test may come from
    // this one.
    ADD_FAILURE() << "no unit " << name << " in category " << category_id;
    return Units.front();
}

struct CategoryCase {
    int category_id;
    const char* dimension;  // "" where the category takes no part in a compound
    // Has to equal a name in Units letter for letter and to be of the category's own dimension: a
    // pace would not do for category 6, as its size is time per length.
    const char* unit;       // one of its units ("" where none has a size)
    // Kept as text so that ReadNumber turns it into the number compared with the unit's size, with
    // no floating-point literal on the way.
    const char* si;         // that unit's size in SI base units
};

// clang-format off
const CategoryCase kCategories[] = {
    { 1, "mass",                 "pound",                    "0.45359237"},
    { 2, "length",               "foot",                     "0.3048"},
    { 3, "length³",              "liter",                    "0.001"},
    { 4, "length²",              "acre",                     "4046.8564224"},
    { 5, "",                     "",                         ""},
    { 6, "length/time",          "kilometer per hour",       "0.27777777777777777778"},
    { 7, "length/time²",         "foot per second squared",  "0.3048"},
    { 8, "time",                 "hour",                     "3600"},
    { 9, "mass/length·time²",    "bar",                      "100000"},
    {10, "",                     "",                         ""},
    {11, "mass·length²/time²",   "kilojoule",                "1000"},
    {12, "mass·length²/time³",   "kilowatt",                 "1000"},
    {13, "mass·length²/time²",   "kilogram-force meter",     "9.80665"},
    {14, "length³/time",         "cubic meter per second",   "1"},
    {15, "mass/time",            "kilogram per second",      "1"},
    {16, "mass",                 "gram",                     "0.001"},
    {17, "mass",                 "kilogram",                 "1"},
    {18, "",                     "",                         ""},
    {19, "",                     "",                         ""},
    {20, "",                     "",                         ""},
    {21, "",                     "",                         ""},
    {22, "mass·length/time²",    "kilonewton",               "1000"},
    {23, "1/time",               "kilohertz",                "1000"},
};
// clang-format on

TEST_F(DimensionsTest, EachCategoryHasItsDimensionAndItsFactorsAreInSiBaseUnits) {
    // The loop below finds a row for each of the distinct ids listed, so equal counts leave no
    // room for a category in the table that is not listed here. A category added to the table
    // needs a row in both places, or this stops the test.
    ASSERT_EQ(CategoryDimensions().size(), std::size(kCategories));
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(CategoryName(c.category_id));
        const auto row =
            std::find_if(CategoryDimensions().begin(), CategoryDimensions().end(),
                         [&](const auto& r) { return r.category_id == c.category_id; });
        ASSERT_NE(row, CategoryDimensions().end());
        EXPECT_EQ(row->dimensioned, *c.dimension != '\0');
        if (!row->dimensioned) {
            // One sample unit would not do here: a category without a dimension must not have a
            // single unit with a size, so the catalogue is walked from end to end.
            for (const T_unit& u : Units) {
                if (u.category_id != c.category_id) continue;
                EXPECT_FALSE(SizeOf(u)) << u.name;
            }
            continue;
        }
        EXPECT_EQ(DimensionText(row->dimension), c.dimension);
        const std::optional<query::detail::UnitSize> size =
            SizeOf(UnitNamed(c.category_id, c.unit));
        ASSERT_TRUE(size);
        EXPECT_EQ(DimensionText(size->dimension), c.dimension);
        // An exact comparison, with no tolerance: for a repeating decimal, such as 1000 / 3600 for
        // a kilometer per hour, the number of digits written in the table matters.
        EXPECT_EQ(size->si, *ReadNumber(c.si));
    }
}

// A size belongs to the unit, not to its category: each unit here departs from what its category's
// row would say, in its dimension or by having no size at all.
TEST_F(DimensionsTest, ReciprocalsVolumesOfCookingAndWeightsOfForcesHaveTheirOwnSizes) {
    // A pace is time per length; a cook's volume is in litres; Mass and
    // Weight's newton is a force, which the Force category holds.
    const auto pace = SizeOf(UnitNamed(6, "minute per kilometer"));
    ASSERT_TRUE(pace);
    // The exponents stand in the order length, mass, time: length to the power -1 and time to the
    // power 1.
    EXPECT_EQ(pace->dimension, (Dimension{-1, 0, 1}));
    // 60 s over 1000 m is 0.06 s/m. The division is written out because the comparison is exact,
    // and the reciprocal of a rounded 16.666... can differ from 0.06 in its last digits.
    EXPECT_EQ(pace->si, 1 / *ReadNumber("16.6666666666666666667"));
    // Filed under acceleration, yet it counts seconds, and more of them means a smaller
    // acceleration; it gets no size although its category has a dimension.
    EXPECT_FALSE(SizeOf(UnitNamed(7, "seconds from 0 to 60 mph")));
    const auto cup = SizeOf(UnitNamed(16, "cup"));
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->dimension, (Dimension{3, 0, 0}));
    EXPECT_FALSE(SizeOf(UnitNamed(1, "newton")));
}

struct ReadingCase {
    const char* text;
    // The whole text, compared exactly: the query as the reader writes it back, then the value and
    // its unit. 10 in x 12 in x 8 in is 960 cubic inches, at 0.016387064 litre each 15.73158144.
    const char* answer;
    // An empty string is found at position 0 of whatever is searched, so a row with "" leaves the
    // note untested.
    const char* note;  // a part of the "read as" note
};

// clang-format off
const ReadingCase kReadings[] = {
    {"1 furlong/fortnight -> mm/hour",          "1 furlong/fortnight = 598.714285714286 mm/hour",      "(length/time, by the units' sizes"},
    {"10 furlongs per fortnight to m/s",        "10 furlongs per fortnight = 0.00166309523809524 meter per second", "furlong [british & us] / fortnight"},
    {"1 kg*m/s^2 to N",                         "1 kg * m/s^2 = 1 newton",                             "second [common]^2 -> newton [si]"},
    {"kg m/s^2",                                "1 kg m/s^2 = 1 newton",                               "mass·length/time²"},
    {"1 kg m s^-2 to N",                        "1 kg m s^-2 = 1 newton",                              ""},
    {"3 m s-1 to km h-1",                       "3 m s-1 = 10.8 km h-1",                               ""},
    {"1 g/cm^3 to lb/ft^3",                     "1 g/cm^3 = 62.4279605761446 lb/ft^3",                 "gram [metric] / cubic centimeter"},
    {"1 kN m to ft lbf",                        "1 kN m = 737.562149277265 pound-force foot",          "kilonewton"},
    {"10 in x 12 in x 8 in in liters",          "10 in x 12 in x 8 in = 15.73158144 liter",         "inch"},
    {"1 mile / 8 min -> km/h",                  "1 mile / 8 min = 12.07008 kilometer per hour",                      "mile [british & us] / 8 minute"},
    {"a 12 ft by 10 ft room in square metres",  "12 ft x 10 ft = 11.1483648 square meter",             "ignored: room"},
    {"12 in x 10 in",             "12 in x 10 in = 0.0774192 square meter",  "inch"},
    {"3 m x 4 m",                 "3 m x 4 m = 12 square meter",       "length²"},
    {"3 m x 4 m x 2 m in ft^3",                 "3 m x 4 m x 2 m = 847.552001315726 cubic foot",       "length³"},
    {"1 N m to J",                              "1 N m = 1 joule",                                     "torque read as energy"},
    {"1 N·m to J",                              "1 N*m = 1 joule",                                   "read as energy"},
    {"1 kg m in Nm",                            "1 kg m = 9.80665 newton meter",                       "kilogram-force meter"},
    {"5:30 per km to min per mile",             "5.5 min per km = 8.851392 min per mile",              "5:30 as minutes and seconds"},
    {"5:00 /km to km/h",                        "5 min/km = 12 kilometer per hour",                    "a pace as a speed"},
    {"speed of light in km/s",                  "1 speed of light = 299792.458 kilometer per second",                  "speed of light in vacuum"},
    {"1000 barrels per day in m3/day",          "1000 bbl per day = 158.987294928 cubic meter per day", "as oil barrels"},
    {"0.5 speed of light in km/s",              "0.5 speed of light = 149896.229 kilometer per second",                ""},
};
// clang-format on

TEST_F(DimensionsTest, CompoundsReadByTheirDimensions) {
    for (const ReadingCase& c : kReadings) {
        SCOPED_TRACE(c.text);
        const query::ReadResult r = query::ReadQuery(c.text);
        const auto* q = std::get_if<query::Query>(&r);
        // The text after << is evaluated when the assertion fails, and then r holds the error.
        // Evaluated on success, std::get of the wrong alternative would throw.
        ASSERT_NE(q, nullptr) << std::get<query::QueryError>(r).message;
        EXPECT_FALSE(q->IsSimple());
        EXPECT_EQ(query::AnswerQuery(*q).text, c.answer);
        EXPECT_NE(q->read_as.find(c.note), std::string::npos) << q->read_as;
    }
}

TEST_F(DimensionsTest, TheAnswerFollowsTheFirstNumberAsABatchRewritesIt) {
    // Read with 2 and answered with 1, so the value expected is that of 1 mile in 8 min: 1.609344
    // km times 7.5. A result worked out at reading time and kept in the query would give 24.14016
    // instead. The 8 of the divisor stays as read.
    const query::ReadResult r = query::ReadQuery("2 mile / 8 min -> km/h");
    query::Query q = std::get<query::Query>(r);
    q.from[0].number = 1;
    EXPECT_EQ(query::AnswerQuery(q).value_text, "12.07008");
}

// The numbers of a compound read as the reader's numbers do: a decimal
// comma under German, digits grouped under English; a product of lengths is
// never their sum, whatever the locale; a British reader's pint is the
// British one.
TEST_F(DimensionsTest, NumbersOfACompoundReadAsTheLocaleWritesThem) {
    const LocaleVariables locale;
    const struct {
        const char* lang;
        const char* text;
        const char* answer;
    } cases[] = {
        {"de_DE.UTF-8", "1,5 m x 2 m", "1.5 m x 2 m = 3 square meter"},
        {"de_DE.UTF-8", "2,5 furlong/fortnight to mm/h",
         "2.5 furlong/fortnight = 1496.78571428571 mm/h"},
        {"de_DE.UTF-8", "1.500 m x 2 m in m2", "1500 m x 2 m = 3000 square meter"},
        {"en_US.UTF-8", "1,000 ft x 2 ft in m2", "1000 ft x 2 ft = 185.80608 square meter"},
        // A unit of one system is the reader's for the word alone.
        {"en_US.UTF-8", "1 pint/h to L/h", "1 pint/h = 0.473176473 liter per hour"},
        {"en_GB.UTF-8", "1 pint/h to L/h", "1 pint/h = 0.56826125 liter per hour"},
        {"en_GB.UTF-8", "3 tons/h to kg/s", "3 tons/h = 0.846705757333333 kilogram per second"},
    };
    for (const auto& c : cases) {
        // Set before the query is read, as the reading depends on it: a comma is the decimal mark
        // of "1,5" under German and groups the digits of "1,000" under English.
        LocaleVariables::Lang(c.lang);
        // The suite pins the reader's system; a British locale's is set as the locale would.
        const bool british = std::string_view(c.lang).starts_with("en_GB");
        // Set in each round and in both directions, so a case does not depend on the one before it
        // and the rows can be reordered. With British units 3 tons are 3 x 1016.0469088 kg, which
        // over 3600 s is 0.846705757333333 kg/s.
        query::SetReaderSystem(british ? query::MeasureSystem::kUK : query::MeasureSystem::kUS,
                               british ? "British units" : "U.S. units, the default");
        const query::ReadResult r = query::ReadQuery(c.text);
        const auto* q = std::get_if<query::Query>(&r);
        ASSERT_NE(q, nullptr) << c.lang << ": " << std::get<query::QueryError>(r).message;
        EXPECT_EQ(query::AnswerQuery(*q).text, c.answer) << c.lang;
    }
    // The suite's setup runs once, before its first test, so the system it pinned has to be put
    // back here for the tests that follow.
    query::SetReaderSystem(query::MeasureSystem::kUS, "U.S. units, the default");
}

struct RefusalCase {
    const char* text;
    // Shows the dimension as worked out from the units: W/m^2 is mass·length²/time³ over length²,
    // which leaves mass/time³.
    const char* message;  // a part of it
};

// clang-format off
const RefusalCase kRefusals[] = {
    {"1 furlong/kg to m/s",       "\"furlong/kg\" (length/mass) and \"meter per second\" (length/time, Speed) do not convert"},
    {"1 kg*m to lb",              "(mass·length) and \"pound\" (mass, Mass and Weight)"},
    {"12 ft x 10 ft in m",        "(length², Area) and \"meter\" (length, Distance and Length)"},
    {"1 mile / 8 min to km",      "(length/time, Speed) and \"kilometer\""},
    {"1 W/m^2 to W",              "(mass/time³)"},
    {"the speed of sound in mph", "the speed of sound has no one value"},
    {"3 barrels * 2 m to m^4",    "the oil barrel of 42 U.S. gallons is bbl"},
    {"1 ft * * m to m2",          "do not convert"},
    {"100 km in Wibble",          "unknown unit \"Wibble\""},
    {"c in mph",                  "not a number"},
    {"0.5 c in km/s",             "do not convert"},
    {"1 deg/s to rpm",            "unknown unit"},
};
// clang-format on

TEST_F(DimensionsTest, MixedDimensionsAreRefusedNamingBoth) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.text);
        const query::ReadResult r = query::ReadQuery(c.text);
        const auto* e = std::get_if<query::QueryError>(&r);
        ASSERT_NE(e, nullptr) << query::AnswerQuery(std::get<query::Query>(r)).text;
        EXPECT_NE(e->message.find(c.message), std::string::npos) << e->message;
    }
}

}  // namespace
