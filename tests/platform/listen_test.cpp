#include "platform/listen.h"
#include "fensterwarten.h"

#include <QApplication>
#include <QListWidget>
#include <QtTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A shown list of ten entries with the choices it reported.
class ListenKlick : public ::testing::TestWithParam<platform::ListenMaus> {
protected:
    void SetUp() override
    {
        fenster = std::make_unique<QWidget>();
        liste = new QListWidget(fenster.get());
        for (int i = 0; i < 10; ++i)
            liste->addItem(QStringLiteral("Eintrag %1").arg(i));
        platform::beiListenKlick(liste, fenster.get(), [this](int z) { gewaehlt.push_back(z); }, GetParam());
        fenster->show();
        ASSERT_TRUE(testhilfe::sichtbarAbwarten(fenster.get()));
    }

    void klick(int zeile)
    {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    }

    std::unique_ptr<QWidget> fenster;
    QListWidget* liste = nullptr;
    std::vector<int> gewaehlt;
};

TEST_P(ListenKlick, MausklickWaehltEinmalAuchDenGewaehltenEintrag)
{
    klick(2);
    EXPECT_EQ(gewaehlt, (std::vector<int>{2}));
    klick(2); // again on the chosen entry: chosen again
    klick(0);
    EXPECT_EQ(gewaehlt, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(liste->currentRow(), 0);
}

// A press chooses at once in the press mode, otherwise only its release does.
TEST_P(ListenKlick, DruckOderLoslassen)
{
    const QPoint p = liste->visualItemRect(liste->item(1)).center();
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, p);
    const bool druck = GetParam() == platform::ListenMaus::Druck;
    EXPECT_EQ(gewaehlt, druck ? std::vector<int>{1} : std::vector<int>{});
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(gewaehlt, (std::vector<int>{1}));
}

// Dragging with the button held moves the highlight: the row it ends on is chosen, once.
TEST_P(ListenKlick, ZiehenWaehltDieZeileAmEnde)
{
    const bool druck = GetParam() == platform::ListenMaus::Druck;
    const auto mitte = [this](int zeile) { return liste->visualItemRect(liste->item(zeile)).center(); };
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, mitte(1));
    QTest::mouseMove(liste->viewport(), mitte(2));
    QTest::mouseMove(liste->viewport(), mitte(3));
    ASSERT_EQ(liste->currentRow(), 3) << "the list follows the drag";
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, mitte(3));
    EXPECT_EQ(gewaehlt, druck ? (std::vector<int>{1, 3}) : (std::vector<int>{3}));

    // Away and back to the pressed row: that row, once.
    gewaehlt.clear();
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, mitte(5));
    QTest::mouseMove(liste->viewport(), mitte(6));
    QTest::mouseMove(liste->viewport(), mitte(5));
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, mitte(5));
    EXPECT_EQ(gewaehlt, (std::vector<int>{5}));
}

TEST_P(ListenKlick, TastenWaehlenDenHervorgehobenenEintragEinmal)
{
    klick(3);
    gewaehlt.clear();
    struct Fall { Qt::Key taste; int zeile; };
    const Fall faelle[] = {
        {Qt::Key_Down, 4}, {Qt::Key_Up, 3}, {Qt::Key_End, 9}, {Qt::Key_Home, 0},
    };
    std::vector<int> erwartet;
    for (const Fall& f : faelle) {
        QTest::keyClick(liste, f.taste);
        const int zeile = f.zeile;
        erwartet.push_back(zeile);
        EXPECT_EQ(liste->currentRow(), zeile);
        EXPECT_TRUE(liste->item(zeile)->isSelected());
    }
    EXPECT_EQ(gewaehlt, erwartet);

    // A key that moves nothing chooses nothing: Up on the first entry, Enter, F2.
    QTest::keyClick(liste, Qt::Key_Home);
    gewaehlt.clear();
    QTest::keyClick(liste, Qt::Key_Up);
    QTest::keyClick(liste, Qt::Key_Return);
    QTest::keyClick(liste, Qt::Key_F2);
    EXPECT_TRUE(gewaehlt.empty());
}

TEST_P(ListenKlick, FokusUndProgrammWaehlenNichts)
{
    liste->setFocus(Qt::TabFocusReason); // marks the first entry current, without choosing it
    QApplication::processEvents();
    liste->setCurrentRow(5);
    liste->clear();
    liste->addItem(QStringLiteral("neu"));
    EXPECT_TRUE(gewaehlt.empty());

    // After a key that moved nothing the program's row change is still no choice.
    liste->setCurrentRow(0);
    QTest::keyClick(liste, Qt::Key_Up);
    liste->setCurrentRow(-1);
    liste->setCurrentRow(0);
    EXPECT_TRUE(gewaehlt.empty());
}

TEST_P(ListenKlick, TastenDruckOhneLoslassenUndZeilenwechselDesFensters)
{
    // Enter goes on to the window, which may set the row itself: that is no choice.
    liste->setCurrentRow(4);
    QTest::keyPress(liste, Qt::Key_Return);
    liste->setCurrentRow(6);
    QTest::keyRelease(liste, Qt::Key_Return);
    EXPECT_TRUE(gewaehlt.empty());
    // A held arrow key repeats: each repeat chooses the row it reaches.
    QTest::keyPress(liste, Qt::Key_Down);
    QTest::keyPress(liste, Qt::Key_Down);
    QTest::keyRelease(liste, Qt::Key_Down);
    EXPECT_EQ(gewaehlt, (std::vector<int>{7, 8}));
}

TEST_P(ListenKlick, TippenSpringtZumEintrag)
{
    liste->clear();
    liste->addItems({QStringLiteral("Anna"), QStringLiteral("Berta"), QStringLiteral("Cäsar")});
    liste->setCurrentRow(0);
    QTest::keyClicks(liste, QStringLiteral("C"));
    EXPECT_EQ(gewaehlt, (std::vector<int>{2}));
}

TEST_P(ListenKlick, EndetMitDemKontext)
{
    auto kontext = std::make_unique<QObject>();
    std::vector<int> zweite;
    platform::beiListenKlick(liste, kontext.get(), [&](int z) { zweite.push_back(z); }, GetParam());
    kontext.reset();
    klick(1);
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_TRUE(zweite.empty());
    EXPECT_EQ(gewaehlt, (std::vector<int>{1, 2}));
}

// The list goes before the guard's context: the events of its own destruction
// (its viewport hidden and deleted when it is no QListWidget any more) reach the
// guard and must not be read as a list's. The sanitizer run of the tests
// reports any use of the half-destroyed list; afterwards nothing is chosen.
TEST_P(ListenKlick, ListeGehtVorDemKontext)
{
    QObject kontext;
    std::vector<int> zweite;
    platform::beiListenKlick(liste, &kontext, [&](int z) { zweite.push_back(z); }, GetParam());
    liste->setFocus();
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(3)).center());
    zweite.clear();
    gewaehlt.clear();
    delete liste;
    liste = nullptr;
    QCoreApplication::processEvents();
    EXPECT_TRUE(zweite.empty());
    EXPECT_TRUE(gewaehlt.empty());
}

INSTANTIATE_TEST_SUITE_P(Maus, ListenKlick, ::testing::Values(platform::ListenMaus::Klick, platform::ListenMaus::Druck),
                         [](const auto& info) {
                             return info.param == platform::ListenMaus::Klick ? std::string("Klick")
                                                                              : std::string("Druck");
                         });

} // namespace
