// SPDX-License-Identifier: GPL-3.0-or-later
// The rows must read the same on a machine whose users write "1,5": the window
// toolkit sets the process locale from the environment at start-up.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

#include "catalogue/data_unit.h"

namespace {

class CommaLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        // The project's setup script generates this locale; a missing locale is
        // a broken setup, not a reason to skip.
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "locale de_DE.UTF-8 is missing: run scripts/install-deps.sh";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    std::string saved_;
};

TEST_F(CommaLocaleTest, RowsStillReadWithADecimalPoint) {
    // Proof that the locale bites: the C library now stops at the ".".
    EXPECT_EQ(std::strtold("101.971621", nullptr), 101.0L);

    LoadCatalogue();
    auto factor_of = [](const char* name) {
        for (const T_unit& u : Units)
            if (u.name == name) return u.factor;
        return Real(-1);
    };
    EXPECT_EQ(factor_of("kilonewton"), 101.971621297792824257L);
    EXPECT_EQ(factor_of("atomic mass unit"), 1.6605390666e-27L);
    EXPECT_EQ(Materials[411].density, 1.02198L);
}

}  // namespace
