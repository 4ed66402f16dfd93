/*
 * Checks the evaluation functions directly, without any window: rundeAuswerten over a saved game
 * in blocks with a progress callback that can stop the run, the hit-list lines, the win-or-loss
 * rule with and without stake, the TopTipp prizes and file list, and the draw filter verdicts.
 * Each test writes its data files into a TestOrdner through the testhilfe writers, so records,
 * quotas and filter texts are exactly the ones given in the test.
 */
#include "evaluation/auswertung.h"

#include "auswertungshilfe.h"
#include "core/module1.h"
#include "games/toptipp.h"
#include "pool/filter.h"
#include "testordner.h"

#include <gtest/gtest.h>

using namespace evaluation;
using testhilfe::TestOrdner;
using testhilfe::tippSatz;

namespace {

// Builds a draw record dated 10.07.2026 from the given numbers, then writes the quotas into slots
// 1, 2, … in the order given; slots past the list keep what ziehungSatz set.
core::DrawRecord ziehung(std::initializer_list<int> zahlen, std::initializer_list<double> quoten)
{
    testhilfe::Ziehung z{QDate(2026, 7, 10), zahlen};
    core::DrawRecord r = testhilfe::ziehungSatz(z);
    int s = 1;
    for (double q : quoten)
        r.quotas[s++] = core::wertZuCurrency(q);
    return r;
}

} // namespace

TEST(RundenAuswertung, ZaehltKlassenGeldUndListeInBloecken)
{
    TestOrdner o;
    // Jackpot (slot 1 at 0), slot 3 negative: both wins count and add nothing.
    const core::DrawRecord d = ziehung({1, 2, 3, 4, 5, 6, 7}, {0, 100000, -5, 50, 10, 5, 2.5, 1.25});
    testhilfe::spielSchreiben(o, QStringLiteral("AT_x"),
                              {tippSatz({1, 2, 3, 4, 5, 6, 0}),     // 1 6er
                               tippSatz({1, 2, 3, 4, 5, 7, 0}),     // 2 5er+ZZ
                               QByteArray("*             "),        // 3 deleted
                               tippSatz({1, 2, 3, 4, 5, 9, 0}),     // 4 5er at a negative quota
                               tippSatz({7, 10, 11, 12, 13, 14, 0}), // 5 nur ZZ
                               tippSatz({1, 2, 3, 10, 11, 12, 0}),  // 6 3er
                               tippSatz({1, 2, 3, 10, 11, 13, 0}),  // 7 3er
                               QByteArray("0102")});                // partial tail: no tip
    core::SpielDatei spiel;
    ASSERT_TRUE(spiel.oeffnen(o.pfad(QStringLiteral("/Spiele/AT_x.dat"))));
    ASSERT_EQ(spiel.anzahl(), 7);
    RundenStand s;
    int bloecke = 0;
    // The last argument makes blocks of two records; the callback returns true, so the run goes on
    // to the end.
    ASSERT_TRUE(rundeAuswerten(spiel, 1, d, s, [&](const RundenStand&) { ++bloecke; return true; }, nullptr, 2));
    EXPECT_EQ(bloecke, 3); // after blocks 1-2, 3-4, 5-6; the end is the caller's
    EXPECT_EQ(s.geprueft, 7);
    // Tip 4's 5er lands in class 3, whose quota of -5 adds nothing, and class 7 holds tips 6 and
    // 7.
    EXPECT_EQ(s.anzahl[1], 1);
    EXPECT_EQ(s.anzahl[2], 1);
    EXPECT_EQ(s.anzahl[3], 1);
    EXPECT_EQ(s.anzahl[7], 2);
    EXPECT_EQ(s.anzahl[8], 1);
    EXPECT_EQ(s.klassenGeld(1), 0);
    EXPECT_EQ(s.klassenGeld(3), 0);
    // Class 7 money is 2 × 2,50 = 5; the total 100000 + 5 + 1,25 leaves out jackpot slot 1 (0) and
    // the negative slot 3.
    EXPECT_EQ(s.klassenGeld(7), core::wertZuCurrency(5));
    EXPECT_EQ(s.gewinn, core::wertZuCurrency(100000 + 5 + 1.25));
    // The list holds the six winning tips 1, 2, 4, 5, 6 and 7 in file order, without the deleted
    // record 3, so index 1 is tip 2 and index 4 is tip 6.
    ASSERT_EQ(s.liste.size(), 6u);
    EXPECT_EQ(listenZeile(1, s.liste[1]), QStringLiteral("Tipp 0002   5er+ZZ"));
    EXPECT_EQ(listenZeile(1, s.liste[3]), QStringLiteral("Tipp 0005   0er+ZZ"));
    EXPECT_EQ(listenZeile(1, s.liste[4]), QStringLiteral("Tipp 0006   3er"));

    // Stopped after the first block: the tips so far.
    RundenStand teil;
    // A callback returning false stops the run after the first block; the state keeps tips 1 and
    // 2, their 100000, and abgebrochen set.
    ASSERT_TRUE(rundeAuswerten(spiel, 1, d, teil, [](const RundenStand&) { return false; }, nullptr, 2));
    EXPECT_TRUE(teil.abgebrochen);
    EXPECT_EQ(teil.geprueft, 2);
    EXPECT_EQ(teil.anzahl[1] + teil.anzahl[2], 2);
    EXPECT_EQ(teil.gewinn, core::wertZuCurrency(100000));
}

