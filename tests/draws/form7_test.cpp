/*
 * Exercises the draw browser Form7 by writing draw and winners files for a game and opening the
 * window. It then moves the scroll bar or clicks buttons by object name and reads back labels and
 * properties. The tests cover the quota and winner views, jackpot and Bonus-round marks, date
 * search clamped to the period, and the per-game class layouts. They also cover the empty history,
 * opening modally at a draw, and the round trips to the overview Form3 and the editor Form2. The
 * module's period and anzeigeZiehung are shared state. Tests set the period before building the
 * window and expect anzeigeZiehung to be back at 0 after each hand-over.
 */
#include "app/fensterliste.h"
#include "core/module1.h"
#include "core/routines.h"
#include "draws/form3.h"
#include "draws/form7.h"
#include "drawstest.h"
#include "fensterwarten.h"
#include "fensterzugriff.h"
#include "platform/fenster.h"
#include "testordner.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace testhilfe;
using core::kCurrencyFaktor;

namespace {

// isVisibleTo is relative to the form, so the check also holds when the form was never shown. The
// named child must exist, because the result of findChild is dereferenced.
bool sichtbar(QWidget& w, const char* name) { return w.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&w); }
// Reads the dynamic property "kugel" that the window sets on a number label to mark it as drawn.
bool kugel(QWidget& w, const QString& name) { return w.findChild<QLabel*>(name)->property("kugel").toBool(); }
using testhilfe::klick;

// Writes draws with quotas and winners for game `spiel` and starts the installation.
struct Satz {
    Ziehung ziehung;
    std::vector<std::pair<int, double>> quoten;  // slot, euro
    std::vector<std::pair<int, int>> gewinner;   // slot, count
};
// Each Satz becomes one DrawRecord and one WinnersRecord, appended in the same order, so the nth
// record of the two files belongs together. Both files are written under the profile's names
// before spielSetzen and starten, so the installation finds them when it starts.
void anlegen(TestOrdner& o, int spiel, const std::vector<Satz>& saetze)
{
    QByteArray z, t;
    for (const Satz& s : saetze) {
        core::DrawRecord r = ziehungSatz(s.ziehung);
        for (auto [slot, euro] : s.quoten)
            r.quotas[slot] = core::wertZuCurrency(euro);
        z += r.encode();
        core::WinnersRecord w;
        for (auto [slot, n] : s.gewinner)
            w.winners[slot] = n * kCurrencyFaktor;
        t += w.encode();
    }
    const core::GameProfile* p = core::profil(spiel);
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(p->drawsFile), z);
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(p->winnersFile), t);
    o.spielSetzen(spiel);
    o.starten();
}

// Four 6 aus 45 draws: Wednesday, Sunday, a Saturday Bonus draw, Wednesday;
// the first three carry the jackpot mark.
void lottoAnlegen(TestOrdner& o)
{
    // The fields are the date, seven numbers with the extra number last, a six-character code and
    // the jackpot mark. The browser shows the code's first character in Jok_7 and its last in
    // Jok_12, so a gives "1" and "6", d gives "6" and "1", and the blank code of b gives an empty
    // Jok_7.
    Ziehung a{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("123456"), true};
    Ziehung b{QDate(2024, 1, 7), {8, 9, 10, 11, 12, 13, 14}, QStringLiteral("      "), true};
    Ziehung c{QDate(2024, 1, 13), {15, 16, 17, 18, 19, 20, 21}, QStringLiteral("      "), true};
    Ziehung d{QDate(2024, 1, 17), {3, 11, 19, 27, 35, 43, 7}, QStringLiteral("654321"), false};
    // Only d carries quotas and winners, so the default view at the last draw has figures to
    // total.
    anlegen(o, 1,
            {{a, {}, {}}, {b, {}, {}}, {c, {}, {}},
             {d, {{1, 2000000}, {2, 50000}, {3, 2500}, {5, 40}, {8, 1.2}}, {{1, 1}, {2, 2}, {3, 10}, {4, 3}, {5, 500}, {8, 9000}}}});
}

