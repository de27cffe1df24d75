// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/forms.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "engine/format.h"

namespace {

class FormsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { LoadCatalogue(); }

    static T_unit Unit(int category, const std::string& line) {
        for (const T_unit& u : Units)
            if (u.category_id == category && UnitListLine(u) == line) return u;
        ADD_FAILURE() << "no unit " << line;
        return {};
    }

    static ConversionState State(const char* number, int category, const std::string& in,
                                 const std::string& out, int format = kFormatAuto) {
        ConversionState s;
        s.number_text = number;
        s.category_id = category;
        s.input = Unit(category, in);
        s.output = Unit(category, out);
        s.format_line = format;
        return s;
    }
};

constexpr int kLength = 2;
constexpr int kAcceleration = 7;
constexpr int kFuel = 21;

TEST_F(FormsTest, SignificantDigits) {
    const struct {
        Real value;
        const char* text;
    } cases[] = {
        {1.609344L, "1.609344"},
        {1 / 1.609344L, "0.62137119223733397"},
        {-2.5L, "-2.5"},
        {1e20L, "1e+20"},
        {0, "0"},
        {std::numeric_limits<Real>::infinity(), "Infinity"},
        {-std::numeric_limits<Real>::infinity(), "-Infinity"},
        {std::nanl(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_significant(c.value), c.text);
}

// The 18 digits are written by the engine's own expansion; they must be the
// library's "%.18Lg" to the byte, at the format's switches between plain and
// exponent forms, at rounding carries and across the whole exponent range.
TEST_F(FormsTest, EighteenDigitsAreTheLibrarys) {
    auto library = [](Real v) {
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long double>(v),
                                             std::chars_format::general, 18);
        return std::string(buf, end);
    };
    std::vector<Real> values = {-0.0L,
                                1e-5L,
                                1e-4L,
                                9.99999999999999999e-5L,
                                0.0001L,
                                1e17L,
                                1e18L,
                                999999999999999999.5L,
                                1e18L - 1,
                                123456789012345678901.0L,
                                0.1L,
                                2.5e-4950L,
                                std::numeric_limits<Real>::max(),
                                std::numeric_limits<Real>::denorm_min()};
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 200000; ++i) {
        // Random bits cover every exponent; a random decimal covers everyday values.
        Real v = 0;
        if (i % 2 == 0) {
            unsigned char bytes[sizeof(Real)] = {};
            const std::uint64_t mantissa = random() | (1ULL << 63);
            const std::uint16_t exponent = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
            std::memcpy(bytes, &mantissa, 8);
            std::memcpy(bytes + 8, &exponent, 2);
            std::memcpy(static_cast<void*>(&v), bytes, 10);  // the x87 layout, which Real has
        } else {
            v = static_cast<Real>(random() % 100000000) / std::pow(10.0L, random() % 30);
        }
        values.push_back(random() % 2 ? -v : v);
    }
    for (Real v : values) ASSERT_EQ(format_significant(v), library(v)) << library(v);
}

