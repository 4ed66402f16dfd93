// A program folder the user may not write: the program's start message
// (core/schreibrechte.cpp) and run.sh's check (zifferon_schreibbar in
// tools/pakete.sh) say the same in the same words, whoever owns what. Both run
// as one user on one folder: the program's real start in a process of its own
// (zifferon-schreibprobe), the check in bash.
#include "alsbenutzer.h"
#include "umask.h"
#include "werkzeuge.h"
#include "core/gameprofile.h"
#include "core/install.h"
#include "pool/filter.h"
#include "pool/zahlenpool.h"
#include "systems/bauerart.h"
#include "systems/systeme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A user the system has no name for, who owns a folder.
constexpr uid_t kFremder = 12345;
// A user without a name who starts the program: chown then needs numbers.
constexpr uid_t kNamenlos = 23456;

using testhilfe::alsBenutzer;
using testhilfe::Benutzer;
using testhilfe::erreichbarerOrt;

// The program's message as a terminal shows it: each line ends with " \r\n", the last with a blank.
QString alsZeilen(QString text)
{
    text.replace(QStringLiteral(" \r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char(' ')))
        text.back() = QLatin1Char('\n');
    return text;
}

void chownR(const QString& weg, uid_t uid, gid_t gid)
{
    ASSERT_EQ(::chown(QFile::encodeName(weg).constData(), uid, gid), 0) << qPrintable(weg);
    if (QFileInfo(weg).isDir())
        for (const QString& name : QDir(weg).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            chownR(weg + QLatin1Char('/') + name, uid, gid);
}

void modus(const QString& weg, mode_t m)
{
    ASSERT_EQ(::chmod(QFile::encodeName(weg).constData(), m), 0) << qPrintable(weg);
}

// The folder of `d`, by its real name, open to every user.
QString offeneBasis(const QTemporaryDir& d)
{
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    EXPECT_EQ(::chmod(QFile::encodeName(basis).constData(), 0755), 0) << qPrintable(basis);
    return basis;
}

} // namespace

// One table, both texts. As root the user starting is nobody (or a user
// without a name), and rows give folders and files to root or to another
// user; otherwise only the rows of the user's own rights run. Where the text
// gives a command, it runs (chown as root, for sudo), and then both pass. The
// user's saved games, TopTipps, own systems and exports, protected or root's,
// and files the program never writes stop neither: the program writes them
// only when told to and then names them; the command that mends leaves their
// protection as it was.
TEST(Schreibsperre, ProgrammUndRunShSagenDasGleiche)
{
    const bool root = ::geteuid() == 0;
    QTemporaryDir d(erreichbarerOrt() + QStringLiteral("/zifferon-schreibsperre-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString basis = offeneBasis(d);
    // The rows' folders and files as their rows describe them, whatever the
    // run's umask: the program and the check run under that umask.
    std::optional<testhilfe::GewoehnlicheUmask> umask(std::in_place);
    // Copies every user may run: the build folder may be private.
    ASSERT_TRUE(QDir(basis).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(basis).mkpath(QStringLiteral("ro")));
    const QString probe = basis + QStringLiteral("/bin/zifferon-schreibprobe");
    const QString pakete = basis + QStringLiteral("/bin/pakete.sh");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZIFFERON_SCHREIBPROBE), probe));
    ASSERT_TRUE(testhilfe::paketeKopieren(basis + QStringLiteral("/bin")));
    modus(probe, 0755);
    {
        QFile f(basis + QStringLiteral("/ro/findmnt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho ro,relatime\n");
    }
    modus(basis + QStringLiteral("/ro/findmnt"), 0755);

    // A name with a blank and a quote: the command quotes it as one word. The
    // brackets would be a pattern to a check that took the name for one.
    const QString ordner = basis + QStringLiteral("/Mein Zif'feron [1]");
    const QString wort = QLatin1Char('\'') + basis + QStringLiteral("/Mein Zif'\\''feron [1]'");
    const QString par = ordner + QStringLiteral("/Zifferon.par");
    const QString ziehungen = ordner + QStringLiteral("/Ziehungen");
    const QString at = ziehungen + QStringLiteral("/Zifferon_AT.dat");

    const QString anfang = QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: ").arg(ordner);
    const QString neu = QStringLiteral("Starten Sie das Programm dann neu.\n");
    // The mend names what blocks, nothing else.
    const auto eigen = [&](const QString& grund, const QString& weg) {
        return anfang + grund + QStringLiteral("\nIm Terminal geben Sie sich die Rechte zurück:\nchmod u+rwX ") + weg
            + QLatin1Char('\n') + neu;
    };
    const auto imBefehl = [&](const QString& teil) { return wort.chopped(1) + teil + QLatin1Char('\''); };
    const auto vonRoot = [&](const QString& was, const QString& ich) {
        return anfang + was
            + QStringLiteral(" gehört dem Benutzer \"root\" (etwa nach einem Start mit sudo).\nIm Terminal machen Sie "
                             "den Ordner wieder zu Ihrem:\nsudo chown -R %1 %2\n")
                  .arg(ich, wort)
            + neu;
    };
    const auto vonFremdem = [&](const QString& was) {
        return anfang + was
            + QStringLiteral(" gehört dem Benutzer \"%1\".\nBenutzen Sie einen Programmordner, der ganz Ihnen gehört, "
                             "oder starten Sie das Programm als Benutzer \"%1\".\n")
                  .arg(kFremder);
    };
    const QString nurLesen = QStringLiteral("Das Programm kann im Programmordner \"%1\" nicht schreiben: Der Datenträger "
                                            "ist schreibgeschützt oder nur zum Lesen eingehängt.\nHeben Sie den "
                                            "Schreibschutz auf oder hängen Sie den Datenträger zum Schreiben ein (hat das "
                                            "System ihn nach einem Fehler nur zum Lesen eingehängt, prüfen Sie ihn "
                                            "zuerst), oder kopieren Sie den Ordner auf einen beschreibbaren Datenträger.\n")
                                 .arg(ordner)
        + neu;

    const Benutzer ich{::geteuid(), ::getegid()};
    const Benutzer nobody{65534, 65534};
    const Benutzer namenlos{kNamenlos, 65534};
    Benutzer wer = ich; // the row's user
    QStringList geschuetzt; // the row's files the user protected: a mend keeps them so
    // Files of the user's own the program writes only when told to, and then
    // names, and files it never writes: the user may protect them, or leave
    // them to root; no start stops.
    const auto nutzerDateien = [&](const QStringList& namen, mode_t m, bool vonRoot) {
        for (const QString& name : namen) {
            QFile f(ordner + QLatin1Char('/') + name);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(f).path()));
            if (!vonRoot)
                geschuetzt << f.fileName();
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(name);
            f.close();
            chownR(f.fileName(), vonRoot ? 0 : wer.uid, vonRoot ? 0 : wer.gid);
            modus(f.fileName(), m);
        }
    };
    QStringList spiele;
    for (const core::GameProfile& p : core::kSpielProfile)
        spiele << QStringLiteral("Spiele/%1Woche.dat").arg(QLatin1String(p.filePrefix))
               << QStringLiteral("Spiele/%1gezogen.dat").arg(QLatin1String(p.filePrefix));
    struct Fall {
        const char* was;
        bool nurRoot;        // gives something to root or another user
        Benutzer laeufer;    // as root; otherwise the test's own user
        std::function<void()> machen;
        bool nurLesen;       // a read-only disk (findmnt and the open say so)
        QString soll;        // empty: both pass
    };
    const Fall faelle[] = {
        {"the user's folder", false, nobody, [] {}, false, {}},
        {"root's folder after a start with sudo", true, nobody, [&] { chownR(ordner, 0, 0); }, false,
         vonRoot(QStringLiteral("Er"), QStringLiteral("nobody:"))},
        {"root's folder, a user without a name", true, namenlos, [&] { chownR(ordner, 0, 0); }, false,
         vonRoot(QStringLiteral("Er"), QStringLiteral("%1:65534").arg(kNamenlos))},
        {"root's parameter file in the user's folder", true, nobody, [&] { chownR(par, 0, 0); }, false,
         vonRoot(QStringLiteral("Die Datei \"Zifferon.par\" darin"), QStringLiteral("nobody:"))},
        {"another user's folder", true, nobody, [&] { chownR(ordner, kFremder, kFremder); }, false,
         vonFremdem(QStringLiteral("Er"))},
        {"another user's draws file", true, nobody, [&] { chownR(at, kFremder, kFremder); }, false,
         vonFremdem(QStringLiteral("Die Datei \"Ziehungen/Zifferon_AT.dat\" darin"))},
        {"only the parameter file not writable", false, nobody, [&] { modus(par, 0444); }, false,
         eigen(QStringLiteral("Ihnen fehlen die Schreibrechte für \"Zifferon.par\"."), imBefehl(QStringLiteral("/Zifferon.par")))},
        {"the user's parameter file at 0444 in root's folder at 1777", true, nobody,
         [&] {
             ASSERT_EQ(::chown(QFile::encodeName(ordner).constData(), 0, 0), 0);
             modus(ordner, 01777);
             modus(par, 0444);
         },
         false, eigen(QStringLiteral("Ihnen fehlen die Schreibrechte für \"Zifferon.par\"."), imBefehl(QStringLiteral("/Zifferon.par")))},
        {"the user's folder at 0600", false, nobody, [&] { modus(ordner, 0600); }, false,
         eigen(QStringLiteral("Ihnen fehlt das Recht, den Ordner zu öffnen."), wort)},
        {"the draws folder at 0600", false, nobody, [&] { modus(ziehungen, 0600); }, false,
         eigen(QStringLiteral("Ihnen fehlt das Recht, \"Ziehungen\" zu öffnen."), imBefehl(QStringLiteral("/Ziehungen")))},
        {"a read-only disk", false, nobody, [&] { modus(par, 0444); }, true, nurLesen},
        {"write-protected saved games", false, nobody, [&] { nutzerDateien(spiele, 0444, false); }, false, {}},
        {"root's saved game in the user's folder", true, nobody,
         [&] { nutzerDateien({QStringLiteral("Spiele/AT_Woche.dat")}, 0644, true); }, false, {}},
        {"a write-protected TopTipp file", false, nobody,
         [&] { nutzerDateien({QStringLiteral("Spiele/TOP/Woche.dat")}, 0444, false); }, false, {}},
        {"a write-protected own system", false, nobody,
         [&] { nutzerDateien({QStringLiteral("Fremd/AT_124-507.frd")}, 0444, false); }, false, {}},
        {"write-protected exports", false, nobody,
         [&] {
             nutzerDateien({QStringLiteral("Export/Ziehungen/AT_123-45.txt"), QStringLiteral("Export/Spiele/AT_Woche.txt"),
                            QStringLiteral("Export/Spiele/AT_Woche.pdf")},
                           0444, false);
         },
         false, {}},
        {"a note and a backup the user keeps in the folder, write-protected", false, nobody,
         [&] {
             nutzerDateien({QStringLiteral("Notizen.txt"), QStringLiteral("Spiele/Sicherung/AT_alt.dat"),
                            QStringLiteral("Ziehungen/Zifferon_AT.dat.alt")},
                           0444, false);
             modus(ordner + QStringLiteral("/Spiele/Sicherung"), 0555);
         },
         false, {}},
        {"the parameter file not writable beside the user's protected games, TopTipp, system and exports", false,
         nobody,
         [&] {
             nutzerDateien(spiele + QStringList{QStringLiteral("Spiele/TOP/Woche.dat"), QStringLiteral("Fremd/AT_124-507.frd"),
                                                QStringLiteral("Export/Spiele/AT_Woche.pdf"), QStringLiteral("Notizen.txt")},
                           0444, false);
             modus(par, 0444);
         },
         false,
         eigen(QStringLiteral("Ihnen fehlen die Schreibrechte für \"Zifferon.par\"."), imBefehl(QStringLiteral("/Zifferon.par")))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.nurRoot && !root)
            continue;
        wer = root ? f.laeufer : ich;
        geschuetzt.clear();
        umask.emplace();
        if (QFileInfo::exists(ordner)) {
            modus(ordner, 0755);
            modus(ziehungen, 0755);
            if (QFileInfo::exists(ordner + QStringLiteral("/Spiele/Sicherung")))
                modus(ordner + QStringLiteral("/Spiele/Sicherung"), 0755);
            chownR(ordner, ich.uid, ich.gid);
            ASSERT_TRUE(QDir(ordner).removeRecursively());
        }
        QString fehler;
        ASSERT_EQ(core::installieren(ordner, &fehler), core::InstallErgebnis::Angelegt) << qPrintable(fehler);
        chownR(ordner, wer.uid, wer.gid);
        f.machen();
        umask.reset();

        const auto beide = [&](bool nurLesen) {
            QStringList probeArgs{ordner};
            if (nurLesen)
                probeArgs << QStringLiteral("--nur-lesen");
            const QString programm = alsZeilen(alsBenutzer(wer, probe, probeArgs));
            const QString runSh = alsBenutzer(
                wer, QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral(". \"$1\"; zifferon_schreibbar \"Das Programm\" Programmordner \"$2\""),
                 QStringLiteral("_"), pakete, ordner},
                nurLesen ? basis + QStringLiteral("/ro") : QString());
            return std::make_pair(programm, runSh);
        };
        const auto [programm, runSh] = beide(f.nurLesen);
        EXPECT_EQ(programm, runSh);
        EXPECT_EQ(programm, f.soll);
        EXPECT_EQ(runSh, f.soll);

        // The command the text gives makes the next start work.
        const QStringList zeilen = f.soll.split(QLatin1Char('\n'));
        for (const QString& befehl : zeilen) {
            if (!befehl.startsWith(QLatin1String("chmod ")) && !befehl.startsWith(QLatin1String("sudo ")))
                continue;
            const bool sudo = befehl.startsWith(QLatin1String("sudo "));
            alsBenutzer(sudo ? ich : wer, QStringLiteral("bash"),
                        {QStringLiteral("-c"), sudo ? befehl.mid(5) : befehl});
            const auto [programmDanach, runShDanach] = beide(false);
            EXPECT_EQ(programmDanach, QString());
            EXPECT_EQ(runShDanach, QString());
        }
        for (const QString& datei : geschuetzt)
            EXPECT_FALSE(QFileInfo(datei).permission(QFileDevice::WriteOwner)) << qPrintable(datei) << " lost its protection";
    }
    // Whatever a row left: the temporary folder goes.
    modus(ordner, 0755);
    modus(ziehungen, 0755);
    if (QFileInfo::exists(ordner + QStringLiteral("/Spiele/Sicherung")))
        modus(ordner + QStringLiteral("/Spiele/Sicherung"), 0755);
    chownR(ordner, ich.uid, ich.gid);
}

