/*
 * Checks the filter back-test over stored draws: pool::filterTesten counts per criterion how many
 * selected draws pass, and pool::Form37 runs it and shows the counts or percentages, the positions
 * line and the failing draws. Each test writes draws and a filter file into a TestOrdner, starts
 * it, and then either calls filterTesten on filterLaden or builds the window and clicks its
 * buttons. The formatting helpers filterTestWert, filterTestFehlrunde and filterTestPositionen are
 * tested on their own. The last test compares the counts over the real history, when present, draw
 * by draw with referenz::pruefen.
 */
#include "pool/form37.h"

#include "core/module1.h"
#include "attrappe.h"
#include "filterhilfe.h"
#include "filterreferenz.h"
#include "meldungen.h"
#include "platform/fenster.h"
#include "pool/filter.h"
#include "pool/filtertest.h"
#include "testordner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>

using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

// Wednesday, Sunday, Wednesday, Sunday, Wednesday.
std::vector<Ziehung> fuenfZiehungen()
{
    // Each draw has seven numbers.
    return {{QDate(2024, 1, 3), {1, 2, 3, 4, 10, 20, 30}},   // two pairs
            {QDate(2024, 1, 7), {5, 11, 17, 23, 29, 35, 1}},
            {QDate(2024, 1, 10), {5, 11, 18, 24, 30, 36, 2}}, // two in common with the draw before
            {QDate(2024, 1, 14), {7, 8, 20, 21, 40, 41, 3}},  // two pairs
            {QDate(2024, 1, 17), {2, 9, 16, 27, 33, 44, 4}}};
}

// Values go through fromLatin1, so only Latin-1 text can be written here.
void filterSchreiben(const TestOrdner& o, std::initializer_list<std::pair<int, const char*>> eintraege, int spiel = 1)
{
    pool::FilterTexte t;
    for (const auto& [k, v] : eintraege)
        t[k] = QString::fromLatin1(v);
    o.schreiben(pool::filterDateiRelativ(spiel), pool::filterDateiInhalt(t));
}

// A missing label yields "<fehlt>" rather than a null dereference, so equality checks fail
// plainly, and so do isEmpty checks.
QString text(QWidget& w, const char* name)
{
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<fehlt>");
}

} // namespace

TEST(FilterTest, ZaehltKriterienUndListetFehlrunden)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, fuenfZiehungen());
    o.starten();
    // Entry 26 at 1 lets at most one number repeat from the draw before.
    filterSchreiben(o, {{18, "N"}, {26, "1"}});
    const pool::FilterTestErgebnis e = pool::filterTesten(pool::filterLaden(1));
    EXPECT_EQ(e.ziehungen, 5);
    // Three of the five draws count for two pairs.
    EXPECT_EQ(e.zaehler[pool::TwoPairs], 3);
    // Draw 1 has no draw before it: skipped, not counted; draw 3 shares 5 and 11 with draw 2.
    EXPECT_EQ(e.zaehler[pool::LastDraw], 3);
    for (int c : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16})
        EXPECT_EQ(e.zaehler[c], 5) << c; // not set (or no position range): every draw
    // Two draws pass every criterion, so three are listed as failing.
    EXPECT_EQ(e.bestanden, 2);
    ASSERT_EQ(e.fehlrunden.size(), 3u);
    // A failing draw shows its number and the gap to the failing draw before: 3 minus 1 gives +2,
    // 4 minus 3 gives +1; the first has no gap.
    EXPECT_EQ(pool::filterTestFehlrunde(e.fehlrunden[0]), QStringLiteral(" 1"));
    EXPECT_EQ(pool::filterTestFehlrunde(e.fehlrunden[1]), QStringLiteral(" 3       +2"));
    EXPECT_EQ(pool::filterTestFehlrunde(e.fehlrunden[2]), QStringLiteral(" 4       +1"));

    // Wednesdays only: the gaps still count records, "last round" is still the draw before in the file.
    core::modul().auswahlSetzen(core::FirstDrawDay);
    core::modul().zeitraumListen();
    const pool::FilterTestErgebnis mi = pool::filterTesten(pool::filterLaden(1));
    // Draws 1, 3 and 5 fall on Wednesdays.
    EXPECT_EQ(mi.ziehungen, 3);
    EXPECT_EQ(mi.zaehler[pool::TwoPairs], 2);
    EXPECT_EQ(mi.zaehler[pool::LastDraw], 1);
    EXPECT_EQ(mi.zaehler[pool::Bankers], 3);
    ASSERT_EQ(mi.fehlrunden.size(), 2u);
    EXPECT_EQ(pool::filterTestFehlrunde(mi.fehlrunden[1]), QStringLiteral(" 3       +2"));

    // The first failing draw after the first selected one: its distance to record 0.
    filterSchreiben(o, {{26, "1"}});
    core::modul().auswahlSetzen(core::AllDraws);
    core::modul().zeitraumListen();
    const pool::FilterTestErgebnis nur = pool::filterTesten(pool::filterLaden(1));
    ASSERT_EQ(nur.fehlrunden.size(), 1u);
    EXPECT_EQ(pool::filterTestFehlrunde(nur.fehlrunden[0]), QStringLiteral(" 3       +3"));
}

