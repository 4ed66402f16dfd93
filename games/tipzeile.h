#pragma once
// The text line of one tip in the lists of the quick-tips and manual-entry
// windows, and its 14-byte record in a saved game. The windows hold the
// records and show each as its line.
//
//   6 aus 45, Lotto Plus  "  0#    0#    0#    0#    0#    0#"  34 characters
//   EuroMillionen         "  0#  0#  0#  0#  0#      0#  0#"    32, stars at 27 and 31
//   EuroDreams            "  0#  0#  0#  0#  0#  0#      0#"    32, Traumzahl at 31
#include "core/module1.h"
#include "core/records.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace games {

// The mask of a game's line (empty for an unknown game).
QString tippMaske(int spielArt);
// The line of tip t (t[1..zahlenJeTipp] main numbers ascending; EuroMillionen
// stars in 6 and 7, EuroDreams Traumzahl in 7).
QString tippZeile(int spielArt, const core::Zahlen& t);
// The record of tip t as a saved game holds it: the numbers of its line, and
// "00" after the six numbers of 6 aus 45 and Lotto Plus.
core::GameRecord spielSatz(int spielArt, const core::Zahlen& t);
// Sorts places 1..n (at most 7) of a tip ascending (the extra numbers after them
// stay): a core::Zahlen or the boxes of a typed tip.
template <typename Zahl> void hauptzahlenSortieren(std::array<Zahl, 8>& t, int n)
{
    for (int i = 2; i <= n && i <= 7; ++i)
        for (int j = i; j > 1 && t[j - 1] > t[j]; --j)
            std::swap(t[j - 1], t[j]);
}

// Play slips for n tips: 12 tips per slip (6 aus 45, Lotto Plus), 7 (EuroMillionen, EuroDreams), rounded up.
int scheine(int spielArt, int tipps);

// The stake of n tips of game `spielArt` at the stored prices (core::tippPreisVon).
core::Currency einsatz(int spielArt, int tipps);

} // namespace games
