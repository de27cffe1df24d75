// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/resolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "names/exact_index.h"

namespace {

using query::Candidate;
using query::Kind;
using query::Match;
using query::Resolve;
using query::ResolveOptions;

std::vector<std::string> Texts(const std::vector<Candidate>& found, std::size_t n) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < found.size() && i < n; ++i) texts.emplace_back(found[i].text);
    return texts;
}

TEST(AliasRowsTest, EveryAliasNamesSomethingThatExistsAndResolvesToIt) {
    LoadCatalogue();
    for (const query::AliasRow& row : query::AliasRows()) {
        SCOPED_TRACE(std::string(row.alias) + " -> " + row.target);
        bool exists = false;
        if (row.kind == Kind::kUnit) {
            for (const T_unit& u : Units) exists = exists || UnitListLine(u) == row.target;
        } else {
            const auto& table =
                row.kind == Kind::kCookingIngredient ? CookingIngredients : Materials;
            for (const T_substance& s : table) exists = exists || s.name == row.target;
        }
        EXPECT_TRUE(exists);
        ResolveOptions o;
        o.kinds = query::KindBit(row.kind);
        o.worst = Match::kKey;
        o.max_results = 100;
        bool found = false;
        for (const Candidate& c : Resolve(row.alias, o))
            found = found || (c.text == row.target && c.match <= Match::kAlias);
        EXPECT_TRUE(found);
    }
}

struct RankCase {
    const char* name;
    const char* text;
    unsigned kinds;
    int category;
    std::vector<std::string> first;  // the leading candidates, in order
    Match match;                     // how the first one matched
};

