/*
 * Drives the quick-tip window (Form32) through its widgets and checks its labels, its list of
 * tips, the files it saves and the messages it raises. The fixture registers window factories for
 * Form32 and Form33. Each test first opens Form32 for one game with oeffnen. The helpers laufen,
 * speichernAls and filterSchreiben stand for a run with a given count, a save under a typed name,
 * and a filter file for a game. Answers to questions are set on meldungen before the action that
 * asks. Tests that open the window more than once close it and flush deferred deletes before the
 * next oeffnen.
 */
#include "games/form32.h"

#include "core/format.h"
#include "core/routines.h"
#include "fensterwarten.h"
#include "fensterhilfe.h"
#include "games/tipzeile.h"
#include "pool/filter.h"
#include "pool/form33.h"
#include "zeilelesen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace spieltest;

namespace {

// Fixture for every test in this file. SetUp only registers window factories, so no window exists
// until oeffnen has run.
class Schnelltipps : public FensterTest {
protected:
    void SetUp() override
    {
        platform::fensterRegistrieren(QStringLiteral("Form32"), [] { return new games::Form32; });
        // Form33 is registered with a third argument of true, unlike Form32.
        // FiltereditorLiestDenFiltermodus opens it both directly and through the Filter_0 button.
        platform::fensterRegistrieren(QStringLiteral("Form33"), [] { return new pool::Form33; }, true);
    }
    // Installs game `spiel`, shows Form32 and sets its two times to 50 ms and 0. The cast holds
    // because the factory in SetUp returns a Form32. EscapeBeendetDenLaufOhneMeldung sets the
    // times again after this call.
    games::Form32* oeffnen(int spiel)
    {
        installieren(spiel);
        auto* f = static_cast<games::Form32*>(zeigen(QStringLiteral("Form32")));
        f->setZeiten(std::chrono::milliseconds(50), std::chrono::milliseconds(0));
        return f;
    }
    // The count field that laufen fills and AnzahlfeldNurZiffernUndGrenzen types into.
    QLineEdit* text2() const { return c<QLineEdit>(QStringLiteral("Text2")); }
    // Sets the count as text instead of typing it, then clicks ok. The field still applies its
    // upper limit to set text: 99999 becomes 32730 in AnzahlfeldNurZiffernUndGrenzen.
    void laufen(int n)
    {
        text2()->setText(QString::number(n));
        knopf("ok")->click();
    }
    // The name is typed key by key, so every character passes the name field's filter. Return then
    // confirms the save.
    void speichernAls(const QString& name)
    {
        knopf("speichern")->click();
        QTest::keyClicks(text1(), name);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
    // Each (entry number, Latin-1 text) pair becomes one filter text. Their file content is passed
    // together with the relative path of game `spiel`'s filter file.
    void filterSchreiben(int spiel, std::initializer_list<std::pair<int, const char*>> eintraege)
    {
        pool::FilterTexte t;
        for (const auto& [k, v] : eintraege)
            t[k] = QString::fromLatin1(v);
        o.schreiben(pool::filterDateiRelativ(spiel), pool::filterDateiInhalt(t));
    }
};

// Each row holds a game, the count the field shows on opening, and the highest number cell shown:
// game 1 starts at 12 with cells 1..45, game 4 at 7 with 1..40, and game 2 at 7 with 1..50.
TEST_F(Schnelltipps, OeffnenJeSpiel)
{
    const struct { int spiel; const char* n; int hoechste; } faelle[] = {{1, "12", 45}, {4, "7", 40}, {2, "7", 50}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spiel);
        oeffnen(f.spiel);
        EXPECT_EQ(text2()->text(), QString::fromLatin1(f.n));
        EXPECT_TRUE(c<QRadioButton>(QStringLiteral("Option1_0"))->isChecked());
        // Before any run, the filter button, the save button and the name field are disabled, and
        // the first option is chosen.
        EXPECT_FALSE(knopf("Filter_0")->isEnabled());
        EXPECT_FALSE(knopf("speichern")->isEnabled());
        EXPECT_FALSE(text1()->isEnabled());
        // Cells above the game's highest number are hidden. For game 4, Label3_41 to Label3_50 and
        // Label2_41 to Label2_50 stay invisible.
        for (int z = 1; z <= 50; ++z) {
            EXPECT_EQ(c<QLabel>(n("Label3", z))->isVisibleTo(fenster), z <= f.hoechste);
            EXPECT_EQ(c<QLabel>(n("Label2", z))->isVisibleTo(fenster), z <= f.hoechste);
        }
        EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("ZIFFERON   [Computertipps]     SPIEL:")));
        // Yes is set so that a question on close cannot keep the window open. The deferred delete
        // is flushed so the next oeffnen starts with a new window.
        meldungen->antwort = platform::Yes;
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Schnelltipps, AnzahlfeldNurZiffernUndGrenzen)
{
    oeffnen(1);
    text2()->clear();
    text2()->setFocus();
    // A leading 0 is refused, so the empty field stays empty.
    QTest::keyClicks(text2(), QStringLiteral("0"));
    EXPECT_EQ(text2()->text(), QString());
    // Letters and '-' never arrive: typing "1a-2" leaves "12".
    QTest::keyClicks(text2(), QStringLiteral("1a-2"));
    EXPECT_EQ(text2()->text(), QStringLiteral("12"));
    // Backspace at the end of "12" is expected to leave the text as it was.
    QTest::keyClick(text2(), Qt::Key_Backspace);
    EXPECT_EQ(text2()->text(), QStringLiteral("12"));
    // A value above the limit is cut to 32730, even when it is set directly rather than typed.
    text2()->setText(QStringLiteral("99999"));
    EXPECT_EQ(text2()->text(), QStringLiteral("32730"));
    // Leaving an empty field refills it with 12, the opening count that OeffnenJeSpiel expects for
    // game 1.
    text2()->clear();
    list1()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(text2()->text(), QStringLiteral("12"));
}

