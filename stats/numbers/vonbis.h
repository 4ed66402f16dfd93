#pragma once
// Value range per position: for each position of the sorted draws the lowest
// and highest value, the strips of the up to 20 lowest and highest values,
// and the proposed bounds for filter entries 6 to 17.
#include "stats/numbers/periode.h"

#include <QString>
#include <vector>

namespace stats {

// q = Int(0.1 n), at least 1.
int vonBisQ(int n);
// Length of the strips: n below 21, else 20.
int streifenLaenge(int n);

struct PositionsBereich {
    int niedrigste = 0;
    int hoechste = 0;
    QString unten;       // the m lowest values, each with its leading blank
    QString oben;        // the m highest values, ascending
    int vorschlagVon = 0; // sorted entry q
    int vorschlagBis = 0; // sorted entry n - q, at least entry 1
};

// Positions 1..zahlenJeTipp (index 0 unused); empty without a selected draw.
std::vector<PositionsBereich> vonBis(const Periode& p);

} // namespace stats