TEST(RundenAuswertung, ListenzeilenJeSpiel)
{
    // The first argument is the game and the pair's first value the tip number, padded to four
    // digits; game 4 names its extra number TZ, the others ZZ, and a six-digit number is printed
    // in full.
    EXPECT_EQ(listenZeile(1, {12, {2, 5, 1, 2}}), QStringLiteral("Tipp 0012   5er+ZZ"));
    EXPECT_EQ(listenZeile(4, {7, {5, 3, 1, 5}}), QStringLiteral("Tipp 0007   3er+TZ"));
    EXPECT_EQ(listenZeile(3, {7, {7, 3, 0, 7}}), QStringLiteral("Tipp 0007   3er"));
    EXPECT_EQ(listenZeile(1, {123456, {7, 3, 0, 7}}), QStringLiteral("Tipp 123456   3er"));
}

TEST(RundenAuswertung, ErgebnisRegelMitUndOhneEinsatz)
{
    // preisCent turns the float price into whole cents (1,20 gives 120); einsatzCent multiplies
    // the tip count by it: 8145060 × 120 = 977407200.
    EXPECT_EQ(preisCent(1.2f), 120);
    EXPECT_EQ(einsatzCent(8145060, preisCent(1.2f)), 977407200);
    struct F {
        double gewinn;
        std::int64_t einsatz;
        StakeMode m;
        bool istGewinn;
        QString betrag;
    };
    // Cases: 10,50 won against a 12,00 stake is a loss of 1,50; exactly the stake counts as a win
    // of 0,00; without stake the full 12,00 shows; 0 against 0 is a win; 1234567,50 less 1,00
    // prints with dot thousands separators.
    for (const F& f : std::vector<F>{{10.5, 1200, StakeMode::WithStake, false, QStringLiteral("1,50 ")},
                                     {12.0, 1200, StakeMode::WithStake, true, QStringLiteral("0,00 ")},
                                     {12.0, 1200, StakeMode::WithoutStake, true, QStringLiteral("12,00 ")},
                                     {0, 0, StakeMode::WithStake, true, QStringLiteral("0,00 ")},
                                     {1234567.5, 100, StakeMode::WithStake, true, QStringLiteral("1.234.566,50 ")}}) {
        const Ergebnis e = ergebnisRegel(core::wertZuCurrency(f.gewinn), f.einsatz, f.m);
        EXPECT_EQ(e.gewinn, f.istGewinn) << f.gewinn;
        EXPECT_EQ(ergebnisBetrag(e), f.betrag) << f.gewinn;
    }
}