TEST_F(Schnelltipps, LaufZeigtTippsScheineUndVerwendeteZahlen)
{
    oeffnen(1);
    laufen(13);
    // Thirteen tips give thirteen lines and two slips. Twelve tips give one slip further down, so
    // twelve tips fit on one slip and thirteen need two.
    ASSERT_EQ(list1()->count(), 13);
    EXPECT_EQ(label(QStringLiteral("Label1_0")), QStringLiteral(" 13 Zufall-Tipps"));
    EXPECT_EQ(label(QStringLiteral("Label7")), QStringLiteral(" 2 Schein(e)"));
    EXPECT_TRUE(knopf("speichern")->isEnabled());
    auto* combo = c<QComboBox>(QStringLiteral("Combo1"));
    // Label1_1 counts the distinct numbers used, one combo entry for each.
    EXPECT_EQ(label(QStringLiteral("Label1_1")), QString::number(combo->count()));
    int summe = 0;
    // An entry such as " 5 =  2 x" becomes "  2 x" after '=', then "2 x" when trimmed and "2" once
    // two characters are chopped. Over all entries the counts add up to 13 tips times 6 numbers,
    // which is 78.
    for (int i = 0; i < combo->count(); ++i)
        summe += combo->itemText(i).section(QLatin1Char('='), 1).trimmed().chopped(2).toInt();
    EXPECT_EQ(summe, 13 * 6);
    // Right after a run, the grid shows the first tip.
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Tipp 1"));

    // A click shows its tip on the grid, and so does a key that moves the highlight.
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(fenster));
    QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, list1()->visualItemRect(list1()->item(1)).center());
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Tipp 2"));
    QTest::keyClick(list1(), Qt::Key_Down);
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Tipp 3"));
    // Row 2 is "Tipp 3". Image1_z must be visible exactly for the six numbers of that tip and
    // hidden for the other 39 of the 45 cells.
    const std::vector<int> tipp = zeilelesen::zeileHauptzahlen(1, list1()->item(2)->text());
    for (int z = 1; z <= 45; ++z)
        EXPECT_EQ(c<QLabel>(n("Image1", z))->isVisibleTo(fenster), std::count(tipp.begin(), tipp.end(), z) == 1) << z;
    // End moves the highlight to the last line, Tipp 13, and the grid follows.
    QTest::keyClick(list1(), Qt::Key_End);
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Tipp 13"));

    // Twelve tips give one slip, against two slips for thirteen tips above.
    laufen(12);
    EXPECT_EQ(label(QStringLiteral("Label7")), QStringLiteral(" 1 Schein(e)"));
}

