/*
 * Shows one draw of the selected period with its quotas and evaluates a saved game against it, in
 * two variants. Form35 (euro_ false) shows money per class, the tips with hits and a TopTipp
 * panel, while Form52 (euro_ true) shows the EuroMillionen rows. Moving hScroll2_ runs
 * bereichAbgleichen, which clamps the range to the period and, when the value differs from
 * gezeigteZiehung_, calls ziehungGewechselt to clear the old evaluation and have datschr read the
 * draw into zahlen_ and ziehung_. starten runs rundeAuswerten against ziehung_, redraws through
 * standZeigen and keeps the totals in stand_ for ergebnis. Most actions first check
 * platform::spielUnveraendert(spielArt_) and do nothing when it fails.
 */
#include "evaluation/rundenfenster.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/prizes.h"
#include "core/routines.h"
#include "evaluation/fensterteile.h"
#include "games/toptipp.h"
#include "platform/fenster.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "platform/zellenreihe.h"
#include "pool/filter.h"
#include "pool/zahlenpool.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace evaluation {

using teile::farbe;
using teile::wertLabel;

namespace {

// Caption tables are indexed by row, so entry 0 is an empty placeholder and row r reads entry r.
const char16_t* const kZeilenAT[9] = {u"", u"6er", u"5er + ZZ", u"5er", u"4er + ZZ", u"4er", u"3er + ZZ", u"3er", u"nur ZZ"};
// The Traumzahl game has six classes; rows 7 and 8 stay blank and are covered by the EuroDreams
// label that tabelleBauen places over them.
const char16_t* const kZeilenDR[9] = {u"", u"6er + TZ", u"6er", u"5er", u"4er", u"3er", u"2er", u"", u""};
// Thirteen EuroMillionen rows, each with its class number and the main numbers plus star numbers
// it needs.
const char16_t* const kZeilenEU[14] = {u"",
                                       u"1      5 + 2",
                                       u"2      5 + 1",
                                       u"3      5 + 0",
                                       u"4      4 + 2",
                                       u"5      4 + 1",
                                       u"6      3 +2",
                                       u"7     4 + 0",
                                       u"8      2 + 2",
                                       u"9      3 + 1",
                                       u"10      3 + 0",
                                       u"11      1 + 2",
                                       u"12      2 + 1",
                                       u"13      2 + 0"};

// One line of the filter panels: the panel it goes on (1 or 2), the kriterium that indexes
// filterErgebnis_, the number in its caption label's object name, and the caption text.
struct FilterZeile {
    int panel;
    int kriterium;
    int label;
    const char16_t* text;
};
// Each kriterium 1..16 appears exactly once, so fiTest's loops over 1..16 reach a label for every
// entry; the order here is the on-screen order within each panel.
constexpr FilterZeile kFilterZeilen[16] = {
    {1, 1, 6, u"Bankzahlen"},
    {1, 2, 2, u"Zahlen von / bis"},
    {1, 3, 7, u"2 Pärchen"},
    {1, 4, 8, u"Drillinge"},
    {1, 5, 9, u"Zahlen-Summe"},
    {1, 16, 4, u"Ziffern-Summe"},
    {1, 6, 11, u"Zahlen je 10er Gruppe"},
    {1, 7, 29, u"gleiche Einerstellen"},
    {2, 8, 12, u"gerade, ungerade abwechselnd"},
    {2, 9, 13, u"gerade nachfolgende Zahlen"},
    {2, 10, 14, u"ungerade nachfolgende Zahlen"},
    {2, 11, 15, u"Zahlen der letzten Runde"},
    {2, 12, 16, u"Zahlen in einer Linie"},
    {2, 14, 25, u"Zahlenbereich"},
    {2, 13, 24, u"die häufigsten Gruppen"},
    {2, 15, 3, u"linke und rechte Seite"},
};

// Two values under each other, each after its caption.
QGridLayout* zweiWerte(QWidget* eltern, const QString& oben, QLabel* obenWert, const QString& unten, QLabel* untenWert)
{
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(oben, eltern), 0, 0);
    g->addWidget(obenWert, 0, 1);
    g->addWidget(new QLabel(unten, eltern), 1, 0);
    g->addWidget(untenWert, 1, 1);
    return g;
}

} // namespace

// Returns 13 rows for the euro variant and 8 otherwise, the table sizes minus their placeholder
// entry.
int RundenFenster::zeilen() const
{
    return static_cast<int>(euro_ ? std::size(kZeilenEU) : std::size(kZeilenAT)) - 1;
}

// spielArt_ must be set before aufbauen, since every builder chooses cells, captions and panels by
// it.
RundenFenster::RundenFenster(bool euro) : euro_(euro)
{
    setAttribute(Qt::WA_DeleteOnClose);
    spielArt_ = core::modul().spielArt;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Gewinn-Auswertung]")));
    aufbauen();

    auto& m = core::modul();
    if (!euro_) {
        // TopTipp files are listed whenever euro_ is false, even where the TopTipp list is kept
        // hidden.
        list3_->addItems(games::topTippDateien());
        list3_->setToolTip(QStringLiteral("Liste der TopTipps"));
    }
    // The first list uses the module's own prefix; the AT/LP buttons refill it with other prefixes
    // later.
    spielListeFuellen(m.spielPraefix());
    // Opens at the last draw of the period.
    if (bereichAbgleichen() && hScroll2_->value() != hScroll2_->maximum()) {
        // The jump to the last draw is made with the bar's signals blocked, so ziehungGewechselt
        // is called by hand to show that draw.
        const QSignalBlocker sperre(hScroll2_);
        hScroll2_->setValue(hScroll2_->maximum());
        ziehungGewechselt();
    }
}

