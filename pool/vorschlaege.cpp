/*
 * Builds number proposals from the selected draws of the period, which periodeLesen reads from the
 * module in period order. The rankings (frequency, last appearance, position averages, score,
 * due-ness) all take main numbers through hauptzahlenVon, which drops values outside 1..max.
 * Several use lists from index 1 for the core sort helpers. sysvorschlag counts, group by group,
 * the ways to pick numbers with a given even/low balance, then draws one choice uniformly.
 * benutzerMix merges four rankings in a fixed order without duplicates.
 */
#include "pool/vorschlaege.h"

#include "core/datum.h"
#include "core/gameprofile.h"
#include "core/sort.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace pool {

namespace {

// The main numbers of a draw in stored order, those outside 1..max left out.
std::vector<int> hauptzahlenVon(const PeriodenZiehung& z, Spielmasse s)
{
    // Positions are capped at 7 even when s.k is larger.
    std::vector<int> out;
    out.reserve(s.k);
    for (int j = 1; j <= s.k && j <= 7; ++j)
        if (z.zahlen[j] >= 1 && z.zahlen[j] <= s.max)
            out.push_back(z.zahlen[j]);
    return out;
}

// The numbers 1..max in the places 1..max of a list from index 1.
core::IntListe einsBisMax(int max)
{
    // Index 0 stays 0 and is never used.
    core::IntListe nummern(max + 1, 0);
    for (int i = 1; i <= max; ++i)
        nummern[i] = static_cast<std::int16_t>(i);
    return nummern;
}

std::vector<int> abIndexEins(const core::IntListe& liste)
{
    return std::vector<int>(liste.begin() + 1, liste.end());
}

std::int16_t auf16Bit(std::int64_t v)
{
    // Saturates instead of wrapping: 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

// hits of every number over the period (index 1..max).
core::IntListe trefferJeZahl(const Periode& p, Spielmasse s)
{
    core::IntListe treffer(s.max + 1, 0);
    for (const PeriodenZiehung& z : p)
        for (const int v : hauptzahlenVon(z, s))
            treffer[v] = auf16Bit(treffer[v] + 1);
    return treffer;
}

// Every number ordered by hits, highest first, ties lower number first.
std::vector<int> nachHaeufigkeit(core::IntListe treffer, int max)
{
    core::IntListe nummern = einsBisMax(max);
    core::sortierenAbZahl(treffer, nummern, max - 1);
    return abIndexEins(nummern);
}

} // namespace

Periode periodeLesen()
{
    core::Module1& m = core::modul();
    Periode out;
    // The selection mode is clamped to 1..5 before the module is asked for its records.
    const std::vector<std::int16_t> saetze = m.ausgewaehlteZiehungen(std::clamp<int>(m.ziehungsAuswahl, 1, 5));
    out.reserve(saetze.size());
    for (const std::int16_t r : saetze) {
        if (r < 1 || r > m.anzahlZiehungen())
            continue;
        PeriodenZiehung z;
        z.satz = r;
        m.zahlenLesen(r, z.zahlen);
        // The date is read from the module's ziehungSatz right after zahlenLesen for record r, so
        // it must stay after that call.
        z.datum = m.ziehungSatz.drawDate;
        out.push_back(std::move(z));
    }
    return out;
}

// Divides with round-half-to-even. Example 7/2: q = 3, r = 1, 2r equals the divisor and q is odd,
// so the result is 4; 5/2 gives 2. Example -7/2: truncation gives q = -3, r = -1, corrected to q =
// -4, r = 1, and -4 is even, so it stays. A negative divisor is moved to the numerator first.
std::int64_t rundenGerade(std::int64_t zaehler, std::int64_t nenner)
{
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    std::int64_t q = zaehler / nenner;
    std::int64_t r = zaehler % nenner;
    if (r < 0) { // floor division
        --q;
        r += nenner;
    }
    if (2 * r > nenner || (2 * r == nenner && (q % 2 != 0)))
        ++q;
    return q;
}

// Walks from the last draw of the period backward and collects distinct main numbers until n are
// found, then returns them sorted. With n ≤ 0 the result is empty.
std::vector<int> letzte(const Periode& p, int n, Spielmasse s)
{
    std::vector<int> gesammelt;
    std::vector<bool> da(s.max + 1, false);
    for (auto it = p.rbegin(); it != p.rend(); ++it) {
        for (const int v : hauptzahlenVon(*it, s)) {
            if (static_cast<int>(gesammelt.size()) >= n)
                break;
            if (!da[v]) {
                da[v] = true;
                gesammelt.push_back(v);
            }
        }
        if (static_cast<int>(gesammelt.size()) >= n)
            break;
    }
    core::IntListe sortiert(gesammelt.size() + 1, 0);
    std::copy(gesammelt.begin(), gesammelt.end(), sortiert.begin() + 1);
    core::sortierenAuf(sortiert, static_cast<int>(gesammelt.size()) - 1);
    return abIndexEins(sortiert);
}

std::vector<int> zufall(int n, int max, Zufallsgenerator& zg)
{
    // n is clamped to 0..max, and a negative max gives an empty result.
    n = std::clamp(n, 0, std::max(max, 0));
    std::vector<int> urne(max);
    for (int i = 0; i < max; ++i)
        urne[i] = i + 1;
    // Drawing without replacement: each number comes at most once, so every size ends at once.
    for (int j = 0; j < n; ++j) {
        // A partial shuffle: slot j swaps with a random slot j..max-1, so the first n slots are a
        // uniform sample. With max = 5, n = 2, slot 0 takes any of 1..5 and slot 1 any of the
        // remaining four.
        std::uniform_int_distribution<int> platz(j, max - 1);
        std::swap(urne[j], urne[platz(zg)]);
    }
    urne.resize(n);
    return urne;
}

// Picks uniformly among 1..max not marked in gewaehlt; numbers beyond the end of gewaehlt count as
// free. Returns 0 when every number is taken.
int zufallsZahl(const std::vector<bool>& gewaehlt, int max, Zufallsgenerator& zg)
{
    std::vector<int> frei;
    for (int i = 1; i <= max; ++i)
        if (i >= static_cast<int>(gewaehlt.size()) || !gewaehlt[i])
            frei.push_back(i);
    if (frei.empty())
        return 0;
    std::uniform_int_distribution<int> platz(0, static_cast<int>(frei.size()) - 1);
    return frei[platz(zg)];
}

std::vector<int> haeufig(const Periode& p, Spielmasse s)
{
    // An empty period gives an empty list rather than all numbers in index order.
    if (p.empty())
        return {};
    return nachHaeufigkeit(trefferJeZahl(p, s), s.max);
}

std::vector<int> zuletzt(const Periode& p, Spielmasse s)
{
    if (p.empty())
        return {};
    // Later draws overwrite earlier keys, so each number keeps the date of its last draw in period
    // order. Numbers never drawn keep the dotted key.
    core::TextListe schluessel(s.max + 1, QStringLiteral("........"));
    for (const PeriodenZiehung& z : p) {
        const QDate d = core::datumAusKurz(QString::fromLatin1(z.datum));
        // A damaged date sorts after the numbers never drawn and before every real date.
        const QString key = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000");
        for (const int v : hauptzahlenVon(z, s))
            schluessel[v] = key;
    }
    core::IntListe nummern = einsBisMax(s.max);
    core::sortierenNachText(nummern, schluessel, s.max - 1);
    return abIndexEins(nummern);
}

Durchschnitt durchschnitt(const Periode& p, int n, Spielmasse s)
{
    Durchschnitt out;
    // Position averages over the draws whose k main numbers are all readable.
    std::vector<std::int64_t> summe(s.k + 1, 0);
    std::int64_t anzahlZiehungen = 0;
    for (const PeriodenZiehung& z : p) {
        std::vector<int> h = hauptzahlenVon(z, s);
        if (static_cast<int>(h.size()) != s.k)
            continue;
        std::sort(h.begin(), h.end());
        for (int j = 1; j <= s.k; ++j)
            summe[j] += h[j - 1];
        ++anzahlZiehungen;
    }
    // Position j averages the j-th smallest number of each complete draw. Example: sums 23 over 2
    // draws give 11.5, rounded to 12. Means are clamped to 1..max, and equal means are proposed
    // once.
    if (anzahlZiehungen == 0)
        return out; // no averages without draws: nothing proposed
    const core::IntListe treffer = trefferJeZahl(p, s);
    const std::vector<int> ordnung = nachHaeufigkeit(treffer, s.max);
    std::vector<bool> gewaehlt(s.max + 1, false);
    std::vector<int> mittel(s.k + 1, 0);
    for (int j = 1; j <= s.k; ++j) {
        mittel[j] = static_cast<int>(std::clamp<std::int64_t>(rundenGerade(summe[j], anzahlZiehungen), 1, s.max));
        if (!gewaehlt[mittel[j]]) {
            gewaehlt[mittel[j]] = true;
            out.zahlen.push_back(mittel[j]);
        }
    }
    // jePosition = n / k numbers per position. Each position adds up to jePosition - 1 more, taken
    // in frequency order from numbers drawn at least once, within ±10 of its mean and not yet
    // used. Example: k = 6, n = 14 gives 2 per position and anzahl 12. With n < k, anzahl is 0
    // while zahlen still holds the means.
    const int jePosition = n / s.k;
    out.anzahl = s.k * jePosition;
    for (int j = 1; j <= s.k; ++j) {
        const int hoch = std::min(mittel[j] + 10, s.max);
        const int tief = std::max(mittel[j] - 10, 1);
        for (int runde = 1; runde < jePosition; ++runde) {
            for (const int v : ordnung) {
                if (treffer[v] > 0 && v >= tief && v <= hoch && !gewaehlt[v]) {
                    gewaehlt[v] = true;
                    out.zahlen.push_back(v);
                    break;
                }
            }
        }
    }
    // anzahl never exceeds the numbers actually found.
    out.anzahl = std::min(out.anzahl, static_cast<int>(out.zahlen.size()));
    return out;
}

std::vector<int> bewertung(const Periode& p, Spielmasse s)
{
    if (p.empty())
        return {};
    const std::int64_t n = static_cast<std::int64_t>(p.size());
    std::vector<std::int64_t> treffer(s.max + 1, 0);
    std::vector<std::int64_t> zuletztGesehen(s.max + 1, 0);
    // zuletztGesehen is n + 1 for a number last seen in the first draw and 2 for the last draw; it
    // stays 0 if the number was never drawn.
    for (std::int64_t i = 1; i <= n; ++i)
        for (const int v : hauptzahlenVon(p[i - 1], s)) {
            ++treffer[v];
            zuletztGesehen[v] = n + 2 - i;
        }
    // Score = recency + expected hits - actual hits. Example: k = 6, n = 15, max = 45 gives
    // expected = round(90/45) = 2. A number seen in the last draw with 3 hits scores 2 + 2 - 3 =
    // 1. A number never drawn scores the expected value.
    const std::int64_t erwartet = rundenGerade(s.k * n, s.max);
    core::IntListe punkte(s.max + 1, 0);
    for (int v = 1; v <= s.max; ++v) // only -10..15 is kept, so clamping cannot change the result
        punkte[v] = auf16Bit(zuletztGesehen[v] + erwartet - treffer[v]);
    core::IntListe nummern = einsBisMax(s.max);
    core::sortierenAbZahl(punkte, nummern, s.max - 1);
    std::vector<int> out;
    // Only scores in -10..15 are returned, in the order given by the score sort.
    for (int i = 1; i <= s.max; ++i)
        if (punkte[i] >= -10 && punkte[i] <= 15)
            out.push_back(nummern[i]);
    return out;
}

std::vector<int> faellig(const Periode& p, Spielmasse s)
{
    if (p.empty())
        return {};
    const int n = static_cast<int>(p.size());
    std::vector<int> treffer(s.max + 1, 0);
    std::vector<int> abstand(s.max + 1, 0);
    // abstand is 1 for a number in the last draw and n for the first draw, and 0 if the number was
    // never drawn.
    for (int i = 1; i <= n; ++i)
        for (const int v : hauptzahlenVon(p[i - 1], s)) {
            ++treffer[v];
            abstand[v] = n + 1 - i;
        }
    // Hits are raised to at least 1, so a never-drawn number scores 0 - n. Both factors of the
    // cross-multiplication below then stay positive, which keeps the inequality's direction.
    for (int v = 1; v <= s.max; ++v)
        treffer[v] = std::max(treffer[v], 1);
    // score = gap - n / hits, compared as fractions: in floating point two equal
    // scores such as 1 - 16/12 and 5 - 16/3 can differ in the last bit.
    auto hoeher = [&](int a, int b) {
        const std::int64_t za = static_cast<std::int64_t>(abstand[a]) * treffer[a] - n;
        const std::int64_t zb = static_cast<std::int64_t>(abstand[b]) * treffer[b] - n;
        return za * treffer[b] > zb * treffer[a];
    };
    std::vector<int> nummern(s.max);
    for (int v = 1; v <= s.max; ++v)
        nummern[v - 1] = v;
    // Stable: equal scores keep the lower number first.
    std::stable_sort(nummern.begin(), nummern.end(), hoeher);
    return nummern;
}

Gruppen sysGruppen(int spielArt)
{
    // Five groups of equal width (1-9 .. 37-45); the lower half of the numbers is low.
    const int hoechste = core::hoechsteZahl(spielArt);
    // For 45 this gives width 9 and limit 23, so 1..22 count as low; for 50, width 10 and limit
    // 26.
    return {hoechste / 5, hoechste / 2 + 1};
}

std::array<int, 5> gruppenAnteile(int n)
{
    // The remainder goes to the last groups: n = 12 gives 2, 2, 2, 3, 3.
    const int je = n / 5;
    const int rest = n - 5 * je;
    std::array<int, 5> anteile{};
    for (int g = 0; g < 5; ++g)
        anteile[g] = g < 5 - rest ? je : je + 1;
    return anteile;
}

namespace {

// The choices of one group: per (even, low) pair the bit masks of its numbers.
struct GruppenWahl {
    int anteil = 0;
    std::vector<std::vector<std::uint32_t>> masken; // index gerade * (anteil + 1) + tief
};

// Enumerates every bit mask of width breite with exactly anteil bits, where bit b stands for
// number basis + b, and files it by its count of even and of low numbers.
GruppenWahl gruppenWahl(int gruppe, int anteil, Gruppen g)
{
    GruppenWahl w;
    w.anteil = anteil;
    w.masken.assign((anteil + 1) * (anteil + 1), {});
    const int basis = gruppe * g.breite + 1;
    for (std::uint32_t m = 0; m < (1u << g.breite); ++m) {
        if (std::popcount(m) != anteil)
            continue;
        int gerade = 0;
        int tief = 0;
        for (int b = 0; b < g.breite; ++b)
            if (m & (1u << b)) {
                const int zahl = basis + b;
                gerade += zahl % 2 == 0;
                tief += zahl < g.grenze;
            }
        w.masken[gerade * (anteil + 1) + tief].push_back(m);
    }
    return w;
}

// anzahl[stufe][gerade][tief]: the ways to choose the groups 1..stufe with that balance.
using Tabelle = std::vector<std::vector<std::vector<std::uint64_t>>>;

// Each cell of step s extends by each (even, low) class of group s, multiplied by the number of
// masks in that class. Totals above n are pruned, since they can never end at the aimed balance.
Tabelle wegeZaehlen(const std::array<GruppenWahl, 5>& wahl, int n)
{
    Tabelle t(6, std::vector<std::vector<std::uint64_t>>(n + 1, std::vector<std::uint64_t>(n + 1, 0)));
    t[0][0][0] = 1;
    for (int s = 0; s < 5; ++s) {
        const int a = wahl[s].anteil;
        for (int e = 0; e <= n; ++e)
            for (int l = 0; l <= n; ++l) {
                if (!t[s][e][l])
                    continue;
                for (int ge = 0; ge <= a; ++ge)
                    for (int gl = 0; gl <= a; ++gl) {
                        const auto& m = wahl[s].masken[ge * (a + 1) + gl];
                        if (!m.empty() && e + ge <= n && l + gl <= n)
                            t[s + 1][e + ge][l + gl] += t[s][e][l] * m.size();
                    }
            }
    }
    return t;
}

std::array<GruppenWahl, 5> alleGruppen(int n, Gruppen g)
{
    const std::array<int, 5> anteile = gruppenAnteile(n);
    std::array<GruppenWahl, 5> wahl;
    for (int s = 0; s < 5; ++s)
        wahl[s] = gruppenWahl(s, anteile[s], g);
    return wahl;
}

} // namespace

// True when some choice has exactly n/2 even and n/2 low numbers; odd n uses the floor, so n = 7
// asks for 3 and 3.
bool sysAusgleichbar(int n, Gruppen g)
{
    if (n < 0 || n > 5 * g.breite)
        return false;
    const Tabelle t = wegeZaehlen(alleGruppen(n, g), n);
    return t[5][n / 2][n / 2] > 0;
}

std::vector<int> sysvorschlag(int n, Gruppen g, Zufallsgenerator& zg)
{
    n = std::clamp(n, 0, 5 * g.breite);
    const std::array<GruppenWahl, 5> wahl = alleGruppen(n, g);
    const Tabelle t = wegeZaehlen(wahl, n);
    // The balance aimed at: exactly n / 2 even and n / 2 low numbers, or, where no
    // choice has it, the nearest balance any choice reaches. Every choice with the
    // aimed balance is equally likely, as with repeated random attempts.
    const int h = n / 2;
    int besteAbweichung = std::numeric_limits<int>::max();
    for (int e = 0; e <= n; ++e)
        for (int l = 0; l <= n; ++l)
            if (t[5][e][l])
                besteAbweichung = std::min(besteAbweichung, std::abs(e - h) + std::abs(l - h));
    std::uint64_t summe = 0;
    for (int e = 0; e <= n; ++e)
        for (int l = 0; l <= n; ++l)
            if (t[5][e][l] && std::abs(e - h) + std::abs(l - h) == besteAbweichung)
                summe += t[5][e][l];
    if (summe == 0)
        return {};
    // A final cell is picked with weight equal to its count of choices, so each full choice with
    // the best balance is equally likely.
    std::uint64_t los = std::uniform_int_distribution<std::uint64_t>(0, summe - 1)(zg);
    int gerade = -1;
    int tief = -1;
    for (int e = 0; e <= n && gerade < 0; ++e)
        for (int l = 0; l <= n; ++l)
            if (t[5][e][l] && std::abs(e - h) + std::abs(l - h) == besteAbweichung) {
                if (los < t[5][e][l]) {
                    gerade = e;
                    tief = l;
                    break;
                }
                los -= t[5][e][l];
            }
    // Walk back from group 5 to group 1, choosing each group's share of the balance.
    std::array<std::uint32_t, 5> masken{};
    // At group s each (even, low) class is weighted by the ways the earlier groups reach the
    // remaining balance times its mask count. x divided by the earlier ways then selects one mask
    // uniformly within the class. The chosen cell is reachable, so the weight is never 0.
    for (int s = 4; s >= 0; --s) {
        const int a = wahl[s].anteil;
        std::uint64_t gewicht = 0;
        for (int ge = 0; ge <= a; ++ge)
            for (int gl = 0; gl <= a; ++gl)
                if (ge <= gerade && gl <= tief)
                    gewicht += t[s][gerade - ge][tief - gl] * wahl[s].masken[ge * (a + 1) + gl].size();
        std::uint64_t x = std::uniform_int_distribution<std::uint64_t>(0, gewicht - 1)(zg);
        bool gefunden = false;
        for (int ge = 0; ge <= a && !gefunden; ++ge)
            for (int gl = 0; gl <= a && !gefunden; ++gl) {
                if (ge > gerade || gl > tief)
                    continue;
                const auto& m = wahl[s].masken[ge * (a + 1) + gl];
                const std::uint64_t w = t[s][gerade - ge][tief - gl] * m.size();
                if (x < w) {
                    masken[s] = m[x / t[s][gerade - ge][tief - gl]];
                    gerade -= ge;
                    tief -= gl;
                    gefunden = true;
                } else {
                    x -= w;
                }
            }
    }
    std::vector<int> out;
    out.reserve(n);
    // Mask bits become numbers again, group s covering s·breite + 1 onward.
    for (int s = 0; s < 5; ++s) {
        std::vector<int> gruppe;
        for (int b = 0; b < g.breite; ++b)
            if (masken[s] & (1u << b))
                gruppe.push_back(s * g.breite + 1 + b);
        std::shuffle(gruppe.begin(), gruppe.end(), zg); // drawing order within the group
        out.insert(out.end(), gruppe.begin(), gruppe.end());
    }
    return out;
}

std::vector<int> benutzerMix(const Periode& p, const std::array<int, 5>& anzahlen, Spielmasse s)
{
    std::vector<int> mix;
    if (p.empty())
        return mix;
    std::vector<bool> da(s.max + 1, false);
    auto nehmen = [&](int v) {
        if (v < 1 || v > s.max || da[v])
            return false;
        da[v] = true;
        mix.push_back(v);
        return true;
    };
    // Slot 0 takes the most frequent numbers and slot 1 the least frequent, from the end of the
    // same list. These two do not top up: with 45 numbers and 30 asked from each end, the 15
    // overlapping numbers are taken once, giving 45 instead of 60.
    if (anzahlen[0] > 0 || anzahlen[1] > 0) {
        const std::vector<int> h = haeufig(p, s);
        const int m = static_cast<int>(h.size());
        for (int i = 0; i < anzahlen[0] && i < m; ++i)
            nehmen(h[i]);
        for (int i = 0; i < anzahlen[1] && i < m; ++i)
            nehmen(h[m - 1 - i]);
    }
    // Walks the ordering until gewuenscht numbers not yet in the mix are added or the list ends.
    // The later rankings, in the order zuletzt, faellig, bewertung, therefore skip numbers already
    // taken and still try to reach their own count.
    auto auffuellen = [&](const std::vector<int>& ordnung, int gewuenscht) {
        int genommen = 0;
        for (const int v : ordnung) {
            if (genommen >= gewuenscht)
                break;
            genommen += nehmen(v);
        }
    };
    if (anzahlen[2] > 0)
        auffuellen(zuletzt(p, s), anzahlen[2]);
    if (anzahlen[3] > 0)
        auffuellen(faellig(p, s), anzahlen[3]);
    if (anzahlen[4] > 0)
        auffuellen(bewertung(p, s), anzahlen[4]);
    return mix;
}

} // namespace pool
