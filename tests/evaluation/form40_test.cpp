/*
 * Tests of the Form40 window, which checks the tips of a stored game against a test draw entered
 * through its number and star buttons. Each test builds a Spiel fixture, which writes a game file
 * and starts the test folder, and only then builds the window. It presses buttons, chooses the
 * game with spielWaehlen and runs start. The helpers read the drawn fields, class counts, tip
 * lines and hit marks back through their object names.
 */
#include "evaluation/form40.h"

#include "auswertungshilfe.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/zufall.h"
#include "fensterhilfe.h"
#include "meldungen.h"
#include "testordner.h"
#include "fensterwarten.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace fensterhilfe;
using testhilfe::Meldungen;
using testhilfe::TestOrdner;
using testhilfe::tippSatz;

namespace {

// Fixture for one game type: sets the type, writes the given tips under a fixed file name for that
// type and starts the folder.
struct Spiel {
    TestOrdner o;
    Meldungen meldungen;
    explicit Spiel(int art, const std::vector<QByteArray>& tipps)
    {
        o.spielSetzen(art);
        // Indexed by art, so art must lie in 1 to 4; index 0 only fills the slot.
        static const char* const namen[] = {"", "AT_test", "EU_test", "LP_test", "DR_test"};
        testhilfe::spielSchreiben(o, QString::fromLatin1(namen[art]), tipps);
        o.starten();
    }
};

// Number button s; findChild gives nullptr when the window has no such button.
QPushButton* zahl(QWidget& w, int s)
{
    return w.findChild<QPushButton*>(QStringLiteral("Zahl_%1").arg(s));
}

QPushButton* stern(QWidget& w, int i)
{
    return w.findChild<QPushButton*>(QStringLiteral("StZahl_%1").arg(i));
}

// The seven Zah fields in position order, empty where nothing is entered yet, so sorting and
// removal can be compared as one list.
QStringList gezogen(QWidget& w)
{
    QStringList out;
    for (int p = 1; p <= 7; ++p)
        out.append(text(w, QStringLiteral("Zah_%1").arg(p).toLatin1().constData()));
    return out;
}

// Counts the hit marks over all seven positions; isVisibleTo judges against the window, not the
// screen.
int marken(QWidget& w)
{
    int n = 0;
    for (int p = 1; p <= 7; ++p)
        n += w.findChild<QLabel*>(QStringLiteral("Picture2_%1").arg(p))->isVisibleTo(&w) ? 1 : 0;
    return n;
}

} // namespace

