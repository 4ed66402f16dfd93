/*
 * Tests the program module core::modul() on a test installation built by TestOrdner. The areas
 * covered are start-up, the draw period and its selection columns, the gap listing, the
 * fixed-length RecordFile, the parameter writer, game switching, the winners file and replacing
 * both draw files. Each test makes a fresh folder, optionally breaks it or writes draws, and then
 * calls starten(), which loads the module's shared state. Calls such as auswahlSetzen,
 * zeitraumSetzen and zeitraumListen then act on that state. Failures while opening surface as
 * core::FileError carrying a number.
 */
#include "core/install.h"
#include "core/module1.h"
#include "core/safewrite.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <utility>

using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {
// Builds a draw on the given date with fixed numbers 1 to 7; these tests depend only on the dates.
Ziehung am(int j, int m, int t) { return {QDate(j, m, t), {1, 2, 3, 4, 5, 6, 7}}; }
} // namespace

// A fresh installation has game 1 and no draws, so the period is 1..0, every column counts 0 and
// the text is that of the full selection.
TEST(Start, FrischeInstallationHatLeerenZeitraum)
{
    TestOrdner o;
    o.starten();
    auto& m = core::modul();
    EXPECT_EQ(m.spielArt, 1);
    EXPECT_EQ(m.zeitraumVon, 1);
    EXPECT_EQ(m.zeitraumBis, 0);
    EXPECT_TRUE(m.zeitraumText.isEmpty());
    EXPECT_EQ(m.auswahlText, QStringLiteral("alle (inkl. Bonus)"));
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(m.anzahlAusgewaehlt(c), 0);
    EXPECT_FLOAT_EQ(m.tippPreis, 1.2f);
}

// Each case breaks one part of a fresh installation before starting, and starting must throw
// FileError with one of the listed numbers rather than continue.
TEST(Start, InstallationsfehlerEndenMitDateifehler)
{
    struct Fall {
        const char* was;
        std::function<void(const TestOrdner&)> kaputt;
    };
    const Fall faelle[] = {
        {"Datenversion 11", [](const TestOrdner& o) {
             QByteArray p = o.lesen("/Zifferon.par");
             // Overwrites the two bytes after the game digit in the second 135-byte record, which
             // the case names as the data version.
             p.replace(135 + 129, 2, "11");
             o.schreiben("/Zifferon.par", p);
         }},
        {"keine Parameterdatei", [](const TestOrdner& o) { QFile::remove(o.pfad("/Zifferon.par")); }},
        {"gespeichertes Spiel 7", [](const TestOrdner& o) { o.spielSetzen(7); }},
        {"Ziehungsdatei fehlt", [](const TestOrdner& o) { QFile::remove(o.pfad("/Ziehungen/Zifferon_AT.dat")); }},
        {"Gewinnerdatei fehlt", [](const TestOrdner& o) { QFile::remove(o.pfad("/Ziehungen/Zifferon_AT1.dat")); }},
        {"Ordner fehlt", [](const TestOrdner& o) { QDir(o.pfad("/Ziehungen")).removeRecursively(); }},
    };
    for (const Fall& f : faelle) {
        TestOrdner o;
        f.kaputt(o);
        try {
            o.starten();
            ADD_FAILURE() << f.was << ": kein Fehler";
        } catch (const core::FileError& e) {
            EXPECT_TRUE(QList<int>({52, 53, 63, 76}).contains(e.nummer())) << f.was << " " << e.nummer();
        }
        // Opening never creates a missing file.
        if (QString(f.was) == QLatin1String("Ziehungsdatei fehlt")) {
            EXPECT_FALSE(QFile::exists(o.pfad("/Ziehungen/Zifferon_AT.dat")));
        }
    }
}

