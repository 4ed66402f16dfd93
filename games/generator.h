#pragma once
// The quick-tip generator: N random tips of a game, evenly spread (every main
// number in at most two tips of the run) or each drawn again until the filter
// set accepts it. Random numbers come from the one source of the program
// (core/zufall.h), seeded once, so that no clock tick repeats a draw.
#include "core/module1.h"
#include "pool/filter.h"

#include <array>
#include <chrono>
#include <functional>
#include <vector>

namespace games {

// The largest N the count box takes; more becomes this.
constexpr int kHoechsteTippAnzahl = 32730;

enum class LaufEnde {
    Fertig,      // all N tips made
    KeineTipps,  // a tip could not be completed: "keine Tipps erstellt. Eventuell Filter prüfen "
    Abgebrochen, // Escape answered Yes: ends like the limit, without the message
};

struct TippAuftrag {
    int spielArt = 1;
    int anzahl = 1;           // N
    bool filterModus = false; // "Zufall-Tipps mit Filter"
    bool aufteilung = false;  // "Zahlenaufteilung"; never together with the filter mode
    pool::FilterWerte filter{};
    // Time a single tip may take, on a monotonic clock.
    std::chrono::milliseconds zeitGrenze{std::chrono::minutes(2)};
    // In the filter mode: after this long without an accepted tip, the run checks
    // once whether any tip of the game passes the filter at all.
    std::chrono::milliseconds sackgasseNach{std::chrono::seconds(1)};
    // Polled now and then; true ends the run (Abgebrochen).
    std::function<bool()> abbrechen;
};

struct TippLauf {
    std::vector<core::Zahlen> tipps; // the completed tips in order
    LaufEnde ende = LaufEnde::Fertig;
};

// Count of each main number in the tips of the run so far (index = number).
using Verwendung = std::array<int, core::kZahlPlaetze>;

// The number test of one candidate for the tip being drawn (`imTipp`: bit z set
// for each number z drawn so far): a number already in the tip is refused; with
// the spread rule (`verwendung` given) so is a number that stands in two listed
// tips already.
bool pruefen(std::uint64_t imTipp, int kandidat, const Verwendung* verwendung);

// One run. Reads the draws of the shared module only through the filter engine.
TippLauf tipps(const TippAuftrag& auftrag);

// Whether any tip of the game's full system passes `filter` (mode 1, with the
// drawn rows while `ohneGezogene` is set). Stops at the first one.
bool irgendeinTippBesteht(int spielArt, const pool::FilterWerte& filter);

} // namespace games
