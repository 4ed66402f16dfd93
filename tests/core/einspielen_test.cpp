#include "core/einspielen.h"
#include "core/restdateien.h"
#include "core/safewrite.h"
#include "alsbenutzer.h"
#include "core/module1.h"
#include "core/recordfile.h"
#include "core/spieldatei.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using core::Schritt;
using testhilfe::TestOrdner;

namespace {

// Every entry of `ordner`, hidden ones too.
QStringList eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Ages the program's marked files in `ordner`, so the start-up takes them as left-overs.
void altern(const QString& ordner)
{
    for (const QString& name : eintraege(ordner)) {
        if (!name.startsWith(QLatin1String(".zifferon-")))
            continue;
        QFile f(ordner + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << qPrintable(name);
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
}

// `laenge` bytes that differ from page to page and from the other fillings.
QByteArray muster(char art, int laenge)
{
    QByteArray b(laenge, Qt::Uninitialized);
    for (int i = 0; i < laenge; ++i)
        b[i] = static_cast<char>(art + (i / 4096) * 3 + (i % 7));
    return b;
}

// The system refuses the new file the old one's group: the content goes into the file itself.
int gruppeVerweigert(Schritt s, const QString&)
{
    return s == Schritt::Besitz ? EPERM : 0;
}

// The draws and winners files of 6 aus 45 written together, in copy mode.
struct Paar {
    QString ordner = QStringLiteral("/Ziehungen");
    QStringList dateien = {QStringLiteral("/Ziehungen/Zifferon_AT.dat"), QStringLiteral("/Ziehungen/Stzahlen_AT.dat")};
};

// Runs `was` in a child process (a kill there is what a killed program leaves);
// its wait status: exited with 0 where `was` returned true.
int imKind(const std::function<bool()>& was)
{
    const pid_t kind = fork();
    if (kind == 0)
        _exit(was() ? 0 : 1);
    int status = -1;
    if (kind < 0 || waitpid(kind, &status, 0) != kind)
        ADD_FAILURE() << "no child process";
    return status;
}

bool gutBeendet(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Compares without printing kilobytes.
::testing::AssertionResult gleicherInhalt(const QByteArray& ist, const QByteArray& soll)
{
    if (ist == soll)
        return ::testing::AssertionSuccess();
    qsizetype ab = 0;
    while (ab < std::min(ist.size(), soll.size()) && ist[ab] == soll[ab])
        ++ab;
    return ::testing::AssertionFailure() << ist.size() << " bytes instead of " << soll.size() << ", first difference at "
                                         << ab;
}

class Einspielen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Several pages each, every page its own bytes: one file gets shorter
        // (cut inside a page), the other longer.
        alt_ = {muster('a', 5 * 4096 + 1000), muster('w', 2 * 4096 + 300)};
        neu_ = {muster('N', 3 * 4096 + 200), muster('M', 4 * 4096 + 3000)};
        for (int i = 0; i < 2; ++i)
            o.schreiben(paar.dateien[i], alt_[i]);
        dateien_ = eintraege(o.pfad(paar.ordner));
    }
    void TearDown() override { core::setSchrittNaht({}); }

    bool schreiben(QString* fehler = nullptr) const
    {
        return core::dateienSicherSchreiben({{o.pfad(paar.dateien[0]), neu_[0]}, {o.pfad(paar.dateien[1]), neu_[1]}},
                                            fehler);
    }
    // Both old, or both new: never a mix.
    void pruefen(bool neu) const
    {
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[i]), neu ? neu_[i] : alt_[i])) << qPrintable(paar.dateien[i]);
    }
    // The folder's files before the write: nothing else may be left.
    const QStringList& echteDateien() const { return dateien_; }

    QString pfad(int i) const { return o.pfad(paar.dateien[i]); }
    QString ordner() const { return o.pfad(paar.ordner); }
    // What a kill at the `mal`-th step `s` of the pair's copy leaves behind.
    void killBei(Schritt s, int mal) const
    {
        const int status = imKind([&] {
            int n = 0;
            core::setSchrittNaht([&](Schritt x, const QString& p) {
                if (x == s && ++n == mal)
                    raise(SIGKILL);
                return gruppeVerweigert(x, p);
            });
            return schreiben();
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "the step was never reached";
    }
    // The note a kill left, and the work file with the new content of file `i`.
    QString vermerk() const { return zurueckgelassen(QStringLiteral(".zifferon-kopie-"), {}); }
    QString arbeitsDatei(int i) const { return zurueckgelassen(QStringLiteral(".zifferon-neu-"), neu_[i]); }
    // The copy into file `i` cut off after `bytes`: those new, the rest as it was.
    void kopiertBis(int i, qint64 bytes) const
    {
        QFile f(pfad(i));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(neu_[i].left(bytes)), std::min<qint64>(bytes, neu_[i].size()));
    }
    // The next start, then one when the left-overs are old: nothing else may be left.
    void starten() const { core::restDateienEntfernen(o.pfad()); }
    void aufgeraeumt() const
    {
        altern(ordner());
        starten();
        EXPECT_EQ(eintraege(ordner()), echteDateien());
    }

    QString zurueckgelassen(const QString& anfang, const QByteArray& inhalt) const
    {
        for (const QString& n : eintraege(ordner()))
            if (n.startsWith(anfang) && (inhalt.isNull() || o.lesen(paar.ordner + QLatin1Char('/') + n) == inhalt))
                return ordner() + QLatin1Char('/') + n;
        ADD_FAILURE() << "no " << qPrintable(anfang) << " left";
        return {};
    }

    // Where another user reaches it too.
    TestOrdner o{testhilfe::erreichbarerOrt()};
    Paar paar;
    std::vector<QByteArray> alt_, neu_;
    QStringList dateien_;
};

} // namespace

