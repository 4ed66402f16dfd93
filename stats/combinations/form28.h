#pragma once
// "RUNDENVERGLEICHE - Vorrundengleiche": the selected draws that repeat exactly
// k numbers of the selected draw before them, and the proposal for entry 26.
#include "stats/combinations/kategorienfenster.h"

namespace stats {

class Form28 : public Kategorienfenster {
    Q_OBJECT
public:
    explicit Form28(QWidget* parent = nullptr);

protected:
    KategorienErgebnis zaehlen(const Periode& p, int positionen) const override { return vorrundenZaehlen(p, positionen); }
    QString vorschlagBerechnen(const std::array<int, 8>& anzahl, int n, int s) const override
    {
        return vorrundenVorschlag(anzahl, n, s);
    }
};

} // namespace stats
