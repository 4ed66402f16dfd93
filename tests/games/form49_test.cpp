/*
 * Tests the Form49 TopTipp window for game 1: making lists of up to five numbers, saving them as
 * files in /Spiele/TOP, showing a chosen file's tips, removing tips and files with F2, files that
 * vanish, cannot be read or may not be written, and the question on closing. TopTippFenster
 * installs game 1, sets the TopTipp price and opens the window; its helpers write test files of
 * 10-byte records, read them back, pick a file in list2 and save under a typed name. TopTippLesen
 * runs the same window from a program folder other users can enter, and TopTippGeschuetzt builds
 * on it, parameterized on whether the protected item belongs to root.
 */
#include "games/form49.h"

#include "core/routines.h"
#include "core/datum.h"
#include "fensterwarten.h"
#include "fensterhilfe.h"
#include "lesefaelle.h"
#include "schreibschutz.h"
#include "games/toptipp.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace spieltest;

namespace {

class TopTippFenster : public FensterTest {
protected:
    TopTippFenster() = default;
    // Lets derived fixtures put the program folder at another place.
    explicit TopTippFenster(const QString& ort) : FensterTest(ort) {}
    void SetUp() override
    {
        platform::fensterRegistrieren(QStringLiteral("Form49"), [] { return new games::Form49; }, true);
    }
    // Parameter 6 is the price per TopTipp: at 0.5, 1500 tips total 750,00; at 1.0 one tip totals
    // 1,00.
    void oeffnen(float preis = 1.0f)
    {
        installieren(1);
        core::modul().parameterAendern(6, [preis](core::ParameterRecord& r) { r.value1 = preis; });
        zeigen(QStringLiteral("Form49"));
    }
    // Clicks the numbers and then "ok", adding one TopTipp of one to five numbers.
    void topTipp(std::initializer_list<int> z)
    {
        for (int v : z)
            knopf(n("Zahl", v))->click();
        knopf(QStringLiteral("ok"))->click();
    }
    // Writes anzahl records, record i holding 1 + i % 40 and 45, so records differ for up to 40 of
    // them; anzahl 0 gives an empty file.
    void datei(const QString& name, int anzahl)
    {
        QByteArray inhalt;
        for (int i = 0; i < anzahl; ++i)
            inhalt += games::TopTippRecord::ausZahlen({1 + i % 40, 45}).encode();
        o.schreiben(QStringLiteral("/Spiele/TOP/") + name + QStringLiteral(".dat"), inhalt);
    }
    QByteArray lesen(const QString& name) const { return o.lesen(QStringLiteral("/Spiele/TOP/") + name + QStringLiteral(".dat")); }
    // Selecting a row alone does not emit itemClicked, so the signal is sent by hand to make the
    // window load the file.
    void waehlenDatei(int zeile)
    {
        waehlen(list2(), zeile);
        emit list2()->itemClicked(list2()->item(zeile));
    }
    // Selects all first so the typed name replaces the proposed one; Return confirms it.
    void speichernAls(const QString& name)
    {
        knopf(QStringLiteral("speichern"))->click();
        text1()->selectAll();
        QTest::keyClicks(text1(), name);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
};

// The program folder where other users may enter it: a file's own rights decide.
class TopTippLesen : public TopTippFenster {
protected:
    TopTippLesen() : TopTippFenster(testhilfe::erreichbarerOrt()) {}
};

TEST_F(TopTippFenster, OeffnenUndZahlenWaehlen)
{
    datei(QStringLiteral("B"), 2);
    // A file not ending in .dat is not listed, so only B appears.
    o.schreiben(QStringLiteral("/Spiele/TOP/A.dat.alt"), "01        ");
    oeffnen();
    EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("ZIFFERON   [TopTipp]     SPIEL: 6 aus 45")));
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("B")});
    // Before anlegen every entry control is off.
    for (const char* k : {"ok", "zahlleeren", "Zufall", "speichern", "Zahl_1", "Zahl_45"})
        EXPECT_FALSE(knopf(QString::fromLatin1(k))->isEnabled()) << k;
    EXPECT_FALSE(text1()->isEnabled());
    // anlegen starts a new list: the number buttons open, while the file list and anlegen close.
    knopf(QStringLiteral("anlegen"))->click();
    EXPECT_FALSE(list2()->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("anlegen"))->isEnabled());
    for (int z : {33, 5, 12})
        knopf(n("Zahl", z))->click();
    // Boxes show the chosen numbers sorted, and Label1 counts them.
    EXPECT_EQ(c<QLabel>(QStringLiteral("Zah_1"))->text(), QStringLiteral("5"));
    EXPECT_EQ(c<QLabel>(QStringLiteral("Zah_3"))->text(), QStringLiteral("33"));
    EXPECT_EQ(label("Label1"), QStringLiteral(" 3"));
    knopf(QStringLiteral("zahlleeren"))->click();
    EXPECT_EQ(c<QLabel>(QStringLiteral("Zah_3"))->text(), QString());
    EXPECT_TRUE(knopf(QStringLiteral("Zahl_33"))->isEnabled());
    for (int z : {33, 40, 41})
        knopf(n("Zahl", z))->click();
    // At five numbers the random button is off, and a sixth pick gets an error.
    EXPECT_FALSE(knopf(QStringLiteral("Zufall"))->isEnabled());
    knopf(QStringLiteral("Zahl_1"))->click();
    EXPECT_EQ(meldungen->letzte(), QStringLiteral("Es sind bereits 5 Zahlen ausgewählt "));
    knopf(QStringLiteral("ok"))->click();
    EXPECT_EQ(zeilen(list1()), QStringList{QStringLiteral("  05   12   33   40   41   ")});
    EXPECT_EQ(label("Label1"), QString());
    EXPECT_EQ(label("Label5"), QStringLiteral("1 "));
    EXPECT_EQ(label("Label18"), QStringLiteral("1,00 "));
    EXPECT_TRUE(knopf(QStringLiteral("speichern"))->isEnabled());
    // "?" picks numbers not chosen yet, one a click.
    for (int i = 0; i < 5; ++i)
        knopf(QStringLiteral("Zufall"))->click();
    EXPECT_EQ(label("Label1"), QStringLiteral(" 5"));
}

