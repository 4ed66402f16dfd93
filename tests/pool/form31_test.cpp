/*
 * Tests the pool dialog pool::Form31 by driving its Qt widgets, which are looked up by object
 * name, and reading back labels, lists and files. Each test first prepares the test folder: the
 * game, the pool files under /Daten, saved games under /Spiele and the draws. It then starts the
 * module through oeffnen or by hand, clicks buttons or selects rows, and checks the widgets and
 * the files on disk. Messages are collected in meldungen. The Form7 and Form4 dialogs are replaced
 * by callbacks registered with attrappeRegistrieren that act on core::modul(). A test that opens a
 * second game resets the form and closes the module's files first.
 */
#include "pool/form31.h"
#include "core/module1.h"
#include "core/routines.h"
#include "lesefaelle.h"
#include "poolhilfe.h"
#include "testordner.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using poolhilfe::kind;
using poolhilfe::n;
using testhilfe::Ziehung;

namespace {

// Each test gets its own TestOrdner and message collector. The form itself is only built by
// oeffnen or by the test, so files can be written before the module starts.
class Form31Test : public ::testing::Test {
protected:
    Form31Test() = default;
    // Lets a subclass put the test folder at a given place instead of the default one.
    explicit Form31Test(const QString& ort) : o(ort) {}
    testhilfe::TestOrdner o;
    poolhilfe::Meldungen meldungen;
    std::unique_ptr<pool::Form31> f;

    // The order is fixed: game number, then draws, then starten, then the form. The form reads
    // pool and draws when it is constructed, so anything written after this call is not seen until
    // a new form is built.
    void oeffnen(int spiel, const std::vector<Ziehung>& ziehungen = {})
    {
        o.spielSetzen(spiel);
        // With no draws given, no draw file is written, which leaves an empty draw period (see
        // LeererZeitraum).
        if (!ziehungen.empty())
            o.ziehungenSchreiben(spiel, ziehungen);
        o.starten();
        f = std::make_unique<pool::Form31>();
        f->show();
    }
    QLabel* label(const QString& name) const { return kind<QLabel>(f.get(), name); }
    QAbstractButton* knopf(const QString& name) const { return kind<QAbstractButton>(f.get(), name); }
    QListWidget* liste(const QString& name) const { return kind<QListWidget>(f.get(), name); }
    void klick(const QString& name) const { knopf(name)->click(); }
    // Texts of all result lines in List1, top to bottom, so whole listings can be compared with
    // one EXPECT_EQ.
    std::vector<QString> zeilen() const
    {
        std::vector<QString> v;
        for (int i = 0; i < liste(QStringLiteral("List1"))->count(); ++i)
            v.push_back(liste(QStringLiteral("List1"))->item(i)->text());
        return v;
    }
    // Pool numbers as shown in the number table: every k from 1 to 50 whose label has text. The
    // result is ascending whatever the file order, and the cap of 50 covers the largest table in
    // LayoutJeSpiel.
    std::vector<int> tabelle() const
    {
        std::vector<int> v;
        for (int k = 1; k <= 50; ++k)
            if (!label(n("Zah", k))->text().isEmpty())
                v.push_back(k);
        return v;
    }
    // Positions 1 to 7 of the shown draw whose marker picture is visible within the form.
    // isVisibleTo is used so the result does not depend on the window being on screen.
    std::vector<int> markierteKugeln() const
    {
        std::vector<int> v;
        for (int b = 1; b <= 7; ++b)
            if (label(n("Picture1", b))->isVisibleTo(f.get()))
                v.push_back(b);
        return v;
    }
    // True only when none of the eight class buttons is enabled, none of the count labels has
    // text, and the last button (class 7) is the checked one. This is the state before any
    // evaluation.
    bool klassenAus() const
    {
        for (int k = 0; k <= 7; ++k)
            if (knopf(n("Option1", k))->isEnabled() || !label(n("Label9", k))->text().isEmpty())
                return false;
        return knopf(n("Option1", 7))->isChecked();
    }
};

// Four draws with pool 1..7: three hits plus a Zusatzzahl, nothing, only the Zusatzzahl (4), and
// six hits. The evaluation therefore lists three lines and counts classes 0, 3 and 6 once each.
std::vector<Ziehung> sechsAus45()
{
    return {{QDate(2024, 1, 3), {1, 2, 3, 10, 11, 12, 7}},     // 3 + ZZ
            {QDate(2024, 1, 7), {20, 21, 22, 23, 24, 25, 30}}, // nothing
            {QDate(2024, 1, 10), {10, 11, 12, 13, 14, 15, 4}}, // only the Zusatzzahl
            {QDate(2024, 1, 14), {1, 2, 3, 4, 5, 6, 40}}};     // 6
}

// The star file is written only when sterne is given. A default QByteArray is null, so games
// without stars leave no Stzahlen.dat at all.
void poolSchreiben(const testhilfe::TestOrdner& o, const char* ordner, const QByteArray& zahlen, const QByteArray& sterne = {})
{
    o.schreiben(QStringLiteral("/Daten/") + QLatin1String(ordner) + QStringLiteral("/zahlen.dat"), zahlen);
    if (!sterne.isNull())
        o.schreiben(QStringLiteral("/Daten/") + QLatin1String(ordner) + QStringLiteral("/Stzahlen.dat"), sterne);
}

// The program folder where other users may enter it: a game's own rights decide.
class Form31LesenTest : public Form31Test {
protected:
    // erreichbarerOrt gives a folder that other users can enter, so only each game file's own
    // rights decide whether it can be read.
    Form31LesenTest() : Form31Test(testhilfe::erreichbarerOrt()) {}
};

} // namespace

