/*
 * Tests the guarantee-cover builder against tables of row counts, against rows named in full, and
 * against zeileFuerZeile, a plain reference that rebuilds every file byte for byte. Further tests
 * cover a large case, the admission filter, the counts reported after a cancel, and the cleanup
 * after a cancelled or failed write. zeileFuerZeile goes through the t-subsets of 1..n in
 * lexicographic order and keeps a candidate unless it shares k numbers with a row already kept.
 * Rows are written as two-digit numbers padded to 12 bytes, the same layout the built files have.
 */
#include "systems/abdeckung.h"
#include "systems/systeme.h"

#include "testordner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using testhilfe::TestOrdner;

namespace {

// The plain way: candidates in lexicographic order, each compared with every
// row written so far, read back from the last to the first, with the early stop
// once the remaining elements cannot reach k.
QByteArray zeileFuerZeile(int n, int t, int k)
{
    QByteArray out;
    std::vector<std::array<int, 7>> geschrieben; // the rows of `out`, read back one by one
    // With fewer numbers than a row needs there is no candidate, so (5, 6, k) gives an empty
    // result.
    if (n < t)
        return out;
    // c is used from index 1, and the first candidate is 1..t.
    int c[7] = {};
    for (int i = 1; i <= t; ++i)
        c[i] = i;
    for (;;) {
        bool nehmen = true;
        // With k equal to t a candidate could only be rejected by an identical earlier row, which
        // cannot occur, so every candidate is taken without comparison.
        if (k < t) {
            for (qsizetype r = static_cast<qsizetype>(geschrieben.size()) - 1; r >= 0 && nehmen; --r) {
                const auto& z = geschrieben[static_cast<size_t>(r)];
                int gemeinsam = 0;
                for (int a = 1; a <= t; ++a) {
                    // With no common number found yet, only k-1 elements remain from position a
                    // onward, so k cannot be reached. For t 6 and k 4 this stops before a 4.
                    if (gemeinsam == 0 && a == t + 2 - k)
                        break;
                    bool raus = false;
                    for (int b = 1; b <= t; ++b) {
                        // The kept rows are ascending, so once z[b] exceeds c[a] no later z[b] can
                        // match.
                        if (c[a] < z[b])
                            break;
                        if (c[a] == z[b]) {
                            if (++gemeinsam == k)
                                raus = true;
                            break;
                        }
                    }
                    if (raus) {
                        nehmen = false;
                        break;
                    }
                }
            }
        }
        if (nehmen) {
            QByteArray zeile;
            for (int f = 1; f <= t; ++f)
                zeile += QByteArray::number(c[f]).rightJustified(2, '0');
            out += zeile.leftJustified(12, ' ');
            std::array<int, 7> z{};
            for (int f = 1; f <= t; ++f)
                z[f] = c[f];
            geschrieben.push_back(z);
        }
        // Finds the rightmost position below its maximum n-t+i. For n 8 and t 6, 1 2 3 4 7 8 gives
        // i 4, and the next candidate is 1 2 3 5 6 7.
        int i = t;
        while (i >= 1 && c[i] == n - t + i)
            --i;
        // Every position at its maximum means the last candidate has been handled.
        if (i < 1)
            break;
        ++c[i];
        for (int j = i + 1; j <= t; ++j)
            c[j] = c[j - 1] + 1;
    }
    return out;
}

QByteArray gebaut(int n, int t, int k)
{
    QByteArray z;
    // A failed build is reported without stopping the test, and the rows built so far are
    // returned.
    EXPECT_TRUE(systems::garantieZeilen(n, t, k, z));
    return z;
}

QByteArray reihen(std::initializer_list<const char*> z)
{
    QByteArray d;
    for (const char* s : z)
        d += QByteArray(s).leftJustified(12, ' ');
    return d;
}

} // namespace

