#pragma once
// The text files of the export window, built in memory and written once:
// lines ended by CR LF, Windows-1252.
#include "core/records.h"
#include "core/spieldatei.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace output {

// The masks of a game's tips and draws.
QString tippMaske(int spielArt);
QString ziehungsKopfEnde(int spielArt);
QString ziehungsMaske(int spielArt);

// Two-digit fields read as one number and put into `maske`; a text that is not
// all digits (a deleted tip "*") stays as stored.
QByteArray feldMaske(QByteArrayView felder, const QString& maske);

// The line of tip t (without CR LF). A tip number reaching column 11 puts the
// numbers on the next line after 10 blanks.
QByteArray tippZeile(int spielArt, qint64 t, QByteArrayView satz);

// The whole text export of a saved game: banner and name, 50 dashes, one line per tip.
// Nothing when the game cannot be read to its end (spiel.leseFehler()).
std::optional<QByteArray> spielText(int spielArt, const QString& spielTitel, const QString& name,
                                    core::SpielDatei& spiel);

// One line of the draws export (without CR LF).
QByteArray ziehungsZeile(int spielArt, const core::DrawRecord& satz);
// The draws export: header, a line " ", then the draws from `bis` down to `von`.
// Records are read only when von <= bis, so an empty history reads none.
QByteArray ziehungenText(int spielArt, int von, int bis, const std::function<core::DrawRecord(int)>& lesen);

// "AT_042-0123.txt": prefix, r with "00#-", count c with "000#".
QString ziehungsDateiName(const QString& praefix, int r, int c);
// The name for drawn number r (1..999) that names no existing file: r itself,
// else the next free number, wrapping after 999. Empty when every number is taken.
QString freierZiehungsDateiName(const QString& praefix, int r, int c,
                                const std::function<bool(const QString& name)>& vorhanden);

// A name the window may write or delete inside an export folder: one plain
// file name, never a path that could leave the folder.
bool exportNameSicher(const QString& name);

} // namespace output
