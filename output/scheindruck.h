#pragma once
// Printing a saved game as "x" marks onto the play slips, one slip per sheet,
// and the calibration grids, on the program's printer. Each call is one
// document; the result is false when the printer reported a failure.
#include "output/scheinlayout.h"

#include <QString>

namespace core {
class SpielDatei;
}

namespace output {

// The slips erster..letzter of `spiel` in bold, in the printer's current font;
// `name` is the game as listed ("AT_Woche"), for the 6 aus 45 header. A slip
// whose tips cannot be read ends the print there, never printed blank: false,
// with spiel.leseFehler() in `fehler`.
bool scheineDrucken(ScheinTyp typ, core::SpielDatei& spiel, qint64 erster, qint64 letzter, const DruckMasse& m,
                    const QString& name, QString* fehler = nullptr);

// The calibration grid of a slip type. The 6 aus 45 grid keeps the printer's
// bold as it is; the other two switch bold on and leave it on.
bool gitterDrucken(ScheinTyp typ, const DruckMasse& m);

} // namespace output