// A kill at each step of the copy into the files: the files hold the old content
// until the note is whole, and after it the next start completes the new
// content of both, whatever part was copied. Nothing is left after the start
// (an unfinished note and work file once they are old).
TEST_F(Einspielen, EinKillBeiJedemSchrittDerStartMachtEsGanz)
{
    struct Tod {
        const char* was;
        Schritt schritt;
        int mal;   // the how-manieth of that step
        bool neu;  // after the start: the new content
    };
    const Tod tode[] = {
        {"reserving the first file", Schritt::Reservieren, 1, false},
        {"reserving the second file", Schritt::Reservieren, 2, false},
        {"writing the note", Schritt::Vermerken, 1, false},
        {"the folder's sync after the note", Schritt::OrdnerSichern, 1, true},
        {"before the first copy", Schritt::Einspielen, 1, true},
        {"the first file's sync", Schritt::DatenSichern, 3, true},
        {"before the second copy", Schritt::Einspielen, 2, true},
        {"the second file's sync", Schritt::DatenSichern, 4, true},
        {"before the note goes", Schritt::Aufraeumen, 1, true},
        {"the folder's sync at the end", Schritt::OrdnerSichern, 2, true},
    };
    int gestorben = 0;
    for (const Tod& t : tode) {
        SCOPED_TRACE(t.was);
        SetUp();
        killBei(t.schritt, t.mal);
        if (HasFatalFailure())
            return;
        ++gestorben;
        core::restDateienEntfernen(o.pfad()); // the next start
        pruefen(t.neu);
        altern(o.pfad(paar.ordner));
        core::restDateienEntfernen(o.pfad());
        pruefen(t.neu);
        EXPECT_EQ(eintraege(o.pfad(paar.ordner)), echteDateien());
    }
    EXPECT_EQ(gestorben, static_cast<int>(std::size(tode)));
}