// clang-format off
const RankCase kRankCases[] = {
    // exact list line beats the same name elsewhere
    {"list_line",       "mile [russian]",      query::kAllKinds, 0, {"mile [russian]"},                          Match::kListLine},
    // a shared name: modern systems, then specialised, then historical, then list order
    {"name_tiers",      "mile",                query::kAllKinds, 0, {"mile [british & us]", "mile [russian]", "mile [greek]"}, Match::kName},
    {"pound_tiers",     "pound",               query::kAllKinds, 0, {"pound [u.s. & british]", "pound [apothecaries]", "pound [troy]", "pound [russian]"}, Match::kName},
    {"foot_modern",     "foot",                query::kAllKinds, 0, {"foot [british & us]", "foot [russian]"},   Match::kName},
    {"symbol",          "mi",                  query::kAllKinds, 0, {"mile [british & us]"},                     Match::kSymbol},
    {"plural",          "miles",               query::kAllKinds, 0, {"mile [british & us]"},                     Match::kPlural},
    {"plural_feet",     "feet",                query::kAllKinds, 0, {"foot [british & us]"},                     Match::kPlural},
    {"plural_inches",   "inches",              query::kAllKinds, 0, {"inch [british & us]"},                     Match::kPlural},
    {"plural_per",      "miles per hour",      query::kAllKinds, 0, {"mile per hour [british & us]"},            Match::kPlural},
    {"metre_spelling",  "kilometres",          query::kAllKinds, 0, {"kilometer [metric]"},                      Match::kPlural},
    {"alias",           "kph",                 query::kAllKinds, 0, {"kilometer per hour [metric]"},             Match::kAlias},
    {"alias_degree",    "°C",                  query::kAllKinds, 0, {"degrees Celsius [scale]"},                 Match::kAlias},
    {"alias_letter",    "F",                   query::kAllKinds, 0, {"degrees Fahrenheit [scale]"},              Match::kAlias},
    {"alias_square",    "sq ft",               query::kAllKinds, 0, {"square foot [british & us]"},              Match::kAlias},
    {"alias_pins_gal",  "gal",                 query::kAllKinds, 0, {"gallon [u.s. liquid]"},                    Match::kAlias},
    {"row_key",         "av.pound",            query::kAllKinds, 0, {"pound [u.s. & british]"},                  Match::kKey},
    // case decides only where it must
    {"case_mm",         "mm",                  query::kAllKinds, 0, {"millimeter [metric]"},                     Match::kSymbol},
    {"case_folded",     "MM",                  query::kAllKinds, 0, {"millimeter [metric]"},                     Match::kSymbol},
    {"case_Gal",        "Gal",                 query::kAllKinds, 0, {"Galileo [other]", "gallon [u.s. liquid]"}, Match::kSymbol},
    {"case_MW",         "MW",                  query::kAllKinds, 0, {"megawatt [si]"},                           Match::kSymbol},
    {"case_Mb",         "Mb",                  query::kAllKinds, 0, {"megabit [decimal]"},                       Match::kAlias},
    {"case_MBps",       "MBps",                query::kAllKinds, 0, {"megabyte per second [decimal byte-based]"}, Match::kAlias},
    {"case_mbps",       "mbps",                query::kAllKinds, 0, {"megabit per second [basic]"},              Match::kSymbol},
    {"case_MB_storage", "MB",                  query::kAllKinds, 0, {"megabyte [decimal]"},                      Match::kSymbol},
    // symbols the catalogue writes in HTML, as plain text and as typed
    {"html_symbol",     "gn",                  query::kAllKinds, 0, {"Free fall on Earth [free fall]"},          Match::kSymbol},
    {"html_plain",      "g\u2099",             query::kAllKinds, 0, {"Free fall on Earth [free fall]"},          Match::kSymbol},
    {"html_permille",   "\u2030",              query::kAllKinds, 0, {"permille [percentages]"},                  Match::kSymbol},
    {"html_typed",      "o/oo",                query::kAllKinds, 0, {"permille [percentages]"},                  Match::kSymbol},
    // derived from a length: square and cubic
    {"square_symbol",   "square km",           query::kAllKinds, 0, {"square kilometer [metric]"},               Match::kAlias},
    {"cubic_short",     "cu cm",               query::kAllKinds, 0, {"cubic centimeter [metric]"},               Match::kAlias},
    // prefix, words, typos
    {"prefix_shortest", "kilom",               query::kAllKinds, 0, {"kilometer [metric]", "kilometer per hour [metric]"}, Match::kPrefix},
    {"words_any_order", "granulated sugar",    query::kAllKinds, 0, {"sugar, granulated", "sugar, granulated"},  Match::kWords},
    {"typo_category",   "lenght",              query::kAllKinds, 0, {"Distance and Length"},                     Match::kTypo},
    {"typo_unit",       "fahrenheiht",         query::kAllKinds, 0, {"degrees Fahrenheit [scale]"},              Match::kTypo},
    // other kinds
    {"category",        "cooking",             query::kAllKinds, 0, {"Cooking"},                                 Match::kName},
    {"subcategory",     "Troy",                query::kAllKinds, 0, {"Troy"},                                    Match::kName},
    {"substance_alias", "flour",               query::kSubstances, 0, {"flour, U.S. all-purpose", "flour, wheat"}, Match::kAlias},
    // a short name before the longer names it starts or spells nearly
    {"substance_ice",   "ice",                 query::kSubstances, 0, {"ice, solid"},                           Match::kAlias},
    {"substance_cream", "cream",               query::kSubstances, 0, {"cream, heavy"},                         Match::kAlias},
    {"substance_us",    "aluminum",            query::kSubstances, 0, {"aluminium"},                            Match::kAlias},
    {"substance_de",    "Quecksilber",         query::kSubstances, 0, {"mercury"},                              Match::kAlias},
    // inside a category
    {"in_category",     "pound",               query::kUnitsOnly, kCooking, {"pound [u.s. & british]"},         Match::kName},
    {"density_last",    "gram",                query::kUnitsOnly, 0, {"gram [metric]", "gram [european]", "gram [metric mass]"}, Match::kName},
};
// clang-format on

class RankTest : public testing::TestWithParam<RankCase> {};

