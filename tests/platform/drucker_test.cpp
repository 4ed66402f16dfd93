#include "platform/drucker.h"
#include "alsbenutzer.h"
#include "core/safewrite.h"
#include "fensterwarten.h"
#include "druckprotokoll.h"
#include "meldungen.h"
#include "pdfdruck.h"
#include "schreibfehler.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using platform::drucker;
using platform::GedruckterText;
using testhilfe::pdfSeiten;

TEST(Drucker, PositionenSchriftUndFettWieGesetzt)
{
    testhilfe::Druckprotokoll p;
    auto& d = drucker();
    EXPECT_EQ(d.schrift(), QStringLiteral("Arial"));
    EXPECT_EQ(d.groesse(), 10);
    EXPECT_FALSE(d.fett());

    d.setX(712.5);
    d.setY(57.25);
    d.druckenOhneVorschub(QStringLiteral("x"));
    d.setFett(true);
    d.setSchrift(QStringLiteral("Courier New"));
    d.setGroesse(12);
    d.setX(0.5);
    d.setY(1);
    d.drucken(QStringLiteral("AT_Woche / 3"));
    EXPECT_TRUE(d.dokumentEnde());

    ASSERT_EQ(p.dokumente.size(), 1u);
    ASSERT_EQ(p.dokumente[0].seiten.size(), 1u);
    const auto& s = p.dokumente[0].seiten[0];
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], (GedruckterText{712.5, 57.25, QStringLiteral("x"), QStringLiteral("Arial"), 10, false}));
    EXPECT_EQ(s[1], (GedruckterText{0.5, 1, QStringLiteral("AT_Woche / 3"), QStringLiteral("Courier New"), 12, true}));

    // The font stays for the next document; the position starts again at the corner.
    EXPECT_EQ(d.x(), 0);
    EXPECT_EQ(d.y(), 0);
    d.druckenOhneVorschub(QStringLiteral("y"));
    d.dokumentEnde();
    ASSERT_EQ(p.dokumente.size(), 2u);
    EXPECT_EQ(p.dokumente[1].seiten[0][0].schrift, QStringLiteral("Courier New"));
    EXPECT_TRUE(p.dokumente[1].seiten[0][0].fett);
}

