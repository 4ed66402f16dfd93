/*
 * Builds the left/right side window: a count table headed 3, 4 and 5 numbers with captions for the
 * left and right side, and below it a stacked area that shows either a fixed number table or the
 * hit list. OK switches the area to the list and counts through zaehlenUndZeigen, which gets
 * seitenZaehlen(p, false) for the counts and vorschlagen for the proposal. vorschlagen counts
 * again with seitenZaehlen(p, true) and shows a sentence plus two bare limits. vorschlagTexte
 * reads values 1 and 2 back into the left and right filter entries. A new period turns the area
 * back to the number table.
 */
#include "stats/combinations/form46.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "stats/combinations/fensterteile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace stats {

Form46::Form46(QWidget* parent) : Zweizeilenfenster(QStringLiteral("Form46"), parent)
{
    const Zaehlrahmen zaehl = tafelAnlegen(QStringLiteral("so oft gezogen"), QStringLiteral("3 Zahlen       4 Zahlen        5 Zahlen"), 1, 3,
                                           QStringLiteral("linke Seite"), QStringLiteral("rechte Seite"));
    // Column 0 is made wide enough for the longer caption "rechte Seite" plus spaces and 24
    // pixels, so neither row caption is cut.
    zaehl.raster->setColumnMinimumWidth(0, zaehl.kopf->fontMetrics().horizontalAdvance(QStringLiteral("rechte Seite      ")) + 24);
    inhalt()->addWidget(zaehl.box);

    TrefferlistenArt la;
    la.summe = QStringLiteral("Label1_1");
    trefferlisteAnlegen(la);
    // The list lies over the number table: a fixed picture of 1..50 in six columns.
    tafel_ = new QStackedWidget(frame1());
    auto* tabelle = new QWidget(tafel_);
    auto* tg = new QGridLayout(tabelle);
    tg->setSpacing(2);
    zahlentafelAnlegen(tg, tabelle);
    // Page order matters: the table is page 0 and the hit list page 1, which is what listeZeigen
    // switches between.
    tafel_->addWidget(tabelle);
    tafel_->addWidget(trefferliste()->liste());
    auto* unten = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(tafel_);
    auto* unterTafel = new QHBoxLayout;
    unterTafel->addWidget(trefferliste()->summe());
    unterTafel->addStretch();
    unterTafel->addWidget(trefferliste()->position());
    links->addLayout(unterTafel);
    unten->addLayout(links);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(trefferliste()->zellenZeile());
    rechts->addStretch();
    unten->addLayout(rechts);
    inhalt()->addLayout(unten);

    // These two labels under the table carry the side captions until they are used; leer writes
    // the same texts back.
    trefferliste()->summe()->setText(QStringLiteral("linke Seite"));
    trefferliste()->position()->setText(QStringLiteral("rechte Seite"));
    // The window opens on the number table, with no list shown.
    listeZeigen(false);
    spielEinrichten();
}

void Form46::listeZeigen(bool an)
{
    tafel_->setCurrentIndex(an ? 1 : 0);
}

void Form46::spielEinrichten()
{
    // The sixth column of the number table is shown only for games without stars.
    tafel().sechsteSpalte(!core::hatSterne(spielArt()));
}

void Form46::nachZeitraum()
{
    // A new period makes the shown hits stale, so the number table takes the list's place again.
    listeZeigen(false);
}

void Form46::okKlick()
{
    // The list page is shown before counting so the hits of the chosen side and k appear in it.
    listeZeigen(true);
    wieoft();
}

void Form46::wieoft()
{
    zaehlenUndZeigen([](const Periode& p) { return seitenZaehlen(p, false); }, [this](const Periode& p) { return vorschlagen(p); });
}

bool Form46::vorschlagen(const Periode& p)
{
    // The limits as the filter engine will test them.
    const SeitenErgebnis filter = seitenZaehlen(p, true);
    // The left limit comes from category 1 and the right from category 2, each judged against the
    // n selected draws and the numbers per tip.
    const int l = seitenVorschlag(filter.anzahl[1], p.n(), p.zahlenJeTipp);
    const int r = seitenVorschlag(filter.anzahl[2], p.n(), p.zahlenJeTipp);
    // Besides the sentence, the two limits go along as bare numbers, left then right.
    vorschlagZeigen(QStringLiteral(" Vorschlag: max.") + core::strZahl(l) + QStringLiteral(" Zahlen linke,") + core::strZahl(r) +
                        QStringLiteral(" Zahlen rechte Seite"),
                    QString::number(l), QString::number(r));
    // The proposal is always reported as made.
    return true;
}

void Form46::leer()
{
    tafelLeeren();
    trefferliste()->position()->setText(QStringLiteral("rechte Seite"));
    trefferliste()->summe()->setText(QStringLiteral("linke Seite"));
    leerRahmen();
}

pool::FilterTexte Form46::vorschlagTexte() const
{
    pool::FilterTexte t;
    t[pool::leftSideMax] = vorschlagWert(1);
    t[pool::rightSideMax] = vorschlagWert(2);
    return t;
}
} // namespace stats
