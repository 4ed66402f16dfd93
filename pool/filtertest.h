#pragma once
// The back-test of a filter set: every selected draw of the period runs
// through the engine in its counting mode as if it were a tip.
#include "pool/filterengine.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pool {

struct FilterTestErgebnis {
    int ziehungen = 0;              // selected draws of the period (S)
    FilterZaehler zaehler{};        // per criterion and per position, over the run
    int bestanden = 0;              // draws that met every criterion
    int positionen = 6;             // tip positions with a counter (5 for EuroMillionen)
    struct Fehlrunde {
        int satz = 0;               // record number of the failing draw
        int abstand = 0;            // records since the failing draw before it
        bool erste = false;         // the first selected draw: no distance to show
    };
    std::vector<Fehlrunde> fehlrunden;
};

// Runs the filter values `werte` (place 0 is set here) over the selected draws
// of the committed period of the current game. Each draw is compared, for
// "Zahlen der letzten Runde", with the draw before it in the file.
// `fortschritt` is called after each draw with the number done.
FilterTestErgebnis filterTesten(FilterWerte werte, const std::function<void(int)>& fortschritt = {});

// The result of one criterion: " 33,33 % " or " 12 x ".
QString filterTestWert(int anzahl, int ziehungen, bool prozentuell);
// The result of the position ranges, one per position: " 50,0 % " / " 12 ," each.
QString filterTestPositionen(const FilterTestErgebnis& e, bool prozentuell);
// The list line of a failing draw: " 1234       +4".
QString filterTestFehlrunde(const FilterTestErgebnis::Fehlrunde& f);

} // namespace pool
