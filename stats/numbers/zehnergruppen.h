#pragma once
// Decade groups: in how many selected draws each of five groups held exactly
// c of the main numbers, and the proposal for filter entry 22.
#include "stats/numbers/periode.h"

#include <array>

namespace stats {

// tabelle[g][c], g = 1..5, c = 1..6.
using GruppenTabelle = std::array<std::array<int, 7>, 6>;

// The window's group of a number: EuroDreams in eights (1-8 .. 33-40), every
// other game 1-9, 10-19, 20-29, 30-39 and 40 up to the highest number.
int fensterGruppe(int zahl, int spielArt);
// The filter engine's group for entry 22: 1-9 .. 40-49 for every game; 0 (none) for 50.
int filterGruppe(int zahl);

struct ZehnerErgebnis {
    GruppenTabelle tabelle{};  // the window's groups, shown
    GruppenTabelle filter{};   // the engine's groups, for the proposal
};
ZehnerErgebnis zehnerGruppen(const Periode& p);

// The largest count that is not rare: the first c whose row total lies below a
// tenth of n gives c - 1; none gives N.
int zehnerVorschlag(const GruppenTabelle& t, int n, int N);

} // namespace stats
