#pragma once
// The fixed facts about the draws of each game, shown by the draw info window.
#include <QMap>
#include <QString>

namespace draws {

// The tag of the game's data: "AT_xxxx", "EU_xxxx", "PL_xxxx", "DR_xxxx".
QString ziehungsInfoKennung(int spielArt);

// The lines of the draw info window that game `spielArt` shows, by the index
// of their label (Label5(k)) with their text; every line not listed is hidden.
QMap<int, QString> ziehungsInfoZeilen(int spielArt);

// Every index of the window's lines.
inline constexpr int kZiehungsInfoIndizes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 26, 27, 28, 29, 34};

} // namespace draws
