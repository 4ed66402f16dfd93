// The round evaluation of all 8,145,060 tips of the full 45-number system
// (written here as a saved game) against a real 6 aus 45 draw with quotas:
// from opening the file to counts, winnings and the capped list. Beside it
// the evaluation alone and a plain loop reading the same file and counting
// the same classes with bit masks, so that every run shows the ratio.
#include "bench/benchhilfe.h"
#include "bench/vergleich.h"
#include "core/bitzahl.h"
#include "core/records.h"
#include "core/spieldatei.h"
#include "evaluation/auswertung.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <cstdint>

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

// The full system as a saved game, written once for the cases below.
const QString& vollesSpiel()
{
    static QTemporaryDir dir;
    static const QString pfad = dir.path() + QStringLiteral("/AT_voll.dat");
    static const bool geschrieben = vollesSystemSchreiben(pfad);
    static const QString leer;
    return geschrieben ? pfad : leer;
}

// The class counts in one number: sum of (k * k + 1) x count of class k.
std::int64_t pruefsumme(const std::array<std::int64_t, core::kKlassenPlaetze>& anzahl)
{
    std::int64_t s = 0;
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        s += (k * k + 1) * anzahl[k];
    return s;
}

void BM_RundenAuswertung(benchmark::State& state)
{
    const QString& pfad = vollesSpiel();
    if (pfad.isEmpty()) {
        state.SkipWithError("Spiel nicht geschrieben");
        return;
    }
    const core::DrawRecord ziehung = echteZiehung();
    benchhilfe::programm(state, "runde", [&] {
        core::SpielDatei spiel;
        spiel.oeffnen(pfad);
        evaluation::RundenStand s;
        evaluation::rundeAuswerten(spiel, 1, ziehung, s);
        return pruefsumme(s.anzahl);
    });
}
BENCHMARK(BM_RundenAuswertung)->Unit(benchmark::kMillisecond);

// 6 aus 45 by hand: six numbers and the Zusatzzahl of the draw as masks, each
// record's six fields straight into a mask, counts per (hits, Zusatzzahl).
ZF_POPCNT std::int64_t schlichtAuswerten(const QString& pfad, const core::DrawRecord& ziehung)
{
    std::uint64_t gezogen = 0;
    for (int k = 1; k <= 6; ++k)
        gezogen |= std::uint64_t{1} << ziehung.zahl(k);
    const int zusatz = ziehung.zahl(7);
    std::array<std::array<std::int64_t, 2>, 7> zaehler{};
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QByteArray puffer(16384 * 14, Qt::Uninitialized);
    for (;;) {
        const qint64 gelesen = f.read(puffer.data(), puffer.size());
        if (gelesen <= 0)
            break;
        const char* p = puffer.constData();
        for (const char* ende = p + gelesen / 14 * 14; p < ende; p += 14) {
            std::uint64_t m = 0;
            for (int k = 0; k < 6; ++k)
                m |= std::uint64_t{1} << ((p[2 * k] - '0') * 10 + (p[2 * k + 1] - '0'));
            ++zaehler[std::popcount(m & gezogen)][m >> zusatz & 1];
        }
    }
    std::array<std::int64_t, core::kKlassenPlaetze> anzahl{};
    anzahl[1] = zaehler[6][0] + zaehler[6][1];
    anzahl[2] = zaehler[5][1];
    anzahl[3] = zaehler[5][0];
    anzahl[4] = zaehler[4][1];
    anzahl[5] = zaehler[4][0];
    anzahl[6] = zaehler[3][1];
    anzahl[7] = zaehler[3][0];
    anzahl[8] = zaehler[0][1];
    return pruefsumme(anzahl);
}

void BM_RundenAuswertungSchleife(benchmark::State& state)
{
    const QString& pfad = vollesSpiel();
    if (pfad.isEmpty()) {
        state.SkipWithError("Spiel nicht geschrieben");
        return;
    }
    const core::DrawRecord ziehung = echteZiehung();
    benchhilfe::schleife(state, "runde", [&] { return schlichtAuswerten(pfad, ziehung); });
}
BENCHMARK(BM_RundenAuswertungSchleife)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchhilfe::laufen(argc, argv);
}
