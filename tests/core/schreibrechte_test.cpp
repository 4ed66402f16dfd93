// A program folder the program may read but not write is no broken installation:
// the message says why and what to do; a file really missing keeps the installation text.
#include "core/recordfile.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/schreibrechte.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using testhilfe::TestOrdner;

namespace {

const QString kNeustart = QStringLiteral("Starten Sie das Programm dann neu. ");

QString eigeneRechteText(const QString& ordner, const QString& datei)
{
    return QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Ihnen fehlen die Schreibrechte "
                          "für \"%2\". \r\nIm Terminal geben Sie sich die Rechte zurück: \r\nchmod u+rwX %1/%2 \r\n")
               .arg(ordner, datei)
        + kNeustart;
}

QString nurLesenText(const QString& ordner)
{
    return QStringLiteral("Das Programm kann im Programmordner \"%1\" nicht schreiben: Der Datenträger ist "
                          "schreibgeschützt oder nur zum Lesen eingehängt. \r\nHeben Sie den Schreibschutz auf oder "
                          "hängen Sie den Datenträger zum Schreiben ein (hat das System ihn nach einem Fehler nur zum "
                          "Lesen eingehängt, prüfen Sie ihn zuerst), oder kopieren Sie den Ordner auf einen "
                          "beschreibbaren Datenträger. \r\n")
               .arg(ordner)
        + kNeustart;
}

// `was` ("Er", "Die Datei \"Zifferon.par\" darin") belongs to root; the
// command gives the folder to `neuerBesitzer` ("name:").
QString rootText(const QString& ordner, const QString& was, const QString& neuerBesitzer, const QString& ordnerImBefehl)
{
    return QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: %2 gehört dem Benutzer \"root\" "
                          "(etwa nach einem Start mit sudo). \r\nIm Terminal machen Sie den Ordner wieder zu Ihrem: \r\n"
                          "sudo chown -R %3 %4 \r\n")
               .arg(ordner, was, neuerBesitzer, ordnerImBefehl)
        + kNeustart;
}

// `was` belongs to `besitzer`, not root: it stays theirs.
QString fremdText(const QString& ordner, const QString& was, const QString& besitzer)
{
    return QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: %2 gehört dem Benutzer \"%3\". "
                          "\r\nBenutzen Sie einen Programmordner, der ganz Ihnen gehört, oder starten Sie das Programm "
                          "als Benutzer \"%3\". ")
        .arg(ordner, was, besitzer);
}

QString name(uid_t uid)
{
    const passwd* p = ::getpwuid(uid);
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(uid);
}

QString meinName()
{
    return name(::geteuid());
}

// A uid no user of the system has.
constexpr unsigned kNiemand = 4242424;

} // namespace

