/*
 * Drives the system editor window through its widgets with the Qt test tools, after first checking
 * the name and row helpers it relies on. Each fixture test calls oeffnen, which resets the module
 * to a game and builds a new window with a fixed clock, so every new system name ends in "-507".
 * The helpers find child widgets by object name, type N and G, click number buttons and answer the
 * recorded message boxes. Results are read back from list widgets, labels, the recorded messages
 * and the files under the test folder.
 */
#include "systems/form43.h"

#include "core/module1.h"
#include "core/routines.h"
#include "meldungen.h"
#include "fensterzugriff.h"
#include "pool/filter.h"
#include "pool/zahlenpool.h"
#include "systems/form38.h"
#include "systems/fremdeditor.h"
#include "tastatur.h"
#include "lesefaelle.h"
#include "schreibschutz.h"
#include "testordner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using testhilfe::TestOrdner;

TEST(Fremdeditor, NamenZeilenUndSaetze)
{
    // The name is the prefix, N as two digits, G, a dash, the last digit of the minute and the
    // two-digit second: 12 and 4 at 14:35:27 give "124" and "527".
    EXPECT_EQ(systems::fremdName("AT_", 12, 4, QTime(14, 35, 27)), "AT_124-527");
    EXPECT_EQ(systems::fremdName("EU_", 8, 0, QTime(9, 5, 7)), "EU_080-507");
    // A display row puts each number two-digit and right-aligned in a five-character column, while
    // a stored record packs the numbers without gaps.
    EXPECT_EQ(systems::fremdZeile({1, 12, 3, 4, 5, 6}), "  01   12   03   04   05   06");
    EXPECT_EQ(systems::fremdSatz({1, 12, 3, 4, 5, 6}), "011203040506");
    // Five numbers fill ten bytes, and two spaces pad the record to its fixed twelve.
    EXPECT_EQ(systems::fremdSatz({1, 3, 5, 7, 9}), "0103050709  ");
    // Reading back, a blank field gives 0, so "01  050709  " read with five fields becomes 1, 0,
    // 5, 7, 9.
    EXPECT_EQ(systems::fremdReihe("01  050709  ", 5), (std::vector<int>{1, 0, 5, 7, 9}));
    EXPECT_EQ(systems::fremdZeile(systems::fremdReihe("0103050709  ", 5)), "  01   03   05   07   09");

    TestOrdner o;
    const QString fremd = o.pfad("/Fremd");
    // A name that is still free comes back unchanged.
    EXPECT_EQ(systems::freierFremdName(fremd, "AT_124-507"), "AT_124-507");
    o.schreiben("/Fremd/AT_124-507.frd", "010203040506");
    o.schreiben("/Fremd/AT_124-508.frd", "010203040506");
    // With 507 and 508 on disk, the ending counts up past both to 509.
    EXPECT_EQ(systems::freierFremdName(fremd, "AT_124-507"), "AT_124-509");
    o.schreiben("/Fremd/AT_124-999.frd", "010203040506");
    o.schreiben("/Fremd/AT_124-000.frd", "010203040506");
    // From 999 the ending wraps round; 000 is taken too, so 001 is the first free one.
    EXPECT_EQ(systems::freierFremdName(fremd, "AT_124-999"), "AT_124-001");
}

namespace {

// Fixture that owns the window under test and the recorded message boxes. The default constructor
// uses the default test folder, and the other one places it where EditorLesen asks.
class Editor : public ::testing::Test {
protected:
    Editor() = default;
    explicit Editor(const QString& ort) : o(ort) {}
    // Closes the current window and the one kept from an earlier oeffnen, each only if it exists.
    void TearDown() override
    {
        for (auto* f : {&form, &alt})
            if (*f)
                (*f)->close();
    }

