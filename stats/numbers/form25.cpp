/*
 * Lays out 54 date/number label pairs and fills them from a list of `ListenEintrag` values. Form25
 * lets HScroll1 choose k between 2 and the numbers per tip. For each of the last 54 draws,
 * `letzte54` lists the smallest span covering k of its numbers, and `spannenVorschlag` adds one
 * proposed width. Every change of k goes through `kGeaendert`, which clears all results.
 * `vorschlagTexte` hands k and the width to the two span fields of the filter set.
 */
#include "stats/numbers/form25.h"

#include "core/format.h"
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
#include <QScrollBar>

namespace stats {

Letzte54Gitter::Letzte54Gitter(QWidget* eltern)
{
    widget_ = new QWidget(eltern);
    auto* g = new QGridLayout(widget_);
    g->setHorizontalSpacing(14);
    for (int i = 1; i <= 54; ++i) {
        ist_[static_cast<std::size_t>(i)] = platform::neuesLabel(widget_, indexName("ist", i));
        ist_[static_cast<std::size_t>(i)]->setMinimumWidth(60);
        zahl_[static_cast<std::size_t>(i)] = platform::neuesLabel(widget_, indexName("Zahl", i));
        zahl_[static_cast<std::size_t>(i)]->setMinimumWidth(28);
        zahl_[static_cast<std::size_t>(i)]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        // Filled column by column, nine per column: i = 10 gives row 0, column 1, i.e. grid
        // columns 2 (date) and 3 (number).
        const int zeile = (i - 1) % 9;
        const int spalte = (i - 1) / 9;
        g->addWidget(ist_[static_cast<std::size_t>(i)], zeile, 2 * spalte);
        g->addWidget(zahl_[static_cast<std::size_t>(i)], zeile, 2 * spalte + 1);
    }
}

void Letzte54Gitter::zeigen(const std::vector<ListenEintrag>& eintraege)
{
    // Entries past 54 are ignored. Cells past a shorter list keep their old text, so callers clear
    // first.
    for (std::size_t c = 0; c < eintraege.size() && c < 54; ++c) {
        zahl_[c + 1]->setText(QString::number(eintraege[c].wert));
        ist_[c + 1]->setText(eintraege[c].datum);
    }
}

void Letzte54Gitter::leeren()
{
    for (int i = 1; i <= 54; ++i) {
        zahl_[static_cast<std::size_t>(i)]->clear();
        ist_[static_cast<std::size_t>(i)]->clear();
    }
}

Form25::Form25(QWidget* parent) : Statistikrahmen(QStringLiteral("Form25"), parent)
{
    using platform::neuesLabel;
    auto* oben = new QHBoxLayout;
    label8_ = neuesLabel(frame1(), QStringLiteral("Label8"), QStringLiteral("letzten 54"));
    label8_->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    oben->addWidget(label8_);
    oben->addSpacing(20);
    hscroll1_ = schieberAnlegen(frame1(), QStringLiteral("HScroll1"));
    hscroll1_->setFixedWidth(120);
    // The maximum is set per game in `spielEinrichten`.
    hscroll1_->setMinimum(2);
    label4_ = neuesLabel(frame1(), QStringLiteral("Label4"));
    oben->addWidget(hscroll1_);
    oben->addWidget(label4_);
    oben->addStretch();
    oben->addWidget(neuesLabel(frame1(), QStringLiteral("Label5"), QStringLiteral("Vorschlag")));
    label3_ = neuesLabel(frame1(), QStringLiteral("Label3"));
    label3_->setToolTip(QStringLiteral("Vorschlag"));
    label3_->setMinimumWidth(28);
    oben->addWidget(label3_);
    inhalt()->addLayout(oben);
    gitter_ = std::make_unique<Letzte54Gitter>(frame1());
    inhalt()->addWidget(gitter_->widget());

    connect(hscroll1_, &QScrollBar::valueChanged, this, [this] { kGeaendert(); });
    connect(numerisch(), &QPushButton::clicked, this, [this] { wieoft(umschalten()); });
    spielEinrichten();
}

void Form25::spielEinrichten()
{
    const int N = core::modul().zahlenJeTipp();
    // Blocking signals keeps the two setter calls from running `kGeaendert` twice; it is called
    // once explicitly instead. The default k is 3 for five numbers per tip, else 4.
    hscroll1_->blockSignals(true);
    hscroll1_->setMaximum(N);
    hscroll1_->setValue(N == 5 ? 3 : 4);
    hscroll1_->blockSignals(false);
    kGeaendert();
}

void Form25::kGeaendert()
{
    label4_->setText(core::strZahl(hscroll1_->value()) + QStringLiteral(" Zahlen"));
    // Results computed for the old k no longer match, so ordering and all cells are reset.
    ordnungSetzen(QString());
    leer();
}

void Form25::leer()
{
    fortschritt()->setValue(0);
    label3_->clear();
    vorschlag_.clear();
    label8_->setText(QStringLiteral("letzten 54"));
    gitter_->leeren();
    leerRahmen();
}

void Form25::wieoft(int modus)
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    platform::sanduhr(1);
    // Clearing first matters because `zeigen` only overwrites as many cells as it gets entries.
    leer();
    const int k = hscroll1_->value();
    const int N = p.zahlenJeTipp;
    // `std::max` keeps the range non-empty when the period has no draws.
    fortschritt()->setRange(0, std::max(1, p.n()));
    label8_->setText(letzteText(p.n()));
    // N and k are captured by value, so each draw's span uses the k read at the start of this
    // call.
    gitter_->zeigen(letzte54(p, [N, k](const core::Zahlen& z) { return kleinsteSpanne(z, N, k); }, modus));
    fortschritt()->setValue(p.n());
    const int vorschlag = spannenVorschlag(p, k);
    // A negative proposal means no selected draw. `label3_` then stays cleared from `leer` and the
    // proposal button stays off.
    if (vorschlag >= 0) {
        label3_->setText(QString::number(vorschlag));
        vorschlag_ = QString::number(vorschlag);
    }
    berechnet();
    // Without a selected draw there is nothing to propose.
    vorschl()->setEnabled(vorschlag >= 0);
    platform::sanduhr(2);
}

pool::FilterTexte Form25::vorschlagTexte() const
{
    pool::FilterTexte t;
    // The count is read live from the scrollbar. Since every change of k clears `vorschlag_`, the
    // width is empty unless it was computed for this same k.
    t[pool::spanCount] = QString::number(hscroll1_->value());
    t[pool::spanWidth] = vorschlag_;
    return t;
}
} // namespace stats
