// SPDX-License-Identifier: GPL-3.0-or-later
// Every compiled-in row is accounted for: it parses, its ids and references
// exist, and the blocks and runs the listing relies on are contiguous.
#include "catalogue/rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "catalogue/data_unit.h"

namespace {

using catalogue_rows::RowError;

TEST(RowParsing, RejectsRowsOfTheWrongShape) {
    // clang-format off
    const char* bad_rows[] = {
        "5;kilogram;kilogram;kg;1;1;1;0;1;5",        // 10 fields
        "5;kilogram;kilogram;kg;1;1;1;0;1;5;0;9",    // 12 fields
        "5;kilogram;kilogram;kg;1;1;1,5;0;1;5;0",    // decimal comma
        "5;kilogram;kilogram;kg;1;1;;0;1;5;0",       // empty factor
        "5;kilogram;kilogram;kg;1;1; 1;0;1;5;0",     // blank before the number
        "5;kilogram;kilogram;kg;x;1;1;0;1;5;0",      // category not a number
        "5;kilogram;kilogram;kg;1;1;1e;0;1;5;0",     // exponent without digits
        "5;kilogram;kilogram;kg;1;1;inf;0;1;5;0",    // not finite
        "5;kilogram;kilogram;kg;1;1;1e5000;0;1;5;0", // beyond Real
    };
    // clang-format on
    for (const char* row : bad_rows)
        EXPECT_THROW(catalogue_rows::ParseUnitRow(row), RowError) << row;
    EXPECT_THROW(catalogue_rows::ParseSubstanceRow("171;water;1"), RowError);
    EXPECT_THROW(catalogue_rows::ParseSubstanceRow("171;water;one;1"), RowError);
    // A fifth field is a row of another shape, not a substance with a remark.
    EXPECT_THROW(catalogue_rows::ParseSubstanceRow("171;water;1;1;x"), RowError);
    EXPECT_EQ(catalogue_rows::ParseSubstanceRow("171;water;1;1").density, 1);
}

TEST(RowParsing, ReadsEveryFieldOfAUnitRow) {
    T_unit u =
        catalogue_rows::ParseUnitRow("375;min/km;minute per kilometer;;6;38;16.6666667;1;1;375;0");
    EXPECT_EQ(u.id, 375);
    EXPECT_EQ(u.name, "minute per kilometer");
    EXPECT_EQ(u.symbol, "");
    EXPECT_EQ(u.category_id, 6);
    EXPECT_EQ(u.subcategory_id, 38);
    EXPECT_EQ(u.factor, 16.6666667L);
    EXPECT_EQ(u.reciprocal, 1);
}

// The reader takes a shortcut for short decimals; it must land on exactly the
// value the full conversion gives.
TEST(RowParsing, RealsReadExactlyAsTheFullConversionReadsThem) {
    std::vector<std::string> texts = {"0.1",
                                      "1.005",
                                      "0.3048",
                                      "9.99999999999999954e-08",
                                      "1.302773e+26",
                                      "1e-28",
                                      "9223372036854775808",
                                      "1234567890123456789",
                                      "12345678901234567890",
                                      "0.000000001",
                                      "1e27",
                                      "1e28",
                                      "1e-27",
                                      "1e-28",
                                      "5.",
                                      ".5",
                                      "0",
                                      "0.0",
                                      "1e+5",
                                      "2.7777777778e-7",
                                      "0.0017718451953125",
                                      "1.157407407407407e-8",
                                      "16.6666667",
                                      "0.45359237"};
    for (const char* row : catalogue_rows::kUnitRows) texts.push_back(SplitString(";", row, 0)[6]);
    for (auto rows : {catalogue_rows::kMaterialRows, catalogue_rows::kCookingRows})
        for (const char* row : rows) texts.push_back(SplitString(";", row, 0)[2]);
    for (const std::string& text : texts) {
        Real reference = 0;
        using std::from_chars;  // or Real's own
        from_chars(text.data(), text.data() + text.size(), reference, std::chars_format::general);
        EXPECT_EQ(catalogue_rows::ParseRealField(text), reference) << text;
    }
}

TEST(UnitRows, EveryRowHasElevenFieldsWithItsIdTwice) {
    ASSERT_FALSE(catalogue_rows::kUnitRows.empty());
    for (const char* row : catalogue_rows::kUnitRows) {
        TDynStringArray f = SplitString(";", row, 0);
        ASSERT_EQ(f.size(), 11u) << row;
        EXPECT_NO_THROW(catalogue_rows::ParseUnitRow(row)) << row;
        EXPECT_EQ(f[0], f[9]) << row;
        EXPECT_EQ(f[8], "1") << row;
        EXPECT_EQ(f[10], "0") << row;
        EXPECT_TRUE(f[7] == "0" || f[7] == "1") << row;
        EXPECT_FALSE(f[1].empty()) << row;
    }
}

// The first edition's ids run from 1 to kLastFirstEditionUnitId without a gap,
// but for 309, retired; rows added after it take ids above it, unique, from
// the ranges handed out for them (so a gap between two ranges is no fault).
TEST(UnitRows, IdsAreUniqueAndRunWithoutGapsButTheRetired309) {
    LoadCatalogue();
    std::vector<int> first_edition;
    std::set<int> seen;
    for (const T_unit& u : Units) {
        EXPECT_TRUE(seen.insert(u.id).second) << "id " << u.id << " twice";
        if (u.id <= kLastFirstEditionUnitId) first_edition.push_back(u.id);
    }
    std::sort(first_edition.begin(), first_edition.end());
    std::vector<int> expected;
    for (int id = 1; id <= kLastFirstEditionUnitId; ++id)
        if (id != 309) expected.push_back(id);
    EXPECT_EQ(first_edition, expected);
}

TEST(UnitRows, ReferencesExistAndBlocksAreContiguousInCatalogueOrder) {
    LoadCatalogue();
    std::vector<int> block_order;
    std::set<std::pair<int, int>> finished_runs;
    int previous_category = 0, previous_sub = 0;
    for (const T_unit& u : Units) {
        EXPECT_GE(FindCategory(u.category_id), 0) << u.id;
        EXPECT_GE(FindSubcategory(u.subcategory_id), 0) << u.id;
        if (u.category_id != previous_category) block_order.push_back(u.category_id);
        if (u.category_id != previous_category || u.subcategory_id != previous_sub) {
            // A subcategory run that reappears inside a block would give the
            // listing a second heading for the same system.
            EXPECT_TRUE(finished_runs.insert({u.category_id, u.subcategory_id}).second)
                << "run of subcategory " << u.subcategory_id << " in category " << u.category_id
                << " is split, at unit " << u.id;
        }
        previous_category = u.category_id;
        previous_sub = u.subcategory_id;
    }
    // Force (22) and Frequency (23), added after the first edition, come last.
    EXPECT_EQ(block_order, (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 11,
                                             13, 14, 15, 18, 19, 20, 21, 17, 16, 22, 23}));
}

