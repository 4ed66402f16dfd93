#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "alsbenutzer.h"
#include "schreibfehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <cerrno>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder of its own with room for the files a.dat and b.dat; the seams a
// test sets are cleared afterwards.
class SicherSchreiben : public ::testing::Test {
protected:
    void TearDown() override { core::setSchrittNaht({}); }

    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.dat"));
    const QString b = dir.filePath(QStringLiteral("b.dat"));
};
} // namespace

TEST_F(SicherSchreiben, VolleFestplatteLaesstDieAlteDateiStehen)
{
    // A write that does not fully reach the disk must neither replace the old
    // file by a cut-off copy nor be reported as done. The file size limit stands
    // in for a full disk (it binds root as well).
    const QString pfad = dir.filePath(QStringLiteral("daten.dat"));
    const QByteArray alt(1000, 'a');
    ASSERT_TRUE(core::dateiSicherSchreiben(pfad, alt));

    QString fehler;
    bool gut = true;
    {
        const testhilfe::Dateigrenze voll(5000);
        gut = core::dateiSicherSchreiben(pfad, QByteArray(8000, 'n'), &fehler);
    }

    EXPECT_FALSE(gut);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(lesen(pfad), alt);
}

// A disk that fills up during a write: whether the write stops short (Qt then
// reports no error of its own) or its last buffered bytes fail, the reason says
// that the disk is full, never "Unbekannter Fehler".
TEST_F(SicherSchreiben, VolleFestplatteSagtEs)
{
    const QString voll = core::dateiFehlerText(QFileDevice::ResourceError);
    struct Fall {
        qint64 groesse;
        bool kurz; // larger than Qt's write buffer: the write itself comes back short
    };
    for (const Fall f : {Fall{8000, false}, Fall{100000, true}, Fall{3000000, true}}) {
        const QByteArray inhalt(f.groesse, 'n');
        QString einzeln, zusammen;
        bool gutEinzeln = true, gutZusammen = true;
        {
            const testhilfe::Dateigrenze grenze(5000);
            gutEinzeln = core::dateiSicherSchreiben(a, inhalt, &einzeln);
            gutZusammen = core::dateienSicherSchreiben({{b, "klein"}, {a, inhalt}}, &zusammen);
        }
        EXPECT_FALSE(gutEinzeln);
        EXPECT_FALSE(gutZusammen);
        for (const QString& grund : {einzeln, zusammen}) {
            EXPECT_FALSE(grund.contains(QStringLiteral("Unbekannt"))) << f.groesse << " " << qPrintable(grund);
            EXPECT_TRUE(grund.contains(QStringLiteral("voll"))) << f.groesse << " " << qPrintable(grund);
            if (f.kurz) {
                EXPECT_EQ(grund, voll) << f.groesse;
            }
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << f.groesse;
    }
}

// The reason after a failed write: none (the write came back short) and Qt's
// catch-all are a full disk, an error Qt names keeps its own text. Qt gives
// its catch-all when closing the file fails after its last flush went well,
// as when the disk refuses the data only then.
TEST_F(SicherSchreiben, OhneBenanntenFehlerIstEsDieVolleFestplatte)
{
    const QString voll = core::dateiFehlerText(QFileDevice::ResourceError);
    QFile datei(a);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    EXPECT_EQ(core::schreibFehlerText(datei), voll);
    ::close(datei.handle());
    datei.close();
    ASSERT_EQ(datei.error(), QFileDevice::UnspecifiedError);
    EXPECT_EQ(core::schreibFehlerText(datei), voll);

    QFile ordner(dir.path());
    EXPECT_FALSE(ordner.open(QIODevice::WriteOnly));
    ASSERT_NE(ordner.error(), QFileDevice::UnspecifiedError);
    EXPECT_EQ(core::schreibFehlerText(ordner), core::dateiFehlerText(ordner.error()));
}

TEST_F(SicherSchreiben, DateienZusammenOderKeine)
{
    ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
    ASSERT_TRUE(core::dateiSicherSchreiben(b, "alt b"));

    QString fehler;
    ASSERT_TRUE(core::dateienSicherSchreiben({{a, "neu a"}, {b, "neu b"}}, &fehler)) << qPrintable(fehler);
    EXPECT_EQ(lesen(a), "neu a");
    EXPECT_EQ(lesen(b), "neu b");

    // The second cannot take its new content (a folder stands at its place):
    // the first keeps its content, and no temporary file stays behind.
    const QString c = dir.filePath(QStringLiteral("c.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("c.dat/innen")));
    EXPECT_FALSE(core::dateienSicherSchreiben({{a, "neuer a"}, {c, "neu c"}}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(lesen(a), "neu a");
    // A new first file that cannot be joined by its partner does not stay either.
    const QString d = dir.filePath(QStringLiteral("d.dat"));
    EXPECT_FALSE(core::dateienSicherSchreiben({{d, "neu d"}, {c, "neu c"}}, &fehler));
    EXPECT_FALSE(QFile::exists(d));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}));
}

TEST_F(SicherSchreiben, ScheitertDasZweiteUmbenennenBleibtDasErsteAlt)
{
    const QString neuDa = dir.filePath(QStringLiteral("neu.dat"));
    ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
    ASSERT_TRUE(core::dateiSicherSchreiben(b, "alt b"));
    std::vector<std::size_t> gefragt;
    testhilfe::umbenennenPruefen([&](std::size_t i) {
        gefragt.push_back(i);
        return i != 1;
    });
    QString fehler;
    EXPECT_FALSE(core::dateienSicherSchreiben({{a, "neu a"}, {b, "neu b"}}, &fehler));
    EXPECT_EQ(gefragt, (std::vector<std::size_t>{0, 1, 2})); // 2: a gets its old content back
    EXPECT_EQ(fehler, core::dateiFehlerText(QFileDevice::RenameError));
    EXPECT_EQ(lesen(a), "alt a");
    EXPECT_EQ(lesen(b), "alt b");
    // A first file that was not there before is gone again.
    testhilfe::umbenennenPruefen([](std::size_t i) { return i != 1; });
    EXPECT_FALSE(core::dateienSicherSchreiben({{neuDa, "neu"}, {b, "neu b"}}, &fehler));
    EXPECT_FALSE(QFile::exists(neuDa));
    EXPECT_EQ(lesen(b), "alt b");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}));
    // So is one a link names: the link stays, pointing at no file as before.
    const QString link = dir.filePath(QStringLiteral("link.dat"));
    ASSERT_TRUE(QFile::link(neuDa, link));
    testhilfe::umbenennenPruefen([](std::size_t i) { return i != 1; });
    EXPECT_FALSE(core::dateienSicherSchreiben({{link, "neu"}, {b, "neu b"}}, &fehler));
    EXPECT_EQ(fehler, core::dateiFehlerText(QFileDevice::RenameError));
    EXPECT_FALSE(QFile::exists(neuDa));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), neuDa);
    EXPECT_EQ(lesen(b), "alt b");
}

