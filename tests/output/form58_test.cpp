/*
 * Tests the printing window Form58 by calling its click methods and reading its child widgets by
 * object name, while print output is captured in `druck` and dialog messages in `meldungen`. The
 * fixture writes game files into a test folder under /Spiele, restarts the module for one game and
 * opens the window through `neu`. Most tests follow the same order as a user: choose a game with
 * `waehlen`, confirm with `okKlick`, then print, test-print or open a preview with `scheinKlick`.
 * The previews (Form57, Form59, Form60) are `output::Wettschein` windows tied to the printing
 * window through `output::DruckVerbindung`. TearDown deletes all four windows and withdraws that
 * connection's offer so no test sees windows from the one before.
 */
#include "output/druckverbindung.h"
#include "output/form58.h"
#include "output/wettschein.h"

#include "app/fensterliste.h"
#include "app/form1.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/routines.h"
#include "ausgabehilfe.h"
#include "fensterwarten.h"
#include "druckprotokoll.h"
#include "fensterzugriff.h"
#include "meldungen.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "lesefaelle.h"
#include "testordner.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using ausgabehilfe::tipp;

namespace {

// Game numbers passed to `o.spielSetzen`, `core::profil` and `spielWechseln`. `tipps` builds the
// EU and DR tips differently from AT and LP.
constexpr int AT = 1, EU = 2, LP = 3, DR = 4;

// n tips of game `spiel`: the main numbers i+1.. (within 1..30), stars and Traumzahlen 1-5.
QByteArray tipps(int spiel, int n)
{
    // Each `tipp` call appends one encoded tip, so the result holds `n` tips in file order.
    QByteArray s;
    for (int i = 0; i < n; ++i) {
        // `a` wraps at 25, so the main numbers never pass 30 (24 + 6). For example, tip 26 (i =
        // 25) starts again at 1 to 6.
        const int a = i % 25;
        // EU gets five main numbers and two stars: `1 + i%5` and `6 + i%5`. For i = 3 that gives 4
        // to 8 with stars 4 and 9.
        if (spiel == EU)
            s += tipp({a + 1, a + 2, a + 3, a + 4, a + 5, 1 + i % 5, 6 + i % 5});
        else
            s += tipp({a + 1, a + 2, a + 3, a + 4, a + 5, a + 6, spiel == DR ? 1 + i % 5 : 0});
    }
    // The seventh value is 0 for AT and LP. For DR it is the Traumzahl `1 + i%5`, cycling 1 to 5.
    return s;
}

// The list entries the tests choose are this prefix followed by the written name, so `praefix(AT)
// + "A"` is the entry "AT_A".
QString praefix(int spiel)
{
    return QLatin1String(core::profil(spiel)->filePrefix);
}

// Fixture shared by every Form58 test. `f` is a QPointer, so it reads null once the window is
// deleted, which `VorschauFolgtDemDruckfenster` checks.
class Form58Test : public ::testing::Test {
protected:
    Form58Test() = default;
    // Lets a derived fixture place the test folder somewhere other than the default, as
    // `Form58LesenTest` does.
    explicit Form58Test(const QString& ort) : o(ort) {}
    testhilfe::TestOrdner o;
    testhilfe::Meldungen meldungen;
    testhilfe::Druckprotokoll druck;
    QPointer<output::Form58> f;

    // Runs the window-list registration before each test; the menu test at the end calls it itself
    // because it uses no fixture.
    void SetUp() override { app::fensterlisteRegistrieren(); }
    void TearDown() override
    {
        // The previews are deleted before Form58. `delete` on a null result of `offenesFenster`
        // does nothing, so windows that are not open are skipped.
        for (const char* n : {"Form59", "Form60", "Form57", "Form58"})
            delete platform::offenesFenster(QLatin1String(n));
        // Windows closed during the test are only scheduled for deletion; flushing DeferredDelete
        // here destroys them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An offer a deleted window left behind would reach freed memory in the next test's preview.
        output::DruckVerbindung::verbindung().zurueckziehen();
    }

