/*
 * Shows one selected draw, chosen with the first scroll bar, with its date, week, weekday and up
 * to seven numbers. For a position chosen with the second scroll bar, it marks the numbers drawn
 * after that draw's number at that position. schreib fills the date labels and gezogen_ from the
 * thumb position, and wieoft reads gezogen_ at stelle(). So schreib must run before wieoft, or
 * wieoft uses the numbers of the previous draw. wieoft fills the number table and the frequency
 * list from nachfolgende. leeren clears only the table and the marks, while leer clears everything
 * before the period dialog.
 */
#include "stats/combinations/form29.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/steuerelemente.h"
#include "platform/zellenreihe.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace stats {

namespace {
// %1 takes the background: the star colour for extra positions, white otherwise.
const QString kZelle = QStringLiteral("QLabel { border: 1px solid black; background: %1; }");
} // namespace

Form29::Form29(QWidget* parent) : Statistikrahmen(QStringLiteral("Form29"), parent)
{
    using platform::neuesLabel;
    auto* oben = new QHBoxLayout;
    auto* frame2 = neueGruppe(QStringLiteral("Frame2"), QStringLiteral("Ziehung vom:"));
    auto* f2 = new QGridLayout(frame2);
    ziehungSchieber_ = schieberAnlegen(frame2, QStringLiteral("HScroll1"));
    // Values are 1-based indices into the period's draws.
    ziehungSchieber_->setMinimum(1);
    // The results follow the thumb only when it is released.
    ziehungSchieber_->setTracking(false);
    f2->addWidget(ziehungSchieber_, 0, 0, 1, 7);
    // Date, week and day in one row of their own, each pair apart from the next.
    auto* datumZeile = new QHBoxLayout;
    datum_[0] = neuesLabel(frame2, QStringLiteral("Label1_0"));
    datumZeile->addWidget(datum_[0]);
    datumZeile->addSpacing(12);
    datumZeile->addWidget(neuesLabel(frame2, QStringLiteral("Label4_0"), QStringLiteral("Woche:")));
    datum_[1] = neuesLabel(frame2, QStringLiteral("Label1_1"));
    datumZeile->addWidget(datum_[1]);
    datumZeile->addSpacing(12);
    datumZeile->addWidget(neuesLabel(frame2, QStringLiteral("Label4_1"), QStringLiteral("Tag:")));
    datum_[2] = neuesLabel(frame2, QStringLiteral("Label1_2"));
    // Room for the longest week and weekday: the row keeps its width from draw to draw.
    datum_[1]->setMinimumWidth(datum_[1]->fontMetrics().horizontalAdvance(QStringLiteral("53")));
    int tagBreite = 0;
    // Seven consecutive days starting at any date cover every weekday once, so the widest name
    // sets the width.
    for (int t = 0; t < 7; ++t)
        tagBreite = std::max(tagBreite, datum_[2]->fontMetrics().horizontalAdvance(core::wochentagText(QDate(2024, 1, 1).addDays(t))));
    datum_[2]->setMinimumWidth(tagBreite);
    datumZeile->addWidget(datum_[2]);
    datumZeile->addStretch();
    f2->addLayout(datumZeile, 1, 0, 1, 7);
    // Each cell with its mark below it in one column, so the marks follow the cells' gap.
    QList<QWidget*> spalten;
    for (int i = 1; i <= 7; ++i) {
        auto* spalte = new QWidget(frame2);
        auto* untereinander = new QVBoxLayout(spalte);
        untereinander->setContentsMargins(0, 0, 0, 0);
        zahlen_[static_cast<std::size_t>(i)] = neuesLabel(spalte, indexName("Label8", i));
        zahlen_[static_cast<std::size_t>(i)]->setFixedSize(28, 28);
        zahlen_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        untereinander->addWidget(zahlen_[static_cast<std::size_t>(i)]);
        // Seven cells but only six marks; the seventh cell has no mark.
        if (i <= 6) {
            marke_[static_cast<std::size_t>(i)] = neuesLabel(spalte, indexName("Picture2", i), QStringLiteral("▲"));
            marke_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
            marke_[static_cast<std::size_t>(i)]->setFixedWidth(28);
            marke_[static_cast<std::size_t>(i)]->setVisible(false);
            untereinander->addWidget(marke_[static_cast<std::size_t>(i)]);
        }
        untereinander->addStretch();
        spalten << spalte;
    }
    zellenReihe_ = new QHBoxLayout;
    platform::zellenReiheBauen(zellenReihe_, spalten);
    f2->addLayout(zellenReihe_, 2, 0, 2, 7);
    oben->addWidget(frame2);

    auto* frame3 = neueGruppe(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(frame3);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("nach der Zahl"), frame3));
    gewaehlt_ = neuesLabel(frame3, QStringLiteral("Label9"));
    gewaehlt_->setMinimumWidth(24);
    gewaehlt_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    kopf->addWidget(gewaehlt_);
    kopf->addWidget(new QLabel(QStringLiteral("wurde gezogen"), frame3));
    kopf->addStretch();
    f3->addLayout(kopf);
    stelleSchieber_ = schieberAnlegen(frame3, QStringLiteral("HScroll2"));
    // The upper bound of 6 is replaced by the numbers per tip in spielEinrichten.
    stelleSchieber_->setRange(1, 6);
    stelleSchieber_->setValue(1);
    f3->addWidget(stelleSchieber_);
    auto* tabelle = new QGridLayout;
    for (int i = 1; i <= core::kGroessteZahl; ++i) {
        nachfolger_[static_cast<std::size_t>(i)] = neuesLabel(frame3, indexName("Label3", i));
        nachfolger_[static_cast<std::size_t>(i)]->setMinimumWidth(24);
        // Six numbers per row. For example, number 23 goes to row 3, column 4.
        tabelle->addWidget(nachfolger_[static_cast<std::size_t>(i)], (i - 1) / 6, (i - 1) % 6);
    }
    f3->addLayout(tabelle);
    // The head and its scroll bar stay at the top above the shorter tables of 40 numbers.
    f3->addStretch(1);
    oben->addWidget(frame3);

    auto* rechts = new QVBoxLayout;
    auto* optionen = new QHBoxLayout;
    nachZahl_ = knopfMitText<QRadioButton>(frame1(), optionen, QStringLiteral("Option1_1"), QStringLiteral("Label5_1"), QStringLiteral("numerisch"));
    optionen->addSpacing(12); // each caption beside its own button
    nachHaeufigkeit_ = knopfMitText<QRadioButton>(frame1(), optionen, QStringLiteral("Option1_2"), QStringLiteral("Label5_2"), QStringLiteral("Häufigkeit"));
    nachZahl_->setChecked(true);
    optionen->addStretch();
    rechts->addLayout(optionen);
    rechts->addWidget(neuesLabel(frame1(), QStringLiteral("Label11"), QStringLiteral("so oft gezogen")));
    liste_ = new QListWidget(frame1());
    liste_->setObjectName(QStringLiteral("List1"));
    liste_->setFocusPolicy(Qt::NoFocus);
    rechts->addWidget(liste_);
    oben->addLayout(rechts);
    inhalt()->addLayout(oben);

    // wieoft names the chosen number in Label9 itself.
    connect(ziehungSchieber_, &QScrollBar::valueChanged, this, [this] {
        if (!spielUnveraendert())
            return;
        schreib();
        leeren();
        wieoft();
    });
    // During a drag only the draw display follows the thumb. The chosen number and the table are
    // cleared, and nothing is recounted until the thumb is released.
    connect(ziehungSchieber_, &QScrollBar::sliderMoved, this, [this] {
        if (!spielUnveraendert())
            return;
        schreib();
        gewaehlt_->clear();
        leeren();
    });
    connect(stelleSchieber_, &QScrollBar::valueChanged, this, [this] {
        leeren();
        wieoft();
    });
    connect(nachZahl_, &QRadioButton::clicked, this, [this] { wieoft(); });
    connect(nachHaeufigkeit_, &QRadioButton::clicked, this, [this] { wieoft(); });

    spielEinrichten();
    aufLetzteZiehung();
}

