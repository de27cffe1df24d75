// SPDX-License-Identifier: GPL-3.0-or-later
// A launcher asks on every keystroke, so a query answered inside
// quorvel-search must stay well under a millisecond: the calls GNOME Shell
// (result set, then metas) and KRunner (one match) make, as the service's
// adaptors answer them, without the bus. bench/search_bus.sh times the bus.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

#include "search/service.h"

namespace {

// Distance and Length is the largest category; then a mixed input, a
// substance, and a word that is no conversion, which must cost nothing.
const char* const kQueries[] = {"10 mi to km", "5'11\" in cm", "2 cups flour to g", "firefox"};

struct Providers {
    search::Service service{QString(), std::chrono::hours(1)};
    search::GnomeProvider* gnome = new search::GnomeProvider(&service);
    search::KRunnerProvider* krunner = new search::KRunnerProvider(&service);
};

Providers& Shared() {
    static Providers p;
    return p;
}

void BM_GnomeShell(benchmark::State& state) {
    const QString query = QString::fromUtf8(kQueries[state.range(0)]);
    const QStringList terms = query.split(QLatin1Char(' '));
    Providers& p = Shared();
    for (auto _ : state) {
        const QStringList ids = p.gnome->GetInitialResultSet(terms);
        const QList<QVariantMap> metas = p.gnome->GetResultMetas(ids);
        benchmark::DoNotOptimize(metas.size());
    }
    state.SetLabel(kQueries[state.range(0)]);
}
BENCHMARK(BM_GnomeShell)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_KRunner(benchmark::State& state) {
    const QString query = QString::fromUtf8(kQueries[state.range(0)]);
    Providers& p = Shared();
    for (auto _ : state) {
        const search::RemoteMatches matches = p.krunner->Match(query);
        benchmark::DoNotOptimize(matches.size());
    }
    state.SetLabel(kQueries[state.range(0)]);
}
BENCHMARK(BM_KRunner)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    search::RegisterTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
