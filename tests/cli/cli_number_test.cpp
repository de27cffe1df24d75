// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line takes for NUMBER, and its help.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

namespace {

// A leading "-" makes a negative number, not an option, with or without "--".
TEST(CliNumber, NegativeNumbersAreNumbersNotOptions) {
    // The options every row shares. They carry no number, so each row differs only in the tail put
    // after them, which has to supply the NUMBER.
    const std::vector<std::string> miles = {"--category", "Distance and Length",
                                            "--from",     "mile [british & us]",
                                            "--to",       "kilometer [metric]"};
    // "-.5" and "-2" start differently after the dash, with a point and with a digit, so both are
    // tried. The answer writes the number in full: "-.5" comes back as -0.5, and -0.5 times
    // 1.609344 is -0.804672.
    const struct {
        const char* label;
        std::vector<std::string> tail;
        const char* out;
        // clang-format off
    } cases[] = {
        {"PointFirst",            {"-.5"},       "-0.5 mile = -0.804672 kilometer\n"},
        {"PointFirstAfterDashes", {"--", "-.5"}, "-0.5 mile = -0.804672 kilometer\n"},
        {"DigitFirst",            {"-2"},        "-2 mile = -3.218688 kilometer\n"},
        {"DigitFirstAfterDashes", {"--", "-2"},  "-2 mile = -3.218688 kilometer\n"},
        {"PlainAfterDashes",      {"--", ".5"},  "0.5 mile = 0.804672 kilometer\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> args = miles;
        // The tail goes last, so a "--" in it stands after all the options and ends them just
        // before the number.
        args.insert(args.end(), c.tail.begin(), c.tail.end());
        const Outcome o = Cli(args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, "");
    }
}

TEST(CliNumber, HelpGoesToStdoutAndSucceedsWithoutACategory) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const Outcome o = Cli({flag});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        // Searching backwards from position 0 can match only at the very start, so the usage text
        // must come first, with nothing printed before it.
        EXPECT_EQ(o.out.rfind("Usage:\n", 0), 0u) << o.out;
        for (const char* option : {"--category", "--subcategory", "--from", "--to", "--format",
                                   "--precision", "--substance", "--all", "--list", "--help"})
            EXPECT_NE(o.out.find(option), std::string::npos) << option;
    }
}

}  // namespace
