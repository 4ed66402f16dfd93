/*
 * Tests draws::ZeitraumZaehler, which loads the current game's draws and counts them per selection
 * over a range of record numbers. Every range of a small fixture is checked against the module's
 * own draw lists, which are rebuilt for each range. Empty, reversed and out-of-bounds ranges must
 * count nothing, and abBeginnMoeglich is checked at its threshold.
 */
#include "draws/zeitraum.h"

#include "drawshilfe.h"

#include <gtest/gtest.h>

using namespace drawshilfe;

namespace {

// One parameter case: the game number and its expected counts over the whole fixture. PrintTo
// names the case by its game in the test output.
struct SpielFall {
    int spiel;
    draws::AuswahlZahlen alle; // counts over all fixture draws, selections 1..5
    friend void PrintTo(const SpielFall& f, std::ostream* os) { *os << "Spiel " << f.spiel; }
};

class ZeitraumZaehlerJeSpiel : public ::testing::TestWithParam<SpielFall> {};

// Counted independently from the weekdays of the fixtures, and for every range
// the same as the module's draw lists, which every statistics window reads.
TEST_P(ZeitraumZaehlerJeSpiel, ZaehltJeAuswahlWieDieZiehungslisten)
{
    const SpielFall f = GetParam();
    testhilfe::TestOrdner o;
    einrichten(o, f.spiel, tageFuer(f.spiel));
    core::Module1& m = core::modul();
    draws::ZeitraumZaehler z;
    z.laden();
    // n comes from the fixture's date list, so anzahl must equal the number of dates einrichten
    // wrote.
    const int n = static_cast<int>(tageFuer(f.spiel).size());
    ASSERT_EQ(z.anzahl(), n);
    EXPECT_EQ(z.zaehlen(1, n), f.alle);
    EXPECT_EQ(z.datum(1), tageFuer(f.spiel).front());

    // Every range with 1 <= von <= bis <= n is tried; for six draws that is 21 ranges.
    // zeitraumSetzen must come before zeitraumListen, or anzahlAusgewaehlt would still report the
    // previous range.
    for (int von = 1; von <= n; ++von)
        for (int bis = von; bis <= n; ++bis) {
            m.zeitraumSetzen(von, bis);
            m.zeitraumListen();
            const draws::AuswahlZahlen gezaehlt = z.zaehlen(von, bis);
            for (int c = 1; c <= 5; ++c)
                EXPECT_EQ(gezaehlt[c], m.anzahlAusgewaehlt(c)) << von << ".." << bis << " Auswahl " << c;
            // Slot 5 counts every draw in the range, e.g. 2..4 gives 3.
            EXPECT_EQ(gezaehlt[5], bis - von + 1);
        }
}

// Index 0 stays 0. Index 5 is the total: 6 draws for games 1 and 3, 5 for games 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    AlleSpiele, ZeitraumZaehlerJeSpiel,
    ::testing::Values(SpielFall{1, {0, 2, 2, 4, 2, 6}},   // Wed, Sun, Wed, Sat, Sun, Fri
                      SpielFall{3, {0, 2, 2, 4, 2, 6}},
                      SpielFall{2, {0, 2, 3, 0, 0, 5}},   // a Wednesday counts as Friday
                      SpielFall{4, {0, 2, 3, 0, 0, 5}}), SpielName()); // a Saturday counts as Thursday

// A reversed range (4..3), a range starting at 0 or one ending past the last draw (1..7) yields
// all zeros, not a partial count. datum outside the stored draws gives an invalid QDate.
TEST(ZeitraumZaehler, LeererOderFremderBereichZaehltNichts)
{
    testhilfe::TestOrdner o;
    einrichten(o, 1, oesterreichTage());
    draws::ZeitraumZaehler z;
    z.laden();
    const draws::AuswahlZahlen null{};
    EXPECT_EQ(z.zaehlen(4, 3), null);
    EXPECT_EQ(z.zaehlen(0, 3), null);
    EXPECT_EQ(z.zaehlen(1, 7), null);
    EXPECT_FALSE(z.datum(0).isValid());
    EXPECT_FALSE(z.datum(7).isValid());
}

// An empty draws file reports 0 draws, and the range 1..0 counts nothing.
TEST(ZeitraumZaehler, OhneZiehungen)
{
    testhilfe::TestOrdner o;
    o.starten();
    draws::ZeitraumZaehler z;
    z.laden();
    EXPECT_EQ(z.anzahl(), 0);
    EXPECT_EQ(z.zaehlen(1, 0), draws::AuswahlZahlen{});
}

// The cut-off lies between 34 and 35: 34 and below gives false.
TEST(ZeitraumZaehler, OesterreichBeginnNurWennDerZeitraumSoWeitReicht)
{
    EXPECT_FALSE(draws::abBeginnMoeglich(0));
    EXPECT_FALSE(draws::abBeginnMoeglich(34));
    EXPECT_TRUE(draws::abBeginnMoeglich(35));
}

} // namespace