    // Closes the module's open files and sets and starts the game before the window is built, so
    // the new window reads that game's settings. A previous window is closed and moved into alt,
    // where it lives until TearDown. The fixed clock makes every offered name end in "-507".
    systems::Form43* oeffnen(int spiel)
    {
        core::modul().dateienSchliessen();
        o.spielSetzen(spiel);
        o.starten();
        if (form) {
            form->close();
            alt = std::move(form);
        }
        form = std::make_unique<systems::Form43>();
        form->setUhr([] { return QTime(9, 5, 7); });
        form->show();
        return form.get();
    }
    // Finds a child of the current window by type and object name; box, liste and label narrow
    // this to the widget kinds the tests use.
    template <typename T> T* c(const QString& name) { return testhilfe::kind<T>(form.get(), name); }
    QLineEdit* box(const char* n) { return c<QLineEdit>(QLatin1String(n)); }
    QListWidget* liste(const char* n) { return c<QListWidget>(QLatin1String(n)); }
    QString label(const char* n) { return c<QLabel>(QLatin1String(n))->text(); }
    void klick(const QString& name)
    {
        auto* b = c<QAbstractButton>(name);
        // A fatal assertion inside this helper ends only the helper, not the test; the failure
        // names the button that was disabled.
        ASSERT_TRUE(b->isEnabled()) << name.toStdString();
        b->click();
    }
    // N and G typed and confirmed.
    void groesse(const char* n, const char* g)
    {
        QTest::keyClicks(box("Text2"), n);
        QTest::keyClick(box("Text2"), Qt::Key_Return);
        QTest::keyClicks(box("Text1"), g);
        QTest::keyClick(box("Text1"), Qt::Key_Return);
    }
    // Clicks each number button in the given order and then confirms the row with ok, so the row
    // keeps the click order.
    void zeile(std::initializer_list<int> p)
    {
        for (int x : p)
            klick(QStringLiteral("Zahl_%1").arg(x));
        klick("ok");
    }
    void auswaehlen(const QString& name)
    {
        auto* l = liste("List2");
        const auto t = l->findItems(name, Qt::MatchExactly);
        // The name must match exactly one entry, otherwise the helper stops before it selects
        // anything.
        ASSERT_EQ(t.size(), 1) << name.toStdString();
        l->setCurrentItem(t[0]);
    }
    // F2 on system `name` in the list of systems, the question answered with `antwort`.
    void systemLoeschen(const QString& name, int antwort)
    {
        auswaehlen(name);
        // The answer is set before the key press, so the recorded question returns it at once.
        meldungen.antwort = antwort;
        QTest::keyClick(liste("List2"), Qt::Key_F2);
    }
    void doppelklick(const QString& name)
    {
        auswaehlen(name);
        auto* l = liste("List2");
        // The signal is emitted directly rather than through a mouse event, so the item needs no
        // on-screen position.
        emit l->itemDoubleClicked(l->currentItem());
    }

    TestOrdner o;
    // The tests read shown messages from meldungen.liste as kind and text pairs, and set
    // meldungen.antwort to answer questions.
    testhilfe::Meldungen meldungen;
    // form is the window under test; alt keeps the one replaced by the last oeffnen until TearDown
    // closes it.
    std::unique_ptr<systems::Form43> form, alt;
};

// The program folder where other users may enter it: a system's own rights decide.
class EditorLesen : public Editor {
protected:
    // Places the test folder at testhilfe::erreichbarerOrt instead of the default.
    EditorLesen() : Editor(testhilfe::erreichbarerOrt()) {}
};

} // namespace

