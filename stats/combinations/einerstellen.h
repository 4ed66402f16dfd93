#pragma once
// Same last digit: the selected draws in which some last digit occurs on
// exactly k of the counted numbers, k = 2..5, and the proposal for filter
// entry 30 (the most numbers of a tip that may share their last digit).
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"

#include <QString>
#include <array>

namespace stats {

// Bit k (2..5) set when the draw belongs to category k: some number at
// positions 1..p has a last digit that exactly k of them have.
unsigned einerKategorien(const core::Zahlen& z, int p);

struct EinerErgebnis {
    std::array<int, 6> anzahl{}; // categories 2..5
    TrefferTabelle treffer;      // hits per category, records ascending
};
EinerErgebnis einerstellen(const Periode& p, int positionen);

// The limit: Str(zahlenJeTipp) (with its blank) unless some category 2..5,
// taken in order, has fewer than a tenth of the n draws; then that category
// minus 1, without blank.
QString einerVorschlag(const std::array<int, 6>& anzahl, int n, int zahlenJeTipp);

} // namespace stats
