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
    text1_ = new QLineEdit(frame1());
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(6);
    text1_->setFixedWidth(90);
    text1_->installEventFilter(this);
    links->addWidget(text1_);
    hscroll1_ = new QScrollBar(Qt::Horizontal, frame1());
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    hscroll1_->setFixedWidth(160);
    links->addWidget(hscroll1_);
    auto* datum = new QHBoxLayout;
    datum->addWidget(new QLabel(QStringLiteral("Ziehung vom:"), frame1()));
    label8_ = neuesLabel(frame1(), QStringLiteral("Label8"));
    label8_->setMinimumWidth(80);
    datum->addWidget(label8_);
    links->addLayout(datum);
    check1_ = new QCheckBox(QStringLiteral("Übersicht der Joker-Zahlen, sortiert"), frame1());
    check1_->setObjectName(QStringLiteral("Check1"));
    links->addWidget(check1_);
    links->addStretch();
    oben->addLayout(links);

    auto* frame2 = neueGruppe(QStringLiteral("Frame2"), QStringLiteral("So oft wurden die Joker-Zahlen gezogen"));
    auto* f2 = new QGridLayout(frame2);
    f2->setHorizontalSpacing(0);
    auto* kopf = neuesLabel(frame2, QStringLiteral("Label4"),
                            QStringLiteral("1 Zahl         2 Zahlen        3 Zahlen        4 Zahlen       5 Zahlen        6 Zahlen"));
    f2->addWidget(kopf, 3, 0, 1, 7);
    auto* gruppe = new QButtonGroup(this);
    const int breite = kopf->fontMetrics().horizontalAdvance(QStringLiteral("2 Zahlen        "));
    for (int k = 1; k <= 6; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        label1_[i] = neuesLabel(frame2, indexName("Label1", k));
        label1_[i]->setFixedWidth(breite);
        label9_[i] = neuesLabel(frame2, indexName("Label9", k));
        option1_[i] = new QRadioButton(frame2);
        option1_[i]->setObjectName(indexName("Option1", k));
        option1_[i]->setEnabled(false);
        gruppe->addButton(option1_[i], k);
        f2->addWidget(label1_[i], 1, k - 1);
        f2->addWidget(label9_[i], 2, k - 1);
        f2->addWidget(option1_[i], 4, k - 1);
    }
    f2->setColumnStretch(6, 1);
    option1_[1]->setChecked(true);
    oben->addWidget(frame2);
    inhalt()->addLayout(oben);

    TrefferlistenArt la;
    la.zellen = QStringLiteral("Jok");
    la.summe = QStringLiteral("Label1_0");
    la.fokusAuchLeer = true;
    la.joker = true;
    inhalt()->addLayout(trefferlisteAnlegen(la)->nebeneinander());

    connect(gruppe, &QButtonGroup::idClicked, this, [this] {
        if (!spielUnveraendert())
            return;
        trefferliste()->liste()->clear();
        Detail();
    });
    connect(trefferliste(), &Trefferliste::zeileGezeigt, this, [this](int satz) {
        const Periode& p = periode();
        if (check1_->isChecked() && p.imZeitraum(satz))
            label8_->setText(p.satz(satz).datumLang());
    });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int r) { scrollGeaendert(r); });
    connect(text1_, &QLineEdit::textChanged, this, [this] { textGeaendert(); });
    connect(check1_, &QCheckBox::clicked, this, [this] { modusKlick(); });

    bereichSetzen();
}

void Form13::bereichSetzen()
{
    const auto [von, bis] = jokerBereich(periode());
    hscroll1_->blockSignals(true);
    hscroll1_->setRange(von, bis);
    hscroll1_->setValue(bis);
    hscroll1_->blockSignals(false);
    // No draw in the period: nothing to show, no record to read. The overview
    // keeps its entry empty; only the range is formed anew.
    const bool zeigen = bis > 0 && !check1_->isChecked();
    hscroll1_->setEnabled(zeigen);
    if (zeigen)
        scrollGeaendert(bis);
}

