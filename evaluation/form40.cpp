/*
 * Builds the test evaluation window, where number and star buttons fill a TestZiehung and
 * ziehungZeigen mirrors its state into labels and button enablement after each change. Picking a
 * saved game opens it through teile::spielOeffnen. start hands the open game and the test draw to
 * rundeAuswerten in blocks, shows the class counts as they grow, and lists each winning tip with
 * its raw record kept on the list item. Selecting a line makes tippZeigen mark the test numbers
 * that tip holds. A run that gets going closes the game again, so the next run needs a fresh pick.
 */
#include "evaluation/form40.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "evaluation/fensterteile.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "pool/zahlenpool.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>
#include <iterator>

namespace evaluation {

using teile::wertLabel;

namespace {

// The table is chosen by game kind, checked in this order: stars, no extra number, Traumzahl, then
// the default. The no-extra and Traumzahl tables apply only while k lies inside them, and a larger
// k falls through to the default table, so a game without an extra number reads "3 + 1" at k = 9.
// The star table is indexed without such a check, so k must stay within its 14 entries.
QString klassenText(int spielArt, int k)
{
    static const char16_t* const at[] = {u"", u"6er", u"5er+ZZ", u"5er", u"4er+ZZ", u"4er", u"3er+ZZ", u"3er", u"nur ZZ",
                                         u"3 + 1", u"3 + 0", u"1 + 2", u"2 + 1", u"2 + 0"};
    static const char16_t* const eu[] = {u"", u"5 + 2", u"5 + 1", u"5 + 0", u"4 + 2", u"4 + 1", u"3 + 2", u"4 + 0",
                                         u"2 + 2", u"3 + 1", u"3 + 0", u"1 + 2", u"2 + 1", u"2 + 0"};
    static const char16_t* const lp[] = {u"", u"6er", u"", u"5er", u"", u"4er", u"", u"3er", u""};
    static const char16_t* const dr[] = {u"", u"6 +TZ", u"6er", u"5er", u"4er", u"3er", u"2er"};
    if (core::hatSterne(spielArt))
        return QString::fromUtf16(eu[k]);
    if (core::ohneExtra(spielArt) && k < std::ssize(lp))
        return QString::fromUtf16(lp[k]);
    if (core::hatTraumzahl(spielArt) && k < std::ssize(dr))
        return QString::fromUtf16(dr[k]);
    return QString::fromUtf16(at[k]);
}

} // namespace

// The test draw is built from the module's game kind before aufbauen runs, because the button
// layout reads the draw's highest number and its star count.
Form40::Form40() : ziehung_(core::modul().spielArt)
{
    setObjectName(QStringLiteral("Form40"));
    setAttribute(Qt::WA_DeleteOnClose);
    spielArt_ = core::modul().spielArt;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Gewinn-Auswertung]")));
    aufbauen();
    list2_->addItems(pool::gespeicherteSpiele(core::modul().programmOrdner, core::modul().spielPraefix()));
    ziehungZeigen();
}

