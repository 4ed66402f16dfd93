// The game builder's tips: building them, deleting one, reducing them through
// the filter set, saving them as a game and loading a saved game.
#include "systems/form38.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "games/spielsichern.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/tasten.h"
#include "pool/filter.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace systems {

// --- building ------------------------------------------------------------------------------

void Spielbauer::startenKlick()
{
    // When gewechselt() reports true, the click ends here, before any check, message or disabling.
    if (gewechselt())
        return;
    // A non-euro game needs n() of at least 1. A euro game needs n() of at least 5 and m() of at
    // least 2. Each failure shows its own message and returns before any control is disabled.
    if (!art_.euro) {
        if (n() < 1) {
            platform::meldung(platform::Error, QStringLiteral("Es sind keine Spielzahlen vorhanden "));
            return;
        }
    } else {
        if (n() < 5) {
            platform::meldung(platform::Error, QStringLiteral("Es sind nicht genügend Spielzahlen vorhanden "));
            return;
        }
        if (m() < 2) {
            platform::meldung(platform::Error, QStringLiteral("Es sind nicht genügend Sternzahlen vorhanden "));
            return;
        }
    }
    // With the filter box checked, a refusal from pool::filterLaufMoeglich() stops the build with
    // no message from this method.
    if (check1_->isChecked() && !pool::filterLaufMoeglich())
        return;
    if (modus() == Fremd) {
        // Both windows refuse a foreign system that does not fit the pool.
        if (QListWidgetItem* it = list3_->currentItem(); it && core::wertVon(fremdGroesseText(it->text())) != n()) {
            platform::meldung(platform::Error, QStringLiteral("Dieses Spiel benötigt ") + fremdGroesseText(it->text()) +
                                                   QStringLiteral(" Spielzahlen "));
            return;
        }
    }
    // The end button stays off for the whole build and is turned back on at the end whichever
    // branch runs. The early returns above never touch it.
    beenden_->setEnabled(false);
    // Both picks are sorted ascending before anything is built, so every step that reads them sees
    // the same order.
    std::sort(wahlZahlen_.begin(), wahlZahlen_.end());
    std::sort(wahlSterne_.begin(), wahlSterne_.end());
    spzahlen_->setEnabled(false);
    starten_->setEnabled(false);
    garantie_->setEnabled(false);
    spieleListe()->setEnabled(false);
    for (QRadioButton* o : option2_)
        o->setEnabled(false);

    // tipps() returns false only after it has shown an error itself. gemeldet keeps an empty list
    // from adding the keineTipps message on top of it. A cancelled build returns true, so it does
    // get keineTipps, and then neuesSpiel.
    const bool gemeldet = !tipps();
    if (list1_->count() == 0) {
        if (!gemeldet)
            platform::meldung(platform::Information, core::StandardMessage::keineTipps);
        platform::sanduhr(2);
        neuesSpiel();
    } else {
        zustandGebaut();
    }
    beenden_->setEnabled(true);
}