void Form13::scrollGeaendert(int r)
{
    if (!spielUnveraendert())
        return;
    const Periode& p = periode();
    if (!p.imZeitraum(r))
        return;
    trefferliste()->liste()->clear();
    text1_->setText(p.satz(r).jokerText());
    label8_->setText(p.satz(r).datumLang());
    for (int k = 1; k <= 6; ++k) {
        label9_[static_cast<std::size_t>(k)]->clear();
        gezeigt_[static_cast<std::size_t>(k)] = 0;
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    endungenFormen();
    trefferliste()->leeren();
    ok()->setEnabled(true);
}

void Form13::endungenFormen()
{
    for (int k = 1; k <= 6; ++k)
        label1_[static_cast<std::size_t>(k)]->setText(jokerEndung(text1_->text(), k));
}

void Form13::textGeaendert()
{
    if (text1_->text().size() > 5) {
        ok()->setEnabled(true);
        return;
    }
    trefferliste()->leeren();
    label8_->clear();
    for (int k = 1; k <= 6; ++k) {
        label9_[static_cast<std::size_t>(k)]->clear();
        gezeigt_[static_cast<std::size_t>(k)] = 0;
        label1_[static_cast<std::size_t>(k)]->clear();
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    ok()->setEnabled(false);
}

bool Form13::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == text1_ && ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->key() == Qt::Key_Backspace) {
            text1_->clear();
            return true;
        }
        if (platform::fremdeTaste(*k))
            return true;
    }
    return Statistikrahmen::eventFilter(ziel, ereignis);
}

int Form13::kategorie() const
{
    for (int k = 1; k <= 6; ++k)
        if (option1_[static_cast<std::size_t>(k)]->isChecked())
            return k;
    return 1;
}

void Form13::okKlick()
{
    if (check1_->isChecked())
        Jokberechnen();
    else
        berechnen();
}

void Form13::berechnen()
{
    const QString eingabe = text1_->text();
    if (core::wertVon(eingabe) == 0 || eingabe.size() < 6) {
        platform::meldung(platform::Error, core::StandardMessage::falscheEingabe);
        text1_->clear();
        text1_->setFocus();
        return;
    }
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    trefferliste()->leeren();
    ergebnis_ = jokerEndungen(p, eingabe);
    findChild<QLabel*>(art().anzahlLabel)->setText(QString::number(ergebnis_.abLetzterOhne));
    for (int k = 1; k <= 6; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        label9_[i]->clear();
        gezeigt_[i] = 0;
        option1_[i]->setEnabled(false);
        if (ergebnis_.anzahl[i] > 0) {
            label9_[i]->setText(core::formatMaske(ergebnis_.anzahl[i], QStringLiteral(" ####0 ")));
            gezeigt_[i] = ergebnis_.anzahl[i];
            option1_[i]->setEnabled(true);
        }
    }
    endungenFormen();
    berechnet();
    Detail();
}

void Form13::Detail()
{
    const int k = kategorie();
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
    if (check1_->isChecked()) {
        label8_->clear();
        text1_->blockSignals(true);
        text1_->clear();
        text1_->blockSignals(false);
        leer();
        text1_->setEnabled(false);
        hscroll1_->setEnabled(false);
        return;
    }
    trefferliste()->leeren();
    const Periode& p = periode();
    text1_->setEnabled(true);
    hscroll1_->setEnabled(p.zeitraumBis > 0);
    if (p.imZeitraum(p.zeitraumBis)) {
        text1_->setText(p.satz(p.zeitraumBis).jokerText());
        label8_->setText(p.satz(p.zeitraumBis).datumLang());
    }
    endungenFormen();
}

void Form13::nachZeitraum()
{
    if (check1_->isChecked())
        label8_->clear();
    bereichSetzen();
}

void Form13::leer()
{
    trefferliste()->leeren();
    for (int k = 1; k <= 6; ++k) {
        label9_[static_cast<std::size_t>(k)]->clear();
        gezeigt_[static_cast<std::size_t>(k)] = 0;
        option1_[static_cast<std::size_t>(k)]->setEnabled(false);
    }
    leerRahmen();
}
} // namespace stats
