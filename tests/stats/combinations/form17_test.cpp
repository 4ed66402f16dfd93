#include "stats/combinations/einerstellen.h"
#include "stats/combinations/form17.h"

#include "core/routines.h"
#include "pool/filter.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace stats;
using statshilfe::bits;
using statshilfe::kind;
using statshilfe::n;
using statshilfe::text;
using statshilfe::zahlen;
using statshilfe::Umgebung;

TEST(Einerstellen, Kategorien)
{
    struct Fall {
        core::Zahlen z;
        int p;
        unsigned erwartet;
    };
    const std::vector<Fall> faelle = {
        {zahlen({3, 13, 23, 30, 40, 45, 33}), 6, bits({2, 3})}, // 0 twice, 3 three times
        {zahlen({3, 13, 23, 30, 40, 45, 33}), 7, bits({2, 4})}, // with the Zusatzzahl: 3 four times
        {zahlen({1, 11, 2, 12, 5, 6, 0}), 6, bits({2})},        // two pairs: category 2 once
        {zahlen({1, 2, 3, 4, 5, 6, 16}), 6, 0},
        {zahlen({1, 11, 21, 31, 41, 50, 0}), 5, bits({5})},     // EuroMillionen: five main numbers only
        {zahlen({7, 17, 27, 37, 47, 8, 0}), 6, bits({5})},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(einerKategorien(f.z, f.p), f.erwartet) << f.z[1] << " p=" << f.p;
}

TEST(Einerstellen, Vorschlag)
{
    struct Fall {
        std::array<int, 8> anzahl;
        int n;
        QString erwartet;
    };
    const std::vector<Fall> faelle = {
        {{0, 0, 60, 25, 8, 1}, 100, "3"},
        {{0, 0, 60, 9, 2, 0}, 100, "2"},
        {{0, 0, 9, 9, 2, 0}, 100, "1"},
        {{0, 0, 60, 25, 10, 10}, 100, " 6"}, // a count equal to a tenth is not below it
        {{0, 0, 0, 0, 0, 0}, 0, " 6"},      // no draws
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(einerVorschlag(f.anzahl, f.n, 6), f.erwartet);
    EXPECT_EQ(einerVorschlag({0, 0, 5, 5, 5, 5}, 10, 5), " 5");
}

// The categories on the real history equal a brute-force count over the raw records.
TEST(Einerstellen, EchteHistorie)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    Umgebung u(1, echt);
    const EinerErgebnis e = einerstellen(periode(), 6);
    std::array<int, 8> brute{};
    core::Module1& m = core::modul();
    for (int r = 1; r <= m.anzahlZiehungen(); ++r) {
        const core::DrawRecord& d = m.ziehungLesen(r);
        for (int k = 2; k <= 5; ++k) {
            bool treffer = false;
            for (int a = 1; a <= 6 && !treffer; ++a) {
                int c = 0;
                for (int b = 1; b <= 6; ++b)
                    c += QString::number(d.zahl(b)).right(1) == QString::number(d.zahl(a)).right(1) ? 1 : 0;
                treffer = c == k;
            }
            brute[static_cast<std::size_t>(k)] += treffer ? 1 : 0;
        }
    }
    EXPECT_EQ(e.anzahl, brute);
    EXPECT_GT(e.anzahl[2], 0);
}

namespace {

using Form17Test = statshilfe::FensterTest<Form17>;

// Draws: 1 category 2; 2 categories 2 and 3; 3 none; 4 category 2; 5 category 3.
// With the Zusatzzahl: 2 categories 2 and 4, 5 category 4.
std::vector<testhilfe::Ziehung> fuenf()
{
    return statshilfe::mittwochSonntag({{1, 11, 2, 3, 4, 5, 6},
                                        {3, 13, 23, 30, 40, 45, 33},
                                        {1, 2, 3, 4, 5, 6, 7},
                                        {8, 18, 20, 31, 42, 43, 9},
                                        {9, 19, 29, 30, 41, 42, 39}});
}

} // namespace

TEST_F(Form17Test, ZustaendeUndTrefferliste)
{
    oeffnen("Form17", 1, fuenf());
    EXPECT_EQ(f->zustand(), Statistikrahmen::Geladen);
    EXPECT_TRUE(knopf("ok")->isEnabled());
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    EXPECT_TRUE(knopf("Check1")->isVisibleTo(f));
    knopf("ok")->click();
    EXPECT_EQ(f->zustand(), Statistikrahmen::Berechnet);
    EXPECT_FALSE(knopf("ok")->isEnabled());
    EXPECT_TRUE(knopf("vorschl")->isEnabled());
    EXPECT_EQ(text(f, "Label9_2"), "3 ");
    EXPECT_EQ(text(f, "Label9_3"), "2 ");
    EXPECT_EQ(text(f, "Label9_4"), "");
    EXPECT_FALSE(knopf("Option1_4")->isEnabled());
    EXPECT_TRUE(knopf("Option1_3")->isEnabled());
    EXPECT_EQ(text(f, "Label8_1"), "3"); // category 4 is the first below 0.5
    // The list of category 2 with its first line shown in the cells.
    ASSERT_EQ(liste()->count(), 3);
    EXPECT_EQ(liste()->item(0)->text(), "03.01.24    + 0");
    EXPECT_EQ(liste()->item(2)->text(), "14.01.24    + 2");
    EXPECT_EQ(text(f, "Label1"), " 1 > 1");
    EXPECT_EQ(text(f, "Label13"), " 1/ 3");
    EXPECT_EQ(text(f, "Label3_1"), "1");
    EXPECT_EQ(text(f, "Label3_7"), "6");
    int gezeigt = 0;
    QObject::connect(f->trefferliste(), &Trefferliste::zeileGezeigt, f, [&](int satz) { gezeigt = satz; });
    liste()->setCurrentRow(1);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(text(f, "Label3_1"), "3");
    EXPECT_EQ(text(f, "Label13"), " 2/ 3");
    // Another category and back.
    knopf("Option1_3")->click();
    EXPECT_EQ(liste()->count(), 2);
    knopf("Option1_2")->click();
    EXPECT_EQ(liste()->count(), 3);
    EXPECT_EQ(liste()->currentRow(), 0);
    // "mit  ZZ" clears; the category stays.
    knopf("Check1")->click();
    EXPECT_EQ(f->zustand(), Statistikrahmen::Geleert);
    EXPECT_EQ(liste()->count(), 0);
    EXPECT_EQ(text(f, "Label9_2"), "");
    EXPECT_FALSE(knopf("Option1_2")->isEnabled());
    EXPECT_TRUE(knopf("ok")->isEnabled());
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_4"), "2 ");
    EXPECT_EQ(text(f, "Label9_3"), "");
    EXPECT_EQ(liste()->count(), 3);
}

// "speichern" writes only entry 30 of the stored filter set, once.
// The proposed limit stands in the gap after "max.", so that the line reads
// "Vorschlag: max. 2 gleiche Einerstellen".
TEST_F(Form17Test, VorschlagStehtInDerLueckeNachMax)
{
    oeffnen("Form17", 1, fuenf());
    f->resize(820, 460);
    f->show();
    knopf("ok")->click();
    QLabel* satz = kind<QLabel>(f, "Label8_0");
    QLabel* wert = kind<QLabel>(f, "Label8_1");
    ASSERT_FALSE(wert->text().isEmpty());
    QApplication::processEvents();
    const QFontMetrics fm = satz->fontMetrics();
    const int satzLinks = satz->mapTo(f, QPoint(0, 0)).x() + satz->contentsRect().left();
    const int lueckeVon = satzLinks + fm.horizontalAdvance(QStringLiteral(" Vorschlag: max."));
    const int lueckeBis = satzLinks + fm.horizontalAdvance(QStringLiteral(" Vorschlag: max.        "));
    const int wertLinks = wert->mapTo(f, QPoint(0, 0)).x();
    const int textBreite = wert->fontMetrics().horizontalAdvance(wert->text());
    EXPECT_GE(wertLinks, lueckeVon);
    EXPECT_LE(wertLinks + textBreite, lueckeBis);
    EXPECT_EQ(wert->mapTo(f, QPoint(0, wert->height() / 2)).y(), satz->mapTo(f, QPoint(0, satz->height() / 2)).y());
}

TEST_F(Form17Test, SpeichernNurEintrag30UndNurEinmal)
{
    oeffnen("Form17", 1, fuenf());
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1);
    knopf("ok")->click();
    knopf("vorschl")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Information, "Filter übernommen "));
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    EXPECT_EQ(f->zustand(), Statistikrahmen::Gespeichert);
    statshilfe::nurDieseGeaendert(1, alt, {{pool::sameLastDigitMax, "3"}});
}

