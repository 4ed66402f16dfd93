/*
 * Counts how often each number was drawn in the loaded period and shows the counts in the shared
 * grid. The view slider chooses among per number, as the p-th number, JP rounds and after JP, and
 * two boxes switch to percentages or cumulative counts. Check3 switches star games to the stars
 * with their 66 pairs and Traumzahl games to the Traumzahl counts. `check3Klick` reshapes the grid
 * for those modes, `normalAnsicht` undoes it, `wieoft` chooses the number range and fills the
 * cells, and `tz` fills the Traumzahl counts. The constructor ends with `spielEinrichten` and
 * `wieoft(1)`, so the window opens already computed.
 */
#include "stats/numbers/form8.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/steuerelemente.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace stats {

Form8::Form8(QWidget* parent) : Statistikrahmen(QStringLiteral("Form8"), parent)
{
    auto* oben = new QHBoxLayout;
    ansichtSchieber_ = schieberAnlegen(frame1(), QStringLiteral("HScroll1"));
    // The range is reset to 0..b()+2 in `spielEinrichten`. 0 means per number, 1..b() a place,
    // b()+1 JP-Runden and b()+2 nach JP; with b() = 6 these are 7 and 8.
    ansichtSchieber_->setRange(0, 8);
    ansichtSchieber_->setMinimumWidth(160);
    // Hidden in the star and Traumzahl modes, it keeps its place: the controls
    // beside it stay under the pointer.
    {
        QSizePolicy politik = ansichtSchieber_->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        ansichtSchieber_->setSizePolicy(politik);
    }
    ansichtText_ = platform::neuesLabel(frame1(), QStringLiteral("Label8"), QStringLiteral("je Zahl"));
    ansichtText_->setMinimumWidth(80);
    oben->addWidget(ansichtSchieber_);
    oben->addWidget(ansichtText_);
    const char* texte[] = {"prozentuell", "kumuliert"};
    for (int i = 0; i < 2; ++i)
        check2_[static_cast<std::size_t>(i)] =
            knopfMitText<QCheckBox>(frame1(), oben, indexName("Check2", i), indexName("Label4", i), QString::fromUtf8(texte[i]));
    // The third entry is the shared zz box. Kumuliert starts disabled because only the place views
    // enable it.
    check2_[2] = zzBox();
    check2_[1]->setEnabled(false);
    sterne_ = new QCheckBox(frame1());
    sterne_->setObjectName(QStringLiteral("Check3"));
    sterneText_ = platform::neuesLabel(frame1(), QStringLiteral("Label4_2"), QStringLiteral("Sternz."));
    oben->addWidget(sterne_);
    oben->addWidget(sterneText_);
    oben->addStretch();
    frame4_ = leererPlatz(oben, QStringLiteral("Frame4"));
    inhalt()->addLayout(oben);

    // The three extra cells of star mode, below the first column.
    extra_ = new QWidget(gitterWidget());
    extra_->setObjectName(QStringLiteral("Frame6"));
    auto* extraZeile = new QVBoxLayout(extra_);
    extraZeile->setContentsMargins(0, 0, 0, 0);
    extraZeile->setSpacing(gitterLayout()->verticalSpacing());
    // Slots 51..53 hold stars 10..12, as `wieoft` fills them.
    for (int i = 51; i <= 53; ++i) {
        auto* z = new QFrame(extra_);
        z->setObjectName(indexName("Shape1", i));
        z->setFrameShape(QFrame::Box);
        auto* r = new QHBoxLayout(z);
        // Drawn as the grid's cells above them.
        r->setContentsMargins(3, 1, 3, 1);
        zahlExtra_[static_cast<std::size_t>(i)] = platform::neuesLabel(z, indexName("Zahl", i));
        istExtra_[static_cast<std::size_t>(i)] = platform::neuesLabel(z, indexName("ist", i));
        zahlExtra_[static_cast<std::size_t>(i)]->setMinimumWidth(20);
        zahlExtra_[static_cast<std::size_t>(i)]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        istExtra_[static_cast<std::size_t>(i)]->setMinimumWidth(56);
        istExtra_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r->addWidget(zahlExtra_[static_cast<std::size_t>(i)]);
        r->addWidget(istExtra_[static_cast<std::size_t>(i)]);
        extraZeile->addWidget(z);
    }
    gitterLayout()->addWidget(extra_, 9, 0);
    // A short view that keeps the grid's height (Traumzahl) has its cells at the top, as tall as ever.
    gitterLayout()->setRowStretch(gitterLayout()->rowCount(), 1);

    // The 66 star pairs.
    paareRahmen_ = neueGruppe(QStringLiteral("Frame5"), QStringLiteral("Sternzahlen-Paare"));
    auto* paare = new QGridLayout(paareRahmen_);
    paare->setSpacing(2);
    for (int k = 1; k <= 66; ++k) {
        paar_[static_cast<std::size_t>(k)] = platform::neuesLabel(paareRahmen_, indexName("Label6", k));
        paarAnzahl_[static_cast<std::size_t>(k)] = platform::neuesLabel(paareRahmen_, indexName("Label1", k));
        paarAnzahl_[static_cast<std::size_t>(k)]->setMinimumWidth(30);
        // 11 rows by 6 columns: k = 12 gives row 0, column 1, i.e. grid columns 2 and 3.
        const int zeile = (k - 1) % 11, spalte = (k - 1) / 11;
        paare->addWidget(paar_[static_cast<std::size_t>(k)], zeile, 2 * spalte);
        paare->addWidget(paarAnzahl_[static_cast<std::size_t>(k)], zeile, 2 * spalte + 1);
    }
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(paareRahmen_);
    inhalt()->addLayout(mitte);

    connect(ansichtSchieber_, &QScrollBar::valueChanged, this, [this] { hScrollAenderung(); });
    connect(numerisch(), &QPushButton::clicked, this, [this] { wieoft(umschalten()); });
    // Toggling percent or cumulative clears the results; they are not recomputed here.
    for (int i = 0; i < 2; ++i)
        connect(check2_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this] { leer(); });
    connect(sterne_, &QCheckBox::clicked, this, [this] { check3Klick(); });
    // The short views (stars, Traumzahl) stand at the top of the frame and leave their
    // room at its bottom, not between the period row and the footer.
    if (auto* haupt = qobject_cast<QBoxLayout*>(layout()))
        haupt->setStretchFactor(frame1(), 1);
    if (auto* innen = qobject_cast<QBoxLayout*>(frame1()->layout()))
        innen->addStretch(1);

    spielEinrichten();
    // The window opens computed in numeric order.
    wieoft(1);
}