bool Spielbauer::tipps()
{
    // Every build starts from fresh work files with no undecided reduction. aktuelleDatei()
    // therefore points at the work file again.
    arbeitsDateienLoeschen();
    unentschieden_ = false;
    list1_->clear();
    if (warten_) {
        warten_->show();
        warten_->repaint();
    }
    // This guard hides the wait label on every way out of the switch, including each early return.
    // It does nothing when warten_ is null.
    struct WarteLabel {
        QLabel* l;
        ~WarteLabel()
        {
            if (l)
                l->hide();
        }
    } warte{warten_};

    switch (modus()) {
    case System: {
        const int k = klasse();
        // With both boxes checked, the guarantee game is built straight into the work file through
        // garantieSpielZeigen, and no stored system file is read or written.
        if (check2_->isChecked() && check1_->isChecked())
            return garantieSpielZeigen(k);
        const QString name = systemName(n(), k);
        const QString pfad = garantiePfad(name);
        // A stored system is used when its file is there, whatever the list read at opening says.
        if (!QFileInfo::exists(pfad)) {
            QString fehler;
            BauErgebnis b;
            {
                platform::LangeSchleife schleife;
                // The scoped LangeSchleife ends before any message below is shown. The callback
                // returns false once the loop reports a cancel, which stops systemBauen.
                b = systemBauen(n(), volleKlasse(), k, pfad, &fehler, [&](qint64 zeilen, qint64 untersucht) {
                    // Progress is shown only when k is below volleKlasse(); a full class builds
                    // without row and candidate counts.
                    if (k < volleKlasse()) {
                        // Rows taken and candidates examined, shown when the loop repaints.
                        setAnzahl(zeilen);
                        setLabel94(anzahlText(untersucht));
                    }
                    if (laufHaken)
                        laufHaken();
                    return !schleife.abbrechen();
                });
            }
            if (b == BauErgebnis::Fehler) {
                platform::meldung(platform::Error, fehler);
                return false;
            }
            // Any result other than Gebaut or Fehler, such as a cancel, clears the boxes and
            // returns true. The list is still empty from the clear above, so startenKlick then
            // shows keineTipps and starts a new game.
            if (b != BauErgebnis::Gebaut) {
                text3_->clear();
                setLabel94(QString());
                return true;
            }
            // After a build the label shows the row count of the new file. The name is added to
            // the system list only when no entry matches it exactly, so a rebuild adds no
            // duplicate.
            setLabel94(anzahlText(systemZeilen(pfad)));
            if (systemListe()->findItems(name, Qt::MatchExactly).isEmpty() && (art_.eigeneSystemListe || modus() == System))
                eintragSortiert(systemListe(), name);
        }
        return systemAnwendenUndZeigen(pfad);
    }
    case Zufall:
        return zufallZeigen();
    case Fremd: {
        QListWidgetItem* it = list3_->currentItem();
        if (!it) {
            // Without a selected placeholder this returns true with an empty list, so startenKlick
            // also shows keineTipps and resets.
            platform::meldung(platform::Information, QStringLiteral("kein Platzhalter gewählt "));
            return true;
        }
        return systemAnwendenUndZeigen(core::fremdSystemPfad(it->text()));
    }
    }
    return true;
}

Anwendung Spielbauer::anwendung() const
{
    Anwendung a;
    // The pool is sorted again here, so the rules are ascending even if wahlZahlen_ changed after
    // startenKlick sorted it.
    a.pool = wahlZahlen_;
    std::sort(a.pool.begin(), a.pool.end());
    a.felder = art_.felder;
    a.satzLaenge = satzLaenge_;
    a.mitFilter = check1_->isChecked();
    // Filter values are loaded only with the filter box checked. Slot 0 is set to 0 in both cases,
    // just as reduzierenKlick does.
    if (a.mitFilter)
        a.filter = pool::filterLaden(spielArt_);
    a.filter[0] = 0;
    // Stars go into the rules only for euro games; otherwise a.sterne keeps its default.
    if (art_.euro)
        a.sterne = wahlSterne_;
    return a;
}

bool Spielbauer::garantieSpielZeigen(int k)
{
    const Anwendung a = anwendung();
    text3_->clear();
    einsatzLeeren();
    Ergebnis e;
    {
        platform::LangeSchleife schleife;
        // Tips are written to the work file. The count box follows the tip count, and the second
        // counter is ignored.
        e = garantieSpiel(a, k, arbeitsDatei(), [&](qint64 tipps, qint64) {
            setAnzahl(tipps);
            return !schleife.abbrechen();
        });
    }
    return ergebnisZeigen(e);
}

bool Spielbauer::zufallZeigen()
{
    // Both boxes are locked while the random tips run.
    text2_->setEnabled(false);
    text3_->setEnabled(false);
    const Anwendung a = anwendung();
    // The count is read from text3_ and text2_ before text3_ is emptied two lines below; the other
    // order would read an empty box.
    const qint64 anzahl = zufallsAnzahl(text3_->text(), text2_->text(), preisCent_, art_.euro);
    einsatzLeeren();
    text3_->clear();
    ZufallsErgebnis e;
    {
        platform::LangeSchleife schleife;
        e = zufallsTipps(a, anzahl, arbeitsDatei(), [&](qint64 tipps) {
            setAnzahl(tipps);
            return !schleife.abbrechen();
        });
    }
    if (!e.fehler.isEmpty()) {
        list1_->clear();
        text3_->clear();
        platform::meldung(platform::Error, e.fehler);
        return false;
    }
    // A cancel or the time limit keeps the tips made so far.
    listeFuellen(e.erste, false);
    // A zero tip count leaves the count box as it was.
    if (e.tipps > 0)
        setAnzahl(e.tipps);
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        list1_->setFocus();
    }
    return true;
}

