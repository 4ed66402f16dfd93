/*
 * Runs the TopTipp window. anlegen starts a new list: it enables the number buttons and locks the
 * file list. Numbers picked by button or at random go into a TopTippEingabe, and OK moves them
 * into tipps_ and List1 at the same index. Choosing a file loads its TopTipps and records its name
 * in gezeigt_. After that, deleting a TopTipp rewrites that file, and the deletion is rolled back
 * if the write fails. Saving writes a new file through namensgleichSpeichern, and tippsVerwerfen
 * compares the shown file with the list to judge what closing would lose.
 */
#include "games/form49.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/zufall.h"
#include "games/fensterhilfe.h"
#include "games/namensfeld.h"
#include "games/spielsichern.h"
#include "platform/fenster.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace games {

Form49::Form49(QWidget* eltern) : TippFenster(eltern)
{
    setObjectName(QStringLiteral("Form49"));
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [TopTipp]")));
    // The price per TopTipp is read once here, so a later change of the parameter does not reach
    // an open window.
    preis_ = core::wertZuCurrency(core::modul().parameterLesen(6).value1);

    const auto [haupt, oben] = platform::spaltenFenster(this);
    auto* links = platform::neueSpalte(oben);

    auto* boxen = teile::tippKaesten(this, zah_);
    label1_ = platform::neuesLabel(this, QStringLiteral("Label1"));
    boxen->addWidget(label1_);
    boxen->addStretch();
    links->addLayout(boxen);

    auto* frameZahlen = new QGroupBox(QStringLiteral("Zahlen"), this);
    auto* raster = new QGridLayout(frameZahlen);
    raster->setSpacing(2);
    // Nine buttons go in each row, so z = 45 lands in row 4, column 8. All buttons stay disabled
    // until anlegen.
    for (int z = 1; z <= kTopTippHoechsteZahl; ++z) {
        QPushButton* b = teile::zahlKnopf(frameZahlen, "Zahl", z);
        b->setEnabled(false);
        zahl_[z] = b;
        raster->addWidget(b, (z - 1) / 9, (z - 1) % 9);
        connect(b, &QPushButton::clicked, this, [this, z] { spZahl(z); });
    }
    links->addWidget(frameZahlen);
    // What room the list beside leaves stays above the buttons; the boxes keep their size.
    links->addStretch();

    auto* eingabeKnoepfe = new QHBoxLayout;
    ok_ = platform::neuerKnopf(this, QStringLiteral("ok"), QStringLiteral("OK"));
    zahlleeren_ = platform::neuerKnopf(this, QStringLiteral("zahlleeren"), QStringLiteral("L"));
    zufall_ = platform::neuerKnopf(this, QStringLiteral("Zufall"), QStringLiteral("?"));
    anlegen_ = platform::neuerKnopf(this, QStringLiteral("anlegen"), QStringLiteral("anlegen"));
    // OK, L and ? start disabled, and only anlegen is usable at first.
    for (QPushButton* k : {ok_, zahlleeren_, zufall_})
        k->setEnabled(false);
    eingabeKnoepfe->addWidget(ok_);
    eingabeKnoepfe->addWidget(zahlleeren_);
    eingabeKnoepfe->addWidget(zufall_);
    eingabeKnoepfe->addStretch();
    eingabeKnoepfe->addWidget(anlegen_);
    links->addLayout(eingabeKnoepfe);

    auto* rechts = platform::neueSpalte(oben);
    list1_ = teile::tippListe(this, 220);
    rechts->addWidget(list1_, 1);
    rechts->addWidget(new QLabel(QStringLiteral("Tipp löschen mit F2"), this));

    auto* gesamt = new QGroupBox(QStringLiteral("gesamt"), this);
    auto* g = new QGridLayout(gesamt);
    label5_ = platform::neuesLabel(gesamt, QStringLiteral("Label5"));
    label18_ = platform::neuesLabel(gesamt, QStringLiteral("Label18"));
    g->addWidget(label5_, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Tipps"), gesamt), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Einsatz"), gesamt), 1, 0);
    g->addWidget(label18_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Euro"), gesamt), 1, 2);
    rechts->addWidget(gesamt);

    auto* spiel = new QGroupBox(QStringLiteral("Spiel"), this);
    auto* s = new QHBoxLayout(spiel);
    auto* spielLinks = new QVBoxLayout;
    list2_ = platform::neueListe(spiel, QStringLiteral("List2"));
    list2_->setMaximumHeight(110);
    // The file list is filled once, when the window is built, from the TopTipp files found then.
    list2_->addItems(topTippDateien());
    spielLinks->addWidget(list2_);
    spielLinks->addWidget(new QLabel(QStringLiteral("Spiel löschen mit F2"), spiel));
    s->addLayout(spielLinks);
    s->addLayout(teile::namensSpalte(spiel, NamensArt::TopTipp, QString(), QString(), text1_, speichern_));
    rechts->addWidget(spiel);

    beenden_ = teile::fussKnoepfe(this, haupt, core::HelpTopic::Form49);

    connect(anlegen_, &QPushButton::clicked, this, &Form49::anlegen);
    connect(zufall_, &QPushButton::clicked, this, &Form49::zufall);
    connect(zahlleeren_, &QPushButton::clicked, this, &Form49::zuruecknehmen);
    connect(ok_, &QPushButton::clicked, this, &Form49::uebernehmen);
    connect(speichern_, &QPushButton::clicked, this, &Form49::speichernKlick);
    connect(text1_, &NamensFeld::enterGedrueckt, this, &Form49::nameEnter);
    connect(text1_, &NamensFeld::verlassen, this, &Form49::nameVerlassen);
    platform::beiListenKlick(list2_, this, [this](int zeile) { dateiWaehlen(zeile); });
    // Only F2 is handled for these lists; there is no second callback.
    listenEreignisse(list1_, [this] { tippLoeschen(); }, {});
    listenEreignisse(list2_, [this] { dateiLoeschen(); }, {});
    connect(beenden_, &QPushButton::clicked, this, [this] { beenden(); });
}

