// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line converter: the same catalogue and engine as the window, so
// its first line is the window's answer line and --all prints its listing.
// Options come from the table in cli/options.h; free-text queries and names
// are read by reader/.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

/// Exit statuses, as --help and the man page state them.
inline constexpr int kExitOk = 0;
/// A refused conversion (below absolute zero) or a failed --batch line.
inline constexpr int kExitRefused = 1;
/// Bad usage or input: nothing is written to `out`, one line to `err`.
inline constexpr int kExitUsage = 2;

/// Runs one command; `in` is read by --batch only. Returns the exit status.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

/// The same, with standard input for --batch.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