    // Writes the games "<prefix>name" and opens the window for game `spiel`.
    void oeffnen(int spiel, const std::vector<std::pair<QString, QByteArray>>& spiele)
    {
        // `oeffnen` may run several times in one test, as in the loop of
        // `SpieleScheineUndBereich`. It closes the module's files before the game is switched and
        // the files are rewritten.
        core::modul().dateienSchliessen();
        o.spielSetzen(spiel);
        for (const auto& [name, inhalt] : spiele)
            o.schreiben(QStringLiteral("/Spiele/") + praefix(spiel) + name + QStringLiteral(".dat"), inhalt);
        o.starten();
        neu();
    }
    void neu()
    {
        // Deleting the previous window first means `fensterZeigen` creates a fresh Form58 that
        // reads the folder as it now is. On the first call `f` is null and the delete does
        // nothing.
        delete f.data();
        f = qobject_cast<output::Form58*>(platform::fensterZeigen(QStringLiteral("Form58")));
        ASSERT_TRUE(f);
        // The focus checks (`fokus`, `setFocus` with TabFocusReason) depend on the window being
        // active, so the helper waits until it is.
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(testhilfe::aktivAbwarten(f));
    }
    // Finds a child of the current window by object name. Every widget helper below goes through
    // it.
    template <class T> T* kind(const QString& name) const { return testhilfe::kind<T>(f.data(), name); }
    QLabel* label(const char* n) const { return kind<QLabel>(QLatin1String(n)); }
    QLineEdit* box(const char* n) const { return kind<QLineEdit>(QLatin1String(n)); }
    QPushButton* knopf(const char* n) const { return kind<QPushButton>(QLatin1String(n)); }
    void waehlen(const QString& name)
    {
        // Exactly one entry must match; the row of that entry is then passed to `list2Klick`, just
        // as a click on it would pass it.
        auto* l = kind<QListWidget>(QStringLiteral("List2"));
        const auto t = l->findItems(name, Qt::MatchExactly);
        // An ASSERT inside this void helper only returns from the helper, so the calling test
        // carries on after a failed choice.
        ASSERT_EQ(t.size(), 1) << qPrintable(name);
        f->list2Klick(l->row(t.first()));
    }
    void waehlenUndOk(const QString& name)
    {
        waehlen(name);
        f->okKlick();
    }
    QWidget* fokus() const { return QApplication::focusWidget(); }
    // Types into a box as the user does, the focus in it.
    void tippen(QLineEdit* b, const QString& text)
    {
        // `selectAll` makes the typed text replace the box's contents. `keyClicks` sends one key
        // event per character, so the window's key handling filters them, which `setText` would
        // bypass.
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    QByteArray satz(int n) const
    {
        // Records are counted from 1, so `n` = 8 reads the slice that starts seven record lengths
        // into Zifferon.par.
        return o.lesen(QStringLiteral("/Zifferon.par")).mid((n - 1) * core::kParameterRecordLaenge, core::kParameterRecordLaenge);
    }
    void preiseSetzen(float at, float plus)
    {
        // Sets the prices of records 1 and 3. With 1.20 and 0.60, ten LP tips show 18,00 in
        // `PreisUndZahlenDesEigenenSpiels`.
        core::modul().parameterAendern(1, [at](core::ParameterRecord& r) { r.value1 = at; });
        core::modul().parameterAendern(3, [plus](core::ParameterRecord& r) { r.value1 = plus; });
    }
    output::Wettschein* vorschau(const char* name) const
    {
        // Null when no window of that name is open; the tests use this to check whether a preview
        // is open.
        return qobject_cast<output::Wettschein*>(platform::offenesFenster(QLatin1String(name)));
    }
};

// Each case gives the tip count, the expected slip line and the last slip of the default range;
// the first slip is always 1.
TEST_F(Form58Test, SpieleScheineUndBereich)
{
    struct Fall {
        int spiel;
        int tipps;
        const char* label5;
        const char* bis;
    };
    // The AT cases put 12 tips on a slip: 24 tips make 2 slips, 25 make 3 and 17 make 2. For EU, 7
    // tips fit one slip and 8 need two.
    const Fall faelle[] = {
        {AT, 24, " 24 Tipps =  2 Schein(e)", "2"}, {AT, 25, " 25 Tipps =  3 Schein(e)", "3"},
        {AT, 17, " 17 Tipps =  2 Schein(e)", "2"}, {EU, 7, " 7 Tipps =  1 Schein(e)", "1"},
        {EU, 8, " 8 Tipps =  2 Schein(e)", "2"},   {LP, 12, " 12 Tipps =  1 Schein(e)", "1"},
        {DR, 15, " 15 Tipps =  3 Schein(e)", "3"},
    };
    int nr = 0;
    for (const Fall& c : faelle) {
        // Woche1, Woche2 and so on keep the names apart, because games written in earlier passes
        // stay in the folder.
        const QString name = QStringLiteral("Woche%1").arg(++nr);
        oeffnen(c.spiel, {{name, tipps(c.spiel, c.tipps)}});
        waehlen(praefix(c.spiel) + name);
        EXPECT_EQ(label("Label7")->text(), QStringLiteral(" %1 Tipps").arg(c.tipps));
        EXPECT_EQ(label("Label5_2")->text(), QLatin1String(c.label5));
        EXPECT_EQ(box("Text3_1")->text(), QStringLiteral("1"));
        EXPECT_EQ(box("Text3_2")->text(), QLatin1String(c.bis));
    }
}

TEST_F(Form58Test, KnoepfeFolgenWahlUndOk)
{
    // Game B's 30 tips are never printed; B only serves as a second entry to switch to.
    oeffnen(AT, {{QStringLiteral("A"), tipps(AT, 3)}, {QStringLiteral("B"), tipps(AT, 30)}});
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("ZIFFERON   [Druck auf orig. Wettscheine]     SPIEL: 6 aus 45")));
    // Before anything is chosen, every action button is disabled.
    for (const char* k : {"Command1", "Command2", "druck", "Schein", "ok"})
        EXPECT_FALSE(knopf(k)->isEnabled()) << k;
    EXPECT_TRUE(kind<QWidget>(QStringLiteral("Picture1_1"))->isVisibleTo(f));
    EXPECT_FALSE(kind<QWidget>(QStringLiteral("Picture1_2"))->isVisibleTo(f));
    // Choosing a game enables the preview and OK, but printing waits for OK.
    waehlen(QStringLiteral("AT_A"));
    EXPECT_TRUE(knopf("Schein")->isEnabled());
    EXPECT_TRUE(knopf("ok")->isEnabled());
    EXPECT_FALSE(knopf("druck")->isEnabled());
    // After OK, printing and the frame buttons are enabled and OK is disabled until another game
    // is chosen.
    f->okKlick();
    for (const char* k : {"Command1", "Command2", "druck"})
        EXPECT_TRUE(knopf(k)->isEnabled()) << k;
    EXPECT_FALSE(knopf("ok")->isEnabled());
    // Choosing another game withdraws the earlier OK, so printing is disabled again.
    waehlen(QStringLiteral("AT_B"));
    EXPECT_FALSE(knopf("druck")->isEnabled());
    EXPECT_TRUE(knopf("ok")->isEnabled());

    // The frames swap, the caption names what the next click shows.
    f->okKlick();
    EXPECT_FALSE(kind<QGroupBox>(QStringLiteral("Frame6"))->isVisibleTo(f));
    // `command1Klick` toggles between Frame6 and the "drucke" box, and each click renames the
    // button after the other frame.
    f->command1Klick();
    EXPECT_TRUE(kind<QGroupBox>(QStringLiteral("Frame6"))->isVisibleTo(f));
    EXPECT_FALSE(kind<QGroupBox>(QStringLiteral("drucke"))->isVisibleTo(f));
    EXPECT_EQ(knopf("Command1")->text(), QStringLiteral("Anzahl Scheine"));
    f->command1Klick();
    EXPECT_EQ(knopf("Command1")->text(), QStringLiteral("Druckeinstellung"));
    EXPECT_TRUE(kind<QGroupBox>(QStringLiteral("drucke"))->isVisibleTo(f));
}

