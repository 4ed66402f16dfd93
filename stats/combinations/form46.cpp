#include "stats/combinations/form46.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "stats/combinations/zahlentafel.h"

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

Form46::Form46(QWidget* parent) : Statistikrahmen(QStringLiteral("Form46"), parent)
{
    auto* frame2 = new QGroupBox(QStringLiteral("so oft gezogen"), frame1());
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    f2->setHorizontalSpacing(0);
    auto* kopf = new QLabel(QStringLiteral("3 Zahlen       4 Zahlen        5 Zahlen"), frame2);
    kopf->setObjectName(QStringLiteral("Label4"));
    f2->addWidget(kopf, 0, 1, 1, 3);
    zaehler_.emplace(f2, frame2, this, QStringLiteral("linke Seite"), QStringLiteral("rechte Seite"),
                     kopf->fontMetrics().horizontalAdvance(QStringLiteral("4 Zahlen        ")));
    f2->setColumnMinimumWidth(0, kopf->fontMetrics().horizontalAdvance(QStringLiteral("rechte Seite      ")) + 24);
    inhalt()->addWidget(frame2);

    TrefferlistenArt la;
    la.summe = QStringLiteral("Label1_1");
    trefferlisteAnlegen(la);
    // The list lies over the number table: a fixed picture of 1..50 in six columns.
    tafel_ = new QStackedWidget(frame1());
    auto* tabelle = new QWidget(tafel_);
    auto* tg = new QGridLayout(tabelle);
    tg->setSpacing(2);
    zahlentafelAnlegen(tg, tabelle);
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

    connect(zaehler_->spalten, &QButtonGroup::idClicked, this, [this](int k) {
        if (!spielUnveraendert())
            return;
        kategorie_ = k;
        Detail();
    });
    connect(zaehler_->zeilen, &QButtonGroup::idClicked, this, [this](int s) {
        if (!spielUnveraendert())
            return;
        seite_ = s;
        Detail();
    });
    trefferliste()->summe()->setText(QStringLiteral("linke Seite"));
    trefferliste()->position()->setText(QStringLiteral("rechte Seite"));
    listeZeigen(false);
    spielEinrichten();
}

void Form46::listeZeigen(bool an)
{
    tafel_->setCurrentIndex(an ? 1 : 0);
}

void Form46::spielEinrichten()
{
    zaehler_->sechsteSpalte(!core::hatSterne(spielArt()));
}

void Form46::nachZeitraum()
{
    listeZeigen(false);
}

void Form46::okKlick()
{
    listeZeigen(true);
    wieoft();
}

void Form46::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    beschaeftigt(true);
    leer();
    const int b = p.zahlenJeTipp;
    ergebnis_ = seitenZaehlen(p, false);
    zaehler_->zaehlerZeigen(ergebnis_.anzahl, b);
    // The limits as the filter engine will test them.
    const SeitenErgebnis filter = seitenZaehlen(p, true);
    const int l = seitenVorschlag(filter.anzahl[1], p.n(), b);
    const int r = seitenVorschlag(filter.anzahl[2], p.n(), b);
    zaehler_->vorschlag[1]->setText(QString::number(l));
    zaehler_->vorschlag[2]->setText(QString::number(r));
    zaehler_->vorschlag[0]->setText(QStringLiteral(" Vorschlag: max.") + core::strZahl(l) + QStringLiteral(" Zahlen linke,") + core::strZahl(r) +
                        QStringLiteral(" Zahlen rechte Seite"));
    berechnet();
    Detail();
    beschaeftigt(false);
}

void Form46::Detail()
{
    zweizeilenDetail(*trefferliste(), ergebnis_, seite_, kategorie_);
}

void Form46::leer()
{
    trefferliste()->leeren();
    trefferliste()->position()->setText(QStringLiteral("rechte Seite"));
    trefferliste()->summe()->setText(QStringLiteral("linke Seite"));
    zaehler_->leeren();
    ergebnis_ = {};
    kategorie_ = zaehler_->spalte();
    seite_ = zaehler_->zeile();
    leerRahmen();
}

pool::FilterTexte Form46::vorschlagTexte() const
{
    pool::FilterTexte t;
    t[32] = zaehler_->vorschlag[1]->text();
    t[33] = zaehler_->vorschlag[2]->text();
    return t;
}
} // namespace stats
