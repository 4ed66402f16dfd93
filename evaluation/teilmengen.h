#pragma once
// Class counts of a large game in every draw without meeting every tip.
//
// A tip's class in a draw depends only on how many of the drawn numbers it
// holds (and on the extra number). Counting once how many tips contain each
// set of up to six numbers, the number of tips with exactly h of a draw's
// numbers follows by inclusion-exclusion over the subsets of those numbers:
// 64 look-ups per draw instead of one test per tip. The Zusatzzahl is one more
// number of the same sets, the stars a second set beside the numbers, the
// Traumzahl a count of the equal tips.
//
// Only tips of exactly as many distinct numbers as the game draws (1..63) go
// into the table; the others (deleted records, repeated or odd fields) are
// counted directly per draw, as is every draw the masks cannot hold.
#include "core/gameprofile.h"
#include "evaluation/periode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace evaluation {

// Whether counting `tipps` tips over `zahlen` numbers (and `sterne` stars) into
// the table once and looking up `ziehungen` draws is estimated to take less time
// than meeting every tip in every draw; `inFolge` of the tips share their three
// lowest numbers with the tip before (a built system runs so).
bool tabelleGuenstiger(int spielArt, int zahlen, int sterne, std::uint64_t tipps, std::uint64_t inFolge,
                       std::uint64_t ziehungen);

class TeilmengenZaehlung {
public:
    // The table may take at most this much memory.
    static constexpr std::size_t kGrenzeBytes = std::size_t{256} << 20;

    // Counts the tips into the table when that is cheaper than meeting every
    // tip in `ziehungen` draws (or, with `erzwingen`, whenever the table fits).
    // false when the table is not used. `weiter` is asked now and then; false
    // stops the count (abgebrochen(), the table is not used).
    bool aufbauen(const TippListe& tipps, qint64 ziehungen, bool erzwingen, const std::function<bool()>& weiter = {});
    bool abgebrochen() const { return abgebrochen_; }

    // The wins per PrizeClass (index 1..13) of all tips in draw `d`; false
    // when the draw is for the direct pass (its Zusatzzahl among its numbers).
    bool klassen(const MaskenZiehung& d, std::array<std::int64_t, core::kKlassenPlaetze>& je) const;

private:
    std::uint64_t eintrag(int stufe, std::uint64_t rang, int q) const
    {
        return (ab_[static_cast<size_t>(stufe)] + rang) * static_cast<std::uint64_t>(qn_) + static_cast<std::uint64_t>(q);
    }
    std::uint64_t rang(const int* e, int k) const;
    int sternIndex(int a, int b) const; // star set {a}, {a, b} (a < b) or none (-1) as an index

    int art_ = 0;
    int t_ = 6;                             // numbers per tip
    int nz_ = 0, ns_ = 0, qn_ = 1;          // numbers and stars in use, star sets per number set
    std::uint64_t zahlen_ = 0, sterne_ = 0; // masks of the numbers and stars in use
    std::array<int, 64> index_{};           // number -> its place among those in use
    std::array<int, 64> sternPlatz_{};
    std::array<std::uint64_t, 8> ab_{};     // first set of each size
    std::vector<std::uint32_t> zaehler_;    // tips containing each set (by size, then colex rank)
    std::vector<std::uint64_t> traum_;      // EuroDreams: rank of the six numbers x 64 + Traumzahl, sorted
    std::vector<std::uint64_t> restHaupt_, restExtra_; // tips outside the table
    std::array<std::uint8_t, 32> klasse_{};
    bool abgebrochen_ = false;
};

} // namespace evaluation
