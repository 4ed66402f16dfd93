/*
 * Classifies each selected draw by neighbour pairs and triplets and records the draws per
 * category. It also counts runs of consecutive numbers by start number for the runs grid.
 * paerchenKategorien gives a bit set per draw that paerchenZaehlen turns into counts and hit
 * lists. folgenZaehlen feeds folgenZellen, which orders the runs and assigns grid cells.
 */
#include "stats/combinations/paerchen.h"

#include "core/format.h"
#include "core/gameprofile.h"

#include <algorithm>
#include <numeric>

namespace stats {

unsigned paerchenKategorien(const core::Zahlen& z, int m)
{
    auto zahl = [&z](int i) { return static_cast<int>(z[static_cast<std::size_t>(i)]); };
    // Bit a: a neighbour pair at positions (a, a + 1).
    unsigned paar = 0;
    // Example: 4 5 9 20 21 30 sets bits 1 and 4 of paar.
    for (int a = 1; a < m; ++a)
        if (zahl(a + 1) == zahl(a) + 1)
            paar |= 1u << a;
    unsigned bits = 0;
    if (paar)
        bits |= 1u << 1;
    // Two pairs at separate positions: (a, a + 1) and (b, b + 1) with b >= a + 2.
    for (int a = 1; a < m && !(bits & 4u); ++a)
        if (paar & (1u << a))
            for (int b = a + 2; b < m; ++b)
                if (paar & (1u << b)) {
                    // Once found, the outer loop's condition ends the search. Pairs at a and a + 1
                    // share a number (4 5 6), which is why b starts at a + 2.
                    bits |= 1u << 2;
                    break;
                }
    // In ascending numbers without repeats, z[i + 2] = z[i] + 2 means three consecutive numbers,
    // e.g. 7 8 9.
    for (int i = 1; i + 2 <= m; ++i)
        if (zahl(i + 2) == zahl(i) + 2) {
            bits |= 1u << 3;
            break;
        }
    return bits;
}

PaerchenErgebnis paerchenZaehlen(const Periode& p)
{
    PaerchenErgebnis e;
    std::array<std::vector<int>, 4> treffer;
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& d = p.gezogen(i);
        const unsigned bits = paerchenKategorien(d.zahlen, p.zahlenJeTipp);
        // A draw can land in several categories; a triplet also sets bit 1.
        for (int k = 1; k <= 3; ++k)
            if (bits & (1u << k))
                treffer[static_cast<std::size_t>(k)].push_back(d.satz);
    }
    for (int k = 1; k <= 3; ++k) {
        e.anzahl[static_cast<std::size_t>(k)] = static_cast<int>(treffer[static_cast<std::size_t>(k)].size());
        e.treffer.setzen(k, std::move(treffer[static_cast<std::size_t>(k)]));
    }
    return e;
}

QString paerchenBewertung(int anzahl, int n)
{
    // The test is strictly above: with n = 50, a count of 5 gives Nein and 6 gives Ja.
    return anzahl > 0.1 * n ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

std::array<int, core::kZahlPlaetze> folgenZaehlen(const Periode& p, int s)
{
    std::array<int, core::kZahlPlaetze> anzahl{};
    const int m = p.zahlenJeTipp;
    for (int i = 1; i <= p.n(); ++i) {
        const core::Zahlen& z = p.gezogen(i).zahlen;
        for (int j = 1; j + s <= m; ++j) {
            const int a = z[static_cast<std::size_t>(j)];
            // Equal end values at distance s force the positions between to hold consecutive
            // numbers. So 4 5 6 7 with s = 2 counts under start 4 and under start 5.
            if (a >= 1 && a <= core::kGroessteZahl && a + s == z[static_cast<std::size_t>(j + s)])
                ++anzahl[static_cast<std::size_t>(a)];
        }
    }
    return anzahl;
}

std::vector<FolgenZelle> folgenZellen(const std::array<int, core::kZahlPlaetze>& anzahl, int s, int hoechsteZahl, int modus, int spielArt)
{
    std::vector<int> start(static_cast<std::size_t>(std::max(0, hoechsteZahl - s)));
    std::iota(start.begin(), start.end(), 1);
    if (modus == 1)
        std::stable_sort(start.begin(), start.end(), [&anzahl](int a, int b) {
            return anzahl[static_cast<std::size_t>(a)] > anzahl[static_cast<std::size_t>(b)];
        });
    std::vector<FolgenZelle> zellen;
    int c = 0;
    for (int a : start) {
        const int n = anzahl[static_cast<std::size_t>(a)];
        if (n <= 0)
            continue;
        ++c;
        // Cells are numbered over the filled runs only, and the game's gap cell is stepped over. A
        // gap of 0 never matches, because c is at least 1 here.
        if (c == core::folgenLuecke(spielArt))
            ++c;
        FolgenZelle z;
        z.zelle = c;
        for (int i = 0; i <= s; ++i)
            z.folge += core::formatMaske(a + i, QStringLiteral("0# "));
        z.anzahl = core::formatMaske(n, QStringLiteral("#### x"));
        zellen.push_back(z);
    }
    return zellen;
}

} // namespace stats
