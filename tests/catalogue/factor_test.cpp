// SPDX-License-Identifier: GPL-3.0-or-later
// Factors are checked two ways: the values the catalogue was specified with are
// read back exactly, and researched values are held to the definitions that
// tie units together, so a slip in one researched row breaks an identity.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "catalogue/data_unit.h"
#include "catalogue/rows.h"

namespace {

class FactorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadCatalogue();
        for (const T_unit& u : Units) by_id_[u.id] = u;
    }
    static const T_unit& Unit(int id) { return by_id_.at(id); }
    static Real Factor(int id) { return by_id_.at(id).factor; }
    static inline std::map<int, T_unit> by_id_;
};

TEST_F(FactorTest, PinnedFactorsAreStoredExactly) {
    // clang-format off
    const std::pair<int, const char*> pinned[] = {
        {3, "101.971621297792824257"}, {106, "1609.344"}, {389, "0.3048"}, {390, "0.0254"},
        {396, "9.80665"}, {683, "2.35214583333333333333"}, {685, "2.82480936331822158594"},
        {12, "1.6605390666e-27"}, {28, "0.000000134997729166666666667"}, {86, "0.00141666666666666666667"},
        {87, "0.000708333333333333333333"}, {88, "0.0000885416666666666666667"}, {94, "0.0005669904625"},
        {96, "0.000191663157894736842105"}, {103, "1e-9"}, {104, "1e-10"},
        {136, "0.000000333333333333333333333"}, {158, "1.302773e+26"}, {215, "1e-9"},
        {222, "1e-9"}, {231, "6.1611519921875e-8"}, {313, "1e-28"},
        {362, "0"}, {363, "1"}, {364, "4"},
        {365, "3"}, {366, "2"}, {375, "16.6666666666666666667"},
        {376, "1000"}, {377, "100"}, {378, "26.8224"},
        {379, "1609.344"}, {380, "91.44"}, {392, "27.777777777777777778"},
        {393, "26.8224"}, {394, "44.704"}, {395, "89.408"},
        {469, "1e-7"}, {484, "1e-7"}, {485, "1.602176634e-19"},
        {497, "1e-7"}, {511, "3.1688764535078569985e-8"}, {514, "2.7777777777777777778e-7"},
        {515, "1.1574074074074074074e-8"}, {516, "3.1688764535078569985e-11"}, {526, "5.0381109530424834078e-9"},
        {530, "4.3812636388888888889e-8"}, {531, "1.1995502269148770019e-10"}, {535, "5.2616782407407407407e-8"},
        {536, "1.44059975565275336222e-10"}, {540, "3.2774128e-7"}, {541, "8.9732588402983006892e-10"},
        {552, "2.7777777777777777778e-7"}, {553, "1.1574074074074074074e-8"}, {569, "3.2811948061342592593e-7"},
        {579, "1e-9"}, {589, "6.02214076e23"}, {624, "8388608"},
        {625, "8589934592"}, {626, "139810.133333333333333"}, {627, "143165576.533333333333"},
        {628, "2330.1688888888888889"}, {629, "2386092.9422222222222"}, {681, "100"},
        {682, "235.214583333333333333"}, {684, "282.480936331822158594"}, {686, "1000"},
        {687, "1"}, {688, "0.001"}, {689, "1000"},
        {690, "1"}, {691, "0.001"}, {692, "907.18474"},
        {693, "0.45359237"}, {694, "0.028349523125"}, {695, "764.554857984"},
        {696, "28.316846592"}, {697, "35.23907016688"}, {698, "4.40488377086"},
        {699, "3.785411784"}, {700, "0.0295735295625"}, {701, "1"},
        {702, "0.001"}, {703, "1"}, {704, "0.001"},
        {705, "0.24"}, {706, "0.015"}, {707, "0.005"},
        {708, "0.45359237"}, {709, "0.028349523125"}, {710, "0.473176473"},
        {711, "0.0295735295625"}, {712, "0.2365882365"}, {713, "0.01478676478125"},
        {714, "0.00492892159375"},
    };
    // clang-format on
    for (const auto& [id, text] : pinned)
        EXPECT_EQ(Factor(id), catalogue_rows::ParseRealField(text))
            << Unit(id).name << " (" << id << ")";
}

TEST_F(FactorTest, UnitThreeNinetyNoLongerReadsLikeTheFootRow) {
    EXPECT_EQ(Unit(389).name, "foot per second squared");
    EXPECT_EQ(Unit(390).name, "inch per second squared");
    EXPECT_EQ(Unit(390).symbol, "in/s2");
}

TEST_F(FactorTest, BaseUnitsHaveFactorOneAndEveryOtherFactorIsPositive) {
    for (int id : {5,   98,  212, 267, 310, 368, 386, 408, 422, 425, 446, 455, 467, 476,
                   483, 494, 507, 546, 570, 592, 606, 618, 680, 687, 690, 701, 703})
        EXPECT_EQ(Factor(id), 1.0L) << Unit(id).name << " (" << id << ")";
    for (const T_unit& u : Units) {
        if (u.category_id == 5) continue;  // scale codes, Celsius is 0
        EXPECT_GT(u.factor, 0.0L) << u.name << " (" << u.id << ")";
        EXPECT_TRUE(IsFinite(u.factor)) << u.id;
    }
}

