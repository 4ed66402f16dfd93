#pragma once
// The count table shared by the even/odd and the left/right windows: two rows,
// chosen by Option2_1 / Option2_2 beside their captions Label1_2 / Label1_0,
// and the columns k = 3..6 with the counts Label9_k (row 1) and Label9_<k+4>
// (row 2) above the column option Option1_k; the heading "6 Zahlen" (Label1_4)
// of the last column, and below the table the proposal line Label8_0 with the
// hidden values Label8_1 and Label8_2.
//
// Plain part: ZweizeilenErgebnis, the counts and hits behind such a table.
// Zweizeilenfenster: what the two windows with such a table do alike.
#include "stats/combinations/fensterteile.h"
#include "stats/numbers/statistikrahmen.h"
#include "stats/numbers/trefferliste.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QObject;
class QRadioButton;
class QWidget;

namespace stats {

struct ZweizeilenErgebnis {
    using Treffer = std::array<std::array<std::vector<int>, 7>, 3>; // [row 1..2][k 3..6], records ascending

    std::array<std::array<int, 7>, 3> anzahl{}; // [row 1..2][k 3..6]
    TrefferTabelle treffer;                     // key: 10 * row + k
    static int schluessel(int zeile, int k) { return 10 * zeile + k; }
    static ZweizeilenErgebnis aus(Treffer treffer);
};

struct Zweizeilentafel {
    // Places the controls in rows 0..4 of `raster` (row captions in column 0,
    // k in column k - 2); row 1 and column 3 are chosen, the column options disabled.
    Zweizeilentafel(QGridLayout* raster, QWidget* eltern, QObject* gruppenEltern, const QString& zeile1,
                    const QString& zeile2, int spaltenBreite);

    // Counts above zero of columns 3..bis; a column with any enables its option.
    void zaehlerZeigen(const std::array<std::array<int, 7>, 3>& anzahl, int bis);
    // Empty counts and proposal, disabled column options.
    void leeren();
    // Five numbers per tip: the column "6 Zahlen" is covered.
    void sechsteSpalte(bool an);
    int zeile() const;  // 1 or 2
    int spalte() const; // 3..6

    QButtonGroup* zeilen = nullptr;  // ids 1, 2
    QButtonGroup* spalten = nullptr; // ids 3..6
    std::array<QRadioButton*, 3> option2{};
    std::array<QLabel*, 3> zeilenText{}; // [1] Label1_2, [2] Label1_0
    std::array<QLabel*, 11> label9{};
    std::array<QRadioButton*, 7> option1{};
    QLabel* kopf6 = nullptr;
    std::array<QLabel*, 3> vorschlag{}; // Label8_0 .. Label8_2
};

// A window's Detail: the hits of row `zeile`, column k in the list; an empty list without any.
void zweizeilenDetail(Trefferliste& liste, const ZweizeilenErgebnis& e, int zeile, int k);

// A statistics window with a Zweizeilentafel in its Frame2 and the hit list of
// the chosen row and column (Form15, Form46).
class Zweizeilenfenster : public Statistikrahmen {
    Q_OBJECT
public:
    // The hits of the chosen row and column in the list.
    void Detail();

protected:
    using Statistikrahmen::Statistikrahmen;

    // Frame2 with the heading `kopf` in row 0 from column `kopfAb` over
    // `kopfBreite` columns and the table below it; a click on a row or column
    // option shows its hits. The window places the group box.
    Zaehlrahmen tafelAnlegen(const QString& titel, const QString& kopf, int kopfAb, int kopfBreite, const QString& zeile1,
                            const QString& zeile2);
    Zweizeilentafel& tafel() { return *tafel_; }
    const Zweizeilentafel& tafel() const { return *tafel_; }
    // Empties the counts, the proposal, the list and the result; row and column as the options show them.
    void tafelLeeren();
    // A computation: `zaehlen` counts the period's draws, the table shows the
    // counts, `vorschlagen` shows the proposal (false: none to save), then the
    // hits of the choice follow.
    void zaehlenUndZeigen(const std::function<ZweizeilenErgebnis(const Periode&)>& zaehlen,
                          const std::function<bool(const Periode&)>& vorschlagen);
    // The proposal line `satz` and the two values it proposes (kept for speichern).
    void vorschlagZeigen(const QString& satz, const QString& erster, const QString& zweiter);
    const QString& vorschlagWert(int i) const { return vorschlagWerte_[static_cast<std::size_t>(i - 1)]; }

    ZweizeilenErgebnis ergebnis_;
    int zeile_ = 1;     // the chosen row
    int kategorie_ = 3; // the chosen column k

private:
    std::optional<Zweizeilentafel> tafel_;
    std::array<QString, 2> vorschlagWerte_{}; // shown hidden in Label8_1 and Label8_2
};

} // namespace stats
