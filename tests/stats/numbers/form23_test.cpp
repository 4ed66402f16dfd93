/*
 * Tests the per-position range statistics and Form23, which shows them. For each drawn position,
 * vonBis finds the lowest and highest value and strips of the smallest and largest values. It also
 * proposes a from/to pair: the q-th smallest value and the (q+1)-th largest, with q from vonBisQ.
 * The fixture tests press OK, then the proposal button, and check that saving writes only the
 * from/to entries of the game's positions.
 */
#include "stats/numbers/form23.h"
#include "stats/numbers/vonbis.h"

#include "tests/stats/numbers/fenstertest.h"

#include <algorithm>

using namespace stats;

namespace {

// n draws whose first number runs 1..n (mod 39, so the draw stays valid), rest fixed.
std::vector<testhilfe::Ziehung> reihe(int n)
{
    std::vector<std::vector<int>> z;
    // The first numbers cycle through 1 to 39, so they stay below the fixed 40, 41, 42, 43 and 45.
    // Positions 2 to 6 therefore keep one value each.
    for (int i = 0; i < n; ++i)
        z.push_back({i % 39 + 1, 40, 41, 42, 43, 45, 1});
    return statshilfe::taeglich(z, QDate(2000, 1, 1));
}

} // namespace

TEST(VonBis, QUndStreifen)
{
    struct Fall {
        int n, q, m;
    };
    // The cases fit q = n / 10 with a floor of 1, and a strip length of n capped at 20.
    for (const Fall& f : std::vector<Fall>{{100, 10, 20}, {21, 2, 20}, {20, 2, 20}, {9, 1, 9}, {1, 1, 1}, {19, 1, 19}}) {
        EXPECT_EQ(vonBisQ(f.n), f.q) << f.n;
        EXPECT_EQ(streifenLaenge(f.n), f.m) << f.n;
    }
}

TEST(VonBis, GrenzenUndStreifen)
{
    statshilfe::Umgebung u(1, reihe(9));
    auto r = vonBis(periode());
    // Index 0 is unused, so six positions give seven entries.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[1].niedrigste, 1);
    EXPECT_EQ(r[1].hoechste, 9);
    // With nine values both strips hold all of them, each value preceded by a space.
    EXPECT_EQ(r[1].unten, " 1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(r[1].oben, " 1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(r[1].vorschlagVon, 1); // q = 1: lowest and second highest
    EXPECT_EQ(r[1].vorschlagBis, 8);
    EXPECT_EQ(r[6].vorschlagVon, 45);
    statshilfe::Umgebung u2(1, reihe(21));
    r = vonBis(periode());
    // Of 21 values the strip keeps 20, one space before each. The upper strip ends with the two
    // largest.
    EXPECT_EQ(r[1].unten.count(' '), 20);
    EXPECT_EQ(r[1].oben.right(6), " 20 21");
    // q = 2 gives the second smallest value, 2, and the third largest, 19.
    EXPECT_EQ(r[1].vorschlagVon, 2);
    EXPECT_EQ(r[1].vorschlagBis, 19);
    statshilfe::Umgebung u3(1, reihe(1));
    r = vonBis(periode());
    EXPECT_EQ(r[1].unten, " 1");
    EXPECT_EQ(r[1].vorschlagVon, 1);
    // A single draw proposes its own value at both ends.
    EXPECT_EQ(r[1].vorschlagBis, 1);
    // 100 draws: the 10th and the 90th smallest value.
    std::vector<std::vector<int>> z;
    // (i * 37) % 39 puts the sixth number in 6 to 44, out of draw order, so the expected bounds
    // are read from a sorted copy.
    for (int i = 1; i <= 100; ++i)
        z.push_back({1, 2, 3, 4, 5, 6 + (i * 37) % 39, 0});
    statshilfe::Umgebung u4(1, statshilfe::taeglich(z, QDate(2000, 1, 1)));
    r = vonBis(periode());
    std::vector<int> werte;
    for (const auto& v : z)
        werte.push_back(v[5]);
    std::sort(werte.begin(), werte.end());
    EXPECT_EQ(r[6].vorschlagVon, werte[9]);
    EXPECT_EQ(r[6].vorschlagBis, werte[89]);
    statshilfe::Umgebung u5(2, statshilfe::taeglich({{1, 2, 3, 4, 50, 1, 2}}));
    EXPECT_EQ(vonBis(periode()).size(), 6u); // five positions
    statshilfe::Umgebung u6(1, {});
    EXPECT_TRUE(vonBis(periode()).empty());
}

// The extremes equal the period's per-position minima and maxima on the real history.
TEST(VonBis, EchteHistorie)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    statshilfe::Umgebung u(1, echt);
    const Periode& p = periode();
    const auto r = vonBis(p);
    for (int pos = 1; pos <= 6; ++pos) {
        // The start values lie outside every drawn number, so the first draw sets both extremes.
        int lo = 99, hi = 0;
        for (int k = 1; k <= p.n(); ++k) {
            lo = std::min<int>(lo, p.gezogen(k).zahlen[static_cast<std::size_t>(pos)]);
            hi = std::max<int>(hi, p.gezogen(k).zahlen[static_cast<std::size_t>(pos)]);
        }
        EXPECT_EQ(r[static_cast<std::size_t>(pos)].niedrigste, lo);
        EXPECT_EQ(r[static_cast<std::size_t>(pos)].hoechste, hi);
    }
}