// Refusals before the first byte of a file changes leave both old and nothing
// behind: a full disk at the reservation, a note that cannot be written. A copy
// that fails puts back what was copied; where even that fails the note stays,
// the reason says so, and the next start completes the new content.
TEST_F(Einspielen, FehlerLassenAltOderDerStartVervollstaendigt)
{
    struct Fall {
        const char* was;
        Schritt schritt;
        int fehler;
        int abMal; // fails from this call of the step on (0: every call)
        QString grund;
        bool offen; // the note stays for the next start
    };
    const QString zweite = o.pfad(paar.dateien[1]);
    const QString voll = core::dateiFehlerText(QFileDevice::ResourceError);
    const QString schreibFehler = core::dateiFehlerText(QFileDevice::WriteError);
    const Fall faelle[] = {
        {"the disk full at the reservation", Schritt::Reservieren, ENOSPC, 2, voll, false},
        {"the note refused", Schritt::Vermerken, EIO, 1, schreibFehler, false},
        {"the note's folder sync refused", Schritt::OrdnerSichern, EIO, 1, schreibFehler, false},
        {"the second copy fails, the first is put back", Schritt::Einspielen, EIO, 2, schreibFehler, false},
        {"the second file's sync fails", Schritt::DatenSichern, ENOSPC, 4, voll, false},
        {"nothing can be put back", Schritt::Einspielen, EIO, 2,
         schreibFehler + core::nichtWiederhergestellt(o.pfad(paar.dateien[0])) + core::nichtWiederhergestellt(zweite)
             + QStringLiteral("; die neue Fassung wird beim nächsten Start vervollständigt"),
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        int mal = 0;
        core::setSchrittNaht([&](Schritt s, const QString& p) {
            if (s == f.schritt && ++mal >= f.abMal && (mal == f.abMal || f.offen))
                return f.fehler;
            return gruppeVerweigert(s, p);
        });
        QString fehler;
        EXPECT_FALSE(schreiben(&fehler));
        core::setSchrittNaht({});
        EXPECT_EQ(fehler.toStdString(), f.grund.toStdString());
        if (!f.offen) {
            pruefen(false);
            EXPECT_EQ(eintraege(o.pfad(paar.ordner)), echteDateien());
            continue;
        }
        // The note and its work files outlive the start-up's age limit until they
        // are done, also a start that cannot finish them yet.
        EXPECT_EQ(eintraege(o.pfad(paar.ordner)).size(), echteDateien().size() + 3);
        altern(o.pfad(paar.ordner));
        core::setSchrittNaht([](Schritt s, const QString&) { return s == Schritt::Einspielen ? EIO : 0; });
        EXPECT_EQ(core::restDateienEntfernen(o.pfad()), 0);
        core::setSchrittNaht({});
        EXPECT_EQ(eintraege(o.pfad(paar.ordner)).size(), echteDateien().size() + 3);
        core::restDateienEntfernen(o.pfad());
        pruefen(true);
        EXPECT_EQ(eintraege(o.pfad(paar.ordner)), echteDateien());
    }
}

// A note is followed only within its own folder, only into plain files there,
// and only when it is whole: a note that names a file elsewhere or a link, or
// that was cut short anywhere, changes nothing; a link's target keeps its content.
TEST_F(Einspielen, DerStartFolgtNurEinemGanzenVermerkInSeinemOrdner)
{
    killBei(Schritt::Einspielen, 1); // the note whole, both files still old
    const QString v = vermerk();
    QFile f(v);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ganz = f.readAll();
    f.close();
    o.schreiben(QStringLiteral("/Zifferon.par.kopie"), "par");
    ASSERT_EQ(::symlink("../Zifferon.par.kopie", QFile::encodeName(ordner() + QStringLiteral("/verweis.dat")).constData()), 0);
    const QByteArray erstes = QFile::encodeName(QFileInfo(pfad(0)).fileName()).toHex();
    const QByteArray erstesArbeit = QFile::encodeName(QFileInfo(arbeitsDatei(0)).fileName()).toHex();
    const auto anders = [&](const QByteArray& was, const QByteArray& wodurch) {
        QByteArray n = ganz;
        return n.replace(was, wodurch.toHex());
    };
    struct Fall {
        std::string was;
        QByteArray inhalt;
    };
    std::vector<Fall> faelle = {
        {"a file of another folder", anders(erstes, "../Zifferon.par.kopie")},
        {"a work file that is no marked one", anders(erstesArbeit, "Stzahlen_AT.dat")},
    };
    // A kill while the note was written: cut after its first entry, inside the
    // second, before its end line; every cut leaves both files old.
    const qsizetype zweite = ganz.indexOf('\n', ganz.indexOf('\n') + 1) + 1;
    const qsizetype ende = ganz.lastIndexOf("ende\n");
    ASSERT_GT(ende, zweite);
    for (qsizetype schnitt = zweite; schnitt <= ende; schnitt += std::max<qsizetype>(1, (ende - zweite) / 97))
        faelle.push_back({"cut at byte " + std::to_string(schnitt), ganz.left(schnitt)});
    faelle.push_back({"cut before its end line", ganz.left(ende)});
    faelle.push_back({"its end line cut", ganz.left(ende + 2)});
    int geprueft = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        o.schreiben(paar.ordner + QLatin1Char('/') + QFileInfo(v).fileName(), fall.inhalt);
        EXPECT_EQ(core::kopienBeenden(ordner()), 0);
        pruefen(false);
        EXPECT_EQ(o.lesen(QStringLiteral("/Zifferon.par.kopie")), "par");
        ++geprueft;
    }
    EXPECT_GE(geprueft, 100);
    // The same note whole is finished, and goes with its work files.
    o.schreiben(paar.ordner + QLatin1Char('/') + QFileInfo(v).fileName(), ganz);
    EXPECT_EQ(core::kopienBeenden(ordner()), 1);
    pruefen(true);
    EXPECT_EQ(eintraege(ordner()), echteDateien() + QStringList{QStringLiteral("verweis.dat")});
    // A note that names a link: its target is not written, and the pair's other
    // file stays old, as one written since.
    SetUp();
    killBei(Schritt::Einspielen, 1);
    QFile link(vermerk());
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    QByteArray aufLink = link.readAll();
    link.close();
    aufLink.replace(erstes, QByteArray("verweis.dat").toHex());
    o.schreiben(paar.ordner + QLatin1Char('/') + QFileInfo(link.fileName()).fileName(), aufLink);
    core::kopienBeenden(ordner());
    EXPECT_EQ(o.lesen(QStringLiteral("/Zifferon.par.kopie")), "par");
    pruefen(false);
    EXPECT_EQ(eintraege(ordner()), echteDateien());
}

