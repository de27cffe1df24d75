// SPDX-License-Identifier: GPL-3.0-or-later
// The README's key table is the window's command table, row for row: a new
// command, or a changed key or text, fails here until the README says so.
#include "app/commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The lines of the table under the README's "Keyboard and menus" heading.
std::vector<std::string> ReadmeKeyTable() {
    std::ifstream readme(QUORVEL_SOURCE_DIR "/README.md");
    std::vector<std::string> table;
    bool in_section = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("## ", 0) == 0) in_section = line == "## Keyboard and menus";
        if (!in_section) continue;
        if (line.rfind("|", 0) == 0)
            table.push_back(line);
        else if (!table.empty())
            break;
    }
    return table;
}

TEST(WindowCommands, TheReadmesKeyTableIsTheCommandTable) {
    const std::vector<std::string> expected = KeyTableLines();
    std::string rows;
    for (const std::string& line : expected) rows += line + "\n";
    EXPECT_EQ(ReadmeKeyTable(), expected) << "the README's table should read:\n" << rows;
}

// The finder's list of keys starts every description in one column.
TEST(WindowCommands, TheFindersKeyListLinesUpItsDescriptions) {
    const std::vector<std::string> lines = KeyListLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Ctrl+F, Ctrl+K     find a unit or type a conversion");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_not_of(' ', line.find("  ")), 19u) << line;
}

}  // namespace
