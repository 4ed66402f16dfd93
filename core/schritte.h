#pragma once
// What every writer of files shares: its steps and their one test seam, the
// folder's sync, and the German reasons of a failed file operation. Below the
// safe writer (core/safewrite.h) and the copy into a file (core/einspielen.h),
// which both build on it.
#include <QFileDevice>
#include <QString>
#include <cerrno>
#include <functional>

namespace core {

// The steps that put a new file on disk under its name, in their order.
enum class Schritt {
    DatenSichern,  // the file's data forced to disk
    Benennen,      // an unnamed work file gets its work name
    Umbenennen,    // the work file takes the old file's name (or gives it back)
    OrdnerSichern, // the folder forced to disk, so the new name survives a power cut
    Oeffnen,       // a record file opened to be written in place (RecordFile::oeffnen)
    Besitz,        // a work file gets the old file's group (and, for root, its owner)
    Rechte,        // a work file gets its bits
    Reservieren,   // the room for the new content is reserved in the file it goes into
    Vermerken,     // the note of the copies is written (core/einspielen.h)
    Einspielen,    // a work file is copied into its file (or the old content put back)
    Aufraeumen,    // the note and the work files go after the copies
};
// The one test seam of the writers: asked before each step with the file's
// path (the folder's for OrdnerSichern); a non-zero errno makes the step fail
// with that error. Empty (the default): every step goes ahead.
void setSchrittNaht(std::function<int(Schritt, const QString&)> naht);
// What the seam answers for step `s` of `pfad`: 0, or the errno the step fails with.
int schrittNahtFehler(Schritt s, const QString& pfad);
// Runs one step unless the seam fails it; returns 0 or the step's errno.
template <typename F>
int schritt(Schritt s, const QString& pfad, F&& tun)
{
    if (const int e = schrittNahtFehler(s, pfad))
        return e;
    return tun() == 0 ? 0 : errno;
}

// Forces the folder `ordner` to disk; 0 or the errno.
int ordnerSichern(const QString& ordner);
// A full disk or quota is its own error; any other refusal is `sonst`.
QFileDevice::FileError fehlerAus(int fehler, QFileDevice::FileError sonst);

// The reason of a failed file operation as shown to the user: our German text,
// never the system's or Qt's English one.
QString dateiFehlerText(QFileDevice::FileError fehler);

// Added to the reason of a failed write whose old content of `pfad` could not
// be put back: the new content, or part of it, stands in its place.
QString nichtWiederhergestellt(const QString& pfad);

// The reason when the old file `pfad` that a write would replace may not be
// written: `fehler` the errno of the check for the right to write (0 when only
// the file's bits forbid it, which root would ignore), `besitzer` its owner,
// `ich` the user running the program.
QString schreibschutzText(const QString& pfad, int fehler, unsigned besitzer, unsigned ich);

// The program's mark on the files its writers leave beside a file while they
// work: hidden, carrying the program's name, so no name a user gives is taken.
// The name of a new work file, its six characters taken from `zufall`.
QString arbeitsDateiName(quint64 zufall);

// Whether `name` (a file name without its folder) is one the program's writers
// give a work file.
bool istRestDatei(const QString& name);

} // namespace core