// The marks of the shown tip lie over their cells: the grid and what stands below it keep their place.
TEST_F(Schnelltipps, MarkenVeraendernDasRasterNicht)
{
    for (int spiel : {1, 2}) {
        SCOPED_TRACE(spiel);
        oeffnen(spiel);
        auto* rahmen = c<QGroupBox>(QStringLiteral("Frame2"));
        // The size hint is taken before any mark exists. It must be equal once the first tip's
        // marks are visible.
        const QSize vorher = rahmen->sizeHint();
        laufen(3);
        // Asserting that one mark is visible makes sure the size comparison covers a grid that
        // carries marks.
        ASSERT_TRUE(c<QLabel>(n("Image1", zeilelesen::zeileHauptzahlen(spiel, list1()->item(0)->text()).front()))
                        ->isVisibleTo(fenster));
        EXPECT_EQ(rahmen->sizeHint(), vorher);
        meldungen->antwort = platform::Yes;
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Schnelltipps, F2LoeschtTippsBisAufEinen)
{
    oeffnen(1);
    laufen(3);
    // The lines before any deletion, used to check which lines remain.
    const QStringList vorher = zeilen(list1());
    // With no line chosen, the list keeps all three tips.
    list1()->clearSelection();
    f2(list1());
    EXPECT_EQ(list1()->count(), 3); // nothing chosen
    waehlen(list1(), 0);
    f2(list1());
    // Once row 0 is gone, rows 1 and 2 remain and the current row is the new first line. The count
    // label then reads "2 Zufall-Tipps", without the leading space that a run gives.
    EXPECT_EQ(zeilen(list1()), vorher.mid(1));
    EXPECT_EQ(list1()->currentRow(), 0);
    EXPECT_EQ(label(QStringLiteral("Label1_0")), QStringLiteral("2 Zufall-Tipps"));
    EXPECT_EQ(label(QStringLiteral("Label7")), QStringLiteral(" 1 Schein(e)"));
    waehlen(list1(), 1);
    f2(list1());
    // Row 1 of the shortened list held the original row 2, so only the original row 1 remains.
    EXPECT_EQ(zeilen(list1()), vorher.mid(1, 1));
    EXPECT_EQ(list1()->currentRow(), 0);
    f2(list1()); // the last tip stays
    EXPECT_EQ(list1()->count(), 1);
    // Of the four tries above, two asked a question.
    EXPECT_EQ(meldungen->anzahl(platform::Question), 2);
}

TEST_F(Schnelltipps, DreizehnTippsAlsTestGespeichert)
{
    oeffnen(1);
    laufen(13);
    // The name "Test" is saved for game 1 as AT_Test.dat.
    speichernAls(QStringLiteral("Test"));
    const QByteArray inhalt = o.lesen(QStringLiteral("/Spiele/AT_Test.dat"));
    // 13 tips of 14 bytes each make 182 bytes, with no separator between records.
    ASSERT_EQ(inhalt.size(), 13 * 14);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(inhalt.mid(i * 14, 14), zeilelesen::spielSatzAusZeile(1, list1()->item(i)->text()).gameTip);
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, QStringLiteral("Spiel 'AT_Test' gespeichert ")));
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("AT_Test")});
    // After saving, the name field is locked again, while ok stays usable and the tips stay
    // listed.
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(knopf("ok")->isEnabled());
    EXPECT_EQ(list1()->count(), 13);
}

