/*
 * Counts the combinations of k numbers drawn together in the selected draws and lists them by
 * numbers or by frequency. The radio buttons 2..6 set k_ and clear every result. wieoft loads the
 * period, runs teilmengenZaehlen inside a long loop that drives the progress bar and Label13 and
 * can be cancelled, then keeps the entries in ergebnis_ and fills the list. The order button
 * refills the list either from ergebnis_ as stored or from a frequency-ordered copy, so ergebnis_
 * itself never changes order. leeren drops results and returns the bar and the order toggle to
 * their start.
 */
#include "stats/combinations/form54.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "platform/meldung.h"
#include "platform/schleife.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace stats {

namespace {
// Lists show at most this many lines; the count label always covers every result.
constexpr int kHoechstZeilen = 32730;
} // namespace

Form54::Form54(QWidget* parent) : Statistikrahmen(QStringLiteral("Form54"), parent)
{
    auto* optionen = new QHBoxLayout;
    auto* gruppe = new QButtonGroup(this);
    // The button ids 2..6 are the number counts themselves; their captions are Label3_0..Label3_4.
    for (int i = 2; i <= 6; ++i) {
        QLabel* text = nullptr;
        auto* o = knopfMitText<QRadioButton>(frame1(), optionen, indexName("Option1", i), indexName("Label3", i - 2),
                                             QStringLiteral("%1 Zahlen").arg(i), &text);
        // The caption of the six-number button is kept so spielEinrichten can hide it together
        // with the button.
        if (i == 6)
            sechsZahlen_ = text;
        // idClicked passes this id, so k_ becomes the chosen count directly.
        gruppe->addButton(o, i);
        optionen->addSpacing(10);
        option1_[static_cast<std::size_t>(i)] = o;
    }
    // The checked button matches the initial k_ of 2.
    option1_[2]->setChecked(true);
    optionen->addStretch();
    inhalt()->addLayout(optionen);

    // The order toggle stands in this row, with the window's own plain button `numm`.
    auto* ordnung = new QHBoxLayout;
    auto* label5 = new QLabel(frame1());
    label5->setObjectName(art().ordnungsLabel);
    auto* numm = new QPushButton(art().designText, frame1());
    numm->setObjectName(QStringLiteral("numm"));
    // The order button stays off until a count finishes.
    numm->setEnabled(false);
    umschalterUebernehmen(label5, numm);
    umschalterZuruecksetzen();
    auto* label6 = new QLabel(QStringLiteral("Anzeige ab 2 x"), frame1());
    label6->setObjectName(QStringLiteral("Label6"));
    // Label13 shows the progress value while counting and the number of combinations found
    // afterwards.
    label13_ = new QLabel(frame1());
    label13_->setObjectName(QStringLiteral("Label13"));
    label13_->setMinimumWidth(60);
    ordnung->addWidget(label5);
    ordnung->addWidget(numm);
    ordnung->addSpacing(12);
    ordnung->addWidget(label6);
    ordnung->addStretch();
    ordnung->addWidget(label13_);
    inhalt()->addLayout(ordnung);

    list1_ = new QListWidget(frame1());
    list1_->setObjectName(QStringLiteral("List1"));
    // A fixed-width font keeps the right-aligned count columns of the lines in line.
    list1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list1_->setMinimumHeight(260);
    inhalt()->addWidget(list1_);

    // "0%" and "100%" at the two ends of the progress bar.
    auto* null = new QLabel(QStringLiteral("0%"), frame1());
    null->setObjectName(QStringLiteral("Label1_3"));
    auto* hundert = new QLabel(QStringLiteral("100%"), frame1());
    hundert->setObjectName(QStringLiteral("Label1_2"));
    // hundert is inserted after the bar first; inserting null at the bar's index then pushes the
    // bar right, so the one index found stays valid for both inserts.
    const int balken = steuerZeile()->indexOf(fortschritt());
    steuerZeile()->insertWidget(balken + 1, hundert);
    steuerZeile()->insertWidget(balken, null);

    // Any change of k discards the old result, since it belongs to another combination size.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int i) {
        k_ = i;
        leeren();
    });
    connect(numm, &QPushButton::clicked, this, [this] { nummKlick(); });
    spielEinrichten();
}

