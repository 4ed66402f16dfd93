#include "stats/combinations/form46.h"
#include "stats/combinations/seiten.h"

#include "pool/filter.h"
#include "pool/filterengine.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QListWidget>
#include <QTest>

using namespace stats;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::Umgebung;

TEST(Seiten, RegelnJeSpiel)
{
    struct Fall {
        int spiel;
        std::vector<int> zahlen;
        int linksFenster, linksFilter;
    };
    const std::vector<Fall> faelle = {
        {1, {1, 2, 3, 7, 8, 9, 10}, 6, 6},
        {1, {4, 5, 6, 10, 11, 12, 1}, 0, 0},
        {1, {40, 41, 42, 43, 44, 45, 1}, 3, 3},
        {2, {46, 47, 48, 49, 50, 1, 2}, 2, 0},     // the window: 49, 50 left; the filter: every number above 45 right
        {4, {1, 2, 3, 4, 39, 40, 1}, 2, 4},        // rows of four against rows of six
    };
    for (const Fall& f : faelle) {
        Umgebung u(f.spiel, statshilfe::taeglich({f.zahlen}));
        const int b = periode().zahlenJeTipp;
        for (bool filter : {false, true}) {
            const SeitenErgebnis e = seitenZaehlen(periode(), filter);
            const int l = filter ? f.linksFilter : f.linksFenster;
            const int r = b - l;
            for (int k = 3; k <= 6; ++k) {
                EXPECT_EQ(e.anzahl[1][static_cast<std::size_t>(k)], k == l ? 1 : 0) << f.spiel << " filter=" << filter << " k=" << k;
                EXPECT_EQ(e.anzahl[2][static_cast<std::size_t>(k)], k == r ? 1 : 0) << f.spiel << " filter=" << filter << " k=" << k;
            }
        }
    }
    // The filter rule is the engine's for every number.
    for (int z = 1; z <= 50; ++z)
        EXPECT_EQ(rechtsImFilter(z), rechtsImFenster(z, 1, 45) || z > 45) << z;
}

TEST(Seiten, Vorschlag)
{
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 350, 250, 80, 9}, 1000, 6), 4);
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 9, 250, 80, 9}, 1000, 6), 3);   // 2 becomes 3
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 350, 250, 180, 109}, 1000, 6), 3); // none below a tenth
    EXPECT_EQ(seitenVorschlag({0, 0, 0, 350, 250, 100, 9}, 1000, 6), 5);  // a count equal to the bound is not below it
    EXPECT_EQ(seitenVorschlag({}, 0, 6), 3);
}

namespace {
using Form46Test = statshilfe::FensterTest<Form46>;
} // namespace

TEST_F(Form46Test, ListeUeberDerTabelleUndKategorien)
{
    oeffnen("Form46", 1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 7, 8, 9, 10}, {4, 5, 6, 10, 11, 12, 1}, {1, 4, 7, 10, 13, 16, 2}}));
    EXPECT_FALSE(liste()->isVisibleTo(f));
    EXPECT_TRUE(kind<QWidget>(f, "Label6_0")->isVisibleTo(f));
    EXPECT_EQ(text(f, "Label1_1"), "linke Seite");
    EXPECT_EQ(text(f, "Label13"), "rechte Seite");
    knopf("ok")->click();
    EXPECT_TRUE(liste()->isVisibleTo(f));
    EXPECT_EQ(text(f, "Label9_3"), "2 ");
    EXPECT_EQ(text(f, "Label9_7"), "2 ");
    EXPECT_EQ(text(f, "Label9_6"), "1 ");
    EXPECT_EQ(text(f, "Label9_10"), "1 ");
    EXPECT_EQ(text(f, "Label8_0"), " Vorschlag: max. 3 Zahlen linke, 3 Zahlen rechte Seite");
    ASSERT_EQ(liste()->count(), 2);
    EXPECT_EQ(text(f, "Label13"), " 1/ 2");
    EXPECT_EQ(text(f, "Label3_1"), "1");
    knopf("Option2_2")->click();
    knopf("Option1_6")->click();
    ASSERT_EQ(liste()->count(), 1);
    EXPECT_EQ(text(f, "Label3_1"), "4");
    f->leer();
    EXPECT_EQ(text(f, "Label13"), "rechte Seite");
    EXPECT_EQ(text(f, "Label1_1"), "linke Seite");
}

// The proposal follows the engine's halves, where 49 and 50 are right: the draw
// 1, 4, 5, 6, 49 has three right numbers in the window and four for the engine.
TEST_F(Form46Test, VorschlagNachDerFilterregel)
{
    std::vector<std::vector<int>> z(10, {1, 2, 3, 7, 8, 9, 10});
    z[0] = {1, 2, 4, 5, 6, 9, 10};
    z[1] = {1, 4, 5, 6, 49, 9, 10};
    oeffnen("Form46", 2, statshilfe::taeglich(z));
    EXPECT_FALSE(knopf("Option1_6")->isVisibleTo(f));
    knopf("ok")->click();
    // The table keeps the window's halves.
    EXPECT_EQ(text(f, "Label9_7"), "2 ");
    EXPECT_EQ(text(f, "Label9_8"), "");
    // The engine's right counts: k = 3 and 4 reach a tenth, 5 does not: 4 (the window's halves would give 3).
    EXPECT_EQ(text(f, "Label8_1"), "3");
    EXPECT_EQ(text(f, "Label8_2"), "4");
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(2);
    knopf("vorschl")->click();
    statshilfe::nurDieseGeaendert(2, alt, {{pool::leftSideMax, "3"}, {pool::rightSideMax, "4"}});
}

// EuroDreams 1, 2, 3, 4, 39, 40 ten times: the window sees L = 2, R = 4; the engine L = 4, R = 2.
TEST_F(Form46Test, EuroDreamsBeideRegeln)
{
    oeffnen("Form46", 4, statshilfe::taeglich(std::vector<std::vector<int>>(10, {1, 2, 3, 4, 39, 40, 3})));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_8"), "10 ");
    EXPECT_EQ(text(f, "Label9_4"), "");
    // By the engine's halves the draws have 4 left and 2 right numbers.
    const SeitenErgebnis filter = seitenZaehlen(periode(), true);
    EXPECT_EQ(filter.anzahl[1][4], 10);
    EXPECT_EQ(filter.anzahl[2][4], 0);
    EXPECT_EQ(text(f, "Label8_1"), "3");
    EXPECT_EQ(text(f, "Label8_2"), "3");
}

TEST(Form46Filtereditor, DoppelklickAufFeld32)
{
    Umgebung u(1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7}}));
    testhilfe::Meldungen m;
    EXPECT_EQ(statshilfe::doppelklick(32, "Form46", statshilfe::rechnenUndSpeichern, {32, 33}), (std::vector<QString>{"3", "3"}));
}
