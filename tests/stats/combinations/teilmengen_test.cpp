/*
 * Checks the subset counter teilmengenZaehlen against a brute-force count and drives the search
 * window Form16 and the combination window Form54 built on it. The helpers rohZaehlen and
 * gleichRoh give the expected entries: every subset seen at least twice, in key order, with its
 * count. Further tests cover the row text, the order by frequency, aborting through the per-draw
 * callback, and the draw positions that zahlenSuchen returns. The window tests open Form16 through
 * the fixture and reach Form54 through its "gleiche" button, or open Form54 directly and close it
 * by hand.
 */
#include "stats/combinations/form16.h"
#include "stats/combinations/form54.h"
#include "stats/combinations/teilmengen.h"
#include "core/routines.h"

#include "tests/stats/numbers/fenstertest.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <random>

using namespace stats;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::Umgebung;

namespace {

// Every k-subset of every selected draw, counted in an ordered map.
std::map<std::vector<int>, int> rohZaehlen(const Periode& p, int k)
{
    // Brute force: each mask with k set bits out of b picks the numbers at positions 1 to b of one
    // draw. For b = 6 and k = 2 that is 15 of the 64 masks per draw. Values past position b never
    // enter, so stars and the Zusatzzahl are left out.
    std::map<std::vector<int>, int> m;
    const int b = p.zahlenJeTipp;
    for (int d = 1; d <= p.n(); ++d) {
        // The shift needs b below 32, which holds for the five or six numbers per tip used here.
        for (unsigned maske = 0; maske < (1u << b); ++maske) {
            if (__builtin_popcount(maske) != k)
                continue;
            std::vector<int> t;
            for (int i = 0; i < b; ++i)
                if (maske & (1u << i))
                    t.push_back(p.gezogen(d).zahlen[static_cast<std::size_t>(i + 1)]);
            // operator[] inserts a zero count for a new subset, so the first sighting leaves it at
            // 1.
            ++m[t];
        }
    }
    return m;
}

// teilmengenZaehlen must list exactly the subsets seen at least twice, in the map's order, with
// the same counts and with keys made by schluesselAus. Subsets seen once are expected to be
// missing.
void gleichRoh(const Periode& p, int k)
{
    const TeilmengenErgebnis e = teilmengenZaehlen(p, k);
    std::vector<Teilmenge> erwartet;
    for (const auto& [zahlen, anzahl] : rohZaehlen(p, k))
        if (anzahl >= 2)
            erwartet.push_back({schluesselAus(zahlen), anzahl});
    // Asserting the size first keeps the index loop below inside e.eintraege.
    ASSERT_EQ(e.eintraege.size(), erwartet.size()) << "k=" << k;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(e.eintraege[i].schluessel, erwartet[i].schluessel) << "k=" << k << " i=" << i;
        EXPECT_EQ(e.eintraege[i].anzahl, erwartet[i].anzahl) << "k=" << k << " i=" << i;
    }
}

// Draws from few numbers, so that subsets recur.
std::vector<testhilfe::Ziehung> wenigeZahlen(int anzahl, int b, int aus, unsigned saat)
{
    // A fixed seed gives the same draws on every run, so a failure can be repeated.
    std::mt19937 zg(saat);
    std::vector<std::vector<int>> z;
    for (int i = 0; i < anzahl; ++i) {
        // Shuffling 1..aus and keeping the first b gives b distinct numbers. With aus = 10 and b =
        // 6 over 60 draws, pairs and triples recur often.
        std::vector<int> alle(static_cast<std::size_t>(aus));
        std::iota(alle.begin(), alle.end(), 1);
        std::shuffle(alle.begin(), alle.end(), zg);
        alle.resize(static_cast<std::size_t>(b));
        // Sorting makes the same set always produce the same vector in rohZaehlen, so equal sets
        // share one map key.
        std::sort(alle.begin(), alle.end());
        // The values past the b main numbers are fixed, and rohZaehlen never reads them: two for b
        // = 5, one otherwise.
        alle.push_back(b == 5 ? 1 : 44);
        if (b == 5)
            alle.push_back(2);
        z.push_back(alle);
    }
    return statshilfe::taeglich(z);
}

} // namespace

