/*
 * The tests check the draw overview: how each game lays out a list line, the jackpot run filters,
 * the sort order, and the 14-byte tips that are saved as a game. They then drive the Form3 window
 * over six 6 aus 45 draws. Sort keys and tips are checked against a reference that cuts them out
 * of the rendered line by column, over 400 random draws per game. The window tests all call
 * anlegen before opening the window, since starten must have read the draws first. core::modul()
 * carries the selection, the game and the picked draw between the window and the tests.
 */
#include "core/module1.h"
#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "draws/form3.h"
#include "draws/uebersicht.h"
#include "drawstest.h"
#include "testordner.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <random>
#include <gtest/gtest.h>
#include <tuple>

using namespace testhilfe;

namespace {

// By default a draw has six blanks as its Joker and jackpot mark "0", which is not a jackpot.
core::DrawRecord satz(QDate d, std::vector<int> zahlen, const char* joker = "      ", const char* jackpot = "0")
{
    core::DrawRecord r = ziehungSatz({d, std::move(zahlen)});
    r.joker = joker;
    r.jackpot = jackpot;
    return r;
}

TEST(Uebersicht, LineLayoutPerGame)
{
    // Date, weekday padded to ten characters, and the week number padded; 32 characters before the
    // numbers in every game.
    const QString kopf = QStringLiteral(" 17.01.2024  Mittwoch   3       ");
    ASSERT_EQ(kopf.size(), 32);
    // In game 1, six two-digit numbers are followed by three blanks, the extra number and the
    // Joker digits spaced apart. Without Joker digits the line ends in six blanks.
    EXPECT_EQ(draws::uebersichtZeile(1, satz(QDate(2024, 1, 17), {3, 11, 19, 27, 35, 43, 7}, "654321")),
              kopf + QStringLiteral("03 11 19 27 35 43   07        6 5 4 3 2 1"));
    EXPECT_EQ(draws::uebersichtZeile(1, satz(QDate(2024, 1, 17), {3, 11, 19, 27, 35, 43, 7})),
              kopf + QStringLiteral("03 11 19 27 35 43   07      "));
    // Game 3 shows six numbers only; its seventh value of -1 never appears.
    EXPECT_EQ(draws::uebersichtZeile(3, satz(QDate(2024, 1, 17), {5, 10, 15, 20, 25, 30, -1})),
              kopf + QStringLiteral("05 10 15 20 25 30"));
    // Game 2 shows five numbers, then a gap, then its two stars; 5 January 2024 falls in week 1.
    EXPECT_EQ(draws::uebersichtZeile(2, satz(QDate(2024, 1, 5), {4, 15, 23, 38, 50, 3, 11})),
              QStringLiteral(" 05.01.2024  Freitag    1       04 15 23 38 50      03 11"));
    // Game 4 shows six numbers and one more after three blanks; 26 December 2024 falls in week 52.
    EXPECT_EQ(draws::uebersichtZeile(4, satz(QDate(2024, 12, 26), {2, 9, 17, 22, 31, 40, 3})),
              QStringLiteral(" 26.12.2024  Donnerstag 52      02 09 17 22 31 40   03"));
}

TEST(Uebersicht, JackpotFilters)
{
    // Records 1..6: jackpot marks '1', '1', '1', '0', '1', ' '.
    const char feld[] = {'?', '1', '1', '1', '0', '1', ' '};
    // j must never be asked for record 0, so index 0 holds only a placeholder.
    auto j = [&](int n) { EXPECT_GE(n, 1); return feld[n]; };
    // Option 0 passes every record. Option 1 needs the record's own mark to be '1' or blank.
    // Option k from 2 up needs records n-k+1 to n all marked, so (3, 3) passes on records 1 to 3,
    // and (6, 3) fails on record 4's '0'.
    EXPECT_TRUE(draws::jackpotFilterPasst(4, 0, j));
    EXPECT_TRUE(draws::jackpotFilterPasst(6, 1, j)); // a blank mark counts as a jackpot
    EXPECT_FALSE(draws::jackpotFilterPasst(4, 1, j));
    EXPECT_FALSE(draws::jackpotFilterPasst(1, 2, j)); // no record before record 1
    EXPECT_TRUE(draws::jackpotFilterPasst(2, 2, j));
    EXPECT_TRUE(draws::jackpotFilterPasst(3, 3, j));
    EXPECT_FALSE(draws::jackpotFilterPasst(5, 2, j));
    EXPECT_TRUE(draws::jackpotFilterPasst(6, 2, j));
    EXPECT_FALSE(draws::jackpotFilterPasst(6, 3, j));
    EXPECT_FALSE(draws::jackpotFilterPasst(3, 4, j));
}

// Sorts `ziehungen` and their record numbers by `option` as the window does.
void sortieren(std::vector<core::DrawRecord>& ziehungen, std::vector<std::int16_t>& saetze, int option)
{
    // The permutation from sortOrdnung, taken as game 1, is applied to the draws and the record
    // numbers alike, so both stay paired through later sorts.
    std::vector<core::DrawRecord> z;
    std::vector<std::int16_t> s;
    for (int i : draws::sortOrdnung(1, ziehungen, option)) {
        z.push_back(ziehungen[static_cast<std::size_t>(i)]);
        s.push_back(saetze[static_cast<std::size_t>(i)]);
    }
    ziehungen = z;
    saetze = s;
}

TEST(Uebersicht, SortIsStableAndJokerlessLinesComeFirst)
{
    // Each sort starts from the order the previous one left, so equal keys show whether the sort
    // is stable.
    std::vector<core::DrawRecord> ziehungen = {
        satz(QDate(2024, 1, 3), {5, 9, 20, 30, 40, 45, 1}, "900000"), satz(QDate(2024, 1, 7), {1, 8, 20, 31, 41, 44, 2}, "      "),
        satz(QDate(2024, 1, 10), {2, 9, 11, 32, 42, 43, 3}, "100009"), satz(QDate(2024, 1, 14), {3, 7, 20, 33, 39, 40, 4}, "100000")};
    std::vector<std::int16_t> saetze = {1, 2, 3, 4};
    sortieren(ziehungen, saetze, 3); // 3. Zahl: 20, 20, 11, 20
    EXPECT_EQ(saetze, (std::vector<std::int16_t>{3, 1, 2, 4}));
    // After the previous sort the first numbers read 2, 5, 1, 3, so the order becomes 2, 3, 4, 1.
    sortieren(ziehungen, saetze, 1);
    EXPECT_EQ(saetze, (std::vector<std::int16_t>{2, 3, 4, 1}));
    sortieren(ziehungen, saetze, 0); // Joker: all six digits; none first
    EXPECT_EQ(saetze, (std::vector<std::int16_t>{2, 4, 3, 1}));
    // By the extra number (1, 2, 3, 4 for records 1 to 4) the original order returns.
    sortieren(ziehungen, saetze, 7);
    EXPECT_EQ(saetze, (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(draws::sortName(0), QStringLiteral("Joker"));
    EXPECT_EQ(draws::sortName(4), QStringLiteral("4. Zahl"));
    EXPECT_EQ(draws::sortName(7), QStringLiteral("Z. Zahl"));
    // The position counts from the end of the list: row 0 of five is " 5/ 5" and row 4 is " 1/ 5",
    // each part two characters wide.
    EXPECT_EQ(draws::uebersichtPosition(5, 0), QStringLiteral(" 5/ 5"));
    EXPECT_EQ(draws::uebersichtPosition(5, 4), QStringLiteral(" 1/ 5"));
}

TEST(Uebersicht, TipsOfTheSavedGamePerGame)
{
    // A tip is 14 digits, and the Joker never enters it. Games 1 and 3 give six numbers and "00";
    // game 2 gives five numbers and two stars; game 4 gives six numbers and its extra number.
    auto tipp = [](int spiel, std::vector<int> z) {
        return draws::gezogenTipp(spiel, satz(QDate(2024, 1, 3), std::move(z), "123456"));
    };
    EXPECT_EQ(tipp(1, {3, 11, 19, 27, 35, 43, 7}), QByteArray("03111927354300"));
    EXPECT_EQ(tipp(3, {5, 10, 15, 20, 25, 30, -1}), QByteArray("05101520253000"));
    EXPECT_EQ(tipp(2, {4, 15, 23, 38, 50, 3, 11}), QByteArray("04152338500311"));
    EXPECT_EQ(tipp(4, {2, 9, 17, 22, 31, 40, 3}), QByteArray("02091722314003"));
}

// What a line shows in columns von..bis (counted from 1): the window once read
// its sort keys and the saved game's tips from its list lines this way. Kept
// as the reference for the keys and tips the window now takes from the draws.
QString spalten(const QString& zeile, int von, int bis)
{
    // Columns count from 1 and include both ends, so 33..34 is mid(32, 2).
    return zeile.mid(von - 1, bis - von + 1);
}
QString zeilenSchluessel(const QString& zeile, int option)
{
    // Option 0 takes the spaced Joker digits, option 7 the extra number, and option k from 1 to 6
    // the k-th number at column 33 + 3(k - 1); option 3 reads columns 39..40.
    if (option == 0)
        return spalten(zeile, 63, 73);
    if (option == 7)
        return spalten(zeile, 53, 54);
    const int von = 33 + 3 * (option - 1);
    return spalten(zeile, von, von + 1);
}
QByteArray zeilenTipp(int spiel, const QString& zeile)
{
    QString tipp;
    // Star games take five numbers and two stars. The others take six numbers plus the extra
    // number as two digits where the game has one, else "00".
    if (core::hatSterne(spiel)) {
        for (int c : {33, 36, 39, 42, 45, 53, 56})
            tipp += spalten(zeile, c, c + 1);
    } else {
        for (int c : {33, 36, 39, 42, 45, 48})
            tipp += spalten(zeile, c, c + 1);
        if (core::hatTraumzahl(spiel))
            tipp += core::formatMaske(static_cast<std::int64_t>(core::wertVon(spalten(zeile, 53, 54))), QStringLiteral("0#"));
        else
            tipp += QStringLiteral("00");
    }
    // Padded with blanks, or cut, to the fixed length of a game record.
    return tipp.toLatin1().leftJustified(core::kGameRecordLaenge, ' ', true);
}

// Keys and tips from the draws order and read as the lines show them, in all
// four games, over odd values: numbers out of range or blank, Jokers blank,
// short, with a blank or a letter, and ties.
TEST(Uebersicht, KeysAndTipsAsTheLinesShowThem)
{
    // A fixed seed keeps the 400 draws, and with them any failure, the same on each run.
    std::mt19937 zufall(4711);
    const char* joker[] = {"      ", "000000", "999999", "123456", "12345 ", " 12345", "1234a6", "000001", "500000"};
    for (int spiel : core::kSpielNummern) {
        std::vector<core::DrawRecord> ziehungen;
        for (int i = 0; i < 400; ++i) {
            std::vector<int> z;
            for (int k = 0; k < 7; ++k) {
                const int w = static_cast<int>(zufall() % 60);
                // Most values fall in 1..6, so keys tie often; the rest fall out of range,
                // negative or three digits.
                z.push_back(w < 50 ? w % 6 + 1 : w < 55 ? w - 55 : w + 50); // mostly 1..6 (ties), some -5..-1 and 100..109
            }
            ziehungen.push_back(satz(QDate(2024, 1, 1).addDays(i), z, joker[zufall() % std::size(joker)]));
        }
        QStringList zeilen;
        for (const core::DrawRecord& z : ziehungen) {
            zeilen.append(draws::uebersichtZeile(spiel, z));
            // The tip from the draw must match the one cut from its own line. ASSERT stops at the
            // first mismatch, with the line printed.
            ASSERT_EQ(draws::gezogenTipp(spiel, z), zeilenTipp(spiel, zeilen.back())) << spiel << " " << qPrintable(zeilen.back());
        }
        for (int option = 0; option <= 7; ++option) {
            std::vector<int> erwartet(ziehungen.size());
            std::iota(erwartet.begin(), erwartet.end(), 0);
            // Keys compare as strings, with stable_sort, so ties keep the draw order; sortOrdnung
            // must give exactly these indices for every option.
            std::stable_sort(erwartet.begin(), erwartet.end(), [&](int a, int b) {
                return QString::compare(zeilenSchluessel(zeilen[a], option), zeilenSchluessel(zeilen[b], option)) < 0;
            });
            EXPECT_EQ(draws::sortOrdnung(spiel, ziehungen, option), erwartet) << "Spiel " << spiel << ", Option " << option;
        }
    }
}

// ---- the window -------------------------------------------------------------

// Six 6 aus 45 draws: Wed J, Sun J, Wed J, Sun -, Wed J, Sat with a blank mark.
void anlegen(TestOrdner& o)
{
    // The numbers of record i+1 run a, a+5, 20 or 21 (alternating), 30, 35, 40+i, 41-i. The last
    // one is the extra number, and the first numbers are listed in erste.
    const char* marken[] = {"1", "1", "1", "0", "1", " "};
    const QDate tage[] = {QDate(2024, 1, 3), QDate(2024, 1, 7), QDate(2024, 1, 10),
                          QDate(2024, 1, 14), QDate(2024, 1, 17), QDate(2024, 1, 20)};
    const int erste[] = {9, 4, 7, 1, 4, 2};
    QByteArray z;
    for (int i = 0; i < 6; ++i) {
        const int a = erste[i];
        z += satz(tage[i], {a, a + 5, 20 + i % 2, 30, 35, 40 + i, 41 - i}, "      ", marken[i]).encode();
    }
    // Written before starten, so the started program reads these six draws.
    o.schreiben(QStringLiteral("/Ziehungen/Zifferon_AT.dat"), z);
    o.starten();
}

struct Fenster {
    draws::Form3 f;
    // Declared after f, so f exists when liste is looked up.
    QListWidget* liste = f.findChild<QListWidget*>(QStringLiteral("List1"));
    QString text(const char* name) { return f.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QPushButton* knopf(const char* name) { return f.findChild<QPushButton*>(QString::fromLatin1(name)); }
    void filter(int k) { f.findChild<QRadioButton*>(QStringLiteral("Option2_%1").arg(k))->click(); }
    std::vector<int> saetze()
    {
        // Entry 0 of zeilenZiehung is skipped, so the result holds the entries from 1 on, in list
        // order.
        const auto& z = f.zeilenZiehung();
        return std::vector<int>(z.begin() + 1, z.end());
    }
};

TEST(Form3, ListsTheSelectionNewestFirst)
{
    TestOrdner o;
    anlegen(o);
    Fenster w;
    // Before OK the window shows the count and the date range, but the list stays empty.
    EXPECT_EQ(w.text("Label1_1"), QStringLiteral("6"));
    EXPECT_EQ(w.text("Label2"), QStringLiteral("03.01.2024  -  20.01.2024"));
    EXPECT_EQ(w.text("Label100"), core::fussText());
    EXPECT_EQ(w.liste->count(), 0);
    w.knopf("ok")->click();
    // OK lists the selection newest first and then stays disabled until a filter changes.
    EXPECT_EQ(w.saetze(), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(w.liste->item(0)->text().startsWith(QStringLiteral(" 20.01.2024  Samstag")));
    EXPECT_EQ(w.text("Label5"), QStringLiteral(" 6/ 6"));
    EXPECT_FALSE(w.knopf("ok")->isEnabled());
    EXPECT_TRUE(w.knopf("sortieren")->isEnabled());
    w.liste->setCurrentRow(5);
    // The last row, record 1, shows position " 1/ 6".
    EXPECT_EQ(w.text("Label5"), QStringLiteral(" 1/ 6"));

    w.filter(1); // Jackpot-Runden: the blank mark counts
    EXPECT_EQ(w.liste->count(), 0);
    EXPECT_TRUE(w.knopf("ok")->isEnabled());
    w.knopf("ok")->click();
    EXPECT_EQ(w.saetze(), (std::vector<int>{6, 5, 3, 2, 1}));
    // Filter 3 needs three '1' marks in a row, which only records 1 to 3 give.
    w.filter(3);
    w.knopf("ok")->click();
    EXPECT_EQ(w.saetze(), (std::vector<int>{3}));
}

TEST(Form3, DoubleJackpotLooksAtTheRecordsBeforeWhateverTheSelection)
{
    TestOrdner o;
    anlegen(o);
    auto& m = core::modul();
    // The filter still looks at the records before in the file: record 3 follows record 2, a
    // Sunday with a jackpot.
    m.auswahlSetzen(core::FirstDrawDay); // Wednesdays: records 1, 3, 5
    m.zeitraumListen();
    Meldungen meldungen;
    Fenster w;
    w.filter(2);
    w.knopf("ok")->click();
    EXPECT_EQ(w.saetze(), (std::vector<int>{3})); // 1 has no record before, 5 follows a draw without jackpot
    // No eight marked records in a row exist: the list stays empty, an information says so, and
    // sorting and saving are disabled.
    w.filter(8);
    w.knopf("ok")->click();
    EXPECT_EQ(w.liste->count(), 0);
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Ist noch nicht vorgekommen ")));
    EXPECT_FALSE(w.knopf("sortieren")->isEnabled());
    EXPECT_FALSE(w.knopf("ziehung")->isEnabled());
}

TEST(Form3, SortMarkedLinesAndSaveThemAsAGame)
{
    TestOrdner o;
    anlegen(o);
    Meldungen meldungen;
    Fenster w;
    w.knopf("ok")->click();
    // The lines are kept to show that a refused sort leaves them in place.
    const QStringList vorher = [&] {
        QStringList l;
        for (int i = 0; i < w.liste->count(); ++i)
            l << w.liste->item(i)->text();
        return l;
    }();
    w.knopf("sortieren")->click(); // only the current line is marked
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, QStringLiteral("Es müssen mind. 2 Ziehungsrunden markiert sein ")));
    for (int i = 0; i < w.liste->count(); ++i)
        EXPECT_EQ(w.liste->item(i)->text(), vorher[i]);
    EXPECT_EQ(w.liste->count(), 6);
    // Frame2, with the sort options, stays hidden while fewer than two lines are marked.
    EXPECT_FALSE(w.f.findChild<QWidget*>(QStringLiteral("Frame2"))->isVisibleTo(&w.f));

    for (int i = 0; i < 5; ++i) // records 6, 5, 4, 3, 2
        w.liste->item(i)->setSelected(true);
    w.knopf("sortieren")->click();
    EXPECT_TRUE(w.f.findChild<QWidget*>(QStringLiteral("Frame2"))->isVisibleTo(&w.f));
    // 1. Zahl: 2, 4, 1, 7, 4 -> records 4 (1), 6 (2), 5 (4), 2 (4), 3 (7); equal keys keep their order
    EXPECT_EQ(w.saetze(), (std::vector<int>{4, 6, 5, 2, 3}));
    w.f.findChild<QRadioButton*>(QStringLiteral("Option1_3"))->click();
    EXPECT_EQ(w.text("Label7"), QStringLiteral("3. Zahl"));
    // 3. Zahl: 20 for records 5, 3; 21 for 6, 4, 2
    EXPECT_EQ(w.saetze(), (std::vector<int>{5, 3, 4, 6, 2}));

    // The game file holds one 14-byte tip per listed line, in the sorted order 5, 3, 4, 6, 2.
    // Record 5 gives 04 09 20 30 35 44 and then "00", since game 1 has no tip extra.
    w.knopf("ziehung")->click();
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Spiel erstellt ")));
    EXPECT_FALSE(w.knopf("ziehung")->isEnabled());
    const QByteArray spiel = o.lesen(QStringLiteral("/Spiele/AT_gezogen.dat"));
    ASSERT_EQ(spiel.size(), 5 * 14);
    EXPECT_EQ(spiel.left(14), QByteArray("04092030354400"));
    EXPECT_EQ(spiel.mid(4 * 14), QByteArray("04092130354100"));
}

TEST(Form3, FailedSaveIsReportedAndNeverAnnouncedAsDone)
{
    TestOrdner o;
    anlegen(o);
    // A folder in the way: the game file cannot be written.
    ASSERT_TRUE(QDir().mkpath(o.pfad(QStringLiteral("/Spiele/AT_gezogen.dat"))));
    Meldungen meldungen;
    Fenster w;
    w.knopf("ok")->click();
    w.knopf("ziehung")->click();
    EXPECT_FALSE(meldungen.enthaelt(platform::Information, QStringLiteral("Spiel erstellt ")));
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
    EXPECT_TRUE(meldungen.liste[0].second.startsWith(QStringLiteral("Das Spiel 'gezogen' konnte nicht gespeichert werden")));
    // Exactly one error and no success note; the button stays enabled.
    EXPECT_TRUE(w.knopf("ziehung")->isEnabled()); // the user may try again
}

TEST(Form3, PickHandsTheDrawBackAndAGameSwitchBlocksTheSave)
{
    TestOrdner o;
    anlegen(o);
    Meldungen meldungen;
    {
        // Return on the last row picks record 1 and accepts the dialog. Each window lives in its
        // own block, so it is gone before the next one opens.
        Fenster w;
        w.knopf("ok")->click();
        w.liste->setCurrentRow(5);
        QTest::keyClick(w.liste, Qt::Key_Return);
        EXPECT_EQ(core::modul().anzeigeZiehung, 1);
        EXPECT_EQ(w.f.result(), QDialog::Accepted);
    }
    {
        Fenster w;
        // Return with nothing listed sets the picked draw to 0.
        QTest::keyClick(w.liste, Qt::Key_Return); // nothing listed yet
        EXPECT_EQ(core::modul().anzeigeZiehung, 0);
    }
    Fenster w;
    w.knopf("ok")->click();
    // The game switches after listing, so saving is refused with spielGewechselt, and no game file
    // appears for the old game or the new one.
    core::modul().spielWechseln(3);
    w.knopf("ziehung")->click();
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/AT_gezogen.dat"))));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/LP_gezogen.dat"))));
}