// Game 3 uses the AT2/AT3 file pair and the LP_ prefix, and it loads both the tip price and the
// Joker price.
TEST(Start, LottoPlusLaedtPreisAusSatz1)
{
    TestOrdner o;
    o.spielSetzen(3);
    o.starten();
    auto& m = core::modul();
    EXPECT_EQ(m.spielArt, 3);
    EXPECT_EQ(m.ziehungsDatei, QStringLiteral("/Ziehungen/Zifferon_AT2.dat"));
    EXPECT_EQ(m.trefferDatei, QStringLiteral("/Ziehungen/Zifferon_AT3.dat"));
    EXPECT_FLOAT_EQ(m.tippPreis, 1.2f);
    EXPECT_FLOAT_EQ(m.jokerPreis, 1.5f);
    EXPECT_EQ(m.spielPraefix(), QStringLiteral("LP_"));
    EXPECT_EQ(m.datenOrdner(), QStringLiteral("/Daten/LP/"));
    EXPECT_EQ(m.hoechsteZahl(), 45);
}

// Per game, each weekday falls into a selection column. anzahl holds the count per column and text
// holds the label after selecting that column; index 0 is unused.
TEST(Zeitraum, ListenJeSpielUndAuswahl)
{
    struct Fall {
        int spiel;
        std::vector<Ziehung> ziehungen;
        int anzahl[6];
        const char* text[6];
    };
    const Fall faelle[] = {
        // Wednesday, Sunday, Saturday (Bonus)
        {1, {am(2024, 1, 3), am(2024, 1, 7), am(2024, 1, 13)}, {0, 1, 1, 2, 1, 3},
         {"", "Mi. Ziehungen", "So. Ziehungen", "Mi. + So. Ziehungen", "Bonus Ziehungen", "alle (inkl. Bonus)"}},
        {3, {am(2024, 1, 3), am(2024, 1, 7), am(2024, 1, 13)}, {0, 1, 1, 2, 1, 3},
         {"", "Mi. Ziehungen", "So. Ziehungen", "Mi. + So. Ziehungen", "Bonus Ziehungen", "alle (inkl. Bonus)"}},
        // Tuesday, Friday, Wednesday: Friday and Wednesday both in column 2
        {2, {am(2024, 1, 2), am(2024, 1, 5), am(2024, 1, 10)}, {0, 1, 2, 0, 0, 3},
         {"", "Di. Ziehungen", "Fr. Ziehungen", "Di. + Fr. Ziehungen", "Bonus Ziehungen", "alle Ziehungen"}},
        // Monday, Thursday
        {4, {am(2024, 1, 1), am(2024, 1, 4)}, {0, 1, 1, 0, 0, 2},
         {"", "Mo. Ziehungen", "Do. Ziehungen", "Mo. + Do. Ziehungen", "Bonus Ziehungen", "alle Ziehungen"}},
    };
    for (const Fall& f : faelle) {
        TestOrdner o;
        o.spielSetzen(f.spiel);
        o.ziehungenSchreiben(f.spiel, f.ziehungen);
        o.starten();
        auto& m = core::modul();
        for (int c = 1; c <= 5; ++c) {
            // Counts are read before selecting column c, so they do not depend on the current
            // selection.
            EXPECT_EQ(m.anzahlAusgewaehlt(c), f.anzahl[c]) << "Spiel " << f.spiel << " Spalte " << c;
            m.auswahlSetzen(c);
            m.zeitraumListen();
            EXPECT_EQ(m.auswahlText, QString::fromUtf8(f.text[c])) << f.spiel << "/" << c;
        }
        // Row numbers: all draws in column 5, ascending.
        for (int r = 1; r <= static_cast<int>(f.ziehungen.size()); ++r)
            EXPECT_EQ(m.ziehungsListen(r, 5), r);
        // The buffer holds the last draw of the period.
        EXPECT_EQ(m.ziehungSatz.datum(), f.ziehungen.back().datum);
    }
}

