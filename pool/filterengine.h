#pragma once
// The filter engine: tests one tip of the current game against the values of
// a filter set. The generators (game builders, reduction, quick tips) stop at
// the first failing criterion, through a VorbereiteterFilter made once per
// run; the filter tests (back-test, one-draw test) count with filterPruefen
// which of the 16 criteria a row of numbers meets.
//
// What the engine needs of the draws (the last draw of the period, the list of
// frequent groups, the main-number rows of the period for the drawn-tip test)
// is kept in memory and rebuilt whenever the game, the period or the draws
// file changes; the results are those of reading the draws afresh every time.
#include "pool/filter.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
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
// StopAtFirst also rejects, while `ohneGezogene` is set, a tip equal to the
// main numbers of any draw of the period. Result: StopAtFirst 1 = rejected,
// 0 = passed; CountAll 1 only when the frequent-groups criterion failed.
int filterPruefen(std::span<const std::int16_t> tipp, const FilterWerte& filter, int modus,
                  FilterZaehler& zaehler, int letzteRunde);

// A filter set prepared once for a run of a generator (game builders,
// reduction, quick tips): the StopAtFirst test of filterPruefen without its
// counters. The values become one bitmask per group of ten, column, last
// digit, side and low/even group, so that a tip given as the mask of its
// numbers meets most criteria by a popcount against a limit; the drawn rows of
// the period become a bitmap over the ranks of all rows. What it derives from
// the current game, period, draws and ohneGezogene is looked at again every
// few thousand tips, not per tip.
class VorbereiteterFilter {
public:
    explicit VorbereiteterFilter(const FilterWerte& filter);
    ~VorbereiteterFilter();
    VorbereiteterFilter(const VorbereiteterFilter&) = delete;
    VorbereiteterFilter& operator=(const VorbereiteterFilter&) = delete;

    // The numbers of a tip of the current game (zahlenJeTipp).
    int zahlen() const { return n_; }

    // Whether the tip in tipp[1..n] passes: filterPruefen(tipp, filter,
    // StopAtFirst, ...) == 0 for any values in tipp.
    bool nimmt(std::span<const std::int16_t> tipp);
    // The same for the tip whose n = zahlen() distinct numbers 1..63 are the
    // bits of `maske` (bit x for number x).
    bool nimmt(std::uint64_t maske)
    {
        if (--bisZurPruefung_ <= 0)
            standPruefen();
        if (pflicht_ & ~maske)
            return false; // a banker is missing
        if (nurGezogene_) {
            // Most tips were never drawn: two bits of a small table say so before any ranking.
            const std::uint64_t h = maske * kStreuen;
            const std::uint64_t b = vorfilterBits(h);
            if ((vorfilter_[h >> 54] & b) != b)
                return true;
        }
        return pruefen_(*regeln_, maske);
    }

    // The spread of a mask over the 64 Ki bits in front of the drawn rows:
    // word h >> 54, two bits within it.
    static constexpr std::uint64_t kStreuen = 0x9E3779B97F4A7C15ULL;
    static constexpr std::uint64_t vorfilterBits(std::uint64_t h)
    {
        return std::uint64_t(1) << (h >> 48 & 63) | std::uint64_t(1) << (h >> 42 & 63);
    }

    struct Regeln;

private:
    struct Innen;
    static constexpr int kPruefAbstand = 16384;

    void aufbauen();
    void standPruefen();

    std::unique_ptr<Innen> i_;
    // The test of a mask, the copy for this processor (with or without popcnt).
    bool (*pruefen_)(const Regeln&, std::uint64_t) = nullptr;
    const Regeln* regeln_ = nullptr;
    std::uint64_t pflicht_ = 0;                // the bankers (bit 0 for one no tip can hold)
    bool nurGezogene_ = false;                 // no criterion set, only the drawn-tip test
    const std::uint64_t* vorfilter_ = nullptr; // 1024 words: the bits of the drawn rows' spreads
    int n_ = 6;
    int bisZurPruefung_ = kPruefAbstand;
};

// The bitmask of the tip in tipp[1..n] (bit x for number x); false when the
// numbers are not strictly ascending within 1..63, which no mask stands for.
bool tippMaske(std::span<const std::int16_t> tipp, int n, std::uint64_t& maske);

// The key of a low/even group: " 3. 3 - 2. 4" for 3 low and 2 even numbers.
QString gruppenSchluessel(int niedrig, int gerade);

// The list of frequent groups as the engine last built it: place 0 the number
// of groups (" 12"), places 1.. the keys, most frequent first; all empty until
// the first call that needed it.
const std::array<QString, 50>& haeufigeGruppen();

} // namespace pool