// The list was filled, then the reopen after a download or a deletion was
// refused: the listed draws may be gone from the file, which reads as empty.
// No game is made of them; the message names the closed file.
TEST(Form3, AClosedFileMakesNoGameOfTheList)
{
    // Both the draws file and Zifferon_AT1.dat are tried. After geschlossenLassen,
    // dateienNichtOffen must name something.
    for (const char* zu : {"/Ziehungen/Zifferon_AT.dat", "/Ziehungen/Zifferon_AT1.dat"}) {
        SCOPED_TRACE(zu);
        TestOrdner o;
        anlegen(o);
        Meldungen meldungen;
        Fenster w;
        w.knopf("ok")->click();
        ASSERT_TRUE(w.knopf("ziehung")->isEnabled());
        auto& m = core::modul();
        geschlossenLassen(o.pfad(QString::fromLatin1(zu)));
        ASSERT_FALSE(m.dateienNichtOffen().isEmpty());
        // Cleared so that the error from the save is the only one counted.
        meldungen.liste.clear();
        w.knopf("ziehung")->click();
        // The message ends with the list of closed files and a blank.
        const QString soll = QStringLiteral("Das Spiel 'gezogen' konnte nicht gespeichert werden: ")
            + m.dateienNichtOffen() + u' ';
        EXPECT_EQ(meldungen.letzte().toStdString(), soll.toStdString());
        EXPECT_EQ(meldungen.anzahl(platform::Error), 1);
        EXPECT_FALSE(meldungen.enthaelt(platform::Information, QStringLiteral("Spiel erstellt ")));
        EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/AT_gezogen.dat"))));
    }
}

} // namespace