// A pair renamed in an order of its own: the writes keep the given order, the
// renames (and the seam's numbers) follow `reihenfolge`, and a failed second
// rename puts back the file renamed first.
TEST_F(SicherSchreiben, UmbenennenInEigenerReihenfolge)
{
    ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
    ASSERT_TRUE(core::dateiSicherSchreiben(b, "alt b"));
    for (const bool zweitesScheitert : {false, true}) {
        SCOPED_TRACE(zweitesScheitert);
        std::vector<QByteArray> zwischen;
        testhilfe::umbenennenPruefen([&](std::size_t i) {
            if (i == 1)
                zwischen = {lesen(a), lesen(b)};
            return !(zweitesScheitert && i == 1);
        });
        int vorher = 0;
        core::Umbenennen u;
        u.reihenfolge = {1, 0};
        u.vorher = [&] { ++vorher; };
        QString fehler;
        EXPECT_EQ(core::dateienSicherSchreiben({{a, "neu a"}, {b, "neu b"}}, &fehler, u), !zweitesScheitert);
        EXPECT_EQ(vorher, 1);
        EXPECT_EQ(zwischen, (std::vector<QByteArray>{"alt a", "neu b"}));
        EXPECT_EQ(lesen(a), zweitesScheitert ? "alt a" : "neu a");
        EXPECT_EQ(lesen(b), zweitesScheitert ? "alt b" : "neu b");
        EXPECT_EQ(fehler.isEmpty(), !zweitesScheitert);
        ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
        ASSERT_TRUE(core::dateiSicherSchreiben(b, "alt b"));
    }
    // A new file that cannot be written: nothing renamed, `vorher` never called.
    int vorher = 0;
    core::Umbenennen u;
    u.vorher = [&] { ++vorher; };
    EXPECT_FALSE(core::dateienSicherSchreiben({{a, "neu a"}, {dir.filePath(QStringLiteral("fehlt/c.dat")), "c"}}, nullptr, u));
    EXPECT_EQ(vorher, 0);
    EXPECT_EQ(lesen(a), "alt a");
}

