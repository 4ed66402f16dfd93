/*
 * Drives the pool window pool::Form30 through its buttons, fields and labels, and checks what it
 * shows, which messages it raises and what it writes to zahlen.dat and Stzahlen.dat. The fixture
 * sets the game, optionally writes draws, starts the folder, and only then builds and shows a
 * fresh window, so the window reads the prepared state when it opens. Messages are caught by
 * poolhilfe::Meldungen: its liste holds (type, text) pairs, and antwort sets the reply to a
 * question. Some tests register callbacks under the names Form31 and Form4 that run when the
 * window calls on them.
 */
#include "pool/form30.h"
#include "app/fensterliste.h"
#include "core/module1.h"
#include "core/routines.h"
#include "fensterwarten.h"
#include "poolhilfe.h"
#include "testordner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using poolhilfe::kind;
using poolhilfe::n;
using testhilfe::Ziehung;

namespace {

// The exact text, trailing space included. The tests expect it for a count below a tip, for too
// few numbers, for one star too few, and for a box value that goes too high while typing.
const QString kFehler = QStringLiteral("Anzahl der Spielzahlen vorher eingeben ");

class Form30Test : public ::testing::Test {
protected:
    testhilfe::TestOrdner o;
    poolhilfe::Meldungen meldungen;
    std::unique_ptr<pool::Form30> f;

    // With no draws given, no draws file is written, so the window opens on an empty history.
    void oeffnen(int spiel = 1, const std::vector<Ziehung>& ziehungen = {})
    {
        o.spielSetzen(spiel);
        if (!ziehungen.empty())
            o.ziehungenSchreiben(spiel, ziehungen);
        o.starten();
        f = std::make_unique<pool::Form30>();
        f->show();
    }
    QLineEdit* text1() const { return kind<QLineEdit>(f.get(), QStringLiteral("Text1")); }
    QPushButton* knopf(const QString& name) const { return kind<QPushButton>(f.get(), name); }
    QLabel* label(const QString& name) const { return kind<QLabel>(f.get(), name); }
    void klick(const QString& name) const { knopf(name)->click(); }
    void tippen(const QString& text) const { QTest::keyClicks(text1(), text); }
    // The numbers in the display table, ascending.
    std::vector<int> gezeigt(const char* tabelle = "Zah", int bis = 50) const
    {
        std::vector<int> v;
        for (int k = 1; k <= bis; ++k) {
            const QString t = label(n(tabelle, k))->text();
            if (!t.isEmpty()) {
                EXPECT_EQ(t, QString::number(k));
                v.push_back(k);
            }
        }
        return v;
    }
    // True while the window waits for a count, as after opening without a pool or after leeren.
    bool wahlAnzahl() const { return text1()->isEnabled() && text1()->text().isEmpty() && knopf(n("Command1", 0))->isEnabled(); }
    // An entry counts as marked only when its style sheet names red. With a loaded pool of eight,
    // only index 8 is marked; after the proposal from the last draws, index 0 is.
    bool markiert(int i) const { return label(n("Label12", i))->styleSheet().contains(QLatin1String("red")); }
    // "beenden" and "prüf" each refuse with the one error message and leave the window open.
    void beendenUndPruefenWeisenAb()
    {
        // The list is cleared before each button, so each one on its own must raise exactly one
        // message.
        for (const char* knopfName : {"beenden", "prüf"}) {
            meldungen.liste.clear();
            klick(QString::fromUtf8(knopfName));
            ASSERT_EQ(meldungen.liste.size(), 1u) << knopfName;
            EXPECT_EQ(meldungen.liste[0].second, kFehler);
            EXPECT_TRUE(f->isVisible());
        }
    }
};

// The first six of each row count; the seventh does not. The two rows share 7 and 12, which leaves
// ten distinct numbers.
std::vector<Ziehung> zweiZiehungen()
{
    return {{QDate(2024, 1, 3), {7, 9, 12, 15, 30, 44, 1}}, {QDate(2024, 1, 7), {3, 7, 12, 20, 33, 41, 45}}};
}

} // namespace

