/*
 * Tests the sum statistics and their two windows: the free functions that compute draw sums, digit
 * sums, possible ranges, averages, periods and proposals, then Form26 (the sum window) and Form27
 * (its last-54 detail list). Each test first installs draws for one game through an Umgebung or
 * oeffnen, and the statistics read them through periode(). The Form26 tests drive it through
 * buttons: a mode option, "ok" to compute, "vorschl" to write the proposal into the filter, and
 * "Detail" to open Form27 modally. A final test opens several statistics windows over the real
 * history.
 */
#include "stats/numbers/form26.h"
#include "stats/numbers/form27.h"
#include "stats/numbers/haeufigkeit.h"
#include "stats/numbers/summe.h"

#include "tests/stats/numbers/fenstertest.h"

#include "core/format.h"

#include "fensterwarten.h"

#include <QGroupBox>
#include <QListWidget>

using namespace stats;
using statshilfe::zahlen;

namespace {
// Builds n daily draws from 01.01.2000 whose five fixed numbers 41..45 add 215, so each sum is 215
// plus the first number; e.g. i = 0 gives 1 + 215 = 216, and at i = 39 the first number wraps back
// to 1.
std::vector<testhilfe::Ziehung> summenZiehungen(int n)
{
    // Sums 21 + i (i = 0..n-1, capped), first number i + 1.
    std::vector<std::vector<int>> z;
    for (int i = 0; i < n; ++i)
        z.push_back({1 + i % 39, 41, 42, 43, 44, 45, 7});
    return statshilfe::taeglich(z, QDate(2000, 1, 1));
}
} // namespace

TEST(Summe, WerteUndMoeglichkeit)
{
    const core::Zahlen z = zahlen({3, 11, 19, 27, 38, 45, 5});
    // 3+11+19+27+38+45 = 143; the digit sums 3+2+10+9+11+9 give 44.
    EXPECT_EQ(summenWert(z, 6, 1), 143);
    EXPECT_EQ(summenWert(z, 6, 2), 44);
    // Only the first five entries count for five numbers: 1+2+3+4+50 = 60.
    EXPECT_EQ(summenWert(zahlen({1, 2, 3, 4, 50, 11, 12}), 5, 1), 60); // stars never count
    // For five of 50, the range runs from 1+…+5 = 15 to 46+…+50 = 240.
    EXPECT_EQ(moeglicheSummen(2, 1), std::make_pair(15, 240));
    EXPECT_EQ(moeglicheSummen(4, 1), std::make_pair(21, 225));
    EXPECT_EQ(moeglicheSummen(2, 2), std::make_pair(8, 59));
    EXPECT_EQ(moeglicheSummen(3, 2), std::make_pair(11, 64));
}

TEST(Summe, VorschlagQ)
{
    struct Fall {
        int n;
        int von, bis; // sorted entries
    };
    // 19 draws: q = 1, lowest to second highest; 39: q = 1; 40: q = 2.
    for (const Fall& f : std::vector<Fall>{{19, 1, 18}, {39, 1, 38}, {40, 2, 38}, {1, 1, 1}}) {
        SummenErgebnis e;
        e.n = f.n;
        // sortiert is read 1-based, so slot 0 stays unused and holds n + 1 entries.
        e.sortiert.assign(static_cast<std::size_t>(f.n) + 1, 0);
        for (int i = 1; i <= f.n; ++i)
            e.sortiert[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(100 + i);
        EXPECT_EQ(summenVorschlag(e), std::make_pair(core::strZahl(100 + f.von), core::strZahl(100 + f.bis))) << f.n;
    }
    // With no draws, both proposal texts stay empty.
    EXPECT_EQ(summenVorschlag(SummenErgebnis{}), std::make_pair(QString(), QString()));
}

TEST(Summe, ExtremeGleicheUndRandwerte)
{
    // Two draws with the same highest sum: the earlier stays.
    statshilfe::Umgebung u(1, statshilfe::mittwochSonntag({{1, 2, 3, 4, 5, 45}, {40, 41, 42, 43, 44, 45}, {40, 41, 42, 43, 44, 45}, {1, 2, 3, 4, 5, 6}}));
    // Sums are 60, 255, 255 and 21, so the maximum is record 2 and the minimum record 4.
    SummenErgebnis e = summen(periode(), 1);
    EXPECT_EQ(e.hoechste, 255);
    EXPECT_EQ(e.hoechsteSatz, 2);
    EXPECT_EQ(e.niedrigste, 21);
    EXPECT_EQ(e.niedrigsteSatz, 4);
    // (60+255+255+21)/4 = 147.75, written with a decimal comma.
    EXPECT_EQ(summenDurchschnitt(e), "147,75");
    // One draw at the least digit sum: both rows show that draw, not record 0.
    statshilfe::Umgebung u2(1, statshilfe::mittwochSonntag({{1, 2, 3, 10, 11, 20}}));
    // The single draw has digit sum 1+2+3+1+2+2 = 11, the maximum and minimum at once.
    e = summen(periode(), 2);
    EXPECT_EQ(e.hoechste, 11);
    EXPECT_EQ(e.hoechsteSatz, 1);
    EXPECT_EQ(e.niedrigsteSatz, 1);
    EXPECT_EQ(summenVorschlag(e), std::make_pair(QString(" 11"), QString(" 11")));
    statshilfe::Umgebung u3(1, {});
    e = summen(periode(), 1);
    // Without draws, no record is picked (0) and the average is left empty.
    EXPECT_EQ(e.hoechsteSatz, 0);
    EXPECT_EQ(summenDurchschnitt(e), "");
}

// Average times n equals the sum of number times count of the frequency
// statistic; the total passes 32,767.
TEST(Summe, EchteHistorieGegenHaeufigkeit)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    statshilfe::Umgebung u(1, echt);
    const Periode& p = periode();
    const SummenErgebnis e = summen(p, 1);
    const Zaehler c = haeufigkeiten(p, 0, 1, 6);
    // Summed in 64 bits because the total exceeds 32,767.
    std::int64_t s = 0;
    for (int i = 1; i <= 45; ++i)
        s += static_cast<std::int64_t>(i) * c[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.gesamt, s);
    EXPECT_GT(e.gesamt, 32767);
    EXPECT_EQ(summenDurchschnitt(e), core::formatMaske(static_cast<double>(s) / p.n(), QStringLiteral("#00.00")));
}

