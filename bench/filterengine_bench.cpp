// Every tip of the full 45-number system (8,145,060 tips in order) through the
// prepared filter as the generators call it, with the mask of the tip's
// numbers, over the real 6 aus 45 history in a temporary installation. Beside
// each case a plain loop over the same tips counts the same with bit masks of
// its own, so that every run shows the ratio.
#include "bench/benchhilfe.h"
#include "bench/vergleich.h"
#include "core/bitzahl.h"
#include "core/module1.h"
#include "core/records.h"
#include "pool/filter.h"
#include "pool/filterengine.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The module's flag is global and outlives each case, so every case sets it before counting;
// schleifeZaehlen reads it through m.ohneGezogene.
void ohneGezogeneSetzen(bool an)
{
    core::modul().ohneGezogene = an;
}

// Walks all C(45,6) tips in ascending order and sums what the prepared filter's nimmt returns for
// each tip's mask, where bit x stands for number x.
std::int64_t programmZaehlen(const pool::FilterWerte& filter)
{
    pool::VorbereiteterFilter f(filter);
    std::int64_t angenommen = 0;
    // The bounds 40..45 leave room for the larger numbers; each level ORs its bit into the prefix
    // mask, so the innermost loop adds only one bit per tip.
    for (int a = 1; a <= 40; ++a) {
        const std::uint64_t ma = std::uint64_t(1) << a;
        for (int b = a + 1; b <= 41; ++b) {
            const std::uint64_t mb = ma | std::uint64_t(1) << b;
            for (int c = b + 1; c <= 42; ++c) {
                const std::uint64_t mc = mb | std::uint64_t(1) << c;
                for (int d = c + 1; d <= 43; ++d) {
                    const std::uint64_t md = mc | std::uint64_t(1) << d;
                    for (int e = d + 1; e <= 44; ++e) {
                        const std::uint64_t me = md | std::uint64_t(1) << e;
                        for (int g = e + 1; g <= 45; ++g)
                            angenommen += f.nimmt(me | std::uint64_t(1) << g);
                    }
                }
            }
        }
    }
    return angenommen;
}

// --- the plain loop: 6 aus 45 only, everything from the filter values and the draws file

std::uint64_t bits(bool (*gehoert)(int x, int k), int k)
{
    // Bit x is set for each x in 1..63 that the predicate accepts; bit 0 is never set.
    std::uint64_t b = 0;
    for (int x = 1; x <= 63; ++x)
        if (gehoert(x, k))
            b |= std::uint64_t(1) << x;
    return b;
}

std::array<int, 6> ziehung(int r)
{
    std::array<int, 6> z{};
    // Reads draw record r and parses its six number fields.
    const QByteArrayView satz = core::modul().ziehungen.lesen(r);
    for (int i = 0; i < 6; ++i) {
        const core::SatzFeld f = core::ziehungsFeld::zahl(i + 1);
        z[i] = core::feldZahl(satz.sliced(f.ab, f.laenge));
    }
    return z;
}

