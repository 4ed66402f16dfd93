#pragma once
// "DURCHSCHNITT": the average number per position, the expected count per
// number and the numbers drawn less often than that.
#include "stats/numbers/durchschnitt.h"
#include "stats/numbers/statistikrahmen.h"

#include <array>

class QFrame;
class QHBoxLayout;
class QLabel;

namespace stats {

class Form21 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form21(QWidget* parent = nullptr);
    void wieoft();
    void leeren();
    void leer() override { leeren(); }

protected:
    void spielEinrichten() override;
    void okKlick() override { wieoft(); }

private:
    std::array<QLabel*, 8> mittel_{}; // Label8_i: the average number at place i
    std::array<QFrame*, 7> mittelZelle_{}; // Shape1_i: the frame around Label8_<i + 1>
    std::array<QLabel*, core::kZahlPlaetze> unter_{}; // Label3_i: the numbers drawn less often than expected
    QLabel* erwartung_ = nullptr; // Label1: the expected count per number
    QFrame* line3_ = nullptr; // Line3: hidden for Euro-Lotto
    QHBoxLayout* f2_ = nullptr; // the row of average cells in Frame2
};

} // namespace stats
