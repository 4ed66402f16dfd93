/*
 * Supplies the helpers the tip windows share: two event filters owned by their widget, the number
 * grid and the tip boxes, the footer, name and save controls, and the close handling of
 * TippFenster. TippFenster sends reject, "Startseite" (beenden) and the title bar close through
 * tippsVerwerfen. Its flag schliessen_ lets the close that beenden triggers itself pass without
 * asking a second time. The teile functions build controls by object name and hand them back
 * through reference parameters or through layouts that the caller inserts. gespeichertLoeschen and
 * alsSpielSpeichern change the list only after the file step has run.
 */
#include "games/fensterhilfe.h"

#include "core/module1.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/flaggen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "pool/zahlenpool.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace games {

namespace {
// Parented to the watched widget, so it is deleted along with it.
class ListenFilter : public QObject {
public:
    ListenFilter(QWidget* w, std::function<void()> f2, std::function<void()> verlust)
        : QObject(w), f2_(std::move(f2)), verlust_(std::move(verlust))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // F2 is consumed only when a handler exists; otherwise it reaches the control.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 && f2_) {
            f2_();
            return true;
        }
        if (e->type() == QEvent::FocusOut && verlust_) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            // Focus lost to another window becoming active or to a popup does not count, which is
            // how an opening message box is excluded. A focus-out is never consumed.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                verlust_();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f2_;
    std::function<void()> verlust_;
};
class TastenSchlucker : public QObject {
public:
    TastenSchlucker(QWidget* w, int taste) : QObject(w), taste_(taste) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only the key press is swallowed; other events of that key pass.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == taste_)
            return true;
        return QObject::eventFilter(o, e);
    }

private:
    int taste_;
};
} // namespace

void tasteSchlucken(QWidget* w, int taste)
{
    // No pointer is kept: the filter is owned by w through its QObject parent.
    new TastenSchlucker(w, taste);
}

void listenEreignisse(QWidget* w, std::function<void()> beiF2, std::function<void()> beiVerlust)
{
    new ListenFilter(w, std::move(beiF2), std::move(beiVerlust));
}

int gewaehlteZeile(const QListWidget* liste)
{
    const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
    // With several rows selected, the first item of the selection decides.
    return gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.first());
}

ZahlenRaster zahlenRasterErzeugen(QWidget* eltern, int hoechste, const QString& zellName, bool mitZahlen, bool marken)
{
    ZahlenRaster r;
    r.widget = new QWidget(eltern);
    auto* raster = new QGridLayout(r.widget);
    raster->setSpacing(2);
    // Cells for every number up to kGroessteZahl exist, and those above hoechste are only hidden,
    // so the indices stay the same in every game. There are ten per row: number 23 sits in row 2,
    // column 2.
    for (int n = 1; n <= core::kGroessteZahl; ++n) {
        auto* zelle = new QLabel(mitZahlen ? QString::number(n) : QString(), r.widget);
        zelle->setObjectName(platform::indexName(zellName, n));
        zelle->setAlignment(Qt::AlignCenter);
        zelle->setMinimumSize(26, 20);
        zelle->setFrameShape(QFrame::Box);
        zelle->setVisible(n <= hoechste);
        r.zellen[n] = zelle;
        raster->addWidget(zelle, (n - 1) / 10, (n - 1) % 10);
        if (marken) {
            // Inside its cell, over the number: a mark shown or hidden never moves the grid.
            auto* marke = new QLabel(QStringLiteral("X"), zelle);
            marke->setObjectName(QStringLiteral("Image1_") + QString::number(n));
            marke->setAlignment(Qt::AlignCenter);
            marke->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
            // Clicks pass through the mark to its cell.
            marke->setAttribute(Qt::WA_TransparentForMouseEvents);
            // A layout on the cell centres the mark over the number.
            auto* ueber = new QHBoxLayout(zelle);
            ueber->setContentsMargins(0, 0, 0, 0);
            ueber->addWidget(marke);
            marke->hide();
            r.marken[n] = marke;
        }
    }
    return r;
}

