#include "core/prizes.h"

#include "core/gameprofile.h"

namespace core {

int quotaSlot(int spielArt, int klasse)
{
    if (klasse < 1 || klasse > klassen(spielArt))
        return 0;
    if (ohneExtra(spielArt))
        return 2 * klasse - 1;
    return kreuzweise(spielArt, klasse);
}

} // namespace core