TEST(Garantie, ZeilenzahlenDerTabellen)
{
    struct Fall {
        int n, t, k;
        qint64 zeilen;
    } faelle[] = {
        {7, 6, 3, 1},  {7, 6, 4, 1},  {7, 6, 5, 1},  {8, 6, 3, 1},  {8, 6, 4, 1},  {8, 6, 5, 4},
        {9, 6, 3, 1},  {9, 6, 4, 3},  {9, 6, 5, 8},  {10, 6, 3, 2}, {10, 6, 4, 5}, {10, 6, 5, 18},
        {12, 6, 3, 4}, {12, 6, 4, 10}, {12, 6, 5, 68},
        {7, 5, 2, 1},  {7, 5, 3, 1},  {7, 5, 4, 3},  {8, 5, 2, 1},  {8, 5, 3, 2},  {8, 5, 4, 7},
        {10, 5, 2, 2}, {10, 5, 3, 6}, {10, 5, 4, 22},
        {6, 6, 3, 1},  {6, 6, 4, 1},  {6, 6, 5, 1},  {5, 6, 3, 0},  {5, 6, 5, 0},
    };
    // Each case is checked three ways: the cover's own count, the number of rows passed to the
    // callback, and the number of candidates examined, which after a full run equals binom(n, t).
    for (const Fall& f : faelle) {
        systems::GuaranteeCover cover(f.n, f.t, f.k);
        qint64 gesehen = 0;
        ASSERT_TRUE(cover.laufen({}, [&](const systems::GuaranteeCover::Zeile&) { ++gesehen; }));
        EXPECT_EQ(cover.zeilen(), f.zeilen) << f.n << " " << f.t << " " << f.k;
        EXPECT_EQ(gesehen, f.zeilen);
        EXPECT_EQ(cover.untersucht(), systems::binom(f.n, f.t));
    }
}

TEST(Garantie, DieGenanntenZeilen)
{
    // The second row, 01 02 07 08 09 10, shares only two numbers with the first, so a three-number
    // guarantee needs both rows.
    EXPECT_EQ(gebaut(10, 6, 3), reihen({"010203040506", "010207080910"}));
    EXPECT_EQ(gebaut(8, 6, 5), reihen({"010203040506", "010203040708", "010205060708", "030405060708"}));
    EXPECT_EQ(gebaut(10, 6, 4),
              reihen({"010203040506", "010203070809", "010405070810", "020406070910", "030506080910"}));
    EXPECT_EQ(gebaut(8, 5, 3), reihen({"0102030405", "0102060708"}));
    EXPECT_EQ(gebaut(6, 6, 4), reihen({"010203040506"}));
    EXPECT_EQ(gebaut(5, 6, 3), QByteArray());
}

TEST(Garantie, DateienGleichDemVergleichZeileFuerZeile)
{
    TestOrdner o;
    // Every n from 6 to 20 is built with k from t-3 up to t, for six- and five-number rows.
    for (int t : {6, 5})
        for (int n = 6; n <= 20; ++n)
            for (int k = t - 3; k <= t; ++k) {
                const QString name = systems::garantieRelativ(t == 5, systems::systemName(n, k));
                ASSERT_EQ(systems::systemBauen(n, t, k, o.pfad(name)), systems::BauErgebnis::Gebaut);
                ASSERT_EQ(o.lesen(name), zeileFuerZeile(n, t, k)) << "n " << n << " t " << t << " k " << k;
            }
}

TEST(Garantie, VierzigZahlenFuenfer)
{
    systems::GuaranteeCover cover(40, 6, 5);
    ASSERT_TRUE(cover.laufen({}, [](const systems::GuaranteeCover::Zeile&) {}));
    EXPECT_EQ(cover.zeilen(), 63732);
}

TEST(Garantie, ZulassenPrueftNurWasDieDeckungNaehme)
{
    // A refused candidate marks nothing: with every candidate refused that holds
    // position 1, the rows are those of the positions 2..10 shifted by one.
    systems::GuaranteeCover cover(10, 6, 4);
    QByteArray zeilen;
    // Rows come out ascending, so z[0] != 1 refuses exactly the candidates holding 1; each row
    // taken is written shifted down by one, for comparison with the nine-number build.
    ASSERT_TRUE(cover.laufen([](const systems::GuaranteeCover::Zeile& z) { return z[0] != 1; },
                             [&](const systems::GuaranteeCover::Zeile& z) {
                                 for (int i = 0; i < 6; ++i)
                                     zeilen += QByteArray::number(z[i] - 1).rightJustified(2, '0');
                             }));
    QByteArray erwartet;
    const QByteArray neun = gebaut(9, 6, 4);
    // Collects the 12-byte rows of the nine-number build in their order.
    for (qsizetype r = 0; r < neun.size(); r += 12)
        erwartet += neun.mid(r, 12);
    EXPECT_EQ(zeilen, erwartet);
}