// An own system the user may read but not write shows its rows as any other;
// one that cannot be read, or only in part, says so and shows none.
TEST_F(EditorLesen, SystemNurLesbarZeigtSichUnlesbaresSagtEs)
{
    const QString pfad = o.pfad("/Fremd/AT_074-100.frd");
    // Two twelve-byte records; the second one shows as the row "  02   03   04   05   06   07".
    const QByteArray system = QByteArray("010203040506") + "020304050607";
    for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
        SCOPED_TRACE(fall.name);
        meldungen.liste.clear();
        // leseFallSpielen prepares the case, opens the window and double-clicks the system; a case
        // it cannot set up here is skipped.
        if (!testhilfe::leseFallSpielen(
                fall, pfad, system, [&] { oeffnen(1); }, [&] { doppelklick("AT_074-100"); }))
            continue;
        // Readable: there is no message, both rows are listed, the list of systems is locked while
        // a system is open, and the file is left byte for byte.
        if (fall.lesbar()) {
            EXPECT_TRUE(meldungen.liste.empty());
            ASSERT_EQ(liste("List1")->count(), 2);
            EXPECT_EQ(liste("List1")->item(1)->text(), "  02   03   04   05   06   07");
            EXPECT_FALSE(liste("List2")->isEnabled());
            EXPECT_EQ(o.lesen("/Fremd/AT_074-100.frd"), system);
        } else {
            // A short file gives the read message; every other case names the open failure
            // together with the case's reason.
            const QString meldung = fall.art == testhilfe::LeseFall::Kurz
                ? QStringLiteral("Die Datei 'AT_074-100.frd' kann nicht gelesen werden ")
                : QStringLiteral("Die Datei 'AT_074-100.frd' kann nicht geöffnet werden (%1) ").arg(fall.grund);
            EXPECT_EQ(meldungen.liste, (std::vector<std::pair<int, QString>>{{platform::Error, meldung}}));
            // On failure nothing is listed, and the list of systems stays usable.
            EXPECT_EQ(liste("List1")->count(), 0);
            EXPECT_TRUE(liste("List2")->isEnabled());
        }
    }
}

