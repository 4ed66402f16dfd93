#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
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
    standInsZuerst(p, d);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"),
                                     QStringLiteral("set -euo pipefail; . \"$1\"; zifferon_alle_programme \"$2\" 60 Lauf \", im Lauf\" && echo gut || echo schlecht"),
                                     QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE), d.filePath(QStringLiteral("tests"))});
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

// A run interrupted as Ctrl-C or a stop interrupts it (a signal to its whole
// process group) while a test program still runs leaves no work folder behind.
TEST(Pakete, AbgebrochenerLaufRaeumtAuf)
{
    QTemporaryDir d;
    QDir(d.path()).mkdir(QStringLiteral("tests"));
    QDir(d.path()).mkdir(QStringLiteral("tmp"));
    skriptAnlegen(d, QStringLiteral("tests/test_a"), ": > \"" + d.filePath(QStringLiteral("laeuft")).toUtf8() + "\"; sleep 30\n");
    struct Fall {
        const char* signal;
        const char* ende;
    };
    for (const Fall f : {Fall{"INT", "Ende 130\n"}, Fall{"TERM", "Ende 143\n"}}) {
        SCOPED_TRACE(f.signal);
        QFile::remove(d.filePath(QStringLiteral("laeuft")));
        QProcess p;
        // A shell keeps a signal ignored that it was started with, traps and
        // all: started in the background or under nohup, the test program
        // ignores SIGINT, and the child would inherit that.
        p.setChildProcessModifier([] { ::signal(SIGINT, SIG_DFL); });
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("set -m; . \"$1\"; TMPDIR=\"$2/tmp\" zifferon_alle_programme \"$2/tests\" 60 Lauf x & p=$!; "
                                "until [ -e \"$2/laeuft\" ]; do sleep 0.05; done; kill -%1 -- -$p; wait $p; echo \"Ende $?\"")
                     .arg(QLatin1String(f.signal)),
                 QStringLiteral("_"), QStringLiteral(ZIFFERON_PAKETE), d.path()});
        const bool fertig = p.waitForFinished(-1);
        const QString aus = QString::fromUtf8(p.readAllStandardOutput());
        ASSERT_TRUE(fertig) << qPrintable(aus) << qPrintable(p.readAllStandardError());
        EXPECT_EQ(aus, QLatin1String(f.ende)) << qPrintable(p.readAllStandardError());
        // The signal may end the job's first process before its subshell has
        // cleaned up: waited for as long as that takes (CTest's limit ends a
        // run that never cleans up).
        const QDir tmp(d.filePath(QStringLiteral("tmp")));
        while (!tmp.isEmpty())
            QThread::msleep(50);
        EXPECT_EQ(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }
}