// Whatever part of the copy a kill cut off, every page of each file is old or
// new: the start completes both. The pages written past the old end, the new
// content written whole but not yet cut to its length, the first file done and
// the second begun: each is what a copy leaves.
TEST_F(Einspielen, DerStartVervollstaendigtWasDieKopieLiess)
{
    struct Fall {
        const char* was;
        qint64 erste;  // bytes of the first file copied (-1: none)
        qint64 zweite; // of the second
    };
    const Fall faelle[] = {
        {"nothing copied", -1, -1},
        {"one page of the first", 4096, -1},
        {"the new content written, not yet cut", 3 * 4096 + 200, -1},
        {"the first done, one page of the second", 3 * 4096 + 200, 4096},
        {"the second grown past its old end", 3 * 4096 + 200, 3 * 4096},
        {"the second written whole", 3 * 4096 + 200, 4 * 4096 + 3000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        killBei(Schritt::Einspielen, 1);
        if (f.erste >= 0)
            kopiertBis(0, f.erste);
        if (f.zweite >= 0) {
            // The first cut to its length when it was done, as the copy does before it syncs.
            ASSERT_TRUE(QFile::resize(pfad(0), neu_[0].size()));
            kopiertBis(1, f.zweite);
        }
        starten();
        pruefen(true);
        aufgeraeumt();
    }
}

// A file written after the kill keeps that later content: by the program (the
// CSV import in another process, in copy mode or by a rename; a record written
// in place), which finishes the user's own copy into it first, or by a writer
// that knows nothing of the note (another member, an editor: the file replaced,
// a page changed, grown, cut short). The start then drops the note and its work
// files; the other file of the pair stays as the later writer saw it.
TEST_F(Einspielen, EineSpaetereAenderungBleibt)
{
    const QByteArray x0 = muster('X', 2 * 4096 + 77), x1 = muster('Y', 5000);
    const auto programm = [&](bool kopie) {
        return [&, kopie] {
            EXPECT_TRUE(gutBeendet(imKind([&] {
                if (kopie)
                    core::setSchrittNaht(gruppeVerweigert);
                return core::dateienSicherSchreiben({{pfad(0), x0}, {pfad(1), x1}});
            })));
        };
    };
    QByteArray satz(1000, 'Z');
    const auto aendern = [&](const std::function<void(QFile&)>& was) {
        return [&, was] {
            QFile f(pfad(0));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            was(f);
        };
    };
    QByteArray mitSatz = neu_[0];
    mitSatz.replace(1000, 1000, satz);
    QByteArray gemischt = alt_[0];
    gemischt.replace(0, 4096, neu_[0].left(4096));
    QByteArray geaendert = gemischt;
    geaendert[9000] = '!';
    struct Fall {
        const char* was;
        std::function<void()> schreiben;
        QByteArray erste, zweite;
    };
    const Fall faelle[] = {
        {"the CSV import, copying in", programm(true), x0, x1},
        {"the CSV import, by a rename", programm(false), x0, x1},
        {"a record written in place",
         [&] {
             EXPECT_TRUE(gutBeendet(imKind([&] {
                 try {
                     core::RecordFile r(1000);
                     r.oeffnen(pfad(0));
                     r.schreiben(2, satz);
                     return true;
                 } catch (const core::FileError&) {
                     return false;
                 }
             })));
         },
         mitSatz, neu_[1]},
        {"replaced by another writer",
         [&] {
             o.schreiben(paar.ordner + QStringLiteral("/neu.tmp"), x0);
             ASSERT_EQ(std::rename(QFile::encodeName(o.pfad(paar.ordner + QStringLiteral("/neu.tmp"))).constData(),
                                   QFile::encodeName(pfad(0)).constData()),
                       0);
         },
         x0, alt_[1]},
        {"a page changed in place", aendern([](QFile& f) { f.seek(9000), f.write("!"); }), geaendert, alt_[1]},
        {"grown", aendern([](QFile& f) { f.seek(f.size()), f.write("mehr"); }), gemischt + "mehr", alt_[1]},
        {"cut short", aendern([](QFile& f) { f.resize(5000); }), gemischt.left(5000), alt_[1]},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        killBei(Schritt::Einspielen, 1);
        kopiertBis(0, 4096); // the first page copied when the kill came
        f.schreiben();
        starten();
        EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[0]), f.erste));
        EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[1]), f.zweite));
        aufgeraeumt();
        EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[0]), f.erste));
    }
}

