#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/quorvel_cli.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(Cli, PrintsTheAnswerLineAndWithAllTheListing) {
    Outcome o = Cli({"--category", "Fuel Economy", "--from", "litres per 100 km [metric]", "--to",
                     "miles per gallon [us]", "10"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "10 litres per 100 km = 23.52145 miles per gallon\n");
    EXPECT_EQ(o.err, "");

    o = Cli({"--category", "Fuel Economy", "--all", "--", "10"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.substr(0, o.out.find('\n', o.out.find('\n') + 1) + 1),
              "10 gallons per 100 miles = 12.009527473859 gallons per 100 miles\n"
              "10 gallons per 100 miles = \n");
}

TEST(Cli, DefaultsFollowTheWindow) {
    // First and second listed unit; a one-unit list converts to itself.
    EXPECT_EQ(Cli({"--category", "Mass and Weight", "1"}).out,
              "1 atomic mass unit = 1.10702582E-25 baht (tical)\n");
    EXPECT_EQ(Cli({"--category", "Acceleration", "--subcategory", "Other", "1"}).out,
              "1 Galileo = 1 Galileo\n");
    // Weight to Volume starts on pure water.
    EXPECT_EQ(Cli({"--category", "Weight to Volume", "--from", "liter [metric volume]", "--to",
                   "kilogram [metric mass]", "2"}).out,
              "2 liter = 2 kilogram\n");
}

TEST(Cli, FormatPrecisionSubstanceAndNegativeNumbers) {
    EXPECT_EQ(Cli({"--category", "Cooking", "--from", "cup [u.s. & british]", "--to", "gram [european]",
                   "--substance", "allspice", "--format", "fixed", "--precision", "2", "1"}).out,
              "1 cup = 99.37 gram\n");
    EXPECT_EQ(Cli({"--category", "Distance and Length", "--from", "mile [british & us]", "--to",
                   "meter [metric]", "--format", "scientific", "1"}).out,
              "1 mile = 1.6093440E+03 meter\n");
    EXPECT_EQ(Cli({"--category", "Temperature", "--from", "degrees Celsius [scale]", "--to",
                   "degrees Fahrenheit [scale]", "-40"}).out,
              "-40 degrees Celsius = -40 degrees Fahrenheit\n");
    EXPECT_EQ(Cli({"--category", "Temperature", "--", "-300"}).out,
              "Your input cannot be below absolute zero.\n");
}

TEST(Cli, Lists) {
    Outcome categories = Cli({"--list", "categories"});
    EXPECT_EQ(categories.status, 0);
    EXPECT_EQ(categories.out.substr(0, 27), "Acceleration\nArea\nCapacity ");
    EXPECT_EQ(std::count(categories.out.begin(), categories.out.end(), '\n'), 21);

    EXPECT_EQ(Cli({"--list", "units", "--category", "Mass and Weight", "--subcategory", "Troy"}).out,
              "carat [troy]\ndoite [troy]\ngrain [troy]\nmite [troy]\nounce [troy]\n"
              "pennyweight [troy]\npound [troy]\n");
    Outcome cooking = Cli({"--list", "substances", "--category", "Cooking"});
    EXPECT_EQ(std::count(cooking.out.begin(), cooking.out.end(), '\n'), 173);
    Outcome materials = Cli({"--list", "substances", "--category", "Weight to Volume"});
    EXPECT_EQ(std::count(materials.out.begin(), materials.out.end(), '\n'), 417);
    EXPECT_NE(materials.out.find("\nsteel - rolled \n"), std::string::npos);
}

TEST(Cli, ErrorsExitTwoWithOneLineOnStderrAndNothingOnStdout) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {{"--category", "Fuel Economie", "1"},
         "unknown category \"Fuel Economie\"; closest: \"Fuel Economy\""},
        {{"--category", "Mass and Weight", "--from", "pund [troy]", "1"}, "unknown unit \"pund [troy]\"; closest: \"pound [troy]\""},
        {{"--category", "Mass and Weight", "--subcategory", "Try", "1"}, "closest: \"Troy\""},
        {{"--category", "Cooking", "--substance", "alspice", "1"}, "closest: \"allspice\""},
        {{"--category", "Area", "--substance", "water", "1"}, "uses no substance"},
        {{"--category", "Area", "1,5"}, "not a number: \"1,5\""},
        {{"--category", "Area", "1e5000"}, "not a number"},
        {{"--category", "Area", "--precision", "10", "1"}, "precision \"10\""},
        {{"--category", "Area", "--precision", "-1", "1"}, "precision \"-1\""},
        {{"--category", "Area", "--format", "short", "1"}, "unknown format \"short\""},
        {{"--category", "Area", "--from"}, "option --from needs a value"},
        {{"--category", "Area", "--verbose", "1"}, "unknown option \"--verbose\""},
        {{"--category", "Area"}, "missing NUMBER"},
        {{"1"}, "missing --category"},
        {{"--category", "Area", "1", "2"}, "more than one NUMBER"},
        {{"--list", "planets"}, "needs --category"},
        {{"--list", "planets", "--category", "Area"}, "unknown list \"planets\""},
    };
    // clang-format on
    for (const Case& c : cases) {
        Outcome o = Cli(c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "") << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

TEST(Cli, UnknownNamesSuggestAtMostThree) {
    Outcome o = Cli({"--category", "Mass and Weight", "--to", "pound", "1"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '"'), 2 + 3 * 2) << o.err;
}

}  // namespace
