#pragma once
// Counts of the combination windows whose categories are "exactly k numbers"
// (columns, repeats from the previous draw), with their hits, and the tenth rule
// of their proposals.
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"

#include <QString>
#include <array>
#include <vector>

namespace stats {

struct KategorienErgebnis {
    std::array<int, 8> anzahl{}; // per category
    TrefferTabelle treffer;      // hits per category, records ascending
};

// `standard` unless some category von..bis, taken in order, has fewer than a
// tenth of the n draws; then that category minus 1, as plain digits.
QString zehntelVorschlag(const std::array<int, 8>& anzahl, int von, int bis, int n, const QString& standard);
// Categories 2..bis from the hits per category, which it takes over.
KategorienErgebnis kategorienSammeln(std::array<std::vector<int>, 8>& treffer, int bis);

// --- numbers in one column -------------------------------------------------
// Column of number z in a table of s columns: (z - 1) mod s.
// Bit k set when some column holds exactly k of the numbers at positions 1..p
// (numbers outside 1..h are never looked up; a number counts once).
unsigned spaltenKategorien(const core::Zahlen& z, int p, int s, int h);
// Categories 2..s over the selected draws.
KategorienErgebnis spaltenZaehlen(const Periode& p, int positionen);
// Trim(Str(s)) unless the tenth rule finds a smaller limit.
QString spaltenVorschlag(const std::array<int, 8>& anzahl, int n, int s);

// --- repeats from the previous draw ----------------------------------------
// Position pairs (x, y), x and y in 1..p, with equal numbers.
int wiederholungen(const core::Zahlen& frueher, const core::Zahlen& spaeter, int p);
// Pairs of neighbouring selected draws; the later draw is the hit of category
// r (2..zahlenJeTipp) when the pair repeats exactly r numbers.
KategorienErgebnis vorrundenZaehlen(const Periode& p, int positionen);
// Str(zahlenJeTipp) (with its blank) unless the tenth rule of the n selected
// draws (not of the pairs) finds a smaller limit.
QString vorrundenVorschlag(const std::array<int, 8>& anzahl, int n, int zahlenJeTipp);

} // namespace stats
