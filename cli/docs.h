// SPDX-License-Identifier: GPL-3.0-or-later
// Texts made from the option table (cli/options.h): the --help text, the
// man pages and the bash, zsh and fish completions. The build writes the
// pages and completions with quorvel-cli-docs; nothing here is kept twice.
#pragma once

#include <string>

std::string HelpText();

/// quorvel-cli(1), in man(7) macros.
std::string CliManPage(const std::string& version, const std::string& date);
/// quorvel(1): the window, briefly, pointing at quorvel-cli(1).
std::string WindowManPage(const std::string& version, const std::string& date);
/// quorvel-search(1): the desktop's search service, which the session bus starts.
std::string SearchManPage(const std::string& version, const std::string& date);

/// Completions that offer the options and, after --category, --subcategory,
/// --from, --to and --substance, the names that `quorvel-cli --list` prints
/// (of the --category already typed, when there is one).
std::string BashCompletion();
std::string ZshCompletion();
std::string FishCompletion();
