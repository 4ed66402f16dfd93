#include "app/fensterliste.h"
#include "core/restdateien.h"
#include "core/datum.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/schreibrechte.h"
#include "draws/downloadpruefung.h"
#include "draws/form45.h"
#include "draws/form47.h"
#include "draws/form7.h"
#include "draws/netzabruf.h"
#include "drawstest.h"
#include "schreibfehler.h"
#include "testordner.h"
#include "testserver.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <gtest/gtest.h>
#include <limits>

using namespace testhilfe;

namespace {

bool aktiv(QWidget& w)
{
    return w.findChild<QPushButton*>(QStringLiteral("aktualisieren"))->isEnabled();
}

void serverAdresseSetzen(const QString& basis)
{
    core::modul().parameterAendern(3, [&](core::ParameterRecord& r) { core::feldSetzen(r.textA, basis); });
}

// ---- the check of a downloaded copy -----------------------------------------

QByteArray mitFeld(QByteArray datei, int satz, int offset, const QByteArray& feld)
{
    datei.replace((satz - 1) * core::kDrawRecordLaenge + offset, feld.size(), feld);
    return datei;
}

TEST(DownloadPruefung, RefusesEveryBrokenDrawsFile)
{
    const QByteArray gut = ziehungsBytes(mittwochSonntag(3));
    struct Fall {
        const char* was;
        int spiel;
        QByteArray datei;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"valid", 1, gut, true},
        {"empty", 1, QByteArray(), false},
        {"truncated", 1, gut.left(gut.size() - 7), false},
        {"one byte too many", 1, gut + "x", false},
        {"invalid date", 1, mitFeld(gut, 2, 0, "31.02.24"), false},
        {"date with blanks", 1, mitFeld(gut, 2, 0, " 7.01.24"), false},
        {"equal dates", 1, mitFeld(gut, 3, 0, gut.mid(core::kDrawRecordLaenge, 8)), false},
        {"dates descending", 1, mitFeld(gut, 1, 0, "01.01.25"), false},
        {"number 46", 1, mitFeld(gut, 2, 8, "46"), false},
        {"number 00", 1, mitFeld(gut, 2, 10, "00"), false},
        {"non-numeric number", 1, mitFeld(gut, 2, 12, "x1"), false},
        {"Zusatzzahl missing", 1, mitFeld(gut, 2, 20, "  "), false},
        {"html page", 1, QByteArray("<html><body>Nicht gefunden</body></html>").leftJustified(3 * 152, ' '), false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(draws::ziehungenPruefen(f.spiel, f.datei).gut, f.erwartet) << f.was;
    const auto p = draws::ziehungenPruefen(1, gut);
    EXPECT_EQ(p.ziehungen, 3);
    EXPECT_EQ(p.letztesDatum, QDate(2024, 1, 10));
}

TEST(DownloadPruefung, NumberRangesFollowTheGame)
{
    auto satz = [](int spiel, std::vector<int> zahlen) {
        Ziehung z{QDate(2024, 1, 2), std::move(zahlen)};
        QByteArray b = ziehungSatz(z).encode();
        return draws::ziehungenPruefen(spiel, b).gut;
    };
    // EuroMillionen: five numbers up to 50, two stars up to 12.
    EXPECT_TRUE(satz(2, {1, 2, 3, 4, 50, 11, 12}));
    EXPECT_FALSE(satz(2, {1, 2, 3, 4, 51, 11, 12}));
    EXPECT_FALSE(satz(2, {1, 2, 3, 4, 5, 11, 13}));
    EXPECT_FALSE(satz(2, {1, 2, 3, 4, 5, 0, 12}));
    // Lotto Plus: six numbers, field 7 blank or "00".
    EXPECT_TRUE(satz(3, {1, 2, 3, 4, 5, 45, -1}));
    EXPECT_TRUE(satz(3, {1, 2, 3, 4, 5, 45, 0}));
    EXPECT_FALSE(satz(3, {1, 2, 3, 4, 5, 45, 7}));
    // EuroDreams: six numbers up to 40, a Traumzahl up to 5.
    EXPECT_TRUE(satz(4, {1, 2, 3, 4, 5, 40, 5}));
    EXPECT_FALSE(satz(4, {1, 2, 3, 4, 5, 41, 5}));
    EXPECT_FALSE(satz(4, {1, 2, 3, 4, 5, 40, 6}));
    EXPECT_FALSE(satz(4, {1, 2, 3, 4, 5, 40, -1}));
}

TEST(DownloadPruefung, NumbersMustStandAscendingWithoutRepeats)
{
    auto satz = [](int spiel, std::vector<int> zahlen) {
        Ziehung z{QDate(2024, 1, 2), std::move(zahlen)};
        return draws::ziehungenPruefen(spiel, ziehungSatz(z).encode()).gut;
    };
    struct Fall {
        const char* was;
        int spiel;
        std::vector<int> zahlen;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"ascending", 1, {7, 9, 13, 24, 35, 40, 31}, true},
        {"in drawing order", 1, {9, 35, 24, 40, 13, 7, 31}, false},
        {"last two swapped", 1, {1, 2, 3, 4, 45, 44, 7}, false},
        {"repeat", 1, {1, 2, 3, 3, 4, 5, 7}, false},
        {"all the same", 1, {1, 1, 1, 1, 1, 1, 1}, false},
        {"Zusatzzahl below the six", 1, {10, 20, 30, 40, 41, 42, 1}, true},
        {"EU ascending", 2, {16, 29, 32, 36, 41, 7, 9}, true},
        {"EU numbers unsorted", 2, {29, 16, 32, 36, 41, 7, 9}, false},
        {"EU stars unsorted", 2, {16, 29, 32, 36, 41, 9, 7}, false},
        {"EU stars equal", 2, {16, 29, 32, 36, 41, 7, 7}, false},
        {"Lotto Plus unsorted", 3, {1, 2, 3, 5, 4, 45, -1}, false},
        {"EuroDreams repeat", 4, {1, 2, 3, 4, 40, 40, 5}, false},
        {"EuroDreams ascending", 4, {1, 2, 3, 4, 39, 40, 1}, true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(satz(f.spiel, f.zahlen), f.erwartet) << f.was;
    const QByteArray zwei = ziehungSatz({QDate(2024, 1, 2), {1, 2, 3, 4, 5, 6, 7}}).encode()
                            + ziehungSatz({QDate(2024, 1, 3), {1, 2, 3, 4, 6, 5, 7}}).encode();
    EXPECT_EQ(draws::ziehungenPruefen(1, zwei).grund, QStringLiteral("Zahlen nicht aufsteigend in Ziehung 2"));
}

TEST(DownloadPruefung, WinnersFileMustFitTheDraws)
{
    const QByteArray z = ziehungsBytes(mittwochSonntag(3));
    EXPECT_TRUE(draws::dateienPruefen(1, z, trefferBytes(3)).gut);
    EXPECT_TRUE(draws::dateienPruefen(1, z, trefferBytes(1)).gut);
    EXPECT_TRUE(draws::dateienPruefen(1, z, QByteArray()).gut);
    EXPECT_FALSE(draws::dateienPruefen(1, z, trefferBytes(4)).gut);
    EXPECT_FALSE(draws::dateienPruefen(1, z, trefferBytes(2) + "abc").gut);
}

// Quotas and winners the fields cannot meaningfully hold: negative, or so large
// that the totals over the 15 slots would pass 64 bits.
TEST(DownloadPruefung, RefusesQuotasAndWinnersOutOfBounds)
{
    constexpr qint64 kGrenze = std::numeric_limits<qint64>::max() / 15;
    auto mitBetrag = [](QByteArray datei, int satzLaenge, int satz, int offset, qint64 wert) {
        qToLittleEndian(wert, datei.data() + (satz - 1) * satzLaenge + offset);
        return datei;
    };
    const QByteArray z = ziehungsBytes(mittwochSonntag(3));
    const QByteArray t = trefferBytes(3);
    struct Fall {
        const char* was;
        int satz, slot;
        qint64 wert;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"0", 2, 1, 0, true},
        {"the bound", 2, 1, kGrenze, true},
        {"bonus number slot", 3, 14, 9'999'999'999LL * 10'000, true},
        {"one above the bound", 2, 1, kGrenze + 1, false},
        {"largest value", 3, 15, std::numeric_limits<qint64>::max(), false},
        {"-1", 1, 8, -1, false},
        {"smallest value", 3, 2, std::numeric_limits<qint64>::min(), false},
    };
    for (const Fall& f : faelle) {
        const int offset = 8 * (f.slot - 1);
        const QByteArray zMit = mitBetrag(z, core::kDrawRecordLaenge, f.satz, 32 + offset, f.wert);
        EXPECT_EQ(draws::ziehungenPruefen(1, zMit).gut, f.erwartet) << "quota " << f.was;
        EXPECT_EQ(draws::dateienPruefen(1, zMit, t).gut, f.erwartet) << "quota " << f.was;
        const QByteArray tMit = mitBetrag(t, core::kWinnersRecordLaenge, f.satz, offset, f.wert);
        EXPECT_EQ(draws::dateienPruefen(1, z, tMit).gut, f.erwartet) << "winners " << f.was;
    }
}

TEST(DownloadPruefung, OfferOnlyANewerCopyOverUsableAddresses)
{
    const QDate lokal(2024, 5, 1);
    EXPECT_TRUE(draws::aktualisierungAnbieten(lokal, lokal.addDays(3)));
    EXPECT_FALSE(draws::aktualisierungAnbieten(lokal, lokal));
    EXPECT_FALSE(draws::aktualisierungAnbieten(lokal, lokal.addDays(-3)));
    EXPECT_FALSE(draws::aktualisierungAnbieten(lokal, QDate()));
    EXPECT_TRUE(draws::aktualisierungAnbieten(QDate(), lokal));

    // The same last draw: taken only for winners records the local file lacks,
    // and never when it would drop a local draw.
    const struct { int lokalTreffer; QDate server; int serverZiehungen, serverTreffer; bool erwartet; } faelle[] = {
        {3, lokal, 5, 5, true},
        {3, lokal, 5, 4, true},
        {3, lokal, 5, 3, false},
        {5, lokal, 5, 3, false},
        {3, lokal, 4, 4, false}, // a draw fewer on the server
        {5, lokal.addDays(3), 6, 3, true},
        {3, lokal.addDays(-3), 5, 5, false},
        {0, QDate(), 0, 5, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(draws::aktualisierungAnbieten({lokal, 5, f.lokalTreffer}, {f.server, f.serverZiehungen, f.serverTreffer}),
                  f.erwartet)
            << f.lokalTreffer << " " << qPrintable(f.server.toString()) << " " << f.serverZiehungen << " "
            << f.serverTreffer;

    EXPECT_EQ(draws::serverDateiAdresse(QStringLiteral(" https://www.zifferon.at "), QStringLiteral("Zifferon_AT.dat")),
              QUrl(QStringLiteral("https://www.zifferon.at/Zifferon_AT.dat")));
    for (const char* schlecht : {"ftp://www.zifferon.at", "file:///etc", "javascript:alert(1)", "www.zifferon.at", ""})
        EXPECT_FALSE(draws::serverDateiAdresse(QString::fromLatin1(schlecht), QStringLiteral("x.dat")).isValid()) << schlecht;
    EXPECT_EQ(draws::dateiNameVon(QStringLiteral("/Ziehungen/Zifferon_AT2.dat")), QStringLiteral("Zifferon_AT2.dat"));
}

// ---- the window against a real HTTP server on 127.0.0.1 -----------------------

class Download : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new HttpServer; }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server_->bereit()) << qPrintable(testhilfe::python()) << " -m http.server did not start";
        ordner_ = QStringLiteral("t%1").arg(++zaehler_);
    }