// The new file keeps the old one's rights, a link (or a chain of links) keeps
// pointing at the file it names, and a read-only file is refused and stays as it was.
TEST_F(SicherSchreiben, RechteLinksUndSchreibschutzBleiben)
{
    ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
    const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(a, rechte));
    ASSERT_TRUE(core::dateiSicherSchreiben(a, "neu a"));
    EXPECT_EQ(QFile::permissions(a) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), rechte);

    const QString link = dir.filePath(QStringLiteral("link.dat"));
    ASSERT_TRUE(QFile::link(a, link));
    ASSERT_TRUE(core::dateiSicherSchreiben(link, "durch den Link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(lesen(a), "durch den Link");

    // A chain of links: the file at its end is replaced and every link stays,
    // also when the folder's sync is refused; an end that is not there yet is made.
    QTemporaryDir kette;
    ASSERT_TRUE(QDir(kette.path()).mkpath(QStringLiteral("ziel")));
    const QString anfang = kette.filePath(QStringLiteral("x.dat"));
    const QString mitte = kette.filePath(QStringLiteral("mid.dat"));
    const QString ende = kette.filePath(QStringLiteral("ziel/real.dat"));
    const auto verweisen = [](const QString& worauf, const QString& link) {
        return ::symlink(QFile::encodeName(worauf).constData(), QFile::encodeName(link).constData()) == 0;
    };
    struct Kette {
        const char* was;
        bool relativ;         // the links name their targets from their own folder
        bool endeDa;          // the file at the end exists
        bool ordnerScheitert; // the folder's sync is refused
    };
    for (const Kette k : {Kette{"absolut", false, true, false}, Kette{"relativ", true, true, false},
                          Kette{"Ende fehlt", true, false, false}, Kette{"Ordner nicht gesichert", false, true, true}}) {
        SCOPED_TRACE(k.was);
        QFile::remove(anfang);
        QFile::remove(mitte);
        QFile::remove(ende);
        ASSERT_TRUE(!k.endeDa || core::dateiSicherSchreiben(ende, "alt"));
        ASSERT_TRUE(verweisen(k.relativ ? QStringLiteral("ziel/real.dat") : ende, mitte));
        ASSERT_TRUE(verweisen(k.relativ ? QStringLiteral("mid.dat") : mitte, anfang));
        int ordner = 0;
        core::setSchrittNaht([&](core::Schritt st, const QString&) {
            return k.ordnerScheitert && st == core::Schritt::OrdnerSichern && ordner++ == 0 ? EIO : 0;
        });
        EXPECT_EQ(core::dateiSicherSchreiben(anfang, "neu"), !k.ordnerScheitert);
        core::setSchrittNaht({});
        EXPECT_TRUE(QFileInfo(anfang).isSymLink());
        EXPECT_TRUE(QFileInfo(mitte).isSymLink());
        EXPECT_EQ(lesen(ende), k.ordnerScheitert ? "alt" : "neu");
        EXPECT_EQ(QDir(kette.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("mid.dat"), QStringLiteral("x.dat")}));
        EXPECT_EQ(QDir(kette.filePath(QStringLiteral("ziel"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("real.dat")});
    }
    // A loop of links has no file to write: refused at once, both links as they were.
    ASSERT_TRUE(QFile::remove(anfang) && QFile::remove(mitte));
    ASSERT_TRUE(verweisen(QStringLiteral("mid.dat"), anfang) && verweisen(QStringLiteral("x.dat"), mitte));
    QString fehler;
    EXPECT_FALSE(core::dateiSicherSchreiben(anfang, "neu", &fehler));
    // The loop, not a missing folder or rights; its words stand here once, every
    // other check compares with core::verknuepfungenOhneZiel().
    EXPECT_EQ(fehler.toStdString(),
              "Der Name führt über Verknüpfungen im Kreis oder über mehr als 40 Verknüpfungen zu keiner Datei");
    EXPECT_EQ(QFile::symLinkTarget(mitte), anfang);
    EXPECT_EQ(QFile::symLinkTarget(anfang), mitte);
    EXPECT_EQ(QDir(kette.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("mid.dat"), QStringLiteral("x.dat")}));
    // As far as the system follows links (40) the chain's end is written; one link more is refused alike.
    for (const int glieder : {40, 41}) {
        SCOPED_TRACE(glieder);
        QTemporaryDir lang;
        const QString real = lang.filePath(QStringLiteral("real.dat"));
        ASSERT_TRUE(core::dateiSicherSchreiben(real, "alt"));
        QString worauf = real;
        for (int i = 0; i < glieder; ++i) {
            const QString link = lang.filePath(QStringLiteral("l%1.dat").arg(i));
            ASSERT_TRUE(verweisen(worauf, link));
            worauf = link;
        }
        EXPECT_EQ(core::dateiSicherSchreiben(worauf, "neu", &fehler), glieder == 40);
        EXPECT_EQ(lesen(real), glieder == 40 ? "neu" : "alt");
        if (glieder > 40) {
            EXPECT_EQ(fehler, core::verknuepfungenOhneZiel());
        }
    }

    // Refused by its rights (or, for root, by its bits): the reason names the
    // file and its missing write right, not a full disk.
    ASSERT_TRUE(QFile::setPermissions(a, QFileDevice::ReadOwner));
    EXPECT_FALSE(core::dateiSicherSchreiben(a, "neuer a", &fehler));
    EXPECT_EQ(fehler.toStdString(),
              QStringLiteral("Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt").arg(a).toStdString());
    EXPECT_EQ(lesen(a), "durch den Link");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("a.dat"), QStringLiteral("link.dat")}));
}

