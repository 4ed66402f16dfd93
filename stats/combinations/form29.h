#pragma once
// "RUNDENVERGLEICHE - nachfolgende Zahl": which numbers followed a chosen
// number of a chosen draw at the same place in the next selected draw.
#include "stats/combinations/nachfolgend.h"
#include "stats/numbers/statistikrahmen.h"

#include <array>
#include <optional>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollBar;

namespace stats {

class Form29 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form29(QWidget* parent = nullptr);
    void wieoft();
    void schreib();
    void leeren();
    void leer() override;

protected:
    void spielEinrichten() override;
    void nachZeitraum() override;

private:
    void aufLetzteZiehung();
    // The draw scroll bar on the latest of `anzahl` selected draws, shown, without a count.
    void schieberAufLetzte(int anzahl);
    int stelle() const;

    QScrollBar* ziehungSchieber_ = nullptr; // HScroll1: the selected draw
    QScrollBar* stelleSchieber_ = nullptr; // HScroll2: the place of its number
    std::array<QLabel*, 3> datum_{}; // Label1_0..2: date, week and weekday of the draw
    std::array<QLabel*, 8> zahlen_{}; // Label8_i: its numbers
    std::array<std::optional<int>, 8> gezogen_{}; // number shown in Label8_i
    std::array<QLabel*, 7> marke_{}; // Picture2_i: the mark under the chosen place
    QHBoxLayout* zellenReihe_ = nullptr; // the columns of cell and mark
    std::array<QLabel*, core::kZahlPlaetze> nachfolger_{}; // Label3_y: the numbers drawn after it
    QLabel* gewaehlt_ = nullptr; // Label9: the chosen number
    QRadioButton* nachZahl_ = nullptr; // Option1_1: the list by number
    QRadioButton* nachHaeufigkeit_ = nullptr; // Option1_2: the list by frequency
    QListWidget* liste_ = nullptr; // List1
};

} // namespace stats
