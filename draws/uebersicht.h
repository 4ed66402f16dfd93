#pragma once
// The draw overview without widgets: one fixed-pitch line per draw, the
// jackpot filters, the sort of marked draws by a column and the saved game
// "gezogen" made from the listed draws.
#include "core/records.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace draws {

// Date, weekday, week, the numbers in the game's mask and (6 aus 45) the Joker.
QString uebersichtZeile(int spielArt, const core::DrawRecord& ziehung);

// A column of the overview line: its heading, its first and last character
// (counted from 0, the line's leading blank) and whether the heading is centred on it.
struct UebersichtSpalte {
    QString titel;
    int von;
    int bis;
    bool mitte;
};
// The columns of the game's overview line, left to right.
std::vector<UebersichtSpalte> uebersichtSpalten(int spielArt);

// Whether record `satz` passes jackpot filter `option` (0 all, 1 jackpot draws,
// k >= 2 the draw and the k - 1 records before it all jackpot draws).
// `jackpotFeld(n)` is the jackpot character of record n; anything but '0' counts.
bool jackpotFilterPasst(int satz, int option, const std::function<char(int)>& jackpotFeld);

// The name of sort key `option` shown beside "nach" ("1. Zahl", ..., "Z. Zahl", "Joker").
QString sortName(int option);
// The sort key of a draw for option 0 (Joker) or 1..7: the value its line
// shows in that column (numbers clamped to 0..99 as shown), -1 where the
// line leaves the column empty (no Joker, no such number in the game).
std::int64_t sortSchluessel(int spielArt, const core::DrawRecord& ziehung, int option);
// The order (indices into `ziehungen`) ascending by key; equal keys keep their order.
std::vector<int> sortOrdnung(int spielArt, const std::vector<core::DrawRecord>& ziehungen, int option);

// The position text: lines minus the current index, "/", lines (" 5/ 5" at the top).
QString uebersichtPosition(int zeilen, int aktuell);

// The 14 characters of the tip made from a draw, as its line shows the numbers.
QByteArray gezogenTipp(int spielArt, const core::DrawRecord& ziehung);
// The saved game of the listed draws, one tip per draw in list order.
QByteArray gezogenSpiel(int spielArt, const std::vector<core::DrawRecord>& ziehungen);

} // namespace draws
