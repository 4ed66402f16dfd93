#include "stats/numbers/form12.h"
#include "stats/numbers/form22.h"
#include "stats/numbers/form24.h"
#include "stats/numbers/form8.h"
#include "stats/numbers/form9.h"
#include "stats/numbers/haeufigkeit.h"
#include "stats/numbers/zuletzt.h"

#include "tests/stats/numbers/fenstertest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <numeric>

using namespace stats;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::Umgebung;

namespace {

// Ten draws, Wednesdays the odd records; 40 only in records 1 and 3 (Wednesdays), 41 in records 2 and 8 (Sundays).
std::vector<testhilfe::Ziehung> zehn()
{
    std::vector<std::vector<int>> z;
    for (int i = 1; i <= 10; ++i) {
        std::vector<int> v{1, 2, 3, 4, 5, 6, 7};
        if (i == 1 || i == 3)
            v[5] = 40;
        if (i == 2 || i == 8)
            v[5] = 41;
        if (i == 10)
            v[0] = 9;
        z.push_back(v);
    }
    return statshilfe::mittwochSonntag(z);
}

Periode kuenstlich(int n)
{
    Periode p;
    p.spielArt = 1;
    p.hoechsteZahl = 45;
    p.gewaehlt.assign(static_cast<std::size_t>(n), 0);
    return p;
}

} // namespace

// Gaps count the selected draws, the tooltips every record back from the end of the period.
TEST(Zuletzt, LueckenGegenTooltipsUnterAuswahl1)
{
    Umgebung u(1, zehn());
    core::modul().auswahlSetzen(core::FirstDrawDay);
    const Periode& p = periode();
    ASSERT_EQ(p.n(), 5);
    const Zuletzt z = zuletztGezogen(p, 6);
    EXPECT_EQ(z.luecke[40], 3);  // record 3 is the 2nd of 5 Wednesdays
    EXPECT_EQ(z.anzahl[41], 0);  // only on Sundays
    EXPECT_EQ(z.datum[40], "20240110");
    EXPECT_EQ(z.luecke[9], 0);   // record 10 is a Sunday: not selected...
    EXPECT_EQ(z.anzahl[9], 0);
    EXPECT_EQ(z.luecke[1], 0);   // ...so 1 was last drawn in record 9, the latest selected draw
    const auto zellen = datumsAnsicht(p, z, 1);
    EXPECT_EQ(zellen[40].wert, "10.01.24");
    EXPECT_EQ(zellen[40].tooltip, "gezogen vor 7 Runden");
    EXPECT_EQ(zellen[1].tooltip, "gezogen vor 1 Runden");
    EXPECT_EQ(zellen[41].wert, "........");
    EXPECT_EQ(zellen[41].tooltip, "");
    // By date: never drawn first (in number order), then the oldest date, equal dates by number.
    const auto nachDatum = datumsAnsicht(p, z, 2);
    EXPECT_EQ(nachDatum[1].zahl, 7);
    EXPECT_EQ(nachDatum[38].zahl, 45);
    EXPECT_EQ(nachDatum[39].zahl, 40);
    EXPECT_EQ(nachDatum[40].zahl, 1);
    EXPECT_EQ(nachDatum[45].zahl, 6);
}

