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
    QScrollBar* ziehungSchieber_ = nullptr; // HScroll1: the draw whose Joker is taken
    QLineEdit* joker_ = nullptr; // Text1: the Joker compared
    QLabel* datum_ = nullptr; // Label8: the date of that draw
    QCheckBox* uebersicht_ = nullptr; // Check1: the sorted overview of all Jokers
    std::array<QLabel*, 7> endung_{}; // Label1_k: the last k digits
    std::array<QLabel*, 7> treffer_{}; // Label9_k: how many draws share them
    std::array<int, 7> gezeigt_{}; // count shown in Label9_k, 0 while empty
    std::array<QRadioButton*, 7> option1_{}; // Option1_k: shows those draws in the list
};

} // namespace stats