TEST_F(FormsTest, ResultTextIsTheAnswerLinesValue) {
    const struct {
        ConversionState state;
        const char* value;
    } cases[] = {
        {State("10", kLength, "mile [british & us]", "kilometer [metric]"), "16.09344"},
        {State("10", kLength, "mile [british & us]", "kilometer [metric]", kFormatScientific),
         "1.6093440E+01"},
        {State("-40", kTemperature, "degrees Fahrenheit [scale]", "degrees Celsius [scale]"),
         "-40"},
        {State("0", kFuel, "litres per 100 km [metric]", "miles per gallon [us]"), "Infinity"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> value = ResultText(c.state);
        ASSERT_TRUE(value.has_value()) << c.value;
        EXPECT_EQ(*value, c.value);
        const std::string answer = Convert(c.state)->answer;
        EXPECT_NE(answer.find(" = " + *value + " "), std::string::npos) << answer;
    }
    EXPECT_FALSE(
        ResultText(State("-500", kTemperature, "degrees Celsius [scale]", "kelvin [scale]")));
    EXPECT_FALSE(ResultText(State("1,5", kLength, "mile [british & us]", "kilometer [metric]")));
}

TEST_F(FormsTest, ListingRowsCarryTheListingsTexts) {
    const ConversionState state =
        State("10", kFuel, "litres per 100 km [metric]", "miles per gallon [us]");
    const std::vector<ListingRow> rows = ListingRows(state);
    const Conversion c = *Convert(state);
    std::size_t unit_lines = 0;
    for (const std::string& line : c.listing) unit_lines += line.rfind("   ", 0) == 0;
    ASSERT_EQ(rows.size(), unit_lines);
    const ListingRow mpg = rows[2];
    EXPECT_EQ(mpg.system, "U.S. system");
    EXPECT_EQ(mpg.name, "miles per gallon");
    EXPECT_EQ(mpg.symbol, "mpg");
    EXPECT_EQ(mpg.value, "23.5214583333333");
    EXPECT_EQ(rows[3].symbol, "");
    EXPECT_EQ(rows[3].value, "4.25143707430272");
    // Every value is the end of its listing line.
    std::size_t row = 0;
    for (const std::string& line : c.listing)
        if (line.rfind("   ", 0) == 0) {
            const std::string& value = rows[row++].value;
            EXPECT_EQ(line.substr(line.size() - value.size()), value);
        }
    EXPECT_TRUE(
        ListingRows(State("x", kFuel, "litres per 100 km [metric]", "miles per gallon [us]"))
            .empty());
}

// The catalogue writes two symbols in HTML; the copy forms and the finder
// take them as plain text, the listing keeps the catalogue's.
TEST_F(FormsTest, SymbolsAsPlainText) {
    // clang-format off
    const struct { const char* symbol; const char* plain; const char* typed; } cases[] = {
        {"km",                   "km",           "km"},
        {"",                     "",             ""},
        {"g<sub>n</sub>",        "g\u2099",      "gn"},
        {"o/<sub>oo</sub>",      "\u2030",       "o/oo"},
        {"m<sup>2</sup>",        "m\u00B2",      "m2"},
        {"x<sub>Q</sub>",        "xQ",           "xQ"},  // no subscript capital: its own letter
        {"<b>N</b>",             "N",            "N"},   // other tags dropped
        {"a<sub",                "a",            "a"},   // a broken tag shows nothing of itself
        // Every letter and digit that Unicode writes below or above the line.
        {"<sub>aehiklmnopstx</sub>",
         "\u2090\u2091\u2095\u1D62\u2096\u2097\u2098\u2099\u2092\u209A\u209B\u209C\u2093",
         "aehiklmnopstx"},
        {"<sub>0123456789</sub>",
         "\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089", "0123456789"},
        {"<sup>0123456789in</sup>",
         "\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u2071\u207F",
         "0123456789in"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(PlainSymbol(c.symbol), c.plain) << c.symbol;
        EXPECT_EQ(TypedSymbol(c.symbol), c.typed) << c.symbol;
    }
    const ConversionState state = State("1", kAcceleration, "Free fall on Earth [free fall]",
                                        "Free fall on Earth [free fall]");
    bool found = false;
    for (const ListingRow& r : ListingRows(state))
        if (r.name == "Free fall on Earth") {
            found = true;
            EXPECT_EQ(r.symbol, "g\u2099");
            EXPECT_EQ(r.value, "1");
        }
    EXPECT_TRUE(found);
}

// The listing as plain text: only the labels with markup change, to their
// Unicode symbols, and their values stay in column 45, counted in characters.
TEST_F(FormsTest, PlainListingWritesSymbolsAsUnicodeInTheValueColumn) {
    struct Case {
        int category;
        const char* unit;
        const char* raw;
        const char* plain;
    };
    const Case cases[] = {
        {kAcceleration, "Free fall on Earth [free fall]", "Free fall on Earth(g<sub>n</sub>)",
         "Free fall on Earth(g\u2099)"},
        {18, "permille [percentages]", "permille(o/<sub>oo</sub>)", "permille(\u2030)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::optional<Conversion> conv = Convert(State("2", c.category, c.unit, c.unit));
        ASSERT_TRUE(conv);
        const std::vector<std::string> plain = PlainListing(conv->listing, conv->rows);
        ASSERT_EQ(plain.size(), conv->listing.size());
        int changed = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const std::string& was = conv->listing[i];
            if (plain[i] == was) {
                EXPECT_EQ(was.find('<'), std::string::npos) << was;
                continue;
            }
            ++changed;
            // The window's listing keeps the symbol as the catalogue writes it.
            EXPECT_EQ(was.substr(3, std::strlen(c.raw)), c.raw);
            EXPECT_EQ(plain[i], ListingLine(c.plain, "2")) << plain[i];
            // The value "2" ends the line, in column 45: 45 characters in all.
            std::size_t characters = 0;
            for (const char ch : plain[i])
                if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++characters;
            EXPECT_EQ(characters, 45u) << plain[i];
        }
        EXPECT_EQ(changed, 1);
    }
}

// Every copy form is the engine's, for the window and the web page alike: the
// listing copied without markup or trailing blanks, nothing for no number.
TEST_F(FormsTest, CopyFormsOfOneConversion) {
    const ConversionState s = State("2", kAcceleration, "Free fall on Earth [free fall]",
                                    "Free fall on Earth [free fall]");
    const std::optional<std::string> listing = CopyText(s, CopyForm::kListing);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->find('<'), std::string::npos);
    EXPECT_NE(listing->find("Free fall on Earth(g\u2099)"), std::string::npos);
    EXPECT_EQ(listing->find(" \n"), std::string::npos);
    EXPECT_EQ(CopyText(s, CopyForm::kAnswer), Convert(s)->answer);
    EXPECT_EQ(CopyText(s, CopyForm::kValue), ResultText(s));
    EXPECT_EQ(CopyText(s, CopyForm::kTable), ListingTable(ListingRows(s)));
    ConversionState none = s;
    none.number_text = "abc";
    for (CopyForm form : {CopyForm::kAnswer, CopyForm::kValue, CopyForm::kListing, CopyForm::kTable,
                          CopyForm::kMarkdown})
        EXPECT_FALSE(CopyText(none, form)) << static_cast<int>(form);
}

TEST_F(FormsTest, TableAndMarkdown) {
    const std::vector<ListingRow> rows = {{"Metric", "kilometer", "km", "16.09344"},
                                          {"Odd", "pipe | name", "", "1E-5"},
                                          {"Odd", "back\\slash", "a\\b", "2"}};
    EXPECT_EQ(ListingTable(rows),
              "Unit\tSymbol\tValue\tSystem\n"
              "kilometer\tkm\t16.09344\tMetric\n"
              "pipe | name\t\t1E-5\tOdd\n"
              "back\\slash\ta\\b\t2\tOdd\n");
    EXPECT_EQ(ListingMarkdown("10 mile = ", rows),
              "10 mile =\n\n"
              "| Unit | Symbol | Value | System |\n"
              "|---|---|---|---|\n"
              "| kilometer | km | 16.09344 | Metric |\n"
              "| pipe \\| name |  | 1E-5 | Odd |\n"
              "| back\\\\slash | a\\\\b | 2 | Odd |\n");
}

TEST_F(FormsTest, ExplainingTheAnswer) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ExplainConversion(State("10", kLength, "mile [british & us]", "kilometer [metric]")),
              (Lines{"1 mile [british & us] = 1.609344 kilometer [metric]",
                     "1 kilometer [metric] = 0.62137119223733397 mile [british & us]"}));
    EXPECT_EQ(
        ExplainConversion(
            State("1", kTemperature, "degrees Celsius [scale]", "degrees Fahrenheit [scale]")),
        (Lines{
            "degrees Fahrenheit = degrees Celsius \u00D7 1.8 + 32",
            "degrees Celsius = degrees Fahrenheit \u00D7 0.555555555555556 - 17.7777777777778"}));
    EXPECT_EQ(
        ExplainConversion(State("1", kTemperature, "kelvin [scale]", "degrees Celsius [scale]")),
        (Lines{"degrees Celsius = kelvin - 273.15", "kelvin = degrees Celsius + 273.15"}));
    // Scales that share their zero have no offset to write, not "+ 0".
    EXPECT_EQ(ExplainConversion(
                  State("1", kTemperature, "degrees Celsius [scale]", "degrees Reaumur [scale]")),
              (Lines{"degrees Reaumur = degrees Celsius \u00D7 0.8",
                     "degrees Celsius = degrees Reaumur \u00D7 1.25"}));
    // Gas mark is no line: its pieces, in degrees Fahrenheit, and the other
    // scale's line to Fahrenheit.
    const std::string to_f =
        "degrees Fahrenheit = gas mark \u00D7 25 + 250 from mark 1 up, gas mark \u00D7 50 + 225 "
        "from mark 0.5, gas mark \u00D7 100 + 200 below mark 0.5";
    const std::string to_mark =
        "gas mark = (degrees Fahrenheit - 250) / 25 from 275 up, (degrees Fahrenheit - 225) / 50 "
        "from 250, (degrees Fahrenheit - 200) / 100 below 250";
    EXPECT_EQ(ExplainConversion(
                  State("4", kTemperature, "gas mark [scale]", "degrees Fahrenheit [scale]")),
              (Lines{to_f, to_mark}));
    EXPECT_EQ(
        ExplainConversion(
            State("180", kTemperature, "degrees Celsius [scale]", "gas mark [scale]")),
        (Lines{to_f, to_mark,
               "degrees Celsius = degrees Fahrenheit \u00D7 0.555555555555556 - 17.7777777777778",
               "degrees Fahrenheit = degrees Celsius \u00D7 1.8 + 32"}));
    EXPECT_EQ(ExplainConversion(
                  State("10", kFuel, "litres per 100 km [metric]", "miles per gallon [us]")),
              (Lines{"miles per gallon [us] = 235.214583333333333 / litres per 100 km [metric]",
                     "litres per 100 km [metric] = 235.214583333333333 / miles per gallon [us]"}));
    ConversionState cooking = State("1", kCooking, "cup [u.s. & british]", "gram [european]");
    cooking.density = 0.5L;
    const Lines lines = ExplainConversion(cooking, "flour");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "density: flour 0.5 kg/l");
    // Without a substance's name the line gives the density alone; between
    // two masses or two volumes there is none.
    EXPECT_EQ(ExplainConversion(cooking).back(), "density: 0.5 kg/l");
    ConversionState masses = State("1", kCooking, "ounce [u.s. & british]", "gram [european]");
    masses.density = 0.5L;
    EXPECT_EQ(ExplainConversion(masses, "flour"),
              (Lines{"1 ounce [u.s. & british] = 28.349523125 gram [european]",
                     "1 gram [european] = 0.0352739619495804129 ounce [u.s. & british]"}));
    ConversionState volumes = State("1", kCooking, "cup [u.s. & british]", "cup [european]");
    volumes.density = 0.5L;
    EXPECT_EQ(ExplainConversion(volumes, "flour").size(), 2u);
    EXPECT_TRUE(ExplainConversion(State("1", kLength, "mile [british & us]", "mile [british & us]"))
                    .empty());
}