// Entry through the buttons: one table of sequences per game.
TEST(Form40, Eingabefolgen)
{
    // One case: a button sequence played on a fresh window and what the fields and the message log
    // show afterwards.
    struct Fall {
        int spiel;
        std::vector<int> knoepfe;  // > 0 number button, < 0 star button -i, 0 "L"
        QStringList zahlen;        // Zah(1..7) afterwards
        QString meldung;           // the last error, if any
    };
    const QStringList leer7 = {"", "", "", "", "", "", ""};
    const std::vector<Fall> faelle = {
        {1, {10, 5, 3, 40, 22, 1}, {"1", "3", "5", "10", "22", "40", ""}, {}},
        {1, {10, 5, 3, 40, 22, 1, 0}, {"1", "3", "5", "10", "22", "", ""}, {}},
        {1, {10, 5, 3, 40, 22, 1, 7, 8}, {"1", "3", "5", "10", "22", "40", "7"}, core::StandardMessage::bereitsAusgewaehlt(6)},
        {3, {6, 5, 4, 3, 2, 1, 9}, {"1", "2", "3", "4", "5", "6", ""}, core::StandardMessage::bereitsAusgewaehlt(6)},
        {2, {9, 8, 7, 6, 5, -9, -3}, {"5", "6", "7", "8", "9", "3", "9"}, {}},
        {2, {9, 8, 7, 6, 5, 4}, {"5", "6", "7", "8", "9", "", ""}, core::StandardMessage::bereitsAusgewaehlt(5)},
        {2, {9, 8, 7, 6, 5, -9, -3, -1}, {"5", "6", "7", "8", "9", "3", "9"}, QStringLiteral("Es sind bereits 2 Stern-Zahlen ausgewählt")},
        {4, {1, 2, 3, 4, 5, 6, -5, -1}, {"1", "2", "3", "4", "5", "6", "5"}, QStringLiteral("Es sind bereits 1 Traumzahl ausgewählt")},
    };
    // A new fixture and window for each case, so no entry or message carries over to the next
    // case.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spiel);
        // For example, case two: 10 5 3 40 22 1 are shown sorted as 1 3 5 10 22 40, and "L" then
        // removes 40, the last field, not 1, the last number clicked.
        Spiel s(f.spiel, {});
        evaluation::Form40 w;
        w.show();
        for (int k : f.knoepfe) {
            if (k > 0)
                zahl(w, k)->click();
            else if (k < 0)
                stern(w, -k)->click();
            else
                kind<QPushButton>(w, "zahlleeren")->click();
        }
        EXPECT_EQ(gezogen(w), f.zahlen);
        EXPECT_EQ(s.meldungen.letzte(), f.meldung);
    }
    // "L" frees the button of the removed number; stars only once the main numbers are complete.
    Spiel s(2, {});
    evaluation::Form40 w;
    w.show();
    EXPECT_EQ(zahl(w, 50)->isVisibleTo(&w), true);
    for (int k : {9, 8, 7, 6})
        zahl(w, k)->click();
    // Four main numbers: the stars stay disabled until the fifth is entered.
    EXPECT_FALSE(stern(w, 9)->isEnabled());
    zahl(w, 5)->click();
    EXPECT_TRUE(stern(w, 9)->isEnabled());
    EXPECT_FALSE(zahl(w, 9)->isEnabled());
    stern(w, 9)->click();
    // The first "L" removes the star 9, the last field, which frees star 9 again.
    kind<QPushButton>(w, "zahlleeren")->click();
    EXPECT_TRUE(stern(w, 9)->isEnabled());
    EXPECT_FALSE(zahl(w, 9)->isEnabled()); // the main number 9 stays taken
    // The second "L" removes the main 9; with four main numbers the stars are disabled again.
    kind<QPushButton>(w, "zahlleeren")->click();
    EXPECT_TRUE(zahl(w, 9)->isEnabled());
    EXPECT_FALSE(stern(w, 1)->isEnabled());
    // "?" after five EuroMillionen numbers: the limit's message, nothing added.
    zahl(w, 9)->click();
    // A fixed random seed makes the "?" press repeatable; it is set back to 0 once the check is
    // done.
    core::zufallSetzen(3);
    kind<QPushButton>(w, "Zufall")->click();
    EXPECT_EQ(s.meldungen.letzte(), core::StandardMessage::bereitsAusgewaehlt(5));
    EXPECT_EQ(w.testZiehung().anzahl(), 5);
    core::zufallSetzen(0);
    // Game 2 has no thirteenth star button.
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("StZahl_13")));
}

