#pragma once
// The test draw that the user enters with number buttons: up to seven
// numbers, the main numbers sorted once complete, then (6 aus 45) the
// Zusatzzahl through the number buttons or (EuroMillionen, EuroDreams) the
// stars / the Traumzahl through their own buttons.
#include "core/module1.h"
#include "evaluation/gewinnklasse.h"

#include <QString>
#include <array>

namespace evaluation {

class TestZiehung {
public:
    explicit TestZiehung(int spielArt);

    int anzahl() const { return n_; }
    int zahl(int position) const { return position >= 1 && position <= 7 ? zahlen_[position] : 0; }
    int haupt() const { return core::hauptZahlen(spielArt_); }
    // Positions a run needs: 7, for Lotto Plus 6.
    int noetig() const { return core::ziehungsStellen(spielArt_); }
    bool vollstaendig() const { return n_ >= noetig(); }
    // Highest main number and star / Traumzahl buttons of the game.
    int hoechsteZahl() const;
    int sternKnoepfe() const { return core::hoechsteTippExtra(spielArt_); }

    // A number button: empty text when taken, else the error message (nothing changes).
    QString zahlHinzufuegen(int s);
    // A star / Traumzahl button.
    QString sternHinzufuegen(int i);
    // "L": removes the number in the last filled position; false when there is none.
    bool letzteLoeschen();
    // A random main number whose button is free (the program's one random source).
    int zufallsZahl() const;

    bool zahlFrei(int s) const;   // number button s enabled
    bool sternFrei(int i) const;  // star button i enabled

    // The seven fields as a draw of the game.
    core::Zahlen ziehung() const;

private:
    bool istStern(int position) const { return core::istExtraStelle(spielArt_, position); }
    int spielArt_;
    int n_ = 0;
    std::array<int, 8> zahlen_{};
};

} // namespace evaluation