TEST(Form7, ShowsTheLastDrawOfThePeriodWithItsDetails)
{
    TestOrdner o;
    lottoAnlegen(o);
    draws::Form7 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZIFFERON   [Statistik]     SPIEL: 6 aus 45"));
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("4 von 4"));
    EXPECT_EQ(text(f, "Label7"), QStringLiteral(" 17.01.2024"));
    EXPECT_EQ(text(f, "Label12"), QStringLiteral("3"));
    EXPECT_EQ(text(f, "Label13"), QStringLiteral("Mittwoch"));
    EXPECT_EQ(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Ziehungen abfragen"));
    // The six main numbers of d are marked as balls. The extra number 7 carries the "zusatz"
    // property instead.
    for (int n : {3, 11, 19, 27, 35, 43})
        EXPECT_TRUE(kugel(f, QStringLiteral("Label3_%1").arg(n))) << n;
    EXPECT_FALSE(kugel(f, QStringLiteral("Label3_7")));
    EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("Label3_7"))->property("zusatz").toBool());
    EXPECT_EQ(text(f, "Zah_6"), QStringLiteral("43"));
    EXPECT_EQ(text(f, "Zah_7"), QStringLiteral("7"));
    EXPECT_EQ(text(f, "Jok_7") + text(f, "Jok_12"), QStringLiteral("61"));
    // Quota view: rows 1..8, totals over classes with quota and winners.
    EXPECT_EQ(text(f, "Label18_2"), QStringLiteral("2      5er+ZZ"));
    // Label8_k shows slot k+1. Amounts use dot thousands, comma decimals and a trailing blank.
    // Slot 4 has no quota, so Label8_3 is empty.
    EXPECT_EQ(text(f, "Label8_0"), QStringLiteral("2.000.000,00 "));
    EXPECT_EQ(text(f, "Label8_1"), QStringLiteral("50.000,00 "));
    EXPECT_EQ(text(f, "Label8_3"), QString());
    EXPECT_EQ(text(f, "Label8_7"), QStringLiteral("1,20 "));
    // The total is quota times winners over the classes that have both: 2,000,000 + 2 x 50,000 +
    // 10 x 2,500 + 500 x 40 + 9,000 x 1.20 = 2,155,800.
    EXPECT_EQ(text(f, "Label21"), QStringLiteral("  gesamt:  2.155.800,00 "));
    EXPECT_FALSE(sichtbar(f, "Image7"));
    EXPECT_FALSE(sichtbar(f, "Label18_9"));

    // The treff button toggles into the winners view, and its text becomes "Quoten", the way back.
    klick(f, QStringLiteral("treff"));
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("treff"))->text(), QStringLiteral("Quoten"));
    EXPECT_EQ(text(f, "Label1_1"), QStringLiteral("Treffer"));
    EXPECT_EQ(f.findChild<QGroupBox*>(QStringLiteral("Frame3_0"))->title(), QStringLiteral("Anzahl der Treffer"));
    EXPECT_EQ(text(f, "Label8_0"), QStringLiteral("1 "));
    EXPECT_EQ(text(f, "Label8_3"), QStringLiteral("3 "));
    EXPECT_EQ(text(f, "Label8_7"), QStringLiteral("9.000 "));
    // Class 4 has winners but no quota: it counts in neither total.
    EXPECT_EQ(text(f, "Label21"), QStringLiteral("  gesamt:  9.513 "));
}