Form35::Form35() : RundenFenster(false)
{
    setObjectName(QStringLiteral("Form35"));
}

Form52::Form52() : RundenFenster(true)
{
    setObjectName(QStringLiteral("Form52"));
}

void RundenFenster::aufbauen()
{
    // The builders below fill the two layouts in screen order; verbinden comes last because it
    // connects widgets the earlier builders create.
    const auto [haupt, oben] = platform::spaltenFenster(this);

    ziehungBauen(oben);
    tabelleBauen(oben);
    spielUndErgebnisBauen(haupt);
    knopfLeisteBauen(haupt);
    verbinden();
}

// The draw.
void RundenFenster::ziehungBauen(QBoxLayout* oben)
{
    auto* ziehRahmen = new QGroupBox(euro_ ? QStringLiteral(" Ziehung ") : QStringLiteral("Ziehungs-Auswertung"), this);
    auto* ziehInnen = new QVBoxLayout(ziehRahmen);
    hScroll2_ = new QScrollBar(Qt::Horizontal, ziehRahmen);
    hScroll2_->setObjectName(QStringLiteral("HScroll2"));
    ziehInnen->addWidget(hScroll2_);
    label15_ = platform::neuesLabel(ziehRahmen, QStringLiteral("Label15"));
    ziehInnen->addWidget(label15_);
    auto* datum = new QGridLayout;
    label13_ = platform::neuesLabel(ziehRahmen, QStringLiteral("Label13"));
    label7_ = platform::neuesLabel(ziehRahmen, QStringLiteral("Label7"));
    label12_ = platform::neuesLabel(ziehRahmen, QStringLiteral("Label12"));
    datum->addWidget(new QLabel(QStringLiteral("Tag:"), ziehRahmen), 0, 0);
    datum->addWidget(label13_, 0, 1);
    datum->addWidget(new QLabel(QStringLiteral("Datum:"), ziehRahmen), 1, 0);
    datum->addWidget(label7_, 1, 1);
    datum->addWidget(new QLabel(QStringLiteral("Woche:"), ziehRahmen), 2, 0);
    datum->addWidget(label12_, 2, 1);
    // The date is written after a blank: day and week begin where its digits do.
    const int blank = label7_->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    label13_->setIndent(blank);
    label12_->setIndent(blank);
    ziehInnen->addLayout(datum);
    // The cells with the extra numbers set apart as in every window that shows a draw.
    auto* kugeln = new QGridLayout;
    // Maps cell k to its grid column for the game, leaving the gap between main and extra numbers
    // that zellenLueckeSetzen sets.
    auto spalte = [this](int k) { return platform::zellenSpalte(k, spielArt_); };
    if (euro_) {
        // The captions span the columns of cells 1..5 and 6..7 respectively.
        kugeln->addWidget(new QLabel(QStringLiteral("Gewinn Zahlen"), ziehRahmen), 0, spalte(1), 1, spalte(5) - spalte(1) + 1);
        kugeln->addWidget(new QLabel(QStringLiteral("Stern Zahlen"), ziehRahmen), 0, spalte(6), 1, spalte(7) - spalte(6) + 1);
    }
    // Seven number cells; in Form35 each gets a hidden check mark in the row below, which
    // tippZeigen shows for the numbers a tip hit.
    for (int k = 1; k <= 7; ++k) {
        zah_[k] = wertLabel(ziehRahmen, platform::indexName(euro_ ? "Label1" : "Zah", k), 32);
        zah_[k]->setAlignment(Qt::AlignCenter);
        kugeln->addWidget(zah_[k], 1, spalte(k));
        if (!euro_) {
            marke_[k] = platform::neuesLabel(ziehRahmen, platform::indexName("Picture2", k), QStringLiteral("✔"));
            marke_[k]->setAlignment(Qt::AlignCenter);
            marke_[k]->hide();
            kugeln->addWidget(marke_[k], 2, spalte(k));
        }
    }
    platform::zellenLueckeSetzen(kugeln, spielArt_);
    if (core::hatTraumzahl(spielArt_) && !euro_)
        zah_[7]->setStyleSheet(QStringLiteral("background-color: %1;").arg(platform::kSternGelb));
    if (core::ohneExtra(spielArt_) && !euro_)
        zah_[7]->hide();
    ziehInnen->addLayout(kugeln);
    ziehInnen->addStretch();
    oben->addWidget(ziehRahmen);
}

