#include "pool/filterengine.h"

#include "core/bitzahl.h"
#include "core/module1.h"
#include "core/records.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <vector>

namespace pool {

namespace {

constexpr int kKeinLimit = INT_MAX;

struct SpielWerte {
    int n;
    int kleinsteSumme, groessteSumme;
    int kleinsteQuersumme, groessteQuersumme;
    int niedrigGrenze; // numbers below it are low
};

SpielWerte spielWerte(int spielArt)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen: return {5, 15, 240, 8, 59, 26};
    case core::GameKind::EuroDreams: return {6, 21, 225, 11, 64, 24};
    default: return {6, 21, 255, 11, 64, 24};
    }
}

// Digit sum of a number written with at least two digits ("0#").
int quersumme(int x)
{
    x = x < 0 ? -x : x;
    int s = 0;
    do {
        s += x % 10;
        x /= 10;
    } while (x > 0);
    return s;
}

// Digit sum, last digit and side of the numbers 0..99 looked up instead of
// divided out for every tip number; other values take the general way.
struct ZahlTabelle {
    std::array<std::int8_t, 100> quer{}, einer{}, rechts{};
};
constexpr ZahlTabelle kZahlen = [] {
    ZahlTabelle t;
    for (int x = 0; x < 100; ++x) {
        t.quer[x] = static_cast<std::int8_t>(x / 10 + x % 10);
        t.einer[x] = static_cast<std::int8_t>(x % 10);
        t.rechts[x] = static_cast<std::int8_t>(x > 45 || (x >= 1 && (x - 1) % 6 >= 3));
    }
    return t;
}();

int quersummeVon(int x) { return x >= 0 && x < 100 ? kZahlen.quer[x] : quersumme(x); }
int einerVon(int x) { return x >= 0 && x < 100 ? kZahlen.einer[x] : (x < 0 ? -x : x) % 10; }

// The n main numbers of a draw record, straight from the record bytes.
void hauptzahlen(QByteArrayView satz, int n, std::int16_t* out)
{
    for (int k = 0; k < n; ++k)
        out[k] = static_cast<std::int16_t>(core::feldZahl(satz.sliced(8 + 2 * k, 2)));
}

// A row of distinct numbers 1..63 (in any order) is fully described by its bitmask.
bool maskeVon(const std::int16_t* z, int n, std::uint64_t& maske)
{
    maske = 0;
    bool eindeutig = true;
    for (int i = 0; i < n; ++i) {
        if (z[i] < 1 || z[i] > 63)
            return false;
        const std::uint64_t bit = std::uint64_t(1) << z[i];
        eindeutig &= (maske & bit) == 0;
        maske |= bit;
    }
    return eindeutig;
}

// The bits of the numbers von..bis, cut to 0..63.
constexpr std::uint64_t bereichBits(int von, int bis)
{
    von = std::max(von, 0);
    bis = std::min(bis, 63);
    if (von > bis)
        return 0;
    return (~std::uint64_t(0) >> (63 - bis)) & (~std::uint64_t(0) << von);
}

// The bits of the numbers 1..63 for which `gehoert` holds.
template <typename F>
constexpr std::uint64_t zahlenBits(F gehoert)
{
    std::uint64_t m = 0;
    for (int x = 1; x <= 63; ++x)
        if (gehoert(x))
            m |= std::uint64_t(1) << x;
    return m;
}

// How often each value 0..99 stands among the main numbers of one draw, so
// that the pairs (draw number, tip number) are counted with a lookup per tip number.
using Vorkommen = std::array<std::uint8_t, 100>;

Vorkommen vorkommen(const std::int16_t* z, int n)
{
    Vorkommen v{};
    for (int i = 0; i < n; ++i)
        if (z[i] >= 0 && z[i] <= 99)
            ++v[z[i]];
    return v;
}

int gemeinsame(const Vorkommen& v, const int* t, int n)
{
    int anzahl = 0;
    for (int j = 1; j <= n; ++j)
        if (t[j] >= 0 && t[j] <= 99)
            anzahl += v[t[j]];
    return anzahl;
}

// C(c, j) for c 0..63 and j 0..6: the colex rank of a row of up to six numbers.
struct Binome {
    std::array<std::array<std::uint32_t, 7>, 64> c{};
};
constexpr Binome kBinome = [] {
    Binome b;
    for (int c = 0; c < 64; ++c) {
        b.c[c][0] = 1;
        for (int j = 1; j <= 6; ++j)
            b.c[c][j] = c == 0 ? 0 : b.c[c - 1][j - 1] + b.c[c - 1][j];
    }
    return b;
}();

// The drawn rows of n distinct numbers as one bit per rank of the n-number
// rows: a tip is looked up by its colex rank, no probing. The bitmap reaches
// only up to the largest drawn number (8,145,060 bits for 6 aus 45). A bit
// array of 64 Ki bits in front of it (8 KiB, stays in the first-level cache,
// two bits of one word per row) answers all but about one in a hundred
// questions for tips that were never drawn without ranking them.
class GezogeneRaenge {
public:
    void aufbauen(const std::vector<std::uint64_t>& masken, int n)
    {
        n_ = n;
        vorfilter_.fill(0);
        for (std::uint64_t m : masken) {
            const std::uint64_t h = streuen(m);
            vorfilter_[h >> 54] |= VorbereiteterFilter::vorfilterBits(h);
        }
        std::uint64_t alle = 0;
        for (std::uint64_t m : masken)
            alle |= m;
        const int hoechste = alle ? 63 - std::countl_zero(alle) : 0;
        grenze_ = hoechste >= 1 ? kBinome.c[hoechste][n] : 0; // rows of numbers 1..hoechste
        bits_.assign(grenze_ / 64 + 1, 0);
        for (std::uint64_t m : masken) {
            const std::uint32_t r = rang(m);
            bits_[r / 64] |= std::uint64_t(1) << (r % 64);
        }
    }
    // `maske` holds n numbers 1..63.
    bool enthaelt(std::uint64_t maske) const
    {
        const std::uint64_t h = streuen(maske);
        const std::uint64_t b = VorbereiteterFilter::vorfilterBits(h);
        if ((vorfilter_[h >> 54] & b) != b)
            return false;
        const std::uint32_t r = rang(maske);
        return r < grenze_ && (bits_[r / 64] >> (r % 64) & 1);
    }

