#include "stats/combinations/form18.h"
#include "stats/combinations/form28.h"
#include "stats/combinations/kategorien.h"

#include "pool/filter.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QListWidget>
#include <map>
#include <QTest>

using namespace stats;
using statshilfe::bits;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::zahlen;
using statshilfe::Umgebung;

TEST(Spalten, Kategorien)
{
    struct Fall {
        core::Zahlen z;
        int p, s, h;
        unsigned erwartet;
    };
    const std::vector<Fall> faelle = {
        {zahlen({1, 7, 13, 20, 26, 40, 19}), 6, 6, 45, bits({2, 3})}, // 1-7-13 and 20-26
        {zahlen({1, 7, 13, 20, 26, 40, 19}), 7, 6, 45, bits({2, 4})}, // the Zusatzzahl 19 joins column 1
        {zahlen({3, 8, 13, 18, 23, 4, 9}), 5, 5, 50, bits({5})},      // Euro-Lotto: steps of 5, stars never looked up
        {zahlen({4, 10, 16, 22, 28, 40, 2}), 6, 6, 40, bits({6})},    // EuroDreams: column 4 ends with 40
        {zahlen({1, 2, 3, 4, 5, 6, 7}), 6, 6, 45, 0},
        {zahlen({1, 2, 3, 4, 5, 6, 7}), 7, 6, 45, bits({2})},
        {zahlen({1, 2, 3, 4, 5, 6, 0}), 7, 6, 45, 0},                 // a blank field stands in no column
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(spaltenKategorien(f.z, f.p, f.s, f.h), f.erwartet) << f.z[1] << " p=" << f.p;
}

TEST(Spalten, Vorschlag)
{
    EXPECT_EQ(spaltenVorschlag({0, 0, 150, 70, 12, 1, 0, 0}, 200, 6), "3");
    EXPECT_EQ(spaltenVorschlag({0, 0, 150, 70, 40, 30, 20, 0}, 200, 6), "6"); // every category reaches a tenth
    EXPECT_EQ(spaltenVorschlag({0, 0, 15, 15, 15, 15, 0, 0}, 100, 5), "5");  // Euro-Lotto: categories 2..5
    EXPECT_EQ(spaltenVorschlag({}, 0, 6), "6");                              // no draws
}

TEST(Vorrunde, Wiederholungen)
{
    struct Fall {
        core::Zahlen a, b;
        int p, erwartet;
    };
    const std::vector<Fall> faelle = {
        {zahlen({2, 9, 17, 25, 33, 41, 1}), zahlen({9, 17, 20, 33, 40, 44, 2}), 6, 3},
        {zahlen({2, 9, 17, 25, 33, 41, 20}), zahlen({9, 17, 20, 33, 40, 44, 2}), 6, 3},
        {zahlen({2, 9, 17, 25, 33, 41, 20}), zahlen({9, 17, 20, 33, 40, 44, 2}), 7, 5}, // 20 and 2 cross over
        {zahlen({2, 9, 17, 25, 33, 41, 30}), zahlen({1, 3, 4, 5, 6, 7, 30}), 7, 1},     // two equal Zusatzzahlen
        {zahlen({1, 2, 3, 4, 5, 6, 7}), zahlen({7, 6, 5, 4, 3, 2, 1}), 7, 7},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wiederholungen(f.a, f.b, f.p), f.erwartet);
}

TEST(Vorrunde, Vorschlag)
{
    EXPECT_EQ(vorrundenVorschlag({}, 0, 6), " 6");  // no draws
    EXPECT_EQ(vorrundenVorschlag({}, 1, 6), "1");   // one draw: no pairs, a tenth is 0.1
    EXPECT_EQ(vorrundenVorschlag({0, 0, 1, 1, 1, 1, 1, 0}, 10, 6), " 6"); // 9 pairs, 1 hit each reaches a tenth of 10
    EXPECT_EQ(vorrundenVorschlag({0, 0, 1, 1, 1, 1, 0, 0}, 10, 5), " 5");
    EXPECT_EQ(vorrundenVorschlag({0, 0, 5, 0, 1, 1, 1, 0}, 10, 6), "2");
}

namespace {
// 1: -; 2 repeats 3 of 1; 3 repeats 2 of 2; 4 repeats 0; 5 repeats 2 of 4.
std::vector<testhilfe::Ziehung> vorrunden()
{
    return statshilfe::mittwochSonntag({{2, 9, 17, 25, 33, 41, 20},
                                        {9, 17, 20, 33, 40, 44, 2},
                                        {9, 17, 21, 34, 42, 45, 1},
                                        {1, 3, 5, 7, 11, 13, 30},
                                        {1, 3, 6, 8, 12, 14, 30}});
}
} // namespace

TEST(Vorrunde, ZaehlenUeberPaareDerAuswahl)
{
    Umgebung u(1, vorrunden());
    KategorienErgebnis e = vorrundenZaehlen(periode(), 6);
    EXPECT_EQ(e.anzahl[2], 2);
    EXPECT_EQ(e.anzahl[3], 1);
    EXPECT_EQ(e.treffer.treffer(2), (std::vector<int>{3, 5}));
    EXPECT_EQ(e.treffer.treffer(3), (std::vector<int>{2}));
    // With the Zusatzzahl: pair 1-2 gains the crossed 20 and 2, pair 4-5 the equal 30.
    e = vorrundenZaehlen(periode(), 7);
    EXPECT_EQ(e.treffer.treffer(5), (std::vector<int>{2}));
    EXPECT_EQ(e.treffer.treffer(3), (std::vector<int>{5}));
    // First draw day only: draws 1, 3, 5 are compared with each other.
    core::modul().auswahlSetzen(1);
    e = vorrundenZaehlen(periode(), 6);
    EXPECT_EQ(e.treffer.treffer(2), (std::vector<int>{3}));
    EXPECT_EQ(e.anzahl[3], 0);
    core::modul().auswahlSetzen(core::AllDraws);
}

namespace {

template <typename F> class KategorienFensterTest : public statshilfe::FensterTest<F> {
protected:
    // "speichern" changes only entry `eintrag` of a stored filter set, to `erwartet`.
    void nurEintrag(int eintrag, const QString& erwartet)
    {
        const int spiel = core::modul().spielArt;
        const pool::FilterTexte alt = statshilfe::filterVorbelegen(spiel);
        this->knopf("vorschl")->click();
        EXPECT_TRUE(this->meldungen->enthaelt(platform::Information, "Filter übernommen "));
        statshilfe::nurDieseGeaendert(spiel, alt, {{eintrag, erwartet}});
    }
};

using Form18Test = KategorienFensterTest<Form18>;
using Form28Test = KategorienFensterTest<Form28>;

std::vector<testhilfe::Ziehung> spalten()
{
    // 1: categories 2, 3; with ZZ 2, 4. 2: category 2. 3: none.
    return statshilfe::mittwochSonntag({{1, 7, 13, 20, 26, 40, 19},
                                        {1, 7, 14, 21, 30, 41, 5},
                                        {1, 2, 3, 4, 5, 6, 45}});
}

} // namespace

TEST_F(Form18Test, ListeVerstecktBisOkUndVorschlagEintrag27)
{
    oeffnen("Form18", 1, spalten());
    EXPECT_FALSE(liste()->isVisibleTo(f));
    knopf("ok")->click();
    EXPECT_TRUE(liste()->isVisibleTo(f));
    EXPECT_EQ(text(f, "Label9_2"), "2 ");
    EXPECT_EQ(text(f, "Label9_3"), "1 ");
    EXPECT_EQ(text(f, "Label9_4"), "");
    EXPECT_EQ(text(f, "Label8_1"), "3"); // category 4 below 0.3
    ASSERT_EQ(liste()->count(), 2);
    EXPECT_EQ(text(f, "Label3_1"), "1");
    // "mit  ZZ" clears and hides the list.
    knopf("Check1")->click();
    EXPECT_FALSE(liste()->isVisibleTo(f));
    EXPECT_EQ(text(f, "Label9_2"), "");
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_3"), "");
    EXPECT_EQ(text(f, "Label9_4"), "1 ");
    nurEintrag(27, "2");
}

// The hit list takes the place of the row of empty cells: OK neither grows the
// window nor makes the row taller, in every game.
TEST_F(Form18Test, ListeNichtHoeherAlsDieZellenzeile)
{
    const std::map<int, std::vector<std::vector<int>>> ziehungen = {
        {1, {{1, 7, 13, 20, 26, 40, 3}, {1, 7, 14, 21, 30, 41, 4}}},
        {2, {{1, 7, 13, 20, 26, 3, 4}, {1, 7, 14, 21, 30, 5, 9}}},
        {3, {{1, 7, 13, 20, 26, 40}, {1, 7, 14, 21, 30, 41}}},
        {4, {{1, 7, 13, 20, 26, 40, 3}, {1, 7, 14, 21, 30, 39, 4}}},
    };
    for (const auto& [spiel, zahlen] : ziehungen) {
        oeffnen("Form18", spiel, statshilfe::taeglich(zahlen));
        QCoreApplication::sendPostedEvents();
        const int hoehe = f->height();
        // From the top of the summary to the bottom of the cells: the row's height.
        const auto zeile = [this] {
            const QWidget* summe = kind<QWidget>(f, "Label1");
            const QWidget* zelle = kind<QWidget>(f, "Label3_1");
            return std::pair{summe->mapTo(f, QPoint(0, 0)).y(), zelle->mapTo(f, QPoint(0, zelle->height())).y()};
        };
        const auto [oben, unten] = zeile();
        knopf("ok")->click();
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(liste()->isVisible()) << spiel;
        EXPECT_EQ(f->height(), hoehe) << spiel;
        EXPECT_EQ(zeile(), std::pair(oben, unten)) << spiel;
        const int listeOben = liste()->mapTo(f, QPoint(0, 0)).y();
        EXPECT_GE(listeOben, oben) << spiel;
        EXPECT_LE(listeOben + liste()->height(), unten) << spiel;
    }
}

TEST_F(Form18Test, EuroLottoOhneKategorie6UndLeereHistorie)
{
    oeffnen("Form18", 2, statshilfe::taeglich({{3, 8, 13, 18, 23, 1, 2}}));
    EXPECT_FALSE(knopf("Option1_6")->isVisibleTo(f));
    EXPECT_FALSE(knopf("Check1")->isVisibleTo(f));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_5"), "1 ");
    EXPECT_EQ(text(f, "Label8_1"), "1"); // category 2 has no hit
    oeffnen("Form18", 1, {});
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label8_1"), "6");
    EXPECT_EQ(liste()->count(), 0);
}

TEST_F(Form28Test, ZaehlenListeUndVorschlagEintrag26)
{
    oeffnen("Form28", 1, vorrunden());
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_2"), "2 ");
    EXPECT_EQ(text(f, "Label9_3"), "1 ");
    EXPECT_EQ(text(f, "Label8_1"), "3"); // 4 has no hit, 0 < 0.5
    ASSERT_EQ(liste()->count(), 2);
    EXPECT_EQ(liste()->item(0)->text().left(8), periode().satz(3).datumText());
    knopf("Option1_3")->click();
    ASSERT_EQ(liste()->count(), 1);
    EXPECT_EQ(text(f, "Label3_1"), "9");
    nurEintrag(26, "3");
    EXPECT_TRUE(liste()->isVisibleTo(f));
}

TEST_F(Form28Test, EineZiehung)
{
    oeffnen("Form28", 1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7}}));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label8_1"), "1");
    EXPECT_EQ(liste()->count(), 0);
}

// Fields 26 and 27 of the filter editor open their window modally and show the saved proposal.
TEST(KategorienFiltereditor, DoppelklickAufFeld26Und27)
{
    for (const auto& [feld, name, erwartet] : {std::tuple{pool::lastDrawMax, "Form28", "3"}, std::tuple{pool::sameColumnMax, "Form18", "3"}}) {
        Umgebung u(1, feld == 26 ? vorrunden() : spalten());
        testhilfe::Meldungen m;
        EXPECT_EQ(statshilfe::doppelklick(feld, QString::fromLatin1(name), statshilfe::rechnenUndSpeichern), erwartet) << name;
    }
}