// Why an old file may not be replaced, from the errno of the check for the
// right to write, its owner and the user: never a full disk.
TEST(SicherSchreibenSchreibschutz, NenntDasFehlendeRechtDerDatei)
{
    const QString pfad = QStringLiteral("/z/Spiele/AT_a.dat");
    struct Fall {
        const char* was;
        int fehler;
        unsigned besitzer, ich;
        const char* text;
    };
    const Fall faelle[] = {
        {"own file without its write right", EACCES, 1000, 1000,
         "Die Datei \"/z/Spiele/AT_a.dat\" ist schreibgeschützt: das Schreibrecht für sie fehlt"},
        {"bits only, as root ignores them", 0, 1000, 0,
         "Die Datei \"/z/Spiele/AT_a.dat\" ist schreibgeschützt: das Schreibrecht für sie fehlt"},
        {"another user's file", EACCES, 0, 1000,
         "Die Datei \"/z/Spiele/AT_a.dat\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für sie"},
        {"read-only file system", EROFS, 1000, 1000,
         "Der Datenträger mit der Datei \"/z/Spiele/AT_a.dat\" ist schreibgeschützt oder nur zum Lesen eingehängt"},
        {"unchangeable file", EPERM, 1000, 1000, "Die Datei \"/z/Spiele/AT_a.dat\" ist gegen jede Änderung gesperrt"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(core::schreibschutzText(pfad, f.fehler, f.besitzer, f.ich).toStdString(), std::string(f.text)) << f.was;
}

// A save over an old file the user running the program may not write, as that
// user (nobody, in a process of its own; only root gives a file to another
// user): the reason names the owner when the file is another user's, its
// missing write right when it is the user's own; the old file stays and no
// work file is left. One the user may write is saved, whoever owns it.
TEST(SicherSchreibenSchreibschutz, AlsAndererBenutzerNenntDerGrundDenBesitzer)
{
    // nobody when the test runs as root; another user runs the own file's case.
    const testhilfe::Benutzer nobody = testhilfe::leser();
    QTemporaryDir d(testhilfe::erreichbarerOrt() + QStringLiteral("/zifferon-speicherprobe-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    ASSERT_TRUE(QFile::setPermissions(basis, QFile::permissions(basis) | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // A copy every user may run (the build folder may be private), and the user's own folder of games.
    const QString probe = basis + QStringLiteral("/zifferon-speicherprobe");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZIFFERON_SPEICHERPROBE), probe));
    ASSERT_TRUE(QFile::setPermissions(probe, QFile::permissions(probe) | QFileDevice::ExeOther));
    const QString spiele = basis + QStringLiteral("/Spiele");
    ASSERT_TRUE(QDir(basis).mkdir(QStringLiteral("Spiele")));
    ASSERT_TRUE(testhilfe::demLeserGeben(spiele));
    const QString datei = spiele + QStringLiteral("/AT_Alt.dat");

    struct Fall {
        const char* was;
        uid_t besitzer;
        mode_t modus;
        const char* grund; // %1 the file; empty: saved
    };
    const Fall faelle[] = {
        {"root's file, left by a start with sudo", 0, 0644,
         "Die Datei \"%1\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für sie"},
        {"the file of a user the system has no name for", 12345, 0644,
         "Die Datei \"%1\" gehört dem Benutzer \"12345\", und Ihnen fehlt das Schreibrecht für sie"},
        {"the user's own file at 0444", nobody.uid, 0444, "Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt"},
        {"root's file every user may write", 0, 0666, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.besitzer != nobody.uid && ::geteuid() != 0) {
            std::printf("skipped case \"%s\": only root gives a file to another user\n", f.was);
            continue;
        }
        QFile::remove(datei);
        {
            QFile alt(datei);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        ASSERT_EQ(::chown(QFile::encodeName(datei).constData(), f.besitzer, f.besitzer == nobody.uid ? nobody.gid : f.besitzer), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), f.modus), 0);
        const QString grund = testhilfe::alsBenutzer(nobody, probe, {datei});
        EXPECT_EQ(grund.toStdString(), *f.grund ? QString::fromUtf8(f.grund).arg(datei).toStdString() : std::string());
        EXPECT_EQ(lesen(datei), *f.grund ? "alt" : "neu");
        EXPECT_EQ(QDir(spiele).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("AT_Alt.dat")});
    }
}

namespace {
struct Stand {
    uid_t besitzer;
    gid_t gruppe;
    mode_t rechte;
    bool operator==(const Stand&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Stand& s)
{
    return os << s.besitzer << ':' << s.gruppe << ' ' << std::oct << s.rechte << std::dec;
}
Stand standVon(const QString& pfad)
{
    struct stat st {};
    ::stat(QFile::encodeName(pfad).constData(), &st);
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}
} // namespace

// The user's own file keeps its owner, group and bits exactly, in its own group
// or a further one of the user's, and in a group the user cannot give a new file
// (the system refuses: the seam) or bits it would not take: then the content
// goes into the file itself, which stays the same file. Nothing else is left.
TEST_F(SicherSchreiben, EigeneDateiBehaeltBesitzGruppeUndRechte)
{
    std::vector<gid_t> gruppen{::getegid()};
    if (const auto zweite = testhilfe::zweiteEigeneGruppe())
        gruppen.push_back(*zweite);
    struct Weg {
        const char* was;
        core::Schritt verweigert; // the step the system refuses (Oeffnen: none)
        bool insDateiSelbst;
    };
    const Weg wege[] = {
        {"exchanged", core::Schritt::Oeffnen, false},
        {"group refused: copied in", core::Schritt::Besitz, true},
        {"bits refused: copied in", core::Schritt::Rechte, true},
    };
    int geprueft = 0;
    for (const Weg& w : wege) {
        for (const gid_t gruppe : gruppen) {
            for (const mode_t rechte : {0664, 0640, 0604, 0660, 0600, 02664}) {
                SCOPED_TRACE(testing::Message() << w.was << " " << gruppe << " " << std::oct << rechte);
                ASSERT_TRUE(testhilfe::dateiVon(a, "alt a, etwas länger", ::geteuid(), gruppe, rechte));
                const testhilfe::DieselbeDatei vorher(a);
                core::setSchrittNaht([&](core::Schritt st, const QString&) { return st == w.verweigert ? EPERM : 0; });
                QString fehler;
                EXPECT_TRUE(core::dateiSicherSchreiben(a, "neu a", &fehler)) << qPrintable(fehler);
                core::setSchrittNaht({});
                EXPECT_EQ(lesen(a), "neu a");
                EXPECT_EQ(standVon(a), (Stand{::geteuid(), gruppe, rechte}));
                EXPECT_EQ(vorher.noch(), w.insDateiSelbst);
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                          QStringList{QStringLiteral("a.dat")});
                ++geprueft;
            }
        }
    }
    EXPECT_EQ(geprueft, 3 * 6 * static_cast<int>(gruppen.size()));
}

