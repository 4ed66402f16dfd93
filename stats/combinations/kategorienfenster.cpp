/*
 * Shared window for the "exactly k numbers" statistics, set up from a table keyed by the window
 * name: count mask, proposal sentence, filter entry, highest category, hidden list. Per category
 * 2..bisKategorie it holds a count label and a radio button, with a proposal line below and a hit
 * list next to the cells. wieoft counts through zaehlen, fills the labels of categories with hits
 * and enables their buttons, and computes the proposal from the counts shown. A chosen button
 * makes Detail show that category's hits. vorschlagTexte hands the proposal to the window's single
 * filter entry.
 */
#include "stats/combinations/kategorienfenster.h"

#include "core/format.h"
#include "core/module1.h"
#include "stats/combinations/fensterteile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace stats {

namespace {
KategorienArt kategorienArt(const QString& name)
{
    // Fields a row does not set keep the defaults of KategorienArt; Form17 stops at category 5 and
    // Form18 keeps its list hidden until OK.
    static const std::vector<KategorienArt> t = {
        {.name = "Form17", .zaehlMaske = "####0 ", .vorschlagSatz = " Vorschlag: max.        gleiche Einerstellen",
         .eintrag = pool::sameLastDigitMax, .bisKategorie = 5},
        {.name = "Form18", .zaehlMaske = "####0 ", .vorschlagSatz = " Vorschlag: max.     Zahlen in einer Linie",
         .eintrag = pool::sameColumnMax, .listeVerstecken = true},
        {.name = "Form28", .zaehlMaske = "###0 ", .vorschlagSatz = " Vorschlag: max.      Zahlen der letzten Runde",
         .eintrag = pool::lastDrawMax},
    };
    for (const KategorienArt& a : t)
        if (a.name == name)
            return a;
    // A name missing from the table gets only the name, with every other field at its default.
    return {.name = name};
}
} // namespace

Kategorienfenster::Kategorienfenster(const QString& name, QWidget* parent)
    : Statistikrahmen(name, parent), kart_(kategorienArt(name))
{
    const int bis = kart_.bisKategorie;
    oben_ = new QGridLayout;
    const Zaehlrahmen zaehl = zaehlrahmenAnlegen(frame1(), QStringLiteral("so oft gezogen"), QStringLiteral(" 2 Zahlen        3 Zahlen       4 Zahlen        5 Zahlen"));
    QWidget* frame2 = zaehl.box;
    QGridLayout* f2 = zaehl.raster;
    QLabel* kopf = zaehl.kopf;
    // With a sixth category the heading covers four columns and "6 Zahlen" is its own label, so
    // spielEinrichten can hide it alone.
    if (bis == 6) {
        f2->addWidget(kopf, 0, 0, 1, 4);
        kopf6_ = new QLabel(QStringLiteral("6 Zahlen"), frame2);
        kopf6_->setObjectName(QStringLiteral("Label3_8"));
        f2->addWidget(kopf6_, 0, 4);
    } else {
        f2->addWidget(kopf, 0, 0, 1, bis);
    }
    auto* gruppe = new QButtonGroup(this);
    // Columns as wide as the headings above them.
    const int breite = kopf->fontMetrics().horizontalAdvance(QStringLiteral(" 2 Zahlen       "));
    for (int k = 2; k <= bis; ++k) {
        const auto i = static_cast<std::size_t>(k);
        label9_[i] = new QLabel(frame2);
        label9_[i]->setObjectName(indexName("Label9", k));
        label9_[i]->setFixedWidth(breite);
        option1_[i] = new QRadioButton(frame2);
        option1_[i]->setObjectName(indexName("Option1", k));
        option1_[i]->setEnabled(false);
        gruppe->addButton(option1_[i], k);
        // Category k stands in grid column k - 2, its count above its button.
        f2->addWidget(label9_[i], 1, k - 2);
        f2->addWidget(option1_[i], 2, k - 2);
    }
    // The stretch after the last category column keeps the others at their fixed width.
    f2->setColumnStretch(bis - 1, 1);
    option1_[2]->setChecked(true);
    auto* vorschlagZeile = new QHBoxLayout;
    auto* label8_0 = new QLabel(kart_.vorschlagSatz, frame2);
    label8_0->setObjectName(QStringLiteral("Label8_0"));
    // The proposal value is a child of the sentence label, shifted right by the width of "
    // Vorschlag: max. ", so the number appears in the sentence's gap.
    vorschlag_ = new QLabel(label8_0);
    vorschlag_->setObjectName(QStringLiteral("Label8_1"));
    auto* luecke = new QHBoxLayout(label8_0);
    luecke->setContentsMargins(label8_0->fontMetrics().horizontalAdvance(QStringLiteral(" Vorschlag: max. ")), 0, 0, 0);
    luecke->addWidget(vorschlag_);
    luecke->addStretch();
    vorschlagZeile->addWidget(label8_0);
    vorschlagZeile->addStretch();
    f2->addLayout(vorschlagZeile, 3, 0, 1, bis);
    auto* obenZeile = new QHBoxLayout;
    obenZeile->addLayout(oben_);
    obenZeile->addWidget(frame2, 1);
    inhalt()->addLayout(obenZeile);

    inhalt()->addLayout(trefferlisteAnlegen()->nebeneinander());
    if (kart_.listeVerstecken) {
        // The list takes the place of the row of cells beside it and is never taller:
        // OK neither grows the window nor moves what stands below.
        QListWidget* liste = trefferliste()->liste();
        liste->setSizePolicy(liste->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        liste->setVisible(false);
    }

    // A category choice counts only while spielUnveraendert holds; then the list is cleared and
    // refilled for the new category.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int k) {
        if (!spielUnveraendert())
            return;
        kategorie_ = k;
        trefferliste()->liste()->clear();
        Detail();
    });

    spielEinrichten();
}