// Opening a record file for writing: a refusal of the rights or of a read-only
// file system is error 70 with a message of its own naming the program folder;
// a file or folder really missing, or another refusal, keeps its number and
// the installation text.
TEST(Schreibrechte, VerwehrtesOeffnenIstKeineFehlendeDatei)
{
    struct Fall {
        const char* was;
        int naht;       // errno of the seam's open, 0: none
        const char* weg; // removed before the open
        int nummer;
        int text;       // errno of the expected message, 0: fehlerText(nummer)
    };
    const Fall faelle[] = {
        {"rights", EACCES, nullptr, 70, EACCES},
        {"not permitted", EPERM, nullptr, 70, EACCES},
        {"read-only file system", EROFS, nullptr, 70, EROFS},
        {"another refusal", EIO, nullptr, 75, 0},
        {"file missing", 0, "/Ziehungen/Zifferon_AT.dat", 53, 0},
        {"folder missing", 0, "/Ziehungen", 76, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TestOrdner o;
        const QString datei = o.pfad("/Ziehungen/Zifferon_AT.dat");
        if (f.weg) {
            const QString weg = o.pfad(QString::fromLatin1(f.weg));
            ASSERT_TRUE(QFileInfo(weg).isDir() ? QDir(weg).removeRecursively() : QFile::remove(weg));
        }
        std::vector<std::pair<core::Schritt, QString>> schritte;
        core::setSchrittNaht([&](core::Schritt s, const QString& pfad) {
            schritte.emplace_back(s, pfad);
            return f.naht;
        });
        core::RecordFile r(core::kDrawRecordLaenge);
        int nummer = 0;
        QString meldung;
        try {
            r.oeffnen(datei, o.pfad());
        } catch (const core::FileError& e) {
            nummer = e.nummer();
            meldung = e.meldung();
        }
        core::setSchrittNaht({});
        EXPECT_EQ(schritte, (std::vector<std::pair<core::Schritt, QString>>{{core::Schritt::Oeffnen, datei}}));
        EXPECT_EQ(nummer, f.nummer);
        EXPECT_FALSE(r.offen());
        const QString soll = f.text == EROFS ? nurLesenText(o.pfad())
            : f.text == EACCES             ? eigeneRechteText(o.pfad(), QStringLiteral("Ziehungen/Zifferon_AT.dat"))
                                           : core::fehlerText(f.nummer);
        EXPECT_EQ(meldung, soll) << qPrintable(meldung);
        EXPECT_EQ(meldung.startsWith(QStringLiteral("Es ist ein Fehler bei der Installation aufgetreten.")), f.text == 0);
    }
}

// Whose it is: the folder, else the first folder or file on the way to the
// file, when it is not the user's (here root writes them all, so the refusal
// came from the seam); a user the system has no name for by number (chown then
// needs the group as a number too). root's is given back with sudo, another
// user's is not. A folder name with blanks or quotes stands in the command as
// one shell word. (tests/tools/schreibsperre_test.cpp holds the real refusals.)
TEST(Schreibrechte, FremderOrdnerNenntDenBesitzer)
{
    const bool root = ::geteuid() == 0;
    EXPECT_EQ(core::benutzerName(0), QStringLiteral("root"));
    EXPECT_EQ(core::benutzerName(kNiemand), QString::number(kNiemand));

    QTemporaryDir basis;
    ASSERT_TRUE(basis.isValid());
    const QString ordner = basis.filePath(QStringLiteral("Mein Zif'feron"));
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/Ziehungen")));
    const QString datei = ordner + QStringLiteral("/Ziehungen/Zifferon_AT.dat");
    QFile(datei).open(QIODevice::WriteOnly);
    const QString imBefehl = QLatin1Char('\'') + basis.path() + QStringLiteral("/Mein Zif'\\''feron'");

    // The user running the program is someone else: the folder is another's.
    EXPECT_EQ(core::schreibsperreText(EACCES, ordner, datei, kNiemand),
              root ? rootText(ordner, QStringLiteral("Er"), QStringLiteral("%1:%2").arg(kNiemand).arg(::getegid()), imBefehl)
                   : fremdText(ordner, QStringLiteral("Er"), meinName()));
    // The user's own folder and file, without the right to write them.
    EXPECT_EQ(core::schreibsperreText(EACCES, ordner, datei, ::geteuid()),
              QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Ihnen fehlen die "
                             "Schreibrechte für \"Ziehungen/Zifferon_AT.dat\". \r\nIm Terminal geben Sie sich die "
                             "Rechte zurück: \r\nchmod u+rwX %2 \r\n")
                      .arg(ordner, imBefehl.chopped(1) + QStringLiteral("/Ziehungen/Zifferon_AT.dat'"))
                  + kNeustart);
    // A read-only file system: whoever owns it.
    EXPECT_EQ(core::schreibsperreText(EROFS, ordner, datei, kNiemand), nurLesenText(ordner));

    // Parts inside the folder that belong to others: only root can give them away.
    if (!root)
        return;
    ASSERT_EQ(::chown(QFile::encodeName(datei).constData(), 65534, 65534), 0);
    EXPECT_EQ(core::schreibsperreText(EACCES, ordner, datei),
              fremdText(ordner, QStringLiteral("Die Datei \"Ziehungen/Zifferon_AT.dat\" darin"), name(65534)));
    ASSERT_EQ(::chown(QFile::encodeName(ordner + QStringLiteral("/Ziehungen")).constData(), kNiemand, kNiemand), 0);
    EXPECT_EQ(core::schreibsperreText(EACCES, ordner, datei),
              fremdText(ordner, QStringLiteral("Der Ordner \"Ziehungen\" darin"), QString::number(kNiemand)));
}
