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

    QCheckBox* kumuliert_ = nullptr; // Check1
    QCheckBox* prozentuell_ = nullptr; // Check2
    QLabel* gezaehlt_ = nullptr; // Label8: the frame's count, here every record of the period
    QLabel* vorschlagText_ = nullptr; // Label9: the suggested group, bold
    QString vorschlag_; // the suggested group shown in Label9
};

} // namespace stats
