// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/temperature.h"

#include <cmath>
#include <cstdint>

#include "engine/format.h"

namespace {

constexpr long double kCelsiusZero = 273.15L;
constexpr long double kScaleRatio = 1.8L;
constexpr long double kFahrenheitOffset = 32;
constexpr long double kReaumurRatio = 1.25L;
constexpr long double kRoundingScale = 10000000;  // 7 decimals

long double ToKelvin(long double value, long double code) {
    if (code == 0) return value + kCelsiusZero;
    if (code == 1) return (value - kFahrenheitOffset) / kScaleRatio + kCelsiusZero;
    if (code == 2) return value / kScaleRatio;
    if (code == 3) return value * kReaumurRatio + kCelsiusZero;
    return value;
}

long double FromKelvin(long double kelvin, long double code) {
    if (code == 0) return kelvin - kCelsiusZero;
    if (code == 1) return (kelvin - kCelsiusZero) * kScaleRatio + kFahrenheitOffset;
    if (code == 2) return kelvin * kScaleRatio;
    if (code == 3) return (kelvin - kCelsiusZero) / kReaumurRatio;
    return kelvin;
}

}  // namespace

std::string convert_temp(long double value, long double from_code, long double to_code) {
    const std::optional<long double> x = convert_temp_value(value, from_code, to_code);
    return x ? format_general(*x) : std::string(kBelowAbsoluteZero);
}

std::optional<long double> convert_temp_value(long double value, long double from_code,
                                              long double to_code) {
    const long double kelvin = ToKelvin(value, from_code);
    if (kelvin < 0) return std::nullopt;
    long double x = FromKelvin(kelvin, to_code);
    // Rounding to 7 decimals removes the noise of the steps above, so that
    // 100 C gives exactly 212 F. Beyond the range of a 64-bit integer there
    // are no decimals left to clean, and the value is shown as it is.
    const long double scaled = x * kRoundingScale;
    constexpr long double kInt64Limit = 9223372036854775808.0L;  // 2^63
    if (scaled > -kInt64Limit && scaled < kInt64Limit) {
        const std::int64_t whole = std::llrint(scaled);  // ties to even
        x = static_cast<long double>(whole) / kRoundingScale;
    }
    return x;
}

namespace {

// A scale as kelvin = (value + zero) x size: the size of its degree in kelvin
// as a fraction, and its absolute zero, in its own degrees, with the sign turned.
struct Scale {
    long double size_numerator;
    long double size_denominator;
    long double zero;
};

Scale ScaleOf(long double code) {
    if (code == 0) return {1, 1, kCelsiusZero};
    if (code == 1) return {1, kScaleRatio, kCelsiusZero * kScaleRatio - kFahrenheitOffset};
    if (code == 2) return {1, kScaleRatio, 0};
    if (code == 3) return {kReaumurRatio, 1, kCelsiusZero / kReaumurRatio};
    return {1, 1, 0};
}

}  // namespace

TemperatureFormula temperature_formula(long double from_code, long double to_code) {
    const Scale from = ScaleOf(from_code);
    const Scale to = ScaleOf(to_code);
    const long double slope =
        (from.size_numerator * to.size_denominator) / (from.size_denominator * to.size_numerator);
    return {slope, from.zero * slope - to.zero};
}
