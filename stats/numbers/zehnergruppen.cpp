/*
 * Sorts each selected draw's main numbers into five groups twice, once by the window's rule and
 * once by the filter engine's. For each group it then tallies the draws by how many numbers landed
 * in it. zehnerVorschlag reads such a table back into a proposed count.
 */
#include "stats/numbers/zehnergruppen.h"

#include "core/gameprofile.h"

namespace stats {

int fensterGruppe(int zahl, int spielArt)
{
    if (zahl < 1)
        return 0;
    if (core::hatTraumzahl(spielArt))
        return std::min((zahl - 1) / 8 + 1, 5);
    // 9 gives group 1, 10 gives 2, and 40 or more is capped at 5.
    return std::min(zahl / 10 + 1, 5);
}

int filterGruppe(int zahl)
{
    return zahl >= 1 && zahl <= 49 ? zahl / 10 + 1 : 0;
}

namespace {
void zaehlen(GruppenTabelle& t, const std::array<int, 6>& je, int N)
{
    // Group 0 (numbers out of range) and counts of 0 are never tallied, so a row only holds c =
    // 1..N.
    for (std::size_t g = 1; g <= 5; ++g)
        if (je[g] >= 1 && je[g] <= N)
            ++t[g][static_cast<std::size_t>(je[g])];
}
} // namespace

ZehnerErgebnis zehnerGruppen(const Periode& p)
{
    ZehnerErgebnis e;
    const int N = p.zahlenJeTipp;
    for (int k = 1; k <= p.n(); ++k) {
        const core::Zahlen& z = p.gezogen(k).zahlen;
        std::array<int, 6> fenster{};
        std::array<int, 6> filter{};
        for (int pos = 1; pos <= N; ++pos) {
            const int v = z[static_cast<std::size_t>(pos)];
            ++fenster[static_cast<std::size_t>(fensterGruppe(v, p.spielArt))];
            ++filter[static_cast<std::size_t>(filterGruppe(v))];
        }
        zaehlen(e.tabelle, fenster, N);
        zaehlen(e.filter, filter, N);
    }
    return e;
}

int zehnerVorschlag(const GruppenTabelle& t, int n, int N)
{
    for (int c = 1; c <= N; ++c) {
        int s = 0;
        for (std::size_t g = 1; g <= 5; ++g)
            s += t[g][static_cast<std::size_t>(c)];
        // With n = 50 the bound is 5: if counts 1 and 2 reach it but count 3 totals 4, the
        // proposal is 2.
        if (static_cast<double>(s) < static_cast<double>(n) * 0.1)
            return c - 1;
    }
    return N;
}

} // namespace stats
