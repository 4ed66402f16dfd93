#pragma once
// The one way a whole file is rewritten: into a temporary file beside it, forced
// to disk, then exchanged with the old one in one step (renamed into place where
// there is none) and the folder forced to disk too; only then does the old
// content go. Neither a crash nor a power cut leaves a half-written or empty
// file, and a refused folder sync puts the old file back where it can (see
// ErsatzDatei::festschreiben); where it cannot, the reason says so. A file whose
// owner, group or bits a new file cannot have keeps its place and gets the new
// content copied in, as safely (core/einspielen.h).
#include "core/schritte.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace core {

// The work file of one whole-file write, beside the file it replaces: without
// a name while it is written (where the file system allows it), then under a
// hidden name of the program's own (".zifferon-neu-XXXXXX"), which no user gives
// a file, exchanged with the old file in one step; the old content keeps that
// name until the folder is on disk, then goes. So a kill leaves a marked file
// behind at two moments only: right before the exchange (the new content, the
// old file whole under its name) and during the folder's sync (the old content,
// the new file under the name). A file system without unnamed files (O_TMPFILE)
// names the work file at once: there a kill while it is written leaves part of
// the new content under the mark as well. The real name always holds a whole
// file, and the start-up removes the marked ones by that name.
// Written like any QFile; until festschreiben() the old file stays as it was,
// and without it (or after verwerfen()) the work file goes.
class ErsatzDatei : public QFile {
public:
    explicit ErsatzDatei(const QString& ziel);
    ~ErsatzDatei() override;

    // Creates the work file, with the owner, group and bits of the file it
    // replaces where it can have them (eigentumUebernehmen), else the new content
    // goes into that file itself (einspielen). A read-only old file is refused
    // (its reason schreibschutzText), as is a folder without rights (naming it).
    bool oeffnen();
    // Writes what is buffered and forces it to disk; false when either fails.
    // Done by festschreiben() as well; files that belong together call it for
    // each before the first of them is renamed.
    bool sichern();
    // sichern(), then closes, takes the old file's place, forces the folder to
    // disk and removes the old content. A failed last write or sync is never
    // renamed; a refused folder sync puts the old file back where it can.
    // Where the old file keeps its place, its content is replaced (einspielen).
    bool festschreiben();
    void verwerfen();
    // Whether the new content goes into the old file itself rather than taking its place.
    bool insDateiSelbst() const { return insDateiSelbst_; }
    // sichern(), gives the work file its marked name and closes it: ready to be
    // copied. Its name then is arbeitsDatei(); uebergeben() leaves it to a note
    // that names it, so verwerfen() no longer removes it.
    bool bereitstellen();
    const QString& arbeitsDatei() const { return arbeit_; }
    void uebergeben() { arbeit_.clear(); }
    // Whether the new content stands under the old file's name, even though
    // festschreiben() failed (the old file could not be put back).
    bool umbenannt() const { return umbenannt_; }
    // The German reason after a failed oeffnen(), write, flush or festschreiben(),
    // naming the file when its old content could not be put back (umbenannt()).
    QString fehlerText() const;
    // The same without that addition.
    QString grund() const;
    // The file it replaces: where the name is a link, the file at the end of
    // its chain; empty for a loop of links.
    const QString& ziel() const { return ziel_; }

protected:
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    QString ziel_;
    // What QFile cannot hold itself: a refused old file or a failed rename.
    QFileDevice::FileError eigenerFehler_ = QFileDevice::NoError;
    QString eigenerGrund_; // a reason of its own where the error's text would not be true
    QString arbeit_; // the work file's name once it has one, until the rename
    bool umbenannt_ = false;
    bool gesichert_ = false; // nothing written since the last sync
    bool insDateiSelbst_ = false;
};


// Forces the data of the file open as `fd` at `pfad` to disk.
bool datenSichern(int fd, const QString& pfad, QFileDevice::FileError* fehler);
// Puts `von` in place of `nach` (same folder) and forces the folder to disk.
// When that sync fails the old `nach` is put back and `von` is the work file
// again, so the failure is true; *umbenannt tells that the new content stands
// under `nach` all the same (the old one could not be put back).
bool ersetzen(const QString& von, const QString& nach, QFileDevice::FileError* fehler, bool* umbenannt = nullptr);

