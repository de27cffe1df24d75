// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/data_unit.h"

namespace {

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

TEST(CompareUnitNames, IgnoresAsciiCaseAndComparesBytesUnsigned) {
    // clang-format off
    const CompareCase cases[] = {
        {"ADSL", "adsl", 0},
        {"acre", "ADSL", -1},
        {"(square) league", "acetabul", -1},  // "(" sorts before letters
        {"acre", "acre foot", -1},            // a prefix is smaller
        {"acre foot  per day", "acre foot per second", -1},
        {"a", "_", -1},                       // upper-cased "A" is below "_"
        {"z", "\xE9", -1},                    // bytes above 127 are large, not negative
        {"", "", 0},
    };
    // clang-format on
    for (const CompareCase& c : cases) {
        int got = CompareUnitNames(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ((CompareUnitNames(c.b, c.a) > 0) - (CompareUnitNames(c.b, c.a) < 0), -c.sign);
    }
}

TEST(SortUnitsByName, HandlesTinyAndEmptyRanges) {
    std::vector<T_unit> none;
    SortUnitsByName(0, -1, none);
    EXPECT_TRUE(none.empty());
    std::vector<T_unit> two(2);
    two[0].name = std::string("b");
    two[1].name = std::string("A");
    SortUnitsByName(0, 1, two);
    EXPECT_EQ(two[0].name, "A");
}

class SortedUnitsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { LoadCatalogue(); }

    static std::vector<std::string> Names(std::size_t from, std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t i = from; i < from + count; ++i) names.push_back(SortedUnits[i].name);
        return names;
    }

    /// Subcategory ids of the units of one category with this name, in list order.
    static std::vector<int> SubcategoriesOf(const std::vector<T_unit>& sorted, int category,
                                            const std::string& name) {
        std::vector<int> subs;
        for (const T_unit& u : sorted)
            if (u.category_id == category && u.name == name) subs.push_back(u.subcategory_id);
        return subs;
    }
};

TEST_F(SortedUnitsTest, IsAnOrderedPermutationOfUnits) {
    for (std::size_t i = 1; i < SortedUnits.size(); ++i)
        EXPECT_LE(CompareUnitNames(SortedUnits[i - 1].name, SortedUnits[i].name), 0) << i;
    std::vector<int> a, b;
    for (const T_unit& u : Units) a.push_back(u.id);
    for (const T_unit& u : SortedUnits) b.push_back(u.id);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST_F(SortedUnitsTest, LoadingGivesTheOrderOfSortUnitsByNameOverTheFirstEditionsRows) {
    std::vector<T_unit> units;
    for (const T_unit& u : Units)
        if (u.id <= kLastFirstEditionUnitId) units.push_back(u);
    SortUnitsByName(0, static_cast<int>(units.size()) - 1, units);
    std::vector<int> first_edition;
    for (const T_unit& u : SortedUnits)
        if (u.id <= kLastFirstEditionUnitId) first_edition.push_back(u.id);
    ASSERT_EQ(units.size(), first_edition.size());
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i].id, first_edition[i]) << i;
}

TEST_F(SortedUnitsTest, FirstAndLastNames) {
    EXPECT_EQ(Names(0, 5), (std::vector<std::string>{"(square) league", "acetabul", "acre",
                                                     "acre foot", "acre foot  per day"}));
    EXPECT_EQ(Names(SortedUnits.size() - 3, 3),
              (std::vector<std::string>{"zentner", "zhang", "zolotnik"}));
}

TEST_F(SortedUnitsTest, UpperCaseNamesSortAmongLowerCase) {
    auto at = std::find_if(SortedUnits.begin(), SortedUnits.end(),
                           [](const T_unit& u) { return u.name == "ADSL"; });
    ASSERT_NE(at, SortedUnits.end());
    std::size_t i = static_cast<std::size_t>(at - SortedUnits.begin());
    EXPECT_EQ(Names(i - 1, 4),
              (std::vector<std::string>{"acre foot per second", "ADSL", "ADSL2", "akt"}));
}