// The prize table.
void RundenFenster::tabelleBauen(QBoxLayout* oben)
{
    auto* tabelle = new QGroupBox(euro_ ? QStringLiteral("Runden-Auswertung") : QString(), this);
    auto* raster = new QGridLayout(tabelle);
    raster->addWidget(new QLabel(QStringLiteral("Rang"), tabelle), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Quoten"), tabelle), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Treffer"), tabelle), 0, 2);
    if (!euro_)
        raster->addWidget(new QLabel(QStringLiteral("Gewinn"), tabelle), 0, 3);
    // Form35 hides the rows of classes the game does not have; the euro variant shows all
    // thirteen.
    for (int r = 1; r <= zeilen(); ++r) {
        QString text;
        if (euro_)
            text = QString::fromUtf16(kZeilenEU[r]);
        else if (core::hatTraumzahl(spielArt_))
            text = QString::fromUtf16(kZeilenDR[r]);
        else
            text = QString::fromUtf16(kZeilenAT[r]);
        caption_[r] = euro_ ? platform::neuesRangLabel(tabelle, platform::indexName("LabelRang", r), text)
                            : platform::neuesLabel(tabelle, platform::indexName("Label2", 30 + r), text);
        quote_[r] = wertLabel(tabelle, euro_ ? platform::indexName("Label16", r) : platform::indexName("Label8", r), 120);
        anzahl_[r] = wertLabel(tabelle, euro_ ? platform::indexName("Label15", r) : platform::indexName("Label9", r), 80);
        raster->addWidget(caption_[r], r, 0);
        raster->addWidget(quote_[r], r, 1);
        raster->addWidget(anzahl_[r], r, 2);
        if (!euro_) {
            geld_[r] = wertLabel(tabelle, platform::indexName("Label14", r), 120);
            raster->addWidget(geld_[r], r, 3);
        }
        const bool sichtbar = euro_ || klasseImSpiel(spielArt_, r);
        // In the euro variant geld_[r] stays null, hence the null check.
        for (QLabel* l : {caption_[r], quote_[r], anzahl_[r], geld_[r]})
            if (l)
                l->setVisible(sichtbar);
    }
    if (!euro_ && core::hatTraumzahl(spielArt_)) {
        auto* deckel = platform::neuesLabel(tabelle, QStringLiteral("LabelDreams"), QStringLiteral("EuroDreams"));
        deckel->setAlignment(Qt::AlignCenter);
        // Covers rows 7 and 8 across all four columns, where the Traumzahl game's captions are
        // blank.
        raster->addWidget(deckel, 7, 0, 2, 4);
    }
    // A game with few rows leaves the frame's spare height below them.
    raster->setRowStretch(zeilen() + 1, 1);
    oben->addWidget(tabelle, 1);
}

// Game, result, TopTipp and the filter test panels.
void RundenFenster::spielUndErgebnisBauen(QBoxLayout* haupt)
{
    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte);
    spielRahmen_ = platform::neuerRahmen(this, QStringLiteral("FrameSpiel"), QStringLiteral("Spiel"));
    auto* spielInnen = new QVBoxLayout(spielRahmen_);
    // The AT / LP choice exists only for games with plus games, and only in Form35.
    if (!euro_ && core::mitPlusSpielen(spielArt_)) {
        const QString titel = QStringLiteral("AT         lade         LP");
        frame10_ = platform::neuerRahmen(spielRahmen_, QStringLiteral("Frame10"), titel);
        auto* f10 = new QHBoxLayout(frame10_);
        at_ = platform::neueWahl(frame10_, QStringLiteral("Option2_1"));
        at_->setChecked(true);
        lp_ = platform::neueWahl(frame10_, QStringLiteral("Option2_2"));
        // Each button under its word of the frame's caption, "Spiele" under "lade".
        const QFontMetrics fm(frame10_->font());
        // Pixel offsets of "lade" and "LP" in the caption: the AT button is as wide as the text up
        // to "lade", and "Spiele" fills the width up to "LP", so each button sits under its word.
        const int lade = fm.horizontalAdvance(titel.left(titel.indexOf(QStringLiteral("lade"))));
        const int lp = fm.horizontalAdvance(titel.left(titel.indexOf(QStringLiteral("LP"))));
        auto* spiele = new QLabel(QStringLiteral("Spiele"), frame10_);
        f10->setSpacing(0);
        f10->setContentsMargins(2, f10->contentsMargins().top(), 2, f10->contentsMargins().bottom());
        at_->setFixedWidth(lade);
        // The width is at least that of "Spiele  ", so the label still fits when the caption's gap
        // is narrower.
        spiele->setFixedWidth(std::max(lp - lade, fm.horizontalAdvance(QStringLiteral("Spiele  "))));
        f10->addWidget(at_);
        f10->addWidget(spiele);
        f10->addWidget(lp_);
        f10->addStretch();
        spielInnen->addWidget(frame10_);
        const std::array<QString, 2> praefixe = teile::atLpPraefixe(spielArt_);
        // Each button refills the game list with its own prefix, which also closes any open game.
        for (auto [wahl, praefix] : {std::pair{at_, praefixe[0]}, std::pair{lp_, praefixe[1]}})
            connect(wahl, &QRadioButton::clicked, this, [this, praefix] {
                if (platform::spielUnveraendert(spielArt_))
                    spielListeFuellen(praefix);
            });
    }
    spielListe_ = platform::neueListe(spielRahmen_, euro_ ? QStringLiteral("List1") : QStringLiteral("List2"),
                                      QStringLiteral("gespeicherte Spiele"));
    spielListe_->installEventFilter(this);
    spielInnen->addWidget(spielListe_);
    label5_ = wertLabel(spielRahmen_, QStringLiteral("Label5"), 110);
    label18_ = wertLabel(spielRahmen_, QStringLiteral("Label18"), 110);
    spielInnen->addLayout(
        zweiWerte(spielRahmen_, QStringLiteral("Tipps"), label5_, QStringLiteral("Einsatz"), label18_));
    auto* fort = new QHBoxLayout;
    fortschritt_ = new QProgressBar(spielRahmen_);
    fortschritt_->setObjectName(QStringLiteral("ProgressBar1"));
    fortschritt_->setTextVisible(false);
    // A range of 0..1 at 0 shows an empty bar until starten sets the real range.
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
    if (euro_)
        fort->addWidget(new QLabel(QStringLiteral("0 %"), spielRahmen_));
    fort->addWidget(fortschritt_, 1);
    if (euro_)
        fort->addWidget(new QLabel(QStringLiteral("100 %"), spielRahmen_));
    spielInnen->addLayout(fort);
    mitte->addWidget(spielRahmen_);

    if (!euro_) {
        auto* treffer = new QVBoxLayout;
        trefferListe_ = platform::neueListe(this, QStringLiteral("List1"), QStringLiteral("Tipps mit Treffer"));
        // A fixed-width font keeps the columns of listenZeile's hit lines aligned.
        trefferListe_->setFont(QFont(QStringLiteral("Courier New")));
        trefferListe_->setMinimumWidth(200);
        treffer->addWidget(trefferListe_);
        label21_ = platform::neuesLabel(this, QStringLiteral("Label21"));
        treffer->addWidget(label21_);
        mitte->addLayout(treffer);
        platform::beiListenKlick(trefferListe_, this, [this](int zeile) { tippZeigen(zeile); });
    }

    auto* ergebnisRahmen = new QGroupBox(euro_ ? QStringLiteral("Ergebnis") : QStringLiteral("Ergebnis:"), this);
    auto* erg = new QGridLayout(ergebnisRahmen);
    if (euro_) {
        stakeKopf_ = platform::neuesLabel(ergebnisRahmen, QStringLiteral("Label8_2"),
                                          QStringLiteral("ohne Spieleinsatz:"));
        erg->addWidget(stakeKopf_, 0, 0, 1, 3);
    }
    wort_ = platform::neuesLabel(ergebnisRahmen, QStringLiteral("Label3_0"));
    betrag_ = wertLabel(ergebnisRahmen, QStringLiteral("Label3_1"), 130);
    erg->addWidget(wort_, 1, 0);
    erg->addWidget(betrag_, 1, 1);
    erg->addWidget(new QLabel(QStringLiteral("Euro"), ergebnisRahmen), 1, 2);
    mit_ = platform::neueWahl(ergebnisRahmen, QStringLiteral("Option1_1"), QStringLiteral("mit"));
    ohne_ = platform::neueWahl(ergebnisRahmen, QStringLiteral("Option1_2"),
                               euro_ ? QStringLiteral("ohne Einsatz") : QStringLiteral("ohne"));
    // Both choices stay disabled until ergebnis has a result; "ohne" is the starting choice.
    ohne_->setChecked(true);
    mit_->setEnabled(false);
    ohne_->setEnabled(false);
    erg->addWidget(mit_, 2, 0);
    erg->addWidget(ohne_, 2, 1);
    if (!euro_)
        erg->addWidget(new QLabel(QStringLiteral("Spieleinsatz"), ergebnisRahmen), 2, 2);
    erg->setRowStretch(3, 1);
    mitte->addWidget(ergebnisRahmen);
    // Switching between with and without stake only recomputes the text from stand_ and
    // einsatzCent_; the game is not evaluated again.
    connect(mit_, &QRadioButton::clicked, this, [this] {
        if (stakeKopf_)
            stakeKopf_->setText(QStringLiteral("abzüglich Spieleinsatz:"));
        ergebnis();
    });
    connect(ohne_, &QRadioButton::clicked, this, [this] {
        if (stakeKopf_)
            stakeKopf_->setText(QStringLiteral("ohne Spieleinsatz:"));
        ergebnis();
    });

    if (!euro_) {
        mitte->addWidget(topTippPanelBauen());
    }

    // The filter panels are built hidden; filterTestZeigen shows them and grows the window.
    filterPanels_ = filterPanelsBauen();
    haupt->addWidget(filterPanels_);
    filterPanels_->hide();
}

