// SPDX-License-Identifier: GPL-3.0-or-later
// Temperature scales differ in zero point as well as degree size, so they
// convert through kelvin instead of through a factor.
#pragma once

#include <optional>
#include <string>

#include "base/real.h"

inline constexpr const char* kBelowAbsoluteZero = "Below Absolute Zero";

/// `value` in the scale `from_code` converted to the scale `to_code` (0 Celsius,
/// 1 Fahrenheit, 2 Rankine, 3 Reaumur, any other code kelvin), rounded to 7
/// decimals and written in the general format; "Below Absolute Zero" when the
/// value lies below 0 K.
std::string convert_temp(Real value, Real from_code, Real to_code);

/// The number convert_temp writes (after its rounding to 7 decimals); nothing
/// below absolute zero.
std::optional<Real> convert_temp_value(Real value, Real from_code, Real to_code);

/// A difference of `value` degrees of the scale `from_code` in degrees of
/// `to_code`: the ratio of the two degrees' sizes alone, with no zero point and
/// so no absolute zero ("a rise of 10 C" is 18 F), rounded to 7 decimals as
/// convert_temp rounds.
Real temperature_difference(Real value, Real from_code, Real to_code);

/// convert_temp before its rounding, as a line: to = from x slope + offset.
struct TemperatureFormula {
    Real slope;
    Real offset;
};
TemperatureFormula temperature_formula(Real from_code, Real to_code);
