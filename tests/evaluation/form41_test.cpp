/*
 * Drives the evaluation::Form41 window through its public calls and through child widgets found by
 * object name, then checks label texts, the combo of tips without hits, enabled and visible states
 * and the messages Meldungen records. Every test first writes quota draws and game files into a
 * TestOrdner and calls starten() before the window is built, so the window opens on that data. A
 * run is spielWaehlen followed by start(). A class choice, a mode switch or an abort clears the
 * shown result. The fixture At gives two draws and one five-record game, which the first and third
 * tests reuse.
 */
#include "evaluation/form41.h"

#include "auswertungshilfe.h"
#include "core/module1.h"
#include "core/routines.h"
#include "fensterhilfe.h"
#include "meldungen.h"
#include "testordner.h"
#include "fensterwarten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace fensterhilfe;
using testhilfe::Meldungen;
using testhilfe::QuotenZiehung;
using testhilfe::TestOrdner;
using testhilfe::tippSatz;

namespace {

// Two game-1 draws sharing 1, 2, 3 and the extra number 7; the quota list pays 500 for a 5er, 50
// for a 4er, 5 for a 3er and 1.2 for nur ZZ. The records are a tip hitting nothing, a 3er in both
// draws, a deleted record, a 5er then a 4er, and a tip holding only the 7.
struct At {
    TestOrdner o;
    Meldungen meldungen;
    At()
    {
        testhilfe::quotenZiehungenSchreiben(
            o, 1,
            {{{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}}, {0, 1000, 500, 100, 50, 10, 5, 1.2}, {}},
             {{QDate(2024, 1, 6), {1, 2, 3, 40, 41, 42, 7}}, {0, 1000, 500, 100, 50, 10, 5, 1.2}, {}}});
        testhilfe::spielSchreiben(o, QStringLiteral("AT_tipps"),
                                  {tippSatz({20, 21, 22, 23, 24, 25, 0}), tippSatz({1, 2, 3, 10, 11, 12, 0}),
                                   QByteArray("*             "), tippSatz({1, 2, 3, 4, 5, 40, 0}),
                                   tippSatz({7, 30, 31, 32, 33, 34, 0})});
        o.starten();
    }
};

// Combo texts in index order, so a comparison also checks the order of the entries.
QStringList eintraege(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out.append(c->itemText(i));
    return out;
}

} // namespace