// Buttons and footer.
void RundenFenster::knopfLeisteBauen(QBoxLayout* haupt)
{
    auto* knoepfe = new QHBoxLayout;
    filterKnopf_ = new QPushButton(QStringLiteral("Filtertest"), this);
    filterKnopf_->setObjectName(euro_ ? QStringLiteral("FiTest") : QStringLiteral("Filter"));
    auto* hilfe = new QPushButton(QStringLiteral("?"), this);
    hilfe->setObjectName(euro_ ? QStringLiteral("Anl") : QStringLiteral("Anl1"));
    beenden_ = new QPushButton(QStringLiteral("Startseite"), this);
    beenden_->setObjectName(QStringLiteral("beenden"));
    knoepfe->addWidget(filterKnopf_);
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    knoepfe->addWidget(beenden_);
    haupt->addLayout(knoepfe);
    haupt->addWidget(platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText()));
    // No button is an auto-default, so Enter goes to the list's event filter rather than pressing
    // a button.
    for (QPushButton* k : {filterKnopf_, hilfe, beenden_})
        k->setAutoDefault(false);

    connect(filterKnopf_, &QPushButton::clicked, this, &RundenFenster::filterTestZeigen);
    connect(hilfe, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form35Anl1); });
    connect(beenden_, &QPushButton::clicked, this, &QWidget::close);
}

void RundenFenster::verbinden()
{
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this] {
        // When the game setting has changed, the bar jumps back to the shown draw with its signals
        // blocked, so nothing changes.
        if (!platform::spielUnveraendert(spielArt_)) {
            const QSignalBlocker sperre(hScroll2_);
            hScroll2_->setValue(gezeigteZiehung_);
            return;
        }
        bereichAbgleichen(); // the period and the draws file may have changed; shows the new draw
    });
    // A single click only opens a game; a double click or Enter also evaluates it.
    platform::beiListenKlick(spielListe_, this, [this](int zeile) { spielWaehlen(zeile); });
    connect(spielListe_, &QListWidget::itemDoubleClicked, this, [this] { starten(); });
}