TEST_F(TopTippFenster, DreiUeberZehnUndNurInTop)
{
    datei(QStringLiteral("Alt"), 10);
    const QByteArray ziehungen = o.lesen(QStringLiteral("/Ziehungen/Zifferon_AT.dat"));
    // Price 1.5; Alt already holds 10 records, 100 bytes.
    oeffnen(1.5f);
    knopf(QStringLiteral("anlegen"))->click();
    topTipp({5, 12, 33});
    topTipp({7});
    topTipp({1, 2, 3, 4, 5});
    knopf(QStringLiteral("speichern"))->click();
    // The name field proposes today's date in long form.
    EXPECT_EQ(text1()->text(), core::datumLang(QDate::currentDate()));
    meldungen->antwort = platform::No;
    // Alt exists, so saving asks; with No the file keeps its 100 bytes and the name field stays
    // open for another try.
    speichernAls(QStringLiteral("Alt"));
    EXPECT_EQ(lesen(QStringLiteral("Alt")).size(), 100);
    EXPECT_TRUE(text1()->isEnabled());
    meldungen->antwort = platform::Yes;
    // Return again, now answered Yes, overwrites Alt with the three tips, each a 10-byte record of
    // two-digit numbers padded with spaces: 5 12 33, then 7, then 1 to 5.
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_EQ(lesen(QStringLiteral("Alt")), QByteArray("051233    07        0102030405"));
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, QStringLiteral("Spiel 'Alt' gespeichert ")));
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("Alt")});
    EXPECT_EQ(list1()->count(), 0);
    EXPECT_FALSE(text1()->isEnabled());

    // A typed path never leaves the TopTipp folder.
    topTipp({9});
    // Slashes, dots and the underscore are dropped from the typed name, so the file lands in TOP
    // as ZiehungenZifferonAT.dat and the draw file is untouched.
    speichernAls(QStringLiteral("../Ziehungen/Zifferon_AT"));
    EXPECT_EQ(o.lesen(QStringLiteral("/Ziehungen/Zifferon_AT.dat")), ziehungen);
    EXPECT_EQ(lesen(QStringLiteral("ZiehungenZifferonAT")), QByteArray("09        "));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/Ziehungen"))));
}

