// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/format.h"

namespace {

class ConversionTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadCatalogue();
        for (const T_unit& u : Units) by_id_[u.id] = u;
    }

    static ConversionState State(const char* number, int category, int in_id, int out_id,
                                 int subcategory = 0) {
        ConversionState s;
        s.number_text = number;
        s.category_id = category;
        s.subcategory_id = subcategory;
        s.input = by_id_.at(in_id);
        s.output = by_id_.at(out_id);
        return s;
    }

    static Conversion Run(const ConversionState& s) {
        std::optional<Conversion> c = Convert(s);
        EXPECT_TRUE(c.has_value());
        return c.value_or(Conversion{});
    }

    /// The value text of the listing line whose label starts with `label`.
    static std::string ValueOf(const Conversion& c, const std::string& label) {
        for (const std::string& line : c.listing)
            if (line.compare(0, 3 + label.size(), "   " + label) == 0) return line.substr(44);
        return "<no line " + label + ">";
    }

    static inline std::map<int, T_unit> by_id_;
};

TEST_F(ConversionTest, FuelEconomyListingLineForLine) {
    // 680 litres per 100 km, 682 U.S. miles per gallon (reciprocal), 683 U.S. gallons per 100
    // miles.
    Conversion c = Run(State("10", 21, 680, 682));
    EXPECT_EQ(c.answer, "10 litres per 100 km = 23.5214583333333 miles per gallon");
    const std::vector<std::string> expected = {
        "10 litres per 100 km = ",
        "",
        "Metric",
        "   litres per 100 km(l/100km)               10",
        "   km per litre(km/l)                       10",
        "",
        "U.S. system",
        "   miles per gallon(mpg)                    23.5214583333333",
        "   gallons per 100 miles                    4.25143707430272",
        "",
        "British system",
        "   miles per gallon(mpg)                    28.2480936331822",
        "   gallons per 100 miles                    3.54006189934647",
    };
    EXPECT_EQ(c.listing, expected);
    EXPECT_EQ(Run(State("10", 21, 680, 683)).answer,
              "10 litres per 100 km = 4.25143707430272 gallons per 100 miles");
}

TEST_F(ConversionTest, FourCombinationsOfReciprocalFlags) {
    struct Case {
        int in, out;
        const char* number;
        const char* answer;
    };
    // clang-format off
    const Case cases[] = {
        {680, 683, "10", "10 litres per 100 km = 4.25143707430272 gallons per 100 miles"},  // 0 0
        {681, 682, "10", "10 km per litre = 23.5214583333333 miles per gallon"},                    // 1 1
        {680, 681, "8",  "8 litres per 100 km = 12.5 km per litre"},                        // 0 1
        {681, 680, "12.5", "12.5 km per litre = 8 litres per 100 km"},                      // 1 0
    };
    // clang-format on
    for (const Case& k : cases) EXPECT_EQ(Run(State(k.number, 21, k.in, k.out)).answer, k.answer);
}

TEST_F(ConversionTest, AnswerEchoesTheNumberInTheGeneralFormat) {
    // 98 meter, 112 foot.
    EXPECT_EQ(Run(State("1.50", 2, 98, 112)).answer, "1.5 meter = 4.92125984251969 foot");
    EXPECT_EQ(Run(State("0.00001", 2, 98, 98)).answer, "1E-5 meter = 1E-5 meter");
    EXPECT_EQ(Run(State("007", 2, 98, 98)).answer, "7 meter = 7 meter");
    EXPECT_EQ(Run(State(".", 2, 98, 112)).answer, "0 meter = 0 foot");
    ConversionState fixed = State("1.50", 2, 98, 112);
    fixed.format_line = kFormatFixed;
    fixed.decimals = 2;
    Conversion c = Run(fixed);
    EXPECT_EQ(c.answer, "1.5 meter = 4.92 foot");
    EXPECT_EQ(c.listing.front(), "1.5 meter = ");
}