// The records are Wednesday 3rd, Sunday 7th, Saturday 13th (Bonus) and Wednesday 10th, in file
// order rather than date order.
TEST(Zeitraum, BonusSpalteUndZaehlen)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, {am(2024, 1, 3), am(2024, 1, 7), am(2024, 1, 13), am(2024, 1, 10)});
    o.starten();
    auto& m = core::modul();
    // The first Bonus draw is record 3.
    EXPECT_EQ(m.ziehungsListen(1, 4), 3);
    EXPECT_EQ(m.ziehungsListen(1, 1), 1);
    // The second Wednesday is record 4, because ziehungsListen follows record order.
    EXPECT_EQ(m.ziehungsListen(2, 1), 4);
    m.auswahlSetzen(core::BonusDraws);
    int zaehler = 0;
    // With the Bonus column selected, ziehungZaehlen adds one only for a read draw in that column,
    // so one of the four counts.
    for (int r = 1; r <= 4; ++r) {
        m.ziehungLesen(r);
        m.ziehungZaehlen(zaehler);
    }
    EXPECT_EQ(zaehler, 1);

    // A period of one draw names its date twice.
    m.zeitraumSetzen(2, 2);
    m.zeitraumListen();
    EXPECT_EQ(m.zeitraumText, QStringLiteral("07.01.2024  -  07.01.2024"));
    EXPECT_EQ(m.anzahlAusgewaehlt(5), 1);
}

// For EuroDreams the first draw day is Monday, so the Thursday draw is not counted.
TEST(Zeitraum, EuroDreamsErsterZiehungstag)
{
    TestOrdner o;
    o.spielSetzen(4);
    o.ziehungenSchreiben(4, {am(2024, 1, 1), am(2024, 1, 4)});
    o.starten();
    auto& m = core::modul();
    m.auswahlSetzen(core::FirstDrawDay);
    int zaehler = 0;
    m.ziehungLesen(1);
    m.ziehungZaehlen(zaehler);
    m.ziehungLesen(2);
    m.ziehungZaehlen(zaehler);
    EXPECT_EQ(zaehler, 1);
}

// Twelve records dated in turn on the 3rd, 10th, 17th and 24th of January.
TEST(Abstaende, BeispielMitDurchschnitt)
{
    TestOrdner o;
    std::vector<Ziehung> z;
    for (int i = 0; i < 12; ++i)
        z.push_back(am(2024, 1, 3 + 7 * (i % 4)));
    o.ziehungenSchreiben(1, z);
    o.starten();
    // The list starts with 0, followed by the hit record numbers. Each hit line shows the hit's
    // date and its gap: the record number minus 1 for the first hit (3 gives +2), the difference
    // for later ones (5 minus 3 gives +2).
    const QStringList zeilen = core::modul().abstaende({0, 3, 5, 9, 12});
    ASSERT_EQ(zeilen.size(), 5);
    // Records 1..12 are dated 03., 10., 17., 24.01. in turn.
    EXPECT_EQ(zeilen[1], QStringLiteral("17.01.24    + 2"));
    EXPECT_EQ(zeilen[2], QStringLiteral("03.01.24    + 2"));
    EXPECT_EQ(zeilen[3], QStringLiteral("03.01.24    + 4"));
    EXPECT_EQ(zeilen[4], QStringLiteral("24.01.24    + 3"));
    // gaps 2, 2, 4, 3: 11 / 4 rounds to 3; the last hit is zeitraumBis: since 0
    EXPECT_EQ(zeilen[0], QStringLiteral(" 0 > 3"));

    const QStringList beispiel = core::modul().abstaende({0, 3, 5, 9});
    // gaps 2, 2, 4 after the first: 8 / 3 rounds to 3; 3 draws since the last hit
    EXPECT_EQ(beispiel[0], QStringLiteral(" 3 > 3"));
    EXPECT_EQ(beispiel[2], QStringLiteral("03.01.24    + 2"));

    // A first hit at the first draw gives gap 0.
    EXPECT_EQ(core::modul().abstaende({0, 1})[1], QStringLiteral("03.01.24    + 0"));
}

