// Every tip of the full 45-number system (8,145,060 tips in order) through the
// filter engine as the game builders call it, over the real 6 aus 45 history
// in a temporary installation.
#include "bench/benchhilfe.h"
#include "core/module1.h"
#include "pool/filter.h"
#include "pool/filterengine.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void vollesSystem(benchmark::State& state, pool::FilterWerte filter, bool ohneGezogene)
{
    core::modul().ohneGezogene = ohneGezogene ? QStringLiteral("1") : QString();
    std::int64_t tipps = 0, angenommen = 0;
    for (auto _ : state) {
        std::array<std::int16_t, 7> t{};
        pool::FilterZaehler z{};
        tipps = angenommen = 0;
        for (t[1] = 1; t[1] <= 40; ++t[1])
            for (t[2] = t[1] + 1; t[2] <= 41; ++t[2])
                for (t[3] = t[2] + 1; t[3] <= 42; ++t[3])
                    for (t[4] = t[3] + 1; t[4] <= 43; ++t[4])
                        for (t[5] = t[4] + 1; t[5] <= 44; ++t[5])
                            for (t[6] = t[5] + 1; t[6] <= 45; ++t[6]) {
                                angenommen += pool::filterPruefen(t, filter, pool::StopAtFirst, z, 1) == 0;
                                ++tipps;
                            }
        benchmark::DoNotOptimize(angenommen);
    }
    state.counters["Tipps"] = static_cast<double>(tipps);
    state.counters["angenommen"] = static_cast<double>(angenommen);
    state.counters["Tipps/s"] = benchmark::Counter(static_cast<double>(tipps), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK_CAPTURE(vollesSystem, alle_Kriterien_und_ohneGezogene, benchhilfe::vollerFilter(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(vollesSystem, alle_Kriterien_ausser_Bankzahl, benchhilfe::ohneBankzahl(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(vollesSystem, nur_ohneGezogene, pool::FilterWerte{}, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchhilfe::mitEchtenZiehungen(argc, argv);
}
