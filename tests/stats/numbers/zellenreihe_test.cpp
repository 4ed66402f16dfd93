// The seven number cells of a draw stand at one spacing, with one wider gap
// after the last main number when an extra number follows: in every window
// that shows them and in every game.
#include "platform/zellenreihe.h"

#include "core/gameprofile.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QLayout>

#include <vector>

namespace {

struct Reihe {
    const char* fenster;
    const char* zelle; // cells zelle_1..7 (Shape1_0..6 for Form21)
    int erste;
    std::vector<int> spiele{core::kSpielNummern.begin(), core::kSpielNummern.end()};
};

const Reihe kReihen[] = {
    {"Form14", "Label8", 1}, {"Form15", "Label3", 1}, {"Form17", "Label3", 1}, {"Form18", "Label3", 1},
    {"Form28", "Label3", 1}, {"Form46", "Label3", 1}, {"Form21", "Shape1", 0}, {"Form26", "Label8", 1},
    {"Form26", "Label10", 1}, {"Form29", "Label8", 1},
    // The result circles of the pool test and of the round evaluation (Form52 for Euro-Lotto).
    {"Form31", "Label8", 1}, {"Form35", "Zah", 1, {1, 3, 4}}, {"Form52", "Label1", 1, {2}},
    // The drawn balls of the draw browser.
    {"Form7", "Zah", 1},
};

using ZellenReihe = statshilfe::FensterTest<QWidget>;

TEST(ZellenLuecke, NachDerLetztenHauptzahl)
{
    EXPECT_EQ(platform::zellenLuecke(1), 6); // 6 aus 45: before the Zusatzzahl
    EXPECT_EQ(platform::zellenLuecke(2), 5); // Euro-Lotto: before the two stars
    EXPECT_EQ(platform::zellenLuecke(3), 0); // Lotto Plus: nothing follows
    EXPECT_EQ(platform::zellenLuecke(4), 6); // EuroDreams: before the Traumzahl
}

TEST_F(ZellenReihe, EineLueckeVorDerZusatzzahl)
{
    for (const Reihe& r : kReihen) {
        for (int spiel : r.spiele) {
            oeffnen(QString::fromLatin1(r.fenster), spiel, {});
            f->layout()->activate();
            QCoreApplication::processEvents();
            const int luecke = platform::zellenLuecke(spiel);
            std::vector<int> abstand; // abstand[i]: between cell i+1 and i+2
            for (int i = 1; i < 7; ++i) {
                QWidget* a = statshilfe::kind<QWidget>(f, testhilfe::n(r.zelle, i - 1 + r.erste));
                QWidget* b = statshilfe::kind<QWidget>(f, testhilfe::n(r.zelle, i + r.erste));
                ASSERT_TRUE(a && b) << r.fenster;
                if (!b->isVisibleTo(f))
                    break;
                abstand.push_back(b->mapTo(f, QPoint()).x() - a->mapTo(f, QPoint(a->width(), 0)).x());
            }
            ASSERT_EQ(static_cast<int>(abstand.size()), core::ohneExtra(spiel) ? 5 : 6) << r.fenster << " " << spiel;
            for (int i = 1; i < static_cast<int>(abstand.size()); ++i) {
                if (i + 1 == luecke)
                    EXPECT_GT(abstand[static_cast<std::size_t>(i)], abstand[0] + 4) << r.fenster << " Spiel " << spiel << " nach " << i + 1;
                else
                    EXPECT_EQ(abstand[static_cast<std::size_t>(i)], abstand[0]) << r.fenster << " Spiel " << spiel << " nach " << i + 1;
            }
        }
    }
}

} // namespace
