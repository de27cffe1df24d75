// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue/data_unit.h"
#include "cli/names.h"
#include "engine/conversion.h"
#include "reader/query.h"
#include "tests/cli/cli_run.h"

namespace {

TEST(Cli, PrintsTheAnswerLineAndWithAllTheListing) {
    Outcome o = Cli({"--category", "Fuel Economy", "--from", "litres per 100 km [metric]", "--to",
                     "miles per gallon [us]", "10"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "10 litres per 100 km = 23.5214583333333 miles per gallon\n");
    EXPECT_EQ(o.err, "");

    // With neither --from nor --to the category's default pair is used. Both units have the same
    // label, which is why the answer line seems to convert a unit to itself while the number
    // changes from 10 to 12.0095.
    o = Cli({"--category", "Fuel Economy", "--all", "--", "10"});
    EXPECT_EQ(o.status, 0);
    // The inner find gives the end of the first line and the outer one the end of the second, so
    // the text compared is the answer line and the line that opens the listing. The rest of the
    // listing is left open here.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n', o.out.find('\n') + 1) + 1),
              "10 gallons per 100 miles = 12.0094992550485 gallons per 100 miles\n"
              "10 gallons per 100 miles = \n");
}

// Where the options leave a choice open, the result depends on the order of the unit tables.
// Putting a unit before the present first or second one in a list changes the answers expected
// here.
TEST(Cli, DefaultsFollowTheWindow) {
    // First and second listed unit; a one-unit list converts to itself.
    EXPECT_EQ(Cli({"--category", "Mass and Weight", "1"}).out,
              "1 atomic mass unit = 1.1070260444E-25 baht (tical)\n");
    // The subcategory narrows the list to a single unit. There is no second one to take as the
    // target, so the first serves on both sides.
    EXPECT_EQ(Cli({"--category", "Acceleration", "--subcategory", "Other", "1"}).out,
              "1 Galileo = 1 Galileo\n");
    // Weight to Volume starts on pure water.
    EXPECT_EQ(Cli({"--category", "Weight to Volume", "--from", "liter [metric volume]", "--to",
                   "kilogram [metric mass]", "2"})
                  .out,
              "2 liter = 2 kilogram\n");
}

// Covers the options that change how a result is shown or which density is used. The cup of
// allspice is 99.36705933 gram in full, which the fixed format with two decimals rounds to 99.37.
TEST(Cli, FormatPrecisionSubstanceAndNegativeNumbers) {
    EXPECT_EQ(
        Cli({"--category", "Cooking", "--from", "cup [u.s. & british]", "--to", "gram [european]",
             "--substance", "allspice", "--format", "fixed", "--precision", "2", "1"})
            .out,
        "1 cup = 99.37 gram\n");
    // No --precision is given, so this also holds the scientific format's default of seven
    // decimals: 1609.344 becomes 1.6093440E+03, with the zero at the end kept and two digits in
    // the exponent.
    EXPECT_EQ(Cli({"--category", "Distance and Length", "--from", "mile [british & us]", "--to",
                   "meter [metric]", "--format", "scientific", "1"})
                  .out,
              "1 mile = 1.6093440E+03 meter\n");
    // The number stands last without a "--" and is still read as a number. At -40 the two scales
    // meet, so the same figure is expected on both sides.
    EXPECT_EQ(Cli({"--category", "Temperature", "--from", "degrees Celsius [scale]", "--to",
                   "degrees Fahrenheit [scale]", "-40"})
                  .out,
              "-40 degrees Celsius = -40 degrees Fahrenheit\n");
}

// A refusal is not a result: $(quorvel-cli ...) must not capture it. The
// window's text goes to stderr, in every form, and the status stays 1.
TEST(Cli, BelowAbsoluteZeroIsAnErrorOnStderrAndExitsOne) {
    // The first element spells out its type because the list's element type is deduced from it.
    // The bare braces after it give nothing to deduce from and are converted to that type.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--category", "Temperature", "--", "-300"},
          {"--json", "--category", "Temperature", "--", "-300"},
          {"--all", "--category", "Temperature", "--", "-300"},
          {"--json", "-300 C to F"}}) {
        Outcome o = Cli(args);
        EXPECT_EQ(o.out, "") << args[0];
        // The whole of stderr is compared, so the JSON and --all forms must give the same plain
        // sentence and may not add a record or a note of their own.
        EXPECT_EQ(o.err, "quorvel-cli: Your input cannot be below absolute zero.\n") << args[0];
        // Status 1 marks a value that was understood but refused. Input that cannot be read or
        // matched to a name exits with 2, as the error table below expects.
        EXPECT_EQ(o.status, 1);
    }
}

TEST(Cli, Lists) {
    // The 27 characters compared are two full names with their line ends, 13 and 5, and then
    // "Capacity " with 9. That is enough to hold the order at the top of the list without spelling
    // out the third name.
    Outcome categories = Cli({"--list", "categories"});
    EXPECT_EQ(categories.status, 0);
    EXPECT_EQ(categories.out.substr(0, 27), "Acceleration\nArea\nCapacity ");
    // The first edition's 21, then Force and Frequency, added after them.
    EXPECT_EQ(std::count(categories.out.begin(), categories.out.end(), '\n'), 23);
    // Together with the count this fixes the end of the list too: the two added categories follow
    // "Weight to Volume" and are not sorted in among the others.
    EXPECT_TRUE(categories.out.ends_with("\nWeight to Volume\nForce\nFrequency\n"));

    EXPECT_EQ(
        Cli({"--list", "units", "--category", "Mass and Weight", "--subcategory", "Troy"}).out,
        "carat [troy]\ndoite [troy]\ngrain [troy]\nmite [troy]\nounce [troy]\n"
        "pennyweight [troy]\npound [troy]\n");
    // Each of the two categories that use substances has its own table. The counts of 176 and 419
    // come back in later tests, so a substance added to or taken from a table changes those as
    // well.
    Outcome cooking = Cli({"--list", "substances", "--category", "Cooking"});
    EXPECT_EQ(std::count(cooking.out.begin(), cooking.out.end(), '\n'), 176);
    Outcome materials = Cli({"--list", "substances", "--category", "Weight to Volume"});
    EXPECT_EQ(std::count(materials.out.begin(), materials.out.end(), '\n'), 419);
    // The blank before the line end belongs to the name, so a listing that trimmed its names would
    // fail here. The newline in front makes the match start at the beginning of a line.
    EXPECT_NE(materials.out.find("\nsteel - rolled \n"), std::string::npos);
    Outcome json = Cli({"--json", "--list", "substances", "--category", "Weight to Volume"});
    // Looking only at position 0 checks that the output opens with a record and not with a bracket
    // or a heading. The next two checks show that the category filter also holds in JSON.
    EXPECT_EQ(json.out.rfind("{\"type\":\"substance\",", 0), 0u) << json.out.substr(0, 200);
    EXPECT_EQ(json.out.find("\"category\":\"Cooking\""), std::string::npos);
    EXPECT_NE(json.out.find("\"category\":\"Weight to Volume\""), std::string::npos);
}