using Form23Test = statshilfe::FensterTest<Form23>;

TEST_F(Form23Test, RechnenUndSpeichernEintraege6Bis17)
{
    oeffnen("Form23", 1, reihe(9));
    // Snapshot of the stored entries, taken to compare after saving.
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1);
    knopf("ok")->click();
    EXPECT_EQ(t("Label2_1"), "1");
    EXPECT_EQ(t("Label8_1"), "9");
    EXPECT_EQ(t("Label9_1"), " 1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(t("Label10_1"), "1");
    EXPECT_EQ(t("Label10_2"), "8");
    // After computing, OK is disabled while closing and changing the period stay enabled.
    EXPECT_FALSE(knopf("ok")->isEnabled());
    EXPECT_TRUE(knopf("beenden")->isEnabled());
    EXPECT_TRUE(knopf("Zeitraum")->isEnabled());
    knopf("vorschl")->click();
    // Each fixed position saves its single value as both from and to.
    statshilfe::nurDieseGeaendert(1, alt,
                                  {{pool::pos1From, "1"}, {pool::pos1To, "8"}, {pool::pos2From, "40"}, {pool::pos2To, "40"}, {pool::pos3From, "41"}, {pool::pos3To, "41"}, {pool::pos4From, "42"}, {pool::pos4To, "42"},
                                   {pool::pos5From, "43"}, {pool::pos5To, "43"}, {pool::pos6From, "45"}, {pool::pos6To, "45"}});
    // Euro-Lotto: row six covered; pos6From and pos6To keep their stored values.
    oeffnen("Form23", 2, statshilfe::taeglich({{1, 2, 3, 4, 50, 1, 2}}));
    const pool::FilterTexte altEu = statshilfe::filterVorbelegen(2);
    EXPECT_TRUE(statshilfe::kind<QWidget>(f, "Frame5")->isVisibleTo(f));
    knopf("ok")->click();
    knopf("vorschl")->click();
    // Only five positions are saved, so pos6From and pos6To keep their previous values.
    statshilfe::nurDieseGeaendert(2, altEu,
                                  {{pool::pos1From, "1"}, {pool::pos1To, "1"}, {pool::pos2From, "2"}, {pool::pos2To, "2"}, {pool::pos3From, "3"}, {pool::pos3To, "3"}, {pool::pos4From, "4"}, {pool::pos4To, "4"}, {pool::pos5From, "50"}, {pool::pos5To, "50"}});
    // No draw: empty results, no proposal.
    oeffnen("Form23", 1, {});
    knopf("ok")->click();
    EXPECT_EQ(t("Label2_1"), "");
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
}

TEST_F(Form23Test, DoppelklickAufFeld6)
{
    oeffnen("Form23", 1, reihe(9));
    schliessen();
    // Field 6 receives the proposed lower bound 1 of position 1.
    const QString feld = statshilfe::doppelklick(6, "Form23", [](QWidget* w) {
        statshilfe::klick(w, "ok");
        statshilfe::klick(w, "vorschl");
    });
    EXPECT_EQ(feld, "1");
}
