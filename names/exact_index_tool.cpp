// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the compiled exact index (names/exact_index.h) for the catalogue
// rows this tool was built with. Run by the build; never installed.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "names/exact_index.h"

namespace query::exact_index {

// The tool builds the index at run time: it is what the table is written from.
const Table* Compiled() { return nullptr; }

}  // namespace query::exact_index

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel-exact-index OUTPUT.cpp\n");
        return 2;
    }
    const std::string source = query::exact_index::WriteSource();
    // An unchanged table leaves the file alone, so that nothing recompiles.
    std::ifstream old(argv[1], std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
    if (before == source) return 0;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::fprintf(stderr, "quorvel-exact-index: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
