// The games window's A4 list as a PDF over a file the user may not write.
#include "games/form36.h"

#include "alsbenutzer.h"
#include "fensterhilfe.h"
#include "pdfdruck.h"
#include "platform/drucker.h"

#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace spieltest;

namespace {

// The installation in a folder every user can reach (the test command's own
// temporary folder is private), so that the user the test turns into finds its
// game and its export folder.
class BrowserPdf : public FensterTest {
protected:
    BrowserPdf() : FensterTest(testhilfe::erreichbarerOrt()) {}
    void SetUp() override
    {
        platform::fensterRegistrieren(QStringLiteral("Form36"), [] { return new games::Form36; });
    }
};

// "A4 Druck" → OK without a printer writes Export/Spiele/<game>.pdf. An old
// PDF there that the user (nobody, the test process turned into it) may not
// write is kept byte for byte, with its owner and rights: the message names the
// missing write right, "Die Liste steht in" does not come, no work file is
// left and the painter does not complain on stderr. The user's own writable PDF
// is replaced, and so is another user's that the user may write only through
// its group: the group stays, the user may write it, the next print goes through.
TEST_F(BrowserPdf, GeschuetztePdfBleibtUndDieMeldungNenntDasRecht)
{
    // nobody when the test runs as root; another user runs the own file's cases.
    const testhilfe::Benutzer nobody = testhilfe::leser();
    installieren(1);
    o.schreiben(QStringLiteral("/Spiele/AT_A.dat"), "01020304050600" "07081920212200");
    zeigen(QStringLiteral("Form36"));
    fenster->activateWindow();
    ASSERT_TRUE(testhilfe::aktivAbwarten(fenster.data()));
    QListWidget* spiele = list2();
    ASSERT_EQ(zeilen(spiele), QStringList{QStringLiteral("AT_A")});
    QTest::mouseClick(spiele->viewport(), Qt::LeftButton, {}, spiele->visualItemRect(spiele->item(0)).center());
    QTest::keyClick(spiele, Qt::Key_Return);
    ASSERT_EQ(list1()->count(), 2);

    // The program folder enterable, the export folder the user's own.
    for (const char* weg : {"", "/Export"})
        ASSERT_EQ(::chmod(QFile::encodeName(o.pfad(QString::fromLatin1(weg))).constData(), 0711), 0);
    const QString export_ = o.pfad(QStringLiteral("/Export/Spiele"));
    ASSERT_TRUE(testhilfe::demLeserGeben(export_));
    const QString pdf = core::modul().pfad(QStringLiteral("/Export/Spiele/")) + QStringLiteral("AT_A.pdf");
    if (!QPrinterInfo::defaultPrinter().isNull())
        platform::setPdfDatei(pdf); // where the list goes without one
    const QByteArray alt = "%PDF-1.4 die alte Liste\n%%EOF\n";
    knopf("drucken")->click();

    struct Fall {
        const char* was;
        uid_t besitzer;
        gid_t gruppe;
        mode_t modus;
        const char* grund; // %1 the file; empty: replaced, keeping owner, group and bits
    };
    const Fall faelle[] = {
        {"root's, left by a start with sudo", 0, 0, 0644,
         "Die Datei \"%1\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für sie"},
        {"another user's", 12345, 12345, 0644,
         "Die Datei \"%1\" gehört dem Benutzer \"12345\", und Ihnen fehlt das Schreibrecht für sie"},
        {"the user's own at 0444", nobody.uid, nobody.gid, 0444,
         "Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt"},
        {"the user's own at 0644", nobody.uid, nobody.gid, 0644, ""},
        {"another user's that only the user's group may write", 12345, nobody.gid, 0464, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.besitzer != nobody.uid && ::geteuid() != 0) {
            std::printf("skipped case \"%s\": only root gives a file to another user\n", f.was);
            continue;
        }
        ASSERT_TRUE(testhilfe::dateiVon(pdf, alt, f.besitzer, f.gruppe, f.modus));
        QStringList qt;
        // A replaced PDF is printed over once more: the user may still write it.
        for (int mal = 0; mal < (*f.grund ? 1 : 2); ++mal) {
            meldungen->liste.clear();
            const testhilfe::QtAusgaben ausgaben;
            const testhilfe::AlsLeserImProzess als;
            ASSERT_TRUE(als.ok());
            knopf("druck")->click();
            qt += ausgaben.liste();
        }
        EXPECT_TRUE(meldungen->enthaelt(platform::Question, QStringLiteral("Spiel wird auf A4 Liste gedruckt. Drucker bereit  ")));
        ASSERT_EQ(meldungen->liste.size(), 2u);
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, f.besitzer);
        EXPECT_EQ(st.st_gid, f.gruppe);
        EXPECT_EQ(st.st_mode & 07777, f.modus);
        if (*f.grund) {
            EXPECT_EQ(meldungen->liste[1].first, platform::Error);
            EXPECT_EQ(meldungen->letzte().toStdString(), QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ")
                                                             .arg(pdf, QString::fromUtf8(f.grund).arg(pdf))
                                                             .toStdString());
            QFile a(pdf);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly));
            EXPECT_EQ(a.readAll(), alt);
        } else {
            EXPECT_EQ(meldungen->liste[1].first, platform::Information);
            EXPECT_EQ(meldungen->letzte(), QStringLiteral("Die Liste steht in %1 ").arg(pdf));
            EXPECT_EQ(testhilfe::pdfSeiten(pdf), 1);
        }
        EXPECT_EQ(qt.filter(QStringLiteral("QPainter")), QStringList{}) << qPrintable(qt.join(u'\n'));
        EXPECT_EQ(QDir(export_).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("AT_A.pdf")});
    }
}

} // namespace
