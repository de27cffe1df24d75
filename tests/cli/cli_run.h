// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-cli's entry function run in the test's process, with its input
// given and its two output streams and status caught.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/quorvel_cli.h"

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome Cli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}
