// The test command's CTest run as a user without root rights, which it adds
// when it runs as root (as CI does): run on a build of its own with stand-in
// tests.
#include "alsbenutzer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
#include <utility>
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

// The record folder of the run's bits, the test's own: a run of the test
// command meanwhile keeps its own.
const QString& aktenOrdner()
{
    static QTemporaryDir d;
    static const QString akte = d.filePath(QStringLiteral("akte"));
    return akte;
}

// Starts `befehl` in bash with tools/pakete.sh as $1 and `args` after it,
// through the program `vorne` where one is given (strace, unshare), with the
// record folder `akte`.
void starten(QProcess& p, const QString& befehl, const QStringList& args, const QString& frist = QStringLiteral("5"),
             const QStringList& vorne = {}, const QString& akte = aktenOrdner())
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZIFFERON_OHNE_ROOT_AKTE"), akte);
    env.insert(QStringLiteral("ZIFFERON_STOPPFRIST"), frist);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList aufruf = vorne
        + QStringList{QStringLiteral("bash"), QStringLiteral("-c"), QStringLiteral("set -euo pipefail; . \"$1\"; ") + befehl,
                      QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE)}
        + args;
    p.start(aufruf.first(), aufruf.mid(1));
}

// zifferon_ctest_ohne_root on `bau`, as test.sh calls it (after `vorher`,
// through `vorne`).
Lauf ohneRoot(const QString& bau, const QStringList& vorne = {}, const QString& akte = aktenOrdner(),
              const QString& vorher = {})
{
    QProcess p;
    starten(p, vorher + QStringLiteral("zifferon_ctest_ohne_root \"$2\""), {bau}, QStringLiteral("5"), vorne, akte);
    EXPECT_TRUE(p.waitForFinished(-1));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Waits until `name` exists or `p` ended (which QProcess learns from the
// event loop); whether it exists.
bool wartenAuf(const QString& name, QProcess& p)
{
    while (!QFileInfo::exists(name) && p.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return QFileInfo::exists(name);
}

void modus(const QString& pfad, mode_t m)
{
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), m), 0) << qPrintable(pfad);
}

// A stand-in build in `quelle`/build whose CMake cache names the sources and
// `daten`, with CTest's lines `tests` in build/tests.
QString standInBau(const QString& quelle, const QString& daten, const QByteArray& tests)
{
    const QString bau = quelle + QStringLiteral("/build");
    EXPECT_TRUE(QDir().mkpath(bau + QStringLiteral("/tests")));
    schreiben(bau + QStringLiteral("/CMakeCache.txt"),
              ("CMAKE_HOME_DIRECTORY:INTERNAL=" + quelle + "\nZIFFERON_REAL_DATA:PATH=" + daten + "\n").toUtf8());
    schreiben(bau + QStringLiteral("/CTestTestfile.cmake"), "subdirs(\"tests\")\n");
    schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"), tests);
    return bau;
}

// The bits of everything below `ordner`, and of `ordner`.
QMap<QString, mode_t> alleBits(const QString& ordner)
{
    QMap<QString, mode_t> m{{ordner, bits(ordner)}};
    for (QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString pfad = it.next();
        m.insert(pfad, bits(pfad));
    }
    return m;
}

// The bits of every entry of `vorher` below `ordner` are as before (CTest as
// root adds its own folder to a build).
void bitsWieVorher(const QMap<QString, mode_t>& vorher, const QString& ordner)
{
    const auto nachher = alleBits(ordner);
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        EXPECT_EQ(nachher.value(it.key()), it.value()) << qPrintable(it.key());
}

// The runs' records left in the record folder.
QStringList akten()
{
    return QDir(aktenOrdner()).entryList({QStringLiteral("lauf.*")}, QDir::Files);
}

} // namespace

