#pragma once
// "ZAHLENKOMBINATION - 2er, 3er, 4er nachfolgende Kombinationen": how often each
// run of 2 to 5 consecutive numbers was drawn, by start number or by count.
// Opened modally by Form14's "Zahlenfolge".
#include "stats/numbers/statistikrahmen.h"

#include <array>

class QRadioButton;

namespace stats {

class Form50 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form50(QWidget* parent = nullptr);

    // modus 0: by start number, 1: by count.
    void berechnen(int modus);
    void leer() override;

protected:
    void spielEinrichten() override;

private:
    int laenge() const; // s: 1..4, the run has s + 1 numbers
    std::array<QRadioButton*, 5> option1_{};
};

} // namespace stats