// The file holds 30 whole records plus a 10-byte tail, opened with room for at most 31 records.
TEST(RecordFile, GanzeSaetzeUndGrenzen)
{
    TestOrdner o;
    QByteArray inhalt;
    for (int i = 0; i < 30; ++i)
        inhalt += testhilfe::ziehungSatz(am(2024, 1, 3)).encode();
    o.schreiben("/Ziehungen/Zifferon_AT.dat", inhalt + QByteArray(10, 'x')); // trailing partial record
    core::RecordFile f(core::kDrawRecordLaenge, 31);
    f.oeffnen(o.pfad("/Ziehungen/Zifferon_AT.dat"));
    // The partial tail is not counted.
    EXPECT_EQ(f.anzahl(), 30);
    // Reads are valid only for 1..anzahl().
    EXPECT_THROW(f.lesen(0), core::FileError);
    EXPECT_THROW(f.lesen(31), core::FileError);
    // A write may append only the next record (31 while 30 exist), never skip ahead.
    EXPECT_THROW(f.schreiben(32, inhalt.left(152)), core::FileError);
    f.schreiben(31, inhalt.left(152)); // the 31st draw at bytes 4,560..4,711
    EXPECT_EQ(f.anzahl(), 31);
    EXPECT_THROW(f.schreiben(32, inhalt.left(152)), core::FileError); // beyond the maximum
    f.schliessen();
    // The appended record starts at 30 × 152 and so overwrites the 10-byte tail, leaving exactly
    // 31 whole records.
    EXPECT_EQ(o.lesen("/Ziehungen/Zifferon_AT.dat").size(), 31 * 152);

    // Opening a missing file throws and creates nothing.
    core::RecordFile fehlt(core::kDrawRecordLaenge);
    EXPECT_THROW(fehlt.oeffnen(o.pfad("/Ziehungen/gibtsnicht.dat")), core::FileError);
    EXPECT_FALSE(QFile::exists(o.pfad("/Ziehungen/gibtsnicht.dat")));
}

// 32768 records are written, but the period and the count stop at 32767.
TEST(Zeitraum, MehrAls32767SaetzeLaufenNichtUeber)
{
    TestOrdner o;
    const QByteArray satz = testhilfe::ziehungSatz(am(2024, 1, 3)).encode();
    o.schreiben("/Ziehungen/Zifferon_AT.dat", satz.repeated(32768));
    o.starten();
    EXPECT_EQ(core::modul().zeitraumBis, 32767);
    EXPECT_EQ(core::modul().anzahlAusgewaehlt(5), 32767);
}

// Record 4 starts at byte 3 × 135, and value1 is its first four bytes; every other byte of the
// file must stay as it was.
TEST(Parameter, SchreiberAendertNurEigeneFelder)
{
    TestOrdner o;
    o.starten();
    const QByteArray vorher = o.lesen("/Zifferon.par");
    core::modul().parameterAendern(4, [](core::ParameterRecord& r) { r.value1 = 3.0f; });
    const QByteArray nachher = o.lesen("/Zifferon.par");
    ASSERT_EQ(nachher.size(), vorher.size());
    for (int i = 0; i < vorher.size(); ++i)
        if (i < 3 * 135 || i >= 3 * 135 + 4) {
            EXPECT_EQ(vorher[i], nachher[i]) << "Byte " << i;
        }
    EXPECT_NE(vorher.mid(3 * 135, 4), nachher.mid(3 * 135, 4));
}

