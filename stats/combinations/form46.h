#pragma once
// "ZAHLENKOMBINATION - linke und rechte Seite der Zahlentabelle": the selected
// draws with exactly k numbers on the left or the right half of the number
// table, the hit list of a chosen (side, k), and the proposals for filter
// entries 32 and 33.
#include "stats/combinations/seiten.h"
#include "stats/combinations/zweizeilen.h"

class QStackedWidget;

namespace stats {

class Form46 : public Zweizeilenfenster {
    Q_OBJECT
public:
    explicit Form46(QWidget* parent = nullptr);

    void wieoft();
    void leer() override;

protected:
    void spielEinrichten() override;
    void nachZeitraum() override;
    void okKlick() override;
    pool::FilterTexte vorschlagTexte() const override;

private:
    void listeZeigen(bool an);
    bool vorschlagen(const Periode& p);

    QStackedWidget* tafel_ = nullptr;
};

} // namespace stats
