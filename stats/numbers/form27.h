#pragma once
// "BEREICH, SUMME - Zahlensumme, Ziffernsumme" (detail): the sum or digit sum
// of the last 54 selected draws, by value or by date.
#include "stats/numbers/form25.h"
#include "stats/numbers/statistikrahmen.h"

#include <memory>

class QLabel;
class QRadioButton;

namespace stats {

// "dd.mm.yy - dd.mm.yy" over the listed draws: from the first listed draw
// when more than 53 are selected, else from the period's first record; empty
// for an empty period.
QString summenZeitraum(const Periode& p);

class Form27 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form27(QWidget* parent = nullptr);
    void wieoft(int modus);
    void leer() override;

protected:
    void spielEinrichten() override;

private:
    std::unique_ptr<Letzte54Gitter> gitter_;
    QRadioButton* option1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label10_ = nullptr;
};

} // namespace stats
