// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-cli-docs KIND VERSION [DATE]: writes one text made from the option
// table (man-cli, man-window,
// man-search, bash, zsh or fish) on standard output, or the
// examples, command and meaning tab-separated, for their test. Run by the
// build; never installed.
#include <cstring>
#include <iostream>

#include "cli/docs.h"
#include "cli/options.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: quorvel-cli-docs man-cli|man-window|man-search|bash|zsh|fish|examples "
                     "VERSION [DATE]\n";
        return 2;
    }
    const std::string kind = argv[1], version = argv[2], date = argc == 4 ? argv[3] : "";
    if (kind == "man-cli")
        std::cout << CliManPage(version, date);
    else if (kind == "man-window")
        std::cout << WindowManPage(version, date);
    else if (kind == "man-search")
        std::cout << SearchManPage(version, date);
    else if (kind == "bash")
        std::cout << BashCompletion();
    else if (kind == "zsh")
        std::cout << ZshCompletion();
    else if (kind == "fish")
        std::cout << FishCompletion();
    else if (kind == "examples")
        for (const Example& e : Examples()) std::cout << e.command << '\t' << e.meaning << '\n';
    else {
        std::cerr << "quorvel-cli-docs: unknown kind " << kind << '\n';
        return 2;
    }
    return std::cout ? 0 : 1;
}
