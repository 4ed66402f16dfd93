/*
 * Tests the parity statistic and its window. laeufe marks the lengths of same-parity runs as a bit
 * set, abwechselndLaenge measures an alternating stretch, and paritaetText writes 2 for each even
 * and 1 for each odd number. paritaetZaehlen counts draws per mode into anzahl[row][length] and
 * keyed hit lists; row 1 is even and row 2 is odd. paritaetVorschlag derives a maximum from those
 * counts. The Form15 window switches modes, and its proposal writes entry alternatingMax or
 * entries evenRunMax and oddRunMax.
 */
#include "stats/combinations/form15.h"
#include "stats/combinations/paritaet.h"

#include "pool/filter.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace stats;
using statshilfe::bits;
using statshilfe::kind;
using statshilfe::text;
using statshilfe::zahlen;
using statshilfe::Umgebung;

TEST(Paritaet, MusterDerDreiModi)
{
    // Runs: even, even, even, even, odd, odd.
    const core::Zahlen lauf = zahlen({2, 4, 6, 8, 11, 13, 15});
    // A run of four even numbers sets both bit 3 and bit 4.
    EXPECT_EQ(laeufe(lauf, 6, true), bits({3, 4}));
    // Only the first six fields are read. The odd run 11, 13 has length two, and the seventh field
    // 15 would have made it three, yet the result is empty.
    EXPECT_EQ(laeufe(lauf, 6, false), 0u);
    EXPECT_EQ(paritaetText(lauf, 6), "222211");
    // Alternating: even, even, odd, even, odd, odd: the stretch 2..5 has length 4.
    EXPECT_EQ(abwechselndLaenge(zahlen({2, 4, 5, 6, 7, 9}), 6), 4);
    EXPECT_EQ(abwechselndLaenge(zahlen({1, 2, 3, 4, 5, 6}), 6), 6);
    // The only alternating pair, 3 and 4, is a stretch of two, and the expected length is 0.
    EXPECT_EQ(abwechselndLaenge(zahlen({1, 3, 4, 6, 8, 10}), 6), 0);
    EXPECT_EQ(abwechselndLaenge(zahlen({1, 2, 3, 4, 5, 7}), 5), 5);         // Euro-Lotto: five numbers
    EXPECT_EQ(laeufe(zahlen({1, 3, 5, 7, 9, 10}), 5, false), bits({3, 4, 5})); // the sixth field is a star
}

TEST(Paritaet, ZaehlenJeModus)
{
    Umgebung u(1, statshilfe::mittwochSonntag({{2, 4, 6, 8, 11, 13, 1},
                                               {2, 4, 5, 6, 7, 9, 1},
                                               {1, 3, 5, 7, 9, 10, 2},
                                               {1, 2, 3, 4, 5, 6, 7}}));
    ParitaetErgebnis e = paritaetZaehlen(periode(), ParitaetModus::Nachfolgend);
    // Draw 1's even run of four is listed under both length 3 and length 4.
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(1, 3)), (std::vector<int>{1}));
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(1, 4)), (std::vector<int>{1}));
    // Draw 3 opens with five odd numbers, 1 3 5 7 9, and so lands in row 2 at length 5.
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(2, 5)), (std::vector<int>{3}));
    EXPECT_EQ(e.anzahl[2][3], 1);
    e = paritaetZaehlen(periode(), ParitaetModus::Abwechselnd);
    EXPECT_EQ(e.anzahl[1][4], 1); // draw 2 once, in its longest stretch
    EXPECT_EQ(e.anzahl[1][3], 0);
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(1, 6)), (std::vector<int>{4}));
    // This mode fills only row 1; row 2 stays all zero.
    EXPECT_EQ(e.anzahl[2], (std::array<int, 7>{}));
    e = paritaetZaehlen(periode(), ParitaetModus::Absolut);
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(2, 5)), (std::vector<int>{3}));
    // Absolut counts the even and odd numbers in a draw. Draws 2 and 4 each hold three of each, so
    // they appear under (1, 3) and (2, 3).
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(1, 3)), (std::vector<int>{2, 4}));
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(2, 3)), (std::vector<int>{2, 4}));
    // Draw 1 holds four even numbers: 2, 4, 6 and 8.
    EXPECT_EQ(e.treffer.treffer(ParitaetErgebnis::schluessel(1, 4)), (std::vector<int>{1}));
}

TEST(Paritaet, Vorschlag)
{
    // With 40 draws a tenth is 4. The highest length whose count reaches 4 is length 4; length 5
    // has only 3.
    EXPECT_EQ(paritaetVorschlag({0, 0, 0, 30, 4, 3, 0}, 40, 6), "4");  // 4 of 40 qualifies, 3 does not
    EXPECT_EQ(paritaetVorschlag({0, 0, 0, 30, 3, 3, 0}, 40, 6), "3");
    // When no length qualifies, the result is the number count padded with a leading space. With
    // no draws it is unpadded, as the last case shows.
    EXPECT_EQ(paritaetVorschlag({0, 0, 0, 3, 3, 3, 0}, 40, 6), " 6"); // none qualifies
    EXPECT_EQ(paritaetVorschlag({0, 0, 0, 1, 0, 0, 0}, 40, 5), " 5");
    EXPECT_EQ(paritaetVorschlag({}, 0, 6), "6");                      // no draws: 0 reaches 0
}

