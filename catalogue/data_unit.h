// SPDX-License-Identifier: GPL-3.0-or-later
// The unit catalogue: the record types, the module-level tables every other
// part of the program reads, and the loading, splitting, lookup and sorting
// routines that build them from the compiled-in rows.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/real.h"

struct T_category {
    std::int32_t id = 0;
    /// 0 for a whole category; in the selector's choices, the one subcategory a line stands for.
    std::int32_t subcategory_id = 0;
    std::string name;
    /// Empty in every row; kept because the record's design has it.
    std::string reserved_text;
    /// Subcategory ids in selector order, separated by ";".
    std::string subcategory_list;
};

struct T_subcategory {
    std::int32_t id = 0;
    std::string name;
    /// Short tag shown in brackets after each unit name in the unit lists.
    std::string key;
    /// How readily the free-text reader takes a unit of it over a namesake:
    /// 0 common, 1 specialised (troy, nautical, binary data sizes...), 2 historical.
    std::int32_t tier = 0;
    /// SubcategoryTraits bits: the systems that own its units and the
    /// measures the reader singles out.
    unsigned traits = 0;
};

/// What a subcategory's row tells the reader about its units. No system bit
/// means no one system owns them: every system may use them (the mile, the
/// acre). A liquid or dry measure decides which pint a "pint" is beside a
/// "bushel"; troy is the weight of precious metals.
enum SubcategoryTraits : unsigned {
    kUSSystem = 1,
    kBritishSystem = 2,
    kMetricSystem = 4,
    kEverySystem = kUSSystem | kBritishSystem | kMetricSystem,
    kLiquidMeasure = 8,
    kDryMeasure = 16,
    kPreciousMetalWeight = 32,
};

struct T_unit {
    std::int32_t id = 0;
    std::int32_t category_id = 0;
    std::int32_t subcategory_id = 0;
    std::string name;
    std::string symbol;
    /// Size in the category's base unit; a scale code in Temperature; kilograms
    /// or litres in the two mass/volume categories.
    Real factor = 0;
    /// Linear categories: 1 = inversely proportional. Mass/volume categories: 1 = volume.
    std::int32_t reciprocal = 0;
};

struct T_substance {
    std::int32_t id = 0;
    std::string name;
    /// Kilograms per litre.
    Real density = 0;
};

using TDynStringArray = std::vector<std::string>;

// Category ids that the window, the conversions and the query reader single out.
inline constexpr int kMassAndWeight = 1;  // the selector starts on it
inline constexpr int kDistanceAndLength = 2;
inline constexpr int kCapacityAndVolume = 3;  // the volumes a density meets
inline constexpr int kTemperature = 5;        // scale codes instead of factors
inline constexpr int kSpeed = 6;              // also time per distance (a pace)
inline constexpr int kAcceleration = 7;       // its standard gravity is written g, as the gram
inline constexpr int kTime = 8;
inline constexpr int kCircularMeasure = 10;   // its minute and second are of arc
inline constexpr int kCooking = 16;           // mass against volume, cooking ingredients
inline constexpr int kWeightToVolume = 17;    // mass against volume, materials
inline constexpr int kFractionsPercent = 18;  // Fractions and Percent: counts and ratios of one
inline constexpr int kComputerStorage = 19;   // sizes in powers of 1024
inline constexpr int kDataTransferRate = 20;  // the same sizes per time
inline constexpr int kForce = 22;             // Mass and Weight lists two of its units as weights
// Where water stands in each density table, preselected for its category.
inline constexpr int kCookingWaterRow = 173;
inline constexpr int kMaterialsWaterRow = 410;

/// The category of the quantity a unit stands in for, where it is not its
/// own, or 0: Mass and Weight lists the newton and the kilonewton as the
/// masses that weigh as much under standard gravity, but what they measure is
/// a force. The query reader takes such a word in the category of its quantity
/// wherever that reads as well.
int QuantityCategoryOf(const T_unit& unit);

/// Cooking and Weight to Volume convert masses against volumes through a density.
constexpr bool UsesDensity(int category_id) {
    return category_id == kCooking || category_id == kWeightToVolume;
}

/// Whether two units' reciprocal flags differ, compared on their low byte as the
/// catalogue stores them: in a linear category one unit is inversely
/// proportional and the other not; in a mass/volume category one is a mass and
/// the other a volume.
constexpr bool ReciprocalFlagsDiffer(const T_unit& a, const T_unit& b) {
    return (a.reciprocal & 0xFF) != (b.reciprocal & 0xFF);
}

/// The density table a category offers, loaded on first use: CookingIngredients
/// for Cooking, Materials for every other category.
const std::vector<T_substance>& SubstancesOf(int category_id);