TEST_F(TopTippFenster, AndereSchreibweiseUndSchreibfehler)
{
    oeffnen();
    datei(QStringLiteral("ABC"), 4); // saved after the window opened: not listed
    knopf(QStringLiteral("anlegen"))->click();
    topTipp({3, 4});
    // Saving as abc while the unlisted ABC.dat exists asks once; afterwards TOP holds only abc.dat
    // with the tip 3 4.
    speichernAls(QStringLiteral("abc"));
    EXPECT_EQ(meldungen->anzahl(platform::Question), 1);
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Spiele/TOP"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("abc.dat")});
    EXPECT_EQ(lesen(QStringLiteral("abc")), QByteArray("0304      "));

    // A folder named Ordner.dat makes the save fail: one error, no success message, the file list
    // unchanged and the tip kept.
    ASSERT_TRUE(QDir(o.pfad(QStringLiteral("/Spiele/TOP"))).mkdir(QStringLiteral("Ordner.dat")));
    topTipp({8});
    speichernAls(QStringLiteral("Ordner"));
    EXPECT_EQ(meldungen->anzahl(platform::Error), 1);
    EXPECT_FALSE(meldungen->enthaelt(QStringLiteral("Spiel 'Ordner' gespeichert ")));
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("abc")});
    EXPECT_EQ(list1()->count(), 1);

    // 201 and 251 characters: refused at entry, nothing written; 200 are saved.
    for (const int laenge : {251, 201}) {
        speichernAls(QString(laenge, QLatin1Char('t')));
        EXPECT_TRUE(meldungen->enthaelt(platform::Error, QStringLiteral("Der Name ist zu lang (%1 Zeichen). Erlaubt "
                                                                        "sind höchstens 200 Zeichen. ")
                                                             .arg(laenge)));
    }
    // Neither refused name left a file in TOP.
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Spiele/TOP"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("abc.dat")});
    // Exactly 200 characters are accepted and saved.
    speichernAls(QString(200, QLatin1Char('t')));
    EXPECT_TRUE(QFile::exists(o.pfad(QStringLiteral("/Spiele/TOP/") + QString(200, QLatin1Char('t')) + ".dat")));
}