struct Identity {
    const char* label;
    int larger;
    Real times;
    int smaller;
    double tolerance = 1e-15;  // relative; rows of 20 digits agree to the last bit or two
};

// larger = times x smaller, each pair from definitions the rows are built on.
TEST_F(FactorTest, DefinitionsHoldBetweenResearchedRows) {
    // clang-format off
    const Identity identities[] = {
        {"verst = 500 sazhen",                 182, 500,   185},
        {"sazhen = 3 arshin",                  185, 3,     187},
        {"arshin = 16 vershok",                187, 16,    192},
        {"lieue de poste = 2000 toises",       166, 2000,  170},
        {"toise = 6 pieds",                    170, 6,     171},
        {"foot = 12 inches",                   112, 12,    115},
        {"yard = 3 feet",                      111, 3,     112},
        {"mile = 1760 yards",                  106, 1760,  111},
        {"kilometer = 1000 meters",            97,  1000,  98},
        {"US gallon = 231 cubic inches",       225, 231,   249},
        {"US gallon = 4 quarts",               225, 4,     226},
        {"cubic foot = 1728 cubic inches",     248, 1728,  249},
        {"British gallon = 8 pints",           243, 8,     245},
        {"acre = 43560 square feet",           317, 43560, 323},
        {"square foot = 144 square inches",    323, 144,   324},
        {"troy pound = 12 troy ounces",        22,  12,    23},
        {"troy ounce = 480 grains",            23,  480,   26},
        {"pound = 16 ounces",                  18,  16,    19},
        {"pound = 7000 grains",                18,  7000,  21},
        {"apothecaries pound = 12 ounces",     29,  12,    30},
        {"pood = 40 Russian pounds",           61,  40,    62},
        {"kilonewton = 1000 newton",           3,   1000,  6,     1e-8},  // its row carries 9 digits
        {"hour = 3600 seconds",                406, 3600,  408},
        {"day = 24 hours",                     405, 24,    406},
        {"megabyte = 1024 kilobytes",          611, 1024,  612},
        {"byte = 8 bits",                      613, 8,     606},
        {"second per megabyte = megabyte",     624, 1,     611},
        {"byte per second = 8 bps",            623, 8,     618},
        {"psi = 144 pound per square foot",    431, 144,   432},
        {"kilowatt hour = 3600 kilojoule",     481, 3600,  475},
        {"cubic meter per hour = 1000 l/h",    509, 1000,  514},
        {"pound per hour = 16 oz per hour",    564, 16,    568},
        {"liter per hour = 24 l/day",          514, 24,    515},
        {"cubic meter per day = 1000 l/day",   510, 1000,  515},
        {"m3/day = 365.2422 m3/year",          510, 365.2422L, 511},
        {"m3/year = 1000 l/year",              511, 1000,  516},
        {"barrel per day = 365.2422 per year", 525, 365.2422L, 526},
        {"US gallon per hour = 24 per day",    529, 24,    530},
        {"US gallon per day = 365.2422/year",  530, 365.2422L, 531},
        {"UK gallon per hour = 24 per day",    534, 24,    535},
        {"UK gallon per day = 365.2422/year",  535, 365.2422L, 536},
        {"ft3 per hour = 24 per day",          539, 24,    540},
        {"ft3 per day = 365.2422 per year",    540, 365.2422L, 541},
        {"gram per second = 3600 g/hour",      550, 3600,  552},
        {"gram per hour = 24 g/day",           552, 24,    553},
        {"ounce per hour = 24 oz/day",         568, 24,    569},
        {"second per km = 60 min per km",      376, 60,    375},
        {"0-100 km/h = 100 km/h",              392, 100,   369},
        {"second per gigabyte = gigabyte",     625, 1,     610},
        {"s per MB = 60 min per MB",           624, 60,    626},
        {"s per GB = 60 min per GB",           625, 60,    627},
        {"min per MB = 60 h per MB",           626, 60,    628},
        {"min per GB = 60 h per GB",           627, 60,    629},
    };
    // clang-format on
    for (const Identity& i : identities)
        EXPECT_NEAR(static_cast<double>(Factor(i.larger) / (i.times * Factor(i.smaller))), 1.0,
                    i.tolerance)
            << i.label;
}

TEST_F(FactorTest, SquareUnitsAreSquaresOfTheirLengths) {
    const std::pair<int, int> squares[] = {
        {310, 98}, {323, 112}, {324, 115}, {322, 111}, {315, 106}, {349, 182}, {350, 187},
    };
    for (const auto& [area, length] : squares)
        EXPECT_NEAR(static_cast<double>(Factor(area) / (Factor(length) * Factor(length))), 1.0,
                    1e-12)
            << Unit(area).name << " vs " << Unit(length).name;
}

}  // namespace
