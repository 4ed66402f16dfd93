#include "core/restdateien.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using testhilfe::TestOrdner;

namespace {

// A file with content "x", last changed `sekundenAlt` seconds ago.
void anlegen(const QString& pfad, qint64 sekundenAlt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(pfad);
    ASSERT_EQ(f.write("x"), 1);
    ASSERT_TRUE(f.flush()); // a write at close would set the time anew
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-sekundenAlt), QFileDevice::FileModificationTime));
}

void altern(const QString& pfad)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << qPrintable(pfad);
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

QStringList arbeitsDateien(const QString& ordner)
{
    QStringList out;
    for (const QString& d : QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (core::istRestDatei(d))
            out.append(d);
    return out;
}

TEST(RestDateien, NurDieMarkeDesProgramms)
{
    const struct {
        const char* name;
        bool rest;  // the start-up may remove it
        bool liste; // no folder list shows it
    } faelle[] = {
        {".zifferon-neu-AbCdEf", true, true},
        {".zifferon-neu-000000", true, true},
        {".zifferon-druck-AbCdEf.pdf", true, true},
        // Names users give their copies, and what older versions left: never removed.
        {"AT_meins.dat.backup", false, true},
        {"Zifferon.par.backup", false, true},
        {"125.gar.sicher", false, true},
        {"liste.txt.261212", false, true},
        {"AT_10001.frd.grjkMT", false, true},
        {"AT_f.dat.bak", false, false},
        {"AT_f.dat", false, false},
        {"Zifferon.par", false, false},
        {"Bericht.txt", false, false},
        {"zifferon-neu-AbCdEf", false, false},
        {".zifferon-neu-AbCdE", false, false},
        {".zifferon-neu-AbCdEfG", false, false},
        {".zifferon-neu-AbCdEf.dat", false, false},
        {".Zifferon-neu-AbCdEf", false, false},
        {".zifferon-druck-AbCdE.pdf", false, false},
        {"zifferon-druck-AbCdEf.pdf", false, false},
        // The whole name carries the mark: a trailing line break makes it another name.
        {".zifferon-neu-AbCdEf\n", false, false},
        {".zifferon-druck-AbCdEf.pdf\n", false, false},
        {"AT_10001.frd.grjkMT\n", false, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(core::istRestDatei(QString::fromLatin1(f.name)), f.rest) << f.name;
        EXPECT_EQ(core::keinListenEintrag(QString::fromLatin1(f.name)), f.liste) << f.name;
    }
    // Whatever the random value, the writer's name carries the mark.
    for (const quint64 z : {quint64{0}, quint64{61}, quint64{62}, ~quint64{0}})
        EXPECT_TRUE(core::istRestDatei(core::arbeitsDateiName(z))) << qPrintable(core::arbeitsDateiName(z));
}

// Old left-overs in the program's folders go; the user's files stay, whatever
// their name, their rights or the folder the user made for them; young
// left-overs (another running copy may be writing them) stay too.
TEST(RestDateien, NurEigeneAlteResteWerdenEntfernt)
{
    TestOrdner o;
    const QStringList weg = {"/.zifferon-neu-AbCdEf",           "/Spiele/.zifferon-neu-AbCdEf",
                             "/Spiele/TOP/.zifferon-neu-xYz012", "/Ziehungen/.zifferon-neu-QwErTy",
                             "/Fremd/.zifferon-neu-grjkMT",      "/Garantie/EU/.zifferon-neu-abcdef",
                             "/Daten/DR/.zifferon-neu-abcdef",   "/Export/.zifferon-druck-AbCdEf.pdf",
                             "/Export/Spiele/.zifferon-druck-AbCdEf.pdf"};
    const QStringList nutzer = {"/Spiele/AT_meins.dat.backup",         "/Zifferon.par.backup",
                                "/Garantie/125.gar.sicher",            "/Export/Ziehungen/liste.txt.261212",
                                "/Fremd/AT_10001.frd.grjkMT",          "/Spiele/AT_f.dat.AbCdEf",
                                "/Spiele/Sicherung/.zifferon-neu-AbCdEf", "/Anderes/.zifferon-neu-AbCdEf",
                                "/Export/Spiele/Alt/.zifferon-druck-AbCdEf.pdf", "/Spiele/.zifferon-neu-AbCdEf\n",
                                "/Export/.zifferon-druck-AbCdEf.pdf\n"};
    const QStringList schreibgeschuetzt = {"/Spiele/AT_alt.dat.sicher", "/Ziehungen/.zifferon-neu-Lesen1"};
    for (const char* ordner : {"Spiele/Sicherung", "Anderes", "Export/Spiele/Alt"})
        ASSERT_TRUE(QDir(o.pfad()).mkpath(QString::fromLatin1(ordner)));
    for (const QString& d : weg + nutzer + schreibgeschuetzt)
        anlegen(o.pfad(d), 3600);
    for (const QString& d : schreibgeschuetzt)
        ASSERT_TRUE(QFile::setPermissions(o.pfad(d), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    anlegen(o.pfad("/Spiele/.zifferon-neu-jung01"), 60);
    ASSERT_TRUE(QDir(o.pfad()).mkpath("Spiele/.zifferon-neu-Ordner"));

    EXPECT_EQ(core::restDateienEntfernen(o.pfad()), weg.size());
    for (const QString& d : weg)
        EXPECT_FALSE(QFile::exists(o.pfad(d))) << qPrintable(d);
    for (const QString& d : nutzer + schreibgeschuetzt)
        EXPECT_TRUE(QFile::exists(o.pfad(d))) << qPrintable(d);
    EXPECT_TRUE(QFile::exists(o.pfad("/Spiele/.zifferon-neu-jung01")));
    EXPECT_TRUE(QFileInfo(o.pfad("/Spiele/.zifferon-neu-Ordner")).isDir());
}

// A marked old file of another account is not the program's: it stays. Only
// root can give a file away, so elsewhere there is nothing to show.
TEST(RestDateien, DateiEinesAnderenBleibt)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "another account's file: only root can give a file away";
    TestOrdner o;
    const QString fremd = o.pfad("/Spiele/.zifferon-neu-Fremd1");
    const QString eigen = o.pfad("/Spiele/.zifferon-neu-Eigen1");
    anlegen(fremd, 3600);
    anlegen(eigen, 3600);
    ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), 65534, 65534), 0);
    altern(fremd);
    EXPECT_EQ(core::restDateienEntfernen(o.pfad()), 1);
    EXPECT_TRUE(QFile::exists(fremd));
    EXPECT_FALSE(QFile::exists(eigen));
}

