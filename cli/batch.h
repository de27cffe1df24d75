// SPDX-License-Identifier: GPL-3.0-or-later
// --batch: quorvel-cli as a filter, one output line per input line.
#pragma once

#include <istream>
#include <ostream>

#include "cli/answers.h"

namespace cli {

/// Reads one query (or, with --category, one NUMBER) per line of `in` and
/// answers each in its place on `out`, as soon as the input has nothing more
/// ready. Returns the exit status.
int RunBatch(const Options& o, const Settings& s, Context& ctx, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace cli