// run.sh's check covers exactly what the program writes of its own accord,
// named where the program names it: each such folder or file the user may not
// write stops the check, which names each in its mend; the files the user
// keeps there, write-protected, a folder of the user's own and a file the
// program never writes (Stzahlen.dat of a game without extra numbers) do not,
// and the mend leaves them protected.
TEST(Schreibsperre, RunShPrueftGenauWasDasProgrammVonSichAusSchreibt)
{
    const bool root = ::geteuid() == 0;
    QTemporaryDir d(erreichbarerOrt() + QStringLiteral("/zifferon-eigene-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString basis = offeneBasis(d);
    const QString pakete = basis + QStringLiteral("/pakete.sh");
    ASSERT_TRUE(testhilfe::paketeKopieren(basis));
    // Given by a name that begins with "-": no option to find.
    const QString ordner = basis + QStringLiteral("/-Zifferon");
    ASSERT_TRUE(core::installieren(ordner) == core::InstallErgebnis::Angelegt);

    QStringList eigene{QString()}; // the folder itself
    for (const QString& o : core::programmUnterordner())
        eigene << o;
    QStringList dateien{QStringLiteral("Zifferon.par")};
    for (int art = 1; core::istSpielNummer(art); ++art) {
        const core::GameProfile& p = *core::profil(art);
        dateien << QStringLiteral("Ziehungen/") + QLatin1String(p.drawsFile)
                << QStringLiteral("Ziehungen/") + QLatin1String(p.winnersFile);
        for (const QString& weg : {pool::zahlenDatei(art), pool::sterneDatei(art), pool::filterDateiRelativ(art)})
            if (!weg.isEmpty())
                dateien << weg.mid(1);
    }
    for (const systems::BauerArt* a : {&systems::kForm38, &systems::kForm48})
        dateien << QLatin1String(a->arbeitsDatei).mid(1) << QLatin1String(a->reduktionsDatei).mid(1);
    dateien << systems::garantieRelativ(false, systems::systemName(12, 6)).mid(1)
            << systems::garantieRelativ(true, systems::systemName(10, 3)).mid(1);
    eigene += dateien;
    // The user's: saved games, a TopTipp, an own system, exports, notes, a
    // backup beside the draws, a folder of backups.
    QStringList fremde{QStringLiteral("Spiele/AT_Woche.dat"), QStringLiteral("Spiele/EU_gezogen.dat"),
                       QStringLiteral("Spiele/TOP/Woche.dat"), QStringLiteral("Fremd/AT_124-507.frd"),
                       QStringLiteral("Export/Spiele/AT_Woche.pdf"), QStringLiteral("Export/Ziehungen/AT_1-2.txt"),
                       QStringLiteral("Notizen.txt"), QStringLiteral("Ziehungen/Zifferon_AT.dat.alt"),
                       QStringLiteral("Spiele/Sicherung/AT_alt.dat"), QStringLiteral("Spiele/Sicherung"),
                       QStringLiteral("Garantie/alt/126.gar"), QStringLiteral("Daten/AT/alt.dat")};
    // The pool of extra numbers in the folder of a game whose tips have none
    // (6 aus 45, Lotto Plus): the program never writes it.
    for (int art = 1; core::istSpielNummer(art); ++art)
        if (pool::sterneDatei(art).isEmpty())
            fremde << QStringLiteral("Daten/%1/Stzahlen.dat").arg(QLatin1String(core::profil(art)->dataFolder));
    ASSERT_EQ(fremde.size(), 14);
    for (const QString& weg : dateien + fremde) {
        const QString voll = ordner + QLatin1Char('/') + weg;
        ASSERT_TRUE(QDir().mkpath(weg.contains(QLatin1Char('.')) ? QFileInfo(voll).path() : voll));
        if (weg.contains(QLatin1Char('.')) && !QFileInfo::exists(voll)) {
            QFile f(voll);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(weg);
        }
    }
    const Benutzer wer = root ? Benutzer{65534, 65534} : Benutzer{::geteuid(), ::getegid()};
    chownR(ordner, wer.uid, wer.gid);
    const auto pruefen = [&] {
        return alsBenutzer(wer, QStringLiteral("bash"),
                           {QStringLiteral("-c"),
                            QStringLiteral(". \"$1\"; cd \"$2\"; zifferon_schreibbar \"Das Programm\" Programmordner -Zifferon"),
                            QStringLiteral("_"), pakete, basis});
    };
    ASSERT_EQ(pruefen(), QString());
    // Everything protected at once (a folder so stays open to look into): the
    // mend names each of the program's, and only those.
    const auto voll = [&](const QString& weg) { return weg.isEmpty() ? ordner : ordner + QLatin1Char('/') + weg; };
    const auto schuetzen = [&](const QStringList& wege, bool schutz) {
        for (const QString& weg : wege)
            modus(voll(weg), QFileInfo(voll(weg)).isDir() ? (schutz ? 0555 : 0755) : (schutz ? 0444 : 0644));
    };
    schuetzen(fremde, true);
    EXPECT_EQ(pruefen(), QString());
    schuetzen(eigene, true);
    const QStringList zeilen = pruefen().split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 5) << qPrintable(zeilen.join(QLatin1Char('\n')));
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Ihnen "
                                                     "fehlen die Schreibrechte für ")
                                         .arg(ordner)))
        << qPrintable(zeilen[0]);
    ASSERT_TRUE(zeilen[2].startsWith(QLatin1String("chmod u+rwX "))) << qPrintable(zeilen[2]);
    QStringList genannt = zeilen[2].mid(12).split(QLatin1Char(' '));
    QStringList soll;
    for (const QString& weg : eigene)
        soll << voll(weg);
    genannt.sort();
    soll.sort();
    EXPECT_EQ(genannt, soll);
    alsBenutzer(wer, QStringLiteral("bash"), {QStringLiteral("-c"), zeilen[2]});
    EXPECT_EQ(pruefen(), QString());
    for (const QString& weg : fremde)
        EXPECT_FALSE(QFileInfo(voll(weg)).permission(QFileDevice::WriteOwner)) << qPrintable(weg) << " lost its protection";
    schuetzen(fremde, false);
}