TEST_F(TopTippFenster, DateiZeigenUndTippsLoeschen)
{
    datei(QStringLiteral("Gross"), 1500);
    datei(QStringLiteral("Leer"), 0);
    datei(QStringLiteral("Zwei"), 2);
    oeffnen(0.5f);
    // Gross has 1500 records at price 0.5, shown as 1.500 tips and 750,00.
    waehlenDatei(0);
    EXPECT_EQ(list1()->count(), 1500);
    EXPECT_EQ(label("Label5"), QStringLiteral("1.500 "));
    EXPECT_EQ(label("Label18"), QStringLiteral("750,00 "));
    // Leer is empty: no tips, a count label of one space and a total of 0,00.
    waehlenDatei(1);
    EXPECT_EQ(list1()->count(), 0);
    EXPECT_EQ(label("Label5"), QStringLiteral(" "));
    EXPECT_EQ(label("Label18"), QStringLiteral("0,00 "));

    waehlenDatei(2);
    list1()->clearSelection();
    f2(list1()); // nothing chosen
    EXPECT_EQ(meldungen->liste.size(), 0u);
    waehlen(list1(), 0);
    // F2 on the first tip of Zwei rewrites the file with only its second record.
    f2(list1());
    EXPECT_EQ(lesen(QStringLiteral("Zwei")), games::TopTippRecord::ausZahlen({2, 45}).encode());
    EXPECT_EQ(label("Label5"), QStringLiteral("1 "));
    waehlen(list1(), 0);
    f2(list1()); // the only TopTipp stays
    EXPECT_EQ(list1()->count(), 1);

    // After "anlegen" the list is new: F2 takes the line only, the file stays.
    knopf(QStringLiteral("anlegen"))->click();
    topTipp({1});
    topTipp({2});
    waehlen(list1(), 0);
    f2(list1());
    EXPECT_EQ(list1()->count(), 1);
    // Zwei still holds its one record on disk.
    EXPECT_EQ(lesen(QStringLiteral("Zwei")), games::TopTippRecord::ausZahlen({2, 45}).encode());
}

// The arrow keys in the file list show the file they highlight.
TEST_F(TopTippFenster, PfeiltastenZeigenDieHervorgehobeneDatei)
{
    datei(QStringLiteral("Drei"), 3);
    datei(QStringLiteral("Zwei"), 2);
    oeffnen(0.5f);
    // Waits until the window is shown so the mouse click hits the item's rectangle.
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(fenster));
    ASSERT_EQ(zeilen(list2()), (QStringList{QStringLiteral("Drei"), QStringLiteral("Zwei")}));
    QTest::mouseClick(list2()->viewport(), Qt::LeftButton, {}, list2()->visualItemRect(list2()->item(0)).center());
    EXPECT_EQ(list1()->count(), 3);
    // Down moves to Zwei and shows its two tips; Home goes back to Drei and its three.
    QTest::keyClick(list2(), Qt::Key_Down);
    EXPECT_EQ(list1()->count(), 2);
    EXPECT_EQ(label("Label5"), QStringLiteral("2 "));
    QTest::keyClick(list2(), Qt::Key_Home);
    EXPECT_EQ(list1()->count(), 3);
}

// TopTipps the user may read but not write are shown as any others; a file that
// cannot be read, or only in part, says why and shows none.
TEST_F(TopTippLesen, NurLesbareZeigenSichUnlesbareSagenWarum)
{
    const QString pfad = o.pfad(QStringLiteral("/Spiele/TOP/A.dat"));
    datei(QStringLiteral("A"), 3);
    const QByteArray inhalt = lesen(QStringLiteral("A"));
    oeffnen();
    // Each read case sets the file's state first; a case the environment cannot set up, or where
    // the reader cannot act, is skipped.
    for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
        SCOPED_TRACE(fall.name);
        if (!testhilfe::leseZustand(fall, pfad, inhalt))
            continue;
        // Messages are cleared for each case so it sees only its own.
        meldungen->liste.clear();
        if (!testhilfe::alsLeser(fall, [&] { waehlenDatei(0); }))
            continue;
        if (fall.lesbar()) {
            EXPECT_TRUE(meldungen->liste.empty());
            EXPECT_EQ(list1()->count(), 3);
            EXPECT_EQ(label(QStringLiteral("Label5")), QStringLiteral("3 "));
            // A readable file is shown and left unchanged on disk.
            EXPECT_EQ(lesen(QStringLiteral("A")), inhalt);
        } else {
            // Expected reason: a missing file and a short file have fixed texts, any other case
            // brings its own reason text.
            const QString grund = fall.art == testhilfe::LeseFall::Fehlt ? QStringLiteral("Datei nicht vorhanden")
                : fall.art == testhilfe::LeseFall::Kurz                  ? QStringLiteral("Die Datei konnte nicht gelesen werden")
                                                                         : fall.grund;
            EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{
                                            {platform::Error, QStringLiteral("'A' kann nicht gelesen werden (%1). ").arg(grund)}}));
            EXPECT_EQ(list1()->count(), 0);
            EXPECT_EQ(label(QStringLiteral("Label5")), QString());
        }
    }
}

