#include "evaluation/teilmengen.h"

#include "core/bitzahl.h"
#include "core/gameprofile.h"

#include <algorithm>
#include <bit>

namespace evaluation {

namespace {

// C(a, b) for a up to 64, b up to 7.
struct Binome {
    std::array<std::array<std::uint64_t, 8>, 65> c{};
    constexpr Binome()
    {
        for (int a = 0; a <= 64; ++a) {
            c[static_cast<size_t>(a)][0] = 1;
            for (int b = 1; b <= 7 && b <= a; ++b)
                c[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                    c[static_cast<size_t>(a - 1)][static_cast<size_t>(b - 1)] +
                    (b <= a - 1 ? c[static_cast<size_t>(a - 1)][static_cast<size_t>(b)] : 0);
        }
    }
    std::uint64_t operator()(int a, int b) const
    {
        return a < 0 || b < 0 || b > 7 || a > 64 ? 0 : c[static_cast<size_t>(a)][static_cast<size_t>(b)];
    }
};
constexpr Binome kBinom;

constexpr std::uint64_t kMeldeAlle = std::uint64_t{1} << 16; // sets between two calls of `weiter`

// The places of the set bits of `m`, ascending (places run down as the
// numbers go up, see aufbauen); their count.
int stellen(std::uint64_t m, const std::array<int, 64>& index, int* e)
{
    int k = 0;
    while (m) {
        const int b = 63 - std::countl_zero(m);
        e[k++] = index[static_cast<size_t>(b)];
        m &= ~(std::uint64_t{1} << b);
    }
    return k;
}

ZF_POPCNT void restZaehlen(const std::uint64_t* haupt, const std::uint64_t* extra, size_t n, const MaskenZiehung& d,
                           const std::array<std::uint8_t, 32>& klasse,
                           std::array<std::int64_t, core::kKlassenPlaetze>& je)
{
    for (size_t i = 0; i < n; ++i)
        ++je[klasse[static_cast<size_t>(std::popcount(haupt[i] & d.haupt) * 4 + ((extra[i] >> d.extra1) & 1) +
                                        ((extra[i] >> d.extra2) & 1))]];
}

// The counters of a table over `nz` numbers and `ns` stars: every set of up
// to t numbers, each with every star set of up to two stars.
std::uint64_t zaehlerAnzahl(int art, int nz, int ns)
{
    std::uint64_t saetze = 0;
    for (int k = 0; k <= core::hauptZahlen(art); ++k)
        saetze += kBinom(nz, k);
    return saetze * (core::hatSterne(art) ? 1 + static_cast<std::uint64_t>(ns) + kBinom(ns, 2) : 1);
}

// The table's memory: its counters, and EuroDreams' sorted list of the tips.
std::uint64_t tabellenBytes(int art, std::uint64_t eintraege, std::uint64_t tipps)
{
    return eintraege * sizeof(std::uint32_t) + (core::hatTraumzahl(art) ? tipps * sizeof(std::uint64_t) : 0);
}

} // namespace

bool tabelleGuenstiger(int spielArt, int zahlen, int sterne, std::uint64_t tipps, std::uint64_t inFolge,
                       std::uint64_t ziehungen)
{
    if (tipps == 0)
        return false;
    // Meeting the table's tips in every draw against building the table
    // once, in units of one tip met in one draw (about 1 ns). Measured on
    // 6 aus 45, EuroMillionen and EuroDreams games of 10^5 to 10^7 tips:
    // an entry costs ~50 to allocate, clear and sum down; a tip ~30 to
    // count in while the table fits the caches, ~130 beyond (a miss each)
    // and ~15 when the game runs in order (a built system: its tips share
    // their lowest numbers, so neighbouring counters), EuroDreams' sorted
    // list ~130 more; a draw's 64 look-ups ~250, ~3,000 beyond the caches.
    // Draws where both ways take as long, measured: 45 numbers 10^5 tips
    // ~3,000, 10^6 ~500, 10^7 ~170, the full 45-number system ~100;
    // 30 numbers 10^6 tips ~60; EuroMillionen 25 numbers and 12 stars 10^6
    // ~400; EuroDreams 40 numbers 10^6 ~450 (an 8-core machine under load).
    const std::uint64_t eintraege = zaehlerAnzahl(spielArt, zahlen, sterne);
    const bool gross = tabellenBytes(spielArt, eintraege, tipps) > (std::uint64_t{8} << 20);
    const std::uint64_t folgen = std::min(inFolge, tipps);
    const std::uint64_t jeTipp = (gross ? 15 + 115 * (tipps - folgen) / tipps : 30) +
                                 (core::hatTraumzahl(spielArt) ? 130 : 0);
    const std::uint64_t tabelle = eintraege * 50 + tipps * jeTipp + ziehungen * (gross ? 3000 : 250);
    return tabelle < tipps * ziehungen;
}

std::uint64_t TeilmengenZaehlung::rang(const int* e, int k) const
{
    std::uint64_t r = 0;
    for (int i = 0; i < k; ++i)
        r += kBinom(e[i], i + 1);
    return r;
}

int TeilmengenZaehlung::sternIndex(int a, int b) const
{
    if (a < 0)
        return 0;
    if (b < 0)
        return 1 + a;
    return 1 + ns_ + a + static_cast<int>(kBinom(b, 2));
}

ZF_POPCNT bool TeilmengenZaehlung::aufbauen(const TippListe& tipps, qint64 ziehungen, bool erzwingen,
                                  const std::function<bool()>& weiter)
{
    *this = TeilmengenZaehlung{};
    art_ = tipps.spielArt;
    t_ = core::hauptZahlen(art_);
    const size_t n = tipps.haupt.size();
    const bool euro = core::hatSterne(art_);
    std::uint64_t regulaer = 0;
    std::uint64_t vorn = 0, folgen = 0; // the three lowest numbers of the tip before; tips sharing them
    for (size_t i = 0; i < n; ++i)
        if (const std::uint64_t h = tipps.haupt[i]; std::popcount(h) == t_) {
            ++regulaer;
            zahlen_ |= h;
            if (euro)
                sterne_ |= tipps.extra[i];
            std::uint64_t rest = h & (h - 1);
            rest &= rest - 1;
            rest &= rest - 1;
            folgen += (h ^ rest) == vorn;
            vorn = h ^ rest;
        }
    nz_ = std::popcount(zahlen_);
    ns_ = std::popcount(sterne_);
    qn_ = euro ? 1 + ns_ + static_cast<int>(kBinom(ns_, 2)) : 1;
    std::uint64_t saetze = 0;
    for (int k = 0; k <= t_; ++k) {
        ab_[static_cast<size_t>(k)] = saetze;
        saetze += kBinom(nz_, k);
    }
    const std::uint64_t eintraege = zaehlerAnzahl(art_, nz_, ns_);
    const std::uint64_t bytes = tabellenBytes(art_, eintraege, regulaer);
    // Counts before the division of a level reach (t - k) x tips.
    if (regulaer == 0 || bytes > kGrenzeBytes || regulaer * 6 >= (std::uint64_t{1} << 32))
        return false;
    if (!erzwingen
        && !tabelleGuenstiger(art_, nz_, ns_, regulaer, folgen, static_cast<std::uint64_t>(std::max<qint64>(ziehungen, 0))))
        return false;

    // The highest number in use has place 0: a game in lexicographic order (a
    // built system) then fills its counters from the top down, in order.
    for (int b = 63, p = 0; b >= 0; --b)
        index_[static_cast<size_t>(b)] = (zahlen_ >> b) & 1 ? p++ : -1;
    for (int b = 0, s = 0; b < 64; ++b)
        sternPlatz_[static_cast<size_t>(b)] = (sterne_ >> b) & 1 ? s++ : -1;
    for (int h = 0; h <= 7; ++h)
        for (int e = 0; e <= 2; ++e)
            klasse_[static_cast<size_t>(h * 4 + e)] = static_cast<std::uint8_t>(klasseDesMusters(art_, h, e).first);

    std::uint64_t schritte = 0;
    const auto melden = [&]() {
        if (weiter && (++schritte % kMeldeAlle) == 0 && !weiter()) {
            abgebrochen_ = true;
            zaehler_ = {};
            traum_ = {};
            return false;
        }
        return true;
    };

    // The tips themselves: the sets of t numbers (with their exact star set).
    zaehler_.assign(eintraege, 0);
    if (core::hatTraumzahl(art_))
        traum_.reserve(regulaer);
    int e[8];
    for (size_t i = 0; i < n; ++i) {
        const std::uint64_t h = tipps.haupt[i];
        if (std::popcount(h) != t_) {
            restHaupt_.push_back(h);
            restExtra_.push_back(tipps.extra[i]);
            continue;
        }
        stellen(h, index_, e);
        const std::uint64_t r = rang(e, t_);
        int q = 0;
        if (euro) {
            int s[2] = {-1, -1};
            int k = 0;
            for (std::uint64_t m = tipps.extra[i]; m && k < 2; m &= m - 1)
                s[k++] = sternPlatz_[static_cast<size_t>(std::countr_zero(m))];
            q = sternIndex(s[0], s[1]);
        }
        ++zaehler_[eintrag(t_, r, q)];
        if (core::hatTraumzahl(art_))
            traum_.push_back(r * 64 + (tipps.extra[i] ? static_cast<std::uint64_t>(std::countr_zero(tipps.extra[i])) : 0));
        if (!melden())
            return false;
    }
    std::sort(traum_.begin(), traum_.end());

    // Stars: each star set counts the tips whose star set contains it.
    if (qn_ > 1)
        for (std::uint64_t r = 0; r < kBinom(nz_, t_); ++r) {
            std::uint32_t* p = zaehler_.data() + eintrag(t_, r, 0);
            std::uint32_t alle = 0;
            for (int q = 0; q < qn_; ++q)
                alle += p[q];
            for (int b = 1; b < ns_; ++b)
                for (int a = 0; a < b; ++a) {
                    const std::uint32_t paar = p[sternIndex(a, b)];
                    p[1 + a] += paar;
                    p[1 + b] += paar;
                }
            p[0] = alle;
        }

    // Smaller sets from the next larger ones: each tip containing a set of k
    // numbers contains t - k of its sets of k + 1 numbers.
    for (int k = t_ - 1; k >= 0; --k) {
        const std::uint64_t gross = kBinom(nz_, k + 1);
        int u[8];
        for (int i = 0; i <= k; ++i)
            u[i] = i;
        std::uint64_t vor[8], nach[8];
        for (std::uint64_t r = 0; r < gross; ++r) {
            const std::uint32_t* quelle = zaehler_.data() + eintrag(k + 1, r, 0);
            bool etwas = false;
            for (int q = 0; q < qn_ && !etwas; ++q)
                etwas = quelle[q] != 0;
            if (etwas) {
                // Rank of the set without u[i]: the elements before it keep their
                // places, those after it move down one.
                vor[0] = 0;
                for (int i = 0; i < k; ++i)
                    vor[i + 1] = vor[i] + kBinom(u[i], i + 1);
                nach[k] = 0;
                for (int i = k; i > 0; --i)
                    nach[i - 1] = nach[i] + kBinom(u[i], i);
                for (int i = 0; i <= k; ++i) {
                    std::uint32_t* ziel = zaehler_.data() + eintrag(k, vor[i] + nach[i], 0);
                    for (int q = 0; q < qn_; ++q)
                        ziel[q] += quelle[q];
                }
            }
            if (!melden())
                return false;
            // Next set in colex order.
            int i = 0;
            while (i <= k && u[i] + 1 == (i == k ? nz_ : u[i + 1]))
                ++i;
            if (i > k)
                break;
            ++u[i];
            for (int j = 0; j < i; ++j)
                u[j] = j;
        }
        const std::uint32_t teiler = static_cast<std::uint32_t>(t_ - k);
        std::uint32_t* p = zaehler_.data() + eintrag(k, 0, 0);
        for (std::uint64_t x = 0; x < kBinom(nz_, k) * static_cast<std::uint64_t>(qn_); ++x)
            p[x] /= teiler;
    }
    return true;
}

ZF_POPCNT bool TeilmengenZaehlung::klassen(const MaskenZiehung& d,
                                          std::array<std::int64_t, core::kKlassenPlaetze>& je) const
{
    je = {};
    if (!d.einfach || (core::hatZusatzzahl(art_) && d.extra1 != 0 && ((d.haupt >> d.extra1) & 1)))
        return false;
    int z[8];
    const int dn = std::min(stellen(d.haupt & zahlen_, index_, z), 7);
    // Extra: the Zusatzzahl as a place among the numbers, the stars as places among the stars.
    const int zz = core::hatZusatzzahl(art_) && d.extra1 != 0 && ((zahlen_ >> d.extra1) & 1) ? index_[d.extra1] : -1;
    int p[2], pn = 0;
    if (core::hatSterne(art_)) {
        for (const unsigned s : {d.extra1, d.extra2})
            if (s != 0 && ((sterne_ >> s) & 1))
                p[pn++] = sternPlatz_[s];
        if (pn == 2 && p[0] > p[1])
            std::swap(p[0], p[1]);
    }

    // a[j][i]: sum over the sets of j drawn numbers (and i drawn stars) of the tips containing them;
    // az[j] the same for the sets with the Zusatzzahl added.
    std::int64_t a[8][3] = {}, az[8] = {};
    int s[8], sz[8];
    for (unsigned m = 0; m < (1u << dn); ++m) {
        int j = 0;
        for (int b = 0; b < dn; ++b)
            if ((m >> b) & 1)
                s[j++] = z[b];
        const std::uint64_t r = rang(s, j);
        if (core::hatSterne(art_)) {
            a[j][0] += zaehler_[eintrag(j, r, 0)];
            for (int x = 0; x < pn; ++x)
                a[j][1] += zaehler_[eintrag(j, r, sternIndex(p[x], -1))];
            if (pn == 2)
                a[j][2] += zaehler_[eintrag(j, r, sternIndex(p[0], p[1]))];
        } else {
            a[j][0] += zaehler_[eintrag(j, r, 0)];
        }
        if (zz >= 0 && j < t_) {
            int k = 0, x = 0;
            for (; x < j && s[x] < zz; ++x)
                sz[k++] = s[x];
            sz[k++] = zz;
            for (; x < j; ++x)
                sz[k++] = s[x];
            az[j] += zaehler_[eintrag(j + 1, rang(sz, j + 1), 0)];
        }
    }
    // Exactly h of the drawn numbers (and exactly i of the drawn stars).
    const auto genau = [&](const std::int64_t* werte, int bis, int h) {
        std::int64_t x = 0;
        for (int j = h; j <= bis; ++j) {
            const std::int64_t t = static_cast<std::int64_t>(kBinom(j, h)) * werte[j];
            x += (j - h) % 2 ? -t : t;
        }
        return x;
    };
    std::int64_t ohneSterne[8], mitZz[8], sternSpalte[3][8];
    for (int j = 0; j <= dn; ++j) {
        mitZz[j] = az[j];
        for (int i = 0; i <= 2; ++i)
            sternSpalte[i][j] = a[j][i];
    }
    for (int h = 0; h <= dn; ++h) {
        ohneSterne[h] = genau(sternSpalte[0], dn, h);
        switch (core::artVon(art_)) {
        case core::GameKind::Lotto6Aus45: {
            const std::int64_t mit = genau(mitZz, dn, h);
            je[klasse_[static_cast<size_t>(h * 4 + 1)]] += mit;
            je[klasse_[static_cast<size_t>(h * 4)]] += ohneSterne[h] - mit;
            break;
        }
        case core::GameKind::EuroMillionen: {
            // Per number count h, the tips by drawn stars held, by inclusion-exclusion over the star sets.
            std::int64_t g[3];
            for (int i = 0; i <= pn; ++i)
                g[i] = genau(sternSpalte[i], dn, h);
            for (int si = 0; si <= pn; ++si) {
                std::int64_t x = 0;
                for (int i = si; i <= pn; ++i) {
                    const std::int64_t t = static_cast<std::int64_t>(kBinom(i, si)) * g[i];
                    x += (i - si) % 2 ? -t : t;
                }
                je[klasse_[static_cast<size_t>(h * 4 + si)]] += x;
            }
            break;
        }
        case core::GameKind::EuroDreams: {
            std::int64_t mit = 0;
            if (h == t_ && dn == t_ && d.extra1 != 0) {
                const std::uint64_t schluessel = rang(z, t_) * 64 + d.extra1;
                const auto [von, bis] = std::equal_range(traum_.begin(), traum_.end(), schluessel);
                mit = bis - von;
            }
            je[klasse_[static_cast<size_t>(h * 4 + 1)]] += mit;
            je[klasse_[static_cast<size_t>(h * 4)]] += ohneSterne[h] - mit;
            break;
        }
        default: je[klasse_[static_cast<size_t>(h * 4)]] += ohneSterne[h]; break;
        }
    }
    restZaehlen(restHaupt_.data(), restExtra_.data(), restHaupt_.size(), d, klasse_, je);
    je[0] = 0;
    return true;
}

} // namespace evaluation
