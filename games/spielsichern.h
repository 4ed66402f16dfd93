#pragma once
// Saving the tips of the quick-tips or manual-entry window as a game of the
// game the window was opened for, and deleting a listed game.
#include "core/records.h"
#include "core/safewrite.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace games {

struct SpielSichern {
    enum Art { Gespeichert, NichtGewollt, Fehler } art = Fehler;
    QString name;          // prefix and typed name
    QStringList entfernt;  // list entries the save replaced (to be taken out of the list)
    QString fehler;        // the German message of a failed save; after a save, of an old file left behind
};

// Saves the file `name` ".dat" of `ordner` through `schreiben` (false with its
// reason in `grund`). A name already in `liste`, or a file of that name in any
// letter case, asks `ueberschreiben` first (No: nothing is touched). Any of
// those files the user may not replace or remove refuses the save before the
// question. A file of the name in another letter case is removed only once the
// new one is in place. `fehler` holds the bare reason of a refused or failed
// write; after a save, the message of an old file that could not be removed.
SpielSichern namensgleichSpeichern(const QString& ordner, const QString& name, const QStringList& liste,
                                   const std::function<bool()>& ueberschreiben,
                                   const std::function<bool(QString* grund)>& schreiben);

// Writes the records `tipps` as "/Spiele/" prefix name ".dat" of game
// `spielArt`. A name already listed, or a file of that name in any letter
// case, asks `ueberschreiben` first (No: nothing is touched). The new file
// replaces the old one as a whole; a file of the name in another letter case
// is removed only once the new one is in place.
SpielSichern tippsAlsSpielSpeichern(int spielArt, const QString& getippt, const std::vector<core::GameRecord>& tipps,
                                    const QStringList& liste, const std::function<bool()>& ueberschreiben);

// Files and folders of `ordner` whose name equals `dateiname` ignoring letter case.
QStringList gleicheDateien(const QString& ordner, const QString& dateiname);
// Whether a file `dateiname` of `ordner`, in any letter case, holds exactly
// `inhalt`: tips kept there are saved; deleted or changed outside the window,
// they are not.
bool gespeichertIn(const QString& ordner, const QString& dateiname, const QByteArray& inhalt);

// Deletes a listed file. Empty on success, otherwise the error message naming it.
using core::dateiLoeschen;

} // namespace games