TEST(Form7, ScrollingShowsBonusRoundsAndJackpotStreaks)
{
    TestOrdner o;
    lottoAnlegen(o);
    draws::Form7 f;
    klick(f, QStringLiteral("treff")); // the view stays while scrolling
    // The scroll-bar value is the draw number that Label15 shows. Value 3 is draw c, the Saturday
    // Bonus draw, and the third jackpot-marked draw in a row, hence "dreifach" and "Jackpot" in
    // place of the first quota.
    leiste(f)->setValue(3);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("3 von 4"));
    EXPECT_EQ(text(f, "Label13"), QStringLiteral("Samstag"));
    EXPECT_EQ(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Ziehungen abfragen  (Bonus Runde) "));
    EXPECT_TRUE(sichtbar(f, "Image7"));
    EXPECT_TRUE(sichtbar(f, "Label16"));
    EXPECT_EQ(text(f, "Label9"), QStringLiteral("dreifach"));
    EXPECT_EQ(text(f, "Label8_0"), QStringLiteral("Jackpot "));
    EXPECT_EQ(text(f, "Label1_3"), QStringLiteral("Treffer"));
    leiste(f)->setValue(1);
    EXPECT_TRUE(sichtbar(f, "Image7"));
    EXPECT_EQ(text(f, "Label9"), QString()); // a single jackpot draw has no streak word
    EXPECT_EQ(text(f, "Jok_7"), QStringLiteral("1"));
    EXPECT_EQ(text(f, "Jok_12"), QStringLiteral("6"));
    leiste(f)->setValue(2);
    // Draw b has a blank code, so Jok_7 is empty.
    EXPECT_EQ(text(f, "Jok_7"), QString());
}

TEST(Form7, DateSearchClampsToThePeriod)
{
    TestOrdner o;
    lottoAnlegen(o);
    auto& m = core::modul();
    // Limiting the period to draws 2..3 sets the scroll-bar minimum to 2. Label15 counts against
    // the period's last draw.
    m.zeitraumSetzen(2, 3);
    m.zeitraumListen();
    Meldungen meldungen;
    draws::Form7 f;
    EXPECT_EQ(leiste(f)->minimum(), 2);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("3 von 3"));
    auto* box = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    // The box is opened only when closed, because a successful search closes it. The box is
    // cleared and the input typed, and Return submits it.
    auto suchen = [&](const QString& eingabe) {
        if (!box->isVisibleTo(&f))
            klick(f, QStringLiteral("such"));
        box->clear();
        QTest::keyClicks(box, eingabe);
        QTest::keyClick(box, Qt::Key_Return);
    };
    klick(f, QStringLiteral("such"));
    EXPECT_TRUE(box->isVisibleTo(&f));
    // While the box is open, Label15 shows the expected date format instead of the position.
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("TT.MM.JJJJ"));
    QTest::keyClicks(box, QStringLiteral("1a2.b"));
    EXPECT_EQ(box->text(), QStringLiteral("12.")); // other characters are dropped
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QString());

    suchen(QStringLiteral("01.01.2020")); // before the period: its first draw
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("2 von 3"));
    EXPECT_FALSE(box->isVisibleTo(&f));
    // Read without its century, 14.01.24 falls after draw c on 13.01.2024, so the search lands on
    // the period's last draw.
    suchen(QStringLiteral("14.01.1924")); // the century does not count; after the period: its last draw
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("3 von 3"));
    suchen(QStringLiteral("07.01.2024"));
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("2 von 3"));
    suchen(QStringLiteral("31.12.2029"));
    EXPECT_EQ(leiste(f)->value(), 3);

    suchen(QStringLiteral("7.01.2024")); // 9 characters: emptied, the box stays open
    EXPECT_TRUE(box->isVisibleTo(&f));
    EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(meldungen.liste.empty());
    // An impossible date gives exactly one message and leaves the position at 3.
    suchen(QStringLiteral("31.02.2024")); // no such day
    EXPECT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(leiste(f)->value(), 3);
    klick(f, QStringLiteral("such")); // closing the box restores the position text
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("3 von 3"));
}

