#include "stats/numbers/dreigruppen.h"
#include "stats/numbers/form11.h"

#include "core/routines.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace stats;
using statshilfe::kind;
using statshilfe::n;

namespace {

// 1: all in 1..15; 2: all in 1..30 (four in 16..30); 3: two in 1..15, the rest 31..45;
// 4: one each side. Zusatzzahl 1 in every draw (never counted).
std::vector<testhilfe::Ziehung> vier()
{
    return statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 15, 1},
                                        {3, 10, 16, 20, 25, 30, 1},
                                        {7, 8, 31, 32, 40, 45, 1},
                                        {15, 16, 30, 31, 44, 45, 1}});
}

Bereiche standard(int h)
{
    Bereiche b;
    const int d = h / 3;
    b.unten = {0, 1, d + 1, 2 * d + 1};
    b.oben = {0, d, 2 * d, h};
    return b;
}

} // namespace

TEST(DreiGruppen, ZaehlenFuerNSechsUndZwei)
{
    statshilfe::Umgebung u(1, vier());
    const Periode& p = periode();
    struct Fall {
        int N;
        std::array<int, 6> ziehungen;
    };
    const std::vector<Fall> faelle = {
        // N = 6: only draw 1 all in range 1; draws 1 and 2 all in 1..30; 1 and 3 all outside 16..30.
        {6, {1, 2, 2, 0, 0, 0}},
        // N = 2: draws 1, 2, 3, 4 have >= 2 in range 1? 1 yes, 2 yes (3,10), 3 yes (7,8), 4 no (15 only).
        // exactly two in 1..30: draw 3; exactly two in 1+3: draw 2 is 2+0 = 2; 2+3 exactly 2: none.
        {2, {3, 1, 1, 2, 0, 2}},
    };
    for (const Fall& f : faelle) {
        const DreiGruppenErgebnis e = dreiGruppen(p, standard(45), f.N);
        EXPECT_EQ(e.ziehungen, f.ziehungen) << f.N;
        EXPECT_EQ(e.summe[1] + e.summe[2] + e.summe[3], 24);
        EXPECT_EQ(e.summe[1], 11);
    }
}

TEST(DreiGruppen, TexteUndBereichEinsBisOben)
{
    Bereiche b;
    b.unten = {0, 1, 0, 0};
    b.oben = {0, 45, 0, 0};
    DreiGruppenErgebnis e;
    e.ziehungen = {4, 3, 2, 0, 1, 0};
    e.summe = {0, 24, 0, 0};
    const auto t = dreiGruppenTexte(e, b);
    EXPECT_EQ(t[0], " 4 ");
    // Pairs stay empty while the second range has no upper bound.
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t[4], "");
    EXPECT_EQ(summenTexte(e, false)[1], " 24 ");
    EXPECT_EQ(summenTexte(e, true)[1], " 100,00 % ");
    EXPECT_EQ(summenTexte(e, true)[2], "");
    EXPECT_EQ(bereichVon(b, 45), 1);
    EXPECT_EQ(bereichVon(b, 46), 0);
}

TEST(DreiGruppen, EnterRegel)
{
    EXPECT_EQ(bereichEnter(1, 15, 45), BereichEnter::Weiter);
    EXPECT_EQ(bereichEnter(1, 45, 45), BereichEnter::Oben);
    EXPECT_EQ(bereichEnter(16, 16, 45), BereichEnter::Falsch); // one number, not at the top
    EXPECT_EQ(bereichEnter(16, 10, 45), BereichEnter::Falsch);
    EXPECT_EQ(bereichEnter(45, 45, 45), BereichEnter::Oben);
}