// A build in a folder only root may enter (a clone in root's home): its tests
// run as "nobody", with a home and a temporary folder of that user's and a
// Python that user may start; the way to the build is open for the run only
// and has its bits back after it; a failed test fails the run; a stop ends
// the tests and the caller and gives the way back as well, a test that
// ignores the stop after the stop's wait, named.
TEST(OhneRoot, CTestLaeuftAlsNobodyUndSchliesstDenWegWieder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    ASSERT_TRUE(QFile::setPermissions(basis, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString privat = basis + QStringLiteral("/privat");
    ASSERT_TRUE(QDir().mkpath(privat + QStringLiteral("/daten")));
    const QString bau = standInBau(privat + QStringLiteral("/quelle"), privat + QStringLiteral("/daten"), {});
    ASSERT_EQ(::chmod(QFile::encodeName(privat).constData(), 0750), 0);
    // What the stand-in test found, in a folder every user may write.
    const QString aus = basis + QStringLiteral("/aus");
    ASSERT_TRUE(QDir().mkpath(aus));
    ASSERT_EQ(::chmod(QFile::encodeName(aus).constData(), 01777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(basis).constData(), 0700), 0);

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
    // caller by the stop: a test that ends on it, and one that ignores it,
    // which gets KILL after the stop's wait (a second here) and is named.
    struct Fall {
        const char* name;
        QByteArray stopp;   // the stand-in's answer to TERM
        bool genannt;       // named as ended with KILL
    };
    const Fall faelle[] = {
        {"ends on the stop", "trap 'echo Stopp > \"$m.ende\"; kill $k; exit 143' TERM\n", false},
        {"ignores the stop", "trap '' TERM INT\n", true},
    };
    const QString marke = aus + QStringLiteral("/laeuft");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(marke);
        QFile::remove(marke + QStringLiteral(".ende"));
        schreiben(bau + QStringLiteral("/tests/schlaeft.sh"),
                  "m=\"" + marke.toUtf8() + "\"\n" + f.stopp
                      + "echo \"$$ $HOME\" > \"$m.neu\"; mv \"$m.neu\" \"$m\"\n"
                        "sleep 300 & k=$!\nwait $k\necho ausgeschlafen > \"$m.ende\"\n");
        schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
                  ("add_test(schlaeft \"/bin/sh\" \"" + bau + "/tests/schlaeft.sh\")\n").toUtf8());
        QProcess p;
        starten(p, QStringLiteral("zifferon_stufe zifferon_ctest_ohne_root \"$2\" || true; echo weiter"), {bau},
                QStringLiteral("1"));
        wartenAuf(marke, p);
        const QStringList lauf = QString::fromUtf8(lesen(marke)).trimmed().split(u' ');
        ASSERT_EQ(lauf.size(), 2) << qPrintable(QString::fromUtf8(p.readAll()));
        EXPECT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
        EXPECT_TRUE(p.waitForFinished(-1));
        const QString ausgabe = QString::fromUtf8(p.readAll());
        EXPECT_FALSE(ausgabe.contains(QStringLiteral("weiter"))) << qPrintable(ausgabe);
        EXPECT_TRUE(p.exitStatus() == QProcess::CrashExit || p.exitCode() == 143) << p.exitCode();
        // The stand-in was stopped (by the stop, by CTest ending it harder on
        // a slow machine, or by the KILL after the wait), not left to sleep
        // its time: gone when the run ends.
        const pid_t test = static_cast<pid_t>(lauf[0].toInt());
        ASSERT_GT(test, 0);
        EXPECT_TRUE(::kill(test, 0) != 0 || lesen(QStringLiteral("/proc/%1/stat").arg(test)).contains(") Z "))
            << "the stand-in test still runs";
        EXPECT_NE(lesen(marke + QStringLiteral(".ende")), "ausgeschlafen\n");
        if (f.genannt) {
            EXPECT_TRUE(ausgabe.contains(QStringLiteral("Nach dem Abbruch 1 s gewartet; mit KILL beendet:\n")))
                << qPrintable(ausgabe);
            EXPECT_TRUE(ausgabe.contains(QStringLiteral("  %1: /bin/sh %2/tests/schlaeft.sh\n").arg(test).arg(bau)))
                << qPrintable(ausgabe);
        }
        EXPECT_EQ(bits(basis), 0700u);
        EXPECT_EQ(bits(privat), vorher);
        EXPECT_FALSE(QFileInfo::exists(lauf[1]));
        EXPECT_EQ(akten(), QStringList{});
    }
}

