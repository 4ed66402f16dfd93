#pragma once
// The tip being put together by hand in the manual-entry window: the seven
// boxes, the fill count, which buttons are enabled, and the refusals.
#include "core/module1.h"

#include <QString>
#include <array>

namespace games {

class TippEingabe {
public:
    explicit TippEingabe(int spielArt);

    int spielArt() const { return spielArt_; }
    int zahlenJeTipp() const { return n_; }
    int hoechsteZahl() const { return h_; }
    // Stars (12) or Traumzahlen (5) the game has; 0 for the others.
    int zusatzAnzahl() const { return zusatz_; }

    int fuellung() const { return fuellung_; }
    int box(int k) const { return box_[k]; } // 1..7, 0 = empty
    const core::Zahlen& tipp() const { return box_; }
    bool zahlAktiv(int z) const { return z >= 1 && z <= h_ && !gewaehlt_[z]; }
    bool zusatzAktiv(int k) const;
    bool okAktiv() const { return ok_; }
    bool zufallAktiv() const { return fuellung_ < n_; }

    // A main number (button or grid cell). Returns the error text, or empty.
    QString zahl(int z);
    // Star or Traumzahl k. Returns the error text, or empty.
    QString zusatz(int k);
    // "?": one random main number not chosen yet (none while the main numbers are complete).
    void zufall();
    // "L": takes back the last filled box.
    void zuruecknehmen();
    // "OK": the line of the finished tip; the entry is cleared. Empty while the tip is incomplete.
    QString uebernehmen();
    void leeren();

private:
    int spielArt_;
    int n_;
    int h_;
    int zusatz_;
    int fuellung_ = 0;
    bool ok_ = false;
    core::Zahlen box_{};
    std::array<bool, core::kZahlPlaetze> gewaehlt_{};
    std::array<bool, core::kExtraPlaetze> zusatzGesperrt_{}; // star buttons disabled one by one
};

} // namespace games
