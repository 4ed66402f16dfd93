#include "stats/numbers/haeufigkeit.h"
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"

#include "statshilfe.h"

#include <QListWidget>

#include <numeric>

using namespace stats;
using statshilfe::Umgebung;
using statshilfe::mittwochSonntag;

namespace {

std::vector<std::vector<int>> zehnZiehungen()
{
    std::vector<std::vector<int>> z;
    for (int i = 0; i < 10; ++i)
        z.push_back({1 + i, 11 + i, 21 + i, 31, 32 + i % 3, 44, 45});
    return z;
}

} // namespace

// A draw stored out of order (one published 6 aus 45 draw is) is taken ascending; the Zusatzzahl stays field 7.
TEST(Periode, HauptzahlenUndSterneAufsteigend)
{
    {
        Umgebung u(1, mittwochSonntag({{40, 3, 17, 9, 22, 1, 33}}));
        const Periode& p = periode();
        ASSERT_EQ(p.n(), 1);
        EXPECT_EQ(p.gezogen(1).zahlen, (core::Zahlen{0, 1, 3, 9, 17, 22, 40, 33}));
    }
    {
        Umgebung u(2, statshilfe::taeglich({{50, 2, 30, 4, 10, 9, 3}}));
        EXPECT_EQ(periode().gezogen(1).zahlen, (core::Zahlen{0, 2, 4, 10, 30, 50, 3, 9}));
    }
}