// run.sh stops before the package step and the build when the program folder
// (or the build folder) exists and the user may not write it or something in
// it the program writes, with the words of the program's own message: root's
// folder, root's folder inside the user's build folder (a start with sudo
// leaves the web site to root), another user's build folder, a file without
// rights, the games folder or a work file in it without rights, a read-only
// disk (a findmnt stand-in says so); when a new folder cannot be made; and
// when the program folder lies behind another user's closed folder. A folder
// it may write, one with a write-protected saved game, or none yet under one
// it may write, goes on to the package step. As root, run.sh runs as nobody,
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
    QDir(basis).mkpath(QStringLiteral("quelle/tools"));
    QDir(basis).mkpath(QStringLiteral("bin"));
    QDir(basis).mkpath(QStringLiteral("ro"));
    const QString tools = QFileInfo(QStringLiteral(ZIFFERON_PAKETE)).path();
    for (const char* name : {"run.sh", "pakete.sh"})
        ASSERT_TRUE(QFile::copy(tools + QLatin1Char('/') + QLatin1String(name), basis + QStringLiteral("/quelle/tools/") + QLatin1String(name)));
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
    const QString ordner = basis + QStringLiteral("/Zifferon");
    const QString bau = basis + QStringLiteral("/quelle/build");

    const QString fremd = QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Er gehört dem Benutzer "
                                         "\"root\" (etwa nach einem Start mit sudo).\nIm Terminal machen Sie den Ordner wieder "
                                         "zu Ihrem:\nsudo chown -R nobody: %1\nStarten Sie das Programm dann neu.\n"
                                         "tools/run.sh darf im Bauordner \"%2\" nicht schreiben: Er gehört dem Benutzer "
                                         "\"root\" (etwa nach einem Start mit sudo).\nIm Terminal machen Sie den Ordner wieder "
                                         "zu Ihrem:\nsudo chown -R nobody: %2\nStarten Sie das Programm dann neu.\n")
                              .arg(ordner, bau);
    const QString ohneRechte = QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Ihnen fehlen die "
                                              "Schreibrechte für \"Ziehungen/Zifferon_AT.dat\".\nIm Terminal geben Sie sich "
                                              "die Rechte zurück:\nchmod -R u+rwX %1\nStarten Sie das Programm dann neu.\n")
                                   .arg(ordner);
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
    const auto ohneRechteAn = [&](const QString& was) {
        return QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Ihnen fehlen die Schreibrechte "
                              "für \"%2\".\nIm Terminal geben Sie sich die Rechte zurück:\nchmod -R u+rwX %1\nStarten Sie "
                              "das Programm dann neu.\n")
            .arg(ordner, was);
    };
    const QString fremderBau = QStringLiteral("tools/run.sh darf im Bauordner \"%1\" nicht schreiben: Er gehört dem Benutzer "
                                              "\"12345\".\nBenutzen Sie eine Kopie der Programmquellen, die ganz Ihnen gehört, "
                                              "oder starten Sie tools/run.sh als Benutzer \"12345\".\n")
                                   .arg(bau);
    const QString bauNichtAnlegbar = QStringLiteral("Der Bauordner \"%1\" lässt sich nicht anlegen: Sie dürfen im Ordner "
                                                    "\"%2/quelle\" nicht schreiben.\nNehmen Sie eine Kopie der Programmquellen "
                                                    "in einem Ordner, in dem Sie schreiben dürfen.\n")
                                         .arg(bau, basis);
    const QString geschlossen = basis + QStringLiteral("/geschlossen");
    const QString nichtErreichbar = QStringLiteral("Der Programmordner \"%1/Zifferon\" ist nicht erreichbar: Sie dürfen den "
                                                   "Ordner \"%1\" auf dem Weg dorthin nicht öffnen; er gehört dem Benutzer "
                                                   "\"12345\".\nGeben Sie einen Ordner an, in dem Sie schreiben dürfen, etwa "
                                                   "einen in Ihrem persönlichen Ordner:\nbash tools/run.sh ~/Zifferon\n")
                                        .arg(geschlossen);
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
    struct Fall {
        const char* was;
        Art art;
        bool nurRoot;    // gives something to root or another user
        QString meldung; // empty: run.sh goes on to the package step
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
        {"a read-only disk", Art::NurLesen, false, nurLesen},
        {"a new folder in a folder the user may not write", Art::NichtAnlegbar, false, nichtAnlegbar},
        {"a new build folder in sources the user may not write", Art::BauNichtAnlegbar, false, bauNichtAnlegbar},
        {"a folder in another user's closed folder", Art::Geschlossen, true, nichtErreichbar},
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
            ASSERT_EQ(::chown(QFile::encodeName(geschlossen).constData(), 12345, 12345), 0);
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
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), (f.art == Art::NurLesen ? basis + QStringLiteral("/ro:") : QString()) + basis
                                               + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("ZIFFERON_PORT"), QStringLiteral("1")); // nothing answers there
        p.setProcessEnvironment(env);
        QStringList aufruf{QStringLiteral("bash"), basis + QStringLiteral("/quelle/tools/run.sh"),
                           f.art == Art::NichtAnlegbar ? gesperrt + QStringLiteral("/Zifferon")
                               : f.art == Art::Geschlossen ? geschlossen + QStringLiteral("/Zifferon")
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

} // namespace
