/*
 * Accumulates per-position sums and per-number counts over the selected draws. From these it
 * derives the rounded position averages, the expected count per number and the numbers drawn less
 * often than that.
 */
#include "stats/numbers/durchschnitt.h"

#include "core/format.h"

#include <cmath>

namespace stats {

Durchschnitt durchschnitt(const Periode& p)
{
    Durchschnitt d;
    d.n = p.n();
    d.N = p.zahlenJeTipp;
    d.hoechste = p.hoechsteZahl;
    for (int k = 1; k <= p.n(); ++k) {
        const core::Zahlen& z = p.gezogen(k).zahlen;
        if (z[7] > 0)
            ++d.mitSieben;
        // The Zusatzzahl, the stars and the Traumzahl enter S(6) or S(7) alone.
        for (std::size_t pos = 1; pos <= 7; ++pos) {
            // All seven positions are summed, but only the first N main numbers within
            // 1..kGroessteZahl are counted.
            d.summe[pos] += z[pos];
            if (pos <= static_cast<std::size_t>(d.N) && z[pos] >= 1 && z[pos] <= core::kGroessteZahl)
                ++d.anzahl[static_cast<std::size_t>(z[pos])];
        }
    }
    return d;
}

namespace {
QString gerundet(double wert)
{
    // Halves to the even neighbour (the default rounding mode).
    return QString::number(static_cast<long long>(std::nearbyint(wert)));
}
} // namespace

std::array<QString, 8> durchschnittZellen(const Durchschnitt& d)
{
    std::array<QString, 8> t;
    if (d.n <= 0)
        return t;
    for (std::size_t p = 1; p <= 6; ++p)
        t[p] = gerundet(static_cast<double>(d.summe[p]) / d.n);
    // Cell 7 divides by the draws that have a seventh number, not by n.
    if (d.summe[7] > 0 && d.mitSieben > 0)
        t[7] = gerundet(static_cast<double>(d.summe[7]) / d.mitSieben);
    return t;
}

double erwartung(const Durchschnitt& d)
{
    // For example n = 100, N = 6 and hoechste = 45 give 13.33; a highest number of 0 gives 0.
    return d.hoechste > 0 ? static_cast<double>(d.n) * d.N / d.hoechste : 0.0;
}

QString erwartungText(const Durchschnitt& d)
{
    return d.n > 0 ? core::formatMaske(erwartung(d), QStringLiteral("#0.00")) : QString();
}

std::vector<int> unterDurchschnitt(const Durchschnitt& d)
{
    std::vector<int> v;
    if (d.n <= 0)
        return v;
    const double e = erwartung(d);
    // The loop is bounded by both the game's highest number and the array size.
    for (int i = 1; i <= d.hoechste && i <= core::kGroessteZahl; ++i)
        if (d.anzahl[static_cast<std::size_t>(i)] < e)
            v.push_back(i);
    return v;
}

} // namespace stats
