#pragma once
// "WIE OFT GEZOGEN - mit 2. Zahl oder nach Datum (Tag)": how often each number
// was drawn in the draws holding a chosen number N, or in the draws on day D
// of a month, by number or by count, as counts or shares; the grid goes to
// the chart.
#include "stats/numbers/statistikrahmen.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace stats {

class Form9 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);
    void wieoft(int modus);
    void leer() override;

protected:
    void spielEinrichten() override;
    void nachZeitraum() override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void wahlKlick();
    void textAenderung();
    bool nachZahl() const;

    std::array<QRadioButton*, 3> wahl_{};
    QLineEdit* text1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label10_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QWidget* frame3_ = nullptr;
};

} // namespace stats
