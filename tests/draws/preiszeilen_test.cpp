// The browser's two-column prize table: each column's values stand under their
// own heading, apart from the captions of the column to their right.
#include "core/module1.h"
#include "core/records.h"
#include "draws/form7.h"
#include "drawstest.h"
#include "testordner.h"
#include "fensterwarten.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace testhilfe;

namespace {

// A missing label is reported as a test failure naming it.
QLabel* label(QWidget& w, const QString& name)
{
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << qPrintable(name);
    return l;
}

// Where a label's text stands, in the coordinates of `bezug`: left and right edge.
std::pair<int, int> textSpanne(QLabel* l, QWidget* bezug)
{
    // The text's width comes from the font, and its left edge from the alignment inside
    // contentsRect. With contents 0..99 and a text 40 wide, right alignment gives 60..100 and
    // centring gives 30..70. The second value is one past the last pixel.
    const QRect innen = l->contentsRect();
    const int breite = QFontMetrics(l->font()).horizontalAdvance(l->text());
    int links = innen.left();
    if (l->alignment() & Qt::AlignRight)
        links = innen.right() + 1 - breite;
    else if (l->alignment() & Qt::AlignHCenter)
        links = innen.left() + (innen.width() - breite) / 2;
    // Mapped into bezug so that labels from different parents can be compared.
    const int x = l->mapTo(bezug, QPoint(links, 0)).x();
    return {x, x + breite};
}

struct Tabelle {
    int spiel;
    // Both lists hold the numeric suffixes of the object names, as in Label8_3 or Label18_5.
    std::vector<int> links;  // Label8 indices of the left column
    std::vector<int> rechts; // Label18 indices of the right column's captions
};

class Preiszeilen : public ::testing::TestWithParam<Tabelle> {};

TEST_P(Preiszeilen, ValuesStandUnderTheirHeadingApartFromTheRightColumn)
{
    const Tabelle& t = GetParam();
    TestOrdner o;
    // Game 2 gets a Friday draw with five numbers and two stars; the others get a Wednesday draw
    // of seven numbers.
    core::DrawRecord r = ziehungSatz({t.spiel == 2 ? QDate(2024, 1, 5) : QDate(2024, 1, 3),
                                      t.spiel == 2 ? std::vector<int>{4, 15, 23, 38, 50, 3, 11}
                                                   : std::vector<int>{1, 2, 3, 4, 5, 6, 7}});
    core::WinnersRecord w;
    // Quotas 1 to 13 alternate between long and short values: odd k gives 2,000,000 times k, up to
    // 26,000,000 at k = 13, and even k gives 5. Winners alternate between 123456 and 7.
    for (int k = 1; k <= 13; ++k) {
        // Long and short values alike, in both columns.
        r.quotas[k] = core::wertZuCurrency(k % 2 ? 2000000.0 * k : 5.0);
        w.winners[k] = core::wertZuCurrency(k % 2 ? 123456.0 : 7.0);
    }
    const core::GameProfile* p = core::profil(t.spiel);
    // The draws and winners files are written under the names the game's profile gives before
    // starten, so the browser reads them.
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(p->drawsFile), r.encode());
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(p->winnersFile), w.encode());
    o.spielSetzen(t.spiel);
    o.starten();
    draws::Form7 f;
    f.show();
    // Waits until the window is shown, so the labels have their final geometry before any span is
    // measured.
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&f));

    // The Quoten view is checked first; clicking treff at the end of the pass switches to the
    // Treffer view, and the heading must then read Treffer.
    for (const char* ansicht : {"Quoten", "Treffer"}) {
        SCOPED_TRACE(ansicht);
        QWidget* tabelle = label(f, QStringLiteral("Label1_1"))->parentWidget();
        const auto kopf = textSpanne(label(f, QStringLiteral("Label1_1")), tabelle);
        EXPECT_EQ(label(f, QStringLiteral("Label1_1"))->text(), QString::fromLatin1(ansicht));
        // The right column starts where its leftmost caption text starts. The table width serves
        // as the start value, so an empty list of captions checks nothing on that side.
        int rechteSpalte = tabelle->width();
        for (int k : t.rechts)
            rechteSpalte = std::min(rechteSpalte, textSpanne(label(f, QStringLiteral("Label18_%1").arg(k)), tabelle).first);
        // The minimum gap is the width of two M in the window's font.
        const int abstand = QFontMetrics(f.font()).horizontalAdvance(QStringLiteral("MM"));
        for (int k : t.links) {
            QLabel* wert = label(f, QStringLiteral("Label8_%1").arg(k));
            SCOPED_TRACE(qPrintable(wert->text()));
            ASSERT_FALSE(wert->text().isEmpty());
            const auto spanne = textSpanne(wert, tabelle);
            // Under the heading: the two texts overlap by at least half the shorter one.
            const int ueberlappung = std::min(spanne.second, kopf.second) - std::max(spanne.first, kopf.first);
            EXPECT_GE(2 * ueberlappung, std::min(spanne.second - spanne.first, kopf.second - kopf.first))
                << "value " << spanne.first << ".." << spanne.second << ", heading " << kopf.first << ".." << kopf.second;
            // Apart from the right column's captions.
            EXPECT_GE(rechteSpalte - spanne.second, abstand) << "value ends at " << spanne.second
                                                             << ", right column starts at " << rechteSpalte;
        }
        f.findChild<QPushButton*>(QStringLiteral("treff"))->click();
    }
}

// In game 1 the left values are Label8_0 to Label8_3 and the right captions Label18_5 to
// Label18_8. Game 2 has seven left values, and Label18_0 also counts among its right captions. The
// instance prefix is empty and the names are Spiel1 and Spiel2.
INSTANTIATE_TEST_SUITE_P(, Preiszeilen,
                         ::testing::Values(Tabelle{1, {0, 1, 2, 3}, {5, 6, 7, 8}},
                                           Tabelle{2, {0, 1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 0}}),
                         [](const auto& info) { return "Spiel" + std::to_string(info.param.spiel); });

} // namespace