// A proposal goes only into the game it was computed for.
TEST_F(Form17Test, VorschlagNurInsBerechneteSpiel)
{
    oeffnen("Form17", 1, fuenf());
    knopf("ok")->click();
    const QByteArray euVorher = u->o.lesen(pool::filterDateiRelativ(2));
    const QByteArray atVorher = u->o.lesen(pool::filterDateiRelativ(1));
    core::modul().spielWechseln(2);
    knopf("vorschl")->click();
    EXPECT_EQ(meldungen->anzahl(platform::Error), 1);
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    EXPECT_EQ(u->o.lesen(pool::filterDateiRelativ(2)), euVorher);
    EXPECT_EQ(u->o.lesen(pool::filterDateiRelativ(1)), atVorher);
    // The window keeps its game: the next computation says so and changes nothing.
    const QString anzahl = t("Label9_2");
    f->wieoft();
    EXPECT_EQ(meldungen->anzahl(platform::Error), 2);
    EXPECT_TRUE(knopf("Check1")->isVisibleTo(f));
    EXPECT_EQ(f->windowTitle(), "ZIFFERON   [Statistik]     SPIEL: 6 aus 45");
    EXPECT_EQ(t("Label9_2"), anzahl);
    // The hits are 6 aus 45 draws: another line, a category or the draw browser
    // says so and shows nothing of the other game's draws of those numbers.
    ASSERT_EQ(liste()->count(), 3);
    const QString zelle = t("Label3_1"), zeile = liste()->item(0)->text();
    liste()->setCurrentRow(1);
    EXPECT_EQ(meldungen->anzahl(platform::Error), 3);
    EXPECT_EQ(t("Label3_1"), zelle);
    QTest::keyClick(liste(), Qt::Key_Return);
    EXPECT_EQ(meldungen->anzahl(platform::Error), 4);
    knopf("Option1_3")->click();
    EXPECT_EQ(meldungen->anzahl(platform::Error), 5);
    ASSERT_EQ(liste()->count(), 3);
    EXPECT_EQ(liste()->item(0)->text(), zeile);
}