// A copy another running process is doing is never done a second time: its
// note is held while it lives. The start meanwhile leaves it, and a later write
// after it ends stands.
TEST_F(Einspielen, EineLaufendeKopieMachtNiemandZweimal)
{
    int los[2], halt[2];
    ASSERT_EQ(::pipe(los), 0);
    ASSERT_EQ(::pipe(halt), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        int mal = 0;
        core::setSchrittNaht([&](Schritt s, const QString& p) {
            if (s == Schritt::Einspielen && ++mal == 1) {
                char c = 0;
                // Tells it holds the note, then waits to go on.
                if (::write(halt[1], "h", 1) != 1 || ::read(los[0], &c, 1) != 1)
                    _exit(3);
            }
            return gruppeVerweigert(s, p);
        });
        ::close(halt[0]);
        ::close(los[1]);
        _exit(schreiben() ? 0 : 1);
    }
    ::close(halt[1]);
    ::close(los[0]);
    // Should either side end early, the other reads the end of its pipe: no wait for ever.
    struct Ende {
        int halt, los;
        pid_t kind;
        ~Ende()
        {
            ::close(halt);
            ::close(los);
            ::waitpid(kind, nullptr, 0);
        }
    } ende{halt[0], los[1], kind};
    char c = 0;
    ASSERT_EQ(::read(halt[0], &c, 1), 1) << "the copy ended before it held its note";
    kopiertBis(0, 4096); // as far as it got
    EXPECT_EQ(core::kopienBeenden(ordner()), 0);
    EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[1]), alt_[1])); // not copied by the start
    ASSERT_EQ(::write(los[1], "l", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    pruefen(true);
    EXPECT_TRUE(core::dateiSicherSchreiben(pfad(0), "spaeter"));
    starten();
    EXPECT_EQ(o.lesen(paar.dateien[0]), "spaeter");
    EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[1]), neu_[1]));
    aufgeraeumt();
}

namespace {

// Runs `was` in a child while watching the pipe `fifo`: true when it ended
// without ever waiting on it (a writer's open that does not wait finds a
// reader only while one is there, a blocked open among them), its result in
// `ergebnis`. `blicke` counts the looks.
bool ohnePipe(const std::function<bool()>& was, const QString& fifo, bool* ergebnis, int* blicke)
{
    const pid_t kind = fork();
    if (kind == 0)
        _exit(was() ? 0 : 1);
    for (;;) {
        ++*blicke;
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            ::kill(kind, SIGKILL);
            ::waitpid(kind, nullptr, 0);
            return false;
        }
        int status = 0;
        if (::waitpid(kind, &status, WNOHANG) == kind) {
            *ergebnis = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return WIFEXITED(status);
        }
        ::usleep(2000);
    }
}

} // namespace

