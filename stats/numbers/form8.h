#pragma once
// "wie oft gezogen - je Zahl": how often each number was drawn over the
// selected draws, in five views (all positions, one position, jackpot draws,
// draws after a jackpot draw), by number or by count, as counts or shares,
// optionally cumulated; the 66 star pairs for EuroMillionen, the Traumzahl for
// EuroDreams; the grid goes to the chart. Computes at load.
#include "stats/numbers/haeufigkeit.h"
#include "stats/numbers/statistikrahmen.h"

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

    QScrollBar* hScroll1_ = nullptr;
    QLabel* label8_ = nullptr;
    std::array<QCheckBox*, 3> check2_{};
    QCheckBox* check3_ = nullptr;
    QLabel* label4_2_ = nullptr;
    QWidget* frame4_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    QWidget* extra_ = nullptr;
    std::array<QLabel*, 54> zahlExtra_{};
    std::array<QLabel*, 54> istExtra_{};
    std::array<QLabel*, 67> label1_{};
    std::array<QLabel*, 67> label6_{};
};

} // namespace stats