TEST_F(ConversionTest, TextThatIsNoNumberConvertsNothing) {
    for (const char* text : {"", "abc", "1,5", "1e5000"})
        EXPECT_FALSE(Convert(State(text, 2, 98, 112)).has_value()) << text;
}

TEST_F(ConversionTest, ZeroAgainstOneReciprocalUnitShowsInfinityOnlyWhereItDivides) {
    // 368 meter per second, 375 minute per kilometer (reciprocal).
    Conversion c = Run(State("0", 6, 368, 375));
    EXPECT_EQ(c.answer, "0 meter per second = Infinity minute per kilometer");
    EXPECT_EQ(ValueOf(c, "minute per kilometer"), "Infinity");
    EXPECT_EQ(ValueOf(c, "second per mile"), "Infinity");
    EXPECT_EQ(ValueOf(c, "kilometer per hour"), "0");
    EXPECT_EQ(Run(State("-0", 6, 368, 375)).answer,
              "0 meter per second = -Infinity minute per kilometer");
    // Beyond the range of Real.
    EXPECT_EQ(Run(State("1e4930", 3, 223, 215)).answer,
              "1E4930 acre foot = Infinity cubic millimeter");
}

TEST_F(ConversionTest, LabelsFillToFortyAndValuesStartInColumnFortyFive) {
    Conversion c = Run(State("1", 9, 422, 423));
    bool seen = false;
    for (const std::string& line : c.listing) {
        if (line.rfind("   ", 0) != 0) continue;
        EXPECT_EQ(line[43], ' ') << line;
        EXPECT_NE(line[44], ' ') << line;
        if (line.rfind("   kilogram per square centimeter(kgf/cm2) ", 0) == 0) seen = true;
    }
    EXPECT_TRUE(seen);  // the 39-character label gets exactly one fill blank
}

TEST_F(ConversionTest, SubcategoryLineListsOnlyItsUnitsUnderOneHeading) {
    Conversion c = Run(State("1", 1, 25, 28, 3));  // Troy: carat to doite
    ASSERT_EQ(c.listing.size(), 3u + 7u);
    EXPECT_EQ(c.listing[1], "");
    EXPECT_EQ(c.listing[2], "Troy");
    for (std::size_t i = 3; i < c.listing.size(); ++i) EXPECT_EQ(c.listing[i].substr(0, 3), "   ");
}

TEST_F(ConversionTest, FreeFallIsProportional) {
    EXPECT_EQ(Run(State("2", 7, 396, 386)).answer,
              "2 Free fall on Earth = 19.6133 meter per second squared");
    ConversionState s = State("1", 7, 386, 396);
    s.format_line = kFormatFixed;
    s.decimals = 9;
    EXPECT_EQ(Run(s).answer, "1 meter per second squared = 0.101971621 Free fall on Earth");
}

TEST_F(ConversionTest, TemperatureListingAndAbsoluteZero) {
    // 362 Celsius, 363 Fahrenheit.
    Conversion c = Run(State("0", 5, 362, 363));
    EXPECT_EQ(c.answer, "0 degrees Celsius = 32 degrees Fahrenheit");
    const std::vector<std::string> expected = {
        "0 degrees Celsius = ",
        "",
        "Scale (usual) conversion",
        "   degrees Celsius(oC)                      0",
        "   degrees Fahrenheit(oF)                   32",
        "   kelvin(K)                                273.15",
        "   degrees Reaumur                          0",
        "   rankine                                  491.67",
        // Added after the first edition: below mark 1/4 the scale's first
        // step of 100 F per mark goes on, so freezing is mark -1.68.
        "   gas mark                                 -1.68",
    };
    EXPECT_EQ(c.listing, expected);

    ConversionState cold = State("-273.16", 5, 362, 364);
    cold.format_line = kFormatScientific;  // temperatures ignore the format
    Conversion below = Run(cold);
    EXPECT_EQ(below.answer, "Your input cannot be below absolute zero.");
    EXPECT_EQ(below.listing.front(), "-273.16 degrees Celsius = ");
    for (std::size_t i = 3; i < below.listing.size(); ++i)
        EXPECT_EQ(below.listing[i].substr(44), "Below Absolute Zero");

    ConversionState formatted = State("100", 5, 362, 363);
    formatted.format_line = kFormatFixed;
    formatted.decimals = 0;
    EXPECT_EQ(Run(formatted).answer, "100 degrees Celsius = 212 degrees Fahrenheit");
}

