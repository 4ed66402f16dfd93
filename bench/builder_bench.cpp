// The game builder's steps on the full 45-number system (8,145,060 rows), one
// core, over the real 6 aus 45 history in a temporary installation: building
// "456.gar", applying it to the pool 1..45 into the work file (without filter,
// and with the filter engine bench's filter without banker plus the test
// against drawn rows), saving those tips as a game and loading them back.
#include "core/install.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "pool/filter.h"
#include "pool/filterengine.h"
#include "systems/systeme.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The draws file of 6 aus 45 from the CSV of real results (main numbers ascending).
QByteArray ziehungenAusCsv()
{
    QFile f(QStringLiteral(ZIFFERON_REAL_DATA "/lotto-6aus45.csv"));
    QByteArray inhalt;
    if (!f.open(QIODevice::ReadOnly))
        return inhalt;
    f.readLine();
    while (!f.atEnd()) {
        const QList<QByteArray> teile = f.readLine().trimmed().split(',');
        if (teile.size() < 8)
            continue;
        const QDate d = QDate::fromString(QString::fromLatin1(teile[0]), Qt::ISODate);
        if (!d.isValid())
            continue;
        std::array<int, 6> zahlen{};
        for (int i = 0; i < 6; ++i)
            zahlen[i] = teile[i + 1].toInt();
        std::sort(zahlen.begin(), zahlen.end());
        core::DrawRecord r;
        r.setDatum(d);
        for (int k = 1; k <= 6; ++k)
            r.setZahl(k, zahlen[k - 1]);
        r.setZahl(7, teile[7].toInt());
        inhalt += r.encode();
    }
    return inhalt;
}

pool::FilterWerte filterAus(std::initializer_list<std::pair<int, const char*>> eintraege)
{
    pool::FilterTexte t;
    for (const auto& [k, v] : eintraege)
        t[k] = QString::fromLatin1(v);
    return pool::filterWerte(t);
}

// A filter a player could keep: every one of the 16 criteria set.
const pool::FilterWerte kVoll = filterAus({
    {1, "17"},
    {6, "1"}, {7, "12"}, {8, "3"}, {9, "20"}, {10, "8"}, {11, "28"},
    {12, "15"}, {13, "35"}, {14, "22"}, {15, "42"}, {16, "30"}, {17, "45"},
    {18, "N"}, {19, "N"}, {20, "90"}, {21, "190"}, {22, "3"}, {23, "4"}, {24, "3"}, {25, "3"},
    {26, "2"}, {27, "2"}, {28, "3"}, {29, "4"}, {30, "2"}, {31, "20"}, {32, "4"}, {33, "4"},
    {34, "20"}, {35, "50"},
});

// The same without a banker: far more tips reach the later criteria.
pool::FilterWerte ohneBankzahl()
{
    pool::FilterWerte f = kVoll;
    f[1] = 0;
    return f;
}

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
    systems::Anwendung a;
    for (int i = 1; i <= 45; ++i)
        a.pool.push_back(i);
    a.mitFilter = mitFilter;
    if (mitFilter)
        a.filter = ohneBankzahl();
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
    const QByteArray ziehungen = ziehungenAusCsv();
    if (ziehungen.isEmpty()) {
        std::fprintf(stderr, "keine echten Ziehungen unter %s\n", ZIFFERON_REAL_DATA);
        return 0;
    }
    QTemporaryDir ordner;
    if (core::installieren(ordner.path()) != core::InstallErgebnis::Angelegt
        || !core::dateiSicherSchreiben(ordner.path() + QStringLiteral("/Ziehungen/Zifferon_AT.dat"), ziehungen))
        return 1;
    ordnerPfad = ordner.path();
    core::modul().starten(ordner.path());
    std::fprintf(stderr, "%d Ziehungen 6 aus 45\n", core::modul().anzahlZiehungen());

    // The files each step starts from, so that every benchmark also runs alone.
    systems::Anwendung a;
    for (int i = 1; i <= 45; ++i)
        a.pool.push_back(i);
    if (systems::systemBauen(45, 6, 6, pfad("/Garantie/456.gar")) != systems::BauErgebnis::Gebaut
        || systems::systemAnwenden(pfad("/Garantie/456.gar"), a, pfad("/Spiele/voll.dat")).tipps != 8145060
        || !systems::spielAusArbeit(pfad("/Spiele/voll.dat"), 12, pfad("/Spiele/AT_Voll.dat"), std::nullopt))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    core::modul().dateienSchliessen();
    return 0;
}
