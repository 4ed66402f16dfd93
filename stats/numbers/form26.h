#pragma once
// "BEREICH, SUMME - Zahlensumme, Ziffernsumme": the sum or digit sum of every
// selected draw, sorted, with the lowest and highest draw, the average and the
// proposal for filter entries 20/21 or 34/35; Detail opens the last 54 (Form27).
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/summe.h"

#include <array>

class QHBoxLayout;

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
    QRadioButton* zahlensumme_ = nullptr; // Option1_1
    QRadioButton* ziffernsumme_ = nullptr; // Option1_2
    QPushButton* detail_ = nullptr;
    QListWidget* summenListe_ = nullptr; // List1: the sums, sorted
    QLabel* listenPlatz_ = nullptr; // Label4: "j/n", the selected line of the list
    QGroupBox* frame2_ = nullptr; // Frame2: lowest, highest and average sum
    std::array<QLabel*, 6> extremWerte_{}; // Label9_1..5: lowest sum and date, highest sum and date, average
    std::array<QLabel*, 8> niedrigsteZiehung_{}; // Label8_i: the numbers of the draw with the lowest sum
    std::array<QLabel*, 8> hoechsteZiehung_{}; // Label10_i: the numbers of the draw with the highest sum
    std::array<QHBoxLayout*, 2> zellenReihen_{}; // the two rows of cells above
    std::array<QLabel*, 2> vorschlagText_{}; // Label15_0/1: the suggested bounds
    std::array<QString, 2> vorschlag_{}; // the suggested sums shown in Label15_0/1
    std::array<QLabel*, 3> moeglich_{}; // Label13_1/2: the lowest and highest possible sum
};

} // namespace stats