TEST(Form40, SechsAus45KlassenZeilenUndMarken)
{
    // The last record is a line that starts with "*", not a tip; it does not count among the four
    // tips shown in Label5_0.
    Spiel s(1, {tippSatz({7, 10, 20, 30, 40, 45, 0}), tippSatz({1, 2, 7, 10, 11, 12, 0}), tippSatz({1, 2, 3, 7, 10, 11, 0}),
                QByteArray("*             ")});
    evaluation::Form40 w;
    w.show();
    // Six numbers only: start refuses with the message below, because game 1 needs a seventh
    // number, the Zusatzzahl.
    for (int k : {1, 2, 3, 4, 5, 6})
        zahl(w, k)->click();
    auto* spiele = kind<QListWidget>(w, "List2");
    w.spielWaehlen(0);
    EXPECT_EQ(text(w, "Label5_0"), QStringLiteral("4 "));
    w.start();
    EXPECT_EQ(s.meldungen.letzte(), QStringLiteral("Anzahl der Zahlen prüfen "));
    w.start(); // the game was closed: nothing happens
    EXPECT_EQ(s.meldungen.liste.size(), 2u);
    zahl(w, 7)->click();
    spiele->setFocus();
    QTest::keyClick(spiele, Qt::Key_Return); // no game open: Enter opens the current entry and runs
    // Draw 1 to 6 with Zusatzzahl 7: the first tip hits only the 7 (row 8), the third hits 1 2 3
    // and the 7 (row 6), and the second, with 1 2 and the 7, falls in no class.
    EXPECT_EQ(text(w, "Label1_8"), QStringLiteral("1 "));
    EXPECT_EQ(text(w, "Label1_6"), QStringLiteral("1 "));
    for (int k : {1, 2, 3, 4, 5, 7})
        EXPECT_EQ(text(w, QStringLiteral("Label1_%1").arg(k).toLatin1().constData()), QString()) << k;
    auto* tipps = kind<QListWidget>(w, "List1");
    EXPECT_EQ(zeilen(tipps), (QStringList{QStringLiteral("  07   10   20   30   40   45"), QStringLiteral("  01   02   03   07   10   11")}));
    EXPECT_EQ(text(w, "Label5_2"), QStringLiteral(" 2 Tipp(s) mit Treffer"));
    // The first line is chosen: only the Zusatzzahl mark.
    EXPECT_EQ(marken(w), 1);
    EXPECT_TRUE(kind<QLabel>(w, "Picture2_7")->isVisibleTo(&w));
    tipps->setCurrentRow(1);
    // The second line shown is the tip 1 2 3 7 10 11: marks for the three main hits and the
    // Zusatzzahl.
    EXPECT_EQ(marken(w), 4);
    // "L" clears the results.
    kind<QPushButton>(w, "zahlleeren")->click();
    EXPECT_EQ(tipps->count(), 0);
    EXPECT_EQ(text(w, "Label1_8"), QString());
}

TEST(Form40, EuroMillionenMarkenLottoPlusUndEuroDreams)
{
    {
        // Draw 1 to 5 with stars 4 and 11; the second tip, 30 to 34 with stars 1 and 2, hits
        // nothing and gets no line.
        Spiel s(2, {tippSatz({1, 2, 3, 20, 21, 4, 11}), tippSatz({30, 31, 32, 33, 34, 1, 2})});
        evaluation::Form40 w;
        w.show();
        for (int k : {1, 2, 3, 4, 5})
            zahl(w, k)->click();
        stern(w, 11)->click();
        stern(w, 4)->click();
        w.spielWaehlen(0);
        w.start();
        // 3 + 2: row 6; three main marks and both stars.
        EXPECT_EQ(text(w, "Label1_6"), QStringLiteral("1 "));
        EXPECT_EQ(zeilen(kind<QListWidget>(w, "List1")), QStringList{QStringLiteral("01  02  03  20  21    04  11")});
        EXPECT_EQ(marken(w), 5);
    }
    {
        // Star 12 instead of 11: three main hits and one star, so row 9 and four marks.
        Spiel s(2, {tippSatz({1, 2, 3, 20, 21, 4, 12})});
        evaluation::Form40 w;
        w.show();
        for (int k : {1, 2, 3, 4, 5})
            zahl(w, k)->click();
        stern(w, 4)->click();
        stern(w, 11)->click();
        w.spielWaehlen(0);
        w.start();
        EXPECT_EQ(text(w, "Label1_9"), QStringLiteral("1 ")); // 3 + 1
        EXPECT_EQ(marken(w), 4);
    }
    {
        // Lotto Plus has no seventh field; three hits land in row 7.
        Spiel s(3, {tippSatz({1, 2, 3, 10, 11, 12, 0})});
        evaluation::Form40 w;
        w.show();
        EXPECT_FALSE(kind<QLabel>(w, "Zah_7")->isVisibleTo(&w));
        for (int k : {1, 2, 3, 4, 5, 6})
            zahl(w, k)->click();
        w.spielWaehlen(0);
        w.start();
        EXPECT_EQ(text(w, "Label1_7"), QStringLiteral("1 "));
        EXPECT_EQ(zeilen(kind<QListWidget>(w, "List1")), QStringList{QStringLiteral("  01   02   03   10   11   12")});
    }
    {
        // Draw 1 to 6, star 3: two main hits (row 6), six plus the star (row 1), six with the
        // other star 4 (row 2).
        Spiel s(4, {tippSatz({1, 2, 10, 11, 12, 13, 5}), tippSatz({1, 2, 3, 4, 5, 6, 3}), tippSatz({1, 2, 3, 4, 5, 6, 4})});
        evaluation::Form40 w;
        w.show();
        EXPECT_FALSE(zahl(w, 41)->isVisibleTo(&w));
        for (int k : {1, 2, 3, 4, 5, 6})
            zahl(w, k)->click();
        stern(w, 3)->click();
        w.spielWaehlen(0);
        w.start();
        EXPECT_EQ(text(w, "Label1_6"), QStringLiteral("1 "));
        EXPECT_EQ(text(w, "Label1_1"), QStringLiteral("1 "));
        EXPECT_EQ(text(w, "Label1_2"), QStringLiteral("1 "));
        EXPECT_EQ(zeilen(kind<QListWidget>(w, "List1")).at(1), QStringLiteral("01  02  03  04  05  06    03"));
    }
}

