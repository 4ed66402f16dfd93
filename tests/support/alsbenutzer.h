#pragma once
// Runs a program as another user, as root may: what that user would be told.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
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

} // namespace testhilfe
