/*
 * Tallies, for one chosen number X, which numbers stood at the same position in the next selected
 * draw, and turns that tally into list lines. nachfolgende builds the per-number counts.
 * nachfolgendeZeilen keeps only the non-zero entries and, in modus 2, reorders them by count.
 */
#include "stats/combinations/nachfolgend.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/sort.h"

namespace stats {

std::array<std::int16_t, core::kZahlPlaetze> nachfolgende(const Periode& p, int x)
{
    std::array<std::int16_t, core::kZahlPlaetze> h{};
    // No drawn number is below 1, so X < 1 gives all zeros.
    if (x < 1)
        return h;
    // Stops before the last draw, which has no successor.
    for (int i = 1; i < p.n(); ++i) {
        const core::Zahlen& z = p.gezogen(i).zahlen;
        for (int j = 1; j <= p.zahlenJeTipp; ++j) {
            if (z[static_cast<std::size_t>(j)] != x)
                continue;
            const int y = p.gezogen(i + 1).zahlen[static_cast<std::size_t>(j)];
            if (y >= 1 && y <= core::kGroessteZahl)
                ++h[static_cast<std::size_t>(y)];
            // Only the first position holding X is followed up.
            break;
        }
    }
    return h;
}

QStringList nachfolgendeZeilen(const std::array<std::int16_t, core::kZahlPlaetze>& haeufigkeit, int hoechste, int modus)
{
    // The two arrays run in parallel, and the sort receives nummern too, so each number moves with
    // its count. Index 0 is unused in both.
    core::IntListe werte(haeufigkeit.begin(), haeufigkeit.begin() + hoechste + 1);
    core::IntListe nummern(static_cast<std::size_t>(hoechste) + 1);
    for (int i = 1; i <= hoechste; ++i)
        nummern[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    if (modus == 2 && hoechste > 0)
        core::sortierenAbZahl(werte, nummern, hoechste - 1);
    QStringList zeilen;
    for (int i = 1; i <= hoechste; ++i)
        if (werte[static_cast<std::size_t>(i)] > 0)
            zeilen.push_back(core::formatMaske(static_cast<int>(nummern[static_cast<std::size_t>(i)]), QStringLiteral("## = "))
                             + core::formatMaske(static_cast<int>(werte[static_cast<std::size_t>(i)]), QStringLiteral("#### x")));
    return zeilen;
}

} // namespace stats
