/*
 * Builds a per-position table of drawn ranges and fills it from `vonBis` on the loaded period.
 * Each place 1..6 gets a row with its lowest and highest number, two strips of values and two
 * proposal cells. Construction ends with `spielEinrichten`, which for star games hides the sixth
 * row and lays Frame5 over it. `wieoft` locks the buttons, fills the rows and keeps each proposal
 * as text in `vorschlag_`. `vorschlagTexte` maps those twelve texts onto the filter set, and
 * `leer` clears labels and proposals alike.
 */
#include "stats/numbers/form23.h"

#include "core/module1.h"
#include "core/routines.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace stats {

namespace {
// A boxed label with a minimum width, used for the lowest, highest and proposal cells.
QLabel* kasten(QWidget* eltern, const QString& name, int breite)
{
    QLabel* l = platform::neuesLabel(eltern, name);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(breite);
    return l;
}
} // namespace

Form23::Form23(QWidget* parent) : Statistikrahmen(QStringLiteral("Form23"), parent)
{
    using platform::neuesLabel;
    auto* tabelle = new QWidget(frame1());
    auto* g = new QGridLayout(tabelle);
    // Row 0 is the header: "Vor-" and "schlag" stand over columns 6 and 7, where each row keeps
    // its two proposal cells.
    g->addWidget(neuesLabel(tabelle, QStringLiteral("Label11_0"), QStringLiteral("Vor-")), 0, 6);
    g->addWidget(neuesLabel(tabelle, QStringLiteral("Label11_1"), QStringLiteral("schlag")), 0, 7);
    // A strip holds up to 20 values of two digits with a blank each.
    const int streifen = tabelle->fontMetrics().horizontalAdvance(QStringLiteral("00 ").repeated(20));
    // Row p takes these grid columns: 0 caption, 1 lowest, 2 lower strip, 3 "bis", 4 highest, 5
    // upper strip, 6 and 7 proposals. Strips and proposals use array slots 2p-1 and 2p, so p = 3
    // uses slots 5 and 6. Slot 0 of every array stays unused.
    for (int p = 1; p <= 6; ++p) {
        const std::size_t i = static_cast<std::size_t>(p);
        QLabel* von = neuesLabel(tabelle, indexName("Label3", p - 1), QStringLiteral("%1. Zahl   von").arg(p));
        g->addWidget(von, p, 0);
        niedrigste_[i] = kasten(tabelle, indexName("Label2", p), 28);
        g->addWidget(niedrigste_[i], p, 1);
        streifen_[2 * i - 1] = neuesLabel(tabelle, indexName("Label9", 2 * p - 1));
        streifen_[2 * i - 1]->setMinimumWidth(streifen);
        g->addWidget(streifen_[2 * i - 1], p, 2);
        QLabel* bis = neuesLabel(tabelle, indexName("Label4", p - 1), QStringLiteral("bis"));
        g->addWidget(bis, p, 3);
        // The sixth row's captions are kept so `spielEinrichten` can hide them along with the
        // row's cells.
        if (p == 6) {
            sechsteVon_ = von;
            sechsteBis_ = bis;
        }
        hoechste_[i] = kasten(tabelle, indexName("Label8", p), 28);
        g->addWidget(hoechste_[i], p, 4);
        streifen_[2 * i] = neuesLabel(tabelle, indexName("Label9", 2 * p));
        streifen_[2 * i]->setMinimumWidth(streifen);
        g->addWidget(streifen_[2 * i], p, 5);
        vorschlagText_[2 * i - 1] = kasten(tabelle, indexName("Label10", 2 * p - 1), 28);
        vorschlagText_[2 * i] = kasten(tabelle, indexName("Label10", 2 * p), 28);
        g->addWidget(vorschlagText_[2 * i - 1], p, 6);
        g->addWidget(vorschlagText_[2 * i], p, 7);
    }
    // Covers the sixth row for Euro-Lotto, which has five numbers.
    frame5_ = new QGroupBox(tabelle);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    frame5_->setVisible(false);
    inhalt()->addWidget(tabelle);
    spielEinrichten();
}

