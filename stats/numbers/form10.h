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
    std::array<QLabel*, 31> label2_{};
    std::array<QLabel*, 8> label3_{};
    QString vorschlag_; // the suggestion shown in Label3_7
    QLabel* label4_1_ = nullptr;
    QLabel* label4_2_ = nullptr;
};

} // namespace stats
