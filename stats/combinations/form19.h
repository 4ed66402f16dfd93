#pragma once
// "ZAHLENKOMBINATION - häufige Gruppen (nieder.hoch - gerade.ungerade)": the
// low/high and even/odd groups of the period's draws by frequency, single or
// running, as counts or shares, and the proposal for filter entry 31.
#include "stats/combinations/gruppen.h"
#include "stats/numbers/statistikrahmen.h"

class QCheckBox;
class QLabel;

namespace stats {

class Form19 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form19(QWidget* parent = nullptr);

    void berechnen();
    void leer() override;

protected:
    void spielEinrichten() override;
    void nachZeitraum() override { anzahlSetzen(); }
    void okKlick() override { berechnen(); }
    pool::FilterTexte vorschlagTexte() const override;

private:
    void anzahlSetzen();

    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QString vorschlag_; // the suggested group shown in Label9
};

} // namespace stats