// A TopTipp file or folder the user may not write: its own without the right,
// or root's, the window used as nobody.
class TopTippGeschuetzt : public TopTippLesen, public ::testing::WithParamInterface<bool> {
protected:
    // Builds the expected reason for a file or a folder: with the parameter set it names root as
    // owner, otherwise it calls the item write-protected.
    QString grund(const QString& pfad, bool ordner) const
    {
        const QString was = ordner ? QStringLiteral("Der Ordner") : QStringLiteral("Die Datei");
        const QString recht = ordner ? QStringLiteral("ihn") : QStringLiteral("sie");
        if (GetParam())
            return QStringLiteral("%1 \"%2\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für %3")
                .arg(was, pfad, recht);
        return QStringLiteral("%1 \"%2\" ist schreibgeschützt: das Schreibrecht für %3 fehlt").arg(was, pfad, recht);
    }
};

// F2 on a TopTipp of a file the user may not write, and a save over that file
// under its name in any letter case, are refused before anything is asked,
// naming the right; the file, the folder and the lists stay as they were. A
// save under another letter case removes the listed file once the new one
// stands: one the user may write but not remove is refused the same way, with
// the removal's reason.
TEST_P(TopTippGeschuetzt, AenderungenVerweigertVorDerFrage)
{
    const bool fremd = GetParam();
    // The root-owned variant has to run as root to set up root's items.
    if (fremd && ::geteuid() != 0)
        GTEST_SKIP() << "root's TopTipp needs root";
    datei(QStringLiteral("Probe"), 3);
    const QByteArray inhalt = lesen(QStringLiteral("Probe"));
    oeffnen();
    const QString pfad = o.pfad(QStringLiteral("/Spiele/TOP/Probe.dat"));
    const QString top = o.pfad(QStringLiteral("/Spiele/TOP"));
    // The file barred (the user's own 0444, or root's seen as nobody), or only
    // its removal: the user's own 0555 TOP/, or root's TOP/ that keeps its
    // files to their owners (the sticky bit) with root's Probe.dat writable for all.
    std::optional<testhilfe::OhneSchreibrecht> schutz;
    // Sets up one protection after dropping the previous one. With nurEntfernen false the file
    // itself is barred, and in root's case TOP too. Otherwise only the removal is barred: TOP
    // read-only in the user's own case, or in root's case TOP owned by root with mode 01777 and
    // Probe.dat at 0666. Returns false if a step fails.
    const auto sperren = [&](bool nurEntfernen) {
        schutz.reset();
        if (!nurEntfernen) {
            schutz.emplace(fremd ? QStringList{} : QStringList{pfad}, QStringList{top}, fremd);
        } else if (!fremd) {
            schutz.emplace(QStringList{top}, QStringList{pfad});
        } else {
            const QByteArray t = QFile::encodeName(top), d = QFile::encodeName(pfad);
            testhilfe::durchgangFuerAlle(top);
            if (::chown(t.constData(), 0, 0) != 0 || ::chmod(t.constData(), 01777) != 0 || ::chmod(d.constData(), 0666) != 0)
                return false;
            schutz.emplace(QStringList{}, QStringList{}, true);
        }
        // The removal alone stands in the way: the file itself may be written.
        return schutz->ok() && (!nurEntfernen || ::access(QFile::encodeName(pfad).constData(), W_OK) == 0);
    };
    // The reason each case expects: the file's own right, TOP's right, or the sticky bit that lets
    // only root remove root's file.
    const auto grundVon = [&](bool nurEntfernen) {
        if (!nurEntfernen)
            return grund(pfad, false);
        if (!fremd)
            return grund(top, true);
        return QStringLiteral("Die Datei \"%1\" gehört dem Benutzer \"root\", und in ihrem Ordner darf nur er sie löschen")
            .arg(pfad);
    };
    ASSERT_TRUE(sperren(false));
    waehlenDatei(0);
    ASSERT_EQ(list1()->count(), 3);
    meldungen->liste.clear();
    // F2 on a tip of the barred file is refused with the reason; the file and the list stay as
    // they were.
    waehlen(list1(), 1);
    f2(list1());
    EXPECT_EQ(meldungen->liste,
              (std::vector<std::pair<int, QString>>{
                  {platform::Error,
                   QStringLiteral("Die TopTipps 'Probe' können nicht geändert werden (%1). ").arg(grund(pfad, false))}}));
    EXPECT_EQ(lesen(QStringLiteral("Probe")), inhalt);
    EXPECT_EQ(list1()->count(), 3);

    // A new list with the one tip 3 4 is what every save below tries to write.
    knopf(QStringLiteral("anlegen"))->click();
    topTipp({3, 4});
    struct Fall {
        const char* name;
        bool nurEntfernen;
    };
    // The same name and two other letter cases with the file barred, then two letter cases where
    // only removing the old file is barred.
    const Fall faelle[] = {{"Probe", false}, {"probe", false}, {"PROBE", false}, {"probe", true}, {"PROBE", true}};
    int gelaufen = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + (fall.nurEntfernen ? ", only the removal barred" : ""));
        ASSERT_TRUE(sperren(fall.nurEntfernen));
        meldungen->liste.clear();
        speichernAls(QString::fromLatin1(fall.name));
        // Exactly one error and no question: the refusal comes before the overwrite question.
        EXPECT_EQ(meldungen->liste, (std::vector<std::pair<int, QString>>{
                                        {platform::Error, QStringLiteral("Die TopTipps '%1' konnten nicht gespeichert "
                                                                         "werden (%2). ")
                                                              .arg(QString::fromLatin1(fall.name), grundVon(fall.nurEntfernen))}}));
        EXPECT_EQ(lesen(QStringLiteral("Probe")), inhalt);
        // No file under another letter case is left behind; TOP still holds only Probe.dat.
        EXPECT_EQ(QDir(top).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("Probe.dat")});
        EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("Probe")});
        EXPECT_EQ(list1()->count(), 1);
        // Counts the cases that ran to the end; the check below expects all five.
        ++gelaufen;
    }
    // Drops the last protection and sets TOP back to 0755, since sperren changed its mode directly
    // with chmod in root's case.
    schutz.reset();
    ::chmod(QFile::encodeName(top).constData(), 0755);
    EXPECT_EQ(gelaufen, 5);
}