TEST(Teilmengen, GleichRoherZaehlung)
{
    {
        // Game 1, 60 draws of six numbers from 1 to 10, seed 7.
        Umgebung u(1, wenigeZahlen(60, 6, 10, 7));
        for (int k = 2; k <= 6; ++k)
            gleichRoh(periode(), k);
        // k = 7 exceeds the six numbers per tip, so no subset exists.
        EXPECT_TRUE(teilmengenZaehlen(periode(), 7).eintraege.empty());
    }
    {
        Umgebung u(2, wenigeZahlen(40, 5, 8, 11)); // Euro-Lotto: k to 5, stars never take part
        for (int k = 2; k <= 5; ++k)
            gleichRoh(periode(), k);
        EXPECT_TRUE(teilmengenZaehlen(periode(), 6).eintraege.empty());
    }
}

// A damaged draw whose blank fields read as 0 is counted like any other:
// the subset of two blanks has the key 0 and must neither vanish nor lend its
// count to another subset.
TEST(Teilmengen, LeereFelderZaehlenMit)
{
    // The two all-blank draws make every subset of blanks recur. Each later draw holds its pair a,
    // a + 1 just once and shares its blanks with every other draw, so blanks and real numbers mix
    // in the counted subsets.
    std::vector<std::vector<int>> z = {{-1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1}};
    for (int a = 1; a <= 44; ++a)
        z.push_back({a, a + 1, -1, -1, -1, -1, 7});
    Umgebung u(1, statshilfe::mittwochSonntag(z));
    for (int k = 2; k <= 6; ++k)
        gleichRoh(periode(), k);
}

TEST(Teilmengen, ZeilenUndReihenfolge)
{
    // The pair 1, 2 occurs in draws 1 and 2, and the pair 2, 10 in draws 2 and 3. Every other pair
    // occurs once, so two entries remain, in key order.
    Umgebung u(1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 10, 20, 30, 40, 3}, {2, 10, 11, 12, 13, 14, 1}}));
    const TeilmengenErgebnis e = teilmengenZaehlen(periode(), 2);
    ASSERT_EQ(e.eintraege.size(), 2u);
    // The last argument true appends one trailing space to the row.
    EXPECT_EQ(teilmengenZeile(e.eintraege[0], 2, true), " 01 02 =  2 x ");
    EXPECT_EQ(teilmengenZeile(e.eintraege[1], 2, false), " 02 10 =  2 x");
    EXPECT_EQ(teilmengenZeile({schluesselAus({5, 17, 23}), 12}, 3, true), " 05 17 23 =   12 x ");
    EXPECT_EQ(teilmengenZeile({schluesselAus({1, 2, 3, 4, 5, 6}), 3}, 6, false), " 01 02 03 04 05 06 =  3 x");
    // By frequency: more first, equal counts in key order.
    const std::vector<Teilmenge> h = nachHaeufigkeit({{1, 2}, {2, 5}, {3, 2}, {4, 5}});
    EXPECT_EQ(h[0].schluessel, 2u);
    EXPECT_EQ(h[1].schluessel, 4u);
    EXPECT_EQ(h[2].schluessel, 1u);
    EXPECT_EQ(h[3].schluessel, 3u);
}

TEST(Teilmengen, AbbruchGibtLeeresErgebnis)
{
    Umgebung u(1, wenigeZahlen(20, 6, 10, 3));
    int gefragt = 0;
    // The callback is asked once per draw. Returning true at draw 5 aborts the count.
    const TeilmengenErgebnis e = teilmengenZaehlen(periode(), 2, [&](int d) {
        ++gefragt;
        return d == 5;
    });
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.eintraege.empty());
    // No draw after the aborting one is asked, and the partial counts are dropped.
    EXPECT_EQ(gefragt, 5);
}