    // A local history of `lokal` draws with winners, started, pointing at the server folder.
    void lokalAnlegen(TestOrdner& o, const std::vector<Ziehung>& lokal)
    {
        o.ziehungenSchreiben(1, lokal);
        o.schreiben(kAT1, trefferBytes(static_cast<int>(lokal.size())));
        o.starten();
        serverAdresseSetzen(server_->basis(ordner_));
    }
    void servieren(const QByteArray& ziehungen, const QByteArray& treffer)
    {
        server_->ablegen(ordner_ + QStringLiteral("/Zifferon_AT.dat"), ziehungen);
        server_->ablegen(ordner_ + QStringLiteral("/Zifferon_AT1.dat"), treffer);
    }

    // Three local draws; the server's copy holds five, with winners of seven classes.
    // Returns the server's draws and winners files.
    std::pair<QByteArray, QByteArray> neuereServerKopie(TestOrdner& o)
    {
        lokalAnlegen(o, mittwochSonntag(3));
        const QByteArray z = ziehungsBytes(mittwochSonntag(5));
        const QByteArray t = trefferBytes(5, 7);
        servieren(z, t);
        return {z, t};
    }

    static HttpServer* server_;
    static int zaehler_;
    QString ordner_;
};
HttpServer* Download::server_ = nullptr;
int Download::zaehler_ = 0;