TEST(Form41, WertUndAnzahlMitBisUndLeeren)
{
    At f;
    evaluation::Form41 w;
    w.show();
    // Freshly opened, the window is in value mode with "bis" ticked, so Label8_0 names the last
    // class of game 1.
    EXPECT_EQ(text(w, "Label4"), QStringLiteral("Wert) "));
    EXPECT_EQ(text(w, "Label8_0"), QStringLiteral("bis 8"));
    EXPECT_EQ(text(w, "Label21_0"), QStringLiteral(" 6er"));
    EXPECT_EQ(text(w, "Label21_7"), QStringLiteral("ZZ"));
    EXPECT_TRUE(kind<QWidget>(w, "Frame7")->isVisibleTo(&w));
    w.spielWaehlen(0);
    // Label5_0 counts all five records, the deleted one included.
    EXPECT_EQ(text(w, "Label5_0"), QStringLiteral("5 "));
    w.start();
    // Value over all classes: tip 4 (5er 500 + 4er 50) beats tip 2 (3er twice).
    EXPECT_EQ(text(w, "Label9_10"), QStringLiteral("4"));
    // The 4er comes from the second draw, where 1, 2, 3 and 40 match. The class rows show only the
    // winning tip's hits, so class 7 stays empty although tip 2 scored there.
    EXPECT_EQ(text(w, "Label9_0"), QStringLiteral("550,00 "));
    EXPECT_EQ(text(w, "Label15_3"), QStringLiteral("1"));
    EXPECT_EQ(text(w, "Label15_5"), QStringLiteral("1"));
    EXPECT_EQ(text(w, "Label15_7"), QString());
    EXPECT_EQ(text(w, "Label15_1"), QString());
    EXPECT_EQ(text(w, "Label3_6"), QStringLiteral("40"));
    EXPECT_EQ(text(w, "Label3_7"), QStringLiteral("0"));
    // Tip 1 matches nothing and the deleted record 3 counts as a tip without hits; tip 5's nur ZZ
    // counts as a hit.
    EXPECT_EQ(text(w, "Label13"), QStringLiteral(" 2 Tipps ohne Treffer"));
    auto* combo = kind<QComboBox>(w, "Combo2");
    EXPECT_EQ(eintraege(combo), (QStringList{QStringLiteral(" Tipp  1"), QStringLiteral(" Tipp  3")}));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(kind<QRadioButton>(w, "Option3_1")->isEnabled()); // locked after the first run

    // Class 7 without "bis": tip 2 has 3er twice (10,00), tip 4 once; a class choice clears first.
    kind<QCheckBox>(w, "Check2")->click();
    // Unticking Check2 empties the "bis" label at once.
    EXPECT_EQ(text(w, "Label8_0"), QString());
    w.klasseWaehlen(7);
    EXPECT_EQ(text(w, "Label9_10"), QString());
    w.spielWaehlen(0);
    w.start();
    // With only class 7 scoring, tip 2 wins with two 3er at 5,00 each.
    EXPECT_EQ(text(w, "Label9_10"), QStringLiteral("2"));
    EXPECT_EQ(text(w, "Label9_0"), QStringLiteral("10,00 "));

    // Count mode for class 8 "nur ZZ": tip 5 twice; only the chosen class shows its count.
    kind<QCheckBox>(w, "Check1")->click();
    // Check1 switches to count mode: the heading changes, Check2 is locked and the money label
    // hides.
    EXPECT_EQ(text(w, "Label4"), QStringLiteral("Trefferanzahl) "));
    EXPECT_FALSE(kind<QCheckBox>(w, "Check2")->isEnabled());
    EXPECT_FALSE(kind<QLabel>(w, "Label9_0")->isVisibleTo(&w));
    kind<QRadioButton>(w, "Option2_8")->click();
    EXPECT_EQ(w.gewaehlteKlasse(), 8);
    w.spielWaehlen(0);
    w.start();
    // Tip 5 holds the 7, the extra number of both draws, which gives two class-8 hits.
    EXPECT_EQ(text(w, "Label9_10"), QStringLiteral("5"));
    EXPECT_EQ(text(w, "Label15_8"), QStringLiteral("2"));
    EXPECT_EQ(text(w, "Label15_7"), QString());

    // Count mode for a class nobody won: the message; the list of tips without hits stays.
    kind<QRadioButton>(w, "Option2_1")->click();
    w.spielWaehlen(0);
    w.start();
    // No tip won class 1, so the run reports keineTreffer and Label13 falls back to its caption
    // while both entries remain.
    EXPECT_EQ(f.meldungen.letzte(), core::StandardMessage::keineTreffer);
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Tipps ohne Treffer:"));
    EXPECT_EQ(combo->count(), 2);
    // Back to value mode: "bis" is on again.
    kind<QCheckBox>(w, "Check1")->click();
    EXPECT_TRUE(kind<QCheckBox>(w, "Check2")->isChecked());
    EXPECT_EQ(text(w, "Label8_0"), QStringLiteral("bis 8"));
}