bool programmEndet(const QWidget* fenster, const QString& name)
{
    // The main window takes every window out of the directory before closing it.
    return platform::programmBeendet() || platform::offenesFenster(name) != fenster;
}

void TippFenster::reject()
{
    // A refusal in beenden leaves the window open.
    beenden();
}

bool TippFenster::beenden()
{
    if (!tippsVerwerfen())
        return false;
    // Set before close so that closeEvent accepts without asking again.
    schliessen_ = true;
    close();
    return true;
}

void TippFenster::closeEvent(QCloseEvent* e)
{
    // The title bar's close acts as "Startseite".
    if (schliessen_ || programmEndet(this, objectName())) {
        e->accept();
        return;
    }
    // If the tips are kept, the close is ignored and the window stays.
    if (!tippsVerwerfen()) {
        e->ignore();
        return;
    }
    schliessen_ = true;
    e->accept();
}

QLabel* spielBild(QWidget* eltern)
{
    // Named after the flag it shows: 1 Austria, 2 Europe.
    return platform::spielbild(eltern, QStringLiteral("Picture1_") + QString::number(platform::europaFlagge() ? 2 : 1));
}

namespace teile {

QHBoxLayout* tippKaesten(QWidget* eltern, std::span<QLabel*> zah)
{
    auto* boxen = new QHBoxLayout;
    boxen->addWidget(spielBild(eltern));
    // Index 0 is skipped, so a span of eight yields Zah_1..Zah_7.
    for (size_t k = 1; k < zah.size(); ++k) {
        QLabel* z = platform::neuesLabel(eltern, platform::indexName("Zah", static_cast<int>(k)));
        z->setFrameShape(QFrame::Box);
        z->setAlignment(Qt::AlignCenter);
        // Two digits fit; the boxes keep their size whatever room the row has.
        z->setFixedSize(34, 28);
        zah[k] = z;
        boxen->addWidget(z);
    }
    return boxen;
}

QPushButton* zahlKnopf(QWidget* eltern, const char* name, int z)
{
    QPushButton* b = platform::neuerKnopf(eltern, platform::indexName(name, z), QString::number(z));
    b->setFixedSize(32, 26);
    return b;
}

QPushButton* fussKnoepfe(QWidget* fenster, QBoxLayout* haupt, const QString& thema)
{
    auto* knoepfe = new QHBoxLayout;
    auto* hilfe = platform::neuerKnopf(fenster, QStringLiteral("Anl"), QStringLiteral("?"));
    auto* beenden = platform::neuerKnopf(fenster, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    knoepfe->addWidget(beenden);
    haupt->addLayout(knoepfe);
    haupt->addWidget(platform::neuesLabel(fenster, QStringLiteral("Label100"), core::fussText()));
    // thema is captured by value, so the caller's string need not outlive the window.
    QObject::connect(hilfe, &QPushButton::clicked, fenster, [thema] { platform::hilfeOnline(thema); });
    // Only "Startseite" is returned; the window connects it itself.
    return beenden;
}

QVBoxLayout* namensSpalte(QWidget* eltern, NamensArt art, const QString& tipp, const QString& hinweisName,
                          NamensFeld*& name, QPushButton*& speichern)
{
    auto* spalte = new QVBoxLayout;
    name = new NamensFeld(art, eltern);
    name->setObjectName(QStringLiteral("Text1"));
    if (!tipp.isEmpty())
        name->setToolTip(tipp);
    // The name field and the save button both start disabled; the window enables them.
    name->setEnabled(false);
    speichern = platform::neuerKnopf(eltern, QStringLiteral("speichern"), QStringLiteral("speichern"));
    speichern->setEnabled(false);
    spalte->addWidget(name);
    spalte->addWidget(platform::neuesLabel(eltern, hinweisName, QStringLiteral("speichern mit Enter")));
    spalte->addWidget(speichern);
    return spalte;
}

QListWidget* tippListe(QWidget* eltern, int breite)
{
    QListWidget* liste = platform::neueListe(eltern, QStringLiteral("List1"));
    liste->setFont(QFont(QStringLiteral("Courier New"), 10));
    liste->setMinimumWidth(breite);
    return liste;
}

QHBoxLayout* spielSpeichernZeile(QWidget* eltern, const QString& hinweisName, QListWidget*& spiele, NamensFeld*& name,
                                 QPushButton*& speichern)
{
    auto* zeile = new QHBoxLayout;
    const core::Module1& m = core::modul();
    spiele = platform::neueListe(eltern, QStringLiteral("List2"), QStringLiteral("gespeicherte Spiele"));
    spiele->setMaximumHeight(110);
    spiele->addItems(pool::gespeicherteSpiele(m.programmOrdner, m.spielPraefix()));
    zeile->addWidget(spiele);
    zeile->addLayout(namensSpalte(eltern, NamensArt::Spiel, QStringLiteral("Spielname"), hinweisName, name, speichern));
    return zeile;
}

bool gespeichertLoeschen(QListWidget* liste, const std::function<QString(const QString&)>& pfad,
                         const std::function<bool()>& darf)
{
    const int zeile = gewaehlteZeile(liste);
    if (zeile < 0)
        return false;
    // The question comes before `darf`, so a refusal by `darf` follows a "yes".
    if (platform::meldung(platform::Question, core::StandardMessage::spielLoeschen) != platform::Yes)
        return false;
    if (darf && !darf())
        return false;
    const QString name = liste->item(zeile)->text();
    // pfad is called again after a failure: the entry is removed anyway when the file is gone
    // despite the error message.
    const QString fehler = dateiLoeschen(pfad(name), name);
    if (!fehler.isEmpty()) {
        platform::meldung(platform::Error, fehler);
        if (QFile::exists(pfad(name)))
            return false;
    }
    // takeItem only detaches the item, so it is deleted here.
    delete liste->takeItem(zeile);
    return true;
}

bool tippsVerwerfenErlaubt(std::size_t anzahl)
{
    // With no tips the question is skipped.
    return anzahl == 0
           || platform::meldung(platform::Question, core::StandardMessage::tippsVerwerfen) == platform::Yes;
}

std::optional<QString> alsSpielSpeichern(int spielArt, NamensFeld* name, const std::vector<core::GameRecord>& tipps,
                                         QListWidget* spiele)
{
    const QString getippt = name->text();
    // An empty name returns without any message.
    if (getippt.isEmpty())
        return std::nullopt;
    if (!nameLaengeErlaubt(getippt)) {
        name->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    if (!platform::spielUnveraendert(spielArt))
        return std::nullopt;
    QStringList liste;
    // The names already listed are passed on so that tippsAlsSpielSpeichern can detect a name
    // being overwritten.
    for (int i = 0; i < spiele->count(); ++i)
        liste.append(spiele->item(i)->text());
    const SpielSichern e = tippsAlsSpielSpeichern(spielArt, getippt, tipps, liste, [] {
        return platform::meldung(platform::Question, core::StandardMessage::ueberschreiben) == platform::Yes;
    });
    // Outcomes other than Gespeichert and Fehler, such as a declined overwrite, show nothing but
    // return the focus to the name.
    if (e.art != SpielSichern::Gespeichert) {
        if (e.art == SpielSichern::Fehler)
            platform::meldung(platform::Error, e.fehler);
        name->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    // Each replaced entry is removed by exact text match, however often it appears.
    for (const QString& weg : e.entfernt)
        for (QListWidgetItem* i : spiele->findItems(weg, Qt::MatchExactly))
            delete i;
    if (!e.fehler.isEmpty()) // saved, but the old file of another letter case stays
        platform::meldung(platform::Error, e.fehler);
    return e.name;
}

} // namespace teile

} // namespace games
