#pragma once
// The filter engine as it was before the generators got a prepared filter:
// tip by tip, numbers decoded, every call checking the state and the values.
// Kept here only to hold the new engine to the old results.
#include "core/module1.h"
#include "core/records.h"
#include "pool/filterengine.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <vector>

namespace filteralt {

using pool::FilterWerte;
using pool::FilterZaehler;
using pool::StopAtFirst;
using pool::Bankers;
using pool::Positions;
using pool::TwoPairs;
using pool::Triplets;
using pool::NumberSum;
using pool::DecadeGroups;
using pool::SameLastDigit;
using pool::Alternating;
using pool::EvenRun;
using pool::OddRun;
using pool::LastDraw;
using pool::SameColumn;
using pool::FrequentGroups;
using pool::NumberRange;
using pool::TableSides;
using pool::DigitSum;

inline QString gruppenSchluessel(int niedrig, int gerade);

namespace detail {

inline constexpr int kKeinLimit = INT_MAX;

struct SpielWerte {
    int n;
    int kleinsteSumme, groessteSumme;
    int kleinsteQuersumme, groessteQuersumme;
    int niedrigGrenze; // numbers below it are low
};

inline SpielWerte spielWerte(int spielArt)
{
    switch (spielArt) {
    case 2: return {5, 15, 240, 8, 59, 26};
    case 4: return {6, 21, 225, 11, 64, 24};
    default: return {6, 21, 255, 11, 64, 24};
    }
}

// Digit sum of a number written with at least two digits ("0#").
inline int quersumme(int x)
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
inline constexpr ZahlTabelle kZahlen = [] {
    ZahlTabelle t;
    for (int x = 0; x < 100; ++x) {
        t.quer[x] = static_cast<std::int8_t>(x / 10 + x % 10);
        t.einer[x] = static_cast<std::int8_t>(x % 10);
        t.rechts[x] = static_cast<std::int8_t>(x > 45 || (x >= 1 && (x - 1) % 6 >= 3));
    }
    return t;
}();

inline int quersummeVon(int x) { return x >= 0 && x < 100 ? kZahlen.quer[x] : quersumme(x); }
inline int einerVon(int x) { return x >= 0 && x < 100 ? kZahlen.einer[x] : (x < 0 ? -x : x) % 10; }

// The n main numbers of a draw record, straight from the record bytes.
inline void hauptzahlen(QByteArrayView satz, int n, std::int16_t* out)
{
    for (int k = 0; k < n; ++k)
        out[k] = static_cast<std::int16_t>(core::feldZahl(satz.sliced(8 + 2 * k, 2)));
}

// A row of distinct numbers 1..63 is fully described by its bitmask.
inline bool maskeVon(const std::int16_t* z, int n, std::uint64_t& maske)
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

// How often each value 0..99 stands among the main numbers of one draw, so
// that the pairs (draw number, tip number) are counted with a lookup per tip number.
using Vorkommen = std::array<std::uint8_t, 100>;

inline Vorkommen vorkommen(const std::int16_t* z, int n)
{
    Vorkommen v{};
    for (int i = 0; i < n; ++i)
        if (z[i] >= 0 && z[i] <= 99)
            ++v[z[i]];
    return v;
}

inline int gemeinsame(const Vorkommen& v, const int* t, int n)
{
    int anzahl = 0;
    for (int j = 1; j <= n; ++j)
        if (t[j] >= 0 && t[j] <= 99)
            anzahl += v[t[j]];
    return anzahl;
}

// Open-addressing set of the bitmasks of the drawn rows. A bit array of 64 Ki
// bits in front of it (8 KiB, stays in the first-level cache) answers most
// questions for tips that were never drawn without touching the table.
class MaskenMenge {
public:
    void aufbauen(const std::vector<std::uint64_t>& masken)
    {
        std::size_t groesse = 16;
        while (groesse < masken.size() * 2)
            groesse *= 2;
        tabelle_.assign(groesse, 0);
        bits_ = std::countr_zero(groesse);
        vorfilter_.fill(0);
        for (std::uint64_t m : masken) {
            const std::uint64_t h = streuen(m);
            vorfilter_[h >> 54] |= std::uint64_t(1) << ((h >> 48) & 63);
            std::size_t i = static_cast<std::size_t>(h >> (64 - bits_));
            while (tabelle_[i] != 0 && tabelle_[i] != m)
                i = (i + 1) & (tabelle_.size() - 1);
            tabelle_[i] = m;
        }
    }
    bool enthaelt(std::uint64_t m) const
    {
        const std::uint64_t h = streuen(m);
        if (!(vorfilter_[h >> 54] >> ((h >> 48) & 63) & 1))
            return false;
        std::size_t i = static_cast<std::size_t>(h >> (64 - bits_));
        while (tabelle_[i] != 0) {
            if (tabelle_[i] == m)
                return true;
            i = (i + 1) & (tabelle_.size() - 1);
        }
        return false;
    }

private:
    static std::uint64_t streuen(std::uint64_t m) { return m * 0x9E3779B97F4A7C15ULL; }
    std::array<std::uint64_t, 1024> vorfilter_{};
    std::vector<std::uint64_t> tabelle_;
    int bits_ = 4;
};

// What the engine derives from the draws; valid for one game, period and draws file.
struct Ziehungsdaten {
    int spielArt = -1;
    quint64 stand = 0;
    int von = -1, bis = -1;

