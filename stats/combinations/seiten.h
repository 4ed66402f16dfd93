#pragma once
// Left and right halves of the number table: per selected draw the main numbers
// on each half, the draws with exactly k (3..6) on a half, and the proposals for
// filter entries 32 and 33.
//
// Two side rules: the window's halves (rows of six, Euro-Lotto 46-48 right and
// 49, 50 left; EuroDreams rows of four) for the table and the hit lists, and
// the filter engine's (rows of six for every game, every number above 45
// right) for the proposal, so that the proposed limits are the ones the engine
// tests.
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"

#include <array>

namespace stats {

// The window's halves; a value outside 1..hoechsteZahl counts as right.
bool rechtsImFenster(int z, int spielArt, int hoechsteZahl);
// The filter engine's halves.
bool rechtsImFilter(int z);

struct SeitenErgebnis {
    std::array<std::array<int, 7>, 3> anzahl{}; // [side 1 left, 2 right][k 3..6]
    TrefferTabelle treffer;                     // key 10 * side + k
    static int schluessel(int seite, int k) { return 10 * seite + k; }
};
SeitenErgebnis seitenZaehlen(const Periode& p, bool filterRegel);

// k - 1 for the first k from 3 to b whose count is below a tenth of n, at least 3;
// 3 when no k is below it.
int seitenVorschlag(const std::array<int, 7>& zeile, int n, int b);

} // namespace stats
