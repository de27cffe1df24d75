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
        {&SubstancesOf(kWeightToVolume), WaterRow(kWeightToVolume), 409, "water, pure (39F, 4C )", "1"},
        {&Materials,          409, 410, "water, sea (77F, 25C)",   "1.02198"},
        {&Materials,          15,  16,  "ammonia gas",             "0.00077"},
        {&Materials,          71,  72,  "carbon monoxide",         "0.00125"},
        {&Materials,          269, 270, "nitrogen",                "0.00126"},
        {&Materials,          279, 280, "oxygen",                  "0.00143"},
        {&Materials,          69,  70,  "carbon dioxide",          "0.00198"},
        {&Materials,          202, 203, "iridium",                 "22.154"},
        {&Materials,          369, 370, "steel - rolled ",         "7.85"},
        {&Materials,          375, 376, "sugar, granulated",       "0.849"},
        {&SubstancesOf(kCooking), WaterRow(kCooking), 171, "water", "1"},
        {&CookingIngredients, 41,  42,  "chives, chopped dried",   "0.03"},
        {&CookingIngredients, 160, 161, "syrup, corn",             "1.48"},
        {&CookingIngredients, 101, 102, "molasses",                "1.48"},
        {&CookingIngredients, 155, 156, "sugar, granulated",       "0.81"},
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