TEST(Zahlensuche, Positionen)
{
    Umgebung u(1, statshilfe::mittwochSonntag({{3, 7, 12, 25, 33, 41, 19}, {7, 19, 20, 21, 22, 23, 1}}));
    // The third argument is how many positions of each draw are searched. With 6, the 19 at
    // position 7 of draw 1 is not seen, so only draw 2 matches.
    EXPECT_EQ(zahlenSuchen(periode(), {7, 19}, 6), (std::vector<int>{2}));
    // With 7 positions both draws match, and the order of the chosen numbers does not matter.
    EXPECT_EQ(zahlenSuchen(periode(), {19, 7}, 7), (std::vector<int>{1, 2}));
    EXPECT_TRUE(zahlenSuchen(periode(), {}, 7).empty()); // nothing chosen: no hit
    Umgebung eu(2, statshilfe::taeglich({{3, 7, 12, 25, 33, 5, 9}}));
    // In game 2, positions 6 and 7 hold stars, so 9 lies outside the five searched positions.
    EXPECT_TRUE(zahlenSuchen(periode(), {3, 9}, 5).empty()); // a star never counts
    EXPECT_EQ(zahlenSuchen(periode(), {3, 7, 12, 25, 33}, 5), (std::vector<int>{1}));
}

// Real history: every 4-subset counted (the old table bound of 40000 stopped early),
// and the set search finds the most frequent pair as often as the subsets count it.
TEST(Teilmengen, EchteHistorie)
{
    const auto echt = testhilfe::echteZiehungen(1);
    // Without stored real draws the test is skipped rather than failed.
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    Umgebung u(1, echt);
    const Periode& p = periode();
    const std::map<std::vector<int>, int> roh = rohZaehlen(p, 4);
    EXPECT_GT(roh.size(), 40000u);
    gleichRoh(p, 4);
    const TeilmengenErgebnis paare = teilmengenZaehlen(p, 2);
    const std::vector<Teilmenge> h = nachHaeufigkeit(paare.eintraege);
    ASSERT_FALSE(h.empty());
    // A pair can occur at most once per draw, so the number of draws holding a pair must equal its
    // subset count. schluesselZahlen turns the key back into its two numbers.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int>(zahlenSuchen(p, schluesselZahlen(h[i].schluessel, 2), 6).size()), h[i].anzahl);
}

namespace {

class Form16Test : public statshilfe::FensterTest<Form16> {
protected:
    // Clicks the grid button Zahl_N for each number, as a user choosing them would.
    void waehlen(std::initializer_list<int> zahlen)
    {
        for (int z : zahlen)
            knopf(QStringLiteral("Zahl_%1").arg(z))->click();
    }
};

// Hits at the 3rd, 7th and 8th draws.
std::vector<testhilfe::Ziehung> acht()
{
    // Draws 3, 7 and 8 hold 7 and 12 among their first six numbers. Draw 1 holds 12, but its 7 is
    // only at position 7.
    std::vector<std::vector<int>> z(8, {1, 2, 3, 4, 5, 6, 7});
    for (int i : {2, 6, 7})
        z[static_cast<std::size_t>(i)] = {3, 7, 12, 25, 33, 41, 19};
    z[0] = {3, 8, 12, 25, 33, 41, 7}; // 7 only as the Zusatzzahl
    return statshilfe::mittwochSonntag(z);
}

} // namespace