TEST(Zuletzt, RoteRegelUndUeberfaellig)
{
    struct Fall {
        int n, anzahl, luecke;
        bool rot;
        QString wert;
    };
    // Red when the gap is above the average plus 0.5.
    for (const Fall& f : {Fall{100, 10, 10, false, " 10 > 10,0"}, Fall{100, 10, 11, true, " 11 > 10,0"},
                          Fall{104, 10, 11, true, " 11 > 10,4"}, Fall{106, 10, 11, false, " 11 > 10,6"},
                          Fall{105, 10, 11, false, " 11 > 10,5"}, // exactly average + 0.5: not above
                          Fall{15, 2, 12, true, " 12 > 7,5"}}) {
        const Periode p = kuenstlich(f.n);
        Zuletzt z;
        z.anzahl[5] = f.anzahl;
        z.luecke[5] = f.luecke;
        const auto zellen = faelligNumerisch(p, z);
        EXPECT_EQ(zellen[5].rot, f.rot) << f.n;
        EXPECT_EQ(zellen[5].wert, f.wert);
        EXPECT_EQ(zellen[5].zahl, "5");
        EXPECT_EQ(zellen[6].zahl, ""); // never drawn: empty
    }
    const Periode p = kuenstlich(100);
    Zuletzt z;
    z.anzahl[3] = 10; z.luecke[3] = 12;  // 2
    z.anzahl[7] = 20; z.luecke[7] = 9;   // 4
    z.anzahl[9] = 10; z.luecke[9] = 12;  // 2, after 3
    z.anzahl[11] = 8; z.luecke[11] = 13; // 13 - 12.5 = 0.5 rounds to 0: not listed
    z.anzahl[12] = 50; z.luecke[12] = 0; // -2
    EXPECT_EQ(ueberfaellig(p, z), (std::vector<std::pair<int, int>>{{7, 4}, {3, 2}, {9, 2}}));
    EXPECT_TRUE(ueberfaellig(kuenstlich(0), Zuletzt{}).empty());

    // Halves round to the even neighbour: 1.5 to 2, 2.5 to 2, 3.5 to 4.
    Zuletzt h;
    h.anzahl[20] = 8; h.luecke[20] = 14; // 14 - 12.5 = 1.5
    h.anzahl[21] = 8; h.luecke[21] = 15; // 2.5
    h.anzahl[22] = 8; h.luecke[22] = 16; // 3.5
    EXPECT_EQ(ueberfaellig(p, h), (std::vector<std::pair<int, int>>{{22, 4}, {20, 2}, {21, 2}}));
}

TEST(Bewertung, Regeln)
{
    // 45 draws of 6 aus 45: 1 in every draw, 45 only in the first, 44 never.
    std::vector<std::vector<int>> z;
    for (int i = 0; i < 45; ++i)
        z.push_back(i == 0 ? std::vector<int>{1, 2, 3, 4, 5, 45, 6} : std::vector<int>{1, 2, 3, 4, 5, 6, 7});
    Umgebung u(1, statshilfe::mittwochSonntag(z));
    const Bewertung b = bewerten(periode(), 6);
    EXPECT_EQ(b.erwartet, 6);
    EXPECT_EQ(b.luecke[1], 1);                // drawn in the latest draw: gap 1
    EXPECT_EQ(b.wert[1], 6 - 45 + 1);         // negative
    EXPECT_EQ(b.wert[45], 6 - 1 + 45);
    EXPECT_EQ(b.wert[44], 6);                 // never drawn rates the expected count
    EXPECT_LT(b.wert[44], b.wert[45]);
    const auto r = reihenfolge(b.wert, 45, 2);
    EXPECT_EQ(r[1], 45);
    EXPECT_EQ(r[2], 7);                       // equal ratings: lower number first
    EXPECT_EQ(r[3], 8);
    // 700 / 45 = 15.56 gives 16; no draws give 0 everywhere.
    EXPECT_EQ(bewerten(kuenstlich(0), 7).erwartet, 0);
    Periode hundert = kuenstlich(0);
    Umgebung u2(1, statshilfe::mittwochSonntag(std::vector<std::vector<int>>(100, {1, 2, 3, 4, 5, 6, 7})));
    EXPECT_EQ(bewerten(periode(), 7).erwartet, 16);
    EXPECT_EQ(bewerten(periode(), 6).erwartet, 13);
}

