// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/data_unit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/quoted.h"
#include "catalogue/rows.h"

std::array<T_category, kCategoryCount> Categories;
std::array<T_subcategory, kSubcategoryCount> Subcategories;
std::vector<T_unit> Units;
std::vector<T_unit> SortedUnits;
std::vector<T_substance> Materials;
std::vector<T_substance> CookingIngredients;

namespace {

// The splitting procedure behind SplitString, handing each field to `emit`
// as a view, so that the loaders can split 1,300 rows without allocating.
template <typename Emit>
void ForEachField(std::string_view separator, std::string_view text, int limit, Emit emit) {
    if (text.empty() || limit < 0) return;
    if (separator.empty()) {
        emit(text);
        return;
    }
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(separator, pos);
        if (end == std::string_view::npos ||
            (limit > 0 && count == static_cast<std::size_t>(limit) - 1))
            end = text.size();
        emit(text.substr(pos, end - pos));
        ++count;
        pos = std::min(end + separator.size(), text.size());
    }
}

// Up to N fields of a row; the count says how many the row really has.
template <std::size_t N>
struct Fields {
    std::array<std::string_view, N> at;
    std::size_t count = 0;
};

template <std::size_t N>
Fields<N> SplitRow(std::string_view row) {
    Fields<N> f;
    ForEachField(";", row, 0, [&](std::string_view field) {
        if (f.count < N) f.at[f.count] = field;
        ++f.count;
    });
    return f;
}

// The name-sort procedure, over any array whose elements yield a name: the
// unit records themselves, or positions into Units when loading.
template <typename Items, typename NameOf>
void HoareSortByName(int lo, int hi, Items& items, NameOf name_of) {
    // Hoare partition with the middle element as pivot. Equal names end in the
    // order this exact procedure gives, which the unit lists show, so neither
    // std::sort nor a stable sort may replace it. A range of one element sorts
    // to itself; stopping early also keeps an empty table from being indexed.
    if (lo >= hi) return;
    int i = lo;
    int j = hi;
    const auto pivot = items[static_cast<std::size_t>((lo + hi) / 2)];
    const std::string_view pivot_name = name_of(pivot);
    do {
        while (CompareUnitNames(name_of(items[static_cast<std::size_t>(i)]), pivot_name) < 0) ++i;
        while (CompareUnitNames(pivot_name, name_of(items[static_cast<std::size_t>(j)])) < 0) --j;
        if (i <= j) {
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) HoareSortByName(lo, j, items, name_of);
    if (i < hi) HoareSortByName(i, hi, items, name_of);
}

}  // namespace

namespace catalogue_rows {

namespace {

// from_chars neither skips blanks nor accepts "+", which keeps the rows
// strict, and it reads "." as the decimal point whatever the process locale
// says, rounding a real to the nearest Real.
template <typename Number, typename... Format>
Number ParseNumber(std::string_view field, const char* kind, Format... format) {
    Number value{};
    const char* last = field.data() + field.size();
    using std::from_chars;  // or Real's own
    auto [end, ec] = from_chars(field.data(), last, value, format...);
    if (field.empty() || ec != std::errc{} || end != last)
        throw RowError(std::string("not ") + kind + ": " + Quoted(field));
    return value;
}

}  // namespace

int ParseIntField(std::string_view field) { return ParseNumber<int>(field, "an integer"); }

namespace {

// Clinger's fast path: a decimal of at most 19 significant digits is an exact
// 64-bit integer M, and 10^k is exact for k <= 27, so M x 10^k or M / 10^k is
// one correctly rounded operation - the value from_chars would give, at a
// fraction of its cost. Anything else is left to from_chars.
std::optional<Real> FastDecimal(std::string_view s) {
    static constexpr auto kPowers = [] {
        std::array<Real, 28> p{};
        p[0] = 1;
        for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
        return p;
    }();
    std::uint64_t mantissa = 0;
    int digits = 0, scale = 0;
    bool point = false, any = false;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            any = true;
            if (mantissa == 0 && c == '0') {
                if (point) --scale;
                continue;
            }
            if (++digits > 19) return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) --scale;
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E') return std::nullopt;
        int exponent = 0;
        const char* first = s.data() + i + 1;
        const char* last = s.data() + s.size();
        if (first != last && *first == '+') ++first;
        auto [end, ec] = std::from_chars(first, last, exponent);
        if (ec != std::errc{} || end != last || first == last) return std::nullopt;
        scale += exponent;
    }
    if (mantissa == 0) return 0.0L;
    if (scale > 27 || scale < -27) return std::nullopt;
    const Real m = static_cast<Real>(mantissa);
    return scale >= 0 ? m * kPowers[static_cast<std::size_t>(scale)]
                      : m / kPowers[static_cast<std::size_t>(-scale)];
}

}  // namespace