QWidget* RundenFenster::topTippPanelBauen()
{
    // Without TopTipp a cover frame names the game instead. The TopTipp widgets are still created
    // and hidden, so list3_, label22_ and label16_ are not null in Form35 and the code that clears
    // or fills them works unchanged.
    if (!core::mitTopTipp(spielArt_)) {
        auto* deckel = platform::neuerRahmen(this, QStringLiteral("FrameDeckel"));
        auto* l = new QVBoxLayout(deckel);
        auto* t = platform::neuesLabel(deckel, QStringLiteral("LabelDeckel"),
                                       core::ohneExtra(spielArt_) ? QStringLiteral("LOTTO PLUS")
                                                                  : QStringLiteral("EuroDreams"));
        t->setAlignment(Qt::AlignCenter);
        l->addWidget(t);
        // The TopTipp controls exist but stay hidden: TopTipps are a 6 aus 45 game.
        list3_ = platform::neueListe(deckel, QStringLiteral("List3"));
        list3_->hide();
        label22_ = platform::neuesLabel(deckel, QStringLiteral("Label22"));
        label22_->hide();
        label16_ = platform::neuesLabel(deckel, QStringLiteral("Label16"));
        label16_->hide();
        platform::beiListenKlick(list3_, this, [this](int zeile) { topTippWaehlen(zeile); });
        return deckel;
    }
    auto* rahmen = platform::neuerRahmen(this, QStringLiteral("FrameTopTipp"), QStringLiteral("TopTipp"));
    auto* innen = new QVBoxLayout(rahmen);
    list3_ = platform::neueListe(rahmen, QStringLiteral("List3"));
    innen->addWidget(list3_);
    label22_ = wertLabel(rahmen, QStringLiteral("Label22"), 80);
    label16_ = wertLabel(rahmen, QStringLiteral("Label16"), 110);
    innen->addLayout(zweiWerte(rahmen, QStringLiteral("Tipps"), label22_, QStringLiteral("Gewinn"), label16_));
    platform::beiListenKlick(list3_, this, [this](int zeile) { topTippWaehlen(zeile); });
    return rahmen;
}

QWidget* RundenFenster::filterPanelsBauen()
{
    auto* panels = new QWidget(this);
    panels->setObjectName(QStringLiteral("FilterPanels"));
    auto* zeile = new QHBoxLayout(panels);
    std::array<QGroupBox*, 3> panel{};
    std::array<QGridLayout*, 3> raster{};
    panel[1] = new QGroupBox(QStringLiteral("Filterauswertung"), panels);
    panel[2] = new QGroupBox(panels);
    // One running row counter per panel; index 0 is unused, like the panel arrays.
    int zeilen[3] = {0, 0, 0};
    for (int p = 1; p <= 2; ++p) {
        raster[p] = new QGridLayout(panel[p]);
        zeile->addWidget(panel[p]);
    }
    // Each caption gets a dotted leader; its result label is stored under the entry's kriterium
    // and starts in farbe's true colour.
    for (const FilterZeile& f : kFilterZeilen) {
        QLabel* c = platform::neuesLabel(panel[f.panel], platform::indexName("Label3", f.label),
                                         QString::fromUtf16(f.text) + QStringLiteral(" ......................"));
        QLabel* e = wertLabel(panel[f.panel], platform::indexName("Label111", f.kriterium), 60);
        farbe(e, true);
        filterErgebnis_[f.kriterium] = e;
        raster[f.panel]->addWidget(c, zeilen[f.panel], 0);
        raster[f.panel]->addWidget(e, zeilen[f.panel], 1);
        ++zeilen[f.panel];
    }
    auto* fi = new QPushButton(QStringLiteral("Filter"), panel[2]);
    fi->setObjectName(QStringLiteral("Fi"));
    auto* ende = new QPushButton(QStringLiteral("zurück"), panel[2]);
    ende->setObjectName(QStringLiteral("ende"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(fi);
    knoepfe->addWidget(ende);
    if (!euro_) {
        auto* anl = new QPushButton(QStringLiteral("?"), panel[2]);
        anl->setObjectName(QStringLiteral("Anl"));
        anl->setAutoDefault(false);
        knoepfe->addWidget(anl);
        connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form35); });
    }
    // The buttons go in the row after panel 2's last entry.
    raster[2]->addLayout(knoepfe, zeilen[2], 0, 1, 2);
    for (QPushButton* k : {fi, ende})
        k->setAutoDefault(false);
    connect(ende, &QPushButton::clicked, this, &RundenFenster::filterTestSchliessen);
    // The Filter button opens Form33 modally, then matches the range to the possibly changed draws
    // file again and retests the shown draw.
    connect(fi, &QPushButton::clicked, this, [this] {
        if (!platform::spielUnveraendert(spielArt_))
            return;
        platform::fensterModal(QStringLiteral("Form33"));
        if (bereichAbgleichen())
            fiTest();
    });
    return panels;
}