TEST_F(ConversionTest, AllspiceCupListingInAutoAndFixedTwo) {
    // 712 U.S. cup, 702 gram; allspice density 0.42.
    ConversionState s = State("1", 16, 712, 702);
    s.density = 0.42L;
    Conversion c = Run(s);
    EXPECT_EQ(c.answer, "1 cup = 99.36705933 gram");
    const std::vector<std::string> expected = {
        "1 cup = ",
        "",
        "Metric (European) Kitchen Units",
        "   kilogram(kg)                             0.09936705933",
        "   gram(g)                                  99.36705933",
        "   liter(l)                                 0.2365882365",
        "   milliliter(ml)                           236.5882365",
        "   cup                                      0.98578431875",
        "   table spoon                              15.7725491",
        "   tea spoon                                47.3176473",
        "   dessert spoon                            23.65882365",
        "",
        "U.S. and British Kitchen Units",
        "   pound(lb)                                0.219066866865507",
        "   ounce(oz)                                3.50506986984812",
        "   pint(pt)                                 0.5",
        "   fluid ounce(fl oz)                       8",
        "   cup                                      1",
        "   table spoon                              16",
        "   tea spoon                                48",
        "   stick (butter)                           2",
        "   jigger                                   5.33333333333333",
        "   shot                                     5.33333333333333",
    };
    EXPECT_EQ(c.listing, expected);

    s.format_line = kFormatFixed;
    s.decimals = 2;
    std::vector<std::string> values;
    for (const std::string& line : Run(s).listing)
        if (line.size() > 44) values.push_back(line.substr(44));
    EXPECT_EQ(values, (std::vector<std::string>{"0.1", "99.37", "0.24", "236.59", "0.99", "15.77",
                                                "47.32", "23.66", "0.22", "3.51", "0.5", "8", "1",
                                                "16", "48", "2", "5.33", "5.33"}));
}

TEST_F(ConversionTest, WeightAndVolumeThroughTheDensity) {
    // Weight to Volume: 687 kilogram, 690 liter, 696 cubic foot. Cooking: 702 gram, 712 U.S. cup.
    EXPECT_EQ(Run(State("1", 17, 690, 687)).answer, "1 liter = 1 kilogram");
    EXPECT_EQ(Run(State("1", 17, 687, 690)).answer, "1 kilogram = 1 liter");
    EXPECT_EQ(Run(State("1", 17, 696, 687)).answer, "1 cubic foot = 28.316846592 kilogram");

    ConversionState gas = State("1", 17, 687, 690);
    gas.density = 0.00077L;  // ammonia gas
    EXPECT_EQ(Run(gas).answer, "1 kilogram = 1298.7012987013 liter");

    ConversionState sugar = State("1", 16, 712, 701);
    sugar.density = 0.81L;
    EXPECT_EQ(Run(sugar).answer, "1 cup = 0.191636471565 kilogram");

    ConversionState allspice = State("100", 16, 702, 712);
    allspice.density = 0.42L;
    EXPECT_EQ(Run(allspice).answer, "100 gram = 1.00636972326914 cup");

    // The density leaves volume-to-volume and mass-to-mass alone.
    ConversionState volumes = State("1", 16, 712, 703);
    volumes.density = 0.42L;
    EXPECT_EQ(Run(volumes).answer, "1 cup = 0.2365882365 liter");
}

TEST_F(ConversionTest, ListingCanBeSkippedWithoutChangingTheAnswer) {
    ConversionState s = State("10", 21, 680, 682);
    s.with_listing = false;
    Conversion c = Run(s);
    EXPECT_EQ(c.answer, "10 litres per 100 km = 23.5214583333333 miles per gallon");
    EXPECT_TRUE(c.listing.empty());
}

