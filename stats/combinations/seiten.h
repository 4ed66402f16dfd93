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
#include "stats/combinations/zweizeilen.h"

#include <array>

namespace stats {

// The window's halves; a value outside 1..hoechsteZahl counts as right.
bool rechtsImFenster(int z, int spielArt, int hoechsteZahl);
// The filter engine's halves.
bool rechtsImFilter(int z);

// Row 1 the left side, row 2 the right side.
using SeitenErgebnis = ZweizeilenErgebnis;
SeitenErgebnis seitenZaehlen(const Periode& p, bool filterRegel);

// k - 1 for the first k from 3 to b whose count is below a tenth of n, at least 3;
// 3 when no k is below it.
int seitenVorschlag(const std::array<int, 7>& zeile, int n, int b);

} // namespace stats
