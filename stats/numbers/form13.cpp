/*
 * Runs the Joker window: a scroll bar picks a draw of the period, whose Joker fills the entry, and
 * OK counts the loaded draws whose Joker shares its last 1 to 6 digits through jokerEndungen. Each
 * count gets a label and a radio button that switches the hit list to those draws, using the
 * result kept in ergebnis_. With the overview box checked, the entry and scroll bar are disabled
 * and OK lists all Jokers of the period through jokerUebersicht instead. gezeigt_ mirrors the
 * counts on screen; each path that clears them sets it to 0 and disables the buttons.
 */
#include "stats/numbers/form13.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace stats {

Form13::Form13(QWidget* parent) : Statistikrahmen(QStringLiteral("Form13"), parent)
{
    using platform::neuesLabel;
    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Joker-Zahlen"), frame1()));
    joker_ = new QLineEdit(frame1());
    joker_->setObjectName(QStringLiteral("Text1"));
    // Six characters make a complete Joker: textGeaendert and berechnen both test for that length.
    joker_->setMaxLength(6);
    joker_->setFixedWidth(90);
    // Lets eventFilter handle Backspace and the keys platform::fremdeTaste reports, for this entry
    // only.
    joker_->installEventFilter(this);
    links->addWidget(joker_);
    ziehungSchieber_ = schieberAnlegen(frame1(), QStringLiteral("HScroll1"));
    ziehungSchieber_->setFixedWidth(160);
    links->addWidget(ziehungSchieber_);
    auto* datum = new QHBoxLayout;
    datum->addWidget(new QLabel(QStringLiteral("Ziehung vom:"), frame1()));
    datum_ = neuesLabel(frame1(), QStringLiteral("Label8"));
    datum_->setMinimumWidth(80);
    datum->addWidget(datum_);
    links->addLayout(datum);
    uebersicht_ = new QCheckBox(QStringLiteral("Übersicht der Joker-Zahlen, sortiert"), frame1());
    uebersicht_->setObjectName(QStringLiteral("Check1"));
    links->addWidget(uebersicht_);
    links->addStretch();
    oben->addLayout(links);

    auto* frame2 = neueGruppe(QStringLiteral("Frame2"), QStringLiteral("So oft wurden die Joker-Zahlen gezogen"));
    auto* f2 = new QGridLayout(frame2);
    f2->setHorizontalSpacing(0);
    auto* kopf = neuesLabel(frame2, QStringLiteral("Label4"),
                            QStringLiteral("1 Zahl         2 Zahlen        3 Zahlen        4 Zahlen       5 Zahlen        6 Zahlen"));
    f2->addWidget(kopf, 3, 0, 1, 7);
    auto* gruppe = new QButtonGroup(this);
    // The width of one heading column, so that each ending label stands under its heading word.
    const int breite = kopf->fontMetrics().horizontalAdvance(QStringLiteral("2 Zahlen        "));
    // k is the number of trailing digits compared; slot 0 of the arrays stays unused.
    for (int k = 1; k <= 6; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        endung_[i] = neuesLabel(frame2, indexName("Label1", k));
        endung_[i]->setFixedWidth(breite);
        treffer_[i] = neuesLabel(frame2, indexName("Label9", k));
        option1_[i] = new QRadioButton(frame2);
        option1_[i]->setObjectName(indexName("Option1", k));
        // Buttons start disabled; berechnen enables only those whose count is above zero.
        option1_[i]->setEnabled(false);
        gruppe->addButton(option1_[i], k);
        f2->addWidget(endung_[i], 1, k - 1);
        f2->addWidget(treffer_[i], 2, k - 1);
        f2->addWidget(option1_[i], 4, k - 1);
    }
    f2->setColumnStretch(6, 1);
    // Category 1 is checked from the start, so kategorie() finds a checked button.
    option1_[1]->setChecked(true);
    oben->addWidget(frame2);
    inhalt()->addLayout(oben);

    TrefferlistenArt la;
    la.zellen = QStringLiteral("Jok");
    la.summe = QStringLiteral("Label1_0");
    la.fokusAuchLeer = true;
    la.joker = true;
    inhalt()->addLayout(trefferlisteAnlegen(la)->nebeneinander());

    // Switching the category only reshows the list from the kept ergebnis_, without computing
    // again; the button id is not used, kategorie() reads the checked state.
    connect(gruppe, &QButtonGroup::idClicked, this, [this] {
        if (!spielUnveraendert())
            return;
        trefferliste()->liste()->clear();
        Detail();
    });
    // In the overview the date label follows the row the list shows, as long as its record lies in
    // the period.
    connect(trefferliste(), &Trefferliste::zeileGezeigt, this, [this](int satz) {
        const Periode& p = periode();
        if (uebersicht_->isChecked() && p.imZeitraum(satz))
            datum_->setText(p.satz(satz).datumLang());
    });
    connect(ziehungSchieber_, &QScrollBar::valueChanged, this, [this](int r) { scrollGeaendert(r); });
    connect(joker_, &QLineEdit::textChanged, this, [this] { textGeaendert(); });
    connect(uebersicht_, &QCheckBox::clicked, this, [this] { modusKlick(); });

    bereichSetzen();
}

