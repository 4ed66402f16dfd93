#pragma once
// Low/high and even/odd groups: every draw record of the period classed by its
// number of low main numbers L (below 24, Euro-Lotto 26) and even main numbers
// E; the groups sorted by count, and the number of most frequent groups that
// together hold at most 90 % of the draws (filter entry 31).
//
// The records counted are those the filter engine ranks for entry 31: every
// record of the period, whatever the draw selection, so that the proposed
// number means the engine's most frequent groups.
#include "stats/numbers/periode.h"

#include <QString>
#include <vector>

namespace stats {

struct Gruppe {
    int niedrig = 0;
    int gerade = 0;
    int anzahl = 0;
    QString text; // Str(L) "." Str(b - L) " -" Str(E) "." Str(b - E)
};

struct GruppenErgebnis {
    int n = 0;                  // records counted
    std::vector<Gruppe> gruppen; // (b + 1)^2 groups, most frequent first, ties by L then E
};
GruppenErgebnis gruppenZaehlen(const Periode& p);

// The value of cell i: single counts "###0 x" or shares "#0.00 %", running
// totals likewise; empty for a group with count 0.
std::vector<QString> gruppenWerte(const GruppenErgebnis& e, bool kumuliert, bool prozent);
// "Gruppe" Str(k): k groups whose running total stays at most 0.9 x n.
QString gruppenVorschlag(const GruppenErgebnis& e);

} // namespace stats
