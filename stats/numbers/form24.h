#pragma once
// "ZAHLENANALYSE - Zahlenbewertung": every number rated by how far its count
// stays below the expected count plus the draws since it was last drawn, by
// number or by rating; the grid goes to the chart (negative ratings too).
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/zuletzt.h"

class QPushButton;

namespace stats {

class Form24 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form24(QWidget* parent = nullptr);
    void wieoft(int modus);
    void leer() override;

protected:
    void spielEinrichten() override;

private:
    QWidget* frame3_ = nullptr;
};

} // namespace stats
