/*
 * Drives the Form42 tip entry window for each game number: number buttons, star or dream buttons,
 * the pattern grid, the tip list with its count and total, F2, saving under a typed name, and
 * closing. Each test installs one game and opens a fresh window. It clicks widgets found by object
 * name, then checks labels, enabled states, list lines, written files and the messages the fixture
 * collected. Handeingabe adds helpers that open the window and enter numbers; a tip is entered by
 * clicking number buttons and then "ok".
 */
#include "games/form42.h"

#include "core/gameprofile.h"
#include "core/format.h"
#include "core/routines.h"
#include "fensterhilfe.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace spieltest;

namespace {

class Handeingabe : public FensterTest {
protected:
    // Registers a factory under the name "Form42" so that zeigen can build a new window by that
    // name for each test.
    void SetUp() override { platform::fensterRegistrieren(QStringLiteral("Form42"), [] { return new games::Form42; }); }
    // Installs the game before showing the window, so the window is built for that game's number
    // range.
    void oeffnen(int spiel)
    {
        installieren(spiel);
        zeigen(QStringLiteral("Form42"));
    }
    // Text of the k-th tip box; the boxes show the chosen numbers in ascending order, not in click
    // order.
    QString box(int k) const { return c<QLabel>(n("Zah", k))->text(); }
    void zahlen(std::initializer_list<int> z)
    {
        for (int v : z)
            knopf(n("Zahl", v))->click();
    }
    // Enters one whole tip: the numbers, then "ok", which moves it into list1 and empties the
    // boxes.
    void tipp(std::initializer_list<int> z)
    {
        zahlen(z);
        knopf(QStringLiteral("ok"))->click();
    }
};

TEST_F(Handeingabe, SechsAus45KnoepfeUndMuster)
{
    oeffnen(1);
    EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("ZIFFERON   [Spiel eingeben]")));
    // Game 1 has 45 numbers and no stars, so button 46 and the first star button are hidden, and
    // the pattern grid starts closed.
    EXPECT_FALSE(knopf(n("Zahl", 46))->isVisibleTo(fenster));
    EXPECT_FALSE(knopf(n("StZahl", 1))->isVisibleTo(fenster));
    EXPECT_FALSE(c<QGroupBox>(QStringLiteral("Frame2_1"))->isVisibleTo(fenster));
    zahlen({40, 3, 17, 8, 45});
    // A chosen number's button is disabled so it cannot be picked twice; with five of six numbers
    // "ok" stays off.
    EXPECT_FALSE(knopf(n("Zahl", 17))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("ok"))->isEnabled());
    // The pattern grid picks like the buttons.
    c<QCheckBox>(QStringLiteral("Check1"))->click();
    EXPECT_TRUE(c<QGroupBox>(QStringLiteral("Frame2_1"))->isVisibleTo(fenster));
    EXPECT_TRUE(c<QLabel>(n("Image1", 40))->isVisibleTo(fenster));
    // Clicking grid label 22 picks the sixth number; from the click order 40, 3, 17, 8, 45, 22 the
    // boxes read 3, 8, 17, 22, 40, 45.
    QTest::mouseClick(c<QLabel>(n("Label3", 22)), Qt::LeftButton);
    const QStringList erwartet = {"3", "8", "17", "22", "40", "45"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(box(k), erwartet[k - 1]);
    EXPECT_TRUE(knopf(QStringLiteral("ok"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("Zufall"))->isEnabled());
    // Button 1 is enabled by hand so its click reaches the handler, whose own limit check must
    // refuse a seventh number with an error.
    knopf(n("Zahl", 1))->setEnabled(true);
    knopf(n("Zahl", 1))->click();
    EXPECT_EQ(meldungen->letzte(), QStringLiteral("Es sind bereits 6 Zahlen ausgewählt "));
    EXPECT_EQ(meldungen->liste.front().first, platform::Error);
    knopf(QStringLiteral("ok"))->click();
    // Each number is written with two digits, in sorted order.
    EXPECT_EQ(zeilen(list1()), QStringList{QStringLiteral("  03    08    17    22    40    45")});
    // After "ok" the boxes are empty, the number buttons work again and the grid marks are gone.
    EXPECT_EQ(box(1), QString());
    EXPECT_TRUE(knopf(n("Zahl", 17))->isEnabled());
    EXPECT_FALSE(c<QLabel>(n("Image1", 40))->isVisibleTo(fenster));
}

// At the default size the tip boxes keep their size in every game, and the
// pattern grid opens in the room the window has: it neither grows the window
// nor covers the buttons below it.
TEST_F(Handeingabe, KaestchenUngedehntUndMusterOhneWachsen)
{
    // Formats a size as "WxH" so a mismatch prints readably.
    const auto masse = [](const QWidget* w) { return QStringLiteral("%1x%2").arg(w->width()).arg(w->height()).toStdString(); };
    for (int spiel : core::kSpielNummern) {
        oeffnen(spiel);
        // Posted events are flushed so pending layout changes settle before sizes are read.
        QCoreApplication::sendPostedEvents();
        for (int k = 1; k <= core::tippStellen(spiel); ++k)
            EXPECT_EQ(masse(c<QLabel>(n("Zah", k))), "34x28") << spiel << ' ' << k;
        const std::string groesse = masse(fenster);
        c<QCheckBox>(QStringLiteral("Check1"))->click();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(masse(fenster), groesse) << spiel;
        const auto* muster = c<QGroupBox>(QStringLiteral("Frame2_1"));
        // Bottom edge of the grid in window coordinates; it must not reach below the top of "ok".
        const int musterUnten = muster->mapTo(fenster, QPoint(0, muster->height())).y();
        EXPECT_LE(musterUnten, knopf(QStringLiteral("ok"))->mapTo(fenster, QPoint(0, 0)).y()) << spiel;
        // Its last number is there whole.
        const auto* letzte = c<QLabel>(n("Label3", core::hoechsteZahl(spiel)));
        EXPECT_TRUE(muster->rect().contains(QRect(letzte->mapTo(muster, QPoint(0, 0)), letzte->size()))) << spiel;
        // Yes answers any question on close, and the deferred delete is flushed so the next game
        // opens a new window.
        meldungen->antwort = platform::Yes;
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Handeingabe, EuroMillionenSterneUndL)
{
    // Game 2: five numbers and two stars out of 12; the star buttons stay off until the five
    // numbers are chosen.
    oeffnen(2);
    EXPECT_TRUE(knopf(n("StZahl", 12))->isVisibleTo(fenster));
    EXPECT_FALSE(knopf(n("StZahl", 1))->isEnabled());
    zahlen({5, 10, 15, 20, 25});
    knopf(n("StZahl", 9))->click();
    knopf(n("StZahl", 3))->click();
    // Stars go into boxes 6 and 7, sorted: clicking 9 then 3 shows 3 and 9.
    EXPECT_EQ(box(6), QStringLiteral("3"));
    EXPECT_EQ(box(7), QStringLiteral("9"));
    knopf(n("StZahl", 1))->click();
    EXPECT_EQ(meldungen->letzte(), QStringLiteral("Es sind bereits 2 Stern-Zahlen ausgewählt "));
    // zahlleeren empties box 7 and enables star 9 again, so it can be picked once more.
    knopf(QStringLiteral("zahlleeren"))->click();
    EXPECT_EQ(box(7), QString());
    EXPECT_TRUE(knopf(n("StZahl", 9))->isEnabled());
    knopf(n("StZahl", 9))->click();
    knopf(QStringLiteral("ok"))->click();
    const QString zeile = list1()->item(0)->text();
    // In the list line the stars stand at columns 26 and 30, after the five numbers.
    EXPECT_EQ(zeile.mid(26, 2), QStringLiteral("03"));
    EXPECT_EQ(zeile.mid(30, 2), QStringLiteral("09"));
}

TEST_F(Handeingabe, LottoPlusEinsatzMitAufschlagUndF2)
{
    installieren(3);
    // Parameter 1 is set to 1.2 and parameter 3 to 0.6 before the window opens; each tip then
    // costs 1.80, so three tips show 5,40.
    core::modul().parameterAendern(1, [](core::ParameterRecord& r) { r.value1 = 1.2f; });
    core::modul().parameterAendern(3, [](core::ParameterRecord& r) { r.value1 = 0.6f; });
    zeigen(QStringLiteral("Form42"));
    // speichern stays off while the list is empty.
    EXPECT_FALSE(knopf(QStringLiteral("speichern"))->isEnabled());
    tipp({1, 2, 3, 4, 5, 6});
    tipp({7, 8, 9, 10, 11, 12});
    tipp({13, 14, 15, 16, 17, 18});
    EXPECT_EQ(label("Label5"), QStringLiteral("3 "));
    EXPECT_EQ(label("Label18"), QStringLiteral("5,40 "));
    EXPECT_TRUE(knopf(QStringLiteral("speichern"))->isEnabled());
    list1()->clearSelection();
    f2(list1()); // nothing chosen: nothing
    EXPECT_EQ(list1()->count(), 3);
    // Removing one tip lowers the total to 2 × 1.80 = 3,60.
    waehlen(list1(), 1);
    f2(list1());
    EXPECT_EQ(label("Label18"), QStringLiteral("3,60 "));
    waehlen(list1(), 0);
    f2(list1());
    waehlen(list1(), 0);
    f2(list1());
    EXPECT_EQ(list1()->count(), 0);
    // With the list empty the count label holds only a space and speichern is off again.
    EXPECT_EQ(label("Label5"), QStringLiteral(" "));
    EXPECT_EQ(label("Label18"), QStringLiteral("0,00 "));
    EXPECT_FALSE(knopf(QStringLiteral("speichern"))->isEnabled());
}

TEST_F(Handeingabe, ZwoelfTippsLottoPlusGespeichertUndGeleert)
{
    oeffnen(3);
    // The name field stays off because nothing could be saved.
    knopf(QStringLiteral("speichern"))->click(); // empty list: nothing
    EXPECT_FALSE(text1()->isEnabled());
    for (int t = 0; t < 12; ++t)
        tipp({1 + t, 20 + t, 33, 34, 35, 36});
    EXPECT_EQ(label("Label5"), QStringLiteral("12 "));
    // The installation's prices: the 6 aus 45 tip and the Lotto Plus surcharge.
    core::Module1& m = core::modul();
    // The expected price per tip is taken from the installed parameters, so the check holds for
    // any values; the assert ensures the surcharge is part of it.
    const core::Currency jeTipp = core::wertZuCurrency(m.parameterLesen(1).value1) + core::wertZuCurrency(m.parameterLesen(3).value1);
    ASSERT_GT(core::wertZuCurrency(m.parameterLesen(3).value1), 0);
    EXPECT_EQ(label("Label18"), core::formatMaske(core::currencyZuWert(12 * jeTipp), QStringLiteral("##,###,##0.00 ")));
    knopf(QStringLiteral("speichern"))->click();
    ASSERT_TRUE(text1()->isEnabled());
    QTest::keyClicks(text1(), QStringLiteral("Plus 1"));
    QTest::keyClick(text1(), Qt::Key_Return);
    // The typed "Plus 1" is saved as LP_Plus1.dat: the space is dropped and the game's prefix
    // added.
    const QByteArray inhalt = o.lesen(QStringLiteral("/Spiele/LP_Plus1.dat"));
    // Twelve records of 14 bytes each; the first begins with its six numbers as two digits each.
    ASSERT_EQ(inhalt.size(), 12 * 14);
    EXPECT_EQ(inhalt.left(14), QByteArray("01203334353600"));
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, QStringLiteral("Spiel 'LP_Plus1' gespeichert ")));
    // After saving, the new name is listed, the tips and count are cleared and the name field is
    // off.
    EXPECT_EQ(zeilen(list2()), QStringList{QStringLiteral("LP_Plus1")});
    EXPECT_EQ(list1()->count(), 0);
    EXPECT_EQ(label("Label5"), QString());
    EXPECT_FALSE(knopf(QStringLiteral("speichern"))->isEnabled());
    EXPECT_FALSE(text1()->isEnabled());
}

