#pragma once
// Deleting the newest draws of the current game: the last n records are cut off
// the draws file and the winners file together. No widgets.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace draws {

// The counts the editor offers: "1" to "9", never more than there are draws.
QStringList loeschAnzahlen(int anzahlZiehungen);

struct Gekuerzt {
    QByteArray ziehungen;
    QByteArray treffer;
    int behalten = 0;
};

// Both files cut to the first count − n draws. The winners file gets exactly as
// many records; draws whose winners were never saved get zero winners.
Gekuerzt letzteAbschneiden(const QByteArray& ziehungen, const QByteArray& treffer, int n);

// Deletes the last n draws of the current game (n one of loeschAnzahlen). Both
// new files are complete before either old one is replaced; afterwards the
// period ends with the new last draw. With either file closed (a reopen that
// failed) nothing is deleted: the message names the file. False with a message
// when nothing was deleted, or when the shortened files are on disk but could
// not be opened again: *geloescht tells which (true on success too).
bool letzteZiehungenLoeschen(int n, QString* fehler = nullptr, bool* geloescht = nullptr);

} // namespace draws