// The file list is disabled here, and dateiWaehlen and dateiLoeschen check that before they act,
// so no file can be loaded or deleted while a new list is made.
void Form49::anlegen()
{
    for (int z = 1; z <= kTopTippHoechsteZahl; ++z)
        zahl_[z]->setEnabled(true);
    eingabe_.leeren();
    eingabeZeigen();
    label1_->clear();
    label5_->clear();
    label18_->clear();
    zufall_->setEnabled(true);
    zahlleeren_->setEnabled(true);
    list2_->setEnabled(false);
    listeLeeren();
    anlegen_->setEnabled(false);
    // The list no longer shows a file: F2 on a TopTipp rewrites nothing now.
    gezeigt_.clear();
}

// Boxes 1 to 5 show the entry's numbers in the order zahlen() holds them. With {7, 3}, box 1 shows
// 7, box 2 shows 3, and boxes 3 to 5 are empty.
void Form49::eingabeZeigen()
{
    const std::vector<int>& z = eingabe_.zahlen();
    for (int k = 1; k <= 5; ++k)
        zah_[k]->setText(k <= static_cast<int>(z.size()) ? QString::number(z[static_cast<std::size_t>(k - 1)]) : QString());
}

// A number already chosen is ignored without a message. If it is refused, the entry and the
// buttons stay as they were. If it is accepted, its button is disabled and random picking stops
// once kTopTippZahlen numbers are in.
void Form49::spZahl(int z)
{
    if (eingabe_.gewaehlt(z))
        return;
    const QString fehler = eingabe_.zahl(z);
    if (!fehler.isEmpty()) {
        platform::meldung(platform::Error, fehler);
        return;
    }
    label1_->setText(core::strZahl(eingabe_.anzahl()));
    ok_->setEnabled(true);
    zahl_[z]->setEnabled(false);
    if (eingabe_.anzahl() >= kTopTippZahlen)
        zufall_->setEnabled(false);
    eingabeZeigen();
}

void Form49::zufall()
{
    // One source for the whole program: no re-seeding per click.
    bool frei = false;
    // The loop below draws until it hits an enabled button, so it must not start when no button is
    // enabled.
    for (int z = 1; z <= kTopTippHoechsteZahl; ++z)
        frei = frei || zahl_[z]->isEnabled();
    if (!frei)
        return;
    int z;
    // With a value r in [0, 1), this gives 1 to kTopTippHoechsteZahl; numbers whose buttons are
    // disabled are drawn again.
    do
        z = static_cast<int>(core::zufallsWert() * kTopTippHoechsteZahl) + 1;
    while (!zahl_[z]->isEnabled());
    spZahl(z);
}

