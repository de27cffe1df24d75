// SPDX-License-Identifier: GPL-3.0-or-later
// The one number type of the program's arithmetic: every factor, density,
// typed number and conversion step. Printed digits were fixed with the x87
// 80-bit extended format (64-bit significand, 15-bit exponent, one rounding to
// nearest even per operation). On x86 that is the hardware's long double;
// elsewhere long double is another format (128-bit on arm64, 64-bit on armhf),
// and Real is SoftExtended, the same format done in integer arithmetic.
//
// Call sites use the free functions below instead of <cmath>, so that they
// read the same whichever type Real is.
#pragma once

#include <cmath>

// QUORVEL_SOFT_REAL (the CMake option) takes the software type on x86 too,
// to run and measure it natively.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(QUORVEL_SOFT_REAL)

#define QUORVEL_HARDWARE_REAL 1
using Real = long double;

inline Real Floor(Real x) { return std::floor(x); }
/// Halfway cases away from zero.
inline Real Round(Real x) { return std::round(x); }
inline Real Fabs(Real x) { return std::fabs(x); }
inline bool IsFinite(Real x) { return std::isfinite(x); }
inline bool IsNan(Real x) { return std::isnan(x); }
inline bool IsInf(Real x) { return std::isinf(x); }
inline bool SignBit(Real x) { return std::signbit(x); }
/// Halfway cases to even; the value must be within the range of long long.
inline long long LlRint(Real x) { return std::llrint(x); }

#else

#include "base/soft_extended.h"

#define QUORVEL_HARDWARE_REAL 0
using Real = SoftExtended;

#endif