// A settings change is on disk when it returns; one the disk refuses leaves
// the old settings, in the file and as the program reads them.
TEST(Parameter, AufDerPlatteOderGarNicht)
{
    TestOrdner o;
    o.starten();
    const QString par = o.pfad("/Zifferon.par");
    const QByteArray vorher = o.lesen("/Zifferon.par");
    int gesichert = 0;
    int fehler = EIO;
    // The hook sees each save step with its path and returns an errno value: EIO the first time,
    // then 0 via std::exchange.
    core::setSchrittNaht([&](core::Schritt st, const QString& pfad) {
        EXPECT_EQ(st, core::Schritt::DatenSichern);
        EXPECT_EQ(pfad, par);
        ++gesichert;
        return std::exchange(fehler, 0);
    });
    // The refused save throws FileError, and both the file and the value the module reads still
    // match the old record.
    EXPECT_THROW(core::modul().parameterAendern(4, [](core::ParameterRecord& r) { r.value1 = 3.0f; }), core::FileError);
    EXPECT_EQ(o.lesen("/Zifferon.par"), vorher);
    EXPECT_EQ(core::modul().parameterLesen(4).value1, core::ParameterRecord::decode(QByteArrayView(vorher).sliced(3 * core::kParameterRecordLaenge, core::kParameterRecordLaenge)).value1);
    gesichert = 0;
    // The second change succeeds with exactly one save step.
    core::modul().parameterAendern(4, [](core::ParameterRecord& r) { r.value1 = 3.0f; });
    // Clears the hook so that later tests save normally.
    core::setSchrittNaht({});
    EXPECT_EQ(gesichert, 1);
    EXPECT_EQ(core::modul().parameterLesen(4).value1, 3.0f);
}

// Switching game writes the game digit into the second record, resets the selection to all draws
// and sets the period to the new game's draws.
TEST(Spielwechsel, SchreibtSatz2UndSetztZeitraumZurueck)
{
    TestOrdner o;
    o.ziehungenSchreiben(2, {am(2024, 1, 2), am(2024, 1, 5)});
    o.starten();
    auto& m = core::modul();
    m.auswahlSetzen(core::FirstDrawDay);
    m.spielWechseln(2);
    EXPECT_EQ(m.spielArt, 2);
    EXPECT_EQ(o.lesen("/Zifferon.par").at(135 + 128), '2');
    EXPECT_EQ(m.zeitraumBis, 2);
    EXPECT_EQ(m.ziehungsAuswahl, core::AllDraws);
    EXPECT_EQ(m.auswahlText, QStringLiteral("alle Ziehungen"));
    m.spielWechseln(4); // no draws: an empty period, nothing read
    EXPECT_EQ(m.zeitraumBis, 0);
    EXPECT_TRUE(m.zeitraumText.isEmpty());
}

// Reading a winners record that does not exist yet gives zero winners.
TEST(Treffer, LueckeWirdMitNullsaetzenGefuellt)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, {am(2024, 1, 3), am(2024, 1, 7), am(2024, 1, 10)});
    o.starten();
    auto& m = core::modul();
    EXPECT_EQ(m.trefferLesen(2).winners[1], 0); // no record yet: zero winners
    core::WinnersRecord w;
    w.winners[3] = 50'000;
    // Writing record 3 into an empty file pads records 1 and 2 with zero bytes, 120 bytes per
    // record.
    m.trefferSchreiben(3, w);
    const QByteArray datei = o.lesen("/Ziehungen/Zifferon_AT1.dat");
    ASSERT_EQ(datei.size(), 3 * 120);
    EXPECT_EQ(datei.left(240), QByteArray(240, '\0'));
    EXPECT_EQ(m.trefferLesen(3).winners[3], 50'000);
}

// The period is narrowed to 3..3 first, so replacing the files with one record each must shrink it
// to 1..1.
TEST(DateienErsetzen, BeideZusammenUndZeitraumFolgt)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, {am(2024, 1, 3), am(2024, 1, 7), am(2024, 1, 10)});
    o.starten();
    auto& m = core::modul();
    m.zeitraumSetzen(3, m.zeitraumBis);
    const QByteArray neuZ = testhilfe::ziehungSatz(am(2024, 1, 3)).encode();
    const QByteArray neuT = core::WinnersRecord{}.encode();
    ASSERT_TRUE(m.ziehungsDateienErsetzen(neuZ, neuT));
    EXPECT_EQ(o.lesen("/Ziehungen/Zifferon_AT.dat"), neuZ);
    EXPECT_EQ(o.lesen("/Ziehungen/Zifferon_AT1.dat"), neuT);
    EXPECT_EQ(m.zeitraumBis, 1);
    EXPECT_EQ(m.zeitraumVon, 1);
    EXPECT_EQ(m.anzahlAusgewaehlt(5), 1);
    EXPECT_EQ(m.ziehungLesen(1).datum(), QDate(2024, 1, 3));
}