int Form29::stelle() const
{
    return stelleSchieber_->value();
}

void Form29::spielEinrichten()
{
    const int art = spielArt();
    for (int i = 1; i <= core::kGroessteZahl; ++i)
        nachfolger_[static_cast<std::size_t>(i)]->setVisible(i <= hoechsteZahl());
    stelleSchieber_->setMaximum(core::modul().zahlenJeTipp());
    for (int i = 1; i <= 7; ++i) {
        const bool stern = core::istExtraStelle(art, i);
        zahlen_[static_cast<std::size_t>(i)]->setStyleSheet(kZelle.arg(stern ? platform::kSternGelb : QStringLiteral("white")));
    }
    // Hiding the parent hides the seventh cell together with its column.
    zahlen_[7]->parentWidget()->setVisible(!core::ohneExtra(art)); // its column
    platform::zellenLueckeSetzen(zellenReihe_, art);
}

// The latest selected draw with its results (at load and after the period dialog).
void Form29::aufLetzteZiehung()
{
    schieberAufLetzte(periode().n());
    wieoft();
}

void Form29::schieberAufLetzte(int anzahl)
{
    // Signals are blocked so that setting range and value does not start the valueChanged handler.
    // aufLetzteZiehung calls wieoft itself once afterwards. With no draws, the bar sits at 1 and
    // is disabled, and schreib then clears the display because 1 is greater than n() = 0.
    ziehungSchieber_->blockSignals(true);
    ziehungSchieber_->setMaximum(std::max(1, anzahl));
    ziehungSchieber_->setValue(std::max(1, anzahl));
    ziehungSchieber_->blockSignals(false);
    ziehungSchieber_->setEnabled(anzahl > 0);
    schreib();
}