// Sources and a build made under umask 027 or 077 (a clone in root's home):
// nobody may read nothing of them. For the run, the folders become readable
// and passable, the files readable and, where their owner may run them,
// runnable; a test that reads the sources, the real draws and the build and
// one that is a program run directly both run, as many as CTest lists as
// root; the sources' .git stays closed (the test fails where it may read it);
// every bit is back after the run.
TEST(OhneRoot, BauUndQuellenUnterUmask027Und077)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    for (const mode_t maske : {mode_t(027), mode_t(077)}) {
        SCOPED_TRACE(maske);
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString basis = QFileInfo(d.path()).canonicalFilePath();
        const QString quelle = basis + QStringLiteral("/klon");
        const QString daten = basis + QStringLiteral("/daten");
        ASSERT_TRUE(QDir().mkpath(quelle + QStringLiteral("/tools")));
        ASSERT_TRUE(QDir().mkpath(quelle + QStringLiteral("/.git")));
        ASSERT_TRUE(QDir().mkpath(daten));
        schreiben(quelle + QStringLiteral("/tools/regel.txt"), "regel\n");
        schreiben(quelle + QStringLiteral("/.git/config"), "");
        schreiben(daten + QStringLiteral("/ziehungen.csv"), "1;2;3\n");
        const QString bau = standInBau(quelle, daten, {});
        schreiben(bau + QStringLiteral("/tests/lesen.sh"),
                  ("[ \"$(id -u)\" != 0 ] && grep -q regel \"" + quelle + "/tools/regel.txt\" && grep -q 1 \"" + daten
                   + "/ziehungen.csv\" && ls \"" + bau + "/tests\" | grep -q programm && ! cat \"" + quelle
                   + "/.git/config\" 2>/dev/null\n")
                      .toUtf8());
        schreiben(bau + QStringLiteral("/tests/programm"), "#!/bin/sh\n[ \"$(id -u)\" != 0 ]\n");
        schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
                  ("add_test(lesen \"/bin/sh\" \"" + bau + "/tests/lesen.sh\")\nadd_test(programm \"" + bau
                   + "/tests/programm\")\n").toUtf8());
        // The bits the umask gives: folders and the program 0777, files 0666, less the mask.
        for (const QString& pfad : alleBits(basis).keys()) {
            const bool ausfuehrbar = QFileInfo(pfad).isDir() || pfad.endsWith(QLatin1String("/programm"));
            ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), (ausfuehrbar ? 0777 : 0666) & ~maske), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(basis).constData(), 0700), 0);
        const auto vorher = alleBits(basis);

        const Lauf l = ohneRoot(bau);
        EXPECT_EQ(l.code, 0) << qPrintable(l.ausgabe);
        EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("2 Tests\n"))) << qPrintable(l.ausgabe);
        EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("100% tests passed, 0 tests failed out of 2"))) << qPrintable(l.ausgabe);
        // CTest as root adds its own folder to the build: the rest as before.
        const auto nachher = alleBits(basis);
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            EXPECT_EQ(nachher.value(it.key()), it.value()) << qPrintable(it.key());
        EXPECT_EQ(akten(), QStringList{});
    }
}

// The run as nobody runs every test CTest lists as root, or fails naming the
// tests that did not run and why: a test list that user may not read (its
// own file, 0000: the bits for others do not reach it) hides a test; a build
// without tests is no passed run.
TEST(OhneRoot, ZaehltDieTests)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString quelle = QFileInfo(d.path()).canonicalFilePath() + QStringLiteral("/quelle");
    const QString bau = standInBau(quelle, {}, {});
    const QString versteckt = bau + QStringLiteral("/tests/unter/CTestTestfile.cmake");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(versteckt).path()));
    schreiben(versteckt, "add_test(versteckt \"/bin/true\")\n");
    const auto nobody = testhilfe::nobody();
    ASSERT_EQ(::chown(QFile::encodeName(versteckt).constData(), nobody.uid, nobody.gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(versteckt).constData(), 0), 0);
    struct Fall {
        const char* name;
        QByteArray tests;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"a test list nobody may not read", "add_test(sichtbar \"/bin/true\")\nsubdirs(\"unter\")\n",
         {QStringLiteral("FEHLER: Als Benutzer \"nobody\" liefen 1 der 2 Tests, die CTest als root auflistet; es fehlen: versteckt."),
          QStringLiteral("Der Benutzer \"nobody\" darf diese Testlisten nicht lesen: ") + versteckt}},
        {"no test at all", "",
         {QStringLiteral("FEHLER: Als Benutzer \"nobody\" liefen 0 der 0 Tests, die CTest als root auflistet.\n"),
          QStringLiteral("CTest listet im Bauordner \"%1\" keinen Test").arg(bau)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"), f.tests);
        const Lauf l = ohneRoot(bau);
        EXPECT_EQ(l.code, 1) << qPrintable(l.ausgabe);
        for (const QString& m : f.meldungen)
            EXPECT_TRUE(l.ausgabe.contains(m)) << qPrintable(m) << "\n" << qPrintable(l.ausgabe);
        EXPECT_EQ(akten(), QStringList{});
    }
}

