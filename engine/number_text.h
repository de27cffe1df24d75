// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the number the user typed. The window and the command line read it
// the same way, so both convert exactly the same texts.
#pragma once

#include <optional>
#include <string_view>

#include "base/real.h"

/// The typed text as a number: blanks around it, an optional sign, digits with
/// at most one ".", at least one digit or the point, and an optional exponent
/// ("e" or "E", optional sign, digits). "." alone reads as 0. Anything else,
/// and a value beyond the range of Real, is no number. "." is the
/// decimal point whatever the process locale says.
std::optional<Real> ReadNumber(std::string_view text);
