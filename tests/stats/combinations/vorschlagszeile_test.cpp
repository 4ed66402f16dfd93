// The proposal line of a combination window as the user reads it: the value in
// the gap after "max." (Form14: each answer under its column, apart from the caption).
#include "lesezeile.h"
#include "stats/numbers/statistikrahmen.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QApplication>

namespace {

using VorschlagsZeile = statshilfe::FensterTest<stats::Statistikrahmen>;

// Twenty draws with numbers k, k + 1, k + 9, k + 14, k + 20 and k + 25, each with 44 in the
// seventh place. The highest value is 45, at k = 20.
std::vector<testhilfe::Ziehung> zwanzig()
{
    std::vector<std::vector<int>> z;
    for (int k = 1; k <= 20; ++k)
        z.push_back({k, k + 1, k + 9, k + 14, k + 20, k + 25, 44});
    return statshilfe::mittwochSonntag(z);
}

} // namespace

// For each window and game, the proposal line read as a whole must be "Vorschlag: max. ", then the
// value label, then the window's own ending.
TEST_F(VorschlagsZeile, WertInDerLueckeNachMax)
{
    struct Fall {
        const char* fenster;
        int spiel;
        const char* rest;
    };
    const Fall faelle[] = {
        {"Form28", 1, " Zahlen der letzten Runde"},
        {"Form28", 2, " Zahlen der letzten Runde"},
        {"Form18", 1, " Zahlen in einer Linie"},
        {"Form18", 4, " Zahlen in einer Linie"},
    };
    for (const Fall& fall : faelle) {
        oeffnen(fall.fenster, fall.spiel, zwanzig());
        knopf("ok")->click();
        QApplication::processEvents();
        // A non-empty value prevents a line with an empty gap from matching.
        ASSERT_FALSE(t("Label8_1").isEmpty()) << fall.fenster;
        EXPECT_EQ(testhilfe::wieGelesen(f, statshilfe::kind<QLabel>(f, "Label8_0")),
                  "Vorschlag: max. " + t("Label8_1") + QString::fromUtf8(fall.rest))
            << fall.fenster << ' ' << fall.spiel;
    }
}

TEST_F(VorschlagsZeile, PaerchenAntwortenNebenVorschlag)
{
    for (int spiel : {1, 2}) {
        oeffnen("Form14", spiel, zwanzig());
        knopf("ok")->click();
        QApplication::processEvents();
        ASSERT_FALSE(t("Label11_1").isEmpty());
        // Form14's three answers must read in order after "Vorschlag: ", each separated by one
        // space.
        EXPECT_EQ(testhilfe::wieGelesen(f, statshilfe::kind<QLabel>(f, "Label3")),
                  "Vorschlag: " + t("Label11_1") + " " + t("Label11_2") + " " + t("Label11_3"))
            << spiel;
    }
}
