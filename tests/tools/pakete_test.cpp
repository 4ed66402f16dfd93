#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs zifferon_pakete as the scripts do (set -euo pipefail) with stand-ins for
// dpkg-query, apt-get and id on the PATH. dpkg-query prints the installed
// packages among those asked and exits 1 when any other is unknown, as on a
// fresh machine. Returns the exit code; `apt` gets the stand-in's calls.
int paketeLauf(const QString& installiert, QString& apt, QString& ausgabe)
{
    QTemporaryDir d;
    const auto skript = [&](const QString& name, const QByteArray& text) {
        QFile f(d.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n" + text);
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeUser);
    };
    skript(QStringLiteral("dpkg-query"),
           "fehlt=0\nshift 2\nfor p in \"$@\"; do\n"
           "  case \" " + installiert.toUtf8() + " \" in *\" $p \"*) echo \"$p ii \";; *) echo \"dpkg-query: no packages found matching $p\" >&2; fehlt=1;; esac\n"
           "done\nexit $fehlt\n");
    skript(QStringLiteral("apt-get"), "echo \"$@\" >> \"" + d.filePath(QStringLiteral("apt.log")).toUtf8() + "\"\n");
    skript(QStringLiteral("id"), "echo 0\n");
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), d.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"),
                                     QStringLiteral("set -euo pipefail; . \"$1\"; zifferon_pakete; echo fertig"),
                                     QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE)});
    EXPECT_TRUE(p.waitForFinished(30000));
    ausgabe = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QFile log(d.filePath(QStringLiteral("apt.log")));
    apt = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

const QString kAlle = QStringLiteral(
    "g++ make cmake qt6-base-dev qt6-charts-dev qt6-qpa-plugins qt6-translations-l10n libgtest-dev "
    "libbenchmark-dev fonts-dejavu-core fonts-liberation python3 poppler-utils strace");

// Packages missing (dpkg-query fails): the step installs exactly those and the
// script goes on; all there: nothing is installed.
TEST(Pakete, InstalliertNurWasFehltUndLaeuftWeiter)
{
    struct Fall {
        QString installiert;
        QString apt;
    };
    const Fall faelle[] = {
        {QStringLiteral("g++ make cmake python3"),
         QStringLiteral("update -qq\ninstall -y -qq qt6-base-dev qt6-charts-dev qt6-qpa-plugins qt6-translations-l10n "
                        "libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation poppler-utils strace\n")},
        {kAlle, QString()},
    };
    for (const Fall& f : faelle) {
        QString apt, ausgabe;
        EXPECT_EQ(paketeLauf(f.installiert, apt, ausgabe), 0) << qPrintable(ausgabe);
        EXPECT_TRUE(ausgabe.contains(QStringLiteral("fertig"))) << qPrintable(ausgabe);
        EXPECT_EQ(apt, f.apt) << qPrintable(f.installiert);
    }
}

} // namespace
