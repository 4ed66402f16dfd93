/*
 * Tests the proposal functions, each of which ranks or picks numbers from a Periode for a game
 * size given as a Spielmasse. letzte, haeufig, zuletzt, durchschnitt, bewertung and faellig rank
 * the drawn numbers. zufall and sysvorschlag draw from a seeded Zufallsgenerator, so their runs
 * repeat. benutzerMix combines several rankings, and periodeLesen reads the draws selected in
 * core::modul() from a TestOrdner.
 */
#include "pool/vorschlaege.h"
#include "core/gameprofile.h"
#include "periode.h"
#include "testordner.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using pool::Periode;
using pool::PeriodenZiehung;
using pool::Spielmasse;

namespace {

Periode periode(const std::vector<std::vector<int>>& ziehungen)
{
    return testhilfe::wochenPeriode(ziehungen, QDate(2024, 1, 7));
}

// The size shared by all the proposal tests here: highest number 45, six numbers per draw.
const Spielmasse k645{45, 6};


// Inclusive range; it is empty when von is greater than bis.
std::vector<int> bereich(int von, int bis)
{
    std::vector<int> v;
    for (int i = von; i <= bis; ++i)
        v.push_back(i);
    return v;
}

// a is taken by value, so the result is a new vector and the arguments stay unchanged.
std::vector<int> verbinden(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(Letzte, NimmtDieNeuestenZiehungenOhneZusatzzahl)
{
    const Periode p = periode({{7, 9, 12, 15, 30, 44, 1}, {3, 7, 12, 20, 33, 41, 45}});
    // The six numbers come from the newest draw, sorted, and its field 7 (45) is left out. With
    // eight requested, the first two new numbers of the older draw, 9 and 15, are added.
    EXPECT_EQ(pool::letzte(p, 6, k645), (std::vector<int>{3, 7, 12, 20, 33, 41}));
    EXPECT_EQ(pool::letzte(p, 8, k645), (std::vector<int>{3, 7, 9, 12, 15, 20, 33, 41}));
    // The period holds only ten distinct numbers: the proposal finds ten.
    EXPECT_EQ(pool::letzte(p, 12, k645), (std::vector<int>{3, 7, 9, 12, 15, 20, 30, 33, 41, 44}));
    // An empty period yields no proposal, whatever count is asked.
    EXPECT_TRUE(pool::letzte({}, 6, k645).empty());
}

TEST(Haeufig, MeistGezogeneZuerstGleicheMitKleinererZahlVorn)
{
    // 9 three times; 4 and 30 twice; the Zusatzzahl 45 and the damaged fields 0 and 99 never count.
    const Periode p = periode({{4, 9, 30, 31, 32, 33, 45}, {4, 9, 30, 34, 35, 0, 45}, {9, 10, 11, 12, 13, 99, 45}});
    const std::vector<int> h = pool::haeufig(p, k645);
    ASSERT_EQ(h.size(), 45u);
    // After the counted numbers come the once-drawn ones in ascending order, then the
    // never-counted ones from 1 upwards. 45 ends the list because it is the highest never-counted
    // number.
    EXPECT_EQ(std::vector<int>(h.begin(), h.begin() + 14),
              (std::vector<int>{9, 4, 30, 10, 11, 12, 13, 31, 32, 33, 34, 35, 1, 2}));
    EXPECT_EQ(h.back(), 45);
    EXPECT_TRUE(pool::haeufig({}, k645).empty());
}

TEST(Zuletzt, NieGezogeneZuerstDannDieLaengstAbwesenden)
{
    const Periode p = periode({{1, 2, 3, 4, 5, 6, 44}, {4, 5, 6, 7, 8, 9, 44}, {1, 7, 10, 11, 12, 13, 44}});
    const std::vector<int> z = pool::zuletzt(p, k645);
    // Numbers are grouped by the draw they were last seen in, oldest first, and sorted ascending
    // within a group. 2 and 3 were last seen in draw 1; 4, 5, 6, 8 and 9 in draw 2.
    EXPECT_EQ(z, verbinden(verbinden(bereich(14, 45), {2, 3, 4, 5, 6, 8, 9}), {1, 7, 10, 11, 12, 13}));
    EXPECT_TRUE(pool::zuletzt({}, k645).empty());
}

TEST(Durchschnitt, MittelwerteUndJeEinNachbar)
{
    // Position averages 2.75, 11.75, 21.75, 31.75, 40.5 (a half: to the even 40), 44.25.
    const Periode p = periode({{1, 10, 20, 30, 40, 45}, {3, 12, 22, 32, 42, 44}, {5, 14, 24, 34, 41, 43},
                               {2, 11, 21, 31, 39, 45}});
    const pool::Durchschnitt d = pool::durchschnitt(p, 14, k645);
    EXPECT_EQ(d.anzahl, 12); // 14 lowered to a multiple of six
    // After the six rounded averages come six further drawn numbers, one neighbour for each
    // average.
    EXPECT_EQ(d.zahlen, (std::vector<int>{3, 12, 22, 32, 40, 44, 1, 2, 14, 24, 45, 34}));
    // Six numbers: the averages alone.
    const pool::Durchschnitt sechs = pool::durchschnitt(p, 6, k645);
    EXPECT_EQ(sechs.anzahl, 6);
    EXPECT_EQ(sechs.zahlen, (std::vector<int>{3, 12, 22, 32, 40, 44}));
}

TEST(Durchschnitt, ZuWenigNachbarnSenktDieAnzahl)
{
    const Periode p = periode({{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}});
    // The draws give averages 2, 3, 4, 5, 6 and 7. Only 1 and 8 remain as drawn neighbours, so
    // eighteen requested numbers shrink to eight.
    const pool::Durchschnitt d = pool::durchschnitt(p, 18, k645);
    // Averages 2..7, then only 1 and 8 were drawn besides them.
    EXPECT_EQ(d.zahlen, (std::vector<int>{2, 3, 4, 5, 6, 7, 1, 8}));
    // anzahl reports how many numbers were actually found, not how many were requested.
    EXPECT_EQ(d.anzahl, 8);
}

TEST(Durchschnitt, OhneZiehungenKeinVorschlag)
{
    const pool::Durchschnitt d = pool::durchschnitt({}, 12, k645);
    EXPECT_TRUE(d.zahlen.empty());
    EXPECT_EQ(d.anzahl, 0);
}

TEST(Bewertung, RangfolgeNachPunkten)
{
    // N = 3, expected hits 18 / 45 -> 0. Scores: 4, 5, 6: 3; 7, 8, 9: 2; 2, 3, 10..14: 1; never drawn 0; 1: -1.
    const Periode p = periode({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {1, 10, 11, 12, 13, 14}});
    const std::vector<int> erwartet = verbinden(
        verbinden(verbinden({4, 5, 6, 7, 8, 9, 2, 3}, bereich(10, 14)), bereich(15, 45)), std::vector<int>{1});
    // Sorted by falling score, with lower numbers first on ties. So the never-drawn 15..45 at 0
    // come before 1 at -1.
    EXPECT_EQ(pool::bewertung(p, k645), erwartet);
}

TEST(Bewertung, PunkteAusserhalbMinusZehnBisFuenfzehnFallenWeg)
{
    // N = 20, expected hits 120 / 45 -> 3. 1 in every draw: 2 + 3 - 20 = -15; 40..44 in the
    // last 19: 2 + 3 - 19 = -14; 2..6 only in the oldest draw: 21 + 3 - 1 = 23. The rest score 3.
    std::vector<std::vector<int>> z{{1, 2, 3, 4, 5, 6}};
    for (int i = 2; i <= 20; ++i)
        z.push_back({1, 40, 41, 42, 43, 44});
    // 1, 40..44 and 2..6 fall outside the kept range and vanish. Only the numbers scoring 3
    // remain, in ascending order.
    EXPECT_EQ(pool::bewertung(periode(z), k645), verbinden(bereich(7, 39), std::vector<int>{45}));
}

TEST(Bewertung, RundungZurGeradenZahl)
{
    // Rounds the quotient to the nearest integer, with halves going to the even neighbour. For
    // example, 1/2 = 0.5 gives 0, 5/2 = 2.5 gives 2, 7/2 = 3.5 gives 4 and 8/3 ≈ 2.67 gives 3.
    EXPECT_EQ(pool::rundenGerade(540, 45), 12); // 90 draws of 6 aus 45
    EXPECT_EQ(pool::rundenGerade(1, 2), 0);
    EXPECT_EQ(pool::rundenGerade(3, 2), 2);
    EXPECT_EQ(pool::rundenGerade(5, 2), 2);
    EXPECT_EQ(pool::rundenGerade(7, 2), 4);
    EXPECT_EQ(pool::rundenGerade(8, 3), 3);
    EXPECT_EQ(pool::rundenGerade(0, 7), 0);
}

TEST(Faellig, UeberfaelligeZuerstNieGezogeneZuletzt)
{
    // Scores: 2, 3: 2 - 3/2 = 0.5; 1, 4, 5, 6: 0; 7, 8, 9: -1; 10..14: -2; never drawn: -3.
    const Periode p = periode({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {1, 10, 11, 12, 13, 14}});
    const std::vector<int> erwartet = verbinden({2, 3, 1, 4, 5, 6, 7, 8, 9}, verbinden(bereich(10, 14), bereich(15, 45)));
    // The never-drawn numbers come last. An empty period gives an empty list rather than all
    // numbers.
    EXPECT_EQ(pool::faellig(p, k645), erwartet);
    EXPECT_TRUE(pool::faellig({}, k645).empty());
}

TEST(Faellig, GleichePunkteOhneRundungsfehler)
{
    // N = 16: 1 in the last 12 draws scores 1 - 16/12 = -1/3, 2 in draws 1, 2 and 12
    // scores 5 - 16/3 = -1/3 as well. Equal scores: the lower number first.
    std::vector<std::vector<int>> z;
    // Builds sixteen draws. 40..44 appear in every draw, 1 from draw 5 on (twelve draws), and 2 in
    // draws 1, 2 and 12. 2 is inserted after 1 so each draw stays ascending.
    for (int i = 1; i <= 16; ++i) {
        std::vector<int> d{40, 41, 42, 43, 44};
        if (i >= 5)
            d.insert(d.begin(), 1);
        if (i <= 2 || i == 12)
            d.insert(d.begin() + (i >= 5 ? 1 : 0), 2);
        z.push_back(d);
    }
    const std::vector<int> f = pool::faellig(periode(z), k645);
    const auto eins = std::find(f.begin(), f.end(), 1);
    const auto zwei = std::find(f.begin(), f.end(), 2);
    // If the two equal scores compared unequal through rounding, 1 and 2 would not stand side by
    // side in number order.
    EXPECT_EQ(zwei - eins, 1);
}

TEST(Zufall, JedeGroesseEndetMitVerschiedenenZahlen)
{
    pool::Zufallsgenerator zg(4711);
    for (const int max : {40, 45, 50}) {
        for (int n = 0; n <= max; ++n) {
            // Every size from 0 up to the highest number must give exactly n numbers with no
            // repeats inside 1..max.
            const std::vector<int> z = pool::zufall(n, max, zg);
            ASSERT_EQ(static_cast<int>(z.size()), n);
            const std::set<int> verschieden(z.begin(), z.end());
            ASSERT_EQ(static_cast<int>(verschieden.size()), n) << max << " " << n;
            if (n > 0) {
                EXPECT_GE(*verschieden.begin(), 1);
                EXPECT_LE(*verschieden.rbegin(), max);
            }
        }
    }
}

TEST(Zufall, EineZahlNurAusDenFreien)
{
    pool::Zufallsgenerator zg(1);
    // Index k is true when k is already taken; index 0 is unused. With only 17 free, 17 must come
    // out; with none free, the result is 0.
    std::vector<bool> gewaehlt(46, true);
    gewaehlt[17] = false;
    EXPECT_EQ(pool::zufallsZahl(gewaehlt, 45, zg), 17);
    gewaehlt[17] = true;
    EXPECT_EQ(pool::zufallsZahl(gewaehlt, 45, zg), 0);
}

TEST(Systemvorschlag, GruppenAnteile)
{
    // n is spread over five groups, with the remainder going to the last groups: 12 gives
    // 2,2,2,3,3 and 6 gives 1,1,1,1,2.
    EXPECT_EQ(pool::gruppenAnteile(12), (std::array<int, 5>{2, 2, 2, 3, 3}));
    EXPECT_EQ(pool::gruppenAnteile(6), (std::array<int, 5>{1, 1, 1, 1, 2}));
    EXPECT_EQ(pool::gruppenAnteile(10), (std::array<int, 5>{2, 2, 2, 2, 2}));
}

TEST(Systemvorschlag, NichtAusgleichbareGroessen)
{
    auto nicht = [](int spiel) {
        std::vector<int> v;
        const pool::Gruppen g = pool::sysGruppen(spiel);
        // Collects the sizes from 5 up to five full groups for which an exact balance cannot be
        // reached.
        for (int n = 5; n <= 5 * g.breite; ++n)
            if (!pool::sysAusgleichbar(n, g))
                v.push_back(n);
        return v;
    };
    EXPECT_EQ(nicht(1), (std::vector<int>{38, 42, 43, 44}));
    EXPECT_EQ(nicht(3), (std::vector<int>{38, 42, 43, 44}));
    EXPECT_EQ(nicht(2), (std::vector<int>{48}));
}

TEST(Systemvorschlag, JedeGroesseEndetAusgeglichenWoMoeglich)
{
    pool::Zufallsgenerator zg(99);
    for (const int spiel : core::kSpielNummern) {
        const pool::Gruppen g = pool::sysGruppen(spiel);
        const int max = 5 * g.breite;
        // For every game and size: n distinct numbers, group by group in order, and exact even/low
        // balance where sysAusgleichbar allows it. Otherwise the two deviations together may be at
        // most 2.
        for (int n = 5; n <= max; ++n) {
            SCOPED_TRACE(testing::Message() << "Spiel " << spiel << " n " << n);
            const std::vector<int> z = pool::sysvorschlag(n, g, zg);
            ASSERT_EQ(static_cast<int>(z.size()), n);
            ASSERT_EQ(static_cast<int>(std::set<int>(z.begin(), z.end()).size()), n);
            // Group 1 first, each group its share.
            const std::array<int, 5> anteile = pool::gruppenAnteile(n);
            int pos = 0;
            for (int gr = 0; gr < 5; ++gr)
                for (int i = 0; i < anteile[gr]; ++i, ++pos) {
                    // Group gr spans gr * breite + 1 up to (gr + 1) * breite.
                    EXPECT_GE(z[pos], gr * g.breite + 1);
                    EXPECT_LE(z[pos], (gr + 1) * g.breite);
                }
            const int gerade = static_cast<int>(std::count_if(z.begin(), z.end(), [](int v) { return v % 2 == 0; }));
            const int tief = static_cast<int>(std::count_if(z.begin(), z.end(), [&](int v) { return v < g.grenze; }));
            if (pool::sysAusgleichbar(n, g)) {
                EXPECT_EQ(gerade, n / 2);
                EXPECT_EQ(tief, n / 2);
            } else {
                EXPECT_LE(std::abs(gerade - n / 2) + std::abs(tief - n / 2), 2);
            }
        }
    }
}

TEST(Systemvorschlag, ZehnAusFuenfundvierzig)
{
    pool::Zufallsgenerator zg(7);
    for (int versuch = 0; versuch < 20; ++versuch) {
        // The same checks as above, with literal bounds for game 1: groups of nine numbers, and 23
        // as the low/high border.
        const std::vector<int> z = pool::sysvorschlag(10, pool::sysGruppen(1), zg);
        ASSERT_EQ(z.size(), 10u);
        for (int gr = 0; gr < 5; ++gr) {
            EXPECT_GE(z[2 * gr], 9 * gr + 1);
            EXPECT_LE(z[2 * gr + 1], 9 * gr + 9);
        }
        EXPECT_EQ(std::count_if(z.begin(), z.end(), [](int v) { return v % 2 == 0; }), 5);
        EXPECT_EQ(std::count_if(z.begin(), z.end(), [](int v) { return v < 23; }), 5);
    }
}

TEST(BenutzerMix, JedeZahlNurEinmal)
{
    // 1..9 drawn twice (1, 2, 3 first by the lower number), 1, 2, 3 also the longest absent.
    const Periode p = periode({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, bereich(4, 9), bereich(10, 15), bereich(16, 21),
                               bereich(22, 27), bereich(28, 33), bereich(34, 39), bereich(40, 45)});
    // Box 1 takes the three most frequent (1, 2, 3). Box 3 would start with those same three, so
    // it skips them and adds 4, 5 and 6.
    EXPECT_EQ(pool::benutzerMix(p, {3, 0, 3, 0, 0}, k645), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The least frequent from the last upwards.
    EXPECT_EQ(pool::benutzerMix(p, {0, 2, 0, 0, 0}, k645), (std::vector<int>{45, 44}));
    // Each box appends only numbers not yet in the mix.
    const std::vector<int> m = pool::benutzerMix(p, {2, 2, 2, 2, 2}, k645);
    EXPECT_EQ(m.size(), 10u);
    EXPECT_EQ(std::set<int>(m.begin(), m.end()).size(), 10u);
    // With no draws, no box has anything to offer.
    EXPECT_TRUE(pool::benutzerMix({}, {3, 0, 3, 0, 0}, k645).empty());
}

TEST(Periode, LiestDieGewaehltenZiehungen)
{
    testhilfe::TestOrdner o;
    // Writes three game-1 draws into the test folder before starting, so periodeLesen reads real
    // records.
    o.ziehungenSchreiben(1, {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}},
                             {QDate(2024, 1, 7), {11, 12, 13, 14, 15, 16, 17}},
                             {QDate(2024, 1, 13), {21, 22, 23, 24, 25, 26, 27}}});
    o.starten();
    auto& m = core::modul();
    m.auswahlSetzen(core::SecondDrawDay);
    // The selection keeps only the second record, and satz keeps that record's place in the file
    // instead of restarting at 1.
    const Periode p = pool::periodeLesen();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].satz, 2);
    EXPECT_EQ(p[0].datum, QByteArray("07.01.24"));
    EXPECT_EQ(p[0].zahlen[7], 17);
    m.auswahlSetzen(core::AllDraws);
    EXPECT_EQ(pool::periodeLesen().size(), 3u);
}

TEST(Periode, LeererZeitraum)
{
    testhilfe::TestOrdner o;
    o.starten();
    // A started folder without draws reads as an empty period.
    EXPECT_TRUE(pool::periodeLesen().empty());
}
