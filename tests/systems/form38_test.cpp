#include "systems/form38.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/spieldatei.h"
#include "core/zufall.h"
#include "meldungen.h"
#include "fensterzugriff.h"
#include "pool/filter.h"
#include "pool/zahlenpool.h"
#include "tastatur.h"
#include "lesefaelle.h"
#include "schreibschutz.h"
#include "testordner.h"
#include "tests/pool/attrappe.h"
#include "fensterwarten.h"
#include "umask.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>

using testhilfe::TestOrdner;

namespace {

// Returns n consecutive numbers starting at ab. For example, bis(12, 5) gives 5..16. An n of zero
// or less gives an empty vector, which is an empty pool.
std::vector<int> bis(int n, int ab = 1)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(ab + i);
    return v;
}

// 100 tips: 1 2 3 4 5 45 (sum 60) when i % 5 < 2, else 1 2 3 4 5 6.
QByteArray hundertTipps()
{
    // Each tip takes 14 characters: six two-digit numbers (12 characters) and a trailing "00", the
    // layout of a stored 6 aus 45 game.
    QByteArray d;
    // i % 5 < 2 holds for 0, 1, 5, 6 and so on, which is 40 of the 100 tips. Those 40 end in 45
    // and have the sum 1+2+3+4+5+45 = 60. The other 60 sum to 21, and the reduction tests depend
    // on that split.
    for (int i = 0; i < 100; ++i)
        d += QByteArray("0102030405") + (i % 5 < 2 ? "45" : "06") + "00";
    return d;
}

// Builds the contents of a filter file from key/text pairs. Keys that are not given stay unset, so
// an empty list gives a filter with no limits. The reduction test uses that as the filter that
// passes every tip.
QByteArray filterDatei(std::initializer_list<std::pair<int, const char*>> eintraege)
{
    pool::FilterTexte t;
    for (const auto& [k, v] : eintraege)
        t[k] = v;
    return pool::filterDateiInhalt(t);
}

// Fixture that owns the test folder, the captured message boxes and at most one window of each
// kind: f38 for the 6 aus 45 side, f48 for EuroMillionen.
class Bauer : public ::testing::Test {
protected:
    Bauer() = default;
    // Places the test folder at ort instead of the default place; BauerLesen uses this.
    explicit Bauer(const QString& ort) : o(ort) {}
    void TearDown() override
    {
        // Closes and destroys whichever windows a test opened, before the module state they may
        // still use is reset.
        for (auto* f : {&f38, &f48})
            if (*f) {
                (*f)->close();
                f->reset();
            }
        // A test may turn this module-wide switch on; it is turned back off so the next test
        // starts without it.
        core::modul().ohneGezogene = false;
        if (platform::fensterRegistriert(QStringLiteral("Form30")))
            testhilfe::attrappeRegistrieren(QStringLiteral("Form30"));
        if (platform::fensterRegistriert(QStringLiteral("Form33")))
            testhilfe::attrappeRegistrieren(QStringLiteral("Form33"));
    }

    // Sets up game `spiel` with the given numbers and stars. It selects the game, starts the
    // folder, writes an empty filter and saves the pool. ASSERT failures here end only this
    // helper, so a failed save leaves the caller running on a missing pool.
    void starten(int spiel, const std::vector<int>& zahlen, const std::vector<int>& sterne = {})
    {
        // Closing the module's files first lets a test call starten() a second time (for example
        // to switch to game 2) and get fresh files.
        core::modul().dateienSchliessen();
        o.spielSetzen(spiel);
        o.starten();
        // An empty filter passes every combination, so the sizes the tests expect depend only on
        // the pool.
        o.schreiben(pool::filterDateiRelativ(spiel), pool::filterDateiInhalt({}));
        pool::Zahlenpool p{zahlen, sterne};
        // Readable to the user a test acts as, whatever the umask, where the folder is open to all.
        const testhilfe::GewoehnlicheUmask umask(o.fuerAlle());
        // The pool must be on disk before a window opens, because the window reads it when it is
        // created.
        ASSERT_TRUE(pool::poolSpeichern(o.pfad(), spiel, p));
        // Games 1 and 2 also get an empty EuroMillionen filter, so a Form48 opened later finds
        // that file as well.
        if (spiel == 2 || spiel == 1) {
            // Form48 always reads the EuroMillionen pool.
            o.schreiben(pool::filterDateiRelativ(2), pool::filterDateiInhalt({}));
        }
    }

    // Opens the 6 aus 45 builder, or the EuroMillionen one when euro is true. Assigning to the
    // slot destroys any earlier window of the same kind, so a test holds at most one of each.
    systems::Spielbauer* oeffnen(bool euro = false)
    {
        auto& f = euro ? f48 : f38;
        f = std::make_unique<systems::Spielbauer>(euro);
        f->show();
        return f.get();
    }
    // Opened on the stored 6 aus 45 game of hundertTipps().
    systems::Spielbauer* hundertTippsGeladen()
    {
        // Uses a 12-number pool. The stored game itself uses the numbers 1..6 and 45.
        starten(1, bis(12));
        o.schreiben("/Spiele/AT_Hundert.dat", hundertTipps());
        auto* w = oeffnen();
        // The game is loaded from List4, the list of stored games, by selecting its entry and
        // pressing Enter.
        laden(liste(w, "List4"), "AT_Hundert");
        return w;
    }
    // Opened with the filter switched off.
    systems::Spielbauer* ohneFilter(bool euro = false)
    {
        auto* w = oeffnen(euro);
        klick(w, "Check1");
        return w;
    }
    // Opened without filter, the full system of the pool built.
    systems::Spielbauer* vollesSystem(bool euro = false)
    {
        auto* w = ohneFilter(euro);
        klick(w, "starten");
        return w;
    }