TEST_F(ConversionTest, UnitListLinesTellEveryUnitOfACategoryApart) {
    for (const T_category& category : Categories) {
        std::set<std::string> lines;
        for (std::int32_t at : ListedUnits(category.id, 0))
            EXPECT_TRUE(
                lines.insert(UnitListLine(SortedUnits[static_cast<std::size_t>(at)])).second)
                << category.name << ": " << UnitListLine(SortedUnits[static_cast<std::size_t>(at)]);
    }
}

TEST_F(ConversionTest, UnitListLinesAndListedUnits) {
    EXPECT_EQ(UnitListLine(by_id_.at(12)), "atomic mass unit [metric]");
    EXPECT_EQ(UnitListLine(by_id_.at(22)), "pound [troy]");
    std::vector<std::int32_t> troy = ListedUnits(1, 3);
    const auto rows_in = [](int category_id, int subcategory_id) {
        return static_cast<std::size_t>(std::ranges::count_if(UnitTable(), [&](const T_unit& u) {
            return u.category_id == category_id &&
                   (subcategory_id == 0 || u.subcategory_id == subcategory_id);
        }));
    };
    ASSERT_EQ(troy.size(), rows_in(kMassAndWeight, 3));
    EXPECT_EQ(SortedUnits[static_cast<std::size_t>(troy.front())].name, "carat");
    EXPECT_EQ(SortedUnits[static_cast<std::size_t>(troy.back())].name, "pound");
    std::vector<std::int32_t> mass = ListedUnits(1, 0);
    ASSERT_EQ(mass.size(), rows_in(kMassAndWeight, 0));
    EXPECT_EQ(UnitListLine(SortedUnits[static_cast<std::size_t>(mass[0])]),
              "atomic mass unit [metric]");
    EXPECT_EQ(UnitListLine(SortedUnits[static_cast<std::size_t>(mass[1])]), "baht (tical) [thai]");
}

}  // namespace

// A line's default pair is its first two units of the earliest edition on
// it, wherever the rows added since sort (the jigger and the dessertspoons
// sort second on kitchen lines): the pair, and every answer a user gets by
// choosing the line, stays. A line of one such unit pairs it with itself.
TEST_F(ConversionTest, ALinesDefaultPairIsItsFirstTwoUnitsOfItsEarliestEdition) {
    const auto edition = [](std::int32_t id) {
        return id <= kLastFirstEditionUnitId ? 0 : id <= kLastUnitIdOfEdition[1] ? 1 : 2;
    };
    int lines_with_later_units_first = 0;
    for (const T_category& c : Categories) {
        std::vector<int> lines = {0};
        for (const std::string& sub : SplitString(";", c.subcategory_list, 0))
            lines.push_back(std::stoi(sub));
        for (const int sub : lines) {
            const std::vector<std::int32_t> listed = ListedUnits(c.id, sub);
            if (listed.empty()) continue;
            int earliest = 2;
            for (const std::int32_t at : listed)
                earliest =
                    std::min(earliest, edition(SortedUnits[static_cast<std::size_t>(at)].id));
            std::vector<std::size_t> want;
            for (std::size_t i = 0; i < listed.size() && want.size() < 2; ++i)
                if (edition(SortedUnits[static_cast<std::size_t>(listed[i])].id) == earliest)
                    want.push_back(i);
            if (want.size() == 1) want.push_back(want[0]);
            const auto [from, to] = DefaultPairIn(listed);
            EXPECT_EQ(from, want[0]) << c.name << ", line " << sub;
            EXPECT_EQ(to, want[1]) << c.name << ", line " << sub;
            if (want[0] != 0 || (listed.size() > 1 && want[1] != 1)) ++lines_with_later_units_first;
        }
    }
    // The rule is needed: some line lists a later unit among its first two.
    EXPECT_GT(lines_with_later_units_first, 0);
}