TEST(Summe, ZeitraumDerLetzten54)
{
    statshilfe::Umgebung u(1, summenZiehungen(60));
    // Of 60 draws, the last 54 start at day 7 (07.01.00) and end at day 60, the leap day 29.02.00.
    EXPECT_EQ(summenZeitraum(periode()), "07.01.00 - 29.02.00");
    // Only Sundays selected (more than 53 of them): from the first listed draw.
    std::vector<std::vector<int>> z(200, {1, 2, 3, 4, 5, 6, 7});
    statshilfe::Umgebung u2(1, statshilfe::mittwochSonntag(z));
    core::modul().auswahlSetzen(2);
    const Periode& p = periode();
    ASSERT_EQ(p.n(), 100);
    // Of 100 Sundays, the last 54 begin at the 47th (100 − 54 + 1).
    EXPECT_EQ(summenZeitraum(p).left(8), p.gezogen(47).datumText());
    statshilfe::Umgebung u3(1, summenZiehungen(20));
    // Fewer than 54 draws: the period covers all of them.
    EXPECT_EQ(summenZeitraum(periode()), "01.01.00 - 20.01.00");
    statshilfe::Umgebung u4(1, {});
    EXPECT_EQ(summenZeitraum(periode()), "");
}

using Form26Test = statshilfe::FensterTest<Form26>;

TEST_F(Form26Test, RechnenModiSpeichern)
{
    oeffnen("Form26", 1, statshilfe::mittwochSonntag({{3, 11, 19, 27, 38, 45, 5}, {1, 2, 3, 4, 5, 6, 9}}));
    // Snapshot of the filter texts, so nurDieseGeaendert can later check that only the proposal
    // fields changed.
    const pool::FilterTexte alt = statshilfe::filterVorbelegen(1);
    // Detail stays off until a computation has run.
    EXPECT_FALSE(knopf("Detail")->isEnabled());
    knopf("ok")->click();
    auto* liste = statshilfe::kind<QListWidget>(f, "List1");
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text(), "21");
    // Sums are 143 (03.01.2024) and 21 (07.01.2024); the list shows the lower one first.
    EXPECT_EQ(t("Label4"), " 1/ 2");
    EXPECT_EQ(t("Label9_1"), "21");
    EXPECT_EQ(t("Label9_2"), "07.01.2024");
    EXPECT_EQ(t("Label8_7"), "9");
    EXPECT_EQ(t("Label9_3"), "143");
    EXPECT_EQ(t("Label10_1"), "3");
    // (143 + 21) / 2 = 82.
    EXPECT_EQ(t("Label9_5"), "82,00");
    // With two draws the proposal runs from the first sorted entry to the second-highest, here
    // both 21.
    EXPECT_EQ(t("Label15_0"), " 21");
    EXPECT_EQ(t("Label15_1"), " 21");
    EXPECT_TRUE(knopf("Detail")->isEnabled());
    knopf("vorschl")->click();
    statshilfe::nurDieseGeaendert(1, alt, {{pool::sumFrom, "21"}, {pool::sumTo, "21"}});
    // The digit-sum mode clears, then writes 34 and 35 only.
    knopf("Option1_2")->click();
    // Switching the mode clears the results and disables Detail and the proposal until "ok" runs
    // again.
    EXPECT_EQ(t("Label9_1"), "");
    EXPECT_FALSE(knopf("Detail")->isEnabled());
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
    EXPECT_EQ(t("Label13_1"), "11");
    EXPECT_EQ(t("Label13_2"), "64");
    EXPECT_EQ(statshilfe::kind<QGroupBox>(f, "Frame2")->title(), "Quersumme der Ziffern");
    knopf("ok")->click();
    knopf("vorschl")->click();
    // The sum fields keep their earlier 21; the digit sums 44 and 21 propose 21..21.
    statshilfe::nurDieseGeaendert(1, alt, {{pool::sumFrom, "21"}, {pool::sumTo, "21"}, {pool::digitSumFrom, "21"}, {pool::digitSumTo, "21"}});
    EXPECT_EQ(t("Label9_3"), "44");
}