void Form29::schreib()
{
    const Periode& p = periode();
    // While the thumb is dragged its position leads the value.
    const int v = ziehungSchieber_->sliderPosition();
    // No selected draw: nothing to show, no record to read.
    if (v < 1 || v > p.n()) {
        for (QLabel* l : datum_)
            l->clear();
        for (std::size_t i = 1; i <= 7; ++i)
            zahlen_[i]->clear();
        gezogen_.fill(std::nullopt);
        return;
    }
    const PeriodenZiehung& z = p.gezogen(v);
    const QDate d = core::datumAusKurz(z.datumText());
    datum_[0]->setText(core::datumLang(d));
    datum_[1]->setText(core::wocheText(d));
    datum_[2]->setText(core::wochentagText(d));
    for (std::size_t i = 1; i <= 7; ++i) {
        // Positions 1..6 always take their value. The seventh is kept only when it is nonzero, so
        // a draw without an extra number shows an empty seventh cell.
        gezogen_[i] = i <= 6 || z.zahlen[i] != 0 ? std::optional<int>(z.zahlen[i]) : std::nullopt;
        zahlen_[i]->setText(gezogen_[i] ? QString::number(*gezogen_[i]) : QString());
    }
}

void Form29::leeren()
{
    // Clears only up to the game's highest number, the visible range.
    for (int i = 1; i <= hoechsteZahl(); ++i)
        nachfolger_[static_cast<std::size_t>(i)]->clear();
    for (std::size_t i = 1; i <= 6; ++i)
        marke_[i]->setVisible(false);
}

void Form29::leer()
{
    // Before the period dialog.
    gewaehlt_->clear();
    leeren();
    liste_->clear();
    for (std::size_t i = 1; i <= 7; ++i)
        zahlen_[i]->clear();
    gezogen_.fill(std::nullopt);
    for (QLabel* l : datum_)
        l->clear();
    leerRahmen();
}

void Form29::nachZeitraum()
{
    aufLetzteZiehung();
}

void Form29::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    liste_->clear();
    const int s = stelle();
    const std::optional<int> gewaehlt = gezogen_[static_cast<std::size_t>(s)];
    gewaehlt_->setText(gewaehlt ? QString::number(*gewaehlt) : QString());
    marke_[static_cast<std::size_t>(s)]->setVisible(true);
    // With no number at the chosen position, x is 0.
    const int x = gewaehlt.value_or(0);
    const auto h = nachfolgende(p, x);
    // Only numbers with a count above zero get their number written into the table; all others
    // stay empty.
    for (int y = 1; y <= hoechsteZahl(); ++y)
        if (h[static_cast<std::size_t>(y)] > 0)
            nachfolger_[static_cast<std::size_t>(y)]->setText(QString::number(y));
    // The sort argument is 2 for "Häufigkeit" and 1 for "numerisch".
    liste_->addItems(nachfolgendeZeilen(h, hoechsteZahl(), nachHaeufigkeit_->isChecked() ? 2 : 1));
    berechnet();
}
} // namespace stats
