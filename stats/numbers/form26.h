#pragma once
// "BEREICH, SUMME - Zahlensumme, Ziffernsumme": the sum or digit sum of every
// selected draw, sorted, with the lowest and highest draw, the average and the
// proposal for filter entries 20/21 or 34/35; Detail opens the last 54 (Form27).
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/summe.h"

#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace stats {

class Form26 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form26(QWidget* parent = nullptr);
    void wieoft();
    void leer() override;
    int modus() const;

protected:
    void spielEinrichten() override;
    void okKlick() override;
    pool::FilterTexte vorschlagTexte() const override;

private:
    void modusKlick();
    void zeileZeigen(std::array<QLabel*, 8>& zellen, int satz);

    int vorschlagModus_ = 1;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* detail_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label4_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QLabel*, 6> label9_{};
    std::array<QLabel*, 8> label8_{};
    std::array<QLabel*, 8> label10_{};
    std::array<QLabel*, 2> label15_{};
    std::array<QString, 2> vorschlag_{}; // the suggested sums shown in Label15_0/1
    std::array<QLabel*, 3> label13_{};
};

} // namespace stats
