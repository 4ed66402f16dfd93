#pragma once
// "WIE OFT GEZOGEN - aufgeteilt in 3 Gruppen": draws counted by how many of
// their main numbers fall into three consecutive ranges chosen by the user.
#include "stats/numbers/dreigruppen.h"
#include "stats/numbers/statistikrahmen.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace stats {

class Form11 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form11(QWidget* parent = nullptr);
    void wieoft();
    void leer() override;
    Bereiche bereiche() const;

protected:
    void spielEinrichten() override;
    void okKlick() override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void textGeaendert(int g);
    void enter(int g);
    void fokus(int g);
    void nGeaendert();

    bool laedt_ = false;
    std::array<QLineEdit*, 4> text1_{};
    std::array<QLabel*, 4> label5_{};
    std::array<int, 4> unten_{}; // lower bound shown in Label5_g, 0 while empty
    std::array<QLabel*, 4> summe_{};   // Label1(1..3)
    std::array<QLabel*, 6> label2_{};
    QLabel* label8_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label1_7_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QCheckBox* check2_ = nullptr;
};

} // namespace stats
