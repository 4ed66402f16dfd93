#include "umask.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "werkzeuge.h"

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An executable shell script `name` in `d` that runs `text`.
void skriptAnlegen(const QTemporaryDir& d, const QString& name, const QByteArray& text)
{
    QFile f(d.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + text);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeUser);
}

// `p` finds the stand-ins in `d` before the system's programs.
void standInsZuerst(QProcess& p, const QTemporaryDir& d)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), d.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
}

// Runs zifferon_pakete as the scripts do (set -euo pipefail) with stand-ins for
// dpkg-query, apt-get and id on the PATH. dpkg-query prints the installed
// packages among those asked and exits 1 when any other is unknown, as on a
// fresh machine. Returns the exit code; `apt` gets the stand-in's calls.
int paketeLauf(const QString& installiert, QString& apt, QString& ausgabe)
{
    QTemporaryDir d;
    const auto skript = [&](const QString& name, const QByteArray& text) { skriptAnlegen(d, name, text); };
    skript(QStringLiteral("dpkg-query"),
           "fehlt=0\nshift 2\nfor p in \"$@\"; do\n"
           "  case \" " + installiert.toUtf8() + " \" in *\" $p \"*) echo \"$p ii \";; *) echo \"dpkg-query: no packages found matching $p\" >&2; fehlt=1;; esac\n"
           "done\nexit $fehlt\n");
    skript(QStringLiteral("apt-get"), "echo \"$@\" >> \"" + d.filePath(QStringLiteral("apt.log")).toUtf8() + "\"\n");
    skript(QStringLiteral("id"), "echo 0\n");
    QProcess p;
    standInsZuerst(p, d);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"),
                                     QStringLiteral("set -euo pipefail; . \"$1\"; zifferon_pakete; echo fertig"),
                                     QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE)});
    EXPECT_TRUE(p.waitForFinished(-1));
    ausgabe = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QFile log(d.filePath(QStringLiteral("apt.log")));
    apt = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Starts `befehl` in bash, tools/pakete.sh as $1 and the tests folder of `d`
// as $2, with the stand-ins in `d` first on the PATH.
void programmeLauf(QProcess& p, const QTemporaryDir& d, const QString& befehl)
{
    standInsZuerst(p, d);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), befehl, QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE),
                                     d.filePath(QStringLiteral("tests"))});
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

// zifferon_alle_programme on stand-in test programs, with nproc saying 2:
// test_a and test_b each wait for the other to start, so they pass only when
// run at the same time (one run after the other would wait until the step's
// own limit ends it); test_b then fails. Every program runs and is named,
// only the failed one gets the failure line, and the step fails.
TEST(Pakete, TestprogrammeLaufenNebeneinanderUndJederFehlerZaehlt)
{
    QTemporaryDir d;
    const auto skript = [&](const QString& name, const QByteArray& text) { skriptAnlegen(d, name, text); };
    QDir(d.path()).mkdir(QStringLiteral("tests"));
    const QByteArray warten = "until [ -e \"$d/$1\" ]; do sleep 0.1; done\n";
    skript(QStringLiteral("nproc"), "echo 2\n");
    skript(QStringLiteral("warte"), "d=\"$(dirname \"$0\")\"\n" + warten);
    const QByteArray ordner = d.path().toUtf8();
    skript(QStringLiteral("tests/test_a"), ": > " + ordner + "/a.da; " + ordner + "/warte b.da || exit 3; echo a lief\n");
    skript(QStringLiteral("tests/test_b"), ": > " + ordner + "/b.da; " + ordner + "/warte a.da || exit 3; echo b lief; exit 1\n");
    skript(QStringLiteral("tests/test_c"), "echo c lief\n");
    QProcess p;
    programmeLauf(p, d, QStringLiteral("set -euo pipefail; . \"$1\"; zifferon_stufe zifferon_alle_programme \"$2\" 60 Lauf \", im Lauf\" && echo gut || echo schlecht"));
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    const QString t = d.filePath(QStringLiteral("tests/test_"));
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_TRUE(aus.contains(QStringLiteral("== %1%2 (Lauf)\n").arg(t, QLatin1String(name)))) << qPrintable(aus);
        EXPECT_TRUE(aus.contains(QStringLiteral("%1 lief\n").arg(QLatin1String(name)))) << qPrintable(aus);
    }
    EXPECT_EQ(fehler, QStringLiteral("FEHLER: %1b, im Lauf\n").arg(t));
    EXPECT_TRUE(aus.endsWith(QStringLiteral("schlecht\n"))) << qPrintable(aus);
}

// Whether process `pid` still runs: one that ended and waits for its parent
// to take its status back (a zombie) does not.
bool laeuft(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = f.readAll();
    const qsizetype ende = stat.lastIndexOf(')');
    return ende >= 0 && ende + 2 < stat.size() && stat[ende + 2] != 'Z' && stat[ende + 2] != 'X';
}

