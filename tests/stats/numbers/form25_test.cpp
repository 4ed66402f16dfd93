/*
 * Tests the smallest-span statistics and Form25. For k numbers, kleinsteSpanne gives the smallest
 * difference between the highest and lowest of k consecutive numbers of a sorted draw. letzte54
 * applies such a function to the last draws, at most 54, ordered by value (mode 1) or by date
 * (mode 2). The fixture test switches the form's order, saves the proposed count and width, and
 * checks that moving the k scroll bar clears the results.
 */
#include "stats/numbers/bereich.h"
#include "stats/numbers/form25.h"

#include "tests/stats/numbers/fenstertest.h"

#include <QScrollBar>

using namespace stats;
using statshilfe::zahlen;

TEST(Bereich, KleinsteSpanne)
{
    const core::Zahlen z = zahlen({3, 11, 12, 27, 38, 45});
    // For 3 11 12 27 38 45, k = 2 takes 11 and 12 (span 1), k = 4 takes 3 to 27 (span 24), and k =
    // 5 takes 11 to 45 (span 34).
    const std::vector<std::pair<int, int>> faelle = {{2, 1}, {3, 9}, {4, 24}, {5, 34}, {6, 42}};
    for (const auto& [k, w] : faelle)
        EXPECT_EQ(kleinsteSpanne(z, 6, k), w) << k;
    // Five numbers out of five span the whole range, 50 - 1 = 49.
    EXPECT_EQ(kleinsteSpanne(zahlen({1, 2, 30, 40, 50}), 5, 5), 49);
}

TEST(Bereich, Letzte54NachWertUndDatum)
{
    // Values by k = 2: 5, 1, 5, 3 (dates ascending).
    statshilfe::Umgebung u(1, statshilfe::mittwochSonntag({{1, 6, 20, 30, 40, 45},
                                                          {1, 2, 20, 30, 40, 45},
                                                          {10, 15, 20, 26, 32, 45},
                                                          {1, 4, 20, 30, 40, 45}}));
    // The span of the closest two numbers among six.
    const auto span = [](const core::Zahlen& z) { return kleinsteSpanne(z, 6, 2); };
    // Mode 1 sorts by value, ascending.
    auto w = letzte54(periode(), span, 1);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].wert, 1);
    EXPECT_EQ(w[1].wert, 3);
    EXPECT_EQ(w[2].datum, "03.01.24"); // equal values: oldest first
    EXPECT_EQ(w[3].datum, "10.01.24");
    // Mode 2 keeps date order, oldest first, so draw 2's value 1 comes second.
    w = letzte54(periode(), span, 2);
    EXPECT_EQ(w[0].datum, "03.01.24");
    EXPECT_EQ(w[1].wert, 1);
    EXPECT_EQ(letzteText(4), "letzten 4");
    // The label's count is capped at 54.
    EXPECT_EQ(letzteText(100), "letzten 54");
    // Here the proposal equals the smallest of the four values.
    EXPECT_EQ(spannenVorschlag(periode(), 2), 1);
    // 60 draws: the last 54, dates across a year boundary in date order.
    std::vector<std::vector<int>> z;
    for (int i = 0; i < 60; ++i)
        z.push_back({1, 2 + i % 40, 43, 44, 45, 0, 0});
    // Rebuilds each draw as ascending distinct numbers. The second number stays at most 42, below
    // the fixed 43, 44 and 45.
    for (auto& v : z)
        v.resize(6), v[5] = 45, v[4] = 44, v[3] = 43, v[2] = std::min(v[1] + 1, 42);
    statshilfe::Umgebung u2(1, statshilfe::taeglich(z, QDate(2023, 12, 1)));
    w = letzte54(periode(), span, 2);
    // Only the last 54 of 60 draws are kept, so the first six are dropped. The list runs oldest to
    // newest across the year change.
    ASSERT_EQ(w.size(), 54u);
    EXPECT_EQ(w.front().datum, "07.12.23");
    EXPECT_EQ(w.back().datum, "29.01.24");
    statshilfe::Umgebung u3(1, {});
    EXPECT_TRUE(letzte54(periode(), span, 1).empty());
    // No draws give an empty list and a proposal of -1.
    EXPECT_EQ(spannenVorschlag(periode(), 4), -1);
}

using Form25Test = statshilfe::FensterTest<Form25>;

TEST_F(Form25Test, RechnenUmschaltenSpeichern)
{
    oeffnen("Form25", 1, statshilfe::mittwochSonntag({{3, 11, 12, 27, 38, 45}, {1, 2, 3, 4, 5, 6}}));
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1);
    // Lotto starts at k = 4, and the form has no period button.
    EXPECT_EQ(t("Label4"), " 4 Zahlen");
    EXPECT_EQ(t("Label8"), "letzten 54");
    EXPECT_EQ(f->findChild<QWidget*>("Zeitraum"), nullptr);
    // The button names the other order, so after switching to value order it offers Datum.
    knopf("numerisch")->click();
    EXPECT_EQ(knopf("numerisch")->text(), "Datum");
    EXPECT_EQ(t("Label6"), "Bereich");
    EXPECT_EQ(t("Label8"), "letzten 2");
    // In value order, 1 2 3 4 spans 3 and comes first, while 3 11 12 27 spans 24.
    EXPECT_EQ(t("Zahl_1"), "3");
    EXPECT_EQ(t("ist_1"), "07.01.24");
    EXPECT_EQ(t("Zahl_2"), "24");
    // The proposed width 3 equals the smallest span.
    EXPECT_EQ(t("Label3"), "3");
    knopf("numerisch")->click();
    EXPECT_EQ(t("Label6"), "Datum");
    EXPECT_EQ(t("Zahl_1"), "24");
    // Saving writes only spanCount (k = 4) and spanWidth (3).
    knopf("vorschl")->click();
    statshilfe::nurDieseGeaendert(1, alt, {{pool::spanCount, "4"}, {pool::spanWidth, "3"}});
    // Moving the scroll bar empties grid and proposal.
    statshilfe::kind<QScrollBar>(f, "HScroll1")->setValue(2);
    EXPECT_EQ(t("Label4"), " 2 Zahlen");
    EXPECT_EQ(t("Zahl_1"), "");
    EXPECT_EQ(t("Label3"), "");
    EXPECT_EQ(t("Label6"), "");
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    // Euro-Lotto starts at k = 3, up to 5; no draw: no proposal.
    oeffnen("Form25", 2, {});
    // Euro-Lotto starts at k = 3 and ends at 5.
    EXPECT_EQ(statshilfe::kind<QScrollBar>(f, "HScroll1")->value(), 3);
    EXPECT_EQ(statshilfe::kind<QScrollBar>(f, "HScroll1")->maximum(), 5);
    knopf("numerisch")->click();
    EXPECT_EQ(t("Label3"), "");
    EXPECT_EQ(t("Label8"), "letzten 0");
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
}

TEST_F(Form25Test, DoppelklickAufFeld28)
{
    oeffnen("Form25", 1, statshilfe::mittwochSonntag({{3, 11, 12, 27, 38, 45}}));
    schliessen();
    // Field 28 comes back as 4, the value stored for spanCount above.
    const QString feld = statshilfe::doppelklick(28, "Form25", [](QWidget* w) {
        statshilfe::klick(w, "numerisch");
        statshilfe::klick(w, "vorschl");
    });
    EXPECT_EQ(feld, "4");
}
