#pragma once
// "ZAHLENKOMBINATION - Einerstellen": the selected draws in which 2, 3, 4 or 5
// numbers share their last digit, the hit list of a chosen count, and the
// proposal for filter entry 30.
#include "stats/combinations/einerstellen.h"
#include "stats/combinations/kategorienfenster.h"

namespace stats {

class Form17 : public Kategorienfenster {
    Q_OBJECT
public:
    explicit Form17(QWidget* parent = nullptr);

protected:
    KategorienErgebnis zaehlen(const Periode& p, int positionen) const override { return einerstellen(p, positionen); }
    QString vorschlagBerechnen(const std::array<int, 8>& anzahl, int n, int s) const override
    {
        return einerVorschlag(anzahl, n, s);
    }
};

} // namespace stats
