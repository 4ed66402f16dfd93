#pragma once
// Runs a program, or this process for a while, as another user, as root may:
// what that user would be told.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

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

// The ids of `nobody`.
inline Benutzer nobody()
{
    const passwd* pw = ::getpwnam("nobody");
    return pw ? Benutzer{pw->pw_uid, pw->pw_gid} : Benutzer{65534, 65534};
}

// While it lives, this process acts as `nobody` (its effective ids only), so
// that file rights count as for any user; root again afterwards. gueltig()
// is false when the test does not run as root.
class AlsNobody {
public:
    AlsNobody()
    {
        gueltig_ = ::geteuid() == 0 && ::setegid(wer_.gid) == 0;
        if (gueltig_ && ::seteuid(wer_.uid) != 0) {
            gueltig_ = false;
            EXPECT_EQ(::setegid(gid_), 0);
        }
    }
    ~AlsNobody()
    {
        if (gueltig_) {
            EXPECT_EQ(::seteuid(uid_), 0);
            EXPECT_EQ(::setegid(gid_), 0);
        }
    }
    bool gueltig() const { return gueltig_; }
    AlsNobody(const AlsNobody&) = delete;
    AlsNobody& operator=(const AlsNobody&) = delete;

private:
    const uid_t uid_ = ::geteuid();
    const gid_t gid_ = ::getegid();
    const Benutzer wer_ = nobody();
    bool gueltig_ = false;
};

// A file whose size promises more than a read gives (a kernel file of 4096
// bytes that reads as a few): a game linked to it cannot be read to its end.
// Empty when the system has none.
inline QString kurzGeleseneDatei()
{
    for (const char* p : {"/sys/kernel/profiling", "/sys/kernel/address_bits", "/sys/kernel/fscaps"}) {
        QFile f(QString::fromLatin1(p));
        if (f.size() >= 140 && f.open(QIODevice::ReadOnly) && f.read(140).size() < 14)
            return f.fileName();
    }
    return {};
}

} // namespace testhilfe
