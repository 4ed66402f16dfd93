/*
 * Searches the selected draws for a chosen number set and counts how often each k-subset of the
 * main numbers recurs. teilmengenZaehlen walks every position subset of every draw and packs its
 * numbers into a key. It counts the key in a private hash table and keeps only subsets seen at
 * least twice. The remaining functions turn keys back into numbers and list text.
 */
#include "stats/combinations/teilmengen.h"

#include "core/format.h"

#include <algorithm>
#include <array>

namespace stats {

std::vector<int> zahlenSuchen(const Periode& p, const std::vector<int>& zahlen, int positionen)
{
    std::vector<int> treffer;
    if (zahlen.empty())
        return treffer;
    // Bit v stands for number v; numbers outside 0..63 set no bit.
    std::uint64_t gewaehlt = 0;
    for (int z : zahlen)
        if (z >= 0 && z < 64)
            gewaehlt |= std::uint64_t{1} << z;
    const int m = static_cast<int>(zahlen.size());
    for (int i = 1; i <= p.n(); ++i) {
        const PeriodenZiehung& d = p.gezogen(i);
        int gleich = 0;
        for (int q = 1; q <= positionen; ++q) {
            const int v = d.zahlen[static_cast<std::size_t>(q)];
            gleich += v >= 0 && v < 64 && ((gewaehlt >> v) & 1u) ? 1 : 0;
        }
        // A draw qualifies when as many of its positions hold chosen numbers as there are chosen
        // numbers.
        if (gleich == m)
            treffer.push_back(d.satz);
    }
    return treffer;
}

namespace {

// Open addressing with linear probing; 0 marks a free slot, so a key is held one
// above its value (blank fields read as 0 pack a subset to 0).
class Zaehltabelle {
public:
    explicit Zaehltabelle(std::size_t erwartet)
    {
        // The size is a power of two, at least 1024 and at least twice the expected keys. That
        // keeps the load at or below a half and lets the mask replace a modulo.
        std::size_t groesse = 1024;
        while (groesse < erwartet * 2)
            groesse <<= 1;
        schluessel_.assign(groesse, 0);
        anzahl_.assign(groesse, 0);
        maske_ = groesse - 1;
    }
    void zaehlen(std::uint64_t schluessel)
    {
        const std::uint64_t s = schluessel + 1;
        std::size_t i = streuen(s) & maske_;
        while (schluessel_[i] != 0 && schluessel_[i] != s)
            i = (i + 1) & maske_;
        if (schluessel_[i] == 0) {
            schluessel_[i] = s;
            // When the table passes half full, the count goes into slot i before growing, since i
            // is only valid in the old table.
            if (++belegt_ * 2 > schluessel_.size()) {
                ++anzahl_[i];
                wachsen();
                return;
            }
        }
        ++anzahl_[i];
    }
    // Hands back each key without its offset of one, in slot order, which is why the caller sorts
    // afterwards.
    template <typename F> void jeder(F f) const
    {
        for (std::size_t i = 0; i < schluessel_.size(); ++i)
            if (schluessel_[i] != 0)
                f(schluessel_[i] - 1, anzahl_[i]);
    }

private:
    // Mixes the key's bits so that packed keys differing only in their low numbers spread over the
    // slots.
    static std::size_t streuen(std::uint64_t s)
    {
        s ^= s >> 31;
        s *= 0x9E3779B97F4A7C15ull;
        s ^= s >> 29;
        return static_cast<std::size_t>(s);
    }
    // Doubles both arrays and re-inserts every key with its count. Keys are distinct, so each one
    // only needs the first free slot.
    void wachsen()
    {
        std::vector<std::uint64_t> alteS;
        std::vector<int> alteA;
        alteS.swap(schluessel_);
        alteA.swap(anzahl_);
        schluessel_.assign(alteS.size() * 2, 0);
        anzahl_.assign(alteS.size() * 2, 0);
        maske_ = schluessel_.size() - 1;
        for (std::size_t j = 0; j < alteS.size(); ++j) {
            if (alteS[j] == 0)
                continue;
            std::size_t i = streuen(alteS[j]) & maske_;
            while (schluessel_[i] != 0)
                i = (i + 1) & maske_;
            schluessel_[i] = alteS[j];
            anzahl_[i] = alteA[j];
        }
    }

