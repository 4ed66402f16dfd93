// The test command's CTest run as a user without root rights, which it adds
// when it runs as root (as CI does): run on a build of its own with stand-in
// tests.
#include "alsbenutzer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(pfad);
    f.write(text);
}

mode_t bits(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

struct Lauf {
    int code = -1;
    QString ausgabe;
};

// zifferon_ctest_ohne_root on `bau`, as test.sh calls it.
Lauf ohneRoot(const QString& bau)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"),
                                     QStringLiteral("set -euo pipefail; . \"$1\"; zifferon_ctest_ohne_root \"$2\""),
                                     QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE), bau});
    EXPECT_TRUE(p.waitForFinished(-1));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

} // namespace

// A build in a folder only root may enter (a clone in root's home): its tests
// run as "nobody", with a home and a temporary folder of that user's and a
// Python that user may start; the way to the build is open for the run only
// and has its bits back after it; a failed test fails the run; a stop ends
// the tests and the caller and gives the way back as well.
TEST(OhneRoot, CTestLaeuftAlsNobodyUndSchliesstDenWegWieder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    ASSERT_TRUE(QFile::setPermissions(basis, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString privat = basis + QStringLiteral("/privat");
    const QString bau = privat + QStringLiteral("/quelle/build");
    ASSERT_TRUE(QDir().mkpath(bau + QStringLiteral("/tests")));
    ASSERT_TRUE(QDir().mkpath(privat + QStringLiteral("/daten")));
    ASSERT_EQ(::chmod(QFile::encodeName(privat).constData(), 0750), 0);
    // What the stand-in test found, in a folder every user may write.
    const QString aus = basis + QStringLiteral("/aus");
    ASSERT_TRUE(QDir().mkpath(aus));
    ASSERT_EQ(::chmod(QFile::encodeName(aus).constData(), 01777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(basis).constData(), 0700), 0);

    schreiben(bau + QStringLiteral("/CMakeCache.txt"),
              ("CMAKE_HOME_DIRECTORY:INTERNAL=" + privat + "/quelle\nZIFFERON_REAL_DATA:PATH=" + privat + "/daten\n").toUtf8());
    schreiben(bau + QStringLiteral("/CTestTestfile.cmake"), "subdirs(\"tests\")\n");
    schreiben(bau + QStringLiteral("/tests/wer.sh"),
              ("{ id -u; echo \"$HOME\"; echo \"$TMPDIR\"; \"$ZIFFERON_PYTHON\" -c 'import http.server; print(\"python\")'; "
               "ls \"" + privat + "/daten\" >/dev/null && echo daten; } > \"" + aus + "/wer\" 2>&1\n").toUtf8());
    schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
              ("add_test(wer \"/bin/sh\" \"" + bau + "/tests/wer.sh\")\n").toUtf8());
    const mode_t vorher = bits(privat);

    Lauf l = ohneRoot(bau);
    EXPECT_EQ(l.code, 0) << qPrintable(l.ausgabe);
    EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("CTest als Benutzer \"nobody\""))) << qPrintable(l.ausgabe);
    const QStringList wer = QString::fromUtf8(lesen(aus + QStringLiteral("/wer"))).split(u'\n');
    ASSERT_GE(wer.size(), 5) << qPrintable(wer.join(u'\n'));
    EXPECT_EQ(wer[0], QString::number(testhilfe::nobody().uid));
    for (const QString& eigen : {wer[1], wer[2]}) {
        EXPECT_FALSE(eigen.isEmpty());
        EXPECT_FALSE(eigen.startsWith(QStringLiteral("/root")));
        EXPECT_NE(eigen, QDir::tempPath());
    }
    EXPECT_EQ(wer[3], QStringLiteral("python"));
    EXPECT_EQ(wer[4], QStringLiteral("daten"));
    // The way is closed again, and the run's own folders are gone.
    EXPECT_EQ(bits(basis), 0700u);
    EXPECT_EQ(bits(privat), vorher);
    EXPECT_FALSE(QFileInfo::exists(wer[1]));

    // A test that fails fails the run.
    schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
              ("add_test(wer \"/bin/sh\" \"" + bau + "/tests/wer.sh\")\nadd_test(faellt \"/bin/false\")\n").toUtf8());
    l = ohneRoot(bau);
    EXPECT_NE(l.code, 0) << qPrintable(l.ausgabe);
    EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("faellt"))) << qPrintable(l.ausgabe);
    EXPECT_EQ(bits(basis), 0700u);

    // A stop while a test runs ends the test, gives the way back and ends the
    // caller by the stop.
    const QString marke = aus + QStringLiteral("/laeuft");
    schreiben(bau + QStringLiteral("/tests/schlaeft.sh"),
              ("trap 'echo Stopp > \"" + marke + ".ende\"; kill $k; exit 143' TERM\n"
               "echo \"$$ $HOME\" > \"" + marke + ".neu\"; mv \"" + marke + ".neu\" \"" + marke + "\"\n"
               "sleep 300 & k=$!\nwait $k\necho ausgeschlafen > \"" + marke + ".ende\"\n").toUtf8());
    schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
              ("add_test(schlaeft \"/bin/sh\" \"" + bau + "/tests/schlaeft.sh\")\n").toUtf8());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"),
             QStringLiteral("set -euo pipefail; . \"$1\"; zifferon_stufe zifferon_ctest_ohne_root \"$2\" || true; echo weiter"),
             QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE), bau});
    while (!QFileInfo::exists(marke) && p.state() != QProcess::NotRunning)
        QThread::msleep(20);
    const QStringList lauf = QString::fromUtf8(lesen(marke)).trimmed().split(u' ');
    ASSERT_EQ(lauf.size(), 2) << qPrintable(QString::fromUtf8(p.readAll()));
    EXPECT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
    EXPECT_TRUE(p.waitForFinished(-1));
    const QString ausgabe = QString::fromUtf8(p.readAll());
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("weiter"))) << qPrintable(ausgabe);
    EXPECT_TRUE(p.exitStatus() == QProcess::CrashExit || p.exitCode() == 143) << p.exitCode();
    // The stand-in was stopped (by the stop, or by CTest ending it harder on
    // a slow machine), not left to sleep its time: gone when the run ends.
    const pid_t test = static_cast<pid_t>(lauf[0].toInt());
    ASSERT_GT(test, 0);
    EXPECT_TRUE(::kill(test, 0) != 0 || lesen(QStringLiteral("/proc/%1/stat").arg(test)).contains(") Z "))
        << "the stand-in test still runs";
    EXPECT_NE(lesen(marke + QStringLiteral(".ende")), "ausgeschlafen\n");
    EXPECT_EQ(bits(basis), 0700u);
    EXPECT_EQ(bits(privat), vorher);
    EXPECT_FALSE(QFileInfo::exists(lauf[1]));
}

// The test command adds that run when it runs as root, and the README says so.
TEST(OhneRoot, TestShRuftEsAlsRootAuf)
{
    QFile test(QStringLiteral(ZIFFERON_QUELLE "/tools/test.sh"));
    ASSERT_TRUE(test.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(test.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("if [ \"$(id -u)\" -eq 0 ]; then\n  zifferon_stufe zifferon_ctest_ohne_root \"$quelle/build\" || fehler=1")))
        << "tools/test.sh";
    QFile readme(QStringLiteral(ZIFFERON_QUELLE "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(readme.readAll()).simplified().contains(
        QStringLiteral("Run as root (as CI does), it runs every CTest test a second time as the user \"nobody\"")))
        << "README.md";
}
