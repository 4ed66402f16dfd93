#pragma once
// Taking the date of a draw in the draw editor: the check of the typed date,
// the draw days of each game and the search of a draw by its date. No widgets.
#include "core/datum.h"
#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace core {
class RecordFile;
}

namespace draws {

// Whether weekday w (1 Sunday .. 7 Saturday) is a regular draw day of the game.
bool istZiehungstag(int spielArt, int wochentag);

enum class DatumFehler {
    Keiner,
    JahrUnvollstaendig, // fewer than four year digits
    JahrAusserhalb,     // outside 1930..2029: a two-digit year could not hold it
    Unmoeglich,         // a day the month does not have (31.04., 29.02. of a common year)
};

struct GetipptesDatum {
    DatumFehler fehler = DatumFehler::Keiner;
    QDate datum;  // valid exactly when fehler is Keiner
    QString kurz; // "dd.mm.yy": the key of the draw and its drawDate
    QString lang; // "dd.mm.yyyy" as typed, also when the date is impossible
};

// Reads the three date boxes (values by their leading digits).
GetipptesDatum datumPruefen(const QString& tage, const QString& monat, const QString& jahr);


// The first draw 1..count whose date is on or after `datum`; count + 1 when there is none.
int suchen1(const core::RecordFile& ziehungen, const QDate& datum);

enum class Datumsart {
    Vorhanden,         // a stored draw has exactly this date: correct it
    Neu,               // a new draw behind the last one
    FalscherWochentag, // a new date on no draw day of the game, without "Bonus Runde"
    VorLetzterZiehung, // a new date that is not behind the last draw
};

struct DatumsEinordnung {
    Datumsart art;
    int satz; // the record of the stored draw, or count + 1 for a new one
};

// Where a valid typed date belongs in the draws file of game `spielArt`.
DatumsEinordnung datumEinordnen(const core::RecordFile& ziehungen, int spielArt, const GetipptesDatum& d,
                                bool bonusRunde);

// The highest year the year box admits while it is typed: the year of the last
// draw + 1, or this year + 1 while the file holds no draw.
int hoechstesJahr(const core::RecordFile& ziehungen, const QDate& heute);

// The editor's date message: "falsche Datums-Eingabe (" what ") ".
QString datumsFehlerText(const QString& was);

// " dddd, dd.mm.yyyy" of a draw, as the frame "letzte Eingabe" shows it.
QString letzteEingabeText(const QDate& d);

} // namespace draws