// Escape answered Yes: no "keine Treffer gefunden "; 6 aus 45 shows nothing, EuroMillionen what it found.
TEST(Form40, EscapeJeSpiel)
{
    for (int art : {1, 2}) {
        SCOPED_TRACE(art);
        // Game 2 tips hit three main numbers and no star of the draw 1 to 5 with stars 1 and 2;
        // the game 1 tips hit 1 2 3.
        std::vector<QByteArray> tipps(10, art == 2 ? tippSatz({1, 2, 3, 20, 21, 30, 31}) : tippSatz({1, 2, 3, 20, 21, 22, 0}));
        Spiel s(art, tipps);
        evaluation::Form40 w;
        w.show();
        ASSERT_TRUE(testhilfe::sichtbarAbwarten(&w));
        for (int k : {1, 2, 3, 4, 5})
            zahl(w, k)->click();
        if (art == 1) {
            zahl(w, 6)->click();
            zahl(w, 7)->click();
        } else {
            stern(w, 1)->click();
            stern(w, 2)->click();
        }
        // Blocks of two tips; Escape is pressed on the second call of the hook, and the answer to
        // the question is left at its default.
        w.blockSaetze = 2;
        int bloecke = 0;
        w.blockHaken = [&] {
            if (++bloecke == 2)
                QTest::keyClick(&w, Qt::Key_Escape);
        };
        w.spielWaehlen(0);
        w.start();
        w.blockHaken = {};
        EXPECT_TRUE(s.meldungen.enthaelt(platform::Question, core::StandardMessage::abbrechen));
        EXPECT_FALSE(s.meldungen.enthaelt(core::StandardMessage::keineTreffer));
        // After Yes, game 2 shows four lines and game 1 none; the count text follows the list in
        // both.
        const int erwartet = art == 2 ? 4 : 0;
        EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), erwartet);
        EXPECT_EQ(text(w, "Label5_2"), core::strZahl(erwartet) + QStringLiteral(" Tipp(s) mit Treffer"));
    }
}

TEST(Form40, KeineTrefferUndSpielwechsel)
{
    // No tip hits the draw 1 to 7, so the run ends with the no-hits message and a count of 0.
    Spiel s(1, {tippSatz({20, 21, 22, 23, 24, 25, 0})});
    evaluation::Form40 w;
    w.show();
    for (int k : {1, 2, 3, 4, 5, 6, 7})
        zahl(w, k)->click();
    w.spielWaehlen(0);
    w.start();
    EXPECT_EQ(s.meldungen.letzte(), core::StandardMessage::keineTreffer);
    EXPECT_EQ(text(w, "Label5_2"), QStringLiteral(" 0 Tipp(s) mit Treffer"));
    // After a switch to game 4, choosing the game of this window is refused.
    core::modul().spielWechseln(4);
    w.spielWaehlen(0);
    EXPECT_EQ(s.meldungen.letzte(), core::StandardMessage::spielGewechselt);
}