    // Looks up a child of type T by object name through testhilfe::kind.
    template <typename T> T* c(QWidget* w, const QString& name) { return testhilfe::kind<T>(w, name); }
    // Reads either a label or a line edit, so tests can check Label9_4 and Text2 the same way. A
    // name that matches neither records a non-fatal failure and returns an empty string.
    QString text(QWidget* w, const char* name)
    {
        if (auto* l = w->findChild<QLabel*>(QLatin1String(name)))
            return l->text();
        if (auto* e = w->findChild<QLineEdit*>(QLatin1String(name)))
            return e->text();
        ADD_FAILURE() << name;
        return {};
    }
    // Clicks a button found by object name. QAbstractButton covers push buttons, radio buttons and
    // check boxes. The test fails if the button is missing or disabled, so a click never silently
    // does nothing.
    void klick(QWidget* w, const char* name)
    {
        auto* b = w->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    QListWidget* liste(QWidget* w, const char* name) { return c<QListWidget>(w, QLatin1String(name)); }
    // Selects the one entry whose text is exactly `eintrag`. No match or two matches fail the
    // helper. Setting the current item alone does not load anything.
    void auswaehlen(QListWidget* l, const QString& eintrag)
    {
        const auto treffer = l->findItems(eintrag, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << eintrag.toStdString();
        l->setCurrentItem(treffer[0]);
    }
    // Types a stake as the user does: a click into the box, emptied, the text typed.
    void einsatzTippen(QLineEdit* t2, const char* einsatz)
    {
        // The mouse click runs the window's reaction to entering the box. In
        // AnzahlUndEinsatzGetippt, a click into the stake box empties the count box.
        QTest::mouseClick(t2, Qt::LeftButton);
        t2->clear();
        QTest::keyClicks(t2, einsatz);
    }
    // Loads a stored game as Enter on its entry does.
    void laden(QListWidget* l, const QString& spiel)
    {
        // Enter goes to the list widget itself, the same path a user's key press takes.
        auswaehlen(l, spiel);
        QTest::keyClick(l, Qt::Key_Return);
    }
    // The pool editor (a stand-in) saves `neu` as the pool of `spiel`, as the user would there.
    void poolImEditor(QWidget* w, int spiel, const pool::Zahlenpool& neu)
    {
        testhilfe::attrappeRegistrieren(QStringLiteral("Form30"), [this, spiel, neu] {
            ASSERT_TRUE(pool::poolSpeichern(o.pfad(), spiel, neu));
        });
        // Spzahlen is the button that opens the pool editor.
        klick(w, "Spzahlen");
    }
    void speichernAls(QWidget* w, const QString& name)
    {
        // speichern enables the name box Text1. The name is then typed and confirmed with Return,
        // the key that triggers the save.
        klick(w, "speichern");
        auto* t1 = c<QLineEdit>(w, "Text1");
        ASSERT_TRUE(t1->isEnabled());
        QTest::keyClicks(t1, name);
        QTest::keyClick(t1, Qt::Key_Return);
    }

    // Test program folder; its path and file helpers are used for every expected file.
    TestOrdner o;
    // Records every message box and supplies the answer (antwort) to questions. Tests read liste,
    // letzte() and enthaelt() from it.
    testhilfe::Meldungen meldungen;
    // Held here rather than in tests so that TearDown can close them even after a failed
    // assertion.
    std::unique_ptr<systems::Spielbauer> f38, f48;
};

// The program folder where other users may enter it: a game's own rights decide.
class BauerLesen : public Bauer {
protected:
    // erreichbarerOrt() gives a folder that other users can enter, so per-file rights decide what
    // a test can read.
    BauerLesen() : Bauer(testhilfe::erreichbarerOrt()) {}
    // The work file is the reading user's, in a folder of theirs.
    void arbeitsdateiDesLesers()
    {
        // The work file must exist before its rights are handed over.
        o.schreiben("/Spiele/temp.dat", {});
        // Both the games folder and temp.dat are handed to the reading user. The read tests then
        // fail only on the game or system they bar, not on the work file.
        for (const char* n : {"/Spiele", "/Spiele/temp.dat"})
            ASSERT_TRUE(testhilfe::demLeserGeben(o.pfad(n)));
    }
};

} // namespace

TEST_F(Bauer, ZwoelfZahlenZeigenGroesseUndEinsatz)
{
    // A 12-number pool gives C(12, 6) = 924 full-system rows. At the 1.20 price per tip that is
    // 924 × 1.20 = 1,108.80, shown in German format with a trailing space.
    starten(1, {3, 8, 12, 17, 21, 25, 29, 33, 36, 40, 42, 45});
    auto* w = oeffnen();
    EXPECT_EQ(text(w, "Label1"), "12");
    EXPECT_EQ(text(w, "Label9_4"), "924 ");
    EXPECT_EQ(text(w, "Text2"), "1.108,80 ");
    EXPECT_TRUE(c<QPushButton>(w, "starten")->isEnabled());
    EXPECT_FALSE(c<QPushButton>(w, "speichern")->isEnabled());
    // The number grid shows only pool numbers: 17 is in the pool and 18 is not.
    EXPECT_EQ(c<QLabel>(w, "Zah_17")->text(), "17");
    EXPECT_EQ(c<QLabel>(w, "Zah_18")->text(), "");

    // Class 4 without a stored system: nothing; with one: its rows; 6er: C(12, 6).
    klick(w, "Option3_4");
    EXPECT_EQ(text(w, "Label9_4"), "");
    EXPECT_EQ(text(w, "Text2"), "0,00 ");
    EXPECT_EQ(c<QGroupBox>(w, "Garantie")->title(), "möglich");
    // Guarantee files are named by pool size and class, here 12 numbers and class 4. The file
    // holds 17 rows of 12 characters each.
    o.schreiben("/Garantie/124.gar", QByteArray("010203040506").repeated(17));
    // Switching to class 5 and back to 4 makes the window look for the stored system again, now
    // that the file exists.
    klick(w, "Option3_5");
    klick(w, "Option3_4");
    EXPECT_EQ(text(w, "Label9_4"), "17 ");
    // Check2 builds the guarantee over the filtered combinations. The title then reads "Garantie"
    // and the count shows the 924 combinations examined instead of the stored rows.
    klick(w, "Check2");
    EXPECT_EQ(c<QGroupBox>(w, "Garantie")->title(), "Garantie");
    EXPECT_EQ(text(w, "Label9_4"), "924 ");
    klick(w, "Check2");
    EXPECT_EQ(c<QGroupBox>(w, "Garantie")->title(), "möglich");
    // With the filter off (Check1), Check2 no longer applies and is hidden.
    klick(w, "Check1");
    EXPECT_EQ(c<QGroupBox>(w, "Garantie")->title(), "Garantie");
    EXPECT_FALSE(c<QCheckBox>(w, "Check2")->isVisible());
    klick(w, "Option3_6");
    EXPECT_EQ(text(w, "Label9_4"), "924 ");
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(Bauer, VollesSystemWirdGebautGespeichertUndWiederGelesen)
{
    starten(1, {3, 8, 12, 17, 21, 25, 29, 33, 36, 40, 42, 45});
    auto* w = vollesSystem();
    // Without a filter, the build may not raise any message; streaming the last one helps when it
    // does.
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
    auto* l1 = liste(w, "List1");
    ASSERT_EQ(l1->count(), 924);
    // Rows appear in ascending order. The first row holds the six lowest pool numbers, and row 923
    // holds the six highest.
    EXPECT_EQ(l1->item(0)->text(), "  03  08  12  17  21  25");
    EXPECT_EQ(l1->item(923)->text(), "  29  33  36  40  42  45");
    EXPECT_EQ(text(w, "Text3"), "924 ");
    EXPECT_EQ(text(w, "Text2"), "1.108,80 ");
    EXPECT_EQ(text(w, "Label9_4"), "924 ");
    // The built system is stored under the size-and-class name 126 and is also copied to the work
    // file. Both hold 924 rows of 12 characters.
    EXPECT_EQ(o.lesen("/Garantie/126.gar").size(), 924 * 12);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 924 * 12);
    EXPECT_EQ(liste(w, "List2")->findItems("126", Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(c<QPushButton>(w, "speichern")->isEnabled());
    EXPECT_TRUE(c<QPushButton>(w, "neues")->isEnabled());
    EXPECT_FALSE(c<QPushButton>(w, "starten")->isEnabled());
    // Once tips are listed, the mode choice stays locked until "neues".
    EXPECT_FALSE(c<QRadioButton>(w, "Option2_1")->isEnabled());

    // The next build reads the stored system: a changed file shows.
    o.schreiben("/Garantie/126.gar", QByteArray("121110090807").repeated(3));
    // "neues" empties the list and deletes the work file.
    klick(w, "neues");
    EXPECT_EQ(l1->count(), 0);
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/temp.dat")));
    klick(w, "starten");
    // The file now holds position rows 12 11 10 09 08 07 (three times). Applied to the pool, these
    // give pool numbers 7..12 = 29 33 36 40 42 45, so the build reads the file again instead of
    // keeping the earlier result.
    ASSERT_EQ(l1->count(), 3);
    EXPECT_EQ(l1->item(0)->text(), "  29  33  36  40  42  45");
}

TEST_F(Bauer, VollerPoolAusDemPooleditorZeigtSeineGroesse)
{
    // From 12 numbers to every number of the game: size and stake are those of the new pool.
    const struct { int spiel; int hoechste; const char* groesse; const char* einsatz; } faelle[] = {
        {1, 45, "8.145.060 ", "9.774.072,00 "},
        {4, 40, "3.838.380 ", "9.595.950,00 "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spiel);
        starten(f.spiel, bis(12));
        // Sets the tip price: 1.20 for game 1 and 2.50 for game 4. Then 8,145,060 × 1.20 =
        // 9,774,072.00 and 3,838,380 × 2.50 = 9,595,950.00, the C(45, 6) and C(40, 6) full
        // systems.
        core::modul().parameterAendern(f.spiel == 4 ? 4 : 1, [&](core::ParameterRecord& r) { r.value1 = f.spiel == 4 ? 2.5f : 1.2f; });
        auto* w = oeffnen();
        EXPECT_EQ(text(w, "Label9_4"), "924 ");
        poolImEditor(w, f.spiel, pool::Zahlenpool{bis(f.hoechste), {}});
        EXPECT_EQ(text(w, "Label1"), QString::number(f.hoechste));
        EXPECT_EQ(text(w, "Label9_4"), f.groesse);
        EXPECT_EQ(text(w, "Text2"), f.einsatz);
        // Each case opens its own window, so the previous one is closed and dropped first.
        f38->close();
        f38.reset();
    }
}

TEST_F(Bauer, WenigeZahlenUndFehlerMeldenSichVerschieden)
{
    // Five numbers cannot fill a six-number tip, so the size label stays empty and "starten" only
    // reports that there are no tips.
    starten(1, {4, 9, 13, 22, 30});
    auto* w = oeffnen();
    EXPECT_EQ(text(w, "Label9_4"), "");
    klick(w, "starten");
    EXPECT_EQ(meldungen.liste.size(), 1u);
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::keineTipps));
    EXPECT_TRUE(c<QPushButton>(w, "starten")->isEnabled());
    EXPECT_FALSE(c<QPushButton>(w, "speichern")->isEnabled());

    // A file that cannot be written is an error naming it, never "keine Tipps".
    meldungen.liste.clear();
    QFile::remove(o.pfad("/Garantie/056.gar"));
    // Removing the guarantee folder makes writing 056.gar (5 numbers, class 6) fail, which must
    // give an error instead of "keine Tipps".
    QDir(o.pfad("/Garantie")).removeRecursively();
    klick(w, "starten");
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
    EXPECT_TRUE(meldungen.letzte().contains("056.gar"));
    EXPECT_EQ(liste(w, "List1")->count(), 0);
}

TEST_F(Bauer, KeinePoolzahlen)
{
    starten(1, {});
    auto* w = oeffnen();
    EXPECT_EQ(text(w, "Label1"), "0");
    EXPECT_FALSE(c<QPushButton>(w, "starten")->isEnabled());
}

TEST_F(Bauer, FremdsystemeNurFuerIhreGroesse)
{
    // Pool 5..16 has 12 numbers. Only AT_124-527 fits both the game prefix and that size.
    // AT_104-100 is for 10 numbers, and DR_124-000 has another game's prefix.
    starten(1, bis(12, 5));
    o.schreiben("/Fremd/AT_124-527.frd",
                QByteArray("050103020406") + "070809101112" + "010203040506");
    o.schreiben("/Fremd/AT_104-100.frd", QByteArray("010203040506"));
    o.schreiben("/Fremd/DR_124-000.frd", QByteArray("010203040506"));
    auto* w = oeffnen();
    klick(w, "Option2_2");
    auto* l3 = liste(w, "List3");
    ASSERT_EQ(l3->count(), 1);
    EXPECT_EQ(l3->item(0)->text(), "AT_124-527");
    EXPECT_EQ(l3->currentRow(), 0);
    // Label4 counts the rows of the highlighted foreign system, which here has three.
    EXPECT_EQ(text(w, "Label4"), "3 ");
    // Which page each stacked widget shows tells apart the foreign-system mode from the guarantee
    // mode.
    EXPECT_EQ(c<QStackedWidget>(w, "DeckelFremd")->currentIndex(), 0);
    EXPECT_EQ(c<QStackedWidget>(w, "DeckelGarantie")->currentIndex(), 1);
    klick(w, "Check1");
    klick(w, "starten");
    auto* l1 = liste(w, "List1");
    ASSERT_EQ(l1->count(), 3);
    // The row clicked 5, 1, 3, 2, 4, 6 is the ascending one.
    EXPECT_EQ(l1->item(0)->text(), l1->item(2)->text());
    // Positions 5 1 3 2 4 6 of pool 5..16 give 9 5 7 6 8 10, which sorted is 05..10. That is the
    // same as the third row, positions 1..6.
    EXPECT_EQ(l1->item(0)->text(), "  05  06  07  08  09  10");
    klick(w, "neues");

    // The pool shrinks to 10 through the pool editor: the listed system no longer fits.
    klick(w, "Option2_2");
    // The new pool is 5..14, ten numbers. The listed system still needs twelve, which the error
    // message names.
    poolImEditor(w, 1, pool::Zahlenpool{bis(10, 5), {}});
    EXPECT_EQ(text(w, "Label1"), "10");
    meldungen.liste.clear();
    klick(w, "starten");
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.letzte(), "Dieses Spiel benötigt 12 Spielzahlen ");
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
}

// The arrow keys in the foreign list show the rows of the system they highlight.
TEST_F(Bauer, PfeiltastenZeigenDieZeilenDesHervorgehobenenSystems)
{
    starten(1, bis(12, 5));
    o.schreiben("/Fremd/AT_124-100.frd", QByteArray("050103020406") + "070809101112" + "010203040506");
    o.schreiben("/Fremd/AT_124-200.frd", QByteArray("010203040506"));
    auto* w = oeffnen();
    // Waits until the window is shown, so the key presses below reach the list.
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(w));
    klick(w, "Option2_2");
    auto* l3 = liste(w, "List3");
    ASSERT_EQ(l3->count(), 2);
    EXPECT_EQ(text(w, "Label4"), "3 ");
    // Moving down highlights AT_124-200, which has one row, and Label4 follows the highlight
    // without a click.
    QTest::keyClick(l3, Qt::Key_Down);
    EXPECT_EQ(l3->currentItem()->text(), "AT_124-200");
    EXPECT_EQ(text(w, "Label4"), "1 ");
    QTest::keyClick(l3, Qt::Key_Up);
    EXPECT_EQ(text(w, "Label4"), "3 ");
}

