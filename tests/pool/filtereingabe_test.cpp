/*
 * For every game, the sum and digit-sum bound checks must accept a bound exactly at the game's
 * limit and refuse one a step past it. An upper bound is also refused when it is below its lower
 * bound, at zero, or above the maximum.
 */
#include "pool/filtereingabe.h"

#include "core/gameprofile.h"

#include <gtest/gtest.h>

TEST(FilterEingabe, SummenGrenzenJeSpiel)
{
    for (int spiel : core::kSpielNummern) {
        const pool::FilterGrenzen g = pool::filterGrenzen(spiel);
        struct Fall { int k, von, bis; bool gut; };
        const Fall faelle[] = {
            {20, g.summeMin, 0, true},      {20, g.summeMin - 1, 0, false}, {20, g.summeMax, 0, true},
            {20, g.summeMax + 1, 0, false}, {34, g.quersummeMin, 0, true},  {34, g.quersummeMax + 1, 0, false},
            {21, 100, 100, true},           {21, 100, 99, false},           {21, 0, 0, false},
            {21, 1, g.summeMax + 1, false}, {35, 20, g.quersummeMax, true}, {35, 20, g.quersummeMax + 1, false},
        };
        for (const Fall& f : faelle) {
            // Fields 20 and 34 are lower bounds checked alone; for 21 and 35, von is the lower
            // bound already entered.
            const bool gut = f.k == 20 || f.k == 34 ? pool::summeVonGueltig(f.k, f.von, g)
                                                    : pool::summeBisGueltig(f.k, f.von, f.bis, g);
            EXPECT_EQ(gut, f.gut) << "Spiel " << spiel << " Feld " << f.k << " " << f.von << ".." << f.bis;
        }
    }
}
