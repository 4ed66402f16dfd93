#pragma once
// Quota and winner statistics of every prize class over the selected draws:
// the highest, lowest and average quota, the payout (quota x winners), and
// the most, fewest, average and total winners. Quotas and winners are
// ten-thousandths as the records hold them; only values above 0 count.
#include "core/gameprofile.h"
#include "core/records.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

namespace evaluation {

// The choices, numbered as their option buttons.
enum class QuotenWahl {
    MeisteTreffer = 1,
    WenigsteTreffer = 2,
    DurchschnittTreffer = 3,
    GesamtTreffer = 4,
    Auszahlung = 5,
    HoechsteQuote = 7,
    NiedrigsteQuote = 8,
    DurchschnittQuote = 9,
};

struct QuotenZiehung {
    int satz = 0;               // record number
    QByteArray datum;           // "dd.mm.yy"
    std::array<core::Currency, core::kQuotaSlots + 1> quoten{};
    std::array<core::Currency, core::kQuotaSlots + 1> gewinner{};
};

// Reads the draws and winners records of `saetze` once (the current game).
std::vector<QuotenZiehung> quotenZiehungenLesen(const std::vector<std::int16_t>& saetze);

struct QuotenZeile {
    bool gesetzt = false;        // some draw counted for the row
    core::Currency wert = 0;     // extreme value or sum
    std::int64_t anzahl = 0;     // counted draws (averages)
    int satz = 0;                // extremes: record number of the draw that gave the value
    double mittel() const { return anzahl > 0 ? static_cast<double>(wert) / static_cast<double>(anzahl) : 0.0; }
};

struct QuotenErgebnis {
    std::array<QuotenZeile, core::kKlassenPlaetze> zeilen{}; // rows 1..13 (row 0 unused)
    bool gesamtGesetzt = false;           // payout: some row has a sum
    core::Currency gesamt = 0;            // payout: the grand total over rows 1..rangZeilen
};

QuotenErgebnis quotenStatistik(int spielArt, QuotenWahl wahl, const std::vector<QuotenZiehung>& ziehungen);

// quota x winners, both in ten-thousandths, back in ten-thousandths (clamped, never overflowing).
core::Currency auszahlung(core::Currency quote, core::Currency gewinner);

} // namespace evaluation