// Enter on the game list is always consumed, even when the list is empty or the game setting has
// changed.
bool RundenFenster::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == spielListe_ && platform::enterGedrueckt(ereignis)) {
        if (spielListe_->count() > 0 && platform::spielUnveraendert(spielArt_)) {
            // Before any click Enter counts as a click on the current entry, then the start.
            if (spielListe_->currentRow() < 0)
                spielListe_->setCurrentRow(0);
            // The game is reopened only when the selected entry differs from the opened one or the
            // game was closed, for example after a euro evaluation.
            if (spielEintrag_ != spielListe_->currentItem()->text() || !spiel_.offen())
                spielWaehlen(spielListe_->currentRow());
            starten();
        }
        return true;
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// Closes the open game and forgets its entry, so the next start has to open a game from the new
// list.
void RundenFenster::spielListeFuellen(const QString& praefix)
{
    spiel_.schliessen();
    spielEintrag_.clear();
    spielListe_->clear();
    spielListe_->addItems(pool::gespeicherteSpiele(core::modul().programmOrdner, praefix));
}

// Clamps the period to the draws file, e.g. zeitraumVon 0, zeitraumBis 500 and 480 draws give the
// range 1..480. The signal blocker stops the bar's own handler, which calls this method, from
// running again. Returns false when no draw is left, after disabling the bar.
bool RundenFenster::bereichAbgleichen()
{
    auto& m = core::modul();
    const int bis = std::min<int>(m.zeitraumBis, m.anzahlZiehungen());
    const int von = std::max<int>(1, m.zeitraumVon);
    const QSignalBlocker sperre(hScroll2_);
    if (bis < 1 || von > bis) {
        hScroll2_->setRange(0, 0);
        hScroll2_->setValue(0);
        hScroll2_->setEnabled(false);
        if (gezeigteZiehung_ != 0)
            leereZiehung();
        return false;
    }
    if (hScroll2_->minimum() != von || hScroll2_->maximum() != bis)
        hScroll2_->setRange(von, bis); // clamps the value into the period
    // Form35 freezes the bar while the filter panels show; the euro variant keeps it and disables
    // its Startseite button instead.
    hScroll2_->setEnabled(!filterPanels_->isVisible() || euro_);
    if (hScroll2_->value() != gezeigteZiehung_)
        ziehungGewechselt();
    return true;
}

// gezeigteZiehung_ 0 marks that no draw is shown; starten, fiTest and topTippWaehlen then do
// nothing.
void RundenFenster::leereZiehung()
{
    gezeigteZiehung_ = 0;
    leer1();
    for (QLabel* l : {label15_, label7_, label12_, label13_})
        l->clear();
    for (int k = 1; k <= 7; ++k)
        zah_[k]->clear();
    for (int r = 1; r <= zeilen(); ++r)
        quote_[r]->clear();
    if (label22_) {
        label22_->clear();
        label16_->clear();
    }
}

// The stored evaluation belongs to the previous draw, so leer1 drops it before datschr reads the
// new one.
void RundenFenster::ziehungGewechselt()
{
    for (int r = 1; r <= zeilen(); ++r)
        quote_[r]->clear();
    leer1();
    datschr();
    if (label22_) {
        label22_->clear();
        label16_->clear();
    }
    // A draw change while the filter test shows tests the new draw.
    if (filterPanels_->isVisible())
        fiTest();
}

void RundenFenster::datschr()
{
    auto& m = core::modul();
    const int n = hScroll2_->value();
    // A bar value outside the draws file shows an empty draw rather than reading a missing record.
    if (n < 1 || n > m.anzahlZiehungen()) {
        leereZiehung();
        return;
    }
    gezeigteZiehung_ = n;
    label15_->setText(core::strZahl(n) + QStringLiteral(" von ") + core::strZahl(static_cast<int>(m.zeitraumBis)));
    m.zahlenLesen(n, zahlen_);
    // ziehung_ is taken from the module's ziehungSatz right after zahlenLesen has read draw n; the
    // evaluation and the quota rows use this copy.
    ziehung_ = m.ziehungSatz;
    const QDate d = ziehung_.datum();
    label7_->setText(d.isValid() ? QStringLiteral(" ") + core::datumLang(d) : QString());
    label12_->setText(core::wocheText(d));
    label13_->setText(core::wochentagText(d));
    for (int k = 1; k <= 6; ++k)
        zah_[k]->setText(QString::number(zahlen_[k]));
    if (euro_)
        zah_[7]->setText(QString::number(zahlen_[7]));
    else
        zah_[7]->setText(zahlen_[7] != 0 ? QString::number(zahlen_[7]) : QString());
    if (euro_) {
        zah_[6]->setText(QString::number(zahlen_[6]));
        constexpr int euro = core::nummer(core::GameKind::EuroMillionen);
        for (int r = 1; r <= zeilen(); ++r)
            quote_[r]->setText(geldText(ziehung_.quotas[core::quotaSlot(euro, r)])); // 6 and 7 crosswise
        return;
    }
    for (int r = 1; r <= zeilen(); ++r) {
        const core::Currency q = ziehung_.quotas[r];
        // A top class without a positive quota shows "Jackpot "; other rows without one stay
        // empty.
        if (r == 1 && q <= 0)
            quote_[r]->setText(QStringLiteral("Jackpot "));
        else
            quote_[r]->setText(q > 0 ? geldText(q) : QString());
    }
}

// Resets everything that belongs to an evaluation: progress, hit counts, money, marks, hit list,
// result and stand_. It also disables mit/ohne until ergebnis runs again.
void RundenFenster::leer1()
{
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
    for (int r = 1; r <= zeilen(); ++r) {
        anzahl_[r]->clear();
        if (geld_[r])
            geld_[r]->clear();
    }
    for (QLabel* l : marke_)
        if (l)
            l->hide();
    wort_->clear();
    betrag_->clear();
    stand_ = RundenStand{};
    ergebnisDa_ = false;
    if (trefferListe_)
        trefferListe_->clear();
    if (label21_)
        label21_->clear();
    mit_->setEnabled(false);
    ohne_->setEnabled(false);
}

// Fails, leaving the stake and caption untouched, when teile::spielOeffnen returns no stake; on
// success the frame's caption names the opened entry.
bool RundenFenster::spielOeffnen(int zeile)
{
    const std::optional<std::int64_t> einsatz =
        teile::spielOeffnen(spielListe_, zeile, spiel_, spielEintrag_, spielArt_, label5_, label18_);
    if (!einsatz)
        return false;
    einsatzCent_ = *einsatz;
    spielRahmen_->setTitle(QStringLiteral("Spiel: ") + spielEintrag_);
    return true;
}

void RundenFenster::spielWaehlen(int zeile)
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    {
        // The selection is made with the list's signals blocked, so it does not trigger the list's
        // click handling again.
        const QSignalBlocker sperre(spielListe_);
        spielListe_->setCurrentRow(zeile);
    }
    leer1();
    spielOeffnen(zeile);
}