// Subcategories: 1 metric, 2 avoirdupois, 3 troy, 4 apothecaries, 9 Russian, 12 Roman;
// 23 US liquid, 24 US dry, 25 British.
TEST_F(SortedUnitsTest, EqualNamesComeInTheOrderOfTheQuicksort) {
    EXPECT_EQ(SubcategoriesOf(SortedUnits, 1, "pound"), (std::vector<int>{4, 9, 3, 2}));
    EXPECT_EQ(SubcategoriesOf(SortedUnits, 1, "ounce"), (std::vector<int>{12, 4, 3, 2}));
    EXPECT_EQ(SubcategoriesOf(SortedUnits, 1, "carat"), (std::vector<int>{3, 1}));
    EXPECT_EQ(SubcategoriesOf(SortedUnits, 3, "gallon"), (std::vector<int>{25, 23, 24}));
}

TEST_F(SortedUnitsTest, ProcedureReproducesTheOrderListedBeforeTheInchRowWasRenamed) {
    // Unit 390 was once named like 389 ("foot per second squared"). With that
    // name the procedure must give the equal-name order the lists showed then;
    // its new name shifts one pivot and with it the order of the three gallons.
    std::vector<T_unit> units;
    for (const T_unit& u : Units)
        if (u.id <= kLastFirstEditionUnitId) units.push_back(u);
    for (T_unit& u : units)
        if (u.id == 390) u.name = "foot per second squared";
    SortUnitsByName(0, static_cast<int>(units.size()) - 1, units);
    EXPECT_EQ(SubcategoriesOf(units, 1, "pound"), (std::vector<int>{4, 9, 3, 2}));
    EXPECT_EQ(SubcategoriesOf(units, 1, "ounce"), (std::vector<int>{12, 4, 3, 2}));
    EXPECT_EQ(SubcategoriesOf(units, 1, "carat"), (std::vector<int>{3, 1}));
    EXPECT_EQ(SubcategoriesOf(units, 3, "gallon"), (std::vector<int>{24, 23, 25}));
}

}  // namespace

// Adding a unit must move none of the others: every category's list keeps its
// order, its first two units (the default pair) included, whatever name the
// new unit has. Names that many systems share are the ones that reshuffled.
TEST(NameOrder, AnAddedUnitMovesNoOtherUnitOfAnyCategory) {
    LoadCatalogue();
    const std::vector<T_unit> today = Units;
    const std::vector<std::int32_t> before = NameOrderOf(today);
    const auto ids_in = [](const std::vector<T_unit>& units, const std::vector<std::int32_t>& order,
                           int category) {
        std::vector<int> ids;
        for (std::int32_t k : order) {
            const T_unit& u = units[static_cast<std::size_t>(k)];
            if (u.category_id == category && u.id <= kLastFirstEditionUnitId) ids.push_back(u.id);
        }
        return ids;
    };
    for (const T_category& c : CategoryTable())
        for (const char* name : {"pound", "cup", "gallon", "a", "zz", "miles per gallon"}) {
            std::vector<T_unit> grown = today;
            T_unit extra;
            extra.id = 1000000;  // above every row's
            extra.name = name;
            extra.category_id = c.id;
            extra.subcategory_id = 1;
            extra.factor = 1;
            grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(grown.size() / 2), extra);
            const std::vector<std::int32_t> after = NameOrderOf(grown);
            ASSERT_EQ(after.size(), grown.size());
            for (const T_category& other : CategoryTable())
                EXPECT_EQ(ids_in(grown, after, other.id), ids_in(today, before, other.id))
                    << "adding \"" << name << "\" to " << c.name << " moved units of "
                    << other.name;
            // The new unit stands after every unit of an equal name.
            std::size_t at = 0;
            while (grown[static_cast<std::size_t>(after[at])].id != extra.id) ++at;
            for (std::size_t k = at + 1; k < after.size(); ++k)
                EXPECT_GT(CompareUnitNames(grown[static_cast<std::size_t>(after[k])].name, name), 0)
                    << name;
        }
}
