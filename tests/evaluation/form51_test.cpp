/*
 * Tests evaluation::Form51, which shows one statistic per class row over the draws counted in
 * Label1_8. The statistic, chosen by Option6_1 to Option6_8, is the highest, lowest, average or
 * total quota, or the most, fewest, average or total winners. The ok button computes it. Values
 * sit in Label8_k, with a tooltip naming the draw when a single draw supplies the value. The
 * fixture Drei writes three game-1 draws whose quotas and winners are non-zero only in rows 7 and
 * 8, so each choice can be traced by hand.
 */
#include "evaluation/form51.h"

#include "auswertungshilfe.h"
#include "core/module1.h"
#include "core/routines.h"
#include "fensterhilfe.h"
#include "meldungen.h"
#include "testordner.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace fensterhilfe;
using testhilfe::Meldungen;
using testhilfe::QuotenZiehung;
using testhilfe::TestOrdner;

namespace {

// Value label of row k, or null when the window has no child of that name.
QLabel* wert(QWidget& w, int k)
{
    return w.findChild<QLabel*>(QStringLiteral("Label8_%1").arg(k));
}

// 6 aus 45, three draws: 3er quota / winners 5,00 / 1.000, 4,50 / 1.200, 5,00 / 900.
struct Drei {
    TestOrdner o;
    Meldungen meldungen;
    Drei()
    {
        // Lists are indexed from 0, so position 6 is row 7 and position 7 is row 8. The third
        // draw's row-8 quota and the second draw's row-8 winners are 0.
        testhilfe::quotenZiehungenSchreiben(
            o, 1,
            {{{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}}, {0, 0, 0, 0, 0, 0, 5.0, 1.2}, {0, 0, 0, 0, 0, 0, 1000, 20000}},
             {{QDate(2024, 1, 7), {1, 2, 3, 4, 5, 6, 7}}, {0, 0, 0, 0, 0, 0, 4.5, 1.2}, {0, 0, 0, 0, 0, 0, 1200, 0}},
             {{QDate(2024, 1, 10), {1, 2, 3, 4, 5, 6, 7}}, {0, 0, 0, 0, 0, 0, 5.0, 0}, {0, 0, 0, 0, 0, 0, 900, 30000}}});
        o.starten();
    }
};

} // namespace

TEST(Form51, JedeWahlUeberDreiZiehungen)
{
    Drei f;
    evaluation::Form51 w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZIFFERON   [Auswertung]     SPIEL: 6 aus 45"));
    // Three draws are counted.
    EXPECT_EQ(text(w, "Label1_8"), QStringLiteral("3"));
    EXPECT_TRUE(kind<QPushButton>(w, "ok")->isEnabled());
    struct Fall {
        int wahl;
        QString zeile7;
        QString tooltip7;
        QString zeile8;
        QString kopf;
        QString rahmen;
    };
    // Zero entries drop out. The row-8 average quota is 1,20 over two draws, and its fewest
    // winners is 20.000, not 0. For row 7, the average quota is (5 + 4,5 + 5) / 3 = 4,83, the
    // total is 5 × 1.000 + 4,5 × 1.200 + 5 × 900 = 14.900, and the average winners are 3.100 / 3 =
    // 1.033.
    const std::vector<Fall> faelle = {
        {7, "5,00 ", "Ziehung vom 03.01.2024", "1,20 ", "Quoten in Euro", "die höchsten Quoten pro Runde"},
        {8, "4,50 ", "Ziehung vom 07.01.2024", "1,20 ", "Quoten in Euro", "die niedrigsten Quoten pro Runde"},
        {9, "4,83 ", "", "1,20 ", "Quoten in Euro", "die durchschnittlichen Quoten pro Runde"},
        {5, "14.900,00 ", "", "24.000,00 ", "Quoten in Euro", "die gesamten Quoten"},
        {1, "1.200 ", "Ziehung vom 07.01.2024", "30.000 ", "Treffer", "die meisten Treffer pro Runde"},
        {2, "900 ", "Ziehung vom 10.01.2024", "20.000 ", "Treffer", "die wenigsten Treffer pro Runde"},
        {3, "1.033 ", "", "25.000 ", "Treffer", "Durchschnitt der Treffer pro Runde"},
        {4, "3.100 ", "", "50.000 ", "Treffer", "die gesamten Treffer"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wahl);
        kind<QRadioButton>(w, QStringLiteral("Option6_%1").arg(c.wahl).toLatin1().constData())->click();
        EXPECT_EQ(text(w, "Label8_7"), QString()); // a choice clears
        kind<QPushButton>(w, "ok")->click();
        // ok stays disabled after a run until the next choice enables it.
        EXPECT_FALSE(kind<QPushButton>(w, "ok")->isEnabled());
        EXPECT_EQ(wert(w, 7)->text(), c.zeile7);
        EXPECT_EQ(wert(w, 7)->toolTip(), c.tooltip7);
        EXPECT_EQ(wert(w, 8)->text(), c.zeile8);
        EXPECT_EQ(wert(w, 1)->text(), QString()); // nothing above 0 in class 1
        EXPECT_EQ(text(w, "Label1_2"), c.kopf);
        EXPECT_EQ(text(w, "Label1_4"), c.kopf);
        EXPECT_EQ(kind<QGroupBox>(w, "Frame3_0")->title(), c.rahmen);
        // Label8_0, the grand total, appears only with choice 5.
        EXPECT_EQ(wert(w, 0)->isVisibleTo(&w), c.wahl == 5);
    }
    // The payout's total: 14.900 + 24.000 (slot 8 of the third draw has quota 0: not counted).
    kind<QRadioButton>(w, "Option6_5")->click();
    kind<QPushButton>(w, "ok")->click();
    EXPECT_EQ(text(w, "Label8_0"), QStringLiteral("38.900,00 "));
    EXPECT_TRUE(f.meldungen.liste.empty());
}