TEST_F(Form30Test, OeffnenOhnePoolWartetAufDieAnzahl)
{
    oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ZIFFERON   [Spielzahlen]     SPIEL: 6 aus 45"));
    EXPECT_EQ(label(QStringLiteral("Label100"))->text(), core::fussText());
    EXPECT_TRUE(wahlAnzahl());
    EXPECT_FALSE(knopf(n("Zahl", 1))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("alle"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("Zufa"))->isEnabled());
    // In 6 aus 45, the buttons end at 45; button 46 exists but is hidden.
    EXPECT_TRUE(knopf(n("Zahl", 45))->isVisibleTo(f.get()));
    EXPECT_FALSE(knopf(n("Zahl", 46))->isVisibleTo(f.get()));
    EXPECT_FALSE(label(QStringLiteral("Label3"))->isVisibleTo(f.get()));
    EXPECT_FALSE(knopf(n("StZahl", 1))->isVisibleTo(f.get()));
    auto* combo = kind<QComboBox>(f.get(), QStringLiteral("Combo1"));
    // A header plus one entry for each size from 6 to 45. Each entry gives the number of
    // six-number tips: C(7,6) = 7 and C(45,6) = 8.145.060, with dots between thousands.
    ASSERT_EQ(combo->count(), 41);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Zahlen = Tipps"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("06 = 1"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("07 = 7"));
    EXPECT_EQ(combo->itemText(40), QStringLiteral("45 = 8.145.060"));
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(Form30Test, OeffnenMitGespeichertemPool)
{
    o.schreiben(QStringLiteral("/Daten/AT/zahlen.dat"), "3\r\n9\r\n11\r\n20\r\n21\r\n30\r\n44\r\n45\r\n");
    oeffnen();
    EXPECT_EQ(gezeigt(), (std::vector<int>{3, 9, 11, 20, 21, 30, 44, 45}));
    // The count comes from the eight lines of the file, and the field is then locked.
    EXPECT_EQ(text1()->text(), QStringLiteral("8"));
    EXPECT_FALSE(text1()->isEnabled());
    // Numbers already in the pool have their buttons disabled; numbers outside it stay clickable.
    EXPECT_FALSE(knopf(n("Zahl", 3))->isEnabled());
    EXPECT_TRUE(knopf(n("Zahl", 4))->isEnabled());
    EXPECT_FALSE(knopf(n("Command1", 2))->isEnabled());
    EXPECT_TRUE(knopf(QStringLiteral("Zufa"))->isEnabled());
    EXPECT_TRUE(knopf(QStringLiteral("prüf"))->isEnabled());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(markiert(i), i == 8) << i;
}

TEST_F(Form30Test, ZaehlfeldNimmtNurZiffernBisZurHoechstenZahl)
{
    oeffnen();
    // A value above 45 is not kept, so the field ends empty.
    tippen(QStringLiteral("46"));
    EXPECT_EQ(text1()->text(), QString());
    // The letter is dropped, so the field reads 12.
    tippen(QStringLiteral("1a2"));
    QTest::keyClick(text1(), Qt::Key_Backspace); // dropped, as every other key but digits
    EXPECT_EQ(text1()->text(), QStringLiteral("12"));
    text1()->clear();
    // A zero is not kept either, so the window still waits for a count.
    tippen(QStringLiteral("0"));
    EXPECT_TRUE(wahlAnzahl());
    tippen(QStringLiteral("45"));
    EXPECT_EQ(text1()->text(), QStringLiteral("45"));
}

TEST_F(Form30Test, VorschlagVerlangtErstDieAnzahl)
{
    oeffnen(1, zweiZiehungen());
    // Five is below a tip of six, so the proposal is refused with an error. Nothing is shown and
    // no proposal is marked.
    tippen(QStringLiteral("5"));
    klick(n("Command1", 2));
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0], std::make_pair(static_cast<int>(platform::Error), kFehler));
    EXPECT_TRUE(gezeigt().empty());
    EXPECT_FALSE(markiert(2));
}

