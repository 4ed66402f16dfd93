#pragma once
// The hit list of the statistics windows that sort the selected draws into
// categories (Joker endings, pairs, even/odd runs, set search, last digits,
// columns, repeats, halves).
//
// Plain part (no widgets):
//   TrefferTabelle  the hits per category, record numbers ascending; a draw is
//                   taken at most once per category. Category keys are any int
//                   (a window whose category is a pair encodes it, e.g. 10 * a + b).
//   trefferZeilen   the lines of a category: line 0 the summary Str(d) " >" Str(a),
//                   lines 1..m the stored date, "    +" and Str(gap); gaps in draws
//                   of the selection, the first counted from record 1 of the file
//                   minus 1, d = selected draws after the last hit up to the end
//                   of the period, a = mean gap rounded half to even.
//   suchZeilen      the set search's lines: date, "   +" and Str of the distance in
//                   selected draws (the first hit: its place among them); no summary.
//
// Widget part: Trefferliste makes and drives the controls of one window's list:
//   List1, the position label Label13, the summary label (name from the Art),
//   and the number cells <zellen>_1..7 in their cell shapes Shape1_<zellen>_i.
//   nebeneinander() places them as most windows do.
//   zeigen(hits)  fills the list (the window's Detail): nothing but empty
//                 controls when there are no hits, otherwise the lines, the
//                 summary, the first line selected and shown in the cells, the
//                 keyboard focus in the list.
//   leeren()      empties list, labels and cells (part of the window's clear).
//   A click or a moved selection shows that draw in the cells; Enter and a
//   double click open the draw browser at it (gesamt, platform::ziehungZeigen);
//   an empty list does nothing.
//   zeileGezeigt(satz) is emitted after a line's draw is in the cells, for a
//   window that shows more of it (the Joker window's date).
//   Cells by game: main numbers in cells 1..zahlenJeTipp, EuroMillionen stars in
//   cells 6 and 7 (star colour), Lotto Plus without cell 7, EuroDreams the
//   Traumzahl in cell 7 (star colour); the Joker variant shows the six Joker
//   digits in cells 1..6 instead.
#include "stats/numbers/periode.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QWidget;

namespace stats {

class TrefferTabelle {
public:
    void leeren() { treffer_.clear(); }
    // Records draw `satz` as a hit of `kategorie` unless it is already its last hit.
    void erfassen(int kategorie, int satz);
    // The whole column at once (records ascending), replacing what it held.
    void setzen(int kategorie, std::vector<int> treffer) { treffer_[kategorie] = std::move(treffer); }
    const std::vector<int>& treffer(int kategorie) const;
    int anzahl(int kategorie) const { return static_cast<int>(treffer(kategorie).size()); }

private:
    std::map<int, std::vector<int>> treffer_;
};

// Lines 0..m of a category (see above); just the empty line 0 when there is no hit.
QStringList trefferZeilen(const Periode& p, const std::vector<int>& treffer);
// The set search's lines 1..m (no line 0).
QStringList suchZeilen(const Periode& p, const std::vector<int>& treffer);

// The variants of the hit list.
struct TrefferlistenArt {
    enum Zeilen { Abstaende, Suche };
    QString zellen = QStringLiteral("Label3"); // names of the cells: Label3_1 .. Label3_7
    QString summe = QStringLiteral("Label1");  // name of the summary label
    Zeilen zeilen = Abstaende;                 // Suche: the set search's lines, no summary
    bool fokusAuchLeer = false;                // the list takes the focus also without hits
    bool joker = false;                        // cells 1..6 show the Joker's digits
};

class Trefferliste : public QObject {
    Q_OBJECT
public:
    // Makes the controls as children of `eltern`; liste() and zellenZeile() are
    // placed by the window in its own layout.
    Trefferliste(QWidget* eltern, TrefferlistenArt art = {});

    QListWidget* liste() const { return list1_; }
    QLabel* summe() const { return summe_; }
    QLabel* position() const { return label13_; }
    QWidget* zellenZeile() const { return zellenZeile_; }
    QLabel* zelle(int i) const { return zellen_[i]; }
    // The usual placing: the list, and beside it summary, position and cells
    // one below the other, then `darunter` (if any) left-aligned.
    QHBoxLayout* nebeneinander(QWidget* darunter = nullptr) const;

    // The per-game look of the cells, for the game the window was loaded for.
    // While another game is current, showing or browsing a hit says so and
    // does nothing: the same record number is another draw there.
    void spielEinrichten(int spielArt);
    // Detail: fills the list with these hits (record numbers ascending).
    void zeigen(const std::vector<int>& treffer);
    // A list of the window's own lines, line j showing record saetze[j] (the
    // Joker overview); no summary; first line selected, focus in the list.
    void zeigenZeilen(const std::vector<int>& saetze, const QStringList& zeilen);
    void leeren();
    // Opens the draw browser at the draw of the selected line; nothing on an empty list.
    void gesamt();
    // The record of the selected line, 0 when none.
    int ausgewaehlterSatz() const;

signals:
    void zeileGezeigt(int satz);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void zeileZeigen(int j);
    void zellenLeeren();
    bool spielUnveraendert() const;

    TrefferlistenArt art_;
    int spielArt_ = 0;
    std::vector<int> treffer_;
    QListWidget* list1_ = nullptr;
    QLabel* summe_ = nullptr;
    QLabel* label13_ = nullptr;
    QWidget* zellenZeile_ = nullptr;
    QLabel* zellen_[8] = {};
    QLabel* formen_[8] = {};
};

} // namespace stats