bool Spielbauer::systemAnwendenUndZeigen(const QString& systemPfad)
{
    const Anwendung a = anwendung();
    text3_->clear();
    einsatzLeeren();
    Ergebnis e;
    {
        platform::LangeSchleife schleife;
        // Only the second counter, the tips, is shown; the first is ignored.
        e = systemAnwenden(systemPfad, a, arbeitsDatei(), [&](qint64, qint64 tipps) {
            // The boxes follow when the loop repaints, not per tip.
            setAnzahl(tipps);
            if (laufHaken)
                laufHaken();
            return !schleife.abbrechen();
        });
    }
    return ergebnisZeigen(e);
}

bool Spielbauer::ergebnisZeigen(const Ergebnis& e)
{
    // An error clears both views and returns false, so startenKlick adds no keineTipps message. A
    // cancel clears them and returns true, which leads to keineTipps and a new game.
    if (!e.fehler.isEmpty()) {
        list1_->clear();
        text3_->clear();
        platform::meldung(platform::Error, e.fehler);
        return false;
    }
    if (e.abgebrochen) {
        list1_->clear();
        text3_->clear();
        return true;
    }
    listeFuellen(e.erste, false);
    setAnzahl(e.tipps);
    // Only euro games show e.zeilen in label9_4_.
    if (art_.euro)
        label9_4_->setText(anzahlText(e.zeilen));
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        list1_->setFocus();
    }
    return true;
}

void Spielbauer::listeFuellen(const QByteArray& erste, bool geladen)
{
    QStringList zeilen;
    // Each tip is a 14-byte record, and a trailing partial record is dropped by the integer
    // division. Example: 30 bytes give 2 tips and the last 2 bytes are ignored.
    const qsizetype anzahl = erste.size() / 14;
    zeilen.reserve(anzahl);
    for (qsizetype t = 0; t < anzahl; ++t)
        zeilen.append(tippZeile(erste.constData() + t * 14, art_.euro, geladen));
    list1_->clear();
    list1_->addItems(zeilen);
}

void Spielbauer::eintragSortiert(QListWidget* l, const QString& name)
{
    // Nothing here checks for duplicates. Callers look the name up first or remove entries of the
    // same name before adding.
    l->addItem(name); // sorted lists put it in its place
}

// --- deleting a tip ------------------------------------------------------------------------------

void Spielbauer::tippLoeschen()
{
    const int zeile = list1_->currentRow();
    // At least two tips must remain, so the last tip of a file can never be deleted this way.
    if (list1_->count() <= 1 || zeile < 0)
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::tippLoeschen) != platform::Yes)
        return;
    QString fehler;
    // Records are counted from 1, hence zeile + 1. The list row is removed only after the file
    // delete succeeded, so list and file stay in step.
    if (!arbeitsTippLoeschen(aktuelleDatei(), satzLaenge_, zeile + 1, &fehler)) {
        platform::meldung(platform::Error, fehler);
        return;
    }
    delete list1_->takeItem(zeile);
    const qint64 rest = arbeitsTipps(aktuelleDatei(), satzLaenge_);
    // The list shows the first 32730 tips: the next one moves up into it.
    if (rest >= kListenZeilen && list1_->count() < kListenZeilen) {
        // Example: with 40000 tips, deleting row 5 leaves the list one short. The file record at
        // index kListenZeilen - 1, formerly just past the shown ones, is appended as the new last
        // row. A short read adds nothing.
        const QByteArray s = listenBlock(aktuelleDatei(), satzLaenge_, kListenZeilen - 1, 1);
        if (s.size() == 14)
            list1_->addItem(tippZeile(s.constData(), art_.euro, geladen_));
    }
    setAnzahl(rest, true);
    // The selection moves to the row above. Row 0 stays at 0.
    list1_->setCurrentRow(std::max(0, zeile - 1));
    list1_->setFocus();
}

// --- reduction ------------------------------------------------------------------------------------

QString Spielbauer::aktuelleDatei() const
{
    // While a reduction is undecided, the list shows the reduction file.
    return unentschieden_ ? reduktionsDatei() : arbeitsDatei();
}

