#include "stats/combinations/form29.h"
#include "stats/combinations/nachfolgend.h"
#include "core/gameprofile.h"
#include "core/routines.h"

#include "tests/stats/numbers/fenstertest.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include <map>

using namespace stats;

namespace {
// Draw 3 is the shown one (the latest); X = 11 at place 2.
std::vector<testhilfe::Ziehung> beispiel()
{
    return statshilfe::mittwochSonntag({{11, 15, 22, 30, 33, 44, 11},
                                        {5, 13, 20, 31, 36, 41, 2},
                                        {4, 11, 19, 27, 38, 42, 7}});
}
} // namespace

TEST(Nachfolgend, GleicheStelleImNaechstenZug)
{
    statshilfe::Umgebung u(1, beispiel());
    const auto h = nachfolgende(periode(), 11);
    EXPECT_EQ(h[5], 1); // place 1, where 11 stood; not 13
    EXPECT_EQ(h[13], 0);
    // 11 in the last draw adds nothing; the Zusatzzahl 11 of draw 1 is not looked at.
    int summe = 0;
    for (auto v : h)
        summe += v;
    EXPECT_EQ(summe, 1);
    EXPECT_EQ(nachfolgende(periode(), 0), (std::array<std::int16_t, 51>{}));
}

TEST(Nachfolgend, ZeilenNumerischUndNachHaeufigkeit)
{
    std::array<std::int16_t, 51> h{};
    h[7] = 3;
    h[2] = 1;
    h[40] = 3;
    h[12] = 12;
    EXPECT_EQ(nachfolgendeZeilen(h, 45, 1), (QStringList{"2 = 1 x", "7 = 3 x", "12 = 12 x", "40 = 3 x"}));
    EXPECT_EQ(nachfolgendeZeilen(h, 45, 2), (QStringList{"12 = 12 x", "7 = 3 x", "40 = 3 x", "2 = 1 x"}));
}

using Form29Test = statshilfe::FensterTest<Form29>;

TEST_F(Form29Test, OeffnetAufDerLetztenZiehung)
{
    oeffnen("Form29", 1, beispiel());
    EXPECT_EQ(f->zustand(), Statistikrahmen::Berechnet);
    EXPECT_EQ(t("Label1_0"), "10.01.2024");
    EXPECT_EQ(t("Label1_1"), "2");
    EXPECT_EQ(t("Label1_2"), "Mittwoch");
    EXPECT_EQ(t("Label8_7"), "7");
    EXPECT_EQ(t("Label9"), "4");
    auto* liste = statshilfe::kind<QListWidget>(f, "List1");
    EXPECT_EQ(liste->count(), 0); // 4 never stood before a following draw
    // Place 2: X = 11, followed by 5.
    statshilfe::kind<QScrollBar>(f, "HScroll2")->setValue(2);
    EXPECT_EQ(t("Label9"), "11");
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), "5 = 1 x");
    EXPECT_EQ(t("Label3_5"), "5");
    EXPECT_TRUE(statshilfe::kind<QWidget>(f, "Picture2_2")->isVisibleTo(f));
    EXPECT_FALSE(statshilfe::kind<QWidget>(f, "Picture2_1")->isVisibleTo(f));
    // Dragging the thumb empties; the change at its end recomputes.
    auto* scroll = statshilfe::kind<QScrollBar>(f, "HScroll1");
    scroll->setSliderDown(true);
    scroll->setSliderPosition(1);
    EXPECT_EQ(t("Label9"), "");
    EXPECT_EQ(t("Label3_5"), "");
    EXPECT_EQ(t("Label1_0"), "03.01.2024");
    scroll->setSliderDown(false);
    EXPECT_EQ(t("Label9"), "15");
    EXPECT_EQ(liste->item(0)->text(), "13 = 1 x");
    // The order option recomputes at once.
    statshilfe::klick(f, "Option1_2");
    EXPECT_EQ(liste->count(), 1);
    // After a game switch the window keeps its game: a computation or the draw
    // scroll bar says so and changes nothing.
    const int maximum = statshilfe::kind<QScrollBar>(f, "HScroll2")->maximum();
    const QString x = t("Label9"), datum = t("Label1_0"), erste = liste->item(0)->text();
    core::modul().spielWechseln(2);
    statshilfe::klick(f, "Option1_1");
    EXPECT_EQ(meldungen->anzahl(platform::Error), 1);
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    scroll->setValue(2);
    EXPECT_EQ(meldungen->anzahl(platform::Error), 2);
    EXPECT_EQ(statshilfe::kind<QScrollBar>(f, "HScroll2")->maximum(), maximum);
    EXPECT_EQ(t("Label9"), x);
    EXPECT_EQ(t("Label1_0"), datum);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), erste);
}

