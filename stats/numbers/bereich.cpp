/*
 * Derives per-draw values over a Periode and gives them back as 1-based lists with index 0 unused.
 * kleinsteSpanne finds the narrowest window of k neighbouring numbers. letzte54 lists a value
 * function over the most recent draws, ordered by value or by date. spannenVorschlag sorts the
 * smallest spans of all selected draws and picks a low entry as the proposal.
 */
#include "stats/numbers/bereich.h"

#include "core/format.h"
#include "core/sort.h"

#include <algorithm>

namespace stats {

int kleinsteSpanne(const core::Zahlen& z, int N, int k)
{
    int kleinste = 0;
    // The windows are j..j+k-1 for j = 1..N+1-k. For example 3, 7, 12, 20, 31, 40 with k = 3 gives
    // spans 9, 13, 19 and 20 and returns 9. With k > N no window exists and 0 is returned.
    for (int j = 1; j <= N + 1 - k; ++j) {
        const int d = z[static_cast<std::size_t>(j + k - 1)] - z[static_cast<std::size_t>(j)];
        if (j == 1 || d < kleinste)
            kleinste = d;
    }
    return kleinste;
}

std::vector<ListenEintrag> letzte54(const Periode& p, const std::function<int(const core::Zahlen&)>& wert, int modus)
{
    const int n = p.n();
    const int m = n > 53 ? 54 : n;
    // Size 1 keeps index 0 empty, so the draws land at 1..m.
    core::IntListe werte(1);
    core::TextListe daten(1);
    for (int k = n - m + 1; k <= n; ++k) {
        const PeriodenZiehung& z = p.gezogen(k);
        werte.push_back(static_cast<std::int16_t>(wert(z.zahlen)));
        daten.push_back(QString::number(z.schluessel).rightJustified(8, QLatin1Char('0')));
    }
    // Free entries of the 54 (value 0, empty date) would sort first and stay
    // unshown: sorting the m filled ones gives the same lines.
    if (m > 0) {
        if (modus == 1)
            core::sortierenAufText(werte, daten, m - 1);
        else
            core::sortierenNachText(werte, daten, m - 1);
    }
    std::vector<ListenEintrag> r;
    for (int i = 1; i <= m; ++i) {
        if (werte[static_cast<std::size_t>(i)] <= 0)
            continue;
        const QString& d = daten[static_cast<std::size_t>(i)];
        // The key is padded to eight digits as "yyyymmdd" and rebuilt as day, month and two-digit
        // year.
        r.push_back({werte[static_cast<std::size_t>(i)], d.mid(6, 2) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.mid(2, 2)});
    }
    return r;
}

QString letzteText(int n)
{
    return QStringLiteral("letzten") + core::strZahl(n > 53 ? 54 : n);
}

int spannenVorschlag(const Periode& p, int k)
{
    const int n = p.n();
    if (n == 0)
        return -1;
    core::IntListe werte(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        werte[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(kleinsteSpanne(p.gezogen(i).zahlen, p.zahlenJeTipp, k));
    core::sortierenAuf(werte, n - 1);
    // This is the truncated tenth of n. n = 25 gives q = 2, the second smallest span; n = 5 gives
    // 0, which is raised to 1, the smallest.
    const int q = std::max(1, static_cast<int>(n * 0.1));
    return werte[static_cast<std::size_t>(q)];
}

} // namespace stats
