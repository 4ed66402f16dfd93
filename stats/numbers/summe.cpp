/*
 * Works out the sum or digit sum of each selected draw, keeps the extremes and their records, and
 * derives the average and the filter proposal from the sorted values. summen() fills a
 * SummenErgebnis that summenDurchschnitt() and summenVorschlag() then read.
 */
#include "stats/numbers/summe.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/sort.h"

#include <algorithm>

namespace stats {

int summenWert(const core::Zahlen& z, int N, int modus)
{
    int s = 0;
    for (int pos = 1; pos <= N; ++pos) {
        const int v = z[static_cast<std::size_t>(pos)];
        // Mode 2 adds the tens and units digits, so 45 gives 9 and 7 gives 7.
        s += modus == 1 ? v : v / 10 + v % 10;
    }
    return s;
}

std::pair<int, int> moeglicheSummen(int spielArt, int modus)
{
    return modus == 1 ? core::summenBereich(spielArt) : core::quersummenBereich(spielArt);
}

SummenErgebnis summen(const Periode& p, int modus)
{
    SummenErgebnis e;
    e.n = p.n();
    e.sortiert.assign(static_cast<std::size_t>(e.n) + 1, 0);
    const auto [wenigste, meiste] = moeglicheSummen(p.spielArt, modus);
    // The lowest value starts at the greatest possible value and the highest at the least. Both
    // records start at the first draw, so a first draw lying at a bound still stays recorded
    // because the comparisons below are strict.
    e.niedrigste = meiste;
    e.hoechste = wenigste;
    if (e.n > 0)
        e.niedrigsteSatz = e.hoechsteSatz = p.gezogen(1).satz;
    for (int k = 1; k <= e.n; ++k) {
        const PeriodenZiehung& z = p.gezogen(k);
        const int v = summenWert(z.zahlen, p.zahlenJeTipp, modus);
        e.sortiert[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(v);
        e.gesamt += v;
        if (v > e.hoechste) {
            e.hoechste = v;
            e.hoechsteSatz = z.satz;
        }
        if (v < e.niedrigste) {
            e.niedrigste = v;
            e.niedrigsteSatz = z.satz;
        }
    }
    if (e.n > 0)
        core::sortierenAuf(e.sortiert, e.n - 1);
    return e;
}

QString summenDurchschnitt(const SummenErgebnis& e)
{
    return e.n > 0 ? core::formatMaske(static_cast<double>(e.gesamt) / e.n, QStringLiteral("#00.00")) : QString();
}

std::pair<QString, QString> summenVorschlag(const SummenErgebnis& e)
{
    if (e.n <= 0)
        return {};
    // For n = 100 q is 5, giving entries 5 and 95. For n = 10, Int(0.5) is 0, raised to 1, giving
    // entries 1 and 9. For n = 1 both indices clamp to 1.
    const int q = std::max(1, static_cast<int>(e.n * 0.05));
    return {core::strZahl(static_cast<int>(e.sortiert[static_cast<std::size_t>(q)])),
            core::strZahl(static_cast<int>(e.sortiert[static_cast<std::size_t>(std::max(1, e.n - q))]))};
}

} // namespace stats