// On failure `fehler` gets the German reason (dateiFehlerText).
bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

struct DateiInhalt {
    QString pfad;
    QByteArray inhalt;
};
// Files that belong together: every new file is written completely beside its
// old one before the first is renamed, so a failed write changes none of them
// and a crash leaves at most the moment between the renames. Renamed in the
// given order; when a later rename fails, the files already renamed get their
// old content back (a file that cannot is named in the reason).
struct Umbenennen {
    // The renames as indices into the files, when a pair must keep a rule at
    // every moment (never more winners than draws); empty: the given order.
    // The new files are always written in the given order.
    std::vector<std::size_t> reihenfolge;
    // Called once, right before the first rename: the place to close what holds
    // the old files open. Not called when a new file could not be written.
    std::function<void()> vorher;
};
bool dateienSicherSchreiben(const std::vector<DateiInhalt>& dateien, QString* fehler = nullptr,
                            const Umbenennen& umbenennen = {});

// The file a write to `ziel` replaces: `ziel` itself (absolute), or where it is
// a link, the file at the end of its chain (made where the chain ends in no
// file yet), so every link stays. Empty for a loop, or a chain longer than the
// system itself follows: there is no file to write.
QString verknuepfungsZiel(const QString& ziel);
// The reason when verknuepfungsZiel() finds no file.
QString verknuepfungenOhneZiel();

// Whether the user running the program may write the file `pfad` in place (a
// file not there yet may be made): false with the German reason in `grund`,
// schreibschutzText when its rights or, for root, its bits forbid it.
bool schreibbar(const QString& pfad, QString* grund);
// Whether the user may rewrite the file `pfad` as a whole, checked before any
// such write and before anything is asked: schreibbar(), and for a file that is
// there its folder must take the new content beside it (the reason names the
// folder). The folder's rights alone would let the exchange replace a file the
// user may not write.
bool ersetzbar(const QString& pfad, QString* grund);

// Why the user may not write into the folder `ordner`, `fehler` being the errno
// of the check (schreibenVerwehrt): read-only, another user's, or protected.
QString ordnerSchutzText(const QString& ordner, int fehler);

// Whether the user running the program may remove the file `pfad` from its
// folder (nothing there is no obstacle): the folder's rights decide, and in a
// folder that keeps its files to their owners (the sticky bit) the owner too.
// false with the German reason in `grund`, naming the folder whose right is
// missing.
bool entfernbar(const QString& pfad, QString* grund);
// Removes the file `pfad` (a link itself, not what it points to); false with
// the German reason in `grund` (entfernbar's words where the rights refuse).
bool dateiEntfernen(const QString& pfad, QString* grund);
// Deletes the file a list shows as `name`: empty on success, otherwise the
// message naming it and the reason.
QString dateiLoeschen(const QString& pfad, const QString& name);

// Whether a save to `ziel` may go ahead over `gleiche`, the files of `ziel`'s
// folder whose name equals its own in any letter case (`ziel` among them or
// not): `ziel` is replaced, each other one removed once the new file stands.
// Checked before anything is asked or written; false with the reason of the
// first that may not be replaced (ersetzbar's words, as a save over `ziel`
// itself gets) or removed (entfernbar's).
bool namensgleicheErsetzbar(const QString& ziel, const QStringList& gleiche, QString* grund);

// How a new file takes the place of the regular file `alt` at `pfad`: a work
// file open as `fd` is given the old file's owner (root only) and group, and
// with `mitRechten` its bits, each as the system lets the user. Getauscht: it
// carries all three and can be exchanged by a rename. Einspielen: the system
// left it another owner, group or bits (the user's own file in a group the user
// is not in, another user's file the user may write): the new content goes into
// the file itself (einspielen), which keeps them.
enum class Uebernahme { Getauscht, Einspielen };
Uebernahme eigentumUebernehmen(int fd, const QString& pfad, const struct stat& alt, bool mitRechten);
// Gives the file open as `fd` at `pfad` exactly the bits `rechte` (07777);
// false when the system leaves it others.
bool rechteGeben(int fd, const QString& pfad, mode_t rechte);

// The reason after a write or flush of `datei` failed. A short write (the disk
// filled up during it) leaves Qt's error unset; it is a full disk.
QString schreibFehlerText(const QFileDevice& datei);

} // namespace core
