#pragma once
// Three number ranges: per selected draw how many of its main numbers fall
// into each of three consecutive ranges, the six draw counts and the totals.
#include "stats/numbers/periode.h"

#include <QString>
#include <array>
#include <cstdint>

namespace stats {

// Range g (1..3) runs from unten[g] to oben[g]; an empty bound is 0, so a
// range with both bounds empty holds nothing.
struct Bereiche {
    std::array<int, 4> unten{};
    std::array<int, 4> oben{};
};

struct DreiGruppenErgebnis {
    // Label2(0..5): 1 (c1 >= N), 1+2 (= N), 1+3 (= N), 2 (>= N), 2+3 (= N), 3 (>= N).
    std::array<int, 6> ziehungen{};
    // T(1..3): drawn numbers per range; 32-bit, a full file passes 32,767.
    std::array<std::int64_t, 4> summe{};
};

// Range (1..3) holding zahl: the first whose bounds enclose it; 0 for none.
int bereichVon(const Bereiche& b, int zahl);
DreiGruppenErgebnis dreiGruppen(const Periode& p, const Bereiche& b, int N);

// The texts of Label2(0..5): " ######0 " above 0, a pair only when the upper
// bound of its second range is above 0.
std::array<QString, 6> dreiGruppenTexte(const DreiGruppenErgebnis& e, const Bereiche& b);
// Label1(1..3): totals " ##### " or shares of all three " ##0.00 % "; empty for 0.
std::array<QString, 4> summenTexte(const DreiGruppenErgebnis& e, bool prozent);

// Enter in the box of range 1 or 2: Weiter when lower < upper < hoechste,
// Oben when the upper bound is the highest number, else Falsch.
enum class BereichEnter { Weiter, Oben, Falsch };
BereichEnter bereichEnter(int unten, int oben, int hoechste);

} // namespace stats
