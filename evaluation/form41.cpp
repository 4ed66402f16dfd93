/*
 * Builds the tip evaluation window: one saved game is checked tip by tip against every draw of the
 * selected period. The most successful tip is then shown with its numbers, its class counts and,
 * when ranking by value, its winnings. The check boxes and the class radio buttons form a
 * TippWahl, which start passes to tippsAuswerten together with the draws and tips that laufLaden
 * loaded. Changing the boxes, the class, the period or the game clears the shown result through
 * leeren. Tips without any hit are listed in the combo box.
 */
#include "evaluation/form41.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "evaluation/fensterteile.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace evaluation {

using teile::wertLabel;

namespace {

// Classes 9 and above come from the design table for every kind except EuroMillionen, whose own
// table covers all 14. EuroDreams uses its own table up to class 6 and the default table for 7 and
// 8. For example, LottoPlus at k = 10 reads "3+0".
QString tippKlassenText(int spielArt, int k)
{
    static const char16_t* const at[] = {u"", u" 6er", u"5+Z", u"5er", u"4+Z", u"4er", u"3+Z", u"3er", u"ZZ"};
    static const char16_t* const eu[] = {u"", u" 5+2", u"5+1", u"5+0", u"4+2", u"4+1", u"3+2", u"4+0",
                                         u"2+2", u"3+1", u"3+0", u"1+2", u"2+1", u"2+0"};
    static const char16_t* const lp[] = {u"", u" 6er", u"", u"5er", u"", u"4er", u"", u"3er", u""};
    static const char16_t* const dr[] = {u"", u"6+TZ", u"6er", u"5er", u"4er", u"3er", u"2er"};
    static const char16_t* const design[] = {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"3+1", u"3+0", u"1+2", u"2+1", u"2+0"};
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen: return QString::fromUtf16(eu[k]);
    case core::GameKind::LottoPlus: return k <= 8 ? QString::fromUtf16(lp[k]) : QString::fromUtf16(design[k]);
    case core::GameKind::EuroDreams: return k <= 6 ? QString::fromUtf16(dr[k]) : k <= 8 ? QString::fromUtf16(at[k]) : QString::fromUtf16(design[k]);
    default: return k <= 8 ? QString::fromUtf16(at[k]) : QString::fromUtf16(design[k]);
    }
}

// "bis N", N the game's last class (Lotto Plus 4, 8 without a game); after a blank where the
// profile writes one always (Euro-Lotto) or in the text the window opens with (EuroDreams).
QString bisText(int spielArt, bool beimOeffnen)
{
    // A game kind without a profile never gets the leading blank. For example, a game whose
    // rangZeilen is 13 reads either " bis 13" or "bis 13".
    const core::GameProfile* p = core::profil(spielArt);
    const core::BisEinzug einzug = p ? p->bisEinzug : core::BisEinzug::Nie;
    const bool leer = einzug == core::BisEinzug::Immer || (einzug == core::BisEinzug::BeimOeffnen && beimOeffnen);
    return (leer ? QStringLiteral(" bis ") : QStringLiteral("bis ")) + QString::number(rangZeilen(spielArt));
}

} // namespace

// Once the window is built, the period row shows the stored period and the game list is filled
// with saved games carrying the module's prefix.
Form41::Form41()
{
    setObjectName(QStringLiteral("Form41"));
    setAttribute(Qt::WA_DeleteOnClose);
    spielArt_ = core::modul().spielArt;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Gewinn-Auswertung]")));
    aufbauen();
    periode_.zeigen();
    spiele_.fuellen(core::modul().spielPraefix());
}