// What stands under a note's or a work file's name must be what the note was
// written for. A pipe is never opened (the start goes on), a link or a second
// name of another file is never read, a work file swapped for a copy or given
// to another user is not the one: the file the copy was cut off in keeps what
// the kill left, the other file stays old, and a window that opens it is told
// it is part old, part new (not where the note itself is gone).
TEST_F(Einspielen, FremdesUnterDenNamenBleibtUnberuehrt)
{
    const auto ersetzen = [](const QString& pfad, const std::function<int(const QByteArray&)>& durch) {
        const QByteArray n = QFile::encodeName(pfad);
        ASSERT_EQ(::rename(n.constData(), (n + ".beiseite").constData()), 0);
        ASSERT_EQ(durch(n), 0) << std::strerror(errno);
    };
    const QString andere = o.pfad(QStringLiteral("/Spiele/AT_Andere.dat"));
    const QByteArray andererInhalt = muster('N', 3 * 4096 + 200); // even the new content: still another file
    struct Fall {
        const char* was;
        bool vermerk; // the note's name, else the first work file's
        bool pipe;
        bool nurRoot; // makes another user's file
        std::function<int(const QByteArray&)> durch;
    };
    const auto pipe = [](const QByteArray& n) { return ::mkfifo(n.constData(), 0600); };
    const testhilfe::Benutzer anderer = testhilfe::nobody();
    const Fall faelle[] = {
        {"the note a pipe", true, true, false, pipe},
        {"the work file a pipe", false, true, false, pipe},
        {"the note a link to itself", true, false, false,
         [&](const QByteArray& n) { return ::symlink((n + ".beiseite").constData(), n.constData()); }},
        {"the work file a link to another file", false, false, false,
         [&](const QByteArray& n) { return ::symlink(QFile::encodeName(andere).constData(), n.constData()); }},
        {"the work file a second name of another game", false, false, false,
         [&](const QByteArray& n) { return ::link(QFile::encodeName(andere).constData(), n.constData()); }},
        {"the work file swapped for a copy of itself", false, false, false,
         [&](const QByteArray& n) {
             QFile::copy(QFile::decodeName(n + ".beiseite"), QFile::decodeName(n));
             return 0;
         }},
        {"the work file another user's", false, false, true,
         [&](const QByteArray& n) {
             return ::rename((n + ".beiseite").constData(), n.constData()) || ::lchown(n.constData(), anderer.uid, anderer.gid);
         }},
        {"the note another user's", true, false, true,
         [&](const QByteArray& n) {
             return ::rename((n + ".beiseite").constData(), n.constData()) || ::lchown(n.constData(), anderer.uid, anderer.gid);
         }},
    };
    int geprueft = 0;
    int blicke = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.nurRoot && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << f.was << ": only root can give a file to another user\n";
            continue;
        }
        SetUp();
        // Whatever the umask: another user may not write it.
        ASSERT_EQ(::chmod(QFile::encodeName(pfad(0)).constData(), 0644), 0);
        o.schreiben(QStringLiteral("/Spiele/AT_Andere.dat"), andererInhalt);
        killBei(Schritt::Einspielen, 1);
        kopiertBis(0, 4096);
        QByteArray gemischt = alt_[0];
        gemischt.replace(0, 4096, neu_[0].left(4096));
        const QString name = f.vermerk ? vermerk() : arbeitsDatei(0);
        ersetzen(name, f.durch);
        bool frei = true;
        QString grund;
        const auto zugriff = [&] { return core::kopienVorDemZugriff(pfad(0), &grund); };
        if (f.pipe) {
            EXPECT_TRUE(ohnePipe([&] { return core::restDateienEntfernen(o.pfad()) >= 0; }, name, &frei, &blicke))
                << "the start waited on the pipe";
            EXPECT_TRUE(ohnePipe(zugriff, name, &frei, &blicke)) << "the window's check waited on the pipe";
            if (!frei) // the reason, from this process: the pipe is known not to hold it up
                zugriff();
        } else {
            starten();
            frei = zugriff();
        }
        EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[0]), gemischt));
        EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[1]), alt_[1]));
        EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/AT_Andere.dat")), andererInhalt);
        if (f.vermerk) {
            // No note of the user's own left to tell, and another user's counts
            // only for a file that user may write: this one is root's.
            EXPECT_TRUE(frei) << qPrintable(grund);
        } else {
            EXPECT_FALSE(frei);
            EXPECT_TRUE(grund.startsWith(QStringLiteral("Die Datei \"%1\" ist nur zum Teil geändert: die unterbrochene "
                                                        "Änderung kann nicht vervollständigt werden, denn ihre "
                                                        "Arbeitsdatei \"")
                                             .arg(pfad(0))))
                << qPrintable(grund);
        }
        ++geprueft;
        // Clean for the next row: whatever was planted goes.
        for (const QString& n : eintraege(ordner()))
            if (n.startsWith(QLatin1String(".zifferon-")))
                QFile::remove(ordner() + QLatin1Char('/') + n);
    }
    EXPECT_EQ(geprueft, ::geteuid() == 0 ? 8 : 6);
    EXPECT_GT(blicke, 0);
}

// A refusal once the room is reserved gives it back; the room is reserved
// before the note, so a full disk refuses before a byte changes.
TEST_F(Einspielen, EinVerweigertesKopierenGibtDenRaumZurueck)
{
    const auto bloecke = [&](int i) {
        struct stat st;
        return ::stat(QFile::encodeName(pfad(i)).constData(), &st) == 0 ? st.st_blocks : -1;
    };
    {
        QFile probe(o.pfad(QStringLiteral("/probe")));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
        if (::fallocate(probe.handle(), FALLOC_FL_KEEP_SIZE, 0, 65536) != 0)
            GTEST_SKIP() << "the file system reserves no room (fallocate: " << std::strerror(errno) << ")";
    }
    struct Fall {
        const char* was;
        Schritt schritt;
        int mal;
        int fehler;
    };
    const Fall faelle[] = {
        {"the note refused", Schritt::Vermerken, 1, EIO},
        {"the note's folder sync refused", Schritt::OrdnerSichern, 1, EIO},
        {"the second copy fails, the first put back", Schritt::Einspielen, 2, EIO},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        const blkcnt_t vorher = bloecke(1);
        blkcnt_t reserviert = -1;
        int mal = 0;
        core::setSchrittNaht([&](Schritt s, const QString& p) {
            if (s == Schritt::Vermerken)
                reserviert = bloecke(1);
            if (s == f.schritt && ++mal == f.mal)
                return f.fehler;
            return gruppeVerweigert(s, p);
        });
        EXPECT_FALSE(schreiben());
        core::setSchrittNaht({});
        EXPECT_GE(reserviert * 512, neu_[1].size()) << "no room reserved for the longer new content";
        EXPECT_EQ(bloecke(1), vorher);
        pruefen(false);
    }
}

