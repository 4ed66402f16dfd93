#pragma once
// "WIE OFT GEZOGEN - je Gruppe": numbers per group of about ten in the
// selected draws, and the proposal for filter entry 22.
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/zehnergruppen.h"

#include <array>

class QLabel;

namespace stats {

class Form10 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);
    void wieoft();
    void leer() override;

protected:
    void spielEinrichten() override;
    void okKlick() override { wieoft(); }
    pool::FilterTexte vorschlagTexte() const override;

private:
    std::array<QLabel*, 31> zellen_{}; // Label2_i: draws with c numbers in group g, i = 5 (c - 1) + g
    std::array<QLabel*, 8> label3_{}; // Label3_0..5: row captions; Label3_6 the proposal, Label3_7 its value
    QString vorschlag_; // the suggestion shown in Label3_7
    QLabel* kopf_ = nullptr; // Label4_1: the heading of the groups
    QLabel* kopfHoechste_ = nullptr; // Label4_2: the highest number, ending the heading
};

} // namespace stats
