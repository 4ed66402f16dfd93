/*
 * Builds the display line and the saved 14-byte record of one tip from its numbers, and works out
 * the slips and the stake for a number of tips. The line and the record both take the main numbers
 * from places 1..n of the tip. The extra numbers come from places 6 and 7, chosen by the kind of
 * game. The line joins all fields into one integer and hands it to the game's mask. The record
 * writes each field straight into the record's characters.
 */
#include "games/tipzeile.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/preis.h"

namespace games {

namespace {

// Returns 0 for a game without a profile, so tippZeile returns an empty line and spielSatz returns
// an untouched default record.
int zahlenJeTipp(int spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    return p ? p->numbersPerTip : 0;
}

} // namespace

QString tippMaske(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45:
    case core::GameKind::LottoPlus: return QStringLiteral("  0#    0#    0#    0#    0#    0#");
    case core::GameKind::EuroMillionen: return QStringLiteral("  0#  0#  0#  0#  0#      0#  0#");
    case core::GameKind::EuroDreams: return QStringLiteral("  0#  0#  0#  0#  0#  0#      0#");
    default: return {};
    }
}

QString tippZeile(int spielArt, const core::Zahlen& t)
{
    const int n = zahlenJeTipp(spielArt);
    if (n == 0)
        return {};
    // The fields joined as two digits each, read as one number, then put
    // through the game's mask so that each "0#" takes one field.
    std::int64_t wert = 0;
    // Each field shifts the value two decimal places. For EuroMillionen 3 7 12 30 45 with stars 2
    // 9, the value goes 3, 307, 30712, 3071230, 307123045, 30712304502 and ends at 3071230450209.
    // The seven fields of EuroDreams reach 14 digits, which still fits the 64-bit value.
    auto anhaengen = [&wert](int z) { wert = wert * 100 + z; };
    for (int k = 1; k <= n; ++k)
        anhaengen(t[k]);
    if (core::hatSterne(spielArt)) {
        anhaengen(t[6]);
        anhaengen(t[7]);
    } else if (core::hatTraumzahl(spielArt)) {
        anhaengen(t[7]);
    }
    return core::formatMaske(wert, tippMaske(spielArt));
}

core::GameRecord spielSatz(int spielArt, const core::Zahlen& t)
{
    // Each field written in place: the quick tips make tens of thousands of them at once.
    core::GameRecord satz;
    const int n = zahlenJeTipp(spielArt);
    if (n == 0)
        return satz;
    char* p = satz.gameTip.data();
    auto feldSetzen = [&satz, p](int k, int v) {
        // A value outside 0..99 cannot be written as two ASCII digits, so it goes through
        // GameRecord::setZahl instead.
        if (v < 0 || v > 99) {
            satz.setZahl(k, v);
            return;
        }
        // Field k takes characters 2(k-1) and 2(k-1)+1. Field 7 with value 9 writes '0' at offset
        // 12 and '9' at offset 13.
        p[2 * (k - 1)] = static_cast<char>('0' + v / 10);
        p[2 * (k - 1) + 1] = static_cast<char>('0' + v % 10);
    };
    for (int k = 1; k <= n; ++k)
        feldSetzen(k, t[k]);
    // For these games field 7 gets "00". Their main numbers were already written by the loop
    // above.
    if (core::tippNurHauptzahlen(spielArt)) {
        feldSetzen(7, 0);
    } else if (core::hatSterne(spielArt)) {
        feldSetzen(6, t[6]);
        feldSetzen(7, t[7]);
    } else if (core::hatTraumzahl(spielArt)) {
        feldSetzen(7, t[7]);
    }
    return satz;
}

int scheine(int spielArt, int tipps)
{
    const core::GameProfile* p = core::profil(spielArt);
    if (!p || tipps <= 0)
        return 0;
    // Rounds up by integer division. 13 tips at 12 per slip give (13 + 11) / 12 = 2 slips. 12 tips
    // give exactly 1.
    return (tipps + p->tipsPerSlip - 1) / p->tipsPerSlip;
}

core::Currency einsatz(int spielArt, int tipps)
{
    return core::tippPreisVon(spielArt) * tipps;
}

} // namespace games
