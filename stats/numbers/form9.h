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
    QLineEdit* eingabe_ = nullptr; // Text1: the second number or the day
    QLabel* bereich_ = nullptr; // Label1: what may be entered, "(1 -45)" or "(1 - 31)"
    QLabel* eingabeText_ = nullptr; // Label9: "mit Zahl" or "Tag  ="
    QLabel* gezogenText_ = nullptr; // Label10: "gezogen" after a number
    QCheckBox* prozentuell_ = nullptr; // Check2
    QWidget* frame3_ = nullptr; // Frame3: empty, hidden for Euro-Lotto
};

} // namespace stats