// An interrupted test command, with stand-in test programs in tests/ that
// sleep long: test_a notes a stop (INT, TERM or HUP) and whether the test
// command's folder ($TMPDIR) was still there then; test_b ignores TERM, so
// that only timeout's KILL after its grace ends it. Each notes its pid, that
// it runs, and that it slept to its end, which a stop must not let happen.
// timeout is a stand-in that notes what it was given and runs the real one
// with a grace of a moment; nproc says 2; ctest is a stand-in that runs
// test_a and, stopped, waits for it.
class AbgebrochenerLauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(d.isValid());
        QDir(d.path()).mkdir(QStringLiteral("tests"));
        const QString echt = QStandardPaths::findExecutable(QStringLiteral("timeout"));
        ASSERT_FALSE(echt.isEmpty());
        const QByteArray ordner = d.path().toUtf8();
        skriptAnlegen(d, QStringLiteral("nproc"), "echo 2\n");
        skriptAnlegen(d, QStringLiteral("timeout"),
                      "echo \"$1 $2 $3\" >> \"" + ordner + "/timeout.log\"\n"
                      "[ \"$1\" = -k ] && shift 2 && exec " + echt.toUtf8() + " -k \"${GNADE:-0.2}\" \"$@\"\n"
                      "exec " + echt.toUtf8() + " \"$@\"\n");
        standIn(QStringLiteral("tests/test_a"), "a",
                "'if [ -d \"$TMPDIR\" ]; then : > \"$d/gestoppt.a\"; else : > \"$d/gestoppt-ohne-ordner.a\"; fi; exit 143' INT TERM HUP",
                "sleep 30 & wait $!");
        standIn(QStringLiteral("tests/test_b"), "b", "'' TERM", "sleep 30");
        // In bash: a program that sh starts in the background ignores SIGINT.
        skriptAnlegen(d, QStringLiteral("ctest"),
                      "exec bash -c '( trap - INT; exec \"$1/tests/test_a\" ) & k=$!\n"
                      "trap \"wait $k; exit 130\" INT\ntrap \"wait $k; exit 143\" TERM\nwait $k' _ \"$(dirname \"$0\")\"\n");
        // A CTest that ends on a stop at once, leaving its test $1 running.
        skriptAnlegen(d, QStringLiteral("ctest-kurz"),
                      "exec bash -c '( trap - INT; exec \"$1/tests/$2\" ) &\n"
                      "trap \"exit 130\" INT\ntrap \"exit 143\" TERM\nwait' _ \"$(dirname \"$0\")\" \"$1\"\n");
        // Tests that outlive it: one notes a stop and goes on (for a minute at
        // least: should nothing end it, the case fails rather than hangs),
        // one takes a second to end after it.
        standIn(QStringLiteral("tests/haengt"), "haengt", "': > \"$d/gestoppt.haengt\"' INT TERM",
                "i=0\nwhile [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done");
        standIn(QStringLiteral("tests/langsam"), "langsam", "'sleep 1; : > \"$d/ende.langsam\"; exit 143' INT TERM",
                "while :; do sleep 0.1; done");
        // The sanitizer build's: configures at once, builds until stopped.
        standIn(QStringLiteral("cmake"), "cmake", "': > \"$d/gestoppt.cmake\"; exit 143' TERM", "sleep 30 & wait $!",
                "[ \"$1\" = --build ] || exit 0\n");
    }

    // A stand-in program `pfad` in the folder: notes its pid and that it runs
    // (pid.NAME, laeuft.NAME), answers a stop by the trap `stopp`, runs
    // `rumpf`, and notes when that ended by itself (ausgeschlafen.NAME).
    void standIn(const QString& pfad, const QByteArray& name, const QByteArray& stopp, const QByteArray& rumpf,
                 const QByteArray& vorher = {})
    {
        skriptAnlegen(d, pfad,
                      vorher + "d=\"" + d.path().toUtf8() + "\"\necho $$ > \"$d/pid." + name + "\"\ntrap " + stopp
                          + "\n: > \"$d/laeuft." + name + "\"\n" + rumpf + "\n: > \"$d/ausgeschlafen." + name + "\"\n");
    }

    // Runs `aufruf` in bash (tools/pakete.sh as $1, the folder as $2) as a job
    // of its own, as a terminal runs a command; once the programs `laufend`
    // run, sends `signal` to the job's process group (Ctrl-C) or to its
    // shell alone. Returns what the run wrote after the job, "Ende" and its
    // status; `fehler` gets its stderr.
    // `frist` is the stop's wait (ZIFFERON_STOPPFRIST), `gnade` timeout's
    // grace after the stop; once `zweiter` exists, the signal goes once more.
    QString lauf(const QString& aufruf, const char* signal, bool gruppe, const QString& laufend,
                 const QString& frist = QStringLiteral("600"), const QString& zweiter = {},
                 const QString& gnade = QStringLiteral("0.2"))
    {
        QProcess p;
        standInsZuerst(p, d);
        auto env = p.processEnvironment();
        env.insert(QStringLiteral("ZIFFERON_STOPPFRIST"), frist);
        env.insert(QStringLiteral("GNADE"), gnade);
        p.setProcessEnvironment(env);
        // A shell keeps a signal ignored that it was started with, traps and
        // all: started in the background the job would ignore SIGINT, under
        // nohup SIGHUP.
        p.setChildProcessModifier([] {
            for (int s : {SIGINT, SIGHUP, SIGTERM, SIGQUIT})
                ::signal(s, SIG_DFL);
        });
        const QString senden = QStringLiteral("kill -%1 %2$p").arg(QLatin1String(signal), gruppe ? QStringLiteral("-- -") : QString());
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("set -m; bash -c \"$1\" _ \"$2\" \"$3\" & p=$!; "
                                "for m in $4; do until [ -e \"$3/$m\" ]; do sleep 0.05; done; done; "
                                "%1; if [ -n \"$5\" ]; then until [ -e \"$3/$5\" ]; do sleep 0.05; done; %1; fi; "
                                "wait $p; echo \"Ende $?\"")
                     .arg(senden),
                 QStringLiteral("_"), aufruf, QStringLiteral(ZIFFERON_PAKETE), d.path(), laufend, zweiter});
        const bool fertig = p.waitForFinished(-1);
        const QString aus = QString::fromUtf8(p.readAllStandardOutput());
        fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(fertig) << qPrintable(aus);
        return aus;
    }

    bool da(const QString& name) const { return QFileInfo::exists(d.filePath(name)); }
    pid_t pid(const QString& programm) const
    {
        QFile f(d.filePath(QStringLiteral("pid.") + programm));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
    }

    // The stand-ins in the folder, which a case leaves.
    const QStringList kStandIns{QStringLiteral("nproc"), QStringLiteral("timeout"), QStringLiteral("ctest"),
                                QStringLiteral("ctest-kurz"), QStringLiteral("cmake")};
    // Removes what the last case left but the stand-ins.
    void aufraeumen()
    {
        for (const QString& name : QDir(d.path()).entryList(QDir::Files))
            if (!kStandIns.contains(name))
                QFile::remove(d.filePath(name));
        QDir(d.filePath(QStringLiteral("tmp"))).removeRecursively();
    }

    QTemporaryDir d;
    QString fehler;
};

