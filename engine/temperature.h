// SPDX-License-Identifier: GPL-3.0-or-later
// Temperature scales differ in zero point as well as degree size, so they
// convert through kelvin instead of through a factor.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/real.h"

inline constexpr const char* kBelowAbsoluteZero = "Below Absolute Zero";

/// The scale code of gas mark, the British oven scale: not a line but the
/// published marks joined by straight lines (see temperature.cpp).
inline constexpr int kGasMarkCode = 5;

/// One straight piece of gas mark in degrees Fahrenheit: from `from_mark` up
/// to the piece before it, F = mark x per_mark + at_zero.
struct GasMarkPiece {
    Real from_mark;
    Real per_mark;
    Real at_zero;
};
/// The published marks (1/4 = 225 F, 1/2 = 250 F, 1 = 275 F, then 25 F more
/// per mark to 10 = 500 F) joined by straight lines, highest piece first. The
/// first piece goes on beyond mark 10 and the last below mark 1/4, so that
/// any temperature has a mark and the two directions invert each other.
inline constexpr std::array<GasMarkPiece, 3> kGasMarkPieces = {{
    {1, 25, 250},
    {0.5L, 50, 225},
    {0.25L, 100, 200},
}};

/// `value` in the scale `from_code` converted to the scale `to_code` (0 Celsius,
/// 1 Fahrenheit, 2 Rankine, 3 Reaumur, 5 gas mark, any other code kelvin), rounded to 7
/// decimals and written in the general format; "Below Absolute Zero" when the
/// value lies below 0 K.
std::string convert_temp(Real value, Real from_code, Real to_code);

/// The number convert_temp writes (after its rounding to 7 decimals); nothing
/// below absolute zero.
std::optional<Real> convert_temp_value(Real value, Real from_code, Real to_code);

/// `value` in the scale `from_code` in the scale `to_code` with all its digits,
/// as an answer in text writes a temperature (convert_temp's 7 decimals are
/// the window's); nothing below absolute zero.
std::optional<Real> convert_temp_in_full(Real value, Real from_code, Real to_code);

/// A difference of `value` degrees of the scale `from_code` in degrees of
/// `to_code`: the ratio of the two degrees' sizes alone, with no zero point and
/// so no absolute zero ("a rise of 10 C" is 18 F), rounded to 7 decimals as
/// convert_temp rounds.
Real temperature_difference(Real value, Real from_code, Real to_code);

/// convert_temp before its rounding, as a line: to = from x slope + offset.
/// Gas mark is no line: neither code may be kGasMarkCode (GasMarkRule says it).
struct TemperatureFormula {
    Real slope;
    Real offset;
};
TemperatureFormula temperature_formula(Real from_code, Real to_code);
