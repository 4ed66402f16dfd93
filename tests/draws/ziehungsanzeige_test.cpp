/*
 * Tests the display helpers behind the draw browser with hand-built DrawRecord and WinnersRecord
 * values, with no files or windows involved. It covers the position and title texts, the words for
 * jackpot streaks and the mapping of stored quota and winner slots to shown rows per game. It also
 * covers the row and total texts, including sums far beyond 64 bits, and date search clamped to
 * the period. Money is fixed-point Currency made by wertZuCurrency; winner counts are stored
 * scaled by kCurrencyFaktor.
 */
#include "draws/ziehungsanzeige.h"

#include "core/records.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

using core::Currency;
using core::kCurrencyFaktor;

namespace {

// Converts an amount to Currency so that expectations compare scaled integers, not doubles.
Currency euro(double v) { return core::wertZuCurrency(v); }

TEST(Ziehungsanzeige, PositionAndBonusCaption)
{
    EXPECT_EQ(draws::positionsText(17, 503), QStringLiteral("17 von 503"));
    const QDate dienstag(2024, 1, 2), mittwoch(2024, 1, 3), sonntag(2024, 1, 7);
    // Only games 1 and 3 on a Tuesday get the bonus caption. Games 2 and 4 use the singular
    // "Ziehung" on any day.
    EXPECT_EQ(draws::kopfTitel(1, dienstag), QStringLiteral("Ziehungen abfragen  (Bonus Runde) "));
    EXPECT_EQ(draws::kopfTitel(3, dienstag), QStringLiteral("Ziehungen abfragen  (Bonus Runde) "));
    EXPECT_EQ(draws::kopfTitel(1, mittwoch), QStringLiteral("Ziehungen abfragen"));
    EXPECT_EQ(draws::kopfTitel(1, sonntag), QStringLiteral("Ziehungen abfragen"));
    EXPECT_EQ(draws::kopfTitel(2, dienstag), QStringLiteral("Ziehung abfragen"));
    EXPECT_EQ(draws::kopfTitel(4, dienstag), QStringLiteral("Ziehung abfragen"));
}

TEST(Ziehungsanzeige, JackpotStreakWords)
{
    // Records 1..n jackpot except those listed in `ohne`.
    auto serie = [](int satz, std::set<int> ohne, std::set<int>* gelesen = nullptr) {
        // jackpotSerie walks backward through record numbers and asks the callback about each one.
        // The callback fails the test for any record below 1 and reports a jackpot unless the
        // record is listed in `ohne`.
        return draws::jackpotSerie(satz, [&](int n) {
            EXPECT_GE(n, 1);
            if (gelesen)
                gelesen->insert(n);
            return !ohne.count(n);
        });
    };
    // The streak counts consecutive jackpot records back from `satz`, including it. Without a
    // jackpot at 11, record 12 stands alone (1, no word). A missing 10 gives 2 ("doppel"), 9 gives
    // 3, 7 gives 5, 2 gives 10 and 1 gives 11 ("mehrfach").
    EXPECT_EQ(serie(12, {11}), 1);
    EXPECT_EQ(draws::serienWort(serie(12, {11})), QString());
    EXPECT_EQ(draws::serienWort(serie(12, {10})), QStringLiteral("doppel"));
    EXPECT_EQ(draws::serienWort(serie(12, {9})), QStringLiteral("dreifach"));
    EXPECT_EQ(draws::serienWort(serie(12, {7})), QStringLiteral("fünffach"));
    EXPECT_EQ(draws::serienWort(serie(12, {2})), QStringLiteral("zehnfach"));
    EXPECT_EQ(draws::serienWort(serie(12, {1})), QStringLiteral("mehrfach"));
    EXPECT_EQ(draws::serienWort(serie(30, {})), QStringLiteral("mehrfach")); // the walk stops after 11
    // A record that is not a jackpot itself starts no streak, whatever precedes it.
    EXPECT_EQ(serie(12, {12}), 0);
    std::set<int> gelesen;
    EXPECT_EQ(serie(5, {}, &gelesen), 5); // a chain past the period start still counts, never record 0
    EXPECT_EQ(gelesen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(Ziehungsanzeige, EuroMillionenRowsSwapClassesSixAndSeven)
{
    core::DrawRecord z;
    core::WinnersRecord w;
    // Slot k holds quota 100·k and k winners, so any swap shows up as exchanged values.
    for (int k = 1; k <= 13; ++k) {
        z.quotas[k] = euro(100.0 * k);
        w.winners[k] = k * kCurrencyFaktor;
    }
    // For game 2, row 6 shows slot 7 (700) and row 7 shows slot 6 (600); row 8 keeps its own slot.
    const auto q = draws::quotenZeilen(2, z);
    EXPECT_EQ(q[6], euro(700));
    EXPECT_EQ(q[7], euro(600));
    EXPECT_EQ(q[8], euro(800));
    const auto t = draws::trefferZeilen(2, w);
    EXPECT_EQ(t[6], 7 * kCurrencyFaktor);
    EXPECT_EQ(t[7], 6 * kCurrencyFaktor);
    // 6 aus 45 keeps the slots in order.
    EXPECT_EQ(draws::quotenZeilen(1, z)[6], euro(600));
}

TEST(Ziehungsanzeige, EuroDreamsShowsPayoutsAndEvensOutLowerClasses)
{
    core::DrawRecord z;
    z.quotas[1] = euro(20000);
    z.quotas[2] = euro(2000);
    z.quotas[3] = euro(40);
    z.quotas[4] = euro(50);
    z.quotas[5] = euro(30);
    z.quotas[6] = euro(20);
    z.quotas[8] = euro(7200000);
    z.quotas[9] = euro(120000);
    // Game 4 shows the mean of slots 3 and 4 ((40 + 50) / 2 = 45) in both rows; rows 5 and 6 are
    // unchanged. Rows 9 and 10 show slots 8 and 9.
    const auto q = draws::quotenZeilen(4, z);
    EXPECT_EQ(q[3], euro(45));
    EXPECT_EQ(q[4], euro(45));
    EXPECT_EQ(q[5], euro(30));
    EXPECT_EQ(q[6], euro(20));
    EXPECT_EQ(q[9], euro(7200000));
    EXPECT_EQ(q[10], euro(120000));
    const auto texte = draws::zeilenTexte(q, true);
    EXPECT_EQ(texte[1], QStringLiteral("20.000,00 "));
    EXPECT_EQ(texte[9], QStringLiteral("7.200.000,00 "));

    core::WinnersRecord w;
    const int gewinner[] = {0, 1, 1, 2, 10, 100, 1000};
    for (int k = 1; k <= 6; ++k)
        w.winners[k] = gewinner[k] * kCurrencyFaktor;
    // The total takes the payouts for classes 1 and 2 and the stored quotas 40 and 50.
    const auto g = draws::gesamtSumme(4, z, w);
    // 1 × 7,200,000 + 1 × 120,000 + 2 × 40 + 10 × 50 + 100 × 30 + 1000 × 20 = 7,343,580. The
    // winner total 1 + 1 + 2 + 10 + 100 + 1000 = 1,114 is shown without decimals.
    EXPECT_EQ(g.geld, euro(7200000 + 120000 + 80 + 500 + 3000 + 20000));
    EXPECT_EQ(draws::gesamtText(g, true), QStringLiteral("  gesamt:  7.343.580,00 "));
    EXPECT_EQ(draws::gesamtText(g, false), QStringLiteral("  gesamt:  1.114 "));
}

TEST(Ziehungsanzeige, RowTextsAndJackpotPlaceholders)
{
    // Money rows: a zero in row 1 reads "Jackpot ", 0.5 drops the leading zero (",50 ") and a
    // negative value gives an empty text. In the winner rows below, a zero in row 2 also reads
    // "Jackpot ".
    draws::PreisZeilen z{};
    z[2] = euro(123456.5);
    z[3] = euro(0.5);
    z[4] = -5;
    auto t = draws::zeilenTexte(z, true);
    EXPECT_EQ(t[1], QStringLiteral("Jackpot "));
    EXPECT_EQ(t[2], QStringLiteral("123.456,50 "));
    EXPECT_EQ(t[3], QStringLiteral(",50 "));
    EXPECT_EQ(t[4], QString());
    draws::PreisZeilen w{};
    w[1] = 3 * kCurrencyFaktor;
    w[5] = 1234 * kCurrencyFaktor;
    t = draws::zeilenTexte(w, false);
    EXPECT_EQ(t[1], QStringLiteral("3 "));
    EXPECT_EQ(t[2], QStringLiteral("Jackpot "));
    EXPECT_EQ(t[5], QStringLiteral("1.234 "));
}

// Only classes with both a quota and winners enter either total. Money is 2 × 1000 + 10 × 50 =
// 2,500; winners are 2 + 10 = 12, so the 4 winners of class 3 are left out as well.
TEST(Ziehungsanzeige, TotalsCountOnlyClassesThatPaid)
{
    core::DrawRecord z;
    core::WinnersRecord w;
    // 6 aus 45: class 1 not won, class 3 has winners but no quota.
    z.quotas[2] = euro(1000);
    z.quotas[5] = euro(50);
    w.winners[2] = 2 * kCurrencyFaktor;
    w.winners[3] = 4 * kCurrencyFaktor;
    w.winners[5] = 10 * kCurrencyFaktor;
    auto g = draws::gesamtSumme(1, z, w);
    EXPECT_EQ(g.geld, euro(2500));
    EXPECT_EQ(g.gewinner, 12 * kCurrencyFaktor);

    // Lotto Plus: classes 1..4 in slots 1, 3, 5, 7; slot 2 would be no class.
    core::DrawRecord p;
    core::WinnersRecord pw;
    // Slot 2 is filled but is no Lotto Plus class, so only slots 3, 5 and 7 add up: 30 + 50 + 70
    // money and 3 winners.
    for (int slot : {2, 3, 5, 7}) {
        p.quotas[slot] = euro(10.0 * slot);
        pw.winners[slot] = kCurrencyFaktor;
    }
    g = draws::gesamtSumme(3, p, pw);
    EXPECT_EQ(g.geld, euro(30 + 50 + 70));
    EXPECT_EQ(g.gewinner, 3 * kCurrencyFaktor);

    // EuroMillionen counts all 13 classes; slot 14 (bonus number) is none.
    core::DrawRecord e;
    core::WinnersRecord ew;
    // Slot 13 adds 4 × 100 = 400; the huge value in slot 14 is ignored.
    e.quotas[13] = euro(4);
    ew.winners[13] = 100 * kCurrencyFaktor;
    e.quotas[14] = euro(1234567890);
    ew.winners[14] = kCurrencyFaktor;
    EXPECT_EQ(draws::gesamtSumme(2, e, ew).geld, euro(400));
}

// Values a server copy or a damaged file may carry: the totals never wrap
// around, they show the true sum however large.
TEST(Ziehungsanzeige, TotalsOfExtremeValuesNeverOverflow)
{
    // Sums are kept in __int128, so three times kMax / 2 is shown in full instead of wrapping.
    constexpr Currency kMax = std::numeric_limits<Currency>::max();
    core::DrawRecord z;
    core::WinnersRecord w;
    // Three classes whose payouts each fit 64 bits, their sum does not.
    for (int slot : {1, 2, 3}) {
        z.quotas[slot] = kMax / 2;
        w.winners[slot] = kCurrencyFaktor;
    }
    auto g = draws::gesamtSumme(1, z, w);
    EXPECT_TRUE(g.geld == static_cast<__int128>(kMax / 2) * 3);
    EXPECT_EQ(draws::gesamtText(g, true), QStringLiteral("  gesamt:  1.383.505.805.528.220,00 "));

    // Payouts beyond 64 bits, and winners that add up beyond them.
    for (int slot = 1; slot <= 8; ++slot) {
        z.quotas[slot] = kMax;
        w.winners[slot] = kMax;
    }
    g = draws::gesamtSumme(1, z, w);
    EXPECT_TRUE(g.gewinner == static_cast<__int128>(kMax) * 8);
    EXPECT_EQ(draws::gesamtText(g, false), QStringLiteral("  gesamt:  7.378.697.629.483.820 "));
    EXPECT_EQ(draws::gesamtText(g, true), QStringLiteral("  gesamt:  6.805.647.338.418.770.000.000.000.000.000,00 "));

    // Negative values pay nothing and are left out.
    z.quotas[1] = -kMax;
    w.winners[2] = -kMax;
    g = draws::gesamtSumme(1, z, w);
    EXPECT_TRUE(g.gewinner == static_cast<__int128>(kMax) * 6);
}

TEST(Ziehungsanzeige, DateSearchStaysInsideThePeriod)
{
    // Two-digit years 24 and 86 map to 2024 and 1986, and a blank mask gives 0. suchSchluessel
    // needs a two-digit day, also accepts "/" and rejects an impossible date or a text with no
    // digits.
    EXPECT_EQ(core::datumsSchluessel("07.01.24"), 20240107);
    EXPECT_EQ(core::datumsSchluessel("07.01.86"), 19860107);
    EXPECT_EQ(core::datumsSchluessel("  .  .  "), 0);
    EXPECT_EQ(draws::suchSchluessel(QStringLiteral("07.01.2024")), 20240107);
    EXPECT_EQ(draws::suchSchluessel(QStringLiteral("07/01/1924")), 20240107); // only the last two year digits count
    EXPECT_EQ(draws::suchSchluessel(QStringLiteral("7.01.2024")), std::nullopt);
    EXPECT_EQ(draws::suchSchluessel(QStringLiteral("31.02.2024")), std::nullopt);
    EXPECT_EQ(draws::suchSchluessel(QStringLiteral("..........")), std::nullopt);

    // Records 1..10 dated 20240101 + 10 * n; the period is 3..8.
    auto schluessel = [](int n) { return 20240100 + 2 * n; };
    EXPECT_EQ(draws::datumSuchen(20240101, 3, 8, schluessel), 3); // before the period
    EXPECT_EQ(draws::datumSuchen(20240110, 3, 8, schluessel), 5); // exact
    EXPECT_EQ(draws::datumSuchen(20240111, 3, 8, schluessel), 6); // the next draw
    EXPECT_EQ(draws::datumSuchen(20240117, 3, 8, schluessel), 8); // after the period: its last draw
    EXPECT_EQ(draws::datumSuchen(20991231, 3, 8, schluessel), 8);
    // A one-record period returns that record for any target.
    EXPECT_EQ(draws::datumSuchen(20240101, 1, 1, schluessel), 1);
}

} // namespace
