/*
 * Tests the pool test on periods built by testhilfe::wochenPeriode. poolTesten compares each draw
 * with a Zahlenpool under a game number and returns class counts, a total, one text row per listed
 * draw and counters for the extra numbers. zusatzTexte turns those counters into two label texts,
 * and kugelMarken marks which fields of one draw lie in the pool. In these tests the seventh field
 * is a Zusatzzahl for game 1, the second star for game 2 and a Traumzahl for game 4, and it is
 * absent for game 3.
 */
#include "pool/pooltest.h"
#include "periode.h"

#include <QDate>
#include <gtest/gtest.h>

using pool::Periode;
using pool::PeriodenZiehung;
using pool::Zahlenpool;

namespace {

// A fixed start, one week per draw, keeps the dates in the expected row texts predictable.
Periode periode(const std::vector<std::vector<int>>& ziehungen)
{
    return testhilfe::wochenPeriode(ziehungen, QDate(2024, 1, 3));
}

// Reduces the rows to their texts so a whole result compares in one expectation.
std::vector<QString> zeilen(const pool::TestErgebnis& e)
{
    std::vector<QString> v;
    for (const auto& z : e.zeilen)
        v.push_back(z.text);
    return v;
}

} // namespace

TEST(PoolTest, SechsAus45KlassenZeilenUndZusatzzahl)
{
    // The pool includes 7, so field 7 of the first draw counts as a Zusatzzahl hit. In the third
    // draw, field 7 holds 4, which is a Zusatzzahl hit with no number hit.
    const Zahlenpool pool{{1, 2, 3, 4, 5, 6, 7}, {}};
    const Periode p = periode({{1, 2, 3, 10, 11, 12, 7},      // 3 + ZZ
                               {20, 21, 22, 23, 24, 25, 30},  // nothing: skipped
                               {10, 11, 12, 13, 14, 15, 4},   // only the Zusatzzahl: class 0
                               {1, 2, 3, 4, 5, 6, 40},        // 6
                               {1, 2, 3, 30, 31, 32, 44}});   // 3
    const pool::TestErgebnis alle = pool::poolTesten(p, pool, 1, pool::kAlleKlassen);
    // Index is the number of hits: draw 3 falls in class 0, draws 1 and 5 in class 3, and draw 4
    // in class 6; the skipped draw 2 lands in no class.
    EXPECT_EQ(alle.klassen, (std::array<int, 7>{1, 0, 0, 2, 0, 0, 1}));
    EXPECT_EQ(alle.gesamt, 4);
    EXPECT_EQ(zeilen(alle), (std::vector<QString>{QStringLiteral(" 03.01.24     3 + ZZ"), QStringLiteral(" 17.01.24     0 + ZZ"),
                                                  QStringLiteral(" 24.01.24     6"), QStringLiteral(" 31.01.24     3")}));
    // satz counts from 1 in period order, so the second row belongs to the third draw.
    EXPECT_EQ(alle.zeilen[1].ziehung.satz, 3);
    // Draws 1 and 3 both hit the Zusatzzahl.
    EXPECT_EQ(alle.zusatzzahl, 2);
    EXPECT_EQ(pool::zusatzTexte(alle, 1), std::make_pair(QString(), QStringLiteral("Zusatzzahl = 2 x")));

    // One class listed: the class counts stay complete, the extra counter counts within the class.
    const pool::TestErgebnis drei = pool::poolTesten(p, pool, 1, 3);
    // Draw 1 is the only class-3 draw with a Zusatzzahl hit, so the counter drops to 1 while the
    // rows shrink to draws 1 and 5.
    EXPECT_EQ(drei.klassen, alle.klassen);
    EXPECT_EQ(drei.gesamt, 4);
    ASSERT_EQ(drei.zeilen.size(), 2u);
    EXPECT_EQ(drei.zusatzzahl, 1);
}

