// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue is rebuilt at start-up and on every toggle of the subcategory
// view, so a full load has to stay well below what a user would notice.
#include <benchmark/benchmark.h>

#include "catalogue/data_unit.h"

static void BM_LoadCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        LoadCatalogue();
        benchmark::DoNotOptimize(SortedUnits.data());
    }
}
BENCHMARK(BM_LoadCatalogue);

static void BM_SortUnitsByName(benchmark::State& state) {
    LoadCatalogue();
    for (auto _ : state) {
        std::vector<T_unit> units = Units;
        SortUnitsByName(0, static_cast<int>(units.size()) - 1, units);
        benchmark::DoNotOptimize(units.data());
    }
}
BENCHMARK(BM_SortUnitsByName);

static void BM_LoadUnitTables(benchmark::State& state) {
    for (auto _ : state) {
        LoadUnitTables();
        benchmark::DoNotOptimize(SortedUnits.data());
    }
}
BENCHMARK(BM_LoadUnitTables);