namespace {

using Form15Test = statshilfe::FensterTest<Form15>;

std::vector<testhilfe::Ziehung> vier()
{
    return statshilfe::mittwochSonntag({{2, 4, 6, 8, 11, 13, 1},
                                        {2, 4, 5, 6, 7, 9, 1},
                                        {1, 3, 5, 7, 9, 10, 2},
                                        {1, 2, 3, 4, 5, 6, 7}});
}

} // namespace

TEST_F(Form15Test, DreiModiUndIhreVorschlaege)
{
    oeffnen("Form15", 1, vier());
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1);
    // Opens in "absolut": no proposal.
    EXPECT_TRUE(knopf("Option3_2")->isChecked());
    EXPECT_FALSE(knopf("vorschl")->isVisibleTo(f));
    knopf("ok")->click();
    // The counts 2, 2 and 1 match three even numbers (draws 2 and 4), three odd numbers (draws 2
    // and 4) and five odd numbers (draw 3).
    EXPECT_EQ(text(f, "Label9_3"), "2 ");
    EXPECT_EQ(text(f, "Label9_7"), "2 ");
    EXPECT_EQ(text(f, "Label9_9"), "1 ");
    // Absolut mode offers no proposal, even after computing.
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    EXPECT_EQ(liste()->count(), 2);
    // Another row: the odd fives.
    knopf("Option2_2")->click();
    EXPECT_EQ(liste()->count(), 2);
    knopf("Option1_5")->click();
    ASSERT_EQ(liste()->count(), 1);
    EXPECT_EQ(text(f, "Label3_1"), "1");
    // The list holds only draw 3, and its cells show that draw's numbers, from 1 to 10.
    EXPECT_EQ(text(f, "Label3_6"), "10");

    // "abwechselnd": odd row and row options hidden, even row chosen; entry 23 only.
    knopf("Option3_0")->click();
    EXPECT_EQ(f->findChild<QGroupBox*>("Frame2")->title(), "gerade, ungerade abwechselnde Zahlen");
    EXPECT_FALSE(kind<QWidget>(f, "Label9_7")->isVisibleTo(f));
    EXPECT_FALSE(knopf("Option2_2")->isVisibleTo(f));
    // Alternating stretches are counted in the even row only, so that row is forced.
    EXPECT_TRUE(knopf("Option2_1")->isChecked());
    EXPECT_TRUE(knopf("vorschl")->isVisibleTo(f));
    // Switching mode clears the counts from the previous mode.
    EXPECT_EQ(text(f, "Label9_3"), "");
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_4"), "1 ");
    EXPECT_EQ(text(f, "Label9_6"), "1 ");
    // Draw 4 has a stretch of 6. One of four draws reaches a tenth (0.4), so 6 is proposed.
    EXPECT_EQ(text(f, "Label8_0"), " Vorschlag: max. 6 abwechselnde Zahlen");
    knopf("vorschl")->click();
    statshilfe::nurDieseGeaendert(1, alt, {{pool::alternatingMax, "6"}});

    // "nachfolgend": entries 24 and 25 only.
    statshilfe::filterVorbelegen(1);
    knopf("Option3_1")->click();
    EXPECT_TRUE(kind<QWidget>(f, "Label9_7")->isVisibleTo(f));
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label8_0"), " Vorschlag: max. 4 gerade, 5 ungerade nachfolgende");
    knopf("vorschl")->click();
    statshilfe::nurDieseGeaendert(1, alt, {{pool::evenRunMax, "4"}, {pool::oddRunMax, "5"}});
}

TEST_F(Form15Test, EuroLottoOhneSpalte6)
{
    oeffnen("Form15", 2, statshilfe::taeglich({{1, 3, 5, 7, 9, 2, 4}}));
    EXPECT_EQ(f->findChild<QGroupBox*>("Frame1")->title(), "ZAHLENKOMBINATION - gerade, ungerade Zahlen (ohne Sternzahlen)");
    EXPECT_FALSE(knopf("Option1_6")->isVisibleTo(f));
    knopf("Option3_1")->click();
    knopf("ok")->click();
    EXPECT_EQ(text(f, "Label9_9"), "1 ");
    // The single draw has no even run, so the even maximum falls back to the padded " 5", which
    // gives the double space.
    EXPECT_EQ(text(f, "Label8_0"), " Vorschlag: max.  5 gerade, 5 ungerade nachfolgende");
}

// Fields 23 and 24 of the filter editor open the window modally.
TEST(Form15Filtereditor, DoppelklickAufFeld23Und24)
{
    for (int feld : {23, 24}) {
        Umgebung u(1, vier());
        testhilfe::Meldungen m;
        // Both fields open the same window. It is switched to nachfolgend before computing, so
        // entries 24 and 25 are the ones that are saved and read back.
        const auto nachfolgend = [](QWidget* w) {
            statshilfe::klick(w, "Option3_1");
            statshilfe::rechnenUndSpeichern(w);
        };
        EXPECT_EQ(statshilfe::doppelklick(feld, "Form15", nachfolgend, {24, 25}), (std::vector<QString>{"4", "5"})) << feld;
    }
}
