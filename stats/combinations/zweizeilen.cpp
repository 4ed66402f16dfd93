/*
 * Shared parts of the windows with two rows of counts in columns 3..6. ZweizeilenErgebnis::aus
 * turns raw per-cell hit lists into counts and a hit table, and Zweizeilentafel builds and updates
 * the grid of labels and options. Zweizeilenfenster ties them together: zaehlenUndZeigen counts,
 * fills the grid and the proposal, and Detail lists the hits of the chosen row and column.
 * Clicking a row or column option stores the choice and relists the hits.
 */
#include "stats/combinations/zweizeilen.h"

#include "core/format.h"
#include "stats/combinations/fensterteile.h"
#include "stats/numbers/statistikrahmen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace stats {

ZweizeilenErgebnis ZweizeilenErgebnis::aus(Treffer treffer)
{
    ZweizeilenErgebnis e;
    for (int r = 1; r <= 2; ++r)
        for (int k = 3; k <= 6; ++k) {
            // The lists are moved into the table, which leaves treffer holding empty lists.
            auto& t = treffer[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            e.anzahl[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = static_cast<int>(t.size());
            e.treffer.setzen(schluessel(r, k), std::move(t));
        }
    return e;
}

Zweizeilentafel::Zweizeilentafel(QGridLayout* raster, QWidget* eltern, QObject* gruppenEltern, const QString& zeile1,
                                 const QString& zeile2, int spaltenBreite)
{
    kopf6 = new QLabel(QStringLiteral("6 Zahlen"), eltern);
    kopf6->setObjectName(QStringLiteral("Label1_4"));
    raster->addWidget(kopf6, 0, 4);
    zeilen = new QButtonGroup(gruppenEltern);
    for (int r = 1; r <= 2; ++r) {
        const auto i = static_cast<std::size_t>(r);
        auto* zelle = new QHBoxLayout;
        zelle->setSpacing(4); // the table's columns stand close; the caption keeps off its button
        option2[i] = new QRadioButton(eltern);
        option2[i]->setObjectName(indexName("Option2", r));
        zeilen->addButton(option2[i], r);
        zeilenText[i] = new QLabel(r == 1 ? zeile1 : zeile2, eltern);
        zeilenText[i]->setObjectName(indexName("Label1", r == 1 ? 2 : 0));
        zelle->addWidget(option2[i]);
        zelle->addWidget(zeilenText[i]);
        zelle->addStretch();
        raster->addLayout(zelle, r, 0);
    }
    option2[1]->setChecked(true);
    spalten = new QButtonGroup(gruppenEltern);
    for (int k = 3; k <= 6; ++k) {
        for (int r = 1; r <= 2; ++r) {
            // Row 1 counts go to Label9_3..6 and row 2 counts to Label9_7..10. Grid column k - 2
            // puts column 3 at grid column 1, beside the row captions.
            const auto i = static_cast<std::size_t>(r == 1 ? k : k + 4);
            label9[i] = new QLabel(eltern);
            label9[i]->setObjectName(indexName("Label9", static_cast<int>(i)));
            label9[i]->setFixedWidth(spaltenBreite);
            raster->addWidget(label9[i], r, k - 2);
        }
        const auto i = static_cast<std::size_t>(k);
        option1[i] = new QRadioButton(eltern);
        option1[i]->setObjectName(indexName("Option1", k));
        // Stays disabled until zaehlerZeigen shows a count in this column.
        option1[i]->setEnabled(false);
        spalten->addButton(option1[i], k);
        raster->addWidget(option1[i], 3, k - 2);
    }
    option1[3]->setChecked(true);
    for (int i = 0; i <= 2; ++i) {
        vorschlag[static_cast<std::size_t>(i)] = new QLabel(eltern);
        vorschlag[static_cast<std::size_t>(i)]->setObjectName(indexName("Label8", i));
    }
    vorschlag[0]->setText(QStringLiteral(" Vorschlag:"));
    raster->addWidget(vorschlag[0], 4, 0, 1, 5);
    // Label8_1 and Label8_2 are created hidden and are not placed in the grid here.
    vorschlag[1]->setVisible(false);
    vorschlag[2]->setVisible(false);
    // The stretch column after the table keeps the counts packed to the left.
    raster->setColumnStretch(5, 1);
}

void Zweizeilentafel::zaehlerZeigen(const std::array<std::array<int, 7>, 3>& anzahl, int bis)
{
    // Zero counts leave their label as it is, so the labels must be cleared first, as leeren does.
    // bis is zahlenJeTipp and must stay at most 6, because index k + 4 reaches 10.
    for (int k = 3; k <= bis; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int erste = anzahl[1][i];
        const int zweite = anzahl[2][i];
        if (erste > 0)
            label9[i]->setText(core::formatMaske(erste, QStringLiteral("####0 ")));
        if (zweite > 0)
            label9[i + 4]->setText(core::formatMaske(zweite, QStringLiteral("####0 ")));
        if (erste > 0 || zweite > 0)
            option1[i]->setEnabled(true);
    }
}

void Zweizeilentafel::leeren()
{
    // Returns the grid to the constructor's state: the bare sentence, no values, column options
    // off and count labels empty.
    vorschlag[0]->setText(QStringLiteral(" Vorschlag:"));
    vorschlag[1]->clear();
    vorschlag[2]->clear();
    for (int k = 3; k <= 6; ++k)
        option1[static_cast<std::size_t>(k)]->setEnabled(false);
    for (int i = 3; i <= 10; ++i)
        label9[static_cast<std::size_t>(i)]->clear();
}

void Zweizeilentafel::sechsteSpalte(bool an)
{
    // Hides or shows the whole column 6 together.
    kopf6->setVisible(an);
    option1[6]->setVisible(an);
    label9[6]->setVisible(an);
    label9[10]->setVisible(an);
}

int Zweizeilentafel::zeile() const
{
    return option2[1]->isChecked() ? 1 : 2;
}

int Zweizeilentafel::spalte() const
{
    // checkedId gives -1 when no button is checked, which falls back to column 3.
    const int k = spalten->checkedId();
    return k >= 3 ? k : 3;
}

void zweizeilenDetail(Trefferliste& liste, const ZweizeilenErgebnis& e, int zeile, int k)
{
    // The list widget is emptied first, so an empty cell shows no stale hits.
    liste.liste()->clear();
    if (e.anzahl[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(k)] <= 0) {
        liste.leeren();
        return;
    }
    liste.zeigen(e.treffer.treffer(ZweizeilenErgebnis::schluessel(zeile, k)));
}

Zaehlrahmen Zweizeilenfenster::tafelAnlegen(const QString& titel, const QString& kopf, int kopfAb, int kopfBreite,
                                            const QString& zeile1, const QString& zeile2)
{
    const Zaehlrahmen r = zaehlrahmenAnlegen(frame1(), titel, kopf);
    r.raster->addWidget(r.kopf, 0, kopfAb, 1, kopfBreite);
    // The column width is the header font's width of a caption padded with blanks, so all count
    // labels share it.
    tafel_.emplace(r.raster, r.box, this, zeile1, zeile2, r.kopf->fontMetrics().horizontalAdvance(QStringLiteral("4 Zahlen        ")));
    connect(tafel_->spalten, &QButtonGroup::idClicked, this, [this](int k) {
        // While spielUnveraendert() is false, the click changes neither the stored column nor the
        // list.
        if (!spielUnveraendert())
            return;
        kategorie_ = k;
        Detail();
    });
    connect(tafel_->zeilen, &QButtonGroup::idClicked, this, [this](int r) {
        if (!spielUnveraendert())
            return;
        zeile_ = r;
        Detail();
    });
    return r;
}

void Zweizeilenfenster::Detail()
{
    zweizeilenDetail(*trefferliste(), ergebnis_, zeile_, kategorie_);
}

void Zweizeilenfenster::tafelLeeren()
{
    trefferliste()->leeren();
    tafel_->leeren();
    vorschlagWerte_ = {};
    ergebnis_ = {};
    // Row and column are read back from the buttons, which clearing leaves as they were.
    kategorie_ = tafel_->spalte();
    zeile_ = tafel_->zeile();
}

void Zweizeilenfenster::zaehlenUndZeigen(const std::function<ZweizeilenErgebnis(const Periode&)>& zaehlen,
                                         const std::function<bool(const Periode&)>& vorschlagen)
{
    const Periode* geladen = rechnenVorbereiten();
    // With nothing loaded, nothing is changed.
    if (!geladen)
        return;
    const Periode& p = *geladen;
    beschaeftigt(true);
    // leer() comes before the count, because zaehlerZeigen writes only non-zero cells and leaves
    // the others as they are.
    leer();
    ergebnis_ = zaehlen(p);
    tafel_->zaehlerZeigen(ergebnis_.anzahl, p.zahlenJeTipp);
    // Counts are shown first; vorschlagen returns whether it made a proposal.
    const bool vorschlag = vorschlagen(p);
    berechnet();
    if (!vorschlag)
        vorschl()->setEnabled(false);
    Detail();
    beschaeftigt(false);
}

void Zweizeilenfenster::vorschlagZeigen(const QString& satz, const QString& erster, const QString& zweiter)
{
    // The values are stored as well as shown; tafelLeeren resets them.
    vorschlagWerte_ = {erster, zweiter};
    tafel_->vorschlag[1]->setText(erster);
    tafel_->vorschlag[2]->setText(zweiter);
    tafel_->vorschlag[0]->setText(satz);
}

} // namespace stats
