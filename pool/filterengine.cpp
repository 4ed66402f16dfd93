#include "pool/filterengine.h"

#include "core/bitzahl.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/routines.h"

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
    const auto [kleinsteSumme, groessteSumme] = core::summenBereich(spielArt);
    const auto [kleinsteQuersumme, groessteQuersumme] = core::quersummenBereich(spielArt);
    return {core::hauptZahlen(spielArt), kleinsteSumme, groessteSumme, kleinsteQuersumme, groessteQuersumme,
            core::niedrigUnter(spielArt)};
}

// Digit sum of a number written with at least two digits ("0#").
constexpr int quersumme(int x)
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
        t.rechts[x] = static_cast<std::int8_t>(core::rechteSeite(x));
    }
    return t;
}();

constexpr int quersummeVon(int x) { return x >= 0 && x < 100 ? kZahlen.quer[x] : quersumme(x); }
constexpr int einerVon(int x) { return x >= 0 && x < 100 ? kZahlen.einer[x] : (x < 0 ? -x : x) % 10; }

// The n main numbers of a draw record, straight from the record bytes.
void hauptzahlen(QByteArrayView satz, int n, std::int16_t* out)
{
    for (int k = 0; k < n; ++k) {
        const core::SatzFeld f = core::ziehungsFeld::zahl(k + 1);
        out[k] = static_cast<std::int16_t>(core::feldZahl(satz.sliced(f.ab, f.laenge)));
    }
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

// ---------------------------------------------------------------------------
// What a number counts for under the criteria that count tip numbers in a set
// or add up values of them. The tests of decoded numbers apply these rules to
// any value; the masks for tip masks are the same rules over the numbers 1..63.

constexpr int wertVon(int x) { return x; }
constexpr int zehnerVon(int x) { return x >= 1 && x <= 49 ? x / 10 : -1; } // 50 and up in no group of ten
constexpr int spalteVon(int x, int n) { return x >= 1 ? (x - 1) % n : -1; }
constexpr bool rechtsVon(int x) { return x >= 0 && x < 100 ? kZahlen.rechts[x] != 0 : core::rechteSeite(x); }
constexpr bool linksVon(int x) { return x >= 1 && !rechtsVon(x); }
constexpr bool geradeVon(int x) { return x % 2 == 0; }

// The numbers 1..63 of each group of `gruppeVon` (below 0: in none).
template <std::size_t G, typename F>
constexpr std::array<std::uint64_t, G> gruppenBits(F gruppeVon)
{
    std::array<std::uint64_t, G> b{};
    for (int x = 1; x <= 63; ++x) {
        const int g = gruppeVon(x);
        if (g >= 0 && g < static_cast<int>(G))
            b[static_cast<std::size_t>(g)] |= std::uint64_t(1) << x;
    }
    return b;
}

// Bit k of the value of every number 1..63: a sum of values is the popcounts
// weighted by 2^k.
template <std::size_t K, typename F>
constexpr std::array<std::uint64_t, K> stellenBits(F wert)
{
    std::array<std::uint64_t, K> b{};
    for (std::size_t k = 0; k < K; ++k)
        b[k] = zahlenBits([&](int x) { return (wert(x) >> k & 1) != 0; });
    return b;
}

constexpr auto kZahlBit = stellenBits<6>(wertVon);
constexpr auto kQuerBit = stellenBits<4>(quersummeVon);
constexpr auto kZehner = gruppenBits<5>(zehnerVon);
constexpr auto kEiner = gruppenBits<10>(einerVon);
constexpr std::uint64_t kLinks = zahlenBits(linksVon);
constexpr std::uint64_t kRechts = zahlenBits(rechtsVon);
constexpr std::uint64_t kGerade = zahlenBits(geradeVon);

// A draw the tip numbers are counted among, each as often as it was drawn: by
// value 0..99 for decoded numbers; for a tip mask, stufe k holds the numbers
// drawn more than k times (one stufe unless the row repeats a number).
struct Vergleich {
    std::array<std::uint8_t, 100> vorkommen{};
    std::array<std::uint64_t, 6> stufen{};
    int stufenAnzahl = 0;
};

Vergleich vergleichAus(const std::int16_t* z, int n)
{
    Vergleich v;
    for (int i = 0; i < n; ++i) {
        const int x = z[i];
        if (x < 0 || x > 99)
            continue;
        const int k = v.vorkommen[x]++;
        if (x >= 1 && x <= 63) {
            v.stufen[k] |= std::uint64_t(1) << x;
            v.stufenAnzahl = std::max(v.stufenAnzahl, k + 1);
        }
    }
    return v;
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
    Vergleich letzte; // the last draw of the period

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
    Vergleich vergleich;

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

bool ohneGezogeneAn(const core::Module1& m) { return m.ohneGezogene; }

// Record numbers of the period that the draws file really holds.
void periodenGrenzen(const core::Module1& m, int& von, int& bis)
{
    von = std::max<int>(m.zeitraumVon, 1);
    bis = std::min<int>(m.zeitraumBis, m.ziehungen.anzahl());
}

// The list of frequent groups as last built, for haeufigeGruppen.
std::array<QString, 50>& gruppenListe()
{
    static std::array<QString, 50> liste;
    return liste;
}

// The group list of the period into gruppenListe() and the place of every group into `d.rang`.
void gruppenAufbauen(Ziehungsdaten& d, const core::Module1& m, const SpielWerte& sp)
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

    std::array<QString, 50>& liste = gruppenListe();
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
    d.letzte = Vergleich{};
    if (m.zeitraumBis >= 1 && m.zeitraumBis <= m.ziehungen.anzahl()) {
        std::int16_t z[6];
        hauptzahlen(m.ziehungen.lesen(m.zeitraumBis), n, z);
        d.letzte = vergleichAus(z, n);
    }
    d.letzteDa = true;
}

// The draw "Zahlen der letzten Runde" compares with: the generators' last draw
// of the period, or the tests' draw before the row under test (none below 1 or
// beyond the draws file).
const Vergleich* vergleichsZiehung(Ziehungsdaten& d, const core::Module1& m, int n, bool stop, int letzteRunde)
{
    if (stop) {
        if (!d.letzteDa)
            letzteAufbauen(d, m, n);
        return &d.letzte;
    }
    if (letzteRunde < 1 || letzteRunde > m.ziehungen.anzahl())
        return nullptr;
    if (d.vergleichsRunde != letzteRunde) {
        std::int16_t z[6];
        hauptzahlen(m.ziehungen.lesen(letzteRunde), n, z);
        d.vergleich = vergleichAus(z, n);
        d.vergleichsRunde = letzteRunde;
    }
    return &d.vergleich;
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

// ---------------------------------------------------------------------------
// The prepared filter set, one form for both ways of testing: the generators
// test tip masks (every criterion a few popcounts or shifts), the filter tests
// count per criterion over decoded numbers, which also take any tip no mask
// stands for.

struct VorbereiteterFilter::Regeln {
    int spielArt = -1;
    SpielWerte sp{};
    int n = 6;
    int nichtGesetzt = 0; // place 0: what a criterion that is not set writes into its counter

    bool bankzahlenAn = false;
    std::uint64_t bankzahlen = 0; // bit 0 (no tip holds 0) for a banker beyond 1..63
    int bankerAnzahl = 0;
    std::array<int, 5> banker{};

    struct Position {
        int platz; // i: the i-th tip number
        int von, bis;
        std::uint64_t darunter;  // numbers below the lower bound
        std::uint64_t bisGrenze; // numbers up to the upper bound
    };
    int positionen = 0;
    std::array<Position, 6> position{};

    bool summeAn = false;
    int summeVon = 0, summeBis = kKeinLimit;
    bool quersummeAn = false;
    int quersummeVon = 0, quersummeBis = kKeinLimit;
    bool paareAn = false, drillingeAn = false;

    // Every limit below: 0 when the criterion is not set.
    int zehnerMax = 0;
    // Runs of alternating, even and odd numbers by the parity word of the
    // numbers (bit j: the (j+1)-th number even): bit w of laufSchlecht[k] is a
    // word failing run criterion k, of laeufeSchlecht one failing any set one.
    std::array<int, 3> laufMax{};
    std::array<std::uint64_t, 3> laufSchlecht{};
    bool laeufeAn = false;
    std::uint64_t laeufeSchlecht = 0;
    int letzteMax = 0;
    int spaltenMax = 0;
    std::array<std::uint64_t, 6> spalten{};
    int bereichK = 0, bereichW = 0;
    int einerMax = 0;
    bool seitenAn = false;
    int linksMax = kKeinLimit, rechtsMax = kKeinLimit;
    int gruppenMax = 0;
    std::uint64_t niedrig = 0;

    bool ohneGezogene = false; // the generators' drawn-tip test, taken when prepared
    const Ziehungsdaten* daten = nullptr;
};

namespace {

using Regeln = VorbereiteterFilter::Regeln;

struct Pruefung {
    Regeln r;
    Ziehungsdaten d;
};

// The longest runs of alternating, even and odd numbers in a parity word of n numbers.
std::array<int, 3> laengsteLaeufe(unsigned w, int n)
{
    std::array<int, 3> l = {1, 0, 0};
    int wechsel = 1, g = 0, u = 0;
    for (int j = 0; j < n; ++j) {
        const bool gerade = (w >> j & 1) != 0;
        if (j > 0) {
            wechsel = gerade != ((w >> (j - 1) & 1) != 0) ? wechsel + 1 : 1;
            l[0] = std::max(l[0], wechsel);
        }
        g = gerade ? g + 1 : 0;
        u = gerade ? 0 : u + 1;
        l[1] = std::max(l[1], g);
        l[2] = std::max(l[2], u);
    }
    return l;
}

Regeln regelnAus(const FilterWerte& f, int spielArt)
{
    Regeln r;
    r.spielArt = spielArt;
    r.sp = spielWerte(spielArt);
    const int n = r.n = r.sp.n;
    r.nichtGesetzt = f[0];

    r.bankzahlenAn = f[banker1] > 0;
    for (int k = 1; r.bankzahlenAn && k <= 5 && f[bankerPlatz(k)] != 0; ++k) {
        const int b = f[bankerPlatz(k)];
        r.banker[r.bankerAnzahl++] = b;
        r.bankzahlen |= b >= 1 && b <= 63 ? std::uint64_t(1) << b : 1;
    }
    for (int i = 1; i <= n; ++i) {
        const int von = f[posFromPlatz(i)];
        const int bis = f[posToPlatz(i)] > 0 ? f[posToPlatz(i)] : kKeinLimit;
        if (von > 0)
            r.position[r.positionen++] = {i, von, bis, bereichBits(0, von - 1), bereichBits(0, bis)};
    }
    r.summeAn = f[sumFrom] > r.sp.kleinsteSumme && f[sumTo] < r.sp.groessteSumme;
    r.summeVon = f[sumFrom];
    r.summeBis = f[sumTo] > 0 ? f[sumTo] : kKeinLimit;
    r.quersummeAn = f[digitSumFrom] > r.sp.kleinsteQuersumme && f[digitSumTo] < r.sp.groessteQuersumme;
    r.quersummeVon = f[digitSumFrom];
    r.quersummeBis = f[digitSumTo] > 0 ? f[digitSumTo] : kKeinLimit;
    r.paareAn = f[twoPairs] == 1;
    r.drillingeAn = f[triplets] == 1;
    r.zehnerMax = f[perDecadeMax] > 0 ? f[perDecadeMax] : 0;

    // Alternating, even and odd runs, in the order of their entries.
    static_assert(evenRunMax == alternatingMax + 1 && oddRunMax == alternatingMax + 2);
    for (int k = 0; k < 3; ++k)
        r.laufMax[k] = f[alternatingMax + k] >= 1 ? f[alternatingMax + k] : 0;
    for (unsigned w = 0; w < (1u << n); ++w) {
        const std::array<int, 3> l = laengsteLaeufe(w, n);
        for (int k = 0; k < 3; ++k)
            if (r.laufMax[k] && l[k] > r.laufMax[k])
                r.laufSchlecht[k] |= std::uint64_t(1) << w;
    }
    r.laeufeAn = r.laufMax[0] || r.laufMax[1] || r.laufMax[2];
    r.laeufeSchlecht = r.laufSchlecht[0] | r.laufSchlecht[1] | r.laufSchlecht[2];

    r.letzteMax = f[lastDrawMax] > 0 ? f[lastDrawMax] : 0;
    r.spaltenMax = f[sameColumnMax] >= 1 ? f[sameColumnMax] : 0;
    r.spalten = gruppenBits<6>([n](int x) { return spalteVon(x, n); });
    r.bereichK = f[spanCount] >= 1 ? f[spanCount] : 0;
    r.bereichW = f[spanWidth];
    r.einerMax = f[sameLastDigitMax] >= 1 ? f[sameLastDigitMax] : 0;
    r.gruppenMax = f[topGroups] > 0 ? f[topGroups] : 0;
    r.niedrig = zahlenBits([g = r.sp.niedrigGrenze](int x) { return x < g; });
    r.seitenAn = f[leftSideMax] >= 1 || f[rightSideMax] >= 1;
    r.linksMax = f[leftSideMax] >= 1 ? f[leftSideMax] : kKeinLimit;
    r.rechtsMax = f[rightSideMax] >= 1 ? f[rightSideMax] : kKeinLimit;
    return r;
}

// A tip of n distinct numbers 1..63 in ascending order, as the mask of its numbers.
struct MaskenTipp {
    std::uint64_t m;

    template <typename F>
    int anzahl(std::uint64_t menge, F) const
    {
        return std::popcount(m & menge);
    }
    template <std::size_t K, typename F>
    int summe(const std::array<std::uint64_t, K>& stellen, F) const
    {
        int s = 0;
        for (std::size_t k = 0; k < K; ++k)
            s += std::popcount(m & stellen[k]) << k;
        return s;
    }
    template <typename Gruppen, typename F>
    bool hoechstensJe(const Gruppen& gruppen, F, int grenze) const
    {
        for (std::uint64_t g : gruppen)
            if (std::popcount(m & g) > grenze)
                return false;
        return true;
    }
    bool enthaeltAlle(std::uint64_t bits, std::span<const int>) const { return (bits & ~m) == 0; }
    // The i-th smallest number lies within its bounds when fewer than i tip
    // numbers lie below the lower bound and at least i up to the upper one.
    bool stelleIn(const Regeln::Position& p) const
    {
        return std::popcount(m & p.darunter) < p.platz && std::popcount(m & p.bisGrenze) >= p.platz;
    }
    // Bit x: the tip holds x, x + 1 .. x + k.
    std::uint64_t folgen(int k) const
    {
        std::uint64_t f = m;
        for (int j = 1; j <= k; ++j)
            f &= m >> j;
        return f;
    }
    int gemeinsam(const Vergleich& v) const
    {
        int anzahl = 0;
        for (int k = 0; k < v.stufenAnzahl; ++k)
            anzahl += std::popcount(m & v.stufen[k]);
        return anzahl;
    }
    bool gezogen(const Ziehungsdaten& d) const { return maskeGezogen(d, m); }
};

// Any tip t[1..n] as given: numbers in any order, repeated, 0 or beyond 63.
struct ZahlenTipp {
    std::array<int, 7> t{};
    int n;

    ZahlenTipp(std::span<const std::int16_t> tipp, int n) : n(n)
    {
        const int vorhanden = std::min<int>(n, static_cast<int>(tipp.size()) - 1);
        for (int j = 1; j <= vorhanden; ++j)
            t[j] = tipp[j];
    }
    const int* zahlen() const { return t.data() + 1; }

    template <typename F>
    int anzahl(std::uint64_t, F gehoert) const
    {
        int anzahl = 0;
        for (int j = 1; j <= n; ++j)
            anzahl += gehoert(t[j]);
        return anzahl;
    }
    template <std::size_t K, typename F>
    int summe(const std::array<std::uint64_t, K>&, F wert) const
    {
        int s = 0;
        for (int j = 1; j <= n; ++j)
            s += wert(t[j]);
        return s;
    }
    template <typename Gruppen, typename F>
    bool hoechstensJe(const Gruppen&, F gruppeVon, int grenze) const
    {
        std::array<int, 10> anzahl{};
        for (int j = 1; j <= n; ++j) {
            const int g = gruppeVon(t[j]);
            if (g >= 0 && ++anzahl[static_cast<std::size_t>(g)] > grenze)
                return false;
        }
        return true;
    }
    bool enthaeltAlle(std::uint64_t, std::span<const int> werte) const
    {
        for (int x : werte)
            if (std::find(t.begin() + 1, t.begin() + n + 1, x) == t.begin() + n + 1)
                return false;
        return true;
    }
    bool stelleIn(const Regeln::Position& p) const { return t[p.platz] >= p.von && t[p.platz] <= p.bis; }
    // Bit i: t[i + k] is t[i] + k.
    std::uint64_t folgen(int k) const
    {
        std::uint64_t f = 0;
        for (int i = 1; i + k <= n; ++i)
            f |= std::uint64_t(t[i + k] == t[i] + k) << i;
        return f;
    }
    int gemeinsam(const Vergleich& v) const
    {
        int anzahl = 0;
        for (int j = 1; j <= n; ++j)
            if (t[j] >= 0 && t[j] <= 99)
                anzahl += v.vorkommen[t[j]];
        return anzahl;
    }
    bool gezogen(const Ziehungsdaten& d) const
    {
        std::int16_t kurz[6];
        for (int j = 0; j < n; ++j)
            kurz[j] = static_cast<std::int16_t>(t[j + 1]);
        std::uint64_t maske;
        if (maskeVon(kurz, n, maske))
            return maskeGezogen(d, maske);
        for (const auto& z : d.zeilen)
            if (gleicheZeile(z, t.data(), n))
                return true;
        return false;
    }
};

// The criteria, each for either kind of tip. Runs and ranges read the n numbers
// t[0..n-1] of the tip (ascending for a mask, else as given).

template <typename T>
bool bankzahlenHalten(const Regeln& r, const T& tipp)
{
    return tipp.enthaeltAlle(r.bankzahlen, std::span<const int>(r.banker.data(), r.bankerAnzahl));
}

template <typename T>
bool positionenHalten(const Regeln& r, const T& tipp)
{
    for (int p = 0; p < r.positionen; ++p)
        if (!tipp.stelleIn(r.position[p]))
            return false;
    return true;
}

template <typename T>
bool summeHaelt(const Regeln& r, const T& tipp)
{
    const int s = tipp.summe(kZahlBit, wertVon);
    return s >= r.summeVon && s <= r.summeBis;
}

template <typename T>
bool quersummeHaelt(const Regeln& r, const T& tipp)
{
    const int s = tipp.summe(kQuerBit, quersummeVon);
    return s >= r.quersummeVon && s <= r.quersummeBis;
}

// Two pairs of neighbouring numbers share no number unless their starts are
// neighbours: a run of three is one pair start and the next.
template <typename T>
bool paareHalten(const T& tipp)
{
    const std::uint64_t starts = tipp.folgen(1);
    const std::uint64_t erster = starts & (~starts + 1);
    return (starts & ~(erster | erster << 1)) == 0;
}

template <typename T>
bool drillingeHalten(const T& tipp)
{
    return tipp.folgen(2) == 0;
}

template <typename T>
bool zehnerHalten(const Regeln& r, const T& tipp)
{
    return tipp.hoechstensJe(kZehner, zehnerVon, r.zehnerMax);
}

bool laufHaelt(std::uint64_t schlecht, const int* t, int n)
{
    unsigned wort = 0;
    for (int j = 0; j < n; ++j)
        wort |= static_cast<unsigned>(~t[j] & 1) << j;
    return (schlecht >> wort & 1) == 0;
}

// Tip numbers among the draw compared with, each counted as often as it was drawn.
template <typename T>
bool letzteRundeHaelt(const Regeln& r, const T& tipp, const Vergleich& v)
{
    return tipp.gemeinsam(v) <= r.letzteMax;
}

template <typename T>
bool spaltenHalten(const Regeln& r, const T& tipp)
{
    return tipp.hoechstensJe(r.spalten, [n = r.n](int x) { return spalteVon(x, n); }, r.spaltenMax);
}

bool bereichHaelt(const Regeln& r, const int* t)
{
    for (int i = 0; i + r.bereichK - 1 < r.n; ++i)
        if (t[i + r.bereichK - 1] - t[i] <= r.bereichW)
            return false;
    return true;
}

template <typename T>
bool einerHalten(const Regeln& r, const T& tipp)
{
    return tipp.hoechstensJe(kEiner, einerVon, r.einerMax);
}

template <typename T>
bool seitenHalten(const Regeln& r, const T& tipp)
{
    return tipp.anzahl(kLinks, linksVon) <= r.linksMax && tipp.anzahl(kRechts, rechtsVon) <= r.rechtsMax;
}

template <typename T>
bool gruppeHaelt(const Regeln& r, const Ziehungsdaten& d, const T& tipp)
{
    const int niedrig = tipp.anzahl(r.niedrig, [g = r.sp.niedrigGrenze](int x) { return x < g; });
    const int gerade = tipp.anzahl(kGerade, geradeVon);
    return d.rang[niedrig][gerade] <= r.gruppenMax;
}

// The test of filterPruefen with its counters, criterion after criterion in
// the order of the counters' report. StopAtFirst (`stop`) ends at the first
// failing criterion; CountAll tests each one and ends after the frequent groups.
// Always inlined into tippPruefen, so that its popcounts get the popcnt copy.
template <typename T>
[[gnu::always_inline]] inline int mitZaehlern(Pruefung& p, const T& tipp, const int* t, bool stop, FilterZaehler& z,
                                              int letzteRunde)
{
    static core::Module1& m = core::modul();
    const Regeln& r = p.r;
    Ziehungsdaten& d = p.d;
    int z0 = 0; // counter 0, kept in a register and stored on every way out
    auto ende = [&](int ergebnis) {
        z[0] = z0;
        return ergebnis;
    };
    // Not set: the counter takes place 0; held: it grows by one. Either counts
    // in counter 0. False when the call ends here.
    auto aus = [&](int c) {
        z[c] = r.nichtGesetzt;
        ++z0;
        return true;
    };
    auto gesetzt = [&](int c, bool haelt) {
        if (!haelt)
            return !stop;
        ++z[c];
        ++z0;
        return true;
    };

    // The positions are always tested; their own counters follow unless the call ended.
    if (!(r.bankzahlenAn ? gesetzt(Bankers, bankzahlenHalten(r, tipp)) : aus(Bankers))
        || !gesetzt(Positions, positionenHalten(r, tipp)))
        return ende(1);
    for (int i = 0; i < r.positionen; ++i)
        z[16 + r.position[i].platz] += tipp.stelleIn(r.position[i]);

    if (!(r.summeAn ? gesetzt(NumberSum, summeHaelt(r, tipp)) : aus(NumberSum))
        || !(r.quersummeAn ? gesetzt(DigitSum, quersummeHaelt(r, tipp)) : aus(DigitSum))
        || !(r.paareAn ? gesetzt(TwoPairs, paareHalten(tipp)) : aus(TwoPairs))
        || !(r.drillingeAn ? gesetzt(Triplets, drillingeHalten(tipp)) : aus(Triplets))
        || !(r.zehnerMax ? gesetzt(DecadeGroups, zehnerHalten(r, tipp)) : aus(DecadeGroups))
        || !(r.laufMax[0] ? gesetzt(Alternating, laufHaelt(r.laufSchlecht[0], t, r.n)) : aus(Alternating))
        || !(r.laufMax[1] ? gesetzt(EvenRun, laufHaelt(r.laufSchlecht[1], t, r.n)) : aus(EvenRun))
        || !(r.laufMax[2] ? gesetzt(OddRun, laufHaelt(r.laufSchlecht[2], t, r.n)) : aus(OddRun)))
        return ende(1);

    if (!r.letzteMax) {
        aus(LastDraw);
    } else if (const Vergleich* v = vergleichsZiehung(d, m, r.n, stop, letzteRunde)) {
        if (!gesetzt(LastDraw, letzteRundeHaelt(r, tipp, *v)))
            return ende(1);
    } else {
        ++z0; // no draw to compare with: skipped
    }

    if (!(r.spaltenMax ? gesetzt(SameColumn, spaltenHalten(r, tipp)) : aus(SameColumn))
        || !(r.bereichK ? gesetzt(NumberRange, bereichHaelt(r, t)) : aus(NumberRange))
        || !(r.einerMax ? gesetzt(SameLastDigit, einerHalten(r, tipp)) : aus(SameLastDigit))
        || !(r.seitenAn ? gesetzt(TableSides, seitenHalten(r, tipp)) : aus(TableSides)))
        return ende(1);

    // A tip outside the most frequent groups fails in either mode; CountAll ends here.
    if (!r.gruppenMax) {
        aus(FrequentGroups);
    } else {
        if (!d.gruppenDa)
            gruppenAufbauen(d, m, r.sp);
        if (!gruppeHaelt(r, d, tipp))
            return ende(1);
        gesetzt(FrequentGroups, true);
    }
    if (!stop)
        return ende(0);

    // the tip must not be the main-number row of a draw of the period
    if (ohneGezogeneAn(m)) {
        if (!d.gezogenDa)
            gezogeneAufbauen(d, m, r.n);
        if (tipp.gezogen(d))
            return ende(1);
    }
    return ende(0);
}

// A tip a mask stands for is tested by its mask, any other by its numbers.
ZF_POPCNT int tippPruefen(Pruefung& p, std::span<const std::int16_t> tipp, bool stop, FilterZaehler& z, int letzteRunde)
{
    const ZahlenTipp zahlen(tipp, p.r.n);
    std::uint64_t maske;
    if (tippMaske(tipp, p.r.n, maske))
        return mitZaehlern(p, MaskenTipp{maske}, zahlen.zahlen(), stop, z, letzteRunde);
    return mitZaehlern(p, zahlen, zahlen.zahlen(), stop, z, letzteRunde);
}

// The tip's numbers ascending, from the lowest bit up.
void zahlenAus(std::uint64_t m, int n, int* t)
{
    for (int j = 0; j < n; ++j) {
        t[j] = std::countr_zero(m);
        m &= m - 1;
    }
}

// StopAtFirst on a tip mask, without counters; every set criterion must hold,
// so the order only decides how soon a tip is out: first the tests of the
// mask, then those of the numbers in order (decoded once), then the drawn rows.
ZF_POPCNT bool maskeNimmt(const Regeln& r, std::uint64_t m)
{
    const MaskenTipp tipp{m};
    const Ziehungsdaten& d = *r.daten;
    if (!((!r.bankzahlenAn || bankzahlenHalten(r, tipp)) && positionenHalten(r, tipp)
          && (!r.summeAn || summeHaelt(r, tipp)) && (!r.quersummeAn || quersummeHaelt(r, tipp))
          && (!r.paareAn || paareHalten(tipp)) && (!r.drillingeAn || drillingeHalten(tipp))
          && (!r.zehnerMax || zehnerHalten(r, tipp)) && (!r.letzteMax || letzteRundeHaelt(r, tipp, d.letzte))
          && (!r.spaltenMax || spaltenHalten(r, tipp)) && (!r.einerMax || einerHalten(r, tipp))
          && (!r.seitenAn || seitenHalten(r, tipp)) && (!r.gruppenMax || gruppeHaelt(r, d, tipp))))
        return false;
    if (r.laeufeAn || r.bereichK) {
        int t[6];
        zahlenAus(m, r.n, t);
        if ((r.laeufeAn && !laufHaelt(r.laeufeSchlecht, t, r.n)) || (r.bereichK && !bereichHaelt(r, t)))
            return false;
    }
    return !r.ohneGezogene || !tipp.gezogen(d);
}

// The same when only the drawn-tip test is set, and when nothing is.
bool nurGezogeneNimmt(const Regeln& r, std::uint64_t m) { return !maskeGezogen(*r.daten, m); }
bool jedenNimmt(const Regeln&, std::uint64_t) { return true; }

// filterPruefen's form of the filter set it was last called with.
struct Engine {
    Pruefung p;
    bool gueltig = false;
    FilterWerte quelle{};
};

Engine& engine()
{
    static Engine e;
    return e;
}

} // namespace

QString gruppenSchluessel(int niedrig, int gerade)
{
    return QStringLiteral(" %1. %2 - %3. %4").arg(niedrig).arg(6 - niedrig).arg(gerade).arg(6 - gerade);
}

const std::array<QString, 50>& haeufigeGruppen()
{
    return gruppenListe();
}

int filterPruefen(std::span<const std::int16_t> tipp, const FilterWerte& f, int modus, FilterZaehler& z, int letzteRunde)
{
    static core::Module1& m = core::modul();
    Engine& e = engine();
    if (!e.p.d.gilt(m))
        e.p.d.zuruecksetzen(m);
    if (!e.gueltig || e.p.r.spielArt != m.spielArt || !gleicheWerte(e.quelle, f)) {
        e.p.r = regelnAus(f, m.spielArt);
        e.p.r.daten = &e.p.d;
        e.quelle = f;
        e.gueltig = true;
    }
    return tippPruefen(e.p, tipp, modus == StopAtFirst, z, letzteRunde);
}

struct VorbereiteterFilter::Innen {
    FilterWerte werte{};
    Pruefung p;
    bool ohneGezogene = false;
    FilterZaehler zaehler{}; // for the tests of decoded numbers, never read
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
    Regeln& r = i.p.r;
    Ziehungsdaten& d = i.p.d;
    r = regelnAus(i.werte, m.spielArt);
    d.zuruecksetzen(m);
    r.daten = &d;
    i.ohneGezogene = ohneGezogeneAn(m);
    // What the set criteria need of the draws, made now rather than at a tip.
    if (r.letzteMax)
        letzteAufbauen(d, m, r.n);
    if (r.gruppenMax)
        gruppenAufbauen(d, m, r.sp);
    r.ohneGezogene = i.ohneGezogene;
    if (r.ohneGezogene)
        gezogeneAufbauen(d, m, r.n);

    const bool kriterien = r.bankzahlenAn || r.positionen || r.summeAn || r.quersummeAn || r.paareAn
                           || r.drillingeAn || r.zehnerMax || r.laeufeAn || r.letzteMax || r.spaltenMax || r.bereichK
                           || r.einerMax || r.seitenAn || r.gruppenMax;
    pruefen_ = kriterien ? &maskeNimmt : r.ohneGezogene ? &nurGezogeneNimmt : &jedenNimmt;
    pflicht_ = r.bankzahlenAn ? r.bankzahlen : 0;
    nurGezogene_ = !kriterien && r.ohneGezogene;
    vorfilter_ = d.raenge.vorfilter();
    regeln_ = &r;
    n_ = r.n;
    bisZurPruefung_ = kPruefAbstand;
}

void VorbereiteterFilter::standPruefen()
{
    const core::Module1& m = core::modul();
    bisZurPruefung_ = kPruefAbstand;
    if (!i_->p.d.gilt(m) || i_->p.r.spielArt != m.spielArt || i_->ohneGezogene != ohneGezogeneAn(m))
        aufbauen();
}

bool VorbereiteterFilter::nimmt(std::span<const std::int16_t> tipp)
{
    std::uint64_t maske;
    if (tippMaske(tipp, n_, maske))
        return nimmt(maske);
    if (--bisZurPruefung_ <= 0)
        standPruefen();
    return tippPruefen(i_->p, tipp, true, i_->zaehler, 1) == 0;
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
