#pragma once
// "ZAHLENANALYSE - Zahlen von / bis ": lowest and highest values per position
// of the sorted draws, with the proposal for filter entries 6 to 17.
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/vonbis.h"

#include <array>

class QLabel;
class QWidget;

namespace stats {

class Form23 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form23(QWidget* parent = nullptr);
    void wieoft();
    void leer() override;

protected:
    void spielEinrichten() override;
    void okKlick() override { wieoft(); }
    pool::FilterTexte vorschlagTexte() const override;

private:
    std::array<QLabel*, 7> label2_{};
    std::array<QLabel*, 7> label8_{};
    std::array<QLabel*, 13> label9_{};
    std::array<QLabel*, 13> label10_{};
    std::array<QString, 13> vorschlag_{}; // the suggested bounds shown in Label10_i
    std::array<QWidget*, 7> zeile_{};
    QWidget* frame5_ = nullptr;
};

} // namespace stats