TEST(PoolTest, EuroMillionenSterneNurMitZahlentreffer)
{
    // Fields 6 and 7 are compared against the stars {2, 5}. The number 2 also sits in the number
    // pool, but it counts as a star only in fields 6 and 7.
    const Zahlenpool pool{{1, 2, 3, 4, 5, 6, 7}, {2, 5}};
    const Periode p = periode({{1, 2, 20, 30, 40, 2, 5},     // 2 + both stars
                               {20, 21, 22, 23, 24, 2, 5},   // stars only: skipped
                               {1, 20, 21, 22, 23, 3, 5},    // 1 + one star
                               {1, 20, 21, 22, 23, 3, 4}});  // 1
    const pool::TestErgebnis e = pool::poolTesten(p, pool, 2, pool::kAlleKlassen);
    // Draws 3 and 4 fall in class 1 and draw 1 in class 2. Unlike the Zusatzzahl in game 1, stars
    // alone never make a class-0 row.
    EXPECT_EQ(e.klassen, (std::array<int, 7>{0, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(zeilen(e), (std::vector<QString>{QStringLiteral(" 03.01.24     2 + 2"), QStringLiteral(" 17.01.24     1 + 1"),
                                               QStringLiteral(" 24.01.24     1")}));
    EXPECT_EQ(e.einStern, 1);
    EXPECT_EQ(e.zweiSterne, 1);
    EXPECT_EQ(pool::zusatzTexte(e, 2), std::make_pair(QStringLiteral("1 Stern  = 1 x"), QStringLiteral("2 Sterne = 1 x")));
}

TEST(PoolTest, LottoPlusOhneZusatz)
{
    const Zahlenpool pool{{1, 2, 3, 4, 5, 6}, {}};
    const Periode p = periode({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    // Game 3 has no seventh field: a draw without hits is skipped, and both extra texts stay
    // empty.
    const pool::TestErgebnis e = pool::poolTesten(p, pool, 3, pool::kAlleKlassen);
    EXPECT_EQ(zeilen(e), std::vector<QString>{QStringLiteral(" 03.01.24     6")});
    EXPECT_EQ(pool::zusatzTexte(e, 3), std::make_pair(QString(), QString()));
}

TEST(PoolTest, EuroDreamsNurTraumzahlIstKlasseNull)
{
    // Only field 7 is checked against {3}. In the third draw, field 7 holds 1, which is in the
    // number pool but is no Traumzahl hit, so that draw is skipped.
    const Zahlenpool pool{{1, 2, 3, 4, 5, 6}, {3}};
    const Periode p = periode({{10, 11, 12, 13, 14, 15, 3}, {1, 11, 12, 13, 14, 15, 2}, {20, 21, 22, 23, 24, 25, 1}});
    const pool::TestErgebnis e = pool::poolTesten(p, pool, 4, pool::kAlleKlassen);
    EXPECT_EQ(e.klassen, (std::array<int, 7>{1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(e.gesamt, 2);
    EXPECT_EQ(zeilen(e), (std::vector<QString>{QStringLiteral(" 03.01.24     0 + ZZ"), QStringLiteral(" 10.01.24     1")}));
    EXPECT_EQ(pool::zusatzTexte(e, 4), std::make_pair(QStringLiteral("Traumzahl  = 1 x"), QString()));
}

TEST(PoolTest, OhneZiehungenKeineZeilen)
{
    const pool::TestErgebnis e = pool::poolTesten({}, {{1, 2, 3, 4, 5, 6}, {}}, 1, pool::kAlleKlassen);
    EXPECT_EQ(e.gesamt, 0);
    EXPECT_TRUE(e.zeilen.empty());
}

TEST(PoolTest, KugelMarkenJeSpiel)
{
    struct Fall {
        int spiel;
        Zahlenpool pool;
        std::vector<int> zahlen;
        std::array<bool, 8> marken;
    };
    const Fall faelle[] = {
        // 6 aus 45 marks the Zusatzzahl ball too.
        {1, {{1, 7, 45}, {}}, {1, 2, 3, 4, 5, 6, 7}, {false, true, false, false, false, false, false, true}},
        {2, {{1, 4}, {9}}, {1, 2, 3, 4, 5, 1, 9}, {false, true, false, false, true, false, false, true}},
        {3, {{6}, {}}, {1, 2, 3, 4, 5, 6, 0}, {false, false, false, false, false, false, true, false}},
        {4, {{1, 5}, {5}}, {1, 2, 3, 4, 6, 7, 5}, {false, true, false, false, false, false, false, true}},
    };
    for (const Fall& f : faelle) {
        // Index 0 stays zero; fields are filled from 1 to 7.
        core::Zahlen z{};
        for (int k = 1; k <= 7; ++k)
            z[k] = static_cast<std::int16_t>(f.zahlen[k - 1]);
        // Mark k belongs to field k. The game number is streamed so a failing case can be told
        // apart.
        EXPECT_EQ(pool::kugelMarken(z, f.pool, f.spiel), f.marken) << f.spiel;
    }
}
