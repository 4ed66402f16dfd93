#include "core/gameprofile.h"

#include <array>

namespace core {

namespace {
const std::array<GameProfile, 4> kProfile = {{
    {GameKind::Lotto6Aus45, u"     SPIEL: 6 aus 45", u"6 aus 45", 45, 6, ExtraNumbers::Zusatzzahl, 45, 4, 1,
     "AT_", "AT", "Zifferon_AT.dat", "Zifferon_AT1.dat", 1, 8, 12, 8, false},
    {GameKind::EuroMillionen, u"     SPIEL: EURO-LOTTO", u"Euro-Lotto", 50, 5, ExtraNumbers::ZweiSterne, 12, 3, 6,
     "EU_", "EU", "Zifferon_EU.dat", "Zifferon_EU1.dat", 2, 9, 7, 13, true},
    {GameKind::LottoPlus, u"     SPIEL: 6 aus 45  PLUS", u"Lotto Plus", 45, 6, ExtraNumbers::Keine, 0, 4, 1,
     "LP_", "LP", "Zifferon_AT2.dat", "Zifferon_AT3.dat", 1, 8, 12, 4, false},
    {GameKind::EuroDreams, u"     SPIEL: EuroDreams", u"EuroDreams", 40, 6, ExtraNumbers::Traumzahl, 5, 2, 5,
     "DR_", "DR", "Zifferon_DR.dat", "Zifferon_DR1.dat", 4, 7, 7, 6, true},
}};
} // namespace

const GameProfile* profil(int spielArt)
{
    if (spielArt < 1 || spielArt > 4)
        return nullptr;
    return &kProfile[spielArt - 1];
}

} // namespace core