void Form13::bereichSetzen()
{
    const auto [von, bis] = jokerBereich(periode());
    // Signals are blocked so that setting range and value does not run scrollGeaendert; it is
    // called below only when the scroll bar is usable.
    ziehungSchieber_->blockSignals(true);
    ziehungSchieber_->setRange(von, bis);
    ziehungSchieber_->setValue(bis);
    ziehungSchieber_->blockSignals(false);
    // No draw in the period: nothing to show, no record to read. The overview
    // keeps its entry empty; only the range is formed anew.
    const bool zeigen = bis > 0 && !uebersicht_->isChecked();
    ziehungSchieber_->setEnabled(zeigen);
    if (zeigen)
        scrollGeaendert(bis);
}

// Takes the Joker and date of draw r and clears the counts, which belonged to the previous Joker.
void Form13::scrollGeaendert(int r)
{
    if (!spielUnveraendert())
        return;
    const Periode& p = periode();
    if (!p.imZeitraum(r))
        return;
    trefferliste()->liste()->clear();
    joker_->setText(p.satz(r).jokerText());
    // The date comes after the Joker text: setText runs textGeaendert at once, and that clears the
    // date when the text has fewer than six characters.
    datum_->setText(p.satz(r).datumLang());
    for (int k = 1; k <= 6; ++k) {
        treffer_[static_cast<std::size_t>(k)]->clear();
        gezeigt_[static_cast<std::size_t>(k)] = 0;
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    endungenFormen();
    trefferliste()->leeren();
    ok()->setEnabled(true);
}

void Form13::endungenFormen()
{
    // Fills each Label1_k from the current entry text through jokerEndung.
    for (int k = 1; k <= 6; ++k)
        endung_[static_cast<std::size_t>(k)]->setText(jokerEndung(joker_->text(), k));
}

void Form13::textGeaendert()
{
    // Six characters mean a complete entry: only OK is enabled and nothing is cleared. Any shorter
    // text is an edit in progress, so old counts, date and endings go and OK is disabled; typing
    // the fifth digit clears, the sixth enables OK.
    if (joker_->text().size() > 5) {
        ok()->setEnabled(true);
        return;
    }
    trefferliste()->leeren();
    datum_->clear();
    for (int k = 1; k <= 6; ++k) {
        treffer_[static_cast<std::size_t>(k)]->clear();
        gezeigt_[static_cast<std::size_t>(k)] = 0;
        endung_[static_cast<std::size_t>(k)]->clear();
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    ok()->setEnabled(false);
}

bool Form13::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == joker_ && ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        // Backspace empties the whole entry rather than one character; textChanged then runs
        // textGeaendert, which clears the results.
        if (k->key() == Qt::Key_Backspace) {
            joker_->clear();
            return true;
        }
        if (platform::fremdeTaste(*k))
            return true;
    }
    return Statistikrahmen::eventFilter(ziel, ereignis);
}

int Form13::kategorie() const
{
    // Falls back to 1 when no button is checked.
    for (int k = 1; k <= 6; ++k)
        if (option1_[static_cast<std::size_t>(k)]->isChecked())
            return k;
    return 1;
}