TEST_P(RankTest, LeadingCandidates) {
    const RankCase& c = GetParam();
    ResolveOptions o;
    o.kinds = c.kinds;
    o.category_id = c.category;
    const std::vector<Candidate> found = Resolve(c.text, o);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(Texts(found, c.first.size()), c.first);
    EXPECT_EQ(found[0].match, c.match) << found[0].Why();
    if (c.category != 0) {
        for (const Candidate& f : found) EXPECT_EQ(f.category_id, c.category);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RankTest, testing::ValuesIn(kRankCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ResolveTest, ReasonsNameTheKeyThatMatched) {
    EXPECT_EQ(Resolve("mi").at(0).Why(), "symbol mi");
    EXPECT_EQ(Resolve("miles").at(0).Why(), "plural miles");
    EXPECT_EQ(Resolve("kph").at(0).Why(), "alias kph");
    EXPECT_EQ(Resolve("lenght").at(0).Why(), "typo of length");
    const Candidate c = Resolve("mile [british & us]").at(0);
    EXPECT_EQ(c.Why(), "list line");
    EXPECT_EQ(c.kind, Kind::kUnit);
    EXPECT_EQ(Units.at(static_cast<std::size_t>(c.index)).id, 106);
    EXPECT_EQ(c.category_id, 2);
}

TEST(ResolveTest, EmptyAndUnknownTextsGiveNothing) {
    EXPECT_TRUE(Resolve("").empty());
    EXPECT_TRUE(Resolve("   ").empty());
    EXPECT_TRUE(Resolve("zzzzqqqq").empty());
    // Mega is not milli: no unit has the symbol "Mm", and millimeter is not read for it.
    ResolveOptions units;
    units.kinds = query::kUnitsOnly;
    units.worst = Match::kKey;
    EXPECT_TRUE(Resolve("Mm", units).empty());
    EXPECT_EQ(Texts(Resolve("MM", units), 1), std::vector<std::string>{"millimeter [metric]"});
    ResolveOptions exact;
    exact.worst = Match::kKey;
    EXPECT_TRUE(Resolve("kilom", exact).empty());
}

TEST(ResolveTest, MaxResultsKeepsTheBest) {
    ResolveOptions o;
    o.max_results = 2;
    EXPECT_EQ(Texts(Resolve("mile", o), 5),
              (std::vector<std::string>{"mile [british & us]", "mile [russian]"}));
}

// Nautical units are a specialised system, as geographical ones are: of two
// words matches as long, the one whose category comes first in the selector
// leads, not the one the common systems would own.
TEST(ResolveTest, NauticalUnitsRankWithTheOtherSpecialisedSystems) {
    ResolveOptions o;
    o.max_results = 20;
    const std::vector<std::string> found = Texts(Resolve("mile", o), 20);
    const auto at = [&](const std::string& text) {
        return std::find(found.begin(), found.end(), text) - found.begin();
    };
    EXPECT_LT(at("geographical mile [geo]"), at("sea mile per hour [nautical]"));
    EXPECT_LT(at("sea mile per hour [nautical]"), static_cast<std::ptrdiff_t>(found.size()));
}

TEST(ResolveTest, OddBytesNeverBreakIt) {
    const std::string texts[] = {std::string("\xC2", 1), std::string("m\0m", 3), "[[[", "°",
                                 std::string(300, 'x'),  "a b c d e f g h i j k"};
    for (const std::string& t : texts) EXPECT_NO_THROW(Resolve(t));
}

// What the query reader gets for a typed unit: every exact reading, as
// (list line, category id).
using Readings = std::vector<std::pair<std::string, int>>;

Readings ExactReadings(std::string_view typed) {
    ResolveOptions o;
    o.kinds = query::kUnitsOnly;
    o.worst = Match::kKey;
    o.ranked = false;
    Readings r;
    for (const Candidate& c : Resolve(typed, o)) r.emplace_back(c.text, c.category_id);
    std::sort(r.begin(), r.end());
    return r;
}

constexpr int kArea = 4, kVolume = 3, kLength = 2, kSpeed = 6, kFlow = 14, kMassFlow = 15,
              kFuel = 21, kPressure = 9, kEnergy = 11, kTorque = 13, kStorage = 19, kRate = 20,
              kMass = kMassAndWeight, kByVolume = kWeightToVolume;

struct FormCase {
    const char* typed;
    Readings readings;
};

// clang-format off
const FormCase kFormCases[] = {
    // Powers: "^2", "^3", "²", "³" after the symbols the "square"/"cubic" forms know
    {"m^2",     {{"square meter [metric]", kArea}}},
    {"km^2",    {{"square kilometer [metric]", kArea}}},
    {"ft²",     {{"square foot [british & us]", kArea}}},
    {"in^2",    {{"square inch [british & us]", kArea}}},
    {"m^3",     {{"cubic meter [metric]", kVolume}, {"cubic meter [metric volume]", kByVolume}}},
    {"cm^3",    {{"cubic centimeter [metric]", kVolume}}},
    {"yd^3",    {{"cubic yard [british & u.s.]", kVolume}, {"cubic yard [u.s. volume]", kByVolume}}},
    {"m^4",     {}},
    // sq and cu, joined, with a point, with a typed plural
    {"sqm",     {{"square meter [metric]", kArea}}},
    {"sq m",    {{"square meter [metric]", kArea}}},
    {"sq yds",  {{"square yard [british & us]", kArea}}},
    {"sq. ft",  {{"square foot [british & us]", kArea}}},
    {"sq. ft.", {{"square foot [british & us]", kArea}}},
    {"cu yd",   {{"cubic yard [british & u.s.]", kVolume}, {"cubic yard [u.s. volume]", kByVolume}}},
    {"sq fts",  {}},
    // Plural symbols
    {"kms",     {{"kilometer [metric]", kLength}}},
    {"cms",     {{"centimeter [metric]", kLength}}},
    {"yds",     {{"yard [british & us]", kLength}}},
    // Micro: the micro sign, the Greek small mu and "u" alike
    {"μg",      {{"microgram [metric]", kMass}}},
    {"μm",      {{"micrometre (micron) [metric]", kLength}}},
    {"μl",      {{"microliter [metric]", kVolume}}},
    {"µL",      {{"microliter [metric]", kVolume}}},
    {"ul",      {{"microliter [metric]", kVolume}}},
    {"μs",      {{"microsecond [common]", kTime}}},
    {"µs",      {{"microsecond [common]", kTime}}},
    {"us",      {{"microsecond [common]", kTime}}},
    {"US",      {}},
    {"Us",      {}},
    {"ms",      {{"millisecond [common]", kTime}}},
    {"Ms",      {}},
    // Kitchen and bar forms, and the oil barrel
    {"dsp",     {{"dessertspoon [cooking inter.]", kVolume}, {"dessert spoon [european]", kCooking}}},
    {"sticks",  {{"stick (butter) [u.s. & british]", kCooking}}},
    {"stick of butter", {}},
    {"bbl",     {{"oil barrel [u.s. liquid]", kVolume}}},
    {"petroleum barrels", {{"oil barrel [u.s. liquid]", kVolume}}},
    {"barrel of oil", {}},
    // "A per B" and "a/b" from the catalogue's own rate names
    {"km per hour",           {{"kilometer per hour [metric]", kSpeed}}},
    {"kilometers per hour",   {{"kilometer per hour [metric]", kSpeed}}},
    {"meters per second",     {{"meter per second [metric]", kSpeed}}},
    {"ft/min",                {{"foot per minute [british & us]", kSpeed}}},
    {"m3/h",                  {{"cubic meter per hour [metric]", kFlow}}},
    {"m3/hr",                 {{"cubic meter per hour [metric]", kFlow}}},
    {"m³/h",                  {{"cubic meter per hour [metric]", kFlow}}},
    {"cubic meters per hour", {{"cubic meter per hour [metric]", kFlow}}},
    {"l/h",                   {{"liter per hour [metric]", kFlow}}},
    {"liters per minute",     {{"liter per minute [metric]", kFlow}}},
    {"gal/min",               {{"U.S. gallon per minute [british & us]", kFlow}}},
    {"gallons per minute",    {{"U.S. gallon per minute [british & us]", kFlow}}},
    {"kg/h",                  {{"kilogram per hour [metric]", kMassFlow}}},
    {"km/l",                  {{"km per litre [metric]", kFuel}}},
    {"mi/gal",                {{"miles per gallon [british]", kFuel}, {"miles per gallon [us]", kFuel}}},
    {"lb/in2",                {{"pound per square inch [british & us]", kPressure}}},
    {"MiB/s",                 {{"megabyte per second [byte-based]", kRate}}},
    {"kb/s",                  {{"kilobit per second [basic]", kRate}}},
    {"KB/s",                  {{"kilobyte per second [byte-based]", kRate}, {"kilobyte per second [decimal byte-based]", kRate}}},
    {"km/ms",                 {}},
    // Torque, and the foot-pound of energy too
    {"ft-lb",   {{"Foot-Pound [british & american]", kEnergy}, {"pound-force foot [british & us]", kTorque}}},
    {"ft·lb",   {{"Foot-Pound [british & american]", kEnergy}, {"pound-force foot [british & us]", kTorque}}},
    {"lb-ft",   {{"Foot-Pound [british & american]", kEnergy}, {"pound-force foot [british & us]", kTorque}}},
    {"lbf ft",  {{"Foot-Pound [british & american]", kEnergy}, {"pound-force foot [british & us]", kTorque}}},
    {"in-lbs",  {{"pound-force inch [british & us]", kTorque}}},
    {"in lb",   {{"pound-force inch [british & us]", kTorque}}},
    {"lb in",   {}},  // "5 lb in kg" converts pounds
    {"N m",     {{"newton meter [metric]", kTorque}}},
    {"N·m",     {{"newton meter [metric]", kTorque}}},
    // German compounds and rates with "pro"
    {"Quadratfuß",            {{"square foot [british & us]", kArea}}},
    {"Quadratzoll",           {{"square inch [british & us]", kArea}}},
    {"Quadratmeilen",         {{"square mile [british & us]", kArea}}},
    {"Kubikfuß",              {{"cubic foot [british & u.s.]", kVolume}, {"cubic foot [u.s. volume]", kByVolume}}},
    {"Kubikzoll",             {{"cubic inch [british & u.s.]", kVolume}}},
    {"Atmosphäre",            {{"physical atmosphere [atmosphere]", kPressure}}},
    {"Atmosphären",           {{"physical atmosphere [atmosphere]", kPressure}}},
    {"Meilen pro Stunde",     {{"mile per hour [british & us]", kSpeed}}},
    {"km pro Stunde",         {{"kilometer per hour [metric]", kSpeed}}},
    {"Meter pro Sekunde",     {{"meter per second [metric]", kSpeed}}},
    {"Liter pro Minute",      {{"liter per minute [metric]", kFlow}}},
    // Misspellings more than one slip from the name
    {"farenheight",           {{"degrees Fahrenheit [scale]", kTemperature}}},
    {"celcius",               {{"degrees Celsius [scale]", kTemperature}}},
    {"milimetres",            {{"millimeter [metric]", kLength}}},
    {"ounzes",                {{"ounce [u.s. & british]", kMass}, {"ounce [u.s. & british]", kCooking}, {"ounce [u.s. mass]", kByVolume}}},
    {"cords",                 {{"cord [british & u.s.]", kVolume}}},
    // Case alone decides
    {"NM",      {{"sea mile [nautical]", kLength}}},
    {"nm",      {{"nanometer [metric]", kLength}}},
    {"Nm",      {{"newton meter [metric]", kTorque}}},
    {"nM",      {}},
    {"b",       {{"barn [metric]", kArea}, {"bit [data storage]", kStorage}}},
    {"B",       {{"byte (octet) [data storage]", kStorage}}},
    {"Mb",      {{"megabit [decimal]", kStorage}}},
    {"MB",      {{"megabyte [decimal]", kStorage}}},
    {"mb",      {{"megabit [decimal]", kStorage}, {"millibar [metric]", kPressure}}},
    {"kb",      {{"kilobit [decimal]", kStorage}}},
    {"Kb",      {{"kilobit [decimal]", kStorage}}},
    {"kB",      {{"kilobyte [decimal]", kStorage}}},
    {"KB",      {{"kilobyte [decimal]", kStorage}}},
    {"KiB",     {{"kilobyte [data storage]", kStorage}}},
    {"gb",      {{"gigabit [decimal]", kStorage}}},
    {"GB",      {{"gigabyte [decimal]", kStorage}}},
    {"Tb",      {{"terabit [decimal]", kStorage}}},
    {"PB",      {{"petabyte [decimal]", kStorage}}},
    {"EB",      {{"exabyte [decimal]", kStorage}}},
    {"EiB",     {{"exbibyte [data storage]", kStorage}}},
    {"GiB",     {{"gigabyte [data storage]", kStorage}}},
    {"mB",      {}},
    {"mbps",    {{"megabit per second [basic]", kRate}}},
    {"MB/s",    {{"megabyte per second [byte-based]", kRate}, {"megabyte per second [decimal byte-based]", kRate}}},
    {"MiB/s",   {{"megabyte per second [byte-based]", kRate}}},
    {"Mb/s",    {{"megabit per second [basic]", kRate}}},
};
// clang-format on

TEST(TypedFormsTest, ReadExactlyAsTheUnitsPeopleMean) {
    LoadCatalogue();
    for (const FormCase& c : kFormCases) {
        Readings want = c.readings;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(ExactReadings(c.typed), want) << c.typed;
    }
}

TEST(TypedFormsTest, TypedPluralsOfSymbolsReadAsTheSymbols) {
    LoadCatalogue();
    // "pts" is a pint and a typographic point, as "pt" is.
    for (const char* symbol : {"pt", "qt", "kg", "ml", "tbsp", "mm"}) {
        const Readings singular = ExactReadings(symbol);
        EXPECT_FALSE(singular.empty()) << symbol;
        EXPECT_EQ(ExactReadings(std::string(symbol) + "s"), singular) << symbol;
    }
    // "gals" ranks the U.S. gallon first, as "gal" does, and is not Galileo's "Gal".
    EXPECT_EQ(Texts(Resolve("gals"), 1), std::vector<std::string>{"gallon [u.s. liquid]"});
    for (const auto& [line, category] : ExactReadings("gals")) EXPECT_NE(category, 7) << line;
}

// The keys one slip from a word, for the reader's taking of a misspelt unit.
TEST(UnitKeysOneEditFromTest, NamesEveryKeyOneSlipAwayAndSaysWhichAreSwaps) {
    LoadCatalogue();
    const auto keys = [](std::string_view word) {
        std::vector<std::string> out;
        for (const query::NearKey& k : query::UnitKeysOneEditFrom(word))
            out.push_back(std::string(k.key) + (k.swap ? " (swap)" : ""));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(keys("miels"), (std::vector<std::string>{"miles (swap)", "mils"}));
    EXPECT_EQ(keys("inchs"), (std::vector<std::string>{"inch", "inches"}));
    EXPECT_EQ(keys("tones"), (std::vector<std::string>{"stones", "tonnes", "tons"}));
    // A key itself, and the everyday words one slip from a unit, have none.
    EXPECT_TRUE(keys("miles").empty());
    for (const char* word : {"chair", "shoes", "paint", "table", "Wagen", "there"})
        EXPECT_TRUE(keys(word).empty()) << word;
}

TEST(ClosestFormsTest, SuggestWhatTheWordsResemble) {
    LoadCatalogue();
    EXPECT_EQ(query::ClosestForms("mlie", query::kUnitsOnly),
              (std::vector<std::string>{"mile [british & us]", "mile [russian]", "mile [greek]"}));
    // Inside a category only; a run-together name found by its edit distance.
    EXPECT_EQ(query::ClosestForms("pund", query::kUnitsOnly, 1, kMass),
              std::vector<std::string>{"pound [u.s. & british]"});
    for (const std::string& s : query::ClosestForms("pund", query::kUnitsOnly, 5, kTime))
        EXPECT_EQ(s.find("pound"), std::string::npos) << s;
    EXPECT_EQ(query::ClosestForms("squaremeter", query::kUnitsOnly, 1),
              std::vector<std::string>{"square meter [metric]"});
    // A substance in both density tables is one suggestion.
    const auto sugar = query::ClosestForms("sugr", query::kSubstances);
    EXPECT_EQ(sugar.size(), 3u);
    EXPECT_EQ(std::set<std::string>(sugar.begin(), sugar.end()).size(), sugar.size());
}

TEST(ClosestFormsTest, DigitsAndSignsPullNoNames) {
    LoadCatalogue();
    for (const char* text : {"200", "2^3", "--", "1/2", "", "zzzzqqqq"})
        EXPECT_TRUE(query::ClosestForms(text, query::kAllKinds).empty()) << text;
    // "seconds from 0 to 200 mph" starts with neither "m" nor a word of "x".
    for (const char* text : {"m^4", "x^200"})
        for (const std::string& s : query::ClosestForms(text, query::kUnitsOnly, 10))
            EXPECT_EQ(s.find("200"), std::string::npos) << text << " -> " << s;
}

TEST(UnknownMessageTest, OneWordingForEveryCount) {
    using query::UnknownMessage;
    EXPECT_EQ(UnknownMessage("unit", "x", {}), "unknown unit \"x\"");
    EXPECT_EQ(UnknownMessage("category", "lenght", {"Distance and Length"}),
              "unknown category \"lenght\"; did you mean \"Distance and Length\"?");
    EXPECT_EQ(UnknownMessage("unit", "pund", {"a", "b"}),
              "unknown unit \"pund\"; did you mean \"a\" or \"b\"?");
    EXPECT_EQ(UnknownMessage("substance", "s", {"a", "b", "c"}),
              "unknown substance \"s\"; did you mean \"a\", \"b\" or \"c\"?");
}

}  // namespace

namespace exact_compiled {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> Described(const std::vector<Candidate>& found) {
    std::vector<std::string> out;
    for (const Candidate& c : found)
        out.push_back(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.index) +
                      " " + std::to_string(c.category_id) + "/" + std::to_string(c.subcategory_id) +
                      " " + std::string(c.text) + " | " + c.Why() + " | " + std::string(c.matched) +
                      (c.exact_case ? " case" : "") + " #" + std::to_string(c.entry));
    return out;
}

// The compiled exact index answers exactly as the index built at run time:
// every key of the catalogue, in its own case and in other cases, under the
// option sets the query reader and the command line use.
TEST(CompiledExactIndexTest, AnswersAsTheBuiltIndex) {
    LoadCatalogue();
    ASSERT_NE(query::exact_index::Compiled(), nullptr);
    std::vector<std::string> texts = {
        "Mm", "MM", "mm", "KG", "Gal", "gal", "°C", " mile ", "metre", "litres", "nothing at all",
        "m2", "m³"};
    for (const T_unit& u : Units)
        for (const std::string& t : {u.name, u.symbol, UnitListLine(u), u.name + "s"})
            texts.insert(texts.end(), {t, Lower(t), Upper(t)});
    for (const T_category& c : Categories) texts.insert(texts.end(), {c.name, Lower(c.name)});
    for (const T_subcategory& s : Subcategories) texts.insert(texts.end(), {s.name, s.key});
    for (const query::AliasRow& row : query::AliasRows())
        texts.insert(texts.end(), {row.alias, Upper(row.alias)});
    for (const FormCase& c : kFormCases) texts.insert(texts.end(), {c.typed, Upper(c.typed)});

    std::vector<ResolveOptions> option_sets(5);
    option_sets[0].kinds = query::kUnitsOnly;
    option_sets[0].worst = Match::kKey;
    option_sets[0].ranked = false;
    option_sets[1].kinds = query::kNoSubstances;
    option_sets[1].worst = Match::kKey;
    option_sets[2].kinds = query::kUnitsOnly;
    option_sets[2].worst = Match::kKey;
    option_sets[2].category_id = kMassAndWeight;
    option_sets[2].max_results = 3;
    option_sets[3].kinds = query::KindBit(Kind::kCategory);
    option_sets[3].worst = Match::kName;
    option_sets[4].kinds = query::kUnitsOnly;
    option_sets[4].worst = Match::kSymbol;
    option_sets[4].subcategory_id = 1;

    for (const std::string& text : texts)
        for (std::size_t i = 0; i < option_sets.size(); ++i) {
            query::exact_index::UseCompiled(true);
            const auto compiled = Described(Resolve(text, option_sets[i]));
            query::exact_index::UseCompiled(false);
            const auto built = Described(Resolve(text, option_sets[i]));
            ASSERT_EQ(compiled, built) << "\"" << text << "\" with option set " << i;
        }
    query::exact_index::UseCompiled(true);
}

}  // namespace exact_compiled