// One file whose copy failed and whose old content could not be put back: the
// note keeps its work file, and the start completes the new content.
TEST_F(Einspielen, EineDateiOhneWegZurueckVervollstaendigtDerStart)
{
    core::setSchrittNaht([](Schritt s, const QString& p) { return s == Schritt::Einspielen ? EIO : gruppeVerweigert(s, p); });
    QString fehler;
    EXPECT_FALSE(core::dateiSicherSchreiben(pfad(0), neu_[0], &fehler));
    core::setSchrittNaht({});
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("; die neue Fassung wird beim nächsten Start vervollständigt"))) << qPrintable(fehler);
    EXPECT_EQ(eintraege(ordner()).size(), echteDateien().size() + 2);
    altern(ordner());
    starten();
    EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[0]), neu_[0]));
    aufgeraeumt();
}

// Another user's interrupted copy into a file that user may write: the user's
// own start leaves it to its owner. A window that opens the file finishes it
// where it may: the file still part old, part new, the work file that user's and
// holding just the new content the note describes. Where it may not (the work
// file gone), the window is told whose change is pending. That user's start
// then lets the note go.
TEST_F(Einspielen, DieUnterbrocheneKopieEinesAnderen)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's copy needs root to make it";
    const testhilfe::Benutzer anderer = testhilfe::nobody();
    for (const QString& d : {ordner(), pfad(0), pfad(1)})
        ASSERT_EQ(::chown(QFile::encodeName(d).constData(), anderer.uid, anderer.gid), 0);
    testhilfe::durchgangFuerAlle(ordner());
    {
        // The other user's copy, killed after its first page.
        testhilfe::AlsBenutzerImProzess als(anderer);
        ASSERT_TRUE(als.ok());
        killBei(Schritt::Einspielen, 1);
        kopiertBis(0, 4096);
    }
    QByteArray gemischt = alt_[0];
    gemischt.replace(0, 4096, neu_[0].left(4096));
    EXPECT_EQ(core::kopienBeenden(ordner()), 0);
    EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[0]), gemischt));
    const QString arbeit = arbeitsDatei(0);
    ASSERT_EQ(std::rename(QFile::encodeName(arbeit).constData(), QFile::encodeName(arbeit + ".beiseite").constData()), 0);
    QString grund;
    EXPECT_FALSE(core::kopienVorDemZugriff(pfad(0), &grund));
    EXPECT_EQ(grund, QStringLiteral("Die Datei \"%1\" ist nur zum Teil geändert: eine unterbrochene Änderung des "
                                    "Benutzers \"nobody\" steht aus, die erst dessen nächster Start von Zifferon "
                                    "vervollständigt")
                         .arg(pfad(0)));
    QFile lesen(pfad(0));
    QString leseGrund;
    EXPECT_FALSE(core::lesenOeffnen(lesen, &leseGrund));
    EXPECT_EQ(leseGrund, grund);
    EXPECT_THROW(core::RecordFile(1000).oeffnen(pfad(0)), core::FileError);
    // The program's start with it as the draws file: that reason, and no advice that would not help.
    o.spielSetzen(1);
    try {
        core::modul().starten(o.pfad());
        ADD_FAILURE() << "the start opened a draws file that is part old, part new";
    } catch (const core::FileError& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Die Ziehungsdatei dieses Spiels lässt sich nicht öffnen (%1). \r\n").arg(grund));
    }
    core::modul().dateienSchliessen();
    EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[0]), gemischt));
    EXPECT_TRUE(core::kopienVorDemZugriff(pfad(1), &grund)) << "still all old: whole";
    // With its work file back the window finishes it, and leaves the note to its owner.
    ASSERT_EQ(std::rename(QFile::encodeName(arbeit + ".beiseite").constData(), QFile::encodeName(arbeit).constData()), 0);
    EXPECT_TRUE(core::lesenOeffnen(lesen, &leseGrund)) << qPrintable(leseGrund);
    EXPECT_TRUE(gleicherInhalt(o.lesen(paar.dateien[0]), neu_[0]));
    EXPECT_FALSE(vermerk().isEmpty());
    {
        testhilfe::AlsBenutzerImProzess als(anderer);
        ASSERT_TRUE(als.ok());
        starten();
    }
    pruefen(true);
    EXPECT_EQ(eintraege(ordner()), echteDateien());
}