TEST(SubstanceRows, EveryRowHasFourFieldsAndIdsCountFromOne) {
    const std::pair<const char*, std::span<const char* const>> tables[] = {
        {"materials", catalogue_rows::kMaterialRows}, {"cooking", catalogue_rows::kCookingRows}};
    for (const auto& [label, rows] : tables) {
        int expected_id = 1;
        for (const char* row : rows) {
            TDynStringArray f = SplitString(";", row, 0);
            ASSERT_EQ(f.size(), 4u) << label << ": " << row;
            EXPECT_EQ(f[3], "1") << row;
            // Stored densities are plain decimals: the selector's values are read
            // back as typed, never in exponent form.
            EXPECT_EQ(f[2].find_first_of("eE"), std::string::npos) << row;
            EXPECT_EQ(catalogue_rows::ParseSubstanceRow(row).id, expected_id++) << label;
        }
    }
}

TEST(SubcategoryRows, EachSaysWhichSystemOwnsItsUnits) {
    // The reader takes "pint" as the pint of the reader's system and a
    // "bushel" as dry measure from these bits alone.
    const std::pair<const char*, unsigned> expected[] = {
        {"Avoirdupois (U.S. / British)", 0},  // both systems: owned by neither
        {"Troy", kPreciousMetalWeight},
        {"British (Imperial) And U.S. System", 0},
        {"U.S. Liquid Measure", kUSSystem | kLiquidMeasure},
        {"U.S. Dry Measure", kUSSystem | kDryMeasure},
        {"British Imperial Liquid And Dry", kBritishSystem},
        {"Cooking (U.S.)", kUSSystem},
        {"Cooking (International)", kMetricSystem},
        {"International System (SI)", 0},
        {"British system", kBritishSystem},
        {"Metric Volume", kMetricSystem},
        {"U.S. and British Kitchen Units", kUSSystem},
        {"Decimal Data Units (SI prefixes)", 0},
    };
    for (const auto& [name, traits] : expected) {
        const auto row = std::find_if(catalogue_rows::kSubcategoryRows.begin(),
                                      catalogue_rows::kSubcategoryRows.end(),
                                      [&](const catalogue_rows::SubcategoryRow& r) {
                                          return std::string_view(r.name) == name;
                                      });
        ASSERT_NE(row, catalogue_rows::kSubcategoryRows.end()) << name;
        EXPECT_EQ(row->traits, traits) << name;
        EXPECT_EQ(SubcategoryTraitsOf(row->id), traits) << name;
    }
    EXPECT_EQ(SubcategoryTraitsOf(0), 0u);
    EXPECT_EQ(SubcategoryTraitsOf(catalogue_rows::kSubcategoryCount + 1), 0u);
    for (const catalogue_rows::SubcategoryRow& row : catalogue_rows::kSubcategoryRows) {
        const unsigned systems = row.traits & kEverySystem;
        // One system at most: a unit that two systems share is owned by none.
        EXPECT_TRUE(systems == 0 || (systems & (systems - 1)) == 0) << row.name;
        // A liquid or dry measure is some system's.
        if (row.traits & (kLiquidMeasure | kDryMeasure)) {
            EXPECT_NE(systems, 0u) << row.name;
        }
        EXPECT_EQ(row.traits &
                      ~unsigned{kEverySystem | kLiquidMeasure | kDryMeasure | kPreciousMetalWeight},
                  0u)
            << row.name;
    }
}

TEST(UnitRows, AUnitIsFoundByItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"av.ton-long", "ton long, UK"},
        {"en-cal", "calorie"},
        {"wv-us-vol-dry-gallon", "dry gallon"},
    };
    for (const auto& [key, name] : cases) {
        const int id = UnitIdOfKey(key);
        ASSERT_GT(id, 0) << key;
        const auto row =
            std::find_if(catalogue_rows::kUnitRows.begin(), catalogue_rows::kUnitRows.end(),
                         [&](const char* r) { return catalogue_rows::ParseUnitRow(r).id == id; });
        ASSERT_NE(row, catalogue_rows::kUnitRows.end()) << key;
        EXPECT_EQ(catalogue_rows::ParseUnitRow(*row).name, name) << key;
    }
    // Only the whole key field: no prefix, no other field.
    for (const char* miss : {"", "av.ton", "ton long, UK", "13", "no-such-key"})
        EXPECT_EQ(UnitIdOfKey(miss), 0) << miss;
}

}  // namespace