TEST_F(Form16Test, AuswahlSucheUndAbstaende)
{
    oeffnen("Form16", 1, acht());
    // The search stays disabled until a number is chosen.
    EXPECT_FALSE(knopf("ok")->isEnabled());
    waehlen({7, 12});
    EXPECT_EQ(text(f, "Zah_1"), "7");
    EXPECT_EQ(text(f, "Zah_2"), "12");
    // A chosen number's button is disabled, so it cannot be picked twice.
    EXPECT_FALSE(knopf("Zahl_7")->isEnabled());
    EXPECT_TRUE(knopf("ok")->isEnabled());
    knopf("ok")->click();
    // Each row ends with the distance to the previous hit: draw 3 gives + 3, draw 7 gives + 4, and
    // draw 8 gives + 1.
    ASSERT_EQ(liste()->count(), 3);
    EXPECT_TRUE(liste()->item(0)->text().endsWith("   + 3"));
    EXPECT_TRUE(liste()->item(1)->text().endsWith("   + 4"));
    EXPECT_TRUE(liste()->item(2)->text().endsWith("   + 1"));
    EXPECT_EQ(text(f, "Label13"), " 1/ 3");
    // The hit draw shown first is 3, 7, 12, 25, 33, 41, 19, so its seventh label reads 19.
    EXPECT_EQ(text(f, "Label3_7"), "19");
    EXPECT_FALSE(knopf("ok")->isEnabled());
    // "mit  ZZ": at once, and the first draw holds 7 as its Zusatzzahl.
    knopf("Check1")->click();
    // Including position 7 adds draw 1.
    EXPECT_EQ(liste()->count(), 4);
    // Draw selection 1 (Wednesdays: draws 1, 3, 5, 7): the hits 3 and 7 are its 2nd and 4th draw.
    knopf("Check1")->click();
    core::modul().auswahlSetzen(1);
    f->leer(); // as the period button does
    // The ok click still finds hits, so 7 and 12 stay chosen after leer.
    knopf("ok")->click();
    ASSERT_EQ(liste()->count(), 2);
    EXPECT_TRUE(liste()->item(0)->text().endsWith("   + 2"));
    EXPECT_TRUE(liste()->item(1)->text().endsWith("   + 2"));
    // All draws are selected again, so the steps below search the full period.
    core::modul().auswahlSetzen(core::AllDraws);
    // Nothing found.
    waehlen({1});
    knopf("ok")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, "Diese Zahlenkombination wurde bisher noch nicht gezogen "));
    EXPECT_EQ(liste()->count(), 0);
}

TEST_F(Form16Test, GrenzeUndLoeschen)
{
    oeffnen("Form16", 2, statshilfe::taeglich({{3, 7, 12, 25, 33, 5, 9}}));
    // Game 2 shows five choice fields and buttons up to 50.
    EXPECT_FALSE(kind<QWidget>(f, "Zah_6")->isVisibleTo(f));
    EXPECT_TRUE(knopf("Zahl_50")->isVisibleTo(f));
    waehlen({1, 2, 3, 4, 5});
    waehlen({6});
    // The sixth choice is refused with an error and not taken, so its button stays enabled.
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, "Es sind bereits 5 Zahlen ausgewählt "));
    EXPECT_EQ(text(f, "Zah_5"), "5");
    EXPECT_TRUE(knopf("Zahl_6")->isEnabled());
    // Five clicks empty all five fields.
    for (int i = 0; i < 5; ++i)
        knopf("zahlleeren")->click();
    EXPECT_EQ(text(f, "Zah_1"), "");
    EXPECT_TRUE(knopf("Zahl_1")->isEnabled());
    EXPECT_FALSE(knopf("ok")->isEnabled());
    // Clearing with no number chosen must not fail.
    knopf("zahlleeren")->click(); // nothing left: nothing happens
}

// "mit  ZZ" without a chosen number only clears (the search for nothing listed every draw).
TEST_F(Form16Test, MitZZOhneZahlNurLeeren)
{
    oeffnen("Form16", 1, acht());
    knopf("Check1")->click();
    EXPECT_EQ(liste()->count(), 0);
    EXPECT_EQ(meldungen->anzahl(platform::Information), 0);
    EXPECT_FALSE(knopf("ok")->isEnabled());
}

