#pragma once
// The pool editor "Spielzahlen": chooses the numbers to play of the current game
// by hand, at random, all at once or from a statistical proposal, and saves
// them as the game's number pool on "zurück".
//
// Every control has an object name for the tests; control arrays are named
// with their index after an underscore ("Command1_0", "Zahl_7", "Text2_3").
#include "core/gameprofile.h"
#include "pool/zahlenpool.h"

#include "platform/dialog.h"
#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pool {

class Form30 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form30(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void aufbauen();
    // The window's operations.
    void laden();
    void schreib();
    void sicht();
    void unsicht();
    void sperren(bool an);
    void fehler();
    bool zurueck(); // asks and saves; false when the pool could not be written

    void vorschlagKlick(int i);
    bool vorschlagRechnen(int i);
    void zahlenEingabe();
    void zahlKlick(int k);
    void zahDoppelklick(int k);
    void stZahlKlick(int k);
    void stZahDoppelklick(int k);
    void alleKlick();
    void zufaKlick();
    void leerenKlick();
    void zeitraumKlick();
    void beendenKlick();
    void pruefKlick();
    void anzahlGeaendert();
    void text2Geaendert(int i);
    void benutzerKlick();
    void abbrechenKlick();

    int anzahl() const;          // the count box read as a number
    void setAnzahl(int n);
    void wahlSetzen(const std::vector<int>& zahlen);
    void sterneZeigen();
    void markieren(int i);
    void zeitraumZeigen();
    Zahlenpool poolAufSchirm() const; // the numbers shown in the tables
    bool hatSterne() const { return sternMax_ > 0; }
    void keineZiehungen();
    // Key filter of the count boxes: digits only; true when the key is dropped.
    bool zifferFilter(QLineEdit* box, QKeyEvent* taste);

    int spielArt_ = 0;
    int max_ = 0;
    int k_ = 6;
    int sternMax_ = 0;
    std::vector<int> wahl_;   // wahlZahlen, entries 1..50
    std::vector<int> sterne_; // sternZahlen in the order of choice

    QLineEdit* text1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label1_5_ = nullptr;
    QComboBox* combo1_ = nullptr;
    std::array<QPushButton*, 10> command1_{};
    std::array<QLabel*, 10> label12_{};
    std::array<QPushButton*, core::kZahlPlaetze> zahl_{};
    std::array<QLabel*, core::kZahlPlaetze> zah_{};
    std::array<bool, core::kZahlPlaetze> zahGezeigt_{}; // Zah_k shows k
    std::array<QPushButton*, core::kExtraPlaetze> stZahl_{};
    std::array<QLabel*, core::kExtraPlaetze> stZah_{};
    QPushButton* alle_ = nullptr;
    QPushButton* zufa_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    std::array<QLineEdit*, 6> text2_{};
    QPushButton* benutzer_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label10_ = nullptr;
    QPushButton* leeren_ = nullptr;
    QPushButton* pruef_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace pool
