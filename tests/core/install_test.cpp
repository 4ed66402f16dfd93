// A new program folder where the user may not make it: the reason names the
// folder that could not be made and why, and nothing is left behind.
#include "alsbenutzer.h"
#include "core/install.h"
#include "schreibschutz.h"
#include "testordner.h" // readable QStrings in failures

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The test's folder, reachable by the user the test acts as.
QString offenerOrdner(const QTemporaryDir& d)
{
    const QString basis = QFileInfo(d.path()).canonicalFilePath();
    EXPECT_EQ(::chmod(QFile::encodeName(basis).constData(), 0755), 0);
    testhilfe::durchgangFuerAlle(basis);
    return basis;
}

} // namespace

// Rows: the folder above is the user's own without its write right, root's, one
// the user may not enter, or a file stands where a folder must be; the program
// folder is made right there or two levels further down. Each names the folder
// it could not make, the folder whose right is missing, and whose it is.
TEST(Installieren, OrdnerDenSieNichtAnlegenDuerfenNenntDenOrdnerUndDenGrund)
{
    QTemporaryDir d(testhilfe::erreichbarerOrt() + QStringLiteral("/zifferon-install-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString basis = offenerOrdner(d);
    const QString oben = basis + QStringLiteral("/oben");
    struct Fall {
        const char* was;
        bool nurRoot; // root's folder: the test acts as nobody
        mode_t modus; // of `oben`
        const char* unter; // the program folder below `oben`
        QString grund; // after "Der Ordner "…" kann nicht angelegt werden: "
    };
    const QString schreibgeschuetzt = QStringLiteral("Der Ordner \"%1\" ist schreibgeschützt: das Schreibrecht für ihn fehlt").arg(oben);
    const Fall faelle[] = {
        {"own folder at 0555", false, 0555, "/x", schreibgeschuetzt},
        {"own folder at 0555, two levels down", false, 0555, "/x/y/z", schreibgeschuetzt},
        {"root's folder at 0755", true, 0755, "/x",
         QStringLiteral("Der Ordner \"%1\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für ihn").arg(oben)},
        {"own folder at 0600", false, 0600, "/x",
         QStringLiteral("Sie dürfen den Ordner \"%1\" auf dem Weg dorthin nicht öffnen").arg(oben)},
        {"root's folder at 0700", true, 0700, "/x",
         QStringLiteral("Sie dürfen den Ordner \"%1\" auf dem Weg dorthin nicht öffnen; er gehört dem Benutzer \"root\"").arg(oben)},
    };
    int gelaufen = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.nurRoot && ::geteuid() != 0) {
            std::printf("skipped case \"%s\": only root makes a folder another user meets\n", f.was);
            continue;
        }
        ASSERT_TRUE(QDir().mkdir(oben));
        QString fehler;
        core::InstallErgebnis ergebnis = core::InstallErgebnis::Angelegt;
        // root's folder stays root's, the test acting as nobody; the user's
        // own is given to the user, who then sets its bits.
        if (f.nurRoot) {
            ASSERT_EQ(::chmod(QFile::encodeName(oben).constData(), f.modus), 0);
        }
        {
            const testhilfe::OhneSchreibrecht als(f.nurRoot ? QStringList{} : QStringList{oben}, {}, f.nurRoot);
            ASSERT_TRUE(als.ok());
            if (!f.nurRoot) {
                ASSERT_EQ(::chmod(QFile::encodeName(oben).constData(), f.modus), 0);
            }
            ergebnis = core::installieren(oben + QLatin1String(f.unter), &fehler);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(oben).constData(), 0755), 0);
        EXPECT_EQ(ergebnis, core::InstallErgebnis::Fehler);
        EXPECT_EQ(fehler, QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden: ").arg(oben + QStringLiteral("/x")) + f.grund);
        EXPECT_EQ(QDir(oben).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        ASSERT_TRUE(QDir(oben).removeRecursively());
        ++gelaufen;
    }
    EXPECT_EQ(gelaufen, ::geteuid() == 0 ? 5 : 3);

    // A file where the program folder or one on the way to it must be.
    ASSERT_TRUE(QDir().mkdir(oben));
    {
        QFile datei(oben + QStringLiteral("/x"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    for (const char* unter : {"/x", "/x/y"}) {
        QString fehler;
        EXPECT_EQ(core::installieren(oben + QLatin1String(unter), &fehler), core::InstallErgebnis::Fehler) << unter;
        EXPECT_EQ(fehler, QStringLiteral("Der Ordner \"%1/x\" kann nicht angelegt werden: \"%1/x\" ist eine Datei, kein Ordner").arg(oben))
            << unter;
    }
    EXPECT_EQ(QDir(oben).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("x")});
}
