/*
 * Prices one tip by reading the game's price records through the shared module's parameter buffer,
 * which each read overwrites.
 */
#include "core/preis.h"

#include "core/gameprofile.h"
#include "core/module1.h"

namespace core {

Currency tippPreisVon(int spielArt)
{
    const GameProfile* p = profil(spielArt);
    if (!p)
        return 0;
    Module1& m = modul();
    Currency preis = wertZuCurrency(m.parameterLesen(p->priceRecord).value1);
    // A zero aufpreisSatz means the game has no surcharge record.
    if (const int aufpreis = aufpreisSatz(spielArt))
        preis += wertZuCurrency(m.parameterLesen(aufpreis).value1);
    return preis;
}

} // namespace core
