/*
 * Tests the CSV import of draw results in two ways: by calling csvimport::ziehungenAusCsv directly
 * and by running the built import tool as a separate process. Direct calls check that any bad row
 * refuses the whole file and reports its line, that the year range and the draw count are
 * enforced, and that numbers are stored in fixed-length records in ascending order. Tool runs
 * check that a refused or failed import leaves the old draws and winners files unchanged. They
 * also trace the tool's system calls to check that the data is synced before each file gets its
 * final name.
 */
#include "core/gameprofile.h"
#include "core/records.h"
#include "testordner.h"
#include "tools/csvzeilen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using testhilfe::TestOrdner;

namespace {

const QByteArray kKopfAT = "date,n1,n2,n3,n4,n5,n6,zusatzzahl\n";
const QByteArray kKopfEU = "date,n1,n2,n3,n4,n5,s1,s2\n";

// Returns the 15-byte numbers field of the 1-based record `satz`, which starts 8 bytes in, after
// the date. For example, `satz` 2 reads from kDrawRecordLaenge + 8.
QByteArray zahlenFeld(const QByteArray& datei, int satz)
{
    return datei.mid((satz - 1) * core::kDrawRecordLaenge + 8, 15);
}

TEST(CsvImport, EveryBadRowRefusesTheFileNamingItsLine)
{
    struct Fall {
        const char* was;
        int spiel;
        QByteArray zeile; // the third line, after a good one
        const char* meldung;
    };
    const QByteArray gutAT = "2024-01-03,1,2,3,4,5,6,7\n";
    const QByteArray gutEU = "2024-01-02,1,2,3,4,5,1,2\n";
    const Fall faelle[] = {
        {"all the same", 1, "2024-01-07,1,1,1,1,1,1,1", "Zeile 3: Die Zahl 1 steht zweimal in der Ziehung."},
        {"one repeat", 1, "2024-01-07,9,35,24,9,13,7,31", "Zeile 3: Die Zahl 9 steht zweimal in der Ziehung."},
        {"Zusatzzahl among the six", 1, "2024-01-07,9,35,24,40,13,7,24", "Zeile 3: Die Zusatzzahl 24 ist auch eine der sechs Zahlen."},
        {"number 99", 1, "2024-01-07,1,2,3,4,5,99,7", "Zeile 3: Die Zahl 99 liegt nicht zwischen 1 und 45."},
        {"number 123", 1, "2024-01-07,1,2,3,4,5,123,7", "Zeile 3: Die Zahl 123 liegt nicht zwischen 1 und 45."},
        {"number 0", 1, "2024-01-07,0,2,3,4,5,6,7", "Zeile 3: Die Zahl 0 liegt nicht zwischen 1 und 45."},
        {"Zusatzzahl 46", 1, "2024-01-07,1,2,3,4,5,6,46", "Zeile 3: Die Zahl 46 liegt nicht zwischen 1 und 45."},
        {"letter", 1, "2024-01-07,1,2,x,4,5,6,7", "Zeile 3: \"x\" ist keine Zahl."},
        {"sign", 1, "2024-01-07,1,2,-3,4,5,6,7", "Zeile 3: \"-3\" ist keine Zahl."},
        {"empty field", 1, "2024-01-07,1,2,,4,5,6,7", "Zeile 3: \"\" ist keine Zahl."},
        {"field too few", 1, "2024-01-07,1,2,3,4,5,6", "Zeile 3: 8 Felder erwartet (Datum und 7 Zahlen), 7 gefunden."},
        {"field too many", 1, "2024-01-07,1,2,3,4,5,6,7,8", "Zeile 3: 8 Felder erwartet (Datum und 7 Zahlen), 9 gefunden."},
        {"impossible date", 1, "2023-02-30,1,2,3,4,5,6,7", "Zeile 3: \"2023-02-30\" ist kein gültiges Datum (JJJJ-MM-TT)."},
        {"german date", 1, "07.01.2024,1,2,3,4,5,6,7", "Zeile 3: \"07.01.2024\" ist kein gültiges Datum (JJJJ-MM-TT)."},
        {"earlier date", 1, "2023-12-31,1,2,3,4,5,6,7", "Zeile 3: Das Datum 2023-12-31 ist nicht später als das der vorigen Zeile."},
        {"same date", 1, "2024-01-03,1,2,3,4,5,6,7", "Zeile 3: Das Datum 2024-01-03 ist nicht später als das der vorigen Zeile."},
        {"year a record cannot hold", 1, "2030-01-02,1,2,3,4,5,6,7", "Zeile 3: Das Datum 2030-01-02 liegt nicht zwischen 1930 und 2029."},
        {"EU number 51", 2, "2024-01-05,1,2,3,4,51,1,2", "Zeile 3: Die Zahl 51 liegt nicht zwischen 1 und 50."},
        {"EU star 13", 2, "2024-01-05,1,2,3,4,5,1,13", "Zeile 3: Die Zahl 13 liegt nicht zwischen 1 und 12."},
        {"EU star twice", 2, "2024-01-05,1,2,3,4,5,7,7", "Zeile 3: Die Sternzahl 7 steht zweimal in der Ziehung."},
    };
    for (const Fall& f : faelle) {
        const QByteArray csv = (f.spiel == 2 ? kKopfEU + gutEU : kKopfAT + gutAT) + f.zeile + "\n2024-02-01,1,2,3,4,5,6,7\n";
        const csvimport::CsvErgebnis e = csvimport::ziehungenAusCsv(f.spiel, csv);
        EXPECT_FALSE(e.gut()) << f.was;
        EXPECT_EQ(e.fehlerZeile, 3) << f.was;
        EXPECT_EQ(e.fehler, QString::fromUtf8(f.meldung)) << f.was;
        EXPECT_TRUE(e.ziehungen.isEmpty()) << f.was;
        EXPECT_EQ(e.anzahl, 0) << f.was;
    }
}

TEST(CsvImport, FirstAndLastYearAndMostDrawsAreTaken)
{
    const csvimport::CsvErgebnis jahre =
        csvimport::ziehungenAusCsv(1, kKopfAT + "1930-01-01,1,2,3,4,5,6,7\n2029-12-30,1,2,3,4,5,6,7\n2029-12-31,1,2,3,4,5,6,7\n");
    ASSERT_TRUE(jahre.gut()) << qPrintable(jahre.fehler);
    ASSERT_EQ(jahre.anzahl, 3);
    // The rows cover both ends of the accepted year window. The record date is "dd.mm.yy", so the
    // second record of 2029-12-30 reads "30.12.29".
    EXPECT_EQ(jahre.ziehungen.mid(core::kDrawRecordLaenge, 8), QByteArray("30.12.29"));

    // 32,767 draws fill the file; the next row is refused at its own line.
    QByteArray csv = kKopfAT;
    QDate d(1930, 1, 1);
    // Consecutive days starting in 1930 cover about 90 years, so they stay inside the year window.
    // Only the row count can refuse this file.
    for (int i = 0; i < 32767; ++i, d = d.addDays(1))
        csv += d.toString(Qt::ISODate).toLatin1() + ",1,2,3,4,5,6,7\n";
    const csvimport::CsvErgebnis voll = csvimport::ziehungenAusCsv(1, csv);
    ASSERT_TRUE(voll.gut()) << qPrintable(voll.fehler);
    EXPECT_EQ(voll.anzahl, 32767);
    EXPECT_EQ(voll.ziehungen.size(), 32767 * core::kDrawRecordLaenge);
    csv += d.toString(Qt::ISODate).toLatin1() + ",1,2,3,4,5,6,7\n";
    const csvimport::CsvErgebnis zuViele = csvimport::ziehungenAusCsv(1, csv);
    EXPECT_FALSE(zuViele.gut());
    EXPECT_EQ(zuViele.fehlerZeile, 32769);
    EXPECT_EQ(zuViele.fehler, QStringLiteral("Zeile 32769: Mehr als 32767 Ziehungen."));
    EXPECT_TRUE(zuViele.ziehungen.isEmpty());
}

TEST(CsvImport, RowsAreStoredAscending)
{
    // The published row of 09.05.2010 lists its numbers in drawing order.
    const QByteArray at = kKopfAT + "2010-05-05,1,20,22,24,27,40,12\r\n2010-05-09,9,35,24,40,13,7,31\r\n\r\n";
    const csvimport::CsvErgebnis a = csvimport::ziehungenAusCsv(1, at);
    ASSERT_TRUE(a.gut()) << qPrintable(a.fehler);
    ASSERT_EQ(a.anzahl, 2);
    ASSERT_EQ(a.ziehungen.size(), 2 * core::kDrawRecordLaenge);
    EXPECT_EQ(a.ziehungen.left(8), QByteArray("05.05.10"));
    // The six numbers 9,35,24,40,13,7 become 07 09 13 24 35 40, followed by the Zusatzzahl 31 and
    // a padding space.
    EXPECT_EQ(zahlenFeld(a.ziehungen, 2), QByteArray("07091324354031 "));
    EXPECT_EQ(a.ziehungen.mid(core::kDrawRecordLaenge, 8), QByteArray("09.05.10"));

    const csvimport::CsvErgebnis e = csvimport::ziehungenAusCsv(2, kKopfEU + "2004-02-13,41,16,36,29,32,9,7\n");
    ASSERT_TRUE(e.gut()) << qPrintable(e.fehler);
    // The five numbers are sorted to 16 29 32 36 41, and the two star numbers 9,7 are sorted as
    // well, to 07 09.
    EXPECT_EQ(zahlenFeld(e.ziehungen, 1), QByteArray("16293236410709 "));

    // A header alone is an empty history.
    const csvimport::CsvErgebnis leer = csvimport::ziehungenAusCsv(1, kKopfAT);
    EXPECT_TRUE(leer.gut());
    EXPECT_EQ(leer.anzahl, 0);
}

TEST(CsvImport, RealHistoryImportsAscending)
{
    // The test is skipped when the real history file cannot be opened, so it runs only where that
    // data is present.
    QFile f(testhilfe::echteDaten(QStringLiteral("lotto-6aus45.csv")));
    if (!f.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no real draw results beside the project";
    const csvimport::CsvErgebnis e = csvimport::ziehungenAusCsv(1, f.readAll());
    ASSERT_TRUE(e.gut()) << qPrintable(e.fehler);
    ASSERT_GE(e.anzahl, 1894);
    // The draw of 09.05.10 is record 1894, so its date starts at offset 1893 * kDrawRecordLaenge.
    EXPECT_EQ(e.ziehungen.mid(1893 * core::kDrawRecordLaenge, 8), QByteArray("09.05.10"));
    EXPECT_EQ(zahlenFeld(e.ziehungen, 1894), QByteArray("07091324354031 "));
}

// ---- the built tool -------------------------------------------------------------

struct Lauf {
    // Holds -1 when the tool did not end normally, so a crash never matches an expected exit code.
    int code = -1;
    QString fehler;
};

Lauf importieren(const QString& csvPfad, const QString& ordner)
{
    QProcess p;
    // Runs the built tool with the CSV path, game 1 and the target folder. waitForFinished(-1)
    // then waits without a timeout.
    p.start(QStringLiteral(ZIFFERON_CSV_IMPORT), {csvPfad, QStringLiteral("1"), ordner});
    EXPECT_TRUE(p.waitForFinished(-1));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

TEST(CsvImportTool, RefusedImportWritesNothingAndFails)
{
    TestOrdner o;
    const QString at = QStringLiteral("/Ziehungen/Zifferon_AT.dat");
    const QString at1 = QStringLiteral("/Ziehungen/Zifferon_AT1.dat");
    // Three records of '7' bytes stand for an old draws file whose bytes must survive a failed
    // import unchanged.
    const QByteArray alt(3 * core::kDrawRecordLaenge, '7');
    o.schreiben(at, alt);
    o.schreiben(at1, "alt");
    // The listing includes hidden files, so any leftover work file from a failed import would
    // change it.
    const QStringList vorher = QDir(o.pfad(QStringLiteral("/Ziehungen"))).entryList(QDir::Files | QDir::Hidden);

    o.schreiben(QStringLiteral("/bad.csv"), kKopfAT + "2024-01-03,1,2,3,4,5,6,7\n2024-01-07,1,2,3,4,5,99,7\n");
    const Lauf l = importieren(o.pfad(QStringLiteral("/bad.csv")), o.pfad());
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(l.fehler.contains(QStringLiteral("Zeile 3: Die Zahl 99 liegt nicht zwischen 1 und 45."))) << qPrintable(l.fehler);
    EXPECT_EQ(o.lesen(at), alt);
    EXPECT_EQ(o.lesen(at1), QByteArray("alt"));
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Ziehungen"))).entryList(QDir::Files | QDir::Hidden), vorher);

    // The two files are one pair: when the winners file cannot take its new
    // content (a folder stands in its place), the draws file stays old as well.
    o.schreiben(QStringLiteral("/gut.csv"), kKopfAT + "2024-01-03,1,2,3,4,5,6,7\n2024-01-07,9,35,24,40,13,7,31\n");
    // Replacing the winners file with a non-empty folder makes writing under that name fail. This
    // happens after the CSV itself has been accepted.
    ASSERT_TRUE(QFile::remove(o.pfad(at1)));
    ASSERT_TRUE(QDir().mkpath(o.pfad(at1 + QStringLiteral("/innen"))));
    const Lauf w = importieren(o.pfad(QStringLiteral("/gut.csv")), o.pfad());
    EXPECT_EQ(w.code, 1);
    EXPECT_TRUE(w.fehler.contains(QStringLiteral("Schreiben fehlgeschlagen"))) << qPrintable(w.fehler);
    EXPECT_EQ(o.lesen(at), alt);
    // The folder is removed before the listing check, so only the missing winners file separates
    // the new listing from the old one.
    ASSERT_TRUE(QDir(o.pfad(at1)).removeRecursively());
    QStringList ohneGewinner = vorher;
    ohneGewinner.removeOne(QStringLiteral("Zifferon_AT1.dat"));
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Ziehungen"))).entryList(QDir::Files | QDir::Hidden), ohneGewinner);

    const Lauf g = importieren(o.pfad(QStringLiteral("/gut.csv")), o.pfad());
    EXPECT_EQ(g.code, 0) << qPrintable(g.fehler);
    const QByteArray neu = o.lesen(at);
    ASSERT_EQ(neu.size(), 2 * core::kDrawRecordLaenge);
    EXPECT_EQ(zahlenFeld(neu, 2), QByteArray("07091324354031 "));
    // After a successful import the winners file exists but is empty.
    EXPECT_TRUE(o.lesen(at1).isEmpty());
}

// The tool writes the draws files through the program's safe writer. Watched
// at its system calls: each file's data is forced to disk before the file gets
// any name, and the folder after each rename, so a power cut right after the
// import finds the old file or the new one, never an empty one.
TEST(CsvImportTool, DatenAufDerPlatteBevorSieIhrenNamenTragen)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace fehlt";
    TestOrdner o;
    o.schreiben(QStringLiteral("/Ziehungen/Zifferon_AT.dat"), QByteArray(3 * core::kDrawRecordLaenge, '7'));
    o.schreiben(QStringLiteral("/gut.csv"), kKopfAT + "2024-01-03,1,2,3,4,5,6,7\n2024-01-07,9,35,24,40,13,7,31\n");
    const QString log = o.pfad(QStringLiteral("/strace.log"));
    QProcess p;
    // LeakSanitizer cannot work under a tracer and fails the tool; the other
    // runs of the tool keep its leak check.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    const QString asan = umgebung.value(QStringLiteral("ASAN_OPTIONS"));
    // Appends to existing sanitizer options with ':' instead of overwriting them.
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(umgebung);
    // -f follows child processes, and -s 4096 keeps long paths from being cut off. Only sync, link
    // and rename calls are logged.
    p.start(strace, {QStringLiteral("-f"), QStringLiteral("-s"), QStringLiteral("4096"), QStringLiteral("-o"), log,
                     QStringLiteral("-e"), QStringLiteral("trace=fdatasync,fsync,linkat,rename,renameat,renameat2"),
                     QStringLiteral(ZIFFERON_CSV_IMPORT), o.pfad(QStringLiteral("/gut.csv")), QStringLiteral("1"), o.pfad()});
    ASSERT_TRUE(p.waitForFinished(-1));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Some environments forbid tracing. In that case the test is skipped instead of failed.
    if (p.exitCode() != 0 && text.contains(QStringLiteral("Operation not permitted")))
        GTEST_SKIP() << "strace darf hier nicht mitlesen";
    ASSERT_EQ(p.exitCode(), 0) << qPrintable(text);

    // The calls that went through, a rename as "rename:<new name>".
    QStringList aufrufe;
    // Matches only calls that returned 0. The optional leading number is the pid that -f adds to
    // each line.
    static const QRegularExpression zeile(QStringLiteral("^(?:\\d+ +)?(\\w+)\\((.*)\\) += 0$"));
    for (const QString& z : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = zeile.match(z.trimmed());
        if (!m.hasMatch())
            continue;
        QString aufruf = m.captured(1);
        if (aufruf.startsWith(QStringLiteral("rename"))) {
            // Splitting the arguments on '"' puts the last quoted path second to last. For
            // renameat(AT_FDCWD, "old", AT_FDCWD, "new"), the pieces are [AT_FDCWD, , old, ,
            // AT_FDCWD, , new, ""], so value(3) is "new". A trailing flags argument also ends up
            // as the last piece.
            const QStringList teile = m.captured(2).split(QLatin1Char('"'));
            aufruf = QStringLiteral("rename:") + QFileInfo(teile.value(teile.size() - 2)).fileName();
        }
        aufrufe << aufruf;
    }
    const QString alle = aufrufe.join(QLatin1Char(' '));
    // Both files' data synced first; then each (an unnamed work file) gets its
    // work name, its rename and the folder's sync, the empty winners file first.
    const QString einFile = QStringLiteral("(?:linkat )?rename:%1 fsync");
    // anchoredPattern requires the whole call sequence to match, so any extra or reordered sync or
    // rename fails the test.
    const QRegularExpression erwartet(QRegularExpression::anchoredPattern(
        QStringLiteral("fdatasync fdatasync ") + einFile.arg(QStringLiteral("Zifferon_AT1\\.dat")) + QLatin1Char(' ')
        + einFile.arg(QStringLiteral("Zifferon_AT\\.dat"))));
    EXPECT_TRUE(erwartet.match(alle).hasMatch()) << qPrintable(alle);
}

} // namespace
