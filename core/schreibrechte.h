#pragma once
// A program folder the program may read but not write: on a read-only file
// system, or a folder or file of another user (a start with sudo leaves the
// folder to root). The start then ends with a message that says so and what
// to do, not with the one of a broken installation.
#include <QString>

namespace core {

// Whether the errno of an open for writing means the rights or a read-only
// file system: the file is there, the program may not write it.
bool schreibenVerwehrt(int fehler);

// A user's name, or the number when the system knows no name for it.
QString benutzerName(unsigned uid);

// The message of the fatal-error exit when `datei` in the program folder
// `ordner` could not be opened for writing with errno `fehler`
// (schreibenVerwehrt): names the folder and what blocks, the first folder or
// file on the way to `datei` the user may not enter, read or write, and what to
// do by its owner: the user's own gets the rights back (chmod, on that entry
// only), root's is given
// back with sudo chown, another user's stays theirs. `ich` is the user running
// the program (for another than the caller the mode bits decide). tools/pakete.sh
// (zifferon_schreibbar) says the same in the same words.
QString schreibsperreText(int fehler, const QString& ordner, const QString& datei, unsigned ich);
// The same for the user running the program.
QString schreibsperreText(int fehler, const QString& ordner, const QString& datei);

} // namespace core