int Form8::b() const
{
    return core::hauptZahlen(spielArt());
}

void Form8::spielEinrichten()
{
    // Load, also again after a game switch: normal mode of the current game.
    ordnungSetzen(QStringLiteral("numerisch"));
    sterne_->setChecked(false);
    sterne_->setVisible(core::hatTippExtra(spielArt()));
    sterneText_->setVisible(core::hatTippExtra(spielArt()));
    sterneText_->setText(core::hatTraumzahl(spielArt()) ? QStringLiteral("TZ") : QStringLiteral("Sternz."));
    frame4_->setVisible(!core::hatSterne(spielArt()));
    {
        // The blocker keeps `hScrollAenderung` from recomputing while the maximum and value are
        // reset.
        const QSignalBlocker still(ansichtSchieber_);
        ansichtSchieber_->setMaximum(b() + 2);
        ansichtSchieber_->setValue(0);
    }
    ansichtText_->setText(QStringLiteral("je Zahl"));
    normalAnsicht();
}

void Form8::normalAnsicht()
{
    frame1()->setTitle(QStringLiteral("WIE OFT GEZOGEN - je Zahl"));
    check2_[0]->setEnabled(true);
    numerisch()->setEnabled(true);
    ansichtSchieber_->setVisible(true);
    paareRahmen_->setVisible(false);
    extra_->setVisible(false);
    // Undoes the width limits, alignment and style that `check3Klick` gives the cells.
    for (int i = 1; i <= core::kGroessteZahl; ++i) {
        zelle(i)->setStyleSheet(QString());
        zelle(i)->setMaximumWidth(QWIDGETSIZE_MAX);
        zelle(i)->setMinimumWidth(0);
        gitterLayout()->setAlignment(zelle(i), Qt::Alignment());
    }
    extra_->setMaximumWidth(QWIDGETSIZE_MAX);
    extra_->setMinimumWidth(0);
    // Removes the minimum height that the Traumzahl view sets.
    gitterWidget()->setMinimumHeight(0);
    gitterZellenZeigen();
}