TEST(Drucker, ZeilenvorschubUndTextbreite)
{
    testhilfe::Druckprotokoll p;
    auto& d = drucker();
    d.setX(100);
    d.setY(200);
    d.druckenOhneVorschub(QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(d.x(), 100 + d.textBreite(QStringLiteral("ab")));
    EXPECT_GT(d.x(), 100);
    EXPECT_EQ(d.y(), 200);
    d.drucken(QStringLiteral("c"));
    EXPECT_EQ(d.x(), 0);
    EXPECT_DOUBLE_EQ(d.y(), 200 + d.textHoehe());
    // A 10 point line is a little over 200 twips (10 pt = 200 twips).
    EXPECT_GT(d.textHoehe(), 180);
    EXPECT_LT(d.textHoehe(), 320);
    d.dokumentEnde();
    ASSERT_EQ(p.dokumente.size(), 1u);
    EXPECT_EQ(p.dokumente[0].seiten[0][1].x, 100 + d.textBreite(QStringLiteral("ab")));
}

TEST(Drucker, SeitenumbruchWirktErstMitDemNaechstenText)
{
    testhilfe::Druckprotokoll p;
    auto& d = drucker();

    // Nothing printed: no document at all, also with page breaks.
    d.neueSeite();
    d.setX(10);
    d.neueSeite();
    EXPECT_TRUE(d.dokumentEnde());
    EXPECT_TRUE(p.dokumente.empty());

    // A break at the end leaves no empty sheet; two breaks in a row make one.
    d.druckenOhneVorschub(QStringLiteral("1"));
    d.neueSeite();
    EXPECT_EQ(d.x(), 0);
    d.druckenOhneVorschub(QStringLiteral("2"));
    d.neueSeite();
    d.neueSeite();
    d.druckenOhneVorschub(QStringLiteral("3"));
    d.neueSeite();
    EXPECT_TRUE(d.dokumentEnde());
    ASSERT_EQ(p.dokumente.size(), 1u);
    ASSERT_EQ(p.dokumente[0].seiten.size(), 3u);
    EXPECT_EQ(p.dokumente[0].seiten[2][0].text, QStringLiteral("3"));
}

using DruckerPdf = testhilfe::PdfDruck;

TEST_F(DruckerPdf, ZweiSeitenInDieDatei)
{
    const QString pdf = dir.filePath(QStringLiteral("scheine.pdf"));
    platform::setPdfDatei(pdf);
    auto& d = drucker();
    d.setX(570);
    d.setY(570);
    d.druckenOhneVorschub(QStringLiteral("x"));
    d.neueSeite();
    d.druckenOhneVorschub(QStringLiteral("x"));
    d.neueSeite();
    EXPECT_TRUE(d.dokumentEnde());
    EXPECT_EQ(pdfSeiten(pdf), 2);
    EXPECT_TRUE(meldungen.liste.empty());
    // Only the finished file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("scheine.pdf")});
}

TEST_F(DruckerPdf, LeeresDokumentSchreibtKeineDatei)
{
    const QString pdf = dir.filePath(QStringLiteral("leer.pdf"));
    platform::setPdfDatei(pdf);
    drucker().neueSeite();
    EXPECT_TRUE(drucker().dokumentEnde());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(DruckerPdf, NichtBeschreibbareDateiWirdGemeldet)
{
    const QString pdf = dir.filePath(QStringLiteral("fehlt/scheine.pdf"));
    platform::setPdfDatei(pdf);
    auto& d = drucker();
    d.druckenOhneVorschub(QStringLiteral("x"));
    d.neueSeite();
    d.druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_FALSE(d.dokumentEnde());
    ASSERT_EQ(meldungen.liste.size(), 1u); // once, not per text
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
    // The reason is German, never the system's English one.
    EXPECT_EQ(meldungen.letzte().toStdString(), QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ")
                                                    .arg(pdf, core::dateiFehlerText(QFileDevice::OpenError))
                                                    .toStdString());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(DruckerPdf, NichtErsetzbareDateiWirdDeutschGemeldet)
{
    // A folder of that name cannot be replaced by the finished file.
    const QString pdf = dir.filePath(QStringLiteral("ordner.pdf"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ordner.pdf/inhalt")));
    platform::setPdfDatei(pdf);
    drucker().druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_FALSE(drucker().dokumentEnde());
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.letzte().toStdString(), QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ")
                                                    .arg(pdf, core::dateiFehlerText(QFileDevice::RenameError))
                                                    .toStdString());
    EXPECT_TRUE(QFileInfo(pdf).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}); // no work file left
}

TEST_F(DruckerPdf, BestehendeDateiWirdErstZumSchlussErsetzt)
{
    const QString pdf = dir.filePath(QStringLiteral("alt.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    platform::setPdfDatei(pdf);
    drucker().druckenOhneVorschub(QStringLiteral("x"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt")); // still the old file while the document is open
    f.close();
    EXPECT_TRUE(drucker().dokumentEnde());
    EXPECT_EQ(pdfSeiten(pdf), 1);
}

// An old PDF the user may not write stays as it is, though the folder's rights
// alone would let the finished PDF take its place: refused before anything is
// written, with the reason a save over it gives. As the user running the
// program (nobody, in this process, a member of the groups given; only root
// gives a file to another user) and as root, whom only the file's bits stop.
// The file keeps its content, owner and rights, no work file is left, and the
// painter does not complain on stderr. A file the user may write is replaced,
// whoever owns it: the new PDF keeps its group and whoever could write the old
// one can write it, the user too, who prints it again; where the old owner
// would lose its right, it is refused. Root keeps the owner as well.
TEST_F(DruckerPdf, AlteDieDerBenutzerNichtSchreibenDarfBleibt)
{
    // The user running the program: nobody when the test runs as root. Only the
    // user's own file runs for another user; the rest needs root.
    const bool root = ::geteuid() == 0;
    const testhilfe::Benutzer nobody = testhilfe::leser();
    const auto daemon = testhilfe::systemBenutzer("daemon");
    const auto bin = testhilfe::systemGruppe("bin");
    if (root && (!daemon || !bin))
        GTEST_SKIP() << "the system has no user daemon or no group bin";
    const uid_t daemonUid = daemon ? daemon->uid : 1;
    const gid_t daemonGid = daemon ? daemon->gid : 1;
    const gid_t binGid = bin ? *bin : 2;
    QTemporaryDir d(testhilfe::erreichbarerOrt() + QStringLiteral("/zifferon-pdfschutz-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    const QString ordner = QFileInfo(d.path()).canonicalFilePath();
    ASSERT_TRUE(testhilfe::demLeserGeben(ordner)); // the user's own folder
    const QString pdf = ordner + QStringLiteral("/liste.pdf");
    const QByteArray alt = "%PDF-1.4 die alte Liste\n%%EOF\n";

    struct Stand {
        uid_t besitzer;
        gid_t gruppe;
        mode_t modus;
    };
    struct Fall {
        const char* was;
        bool alsNobody;
        std::vector<gid_t> weitere; // nobody's further groups
        Stand vorher;
        QString grund; // %1 the file; empty: replaced
        Stand danach;
    };
    const Fall faelle[] = {
        {"root's, left by a start with sudo", true, {}, {0, 0, 0644},
         QStringLiteral("Die Datei \"%1\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für sie"), {}},
        {"another user's, one the system has no name for", true, {}, {12345, 12345, 0644},
         QStringLiteral("Die Datei \"%1\" gehört dem Benutzer \"12345\", und Ihnen fehlt das Schreibrecht für sie"), {}},
        {"the user's own at 0444", true, {}, {nobody.uid, nobody.gid, 0444},
         QStringLiteral("Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt"), {}},
        {"root's own at 0444, as root", false, {}, {0, 0, 0444},
         QStringLiteral("Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt"), {}},
        {"daemon's in a group daemon is not in, by a member", true, {binGid}, {daemonUid, binGid, 0664}, {},
         {daemonUid, binGid, 0664}},
        {"root's that every user may write", true, {}, {0, 0, 0666}, {}, {0, 0, 0666}},
        {"another user's that only the user's group may write", true, {}, {12345, nobody.gid, 0464}, {},
         {12345, nobody.gid, 0464}},
        {"daemon's that its group may write, by a member", true, {daemonGid}, {daemonUid, daemonGid, 0664}, {},
         {daemonUid, daemonGid, 0664}},
        {"the user's own in a group it is not in", true, {}, {nobody.uid, binGid, 0664}, {}, {nobody.uid, binGid, 0664}},
        {"another user's, by root", false, {}, {12345, binGid, 0640}, {}, {12345, binGid, 0640}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (!root
            && (!f.alsNobody || f.vorher.besitzer != nobody.uid || f.vorher.gruppe != nobody.gid || !f.weitere.empty())) {
            std::printf("skipped case \"%s\": only root gives a file to another user or a group the user is not in\n",
                        f.was);
            continue;
        }
        ASSERT_TRUE(testhilfe::dateiVon(pdf, alt, f.vorher.besitzer, f.vorher.gruppe, f.vorher.modus));
        meldungen.liste.clear();
        platform::setPdfDatei(pdf);
        std::vector<bool> gedruckt;
        QStringList qt;
        {
            const testhilfe::QtAusgaben ausgaben;
            std::optional<testhilfe::AlsBenutzerImProzess> als;
            if (f.alsNobody && root) {
                als.emplace(nobody, f.weitere);
                ASSERT_TRUE(als->ok());
            }
            // A replaced PDF is printed over once more, as the user who now owns it.
            for (int mal = 0; mal < (f.grund.isEmpty() ? 2 : 1); ++mal) {
                drucker().druckenOhneVorschub(QStringLiteral("x"));
                drucker().neueSeite();
                drucker().druckenOhneVorschub(QStringLiteral("x"));
                gedruckt.push_back(drucker().dokumentEnde());
            }
            qt = ausgaben.liste();
        }
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &st), 0);
        const Stand soll = f.grund.isEmpty() ? f.danach : f.vorher;
        EXPECT_EQ(st.st_uid, soll.besitzer);
        EXPECT_EQ(st.st_gid, soll.gruppe);
        EXPECT_EQ(st.st_mode & 07777, soll.modus);
        if (!f.grund.isEmpty()) {
            EXPECT_EQ(gedruckt, std::vector<bool>{false});
            ASSERT_EQ(meldungen.liste.size(), 1u);
            EXPECT_EQ(meldungen.liste[0].first, platform::Error);
            EXPECT_EQ(meldungen.letzte().toStdString(), QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ")
                                                            .arg(pdf, QString(f.grund).arg(pdf))
                                                            .toStdString());
            QFile a(pdf);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly));
            EXPECT_EQ(a.readAll(), alt);
        } else {
            EXPECT_EQ(gedruckt, (std::vector<bool>{true, true}));
            EXPECT_TRUE(meldungen.liste.empty()) << qPrintable(meldungen.letzte());
            EXPECT_EQ(pdfSeiten(pdf), 2);
        }
        EXPECT_EQ(qt.filter(QStringLiteral("QPainter")), QStringList{}) << qPrintable(qt.join(u'\n'));
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("liste.pdf")});
    }
}

// A link at the PDF's name, or a chain of links, keeps pointing at its file:
// the file at the chain's end gets the new PDF, its work file written beside
// that file, since a rename cannot cross file systems. A loop of links is
// refused with its own reason and leaves the links as they were.
TEST_F(DruckerPdf, DurchEinenLinkInDieDateiAmEnde)
{
    const QString pdf = dir.filePath(QStringLiteral("scheine.pdf"));
    const QString mitte = dir.filePath(QStringLiteral("mitte.pdf"));
    const auto verweisen = [](const QString& worauf, const QString& link) {
        return ::symlink(QFile::encodeName(worauf).constData(), QFile::encodeName(link).constData()) == 0;
    };
    // The loop first: the last row below is skipped on a machine with one file system.
    ASSERT_TRUE(verweisen(QStringLiteral("mitte.pdf"), pdf) && verweisen(QStringLiteral("scheine.pdf"), mitte));
    platform::setPdfDatei(pdf);
    drucker().druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_FALSE(drucker().dokumentEnde());
    EXPECT_EQ(meldungen.letzte().toStdString(), QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ")
                                                    .arg(pdf, core::verknuepfungenOhneZiel())
                                                    .toStdString());
    EXPECT_EQ(QFile::symLinkTarget(pdf), mitte);
    EXPECT_EQ(QFile::symLinkTarget(mitte), pdf);
    meldungen.liste.clear();

    // A folder on another file system than the test's (/dev/shm beside a disk,
    // or the disk where the tests' temporary folders are in memory).
    const auto geraet = [](const QString& pfad) -> qint64 {
        struct stat st;
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? static_cast<qint64>(st.st_dev) : -1;
    };
    std::unique_ptr<QTemporaryDir> fremd;
    for (const QString& ort : {QStringLiteral("/dev/shm"), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QDir::currentPath()})
        if (!fremd && geraet(ort) >= 0 && geraet(ort) != geraet(dir.path())) {
            auto kandidat = std::make_unique<QTemporaryDir>(ort + QStringLiteral("/zifferon-fremd-XXXXXX"));
            if (kandidat->isValid())
                fremd = std::move(kandidat);
        }
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ziel")));
    struct Fall {
        const char* was;
        bool endeDa;         // the file at the end exists
        bool anderesSystem;  // and lies on another file system than the links
    };
    for (const Fall f : {Fall{"Ende da", true, false}, Fall{"Ende fehlt", false, false},
                         Fall{"Ende auf einem anderen Dateisystem", true, true}}) {
        SCOPED_TRACE(f.was);
        if (f.anderesSystem && !fremd)
            GTEST_SKIP() << "kein beschreibbarer Ordner auf einem anderen Dateisystem als " << dir.path().toStdString();
        const QString zielOrdner = f.anderesSystem ? fremd->path() : dir.filePath(QStringLiteral("ziel"));
        const QString ende = zielOrdner + QStringLiteral("/echt.pdf");
        QFile::remove(ende);
        QFile::remove(mitte);
        QFile::remove(pdf);
        if (f.endeDa) {
            QFile alt(ende);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        // Relative targets, read from the link's own folder; the other file system by its path.
        ASSERT_TRUE(verweisen(f.anderesSystem ? ende : QStringLiteral("ziel/echt.pdf"), mitte));
        ASSERT_TRUE(verweisen(QStringLiteral("mitte.pdf"), pdf));
        platform::setPdfDatei(pdf);
        drucker().druckenOhneVorschub(QStringLiteral("x"));
        EXPECT_TRUE(drucker().dokumentEnde());
        EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
        EXPECT_TRUE(QFileInfo(pdf).isSymLink());
        EXPECT_TRUE(QFileInfo(mitte).isSymLink());
        EXPECT_EQ(pdfSeiten(ende), 1);
        EXPECT_EQ(QDir(zielOrdner).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("echt.pdf")});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("mitte.pdf"), QStringLiteral("scheine.pdf")}));
        meldungen.liste.clear();
    }
}

// The finished PDF gets the old file's group, then its bits, and is forced to
// disk before it takes the old file's name, and the folder after; a sync the
// system refuses keeps the old file and says why. Bits the system refuses: the
// PDF goes into the old file itself, which keeps its own.
TEST_F(DruckerPdf, AufDerPlatteBevorSieDieAlteErsetzt)
{
    const QString pdf = dir.filePath(QStringLiteral("alt.pdf"));
    struct Fall {
        core::Schritt schritt; // the step that fails
        int fehler;            // 0: it goes through
        QString grund;
    };
    for (const Fall& f : {Fall{core::Schritt::DatenSichern, 0, {}},
                          Fall{core::Schritt::DatenSichern, EIO, core::dateiFehlerText(QFileDevice::WriteError)},
                          Fall{core::Schritt::DatenSichern, ENOSPC, core::dateiFehlerText(QFileDevice::ResourceError)},
                          Fall{core::Schritt::Rechte, EIO, {}}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.schritt) << " " << f.fehler);
        {
            QFile alt(pdf);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        meldungen.liste.clear();
        std::vector<std::pair<core::Schritt, QString>> schritte;
        core::setSchrittNaht([&](core::Schritt s, const QString& pfad) {
            schritte.emplace_back(s, pfad);
            return s == f.schritt ? f.fehler : 0;
        });
        platform::setPdfDatei(pdf);
        drucker().druckenOhneVorschub(QStringLiteral("x"));
        const bool gut = drucker().dokumentEnde();
        core::setSchrittNaht({});
        ASSERT_GE(schritte.size(), 2u);
        EXPECT_EQ(schritte[0], std::make_pair(core::Schritt::Besitz, pdf));
        EXPECT_EQ(schritte[1], std::make_pair(core::Schritt::Rechte, pdf));
        ASSERT_GE(schritte.size(), 3u);
        EXPECT_EQ(schritte[2].first, core::Schritt::DatenSichern);
        EXPECT_TRUE(QFileInfo(schritte[2].second).fileName().startsWith(QStringLiteral(".zifferon-druck-")));
        if (f.schritt == core::Schritt::Rechte) {
            EXPECT_TRUE(gut);
            ASSERT_GE(schritte.size(), 7u);
            EXPECT_EQ(schritte[3], std::make_pair(core::Schritt::Reservieren, pdf));
            EXPECT_EQ(schritte[4].first, core::Schritt::Vermerken);
            EXPECT_EQ(schritte[5], std::make_pair(core::Schritt::OrdnerSichern, dir.path()));
            EXPECT_EQ(schritte[6], std::make_pair(core::Schritt::Einspielen, pdf));
            EXPECT_EQ(pdfSeiten(pdf), 1);
            EXPECT_TRUE(meldungen.liste.empty());
        } else if (f.fehler == 0) {
            EXPECT_TRUE(gut);
            ASSERT_EQ(schritte.size(), 5u);
            EXPECT_EQ(schritte[3], std::make_pair(core::Schritt::Umbenennen, pdf));
            EXPECT_EQ(schritte[4], std::make_pair(core::Schritt::OrdnerSichern, dir.path()));
            EXPECT_EQ(pdfSeiten(pdf), 1);
            EXPECT_TRUE(meldungen.liste.empty());
        } else {
            EXPECT_FALSE(gut);
            EXPECT_EQ(schritte.size(), 3u);
            ASSERT_EQ(meldungen.liste.size(), 1u);
            EXPECT_EQ(meldungen.letzte().toStdString(),
                      QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ").arg(pdf, f.grund).toStdString());
            QFile alt(pdf);
            ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
            EXPECT_EQ(alt.readAll(), QByteArray("alt"));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.pdf")});
    }
}

// A PDF copied into the old file (its bits cannot be given to a new one) whose
// copy fails is reported as not written, and the old file keeps its content.
TEST_F(DruckerPdf, ScheiterndeKopieInDieAlteWirdGemeldet)
{
    const QString pdf = dir.filePath(QStringLiteral("alt.pdf"));
    {
        QFile alt(pdf);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    meldungen.liste.clear();
    int kopien = 0;
    core::setSchrittNaht([&](core::Schritt s, const QString&) {
        if (s == core::Schritt::Rechte)
            return EIO;
        return s == core::Schritt::Einspielen && kopien++ == 0 ? EIO : 0;
    });
    platform::setPdfDatei(pdf);
    drucker().druckenOhneVorschub(QStringLiteral("x"));
    const bool gut = drucker().dokumentEnde();
    core::setSchrittNaht({});
    EXPECT_FALSE(gut);
    EXPECT_EQ(kopien, 2) << "the copy and the putting back";
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.letzte().toStdString(),
              QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ")
                  .arg(pdf, core::dateiFehlerText(QFileDevice::WriteError))
                  .toStdString());
    QFile alt(pdf);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.pdf")});
}

// The folder's sync refused after the new PDF took the name: the old one is
// put back and the message gives the reason; when even that fails, the new PDF
// stands under the name and the message says the old one is lost.
TEST_F(DruckerPdf, WasNichtZurueckKommtSagtDieMeldung)
{
    const QString pdf = dir.filePath(QStringLiteral("alt.pdf"));
    for (const bool zurueckScheitert : {false, true}) {
        SCOPED_TRACE(zurueckScheitert);
        {
            QFile alt(pdf);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        meldungen.liste.clear();
        int ordner = 0, umbenannt = 0;
        core::setSchrittNaht([&](core::Schritt s, const QString&) {
            if (s == core::Schritt::OrdnerSichern)
                return ordner++ == 0 ? EIO : 0;
            return s == core::Schritt::Umbenennen && zurueckScheitert && umbenannt++ == 1 ? EIO : 0;
        });
        platform::setPdfDatei(pdf);
        drucker().druckenOhneVorschub(QStringLiteral("x"));
        const bool gut = drucker().dokumentEnde();
        core::setSchrittNaht({});
        EXPECT_FALSE(gut);
        ASSERT_EQ(meldungen.liste.size(), 1u);
        const QString verloren = zurueckScheitert
            ? QStringLiteral("; die alte Fassung von \"alt.pdf\" konnte nicht wiederhergestellt werden")
            : QString();
        EXPECT_EQ(meldungen.letzte().toStdString(),
                  QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2%3 ")
                      .arg(pdf, core::dateiFehlerText(QFileDevice::WriteError), verloren)
                      .toStdString());
        if (zurueckScheitert) {
            EXPECT_EQ(pdfSeiten(pdf), 1);
        } else {
            QFile alt(pdf);
            ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
            EXPECT_EQ(alt.readAll(), QByteArray("alt"));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.pdf")});
    }
}

// A full disk while a PDF is written: the old file stays, nothing else is left
// in the folder, and the message names the full disk, whether the disk fills
// before the first byte, within the first page or at a page break. The file
// size limit stands in for a full disk.
TEST_F(DruckerPdf, VolleFestplatteLaesstDieAlteDatei)
{
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    const QByteArray alt = "%PDF alt";
    struct Fall {
        qint64 platz;
        int seiten;
    };
    for (const Fall f : {Fall{1, 1}, Fall{4096, 1}, Fall{1, 40}, Fall{4096, 40}, Fall{30000, 40}}) {
        SCOPED_TRACE(testing::Message() << f.platz << " Bytes, " << f.seiten << " Seiten");
        {
            QFile datei(pdf);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(alt);
        }
        meldungen.liste.clear();
        platform::setPdfDatei(pdf);
        auto& d = drucker();
        bool gut = true;
        {
            const testhilfe::Dateigrenze voll(f.platz);
            for (int s = 0; s < f.seiten; ++s) {
                for (int z = 0; z < 60; ++z)
                    d.drucken(QStringLiteral("Seite %1 Zeile %2: 01 02 03 04 05 06 Zusatzzahl 07").arg(s).arg(z));
                d.neueSeite();
            }
            gut = d.dokumentEnde();
        }
        EXPECT_FALSE(gut);
        EXPECT_TRUE(d.pdfDatei().isEmpty());
        ASSERT_EQ(meldungen.liste.size(), 1u);
        EXPECT_EQ(meldungen.liste[0].first, platform::Error);
        EXPECT_EQ(meldungen.letzte().toStdString(), QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ")
                                                        .arg(pdf, core::dateiFehlerText(QFileDevice::ResourceError))
                                                        .toStdString());
        QFile datei(pdf);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), alt);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.pdf")});
    }
    // With room again the same document replaces the old file.
    platform::setPdfDatei(pdf);
    drucker().drucken(QStringLiteral("x"));
    EXPECT_TRUE(drucker().dokumentEnde());
    EXPECT_EQ(pdfSeiten(pdf), 1);
}

// Without a system printer a document goes into the caller's PDF file, for that
// document only: the next one asks with the save dialog again.
TEST_F(DruckerPdf, OhneDruckerInDieGenanntePdf)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a system printer is set up";
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    auto& d = drucker();
    d.setPdfOhneDrucker(pdf);
    d.neueSeite();
    EXPECT_TRUE(d.dokumentEnde()); // nothing printed: no file
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(d.pdfDatei().isEmpty());

    d.setPdfOhneDrucker(pdf);
    d.druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_TRUE(d.dokumentEnde());
    EXPECT_EQ(pdfSeiten(pdf), 1);
    EXPECT_EQ(d.pdfDatei(), pdf);

    {
        testhilfe::ModalAntwort frage(testhilfe::Erwartet::art<QFileDialog>(), [](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
        d.druckenOhneVorschub(QStringLiteral("x"));
        EXPECT_TRUE(frage.beantwortet());
    }
    EXPECT_FALSE(d.dokumentEnde()); // cancelled: nothing printed, nothing said
    EXPECT_TRUE(d.pdfDatei().isEmpty());
    EXPECT_TRUE(meldungen.liste.empty());
}

// The printer chosen in the setup dialog takes the documents of the run (here
// a PDF file, as no system printer is set up); Cancel keeps the choice.
TEST_F(DruckerPdf, EingerichteterDruckerGiltFuerDenLauf)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a system printer is set up";
    auto& d = drucker();
    const auto abbrechen = [&d] {
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QPrintDialog>(), [](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
        d.einrichten(nullptr);
    };
    abbrechen();
    EXPECT_EQ(d.gewaehlterDrucker(), nullptr);

    // Print to a file, named in the dialog.
    const auto dateiWaehlen = [&d](const QString& datei) {
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QPrintDialog>(), [datei](QWidget* w) {
            auto* feld = w->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!feld) {
                ADD_FAILURE() << "no file box in the setup dialog";
                QMetaObject::invokeMethod(w, "reject");
                return;
            }
            feld->setText(datei);
            QMetaObject::invokeMethod(w, "accept");
        });
        d.einrichten(nullptr);
    };
    const QString pdf = dir.filePath(QStringLiteral("gewaehlt.pdf"));
    dateiWaehlen(pdf);
    const QPrinter* gewaehlt = d.gewaehlterDrucker();
    ASSERT_NE(gewaehlt, nullptr);
    ASSERT_EQ(gewaehlt->outputFileName(), pdf);
    abbrechen();
    EXPECT_EQ(d.gewaehlterDrucker(), gewaehlt);

    d.setPdfOhneDrucker(dir.filePath(QStringLiteral("anders.pdf")));
    d.druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_TRUE(d.dokumentEnde());
    EXPECT_EQ(pdfSeiten(pdf), 1);
    EXPECT_EQ(d.pdfDatei(), pdf);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("anders.pdf"))));
    EXPECT_TRUE(meldungen.liste.empty());

    // A folder for a file (the dialog offers the home folder): the document
    // goes where it would go without a choice.
    dateiWaehlen(dir.path() + QStringLiteral("/"));
    d.setPdfOhneDrucker(dir.filePath(QStringLiteral("anders.pdf")));
    d.druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_TRUE(d.dokumentEnde());
    EXPECT_EQ(pdfSeiten(dir.filePath(QStringLiteral("anders.pdf"))), 1);
    EXPECT_TRUE(meldungen.liste.empty());
}

