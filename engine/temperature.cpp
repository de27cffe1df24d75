// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/temperature.h"

#include <cmath>
#include <cstdint>

#include "engine/format.h"

namespace {

constexpr Real kCelsiusZero = 273.15L;
constexpr Real kScaleRatio = 1.8L;
constexpr Real kFahrenheitOffset = 32;
constexpr Real kReaumurRatio = 1.25L;
constexpr Real kRoundingScale = 10000000;  // 7 decimals

// Gas mark's pieces (kGasMarkPieces) in degrees Fahrenheit: the piece is
// chosen by the mark one way and by the temperature at its start the other.
Real GasMarkToFahrenheit(Real mark) {
    for (const GasMarkPiece& p : kGasMarkPieces)
        if (mark >= p.from_mark || &p == &kGasMarkPieces.back())
            return mark * p.per_mark + p.at_zero;
    return 0;  // not reached
}

Real FahrenheitToGasMark(Real fahrenheit) {
    for (const GasMarkPiece& p : kGasMarkPieces)
        if (fahrenheit >= p.from_mark * p.per_mark + p.at_zero || &p == &kGasMarkPieces.back())
            return (fahrenheit - p.at_zero) / p.per_mark;
    return 0;  // not reached
}

Real ToKelvin(Real value, Real code) {
    if (code == 0) return value + kCelsiusZero;
    if (code == 1) return (value - kFahrenheitOffset) / kScaleRatio + kCelsiusZero;
    if (code == 2) return value / kScaleRatio;
    if (code == 3) return value * kReaumurRatio + kCelsiusZero;
    if (code == kGasMarkCode) return ToKelvin(GasMarkToFahrenheit(value), 1);
    return value;
}

Real FromKelvin(Real kelvin, Real code) {
    if (code == 0) return kelvin - kCelsiusZero;
    if (code == 1) return (kelvin - kCelsiusZero) * kScaleRatio + kFahrenheitOffset;
    if (code == 2) return kelvin * kScaleRatio;
    if (code == 3) return (kelvin - kCelsiusZero) / kReaumurRatio;
    if (code == kGasMarkCode) return FahrenheitToGasMark(FromKelvin(kelvin, 1));
    return kelvin;
}

// Rounded to 7 decimals. Beyond the range of a 64-bit integer there are no
// decimals left to clean, and the value is kept as it is.
Real Cleaned(Real x) {
    const Real scaled = x * kRoundingScale;
    constexpr Real kInt64Limit = 9223372036854775808.0L;  // 2^63
    if (scaled > -kInt64Limit && scaled < kInt64Limit) {
        const std::int64_t whole = LlRint(scaled);  // ties to even
        x = static_cast<Real>(whole) / kRoundingScale;
    }
    return x;
}

}  // namespace

std::string convert_temp(Real value, Real from_code, Real to_code) {
    const std::optional<Real> x = convert_temp_value(value, from_code, to_code);
    return x ? format_general(*x) : std::string(kBelowAbsoluteZero);
}

namespace {

// A scale's absolute zero in its own degrees, as people type it. Typed
// exactly, the number reads as the very same Real as this constant.
Real AbsoluteZeroIn(Real code) {
    if (code == 0) return -273.15L;
    if (code == 1) return -459.67L;
    if (code == 3) return -218.52L;
    if (code == kGasMarkCode) return -6.5967L;  // (-459.67 - 200) / 100
    return 0;
}

}  // namespace

std::optional<Real> convert_temp_value(Real value, Real from_code, Real to_code) {
    // Decided in the typed scale, where the comparison is exact: the steps
    // to kelvin round, so that exactly -459.67 F could land a few units in
    // the last place below 0 K and a number just below it on 0 K.
    const Real zero = AbsoluteZeroIn(from_code);
    if (value < zero) return std::nullopt;
    Real kelvin = value == zero ? Real(0) : ToKelvin(value, from_code);
    if (kelvin < 0) kelvin = 0;  // a hair above the zero, rounded below it
    // Rounding to 7 decimals removes the noise of the steps to kelvin and
    // back, so that 100 C gives exactly 212 F.
    return Cleaned(FromKelvin(kelvin, to_code));
}

