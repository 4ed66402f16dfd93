/*
 * Tests the group statistic and its window. Per the test comments, gruppenZaehlen sorts each draw
 * of the period into a group by how many low and how many even numbers it holds. gruppenWerte
 * turns the group counts into single counts or running percentage shares, and gruppenVorschlag
 * picks a group from those shares. Form19 shows all three, and its proposal is written into filter
 * entry 31. The draw selection is global module state, so every test that changes it sets it back
 * to core::AllDraws.
 */
#include "stats/combinations/form19.h"
#include "stats/combinations/gruppen.h"

#include "core/format.h"
#include "pool/filter.h"
#include "pool/filterengine.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QCheckBox>
#include <QTest>

using namespace stats;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::Umgebung;

namespace {
// Builds a result from counts alone, with n draws and one group per count and every other group
// field left zero or empty, so gruppenVorschlag can be checked without any draws.
GruppenErgebnis ergebnis(int n, std::vector<int> anzahlen)
{
    GruppenErgebnis e;
    e.n = n;
    for (int a : anzahlen)
        e.gruppen.push_back({0, 0, a, QString()});
    return e;
}
} // namespace

TEST(Gruppen, ZaehlenUndBeschriften)
{
    // 3, 10, 24, 31, 40, 45: low 3 and 10, even 10, 24 and 40.
    Umgebung u(1, statshilfe::mittwochSonntag({{3, 10, 24, 31, 40, 45, 2}, {1, 3, 5, 30, 31, 33, 2}, {23, 24, 25, 26, 27, 28, 1}}));
    const GruppenErgebnis e = gruppenZaehlen(periode());
    // The group count depends on the game: 49 here for game 1, and 36 for game 2 further down.
    ASSERT_EQ(e.gruppen.size(), 49u);
    EXPECT_EQ(e.n, 3);
    // Three groups of one draw each, in the order fewer low numbers first, then fewer even ones.
    EXPECT_EQ(e.gruppen[0].text, " 1. 5 - 3. 3"); // 23 low, 24 26 28 even
    EXPECT_EQ(e.gruppen[1].text, " 2. 4 - 3. 3");
    EXPECT_EQ(e.gruppen[2].text, " 3. 3 - 1. 5");
    // Groups that no draw fell into are still listed, with a count of 0.
    EXPECT_EQ(e.gruppen[3].anzahl, 0);
    EXPECT_EQ(e.gruppen[3].text, " 0. 6 - 0. 6");
    const std::vector<QString> einzeln = gruppenWerte(e, false, false);
    EXPECT_EQ(einzeln[0], "1 x");
    // A group with a count of 0 shows an empty string rather than "0 x".
    EXPECT_EQ(einzeln[3], "");
    const std::vector<QString> kumuliert = gruppenWerte(e, true, true);
    // Running share after two groups of one draw each: 2 of 3 draws is 66.67 %, written with a
    // decimal comma.
    EXPECT_EQ(kumuliert[1], "66,67 %");
    EXPECT_EQ(kumuliert[2], "100,00 %");
    // The running shares are 33.33, 66.67 and 100 %, and only the third passes 90 %, so the
    // proposal is the number of groups before it.
    EXPECT_EQ(gruppenVorschlag(e), "Gruppe 2");
}

TEST(Gruppen, GrenzenJeSpiel)
{
    Umgebung dr(4, statshilfe::taeglich({{23, 24, 30, 35, 38, 40, 1}}));
    EXPECT_EQ(gruppenZaehlen(periode()).gruppen[0].text, " 1. 5 - 4. 2"); // 23 low, 24 high
    Umgebung eu(2, statshilfe::taeglich({{25, 26, 30, 35, 40, 1, 2}}));
    const GruppenErgebnis e = gruppenZaehlen(periode());
    ASSERT_EQ(e.gruppen.size(), 36u);
    EXPECT_EQ(e.gruppen[0].text, " 1. 4 - 3. 2"); // 25 low, 26 high; stars never count
}

TEST(Gruppen, Vorschlag)
{
    // 90.00 % does not stop the search, 90.01 % does.
    EXPECT_EQ(gruppenVorschlag(ergebnis(10000, {5000, 4000, 1000})), "Gruppe 2");
    // After group 2 the share is 9001 of 10000, which is 90.01 %, so only group 1 lies before the
    // crossing.
    EXPECT_EQ(gruppenVorschlag(ergebnis(10000, {5000, 4001, 999})), "Gruppe 1");
    // A first group holding 95 % already passes 90 %, which leaves zero groups.
    EXPECT_EQ(gruppenVorschlag(ergebnis(100, {95, 5})), "Gruppe 0");
    // With no draws the share never passes 90 %, so the proposal is the full group count of the
    // game.
    EXPECT_EQ(gruppenVorschlag(ergebnis(0, std::vector<int>(49, 0))), "Gruppe 49");
    EXPECT_EQ(gruppenVorschlag(ergebnis(0, std::vector<int>(36, 0))), "Gruppe 36");
}