TEST_F(Bauer, LottoPlusHatKeineFremdsysteme)
{
    starten(3, bis(12));
    o.schreiben("/Fremd/AT_124-527.frd", QByteArray("010203040506"));
    auto* w = oeffnen();
    klick(w, "Option2_2");
    // Game 3 offers no foreign systems. Choosing the option gives an error and the radio button
    // falls back to the full system (Option2_0), whose size stays shown.
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, core::StandardMessage::keinFremdSystem(12)));
    EXPECT_TRUE(c<QRadioButton>(w, "Option2_0")->isChecked());
    EXPECT_EQ(text(w, "Label9_4"), "924 ");
}

TEST_F(Bauer, AnzahlUndEinsatzGetippt)
{
    starten(1, bis(12));
    auto* w = oeffnen();
    klick(w, "Option2_1");
    auto* t3 = c<QLineEdit>(w, "Text3");
    auto* t2 = c<QLineEdit>(w, "Text2");
    ASSERT_TRUE(t3->isEnabled());
    // 925 is more than the 924 tips the pool allows, so the count box rejects it entirely.
    QTest::keyClicks(t3, "925");
    EXPECT_EQ(t3->text(), "");
    EXPECT_EQ(t2->text(), "0,00 ");
    // Only the digits 9, 2 and 4 are kept, which gives 924 and the stake 1,108.80.
    QTest::keyClicks(t3, "9a2-4");
    EXPECT_EQ(t3->text(), "924");
    EXPECT_EQ(t2->text(), "1.108,80 ");
    // Backspace here leaves the count unchanged.
    QTest::keyClick(t3, Qt::Key_Backspace);
    EXPECT_EQ(t3->text(), "924");
    t3->setCursorPosition(0);
    // Deleting the first digit leaves 24, so the stake is 24 × 1.20 = 28.80.
    testhilfe::entfDruecken(t3);
    EXPECT_EQ(t3->text(), "24");
    EXPECT_EQ(t2->text(), "28,80 ");

    // Entering the stake box clears the count. The two boxes are filled one at a time.
    QTest::mouseClick(t2, Qt::LeftButton);
    EXPECT_EQ(t3->text(), "");
    t2->clear();
    QTest::keyClicks(t2, "1108.8");
    EXPECT_EQ(t2->text(), "1108.8");
    // One more digit after 1108.8 is rejected, and the stake box empties.
    QTest::keyClicks(t2, "1");
    EXPECT_EQ(t2->text(), "");
    // Going back to the count box resets the stake to 0,00.
    QTest::mouseClick(t3, Qt::LeftButton);
    EXPECT_EQ(t2->text(), "0,00 ");
}

TEST_F(Bauer, F2LoeschtDenDrittenVonFuenf)
{
    // Pool 10..16 has seven numbers. AT_075-000 is a 7-number system with five rows, each holding
    // six of the seven positions.
    starten(1, bis(7, 10));
    o.schreiben("/Fremd/AT_075-000.frd", QByteArray("010203040506") + "010203040507" + "010203040607" +
                                             "010203050607" + "010204050607");
    auto* w = oeffnen();
    klick(w, "Option2_2");
    klick(w, "Check1");
    klick(w, "starten");
    auto* l1 = liste(w, "List1");
    ASSERT_EQ(l1->count(), 5);
    const QString zweite = l1->item(1)->text();
    const QString vierte = l1->item(3)->text();
    // Answering No keeps all five tips.
    meldungen.antwort = platform::No;
    l1->setCurrentRow(2);
    QTest::keyClick(l1, Qt::Key_F2);
    EXPECT_EQ(l1->count(), 5);
    meldungen.antwort = platform::Yes;
    QTest::keyClick(l1, Qt::Key_F2);
    ASSERT_EQ(l1->count(), 4);
    // After deleting row 2, the selection moves up to row 1. The former fourth tip now takes row
    // 2.
    EXPECT_EQ(l1->currentRow(), 1);
    EXPECT_EQ(l1->item(2)->text(), vierte);
    EXPECT_EQ(l1->item(1)->text(), zweite);
    EXPECT_EQ(text(w, "Text3"), "4");
    // Four tips remain: 4 × 1.20 = 4.80.
    EXPECT_EQ(text(w, "Text2"), "4,80 ");
    const QByteArray arbeit = o.lesen("/Spiele/temp.dat");
    ASSERT_EQ(arbeit.size(), 4 * 12);
    // The work file is rewritten without the deleted tip. Its third row is now positions 1 2 3 5 6
    // 7 of pool 10..16, which gives 10 11 12 14 15 16.
    EXPECT_EQ(arbeit.mid(24, 12), "101112141516");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::tippLoeschen));

    // One tip left: F2 does nothing.
    for (int i = 0; i < 3; ++i) {
        l1->setCurrentRow(0);
        QTest::keyClick(l1, Qt::Key_F2);
    }
    ASSERT_EQ(l1->count(), 1);
    meldungen.liste.clear();
    // Deleting the last tip is refused without even asking.
    QTest::keyClick(l1, Qt::Key_F2);
    EXPECT_EQ(l1->count(), 1);
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(Bauer, StartseiteFragtDieTitelleisteNicht)
{
    starten(1, bis(7));
    auto* w = vollesSystem();
    ASSERT_EQ(liste(w, "List1")->count(), 7);
    // The switch is turned on so the test can see that closing through "beenden" turns it off
    // again.
    core::modul().ohneGezogene = true;
    meldungen.antwort = platform::No;
    // With tips listed, "beenden" asks first. Answering No keeps the window open and the work file
    // in place.
    klick(w, "beenden");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::tippsVerwerfen));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(QFile::exists(o.pfad("/Spiele/temp.dat")));
    meldungen.antwort = platform::Yes;
    // Answering Yes closes the window, turns the switch off and deletes the work file.
    klick(w, "beenden");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(core::modul().ohneGezogene);
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/temp.dat")));

    // The title bar asks nothing and leaves the filter switch.
    w->show();
    klick(w, "Check1");
    klick(w, "starten");
    ASSERT_EQ(liste(w, "List1")->count(), 7);
    core::modul().ohneGezogene = true;
    meldungen.liste.clear();
    // Closing from the title bar raises no question and keeps the switch, but the work file is
    // still removed.
    w->close();
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_TRUE(core::modul().ohneGezogene);
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/temp.dat")));
}

// In Form38 Escape presses "Startseite" (from the name box too): it asks before
// listed tips go. Form48 has no such button: Escape leaves it open.
TEST_F(Bauer, EscapeDruecktStartseiteNurImBauer)
{
    starten(1, bis(7));
    auto* w = vollesSystem();
    ASSERT_EQ(liste(w, "List1")->count(), 7);
    meldungen.antwort = platform::No;
    // Escape is sent to the name box Text1 and still asks exactly once.
    QTest::keyClick(c<QLineEdit>(w, "Text1"), Qt::Key_Escape);
    EXPECT_EQ(meldungen.anzahl(platform::Question), 1);
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::tippsVerwerfen));
    EXPECT_TRUE(w->isVisible());
    meldungen.antwort = platform::Yes;
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());

    // Switches to EuroMillionen with three stars and opens the Form48 window.
    starten(2, bis(7), {1, 2, 3});
    auto* e = oeffnen(true);
    meldungen.liste.clear();
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(Bauer, SpeichernUnterNamenUndUeberschreiben)
{
    starten(1, bis(10));
    // Builds the full 10-number system, C(10, 6) = 210 rows, into a scratch file. Its first 150
    // rows and its first 7 rows become two foreign systems.
    ASSERT_EQ(systems::systemBauen(10, 6, 6, o.pfad("/Fremd/x.tmp")), systems::BauErgebnis::Gebaut);
    o.schreiben("/Fremd/AT_104-150.frd", o.lesen("/Fremd/x.tmp").left(150 * 12));
    o.schreiben("/Fremd/AT_104-007.frd", o.lesen("/Fremd/x.tmp").left(7 * 12));
    auto* w = ohneFilter();
    klick(w, "Option2_2");
    auswaehlen(liste(w, "List3"), "AT_104-150");
    klick(w, "starten");
    ASSERT_EQ(liste(w, "List1")->count(), 150);
    speichernAls(w, "Lotto1");
    const QByteArray spiel = o.lesen("/Spiele/AT_Lotto1.dat");
    // A saved game stores 14 characters per tip: 150 × 14 = 2100.
    ASSERT_EQ(spiel.size(), 2100);
    for (int t = 0; t < 150; ++t)
        ASSERT_EQ(spiel.mid(t * 14 + 12, 2), "00");
    EXPECT_EQ(spiel.left(12), o.lesen("/Fremd/x.tmp").left(12));
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, "Spiel 'Lotto1' gespeichert "));
    EXPECT_EQ(liste(w, "List4")->findItems("AT_Lotto1", Qt::MatchExactly).size(), 1);
    // After a successful save, the work file is gone, the list is empty, the name box is locked
    // and the mode returns to the full system.
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/temp.dat")));
    EXPECT_EQ(liste(w, "List1")->count(), 0);
    EXPECT_FALSE(c<QLineEdit>(w, "Text1")->isEnabled());
    EXPECT_TRUE(c<QRadioButton>(w, "Option2_0")->isChecked());

    // A game of that name in another letter case, saved meanwhile by another window.
    o.schreiben("/Spiele/AT_lotto2.dat", QByteArray("01020304050600").repeated(30));
    klick(w, "Option2_2");
    auswaehlen(liste(w, "List3"), "AT_104-007");
    klick(w, "starten");
    ASSERT_EQ(liste(w, "List1")->count(), 7);
    meldungen.liste.clear();
    meldungen.antwort = platform::No;
    speichernAls(w, "Lotto2");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::ueberschreiben));
    EXPECT_EQ(c<QLineEdit>(w, "Text1")->text(), "Lotto2");
    // Answering No leaves the other window's 30-tip file untouched and keeps the typed name and
    // the listed tips.
    EXPECT_EQ(o.lesen("/Spiele/AT_lotto2.dat").size(), 30 * 14);
    EXPECT_EQ(liste(w, "List1")->count(), 7);
    meldungen.antwort = platform::Yes;
    // Return in the name box retries the save. Answering Yes replaces the file, and the game takes
    // the new letter case (AT_Lotto2 instead of AT_lotto2).
    QTest::keyClick(c<QLineEdit>(w, "Text1"), Qt::Key_Return);
    EXPECT_EQ(o.lesen("/Spiele/AT_Lotto2.dat").size(), 7 * 14);
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/AT_lotto2.dat")));
    EXPECT_EQ(pool::gespeicherteSpiele(o.pfad(), "AT_"), (QStringList{"AT_Lotto1", "AT_Lotto2"}));

    // The same name again: a shorter game leaves nothing of the longer one.
    klick(w, "Option2_2");
    auswaehlen(liste(w, "List3"), "AT_104-007");
    klick(w, "starten");
    speichernAls(w, "Lotto1");
    // Saving 7 tips under an existing name leaves a file of exactly 7 × 14 characters, so nothing
    // of the 150 tips remains.
    EXPECT_EQ(o.lesen("/Spiele/AT_Lotto1.dat").size(), 7 * 14);
    EXPECT_EQ(liste(w, "List4")->findItems("AT_Lotto1", Qt::MatchExactly).size(), 1);
}

