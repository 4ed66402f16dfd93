#pragma once
// The slip preview: the slips of the game chosen in the slip printing window,
// one at a time, with an "X" in every cell a tip marks. One window per slip
// type ("Form59" 6 aus 45 and Lotto Plus, "Form60" EuroMillionen, "Form57"
// EuroDreams). It copies the tips (at most 32000) when it opens, so a game
// chosen, changed or deleted afterwards never reaches it.
#include "output/scheinlayout.h"

#include <QByteArray>
#include <QWidget>
#include <vector>

class QLabel;
class QScrollBar;

namespace output {

class Wettschein : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kHoechstens = 32000;

    explicit Wettschein(ScheinTyp typ);

    // Shows the marks of the slip chosen on the scroll bar.
    void zeigen();
    // Empties every cell.
    void leeren();

    qint64 tippAnzahl() const { return tippAnzahl_; }
    // The cell label of number (or star, Traumzahl) `wert` in field f.
    QLabel* zelle(int f, int wert, bool extra = false) const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    ScheinTyp typ_;
    QByteArray tipps_;
    qint64 tippAnzahl_ = 0;
    std::vector<std::vector<QLabel*>> zahlZellen_;   // [field - 1][value]
    std::vector<std::vector<QLabel*>> extraZellen_;
    QScrollBar* vscroll1_ = nullptr;
    QLabel* label16_ = nullptr;
};

} // namespace output
