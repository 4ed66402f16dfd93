#pragma once
// The filter engine: tests one tip of the current game against the values of
// a filter set. The generators (game builders, quick tips) stop at the first
// failing criterion; the filter tests (back-test, one-draw test) count which
// of the 16 criteria a row of numbers meets.
//
// What the engine needs of the draws (the last draw of the period, the list of
// frequent groups, the main-number rows of the period for the drawn-tip test)
// is kept in memory and rebuilt whenever the game, the period or the draws
// file changes; the results are those of reading the draws afresh every time.
#include "pool/filter.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace pool {

enum FilterMode : int {
    StopAtFirst = 1, // result 1 at the first failing criterion
    CountAll = 2,    // every criterion tested; any value other than 1 counts all
};

// The 16 criteria by their counter number.
enum FilterCriterion : int {
    Bankers = 1,
    Positions = 2,
    TwoPairs = 3,
    Triplets = 4,
    NumberSum = 5,
    DecadeGroups = 6,
    SameLastDigit = 7,
    Alternating = 8,
    EvenRun = 9,
    OddRun = 10,
    LastDraw = 11,
    SameColumn = 12,
    FrequentGroups = 13,
    NumberRange = 14,
    TableSides = 15,
    DigitSum = 16,
};

// Counter 0: criteria held or not set in this call (16 = a clean pass in
// CountAll); 1..16 one per criterion; 17..22 one per tip position whose range
// is set and holds. Owned by the caller; only counter 0 is reset per call.
using FilterZaehler = std::array<int, 23>;

// Tests the tip in tipp[1..n] (n = zahlenJeTipp, numbers ascending; further
// places are not read) against `filter` (places 1..35 from the filter set,
// place 0 the value a criterion that is not set writes into its counter).
//
// `letzteRunde` concerns the criterion "Zahlen der letzten Runde" only:
// - StopAtFirst: unused; a generated tip is always compared with the last draw
//   of the period (`zeitraumBis`).
// - CountAll: the record number of the draw the tested row is compared with,
//   the draw before it (record under test - 1). Below 1 or beyond the draws
//   file there is no such draw and the criterion is skipped: its counter stays,
//   counter 0 still counts it.
//
// StopAtFirst also rejects, while `ohneGezogene` is "1", a tip equal to the
// main numbers of any draw of the period. Result: StopAtFirst 1 = rejected,
// 0 = passed; CountAll 1 only when the frequent-groups criterion failed.
int filterPruefen(std::span<const std::int16_t> tipp, const FilterWerte& filter, int modus,
                  FilterZaehler& zaehler, int letzteRunde);

// The key of a low/even group: " 3. 3 - 2. 4" for 3 low and 2 even numbers.
QString gruppenSchluessel(int niedrig, int gerade);

// The list of frequent groups as the engine last built it: place 0 the number
// of groups (" 12"), places 1.. the keys, most frequent first; all empty until
// the first call that needed it.
const std::array<QString, 50>& haeufigeGruppen();

} // namespace pool