TEST_F(Editor, TastenUndEnterVonNUndG)
{
    oeffnen(1);
    auto* t2 = box("Text2");
    auto* t1 = box("Text1");
    EXPECT_TRUE(t2->isEnabled());
    EXPECT_FALSE(t1->isEnabled());
    // N 5 is refused on Return and the box is cleared.
    QTest::keyClicks(t2, "5");
    QTest::keyClick(t2, Qt::Key_Return);
    EXPECT_EQ(t2->text(), "");
    // "46" leaves the box empty; the number buttons checked below stop at 45 for this game.
    QTest::keyClicks(t2, "46");
    EXPECT_EQ(t2->text(), "");
    // Only digits stay and a leading zero is dropped, so "0a7" keeps just "7".
    QTest::keyClicks(t2, "0a7");
    EXPECT_EQ(t2->text(), "7");
    // Backspace leaves the digit, while Delete at the start, below, clears it.
    QTest::keyClick(t2, Qt::Key_Backspace);
    EXPECT_EQ(t2->text(), "7");
    t2->setCursorPosition(0);
    testhilfe::entfDruecken(t2);
    EXPECT_EQ(t2->text(), "");
    QTest::keyClicks(t2, "7");
    // The choice of fixed systems stays locked while N is being typed.
    EXPECT_FALSE(c<QRadioButton>("Option1_2")->isEnabled());
    QTest::keyClick(t2, Qt::Key_Return);
    EXPECT_FALSE(t2->isEnabled());
    ASSERT_TRUE(t1->isEnabled());
    // G 7 is refused for N 7; confirming the empty box then gives G 0, seen as "070" in the name.
    QTest::keyClicks(t1, "7");
    EXPECT_EQ(t1->text(), "");
    QTest::keyClick(t1, Qt::Key_Return);
    EXPECT_EQ(label("Label3_0"), "AT_070-507");
    EXPECT_EQ(t1->text(), "");
    EXPECT_FALSE(t1->isEnabled());
    // Once N and G are set, the list of systems is locked and only buttons 1 to N are enabled;
    // buttons up to 45 are shown in game 1.
    EXPECT_FALSE(liste("List2")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Zahl_7")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("Zahl_8")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Zahl_45")->isVisible());
    EXPECT_FALSE(c<QPushButton>("Zahl_46")->isVisible());

    // EuroDreams: 41 is too many.
    oeffnen(4);
    // In game 4 the typed 41 is dropped silently, with no message.
    QTest::keyClicks(box("Text2"), "41");
    EXPECT_EQ(box("Text2")->text(), "");
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(Editor, ZeilenPickenSpeichernUndImBauerBauen)
{
    oeffnen(1);
    // A system with the name the window will offer already exists; the label still shows that
    // name, and the clash is handled when saving.
    o.schreiben("/Fremd/AT_074-507.frd", "010203040506");
    groesse("7", "4");
    EXPECT_EQ(label("Label3_0"), "AT_074-507");
    for (int p : {5, 1, 3, 2, 4, 7})
        klick(QStringLiteral("Zahl_%1").arg(p));
    // Six picks fill the row: a picked button is disabled and ok becomes enabled.
    EXPECT_FALSE(c<QPushButton>("Zahl_5")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("ok")->isEnabled());
    klick("Zahl_6");
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, "Es sind bereits 6 Zahlen ausgewählt "));
    // zahlleeren takes back only the last pick, the 7: its label empties and ok is disabled again.
    klick("zahlleeren");
    EXPECT_EQ(label("Zah_6"), "");
    EXPECT_FALSE(c<QPushButton>("ok")->isEnabled());
    klick("Zahl_6");
    klick("ok");
    zeile({1, 2, 3, 4, 5, 7});
    auto* l1 = liste("List1");
    ASSERT_EQ(l1->count(), 2);
    // The first row keeps its click order 5 1 3 2 4 6.
    EXPECT_EQ(l1->item(0)->text(), "  05   01   03   02   04   06");
    // Two rows at 1,20 each give the count "2 " and the stake "2,40 ".
    EXPECT_EQ(label("Label5"), "2 ");
    EXPECT_EQ(label("Label18"), "2,40 ");

    meldungen.liste.clear();
    // Declining the question keeps the rows unsaved.
    meldungen.antwort = platform::No;
    klick("speichern");
    EXPECT_EQ(l1->count(), 2);
    meldungen.antwort = platform::Yes;
    klick("speichern");
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, "Wollen Sie dieses System wirklich anlegen "));
    // The name was taken meanwhile: the next free ending, the old file untouched.
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, "Spiel 'AT_074-508' gespeichert "));
    // Records are stored in click order, twelve bytes each.
    EXPECT_EQ(o.lesen("/Fremd/AT_074-508.frd"), QByteArray("050103020406") + "010203040507");
    EXPECT_EQ(o.lesen("/Fremd/AT_074-507.frd"), "010203040506");
    // After saving, the rows are cleared, the new system is listed beside the old one, and N can
    // be typed again.
    EXPECT_EQ(l1->count(), 0);
    EXPECT_EQ(liste("List2")->count(), 2);
    EXPECT_TRUE(box("Text2")->isEnabled());

    // The builder offers it for a pool of 7 and builds its rows.
    QFile::remove(o.pfad("/Fremd/AT_074-507.frd"));
    testhilfe::Meldungen still;
    // A pool of seven numbers for game 1; the builder then applies the saved 7-number system to
    // it.
    pool::Zahlenpool p{{3, 9, 14, 20, 27, 33, 41}, {}};
    ASSERT_TRUE(pool::poolSpeichern(o.pfad(), 1, p));
    systems::Spielbauer bauer(false);
    bauer.show();
    bauer.findChild<QAbstractButton*>("Check1")->click();
    bauer.findChild<QAbstractButton*>("Option2_2")->click();
    bauer.findChild<QAbstractButton*>("starten")->click();
    auto* b1 = bauer.findChild<QListWidget*>("List1");
    ASSERT_EQ(b1->count(), 2);
    // Each system field picks the pool number at that position and the tip is sorted: 05 01 03 02
    // 04 06 gives 3 9 14 20 27 33, and 01 02 03 04 05 07 ends in 41.
    EXPECT_EQ(b1->item(0)->text(), "  03  09  14  20  27  33");
    EXPECT_EQ(b1->item(1)->text(), "  03  09  14  20  27  41");
    bauer.close();
}

