/*
 * Evaluates one saved game over the selected period of draws, and optionally a TopTipp file over
 * the same period. The constructor builds the controls, shows the period and fills the game list.
 * Choosing an entry (spielWaehlen) clears the old results, opens the game and keeps its stake for
 * one draw. A run (starten) loads the draws and tips, then feeds periodeAuswerten two callbacks:
 * one adds a list line and class totals per draw with hits, the other moves the progress bar and
 * watches Escape. The run then closes the game, and ergebnis derives "Gewinn"/"Verlust" from
 * stand_ and einsatzCent_.
 */
#include "evaluation/form39.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "evaluation/fensterteile.h"
#include "games/toptipp.h"
#include "platform/fenster.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace evaluation {

using teile::wertLabel;

namespace {

// Class captions in prize-class order for each kind of game: 13 for EuroMillionen, 4 for Lotto
// Plus, 6 for EuroDreams, and 8 for any other kind, ending with "nur ZZ". Rows past the end of
// this list get an empty caption in aufbauen.
QStringList captions(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen:
        return {QStringLiteral("5 + 2"), QStringLiteral("5 + 1"), QStringLiteral("5 + 0"), QStringLiteral("4 + 2"),
                QStringLiteral("4 + 1"), QStringLiteral("3 + 2"), QStringLiteral("4 + 0"), QStringLiteral("2 + 2"),
                QStringLiteral("3 + 1"), QStringLiteral("3 + 0"), QStringLiteral("1 + 2"), QStringLiteral("2 + 1"),
                QStringLiteral("2 + 0")};
    case core::GameKind::LottoPlus: return {QStringLiteral("6er"), QStringLiteral("5er"), QStringLiteral("4er"), QStringLiteral("3er")};
    case core::GameKind::EuroDreams:
        return {QStringLiteral("6 + TZ"), QStringLiteral("6er"), QStringLiteral("5er"), QStringLiteral("4er"),
                QStringLiteral("3er"), QStringLiteral("2er")};
    default:
        return {QStringLiteral("6er"), QStringLiteral("5er+ZZ"), QStringLiteral("5er"), QStringLiteral("4er+ZZ"),
                QStringLiteral("4er"), QStringLiteral("3er+ZZ"), QStringLiteral("3er"), QStringLiteral("nur ZZ")};
    }
}

// The heading above the result list; it sets no font itself, so aufbauen gives it the same fixed
// font as the list.
QString kopf(int spielArt)
{
    return ergebnisKopf(spielArt);
}

} // namespace

