/*
 * Counts two kinds of draw categories, "exactly k numbers in one column" and "exactly r numbers
 * repeated from the previous selected draw". Each counter collects the record numbers of its hits
 * per category, and kategorienSammeln turns these into counts and a hit table. zehntelVorschlag
 * derives a proposal from the counts with the tenth rule.
 */
#include "stats/combinations/kategorien.h"

#include "core/format.h"

namespace stats {

QString zehntelVorschlag(const std::array<int, 8>& anzahl, int von, int bis, int n, const QString& standard)
{
    // Example: n = 50 gives t = 5; with category 2 at 20 and category 3 at 4, category 3 is the
    // first below t and "2" is returned.
    const double t = 0.1 * n;
    for (int i = von; i <= bis; ++i)
        if (anzahl[static_cast<std::size_t>(i)] < t)
            return QString::number(i - 1);
    return standard;
}

unsigned spaltenKategorien(const core::Zahlen& z, int p, int s, int h)
{
    std::array<int, 8> inSpalte{};
    // Bit v marks number v as seen, so a number repeated at a later position counts only once.
    std::uint64_t gesehen = 0;
    for (int a = 1; a <= p; ++a) {
        const int v = z[static_cast<std::size_t>(a)];
        if (v < 1 || v > h || (gesehen >> v) & 1u)
            continue;
        gesehen |= std::uint64_t{1} << v;
        // Column of v in a table of s columns; with s = 6, the numbers 1, 7 and 13 all fall in
        // column 0.
        ++inSpalte[static_cast<std::size_t>((v - 1) % s)];
    }
    unsigned bits = 0;
    // Each column sets the bit of its own count: the three numbers in column 0 above set bit 3.
    for (int c = 0; c < s; ++c)
        bits |= 1u << inSpalte[static_cast<std::size_t>(c)];
    return bits & ~3u; // 0 and 1 number in a column are no category
}

KategorienErgebnis kategorienSammeln(std::array<std::vector<int>, 8>& treffer, int bis)
{
    KategorienErgebnis e;
    for (int k = 2; k <= bis; ++k) {
        auto& t = treffer[static_cast<std::size_t>(k)];
        // The count is taken before the hits are moved away; the caller's vectors are left
        // moved-from.
        e.anzahl[static_cast<std::size_t>(k)] = static_cast<int>(t.size());
        e.treffer.setzen(k, std::move(t));
    }
    return e;
}

KategorienErgebnis spaltenZaehlen(const Periode& p, int positionen)
{
    const int s = p.zahlenJeTipp;
    std::array<std::vector<int>, 8> treffer;
    // Only the selected draws 1..n are checked, and each hit is stored as the draw's record
    // number.
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& d = p.gezogen(i);
        const unsigned bits = spaltenKategorien(d.zahlen, positionen, s, p.hoechsteZahl);
        // Only categories up to s are read, so a column count above s is dropped.
        for (int k = 2; k <= s; ++k)
            if (bits & (1u << k))
                treffer[static_cast<std::size_t>(k)].push_back(d.satz);
    }
    return kategorienSammeln(treffer, s);
}

QString spaltenVorschlag(const std::array<int, 8>& anzahl, int n, int s)
{
    return zehntelVorschlag(anzahl, 2, s, n, QString::number(s));
}

int wiederholungen(const core::Zahlen& frueher, const core::Zahlen& spaeter, int p)
{
    int r = 0;
    // Every pair of positions is compared, so a number present at two positions of one draw counts
    // twice.
    for (int x = 1; x <= p; ++x)
        for (int y = 1; y <= p; ++y)
            r += frueher[static_cast<std::size_t>(x)] == spaeter[static_cast<std::size_t>(y)] ? 1 : 0;
    return r;
}

KategorienErgebnis vorrundenZaehlen(const Periode& p, int positionen)
{
    const int s = p.zahlenJeTipp;
    std::array<std::vector<int>, 8> treffer;
    // The n selected draws give n - 1 neighbouring pairs; the later draw of each pair is the hit.
    for (int i = 1; i < p.n(); ++i) {
        const PeriodenZiehung& spaeter = p.gezogen(i + 1);
        const int r = wiederholungen(p.gezogen(i).zahlen, spaeter.zahlen, positionen);
        // Fewer than two repeats is no category, and counts above s are dropped.
        if (r >= 2 && r <= s)
            treffer[static_cast<std::size_t>(r)].push_back(spaeter.satz);
    }
    return kategorienSammeln(treffer, s);
}

QString vorrundenVorschlag(const std::array<int, 8>& anzahl, int n, int zahlenJeTipp)
{
    return zehntelVorschlag(anzahl, 2, zahlenJeTipp, n, core::strZahl(zahlenJeTipp));
}

} // namespace stats