// The real history: counts add up to 6 x n, and the draws with N equal the frequency of N.
TEST(EchteHistorie, SummenUndMitZahl)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    Umgebung u(1, echt);
    const Periode& p = periode();
    const Zaehler alle = haeufigkeiten(p, 0, 1, 6);
    EXPECT_EQ(std::accumulate(alle.begin() + 1, alle.end(), 0), 6 * p.n());
    EXPECT_EQ(std::accumulate(alle.begin() + 1, alle.end(), 0) + alle[0], 6 * p.n());
    const Zaehler mitZZ = haeufigkeiten(p, 0, 1, 7);
    EXPECT_EQ(std::accumulate(mitZZ.begin() + 1, mitZZ.end(), 0), 7 * p.n());
    for (int zahl = 1; zahl <= 45; ++zahl) {
        const Zaehler z = mitZahl(p, 1, zahl, 6);
        EXPECT_EQ(z[static_cast<std::size_t>(zahl)], alle[static_cast<std::size_t>(zahl)]) << zahl;
    }
    // Every position 1 cumulated ends at all draws.
    const Zaehler pos1 = haeufigkeiten(p, 1, 1, 6);
    const auto t = haeufigkeitsTexte(pos1, reihenfolge(pos1, 45, 1), 45, p.n(), true, true);
    QString letzte;
    for (int i = 1; i <= 45; ++i)
        if (!t[static_cast<std::size_t>(i)].isEmpty())
            letzte = t[static_cast<std::size_t>(i)];
    EXPECT_EQ(letzte, "100,0%");
}

namespace {

using Fenster = statshilfe::FensterTest<QWidget>;

} // namespace

TEST_F(Fenster, Form22DatumUndFaellig)
{
    oeffnen("Form22", 1, zehn());
    EXPECT_EQ(wert(1), ""); // nothing at load
    EXPECT_EQ(qobject_cast<Statistikrahmen*>(f.data())->zustand(), Statistikrahmen::Geladen);
    EXPECT_FALSE(kind<QWidget>(f, "Frame5")->isVisibleTo(f));
    knopf("numerisch")->click();
    EXPECT_EQ(text(f, "Label5"), "numerisch");
    EXPECT_EQ(wert(40), "10.01.24");
    EXPECT_EQ(kind<QLabel>(f, "ist_40")->toolTip(), "gezogen vor 7 Runden");
    knopf("numerisch")->click();
    EXPECT_EQ(text(f, "Label5"), "nach Datum");
    EXPECT_EQ(zahl(1), "7");
    // Due numbers: the title once, no view chosen, then the red cells.
    knopf("Check2")->click();
    knopf("Check2")->click();
    knopf("Check2")->click();
    EXPECT_EQ(kind<QGroupBox>(f, "Frame1")->title(), "ZULETZT GEZOGEN fällige Zahlen");
    EXPECT_FALSE(knopf("numerisch")->isEnabled());
    EXPECT_FALSE(knopf("Option1_1")->isChecked());
    EXPECT_FALSE(knopf("Option1_2")->isChecked());
    knopf("Option1_1")->click();
    EXPECT_EQ(wert(40), " 7 > 5,0");
    EXPECT_TRUE(kind<QFrame>(f, "Shape1_40")->styleSheet().contains("red"));
    EXPECT_EQ(wert(41), " 2 > 5,0");
    EXPECT_FALSE(kind<QFrame>(f, "Shape1_41")->styleSheet().contains("red"));
    EXPECT_EQ(zahl(42), "");
    knopf("Option1_2")->click();
    EXPECT_EQ(text(f, "Label5"), "fällige Zahlen");
    EXPECT_EQ(zahl(1), "40"); // gap 7, average 5
    EXPECT_EQ(wert(1), "2");
    EXPECT_EQ(zahl(2), "");
}

TEST_F(Fenster, Form24DiagrammMitNegativenBalken)
{
    std::vector<std::vector<int>> z(20, {1, 2, 3, 4, 5, 6, 7});
    oeffnen("Form24", 1, statshilfe::mittwochSonntag(z));
    knopf("numerisch")->click(); // to "Bewertung": by number
    EXPECT_EQ(zahl(1), "1");
    EXPECT_EQ(wert(1), "-16"); // 3 - 20 + 1
    EXPECT_EQ(wert(7), "3");
    knopf("Diagramm")->click();
    auto* c = qobject_cast<Form12*>(platform::offenesFenster(QStringLiteral("Form12")));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->werte()[0], -16);
    knopf("Check1")->click();
    EXPECT_FALSE(knopf("Diagramm")->isEnabled());
    EXPECT_EQ(wert(1), "");
}