// One draw at the least digit sum: both rows show it (no record 0 is read).
TEST_F(Form26Test, EinzigeZiehungAmRand)
{
    oeffnen("Form26", 1, statshilfe::mittwochSonntag({{1, 2, 3, 10, 11, 20, 4}}));
    knopf("Option1_2")->click();
    knopf("ok")->click();
    EXPECT_EQ(t("Label9_3"), "11");
    // The single draw's date, from the Wednesday of mittwochSonntag.
    EXPECT_EQ(t("Label9_4"), "03.01.2024");
    EXPECT_EQ(t("Label10_6"), "20");
    EXPECT_EQ(t("Label10_7"), "4");
    EXPECT_EQ(t("Label9_1"), "11");
    EXPECT_EQ(t("Label8_1"), "1");
    EXPECT_EQ(t("Label9_5"), "11,00");
}

TEST_F(Form26Test, EuroLottoUndLeer)
{
    // Game 2 takes five numbers plus two extra entries that the sum leaves out.
    oeffnen("Form26", 2, statshilfe::taeglich({{1, 2, 3, 4, 50, 11, 12}}));
    EXPECT_EQ(statshilfe::kind<QGroupBox>(f, "Frame1")->title(), "BEREICH, SUMME - Zahlensumme, Ziffernsumme (ohne Sternzahlen)");
    EXPECT_EQ(t("Label13_1"), "15");
    knopf("ok")->click();
    // 1+2+3+4+50 = 60, while 11 and 12 still show in their own labels.
    EXPECT_EQ(t("Label9_1"), "60");
    EXPECT_EQ(t("Label8_6"), "11");
    EXPECT_EQ(t("Label8_7"), "12");
    // Reopening with game 1 and no draws: computing leaves every result empty and the proposal
    // off.
    oeffnen("Form26", 1, {});
    knopf("ok")->click();
    EXPECT_EQ(t("Label9_1"), "");
    EXPECT_EQ(t("Label9_5"), "");
    EXPECT_FALSE(knopf("vorschl")->isEnabled());
}

// Detail opens the last-54 window modally; it starts in the sum mode.
TEST_F(Form26Test, DetailZeigtDieLetzten54)
{
    oeffnen("Form26", 1, summenZiehungen(60));
    // Form26 is put into digit-sum mode so that the test shows Form27 still opening in sum mode.
    knopf("Option1_2")->click();
    knopf("ok")->click();
    QString label2, label10, erste, nachDatum;
    bool modal = false;
    // The handler runs while Form27's modal loop is open; an ASSERT inside the lambda leaves only
    // the lambda.
    testhilfe::ModalAntwort antwort(testhilfe::Erwartet::name(QStringLiteral("Form27")), [&](QWidget* w) {
        ASSERT_EQ(w, platform::offenesFenster(QStringLiteral("Form27"))) << qPrintable(w->objectName());
        modal = w->isModal();
        label2 = statshilfe::text(w, "Label2");
        label10 = statshilfe::text(w, "Label10_0");
        EXPECT_TRUE(statshilfe::kind<QAbstractButton>(w, "Option1_1")->isChecked());
        // The first click sorts by sum, the second back by date.
        statshilfe::klick(w, "numerisch");
        erste = statshilfe::text(w, "Zahl_1") + " " + statshilfe::text(w, "ist_1");
        statshilfe::klick(w, "numerisch");
        nachDatum = statshilfe::text(w, "Zahl_1") + " " + statshilfe::text(w, "ist_1");
        w->close();
    });
    knopf("Detail")->click();
    EXPECT_TRUE(modal);
    EXPECT_EQ(label2, "07.01.00 - 29.02.00");
    EXPECT_EQ(label10, "letzten 54");
    // Draws 7..60: first numbers 7..39, then 1..21 (sums 215 + first).
    EXPECT_EQ(erste, "216 09.02.00");
    // In date order the list starts with draw 7, first number 7, sum 222.
    EXPECT_EQ(nachDatum, "222 07.01.00");
}