void Form40::aufbauen()
{
    const auto [haupt, oben] = platform::spaltenFenster(this);

    // --- the test draw ----------------------------------------------------------
    auto* eingabe = new QGroupBox(QStringLiteral("Zahleneingabe"), this);
    auto* ein = new QVBoxLayout(eingabe);
    auto* knoepfe = new QGridLayout;
    const int hoechste = ziehung_.hoechsteZahl();
    // The buttons run ten to a row: number 23 lands at row 22/10 = 2, column 22%10 = 2. Every
    // index up to kGroessteZahl gets a button, and those above the game's highest number are only
    // hidden, so ziehungZeigen can address any index.
    for (int s = 1; s <= core::kGroessteZahl; ++s) {
        zahl_[s] = platform::neuerKnopf(eingabe, platform::indexName("Zahl", s), QString::number(s));
        zahl_[s]->setFixedWidth(34);
        zahl_[s]->setVisible(s <= hoechste);
        knoepfe->addWidget(zahl_[s], (s - 1) / 10, (s - 1) % 10);
        connect(zahl_[s], &QPushButton::clicked, this, [this, s] { spZahl(s); });
    }
    ein->addLayout(knoepfe);
    auto* sterne = new QHBoxLayout;
    // Twelve star buttons are always made and only as many as the draw offers are shown. They
    // start disabled until ziehungZeigen asks the draw which ones are free.
    for (int i = 1; i <= 12; ++i) {
        stern_[i] = platform::neuerKnopf(eingabe, platform::indexName("StZahl", i), QString::number(i));
        stern_[i]->setFixedWidth(34);
        // Yellow only while it can be pressed; disabled it looks as every disabled button.
        stern_[i]->setStyleSheet(QStringLiteral("QPushButton:enabled { %1 }").arg(teile::kSternFarbe));
        stern_[i]->setVisible(i <= ziehung_.sternKnoepfe());
        stern_[i]->setEnabled(false);
        sterne->addWidget(stern_[i]);
        connect(stern_[i], &QPushButton::clicked, this, [this, i] { sternZahl(i); });
    }
    sterne->addStretch();
    ein->addLayout(sterne);
    auto* zahlen = new QGridLayout;
    for (int p = 1; p <= 7; ++p) {
        zah_[p] = wertLabel(eingabe, platform::indexName("Zah", p), 32);
        zah_[p]->setAlignment(Qt::AlignCenter);
        marke_[p] = platform::neuesLabel(eingabe, platform::indexName("Picture2", p), QStringLiteral("✔"));
        marke_[p]->setAlignment(Qt::AlignCenter);
        marke_[p]->hide();
        // The marks appear after a run: their row is kept free so the rows below stay put.
        QSizePolicy sp = marke_[p]->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        marke_[p]->setSizePolicy(sp);
        zahlen->addWidget(zah_[p], 0, p - 1);
        zahlen->addWidget(marke_[p], 1, p - 1);
    }
    // Position 7, and for stars also position 6, takes the star shade. A game without an extra
    // number hides position 7 entirely.
    if (core::hatSterne(spielArt_)) {
        zah_[6]->setStyleSheet(teile::kSternFarbe);
        zah_[7]->setStyleSheet(teile::kSternFarbe);
    } else if (core::hatTraumzahl(spielArt_)) {
        zah_[7]->setStyleSheet(teile::kSternFarbe);
    } else if (core::ohneExtra(spielArt_)) {
        zah_[7]->hide();
    }
    auto* zu = platform::neuerKnopf(eingabe, QStringLiteral("Zufall"), QStringLiteral("?"),
                                    QStringLiteral("eine Zufallszahl"));
    auto* l = platform::neuerKnopf(eingabe, QStringLiteral("zahlleeren"), QStringLiteral("L"),
                                   QStringLiteral("löscht die letzte Zahl"));
    zahlen->addWidget(zu, 0, 7);
    zahlen->addWidget(l, 0, 8);
    connect(zu, &QPushButton::clicked, this, &Form40::zufall);
    connect(l, &QPushButton::clicked, this, &Form40::zahlLeeren);
    ein->addLayout(zahlen);
    oben->addWidget(eingabe);

    // --- classes ----------------------------------------------------------------
    auto* rang = new QGroupBox(QStringLiteral("Rang       Treffer"), this);
    auto* r = new QGridLayout(rang);
    // Classes the game lacks keep their grid row but stay hidden. The last class takes the object
    // name suffix 0.
    for (int k = 1; k <= core::kMeisteKlassen; ++k) {
        auto* c = platform::neuesLabel(rang, platform::indexName("Label3", k == core::kMeisteKlassen ? 0 : k),
                                       klassenText(spielArt_, k));
        anzahl_[k] = wertLabel(rang, platform::indexName("Label1", k), 80);
        r->addWidget(c, k, 0);
        r->addWidget(anzahl_[k], k, 1);
        c->setVisible(klasseImSpiel(spielArt_, k));
        anzahl_[k]->setVisible(klasseImSpiel(spielArt_, k));
    }
    // A game with few rows leaves the frame's spare height below them.
    r->setRowStretch(core::kMeisteKlassen + 1, 1);
    oben->addWidget(rang);

    // --- game and winning tips -----------------------------------------------------
    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte);
    auto* spiel = new QGroupBox(QStringLiteral("Spiel"), this);
    auto* sp = new QVBoxLayout(spiel);
    const teile::SpielKasten kasten = teile::spielKasten(spiel, sp, this, QStringLiteral("List2"),
                                                         QStringLiteral("Label5_0"), QStringLiteral("Label2"));
    list2_ = kasten.liste;
    label5_0_ = kasten.tipps;
    label18_ = kasten.einsatz;
    mitte->addWidget(spiel);
    spielListe().verbinden(this);

    auto* tipps = new QVBoxLayout;
    list1_ = platform::neueListe(this, QStringLiteral("List1"));
    list1_->setFont(teile::festeSchrift());
    tipps->addWidget(list1_, 1);
    label5_2_ = platform::neuesLabel(this, QStringLiteral("Label5_2"));
    tipps->addWidget(label5_2_);
    mitte->addLayout(tipps, 1);
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int z) { tippZeigen(z); });

    teile::fortschrittZeile(this, haupt, QStringLiteral("Label16"), fortschritt_);
    auto* unten = new QHBoxLayout;
    haupt->addLayout(unten);
    auto* anl = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"), QStringLiteral("Hilfe"));
    auto* beenden = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    unten->addStretch();
    unten->addWidget(anl);
    unten->addWidget(beenden);
    haupt->addWidget(platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText()));
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form40); });
    connect(beenden, &QPushButton::clicked, this, &QWidget::close);
    // leeren sets the progress range and the list caption, so it can only run once those widgets
    // exist.
    leeren();
}

