#pragma once
// The tip evaluation: every tip of a saved game over the selected draws of
// the period; the most successful tip by value or by count, its wins per
// class, and the tips that never won. Set up for the game current at load.
#include "core/gameprofile.h"
#include "core/spieldatei.h"
#include "evaluation/fensterteile.h"
#include "evaluation/periode.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;

namespace evaluation {

class Form41 : public QWidget {
    Q_OBJECT
public:
    Form41();

    void spielWaehlen(int zeile);
    void start();
    void leeren();
    void klasseWaehlen(int klasse); // click on Option2(klasse)
    void zeitraum();

    int gewaehlteKlasse() const { return gewaehlteKlasse_; }
    const TippErgebnis& ergebnis() const { return ergebnis_; }

    // Test seam: called after every block of tips, before Escape is polled.
    std::function<void(qint64 erledigt)> blockHaken;
    qint64 blockTipps = 256;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    teile::SpielListe spielListe();

private:
    void aufbauen();
    void check1Geklickt();
    void check2Geklickt();

    int spielArt_ = 0;
    int gewaehlteKlasse_ = 1;
    core::SpielDatei spiel_;
    QString spielEintrag_;
    TippErgebnis ergebnis_;

    teile::SpielKasten spiele_;
    QRadioButton* at_ = nullptr;
    QRadioButton* lp_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    std::array<QRadioButton*, core::kKlassenPlaetze> option2_{};
    std::array<QLabel*, core::kKlassenPlaetze> caption_{};
    std::array<QLabel*, core::kKlassenPlaetze> label15_{};
    std::array<QLabel*, 8> label3_{};
    teile::PeriodenZeile periode_;
    QLabel* label4_ = nullptr;
    QLabel* label8_0_ = nullptr;
    QLabel* label22_ = nullptr;
    QLabel* label21_12_ = nullptr;
    QLabel* label9_0_ = nullptr;
    QLabel* label9_10_ = nullptr;
    QLabel* label13_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    QPushButton* zeitraum_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace evaluation
