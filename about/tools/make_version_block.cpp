// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: writes the program's version block from its description as a
// C++ source file that registers the bytes as version resource 1. An output
// name ending in ".bin" gets the raw block instead (a seed for the fuzzer).
#include <fstream>
#include <iostream>
#include <sstream>

#include "about/version_block.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_version_block DESCRIPTION OUTPUT.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "make_version_block: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::uint8_t> block;
    try {
        block = WriteVersionNode(VersionTree(ParseVersionDescription(text.str())));
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    const std::string output = argv[2];
    if (output.size() > 4 && output.compare(output.size() - 4, 4, ".bin") == 0) {
        std::ofstream raw(output, std::ios::binary);
        raw.write(reinterpret_cast<const char*>(block.data()),
                  static_cast<std::streamsize>(block.size()));
        return raw ? 0 : 1;
    }
    std::ostringstream out;
    out << "// Written by make_version_block from about/version.desc; do not edit.\n"
        << "#include \"platform/resources.h\"\n\nnamespace {\n\n"
        << "alignas(4) const std::uint8_t kVersionBlock[" << block.size() << "] = {";
    for (std::size_t i = 0; i < block.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(block[i]) << ',';
    out << "\n};\n\n"
        << "const ResourceRegistration kVersionResource(16, 1, kVersionBlock, sizeof "
           "kVersionBlock);\n\n"
        << "}  // namespace\n";
    std::ofstream file(argv[2]);
    file << out.str();
    return file ? 0 : 1;
}