// F2 in the file list of a folder the user may not write: the reason names the
// folder; the file stays listed, shown and on disk.
TEST_P(TopTippGeschuetzt, DateiLoeschenImGesperrtenOrdnerSagtWarum)
{
    if (GetParam() && ::geteuid() != 0)
        GTEST_SKIP() << "root's folder needs root";
    datei(QStringLiteral("Probe"), 3);
    const QByteArray inhalt = lesen(QStringLiteral("Probe"));
    oeffnen();
    const QString pfad = o.pfad(QStringLiteral("/Spiele/TOP/Probe.dat"));
    const QString top = o.pfad(QStringLiteral("/Spiele/TOP"));
    const testhilfe::OhneSchreibrecht schutz(GetParam() ? QStringList{} : QStringList{top}, {pfad}, GetParam());
    // The folder's protection must be in place, or the test stops.
    ASSERT_TRUE(schutz.ok());
    waehlenDatei(0);
    meldungen->liste.clear();
    meldungen->antwort = platform::Yes;
    // With Yes answered, F2 in the file list asks first and then reports the folder's reason;
    // nothing is removed.
    f2(list2());
    EXPECT_EQ(meldungen->liste,
              (std::vector<std::pair<int, QString>>{
                  {platform::Question, core::StandardMessage::spielLoeschen},
                  {platform::Error, QStringLiteral("'Probe' konnte nicht gelöscht werden (%1). ").arg(grund(top, true))}}));
    EXPECT_EQ(lesen(QStringLiteral("Probe")), inhalt);
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("Probe")});
    EXPECT_EQ(list1()->count(), 3);
}

