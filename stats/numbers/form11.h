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
    std::array<QLineEdit*, 4> bis_{}; // Text1_g: upper bound of group g
    std::array<QLabel*, 4> von_{}; // Label5_g: lower bound of group g
    std::array<int, 4> unten_{}; // lower bound shown in Label5_g, 0 while empty
    std::array<QLabel*, 4> summe_{};   // Label1(1..3)
    std::array<QLabel*, 6> verteilung_{}; // Label2_0..5: draws per group or pair of groups
    QLabel* hoechsteText_ = nullptr; // Label8: the highest number, in the heading
    QLabel* nText_ = nullptr; // Label6: the numbers counted per draw, in the heading
    QLabel* nSchieberText_ = nullptr; // Label1_7: "n Zahlen" beside the scroll bar
    QScrollBar* nSchieber_ = nullptr; // HScroll1: how many numbers of each draw are counted
    QCheckBox* prozentuell_ = nullptr; // Check2
};

} // namespace stats