// A file the user may write keeps its owner, group and bits exactly, whatever
// writes it whole, and holds exactly the new content; the second save goes
// through as well. The user (nobody, this process turned into it, a member of
// the groups given) cannot give a new file another owner or a group it is not
// in: the content goes into the file itself. Root gives both: exchanged.
TEST(SicherSchreibenGruppe, BesitzGruppeUndRechteBleiben)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives a file to another user and a group";
    const testhilfe::Benutzer nobody = testhilfe::nobody();
    const auto daemon = testhilfe::systemBenutzer("daemon");
    const auto bin = testhilfe::systemGruppe("bin");
    if (!daemon || !bin)
        GTEST_SKIP() << "the system has no user daemon or no group bin";
    QTemporaryDir d(testhilfe::erreichbarerOrt() + QStringLiteral("/zifferon-gruppe-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString ordner = QFileInfo(d.path()).canonicalFilePath();
    ASSERT_EQ(::chown(QFile::encodeName(ordner).constData(), nobody.uid, nobody.gid), 0); // the user's own folder
    const QString datei = ordner + QStringLiteral("/AT_Probe.dat");
    const QString zweite = ordner + QStringLiteral("/AT_Probe.txt");
    constexpr gid_t ohneEintrag = 54321; // a group number the system has no name for

    struct Fall {
        const char* was;
        bool alsNobody;
        std::vector<gid_t> weitere; // nobody's further groups
        Stand alt;
    };
    const Fall faelle[] = {
        {"the user's own game in a group it is not in, which may write", true, {}, {nobody.uid, *bin, 0664}},
        {"the same, the group may read", true, {}, {nobody.uid, *bin, 0640}},
        {"the same, the group no more than everyone", true, {}, {nobody.uid, *bin, 0644}},
        {"the user's own game in a group without an entry", true, {}, {nobody.uid, ohneEintrag, 0664}},
        {"daemon's game its group may write, by a member", true, {daemon->gid}, {daemon->uid, daemon->gid, 0664}},
        {"daemon's file in a group daemon is not in", true, {*bin}, {daemon->uid, *bin, 0664}},
        {"daemon's PDF only nobody's group may write", true, {}, {daemon->uid, nobody.gid, 0464}},
        {"root's file everyone may write", true, {}, {0, 0, 0666}},
        {"daemon's file, by root", false, {}, {daemon->uid, *bin, 0640}},
    };
    struct Art {
        const char* was;
        std::function<bool(const QByteArray&, QString*)> schreiben;
    };
    const Art arten[] = {
        {"one file", [&](const QByteArray& inhalt, QString* f) { return core::dateiSicherSchreiben(datei, inhalt, f); }},
        {"a game in blocks", [&](const QByteArray& inhalt, QString* f) {
             core::SpielDateiSchreiber s(datei);
             s.bloecke(inhalt);
             return s.abschliessen(f);
         }},
        {"a pair with an own file", [&](const QByteArray& inhalt, QString* f) {
             return core::dateienSicherSchreiben({{datei, inhalt}, {zweite, "paar " + inhalt}}, f);
         }},
    };
    const QByteArray alt(2 * core::kGameRecordLaenge, 'a');
    int geprueft = 0;
    for (const Art& art : arten) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << art.was << ": " << f.was);
            ASSERT_TRUE(testhilfe::dateiVon(datei, alt, f.alt.besitzer, f.alt.gruppe, f.alt.rechte));
            ASSERT_TRUE(testhilfe::dateiVon(zweite, "paar alt", nobody.uid, nobody.gid, 0644));
            const testhilfe::DieselbeDatei vorher(datei);
            for (const char fuellung : {'b', 'c'}) {
                // Shorter, then longer than the old game: the file ends where the new content does.
                const QByteArray neu(fuellung == 'b' ? core::kGameRecordLaenge : 3 * core::kGameRecordLaenge, fuellung);
                QString fehler;
                bool gut = false;
                {
                    std::optional<testhilfe::AlsBenutzerImProzess> als;
                    if (f.alsNobody) {
                        als.emplace(nobody, f.weitere);
                        ASSERT_TRUE(als->ok());
                    }
                    gut = art.schreiben(neu, &fehler);
                }
                EXPECT_TRUE(gut) << qPrintable(fehler);
                EXPECT_EQ(lesen(datei), neu);
                EXPECT_EQ(standVon(datei), f.alt);
            }
            EXPECT_EQ(vorher.noch(), f.alsNobody);
            EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      (QStringList{QStringLiteral("AT_Probe.dat"), QStringLiteral("AT_Probe.txt")}));
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 3 * 9);
}

