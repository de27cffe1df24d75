// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-cli's work inside one process: a --batch of queries (the per-line
// cost, which the whole-process comparison in cli_vs_units.sh adds to the
// start-up) and one conversion by the exact options.
#include <benchmark/benchmark.h>

#include <sstream>

#include "cli/quorvel_cli.h"

namespace {

std::string BatchInput(int lines) {
    static const char* const kPairs[][2] = {{"mile", "km"}, {"lb", "kg"},    {"ft", "m"},
                                            {"inch", "cm"}, {"oz", "g"},     {"mph", "kph"},
                                            {"psi", "Pa"},  {"cup", "tbsp"}, {"F", "C"}};
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const auto& pair = kPairs[static_cast<std::size_t>(i) % std::size(kPairs)];
        text += std::to_string((i * 7919) % 100000 / 100.0 + 0.125) + " " + pair[0] + " to " +
                pair[1] + "\n";
    }
    return text;
}

void BM_BatchOf10000Queries(benchmark::State& state) {
    const std::string input = BatchInput(10000);
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunCli({"--batch"}, in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_BatchOf10000Queries)->Unit(benchmark::kMillisecond);

void BM_ExactOptions(benchmark::State& state) {
    const std::vector<std::string> args = {
        "--category", "Distance and Length", "--from", "mile [british & us]",
        "--to",       "kilometer [metric]",  "10"};
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunCli(args, out, err));
    }
}
BENCHMARK(BM_ExactOptions)->Unit(benchmark::kMicrosecond);

void BM_Query(benchmark::State& state) {
    const std::vector<std::string> args = {"10", "mile", "to", "km"};
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunCli(args, out, err));
    }
}
BENCHMARK(BM_Query)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
