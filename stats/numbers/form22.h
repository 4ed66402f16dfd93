#pragma once
// "ZULETZT GEZOGEN": the date of the last selected draw of every number, by
// number or by date, with how many draws ago; with "fällige Zahlen" the due
// numbers, by number (overdue ones red) or as a list of the overdue numbers.
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/zuletzt.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace stats {

class Form22 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form22(QWidget* parent = nullptr);
    void wieoft(int modus);
    void leer() override;

protected:
    void spielEinrichten() override;

private:
    void check2Klick();
    void optionKlick();

    QCheckBox* check2_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    QWidget* frame3_ = nullptr;
};

} // namespace stats