void Form54::spielEinrichten()
{
    // Games with stars draw five numbers, so the six-number choice is hidden, and a chosen 6 falls
    // back to 2 on button and k_ alike.
    const bool sechs = !core::hatSterne(spielArt());
    option1_[6]->setVisible(sechs);
    sechsZahlen_->setVisible(sechs);
    if (!sechs && k_ == 6) {
        option1_[2]->setChecked(true);
        k_ = 2;
    }
}

void Form54::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    ergebnis_.clear();
    list1_->clear();
    // OK is disabled so that no second count starts while this one runs.
    ok()->setEnabled(false);
    const int n = p.n();
    // The bar runs from 0 to n + 1 and starts at 1; each callback moves it to d + 1, with d also
    // shown in Label13.
    fortschritt()->setRange(0, n + 1);
    fortschritt()->setValue(1);
    TeilmengenErgebnis e;
    {
        platform::LangeSchleife schleife; // hourglass; Escape asks whether to stop
        warte()->setVisible(true);
        schleife.aktualisieren();
        // The callback returns whether Escape asked to stop; a true answer ends teilmengenZaehlen
        // with abgebrochen set.
        e = teilmengenZaehlen(p, k_, [&](int d) {
            fortschritt()->setValue(d + 1);
            label13_->setText(QString::number(d));
            return schleife.abbrechen();
        });
    }
    // On cancel everything is cleared, but the order button is enabled again after leeren turned
    // it off.
    if (e.abgebrochen) {
        leeren();
        warte()->setVisible(false);
        numerisch()->setEnabled(true);
        return;
    }
    berechnet();
    ergebnis_ = std::move(e.eintraege);
    label13_->setText(QString::number(ergebnis_.size()));
    // With no combination found only a message follows; the list stays empty.
    if (ergebnis_.empty()) {
        warte()->setVisible(false);
        platform::meldung(platform::Information,
                          QStringLiteral("keine ") + core::strZahl(k_) + QStringLiteral(" Zahlen-Kombinationen vorhanden "));
        return;
    }
    // The first fill, in stored order, is the only one that asks for the trailing blank; the order
    // button refills without it.
    listeFuellen(ergebnis_, true);
    warte()->setVisible(false);
    numerisch()->setEnabled(true);
}

void Form54::listeFuellen(const std::vector<Teilmenge>& eintraege, bool mitBlankAmEnde)
{
    list1_->clear();
    QStringList zeilen;
    // Only the first kHoechstZeilen entries become lines; Label13 still shows the full count.
    const int anzahl = std::min(static_cast<int>(eintraege.size()), kHoechstZeilen);
    // The counts right-aligned in the places of the largest one.
    int groesste = 0;
    // The largest count is taken over all entries, not just the lines shown, so the width does not
    // change with the cap.
    for (const Teilmenge& t : eintraege)
        groesste = std::max(groesste, t.anzahl);
    // The width is the length of that count formatted under the mask ######; each line pads its
    // count to this many places.
    const int stellen = static_cast<int>(core::formatMaske(groesste, QStringLiteral("######")).size());
    zeilen.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        zeilen << teilmengenZeile(eintraege[static_cast<std::size_t>(i)], k_, mitBlankAmEnde, stellen);
    list1_->addItems(zeilen);
}

void Form54::nummKlick()
{
    beschaeftigt(true);
    // ordnungWechseln returns the new mode: the first mode shows ergebnis_ in its stored order,
    // the other a frequency-ordered copy.
    if (ordnungWechseln() == art().ersterModus)
        listeFuellen(ergebnis_, false);
    else
        listeFuellen(nachHaeufigkeit(ergebnis_), false);
    beschaeftigt(false);
}

void Form54::leeren()
{
    ergebnis_.clear();
    list1_->clear();
    label13_->clear();
    leerRahmen();
    // The progress bar goes back to its minimum, and the order toggle to its first mode, so the
    // next count starts fresh.
    fortschritt()->setValue(fortschritt()->minimum());
    umschalterZuruecksetzen();
    numerisch()->setEnabled(false);
}
} // namespace stats
