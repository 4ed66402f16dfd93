#pragma once
// "wie oft gezogen - je Zahl": how often each number was drawn over the
// selected draws, in five views (all positions, one position, jackpot draws,
// draws after a jackpot draw), by number or by count, as counts or shares,
// optionally cumulated; the 66 star pairs for EuroMillionen, the Traumzahl for
// EuroDreams; the grid goes to the chart. Computes at load.
#include "stats/numbers/haeufigkeit.h"
#include "stats/numbers/statistikrahmen.h"

#include <QSize>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace stats {

class Form8 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form8(QWidget* parent = nullptr);

    void wieoft(int modus);
    void leer() override;
    void tz();

protected:
    void spielEinrichten() override;

private:
    void hScrollAenderung();
    void check3Klick();
    // The main-number view that the star and Traumzahl modes replace: title, grid, scroll bar.
    void normalAnsicht();
    int b() const;

    QScrollBar* ansichtSchieber_ = nullptr; // HScroll1: every place, one place, jackpot draws, after a jackpot draw
    QLabel* ansichtText_ = nullptr; // Label8: names that view
    std::array<QCheckBox*, 3> check2_{}; // Check2_0 prozentuell, Check2_1 kumuliert, Check2_2 "mit  ZZ"
    QCheckBox* sterne_ = nullptr; // Check3: the stars, or the Traumzahl
    QLabel* sterneText_ = nullptr; // Label4_2: "Sternz." or "TZ"
    QWidget* frame4_ = nullptr; // Frame4: empty, hidden for Euro-Lotto
    QGroupBox* paareRahmen_ = nullptr; // Frame5: the 66 star pairs
    QSize groesseVorPaaren_; // the window's size before the star pairs were shown
    QWidget* extra_ = nullptr; // Frame6: cells 51 to 53 of the stars
    std::array<QLabel*, 54> zahlExtra_{};
    std::array<QLabel*, 54> istExtra_{};
    std::array<QLabel*, 67> paarAnzahl_{}; // Label1_k: how often pair k was drawn
    std::array<QLabel*, 67> paar_{}; // Label6_k: the pair
};

} // namespace stats
