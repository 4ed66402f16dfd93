#pragma once
// The records the draw editor writes, built from what was entered on top of a
// fresh read of the stored record. No widgets.
#include "core/records.h"
#include "draws/quotenraster.h"

#include <QString>
#include <array>

namespace draws {

// The values of the boxes 1..13 (index 0 unused), already read as numbers.
using BoxWerte = std::array<core::Currency, kBoxen + 1>;

struct ZiehungsEingabe {
    QString datum;            // "dd.mm.yy"
    std::array<int, 8> zah{}; // places 1..7, 0 = empty
    QString joker;            // the Joker digits in order, empty when none
    bool jackpot = false;
    BoxWerte quoten{};        // quota view
    QString bonus;            // EuroMillionen: the held ten-digit bonus number, empty when none
};

// drawNumbers: the filled places as "0#" fields joined, left-aligned in 15 characters.
QByteArray zahlenFeld(const std::array<int, 8>& zah);

// The DrawRecord to write. `gespeichert` is the stored record of an existing draw
// (nullptr for a new one): what the form does not show (hidden rows, the
// reserved integer, slot 15, slot 14 outside EuroMillionen) keeps its stored
// value, and is 0 in a new record. EuroDreams slots 8 and 9 are computed from
// the rents just entered and `treffer`, the stored winners of the draw.
core::DrawRecord ziehungBauen(int spielArt, const core::DrawRecord* gespeichert, const ZiehungsEingabe& e,
                              const core::WinnersRecord& treffer);

// The WinnersRecord to write: the shown rows from the boxes, everything else as stored.
core::WinnersRecord trefferBauen(int spielArt, const core::WinnersRecord& gespeichert, const BoxWerte& boxen);

// EuroDreams: slots 8 and 9 of the draw := the payout per winner of classes 1 and 2,
// from the monthly rents in slots 1 and 2 and the winners of slots 1 and 2.
// Other games: nothing changes.
void renteEintragen(int spielArt, core::DrawRecord& ziehung, const core::WinnersRecord& treffer);

} // namespace draws
