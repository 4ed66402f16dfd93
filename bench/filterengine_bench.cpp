// Every tip of the full 45-number system (8,145,060 tips in order) through the
// filter engine as the game builders call it, over the real 6 aus 45 history
// in a temporary installation.
#include "core/install.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "pool/filter.h"
#include "pool/filterengine.h"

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

BENCHMARK_CAPTURE(vollesSystem, alle_Kriterien_und_ohneGezogene, kVoll, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(vollesSystem, alle_Kriterien_ausser_Bankzahl, ohneBankzahl(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(vollesSystem, nur_ohneGezogene, pool::FilterWerte{}, true)->Unit(benchmark::kMillisecond);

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
