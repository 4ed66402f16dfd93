/*
 * Lets the user choose the evaluation period with two scroll bars over draw numbers, 'von' and
 * 'bis'. It shows the date and round of each end, the number of draws in the period, and how many
 * draws each of up to five selections counts. oeffnen sets the bars to the period held in the
 * module, and each bar move updates its end and the counts. zeitraumPruefen resets both bars when
 * 'bis' falls below 'von', and ok writes the bar values back to the module. For games with stars,
 * the period button switches between all draws and the draws from the first Austrian one.
 */
#include "draws/form4.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace draws {

// A scroll bar that can be let go from the program: when a range is refused in
// the middle of a drag or of an auto-repeating click, the bar must not keep
// moving behind the message box.
class Rollbalken : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    void loslassen()
    {
        // The release is placed at (-1, -1), outside the bar, and handed straight to the base
        // handler, which ends a drag or a repeating click with no part of the bar under it.
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QScrollBar::mouseReleaseEvent(&los);
    }
};

namespace {

const QString kAnzahlMaske = QStringLiteral("##,###,### ");
// The 'alle' and 'Bonus' arrows carry their own caption before kPfeil; the constructor measures
// that prefix to line them up with the other rows.
const QString kAllePfeil = QStringLiteral("alle               Ziehungen  ------>");
const QString kBonusPfeil = QStringLiteral("Bonus           Ziehungen  ------>");
const QString kPfeil = QStringLiteral("Ziehungen  ------>");
const QString kAlleZiehungen = QStringLiteral("alle Ziehungen");
const QString kAbBeginn = QStringLiteral("ab Beginn in Österreich");

} // namespace

