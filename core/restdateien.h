#pragma once
// Temporary files that an interrupted write left behind: the safe writer's
// "<name>.XXXXXX" beside the file it replaces, the printer's
// ".zifferon-druck-XXXXXX.pdf" beside a PDF. A kill between writing and
// renaming keeps them for good; no folder list may show them.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace core {

// Whether `name` (a file name without its folder) is one the program's writers
// give a temporary file: a name of one of the program's file kinds followed by
// Qt's six-character suffix, or the printer's work file.
bool istRestDatei(const QString& name);

// Removes from the program's folders under `wurzel` the temporary files last
// changed before `bis` (another running copy may be writing the younger ones).
// Returns how many were removed.
int restDateienEntfernen(const QString& wurzel, const QDateTime& bis);
// The same for files older than ten minutes.
int restDateienEntfernen(const QString& wurzel);

} // namespace core