namespace {

// Whether a widget as drawn is yellowish on average (blue well below red and green), as the star shade is;
// grey buttons have the three about equal.
bool gelblich(QWidget* w)
{
    // grab renders the widget as it is drawn now, so the disabled and enabled looks differ here.
    const QImage bild = w->grab().toImage();
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    // At least 1, so an empty image gives no division by zero.
    const double n = std::max(1, bild.width() * bild.height());
    // Blue must stay 15 below both red and green on average; a grey button misses this because its
    // three channels are about equal.
    return b / n < r / n - 15 && b / n < g / n - 15;
}

// Where the rows of the window stand: class rows, entry fields and lists.
std::vector<QRect> zeilenOrte(QWidget& w)
{
    // Each rectangle is mapped to window coordinates, so a moved parent frame shows up as well as
    // a moved widget.
    std::vector<QRect> orte;
    for (const char* name : {"Label1_1", "Label1_8", "Zah_1", "Zahl_1", "List1", "List2"})
        orte.push_back(QRect(kind<QWidget>(w, name)->mapTo(&w, QPoint(0, 0)), kind<QWidget>(w, name)->size()));
    return orte;
}

} // namespace

// A disabled star button looks disabled, an enabled one yellow; a run leaves every row where it was.
TEST(Form40, SternKnoepfeUndZeilenBleibenStehen)
{
    Spiel s(2, {tippSatz({1, 2, 3, 20, 21, 4, 11})});
    evaluation::Form40 w;
    w.show();
    QApplication::processEvents();
    // Before five main numbers the star button is disabled and must not look yellow.
    ASSERT_FALSE(stern(w, 4)->isEnabled());
    EXPECT_FALSE(gelblich(stern(w, 4)));
    const std::vector<QRect> vorher = zeilenOrte(w);
    for (int k : {1, 2, 3, 4, 5})
        zahl(w, k)->click();
    ASSERT_TRUE(stern(w, 4)->isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(gelblich(stern(w, 4)));
    stern(w, 11)->click();
    stern(w, 4)->click();
    w.spielWaehlen(0);
    w.start();
    QApplication::processEvents();
    ASSERT_EQ(marken(w), 5);
    // Marks and results must fill room already kept for them: no row, field or list may move.
    EXPECT_EQ(zeilenOrte(w), vorher);
}

// The class rows stand at the top of their frame, one under the other at the pitch of
// Euro-Lotto, whose thirteen rows fill the frame: in every game, however few rows it has.
TEST(Form40, KlassenZeilenStehenObenImRahmen)
{
    // The top of the first visible class row and the gaps between the rows that follow.
    struct Zeilen {
        int erste = 0;
        std::vector<int> abstaende;
    };
    auto zeilenIn = [](QWidget& w) {
        std::vector<int> oben;
        for (int k = 1; k <= core::kMeisteKlassen; ++k) {
            // The last class row is named with 0 rather than kMeisteKlassen.
            auto* c = kind<QLabel>(w, QStringLiteral("Label3_%1").arg(k == core::kMeisteKlassen ? 0 : k));
            if (c->isVisibleTo(&w))
                oben.push_back(c->y());
        }
        Zeilen z;
        // -1 when no class row is visible at all.
        z.erste = oben.empty() ? -1 : oben.front();
        for (std::size_t i = 1; i < oben.size(); ++i)
            z.abstaende.push_back(oben[i] - oben[i - 1]);
        return z;
    };
    Zeilen euro;
    // Game 2 comes first, so its thirteen rows (twelve gaps) are the reference for the others.
    for (int spiel : {2, 1, 3, 4}) {
        // Lotto Plus gets 0 as its seventh field; the other games get 1.
        Spiel s(spiel, {tippSatz({1, 2, 3, 4, 5, 6, spiel == 3 ? 0 : 1})});
        evaluation::Form40 w;
        w.show();
        QApplication::processEvents();
        const Zeilen z = zeilenIn(w);
        if (spiel == 2) {
            euro = z;
            ASSERT_EQ(euro.abstaende.size(), 12u);
            continue;
        }
        EXPECT_EQ(z.erste, euro.erste) << "Spiel " << spiel;
        for (int a : z.abstaende)
            EXPECT_EQ(a, euro.abstaende.front()) << "Spiel " << spiel;
    }
}