namespace {
using core::Schritt;

struct Aufruf {
    Schritt schritt;
    QString name; // the file's name, or the folder's for OrdnerSichern
};

// Writes a.dat alone, the pair a.dat and b.dat, or the pair renamed b first.
enum class Schreiber { Einzeln, Paar, PaarUmgekehrt };

bool schreibenMit(Schreiber s, const QString& a, const QString& b, QString* fehler)
{
    switch (s) {
    case Schreiber::Einzeln:
        return core::dateiSicherSchreiben(a, "neu a", fehler);
    case Schreiber::Paar:
        return core::dateienSicherSchreiben({{a, "neu a"}, {b, "neu b"}}, fehler);
    case Schreiber::PaarUmgekehrt:
        return core::dateienSicherSchreiben({{a, "neu a"}, {b, "neu b"}}, fehler, {{1, 0}, {}});
    }
    return false;
}
} // namespace

// A power cut must find the old file or the whole new one under the name: each
// file's data is forced to disk before it gets any name (every file of a pair
// before the first rename), and the folder after each rename.
TEST_F(SicherSchreiben, DatenAufDerPlatteBevorSieEinenNamenTragen)
{
    const QString ordner = QFileInfo(dir.path()).fileName();
    for (const Schreiber s : {Schreiber::Einzeln, Schreiber::Paar, Schreiber::PaarUmgekehrt}) {
        SCOPED_TRACE(static_cast<int>(s));
        ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
        ASSERT_TRUE(core::dateiSicherSchreiben(b, "alt b"));
        std::vector<Aufruf> schritte;
        core::setSchrittNaht([&](Schritt st, const QString& pfad) {
            schritte.push_back({st, QFileInfo(pfad).fileName()});
            return 0;
        });
        ASSERT_TRUE(schreibenMit(s, a, b, nullptr));
        core::setSchrittNaht({});

        const QStringList dateien = s == Schreiber::Einzeln ? QStringList{QStringLiteral("a.dat")}
                                                            : QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")};
        const auto erster = [&](Schritt st, const QString& name) {
            for (std::size_t i = 0; i < schritte.size(); ++i)
                if (schritte[i].schritt == st && schritte[i].name == name)
                    return i;
            return schritte.size();
        };
        std::size_t ersteUmbenennung = schritte.size();
        for (const QString& d : dateien)
            ersteUmbenennung = std::min(ersteUmbenennung, erster(Schritt::Umbenennen, d));
        ASSERT_LT(ersteUmbenennung, schritte.size());
        for (const QString& d : dateien) {
            SCOPED_TRACE(qPrintable(d));
            const std::size_t gesichert = erster(Schritt::DatenSichern, d);
            EXPECT_LT(gesichert, ersteUmbenennung);
            EXPECT_LT(gesichert, erster(Schritt::Benennen, d)); // unnamed work files only
        }
        std::size_t umbenannt = 0;
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            if (schritte[i].schritt != Schritt::Umbenennen)
                continue;
            ++umbenannt;
            ASSERT_LT(i + 1, schritte.size());
            EXPECT_EQ(schritte[i + 1].schritt, Schritt::OrdnerSichern);
            EXPECT_EQ(schritte[i + 1].name, ordner);
        }
        EXPECT_EQ(umbenannt, static_cast<std::size_t>(dateien.size()));
        EXPECT_EQ(lesen(a), "neu a");
    }
}

