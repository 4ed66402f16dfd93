#pragma once
// "ZAHLENKOMBINATION - in einer senkrechten Linie der Zahlentabelle": the
// selected draws with exactly k numbers in one column of the number table,
// k = 2..zahlenJeTipp, and the proposal for filter entry 27.
#include "stats/combinations/kategorienfenster.h"

namespace stats {

class Form18 : public Kategorienfenster {
    Q_OBJECT
public:
    explicit Form18(QWidget* parent = nullptr);

protected:
    KategorienErgebnis zaehlen(const Periode& p, int positionen) const override { return spaltenZaehlen(p, positionen); }
    QString vorschlagBerechnen(const std::array<int, 8>& anzahl, int n, int s) const override
    {
        return spaltenVorschlag(anzahl, n, s);
    }
};

} // namespace stats