    const std::uint64_t* vorfilter() const { return vorfilter_.data(); }

private:
    std::uint32_t rang(std::uint64_t maske) const
    {
        std::uint64_t m = maske >> 1; // number x is c = x - 1
        std::uint32_t r = 0;
        for (int j = 1; j <= n_ && m; ++j) {
            r += kBinome.c[std::countr_zero(m)][j];
            m &= m - 1;
        }
        return r;
    }
    static std::uint64_t streuen(std::uint64_t m) { return m * VorbereiteterFilter::kStreuen; }
    std::array<std::uint64_t, 1024> vorfilter_{};
    int n_ = 6;
    std::uint32_t grenze_ = 0;
    std::vector<std::uint64_t> bits_;
};

// What the engine derives from the draws; valid for one game, period and draws file.
struct Ziehungsdaten {
    int spielArt = -1;
    quint64 stand = 0;
    int von = -1, bis = -1;

    bool letzteDa = false;
    Vorkommen letzte{};
    // The last draw for a tip mask: stufe k holds the numbers drawn more than k
    // times, so the tip numbers among the draw, counted as often as drawn, are
    // the popcounts summed over the stufen (one stufe unless the row repeats a number).
    std::array<std::uint64_t, 6> letzteStufen{};
    int letzteStufenAnzahl = 0;

    bool gruppenDa = false;
    std::array<std::array<int, 7>, 7> rang{}; // place of group (low, even) in the list, INT_MAX when absent

    bool gezogenDa = false;
    GezogeneRaenge raenge;
    // Rows a rank cannot stand for (a number repeated) that a tip of distinct
    // numbers matches when it holds all of them.
    std::vector<std::uint64_t> teilmengen;
    std::vector<std::array<std::int16_t, 6>> zeilen; // every row of the period, for tips no mask stands for

    // CountAll compares with a draw that changes from call to call.
    int vergleichsRunde = -1;
    Vorkommen vergleich{};

    bool gilt(const core::Module1& m) const
    {
        return spielArt == m.spielArt && stand == m.datenStand() && von == m.zeitraumVon && bis == m.zeitraumBis;
    }
    void zuruecksetzen(const core::Module1& m)
    {
        *this = Ziehungsdaten{};
        spielArt = m.spielArt;
        stand = m.datenStand();
        von = m.zeitraumVon;
        bis = m.zeitraumBis;
    }
};

// The filter values turned into what the tests of decoded numbers need.
struct Vorbereitet {
    bool gueltig = false;
    FilterWerte quelle{};
    int spielArt = -1;
    SpielWerte sp{};

    bool bankerAn = false;
    int bankerAnzahl = 0;
    std::array<int, 5> banker{};
    bool bankerMaskeGueltig = false;
    std::uint64_t bankerMaske = 0;

    struct Position {
        int i, von, bis;
    };
    int positionen = 0;
    std::array<Position, 6> position{};

    bool summeAn = false;
    int summeVon = 0, summeBis = kKeinLimit;
    bool quersummeAn = false;
    int quersummeVon = 0, quersummeBis = kKeinLimit;
    bool paareAn = false, drillingeAn = false;
    int zehner = 0, wechsel = 0, geradeLauf = 0, ungeradeLauf = 0, letzteRunde = 0;
    int spalte = 0, bereichK = 0, bereichW = 0, einer = 0, gruppen = 0;
    bool seitenAn = false;
    int links = kKeinLimit, rechts = kKeinLimit;
};

void vorbereiten(Vorbereitet& v, const FilterWerte& f, int spielArt)
{
    v = Vorbereitet{};
    v.gueltig = true;
    v.quelle = f;
    v.spielArt = spielArt;
    v.sp = spielWerte(spielArt);
    const int n = v.sp.n;

    v.bankerAn = f[1] > 0;
    if (v.bankerAn) {
        v.bankerMaskeGueltig = true;
        for (int k = 1; k <= 5 && f[k] != 0; ++k) {
            v.banker[v.bankerAnzahl++] = f[k];
            if (f[k] >= 1 && f[k] <= 63)
                v.bankerMaske |= std::uint64_t(1) << f[k];
            else
                v.bankerMaskeGueltig = false;
        }
    }
    for (int i = 1; i <= n; ++i) {
        const int von = f[2 * i + 4];
        const int bis = f[2 * i + 5];
        if (von > 0)
            v.position[v.positionen++] = {i, von, bis > 0 ? bis : kKeinLimit};
    }
    v.summeAn = f[20] > v.sp.kleinsteSumme && f[21] < v.sp.groessteSumme;
    v.summeVon = f[20];
    v.summeBis = f[21] > 0 ? f[21] : kKeinLimit;
    v.quersummeAn = f[34] > v.sp.kleinsteQuersumme && f[35] < v.sp.groessteQuersumme;
    v.quersummeVon = f[34];
    v.quersummeBis = f[35] > 0 ? f[35] : kKeinLimit;
    v.paareAn = f[18] == 1;
    v.drillingeAn = f[19] == 1;
    v.zehner = f[22] > 0 ? f[22] : 0;
    v.wechsel = f[23] >= 1 ? f[23] : 0;
    v.geradeLauf = f[24] >= 1 ? f[24] : 0;
    v.ungeradeLauf = f[25] >= 1 ? f[25] : 0;
    v.letzteRunde = f[26] > 0 ? f[26] : 0;
    v.spalte = f[27] >= 1 ? f[27] : 0;
    v.bereichK = f[28] >= 1 ? f[28] : 0;
    v.bereichW = f[29];
    v.einer = f[30] >= 1 ? f[30] : 0;
    v.gruppen = f[31] > 0 ? f[31] : 0;
    v.seitenAn = f[32] >= 1 || f[33] >= 1;
    v.links = f[32] >= 1 ? f[32] : kKeinLimit;
    v.rechts = f[33] >= 1 ? f[33] : kKeinLimit;
}

