#pragma once
// The new content of a file that cannot be exchanged by a rename: its owner,
// group or bits could not be given to a new file (the user's own file in a group
// the user is not in, another user's file the user may write through its group
// or as one of everyone). The file keeps all three; the content goes into the
// file itself, as editors do in that case, without ever leaving a mix of old and
// new:
//   1. the new content stands whole and synced beside the file, under the
//      program's mark (the safe writer's or the printer's work file);
//   2. the room for it is reserved in the file, so a full disk refuses before
//      the first byte is overwritten;
//   3. a note ".zifferon-kopie-XXXXXX" beside the files names each work file and
//      the file it goes into, each with what it is (device and inode, length) and
//      a checksum of every page of its old and of its new content; once it is
//      whole on disk the new content counts. Its writer holds a lock on it until
//      it goes, so no other process ever does the same copy a second time;
//   4. each work file is copied into its file, which is then synced;
//   5. the note goes, then the work files.
// A kill or power cut before the note is whole leaves every file old; after it,
// a later start, or any of the user's writers before it touches such a file,
// finishes the copies, but only over what the interrupted copy left: a file
// whose every page is old or new. A file written since (replaced, or changed in
// place) keeps that later content, and the note goes. Files copied together
// (the draws and winners) share one note: all old or all new.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace core {

struct Einspielung {
    QString arbeit; // the synced work file, in the folder of `ziel`
    QString ziel;   // the file that gets its content (no link)
};

// Copies each work file into its file as described above. The files must lie in
// one folder. On failure false with the German reason; the files keep their old
// content (and the room reserved for the new one is given back), or where that
// cannot be put back the note stays for the next start, which completes the new
// content (*offen true, and the reason says so). The work files are removed on
// success only.
bool einspielen(const std::vector<Einspielung>& dateien, QString* grund, bool* offen = nullptr);

// The name of a new note, its six characters taken from `zufall`.
QString kopieVermerkName(quint64 zufall);
// Whether `name` is a note of copies that were begun.
bool istKopieVermerk(const QString& name);

// Finishes in the folder `ordner` the copies of every whole note of the user's
// own that no running process holds (a note that is not whole and older than ten
// minutes was never valid and goes). Only regular files are opened, never
// waiting on one, and only the files the note was written for: the work file of
// the user's own, not linked elsewhere, into the very file it was meant for,
// where every page is still old or new. A file changed since keeps its content.
// The note and its work files then go; a note whose copies cannot be finished
// (a file that may no longer be written, a work file missing or swapped) stays.
// Other users' notes are left to them. Returns how many notes were finished.
int kopienBeenden(const QString& ordner);

// The work files that the notes in `ordner` still name: the start-up must keep them.
QStringList vermerkteArbeitsDateien(const QString& ordner);

// Asked before the file `pfad` is read or written: the user's own interrupted
// copies into it are finished first (waiting a little for one that another
// running process is doing). false with the German reason where the file is
// not whole: part old and part new from a copy that cannot be finished, or from
// another user's interrupted copy, which only that user's next start completes.
// The finished note and its work files go with `aufraeumen` unless the folder
// is reached through a link; without (a folder the user chose, outside the
// program's) they stay, as left-overs there always do.
bool kopienVorDemZugriff(const QString& pfad, QString* grund, bool aufraeumen = true);

} // namespace core