    std::vector<std::uint64_t> schluessel_;
    std::vector<int> anzahl_;
    std::size_t maske_ = 0;
    std::size_t belegt_ = 0;
};

std::uint64_t binom(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    std::uint64_t r = 1;
    // After step i, r equals C(n - k + i, i), so each division is exact. Example binom(6, 2):
    // 1·5/1 = 5, then 5·6/2 = 15.
    for (int i = 1; i <= k; ++i)
        r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return r;
}

} // namespace

TeilmengenErgebnis teilmengenZaehlen(const Periode& p, int k, const std::function<bool(int)>& abbrechen)
{
    TeilmengenErgebnis e;
    const int b = p.zahlenJeTipp;
    // A k outside 2..b returns an empty result that is not marked aborted.
    if (k < 2 || k > b)
        return e;
    // Room for every subset that can occur, at most the subsets of the period.
    const std::uint64_t moeglich = std::min<std::uint64_t>(binom(std::max(p.hoechsteZahl, b), k),
                                                           static_cast<std::uint64_t>(p.n()) * binom(b, k));
    // Example H = 49, b = 6, k = 2: C(49, 2) = 1176 against 100 draws × 15 = 1500, so the table is
    // sized for 1176 keys.
    Zaehltabelle tabelle(static_cast<std::size_t>(moeglich));
    // Holds the positions of the current subset; its eight slots require k to be at most 8.
    std::array<int, 8> pos{};
    for (int d = 1; d <= p.n(); ++d) {
        if (abbrechen && abbrechen(d)) {
            e.abgebrochen = true;
            return e;
        }
        const core::Zahlen& z = p.gezogen(d).zahlen;
        // Position subsets in lexicographic order; packed keys in ascending number order.
        for (int i = 0; i < k; ++i)
            pos[static_cast<std::size_t>(i)] = i + 1;
        while (true) {
            std::uint64_t s = 0;
            for (int i = 0; i < k; ++i)
                s = (s << 6) | static_cast<std::uint64_t>(z[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])] & 63);
            tabelle.zaehlen(s);
            int i = k - 1;
            // Finds the rightmost position that can still advance; position i may reach b - k + 1
            // + i. With b = 6 and k = 2 the order is (1,2) .. (1,6), (2,3) .. (5,6), 15 subsets.
            while (i >= 0 && pos[static_cast<std::size_t>(i)] == b - k + 1 + i)
                --i;
            if (i < 0)
                break;
            // Advances that position and restarts the following ones right after it.
            ++pos[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j)
                pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
    tabelle.jeder([&e](std::uint64_t s, int a) {
        // Subsets drawn only once are dropped here.
        if (a >= 2)
            e.eintraege.push_back({s, a});
    });
    std::sort(e.eintraege.begin(), e.eintraege.end(),
              [](const Teilmenge& a, const Teilmenge& b) { return a.schluessel < b.schluessel; });
    return e;
}

std::vector<Teilmenge> nachHaeufigkeit(std::vector<Teilmenge> eintraege)
{
    // The sort is stable, so input sorted by key keeps equal counts in key order.
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const Teilmenge& a, const Teilmenge& b) { return a.anzahl > b.anzahl; });
    return eintraege;
}

std::vector<int> schluesselZahlen(std::uint64_t schluessel, int k)
{
    std::vector<int> z(static_cast<std::size_t>(k));
    for (int i = k - 1; i >= 0; --i) {
        // The lowest six bits hold the last number, so unpacking fills from the back.
        z[static_cast<std::size_t>(i)] = static_cast<int>(schluessel & 63u);
        schluessel >>= 6;
    }
    return z;
}

std::uint64_t schluesselAus(const std::vector<int>& zahlen)
{
    std::uint64_t s = 0;
    // This is the inverse of schluesselZahlen for numbers below 64; later numbers go into lower
    // bits.
    for (int z : zahlen)
        s = (s << 6) | static_cast<std::uint64_t>(z & 63);
    return s;
}

QString teilmengenZeile(const Teilmenge& t, int k, bool mitBlankAmEnde, int stellen)
{
    static const char* masken[] = {"", "", " 0# 0# = ", " 0# 0# 0# =  ", " 0# 0# 0# 0# = ", " 0# 0# 0# 0# 0# = ",
                                   " 0# 0# 0# 0# 0# 0# = "};
    // The key text read as a number: the two-digit numbers one after another.
    std::int64_t wert = 0;
    for (int z : schluesselZahlen(t.schluessel, k))
        wert = wert * 100 + z;
    return core::formatMaske(wert, QString::fromLatin1(masken[k])) + QLatin1Char(' ') +
           core::formatMaske(t.anzahl, QStringLiteral("######")).rightJustified(stellen) +
           (mitBlankAmEnde ? QStringLiteral(" x ") : QStringLiteral(" x"));
}

} // namespace stats