// Evaluates the selected game against the shown draw. Preconditions are an unchanged game setting,
// a draw in the range and a selected entry. The game is reopened each time, and in the euro
// variant it is closed again afterwards.
void RundenFenster::starten()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    if (!bereichAbgleichen() || gezeigteZiehung_ < 1)
        return; // no draw to evaluate against
    const int zeile = spielListe_->currentRow();
    if (zeile < 0)
        return;
    leer1();
    if (!spielOeffnen(zeile))
        return;
    // The AT/LP choice is disabled once an evaluation has started.
    if (at_) {
        at_->setEnabled(false);
        lp_->setEnabled(false);
    }
    const qint64 tipps = spiel_.anzahl();
    // The bar's maximum is the tip count clamped to 1..INT_MAX, so a game with 0 tips still gets
    // the range 0..1.
    fortschritt_->setRange(0, static_cast<int>(std::min<qint64>(std::max<qint64>(tipps, 1), INT_MAX)));
    fortschritt_->setValue(0);
    RundenStand s;
    QString fehler;
    bool gut = true;
    size_t gezeigt = 0;
    {
        platform::LangeSchleife schleife;
        QElapsedTimer uhr;
        uhr.start();
        // The window's own table: "LP_" games listed in the 6 aus 45 window count with the 6 aus 45 classes.
        gut = rundeAuswerten(
            spiel_, spielArt_, ziehung_, s,
            [&](const RundenStand& st) {
                // Called once per block of tips: it redraws at most every 40 ms and returns false
                // to stop the evaluation when the long loop reports an abort.
                if (blockHaken)
                    blockHaken();
                if (uhr.elapsed() >= 40) {
                    standZeigen(st, gezeigt);
                    uhr.restart();
                }
                return !schleife.abbrechen();
            },
            &fehler, blockSaetze);
        // A last redraw shows the final counts, since the callback may have skipped the end.
        standZeigen(s, gezeigt);
        stand_ = std::move(s);
    }
    // An error is reported, but ergebnisDa_ is still set, so whatever was counted up to the error
    // is shown as the result.
    if (!gut)
        platform::meldung(platform::Error, fehler);
    ergebnisDa_ = true;
    if (euro_)
        spiel_.schliessen();
    ergebnis();
}

void RundenFenster::standZeigen(const RundenStand& s, size_t& gezeigt)
{
    // The progress value is clamped to the bar's maximum, which starten limited to INT_MAX.
    fortschritt_->setValue(static_cast<int>(std::min<qint64>(s.geprueft, fortschritt_->maximum())));
    for (int r = 1; r <= zeilen(); ++r) {
        // Classes without hits keep an empty cell instead of showing 0.
        if (s.anzahl[r] <= 0)
            continue;
        if (euro_) {
            anzahl_[r]->setText(QString::number(s.anzahl[r]));
            continue;
        }
        anzahl_[r]->setText(core::formatMaske(static_cast<std::int64_t>(s.anzahl[r]), QStringLiteral("######## ")));
        // Money only where the row shows a positive quota (not empty, not "Jackpot ").
        if (ziehung_.quotas[r] > 0)
            geld_[r]->setText(geldText(s.klassenGeld(r)));
    }
    if (trefferListe_) {
        trefferListe_->setUpdatesEnabled(false);
        // gezeigt counts the hit lines already added, so each redraw appends only the new entries
        // of s.liste.
        for (; gezeigt < s.liste.size(); ++gezeigt) {
            auto* item = new QListWidgetItem(listenZeile(s.spielArt, s.liste[gezeigt]));
            // The full tip number is stored with the line; tippZeigen reads it back from here.
            item->setData(Qt::UserRole, static_cast<qlonglong>(s.liste[gezeigt].tipp));
            trefferListe_->addItem(item);
        }
        trefferListe_->setUpdatesEnabled(true);
    }
}

void RundenFenster::ergebnis()
{
    if (!ergebnisDa_)
        return;
    mit_->setEnabled(true);
    ohne_->setEnabled(true);
    // The result is computed from the won amount, the game's stake and the chosen stake mode; gain
    // or loss picks the colour of the word and amount.
    const Ergebnis e = ergebnisRegel(stand_.gewinn, einsatzCent_, mit_->isChecked() ? StakeMode::WithStake : StakeMode::WithoutStake);
    wort_->setText(ergebnisWort(e));
    betrag_->setText(ergebnisBetrag(e));
    farbe(wort_, e.gewinn);
    farbe(betrag_, e.gewinn);
    // The first hit line is selected and its tip shown, so the check marks match the list right
    // away.
    if (trefferListe_ && trefferListe_->count() > 0) {
        trefferListe_->setCurrentRow(0);
        tippZeigen(0);
        trefferListe_->setFocus();
    }
}

