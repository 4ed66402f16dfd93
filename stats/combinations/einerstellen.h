#pragma once
// Same last digit: the selected draws in which some last digit occurs on
// exactly k of the counted numbers, k = 2..5, and the proposal for filter
// entry 30 (the most numbers of a tip that may share their last digit).
#include "stats/combinations/kategorien.h"

namespace stats {

// Bit k (2..5) set when the draw belongs to category k: some number at
// positions 1..p has a last digit that exactly k of them have.
unsigned einerKategorien(const core::Zahlen& z, int p);

// Categories 2..5.
using EinerErgebnis = KategorienErgebnis;
EinerErgebnis einerstellen(const Periode& p, int positionen);

// The limit: Str(zahlenJeTipp) (with its blank) unless some category 2..5,
// taken in order, has fewer than a tenth of the n draws; then that category
// minus 1, without blank.
QString einerVorschlag(const std::array<int, 8>& anzahl, int n, int zahlenJeTipp);

} // namespace stats