TEST_F(Schnelltipps, UeberschreibenNurNachJaUndEingefuegteNamen)
{
    oeffnen(1);
    laufen(15);
    // AT_Alt first holds 15 tips, which is 210 bytes.
    speichernAls(QStringLiteral("Alt"));
    laufen(10);
    // Pasting goes through the same filter as typing.
    knopf("speichern")->click();
    // Spaces, '_', '/', '.' and 'ä' are dropped from the pasted text, which leaves "Alt".
    text1()->insert(QStringLiteral("A l_t/../ä"));
    EXPECT_EQ(text1()->text(), QStringLiteral("Alt"));
    // Answering No to the overwrite question leaves the 210-byte file. The name stays in the
    // enabled field for another try.
    meldungen->antwort = platform::No;
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_TRUE(meldungen->enthaelt(platform::Question, core::StandardMessage::ueberschreiben));
    EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/AT_Alt.dat")).size(), 15 * 14);
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_EQ(text1()->text(), QStringLiteral("Alt"));
    // Yes replaces the file with the 10 current tips, 140 bytes. The games list still holds the
    // name only once.
    meldungen->antwort = platform::Yes;
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/AT_Alt.dat")).size(), 10 * 14);
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("AT_Alt")});
    // Backspace takes the whole name.
    knopf("speichern")->click();
    QTest::keyClicks(text1(), QStringLiteral("Abc"));
    QTest::keyClick(text1(), Qt::Key_Backspace);
    EXPECT_EQ(text1()->text(), QString());
    QTest::keyClick(text1(), Qt::Key_Return); // empty: nothing
    EXPECT_TRUE(text1()->isEnabled());
}

// A game saved over a write-protected game of the same name: the message names
// the file and its missing write right (the disk is neither full nor read-only),
// and the old game stays.
TEST_F(Schnelltipps, SchreibgeschuetztesSpielNenntDasFehlendeSchreibrecht)
{
    oeffnen(1);
    laufen(15);
    speichernAls(QStringLiteral("Alt"));
    const QString relativ = QStringLiteral("/Spiele/AT_Alt.dat");
    const QByteArray alt = o.lesen(relativ);
    ASSERT_EQ(alt.size(), 15 * 14);
    // The file becomes read-only for owner and group. The test then saves over it with Yes as the
    // answer to the overwrite question.
    ASSERT_TRUE(QFile::setPermissions(o.pfad(relativ), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    laufen(10);
    meldungen->antwort = platform::Yes;
    speichernAls(QStringLiteral("Alt"));
    EXPECT_EQ(meldungen->letzte().toStdString(),
              QStringLiteral("Das Spiel 'AT_Alt' konnte nicht gespeichert werden (Die Datei \"%1\" ist "
                             "schreibgeschützt: das Schreibrecht für sie fehlt). ")
                  .arg(o.pfad(relativ))
                  .toStdString());
    // The failed save leaves the 15 old tips unchanged, byte for byte.
    EXPECT_EQ(o.lesen(relativ), alt);
    // Hidden files are listed too, so any leftover from the failed write would show up here.
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Spiele"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("AT_Alt.dat")});
}

TEST_F(Schnelltipps, AufteilungEndetSofortMitMeldungUndZaehltDieGelisteten)
{
    oeffnen(1);
    laufen(12); // earlier labels that must not stay
    // Check1 is turned on before the second run. That run then lists at most 15 of the 16 tips
    // asked for.
    c<QCheckBox>(QStringLiteral("Check1"))->click();
    laufen(16);
    // The count is read from the list, because the run may list fewer tips than were asked for.
    const int n = list1()->count();
    EXPECT_LE(n, 15);
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, core::StandardMessage::keineTipps));
    // Both labels follow the listed count n and the slip count that games::scheine gives for it.
    // They follow neither the 16 asked for nor the 12 of the first run.
    EXPECT_EQ(label(QStringLiteral("Label1_0")), core::strZahl(n) + QStringLiteral(" Zufall-Tipps"));
    EXPECT_EQ(label(QStringLiteral("Label7")), core::strZahl(games::scheine(1, n)) + QStringLiteral(" Schein(e)"));
}