// Two runs at once on two builds in one closed folder: the first to end
// leaves the way open to the other, whose test still reads its sources
// afterwards; the last gives it back. A run ended by KILL leaves its record:
// the next run gives its bits back and says so.
TEST(OhneRoot, ZweiLaeufeUndEinAbgebrochener)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const QString geschlossen = basis + QStringLiteral("/geschlossen");
    // The tests' marks outside it: a test whose way was closed still sees
    // them, and fails rather than waits for ever.
    QTemporaryDir ausOrdner;
    ASSERT_TRUE(ausOrdner.isValid());
    const QString aus = ausOrdner.path();
    ASSERT_EQ(::chmod(QFile::encodeName(aus).constData(), 01777), 0);
    // Build a waits for the file `weiter`, then reads its sources; b runs through.
    const auto bauMit = [&](const QString& name, const QByteArray& test) {
        const QString quelle = geschlossen + QLatin1Char('/') + name;
        const QString bau = standInBau(quelle, {}, {});
        schreiben(quelle + QStringLiteral("/regel.txt"), "regel\n");
        schreiben(bau + QStringLiteral("/tests/t.sh"), test);
        schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
                  ("add_test(" + name + " \"/bin/sh\" \"" + bau + "/tests/t.sh\")\n").toUtf8());
        return bau;
    };
    const QByteArray a = aus.toUtf8();
    const QString bauA = bauMit(QStringLiteral("a"), ": > " + a + "/a.laeuft\nuntil [ -e " + a + "/weiter ]; do sleep 0.05; done\n"
                                                       "grep -q regel " + geschlossen.toUtf8() + "/a/regel.txt\n"
                                                       "s=$?; : > " + a + "/a.fertig; exit $s\n");
    const QString bauB = bauMit(QStringLiteral("b"), "grep -q regel " + geschlossen.toUtf8() + "/b/regel.txt\n");
    ASSERT_EQ(::chmod(QFile::encodeName(geschlossen).constData(), 0700), 0);
    const auto warten = [&](const QString& name, QProcess& p) { return wartenAuf(aus + QLatin1Char('/') + name, p); };

    QProcess laufA;
    starten(laufA, QStringLiteral("zifferon_ctest_ohne_root \"$2\""), {bauA});
    ASSERT_TRUE(warten(QStringLiteral("a.laeuft"), laufA)) << qPrintable(QString::fromUtf8(laufA.readAll()));
    Lauf b = ohneRoot(bauB);
    EXPECT_EQ(b.code, 0) << qPrintable(b.ausgabe);
    EXPECT_EQ(bits(geschlossen), 0701u) << "open while a runs";
    schreiben(aus + QStringLiteral("/weiter"), "");
    ASSERT_TRUE(laufA.waitForFinished(-1));
    EXPECT_EQ(laufA.exitCode(), 0) << qPrintable(QString::fromUtf8(laufA.readAll()));
    EXPECT_EQ(bits(geschlossen), 0700u);
    EXPECT_EQ(akten(), QStringList{});

    // Ended by KILL while its test runs: the record stays, the way is open.
    QFile::remove(aus + QStringLiteral("/weiter"));
    QFile::remove(aus + QStringLiteral("/a.laeuft"));
    QFile::remove(aus + QStringLiteral("/a.fertig"));
    QProcess getoetet;
    starten(getoetet, QStringLiteral("zifferon_ctest_ohne_root \"$2\""), {bauA});
    ASSERT_TRUE(warten(QStringLiteral("a.laeuft"), getoetet));
    const qint64 getoeteterPid = getoetet.processId();
    ASSERT_EQ(::kill(static_cast<pid_t>(getoeteterPid), SIGKILL), 0);
    ASSERT_TRUE(getoetet.waitForFinished(-1));
    EXPECT_EQ(akten().size(), 1);
    EXPECT_EQ(bits(geschlossen), 0701u);
    // Its own folder (home, temporary folder) stays until the next run.
    const QString reste = QStringLiteral("zifferon-ohne-root.%1.*").arg(getoeteterPid);
    const auto seineOrdner = [&] {
        return QDir(QStringLiteral("/tmp")).entryList({reste}, QDir::Dirs) + QDir(QStringLiteral("/dev/shm")).entryList({reste}, QDir::Dirs);
    };
    EXPECT_EQ(seineOrdner().size(), 1);
    // Its CTest, left running, ends.
    schreiben(aus + QStringLiteral("/weiter"), "");
    while (!QFileInfo::exists(aus + QStringLiteral("/a.fertig")))
        QThread::msleep(20);
    b = ohneRoot(bauB);
    EXPECT_EQ(b.code, 0) << qPrintable(b.ausgabe);
    EXPECT_TRUE(b.ausgabe.contains(QStringLiteral("== Die Rechte, die ein abgebrochener Lauf als \"nobody\" gab, sind zurück")))
        << qPrintable(b.ausgabe);
    EXPECT_EQ(bits(geschlossen), 0700u);
    EXPECT_EQ(seineOrdner(), QStringList{});
    EXPECT_EQ(akten(), QStringList{});
}