// Record numbers of the period that the draws file really holds.
void periodenGrenzen(const core::Module1& m, int& von, int& bis)
{
    von = std::max<int>(m.zeitraumVon, 1);
    bis = std::min<int>(m.zeitraumBis, m.ziehungen.anzahl());
}

// The group list of the period into `liste` and the place of every group into `d.rang`.
void gruppenAufbauen(Ziehungsdaten& d, std::array<QString, 50>& liste, const core::Module1& m, const SpielWerte& sp)
{
    std::array<std::array<int, 7>, 7> anzahl{};
    int von, bis;
    periodenGrenzen(m, von, bis);
    for (int r = von; r <= bis; ++r) {
        std::int16_t z[6];
        hauptzahlen(m.ziehungen.lesen(r), sp.n, z);
        int niedrig = 0, gerade = 0;
        for (int i = 0; i < sp.n; ++i) {
            niedrig += z[i] < sp.niedrigGrenze;
            gerade += z[i] % 2 == 0;
        }
        ++anzahl[niedrig][gerade];
    }
    struct Gruppe {
        int niedrig, gerade, anzahl;
    };
    std::vector<Gruppe> gruppen;
    for (int niedrig = 0; niedrig <= sp.n; ++niedrig)
        for (int gerade = 0; gerade <= sp.n; ++gerade)
            if (anzahl[niedrig][gerade] > 0)
                gruppen.push_back({niedrig, gerade, anzahl[niedrig][gerade]});
    // Equal counts keep the order of the walk: fewer low, then fewer even numbers first.
    std::stable_sort(gruppen.begin(), gruppen.end(), [](const Gruppe& a, const Gruppe& b) { return a.anzahl > b.anzahl; });

    for (auto& zeile : d.rang)
        zeile.fill(INT_MAX);
    liste.fill(QString());
    liste[0] = QLatin1Char(' ') + QString::number(gruppen.size());
    for (std::size_t p = 0; p < gruppen.size(); ++p) {
        d.rang[gruppen[p].niedrig][gruppen[p].gerade] = static_cast<int>(p) + 1;
        liste[p + 1] = gruppenSchluessel(gruppen[p].niedrig, gruppen[p].gerade);
    }
    d.gruppenDa = true;
}

void letzteAufbauen(Ziehungsdaten& d, const core::Module1& m, int n)
{
    d.letzte = Vorkommen{};
    d.letzteStufen.fill(0);
    d.letzteStufenAnzahl = 0;
    if (m.zeitraumBis >= 1 && m.zeitraumBis <= m.ziehungen.anzahl()) {
        std::int16_t z[6];
        hauptzahlen(m.ziehungen.lesen(m.zeitraumBis), n, z);
        d.letzte = vorkommen(z, n);
        for (int x = 1; x <= 63; ++x)
            for (int k = 0; k < d.letzte[x]; ++k) {
                d.letzteStufen[k] |= std::uint64_t(1) << x;
                d.letzteStufenAnzahl = std::max(d.letzteStufenAnzahl, k + 1);
            }
    }
    d.letzteDa = true;
}

void gezogeneAufbauen(Ziehungsdaten& d, const core::Module1& m, int n)
{
    int von, bis;
    periodenGrenzen(m, von, bis);
    std::vector<std::uint64_t> masken;
    d.zeilen.clear();
    d.teilmengen.clear();
    for (int r = von; r <= bis; ++r) {
        std::array<std::int16_t, 6> z{};
        hauptzahlen(m.ziehungen.lesen(r), n, z.data());
        d.zeilen.push_back(z);
        std::uint64_t maske;
        if (maskeVon(z.data(), n, maske)) {
            masken.push_back(maske);
            continue;
        }
        // A row repeating a number: every one of its numbers paired with the tip.
        std::uint64_t teil = 0;
        bool moeglich = true;
        for (int i = 0; i < n; ++i) {
            moeglich &= z[i] >= 1 && z[i] <= 63;
            if (moeglich)
                teil |= std::uint64_t(1) << z[i];
        }
        if (moeglich)
            d.teilmengen.push_back(teil);
    }
    d.raenge.aufbauen(masken, n);
    d.gezogenDa = true;
}

// Pairs (draw number i, tip number j) that are equal; n of them make the tip the drawn row.
bool gleicheZeile(const std::array<std::int16_t, 6>& z, const int* t, int n)
{
    int paare = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 1; j <= n; ++j)
            paare += z[i] == t[j];
    return paare == n;
}