TEST_F(Form58Test, PreisUndZahlenDesEigenenSpiels)
{
    // Sets up by hand instead of through `oeffnen`, so that `preiseSetzen` can run between
    // `starten` and opening the window.
    o.spielSetzen(LP);
    o.schreiben(QStringLiteral("/Spiele/LP_Plus.dat"), tipps(LP, 10));
    o.starten();
    preiseSetzen(1.20f, 0.60f);
    neu();
    waehlen(QStringLiteral("LP_Plus"));
    // Price worked through: (1.20 + 0.60) × 10 tips = 18,00, shown with a decimal comma.
    EXPECT_EQ(label("Label13")->text(), QStringLiteral("18,00 "));
    // Tips 1 to 10 cover 1..6 up to 10..15, which makes 15 distinct numbers.
    EXPECT_EQ(label("Label1_1")->text(), QStringLiteral("15")); // numbers 1..15 in the ten tips

    // A game switch on the main window changes neither the price nor the slips.
    core::modul().spielWechseln(EU);
    waehlen(QStringLiteral("LP_Plus"));
    EXPECT_EQ(label("Label13")->text(), QStringLiteral("18,00 "));
    EXPECT_EQ(label("Label5_2")->text(), QStringLiteral(" 10 Tipps =  1 Schein(e)"));
}

TEST_F(Form58Test, BereichsregelnUndFokus)
{
    // 24 AT tips give the range 1 to 2. The empty game "Leer" is written but not used here.
    oeffnen(AT, {{QStringLiteral("Zwei"), tipps(AT, 24)}, {QStringLiteral("Leer"), QByteArray()}});
    waehlenUndOk(QStringLiteral("AT_Zwei"));
    QLineEdit* von = box("Text3_1");
    QLineEdit* bis = box("Text3_2");

    // Above the slips: emptied, the focus stays; leaving fills in 1.
    tippen(von, QStringLiteral("5"));
    EXPECT_EQ(von->text(), QString());
    EXPECT_EQ(fokus(), von);
    // Tab focus on the last box counts as leaving the first box, which fills the emptied first box
    // with 1.
    bis->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(von->text(), QStringLiteral("1"));
    EXPECT_EQ(bis->text(), QStringLiteral("2"));

    // Only digits pass; Backspace neither.
    tippen(von, QStringLiteral("a,2"));
    EXPECT_EQ(von->text(), QStringLiteral("2"));
    // Backspace does not change the box either.
    QTest::keyClick(von, Qt::Key_Backspace);
    EXPECT_EQ(von->text(), QStringLiteral("2"));
    // A first slip above the last empties the last.
    EXPECT_EQ(bis->text(), QStringLiteral("2"));
    tippen(bis, QStringLiteral("1"));
    EXPECT_EQ(bis->text(), QString());
    // `command3Klick` resets the range to the whole game: 1 to the number of slips.
    f->command3Klick();
    EXPECT_EQ(von->text(), QStringLiteral("1"));
    EXPECT_EQ(bis->text(), QStringLiteral("2"));

    // First slip 4, then a game of 2 slips: the last stays empty and nothing prints ...
    o.schreiben(QStringLiteral("/Spiele/AT_Vier.dat"), tipps(AT, 48));
    neu();
    waehlenUndOk(QStringLiteral("AT_Vier"));
    tippen(box("Text3_1"), QStringLiteral("4"));
    // Choosing the 2-slip game keeps the typed first slip of 4. The last slip cannot then be
    // filled, so it stays empty.
    waehlenUndOk(QStringLiteral("AT_Zwei"));
    EXPECT_EQ(box("Text3_1")->text(), QStringLiteral("4"));
    EXPECT_EQ(box("Text3_2")->text(), QString());
    // With the last slip empty, the print produces no document.
    f->druckKlick();
    EXPECT_TRUE(druck.dokumente.empty());
    // ... until the first slip is 2 and a range box is left.
    tippen(box("Text3_1"), QStringLiteral("2"));
    // Once the range box is left, the last slip is filled from the first, so the range 2 to 2
    // prints one page.
    box("Text3_2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box("Text3_2")->text(), QStringLiteral("2"));
    f->druckKlick();
    ASSERT_EQ(druck.dokumente.size(), 1u);
    EXPECT_EQ(druck.dokumente[0].seiten.size(), 1u);
}

TEST_F(Form58Test, SpielOhneTippsHaeltDenFokusNichtFest)
{
    // A game file with no bytes has no tips and no slips.
    oeffnen(AT, {{QStringLiteral("Leer"), QByteArray()}});
    waehlenUndOk(QStringLiteral("AT_Leer"));
    EXPECT_EQ(label("Label7")->text(), QStringLiteral(" 0 Tipps"));
    EXPECT_EQ(label("Label5_2")->text(), QStringLiteral(" 0 Tipps =  0 Schein(e)"));
    QLineEdit* von = box("Text3_1");
    QLineEdit* bis = box("Text3_2");
    EXPECT_EQ(von->text(), QString());
    EXPECT_EQ(bis->text(), QString());
    von->setFocus(Qt::TabFocusReason);
    // With no slips the range boxes do not hold the focus: it moves from box to box and on to the
    // print button.
    bis->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fokus(), bis);
    knopf("druck")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fokus(), knopf("druck"));
    // With no slips, resetting the range leaves both boxes empty rather than filling in 1.
    f->command3Klick();
    knopf("druck")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fokus(), knopf("druck"));
    EXPECT_EQ(von->text(), QString());
    EXPECT_EQ(bis->text(), QString());
    f->druckKlick();
    EXPECT_TRUE(druck.dokumente.empty());
    // Printing such a game does nothing and reports no error.
    EXPECT_EQ(meldungen.anzahl(platform::Error), 0);
}