TEST(Form41, LottoPlusRaengeNullTippsUndKeineZiehung)
{
    TestOrdner o;
    Meldungen m;
    o.spielSetzen(3);
    // One game-3 draw with -1 as its seventh field; the quota list fills slots 1, 3, 5 and 7, the
    // classes the class table gives Lotto Plus.
    testhilfe::quotenZiehungenSchreiben(o, 3, {{{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, -1}}, {100, 0, 50, 0, 10, 0, 2}, {}}});
    testhilfe::spielSchreiben(o, QStringLiteral("LP_a"), {tippSatz({1, 2, 3, 4, 10, 11, 0}), tippSatz({20, 21, 22, 23, 24, 25, 0})});
    testhilfe::spielSchreiben(o, QStringLiteral("LP_leer"), {});
    o.starten();
    evaluation::Form41 w;
    w.show();
    // Lotto Plus has no class 2, so that option is hidden.
    EXPECT_FALSE(kind<QRadioButton>(w, "Option2_2")->isVisibleTo(&w));
    EXPECT_EQ(text(w, "Label8_0"), QStringLiteral("bis 4"));
    kind<QRadioButton>(w, "Option2_5")->click();
    // Class 5 is the third of the Lotto Plus classes 1, 3, 5 and 7, hence 3.
    EXPECT_EQ(text(w, "Label22"), QStringLiteral("3"));
    EXPECT_EQ(w.gewaehlteKlasse(), 5);
    w.spielWaehlen(0);
    w.start();
    // Tip 1 hits 1 to 4, a 4er in class 5 worth 10,00; tip 2 hits nothing.
    EXPECT_EQ(text(w, "Label9_10"), QStringLiteral("1"));
    EXPECT_EQ(text(w, "Label15_5"), QStringLiteral("1"));
    EXPECT_EQ(text(w, "Label9_0"), QStringLiteral("10,00 "));

    // A game of 0 tips: no digit, no stake, the message.
    w.spielWaehlen(1);
    // LP_leer has no records, so the count is blank and the stake 0,00.
    EXPECT_EQ(text(w, "Label5_0"), QStringLiteral(" "));
    EXPECT_EQ(text(w, "Label18"), QStringLiteral("0,00 "));
    w.start();
    EXPECT_EQ(m.letzte(), core::StandardMessage::keineTreffer);

    // No selected draw: every tip listed, Label13 keeps its text.
    auto& mod = core::modul();
    // This selection leaves the run without a draw: Label10 reads 0 and both tips land in the
    // combo.
    mod.auswahlSetzen(core::BonusDraws);
    w.spielWaehlen(0);
    w.start();
    EXPECT_EQ(text(w, "Label10"), QStringLiteral("0"));
    EXPECT_EQ(kind<QComboBox>(w, "Combo2")->count(), 2);
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Tipps ohne Treffer:"));
}

TEST(Form41, EscapeJaLeertGrenzeUndSpielwechsel)
{
    At f;
    // 32740 tips hitting nothing, then one 3er. The winner is record 32741, and the tips without
    // hits exceed kListenGrenze.
    std::vector<QByteArray> viele(32740, tippSatz({20, 21, 22, 23, 24, 25, 0}));
    viele.push_back(tippSatz({1, 2, 3, 10, 11, 12, 0}));
    testhilfe::spielSchreiben(f.o, QStringLiteral("AT_viele"), viele);
    evaluation::Form41 w;
    w.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&w));
    auto* liste = kind<QListWidget>(w, "List1");
    ASSERT_EQ(zeilen(liste), (QStringList{QStringLiteral("AT_tipps"), QStringLiteral("AT_viele")}));

    // The list of tips without hits stops at 32730; Label13 counts them all.
    w.spielWaehlen(1);
    w.start();
    EXPECT_EQ(text(w, "Label9_10"), QStringLiteral("32741"));
    // The combo stops at kListenGrenze while Label13 counts every tip without hits.
    EXPECT_EQ(kind<QComboBox>(w, "Combo2")->count(), evaluation::kListenGrenze);
    EXPECT_EQ(text(w, "Label13"), QStringLiteral(" 32740 Tipps ohne Treffer"));

    // Escape answered Yes clears everything and says nothing more.
    w.blockTipps = 2;
    // The hook runs during the run with a count. Escape is pressed once the count is 2, so the run
    // of AT_tipps stops while it is still going.
    w.blockHaken = [&](qint64 n) {
        if (n == 2)
            QTest::keyClick(&w, Qt::Key_Escape);
    };
    w.spielWaehlen(0);
    w.start();
    // Clearing the hook lets later runs go through.
    w.blockHaken = {};
    EXPECT_TRUE(f.meldungen.enthaelt(platform::Question, core::StandardMessage::abbrechen));
    EXPECT_FALSE(f.meldungen.enthaelt(core::StandardMessage::keineTreffer));
    EXPECT_EQ(text(w, "Label9_10"), QString());
    EXPECT_EQ(kind<QComboBox>(w, "Combo2")->count(), 0);
    // After the abort, beenden is enabled again.
    EXPECT_TRUE(kind<QPushButton>(w, "beenden")->isEnabled());

    // Enter with no game open: a click on the current entry, then the run.
    liste->setCurrentRow(0);
    liste->setFocus();
    // Return on List1 opens AT_tipps and runs it, so tip 4 wins as in the first test.
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(text(w, "Label9_10"), QStringLiteral("4"));

    // Another game is current: refused with the message.
    core::modul().spielWechseln(2);
    const size_t vorher = f.meldungen.liste.size();
    w.spielWaehlen(0);
    w.start();
    // Two messages arrive, the last one spielGewechselt, and the previous result stays shown.
    EXPECT_EQ(f.meldungen.liste.size(), vorher + 2);
    EXPECT_EQ(f.meldungen.letzte(), core::StandardMessage::spielGewechselt);
    EXPECT_EQ(text(w, "Label9_10"), QStringLiteral("4"));
}

