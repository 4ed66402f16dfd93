#pragma once
// "ZAHLENANALYSE - Zahlen von / bis ": lowest and highest values per position
// of the sorted draws, with the proposal for filter entries 6 to 17.
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/vonbis.h"

#include <array>

class QLabel;
class QWidget;

namespace stats {

class Form23 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form23(QWidget* parent = nullptr);
    void wieoft();
    void leer() override;

protected:
    void spielEinrichten() override;
    void okKlick() override { wieoft(); }
    pool::FilterTexte vorschlagTexte() const override;

private:
    std::array<QLabel*, 7> niedrigste_{}; // Label2_p: the lowest number at place p
    std::array<QLabel*, 7> hoechste_{}; // Label8_p: the highest number at place p
    std::array<QLabel*, 13> streifen_{}; // Label9_i: the values below (odd i) and above (even i) the bounds
    std::array<QLabel*, 13> vorschlagText_{}; // Label10_i: the suggested bounds
    std::array<QString, 13> vorschlag_{}; // the suggested bounds shown in Label10_i
    QWidget* frame5_ = nullptr; // Frame5: covers the sixth row for Euro-Lotto
    QLabel* sechsteVon_ = nullptr; // Label3_5: "6. Zahl   von", hidden for Euro-Lotto
    QLabel* sechsteBis_ = nullptr; // Label4_5: its "bis"
};

} // namespace stats
