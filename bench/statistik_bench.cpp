// The statistics over the period view: building the view, the counts of the
// frequency and last-digit windows, the lines of a hit list, the tooltips of
// the last-drawn window, and the shared sorts on long lists. Over a 32,767-draw
// 6 aus 45 file (random valid draws, fixed seed, daily dates from 1930; with
// random Jokers for the Joker overview) and
// over the real history when it is beside the project.
#include "bench/benchhilfe.h"
#include "core/install.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "core/sort.h"
#include "stats/combinations/einerstellen.h"
#include "stats/combinations/paerchen.h"
#include "stats/combinations/teilmengen.h"
#include "stats/numbers/haeufigkeit.h"
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"
#include "stats/numbers/bereich.h"
#include "stats/numbers/joker.h"
#include "stats/numbers/summe.h"
#include "stats/numbers/vonbis.h"
#include "stats/numbers/zuletzt.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>
#include <random>

namespace {

QByteArray zufallsZiehungen(int anzahl, bool mitJoker = false)
{
    std::mt19937 zg(20240101);
    QByteArray inhalt;
    QDate d(1930, 1, 1);
    for (int i = 0; i < anzahl; ++i, d = d.addDays(1)) {
        std::vector<int> alle(45);
        std::iota(alle.begin(), alle.end(), 1);
        std::shuffle(alle.begin(), alle.end(), zg);
        std::sort(alle.begin(), alle.begin() + 6);
        core::DrawRecord r;
        r.setDatum(d);
        for (int k = 1; k <= 7; ++k)
            r.setZahl(k, alle[static_cast<std::size_t>(k - 1)]);
        r.jackpot = QByteArray(1, zg() % 4 == 0 ? '1' : '0');
        if (mitJoker)
            r.joker = QByteArray::number(static_cast<int>(zg() % 1000000)).rightJustified(6, '0');
        inhalt += r.encode();
    }
    return inhalt;
}

// The real 6 aus 45 results as they stand (no reordering), as a draws file.
QByteArray echteZiehungen()
{
    QByteArray inhalt;
    benchhilfe::echteZeilen([&](const QDate& d, const QList<QByteArray>& t) {
        if (d.year() < 1930 || d.year() > 2029)
            return;
        core::DrawRecord r;
        r.setDatum(d);
        for (int k = 1; k <= 7; ++k)
            r.setZahl(k, t[k].toInt());
        inhalt += r.encode();
    });
    return inhalt;
}

struct Installation {
    QTemporaryDir dir;
    bool leer = false;
    explicit Installation(const QByteArray& ziehungen)
    {
        core::installieren(dir.path());
        leer = ziehungen.isEmpty();
        core::dateiSicherSchreiben(dir.path() + QStringLiteral("/Ziehungen/Zifferon_AT.dat"), ziehungen);
        core::modul().starten(dir.path());
    }
    ~Installation() { core::modul().dateienSchliessen(); }
};

// One installation per data set for the whole run; closed before the shared module goes.
std::unique_ptr<Installation> aktuell;
int welche = -1;

Installation& daten(int echt)
{
    if (welche != echt) {
        aktuell.reset();
        aktuell = std::make_unique<Installation>(echt == 1 ? echteZiehungen() : zufallsZiehungen(32767, echt == 2));
        welche = echt;
    }
    core::modul().auswahlSetzen(core::AllDraws);
    return *aktuell;
}

bool vorbereiten(benchmark::State& state)
{
    if (daten(static_cast<int>(state.range(0))).leer) {
        state.SkipWithError("keine echten Daten");
        return false;
    }
    state.SetLabel(state.range(0) == 1 ? "echte Historie" : state.range(0) == 2 ? "32767 Ziehungen mit Joker" : "32767 Ziehungen");
    return true;
}

void BM_Periodenansicht(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    for (auto _ : state) {
        stats::Periode p = stats::periodeBauen();
        benchmark::DoNotOptimize(p.n());
    }
}

void BM_Form8Zaehlen(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        stats::Zaehler z = stats::haeufigkeiten(p, 0, 1, 6);
        benchmark::DoNotOptimize(z);
    }
}

void BM_Form17Kategorien(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        stats::EinerErgebnis e = stats::einerstellen(p, 6);
        benchmark::DoNotOptimize(e.anzahl);
    }
}