TEST_F(Bauer, NamenNurAusBuchstabenUndZiffern)
{
    starten(1, bis(7));
    auto* w = vollesSystem();
    klick(w, "speichern");
    auto* t1 = c<QLineEdit>(w, "Text1");
    // Underscore and exclamation mark are dropped; letters and digits are kept.
    QTest::keyClicks(t1, "Ab_1!");
    EXPECT_EQ(t1->text(), "Ab1");
    // Names are capped at eight characters, so only "cdefg" fits after "Ab1".
    QTest::keyClicks(t1, "cdefghij");
    EXPECT_EQ(t1->text(), "Ab1cdefg");
    // A single Backspace empties the box entirely.
    QTest::keyClick(t1, Qt::Key_Backspace);
    EXPECT_EQ(t1->text(), "");
    QApplication::clipboard()->setText("Ab_1!");
    t1->paste();
    EXPECT_EQ(t1->text(), "Ab1");
    t1->clear();
    // Pasting is filtered the same way: slashes and dots go, and "Ab1xyzuvw" is cut to eight
    // characters.
    QApplication::clipboard()->setText("Ab_1!/../xyzuvw");
    t1->paste();
    EXPECT_EQ(t1->text(), "Ab1xyzuv");
    QApplication::clipboard()->clear();
}

TEST_F(Bauer, FehlgeschlagenesSpeichernBehaeltAlles)
{
    starten(1, bis(7));
    auto* w = vollesSystem();
    // A folder stands where the game would go.
    QDir().mkpath(o.pfad("/Spiele/AT_Fehl.dat"));
    speichernAls(w, "Fehl");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::ueberschreiben));
    ASSERT_FALSE(meldungen.liste.empty());
    EXPECT_EQ(meldungen.liste.back().first, platform::Error);
    EXPECT_TRUE(meldungen.letzte().contains("Fehl"));
    EXPECT_FALSE(meldungen.enthaelt(core::StandardMessage::gespeichert("Fehl")));
    // The failed save keeps the work file, the typed name and the listed tips.
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 7 * 12);
    EXPECT_EQ(c<QLineEdit>(w, "Text1")->text(), "Fehl");
    EXPECT_EQ(liste(w, "List1")->count(), 7);
    EXPECT_TRUE(QFileInfo(o.pfad("/Spiele/AT_Fehl.dat")).isDir());
}

TEST_F(Bauer, GrossesSpielLadenUndWiederSpeichern)
{
    starten(2, bis(10), {3, 7});
    QByteArray spiel;
    for (int t = 0; t < 40000; ++t)
        spiel += QByteArray("0102030405").left(8) + QByteArray::number(5 + t % 30).rightJustified(2, '0') + "0307";
    o.schreiben("/Spiele/EU_Gross.dat", spiel);
    auto* w = oeffnen(true);
    auto* l2 = liste(w, "List2");
    laden(l2, "EU_Gross");
    // Only the first 32730 tips fit in the list, and a message says so.
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::nurErste32730));
    auto* l1 = liste(w, "List1");
    ASSERT_EQ(l1->count(), 32730);
    EXPECT_EQ(l1->item(0)->text(), "  01  02  03  04  05            03   07");
    // The counts still show all 40,000 tips.
    EXPECT_EQ(text(w, "Label9_4"), "40.000 ");
    EXPECT_EQ(text(w, "Text3"), "40.000 ");
    // The window takes its numbers from the loaded game, 1..34, not from the 10-number pool.
    EXPECT_EQ(text(w, "Label1"), "34");
    EXPECT_EQ(text(w, "Label4"), "2");
    EXPECT_EQ(c<QLabel>(w, "StZahlen_7")->text(), "7");
    EXPECT_EQ(text(w, "Text1"), "EU_Gross");
    EXPECT_FALSE(l2->isEnabled());
    EXPECT_FALSE(c<QPushButton>(w, "starten")->isEnabled());
    // The loaded game is copied unchanged into the EuroMillionen work file.
    EXPECT_EQ(o.lesen("/Spiele/tempeu.dat"), spiel);
    // A loaded game is saved again after a reduction; one that keeps every tip changes nothing.
    EXPECT_FALSE(c<QPushButton>(w, "speichern")->isEnabled());
    klick(w, "reduzieren");
    // starten() wrote an empty filter for game 2, so no tip is dropped.
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::keineReduzierung));
    EXPECT_EQ(l1->count(), 32730);
    speichernAls(w, "Wieder");
    // The saved game matches the loaded one byte for byte.
    EXPECT_EQ(o.lesen("/Spiele/EU_Wieder.dat"), spiel);
}

TEST_F(Bauer, EuroDreamsBehaeltGeladeneTraumzahlen)
{
    starten(4, bis(7), {2, 4});
    // Two stored tips whose last two characters are 05 and 01.
    o.schreiben("/Spiele/DR_Alt.dat", QByteArray("01020304050605") + "01020304050701");
    // A fixed seed makes the random choices of this test repeat.
    core::zufallSetzen(11);
    auto* w = oeffnen();
    // Game 4's number grid has no field 41, and its extra-number fields are shown.
    EXPECT_FALSE(c<QLabel>(w, "Zah_41")->isVisibleTo(w));
    EXPECT_TRUE(c<QLabel>(w, "StZahlen_1")->isVisibleTo(w));
    EXPECT_EQ(c<QLabel>(w, "StZahlen_4")->text(), "4");
    klick(w, "Check1");
    klick(w, "starten");
    ASSERT_EQ(liste(w, "List1")->count(), 7);
    EXPECT_EQ(liste(w, "List1")->item(0)->text(), "  01  02  03  04  05  06");
    // While built, a tip's extra position in the work file is "00".
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").left(14), "01020304050600");
    speichernAls(w, "Neu");
    const QByteArray neu = o.lesen("/Spiele/DR_Neu.dat");
    ASSERT_EQ(neu.size(), 7 * 14);
    for (int t = 0; t < 7; ++t)
        EXPECT_TRUE(neu.mid(t * 14 + 12, 2) == "02" || neu.mid(t * 14 + 12, 2) == "04");

    auto* l4 = liste(w, "List4");
    laden(l4, "DR_Alt");
    ASSERT_EQ(liste(w, "List1")->count(), 2);
    // A loaded game shows its stored extra number, 05 for the first tip.
    EXPECT_EQ(liste(w, "List1")->item(0)->text(), "  01  02  03  04  05  06                   05");
    klick(w, "reduzieren");
    speichernAls(w, "Alt2");
    // Reducing and saving again keeps the stored extra numbers, so the file matches byte for byte.
    EXPECT_EQ(o.lesen("/Spiele/DR_Alt2.dat"), o.lesen("/Spiele/DR_Alt.dat"));
}

TEST_F(Bauer, BeideFensterBauenNebeneinander)
{
    starten(1, bis(7));
    // Game 2 pool 20..25 with stars 1..3. Its full system has C(6, 5) = 6 rows.
    ASSERT_TRUE(pool::poolSpeichern(o.pfad(), 2, pool::Zahlenpool{bis(6, 20), {1, 2, 3}}));
    auto* a = vollesSystem();
    ASSERT_EQ(liste(a, "List1")->count(), 7);
    const QByteArray vorher = o.lesen("/Spiele/temp.dat");
    // The main window switches to EuroMillionen and opens its builder beside the first.
    core::modul().spielWechseln(2);
    auto* e = vollesSystem(true);
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
    // Six tips of 14 characters each in Form48's own work file, while the Form38 work file keeps
    // its bytes.
    ASSERT_EQ(liste(e, "List1")->count(), 6);
    EXPECT_EQ(o.lesen("/Spiele/tempeu.dat").size(), 6 * 14);
    EXPECT_EQ(text(e, "Label9_4"), "6 ");
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"), vorher);
    // The Euro guarantee file uses the same size-and-class naming under the EU subfolder: 6
    // numbers, class 5.
    EXPECT_EQ(o.lesen("/Garantie/EU/065.ega").size(), 6 * 12);
    speichernAls(e, "Euro7");
    EXPECT_EQ(o.lesen("/Spiele/EU_Euro7.dat").size(), 6 * 14);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"), vorher);
    speichernAls(a, "Lotto");
    EXPECT_EQ(o.lesen("/Spiele/AT_Lotto.dat").size(), 7 * 14);
    e->close();
    // Only the explicitly saved Euro game is listed. Closing Form48 creates no other EU_ game.
    EXPECT_EQ(pool::gespeicherteSpiele(o.pfad(), "EU_"), QStringList{"EU_Euro7"});
}

TEST_F(Bauer, NachSpielwechselVerweigert)
{
    starten(1, bis(7));
    auto* w = vollesSystem();
    klick(w, "neues");
    klick(w, "Check1");
    // After the main window switches to Lotto Plus, each action that needs this window's game
    // refuses with one error.
    core::modul().spielWechseln(3);
    for (const char* knopf : {"starten", "Spzahlen", "Filter"}) {
        meldungen.liste.clear();
        klick(w, knopf);
        EXPECT_EQ(meldungen.liste.size(), 1u) << knopf;
        EXPECT_TRUE(meldungen.enthaelt(platform::Error, core::StandardMessage::spielGewechselt)) << knopf;
    }
    // A game file written afterwards does not reach the tip list.
    o.schreiben("/Spiele/AT_Alt.dat", QByteArray("01020304050600"));
    EXPECT_EQ(liste(w, "List1")->count(), 0);
}

TEST_F(Bauer, NachSpielwechselWirdUnterDemEigenenPraefixGespeichert)
{
    starten(1, bis(7));
    auto* w = vollesSystem();
    // The window keeps the AT_ prefix of its own game even after the main window switches to Lotto
    // Plus.
    core::modul().spielWechseln(3);
    speichernAls(w, "Erst");
    EXPECT_EQ(o.lesen("/Spiele/AT_Erst.dat").size(), 7 * 14);
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/LP_Erst.dat")));
}