// Two runs at once on two builds in one closed folder, the first to start
// ending first: the second took over what the first gave, and its test still
// reads its sources after the first ended; the last closes the way. The
// sources hold links to root's closed folder and file, and a file given to
// read is swapped for a link to root's file others may read while both run:
// no link is followed, giving or giving back.
TEST(OhneRoot, ZweiLaeufeDerErsteEndetZuerst)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const QString geschlossen = basis + QStringLiteral("/geschlossen");
    QTemporaryDir ausOrdner;
    ASSERT_TRUE(ausOrdner.isValid());
    const QString aus = ausOrdner.path();
    modus(aus, 01777);
    const QString fremd = basis + QStringLiteral("/fremd");
    const QString fremdDatei = basis + QStringLiteral("/fremd.txt");
    const QString lesbar = basis + QStringLiteral("/lesbar.txt");
    ASSERT_TRUE(QDir().mkpath(fremd));
    schreiben(fremdDatei, "geheim\n");
    schreiben(lesbar, "offen\n");
    modus(fremd, 0700);
    modus(fremdDatei, 0600);
    modus(lesbar, 0604);
    const QByteArray a = aus.toUtf8();
    const auto bauMit = [&](const QString& name) {
        const QString quelle = geschlossen + QLatin1Char('/') + name;
        const QString bau = standInBau(quelle, {}, {});
        schreiben(quelle + QStringLiteral("/regel.txt"), "regel\n");
        schreiben(quelle + QStringLiteral("/tausch.txt"), "tausch\n");
        modus(quelle + QStringLiteral("/tausch.txt"), 0600);
        EXPECT_TRUE(QFile::link(fremd, quelle + QStringLiteral("/zum-ordner")));
        EXPECT_TRUE(QFile::link(fremdDatei, quelle + QStringLiteral("/zur-datei")));
        const QByteArray n = name.toUtf8();
        schreiben(bau + QStringLiteral("/tests/t.sh"),
                  ": > " + a + "/" + n + ".laeuft\nuntil [ -e " + a + "/" + n + ".weiter ]; do sleep 0.05; done\n"
                  "grep -q regel " + quelle.toUtf8() + "/regel.txt\n");
        schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
                  ("add_test(" + name + " \"/bin/sh\" \"" + bau + "/tests/t.sh\")\n").toUtf8());
        return bau;
    };
    const QString bauA = bauMit(QStringLiteral("a"));
    const QString bauB = bauMit(QStringLiteral("b"));
    modus(geschlossen, 0700);
    const auto fremdeUnberuehrt = [&] {
        EXPECT_EQ(bits(fremd), 0700u);
        EXPECT_EQ(bits(fremdDatei), 0600u);
        EXPECT_EQ(bits(lesbar), 0604u);
    };

    QProcess laufA, laufB;
    starten(laufA, QStringLiteral("zifferon_ctest_ohne_root \"$2\""), {bauA});
    ASSERT_TRUE(wartenAuf(aus + QStringLiteral("/a.laeuft"), laufA)) << qPrintable(QString::fromUtf8(laufA.readAll()));
    starten(laufB, QStringLiteral("zifferon_ctest_ohne_root \"$2\""), {bauB});
    ASSERT_TRUE(wartenAuf(aus + QStringLiteral("/b.laeuft"), laufB)) << qPrintable(QString::fromUtf8(laufB.readAll()));
    EXPECT_EQ(bits(geschlossen), 0701u);
    EXPECT_EQ(bits(geschlossen + QStringLiteral("/a/tausch.txt")), 0604u);
    fremdeUnberuehrt();
    // Swapped by the owner of the tree while the bit is given.
    ASSERT_TRUE(QFile::remove(geschlossen + QStringLiteral("/a/tausch.txt")));
    ASSERT_TRUE(QFile::link(lesbar, geschlossen + QStringLiteral("/a/tausch.txt")));

    schreiben(aus + QStringLiteral("/a.weiter"), "");
    ASSERT_TRUE(laufA.waitForFinished(-1));
    EXPECT_EQ(laufA.exitCode(), 0) << qPrintable(QString::fromUtf8(laufA.readAll()));
    EXPECT_EQ(bits(geschlossen), 0701u) << "open while b runs";
    schreiben(aus + QStringLiteral("/b.weiter"), "");
    ASSERT_TRUE(laufB.waitForFinished(-1));
    EXPECT_EQ(laufB.exitCode(), 0) << "b's test could not read its sources\n" << qPrintable(QString::fromUtf8(laufB.readAll()));
    EXPECT_EQ(bits(geschlossen), 0700u);
    EXPECT_EQ(bits(geschlossen + QStringLiteral("/b/tausch.txt")), 0600u);
    fremdeUnberuehrt();
    EXPECT_EQ(akten(), QStringList{});
}

// The record is on disk before the first bit is given: a run whose giving is
// ended by KILL at its second change (strace) fails saying so and leaves
// nothing given and no record.
TEST(OhneRoot, DieAkteStehtVorDenRechten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is needed to end the giving midway";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const QString quelle = basis + QStringLiteral("/zu/quelle");
    const QString bau = standInBau(quelle, {}, "add_test(t \"/bin/true\")\n");
    for (const char* name : {"/a.txt", "/b.txt"}) {
        schreiben(quelle + QLatin1String(name), "x\n");
        modus(quelle + QLatin1String(name), 0600);
    }
    modus(basis + QStringLiteral("/zu"), 0700);
    const auto vorher = alleBits(basis);
    // Counted for each process: the second change of the helper.
    const Lauf l = ohneRoot(bau, {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                  QStringLiteral("-e"), QStringLiteral("trace=chmod,fchmodat"), QStringLiteral("-e"),
                                  QStringLiteral("inject=chmod,fchmodat:signal=KILL:when=2")});
    EXPECT_EQ(l.code, 1) << qPrintable(l.ausgabe);
    EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("FEHLER: Die Rechte für den Lauf als \"nobody\" ließen sich nicht geben")))
        << qPrintable(l.ausgabe);
    bitsWieVorher(vorher, basis);
    EXPECT_EQ(akten(), QStringList{});
}

