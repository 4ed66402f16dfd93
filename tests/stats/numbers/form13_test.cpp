/*
 * Tests the Joker ending statistics and Form13, which shows them. jokerKategorie rates a Joker by
 * how many trailing digits it shares with an entered Joker. jokerEndungen counts the draws per
 * category, keeps their hit lists and counts the draws since the last one without a Joker.
 * jokerUebersicht sorts all drawn Jokers for a listing. The fixture tests drive the form through
 * its entry box, scroll bar, category options and the Check1 switch between endings and overview,
 * and check which controls are enabled after each step.
 */
#include "stats/numbers/form13.h"
#include "stats/numbers/joker.h"

#include "core/routines.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

using namespace stats;
using statshilfe::kind;

namespace {

// Builds one Wednesday/Sunday draw per Joker string, all with the numbers 1 to 7, so the draws
// differ only in their Jokers.
std::vector<testhilfe::Ziehung> mitJokern(const std::vector<QString>& joker)
{
    std::vector<std::vector<int>> z(joker.size(), {1, 2, 3, 4, 5, 6, 7});
    auto v = statshilfe::mittwochSonntag(z);
    for (std::size_t i = 0; i < joker.size(); ++i)
        v[i].joker = joker[i];
    return v;
}

} // namespace

TEST(Joker, KategorienUndEndungen)
{
    struct Fall {
        QString joker;
        int kategorie;
    };
    // The category is the count of trailing digits equal to those of 123456. 023456 matches five
    // and 999956 matches two, while 123455 differs in the last digit and matches none. Blank and
    // six zeros mean no Joker.
    const std::vector<Fall> faelle = {
        {"123456", 6}, {"023456", 5}, {"999956", 2}, {"123455", 0},
        {"      ", 0}, {"000000", 0}, // no Joker: never in a category
        {"000006", 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(jokerKategorie(f.joker, "123456"), f.kategorie) << qPrintable(f.joker);
    // Entered 100000: a draw without a Joker ("000000") shares five zeros but counts nowhere.
    EXPECT_EQ(jokerKategorie("000000", "100000"), 0);
    // The mask for category k keeps the last k digits and replaces the others with underscores.
    const QStringList endungen = {"_____6", "____56", "___456", "__3456", "_23456", "123456"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(jokerEndung("123456", k), endungen[k - 1]);
}

TEST(Joker, EndungenZaehlenUndLabel10)
{
    // Hits fall on draw 2 (category 6), draw 4 (category 5) and draw 5 (category 2). Draw 3's six
    // zeros count as no Joker.
    statshilfe::Umgebung u(1, mitJokern({"      ", "123456", "000000", "023456", "999956", "123455"}));
    JokerErgebnis e = jokerEndungen(periode(), "123456");
    EXPECT_EQ(e.anzahl, (std::array<int, 7>{0, 0, 1, 0, 0, 1, 1}));
    EXPECT_EQ(e.treffer.treffer(6), std::vector<int>{2});
    EXPECT_EQ(e.abLetzterOhne, 3); // draws 4..6 after the last one without a Joker
    statshilfe::Umgebung u2(1, mitJokern({"123456", "      "}));
    // When the last draw has no Joker, the count after it is zero.
    EXPECT_EQ(jokerEndungen(periode(), "123456").abLetzterOhne, 0);
}

TEST(Joker, UebersichtSortiertGleicheInZiehungsfolge)
{
    // Sorted by value: 012344 (draw 6), 012345 (draw 2), then both 500000 in draw order. Draws 3
    // and 5 have no Joker and are left out.
    statshilfe::Umgebung u(1, mitJokern({"500000", "012345", "      ", "500000", "000000", "012344"}));
    const JokerUebersicht ue = jokerUebersicht(periode());
    EXPECT_EQ(ue.saetze, (std::vector<int>{6, 2, 1, 4}));
    EXPECT_EQ(jokerBereich(periode()), std::make_pair(1, 6));
    EXPECT_EQ(ue.zeilen.at(1), "      0   1   2   3   4   5");
    EXPECT_EQ(ue.zeilen.at(2), "      5   0   0   0   0   0");
    // A Joker stored with a blank goes through the formatter: the same mask.
    statshilfe::Umgebung u1(1, mitJokern({" 12345"}));
    EXPECT_EQ(jokerUebersicht(periode()).zeilen.at(0), "      0   1   2   3   4   5");
    statshilfe::Umgebung u2(1, mitJokern({"      ", "000000", "123456", "      "}));
    // The range starts at draw 3, the first with a Joker. In both cases shown, the second value
    // equals the number of draws.
    EXPECT_EQ(jokerBereich(periode()), std::make_pair(3, 4));
    statshilfe::Umgebung u3(1, {});
    // No draws give (0, 0) and an empty overview.
    EXPECT_EQ(jokerBereich(periode()), std::make_pair(0, 0));
    EXPECT_TRUE(jokerUebersicht(periode()).saetze.empty());
}

using Form13Test = statshilfe::FensterTest<Form13>;

TEST_F(Form13Test, EndungenMitTrefferliste)
{
    oeffnen("Form13", 1, mitJokern({"      ", "123456", "023456", "999956", "123455", "123456"}));
    auto* text1 = kind<QLineEdit>(f, "Text1");
    auto* scroll = kind<QScrollBar>(f, "HScroll1");
    // Six draws give a scroll range of 2 to 6, and Text1 starts with the last draw's Joker.
    EXPECT_EQ(scroll->minimum(), 2);
    EXPECT_EQ(scroll->maximum(), 6);
    EXPECT_EQ(text1->text(), "123456");
    EXPECT_EQ(t("Label8"), "21.01.2024");
    EXPECT_EQ(t("Label1_2"), "____56");
    knopf("ok")->click();
    // Category 6 holds draws 2 and 6, category 5 draw 3, and category 2 draw 4. Options for empty
    // categories are disabled.
    EXPECT_EQ(t("Label9_6"), " 2 ");
    EXPECT_EQ(t("Label9_5"), " 1 ");
    EXPECT_EQ(t("Label9_2"), " 1 ");
    EXPECT_EQ(t("Label9_1"), "");
    EXPECT_FALSE(knopf("Option1_1")->isEnabled());
    EXPECT_TRUE(knopf("Option1_6")->isEnabled());
    // Label10 counts the five draws after draw 1, the last one without a Joker.
    EXPECT_EQ(t("Label10"), "5");
    EXPECT_FALSE(knopf("ok")->isEnabled());
    // Category 1 has no hit: the list stays empty.
    auto* liste = kind<QListWidget>(f, "List1");
    EXPECT_EQ(liste->count(), 0);
    knopf("Option1_6")->click();
    ASSERT_EQ(liste->count(), 2);
    // Label13 shows the position in the hit list over its length. Jok_1 to Jok_6 show the digits
    // of the shown hit.
    EXPECT_EQ(t("Label13"), " 1/ 2");
    EXPECT_EQ(t("Jok_1"), "1");
    EXPECT_EQ(t("Jok_6"), "6");
    // Scrolling to a draw empties the results and takes its Joker.
    scroll->setValue(3);
    // Scroll value 3 loads the third draw's Joker and clears the results and the list, so OK is
    // enabled again.
    EXPECT_EQ(text1->text(), "023456");
    EXPECT_EQ(t("Label9_6"), "");
    EXPECT_EQ(liste->count(), 0);
    EXPECT_TRUE(knopf("ok")->isEnabled());
    // Six zeros or fewer than six digits: refused.
    text1->setText("000000");
    knopf("ok")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::falscheEingabe));
    // A refused entry is cleared, which also disables OK.
    EXPECT_EQ(text1->text(), "");
    EXPECT_FALSE(knopf("ok")->isEnabled());
    // Typing: digits only, Backspace empties the whole box.
    text1->setFocus();
    QTest::keyClicks(text1, "12a345");
    // The letter is dropped. Five digits leave OK disabled, and the sixth enables it.
    EXPECT_EQ(text1->text(), "12345");
    EXPECT_FALSE(knopf("ok")->isEnabled());
    QTest::keyClicks(text1, "6");
    EXPECT_TRUE(knopf("ok")->isEnabled());
    QTest::keyClick(text1, Qt::Key_Backspace);
    EXPECT_EQ(text1->text(), "");
}

// Delete (text 0x7f from the keyboard) removes one digit; only Backspace empties the box.
TEST_F(Form13Test, EntfernenLoeschtEineZiffer)
{
    oeffnen("Form13", 1, mitJokern({"123456"}));
    auto* text1 = kind<QLineEdit>(f, "Text1");
    text1->setFocus();
    text1->setCursorPosition(0);
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QCoreApplication::sendEvent(text1, &entf);
    // Delete at position 0 removes the first digit, leaving five, so OK is disabled.
    EXPECT_EQ(text1->text(), "23456");
    EXPECT_FALSE(knopf("ok")->isEnabled());
}

TEST_F(Form13Test, UebersichtUndKeineJoker)
{
    oeffnen("Form13", 1, mitJokern({"500000", "012345", "      ", "500000"}));
    // Check1 switches to the overview, which does not use the entry box or the scroll bar.
    knopf("Check1")->click();
    EXPECT_FALSE(kind<QLineEdit>(f, "Text1")->isEnabled());
    EXPECT_FALSE(kind<QScrollBar>(f, "HScroll1")->isEnabled());
    knopf("ok")->click();
    auto* liste = kind<QListWidget>(f, "List1");
    // Only three of the four draws have a Joker, and the first line is the smallest, 012345.
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(0)->text(), "      0   1   2   3   4   5");
    EXPECT_EQ(t("Label8"), "07.01.2024");
    // Row 2 is draw 4's 500000, since equal values keep draw order. Label8 and Jok_1 follow the
    // selected row.
    liste->setCurrentRow(2);
    EXPECT_EQ(t("Label8"), "14.01.2024");
    EXPECT_EQ(t("Jok_1"), "5");
    // Back to the endings: the last draw's Joker again.
    knopf("Check1")->click();
    // Switching back restores the last draw's Joker and empties the list.
    EXPECT_EQ(kind<QLineEdit>(f, "Text1")->text(), "500000");
    EXPECT_EQ(liste->count(), 0);
    // A period without Jokers: the information, nothing listed.
    oeffnen("Form13", 1, mitJokern({"      ", "000000"}));
    // Without any Joker the scroll bar still starts at 2.
    EXPECT_EQ(kind<QScrollBar>(f, "HScroll1")->minimum(), 2);
    knopf("Check1")->click();
    knopf("ok")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, "In diesem Zeitraum sind keine Jokerzahlen vorhanden "));
    EXPECT_EQ(kind<QListWidget>(f, "List1")->count(), 0);
}

// An empty history: no record is read; entry, date and scroll bar stay empty.
TEST_F(Form13Test, LeereHistorie)
{
    // With no draws the scroll bar is disabled, and the overview reports the same information as a
    // period without Jokers.
    oeffnen("Form13", 1, {});
    EXPECT_EQ(kind<QLineEdit>(f, "Text1")->text(), "");
    EXPECT_EQ(t("Label8"), "");
    EXPECT_FALSE(kind<QScrollBar>(f, "HScroll1")->isEnabled());
    knopf("Check1")->click();
    knopf("ok")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, "In diesem Zeitraum sind keine Jokerzahlen vorhanden "));
    knopf("Check1")->click();
    EXPECT_EQ(kind<QLineEdit>(f, "Text1")->text(), "");
}
