#pragma once
// How often each number was drawn (the frequency window and the co-occurrence
// window), counted over the period view. Counts are 32-bit; index 0 collects a
// blank field and is never shown.
#include "stats/numbers/periode.h"

#include <QString>
#include <array>
#include <vector>

namespace stats {

using Zaehler = std::array<int, core::kZahlPlaetze>;

// The frequency window's views: 0 all positions erste..letzte, 1..b the v-th
// position, b + 1 the jackpot draws, b + 2 the draws after a jackpot draw
// (b = zahlenJeTipp; the first selected draw never counts there).
Zaehler haeufigkeiten(const Periode& p, int ansicht, int erste, int letzte);

// Display numbers of places 1..max: 1..max (modus 1) or by count, largest
// first, equal counts in ascending number order (modus 2). Index 0 unused.
std::vector<int> reihenfolge(const Zaehler& werte, int max, int modus);

// Value texts of places 1..max (index 0 unused): empty for a count below 1;
// "prozentuell" x / n x 100 as "##0.0" + "%", else x as `maske`; x the running
// sum in display order with "kumuliert", else the count.
std::vector<QString> haeufigkeitsTexte(const Zaehler& zaehler, const std::vector<int>& reihe, int max, int n,
                                       bool prozent, bool kumuliert, const QString& maske = QStringLiteral("####"));

// The 66 star pairs a < b of 1..12 in the order 1+2, 1+3 .. 11+12.
struct SternPaar {
    QString text;   // "0102"
    int anzahl = 0;
    QString anzeige() const; // "1+2"
};
std::vector<SternPaar> sternPaare(const Periode& p);
// Largest count first, equal counts keep their order.
void sternPaareOrdnen(std::vector<SternPaar>& paare);

// Traumzahl counts 1..5 (index 0 unused).
std::array<int, 6> traumzahlen(const Periode& p);

// The co-occurrence window: wahl 1 the draws holding number `wert` at a
// counted position, wahl 2 the draws on day `wert` of the month; each such
// draw adds 1 to every number at its counted positions.
Zaehler mitZahl(const Periode& p, int wahl, int wert, int positionen);

// Val of a cell caption rounded half to even (a sign, digits, a decimal point).
int wertAusText(const QString& text);

} // namespace stats