// The PDF gets the access rights of any file the user makes (not those of the
// private temporary file it is written as), and a replaced one keeps its own.
TEST_F(DruckerPdf, DateiRechteWieJedeNeueDatei)
{
    const QString vergleich = dir.filePath(QStringLiteral("vergleich.txt"));
    {
        QFile f(vergleich);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString neu = dir.filePath(QStringLiteral("neu.pdf"));
    platform::setPdfDatei(neu);
    drucker().druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_TRUE(drucker().dokumentEnde());
    EXPECT_EQ(QFile::permissions(neu), QFile::permissions(vergleich));

    const QString alt = dir.filePath(QStringLiteral("alt.pdf"));
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto eigene = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                        QFileDevice::WriteUser | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(alt, eigene));
    platform::setPdfDatei(alt);
    drucker().druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_TRUE(drucker().dokumentEnde());
    EXPECT_EQ(QFile::permissions(alt), eigene);
    EXPECT_TRUE(meldungen.liste.empty());

    // The user's own PDF in a further group of the user, or its own: group and bits exactly as they were.
    const gid_t gruppe = testhilfe::zweiteEigeneGruppe().value_or(::getegid());
    for (const mode_t modus : {0660, 0640, 0604}) {
        SCOPED_TRACE(testing::Message() << gruppe << " " << std::oct << modus);
        ASSERT_TRUE(testhilfe::dateiVon(alt, "alt", ::geteuid(), gruppe, modus));
        drucker().druckenOhneVorschub(QStringLiteral("x"));
        EXPECT_TRUE(drucker().dokumentEnde());
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(alt).constData(), &st), 0);
        EXPECT_EQ(st.st_gid, gruppe);
        EXPECT_EQ(st.st_mode & 07777, modus);
        EXPECT_EQ(pdfSeiten(alt), 1);
    }
    EXPECT_TRUE(meldungen.liste.empty());
}

