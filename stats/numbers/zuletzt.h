#pragma once
// Last drawn and due numbers, and the number rating, over the period view.
#include "stats/numbers/periode.h"

#include <QString>
#include <array>
#include <vector>

namespace stats {

struct Zuletzt {
    std::array<int, core::kZahlPlaetze> anzahl{};       // selected draws holding the number
    std::array<int, core::kZahlPlaetze> luecke{};       // n - k of the last selected draw k holding it
    std::array<int, core::kZahlPlaetze> satz{};         // that draw's record, 0 never drawn
    std::array<QString, core::kZahlPlaetze> datum;      // its date as "yyyymmdd", "........" never drawn
};
Zuletzt zuletztGezogen(const Periode& p, int positionen);

struct ZuletztZelle {
    int zahl = 0;
    QString wert;     // "dd.mm.yy" or "........"
    QString tooltip;  // "gezogen vor" Str(c) " Runden"; empty for a number never drawn
};
// The date view, places 1..max (index 0 unused): by number (modus 1) or by
// last date, oldest first, never-drawn numbers before all (modus 2). The
// tooltip counts every record from the end of the period back to the last
// record with the shown date, whatever the selection.
std::vector<ZuletztZelle> datumsAnsicht(const Periode& p, const Zuletzt& z, int modus);

struct FaelligZelle {
    QString zahl;     // empty for a number never drawn
    QString wert;     // Str(gap) " > " average "#0.0"
    bool rot = false; // gap > average + 0.5
};
// The due view by number, places 1..max (index 0 unused).
std::vector<FaelligZelle> faelligNumerisch(const Periode& p, const Zuletzt& z);
// The overdue numbers (gap minus average, rounded half to even, above 0),
// largest first, equal values in ascending number order.
std::vector<std::pair<int, int>> ueberfaellig(const Periode& p, const Zuletzt& z);

// The rating: expected - count + gap, gap = n + 1 - k of the last selected
// draw k holding the number (0 never drawn), expected = n x positions / max
// rounded half to even.
struct Bewertung {
    int erwartet = 0;
    std::array<int, core::kZahlPlaetze> anzahl{};
    std::array<int, core::kZahlPlaetze> luecke{};
    std::array<int, core::kZahlPlaetze> wert{};
};
// Display order by rating: reihenfolge(wert, max, modus) of haeufigkeit.h.
Bewertung bewerten(const Periode& p, int positionen);

} // namespace stats
