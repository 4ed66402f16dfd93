/*
 * Saves a game file under a name that may already exist in the list or on disk in another letter
 * case, and tests whether a file holds given bytes. namensgleichSpeichern first checks that every
 * file of that name may be replaced, then asks about overwriting, then writes through the
 * callback. Only after a good write does it remove the copies in other letter cases.
 * tippsAlsSpielSpeichern builds the prefixed name from the game profile and supplies the writer
 * that stores the records.
 */
#include "games/spielsichern.h"

#include "core/safewrite.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/spieldatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace games {

QStringList gleicheDateien(const QString& ordner, const QString& dateiname)
{
    QStringList out;
    // Folders too: one of the name stands where the game would go.
    const QStringList alle = QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& d : alle)
        if (d.compare(dateiname, Qt::CaseInsensitive) == 0)
            out.append(d);
    return out;
}

bool gespeichertIn(const QString& ordner, const QString& dateiname, const QByteArray& inhalt)
{
    for (const QString& d : gleicheDateien(ordner, dateiname)) {
        QFile f(QDir(ordner).filePath(d));
        // The size is compared first, so a file of another length is never read.
        if (core::lesenOeffnen(f) && f.size() == inhalt.size() && f.readAll() == inhalt)
            return true;
    }
    return false;
}

SpielSichern namensgleichSpeichern(const QString& ordner, const QString& name, const QStringList& liste,
                                   const std::function<bool()>& ueberschreiben,
                                   const std::function<bool(QString* grund)>& schreiben)
{
    SpielSichern e;
    e.name = name;
    const QString dateiname = name + QStringLiteral(".dat");
    for (const QString& eintrag : liste)
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            e.entfernt.append(eintrag);
    const QStringList vorhanden = gleicheDateien(ordner, dateiname);
    // Every file the save replaces or removes may be: else nothing is asked, written or removed.
    QStringList pfade;
    for (const QString& d : vorhanden)
        pfade.append(QDir(ordner).filePath(d));
    if (!core::namensgleicheErsetzbar(QDir(ordner).filePath(dateiname), pfade, &e.fehler)) {
        // Each early return clears entfernt, so the caller takes nothing out of the list unless
        // the save went through. art stays Fehler here.
        e.entfernt.clear();
        return e;
    }
    if (!e.entfernt.isEmpty() || !vorhanden.isEmpty()) {
        // The question is asked only when something of that name exists in the list or on disk.
        if (!ueberschreiben()) {
            e.art = SpielSichern::NichtGewollt;
            e.entfernt.clear();
            return e;
        }
    }
    if (!schreiben(&e.fehler)) {
        e.entfernt.clear();
        return e;
    }
    // The new file is in place: a file of the same name in another letter case would
    // otherwise stand beside it as a second file of that name.
    for (const QString& d : vorhanden)
        if (d != dateiname) {
            const QString weg = core::dateiLoeschen(QDir(ordner).filePath(d), QFileInfo(d).completeBaseName());
            if (!weg.isEmpty())
                e.fehler += weg;
        }
    e.art = SpielSichern::Gespeichert;
    return e;
}

SpielSichern tippsAlsSpielSpeichern(int spielArt, const QString& getippt, const std::vector<core::GameRecord>& tipps,
                                    const QStringList& liste, const std::function<bool()>& ueberschreiben)
{
    const core::GameProfile* profil = core::profil(spielArt);
    // Without a profile, the name is the typed text alone.
    const QString name = (profil ? QLatin1String(profil->filePrefix) : QLatin1String()) + getippt;
    if (!profil || !core::spielNameGueltig(getippt)) {
        SpielSichern e;
        e.name = name;
        e.fehler = core::spielNichtGespeichert(name, QStringLiteral("ungültiger Name"));
        return e;
    }
    SpielSichern e = namensgleichSpeichern(core::modul().pfad(QStringLiteral("/Spiele")), name, liste, ueberschreiben,
                                           [&](QString* grund) {
                                               return core::spielSpeichern(core::spielDateiPfad(name), tipps, grund);
                                           });
    // Only a failure gets the full message; NichtGewollt and Gespeichert keep fehler as it is.
    if (e.art == SpielSichern::Fehler)
        e.fehler = core::spielNichtGespeichert(name, e.fehler);
    return e;
}

} // namespace games