void Kategorienfenster::spielEinrichten()
{
    // Only windows built with a sixth category have anything to hide.
    if (!kopf6_)
        return;
    // Five numbers per tip: no category 6.
    const bool sechs = !core::hatSterne(spielArt());
    kopf6_->setVisible(sechs);
    label9_[6]->setVisible(sechs);
    option1_[6]->setVisible(sechs);
}

void Kategorienfenster::okKlick()
{
    // A hidden list appears only once OK is pressed; leeren hides it again.
    if (kart_.listeVerstecken)
        trefferliste()->liste()->setVisible(true);
    trefferliste()->liste()->clear();
    wieoft();
}

void Kategorienfenster::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    beschaeftigt(true);
    // The positions counted depend on mitZZ.
    ergebnis_ = zaehlen(p, p.positionen(mitZZ()));
    // Only categories with hits get a label, a shown count and an enabled button; the loop stops
    // at the smaller of the numbers per tip and the highest category.
    for (int k = 2; k <= std::min(p.zahlenJeTipp, kart_.bisKategorie); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (ergebnis_.anzahl[i] > 0) {
            label9_[i]->setText(core::formatMaske(ergebnis_.anzahl[i], kart_.zaehlMaske));
            gezeigt_[i] = ergebnis_.anzahl[i];
            option1_[i]->setEnabled(true);
        }
    }
    // The rule takes the counts shown: an empty label counts as 0.
    std::array<int, 8> gezeigt{};
    // The counts shown up to the highest category are what vorschlagBerechnen judges against the n
    // selected draws.
    for (int k = 2; k <= kart_.bisKategorie; ++k)
        gezeigt[static_cast<std::size_t>(k)] = gezeigt_[static_cast<std::size_t>(k)];
    vorschlagWert_ = vorschlagBerechnen(gezeigt, p.n(), p.zahlenJeTipp);
    vorschlag_->setText(vorschlagWert_);
    berechnet();
    // Detail refreshes the list for the category still selected.
    Detail();
    beschaeftigt(false);
}

void Kategorienfenster::Detail()
{
    // A category with no shown count gets an empty list instead of hits.
    if (gezeigt_[static_cast<std::size_t>(kategorie_)] <= 0) {
        trefferliste()->leeren();
        return;
    }
    trefferliste()->zeigen(ergebnis_.treffer.treffer(kategorie_));
}

void Kategorienfenster::leeren()
{
    trefferliste()->leeren();
    if (kart_.listeVerstecken)
        trefferliste()->liste()->setVisible(false);
    vorschlag_->clear();
    vorschlagWert_.clear();
    // Every count, shown value and button is reset, so a later count starts from empty labels.
    for (int k = 2; k <= kart_.bisKategorie; ++k) {
        label9_[static_cast<std::size_t>(k)]->clear();
        gezeigt_[static_cast<std::size_t>(k)] = 0;
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    leerRahmen();
}

pool::FilterTexte Kategorienfenster::vorschlagTexte() const
{
    pool::FilterTexte t;
    // Only this window's own filter entry is filled; all others stay empty.
    t[static_cast<std::size_t>(kart_.eintrag)] = vorschlagWert_;
    return t;
}

} // namespace stats