void Form23::spielEinrichten()
{
    // `hatSterne` chooses between five shown rows with the cover and six rows without it.
    const bool euro = core::hatSterne(spielArt());
    // The cover takes its place in row 6 only while it shows: hidden in the grid it took the gap above row 6.
    auto* g = static_cast<QGridLayout*>(frame5_->parentWidget()->layout());
    // `indexOf` keeps repeated calls from adding the cover twice or removing it when absent. When
    // added, it spans all eight columns of row 6.
    if (euro && g->indexOf(frame5_) < 0)
        g->addWidget(frame5_, 6, 0, 1, 8);
    else if (!euro && g->indexOf(frame5_) >= 0)
        g->removeWidget(frame5_);
    frame5_->setVisible(euro);
    // These eight widgets make up the whole sixth row; they show again as soon as the game has no
    // stars.
    for (QWidget* w : {static_cast<QWidget*>(niedrigste_[6]), static_cast<QWidget*>(hoechste_[6]), static_cast<QWidget*>(streifen_[11]),
                       static_cast<QWidget*>(streifen_[12]), static_cast<QWidget*>(vorschlagText_[11]), static_cast<QWidget*>(vorschlagText_[12]),
                       static_cast<QWidget*>(sechsteVon_), static_cast<QWidget*>(sechsteBis_)})
        w->setVisible(!euro);
    // Two progress steps per position, so six numbers give the range 0..12, as `wieoft` counts
    // them.
    fortschritt()->setRange(0, 2 * core::modul().zahlenJeTipp());
}

void Form23::leer()
{
    for (std::size_t i = 1; i <= 6; ++i) {
        niedrigste_[i]->clear();
        hoechste_[i]->clear();
    }
    for (std::size_t i = 1; i <= 12; ++i) {
        streifen_[i]->clear();
        vorschlagText_[i]->clear();
        vorschlag_[i].clear();
    }
    fortschritt()->setValue(0);
    leerRahmen();
}

void Form23::wieoft()
{
    // A null period ends the call before any button or label changes.
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    QPushButton* beenden = beendenKnopf();
    QPushButton* zeitraum = zeitraumKnopf();
    // `sanduhr(1)` and `sanduhr(2)` bracket the work. Beenden and Zeitraum are disabled meanwhile
    // and enabled again at the end.
    platform::sanduhr(1);
    ok()->setEnabled(false);
    beenden->setEnabled(false);
    zeitraum->setEnabled(false);
    fortschritt()->setRange(0, 2 * p.zahlenJeTipp);
    fortschritt()->setValue(0);
    const std::vector<PositionsBereich> r = vonBis(p);
    // `r` is read from index 1 by position; an empty `r` skips the loop entirely. Progress moves
    // to 2·pos-1 before a row is filled and to 2·pos after it, e.g. 3 and then 4 for position 2.
    for (int pos = 1; pos <= p.zahlenJeTipp && !r.empty(); ++pos) {
        const PositionsBereich& b = r[static_cast<std::size_t>(pos)];
        const std::size_t i = static_cast<std::size_t>(pos);
        fortschritt()->setValue(2 * pos - 1);
        niedrigste_[i]->setText(QString::number(b.niedrigste));
        hoechste_[i]->setText(QString::number(b.hoechste));
        streifen_[2 * i - 1]->setText(b.unten);
        vorschlagText_[2 * i - 1]->setText(QString::number(b.vorschlagVon));
        // The text copy feeds `vorschlagTexte` after the labels may have changed.
        vorschlag_[2 * i - 1] = QString::number(b.vorschlagVon);
        streifen_[2 * i]->setText(b.oben);
        vorschlagText_[2 * i]->setText(QString::number(b.vorschlagBis));
        vorschlag_[2 * i] = QString::number(b.vorschlagBis);
        fortschritt()->setValue(2 * pos);
    }
    berechnet();
    // Without a selected draw there is nothing to propose.
    vorschl()->setEnabled(!r.empty());
    beenden->setEnabled(true);
    zeitraum->setEnabled(true);
    platform::sanduhr(2);
}

pool::FilterTexte Form23::vorschlagTexte() const
{
    pool::FilterTexte t;
    // Proposal i (1..12) is "von" and "bis" of positions 1..6 in turn, as the filter set keeps them.
    for (std::size_t i = 1; i <= 12; ++i)
        t[pool::pos1From + i - 1] = vorschlag_[i];
    return t;
}
} // namespace stats