TEST_F(Handeingabe, EuroDreamsUndSpielwechsel)
{
    oeffnen(4);
    zahlen({1, 2, 3, 4, 5});
    // Dream buttons stay off until all six numbers are chosen.
    EXPECT_FALSE(knopf(n("StZahl", 1))->isEnabled());
    zahlen({40});
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(knopf(n("StZahl", k))->isEnabled());
    knopf(n("StZahl", 2))->click();
    knopf(n("StZahl", 4))->click();
    EXPECT_EQ(meldungen->letzte(), QStringLiteral("Es ist bereits 1 Traum-Zahl ausgewählt "));
    knopf(QStringLiteral("ok"))->click();
    // The dream number stands apart, after the six numbers.
    EXPECT_EQ(list1()->item(0)->text(), QStringLiteral("  01  02  03  04  05  40      02"));
    // Switching the module to game 1 while the Euro Dreams window is open makes the save fail with
    // spielGewechselt: neither game's file is written and the tip stays listed.
    core::modul().spielWechseln(1);
    knopf(QStringLiteral("speichern"))->click();
    QTest::keyClicks(text1(), QStringLiteral("X"));
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/DR_X.dat"))));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Spiele/AT_X.dat"))));
    EXPECT_EQ(list1()->count(), 1);
}

TEST_F(Handeingabe, ZufallUndSchliessenMitFrage)
{
    oeffnen(1);
    for (int i = 0; i < 6; ++i)
        knopf(QStringLiteral("Zufall"))->click();
    EXPECT_TRUE(knopf(QStringLiteral("ok"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("Zufall"))->isEnabled());
    knopf(QStringLiteral("ok"))->click();
    // With No answered, both "beenden" and close() ask and keep the window, giving two questions.
    meldungen->antwort = platform::No;
    knopf(QStringLiteral("beenden"))->click();
    fenster->close();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(meldungen->anzahl(platform::Question), 2);
    meldungen->antwort = platform::Yes;
    fenster->close();
    // fenster is tested before use because the window may already be gone after closing.
    EXPECT_FALSE(fenster && fenster->isVisible());
}

} // namespace