// A file the user may write but not read (its bits say so; as root the test
// acts as nobody): the copy goes in all the same. Its old content is unknown, so
// a copy that fails leaves the note, and a kill after the note is completed by
// the start, the file known by what it is alone.
TEST_F(Einspielen, EineNurSchreibbareDatei)
{
    const auto einzeln = [&](const std::function<int(Schritt, const QString&)>& naht, QString* fehler) {
        core::setSchrittNaht(naht);
        const bool gut = core::dateiSicherSchreiben(pfad(0), neu_[0], fehler);
        core::setSchrittNaht({});
        return gut;
    };
    const auto inhalt = [&] {
        ::chmod(QFile::encodeName(pfad(0)).constData(), 0600);
        const QByteArray i = o.lesen(paar.dateien[0]);
        ::chmod(QFile::encodeName(pfad(0)).constData(), 0200);
        return i;
    };
    int faelle = 0;
    for (const char* was : {"copied in", "killed after the note", "the copy fails"}) {
        SCOPED_TRACE(was);
        SetUp();
        ASSERT_TRUE(testhilfe::demLeserGeben(ordner()));
        ASSERT_TRUE(testhilfe::demLeserGeben(pfad(0)));
        ASSERT_EQ(::chmod(QFile::encodeName(pfad(0)).constData(), 0200), 0);
        {
            testhilfe::AlsLeserImProzess als;
            ASSERT_TRUE(als.ok());
            QString fehler;
            if (std::string(was) == "copied in") {
                EXPECT_TRUE(einzeln(gruppeVerweigert, &fehler)) << qPrintable(fehler);
            } else if (std::string(was) == "the copy fails") {
                EXPECT_FALSE(einzeln([](Schritt s, const QString& p) { return s == Schritt::Einspielen ? EIO : gruppeVerweigert(s, p); },
                                     &fehler));
                EXPECT_EQ(fehler, core::dateiFehlerText(QFileDevice::WriteError) + core::nichtWiederhergestellt(pfad(0))
                                      + QStringLiteral("; die neue Fassung wird beim nächsten Start vervollständigt"));
            } else {
                ASSERT_TRUE(WIFSIGNALED(imKind([&] {
                    return einzeln(
                        [](Schritt s, const QString& p) {
                            if (s == Schritt::Einspielen)
                                raise(SIGKILL);
                            return gruppeVerweigert(s, p);
                        },
                        nullptr);
                })));
            }
            starten();
            altern(ordner());
            starten();
        }
        EXPECT_TRUE(gleicherInhalt(inhalt(), neu_[0]));
        EXPECT_EQ(eintraege(ordner()), echteDateien());
        ++faelle;
    }
    EXPECT_EQ(faelle, 3);
}

// The note and the work files are readable by whoever may read the files they
// go into, and by no one else: another member can then finish the copy, and
// nothing private is shown to anyone who may not read it.
TEST_F(Einspielen, VermerkUndArbeitsdateienLesbarWieIhreDateien)
{
    const auto bits = [](const QString& pfad) {
        struct stat st;
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
    };
    int geprueft = 0;
    for (const mode_t modus : {0600, 0640, 0644, 0604, 0664}) {
        SCOPED_TRACE(modus);
        SetUp();
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(::chmod(QFile::encodeName(pfad(i)).constData(), modus), 0);
        killBei(Schritt::Einspielen, 1);
        const mode_t lesen = 0600 | (modus & 044);
        EXPECT_EQ(bits(vermerk()), lesen);
        EXPECT_EQ(bits(arbeitsDatei(0)), lesen);
        EXPECT_EQ(bits(arbeitsDatei(1)), lesen);
        starten();
        pruefen(true);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(bits(pfad(i)), modus);
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 5);
}

// A copy finished before a file is opened takes its note and work files along
// only in the folder itself: through a folder that is a link, or where the
// caller says the folder is the user's (a PDF's), the file is completed and
// they stay, for the start in the program's folders.
TEST_F(Einspielen, DurchEinenOrdnerlinkBleibtDerVermerk)
{
    const QString link = o.pfad(QStringLiteral("/ZiehungenLink"));
    ASSERT_EQ(::symlink(QFile::encodeName(ordner()).constData(), QFile::encodeName(link).constData()), 0);
    const QString ueberLink = link + QLatin1Char('/') + QFileInfo(pfad(0)).fileName();
    struct Fall {
        const char* was;
        QString pfad;
        bool aufraeumen;
        bool bleibt;
    };
    const Fall faelle[] = {
        {"through the link", ueberLink, true, true},
        {"a folder of the user's", pfad(0), false, true},
        {"the folder itself", pfad(0), true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        killBei(Schritt::Einspielen, 1);
        kopiertBis(0, 4096);
        QString grund;
        EXPECT_TRUE(core::kopienVorDemZugriff(f.pfad, &grund, f.aufraeumen)) << qPrintable(grund);
        pruefen(true);
        EXPECT_EQ(eintraege(ordner()).size(), echteDateien().size() + (f.bleibt ? 3 : 0));
        aufgeraeumt(); // the start finds both new and lets them go
        pruefen(true);
    }
}
