// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using query::MeasureSystem;

class ReadingTest : public testing::Test {
protected:
    static void SetUpTestSuite() { LoadCatalogue(); }

    static query::NamedUnit Word(const std::string& typed) {
        query::NamedUnit u;
        u.typed = typed;
        u.readings = query::ExactUnits(typed);
        query::AddContextReadings(u, false, false);
        return u;
    }

    /// The subcategory keys that the best reading in `category` takes, one per word.
    static std::string Picks(const std::vector<query::NamedUnit>& named, int category,
                             MeasureSystem reader, std::size_t* deciding = nullptr) {
        std::vector<const query::NamedUnit*> pointers;
        for (const query::NamedUnit& u : named) pointers.push_back(&u);
        const std::vector<query::WordChoice> words = query::WordsIn(pointers, category);
        if (words.empty()) return "<none>";
        query::Context ctx;
        ctx.reader = reader;
        const query::Reading r = query::BestReading(words, category, ctx);
        if (deciding != nullptr) *deciding = query::DecidingRule(words, r, 0, ctx);
        std::string out;
        for (std::size_t i = 0; i < words.size(); ++i)
            out += (i ? " + " : "") + std::string(words[i].options[r.pick[i]]->text);
        return out;
    }
};

constexpr int kVolume = 3;

// Rule 2 before rule 3: the two words agree with each other before either
// agrees with the reader.
TEST_F(ReadingTest, OneSystemThenTheReadersSystem) {
    const std::vector<query::NamedUnit> spoons = {Word("tablespoon"), Word("teaspoons")};
    std::size_t rule = 0;
    EXPECT_EQ(Picks(spoons, kVolume, MeasureSystem::kUS, &rule),
              "tablespoon [cooking u.s.] + teaspoon [cooking u.s.]");
    EXPECT_EQ(rule, query::kRuleOneSystem);  // the nearest rival mixes the systems
    EXPECT_EQ(Picks(spoons, kVolume, MeasureSystem::kUK),
              "tablespoon [cooking inter.] + teaspoon [cooking inter.]");
    EXPECT_EQ(Picks({Word("gallon"), Word("fl oz")}, kVolume, MeasureSystem::kUK),
              "gallon [british liquid & dry] + fluid ounce [british liquid & dry]");
    EXPECT_EQ(Picks({Word("cup"), Word("fl oz")}, kVolume, MeasureSystem::kMetric),
              "cup [cooking u.s.] + fluid ounce [u.s. liquid]");  // no metric fluid ounce
    // A word of one system does not pull the other: ml is metric, the tablespoon U.S.
    EXPECT_EQ(Picks({Word("tablespoon"), Word("ml")}, kVolume, MeasureSystem::kUS),
              "tablespoon [cooking u.s.] + milliliter [metric]");
}

TEST_F(ReadingTest, ConventionsBreakTheTiesLeft) {
    std::size_t rule = 0;
    EXPECT_EQ(Picks({Word("barrel")}, kVolume, MeasureSystem::kUS, &rule), "barrel [u.s. liquid]");
    EXPECT_EQ(rule, query::kRuleConvention);
    EXPECT_EQ(Picks({Word("Calories")}, 11, MeasureSystem::kUS, &rule),
              "kilocalorie (thermochemical) [common]");
    EXPECT_EQ(rule, query::kRuleConvention);
    EXPECT_EQ(Picks({Word("calories")}, 11, MeasureSystem::kUS),
              "calorie (thermochemical) [common]");
    // Food labels' and chemistry's calorie before the International Table
    // one, which its list line still names.
    EXPECT_EQ(Picks({Word("kcal")}, 11, MeasureSystem::kUS, &rule),
              "kilocalorie (thermochemical) [common]");
    EXPECT_EQ(rule, query::kRuleConvention);
    EXPECT_EQ(Picks({Word("kilocalorie")}, 11, MeasureSystem::kUS),
              "kilocalorie (thermochemical) [common]");
    EXPECT_EQ(Picks({Word("cal")}, 11, MeasureSystem::kUS), "calorie (thermochemical) [common]");
    EXPECT_EQ(Picks({Word("kilocalorie [common]")}, 11, MeasureSystem::kUS),
              "kilocalorie [common]");
}

TEST_F(ReadingTest, SystemsOfUnits) {
    const auto systems = [](const char* line) {
        const std::vector<query::Candidate> c = query::ExactUnits(line);
        return c.empty() ? 0u : query::SystemsOf(query::UnitAt(c.front().index));
    };
    EXPECT_EQ(systems("gallon [u.s. liquid]"), query::kUSBit);
    EXPECT_EQ(systems("gallon [british liquid & dry]"), query::kUKBit);
    EXPECT_EQ(systems("tablespoon [cooking inter.]"), query::kMetricBit | query::kUKBit);
    EXPECT_EQ(systems("cup [cooking inter.]"), query::kMetricBit);
    EXPECT_EQ(systems("ton long, UK [u.s. & british]"), query::kUKBit);
    EXPECT_EQ(systems("pound [u.s. & british]"), kEverySystem);
    EXPECT_EQ(systems("British gallon per minute [british & us]"), query::kUKBit);
}

TEST_F(ReadingTest, TheUnitsTheRulesSingleOutAreTheirRows) {
    // A key that no row has any more would drop a note or a rule in silence.
    const query::SingledOutUnits& u = query::SingledOut();
    const std::pair<int, const char*> cases[] = {
        {u.megacalorie, "megacalorie"},
        {u.kilocalorie, "kilocalorie"},
        {u.calorie, "calorie"},
        {u.therm, "therm"},
        {u.calorie_th, "calorie (thermochemical)"},
        {u.kilocalorie_th, "kilocalorie (thermochemical)"},
        {u.french_quintal, "quintal"},
        {u.long_ton, "ton long, UK"},
        {u.short_ton, "ton short, US"},
        {u.long_hundredweight, "hundredweight long, UK"},
        {u.short_hundredweight, "hundredweight short, US"},
        {u.dry_gallon_by_weight, "dry gallon"},
        {u.fluid_gallon_by_weight, "fluid gallon"},
    };
    for (const auto& [id, name] : cases) {
        const auto row = std::find_if(UnitTable().begin(), UnitTable().end(),
                                      [&](const T_unit& t) { return t.id == id; });
        ASSERT_NE(row, UnitTable().end()) << name;
        EXPECT_EQ(row->name, name);
    }
}

TEST_F(ReadingTest, SystemWordsNextToAUnit) {
    EXPECT_EQ(query::NamedSystems("US gallon"), query::kUSBit);
    EXPECT_EQ(query::NamedSystems("short ton"), query::kUSBit);
    EXPECT_EQ(query::NamedSystems("imperial pint"), query::kUKBit);
    EXPECT_EQ(query::NamedSystems("gallon"), 0u);
    EXPECT_EQ(query::QualifierBits("Metric"), query::kMetricBit);
}

}  // namespace
