/*
 * Lets the user split the numbers 1..highest into three consecutive ranges by typing upper bounds,
 * then counts through dreiGruppen how the selected draws' main numbers fall into them. Lower
 * bounds are never typed. unten_ holds them and von_ shows them, and fokus and enter derive them
 * from the previous range's upper bound, so the boxes are filled in order 1, 2, 3. textGeaendert
 * wipes every later range when a bound changes, and laedt_ suppresses that while spielEinrichten
 * writes the defaults. The slider chooses N, the count the tallies compare against; changing it, a
 * bound or the percentage option clears the shown results.
 */
#include "stats/numbers/form11.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace stats {

Form11::Form11(QWidget* parent) : Statistikrahmen(QStringLiteral("Form11"), parent)
{
    using platform::neuesLabel;
    auto* oben = new QHBoxLayout;
    auto* frame2 = neueGruppe(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(neuesLabel(frame2, QStringLiteral("Label9_0"), QStringLiteral("Aufteilung der")));
    hoechsteText_ = neuesLabel(frame2, QStringLiteral("Label8"));
    kopf->addWidget(hoechsteText_);
    kopf->addWidget(neuesLabel(frame2, QStringLiteral("Label9_1"), QStringLiteral("Zahlen in 3 Gruppen ")));
    kopf->addStretch();
    f2->addLayout(kopf, 0, 0, 1, 6);
    for (int g = 1; g <= 3; ++g) {
        const std::size_t i = static_cast<std::size_t>(g);
        f2->addWidget(neuesLabel(frame2, indexName("Label3", g), QStringLiteral("Gruppe %1").arg(g)), g, 0);
        f2->addWidget(neuesLabel(frame2, indexName("Label4", g), QStringLiteral("von")), g, 1);
        von_[i] = neuesLabel(frame2, indexName("Label5", g));
        von_[i]->setMinimumWidth(24);
        f2->addWidget(von_[i], g, 2);
        f2->addWidget(neuesLabel(frame2, indexName("Label11", g), QStringLiteral("bis")), g, 3);
        bis_[i] = new QLineEdit(frame2);
        bis_[i]->setObjectName(indexName("Text1", g));
        bis_[i]->setMaxLength(2);
        bis_[i]->setFixedWidth(36);
        // The window receives the box's focus and key events in eventFilter.
        bis_[i]->installEventFilter(this);
        f2->addWidget(bis_[i], g, 4);
        summe_[i] = neuesLabel(frame2, indexName("Label1", g));
        summe_[i]->setMinimumWidth(90);
        f2->addWidget(new QLabel(QStringLiteral("="), frame2), g, 5);
        f2->addWidget(summe_[i], g, 6);
        connect(bis_[i], &QLineEdit::textChanged, this, [this, g] { textGeaendert(g); });
    }
    prozentuell_ = new QCheckBox(QStringLiteral("prozentuell"), frame2);
    prozentuell_->setObjectName(QStringLiteral("Check2"));
    f2->addWidget(prozentuell_, 4, 4, 1, 3);
    oben->addWidget(frame2);

    auto* frame3 = neueGruppe(QStringLiteral("Frame3"));
    auto* f3 = new QGridLayout(frame3);
    auto* kopf3 = new QHBoxLayout;
    kopf3->addWidget(new QLabel(QStringLiteral("so oft wurden"), frame3));
    nText_ = neuesLabel(frame3, QStringLiteral("Label6"));
    kopf3->addWidget(nText_);
    kopf3->addWidget(new QLabel(QStringLiteral("Zahlen gezogen "), frame3));
    kopf3->addStretch();
    f3->addLayout(kopf3, 0, 0, 1, 2);
    const char* texte[] = {"in Gruppe 1", "in Gruppe 1 + 2", "in Gruppe 1 + 3", "in Gruppe 2", "in Gruppe 2 + 3", "in Gruppe 3"};
    for (int i = 0; i < 6; ++i) {
        f3->addWidget(new QLabel(QString::fromUtf8(texte[i]), frame3), i + 1, 0);
        verteilung_[static_cast<std::size_t>(i)] = neuesLabel(frame3, indexName("Label2", i));
        verteilung_[static_cast<std::size_t>(i)]->setMinimumWidth(80);
        f3->addWidget(verteilung_[static_cast<std::size_t>(i)], i + 1, 1);
    }
    oben->addWidget(frame3);
    inhalt()->addLayout(oben);

    auto* nZeile = new QHBoxLayout;
    nSchieber_ = schieberAnlegen(frame1(), QStringLiteral("HScroll1"));
    nSchieber_->setMinimum(1);
    nSchieber_->setFixedWidth(160);
    nSchieberText_ = neuesLabel(frame1(), QStringLiteral("Label1_7"));
    nZeile->addWidget(nSchieber_);
    nZeile->addWidget(nSchieberText_);
    nZeile->addStretch();
    inhalt()->addLayout(nZeile);

    // Both handlers clear the results, which no longer match the slider or the number format.
    connect(nSchieber_, &QScrollBar::valueChanged, this, [this] { nGeaendert(); });
    connect(prozentuell_, &QCheckBox::clicked, this, [this] { leer(); });
    spielEinrichten();
}

void Form11::spielEinrichten()
{
    // Default ranges: thirds of the highest number.
    laedt_ = true;
    const int h = hoechsteZahl();
    // For example 45 gives 1-15, 16-30, 31-45, and 50 gives 1-16, 17-32, 33-50, with the last
    // range taking the remainder.
    const int drittel = h / 3;
    const int N = core::modul().zahlenJeTipp();
    hoechsteText_->setText(QString::number(h));
    nText_->setText(QString::number(N));
    // Signals are blocked so that nGeaendert does not run for this change.
    nSchieber_->blockSignals(true);
    nSchieber_->setMaximum(N);
    nSchieber_->setValue(N);
    nSchieber_->blockSignals(false);
    nSchieberText_->setText(QString::number(N) + QStringLiteral(" Zahlen"));
    von_[1]->setText(QStringLiteral("1"));
    von_[2]->setText(QString::number(drittel + 1));
    von_[3]->setText(QString::number(2 * drittel + 1));
    unten_ = {0, 1, drittel + 1, 2 * drittel + 1};
    bis_[1]->setText(QString::number(drittel));
    bis_[2]->setText(QString::number(2 * drittel));
    bis_[3]->setText(QString::number(h));
    // The boxes are re-enabled because enter disables later boxes once a range reaches the highest
    // number.
    for (int g = 1; g <= 3; ++g)
        bis_[static_cast<std::size_t>(g)]->setEnabled(true);
    laedt_ = false;
}

Bereiche Form11::bereiche() const
{
    Bereiche b;
    for (std::size_t g = 1; g <= 3; ++g) {
        // The lower bound comes from unten_, not from the text of the von_ label.
        b.unten[g] = unten_[g];
        b.oben[g] = static_cast<int>(core::wertVon(bis_[g]->text()));
    }
    return b;
}

void Form11::leer()
{
    for (QLabel* l : verteilung_)
        l->clear();
    for (std::size_t g = 1; g <= 3; ++g)
        summe_[g]->clear();
    leerRahmen();
}

void Form11::nGeaendert()
{
    nSchieberText_->setText(QString::number(nSchieber_->value()) + QStringLiteral(" Zahlen"));
    nText_->setText(QString::number(nSchieber_->value()));
    leer();
}

void Form11::textGeaendert(int g)
{
    if (laedt_)
        return;
    QLineEdit* box = bis_[static_cast<std::size_t>(g)];
    // Values above the highest number are dropped here, before the results or the later ranges are
    // touched.
    if (core::wertVon(box->text()) > hoechsteZahl()) {
        box->clear(); // runs this handler again for the empty box
        box->setFocus();
        return;
    }
    leer();
    // Any change invalidates the later ranges, because their lower bounds were derived from this
    // one. Editing range 1 resets ranges 2 and 3, which fokus and enter then rebuild.
    for (int h = g + 1; h <= 3; ++h) {
        bis_[static_cast<std::size_t>(h)]->setEnabled(true);
        bis_[static_cast<std::size_t>(h)]->clear();
        von_[static_cast<std::size_t>(h)]->clear();
        unten_[static_cast<std::size_t>(h)] = 0;
    }
}

void Form11::fokus(int g)
{
    if (g < 2)
        return;
    const int vorher = static_cast<int>(core::wertVon(bis_[static_cast<std::size_t>(g - 1)]->text()));
    // The previous range must have an upper bound and must not already end at the highest number;
    // otherwise focus returns to it.
    if (vorher < 1 || vorher == hoechsteZahl()) {
        bis_[static_cast<std::size_t>(g - 1)]->setFocus();
        return;
    }
    // A lower bound is set only once per range. After 15 in box 1, entering box 2 shows 16, and
    // later focus changes keep that value until it is reset to 0.
    if (unten_[static_cast<std::size_t>(g)] == 0) {
        von_[static_cast<std::size_t>(g)]->setText(core::strZahl(vorher + 1));
        unten_[static_cast<std::size_t>(g)] = vorher + 1;
    }
}

void Form11::enter(int g)
{
    const std::size_t i = static_cast<std::size_t>(g);
    const int unten = unten_[i];
    const int oben = static_cast<int>(core::wertVon(bis_[i]->text()));
    // Range 3 only checks its order, since there is no later range to open.
    if (g == 3) {
        if (unten > oben) {
            bis_[3]->clear();
            bis_[3]->setFocus();
        }
        return;
    }
    switch (bereichEnter(unten, oben, hoechsteZahl())) {
    case BereichEnter::Weiter:
        von_[i + 1]->setText(core::strZahl(oben + 1));
        unten_[i + 1] = oben + 1;
        // After range 2, the last range is pre-filled to run up to the highest number.
        if (g == 2)
            bis_[3]->setText(QString::number(hoechsteZahl()));
        bis_[i + 1]->setFocus();
        break;
    case BereichEnter::Oben:
        // Range g already reaches the highest number, so the later boxes are disabled.
        for (std::size_t h = i + 1; h <= 3; ++h)
            bis_[h]->setEnabled(false);
        break;
    case BereichEnter::Falsch:
        platform::meldung(platform::Error, core::StandardMessage::falscheEingabe);
        bis_[i]->setFocus();
        break;
    }
}

bool Form11::eventFilter(QObject* ziel, QEvent* ereignis)
{
    // Each event is matched to its box, and the loop stops at the first match. Events not consumed
    // here pass on to the base class.
    for (int g = 1; g <= 3; ++g) {
        if (ziel != bis_[static_cast<std::size_t>(g)])
            continue;
        if (ereignis->type() == QEvent::FocusIn) {
            fokus(g);
        } else if (ereignis->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ereignis);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                enter(g);
                // The event is consumed so the box itself never receives Return or Enter.
                return true;
            }
            // Only digits reach the box; Backspace is dropped as well.
            if (k->key() == Qt::Key_Backspace || platform::fremdeTaste(*k))
                return true;
        } else if (ereignis->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(ereignis);
            // Up in box 2 or 3 undoes that range and returns to the previous one.
            if (k->key() == Qt::Key_Up && g >= 2) {
                von_[static_cast<std::size_t>(g)]->clear();
                unten_[static_cast<std::size_t>(g)] = 0;
                bis_[static_cast<std::size_t>(g)]->clear();
                bis_[static_cast<std::size_t>(g - 1)]->setFocus();
            }
        }
        break;
    }
    return Statistikrahmen::eventFilter(ziel, ereignis);
}

