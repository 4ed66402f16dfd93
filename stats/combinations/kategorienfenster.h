#pragma once
// The windows that count the selected draws in categories "exactly k numbers",
// k = 2..zahlenJeTipp (at most bisKategorie), show the counts with an option
// per category, list the hits of the chosen one and propose one filter entry
// by the tenth rule (same last digit, numbers in one column, repeats from the
// previous draw). Each has "mit  ZZ" (Label3_0), ok, speichern and a wait label;
// the proposal Label8_1 stands in the gap after " Vorschlag: max. " of its sentence.
#include "stats/combinations/kategorien.h"
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/trefferliste.h"

#include <array>

class QGridLayout;
class QLabel;
class QRadioButton;

namespace stats {

// What sets one such window apart besides its frame; the entries stand in the
// table of kategorienfenster.cpp.
struct KategorienArt {
    QString name{};                  // "Form17"
    QString zaehlMaske{};            // mask of the count labels
    QString vorschlagSatz{};         // Label8_0
    int eintrag = 0;               // filter entry of the proposal
    bool listeVerstecken = false;  // the clear method hides List1, ok shows it
    int bisKategorie = 6;          // 5: no column "6 Zahlen" (Label3_8) at all
};

class Kategorienfenster : public Statistikrahmen {
    Q_OBJECT
public:
    explicit Kategorienfenster(const QString& name, QWidget* parent = nullptr);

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
    QLabel* vorschlag_ = nullptr; // Label8_1
    QString vorschlagWert_;       // what it shows, for speichern
};

} // namespace stats
