// SPDX-License-Identifier: GPL-3.0-or-later
// Every unit of every category against one reviewed golden file per category
// (tests/catalogue/golden/), so that adding or changing a unit is one row plus
// one visible diff.
//
// To regenerate after a deliberate change to the rows, rewrite the files and
// review the diff before committing it:
//   QUORVEL_UPDATE_GOLDEN=1 build/dev/tests/catalogue_tests --gtest_filter='CatalogueGolden.*'
//   git diff tests/catalogue/golden
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/ascii.h"
#include "catalogue/data_unit.h"

namespace {

std::string FileName(const T_category& category) {
    std::string slug;
    for (char c : AsciiLowered(category.name))
        slug += ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) ? c : '-';
    const std::string id = std::to_string(category.id);
    return std::string(QUORVEL_GOLDEN_DIR) + "/" +
           std::string(2 - std::min<std::size_t>(2, id.size()), '0') + id + "-" + slug + ".txt";
}

// The shortest text that reads back as exactly the stored Real.
std::string Exact(Real value) {
    char buffer[64];
    using std::to_chars;  // or Real's own
    const auto result = to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The category's units in catalogue order: id, unit-list line, symbol, factor
// (a scale code in Temperature) and reciprocal flag.
std::string Golden(const T_category& category) {
    std::ostringstream text;
    text << "# " << category.name << " (category " << category.id << "), in catalogue order\n"
         << "# id | unit list line | symbol | factor | reciprocal\n";
    for (const T_unit& u : Units) {
        if (u.category_id != category.id) continue;
        const int at = FindSubcategory(u.subcategory_id);
        const std::string key = at >= 0 ? Subcategories[static_cast<std::size_t>(at)].key : "?";
        text << u.id << " | " << u.name << " [" << key << "] | " << u.symbol << " | "
             << Exact(u.factor) << " | " << u.reciprocal << '\n';
    }
    return text.str();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CatalogueGolden, EveryCategoryMatchesItsReviewedFile) {
    LoadCatalogue();
    const bool update = std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr;
    std::size_t units = 0;
    for (const T_category& category : Categories) {
        const std::string path = FileName(category);
        const std::string actual = Golden(category);
        units += static_cast<std::size_t>(std::count(actual.begin(), actual.end(), '\n')) - 2;
        if (update) {
            std::ofstream(path, std::ios::binary) << actual;
            continue;
        }
        const std::string expected = ReadFile(path);
        if (expected == actual) continue;
        // Name the first line that differs rather than printing two whole files.
        std::istringstream a(actual), e(expected);
        std::string line_a, line_e;
        int number = 0;
        while (true) {
            ++number;
            const bool more_a = static_cast<bool>(std::getline(a, line_a));
            const bool more_e = static_cast<bool>(std::getline(e, line_e));
            if (!more_a && !more_e) break;
            if (more_a != more_e || line_a != line_e) {
                ADD_FAILURE() << path << ", line " << number
                              << "\n  file: " << (more_e ? line_e : "<end>")
                              << "\n  rows: " << (more_a ? line_a : "<end>")
                              << "\n(regenerate with QUORVEL_UPDATE_GOLDEN=1 and review the diff)";
                break;
            }
        }
    }
    // Every unit belongs to one of the categories, so every unit was compared.
    EXPECT_EQ(units, Units.size());
}

}  // namespace