// The window counts every record of the period, as the engine ranks them for entry 31:
// with draw selection 1 the shares still end at 100 % and the first groups are the engine's.
TEST(Gruppen, EchteHistorieWieDerFilter)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    Umgebung u(1, echt);
    // Selection 1 is set on purpose: n must still cover the whole period from zeitraumVon to
    // zeitraumBis.
    core::modul().auswahlSetzen(1);
    const GruppenErgebnis e = gruppenZaehlen(periode());
    EXPECT_EQ(e.n, core::modul().zeitraumBis - core::modul().zeitraumVon + 1);
    pool::FilterWerte f{};
    // The engine ranks the groups for entry topGroups. Afterwards liste[0] holds the count k as
    // text and liste[1..k] hold the group labels.
    f[pool::topGroups] = 49;
    pool::FilterZaehler z{};
    const core::Zahlen tipp = {0, 1, 2, 3, 4, 5, 6, 0};
    // The return value is not examined; the test reads the engine's group list afterwards.
    pool::filterPruefen(tipp, f, 1, z, 1);
    const auto& liste = pool::haeufigeGruppen();
    const int k = static_cast<int>(core::wertVon(liste[0]));
    ASSERT_GT(k, 5);
    for (int i = 1; i <= k; ++i)
        EXPECT_EQ(e.gruppen[static_cast<std::size_t>(i - 1)].text, liste[static_cast<std::size_t>(i)]) << i;
    // The last running share is 100 % exactly.
    QString letzte;
    // Groups with a count of 0 give empty strings after the last real one, so the last non-empty
    // value is kept.
    for (const QString& w : gruppenWerte(e, true, true))
        if (!w.isEmpty())
            letzte = w;
    EXPECT_EQ(letzte, "100,00 %");
    // Puts the shared selection back so that later tests start from all draws.
    core::modul().auswahlSetzen(core::AllDraws);
}

namespace {
class Form19Test : public statshilfe::FensterTest<Form19> {
protected:
    // Resets the global selection even when a test stops early on a failed assertion.
    void TearDown() override
    {
        core::modul().auswahlSetzen(core::AllDraws);
        FensterTest::TearDown();
    }
};

std::vector<testhilfe::Ziehung> vier()
{
    return statshilfe::mittwochSonntag(
        {{3, 10, 24, 31, 40, 45, 2}, {3, 10, 24, 31, 40, 44, 2}, {1, 3, 5, 30, 31, 33, 2}, {3, 12, 24, 31, 40, 45, 2}});
}
} // namespace

TEST_F(Form19Test, ModiVorschlagUndAlleZiehungenDesZeitraums)
{
    oeffnen("Form19", 1, vier());
    // The window opens in running-share mode with percentages. Unchecking Check1 switches to
    // single counts, as the steps further down show.
    EXPECT_TRUE(knopf("Check1")->isChecked());
    EXPECT_TRUE(knopf("Check2")->isChecked());
    EXPECT_EQ(kind<QWidget>(f, "Zahl_1")->toolTip(), "Gruppe 1");
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Zahl_1"), " 2. 4 - 3. 3");
    // Four draws: the first group holds 2 of them (50 %), and the next two add 1 each (75 %, 100
    // %).
    EXPECT_EQ(text(f, "ist_1"), "50,00 %");
    EXPECT_EQ(text(f, "ist_2"), "75,00 %");
    EXPECT_EQ(text(f, "ist_3"), "100,00 %");
    EXPECT_EQ(text(f, "ist_4"), "");
    EXPECT_EQ(text(f, "Label9"), "Gruppe 2");
    // Single counts: no proposal.
    knopf("Check1")->click();
    EXPECT_FALSE(kind<QWidget>(f, "Label9")->isVisibleTo(f));
    EXPECT_FALSE(knopf("vorschl")->isVisibleTo(f));
    knopf("Check2")->click();
    knopf("ok")->click();
    EXPECT_EQ(text(f, "ist_1"), "2 x");
    EXPECT_EQ(text(f, "Label9"), "");
    // Draw selection 1 (draws 1 and 3): every record of the period is still counted.
    knopf("Check1")->click();
    knopf("Check2")->click();
    core::modul().auswahlSetzen(1);
    knopf("ok")->click();
    // Under selection 1 the count in Label8 is still all 4 records of the period.
    EXPECT_EQ(text(f, "Label8"), "4");
    EXPECT_EQ(text(f, "ist_3"), "100,00 %");
    // "speichern" writes the last two characters of "Gruppe 2" into entry 31 only.
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1);
    knopf("vorschl")->click();
    statshilfe::nurDieseGeaendert(1, alt, {{pool::topGroups, " 2"}});
}

TEST_F(Form19Test, EuroLotto36Gruppen)
{
    // In game 2, cells up to 36 show and cell 37 is hidden.
    oeffnen("Form19", 2, statshilfe::taeglich({{25, 26, 30, 35, 40, 1, 2}}));
    EXPECT_TRUE(kind<QWidget>(f, "Shape1_36")->isVisibleTo(f));
    EXPECT_FALSE(kind<QWidget>(f, "Shape1_37")->isVisibleTo(f));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Zahl_36").isEmpty(), false);
    // A single draw makes the first group 100 %, so no group lies before the crossing.
    EXPECT_EQ(text(f, "Label9"), "Gruppe 0");
}

TEST(Form19Filtereditor, DoppelklickAufFeld31)
{
    Umgebung u(1, vier());
    testhilfe::Meldungen m;
    // The saved value carries a leading space (" 2"), so the result is trimmed before comparing.
    EXPECT_EQ(statshilfe::doppelklick(31, "Form19", statshilfe::rechnenUndSpeichern).trimmed(), "2");
}