TEST(Periode, AuswahlUndZaehlerAbSatz1)
{
    Umgebung u(1, mittwochSonntag(zehnZiehungen()));
    core::Module1& m = core::modul();
    m.zeitraumSetzen(4, m.zeitraumBis);
    m.auswahlSetzen(core::FirstDrawDay);
    m.zeitraumListen();
    const Periode& p = periode();
    EXPECT_EQ(p.ziehungen.size(), 7u);
    ASSERT_EQ(p.n(), 3); // Wednesdays 5, 7, 9
    EXPECT_EQ(p.gezogen(1).satz, 5);
    EXPECT_EQ(p.gezogen(3).satz, 9);
    // Counted from record 1 of the file, also before the period.
    EXPECT_EQ(p.zaehlerBis, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    EXPECT_TRUE(p.satz(6).inAuswahl(core::SecondDrawDay));
    EXPECT_FALSE(p.satz(6).inAuswahl(core::FirstDrawDay));
}

TEST(Periode, NeuBeiNeuenDatenUndAndererAuswahl)
{
    Umgebung u(1, mittwochSonntag(zehnZiehungen()));
    core::Module1& m = core::modul();
    EXPECT_EQ(periode().n(), 10);
    m.auswahlSetzen(core::SecondDrawDay); // the period dialog sets it at once
    EXPECT_EQ(periode().n(), 5);
    m.auswahlSetzen(core::AllDraws);
    m.ziehungSchreiben(11, testhilfe::ziehungSatz({QDate(2024, 2, 7), {1, 2, 3, 4, 5, 6, 7}}));
    m.nachDateiAenderung();
    EXPECT_EQ(periode().n(), 11);
    EXPECT_EQ(periode().gezogen(11).zahlen[6], 6);
}

TEST(Periode, LeereHistorie)
{
    Umgebung u(1);
    const Periode& p = periode();
    EXPECT_EQ(p.n(), 0);
    EXPECT_TRUE(p.ziehungen.empty());
    EXPECT_EQ(trefferZeilen(p, {}), QStringList{QString()});
    const Zaehler z = haeufigkeiten(p, 0, 1, 6);
    EXPECT_EQ(std::accumulate(z.begin(), z.end(), 0), 0);
    EXPECT_TRUE(haeufigkeitsTexte(z, reihenfolge(z, 45, 2), 45, 0, true, true)[1].isEmpty());
}

// The gap rule: ten draws, Wednesdays are the odd records.
TEST(Trefferliste, AbstaendeUndZusammenfassung)
{
    Umgebung u(1, mittwochSonntag(zehnZiehungen()));
    struct Fall {
        int von;
        int auswahl;
        std::vector<int> treffer;
        QStringList zeilen;
    };
    const std::vector<Fall> faelle = {
        // A hit in the very first record has gap 0; consecutive hits +1; mean 0.5 goes to 0.
        {1, 5, {1, 2}, {" 8 > 0", "03.01.24    + 0", "07.01.24    + 1"}},
        {1, 5, {3, 8}, {" 2 > 4", "10.01.24    + 2", "28.01.24    + 5"}}, // 3.5 gives 4
        {1, 5, {2, 6}, {" 4 > 2", "07.01.24    + 1", "21.01.24    + 4"}}, // 2.5 gives 2
        {1, 5, {10}, {" 0 > 9", "04.02.24    + 9"}},                     // last hit in the last draw
        // Selection 1 (Wednesdays only) counts only Wednesdays between the hits.
        {1, 1, {3, 7}, {" 1 > 2", "10.01.24    + 1", "24.01.24    + 2"}},
        // A later period: the first gap still counts from record 1.
        {5, 5, {6}, {" 4 > 5", "21.01.24    + 5"}},
    };
    core::Module1& m = core::modul();
    for (const Fall& f : faelle) {
        m.zeitraumSetzen(f.von, m.zeitraumBis);
        m.auswahlSetzen(f.auswahl);
        m.zeitraumListen();
        EXPECT_EQ(trefferZeilen(periode(), f.treffer), f.zeilen) << f.treffer.front();
        // The same as the shared module's record-by-record count.
        std::vector<int> mitNull{0};
        mitNull.insert(mitNull.end(), f.treffer.begin(), f.treffer.end());
        EXPECT_EQ(trefferZeilen(periode(), f.treffer), m.abstaende(mitNull));
    }
}

TEST(Trefferliste, SuchZeilenNachPlatzInDerAuswahl)
{
    Umgebung u(1, mittwochSonntag(zehnZiehungen()));
    core::Module1& m = core::modul();
    m.zeitraumSetzen(3, m.zeitraumBis);
    m.zeitraumListen();
    EXPECT_EQ(suchZeilen(periode(), {4, 5, 9}), (QStringList{"14.01.24   + 2", "17.01.24   + 1", "31.01.24   + 4"}));
}

TEST(Trefferliste, TabelleNimmtEineZiehungEinmal)
{
    TrefferTabelle t;
    t.erfassen(3, 5);
    t.erfassen(3, 5);
    t.erfassen(3, 9);
    t.erfassen(12, 5);
    EXPECT_EQ(t.treffer(3), (std::vector<int>{5, 9}));
    EXPECT_EQ(t.anzahl(12), 1);
    EXPECT_EQ(t.anzahl(4), 0);
}

// The list's variants: Joker cells, the set search's lines without summary, the cells per game.
TEST(Trefferliste, Varianten)
{
    auto ziehungen = mittwochSonntag({{1, 2, 3, 4, 5, 6, 7}, {9, 8, 10, 11, 12, 13, 14}});
    ziehungen[1].joker = QStringLiteral("0 4711");
    Umgebung u(1, ziehungen);
    QWidget fenster;
    TrefferlistenArt joker;
    joker.zellen = QStringLiteral("Jok");
    joker.summe = QStringLiteral("Label1_0");
    joker.joker = true;
    Trefferliste j(&fenster, joker);
    j.zeigen({2});
    EXPECT_EQ(j.summe()->text(), " 0 > 1");
    EXPECT_EQ(statshilfe::text(&fenster, "Jok_1"), "0");
    EXPECT_EQ(statshilfe::text(&fenster, "Jok_2"), "");
    EXPECT_EQ(statshilfe::text(&fenster, "Jok_6"), "1");
    EXPECT_EQ(j.ausgewaehlterSatz(), 2);

    QWidget fenster2;
    TrefferlistenArt suche;
    suche.zeilen = TrefferlistenArt::Suche;
    Trefferliste s(&fenster2, suche);
    s.zeigen({1, 2});
    EXPECT_EQ(s.summe()->text(), "");
    ASSERT_EQ(s.liste()->count(), 2);
    EXPECT_EQ(s.liste()->item(1)->text(), "07.01.24   + 1");
    EXPECT_EQ(statshilfe::text(&fenster2, "Label3_1"), "1");
    s.liste()->setCurrentRow(1);
    EXPECT_EQ(statshilfe::text(&fenster2, "Label3_2"), "9"); // stored out of order, shown ascending
    s.leeren();
    EXPECT_EQ(s.liste()->count(), 0);
    EXPECT_EQ(statshilfe::text(&fenster2, "Label3_1"), "");
    EXPECT_EQ(s.position()->text(), "");
    s.gesamt(); // an empty list opens nothing
    s.spielEinrichten(3);
    EXPECT_TRUE(s.zelle(7)->isHidden());
}