// Whether the tip of n distinct numbers 1..63 in `maske` is the main-number row of a draw.
bool maskeGezogen(const Ziehungsdaten& d, std::uint64_t maske)
{
    if (d.raenge.enthaelt(maske))
        return true;
    for (std::uint64_t teil : d.teilmengen)
        if ((teil & ~maske) == 0)
            return true;
    return false;
}

bool istGezogen(const Ziehungsdaten& d, const int* t, int n, bool regulaer, std::uint64_t maske)
{
    if (regulaer)
        return maskeGezogen(d, maske);
    for (const auto& z : d.zeilen)
        if (gleicheZeile(z, t, n))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// The tests of a tip given as decoded numbers t[1..n], any values: the
// counting mode and the tips no mask stands for.

int zahlenPruefen(Ziehungsdaten& d, std::array<QString, 50>& gruppenListe, const Vorbereitet& v,
                  std::span<const std::int16_t> tipp, const FilterWerte& f, int modus, FilterZaehler& z, int letzteRunde)
{
    static core::Module1& m = core::modul();
    const int n = v.sp.n;
    int t[7] = {};
    const int vorhanden = std::min<int>(n, static_cast<int>(tipp.size()) - 1);
    for (int j = 1; j <= vorhanden; ++j)
        t[j] = tipp[j];
    std::int16_t kurz[6];
    for (int j = 0; j < n; ++j)
        kurz[j] = static_cast<std::int16_t>(t[j + 1]);
    std::uint64_t maske;
    const bool regulaer = maskeVon(kurz, n, maske);

    const bool stop = modus == StopAtFirst;
    const int f0 = f[0];
    // Counter 0 is kept in a register and stored on every way out.
    int z0 = 0;
    auto ende = [&](int ergebnis) {
        z[0] = z0;
        return ergebnis;
    };
    auto nichtGesetzt = [&](int c) {
        z[c] = f0;
        ++z0;
    };
    auto gehalten = [&](int c) {
        ++z[c];
        ++z0;
    };

    // 1 bankers
    if (!v.bankerAn) {
        nichtGesetzt(Bankers);
    } else {
        bool gut;
        if (regulaer && v.bankerMaskeGueltig) {
            gut = (v.bankerMaske & ~maske) == 0;
        } else {
            gut = true;
            for (int b = 0; b < v.bankerAnzahl && gut; ++b)
                gut = std::find(t + 1, t + n + 1, v.banker[b]) != t + n + 1;
        }
        if (gut)
            gehalten(Bankers);
        else if (stop)
            return ende(1);
    }

    // 2 positions: no "not set"; the position counters follow unless the call returned
    {
        bool gut = true;
        for (int p = 0; p < v.positionen; ++p) {
            const auto& pos = v.position[p];
            if (t[pos.i] < pos.von || t[pos.i] > pos.bis) {
                gut = false;
                break;
            }
        }
        if (gut)
            gehalten(Positions);
        else if (stop)
            return ende(1);
        for (int p = 0; p < v.positionen; ++p) {
            const auto& pos = v.position[p];
            if (t[pos.i] >= pos.von && t[pos.i] <= pos.bis)
                ++z[16 + pos.i];
        }
    }

    // 5 number sum
    if (!v.summeAn) {
        nichtGesetzt(NumberSum);
    } else {
        int summe = 0;
        for (int j = 1; j <= n; ++j)
            summe += t[j];
        if (summe >= v.summeVon && summe <= v.summeBis)
            gehalten(NumberSum);
        else if (stop)
            return ende(1);
    }

    // 16 digit sum
    if (!v.quersummeAn) {
        nichtGesetzt(DigitSum);
    } else {
        int summe = 0;
        for (int j = 1; j <= n; ++j)
            summe += quersummeVon(t[j]);
        if (summe >= v.quersummeVon && summe <= v.quersummeBis)
            gehalten(DigitSum);
        else if (stop)
            return ende(1);
    }

    // 3 two separate pairs of neighbouring numbers
    if (!v.paareAn) {
        nichtGesetzt(TwoPairs);
    } else {
        bool paar[7] = {};
        for (int a = 1; a < n; ++a)
            paar[a] = t[a + 1] == t[a] + 1;
        bool fehl = false;
        for (int a = 1; a < n && !fehl; ++a)
            for (int b = a + 2; b < n && !fehl; ++b)
                fehl = paar[a] && paar[b];
        if (!fehl)
            gehalten(TwoPairs);
        else if (stop)
            return ende(1);
    }

    // 4 three neighbouring numbers
    if (!v.drillingeAn) {
        nichtGesetzt(Triplets);
    } else {
        bool fehl = false;
        for (int i = 1; i <= n - 2 && !fehl; ++i)
            fehl = t[i + 2] == t[i] + 2;
        if (!fehl)
            gehalten(Triplets);
        else if (stop)
            return ende(1);
    }

    // 6 numbers per group of ten (1-9 .. 40-49; 50 belongs to none)
    if (!v.zehner) {
        nichtGesetzt(DecadeGroups);
    } else {
        int gruppe[5] = {};
        bool fehl = false;
        for (int j = 1; j <= n; ++j)
            if (t[j] >= 1 && t[j] <= 49 && ++gruppe[t[j] / 10] > v.zehner)
                fehl = true;
        if (!fehl)
            gehalten(DecadeGroups);
        else if (stop)
            return ende(1);
    }

    // 8, 9, 10: runs of alternating, even and odd numbers
    if (!v.wechsel && !v.geradeLauf && !v.ungeradeLauf) {
        nichtGesetzt(Alternating);
        nichtGesetzt(EvenRun);
        nichtGesetzt(OddRun);
    } else {
        int wechselMax = 1, geradeMax = 0, ungeradeMax = 0;
        int w = 1, g = 0, u = 0;
        for (int j = 1; j <= n; ++j) {
            const bool gerade = t[j] % 2 == 0;
            if (j > 1) {
                w = (gerade != (t[j - 1] % 2 == 0)) ? w + 1 : 1;
                wechselMax = std::max(wechselMax, w);
            }
            g = gerade ? g + 1 : 0;
            u = gerade ? 0 : u + 1;
            geradeMax = std::max(geradeMax, g);
            ungeradeMax = std::max(ungeradeMax, u);
        }
        auto lauf = [&](int c, int grenze, int laenge) {
            if (!grenze) {
                nichtGesetzt(c);
                return true;
            }
            if (laenge <= grenze) {
                gehalten(c);
                return true;
            }
            return !stop;
        };
        if (!lauf(Alternating, v.wechsel, wechselMax) || !lauf(EvenRun, v.geradeLauf, geradeMax)
            || !lauf(OddRun, v.ungeradeLauf, ungeradeMax))
            return ende(1);
    }

    // 11 numbers of the last round
    if (!v.letzteRunde) {
        nichtGesetzt(LastDraw);
    } else {
        const Vorkommen* vergleich = nullptr;
        if (stop) {
            if (!d.letzteDa)
                letzteAufbauen(d, m, n);
            vergleich = &d.letzte;
        } else if (letzteRunde >= 1 && letzteRunde <= m.ziehungen.anzahl()) {
            if (d.vergleichsRunde != letzteRunde) {
                std::int16_t zz[6];
                hauptzahlen(m.ziehungen.lesen(letzteRunde), n, zz);
                d.vergleich = vorkommen(zz, n);
                d.vergleichsRunde = letzteRunde;
            }
            vergleich = &d.vergleich;
        }
        if (!vergleich)
            ++z0; // no draw to compare with: skipped
        else if (gemeinsame(*vergleich, t, n) <= v.letzteRunde)
            gehalten(LastDraw);
        else if (stop)
            return ende(1);
    }

    // 12 numbers in one column of the number table
    if (!v.spalte) {
        nichtGesetzt(SameColumn);
    } else {
        int spalte[6] = {};
        bool fehl = false;
        for (int j = 1; j <= n; ++j)
            if (t[j] >= 1 && ++spalte[(t[j] - 1) % n] > v.spalte)
                fehl = true;
        if (!fehl)
            gehalten(SameColumn);
        else if (stop)
            return ende(1);
    }

    // 14 k neighbouring sorted numbers within a width
    if (!v.bereichK) {
        nichtGesetzt(NumberRange);
    } else {
        bool fehl = false;
        for (int i = 1; i <= n + 1 - v.bereichK && !fehl; ++i)
            fehl = t[i + v.bereichK - 1] - t[i] <= v.bereichW;
        if (!fehl)
            gehalten(NumberRange);
        else if (stop)
            return ende(1);
    }

    // 7 same last digit
    if (!v.einer) {
        nichtGesetzt(SameLastDigit);
    } else {
        int ziffer[10] = {};
        bool fehl = false;
        for (int j = 1; j <= n; ++j)
            if (++ziffer[einerVon(t[j])] > v.einer)
                fehl = true;
        if (!fehl)
            gehalten(SameLastDigit);
        else if (stop)
            return ende(1);
    }

    // 15 left and right side of the number table
    if (!v.seitenAn) {
        nichtGesetzt(TableSides);
    } else {
        int links = 0, rechts = 0;
        for (int j = 1; j <= n; ++j) {
            if (t[j] > 45 || (t[j] >= 1 && kZahlen.rechts[t[j]]))
                ++rechts;
            else if (t[j] >= 1)
                ++links;
        }
        if (links <= v.links && rechts <= v.rechts)
            gehalten(TableSides);
        else if (stop)
            return ende(1);
    }

    // 13 most frequent low/even groups; in CountAll the call ends here
    if (!v.gruppen) {
        nichtGesetzt(FrequentGroups);
        if (!stop)
            return ende(0);
    } else {
        if (!d.gruppenDa)
            gruppenAufbauen(d, gruppenListe, m, v.sp);
        int niedrig = 0, gerade = 0;
        for (int j = 1; j <= n; ++j) {
            niedrig += t[j] < v.sp.niedrigGrenze;
            gerade += t[j] % 2 == 0;
        }
        if (d.rang[niedrig][gerade] > v.gruppen)
            return ende(1);
        gehalten(FrequentGroups);
        if (!stop)
            return ende(0);
    }

    // the tip must not be the main-number row of a draw of the period
    if (m.ohneGezogene) {
        if (!d.gezogenDa)
            gezogeneAufbauen(d, m, n);
        if (istGezogen(d, t, n, regulaer, maske))
            return ende(1);
    }
    return ende(0);
}

struct Engine {
    Ziehungsdaten daten;
    Vorbereitet v;
    std::array<QString, 50> gruppenListe;
};

Engine& engine()
{
    static Engine e;
    return e;
}

bool gleicheWerte(const FilterWerte& a, const FilterWerte& b)
{
    // 72 bytes compared as nine words, cheaper than a library call.
    static_assert(sizeof(FilterWerte) == 72);
    std::uint64_t unterschied = 0;
    for (std::size_t i = 0; i < sizeof(FilterWerte); i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, reinterpret_cast<const char*>(a.data()) + i, 8);
        std::memcpy(&y, reinterpret_cast<const char*>(b.data()) + i, 8);
        unterschied |= x ^ y;
    }
    return unterschied == 0;
}

} // namespace