// A fresh installation creates the folder tree, a parameter file of nine 135-byte records and
// empty draw and winners files for all four games.
TEST(Installation, LegtBaumAnUndUeberschreibtNichts)
{
    TestOrdner o;
    for (const char* d : {"/Ziehungen", "/Daten/AT", "/Daten/EU", "/Daten/LP", "/Daten/DR", "/Spiele/TOP",
                          "/Garantie/EU", "/Fremd", "/Export/Ziehungen", "/Export/Spiele"})
        EXPECT_TRUE(QDir(o.pfad(d)).exists()) << d;
    const QByteArray par = o.lesen("/Zifferon.par");
    ASSERT_EQ(par.size(), 9 * 135);
    // The second record holds game digit 1, the two data-version bytes and then spaces.
    EXPECT_EQ(par.mid(135 + 128, 7), QByteArray("112    "));
    o.spielSetzen(2);
    const QByteArray geaendert = o.lesen("/Zifferon.par");
    // Installing again over an existing folder reports BereitsVorhanden and leaves the changed
    // parameter file untouched.
    EXPECT_EQ(core::installieren(o.pfad()), core::InstallErgebnis::BereitsVorhanden);
    EXPECT_EQ(o.lesen("/Zifferon.par"), geaendert);
    for (const char* f : {"Zifferon_AT.dat", "Zifferon_AT1.dat", "Zifferon_EU.dat", "Zifferon_EU1.dat",
                          "Zifferon_AT2.dat", "Zifferon_AT3.dat", "Zifferon_DR.dat", "Zifferon_DR1.dat"})
        EXPECT_EQ(QFileInfo(o.pfad(QStringLiteral("/Ziehungen/") + f)).size(), 0) << f;
}

// Whatever a window asks for, the period stays inside the draws: a start past
// the end or below 1 falls back to 1, an end past the last draw is the last one.
TEST(Zeitraum, ZeitraumSetzenBleibtGueltig)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, {am(2024, 1, 3), am(2024, 1, 7), am(2024, 1, 10), am(2024, 1, 14)});
    o.starten();
    auto& m = core::modul();
    struct Fall {
        int von, bis, vonDanach, bisDanach;
    };
    // With four draws: an end of 9 becomes 4, a start of 0 becomes 1, a start past the end (4..2
    // or 5..9) falls back to 1, and an end of -1 becomes 0.
    const Fall faelle[] = {{2, 3, 2, 3}, {1, 4, 1, 4}, {3, 9, 3, 4}, {0, 2, 1, 2}, {4, 2, 1, 2}, {-5, -1, 1, 0}, {5, 9, 1, 4}};
    for (const Fall& f : faelle) {
        m.zeitraumSetzen(f.von, f.bis);
        EXPECT_EQ(m.zeitraumVon, f.vonDanach) << f.von << ".." << f.bis;
        EXPECT_EQ(m.zeitraumBis, f.bisDanach) << f.von << ".." << f.bis;
    }
    // Out-of-range columns reset the selection to all draws, even right after another column was
    // chosen.
    for (const int auswahl : {0, 6, -1}) {
        m.auswahlSetzen(core::FirstDrawDay);
        m.auswahlSetzen(auswahl);
        EXPECT_EQ(m.ziehungsAuswahl, core::AllDraws) << auswahl;
    }
    m.auswahlSetzen(core::BonusDraws);
    EXPECT_EQ(m.ziehungsAuswahl, core::BonusDraws);
}
