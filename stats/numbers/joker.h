#pragma once
// Joker endings: the selected draws whose Joker ends in the same last k digits
// as an entered Joker (each draw under its longest common ending), and the
// overview of all Jokers of the selected draws sorted by their text.
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace stats {

// A draw has a Joker when its field holds a digit other than 0 (a blank field
// and "000000" are none).
bool hatJoker(const QString& joker);
// 6..1: the longest common ending of the two six-character Jokers; 0 when the
// last characters differ or the draw has no Joker.
int jokerKategorie(const QString& ziehungsJoker, const QString& eingabe);
// Label1(k): (6 - k) underscores and the last k characters of the entry.
QString jokerEndung(const QString& eingabe, int k);

struct JokerErgebnis {
    std::array<int, 7> anzahl{}; // categories 1..6
    TrefferTabelle treffer;
    // Label10: n minus the place of the last selected draw without a Joker.
    int abLetzterOhne = 0;
};
JokerErgebnis jokerEndungen(const Periode& p, const QString& eingabe);

// The overview: records and lines "      0   0   0   0   0   0" of every
// selected draw with a Joker, ascending by the Joker text (equal ones in draw order).
struct JokerUebersicht {
    std::vector<int> saetze;
    QStringList zeilen;
};
JokerUebersicht jokerUebersicht(const Periode& p);

// The scroll bar's range: the first record of the period with a Joker (or the
// last record when none has) up to the last; {0, 0} for an empty period.
std::pair<int, int> jokerBereich(const Periode& p);

} // namespace stats