// The row of date, week and day keeps its width from a Sunday to a Wednesday draw.
TEST_F(Form29Test, DatumszeileBehaeltIhreBreite)
{
    oeffnen("Form29", 1, beispiel());
    auto* rahmen = statshilfe::kind<QGroupBox>(f, "Frame2");
    auto* scroll = statshilfe::kind<QScrollBar>(f, "HScroll1");
    const int breite = rahmen->sizeHint().width();
    scroll->setValue(2);
    ASSERT_EQ(t("Label1_2"), "Sonntag");
    EXPECT_EQ(rahmen->sizeHint().width(), breite);
}

// "nach der Zahl ... wurde gezogen" and its scroll bar stand at the top of their
// frame in every game, also above the short table of EuroDreams.
TEST_F(Form29Test, KopfDerNachfolgerObenImRahmen)
{
    std::map<int, std::pair<int, int>> orte;
    for (int spiel : core::kSpielNummern) {
        oeffnen("Form29", spiel, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 3}, {7, 8, 9, 10, 11, 12, 2}}));
        f->layout()->activate();
        QCoreApplication::processEvents();
        auto* rahmen = statshilfe::kind<QGroupBox>(f, "Frame3");
        orte[spiel] = {statshilfe::kind<QWidget>(f, "Label9")->mapTo(rahmen, QPoint()).y(),
                       statshilfe::kind<QWidget>(f, "HScroll2")->mapTo(rahmen, QPoint()).y()};
    }
    for (int spiel : core::kSpielNummern)
        EXPECT_EQ(orte[spiel], orte[1]) << "Spiel " << spiel;
}

TEST_F(Form29Test, SpieleUndLeereHistorie)
{
    oeffnen("Form29", 2, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 1, 2}}));
    EXPECT_EQ(statshilfe::kind<QScrollBar>(f, "HScroll2")->maximum(), 5);
    EXPECT_EQ(t("Label8_6"), "1");
    EXPECT_FALSE(statshilfe::kind<QWidget>(f, "Label3_50")->isHidden());
    oeffnen("Form29", 3, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 6}}));
    EXPECT_FALSE(statshilfe::kind<QWidget>(f, "Label8_7")->isVisibleTo(f));
    oeffnen("Form29", 1, {});
    EXPECT_EQ(t("Label1_0"), "");
    EXPECT_EQ(t("Label8_1"), "");
    EXPECT_EQ(t("Label9"), "");
    EXPECT_EQ(statshilfe::kind<QListWidget>(f, "List1")->count(), 0);
    EXPECT_FALSE(statshilfe::kind<QScrollBar>(f, "HScroll1")->isEnabled());
}

// After the period dialog the window shows the latest selected draw again and recomputes.
TEST_F(Form29Test, ZeitraumRechnetNeu)
{
    oeffnen("Form29", 1, beispiel());
    statshilfe::kind<QScrollBar>(f, "HScroll1")->setValue(1);
    EXPECT_EQ(t("Label1_0"), "03.01.2024");
    statshilfe::attrappeRegistrieren(QStringLiteral("Form4"));
    statshilfe::klick(f, "Zeitraum");
    EXPECT_EQ(t("Label1_0"), "10.01.2024");
    EXPECT_EQ(statshilfe::kind<QScrollBar>(f, "HScroll1")->value(), 3);
    EXPECT_EQ(f->zustand(), Statistikrahmen::Berechnet);
}
