#include "core/prizes.h"

#include "core/gameprofile.h"

namespace core {

int quotaSlot(int spielArt, int klasse)
{
    if (klasse < 1 || klasse > klassen(spielArt))
        return 0;
    if (hatSterne(spielArt) && (klasse == 6 || klasse == 7))
        return 13 - klasse;
    if (ohneExtra(spielArt))
        return 2 * klasse - 1;
    return klasse;
}

} // namespace core
