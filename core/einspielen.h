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
//      the file it goes into; once it is whole on disk the new content counts;
//   4. each work file is copied into its file, which is then synced;
//   5. the note goes, then the work files.
// A kill or power cut before the note is whole leaves every file old; after it,
// the next start finishes the copies the note names (kopienBeenden). Files
// copied together (the draws and winners) share one note: all old or all new.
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
// content, or where that cannot be put back the note stays for the next start,
// which completes the new content (*offen true, and the reason says so).
// The work files are removed on success only.
bool einspielen(const std::vector<Einspielung>& dateien, QString* grund, bool* offen = nullptr);

// The name of a new note, its six characters taken from `zufall`.
QString kopieVermerkName(quint64 zufall);
// Whether `name` is a note of copies that were begun.
bool istKopieVermerk(const QString& name);

// Finishes in the folder `ordner` the copies of every whole note of the user's
// own (a note that is not whole and older than ten minutes was never valid and
// goes): each work file still there is copied into its file, which is synced,
// then the note and the work files go. A note whose copies cannot be finished
// (the file may no longer be written) stays, with its work files. Only plain
// names of that folder are written, never through a link. Returns how many notes
// were finished.
int kopienBeenden(const QString& ordner);

// The work files that the notes in `ordner` still name: the start-up must keep them.
QStringList vermerkteArbeitsDateien(const QString& ordner);

} // namespace core
