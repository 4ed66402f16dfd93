// 10,000 quick tips of 6 aus 45 in the mode "Zufall-Tipps mit Filter" with a
// filter a player could keep and the drawn rows left out, over the real
// 6 aus 45 history in a temporary installation.
#include "bench/benchhilfe.h"
#include "core/module1.h"
#include "core/zufall.h"
#include "games/generator.h"
#include "games/tipzeile.h"

#include <benchmark/benchmark.h>

namespace {

void schnelltipps(benchmark::State& state)
{
    core::modul().ohneGezogene = true;
    core::zufallSetzen(12345);
    games::TippAuftrag a;
    a.spielArt = 1;
    a.anzahl = 10000;
    a.filterModus = true;
    a.filter = benchhilfe::vollerFilter();
    std::size_t tipps = 0;
    for (auto _ : state) {
        const games::TippLauf l = games::tipps(a);
        // The records the window keeps and the lines it lists them by.
        std::vector<core::GameRecord> saetze;
        saetze.reserve(l.tipps.size());
        QStringList zeilen;
        for (const core::Zahlen& t : l.tipps) {
            saetze.push_back(games::spielSatz(1, t));
            zeilen.append(games::tippZeile(1, t));
        }
        tipps = l.tipps.size();
        benchmark::DoNotOptimize(saetze);
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["Tipps"] = static_cast<double>(tipps);
}

} // namespace

BENCHMARK(schnelltipps)->Unit(benchmark::kMillisecond);


int main(int argc, char** argv)
{
    return benchhilfe::mitEchtenZiehungen(argc, argv);
}