// A run interrupted as Ctrl-C interrupts it (INT to the whole process group)
// or by a stop to the test command alone (TERM, HUP), whether the run is a
// stage of the test command (zifferon_stufe), in a subshell of a command or
// the command itself: the stop reaches its programs through timeout, which
// keeps them in a process group of their own (test_a ends on the stop, not
// after its sleep), a program that ignores TERM ends by timeout's KILL, and
// the run waits for both. It leaves no work folder; it ends by the signal, so
// that the command that runs it stops there ("weiter" is never reached) with
// the signal's status, and the test command's folder is removed only after
// the programs ended. A program stage (ctest) gets the stop with everything
// it started.
TEST_F(AbgebrochenerLauf, StopptProgrammeUndDenBefehl)
{
    const QString lauf_ = QStringLiteral("zifferon_alle_programme \"$2/tests\" 50 Lauf x");
    const QString befehl = QStringLiteral(". \"$1\"; export TMPDIR=\"$2/tmp\"; mkdir \"$TMPDIR\"; "
                                          "trap 'rm -rf \"$TMPDIR\"' EXIT; zifferon_stufe %1 || fehler=1; echo weiter");
    const QString subshell = QStringLiteral(". \"$1\"; export TMPDIR=\"$2/tmp\"; mkdir \"$TMPDIR\"; ( %1 ) || fehler=1; echo weiter");
    const QString selbst = QStringLiteral(". \"$1\"; export TMPDIR=\"$2/tmp\"; mkdir \"$TMPDIR\"; %1; echo weiter");
    // A stage whose temporary folder stays (no RAM disk): its own work folder goes.
    const QString stufe = QStringLiteral(". \"$1\"; export TMPDIR=\"$2/tmp\"; mkdir \"$TMPDIR\"; zifferon_stufe %1 || fehler=1; echo weiter");
    const QString beide = QStringLiteral("laeuft.a laeuft.b");
    struct Fall {
        const char* name;
        QString aufruf;
        const char* signal;
        bool gruppe;
        const char* ende;
        bool ordnerBleibt; // only the run's own work folder goes
    };
    const Fall faelle[] = {
        {"Ctrl-C in der Stufe", befehl.arg(lauf_), "INT", true, "Ende 130\n", false},
        {"TERM an den Befehl", befehl.arg(lauf_), "TERM", false, "Ende 143\n", false},
        {"HUP an den Befehl", befehl.arg(lauf_), "HUP", false, "Ende 129\n", false},
        {"Ctrl-C im Lauf in einer Subshell", subshell.arg(lauf_), "INT", true, "Ende 130\n", true},
        {"TERM an den Lauf selbst", selbst.arg(lauf_), "TERM", false, "Ende 143\n", true},
        {"TERM an eine Stufe, deren Ordner bleibt", stufe.arg(lauf_), "TERM", false, "Ende 143\n", true},
        {"Ctrl-C in einer Programmstufe", befehl.arg(QStringLiteral("\"$2/ctest\"")), "INT", true, "Ende 130\n", false},
        {"TERM an den Befehl mit Programmstufe", befehl.arg(QStringLiteral("\"$2/ctest\"")), "TERM", false, "Ende 143\n", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        aufraeumen();
        const bool programmStufe = f.aufruf.contains(QLatin1String("ctest"));
        EXPECT_EQ(lauf(f.aufruf, f.signal, f.gruppe, programmStufe ? QStringLiteral("laeuft.a") : beide), QLatin1String(f.ende))
            << qPrintable(fehler);
        // The stop reached test_a: it did not sleep to its end, and the
        // folder was still there.
        EXPECT_TRUE(da(QStringLiteral("gestoppt.a")));
        EXPECT_FALSE(da(QStringLiteral("gestoppt-ohne-ordner.a")));
        EXPECT_FALSE(da(QStringLiteral("ausgeschlafen.a")));
        EXPECT_FALSE(laeuft(pid(QStringLiteral("a")))) << "test_a still runs";
        if (!programmStufe) {
            EXPECT_FALSE(da(QStringLiteral("ausgeschlafen.b")));
            EXPECT_GT(pid(QStringLiteral("b")), 0);
            EXPECT_FALSE(laeuft(pid(QStringLiteral("b")))) << "test_b still runs";
            QFile t(d.filePath(QStringLiteral("timeout.log")));
            ASSERT_TRUE(t.open(QIODevice::ReadOnly));
            EXPECT_EQ(t.readAll(), QByteArray("-k 60 50\n-k 60 50\n"));
        }
        const QDir tmp(d.filePath(QStringLiteral("tmp")));
        if (f.ordnerBleibt)
            EXPECT_EQ(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        else
            EXPECT_FALSE(tmp.exists());
        QDir(d.filePath(QStringLiteral("tmp"))).removeRecursively();
    }
}

// After a stop the test command waits for the stage's programs, even those
// that outlive the stage's own program (a CTest that ends on the stop at once,
// its test not): a test that takes a second to end is waited for, one that
// ignores the stop gets KILL after the stop's wait (a second here) or at once
// at a second Ctrl-C, named with its pid and command line; the same in the
// whole-program stage, whose timeout would wait a minute. A TERM to the
// command during the sanitizer build ends that build. The command ends by the
// signal, nothing of it left running.
TEST_F(AbgebrochenerLauf, WartetBegrenztAufDieProgramme)
{
    const QString befehl = QStringLiteral(". \"$1\"; export TMPDIR=\"$2/tmp\"; mkdir \"$TMPDIR\"; "
                                          "trap 'rm -rf \"$TMPDIR\"' EXIT; %1 || fehler=1; echo weiter");
    const QString kurz = befehl.arg(QStringLiteral("zifferon_stufe \"$2/ctest-kurz\" %1"));
    const QString alle = befehl.arg(QStringLiteral("zifferon_stufe zifferon_alle_programme \"$2/tests\" 50 Lauf x"));
    const QString sanitizer = befehl.arg(QStringLiteral("zifferon_bauen_sanitizer \"$2\" \"$2/san\""));
    const QString tests = d.filePath(QStringLiteral("tests/"));
    struct Fall {
        const char* name;
        QString aufruf;
        const char* signal;
        bool gruppe;
        QString laufend;
        QString frist;
        QString zweiter;     // the mark after which the signal goes again
        const char* ende;
        QString programm;    // the one that must have ended; with `grund`, named as killed
        QString grund;
        QString kommando;
        const char* marke;   // what the program left when it ended by itself
        QString gnade = QStringLiteral("0.2");
    };
    const QString nachFrist = QStringLiteral("Nach dem Abbruch 1 s gewartet; mit KILL beendet:\n");
    const QString zweiter = QStringLiteral("Zweiter Abbruch: nicht länger gewartet; mit KILL beendet:\n");
    const Fall faelle[] = {
        {"a test that takes a second, Ctrl-C", kurz.arg(QStringLiteral("langsam")), "INT", true, QStringLiteral("laeuft.langsam"),
         QStringLiteral("600"), {}, "Ende 130\n", QStringLiteral("langsam"), {}, {}, "ende.langsam"},
        {"a test that ignores the stop, Ctrl-C", kurz.arg(QStringLiteral("haengt")), "INT", true, QStringLiteral("laeuft.haengt"),
         QStringLiteral("1"), {}, "Ende 130\n", QStringLiteral("haengt"), nachFrist, QStringLiteral("/bin/sh ") + tests + QStringLiteral("haengt"), nullptr},
        {"a test that ignores the stop, TERM to the command", kurz.arg(QStringLiteral("haengt")), "TERM", false,
         QStringLiteral("laeuft.haengt"), QStringLiteral("1"), {}, "Ende 143\n", QStringLiteral("haengt"), nachFrist,
         QStringLiteral("/bin/sh ") + tests + QStringLiteral("haengt"), nullptr},
        {"a test that ignores the stop, a second Ctrl-C", kurz.arg(QStringLiteral("haengt")), "INT", true,
         QStringLiteral("laeuft.haengt"), QStringLiteral("60"), QStringLiteral("gestoppt.haengt"), "Ende 130\n",
         QStringLiteral("haengt"), zweiter, QStringLiteral("/bin/sh ") + tests + QStringLiteral("haengt"), nullptr},
        {"a test program that ignores TERM, whole-program stage", alle, "TERM", false, QStringLiteral("laeuft.a laeuft.b"),
         QStringLiteral("1"), {}, "Ende 143\n", QStringLiteral("b"), nachFrist,
         QStringLiteral("/bin/sh ") + tests + QStringLiteral("test_b --gtest_brief=1"), nullptr, QStringLiteral("60")},
        {"TERM during the sanitizer build", sanitizer, "TERM", false, QStringLiteral("laeuft.cmake"), QStringLiteral("600"), {},
         "Ende 143\n", QStringLiteral("cmake"), {}, {}, "gestoppt.cmake"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        aufraeumen();
        EXPECT_EQ(lauf(f.aufruf, f.signal, f.gruppe, f.laufend, f.frist, f.zweiter, f.gnade), QLatin1String(f.ende))
            << qPrintable(fehler);
        const pid_t programm = pid(f.programm);
        ASSERT_GT(programm, 0);
        EXPECT_FALSE(laeuft(programm)) << qPrintable(f.programm) << " still runs";
        if (f.marke) {
            EXPECT_TRUE(da(QLatin1String(f.marke))) << "not waited for";
        }
        if (f.grund.isEmpty()) {
            EXPECT_FALSE(fehler.contains(QStringLiteral("mit KILL beendet"))) << qPrintable(fehler);
        } else {
            EXPECT_TRUE(fehler.contains(f.grund)) << qPrintable(fehler);
            EXPECT_FALSE(da(QStringLiteral("ausgeschlafen.") + f.programm)) << "ended by itself, not killed";
            EXPECT_TRUE(fehler.contains(QStringLiteral("  %1: %2\n").arg(programm).arg(f.kommando))) << qPrintable(fehler);
        }
        EXPECT_FALSE(QDir(d.filePath(QStringLiteral("tmp"))).exists());
    }
}

// A program the limit ends (timeout's status 124; a stand-in, which notes the
// limit and grace it was given, ends it once it hangs) is named with the test
// it hung in, which the test program left in the file the run gave it, or as
// hung between two tests; a program that fails otherwise gets the plain
// failure line. timeout gets the run's limit.
TEST(Pakete, VomLimitBeendetesProgrammNenntDenTest)
{
    QTemporaryDir d;
    QDir(d.path()).mkdir(QStringLiteral("tests"));
    const QByteArray ordner = d.path().toUtf8();
    skriptAnlegen(d, QStringLiteral("timeout"),
                  "echo \"$1 $2 $3\" > \"" + ordner + "/timeout.log\"\n[ \"$1\" != -k ] || shift 2\nshift\n\"$@\" & p=$!\nuntil [ -e \"" + ordner + "/haengt\" ]; do sleep 0.05; done\n"
                  "kill $p 2>/dev/null; wait $p; r=$?; [ $r -lt 128 ] || exit 124; exit $r\n");
    struct Fall {
        QByteArray programm;
        QString fehler; // after the program's name
    };
    const Fall faelle[] = {
        {"printf 'Suite.Haengt\\n' > \"$ZIFFERON_LAUFENDER_TEST\"; : > \"" + ordner + "/haengt\"; exec sleep 30\n",
         QStringLiteral(", im Lauf: nach 7 s beendet, im Test Suite.Haengt\n")},
        {": > \"$ZIFFERON_LAUFENDER_TEST\"; : > \"" + ordner + "/haengt\"; exec sleep 30\n",
         QStringLiteral(", im Lauf: nach 7 s beendet, zwischen zwei Tests\n")},
        {": > \"" + ordner + "/haengt\"; exit 1\n", QStringLiteral(", im Lauf\n")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.programm.toStdString());
        QFile::remove(d.filePath(QStringLiteral("haengt")));
        skriptAnlegen(d, QStringLiteral("tests/test_h"), f.programm);
        QProcess p;
        programmeLauf(p, d, QStringLiteral(". \"$1\"; zifferon_alle_programme \"$2\" 7 Lauf \", im Lauf\""));
        ASSERT_TRUE(p.waitForFinished(-1));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QStringLiteral("FEHLER: %1").arg(d.filePath(QStringLiteral("tests/test_h"))) + f.fehler);
        // The limit the run was given, and a grace for a program that ignores TERM.
        QFile t(d.filePath(QStringLiteral("timeout.log")));
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        EXPECT_EQ(t.readAll(), QByteArray("-k 60 7\n"));
    }
}

// run.sh stops before the package step and the build when the program folder
// (or the build folder) exists and the user may not write it or something in
// it the program writes, with the words of the program's own message: root's
// folder, root's folder inside the user's build folder (a start with sudo
// leaves the web site to root), another user's build folder, a file without
// rights, the games folder or a work file in it without rights, a read-only
// disk (a findmnt stand-in says so); when a new folder cannot be made; and
// when the program folder lies behind another user's closed folder, named by
// its owner's name where the system has one. A folder it may write, one with
// a write-protected saved game, or none yet under one it may write, goes on
// to the package step. The folder's name begins with "-", and rows give it
// with a trailing slash or by that name alone. As root, run.sh runs as nobody,
// for whom root's folders are another's; otherwise as the user, without the
// rows that give something away. (tests/tools/schreibsperre_test.cpp holds the
// texts' cases against the program's own.)
TEST(Pakete, NichtBeschreibbarerOrdnerHaeltRunShAuf)
{
    const bool root = ::geteuid() == 0;
    // nobody must reach the folder: inside a private temporary folder (the test
    // command's RAM folder is one) it cannot, so the test then works under /tmp.
    QString ort = QDir::tempPath();
    for (QDir weg(ort); root; weg.cdUp()) {
        if (!QFileInfo(weg.path()).permission(QFileDevice::ExeOther)) {
            ort = QStringLiteral("/tmp");
            break;
        }
        if (weg.isRoot())
            break;
    }
    QTemporaryDir d(ort + QStringLiteral("/zifferon-pakete-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const auto alle = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(basis, alle);
    // The rows' folders and files as their rows describe them, whatever the
    // run's umask (run.sh itself runs under that umask).
    std::optional<testhilfe::GewoehnlicheUmask> umask(std::in_place);
    QDir(basis).mkpath(QStringLiteral("quelle/tools"));
    QDir(basis).mkpath(QStringLiteral("bin"));
    QDir(basis).mkpath(QStringLiteral("ro"));
    const QString tools = QFileInfo(QStringLiteral(ZIFFERON_PAKETE)).path();
    // Copies every user may read and run: a clone made under a umask of 077 has neither.
    ASSERT_TRUE(QFile::copy(tools + QStringLiteral("/run.sh"), basis + QStringLiteral("/quelle/tools/run.sh")));
    ASSERT_TRUE(QFile::setPermissions(basis + QStringLiteral("/quelle/tools/run.sh"), alle));
    ASSERT_TRUE(testhilfe::paketeKopieren(basis + QStringLiteral("/quelle/tools")));
    const QString log = basis + QStringLiteral("/log");
    const auto standIn = [&](const QString& name, const QByteArray& text) {
        QFile f(basis + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + text);
        f.close();
        f.setPermissions(alle);
    };
    // The package step finds everything; the build's configure fails: enough to see run.sh got there.
    standIn(QStringLiteral("bin/dpkg-query"), "echo pakete >> \"" + log.toUtf8() + "\"\nshift 2\nfor p in \"$@\"; do echo \"$p ii \"; done\n");
    standIn(QStringLiteral("bin/cmake"), "echo bauen >> \"" + log.toUtf8() + "\"\nexit 1\n");
    standIn(QStringLiteral("ro/findmnt"), "echo ro,relatime\n");
    const uid_t laeufer = root ? 65534 : ::geteuid();
    const gid_t gruppe = root ? 65534 : ::getegid();
    // Where the user may make the program folder and the build folder.
    for (const QString& weg : {basis, basis + QStringLiteral("/quelle")})
        ASSERT_EQ(::chown(QFile::encodeName(weg).constData(), laeufer, gruppe), 0);
    // A name that begins with "-": given as it is, an option to find or mkdir.
    const QString ordner = basis + QStringLiteral("/-Zifferon");
    const QString bau = basis + QStringLiteral("/quelle/build");

    const QString fremd = QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Er gehört dem Benutzer "
                                         "\"root\" (etwa nach einem Start mit sudo).\nIm Terminal machen Sie den Ordner wieder "
                                         "zu Ihrem:\nsudo chown -R nobody: %1\nStarten Sie das Programm dann neu.\n"
                                         "tools/run.sh darf im Bauordner \"%2\" nicht schreiben: Er gehört dem Benutzer "
                                         "\"root\" (etwa nach einem Start mit sudo).\nIm Terminal machen Sie den Ordner wieder "
                                         "zu Ihrem:\nsudo chown -R nobody: %2\nStarten Sie das Programm dann neu.\n")
                              .arg(ordner, bau);
    // The mend gives the rights back to what blocks, nothing else.
    const auto ohneRechteAn = [&](const QString& was) {
        return QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Ihnen fehlen die Schreibrechte "
                              "für \"%2\".\nIm Terminal geben Sie sich die Rechte zurück:\nchmod u+rwX %1/%2\nStarten Sie "
                              "das Programm dann neu.\n")
            .arg(ordner, was);
    };
    const QString ohneRechte = ohneRechteAn(QStringLiteral("Ziehungen/Zifferon_AT.dat"));
    const QString bauInnen = QStringLiteral("tools/run.sh darf im Bauordner \"%1\" nicht schreiben: Der Ordner \"site\" darin "
                                            "gehört dem Benutzer \"root\" (etwa nach einem Start mit sudo).\nIm Terminal machen "
                                            "Sie den Ordner wieder zu Ihrem:\nsudo chown -R nobody: %1\nStarten Sie das "
                                            "Programm dann neu.\n")
                                 .arg(bau);
    const QString gesperrt = basis + QStringLiteral("/gesperrt");
    const QString nichtAnlegbar = QStringLiteral("Der Programmordner \"%1/Zifferon\" lässt sich nicht anlegen: Sie dürfen im "
                                                 "Ordner \"%1\" nicht schreiben.\nGeben Sie einen Ordner an, in dem Sie "
                                                 "schreiben dürfen, etwa einen in Ihrem persönlichen Ordner:\nbash tools/run.sh "
                                                 "~/Zifferon\n")
                                      .arg(gesperrt);
    const QString fremderBau = QStringLiteral("tools/run.sh darf im Bauordner \"%1\" nicht schreiben: Er gehört dem Benutzer "
                                              "\"12345\".\nBenutzen Sie eine Kopie der Programmquellen, die ganz Ihnen gehört, "
                                              "oder starten Sie tools/run.sh als Benutzer \"12345\".\n")
                                   .arg(bau);
    const QString bauNichtAnlegbar = QStringLiteral("Der Bauordner \"%1\" lässt sich nicht anlegen: Sie dürfen im Ordner "
                                                    "\"%2/quelle\" nicht schreiben.\nNehmen Sie eine Kopie der Programmquellen "
                                                    "in einem Ordner, in dem Sie schreiben dürfen.\n")
                                         .arg(bau, basis);
    const QString geschlossen = basis + QStringLiteral("/geschlossen");
    const auto nichtErreichbar = [&](const QString& besitzer) {
        return QStringLiteral("Der Programmordner \"%1/Zifferon\" ist nicht erreichbar: Sie dürfen den Ordner \"%1\" auf "
                              "dem Weg dorthin nicht öffnen; er gehört dem Benutzer \"%2\".\nGeben Sie einen Ordner an, in "
                              "dem Sie schreiben dürfen, etwa einen in Ihrem persönlichen Ordner:\nbash tools/run.sh "
                              "~/Zifferon\n")
            .arg(geschlossen, besitzer);
    };
    // A user the system has a name for (not nobody, who runs run.sh as root).
    const passwd* daemon = ::getpwuid(1);
    ASSERT_TRUE(daemon);
    const QString daemonName = QString::fromLocal8Bit(daemon->pw_name);
    const QString nurLesen = QStringLiteral("Das Programm kann im Programmordner \"%1\" nicht schreiben: Der Datenträger ist "
                                            "schreibgeschützt oder nur zum Lesen eingehängt.\nHeben Sie den Schreibschutz auf "
                                            "oder hängen Sie den Datenträger zum Schreiben ein (hat das System ihn nach einem "
                                            "Fehler nur zum Lesen eingehängt, prüfen Sie ihn zuerst), oder kopieren Sie den "
                                            "Ordner auf einen beschreibbaren Datenträger.\nStarten Sie das Programm dann neu.\n")
                                 .arg(ordner);
    enum class Art {
        Keiner,
        Fremd,
        BauInnen,
        FremderBau,
        OhneRechte,
        SpieleOhneRechte,
        ArbeitsdateiOhneRechte,
        SpielGeschuetzt,
        NurLesen,
        Beschreibbar,
        NichtAnlegbar,
        BauNichtAnlegbar,
        Geschlossen,
    };
    // How run.sh is given the folder: its full name, with a trailing slash, or
    // relative to where it starts.
    enum class Angabe { Voll, Schraegstrich, Relativ };
    struct Fall {
        const char* was;
        Art art;
        bool nurRoot;    // gives something to root or another user
        QString meldung; // empty: run.sh goes on to the package step
        Angabe angabe = Angabe::Voll;
        uid_t besitzer = 12345; // of the closed folder
    };
    const Fall faelle[] = {
        {"no folder yet", Art::Keiner, false, {}},
        {"the user's folder", Art::Beschreibbar, false, {}},
        {"root's folder and build folder", Art::Fremd, true, fremd},
        {"root's folder in the user's build folder", Art::BauInnen, true, bauInnen},
        {"another user's build folder", Art::FremderBau, true, fremderBau},
        {"a file without rights", Art::OhneRechte, false, ohneRechte},
        {"the games folder without rights", Art::SpieleOhneRechte, false, ohneRechteAn(QStringLiteral("Spiele"))},
        {"a work file without rights", Art::ArbeitsdateiOhneRechte, false, ohneRechteAn(QStringLiteral("Spiele/temp.dat"))},
        {"a write-protected saved game", Art::SpielGeschuetzt, false, {}},
        {"a write-protected saved game, the folder given with a trailing slash", Art::SpielGeschuetzt, false, {},
         Angabe::Schraegstrich},
        {"a file without rights, the folder given with a trailing slash", Art::OhneRechte, false, ohneRechte,
         Angabe::Schraegstrich},
        {"a file without rights, the folder given by its name that begins with -", Art::OhneRechte, false, ohneRechte,
         Angabe::Relativ},
        {"no folder yet, given by its name that begins with -", Art::Keiner, false, {}, Angabe::Relativ},
        {"a read-only disk", Art::NurLesen, false, nurLesen},
        {"a new folder in a folder the user may not write", Art::NichtAnlegbar, false, nichtAnlegbar},
        {"a new build folder in sources the user may not write", Art::BauNichtAnlegbar, false, bauNichtAnlegbar},
        {"a folder in the closed folder of a user without a name", Art::Geschlossen, true, nichtErreichbar(QStringLiteral("12345"))},
        {"a folder in the closed folder of a user with a name", Art::Geschlossen, true, nichtErreichbar(daemonName),
         Angabe::Voll, 1},
    };
    const QString quelle = basis + QStringLiteral("/quelle");
    // What a row closed to the user, open again to the test's own user: the
    // folders go at the next row, the temporary folder at the end.
    const auto offen = [&] {
        for (const QString& weg : {quelle, ordner + QStringLiteral("/Spiele")})
            ::chmod(QFile::encodeName(weg).constData(), 0755);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.nurRoot && !root)
            continue; // only root makes a folder another's
        umask.emplace();
        offen();
        QDir(ordner).removeRecursively();
        QDir(bau).removeRecursively();
        QDir(gesperrt).removeRecursively();
        QDir(geschlossen).removeRecursively();
        ASSERT_EQ(::chown(QFile::encodeName(quelle).constData(), laeufer, gruppe), 0);
        if (f.art == Art::NichtAnlegbar) {
            // root's for nobody, read-only for the user
            ASSERT_TRUE(QDir().mkpath(gesperrt));
            ASSERT_EQ(::chmod(QFile::encodeName(gesperrt).constData(), root ? 0755 : 0555), 0);
        }
        if (f.art == Art::BauNichtAnlegbar) {
            if (root)
                ASSERT_EQ(::chown(QFile::encodeName(quelle).constData(), 0, 0), 0);
            else
                ASSERT_EQ(::chmod(QFile::encodeName(quelle).constData(), 0555), 0);
        }
        if (f.art == Art::Geschlossen) {
            // A whole program folder, the user's, inside a folder only its owner may open.
            ASSERT_TRUE(QDir().mkpath(geschlossen + QStringLiteral("/Zifferon/Ziehungen")));
            QFile r(geschlossen + QStringLiteral("/Zifferon/Zifferon.par"));
            ASSERT_TRUE(r.open(QIODevice::WriteOnly));
            r.close();
            for (const char* weg : {"/Zifferon", "/Zifferon/Ziehungen", "/Zifferon/Zifferon.par"})
                ASSERT_EQ(::chown(QFile::encodeName(geschlossen + QLatin1String(weg)).constData(), laeufer, gruppe), 0);
            ASSERT_EQ(::chown(QFile::encodeName(geschlossen).constData(), f.besitzer, f.besitzer), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(geschlossen).constData(), 0700), 0);
        }
        if (f.art == Art::BauInnen) {
            // The user's build folder; root's pages in it, made by root.
            ASSERT_TRUE(QDir().mkpath(bau + QStringLiteral("/site/Help1")));
            QFile(bau + QStringLiteral("/site/Help1/index.htm")).open(QIODevice::WriteOnly);
            ASSERT_EQ(::chown(QFile::encodeName(bau).constData(), laeufer, gruppe), 0);
        }
        if (f.art != Art::Keiner && f.art != Art::NichtAnlegbar && f.art != Art::BauNichtAnlegbar
            && f.art != Art::Geschlossen) {
            ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/Ziehungen")));
            ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/Spiele")));
            const char* dateien[] = {"/Zifferon.par", "/Ziehungen/Zifferon_AT.dat", "/Spiele/temp.dat", "/Spiele/AT_Woche.dat"};
            for (const char* datei : dateien) {
                QFile r(ordner + QLatin1String(datei));
                ASSERT_TRUE(r.open(QIODevice::WriteOnly));
            }
            if (f.art == Art::Fremd) {
                ASSERT_TRUE(QDir().mkpath(bau));
            } else {
                for (const char* weg : {"", "/Ziehungen", "/Spiele"})
                    ASSERT_EQ(::chown(QFile::encodeName(ordner + QLatin1String(weg)).constData(), laeufer, gruppe), 0);
                for (const char* weg : dateien)
                    ASSERT_EQ(::chown(QFile::encodeName(ordner + QLatin1String(weg)).constData(), laeufer, gruppe), 0);
            }
            const auto nurLesbar = [&](const char* weg, mode_t m) {
                ASSERT_EQ(::chmod(QFile::encodeName(ordner + QLatin1String(weg)).constData(), m), 0);
            };
            if (f.art == Art::OhneRechte || f.art == Art::NurLesen)
                nurLesbar("/Ziehungen/Zifferon_AT.dat", 0444);
            if (f.art == Art::SpieleOhneRechte)
                nurLesbar("/Spiele", 0555);
            if (f.art == Art::ArbeitsdateiOhneRechte)
                nurLesbar("/Spiele/temp.dat", 0444);
            if (f.art == Art::SpielGeschuetzt)
                nurLesbar("/Spiele/AT_Woche.dat", 0444);
            if (f.art == Art::FremderBau) {
                ASSERT_TRUE(QDir().mkpath(bau));
                ASSERT_EQ(::chown(QFile::encodeName(bau).constData(), 12345, 12345), 0);
            }
        }
        {
            QFile l(log); // the stand-ins' log, for whoever runs them
            ASSERT_TRUE(l.open(QIODevice::WriteOnly));
            l.setPermissions(l.permissions() | QFileDevice::WriteGroup | QFileDevice::WriteOther);
        }
        umask.reset();
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), (f.art == Art::NurLesen ? basis + QStringLiteral("/ro:") : QString()) + basis
                                               + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("ZIFFERON_PORT"), QStringLiteral("1")); // nothing answers there
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(basis);
        QStringList aufruf{QStringLiteral("bash"), basis + QStringLiteral("/quelle/tools/run.sh"),
                           f.art == Art::NichtAnlegbar ? gesperrt + QStringLiteral("/Zifferon")
                               : f.art == Art::Geschlossen        ? geschlossen + QStringLiteral("/Zifferon")
                               : f.angabe == Angabe::Schraegstrich ? ordner + QLatin1Char('/')
                               : f.angabe == Angabe::Relativ       ? QFileInfo(ordner).fileName()
                                                                   : ordner};
        if (root)
            aufruf = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} + aufruf;
        p.start(root ? QStringLiteral("setpriv") : aufruf.takeFirst(), aufruf);
        ASSERT_TRUE(p.waitForFinished(-1));
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        QFile l(log);
        ASSERT_TRUE(l.open(QIODevice::ReadOnly));
        const QByteArray schritte = l.readAll();
        EXPECT_NE(p.exitCode(), 0); // the stand-in build fails
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(schritte, "pakete\nbauen\n") << qPrintable(fehler);
            EXPECT_FALSE(fehler.contains(QStringLiteral("nicht schreiben"))) << qPrintable(fehler);
        } else {
            EXPECT_EQ(p.exitCode(), 1);
            EXPECT_EQ(schritte, QByteArray()); // neither packages nor build
            EXPECT_EQ(fehler, f.meldung);
        }
    }
    offen();
}