TEST_F(Download, NewerServerCopyReplacesBothFiles)
{
    TestOrdner o;
    const auto [z, t] = neuereServerKopie(o);
    Meldungen meldungen;

    draws::Form45 f;
    EXPECT_EQ(text(f, "Label4"), QStringLiteral("6 aus 45"));
    EXPECT_EQ(text(f, "Label3_3"), QStringLiteral("10.01.2024"));
    f.laden();
    EXPECT_EQ(text(f, "Label3_4"), QStringLiteral("17.01.2024"));
    EXPECT_TRUE(aktiv(f));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Ziehungen/test.dat"))));

    f.aktualisierenKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Aktualisierung von 6 aus 45 war erfolgreich")));
    EXPECT_EQ(o.lesen(kAT), z);
    EXPECT_EQ(o.lesen(kAT1), t);
    auto& m = core::modul();
    EXPECT_EQ(m.ziehungen.lesenAlles(), z); // reopened on the new files
    EXPECT_EQ(m.treffer.lesenAlles(), t);
    EXPECT_EQ(m.zeitraumBis, 5);
    EXPECT_EQ(m.anzahlAusgewaehlt(core::AllDraws), 5);
    EXPECT_EQ(text(f, "Label3_3"), QStringLiteral("17.01.2024 "));
    EXPECT_FALSE(aktiv(f));
}

