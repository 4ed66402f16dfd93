#pragma once
// "ZAHLENKOMBINATION - Zahlenpärchen": the selected draws with one pair, two
// pairs or three neighbouring numbers, their shares and 10 % ratings, the hit
// list of a category, the proposal "J"/"N" for filter entries 18 and 19, and
// the runs window Form50 ("Zahlenfolge").
#include "stats/combinations/paerchen.h"
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/trefferliste.h"

#include <array>

class QLabel;
class QRadioButton;

namespace stats {

class Form14 : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Form14(QWidget* parent = nullptr);

    void wieoft();
    void Detail();
    void leer() override { leeren(); }
    void leeren();

protected:
    void okKlick() override;
    pool::FilterTexte vorschlagTexte() const override;

private:
    int kategorie_ = 1;
    PaerchenErgebnis ergebnis_;
    std::array<QLabel*, 7> label9_{};
    std::array<int, 4> gezeigt_{}; // count shown in Label9_1..3, 0 while empty
    std::array<QRadioButton*, 4> option1_{};
    std::array<QLabel*, 4> label11_{};
    std::array<QString, 4> bewertung_{}; // the rating shown in Label11_k
};

} // namespace stats