// The draw alone decides which number and star buttons are live after each change. Labels past the
// numbers already entered are blank.
void Form40::ziehungZeigen()
{
    for (int p = 1; p <= 7; ++p)
        zah_[p]->setText(p <= ziehung_.anzahl() ? QString::number(ziehung_.zahl(p)) : QString());
    for (int s = 1; s <= core::kGroessteZahl; ++s)
        zahl_[s]->setEnabled(ziehung_.zahlFrei(s));
    for (int i = 1; i <= 12; ++i)
        stern_[i]->setEnabled(ziehung_.sternFrei(i));
}

// A refused number leaves the draw unchanged, and the error text comes from the draw itself.
// Unlike zahlLeeren, adding a number leaves any shown results in place.
void Form40::spZahl(int s)
{
    const QString fehler = ziehung_.zahlHinzufuegen(s);
    if (!fehler.isEmpty())
        platform::meldung(platform::Error, fehler);
    ziehungZeigen();
}

void Form40::sternZahl(int i)
{
    const QString fehler = ziehung_.sternHinzufuegen(i);
    if (!fehler.isEmpty())
        platform::meldung(platform::Error, fehler);
    ziehungZeigen();
}

void Form40::zufall()
{
    spZahl(ziehung_.zufallsZahl());
}

// With no number entered, nothing happens. Otherwise the results are cleared first, because they
// belong to the draw that is about to change.
void Form40::zahlLeeren()
{
    if (ziehung_.anzahl() < 1)
        return;
    leeren();
    ziehung_.letzteLoeschen();
    ziehungZeigen();
}

teile::SpielListe Form40::spielListe()
{
    return {list2_, &spiel_, &spielEintrag_, [this](int zeile) { spielWaehlen(zeile); }, [this] { start(); }};
}