TEST(TopTipp, DreiFaelleDesTeilsUndDateiliste)
{
    TestOrdner o;
    const core::Zahlen d{0, 1, 3, 24, 32, 36, 42, 37};
    // The values fit a TopTipp that pays the prize for its count of numbers only when every number
    // is among the six drawn: three matched numbers give topTippPrize(3) = 300.
    EXPECT_EQ(topTippGewinn("010324    ", d), 300);
    EXPECT_EQ(topTippGewinn("010337    ", d), 0); // 37 is only the Zusatzzahl
    EXPECT_EQ(topTippGewinn("          ", d), 0);
    for (int m = 1; m <= 5; ++m)
        EXPECT_EQ(topTippPrize(m), (std::array<std::int64_t, 6>{0, 3, 25, 300, 3500, 75000}[m]));

    testhilfe::topTippsSchreiben(o, QStringLiteral("zwei"), {{1, 3, 24, 32, 36}, {42}});
    testhilfe::topTippsSchreiben(o, QStringLiteral("leer"), {});
    o.schreiben(QStringLiteral("/Spiele/TOP/anders.datx"), "01        ");
    // Only ".dat" files are listed, by base name, "leer" before "zwei"; "anders.datx" is left out
    // and the empty file is kept.
    EXPECT_EQ(games::topTippDateien(o.pfad(QStringLiteral("/Spiele/TOP"))), (QStringList{QStringLiteral("leer"), QStringLiteral("zwei")}));
    TopTippErgebnis e;
    ASSERT_TRUE(topTippsAuswerten(o.pfad(QStringLiteral("/Spiele/TOP/zwei.dat")), d, e));
    EXPECT_EQ(e.anzahl, 2);
    // Tip {1, 3, 24, 32, 36} pays 75000 and tip {42} pays 3.
    EXPECT_EQ(e.gewinn, 75003);
    // The same result object is reused, and the second call resets count and sum rather than
    // adding to them.
    ASSERT_TRUE(topTippsAuswerten(o.pfad(QStringLiteral("/Spiele/TOP/leer.dat")), d, e));
    EXPECT_EQ(e.anzahl, 0);
    EXPECT_EQ(e.gewinn, 0);
    QString fehler;
    // A missing file makes the call fail, and the error text names the file.
    EXPECT_FALSE(topTippsAuswerten(o.pfad(QStringLiteral("/Spiele/TOP/weg.dat")), d, e, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("weg.dat")));
}

TEST(ZiehungsFilter, LeererFilterOkUndLetzteRundeGegenVorige)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, {{QDate(2024, 1, 3), {1, 2, 3, 4, 10, 20, 30}},
                             {QDate(2024, 1, 7), {5, 11, 17, 23, 29, 35, 1}},
                             {QDate(2024, 1, 10), {5, 11, 18, 24, 30, 36, 2}}});
    o.starten();
    pool::FilterTexte t;
    o.schreiben(pool::filterDateiRelativ(1), pool::filterDateiInhalt(t));
    // With a default FilterTexte every one of the 16 criteria passes for draw 3; criterion 11 of
    // draw 1 is Leer since no draw comes before it.
    auto u = ziehungFiltern(3);
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(u[c], FilterUrteil::Ok) << c;
    EXPECT_EQ(ziehungFiltern(1)[11], FilterUrteil::Leer);

    t[18] = QStringLiteral("N"); // two pairs switched on
    t[26] = QStringLiteral("1"); // at most one number of the draw before
    o.schreiben(pool::filterDateiRelativ(1), pool::filterDateiInhalt(t));
    // The file is reread on each ziehungFiltern call, so the new entries take effect at once.
    u = ziehungFiltern(1);
    EXPECT_EQ(u[3], FilterUrteil::Nein); // 1 2 3 4: two pairs
    EXPECT_EQ(u[11], FilterUrteil::Leer);
    u = ziehungFiltern(3); // the last draw of the period shares 5 and 11 with draw 2
    EXPECT_EQ(u[3], FilterUrteil::Ok);
    EXPECT_EQ(u[11], FilterUrteil::Nein);
    // Draw 2 shares none of draw 1's six numbers, so it passes criterion 11 at its limit of one.
    EXPECT_EQ(ziehungFiltern(2)[11], FilterUrteil::Ok);
    // Entry 18 back at "J" lets draw 1 pass criterion 3 again.
    t[18] = QStringLiteral("J");
    o.schreiben(pool::filterDateiRelativ(1), pool::filterDateiInhalt(t));
    EXPECT_EQ(ziehungFiltern(1)[3], FilterUrteil::Ok);
}
