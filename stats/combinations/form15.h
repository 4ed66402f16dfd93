#pragma once
// "ZAHLENKOMBINATION - gerade, ungerade Zahlen": alternating stretches, runs of
// one parity and counts of each parity in three modes, the hit list of a chosen
// cell, and the proposals for filter entry 23 or entries 24 and 25.
#include "stats/combinations/paritaet.h"
#include "stats/combinations/zweizeilen.h"

#include <array>

class QFrame;
class QGroupBox;
class QRadioButton;

namespace stats {

class Form15 : public Zweizeilenfenster {
    Q_OBJECT
public:
    explicit Form15(QWidget* parent = nullptr);

    void wieoft();  // "nachfolgend"
    void wieoft1(); // "abwechselnd"
    void wieoft2(); // "absolut"
    void leer() override;

protected:
    void spielEinrichten() override;
    void okKlick() override;
    pool::FilterTexte vorschlagTexte() const override;

private:
    ParitaetModus modus() const;
    void modusKlick(int i);
    void rechnen(ParitaetModus modus);
    bool vorschlagen(const Periode& p, ParitaetModus modus);

    QGroupBox* frame2_ = nullptr;
    QWidget* frame6_ = nullptr;
    std::array<QRadioButton*, 3> option3_{};
};

} // namespace stats
