#pragma once
// "JOKER - ZAHLEN": the selected draws whose Joker shares the last 6..1 digits
// with a chosen Joker, with their hit lists, or the sorted overview of all Jokers.
#include "stats/numbers/joker.h"
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/trefferliste.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace stats {

class Form13 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);
    void berechnen();
    void Jokberechnen();
    void Detail();
    void leer() override;

protected:
    void okKlick() override;
    void nachZeitraum() override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void bereichSetzen();
    void scrollGeaendert(int r);
    void textGeaendert();
    void endungenFormen();
    void modusKlick();
    int kategorie() const;

    JokerErgebnis ergebnis_;
    QScrollBar* hscroll1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* label8_ = nullptr;
    QCheckBox* check1_ = nullptr;
    std::array<QLabel*, 7> label1_{};
    std::array<QLabel*, 7> label9_{};
    std::array<int, 7> gezeigt_{}; // count shown in Label9_k, 0 while empty
    std::array<QRadioButton*, 7> option1_{};
};

} // namespace stats
