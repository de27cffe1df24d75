// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/data_unit.h"
#include "catalogue/rows.h"

namespace {

class DensityTest : public testing::Test {
protected:
    static void SetUpTestSuite() { LoadCatalogue(); }
};

struct TellingRow {
    const std::vector<T_substance>* table;
    std::size_t position;
    int id;
    const char* name;
    const char* density;
};

TEST_F(DensityTest, TellingRowsStandWhereTheWindowLooksForThem) {
    // clang-format off
    const TellingRow rows[] = {
        {&SubstancesOf(kWeightToVolume), WaterRow(kWeightToVolume), 411, "water, pure (39F, 4C )", "1"},
        {&Materials,          411, 412, "water, sea (77F, 25C)",   "1.02198"},
        {&Materials,          16,  17,  "ammonia gas",             "0.00077"},
        {&Materials,          72,  73,  "carbon monoxide",         "0.00125"},
        {&Materials,          271, 272, "nitrogen",                "0.00126"},
        {&Materials,          281, 282, "oxygen",                  "0.00143"},
        {&Materials,          70,  71,  "carbon dioxide",          "0.00198"},
        {&Materials,          204, 205, "iridium",                 "22.154"},
        {&Materials,          371, 372, "steel - rolled ",         "7.85"},
        {&Materials,          377, 378, "sugar, granulated",       "0.849"},
        {&SubstancesOf(kCooking), WaterRow(kCooking), 174, "water", "1"},
        {&CookingIngredients, 41,  42,  "chives, chopped dried",   "0.03"},
        {&CookingIngredients, 161, 162, "syrup, corn",             "1.48"},
        {&CookingIngredients, 102, 103, "molasses",                "1.48"},
        {&CookingIngredients, 156, 157, "sugar, granulated",       "0.81"},
        {&CookingIngredients, 0,   1,   "allspice",                "0.42"},
    };
    // clang-format on
    for (const TellingRow& r : rows) {
        const T_substance& s = r.table->at(r.position);
        EXPECT_EQ(s.id, r.id) << r.name;
        EXPECT_EQ(s.name, r.name);
        EXPECT_EQ(s.density, catalogue_rows::ParseRealField(r.density)) << r.name;
    }
}

TEST_F(DensityTest, DensitiesLieBetweenTheTablesExtremesAndOnlyWaterIsWhole) {
    const struct {
        const std::vector<T_substance>* table;
        Real lowest, highest;
    } tables[] = {{&Materials, 0.00077L, 22.154L}, {&CookingIngredients, 0.03L, 1.48L}};
    for (const auto& t : tables) {
        for (const T_substance& s : *t.table) {
            EXPECT_GE(s.density, t.lowest) << s.name;
            EXPECT_LE(s.density, t.highest) << s.name;
            bool whole = s.density == Floor(s.density);
            EXPECT_EQ(whole, s.name == "water" || s.name == "water, pure (39F, 4C )") << s.name;
        }
    }
}

TEST_F(DensityTest, TablesAreStoredInByteOrderOfNames) {
    for (const std::vector<T_substance>* table : {&Materials, &CookingIngredients}) {
        for (std::size_t i = 1; i < table->size(); ++i)
            EXPECT_LT((*table)[i - 1].name, (*table)[i].name) << "position " << i;
    }
}

}  // namespace
