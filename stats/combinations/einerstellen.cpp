#include "stats/combinations/einerstellen.h"

#include "core/format.h"

namespace stats {

unsigned einerKategorien(const core::Zahlen& z, int p)
{
    int ziffer[8] = {};
    int anzahl[10] = {};
    for (int a = 1; a <= p; ++a) {
        // The last character of Str(n): the units digit.
        ziffer[a] = (z[static_cast<std::size_t>(a)] % 10 + 10) % 10;
        ++anzahl[ziffer[a]];
    }
    unsigned bits = 0;
    for (int a = 1; a <= p; ++a) {
        const int c = anzahl[ziffer[a]];
        if (c >= 2 && c <= 5)
            bits |= 1u << c;
    }
    return bits;
}

EinerErgebnis einerstellen(const Periode& p, int positionen)
{
    EinerErgebnis e;
    for (int k = 2; k <= 5; ++k)
        for (int i = 1; i <= p.n(); ++i) {
            const PeriodenZiehung& d = p.gezogen(i);
            if (einerKategorien(d.zahlen, positionen) & (1u << k)) {
                ++e.anzahl[static_cast<std::size_t>(k)];
                e.treffer.erfassen(k, d.satz);
            }
        }
    return e;
}

QString einerVorschlag(const std::array<int, 6>& anzahl, int n, int zahlenJeTipp)
{
    const double t = 0.1 * n;
    for (int i = 2; i <= 5; ++i)
        if (anzahl[static_cast<std::size_t>(i)] < t)
            return QString::number(i - 1);
    return core::strZahl(zahlenJeTipp);
}

} // namespace stats
