#include "core/einspielen.h"
#include "core/restdateien.h"
#include "core/safewrite.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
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

class Einspielen : public ::testing::Test {
protected:
    void SetUp() override
    {
        alt_ = {QByteArray(300, 'a'), QByteArray(120, 'w')};
        neu_ = {QByteArray(200, 'N'), QByteArray(500, 'M')}; // one shorter, one longer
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
            EXPECT_EQ(o.lesen(paar.dateien[i]), neu ? neu_[i] : alt_[i]) << qPrintable(paar.dateien[i]);
    }
    // The folder's files before the write: nothing else may be left.
    const QStringList& echteDateien() const { return dateien_; }

    TestOrdner o;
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
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            int mal = 0;
            core::setSchrittNaht([&](Schritt s, const QString& p) {
                if (s == t.schritt && ++mal == t.mal)
                    raise(SIGKILL);
                return gruppeVerweigert(s, p);
            });
            schreiben();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the step was never reached";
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
// that was cut short, changes nothing; a link's target keeps its content.
TEST_F(Einspielen, DerStartFolgtNurEinemGanzenVermerkInSeinemOrdner)
{
    const QString ordner = o.pfad(paar.ordner);
    o.schreiben(QStringLiteral("/Zifferon.par.kopie"), "par");
    ASSERT_EQ(::symlink("../Zifferon.par.kopie", QFile::encodeName(ordner + QStringLiteral("/verweis.dat")).constData()), 0);
    o.schreiben(paar.ordner + QStringLiteral("/.zifferon-neu-Arbeit"), "NEU");
    const auto vermerk = [](const QByteArray& arbeit, const QByteArray& ziel, bool ganz) {
        return QByteArray("zifferon-kopie 1\n") + arbeit.toHex() + ' ' + ziel.toHex() + '\n' + (ganz ? "ende\n" : "");
    };
    const struct {
        const char* was;
        QByteArray inhalt;
    } faelle[] = {
        {"a file of another folder", vermerk(".zifferon-neu-Arbeit", "../Zifferon.par.kopie", true)},
        {"a link", vermerk(".zifferon-neu-Arbeit", "verweis.dat", true)},
        {"a work file that is no marked one", vermerk("Zifferon_AT.dat", "Stzahlen_AT.dat", true)},
        // A kill while the note was written: its first entry whole, the next one begun or not.
        {"cut after an entry", vermerk(".zifferon-neu-Arbeit", "Zifferon_AT.dat", false)},
        {"cut inside an entry", vermerk(".zifferon-neu-Arbeit", "Zifferon_AT.dat", false) + "2e7a6966666572"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        o.schreiben(paar.ordner + QStringLiteral("/.zifferon-kopie-Probe1"), f.inhalt);
        EXPECT_EQ(core::kopienBeenden(ordner), 0);
        pruefen(false);
        EXPECT_EQ(o.lesen(QStringLiteral("/Zifferon.par.kopie")), "par");
        EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("/.zifferon-kopie-Probe1")));
    }
    // The same note whole and in its folder is finished, and goes with its work file.
    o.schreiben(paar.ordner + QStringLiteral("/.zifferon-kopie-Probe1"),
                vermerk(".zifferon-neu-Arbeit", "Zifferon_AT.dat", true));
    EXPECT_EQ(core::kopienBeenden(ordner), 1);
    EXPECT_EQ(o.lesen(paar.dateien[0]), "NEU");
    EXPECT_EQ(eintraege(ordner), echteDateien() + QStringList{QStringLiteral("verweis.dat")});
}