TEST_F(Form58Test, MarkerFolgtDenRaendern)
{
    // Starts the module first so that record 8 can be written, then closes the files before
    // `oeffnen` restarts with the new values.
    o.starten();
    core::modul().parameterAendern(8, [](core::ParameterRecord& r) {
        r.value1 = 12.5f;
        r.value2 = 5.0f;
    });
    core::modul().dateienSchliessen();
    oeffnen(AT, {});
    EXPECT_EQ(box("Text4_1")->text(), QStringLiteral("12,5"));
    EXPECT_EQ(box("Text4_2")->text(), QStringLiteral("5"));
    // The other two margins are not set above, so they show what record 8 already held.
    EXPECT_EQ(box("Text4_3")->text(), QStringLiteral("4,23"));
    EXPECT_EQ(box("Text4_4")->text(), QStringLiteral("4,80"));
    // (765, 1200) is the marker's home position while the boxes hold the stored margins.
    EXPECT_EQ(f->marker(), QPointF(765, 1200));

    box("Text4_1")->setText(QStringLiteral("13,5"));
    // Each unit in Text4_1 moves the marker 57 down from home: 13,5 − 12,5 = 1 gives 1200 + 57 =
    // 1257.
    EXPECT_EQ(f->marker(), QPointF(765, 1257));
    box("Text4_1")->setText(QStringLiteral("12,5"));
    EXPECT_EQ(f->marker(), QPointF(765, 1200));
    box("Text4_1")->clear(); // an emptied box reads "0" at once
    EXPECT_EQ(box("Text4_1")->text(), QStringLiteral("0"));
    // Emptied to 0, the marker moves 12,5 × 57 = 712.5 up from home, to 487.5.
    EXPECT_EQ(f->marker(), QPointF(765, 1200 - 57 * 12.5));
    box("Text4_1")->setText(QStringLiteral(",")); // no number: counts 0
    EXPECT_EQ(f->marker(), QPointF(765, 1200 - 57 * 12.5));
    box("Text4_2")->setText(QStringLiteral("6"));
    // Text4_2 moves x the same way: 6 − 5 = 1 gives 765 + 57 = 822.
    EXPECT_EQ(f->marker(), QPointF(822, 1200 - 57 * 12.5));
    box("Text4_3")->setText(QStringLiteral("9"));
    // Text4_3 does not move the marker.
    EXPECT_EQ(f->marker(), QPointF(822, 1200 - 57 * 12.5));

    // After a save the marker is at home and moves from the stored margins.
    box("Text4_1")->setText(QStringLiteral("13,5"));
    // Saving makes 13,5 the stored value, so home now corresponds to 13,5 and 14,5 lands 57 below
    // it.
    f->speichernKlick();
    EXPECT_EQ(f->marker(), QPointF(765, 1200));
    box("Text4_1")->setText(QStringLiteral("14,5"));
    EXPECT_EQ(f->marker(), QPointF(765, 1257));

    // Only digits and the comma; Enter walks through the four boxes.
    tippen(box("Text4_2"), QStringLiteral("a1,5x"));
    EXPECT_EQ(box("Text4_2")->text(), QStringLiteral("1,5"));
    QTest::keyClick(box("Text4_2"), Qt::Key_Backspace);
    EXPECT_EQ(box("Text4_2")->text(), QStringLiteral("1,5"));
    // Enter moves through the boxes in a ring: Text4_2, then Text4_3, Text4_4 and back to Text4_1.
    for (const char* naechste : {"Text4_3", "Text4_4", "Text4_1"}) {
        QWidget* w = fokus();
        ASSERT_NE(w, nullptr) << "no widget has the focus";
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(fokus(), box(naechste));
    }
}

TEST_F(Form58Test, SpeichernByteGenauImSatzDesEigenenSpiels)
{
    oeffnen(AT, {});
    // The file is read before any change so that later slices can be compared byte for byte.
    const QByteArray vorher = o.lesen(QStringLiteral("/Zifferon.par"));
    box("Text4_1")->setText(QStringLiteral("12,5"));
    box("Text4_2")->setText(QStringLiteral("7"));
    box("Text4_3")->setText(QStringLiteral("4,5"));
    box("Text4_4")->setText(QStringLiteral("5,1"));
    // The window's game is 6 aus 45 even after a switch: record 8, never 9.
    core::modul().spielWechseln(EU);
    // Records before 8 are compared with the state after the switch, because the switch itself may
    // write them.
    const QByteArray nachWechsel = o.lesen(QStringLiteral("/Zifferon.par"));
    f->speichernKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Die Druckeinstellungen sind gespeichert ")));
    // Record 8 starts at 7 × 135 bytes. The expected record is the old one with only the four
    // edited fields changed, so every other byte of it must stay as it was.
    core::ParameterRecord soll = core::ParameterRecord::decode(QByteArrayView(vorher).sliced(7 * 135, 135));
    soll.value1 = 12.5f;
    soll.value2 = 7.0f;
    core::feldSetzen(soll.textA, QStringLiteral("4,5"));
    core::feldSetzen(soll.textB, QStringLiteral("5,1"));
    const QByteArray nachher = o.lesen(QStringLiteral("/Zifferon.par"));
    EXPECT_EQ(nachher.mid(7 * 135, 135), soll.encode());
    EXPECT_EQ(nachher.left(7 * 135), nachWechsel.left(7 * 135));
    // Everything from record 9 on matches the file before the switch.
    EXPECT_EQ(nachher.mid(8 * 135), vorher.mid(8 * 135)); // record 9 untouched

    // A restart shows what was stored.
    core::modul().spielWechseln(AT);
    // A fresh window reads the margins back from the file.
    neu();
    EXPECT_EQ(box("Text4_1")->text(), QStringLiteral("12,5"));
    EXPECT_EQ(box("Text4_2")->text(), QStringLiteral("7"));
    EXPECT_EQ(box("Text4_3")->text(), QStringLiteral("4,5"));
    EXPECT_EQ(box("Text4_4")->text(), QStringLiteral("5,1"));
}

TEST_F(Form58Test, FalscheEinstellungWirdNichtGespeichertNochGedruckt)
{
    oeffnen(AT, {{QStringLiteral("A"), tipps(AT, 5)}});
    waehlenUndOk(QStringLiteral("AT_A"));
    // Switches the frames as in `KnoepfeFolgenWahlUndOk` before the margin boxes are edited.
    f->command1Klick();
    const QByteArray vorher = o.lesen(QStringLiteral("/Zifferon.par"));
    struct Fall {
        const char* box;
        const char* text;
    };
    // Three inputs that do not parse: two commas, a lone comma, and a number too long for any
    // float field.
    for (const Fall& c : {Fall{"Text4_3", "1,2,3"}, Fall{"Text4_1", ","},
                          Fall{"Text4_2", "9999999999999999999999999999999999999999"}}) {
        const QString alt = box(c.box)->text();
        box(c.box)->setText(QLatin1String(c.text));
        for (auto klick : {&output::Form58::speichernKlick, &output::Form58::druckKlick,
                           &output::Form58::testdruckKlick}) {
            meldungen.liste.clear();
            // The focus is moved away first, so the focus check proves that the click put it back
            // on the faulty box.
            knopf("Command2")->setFocus();
            (f.data()->*klick)();
            // Each of save, print and test print gives exactly one "falscheEingabe" message.
            ASSERT_EQ(meldungen.liste.size(), 1u) << c.text;
            EXPECT_EQ(meldungen.letzte(), core::StandardMessage::falscheEingabe);
            EXPECT_EQ(fokus(), box(c.box)) << c.text;
        }
        box(c.box)->setText(alt);
    }
    // No attempt wrote to the parameter file or printed.
    EXPECT_EQ(o.lesen(QStringLiteral("/Zifferon.par")), vorher);
    EXPECT_TRUE(druck.dokumente.empty());
}