ZF_POPCNT std::int64_t schleifeZaehlen(const pool::FilterWerte& f)
{
    constexpr int kFrei = 1 << 20;
    const core::Module1& m = core::modul();
    // The period is clamped to 1..number of draws, so a period outside the file never indexes past
    // it.
    const int von = std::max<int>(m.zeitraumVon, 1), bis = std::min<int>(m.zeitraumBis, m.ziehungen.anzahl());

    std::uint64_t bank = 0;
    // The loop stops at the first zero among f[1..5]. A value outside 1..63 sets bit 0, which no
    // tip's mask has, so `bank & ~mk` then rejects every tip.
    for (int k = 1; k <= 5 && f[pool::banker1] > 0 && f[k] != 0; ++k)
        bank |= f[k] >= 1 && f[k] <= 63 ? std::uint64_t(1) << f[k] : 1;
    int posVon[7] = {}, posBis[7] = {};
    for (int i = 1; i <= 6; ++i) {
        // A zero "from" value switches a position off; without a "to" value the upper bound is
        // kFrei, which lets every number through.
        posVon[i] = f[pool::posFromPlatz(i)] > 0 ? f[pool::posFromPlatz(i)] : 0;
        posBis[i] = f[pool::posFromPlatz(i)] > 0 && f[pool::posToPlatz(i)] > 0 ? f[pool::posToPlatz(i)] : kFrei;
    }
    const bool summeAn = f[pool::sumFrom] > 21 && f[pool::sumTo] < 255, querAn = f[pool::digitSumFrom] > 11 && f[pool::digitSumTo] < 64;
    const int summeBis = f[pool::sumTo] > 0 ? f[pool::sumTo] : kFrei, querBis = f[pool::digitSumTo] > 0 ? f[pool::digitSumTo] : kFrei;
    // A run limit below 1 becomes 6, the length of a whole tip, so that limit can never be
    // exceeded.
    const int zehner = f[pool::perDecadeMax], wechsel = f[pool::alternatingMax] >= 1 ? f[pool::alternatingMax] : 6;
    const int gerade = f[pool::evenRunMax] >= 1 ? f[pool::evenRunMax] : 6, ungerade = f[pool::oddRunMax] >= 1 ? f[pool::oddRunMax] : 6;
    const bool laeufe = f[pool::alternatingMax] >= 1 || f[pool::evenRunMax] >= 1 || f[pool::oddRunMax] >= 1;
    const int spalte = f[pool::sameColumnMax], einer = f[pool::sameLastDigitMax];
    const bool seiten = f[pool::leftSideMax] >= 1 || f[pool::rightSideMax] >= 1;
    const int links = f[pool::leftSideMax] >= 1 ? f[pool::leftSideMax] : 6, rechts = f[pool::rightSideMax] >= 1 ? f[pool::rightSideMax] : 6;
    const int bereichK = f[pool::spanCount], bereichW = f[pool::spanWidth];

    std::array<std::uint64_t, 5> zehnerBits{};
    for (int g = 0; g < 5; ++g)
        zehnerBits[g] = bits([](int x, int k) { return x <= 49 && x / 10 == k; }, g);
    std::array<std::uint64_t, 6> spaltenBits{};
    for (int c = 0; c < 6; ++c)
        spaltenBits[c] = bits([](int x, int k) { return (x - 1) % 6 == k; }, c);
    std::array<std::uint64_t, 10> einerBits{};
    for (int e = 0; e < 10; ++e)
        einerBits[e] = bits([](int x, int k) { return x % 10 == k; }, e);
    // The right side is columns 3..5 of a six-wide layout, (x-1)%6; bits above 45 also count as
    // right but never occur in a tip.
    const std::uint64_t rechtsBits = bits([](int x, int) { return x > 45 || (x - 1) % 6 >= 3; }, 0);
    const std::uint64_t niedrigBits = bits([](int x, int) { return x < 24; }, 0);
    const std::uint64_t geradeBits = bits([](int x, int) { return x % 2 == 0; }, 0);

    std::uint64_t letzte = 0;
    // The mask of the numbers of the period's last draw, built only when that draw exists in the
    // file.
    if (f[pool::lastDrawMax] > 0 && m.zeitraumBis >= 1 && m.zeitraumBis <= m.ziehungen.anzahl())
        for (int x : ziehung(m.zeitraumBis))
            letzte |= std::uint64_t(1) << x;

    // The low/even groups of the period by frequency; a tip's group must be among the first f[pool::topGroups].
    bool gruppeGut[7][7];
    {
        int anzahl[7][7] = {};
        for (int r = von; r <= bis; ++r) {
            int nd = 0, gr = 0;
            for (int x : ziehung(r)) {
                nd += x < 24;
                gr += x % 2 == 0;
            }
            // Counts each draw of the period by how many of its numbers are below 24 and how many
            // are even.
            ++anzahl[nd][gr];
        }
        std::vector<std::array<int, 3>> gruppen;
        for (int nd = 0; nd <= 6; ++nd)
            for (int gr = 0; gr <= 6; ++gr)
                if (anzahl[nd][gr] > 0)
                    gruppen.push_back({anzahl[nd][gr], nd, gr});
        // Sorted by frequency, descending; stable_sort keeps ties in ascending order of (low,
        // even), so the cut at topGroups is deterministic.
        std::stable_sort(gruppen.begin(), gruppen.end(), [](const auto& x, const auto& y) { return x[0] > y[0]; });
        for (auto& zeile : gruppeGut)
            std::fill(std::begin(zeile), std::end(zeile), f[pool::topGroups] <= 0);
        for (int p = 0; p < static_cast<int>(gruppen.size()) && p < f[pool::topGroups]; ++p)
            gruppeGut[gruppen[p][1]][gruppen[p][2]] = true;
    }

    // Drawn rows by colex rank: C(x1 - 1, 1) + ... + C(x6 - 1, 6).
    std::uint32_t binom[46][7] = {};
    // Pascal's rule with binom[c][0] = 1, and row 0 leaving everything but binom[0][0] at zero.
    for (int c = 0; c <= 45; ++c) {
        binom[c][0] = 1;
        for (int j = 1; j <= 6 && c > 0; ++j)
            binom[c][j] = binom[c - 1][j - 1] + binom[c - 1][j];
    }
    // Colex rank of an ascending tip. 1,2,3,4,5,6 gives 0; 1,2,3,4,5,7 gives binom[6][6] = 1; the
    // largest rank, 8,145,059, still fits the bitset below.
    auto rang = [&](const int* t) {
        std::uint32_t r = 0;
        for (int j = 1; j <= 6; ++j)
            r += binom[t[j] - 1][j];
        return r;
    };
    const bool ohneGezogene = m.ohneGezogene;
    std::vector<std::uint64_t> gezogen(8145060 / 64 + 1);
    if (ohneGezogene)
        for (int r = von; r <= bis; ++r) {
            const std::array<int, 6> z = ziehung(r);
            const int t[7] = {0, z[0], z[1], z[2], z[3], z[4], z[5]};
            const std::uint32_t k = rang(t);
            gezogen[k / 64] |= std::uint64_t(1) << (k % 64);
        }

    const bool bankAn = f[pool::banker1] > 0, posAn = posVon[1] + posVon[2] + posVon[3] + posVon[4] + posVon[5] + posVon[6] > 0;
    const bool paare = f[pool::twoPairs] == 1, drillinge = f[pool::triplets] == 1, gruppenAn = f[pool::topGroups] > 0;
    const int summeVon = f[pool::sumFrom], querVon = f[pool::digitSumFrom], letzteMax = f[pool::lastDrawMax];
    // The criteria are checked in a fixed order, and each returns false as soon as it fails; later
    // checks only see tips that passed the earlier ones.
    auto nimmt = [&](std::uint64_t mk, const int* t) __attribute__((always_inline)) {
        if (bankAn && (bank & ~mk))
            return false;
        for (int i = 1; i <= 6 && posAn; ++i)
            if (posVon[i] && (t[i] < posVon[i] || t[i] > posBis[i]))
                return false;
        if (summeAn) {
            const int summe = t[1] + t[2] + t[3] + t[4] + t[5] + t[6];
            if (summe < summeVon || summe > summeBis)
                return false;
        }
        if (querAn) {
            int q = 0;
            for (int i = 1; i <= 6; ++i)
                q += t[i] / 10 + t[i] % 10;
            if (q < querVon || q > querBis)
                return false;
        }
        if (paare) {
            // Bit x of p is set when both x and x+1 are drawn. A tip is rejected when p has a bit
            // other than its lowest and the one right above it: 3,4,10,11 gives bits 3 and 10 and
            // is rejected, while 3,4,5 gives bits 3 and 4 and is left to the triplet test.
            const std::uint64_t p = mk & (mk >> 1);
            if (std::popcount(p) >= 2 && (p & (p - 1) & ~((p & (~p + 1)) << 1)))
                return false;
        }
        if (drillinge && (mk & (mk >> 1) & (mk >> 2)))
            return false;
        for (int i = 0; i < 5 && zehner > 0; ++i)
            if (std::popcount(mk & zehnerBits[i]) > zehner)
                return false;
        int w = 1, g = 0, u = 0;
        // w counts the current run of alternating parity, g the even run and u the odd run. For
        // example 2,4,6 reaches g = 3, which is rejected when evenRunMax is 2.
        for (int i = 1; i <= 6 && laeufe; ++i) {
            const bool ge = t[i] % 2 == 0;
            w = i > 1 && ge != (t[i - 1] % 2 == 0) ? w + 1 : 1;
            g = ge ? g + 1 : 0;
            u = ge ? 0 : u + 1;
            if (w > wechsel || g > gerade || u > ungerade)
                return false;
        }
        if (letzteMax > 0 && std::popcount(mk & letzte) > letzteMax)
            return false;
        for (int c = 0; c < 6 && spalte >= 1; ++c)
            if (std::popcount(mk & spaltenBits[c]) > spalte)
                return false;
        // Each window of bereichK consecutive numbers has to span more than bereichW. With K = 3
        // and W = 4, 10,12,14 spans 4 and is rejected.
        for (int i = 1; bereichK >= 1 && i + bereichK - 1 <= 6; ++i)
            if (t[i + bereichK - 1] - t[i] <= bereichW)
                return false;
        for (int e = 0; e < 10 && einer >= 1; ++e)
            if (std::popcount(mk & einerBits[e]) > einer)
                return false;
        if (seiten && (std::popcount(mk & ~rechtsBits) > links || std::popcount(mk & rechtsBits) > rechts))
            return false;
        // The tip's group is its count of numbers below 24 and its count of even numbers, the same
        // key as when the draws were counted.
        if (gruppenAn && !gruppeGut[std::popcount(mk & niedrigBits)][std::popcount(mk & geradeBits)])
            return false;
        if (ohneGezogene) {
            const std::uint32_t k = rang(t);
            if (gezogen[k / 64] >> (k % 64) & 1)
                return false;
        }
        return true;
    };

    std::int64_t angenommen = 0;
    int t[7] = {};
    for (t[1] = 1; t[1] <= 40; ++t[1])
        for (t[2] = t[1] + 1; t[2] <= 41; ++t[2])
            for (t[3] = t[2] + 1; t[3] <= 42; ++t[3])
                for (t[4] = t[3] + 1; t[4] <= 43; ++t[4])
                    for (t[5] = t[4] + 1; t[5] <= 44; ++t[5]) {
                        // The mask of the first five numbers is built once per prefix, and the
                        // sixth bit is added in the innermost loop.
                        std::uint64_t mk = 0;
                        for (int i = 1; i <= 5; ++i)
                            mk |= std::uint64_t(1) << t[i];
                        for (t[6] = t[5] + 1; t[6] <= 45; ++t[6])
                            angenommen += nimmt(mk | std::uint64_t(1) << t[6], t);
                    }
    return angenommen;
}