// Enter on a line opens the draw browser at that draw; the line stays selected.
TEST_F(Form17Test, EnterOeffnetDenZiehungsbrowser)
{
    oeffnen("Form17", 1, fuenf());
    int gezeigt = -1;
    statshilfe::attrappeRegistrieren(QStringLiteral("Form7"), [&] { gezeigt = core::modul().anzeigeZiehung; });
    knopf("ok")->click();
    liste()->setCurrentRow(2);
    QTest::keyClick(liste(), Qt::Key_Return);
    EXPECT_EQ(gezeigt, 4); // the third hit
    EXPECT_EQ(core::modul().anzeigeZiehung, 0);
    EXPECT_EQ(liste()->currentRow(), 2);
    gezeigt = -1;
    liste()->setCurrentRow(0);
    emit liste()->itemDoubleClicked(liste()->item(0));
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(Form17Test, ZellenJeSpielUndLeereAuswahl)
{
    oeffnen("Form17", 2, statshilfe::taeglich({{1, 11, 3, 4, 5, 12, 2}}));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label3_6"), "2");
    EXPECT_EQ(text(f, "Label3_7"), "12");
    oeffnen("Form17", 3, statshilfe::mittwochSonntag({{1, 11, 3, 4, 5, 6}}));
    EXPECT_FALSE(kind<QWidget>(f, "Label3_7")->isVisibleTo(f));
    EXPECT_FALSE(knopf("Check1")->isVisibleTo(f));
    // An empty history: nothing counted, the proposal is the number of main numbers.
    oeffnen("Form17", 1, {});
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label8_1"), " 6");
    EXPECT_EQ(liste()->count(), 0);
    EXPECT_EQ(text(f, "Label1"), "");
    QTest::keyClick(liste(), Qt::Key_Return); // nothing to open
}

// Field 30 of the filter editor opens the window modally; after "speichern" the field shows the proposal.
TEST(Form17Filtereditor, DoppelklickAufFeld30)
{
    Umgebung u(1, fuenf());
    testhilfe::Meldungen m;
    EXPECT_EQ(statshilfe::doppelklick(30, "Form17", statshilfe::rechnenUndSpeichern), "3");
    EXPECT_EQ(platform::offenesFenster(QStringLiteral("Form17")), nullptr);
}