QString gruppenSchluessel(int niedrig, int gerade)
{
    return QStringLiteral(" %1. %2 - %3. %4").arg(niedrig).arg(6 - niedrig).arg(gerade).arg(6 - gerade);
}

const std::array<QString, 50>& haeufigeGruppen()
{
    return engine().gruppenListe;
}

int filterPruefen(std::span<const std::int16_t> tipp, const FilterWerte& f, int modus, FilterZaehler& z, int letzteRunde)
{
    static core::Module1& m = core::modul();
    Engine& e = engine();
    if (!e.daten.gilt(m))
        e.daten.zuruecksetzen(m);
    if (!e.v.gueltig || e.v.spielArt != m.spielArt || !gleicheWerte(e.v.quelle, f))
        vorbereiten(e.v, f, m.spielArt);
    return zahlenPruefen(e.daten, e.gruppenListe, e.v, tipp, f, modus, z, letzteRunde);
}

// ---------------------------------------------------------------------------
// The prepared filter: a tip of n distinct numbers 1..63 in ascending order is
// its bitmask, and every criterion is a few popcounts or shifts of it.

struct VorbereiteterFilter::Regeln {
    int n = 6;

    bool bankzahlenAn = false;
    std::uint64_t bankzahlen = 0; // bit 0 (no tip holds 0) for a banker beyond 1..63

