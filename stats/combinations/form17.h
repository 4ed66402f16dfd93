#pragma once
// "ZAHLENKOMBINATION - Einerstellen": the selected draws in which 2, 3, 4 or 5
// numbers share their last digit, the hit list of a chosen count, and the
// proposal for filter entry 30.
#include "stats/combinations/einerstellen.h"
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/trefferliste.h"

#include <array>

class QLabel;
class QRadioButton;

namespace stats {

class Form17 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form17(QWidget* parent = nullptr);

    void wieoft();
    void Detail();
    void gesamt() { liste_->gesamt(); }
    void leer() override { leeren(); }
    void leeren();
    Trefferliste* trefferliste() const { return liste_; }

protected:
    void spielEinrichten() override;
    void okKlick() override;
    pool::FilterTexte vorschlagTexte() const override;

private:
    int kategorie_ = 2;
    EinerErgebnis ergebnis_;
    Trefferliste* liste_ = nullptr;
    std::array<QLabel*, 6> label9_{};
    std::array<QRadioButton*, 6> option1_{};
    QLabel* vorschlag_ = nullptr;
};

} // namespace stats