// false runs the user's own write-protected items and true runs root's, named after the parameter.
INSTANTIATE_TEST_SUITE_P(TopTippFenster, TopTippGeschuetzt, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "fremd" : "schreibgeschuetzt");
                         });

TEST_F(TopTippFenster, VerschwundeneDateiUndDateiLoeschen)
{
    datei(QStringLiteral("A"), 3);
    datei(QStringLiteral("B"), 3);
    oeffnen();
    // A.dat is deleted after the list was read, so A stays listed.
    QFile::remove(o.pfad(QStringLiteral("/Spiele/TOP/A.dat")));
    // Choosing the missing A gives one error that names it.
    waehlenDatei(0);
    EXPECT_EQ(meldungen->anzahl(platform::Error), 1);
    EXPECT_TRUE(meldungen->letzte().contains(QStringLiteral("'A'")));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/TOP/A.dat"))));
    waehlenDatei(1);
    // F2 on B asks spielLoeschen, then removes both the file and its row and clears the shown
    // tips.
    f2(list2());
    EXPECT_TRUE(meldungen->enthaelt(platform::Question, core::StandardMessage::spielLoeschen));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/TOP/B.dat"))));
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("A")});
    EXPECT_EQ(list1()->count(), 0);
    waehlen(list2(), 0);
    // F2 on A, already gone from disk, reports a second error and still removes its row.
    f2(list2());
    EXPECT_EQ(meldungen->anzahl(platform::Error), 2);
    EXPECT_EQ(list2()->count(), 0);
}

TEST_F(TopTippFenster, SchliessenFragtAuchBeiHalbemTopTipp)
{
    oeffnen();
    knopf(QStringLiteral("anlegen"))->click();
    topTipp({4, 5});
    // One number picked makes a half TopTipp and enables "ok".
    knopf(QStringLiteral("Zahl_9"))->click(); // half made: "OK" enabled
    meldungen->antwort = platform::No;
    knopf(QStringLiteral("beenden"))->click();
    QTest::keyClick(fenster, Qt::Key_Escape); // no way out: asks nothing
    fenster->close();
    EXPECT_TRUE(fenster->isVisible());
    // beenden and close() each ask once; with No the window and its one listed tip stay.
    EXPECT_EQ(meldungen->anzahl(platform::Question), 2);
    EXPECT_EQ(list1()->count(), 1);
    meldungen->antwort = platform::Yes;
    knopf(QStringLiteral("beenden"))->click();
    EXPECT_FALSE(fenster->isVisible());
}