    bool letzteDa = false;
    Vorkommen letzte{};

    bool gruppenDa = false;
    std::array<std::array<int, 7>, 7> rang{}; // place of group (low, even) in the list, INT_MAX when absent

    bool gezogenDa = false;
    MaskenMenge masken;
    std::vector<std::array<std::int16_t, 6>> zeilen;         // every row of the period
    std::vector<std::array<std::int16_t, 6>> unregelmaessig; // rows a bitmask cannot stand for

    // CountAll compares with a draw that changes from call to call.
    int vergleichsRunde = -1;
    Vorkommen vergleich{};
};

// The filter values turned into what the tests need.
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

struct Engine {
    Ziehungsdaten daten;
    Vorbereitet v;
    std::array<QString, 50> gruppenListe;
};

inline Engine& engine()
{
    static Engine e;
    return e;
}

inline void vorbereiten(Vorbereitet& v, const FilterWerte& f, int spielArt)
{
    v = Vorbereitet{};
    v.gueltig = true;
    v.quelle = f;
    v.spielArt = spielArt;
    v.sp = spielWerte(spielArt);
    const int n = v.sp.n;

    v.bankerAn = f[pool::banker1] > 0;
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
        const int von = f[pool::posFromPlatz(i)];
        const int bis = f[pool::posToPlatz(i)];
        if (von > 0)
            v.position[v.positionen++] = {i, von, bis > 0 ? bis : kKeinLimit};
    }
    v.summeAn = f[pool::sumFrom] > v.sp.kleinsteSumme && f[pool::sumTo] < v.sp.groessteSumme;
    v.summeVon = f[pool::sumFrom];
    v.summeBis = f[pool::sumTo] > 0 ? f[pool::sumTo] : kKeinLimit;
    v.quersummeAn = f[pool::digitSumFrom] > v.sp.kleinsteQuersumme && f[pool::digitSumTo] < v.sp.groessteQuersumme;
    v.quersummeVon = f[pool::digitSumFrom];
    v.quersummeBis = f[pool::digitSumTo] > 0 ? f[pool::digitSumTo] : kKeinLimit;
    v.paareAn = f[pool::twoPairs] == 1;
    v.drillingeAn = f[pool::triplets] == 1;
    v.zehner = f[pool::perDecadeMax] > 0 ? f[pool::perDecadeMax] : 0;
    v.wechsel = f[pool::alternatingMax] >= 1 ? f[pool::alternatingMax] : 0;
    v.geradeLauf = f[pool::evenRunMax] >= 1 ? f[pool::evenRunMax] : 0;
    v.ungeradeLauf = f[pool::oddRunMax] >= 1 ? f[pool::oddRunMax] : 0;
    v.letzteRunde = f[pool::lastDrawMax] > 0 ? f[pool::lastDrawMax] : 0;
    v.spalte = f[pool::sameColumnMax] >= 1 ? f[pool::sameColumnMax] : 0;
    v.bereichK = f[pool::spanCount] >= 1 ? f[pool::spanCount] : 0;
    v.bereichW = f[pool::spanWidth];
    v.einer = f[pool::sameLastDigitMax] >= 1 ? f[pool::sameLastDigitMax] : 0;
    v.gruppen = f[pool::topGroups] > 0 ? f[pool::topGroups] : 0;
    v.seitenAn = f[pool::leftSideMax] >= 1 || f[pool::rightSideMax] >= 1;
    v.links = f[pool::leftSideMax] >= 1 ? f[pool::leftSideMax] : kKeinLimit;
    v.rechts = f[pool::rightSideMax] >= 1 ? f[pool::rightSideMax] : kKeinLimit;
}

// Record numbers of the period that the draws file really holds.
inline void periodenGrenzen(const core::Module1& m, int& von, int& bis)
{
    von = std::max<int>(m.zeitraumVon, 1);
    bis = std::min<int>(m.zeitraumBis, m.ziehungen.anzahl());
}

inline void gruppenAufbauen(Engine& e, const core::Module1& m, const SpielWerte& sp)
{
    Ziehungsdaten& d = e.daten;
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
    std::vector<Gruppe> liste;
    for (int niedrig = 0; niedrig <= sp.n; ++niedrig)
        for (int gerade = 0; gerade <= sp.n; ++gerade)
            if (anzahl[niedrig][gerade] > 0)
                liste.push_back({niedrig, gerade, anzahl[niedrig][gerade]});
    // Equal counts keep the order of the walk: fewer low, then fewer even numbers first.
    std::stable_sort(liste.begin(), liste.end(), [](const Gruppe& a, const Gruppe& b) { return a.anzahl > b.anzahl; });

    for (auto& zeile : d.rang)
        zeile.fill(INT_MAX);
    e.gruppenListe.fill(QString());
    e.gruppenListe[0] = QLatin1Char(' ') + QString::number(liste.size());
    for (std::size_t p = 0; p < liste.size(); ++p) {
        d.rang[liste[p].niedrig][liste[p].gerade] = static_cast<int>(p) + 1;
        e.gruppenListe[p + 1] = gruppenSchluessel(liste[p].niedrig, liste[p].gerade);
    }
    d.gruppenDa = true;
}

inline void gezogeneAufbauen(Ziehungsdaten& d, const core::Module1& m, int n)
{
    int von, bis;
    periodenGrenzen(m, von, bis);
    std::vector<std::uint64_t> masken;
    d.zeilen.clear();
    d.unregelmaessig.clear();
    for (int r = von; r <= bis; ++r) {
        std::array<std::int16_t, 6> z{};
        hauptzahlen(m.ziehungen.lesen(r), n, z.data());
        d.zeilen.push_back(z);
        std::uint64_t maske;
        if (maskeVon(z.data(), n, maske))
            masken.push_back(maske);
        else
            d.unregelmaessig.push_back(z);
    }
    d.masken.aufbauen(masken);
    d.gezogenDa = true;
}

// Pairs (draw number i, tip number j) that are equal; n of them make the tip the drawn row.
inline bool gleicheZeile(const std::array<std::int16_t, 6>& z, const int* t, int n)
{
    int paare = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 1; j <= n; ++j)
            paare += z[i] == t[j];
    return paare == n;
}