TEST_F(Form26Test, DoppelklickAufFelder20Und34)
{
    oeffnen("Form26", 1, statshilfe::mittwochSonntag({{3, 11, 19, 27, 38, 45, 5}}));
    schliessen();
    // With one draw the proposal is 143..143, so field 20 receives "143".
    EXPECT_EQ(statshilfe::doppelklick(20, "Form26", [](QWidget* w) {
                  statshilfe::klick(w, "ok");
                  statshilfe::klick(w, "vorschl");
              }),
              "143");
    // Field 34 opens it in the sum mode as well.
    bool summenModus = false;
    statshilfe::doppelklick(34, "Form26", [&](QWidget* w) { summenModus = statshilfe::kind<QAbstractButton>(w, "Option1_1")->isChecked(); });
    EXPECT_TRUE(summenModus);
}

using Form27Test = statshilfe::FensterTest<Form27>;

TEST_F(Form27Test, ZwanzigZiehungenUndLeer)
{
    oeffnen("Form27", 1, summenZiehungen(20));
    // With only 20 draws the label names 20 instead of 54.
    EXPECT_EQ(t("Label10_0"), "letzten 20");
    EXPECT_EQ(knopf("beenden")->text(), "zurück");
    knopf("numerisch")->click();
    EXPECT_EQ(t("Label3"), "nach Summe");
    // Sorted by sum, the 20th and highest entry is draw 20: 20 + 215 = 235; no 21st row is filled.
    EXPECT_EQ(t("Zahl_20"), "235");
    EXPECT_EQ(t("Zahl_21"), "");
    // A mode click clears; the caption stays.
    knopf("Option1_2")->click();
    EXPECT_EQ(t("Zahl_1"), "");
    EXPECT_EQ(knopf("numerisch")->text(), "nach Datum");
    // Reopened for game 4 without draws: the period label and the list stay empty even after
    // sorting.
    oeffnen("Form27", 4, {});
    EXPECT_TRUE(statshilfe::kind<QWidget>(f, "Picture1_1")->isVisibleTo(f));
    EXPECT_FALSE(statshilfe::kind<QWidget>(f, "Picture1_2")->isVisibleTo(f));
    EXPECT_EQ(t("Label2"), "");
    knopf("numerisch")->click();
    EXPECT_EQ(t("Zahl_1"), "");
}

// The reviewer's walk over the real 6 aus 45 history: every window computes
// and the proposing ones fill their proposals.
TEST(EchteHistorieFenster, AlleRechnen)
{
    const auto echt = testhilfe::echteZiehungen(1);
    if (echt.empty())
        GTEST_SKIP() << "keine echten Daten";
    statshilfe::Umgebung u(1, echt);
    // Collects every message box shown, so the loop can require that none appeared.
    testhilfe::Meldungen m;
    struct Fall {
        const char* fenster;
        const char* knopf;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle = {{"Form11", "ok", "Label2_3"}, {"Form10", "ok", "Label3_7"}, {"Form21", "ok", "Label1"},
                                      {"Form23", "ok", "Label10_12"}, {"Form25", "numerisch", "Label3"}, {"Form26", "ok", "Label15_1"}};
    // Each window is shown, its computing button clicked, and its result label must be non-empty.
    for (const Fall& f : faelle) {
        QWidget* w = platform::fensterZeigen(QString::fromLatin1(f.fenster));
        ASSERT_NE(w, nullptr) << f.fenster;
        statshilfe::klick(w, f.knopf);
        EXPECT_FALSE(statshilfe::text(w, QString::fromLatin1(f.ergebnis)).isEmpty()) << f.fenster;
    }
    EXPECT_TRUE(m.liste.empty());
    // The history has no Jokers: the overview says so.
    QWidget* joker = platform::fensterZeigen(QStringLiteral("Form13"));
    // Check1 is ticked before "ok" so that the Joker count runs and yields the information
    // message.
    statshilfe::klick(joker, "Check1");
    statshilfe::klick(joker, "ok");
    EXPECT_TRUE(m.enthaelt(platform::Information, "In diesem Zeitraum sind keine Jokerzahlen vorhanden "));
    QWidget* folge = platform::fensterZeigen(QStringLiteral("Form29"));
    EXPECT_FALSE(statshilfe::text(folge, "Label1_1").isEmpty());
    EXPECT_FALSE(statshilfe::text(folge, "Label1_2").isEmpty());
    platform::alleFensterSchliessen();
    // Runs the pending deferred deletes so that the closed windows are destroyed before the
    // Umgebung ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
