#pragma once
// The period view shared by all statistics windows: every draw record of the
// evaluation period held in memory once, with its numbers as the statistics
// take them, and the draws of the current selection.
//
// Numbers: fields 1..7 of the record, with the main numbers (1..zahlenJeTipp)
// put in ascending order and, for EuroMillionen, the two stars (6 and 7)
// ascending too, whatever order the file holds them in. Field 7 stays the
// Zusatzzahl (6 aus 45), 0 (Lotto Plus) or the Traumzahl (EuroDreams).
//
// periode() hands out the view of the shared module's current game, period and
// selection; it is rebuilt when core::modul().datenStand() or the selection
// changed since the last call. Windows take it at the start of each
// computation and never keep it past that (a reference stays valid only until
// the next call of periode()).
//
// Selected draws are numbered k = 1..n as in the draw lists (ascending record
// and date order); gaps between hits are counted with the prefix counts of
// zaehlerBis, which cover every record of the file from record 1, so that no
// computation reads records one by one.
#include "core/module1.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace stats {

struct PeriodenZiehung {
    int satz = 0;                       // record number in the draws file
    std::array<char, 8> datum{};        // drawDate as stored, "dd.mm.yy"
    int schluessel = 0;                 // the date as yyyymmdd (0 when it is none)
    int tag = 0;                        // day of the month (the value of the first two characters)
    core::Zahlen zahlen{};              // fields 1..7, main numbers and stars ascending
    std::array<char, 6> joker{};        // the Joker's digits as stored
    bool jackpot = false;               // "1": the first prize was not won
    std::uint8_t auswahl = 0;           // bit s set when the draw belongs to selection s (1..5)

    QString datumText() const;          // "dd.mm.yy"
    QString datumLang() const;          // "dd.mm.yyyy"
    QString jokerText() const;          // the six characters as stored
    bool inAuswahl(int s) const { return (auswahl >> s) & 1u; }
};

class Periode {
public:
    int spielArt = 0;
    int hoechsteZahl = 0;
    int zahlenJeTipp = 6;
    int zeitraumVon = 1;
    int zeitraumBis = 0;
    int auswahl = core::AllDraws;

    // Every record zeitraumVon..zeitraumBis, ascending.
    std::vector<PeriodenZiehung> ziehungen;
    // The selected draws: indices into `ziehungen`, in draw-list order.
    std::vector<int> gewaehlt;
    // zaehlerBis[r], r = 0..zeitraumBis: how many of the records 1..r of the file
    // belong to the current selection (the weekday rule of the draw lists).
    std::vector<int> zaehlerBis;

    // Number of selected draws.
    int n() const { return static_cast<int>(gewaehlt.size()); }
    // The k-th selected draw, k = 1..n.
    const PeriodenZiehung& gezogen(int k) const { return ziehungen[static_cast<std::size_t>(gewaehlt[k - 1])]; }
    // Record r of the period (zeitraumVon <= r <= zeitraumBis).
    const PeriodenZiehung& satz(int r) const { return ziehungen[static_cast<std::size_t>(r - zeitraumVon)]; }
    bool imZeitraum(int r) const { return r >= zeitraumVon && r <= zeitraumBis && !ziehungen.empty(); }
    // Counted positions: 1..zahlenJeTipp, with "mit  ZZ" the places of the draw taken from the main numbers.
    int positionen(bool mitZZ) const { return mitZZ ? core::hauptStellen(spielArt) : zahlenJeTipp; }
};

// Builds the view of the shared module's current state anew (reads the
// in-memory draws file once).
Periode periodeBauen();
// The cached view; rebuilt only after a change of data, period, game or selection.
const Periode& periode();

// Main numbers ascending and, for EuroMillionen, the stars ascending.
void zahlenOrdnen(core::Zahlen& z, int spielArt);
// The places 1..7 the windows show in the star colour: EuroMillionen's stars
// (6 and 7) and EuroDreams' Traumzahl (7).
inline bool sternFeld(int spielArt, int position)
{
    return core::istExtraStelle(spielArt, position);
}

} // namespace stats