// A sync the disk refuses is a failed write: false with the reason, the old
// files as they were, no work file left. A folder sync failing after a rename
// reports the failure too, and the renamed file gets its old content back, on
// disk as surely as a new one: exchanged back and the folder synced, or, when
// even that exchange fails, written anew.
TEST_F(SicherSchreiben, ScheitertDasSichernBleibtDieAlteDatei)
{
    const QString schreibfehler = core::dateiFehlerText(QFileDevice::WriteError);
    const QString voll = core::dateiFehlerText(QFileDevice::ResourceError);
    // The steps after the refused one, the work file's naming (it depends on
    // the file system) and the old file's rights it takes left out: a file's
    // name, or "/" for the folder.
    using Schritte = std::vector<std::pair<Schritt, QString>>;
    const QString aDat = QStringLiteral("a.dat"), bDat = QStringLiteral("b.dat"), ordner = QStringLiteral("/");
    const Schritte aZurueck = {{Schritt::Umbenennen, aDat}, {Schritt::OrdnerSichern, ordner}};
    const Schritte aNeu = {{Schritt::DatenSichern, aDat}, {Schritt::Umbenennen, aDat}, {Schritt::OrdnerSichern, ordner}};
    struct Fall {
        Schreiber schreiber;
        Schritt schritt;
        int fehler;
        QString datei; // the file whose step fails; empty: the first such step
        QString grund;
        Schritte danach;
        bool zurueckScheitert = false; // the exchange back right after it fails too (EIO)
    };
    const Fall faelle[] = {
        {Schreiber::Einzeln, Schritt::DatenSichern, EIO, {}, schreibfehler, {}},
        {Schreiber::Einzeln, Schritt::DatenSichern, ENOSPC, {}, voll, {}},
        {Schreiber::Einzeln, Schritt::DatenSichern, EDQUOT, {}, voll, {}},
        {Schreiber::Paar, Schritt::DatenSichern, EIO, bDat, schreibfehler, {}},
        {Schreiber::PaarUmgekehrt, Schritt::DatenSichern, EIO, aDat, schreibfehler, {}},
        {Schreiber::Einzeln, Schritt::Umbenennen, EIO, {}, core::dateiFehlerText(QFileDevice::RenameError), {}},
        {Schreiber::Einzeln, Schritt::Umbenennen, ENOSPC, {}, voll, {}},
        {Schreiber::Einzeln, Schritt::Umbenennen, EDQUOT, {}, voll, {}},
        {Schreiber::Paar, Schritt::Umbenennen, ENOSPC, bDat, voll, aNeu},
        {Schreiber::Einzeln, Schritt::OrdnerSichern, EIO, {}, schreibfehler, aZurueck},
        {Schreiber::Einzeln, Schritt::OrdnerSichern, ENOSPC, {}, voll, aZurueck},
        {Schreiber::Einzeln, Schritt::OrdnerSichern, EDQUOT, {}, voll, aZurueck},
        {Schreiber::Paar, Schritt::OrdnerSichern, EIO, {}, schreibfehler, aZurueck},
        {Schreiber::PaarUmgekehrt, Schritt::OrdnerSichern, ENOSPC, {}, voll, {{Schritt::Umbenennen, bDat}, {Schritt::OrdnerSichern, ordner}}},
        // a.dat's new content stays under its name by itself: it is written back like a file renamed before.
        {Schreiber::Paar, Schritt::OrdnerSichern, EIO, {}, schreibfehler, {{Schritt::Umbenennen, aDat}, {Schritt::DatenSichern, aDat}, {Schritt::Umbenennen, aDat}, {Schritt::OrdnerSichern, ordner}},
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.schreiber) << " " << static_cast<int>(f.schritt) << " "
                                        << f.fehler << " " << qPrintable(f.datei) << " " << f.zurueckScheitert);
        ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
        ASSERT_TRUE(core::dateiSicherSchreiben(b, "alt b"));
        bool gescheitert = false, zurueckGescheitert = false;
        Schritte danach;
        core::setSchrittNaht([&](Schritt st, const QString& pfad) {
            if (gescheitert && st != Schritt::Benennen && st != Schritt::Besitz && st != Schritt::Rechte)
                danach.emplace_back(st, pfad == dir.path() ? ordner : QFileInfo(pfad).fileName());
            if (gescheitert) {
                if (f.zurueckScheitert && !zurueckGescheitert && st == Schritt::Umbenennen) {
                    zurueckGescheitert = true;
                    return EIO;
                }
                return 0;
            }
            if (st != f.schritt || (!f.datei.isEmpty() && QFileInfo(pfad).fileName() != f.datei))
                return 0;
            gescheitert = true;
            return f.fehler;
        });
        QString fehler;
        EXPECT_FALSE(schreibenMit(f.schreiber, a, b, &fehler));
        core::setSchrittNaht({});
        EXPECT_TRUE(gescheitert);
        EXPECT_EQ(zurueckGescheitert, f.zurueckScheitert);
        EXPECT_EQ(fehler, f.grund);
        EXPECT_EQ(danach, f.danach);
        EXPECT_EQ(lesen(a), "alt a");
        EXPECT_EQ(lesen(b), "alt b");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}));
    }
}

// When the old content cannot come back after a failed write, the reason says
// so, naming the file: a failure message must not claim the old file stayed.
TEST_F(SicherSchreiben, WasNichtZurueckKommtSagtDerGrund)
{
    const QString schreibfehler = core::dateiFehlerText(QFileDevice::WriteError);
    const auto nichtZurueck = [](const char* name) {
        return QStringLiteral("; die alte Fassung von \"%1\" konnte nicht wiederhergestellt werden").arg(QLatin1String(name));
    };
    const auto nurAundB = [&] {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")};
    };
    ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
    ASSERT_TRUE(core::dateiSicherSchreiben(b, "alt b"));
    QString fehler;

    // A file that was not there before: the folder's sync fails, and it is gone again.
    const QString c = dir.filePath(QStringLiteral("c.dat"));
    int ordner = 0;
    core::setSchrittNaht([&](Schritt st, const QString&) { return st == Schritt::OrdnerSichern && ordner++ == 0 ? EIO : 0; });
    EXPECT_FALSE(core::dateiSicherSchreiben(c, "neu c", &fehler));
    EXPECT_EQ(fehler, schreibfehler);
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_TRUE(nurAundB());

    // The folder's sync fails, and so does giving the old file its name back.
    int umbenannt = 0;
    ordner = 0;
    core::setSchrittNaht([&](Schritt st, const QString&) {
        if (st == Schritt::OrdnerSichern)
            return ordner++ == 0 ? EIO : 0;
        return st == Schritt::Umbenennen && umbenannt++ == 1 ? EIO : 0;
    });
    EXPECT_FALSE(core::dateiSicherSchreiben(a, "neu a", &fehler));
    EXPECT_EQ(fehler, schreibfehler + nichtZurueck("a.dat"));
    EXPECT_EQ(lesen(a), "neu a");
    EXPECT_TRUE(nurAundB());

    // A pair whose second rename fails, and the first cannot get its old content back.
    ASSERT_TRUE(core::dateiSicherSchreiben(a, "alt a"));
    testhilfe::umbenennenPruefen([](std::size_t i) { return i != 1 && i != 2; });
    EXPECT_FALSE(core::dateienSicherSchreiben({{a, "neu a"}, {b, "neu b"}}, &fehler));
    EXPECT_EQ(fehler, core::dateiFehlerText(QFileDevice::RenameError) + nichtZurueck("a.dat"));
    EXPECT_EQ(lesen(a), "neu a");
    EXPECT_EQ(lesen(b), "alt b");
    EXPECT_TRUE(nurAundB());
}

