// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include <array>

#include "app/main_unit.h"
#include "engine/forms.h"

namespace {

// The copy forms as texts of the shown conversion. Each is the engine's form,
// so the window adds nothing of its own to a copy.
template <CopyForm kForm>
std::optional<std::string> Copied(const ConversionState& shown) {
    return CopyText(shown, kForm);
}

using F = T_mainForm;
constexpr unsigned kWindowAndLists = kAnywhere | kListsMenu;
constexpr unsigned kWindowAndAnswer = kAnywhere | kAnswerMenus;

// The unit lists' menu and the answer menus show their rows in this order;
// the finder's list and the README put the finder's keys first.
// clang-format off
const std::array kTable{
    WindowCommand{"Ctrl+Shift+S",   "Swap units",               kWindowAndLists,
                  "swap the two units",
                  "swap the two units",
                  &F::SwapUnits, nullptr},
    WindowCommand{"Ctrl+F, Ctrl+K", "Find...",                  kWindowAndLists | kInFinder,
                  "find a unit or type a conversion",
                  "open the finder: type a unit, a category, a substance or a whole conversion "
                  "(\"10 mi to km\", \"2 cups flour to g\", \"-40 F in C\", \"1e5 m in km\"); in "
                  "the finder, select its text for a new query",
                  &F::OpenFinder, nullptr},
    WindowCommand{"Return",         "",                         kInFinder,
                  "apply the chosen line to the window",
                  "apply the chosen line: category, substance, units and number are set as the "
                  "engine reads it; a substance alone (\"rice\") sets a mass and a volume, so that "
                  "its density shows",
                  nullptr, nullptr},
    WindowCommand{"Ctrl+Return",    "",                         kInFinder,
                  "copy the conversion's answer",
                  "copy the conversion's answer instead, and show for a moment what was copied "
                  "(Return does it too for what the window cannot show: mixed inputs, \"2 stone 3 "
                  "lb in kg\", and mixed or fractional outputs, \"1.75 m to ft in\")",
                  nullptr, nullptr},
    WindowCommand{"Up, Down",       "",                         kInFinder,
                  "move in the list;  Esc  close",
                  "move in the list; Esc closes it without changing anything",
                  nullptr, nullptr},
    WindowCommand{"Ctrl+Shift+C",   "Copy answer",              kWindowAndAnswer,
                  "copy the answer",
                  "copy the answer line",
                  nullptr, Copied<CopyForm::kAnswer>},
    WindowCommand{"Ctrl+Shift+N",   "Copy value",               kWindowAndAnswer,
                  "copy the value alone",
                  "copy the value alone, as formatted",
                  nullptr, Copied<CopyForm::kValue>},
    WindowCommand{"Ctrl+Shift+L",   "Copy listing",             kWindowAndAnswer,
                  "copy the listing",
                  "copy the listing",
                  nullptr, Copied<CopyForm::kListing>},
    WindowCommand{"Ctrl+Shift+T",   "Copy listing as table",    kWindowAndAnswer,
                  "copy the listing as a table",
                  "copy the listing as a table (tab-separated: unit, symbol, value, system)",
                  nullptr, Copied<CopyForm::kTable>},
    WindowCommand{"Ctrl+Shift+M",   "Copy listing as Markdown", kWindowAndAnswer,
                  "copy the listing as Markdown",
                  "copy the listing as a Markdown table",
                  nullptr, Copied<CopyForm::kMarkdown>},
};
// clang-format on

// The finder's keys first, then the others, each group in table order.
std::vector<const WindowCommand*> KeyListOrder() {
    std::vector<const WindowCommand*> order;
    for (const bool in_finder : {true, false})
        for (const WindowCommand& c : kTable)
            if (((c.places & kInFinder) != 0) == in_finder) order.push_back(&c);
    return order;
}

// Where the README says a command works.
std::string Where(const WindowCommand& c) {
    if ((c.places & kAnywhere) == 0) return "finder";
    std::string where = "anywhere";
    if ((c.places & kListsMenu) != 0) where += "; unit lists' menu";
    if ((c.places & kAnswerMenus) != 0) where += "; answer and listing menus";
    return where;
}

}  // namespace

std::span<const WindowCommand> WindowCommands() { return kTable; }

std::vector<std::string> CommandKeys(const WindowCommand& command) {
    std::vector<std::string> keys;
    std::string_view rest = command.keys;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(", ");
        keys.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
    }
    return keys;
}

std::vector<std::string> KeyListLines() {
    // The descriptions start in one column, after the widest keys.
    constexpr std::size_t kColumn = 19;
    std::vector<std::string> lines;
    for (const WindowCommand* c : KeyListOrder()) {
        std::string line(c->keys);
        line.append(line.size() < kColumn ? kColumn - line.size() : 1, ' ');
        lines.push_back(line.append(c->brief));
    }
    return lines;
}

std::vector<std::string> KeyTableLines() {
    std::vector<std::string> lines = {"| keys | where | what it does |", "|---|---|---|"};
    for (const WindowCommand* c : KeyListOrder())
        lines.push_back("| " + std::string(c->keys) + " | " + Where(*c) + " | " +
                        std::string(c->detail) + " |");
    return lines;
}
