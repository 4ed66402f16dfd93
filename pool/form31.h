#pragma once
// The pool test "SPIELZAHLEN-AUSWERTUNG": tests the saved pool, or the numbers
// of a saved game, against the selected draws of the period, lists the draws
// per hit class, shows a listed draw on the balls and opens the draw browser
// at it; "zurück" offers to save the tested numbers as the pool.
//
// Control arrays are named with their index after an underscore ("Option1_7").
#include "pool/pooltest.h"
#include "pool/zahlenpool.h"

#include "platform/dialog.h"
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pool {

class Form31 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form31(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void aufbauen();
    // The window's operations.
    void wieoft();
    void gesamt();
    void leeren();
    void laden();
    void spZahlLaden();
    void leeren1();

    void list1Klick(int zeile);
    void list2Klick();
    void option3Klick(int i);
    void zeitraumKlick();
    void beendenKlick();
    void poolZeigen();
    void zeitraumZeigen();
    void klassenZuruecksetzen();
    int gewaehlteKlasse() const;

    int spielArt_ = 0;
    int max_ = 0;
    Zahlenpool pool_;              // testZahlen and testSterne
    std::vector<TestZeile> zeilen_; // per line of List1 the listed draw

    std::array<QLabel*, core::kZahlPlaetze> zah_{};
    std::array<QRadioButton*, 8> option1_{};
    std::array<QLabel*, 8> label9_{};
    std::array<QRadioButton*, 3> option3_{};
    std::array<QLabel*, 8> label8_{};
    std::array<QLabel*, 8> picture1_{};
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label6_7_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label7_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace pool