    struct Position {
        std::uint64_t darunter;  // numbers below the lower bound
        std::uint64_t bisGrenze; // numbers up to the upper bound
        int platz;               // i: the i-th smallest tip number
    };
    int positionen = 0;
    std::array<Position, 6> position{};

    bool summeAn = false;
    int summeVon = 0, summeBis = kKeinLimit;
    bool quersummeAn = false;
    int quersummeVon = 0, quersummeBis = kKeinLimit;
    bool paareAn = false, drillingeAn = false;

    int zehnerMax = 0; // 0: not set
    bool laeufeAn = false;
    std::uint64_t schlechteParitaeten = 0; // bit w: parity word w fails a set run criterion

    int letzteMax = 0;
    std::array<std::uint64_t, 6> letzteStufen{};
    int letzteStufenAnzahl = 0;

    int spaltenMax = 0;
    std::array<std::uint64_t, 6> spalten{};
    int bereichK = 0, bereichW = 0;
    int einerMax = 0;
    bool seitenAn = false;
    int linksMax = kKeinLimit, rechtsMax = kKeinLimit;

    bool gruppenAn = false;
    std::uint64_t niedrig = 0;
    std::uint64_t guteGruppen = 0; // bit 7 * low + even: a group among the most frequent

    bool ohneGezogene = false;
    const Ziehungsdaten* daten = nullptr;
};

