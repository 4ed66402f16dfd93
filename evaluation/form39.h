#pragma once
// The period evaluation: one saved game against every selected draw of the
// period, one line per draw with hits, class totals, the result with or
// without the stake, the draw browser at a line, and (6 aus 45) the TopTipp
// file over the period. Set up for the game current at load.
#include "core/gameprofile.h"
#include "core/spieldatei.h"
#include "evaluation/fensterteile.h"
#include "evaluation/periode.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace evaluation {

class Form39 : public QWidget {
    Q_OBJECT
public:
    Form39();

    void spielWaehlen(int zeile); // click on a game
    void starten();               // the run on the open game
    void leer();
    void gesamt();                // the draw browser at the selected line
    void topTippWaehlen(int zeile);
    void topTippAuswerten(int zeile);
    void zeitraum();

    const PeriodenStand& stand() const { return stand_; }
    // Record number of each result line (index = line).
    const std::vector<int>& ziehungJeZeile() const { return ziehungJeZeile_; }

    // Test seam: called after every draw, before Escape is polled.
    std::function<void(int gelaufen)> ziehungHaken;
    // Test seam: called as the TopTipp run goes on (TopTipps done), before Escape is polled.
    std::function<void(qint64 erledigt)> topTippHaken;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    teile::SpielListe spielListe();

private:
    void aufbauen();
    void listenBreiteSetzen();
    void ergebnis();
    int zeilen() const { return rangZeilen(spielArt_); }

    int spielArt_ = 0;
    core::SpielDatei spiel_;
    QString spielEintrag_;
    std::int64_t einsatzCent_ = 0;   // stake of one draw
    bool ergebnisDa_ = false;
    PeriodenStand stand_;
    std::vector<int> ziehungJeZeile_;

    QListWidget* list1_ = nullptr;
    teile::SpielKasten spiele_;
    QListWidget* list3_ = nullptr;
    QRadioButton* at_ = nullptr;
    QRadioButton* lp_ = nullptr;
    QRadioButton* mit_ = nullptr;
    QRadioButton* ohne_ = nullptr;
    teile::PeriodenZeile periode_;
    QLabel* label10_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* label21_ = nullptr;
    QLabel* label7_ = nullptr;
    std::array<QLabel*, core::kKlassenPlaetze> caption_{};
    std::array<QLabel*, core::kKlassenPlaetze> summe_{};
    QProgressBar* fortschritt_ = nullptr;
    QPushButton* zeitraum_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace evaluation