// A group the user cannot give the new PDF (the system refuses): the PDF goes
// into the old file, which keeps its group and bits, whatever its group may do;
// no work file or note is left.
TEST_F(DruckerPdf, GruppeDieSichNichtGebenLaesst)
{
    // Another group of the user's where there is one; the seam refuses either.
    const std::optional<gid_t> zweite = testhilfe::zweiteEigeneGruppe().value_or(::getegid());
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    for (const mode_t modus : {0664, 0640, 0644}) {
        SCOPED_TRACE(testing::Message() << std::oct << modus);
        ASSERT_TRUE(testhilfe::dateiVon(pdf, "alt", ::geteuid(), *zweite, modus));
        const testhilfe::DieselbeDatei vorher(pdf);
        meldungen.liste.clear();
        core::setSchrittNaht([](core::Schritt s, const QString&) { return s == core::Schritt::Besitz ? EPERM : 0; });
        platform::setPdfDatei(pdf);
        drucker().druckenOhneVorschub(QStringLiteral("x"));
        const bool gut = drucker().dokumentEnde();
        core::setSchrittNaht({});
        EXPECT_TRUE(gut);
        EXPECT_TRUE(meldungen.liste.empty());
        EXPECT_EQ(pdfSeiten(pdf), 1);
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &st), 0);
        EXPECT_TRUE(vorher.noch());
        EXPECT_EQ(st.st_gid, *zweite);
        EXPECT_EQ(st.st_mode & 07777, modus);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("liste.pdf")});
    }
}
