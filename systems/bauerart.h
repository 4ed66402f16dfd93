#pragma once
// What sets the two game builders apart: Form38 (6 aus 45, Lotto Plus,
// EuroDreams; six numbers per tip) and Form48 (EuroMillionen; five numbers and
// a star pair). The window reads its names, sizes, files and the few rules that
// differ from here, so that a change to one of them touches one table.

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
    int zellen;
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
    "Form38", false, 0, 6, 3,
    "/Spiele/temp.dat", "/Spiele/temp1.dat",
    "/Garantie", "*.gar*",
    "SPIEL erstellen", "Zah", 45, 6, 5, false,
    true, "Fremdsystem", "gespeicherte Fremdsysteme", "List4", 45, true,
    true, true,
};

inline constexpr BauerArt kForm48{
    "Form48", true, 2, 5, 2,
    "/Spiele/tempeu.dat", "/Spiele/tempeu1.dat",
    "/Garantie/EU", "*.ega*",
    "Wahlzahlen", "Zahlen", 50, 5, 12, true,
    false, "", "gespeicherte Platzhalter", "List2", 39, false,
    false, false,
};

} // namespace systems
