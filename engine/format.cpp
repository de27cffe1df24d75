#include "engine/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A finite value as sign, significant digits d1 d2 ... (no trailing zeros, d1
// not zero) and exponent, meaning 0.d1d2... x 10^exponent. No digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The value's decimal expansion to 18 significant digits, correctly rounded.
// Every format rounds from these digits, not from the binary value, so that
// 1.005 (just below it in binary) shows as 1.01 with two decimals.
Decimal Expand18(long double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buf[64];
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
    (void)ec;  // 64 characters hold any long double with 17 decimals
    // "d.ddddddddddddddddde+XX", not terminated
    d.digits.reserve(18);
    d.digits.push_back(buf[0]);
    const char* p = buf + 2;
    while (*p != 'e') d.digits.push_back(*p++);
    ++p;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);
    d.exponent = exponent + 1;
    return d;
}

void DropTrailingZeros(Decimal& d) {
    std::size_t keep = d.digits.find_last_not_of('0');
    d.digits.resize(keep == std::string::npos ? 0 : keep + 1);
}

// Keeps n significant digits; a 5 or more in the next place rounds away from
// zero, and a carry past the first digit raises the exponent.
void RoundTo(Decimal& d, int n) {
    if (n >= static_cast<int>(d.digits.size())) {
        DropTrailingZeros(d);
        return;
    }
    if (n < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(n)] >= '5';
    d.digits.resize(static_cast<std::size_t>(n));
    if (up) {
        int i = n - 1;
        for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
            d.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    DropTrailingZeros(d);
}

const char* NonFinite(long double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Plain notation of rounded digits: all integer digits (at least "0"), then
// the remaining digits after the point, if any.
std::string WritePlain(const Decimal& d) {
    if (d.digits.empty()) return "0";
    std::string out;
    if (d.negative) out.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out += d.digits;
        return out;
    }
    if (n <= d.exponent) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.exponent - n), '0');
        return out;
    }
    out.append(d.digits, 0, static_cast<std::size_t>(d.exponent));
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(d.exponent), std::string::npos);
    return out;
}

}  // namespace

std::string format_general(long double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal d = Expand18(value);
    RoundTo(d, 15);
    if (d.digits.empty()) return "0";
    if (d.exponent >= -3 && d.exponent <= 15) return WritePlain(d);
    std::string out;
    if (d.negative) out.push_back('-');
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        out.push_back('.');
        out.append(d.digits, 1, std::string::npos);
    }
    out.push_back('E');
    out += std::to_string(d.exponent - 1);
    return out;
}

std::string format_fixed(long double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (std::fabs(value) >= 1e18L) return format_general(value);
    Decimal d = Expand18(value);
    RoundTo(d, d.exponent + decimals);
    return WritePlain(d);
}

std::string format_scientific(long double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal d = Expand18(value);
    RoundTo(d, 8);
    std::string out;
    if (d.negative && !d.digits.empty()) out.push_back('-');
    if (d.digits.empty()) {
        d.digits.assign(1, '0');
        d.exponent = 1;
    }
    d.digits.resize(8, '0');
    out.push_back(d.digits[0]);
    out.push_back('.');
    out.append(d.digits, 1, 7);
    const int exponent = d.exponent - 1;
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    if (std::abs(exponent) < 10) out.push_back('0');
    out += std::to_string(std::abs(exponent));
    return out;
}

long double result_value(int mode, long double number, long double ratio) {
    return (mode == 1) ? ratio / number : number * ratio;
}

std::string get_result(int mode, long double number, long double ratio, int format_line,
                       int decimals) {
    const long double value = result_value(mode, number, ratio);
    if (format_line == kFormatFixed) return format_fixed(value, decimals);
    if (format_line == kFormatScientific) return format_scientific(value);
    return format_general(value);
}
