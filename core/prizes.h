#pragma once
// The prize classes of each game and the QuotaSlot that holds each class's
// quota (draws file) and winners (winners file).
#include "core/gameprofile.h"

namespace core {

// The number of prize classes is core::klassen (core/gameprofile.h).

// Row or class n of a game's prize table and its slot: the slot of row n, and
// the row of slot n. The same number, except for the two classes the game stores
// crosswise (kreuzKlasse: EuroMillionen 6 (3+2) in slot 7 and 7 (4+0) in slot 6).
constexpr int kreuzweise(int spielArt, int n)
{
    const int k = istSpielNummer(spielArt) ? detail::eintrag(spielArt).kreuzKlasse : 0;
    if (k > 0 && (n == k || n == k + 1))
        return 2 * k + 1 - n;
    return n;
}

// The QuotaSlot of prize class `klasse`; 0 when the game has no such class.
// Lotto Plus classes 1..4 stand in slots 1, 3, 5, 7; EuroMillionen 6 and 7 crosswise.
int quotaSlot(int spielArt, int klasse);

// The number under which the evaluation counts prize class `klasse` of the game:
// the class itself, or, where the game's classes carry another game's numbers
// (klassenWie), the number of that game's class in the same slot (Lotto Plus
// 1..4: 1, 3, 5, 7 of 6 aus 45); 0 when the game has no such class.
int klassenNummer(int spielArt, int klasse);

// EuroDreams slots holding the payout per winner of classes 1 and 2.
constexpr int kDreamsAuszahlungSlot1 = 8;
constexpr int kDreamsAuszahlungSlot2 = 9;
// EuroMillionen slot holding the ten-digit number of the Austrian bonus draw.
constexpr int kBonusNummerSlot = 14;

} // namespace core
