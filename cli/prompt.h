// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-cli's interactive prompt: queries read with GNU Readline (line
// editing, Tab completion of names, a history kept between runs). Each line is
// answered by the caller, exactly as the same query given as arguments.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/// Where the history lives: $XDG_STATE_HOME/quorvel/history, else
/// $HOME/.local/state/quorvel/history; nothing when neither is usable (a
/// relative XDG_STATE_HOME is ignored, as the XDG base directories ask).
std::optional<std::string> HistoryPath(const char* xdg_state_home, const char* home);

/// The names Tab offers: the list lines of the units, the categories and the
/// substances, as --list prints them, and the everyday names, symbols and
/// aliases that queries take. Sorted, without repeats.
std::vector<std::string> CompletionNames();

/// How a name completes the text before the cursor: the names that continue
/// the longest tail of `typed` that starts a word (letter case ignored), and
/// where that tail starts, so that a name with spaces ("pound [t" ->
/// "pound [troy]") completes as a whole. `names` must be sorted.
struct NameCompletion {
    std::size_t start = 0;
    std::vector<std::string_view> names;
};
NameCompletion CompleteName(std::string_view typed, const std::vector<std::string>& names);

/// Reads lines at the prompt until quit, exit or end of input (Ctrl-D) and
/// hands every other non-blank line to `answer`. `help` prints what the
/// prompt does and `grammar`. Returns the exit status, 0.
int RunPrompt(const std::function<void(const std::string& line)>& answer,
              const std::vector<std::string_view>& grammar, std::ostream& out, std::ostream& err);