Real ParseRealField(std::string_view field) {
    if (std::optional<Real> fast = FastDecimal(field)) return *fast;
    auto value = ParseNumber<Real>(field, "a real number", std::chars_format::general);
    // from_chars also takes "inf" and "nan", which no factor or density may be.
    if (!IsFinite(value)) throw RowError("not a finite number: " + Quoted(field));
    return value;
}

T_unit ParseUnitRow(std::string_view row) {
    const Fields<11> f = SplitRow<11>(row);
    if (f.count != 11) throw RowError("unit row without 11 fields: " + Quoted(row));
    T_unit unit;
    unit.id = ParseIntField(f.at[0]);
    unit.name = f.at[2];
    unit.symbol = f.at[3];
    unit.category_id = ParseIntField(f.at[4]);
    unit.subcategory_id = ParseIntField(f.at[5]);
    unit.factor = ParseRealField(f.at[6]);
    unit.reciprocal = ParseIntField(f.at[7]);
    return unit;
}

T_substance ParseSubstanceRow(std::string_view row) {
    const Fields<4> f = SplitRow<4>(row);
    if (f.count != 4) throw RowError("substance row without 4 fields: " + Quoted(row));
    T_substance substance;
    substance.id = ParseIntField(f.at[0]);
    substance.name = f.at[1];
    substance.density = ParseRealField(f.at[2]);
    return substance;
}

}  // namespace catalogue_rows

namespace {

std::vector<T_substance> ParseSubstances(std::span<const char* const> rows) {
    std::vector<T_substance> table;
    table.reserve(rows.size());
    for (const char* row : rows) table.push_back(catalogue_rows::ParseSubstanceRow(row));
    return table;
}

}  // namespace

void LoadCatalogue() {
    LoadCategoryTables();
    LoadUnitTables();
    LoadMaterials();
    LoadCookingIngredients();
}

void LoadCategoryTables() {
    using namespace catalogue_rows;
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        Categories[i].name = kCategoryRows[i].name;
        Categories[i].id = kCategoryRows[i].id;
        Categories[i].subcategory_list = kCategoryRows[i].subcategory_list;
    }
    for (std::size_t i = 0; i < Subcategories.size(); ++i) {
        Subcategories[i].name = kSubcategoryRows[i].name;
        Subcategories[i].key = kSubcategoryRows[i].key;
        Subcategories[i].id = kSubcategoryRows[i].id;
        Subcategories[i].tier = kSubcategoryRows[i].tier;
        Subcategories[i].traits = kSubcategoryRows[i].traits;
    }
}

void LoadUnits() {
    Units.clear();
    Units.reserve(catalogue_rows::kUnitRows.size());
    for (const char* row : catalogue_rows::kUnitRows)
        Units.push_back(catalogue_rows::ParseUnitRow(row));
}

const T_unit& UnitRowAt(std::size_t position) {
    if (position < Units.size()) return Units[position];
    // Node-based, so that references handed out stay valid as it grows.
    static std::map<std::size_t, T_unit> parsed;
    const auto [at, added] = parsed.try_emplace(position);
    if (added) at->second = catalogue_rows::ParseUnitRow(catalogue_rows::kUnitRows[position]);
    return at->second;
}

std::vector<std::int32_t> NameOrderOf(const std::vector<T_unit>& units) {
    // The rows up to kLastFirstEditionUnitId go through the same procedure as
    // SortUnitsByName on a copy of the units, run on positions so that
    // partitioning swaps integers instead of records: their equal names keep
    // the order users know, whatever is added. Rows added after them are
    // sorted stably (equal names by position) and merged in, each after every
    // first-edition row of an equal name, so that none of those rows moves.
    std::vector<std::int32_t> order, added;
    order.reserve(units.size());
    for (std::size_t k = 0; k < units.size(); ++k)
        (units[k].id <= kLastFirstEditionUnitId ? order : added)
            .push_back(static_cast<std::int32_t>(k));
    const auto name_of = [&](std::int32_t k) {
        return std::string_view(units[static_cast<std::size_t>(k)].name);
    };
    HoareSortByName(0, static_cast<int>(order.size()) - 1, order, name_of);
    if (added.empty()) return order;
    const auto before = [&](std::int32_t a, std::int32_t b) {
        return CompareUnitNames(name_of(a), name_of(b)) < 0;
    };
    std::stable_sort(added.begin(), added.end(), before);
    std::vector<std::int32_t> merged;
    merged.reserve(units.size());
    // std::merge takes from the first range on equal names.
    std::merge(order.begin(), order.end(), added.begin(), added.end(), std::back_inserter(merged),
               before);
    return merged;
}

int QuantityCategoryOf(const T_unit& unit) {
    constexpr int kKilonewtonAsWeight = 3, kNewtonAsWeight = 6;
    return unit.id == kKilonewtonAsWeight || unit.id == kNewtonAsWeight ? kForce : 0;
}

