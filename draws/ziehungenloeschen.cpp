/*
 * Deletes the newest draws of the current game by cutting both record files in memory and handing
 * the shortened copies to the module, which replaces the files. letzteAbschneiden does only the
 * byte work. letzteZiehungenLoeschen adds the checks: both files must be open, and n must be one
 * of the counts loeschAnzahlen offers.
 */
#include "draws/ziehungenloeschen.h"

#include "core/module1.h"
#include "core/records.h"

#include <algorithm>

namespace draws {

QStringList loeschAnzahlen(int anzahlZiehungen)
{
    QStringList liste;
    // Example: with 4 draws the list is "1".."4"; with no draws it is empty, so no count is
    // accepted.
    for (int i = 1; i <= std::min(9, anzahlZiehungen); ++i)
        liste.append(QString::number(i));
    return liste;
}

Gekuerzt letzteAbschneiden(const QByteArray& ziehungen, const QByteArray& treffer, int n)
{
    Gekuerzt g;
    const int anzahl = static_cast<int>(ziehungen.size() / core::kDrawRecordLaenge);
    // A negative n counts as 0, and an n above the record count keeps nothing. Example: 20 records
    // with n = 3 keep 17; trailing bytes short of a whole record are dropped by the integer
    // division.
    g.behalten = std::max(0, anzahl - std::max(0, n));
    g.ziehungen = ziehungen.left(static_cast<qsizetype>(g.behalten) * core::kDrawRecordLaenge);
    // The winners file may hold fewer records than the draws file; the missing ones are filled
    // with encoded empty records so both files end with the same count.
    const int mitTreffern = std::min<int>(g.behalten, static_cast<int>(treffer.size() / core::kWinnersRecordLaenge));
    g.treffer = treffer.left(static_cast<qsizetype>(mitTreffern) * core::kWinnersRecordLaenge);
    const QByteArray leer = core::WinnersRecord{}.encode();
    for (int i = mitTreffern; i < g.behalten; ++i)
        g.treffer += leer;
    return g;
}

bool letzteZiehungenLoeschen(int n, QString* fehler, bool* geloescht)
{
    if (geloescht)
        *geloescht = false;
    core::Module1& m = core::modul();
    // A closed file holds no records in memory: shortening that would write
    // empty files over the stored draws or winners.
    if (const QString zu = m.dateienNichtOffen(); !zu.isEmpty()) {
        if (fehler)
            *fehler = zu;
        return false;
    }
    // Matching against the offered list restricts n to 1..min(9, count) with a single test.
    if (!loeschAnzahlen(m.anzahlZiehungen()).contains(QString::number(n))) {
        if (fehler)
            *fehler = QStringLiteral("Es können nur 1 bis 9 der vorhandenen Ziehungen gelöscht werden. ");
        return false;
    }
    const Gekuerzt g = letzteAbschneiden(m.ziehungen.lesenAlles(), m.treffer.lesenAlles(), n);
    return m.ziehungsDateienErsetzen(g.ziehungen, g.treffer, fehler, geloescht);
}

} // namespace draws