TEST_F(Bauer, EuroFremdsystemBrauchtAuswahlUndPassendenPool)
{
    // Pool 3..10 with stars 1 and 12. EU_083-000 is the Euro system for 8 numbers; each row has
    // two blank characters where the stars go.
    starten(2, bis(8, 3), {1, 12});
    o.schreiben("/Fremd/EU_083-000.frd", QByteArray("0102030405  ") + "0408060705  ");
    o.schreiben("/Fremd/AT_083-000.frd", QByteArray("010203040506"));
    auto* w = ohneFilter(true);
    klick(w, "Option2_2");
    auto* l3 = liste(w, "List3");
    ASSERT_EQ(l3->count(), 1);
    // No entry is current, so starting reports that no system was chosen and builds nothing.
    EXPECT_EQ(l3->currentItem(), nullptr);
    klick(w, "starten");
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, "kein Platzhalter gewählt "));
    EXPECT_EQ(liste(w, "List1")->count(), 0);

    klick(w, "Option2_2");
    auswaehlen(l3, "EU_083-000");
    // Clicking the selected entry shows its row count in Label6.
    QTest::mouseClick(l3->viewport(), Qt::LeftButton, {}, l3->visualItemRect(l3->currentItem()).center());
    EXPECT_EQ(text(w, "Label6"), "2 ");
    meldungen.liste.clear();
    klick(w, "starten");
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
    auto* l1 = liste(w, "List1");
    ASSERT_EQ(l1->count(), 2);
    // Positions 1..5 and 4 8 6 7 5 of pool 3..10 give 3..7 and, sorted, 6..10. The pool's stars 01
    // and 12 are added to each.
    EXPECT_TRUE(l1->item(0)->text().startsWith("  03  04  05  06  07            01   12"));
    EXPECT_TRUE(l1->item(1)->text().startsWith("  06  07  08  09  10            01   12"));
    klick(w, "neues");

    // The pool grows to 9 while the foreign list still offers the 8-number system.
    klick(w, "Option2_2");
    auswaehlen(l3, "EU_083-000");
    poolImEditor(w, 2, pool::Zahlenpool{bis(9, 3), {1, 12}});
    EXPECT_EQ(text(w, "Label1"), "9");
    meldungen.liste.clear();
    klick(w, "starten");
    ASSERT_EQ(meldungen.liste.size(), 1u);
    // The message names the system's size with two digits.
    EXPECT_EQ(meldungen.letzte(), "Dieses Spiel benötigt 08 Spielzahlen ");
}

TEST_F(Bauer, GespeichertesSpielMitF2Loeschen)
{
    starten(1, bis(7));
    o.schreiben("/Spiele/AT_Eins.dat", QByteArray("01020304050600"));
    o.schreiben("/Spiele/AT_Zwei.dat", QByteArray("01020304050600"));
    o.schreiben("/Spiele/EU_Drei.dat", QByteArray("01020304050102"));
    auto* w = oeffnen();
    auto* l4 = liste(w, "List4");
    // Only this game's AT_ entries are listed; EU_Drei is not.
    ASSERT_EQ(l4->count(), 2);
    auswaehlen(l4, "AT_Eins");
    meldungen.antwort = platform::No;
    QTest::keyClick(l4, Qt::Key_F2);
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::spielLoeschen));
    EXPECT_EQ(l4->count(), 2);
    EXPECT_TRUE(QFile::exists(o.pfad("/Spiele/AT_Eins.dat")));
    meldungen.antwort = platform::Yes;
    QTest::keyClick(l4, Qt::Key_F2);
    EXPECT_EQ(l4->count(), 1);
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/AT_Eins.dat")));
    // After the delete, no entry stays selected.
    EXPECT_EQ(l4->selectedItems().size(), 0);
}

TEST_F(Bauer, EscapeBrichtBauUndAnwendenOhneRestAb)
{
    starten(1, bis(45));
    auto* w = ohneFilter();
    // Escape pressed once while the run goes on.
    const auto escapeImLauf = [&] {
        // The hook clears itself before sending Escape, so it fires once and not at every later
        // call.
        w->laufHaken = [&] {
            w->laufHaken = {};
            QTest::keyClick(w, Qt::Key_Escape);
        };
    };
    // Building the system (8,145,060 rows): cancelled, no file of it remains.
    escapeImLauf();
    klick(w, "starten");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::abbrechen));
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::keineTipps));
    // No guarantee file, hidden or not, is left from the cancelled build.
    EXPECT_TRUE(QDir(o.pfad("/Garantie")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(liste(w, "List1")->count(), 0);

    // Applying a stored system: cancelled, no tip remains.
    ASSERT_EQ(systems::systemBauen(45, 6, 6, o.pfad("/Garantie/456.gar")), systems::BauErgebnis::Gebaut);
    meldungen.liste.clear();
    escapeImLauf();
    klick(w, "starten");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::abbrechen));
    EXPECT_EQ(liste(w, "List1")->count(), 0);
    // The work file remains but is empty.
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 0);
    EXPECT_TRUE(c<QPushButton>(w, "starten")->isEnabled());
}

// In the list of saved games a click only marks a game; Enter loads it.
TEST_F(Bauer, KlickMarkiertEinSpielEnterLaedtEs)
{
    starten(1, bis(7));
    o.schreiben("/Spiele/AT_Probe.dat", QByteArray("01020304050600") + "07080910111200");
    auto* w = oeffnen();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(w));
    auto* l4 = liste(w, "List4");
    ASSERT_EQ(l4->count(), 1);
    const QPoint mitte = l4->visualItemRect(l4->item(0)).center();
    // A single click and a double click both only select; neither loads.
    QTest::mouseClick(l4->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(l4->viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_TRUE(l4->item(0)->isSelected());
    EXPECT_EQ(liste(w, "List1")->count(), 0);
    EXPECT_TRUE(l4->isEnabled());
    // Enter loads the game's two tips and locks the game list.
    QTest::keyClick(l4, Qt::Key_Return);
    EXPECT_EQ(liste(w, "List1")->count(), 2);
    EXPECT_FALSE(l4->isEnabled());
    EXPECT_TRUE(meldungen.liste.empty()) << qPrintable(meldungen.letzte());
}

TEST_F(Bauer, LadenEinesVerschwundenenSpielsMeldetDenFehler)
{
    starten(1, bis(7));
    o.schreiben("/Spiele/AT_Weg.dat", QByteArray("01020304050600"));
    auto* w = oeffnen();
    // The file is removed after the window has listed it, so the load finds it missing.
    QFile::remove(o.pfad("/Spiele/AT_Weg.dat"));
    auto* l4 = liste(w, "List4");
    laden(l4, "AT_Weg");
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
    EXPECT_TRUE(meldungen.letzte().contains("AT_Weg.dat"));
    EXPECT_EQ(liste(w, "List1")->count(), 0);
    EXPECT_TRUE(l4->isEnabled());
    EXPECT_TRUE(c<QPushButton>(w, "starten")->isEnabled());
    // The pool's seven numbers stay shown after the failed load.
    EXPECT_EQ(text(w, "Label1"), "7");
}

// A game the user may read but not write loads as any other; one that cannot be
// read says why and leaves the list empty, the game list ready for another.
TEST_F(BauerLesen, SpielNurLesbarLaedtUnlesbaresSagtWarum)
{
    starten(1, bis(7));
    const QString pfad = o.pfad("/Spiele/AT_Probe.dat");
    const QByteArray probe = "01020304050600" "07080910111200";
    arbeitsdateiDesLesers();
    // Each read case prepares the game file. leseFallSpielen opens the window, then runs the load.
    // A case for which it returns false is skipped.
    for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
        SCOPED_TRACE(fall.name);
        systems::Spielbauer* w = nullptr;
        QListWidget* l4 = nullptr;
        meldungen.liste.clear();
        if (!testhilfe::leseFallSpielen(
                fall, pfad, probe,
                [&] {
                    w = oeffnen();
                    l4 = liste(w, "List4");
                },
                [&] { laden(l4, "AT_Probe"); }))
            continue;
        if (fall.lesbar()) {
            EXPECT_TRUE(meldungen.liste.empty());
            EXPECT_EQ(liste(w, "List1")->count(), 2);
            // A loaded game shows its own twelve numbers, not the pool's seven.
            EXPECT_EQ(text(w, "Label1"), "12");
            EXPECT_FALSE(l4->isEnabled());
            // Reading a game leaves its file unchanged.
            EXPECT_EQ(o.lesen("/Spiele/AT_Probe.dat"), probe);
        } else {
            // A Kurz case (short read) has the short "cannot be read" text. Other cases take their
            // text from spielMeldung.
            const QString meldung = fall.art == testhilfe::LeseFall::Kurz
                ? QStringLiteral("Die Datei '%1' kann nicht gelesen werden ").arg(QDir::toNativeSeparators(pfad))
                : testhilfe::spielMeldung(fall, pfad);
            EXPECT_EQ(meldungen.liste, (std::vector<std::pair<int, QString>>{{platform::Error, meldung}}));
            EXPECT_EQ(liste(w, "List1")->count(), 0);
            EXPECT_TRUE(l4->isEnabled());
            EXPECT_EQ(text(w, "Label1"), "7");
        }
        w->close();
    }
}

// An own system the user may read but not write builds tips as any other; one
// that cannot be read, or only in part, says why and builds none.
TEST_F(BauerLesen, EigenesSystemNurLesbarBautUnlesbaresSagtWarum)
{
    starten(1, bis(12, 5));
    const QString pfad = o.pfad("/Fremd/AT_124-527.frd");
    const QByteArray system = QByteArray("050103020406") + "070809101112" + "010203040506";
    arbeitsdateiDesLesers();
    for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
        SCOPED_TRACE(fall.name);
        systems::Spielbauer* w = nullptr;
        meldungen.liste.clear();
        if (!testhilfe::leseFallSpielen(
                fall, pfad, system,
                [&] {
                    w = oeffnen();
                    klick(w, "Option2_2");
                    klick(w, "Check1");
                },
                [&] { klick(w, "starten"); }))
            continue;
        if (fall.lesbar()) {
            EXPECT_TRUE(meldungen.liste.empty());
            ASSERT_EQ(liste(w, "List1")->count(), 3);
            // The second row, positions 7..12 of pool 5..16, gives 11..16.
            EXPECT_EQ(liste(w, "List1")->item(1)->text(), "  11  12  13  14  15  16");
            EXPECT_EQ(o.lesen("/Fremd/AT_124-527.frd"), system);
        } else {
            const QString datei = QDir::toNativeSeparators(pfad);
            const QString meldung = fall.art == testhilfe::LeseFall::Kurz
                ? QStringLiteral("Die Datei '%1' kann nicht gelesen werden ").arg(datei)
                : QStringLiteral("Die Datei '%1' kann nicht geöffnet werden (%2) ").arg(datei, fall.grund);
            EXPECT_EQ(meldungen.liste, (std::vector<std::pair<int, QString>>{{platform::Error, meldung}}));
            EXPECT_EQ(liste(w, "List1")->count(), 0);
        }
        w->close();
    }
}

