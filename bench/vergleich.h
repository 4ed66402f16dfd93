// A program case and its plain loop side by side in one run: the program case
// notes its time per run and its result; the plain case, registered after it,
// checks that it counts the same and shows the ratio program / plain loop.
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace benchhilfe {

struct Messung {
    double ms = 0;
    std::int64_t ergebnis = 0;
};

inline std::map<std::string, Messung>& messungen()
{
    static std::map<std::string, Messung> m;
    return m;
}

// Runs `lauf` (returning its count) once per iteration; the mean time and the count.
template <typename Lauf>
Messung messen(benchmark::State& state, Lauf&& lauf)
{
    Messung m;
    double summe = 0;
    int laeufe = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        m.ergebnis = lauf();
        summe += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++laeufe;
        benchmark::DoNotOptimize(m.ergebnis);
    }
    m.ms = laeufe ? summe / laeufe : 0;
    state.counters["Ergebnis"] = static_cast<double>(m.ergebnis);
    return m;
}

template <typename Lauf>
void programm(benchmark::State& state, const std::string& name, Lauf&& lauf)
{
    messungen()[name] = messen(state, lauf);
}

template <typename Lauf>
void schleife(benchmark::State& state, const std::string& name, Lauf&& lauf)
{
    const Messung m = messen(state, lauf);
    const auto p = messungen().find(name);
    if (p == messungen().end())
        return; // the program case did not run (filtered out)
    if (p->second.ergebnis != m.ergebnis)
        state.SkipWithError("die Schleife zaehlt anders als das Programm");
    else if (m.ms > 0)
        state.counters["Programm/Schleife"] = p->second.ms / m.ms;
}

} // namespace benchhilfe
