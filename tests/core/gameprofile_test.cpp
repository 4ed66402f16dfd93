#include "core/gameprofile.h"

#include <gtest/gtest.h>

namespace {

// The values the filter, the sum statistics and the entry windows work with,
// per game and for a value without a game (which counts as 6 aus 45).
struct Fall {
    int spiel;
    std::pair<int, int> summen, quersummen;
    int niedrigUnter, hauptStellen, ziehungsStellen, tippsJeSchein;
};

constexpr Fall kFaelle[] = {
    {1, {21, 255}, {11, 64}, 24, 7, 7, 12},
    {2, {15, 240}, {8, 59}, 26, 5, 7, 7},
    {3, {21, 255}, {11, 64}, 24, 6, 6, 12},
    {4, {21, 225}, {11, 64}, 24, 6, 7, 7},
    {0, {21, 255}, {11, 64}, 24, 6, 7, 12},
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
    }
}

// The digit-sum range is the one of the real tips: every tip of 5 out of 50
// (Euro-Lotto) and of 6 out of 40 (EuroDreams) lies in it, and both ends are reached.
TEST(SpielProfil, QuersummenBereichAusAllenTipps)
{
    for (int spiel : {2, 4}) {
        const int n = core::hauptZahlen(spiel);
        const int h = core::hoechsteZahl(spiel);
        int wenigste = 1000, meiste = 0;
        int t[6] = {};
        // Every ascending choice of n numbers out of 1..h.
        for (int i = 0; i < n; ++i)
            t[i] = i + 1;
        for (;;) {
            int q = 0;
            for (int i = 0; i < n; ++i)
                q += t[i] / 10 + t[i] % 10;
            wenigste = std::min(wenigste, q);
            meiste = std::max(meiste, q);
            int i = n - 1;
            while (i >= 0 && t[i] == h - (n - 1 - i))
                --i;
            if (i < 0)
                break;
            ++t[i];
            for (int j = i + 1; j < n; ++j)
                t[j] = t[j - 1] + 1;
        }
        EXPECT_EQ(core::quersummenBereich(spiel), std::make_pair(wenigste, meiste)) << spiel;
    }
}
