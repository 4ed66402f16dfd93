/*
 * Builds and drives the manual-entry window for the game type current when it opens. The number
 * buttons, the clickable pattern grid and the random and undo buttons all change one TippEingabe,
 * and anzeigen repaints the boxes, marks and button states from it after every step. OK turns the
 * current entry into a record in tipps_ and a line in List1. Both grow together, so row i of the
 * list is tipps_[i], and F2 removes both at the same row. Saving takes two steps: the save button
 * opens the name field, and Enter there writes the tips as a game and empties the window.
 */
#include "games/form42.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/spieldatei.h"
#include "games/namensfeld.h"
#include "games/spielsichern.h"
#include "games/tipzeile.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace games {

namespace {

// A click on a grid cell picks its number.
class ZellenKlick : public QObject {
public:
    // The filter is parented to the label, so it is destroyed with that label and needs no owner
    // of its own.
    ZellenKlick(QLabel* zelle, std::function<void()> klick) : QObject(zelle), klick_(std::move(klick))
    {
        zelle->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only the release of a mouse button counts as a click. Returning true consumes the event,
        // and every other event goes on to the base filter.
        if (e->type() == QEvent::MouseButtonRelease) {
            klick_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> klick_;
};
} // namespace

// spielArt_ and eingabe_ both take the module's game type here, once. A later change of the
// module's game type does not reach this window.
Form42::Form42(QWidget* eltern) : TippFenster(eltern), spielArt_(core::modul().spielArt), eingabe_(core::modul().spielArt)
{
    setObjectName(QStringLiteral("Form42"));
    // Closing deletes the window together with its child widgets and the ZellenKlick filters
    // parented to the grid cells.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Spiel eingeben]")));
    // hoechste is this game's highest number; buttons and grid marks above it stay hidden.
    const int hoechste = eingabe_.hoechsteZahl();

    const auto [haupt, oben] = platform::spaltenFenster(this);
    auto* links = platform::neueSpalte(oben);

    // The boxes of the tip being made.
    auto* boxen = teile::tippKaesten(this, zah_);
    // There are always seven boxes, and only the first tippStellen of them are shown. Positions
    // the game counts as extra get the star colour.
    const int sichtbar = core::tippStellen(spielArt_);
    for (int k = 1; k <= 7; ++k) {
        zah_[k]->setVisible(k <= sichtbar);
        if (core::istExtraStelle(spielArt_, k))
            zah_[k]->setStyleSheet(QStringLiteral("background-color: %1; color: black;").arg(platform::kSternGelb));
    }
    // label1_ stays hidden, but anzeigen still writes the entry's fuellung into it.
    label1_ = platform::neuesLabel(this, QStringLiteral("Label1"));
    label1_->hide();
    boxen->addStretch();
    links->addLayout(boxen);

    auto* frameZahlen = platform::neuerRahmen(this, QStringLiteral("Frame2_0"), QStringLiteral("Zahlen"));
    auto* zahlRaster = new QGridLayout(frameZahlen);
    zahlRaster->setSpacing(2);
    // Buttons are created for every number up to kGroessteZahl so that zahl_ has a fixed index per
    // number. Ten go in each row, so z = 23 lands in row 2, column 2.
    for (int z = 1; z <= core::kGroessteZahl; ++z) {
        QPushButton* b = teile::zahlKnopf(frameZahlen, "Zahl", z);
        b->setVisible(z <= hoechste);
        zahl_[z] = b;
        zahlRaster->addWidget(b, (z - 1) / 10, (z - 1) % 10);
        // zahl returns an error text or an empty string, and melden repaints before it shows any
        // error.
        connect(b, &QPushButton::clicked, this, [this, z] { melden(eingabe_.zahl(z)); });
    }
    for (int k = 1; k <= 12; ++k) {
        QPushButton* b = teile::zahlKnopf(frameZahlen, "StZahl", k);
        b->setVisible(k <= eingabe_.zusatzAnzahl());
        b->setStyleSheet(QStringLiteral("background-color: %1; color: black;").arg(platform::kSternGelb));
        stZahl_[k] = b;
        // Extra-number buttons start in row 5, below the main numbers; k = 12 goes to row 6,
        // column 1.
        zahlRaster->addWidget(b, 5 + (k - 1) / 10, (k - 1) % 10);
        connect(b, &QPushButton::clicked, this, [this, k] { melden(eingabe_.zusatz(k)); });
    }
    links->addWidget(frameZahlen);

    auto* musterZeile = new QHBoxLayout;
    check1_ = platform::neuesKaestchen(this, QStringLiteral("Check1"));
    musterZeile->addWidget(check1_);
    musterZeile->addWidget(platform::neuesLabel(this, QStringLiteral("Label9"), QStringLiteral("Muster zeichnen")));
    musterZeile->addStretch();
    links->addLayout(musterZeile);
    muster_ = platform::neuerRahmen(this, QStringLiteral("Frame2_1"));
    auto* musterLayout = new QVBoxLayout(muster_);
    raster_ = zahlenRasterErzeugen(muster_, hoechste, QStringLiteral("Label3"), true, true);
    musterLayout->addWidget(raster_.widget);
    // The window has room for the grid from the start: ticking "Muster zeichnen" never grows it.
    QSizePolicy platzHalten = muster_->sizePolicy();
    platzHalten.setRetainSizeWhenHidden(true);
    muster_->setSizePolicy(platzHalten);
    // The grid starts hidden; the check box at Check1 shows and hides it directly.
    muster_->hide();
    links->addWidget(muster_);
    // What room is left stays below the grid, the boxes above keep their size.
    links->addStretch();
    // A click on a grid cell takes the same path as the matching number button.
    for (int z = 1; z <= core::kGroessteZahl; ++z)
        new ZellenKlick(raster_.zellen[z], [this, z] { melden(eingabe_.zahl(z)); });

    auto* eingabeKnoepfe = new QHBoxLayout;
    ok_ = platform::neuerKnopf(this, QStringLiteral("ok"), QStringLiteral("OK"), QStringLiteral("Tipp übernehmen"));
    zufall_ = platform::neuerKnopf(this, QStringLiteral("Zufall"), QStringLiteral("?"),
                                   QStringLiteral("eine Zufallszahl"));
    zahlleeren_ = platform::neuerKnopf(this, QStringLiteral("zahlleeren"), QStringLiteral("L"),
                                       QStringLiteral("löscht die letzte Zahl"));
    eingabeKnoepfe->addWidget(ok_);
    eingabeKnoepfe->addWidget(zufall_);
    eingabeKnoepfe->addWidget(zahlleeren_);
    eingabeKnoepfe->addStretch();
    links->addLayout(eingabeKnoepfe);

    auto* rechts = platform::neueSpalte(oben);
    list1_ = teile::tippListe(this, 300);
    rechts->addWidget(list1_, 1);
    rechts->addWidget(
        platform::neuesLabel(this, QStringLiteral("Label8"), QStringLiteral("Spiel oder Tipp löschen mit F2")));

    auto* frame6 = platform::neuerRahmen(this, QStringLiteral("Frame6"), QStringLiteral("gesamt"));
    auto* f6 = new QGridLayout(frame6);
    label5_ = platform::neuesLabel(frame6, QStringLiteral("Label5"));
    label18_ = platform::neuesLabel(frame6, QStringLiteral("Label18"));
    f6->addWidget(label5_, 0, 0);
    f6->addWidget(platform::neuesLabel(frame6, QStringLiteral("Label19"), QStringLiteral("Tipps")), 0, 1);
    f6->addWidget(platform::neuesLabel(frame6, QStringLiteral("Label20"), QStringLiteral("Einsatz")), 1, 0);
    f6->addWidget(label18_, 1, 1);
    f6->addWidget(platform::neuesLabel(frame6, QStringLiteral("Label10"), QStringLiteral("Euro")), 1, 2);
    rechts->addWidget(frame6);

    auto* frame3 = platform::neuerRahmen(this, QStringLiteral("Frame3"), QStringLiteral("Spiel"));
    frame3->setLayout(teile::spielSpeichernZeile(frame3, QStringLiteral("Label6"), list2_, text1_, speichern_));
    rechts->addWidget(frame3);

    beenden_ = teile::fussKnoepfe(this, haupt, core::HelpTopic::Form42);

    connect(check1_, &QCheckBox::toggled, muster_, &QWidget::setVisible);
    connect(zufall_, &QPushButton::clicked, this, [this] {
        eingabe_.zufall();
        anzeigen();
    });
    connect(zahlleeren_, &QPushButton::clicked, this, [this] {
        eingabe_.zuruecknehmen();
        anzeigen();
    });
    connect(ok_, &QPushButton::clicked, this, &Form42::uebernehmen);
    // F2 in List1 deletes the selected tip; the second callback only clears the selection.
    listenEreignisse(list1_, [this] { tippLoeschen(); }, [this] { list1_->clearSelection(); });
    listenEreignisse(list2_, [this] { spielLoeschen(); }, [this] { list2_->clearSelection(); });
    connect(speichern_, &QPushButton::clicked, this, &Form42::speichernKlick);
    connect(text1_, &NamensFeld::enterGedrueckt, this, &Form42::nameEnter);
    connect(text1_, &NamensFeld::verlassen, this, &Form42::nameVerlassen);
    connect(beenden_, &QPushButton::clicked, this, [this] { beenden(); });

    // The first paint gives the buttons the states of an empty entry.
    anzeigen();
}

// The window repaints first, so the entry's new state is visible behind the modal error message.
void Form42::melden(const QString& fehler)
{
    anzeigen();
    if (!fehler.isEmpty())
        platform::meldung(platform::Error, fehler);
}

// A box whose value is 0 shows empty. A grid mark appears for each number that is no longer free,
// but only up to the game's highest number, so hidden cells get no mark.
void Form42::anzeigen()
{
    for (int k = 1; k <= 7; ++k)
        zah_[k]->setText(eingabe_.box(k) > 0 ? QString::number(eingabe_.box(k)) : QString());
    label1_->setText(eingabe_.fuellung() > 0 ? core::strZahl(eingabe_.fuellung()) : QString());
    for (int z = 1; z <= core::kGroessteZahl; ++z) {
        const bool frei = eingabe_.zahlAktiv(z);
        zahl_[z]->setEnabled(frei);
        raster_.marken[z]->setVisible(!frei && z <= eingabe_.hoechsteZahl());
    }
    for (int k = 1; k <= 12; ++k)
        stZahl_[k]->setEnabled(eingabe_.zusatzAktiv(k));
    ok_->setEnabled(eingabe_.okAktiv());
    zufall_->setEnabled(eingabe_.zufallAktiv());
}

// The stake comes from einsatz for this game and tip count and is converted for display. Saving is
// offered only while there is at least one tip.
void Form42::summeZeigen()
{
    const int anzahl = static_cast<int>(tipps_.size());
    label5_->setText(core::formatMaske(anzahl, QStringLiteral("##,###,### ")));
    label18_->setText(core::formatMaske(core::currencyZuWert(einsatz(spielArt_, anzahl)), QStringLiteral("##,###,##0.00 ")));
    speichern_->setEnabled(anzahl != 0);
}

// OK does nothing while the entry is incomplete. The record is built from tipp() first, then
// uebernehmen() gives the line for List1, and the list and tipps_ stay aligned row by row.
void Form42::uebernehmen()
{
    if (!eingabe_.okAktiv())
        return;
    tipps_.push_back(spielSatz(spielArt_, eingabe_.tipp()));
    list1_->addItem(eingabe_.uebernehmen());
    anzeigen();
    summeZeigen();
}

// A negative row means no selection. The same index removes the record and the list line once the
// user confirms.
void Form42::tippLoeschen()
{
    const int zeile = gewaehlteZeile(list1_);
    if (zeile < 0)
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::tippLoeschen) != platform::Yes)
        return;
    tipps_.erase(tipps_.begin() + zeile);
    // takeItem only detaches the item from the list, so it is deleted here.
    delete list1_->takeItem(zeile);
    summeZeigen();
}