// The server's copy is sound but the disk refuses it: the message says the
// download failed and why, on a line of its own, and both files stay old.
TEST_F(Download, RefusedLocalWriteNamesTheReason)
{
    struct Fall {
        const char* was;
        core::Schritt schritt;
        int fehler;
        QFileDevice::FileError grund;
    };
    const Fall faelle[] = {
        {"full disk while the data is synced", core::Schritt::DatenSichern, ENOSPC, QFileDevice::ResourceError},
        {"rename refused", core::Schritt::Umbenennen, EIO, QFileDevice::RenameError},
        {"folder sync refused", core::Schritt::OrdnerSichern, EIO, QFileDevice::WriteError},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ordner_ = QStringLiteral("t%1").arg(++zaehler_);
        TestOrdner o;
        neuereServerKopie(o);
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
        Meldungen meldungen;
        draws::Form45 f;
        f.laden();
        ASSERT_TRUE(aktiv(f));
        core::setSchrittNaht([&fall](core::Schritt s, const QString&) { return s == fall.schritt ? fall.fehler : 0; });
        f.aktualisierenKlick();
        core::setSchrittNaht({});
        EXPECT_TRUE(meldungen.enthaelt(platform::Error, draws::kDownloadFehler + QStringLiteral("\r\n") +
                                                            core::dateiFehlerText(fall.grund) + QLatin1Char(' ')))
            << qPrintable(meldungen.letzte());
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(o.lesen(kAT1), t);
        EXPECT_EQ(core::modul().anzahlZiehungen(), 3);
    }
}

// What to do about a file that could not be opened again, unless the rights say it themselves.
const QString kOeffnenRat = QStringLiteral("Prüfen Sie, ob die genannte Datei vorhanden ist und Sie sie lesen und "
                                           "schreiben dürfen, und starten Sie das Programm dann neu. ");

// Both new files are in place, but one cannot be opened again afterwards (here
// it is gone right after the last rename): nothing is thrown out of the click,
// the message says the new draws are stored, names the file and what to do,
// and the period follows what is open.
TEST_F(Download, AFileThatCannotBeOpenedAgainIsNamed)
{
    for (const QString& weg : {kAT, kAT1}) {
        SCOPED_TRACE(qPrintable(weg));
        ordner_ = QStringLiteral("t%1").arg(++zaehler_);
        TestOrdner o;
        const auto [z, t] = neuereServerKopie(o);
        Meldungen meldungen;
        draws::Form45 f;
        f.laden();
        ASSERT_TRUE(aktiv(f));
        const QString pfad = o.pfad(weg);
        int ordnerSync = 0;
        core::setSchrittNaht([&](core::Schritt s, const QString&) {
            if (s == core::Schritt::OrdnerSichern && ++ordnerSync == 2) // the folder after the second rename
                QFile::rename(pfad, pfad + QStringLiteral(".weg"));
            return 0;
        });
        EXPECT_NO_THROW(f.aktualisierenKlick());
        core::setSchrittNaht({});
        EXPECT_EQ(ordnerSync, 2);
        EXPECT_EQ(meldungen.letzte().toStdString(),
                  (QStringLiteral("Die neuen Ziehungen von 6 aus 45 sind gespeichert, lassen sich aber nicht öffnen.\r\n"
                                  "Datei nicht gefunden: ")
                   + pfad + QStringLiteral(" \r\n") + kOeffnenRat)
                      .toStdString());
        EXPECT_EQ(meldungen.anzahl(platform::Error), 1);
        EXPECT_EQ(o.lesen(weg + QStringLiteral(".weg")), weg == kAT ? z : t);
        auto& m = core::modul();
        EXPECT_EQ(m.anzahlZiehungen(), weg == kAT ? 0 : 5);
        EXPECT_EQ(m.zeitraumBis, m.anzahlZiehungen());
        EXPECT_EQ(text(f, "Label3_3"),
                  weg == kAT ? QStringLiteral("Ziehungsdatei nicht geöffnet") : QStringLiteral("17.01.2024 "));
        EXPECT_FALSE(aktiv(f));
    }
}

// The second rename is refused, the first file gets its old content back, and
// then the draws file cannot be opened again: the download failed, and the
// message says so, with both reasons; nothing claims new files on the disk.
// Where the rights refuse the open, their own advice says what to do.
TEST_F(Download, AReopenAfterAFailedReplacementKeepsTheFailure)
{
    struct Fall {
        const char* was;
        int oeffnen; // the errno of the open
        QString grund; // what the open says
    };
    for (const Fall& fall : {Fall{"access error", EIO, QStringLiteral("Zugriffsfehler: ")},
                             Fall{"no right to write", EACCES, QStringLiteral("Keine Schreibrechte: ")}}) {
        SCOPED_TRACE(fall.was);
        ordner_ = QStringLiteral("t%1").arg(++zaehler_);
        TestOrdner o;
        neuereServerKopie(o);
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
        Meldungen meldungen;
        draws::Form45 f;
        f.laden();
        ASSERT_TRUE(aktiv(f));
        const QString pfad = o.pfad(kAT);
        int umbenennen = 0;
        core::setSchrittNaht([&](core::Schritt s, const QString& p) {
            if (s == core::Schritt::Umbenennen && ++umbenennen == 2) // the second file's rename
                return EIO;
            return s == core::Schritt::Oeffnen && p == pfad ? fall.oeffnen : 0;
        });
        EXPECT_NO_THROW(f.aktualisierenKlick());
        core::setSchrittNaht({});
        const QString rat = fall.oeffnen == EACCES ? core::schreibsperreText(EACCES, o.pfad(), pfad).trimmed() + u' '
                                                   : kOeffnenRat;
        EXPECT_EQ(meldungen.letzte().toStdString(),
                  (draws::kDownloadFehler + QStringLiteral("\r\n") + core::dateiFehlerText(QFileDevice::RenameError)
                   + QStringLiteral("; danach ließ sich eine Datei nicht wieder öffnen (") + fall.grund + pfad
                   + QStringLiteral(") \r\n") + rat)
                      .toStdString());
        EXPECT_EQ(meldungen.anzahl(platform::Error), 1);
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(o.lesen(kAT1), t);
        EXPECT_EQ(core::modul().anzahlZiehungen(), 0);
        EXPECT_EQ(text(f, "Label3_3"), QStringLiteral("Ziehungsdatei nicht geöffnet"));
    }
}

