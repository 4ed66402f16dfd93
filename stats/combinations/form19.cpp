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
    label8_ = findChild<QLabel*>(QStringLiteral("Label8"));
    for (int i = 1; i <= 49; ++i) {
        zahl(i)->setToolTip(QStringLiteral("Gruppe") + core::strZahl(i));
        zahl(i)->setMinimumWidth(80);
    }
    auto* zeile = new QHBoxLayout;
    check1_ = knopfMitText<QCheckBox>(frame1(), zeile, QStringLiteral("Check1"), QStringLiteral("Label3_0"), QStringLiteral("kumuliert"));
    check1_->setChecked(true);
    zeile->addSpacing(16);
    check2_ = knopfMitText<QCheckBox>(frame1(), zeile, QStringLiteral("Check2"), QStringLiteral("Label4"), QStringLiteral("prozentuell"));
    check2_->setChecked(true);
    label9_ = new QLabel(frame1());
    label9_->setObjectName(QStringLiteral("Label9"));
    label9_->setToolTip(QStringLiteral("bei 10% Risiko"));
    QFont fett = label9_->font();
    fett.setBold(true);
    label9_->setFont(fett);
    label9_->setMinimumWidth(QFontMetrics(fett).horizontalAdvance(QStringLiteral("Gruppe 49")) + 8);
    zeile->addSpacing(40);
    zeile->addWidget(label9_);
    zeile->addStretch();
    inhalt()->addLayout(zeile);

    connect(check1_, &QCheckBox::clicked, this, [this] {
        leer();
        label9_->setVisible(check1_->isChecked());
        vorschl()->setVisible(check1_->isChecked());
    });
    connect(check2_, &QCheckBox::clicked, this, [this] { leer(); });
    spielEinrichten();
}

void Form19::spielEinrichten()
{
    const int gruppen = core::hatSterne(spielArt()) ? 36 : 49;
    for (int i = 1; i <= 50; ++i)
        zelle(i)->setVisible(i <= gruppen);
    anzahlSetzen();
}

void Form19::anzahlSetzen()
{
    // The records counted: every record of the period (see gruppen.h).
    label8_->setText(QString::number(periode().ziehungen.size()));
}

void Form19::berechnen()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    anzahlSetzen();
    gitterLeeren(50);
    label9_->clear();
    vorschlag_.clear();
    const GruppenErgebnis e = gruppenZaehlen(p);
    const std::vector<QString> werte = gruppenWerte(e, check1_->isChecked(), check2_->isChecked());
    for (std::size_t i = 0; i < e.gruppen.size(); ++i)
        zelleSetzen(static_cast<int>(i) + 1, e.gruppen[i].text, werte[i]);
    berechnet();
    if (check1_->isChecked()) {
        vorschlag_ = gruppenVorschlag(e);
        label9_->setText(vorschlag_);
    } else
        vorschl()->setEnabled(false); // single mode: nothing to save
}

void Form19::leer()
{
    label9_->clear();
    vorschlag_.clear();
    gitterLeeren(50);
    leerRahmen();
}

pool::FilterTexte Form19::vorschlagTexte() const
{
    pool::FilterTexte t;
    t[31] = vorschlag_.right(2);
    return t;
}
} // namespace stats