void Spielbauer::reduzierenKlick()
{
    // Refused before the question: the answer would change nothing.
    if (!pool::filterLaufMoeglich())
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::neuerFilter) != platform::Yes)
        return;
    // gewechselt() is checked only after the user answered yes.
    if (gewechselt())
        return;
    pool::FilterWerte filter = pool::filterLaden(spielArt_);
    filter[0] = 0;
    // The label shows the work file's total before reducing, and the count box then follows the
    // tips kept.
    const qint64 gesamt = arbeitsTipps(arbeitsDatei(), satzLaenge_);
    setLabel94(anzahlText(gesamt));
    // Every reduction starts from the work file with a new, empty reduction file.
    unentschieden_ = false;
    vorher_->setEnabled(false);
    kueOK_->setEnabled(false);
    list1_->clear();
    // Saving stays off until vorherKlick or kueOKKlick decides the reduction.
    speichern_->setEnabled(false);
    text3_->clear();
    einsatzLeeren();
    Reduktion r;
    {
        platform::LangeSchleife schleife;
        r = reduzieren(arbeitsDatei(), reduktionsDatei(), satzLaenge_, art_.felder, filter,
                       [&](qint64, qint64 behalten) {
                           setAnzahl(behalten);
                           return !schleife.abbrechen();
                       });
    }
    if (!r.fehler.isEmpty()) {
        platform::meldung(platform::Error, r.fehler);
        // An error drops the reduction file and shows the work file again, with no second message.
        vorherKlick(false);
    } else if (r.abgebrochen || r.behalten < 1 || r.behalten >= r.gesamt) {
        // Cancelled, or the reduction would keep every tip or none.
        vorherKlick(true);
    } else {
        // The undecided reduction is now what the list shows, and tip deletes go to the reduction
        // file through aktuelleDatei(). The user decides with vorher_ (drop) or kueOK_ (keep).
        unentschieden_ = true;
        geladen_ = false;
        listeFuellen(r.erste, false);
        setAnzahl(r.behalten);
        vorher_->setEnabled(true);
        kueOK_->setEnabled(true);
    }
    if (list1_->count() > 0)
        list1_->setCurrentRow(0);
    list1_->setFocus();
}

void Spielbauer::vorherKlick(bool melden)
{
    // Dropping the reduction removes its file and reloads at most kListenZeilen tips from the work
    // file. Reduce and save are turned back on.
    QFile::remove(reduktionsDatei());
    unentschieden_ = false;
    if (melden)
        platform::meldung(platform::Information, core::StandardMessage::keineReduzierung);
    geladen_ = false;
    listeFuellen(listenBlock(arbeitsDatei(), satzLaenge_, 0, kListenZeilen), false);
    setAnzahl(arbeitsTipps(arbeitsDatei(), satzLaenge_));
    vorher_->setEnabled(false);
    kueOK_->setEnabled(false);
    reduzieren_->setEnabled(true);
    speichern_->setEnabled(true);
}

void Spielbauer::kueOKKlick()
{
    QString fehler;
    // On success the reduction replaces the work file. The list already shows those tips, so only
    // the total label is updated.
    if (!reduktionUebernehmen(reduktionsDatei(), arbeitsDatei(), &fehler)) {
        // The work file stays; the reduction may still be dropped with "X".
        platform::meldung(platform::Error, fehler);
        return;
    }
    unentschieden_ = false;
    setLabel94(anzahlText(arbeitsTipps(arbeitsDatei(), satzLaenge_)));
    vorher_->setEnabled(false);
    kueOK_->setEnabled(false);
    reduzieren_->setEnabled(true);
    speichern_->setEnabled(true);
}

// --- saving -------------------------------------------------------------------------------------------

void Spielbauer::speichernKlick()
{
    // The four buttons stay off while a name is typed. Enter in text1_ calls speichern, and
    // leaving the box calls text1Verlassen, which turns save and reduce back on.
    for (QPushButton* b : {speichern_, vorher_, kueOK_, reduzieren_})
        b->setEnabled(false);
    text1_->setValidator(namensPruefer_);
    text1_->clear();
    text1_->setEnabled(true);
    text1_->setFocus();
    label100_->setText(core::fussText());
}

