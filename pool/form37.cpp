/*
 * Builds the filter back-test dialog and fills it. The header shows the period, the selection and
 * the count of selected draws, and a grid holds sixteen per-criterion counters. Below them sit an
 * overall result label, a list of missed rounds, a percent switch and a progress bar. OK runs
 * filterTesten over the filter set loaded for the current game and writes the formatted counts
 * into the labels, then disables itself. leeren wipes every result and enables OK again; it runs
 * when the percent switch is clicked and before the period is changed, so shown results always
 * match the current mode and period.
 */
#include "pool/form37.h"

#include "core/module1.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/flaggen.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "pool/filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace pool {

namespace {

// Pairs a row caption with the counter index its result label is stored under in ergebnis_. The
// index is not the row position: the sixth row, Ziffern-Summe, uses counter 16.
struct Zeile {
    int zaehler;
    const char16_t* text;
};
// Left column top to bottom, then the right column.
constexpr Zeile kZeilen[16] = {
    {1, u"Bankzahlen .................."},
    {2, u"Zahlen von / bis ............"},
    {3, u"2 Pärchen ...................."},
    {4, u"Drillinge ......................."},
    {5, u"Zahlen-Summe ............."},
    {16, u"Ziffern-Summe .............."},
    {6, u"Zahlen je 10er Gruppe ..."},
    {7, u"gleiche Einerstellen ......."},
    {8, u"gerade, ungerade abwechselnd ....."},
    {9, u"gerade nachfolgende Zahlen .........."},
    {10, u"ungerade nachfolgende Zahlen ......"},
    {11, u"Zahlen der letzten Runde .............."},
    {12, u"Zahlen in einer Linie ....................."},
    {14, u"Zahlenbereich .............................."},
    {13, u"die häufigsten Gruppen ................."},
    {15, u"linke und rechte Seite ..................."},
};

// Creates a sunken panel label at least 90 pixels wide, used for every counter and for the overall
// result.
QLabel* ergebnisLabel(const QString& name, QWidget* eltern)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setMinimumWidth(90);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

Form37::Form37(QWidget* eltern) : platform::Dialog(eltern)
{
    setObjectName(QStringLiteral("Form37"));
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Filtertest]")));

    auto* haupt = new QVBoxLayout(this);
    auto* rahmen = new QGroupBox(QStringLiteral("FILTER-TEST"), this);
    haupt->addWidget(rahmen);
    auto* innen = new QVBoxLayout(rahmen);

    auto* kopf = new QHBoxLayout;
    zeitraum_ = new QLabel(rahmen);
    zeitraum_->setObjectName(QStringLiteral("Label2"));
    auswahl_ = new QLabel(rahmen);
    auswahl_->setObjectName(QStringLiteral("Label12"));
    anzahl_ = new QLabel(rahmen);
    anzahl_->setObjectName(QStringLiteral("Label10"));
    anzahl_->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    kopf->addWidget(zeitraum_);
    kopf->addSpacing(20);
    kopf->addWidget(auswahl_);
    kopf->addSpacing(20);
    kopf->addWidget(anzahl_);
    kopf->addStretch();
    kopf->addWidget(platform::spielbild(rahmen, QStringLiteral("Image1")));
    innen->addLayout(kopf);

    auto* treffer = new QGroupBox(QStringLiteral("so oft zugetroffen"), rahmen);
    auto* raster = new QGridLayout(treffer);
    // Entries 0..7 fill grid columns 0 and 1, entries 8..15 fill columns 2 and 3, each on row i %
    // 8. For example, i = 13 (Zahlenbereich, counter 14) lands in row 5, column 2, with its result
    // in column 3 and stored at ergebnis_[14]. berechnen can then index results by counter rather
    // than by position.
    for (int i = 0; i < 16; ++i) {
        const int spalte = i < 8 ? 0 : 2;
        const int zeile = i % 8;
        raster->addWidget(new QLabel(QString::fromUtf16(kZeilen[i].text), treffer), zeile, spalte);
        QLabel* l = ergebnisLabel(platform::indexName("Label1", kZeilen[i].zaehler), treffer);
        ergebnis_[kZeilen[i].zaehler] = l;
        raster->addWidget(l, zeile, spalte + 1);
    }
    positionen_ = new QLabel(treffer);
    positionen_->setObjectName(QStringLiteral("Label11"));
    // The positions line spans both cells of the left column in row 8, below the counters.
    raster->addWidget(positionen_, 8, 0, 1, 2);
    innen->addWidget(treffer);

    auto* ergebnisRahmen = new QGroupBox(QStringLiteral("Ergebnis"), rahmen);
    auto* ergebnisZeile = new QHBoxLayout(ergebnisRahmen);
    ergebnisZeile->addWidget(new QLabel(QStringLiteral("dieser Filter (Kürzung) war "), ergebnisRahmen));
    // Slot 0 takes the overall result outside the grid. The table above uses each counter 1..16
    // exactly once, so all 17 slots are set, which leeren relies on when it clears every entry.
    ergebnis_[0] = ergebnisLabel(QStringLiteral("Label1_0"), ergebnisRahmen);
    ergebnisZeile->addWidget(ergebnis_[0]);
    ergebnisZeile->addWidget(new QLabel(QStringLiteral("richtig.         Nicht zutreffende Runde(n):"), ergebnisRahmen));
    fehlrunden_ = new QComboBox(ergebnisRahmen);
    fehlrunden_->setObjectName(QStringLiteral("Combo1"));
    fehlrunden_->setMinimumWidth(140);
    ergebnisZeile->addWidget(fehlrunden_);
    innen->addWidget(ergebnisRahmen);