TEST(Cli, ErrorsExitTwoWithOneLineOnStderrAndNothingOnStdout) {
    // A row gives the arguments and a piece of the message that is particular to its error. The
    // precision rows sit around the accepted values 0 to 9: 10 and -1 lie outside, and "07" and
    // the empty text are refused for how they are written.
    struct Case {
        std::vector<std::string> args;
        // Looked for anywhere in stderr, so a row can leave out the program's prefix and any
        // further suggestions.
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {{"--category", "Fuel Economie", "1"},
         "unknown category \"Fuel Economie\"; did you mean \"Fuel Economy\"?"},
        {{"--category", "Mass and Weight", "--from", "pund [troy]", "1"},
         "unknown unit \"pund [troy]\"; did you mean \"pound [troy]\""},
        {{"--category", "Mass and Weight", "--subcategory", "Try", "1"}, "did you mean \"Troy\"?"},
        {{"--category", "Cooking", "--substance", "alspice", "1"}, "did you mean \"allspice\"?"},
        {{"--category", "Area", "--substance", "water", "1"}, "uses no substance"},
        {{"--category", "Area", "1,5"}, "not a number: \"1,5\""},
        {{"--category", "Area", "1e5000"}, "not a number"},
        {{"--category", "Area", "--precision", "10", "1"}, "precision \"10\""},
        {{"--category", "Area", "--precision", "-1", "1"}, "precision \"-1\""},
        {{"--category", "Area", "--precision", "07", "1"}, "precision \"07\""},
        {{"--category", "Area", "--precision", "", "1"}, "precision \"\""},
        {{"--category", "Area", "--format", "short", "1"}, "unknown format \"short\""},
        {{"--system", "eu", "1 gallon to l"}, "unknown system \"eu\"; use us, uk or metric"},
        {{"--system", "", "1 gallon to l"}, "unknown system \"\""},
        {{"--category", "Area", "--from"}, "option --from needs a value"},
        {{"--category", "Area", "--verbose", "1"}, "unknown option \"--verbose\""},
        {{"-ix"}, "unknown option \"-ix\""},
        {{"--category", "Area"}, "missing NUMBER"},
        {{"1"}, "missing --category"},
        {{}, "missing --category"},
        {{"--from", "mile", "--to", "kg", "1"}, "missing --category"},
        {{"--subcategory", "Troy", "--from", "oz", "--to", "g", "1"}, "missing --category"},
        {{"--find", ""}, "--find needs a text"},
        {{"--find", "  "}, "--find needs a text"},
        {{"--all=yes", "--category", "Area", "1"}, "option --all takes no value"},
        {{"--batch", "10 mi km"}, "--batch reads its queries from standard input"},
        {{"--batch", "--each-substance"}, "--each-substance does not go with --batch"},
        {{"--batch", "--all"}, "--all with --batch needs --json"},
        {{"--category", "Area", "--each-substance", "1"}, "uses no substance"},
        {{"--category", "Cooking", "--from", "cup [u.s. & british]", "--to", "cup [european]",
          "--each-substance", "1"},
         "are both volumes"},
        {{"--category", "Area", "1", "2"}, "more than one NUMBER"},
        {{"--list", "planets"}, "needs --category"},
        {{"--list", "planets", "--category", "Area"}, "unknown list \"planets\""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A row without any arguments is run as well. It has to end in the error about the missing
        // category, not in waiting for input or printing the help.
        Outcome o = Cli(c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "") << c.message;
        // An empty message in a row would match any text at all, so each row needs a real piece of
        // its error.
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // Counting line ends shows that the first error ends the run: two problems in the same
        // arguments may not give two lines, and no usage text may follow.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

// The category holds a fourth pound, "pound [russian]", which the notes in the next test show. The
// limit of three therefore really cuts something off here, and the whole line is compared to prove
// it.
TEST(Cli, UnknownNamesSuggestAtMostThree) {
    Outcome o = Cli({"--category", "Mass and Weight", "--to", "pund", "1"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "quorvel-cli: unknown unit \"pund\"; did you mean \"pound [u.s. & british]\", "
              "\"pound [apothecaries]\" or \"pound [troy]\"?\n");
    // A typo only suggests: a script never gets a guess.
    o = Cli({"--category", "lenght", "--from", "mile", "--to", "km", "10"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "quorvel-cli: unknown category \"lenght\"; did you mean \"Distance and Length\"?\n");
}

// Short names, symbols and other letter cases go through the same options as the full list lines.
// Where a name fits several units one is chosen and the run succeeds, but a note on stderr says
// what was chosen and what else it could have been.
TEST(Cli, TheExactOptionsTakeAnyNameTheResolverTakes) {
    // Unlike in the error table, both streams are compared whole. An empty err therefore demands
    // silence: "lbs" or "kph" must be taken without a note, while "mile" must bring one.
    struct Case {
        std::vector<std::string> args;
        const char* out;
        const char* err;  // the read-as note when the name had other readings
    };
    // clang-format off
    const Case cases[] = {
        {{"--category", "length", "--from", "mile", "--to", "km", "10"},
         "10 mile = 16.09344 kilometer\n",
         "quorvel-cli: read as: --from mile -> mile [british & us] (name); other: mile [russian], mile [greek]\n"},
        {{"--category", "Mass and Weight", "--from", "lbs", "--to", "kg", "1"},
         "1 pound = 0.45359237 kilogram\n", ""},
        {{"--category", "temp", "--from", "F", "--to", "°C", "--", "-40"},
         "-40 degrees Fahrenheit = -40 degrees Celsius\n", ""},
        {{"--category", "Speed", "--from", "kph", "--to", "mph", "100"},
         "100 kilometer per hour = 62.1371192237334 mile per hour\n", ""},
        {{"--category", "Cooking", "--substance", "flour", "--from", "cup", "--to", "g", "1"},
         "1 cup = 124.918588872 gram\n", ""},
        {{"--category", "Mass and Weight", "--subcategory", "troy", "--from", "pound", "--to", "ounce", "1"},
         "1 pound = 12 ounce\n", ""},
        // A note names at most three other readings.
        {{"--category", "Mass and Weight", "--from", "pound", "--to", "kg", "1"},
         "1 pound = 0.45359237 kilogram\n",
         "quorvel-cli: read as: --from pound -> pound [u.s. & british] (name); other: pound [apothecaries], pound [troy], pound [russian]\n"},
        // Without --category: the one category that holds both units.
        {{"--from", "cup", "--to", "g", "--substance", "allspice", "1"}, "1 cup = 99.36705933 gram\n", ""},
        // The exact list line wins over every other reading.
        {{"--category", "Distance and Length", "--from", "mile [greek]", "--to", "meter [metric]", "1"},
         "1 mile = 1388.55 meter\n", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        Outcome o = Cli(c.args);
        // The status check prints stderr, since a name that no longer resolves shows up as an
        // error there and explains the empty output that fails next.
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

}  // namespace

namespace {

// Only the sign after the option's name divides it from its value. What follows is taken whole,
// with its blanks, brackets and ampersand, and must give the same answer as a value passed as a
// separate argument.
TEST(Cli, OptionsTakeTheirValueAfterAnEqualsSign) {
    EXPECT_EQ(Cli({"--category=Distance and Length", "--from=mile [british & us]",
                   "--to=kilometer [metric]", "10"})
                  .out,
              "10 mile = 16.09344 kilometer\n");
}

// Values are JSON numbers beside their exact texts; a field that has no value
// is null, never "" (the schema test checks every form's types).
TEST(Cli, JsonGivesTheStateTheValueAsANumberBesideIts18Digits) {
    // Both units are given, so the record can be checked without depending on the default pair. In
    // it "subcategory" goes with the target unit and "from_subcategory" with the source unit.
    Outcome o = Cli({"--json", "--category", "Distance and Length", "--from", "mile [british & us]",
                     "--to", "kilometer [metric]", "10"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // One unbroken piece of the record is matched, so the order of the fields is held as well as
    // their values. Length uses no substance, hence the null for the substance and for both forms
    // of its density.
    EXPECT_NE(
        o.out.find("\"category\":\"Distance and Length\",\"subcategory\":\"Metric\","
                   "\"from\":\"mile [british & us]\",\"from_subcategory\":\"British "
                   "(Imperial) And U.S. System\",\"to\":\"kilometer [metric]\","
                   "\"difference\":false,\"substance\":null,\"density\":null,\"density_text\":null,"
                   "\"number\":10,\"number_text\":\"10\",\"value\":16.09344,"
                   "\"value_text\":\"16.09344\",\"result\":\"16.09344\""),
        std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("\"answer\":\"10 mile = 16.09344 kilometer\",\"refused\":false,"
                         "\"error\":null,\"listing\":null}\n"),
              std::string::npos)
        << o.out;
    // A record takes exactly one line, so output of several records can be read line by line.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1);

    // The shortest number that reads back to the same double beside all 18 digits.
    o = Cli({"--json", "1 m to ft"});
    EXPECT_NE(o.out.find("\"value\":3.2808398950131235,\"value_text\":\"3.28083989501312336\","
                         "\"result\":\"3.28083989501312\""),
              std::string::npos)
        << o.out;

    // Beyond a double's range the number is null, and the exact text still says it.
    o = Cli({"--json", "1e400 m to km"});
    EXPECT_NE(o.out.find("\"value\":null,\"value_text\":\"1e+397\",\"result\":\"1E397\""),
              std::string::npos)
        << o.out;

    // With --all the "listing" field turns from null into an array. The subcategory limits it to
    // the kitchen units, and the substance gives the density that ties volumes to weights.
    o = Cli({"--json", "--all", "--category", "Cooking", "--subcategory",
             "U.S. and British Kitchen Units", "--substance", "allspice", "--from",
             "cup [u.s. & british]", "1"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\"substance\":\"allspice\",\"density\":0.42,\"density_text\":\"0.42\""),
              std::string::npos)
        << o.out;
    // Follows from the density: a cup of about 0.2365882 litres at 0.42 kg/l weighs about
    // 0.0993671 kg, and divided by 0.45359237 that is about 0.2190669 pounds.
    EXPECT_NE(o.out.find("\"listing\":[{\"system\":\"U.S. and British Kitchen Units\","
                         "\"unit\":\"pound [u.s. & british]\",\"label\":\"pound(lb)\","
                         "\"value\":0.21906686686550747,\"value_text\":\"0.21906686686550746\","
                         "\"result\":\"0.219066866865507\"},"),
              std::string::npos)
        << o.out;
    // The closing brackets and the line end are part of the match. They make the shot the last
    // entry of the listing and the listing the last field of the record.
    EXPECT_NE(
        o.out.find("\"label\":\"shot\",\"value\":5.333333333333333,"
                   "\"value_text\":\"5.33333333333333333\",\"result\":\"5.33333333333333\"}]}\n"),
        std::string::npos)
        << o.out;
}

// The line count equals that of the Cooking substances in the list test, so none is left out or
// given twice. A tab parts name and value because names such as "almonds, ground" hold commas and
// blanks themselves.
TEST(Cli, EachSubstanceGivesOneLinePerSubstanceInTableOrder) {
    Outcome o = Cli({"--category", "Cooking", "--from", "cup [u.s. & british]", "--to",
                     "gram [european]", "--each-substance", "1"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 176);
    EXPECT_EQ(o.out.substr(0, o.out.find('\n', o.out.find('\n') + 1) + 1),
              "allspice\t99.36705933\nalmonds, ground\t96.054824019\n");
    o = Cli({"--category", "Cooking", "--from", "cup [u.s. & british]", "--to", "gram [european]",
             "--each-substance", "--format", "fixed", "--precision", "1", "1"});
    // Fourteen characters are the whole first line: 8 for the name, a tab, 4 for the number and
    // the line end. 99.367 at one decimal rounds to 99.4.
    EXPECT_EQ(o.out.substr(0, 14), "allspice\t99.4\n");
    // Each record's reading names its own substance, and no other.
    o = Cli({"--json", "--each-substance", "1 cup to g"});
    // The text runs from the second record to the end of the output, not just to the end of that
    // record. The check that "allspice" is absent thus covers all the records after the first,
    // where a reading carried over from the first would show.
    const std::string second = o.out.substr(o.out.find('\n') + 1);
    EXPECT_NE(second.find("(Cooking); substance: almonds, ground 0.406 kg/l; cup as"),
              std::string::npos)
        << second.substr(0, 300);
    EXPECT_EQ(second.find("allspice"), std::string::npos) << second.substr(0, 300);
}

// A batch reuses a line's reading for the next line of the same shape, with
// its own leading number; a number the reader would rewrite under its locale
// ("1.500" is fifteen hundred under a decimal comma, "1,000" a thousand under
// a decimal point) is read in full, never by the reused reading's number reader.
TEST(Cli, ABatchReadsEachLeadingNumberAsTheReaderDoes) {
    // The value is copied because setenv may make the pointer from getenv useless. After that the
    // pointer serves only to tell whether the variable was set, which the copy cannot say: unset
    // and empty look the same in it.
    const char* kept = std::getenv("LC_NUMERIC");
    const std::string saved = kept ? kept : "";
    struct Case {
        // The value put in LC_NUMERIC for the two runs of a row. It decides whether a point or a
        // comma is the decimal sign.
        const char* numeric;
        const char* input;
        const char* out;
        const char* json_number;  // the JSON records hold the same numbers
    };
    // In each group a plain number comes first, so that a reading is there to reuse, and then a
    // number whose marks depend on the locale. With a German locale "1.500 g" must become 1500
    // gram, although the line before it has the same words. With a U.S. one the same "1.500" is
    // one and a half.
    const Case cases[] = {
        {"de_DE.UTF-8",
         "5 g in kg\n1.500 g in kg\n5 m in km\n1.000 m in km\n1 kg in lb\n2,5 kg in lb\n",
         "5 gram = 0.005 kilogram\n1500 gram = 1.5 kilogram\n5 meter = 0.005 kilometer\n"
         "1000 meter = 1 kilometer\n1 kilogram = 2.20462262184878 pound\n"
         "2.5 kilogram = 5.51155655462194 pound\n",
         "\"number\":1500,"},
        {"en_US.UTF-8", "1 ft to m\n1,000 ft to m\n1.500 ft to m\n",
         "1 foot = 0.3048 meter\n1000 foot = 304.8 meter\n1.5 foot = 0.4572 meter\n",
         "\"number\":1000,"},
    };
    for (const Case& c : cases) {
        // The 1 lets setenv replace a value that is already there. Without it the second row would
        // keep the first row's locale.
        setenv("LC_NUMERIC", c.numeric, 1);
        // The text form is compared whole. The JSON form is searched for just one number, the one
        // a reused reading would get wrong: 1500 against 1.5, or 1000.
        EXPECT_EQ(Cli({"--batch"}, c.input).out, c.out) << c.numeric;
        EXPECT_NE(Cli({"--batch", "--json"}, c.input).out.find(c.json_number), std::string::npos)
            << c.numeric;
    }
    // Puts the environment back for the other tests in this process. The checks in the loop are
    // EXPECTs, which do not return on failure, so a failed row still leads here. A variable that
    // was unset is removed again, not set to an empty text.
    if (kept)
        setenv("LC_NUMERIC", saved.c_str(), 1);
    else
        unsetenv("LC_NUMERIC");
}

TEST(Cli, BatchWritesOneLinePerLineAndExitsOneWhenALineFailed) {
    // Mixes good numbers with a blank line, a comment, a line of blanks, a word and an impossible
    // temperature. The last line has no line end and must still be answered.
    const std::string input =
        "1\n"
        "\n"
        "# a comment\n"
        "one\n"
        "   \n"
        "2.5\n"
        "-500\n"
        "100";
    // With the units given as options, each line of the input is just a NUMBER. "-500" needs no
    // "--" here, as the lines are not parsed as options.
    Outcome o = Cli({"--batch", "--category", "Temperature", "--from", "degrees Celsius [scale]",
                     "--to", "kelvin [scale]"},
                    input);
    // One failed line is enough for status 1, but the run goes on to the end. The 2 that a bad
    // number gives on the command line is not used for a line of a batch.
    EXPECT_EQ(o.status, 1);
    // Errors are written to stdout in the place of the answer, so line n of the output belongs to
    // line n of the input. Blank lines and comments come back unchanged for the same reason.
    EXPECT_EQ(o.out,
              "1 degrees Celsius = 274.15 kelvin\n"
              "\n"
              "# a comment\n"
              "error: not a number: \"one\"\n"
              "   \n"
              "2.5 degrees Celsius = 275.65 kelvin\n"
              "error: Your input cannot be below absolute zero.\n"
              "100 degrees Celsius = 373.15 kelvin\n");

    // A blank line is passed through and does not count as a failure, so the status stays 0 while
    // all three lines are still written.
    o = Cli({"--batch", "--category", "Area"}, "1\n\n2\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 3);

    // A JSON record says the refusal itself, and the line still fails the run.
    o = Cli({"--batch", "--json", "--category", "Temperature"}, "1\n-500\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("\"refused\":true"), std::string::npos);
}

// --find gives a page of the best twenty, one per line.
TEST(Cli, FindGivesTheTwentyBestMatches) {
    // One letter fits far more than twenty names, so the count shows the limit at work and not
    // merely the number of matches.
    const Outcome o = Cli({"--find", "m"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 20) << o.out;
    // A substance's line gives its density where a unit's gives its symbol.
    const std::string flour = Cli({"--find", "flour"}).out;
    // Only the best match is compared. Its fields are parted by tabs and end with the alias that
    // was matched, which tells why a longer name came up for "flour".
    EXPECT_EQ(flour.substr(0, flour.find('\n')),
              "flour, U.S. all-purpose\tcooking ingredient\tCooking\t0.528 kg/l\talias flour");
}

// A completion script needs plain names, one to a line, that it can offer unchanged. Without
// --category the list runs over all the categories.
TEST(Cli, ListsForCompletions) {
    Outcome subs = Cli({"--list", "subcategories", "--category", "Mass and Weight"});
    EXPECT_EQ(subs.status, 0);
    EXPECT_NE(subs.out.find("Troy\n"), std::string::npos);
    Outcome units = Cli({"--list", "units"});
    EXPECT_EQ(units.status, 0);
    EXPECT_NE(units.out.find("\nmile [british & us]\n"), std::string::npos);
    // A loose lower bound shows that the whole table is listed, yet lets units be added without a
    // change here.
    EXPECT_GT(std::count(units.out.begin(), units.out.end(), '\n'), 600);
    // A line of two categories is one name, but a record of each category.
    const std::string ounce = "ounce [u.s. & british]";
    // Counts the matches of a text, moving on by one character after each. Two equal lines in a
    // row share the newline between them when the pattern has one at both ends, so stepping over
    // the whole match would count such a pair as one.
    const auto times = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    };
    // The newlines around the name demand a whole line, so a longer name that contains this one is
    // not counted.
    EXPECT_EQ(times(units.out, "\n" + ounce + "\n"), 1u);
    const std::string records = Cli({"--json", "--list", "units"}).out;
    // The name occurs in both Mass and Weight and Cooking. A record also carries its category, so
    // the two differ and both are kept.
    EXPECT_EQ(times(records, "\"name\":\"" + ounce + "\""), 2u);
    Outcome substances = Cli({"--list", "substances"});
    // The sum of the two tables' counts. Substances from both categories are listed, and none is
    // dropped because its name may occur in the other.
    EXPECT_EQ(std::count(substances.out.begin(), substances.out.end(), '\n'), 176 + 419);
}

// Equal names sort apart, so a list line's twin may come anywhere after it:
// every repeat goes, and the first of each keeps its place.
TEST(Cli, ListsEachUnitLineOnceWhereverItsTwinComes) {
    // Finds a unit in the real table by its list line and its category, as the line alone does not
    // tell the two ounces apart. If there is none, it records a failure and returns an empty unit.
    // An ASSERT could not be used, since it needs a function that returns nothing.
    const auto unit = [](const std::string& line, const std::string& category) {
        for (const T_unit& u : UnitTable())
            if (UnitListLine(u) == line && CategoryName(u.category_id) == category) return u;
        ADD_FAILURE() << "no " << line << " in " << category;
        return T_unit{};
    };
    // The repeats are placed apart on purpose: the fourth entry repeats the second and the fifth
    // the first. Comparing each entry only with the one before it would remove nothing here.
    const std::vector<T_unit> units = {
        unit("ounce [u.s. & british]", "Mass and Weight"), unit("ounce [troy]", "Mass and Weight"),
        unit("ounce [u.s. & british]", "Cooking"),         unit("ounce [troy]", "Mass and Weight"),
        unit("ounce [u.s. & british]", "Mass and Weight"),
    };
    // Turns the units that are kept into text, with the category added. The result then shows
    // which of two units with the same line was kept, not just that one was.
    const auto shown = [&](bool per_category) {
        std::vector<std::string> lines;
        for (const T_unit* u : cli::FirstOfEachLine(units, per_category))
            lines.push_back(UnitListLine(*u) + " / " + CategoryName(u->category_id));
        return lines;
    };
    // By line alone the Cooking ounce counts as a repeat of the first entry, so only the first two
    // entries stay.
    EXPECT_EQ(shown(false), (std::vector<std::string>{"ounce [u.s. & british] / Mass and Weight",
                                                      "ounce [troy] / Mass and Weight"}));
    // By line and category the Cooking ounce is new and stays in third place, after the entries
    // that came before it. The last two entries are still repeats and go.
    EXPECT_EQ(shown(true), (std::vector<std::string>{"ounce [u.s. & british] / Mass and Weight",
                                                     "ounce [troy] / Mass and Weight",
                                                     "ounce [u.s. & british] / Cooking"}));
    // The whole list as printed: no line twice.
    const std::string all = Cli({"--list", "units"}).out;
    std::set<std::string> seen;
    // Walks the output line by line. It relies on each line, the last one included, having a line
    // end, so that end + 1 is either the start of the next line or the size of the text, which
    // stops the loop.
    for (std::size_t at = 0, end; at < all.size(); at = end + 1) {
        end = all.find('\n', at);
        // The second part of insert's result is false when the text is already in the set, so this
        // fails at the first repeat and names the line.
        EXPECT_TRUE(seen.insert(all.substr(at, end - at)).second) << all.substr(at, end - at);
    }
}

// Only the parts that scripts and readers depend on are held: the start of the help, its section
// on exit statuses and the equality of both flags.
TEST(Cli, HelpAndVersion) {
    Outcome o = Cli({"--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.substr(0, 7), "Usage:\n");
    EXPECT_NE(o.out.find("Exit status:"), std::string::npos);
    EXPECT_EQ(Cli({"-h"}).out, o.out);
    o = Cli({"--version"});
    // The prefix with its blank is 12 characters long. The version after it is not compared, so a
    // new one needs no change here.
    EXPECT_EQ(o.out.substr(0, 12), "quorvel-cli ");
}

}  // namespace

namespace {

// A query gives exactly the answer line of the exact options for the same state.
TEST(CliQuery, AnswersAsTheExactOptionsDo) {
    // The same request written twice, once in words and once with the units spelled out in full.
    // The words may come as one argument or as several, with or without "to", and a negative
    // number may stand first.
    struct Case {
        std::vector<std::string> query;
        std::vector<std::string> exact;
    };
    // clang-format off
    const Case cases[] = {
        {{"10 mile to km"},
         {"--category", "Distance and Length", "--from", "mile [british & us]", "--to", "kilometer [metric]", "10"}},
        {{"10", "mi", "km"},
         {"--category", "Distance and Length", "--from", "mile [british & us]", "--to", "kilometer [metric]", "10"}},
        {{"-40", "F", "in", "C"},
         {"--category", "Temperature", "--from", "degrees Fahrenheit [scale]", "--to", "degrees Celsius [scale]", "--", "-40"}},
        {{"30 mpg to l/100 km"},
         {"--category", "Fuel Economy", "--from", "miles per gallon [us]", "--to", "litres per 100 km [metric]", "30"}},
        {{"1 cup allspice to g"},
         {"--category", "Cooking", "--substance", "allspice", "--from", "cup [u.s. & british]", "--to", "gram [european]", "1"}},
        {{"--format", "fixed", "--precision", "2", "1 cup allspice to g"},
         {"--category", "Cooking", "--substance", "allspice", "--from", "cup [u.s. & british]", "--to", "gram [european]", "--format", "fixed", "--precision", "2", "1"}},
        {{"--all", "3 lb to kg"},
         {"--all", "--category", "Mass and Weight", "--from", "pound [u.s. & british]", "--to", "kilogram [metric]", "3"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Both forms are run and compared with each other, not with a text in the table. The rows
        // hold however numbers are formatted, as long as both ways agree.
        Outcome q = Cli(c.query), e = Cli(c.exact);
        EXPECT_EQ(q.status, 0) << q.err;
        EXPECT_EQ(e.status, 0) << e.err;
        EXPECT_EQ(q.out, e.out) << c.query.back();
        // Two runs that both printed nothing would count as equal, so the answer must also be
        // there.
        EXPECT_FALSE(q.out.empty());
    }
}

// Keeps the two streams apart, so a script that captures stdout gets an answer or nothing. Notes
// on how the query was read and errors both go to stderr, and the status tells them apart.
TEST(CliQuery, StdoutCarriesOnlyTheAnswerAndStderrTheNoteOrTheError) {
    struct Case {
        // Includes rows on where --precision acts. It rounds the last part of a mixed answer, so
        // 8.8976 in becomes 8.9 with 2 and 9 with 0, but it leaves a plain answer in the auto
        // format and a fraction as they are.
        std::vector<std::string> args;
        int status;
        // Compared whole, rounding included. 3.7 in is 59.2 sixteenths, the nearest whole count is
        // 59, and 59/16 is 3 11/16 or 3.6875, which is 0.0125 below the input.
        const char* out;
        const char* err;  // a part of the one line on stderr, or "" for none
    };
    // clang-format off
    const Case cases[] = {
        {{"10", "mile", "to", "km"}, 0, "10 mile = 16.09344 kilometer\n", "read as: 10 mile [british & us] -> kilometer [metric]"},
        {{"5 lb in kg"},             0, "5 pound = 2.26796185 kilogram\n", ""},
        {{"--explain", "5 lb in kg"}, 0, "5 pound = 2.26796185 kilogram\n", "read as: 5 pound"},
        {{"1 l to kg"},              0, "1 liter = 1 kilogram\n",         "no substance named"},
        {{"1.75 m to ft in"},        0, "1.75 meter = 5 ft 8.89763779527559 in\n", ""},
        {{"3.7 in to 1/16 in"},      0, "3.7 inch \u2248 3 11/16 in (nearest 1/16 in, rounded down by 0.0125 in)\n", ""},
        {{"1.375", "in", "to", "fraction"}, 0, "1.375 inch = 1 3/8 in exactly\n", "\"fraction\": the coarsest of 1/2 to 1/64 in"},
        {{"98.6 F as a fraction"},   2, "", "quorvel-cli: \"a fraction\": Temperature has no usual fractions"},
        {{"-300 C to F"},            1, "", "quorvel-cli: Your input cannot be below absolute zero."},
        {{"--precision", "2", "1.75 m to ft in"}, 0, "1.75 meter = 5 ft 8.9 in\n", ""},
        {{"--precision", "0", "-1.75 m to ft in"}, 0, "-1.75 meter = -5 ft 9 in\n", ""},
        // The bounds of --precision, in the fixed format and the last part of a mixed output.
        {{"--format", "fixed", "--precision", "9", "1 m to ft"}, 0, "1 meter = 3.280839895 foot\n", ""},
        {{"--format", "fixed", "--precision", "0", "1 m to ft"}, 0, "1 meter = 3 foot\n", ""},
        {{"--precision", "9", "1.75 m to ft in"}, 0, "1.75 meter = 5 ft 8.897637795 in\n", ""},
        {{"--format", "scientific", "1 m to ft"}, 0, "1 meter = 3.2808399E+00 foot\n", ""},
        {{"--format", "auto", "--precision", "2", "1 m to ft"}, 0, "1 meter = 3.28083989501312 foot\n", ""},
        {{"--precision", "2", "3.7 in to 1/16 in"}, 0, "3.7 inch \u2248 3 11/16 in (nearest 1/16 in, rounded down by 0.0125 in)\n", ""},
        {{"--substance", "flour", "1 cup to g"}, 0, "1 cup = 124.918588872 gram\n", "cup as u.s. & british"},
        {{"--substance", "water, pure (39F, 4C )", "2 l to kg"}, 0, "2 liter = 2 kilogram\n", ""},
        {{"--substance", "sugar", "1 cup flour to g"}, 2, "", "two substances: \"sugar\" and \"flour\""},
        {{"--substance", "flourr", "1 cup to g"}, 2, "", "unknown substance \"flourr\""},
        {{"10 mlie to km"},          2, "", "unknown unit \"mlie\""},
        {{"10 mile to kg"},          2, "", "do not convert into each other"},
        {{"lots mile to km"},         2, "", "not a number: \"lots\""},
        {{"10 mile"},                2, "", "quorvel-cli: "},
    };
    // clang-format on
    for (const Case& c : cases) {
        Outcome o = Cli(c.args);
        EXPECT_EQ(o.status, c.status) << c.args.back() << ": " << o.err;
        EXPECT_EQ(o.out, c.out) << c.args.back();
        // An empty err needs its own check: every text contains the empty one, so the search in
        // the other branch would pass even with a note on stderr.
        if (*c.err == '\0') {
            EXPECT_EQ(o.err, "") << c.args.back();
        } else {
            EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
            // A note or an error is one line, so the two cannot both appear for the same query.
            EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        }
    }
}

// One huge line is an error for that line alone; the lines around it go on,
// a line of exactly the limit still reads, and a last line needs no newline.
TEST(CliQuery, BatchBoundsALineAndGoesOn) {
    // The blanks at the end do not change the query, so this line differs from an ordinary one
    // only in its length. One more blank would take it over the limit.
    const std::string limit(65536 - 9, ' ');  // "2 m to ft" and these: 65536 bytes
    // Puts the overlong line second, with readable lines after it. The third query ends in CR and
    // LF and the fourth in nothing, so both ends are also tried after an overlong line.
    const std::string input = "1 m to ft\n" + std::string(100000, 'x') + "\n# after\n" +
                              "2 m to ft" + limit + "\n3 m to ft\r\n4 m to ft";
    const Outcome o = Cli({"--batch"}, input);
    EXPECT_EQ(o.status, 1);
    // The long line gives a single error and the next output is "# after". Its remainder must
    // therefore be skipped up to its line end, not read as further lines.
    EXPECT_EQ(o.out,
              "1 meter = 3.28083989501312 foot\n"
              "error: a line longer than 65536 bytes\n"
              "# after\n"
              "2 meter = 6.56167979002625 foot\n"
              "3 meter = 9.84251968503937 foot\n"
              "4 meter = 13.1233595800525 foot\n");
}

TEST(CliQuery, BatchKeepsLineForLineWithFailuresInBetween) {
    const std::string input =
        "10 mile to km\n"
        "# miles\n"
        "20 mile to km\n"
        "lots mile to km\n"
        "\n"
        "-300 C to F\n"
        "30 mile to km\n"
        "10 mile to kg\n"
        "2.5 mile to km";
    Outcome o = Cli({"--batch"}, input);
    EXPECT_EQ(o.status, 1);
    // The failure of "10 mile to kg" names the units found and their categories, so it comes from
    // the units not matching, not from an unknown name. The line after it is answered as usual.
    EXPECT_EQ(o.out,
              "10 mile = 16.09344 kilometer\n"
              "# miles\n"
              "20 mile = 32.18688 kilometer\n"
              "error: not a number: \"lots\"\n"
              "\n"
              "error: Your input cannot be below absolute zero.\n"
              "30 mile = 48.28032 kilometer\n"
              "error: \"mile [british & us]\" (Distance and Length) and \"kilogram [metric]\" "
              "(Mass and Weight) do not convert into each other\n"
              "2.5 mile = 4.02336 kilometer\n");
    // A single "10 mile to km" brings a note about the other miles. In a batch the notes stay away
    // unless --explain asks for them, and errors already stand on stdout.
    EXPECT_EQ(o.err, "");

    // JSON Lines: the number of each line in its object, also for a reused reading.
    o = Cli({"--batch", "--json"}, "10 mile to km\n20 mile to km\n");
    EXPECT_EQ(o.status, 0);
    // The second line has the words of the first, so its line number, its query and the number in
    // its note must all be its own and not left over from the first.
    EXPECT_NE(o.out.find("{\"type\":\"answer\",\"line\":2,\"query\":\"20 mile to km\","
                         "\"read_as\":\"20 mile [british & us]"),
              std::string::npos)
        << o.out;
    // The number and the value are held in two forms each, and all four must follow the new line:
    // 20 times 1.609344 is 32.18688.
    EXPECT_NE(o.out.find("\"number\":20,\"number_text\":\"20\",\"value\":32.18688,"
                         "\"value_text\":\"32.18688\""),
              std::string::npos)
        << o.out;
}

// Windows line ends, a last line without one, and a CR inside a line (not
// a line end): the text echoed or recorded carries no CR of the line end.
TEST(CliQuery, BatchLineEnds) {
    // The comment with a blank and a tab before its sign counts as a comment too, and both come
    // back as they were. The blank line that ends in CR and LF must be seen as blank, not as a
    // query made of a CR.
    Outcome o =
        Cli({"--batch"}, "# one\r\n1 m to ft\r\n\r\n# two\rthree\n \t# indented\n2 m to ft");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "# one\n"
              "1 meter = 3.28083989501312 foot\n"
              "\n"
              "# two\rthree\n"
              " \t# indented\n"
              "2 meter = 6.56167979002625 foot\n");
    // A CR alone does not end a line: one line read, one line written.
    o = Cli({"--batch"}, "1 m to ft\r2 m to ft\n");
    // The CR joins what looks like two queries into one line that cannot be read. It fails as a
    // whole, so there is one error and no answer for either half.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
    EXPECT_EQ(o.out.rfind("error: ", 0), 0u) << o.out;
    // The exact options read each line as a NUMBER, CR or not.
    o = Cli({"--batch", "--category", "Distance and Length", "--from", "mile [british & us]",
             "--to", "kilometer [metric]"},
            "1\r\n2\r\n3");
    EXPECT_EQ(o.status, 0) << o.out;
    // The answers are the same for the lines with a CR and for the last one without, and none of
    // them shows a CR in its text.
    EXPECT_EQ(o.out,
              "1 mile = 1.609344 kilometer\n2 mile = 3.218688 kilometer\n"
              "3 mile = 4.828032 kilometer\n");
    // In JSON the comment and the blank line get records of their own with their line numbers, so
    // records can be matched to the input by number as well as by position.
    o = Cli({"--batch", "--json"}, "1 m to ft\r\n# c\r\n\r\n");
    EXPECT_NE(o.out.find("\"line\":1,\"query\":\"1 m to ft\","), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("{\"type\":\"comment\",\"line\":2,\"text\":\"# c\"}\n"), std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("{\"type\":\"blank\",\"line\":3,\"text\":\"\"}\n"), std::string::npos)
        << o.out;
    // The line end after the third line ends that line and does not begin a fourth, so no further
    // blank record is written.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 3) << o.out;
}

// A line that differs from an earlier one only in its leading number reuses
// that reading: the number's texts are rewritten whatever their lengths, and
// only the same words after it count (a tab ends the number as a blank does).
TEST(CliQuery, BatchReusesAReadingOnlyForTheSameWords) {
    // The second line also ends in "to km" but has no unit, so it must not borrow the mile from
    // the line before. The numbers are shorter and longer than the first "10", which shows that
    // the old digits are replaced and not written over in place.
    Outcome o =
        Cli({"--batch", "--explain"}, "10\tmile to km\n5 to km\n2.5 mile to km\n100 mile to km\n");
    EXPECT_EQ(o.out,
              "10 mile = 16.09344 kilometer\n"
              "error: \"5\" needs a unit\n"
              "2.5 mile = 4.02336 kilometer\n"
              "100 mile = 160.9344 kilometer\n");
    // With --explain the notes go to stderr, away from their answers, so each begins with the
    // number of its input line.
    EXPECT_NE(o.err.find("line 3: read as: 2.5 mile [british & us] -> kilometer [metric]"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("line 4: read as: 100 mile [british & us] -> kilometer [metric]"),
              std::string::npos)
        << o.err;
    o = Cli({"--batch", "--json"}, "10 mile to km\n2.5 mile to km\n");
    // The same holds for the record: its query and its note both take the new number, here one
    // with more characters than the first.
    EXPECT_NE(
        o.out.find("\"line\":2,\"query\":\"2.5 mile to km\",\"read_as\":\"2.5 mile [british "),
        std::string::npos)
        << o.out;
}

// A reused reading writes each line's record as a one-off query would: the
// note holds the number as the reader writes it ("1e3" is 1000, "79.315000"
// is 79.315), whatever the line before it held, and a temperature keeps its digits.
TEST(CliQuery, ABatchRecordIsTheOneOffRecordOfItsLine) {
    // Lines with the same words stand next to each other, so all but the first of a group can
    // reuse a reading. The way the number is written changes from line to line: zeros at the end,
    // an exponent, a sign, and a long number before a short one.
    const std::vector<std::string> lines = {
        "5 lb to kg",       "79.315000 lb to kg", "1e3 lb to kg", "0.50 lb to kg", "-2 lb to kg",
        "1.125000 ft to m", "7 ft to m",          "0 F to C",     "1.50 F to C",   "-40.0 F to C"};
    std::string input;
    for (const std::string& l : lines) input += l + "\n";
    for (const bool json : {true, false}) {
        // Each line goes through a batch and through a run of its own, once as a record and once
        // as plain text. The one-off run is the measure, so no expected values are written here.
        const std::vector<std::string> args = json ? std::vector<std::string>{"--batch", "--json"}
                                                   : std::vector<std::string>{"--batch"};
        const std::string out = Cli(args, input).out;
        // The position in the batch's output, moved on one line for each input line. The pairing
        // holds because a batch writes one line for each line it reads.
        std::size_t at = 0;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::size_t end = out.find('\n', at);
            // Stops the test, since without a line end the text cut out below and all the
            // positions after it would mean nothing.
            ASSERT_NE(end, std::string::npos) << lines[n];
            // Keeps the line end, because the output of the one-off run has one as well.
            std::string got = out.substr(at, end + 1 - at);
            at = end + 1;
            const std::string line_field = "\"line\":" + std::to_string(n + 1) + ",";
            // The line number is the one field that may differ: a one-off record has null there.
            // It is replaced before comparing, so that everything else must match to the letter.
            if (json) got.replace(got.find(line_field), line_field.size(), "\"line\":null,");
            EXPECT_EQ(got, Cli(json ? std::vector<std::string>{"--json", lines[n]}
                                    : std::vector<std::string>{lines[n]})
                               .out)
                << lines[n];
        }
    }
}

// --system takes the names people give a system.
TEST(CliQuery, TheSystemOptionTakesEveryNameOfASystem) {
    // Each name is paired with an answer that shows which system was used. The gallon tells U.S.
    // from British units, 3.785411784 against 4.54609 litres, and the 250 millilitre cup stands
    // for the metric system.
    const std::pair<const char*, const char*> cases[] = {
        {"us", "1 gallon = 3.785411784 liter\n"},   {"US", "1 gallon = 3.785411784 liter\n"},
        {"u.s.", "1 gallon = 3.785411784 liter\n"}, {"usa", "1 gallon = 3.785411784 liter\n"},
        {"uk", "1 gallon = 4.54609 liter\n"},       {"UK", "1 gallon = 4.54609 liter\n"},
        {"gb", "1 gallon = 4.54609 liter\n"},       {"british", "1 gallon = 4.54609 liter\n"},
        {"imperial", "1 gallon = 4.54609 liter\n"}, {"metric", "1 cup = 250 milliliter\n"},
        {"si", "1 cup = 250 milliliter\n"},
    };
    for (const auto& [name, out] : cases) {
        // The query is taken from the start of the expected answer, so a new row needs only a name
        // and an answer, as long as it uses the cup or the gallon.
        const bool cup = std::string(out).starts_with("1 cup");
        const Outcome o = Cli({"--system", name, cup ? "1 cup to ml" : "1 gallon to l"});
        EXPECT_EQ(o.status, 0) << name << ": " << o.err;
        EXPECT_EQ(o.out, out) << name;
    }
    // The note says where the system came from.
    EXPECT_NE(Cli({"--system", "uk", "1 gallon to l"}).err.find("(British units, --system uk)"),
              std::string::npos);
    // Only the end of the note is matched. It repeats the option as given, which tells a system
    // chosen on the command line from the default one.
    EXPECT_NE(
        Cli({"--system", "metric", "1 cup to ml"}).err.find("(metric units, --system metric)"),
        std::string::npos);
    // The reader's system outlives a run in this process: the other tests read U.S. units.
    query::SetReaderSystem(query::MeasureSystem::kUS, "U.S. units, the default");
}

TEST(CliQuery, EachSubstanceReadsTheQueryAndIgnoresItsSubstance) {
    // The flour in the query would normally set the density. Here each substance supplies its own,
    // so the output must equal that of a run with no substance named, for flour and for all the
    // others.
    Outcome named = Cli({"--each-substance", "1 cup flour to g"});
    Outcome exact = Cli({"--category", "Cooking", "--from", "cup [u.s. & british]", "--to",
                         "gram [european]", "--each-substance", "1"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, exact.out);
    // No note is printed about the named substance being left aside, nor about which cup was
    // taken.
    EXPECT_EQ(named.err, "");
    // A length has no density to vary, so the option is an error with status 2, not a list of
    // equal lines. The exact options are refused with the same words.
    Outcome o = Cli({"--each-substance", "1 km to mile"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("uses no substance"), std::string::npos) << o.err;
}

}  // namespace