namespace {

using Regeln = VorbereiteterFilter::Regeln;

// Bit k of a number and of its digit sum ("0#" digits); the numbers of each
// group of ten, last digit and side of the number table.
constexpr std::array<std::uint64_t, 6> kZahlBit = [] {
    std::array<std::uint64_t, 6> b{};
    for (int k = 0; k < 6; ++k)
        b[k] = zahlenBits([k](int x) { return (x >> k & 1) != 0; });
    return b;
}();
constexpr std::array<std::uint64_t, 4> kQuerBit = [] {
    std::array<std::uint64_t, 4> b{};
    for (int k = 0; k < 4; ++k)
        b[k] = zahlenBits([k](int x) { return (kZahlen.quer[x] >> k & 1) != 0; });
    return b;
}();
constexpr std::array<std::uint64_t, 5> kZehner = {bereichBits(1, 9), bereichBits(10, 19), bereichBits(20, 29),
                                                  bereichBits(30, 39), bereichBits(40, 49)};
constexpr std::array<std::uint64_t, 10> kEiner = [] {
    std::array<std::uint64_t, 10> b{};
    for (int e = 0; e < 10; ++e)
        b[e] = zahlenBits([e](int x) { return x % 10 == e; });
    return b;
}();
constexpr std::uint64_t kRechts = zahlenBits([](int x) { return kZahlen.rechts[x] != 0; });
constexpr std::uint64_t kLinks = zahlenBits([](int x) { return kZahlen.rechts[x] == 0; });
constexpr std::uint64_t kGerade = zahlenBits([](int x) { return x % 2 == 0; });

// The tip's numbers ascending, from the lowest bit up.
void zahlenAus(std::uint64_t m, int n, int* t)
{
    for (int j = 0; j < n; ++j) {
        t[j] = std::countr_zero(m);
        m &= m - 1;
    }
}

bool bankzahlenHalten(const Regeln& r, std::uint64_t m) { return (r.bankzahlen & ~m) == 0; }

// The i-th smallest number lies within its bounds when fewer than i tip
// numbers lie below the lower bound and at least i up to the upper one.
bool positionenHalten(const Regeln& r, std::uint64_t m)
{
    for (int p = 0; p < r.positionen; ++p) {
        const Regeln::Position& pos = r.position[p];
        if (std::popcount(m & pos.darunter) >= pos.platz || std::popcount(m & pos.bisGrenze) < pos.platz)
            return false;
    }
    return true;
}

// Sums as weighted popcounts: bit k of every number, bit k of every digit sum.
bool summeHaelt(const Regeln& r, std::uint64_t m)
{
    int s = 0;
    for (int k = 0; k < 6; ++k)
        s += std::popcount(m & kZahlBit[k]) << k;
    return s >= r.summeVon && s <= r.summeBis;
}

bool quersummeHaelt(const Regeln& r, std::uint64_t m)
{
    int s = 0;
    for (int k = 0; k < 4; ++k)
        s += std::popcount(m & kQuerBit[k]) << k;
    return s >= r.quersummeVon && s <= r.quersummeBis;
}

// Bit x of m & m >> 1 starts a pair x, x + 1. Two pairs share no number unless
// their starts are neighbours: a run of three is one pair start and the next.
bool paareHalten(std::uint64_t m)
{
    const std::uint64_t starts = m & (m >> 1);
    const std::uint64_t erster = starts & (~starts + 1);
    return (starts & ~(erster | erster << 1)) == 0;
}

bool drillingeHalten(std::uint64_t m) { return (m & (m >> 1) & (m >> 2)) == 0; }

bool zehnerHalten(const Regeln& r, std::uint64_t m)
{
    for (std::uint64_t gruppe : kZehner)
        if (std::popcount(m & gruppe) > r.zehnerMax)
            return false;
    return true;
}

// By the parity word of the numbers (bit j: the (j+1)-th smallest is even).
bool laeufeHalten(const Regeln& r, const int* t)
{
    unsigned wort = 0;
    for (int j = 0; j < r.n; ++j)
        wort |= static_cast<unsigned>(~t[j] & 1) << j;
    return (r.schlechteParitaeten >> wort & 1) == 0;
}

// Tip numbers among the last draw, each counted as often as it was drawn.
bool letzteRundeHaelt(const Regeln& r, std::uint64_t m)
{
    int gemeinsam = 0;
    for (int k = 0; k < r.letzteStufenAnzahl; ++k)
        gemeinsam += std::popcount(m & r.letzteStufen[k]);
    return gemeinsam <= r.letzteMax;
}

bool spaltenHalten(const Regeln& r, std::uint64_t m)
{
    for (int c = 0; c < r.n; ++c)
        if (std::popcount(m & r.spalten[c]) > r.spaltenMax)
            return false;
    return true;
}

bool bereichHaelt(const Regeln& r, const int* t)
{
    for (int i = 0; i + r.bereichK - 1 < r.n; ++i)
        if (t[i + r.bereichK - 1] - t[i] <= r.bereichW)
            return false;
    return true;
}

bool einerHalten(const Regeln& r, std::uint64_t m)
{
    for (std::uint64_t ziffer : kEiner)
        if (std::popcount(m & ziffer) > r.einerMax)
            return false;
    return true;
}

bool seitenHalten(const Regeln& r, std::uint64_t m)
{
    return std::popcount(m & kLinks) <= r.linksMax && std::popcount(m & kRechts) <= r.rechtsMax;
}

bool gruppeHaelt(const Regeln& r, std::uint64_t m)
{
    const int niedrig = std::popcount(m & r.niedrig);
    const int gerade = std::popcount(m & kGerade);
    return (r.guteGruppen >> (7 * niedrig + gerade) & 1) != 0;
}

// StopAtFirst on a tip mask; every set criterion must hold, so the order only
// decides how soon a tip is out: first the tests of the mask, then those of
// the numbers in order (decoded once), then the drawn rows.
ZF_POPCNT bool maskeNimmt(const Regeln& r, std::uint64_t m)
{
    if (!((!r.bankzahlenAn || bankzahlenHalten(r, m)) && positionenHalten(r, m) && (!r.summeAn || summeHaelt(r, m))
          && (!r.quersummeAn || quersummeHaelt(r, m)) && (!r.paareAn || paareHalten(m))
          && (!r.drillingeAn || drillingeHalten(m)) && (!r.zehnerMax || zehnerHalten(r, m))
          && (!r.letzteMax || letzteRundeHaelt(r, m)) && (!r.spaltenMax || spaltenHalten(r, m))
          && (!r.einerMax || einerHalten(r, m)) && (!r.seitenAn || seitenHalten(r, m))
          && (!r.gruppenAn || gruppeHaelt(r, m))))
        return false;
    if (r.laeufeAn || r.bereichK) {
        int t[6];
        zahlenAus(m, r.n, t);
        if ((r.laeufeAn && !laeufeHalten(r, t)) || (r.bereichK && !bereichHaelt(r, t)))
            return false;
    }
    return !r.ohneGezogene || !maskeGezogen(*r.daten, m);
}

// The same when only the drawn-tip test is set, and when nothing is.
bool nurGezogeneNimmt(const Regeln& r, std::uint64_t m) { return !maskeGezogen(*r.daten, m); }
bool jedenNimmt(const Regeln&, std::uint64_t) { return true; }

// Parity words (bit j: the (j+1)-th number even) that fail one of the set run
// criteria, found by the run rules of the decoded tests.
std::uint64_t schlechteParitaeten(const Vorbereitet& v, int n)
{
    std::uint64_t schlecht = 0;
    for (unsigned w = 0; w < (1u << n); ++w) {
        int wechselMax = 1, geradeMax = 0, ungeradeMax = 0;
        int lw = 1, g = 0, u = 0;
        for (int j = 0; j < n; ++j) {
            const bool gerade = (w >> j & 1) != 0;
            if (j > 0) {
                lw = gerade != ((w >> (j - 1) & 1) != 0) ? lw + 1 : 1;
                wechselMax = std::max(wechselMax, lw);
            }
            g = gerade ? g + 1 : 0;
            u = gerade ? 0 : u + 1;
            geradeMax = std::max(geradeMax, g);
            ungeradeMax = std::max(ungeradeMax, u);
        }
        if ((v.wechsel && wechselMax > v.wechsel) || (v.geradeLauf && geradeMax > v.geradeLauf)
            || (v.ungeradeLauf && ungeradeMax > v.ungeradeLauf))
            schlecht |= std::uint64_t(1) << w;
    }
    return schlecht;
}

} // namespace

