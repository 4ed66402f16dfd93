#include "stats/numbers/haeufigkeit.h"

#include "statshilfe.h"

#include <numeric>

using namespace stats;
using statshilfe::Umgebung;

namespace {

int summe(const Zaehler& z)
{
    return std::accumulate(z.begin() + 1, z.end(), 0);
}

// Four draws; jackpots in the first and third; the fourth stored out of order.
std::vector<testhilfe::Ziehung> vierZiehungen()
{
    auto v = statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7},
                                          {1, 10, 20, 30, 40, 45, 2},
                                          {2, 3, 10, 11, 12, 13, 1},
                                          {45, 44, 43, 42, 41, 40, 5}});
    v[0].jackpot = true;
    v[2].jackpot = true;
    return v;
}

} // namespace

TEST(Haeufigkeit, Ansichten)
{
    Umgebung u(1, vierZiehungen());
    const Periode& p = periode();
    struct Fall {
        int ansicht, letzte;
        int summe;
        std::vector<std::pair<int, int>> zahlen; // number, count
    };
    const std::vector<Fall> faelle = {
        {0, 6, 24, {{1, 2}, {45, 2}, {7, 0}}},        // 6 x n
        {0, 7, 28, {{7, 1}, {5, 2}, {1, 3}}},         // 7 x n with the Zusatzzahl
        {1, 6, 4, {{1, 2}, {2, 1}, {40, 1}, {45, 0}}}, // position 1: the smallest, also of the unordered draw
        {6, 6, 4, {{45, 2}, {6, 1}, {13, 1}}},
        {7, 6, 12, {{3, 2}, {1, 1}, {45, 0}}},         // jackpot draws 1 and 3
        {8, 6, 12, {{45, 2}, {1, 1}, {3, 0}}},         // draws after a jackpot: 2 and 4
    };
    for (const Fall& f : faelle) {
        const Zaehler z = haeufigkeiten(p, f.ansicht, 1, f.letzte);
        EXPECT_EQ(summe(z), f.summe) << f.ansicht;
        for (auto [zahl, anzahl] : f.zahlen)
            EXPECT_EQ(z[zahl], anzahl) << "Ansicht " << f.ansicht << " Zahl " << zahl;
    }
}

// "nach JP": the first selected draw follows a jackpot draw outside the selection and is not counted.
TEST(Haeufigkeit, NachJackpotZaehltDieErsteZiehungNie)
{
    Umgebung u(1, vierZiehungen());
    core::modul().zeitraumSetzen(2, core::modul().zeitraumBis);
    core::modul().zeitraumListen();
    const Zaehler z = haeufigkeiten(periode(), 8, 1, 6);
    EXPECT_EQ(z[1], 0);
    EXPECT_EQ(z[45], 1);
    EXPECT_EQ(summe(z), 6);
}

TEST(Haeufigkeit, ReihenfolgeUndTexte)
{
    Zaehler z{};
    z[3] = 5;
    z[1] = 2;
    z[2] = 5;
    z[4] = 2;
    const auto r = reihenfolge(z, 5, 2);
    EXPECT_EQ(std::vector<int>(r.begin() + 1, r.end()), (std::vector<int>{2, 3, 1, 4, 5})); // ties: lower number first
    const auto numerisch = reihenfolge(z, 5, 1);
    EXPECT_EQ(numerisch[5], 5);

    // Position 1 cumulated in percent ends at 100 %; a count of 0 stays empty although the sum is larger.
    Zaehler pos{};
    pos[1] = 3;
    pos[2] = 1;
    pos[4] = 4;
    const auto t = haeufigkeitsTexte(pos, reihenfolge(pos, 5, 1), 5, 8, true, true);
    EXPECT_EQ(t[1], "37,5%");
    EXPECT_EQ(t[2], "50,0%");
    EXPECT_EQ(t[3], "");
    EXPECT_EQ(t[4], "100,0%");
    EXPECT_EQ(haeufigkeitsTexte(pos, reihenfolge(pos, 5, 1), 5, 8, false, true)[4], "8");
    EXPECT_EQ(haeufigkeitsTexte(pos, reihenfolge(pos, 5, 1), 5, 8, false, false)[4], "4");
    // A running sum past 16 bits.
    Zaehler gross{};
    gross[1] = 30000;
    gross[2] = 30000;
    EXPECT_EQ(haeufigkeitsTexte(gross, reihenfolge(gross, 2, 1), 2, 30000, false, true)[2], "60000");
}

TEST(Haeufigkeit, SternPaareUndTraumzahlen)
{
    {
        // Stars stored out of order count for their ascending pair.
        Umgebung u(2, statshilfe::taeglich({{1, 2, 3, 4, 5, 3, 1}, {1, 2, 3, 4, 5, 11, 12}, {1, 2, 3, 4, 5, 1, 3}}));
        auto paare = sternPaare(periode());
        ASSERT_EQ(paare.size(), 66u);
        EXPECT_EQ(paare[0].text, "0102");
        EXPECT_EQ(paare[1].anzahl, 2); // 1+3
        EXPECT_EQ(paare[65].anzeige(), "11+12");
        EXPECT_EQ(paare[65].anzahl, 1);
        sternPaareOrdnen(paare);
        EXPECT_EQ(paare[0].anzeige(), "1+3");
        EXPECT_EQ(paare[1].anzeige(), "11+12");
        EXPECT_EQ(paare[2].anzeige(), "1+2"); // equal counts keep the order of the texts
        EXPECT_EQ(paare[3].anzeige(), "1+4");
    }
    {
        Umgebung u(4, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 2}, {1, 2, 3, 4, 5, 6, 5}, {1, 2, 3, 4, 5, 6, 2}}));
        EXPECT_EQ(traumzahlen(periode()), (std::array<int, 6>{0, 0, 2, 0, 0, 1}));
    }
}

// The co-occurrence window's counts: with N = 7, with and without the Zusatzzahl, and by day.
TEST(Haeufigkeit, MitZahlUndTag)
{
    Umgebung u(1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 7, 9},
                                               {7, 8, 9, 10, 11, 12, 1},
                                               {20, 21, 22, 23, 24, 25, 7},
                                               {1, 2, 3, 4, 5, 6, 8}}));
    const Periode& p = periode();
    Zaehler z = mitZahl(p, 1, 7, 6);
    EXPECT_EQ(z[7], 2);
    EXPECT_EQ(summe(z) - z[7], 10); // 2 draws x 5 partners
    EXPECT_EQ(z[20], 0);
    z = mitZahl(p, 1, 7, 7); // the Zusatzzahl 7 of the third draw counts; its numbers gain 1
    EXPECT_EQ(z[20], 1);
    EXPECT_EQ(z[9], 2);
    EXPECT_EQ(z[7], 3);
    z = mitZahl(p, 2, 7, 6); // draws on the 7th: the second (07.01.24)
    EXPECT_EQ(summe(z), 6);
    EXPECT_EQ(z[12], 1);
}

TEST(Haeufigkeit, WertAusText)
{
    EXPECT_EQ(wertAusText(""), 0);
    EXPECT_EQ(wertAusText("  12"), 12);
    EXPECT_EQ(wertAusText("12 x"), 12);
    EXPECT_EQ(wertAusText("-7"), -7);
    EXPECT_EQ(wertAusText("2.5"), 2);
    EXPECT_EQ(wertAusText("3.5"), 4);
    EXPECT_EQ(wertAusText("160000"), 160000);
}