namespace {

// Whose game or folder stands in the way: the user's own without its write
// right, or root's, the window used as "nobody".
struct Schutz {
    const char* was;
    bool fremd;
};

class BauerGeschuetzt : public BauerLesen, public ::testing::WithParamInterface<Schutz> {
protected:
    // Collects the texts of all list entries in order, so whole lists can be compared.
    static QStringList zeilen(const QListWidget* l)
    {
        QStringList z;
        for (int i = 0; i < l->count(); ++i)
            z.append(l->item(i)->text());
        return z;
    }
    // The reason a barred file or folder gets, as its owner is.
    QString grund(const QString& pfad, bool ordner) const
    {
        const QString was = ordner ? QStringLiteral("Der Ordner") : QStringLiteral("Die Datei");
        const QString recht = ordner ? QStringLiteral("ihn") : QStringLiteral("sie");
        // The parameter picks the expected reason: root's ownership, or a missing write right on
        // the user's own file or folder.
        if (GetParam().fremd)
            return QStringLiteral("%1 \"%2\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für %3")
                .arg(was, pfad, recht);
        return QStringLiteral("%1 \"%2\" ist schreibgeschützt: das Schreibrecht für %3 fehlt").arg(was, pfad, recht);
    }
};

} // namespace

// A save never replaces or removes a game the user may not write, in whatever
// letter case it is named: refused before the question, with the reason a save
// under its exact name gets, nothing written or removed, the name kept.
TEST_P(BauerGeschuetzt, SpeichernErsetztKeinGeschuetztesSpielInIrgendeinerSchreibweise)
{
    // Handing a file to root needs root, so the root case is skipped for other users.
    if (GetParam().fremd && ::geteuid() != 0)
        GTEST_SKIP() << "root's game needs root";
    starten(1, bis(7));
    const QByteArray geschuetzt = QByteArray("01020304050600").repeated(3);
    const QByteArray frei = QByteArray("07080910111200").repeated(2);
    o.schreiben("/Spiele/AT_Probe.dat", geschuetzt);
    o.schreiben("/Spiele/AT_PROBE.dat", frei); // the user's to write: only AT_Probe stands in the way
    auto* w = vollesSystem();
    auto* l4 = liste(w, "List4");
    const QStringList eintraege = {"AT_PROBE", "AT_Probe"};
    // Both names are listed, in this order.
    ASSERT_EQ(zeilen(l4), eintraege);
    const QByteArray arbeit = o.lesen("/Spiele/temp.dat");
    ASSERT_EQ(arbeit.size(), 7 * 12);
    const QString pfad = o.pfad("/Spiele/AT_Probe.dat");
    const bool fremd = GetParam().fremd;
    // In the user's own case, only AT_Probe.dat loses its write right. The second list names the
    // folder, the work file and AT_PROBE.dat.
    const testhilfe::OhneSchreibrecht schutz(fremd ? QStringList{} : QStringList{pfad},
                                             {o.pfad("/Spiele"), o.pfad("/Spiele/temp.dat"), o.pfad("/Spiele/AT_PROBE.dat")},
                                             fremd);
    ASSERT_TRUE(schutz.ok());
    auto* t1 = c<QLineEdit>(w, "Text1");
    klick(w, "speichern");
    meldungen.antwort = platform::Yes;
    // The game itself, another letter case of both, and the exact name of the one the user may write.
    for (const char* name : {"Probe", "probe", "PROBE", "pRoBe"}) {
        SCOPED_TRACE(name);
        meldungen.liste.clear();
        ASSERT_TRUE(t1->isEnabled());
        t1->clear();
        QTest::keyClicks(t1, name);
        QTest::keyClick(t1, Qt::Key_Return);
        // Every name is refused with the reason naming AT_Probe.dat, even "PROBE", which exactly
        // names the writable file.
        EXPECT_EQ(meldungen.liste, (std::vector<std::pair<int, QString>>{
                                       {platform::Error, core::spielNichtGespeichert(name, grund(pfad, false))}}));
        EXPECT_EQ(o.lesen("/Spiele/AT_Probe.dat"), geschuetzt);
        EXPECT_EQ(o.lesen("/Spiele/AT_PROBE.dat"), frei);
        EXPECT_EQ(o.lesen("/Spiele/temp.dat"), arbeit);
        // No file is added, removed or renamed in the games folder.
        EXPECT_EQ(QDir(o.pfad("/Spiele")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"AT_PROBE.dat", "AT_Probe.dat", "temp.dat"}));
        EXPECT_EQ(zeilen(l4), eintraege);
        EXPECT_EQ(t1->text(), name);
        EXPECT_EQ(liste(w, "List1")->count(), 7);
    }
}

// F2 in the game list of a folder the user may not write: the reason names the
// folder, and the game stays listed and on disk.
TEST_P(BauerGeschuetzt, SpielLoeschenImGesperrtenOrdnerSagtWarum)
{
    if (GetParam().fremd && ::geteuid() != 0)
        GTEST_SKIP() << "root's folder needs root";
    starten(1, bis(7));
    const QByteArray spiel = QByteArray("01020304050600").repeated(3);
    o.schreiben("/Spiele/AT_Probe.dat", spiel);
    o.schreiben("/Spiele/AT_Zweit.dat", spiel);
    auto* w = oeffnen();
    auto* l4 = liste(w, "List4");
    const QString spiele = o.pfad("/Spiele");
    const bool fremd = GetParam().fremd;
    // In the own case, the games folder loses its write right. The game file itself is named in
    // the second list.
    const testhilfe::OhneSchreibrecht schutz(fremd ? QStringList{} : QStringList{spiele}, {o.pfad("/Spiele/AT_Probe.dat")},
                                             fremd);
    ASSERT_TRUE(schutz.ok());
    auswaehlen(l4, "AT_Probe");
    meldungen.antwort = platform::Yes;
    QTest::keyClick(l4, Qt::Key_F2);
    // The question comes first and is answered Yes. The delete then fails with one error whose
    // reason names the folder.
    EXPECT_EQ(meldungen.liste,
              (std::vector<std::pair<int, QString>>{
                  {platform::Question, core::StandardMessage::spielLoeschen},
                  {platform::Error, QStringLiteral("'AT_Probe' konnte nicht gelöscht werden (%1). ").arg(grund(spiele, true))}}));
    EXPECT_EQ(zeilen(l4), (QStringList{"AT_Probe", "AT_Zweit"}));
    ASSERT_NE(l4->currentItem(), nullptr);
    EXPECT_EQ(l4->currentItem()->text(), "AT_Probe");
    EXPECT_EQ(o.lesen("/Spiele/AT_Probe.dat"), spiel);
}

