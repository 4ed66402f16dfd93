#pragma once
// What each of the 35 boxes of the filter editor takes: its length, its keys,
// the limits of the current game and the statistics window behind it.
#include <QChar>
#include <QString>

namespace pool {

// A game's limits for the filter boxes, from its profile (filterGrenzen).
struct FilterGrenzen {
    int n = 0;                  // numbers per tip
    int h = 0;                  // highest number
    int summeMin = 0, summeMax = 0;
    int quersummeMin = 0, quersummeMax = 0;
    QChar hoechsteTaste;        // highest key of the one-digit boxes
    QString hinweisSumme, hinweisQuersumme, hinweisGruppen;
};
FilterGrenzen filterGrenzen(int spielArt);

// The most characters that box k takes when typed into.
int eintragLaenge(int k);
// Whether box k takes the typed character c.
bool tasteErlaubt(int k, QChar c, const FilterGrenzen& g);

// The boxes whose value must lie between a minimum and a maximum, else it is
// removed at once (counts and maxima); false for the other boxes.
bool hatZaehlGrenze(int k);
int zaehlMinimum(int k);
int zaehlMaximum(int k, const FilterGrenzen& g);

// The "von" box of the sum (sumFrom) or digit sum (digitSumFrom): whether v lies within the game's range.
bool summeVonGueltig(int k, int v, const FilterGrenzen& g);
// The "bis" box of the sum (sumTo) or digit sum (digitSumTo): a value from `von` up to the game's maximum.
bool summeBisGueltig(int k, int von, int bis, const FilterGrenzen& g);

// The statistics window whose proposal belongs to box k, or an empty name.
QString statistikFenster(int k);

} // namespace pool
