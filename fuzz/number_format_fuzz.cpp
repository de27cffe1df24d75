// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader and the three formats on arbitrary input. Ten bytes are
// also taken as the bits of a Real, so that NaNs, infinities and
// subnormals reach the formats. Properties: the general text reads back to a
// value within 15 significant digits; fixed and scientific texts have their
// documented shape and stay within their rounding of the value.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "engine/format.h"
#include "engine/number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "property broken: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

void CheckFormats(Real v) {
    const std::string general = format_general(v);
    if (IsNan(v)) {
        if (general != "NaN" || format_fixed(v, 3) != "NaN" || format_scientific(v) != "NaN")
            Fail("NaN", general);
        return;
    }
    if (IsInf(v)) {
        const char* expected = v < 0 ? "-Infinity" : "Infinity";
        if (general != expected || format_fixed(v, 3) != expected ||
            format_scientific(v) != expected)
            Fail("infinity", general);
        return;
    }
    const std::optional<Real> back = ReadNumber(general);
    if (!back) Fail("general text does not read back", general);
    if (Fabs(v) >= LDBL_MIN && Fabs(*back - v) > Fabs(v) * 1e-14L)
        Fail("general text strays", general);

    static const std::regex fixed_shape(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
    static const std::regex scientific_shape(R"(-?[0-9]\.[0-9]{7}E[+-][0-9]{2,4})");
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const std::string fixed = format_fixed(v, decimals);
        if (Fabs(v) >= 1e18L) {
            if (fixed != general) Fail("fixed of a huge value is not general", fixed);
            continue;
        }
        if (!std::regex_match(fixed, fixed_shape)) Fail("fixed shape", fixed);
        const std::size_t point = fixed.find('.');
        if (point != std::string::npos &&
            fixed.size() - point - 1 > static_cast<std::size_t>(decimals))
            Fail("fixed has too many decimals", fixed);
        const Real read = *ReadNumber(fixed);
        if (Fabs(read - v) > 0.5L * std::pow(10.0L, -decimals) + Fabs(v) * 1e-15L)
            Fail("fixed strays", fixed);
    }
    const std::string scientific = format_scientific(v);
    if (!std::regex_match(scientific, scientific_shape)) Fail("scientific shape", scientific);
    if (Fabs(v) >= LDBL_MIN && Fabs(*ReadNumber(scientific) - v) > Fabs(v) * 6e-8L)
        Fail("scientific strays", scientific);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<Real> v = ReadNumber(text)) CheckFormats(*v);
    if (size == sizeof(Real) || size == 10) {
        Real bits = 0;
        std::memcpy(&bits, data, 10);
        // Values reach the formats from arithmetic, which only yields canonical
        // encodings; one multiplication maps the x87's pseudo-denormals and
        // unnormals onto what arithmetic would have made of them.
        volatile Real one = 1;
        CheckFormats(bits * one);
    }
    return 0;
}
