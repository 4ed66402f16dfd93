// The round evaluation of all 8,145,060 tips of the full 45-number system
// (written here as a saved game) against a real 6 aus 45 draw with quotas:
// from opening the file to counts, winnings and the capped list.
#include "bench/benchhilfe.h"
#include "core/records.h"
#include "core/spieldatei.h"
#include "evaluation/auswertung.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The draw of 10.07.2026 from the real results; the fixed draw when the CSV is missing.
core::DrawRecord echteZiehung()
{
    const QDate tag(2026, 7, 10);
    core::DrawRecord r;
    r.setDatum(tag);
    int zahlen[7] = {3, 10, 14, 19, 31, 45, 5};
    benchhilfe::echteZeilen([&](const QDate& d, const QList<QByteArray>& teile) {
        if (d == tag)
            for (int i = 0; i < 7; ++i)
                zahlen[i] = teile[i + 1].toInt();
    });
    for (int k = 1; k <= 7; ++k)
        r.setZahl(k, zahlen[k - 1]);
    const double quoten[8] = {0, 250000, 35000, 1200, 80, 30, 5.5, 1.2};
    for (int s = 1; s <= 8; ++s)
        r.quotas[s] = core::wertZuCurrency(quoten[s - 1]);
    return r;
}

bool vollesSystemSchreiben(const QString& pfad)
{
    core::SpielDateiSchreiber w(pfad);
    benchhilfe::vollesSystem(45, [&](QByteArrayView satz) { w.schreiben(satz); });
    return w.abschliessen();
}

void BM_RundenAuswertungVollesSystem(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pfad = dir.path() + QStringLiteral("/AT_voll.dat");
    if (!vollesSystemSchreiben(pfad)) {
        state.SkipWithError("Spiel nicht geschrieben");
        return;
    }
    const core::DrawRecord ziehung = echteZiehung();
    qint64 tipps = 0;
    for (auto _ : state) {
        core::SpielDatei spiel;
        spiel.oeffnen(pfad);
        evaluation::RundenStand s;
        evaluation::rundeAuswerten(spiel, 1, ziehung, s, [](const evaluation::RundenStand&) { return true; });
        QStringList zeilen;
        zeilen.reserve(static_cast<int>(s.liste.size()));
        for (const auto& e : s.liste)
            zeilen.append(evaluation::listenZeile(1, e));
        benchmark::DoNotOptimize(s.gewinn);
        benchmark::DoNotOptimize(zeilen);
        tipps = s.geprueft;
    }
    state.counters["tipps"] = static_cast<double>(tipps);
}
BENCHMARK(BM_RundenAuswertungVollesSystem)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return benchhilfe::laufen(argc, argv);
}