// A game the user may read but not write gives its numbers whoever owns it; one
// that cannot be read says why and leaves no pool: no table, no count, nothing
// to test, nothing to save.
TEST_F(Form31LesenTest, SpielNurLesbarGehtUnlesbaresSagtWarum)
{
    const QString pfad = o.pfad(QStringLiteral("/Spiele/AT_probe.dat"));
    const QByteArray probe = "40302010050600";
    poolSchreiben(o, "AT", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    o.schreiben(QStringLiteral("/Spiele/AT_gut.dat"), "01020304050600");
    o.schreiben(QStringLiteral("/Spiele/AT_probe.dat"), probe);
    oeffnen(1, sechsAus45());
    klick(QStringLiteral("Option3_2"));
    auto* spiele = liste(QStringLiteral("List2"));
    ASSERT_EQ(spiele->count(), 2);
    // Records whether the last case that actually ran could be read. The save check after the loop
    // depends on it.
    bool zuletztGelesen = true;
    for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
        SCOPED_TRACE(fall.name);
        // A case whose file state cannot be set up here is skipped entirely.
        if (!testhilfe::leseZustand(fall, pfad, probe))
            continue;
        // Each case starts from the readable game, so a failed read has a full table to clear, and
        // the switch to row 1 really changes the selection.
        spiele->setCurrentRow(0);
        ASSERT_EQ(tabelle(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        meldungen.liste.clear();
        // Only the switch to the probe game runs as the other reader. A false result skips the
        // case before anything is checked.
        if (!testhilfe::alsLeser(fall, [&] { spiele->setCurrentRow(1); }))
            continue;
        // A readable probe must also be left byte for byte unchanged, which the last check in this
        // branch verifies.
        zuletztGelesen = fall.lesbar();
        if (fall.lesbar()) {
            EXPECT_TRUE(meldungen.liste.empty());
            EXPECT_EQ(tabelle(), (std::vector<int>{5, 6, 10, 20, 30, 40}));
            EXPECT_EQ(label(QStringLiteral("Label1"))->text(), QStringLiteral("6"));
            EXPECT_TRUE(knopf(QStringLiteral("ok"))->isEnabled());
            EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/AT_probe.dat")), probe);
        } else {
            EXPECT_EQ(meldungen.liste, (std::vector<std::pair<int, QString>>{
                                           {platform::Error, testhilfe::spielMeldung(fall, pfad)}}));
            EXPECT_TRUE(tabelle().empty());
            EXPECT_EQ(label(QStringLiteral("Label1"))->text(), QString());
            EXPECT_FALSE(knopf(QStringLiteral("ok"))->isEnabled());
        }
    }
    // Leaving after a game that could not be read offers no pool to save.
    ASSERT_FALSE(zuletztGelesen);
    meldungen.liste.clear();
    klick(QStringLiteral("beenden"));
    EXPECT_TRUE(meldungen.liste.empty());
    // The pool file still holds its original six numbers, so neither the empty table nor the
    // unreadable game was saved.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")), QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Form31Test, LadenZeigtPoolZeitraumUndSpiele)
{
    // The pool file lists 7 first. tabelle() still returns 1..7 ascending, and the count label
    // shows 7.
    poolSchreiben(o, "AT", "7\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    o.schreiben(QStringLiteral("/Spiele/AT_b.dat"), {});
    o.schreiben(QStringLiteral("/Spiele/AT_a.dat"), {});
    o.schreiben(QStringLiteral("/Spiele/LP_c.dat"), {});
    oeffnen(1, sechsAus45());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ZIFFERON   [Spielzahlen]     SPIEL: 6 aus 45"));
    EXPECT_EQ(tabelle(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(label(QStringLiteral("Label1"))->text(), QStringLiteral("7"));
    // The period runs from the first to the last of the four draws. Label10 holds the count of
    // draws in it, here 4.
    EXPECT_EQ(label(QStringLiteral("Label2"))->text(), QStringLiteral("03.01.2024  -  14.01.2024"));
    EXPECT_EQ(label(QStringLiteral("Label12"))->text(), QStringLiteral("alle (inkl. Bonus)"));
    EXPECT_EQ(label(QStringLiteral("Label10"))->text(), QStringLiteral("4"));
    EXPECT_EQ(label(QStringLiteral("Label100"))->text(), core::fussText());
    auto* spiele = liste(QStringLiteral("List2"));
    // Only the two AT_ games appear; LP_c belongs to another game. They are sorted by name, so
    // AT_a comes first although it was written second.
    ASSERT_EQ(spiele->count(), 2);
    EXPECT_EQ(spiele->item(0)->text(), QStringLiteral("AT_a"));
    EXPECT_FALSE(spiele->isEnabled());
    EXPECT_TRUE(klassenAus());
    EXPECT_TRUE(knopf(QStringLiteral("ok"))->isEnabled());
    EXPECT_TRUE(label(QStringLiteral("Picture2_1"))->isVisibleTo(f.get()));
    EXPECT_FALSE(label(QStringLiteral("Picture2_2"))->isVisibleTo(f.get()));
}

TEST_F(Form31Test, LayoutJeSpiel)
{
    struct Fall {
        int spiel;
        bool klasse0, klasse6, kugel7, sterne;
        int tabelle;
    };
    // Per game: whether class 0 and class 6 buttons, the seventh ball and the star count are
    // shown, and the highest table number. For example, game 2 hides class 0 and class 6 but shows
    // stars and a table up to 50.
    const Fall faelle[] = {{1, true, true, true, false, 45}, {2, false, false, true, true, 50},
                           {3, false, true, false, false, 45}, {4, false, true, true, true, 40}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.spiel);
        o.spielSetzen(fall.spiel);
        o.starten();
        // The form is not shown here; isVisibleTo checks the layout against the form alone.
        f = std::make_unique<pool::Form31>();
        EXPECT_EQ(knopf(n("Option1", 0))->isVisibleTo(f.get()), fall.klasse0);
        EXPECT_EQ(knopf(n("Option1", 6))->isVisibleTo(f.get()), fall.klasse6);
        EXPECT_EQ(label(n("Label8", 7))->isVisibleTo(f.get()), fall.kugel7);
        EXPECT_EQ(label(QStringLiteral("Label4"))->isVisibleTo(f.get()), fall.sterne);
        EXPECT_TRUE(label(n("Zah", fall.tabelle))->isVisibleTo(f.get()));
        // There is no label after 50, so the hidden-next check is made only for smaller tables.
        if (fall.tabelle < 50) {
            EXPECT_FALSE(label(n("Zah", fall.tabelle + 1))->isVisibleTo(f.get()));
        }
        // Closes the module's files so that the next case's starten opens the new game.
        core::modul().dateienSchliessen();
    }
}

TEST_F(Form31Test, AuswertungKlassenZeilenUndKugeln)
{
    poolSchreiben(o, "AT", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    oeffnen(1, sechsAus45());
    // Pool 1..7 against sechsAus45: the lines come from the first, third and fourth draws. The
    // second draw hits nothing and is not listed.
    klick(QStringLiteral("ok"));
    EXPECT_EQ(zeilen(), (std::vector<QString>{QStringLiteral(" 03.01.24     3 + ZZ"), QStringLiteral(" 10.01.24     0 + ZZ"),
                                              QStringLiteral(" 14.01.24     6")}));
    EXPECT_EQ(label(n("Label9", 0))->text(), QStringLiteral(" 1 "));
    EXPECT_EQ(label(n("Label9", 3))->text(), QStringLiteral(" 1 "));
    EXPECT_EQ(label(n("Label9", 6))->text(), QStringLiteral(" 1 "));
    // Label9_7 is the total of listed draws: 1 + 1 + 1 = 3. The classes without hits keep empty
    // labels and disabled buttons, as class 4 shows.
    EXPECT_EQ(label(n("Label9", 7))->text(), QStringLiteral(" 3 "));
    EXPECT_TRUE(knopf(n("Option1", 3))->isEnabled());
    EXPECT_FALSE(knopf(n("Option1", 4))->isEnabled());
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("Zusatzzahl = 2 x"));
    // After an evaluation, ok stays disabled until the class choice changes.
    EXPECT_FALSE(knopf(QStringLiteral("ok"))->isEnabled());
    // The first line is picked: its balls, with the pool's numbers and the Zusatzzahl marked.
    EXPECT_EQ(liste(QStringLiteral("List1"))->currentRow(), 0);
    EXPECT_EQ(label(n("Label8", 1))->text(), QStringLiteral("1"));
    EXPECT_EQ(label(n("Label8", 7))->text(), QStringLiteral("7"));
    // Row 0 is the first draw: balls 1, 2 and 3 are in the pool, and ball 7 holds the Zusatzzahl
    // 7. The balls 10, 11 and 12 at positions 4 to 6 are not marked.
    EXPECT_EQ(markierteKugeln(), (std::vector<int>{1, 2, 3, 7}));
    liste(QStringLiteral("List1"))->setCurrentRow(1);
    EXPECT_EQ(label(n("Label8", 1))->text(), QStringLiteral("10"));
    // In the third draw no main ball is in the pool; only the Zusatzzahl 4 at position 7 is
    // marked.
    EXPECT_EQ(markierteKugeln(), std::vector<int>{7});

    // Another class clears the list; the counts stay until the next evaluation.
    klick(n("Option1", 3));
    EXPECT_TRUE(zeilen().empty());
    EXPECT_TRUE(knopf(QStringLiteral("ok"))->isEnabled());
    // The old total stays on screen while the list, the Zusatzzahl text and the ball markers are
    // cleared.
    EXPECT_EQ(label(n("Label9", 7))->text(), QStringLiteral(" 3 "));
    EXPECT_TRUE(label(QStringLiteral("Label7"))->text().isEmpty());
    EXPECT_TRUE(markierteKugeln().empty());
    klick(QStringLiteral("ok"));
    // With class 3 chosen, only the first draw qualifies, and its Zusatzzahl counts once.
    EXPECT_EQ(zeilen(), std::vector<QString>{QStringLiteral(" 03.01.24     3 + ZZ")});
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("Zusatzzahl = 1 x"));
}

TEST_F(Form31Test, EuroMillionenSterneUndEuroDreamsTraumzahl)
{
    poolSchreiben(o, "EU", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", "2\r\n5\r\n");
    oeffnen(2, {{QDate(2024, 1, 2), {1, 2, 20, 30, 40, 2, 5}},
                {QDate(2024, 1, 5), {20, 21, 22, 23, 24, 2, 5}},
                {QDate(2024, 1, 9), {1, 20, 21, 22, 23, 3, 5}}});
    EXPECT_EQ(label(QStringLiteral("Label6_7"))->text(), QStringLiteral("Sternzahlen"));
    // Label4 shows how many stars the pool holds: 2 and 5.
    EXPECT_EQ(label(QStringLiteral("Label4"))->text(), QStringLiteral("2"));
    klick(QStringLiteral("ok"));
    // The first draw hits 1 and 2 plus both stars, and the third hits 1 plus star 5. The second
    // draw has both stars but no main number and is not among the lines.
    EXPECT_EQ(zeilen(), (std::vector<QString>{QStringLiteral(" 02.01.24     2 + 2"), QStringLiteral(" 09.01.24     1 + 1")}));
    EXPECT_EQ(label(QStringLiteral("Label5"))->text(), QStringLiteral("1 Stern  = 1 x"));
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("2 Sterne = 1 x"));
    // The first line's balls: 1 and 2 from the pool, and positions 6 and 7 for the two matching
    // stars.
    EXPECT_EQ(markierteKugeln(), (std::vector<int>{1, 2, 6, 7}));
    // The form is destroyed before the module closes its files, then game 4 is opened with its own
    // pool.
    f.reset();
    core::modul().dateienSchliessen();

    poolSchreiben(o, "DR", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", "3\r\n");
    oeffnen(4, {{QDate(2024, 1, 1), {10, 11, 12, 13, 14, 15, 3}}});
    EXPECT_EQ(label(QStringLiteral("Label6_7"))->text(), QStringLiteral("Traumzahlen"));
    klick(QStringLiteral("ok"));
    // Only the Traumzahl: class 0, a hidden row, but counted and listed under "gesamt".
    EXPECT_EQ(zeilen(), std::vector<QString>{QStringLiteral(" 01.01.24     0 + ZZ")});
    EXPECT_EQ(label(n("Label9", 7))->text(), QStringLiteral(" 1 "));
    EXPECT_EQ(label(QStringLiteral("Label5"))->text(), QStringLiteral("Traumzahl  = 1 x"));
    EXPECT_EQ(markierteKugeln(), std::vector<int>{7});
}

TEST_F(Form31Test, DoppelklickOeffnetDieZiehung)
{
    int gezeigt = -1;
    // The callback records anzeigeZiehung at the moment the Form7 dialog would open.
    poolhilfe::attrappeRegistrieren(QStringLiteral("Form7"), [&] { gezeigt = core::modul().anzeigeZiehung; });
    poolSchreiben(o, "AT", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    oeffnen(1, sechsAus45());
    klick(QStringLiteral("ok"));
    auto* list1 = liste(QStringLiteral("List1"));
    list1->setCurrentRow(2);
    emit list1->itemDoubleClicked(list1->item(2));
    // Row 2 is the fourth of the listed draws (sechsAus45 lists draws 1, 3 and 4). The value
    // passed is the draw's 1-based position, not the row index.
    EXPECT_EQ(gezeigt, 4);
    // After the dialog returns, the module's anzeigeZiehung is back at 0.
    EXPECT_EQ(core::modul().anzeigeZiehung, 0);
    list1->setCurrentRow(1);
    // Return on the selected row opens the same dialog as a double click, here the third draw.
    QTest::keyClick(list1, Qt::Key_Return);
    EXPECT_EQ(gezeigt, 3);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Form31Test, KugelnZeigenDieZiehungWieSieJetztGespeichertIst)
{
    // From the draw browser the user may correct the draw in the draw editor.
    poolhilfe::attrappeRegistrieren(QStringLiteral("Form7"), [] {
        // While the dialog runs, draw 4 is rewritten with 8 in place of 6, as a user correction
        // would be.
        core::modul().ziehungSchreiben(4, testhilfe::ziehungSatz({QDate(2024, 1, 14), {1, 2, 3, 4, 5, 8, 40}}));
    });
    poolSchreiben(o, "AT", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    oeffnen(1, sechsAus45());
    klick(QStringLiteral("ok"));
    auto* list1 = liste(QStringLiteral("List1"));
    list1->setCurrentRow(2);
    EXPECT_EQ(label(n("Label8", 6))->text(), QStringLiteral("6"));
    emit list1->itemDoubleClicked(list1->item(2));
    // Moving away and back makes the form load row 2 again. The balls then show the stored draw,
    // not the one read at evaluation time.
    list1->setCurrentRow(0);
    list1->setCurrentRow(2);
    EXPECT_EQ(label(n("Label8", 6))->text(), QStringLiteral("8"));
    // 8 is outside pool 1..7 and the Zusatzzahl 40 is not in it either, so only the five remaining
    // hits are marked.
    EXPECT_EQ(markierteKugeln(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Form31Test, ZahlenEinesGespeichertenSpielsAlsPool)
{
    poolSchreiben(o, "AT", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    // Out-of-range fields are no numbers; order of first appearance.
    o.schreiben(QStringLiteral("/Spiele/AT_spiel.dat"), "40302010050600" "40304599070800");
    o.schreiben(QStringLiteral("/Spiele/AT_zwei.dat"), "01020304050600");
    oeffnen(1, sechsAus45());
    klick(QStringLiteral("Option3_2"));
    auto* spiele = liste(QStringLiteral("List2"));
    EXPECT_TRUE(spiele->isEnabled());
    // Switching the source to saved games enables List2 and selects its first entry, AT_spiel,
    // whose numbers replace the table at once.
    EXPECT_EQ(spiele->currentRow(), 0);
    EXPECT_EQ(tabelle(), (std::vector<int>{5, 6, 7, 8, 10, 20, 30, 40, 45}));
    EXPECT_EQ(label(QStringLiteral("Label1"))->text(), QStringLiteral("9"));
    spiele->setCurrentRow(1);
    EXPECT_EQ(tabelle(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    spiele->setCurrentRow(0);
    klick(QStringLiteral("ok"));
    EXPECT_FALSE(zeilen().empty());
    // Saved sorted, as every pool file.
    klick(QStringLiteral("beenden"));
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Spielzahlen speichern ")));
    // The saved file holds the nine numbers of AT_spiel in ascending order, matching tabelle(),
    // not the order in the game file.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/zahlen.dat")), QByteArray("5\r\n6\r\n7\r\n8\r\n10\r\n20\r\n30\r\n40\r\n45\r\n"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Form31Test, NurEinSpielbarerPoolWirdAngeboten)
{
    // EuroMillionen: 7 numbers and 1 star cannot be played.
    poolSchreiben(o, "EU", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", "9\r\n");
    oeffnen(2);
    klick(QStringLiteral("beenden"));
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_FALSE(f->isVisible());
    // A pool that cannot be played is neither saved nor reported, and the star file keeps its
    // single star.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/EU/Stzahlen.dat")), QByteArray("9\r\n"));
}

TEST_F(Form31Test, NeueQuelleLoeschtDieAltenSterne)
{
    poolSchreiben(o, "EU", "1\r\n2\r\n3\r\n4\r\n5\r\n", "2\r\n9\r\n");
    o.schreiben(QStringLiteral("/Spiele/EU_leer.dat"), {});
    o.schreiben(QStringLiteral("/Spiele/EU_voll.dat"), "10203040500411");
    oeffnen(2);
    EXPECT_EQ(label(QStringLiteral("Label4"))->text(), QStringLiteral("2"));
    klick(QStringLiteral("Option3_2"));
    EXPECT_TRUE(tabelle().empty()); // EU_leer has no tips
    // The empty game leaves no numbers and no stars, so the star count drops from 2 to 0.
    EXPECT_EQ(label(QStringLiteral("Label4"))->text(), QStringLiteral("0"));
    klick(QStringLiteral("beenden"));
    EXPECT_TRUE(meldungen.liste.empty());
    // An empty pool is not saved, and the old numbers stay on disk.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/EU/zahlen.dat")), QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n"));

    // The module stays open; a new form reads the pool files again.
    f = std::make_unique<pool::Form31>();
    klick(QStringLiteral("Option3_2"));
    liste(QStringLiteral("List2"))->setCurrentRow(1);
    EXPECT_EQ(tabelle(), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(label(QStringLiteral("Label4"))->text(), QStringLiteral("2"));
    klick(QStringLiteral("beenden"));
    // The stars of the chosen game replace the old star file entirely; the old 2 and 9 are gone.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/EU/Stzahlen.dat")), QByteArray("4\r\n11\r\n"));
    // Back to the saved pool.
    f = std::make_unique<pool::Form31>();
    klick(QStringLiteral("Option3_2"));
    klick(QStringLiteral("Option3_1"));
    EXPECT_FALSE(liste(QStringLiteral("List2"))->isEnabled());
    // Going back to the saved pool shows what the last beenden wrote: EU_voll's numbers, not the
    // first pool.
    EXPECT_EQ(tabelle(), (std::vector<int>{10, 20, 30, 40, 50}));
}

TEST_F(Form31Test, ZeitraumLoeschtDieErgebnisse)
{
    // The Form4 callback changes the draw selection and rebuilds the period list, as the period
    // dialog would.
    poolhilfe::attrappeRegistrieren(QStringLiteral("Form4"), [] {
        auto& m = core::modul();
        m.auswahlSetzen(core::SecondDrawDay);
        m.zeitraumListen();
    });
    poolSchreiben(o, "AT", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    oeffnen(1, sechsAus45());
    klick(QStringLiteral("ok"));
    klick(n("Option1", 3));
    klick(QStringLiteral("Zeitraum"));
    EXPECT_TRUE(zeilen().empty());
    EXPECT_TRUE(klassenAus());
    // The pool is kept; only results, class buttons and counts return to their state before
    // evaluation.
    EXPECT_EQ(tabelle(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(label(QStringLiteral("Label12"))->text(), QStringLiteral("So. Ziehungen"));
    // Of the four draws, two remain in the new selection, and of those only the six-hit draw
    // qualifies.
    EXPECT_EQ(label(QStringLiteral("Label10"))->text(), QStringLiteral("2"));
    klick(QStringLiteral("ok"));
    EXPECT_EQ(zeilen(), std::vector<QString>{QStringLiteral(" 14.01.24     6")});
}

TEST_F(Form31Test, LeererZeitraum)
{
    poolSchreiben(o, "AT", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    oeffnen(1);
    klick(QStringLiteral("ok"));
    EXPECT_TRUE(zeilen().empty());
    // With no draws, the total shows 0 and not an empty label, and every class button, class 7
    // included, stays disabled.
    EXPECT_EQ(label(n("Label9", 7))->text(), QStringLiteral(" 0 "));
    for (int k = 0; k <= 7; ++k)
        EXPECT_FALSE(knopf(n("Option1", k))->isEnabled());
}

// The reviewer's path over the real 6 aus 45 history: the pool of the twelve most
// frequent numbers tested against every draw, a hit opened in the draw browser.
TEST_F(Form31Test, EchteZiehungenTesten)
{
    const std::vector<Ziehung> echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "no real draw results";
    std::map<int, int> zaehler;
    for (const Ziehung& z : echt)
        for (int i = 0; i < 6; ++i)
            ++zaehler[z.zahlen[i]];
    std::vector<std::pair<int, int>> rang;
    // Each pair holds the negated count and the number. Ascending sort then puts the most frequent
    // numbers first, and equal counts go to the smaller number.
    for (int k = 1; k <= 45; ++k)
        rang.emplace_back(-zaehler[k], k);
    std::sort(rang.begin(), rang.end());
    std::set<int> pool;
    QByteArray datei;
    for (int i = 0; i < 12; ++i)
        pool.insert(rang[i].second);
    // The std::set iterates in ascending order, so the file is written sorted, like a saved pool.
    for (const int k : pool)
        datei += QByteArray::number(k) + "\r\n";
    poolSchreiben(o, "AT", datei);
    // The classes counted independently: main hits, and the Zusatzzahl for class 0.
    std::array<int, 7> klassen{};
    int gesamt = 0;
    int ersterSatz = 0;
    for (std::size_t r = 0; r < echt.size(); ++r) {
        int treffer = 0;
        for (int i = 0; i < 6; ++i)
            treffer += pool.count(echt[r].zahlen[i]) ? 1 : 0;
        // A draw counts only with at least one main hit or a Zusatzzahl in the pool. Zero hits
        // plus the Zusatzzahl falls into class 0.
        if (treffer == 0 && !pool.count(echt[r].zahlen[6]))
            continue;
        ++klassen[treffer];
        ++gesamt;
        if (!ersterSatz)
            ersterSatz = static_cast<int>(r) + 1;
    }
    int gezeigt = -1;
    poolhilfe::attrappeRegistrieren(QStringLiteral("Form7"), [&] { gezeigt = core::modul().anzeigeZiehung; });
    oeffnen(1, echt);
    klick(QStringLiteral("ok"));
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(label(n("Label9", k))->text(), klassen[k] ? QStringLiteral(" %1 ").arg(klassen[k]) : QString()) << k;
    EXPECT_EQ(label(n("Label9", 7))->text(), QStringLiteral(" %1 ").arg(gesamt));
    EXPECT_EQ(static_cast<int>(zeilen().size()), gesamt);
    auto* list1 = liste(QStringLiteral("List1"));
    emit list1->itemDoubleClicked(list1->item(0));
    // Double-clicking the first line passes that draw's position in the full history, not its row
    // index.
    EXPECT_EQ(gezeigt, ersterSatz);
}
