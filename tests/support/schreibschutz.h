#pragma once
// "May not write" made by any user: the user's own file without its write bits
// (0444), the user's own folder without them (0555). Root passes over the bits,
// so the test gives those entries to leser() and acts as leser() while the
// state lives (alsbenutzer.h: as root `nobody`, any other user itself).
#include "alsbenutzer.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace testhilfe {

class OhneSchreibrecht {
public:
    // `gesperrt`: the files and folders the user may not write while this
    // lives; `eigene`: further entries that are the user's (demLeserGeben), so
    // that only the barred ones stand in the way. When `alsNobody` is set the
    // test acts as `nobody` even though nothing is barred (another user's entry
    // in its way): that needs root, else ok() is false.
    explicit OhneSchreibrecht(const QStringList& gesperrt, const QStringList& eigene = {}, bool alsNobody = false)
        : gesperrt_(gesperrt)
    {
        if (alsNobody && ::geteuid() != 0)
            return;
        for (const QString& p : gesperrt + eigene)
            if (!demLeserGeben(p))
                return;
        for (const QString& p : gesperrt)
            if (::chmod(QFile::encodeName(p).constData(), QFileInfo(p).isDir() ? 0555 : 0444) != 0)
                return;
        ok_ = als_.emplace().ok();
    }
    // The rights come back (the test's own user again first), so the test's
    // folder can go.
    ~OhneSchreibrecht()
    {
        als_.reset();
        for (const QString& p : gesperrt_)
            ::chmod(QFile::encodeName(p).constData(), QFileInfo(p).isDir() ? 0755 : 0644);
    }
    bool ok() const { return ok_; }
    OhneSchreibrecht(const OhneSchreibrecht&) = delete;
    OhneSchreibrecht& operator=(const OhneSchreibrecht&) = delete;

private:
    QStringList gesperrt_;
    std::optional<AlsLeserImProzess> als_;
    bool ok_ = false;
};

} // namespace testhilfe
