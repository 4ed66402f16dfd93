#pragma once
// Averages per position: the average number at each position of the sorted
// draw and of the extra numbers, the expected count per number E, and the
// numbers drawn less often than E.
#include "stats/numbers/periode.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace stats {

struct Durchschnitt {
    int n = 0;
    int N = 6;
    int hoechste = 45;
    std::array<std::int64_t, 8> summe{};   // S(1..7); 32-bit and more, a full file passes 32,767
    std::array<int, core::kZahlPlaetze> anzahl{};          // C(1..50): main numbers only
    int mitSieben = 0;                     // D7: draws whose seventh number is not 0
};
Durchschnitt durchschnitt(const Periode& p);

// Cells 1..7: S(p)/n rounded half to even; cell 7 S(7)/D7, empty when S(7) is 0.
// Everything empty without a draw.
std::array<QString, 8> durchschnittZellen(const Durchschnitt& d);
// E = n * N / hoechste; "#0.00", empty without a draw.
double erwartung(const Durchschnitt& d);
QString erwartungText(const Durchschnitt& d);
// The numbers drawn strictly less often than E (none without a draw).
std::vector<int> unterDurchschnitt(const Durchschnitt& d);

} // namespace stats
