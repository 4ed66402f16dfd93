#pragma once
// "RUNDENVERGLEICHE - nachfolgende Zahl": which numbers followed a chosen
// number of a chosen draw at the same place in the next selected draw.
#include "stats/combinations/nachfolgend.h"
#include "stats/numbers/statistikrahmen.h"

#include <array>
#include <optional>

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

    QScrollBar* hscroll1_ = nullptr;
    QScrollBar* hscroll2_ = nullptr;
    std::array<QLabel*, 3> label1_{};
    std::array<QLabel*, 8> label8_{};
    std::array<std::optional<int>, 8> gezogen_{}; // number shown in Label8_i
    std::array<QLabel*, 7> picture2_{};
    std::array<QLabel*, 51> label3_{};
    QLabel* label9_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QListWidget* list1_ = nullptr;
};

} // namespace stats