void Form8::leer()
{
    diagramm()->setEnabled(false);
    ordnungSetzen(QString());
    gitterLeeren();
    for (int i = 51; i <= 53; ++i) {
        zahlExtra_[static_cast<std::size_t>(i)]->clear();
        istExtra_[static_cast<std::size_t>(i)]->clear();
    }
    for (int k = 1; k <= 66; ++k) {
        paarAnzahl_[static_cast<std::size_t>(k)]->clear();
        paar_[static_cast<std::size_t>(k)]->clear();
    }
    leerRahmen();
}

void Form8::wieoft(int modus)
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    // Star counting needs both a star game and Check3. A Traumzahl game with Check3 goes to `tz`
    // instead.
    const bool sterne = core::hatSterne(spielArt()) && sterne_->isChecked();
    if (core::hatTraumzahl(spielArt()) && sterne_->isChecked()) {
        tz();
        return;
    }
    int erste = 1;
    // Main numbers only, or up to `hauptStellen` when the extra number is included.
    int letzte = mitZZ() ? core::hauptStellen(spielArt()) : core::hauptZahlen(spielArt());
    std::vector<SternPaar> paare;
    if (sterne) {
        erste = core::hauptZahlen(spielArt()) + 1;
        letzte = core::tippStellen(spielArt());
        paare = sternPaare(p);
    }
    // Stars are always counted per number, whatever the slider shows.
    const int ansicht = sterne ? 0 : ansichtSchieber_->value();
    const Zaehler zaehler = haeufigkeiten(p, ansicht, erste, letzte);
    const int max = hoechsteZahl();
    const std::vector<int> reihe = reihenfolge(zaehler, max, modus);
    // The pairs are reordered only when sorting by frequency.
    if (modus == 2 && sterne)
        sternPaareOrdnen(paare);
    const std::vector<QString> texte =
        haeufigkeitsTexte(zaehler, reihe, max, p.n(), check2_[0]->isChecked(), check2_[1]->isChecked());
    for (int i = 1; i <= max; ++i) {
        // In star mode, cells 1..12 are set before this point (10..12 are hidden). On reaching
        // cell 13, `reihe[10..12]` go into extra slots 51..53 and the loop stops.
        if (sterne && i == 13) {
            // Stars 10 to 12 stand again in the extra cells below 1 to 9.
            for (std::size_t e = 0; e < 3; ++e) {
                zahlExtra_[51 + e]->setText(QString::number(reihe[10 + e]));
                istExtra_[51 + e]->setText(texte[10 + e]);
            }
            break;
        }
        zelleSetzen(i, QString::number(reihe[static_cast<std::size_t>(i)]), texte[static_cast<std::size_t>(i)]);
    }
    if (sterne)
        for (std::size_t k = 0; k < paare.size(); ++k) {
            // Counts are written with the mask "##0".
            paarAnzahl_[k + 1]->setText(core::formatMaske(paare[k].anzahl, QStringLiteral("##0")));
            paar_[k + 1]->setText(paare[k].anzeige());
        }
    // The chart is offered only for absolute counts.
    diagramm()->setEnabled(!check2_[0]->isChecked());
    berechnet();
}

void Form8::tz()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    const auto t = traumzahlen(p);
    // Cells 1..`hoechsteTippExtra` show number i and its count in fixed order; there is no sorting
    // here.
    for (int i = 1; i <= core::hoechsteTippExtra(spielArt()); ++i)
        zelleSetzen(i, QString::number(i), QString::number(t[static_cast<std::size_t>(i)]));
    berechnet();
}

