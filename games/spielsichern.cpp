#include "games/spielsichern.h"

#include "core/safewrite.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/spieldatei.h"
#include "games/tipzeile.h"

#include <QDir>
#include <QFile>

namespace games {

QStringList gleicheDateien(const QString& ordner, const QString& dateiname)
{
    QStringList out;
    const QStringList alle = QDir(ordner).entryList(QDir::Files);
    for (const QString& d : alle)
        if (d.compare(dateiname, Qt::CaseInsensitive) == 0)
            out.append(d);
    return out;
}

SpielSichern tippsAlsSpielSpeichern(int spielArt, const QString& getippt, const QStringList& zeilen,
                                    const QStringList& liste, const std::function<bool()>& ueberschreiben)
{
    SpielSichern e;
    const core::GameProfile* profil = core::profil(spielArt);
    e.name = (profil ? QLatin1String(profil->filePrefix) : QLatin1String()) + getippt;
    if (!profil || !core::spielNameGueltig(getippt)) {
        e.fehler = core::spielNichtGespeichert(e.name, QStringLiteral("ungültiger Name"));
        return e;
    }
    const QString ordner = core::modul().pfad(QStringLiteral("/Spiele"));
    const QString dateiname = e.name + QStringLiteral(".dat");
    for (const QString& eintrag : liste)
        if (eintrag.compare(e.name, Qt::CaseInsensitive) == 0)
            e.entfernt.append(eintrag);
    const QStringList vorhanden = gleicheDateien(ordner, dateiname);
    if (!e.entfernt.isEmpty() || !vorhanden.isEmpty()) {
        if (!ueberschreiben()) {
            e.art = SpielSichern::NichtGewollt;
            e.entfernt.clear();
            return e;
        }
    }
    core::SpielDateiSchreiber schreiber(core::spielDateiPfad(e.name));
    for (const QString& zeile : zeilen)
        schreiber.schreiben(spielSatzAusZeile(spielArt, zeile));
    QString grund;
    if (!schreiber.abschliessen(&grund)) {
        e.fehler = core::spielNichtGespeichert(e.name, grund);
        e.entfernt.clear();
        return e;
    }
    // The new file is in place: a file of the same name in another letter case would
    // otherwise stand beside it as a second game of that name.
    for (const QString& d : vorhanden)
        if (d != dateiname)
            QFile::remove(ordner + QLatin1Char('/') + d);
    e.art = SpielSichern::Gespeichert;
    return e;
}

QString dateiLoeschen(const QString& pfad, const QString& name)
{
    QFile f(pfad);
    if (!f.exists())
        return QStringLiteral("'%1' ist nicht mehr vorhanden. ").arg(name);
    if (!f.remove())
        return QStringLiteral("'%1' konnte nicht gelöscht werden (%2). ").arg(name, core::dateiFehlerText(f.error()));
    return {};
}

} // namespace games