TEST_F(Form58Test, DruckenMitDenEingegebenenWerten)
{
    QByteArray g = tipps(AT, 13);
    // Replaces the first encoded tip with 1 to 6 and no Traumzahl.
    g.replace(0, 14, tipp({1, 2, 3, 4, 5, 6, 0}));
    oeffnen(AT, {{QStringLiteral("Woche"), g}});
    waehlenUndOk(QStringLiteral("AT_Woche"));

    // No: nothing printed.
    meldungen.antwort = platform::No;
    f->druckKlick();
    f->testdruckKlick();
    EXPECT_TRUE(druck.dokumente.empty());
    meldungen.antwort = platform::Yes;

    box("Text4_2")->setText(QStringLiteral("10")); // not saved: the print takes it as it stands
    f->druckKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, QStringLiteral("Spiel wird auf Wettscheine gedruckt. Drucker bereit  ")));
    ASSERT_EQ(druck.dokumente.size(), 1u);
    // 13 tips at 12 per slip make two pages.
    ASSERT_EQ(druck.dokumente[0].seiten.size(), 2u);
    const auto& s1 = druck.dokumente[0].seiten[0];
    EXPECT_EQ(s1[0].text, QStringLiteral("AT_Woche / 1"));
    // The first entry on a page is the header "game / slip", printed 50 to the right of number 1
    // of field 1.
    EXPECT_EQ(QPointF(s1[0].x, s1[0].y), QPointF(570 + 50, 285));
    EXPECT_EQ(QPointF(s1[1].x, s1[1].y), QPointF(570, 570)); // number 1 of field 1
    EXPECT_TRUE(s1[1].fett);
    // Page 2 holds only tip 13, so it has six marked points.
    EXPECT_EQ(druck.punkte(1).size(), 6u);

    // The calibration grid in Arial 10.
    platform::drucker().setSchrift(QStringLiteral("Courier New"));
    f->testdruckKlick();
    EXPECT_TRUE(meldungen.enthaelt(platform::Question, QStringLiteral("Testdruck. Drucker bereit ")));
    ASSERT_EQ(druck.dokumente.size(), 2u);
    // 540 entries: 12 fields × 45 numbers, the same count as the Form59 preview's cells.
    EXPECT_EQ(druck.dokumente[1].seiten[0].size(), 540u);
    EXPECT_EQ(druck.dokumente[1].seiten[0][0].schrift, QStringLiteral("Arial"));
    EXPECT_EQ(druck.dokumente[1].seiten[0][0].groesse, 10);
}

TEST_F(Form58Test, DruckBleibtBeimSpielDesFensters)
{
    oeffnen(AT, {{QStringLiteral("Woche"), tipps(AT, 13)}});
    waehlenUndOk(QStringLiteral("AT_Woche"));
    // Although the main game changes to EU, the print still uses the window's AT game and its
    // slip.
    core::modul().spielWechseln(EU);
    f->druckKlick();
    ASSERT_EQ(druck.dokumente.size(), 1u);
    const auto& seiten = druck.dokumente[0].seiten;
    ASSERT_EQ(seiten.size(), 2u); // 12 tips a slip, with the header: the 6 aus 45 slip
    EXPECT_EQ(seiten[0][0].text, QStringLiteral("AT_Woche / 1"));
    // A full first slip has 12 tips × 6 marks = 72 points.
    EXPECT_EQ(druck.punkte(0).size(), 72u);
    f->testdruckKlick();
    ASSERT_EQ(druck.dokumente.size(), 2u);
    EXPECT_EQ(druck.dokumente[1].seiten[0].size(), 540u);
    // The preview is the 6 aus 45 slip with the window's tips.
    f->scheinKlick();
    // The preview opened is the window's Form59, not the Form60 of the main game.
    EXPECT_FALSE(vorschau("Form60"));
    ASSERT_TRUE(vorschau("Form59"));
    EXPECT_EQ(vorschau("Form59")->tippAnzahl(), 13);
}

TEST_F(Form58Test, GeloeschtesSpielDrucktNichts)
{
    oeffnen(DR, {{QStringLiteral("Weg"), tipps(DR, 9)}});
    waehlenUndOk(QStringLiteral("DR_Weg"));
    // The file is removed after OK, so the print finds it missing and reports one error.
    ASSERT_TRUE(QFile::remove(o.pfad(QStringLiteral("/Spiele/DR_Weg.dat"))));
    f->druckKlick();
    EXPECT_TRUE(druck.dokumente.empty());
    EXPECT_EQ(meldungen.anzahl(platform::Error), 1);

    // A game chosen after it was deleted from the folder: the message, no open game.
    o.schreiben(QStringLiteral("/Spiele/DR_Da.dat"), tipps(DR, 9));
    // The list is read while the file still exists; it is then removed before the entry is chosen.
    neu();
    ASSERT_TRUE(QFile::remove(o.pfad(QStringLiteral("/Spiele/DR_Da.dat"))));
    waehlen(QStringLiteral("DR_Da"));
    EXPECT_EQ(meldungen.anzahl(platform::Error), 2);
    // Choosing it fails with a second error and leaves no game open: neither the preview nor OK is
    // enabled.
    EXPECT_FALSE(knopf("Schein")->isEnabled());
    EXPECT_FALSE(knopf("ok")->isEnabled());
}

// The program folder where other users may enter it: a game's own rights decide.
class Form58LesenTest : public Form58Test {
protected:
    // Puts the test folder at the place `erreichbarerOrt` returns, so that file rights there apply
    // to the game.
    Form58LesenTest() : Form58Test(testhilfe::erreichbarerOrt()) {}
};