/// The row of SubstancesOf(category_id) a category starts on: water.
constexpr int WaterRow(int category_id) {
    return category_id == kCooking ? kCookingWaterRow : kMaterialsWaterRow;
}

/// The number of categories and of subcategories: their row files must hold
/// exactly as many rows (each file checks it when it is compiled).
inline constexpr std::size_t kCategoryCount = 23;
inline constexpr std::size_t kSubcategoryCount = 72;

extern std::array<T_category, kCategoryCount> Categories;
extern std::array<T_subcategory, kSubcategoryCount> Subcategories;
extern std::vector<T_unit> Units;
extern std::vector<T_unit> SortedUnits;
extern std::vector<T_substance> Materials;
extern std::vector<T_substance> CookingIngredients;

/// Rebuilds every table from the rows; each run leaves exactly the same tables.
void LoadCatalogue();

// The independent steps of LoadCatalogue, for a caller that needs only some
// tables (the command-line converter loads no density table it will not use).
void LoadCategoryTables();
/// Units and its name-sorted copy SortedUnits.
void LoadUnitTables();
/// The largest id of the rows whose name order is the one users have always
/// seen; rows with larger ids are merged in without moving them.
inline constexpr std::int32_t kLastFirstEditionUnitId = 714;
/// The largest id of the rows of each edition, the first edition's first: a
/// line's default pair is taken from the earliest edition that has units on
/// it (DefaultPairIn in engine/conversion.h), so a row added later never
/// takes it. A row of a later edition takes an id above the last one here.
inline constexpr std::int32_t kLastUnitIdOfEdition[] = {kLastFirstEditionUnitId, 829};
/// Positions in Units in the order SortedUnits holds them (the same sort), for
/// a caller that needs the list order but not the copied records.
std::vector<std::int32_t> UnitNameOrder();
/// The same order for any units: UnitNameOrder is NameOrderOf(Units).
std::vector<std::int32_t> NameOrderOf(const std::vector<T_unit>& units);
/// Units alone, for a caller that never needs the name order.
void LoadUnits();
/// The unit at a position of Units: from Units once loaded, otherwise its row
/// parsed on its own and kept for the process. A one-off conversion that
/// needs two units need not load some seven hundred.
const T_unit& UnitRowAt(std::size_t position);
void LoadMaterials();
void LoadCookingIngredients();

// The tables as every reader outside the catalogue takes them: each is loaded
// here on first use and returned, so no caller loads a table, and none
// depends on another having loaded it first. A table is loaded only when
// asked for: a one-off conversion reads two units (UnitRowAt) and loads none.
const std::array<T_category, kCategoryCount>& CategoryTable();
const std::array<T_subcategory, kSubcategoryCount>& SubcategoryTable();
const std::vector<T_unit>& UnitTable();
/// The units in name order, and UnitTable() with them.
const std::vector<T_unit>& SortedUnitTable();
const std::vector<T_substance>& MaterialTable();
const std::vector<T_substance>& CookingTable();

/// Splits text at separator. An empty separator gives the whole text as one
/// element; a trailing separator adds no empty element; with limit n > 0 the
/// n-th element holds the rest of the text; a negative limit gives nothing.
TDynStringArray SplitString(std::string_view separator, std::string_view text, int limit);

/// Position of the first row with this id, or -1 (the tables loaded on first use).
int FindCategory(int id);
int FindSubcategory(int id);

/// The id of the first unit row with this key (the second field of its row),
/// or 0 for none. Keys are unique but for a few old Chinese and Japanese
/// namesakes. A rule that singles out one unit names it
/// by its key, which says what the unit is where its id says nothing.
int UnitIdOfKey(std::string_view key);
/// The SubcategoryTraits of the subcategory with this id, or 0 for none.
unsigned SubcategoryTraitsOf(int id);

/// The name of the category or subcategory with this id, or "" for none (an
/// id of 0 or one that no row has).
const std::string& CategoryName(int id);
const std::string& SubcategoryName(int id);
/// The subcategory's key (the tag in a unit list line's brackets), or "".
const std::string& SubcategoryKey(int id);

/// Whether a unit belongs under a category line: its category, and the line's
/// subcategory unless the line stands for the whole category (0).
constexpr bool ListedUnder(const T_unit& unit, int category_id, int subcategory_id) {
    return unit.category_id == category_id &&
           (subcategory_id == 0 || unit.subcategory_id == subcategory_id);
}

/// Sorts units[lo..hi] by name, ASCII-case-insensitively. The quicksort is not
/// stable and its order of equal names is what the unit lists show, so it must
/// stay exactly this procedure.
void SortUnitsByName(int lo, int hi, std::vector<T_unit>& units);

/// The name order SortUnitsByName uses: negative, zero or positive.
int CompareUnitNames(std::string_view a, std::string_view b);
