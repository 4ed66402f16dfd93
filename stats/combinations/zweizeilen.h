#pragma once
// The count table shared by the even/odd and the left/right windows: two rows,
// chosen by Option2_1 / Option2_2 beside their captions Label1_2 / Label1_0,
// and the columns k = 3..6 with the counts Label9_k (row 1) and Label9_<k+4>
// (row 2) above the column option Option1_k; the heading "6 Zahlen" (Label1_4)
// of the last column, and below the table the proposal line Label8_0 with the
// hidden values Label8_1 and Label8_2.
//
// Plain part: ZweizeilenErgebnis, the counts and hits behind such a table.
#include "stats/numbers/trefferliste.h"

#include <QString>
#include <array>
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

} // namespace stats
