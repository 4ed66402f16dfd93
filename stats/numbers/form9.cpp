/*
 * Builds the co-occurrence window: two radio buttons choose between counting the draws that hold
 * an entered number and the draws on an entered day of the month, and one line edit takes that
 * number or day. Any change of mode, entry or the percent box calls leer(), which empties the grid
 * and disables the chart. wieoft() then rebuilds the grid from the loaded period: mitZahl()
 * counts, reihenfolge() orders and haeufigkeitsTexte() formats. The event filter and
 * textAenderung() keep the entry within 1 to the highest number, or 1 to 31 for a day.
 */
#include "stats/numbers/form9.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "stats/numbers/haeufigkeit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace stats {

Form9::Form9(QWidget* parent) : Statistikrahmen(QStringLiteral("Form9"), parent)
{
    auto* oben = new QHBoxLayout;
    // Index 0 of both tables is unused, so wahl_[1] is the number mode and wahl_[2] the day mode,
    // matching the 1-based loop.
    const char* namen[] = {"", "Label11", "Label13"};
    const char* texte[] = {"", "mit 2.Zahl", "nach Datum"};
    for (int i = 1; i <= 2; ++i) {
        wahl_[static_cast<std::size_t>(i)] =
            knopfMitText<QRadioButton>(frame1(), oben, indexName("wahl", i), QString::fromLatin1(namen[i]), QString::fromUtf8(texte[i]));
        connect(wahl_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] { wahlKlick(); });
    }
    // Number mode is the default; nachZahl() reads this button, so the range label filled by
    // spielEinrichten() below shows the game's highest number.
    wahl_[1]->setChecked(true);
    eingabeText_ = platform::neuesLabel(frame1(), QStringLiteral("Label9"), QStringLiteral("mit Zahl"));
    eingabe_ = new QLineEdit(frame1());
    eingabe_->setObjectName(QStringLiteral("Text1"));
    eingabe_->setFixedWidth(40);
    eingabe_->setContextMenuPolicy(Qt::NoContextMenu);
    eingabe_->setAcceptDrops(false);
    // eventFilter() sees every key before the line edit does.
    eingabe_->installEventFilter(this);
    bereich_ = platform::neuesLabel(frame1(), QStringLiteral("Label1"));
    gezogenText_ = platform::neuesLabel(frame1(), QStringLiteral("Label10"), QStringLiteral("gezogen"));
    oben->addWidget(eingabeText_);
    oben->addWidget(eingabe_);
    oben->addWidget(bereich_);
    oben->addWidget(gezogenText_);
    prozentuell_ = knopfMitText<QCheckBox>(frame1(), oben, QStringLiteral("Check2"), QStringLiteral("Label4"), QStringLiteral("prozentuell"));
    oben->addStretch();
    frame3_ = leererPlatz(oben, QStringLiteral("Frame3"));
    inhalt()->addLayout(oben);


    // umschalten()'s result goes straight to reihenfolge() as the order mode: 2 sorts by count,
    // any other value keeps number order.
    connect(numerisch(), &QPushButton::clicked, this, [this] { wieoft(umschalten()); });
    // Ticking the box only clears the grid; shares appear after the next computation.
    connect(prozentuell_, &QCheckBox::clicked, this, [this] { leer(); });
    connect(eingabe_, &QLineEdit::textChanged, this, [this] { textAenderung(); });
    // Runs last because it reads wahl_, bereich_ and frame3_, all created above.
    spielEinrichten();
}

bool Form9::nachZahl() const
{
    return wahl_[1]->isChecked();
}

void Form9::spielEinrichten()
{
    frame3_->setVisible(!core::hatSterne(spielArt()));
    // In day mode the label keeps "(1 - 31)"; only number mode follows the game's highest number.
    if (nachZahl())
        bereich_->setText(QStringLiteral("(1 -") + core::strZahl(hoechsteZahl()) + QLatin1Char(')'));
}

void Form9::leer()
{
    diagramm()->setEnabled(false);
    ordnungSetzen(QString());
    gitterLeeren();
    leerRahmen();
}

void Form9::nachZeitraum()
{
    if (eingabe_->text().isEmpty())
        eingabe_->setFocus();
}

