/*
 * Builds the draw and winners records the editor writes, starting from the stored record so that
 * fields the form does not show keep their values. Only the boxes that boxSichtbar reports for the
 * game are copied, each to the slot boxSlot names. ziehungBauen calls renteEintragen last, so the
 * payout slots follow from the quotas just entered and the winners passed in.
 */
#include "draws/ziehungsspeichern.h"

#include "core/ansi.h"
#include "core/format.h"
#include "core/gameprofile.h"
#include "core/prizes.h"
#include "core/routines.h"

namespace draws {

QByteArray zahlenFeld(const std::array<int, 8>& zah)
{
    QString t;
    // Empty places (0) are skipped, so the numbers are packed together. Example: places 3, 17, 0,
    // 42 give "031742", padded to 15 characters.
    for (int i = 1; i <= 7; ++i)
        if (zah[i] > 0)
            t += core::formatMaske(zah[i], QStringLiteral("0#"));
    return core::feldText(t, 15);
}

core::DrawRecord ziehungBauen(int spielArt, const core::DrawRecord* gespeichert, const ZiehungsEingabe& e,
                              const core::WinnersRecord& treffer)
{
    // A missing stored record means a new draw, so every field starts from a default record.
    core::DrawRecord r = gespeichert ? *gespeichert : core::DrawRecord{};
    r.drawNumbers = zahlenFeld(e.zah);
    r.drawDate = core::feldText(e.datum, 8);
    r.joker = core::feldText(e.joker, 6);
    // The jackpot mark is stored as the single character "1" or "0".
    r.jackpot = e.jackpot ? "1" : "0";
    for (int b = 1; b <= kBoxen; ++b)
        if (boxSichtbar(spielArt, b))
            r.quotas[boxSlot(spielArt, b)] = e.quoten[b];
    if (core::hatSterne(spielArt))
        r.quotas[core::kBonusNummerSlot] = core::wertVon(e.bonus) * core::kCurrencyFaktor;
    // This has to follow the quota copy, because the payouts are computed from quota slots 1 and
    // 2.
    renteEintragen(spielArt, r, treffer);
    return r;
}

core::WinnersRecord trefferBauen(int spielArt, const core::WinnersRecord& gespeichert, const BoxWerte& boxen)
{
    core::WinnersRecord r = gespeichert;
    for (int b = 1; b <= kBoxen; ++b)
        if (boxSichtbar(spielArt, b))
            r.winners[boxSlot(spielArt, b)] = boxen[b];
    return r;
}

void renteEintragen(int spielArt, core::DrawRecord& z, const core::WinnersRecord& t)
{
    if (!core::hatTraumzahl(spielArt))
        return;
    // The fixed-point values are turned into doubles for renteUmrechnen, which changes quoten in
    // place; the results are converted back into slots 8 and 9.
    const double gewinner[2] = {core::currencyZuWert(t.winners[1]), core::currencyZuWert(t.winners[2])};
    double quoten[2] = {core::currencyZuWert(z.quotas[1]), core::currencyZuWert(z.quotas[2])};
    core::renteUmrechnen(gewinner, quoten);
    z.quotas[core::kDreamsAuszahlungSlot1] = core::wertZuCurrency(quoten[0]);
    z.quotas[core::kDreamsAuszahlungSlot2] = core::wertZuCurrency(quoten[1]);
}

} // namespace draws