void Form41::aufbauen()
{
    const auto [haupt, oben] = platform::spaltenFenster(this);

    // --- games ----------------------------------------------------------------
    auto* spiel = new QGroupBox(QStringLiteral("Spiel"), this);
    auto* sp = new QVBoxLayout(spiel);
    // Only games with plus games get the AT/LP choice, which refills the list under another
    // prefix. Otherwise at_ and lp_ stay null, and start checks at_ before using them.
    if (core::mitPlusSpielen(spielArt_)) {
        sp->addWidget(teile::atLpWahl(spiel, spielArt_, {"Frame7", "Option3_1", "Option3_2", "Label6"}, at_, lp_,
                                      [this](const QString& praefix) { spiele_.fuellen(praefix); }));
    }
    spiele_ = teile::spielKasten(spiel, sp, this, QStringLiteral("List1"), QStringLiteral("Label5_0"),
                                 QStringLiteral("Label1"));
    oben->addWidget(spiel);
    spielListe().verbinden(this);

    // --- result area ------------------------------------------------------------
    auto* ergebnis = new QGroupBox(QStringLiteral("Tipp - Auswertung"), this);
    auto* eg = new QVBoxLayout(ergebnis);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(platform::neuesLabel(ergebnis, QStringLiteral("Label8_3"), QStringLiteral("Auswertung:")));
    kopf->addWidget(
        platform::neuesLabel(ergebnis, QStringLiteral("LabelNach"), QStringLiteral("erfolgreichster Tipp (nach ")));
    label4_ = platform::neuesLabel(ergebnis, QStringLiteral("Label4"), QStringLiteral("Wert) "));
    kopf->addWidget(label4_);
    kopf->addStretch();
    eg->addLayout(kopf);
    auto* modus = new QHBoxLayout;
    // Both boxes start ticked, and Label22 starts at "1" to match the first class radio button,
    // which is checked below.
    check1_ = platform::neuesKaestchen(ergebnis, QStringLiteral("Check1"));
    check1_->setChecked(true);
    check2_ = platform::neuesKaestchen(ergebnis, QStringLiteral("Check2"));
    check2_->setChecked(true);
    label22_ = platform::neuesLabel(ergebnis, QStringLiteral("Label22"), QStringLiteral("1"));
    label8_0_ = platform::neuesLabel(ergebnis, QStringLiteral("Label8_0"), bisText(spielArt_, true));
    modus->addWidget(check1_);
    modus->addWidget(platform::neuesLabel(ergebnis, QStringLiteral("Label16_1"), QStringLiteral("wertmäßig")));
    modus->addSpacing(20);
    modus->addWidget(check2_);
    modus->addWidget(platform::neuesLabel(ergebnis, QStringLiteral("Label8_1"), QStringLiteral("Rang")));
    modus->addWidget(label22_);
    modus->addWidget(label8_0_);
    modus->addStretch();
    eg->addLayout(modus);
    connect(check1_, &QCheckBox::clicked, this, &Form41::check1Geklickt);
    connect(check2_, &QCheckBox::clicked, this, &Form41::check2Geklickt);

    auto* raster = new QGridLayout;
    auto* gruppe = new QButtonGroup(this);
    // Classes fill seven rows per column with three cells each, so class 9 sits in row 1, cells 3
    // to 5. The button group makes the radio buttons exclusive, and classes the game lacks keep
    // their cells but stay hidden.
    for (int k = 1; k <= core::kMeisteKlassen; ++k) {
        option2_[k] = platform::neueWahl(ergebnis, platform::indexName("Option2", k));
        gruppe->addButton(option2_[k], k);
        caption_[k] = platform::neuesLabel(ergebnis, platform::indexName("Label21", k <= 12 ? k - 1 : 13),
                                           tippKlassenText(spielArt_, k));
        label15_[k] = wertLabel(ergebnis, platform::indexName("Label15", k), 60);
        const int zeile = (k - 1) % 7, spalte = (k - 1) / 7 * 3;
        raster->addWidget(option2_[k], zeile, spalte);
        raster->addWidget(caption_[k], zeile, spalte + 1);
        raster->addWidget(label15_[k], zeile, spalte + 2);
        const bool sichtbar = klasseImSpiel(spielArt_, k);
        option2_[k]->setVisible(sichtbar);
        caption_[k]->setVisible(sichtbar);
        label15_[k]->setVisible(sichtbar);
        connect(option2_[k], &QRadioButton::clicked, this, [this, k] { klasseWaehlen(k); });
    }
    option2_[1]->setChecked(true);
    eg->addLayout(raster);

    auto* best = new QGridLayout;
    label21_12_ = platform::neuesLabel(ergebnis, QStringLiteral("Label21_12"), QStringLiteral("Gewinn in Euro"));
    label9_0_ = wertLabel(ergebnis, QStringLiteral("Label9_0"), 120);
    label9_10_ = wertLabel(ergebnis, QStringLiteral("Label9_10"), 80);
    // Unticking "wertmäßig" hides the money row; the rows above keep their place under the pointer.
    for (QWidget* w : {static_cast<QWidget*>(label21_12_), static_cast<QWidget*>(label9_0_)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    best->addWidget(label21_12_, 0, 0);
    best->addWidget(label9_0_, 0, 1);
    best->addWidget(platform::neuesLabel(ergebnis, QStringLiteral("Label14"), QStringLiteral("Tipp")), 1, 0);
    best->addWidget(label9_10_, 1, 1);
    eg->addLayout(best);
    auto* felder = new QHBoxLayout;
    // Only as many fields as a tip has are shown. Fields 6 and 7 take the star shade where the
    // game has stars or a tip extra.
    const int sichtbareFelder = core::tippStellen(spielArt_);
    for (int i = 1; i <= 7; ++i) {
        label3_[i] = wertLabel(ergebnis, platform::indexName("Label3", i), 30);
        label3_[i]->setAlignment(Qt::AlignCenter);
        label3_[i]->setVisible(i <= sichtbareFelder);
        felder->addWidget(label3_[i]);
    }
    // EuroMillionen stars and the Traumzahl are drawn on their own shade.
    if (core::hatSterne(spielArt_))
        label3_[6]->setStyleSheet(teile::kSternFarbe);
    if (core::hatTippExtra(spielArt_))
        label3_[7]->setStyleSheet(teile::kSternFarbe);
    felder->addStretch();
    eg->addLayout(felder);
    auto* ohne = new QHBoxLayout;
    label13_ = platform::neuesLabel(ergebnis, QStringLiteral("Label13"), QStringLiteral("Tipps ohne Treffer:"));
    combo2_ = platform::neueAuswahl(ergebnis, QStringLiteral("Combo2"));
    combo2_->setMinimumWidth(120);
    ohne->addWidget(label13_);
    ohne->addWidget(combo2_);
    ohne->addStretch();
    eg->addLayout(ohne);
    oben->addWidget(ergebnis, 1);

    // --- period, progress, buttons ----------------------------------------------------
    periode_ = teile::periodenZeile(this, haupt, QStringLiteral("Label10"));
    teile::fortschrittZeile(this, haupt, QStringLiteral("Label16_0"), fortschritt_);
    // The period and exit buttons go into zeitraum_ and beenden_ so that start can lock them
    // during a run.
    teile::periodenKnoepfe(this, haupt, core::HelpTopic::Form41, [this] { zeitraum(); }, zeitraum_, beenden_);
    leeren();
}

teile::SpielListe Form41::spielListe()
{
    return {spiele_.liste, &spiel_, &spielEintrag_, [this](int zeile) { spielWaehlen(zeile); }, [this] { start(); }};
}

bool Form41::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == spiele_.liste && platform::enterGedrueckt(ereignis)) {
        spielListe().enter();
        return true;
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// Resets the result area and ergebnis_, but leaves the check boxes, the chosen class and the
// period row untouched.
void Form41::leeren()
{
    for (int i = 1; i <= 7; ++i)
        label3_[i]->clear();
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        label15_[k]->clear();
    label9_0_->clear();
    label9_10_->clear();
    label13_->setText(QStringLiteral("Tipps ohne Treffer:"));
    combo2_->clear();
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
    ergebnis_ = TippErgebnis{};
}

// Unticking "wertmäßig" ranks by hit count, hides the money row, and forces "Rang" unticked and
// disabled, so a count ranking always runs with Rang off. Ticking it again ticks and enables
// "Rang". The "bis" text then follows through check2Geklickt.
void Form41::check1Geklickt()
{
    leeren();
    const bool wert = check1_->isChecked();
    label4_->setText(wert ? QStringLiteral("Wert) ") : QStringLiteral("Trefferanzahl) "));
    label21_12_->setVisible(wert);
    label9_0_->setVisible(wert);
    check2_->setChecked(wert);
    check2_->setEnabled(wert);
    check2Geklickt();
}

void Form41::check2Geklickt()
{
    leeren();
    // The text is rebuilt without the opening indent, so a toggle can turn " bis N" into "bis N".
    // When unticked, the text is empty.
    label8_0_->setText(check2_->isChecked() ? bisText(spielArt_, false) : QString());
}

// Classes out of range are ignored. Checking the radio button here keeps calls made from code in
// step with the screen. A game without an extra number shows rank (k+1)/2, so class 5 is rank 3
// and class 7 is rank 4.
void Form41::klasseWaehlen(int k)
{
    if (k < 1 || k > core::kMeisteKlassen)
        return;
    if (!option2_[k]->isChecked())
        option2_[k]->setChecked(true);
    label22_->setText(QString::number(core::ohneExtra(spielArt_) ? (k + 1) / 2 : k));
    gewaehlteKlasse_ = k;
    leeren();
}

void Form41::zeitraum()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    leeren();
    // The period dialog runs modally, and afterwards the row is reread so it shows whatever the
    // dialog stored.
    platform::fensterModal(QStringLiteral("Form4"));
    periode_.zeigen();
}

void Form41::spielWaehlen(int zeile)
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    leeren();
    teile::spielOeffnen(spiele_.liste, zeile, spiel_, spielEintrag_, spielArt_, spiele_.tipps, spiele_.einsatz);
}