// spielArt_ is read before aufbauen because the captions, the class rows and the list width all
// depend on it. spiele_ only exists once aufbauen has run, so it is filled last.
Form39::Form39()
{
    setObjectName(QStringLiteral("Form39"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The game kind stays fixed for the window's life; each action first checks it with
    // platform::spielUnveraendert(spielArt_) and does nothing if that fails.
    spielArt_ = core::modul().spielArt;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Gewinn-Auswertung]")));
    aufbauen();
    periode_.zeigen();
    if (list3_)
        list3_->addItems(games::topTippDateien());
    spiele_.fuellen(core::modul().spielPraefix());
}

void Form39::aufbauen()
{
    const auto [haupt, oben] = platform::spaltenFenster(this);

    // --- games, stake, TopTipp ------------------------------------------------
    auto* links = platform::neueSpalte(oben);
    auto* spiele = new QGroupBox(QStringLiteral("Ergebnis:  "), this);
    auto* sp = new QVBoxLayout(spiele);
    sp->addWidget(platform::neuesLabel(spiele, QStringLiteral("Label5"), QStringLiteral("Spiele")));
    // Only games with Lotto Plus games get the AT/LP choice; otherwise at_ and lp_ stay null, and
    // starten checks for that.
    if (core::mitPlusSpielen(spielArt_)) {
        sp->addWidget(teile::atLpWahl(spiele, spielArt_, {"FrameOption2", "Option2_1", "Option2_2", "Label22"}, at_,
                                      lp_, [this](const QString& praefix) { spiele_.fuellen(praefix); }));
    }
    // The lambda above reads spiele_ when a button is clicked, not when it is created, so
    // assigning spiele_ after it works.
    spiele_ = teile::spielKasten(spiele, sp, this, QStringLiteral("List2"), QStringLiteral("Label8"));
    links->addWidget(spiele);
    // spielListe() hands out pointers to spiel_ and spielEintrag_, which are members and live as
    // long as the window.
    spielListe().verbinden(this);

    if (core::mitTopTipp(spielArt_)) {
        auto* top = platform::neuerRahmen(this, QStringLiteral("FrameTopTipp"), QStringLiteral("TopTipp"));
        auto* t = new QVBoxLayout(top);
        list3_ = platform::neueListe(top, QStringLiteral("List3"));
        label21_ = platform::neuesLabel(top, QStringLiteral("Label21"));
        // Room for a long result from the start; a longer one never widens the window.
        label21_->setMinimumWidth(label21_->fontMetrics().horizontalAdvance(QStringLiteral(" 9999999 / 99.999.999,00 ")));
        label21_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        t->addWidget(list3_);
        t->addWidget(label21_);
        links->addWidget(top);
        // A single click only counts the tips in a TopTipp file; a double click evaluates it over
        // the period.
        platform::beiListenKlick(list3_, this, [this](int zeile) { topTippWaehlen(zeile); });
        connect(list3_, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* i) { topTippAuswerten(list3_->row(i)); });
    }

    // --- result lines -----------------------------------------------------------
    auto* mitte = platform::neueSpalte(oben, 1);
    const QFont fest = teile::festeSchrift();
    auto* kopfLabel = platform::neuesLabel(this, QStringLiteral("Label15"), kopf(spielArt_));
    kopfLabel->setFont(fest);
    mitte->addWidget(kopfLabel);
    list1_ = platform::neueListe(this, QStringLiteral("List1"));
    list1_->setFont(fest);
    // The run adds up to 32,730 lines of one font while it paints every 40 ms:
    // without one size for all, each paint measures every line again.
    list1_->setUniformItemSizes(true);
    // This must follow the font change above, because the width is measured in the list's own
    // font.
    listenBreiteSetzen();
    list1_->installEventFilter(this);
    mitte->addWidget(list1_, 1);
    // A double click on a result line shows the draw that line belongs to.
    connect(list1_, &QListWidget::itemDoubleClicked, this, [this] {
        gesamt();
        list1_->setFocus();
    });
    auto* ergebnisZeile = new QHBoxLayout;
    label10_ = platform::neuesLabel(this, QStringLiteral("Label10"));
    ergebnisZeile->addWidget(label10_, 1);
    mitte->addLayout(ergebnisZeile);

    // --- classes ------------------------------------------------------------------
    auto* rang = new QGroupBox(QStringLiteral("Rang         Treffer"), this);
    auto* r = new QGridLayout(rang);
    const QStringList texte = captions(spielArt_);
    // Labels are made for every possible class so one layout fits all games; only the first
    // zeilen() rows are shown.
    for (int k = 1; k <= core::kMeisteKlassen; ++k) {
        caption_[k] = platform::neuesLabel(rang, platform::indexName("Label3", k),
                                           k <= texte.size() ? texte[k - 1] : QString());
        // Room for a nine-digit total (a large system over the whole history).
        summe_[k] = wertLabel(rang, platform::indexName("Label9", k),
                              rang->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999 ")) + 12);
        r->addWidget(caption_[k], k, 0);
        r->addWidget(summe_[k], k, 1);
        caption_[k]->setVisible(k <= zeilen());
        summe_[k]->setVisible(k <= zeilen());
    }
    // The rows of a game with few classes stand at the top, not spread over the frame.
    r->setRowStretch(core::kMeisteKlassen + 1, 1);
    oben->addWidget(rang);

    // --- stake and result -----------------------------------------------------------
    auto* unten = new QHBoxLayout;
    haupt->addLayout(unten);
    mit_ = platform::neueWahl(this, QStringLiteral("Option1_1"));
    ohne_ = platform::neueWahl(this, QStringLiteral("Option1_2"));
    auto* stake = new QButtonGroup(this);
    stake->addButton(mit_);
    stake->addButton(ohne_);
    // "ohne" is the default. leer() disables both buttons until a result exists.
    ohne_->setChecked(true);
    unten->addWidget(mit_);
    unten->addWidget(platform::neuesLabel(this, QStringLiteral("Label6_2"), QStringLiteral("mit")));
    unten->addWidget(ohne_);
    unten->addWidget(platform::neuesLabel(this, QStringLiteral("Label6_1"), QStringLiteral("ohne Spieleinsatz")));
    label13_ = platform::neuesLabel(this, QStringLiteral("Label13"));
    // Room for the longer result word from the start: "=" and the amount never move.
    label13_->setMinimumWidth(std::max(label13_->fontMetrics().horizontalAdvance(ergebnisWort({.gewinn = true})),
                                       label13_->fontMetrics().horizontalAdvance(ergebnisWort({.gewinn = false}))));
    label14_ = wertLabel(this, QStringLiteral("Label14"), 120);
    unten->addWidget(label13_);
    unten->addWidget(platform::neuesLabel(this, QStringLiteral("Label11_1"), QStringLiteral("=")));
    unten->addWidget(label14_);
    unten->addWidget(platform::neuesLabel(this, QStringLiteral("Label1"), QStringLiteral("Euro")));
    unten->addStretch();
    // Both buttons report toggled; only the one turned on recomputes, so one switch gives one call
    // to ergebnis.
    for (QRadioButton* o : {mit_, ohne_})
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                ergebnis();
        });

    // --- period, progress, buttons ----------------------------------------------------
    periode_ = teile::periodenZeile(this, haupt, QStringLiteral("Label4"));
    auto* fort = teile::fortschrittZeile(this, haupt, QStringLiteral("Label16"), fortschritt_);
    label7_ = platform::neuesLabel(this, QStringLiteral("Label7"), QStringLiteral("bitte warten ............"));
    label7_->hide();
    fort->addWidget(label7_);
    teile::periodenKnoepfe(this, haupt, core::HelpTopic::Form39, [this] { zeitraum(); }, zeitraum_, beenden_);
    // Starts in the empty state: no results, and a progress range of 0..1 so the bar shows empty
    // rather than busy.
    leer();
}

