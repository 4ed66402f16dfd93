#pragma once
// The period dialog: narrows the evaluation period of the current game with two
// scroll bars over its draws and chooses the draw selection, with live counts
// per selection. It returns nothing: callers read zeitraumVon, zeitraumBis,
// zeitraumText, auswahlText, ziehungsAuswahl and ziehungsListen of core::modul().
//
// An option click sets ziehungsAuswahl at once; OK commits the range and rebuilds
// the draw lists and both texts; the close box commits nothing more. Without any
// draw the dialog offers nothing to choose and OK changes nothing.
#include "platform/flaggen.h"
#include "draws/zeitraum.h"

#include "platform/dialog.h"
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace draws {

class Rollbalken;

class Form4 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form4(QWidget* eltern = nullptr);

private:
    void oeffnen();
    // A moved end of the period: its date and draw in `datum` and `runde`, the count, the list.
    void endeGeaendert(const QScrollBar* schieber, QLabel* datum, QLabel* runde);
    void endeZeigen(int wert, QLabel* datum, QLabel* runde);
    void ziehungen();
    bool zeitraumPruefen();
    void zeitraumKnopf();
    void ok();
    bool keinZeitraum() const;

    ZeitraumZaehler zaehler_;
    bool pruefend_ = false;

    platform::Flaggen flaggen_;
    QGroupBox* frame1_;
    QGroupBox* frame4_;
    Rollbalken* vScroll1_;
    Rollbalken* vScroll2_;
    QLabel* label3_;
    QLabel* label4_;
    QLabel* label7_;
    QLabel* label10_;
    QLabel* label15_;
    QLabel* label16_;
    QLabel* label2_;
    QLabel* label12_;
    QLabel* label13_;
    std::array<QRadioButton*, 6> wota_{};
    std::array<QLabel*, 6> label11_{};
    std::array<QLabel*, 5> label8_{};
    QPushButton* command1_;
    bool abBeginnAngeboten_ = false; // Command1 offers the start in Austria
    QPushButton* ok_;
};

} // namespace draws
