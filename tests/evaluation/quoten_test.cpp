#include "evaluation/quoten.h"
#include "evaluation/testziehung.h"

#include "core/routines.h"
#include "core/zufall.h"

#include <gtest/gtest.h>

using evaluation::QuotenWahl;
using evaluation::QuotenZiehung;

namespace {

QuotenZiehung zug(int satz, std::vector<std::pair<int, double>> quoten, std::vector<std::pair<int, double>> gewinner = {})
{
    QuotenZiehung z;
    z.satz = satz;
    z.datum = QByteArray("0") + QByteArray::number(satz) + ".01.24";
    for (auto [s, q] : quoten)
        z.quoten[s] = core::wertZuCurrency(q);
    for (auto [s, g] : gewinner)
        z.gewinner[s] = core::wertZuCurrency(g);
    return z;
}

core::Currency c(double v)
{
    return core::wertZuCurrency(v);
}

} // namespace

// One table of choice x game: which slot feeds which row, zeros never count, ties keep the oldest draw.
TEST(Quoten, WahlUndSpiel)
{
    struct Fall {
        int spiel;
        QuotenWahl wahl;
        int zeile;
        double wert;   // extreme or sum; average where `mittel` is set
        int satz;      // remembered record, 0 = none
        bool mittel = false;
    };
    // 6 aus 45: draws 1..3; slot 3 quotas 200 / 0 / 200 (tie, zero), slot 8 winners 5 / 0 / 2.
    const std::vector<QuotenZiehung> at = {zug(1, {{3, 200}, {7, 5}}, {{3, 4}, {8, 5}}),
                                           zug(2, {{3, 0}, {7, 4.5}}, {{3, 9}}),
                                           zug(3, {{3, 200}, {7, 5}}, {{3, 4}, {8, 2}})};
    // EuroMillionen: slot 6 (4+0) and slot 7 (3+2) stand crosswise in rows 7 and 6.
    const std::vector<QuotenZiehung> eu = {zug(1, {{6, 80}, {7, 60}, {1, 120000000}}), zug(2, {{6, 70}, {7, 65}, {1, 50000000}})};
    // Lotto Plus: rows 1..4 from slots 1, 3, 5, 7.
    const std::vector<QuotenZiehung> lp = {zug(1, {{1, 900}, {3, 300}, {5, 50}, {7, 5}}, {{7, 1000}})};
    // EuroDreams: quotas of rows 1/2 from slots 8/9, winners from 1/2.
    const std::vector<QuotenZiehung> dr = {zug(1, {{1, 20000}, {2, 2000}, {8, 4800000}, {9, 240000}, {6, 2.5}}, {{1, 1}, {2, 3}, {6, 100}})};
    const std::vector<Fall> faelle = {
        {1, QuotenWahl::HoechsteQuote, 3, 200, 1},
        {1, QuotenWahl::NiedrigsteQuote, 3, 200, 1},
        {1, QuotenWahl::NiedrigsteQuote, 7, 4.5, 2},
        {1, QuotenWahl::DurchschnittQuote, 3, 200, 0, true}, // 400 over 2 counted draws, not 3
        {1, QuotenWahl::DurchschnittQuote, 7, 14.5 / 3, 0, true},
        {1, QuotenWahl::MeisteTreffer, 8, 5, 1},
        {1, QuotenWahl::WenigsteTreffer, 8, 2, 3},
        {1, QuotenWahl::DurchschnittTreffer, 8, 3.5, 0, true},
        {1, QuotenWahl::GesamtTreffer, 3, 17, 0},
        {1, QuotenWahl::Auszahlung, 3, 1600, 0}, // draw 2: 9 winners at quota 0 add nothing
        {2, QuotenWahl::HoechsteQuote, 6, 65, 2},
        {2, QuotenWahl::HoechsteQuote, 7, 80, 1},
        {2, QuotenWahl::NiedrigsteQuote, 6, 60, 1},
        {2, QuotenWahl::NiedrigsteQuote, 7, 70, 2},
        {2, QuotenWahl::NiedrigsteQuote, 1, 50000000, 2},
        {2, QuotenWahl::HoechsteQuote, 1, 120000000, 1},
        {3, QuotenWahl::HoechsteQuote, 2, 300, 1},
        {3, QuotenWahl::HoechsteQuote, 4, 5, 1},
        {3, QuotenWahl::Auszahlung, 4, 5000, 0},
        {4, QuotenWahl::HoechsteQuote, 1, 4800000, 1},
        {4, QuotenWahl::NiedrigsteQuote, 2, 240000, 1},
        {4, QuotenWahl::MeisteTreffer, 2, 3, 1},
        {4, QuotenWahl::Auszahlung, 1, 4800000, 0},
        {4, QuotenWahl::Auszahlung, 2, 720000, 0},
        {4, QuotenWahl::Auszahlung, 6, 250, 0},
    };
    for (const Fall& f : faelle) {
        const auto& liste = f.spiel == 1 ? at : f.spiel == 2 ? eu : f.spiel == 3 ? lp : dr;
        const auto e = evaluation::quotenStatistik(f.spiel, f.wahl, liste);
        const auto& z = e.zeilen[f.zeile];
        SCOPED_TRACE(testing::Message() << f.spiel << " " << static_cast<int>(f.wahl) << " Zeile " << f.zeile);
        EXPECT_TRUE(z.gesetzt);
        if (f.mittel) {
            EXPECT_NEAR(z.mittel(), f.wert * core::kCurrencyFaktor, 1e-3);
        } else {
            EXPECT_EQ(z.wert, c(f.wert));
        }
        EXPECT_EQ(z.satz, f.satz);
    }
    // Rows no draw counts for stay unset; the payout's grand total takes the shown rows only.
    EXPECT_FALSE(evaluation::quotenStatistik(1, QuotenWahl::NiedrigsteQuote, at).zeilen[1].gesetzt);
    EXPECT_FALSE(evaluation::quotenStatistik(1, QuotenWahl::HoechsteQuote, {}).zeilen[3].gesetzt);
    const auto aus = evaluation::quotenStatistik(4, QuotenWahl::Auszahlung, dr);
    EXPECT_TRUE(aus.gesamtGesetzt);
    EXPECT_EQ(aus.gesamt, c(4800000 + 720000 + 250));
    EXPECT_FALSE(evaluation::quotenStatistik(1, QuotenWahl::Auszahlung, {zug(1, {{3, 200}})}).gesamtGesetzt);
}