Form4::Form4(QWidget* eltern) : platform::Dialog(eltern)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("ZIFFERON         [Auswertungs-Zeitraum]"));

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    flaggen_ = platform::flaggenAnlegen(frame1_);

    frame4_ = new QGroupBox(kAlleZiehungen, frame1_);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    vScroll1_ = new Rollbalken(Qt::Vertical, frame4_);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    vScroll2_ = new Rollbalken(Qt::Vertical, frame4_);
    vScroll2_->setObjectName(QStringLiteral("VScroll2"));
    for (QScrollBar* s : {static_cast<QScrollBar*>(vScroll1_), static_cast<QScrollBar*>(vScroll2_)}) {
        s->setMinimumHeight(120);
        // A click in the trough moves an end by ten draws.
        s->setPageStep(10);
    }
    label3_ = platform::neuesLabel(frame4_, QStringLiteral("Label3"));
    label4_ = platform::neuesLabel(frame4_, QStringLiteral("Label4"));
    label15_ = platform::neuesLabel(frame4_, QStringLiteral("Label15"));
    label16_ = platform::neuesLabel(frame4_, QStringLiteral("Label16"));
    for (QLabel* l : {label3_, label4_})
        l->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 ")));

    auto* raster = new QGridLayout(frame4_);
    raster->addWidget(vScroll1_, 0, 0, 4, 1);
    raster->addWidget(platform::neuesLabel(frame4_, platform::indexName("Label5", 0), QStringLiteral("von")), 0, 1);
    raster->addWidget(label3_, 1, 1);
    raster->addWidget(platform::neuesLabel(frame4_, QStringLiteral("Label9"), QStringLiteral("Runde")), 2, 1);
    raster->addWidget(label15_, 3, 1);
    raster->addWidget(vScroll2_, 0, 2, 4, 1);
    raster->addWidget(platform::neuesLabel(frame4_, platform::indexName("Label6", 0), QStringLiteral("bis")), 0, 3);
    raster->addWidget(label4_, 1, 3);
    raster->addWidget(platform::neuesLabel(frame4_, QStringLiteral("Label14"), QStringLiteral("Runde")), 2, 3);
    raster->addWidget(label16_, 3, 3);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);

    label7_ = platform::neuesLabel(frame1_, QStringLiteral("Label7"));
    label10_ = platform::neuesLabel(frame1_, QStringLiteral("Label10"));
    label10_->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    auto* runden = new QHBoxLayout;
    runden->addWidget(platform::neuesLabel(frame1_, QStringLiteral("Label1"), QStringLiteral("Ziehungs-Runden:")));
    runden->addWidget(label7_);
    runden->addWidget(platform::neuesLabel(frame1_, platform::indexName("Label5", 1), QStringLiteral("von")));
    runden->addWidget(label10_);
    runden->addStretch();

    command1_ = new QPushButton(kAlleZiehungen, frame1_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAutoDefault(false);

    // The rows of the selections: option, caption, arrow, count.
    label13_ = platform::neuesLabel(frame1_, QStringLiteral("Label13"));
    label12_ = platform::neuesLabel(frame1_, QStringLiteral("Label12"));
    label2_ = platform::neuesLabel(frame1_, QStringLiteral("Label2"));
    label8_[1] = platform::neuesLabel(frame1_, platform::indexName("Label8", 1), kPfeil);
    label8_[2] = platform::neuesLabel(frame1_, platform::indexName("Label8", 2), kPfeil);
    label8_[3] = platform::neuesLabel(frame1_, platform::indexName("Label8", 3), kPfeil);
    label8_[4] = platform::neuesLabel(frame1_, platform::indexName("Label8", 4), kBonusPfeil);
    label8_[0] = platform::neuesLabel(frame1_, platform::indexName("Label8", 0), kAllePfeil);
    // Rows 1 to 3 have a caption label and rows 4 and 5 have none; row 5 uses label8_[0], the
    // 'alle' arrow, and index 0 of both tables is unused.
    QLabel* beschriftung[6] = {nullptr, label13_, label12_, label2_, nullptr, nullptr};
    QLabel* pfeil[6] = {nullptr, label8_[1], label8_[2], label8_[3], label8_[4], label8_[0]};
    auto* zeilen = new QGridLayout;
    for (int c = 1; c <= 5; ++c) {
        wota_[c] = new QRadioButton(frame1_);
        wota_[c]->setObjectName(platform::indexName("wota", c));
        label11_[c] = platform::neuesLabel(frame1_, platform::indexName("Label11", c));
        label11_[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label11_[c]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.000.000 ")));
        zeilen->addWidget(wota_[c], c, 0);
        if (beschriftung[c])
            zeilen->addWidget(beschriftung[c], c, 1);
        // A row with a caption puts its arrow in column 2; a row without one spans columns 1 and
        // 2.
        if (beschriftung[c])
            zeilen->addWidget(pfeil[c], c, 2);
        else
            zeilen->addWidget(pfeil[c], c, 1, 1, 2); // its own caption leads the arrow
        zeilen->addWidget(label11_[c], c, 3);
        // Checking a row stores its number as the module's selection at once; unchecking does
        // nothing, since the newly checked row stores its own number.
        connect(wota_[c], &QRadioButton::toggled, this, [c](bool an) {
            if (an)
                core::modul().auswahlSetzen(c);
        });
    }
    zeilen->setColumnStretch(2, 1);
    // "Bonus" and "alle" carry their caption in the arrow text: the caption column
    // gets a fixed width and their "Ziehungen" starts where the other rows' does.
    const QFontMetrics fm(label8_[0]->font());
    const int abstand = 6;
    // The caption column is as wide as the widest day caption, or as the Bonus and alle prefixes
    // less the gap, so both prefixes fit within column 1 plus the gap.
    const int spalte = std::max({fm.horizontalAdvance(QStringLiteral("Donnerstag ")), fm.horizontalAdvance(QStringLiteral("Mi.+ So. ")),
                                 fm.horizontalAdvance(kBonusPfeil.left(kBonusPfeil.indexOf(kPfeil))) - abstand,
                                 fm.horizontalAdvance(kAllePfeil.left(kAllePfeil.indexOf(kPfeil))) - abstand});
    for (QLabel* l : {label13_, label12_, label2_})
        l->setFixedWidth(spalte);
    zeilen->setHorizontalSpacing(abstand);
    const auto einruecken = [&](QLabel* l) {
        const QString t = l->text();
        // The margin shifts a spanning arrow so that its 'Ziehungen' begins at spalte + abstand,
        // where column 2 starts: with spalte 90, abstand 6 and an 80-pixel prefix, the margin is
        // 16 and the word starts at 96.
        l->setContentsMargins(spalte + abstand - fm.horizontalAdvance(t.left(t.indexOf(kPfeil))), 0, 0, 0);
    };
    einruecken(label8_[4]);
    einruecken(label8_[0]);

    auto* flaggenZeile = new QHBoxLayout;
    flaggenZeile->addWidget(flaggen_.oesterreich);
    flaggenZeile->addWidget(flaggen_.europa);
    flaggenZeile->addStretch();

    auto* innen = new QVBoxLayout(frame1_);
    innen->addLayout(flaggenZeile);
    innen->addWidget(frame4_);
    innen->addLayout(runden);
    innen->addWidget(command1_);
    innen->addLayout(zeilen);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ok_);

    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(frame1_);
    aussen->addLayout(unten);

    connect(vScroll1_, &QScrollBar::valueChanged, this, [this] { endeGeaendert(vScroll1_, label3_, label15_); });
    connect(vScroll2_, &QScrollBar::valueChanged, this, [this] { endeGeaendert(vScroll2_, label4_, label16_); });
    connect(command1_, &QPushButton::clicked, this, [this] { zeitraumKnopf(); });
    connect(ok_, &QPushButton::clicked, this, [this] { ok(); });

    // The counter must be loaded before oeffnen, which reads its number of draws and its dates.
    zaehler_.laden();
    oeffnen();
}