// Each heading stands over its column of the list in every game, and filling
// the list moves nothing in the head row nor widens the window.
TEST(Form3, KoepfeUeberIhrenSpaltenUndFesteBreite)
{
    struct Fall {
        int spiel;
        std::vector<int> zahlen;
        // The positions serve as zero-based indices: the line begins with a blank, so Datum spans
        // 1..10.
        std::vector<std::tuple<QString, int, int>> koepfe; // heading, first and last character of its value in the line
    };
    const Fall faelle[] = {
        {1, {3, 11, 19, 27, 35, 43, 7}, {{"Datum", 1, 10}, {"Tag", 13, 19}, {"Woche", 24, 24}, {"ZZ", 52, 53}, {"Jokerzahlen", 62, 72}}},
        {2, {4, 15, 23, 38, 50, 3, 11}, {{"Datum", 1, 10}, {"Sternzahlen", 52, 56}}},
        {3, {5, 10, 15, 20, 25, 30, -1}, {{"Datum", 1, 10}, {"Woche", 24, 24}}},
        {4, {2, 9, 17, 22, 31, 40, 3}, {{"Datum", 1, 10}, {"Traumzahl", 52, 53}}},
    };
    for (const Fall& fall : faelle) {
        TestOrdner o;
        o.spielSetzen(fall.spiel);
        // Enough draws for a three-digit position, the last one shown first.
        std::vector<Ziehung> ziehungen;
        // 151 draws, weekly from 2021 and then one in 2024: enough for a three-digit position, and
        // the newest draw is the first line.
        for (int i = 0; i < 150; ++i)
            ziehungen.push_back({QDate(2021, 1, 1).addDays(7 * i), fall.zahlen});
        ziehungen.push_back({QDate(2024, 1, 17), fall.zahlen});
        o.ziehungenSchreiben(fall.spiel, ziehungen);
        // In games with an extra number the draws are also written to Zifferon_AT.dat with Joker
        // digits, so the Jokerzahlen column has values to stand under.
        if (core::hatZusatzzahl(fall.spiel)) {
            QByteArray z;
            for (const Ziehung& e : ziehungen)
                z += satz(e.datum, e.zahlen, "654321").encode();
            o.schreiben(QStringLiteral("/Ziehungen/Zifferon_AT.dat"), z);
        }
        o.starten();
        Fenster w;
        w.f.show();
        QCoreApplication::processEvents();
        // Width and button position are taken once the shown window has processed its events, and
        // are compared again after OK fills the list.
        const int breite = w.f.width();
        const int zeitraumX = w.knopf("Zeitraum")->x();
        w.knopf("ok")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.f.width(), breite) << fall.spiel;
        EXPECT_EQ(w.knopf("Zeitraum")->x(), zeitraumX) << fall.spiel;
        ASSERT_EQ(w.liste->count(), 151);
        const QString zeile = w.liste->item(0)->text();
        const QFontMetricsF fm(w.liste->font());
        // The item text starts past the focus frame margin plus one pixel inside the item's
        // rectangle.
        const int rand = w.liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w.liste) + 1;
        const int textX = w.liste->viewport()->mapTo(&w.f, w.liste->visualItemRect(w.liste->item(0)).topLeft()).x() + rand;
        for (const auto& [text, spalte, bis] : fall.koepfe) {
            QLabel* kopf = nullptr;
            for (QLabel* l : w.f.findChildren<QLabel*>())
                if (l->text() == text && l->objectName().startsWith(QLatin1String("Kopf")))
                    kopf = l;
            ASSERT_NE(kopf, nullptr) << text.toStdString();
            // The value's width and start are measured in the list's font, from the characters in
            // front of it in the first line.
            const int wertBreite = static_cast<int>(fm.horizontalAdvance(zeile.mid(spalte, bis - spalte + 1)));
            const double von = textX + fm.horizontalAdvance(zeile.left(spalte));
            const int kopfX = kopf->mapTo(&w.f, QPoint()).x();
            const int kopfBreite = kopf->fontMetrics().horizontalAdvance(text);
            // The value lies within the heading's span, or the heading within the value's.
            EXPECT_GE(std::min<double>(von + wertBreite, kopfX + kopfBreite) - std::max<double>(von, kopfX),
                      std::min(wertBreite, kopfBreite) - 3) << fall.spiel << " " << text.toStdString();
        }
        // No heading runs into the next.
        std::vector<QLabel*> alle;
        for (QLabel* l : w.f.findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("Kopf")))
                alle.push_back(l);
        // Sorted by x, each heading's text must end before the next heading begins.
        std::sort(alle.begin(), alle.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        for (std::size_t i = 1; i < alle.size(); ++i)
            EXPECT_LT(alle[i - 1]->x() + alle[i - 1]->fontMetrics().horizontalAdvance(alle[i - 1]->text()), alle[i]->x())
                << fall.spiel << " " << alle[i]->text().toStdString();
    }
}
