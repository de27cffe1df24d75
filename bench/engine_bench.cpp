// SPDX-License-Identifier: GPL-3.0-or-later
// A conversion runs on every keystroke and rebuilds the whole listing, so one
// conversion with the listing of the largest everyday category must stay far
// below a frame.
#include <benchmark/benchmark.h>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "engine/format.h"

namespace {

const T_unit& UnitById(int id) {
    for (const T_unit& u : Units)
        if (u.id == id) return u;
    return Units.front();
}

void BM_DistanceConversionWithListing(benchmark::State& state) {
    LoadCatalogue();
    ConversionState s;
    s.number_text = "1234.5678";
    s.category_id = 2;        // Distance and Length: 115 units
    s.input = UnitById(106);  // mile
    s.output = UnitById(98);  // meter
    s.format_line = static_cast<int>(state.range(0));
    s.decimals = 7;
    for (auto _ : state) {
        std::optional<Conversion> c = Convert(s);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_DistanceConversionWithListing)
    ->Arg(kFormatAuto)
    ->Arg(kFormatScientific)
    ->Arg(kFormatFixed)
    ->Unit(benchmark::kMicrosecond);

void BM_FormatGeneral(benchmark::State& state) {
    const Real values[] = {1.0L,       0.3048L, 1609.344L,         1.0L / 3,
                           0.0000254L, 1.5e20L, 3.28083989501312L, 0.0001L};
    for (auto _ : state)
        for (Real v : values) benchmark::DoNotOptimize(format_general(v));
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_FormatGeneral);

}  // namespace
