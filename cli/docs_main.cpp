// quorvel-cli-docs KIND VERSION: writes one text made from the option table
// (man-cli, man-window, bash, zsh or fish) on standard output. Run by the
// build; never installed.
#include <cstring>
#include <iostream>

#include "cli/docs.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvel-cli-docs man-cli|man-window|bash|zsh|fish VERSION\n";
        return 2;
    }
    const std::string kind = argv[1], version = argv[2];
    if (kind == "man-cli")
        std::cout << CliManPage(version);
    else if (kind == "man-window")
        std::cout << WindowManPage(version);
    else if (kind == "bash")
        std::cout << BashCompletion();
    else if (kind == "zsh")
        std::cout << ZshCompletion();
    else if (kind == "fish")
        std::cout << FishCompletion();
    else {
        std::cerr << "quorvel-cli-docs: unknown kind " << kind << '\n';
        return 2;
    }
    return std::cout ? 0 : 1;
}