// Totals over a long history pass 32,767.
TEST(DreiGruppen, SummenSind32Bit)
{
    std::vector<std::vector<int>> z(6000, {1, 2, 3, 4, 5, 6, 7});
    statshilfe::Umgebung u(1, statshilfe::taeglich(z, QDate(1990, 1, 1)));
    const DreiGruppenErgebnis e = dreiGruppen(periode(), standard(45), 6);
    EXPECT_EQ(e.summe[1], 36000);
    EXPECT_EQ(summenTexte(e, false)[1], " 36000 ");
}

using Form11Test = statshilfe::FensterTest<Form11>;

TEST_F(Form11Test, LadenRechnenUndLeeren)
{
    oeffnen("Form11", 1, vier());
    EXPECT_EQ(t("Label8"), "45");
    EXPECT_EQ(t("Label6"), "6");
    EXPECT_EQ(t("Label1_7"), "6 Zahlen");
    EXPECT_EQ(t("Label5_2"), "16");
    EXPECT_EQ(t("Label5_3"), "31");
    EXPECT_EQ(kind<QLineEdit>(f, "Text1_3")->text(), "45");
    EXPECT_EQ(t("Label1_8"), "4");
    knopf("ok")->click();
    EXPECT_EQ(t("Label2_0"), " 1 ");
    EXPECT_EQ(t("Label2_1"), " 2 ");
    EXPECT_EQ(t("Label2_3"), "");
    EXPECT_EQ(t("Label1_1"), " 11 ");
    EXPECT_FALSE(knopf("ok")->isEnabled());
    kind<QScrollBar>(f, "HScroll1")->setValue(2);
    EXPECT_EQ(t("Label2_0"), "");
    EXPECT_EQ(t("Label6"), "2");
    EXPECT_TRUE(knopf("ok")->isEnabled());
    knopf("ok")->click();
    EXPECT_EQ(t("Label2_0"), " 3 ");
    knopf("Check2")->click();
    EXPECT_EQ(t("Label1_1"), "");
    knopf("ok")->click();
    EXPECT_EQ(t("Label1_1"), " 45,83 % ");
    // Euro-Lotto: N runs to 5, ranges 1-16, 17-32, 33-50.
    oeffnen("Form11", 2, statshilfe::taeglich({{1, 2, 17, 33, 50, 3, 4}}));
    EXPECT_EQ(kind<QScrollBar>(f, "HScroll1")->maximum(), 5);
    EXPECT_EQ(kind<QLineEdit>(f, "Text1_1")->text(), "16");
    EXPECT_EQ(t("Label5_3"), "33");
    knopf("ok")->click();
    EXPECT_EQ(t("Label1_1"), " 2 ");
    EXPECT_EQ(t("Label1_3"), " 2 "); // the stars 3 and 4 are not counted
}

TEST_F(Form11Test, BereichEinsBisOben)
{
    oeffnen("Form11", 1, vier());
    QLineEdit* t1 = kind<QLineEdit>(f, "Text1_1");
    t1->setFocus();
    t1->selectAll();
    QTest::keyClicks(t1, "45");
    EXPECT_EQ(kind<QLineEdit>(f, "Text1_2")->text(), "");
    EXPECT_EQ(t("Label5_2"), "");
    QTest::keyClick(t1, Qt::Key_Return);
    EXPECT_FALSE(kind<QLineEdit>(f, "Text1_2")->isEnabled());
    EXPECT_FALSE(kind<QLineEdit>(f, "Text1_3")->isEnabled());
    knopf("ok")->click();
    EXPECT_EQ(meldungen->anzahl(platform::Error), 0);
    EXPECT_EQ(t("Label2_0"), " 4 ");
    EXPECT_EQ(t("Label2_1"), "");
    EXPECT_EQ(t("Label2_2"), "");
    EXPECT_EQ(t("Label1_1"), " 24 ");
    EXPECT_EQ(t("Label1_2"), "");
}