namespace {

// One case of removing a file: the folder's and the file's owner and bits,
// and the reason; empty where the file may go.
struct EntfernFall {
    const char* was;
    bool ordnerVonRoot, dateiVonRoot;
    mode_t ordnerModus, dateiModus;
    const char* grund; // %1 the folder, %2 the file
};

// Removes a file of each case as the user running the test, or as nobody when
// root (root passes over every bit): entfernbar() foretells what
// dateiEntfernen() does, with the same reason, and a refused file stays.
void entfernenPruefen(const std::vector<EntfernFall>& faelle)
{
    const bool root = ::geteuid() == 0;
    QTemporaryDir d(testhilfe::erreichbarerOrt() + QStringLiteral("/zifferon-entfernen-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    testhilfe::durchgangFuerAlle(d.path());
    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
    const testhilfe::Benutzer ich = root ? testhilfe::nobody() : testhilfe::Benutzer{::geteuid(), ::getegid()};
    for (const EntfernFall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString ordner = QFileInfo(d.path()).canonicalFilePath() + QStringLiteral("/Spiele");
        const QString datei = ordner + QStringLiteral("/AT_a.dat");
        ASSERT_TRUE(QDir().mkpath(ordner));
        {
            QFile alt(datei);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        const auto geben = [&](const QString& p, bool vonRoot, mode_t modus) {
            if (root) {
                EXPECT_EQ(::chown(QFile::encodeName(p).constData(), vonRoot ? 0 : ich.uid, vonRoot ? 0 : ich.gid), 0);
            }
            EXPECT_EQ(::chmod(QFile::encodeName(p).constData(), modus), 0);
        };
        geben(datei, f.dateiVonRoot, f.dateiModus);
        geben(ordner, f.ordnerVonRoot, f.ordnerModus);
        QString vorher;
        QString grund;
        bool darf = false;
        bool entfernt = false;
        {
            std::optional<testhilfe::AlsBenutzerImProzess> als;
            if (root) {
                ASSERT_TRUE(als.emplace(ich).ok());
            }
            darf = core::entfernbar(datei, &vorher);
            entfernt = core::dateiEntfernen(datei, &grund);
        }
        const QString soll = QString::fromUtf8(f.grund).replace(QStringLiteral("%1"), ordner).replace(QStringLiteral("%2"), datei);
        EXPECT_EQ(darf, soll.isEmpty());
        EXPECT_EQ(entfernt, soll.isEmpty());
        EXPECT_EQ(vorher, soll);
        EXPECT_EQ(grund, soll);
        EXPECT_EQ(QFile::exists(datei), !soll.isEmpty());
        ::chmod(QFile::encodeName(ordner).constData(), 0755);
        QDir(ordner).removeRecursively();
    }
}

} // namespace

// The user's own folder decides, not the file's bits (a file marked read-only
// is deleted on request, as any file manager does).
TEST(Entfernen, EigenerOrdnerEntscheidet)
{
    entfernenPruefen({
        {"own folder 0555", false, false, 0555, 0644,
         "Der Ordner \"%1\" ist schreibgeschützt: das Schreibrecht für ihn fehlt"},
        {"own folder, own file 0444", false, false, 0755, 0444, ""},
        {"own folder that keeps files to their owners, own file", false, false, 01777, 0644, ""},
    });
}

// Another user's folder, and a folder that keeps its files to their owners
// (the sticky bit) with another user's file in it.
TEST(Entfernen, FremderOrdnerUndFremdeDatei)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives a folder or a file to another user";
    entfernenPruefen({
        {"root's folder", true, false, 0755, 0644,
         "Der Ordner \"%1\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für ihn"},
        {"root's sticky folder, root's file", true, true, 01777, 0666,
         "Die Datei \"%2\" gehört dem Benutzer \"root\", und in ihrem Ordner darf nur er sie löschen"},
        {"root's sticky folder, own file", true, false, 01777, 0644, ""},
        {"own sticky folder, root's file", false, true, 01777, 0644, ""},
    });
}
