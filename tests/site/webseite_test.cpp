// The web site as tools/serve.sh assembles and serves it: every help page of the
// program's help topic table, the start, index and update pages, the manual and
// the draws files, every link inside the site, and the program's own update page
// and download windows against it.
#include "core/module1.h"
#include "app/fensterliste.h"
#include "core/install.h"
#include "core/records.h"
#include "core/routines.h"
#include "draws/form45.h"
#include "draws/form47.h"
#include "draws/netzabruf.h"
#include "meldungen.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "python.h"
#include "testordner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace testhilfe;

namespace {

// Five draws of 6 aus 45 as a published CSV (header, ISO dates, numbers in drawing order).
const char* const kCsv6aus45 =
    "datum,z1,z2,z3,z4,z5,z6,zz\n"
    "2025-05-04,17,3,44,28,9,31,12\n"
    "2025-05-07,1,22,15,38,40,7,19\n"
    "2025-05-11,45,11,26,33,2,18,5\n"
    "2025-05-14,6,13,21,29,36,42,25\n"
    "2025-05-18,8,14,23,30,37,41,4\n";

// tools/serve.sh on a port the system picks (port 0; the server names it), with the site assembled into a temporary
// folder from the built manual and CSV import (it builds nothing itself here).
class Webseite {
public:
    // The CSV is written into the temporary folder and passed to serve.sh, together with port "0"
    // and an empty last argument. The environment points serve.sh at the build folder, at ordner()
    // for the assembled site, and at the test's Python.
    explicit Webseite(const QByteArray& csv6aus45 = kCsv6aus45)
    {
        const QString csv = tmp_.filePath(QStringLiteral("lotto.csv"));
        QFile f(csv);
        if (f.open(QIODevice::WriteOnly))
            f.write(csv6aus45);
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZIFFERON_BAU"), QStringLiteral(ZIFFERON_BAU));
        env.insert(QStringLiteral("ZIFFERON_WEBSEITE"), ordner());
        env.insert(QStringLiteral("ZIFFERON_NICHT_BAUEN"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZIFFERON_PYTHON"), testhilfe::python());
        prozess_.setProcessEnvironment(env);
        prozess_.setProgram(QStringLiteral("bash"));
        prozess_.setArguments({QStringLiteral(ZIFFERON_QUELLE "/tools/serve.sh"), QStringLiteral("0"), csv, QString()});
        prozess_.setProcessChannelMode(QProcess::MergedChannels);
        prozess_.start();
        // As long as a loaded machine needs; ends as soon as the server names its
        // port, or when serve.sh ends without.
        static const QRegularExpression portZeile(QStringLiteral("Serving HTTP on \\S+ port (\\d+)"));
        // The output is collected and matched as a whole each time, so a port line that arrives in
        // pieces is still found. waitForReadyRead fails once serve.sh has ended, and that ends the
        // loop with bereit_ still false.
        while (prozess_.waitForReadyRead(-1)) {
            ausgabe_ += prozess_.readAll();
            const QRegularExpressionMatch m = portZeile.match(QString::fromUtf8(ausgabe_));
            if (m.hasMatch()) {
                // Only a matched port line sets bereit_, so each test asserts bereit() and prints
                // ausgabe() when it fails.
                port_ = static_cast<quint16>(m.captured(1).toUInt());
                bereit_ = true;
                break;
            }
        }
        // Whatever came after the port line, or before serve.sh ended, is kept too for that
        // message.
        ausgabe_ += prozess_.readAll();
    }
    ~Webseite()
    {
        // Killed: serve.sh has become the server (exec), which has nothing to save.
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.kill();
            prozess_.waitForFinished(-1);
        }
    }
    bool bereit() const { return bereit_; }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    QString ordner() const { return tmp_.filePath(QStringLiteral("webseite")); }
    QByteArray ausgabe() const { return ausgabe_; }
    // The path is taken as relative to the site root and fetched over HTTP through draws::abrufen.
    // Tests read gut, fehler and daten from the result.
    draws::Abruf holen(const QString& relativ) const
    {
        return draws::abrufen(QUrl(basis() + QLatin1Char('/') + relativ), 64 * 1024 * 1024);
    }

private:
    QTemporaryDir tmp_;
    QProcess prozess_;
    quint16 port_ = 0;
    bool bereit_ = false;
    QByteArray ausgabe_;
};

// Several table entries may give the same code through thema(). Each code is kept once, in the
// order it is first seen, so the count checked below is the number of distinct pages.
QStringList alleCodes()
{
    QStringList codes;
    for (const auto& e : core::HelpTopic::kTabelle) {
        const QString c = core::HelpTopic::thema(e.code);
        if (!codes.contains(c))
            codes.append(c);
    }
    return codes;
}

// Page objects are counted as "/Type /Page". The lookahead keeps out "/Pages", the node over the
// pages. Latin-1 turns each byte into one character, so binary content in the PDF cannot spoil the
// match.
int pdfSeiten(const QByteArray& pdf)
{
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(seite));
}

} // namespace