// zuruecknehmen returns the removed number, or 0 when the entry was empty. Removing the last
// number disables OK, and dropping below kTopTippZahlen numbers allows random picking again.
void Form49::zuruecknehmen()
{
    const int z = eingabe_.zuruecknehmen();
    if (z == 0)
        return;
    zahl_[z]->setEnabled(true);
    label1_->setText(core::strZahl(eingabe_.anzahl()));
    if (eingabe_.anzahl() == 0)
        ok_->setEnabled(false);
    if (eingabe_.anzahl() < kTopTippZahlen)
        zufall_->setEnabled(true);
    eingabeZeigen();
}

// The total is worked out in Currency before conversion, so 3 TopTipps cost 3 × preis_.
void Form49::summeZeigen(int anzahl)
{
    label5_->setText(core::formatMaske(anzahl, QStringLiteral("##,###,### ")));
    label18_->setText(core::formatMaske(core::currencyZuWert(preis_ * anzahl), QStringLiteral("##,###,##0.00 ")));
}

// The numbers are read before leeren() empties the entry. Their buttons are enabled again so the
// next TopTipp can use the same numbers.
void Form49::uebernehmen()
{
    if (eingabe_.anzahl() == 0)
        return;
    tipps_.push_back(TopTippRecord::ausZahlen(eingabe_.zahlen()));
    list1_->addItem(tipps_.back().listenZeile());
    for (int z : eingabe_.zahlen())
        zahl_[z]->setEnabled(true);
    eingabe_.leeren();
    eingabeZeigen();
    ok_->setEnabled(false);
    zufall_->setEnabled(true);
    label1_->clear();
    summeZeigen(static_cast<int>(tipps_.size()));
    speichern_->setEnabled(true);
}

// The name field is filled in advance with today's date in long form.
void Form49::speichernKlick()
{
    if (tipps_.empty())
        return;
    text1_->setEnabled(true);
    speichern_->setEnabled(false);
    text1_->setText(core::datumLang(QDate::currentDate()));
    text1_->setFocus(Qt::OtherFocusReason);
}

// Clearing both together keeps row i of List1 equal to tipps_[i].
void Form49::listeLeeren()
{
    tipps_.clear();
    list1_->clear();
}