// Unticking "wertmäßig" hides the money row; the class rows stay where the pointer aims.
TEST(Form41, ZeilenBleibenBeimAbwaehlen)
{
    At f;
    evaluation::Form41 w;
    w.show();
    // Lets pending layout finish before the first measurement.
    QApplication::processEvents();
    // Rectangles of Option2_1 to Option2_8 in window coordinates.
    const auto orte = [&w] {
        std::vector<QRect> r;
        for (int k = 1; k <= 8; ++k) {
            QWidget* o = kind<QWidget>(w, QStringLiteral("Option2_%1").arg(k).toLatin1().constData());
            r.push_back(QRect(o->mapTo(&w, QPoint(0, 0)), o->size()));
        }
        return r;
    };
    const std::vector<QRect> vorher = orte();
    kind<QCheckBox>(w, "Check1")->click();
    QApplication::processEvents();
    ASSERT_FALSE(kind<QLabel>(w, "Label9_0")->isVisibleTo(&w));
    EXPECT_EQ(orte(), vorher);
    kind<QCheckBox>(w, "Check1")->click();
    QApplication::processEvents();
    EXPECT_EQ(orte(), vorher);
}

// "bis" names the game's last class, with the blanks each game shows: Euro-Lotto always after a
// blank, EuroDreams after a blank only as the window opens; unticking Check2 empties it.
TEST(Form41, BisNenntDieLetzteKlasseJedesSpiels)
{
    // Game number, its draw's seven fields, and the Label8_0 texts expected on opening and after
    // Check2 is ticked again.
    struct Fall {
        int spiel;
        std::vector<int> zahlen;
        const char* geoeffnet;
        const char* wiederAn;
    };
    const Fall faelle[] = {
        {1, {3, 9, 16, 27, 33, 44, 4}, "bis 8", "bis 8"},
        {2, {3, 9, 16, 27, 33, 4, 11}, " bis 13", " bis 13"},
        {3, {3, 9, 16, 27, 33, 44, -1}, "bis 4", "bis 4"},
        {4, {3, 9, 16, 27, 33, 38, 4}, " bis 6", "bis 6"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spiel);
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(f.spiel);
        // One draw gives the window data for the game.
        o.ziehungenSchreiben(f.spiel, {{QDate(2024, 1, 3), f.zahlen}});
        o.starten();
        evaluation::Form41 w;
        w.show();
        EXPECT_EQ(text(w, "Label8_0"), QString::fromLatin1(f.geoeffnet));
        auto* bis = kind<QCheckBox>(w, "Check2");
        bis->click();
        EXPECT_EQ(text(w, "Label8_0"), QString());
        bis->click();
        EXPECT_EQ(text(w, "Label8_0"), QString::fromLatin1(f.wiederAn));
        // None of the toggling may raise a message.
        EXPECT_TRUE(m.liste.empty());
    }
}
