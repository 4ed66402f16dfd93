#pragma once
// The pool test: per selected draw of the period, how many pool numbers were
// drawn and whether the extra number (Zusatzzahl, star, Traumzahl) was hit.
#include "pool/vorschlaege.h"
#include "pool/zahlenpool.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace pool {

constexpr int kAlleKlassen = 7; // the list choice "gesamt"

struct TestZeile {
    PeriodenZiehung ziehung; // the listed draw, kept for its balls and the draw browser
    int treffer = 0;
    QString text;            // the line of the result list
};

struct TestErgebnis {
    std::array<int, 7> klassen{}; // draws per hit class 0..6
    int gesamt = 0;               // draws in any class
    // Extra-number hits of the listed draws.
    int zusatzzahl = 0;           // " + ZZ" (6 aus 45: Zusatzzahl, EuroDreams: Traumzahl)
    int einStern = 0;             // one star (EuroMillionen) or one Traumzahl (EuroDreams)
    int zweiSterne = 0;
    std::vector<TestZeile> zeilen;
};

// Tests `pool` against the draws of `periode`; lists the draws of class
// `klasse` (0..6), or of every class for kAlleKlassen.
TestErgebnis poolTesten(const Periode& periode, const Zahlenpool& pool, int spielArt, int klasse);

// A line of the result list: blank, the stored date, four blanks, the hit
// count with a leading blank and the extra-number suffix.
QString ergebnisZeile(const QByteArray& datum, int treffer, const QString& suffix);

// Which of the balls 1..7 of a draw carry the hit marker.
std::array<bool, 8> kugelMarken(const core::Zahlen& zahlen, const Zahlenpool& pool, int spielArt);

// The texts of the extra-number counters (Label5, Label7); empty where the game shows none.
std::pair<QString, QString> zusatzTexte(const TestErgebnis& e, int spielArt);

} // namespace pool