// A dead run's record is mended without following a link: an entry that is
// now a link to root's folder, one behind a link on the way, and one swapped
// for another file are left as they are and counted; the entry that is still
// the one written down gets its bits back.
TEST(OhneRoot, FlickenFolgtKeinemLink)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives bits for the run as nobody";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const QString akte = basis + QStringLiteral("/akte");
    ASSERT_TRUE(QDir().mkpath(akte));
    modus(akte, 0700);
    schreiben(akte + QStringLiteral("/sperre"), "");
    const QString ziel = basis + QStringLiteral("/ziel");
    const QString andere = basis + QStringLiteral("/andere");
    const QString baum = basis + QStringLiteral("/baum");
    for (const QString& o : {ziel, andere, baum + QStringLiteral("/echt")})
        ASSERT_TRUE(QDir().mkpath(o));
    schreiben(andere + QStringLiteral("/datei.txt"), "x\n");
    schreiben(baum + QStringLiteral("/getauscht.txt"), "alt\n");
    const auto kennung = [](const QString& pfad) {
        struct stat st {};
        EXPECT_EQ(::lstat(QFile::encodeName(pfad).constData(), &st), 0) << qPrintable(pfad);
        return QByteArray::number(quint64(st.st_dev)) + ' ' + QByteArray::number(quint64(st.st_ino));
    };
    const QByteArray echt = kennung(baum + QStringLiteral("/echt"));
    const QByteArray alt = kennung(baum + QStringLiteral("/getauscht.txt"));
    const QByteArray gewesen = kennung(ziel);
    // Written while it was a folder; now a link to root's folder.
    ASSERT_TRUE(QFile::link(ziel, baum + QStringLiteral("/link")));
    ASSERT_TRUE(QFile::link(andere, baum + QStringLiteral("/weg")));
    schreiben(baum + QStringLiteral("/neu.txt"), "neu\n");
    ASSERT_EQ(::rename(QFile::encodeName(baum + QStringLiteral("/neu.txt")).constData(),
                       QFile::encodeName(baum + QStringLiteral("/getauscht.txt")).constData()), 0);
    modus(ziel, 0755);
    modus(andere + QStringLiteral("/datei.txt"), 0604);
    modus(baum + QStringLiteral("/getauscht.txt"), 0604);
    modus(baum + QStringLiteral("/echt"), 0755);
    const QByteArray b = baum.toUtf8();
    QByteArray akteText;
    for (const auto& [art, pfad] : std::initializer_list<std::pair<QByteArray, QByteArray>>{
             {"r " + gewesen, b + "/link"}, {"x " + gewesen, b + "/link"}, {"r", b + "/weg/datei.txt"},
             {"r " + alt, b + "/getauscht.txt"}, {"r " + echt, b + "/echt"}, {"x " + echt, b + "/echt"}})
        akteText += art + '\0' + pfad + '\0';
    // A pid above the system's limit: that run never runs.
    schreiben(akte + QStringLiteral("/lauf.4194305.1"), akteText);

    QProcess p;
    starten(p, QStringLiteral("zifferon_rechte_zurueck \"$ZIFFERON_OHNE_ROOT_AKTE\" \"$ZIFFERON_OHNE_ROOT_AKTE/lauf.0.0\""), {},
            QStringLiteral("5"), {}, akte);
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString ausgabe = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(ausgabe);
    EXPECT_EQ(ausgabe, QStringLiteral("== Die Rechte, die ein abgebrochener Lauf als \"nobody\" gab, sind zurück (2 geändert, 0 waren es schon).\n"
                                      "== 4 Einträge davon blieben, wie sie sind: ein Link auf dem Weg oder eine andere Datei unter dem Namen.\n"));
    EXPECT_EQ(bits(ziel), 0755u);
    EXPECT_EQ(bits(andere + QStringLiteral("/datei.txt")), 0604u);
    EXPECT_EQ(bits(baum + QStringLiteral("/getauscht.txt")), 0604u);
    EXPECT_EQ(bits(baum + QStringLiteral("/echt")), 0750u);
    EXPECT_EQ(QDir(akte).entryList({QStringLiteral("lauf.*")}, QDir::Files), QStringList{});
}