// The list is as wide as its widest line beside the vertical scroll bar, so it
// never scrolls sideways: the headings above it do not scroll. The widest line
// has seven digits in the last column (no class of any game wins more often in
// one draw, even with the largest full system); the inner columns are far
// enough apart for their values.
void Form39::listenBreiteSetzen()
{
    // Builds, for each class, a line whose only count is 9,999,999 in that class, and keeps the
    // longest line. The date is a placeholder of the real format.
    QString breiteste;
    for (std::size_t k = 1; k <= core::kMeisteKlassen; ++k) {
        std::array<std::int64_t, core::kKlassenPlaetze> anzahl{};
        anzahl[k] = 9'999'999;
        const QString z = ergebnisZeile(spielArt_, QByteArrayLiteral("00.00.00"), anzahl);
        if (z.size() > breiteste.size())
            breiteste = z;
    }
    // Polishing applies the style before the test line is measured. Without it, sizeHintForColumn
    // could use default metrics.
    list1_->ensurePolished();
    list1_->addItem(breiteste);
    const int zeile = list1_->sizeHintForColumn(0);
    list1_->clear();
    // Width = widest line + frame on both sides + scroll bar width. For example, 520 + 2×2 + 17
    // gives 541 pixels.
    list1_->setMinimumWidth(zeile + 2 * list1_->frameWidth()
                            + list1_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list1_));
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A fresh value on each call. Its callbacks capture this, so they stay valid as long as the
// window.
teile::SpielListe Form39::spielListe()
{
    return {spiele_.liste, &spiel_, &spielEintrag_, [this](int zeile) { spielWaehlen(zeile); }, [this] { starten(); }};
}