// The reopen after a download was refused, so a file stays closed and the local
// history reads as empty: any copy on the server then looks newer. The next
// download replaces nothing, not even with an older copy, and says which file
// is not open and what to do.
TEST_F(Download, AClosedFileIsNeverReplacedByTheNextDownload)
{
    for (const QString& zu : {kAT, kAT1}) {
        SCOPED_TRACE(qPrintable(zu));
        ordner_ = QStringLiteral("t%1").arg(++zaehler_);
        TestOrdner o;
        neuereServerKopie(o);
        Meldungen meldungen;
        const QString pfad = o.pfad(zu);
        {
            draws::Form45 f;
            f.laden();
            ASSERT_TRUE(aktiv(f));
            oeffnenEinmalVerweigern(pfad);
            f.aktualisierenKlick();
            core::setSchrittNaht({});
        }
        ASSERT_EQ(meldungen.anzahl(platform::Error), 1) << qPrintable(meldungen.letzte());
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1); // the five draws now stored
        ASSERT_EQ(z, ziehungsBytes(mittwochSonntag(5)));
        // What would lose data: an older copy, or the same draws with fewer winners.
        if (zu == kAT)
            servieren(ziehungsBytes(mittwochSonntag(4)), trefferBytes(4));
        else
            servieren(z, trefferBytes(1));

        draws::Form45 f;
        // The draws on disk are not "keine": the closed file is named as such.
        EXPECT_EQ(text(f, "Label3_3"),
                  zu == kAT ? QStringLiteral("Ziehungsdatei nicht geöffnet") : QStringLiteral("17.01.2024"));
        f.laden();
        ASSERT_TRUE(aktiv(f)); // offered: the closed file shows nothing, or no winners, to compare
        f.aktualisierenKlick();
        EXPECT_EQ(meldungen.letzte().toStdString(),
                  (draws::kDownloadFehler + QStringLiteral("\r\n") + core::modul().dateienNichtOffen() + u' ')
                      .toStdString());
        EXPECT_TRUE(meldungen.letzte().contains(QStringLiteral("\"%1\" ließ sich").arg(pfad)));
        EXPECT_EQ(meldungen.anzahl(platform::Error), 2);
        EXPECT_FALSE(meldungen.enthaelt(platform::Information, QStringLiteral("Aktualisierung von 6 aus 45 war erfolgreich")));
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(o.lesen(kAT1), t);
    }
}

// A program stopped between the renames of the two files leaves the server's draws
// beside the old winners; the next opening offers the update again and completes it.
TEST_F(Download, UpdateCutShortBetweenTheTwoFilesIsCompletedByTheNext)
{
    TestOrdner o;
    const auto [z, t] = neuereServerKopie(o);
    Meldungen meldungen;
    auto& m = core::modul();
    QByteArray zHalb, tHalb; // the files on disk at the moment of the stop
    testhilfe::umbenennenPruefen([&](std::size_t umbenennung) {
        if (umbenennung == 1) { // between the two renames
            zHalb = o.lesen(kAT);
            tHalb = o.lesen(kAT1);
        }
        return true;
    });
    {
        draws::Form45 f;
        f.laden();
        ASSERT_TRUE(aktiv(f));
        f.aktualisierenKlick();
    }
    core::setSchrittNaht({});
    ASSERT_EQ(zHalb, z);
    ASSERT_EQ(tHalb, trefferBytes(3));
    m.dateienSchliessen();
    o.schreiben(kAT, zHalb);
    o.schreiben(kAT1, tHalb);
    o.starten();
    meldungen.liste.clear();

    draws::Form45 f;
    f.laden();
    EXPECT_EQ(text(f, "Label3_3"), text(f, "Label3_4"));
    ASSERT_TRUE(aktiv(f));
    f.aktualisierenKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Aktualisierung von 6 aus 45 war erfolgreich")));
    EXPECT_EQ(o.lesen(kAT), z);
    EXPECT_EQ(o.lesen(kAT1), t);
    EXPECT_EQ(m.treffer.lesenAlles(), t);
    EXPECT_FALSE(aktiv(f));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Ziehungen/test.dat"))));

    // Once complete, the same server copy is not offered again.
    draws::Form45 g;
    g.laden();
    EXPECT_FALSE(aktiv(g));
}