TEST(Quoten, AuszahlungOhneUeberlauf)
{
    // 120 million euros to 50,000 winners: far beyond 64 bits before scaling back.
    EXPECT_EQ(evaluation::auszahlung(c(120000000), c(50000)), c(6000000000000.0));
    EXPECT_EQ(evaluation::auszahlung(c(0.5), c(3)), c(1.5));
    EXPECT_EQ(evaluation::auszahlung(c(10), 0), 0);
    EXPECT_EQ(evaluation::auszahlung(std::numeric_limits<core::Currency>::max(), c(1000)),
              std::numeric_limits<core::Currency>::max());
}

// The entry of a test draw: sorting, limits and their messages, stars, "L", random numbers.
TEST(TestZiehung, Eingabefolgen)
{
    evaluation::TestZiehung at(1);
    for (int s : {10, 5, 3, 40, 22, 1})
        EXPECT_EQ(at.zahlHinzufuegen(s), QString());
    EXPECT_EQ(at.ziehung(), (core::Zahlen{0, 1, 3, 5, 10, 22, 40, 0}));
    EXPECT_FALSE(at.zahlFrei(40));
    ASSERT_TRUE(at.letzteLoeschen());
    EXPECT_TRUE(at.zahlFrei(40));
    EXPECT_EQ(at.anzahl(), 5);
    at.zahlHinzufuegen(40);
    at.zahlHinzufuegen(7); // the Zusatzzahl
    EXPECT_TRUE(at.vollstaendig());
    EXPECT_EQ(at.zahlHinzufuegen(8), core::StandardMessage::bereitsAusgewaehlt(6));
    EXPECT_EQ(at.anzahl(), 7);

    evaluation::TestZiehung lp(3);
    for (int s : {6, 5, 4, 3, 2})
        lp.zahlHinzufuegen(s);
    EXPECT_FALSE(lp.vollstaendig());
    lp.zahlHinzufuegen(1);
    EXPECT_TRUE(lp.vollstaendig());
    EXPECT_EQ(lp.zahlHinzufuegen(9), core::StandardMessage::bereitsAusgewaehlt(6));

    evaluation::TestZiehung eu(2);
    for (int s : {9, 3, 50, 12, 1})
        eu.zahlHinzufuegen(s);
    EXPECT_FALSE(eu.sternFrei(13));
    EXPECT_TRUE(eu.sternFrei(9));
    EXPECT_EQ(eu.zahlHinzufuegen(20), core::StandardMessage::bereitsAusgewaehlt(5));
    eu.sternHinzufuegen(9);
    eu.sternHinzufuegen(3);
    EXPECT_EQ(eu.ziehung(), (core::Zahlen{0, 1, 3, 9, 12, 50, 3, 9}));
    EXPECT_EQ(eu.sternHinzufuegen(4), QStringLiteral("Es sind bereits 2 Stern-Zahlen ausgewählt"));
    eu.letzteLoeschen(); // star 9 goes; main number 9 keeps its button disabled
    EXPECT_TRUE(eu.sternFrei(9));
    EXPECT_FALSE(eu.zahlFrei(9));
    eu.letzteLoeschen();
    eu.letzteLoeschen(); // the highest main number: stars off again
    EXPECT_FALSE(eu.sternFrei(1));
    EXPECT_TRUE(eu.zahlFrei(50));

    evaluation::TestZiehung dr(4);
    for (int s : {1, 2, 3, 4, 5, 6})
        dr.zahlHinzufuegen(s);
    EXPECT_EQ(dr.sternHinzufuegen(6), QString()); // no such button: ignored
    EXPECT_EQ(dr.anzahl(), 6);
    dr.sternHinzufuegen(5);
    EXPECT_EQ(dr.sternHinzufuegen(1), QStringLiteral("Es sind bereits 1 Traumzahl ausgewählt"));

    // Random numbers: never one already in the draw.
    core::zufallSetzen(11);
    evaluation::TestZiehung z(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(z.zahlHinzufuegen(z.zufallsZahl()), QString());
    for (int p = 1; p < 5; ++p)
        EXPECT_LT(z.zahl(p), z.zahl(p + 1));
    EXPECT_LE(z.zahl(5), 50);
    EXPECT_EQ(z.zahlHinzufuegen(z.zufallsZahl()), core::StandardMessage::bereitsAusgewaehlt(5));
    core::zufallSetzen(0);
}
