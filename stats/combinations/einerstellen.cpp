#include "stats/combinations/einerstellen.h"

#include "core/format.h"

namespace stats {

unsigned einerKategorien(const core::Zahlen& z, int p)
{
    // Per last digit a 3-bit count packed into one word: no table to clear per draw.
    std::uint32_t anzahl = 0;
    unsigned ziffer[8] = {};
    for (int a = 1; a <= p; ++a) {
        // The last character of Str(n): the units digit (numbers are never negative).
        ziffer[a] = (static_cast<unsigned>(z[static_cast<std::size_t>(a)]) % 10u) * 3u;
        anzahl += 1u << ziffer[a];
    }
    unsigned bits = 0;
    for (int a = 1; a <= p; ++a)
        bits |= 1u << ((anzahl >> ziffer[a]) & 7u);
    return bits & 0b111100u; // categories 2..5
}

EinerErgebnis einerstellen(const Periode& p, int positionen)
{
    // One pass: each draw's categories at once, its hits in draw order per category.
    std::array<std::vector<int>, 8> treffer;
    for (int k = 2; k <= 5; ++k)
        treffer[static_cast<std::size_t>(k)].reserve(static_cast<std::size_t>(p.n()));
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& d = p.gezogen(i);
        const unsigned bits = einerKategorien(d.zahlen, positionen);
        if (bits == 0)
            continue;
        for (int k = 2; k <= 5; ++k)
            if (bits & (1u << k))
                treffer[static_cast<std::size_t>(k)].push_back(d.satz);
    }
    return kategorienSammeln(treffer, 5);
}

QString einerVorschlag(const std::array<int, 8>& anzahl, int n, int zahlenJeTipp)
{
    return zehntelVorschlag(anzahl, 2, 5, n, core::strZahl(zahlenJeTipp));
}

} // namespace stats
