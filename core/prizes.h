#pragma once
// The prize classes of each game and the QuotaSlot that holds each class's
// quota (draws file) and winners (winners file).
namespace core {

// The number of prize classes is core::klassen (core/gameprofile.h).
// The QuotaSlot of prize class `klasse`; 0 when the game has no such class.
// EuroMillionen classes 6 (3+2) and 7 (4+0) stand crosswise in slots 7 and 6.
int quotaSlot(int spielArt, int klasse);

// EuroDreams slots holding the payout per winner of classes 1 and 2.
constexpr int kDreamsAuszahlungSlot1 = 8;
constexpr int kDreamsAuszahlungSlot2 = 9;
// EuroMillionen slot holding the ten-digit number of the Austrian bonus draw.
constexpr int kBonusNummerSlot = 14;

} // namespace core
