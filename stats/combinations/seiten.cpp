/*
 * Counts, per selected draw, the main numbers on the left and right halves under either side rule.
 * It also derives the proposal from one row's counts.
 */
#include "stats/combinations/seiten.h"

#include "core/gameprofile.h"
#include "core/routines.h"

#include <algorithm>

namespace stats {

bool rechtsImFenster(int z, int spielArt, int hoechsteZahl)
{
    if (z < 1 || z > hoechsteZahl)
        return true;
    const int breite = core::tabellenBreite(spielArt);
    // This is the column of z in rows of width breite; the upper half of the columns counts as
    // right. With breite 6, number 3 is in column 2 (left) and number 4 in column 3 (right).
    return (z - 1) % breite >= breite / 2;
}

bool rechtsImFilter(int z)
{
    return core::rechteSeite(z);
}

SeitenErgebnis seitenZaehlen(const Periode& p, bool filterRegel)
{
    const int b = p.zahlenJeTipp;
    SeitenErgebnis::Treffer treffer;
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& d = p.gezogen(i);
        int r = 0;
        for (int j = 1; j <= b; ++j) {
            const int z = d.zahlen[static_cast<std::size_t>(j)];
            r += (filterRegel ? rechtsImFilter(z) : rechtsImFenster(z, p.spielArt, p.hoechsteZahl)) ? 1 : 0;
        }
        const int l = b - r;
        if (l >= 3)
            treffer[1][static_cast<std::size_t>(l)].push_back(d.satz);
        if (r >= 3)
            treffer[2][static_cast<std::size_t>(r)].push_back(d.satz);
    }
    return SeitenErgebnis::aus(std::move(treffer));
}

int seitenVorschlag(const std::array<int, 7>& zeile, int n, int b)
{
    const double grenze = 0.1 * n;
    for (int k = 3; k <= b; ++k)
        if (zeile[static_cast<std::size_t>(k)] < grenze)
            return std::max(3, k - 1);
    return 3;
}

} // namespace stats