// run.sh from start to the program, with stand-ins for the packages, the
// build (it makes the three programs) and the programs: a new folder whose
// name begins with "-", given as it is, is made, installed and entered. A
// second start builds nothing, though the tests made build-san/ in the source
// folder since; a changed source file, or one removed, is built again.
TEST(Pakete, RunShBautNurWasSichGeaendertHat)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    const QString quelle = basis + QStringLiteral("/quelle");
    for (const char* weg : {"/quelle/tools", "/quelle/core", "/bin"})
        ASSERT_TRUE(QDir().mkpath(basis + QLatin1String(weg)));
    const QString tools = QFileInfo(QStringLiteral(ZIFFERON_PAKETE)).path();
    ASSERT_TRUE(QFile::copy(tools + QStringLiteral("/run.sh"), quelle + QStringLiteral("/tools/run.sh")));
    ASSERT_EQ(::chmod(QFile::encodeName(quelle + QStringLiteral("/tools/run.sh")).constData(), 0755), 0);
    ASSERT_TRUE(testhilfe::paketeKopieren(quelle + QStringLiteral("/tools")));
    const QByteArray log = (basis + QStringLiteral("/log")).toUtf8();
    const auto datei = [&](const QString& weg, const QByteArray& text) {
        QFile f(weg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeUser);
    };
    datei(quelle + QStringLiteral("/tools/serve.sh"), "exit 0\n");
    datei(quelle + QStringLiteral("/CMakeLists.txt"), "");
    datei(quelle + QStringLiteral("/core/a.cpp"), "");
    datei(quelle + QStringLiteral("/core/b.cpp"), "");
    datei(basis + QStringLiteral("/bin/dpkg-query"), "#!/bin/sh\nshift 2\nfor p in \"$@\"; do echo \"$p ii \"; done\n");
    datei(basis + QStringLiteral("/bin/cmake"),
          "#!/bin/sh\nif [ \"$1\" = -S ]; then\n  mkdir -p \"$4/CMakeFiles\"; echo CMAKE_BUILD_TYPE:STRING=Release > \"$4/CMakeCache.txt\"\n"
          "  : > \"$4/CMakeFiles/cmake.check_cache\"\nelse\n  echo bauen >> \"" + log + "\"\n"
          "  printf '#!/bin/sh\\necho \"install $3\" >> \"" + log + "\"\\nmkdir -p -- \"$3\"\\n' > \"$2/zifferon-install\"\n"
          "  printf '#!/bin/sh\\necho \"start $(pwd)\" >> \"" + log + "\"\\n' > \"$2/zifferon\"\n"
          "  : > \"$2/zifferon-csv-import\"; chmod +x \"$2/zifferon-install\" \"$2/zifferon\"\nfi\n");
    // Every time in the source tree and the build's stamp set back, the
    // stamp after the sources: what a step changes is newer than the stamp
    // however coarse the file system's clock.
    const auto zurueck = [&] {
        const auto stellen = [](const QString& weg, int sekunden) {
            const QByteArray name = QFile::encodeName(weg);
            const timespec t[2] = {{::time(nullptr) - sekunden, 0}, {::time(nullptr) - sekunden, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), t, AT_SYMLINK_NOFOLLOW), 0) << name.constData();
        };
        for (QDirIterator it(quelle, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            stellen(it.next(), 7200);
        stellen(quelle, 7200);
        stellen(quelle + QStringLiteral("/build/programm.stand"), 3600);
    };
    QFile::remove(QString::fromUtf8(log));
    const auto start = [&] {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), basis + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("ZIFFERON_PORT"), QStringLiteral("1")); // nothing answers there
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(basis);
        p.start(QStringLiteral("bash"), {quelle + QStringLiteral("/tools/run.sh"), QStringLiteral("-Zifferon")});
        EXPECT_TRUE(p.waitForFinished(-1));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        QFile l(QString::fromUtf8(log));
        EXPECT_TRUE(l.open(QIODevice::ReadOnly));
        const QByteArray schritte = l.readAll();
        l.remove();
        return schritte;
    };
    const QByteArray gestartet = "install ./-Zifferon\nstart " + QFile::encodeName(basis) + "/-Zifferon\n";
    EXPECT_EQ(start(), "bauen\n" + gestartet);
    EXPECT_TRUE(QFileInfo(basis + QStringLiteral("/-Zifferon")).isDir());
    zurueck();
    ASSERT_TRUE(QDir(quelle).mkdir(QStringLiteral("build-san")));
    EXPECT_EQ(start(), gestartet);
    const auto geaendert = [&](const char* was, const std::function<void()>& schritt) {
        SCOPED_TRACE(was);
        zurueck();
        schritt();
        EXPECT_EQ(start(), "bauen\n" + gestartet);
        EXPECT_EQ(start(), gestartet);
    };
    geaendert("a changed source file", [&] { datei(quelle + QStringLiteral("/core/a.cpp"), "int a;\n"); });
    geaendert("a removed source file", [&] { ASSERT_TRUE(QFile::remove(quelle + QStringLiteral("/core/b.cpp"))); });
}

} // namespace
