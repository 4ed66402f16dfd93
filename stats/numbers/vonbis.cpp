/*
 * Summarises, for each tip position, the numbers drawn there over the selected draws. The values
 * of one position go into a 1-based list, are sorted, and are read by index for the extremes, both
 * strips and the proposed bounds. vonBisQ and streifenLaenge fix those indices from the draw count
 * n.
 */
#include "stats/numbers/vonbis.h"

#include "core/format.h"
#include "core/sort.h"

#include <algorithm>

namespace stats {

int vonBisQ(int n)
{
    // Truncates a tenth of n: n = 35 gives 3, and n = 5 gives 0, which is raised to 1.
    return std::max(1, static_cast<int>(n * 0.1));
}

int streifenLaenge(int n)
{
    return n < 21 ? n : 20;
}

std::vector<PositionsBereich> vonBis(const Periode& p)
{
    const int n = p.n();
    std::vector<PositionsBereich> r;
    if (n == 0)
        return r;
    r.resize(static_cast<std::size_t>(p.zahlenJeTipp) + 1);
    const int m = streifenLaenge(n);
    const int q = vonBisQ(n);
    core::IntListe werte(static_cast<std::size_t>(n) + 1);
    for (int pos = 1; pos <= p.zahlenJeTipp; ++pos) {
        for (int i = 1; i <= n; ++i)
            werte[static_cast<std::size_t>(i)] = p.gezogen(i).zahlen[static_cast<std::size_t>(pos)];
        core::sortierenAuf(werte, n - 1);
        auto wert = [&](int i) { return static_cast<int>(werte[static_cast<std::size_t>(i)]); };
        PositionsBereich& b = r[static_cast<std::size_t>(pos)];
        b.niedrigste = wert(1);
        b.hoechste = wert(n);
        for (int i = 1; i <= m; ++i)
            b.unten += core::strZahl(wert(i));
        for (int i = n - m + 1; i <= n; ++i)
            b.oben += core::strZahl(wert(i));
        b.vorschlagVon = wert(q);
        // With n = 35 and q = 3 the bounds are sorted entries 3 and 32; with n = 1 the index n - q
        // = 0 is raised to entry 1.
        b.vorschlagBis = wert(std::max(1, n - q));
    }
    return r;
}

} // namespace stats
