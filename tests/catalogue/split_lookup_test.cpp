// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "catalogue/data_unit.h"

namespace {

struct SplitCase {
    const char* label;
    const char* separator;
    const char* text;
    int limit;
    TDynStringArray expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SplitStringTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringTest, GivesExactElements) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(SplitString(c.separator, c.text, c.limit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStringTest,
    // clang-format off
    testing::Values(
        SplitCase{"SubcategoryList",    ";",  "1;16;39;40;41", 0, {"1", "16", "39", "40", "41"}},
        SplitCase{"EmptyText",          ";",  "",              0, {}},
        SplitCase{"EmptySeparator",     "",   "abc",           0, {"abc"}},
        SplitCase{"TrailingSeparator",  ";",  "a;b;",          0, {"a", "b"}},
        SplitCase{"AdjacentSeparators", ";",  "a;;b",          0, {"a", "", "b"}},
        SplitCase{"LeadingSeparator",   ";",  ";a",            0, {"", "a"}},
        SplitCase{"OnlySeparator",      ";",  ";",             0, {""}},
        SplitCase{"LimitOne",           ";",  "a;b;c",         1, {"a;b;c"}},
        SplitCase{"LimitTwo",           ";",  "a;b;c",         2, {"a", "b;c"}},
        SplitCase{"LimitAboveCount",    ";",  "a;b",           5, {"a", "b"}},
        SplitCase{"NegativeLimit",      ";",  "a;b",          -1, {}},
        SplitCase{"NoSeparatorInText",  ";",  "abc",           0, {"abc"}},
        SplitCase{"LongSeparator",      "::", "a::b::",        0, {"a", "b"}}),
    [](const testing::TestParamInfo<SplitCase>& test) { return test.param.label; });
// clang-format on

class LookupTest : public testing::Test {
protected:
    static void SetUpTestSuite() { LoadCatalogue(); }
};

TEST_F(LookupTest, FindCategoryGivesPositionOrMinusOne) {
    EXPECT_EQ(FindCategory(17), 20);  // Weight to Volume is the first edition's last row
    EXPECT_EQ(FindCategory(1), 8);
    EXPECT_EQ(FindCategory(7), 0);
    // Force and Frequency, added after the first edition, follow it.
    EXPECT_EQ(FindCategory(22), 21);
    EXPECT_EQ(FindCategory(23), 22);
    EXPECT_EQ(FindCategory(0), -1);
    EXPECT_EQ(FindCategory(24), -1);
}

TEST_F(LookupTest, FindSubcategoryGivesPositionOrMinusOne) {
    EXPECT_EQ(FindSubcategory(69), 68);
    EXPECT_EQ(FindSubcategory(1), 0);
    EXPECT_EQ(FindSubcategory(0), -1);
    EXPECT_EQ(FindSubcategory(static_cast<int>(kSubcategoryCount)),
              static_cast<int>(kSubcategoryCount) - 1);
    EXPECT_EQ(FindSubcategory(static_cast<int>(kSubcategoryCount) + 1), -1);
}

TEST_F(LookupTest, EverySubcategoryListNamesExistingSubcategories) {
    int entries = 0;
    for (const T_category& category : Categories) {
        for (const std::string& id : SplitString(";", category.subcategory_list, 0)) {
            EXPECT_GE(FindSubcategory(std::stoi(id)), 0) << category.name << " lists " << id;
            ++entries;
        }
    }
    // 23 category lines and 119 sub-lines make the 142 lines of the subcategory
    // view: the first edition's 111, the decimal data sizes and byte rates,
    // Force's three systems and Frequency's three.
    EXPECT_EQ(entries, 119);
}

}  // namespace