// Loading a game into a games folder the user may not write, where the work
// file is not there yet: the reason names the folder and whose it is, the tip
// list stays empty and the game list ready for another; nothing is made there.
TEST_P(BauerGeschuetzt, SpielLadenImGesperrtenOrdnerNenntDenOrdner)
{
    if (GetParam().fremd && ::geteuid() != 0)
        GTEST_SKIP() << "root's folder needs root";
    starten(1, bis(7));
    const QByteArray spiel = QByteArray("01020304050600") + "07080910111200";
    o.schreiben("/Spiele/AT_Probe.dat", spiel);
    auto* w = oeffnen();
    auto* l4 = liste(w, "List4");
    const QString spiele = o.pfad("/Spiele");
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    // Removing the work file means the load has to create it in the barred folder.
    QFile::remove(arbeit);
    const bool fremd = GetParam().fremd;
    {
        // The game is the user's, to read: only the folder stands in the way.
        const testhilfe::OhneSchreibrecht schutz(fremd ? QStringList{} : QStringList{spiele},
                                                 {o.pfad("/Spiele/AT_Probe.dat")}, fremd);
        ASSERT_TRUE(schutz.ok());
        // The load runs inside the block, while the folder is barred.
        laden(l4, "AT_Probe");
    }
    EXPECT_EQ(meldungen.liste,
              (std::vector<std::pair<int, QString>>{
                  {platform::Error, QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2 ").arg(arbeit, grund(spiele, true))}}));
    EXPECT_EQ(liste(w, "List1")->count(), 0);
    EXPECT_TRUE(l4->isEnabled());
    EXPECT_EQ(zeilen(l4), QStringList{"AT_Probe"});
    // Nothing, hidden or not, is created in the folder.
    EXPECT_EQ(QDir(spiele).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"AT_Probe.dat"});
    EXPECT_EQ(o.lesen("/Spiele/AT_Probe.dat"), spiel);
}

// Each test case is named after the parameter's was text.
INSTANTIATE_TEST_SUITE_P(Bauer, BauerGeschuetzt,
                         ::testing::Values(Schutz{"schreibgeschuetzt", false}, Schutz{"fremd", true}),
                         [](const ::testing::TestParamInfo<Schutz>& i) { return std::string(i.param.was); });

TEST_F(Bauer, ListeZeigtHoechstens32730TippsZaehltAberAlle)
{
    starten(1, bis(20));
    auto* w = vollesSystem();
    auto* l1 = liste(w, "List1");
    // C(20, 6) = 38,760 rows, of which the list shows the first 32730.
    ASSERT_EQ(l1->count(), 32730);
    EXPECT_EQ(text(w, "Text3"), "38.760 ");
    // 38,760 × 1.20 = 46,512.00.
    EXPECT_EQ(text(w, "Text2"), "46.512,00 ");
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 38760 * 12);
    // Deleting a listed tip brings the next one of the work file into the list.
    const QByteArray naechster = o.lesen("/Spiele/temp.dat").mid(32730 * 12, 12);
    l1->setCurrentRow(5);
    QTest::keyClick(l1, Qt::Key_F2);
    ASSERT_EQ(l1->count(), 32730);
    // The tip after the last listed one moves up into the list. It is built with "00" appended to
    // match a stored tip's layout.
    EXPECT_EQ(l1->item(32729)->text(), systems::tippZeile(QByteArray(naechster + "00").constData(), false, false));
    // One tip fewer: 38,759 × 1.20 = 46,510.80, with the count shown unformatted.
    EXPECT_EQ(text(w, "Text3"), "38759");
    EXPECT_EQ(text(w, "Text2"), "46.510,80 ");
}

TEST_F(Bauer, GarantieklassenVonZwoelfZahlen)
{
    starten(1, bis(12, 30));
    auto* w = ohneFilter();
    auto* l1 = liste(w, "List1");
    struct Fall {
        const char* klasse;
        const char* name;
        int tipps;
        const char* einsatz;
    } faelle[] = {{"Option3_3", "123", 4, "4,80 "},
                  {"Option3_4", "124", 10, "12,00 "},
                  {"Option3_5", "125", 68, "81,60 "},
                  {"Option3_6", "126", 924, "1.108,80 "}};
    // Classes 3..6 on the 12-number pool 30..41 give 4, 10, 68 and 924 rows. Each is stored as 12
    // plus its class digit, listed in List2 and priced at 1.20 a tip.
    for (const Fall& f : faelle) {
        klick(w, f.klasse);
        klick(w, "starten");
        EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
        ASSERT_EQ(l1->count(), f.tipps) << f.name;
        EXPECT_EQ(text(w, "Text3"), QString::number(f.tipps) + " ");
        // The size label uses the same mask with thousands separators and a trailing space.
        EXPECT_EQ(text(w, "Label9_4"), core::formatMaske(f.tipps, "##,###,### "));
        EXPECT_EQ(text(w, "Text2"), f.einsatz);
        EXPECT_EQ(o.lesen(QStringLiteral("/Garantie/") + f.name + ".gar").size(), f.tipps * 12);
        EXPECT_EQ(liste(w, "List2")->findItems(f.name, Qt::MatchExactly).size(), 1);
        klick(w, "neues");
    }
    // The 4er rows: positions 1 2 3 4 5 6 and 1 2 3 7 8 9 of the pool 30..41.
    klick(w, "Option3_4");
    klick(w, "starten");
    EXPECT_EQ(l1->item(0)->text(), "  30  31  32  33  34  35");
    EXPECT_EQ(l1->item(1)->text(), "  30  31  32  36  37  38");
    // The four loop runs left four stored systems.
    EXPECT_EQ(liste(w, "List2")->count(), 4);
}

TEST_F(Bauer, EscapeBeimGarantiebauLaesstWederDateiNochEintrag)
{
    starten(1, bis(45));
    auto* w = ohneFilter();
    klick(w, "Option3_5");
    // The posted Escape waits in the event queue and reaches the window only while the build
    // processes events.
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    klick(w, "starten");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::abbrechen));
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::keineTipps));
    EXPECT_TRUE(QDir(o.pfad("/Garantie")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The cancelled 45-number class-5 system is neither stored nor listed.
    EXPECT_TRUE(liste(w, "List2")->findItems("455", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(liste(w, "List1")->count(), 0);
}

TEST_F(Bauer, EuroGarantieVonZehnZahlen)
{
    // Pool 41..50 with stars 2 and 9.
    starten(2, bis(10, 41), {2, 9});
    auto* w = ohneFilter(true);
    klick(w, "Option3_3");
    klick(w, "starten");
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
    auto* l1 = liste(w, "List1");
    ASSERT_EQ(l1->count(), 6);
    EXPECT_EQ(l1->item(0)->text(), "  41  42  43  44  45            02   09");
    EXPECT_EQ(text(w, "Label9_4"), "6 ");
    // The stored Euro row holds positions 01..05 and two blank star places; the pool's numbers and
    // stars fill them when shown.
    EXPECT_EQ(o.lesen("/Garantie/EU/103.ega").left(12), "0102030405  ");
    EXPECT_EQ(liste(w, "List3")->findItems("103", Qt::MatchExactly).size(), 1);
}

TEST_F(Bauer, GarantieUeberDieGefiltertenKombinationen)
{
    starten(1, bis(12, 30));
    auto* w = oeffnen();
    klick(w, "Option3_4");
    // With the filter on, Check2 builds the guarantee over the filtered combinations.
    klick(w, "Check2");
    EXPECT_EQ(c<QGroupBox>(w, "Garantie")->title(), "Garantie");
    klick(w, "starten");
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
    ASSERT_EQ(liste(w, "List1")->count(), 10);
    EXPECT_EQ(text(w, "Text3"), "10 ");
    // The label shows the 924 combinations examined. No guarantee file is written, because the
    // result depends on the filter.
    EXPECT_EQ(text(w, "Label9_4"), "924 ");
    EXPECT_TRUE(QDir(o.pfad("/Garantie")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(c<QPushButton>(w, "speichern")->isEnabled());

    // EuroMillionen: every tip gets a star pair; the examined count shows at the end.
    core::zufallSetzen(5);
    starten(2, bis(10, 41), {2, 9, 11});
    auto* e = oeffnen(true);
    klick(e, "Option3_3");
    klick(e, "Check2");
    klick(e, "starten");
    auto* l1 = liste(e, "List1");
    ASSERT_EQ(l1->count(), 6);
    // C(10, 5) = 252 combinations were examined for the Euro pool.
    EXPECT_EQ(text(e, "Label9_4"), "252 ");
    std::multiset<QString> paare;
    for (int i = 0; i < 6; ++i)
        paare.insert(l1->item(i)->text().right(7));
    // Each of the three star pairs from {2, 9, 11} appears on two of the six tips.
    EXPECT_EQ(paare, (std::multiset<QString>{"02   09", "02   09", "02   11", "02   11", "09   11", "09   11"}));
}

TEST_F(Bauer, ZufallstippsNachAnzahlOderEinsatz)
{
    starten(1, bis(12, 20));
    auto* w = ohneFilter();
    auto* t3 = c<QLineEdit>(w, "Text3");
    auto* t2 = c<QLineEdit>(w, "Text2");
    auto* l1 = liste(w, "List1");
    klick(w, "Option2_1");
    // Five random tips cost 5 × 1.20 = 6.00.
    QTest::keyClicks(t3, "5");
    klick(w, "starten");
    ASSERT_EQ(l1->count(), 5);
    EXPECT_EQ(text(w, "Text3"), "5 ");
    EXPECT_EQ(text(w, "Text2"), "6,00 ");
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 5 * 12);
    klick(w, "neues");

    klick(w, "Option2_1");
    // 6 tips cost 7.20, within the 7.50 stake; 7 tips would cost 8.40, so 6 are drawn.
    einsatzTippen(t2, "7.50");
    klick(w, "starten");
    EXPECT_EQ(l1->count(), 6);
    EXPECT_EQ(text(w, "Text2"), "7,20 ");
    klick(w, "neues");
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
}

TEST_F(Bauer, EinsatzMitKommaGetippt)
{
    // A stake typed the German way: the comma is the decimal point, not dropped.
    for (bool euro : {false, true}) {
        starten(euro ? 2 : 1, bis(12, 20), {1, 2, 3});
        auto* w = ohneFilter(euro);
        klick(w, "Option2_1");
        auto* t2 = c<QLineEdit>(w, "Text2");
        einsatzTippen(t2, euro ? "12,50" : "7,50");
        EXPECT_EQ(t2->text(), QString::fromLatin1(euro ? "12,50" : "7,50"));
        klick(w, "starten");
        EXPECT_EQ(liste(w, "List1")->count(), euro ? 5 : 6) << euro;
        EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
    }
}

// Lotto Plus tips cost the 6 aus 45 price plus the surcharge here as in every other window.
TEST_F(Bauer, LottoPlusMitAufschlag)
{
    starten(3, bis(8, 10));
    // Lotto Plus tips cost the game-1 price plus the game-3 surcharge: 1.20 + 0.70 = 1.90. C(8, 6)
    // = 28 tips then cost 53.20.
    core::modul().parameterAendern(1, [](core::ParameterRecord& r) { r.value1 = 1.2f; });
    core::modul().parameterAendern(3, [](core::ParameterRecord& r) { r.value1 = 0.7f; });
    auto* w = oeffnen();
    EXPECT_EQ(text(w, "Label9_4"), "28 ");
    EXPECT_EQ(text(w, "Text2"), "53,20 ");
    klick(w, "starten");
    EXPECT_EQ(liste(w, "List1")->count(), 28);
    EXPECT_EQ(text(w, "Text3"), "28 ");
    EXPECT_EQ(text(w, "Text2"), "53,20 ");
    klick(w, "neues");

    auto* t2 = c<QLineEdit>(w, "Text2");
    const struct { const char* einsatz; int tipps; const char* gezeigt; } faelle[] = {
        {"19", 10, "19,00 "},
        {"53,20", 28, "53,20 "}, // the stake of the whole system is still allowed
    };
    // A stake of 19 buys 19 / 1.90 = 10 tips. 53.20 buys all 28.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.einsatz);
        klick(w, "Option2_1");
        einsatzTippen(t2, f.einsatz);
        EXPECT_EQ(t2->text(), QString::fromLatin1(f.einsatz));
        klick(w, "starten");
        EXPECT_EQ(liste(w, "List1")->count(), f.tipps);
        EXPECT_EQ(text(w, "Text2"), f.gezeigt);
        klick(w, "neues");
    }
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
}

TEST_F(Bauer, ZufallOhnePreisGibtKeineTipps)
{
    starten(1, bis(12, 20));
    // With a price of zero, a stake buys no tips.
    core::modul().parameterAendern(1, [](core::ParameterRecord& r) { r.value1 = 0; });
    auto* w = oeffnen();
    klick(w, "Option2_1");
    auto* t2 = c<QLineEdit>(w, "Text2");
    t2->clear();
    QTest::keyClicks(t2, "12");
    klick(w, "starten");
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::keineTipps));
    EXPECT_EQ(liste(w, "List1")->count(), 0);
}

TEST_F(Bauer, ReduzierenZeigenVerwerfenUebernehmen)
{
    auto* w = hundertTippsGeladen();
    auto* l1 = liste(w, "List1");
    ASSERT_EQ(l1->count(), 100);
    // A loaded game can be reduced but cannot be saved unchanged.
    EXPECT_TRUE(c<QPushButton>(w, "reduzieren")->isEnabled());
    EXPECT_FALSE(c<QPushButton>(w, "speichern")->isEnabled());

    // No to the question: nothing happens.
    meldungen.antwort = platform::No;
    klick(w, "reduzieren");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::neuerFilter));
    EXPECT_FALSE(c<QPushButton>(w, "vorher")->isEnabled());
    meldungen.antwort = platform::Yes;

    // A filter that passes every tip, then one that passes none: nothing reduced.
    for (const QByteArray& f : {filterDatei({}), filterDatei({{pool::sumFrom, "200"}, {pool::sumTo, "250"}})}) {
        o.schreiben(pool::filterDateiRelativ(1), f);
        meldungen.liste.clear();
        klick(w, "reduzieren");
        EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::keineReduzierung));
        EXPECT_EQ(l1->count(), 100);
        EXPECT_EQ(text(w, "Text3"), "100 ");
        EXPECT_EQ(text(w, "Text2"), "120,00 ");
        EXPECT_FALSE(c<QPushButton>(w, "KueOK")->isEnabled());
        EXPECT_TRUE(c<QPushButton>(w, "speichern")->isEnabled());
        // temp1.dat holds an undecided reduction; none is made when nothing is dropped.
        EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/temp1.dat")));
    }

    // 40 of 100 pass: the user decides.
    o.schreiben(pool::filterDateiRelativ(1), filterDatei({{pool::sumFrom, "50"}, {pool::sumTo, "70"}}));
    klick(w, "reduzieren");
    // Only the 40 tips summing to 60 pass 50..70. The size label still shows the 100 of the game.
    ASSERT_EQ(l1->count(), 40);
    EXPECT_EQ(l1->item(0)->text(), "  01  02  03  04  05  45");
    EXPECT_EQ(text(w, "Text3"), "40 ");
    EXPECT_EQ(text(w, "Label9_4"), "100 ");
    EXPECT_TRUE(c<QPushButton>(w, "vorher")->isEnabled());
    EXPECT_TRUE(c<QPushButton>(w, "KueOK")->isEnabled());
    EXPECT_FALSE(c<QPushButton>(w, "speichern")->isEnabled());
    // The work file keeps all 100 tips until "KueOK".
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 100 * 12);

    // F2 while undecided: the tip leaves the reduction, the work file stays.
    l1->setCurrentRow(3);
    QTest::keyClick(l1, Qt::Key_F2);
    EXPECT_EQ(l1->count(), 39);
    // F2 removes the tip from temp1.dat only.
    EXPECT_EQ(o.lesen("/Spiele/temp1.dat").size(), 39 * 12);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 100 * 12);

    // "X" brings back the 100.
    klick(w, "vorher");
    EXPECT_EQ(l1->count(), 100);
    EXPECT_EQ(text(w, "Text3"), "100 ");
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/temp1.dat")));

    // A second "reduzieren" while undecided starts afresh from the work file.
    klick(w, "reduzieren");
    ASSERT_EQ(l1->count(), 40);
    o.schreiben(pool::filterDateiRelativ(1), filterDatei({{pool::pos6From, "1"}, {pool::pos6To, "10"}}));
    klick(w, "reduzieren");
    // A second reduction starts from all 100 tips again. The new filter keeps the 60 whose sixth
    // number is 6.
    ASSERT_EQ(l1->count(), 60);
    EXPECT_EQ(o.lesen("/Spiele/temp1.dat"), QByteArray("010203040506").repeated(60));

    // "OK": the reduction becomes the game; saving stores it.
    klick(w, "KueOK");
    EXPECT_EQ(text(w, "Label9_4"), "60 ");
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 60 * 12);
    EXPECT_FALSE(QFile::exists(o.pfad("/Spiele/temp1.dat")));
    EXPECT_FALSE(c<QPushButton>(w, "KueOK")->isEnabled());
    EXPECT_TRUE(c<QPushButton>(w, "reduzieren")->isEnabled());
    speichernAls(w, "Kurz");
    // The saved game holds the 60 tips of the reduction, each with "00" appended.
    EXPECT_EQ(o.lesen("/Spiele/AT_Kurz.dat"), QByteArray("01020304050600").repeated(60));
}

