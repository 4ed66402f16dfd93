#pragma once
// The draw overview without widgets: one fixed-pitch line per draw, the
// jackpot filters, the sort of marked lines by a column and the saved game
// "gezogen" made from the listed lines.
#include "core/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace draws {

// Date, weekday, week, the numbers in the game's mask and (6 aus 45) the Joker.
QString uebersichtZeile(int spielArt, const core::DrawRecord& ziehung);

// Whether record `satz` passes jackpot filter `option` (0 all, 1 jackpot draws,
// k >= 2 the draw and the k - 1 records before it all jackpot draws).
// `jackpotFeld(n)` is the jackpot character of record n; anything but '0' counts.
bool jackpotFilterPasst(int satz, int option, const std::function<char(int)>& jackpotFeld);

// The name of sort key `option` shown beside "nach" ("1. Zahl", ..., "Z. Zahl", "Joker").
QString sortName(int option);
// The key text of a line for sort option 0 (Joker) or 1..7.
QString sortSchluessel(const QString& zeile, int option);
// Ascending by key; lines with equal keys keep their order. `saetze` moves along.
void zeilenSortieren(QStringList& zeilen, std::vector<std::int16_t>& saetze, int option);

// The position text: lines minus the current index, "/", lines (" 5/ 5" at the top).
QString uebersichtPosition(int zeilen, int aktuell);

// The 14 characters of the tip made from one line.
QByteArray gezogenTipp(int spielArt, const QString& zeile);
// The saved game of all lines, one tip per line in list order.
QByteArray gezogenSpiel(int spielArt, const QStringList& zeilen);

} // namespace draws
