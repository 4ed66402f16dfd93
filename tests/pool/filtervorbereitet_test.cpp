// The prepared filter and the engine against the engine as it was before
// (filteralt.h): random filter sets, tips and draws of every game, tips no mask
// stands for included, and the full 45-number system over the real history.
#include "pool/filterengine.h"

#include "core/gameprofile.h"
#include "core/module1.h"
#include "filteralt.h"
#include "filterhilfe.h"
#include "pool/filter.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using pool::FilterWerte;
using pool::FilterZaehler;
using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

// Each test starts and ends with ohneGezogene cleared, so a switch left on by one test cannot
// change the decisions of the next.
class Vorbereitet : public ::testing::Test {
protected:
    void SetUp() override { core::modul().ohneGezogene = false; }
    void TearDown() override { core::modul().ohneGezogene = false; }
    void starten(int spiel, const std::vector<Ziehung>& ziehungen)
    {
        // The module's files are closed before the draws are rewritten and the folder is started
        // again. The random test calls this once per game in the same fixture.
        core::modul().dateienSchliessen();
        o.ziehungenSchreiben(spiel, ziehungen);
        o.spielSetzen(spiel);
        o.starten();
    }
    TestOrdner o;
};

// Random draws of a game; now and then a row repeating a number or holding a blank.
std::vector<Ziehung> zufallsZiehungen(std::mt19937& zufall, int spiel, int n, int h, int anzahl)
{
    std::vector<Ziehung> ziehungen;
    // Shuffling 1 to h and taking the first n gives n distinct numbers, which are then sorted.
    std::vector<int> alle(h);
    std::iota(alle.begin(), alle.end(), 1);
    for (int r = 0; r < anzahl; ++r) {
        std::shuffle(alle.begin(), alle.end(), zufall);
        std::vector<int> z(alle.begin(), alle.begin() + n);
        std::sort(z.begin(), z.end());
        // About one row in 15 copies one position over another; when both picks hit the same
        // place, the row stays as it was. About one in 30 of the rest gets a -1.
        if (zufall() % 15 == 0)
            z[zufall() % n] = z[zufall() % n];
        else if (zufall() % 30 == 0)
            z[zufall() % n] = -1;
        // Every row is padded to 7 values, with -1 for game 3 and 1 for the others. A game 2 row
        // of five gets two.
        z.resize(7, spiel == 3 ? -1 : 1);
        // Each row is dated three days after the one before.
        ziehungen.push_back({QDate(2020, 1, 1).addDays(r * 3), z});
    }
    return ziehungen;
}

} // namespace

