/*
 * A window that counts the selected draws by category one pair, two pairs and triplets, as
 * computed by paerchenZaehlen. The constructor lays out one column per category with count, radio
 * button, share and rating; the radio buttons choose which category's hits the list shows through
 * Detail. wieoft recomputes and fills the columns, enabling a button only for a category that has
 * hits, leeren resets everything, and vorschlagTexte passes the first character of two ratings to
 * the filter proposals.
 */
#include "stats/combinations/form14.h"

#include "core/format.h"
#include "core/routines.h"
#include "platform/fenster.h"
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

namespace stats {

Form14::Form14(QWidget* parent) : Statistikrahmen(QStringLiteral("Form14"), parent)
{
    const Zaehlrahmen zaehl = zaehlrahmenAnlegen(frame1(), QStringLiteral("so oft gezogen"), QStringLiteral("1 Pärchen        2 Pärchen       Drillinge"));
    QWidget* frame2 = zaehl.box;
    QGridLayout* f2 = zaehl.raster;
    QLabel* kopf = zaehl.kopf;
    // The heading spans columns 1..3 above the three category columns.
    f2->addWidget(kopf, 0, 1, 1, 3);
    auto* gruppe = new QButtonGroup(this);
    // Each count label takes the width of one heading part, so the counts line up under their
    // titles.
    const int breite = kopf->fontMetrics().horizontalAdvance(QStringLiteral("1 Pärchen       "));
    const QString vorschlag = QStringLiteral(" Vorschlag:");
    auto* label3 = new QLabel(vorschlag, frame2);
    label3->setObjectName(QStringLiteral("Label3"));
    f2->addWidget(label3, 4, 0);
    // A blank between " Vorschlag:" and the first proposal.
    f2->setColumnMinimumWidth(0, label3->fontMetrics().horizontalAdvance(vorschlag + QStringLiteral("  ")));
    // Rows: 1 count, 2 radio button, 3 share, 4 rating; label9_ 1..3 hold counts and 4..6 the
    // shares of the same categories.
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        label9_[i] = new QLabel(frame2);
        label9_[i]->setObjectName(indexName("Label9", k));
        label9_[i]->setFixedWidth(breite);
        label9_[i + 3] = new QLabel(frame2);
        label9_[i + 3]->setObjectName(indexName("Label9", k + 3));
        option1_[i] = new QRadioButton(frame2);
        option1_[i]->setObjectName(indexName("Option1", k));
        option1_[i]->setEnabled(false);
        // The button id equals the category number that idClicked hands to the lambda.
        gruppe->addButton(option1_[i], k);
        label11_[i] = new QLabel(frame2);
        label11_[i]->setObjectName(indexName("Label11", k));
        f2->addWidget(label9_[i], 1, k);
        f2->addWidget(option1_[i], 2, k);
        f2->addWidget(label9_[i + 3], 3, k);
        f2->addWidget(label11_[i], 4, k);
    }
    f2->setColumnStretch(4, 1);
    option1_[1]->setChecked(true);
    inhalt()->addWidget(frame2);

    TrefferlistenArt la;
    la.zellen = QStringLiteral("Label8");
    la.fokusAuchLeer = true;
    trefferlisteAnlegen(la);
    auto* detail1 = new QPushButton(QStringLiteral("Zahlenfolge"), frame1());
    detail1->setObjectName(QStringLiteral("detail1"));
    inhalt()->addLayout(trefferliste()->nebeneinander(detail1));

    connect(gruppe, &QButtonGroup::idClicked, this, [this](int k) {
        // Nothing is shown while spielUnveraendert() refuses.
        if (!spielUnveraendert())
            return;
        trefferliste()->liste()->clear();
        kategorie_ = k;
        Detail();
    });
    // The sequences window would open for the current game.
    connect(detail1, &QPushButton::clicked, this, [this] {
        if (spielUnveraendert())
            platform::fensterModal(QStringLiteral("Form50"));
    });
}

void Form14::okKlick()
{
    wieoft();
}

void Form14::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    // Old results are cleared first, so a category with no hits stays blank after recomputing.
    trefferliste()->liste()->clear();
    for (int k = 1; k <= 6; ++k)
        label9_[static_cast<std::size_t>(k)]->clear();
    gezeigt_ = {};
    ergebnis_ = paerchenZaehlen(p);
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int anzahl = ergebnis_.anzahl[i];
        if (anzahl > 0) {
            label9_[i]->setText(core::formatMaske(anzahl, QStringLiteral("###0 ")));
            gezeigt_[i] = anzahl;
            option1_[i]->setEnabled(true);
            // Computed only when anzahl > 0, so p.n() is at least 1; 12 hits in 300 draws give
            // 0.04 before the mask formats it.
            label9_[i + 3]->setText(core::formatMaske(static_cast<double>(anzahl) / p.n(), QStringLiteral("###.#0%")));
        }
        // The rating is kept for every category, also for a count of zero.
        bewertung_[i] = paerchenBewertung(anzahl, p.n());
        label11_[i]->setText(bewertung_[i]);
    }
    berechnet();
    // Shows the hits of the category last chosen, category 1 until another button is clicked.
    Detail();
}

void Form14::Detail()
{
    // gezeigt_ is zero for a category without hits or before any computation, which gives an empty
    // list.
    if (gezeigt_[static_cast<std::size_t>(kategorie_)] <= 0) {
        trefferliste()->zeigen({}); // empty; the list still takes the focus
        return;
    }
    trefferliste()->zeigen(ergebnis_.treffer.treffer(kategorie_));
}

void Form14::leeren()
{
    trefferliste()->leeren();
    for (int k = 1; k <= 3; ++k) {
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
        label11_[static_cast<std::size_t>(k)]->clear();
        bewertung_[static_cast<std::size_t>(k)].clear();
    }
    for (int k = 1; k <= 6; ++k)
        label9_[static_cast<std::size_t>(k)]->clear();
    gezeigt_ = {};
    leerRahmen();
}

pool::FilterTexte Form14::vorschlagTexte() const
{
    pool::FilterTexte t;
    // Only the first character of a rating becomes the filter text; category 1 feeds no filter
    // entry.
    t[pool::twoPairs] = bewertung_[2].left(1);
    t[pool::triplets] = bewertung_[3].left(1);
    return t;
}
} // namespace stats
