// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the window's commands. The shortcuts, the context menus
// of the unit lists and of the answer and listing, the finder's list of keys
// and the README's key table are all made from it, so a new copy form is one
// row here and its text in engine/forms.h (HACKING.md, "Add a window command",
// names the test row and the README row that go with them).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"

class T_mainForm;

/// Where a command is offered; a row names one or more.
enum CommandPlace : unsigned {
    kAnywhere = 1u << 0,     // its keys work anywhere in the window
    kInFinder = 1u << 1,     // its keys work in the finder's field
    kListsMenu = 1u << 2,    // the unit lists' context menu
    kAnswerMenus = 1u << 3,  // the answer line's and the listing's context menus
};

struct WindowCommand {
    /// "Ctrl+Shift+C"; several keys are separated by ", " ("Ctrl+F, Ctrl+K"),
    /// and a menu shows the first.
    std::string_view keys;
    /// The menu entry's caption; empty for a command in no menu.
    std::string_view caption;
    unsigned places;
    /// A few words, for the finder's list of keys.
    std::string_view brief;
    /// One sentence or two, for the README's key table.
    std::string_view detail;
    /// What the command does to the window, or
    void (T_mainForm::*run)();
    /// the text it copies, a form of the conversion the window shows (nothing:
    /// none to copy, and the menu entry is disabled). A row with neither is a
    /// key of the finder's own field, listed here so that the lists name it.
    std::optional<std::string> (*copy)(const ConversionState& shown);
};

std::span<const WindowCommand> WindowCommands();

/// The key sequences of a row, one each ("Ctrl+F", "Ctrl+K").
std::vector<std::string> CommandKeys(const WindowCommand& command);

/// The finder's list of keys: the keys that work in the finder first, then
/// the window's others, each group in table order.
std::vector<std::string> KeyListLines();

/// The README's key table, as Markdown lines (header, rule, one row per
/// command), in the order of the finder's list.
std::vector<std::string> KeyTableLines();
