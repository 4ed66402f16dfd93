#pragma once
// Pairs and triplets of neighbouring numbers in the draws, and runs of
// consecutive numbers by their start number. Both rely on the main numbers of
// a draw standing ascending without repeats.
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"

#include <QString>
#include <array>
#include <vector>

namespace stats {

// Bit 1 "1 Pärchen", bit 2 "2 Pärchen" (two neighbour pairs at separate
// positions), bit 3 "Drillinge", over the main numbers 1..m.
unsigned paerchenKategorien(const core::Zahlen& z, int m);

struct PaerchenErgebnis {
    std::array<int, 4> anzahl{}; // categories 1..3
    TrefferTabelle treffer;
};
PaerchenErgebnis paerchenZaehlen(const Periode& p);

// "Ja" when the count is above a tenth of the n draws, else "Nein".
QString paerchenBewertung(int anzahl, int n);

// Runs of length s + 1 (s = 1..4): per start number a (1..50) the selected draws
// holding a, a + 1, ..., a + s among their main numbers.
std::array<int, core::kZahlPlaetze> folgenZaehlen(const Periode& p, int s);

// The last cell of the runs grid: one per start number 1..H - 1, and one more past the empty cell
// (core::folgenLuecke, the game's cell left empty so that the grid's fourth column starts at the top).
inline int letzteFolgenZelle(int spielArt) { return core::hoechsteZahl(spielArt) - 1 + (core::folgenLuecke(spielArt) > 0 ? 1 : 0); }

struct FolgenZelle {
    int zelle = 0;   // 1..49
    QString folge;   // "05 06 "
    QString anzahl;  // "   1 x"
};
// The filled cells in display order: start numbers 1..H - s, by number (mode 0)
// or by count descending, equal counts by number (mode 1); runs never drawn are
// skipped, and the cell core::folgenLuecke() is left out.
std::vector<FolgenZelle> folgenZellen(const std::array<int, core::kZahlPlaetze>& anzahl, int s, int hoechsteZahl, int modus, int spielArt);

} // namespace stats