// "Startseite" asks only while the list holds TopTipps made here and not saved:
// a file's TopTipps (also after F2 rewrote the file) and a saved list are kept
// in their files. After a save the number buttons stay on for the next list,
// while the file list and "anlegen" stay off until the window is opened again.
TEST_F(TopTippFenster, SchliessenFragtNurBeiUngespeichertenTopTipps)
{
    datei(QStringLiteral("Drei"), 3);
    datei(QStringLiteral("Vier"), 4);
    // Makes and saves a one-tip list under name, then checks that the number buttons stay on while
    // the file list and anlegen stay off.
    const auto gespeichert = [&](const QString& name) {
        knopf(QStringLiteral("anlegen"))->click();
        topTipp({4, 5});
        speichernAls(name);
        ASSERT_TRUE(meldungen->enthaelt(platform::Information, QStringLiteral("Spiel '%1' gespeichert ").arg(name)));
        EXPECT_EQ(list1()->count(), 0);
        EXPECT_TRUE(knopf(QStringLiteral("Zahl_1"))->isEnabled());
        EXPECT_FALSE(list2()->isEnabled());
        EXPECT_FALSE(knopf(QStringLiteral("anlegen"))->isEnabled());
    };
    struct Fall {
        const char* was;
        std::function<void()> tun;
        int gelistet; // TopTipps in the list when the window closes
        bool fragt;
    };
    const Fall faelle[] = {
        // The file shown changed or deleted outside the window: its TopTipps are kept nowhere.
        {"a file shown, then changed outside the window",
         [&] {
             // Vier is shown with 4 tips and then rewritten outside with 2: the 4 shown tips are
             // no longer in any file, so closing asks.
             waehlenDatei(static_cast<int>(zeilen(list2()).indexOf(QStringLiteral("Vier"))));
             datei(QStringLiteral("Vier"), 2);
         },
         4, true},
        {"a file shown, then deleted outside the window",
         [&] {
             waehlenDatei(static_cast<int>(zeilen(list2()).indexOf(QStringLiteral("Vier"))));
             ASSERT_TRUE(QFile::remove(o.pfad(QStringLiteral("/Spiele/TOP/Vier.dat"))));
         },
         2, true},
        {"a file shown", [&] { waehlenDatei(0); }, 3, false},
        {"a file shown, one of its TopTipps deleted",
         [&] {
             waehlenDatei(0);
             waehlen(list1(), 0);
             f2(list1());
             // Drei shrinks from 3 records (30 bytes) to 2 (20 bytes).
             ASSERT_EQ(lesen(QStringLiteral("Drei")).size(), 20);
         },
         2, false},
        {"a file shown, then a new list made",
         [&] {
             waehlenDatei(0);
             knopf(QStringLiteral("anlegen"))->click();
             topTipp({1});
         },
         1, true},
        {"saved", [&] { gespeichert(QStringLiteral("Neu")); }, 0, false},
        {"saved, then the next one made",
         [&] {
             gespeichert(QStringLiteral("Neu2"));
             topTipp({6});
         },
         1, true},
    };
    // Each case opens a new window; the flush at the end of the loop deletes the previous one.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        oeffnen();
        fall.tun();
        // No case may raise an error, so the list count and the question follow only the closing
        // rule.
        ASSERT_EQ(meldungen->anzahl(platform::Error), 0) << qPrintable(meldungen->letzte());
        ASSERT_EQ(list1()->count(), fall.gelistet);
        meldungen->liste.clear();
        meldungen->antwort = platform::No;
        knopf(QStringLiteral("beenden"))->click();
        // With No answered, a question keeps the window open; without one it closes at once.
        EXPECT_EQ(meldungen->liste.size(), fall.fragt ? 1u : 0u);
        EXPECT_EQ(meldungen->enthaelt(platform::Question, core::StandardMessage::tippsVerwerfen), fall.fragt);
        // fenster may be null once the window is gone, so it is tested first.
        EXPECT_EQ(!fenster.isNull() && fenster->isVisible(), fall.fragt);
        if (fall.fragt) {
            meldungen->antwort = platform::Yes;
            knopf(QStringLiteral("beenden"))->click();
            EXPECT_TRUE(fenster.isNull() || !fenster->isVisible());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TopTippFenster, ModalOhneListeSchliesstOhneFrage)
{
    installieren(1);
    {
        // When Form49 is shown modally, the handler clicks beenden in it, so fensterModal returns
        // without any message.
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::name(QStringLiteral("Form49")), [](QWidget* d) { testhilfe::klick(d, QStringLiteral("beenden")); });
        platform::fensterModal(QStringLiteral("Form49"));
    }
    EXPECT_EQ(meldungen->liste.size(), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the deferred delete no Form49 window is open any more.
    EXPECT_EQ(platform::offenesFenster(QStringLiteral("Form49")), nullptr);
}

} // namespace