// Counts of one and two digits stand right-aligned under each other, so that
// "7 x" does not stand under the tens digit of "12 x", by number and by frequency.
TEST_F(Form16Test, Form54ZaehlerRechtsbuendig)
{
    std::vector<std::vector<int>> z;
    for (int i = 0; i < 12; ++i)
        z.push_back({1, 2, i < 7 ? 14 : 15, 20 + i, 40, 41, 3});
    oeffnen("Form16", 1, statshilfe::mittwochSonntag(z));
    knopf("gleiche")->click();
    auto* w = qobject_cast<Form54*>(platform::offenesFenster(QStringLiteral("Form54")));
    ASSERT_NE(w, nullptr);
    auto* l = kind<QListWidget>(w, "List1");
    // Both rows must be present, and every row must have the length of the first, so one-digit and
    // two-digit counts end in the same column.
    auto pruefen = [&](const char* ordnung, const QString& ende) {
        QStringList zeilen;
        for (int i = 0; i < l->count(); ++i)
            zeilen << l->item(i)->text();
        ASSERT_TRUE(zeilen.contains(" 01 02 =  12 x" + ende)) << ordnung << " " << qPrintable(zeilen.join(u'|'));
        ASSERT_TRUE(zeilen.contains(" 01 14 =   7 x" + ende)) << ordnung << " " << qPrintable(zeilen.join(u'|'));
        for (const QString& zeile : zeilen)
            EXPECT_EQ(zeile.size(), zeilen.front().size()) << ordnung << " " << qPrintable(zeile);
    };
    kind<QPushButton>(w, "ok")->click();
    // Rows in number order end with a space, rows in frequency order do not.
    pruefen("numerisch", " ");
    kind<QPushButton>(w, "numm")->click();
    pruefen("Häufigkeit", "");
    // Single digits only: nothing is padded.
    EXPECT_EQ(teilmengenZeile({schluesselAus({1, 2}), 7}, 2, false, 1), " 01 02 =  7 x");
    EXPECT_EQ(teilmengenZeile({schluesselAus({1, 2}), 7}, 2, true, 3), " 01 02 =    7 x ");
}

// "Kombinationen" opens Form54 without blocking; the window counts, re-sorts and stops on Escape.
TEST_F(Form16Test, Form54OhneBlockierenUndEscape)
{
    // Pairs recurring: 1, 2 in draws 1 and 2, then 2, 10 in draws 2, 3 and 4, then 2, 20 and 10,
    // 20 in draws 2 and 4. That gives four rows.
    oeffnen("Form16", 1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7},
                                                      {1, 2, 10, 20, 30, 40, 3},
                                                      {2, 10, 11, 12, 13, 14, 1},
                                                      {2, 10, 20, 33, 34, 35, 1}}));
    knopf("gleiche")->click();
    auto* w = qobject_cast<Form54*>(platform::offenesFenster(QStringLiteral("Form54")));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    auto* l = kind<QListWidget>(w, "List1");
    auto* ok = kind<QPushButton>(w, "ok");
    auto* numm = kind<QPushButton>(w, "numm");
    EXPECT_FALSE(numm->isEnabled());
    ok->click();
    ASSERT_EQ(l->count(), 4);
    EXPECT_EQ(l->item(0)->text(), " 01 02 =  2 x ");
    EXPECT_EQ(l->item(1)->text(), " 02 10 =  3 x ");
    EXPECT_EQ(l->item(2)->text(), " 02 20 =  2 x ");
    EXPECT_EQ(l->item(3)->text(), " 10 20 =  2 x ");
    EXPECT_EQ(text(w, "Label13"), "4");
    EXPECT_FALSE(ok->isEnabled());
    // The button toggles to frequency order and its caption switches to the other order.
    numm->click();
    EXPECT_EQ(numm->text(), "numerisch");
    EXPECT_EQ(text(w, "Label5"), "Häufigkeit");
    EXPECT_EQ(l->item(0)->text(), " 02 10 =  3 x");
    EXPECT_EQ(l->item(1)->text(), " 01 02 =  2 x");
    numm->click();
    EXPECT_EQ(l->item(0)->text(), " 01 02 =  2 x");

    // Escape, answered No: the count goes on.
    kind<QRadioButton>(w, "Option1_3")->click();
    EXPECT_TRUE(ok->isEnabled());
    meldungen->antwort = platform::No;
    // The Escape is posted before the click, so it arrives while the count is running.
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    ok->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Question, "Wollen Sie wirklich abbrechen "));
    // Only the triple 2, 10, 20 recurs, in draws 2 and 4.
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(l->item(0)->text(), " 02 10 20 =   2 x ");
    // Escape, answered Yes: an empty list and ok enabled.
    kind<QRadioButton>(w, "Option1_2")->click();
    meldungen->antwort = platform::Yes;
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    ok->click();
    // The answer Yes aborts: the list and the count label are emptied and ok is enabled again.
    EXPECT_EQ(meldungen->anzahl(platform::Question), 2);
    EXPECT_EQ(l->count(), 0);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(text(w, "Label13"), "");
    // No recurring sixes.
    kind<QRadioButton>(w, "Option1_6")->click();
    ok->click();
    // No six numbers recur, so an information message appears and there is nothing to re-sort.
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, "keine  6 Zahlen-Kombinationen vorhanden "));
    EXPECT_FALSE(numm->isEnabled());
}