void vollesSystem(benchmark::State& state, pool::FilterWerte filter, bool ohneGezogene, std::string name)
{
    ohneGezogeneSetzen(ohneGezogene);
    benchhilfe::programm(state, name, [&] { return programmZaehlen(filter); });
    // The counter records how many tips were checked, not how many were accepted.
    state.counters["Tipps"] = 8145060;
}

void vollesSystemSchleife(benchmark::State& state, pool::FilterWerte filter, bool ohneGezogene, std::string name)
{
    ohneGezogeneSetzen(ohneGezogene);
    benchhilfe::schleife(state, name, [&] { return schleifeZaehlen(filter); });
}

} // namespace

// Registers the program's case and the plain loop under the same name, so the output shows them
// side by side.
#define FILTER_FALL(name, filter, ohneGezogene)                                                                   \
    BENCHMARK_CAPTURE(vollesSystem, name, filter, ohneGezogene, #name)->Unit(benchmark::kMillisecond);          \
    BENCHMARK_CAPTURE(vollesSystemSchleife, name, filter, ohneGezogene, #name)->Unit(benchmark::kMillisecond)

FILTER_FALL(alle_Kriterien_und_ohneGezogene, benchhilfe::vollerFilter(), true);
FILTER_FALL(alle_Kriterien_ausser_Bankzahl, benchhilfe::ohneBankzahl(), true);
// Empty filter values leave only the test against drawn rows.
FILTER_FALL(nur_ohneGezogene, pool::FilterWerte{}, true);

int main(int argc, char** argv)
{
    // Without a preparation step only the draws file is installed, which is all the filter needs.
    return benchhilfe::mitEchtenZiehungen(argc, argv);
}