inline bool istGezogen(const Ziehungsdaten& d, const int* t, int n, bool regulaer, std::uint64_t maske)
{
    if (regulaer) {
        if (d.masken.enthaelt(maske))
            return true;
        for (const auto& z : d.unregelmaessig)
            if (gleicheZeile(z, t, n))
                return true;
        return false;
    }
    for (const auto& z : d.zeilen)
        if (gleicheZeile(z, t, n))
            return true;
    return false;
}

} // namespace detail

using namespace detail;

inline QString gruppenSchluessel(int niedrig, int gerade)
{
    return QStringLiteral(" %1. %2 - %3. %4").arg(niedrig).arg(6 - niedrig).arg(gerade).arg(6 - gerade);
}

inline const std::array<QString, 50>& haeufigeGruppen()
{
    return engine().gruppenListe;
}

namespace detail {
inline bool gleicheWerte(const FilterWerte& a, const FilterWerte& b)
{
    // 72 bytes compared as nine words: called for every tip, cheaper than a library call.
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
} // namespace detail

inline int filterPruefen(std::span<const std::int16_t> tipp, const FilterWerte& f, int modus, FilterZaehler& z, int letzteRunde)
{
    static core::Module1& m = core::modul();
    Engine& e = engine();

    Ziehungsdaten& d = e.daten;
    const quint64 stand = m.datenStand();
    if (d.spielArt != m.spielArt || d.stand != stand || d.von != m.zeitraumVon || d.bis != m.zeitraumBis) {
        d = Ziehungsdaten{};
        d.spielArt = m.spielArt;
        d.stand = stand;
        d.von = m.zeitraumVon;
        d.bis = m.zeitraumBis;
    }
    Vorbereitet& v = e.v;
    if (!v.gueltig || v.spielArt != m.spielArt || !gleicheWerte(v.quelle, f))
        vorbereiten(v, f, m.spielArt);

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
            if (!d.letzteDa) {
                d.letzte = Vorkommen{};
                if (m.zeitraumBis >= 1 && m.zeitraumBis <= m.ziehungen.anzahl()) {
                    std::int16_t zz[6];
                    hauptzahlen(m.ziehungen.lesen(m.zeitraumBis), n, zz);
                    d.letzte = vorkommen(zz, n);
                }
                d.letzteDa = true;
            }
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
            gruppenAufbauen(e, m, v.sp);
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

} // namespace filteralt
