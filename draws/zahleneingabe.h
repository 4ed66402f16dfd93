#pragma once
// The entry of a draw's numbers in the draw editor: the seven number places,
// the entry count, which number buttons are taken and which extra-number
// buttons (stars, Traumzahl) are enabled, and the six Joker places. No widgets.
#include "core/gameprofile.h"
#include "core/records.h"

#include <array>

namespace draws {

class ZahlenEingabe {
public:
    explicit ZahlenEingabe(int spielArt = 1);

    int spielArt() const { return spiel_; }
    int anzahl() const { return anzahl_; }        // filled places, main and extra numbers together
    int platz(int i) const { return zah_[i]; }    // place i (1..7), 0 = empty
    int limit() const;                            // numbers taken from the number buttons
    int sortGroesse() const;                      // places sorted once that many are filled
    int mindestens() const;                       // filled places a save needs
    // The number's button is taken (disabled) because a place holds it.
    bool zahlBelegt(int n) const;
    bool sternAktiv(int n) const { return n >= 1 && n <= 12 && stern_[n]; }

    // A number button: 0 when taken, else the limit to report ("Es sind bereits" n ...).
    int zahlKlick(int n);
    // An extra-number button: 0 when taken, 2 for a third star; -1 when the button is not enabled.
    int sternKlick(int n);
    // "L": removes the number of the last filled place.
    void letzteEntfernen();
    void leeren();
    // A stored draw reached by its date: all stars or Traumzahlen become clickable.
    void sterneFreigeben();
    // Shows a stored draw: its seven fields in the places, entry count 7, its stars taken.
    void ziehungSetzen(const core::DrawRecord& satz);

private:
    void sterneSetzen(bool an);

    int spiel_;
    std::array<int, 8> zah_{};
    int anzahl_ = 0;
    std::array<bool, core::kExtraPlaetze> stern_{};
};

class JokerEingabe {
public:
    // The first empty place gets the digit; false when place 6 is already filled.
    bool ziffer(int d);
    void leeren() { jok_.fill(-1); }
    int platz(int i) const { return jok_[i]; } // 0..9, -1 empty
    void setzen(const QByteArray& joker);       // from a stored draw, a blank giving an empty place
    QString text() const;                       // the digits in order
private:
    std::array<int, 7> jok_{-1, -1, -1, -1, -1, -1, -1};
};

} // namespace draws