// A game the user may read but not write is chosen and printed as any other;
// one that cannot be read says why, shows no count and prints nothing.
TEST_F(Form58LesenTest, SpielNurLesbarWirdGedrucktUnlesbaresNicht)
{
    const QString pfad = o.pfad(QStringLiteral("/Spiele/AT_Probe.dat"));
    const QByteArray probe = tipps(AT, 13);
    oeffnen(AT, {{QStringLiteral("Probe"), probe}});
    for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
        SCOPED_TRACE(fall.name);
        meldungen.liste.clear();
        druck.dokumente.clear();
        // Each case sets up the game's rights, reopens the window and chooses and prints. A false
        // return skips cases that cannot be set up here.
        if (!testhilfe::leseFallSpielen(
                fall, pfad, probe, [&] { neu(); },
                [&] {
                    waehlenUndOk(QStringLiteral("AT_Probe"));
                    f->druckKlick();
                }))
            continue;
        if (fall.lesbar()) {
            EXPECT_EQ(meldungen.anzahl(platform::Error), 0);
            EXPECT_EQ(label("Label7")->text(), QStringLiteral(" 13 Tipps"));
            // 13 tips cover 1..6 up to 13..18, which makes 18 distinct numbers.
            EXPECT_EQ(label("Label1_1")->text(), QStringLiteral("18"));
            ASSERT_EQ(druck.dokumente.size(), 1u);
            EXPECT_EQ(druck.dokumente[0].seiten.size(), 2u);
            EXPECT_EQ(druck.punkte(1).size(), 6u);
            // Printing a game only reads it: the file bytes stay unchanged.
            EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/AT_Probe.dat")), probe);
        } else {
            EXPECT_TRUE(meldungen.enthaelt(platform::Error, testhilfe::spielMeldung(fall, pfad)));
            EXPECT_EQ(label("Label7")->text(), QString());
            EXPECT_EQ(label("Label1_1")->text(), QString());
            for (const char* k : {"Schein", "ok"})
                EXPECT_FALSE(knopf(k)->isEnabled()) << k;
            EXPECT_TRUE(druck.dokumente.empty());
        }
    }
}

// A game that stops before its size while it is printed: the slips end there
// with the reason, none is printed blank.
TEST_F(Form58Test, SpielDasBeimDruckEndetDrucktKeinenLeerenSchein)
{
    const QString kurz = testhilfe::kurzGeleseneDatei();
    // Skips where no file can be found that reads shorter than its reported size.
    if (kurz.isEmpty())
        GTEST_SKIP() << "no file here reads shorter than its size";
    const QString pfad = o.pfad(QStringLiteral("/Spiele/AT_Probe.dat"));
    oeffnen(AT, {{QStringLiteral("Probe"), tipps(AT, 13)}});
    waehlenUndOk(QStringLiteral("AT_Probe"));
    ASSERT_TRUE(QFile::remove(pfad));
    // After OK the game file is replaced with a link to the short file, so the read ends early
    // while printing.
    ASSERT_TRUE(QFile::link(kurz, pfad));
    f->druckKlick();
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Das Spiel 'AT_Probe' kann nicht gelesen werden (%1). ").arg(pfad));
    EXPECT_EQ(meldungen.anzahl(platform::Error), 1);
    std::size_t seiten = 0;
    for (const auto& d : druck.dokumente)
        seiten += d.seiten.size();
    // Pages are counted over all documents, so even a started but blank document fails the test.
    EXPECT_EQ(seiten, 0u);
}

TEST_F(Form58Test, PdfJeScheintyp)
{
    QTemporaryDir dir;
    // With no print log, output goes to the PDF file named by `setPdfDatei`, which the test then
    // checks exists.
    platform::setDruckProtokoll(nullptr);
    oeffnen(EU, {{QStringLiteral("Euro"), tipps(EU, 8)}});
    platform::setPdfDatei(dir.filePath(QStringLiteral("eu.pdf")));
    waehlenUndOk(QStringLiteral("EU_Euro"));
    f->druckKlick();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("eu.pdf"))));
    EXPECT_EQ(meldungen.anzahl(platform::Error), 0);
}

// Without a printer the save dialog opens in the program's export folder with a
// name after the game, and a message names the PDF that was written.
TEST_F(Form58Test, OhneDruckerPdfImExportOrdnerUndGemeldet)
{
    // Runs only on machines without a default printer, where printing falls back to a save dialog.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a system printer is set up";
    platform::setDruckProtokoll(nullptr);
    oeffnen(AT, {{QStringLiteral("Woche"), tipps(AT, 3)}});
    waehlenUndOk(QStringLiteral("AT_Woche"));
    const QString erwartet = o.pfad(QStringLiteral("/Export/Spiele/AT_Woche-Wettscheine.pdf"));
    QString ordner, datei;
    {
        // Answers the file dialog when it opens: records its folder and preselected file, then
        // accepts it so `druckKlick` can return.
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QFileDialog>(), [&](QWidget* m) {
            auto* dialog = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(dialog, nullptr) << qPrintable(m->objectName());
            ordner = dialog->directory().absolutePath();
            datei = dialog->selectedFiles().value(0);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // The inner block ends the answerer's lifetime right after this one print.
        f->druckKlick();
    }
    // QFileInfo comparison lets equal paths with different spellings match.
    EXPECT_EQ(QFileInfo(ordner), QFileInfo(o.pfad(QStringLiteral("/Export/Spiele"))));
    EXPECT_EQ(QFileInfo(datei), QFileInfo(erwartet));
    ASSERT_TRUE(QFile::exists(erwartet));
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Die Wettscheine stehen in %1 ").arg(QFileInfo(erwartet).absoluteFilePath()));
}

// --- the previews ------------------------------------------------------------

int zellen(QWidget* w)
{
    // Cells are the labels named "Label<field>_<number>" under Picture1.
    static const QRegularExpression name(QStringLiteral("^Label\\d+_\\d+$"));
    return static_cast<int>(w->findChild<QWidget*>(QStringLiteral("Picture1"))->findChildren<QLabel*>(name).size());
}

QStringList markiert(output::Wettschein* w)
{
    static const QRegularExpression name(QStringLiteral("^Label\\d+_\\d+$"));
    QStringList l;
    for (QLabel* c : w->findChild<QWidget*>(QStringLiteral("Picture1"))->findChildren<QLabel*>(name))
        if (!c->text().isEmpty())
            l << c->objectName();
    // The sort is by string, so "Label1_45" comes before "Label1_9".
    l.sort();
    return l;
}

TEST_F(Form58Test, VorschauZellenJeScheintyp)
{
    struct Fall {
        int spiel;
        const char* name;
        int zellen;
        int scheine;
    };
    // Form59 is used for both AT and LP. Each case has 13 tips, so each shows 2 slips in Label17.
    for (const Fall& c : {Fall{AT, "Form59", 540, 2}, Fall{EU, "Form60", 434, 2}, Fall{DR, "Form57", 315, 2},
                          Fall{LP, "Form59", 540, 2}}) {
        oeffnen(c.spiel, {{QStringLiteral("S"), tipps(c.spiel, 13)}});
        waehlen(praefix(c.spiel) + QStringLiteral("S"));
        f->scheinKlick();
        output::Wettschein* w = vorschau(c.name);
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(zellen(w), c.zellen) << c.name;
        EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("ZIFFERON   [Wettschein]     SPIEL: ")));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label17"))->text(), QString::number(c.scheine));
        // Closing the printing window also closes its preview, once deferred deletes run.
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(vorschau(c.name)) << "closed with the printing window";
    }
}

