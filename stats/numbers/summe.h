#pragma once
// Sum and digit sum of the selected draws: the sorted values, the lowest and
// the highest draw, the average and the proposal for filter entries 20/21 or
// 34/35; the values of single draws for the last-54 list.
#include "core/sort.h"
#include "stats/numbers/periode.h"

#include <QString>
#include <cstdint>
#include <utility>

namespace stats {

// Modus 1 the sum of the main numbers 1..N, 2 the sum of their digits as
// written "0#" (7 gives 0 + 7, 45 gives 4 + 5).
int summenWert(const core::Zahlen& z, int N, int modus);
// The least and greatest possible value of the mode for the game.
std::pair<int, int> moeglicheSummen(int spielArt, int modus);

struct SummenErgebnis {
    int n = 0;
    core::IntListe sortiert;     // entries 1..n ascending (index 0 unused)
    std::int64_t gesamt = 0;     // 32-bit and more: a full file passes 32,767
    int niedrigste = 0;
    int niedrigsteSatz = 0;      // record of the lowest draw (0 without a draw)
    int hoechste = 0;
    int hoechsteSatz = 0;
};
// The extremes start at the possible bounds with the first selected draw, so
// a draw at a bound itself is still shown; on equal values the earlier draw stays.
SummenErgebnis summen(const Periode& p, int modus);

// "#00.00" of the average; empty without a draw.
QString summenDurchschnitt(const SummenErgebnis& e);
// Lower and upper proposal, each with its leading blank: entries q and n - q
// (at least 1) of the sorted values, q = Int(0.05 n) at least 1; empty without a draw.
std::pair<QString, QString> summenVorschlag(const SummenErgebnis& e);

} // namespace stats