// An empty name is ignored, and a malformed name gets an error. A name of the wrong length only
// gets the focus back.
void Form49::nameEnter()
{
    const QString name = text1_->text();
    if (name.isEmpty())
        return;
    if (!topTippNameGueltig(name)) {
        platform::meldung(platform::Error, core::StandardMessage::falscheEingabe);
        return;
    }
    if (!nameLaengeErlaubt(name)) {
        text1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The current file names are handed over so that the helper can spot a name that is already
    // taken.
    QStringList liste;
    for (int i = 0; i < list2_->count(); ++i)
        liste.append(list2_->item(i)->text());
    const SpielSichern e = namensgleichSpeichern(
        topTippOrdner(), name, liste,
        [] { return platform::meldung(platform::Question, core::StandardMessage::ueberschreiben) == platform::Yes; },
        [&](QString* grund) { return topTippDateiSchreiben(topTippDateiPfad(name), tipps_, grund); });
    // NichtGewollt means the user declined to overwrite; Fehler means the write failed, and the
    // window keeps its TopTipps.
    if (e.art == SpielSichern::NichtGewollt)
        return;
    if (e.art == SpielSichern::Fehler) {
        platform::meldung(platform::Error,
                          QStringLiteral("Die TopTipps '%1' konnten nicht gespeichert werden (%2). ").arg(name, e.fehler));
        return;
    }
    // Files that the save removed also leave the file list.
    for (const QString& weg : e.entfernt)
        for (QListWidgetItem* i : list2_->findItems(weg, Qt::MatchExactly))
            delete i;
    if (!e.fehler.isEmpty()) // saved, but the old file of another letter case stays
        platform::meldung(platform::Error, e.fehler);
    platform::meldungGespeichert(name);
    list2_->addItem(name);
    label5_->clear();
    label18_->clear();
    text1_->clear();
    listeLeeren();
    beenden_->setFocus(Qt::OtherFocusReason);
    text1_->setEnabled(false);
}

void Form49::nameVerlassen()
{
    text1_->clear();
    text1_->setEnabled(false);
    speichern_->setEnabled(!tipps_.empty());
}

// While a new list is being made, the file list is disabled and clicks on it do nothing. The file
// is read first; the old list is cleared either way.
void Form49::dateiWaehlen(int zeile)
{
    if (zeile < 0 || !list2_->isEnabled())
        return;
    const QString name = list2_->item(zeile)->text();
    const TopTippDatei d = topTippDateiLesen(topTippDateiPfad(name));
    listeLeeren();
    gezeigt_.clear();
    // On a read failure the totals are cleared and gezeigt_ stays empty, so F2 rewrites nothing.
    if (!d.ok) {
        label5_->clear();
        label18_->clear();
        platform::meldung(platform::Error, QStringLiteral("'%1' kann nicht gelesen werden (%2). ").arg(name, d.fehler));
        return;
    }
    summeZeigen(static_cast<int>(d.tipps.size()));
    // The window holds each TopTipp as the list shows it (its numbers in order):
    // deleting one rewrites the others in that form.
    QStringList zeilen;
    for (const TopTippRecord& r : d.tipps) {
        tipps_.push_back(TopTippRecord::ausZahlen(r.zahlen()));
        zeilen.append(tipps_.back().listenZeile());
    }
    list1_->addItems(zeilen);
    // gezeigt_ is set only after the file was read successfully.
    gezeigt_ = name;
}

// The shown TopTipps and totals are cleared only when the helper reports a deletion.
void Form49::dateiLoeschen()
{
    if (!list2_->isEnabled() || !teile::gespeichertLoeschen(list2_, topTippDateiPfad))
        return;
    listeLeeren();
    label5_->clear();
    label18_->clear();
    gezeigt_.clear();
}

void Form49::tippLoeschen()
{
    const int zeile = gewaehlteZeile(list1_);
    // Fewer than two TopTipps means nothing is deleted: with a single one, F2 does nothing.
    if (tipps_.size() < 2 || zeile < 0)
        return;
    // A TopTipp the user may not write is refused before anything is asked; asked anew each time.
    QString schutz;
    // ersetzbar puts its reason in schutz when the file cannot be replaced.
    if (!gezeigt_.isEmpty() && !core::ersetzbar(topTippDateiPfad(gezeigt_), &schutz)) {
        platform::meldung(platform::Error,
                          QStringLiteral("Die TopTipps '%1' können nicht geändert werden (%2). ").arg(gezeigt_, schutz));
        return;
    }
    if (platform::meldung(platform::Question, core::StandardMessage::tippLoeschen) != platform::Yes)
        return;
    // The record is copied and the item is only taken from the list, so both can go back to the
    // same row if the write fails.
    const auto stelle = tipps_.begin() + zeile;
    const TopTippRecord geloescht = *stelle;
    tipps_.erase(stelle);
    QListWidgetItem* weg = list1_->takeItem(zeile);
    if (!gezeigt_.isEmpty()) {
        QString grund;
        if (!topTippDateiSchreiben(topTippDateiPfad(gezeigt_), tipps_, &grund)) {
            // The file stays as it was, and so do the TopTipps and the list that shows them.
            tipps_.insert(tipps_.begin() + zeile, geloescht);
            list1_->insertItem(zeile, weg);
            platform::meldung(platform::Error,
                              QStringLiteral("Die TopTipps '%1' konnten nicht gespeichert werden (%2). ").arg(gezeigt_, grund));
            return;
        }
    }
    // The item is freed only when no file is shown or the rewrite succeeded.
    delete weg;
    summeZeigen(static_cast<int>(tipps_.size()));
}

bool Form49::tippsVerwerfen()
{
    // The shown file deleted or changed outside the window: its TopTipps are kept nowhere now.
    bool gesichert = false;
    // A shown file counts as saved only if it reads back with the same count and the same numbers
    // in the same order. In that case 0 is passed and closing asks nothing.
    if (!gezeigt_.isEmpty()) {
        const TopTippDatei d = topTippDateiLesen(topTippDateiPfad(gezeigt_));
        gesichert = d.ok && d.tipps.size() == tipps_.size()
                    && std::equal(d.tipps.begin(), d.tipps.end(), tipps_.begin(), [](const auto& a, const auto& b) {
                           return a.zahlen() == b.zahlen();
                       });
    }
    return teile::tippsVerwerfenErlaubt(gesichert ? 0 : tipps_.size());
}

} // namespace games