std::vector<std::int32_t> UnitNameOrder() { return NameOrderOf(Units); }

void LoadUnitTables() {
    LoadUnits();
    const std::vector<std::int32_t> order = UnitNameOrder();
    SortedUnits.clear();
    SortedUnits.reserve(order.size());
    for (int k : order) SortedUnits.push_back(Units[static_cast<std::size_t>(k)]);
}

void LoadMaterials() { Materials = ParseSubstances(catalogue_rows::kMaterialRows); }

void LoadCookingIngredients() {
    CookingIngredients = ParseSubstances(catalogue_rows::kCookingRows);
}

TDynStringArray SplitString(std::string_view separator, std::string_view text, int limit) {
    TDynStringArray result;
    ForEachField(separator, text, limit,
                 [&](std::string_view field) { result.emplace_back(field); });
    return result;
}

const std::array<T_category, kCategoryCount>& CategoryTable() {
    if (Categories[0].name.empty()) LoadCategoryTables();
    return Categories;
}

const std::array<T_subcategory, kSubcategoryCount>& SubcategoryTable() {
    if (Subcategories[0].name.empty()) LoadCategoryTables();
    return Subcategories;
}

const std::vector<T_unit>& UnitTable() {
    if (Units.empty()) LoadUnits();
    return Units;
}

const std::vector<T_unit>& SortedUnitTable() {
    if (SortedUnits.empty()) LoadUnitTables();
    return SortedUnits;
}

const std::vector<T_substance>& MaterialTable() {
    if (Materials.empty()) LoadMaterials();
    return Materials;
}

const std::vector<T_substance>& CookingTable() {
    if (CookingIngredients.empty()) LoadCookingIngredients();
    return CookingIngredients;
}

const std::vector<T_substance>& SubstancesOf(int category_id) {
    return category_id == kCooking ? CookingTable() : MaterialTable();
}

int FindCategory(int id) {
    const std::array<T_category, kCategoryCount>& categories = CategoryTable();
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].id == id) return static_cast<int>(i);
    return -1;
}

namespace {
const std::string kNone;
}  // namespace

const std::string& CategoryName(int id) {
    const int at = FindCategory(id);
    return at < 0 ? kNone : Categories[static_cast<std::size_t>(at)].name;
}

const std::string& SubcategoryName(int id) {
    const int at = FindSubcategory(id);
    return id == 0 || at < 0 ? kNone : Subcategories[static_cast<std::size_t>(at)].name;
}

const std::string& SubcategoryKey(int id) {
    const int at = FindSubcategory(id);
    return id == 0 || at < 0 ? kNone : Subcategories[static_cast<std::size_t>(at)].key;
}

int FindSubcategory(int id) {
    const std::array<T_subcategory, kSubcategoryCount>& subcategories = SubcategoryTable();
    for (std::size_t i = 0; i < subcategories.size(); ++i)
        if (subcategories[i].id == id) return static_cast<int>(i);
    return -1;
}

unsigned SubcategoryTraitsOf(int id) {
    // Read from the rows, which stand in id order, so that the reader's rules
    // need no table loaded and no search.
    const auto& rows = catalogue_rows::kSubcategoryRows;
    if (id >= 1 && id <= catalogue_rows::kSubcategoryCount &&
        rows[static_cast<std::size_t>(id - 1)].id == id)
        return rows[static_cast<std::size_t>(id - 1)].traits;
    for (const catalogue_rows::SubcategoryRow& row : rows)
        if (row.id == id) return row.traits;
    return 0;
}

int UnitIdOfKey(std::string_view key) {
    // Read from the rows themselves, so that a rule needs no unit table loaded;
    // the rules ask for a dozen keys, so the rows' texts are split once.
    static const std::vector<std::pair<std::string_view, int>> keys = [] {
        std::vector<std::pair<std::string_view, int>> k;
        k.reserve(catalogue_rows::kUnitRows.size());
        for (const std::string_view row : catalogue_rows::kUnitRows) {
            const std::size_t first = row.find(';');
            if (first == std::string_view::npos) continue;
            const std::size_t second = row.find(';', first + 1);
            if (second == std::string_view::npos) continue;
            k.emplace_back(row.substr(first + 1, second - first - 1),
                           catalogue_rows::ParseIntField(row.substr(0, first)));
        }
        return k;
    }();
    // The first row of a key, as in the rows' order.
    for (const auto& [k, id] : keys)
        if (k == key) return id;
    return 0;
}

int CompareUnitNames(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Folded to upper case, not lower: letters sort before "[" and "_".
        const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void SortUnitsByName(int lo, int hi, std::vector<T_unit>& units) {
    HoareSortByName(lo, hi, units, [](const T_unit& u) { return std::string_view(u.name); });
}