void Form9::wahlKlick()
{
    if (nachZahl()) {
        gezogenText_->setText(QStringLiteral("gezogen"));
        eingabeText_->setText(QStringLiteral("mit Zahl"));
        bereich_->setText(QStringLiteral("(1 -") + core::strZahl(hoechsteZahl()) + QLatin1Char(')'));
    } else {
        bereich_->setText(QStringLiteral("(1 - 31)"));
        gezogenText_->clear();
        eingabeText_->setText(QStringLiteral("Tag  ="));
    }
    // Clearing the entry fires textAenderung(), which finds a value below 1 and clears again under
    // a signal blocker; the grid is already empty by then.
    leer();
    eingabe_->clear();
    eingabe_->setFocus();
}

bool Form9::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == eingabe_ && ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        // Key down: a value below 1 never stays, so a leading 0 goes.
        if (core::wertVon(eingabe_->text()) < 1 && !eingabe_->text().isEmpty())
            eingabe_->clear();
        // Backspace and any key for which platform::fremdeTaste() is true are swallowed, because
        // returning true keeps them from the line edit.
        if (k->key() == Qt::Key_Backspace || platform::fremdeTaste(*k))
            return true;
    }
    return Statistikrahmen::eventFilter(ziel, ereignis);
}

void Form9::textAenderung()
{
    const int v = static_cast<int>(core::wertVon(eingabe_->text()));
    // E.g. with 45 as the highest number, 46 is cleared; in day mode 32 is cleared. The blocker
    // stops the clear from re-entering this slot.
    const int bis = nachZahl() ? hoechsteZahl() : 31;
    if (v < 1 || v > bis) {
        const QSignalBlocker still(eingabe_);
        eingabe_->clear();
        eingabe_->setFocus();
    }
    // Every edit, valid or not, empties the grid, so a grid never stands beside a changed entry.
    leer();
}

void Form9::wieoft(int modus)
{
    const Periode* geladen = rechnenVorbereiten();
    // A null result ends the computation and leaves the grid as it is.
    if (!geladen)
        return;
    const Periode& p = *geladen;
    const int wert = static_cast<int>(core::wertVon(eingabe_->text()));
    // An empty entry gives a value below 1.
    if (wert < 1) {
        platform::meldung(platform::Error, nachZahl() ? QStringLiteral("keine Zahl eingegeben")
                                                     : QStringLiteral("kein Tagesdatum (1-31) eingegeben"));
        ordnungSetzen(QString());
        eingabe_->setFocus();
        return;
    }
    if (!nachZahl()) {
        // Rewritten as "0#" without clearing what is about to be computed.
        const QSignalBlocker still(eingabe_);
        // E.g. day 5 becomes "05".
        eingabe_->setText(core::formatMaske(wert, QStringLiteral("0#")));
    }
    // Mode 1 looks for the number, mode 2 for the day; the position count from
    // p.positionen(mitZZ()) decides both where the number is looked for and which positions are
    // counted.
    Zaehler z = mitZahl(p, nachZahl() ? 1 : 2, wert, p.positionen(mitZZ()));
    const int max = hoechsteZahl();
    // The order is taken before the entered number's own count is zeroed, so in count order it is
    // still ranked by its full count.
    const std::vector<int> reihe = reihenfolge(z, max, modus);
    // Zeroing blanks the entered number's cell, since a count below 1 gives an empty text; the
    // bound is the one feld() uses for a counter index.
    if (nachZahl() && wert <= core::kGroessteZahl)
        z[static_cast<std::size_t>(wert)] = 0;
    // The number of selected draws is the base of the shares: 12 of 400 draws gives "3.0%".
    const std::vector<QString> texte = haeufigkeitsTexte(z, reihe, max, p.n(), prozentuell_->isChecked(), false, QStringLiteral("###0 x"));
    for (int i = 1; i <= max; ++i)
        zelleSetzen(i, QString::number(reihe[static_cast<std::size_t>(i)]), texte[static_cast<std::size_t>(i)]);
    // The chart is offered only for counts, not for shares.
    diagramm()->setEnabled(!prozentuell_->isChecked());
    berechnet();
}
} // namespace stats
