// SPDX-License-Identifier: GPL-3.0-or-later
// How every number the converter shows is written. None of these depends on
// the process locale: "." is the decimal point and there is no thousands
// separator. Values that are not finite read "Infinity", "-Infinity", "NaN".
#pragma once

#include <string>

#include "base/real.h"

/// The format selector's lines; any other line number means Auto.
enum FormatLine : int { kFormatAuto = 0, kFormatScientific = 1, kFormatFixed = 2 };

/// Each format as the window's selector shows it and the command line names it.
struct FormatChoice {
    const char* label;
    const char* cli_name;
    FormatLine line;
};
inline constexpr FormatChoice kFormatChoices[] = {
    {"Auto", "auto", kFormatAuto},
    {"Scientific", "scientific", kFormatScientific},
    {"Fixed", "fixed", kFormatFixed},
};

/// Decimals of the fixed format: 0 to kMaxDecimals, kDefaultDecimals until
/// the user picks another count.
inline constexpr int kMaxDecimals = 9;
inline constexpr int kDefaultDecimals = 7;

/// A value's first 18 significant digits, correctly rounded (ties to even,
/// as printf rounds), meaning 0.d1d2...d18 x 10^exponent; the sign is left
/// out. Zero, infinities and NaN give no digits (all '\0') and exponent 0.
/// Exact for every finite value: the same digits as std::to_chars' scientific
/// form with 17 decimals, in a fraction of its time for everyday magnitudes.
struct Digits18 {
    char digits[18] = {};
    int exponent = 0;
};
Digits18 expand18(Real value);

/// 15 significant digits at most; plain notation for 0.0001 <= |v| < 1e15,
/// otherwise "1.5E20" / "1E-5".
std::string format_general(Real value);

/// The pattern "0." followed by `decimals` "#" (0 to 9): at most that many
/// decimals, trailing zeros dropped; 1e18 and more in the general format.
std::string format_fixed(Real value, int decimals);

/// The pattern "0.0000000E+00": eight significant digits, signed exponent of
/// at least two digits.
std::string format_scientific(Real value);

/// The value get_result writes: ratio / number in mode 1, number x ratio otherwise.
Real result_value(int mode, Real number, Real ratio);

/// The last step of a conversion: mode 1 shows ratio / number, any other mode
/// number x ratio, written in the selected format (decimals count for Fixed only).
std::string get_result(int mode, Real number, Real ratio, int format_line, int decimals);
