/*
 * Derives per-number recency figures from the selected draws of a period. zuletztGezogen fills a
 * Zuletzt with counts, gaps and last records; datumsAnsicht and faelligNumerisch turn it into
 * display cells, and ueberfaellig turns it into a ranked list. bewerten keeps its own counts and
 * gaps for the rating. Both passes walk the draws through gezogeneZahlen in ascending order, so
 * later draws overwrite earlier ones.
 */
#include "stats/numbers/zuletzt.h"

#include "core/datum.h"
#include "core/format.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace stats {

namespace {
// Calls f(zahl, k, draw) for every valid number at the first `positionen` places of
// selected draws 1..n, in order.
template <class F>
void gezogeneZahlen(const Periode& p, int positionen, F&& f)
{
    const int n = p.n();
    for (int k = 1; k <= n; ++k) {
        const PeriodenZiehung& d = p.gezogen(k);
        for (int pos = 1; pos <= positionen; ++pos) {
            const int zahl = d.zahlen[static_cast<std::size_t>(pos)];
            // Out-of-range entries are skipped, so every index passed to the callback fits the
            // per-number arrays.
            if (zahl >= 1 && zahl <= core::kGroessteZahl)
                f(zahl, k, d);
        }
    }
}

QString jjjjmmtt(const PeriodenZiehung& d)
{
    // Reads day, month and two-digit year from offsets 0, 3 and 6 of the first 8 characters and
    // joins them as yyyy, mm, dd, so the result sorts as text in date order.
    const QByteArrayView b(d.datum.data(), 8);
    const int jahr = core::jahrAusZweistellig(core::feldZahl(b.sliced(6, 2)));
    return QString::number(jahr) + QString::fromLatin1(b.sliced(3, 2)) + QString::fromLatin1(b.sliced(0, 2));
}
} // namespace

Zuletzt zuletztGezogen(const Periode& p, int positionen)
{
    Zuletzt z;
    z.datum.fill(QStringLiteral("........"));
    const int n = p.n();
    gezogeneZahlen(p, positionen, [&](int zahl, int k, const PeriodenZiehung& d) {
        ++z.anzahl[static_cast<std::size_t>(zahl)];
        // Draws come in ascending k, so the last one holding the number wins: with n = 10, draw 7
        // gives 3, and the last draw gives 0.
        z.luecke[static_cast<std::size_t>(zahl)] = n - k;
        z.satz[static_cast<std::size_t>(zahl)] = d.satz;
    });
    for (int zahl = 1; zahl <= core::kGroessteZahl; ++zahl)
        if (z.satz[static_cast<std::size_t>(zahl)] > 0)
            z.datum[static_cast<std::size_t>(zahl)] = jjjjmmtt(p.satz(z.satz[static_cast<std::size_t>(zahl)]));
    return z;
}

std::vector<ZuletztZelle> datumsAnsicht(const Periode& p, const Zuletzt& z, int modus)
{
    const int max = p.hoechsteZahl;
    std::vector<int> reihe(static_cast<std::size_t>(max) + 1, 0);
    std::iota(reihe.begin() + 1, reihe.end(), 1);
    if (modus == 2)
        std::stable_sort(reihe.begin() + 1, reihe.end(), [&](int a, int b) {
            return QString::compare(z.datum[static_cast<std::size_t>(a)], z.datum[static_cast<std::size_t>(b)]) < 0;
        });
    // The last record of the period with each date (the backward search stops there).
    QHash<int, int> letzterMitDatum;
    for (const PeriodenZiehung& d : p.ziehungen)
        letzterMitDatum.insert(d.schluessel, d.satz);
    std::vector<ZuletztZelle> zellen(static_cast<std::size_t>(max) + 1);
    for (int i = 1; i <= max; ++i) {
        const int zahl = reihe[static_cast<std::size_t>(i)];
        ZuletztZelle& c = zellen[static_cast<std::size_t>(i)];
        c.zahl = zahl;
        const QString& t = z.datum[static_cast<std::size_t>(zahl)];
        const int satz = z.satz[static_cast<std::size_t>(zahl)];
        if (satz == 0) {
            c.wert = t;
            continue;
        }
        // Rearranges yyyymmdd into dd.mm.yy.
        c.wert = t.mid(6, 2) + QLatin1Char('.') + t.mid(4, 2) + QLatin1Char('.') + t.mid(2, 2);
        // A key missing from the map falls back to the number's own record.
        const int r = letzterMitDatum.value(p.satz(satz).schluessel, satz);
        c.tooltip = QStringLiteral("gezogen vor") + core::strZahl(p.zeitraumBis - r) + QStringLiteral(" Runden");
    }
    return zellen;
}

std::vector<FaelligZelle> faelligNumerisch(const Periode& p, const Zuletzt& z)
{
    const int max = p.hoechsteZahl;
    std::vector<FaelligZelle> zellen(static_cast<std::size_t>(max) + 1);
    for (int i = 1; i <= max; ++i) {
        const int anzahl = z.anzahl[static_cast<std::size_t>(i)];
        if (anzahl < 1)
            continue;
        // Example: n = 20 with 4 draws gives an average of 5.0; a gap of 6 exceeds 5.5, so the
        // cell is red.
        const double schnitt = static_cast<double>(p.n()) / anzahl;
        const int luecke = z.luecke[static_cast<std::size_t>(i)];
        FaelligZelle& c = zellen[static_cast<std::size_t>(i)];
        c.zahl = QString::number(i);
        c.rot = luecke > schnitt + 0.5;
        c.wert = core::strZahl(luecke) + QStringLiteral(" > ") + core::formatMaske(schnitt, QStringLiteral("#0.0"));
    }
    return zellen;
}

std::vector<std::pair<int, int>> ueberfaellig(const Periode& p, const Zuletzt& z)
{
    std::vector<std::pair<int, int>> alle;
    for (int i = 1; i <= p.hoechsteZahl; ++i) {
        const int anzahl = z.anzahl[static_cast<std::size_t>(i)];
        int wert = 0;
        if (anzahl > 0)
            wert = static_cast<int>(std::nearbyint(z.luecke[static_cast<std::size_t>(i)] - static_cast<double>(p.n()) / anzahl));
        alle.emplace_back(i, wert);
    }
    std::stable_sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::pair<int, int>> ergebnis;
    for (const auto& e : alle)
        if (e.second > 0)
            ergebnis.push_back(e);
    return ergebnis;
}

Bewertung bewerten(const Periode& p, int positionen)
{
    Bewertung b;
    const int n = p.n();
    gezogeneZahlen(p, positionen, [&](int zahl, int k, const PeriodenZiehung&) {
        ++b.anzahl[static_cast<std::size_t>(zahl)];
        // Unlike zuletztGezogen, the last draw gives 1 here, so 0 means never drawn.
        b.luecke[static_cast<std::size_t>(zahl)] = n + 1 - k;
    });
    // Keeps the divisor at least 1 when the period has no highest number.
    const int max = std::max(p.hoechsteZahl, 1);
    // Example: n = 100, 6 positions and 45 numbers give 13.33, so 13 are expected; 10 draws and a
    // gap of 5 then rate 13 - 10 + 5 = 8.
    b.erwartet = static_cast<int>(std::nearbyint(static_cast<double>(n) * positionen / max));
    for (int i = 1; i <= p.hoechsteZahl; ++i)
        b.wert[static_cast<std::size_t>(i)] =
            b.erwartet - b.anzahl[static_cast<std::size_t>(i)] + b.luecke[static_cast<std::size_t>(i)];
    return b;
}

} // namespace stats
