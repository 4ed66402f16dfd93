#pragma once
// Quota and winner statistics: per prize class the highest, lowest or average
// quota, the payout, or the most, fewest, average or total winners over the
// selected draws; an extreme value names its draw and opens it on a click.
#include "evaluation/fensterteile.h"
#include "evaluation/quoten.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace evaluation {

class Form51 : public QWidget {
    Q_OBJECT
public:
    Form51();

    void waehlen(int index);   // click on Option6(index)
    void ok();
    void leer();
    void zeitraum();
    void detail(int k);        // click on Label8(k)

    // Record number of the draw behind row k (0: none).
    int rangZiehung(int k) const { return rangZiehung_[static_cast<size_t>(k)]; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void aufbauen();
    void zeigen(QuotenWahl wahl, const QuotenErgebnis& e, const std::vector<QuotenZiehung>& ziehungen);

    int spielArt_ = 0;
    int rangAnzahl_ = 8;
    int gewaehlt_ = 7;
    std::array<int, core::kMeisteKlassen + 1> rangZiehung_{};
    std::array<QLabel*, core::kMeisteKlassen + 1> wert_{};     // Label8(0..13)
    std::array<QLabel*, core::kMeisteKlassen + 1> caption_{};  // row captions 1..13
    std::array<QRadioButton*, 10> option6_{};
    teile::PeriodenZeile periode_;
    QLabel* kopfLinks_ = nullptr;
    QLabel* kopfRechts_ = nullptr;
    QLabel* gesamtCaption_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QWidget* frame2_ = nullptr;
    QWidget* frame5_ = nullptr;
    QWidget* frame6_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace evaluation