// Enter on the game list chooses and runs the game; Enter on the result list shows the current
// line's draw. Everything else passes on.
bool Form39::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (platform::enterGedrueckt(ereignis)) {
        if (ziel == spiele_.liste) {
            spielListe().enter();
            return true;
        }
        if (ziel == list1_) {
            gesamt();
            list1_->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// Clears the results and resets stand_. ergebnisDa_ = false makes the stake buttons a no-op until
// the next run completes.
void Form39::leer()
{
    list1_->clear();
    ziehungJeZeile_.clear();
    label13_->clear();
    label14_->clear();
    label10_->clear();
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        summe_[k]->clear();
    stand_ = PeriodenStand{};
    ergebnisDa_ = false;
    mit_->setEnabled(false);
    ohne_->setEnabled(false);
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
}

// einsatzCent_ changes only when the game opened; after a failure spiel_ is closed, so starten
// returns early and the old stake is never used.
void Form39::spielWaehlen(int zeile)
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    leer();
    const std::optional<std::int64_t> einsatz =
        teile::spielOeffnen(spiele_.liste, zeile, spiel_, spielEintrag_, spielArt_, spiele_.tipps, spiele_.einsatz);
    if (einsatz)
        einsatzCent_ = *einsatz;
}

// Needs an open game. Since each run closes the game, a second run must choose the entry again;
// SpielListe does that on a double click or Enter.
void Form39::starten()
{
    if (!platform::spielUnveraendert(spielArt_) || !spiel_.offen())
        return;
    leer();
    // The labels show the period the run walks, whatever changed it meanwhile.
    periode_.zeigen();
    // The choice between "AT_" and "LP_" games is locked at the first run.
    if (at_) {
        at_->setEnabled(false);
        lp_->setEnabled(false);
    }
    label7_->show();
    beenden_->setEnabled(false);
    zeitraum_->setEnabled(false);
    // From here on no input but Escape; a large game takes a moment to load.
    std::unique_ptr<platform::LangeSchleife> schleife;
    std::vector<PeriodenZiehung> ziehungen;
    TippListe tipps;
    if (!teile::laufLaden(schleife, spiel_, spielArt_, ziehungen, tipps, [this] {
            label7_->hide();
            beenden_->setEnabled(true);
            zeitraum_->setEnabled(true);
        }))
        return;
    // max(n, 1) keeps the range from being 0..0 when the period is empty; a QProgressBar with that
    // range shows a busy indicator instead.
    const int n = static_cast<int>(ziehungen.size());
    fortschritt_->setRange(0, std::max(n, 1));
    fortschritt_->setValue(0);
    const int zeilenAnzahl = zeilen();
    QString mitTreffer; // what Label10 shows during the run
    periodeAuswerten(
        tipps, ziehungen, stand_,
        [&](const ZiehungsTreffer& t, const PeriodenStand& s) {
            // The list stops at kListenGrenze lines, while the totals go on. ziehungJeZeile_ grows
            // only with the list, so row i always maps to the record number of its draw.
            if (list1_->count() < kListenGrenze) {
                list1_->addItem(ergebnisZeile(spielArt_, ziehungen[static_cast<size_t>(t.index)].datum, t.anzahl));
                ziehungJeZeile_.push_back(ziehungen[static_cast<size_t>(t.index)].satz);
            }
            for (int k = 1; k <= zeilenAnzahl; ++k) {
                if (core::hatSterne(spielArt_)) {
                    // EuroMillionen: a class without any win keeps an empty total.
                    if (t.anzahl[k] > 0)
                        summe_[k]->setText(core::formatMaske(static_cast<std::int64_t>(s.summe[k]), QStringLiteral("######## ")));
                } else {
                    // Every shown class is rewritten on each draw with hits, so classes without
                    // wins show 0 here.
                    summe_[k]->setText(core::formatMaske(static_cast<std::int64_t>(s.summe[k]), QStringLiteral("##,###,### ")));
                }
            }
            mitTreffer = QString::number(s.ziehungenMitTreffer);
            label10_->setText(mitTreffer);
        },
        [&](const PeriodenStand& s) {
            fortschritt_->setValue(s.gelaufen);
            if (ziehungHaken)
                ziehungHaken(s.gelaufen);
            return !schleife->abbrechen();
        });
    schleife->aktualisieren();
    schleife.reset();
    // The game is closed after every run, whether it finished or stopped.
    spiel_.schliessen();
    label10_->setText(mitTreffer + QStringLiteral(" Ziehungsrunden mit Treffer "));
    label7_->hide();
    beenden_->setEnabled(true);
    zeitraum_->setEnabled(true);
    // A stopped run keeps the totals and lines reached so far, but no result: ergebnisDa_ stays
    // false and the stake buttons stay disabled.
    if (stand_.abgebrochen)
        return;
    ergebnisDa_ = true;
    ergebnis();
}

void Form39::ergebnis()
{
    if (!ergebnisDa_)
        return;
    mit_->setEnabled(true);
    ohne_->setEnabled(true);
    // The stake of every draw the run walked.
    const std::int64_t einsatz = einsatzCent(stand_.gelaufen, einsatzCent_);
    const Ergebnis e = ergebnisRegel(stand_.gewinn, einsatz, mit_->isChecked() ? StakeMode::WithStake : StakeMode::WithoutStake);
    label13_->setText(ergebnisWort(e));
    label14_->setText(ergebnisBetrag(e));
    teile::farbe(label13_, e.gewinn);
    teile::farbe(label14_, e.gewinn);
}

void Form39::gesamt()
{
    if (list1_->count() == 0 || !platform::spielUnveraendert(spielArt_))
        return;
    const int zeile = list1_->currentRow();
    // With no current row, or a row past the recorded draws, the record number is 0.
    int satz = zeile >= 0 && zeile < static_cast<int>(ziehungJeZeile_.size()) ? ziehungJeZeile_[static_cast<size_t>(zeile)] : 0;
    if (satz > core::modul().anzahlZiehungen())
        satz = 0; // the draw is gone meanwhile
    platform::ziehungZeigen(satz);
}

// Clears the game's labels and all results before the modal period window, then shows whatever
// period it left behind.
void Form39::zeitraum()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    spiele_.tipps->clear();
    spiele_.einsatz->clear();
    leer();
    platform::fensterModal(QStringLiteral("Form4"));
    periode_.zeigen();
    spiele_.liste->setFocus();
}