TEST_F(Editor, EuroZeilenVonFuenfUndIhrNeuschreibenNachF2)
{
    oeffnen(2);
    // Game 2 has five numbers per row, so the sixth label is hidden.
    EXPECT_FALSE(c<QLabel>("Zah_6")->isVisible());
    groesse("8", "3");
    zeile({1, 3, 5, 7, 8});
    zeile({2, 4, 6, 8, 1});
    zeile({3, 4, 5, 6, 7});
    EXPECT_EQ(liste("List1")->item(0)->text(), "  01   03   05   07   08");
    klick("speichern");
    // Each five-number record is padded with two spaces to twelve bytes; the name comes from N 8,
    // G 3 and the fixed clock.
    EXPECT_EQ(o.lesen("/Fremd/EU_083-507.frd"), QByteArray("0103050708  ") + "0204060801  " + "0304050607  ");
    doppelklick("EU_083-507");
    auto* l1 = liste("List1");
    ASSERT_EQ(l1->count(), 3);
    EXPECT_EQ(label("Label3_0"), "EU_083-507");
    l1->setCurrentRow(1);
    // F2 on the middle row asks first, then rewrites the file without that record; the count label
    // follows.
    QTest::keyClick(l1, Qt::Key_F2);
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::tippLoeschen));
    EXPECT_EQ(o.lesen("/Fremd/EU_083-507.frd"), QByteArray("0103050708  ") + "0304050607  ");
    EXPECT_EQ(l1->count(), 2);
    EXPECT_EQ(label("Label5"), "2 ");

    // The last rows go: the file and its entry go with them.
    l1->setCurrentRow(0);
    QTest::keyClick(l1, Qt::Key_F2);
    l1->setCurrentRow(0);
    QTest::keyClick(l1, Qt::Key_F2);
    // Once no record is left, the file itself is removed.
    EXPECT_FALSE(QFile::exists(o.pfad("/Fremd/EU_083-507.frd")));
    EXPECT_EQ(liste("List2")->count(), 0);
    EXPECT_EQ(l1->count(), 0);
}

TEST_F(Editor, VierzigtausendZeilen)
{
    QByteArray d;
    for (int r = 0; r < 40000; ++r)
        d += QByteArray("0102030405") + QByteArray::number(6 + r % 40).rightJustified(2, '0');
    o.schreiben("/Fremd/AT_456-000.frd", d);
    oeffnen(1);
    doppelklick("AT_456-000");
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::nurErste32730));
    auto* l1 = liste("List1");
    // The list stops at 32730 rows and says so.
    ASSERT_EQ(l1->count(), 32730);
    EXPECT_EQ(l1->item(1)->text(), "  01   02   03   04   05   07");
    // The totals count every row of the file.
    EXPECT_EQ(label("Label5"), "40.000 ");
    // 40000 rows at 1,20 each give 48.000,00.
    EXPECT_EQ(label("Label18"), "48.000,00 ");

    // F2 on a listed row: the rows beyond the list stay in the file.
    l1->setCurrentRow(0);
    QTest::keyClick(l1, Qt::Key_F2);
    // Deleting row 0 removes exactly the first twelve bytes; the rest of the file, including rows
    // that were never listed, keeps its order.
    EXPECT_EQ(o.lesen("/Fremd/AT_456-000.frd"), d.mid(12));
    // The list is still full, and the count drops to 39.999.
    EXPECT_EQ(l1->count(), 32730);
    EXPECT_EQ(label("Label5"), "39.999 ");
}