TEST_F(Schnelltipps, FilterOhneTrefferLeereListeSpeicherbar)
{
    oeffnen(1);
    // Filter entries 6 to 9 are written for game 1. With these entries no tip passes, as the empty
    // list below shows.
    filterSchreiben(1, {{6, "44"}, {7, "45"}, {8, "1"}, {9, "2"}});
    // Option1_1 turns the filter on: its button becomes usable and Check1 is locked.
    c<QRadioButton>(QStringLiteral("Option1_1"))->click();
    EXPECT_TRUE(knopf("Filter_0")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("Check1"))->isEnabled());
    laufen(5);
    EXPECT_EQ(list1()->count(), 0);
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, core::StandardMessage::keineTipps));
    EXPECT_EQ(label(QStringLiteral("Label1_0")), QStringLiteral(" 0 Zufall-Tipps"));
    // An empty result still allows a save, which writes a file of 0 bytes.
    ASSERT_TRUE(knopf("speichern")->isEnabled());
    speichernAls(QStringLiteral("Leer"));
    EXPECT_TRUE(QFile::exists(o.pfad(QStringLiteral("/Spiele/AT_Leer.dat"))));
    EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/AT_Leer.dat")).size(), 0);
}

TEST_F(Schnelltipps, EscapeBeendetDenLaufOhneMeldung)
{
    auto* f = oeffnen(1);
    // Replaces the 50 ms and 0 that oeffnen set with an hour each.
    f->setZeiten(std::chrono::hours(1), std::chrono::hours(1));
    filterSchreiben(1, {{6, "44"}, {7, "45"}, {8, "1"}, {9, "2"}});
    c<QRadioButton>(QStringLiteral("Option1_1"))->click();
    text2()->setText(QStringLiteral("5"));
    // Escape pressed while the run is under way; the question is answered Yes.
    QCoreApplication::postEvent(list1(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // ok starts the run while the Escape is already queued for list1.
    knopf("ok")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Question, core::StandardMessage::abbrechen));
    // The same filter gives keineTipps in FilterOhneTrefferLeereListeSpeicherbar, but a run ended
    // by Escape reports no empty result.
    EXPECT_FALSE(meldungen->enthaelt(core::StandardMessage::keineTipps));
    EXPECT_EQ(list1()->count(), 0);
    EXPECT_EQ(label(QStringLiteral("Label1_0")), QStringLiteral(" 0 Zufall-Tipps"));
}

TEST_F(Schnelltipps, FehlendeFilterdateiHeisstKeinKriterium)
{
    oeffnen(2);
    // Game 2's filter file is removed before the filter option is chosen. The run then lists all
    // 20 tips and raises no message.
    QFile::remove(o.pfad(pool::filterDateiRelativ(2)));
    c<QRadioButton>(QStringLiteral("Option1_1"))->click();
    laufen(20);
    EXPECT_EQ(list1()->count(), 20);
    EXPECT_EQ(meldungen->liste.size(), 0u);
}

TEST_F(Schnelltipps, SpielwechselVerweigertLaufSpeichernUndLoeschen)
{
    oeffnen(1);
    laufen(4);
    o.schreiben(QStringLiteral("/Spiele/AT_Da.dat"), QByteArray(14, '1'));
    // The program switches to game 3 while the window still belongs to game 1.
    core::modul().spielWechseln(3);
    laufen(6);
    EXPECT_EQ(list1()->count(), 0); // the count change cleared the list, the run did nothing
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    // Back on game 1 a run works again. After another switch the save refuses, so no file appears
    // under either prefix.
    core::modul().spielWechseln(1);
    laufen(4);
    core::modul().spielWechseln(3);
    speichernAls(QStringLiteral("X"));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/AT_X.dat"))));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/LP_X.dat"))));
}

TEST_F(Schnelltipps, SpielLoeschenMitF2UndVerschwundeneDatei)
{
    // Files written before oeffnen appear in the games list, sorted by name.
    o.schreiben(QStringLiteral("/Spiele/AT_Eins.dat"), QByteArray(14, '1'));
    o.schreiben(QStringLiteral("/Spiele/AT_Zwei.dat"), QByteArray(14, '1'));
    oeffnen(1);
    ASSERT_EQ(zeilen(list2()), (QStringList{QStringLiteral("AT_Eins"), QStringLiteral("AT_Zwei")}));
    list2()->clearSelection();
    f2(list2());
    // With no game chosen, both games stay.
    EXPECT_EQ(list2()->count(), 2);
    waehlen(list2(), 0);
    f2(list2());
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/AT_Eins.dat"))));
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("AT_Zwei")});
    // AT_Zwei's file is removed outside the window. Acting on its entry then gives one error
    // naming it, and the entry leaves the list.
    QFile::remove(o.pfad(QStringLiteral("/Spiele/AT_Zwei.dat")));
    waehlen(list2(), 0);
    f2(list2());
    EXPECT_EQ(meldungen->anzahl(platform::Error), 1);
    EXPECT_TRUE(meldungen->letzte().contains(QStringLiteral("AT_Zwei")));
    EXPECT_EQ(list2()->count(), 0);
}