// Shows the clicked tip's numbers and marks the drawn cells it hit. A drawn number among cells
// 1..6 is marked if any of the tip's first six fields equals it, e.g. tip 03 11 17 24 36 42
// against a draw with 11 and 24 marks those two cells.
void RundenFenster::tippZeigen(int zeile)
{
    if (!trefferListe_ || !platform::spielUnveraendert(spielArt_))
        return;
    QListWidgetItem* item = trefferListe_->item(zeile);
    if (!item || !spiel_.offen())
        return;
    // The tip number is kept with the line: its text cuts numbers beyond five digits.
    const qint64 n = item->data(Qt::UserRole).toLongLong();
    const core::Zahlen t = tippFelder(spiel_.lesen(n).gameTip);
    const int felder = core::tippStellen(spielArt_);
    QStringList teile;
    for (int k = 1; k <= felder; ++k)
        teile.append(QString::number(t[k]).rightJustified(2, QLatin1Char('0')));
    label21_->setText(teile.join(QLatin1Char(' ')));
    int markiert = 0;
    for (int i = 1; i <= 6; ++i) {
        bool treffer = false;
        for (int j = 1; j <= 6; ++j)
            treffer = treffer || (zahlen_[i] > 0 && t[j] == zahlen_[i]);
        marke_[i]->setVisible(treffer);
        markiert += treffer ? 1 : 0;
    }
    bool sieben = false;
    // With a Zusatzzahl, the extra number counts when any of the tip's six fields matches it. With
    // a Traumzahl, the mark needs all six numbers marked and the tip's field 7 equal to the drawn
    // 7th.
    if (core::hatZusatzzahl(spielArt_))
        for (int j = 1; j <= 6; ++j)
            sieben = sieben || (zahlen_[7] > 0 && t[j] == zahlen_[7]);
    else if (core::hatTraumzahl(spielArt_))
        sieben = markiert == 6 && zahlen_[7] > 0 && t[7] == zahlen_[7];
    marke_[7]->setVisible(sieben);
}

// Shows the filter panels and tests the shown draw. It needs an unchanged game setting, a possible
// filter run and a draw range. The window grows only on the first show and remembers its previous
// size for filterTestSchliessen.
void RundenFenster::filterTestZeigen()
{
    if (!platform::spielUnveraendert(spielArt_) || !pool::filterLaufMoeglich() || !bereichAbgleichen())
        return;
    if (!filterPanels_->isVisible()) {
        groesseVorFilter_ = size();
        // The window grows by the panels, within the screen: left to the layout it
        // grew only to its least height and took the rest from the lists above.
        const int dazu = filterPanels_->sizeHint().height() + layout()->spacing();
        filterPanels_->show();
        int hoehe = groesseVorFilter_.height() + dazu;
        if (const QScreen* schirm = screen())
            hoehe = std::min(hoehe, schirm->availableGeometry().height() - (frameGeometry().height() - height()));
        layout()->activate();
        resize(width(), std::max(hoehe, height()));
    }
    // Form35 freezes the draw while testing; the euro variant keeps the draw selectable and
    // retests through ziehungGewechselt, but disables Startseite.
    if (euro_)
        beenden_->setEnabled(false);
    else
        hScroll2_->setEnabled(false);
    filterKnopf_->setEnabled(false);
    fiTest();
}

void RundenFenster::filterTestSchliessen()
{
    filterPanels_->hide();
    // Back to the size it had, so that its buttons stand where they stood.
    if (groesseVorFilter_.isValid()) {
        layout()->activate();
        resize(groesseVorFilter_);
    }
    beenden_->setEnabled(true);
    filterKnopf_->setEnabled(true);
    // The draw bar comes back only if a draw is shown; with an empty period it stays disabled.
    hScroll2_->setEnabled(gezeigteZiehung_ > 0);
}

void RundenFenster::fiTest()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    // All sixteen results are cleared first, so a missing draw leaves blank cells rather than the
    // previous draw's verdicts.
    for (int c = 1; c <= 16; ++c) {
        filterErgebnis_[c]->clear();
        farbe(filterErgebnis_[c], true);
    }
    // The callers have matched the scroll range to the draws file; the shown draw is in it.
    if (gezeigteZiehung_ < 1 || gezeigteZiehung_ > core::modul().anzahlZiehungen())
        return;
    const auto urteil = ziehungFiltern(gezeigteZiehung_);
    for (int c = 1; c <= 16; ++c) {
        filterErgebnis_[c]->setText(filterUrteilText(urteil[c]));
        // Every verdict except Nein gets farbe's true colour.
        farbe(filterErgebnis_[c], urteil[c] != FilterUrteil::Nein);
    }
}

void RundenFenster::topTippWaehlen(int zeile)
{
    if (!list3_ || !platform::spielUnveraendert(spielArt_))
        return;
    QListWidgetItem* item = list3_->item(zeile);
    // TopTipps are judged against zahlen_ of the shown draw, so a draw must be shown and the range
    // still valid.
    if (!item || !bereichAbgleichen() || gezeigteZiehung_ < 1)
        return;
    TopTippErgebnis e;
    QString fehler;
    // On failure both values are cleared before the message, so no figures from an earlier TopTipp
    // remain.
    if (!topTippsAuswerten(games::topTippDateiPfad(item->text()), zahlen_, e, &fehler)) {
        label22_->clear();
        label16_->clear();
        platform::meldung(platform::Error, fehler);
        return;
    }
    label22_->setText(QString::number(e.anzahl));
    label16_->setText(core::formatMaske(static_cast<double>(e.gewinn), QStringLiteral("##,###,##0.#0 ")));
}

} // namespace evaluation