TEST(Form7, EuroMillionenSwapsClassesSixAndSevenInBothViews)
{
    TestOrdner o;
    Ziehung z{QDate(2024, 1, 5), {4, 15, 23, 38, 50, 3, 11}};
    // Slot 14 holds the large number that Label19 shows grouped as "123 456 7890". Slots 1..13 get
    // quota 10 x k and k winners, so each class can be traced by its value.
    std::vector<std::pair<int, double>> quoten{{14, 1234567890}};
    std::vector<std::pair<int, int>> gewinner;
    for (int k = 1; k <= 13; ++k) {
        quoten.emplace_back(k, 10.0 * k);
        gewinner.emplace_back(k, k);
    }
    anlegen(o, 2, {{z, quoten, gewinner}});
    draws::Form7 f;
    EXPECT_FALSE(sichtbar(f, "Frame2"));
    EXPECT_TRUE(sichtbar(f, "Frame6"));
    EXPECT_EQ(text(f, "Label19"), QStringLiteral("123 456 7890"));
    EXPECT_EQ(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Ziehung abfragen"));
    EXPECT_EQ(text(f, "Label18_6"), QStringLiteral("6      3 + 2"));
    // Row 6 ("3 + 2") shows slot 7's 70,00 and row 7 shows slot 6's 60,00. The winners view below
    // swaps them in the same way (7 and 6).
    EXPECT_EQ(text(f, "Label8_5"), QStringLiteral("70,00 "));
    EXPECT_EQ(text(f, "Label8_6"), QStringLiteral("60,00 "));
    // The top row shows class 13, and Label8_12 shows its 130,00.
    EXPECT_EQ(text(f, "Label18_0"), QStringLiteral("13    2 + 0"));
    EXPECT_EQ(text(f, "Label8_12"), QStringLiteral("130,00 "));
    // The star numbers 3 and 11 are marked in the Label5 row, and main number 50 in the Label3
    // row. Zah_6 shows the first star.
    EXPECT_TRUE(kugel(f, QStringLiteral("Label5_3")));
    EXPECT_TRUE(kugel(f, QStringLiteral("Label5_11")));
    EXPECT_TRUE(kugel(f, QStringLiteral("Label3_50")));
    EXPECT_EQ(text(f, "Zah_6"), QStringLiteral("3"));
    EXPECT_TRUE(sichtbar(f, "Picture1_4")); // no jackpot
    klick(f, QStringLiteral("treff"));
    EXPECT_EQ(text(f, "Label8_5"), QStringLiteral("7 "));
    EXPECT_EQ(text(f, "Label8_6"), QStringLiteral("6 "));
}

TEST(Form7, EuroDreamsShowsRentsPayoutsAndCoversThemInTheWinnersView)
{
    TestOrdner o;
    Ziehung z{QDate(2024, 1, 4), {2, 9, 17, 22, 31, 40, 3}};
    // Slots 8 and 9 carry the two sums shown under "Gewinnsumme gesamt" and "für 30 / 5 Jahre".
    // Slots 1..6 carry quotas with winners.
    anlegen(o, 4,
            {{z,
              {{1, 20000}, {2, 2000}, {3, 40}, {4, 50}, {5, 30}, {6, 20}, {8, 7200000}, {9, 120000}},
              {{1, 1}, {2, 1}, {3, 2}, {4, 10}, {5, 100}, {6, 1000}}}});
    draws::Form7 f;
    EXPECT_EQ(text(f, "Label18_1"), QStringLiteral("1      6 + TZ"));
    EXPECT_EQ(text(f, "Label18_7"), QStringLiteral("Gewinnsumme gesamt"));
    EXPECT_EQ(text(f, "Label18_8"), QStringLiteral("für 30 / 5 Jahre"));
    EXPECT_EQ(text(f, "Label8_2"), QStringLiteral("45,00 "));
    EXPECT_EQ(text(f, "Label8_3"), QStringLiteral("45,00 "));
    EXPECT_EQ(text(f, "Label8_8"), QStringLiteral("7.200.000,00 "));
    EXPECT_EQ(text(f, "Label8_9"), QStringLiteral("120.000,00 "));
    // The expected total equals 7,200,000 + 120,000 plus quota times winners of slots 3 to 6: 80 +
    // 500 + 3,000 + 20,000 = 7,343,580.
    EXPECT_EQ(text(f, "Label21"), QStringLiteral("  gesamt:  7.343.580,00 "));
    EXPECT_TRUE(kugel(f, QStringLiteral("Label5_3")));
    EXPECT_FALSE(sichtbar(f, "Label5_6"));
    EXPECT_FALSE(sichtbar(f, "Label3_41"));
    EXPECT_FALSE(sichtbar(f, "Frame5"));
    EXPECT_TRUE(sichtbar(f, "Label8_8"));
    klick(f, QStringLiteral("treff"));
    EXPECT_TRUE(sichtbar(f, "Frame5"));
    // In the winners view the sums rows are hidden and Frame5 appears.
    EXPECT_FALSE(sichtbar(f, "Label8_8"));
    EXPECT_FALSE(sichtbar(f, "Label18_7"));
    EXPECT_EQ(text(f, "Label2"), QStringLiteral("Euro  Dreams"));
    // 1 + 1 + 2 + 10 + 100 + 1,000 = 1,114 winners.
    EXPECT_EQ(text(f, "Label21"), QStringLiteral("  gesamt:  1.114 "));
}

TEST(Form7, LottoPlusShowsFourClasses)
{
    TestOrdner o;
    // An extra number of -1 means the draw has none, so Zah_7 is hidden.
    Ziehung z{QDate(2024, 1, 3), {5, 10, 15, 20, 25, 30, -1}};
    anlegen(o, 3, {{z, {{1, 1000000}, {3, 3000}, {5, 50}, {7, 5}}, {{3, 2}, {5, 20}, {7, 300}}}});
    draws::Form7 f;
    EXPECT_FALSE(sichtbar(f, "Zah_7"));
    EXPECT_FALSE(sichtbar(f, "Label18_2"));
    EXPECT_EQ(text(f, "Label18_3"), QStringLiteral("2      5er"));
    EXPECT_EQ(text(f, "Label8_2"), QStringLiteral("3.000,00 "));
    EXPECT_TRUE(sichtbar(f, "Frame5"));
    // 3,000 x 2 + 50 x 20 + 5 x 300 = 8,500. Slot 1 has a quota but no winners, so it adds
    // nothing.
    EXPECT_EQ(text(f, "Label21"), QStringLiteral("  gesamt:  8.500,00 "));
}

TEST(Form7, EmptyHistoryIsANormalState)
{
    TestOrdner o;
    o.starten();
    draws::Form7 f;
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("keine Ziehungen"));
    // Search is disabled without draws, while the editor button stays usable.
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("such"))->isEnabled());
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("ändern"))->isEnabled());
    klick(f, QStringLiteral("ändern")); // the editor is opened by name; nothing to read here
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("keine Ziehungen"));
}

