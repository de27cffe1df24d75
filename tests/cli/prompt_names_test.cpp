// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/prompt.h"

namespace {

TEST(PromptHistory, LivesInTheStateHomeOrItsDefault) {
    EXPECT_EQ(HistoryPath("/s", "/home/u"), "/s/quorvel/history");
    // Unset, empty or relative: the XDG default under HOME.
    for (const char* state : {static_cast<const char*>(nullptr), "", "state"})
        EXPECT_EQ(HistoryPath(state, "/home/u"), "/home/u/.local/state/quorvel/history");
    EXPECT_EQ(HistoryPath(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(HistoryPath("relative", ""), std::nullopt);
}

TEST(PromptCompletion, CompletesTheLongestTailThatStartsAName) {
    const std::vector<std::string> names = CompletionNames();
    struct Case {
        std::string_view typed;
        std::size_t start;
        std::string_view offered;  // one of the names offered
        std::size_t most;          // at most this many names
    };
    // clang-format off
    const Case cases[] = {
        {"1 pound [t",          2,  "pound [troy]",            3},
        {"1 POUND [TR",         2,  "pound [troy]",            1},  // case is ignored
        {"10 mile to kilom",    11, "kilometer [metric]",      20},
        {"2 cups sugar, gr",    7,  "sugar, granulated",       1},
        {"Fuel Ec",             0,  "Fuel Economy",            1},
        {"1 cup of biscuit mix", 9, "biscuit mix (Bisquick)",  1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const NameCompletion got = CompleteName(c.typed, names);
        EXPECT_EQ(got.start, c.start) << c.typed;
        EXPECT_NE(std::find(got.names.begin(), got.names.end(), c.offered), got.names.end())
            << c.typed;
        EXPECT_LE(got.names.size(), c.most) << c.typed;
    }
    EXPECT_TRUE(CompleteName("10 zzqx", names).names.empty());
}

}  // namespace
