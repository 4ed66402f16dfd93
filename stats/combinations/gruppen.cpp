/*
 * Classes every draw record of the period by L, its count of low main numbers, and E, its count of
 * even ones. The counts go into a table that is turned into all (b + 1)^2 groups with captions,
 * then stably sorted by count. gruppenWerte formats the counts in that order, singly or as running
 * totals and as counts or shares. gruppenVorschlag walks the same order to find where the running
 * total first passes 90 % of the records.
 */
#include "stats/combinations/gruppen.h"

#include "core/format.h"
#include "core/gameprofile.h"

#include <algorithm>
#include <array>

namespace stats {

GruppenErgebnis gruppenZaehlen(const Periode& p)
{
    const int b = p.zahlenJeTipp;
    const int grenze = core::niedrigUnter(p.spielArt);
    // A 7 x 7 table covers L and E from 0 to 6, the most numbers per tip.
    std::array<std::array<int, 7>, 7> tabelle{};
    GruppenErgebnis e;
    for (const PeriodenZiehung& d : p.ziehungen) {
        int l = 0, g = 0;
        for (int i = 1; i <= b; ++i) {
            const int z = d.zahlen[static_cast<std::size_t>(i)];
            // A number counts as low when it lies below the game's limit from niedrigUnter.
            l += z < grenze ? 1 : 0;
            g += z % 2 == 0 ? 1 : 0;
        }
        ++tabelle[static_cast<std::size_t>(l)][static_cast<std::size_t>(g)];
        ++e.n;
    }
    // Groups are built with L in the outer loop and E in the inner one; stable_sort keeps this
    // order among equal counts.
    for (int l = 0; l <= b; ++l)
        for (int g = 0; g <= b; ++g) {
            Gruppe gr;
            gr.niedrig = l;
            gr.gerade = g;
            gr.anzahl = tabelle[static_cast<std::size_t>(l)][static_cast<std::size_t>(g)];
            gr.text = core::strZahl(l) + QLatin1Char('.') + core::strZahl(b - l) + QStringLiteral(" -") + core::strZahl(g) +
                      QLatin1Char('.') + core::strZahl(b - g);
            e.gruppen.push_back(gr);
        }
    std::stable_sort(e.gruppen.begin(), e.gruppen.end(), [](const Gruppe& a, const Gruppe& b) { return a.anzahl > b.anzahl; });
    return e;
}

std::vector<QString> gruppenWerte(const GruppenErgebnis& e, bool kumuliert, bool prozent)
{
    std::vector<QString> werte;
    int summe = 0;
    for (const Gruppe& g : e.gruppen) {
        // A group with count 0 gets an empty value and adds nothing to the running total; sorted
        // by count, such groups come last.
        if (g.anzahl <= 0) {
            werte.emplace_back();
            continue;
        }
        summe += g.anzahl;
        const int wert = kumuliert ? summe : g.anzahl;
        // Shares divide by e.n, which is above 0 whenever some group has a count.
        werte.push_back(prozent ? core::formatMaske(100.0 * wert / e.n, QStringLiteral("#0.00")) + QStringLiteral(" %")
                                : core::formatMaske(wert, QStringLiteral("###0 x")));
    }
    return werte;
}

QString gruppenVorschlag(const GruppenErgebnis& e)
{
    const int m = static_cast<int>(e.gruppen.size());
    // If the total never passes 90 %, k stays m + 1 and the result names all m groups.
    int k = m + 1;
    long long summe = 0;
    for (int i = 1; i <= m; ++i) {
        summe += e.gruppen[static_cast<std::size_t>(i - 1)].anzahl;
        // Example: n = 100 and counts 50, 30, 15: the total is 80 after two groups and 95 after
        // three, so k = 3 and the proposal is group 2.
        if (summe > 0.9 * e.n) {
            k = i;
            break;
        }
    }
    return QStringLiteral("Gruppe") + core::strZahl(k - 1);
}

} // namespace stats