namespace {

// A scale against Celsius: celsius = (value - zero) x size, each scale's
// own zero and degree as defined, so that no step goes through a constant
// that is not the scales' definition.
struct CelsiusForm {
    Real zero;
    Real size_numerator;
    Real size_denominator;
};

CelsiusForm CelsiusFormOf(Real code) {
    if (code == 0) return {0, 1, 1};
    if (code == 1) return {kFahrenheitOffset, 1, kScaleRatio};
    if (code == 2) return {491.67L, 1, kScaleRatio};  // 273.15 C in Rankine degrees
    if (code == 3) return {0, kReaumurRatio, 1};
    return {kCelsiusZero, 1, 1};
}

// Rounded to 17 significant digits of the largest number it was made from:
// the digits below are only the steps' rounding, the noise the window's 7
// decimals remove (32 F is 0 C, not 1E-18 C), and no digit left is untrue.
Real Settled(Real result, Real made_from) {
    if (!IsFinite(result) || made_from == 0) return result;
    Real quantum = 1;
    while (quantum * 10 <= made_from) quantum *= 10;
    while (quantum > made_from) quantum /= 10;
    quantum /= 100000000000000000.0L;  // 10^17
    return Round(result / quantum) * quantum;
}

Real Larger(Real a, Real b) { return Fabs(a) > Fabs(b) ? Fabs(a) : Fabs(b); }

Real InFull(Real value, Real from_code, Real to_code) {
    if (from_code == kGasMarkCode) return InFull(GasMarkToFahrenheit(value), 1, to_code);
    if (to_code == kGasMarkCode) return FahrenheitToGasMark(InFull(value, from_code, 1));
    const CelsiusForm from = CelsiusFormOf(from_code);
    const CelsiusForm to = CelsiusFormOf(to_code);
    // The subtraction first: a value near the scale's zero loses nothing.
    const Real celsius = (value - from.zero) * from.size_numerator / from.size_denominator;
    const Real in_degrees = celsius * to.size_denominator / to.size_numerator;
    const Real result = in_degrees + to.zero;
    return Settled(result, Larger(Larger(value, from.zero), Larger(in_degrees, to.zero)));
}

}  // namespace

std::optional<Real> convert_temp_in_full(Real value, Real from_code, Real to_code) {
    const Real zero = AbsoluteZeroIn(from_code);
    if (value < zero) return std::nullopt;
    // Absolute zero is the same in every scale, whatever the steps round.
    const Real to_zero = AbsoluteZeroIn(to_code);
    if (value == zero) return to_zero;
    const Real x = InFull(value, from_code, to_code);
    return x < to_zero ? to_zero : x;
}

namespace {

// A scale as kelvin = (value + zero) x size: the size of its degree in kelvin
// as a fraction, and its absolute zero, in its own degrees, with the sign turned.
struct Scale {
    Real size_numerator;
    Real size_denominator;
    Real zero;
};

Scale ScaleOf(Real code) {
    if (code == 0) return {1, 1, kCelsiusZero};
    if (code == 1) return {1, kScaleRatio, kCelsiusZero * kScaleRatio - kFahrenheitOffset};
    if (code == 2) return {1, kScaleRatio, 0};
    if (code == 3) return {kReaumurRatio, 1, kCelsiusZero / kReaumurRatio};
    return {1, 1, 0};
}

// How many degrees of `to` one degree of `from` is.
Real DegreeRatio(const Scale& from, const Scale& to) {
    return (from.size_numerator * to.size_denominator) /
           (from.size_denominator * to.size_numerator);
}

}  // namespace

Real temperature_difference(Real value, Real from_code, Real to_code) {
    // A difference has no zero point, so none is checked, and no offset whose
    // rounding the 7-decimal cleaning of temperatures removes: it keeps the
    // digits of any other ratio (1 F is 0.555555555555556 C, not 0.5555556).
    return value * DegreeRatio(ScaleOf(from_code), ScaleOf(to_code));
}

TemperatureFormula temperature_formula(Real from_code, Real to_code) {
    const Scale from = ScaleOf(from_code);
    const Scale to = ScaleOf(to_code);
    const Real slope = DegreeRatio(from, to);
    // Celsius and Reaumur share their zero, written once in each scale's
    // degrees: a difference that is only the rounding of the two is no offset.
    const Real from_zero = from.zero * slope;
    const Real offset = from_zero - to.zero;
    return {slope, Fabs(offset) <= 1e-15L * Fabs(from_zero) ? Real(0) : offset};
}