// True when the module holds no usable period: an end below 1, 'von' after 'bis', or 'bis' past
// the loaded draws. With von 5 and bis 3, or with bis 900 and 850 draws loaded, it is true.
bool Form4::keinZeitraum() const
{
    const core::Module1& m = core::modul();
    return m.zeitraumBis < 1 || m.zeitraumVon < 1 || m.zeitraumVon > m.zeitraumBis || m.zeitraumBis > zaehler_.anzahl();
}

void Form4::oeffnen()
{
    core::Module1& m = core::modul();
    frame1_->setTitle(QStringLiteral("ZEITRAUM") + m.spielTitel);
    platform::flaggeZeigen(flaggen_, m.spielArt);

    const bool leer = keinZeitraum();
    {
        const QSignalBlocker b1(vScroll1_);
        const QSignalBlocker b2(vScroll2_);
        const int von = leer ? 0 : m.zeitraumVon;
        const int bis = leer ? 0 : m.zeitraumBis;
        vScroll1_->setRange(von, bis);
        vScroll2_->setRange(von, bis);
        vScroll1_->setValue(von);
        vScroll2_->setValue(bis);
    }
    // Without a draw there is nothing to choose: no range, no selection, no period button.
    for (QWidget* w : {static_cast<QWidget*>(vScroll1_), static_cast<QWidget*>(vScroll2_),
                       static_cast<QWidget*>(command1_)})
        w->setEnabled(!leer);
    for (int c = 1; c <= 5; ++c)
        wota_[c]->setEnabled(!leer);

    // label7_ shows the chosen count and label10_ the module's count; both start out equal.
    const int anzahl = leer ? 0 : m.zeitraumBis - m.zeitraumVon + 1;
    label7_->setText(QString::number(anzahl));
    label10_->setText(QString::number(anzahl));
    if (leer) {
        for (QLabel* l : {label3_, label4_, label15_, label16_})
            l->clear();
    } else {
        endeZeigen(vScroll1_->value(), label3_, label15_);
        endeZeigen(vScroll2_->value(), label4_, label16_);
    }
    if (m.ziehungsAuswahl >= 1 && m.ziehungsAuswahl <= 5)
        wota_[m.ziehungsAuswahl]->setChecked(true);

    const bool bonus = core::mitBonusZiehungen(m.spielArt);
    // When the game type has no profile, the first entry of kSpielProfile supplies the draw days.
    const core::GameProfile* p = core::profil(m.spielArt) ? core::profil(m.spielArt) : &core::kSpielProfile[0];
    label13_->setText(core::wochentagName(p->ersterZiehungstag));
    label12_->setText(core::wochentagName(p->zweiterZiehungstag) + QLatin1Char(' '));
    // Games with stars start out with the button offering the start in Austria.
    if (core::hatSterne(m.spielArt)) {
        command1_->setText(kAbBeginn);
        abBeginnAngeboten_ = true;
    }
    if (bonus)
        label2_->setText(core::wochentagKurz(p->ersterZiehungstag) + QStringLiteral("+ ") +
                         core::wochentagKurz(p->zweiterZiehungstag) + QLatin1Char(' '));
    // Rows 3 and 4 and the combined-days caption are shown only for games with bonus draws.
    for (QWidget* w : {static_cast<QWidget*>(wota_[3]), static_cast<QWidget*>(wota_[4]),
                       static_cast<QWidget*>(label8_[3]), static_cast<QWidget*>(label8_[4]),
                       static_cast<QWidget*>(label11_[3]), static_cast<QWidget*>(label11_[4]),
                       static_cast<QWidget*>(label2_)})
        w->setVisible(bonus);

    ziehungen();
}

void Form4::endeZeigen(int wert, QLabel* datum, QLabel* runde)
{
    datum->setText(core::datumLang(zaehler_.datum(wert)));
    runde->setText(QString::number(wert));
}

void Form4::endeGeaendert(const QScrollBar* schieber, QLabel* datum, QLabel* runde)
{
    // No reaction while zeitraumPruefen resets the bars, or when there is no period.
    if (pruefend_ || keinZeitraum())
        return;
    endeZeigen(schieber->value(), datum, runde);
    // Draws between both ends, inclusive: von 10 and bis 25 gives 16.
    label7_->setText(QString::number(vScroll2_->value() - vScroll1_->value() + 1));
    ziehungen();
}

