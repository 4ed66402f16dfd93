#include "stats/combinations/form17.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stats {

namespace {
RahmenArt art17()
{
    RahmenArt a;
    a.name = QStringLiteral("Form17");
    a.titel = QStringLiteral("ZAHLENKOMBINATION - Einerstellen");
    a.hilfe = core::HelpTopic::Form17;
    a.mitZZ = true;
    a.zzLabel = QStringLiteral("Label3_0");
    a.okKnopf = true;
    a.vorschlag = true;
    a.warteLabel = true;
    return a;
}
} // namespace

Form17::Form17(QWidget* parent) : Statistikrahmen(art17(), parent)
{
    auto* frame2 = new QGroupBox(QStringLiteral("so oft gezogen"), frame1());
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    f2->setHorizontalSpacing(0);
    auto* kopf = new QLabel(QStringLiteral(" 2 Zahlen        3 Zahlen       4 Zahlen        5 Zahlen"), frame2);
    kopf->setObjectName(QStringLiteral("Label4"));
    f2->addWidget(kopf, 0, 0, 1, 5);
    auto* gruppe = new QButtonGroup(this);
    for (int k = 2; k <= 5; ++k) {
        label9_[static_cast<std::size_t>(k)] = new QLabel(frame2);
        label9_[static_cast<std::size_t>(k)]->setObjectName(indexName("Label9", k));
        option1_[static_cast<std::size_t>(k)] = new QRadioButton(frame2);
        option1_[static_cast<std::size_t>(k)]->setObjectName(indexName("Option1", k));
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
        gruppe->addButton(option1_[static_cast<std::size_t>(k)], k);
        // Columns as wide as the headings above them.
        label9_[static_cast<std::size_t>(k)]->setFixedWidth(kopf->fontMetrics().horizontalAdvance(QStringLiteral(" 2 Zahlen       ")));
        f2->addWidget(label9_[static_cast<std::size_t>(k)], 1, k - 2);
        f2->addWidget(option1_[static_cast<std::size_t>(k)], 2, k - 2);
    }
    f2->setColumnStretch(4, 1);
    option1_[2]->setChecked(true);
    auto* vorschlagZeile = new QHBoxLayout;
    auto* label8_0 = new QLabel(QStringLiteral(" Vorschlag: max.        gleiche Einerstellen"), frame2);
    label8_0->setObjectName(QStringLiteral("Label8_0"));
    // The proposed limit stands in the gap after "max.".
    vorschlag_ = new QLabel(label8_0);
    vorschlag_->setObjectName(QStringLiteral("Label8_1"));
    auto* luecke = new QHBoxLayout(label8_0);
    luecke->setContentsMargins(label8_0->fontMetrics().horizontalAdvance(QStringLiteral(" Vorschlag: max. ")), 0, 0, 0);
    luecke->addWidget(vorschlag_);
    luecke->addStretch();
    vorschlagZeile->addWidget(label8_0);
    vorschlagZeile->addStretch();
    f2->addLayout(vorschlagZeile, 3, 0, 1, 5);
    inhalt()->addWidget(frame2);

    liste_ = new Trefferliste(frame1());
    inhalt()->addLayout(liste_->nebeneinander());

    connect(gruppe, &QButtonGroup::idClicked, this, [this](int k) {
        kategorie_ = k;
        liste_->liste()->clear();
        Detail();
    });

    spielEinrichten();
}

void Form17::spielEinrichten()
{
    liste_->spielEinrichten(spielArt());
}

void Form17::okKlick()
{
    liste_->liste()->clear();
    wieoft();
}

void Form17::wieoft()
{
    const Periode& p = rechnenVorbereiten();
    beschaeftigt(true);
    ergebnis_ = einerstellen(p, p.positionen(mitZZ()));
    for (int k = 2; k <= 5; ++k) {
        const int anzahl = ergebnis_.anzahl[static_cast<std::size_t>(k)];
        if (anzahl > 0) {
            label9_[static_cast<std::size_t>(k)]->setText(core::formatMaske(anzahl, QStringLiteral("####0 ")));
            option1_[static_cast<std::size_t>(k)]->setEnabled(true);
        }
    }
    vorschlag_->setText(einerVorschlag(ergebnis_.anzahl, p.n(), p.zahlenJeTipp));
    berechnet();
    Detail();
    beschaeftigt(false);
}

void Form17::Detail()
{
    // The hits come from the table of the last computation; the count label
    // is empty (0) after a clear, so nothing is listed then.
    if (core::wertVon(label9_[static_cast<std::size_t>(kategorie_)]->text()) <= 0) {
        liste_->leeren();
        return;
    }
    liste_->zeigen(ergebnis_.treffer.treffer(kategorie_));
}

void Form17::leeren()
{
    liste_->leeren();
    vorschlag_->clear();
    for (int k = 2; k <= 5; ++k) {
        label9_[static_cast<std::size_t>(k)]->clear();
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    leerRahmen();
}

pool::FilterTexte Form17::vorschlagTexte() const
{
    pool::FilterTexte t;
    t[30] = vorschlag_->text();
    return t;
}

} // namespace stats