// Deletion of a saved game is left to the shared helper, which is given the path function and a
// check on the current game.
void Form42::spielLoeschen()
{
    teile::gespeichertLoeschen(list2_, core::spielDateiPfad, [this] { return platform::spielUnveraendert(spielArt_); });
}

// The save button stays disabled while the name field is open, so a second click cannot start
// another save.
void Form42::speichernKlick()
{
    if (tipps_.empty())
        return;
    text1_->setEnabled(true);
    text1_->setFocus(Qt::OtherFocusReason);
    speichern_->setEnabled(false);
}

// An empty optional means nothing was saved, and the window is left as it is so the name can be
// retried.
void Form42::nameEnter()
{
    const std::optional<QString> name = teile::alsSpielSpeichern(spielArt_, text1_, tipps_, list2_);
    if (!name)
        return;
    platform::meldungGespeichert(*name);
    list2_->addItem(*name);
    text1_->clear();
    // After a successful save the tips, the list and the totals are cleared, and the field closes
    // again.
    tipps_.clear();
    list1_->clear();
    label5_->clear();
    label18_->clear();
    speichern_->setEnabled(false);
    beenden_->setFocus(Qt::OtherFocusReason);
    text1_->setEnabled(false);
}

// Leaving the name field abandons the save; the button comes back only if there are still tips.
void Form42::nameVerlassen()
{
    text1_->clear();
    text1_->setEnabled(false);
    speichern_->setEnabled(!tipps_.empty());
}

// The number of unsaved tips is what the shared helper judges.
bool Form42::tippsVerwerfen()
{
    return teile::tippsVerwerfenErlaubt(tipps_.size());
}

} // namespace games
