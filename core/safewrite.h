#pragma once
// The one way a whole file is rewritten: into a temporary file beside it, forced
// to disk, then exchanged with the old one in one step (renamed into place where
// there is none) and the folder forced to disk too; only then does the old
// content go. Neither a crash nor a power cut leaves a half-written or empty
// file, and a refused folder sync puts the old file back where it can (see
// ErsatzDatei::festschreiben); where it cannot, the reason says so.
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

    // Creates the work file, with the group and rights of the file it replaces
    // (eigentumUebernehmen). A read-only old file is refused (its reason
    // schreibschutzText), as is a folder without rights, and an old file whose
    // owner or group would lose a right to it.
    bool oeffnen();
    // Writes what is buffered and forces it to disk; false when either fails.
    // Done by festschreiben() as well; files that belong together call it for
    // each before the first of them is renamed.
    bool sichern();
    // sichern(), then closes, takes the old file's place, forces the folder to
    // disk and removes the old content. A failed last write or sync is never
    // renamed; a refused folder sync puts the old file back where it can.
    bool festschreiben();
    void verwerfen();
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
};

// The steps that put a new file on disk under its name, in their order.
enum class Schritt {
    DatenSichern,  // the file's data forced to disk
    Benennen,      // an unnamed work file gets its work name
    Umbenennen,    // the work file takes the old file's name (or gives it back)
    OrdnerSichern, // the folder forced to disk, so the new name survives a power cut
    Oeffnen,       // a record file opened to be written in place (RecordFile::oeffnen)
    Besitz,        // a work file gets the old file's group (and, for root, its owner)
    Rechte,        // a work file gets its bits
};
// The one test seam of the writers: asked before each step with the file's
// path (the folder's for OrdnerSichern); a non-zero errno makes the step fail
// with that error. Empty (the default): every step goes ahead.
void setSchrittNaht(std::function<int(Schritt, const QString&)> naht);
// What the seam answers for step `s` of `pfad`: 0, or the errno the step fails with.
int schrittNahtFehler(Schritt s, const QString& pfad);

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

// Added to the reason of a failed write whose old content of `pfad` could not
// be put back: the new content, or part of it, stands in its place.
QString nichtWiederhergestellt(const QString& pfad);

// The file a write to `ziel` replaces: `ziel` itself (absolute), or where it is
// a link, the file at the end of its chain (made where the chain ends in no
// file yet), so every link stays. Empty for a loop, or a chain longer than the
// system itself follows: there is no file to write.
QString verknuepfungsZiel(const QString& ziel);
// The reason when verknuepfungsZiel() finds no file.
QString verknuepfungenOhneZiel();

// Whether the user running the program may replace the file `pfad` (a file not
// there yet may be made), checked before any write over it: the folder's rights
// alone would let the exchange replace a file the user may not write. false with
// the German reason in `grund`: schreibschutzText when its rights or, for root,
// its bits forbid it.
bool ersetzbar(const QString& pfad, QString* grund);

// The reason when the old file `pfad` that a write would replace may not be
// written: `fehler` the errno of the check for the right to write (0 when only
// the file's bits forbid it, which root would ignore), `besitzer` its owner,
// `ich` the user running the program.
QString schreibschutzText(const QString& pfad, int fehler, unsigned besitzer, unsigned ich);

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

// The owner, group and bits of a file.
struct Eigentum {
    uid_t besitzer = 0;
    gid_t gruppe = 0;
    mode_t rechte = 0; // with the special bits (07777)
};
// Who would lose a right to read or write with the new file in place of the old one.
enum class Verlust { Keiner, Besitzer, Gruppe };
struct Ersatz {
    mode_t rechte = 0;                // the bits the new file gets
    Verlust verlust = Verlust::Keiner;
    mode_t verloren = 0;              // what the loser could do and could no longer (S_IROTH, S_IWOTH)
};
// The bits of a new file that belongs to `neu` (as far as the user could give it
// the old file's owner and group) in place of the old file `alt`, so that
// everyone who could read or write the old file can the new one: the old bits;
// where the owner changed, the new owner's include what the user had through the
// class it wrote the old file in (its group's with `ichInAlterGruppe`, else
// everyone's); where the group changed, the group's include everyone's. Still
// lost (`verlust`): the old owner's rights, in the class it falls into now (the
// new group's with `besitzerInNeuerGruppe`, else everyone's); the old group's
// where they went beyond everyone's. Root, as old owner, loses nothing.
Ersatz ersatzRechte(const Eigentum& alt, uid_t neuerBesitzer, gid_t neueGruppe, bool ichInAlterGruppe,
                    bool besitzerInNeuerGruppe);

// A new file open as `fd` that is to replace the regular file `alt` at `pfad`
// gets its group where the user may give it (a member may; root gives the owner
// too), then the bits of ersatzRechte(), each result checked: false with the
// German reason, before anything is renamed, when someone who could read or
// write the old file could not the new one, or a step fails. `mitRechten`
// false: the bits are only decided, in *rechte, and given by rechteGeben()
// later (a work file that must stay writable until it is written).
bool eigentumUebernehmen(int fd, const QString& pfad, const struct stat& alt, bool mitRechten, mode_t* rechte,
                         QString* grund);
// Gives the file open as `fd` at `pfad` the bits `rechte`; false with the German reason.
bool rechteGeben(int fd, const QString& pfad, mode_t rechte, QString* grund);
// The reasons of eigentumUebernehmen() and rechteGeben(): `wer` the old owner's
// or group's name, `verloren` what it could do and could no longer (S_IROTH, S_IWOTH).
QString besitzerVerliertText(const QString& pfad, const QString& wer, mode_t verloren);
QString gruppeVerliertText(const QString& pfad, const QString& wer, mode_t verloren);
QString rechteNichtGegebenText(const QString& pfad);

// The reason of a failed file operation as shown to the user: our German text,
// never the system's or Qt's English one.
QString dateiFehlerText(QFileDevice::FileError fehler);
// The reason after a write or flush of `datei` failed. A short write (the disk
// filled up during it) leaves Qt's error unset; it is a full disk.
QString schreibFehlerText(const QFileDevice& datei);

} // namespace core