// A category holding every second draw: its lines and summary.
void BM_TrefferlisteJedeZweite(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    std::vector<int> treffer;
    for (int k = 1; k <= p.n(); k += 2)
        treffer.push_back(p.gezogen(k).satz);
    for (auto _ : state) {
        QStringList zeilen = stats::trefferZeilen(p, treffer);
        benchmark::DoNotOptimize(zeilen.size());
    }
    state.counters["Zeilen"] = static_cast<double>(treffer.size());
}

void BM_Form22DatumMitTooltips(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        const stats::Zuletzt z = stats::zuletztGezogen(p, 6);
        auto zellen = stats::datumsAnsicht(p, z, 2);
        benchmark::DoNotOptimize(zellen.size());
    }
}

void BM_SortierenAufText(benchmark::State& state)
{
    std::mt19937 zg(7);
    core::IntListe a0(32768);
    core::TextListe s0(32768);
    for (int i = 1; i <= 32767; ++i) {
        a0[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(zg() % 1000);
        s0[static_cast<std::size_t>(i)] = QString::number(i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        core::IntListe a = a0;
        core::TextListe s = s0;
        state.ResumeTiming();
        core::sortierenAufText(a, s, 32766);
        benchmark::DoNotOptimize(a.data());
    }
}

// Repeated subsets of k numbers: every subset counted, the results by key and by frequency.
void BM_Form54Teilmengen(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    const int k = static_cast<int>(state.range(1));
    std::size_t ergebnisse = 0;
    for (auto _ : state) {
        stats::TeilmengenErgebnis e = stats::teilmengenZaehlen(p, k);
        std::vector<stats::Teilmenge> h = stats::nachHaeufigkeit(e.eintraege);
        ergebnisse = h.size();
        benchmark::DoNotOptimize(h.data());
    }
    state.counters["Ergebnisse"] = static_cast<double>(ergebnisse);
}

// The three pair categories and the lines of "1 Pärchen".
void BM_Form14KategorienUndZeilen(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        stats::PaerchenErgebnis e = stats::paerchenZaehlen(p);
        QStringList zeilen = stats::trefferZeilen(p, e.treffer.treffer(1));
        benchmark::DoNotOptimize(zeilen.size());
    }
}

// The search for two numbers with "mit  ZZ" and its lines.
void BM_Form16ZweiZahlenMitZZ(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    std::size_t treffer = 0;
    for (auto _ : state) {
        const std::vector<int> t = stats::zahlenSuchen(p, {7, 19}, 7);
        QStringList zeilen = stats::suchZeilen(p, t);
        treffer = t.size();
        benchmark::DoNotOptimize(zeilen.size());
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}

// Six positions, each sorted, with strips and bounds.
void BM_Form23VonBis(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        auto r = stats::vonBis(p);
        benchmark::DoNotOptimize(r.data());
    }
}

// k = 4: the last 54 ordered by value and the proposal over the sorted period.
void BM_Form25Bereich(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        auto liste = stats::letzte54(p, [](const core::Zahlen& z) { return stats::kleinsteSpanne(z, 6, 4); }, 1);
        const int v = stats::spannenVorschlag(p, 4);
        benchmark::DoNotOptimize(liste.data());
        benchmark::DoNotOptimize(v);
    }
}

// Sums of every draw, sorted, with extremes, average and proposal.
void BM_Form26Summen(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        stats::SummenErgebnis e = stats::summen(p, 1);
        auto v = stats::summenVorschlag(e);
        benchmark::DoNotOptimize(e.sortiert.data());
        benchmark::DoNotOptimize(v);
    }
}

// Every Joker of the period sorted by its text, with the list lines.
void BM_Form13Uebersicht(benchmark::State& state)
{
    if (!vorbereiten(state))
        return;
    const stats::Periode& p = stats::periode();
    for (auto _ : state) {
        stats::JokerUebersicht u = stats::jokerUebersicht(p);
        benchmark::DoNotOptimize(u.zeilen.size());
    }
    state.counters["Joker"] = static_cast<double>(stats::jokerUebersicht(p).saetze.size());
}

BENCHMARK(BM_Periodenansicht)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form8Zaehlen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form17Kategorien)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferlisteJedeZweite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form22DatumMitTooltips)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortierenAufText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form54Teilmengen)->ArgsProduct({{0, 1}, {2, 3, 4, 5, 6}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form14KategorienUndZeilen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form16ZweiZahlenMitZZ)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form23VonBis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form25Bereich)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form26Summen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form13Uebersicht)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchhilfe::mitFenstern(argc, argv, [] { aktuell.reset(); });
}
