#pragma once
// Runs a program as another user, as root may: what that user would be told.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <optional>
#include <QStringList>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace testhilfe {

struct Benutzer {
    uid_t uid;
    gid_t gid;
};

// Runs `programm` with `args` as `wer` (through setpriv when that is not the
// test's own user), `pfadVorne` put before PATH; returns what it wrote to
// stdout and stderr.
inline QString alsBenutzer(const Benutzer& wer, const QString& programm, const QStringList& args,
                           const QString& pfadVorne = {})
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    if (!pfadVorne.isEmpty())
        env.insert(QStringLiteral("PATH"), pfadVorne + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
    if (wer.uid == ::geteuid()) {
        p.start(programm, args);
    } else {
        p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(wer.uid),
                                                       QStringLiteral("--regid=%1").arg(wer.gid),
                                                       QStringLiteral("--clear-groups"), programm}
                                               + args);
    }
    EXPECT_TRUE(p.waitForFinished(-1));
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// A temporary folder every user can reach: a private one (the test command's
// RAM folder) is left for /tmp.
inline QString erreichbarerOrt()
{
    for (QDir weg(QDir::tempPath());; weg.cdUp()) {
        if (!QFileInfo(weg.path()).permission(QFileDevice::ExeOther))
            return QStringLiteral("/tmp");
        if (weg.isRoot())
            return QDir::tempPath();
    }
}

// The user "nobody", when the system has one.
inline std::optional<Benutzer> niemand()
{
    const passwd* p = ::getpwnam("nobody");
    if (!p)
        return std::nullopt;
    return Benutzer{p->pw_uid, p->pw_gid};
}

// The test process itself checks file rights as `wer` while it lives (root
// only): the window under test opens, reads and writes as that user would.
// The folders on the way to `ordner` from the temporary folder on (the test's
// throw-away folders) get the right to pass through for all; one above that
// must have it already.
class ImProzessAls {
public:
    ImProzessAls(const Benutzer& wer, const QString& ordner)
    {
        if (::geteuid() != 0)
            return;
        const QString temp = QDir(QDir::tempPath()).canonicalPath();
        for (QDir weg(QDir(ordner).canonicalPath()); !weg.isRoot() && weg.absolutePath().startsWith(temp); weg.cdUp()) {
            struct stat st;
            const QByteArray p = QFile::encodeName(weg.absolutePath());
            if (::stat(p.constData(), &st) == 0 && !(st.st_mode & S_IXOTH))
                ::chmod(p.constData(), (st.st_mode & 07777) | S_IXOTH);
        }
        gruppen_.resize(static_cast<size_t>(std::max(0, ::getgroups(0, nullptr))));
        gruppen_.resize(static_cast<size_t>(std::max(0, ::getgroups(static_cast<int>(gruppen_.size()), gruppen_.data()))));
        const gid_t g = wer.gid;
        // Real and effective ids both, as the program runs (access() asks the
        // real one); root stays the saved one to come back.
        ok_ = ::setgroups(1, &g) == 0 && ::setresgid(wer.gid, wer.gid, 0) == 0 && ::setresuid(wer.uid, wer.uid, 0) == 0;
        noetig_ = true;
    }
    ~ImProzessAls()
    {
        if (!noetig_)
            return;
        if (::setresuid(0, 0, 0) != 0)
            ADD_FAILURE() << "setresuid(0)";
        EXPECT_EQ(::setresgid(0, 0, 0), 0);
        EXPECT_EQ(::setgroups(gruppen_.size(), gruppen_.data()), 0);
    }
    ImProzessAls(const ImProzessAls&) = delete;
    ImProzessAls& operator=(const ImProzessAls&) = delete;
    bool ok() const { return ok_; }

private:
    std::vector<gid_t> gruppen_;
    bool ok_ = false;
    bool noetig_ = false;
};

} // namespace testhilfe