void Form11::okKlick()
{
    const Bereiche b = bereiche();
    // Every range must have its lower bound no higher than its upper bound before counting, and
    // the first failing box takes the focus. An unten_ of 0 means no lower bound has been set yet,
    // and it passes against any upper bound of 0 or more.
    for (int g = 1; g <= 3; ++g) {
        if (b.unten[static_cast<std::size_t>(g)] > b.oben[static_cast<std::size_t>(g)]) {
            platform::meldung(platform::Error, core::StandardMessage::falscheEingabe);
            bis_[static_cast<std::size_t>(g)]->setFocus();
            return;
        }
    }
    wieoft();
}

void Form11::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    // The busy state covers only the counting and the label updates.
    beschaeftigt(true);
    const Bereiche b = bereiche();
    // The slider value is the N compared against. With 4, a draw counts for range 1 when at least
    // four of its numbers fall there.
    const DreiGruppenErgebnis e = dreiGruppen(p, b, nSchieber_->value());
    const auto texte = dreiGruppenTexte(e, b);
    for (std::size_t i = 0; i < 6; ++i)
        verteilung_[i]->setText(texte[i]);
    const auto summen = summenTexte(e, prozentuell_->isChecked());
    for (std::size_t g = 1; g <= 3; ++g)
        summe_[g]->setText(summen[g]);
    berechnet();
    beschaeftigt(false);
}
} // namespace stats