// The previews follow the printing window: another game chosen closes them, and
// once the window is gone a preview has no game of it to show.
TEST_F(Form58Test, VorschauFolgtDemDruckfenster)
{
    oeffnen(AT, {{QStringLiteral("A"), tipps(AT, 13)}, {QStringLiteral("B"), tipps(AT, 1)}});
    waehlen(QStringLiteral("AT_A"));
    f->scheinKlick();
    ASSERT_TRUE(vorschau("Form59"));
    EXPECT_EQ(vorschau("Form59")->tippAnzahl(), 13);
    waehlen(QStringLiteral("AT_B"));
    // The preview closed when the other game was chosen; the flush destroys it so the QPointer
    // check can see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vorschau("Form59")) << "closed when another game is chosen";
    f->scheinKlick();
    ASSERT_TRUE(vorschau("Form59"));
    EXPECT_EQ(vorschau("Form59")->tippAnzahl(), 1);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The printing window is gone after close and the flush, so `f` reads null.
    ASSERT_FALSE(f);
    // The deleted window must no longer be reachable through what it offered;
    // a preview opened through an offer left behind would read freed memory.
    ASSERT_FALSE(output::DruckVerbindung::verbindung().angeboten());
    EXPECT_EQ(output::DruckVerbindung::verbindung().spielArt(), 0);
    // A preview opened by name with no printing window behind it shows no tips.
    auto* ohne = qobject_cast<output::Wettschein*>(platform::fensterZeigen(QStringLiteral("Form59")));
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->tippAnzahl(), 0);
}

TEST_F(Form58Test, VorschauDreizehnTippsUndLottoPlus)
{
    // Twelve LP tips fill slip 1; the thirteenth, with 7 as its seventh value, starts slip 2.
    oeffnen(LP, {{QStringLiteral("Dreizehn"), tipps(LP, 12) + tipp({1, 9, 17, 25, 33, 45, 7})}});
    waehlen(QStringLiteral("LP_Dreizehn"));
    f->scheinKlick();
    output::Wettschein* w = vorschau("Form59");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label16"))->text(), QStringLiteral("1"));
    // Slip 1 holds 12 tips × 6 marks = 72.
    EXPECT_EQ(markiert(w).size(), 72);
    auto* scroll = w->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), 2);
    scroll->setValue(2);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label16"))->text(), QStringLiteral("2"));
    // Tip 13 in field 1; its field 7 ("07") is not read.
    EXPECT_EQ(markiert(w), (QStringList{QStringLiteral("Label1_1"), QStringLiteral("Label1_17"),
                                        QStringLiteral("Label1_25"), QStringLiteral("Label1_33"),
                                        QStringLiteral("Label1_45"), QStringLiteral("Label1_9")}));
    // Every step of a dragged thumb redraws.
    scroll->setSliderDown(true);
    scroll->setSliderPosition(1);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label16"))->text(), QStringLiteral("1"));
    EXPECT_EQ(markiert(w).size(), 72);
    scroll->setSliderDown(false);
}

TEST_F(Form58Test, VorschauSterneUndTraumzahlen)
{
    // One EU tip with stars 4 and 10, which the preview marks as Label8_4 and Label8_10.
    oeffnen(EU, {{QStringLiteral("S"), tipp({1, 2, 3, 4, 5, 4, 10})}});
    waehlen(QStringLiteral("EU_S"));
    f->scheinKlick();
    output::Wettschein* w = vorschau("Form60");
    ASSERT_TRUE(w);
    EXPECT_EQ(markiert(w), (QStringList{QStringLiteral("Label1_1"), QStringLiteral("Label1_2"),
                                        QStringLiteral("Label1_3"), QStringLiteral("Label1_4"),
                                        QStringLiteral("Label1_5"), QStringLiteral("Label8_10"),
                                        QStringLiteral("Label8_4")}));
    // Star 4: column 5 of the ring's second row; star 10: column 1 of its fourth row.
    EXPECT_EQ(w->zelle(1, 4, true)->x(), w->zelle(1, 5)->x());
    EXPECT_EQ(w->zelle(1, 4, true)->y(), w->zelle(1, 12, true)->y());
    EXPECT_GT(w->zelle(1, 4, true)->y(), w->zelle(1, 1, true)->y());
    EXPECT_EQ(w->zelle(1, 10, true)->x(), w->zelle(1, 1)->x());
    EXPECT_EQ(w->zelle(1, 10, true)->y(), w->zelle(1, 6, true)->y());
    EXPECT_GT(w->zelle(1, 10, true)->y(), w->zelle(1, 5, true)->y());

    // DR tips with Traumzahl 1 and 5, on fields 1 and 2.
    oeffnen(DR, {{QStringLiteral("T"), tipp({1, 2, 3, 4, 5, 6, 1}) + tipp({1, 2, 3, 4, 5, 6, 5})}});
    waehlen(QStringLiteral("DR_T"));
    f->scheinKlick();
    w = vorschau("Form57");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->zelle(1, 1, true)->text(), QStringLiteral("X"));
    EXPECT_EQ(w->zelle(2, 5, true)->text(), QStringLiteral("X"));
    // Field 2 marks only its own Traumzahl 5, not 1.
    EXPECT_EQ(w->zelle(2, 1, true)->text(), QString());
    // Traumzahl 1: column 3 of the first row under the grid; 5: column 4 of the second.
    EXPECT_EQ(w->zelle(1, 1, true)->x(), w->zelle(1, 3)->x());
    EXPECT_EQ(w->zelle(2, 5, true)->x(), w->zelle(2, 4)->x());
    EXPECT_GT(w->zelle(2, 5, true)->y(), w->zelle(2, 1, true)->y());
    // The Traumzahl cells lie below number 40 of the grid.
    EXPECT_GT(w->zelle(2, 1, true)->y(), w->zelle(2, 40)->y());
}