// Every decision of the prepared filter (by mask and by numbers) and every
// result and counter of filterPruefen equal the old engine's.
TEST_F(Vorbereitet, GleichWieDieAlteEngineZufaellig)
{
    // A fixed seed makes each failure repeat on the same Satz and Runde.
    std::mt19937 zufall(2604);
    // Each call builds a fresh distribution over von to bis, both included.
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int spiel : core::kSpielNummern) {
        SCOPED_TRACE(spiel);
        // Game 2 tips hold five numbers, the others six. h is the game's highest number.
        const int n = spiel == 2 ? 5 : 6, h = core::profil(spiel)->highestNumber;
        const std::vector<Ziehung> ziehungen = zufallsZiehungen(zufall, spiel, n, h, 60);
        starten(spiel, ziehungen);
        core::Module1& m = core::modul();
        std::vector<int> alle(h);
        std::iota(alle.begin(), alle.end(), 1);

        for (int satz = 0; satz < 300; ++satz) {
            const int von = zahl(1, 20); // also periods beyond the file or empty
            m.zeitraumUngeprueftSetzen(von, zahl(0, 62));
            // The drawn-tip switch is chosen anew for each filter set, so both settings meet the
            // same tips.
            m.ohneGezogene = zahl(0, 1) == 1;
            FilterWerte f = filterhilfe::zufallsFilter(zufall, n, h);
            // Slot 0 of the random filter is overwritten with a value from 0 to 9.
            f[0] = static_cast<std::int16_t>(zahl(0, 9));
            // The prepared filter is built after the period and switch are set. It is then reused
            // for all 100 tips of the set.
            pool::VorbereiteterFilter vorbereitet(f);
            ASSERT_EQ(vorbereitet.zahlen(), n);

            for (int runde = 0; runde < 100; ++runde) {
                core::Zahlen t{};
                // Values 0 to 2 (three in ten) take a drawn row, which may itself hold a repeat or
                // a -1; the rest take n sorted distinct numbers.
                const int art = zahl(0, 9);
                if (art <= 2) { // a drawn row
                    const Ziehung& z = ziehungen[static_cast<std::size_t>(zahl(0, 59))];
                    for (int j = 1; j <= n; ++j)
                        t[j] = static_cast<std::int16_t>(z.zahlen[static_cast<std::size_t>(j - 1)]);
                } else {
                    std::shuffle(alle.begin(), alle.end(), zufall);
                    std::sort(alle.begin(), alle.begin() + n);
                    for (int j = 1; j <= n; ++j)
                        t[j] = static_cast<std::int16_t>(alle[static_cast<std::size_t>(j - 1)]);
                }
                if (art == 9) { // no mask stands for it: repeated, unsorted, 0 or beyond 63
                    const int j = zahl(1, n);
                    // One position becomes 0, 64, 99, -3, or a copy of another position. If that
                    // copy comes from the same position, the tip does not change.
                    t[j] = static_cast<std::int16_t>(std::vector<int>{0, 64, 99, t[zahl(1, n)], -3}[zahl(0, 4)]);
                }
                t[7] = static_cast<std::int16_t>(zahl(0, 12));
                const int modus = zahl(1, 2);
                const int letzte = zahl(-1, 62);

                FilterZaehler a{}, b{};
                // Both counter arrays start equal with random values in all 23 entries. The check
                // below then also covers counts already under way, not only counts from zero.
                for (int c = 0; c < 23; ++c)
                    a[c] = b[c] = zahl(0, 5);
                const int alt = filteralt::filterPruefen(t, f, modus, b, letzte);
                ASSERT_EQ(pool::filterPruefen(t, f, modus, a, letzte), alt) << "Satz " << satz << " Runde " << runde;
                ASSERT_EQ(a, b) << "Satz " << satz << " Runde " << runde;

                FilterZaehler s{};
                // The reference decision is the old engine with StopAtFirst, fresh counters and a
                // last value of 1. A result of 0 counts as accepted.
                const bool nimmt = filteralt::filterPruefen(t, f, pool::StopAtFirst, s, 1) == 0;
                ASSERT_EQ(vorbereitet.nimmt(t), nimmt) << "Satz " << satz << " Runde " << runde;
                std::uint64_t maske;
                // Tips that tippMaske refuses, as some of the spoiled ones, are compared only
                // through the number path.
                if (pool::tippMaske(t, n, maske)) {
                    ASSERT_EQ(vorbereitet.nimmt(maske), nimmt) << "Satz " << satz << " Runde " << runde;
                }
            }
        }
    }
}

