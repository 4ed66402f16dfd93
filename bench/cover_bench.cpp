// The guarantee cover, one core: computing a guarantee system and writing its
// file, for the largest pools of 6 aus 45 and of EuroMillionen.
#include "systems/systeme.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString ordnerPfad;

void garantie(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int t = static_cast<int>(state.range(1));
    const int k = static_cast<int>(state.range(2));
    const QString pfad = ordnerPfad + QStringLiteral("/system.gar");
    for (auto _ : state) {
        QFile::remove(pfad);
        if (systems::systemBauen(n, t, k, pfad) != systems::BauErgebnis::Gebaut)
            state.SkipWithError("nicht gebaut");
    }
    state.counters["Zeilen"] = static_cast<double>(systems::systemZeilen(pfad));
}

} // namespace

BENCHMARK(garantie)
    ->ArgNames({"n", "t", "k"})
    ->Args({45, 6, 5})
    ->Args({45, 6, 4})
    ->Args({45, 6, 3})
    ->Args({50, 5, 4})
    ->Args({50, 5, 3})
    ->Args({50, 5, 2})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    ordnerPfad = ordner.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