// Winners missing locally are offered only when the server has more of them.
TEST_F(Download, ShortWinnersOfferedOnlyForMoreWinnersOnTheServer)
{
    const struct { int serverTreffer; bool angeboten; } faelle[] = {{4, true}, {3, false}, {2, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.serverTreffer);
        ordner_ = QStringLiteral("t%1").arg(++zaehler_);
        TestOrdner o;
        o.ziehungenSchreiben(1, mittwochSonntag(5));
        o.schreiben(kAT1, trefferBytes(3));
        o.starten();
        serverAdresseSetzen(server_->basis(ordner_));
        const QByteArray z = o.lesen(kAT), tAlt = o.lesen(kAT1);
        const QByteArray t = trefferBytes(fall.serverTreffer, 4);
        servieren(z, t);
        Meldungen meldungen;
        draws::Form45 f;
        f.laden();
        EXPECT_EQ(aktiv(f), fall.angeboten);
        f.aktualisierenKlick(); // also when forced
        EXPECT_EQ(o.lesen(kAT1), fall.angeboten ? t : tAlt);
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(meldungen.anzahl(platform::Error), fall.angeboten ? 0 : 1);
    }
}

TEST_F(Download, PeriodStartNeverStaysAboveTheNewLastDraw)
{
    TestOrdner o;
    lokalAnlegen(o, mittwochSonntag(5));
    auto& m = core::modul();
    m.zeitraumSetzen(5, m.zeitraumBis);
    m.zeitraumListen();
    // Fewer draws on the server, but a later last one.
    servieren(ziehungsBytes(mittwochSonntag(3, QDate(2024, 2, 7))), trefferBytes(3));
    Meldungen meldungen;
    draws::Form45 f;
    f.laden();
    ASSERT_TRUE(aktiv(f));
    f.aktualisierenKlick();
    EXPECT_EQ(m.zeitraumBis, 3);
    EXPECT_GE(m.zeitraumVon, 1);
    EXPECT_LE(m.zeitraumVon, m.zeitraumBis);
    EXPECT_EQ(m.anzahlAusgewaehlt(core::AllDraws), m.zeitraumBis - m.zeitraumVon + 1);
}

TEST_F(Download, EqualOrOlderServerCopyIsNeverTaken)
{
    for (const int serverZiehungen : {3, 2}) {
        TestOrdner o;
        lokalAnlegen(o, mittwochSonntag(3));
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
        servieren(ziehungsBytes(mittwochSonntag(serverZiehungen)), trefferBytes(serverZiehungen, 9));
        Meldungen meldungen;
        draws::Form45 f;
        f.laden();
        EXPECT_FALSE(aktiv(f)) << serverZiehungen;
        EXPECT_EQ(text(f, "Label3_4"), serverZiehungen == 3 ? QStringLiteral("10.01.2024") : QStringLiteral("07.01.2024"));
        f.aktualisierenKlick(); // even when forced
        EXPECT_TRUE(meldungen.enthaelt(platform::Error, draws::kDownloadFehler));
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(o.lesen(kAT1), t);
    }
}

