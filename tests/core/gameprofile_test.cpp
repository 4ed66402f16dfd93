#include "core/gameprofile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The values the filter, the sum statistics, the entry windows, the prices and
// the runs grid work with, per game and for a value without a game (which counts
// as 6 aus 45 where it has a value at all).
struct Fall {
    int spiel;
    std::pair<int, int> summen, quersummen;
    int niedrigUnter, hauptStellen, ziehungsStellen, tippsJeSchein;
    int aufpreisSatz, preisEingabeSatz; // the surcharge record added to the price; the record the prices window edits
    int folgenLuecke;
};

constexpr Fall kFaelle[] = {
    {1, {21, 255}, {11, 64}, 24, 7, 7, 12, 0, 1, 37},
    {2, {15, 240}, {8, 59}, 26, 5, 7, 7, 0, 2, 0},
    {3, {21, 255}, {11, 64}, 24, 6, 6, 12, 3, 3, 37},
    {4, {21, 225}, {11, 64}, 24, 6, 7, 7, 0, 4, 37},
    {0, {21, 255}, {11, 64}, 24, 6, 7, 12, 0, 0, 37},
};

} // namespace

TEST(SpielProfil, WerteJeSpiel)
{
    for (const Fall& f : kFaelle) {
        EXPECT_EQ(core::summenBereich(f.spiel), f.summen) << f.spiel;
        EXPECT_EQ(core::quersummenBereich(f.spiel), f.quersummen) << f.spiel;
        EXPECT_EQ(core::niedrigUnter(f.spiel), f.niedrigUnter) << f.spiel;
        EXPECT_EQ(core::hauptStellen(f.spiel), f.hauptStellen) << f.spiel;
        EXPECT_EQ(core::ziehungsStellen(f.spiel), f.ziehungsStellen) << f.spiel;
        EXPECT_EQ(core::tippsJeSchein(f.spiel), f.tippsJeSchein) << f.spiel;
        EXPECT_EQ(core::aufpreisSatz(f.spiel), f.aufpreisSatz) << f.spiel;
        EXPECT_EQ(core::preisEingabeSatz(f.spiel), f.preisEingabeSatz) << f.spiel;
        EXPECT_EQ(core::folgenLuecke(f.spiel), f.folgenLuecke) << f.spiel;
    }
}

namespace {

// The smallest and the largest digit sum of n different numbers out of ab..h,
// by trying every choice.
std::pair<int, int> durchprobiert(int n, int ab, int h)
{
    if (n == 0)
        return {0, 0};
    std::pair<int, int> r{1000, 0};
    for (int x = ab; x <= h - n + 1; ++x) {
        const auto [wenigste, meiste] = durchprobiert(n - 1, x + 1, h);
        r.first = std::min(r.first, x / 10 + x % 10 + wenigste);
        r.second = std::max(r.second, x / 10 + x % 10 + meiste);
    }
    return r;
}

} // namespace

// The digit-sum range is the one of the real tips: every tip of 5 out of 50
// (Euro-Lotto) and of 6 out of 40 (EuroDreams) lies in it, and both ends are reached.
TEST(SpielProfil, QuersummenBereichAusAllenTipps)
{
    for (int spiel : {2, 4})
        EXPECT_EQ(core::quersummenBereich(spiel), durchprobiert(core::hauptZahlen(spiel), 1, core::hoechsteZahl(spiel)))
            << spiel;
}