// Enter on the game list is consumed here, so the list gets no Enter of its own.
bool Form40::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == list2_ && platform::enterGedrueckt(ereignis)) {
        spielListe().enter();
        return true;
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// A range of 0 to 1 at value 0 shows an empty bar, whereas a range of 0 to 0 would make Qt show a
// busy indicator.
void Form40::leeren()
{
    list1_->clear();
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        anzahl_[k]->clear();
    for (int p = 1; p <= 7; ++p)
        marke_[p]->hide();
    label5_2_->setText(QStringLiteral("Tipp(s) mit Treffer"));
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
    stand_ = RundenStand{};
}

void Form40::spielWaehlen(int zeile)
{
    // When spielUnveraendert refuses, the open game and the shown results stay as they were.
    if (!platform::spielUnveraendert(spielArt_))
        return;
    leeren();
    teile::spielOeffnen(list2_, zeile, spiel_, spielEintrag_, spielArt_, label5_0_, label18_);
}

// Non-digits count as 0, and reading stops at the record's end or at the game's digit count. For
// example, with four digits the record "12x4" becomes 1204.
QString Form40::zeileVon(const QByteArray& satz) const
{
    // The record's fields read as one whole number whose digits fill the mask.
    const int laenge = core::zeilenZiffern(spielArt_);
    std::int64_t zahl = 0;
    for (int i = 0; i < laenge && i < satz.size(); ++i) {
        const char c = satz.at(i);
        zahl = zahl * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    // EuroMillionen puts a wider gap before its last two fields and EuroDreams before its last
    // field. Every other kind shows six evenly spaced fields.
    switch (core::artVon(spielArt_)) {
    case core::GameKind::EuroMillionen: return core::formatMaske(zahl, QStringLiteral("0#  0#  0#  0#  0#    0#  0#"));
    case core::GameKind::EuroDreams: return core::formatMaske(zahl, QStringLiteral("0#  0#  0#  0#  0#  0#    0#"));
    default: return core::formatMaske(zahl, QStringLiteral("  0#   0#   0#   0#   0#   0#"));
    }
}

// The value is capped at the bar's own maximum. Classes without hits are not written, so they stay
// blank instead of showing 0.
void Form40::zaehlerZeigen(const RundenStand& s)
{
    fortschritt_->setValue(static_cast<int>(std::min<qint64>(s.geprueft, fortschritt_->maximum())));
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        if (s.anzahl[k] > 0)
            anzahl_[k]->setText(core::formatMaske(static_cast<std::int64_t>(s.anzahl[k]), QStringLiteral("######## ")));
}

void Form40::start()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    if (!ziehung_.vollstaendig()) {
        platform::meldung(platform::Error, QStringLiteral("Anzahl der Zahlen prüfen "));
        spiel_.schliessen();
        spielEintrag_.clear();
        return;
    }
    if (!spiel_.offen())
        return;
    leeren();
    core::DrawRecord test;
    const core::Zahlen z = ziehung_.ziehung();
    for (int k = 1; k <= 7; ++k)
        test.setZahl(k, z[k] > 0 ? z[k] : -1);
    const qint64 tipps = spiel_.anzahl();
    // A game with no tips still gets a range of 0 to 1 rather than a busy bar. Tip counts above
    // INT_MAX are cut so they fit the int range.
    fortschritt_->setRange(0, static_cast<int>(std::clamp<qint64>(tipps, 1, INT_MAX)));
    fortschritt_->setValue(0);
    RundenStand s;
    QString fehler;
    bool gut = true;
    {
        platform::LangeSchleife schleife;
        schleife.aktualisieren();
        QElapsedTimer uhr;
        uhr.start();
        gut = rundeAuswerten(
            spiel_, spielArt_, test, s,
            [&](const RundenStand& st) {
                // The counters repaint at most once every 40 ms rather than after every block.
                // Once Escape is pressed, returning false ends the run.
                if (uhr.elapsed() >= 40) {
                    zaehlerZeigen(st);
                    uhr.restart();
                }
                if (blockHaken)
                    blockHaken();
                return !schleife.abbrechen();
            },
            &fehler, blockSaetze);
    }
    if (!gut)
        platform::meldung(platform::Error, fehler);
    const bool abgebrochen = s.abgebrochen;
    if (abgebrochen && !core::hatSterne(spielArt_)) {
        leeren(); // 6 aus 45, Lotto Plus, EuroDreams: a stopped pass shows nothing
    } else {
        // A finished run, or a stopped run of a star game with its partial counts, becomes the
        // shown state.
        stand_ = std::move(s);
        zaehlerZeigen(stand_);
        // Repaints and signals are held back while the list fills, so currentRowChanged does not
        // run tippZeigen for each added line.
        list1_->setUpdatesEnabled(false);
        const QSignalBlocker sperre(list1_);
        for (const ListenEintrag& e : stand_.liste) {
            const QByteArray satz = spiel_.lesen(e.tipp).gameTip;
            auto* item = new QListWidgetItem(zeileVon(satz));
            // The tip itself is kept with its line; the marks come from it, not from the text.
            item->setData(Qt::UserRole, satz);
            list1_->addItem(item);
        }
        list1_->setUpdatesEnabled(true);
    }
    // This point is reached after every run that got past the checks, so the game must be picked
    // again for the next run.
    spiel_.schliessen();
    spielEintrag_.clear();
    label5_2_->setText(core::strZahl(list1_->count()) + QStringLiteral(" Tipp(s) mit Treffer"));
    if (list1_->count() == 0) {
        if (!abgebrochen)
            platform::meldung(platform::Information, core::StandardMessage::keineTreffer);
        return;
    }
    // The signal blocker has ended by this point. The explicit tippZeigen call marks the first tip
    // even if selecting row 0 emits no change.
    list1_->setCurrentRow(0);
    tippZeigen(0);
    list1_->setFocus();
}

// All marks are hidden first, so an empty list or an invalid row leaves none showing. A main
// number counts wherever it sits in the tip: draw number 17 is marked if any of the tip's first
// haupt fields is 17, and 0 never matches.
void Form40::tippZeigen(int zeile)
{
    for (int p = 1; p <= 7; ++p)
        marke_[p]->hide();
    QListWidgetItem* item = list1_->item(zeile);
    if (!item)
        return;
    const core::Zahlen t = tippFelder(item->data(Qt::UserRole).toByteArray());
    const int haupt = ziehung_.haupt();
    auto unterHaupt = [&](int v) {
        for (int j = 1; j <= haupt; ++j)
            if (v > 0 && t[j] == v)
                return true;
        return false;
    };
    for (int p = 1; p <= haupt; ++p)
        marke_[p]->setVisible(unterHaupt(ziehung_.zahl(p)));
    // 6 aus 45 looks for its seventh number among the tip's main numbers. EuroMillionen matches
    // each star against either tip star in any order. EuroDreams needs the seventh number to equal
    // the tip's seventh field, and other kinds leave mark 7 hidden.
    switch (core::artVon(spielArt_)) {
    case core::GameKind::Lotto6Aus45: marke_[7]->setVisible(unterHaupt(ziehung_.zahl(7))); break;
    case core::GameKind::EuroMillionen:
        for (int p = 6; p <= 7; ++p) {
            const int v = ziehung_.zahl(p);
            marke_[p]->setVisible(v > 0 && (t[6] == v || t[7] == v));
        }
        break;
    case core::GameKind::EuroDreams: marke_[7]->setVisible(ziehung_.zahl(7) > 0 && ziehung_.zahl(7) == t[7]); break;
    default: break;
    }
}

} // namespace evaluation
