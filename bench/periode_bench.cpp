// The evaluations over the period: all 38,760 tips of the 20-number full
// system against the real 6 aus 45 history (every draw selected), built here
// from the published results. Each pass from the tips and draws in memory to
// its results; loading both is measured on its own. Beside the passes, plain
// loops over the same masks doing the same count (checked to agree), so that
// every run shows the ratio; the 45-number system (8,145,060 tips) from its
// game file, 1,000,000 quick tips over a short period (the last 100 or 400
// draws), 400,000 TopTipps of one to three numbers, and the 20-number system
// as Lotto Plus over the history's six numbers.
#include "bench/benchhilfe.h"
#include "core/bitzahl.h"
#include "core/records.h"
#include "core/spieldatei.h"
#include "core/zufall.h"
#include "evaluation/auswertung.h"
#include "evaluation/periode.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <bit>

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

// The pass as the window runs it (the way chosen by the game's size), and
// forced to meet every tip in every draw.
void periodenPass(benchmark::State& state, evaluation::PeriodenWeg weg)
{
    const Daten& d = daten();
    if (d.ziehungen.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    evaluation::PeriodenStand s;
    for (auto _ : state) {
        std::vector<QString> zeilen;
        evaluation::periodeAuswerten(
            d.tipps, d.ziehungen, s,
            [&](const evaluation::ZiehungsTreffer& t, const auto&) {
                zeilen.push_back(evaluation::ergebnisZeile(1, d.ziehungen[static_cast<size_t>(t.index)].datum, t.anzahl));
            },
            {}, weg);
        benchmark::DoNotOptimize(s.gewinn);
    }
    state.counters["ziehungen"] = static_cast<double>(d.ziehungen.size());
    state.counters["tipps"] = static_cast<double>(d.tipps.anzahl());
    state.counters["tabelle"] = s.teilmengen ? 1 : 0;
}

void BM_PeriodenAuswertung(benchmark::State& state)
{
    periodenPass(state, evaluation::PeriodenWeg::Auto);
}
BENCHMARK(BM_PeriodenAuswertung)->Unit(benchmark::kMillisecond);

void BM_PeriodenAuswertung_direkt(benchmark::State& state)
{
    periodenPass(state, evaluation::PeriodenWeg::Direkt);
}
BENCHMARK(BM_PeriodenAuswertung_direkt)->Unit(benchmark::kMillisecond);

// Lotto Plus: the same tips and the history's six numbers as its draws (no
// Zusatzzahl, quotas in its slots 1, 3, 5, 7); its four rows come from 6 aus
// 45's class numbers. The table of number sets leaves little to do per draw.
void BM_PeriodenAuswertung_LottoPlus(benchmark::State& state)
{
    const Daten& d = daten();
    if (d.ziehungen.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    static const std::vector<evaluation::PeriodenZiehung> ziehungen = [] {
        std::vector<evaluation::PeriodenZiehung> out;
        benchhilfe::echteZeilen([&](const QDate& tag, const QList<QByteArray>& teile) {
            core::DrawRecord r;
            r.setDatum(tag);
            std::vector<int> z;
            for (int i = 1; i <= 6; ++i)
                z.push_back(teile[i].toInt());
            std::sort(z.begin(), z.end());
            for (int k = 1; k <= 6; ++k)
                r.setZahl(k, z[static_cast<size_t>(k - 1)]);
            r.setZahl(7, -1);
            const double quoten[4] = {1000000, 1500, 40, 3};
            for (int k = 0; k < 4; ++k)
                r.quotas[1 + 2 * k] = core::wertZuCurrency(quoten[k]);
            out.push_back(evaluation::periodenZiehung(static_cast<int>(out.size()) + 1, r));
        });
        return out;
    }();
    static const evaluation::TippListe tipps = evaluation::tippsAusSaetzen(3, vollesSystem20(), false);
    evaluation::PeriodenStand s;
    for (auto _ : state) {
        evaluation::periodeAuswerten(tipps, ziehungen, s);
        benchmark::DoNotOptimize(s.gewinn);
    }
    state.counters["ziehungen"] = static_cast<double>(ziehungen.size());
    state.counters["tabelle"] = s.teilmengen ? 1 : 0;
    state.counters["3er"] = static_cast<double>(s.summe[4]);
}
BENCHMARK(BM_PeriodenAuswertung_LottoPlus)->Unit(benchmark::kMillisecond);

// Plain loop: per draw, per tip the popcount of tip and draw mask plus the
// Zusatzzahl bit as one code; tips per code. The class totals must agree.
ZF_POPCNT void codesProZiehung(const std::vector<std::uint64_t>& tipps, std::uint64_t ziehung, unsigned zz,
                               std::array<std::int64_t, 32>& je)
{
    for (const std::uint64_t t : tipps)
        ++je[static_cast<size_t>(std::popcount(t & ziehung) * 4 + ((t >> zz) & 1))];
}

std::array<std::int64_t, core::kKlassenPlaetze> reineSchleife(const std::vector<std::uint64_t>& tipps,
                                           const std::vector<evaluation::PeriodenZiehung>& ziehungen)
{
    std::array<std::int64_t, core::kKlassenPlaetze> summe{};
    for (const evaluation::PeriodenZiehung& z : ziehungen) {
        std::uint64_t maske = 0;
        for (int i = 1; i <= 6; ++i)
            maske |= std::uint64_t{1} << z.zahlen[i];
        std::array<std::int64_t, 32> je{};
        codesProZiehung(tipps, maske, static_cast<unsigned>(z.zahlen[7]), je);
        for (int h = 0; h <= 6; ++h)
            for (int e = 0; e <= 1; ++e)
                summe[static_cast<size_t>(evaluation::klasseDesMusters(1, h, e).first)] += je[static_cast<size_t>(h * 4 + e)];
    }
    summe[0] = 0;
    return summe;
}

void reineSchleifeMessen(benchmark::State& state, const evaluation::TippListe& tipps,
                         const std::vector<evaluation::PeriodenZiehung>& ziehungen)
{
    if (ziehungen.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    std::array<std::int64_t, core::kKlassenPlaetze> summe{};
    for (auto _ : state) {
        summe = reineSchleife(tipps.haupt, ziehungen);
        benchmark::DoNotOptimize(summe);
    }
    evaluation::PeriodenStand s;
    evaluation::periodeAuswerten(tipps, ziehungen, s);
    if (s.summe != summe)
        state.SkipWithError("die reine Schleife zählt anders");
}

void BM_PeriodenAuswertung_reineSchleife(benchmark::State& state)
{
    reineSchleifeMessen(state, daten().tipps, daten().ziehungen);
}
BENCHMARK(BM_PeriodenAuswertung_reineSchleife)->Unit(benchmark::kMillisecond);

// The 45-number system as a saved game: read from its file, then over every draw.
struct Voll45 {
    QTemporaryDir ordner;
    QString pfad = ordner.path() + QStringLiteral("/AT_voll45.dat");
    bool da = false;
    Voll45()
    {
        core::SpielDateiSchreiber w(pfad);
        benchhilfe::vollesSystem(45, [&](QByteArrayView satz) { w.schreiben(satz); });
        da = w.abschliessen();
    }
};

const Voll45& voll45()
{
    static const Voll45 v;
    return v;
}

void BM_vollesSystem45_Periode(benchmark::State& state)
{
    const Daten& d = daten();
    if (d.ziehungen.empty() || !voll45().da) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    evaluation::PeriodenStand s;
    for (auto _ : state) {
        core::SpielDatei spiel;
        evaluation::TippListe tipps;
        if (!spiel.oeffnen(voll45().pfad) || !evaluation::tippsLaden(spiel, 1, false, tipps)) {
            state.SkipWithError("Spiel nicht gelesen");
            return;
        }
        evaluation::periodeAuswerten(tipps, d.ziehungen, s);
        benchmark::DoNotOptimize(s.gewinn);
    }
    state.counters["ziehungen"] = static_cast<double>(s.gelaufen);
    state.counters["tabelle"] = s.teilmengen ? 1 : 0;
    state.counters["6er"] = static_cast<double>(s.summe[1]);
    state.counters["3er"] = static_cast<double>(s.summe[7]);
}
BENCHMARK(BM_vollesSystem45_Periode)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every tip in every draw, the plain loop; its totals are those of the pass.
void BM_vollesSystem45_reineSchleife(benchmark::State& state)
{
    if (!voll45().da) {
        state.SkipWithError("kein Spiel");
        return;
    }
    QByteArray roh;
    roh.reserve(8145060 * 14);
    benchhilfe::vollesSystem(45, [&](QByteArrayView satz) { roh.append(satz); });
    reineSchleifeMessen(state, evaluation::tippsAusSaetzen(1, roh, false), daten().ziehungen);
}
BENCHMARK(BM_vollesSystem45_reineSchleife)->Unit(benchmark::kMillisecond)->Iterations(1);

// A short period: 1,000,000 quick tips (six of 45, in no order) over the last
// draws of the history. Few draws do not pay for the table of number sets:
// the way the window takes, the table forced, and the plain loop.
const evaluation::TippListe& schnelltipps()
{
    static const evaluation::TippListe t = [] {
        core::zufallSetzen(1000000);
        QByteArray s;
        s.reserve(1000000 * 14);
        for (int i = 0; i < 1000000; ++i) {
            std::vector<int> z;
            while (z.size() < 6) {
                const int v = core::zufallsZahl(1, 45);
                if (std::find(z.begin(), z.end(), v) == z.end())
                    z.push_back(v);
            }
            std::sort(z.begin(), z.end());
            for (int v : z)
                s += QByteArray::number(v).rightJustified(2, '0');
            s += "00";
        }
        return evaluation::tippsAusSaetzen(1, s, false);
    }();
    return t;
}

std::vector<evaluation::PeriodenZiehung> letzteZiehungen(qint64 anzahl)
{
    const std::vector<evaluation::PeriodenZiehung>& alle = daten().ziehungen;
    return {alle.end() - std::min<qint64>(anzahl, static_cast<qint64>(alle.size())), alle.end()};
}

void kurzePeriode(benchmark::State& state, evaluation::PeriodenWeg weg)
{
    const std::vector<evaluation::PeriodenZiehung> z = letzteZiehungen(state.range(0));
    if (z.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    const evaluation::TippListe& t = schnelltipps();
    evaluation::PeriodenStand s;
    for (auto _ : state) {
        evaluation::periodeAuswerten(t, z, s, {}, {}, weg);
        benchmark::DoNotOptimize(s.gewinn);
    }
    state.counters["ziehungen"] = static_cast<double>(z.size());
    state.counters["tabelle"] = s.teilmengen ? 1 : 0;
}

void BM_KurzePeriode(benchmark::State& state)
{
    kurzePeriode(state, evaluation::PeriodenWeg::Auto);
}
BENCHMARK(BM_KurzePeriode)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_KurzePeriode_tabelle(benchmark::State& state)
{
    kurzePeriode(state, evaluation::PeriodenWeg::Teilmengen);
}
BENCHMARK(BM_KurzePeriode_tabelle)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_KurzePeriode_reineSchleife(benchmark::State& state)
{
    reineSchleifeMessen(state, schnelltipps(), letzteZiehungen(state.range(0)));
}
BENCHMARK(BM_KurzePeriode_reineSchleife)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// 400,000 TopTipps of one to three numbers (the file as a TopTipp window writes it).
QByteArray topTipps()
{
    core::zufallSetzen(400000);
    QByteArray s;
    s.reserve(400000 * 10);
    for (int i = 0; i < 400000; ++i) {
        const int m = core::zufallsZahl(1, 3);
        std::vector<int> z;
        while (static_cast<int>(z.size()) < m) {
            const int v = core::zufallsZahl(1, 45);
            if (std::find(z.begin(), z.end(), v) == z.end())
                z.push_back(v);
        }
        std::sort(z.begin(), z.end());
        QByteArray r;
        for (int v : z)
            r += QByteArray::number(v).rightJustified(2, '0');
        s += r.leftJustified(10, ' ');
    }
    return s;
}

void BM_TopTippPeriode(benchmark::State& state)
{
    const Daten& d = daten();
    if (d.ziehungen.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + QStringLiteral("/top.dat");
    const QByteArray saetze = topTipps();
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(saetze) != saetze.size()) {
        state.SkipWithError("TopTipp-Datei nicht geschrieben");
        return;
    }
    f.close();
    evaluation::TopTippPeriode e;
    for (auto _ : state) {
        evaluation::topTippUeberPeriode(pfad, d.ziehungen, e, nullptr, [](qint64) { return true; });
        benchmark::DoNotOptimize(e.gewinn);
    }
    state.counters["treffer"] = static_cast<double>(e.treffer);
    state.counters["gewinn"] = static_cast<double>(e.gewinn);
}
BENCHMARK(BM_TopTippPeriode)->Unit(benchmark::kMillisecond);

// Plain loop: every TopTipp's mask against every draw's mask.
void BM_TopTippPeriode_reineSchleife(benchmark::State& state)
{
    const Daten& d = daten();
    if (d.ziehungen.empty()) {
        state.SkipWithError("keine echten Ziehungen");
        return;
    }
    const QByteArray saetze = topTipps();
    std::vector<std::uint64_t> tipp;
    std::vector<std::int64_t> preis;
    for (qsizetype i = 0; i < saetze.size(); i += 10) {
        const evaluation::TopTippZahlen t = evaluation::topTippZahlen(QByteArrayView(saetze).sliced(i, 10));
        std::uint64_t m = 0;
        for (int j = 0; j < t.anzahl; ++j)
            m |= std::uint64_t{1} << t.zahlen[static_cast<size_t>(j)];
        tipp.push_back(m);
        preis.push_back(evaluation::topTippPrize(t.anzahl));
    }
    std::vector<std::uint64_t> ziehung;
    for (const evaluation::PeriodenZiehung& z : d.ziehungen) {
        std::uint64_t m = 0;
        for (int i = 1; i <= 6; ++i)
            m |= std::uint64_t{1} << z.zahlen[i];
        ziehung.push_back(m);
    }
    std::int64_t treffer = 0, gewinn = 0;
    for (auto _ : state) {
        treffer = gewinn = 0;
        for (size_t t = 0; t < tipp.size(); ++t) {
            std::int64_t n = 0;
            for (const std::uint64_t z : ziehung)
                n += (tipp[t] & z) == tipp[t];
            treffer += n;
            gewinn += n * preis[t];
        }
        benchmark::DoNotOptimize(gewinn);
    }
    evaluation::TopTippPeriode e;
    evaluation::topTippsUeberPeriode(saetze, d.ziehungen, e);
    if (e.treffer != treffer || e.gewinn != gewinn)
        state.SkipWithError("die reine Schleife zählt anders");
    state.counters["treffer"] = static_cast<double>(treffer);
}
BENCHMARK(BM_TopTippPeriode_reineSchleife)->Unit(benchmark::kMillisecond);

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