TEST(Webseite, ServesEveryHelpPageTheIndexTheUpdatePageTheManualAndTheDraws)
{
    Webseite w;
    ASSERT_TRUE(w.bereit()) << w.ausgabe().constData();
    EXPECT_TRUE(w.ausgabe().contains(w.basis().toLatin1())) << "serve.sh names the address to enter";

    const QStringList codes = alleCodes();
    // There are 43 distinct help topic codes, and a changed table changes this figure.
    EXPECT_EQ(codes.size(), 43);
    const draws::Abruf index = w.holen(QStringLiteral("Help1/index.htm"));
    ASSERT_TRUE(index.gut) << qPrintable(index.fehler);
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const draws::Abruf a = w.holen(QStringLiteral("Help1/") + code + QStringLiteral(".htm"));
        ASSERT_TRUE(a.gut) << qPrintable(a.fehler);
        const QString seite = QString::fromUtf8(a.daten);
        EXPECT_TRUE(seite.contains(QStringLiteral("<h1>")));
        EXPECT_TRUE(seite.contains(QStringLiteral("href=\"../style.css\"")));
        EXPECT_TRUE(seite.contains(QStringLiteral("href=\"index.htm\"")));
        // A real page of its window: buttons, keys, files, messages and an example, not a stub.
        for (const char* abschnitt : {"Tasten", "Dateien", "Meldungen", "Beispiel"})
            EXPECT_TRUE(seite.contains(QString::fromUtf8(abschnitt))) << abschnitt;
        EXPECT_GT(seite.size(), 2500);
        EXPECT_TRUE(index.daten.contains("href=\"" + code.toLatin1() + ".htm\"")) << "index links the page";
    }

    const draws::Abruf start = w.holen(QStringLiteral("index.htm"));
    ASSERT_TRUE(start.gut);
    for (const char* ziel : {"Help1/index.htm", "Zifferon.pdf", "Qm4Tz7Rb.htm"})
        EXPECT_TRUE(start.daten.contains(QByteArray("href=\"") + ziel + "\"")) << ziel;

    const draws::Abruf update = w.holen(QStringLiteral("Qm4Tz7Rb.htm"));
    ASSERT_TRUE(update.gut);
    // The update page carries 12.01, the same version the update window shows in the download
    // test.
    EXPECT_TRUE(update.daten.contains("12.01"));

    const draws::Abruf pdf = w.holen(QStringLiteral("Zifferon.pdf"));
    ASSERT_TRUE(pdf.gut) << qPrintable(pdf.fehler);
    EXPECT_TRUE(pdf.daten.startsWith("%PDF-"));
    EXPECT_GE(pdfSeiten(pdf.daten), 40);
    // The table of contents the manual was made with: chapters in order, on pages of the PDF.
    QFile inhalt(QStringLiteral(ZIFFERON_BAU "/Zifferon.pdf.inhalt"));
    ASSERT_TRUE(inhalt.open(QIODevice::ReadOnly));
    int kapitel = 0, vorige = 0;
    for (const QByteArray& zeile : inhalt.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() != 3)
            continue;
        const int seite = teile[0].toInt();
        // Pages may repeat but never go back, and none may lie beyond the pages the PDF has.
        EXPECT_GE(seite, vorige) << zeile.constData();
        EXPECT_LE(seite, pdfSeiten(pdf.daten)) << zeile.constData();
        vorige = seite;
        kapitel += teile[1] == "1" ? 1 : 0;
    }
    EXPECT_GE(kapitel, 10);

    const draws::Abruf at = w.holen(QStringLiteral("Zifferon_AT.dat"));
    ASSERT_TRUE(at.gut);
    // The five CSV rows become five records of fixed length. The last one starts at 4 ×
    // kDrawRecordLaenge and is the 2025-05-18 row. Its zahl(1) is 8, the first number in drawing
    // order, and zahl(7) is 4, the zz column.
    ASSERT_EQ(at.daten.size(), 5 * core::kDrawRecordLaenge);
    const core::DrawRecord letzte = core::DrawRecord::decode(at.daten.mid(4 * core::kDrawRecordLaenge));
    EXPECT_EQ(letzte.datum(), QDate(2025, 5, 18));
    EXPECT_EQ(letzte.zahl(1), 8);
    EXPECT_EQ(letzte.zahl(7), 4);
    // A game without a CSV: empty files, still there.
    for (const char* leer : {"Zifferon_EU.dat", "Zifferon_EU1.dat", "Zifferon_DR.dat", "Zifferon_AT3.dat"}) {
        const draws::Abruf a = w.holen(QString::fromLatin1(leer));
        EXPECT_TRUE(a.gut) << leer;
        EXPECT_TRUE(a.daten.isEmpty()) << leer;
    }
}