TEST_F(Form11Test, Bearbeitungsregeln)
{
    oeffnen("Form11", 1, vier());
    QLineEdit* t1 = kind<QLineEdit>(f, "Text1_1");
    QLineEdit* t2 = kind<QLineEdit>(f, "Text1_2");
    QLineEdit* t3 = kind<QLineEdit>(f, "Text1_3");
    // Letters and Backspace never reach the box; a value above 45 empties it.
    t1->setFocus();
    QTest::keyClick(t1, Qt::Key_Backspace);
    QTest::keyClicks(t1, "a");
    EXPECT_EQ(t1->text(), "15");
    t1->setText("46");
    EXPECT_EQ(t1->text(), "");
    // 1..10, Enter: range 2 starts at 11 and gets the focus.
    QTest::keyClicks(t1, "10");
    QTest::keyClick(t1, Qt::Key_Return);
    EXPECT_EQ(t("Label5_2"), " 11");
    EXPECT_EQ(f->focusWidget(), t2);
    QTest::keyClicks(t2, "20");
    QTest::keyClick(t2, Qt::Key_Return);
    EXPECT_EQ(t("Label5_3"), " 21");
    EXPECT_EQ(t3->text(), "45");
    EXPECT_EQ(f->focusWidget(), t3);
    // Up arrow in range 3: its bounds go, the focus returns to range 2.
    QTest::keyClick(t3, Qt::Key_Up);
    EXPECT_EQ(t("Label5_3"), "");
    EXPECT_EQ(t3->text(), "");
    EXPECT_EQ(f->focusWidget(), t2);
    // A one-number range that is not at the top: "falsche Eingabe ".
    t2->setText("11");
    QTest::keyClick(t2, Qt::Key_Return);
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::falscheEingabe));
    EXPECT_EQ(f->focusWidget(), t2);
    // Range 2 emptied by hand with its lower bound set: OK refuses it.
    t2->clear();
    meldungen->liste.clear();
    knopf("ok")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::falscheEingabe));
    EXPECT_EQ(f->zustand(), Statistikrahmen::Geleert);
    // An empty history computes to empty results.
    oeffnen("Form11", 4, {});
    knopf("ok")->click();
    EXPECT_EQ(t("Label2_0"), "");
    EXPECT_EQ(t("Label1_1"), "");
    EXPECT_EQ(t("Label8"), "40");
    EXPECT_EQ(kind<QLineEdit>(f, "Text1_1")->text(), "13");
}

// Delete comes with the text 0x7f from the keyboard; it edits the box like any
// editing key and is no character to drop.
TEST_F(Form11Test, EntfernenLoeschtEinZeichen)
{
    oeffnen("Form11", 1, vier());
    QLineEdit* t2 = kind<QLineEdit>(f, "Text1_2");
    t2->setFocus();
    t2->setCursorPosition(0);
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QCoreApplication::sendEvent(t2, &entf);
    EXPECT_EQ(t2->text(), "0");
    QCoreApplication::sendEvent(t2, &entf);
    EXPECT_EQ(t2->text(), "");
    // Emptied by hand with its lower bound set: OK refuses range 2.
    knopf("ok")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::falscheEingabe));
}

// Entering range 2 takes its lower bound from range 1, unless range 1 is empty
// or reaches the top, which sends the focus back.
TEST_F(Form11Test, FokusRegel)
{
    oeffnen("Form11", 1, vier());
    QApplication::setActiveWindow(f);
    QLineEdit* t1 = statshilfe::kind<QLineEdit>(f, "Text1_1");
    QLineEdit* t2 = statshilfe::kind<QLineEdit>(f, "Text1_2");
    t1->setFocus();
    t1->setText("10"); // ranges 2 and 3 are reset
    EXPECT_EQ(t("Label5_2"), "");
    t2->setFocus();
    EXPECT_EQ(t("Label5_2"), " 11");
    EXPECT_EQ(f->focusWidget(), t2);
    t1->setFocus();
    t1->setText("45");
    t2->setFocus();
    EXPECT_EQ(f->focusWidget(), t1);
    EXPECT_EQ(t("Label5_2"), "");
}