void Form39::topTippWaehlen(int zeile)
{
    QListWidgetItem* item = list3_ ? list3_->item(zeile) : nullptr;
    if (!item)
        return;
    QFile f(games::topTippDateiPfad(item->text()));
    // Integer division drops a partial record at the end of the file. QFile::size gives 0 for a
    // missing file, so the label then reads "0 Tipp(s)".
    label21_->setText(core::strZahl(static_cast<std::int64_t>(f.size() / games::kTopTippRecordLaenge)) + QStringLiteral(" Tipp(s)"));
}

void Form39::topTippAuswerten(int zeile)
{
    QListWidgetItem* item = list3_ ? list3_->item(zeile) : nullptr;
    if (!item || !platform::spielUnveraendert(spielArt_))
        return;
    label21_->clear();
    auto& m = core::modul();
    // Uses the same selected period as a game run, taken fresh at the time of the double click.
    const auto ziehungen = periodenZiehungen(m.ausgewaehlteZiehungen(m.ziehungsAuswahl));
    TopTippPeriode e;
    QString fehler;
    bool gelesen = false;
    {
        // A file of millions of TopTipps takes a while: Escape asks whether to stop.
        platform::LangeSchleife schleife;
        // The inner block ends the LangeSchleife before any message below is shown.
        gelesen = topTippUeberPeriode(games::topTippDateiPfad(item->text()), ziehungen, e, &fehler, [&](qint64 n) {
            if (topTippHaken)
                topTippHaken(n);
            return !schleife.abbrechen();
        });
    }
    // A read failure shows its reason. A stop shows nothing, and Label21 stays cleared.
    if (!gelesen) {
        platform::meldung(platform::Error, fehler);
        return;
    }
    if (e.abgebrochen)
        return;
    // Shows the number of hits and, after the slash, the total prize formatted as a money amount.
    label21_->setText(core::strZahl(e.treffer) + QStringLiteral(" / ")
                      + core::formatMaske(static_cast<double>(e.gewinn), QStringLiteral("##,###,##0.#0 ")));
}

} // namespace evaluation