TEST_F(Download, BrokenServerCopiesLeaveBothLocalFilesUnchanged)
{
    const QByteArray neu = ziehungsBytes(mittwochSonntag(5));
    const QByteArray html = QByteArray("<!DOCTYPE html><html><body><h1>Wartung</h1></body></html>").leftJustified(2 * 152, ' ');
    struct Fall {
        const char* was;
        QByteArray ziehungen; // empty: the file is missing (404)
        QByteArray treffer;
        bool probeScheitert;
    };
    const Fall faelle[] = {
        {"404 for both files", {}, {}, true},
        {"404 for the winners file", neu, {}, false},
        {"HTML page with status 200", html, trefferBytes(5), true},
        {"truncated draws file", neu.left(neu.size() - 30), trefferBytes(5), true},
        {"truncated winners file", neu, trefferBytes(5).left(500), false},
        {"winners file longer than the draws file", neu, trefferBytes(6), false},
        {"number out of range", mitFeld(neu, 5, 8, "77"), trefferBytes(5), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ++zaehler_;
        ordner_ = QStringLiteral("t%1").arg(zaehler_);
        TestOrdner o;
        lokalAnlegen(o, mittwochSonntag(3));
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
        servieren(neu, trefferBytes(5)); // sound when the window opens ...
        Meldungen meldungen;
        draws::Form45 f;
        f.laden();
        ASSERT_TRUE(aktiv(f));
        // ... broken by the time "aktualisieren" is pressed
        server_->entfernen(ordner_ + QStringLiteral("/Zifferon_AT.dat"));
        server_->entfernen(ordner_ + QStringLiteral("/Zifferon_AT1.dat"));
        if (!fall.ziehungen.isEmpty())
            server_->ablegen(ordner_ + QStringLiteral("/Zifferon_AT.dat"), fall.ziehungen);
        if (!fall.treffer.isEmpty())
            server_->ablegen(ordner_ + QStringLiteral("/Zifferon_AT1.dat"), fall.treffer);
        f.aktualisierenKlick();
        EXPECT_TRUE(meldungen.enthaelt(platform::Error, draws::kDownloadFehler));
        EXPECT_FALSE(meldungen.enthaelt(platform::Information, QStringLiteral("Aktualisierung von 6 aus 45 war erfolgreich")));
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(o.lesen(kAT1), t);
        EXPECT_EQ(core::modul().anzahlZiehungen(), 3);
        EXPECT_EQ(core::modul().zeitraumBis, 3);

        // A window opened on a broken draws file shows no server date and offers nothing;
        // the probe fetches only the draws file, so a broken winners file shows at the press.
        draws::Form45 g;
        g.laden();
        EXPECT_EQ(aktiv(g), !fall.probeScheitert);
        if (fall.probeScheitert) {
            EXPECT_EQ(text(g, "Label3_4"), QStringLiteral("nicht verfügbar"));
        }
        // No draws file at all on the server: said in words, naming the file.
        EXPECT_EQ(meldungen.enthaelt(platform::Information,
                                     QStringLiteral("Der Server hat keine Ziehungen für 6 aus 45: die Datei "
                                                    "\"Zifferon_AT.dat\" gibt es dort nicht (HTTP-Status 404).\n"
                                                    "Bitte prüfen Sie die Serveradresse unter Info - Hinweis. ")),
                  fall.ziehungen.isEmpty());
    }
}

TEST_F(Download, ServerThatNeverAnswersTimesOutAndChangesNothing)
{
    StummerServer stumm;
    draws::setAbrufZeitlimit(600);
    TestOrdner o;
    lokalAnlegen(o, mittwochSonntag(3));
    serverAdresseSetzen(stumm.basis());
    const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
    Meldungen meldungen;
    draws::Form45 f;
    // The window keeps its event loop running while it waits: a timer due at once
    // runs inside the wait, however busy the machine (it is due long before the
    // time limit, and due timers run in the order they fall due).
    QString waehrendDesWartens;
    QTimer::singleShot(0, &f, [&] { waehrendDesWartens = text(f, "Label3_4"); });
    f.laden();
    EXPECT_EQ(waehrendDesWartens, QStringLiteral("wird abgefragt ..."));
    EXPECT_EQ(text(f, "Label3_4"), QStringLiteral("nicht verfügbar"));
    EXPECT_FALSE(aktiv(f));
    f.aktualisierenKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, draws::kDownloadFehler));
    EXPECT_EQ(o.lesen(kAT), z);
    EXPECT_EQ(o.lesen(kAT1), t);
}

TEST_F(Download, RefusesWhenTheGameWasSwitched)
{
    TestOrdner o;
    lokalAnlegen(o, mittwochSonntag(3));
    servieren(ziehungsBytes(mittwochSonntag(5)), trefferBytes(5));
    const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
    Meldungen meldungen;
    draws::Form45 f;
    f.laden();
    ASSERT_TRUE(aktiv(f));
    core::modul().spielWechseln(2);
    f.aktualisierenKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    EXPECT_EQ(o.lesen(kAT), z);
    EXPECT_EQ(o.lesen(kAT1), t);
    EXPECT_TRUE(o.lesen(QStringLiteral("/Ziehungen/Zifferon_EU.dat")).isEmpty());
}

TEST_F(Download, InvalidServerAddressFetchesNothing)
{
    TestOrdner o;
    lokalAnlegen(o, mittwochSonntag(3));
    serverAdresseSetzen(QStringLiteral("ftp://127.0.0.1/x"));
    draws::Form45 f;
    f.laden();
    EXPECT_FALSE(aktiv(f));
    EXPECT_EQ(text(f, "Label3_4"), QStringLiteral("keine gültige Serveradresse"));
}

TEST_F(Download, RealHistoryIntoAFreshInstallationThenBrowse)
{
    if (!echteDatenVorhanden())
        GTEST_SKIP() << "no real draw results beside the project";
    const std::vector<Ziehung> echt = echteZiehungen(1);
    ASSERT_GT(echt.size(), 1000u);
    const QByteArray z = ziehungsBytes(echt);
    const QByteArray t = trefferBytes(static_cast<int>(echt.size()) - 10);
    TestOrdner o;
    o.starten(); // no draws at all
    serverAdresseSetzen(server_->basis(ordner_));
    servieren(z, t);
    Meldungen meldungen;
    draws::Form45 f;
    EXPECT_EQ(text(f, "Label3_3"), QStringLiteral("keine"));
    f.laden();
    EXPECT_EQ(text(f, "Label3_4"), core::datumLang(echt.back().datum));
    ASSERT_TRUE(aktiv(f));
    f.aktualisierenKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Aktualisierung von 6 aus 45 war erfolgreich")));
    EXPECT_EQ(o.lesen(kAT), z);
    EXPECT_EQ(o.lesen(kAT1), t);
    const int n = static_cast<int>(echt.size());
    EXPECT_EQ(core::modul().zeitraumBis, n);

    auto* browser = new draws::Form7;
    EXPECT_EQ(text(*browser, "Label15"), QString::number(n) + QStringLiteral(" von ") + QString::number(n));
    EXPECT_EQ(text(*browser, "Label7"), QStringLiteral(" ") + core::datumLang(echt.back().datum));
    delete browser;
}