// A run that outlasts a change of the period, the draws or the drawn-tip switch
// follows it within a block of tips, as the old engine did at once.
TEST_F(Vorbereitet, FolgtZeitraumUndZiehungenJeBlock)
{
    starten(1, {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}}, {QDate(2024, 1, 7), {10, 20, 30, 40, 41, 42, 43}}});
    core::Module1& m = core::modul();
    // With the switch on, a tip equal to a draw in the period is rejected.
    m.ohneGezogene = true;
    pool::VorbereiteterFilter f(FilterWerte{});
    // The second draw's six numbers are in positions 1 to 6; positions 0 and 7 hold zero.
    core::Zahlen gezogen = {0, 10, 20, 30, 40, 41, 42, 0};
    // Each change is followed by 20000 calls, and only the last answer is returned. The change
    // therefore has to show within a run of tips, not only on a fresh filter.
    auto bloecke = [&](const core::Zahlen& t) {
        bool nimmt = true;
        for (int i = 0; i < 20000; ++i)
            nimmt = f.nimmt(t);
        return nimmt;
    };
    EXPECT_FALSE(f.nimmt(gezogen));
    // With the period set to (2, 1), the same row passes: the second draw no longer counts against
    // it.
    m.zeitraumUngeprueftSetzen(2, 1);
    EXPECT_TRUE(bloecke(gezogen));
    m.zeitraumSetzen(m.zeitraumVon, 2);
    EXPECT_FALSE(bloecke(gezogen));
    m.ohneGezogene = false;
    EXPECT_TRUE(bloecke(gezogen));
    m.ohneGezogene = true;
    const core::Zahlen neu = {0, 1, 11, 21, 31, 41, 44, 0};
    EXPECT_TRUE(bloecke(neu));
    // A third record holding neu's six numbers is written at index 3. After nachDateiAenderung,
    // the same row is rejected.
    m.ziehungSchreiben(3, testhilfe::ziehungSatz({QDate(2024, 1, 10), {1, 11, 21, 31, 41, 44, 2}}));
    m.nachDateiAenderung();
    EXPECT_FALSE(bloecke(neu));
}

// Every tip of the 45-number system, with filters a player could keep, over the real history.
TEST_F(Vorbereitet, VollesSystemUeberEchteHistorie)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    starten(1, filterhilfe::echteZiehungenAufsteigend());
    core::Module1& m = core::modul();
    m.ohneGezogene = true;
    pool::FilterTexte voll;
    // Keys 6 to 35 each get one filter text; the others stay empty.
    const std::pair<int, const char*> eintraege[] = {
        {6, "1"}, {7, "12"}, {8, "3"}, {9, "20"}, {10, "8"}, {11, "28"}, {12, "15"}, {13, "35"}, {14, "22"},
        {15, "42"}, {16, "30"}, {17, "45"}, {18, "N"}, {19, "N"}, {20, "90"}, {21, "190"}, {22, "3"}, {23, "4"},
        {24, "3"}, {25, "3"}, {26, "2"}, {27, "2"}, {28, "3"}, {29, "4"}, {30, "2"}, {31, "20"}, {32, "4"},
        {33, "4"}, {34, "20"}, {35, "50"}};
    for (const auto& [k, v] : eintraege)
        voll[k] = QString::fromLatin1(v);
    pool::FilterTexte leer;
    // The same loop runs once with the full filter and once with no filter text at all.
    for (const pool::FilterTexte& texte : {voll, leer}) {
        const FilterWerte f = pool::filterWerte(texte);
        pool::VorbereiteterFilter vorbereitet(f);
        std::int64_t angenommen = 0;
        core::Zahlen t{};
        FilterZaehler z{};
        // The nested loops cover every ascending 6-of-45 tip, 8145060 in all. t[1] stops at 40 to
        // leave room for five larger numbers.
        for (t[1] = 1; t[1] <= 40; ++t[1])
            for (t[2] = t[1] + 1; t[2] <= 41; ++t[2])
                for (t[3] = t[2] + 1; t[3] <= 42; ++t[3])
                    for (t[4] = t[3] + 1; t[4] <= 43; ++t[4])
                        for (t[5] = t[4] + 1; t[5] <= 44; ++t[5])
                            for (t[6] = t[5] + 1; t[6] <= 45; ++t[6]) {
                                const bool nimmt = filteralt::filterPruefen(t, f, pool::StopAtFirst, z, 1) == 0;
                                ASSERT_EQ(vorbereitet.nimmt(t), nimmt);
                                angenommen += nimmt;
                            }
        // For the empty filter the switch set above still rejects the drawn rows, so in both runs
        // some tips, but not all 8145060, must pass.
        EXPECT_GT(angenommen, 0);
        EXPECT_LT(angenommen, 8145060);
    }
}
