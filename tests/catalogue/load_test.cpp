// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "catalogue/data_unit.h"
#include "catalogue/rows.h"

namespace {

void ExpectTableSizes() {
    EXPECT_EQ(Categories.size(), static_cast<std::size_t>(catalogue_rows::kCategoryCount));
    EXPECT_EQ(Subcategories.size(), static_cast<std::size_t>(catalogue_rows::kSubcategoryCount));
    // Every row, once: the count follows the rows, wherever a unit is added.
    EXPECT_EQ(Units.size(), catalogue_rows::kUnitRows.size());
    EXPECT_EQ(SortedUnits.size(), catalogue_rows::kUnitRows.size());
    EXPECT_EQ(Materials.size(), 419u);
    EXPECT_EQ(CookingIngredients.size(), 176u);
}

bool SameSubstances(const std::vector<T_substance>& a, const std::vector<T_substance>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].name != b[i].name || a[i].density != b[i].density)
            return false;
    return true;
}

TEST(LoadCatalogue, RepeatedLoadsLeaveTheSameTables) {
    LoadCatalogue();
    ExpectTableSizes();
    const std::vector<T_unit> first_sorted = SortedUnits;

    const std::vector<T_substance> first_materials = Materials;
    LoadCatalogue();
    LoadCatalogue();
    ExpectTableSizes();
    EXPECT_TRUE(SameSubstances(Materials, first_materials));
    ASSERT_EQ(SortedUnits.size(), first_sorted.size());
    for (std::size_t i = 0; i < SortedUnits.size(); ++i)
        EXPECT_EQ(SortedUnits[i].id, first_sorted[i].id) << "position " << i;
}

TEST(LoadCatalogue, CategoryAndSubcategoryRowsKeepTheirUnsetFields) {
    LoadCatalogue();
    for (const T_category& c : Categories) {
        EXPECT_EQ(c.subcategory_id, 0) << c.name;
        EXPECT_TRUE(c.reserved_text.empty()) << c.name;
    }
    for (std::size_t i = 0; i < Subcategories.size(); ++i)
        EXPECT_EQ(Subcategories[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(Categories[0].name, "Acceleration");
    EXPECT_EQ(Categories[0].subcategory_list, "1;16;39;40;41");
    EXPECT_EQ(Subcategories[44].name, "Water (at 39.2oF, 4oC)");
    EXPECT_EQ(Subcategories[1].key, "u.s. & british");
}

TEST(LoadCatalogue, EachCategoryListNamesExactlyTheSubcategoriesItsUnitsUse) {
    LoadCatalogue();
    for (const T_category& c : Categories) {
        std::set<int> listed, used;
        for (const std::string& id : SplitString(";", c.subcategory_list, 0))
            listed.insert(std::stoi(id));
        for (const T_unit& u : Units)
            if (u.category_id == c.id) used.insert(u.subcategory_id);
        EXPECT_EQ(listed, used) << c.name;
    }
}

}  // namespace
