// 10,000 quick tips of 6 aus 45 in the mode "Zufall-Tipps mit Filter" with a
// filter a player could keep and the drawn rows left out, over the real
// 6 aus 45 history in a temporary installation.
#include "core/install.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "core/zufall.h"
#include "games/generator.h"
#include "games/tipzeile.h"
#include "pool/filter.h"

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

void schnelltipps(benchmark::State& state)
{
    core::modul().ohneGezogene = QStringLiteral("1");
    core::zufallSetzen(12345);
    games::TippAuftrag a;
    a.spielArt = 1;
    a.anzahl = 10000;
    a.filterModus = true;
    a.filter = kVoll;
    std::size_t tipps = 0;
    for (auto _ : state) {
        const games::TippLauf l = games::tipps(a);
        // The lines as the window lists them.
        QStringList zeilen;
        for (const core::Zahlen& t : l.tipps)
            zeilen.append(games::tippZeile(1, t));
        tipps = l.tipps.size();
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["Tipps"] = static_cast<double>(tipps);
}

} // namespace

BENCHMARK(schnelltipps)->Unit(benchmark::kMillisecond);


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
    core::modul().starten(ordner.path());
    std::fprintf(stderr, "%d Ziehungen 6 aus 45\n", core::modul().anzahlZiehungen());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    core::modul().dateienSchliessen();
    return 0;
}