void Form8::hScrollAenderung()
{
    // The value is taken before the maximum is reset.
    const int v = ansichtSchieber_->value();
    {
        const QSignalBlocker still(ansichtSchieber_);
        ansichtSchieber_->setMaximum(b() + 2);
    }
    // Defaults for every view: zz enabled, cumulative off. Only the place views 1..b() disable zz
    // and enable cumulative.
    zzBox()->setEnabled(true);
    check2_[1]->setEnabled(false);
    check2_[1]->setChecked(false);
    if (v <= 0) {
        ansichtText_->setText(QStringLiteral("je Zahl"));
    } else if (v == b() + 1) {
        ansichtText_->setText(QStringLiteral("JP-Runden"));
    } else if (v == b() + 2) {
        ansichtText_->setText(QStringLiteral("nach JP"));
    } else {
        ansichtText_->setText(QStringLiteral("als ") + core::strZahl(v) + QStringLiteral(". Zahl"));
        zzBox()->setEnabled(false);
        zzBox()->setChecked(false);
        check2_[1]->setEnabled(true);
    }
    // If the ordering is not the first one, it is set to "Häufigkeit" and sorted by frequency
    // (mode 2); otherwise numeric (mode 1).
    if (!ordnungErster()) {
        ordnungSetzen(QStringLiteral("Häufigkeit"));
        wieoft(2);
    } else {
        wieoft(1);
    }
}

void Form8::check3Klick()
{
    leer();
    ansichtSchieber_->setValue(0);
    const bool an = sterne_->isChecked();
    if (an && core::hatSterne(spielArt())) {
        frame1()->setTitle(QStringLiteral("WIE OFT GEZOGEN - Sternzahlen"));
        ansichtSchieber_->setVisible(false);
        // The size before the pairs appear is kept so the else branch can shrink the window back.
        groesseVorPaaren_ = size();
        paareRahmen_->setVisible(true);
        // The star cells keep the width of a column of the full grid, 10 to 12 below 1 to 9.
        const int breite = zelle(1)->width();
        for (int i = 1; i <= 9; ++i) {
            zelle(i)->setMaximumWidth(breite);
            zelle(i)->setMinimumWidth(breite);
            gitterLayout()->setAlignment(zelle(i), Qt::AlignLeft);
        }
        extra_->setMaximumWidth(breite);
        extra_->setMinimumWidth(breite);
        gitterLayout()->setAlignment(extra_, Qt::AlignLeft);
        extra_->setVisible(true);
        for (int i = 10; i <= core::kGroessteZahl; ++i)
            zelle(i)->setVisible(false);
        ordnungSetzen(QStringLiteral("Sternzahlen"));
    } else if (an && core::hatTraumzahl(spielArt())) {
        // The few Traumzahl cells keep the full grid's height: the row under it stays put.
        gitterWidget()->setMinimumHeight(gitterWidget()->sizeHint().height());
        const int breite = zelle(1)->width();
        for (int i = 1; i <= core::hoechsteTippExtra(spielArt()); ++i) {
            zelle(i)->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(zelle(i)->objectName(), platform::kSternGelb));
            zelle(i)->setMaximumWidth(breite);
            zelle(i)->setMinimumWidth(breite);
            gitterLayout()->setAlignment(zelle(i), Qt::AlignLeft);
        }
        ansichtSchieber_->setVisible(false);
        ordnungSetzen(QStringLiteral("Traumzahl"));
        for (int i = core::hoechsteTippExtra(spielArt()) + 1; i <= core::kGroessteZahl; ++i)
            zelle(i)->setVisible(false);
        // The Traumzahl view has no sorting and no percentages.
        numerisch()->setEnabled(false);
        check2_[0]->setChecked(false);
        check2_[0]->setEnabled(false);
        tz();
    } else {
        normalAnsicht();
        ordnungSetzen(QString());
        // The window grew by the star pairs; without them it takes its size from before
        // again, or the frame would keep their room as an empty band.
        if (groesseVorPaaren_.isValid()) {
            layout()->activate();
            resize(groesseVorPaaren_);
            groesseVorPaaren_ = QSize();
        }
    }
}
} // namespace stats
