// The guarantee cover, one core: computing a guarantee system and writing its
// file, for the largest pools of 6 aus 45 and of EuroMillionen; the guarantee
// over the filtered combinations of 45 numbers (4er) with the filter engine
// bench's filter without banker plus the test against drawn rows, and the
// reduction of a work file of all 8,145,060 tips with that filter, on the real
// 6 aus 45 history in a temporary installation.
#include "bench/benchhilfe.h"
#include "core/module1.h"
#include "pool/filter.h"
#include "systems/systeme.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QString ordnerPfad;

void garantieGefiltert(benchmark::State& state)
{
    systems::Anwendung a = benchhilfe::vollerPool();
    a.mitFilter = true;
    a.filter = benchhilfe::ohneBankzahl();
    core::modul().ohneGezogene = true;
    systems::Ergebnis e;
    for (auto _ : state) {
        e = systems::garantieSpiel(a, 4, ordnerPfad + QStringLiteral("/Spiele/temp.dat"));
        if (!e.fehler.isEmpty())
            state.SkipWithError("Fehler");
    }
    core::modul().ohneGezogene = false;
    state.counters["Tipps"] = static_cast<double>(e.tipps);
}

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

void reduktion(benchmark::State& state)
{
    const pool::FilterWerte f = benchhilfe::ohneBankzahl();
    core::modul().ohneGezogene = true;
    systems::Reduktion r;
    for (auto _ : state) {
        r = systems::reduzieren(ordnerPfad + QStringLiteral("/Spiele/voll.dat"),
                                ordnerPfad + QStringLiteral("/Spiele/temp1.dat"), 12, 6, f);
        if (!r.fehler.isEmpty())
            state.SkipWithError("Fehler");
    }
    core::modul().ohneGezogene = false;
    state.counters["Tipps"] = static_cast<double>(r.gesamt);
    state.counters["behalten"] = static_cast<double>(r.behalten);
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
BENCHMARK(garantieGefiltert)->Unit(benchmark::kMillisecond);
BENCHMARK(reduktion)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The work file of every tip of 45 numbers, for the reduction.
    return benchhilfe::mitEchtenZiehungen(argc, argv, [](const QString& ordner) {
        ordnerPfad = ordner;
        return benchhilfe::vollesSystemAnwenden(ordner);
    });
}