TEST_F(Form30Test, LetzteZiehungenMitAchtUndZwoelf)
{
    oeffnen(1, zweiZiehungen());
    tippen(QStringLiteral("8"));
    klick(n("Command1", 0));
    // Worked case: the six numbers of the later draw, then 9 and 15, the first two numbers of the
    // earlier draw not already taken. The seventh values 1 and 45 are never used.
    EXPECT_EQ(gezeigt(), (std::vector<int>{3, 7, 9, 12, 15, 20, 33, 41}));
    EXPECT_EQ(text1()->text(), QStringLiteral("8"));
    EXPECT_TRUE(markiert(0));
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_FALSE(knopf(n("Command1", 0))->isEnabled());
    EXPECT_FALSE(knopf(n("Zahl", 3))->isEnabled());
    EXPECT_TRUE(knopf(n("Zahl", 4))->isEnabled());
    EXPECT_TRUE(knopf(QStringLiteral("Zufa"))->isEnabled());

    // Only ten distinct numbers in the period: the count follows what was found.
    klick(QStringLiteral("leeren"));
    EXPECT_TRUE(wahlAnzahl());
    tippen(QStringLiteral("12"));
    klick(n("Command1", 0));
    // Twelve are asked for, but the period holds only ten distinct numbers, so the count drops to
    // 10.
    EXPECT_EQ(text1()->text(), QStringLiteral("10"));
    EXPECT_EQ(gezeigt().size(), 10u);
}

TEST_F(Form30Test, RanglistenZeigenDieErstenNachAnzahl)
{
    // 9 three times, 4 and 30 twice.
    oeffnen(1, {{QDate(2024, 1, 3), {4, 9, 30, 31, 32, 33, 45}},
                {QDate(2024, 1, 7), {4, 9, 30, 34, 35, 36, 45}},
                {QDate(2024, 1, 10), {9, 10, 11, 12, 13, 14, 45}}});
    tippen(QStringLiteral("6"));
    klick(n("Command1", 2)); // Häufigkeit
    // After 9, 4 and 30, three places remain, and all the other numbers were drawn once. They go
    // to 10, 11 and 12, the smallest of those. The 45 in every seventh place is not counted.
    EXPECT_EQ(gezeigt(), (std::vector<int>{4, 9, 10, 11, 12, 30}));
    klick(QStringLiteral("leeren"));
    tippen(QStringLiteral("6"));
    klick(n("Command1", 3)); // zuletzt gezogen: never drawn first
    // Ranked by last draw, the numbers never drawn come first in ascending order. That gives 1, 2,
    // 3, 5, 6, 7 with 4 skipped.
    EXPECT_EQ(gezeigt(), (std::vector<int>{1, 2, 3, 5, 6, 7}));
}

TEST_F(Form30Test, LeererZeitraumSchlaegtNichtsVor)
{
    oeffnen();
    tippen(QStringLiteral("6"));
    // Each proposal that reads the draws answers an empty period with one information message. It
    // shows nothing and keeps both its button and the count of 6.
    for (const int i : {0, 2, 3, 4, 5}) {
        meldungen.liste.clear();
        klick(n("Command1", i));
        ASSERT_EQ(meldungen.liste.size(), 1u) << i;
        EXPECT_EQ(meldungen.liste[0].first, platform::Information);
        EXPECT_TRUE(gezeigt().empty()) << i;
        EXPECT_TRUE(knopf(n("Command1", i))->isEnabled());
        EXPECT_EQ(text1()->text(), QStringLiteral("6"));
    }
    // The random proposals need no draws.
    klick(n("Command1", 1));
    EXPECT_EQ(gezeigt().size(), 6u);
}

TEST_F(Form30Test, ZufallsvorschlaegeEndenFuerJedeGroesse)
{
    oeffnen();
    // Sizes up to 45 check that both random proposals finish even when nearly every number must be
    // taken. Zufa stays enabled only while numbers are left over.
    for (const int groesse : {6, 38, 42, 43, 44, 45}) {
        for (const int i : {1, 6}) {
            SCOPED_TRACE(testing::Message() << groesse << " " << i);
            klick(QStringLiteral("leeren"));
            tippen(QString::number(groesse));
            klick(n("Command1", i));
            EXPECT_EQ(gezeigt().size(), static_cast<std::size_t>(groesse));
            EXPECT_EQ(text1()->text(), QString::number(groesse));
            EXPECT_EQ(knopf(QStringLiteral("Zufa"))->isEnabled(), groesse < 45);
        }
    }
}