TEST(FilterTest, Anzeigeformen)
{
    // Percent form: 1 of 3 gives 33,33 with a decimal comma; the count form shows the count with
    // "x" and ignores the total.
    EXPECT_EQ(pool::filterTestWert(1, 3, true), QStringLiteral(" 33,33 % "));
    EXPECT_EQ(pool::filterTestWert(3, 3, true), QStringLiteral(" 100,00 % "));
    EXPECT_EQ(pool::filterTestWert(12, 20, false), QStringLiteral(" 12 x "));
    // With no draws the percent form is empty rather than a division by zero.
    EXPECT_EQ(pool::filterTestWert(0, 0, true), QString());
    EXPECT_EQ(pool::filterTestFehlrunde({1234, 4, false}), QStringLiteral(" 1234       +4"));

    pool::FilterTestErgebnis e;
    e.ziehungen = 4;
    e.positionen = 5;
    // With five positions, counters 17 to 21 are positions 1 to 5.
    e.zaehler[17] = 2;
    e.zaehler[21] = 4;
    EXPECT_EQ(pool::filterTestPositionen(e, false), QStringLiteral(" 2 , 0 , 0 , 0 , 4 ,"));
    // Percent here has one decimal, and zero is written ",0 %" without a leading digit.
    EXPECT_EQ(pool::filterTestPositionen(e, true), QStringLiteral(" 50,0 %  ,0 %  ,0 %  ,0 %  100,0 % "));
    e.ziehungen = 0;
    EXPECT_EQ(pool::filterTestPositionen(e, true), QString());
}

TEST(FilterTest, FensterZeigtZaehlerUndProzente)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, fuenfZiehungen());
    o.starten();
    // Position 1 is set to "von" 1 "bis" 4.
    filterSchreiben(o, {{18, "N"}, {6, "1"}, {7, "4"}});
    pool::Form37 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZIFFERON   [Filtertest]     SPIEL: 6 aus 45"));
    EXPECT_EQ(text(f, "Label2"), QStringLiteral("03.01.2024  -  17.01.2024"));
    EXPECT_EQ(text(f, "Label12"), QStringLiteral("alle (inkl. Bonus)"));
    EXPECT_EQ(text(f, "Label10"), QStringLiteral("5"));
    EXPECT_TRUE(text(f, "Label1_0").isEmpty());

    auto* ok = f.findChild<QPushButton*>(QStringLiteral("ok"));
    auto* prozent = f.findChild<QCheckBox*>(QStringLiteral("Check2"));
    auto* liste = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_TRUE(ok && prozent && liste);
    EXPECT_TRUE(prozent->isChecked());
    // The run disables its own button until something clears the results.
    ok->click();
    EXPECT_FALSE(ok->isEnabled());
    // 3 of 5 draws is 60 %.
    EXPECT_EQ(text(f, "Label1_3"), QStringLiteral(" 60,00 % "));
    EXPECT_EQ(text(f, "Label1_1"), QStringLiteral(" 100,00 % "));
    // Position 1 ("von" 1 "bis" 4) holds for draws 1 and 5; only draw 5 passes everything.
    EXPECT_EQ(text(f, "Label1_2"), QStringLiteral(" 40,00 % "));
    EXPECT_EQ(text(f, "Label1_0"), QStringLiteral(" 20,00 % "));
    EXPECT_TRUE(text(f, "Label11").startsWith(QStringLiteral(" 40,0 %  ,0 % ")));
    // Four failing draws, as one of five passes.
    EXPECT_EQ(liste->count(), 4);
    EXPECT_EQ(liste->currentText(), QStringLiteral(" 1"));

    // "prozentuell" clears the results; the next run counts.
    prozent->click();
    EXPECT_FALSE(prozent->isChecked());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(text(f, "Label1_3").isEmpty());
    EXPECT_EQ(liste->count(), 0);
    ok->click();
    EXPECT_EQ(text(f, "Label1_3"), QStringLiteral(" 3 x "));
    EXPECT_EQ(text(f, "Label1_0"), QStringLiteral(" 1 x "));
    // Game 1 shows six positions; only position 1 is set, and it holds for two draws.
    EXPECT_EQ(text(f, "Label11"), QStringLiteral(" 2 , 0 , 0 , 0 , 0 , 0 ,"));
}

TEST(FilterTest, KeineZiehungenKeineErgebnisse)
{
    TestOrdner o;
    o.starten();
    filterSchreiben(o, {{22, "2"}});
    pool::Form37 f;
    // No draws are written, so the count is 0 and every result stays empty after the run.
    EXPECT_EQ(text(f, "Label10"), QStringLiteral("0"));
    f.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    for (int c = 0; c <= 16; ++c)
        EXPECT_TRUE(text(f, qPrintable(QStringLiteral("Label1_%1").arg(c))).isEmpty()) << c;
    EXPECT_TRUE(text(f, "Label11").isEmpty());
    EXPECT_EQ(f.findChild<QComboBox*>(QStringLiteral("Combo1"))->count(), 0);
}

