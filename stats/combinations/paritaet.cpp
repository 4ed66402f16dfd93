/*
 * Derives the even/odd patterns of each selected draw's main numbers and files the draws into two
 * rows of columns 3..6 for the three modes. It also gives the proposal for one row's counts. The
 * helpers return per-draw lengths or bit sets, which paritaetZaehlen maps onto the cells.
 */
#include "stats/combinations/paritaet.h"

#include "core/format.h"

namespace stats {

namespace {
bool gerade(int z)
{
    return z % 2 == 0;
}
} // namespace

QString paritaetText(const core::Zahlen& z, int m)
{
    QString s;
    for (int i = 1; i <= m; ++i)
        s += gerade(z[static_cast<std::size_t>(i)]) ? QLatin1Char('2') : QLatin1Char('1');
    return s;
}

int abwechselndLaenge(const core::Zahlen& z, int m)
{
    // The longest stretch in which neighbours differ in parity.
    int laengste = 1, laenge = 1;
    for (int i = 2; i <= m; ++i) {
        // Example: 1 4 7 10 alternates odd, even, odd, even, so the stretch reaches 4.
        laenge = gerade(z[static_cast<std::size_t>(i)]) != gerade(z[static_cast<std::size_t>(i - 1)]) ? laenge + 1 : 1;
        laengste = std::max(laengste, laenge);
    }
    return laengste >= 3 ? laengste : 0;
}

unsigned laeufe(const core::Zahlen& z, int m, bool gesucht)
{
    int laengste = 0, laenge = 0;
    for (int i = 1; i <= m; ++i) {
        laenge = gerade(z[static_cast<std::size_t>(i)]) == gesucht ? laenge + 1 : 0;
        laengste = std::max(laengste, laenge);
    }
    unsigned bits = 0;
    // Every length from 3 up to the longest run is set, so a run of five counts under columns 3, 4
    // and 5.
    for (int k = 3; k <= laengste; ++k)
        bits |= 1u << k;
    return bits;
}

ParitaetErgebnis paritaetZaehlen(const Periode& p, ParitaetModus modus)
{
    const int m = p.zahlenJeTipp;
    ParitaetErgebnis::Treffer treffer;
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& d = p.gezogen(i);
        unsigned zeile[3] = {0, 0, 0};
        switch (modus) {
        case ParitaetModus::Abwechselnd:
            if (const int k = abwechselndLaenge(d.zahlen, m))
                zeile[1] = 1u << k;
            break;
        case ParitaetModus::Nachfolgend:
            zeile[1] = laeufe(d.zahlen, m, true);
            zeile[2] = laeufe(d.zahlen, m, false);
            break;
        case ParitaetModus::Absolut: {
            int e = 0;
            for (int j = 1; j <= m; ++j)
                e += gerade(d.zahlen[static_cast<std::size_t>(j)]) ? 1 : 0;
            // The draw has e even and m - e odd numbers; each side counts only from 3 upward.
            if (e >= 3)
                zeile[1] = 1u << e;
            if (m - e >= 3)
                zeile[2] = 1u << (m - e);
            break;
        }
        }
        // Only columns 3..6 are kept; a bit above 6 drops out.
        for (int r = 1; r <= 2; ++r)
            for (int k = 3; k <= 6; ++k)
                if (zeile[r] & (1u << k))
                    treffer[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)].push_back(d.satz);
    }
    return ParitaetErgebnis::aus(std::move(treffer));
}

QString paritaetVorschlag(const std::array<int, 7>& zeile, int n, int m)
{
    const double t = 0.1 * n;
    // The highest column is tried first. Example n = 40, threshold 4: column 6 holds 1 and column
    // 5 holds 4, so the proposal is 5. zeile has seven slots, so m must be at most 6.
    for (int k = m; k >= 3; --k)
        if (zeile[static_cast<std::size_t>(k)] >= t)
            return QString::number(k);
    return core::strZahl(m);
}

} // namespace stats
