/*
 * Helpers the benchmarks share: the CSV of real results is read row by row and turned into draw
 * records, filter values are built from text pairs, and the full system is enumerated as 14-byte
 * records. Runs go through Google Benchmark with a reporter that remembers any error. For runs on
 * real data the order is fixed: install into a temporary folder, write the draws file, start the
 * module, let the caller prepare files, run, then close the module's files while the folder still
 * exists.
 */
#include "bench/benchhilfe.h"

#include "core/install.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace benchhilfe {

QString echteDatenDatei()
{
    // The environment variable wins when set; otherwise the folder compiled in through the
    // ZIFFERON_REAL_DATA macro is used.
    return qEnvironmentVariable("ZIFFERON_REAL_DATA", QStringLiteral(ZIFFERON_REAL_DATA))
           + QStringLiteral("/lotto-6aus45.csv");
}

void echteZeilen(const std::function<void(const QDate&, const QList<QByteArray>&)>& zeile)
{
    QFile f(echteDatenDatei());
    // A missing file yields no rows at all, so ziehungenAusCsv returns empty and
    // mitEchtenZiehungen exits with 1.
    if (!f.open(QIODevice::ReadOnly))
        return;
    // The first line is the CSV header and is skipped.
    f.readLine();
    while (!f.atEnd()) {
        const QList<QByteArray> teile = f.readLine().trimmed().split(',');
        // A row needs the date, six numbers and the extra number; shorter rows and rows with an
        // invalid date are skipped silently.
        if (teile.size() < 8)
            continue;
        const QDate d = QDate::fromString(QString::fromLatin1(teile[0]), Qt::ISODate);
        if (!d.isValid())
            continue;
        zeile(d, teile);
    }
}

QByteArray ziehungenAusCsv()
{
    QByteArray inhalt;
    echteZeilen([&](const QDate& d, const QList<QByteArray>& teile) {
        std::array<int, 6> zahlen{};
        for (int i = 0; i < 6; ++i)
            zahlen[i] = teile[i + 1].toInt();
        // Draw records hold the six main numbers ascending, for example 12,3,40,7,25,18 becomes
        // 3,7,12,18,25,40; the extra number in column 7 is stored as it stands.
        std::sort(zahlen.begin(), zahlen.end());
        core::DrawRecord r;
        r.setDatum(d);
        for (int k = 1; k <= 6; ++k)
            r.setZahl(k, zahlen[k - 1]);
        r.setZahl(7, teile[7].toInt());
        inhalt += r.encode();
    });
    return inhalt;
}

pool::FilterWerte filterAus(std::initializer_list<std::pair<int, const char*>> eintraege)
{
    pool::FilterTexte t;
    // If a key appears twice, the later text overwrites the earlier one.
    for (const auto& [k, v] : eintraege)
        t[k] = QString::fromLatin1(v);
    return pool::filterWerte(t);
}

pool::FilterWerte vollerFilter()
{
    return filterAus({
        {pool::banker1, "17"},
        {pool::pos1From, "1"}, {pool::pos1To, "12"}, {pool::pos2From, "3"}, {pool::pos2To, "20"}, {pool::pos3From, "8"}, {pool::pos3To, "28"},
        {pool::pos4From, "15"}, {pool::pos4To, "35"}, {pool::pos5From, "22"}, {pool::pos5To, "42"}, {pool::pos6From, "30"}, {pool::pos6To, "45"},
        {pool::twoPairs, "N"}, {pool::triplets, "N"}, {pool::sumFrom, "90"}, {pool::sumTo, "190"}, {pool::perDecadeMax, "3"}, {pool::alternatingMax, "4"}, {pool::evenRunMax, "3"}, {pool::oddRunMax, "3"},
        {pool::lastDrawMax, "2"}, {pool::sameColumnMax, "2"}, {pool::spanCount, "3"}, {pool::spanWidth, "4"}, {pool::sameLastDigitMax, "2"}, {pool::topGroups, "20"}, {pool::leftSideMax, "4"}, {pool::rightSideMax, "4"},
        {pool::digitSumFrom, "20"}, {pool::digitSumTo, "50"},
    });
}

pool::FilterWerte ohneBankzahl()
{
    pool::FilterWerte f = vollerFilter();
    // Only the banker is cleared; every other criterion keeps the value from vollerFilter.
    f[pool::banker1] = 0;
    return f;
}

systems::Anwendung vollerPool()
{
    systems::Anwendung a;
    for (int i = 1; i <= 45; ++i)
        a.pool.push_back(i);
    return a;
}

