/*
 * Checks the grouping of drawn numbers behind Form10, and the form itself. zehnerGruppen returns
 * two tables, where [g][k] counts the draws in which group g holds k numbers. tabelle uses the
 * window's groups: eights for EuroDreams, and 40-50 as the last group for Euro-Lotto. filter uses
 * the engine's groups of ten. zehnerVorschlag turns either table into a proposed maximum per
 * group. The fixture tests open the window for each game, press OK and then the proposal button,
 * and check that saving changes only the per-decade maximum.
 */
#include "stats/numbers/form10.h"
#include "stats/numbers/zehnergruppen.h"

#include "tests/stats/numbers/fenstertest.h"

using namespace stats;

TEST(Zehnergruppen, Gruppen)
{
    // One Lotto draw 3 11 12 27 38 45. Group 2 holds 11 and 12, and groups 1, 3, 4 and 5 hold one
    // number each. The trailing 1 would give group 1 a second number, so it is not counted.
    statshilfe::Umgebung u(1, statshilfe::mittwochSonntag({{3, 11, 12, 27, 38, 45, 1}}));
    const ZehnerErgebnis e = zehnerGruppen(periode());
    GruppenTabelle erwartet{};
    erwartet[1][1] = erwartet[2][2] = erwartet[3][1] = erwartet[4][1] = erwartet[5][1] = 1;
    EXPECT_EQ(e.tabelle, erwartet);
    EXPECT_EQ(e.filter, erwartet);
    // EuroDreams in eights: 8 | 9 16 | 17 | 33 40.
    const std::vector<std::pair<int, int>> dreams = {{8, 1}, {9, 2}, {16, 2}, {17, 3}, {33, 5}, {40, 5}, {24, 3}, {25, 4}};
    // The pairs sit on each border of the eights 1-8, 9-16, 17-24, 25-32 and 33 up.
    for (const auto& [z, g] : dreams)
        EXPECT_EQ(fensterGruppe(z, 4), g) << z;
    // 50 lies in Euro-Lotto's last window group but in no engine group. 49 and 9 still fall in
    // engine groups 5 and 1.
    EXPECT_EQ(fensterGruppe(50, 2), 5);
    EXPECT_EQ(filterGruppe(50), 0);
    EXPECT_EQ(filterGruppe(49), 5);
    EXPECT_EQ(filterGruppe(9), 1);
}

TEST(Zehnergruppen, Vorschlag)
{
    GruppenTabelle t{};
    t[1][1] = 250;
    t[1][2] = 140;
    t[1][3] = 38;
    t[1][4] = 4;
    // 4 of 100 draws with four numbers in a group is below a tenth, so the proposal stays at 3.
    EXPECT_EQ(zehnerVorschlag(t, 100, 6), 3);
    t[1][4] = 10; // exactly a tenth does not stop the search
    EXPECT_EQ(zehnerVorschlag(t, 100, 6), 4);
    // With no draws the proposal is the given maximum.
    EXPECT_EQ(zehnerVorschlag(GruppenTabelle{}, 0, 6), 6);
    EXPECT_EQ(zehnerVorschlag(GruppenTabelle{}, 0, 5), 5);
}

// The proposal counts the engine's groups; the table keeps the window's.
TEST(Zehnergruppen, VorschlagNachDenGruppenDesFilters)
{
    // EuroDreams 1 5 | 9 | 17 | 25 | 33 in eights (at most 2), 1 5 9 in the engine's 1-9.
    statshilfe::Umgebung u(4, statshilfe::taeglich(std::vector<std::vector<int>>(10, {1, 5, 9, 17, 25, 33, 2})));
    ZehnerErgebnis e = zehnerGruppen(periode());
    EXPECT_EQ(e.tabelle[1][2], 10);
    // The same history proposes 2 from the window's table and 1 from the engine's.
    EXPECT_EQ(zehnerVorschlag(e.tabelle, 10, 6), 2);
    EXPECT_EQ(zehnerVorschlag(e.filter, 10, 6), 1);
    // Euro-Lotto 40 45 50: three in the window's 40-50, two in the engine's 40-49.
    statshilfe::Umgebung u2(2, statshilfe::taeglich(std::vector<std::vector<int>>(10, {1, 11, 40, 45, 50, 1, 2})));
    e = zehnerGruppen(periode());
    EXPECT_EQ(e.tabelle[5][3], 10);
    // Here the window's table proposes 1 and the engine's table proposes 2.
    EXPECT_EQ(zehnerVorschlag(e.tabelle, 10, 5), 1);
    EXPECT_EQ(zehnerVorschlag(e.filter, 10, 5), 2);
}

using Form10Test = statshilfe::FensterTest<Form10>;

TEST_F(Form10Test, TabelleUndSpeichernNurEintrag22)
{
    oeffnen("Form10", 1, statshilfe::mittwochSonntag({{3, 11, 12, 27, 38, 45, 1}, {1, 2, 3, 4, 5, 6, 7}}));
    // Snapshot of the stored filter entries, taken to compare after saving.
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1);
    EXPECT_EQ(t("Label4_2"), "45");
    // No proposal exists before OK has computed the tables.
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    knopf("ok")->click();
    EXPECT_EQ(t("Label2_7"), " 1 ");
    EXPECT_EQ(t("Label2_26"), " 1 ");
    EXPECT_EQ(t("Label2_2"), "");
    EXPECT_EQ(t("Label3_7"), "2"); // no draw with 3 in a group
    knopf("vorschl")->click();
    // Saving disables the button again. Afterwards only perDecadeMax differs from the snapshot,
    // holding the proposed 2.
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    statshilfe::nurDieseGeaendert(1, alt, {{pool::perDecadeMax, "2"}});
    // Euro-Lotto: the sixth row hidden; the engine's groups in the proposal.
    oeffnen("Form10", 2, statshilfe::taeglich(std::vector<std::vector<int>>(10, {1, 11, 40, 45, 50, 1, 2})));
    EXPECT_FALSE(statshilfe::kind<QLabel>(f, "Label3_5")->isVisibleTo(f));
    EXPECT_EQ(t("Label4_2"), "50");
    knopf("ok")->click();
    EXPECT_EQ(t("Label2_15"), " 10 ");
    EXPECT_EQ(t("Label3_7"), "2");
    // EuroDreams: headings in eights.
    oeffnen("Form10", 4, {});
    EXPECT_EQ(t("Label4_1"), " 1 - 8                 9 - 16              17 - 24               25 - 32              33 -");
    knopf("ok")->click();
    // An empty EuroDreams history gives the maximum 6 as its proposal and leaves the cells empty.
    EXPECT_EQ(t("Label3_7"), "6");
    EXPECT_EQ(t("Label2_1"), "");
}

TEST_F(Form10Test, DoppelklickAufFeld22)
{
    oeffnen("Form10", 1, statshilfe::mittwochSonntag({{3, 11, 12, 27, 38, 45, 1}}));
    schliessen();
    // Opens field 22 by double click while Form10 is closed. The callback computes and saves, and
    // the field receives the proposed 2.
    const QString feld = statshilfe::doppelklick(22, "Form10", [](QWidget* w) {
        statshilfe::klick(w, "ok");
        statshilfe::klick(w, "vorschl");
    });
    EXPECT_EQ(feld, "2");
}
