/*
 * Maps a prize class to its quota slot (spaced by klassenAbstand, crosswise pairs swapped) and,
 * through that slot, to another game's class number.
 */
#include "core/prizes.h"

#include "core/gameprofile.h"

namespace core {

int quotaSlot(int spielArt, int klasse)
{
    if (klasse < 1 || klasse > klassen(spielArt))
        return 0;
    // Class 3 with klassenAbstand 2 gives 1 + 2 * 2 = 5 before kreuzweise.
    return kreuzweise(spielArt, 1 + profil(spielArt)->klassenAbstand * (klasse - 1));
}

int klassenNummer(int spielArt, int klasse)
{
    const int slot = quotaSlot(spielArt, klasse);
    if (slot == 0)
        return 0;
    const GameKind wie = profil(spielArt)->klassenWie;
    if (wie == GameKind::Keins)
        return klasse;
    for (int n = 1; n <= klassen(nummer(wie)); ++n)
        if (quotaSlot(nummer(wie), n) == slot)
            return n;
    return 0;
}

} // namespace core