// Each href or src on each page of the assembled folder is checked, except http, https and mailto
// addresses.
TEST(Webseite, EveryLinkInsideTheSiteResolves)
{
    Webseite w;
    ASSERT_TRUE(w.bereit()) << w.ausgabe().constData();
    const QDir wurzel(w.ordner());
    static const QRegularExpression verweis(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QSet<QString> ziele;
    int seiten = 0;
    for (QDirIterator it(w.ordner(), {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString datei = it.next();
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        ++seiten;
        for (auto m = verweis.globalMatch(text); m.hasNext();) {
            const QString v = m.next().captured(1);
            SCOPED_TRACE((wurzel.relativeFilePath(datei) + QStringLiteral(" -> ") + v).toStdString());
            EXPECT_FALSE(v.isEmpty());
            if (v.startsWith(QLatin1String("http://")) || v.startsWith(QLatin1String("https://"))
                || v.startsWith(QLatin1String("mailto:")))
                continue;
            // The link loses its "#" anchor and is resolved from the folder of the page that holds
            // it. For example, "../style.css" on Help1/X.htm becomes style.css at the root.
            const QString pfad = QFileInfo(datei).dir().filePath(v.section(QLatin1Char('#'), 0, 0));
            const QString relativ = wurzel.relativeFilePath(QDir::cleanPath(pfad));
            // A relative path that starts with ".." points outside the site root.
            EXPECT_FALSE(relativ.startsWith(QLatin1String(".."))) << "stays inside the site";
            EXPECT_TRUE(QFileInfo::exists(pfad));
            ziele.insert(relativ);
        }
    }
    // The folder must hold at least 46 pages, the 43 help pages among them.
    EXPECT_GE(seiten, 46);
    // Served as well, not only present in the folder.
    for (const QString& z : ziele) {
        const draws::Abruf a = w.holen(z);
        EXPECT_TRUE(a.gut) << qPrintable(z) << ": " << qPrintable(a.fehler);
    }
}

TEST(Webseite, UpdatePageAndDownloadWorkAgainstTheServedSite)
{
    Webseite w;
    ASSERT_TRUE(w.bereit()) << w.ausgabe().constData();
    TestOrdner ordner;
    ordner.starten();
    // The third parameter record holds the server address, the same record the installer test
    // reads back. Setting it to the local server makes the update and download windows fetch from
    // that server.
    core::modul().parameterAendern(3, [&](core::ParameterRecord& r) { core::feldSetzen(r.textA, w.basis()); });
    Meldungen meldungen;

    draws::Form47 update;
    update.laden();
    const QString text = update.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"))->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("ZIFFERON 12.01 – Programm-Update"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("So aktualisieren Sie")));
    // A "<" in the shown text would mean the page came out as HTML source, not rendered.
    EXPECT_FALSE(text.contains(QLatin1Char('<'))) << "shown as a page, not as source";

    // The test folder starts with no draws, so the download has something to add.
    ASSERT_EQ(core::modul().anzahlZiehungen(), 0);
    draws::Form45 download;
    download.laden();
    // 18.05.2025 is the date of the CSV's last row, read from the served file.
    EXPECT_EQ(download.findChild<QLabel*>(QStringLiteral("Label3_4"))->text(), QStringLiteral("18.05.2025"));
    auto* aktualisieren = download.findChild<QPushButton*>(QStringLiteral("aktualisieren"));
    ASSERT_TRUE(aktualisieren->isEnabled()) << "the served draws are offered";
    aktualisieren->click();
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Aktualisierung von 6 aus 45 war erfolgreich")))
        << qPrintable(meldungen.letzte());
    EXPECT_EQ(core::modul().anzahlZiehungen(), 5);
    // The file written into the test folder must equal the served file byte for byte.
    EXPECT_EQ(ordner.lesen(QStringLiteral("/Ziehungen/Zifferon_AT.dat")), w.holen(QStringLiteral("Zifferon_AT.dat")).daten);
}

// tools/run.sh gives a new folder the local site's address through the installer.
TEST(Webseite, InstallerTakesTheServerAddressAndRefusesAnUnusableOne)
{
    // A crash gives -1, which passes neither a check for 0 nor a check for 1.
    auto installieren = [](const QStringList& argumente) {
        QProcess p;
        p.start(QStringLiteral(ZIFFERON_INSTALL), argumente);
        p.waitForFinished(-1);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    // The address is read as textA of the third record of Zifferon.par, the one at 2 ×
    // kParameterRecordLaenge. A missing file gives an empty string.
    auto adresse = [](const QString& ordner) {
        QFile par(ordner + QStringLiteral("/Zifferon.par"));
        if (!par.open(QIODevice::ReadOnly))
            return QString();
        const core::ParameterRecord r3 = core::ParameterRecord::decode(par.readAll().mid(2 * core::kParameterRecordLaenge, core::kParameterRecordLaenge));
        return core::feldLesen(r3.textA).trimmed();
    };
    QTemporaryDir tmp;
    const QString lokal = tmp.filePath(QStringLiteral("lokal"));
    ASSERT_EQ(installieren({QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:8080"), lokal}), 0);
    EXPECT_EQ(adresse(lokal), QStringLiteral("http://127.0.0.1:8080"));
    // An existing installation keeps its address.
    ASSERT_EQ(installieren({QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:9999"), lokal}), 0);
    EXPECT_EQ(adresse(lokal), QStringLiteral("http://127.0.0.1:8080"));

    const QString standard = tmp.filePath(QStringLiteral("standard"));
    // Without --server the installer writes core::standardServerAdresse().
    ASSERT_EQ(installieren({standard}), 0);
    EXPECT_EQ(adresse(standard), core::standardServerAdresse());

    struct Fall {
        const char* was;
        QString adresse;
    };
    // Each refused address must give exit code 1 and leave no Zifferon.par. The long case has 32
    // characters, two more than the field holds. Each case installs into a folder named after its
    // text, with blanks made underscores.
    const Fall faelle[] = {
        {"no http", QStringLiteral("ftp://127.0.0.1")},
        {"longer than the 30-character field", QStringLiteral("http://127.0.0.1:8080/webseite/x")},
        {"blank inside", QStringLiteral("http://127.0.0.1 :8080")},
        {"empty", QString()},
    };
    for (const Fall& f : faelle) {
        const QString ordner = tmp.filePath(QString::fromLatin1(f.was).replace(QLatin1Char(' '), QLatin1Char('_')));
        EXPECT_EQ(installieren({QStringLiteral("--server"), f.adresse, ordner}), 1) << f.was;
        EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/Zifferon.par"))) << f.was;
    }
}

// Every "?" of every window leads to a page of the site: a window that hands
// hilfeOnline a code without a page fails here, whatever its code says.
TEST(Webseite, EveryHelpButtonOfEveryWindowOpensAPageOfTheSite)
{
    TestOrdner ordner;
    ordner.starten();
    Meldungen meldungen; // "Sie benötigen eine Internetverbindung": Yes
    QStringList geoeffnet;
    // Opened addresses are recorded instead of opened, so each click can be checked for exactly
    // one URL.
    platform::setShellOeffner([&](const QUrl& u) { geoeffnet.append(u.toString()); });
    app::fensterlisteRegistrieren();
    // The expected prefix comes from the program's own server address in the test folder, whatever
    // that is.
    const QString basis = core::modul().serverBaseAddress() + QStringLiteral("/Help1/");
    QSet<QString> codes;
    int knoepfe = 0;
    // Games 1 and 2 are both walked, since a window may hand over another code for each game.
    for (int spiel : {1, 2}) {
        core::modul().spielWechseln(spiel);
        for (const QString& name : platform::registrierteFenster()) {
            QWidget* w = platform::fensterZeigen(name);
            ASSERT_NE(w, nullptr) << qPrintable(name);
            for (QPushButton* k : w->findChildren<QPushButton*>()) {
                // Only buttons named Anl or Anl1 are taken as help buttons.
                if (k->objectName() != QLatin1String("Anl") && k->objectName() != QLatin1String("Anl1"))
                    continue;
                geoeffnet.clear();
                k->click();
                ASSERT_EQ(geoeffnet.size(), 1) << qPrintable(name + QLatin1Char(' ') + k->objectName());
                const QString adresse = geoeffnet.first();
                ASSERT_TRUE(adresse.startsWith(basis) && adresse.endsWith(QLatin1String(".htm"))) << qPrintable(adresse);
                // The code is what lies between the prefix and ".htm"; chopped(4) removes ".htm".
                const QString code = adresse.mid(basis.size()).chopped(4);
                // The page is looked for in the built site folder, without a server.
                EXPECT_TRUE(QFile::exists(QStringLiteral(ZIFFERON_BAU "/site/Help1/") + code + QStringLiteral(".htm")))
                    << qPrintable(name + QStringLiteral(" -> ") + code);
                codes.insert(code);
                ++knoepfe;
            }
            platform::alleFensterSchliessen();
            // Closed windows are deleted through posted DeferredDelete events, so those are
            // delivered before the next window is shown.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The windows reached this way hand over every code of the table.
    for (const QString& code : alleCodes())
        EXPECT_TRUE(codes.contains(code)) << qPrintable(code);
    // At least 43 help buttons must have been clicked in all.
    EXPECT_GE(knoepfe, 43);
}