// Without draws the head has the game's own title: the one it has over a draw
// on a draw day (6 aus 45, Lotto Plus), never a Bonus round.
TEST(Form7, EmptyHistoryShowsTheGamesTitle)
{
    const std::pair<int, const char*> faelle[] = {
        {1, "Ziehungen abfragen"}, {2, "Ziehung abfragen"}, {3, "Ziehungen abfragen"}, {4, "Ziehung abfragen"}};
    for (const auto& [spiel, titel] : faelle) {
        TestOrdner o;
        o.spielSetzen(spiel);
        o.starten();
        draws::Form7 f;
        EXPECT_EQ(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QString::fromUtf8(titel)) << spiel;
    }
}

TEST(Form7, OpensModallyAtADrawAndClearsItAfterwards)
{
    TestOrdner o;
    lottoAnlegen(o);
    // Registering the window list lets platform calls open Form3, Form7 and Form2 by name.
    app::fensterlisteRegistrieren();
    QString gesehen;
    {
        // ModalAntwort handles the next modal Form7: it records the position text and closes the
        // window, so ziehungZeigen can return.
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<draws::Form7>(), [&](QWidget* w) {
            gesehen = text(*w, "Label15");
            w->close();
        });
        platform::ziehungZeigen(2);
    }
    EXPECT_EQ(gesehen, QStringLiteral("2 von 4"));
    // After the modal browser closes, anzeigeZiehung is reset to 0.
    EXPECT_EQ(core::modul().anzeigeZiehung, 0);
}

