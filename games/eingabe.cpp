/*
 * Holds the tip entered in the manual window: box_[1..7] with fuellung_ as the fill count,
 * gewaehlt_ marking the taken main numbers and zusatzGesperrt_ marking the stars already used.
 * zahl fills the main boxes and sorts them when they are complete, and zusatz then adds the stars
 * or the Traumzahl. ok_ turns on once the tip is complete, and uebernehmen then hands out its line
 * and clears everything through leeren. zuruecknehmen undoes one box and resets the extra state
 * when the main numbers become incomplete.
 */
#include "games/eingabe.h"

#include "core/gameprofile.h"
#include "core/routines.h"
#include "core/zufall.h"
#include "games/tipzeile.h"

#include <algorithm>

namespace games {

TippEingabe::TippEingabe(int spielArt) : spielArt_(spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    // Without a profile, 6 numbers up to 45 are assumed.
    n_ = p ? p->numbersPerTip : 6;
    h_ = p ? p->highestNumber : 45;
    zusatz_ = core::hoechsteTippExtra(spielArt);
}

bool TippEingabe::zusatzAktiv(int k) const
{
    // Extra buttons work only once all main numbers are in.
    if (k < 1 || k > zusatz_ || fuellung_ < n_)
        return false;
    // Traumzahl buttons are never locked, because zusatzGesperrt_ is only set for stars.
    return core::hatTraumzahl(spielArt_) || !zusatzGesperrt_[k];
}

QString TippEingabe::zahl(int z)
{
    if (z < 1 || z > h_)
        return {};
    // A number already in a box is ignored without a message, before the check for a full tip.
    for (int k = 1; k <= fuellung_; ++k)
        if (box_[k] == z)
            return {};
    if (fuellung_ >= n_)
        return core::StandardMessage::bereitsAusgewaehlt(n_);
    ++fuellung_;
    box_[fuellung_] = static_cast<std::int16_t>(z);
    gewaehlt_[z] = true;
    if (fuellung_ == n_) {
        hauptzahlenSortieren(box_, n_);
        // Games without extras are complete as soon as the main numbers are.
        if (zusatz_ == 0)
            ok_ = true;
    }
    return {};
}

QString TippEingabe::zusatz(int k)
{
    if (!zusatzAktiv(k))
        return {};
    if (fuellung_ + 1 > 7) {
        return core::hatSterne(spielArt_) ? QStringLiteral("Es sind bereits 2 Stern-Zahlen ausgewählt ")
                              : QStringLiteral("Es ist bereits 1 Traum-Zahl ausgewählt ");
    }
    ++fuellung_;
    if (core::hatSterne(spielArt_)) {
        box_[fuellung_] = static_cast<std::int16_t>(k);
        zusatzGesperrt_[k] = true;
        if (fuellung_ == 7) {
            ok_ = true;
            if (box_[6] > box_[7])
                std::swap(box_[6], box_[7]);
        }
    } else {
        // The Traumzahl always goes to box 7 and the fill count jumps to 7, whatever it was.
        box_[7] = static_cast<std::int16_t>(k);
        fuellung_ = 7;
        ok_ = true;
    }
    return {};
}

void TippEingabe::zufall()
{
    if (!zufallAktiv())
        return;
    int z;
    do
        z = static_cast<int>(core::zufallsWert() * h_) + 1;
    while (!zahlAktiv(z));
    // zahl performs the usual checks and the sort.
    zahl(z);
}

void TippEingabe::zuruecknehmen()
{
    if (fuellung_ < 1)
        return;
    ok_ = false;
    // EuroDreams keeps its Traumzahl in box 7 whatever the fill count.
    const int stelle = core::hatTraumzahl(spielArt_) && fuellung_ > n_ ? 7 : fuellung_;
    if (fuellung_ > n_) {
        if (core::hatSterne(spielArt_))
            zusatzGesperrt_[box_[stelle]] = false;
    } else {
        // Like the add path, this does not re-sort, so after sorting it frees the highest main
        // number.
        gewaehlt_[box_[stelle]] = false;
    }
    box_[stelle] = 0;
    --fuellung_;
    // Once a main box is emptied no extras can remain filled, so every star lock is cleared.
    if (fuellung_ < n_)
        zusatzGesperrt_ = {};
}

QString TippEingabe::uebernehmen()
{
    if (!ok_)
        return {};
    // The line is built before leeren empties the boxes.
    const QString zeile = tippZeile(spielArt_, box_);
    leeren();
    return zeile;
}

void TippEingabe::leeren()
{
    box_ = {};
    gewaehlt_ = {};
    zusatzGesperrt_ = {};
    fuellung_ = 0;
    ok_ = false;
}

} // namespace games
