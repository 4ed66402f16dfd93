#pragma once
// The check of the draws and winners files fetched from the data server:
// nothing local changes unless both files are whole, plausible files of the
// current game.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

namespace draws {

struct DownloadPruefung {
    bool gut = false;
    QString grund;        // why the copy was refused (for the log of a test or a report)
    int ziehungen = 0;    // number of draws
    QDate letztesDatum;   // date of the last draw
};

// The draws file alone: a whole number of 152-byte records, at least one and at
// most 32767, every date valid and later than the one before, every number field
// two digits inside the range of the game, the main numbers and the two stars
// ascending without repeats, every quota from 0 up to a fifteenth of the largest
// 64-bit value (so that no total over the slots overflows).
DownloadPruefung ziehungenPruefen(int spielArt, const QByteArray& ziehungen);
// Both files: the draws as above and a winners file of whole 120-byte records,
// no more of them than draws, every count within the same bounds as the quotas.
DownloadPruefung dateienPruefen(int spielArt, const QByteArray& ziehungen, const QByteArray& treffer);

// Whether the server's copy is worth taking: only when its last draw is later
// than the last local one (or there is no local draw at all).
bool aktualisierungAnbieten(const QDate& lokalLetzte, const QDate& serverLetzte);
// What a pair of draws and winners files holds.
struct DatenStand {
    QDate letzte;      // date of the last draw
    int ziehungen = 0; // draws records
    int treffer = 0;   // winners records
};
// The same, and also when the server's copy ends with the same draw as the local
// one, holds every local draw and has winners records for more draws than the
// local winners file: what an update left behind that was cut short between
// the draws and the winners file.
bool aktualisierungAnbieten(const DatenStand& lokal, const DatenStand& server);

// The address of a file under the server base address; an invalid QUrl when
// the base address is no usable http(s) address.
QUrl serverDateiAdresse(const QString& basis, const QString& dateiName);

// The file name part of a relative path such as "/Ziehungen/Zifferon_AT.dat".
QString dateiNameVon(const QString& relativ);

} // namespace draws