// A record folder another user may change is refused before anything is
// given, naming it and the variable: its records and its lock (a link to
// root's file) are not touched.
TEST(OhneRoot, AktenordnerDenEinAndererAendernDarf)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives bits for the run as nobody";
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const auto nobody = testhilfe::nobody();
    const QString wichtig = basis + QStringLiteral("/wichtig");
    schreiben(wichtig, "inhalt\n");
    modus(wichtig, 0600);
    const QString zu = basis + QStringLiteral("/zu");
    ASSERT_TRUE(QDir().mkpath(zu));
    modus(zu, 0700);
    const QString fremd = basis + QStringLiteral("/fremd");
    const QString offen = basis + QStringLiteral("/offen");
    for (const QString& o : {fremd, offen})
        ASSERT_TRUE(QDir().mkpath(o));
    ASSERT_TRUE(QFile::link(wichtig, fremd + QStringLiteral("/sperre")));
    schreiben(fremd + QStringLiteral("/lauf.4194305.1"), QByteArrayLiteral("x") + '\0' + zu.toUtf8() + '\0');
    ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), nobody.uid, nobody.gid), 0);
    modus(fremd, 0700);
    modus(offen, 0777);
    const QString bau = standInBau(zu + QStringLiteral("/quelle"), {}, "add_test(t \"/bin/true\")\n");
    const auto vorher = alleBits(basis);
    struct Fall {
        QString akte;
        QString grund;
    };
    const Fall faelle[] = {
        {fremd, QStringLiteral("Der Ordner \"%1\" gehört dem Benutzer \"%2\".").arg(fremd, QStringLiteral("nobody"))},
        {fremd + QStringLiteral("/innen"), QStringLiteral("Der Ordner \"%1\" gehört dem Benutzer \"%2\".").arg(fremd, QStringLiteral("nobody"))},
        {offen, QStringLiteral("Den Ordner \"%1\" darf auch ein anderer Benutzer ändern (Rechte 0777).").arg(offen)},
        {QStringLiteral("akte"), QStringLiteral("Er ist nicht als absoluter Pfad angegeben.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(qPrintable(f.akte));
        const Lauf l = ohneRoot(bau, {}, f.akte);
        EXPECT_EQ(l.code, 1) << qPrintable(l.ausgabe);
        EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("FEHLER: Dem Ordner \"%1\" (ZIFFERON_OHNE_ROOT_AKTE), in dem der Lauf als "
                                                      "\"nobody\" die Rechte notiert, die er gibt, ist nicht zu trauen: %2\n")
                                           .arg(f.akte, f.grund)))
            << qPrintable(l.ausgabe);
        EXPECT_EQ(lesen(wichtig), "inhalt\n");
        bitsWieVorher(vorher, basis);
    }
}