// A program folder the user points elsewhere by a link (Export/Spiele to a
// folder of his, or Export as a whole): the clean-up does not enter it, nor
// follow a link that carries the mark.
TEST(RestDateien, NieHinterEinemLink)
{
    TestOrdner o;
    QTemporaryDir draussen;
    ASSERT_TRUE(QDir(draussen.path()).mkpath("Spiele"));
    ASSERT_TRUE(QDir(draussen.path()).mkpath("Export/Ziehungen"));
    const QStringList dort = {"/Spiele/.zifferon-neu-AbCdEf", "/Spiele/.zifferon-druck-AbCdEf.pdf",
                              "/Spiele/Bericht.txt.backup", "/Export/Ziehungen/.zifferon-neu-AbCdEf",
                              "/Brief.txt"};
    for (const QString& d : dort)
        anlegen(draussen.path() + d, 3600);

    ASSERT_TRUE(QDir(o.pfad("/Export/Spiele")).removeRecursively());
    ASSERT_TRUE(QFile::link(draussen.path() + "/Spiele", o.pfad("/Export/Spiele")));
    ASSERT_TRUE(QFile::link(draussen.path() + "/Brief.txt", o.pfad("/Spiele/.zifferon-neu-Link01")));
    altern(o.pfad("/Spiele/.zifferon-neu-Link01"));
    EXPECT_EQ(core::restDateienEntfernen(o.pfad()), 0);

    // Export itself a link: Export/Ziehungen lies behind it.
    ASSERT_TRUE(QFile::remove(o.pfad("/Export/Spiele")));
    ASSERT_TRUE(QDir(o.pfad("/Export")).removeRecursively());
    ASSERT_TRUE(QFile::link(draussen.path() + "/Export", o.pfad("/Export")));
    EXPECT_EQ(core::restDateienEntfernen(o.pfad()), 0);

    for (const QString& d : dort)
        EXPECT_TRUE(QFile::exists(draussen.path() + d)) << qPrintable(d);
    EXPECT_TRUE(QFileInfo(o.pfad("/Spiele/.zifferon-neu-Link01")).isSymLink());
}

// The real thing: a writer killed right before its rename leaves its work file
// with the new content (and the old file whole); one killed during the folder's
// sync after the exchange leaves the old content under the work name, beside
// the new file under the real one. The start-up leaves either while it is young
// and removes it once it is older than the limit, never the file it belongs to.
TEST(RestDateien, EinGekillterSchreiberHinterlaesstDieMarke)
{
    TestOrdner o;
    const struct {
        const char* ordner;
        const char* datei;
        QByteArray alt;
        std::function<void(const QString&)> schreiben;
    } schreiber[] = {
        {"/Spiele", "/Spiele/AT_alt.dat", "01020304050600",
         [](const QString& p) { core::spielSpeichern(p, std::vector<core::GameRecord>(3)); }},
        {"/Daten/AT", "/Daten/AT/filter.dat", "alt", [](const QString& p) { core::dateiSicherSchreiben(p, "neu"); }},
    };
    for (const core::Schritt tod : {core::Schritt::Umbenennen, core::Schritt::OrdnerSichern}) {
        for (const auto& s : schreiber) {
            SCOPED_TRACE(testing::Message() << s.datei << " " << static_cast<int>(tod));
            const QString datei = QString::fromLatin1(s.datei);
            o.schreiben(datei, s.alt);
            const pid_t kind = fork();
            ASSERT_GE(kind, 0);
            if (kind == 0) {
                core::setSchrittNaht([tod](core::Schritt st, const QString&) {
                    if (st == tod)
                        raise(SIGKILL);
                    return 0;
                });
                s.schreiben(o.pfad(datei));
                _exit(0);
            }
            int status = 0;
            waitpid(kind, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
            const bool getauscht = tod == core::Schritt::OrdnerSichern;
            const QByteArray danach = o.lesen(datei);
            EXPECT_EQ(danach == s.alt, !getauscht);
            const QString ordner = o.pfad(QString::fromLatin1(s.ordner));
            const QStringList reste = arbeitsDateien(ordner);
            ASSERT_EQ(reste.size(), 1);
            EXPECT_EQ(o.lesen(QString::fromLatin1(s.ordner) + '/' + reste.front()) == s.alt, getauscht);
            EXPECT_EQ(core::restDateienEntfernen(o.pfad()), 0); // another copy may still be writing it
            altern(ordner + '/' + reste.front());
            EXPECT_EQ(core::restDateienEntfernen(o.pfad()), 1);
            EXPECT_EQ(arbeitsDateien(ordner), QStringList{});
            EXPECT_EQ(o.lesen(datei), danach);
        }
    }
}

} // namespace
