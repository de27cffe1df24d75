// SPDX-License-Identifier: GPL-3.0-or-later
// The prompt where there is no terminal to read lines from (the web build):
// --interactive is refused as a usage error, as it is without a terminal.
#include "cli/args.h"
#include "cli/prompt.h"

int RunPrompt(const std::function<void(const std::string& line)>&,
              const std::vector<std::string_view>&, std::ostream&, std::ostream&) {
    cli::Fail("--interactive needs a terminal");
}
