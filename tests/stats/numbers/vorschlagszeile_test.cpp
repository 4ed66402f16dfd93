// The proposal line of a statistics window as the user reads it: each value in
// its place in the caption, apart from the words around it.
#include "lesezeile.h"
#include "stats/numbers/statistikrahmen.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QApplication>

namespace {

using VorschlagsZeile = statshilfe::FensterTest<stats::Statistikrahmen>;

// Twenty draws of six numbers spread over the range, Zusatzzahl 44.
std::vector<testhilfe::Ziehung> zwanzig()
{
    std::vector<std::vector<int>> z;
    for (int k = 1; k <= 20; ++k)
        z.push_back({k, k + 3, k + 9, k + 14, k + 20, k + 25, 44});
    return statshilfe::mittwochSonntag(z);
}

} // namespace

TEST_F(VorschlagsZeile, WerteStehenHinterIhremWort)
{
    // The line read from `zeile`: the parts in turn, "@Name" the text of that label.
    struct Fall {
        const char* fenster;
        int spiel;
        const char* zeile;
        std::vector<QString> teile;
    };
    const std::vector<QString> form10 = {"Vorschlag: max. ", "@Label3_7", " Zahlen je Gruppe"};
    const std::vector<QString> form26 = {"Vorschlag: Summe von ", "@Label15_0", " bis ", "@Label15_1"};
    const Fall faelle[] = {
        {"Form10", 1, "Label3_6", form10},
        {"Form10", 4, "Label3_6", form10},
        {"Form26", 1, "Label11", form26},
        {"Form26", 2, "Label11", form26},
    };
    for (const Fall& fall : faelle) {
        oeffnen(fall.fenster, fall.spiel, zwanzig());
        knopf("ok")->click();
        QApplication::processEvents();
        QString erwartet;
        for (const QString& teil : fall.teile) {
            if (teil.startsWith(QLatin1Char('@'))) {
                ASSERT_FALSE(t(teil.mid(1)).isEmpty()) << fall.fenster << ' ' << qPrintable(teil);
                erwartet += t(teil.mid(1)).trimmed();
            } else {
                erwartet += teil;
            }
        }
        EXPECT_EQ(testhilfe::wieGelesen(f, statshilfe::kind<QLabel>(f, fall.zeile)), erwartet) << fall.fenster << ' ' << fall.spiel;
    }
}
