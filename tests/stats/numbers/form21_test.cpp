#include "stats/numbers/durchschnitt.h"
#include "stats/numbers/form21.h"
#include "stats/numbers/haeufigkeit.h"

#include "tests/stats/numbers/fenstertest.h"

using namespace stats;

TEST(Durchschnitt, HalbeZurGeradenZahlUndE)
{
    // Position 1: 22 and 23 average 22.5 -> 22; position 2: 23 and 24 -> 23.5 -> 24.
    statshilfe::Umgebung u(1, statshilfe::mittwochSonntag({{22, 23, 30, 31, 32, 33, 1}, {23, 24, 30, 31, 32, 33, 0}}));
    const Durchschnitt d = durchschnitt(periode());
    const auto z = durchschnittZellen(d);
    EXPECT_EQ(z[1], "22");
    EXPECT_EQ(z[2], "24");
    EXPECT_EQ(z[7], "1"); // the Zusatzzahl over the draws that have one
    EXPECT_EQ(d.mitSieben, 1);
    EXPECT_EQ(erwartungText(d), "0,27");
    // 45 draws of 6 aus 45: E = 6; drawn 5 times shown, 6 times not.
    Durchschnitt e;
    e.n = 45;
    e.anzahl[1] = 5;
    e.anzahl[2] = 6;
    for (int i = 3; i <= 45; ++i)
        e.anzahl[static_cast<std::size_t>(i)] = 7;
    EXPECT_EQ(erwartungText(e), "6,00");
    EXPECT_EQ(unterDurchschnitt(e), std::vector<int>{1});
}

TEST(Durchschnitt, LeerOhneZiehung)
{
    statshilfe::Umgebung u(1, {});
    const Durchschnitt d = durchschnitt(periode());
    for (const QString& s : durchschnittZellen(d))
        EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(erwartungText(d), "");
    EXPECT_TRUE(unterDurchschnitt(d).empty());
}

// The grid equals the numbers whose frequency count lies below E, on the real history.
TEST(Durchschnitt, EchteHistorieGegenHaeufigkeit)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    statshilfe::Umgebung u(1, echt);
    const Periode& p = periode();
    const Durchschnitt d = durchschnitt(p);
    const Zaehler c = haeufigkeiten(p, 0, 1, 6);
    std::vector<int> erwartet;
    for (int i = 1; i <= 45; ++i)
        if (c[static_cast<std::size_t>(i)] < erwartung(d))
            erwartet.push_back(i);
    EXPECT_EQ(unterDurchschnitt(d), erwartet);
    EXPECT_FALSE(erwartet.empty());
    std::int64_t s1 = 0;
    for (int k = 1; k <= p.n(); ++k)
        s1 += p.gezogen(k).zahlen[1];
    EXPECT_EQ(d.summe[1], s1);
    EXPECT_GT(d.summe[6], 32767); // position sums pass 16 bits
}

using Form21Test = statshilfe::FensterTest<Form21>;

TEST_F(Form21Test, ZellenJeSpiel)
{
    oeffnen("Form21", 3, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}}));
    EXPECT_FALSE(statshilfe::kind<QWidget>(f, "Shape1_6")->isVisibleTo(f));
    knopf("ok")->click();
    EXPECT_EQ(t("Label8_6"), "8"); // 7.5 -> 8
    EXPECT_EQ(t("Label8_7"), "");  // Lotto Plus: never written
    EXPECT_EQ(t("Label1"), "0,27");
    EXPECT_EQ(t("Label3_9"), "9");
    EXPECT_EQ(t("Label3_1"), "");
    EXPECT_FALSE(knopf("ok")->isEnabled());
    // Euro-Lotto: cells 6 and 7 hold the average stars; E = 100 * 5 / 50 = 10.
    oeffnen("Form21", 2, statshilfe::taeglich(std::vector<std::vector<int>>(100, {1, 2, 3, 4, 5, 3, 11})));
    knopf("ok")->click();
    EXPECT_EQ(t("Label8_6"), "3");
    EXPECT_EQ(t("Label8_7"), "11");
    EXPECT_EQ(t("Label1"), "10,00");
    EXPECT_EQ(t("Label3_1"), "");
    EXPECT_EQ(t("Label3_6"), "6");
    // EuroDreams: cells above 40 hidden; an empty history leaves everything empty.
    oeffnen("Form21", 4, {});
    EXPECT_FALSE(statshilfe::kind<QWidget>(f, "Label3_41")->isVisibleTo(f));
    EXPECT_TRUE(statshilfe::kind<QWidget>(f, "Label3_40")->isVisibleTo(f));
    knopf("ok")->click();
    EXPECT_EQ(t("Label8_1"), "");
    EXPECT_EQ(t("Label1"), "");
    EXPECT_EQ(t("Label3_1"), "");
}