TEST_F(Form58Test, VorschauVierzigtausendTipps)
{
    oeffnen(AT, {{QStringLiteral("Gross"), tipps(AT, 40000)}});
    waehlen(QStringLiteral("AT_Gross"));
    f->scheinKlick();
    output::Wettschein* w = vorschau("Form59");
    ASSERT_TRUE(w);
    // The preview holds at most 32000 of the 40000 tips.
    EXPECT_EQ(w->tippAnzahl(), 32000);
    // 32000 / 12 = 2666.67, rounded up to 2667 slips.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label17"))->text(), QStringLiteral("2667"));
    w->findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(2667);
    for (int feld = 1; feld <= 12; ++feld) {
        int x = 0;
        for (int k = 1; k <= 45; ++k)
            x += w->zelle(feld, k)->text().isEmpty() ? 0 : 1;
        // The last slip holds 32000 − 2666 × 12 = 8 tips, so fields 1 to 8 have six marks each and
        // fields 9 to 12 have none.
        EXPECT_EQ(x, feld <= 8 ? 6 : 0) << feld;
    }
}

TEST_F(Form58Test, VorschauHatEineEigeneKopie)
{
    oeffnen(AT, {{QStringLiteral("A"), tipps(AT, 13)}, {QStringLiteral("B"), tipps(AT, 2)},
                 {QStringLiteral("Leer"), QByteArray()}});
    waehlen(QStringLiteral("AT_A"));
    f->scheinKlick();
    QPointer<output::Wettschein> w = vorschau("Form59");
    ASSERT_TRUE(w);
    // The game changes on disk: the preview keeps what it copied.
    o.schreiben(QStringLiteral("/Spiele/AT_A.dat"), QByteArray());
    auto* scroll = w->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    scroll->setValue(2);
    EXPECT_EQ(markiert(w).size(), 6);
    scroll->setValue(1);
    EXPECT_EQ(markiert(w).size(), 72);
    // Opening it again shows it unchanged.
    f->scheinKlick();
    // Opening again returns the same window with the slip it was scrolled to.
    EXPECT_EQ(vorschau("Form59"), w.data());
    EXPECT_EQ(scroll->value(), 1);

    // Another game closes it.
    waehlen(QStringLiteral("AT_B"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);

    // A game without tips: slip 1 of 0, no marks, the range 1 to 1.
    waehlen(QStringLiteral("AT_Leer"));
    f->scheinKlick();
    w = vorschau("Form59");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label16"))->text(), QStringLiteral("1"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label17"))->text(), QStringLiteral("0"));
    scroll = w->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), 1);
    EXPECT_TRUE(markiert(w).isEmpty());

    // Enter and Escape close it.
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    f->scheinKlick();
    w = vorschau("Form59");
    QTest::keyClick(w, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

// Moving through the list with the arrow keys chooses the game under the
// highlight, as a click does: what is printed is the game the list shows chosen.
TEST_F(Form58Test, PfeiltastenImSpieleListeWaehlenDasSpiel)
{
    oeffnen(AT, {{QStringLiteral("A"), tipps(AT, 13)}, {QStringLiteral("B"), tipps(AT, 25)}});
    auto* l = kind<QListWidget>(QStringLiteral("List2"));
    ASSERT_EQ(l->count(), 2);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    EXPECT_EQ(label("Label7")->text(), QStringLiteral(" 13 Tipps"));
    // The Down arrow makes B current, which chooses it: 25 tips show 3 as the last slip.
    QTest::keyClick(l, Qt::Key_Down);
    ASSERT_EQ(l->currentRow(), 1);
    EXPECT_EQ(label("Label7")->text(), QStringLiteral(" 25 Tipps"));
    EXPECT_EQ(box("Text3_2")->text(), QStringLiteral("3"));
    knopf("ok")->click();
    knopf("druck")->click();
    ASSERT_EQ(druck.dokumente.size(), 1u);
    // B's 25 tips print on 3 pages, the header naming AT_B.
    ASSERT_EQ(druck.dokumente[0].seiten.size(), 3u);
    EXPECT_EQ(druck.dokumente[0].seiten[0][0].text, QStringLiteral("AT_B / 1"));
    // Choosing with the mouse still works once per click.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    EXPECT_EQ(label("Label7")->text(), QStringLiteral(" 13 Tipps"));
    EXPECT_TRUE(knopf("ok")->isEnabled());
    EXPECT_FALSE(knopf("druck")->isEnabled());
    // A click on the chosen game chooses it again: the print waits for OK once more.
    knopf("ok")->click();
    ASSERT_TRUE(knopf("druck")->isEnabled());
    // Clicking the already chosen game chooses it again, so printing is disabled until OK.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    EXPECT_FALSE(knopf("druck")->isEnabled());
    // The focus alone chooses nothing.
    knopf("ok")->click();
    knopf("ok")->setFocus();
    // Tab focus on the list changes no choice, so printing stays enabled.
    l->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(knopf("druck")->isEnabled());
}

TEST(Form58Menue, WettscheinDruckOeffnetDasFenster)
{
    // Uses no fixture: its own folder and messages, and it registers the window list itself.
    testhilfe::TestOrdner o;
    testhilfe::Meldungen m;
    app::fensterlisteRegistrieren();
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    // The Form1 menu action "scheidruck" is enabled after start, and triggering it opens Form58.
    QAction* a = w.menueAktion(QStringLiteral("scheidruck"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    QPointer<QWidget> f = platform::offenesFenster(QStringLiteral("Form58"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    f->close();
    // After close and the flush the window is deleted, so the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
}

} // namespace
