#include "core/prizes.h"

namespace core {

int anzahlGewinnklassen(int spielArt)
{
    switch (spielArt) {
    case 1: return 8;
    case 2: return 13;
    case 3: return 4;
    case 4: return 6;
    default: return 0;
    }
}

int quotaSlot(int spielArt, int klasse)
{
    if (klasse < 1 || klasse > anzahlGewinnklassen(spielArt))
        return 0;
    if (spielArt == 2 && (klasse == 6 || klasse == 7))
        return 13 - klasse;
    if (spielArt == 3)
        return 2 * klasse - 1;
    return klasse;
}

} // namespace core