struct VorbereiteterFilter::Innen {
    FilterWerte werte{};
    Vorbereitet v;
    Ziehungsdaten d;
    Regeln r;
    bool ohneGezogene = false;
    FilterZaehler zaehler{}; // for the decoded tests, never read
};

VorbereiteterFilter::VorbereiteterFilter(const FilterWerte& filter) : i_(std::make_unique<Innen>())
{
    i_->werte = filter;
    aufbauen();
}

VorbereiteterFilter::~VorbereiteterFilter() = default;

void VorbereiteterFilter::aufbauen()
{
    const core::Module1& m = core::modul();
    Innen& i = *i_;
    vorbereiten(i.v, i.werte, m.spielArt);
    i.d.zuruecksetzen(m);
    i.ohneGezogene = m.ohneGezogene;
    const Vorbereitet& v = i.v;
    const int n = v.sp.n;
    Regeln& r = i.r;
    r = Regeln{};
    r.n = n;

    r.bankzahlenAn = v.bankerAn;
    for (int b = 0; b < v.bankerAnzahl; ++b)
        r.bankzahlen |= v.banker[b] >= 1 && v.banker[b] <= 63 ? std::uint64_t(1) << v.banker[b] : 1;
    for (int p = 0; p < v.positionen; ++p) {
        const auto& pos = v.position[p];
        r.position[r.positionen++] = {bereichBits(0, pos.von - 1), bereichBits(0, pos.bis), pos.i};
    }
    r.summeAn = v.summeAn;
    r.summeVon = v.summeVon;
    r.summeBis = v.summeBis;
    r.quersummeAn = v.quersummeAn;
    r.quersummeVon = v.quersummeVon;
    r.quersummeBis = v.quersummeBis;
    r.paareAn = v.paareAn;
    r.drillingeAn = v.drillingeAn;
    r.zehnerMax = v.zehner;
    r.laeufeAn = v.wechsel || v.geradeLauf || v.ungeradeLauf;
    if (r.laeufeAn)
        r.schlechteParitaeten = schlechteParitaeten(v, n);
    r.letzteMax = v.letzteRunde;
    if (r.letzteMax) {
        letzteAufbauen(i.d, m, n);
        r.letzteStufen = i.d.letzteStufen;
        r.letzteStufenAnzahl = i.d.letzteStufenAnzahl;
    }
    r.spaltenMax = v.spalte;
    for (int c = 0; c < n; ++c)
        r.spalten[c] = zahlenBits([c, n](int x) { return (x - 1) % n == c; });
    r.bereichK = v.bereichK;
    r.bereichW = v.bereichW;
    r.einerMax = v.einer;
    r.seitenAn = v.seitenAn;
    r.linksMax = v.links;
    r.rechtsMax = v.rechts;
    r.gruppenAn = v.gruppen > 0;
    if (r.gruppenAn) {
        gruppenAufbauen(i.d, engine().gruppenListe, m, v.sp);
        r.niedrig = zahlenBits([&v](int x) { return x < v.sp.niedrigGrenze; });
        for (int niedrig = 0; niedrig <= 6; ++niedrig)
            for (int gerade = 0; gerade <= 6; ++gerade)
                if (i.d.rang[niedrig][gerade] <= v.gruppen)
                    r.guteGruppen |= std::uint64_t(1) << (7 * niedrig + gerade);
    }
    r.ohneGezogene = i.ohneGezogene;
    if (r.ohneGezogene)
        gezogeneAufbauen(i.d, m, n);
    r.daten = &i.d;

    const bool kriterien = r.bankzahlenAn || r.positionen || r.summeAn || r.quersummeAn || r.paareAn
                           || r.drillingeAn || r.zehnerMax || r.laeufeAn || r.letzteMax || r.spaltenMax || r.bereichK
                           || r.einerMax || r.seitenAn || r.gruppenAn;
    pruefen_ = kriterien ? &maskeNimmt : r.ohneGezogene ? &nurGezogeneNimmt : &jedenNimmt;
    pflicht_ = r.bankzahlenAn ? r.bankzahlen : 0;
    nurGezogene_ = !kriterien && r.ohneGezogene;
    vorfilter_ = i.d.raenge.vorfilter();
    regeln_ = &i.r;
    n_ = n;
    bisZurPruefung_ = kPruefAbstand;
}

void VorbereiteterFilter::standPruefen()
{
    const core::Module1& m = core::modul();
    bisZurPruefung_ = kPruefAbstand;
    const bool ohne = m.ohneGezogene;
    if (!i_->d.gilt(m) || i_->v.spielArt != m.spielArt || i_->ohneGezogene != ohne)
        aufbauen();
}

bool VorbereiteterFilter::nimmt(std::span<const std::int16_t> tipp)
{
    std::uint64_t maske;
    if (tippMaske(tipp, n_, maske))
        return nimmt(maske);
    if (--bisZurPruefung_ <= 0)
        standPruefen();
    Innen& i = *i_;
    return zahlenPruefen(i.d, engine().gruppenListe, i.v, tipp, i.werte, StopAtFirst, i.zaehler, 1) == 0;
}

bool tippMaske(std::span<const std::int16_t> tipp, int n, std::uint64_t& maske)
{
    maske = 0;
    if (static_cast<int>(tipp.size()) <= n)
        return false;
    int vorige = 0;
    for (int j = 1; j <= n; ++j) {
        const int x = tipp[j];
        if (x <= vorige || x > 63)
            return false;
        maske |= std::uint64_t(1) << x;
        vorige = x;
    }
    return true;
}

} // namespace pool
