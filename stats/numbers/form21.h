#pragma once
// "DURCHSCHNITT": the average number per position, the expected count per
// number and the numbers drawn less often than that.
#include "stats/numbers/durchschnitt.h"
#include "stats/numbers/statistikrahmen.h"

#include <array>

class QFrame;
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
    std::array<QLabel*, 8> label8_{};
    std::array<QFrame*, 7> shape1_{};
    std::array<QLabel*, 51> label3_{};
    QLabel* label1_ = nullptr;
    QFrame* line3_ = nullptr;
};

} // namespace stats
