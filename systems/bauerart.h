#pragma once
// What sets the two game builders apart: Form38 (6 aus 45, Lotto Plus,
// EuroDreams; six numbers per tip) and Form48 (EuroMillionen; five numbers and
// a star pair). The window reads its names, sizes, files and the few rules that
// differ from here, so that a change to one of them touches one table.

#include "core/gameprofile.h"

namespace systems {

struct BauerArt {
    const char* name;              // object name of the window
    bool euro;                     // tips with a star pair, shown in the EuroMillionen layout
    int festesSpiel;               // the game the window always builds (0: the current game)
    int felder;                    // numbers per tip = the full class
    int kleinsteKlasse;            // the lowest guarantee class offered
    // Work files of the window, under the program folder.
    const char* arbeitsDatei;
    const char* reduktionsDatei;
    // Stored guarantee systems.
    const char* garantieOrdner;
    const char* garantieMuster;
    // Pool frame.
    const char* poolTitel;
    const char* zellName;          // the number cells, "Zah_i" / "Zahlen_i"
    int zellen;                    // number cells: the highest number of the window's games
    int rasterBreite;
    int sterne;                    // star cells (Form38: the Traumzahlen of EuroDreams)
    bool sternZaehler;             // counters "Wahl"/"Stern" instead of "Spiel mit ... Zahlen"
    // Guarantee frame, foreign systems, games.
    bool eigeneSystemListe;        // List2 with the systems in the guarantee frame; else List3 holds them
    const char* fremdTitel;
    const char* fremdTip;          // tooltip of List3
    const char* spieleListe;       // object name of the list of saved games
    int tippZeichen;               // width of the longest tip line, in characters
    bool warteLabel;               // " bitte warten ..." beside the stake while building
    // Rules.
    bool einsatzPruefen;           // the typed count and stake are checked against the pool
    bool escapeBeendet;            // Escape acts as "Startseite"
};

inline constexpr BauerArt kForm38{
    .name = "Form38", .euro = false, .festesSpiel = 0,
    .felder = core::hauptZahlen(core::nummer(core::GameKind::Lotto6Aus45)), .kleinsteKlasse = 3,
    .arbeitsDatei = "/Spiele/temp.dat", .reduktionsDatei = "/Spiele/temp1.dat",
    .garantieOrdner = "/Garantie", .garantieMuster = "*.gar*",
    .poolTitel = "SPIEL erstellen", .zellName = "Zah",
    .zellen = core::hoechsteZahl(core::nummer(core::GameKind::Lotto6Aus45)), .rasterBreite = 6,
    .sterne = core::hoechsteTippExtra(core::nummer(core::GameKind::EuroDreams)), .sternZaehler = false,
    .eigeneSystemListe = true, .fremdTitel = "Fremdsystem", .fremdTip = "gespeicherte Fremdsysteme",
    .spieleListe = "List4", .tippZeichen = 45, .warteLabel = true,
    .einsatzPruefen = true, .escapeBeendet = true,
};

inline constexpr BauerArt kForm48{
    .name = "Form48", .euro = true, .festesSpiel = core::nummer(core::GameKind::EuroMillionen),
    .felder = core::hauptZahlen(core::nummer(core::GameKind::EuroMillionen)), .kleinsteKlasse = 2,
    .arbeitsDatei = "/Spiele/tempeu.dat", .reduktionsDatei = "/Spiele/tempeu1.dat",
    .garantieOrdner = "/Garantie/EU", .garantieMuster = "*.ega*",
    .poolTitel = "Wahlzahlen", .zellName = "Zahlen",
    .zellen = core::hoechsteZahl(core::nummer(core::GameKind::EuroMillionen)), .rasterBreite = 5,
    .sterne = core::hoechsteTippExtra(core::nummer(core::GameKind::EuroMillionen)), .sternZaehler = true,
    .eigeneSystemListe = false, .fremdTitel = "", .fremdTip = "gespeicherte Platzhalter",
    .spieleListe = "List2", .tippZeichen = 39, .warteLabel = false,
    .einsatzPruefen = false, .escapeBeendet = false,
};

} // namespace systems