void vollesSystem(int n, const std::function<void(QByteArrayView satz)>& je)
{
    // 14 characters plus the terminator; only the first twelve are rewritten, so the last two
    // always stay "00".
    char satz[15] = "00000000000000";
    auto feld = [&](int k, int v) {
        // Two decimal digits per number, for example 7 becomes "07" and 42 becomes "42".
        satz[2 * k] = static_cast<char>('0' + v / 10);
        satz[2 * k + 1] = static_cast<char>('0' + v % 10);
    };
    // Each upper bound leaves room for the larger numbers still to come. For n = 6 there is
    // exactly one record, "01020304050600"; for n below 6 there are none.
    for (int a = 1; a <= n - 5; ++a)
        for (int b = a + 1; b <= n - 4; ++b)
            for (int c = b + 1; c <= n - 3; ++c)
                for (int d = c + 1; d <= n - 2; ++d)
                    for (int e = d + 1; e <= n - 1; ++e)
                        for (int f = e + 1; f <= n; ++f) {
                            feld(0, a), feld(1, b), feld(2, c), feld(3, d), feld(4, e), feld(5, f);
                            // The view points into the same buffer, which the next tip overwrites,
                            // so the callback has to copy what it keeps.
                            je(QByteArrayView(satz, 14));
                        }
}

bool vollesSystemAnwenden(const QString& ordner)
{
    const QString system = ordner + QStringLiteral("/Garantie/456.gar");
    // The && short-circuits, so the system is applied only once it has been built; the check
    // expects C(45,6) = 8,145,060 tips.
    return systems::systemBauen(45, 6, 6, system) == systems::BauErgebnis::Gebaut
           && systems::systemAnwenden(system, vollerPool(), ordner + QStringLiteral("/Spiele/voll.dat")).tipps == 8145060;
}

namespace {
// The console output as usual, noting whether a benchmark stopped with an error.
class FehlerMerker : public benchmark::ConsoleReporter {
public:
    bool fehler = false;
    void ReportRuns(const std::vector<Run>& laeufe) override
    {
        // The flag is sticky: once a run reports an error, later successful runs do not clear it.
        for (const Run& l : laeufe)
            fehler = fehler || l.error_occurred;
        // Forwarding keeps the usual console output.
        ConsoleReporter::ReportRuns(laeufe);
    }
};
} // namespace

int laufen(int argc, char** argv)
{
    // Initialize removes the benchmark flags it recognises from argc/argv.
    benchmark::Initialize(&argc, argv);
    FehlerMerker merker;
    benchmark::RunSpecifiedBenchmarks(&merker);
    benchmark::Shutdown();
    if (merker.fehler) {
        std::fprintf(stderr, "Mindestens ein Benchmark endete mit einem Fehler.\n");
        return 1;
    }
    return 0;
}

int mitEchtenZiehungen(int argc, char** argv, const std::function<bool(const QString&)>& vorbereiten)
{
    const QByteArray ziehungen = ziehungenAusCsv();
    // An empty result means no usable rows, so the run stops before any temporary folder is
    // created.
    if (ziehungen.isEmpty()) {
        std::fprintf(stderr, "keine echten Ziehungen: %s fehlt (Umgebungsvariable ZIFFERON_REAL_DATA)\n",
                     qPrintable(echteDatenDatei()));
        return 1;
    }
    QTemporaryDir ordner;
    // Installation has to succeed first, because the draws file is written into the "Ziehungen"
    // folder it lays out.
    if (core::installieren(ordner.path()) != core::InstallErgebnis::Angelegt
        || !core::dateiSicherSchreiben(ordner.path() + QStringLiteral("/Ziehungen/Zifferon_AT.dat"), ziehungen))
        return 1;
    // The module is started only after the draws file is in place, so the count printed next
    // covers the real history.
    core::modul().starten(ordner.path());
    std::fprintf(stderr, "%d Ziehungen 6 aus 45\n", core::modul().anzahlZiehungen());
    if (vorbereiten && !vorbereiten(ordner.path()))
        return 1;

    const int ergebnis = laufen(argc, argv);
    // The module's files are closed here, before the temporary folder is removed when `ordner`
    // leaves scope.
    core::modul().dateienSchliessen();
    return ergebnis;
}

int mitFenstern(int argc, char** argv, const std::function<void()>& danach)
{
    // An unset or empty QT_QPA_PLATFORM becomes "offscreen", so window benchmarks run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ergebnis = laufen(argc, argv);
    // `danach` runs while the QApplication still exists, before it is destroyed at the end of this
    // function.
    if (danach)
        danach();
    return ergebnis;
}

} // namespace benchhilfe
