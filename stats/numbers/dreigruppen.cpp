/*
 * Sorts each selected draw's main numbers into three configured ranges and turns the per-draw
 * counts into six draw tallies and per-range totals. The results are formatted as label texts, and
 * bereichEnter judges an upper bound typed for range 1 or 2.
 */
#include "stats/numbers/dreigruppen.h"

#include "core/format.h"

namespace stats {

int bereichVon(const Bereiche& b, int zahl)
{
    // Ranges are tried in order 1..3, so overlapping bounds give the lower range. A range left at
    // 0..0 never matches a number from 1 up.
    for (int g = 1; g <= 3; ++g)
        if (zahl >= b.unten[static_cast<std::size_t>(g)] && zahl <= b.oben[static_cast<std::size_t>(g)])
            return g;
    return 0;
}

DreiGruppenErgebnis dreiGruppen(const Periode& p, const Bereiche& b, int N)
{
    DreiGruppenErgebnis e;
    // Which range each number falls into, once.
    std::array<int, core::kZahlPlaetze> bereich{};
    for (int z = 1; z <= core::kGroessteZahl; ++z)
        bereich[static_cast<std::size_t>(z)] = bereichVon(b, z);
    for (int k = 1; k <= p.n(); ++k) {
        const core::Zahlen& z = p.gezogen(k).zahlen;
        std::array<int, 4> c{};
        for (int pos = 1; pos <= p.zahlenJeTipp; ++pos) {
            const int v = z[static_cast<std::size_t>(pos)];
            // Numbers outside every range count into c[0], which no tally reads.
            if (v >= 1 && v <= core::kGroessteZahl)
                ++c[static_cast<std::size_t>(bereich[static_cast<std::size_t>(v)])];
        }
        // A single range needs at least N numbers, a pair exactly N. With N = 6, a draw split 4,
        // 2, 0 adds only to "1 + 2".
        e.ziehungen[0] += c[1] >= N;
        e.ziehungen[1] += c[1] + c[2] == N;
        e.ziehungen[2] += c[1] + c[3] == N;
        e.ziehungen[3] += c[2] >= N;
        e.ziehungen[4] += c[2] + c[3] == N;
        e.ziehungen[5] += c[3] >= N;
        for (int g = 1; g <= 3; ++g)
            e.summe[static_cast<std::size_t>(g)] += c[static_cast<std::size_t>(g)];
    }
    return e;
}

std::array<QString, 6> dreiGruppenTexte(const DreiGruppenErgebnis& e, const Bereiche& b)
{
    // The pair's second range: 2 for "1 + 2", 3 for "1 + 3" and "2 + 3".
    const std::array<int, 6> zweiter = {0, 2, 3, 0, 3, 0};
    std::array<QString, 6> t;
    for (std::size_t i = 0; i < 6; ++i) {
        if (e.ziehungen[i] <= 0)
            continue;
        // A pair whose second range has no upper bound above 0 stays empty.
        if (zweiter[i] > 0 && b.oben[static_cast<std::size_t>(zweiter[i])] <= 0)
            continue;
        t[i] = core::formatMaske(e.ziehungen[i], QStringLiteral(" ######0 "));
    }
    return t;
}

std::array<QString, 4> summenTexte(const DreiGruppenErgebnis& e, bool prozent)
{
    std::array<QString, 4> t;
    const std::int64_t alle = e.summe[1] + e.summe[2] + e.summe[3];
    for (std::size_t g = 1; g <= 3; ++g) {
        if (e.summe[g] <= 0)
            continue;
        // alle cannot be 0 here, since it includes summe[g], which is above 0.
        t[g] = prozent ? core::formatMaske(static_cast<double>(e.summe[g]) / static_cast<double>(alle), QStringLiteral(" ##0.00 % "))
                       : core::formatMaske(e.summe[g], QStringLiteral(" ##### "));
    }
    return t;
}

BereichEnter bereichEnter(int unten, int oben, int hoechste)
{
    // Oben is tested after Weiter and ignores the lower bound. With hoechste 45, bounds 1 and 15
    // give Weiter, any lower bound with 45 gives Oben, and 20 with 10 gives Falsch.
    if (unten < oben && oben < hoechste)
        return BereichEnter::Weiter;
    if (oben == hoechste)
        return BereichEnter::Oben;
    return BereichEnter::Falsch;
}

} // namespace stats