// The hint under a temperature: one line for each of the 20 ordered pairs of
// distinct scales (its second line is the reversed pair's first), none for a
// scale to itself.
TEST_F(FormsTest, EveryPairOfScalesHasItsFormula) {
    const std::string C = "degrees Celsius [scale]", F = "degrees Fahrenheit [scale]",
                      K = "kelvin [scale]", Re = "degrees Reaumur [scale]", R = "rankine [scale]";
    // clang-format off
    const struct { const std::string& from; const std::string& to; const char* line; } cases[] = {
        {C,  F,  "degrees Fahrenheit = degrees Celsius \u00D7 1.8 + 32"},
        {C,  K,  "kelvin = degrees Celsius + 273.15"},
        {C,  Re, "degrees Reaumur = degrees Celsius \u00D7 0.8"},
        {C,  R,  "rankine = degrees Celsius \u00D7 1.8 + 491.67"},
        {F,  C,  "degrees Celsius = degrees Fahrenheit \u00D7 0.555555555555556 - 17.7777777777778"},
        {F,  K,  "kelvin = degrees Fahrenheit \u00D7 0.555555555555556 + 255.372222222222"},
        {F,  Re, "degrees Reaumur = degrees Fahrenheit \u00D7 0.444444444444444 - 14.2222222222222"},
        {F,  R,  "rankine = degrees Fahrenheit + 459.67"},
        {K,  C,  "degrees Celsius = kelvin - 273.15"},
        {K,  F,  "degrees Fahrenheit = kelvin \u00D7 1.8 - 459.67"},
        {K,  Re, "degrees Reaumur = kelvin \u00D7 0.8 - 218.52"},
        {K,  R,  "rankine = kelvin \u00D7 1.8"},
        {Re, C,  "degrees Celsius = degrees Reaumur \u00D7 1.25"},
        {Re, F,  "degrees Fahrenheit = degrees Reaumur \u00D7 2.25 + 32"},
        {Re, K,  "kelvin = degrees Reaumur \u00D7 1.25 + 273.15"},
        {Re, R,  "rankine = degrees Reaumur \u00D7 2.25 + 491.67"},
        {R,  C,  "degrees Celsius = rankine \u00D7 0.555555555555556 - 273.15"},
        {R,  F,  "degrees Fahrenheit = rankine - 459.67"},
        {R,  K,  "kelvin = rankine \u00D7 0.555555555555556"},
        {R,  Re, "degrees Reaumur = rankine \u00D7 0.444444444444444 - 218.52"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::vector<std::string> lines =
            ExplainConversion(State("1", kTemperature, c.from, c.to));
        ASSERT_EQ(lines.size(), 2u) << c.from << " to " << c.to;
        EXPECT_EQ(lines[0], c.line);
        EXPECT_EQ(lines[1], ExplainConversion(State("1", kTemperature, c.to, c.from))[0]);
    }
    for (const std::string* scale : {&C, &F, &K, &Re, &R})
        EXPECT_TRUE(ExplainConversion(State("1", kTemperature, *scale, *scale)).empty()) << *scale;
}

// Two units of the same size are still two units: the hint says they are equal.
TEST_F(FormsTest, UnitsOfOneSizeAreExplainedAsEqual) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ExplainConversion(
                  State("5", kCapacityAndVolume, "liter [metric]", "cubic decimeter [metric]")),
              (Lines{"1 liter [metric] = 1 cubic decimeter [metric]",
                     "1 cubic decimeter [metric] = 1 liter [metric]"}));
}