// After a cancel the examined count is that of the candidates before the one the
// loop stood at: with every candidate taken (k = t) exactly the rows taken so far.
TEST(Garantie, UntersuchtNachAbbruch)
{
    // Also when the filter has refused every candidate so far: examined, though no row was taken.
    using Zulassen = std::function<bool(const systems::GuaranteeCover::Zeile&)>;
    const Zulassen keiner = [](const systems::GuaranteeCover::Zeile&) { return false; };
    // Three cases: k 6 and k 4 without a filter, and k 4 with every candidate refused.
    const std::pair<int, Zulassen> faelle[] = {{6, {}}, {4, {}}, {4, keiner}};
    for (const auto& [k, zulassen] : faelle) {
        SCOPED_TRACE(k);
        systems::GuaranteeCover cover(30, 6, k);
        qint64 genommen = 0, gemeldet = -1, gemeldeteZeilen = -1;
        // The progress callback returns false on its first call, so the run cancels there and
        // laufen returns false.
        EXPECT_FALSE(cover.laufen(zulassen, [&](const systems::GuaranteeCover::Zeile&) { ++genommen; },
                                  [&](qint64 zeilen, qint64 untersucht) {
                                      gemeldeteZeilen = zeilen;
                                      gemeldet = untersucht;
                                      return false;
                                  }));
        EXPECT_EQ(cover.zeilen(), genommen);
        EXPECT_EQ(gemeldeteZeilen, genommen);
        EXPECT_EQ(cover.untersucht(), gemeldet);
        // The first report comes only after at least one candidate has been examined, and before
        // the last.
        EXPECT_GT(gemeldet, 0);
        EXPECT_LT(gemeldet, systems::binom(30, 6));
        if (k == 6) {
            EXPECT_EQ(cover.untersucht(), genommen);
        }
        if (zulassen) {
            EXPECT_EQ(genommen, 0);
        }
    }
}

TEST(Garantie, AbbruchUndSchreibfehlerLassenNichtsZurueck)
{
    TestOrdner o;
    const QString g = o.pfad("/Garantie/");
    // Cancelled at a chosen candidate: neither the system nor a temporary file.
    qint64 gemeldet = 0;
    // Progress returns true while fewer than 2,000,000 candidates are examined, so the cancel
    // comes at the first report at or past that count, below binom(45, 6) = 8,145,060.
    EXPECT_EQ(systems::systemBauen(45, 6, 5, g + "455.gar", nullptr,
                                   [&](qint64, qint64 untersucht) {
                                       gemeldet = untersucht;
                                       return untersucht < 2'000'000;
                                   }),
              systems::BauErgebnis::Abgebrochen);
    EXPECT_GE(gemeldet, 2'000'000);
    EXPECT_LT(gemeldet, 8'145'060);
    // Hidden files are listed as well, so that a leftover temporary file would show.
    EXPECT_TRUE(QDir(g).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A file that cannot be written: an error, nothing left.
    QDir().mkpath(g + "124.gar");
    QString fehler;
    EXPECT_EQ(systems::systemBauen(12, 6, 4, g + "124.gar", &fehler), systems::BauErgebnis::Fehler);
    EXPECT_TRUE(fehler.contains("124.gar"));
    EXPECT_TRUE(QDir(g).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QDir(g + "124.gar").removeRecursively();

    // The next build starts anew from the first candidate.
    EXPECT_EQ(systems::systemBauen(12, 6, 4, g + "124.gar"), systems::BauErgebnis::Gebaut);
    EXPECT_EQ(o.lesen("/Garantie/124.gar"), zeileFuerZeile(12, 6, 4));
    EXPECT_EQ(systems::systemBauen(8, 5, 3, o.pfad("/Garantie/EU/083.ega")), systems::BauErgebnis::Gebaut);
    EXPECT_EQ(o.lesen("/Garantie/EU/083.ega"), reihen({"0102030405", "0102060708"}));
    // Only the finished system is left as a file in the top folder; the EU subfolder is not
    // listed, since only files are asked for.
    EXPECT_EQ(QDir(g).entryList(QDir::Files | QDir::Hidden), QStringList{"124.gar"});
}