TEST_F(Form30Test, SpeichernSchreibtAufsteigend)
{
    oeffnen();
    klick(n("Command1", 9)); // Zahlen-Eingabe
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(knopf(QStringLiteral("alle"))->isEnabled());
    // The numbers are clicked out of order, and each click raises the count, ending at 6.
    for (const int k : {31, 4, 17, 9, 22, 40})
        klick(n("Zahl", k));
    EXPECT_EQ(text1()->text(), QStringLiteral("6"));
    // With the default reply the question leads to a save. The window then closes.
    klick(QStringLiteral("beenden"));
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0],
              std::make_pair(static_cast<int>(platform::Question), QStringLiteral("Spielzahlen speichern ")));
    // The file is written in ascending order with CRLF line ends. Game 1 gets no star file.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")), QByteArray("4\r\n9\r\n17\r\n22\r\n31\r\n40\r\n"));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Daten/AT/Stzahlen.dat"))));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Form30Test, NeinBehaeltDieDateien)
{
    o.schreiben(QStringLiteral("/Daten/AT/zahlen.dat"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    oeffnen();
    // Adding 7 changes the pool. A No answer keeps the old file and still closes the window.
    klick(n("Zahl", 7));
    meldungen.antwort = platform::No;
    klick(QStringLiteral("beenden"));
    EXPECT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")), QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Form30Test, ZurueckOhnePoolSchliesstOhneFrage)
{
    o.schreiben(QStringLiteral("/Daten/AT/zahlen.dat"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    o.spielSetzen(1);
    o.starten();
    // The pool is emptied in both rounds, and in the second a count of 12 is typed. Neither round
    // asks a question or touches the saved file.
    for (const QString& anzahl : {QString(), QStringLiteral("12")}) {
        SCOPED_TRACE(qPrintable(anzahl));
        f = std::make_unique<pool::Form30>();
        f->show();
        klick(QStringLiteral("leeren"));
        tippen(anzahl); // a size asked for is no pool
        klick(QStringLiteral("beenden"));
        EXPECT_TRUE(meldungen.liste.empty());
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")), QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"));
}

TEST_F(Form30Test, ZuWenigZahlenWerdenAbgewiesen)
{
    oeffnen();
    klick(n("Command1", 9));
    // Five numbers are one short of a tip in game 1, so nothing is written.
    for (int k = 1; k <= 5; ++k)
        klick(n("Zahl", k));
    beendenUndPruefenWeisenAb();
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Daten/AT/zahlen.dat"))));
}

TEST_F(Form30Test, EuroMillionenBrauchtZweiSterne)
{
    oeffnen(2);
    // EuroMillionen shows the star counter and hides the size combo. It offers 50 numbers and 12
    // stars.
    EXPECT_TRUE(label(QStringLiteral("Label3"))->isVisibleTo(f.get()));
    EXPECT_FALSE(kind<QComboBox>(f.get(), QStringLiteral("Combo1"))->isVisibleTo(f.get()));
    EXPECT_TRUE(knopf(n("Zahl", 50))->isVisibleTo(f.get()));
    EXPECT_TRUE(knopf(n("StZahl", 12))->isVisibleTo(f.get()));
    klick(n("Command1", 9));
    for (const int k : {50, 1, 20, 33, 7, 12, 45})
        klick(n("Zahl", k));
    klick(n("StZahl", 9));
    // Label3 counts the chosen stars. One star is refused by both buttons until a second star is
    // added.
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("1"));
    beendenUndPruefenWeisenAb();
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Daten/EU/zahlen.dat"))));
    klick(n("StZahl", 2));
    meldungen.liste.clear();
    klick(QStringLiteral("beenden"));
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Spielzahlen speichern ")));
    // Both files are written ascending: the seven numbers, and the stars 2 and 9.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/EU/zahlen.dat")), QByteArray("1\r\n7\r\n12\r\n20\r\n33\r\n45\r\n50\r\n"));
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/EU/Stzahlen.dat")), QByteArray("2\r\n9\r\n"));
}

TEST_F(Form30Test, EuroDreamsEineTraumzahlNurZumTesten)
{
    bool getestet = false;
    poolhilfe::attrappeRegistrieren(QStringLiteral("Form31"), [&] { getestet = true; });
    oeffnen(4);
    // Game 4 offers 40 numbers and 5 stars.
    EXPECT_FALSE(knopf(n("Zahl", 41))->isVisibleTo(f.get()));
    EXPECT_TRUE(knopf(n("StZahl", 5))->isVisibleTo(f.get()));
    EXPECT_FALSE(knopf(n("StZahl", 6))->isVisibleTo(f.get()));
    klick(n("Command1", 9));
    for (int k = 35; k <= 40; ++k)
        klick(n("Zahl", k));
    klick(n("StZahl", 3));
    // With one star, beenden still refuses, while prüf saves the pool and calls the registered
    // Form31 callback.
    klick(QStringLiteral("beenden"));
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].second, kFehler);
    meldungen.liste.clear();
    klick(QStringLiteral("prüf"));
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Spielzahlen speichern ")));
    EXPECT_TRUE(getestet);
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/DR/zahlen.dat")), QByteArray("35\r\n36\r\n37\r\n38\r\n39\r\n40\r\n"));
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/DR/Stzahlen.dat")), QByteArray("3\r\n"));
    // Reloaded after the pool test.
    EXPECT_EQ(gezeigt(), (std::vector<int>{35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(gezeigt("StZah", 5), std::vector<int>{3});
}

TEST_F(Form30Test, AlleUndEineZufallszahl)
{
    oeffnen();
    klick(n("Command1", 9));
    // Zufa adds one random number not yet chosen. The count follows.
    klick(QStringLiteral("Zufa"));
    EXPECT_EQ(gezeigt().size(), 1u);
    EXPECT_EQ(text1()->text(), QStringLiteral("1"));
    klick(QStringLiteral("alle"));
    EXPECT_EQ(gezeigt().size(), 45u);
    EXPECT_EQ(text1()->text(), QStringLiteral("45"));
    // With all 45 numbers taken, neither button has anything left to add.
    EXPECT_FALSE(knopf(QStringLiteral("Zufa"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("alle"))->isEnabled());
    EXPECT_TRUE(knopf(QStringLiteral("prüf"))->isEnabled());
    // A removed number can be drawn again.
    QTest::mouseDClick(label(n("Zah", 17)), Qt::LeftButton);
    EXPECT_EQ(text1()->text(), QStringLiteral("44"));
    EXPECT_TRUE(knopf(n("Zahl", 17))->isEnabled());
    // After 17 is removed by double-click, it is the only free number, so Zufa must pick it and is
    // then disabled again.
    klick(QStringLiteral("Zufa"));
    EXPECT_EQ(label(n("Zah", 17))->text(), QStringLiteral("17"));
    EXPECT_FALSE(knopf(QStringLiteral("Zufa"))->isEnabled());
}

TEST_F(Form30Test, DoppelklickAufDieLetzteZahlFuehrtZurAnzahl)
{
    oeffnen();
    klick(n("Command1", 9));
    klick(n("Zahl", 13));
    // The double-click on label 12 is ignored, which leaves the count at 1.
    QTest::mouseDClick(label(n("Zah", 12)), Qt::LeftButton); // shows nothing: ignored
    EXPECT_EQ(text1()->text(), QStringLiteral("1"));
    QTest::mouseDClick(label(n("Zah", 13)), Qt::LeftButton);
    // Removing the only number empties the pool and returns to the count. With nothing to test or
    // clear, prüf and leeren are disabled.
    EXPECT_TRUE(wahlAnzahl());
    EXPECT_FALSE(knopf(QStringLiteral("prüf"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("leeren"))->isEnabled());
    EXPECT_TRUE(gezeigt().empty());
}

TEST_F(Form30Test, ZeitraumVerwirftDieZahlenAufDemSchirm)
{
    o.schreiben(QStringLiteral("/Daten/AT/zahlen.dat"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    // The callback narrows the selection to FirstDrawDay and lists the period again. The draw
    // count in Label10 then drops from 2 to 1.
    poolhilfe::attrappeRegistrieren(QStringLiteral("Form4"), [] {
        auto& m = core::modul();
        m.auswahlSetzen(core::FirstDrawDay);
        m.zeitraumListen();
    });
    oeffnen(1, zweiZiehungen());
    EXPECT_EQ(label(QStringLiteral("Label10"))->text(), QStringLiteral("2"));
    EXPECT_EQ(label(QStringLiteral("Label2"))->text(), QStringLiteral("03.01.2024  -  07.01.2024"));
    klick(QStringLiteral("Zeitraum"));
    // The pool on the screen is discarded, but the saved file stays as written.
    EXPECT_TRUE(gezeigt().empty());
    EXPECT_TRUE(wahlAnzahl());
    EXPECT_EQ(label(QStringLiteral("Label10"))->text(), QStringLiteral("1"));
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")), QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"));
    // The next proposal uses the Wednesday draw alone.
    tippen(QStringLiteral("6"));
    klick(n("Command1", 0));
    EXPECT_EQ(gezeigt(), (std::vector<int>{7, 9, 12, 15, 30, 44}));
}

TEST_F(Form30Test, KeinAlterSternBleibtStehen)
{
    o.schreiben(QStringLiteral("/Daten/EU/zahlen.dat"), "1\r\n2\r\n3\r\n4\r\n5\r\n");
    o.schreiben(QStringLiteral("/Daten/EU/Stzahlen.dat"), "4\r\n6\r\n");
    oeffnen(2);
    // The saved stars 4 and 6 are shown. Adding 9 makes the star count 3.
    EXPECT_EQ(gezeigt("StZah", 12), (std::vector<int>{4, 6}));
    klick(n("StZahl", 9));
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("3"));
    for (int k = 1; k <= 5; ++k)
        QTest::mouseDClick(label(n("Zah", k)), Qt::LeftButton);
    EXPECT_TRUE(wahlAnzahl());
    // After all numbers are removed, loading restores both files. Star 9 is gone and its button
    // enabled again, and the counter is back at 2.
    klick(n("Command1", 8)); // Zahlen laden
    EXPECT_EQ(gezeigt(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(gezeigt("StZah", 12), (std::vector<int>{4, 6}));
    EXPECT_TRUE(knopf(n("StZahl", 9))->isEnabled());
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("2"));
    klick(QStringLiteral("beenden"));
    // The star file keeps 4 and 6; the extra star never reached it.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/EU/Stzahlen.dat")), QByteArray("4\r\n6\r\n"));
}

TEST_F(Form30Test, BenutzerdefinierteMischung)
{
    // Worked numbers: 1 to 9 are each drawn twice and 10 to 44 once, and the seventh 45 is not
    // counted. 1, 2 and 3 were last drawn in the second row, earlier than any other number.
    std::vector<Ziehung> z{{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 45}}, {QDate(2024, 1, 7), {1, 2, 3, 7, 8, 9, 45}}};
    for (int d = 0; d < 7; ++d) {
        std::vector<int> zahlen;
        for (int i = 4 + 6 * d; i < 10 + 6 * d; ++i)
            zahlen.push_back(i);
        zahlen.push_back(45);
        z.push_back({QDate(2024, 1, 10).addDays(7 * d), zahlen});
    }
    oeffnen(1, z);
    auto* frame = kind<QGroupBox>(f.get(), QStringLiteral("Frame6"));
    EXPECT_FALSE(frame->isVisible());
    klick(n("Command1", 7));
    EXPECT_TRUE(frame->isVisible());
    // While the mixing boxes are open, the proposal from the last draws is disabled.
    EXPECT_FALSE(knopf(n("Command1", 0))->isEnabled());
    auto box = [&](int i) { return kind<QLineEdit>(f.get(), n("Text2", i)); };

    // Five together is less than a tip.
    QTest::keyClicks(box(1), QStringLiteral("3"));
    QTest::keyClicks(box(3), QStringLiteral("2"));
    klick(QStringLiteral("benutzer"));
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].second, kFehler);
    // Above the highest number while typing.
    meldungen.liste.clear();
    QTest::keyClicks(box(2), QStringLiteral("41"));
    EXPECT_TRUE(meldungen.enthaelt(kFehler));
    box(2)->clear();
    QTest::keyClick(box(3), Qt::Key_Backspace);
    // Backspace does not clear the typed 2.
    EXPECT_EQ(box(3)->text(), QStringLiteral("2")); // dropped like every key but digits
    // 3 plus 3 makes six, a full tip, so the mix is taken without a message.
    box(3)->setText(QStringLiteral("3"));
    meldungen.liste.clear();
    klick(QStringLiteral("benutzer"));
    EXPECT_TRUE(meldungen.liste.empty());
    // The three most frequent are also the longest absent: still six different numbers.
    EXPECT_EQ(gezeigt(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(text1()->text(), QStringLiteral("6"));
    // The boxes hide and are cleared after a mix is taken.
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(box(1)->text().isEmpty());
    EXPECT_TRUE(knopf(QStringLiteral("prüf"))->isEnabled());

    klick(QStringLiteral("leeren"));
    klick(n("Command1", 7));
    // abbrechen closes the boxes without a pool and returns to the count.
    klick(QStringLiteral("abbrechen"));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(wahlAnzahl());
}

TEST_F(Form30Test, GewechseltesSpielWirdNichtUeberschrieben)
{
    oeffnen();
    klick(n("Command1", 9));
    for (int k = 1; k <= 6; ++k)
        klick(n("Zahl", k));
    // The game is switched to 3 while the window still holds a game 1 pool. Closing then warns,
    // and writes to neither game's folder.
    core::modul().spielWechseln(3);
    klick(QStringLiteral("beenden"));
    EXPECT_TRUE(meldungen.enthaelt(core::StandardMessage::spielGewechselt));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Daten/AT/zahlen.dat"))));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Daten/LP/zahlen.dat"))));
}

TEST_F(Form30Test, ZahlenTestenOeffnetDenPoolTestUndLaedtDanach)
{
    // The pool test takes the numbers of a saved game and saves them as the pool.
    app::fensterlisteRegistrieren();
    o.schreiben(QStringLiteral("/Spiele/AT_test.dat"), "01020304050600" "07080910111200");
    oeffnen();
    klick(n("Command1", 9));
    for (int k = 40; k <= 45; ++k)
        klick(n("Zahl", k));
    bool gesehen = false;
    {
        // The answer lives only in this block, so it covers only the one click on prüf.
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::name(QStringLiteral("Form31")), [&](QWidget* test) {
            ASSERT_EQ(test->objectName(), QStringLiteral("Form31"));
            gesehen = true;
            testhilfe::klick(test, QStringLiteral("Option3_2"));
            testhilfe::klick(test, QStringLiteral("beenden"));
        });
        klick(QStringLiteral("prüf"));
    }
    EXPECT_TRUE(gesehen);
    // The choice Option3_2 in the pool test replaces the six entered numbers with 1 to 12. The
    // window reloads them on return.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")),
              QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n"));
    EXPECT_EQ(gezeigt(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(text1()->text(), QStringLiteral("12"));
}

// The reviewer's path over the real 6 aus 45 history: a pool of 12 by frequency,
// compared with a count of its own, saved, and tested in the pool test.
TEST_F(Form30Test, HaeufigkeitUeberDieEchtenZiehungen)
{
    const std::vector<Ziehung> echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "no real draw results";
    oeffnen(1, echt);
    // At opening, every real draw is in the period.
    EXPECT_EQ(label(QStringLiteral("Label10"))->text(), QString::number(echt.size()));

    std::map<int, int> zaehler;
    for (const Ziehung& z : echt)
        for (int i = 0; i < 6; ++i)
            ++zaehler[z.zahlen[i]];
    // Sorting on (-count, number) puts the more frequent first and, among ties, the smaller
    // number. Only the first six values of each row are counted.
    std::vector<std::pair<int, int>> rang; // (-count, number)
    for (int k = 1; k <= 45; ++k)
        rang.emplace_back(-zaehler[k], k);
    std::sort(rang.begin(), rang.end());
    std::vector<int> erwartet;
    for (int i = 0; i < 12; ++i)
        erwartet.push_back(rang[i].second);
    // The window shows the pool in ascending order, so the expected twelve are sorted the same
    // way.
    std::sort(erwartet.begin(), erwartet.end());

    tippen(QStringLiteral("12"));
    klick(n("Command1", 2));
    EXPECT_EQ(gezeigt(), erwartet);
    klick(QStringLiteral("beenden"));
    QByteArray datei;
    for (const int k : erwartet)
        datei += QByteArray::number(k) + "\r\n";
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")), datei);
}
