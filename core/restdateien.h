#pragma once
// Work files that an interrupted write left behind: the safe writer's
// ".zifferon-neu-XXXXXX" beside the file it replaces, the printer's
// ".zifferon-druck-XXXXXX.pdf" beside a PDF. A kill before the exchange with
// the old file (the printer's: any time while it is written) keeps the new
// content under such a name; a kill during the folder's sync after it keeps the
// old content there, with the old file's time, beside the new file that already
// carries the real name. Either way the file under the real name is whole and
// the marked one is only a left-over, unless a note of copies into files
// (".zifferon-kopie-XXXXXX", core/einspielen.h) names it: then it holds the new
// content the start copies in. All these names are hidden and carry the
// program's name, so no name a user gives a file is ever taken for one.
#include "core/schritte.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace core {

// Whether a folder list leaves `name` out: a work file, a note of copies, or a name as older
// versions gave theirs ("AT_1.frd.grjkMT"), which would show a system twice.
bool keinListenEintrag(const QString& name);

// Finishes in the program's folders under `wurzel` the copies into files that
// were begun (kopienBeenden, core/einspielen.h), then removes the work files last
// changed before `bis` (another running copy may be writing the younger ones;
// old content it has just exchanged out carries the old file's time, and should
// it go, that copy's refused folder sync reports the old file as not restored).
// A folder reached through a link is not entered, and only the user's own
// writable plain files are taken. Returns how many were removed.
int restDateienEntfernen(const QString& wurzel, const QDateTime& bis);
// The same for files older than ten minutes.
int restDateienEntfernen(const QString& wurzel);

} // namespace core