void Form4::ziehungen()
{
    // When the range is refused, zeitraumPruefen has already reset the bars and recounted, so
    // nothing is left to do here.
    if (zeitraumPruefen())
        return;
    // Counts per selection for the bars' range, or all zeros without a period; only indices 1 to 5
    // are shown.
    const AuswahlZahlen z = keinZeitraum() ? AuswahlZahlen{} : zaehler_.zaehlen(vScroll1_->value(), vScroll2_->value());
    for (int c = 1; c <= 5; ++c)
        label11_[c]->setText(core::formatMaske(z[c], kAnzahlMaske));
}

bool Form4::zeitraumPruefen()
{
    // A range is accepted when 'bis' is at least 'von': von 30 with bis 29 gives 0 and is refused.
    // Without a period, nothing is checked.
    if (keinZeitraum() || vScroll2_->value() - vScroll1_->value() + 1 >= 1)
        return false;
    // pruefend_ stays set while the message box is open and the bars are reset, so value changes
    // during that time do not reach endeGeaendert.
    pruefend_ = true;
    // Both bars are let go first, so a drag or a repeating click cannot carry on behind the
    // message.
    vScroll1_->loslassen();
    vScroll2_->loslassen();
    platform::meldung(platform::Error, QStringLiteral("Datum 'bis' muss größer sein als Datum 'von' "));
    // Both ends go back to the committed period, not to where they stood before.
    const core::Module1& m = core::modul();
    {
        const QSignalBlocker b1(vScroll1_);
        const QSignalBlocker b2(vScroll2_);
        vScroll1_->setValue(m.zeitraumVon);
        vScroll2_->setValue(m.zeitraumBis);
    }
    pruefend_ = false;
    // With signals blocked above, the labels are redrawn here; the nested ziehungen finds the
    // range valid and counts.
    endeZeigen(vScroll1_->value(), label3_, label15_);
    endeZeigen(vScroll2_->value(), label4_, label16_);
    label7_->setText(QString::number(vScroll2_->value() - vScroll1_->value() + 1));
    ziehungen();
    return true;
}

void Form4::zeitraumKnopf()
{
    core::Module1& m = core::modul();
    if (keinZeitraum())
        return;
    // For games with stars the button toggles. While it offers the start in Austria, it moves the
    // module's start there; otherwise it goes back to all draws.
    if (core::hatSterne(m.spielArt) && abBeginnAngeboten_) {
        // A period that ends before the first Austrian draw cannot start there.
        if (!abBeginnMoeglich(m.zeitraumBis))
            return;
        command1_->setText(kAlleZiehungen);
        abBeginnAngeboten_ = false;
        frame4_->setTitle(kAbBeginn);
        // The module's period changes at once, not only on OK.
        m.zeitraumSetzen(kEuroBeginnOesterreich, m.zeitraumBis);
        {
            // Both ends move together; one of them alone may lie outside the new range.
            const QSignalBlocker b1(vScroll1_);
            const QSignalBlocker b2(vScroll2_);
            vScroll1_->setMinimum(kEuroBeginnOesterreich);
            vScroll2_->setMinimum(kEuroBeginnOesterreich);
            vScroll1_->setValue(kEuroBeginnOesterreich);
            vScroll2_->setValue(m.zeitraumBis);
        }
        endeZeigen(vScroll1_->value(), label3_, label15_);
        endeZeigen(vScroll2_->value(), label4_, label16_);
        const QString anzahl = QString::number(vScroll2_->value() - vScroll1_->value() + 1);
        label7_->setText(anzahl);
        label10_->setText(anzahl); // the committed period changed with the start
        ziehungen();
        return;
    }
    // On the second press for games with stars, the period returns to all draws and the button
    // offers the start again. For other games, oeffnen only rereads the module's period into the
    // bars, dropping moves not yet confirmed.
    if (core::hatSterne(m.spielArt)) {
        command1_->setText(kAbBeginn);
        abBeginnAngeboten_ = true;
        frame4_->setTitle(kAlleZiehungen);
        m.zeitraumAlle();
    }
    oeffnen();
}

void Form4::ok()
{
    if (zeitraumPruefen())
        return;
    core::Module1& m = core::modul();
    // The bar values become the module's period and zeitraumListen runs for it; without a period
    // the window closes with nothing changed.
    if (!keinZeitraum()) {
        m.zeitraumSetzen(vScroll1_->value(), vScroll2_->value());
        m.zeitraumListen();
    }
    accept();
}

} // namespace draws