TEST_F(Schnelltipps, SchliessenFragtUndSetztOhneGezogeneZurueck)
{
    oeffnen(1);
    laufen(2);
    // ohneGezogene is set on the module so the test can see that only a confirmed close clears it.
    core::modul().ohneGezogene = true;
    // Answering No to the close question keeps the window open and leaves ohneGezogene set.
    meldungen->antwort = platform::No;
    fenster->close();
    EXPECT_TRUE(fenster->isVisible());
    // Escape is no way out here: it asks nothing and leaves the window open.
    QTest::keyClick(fenster, Qt::Key_Escape);
    EXPECT_TRUE(fenster->isVisible());
    // The only question counted is the one from close; Escape added none.
    EXPECT_EQ(meldungen->anzahl(platform::Question), 1);
    EXPECT_TRUE(core::modul().ohneGezogene);
    meldungen->antwort = platform::Yes;
    // Answering Yes to beenden closes the window and clears ohneGezogene.
    knopf("beenden")->click();
    EXPECT_FALSE(core::modul().ohneGezogene);
    // qWait(0) lets the close finish. The window may then be gone or only hidden.
    QTest::qWait(0);
    EXPECT_TRUE(fenster.isNull() || !fenster->isVisible());
}

// "Startseite" asks only while the listed tips are not saved as they stand: not
// after a save, again once the list differs from the saved game or that game
// is deleted. No keeps the window open.
TEST_F(Schnelltipps, SchliessenFragtNurBeiUngespeichertenTipps)
{
    const QString frage = core::StandardMessage::tippsVerwerfen;
    // Saves the list as `name`, then deletes the game `weg` with F2.
    const auto speichernUndLoeschen = [&](const QString& name, const QString& weg) {
        speichernAls(name);
        // The row of AT_<weg> is looked up by its text rather than by a fixed index.
        waehlen(list2(), static_cast<int>(zeilen(list2()).indexOf(QStringLiteral("AT_") + weg)));
        f2(list2());
        ASSERT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/AT_%1.dat").arg(weg))));
    };
    // Each case holds a label for the trace, the steps taken after three tips are listed, and
    // whether beenden must ask.
    struct Fall {
        const char* was;
        std::function<void()> tun;
        bool fragt;
    };
    const Fall faelle[] = {
        {"listed", [] {}, true},
        {"saved", [&] { speichernAls(QStringLiteral("A")); }, false},
        {"saved, then a tip deleted",
         [&] {
             speichernAls(QStringLiteral("B"));
             waehlen(list1(), 1);
             f2(list1());
             // The deletion leaves two tips, so the list no longer matches the three saved as B.
             ASSERT_EQ(list1()->count(), 2);
         },
         true},
        {"saved, then that game deleted", [&] { speichernUndLoeschen(QStringLiteral("C"), QStringLiteral("C")); }, true},
        {"saved, then another game deleted", [&] { speichernUndLoeschen(QStringLiteral("D"), QStringLiteral("A")); }, false},
        {"saved, then run again",
         [&] {
             speichernAls(QStringLiteral("E"));
             // A new run replaces the tips that were saved as E.
             laufen(3);
         },
         true},
        // Outside the window: the tips are asked for once no game holds them.
        {"saved, then that game deleted outside the window",
         [&] {
             speichernAls(QStringLiteral("F"));
             ASSERT_TRUE(QFile::remove(o.pfad(QStringLiteral("/Spiele/AT_F.dat"))));
         },
         true},
        {"saved, then that game changed outside the window",
         [&] {
             speichernAls(QStringLiteral("G"));
             const QByteArray alt = o.lesen(QStringLiteral("/Spiele/AT_G.dat"));
             ASSERT_EQ(alt.size(), 3 * 14);
             // The file is cut to 2 of its 3 tips, 28 of 42 bytes, so it no longer holds what the
             // list shows.
             o.schreiben(QStringLiteral("/Spiele/AT_G.dat"), alt.left(2 * 14));
         },
         true},
        {"saved, then saved again in another letter case outside the window",
         [&] {
             speichernAls(QStringLiteral("H"));
             // Only the letter case of the name changes. The case expects no question, so the tips
             // still count as saved under AT_h.
             ASSERT_TRUE(QFile::rename(o.pfad(QStringLiteral("/Spiele/AT_H.dat")), o.pfad(QStringLiteral("/Spiele/AT_h.dat"))));
         },
         false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Every case starts from a new window with three tips listed.
        oeffnen(1);
        laufen(3);
        fall.tun();
        // The case's own steps must raise no error. The message list is then cleared so that only
        // beenden's messages count.
        ASSERT_EQ(meldungen->anzahl(platform::Error), 0) << qPrintable(meldungen->letzte());
        meldungen->liste.clear();
        meldungen->antwort = platform::No;
        knopf("beenden")->click();
        // When the case asks, exactly one message (the question) comes; otherwise none. Because of
        // the No answer, the window stays open exactly when it asked.
        EXPECT_EQ(meldungen->liste.size(), fall.fragt ? 1u : 0u);
        EXPECT_EQ(meldungen->enthaelt(platform::Question, frage), fall.fragt);
        EXPECT_EQ(!fenster.isNull() && fenster->isVisible(), fall.fragt);
        if (fall.fragt) {
            // Yes to the repeated beenden then closes the window.
            meldungen->antwort = platform::Yes;
            knopf("beenden")->click();
            EXPECT_TRUE(fenster.isNull() || !fenster->isVisible());
        }
        // The flush removes this case's window before the next case opens one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Schnelltipps, ProgrammendeSchliesstOhneFrage)
{
    oeffnen(1);
    laufen(3);
    // Closing all windows at program end skips the question, although three tips are unsaved.
    platform::alleFensterSchliessen();
    EXPECT_EQ(meldungen->liste.size(), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
}

TEST_F(Schnelltipps, FiltereditorLiestDenFiltermodus)
{
    oeffnen(1);
    // A pool file with five numbers, one per CRLF line, for the filter editor to read.
    o.schreiben(QStringLiteral("/Daten/AT/zahlen.dat"), "3\r\n7\r\n40\r\n17\r\n12\r\n");
    // The filter editor loads the pool hint only outside the filter mode.
    QString hinweis;
    // The editor opened by `oeffnen`: its hint read, then closed.
    auto lesenUndSchliessen = [&hinweis](const std::function<void()>& oeffnen) {
        // Acts when a Form33 dialog shows: reads its Text2, or takes "?" if that field is missing,
        // then rejects the dialog so the opening call returns.
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::name(QStringLiteral("Form33")), [&hinweis](QWidget* m) {
            auto* d = qobject_cast<QDialog*>(m);
            ASSERT_NE(d, nullptr) << qPrintable(m->objectName());
            auto* text2 = kind<QLineEdit>(d, QStringLiteral("Text2"));
            hinweis = text2 ? text2->text() : QStringLiteral("?");
            d->reject();
        });
        oeffnen();
    };
    meldungen->antwort = platform::No; // Form33 asks whether to save when it closes
    // Opened directly, outside filter mode, the editor's hint has text.
    lesenUndSchliessen([] { platform::fensterModal(QStringLiteral("Form33")); });
    EXPECT_FALSE(hinweis.isEmpty());
    c<QRadioButton>(QStringLiteral("Option1_1"))->click();
    // Reset to "?" so that an editor that never opened would fail the emptiness check below.
    hinweis = QStringLiteral("?");
    // Opened from Filter_0 in filter mode, the editor's hint is empty.
    lesenUndSchliessen([this] { knopf("Filter_0")->click(); });
    EXPECT_TRUE(hinweis.isEmpty());
}

} // namespace
