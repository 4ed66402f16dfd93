#pragma once
// "ZAHLENKOMBINATION - Zahlennachbarn": the selected draws that hold all numbers
// chosen on the board, with their distances; "Kombinationen" opens Form54.
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/trefferliste.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace stats {

class Form16 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form16(QWidget* parent = nullptr);

    void berechnen();
    void leer() override { leeren(); }
    void leeren();
    std::vector<int> gewaehlt() const { return gewaehlt_; }

protected:
    void spielEinrichten() override;
    void okKlick() override { berechnen(); }

private:
    void zahlKlick(int z);
    void letzteLoeschen();
    void zahlenZeigen();
    int hoechstens() const;

    std::vector<int> gewaehlt_;
    std::array<QPushButton*, core::kZahlPlaetze> zahl_{};
    std::array<QLabel*, 7> zah_{};
    QLabel* label4_ = nullptr;
};

} // namespace stats