TEST_F(Bauer, MisslungenesOKBehaeltDieArbeitsdatei)
{
    auto* w = hundertTippsGeladen();
    o.schreiben(pool::filterDateiRelativ(1), filterDatei({{pool::sumFrom, "50"}, {pool::sumTo, "70"}}));
    klick(w, "reduzieren");
    ASSERT_EQ(liste(w, "List1")->count(), 40);
    // Removing the reduction file makes "KueOK" fail with one error.
    QFile::remove(o.pfad("/Spiele/temp1.dat"));
    meldungen.liste.clear();
    klick(w, "KueOK");
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 100 * 12);
    // After the failure, the work file still holds 100 tips and "vorher" can bring them back.
    EXPECT_TRUE(c<QPushButton>(w, "vorher")->isEnabled());
    klick(w, "vorher");
    EXPECT_EQ(liste(w, "List1")->count(), 100);
}

TEST_F(Bauer, EuroReduktionBehaeltDieSternpaare)
{
    starten(2, bis(8, 1), {4, 9});
    QByteArray spiel;
    for (int i = 0; i < 10; ++i)
        spiel += QByteArray(i % 2 ? "0102030445" : "0102030405") + QByteArray::number(i + 1).rightJustified(2, '0') +
                 "12";
    o.schreiben("/Spiele/EU_Zehn.dat", spiel);
    auto* w = oeffnen(true);
    auto* l2 = liste(w, "List2");
    laden(l2, "EU_Zehn");
    o.schreiben(pool::filterDateiRelativ(2), filterDatei({{pool::pos5From, "1"}, {pool::pos5To, "10"}}));
    klick(w, "reduzieren");
    auto* l1 = liste(w, "List1");
    // The position-5 filter 1..10 keeps the five even i tips. Row 1 is i = 2, with stars 03 and
    // 12.
    ASSERT_EQ(l1->count(), 5);
    EXPECT_EQ(l1->item(1)->text(), "  01  02  03  04  05            03   12");
    klick(w, "KueOK");
    // After "KueOK", the second tip of the work file keeps its star pair.
    EXPECT_EQ(o.lesen("/Spiele/tempeu.dat").mid(14, 14), "01020304050312");
}

TEST_F(Bauer, EchteZiehungenOhneBereitsGezogene)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    const std::vector<testhilfe::Ziehung> echt = testhilfe::echteZiehungen(1);
    // A pool of 15 holding the main numbers of the first two draws.
    std::set<int> menge;
    for (int i = 0; i < 2; ++i)
        for (int f = 0; f < 6; ++f)
            menge.insert(echt[static_cast<size_t>(i)].zahlen[static_cast<size_t>(f)]);
    // The pool is filled up with the lowest numbers not yet used until it holds 15.
    for (int z = 1; menge.size() < 15; ++z)
        menge.insert(z);
    const std::vector<int> zahlen(menge.begin(), menge.end());
    starten(1, zahlen);
    o.ziehungenSchreiben(1, echt);
    // Closing and restarting makes the module read the draw file just written.
    core::modul().dateienSchliessen();
    o.starten();
    std::set<QByteArray> gezogen;
    // Each draw's first six numbers, sorted and written as 12 characters, form the row a built tip
    // would have.
    for (const auto& z : echt) {
        std::vector<int> h(z.zahlen.begin(), z.zahlen.begin() + 6);
        std::sort(h.begin(), h.end());
        QByteArray s;
        for (int x : h)
            s += QByteArray::number(x).rightJustified(2, '0');
        gezogen.insert(s);
    }
    // Counts the 12-character rows of a work file that equal a drawn row.
    auto gezogeneIn = [&](const QByteArray& datei) {
        int n = 0;
        for (qsizetype r = 0; r + 12 <= datei.size(); r += 12)
            n += gezogen.count(datei.mid(r, 12)) ? 1 : 0;
        return n;
    };

    auto* w = oeffnen();
    // Built without the switch: the full system holds the drawn rows of the pool.
    klick(w, "starten");
    // C(15, 6) = 5005 rows without the switch.
    ASSERT_EQ(liste(w, "List1")->count(), 5005);
    const int drin = gezogeneIn(o.lesen("/Spiele/temp.dat"));
    // The first two draws lie wholly inside the pool, so their rows are in the full system.
    ASSERT_GE(drin, 2);

    // "ohne bereits gezogene Tipps" set: the reduction drops exactly them.
    core::modul().ohneGezogene = true;
    klick(w, "reduzieren");
    // With the switch on, reducing drops just the drawn rows.
    EXPECT_EQ(liste(w, "List1")->count(), 5005 - drin);
    klick(w, "KueOK");
    EXPECT_EQ(gezogeneIn(o.lesen("/Spiele/temp.dat")), 0);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), (5005 - drin) * 12);
    klick(w, "neues");

    // The 5er system and the guarantee over the filtered combinations hold no drawn row.
    klick(w, "Option3_5");
    klick(w, "starten");
    const qint64 system5 = liste(w, "List1")->count();
    EXPECT_GT(system5, 0);
    EXPECT_EQ(gezogeneIn(o.lesen("/Spiele/temp.dat")), 0);
    klick(w, "neues");
    klick(w, "Option3_5");
    klick(w, "Check2");
    klick(w, "starten");
    EXPECT_GT(liste(w, "List1")->count(), 0);
    EXPECT_EQ(gezogeneIn(o.lesen("/Spiele/temp.dat")), 0);
    EXPECT_EQ(meldungen.anzahl(platform::Error), 0) << meldungen.letzte().toStdString();
    EXPECT_FALSE(meldungen.enthaelt(core::StandardMessage::keineTipps));
}

TEST_F(Bauer, FuenferSystemVon45Zahlen)
{
    starten(1, bis(45));
    auto* w = ohneFilter();
    klick(w, "Option3_5");
    klick(w, "starten");
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();
    // The class-5 system of 45 numbers has 129,116 rows; 129,116 × 1.20 = 154,939.20.
    EXPECT_EQ(text(w, "Text3"), "129.116 ");
    EXPECT_EQ(text(w, "Text2"), "154.939,20 ");
    EXPECT_EQ(text(w, "Label9_4"), "129.116 ");
    EXPECT_EQ(liste(w, "List1")->count(), 32730);
    EXPECT_EQ(o.lesen("/Garantie/455.gar").size(), 129116 * 12);
}

TEST_F(Bauer, GarantieDieNichtGeschriebenWerdenKannWirdNichtGelistet)
{
    starten(1, bis(12));
    auto* w = ohneFilter();
    klick(w, "Option3_4");
    // Without the guarantee folder, 124.gar cannot be written. It must then neither be listed nor
    // give tips, and "starten" stays usable.
    QDir(o.pfad("/Garantie")).removeRecursively();
    klick(w, "starten");
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
    EXPECT_TRUE(meldungen.letzte().contains("124.gar"));
    EXPECT_TRUE(liste(w, "List2")->findItems("124", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(liste(w, "List1")->count(), 0);
    EXPECT_TRUE(c<QPushButton>(w, "starten")->isEnabled());
}