TEST(Form7, ReturnsFromTheOverviewAtThePickedDraw)
{
    TestOrdner o;
    lottoAnlegen(o);
    app::fensterlisteRegistrieren();
    draws::Form7 f;
    // Pick the bottom (oldest) line of a fresh listing.
    {
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<draws::Form3>(), [](QWidget* w) {
            // ok fills the listing first. The last row is the oldest draw, and Return picks it.
            klick(w, QStringLiteral("ok"));
            auto* liste = kind<QListWidget>(w, QStringLiteral("List1"));
            ASSERT_NE(liste, nullptr);
            liste->setCurrentRow(liste->count() - 1);
            QTest::keyClick(liste, Qt::Key_Return);
        });
        klick(f, QStringLiteral("übersicht"));
    }
    // The browser jumps to the picked draw 1, and anzeigeZiehung is reset again.
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("1 von 4"));
    EXPECT_EQ(core::modul().anzeigeZiehung, 0);

    // Left with "zurück": the last draw of the period.
    {
        // Leaving the overview with beenden sends the browser to the period's last draw.
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<draws::Form3>(), [](QWidget* w) { klick(w, QStringLiteral("beenden")); });
        klick(f, QStringLiteral("übersicht"));
    }
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("4 von 4"));
}

TEST(Form7, EditorGetsTheShownDrawAndTheBrowserFollowsIt)
{
    TestOrdner o;
    lottoAnlegen(o);
    app::fensterlisteRegistrieren();
    int erhalten = -1;
    // A stand-in editor that reports the draw it was given and hands back draw 1.
    platform::fensterRegistrieren(QStringLiteral("Form2"), [&] {
        // The registered editor stores the anzeigeZiehung it was opened with and sets it to 1. The
        // single-shot timer accepts the dialog once its event loop runs.
        auto* d = new QDialog;
        erhalten = core::modul().anzeigeZiehung;
        core::modul().anzeigeZiehung = 1;
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    }, true);
    draws::Form7 f;
    leiste(f)->setValue(3);
    klick(f, QStringLiteral("ändern"));
    // The browser passed its shown draw 3 to the editor, then moved to the editor's draw 1 and
    // cleared anzeigeZiehung.
    EXPECT_EQ(erhalten, 3);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("1 von 4"));
    EXPECT_EQ(core::modul().anzeigeZiehung, 0);
}

} // namespace

namespace {

TEST(Form7, GameSwitchedWhileOpenClosesInsteadOfMisreading)
{
    // Scrolling and switching the view both read the files of the game.
    const std::vector<std::pair<const char*, std::function<void(draws::Form7&)>>> aktionen = {
        {"scroll", [](draws::Form7& f) { leiste(f)->setValue(2); }},
        {"treff", [](draws::Form7& f) { klick(f, QStringLiteral("treff")); }},
    };
    for (const auto& [was, aktion] : aktionen) {
        SCOPED_TRACE(was);
        TestOrdner o;
        lottoAnlegen(o);
        // Lotto Plus with a draw of its own at the shown record 4.
        o.ziehungenSchreiben(3, mittwochSonntag(4));
        Meldungen meldungen;
        QPointer<draws::Form7> f = new draws::Form7;
        f->show();
        // The game is switched while the window is shown. The next action must report
        // spielGewechselt and schedule the window for deletion.
        core::modul().spielWechseln(3);
        aktion(*f);
        EXPECT_TRUE(meldungen.enthaelt(platform::Information, core::StandardMessage::spielGewechselt));
        // Processing deferred deletes runs the window's deleteLater, after which the QPointer is
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
        // Deleting a null pointer does nothing, so this frees the window only when the check above
        // failed.
        delete f.data();
    }
}

} // namespace