TEST_F(Fenster, Form9EingabeUndTag)
{
    oeffnen("Form9", 1, zehn());
    auto* t = kind<QLineEdit>(f, "Text1");
    EXPECT_EQ(text(f, "Label1"), "(1 - 45)");
    knopf("numerisch")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, "keine Zahl eingegeben"));
    EXPECT_EQ(text(f, "Label5"), "");
    QTest::keyClicks(t, "4a0");
    EXPECT_EQ(t->text(), "40");
    QTest::keyClick(t, Qt::Key_Backspace); // dropped
    EXPECT_EQ(t->text(), "40");
    // Delete edits as on a real keyboard, where it carries the text 0x7f.
    t->setCursorPosition(1);
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(t, &entf);
    EXPECT_EQ(t->text(), "4");
    QTest::keyClicks(t, "0");
    EXPECT_EQ(t->text(), "40");
    QTest::keyClicks(t, "1");              // 401 is above 45: emptied
    EXPECT_EQ(t->text(), "");
    QTest::keyClicks(t, "40");
    knopf("numerisch")->click(); // the toggle flipped on the refused click too: now by count
    EXPECT_EQ(text(f, "Label5"), "Häufigkeit");
    // 1 to 5 were drawn with 40 as often as 40 itself and stand before it; 40 follows, empty.
    EXPECT_EQ(zahl(1), "1");
    EXPECT_EQ(wert(1), "2 x"); // records 1 and 3
    EXPECT_EQ(zahl(5), "5");
    EXPECT_EQ(zahl(6), "40");
    EXPECT_EQ(wert(6), "");
    EXPECT_EQ(wert(7), "");
    knopf("numerisch")->click(); // by number
    EXPECT_EQ(text(f, "Label5"), "numerisch");
    EXPECT_EQ(zahl(6), "6");
    EXPECT_EQ(wert(40), ""); // N itself shows empty
    EXPECT_EQ(wert(1), "2 x");
    EXPECT_EQ(wert(41), "");
    // By day: "7" becomes "07" and the results stay.
    knopf("wahl_2")->click();
    EXPECT_EQ(text(f, "Label9"), "Tag  =");
    EXPECT_EQ(text(f, "Label1"), "(1 - 31)");
    QTest::keyClicks(t, "7");
    knopf("numerisch")->click(); // by count
    EXPECT_EQ(t->text(), "07");
    EXPECT_EQ(wert(1), "1 x"); // 07.01.24 only
    EXPECT_EQ(zahl(6), "41");
    EXPECT_EQ(wert(6), "1 x");
    EXPECT_EQ(wert(7), "");
    EXPECT_TRUE(knopf("Diagramm")->isEnabled());
    knopf("Check2")->click();
    knopf("numerisch")->click();
    EXPECT_EQ(wert(1), "10,0%");
    EXPECT_FALSE(knopf("Diagramm")->isEnabled());
}

// Every window computes over an empty history and over a selection without draws.
TEST_F(Fenster, OhneZiehungen)
{
    for (const char* name : {"Form8", "Form9", "Form22", "Form24"}) {
        for (bool leer : {true, false}) {
            oeffnen(QString::fromLatin1(name), 1, leer ? std::vector<testhilfe::Ziehung>{} : zehn());
            if (!leer) {
                core::modul().auswahlSetzen(core::BonusDraws); // none of them is a Bonus draw
                core::modul().zeitraumListen();
            }
            if (QString::fromLatin1(name) == "Form9")
                QTest::keyClicks(kind<QLineEdit>(f, "Text1"), "7");
            knopf("numerisch")->click();
            knopf("numerisch")->click();
            EXPECT_EQ(text(f, QString::fromLatin1(name) == "Form8" ? "Label3" : "Label8"), "0") << name;
            if (QString::fromLatin1(name) == "Form22") {
                EXPECT_EQ(wert(1), "........");
                knopf("Check2")->click();
                knopf("Option1_1")->click();
                knopf("Option1_2")->click();
                EXPECT_EQ(wert(1), "");
            }
            if (QString::fromLatin1(name) == "Form24") {
                EXPECT_EQ(wert(1), "0");
            }
            if (QString::fromLatin1(name) == "Form8" || QString::fromLatin1(name) == "Form9") {
                EXPECT_EQ(wert(1), "");
            }
        }
    }
}