void Form13::okKlick()
{
    if (uebersicht_->isChecked())
        Jokberechnen();
    else
        berechnen();
}

void Form13::berechnen()
{
    const QString eingabe = joker_->text();
    // Rejects input that core::wertVon reads as 0 or that is shorter than six characters, e.g.
    // "12345".
    if (core::wertVon(eingabe) == 0 || eingabe.size() < 6) {
        platform::meldung(platform::Error, core::StandardMessage::falscheEingabe);
        joker_->clear();
        joker_->setFocus();
        return;
    }
    const Periode* geladen = rechnenVorbereiten();
    // Stops when rechnenVorbereiten returns no period.
    if (!geladen)
        return;
    const Periode& p = *geladen;
    trefferliste()->leeren();
    // Kept so that Detail can show another category later without computing again.
    ergebnis_ = jokerEndungen(p, eingabe);
    anzahlLabel()->setText(QString::number(ergebnis_.abLetzterOhne));
    for (int k = 1; k <= 6; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        treffer_[i]->clear();
        gezeigt_[i] = 0;
        option1_[i]->setEnabled(false);
        // Only categories with hits get a count and an enabled button; the rest stay blank, and
        // Detail shows an empty list for them.
        if (ergebnis_.anzahl[i] > 0) {
            treffer_[i]->setText(core::formatMaske(ergebnis_.anzahl[i], QStringLiteral(" ####0 ")));
            gezeigt_[i] = ergebnis_.anzahl[i];
            option1_[i]->setEnabled(true);
        }
    }
    endungenFormen();
    berechnet();
    // Shows the list of the category checked now.
    Detail();
}

void Form13::Detail()
{
    const int k = kategorie();
    // A zero in gezeigt_ means nothing is shown for this category, so ergebnis_ is not read; this
    // also covers the state after a clear, when ergebnis_ still holds old hits.
    if (gezeigt_[static_cast<std::size_t>(k)] <= 0) {
        trefferliste()->zeigen({});
        return;
    }
    trefferliste()->zeigen(ergebnis_.treffer.treffer(k));
}

void Form13::Jokberechnen()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    beschaeftigt(true);
    trefferliste()->leeren();
    const JokerUebersicht u = jokerUebersicht(p);
    // With no Jokers a message appears and berechnet() is not called; both branches end with
    // beschaeftigt(false).
    if (u.saetze.empty()) {
        platform::meldung(platform::Information, QStringLiteral("In diesem Zeitraum sind keine Jokerzahlen vorhanden "));
    } else {
        trefferliste()->zeigenZeilen(u.saetze, u.zeilen);
        berechnet();
    }
    beschaeftigt(false);
}

void Form13::modusKlick()
{
    if (!spielUnveraendert())
        return;
    if (uebersicht_->isChecked()) {
        datum_->clear();
        // The entry is emptied with signals blocked so textGeaendert does not run; leer() clears
        // the counts instead.
        joker_->blockSignals(true);
        joker_->clear();
        joker_->blockSignals(false);
        leer();
        joker_->setEnabled(false);
        ziehungSchieber_->setEnabled(false);
        return;
    }
    // Leaving the overview: the entry is enabled again and shows the Joker of the period's last
    // draw, and the scroll bar only when the period has a draw.
    trefferliste()->leeren();
    const Periode& p = periode();
    joker_->setEnabled(true);
    ziehungSchieber_->setEnabled(p.zeitraumBis > 0);
    if (p.imZeitraum(p.zeitraumBis)) {
        joker_->setText(p.satz(p.zeitraumBis).jokerText());
        datum_->setText(p.satz(p.zeitraumBis).datumLang());
    }
    endungenFormen();
}

void Form13::nachZeitraum()
{
    // An overview date belongs to a row of the old period, so it is cleared before the range is
    // formed anew.
    if (uebersicht_->isChecked())
        datum_->clear();
    bereichSetzen();
}

void Form13::leer()
{
    // Clears counts and list but keeps the entry and the endings above the heading.
    trefferliste()->leeren();
    for (int k = 1; k <= 6; ++k) {
        treffer_[static_cast<std::size_t>(k)]->clear();
        gezeigt_[static_cast<std::size_t>(k)] = 0;
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    leerRahmen();
}
} // namespace stats
