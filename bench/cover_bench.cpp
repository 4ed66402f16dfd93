// The guarantee cover, one core: computing a guarantee system and writing its
// file, for the largest pools of 6 aus 45 and of EuroMillionen; the guarantee
// over the filtered combinations of 45 numbers (4er) with the filter engine
// bench's filter without banker plus the test against drawn rows, and the
// reduction of a work file of all 8,145,060 tips with that filter, on the real
// 6 aus 45 history in a temporary installation.
#include "core/install.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "pool/filter.h"
#include "systems/systeme.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString ordnerPfad;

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

// The filter engine bench's filter (every criterion set) without its banker.
pool::FilterWerte ohneBankzahl()
{
    const std::initializer_list<std::pair<int, const char*>> eintraege = {
        {6, "1"},   {7, "12"},  {8, "3"},   {9, "20"},  {10, "8"},  {11, "28"}, {12, "15"}, {13, "35"},
        {14, "22"}, {15, "42"}, {16, "30"}, {17, "45"}, {18, "N"},  {19, "N"},  {20, "90"}, {21, "190"},
        {22, "3"},  {23, "4"},  {24, "3"},  {25, "3"},  {26, "2"},  {27, "2"},  {28, "3"},  {29, "4"},
        {30, "2"},  {31, "20"}, {32, "4"},  {33, "4"},  {34, "20"}, {35, "50"},
    };
    pool::FilterTexte t;
    for (const auto& [k, v] : eintraege)
        t[k] = QString::fromLatin1(v);
    pool::FilterWerte f = pool::filterWerte(t);
    f[0] = 0;
    return f;
}

void garantieGefiltert(benchmark::State& state)
{
    systems::Anwendung a;
    for (int i = 1; i <= 45; ++i)
        a.pool.push_back(i);
    a.mitFilter = true;
    a.filter = ohneBankzahl();
    core::modul().ohneGezogene = QStringLiteral("1");
    systems::Ergebnis e;
    for (auto _ : state) {
        e = systems::garantieSpiel(a, 4, ordnerPfad + QStringLiteral("/Spiele/temp.dat"));
        if (!e.fehler.isEmpty())
            state.SkipWithError("Fehler");
    }
    core::modul().ohneGezogene.clear();
    state.counters["Tipps"] = static_cast<double>(e.tipps);
}

void garantie(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int t = static_cast<int>(state.range(1));
    const int k = static_cast<int>(state.range(2));
    const QString pfad = ordnerPfad + QStringLiteral("/system.gar");
    for (auto _ : state) {
        QFile::remove(pfad);
        if (systems::systemBauen(n, t, k, pfad) != systems::BauErgebnis::Gebaut)
            state.SkipWithError("nicht gebaut");
    }
    state.counters["Zeilen"] = static_cast<double>(systems::systemZeilen(pfad));
}

void reduktion(benchmark::State& state)
{
    const pool::FilterWerte f = ohneBankzahl();
    core::modul().ohneGezogene = QStringLiteral("1");
    systems::Reduktion r;
    for (auto _ : state) {
        r = systems::reduzieren(ordnerPfad + QStringLiteral("/Spiele/voll.dat"),
                                ordnerPfad + QStringLiteral("/Spiele/temp1.dat"), 12, 6, f);
        if (!r.fehler.isEmpty())
            state.SkipWithError("Fehler");
    }
    core::modul().ohneGezogene.clear();
    state.counters["Tipps"] = static_cast<double>(r.gesamt);
    state.counters["behalten"] = static_cast<double>(r.behalten);
}

} // namespace

BENCHMARK(garantie)
    ->ArgNames({"n", "t", "k"})
    ->Args({45, 6, 5})
    ->Args({45, 6, 4})
    ->Args({45, 6, 3})
    ->Args({50, 5, 4})
    ->Args({50, 5, 3})
    ->Args({50, 5, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(garantieGefiltert)->Unit(benchmark::kMillisecond);
BENCHMARK(reduktion)->Unit(benchmark::kMillisecond);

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
    // The work file of every tip of 45 numbers, for the reduction.
    systems::Anwendung a;
    for (int i = 1; i <= 45; ++i)
        a.pool.push_back(i);
    if (systems::systemBauen(45, 6, 6, ordnerPfad + QStringLiteral("/Garantie/456.gar")) != systems::BauErgebnis::Gebaut
        || systems::systemAnwenden(ordnerPfad + QStringLiteral("/Garantie/456.gar"), a,
                                   ordnerPfad + QStringLiteral("/Spiele/voll.dat"))
                   .tipps != 8145060)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    core::modul().dateienSchliessen();
    return 0;
}