// A mass against a volume explains itself through the substance chosen, not
// through water: 1 cup of flour at 0.5 kg/l is half the grams of a cup of water.
TEST_F(FormsTest, AMassAgainstAVolumeIsExplainedThroughItsSubstance) {
    ConversionState flour = State("1", kCooking, "cup [u.s. & british]", "gram [european]");
    ConversionState water = flour;
    flour.density = 0.5L;
    water.density = 1;
    const std::vector<std::string> with_flour = ExplainConversion(flour, "flour");
    const std::vector<std::string> with_water = ExplainConversion(water, "water");
    ASSERT_EQ(with_flour.size(), 3u);
    ASSERT_EQ(with_water.size(), 3u);
    EXPECT_EQ(with_water[0], "1 cup [u.s. & british] = 236.5882365 gram [european]");
    EXPECT_EQ(with_flour[0], "1 cup [u.s. & british] = 118.29411825 gram [european]");
    EXPECT_EQ(with_flour[1].rfind("1 gram [european] = 0.00845", 0), 0u) << with_flour[1];
    // Both ratio lines are the answer's own: 1 cup gives the first, and the
    // second is its inverse.
    EXPECT_EQ(ResultText(flour), std::optional<std::string>("118.29411825"));
    ConversionState back = State("1", kCooking, "gram [european]", "cup [u.s. & british]");
    back.density = 0.5L;
    EXPECT_EQ(with_flour[1],
              "1 gram [european] = " + format_significant(ConvertedValue(back).value_or(0)) +
                  " cup [u.s. & british]");
    EXPECT_EQ(with_flour[2], "density: flour 0.5 kg/l");
}

}  // namespace