void Form41::start()
{
    if (!platform::spielUnveraendert(spielArt_) || !spiel_.offen())
        return;
    // The labels show the period the run walks, whatever changed it meanwhile.
    periode_.zeigen();
    beenden_->setEnabled(false);
    zeitraum_->setEnabled(false);
    if (at_) {
        at_->setEnabled(false);
        lp_->setEnabled(false);
    }
    // From here on no input but Escape; a large game takes a moment to load.
    std::unique_ptr<platform::LangeSchleife> schleife;
    std::vector<PeriodenZiehung> ziehungen;
    TippListe tipps;
    // laufLaden loads the period's draws and the tips. On success it has also set schleife, which
    // is used below for Escape; on failure the callback unlocks the period and exit buttons and
    // the run ends here.
    if (!teile::laufLaden(schleife, spiel_, spielArt_, ziehungen, tipps, [this] {
            beenden_->setEnabled(true);
            zeitraum_->setEnabled(true);
        }))
        return;
    const qint64 n = tipps.anzahl();
    fortschritt_->setRange(0, static_cast<int>(std::clamp<qint64>(n, 1, INT_MAX)));
    fortschritt_->setValue(0);
    const TippWahl wahl{check1_->isChecked(), check2_->isChecked(), gewaehlteKlasse_};
    TippErgebnis e;
    tippsAuswerten(
        tipps, ziehungen, wahl, e,
        [&](qint64 erledigt) {
            fortschritt_->setValue(static_cast<int>(std::min<qint64>(erledigt, INT_MAX)));
            label9_10_->setText(QString::number(erledigt));
            if (blockHaken)
                blockHaken(erledigt);
            return !schleife->abbrechen();
        },
        blockTipps);
    // The long loop is updated one last time and then ended before any message box below.
    schleife->aktualisieren();
    schleife.reset();
    if (e.abgebrochen) {
        leeren();
    } else {
        ergebnis_ = e;
        combo2_->setUpdatesEnabled(false);
        QStringList eintraege;
        eintraege.reserve(static_cast<int>(e.ohneTrefferListe.size()));
        for (const qint64 t : e.ohneTrefferListe)
            eintraege.append(QStringLiteral(" Tipp ") + core::strZahl(static_cast<std::int64_t>(t)));
        combo2_->addItems(eintraege);
        combo2_->setUpdatesEnabled(true);
        if (e.besterTipp > 0) {
            label9_10_->setText(QString::number(e.besterTipp));
            for (int k = 1; k <= core::kMeisteKlassen; ++k)
                if (wahl.wertmaessig ? e.anzahl[k] > 0 : k == gewaehlteKlasse_)
                    label15_[k]->setText(QString::number(e.anzahl[k]));
            label9_0_->setText(geldText(e.gewinn));
            label13_->setText(core::strZahl(e.ohneTreffer) + QStringLiteral(" Tipps ohne Treffer"));
            // The best tip's numbers are read from the game file, so the game must still be open
            // at this point. It is closed only after this block.
            const core::GameRecord satz = spiel_.lesen(e.besterTipp);
            for (int i = 1; i <= 7; ++i)
                label3_[i]->setText(QString::number(satz.zahl(i)));
        } else {
            // With no best tip, the count left over from the progress reports is cleared.
            label9_10_->clear();
            platform::meldung(platform::Information, core::StandardMessage::keineTreffer);
        }
    }
    spiel_.schliessen();
    // The first no-hit tip is preselected when there is one. After a stopped run the combo box is
    // empty.
    if (combo2_->count() > 0)
        combo2_->setCurrentIndex(0);
    beenden_->setEnabled(true);
    zeitraum_->setEnabled(true);
}

} // namespace evaluation