    auto* fuss = new QHBoxLayout;
    prozentuell_ = new QCheckBox(rahmen);
    prozentuell_->setObjectName(QStringLiteral("Check2"));
    // Starts checked, so berechnen passes prozent = true until the user clears the box.
    prozentuell_->setChecked(true);
    auto* prozentText = new QLabel(QStringLiteral("prozentuell"), rahmen);
    prozentText->setObjectName(QStringLiteral("Label4"));
    fuss->addWidget(prozentuell_);
    fuss->addWidget(prozentText);
    fuss->addSpacing(30);
    auto* null = new QLabel(QStringLiteral("0 %"), rahmen);
    null->setObjectName(QStringLiteral("Label8"));
    fortschritt_ = new QProgressBar(rahmen);
    fortschritt_->setObjectName(QStringLiteral("ProgressBar1"));
    fortschritt_->setTextVisible(false);
    // Range 0..1 at value 0 shows an empty bar until berechnen sets the range to the draw count.
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
    auto* hundert = new QLabel(QStringLiteral("100 %"), rahmen);
    hundert->setObjectName(QStringLiteral("Label9"));
    fuss->addWidget(null);
    fuss->addWidget(fortschritt_, 1);
    fuss->addWidget(hundert);
    innen->addLayout(fuss);

    auto* knoepfe = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    auto* zurueck = new QPushButton(QStringLiteral("zurück"), this);
    zurueck->setObjectName(QStringLiteral("beenden"));
    auto* zeitraumKnopf = new QPushButton(QStringLiteral("Zeitraum"), this);
    zeitraumKnopf->setObjectName(QStringLiteral("Zeitraum"));
    auto* hilfe = new QPushButton(QStringLiteral("?"), this);
    hilfe->setObjectName(QStringLiteral("Anl"));
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(zeitraumKnopf);
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    knoepfe->addWidget(zurueck);
    haupt->addLayout(knoepfe);

    auto* fussText = new QLabel(core::fussText(), this);
    fussText->setObjectName(QStringLiteral("Label100"));
    haupt->addWidget(fussText);

    // With autoDefault off, Enter in the dialog does not press whichever of these buttons has the
    // focus.
    for (QPushButton* k : {ok_, zurueck, zeitraumKnopf, hilfe})
        k->setAutoDefault(false);

    connect(ok_, &QPushButton::clicked, this, &Form37::berechnen);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::close);
    // Results already shown were formatted for the other mode, so switching clears them and
    // re-enables OK.
    connect(prozentuell_, &QCheckBox::clicked, this, &Form37::leeren);
    // Results are cleared before the period dialog opens, and the header is re-read after
    // fensterModal returns, so the new period and count show while no stale results remain.
    connect(zeitraumKnopf, &QPushButton::clicked, this, [this] {
        leeren();
        platform::fensterModal(QStringLiteral("Form4"));
        zeitraumAnzeigen();
    });
    connect(hilfe, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form37); });

    zeitraumAnzeigen();
}

// Copies the period text, the selection text and the selected count from the shared module state;
// used at construction and after the period dialog.
void Form37::zeitraumAnzeigen()
{
    const core::Module1& m = core::modul();
    zeitraum_->setText(m.zeitraumText);
    auswahl_->setText(m.auswahlText);
    anzahl_->setText(QString::number(m.anzahlAusgewaehlt()));
}

// Resets every result label, the positions line, the missed-rounds list and the bar, and
// re-enables OK, which berechnen disables after a run.
void Form37::leeren()
{
    for (QLabel* l : ergebnis_)
        l->clear();
    positionen_->clear();
    ok_->setEnabled(true);
    fehlrunden_->clear();
    fortschritt_->setValue(0);
}

void Form37::berechnen()
{
    if (!filterLaufMoeglich())
        return;
    // A few thousand engine calls: the window only needs to keep painting meanwhile.
    platform::LangeSchleife schleife;
    const int s = core::modul().anzahlAusgewaehlt();
    // The maximum is at least 1: with an empty selection a 0..0 range would make QProgressBar show
    // a busy indicator.
    fortschritt_->setRange(0, std::max(s, 1));
    fortschritt_->setValue(0);
    const FilterTestErgebnis e = filterTesten(filterLaden(core::modul().spielArt), [&](int i) {
        fortschritt_->setValue(i);
        // The bar moves on every draw, while pending window work runs only every 256 draws (i = 0,
        // 256, 512, …).
        if (i % 256 == 0)
            schleife.aktualisieren();
    });
    const bool prozent = prozentuell_->isChecked();
    // With no tested draws every label stays empty. Counters that stayed at 0 also leave their
    // label empty instead of showing zero.
    if (e.ziehungen > 0) {
        for (int c = 1; c <= 16; ++c)
            if (e.zaehler[c] > 0)
                ergebnis_[c]->setText(filterTestWert(e.zaehler[c], e.ziehungen, prozent));
        ergebnis_[0]->setText(filterTestWert(e.bestanden, e.ziehungen, prozent));
        positionen_->setText(filterTestPositionen(e, prozent));
        for (const auto& f : e.fehlrunden)
            fehlrunden_->addItem(filterTestFehlrunde(f));
    }
    // OK stays disabled until leeren runs. The first missed round, if any, is selected so the
    // combo box shows it.
    ok_->setEnabled(false);
    if (fehlrunden_->count() > 0)
        fehlrunden_->setCurrentIndex(0);
}

} // namespace pool