TEST(FilterTest, EuroMillionenFuenfPositionen)
{
    TestOrdner o;
    // Two game 2 draws, five numbers plus two more each.
    o.ziehungenSchreiben(2, {{QDate(2024, 1, 2), {1, 2, 3, 4, 5, 1, 2}}, {QDate(2024, 1, 5), {10, 20, 30, 40, 50, 3, 4}}});
    o.spielSetzen(2);
    o.starten();
    filterSchreiben(o, {}, 2);
    pool::Form37 f;
    auto* prozent = f.findChild<QCheckBox*>(QStringLiteral("Check2"));
    // Turns percent off so the counts show as "x".
    prozent->click();
    f.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    // Five positions for game 2, none set, so every position counter stays 0.
    EXPECT_EQ(text(f, "Label11"), QStringLiteral(" 0 , 0 , 0 , 0 , 0 ,"));
    EXPECT_EQ(text(f, "Label1_0"), QStringLiteral(" 2 x "));
    EXPECT_EQ(text(f, "Label1_13"), QStringLiteral(" 2 x "));
}


TEST(FilterTest, ZeitraumLeertUndZeigtNeuenZeitraum)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, fuenfZiehungen());
    o.starten();
    filterSchreiben(o, {});
    // The period dialog narrows the period to the last two draws.
    testhilfe::attrappeRegistrieren(QStringLiteral("Form4"), [] {
        // Sets the period start to record 4 and keeps its end.
        core::modul().zeitraumSetzen(4, core::modul().zeitraumBis);
        core::modul().zeitraumListen();
    });
    pool::Form37 f;
    f.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    // The run filled the results, so the period change below must empty them.
    EXPECT_FALSE(text(f, "Label1_0").isEmpty());
    f.findChild<QPushButton*>(QStringLiteral("Zeitraum"))->click();
    EXPECT_TRUE(text(f, "Label1_0").isEmpty());
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("ok"))->isEnabled());
    EXPECT_EQ(text(f, "Label2"), QStringLiteral("14.01.2024  -  17.01.2024"));
    EXPECT_EQ(text(f, "Label10"), QStringLiteral("2"));
    // Registered again without a callback, as nothing else drops the lambda in this test.
    testhilfe::attrappeRegistrieren(QStringLiteral("Form4"));
}

// The back-test over the real history gives, criterion by criterion, what the
// rules give draw by draw.
TEST(FilterTest, EchteHistorieWieDieRegeln)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    const std::vector<Ziehung> ziehungen = filterhilfe::echteZiehungenAufsteigend();
    TestOrdner o;
    o.ziehungenSchreiben(1, ziehungen);
    o.starten();
    filterSchreiben(o, {{1, "17"}, {6, "1"}, {7, "12"}, {16, "30"}, {18, "N"}, {19, "N"}, {20, "90"}, {21, "190"},
                        {22, "3"}, {23, "4"}, {24, "3"}, {25, "3"}, {26, "2"}, {27, "2"}, {28, "3"}, {29, "4"},
                        {30, "2"}, {31, "20"}, {32, "4"}, {33, "4"}, {34, "20"}, {35, "50"}});
    const pool::FilterWerte werte = pool::filterLaden(1);
    const pool::FilterTestErgebnis e = pool::filterTesten(werte);

    core::Module1& m = core::modul();
    pool::FilterWerte f = werte;
    // The copy carries the number of selected draws in entry 0 before the reference loop.
    f[0] = static_cast<std::int16_t>(m.anzahlAusgewaehlt());
    pool::FilterZaehler z{};
    int bestanden = 0;
    // Walks the selected draws in order; r is the record number of the i-th one, passed zero-based
    // to the reference check.
    for (int i = 1; i <= m.anzahlAusgewaehlt(); ++i) {
        const int r = m.ziehungsListen(i, m.ziehungsAuswahl);
        core::Zahlen t{};
        m.zahlenLesen(r, t);
        referenz::pruefen(t, f, pool::CountAll, z, r - 1);
        // A draw counts as passed when z[0] is 16 right after its check.
        bestanden += z[0] == 16;
    }
    EXPECT_EQ(e.ziehungen, static_cast<int>(ziehungen.size()));
    // Criteria 1 to 22 are compared one by one.
    for (int c = 1; c <= 22; ++c)
        EXPECT_EQ(e.zaehler[c], z[c]) << c;
    EXPECT_EQ(e.bestanden, bestanden);
    // Every draw that does not pass yields one failing-draw entry.
    EXPECT_EQ(static_cast<int>(e.fehlrunden.size()), e.ziehungen - bestanden);
    // Only draws with the banker 17 can pass.
    EXPECT_LT(e.zaehler[pool::Bankers], e.ziehungen / 5);
}
