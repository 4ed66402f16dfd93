#pragma once
// The windows that count the selected draws in categories "exactly k numbers",
// k = 2..zahlenJeTipp (at most bisKategorie), show the counts with an option
// per category, list the hits of the chosen one and propose one filter entry
// by the tenth rule (same last digit, numbers in one column, repeats from the
// previous draw). Each has "mit  ZZ" (Label3_0), ok, speichern and a wait label.
#include "stats/combinations/kategorien.h"
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/trefferliste.h"

#include <array>

class QGridLayout;
class QLabel;
class QRadioButton;

namespace stats {

struct KategorienArt {
    RahmenArt rahmen;              // name, titel and hilfe; the rest is the same for all
    QString zaehlMaske;            // mask of the count labels
    QString vorschlagSatz;         // Label8_0
    int eintrag = 0;               // filter entry of the proposal
    QString warteName = QStringLiteral("Label6"); // object name of the wait label
    bool listeVerstecken = false;  // the clear method hides List1, ok shows it
    int bisKategorie = 6;          // 5: no column "6 Zahlen" (Label3_8) at all
    bool vorschlagInLuecke = false; // Label8_1 in the gap after " Vorschlag: max. ", else after the sentence
};

class Kategorienfenster : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Kategorienfenster(KategorienArt art, QWidget* parent = nullptr);

    void wieoft();
    void Detail();
    void leer() override { leeren(); }
    void leeren();

protected:
    virtual KategorienErgebnis zaehlen(const Periode& p, int positionen) const = 0;
    virtual QString vorschlagBerechnen(const std::array<int, 8>& anzahl, int n, int zahlenJeTipp) const = 0;
    // Room for a window's own guide beside the counts.
    QGridLayout* oben() const { return oben_; }

    void spielEinrichten() override;
    void okKlick() override;
    pool::FilterTexte vorschlagTexte() const override;

private:
    KategorienArt kart_;
    int kategorie_ = 2;
    KategorienErgebnis ergebnis_;
    QGridLayout* oben_ = nullptr;
    std::array<QLabel*, 8> label9_{};
    std::array<int, 8> gezeigt_{}; // count shown in Label9_k, 0 while empty
    std::array<QRadioButton*, 8> option1_{};
    QLabel* kopf6_ = nullptr;
    QLabel* vorschlag_ = nullptr;
};

} // namespace stats