// Ties keep the oldest draw; the click names the record even after the period changed elsewhere.
TEST(Form51, GleichstandUndKlickNachZeitraumwechsel)
{
    Drei f;
    evaluation::Form51 w;
    w.show();
    kind<QPushButton>(w, "ok")->click(); // highest
    EXPECT_EQ(wert(w, 8)->toolTip(), QStringLiteral("Ziehung vom 03.01.2024")); // 1,20 twice: the older
    // rangZiehung(7) gives the draw behind row 7's value, here the first.
    EXPECT_EQ(w.rangZiehung(7), 1);
    auto& m = core::modul();
    // The period changes outside the window, yet the row-7 click below still shows draw 1, the one
    // behind the shown value.
    m.zeitraumSetzen(2, m.zeitraumBis);
    m.zeitraumListen();
    std::vector<int> gezeigt;
    // Records which draw the module holds whenever Form7 is opened.
    attrappeRegistrieren(QStringLiteral("Form7"), [&] { gezeigt.push_back(core::modul().anzeigeZiehung); });
    QTest::mouseClick(wert(w, 7), Qt::LeftButton);
    QTest::mouseClick(wert(w, 1), Qt::LeftButton); // empty: nothing
    EXPECT_EQ(gezeigt, std::vector<int>{1});

    // The period dialog clears and enables ok; the next run reads the new lists.
    attrappeRegistrieren(QStringLiteral("Form4"));
    kind<QPushButton>(w, "Zeitraum")->click();
    EXPECT_EQ(wert(w, 7)->text(), QString());
    // Two draws remain, so the next highest for row 7 is 5,00 from the third draw.
    EXPECT_EQ(text(w, "Label1_8"), QStringLiteral("2"));
    EXPECT_TRUE(kind<QPushButton>(w, "ok")->isEnabled());
    kind<QPushButton>(w, "ok")->click();
    EXPECT_EQ(wert(w, 7)->toolTip(), QStringLiteral("Ziehung vom 10.01.2024"));

    // Another game is current: refused.
    m.spielWechseln(2);
    kind<QRadioButton>(w, "Option6_8")->click();
    kind<QPushButton>(w, "ok")->click();
    EXPECT_EQ(f.meldungen.letzte(), core::StandardMessage::spielGewechselt);
    // The choice click cleared row 7, and the refused run fills nothing.
    EXPECT_EQ(wert(w, 7)->text(), QString());
}