TEST_F(Editor, FixeSystemeJeSpielUndNieGeloescht)
{
    // Fixed systems are named by N and G: 124 and 456 in the six-number folder, 103 in the EU
    // folder.
    o.schreiben("/Garantie/124.gar", "010203040506");
    o.schreiben("/Garantie/456.gar", "010203040506");
    o.schreiben("/Garantie/EU/103.ega", "0102030405  ");
    o.schreiben("/Fremd/AT_124-100.frd", "010203040506");
    oeffnen(4);
    EXPECT_EQ(liste("List2")->count(), 0);
    // In game 4 only 124 is offered, because 456 needs 45 numbers and that game refuses 41.
    klick("Option1_2");
    EXPECT_EQ(liste("List2")->count(), 1);
    EXPECT_EQ(liste("List2")->item(0)->text(), "124");
    oeffnen(1);
    klick("Option1_2");
    ASSERT_EQ(liste("List2")->count(), 2);
    auswaehlen("456");
    // A click fills N and G from the name: 456 gives 45 and 6.
    emit liste("List2")->itemClicked(liste("List2")->currentItem());
    EXPECT_EQ(box("Text2")->text(), "45");
    EXPECT_EQ(box("Text1")->text(), "6");
    // The arrow keys show the system they highlight.
    QTest::keyClick(liste("List2"), Qt::Key_Up);
    EXPECT_EQ(liste("List2")->currentItem()->text(), "124");
    EXPECT_EQ(box("Text2")->text(), "12");
    EXPECT_EQ(box("Text1")->text(), "4");
    QTest::keyClick(liste("List2"), Qt::Key_Down);
    EXPECT_EQ(box("Text2")->text(), "45");
    // F2 on a fixed system only informs; the file stays.
    QTest::keyClick(liste("List2"), Qt::Key_F2);
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, "ein fix-System kann nicht gelöscht werden "));
    EXPECT_TRUE(QFile::exists(o.pfad("/Garantie/456.gar")));
    doppelklick("456");
    ASSERT_EQ(liste("List1")->count(), 1);
    // F2 on a row of a fixed system does nothing.
    meldungen.liste.clear();
    liste("List1")->setCurrentRow(0);
    QTest::keyClick(liste("List1"), Qt::Key_F2);
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(liste("List1")->count(), 1);
    // leeren goes back to own systems: Option1_1 is checked and only AT_124-100 is listed.
    klick("leeren");
    EXPECT_TRUE(c<QRadioButton>("Option1_1")->isChecked());
    EXPECT_EQ(liste("List2")->count(), 1);
    // Game 2 reads the EU folder and lists 103.
    oeffnen(2);
    klick("Option1_2");
    ASSERT_EQ(liste("List2")->count(), 1);
    EXPECT_EQ(liste("List2")->item(0)->text(), "103");
}