void Spielbauer::speichern()
{
    const QString name = text1_->text();
    // An empty or invalid name returns silently, leaving the box open for editing.
    if (name.isEmpty() || !core::spielNameGueltig(name))
        return;
    // The file name is the game's prefix followed by the typed name.
    const QString voll = praefix_ + name;
    QListWidget* spiele = spieleListe();
    // A game of that name on disk, whatever its letter case and whatever the list says.
    const QDir ordner(core::modul().pfad(QStringLiteral("/Spiele")));
    const QStringList gleich = games::gleicheDateien(ordner.path(), voll + QStringLiteral(".dat"));
    QStringList gleichePfade;
    for (const QString& d : gleich)
        gleichePfade.append(ordner.filePath(d));
    const QString ziel = ordner.filePath(voll + QStringLiteral(".dat"));
    // Every game the save replaces or removes may be: else nothing is asked, written or removed.
    QString schutz;
    if (!core::namensgleicheErsetzbar(ziel, gleichePfade, &schutz)) {
        platform::meldung(platform::Error, core::spielNichtGespeichert(name, schutz));
        text1_->setFocus();
        return;
    }
    // The overwrite question is asked only when a file of that name exists in some letter case.
    if (!gleich.isEmpty() &&
        platform::meldung(platform::Question, core::StandardMessage::ueberschreiben) != platform::Yes) {
        text1_->setFocus();
        return;
    }
    std::optional<std::vector<int>> traum;
    // Only non-euro games with traum_ set pass the star picks along; otherwise the optional stays
    // empty.
    if (!art_.euro && traum_)
        traum = wahlSterne_;
    QString fehler;
    bool ok;
    {
        platform::LangeSchleife warten;
        ok = spielAusArbeit(arbeitsDatei(), satzLaenge_, ziel, traum, &fehler);
    }
    if (!ok) {
        // The work file, the name and any old game stay; the reason says so
        // should the old game not come back after a refused folder sync.
        platform::meldung(platform::Error, core::spielNichtGespeichert(name, fehler));
        text1_->setFocus();
        return;
    }
    // Yes replaced the game of that name in any letter case.
    QString zurueck;
    // The file with the exact new name was written over. Only same-name files in another letter
    // case are removed, and their error texts are collected into one message.
    for (const QString& d : gleich)
        if (d != voll + QStringLiteral(".dat"))
            zurueck += core::dateiLoeschen(ordner.filePath(d), QFileInfo(d).completeBaseName());
    if (!zurueck.isEmpty()) // saved, but the old game of another letter case stays
        platform::meldung(platform::Error, zurueck);
    // List entries are compared without case and removed from the bottom up, so the indices still
    // ahead stay valid.
    for (int i = spiele->count() - 1; i >= 0; --i)
        if (spiele->item(i)->text().compare(voll, Qt::CaseInsensitive) == 0)
            delete spiele->takeItem(i);
    // A saved game ends the build: the work file is removed and the window starts a new game.
    QFile::remove(arbeitsDatei());
    eintragSortiert(spiele, voll);
    platform::meldungGespeichert(name);
    text1_->clear();
    text1_->setEnabled(false);
    neuesSpiel();
}

void Spielbauer::text1Verlassen()
{
    text1_->clear();
    text1_->setEnabled(false);
    // Save needs tips in the list. Reduce also needs the filter box checked.
    speichern_->setEnabled(list1_->count() > 0);
    reduzieren_->setEnabled(list1_->count() > 0 && check1_->isChecked());
    label100_->clear();
}

// --- saved games ------------------------------------------------------------------------------------------

void Spielbauer::spielLoeschen()
{
    QListWidget* spiele = spieleListe();
    QListWidgetItem* it = spiele->currentItem();
    if (!it || !it->isSelected())
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::spielLoeschen) != platform::Yes)
        return;
    const QString name = it->text();
    // The name is checked from its fourth character on; a failing name is left alone with no
    // message.
    if (!core::spielNameGueltig(name.mid(3)))
        return;
    const QString pfad = core::spielDateiPfad(name);
    // dateiLoeschen returns an empty text on success and an error text otherwise.
    const QString fehler = core::dateiLoeschen(pfad, name);
    if (!fehler.isEmpty()) {
        platform::meldung(platform::Error, fehler);
        // A game still there stays listed; one gone behind the window's back leaves the list.
        if (QFile::exists(pfad))
            return;
    }
    delete spiele->takeItem(spiele->row(it));
    spiele->setCurrentItem(nullptr);
    // After a delete nothing is selected, except in euro games, where the first entry is selected
    // when one is left.
    if (art_.euro && spiele->count() > 0)
        spiele->setCurrentRow(0);
}

