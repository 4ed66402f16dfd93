#pragma once
// Counting the draws of a range per draw selection, for the period dialog.
// The weekdays of all draws of the current game are read once; after that any
// range is counted in constant time, however often the ends move.
#include <QDate>

#include <array>
#include <vector>

namespace draws {

// Index 1..5 = DrawSelection; index 0 unused.
using AuswahlZahlen = std::array<int, 6>;

// Record 35 of the EuroMillionen draws is the first draw played in Austria.
constexpr int kEuroBeginnOesterreich = 35;

class ZeitraumZaehler {
public:
    // Reads the dates of every draw of the current game's draws file and sorts
    // them into the selections exactly as the period's draw lists do.
    void laden();

    int anzahl() const { return static_cast<int>(daten_.size()) - 1; }
    // Date of record n (1..anzahl()); invalid when the record holds no date.
    QDate datum(int n) const;
    // Draws of records von..bis per selection; all zero when the range is empty
    // or outside the file.
    AuswahlZahlen zaehlen(int von, int bis) const;

private:
    std::vector<QDate> daten_{QDate()};                 // index 0 unused
    std::vector<AuswahlZahlen> summen_{AuswahlZahlen{}}; // summen_[r][c]: draws 1..r in selection c
};

// Whether the EuroMillionen period may start at the first Austrian draw: only
// when the period reaches that far.
bool abBeginnMoeglich(int zeitraumBis);

} // namespace draws