TEST_F(Editor, OhneAuswahlGeschiehtNichts)
{
    o.schreiben("/Fremd/AT_074-100.frd", "010203040506");
    oeffnen(1);
    auto* l2 = liste("List2");
    ASSERT_EQ(l2->count(), 1);
    // With no current item, F2 on the list of systems shows nothing and opens nothing.
    l2->setCurrentItem(nullptr);
    QTest::keyClick(l2, Qt::Key_F2);
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(liste("List1")->count(), 0);
    // Rows typed but not stored: F2 does nothing.
    groesse("7", "");
    EXPECT_EQ(label("Label3_0"), "AT_070-507");
    zeile({1, 2, 3, 4, 5, 6});
    liste("List1")->setCurrentRow(0);
    QTest::keyClick(liste("List1"), Qt::Key_F2);
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(liste("List1")->count(), 1);
    // "leeren" also drops a partly picked row.
    klick("Zahl_7");
    klick("leeren");
    EXPECT_EQ(label("Zah_1"), "");
    // After leeren, the same window takes N and G anew.
    groesse("6", "3");
    zeile({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(liste("List1")->item(0)->text(), "  01   02   03   04   05   06");
}

TEST_F(Editor, NachSpielwechselVerweigert)
{
    o.schreiben("/Fremd/AT_074-100.frd", "010203040506");
    oeffnen(1);
    groesse("7", "4");
    zeile({1, 2, 3, 4, 5, 6});
    // The module switches to game 4 behind the open window; saving, opening and deleting then
    // refuse with the same message and touch no file.
    core::modul().spielWechseln(4);
    klick("speichern");
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    // No new system file was written.
    EXPECT_EQ(QDir(o.pfad("/Fremd")).entryList(QDir::Files | QDir::Hidden), QStringList{"AT_074-100.frd"});
    klick("leeren");
    meldungen.liste.clear();
    doppelklick("AT_074-100");
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    EXPECT_EQ(liste("List1")->count(), 0);
    meldungen.liste.clear();
    auswaehlen("AT_074-100");
    QTest::keyClick(liste("List2"), Qt::Key_F2);
    EXPECT_TRUE(meldungen.enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    EXPECT_TRUE(QFile::exists(o.pfad("/Fremd/AT_074-100.frd")));
}

TEST_F(Editor, EigenesSystemLoeschen)
{
    o.schreiben("/Fremd/AT_074-100.frd", "010203040506");
    // A file with another prefix lies beside it; only the AT_ system is listed for game 1, and
    // only that one is deleted.
    o.schreiben("/Fremd/EU_074-100.frd", "0102030405  ");
    oeffnen(1);
    ASSERT_EQ(liste("List2")->count(), 1);
    // Answering No keeps the file.
    systemLoeschen("AT_074-100", platform::No);
    EXPECT_TRUE(QFile::exists(o.pfad("/Fremd/AT_074-100.frd")));
    systemLoeschen("AT_074-100", platform::Yes);
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, core::StandardMessage::spielLoeschen));
    EXPECT_FALSE(QFile::exists(o.pfad("/Fremd/AT_074-100.frd")));
    EXPECT_TRUE(QFile::exists(o.pfad("/Fremd/EU_074-100.frd")));
    EXPECT_EQ(liste("List2")->count(), 0);
}

namespace {

// The folder of own systems the user may not write: its own without the right,
// or root's, the window used as nobody.
class EditorGesperrt : public EditorLesen, public ::testing::WithParamInterface<bool> {};

} // namespace

// F2 on an own system in a folder the user may not write: the reason names the
// folder, and the system stays listed, shown and on disk.
TEST_P(EditorGesperrt, SystemLoeschenSagtWarum)
{
    // true runs the root-owned case, which can only be set up when the tests run as root.
    const bool vonRoot = GetParam();
    if (vonRoot && ::geteuid() != 0)
        GTEST_SKIP() << "root's folder needs root";
    const QByteArray system = QByteArray("010203040506") + "020304050607";
    const QString fremd = o.pfad("/Fremd");
    o.schreiben("/Fremd/AT_074-100.frd", system);
    o.schreiben("/Fremd/AT_074-200.frd", system);
    oeffnen(1);
    doppelklick("AT_074-100");
    ASSERT_EQ(liste("List1")->count(), 2);
    meldungen.liste.clear();
    {
        // The write right is withdrawn only inside this block, so it is back before the checks and
        // TearDown run.
        const testhilfe::OhneSchreibrecht schutz(vonRoot ? QStringList{} : QStringList{fremd},
                                                 {o.pfad("/Fremd/AT_074-100.frd")}, vonRoot);
        ASSERT_TRUE(schutz.ok());
        systemLoeschen("AT_074-100", platform::Yes);
    }
    const QString grund = vonRoot
        ? QStringLiteral("Der Ordner \"%1\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für ihn").arg(fremd)
        : QStringLiteral("Der Ordner \"%1\" ist schreibgeschützt: das Schreibrecht für ihn fehlt").arg(fremd);
    // The question comes first, then an error that explains why the folder refuses the deletion.
    EXPECT_EQ(meldungen.liste,
              (std::vector<std::pair<int, QString>>{
                  {platform::Question, core::StandardMessage::spielLoeschen},
                  {platform::Error, QStringLiteral("'AT_074-100' konnte nicht gelöscht werden (%1). ").arg(grund)}}));
    EXPECT_EQ(o.lesen("/Fremd/AT_074-100.frd"), system);
    // Nothing changes: both systems stay listed, and the open one is still shown with its two
    // rows.
    EXPECT_EQ(liste("List2")->count(), 2);
    EXPECT_EQ(liste("List1")->count(), 2);
    EXPECT_EQ(label("Label3_0"), "AT_074-100");
}

// F2 on a row of an own system the user may not write (its own without the
// right, or root's seen as nobody): refused before anything is asked, naming
// the right; the system and its rows stay.
TEST_P(EditorGesperrt, ZeileLoeschenVerweigertVorDerFrage)
{
    const bool vonRoot = GetParam();
    if (vonRoot && ::geteuid() != 0)
        GTEST_SKIP() << "root's system needs root";
    const QByteArray system = QByteArray("010203040506") + "020304050607";
    const QString pfad = o.pfad("/Fremd/AT_074-100.frd");
    o.schreiben("/Fremd/AT_074-100.frd", system);
    oeffnen(1);
    doppelklick("AT_074-100");
    ASSERT_EQ(liste("List1")->count(), 2);
    meldungen.liste.clear();
    {
        // Here the system file itself loses the write right, so a row cannot be removed.
        const testhilfe::OhneSchreibrecht schutz(vonRoot ? QStringList{} : QStringList{pfad}, {o.pfad("/Fremd")}, vonRoot);
        ASSERT_TRUE(schutz.ok());
        liste("List1")->setCurrentRow(1);
        QTest::keyClick(liste("List1"), Qt::Key_F2);
    }
    const QString grund = vonRoot
        ? QStringLiteral("Die Datei \"%1\" gehört dem Benutzer \"root\", und Ihnen fehlt das Schreibrecht für sie").arg(pfad)
        : QStringLiteral("Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt").arg(pfad);
    // Only the error appears, because the check runs before any question.
    EXPECT_EQ(meldungen.liste,
              (std::vector<std::pair<int, QString>>{
                  {platform::Error, QStringLiteral("Das System 'AT_074-100' kann nicht geändert werden (%1). ").arg(grund)}}));
    EXPECT_EQ(o.lesen("/Fremd/AT_074-100.frd"), system);
    EXPECT_EQ(liste("List1")->count(), 2);
    // No temporary file stays beside the system.
    EXPECT_EQ(QDir(o.pfad("/Fremd")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"AT_074-100.frd"});
}

// Test names end in "fremd" for the root-owned case and in "schreibgeschuetzt" for the user's own
// file without the right.
INSTANTIATE_TEST_SUITE_P(Editor, EditorGesperrt, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "fremd" : "schreibgeschuetzt");
                         });

