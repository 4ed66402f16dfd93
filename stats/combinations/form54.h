#pragma once
// "ZAHLENKOMBINATION - gleiche Zahlenkombinationen": the combinations of k
// numbers (2..6) drawn together in more than one selected draw, by numbers or
// by frequency. Opened without blocking by Form16; Escape can stop the count.
#include "stats/combinations/teilmengen.h"
#include "stats/numbers/statistikrahmen.h"

#include <array>

class QLabel;
class QListWidget;
class QRadioButton;

namespace stats {

class Form54 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form54(QWidget* parent = nullptr);

    void wieoft();
    void leer() override { leeren(); }
    void leeren();
    int k() const { return k_; }

protected:
    void spielEinrichten() override;
    void okKlick() override { wieoft(); }

private:
    void nummKlick();
    void listeFuellen(const std::vector<Teilmenge>& eintraege, bool mitBlankAmEnde);

    int k_ = 2;
    std::vector<Teilmenge> ergebnis_; // by key ascending
    std::array<QRadioButton*, 7> option1_{};
    QLabel* sechsZahlen_ = nullptr; // Label3_4, the caption of Option1_6
    QLabel* label13_ = nullptr;
    QListWidget* list1_ = nullptr;
};

} // namespace stats
