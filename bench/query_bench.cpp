// SPDX-License-Identifier: GPL-3.0-or-later
// The window's finder re-ranks on every keystroke and the command line reads
// one query per line in batch mode, so resolving one name must stay a few
// microseconds however it matches: exactly, by prefix, by words or as a typo.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/data_unit.h"
#include "names/resolver.h"
#include "reader/query.h"

namespace {

const char* const kNames[] = {
    "mile",   "km",          "°C", "kilom", "granulated sugar", "degrees fahrenheit",
    "lenght", "fahrenheight"};

void BM_ResolveName(benchmark::State& state) {
    LoadCatalogue();
    const std::string text = kNames[state.range(0)];
    std::vector<query::Candidate> out;
    query::Resolve(text, {}, out);  // builds the index once
    for (auto _ : state) {
        query::Resolve(text, {}, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(text);
}
BENCHMARK(BM_ResolveName)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_ReadAndAnswer(benchmark::State& state) {
    LoadCatalogue();
    const std::string text = state.range(0) == 0 ? "10 mile to km" : "2 cups flour to g";
    for (auto _ : state) {
        const query::ReadResult r = query::ReadQuery(text);
        const query::Answer a = query::AnswerQuery(std::get<query::Query>(r));
        benchmark::DoNotOptimize(a.text.data());
    }
    state.SetLabel(text);
}
BENCHMARK(BM_ReadAndAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The finder reads every keystroke, and half-typed queries are refused with
// the nearest names: the reader tries every split of the words, and only the
// error it tells searches for suggestions.
void BM_ReadRefused(benchmark::State& state) {
    LoadCatalogue();
    const std::string text = state.range(0) == 0 ? "10 mlie to km" : "1 xq zz wv to yy kk";
    for (auto _ : state) {
        const query::ReadResult r = query::ReadQuery(text);
        benchmark::DoNotOptimize(std::get<query::QueryError>(r).message.data());
    }
    state.SetLabel(text);
}
BENCHMARK(BM_ReadRefused)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