// A kill while a row was deleted left the safe writer's temporary file beside
// the system: the list shows the system once, and nothing once it is deleted.
TEST_F(Editor, RestdateiZeigtKeinenZweitenEintrag)
{
    o.schreiben("/Fremd/AT_074-100.frd", "010203040506");
    // A file with an extra suffix after .frd lies beside the system. It gives no second entry, and
    // deleting the system leaves no entry.
    o.schreiben("/Fremd/AT_074-100.frd.grjkMT", "010203040506");
    oeffnen(1);
    EXPECT_EQ(liste("List2")->count(), 1);
    systemLoeschen("AT_074-100", platform::Yes);
    EXPECT_FALSE(QFile::exists(o.pfad("/Fremd/AT_074-100.frd")));
    EXPECT_EQ(liste("List2")->count(), 0);
}

// The window is sized at its first opening by all it shows in the game (the footer too),
// as at every later one: a fresh window and one opened again after another game have
// the same size.
TEST_F(Editor, ErsteGroesseSiehtDenGanzenInhalt)
{
    for (int spiel : {1, 2, 4}) {
        SCOPED_TRACE(spiel);
        // Each game is set up as oeffnen does, but the window is a local one, measured before and
        // after its first show.
        core::modul().dateienSchliessen();
        o.spielSetzen(spiel);
        o.starten();
        systems::Form43 f;
        // The size hint before showing must already cover what the shown window needs, so showing
        // it changes no width.
        const QSize vorher = f.sizeHint();
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.sizeHint().width(), vorher.width());
    }
}