// ---- the update page ----------------------------------------------------------

TEST_F(Download, UpdatePageShownWithoutScriptsAndOnlyWebLinksOpen)
{
    TestOrdner o;
    lokalAnlegen(o, mittwochSonntag(1));
    server_->ablegen(ordner_ + QStringLiteral("/Qm4Tz7Rb.htm"),
                     "<html><head><script>document.write('SKRIPT')</script></head><body>"
                     "<p>Neue Version 12.02 verf\xc3\xbcgbar</p><a href=\"neu.htm\">mehr</a></body></html>");
    std::vector<QUrl> geoeffnet;
    platform::setShellOeffner([&](const QUrl& u) { geoeffnet.push_back(u); });
    draws::Form47 f;
    f.laden();
    const QString seite = f.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"))->toPlainText();
    EXPECT_TRUE(seite.contains(QStringLiteral("Neue Version 12.02 verfügbar"))) << qPrintable(seite);
    EXPECT_FALSE(seite.contains(QStringLiteral("SKRIPT"))) << qPrintable(seite);

    f.verweisOeffnen(QUrl(QStringLiteral("neu.htm")));
    f.verweisOeffnen(QUrl(QStringLiteral("javascript:alert(1)")));
    f.verweisOeffnen(QUrl(QStringLiteral("file:///etc/passwd")));
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], QUrl(server_->basis(ordner_) + QStringLiteral("/neu.htm")));
}

TEST_F(Download, UpdatePageMissingOrAddressUnusable)
{
    TestOrdner o;
    lokalAnlegen(o, mittwochSonntag(1));
    {
        draws::Form47 f; // nothing served: 404
        f.laden();
        EXPECT_TRUE(f.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"))->toPlainText().startsWith(
            QStringLiteral("Die Update-Seite konnte nicht geladen werden")));
    }
    serverAdresseSetzen(QStringLiteral("javascript:alert(1)"));
    draws::Form47 f;
    f.laden();
    EXPECT_TRUE(f.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"))->toPlainText().startsWith(
        QStringLiteral("Die Serveradresse ist keine")));
}

} // namespace

namespace {

// Three draws with their winners, the installation opened.
void dreiMitTreffern(TestOrdner& o)
{
    o.ziehungenSchreiben(1, mittwochSonntag(3));
    o.schreiben(kAT1, trefferBytes(3));
    o.starten();
}

// While a file is closed (its reopen after the last replacement refused) the
// replacement itself refuses, whoever calls it: it names the closed file, starts
// no write and leaves both files as they are.
TEST(ZiehungsDateienErsetzen, AClosedFileIsNeverReplaced)
{
    for (const QString& zu : {kAT, kAT1}) {
        SCOPED_TRACE(qPrintable(zu));
        TestOrdner o;
        dreiMitTreffern(o);
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
        auto& m = core::modul();
        geschlossenLassen(o.pfad(zu));
        const QString nichtOffen = m.dateienNichtOffen();
        ASSERT_FALSE(nichtOffen.isEmpty());

        int schritte = 0;
        core::setSchrittNaht([&](core::Schritt, const QString&) {
            ++schritte;
            return 0;
        });
        QString fehler;
        bool gespeichert = true;
        EXPECT_FALSE(
            m.ziehungsDateienErsetzen(ziehungsBytes(mittwochSonntag(5)), trefferBytes(5), &fehler, &gespeichert));
        core::setSchrittNaht({});
        EXPECT_EQ(fehler, nichtOffen);
        EXPECT_FALSE(gespeichert);
        EXPECT_EQ(schritte, 0);
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(o.lesen(kAT1), t);
        EXPECT_EQ(m.dateienNichtOffen(), nichtOffen); // still closed: nothing was opened again
    }
}

TEST(ZiehungsDateienErsetzen, AFileThatCannotBeWrittenLeavesBothAsTheyWere)
{
    for (const QString& versperrt : {kAT, kAT1}) {
        SCOPED_TRACE(qPrintable(versperrt));
        TestOrdner o;
        dreiMitTreffern(o);
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
        // A folder in place of one of the files: it cannot be replaced.
        const QString pfad = o.pfad(versperrt);
        const QByteArray alt = versperrt == kAT ? z : t;
        ASSERT_TRUE(QFile::remove(pfad));
        ASSERT_TRUE(QDir().mkpath(pfad));
        auto& m = core::modul();
        EXPECT_FALSE(m.ziehungsDateienErsetzen(ziehungsBytes(mittwochSonntag(5)), trefferBytes(5)));
        EXPECT_EQ(o.lesen(versperrt == kAT ? kAT1 : kAT), versperrt == kAT ? t : z); // the other file
        ASSERT_TRUE(QDir().rmdir(pfad));
        o.schreiben(versperrt, alt);
        EXPECT_EQ(m.anzahlZiehungen(), 3);
        EXPECT_EQ(m.zeitraumBis, 3);
        for (const QString& d : QDir(o.pfad(QStringLiteral("/Ziehungen"))).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(core::istRestDatei(d)) << "work file left behind: " << qPrintable(d);
    }
}

} // namespace