TEST(Form51, EuroMillionenHundertZwanzigMillionenUndEuroDreams)
{
    {
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(2);
        // Thirteen slots for EuroMillionen; slot 1 holds 120 and 130 million.
        std::vector<double> q1(13, 0), q2(13, 0);
        q1[0] = 120000000;
        q2[0] = 130000000;
        q1[5] = 60;  // slot 6 (4 + 0) -> row 7
        q1[6] = 80;  // slot 7 (3 + 2) -> row 6
        q2[5] = 50;
        q2[6] = 90;
        testhilfe::quotenZiehungenSchreiben(o, 2, {{{QDate(2024, 1, 5), {1, 2, 3, 4, 5, 1, 2}}, q1, {}},
                                                   {{QDate(2024, 1, 9), {1, 2, 3, 4, 5, 1, 2}}, q2, {}}});
        o.starten();
        evaluation::Form51 w;
        w.show();
        EXPECT_TRUE(wert(w, 13)->isVisibleTo(&w));
        EXPECT_EQ(text(w, "Label2_19"), QStringLiteral("7     4 + 0"));
        // Lowest quota: row 1 takes 120 million from the first draw, row 6 takes 80 over 90, and
        // row 7 takes 50 over 60 from the second draw.
        kind<QRadioButton>(w, "Option6_8")->click();
        kind<QPushButton>(w, "ok")->click();
        EXPECT_EQ(wert(w, 1)->text(), QStringLiteral("120.000.000,00 "));
        EXPECT_EQ(wert(w, 1)->toolTip(), QStringLiteral("Ziehung vom 05.01.2024"));
        EXPECT_EQ(wert(w, 6)->text(), QStringLiteral("80,00 "));
        EXPECT_EQ(wert(w, 6)->toolTip(), QStringLiteral("Ziehung vom 05.01.2024"));
        EXPECT_EQ(wert(w, 7)->text(), QStringLiteral("50,00 "));
        EXPECT_EQ(wert(w, 7)->toolTip(), QStringLiteral("Ziehung vom 09.01.2024"));
    }
    {
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(4);
        // One EuroDreams draw. Rows 1 and 2 read quota slots 8 and 9, while the winner list is
        // read by row: 1, 2 and 10 winners in rows 1, 2 and 6.
        testhilfe::quotenZiehungenSchreiben(
            o, 4, {{{QDate(2024, 1, 4), {1, 2, 3, 4, 5, 6, 3}}, {20000, 2000, 100, 40, 5, 2.5, 0, 4800000, 240000}, {1, 2, 0, 0, 0, 10}}});
        o.starten();
        evaluation::Form51 w;
        w.show();
        // EuroDreams shows six rows, so row 7 is hidden.
        EXPECT_FALSE(wert(w, 7)->isVisibleTo(&w));
        EXPECT_EQ(text(w, "Label2_4"), QStringLiteral("1      6 +TZ"));
        kind<QPushButton>(w, "ok")->click();
        EXPECT_EQ(wert(w, 1)->text(), QStringLiteral("4.800.000,00 "));
        EXPECT_EQ(wert(w, 2)->text(), QStringLiteral("240.000,00 "));
        kind<QRadioButton>(w, "Option6_1")->click();
        kind<QPushButton>(w, "ok")->click();
        EXPECT_EQ(wert(w, 2)->text(), QStringLiteral("2 "));
        kind<QRadioButton>(w, "Option6_5")->click();
        kind<QPushButton>(w, "ok")->click();
        EXPECT_EQ(wert(w, 1)->text(), QStringLiteral("4.800.000,00 "));
        // Totals are 4.800.000 × 1, 240.000 × 2 = 480.000 and 2,50 × 10 = 25,00; rows 3 to 5 have
        // no winners, so the sum is 5.280.025,00.
        EXPECT_EQ(wert(w, 2)->text(), QStringLiteral("480.000,00 "));
        EXPECT_EQ(wert(w, 6)->text(), QStringLiteral("25,00 "));
        EXPECT_EQ(text(w, "Label8_0"), QStringLiteral("5.280.025,00 "));
    }
}

// Lotto Plus has no right column of classes: its banner covers that column
// whole, from the heading row to the last row, and no heading stands over it.
TEST(Form51, LottoPlusBannerDecktDieRechteSpalte)
{
    TestOrdner o;
    Meldungen meldungen;
    o.spielSetzen(3);
    o.starten();
    evaluation::Form51 w;
    w.show();
    // Runs posted layout requests before any geometry is read.
    QCoreApplication::sendPostedEvents();
    const auto* rahmen = kind<QGroupBox>(w, "Frame3_0");
    // Contents rectangle of the group box's layout, the grid whose right column the banner must
    // fill.
    const QRect raster = rahmen->layout()->contentsRect();
    const auto* banner = kind<QWidget>(w, "Frame6");
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(text(w, "Label4"), QStringLiteral("LOTTO PLUS"));
    EXPECT_FALSE(kind<QLabel>(w, "Label1_3")->isVisible());
    EXPECT_FALSE(kind<QLabel>(w, "Label1_4")->isVisible());
    const QRect b = banner->geometry();
    EXPECT_EQ(b.top(), raster.top());
    EXPECT_EQ(b.right(), raster.right());
    EXPECT_EQ(b.bottom(), raster.bottom());
    // Right of the left column's values, which it leaves alone.
    EXPECT_GT(b.left(), wert(w, 1)->geometry().right());
}
