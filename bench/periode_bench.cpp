// The evaluations over the period: all 38,760 tips of the 20-number full
// system against the real 6 aus 45 history (every draw selected), built here
// from the published results. Each pass from the tips and draws in memory to
// its results; loading both is measured on its own.
#include "bench/benchhilfe.h"
#include "core/records.h"
#include "evaluation/periode.h"

#include <QDate>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

std::vector<evaluation::PeriodenZiehung> echteZiehungen()
{
    std::vector<evaluation::PeriodenZiehung> out;
    benchhilfe::echteZeilen([&](const QDate& d, const QList<QByteArray>& teile) {
        core::DrawRecord r;
        r.setDatum(d);
        std::vector<int> z;
        for (int i = 1; i <= 7; ++i)
            z.push_back(teile[i].toInt());
        std::sort(z.begin(), z.begin() + 6);
        for (int k = 1; k <= 7; ++k)
            r.setZahl(k, z[static_cast<size_t>(k - 1)]);
        // Quotas so that every class pays (the published rows carry none).
        const double quoten[8] = {0, 250000, 35000, 1200, 80, 30, 5.5, 1.2};
        for (int s = 1; s <= 8; ++s)
            r.quotas[s] = core::wertZuCurrency(quoten[s - 1]);
        out.push_back(evaluation::periodenZiehung(static_cast<int>(out.size()) + 1, r));
    });
    return out;
}

QByteArray vollesSystem20()
{
    QByteArray s;
    s.reserve(38760 * 14);
    benchhilfe::vollesSystem(20, [&](QByteArrayView satz) { s.append(satz); });
    return s;
}

struct Daten {
    std::vector<evaluation::PeriodenZiehung> ziehungen = echteZiehungen();
    evaluation::TippListe tipps = evaluation::tippsAusSaetzen(1, vollesSystem20(), false);
};

const Daten& daten()
{
    static const Daten d;
    return d;
}

void BM_TippsUndZiehungenLaden(benchmark::State& state)
{
    const QByteArray roh = vollesSystem20();
    for (auto _ : state) {
        auto t = evaluation::tippsAusSaetzen(1, roh, false);
        benchmark::DoNotOptimize(t.haupt.data());
    }
}
BENCHMARK(BM_TippsUndZiehungenLaden)->Unit(benchmark::kMillisecond);

void BM_PeriodenAuswertung(benchmark::State& state)
{
    const Daten& d = daten();
    if (d.ziehungen.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    for (auto _ : state) {
        evaluation::PeriodenStand s;
        std::vector<QString> zeilen;
        evaluation::periodeAuswerten(d.tipps, d.ziehungen, s, [&](const evaluation::ZiehungsTreffer& t, const auto&) {
            zeilen.push_back(evaluation::ergebnisZeile(1, d.ziehungen[static_cast<size_t>(t.index)].datum, t.anzahl));
        });
        benchmark::DoNotOptimize(s.gewinn);
    }
    state.counters["ziehungen"] = static_cast<double>(d.ziehungen.size());
    state.counters["tipps"] = static_cast<double>(d.tipps.anzahl());
}
BENCHMARK(BM_PeriodenAuswertung)->Unit(benchmark::kMillisecond);

void BM_TippAuswertung(benchmark::State& state)
{
    const Daten& d = daten();
    if (d.ziehungen.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    const evaluation::TippWahl wahl{state.range(0) == 1, true, 1};
    for (auto _ : state) {
        evaluation::TippErgebnis e;
        evaluation::tippsAuswerten(d.tipps, d.ziehungen, wahl, e, [](qint64) { return true; });
        benchmark::DoNotOptimize(e.besterTipp);
    }
}
// 1: value mode with "bis" from class 1; 0: count mode.
BENCHMARK(BM_TippAuswertung)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchhilfe::laufen(argc, argv);
}
