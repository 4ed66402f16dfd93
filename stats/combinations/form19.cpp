/*
 * Counts the low/high, even/odd groups of the period's draws and shows one cell per group, either
 * single or cumulative and either as counts or as shares. The two check boxes only choose how
 * gruppenWerte formats the result of gruppenZaehlen. Any toggle clears the results, and a proposal
 * exists only in cumulative mode. The frame's count label always shows the number of records in
 * the period.
 */
#include "stats/combinations/form19.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace stats {

Form19::Form19(QWidget* parent) : Statistikrahmen(QStringLiteral("Form19"), parent)
{
    gezaehlt_ = anzahlLabel();
    // All 49 cells get their group tooltip; spielEinrichten later hides the cells beyond the
    // game's group count.
    for (int i = 1; i <= 49; ++i) {
        zahl(i)->setToolTip(QStringLiteral("Gruppe") + core::strZahl(i));
        zahl(i)->setMinimumWidth(80);
    }
    auto* zeile = new QHBoxLayout;
    kumuliert_ = knopfMitText<QCheckBox>(frame1(), zeile, QStringLiteral("Check1"), QStringLiteral("Label3_0"), QStringLiteral("kumuliert"));
    kumuliert_->setChecked(true);
    zeile->addSpacing(16);
    prozentuell_ = knopfMitText<QCheckBox>(frame1(), zeile, QStringLiteral("Check2"), QStringLiteral("Label4"), QStringLiteral("prozentuell"));
    prozentuell_->setChecked(true);
    vorschlagText_ = new QLabel(frame1());
    vorschlagText_->setObjectName(QStringLiteral("Label9"));
    vorschlagText_->setToolTip(QStringLiteral("bei 10% Risiko"));
    QFont fett = vorschlagText_->font();
    fett.setBold(true);
    vorschlagText_->setFont(fett);
    // The proposal label is wide enough for its longest bold text, so the row keeps its width.
    vorschlagText_->setMinimumWidth(QFontMetrics(fett).horizontalAdvance(QStringLiteral("Gruppe 49")) + 8);
    zeile->addSpacing(40);
    zeile->addWidget(vorschlagText_);
    zeile->addStretch();
    inhalt()->addLayout(zeile);

    connect(kumuliert_, &QCheckBox::clicked, this, [this] {
        leer();
        // Single mode hides both the proposal label and the proposal button.
        vorschlagText_->setVisible(kumuliert_->isChecked());
        vorschl()->setVisible(kumuliert_->isChecked());
    });
    connect(prozentuell_, &QCheckBox::clicked, this, [this] { leer(); });
    spielEinrichten();
}

void Form19::spielEinrichten()
{
    const int gruppen = core::niedrigGeradeGruppen(spielArt());
    for (int i = 1; i <= core::kGroessteZahl; ++i)
        zelle(i)->setVisible(i <= gruppen);
    anzahlSetzen();
}

void Form19::anzahlSetzen()
{
    // The records counted: every record of the period (see gruppen.h).
    gezaehlt_->setText(QString::number(periode().ziehungen.size()));
}

void Form19::berechnen()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    anzahlSetzen();
    gitterLeeren(core::kGroessteZahl);
    vorschlagText_->clear();
    vorschlag_.clear();
    const GruppenErgebnis e = gruppenZaehlen(p);
    // werte runs in step with e.gruppen, and group i fills cell i + 1.
    const std::vector<QString> werte = gruppenWerte(e, kumuliert_->isChecked(), prozentuell_->isChecked());
    for (std::size_t i = 0; i < e.gruppen.size(); ++i)
        zelleSetzen(static_cast<int>(i) + 1, e.gruppen[i].text, werte[i]);
    berechnet();
    if (kumuliert_->isChecked()) {
        vorschlag_ = gruppenVorschlag(e);
        vorschlagText_->setText(vorschlag_);
    } else
        vorschl()->setEnabled(false); // single mode: nothing to save
}

void Form19::leer()
{
    vorschlagText_->clear();
    vorschlag_.clear();
    gitterLeeren(core::kGroessteZahl);
    leerRahmen();
}

pool::FilterTexte Form19::vorschlagTexte() const
{
    pool::FilterTexte t;
    // Takes the last two characters of the shown proposal. An empty proposal gives an empty entry.
    t[pool::topGroups] = vorschlag_.right(2);
    return t;
}
} // namespace stats
