// The game builder's steps on the full 45-number system (8,145,060 rows), one
// core, over the real 6 aus 45 history in a temporary installation: building
// "456.gar", applying it to the pool 1..45 into the work file (without filter,
// and with the filter engine bench's filter without banker plus the test
// against drawn rows), saving those tips as a game and loading them back.
#include "bench/benchhilfe.h"
#include "core/module1.h"
#include "pool/filter.h"
#include "systems/systeme.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QString ordnerPfad;
QString pfad(const char* relativ)
{
    return ordnerPfad + QString::fromLatin1(relativ);
}

void systemBauen(benchmark::State& state)
{
    for (auto _ : state) {
        QFile::remove(pfad("/Garantie/456.gar"));
        if (systems::systemBauen(45, 6, 6, pfad("/Garantie/456.gar")) != systems::BauErgebnis::Gebaut)
            state.SkipWithError("456.gar nicht gebaut");
    }
    state.counters["Zeilen"] = static_cast<double>(systems::systemZeilen(pfad("/Garantie/456.gar")));
}

void anwenden(benchmark::State& state, bool mitFilter)
{
    systems::Anwendung a = benchhilfe::vollerPool();
    a.mitFilter = mitFilter;
    if (mitFilter)
        a.filter = benchhilfe::ohneBankzahl();
    a.filter[0] = 0;
    core::modul().ohneGezogene = mitFilter ? QStringLiteral("1") : QString();
    systems::Ergebnis e;
    for (auto _ : state) {
        e = systems::systemAnwenden(pfad("/Garantie/456.gar"), a, pfad("/Spiele/temp.dat"));
        if (!e.fehler.isEmpty())
            state.SkipWithError("Fehler beim Anwenden");
    }
    core::modul().ohneGezogene.clear();
    state.counters["Tipps"] = static_cast<double>(e.tipps);
}

void speichern(benchmark::State& state)
{
    for (auto _ : state)
        if (!systems::spielAusArbeit(pfad("/Spiele/voll.dat"), 12, pfad("/Spiele/AT_Voll.dat"), std::nullopt))
            state.SkipWithError("nicht gespeichert");
    state.counters["Bytes"] = static_cast<double>(QFile(pfad("/Spiele/AT_Voll.dat")).size());
}

void laden(benchmark::State& state)
{
    systems::Geladen g;
    for (auto _ : state) {
        g = systems::spielInArbeit(pfad("/Spiele/AT_Voll.dat"), pfad("/Spiele/geladen.dat"), 12, 6, false);
        if (!g.fehler.isEmpty())
            state.SkipWithError("nicht geladen");
    }
    state.counters["Tipps"] = static_cast<double>(g.tipps);
}

} // namespace

BENCHMARK(systemBauen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(anwenden, mit_Filter_ohne_Bankzahl_und_ohneGezogene, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(anwenden, ohne_Filter, false)->Unit(benchmark::kMillisecond);
BENCHMARK(speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(laden)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The files each step starts from, so that every benchmark also runs alone.
    return benchhilfe::mitEchtenZiehungen(argc, argv, [](const QString& ordner) {
        ordnerPfad = ordner;
        return benchhilfe::vollesSystemAnwenden(ordner)
               && systems::spielAusArbeit(pfad("/Spiele/voll.dat"), 12, pfad("/Spiele/AT_Voll.dat"), std::nullopt);
    });
}