void Spielbauer::spielLaden()
{
    QListWidget* spiele = spieleListe();
    QListWidgetItem* it = spiele->currentItem();
    if (!it || !it->isSelected() || !spiele->isEnabled())
        return;
    if (gewechselt())
        return;
    const QString eintrag = it->text();
    const QString pfad = core::spielDateiPfad(eintrag);
    spiele->setEnabled(false);
    zellenLeeren();
    // The tip count comes from the file size over the record length, by integer division.
    const qint64 gesamt = QFileInfo(pfad).size() / core::kGameRecordLaenge;
    setLabel94(anzahlText(gesamt));
    label9_4_->repaint();
    if (gesamt > kListenZeilen)
        platform::meldung(platform::Information, core::StandardMessage::nurErste32730);
    Geladen g;
    {
        platform::LangeSchleife schleife;
        // The game is copied into the work file while text3_ counts the tips read. A cancel
        // returns false from the callback.
        g = spielInArbeit(pfad, arbeitsDatei(), satzLaenge_, art_.felder, art_.euro, [&](qint64 t) {
            text3_->setText(anzahlText(t));
            return !schleife.abbrechen();
        });
    }
    if (!g.fehler.isEmpty()) {
        platform::meldung(platform::Error, g.fehler);
        text3_->clear();
        setLabel94(QString());
        // After an error the list of games is enabled again.
        laden();
        spiele->setEnabled(true);
        return;
    }
    if (g.abgebrochen) {
        list1_->clear();
        label9_4_->clear();
        text3_->clear();
        return;
    }
    geladen_ = true;
    // The second argument is true only for non-euro games.
    listeFuellen(g.erste, !art_.euro);
    for (int z : g.zahlen)
        zelleZeigen(z);
    for (int s : g.sterne)
        sternZeigen(s);
    zaehlerZeigen(static_cast<int>(g.zahlen.size()), static_cast<int>(g.sterne.size()));
    setAnzahl(g.tipps);
    spzahlen_->setEnabled(false);
    starten_->setEnabled(false);
    garantie_->setEnabled(false);
    for (QRadioButton* o : option2_)
        o->setEnabled(false);
    text1_->setValidator(nullptr); // shows the full name, prefix and all
    text1_->setText(eintrag);
    text1_->setEnabled(false);
    // setChecked does not emit clicked, so check1Klick is called to do what a click on the box
    // would do.
    if (!check1_->isChecked()) {
        check1_->setChecked(true);
        check1Klick();
    }
    neues_->setEnabled(true);
    reduzieren_->setEnabled(true);
    // A loaded game is saved again after a reduction, whose "OK" or "X" enables saving.
    speichern_->setEnabled(false);
}

// --- keys ----------------------------------------------------------------------------------------------------

bool Spielbauer::eventFilter(QObject* ziel, QEvent* e)
{
    QListWidget* spiele = spieleListe();
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // F2 in the tip list deletes the current tip. F2 in the game list deletes a game, and
        // Enter loads it.
        if (ziel == list1_ && k->key() == Qt::Key_F2) {
            tippLoeschen();
            return true;
        }
        if (ziel == spiele) {
            if (k->key() == Qt::Key_F2) {
                spielLoeschen();
                return true;
            }
            if (platform::istEnter(k->key())) {
                spielLaden();
                return true;
            }
        }
        if (ziel == text1_) {
            // Backspace empties the whole name box, and Enter saves.
            if (k->key() == Qt::Key_Backspace) {
                text1_->clear();
                return true;
            }
            if (platform::istEnter(k->key())) {
                speichern();
                return true;
            }
        }
        if (ziel == text3_ || ziel == text2_) {
            // Digits only, the stake also "." and the decimal comma it is read
            // with; Backspace is dropped as well.
            if (k->key() == Qt::Key_Backspace || platform::fremdeTaste(*k, ziel == text2_ ? u".," : u""))
                return true;
        }
    } else if (e->type() == QEvent::MouseButtonPress) {
        // Clicking either enabled input box empties the other one, text3_ directly and text2_'s
        // side through einsatzLeeren.
        if (ziel == text2_ && text2_->isEnabled())
            text3_->clear();
        else if (ziel == text3_ && text3_->isEnabled())
            einsatzLeeren();
    } else if (e->type() == QEvent::FocusOut) {
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        // A message box taking the focus is no leaving.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            if (ziel == text1_ && text1_->isEnabled())
                text1Verlassen();
            else if (ziel == spiele)
                spiele->clearSelection();
        }
    }
    // Mouse and focus events, and every key not consumed above, go on to the base filter.
    return QWidget::eventFilter(ziel, e);
}

} // namespace systems