// Escape meant for the abort question (pressed again while it is asked, and
// still held when the count ends) closes neither Form54 nor Form16 behind it.
TEST_F(Form16Test, EscapeZurAbbruchfrageSchliesstKeinFenster)
{
    oeffnen("Form16", 1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6, 7},
                                                      {1, 2, 10, 20, 30, 40, 3},
                                                      {2, 10, 11, 12, 13, 14, 1},
                                                      {2, 10, 20, 33, 34, 35, 1}}));
    knopf("gleiche")->click();
    QPointer<Form54> w = qobject_cast<Form54*>(platform::offenesFenster(QStringLiteral("Form54")));
    ASSERT_NE(w, nullptr);
    int fragen = 0;
    // While the abort question is open, a direct Escape and a posted auto-repeat Escape arrive.
    // The answer No lets the count go on.
    platform::setMeldungsBeantworter([&](int art, const QString& text) {
        if (art == platform::Question && text == core::StandardMessage::abbrechen) {
            ++fragen;
            QTest::keyClick(w.data(), Qt::Key_Escape);
            QCoreApplication::postEvent(w.data(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier,
                                                                QString(QChar(0x1b)), true));
            return static_cast<int>(platform::No);
        }
        return static_cast<int>(platform::Ok);
    });
    QCoreApplication::postEvent(w.data(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    kind<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A single question shows that the Escapes pressed during it did not ask again.
    EXPECT_EQ(fragen, 1);
    // QPointer turns null if the window was deleted, so this assertion catches a close that ended
    // in deletion.
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 4);
    // The key still held reaches the windows: neither closes.
    for (QWidget* ziel : {static_cast<QWidget*>(w.data()), static_cast<QWidget*>(f.data())})
        QTest::keyClick(ziel, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    // The default answerer is restored for later tests.
    platform::setMeldungsBeantworter({});
}

TEST(Form54, EuroLottoBisFuenf)
{
    // Draws 1 and 2 share the five main numbers but not their stars. Draw 3 shares only the stars
    // 6, 7 with draw 1.
    Umgebung u(2, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 8, 9}, {10, 11, 12, 13, 14, 6, 7}}));
    testhilfe::Meldungen m;
    auto* w = qobject_cast<Form54*>(platform::fensterZeigen(QStringLiteral("Form54")));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(kind<QWidget>(w, "Option1_6")->isVisibleTo(w));
    kind<QRadioButton>(w, "Option1_5")->click();
    kind<QPushButton>(w, "ok")->click();
    auto* l = kind<QListWidget>(w, "List1");
    ASSERT_EQ(l->count(), 1); // the same stars alone make no line
    EXPECT_EQ(l->item(0)->text(), " 01 02 03 04 05 =  2 x ");
    // Without the fixture, the windows are closed and their deletions flushed by hand.
    platform::alleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window on the real history at k = 4: every draw counted, Label13 the full result count.
TEST(Form54, EchteHistorieVierZahlen)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    Umgebung u(1, echt);
    testhilfe::Meldungen m;
    auto* w = qobject_cast<Form54*>(platform::fensterZeigen(QStringLiteral("Form54")));
    ASSERT_NE(w, nullptr);
    kind<QRadioButton>(w, "Option1_4")->click();
    kind<QPushButton>(w, "ok")->click();
    const std::size_t erwartet = teilmengenZaehlen(periode(), 4).eintraege.size();
    EXPECT_EQ(text(w, "Label13"), QString::number(erwartet));
    // The list holds at most 32730 rows, while Label13 shows the full count.
    EXPECT_EQ(static_cast<std::size_t>(kind<QListWidget>(w, "List1")->count()), std::min<std::size_t>(erwartet, 32730));
    // The progress bar ends one past the number of draws.
    EXPECT_EQ(kind<QProgressBar>(w, "ProgressBar1")->value(), periode().n() + 1);
    platform::alleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