// With the record folder on a read-only disk (a mount of its own, in a mount
// namespace of the test's), a run that needs to give nothing passes and
// writes nothing; one that needs a bit fails naming the cause, the variable
// and what needs the bit. The Python the run gives that user is one it may
// run: a root-only /usr/local/bin/python3 (mounted there) is passed over.
TEST(OhneRoot, NurLesbarerAktenordnerUndPythonDesNobody)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tests as another user";
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty() || QProcess::execute(unshare, {QStringLiteral("-m"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "needs a mount namespace of its own (unshare -m)";
    if ((bits(QStringLiteral("/tmp")) & 01) == 0)
        GTEST_SKIP() << "others may not pass through /tmp: every run there gives a bit";
    QTemporaryDir d(QStringLiteral("/tmp/zifferon-ro-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const QString ro = basis + QStringLiteral("/ro");
    const QString pybin = basis + QStringLiteral("/pybin");
    const QString aus = basis + QStringLiteral("/aus");
    const QString quelle = basis + QStringLiteral("/quelle");
    for (const QString& o : {ro, pybin, aus})
        ASSERT_TRUE(QDir().mkpath(o));
    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral("/usr/bin/python3")).canonicalFilePath(), pybin + QStringLiteral("/python3")));
    const QString bau = standInBau(quelle, {}, {});
    schreiben(bau + QStringLiteral("/tests/wer.sh"), "echo \"$ZIFFERON_PYTHON\" > " + aus.toUtf8() + "/python\n");
    schreiben(bau + QStringLiteral("/tests/CTestTestfile.cmake"),
              ("add_test(wer \"/bin/sh\" \"" + bau + "/tests/wer.sh\")\n").toUtf8());
    // Everything open to others: nothing to give (CTest as root writes its
    // log into the build: under umask 022 there).
    for (const QString& pfad : alleBits(basis).keys())
        modus(pfad, QFileInfo(pfad).isDir() ? 0755 : 0644);
    modus(aus, 01777);
    modus(pybin + QStringLiteral("/python3"), 0700);
    const QString akte = ro + QStringLiteral("/akte");
    const QStringList vorne{unshare, QStringLiteral("-m"), QStringLiteral("bash"), QStringLiteral("-c"),
                            QStringLiteral("ro=$0; py=$1; shift; mount --bind \"$ro\" \"$ro\" && mount -o remount,ro,bind \"$ro\" "
                                           "&& mount --bind \"$py\" /usr/local/bin && exec \"$@\""),
                            ro, pybin};

    const QString umask022 = QStringLiteral("umask 022; ");
    Lauf l = ohneRoot(bau, vorne, akte, umask022);
    EXPECT_EQ(l.code, 0) << qPrintable(l.ausgabe);
    EXPECT_FALSE(l.ausgabe.contains(QStringLiteral("FEHLER"))) << qPrintable(l.ausgabe);
    EXPECT_EQ(lesen(aus + QStringLiteral("/python")), "/usr/bin/python3\n");
    EXPECT_FALSE(QFileInfo::exists(akte));

    modus(quelle, 0700);
    const auto vorher = alleBits(basis);
    l = ohneRoot(bau, vorne, akte, umask022);
    EXPECT_EQ(l.code, 1) << qPrintable(l.ausgabe);
    EXPECT_TRUE(l.ausgabe.contains(QStringLiteral("FEHLER: Der Ordner \"%1\" (ZIFFERON_OHNE_ROOT_AKTE), in dem der Lauf als \"nobody\" "
                                                  "die Rechte notiert, die er gibt, lässt sich nicht anlegen: Der Datenträger ist "
                                                  "schreibgeschützt oder nur zum Lesen eingehängt.\nDer Lauf muss dem Benutzer \"nobody\" "
                                                  "Rechte geben, etwa auf \"%2\".")
                                       .arg(akte, quelle)))
        << qPrintable(l.ausgabe);
    bitsWieVorher(vorher, basis);
    EXPECT_FALSE(QFileInfo::exists(akte));
}

// The test command adds that run when it runs as root, and counts its
// failure without ending: test.sh itself with stand-ins for its stages (the
// functions of tools/pakete.sh it calls, ctest, and id for who runs it), in
// a copy of the sources; and the README says so.
TEST(OhneRoot, TestShRuftEsAlsRootAuf)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const QString quelle = basis + QStringLiteral("/quelle");
    ASSERT_TRUE(QDir().mkpath(quelle + QStringLiteral("/tools")));
    ASSERT_TRUE(QDir().mkpath(quelle + QStringLiteral("/build")));
    ASSERT_TRUE(QDir().mkpath(basis + QStringLiteral("/bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZIFFERON_QUELLE "/tools/test.sh"), quelle + QStringLiteral("/tools/test.sh")));
    const QByteArray log = (basis + QStringLiteral("/log")).toUtf8();
    const QByteArray b = basis.toUtf8();
    schreiben(quelle + QStringLiteral("/tools/pakete.sh"),
              ". \"" ZIFFERON_PAKETE "\"\n"
              "zifferon_pakete() { echo pakete >> \"" + log + "\"; }\n"
              "zifferon_bauen() { echo \"bauen $*\" >> \"" + log + "\"; }\n"
              "zifferon_bauen_sanitizer() { echo \"sanitizer $*\" >> \"" + log + "\"; }\n"
              "zifferon_ctest_ohne_root() { echo \"ohne-root $*\" >> \"" + log + "\"; return \"$(cat \"" + b + "/ohne.rc\")\"; }\n"
              "zifferon_alle_programme() { echo \"alle $1\" >> \"" + log + "\"; exit 0; }\n");
    const auto programm = [&](const char* name, const QByteArray& text) {
        const QString pfad = basis + QStringLiteral("/bin/") + QLatin1String(name);
        schreiben(pfad, "#!/bin/sh\n" + text);
        ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0755), 0);
    };
    programm("id", "cat \"" + b + "/uid\"\n");
    programm("ctest", "echo ctest >> \"" + log + "\"\n");
    struct Fall {
        const char* name;
        QByteArray uid;
        QByteArray ohneRc;
        bool ohneRoot;
        int code;
    };
    const Fall faelle[] = {
        {"root", "0", "0", true, 0},
        {"root, the run as nobody fails", "0", "1", true, 1},
        {"another user", "1000", "0", false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(QString::fromUtf8(log));
        schreiben(basis + QStringLiteral("/uid"), f.uid + "\n");
        schreiben(basis + QStringLiteral("/ohne.rc"), f.ohneRc);
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), basis + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {quelle + QStringLiteral("/tools/test.sh")});
        ASSERT_TRUE(p.waitForFinished(-1));
        EXPECT_EQ(p.exitCode(), f.code) << p.readAll().constData();
        const QString q = quelle;
        EXPECT_EQ(QString::fromUtf8(lesen(QString::fromUtf8(log))),
                  QStringLiteral("pakete\nbauen %1 %1/build\nctest\n").arg(q)
                      + (f.ohneRoot ? QStringLiteral("ohne-root %1/build\n").arg(q) : QString())
                      + QStringLiteral("alle tests\nsanitizer %1 %1/build-san\nalle %1/build-san/tests\n").arg(q));
    }
    QFile readme(QStringLiteral(ZIFFERON_QUELLE "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(readme.readAll()).simplified().contains(
        QStringLiteral("Run as root (as CI does), it runs every CTest test a second time as the user \"nobody\"")))
        << "README.md";
}
