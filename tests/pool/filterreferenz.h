/*
 * pruefen walks sixteen criteria in a fixed order. Each criterion is unset, copying place 0 into
 * its counter; held, adding one; or failed, returning 1 when stopping and otherwise leaving its
 * counter. Counter 0 is cleared on each call and counts the criteria held or unset, while the
 * other counters add up across calls. The frequent-groups criterion reads the list that
 * gruppenListeBauen builds from the period's draws and gruppenListe caches. After it, counting
 * mode returns, and only stop mode goes on to reject tips equal to a drawn row.
 */
#pragma once
// A deliberately plain filter engine written straight from the rules, one
// criterion after the other, reading every draw it needs through zahlenLesen.
// The tests hold the fast engine against it.
#include "core/format.h"
#include "core/module1.h"
#include "pool/filterengine.h"

#include <QString>
#include <array>
#include <climits>
#include <vector>

namespace referenz {

// Key of a group: the low count and its complement to 6, then the even count and its complement to
// 6, each number after a space. niedrig 4 and gerade 0 give " 4. 2 - 0. 6"; the complement is
// taken from 6 even in a five-number game.
inline QString gruppenSchluessel(int niedrig, int gerade)
{
    auto stelle = [](int v) { return QStringLiteral(" ") + QString::number(v); };
    return stelle(niedrig) + QStringLiteral(".") + stelle(6 - niedrig) + QStringLiteral(" -") + stelle(gerade)
        + QStringLiteral(".") + stelle(6 - gerade);
}

// The group list of the period current now, built as the rules say.
inline std::array<QString, 50> gruppenListeBauen()
{
    core::Module1& m = core::modul();
    const int n = m.zahlenJeTipp();
    // A number below the limit counts as low: 26 for game 2, 24 for every other game.
    const int grenze = m.spielArt == 2 ? 26 : 24;
    // Draw counts per pair of low count and even count, each from 0 to 6.
    int anzahl[7][7] = {};
    // Every draw of the period, both ends included. With none, no group is counted and place 0
    // reads " 0".
    for (int r = m.zeitraumVon; r <= m.zeitraumBis; ++r) {
        core::Zahlen z{};
        m.zahlenLesen(r, z);
        int niedrig = 0, gerade = 0;
        for (int i = 1; i <= n; ++i) {
            if (z[i] < grenze)
                ++niedrig;
            if (z[i] % 2 == 0)
                ++gerade;
        }
        ++anzahl[niedrig][gerade];
    }
    std::array<QString, 50> liste;
    std::array<int, 50> zahl{};
    int g = 0;
    // Groups are placed from place 1 on, by rising low count and then rising even count. There are
    // at most 49 groups, so the 50 places suffice.
    for (int niedrig = 0; niedrig <= n; ++niedrig)
        for (int gerade = 0; gerade <= n; ++gerade)
            if (anzahl[niedrig][gerade] > 0) {
                ++g;
                liste[g] = gruppenSchluessel(niedrig, gerade);
                zahl[g] = anzahl[niedrig][gerade];
            }
    // Bubble sort by falling count. Swapping only on a strictly smaller count keeps groups of
    // equal count in the order above.
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (int j = 1; j < g; ++j)
            if (zahl[j] < zahl[j + 1]) {
                std::swap(zahl[j], zahl[j + 1]);
                std::swap(liste[j], liste[j + 1]);
                getauscht = true;
            }
    }
    liste[0] = QStringLiteral(" ") + QString::number(g);
    return liste;
}

// Built again only when the game, the period or the draws changed (the long
// real history would otherwise be read for every tip).
inline const std::array<QString, 50>& gruppenListe()
{
    // Cache shared by every call; the stored data state, game and period record what the list was
    // built for.
    static std::array<QString, 50> liste;
    static quint64 stand = ~0ULL;
    static int spiel = -1, von = -1, bis = -1;
    core::Module1& m = core::modul();
    // Rebuilt when datenStand changed, or when the game or either end of the period differs from
    // the last build.
    if (stand != m.datenStand() || spiel != m.spielArt || von != m.zeitraumVon || bis != m.zeitraumBis) {
        liste = gruppenListeBauen();
        stand = m.datenStand();
        spiel = m.spielArt;
        von = m.zeitraumVon;
        bis = m.zeitraumBis;
    }
    return liste;
}

// Returns 1 when the tip is rejected and 0 otherwise. It reads places 1..n of t, which must be
// ascending for the run, pair and range checks.
template <typename Tipp>
int pruefen(const Tipp& t, const pool::FilterWerte& f, int modus, pool::FilterZaehler& z, int letzteRunde)
{
    core::Module1& m = core::modul();
    const int n = m.zahlenJeTipp();
    const int art = m.spielArt;
    // A sum or digit-sum criterion counts as set only when its lower bound is above the game's
    // minimum and its upper bound below the game's maximum. An empty upper bound of 0 is no limit,
    // and in game 1 a sumFrom of 21 leaves the sum unset.
    const int minSumme = art == 2 ? 15 : 21;
    const int maxSumme = art == 2 ? 240 : art == 4 ? 225 : 255;
    const int minQuer = art == 2 ? 8 : 11;
    const int maxQuer = art == 2 ? 59 : 64;
    // Mode 1 stops at the first failing criterion; any other mode counts.
    const bool stop = modus == 1;

    z[0] = 0;
    auto nichtGesetzt = [&](int c) { z[c] = f[0]; z[0] += 1; };
    auto gehalten = [&](int c) { z[c] += 1; z[0] += 1; };
    auto enthalten = [&](int x) {
        for (int j = 1; j <= n; ++j)
            if (t[j] == x)
                return true;
        return false;
    };

    // Bankers
    if (f[pool::banker1] <= 0) {
        nichtGesetzt(1);
    } else {
        bool fehl = false;
        // Bankers are read up to the first empty field, so a banker after a gap is ignored.
        for (int k = 1; k <= 5; ++k) {
            if (f[k] == 0)
                break;
            if (!enthalten(f[k]))
                fehl = true;
        }
        if (!fehl)
            gehalten(1);
        else if (stop)
            return 1;
    }
    // Positions (an empty upper bound is no upper limit)
    {
        // A position is checked only when its lower bound is above 0; an upper bound of 0 or less
        // means no upper limit.
        auto haelt = [&](int i) {
            const int von = f[pool::posFromPlatz(i)], bis = f[pool::posToPlatz(i)];
            return t[i] >= von && (bis <= 0 || t[i] <= bis);
        };
        bool fehl = false;
        for (int i = 1; i <= n; ++i)
            if (f[pool::posFromPlatz(i)] > 0 && !haelt(i)) {
                fehl = true;
                break;
            }
        // Positions never count as unset: with nothing set, the criterion holds. In counting mode,
        // each set position that holds adds to its own counter 16 + i, even when another position
        // fails.
        if (fehl && stop)
            return 1;
        if (!fehl)
            gehalten(2);
        for (int i = 1; i <= n; ++i)
            if (f[pool::posFromPlatz(i)] > 0 && haelt(i))
                z[16 + i] += 1;
    }
    // NumberSum
    if (f[pool::sumFrom] > minSumme && f[pool::sumTo] < maxSumme) {
        int s = 0;
        for (int j = 1; j <= n; ++j)
            s += t[j];
        // Fails below the lower bound, or above the upper bound when one is given; a sum of 150
        // against 100..150 holds.
        if (s < f[pool::sumFrom] || (f[pool::sumTo] > 0 && s > f[pool::sumTo])) {
            if (stop)
                return 1;
        } else {
            gehalten(5);
        }
    } else {
        nichtGesetzt(5);
    }
    // DigitSum
    if (f[pool::digitSumFrom] > minQuer && f[pool::digitSumTo] < maxQuer) {
        int s = 0;
        // Adds the digits of each number as written by the mask: 1, 2, 3, 10, 11, 20 give
        // 1+2+3+1+2+2 = 11.
        for (int j = 1; j <= n; ++j)
            for (QChar c : core::formatMaske(int(t[j]), QStringLiteral("0#")))
                if (c.isDigit())
                    s += c.digitValue();
        if (s < f[pool::digitSumFrom] || (f[pool::digitSumTo] > 0 && s > f[pool::digitSumTo])) {
            if (stop)
                return 1;
        } else {
            gehalten(16);
        }
    } else {
        nichtGesetzt(16);
    }
    // TwoPairs
    if (f[pool::twoPairs] == 1) {
        auto paar = [&](int a) { return t[a + 1] == t[a] + 1; };
        // Start places a and b of two neighbour pairs that share no number. 1, 2, 3, 4 has pairs
        // at 1 and 3 and fails, while 5, 6, 7 only has overlapping pairs at 1 and 2 and holds. The
        // extra sets reach place 5 of a six-number tip.
        std::vector<std::pair<int, int>> saetze = {{1, 3}, {1, 4}, {2, 4}};
        if (n == 6)
            saetze.insert(saetze.end(), {{1, 5}, {2, 5}, {3, 5}});
        bool fehl = false;
        for (auto [a, b] : saetze)
            if (paar(a) && paar(b))
                fehl = true;
        if (!fehl)
            gehalten(3);
        else if (stop)
            return 1;
    } else {
        nichtGesetzt(3);
    }
    // Triplets
    if (f[pool::triplets] == 1) {
        bool fehl = false;
        // With ascending distinct numbers, t[i + 2] == t[i] + 2 means three consecutive numbers.
        for (int i = 1; i <= n - 2; ++i)
            if (t[i + 2] == t[i] + 2)
                fehl = true;
        if (!fehl)
            gehalten(4);
        else if (stop)
            return 1;
    } else {
        nichtGesetzt(4);
    }
    // DecadeGroups
    if (f[pool::perDecadeMax] <= 0) {
        nichtGesetzt(6);
    } else {
        // Decades 1-9 and 10-19 up to 40-49; numbers above 49 fall in none of them.
        const int von[5] = {1, 10, 20, 30, 40}, bis[5] = {9, 19, 29, 39, 49};
        bool fehl = false;
        for (int g = 0; g < 5; ++g) {
            int a = 0;
            for (int j = 1; j <= n; ++j)
                if (t[j] >= von[g] && t[j] <= bis[g])
                    ++a;
            if (a > f[pool::perDecadeMax])
                fehl = true;
        }
        if (!fehl)
            gehalten(6);
        else if (stop)
            return 1;
    }
    // Alternating
    if (f[pool::alternatingMax] < 1) {
        nichtGesetzt(8);
    } else {
        // Parity string, with 1 for odd and 2 for even. The criterion fails if any window of max +
        // 1 numbers alternates: with max 2, the tip 2, 4, 5, 8, 10, 12 gives 221222, whose window
        // 212 fails. A max of n or more leaves no window, so the criterion holds.
        QString paritaet;
        for (int j = 1; j <= n; ++j)
            paritaet += t[j] % 2 != 0 ? QStringLiteral("1") : QStringLiteral("2");
        const int l = f[pool::alternatingMax] + 1;
        bool fehl = false;
        for (int j = 1; j <= n - f[pool::alternatingMax]; ++j) {
            const QString stueck = paritaet.mid(j - 1, l);
            if (stueck == QStringLiteral("1212121").left(l) || stueck == QStringLiteral("2121212").left(l))
                fehl = true;
        }
        if (!fehl)
            gehalten(8);
        else if (stop)
            return 1;
    }
    // EvenRun, OddRun
    for (int c : {9, 10}) {
        // Counter 9 reads field 24 for even runs and counter 10 reads field 25 for odd runs. The
        // criterion fails when fw + 1 neighbouring numbers are all even, or all odd.
        const int fw = f[c == 9 ? 24 : 25];
        if (fw < 1) {
            nichtGesetzt(c);
            continue;
        }
        bool fehl = false;
        for (int i = 1; i <= n - fw; ++i) {
            bool alle = true;
            for (int j = i; j <= i + fw; ++j)
                if ((t[j] % 2 == 0) != (c == 9))
                    alle = false;
            if (alle)
                fehl = true;
        }
        if (!fehl)
            gehalten(c);
        else if (stop)
            return 1;
    }
    // LastDraw: generators against the last draw of the period, tests against the draw before
    if (f[pool::lastDrawMax] <= 0) {
        nichtGesetzt(11);
    } else {
        // Stop mode compares with the period's last draw, counting mode with the row passed in.
        const int vergleich = stop ? m.zeitraumBis : letzteRunde;
        // With no draw to compare, stop mode counts the criterion as held, while counting mode
        // leaves its counter and adds only to counter 0.
        if (vergleich < 1 || vergleich > m.anzahlZiehungen()) {
            if (stop)
                gehalten(11); // nothing drawn: nothing in common
            else
                z[0] += 1;
        } else {
            core::Zahlen d{};
            m.zahlenLesen(vergleich, d);
            int paare = 0;
            // Only places 1..n of the draw are compared, so values after the main numbers never
            // count.
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    if (d[i] == t[j])
                        ++paare;
            if (paare <= f[pool::lastDrawMax])
                gehalten(11);
            else if (stop)
                return 1;
        }
    }
    // SameColumn
    if (f[pool::sameColumnMax] < 1) {
        nichtGesetzt(12);
    } else {
        bool fehl = false;
        for (int c = 1; c <= n; ++c) {
            int a = 0;
            for (int j = 1; j <= n; ++j)
                if (t[j] >= 1 && (t[j] - 1) % n + 1 == c)
                    ++a;
            if (a > f[pool::sameColumnMax])
                fehl = true;
        }
        if (!fehl)
            gehalten(12);
        else if (stop)
            return 1;
    }
    // NumberRange
    if (f[pool::spanCount] < 1) {
        nichtGesetzt(14);
    } else {
        const int k = f[pool::spanCount], w = f[pool::spanWidth];
        bool fehl = false;
        // Fails if any k neighbouring numbers span at most w. k = 1 always fails, since t[i] -
        // t[i] = 0, while a k above n leaves no window and holds.
        for (int i = 1; i <= n + 1 - k; ++i)
            if (t[i + k - 1] - t[i] <= w)
                fehl = true;
        if (!fehl)
            gehalten(14);
        else if (stop)
            return 1;
    }
    // SameLastDigit
    if (f[pool::sameLastDigitMax] < 1) {
        nichtGesetzt(7);
    } else {
        bool fehl = false;
        for (int j = 1; j <= n; ++j) {
            int a = 0;
            // Each number also counts itself, so a max of 1 demands that all last digits differ.
            for (int i = 1; i <= n; ++i)
                if (t[i] % 10 == t[j] % 10)
                    ++a;
            if (a > f[pool::sameLastDigitMax])
                fehl = true;
        }
        if (!fehl)
            gehalten(7);
        else if (stop)
            return 1;
    }
    // TableSides (a side without a limit is free)
    if (f[pool::leftSideMax] < 1 && f[pool::rightSideMax] < 1) {
        nichtGesetzt(15);
    } else {
        // The left side is 1-3, 7-9 and so on up to 43-45. Every other number from 1 up, including
        // 46 and above, is on the right.
        auto istLinks = [](int x) {
            for (int a = 1; a <= 43; a += 6)
                if (x >= a && x <= a + 2)
                    return true;
            return false;
        };
        int links = 0, rechts = 0;
        for (int j = 1; j <= n; ++j) {
            if (istLinks(t[j]))
                ++links;
            else if (t[j] >= 1)
                ++rechts;
        }
        // A side with a limit below 1 is unlimited, so setting only one side leaves the other
        // free.
        const bool fehl = (f[pool::leftSideMax] >= 1 && links > f[pool::leftSideMax]) || (f[pool::rightSideMax] >= 1 && rechts > f[pool::rightSideMax]);
        if (!fehl)
            gehalten(15);
        else if (stop)
            return 1;
    }
    // FrequentGroups
    if (f[pool::topGroups] <= 0) {
        nichtGesetzt(13);
        // Counting mode returns here, so it never checks drawn rows.
        if (!stop)
            return 0;
    } else {
        const std::array<QString, 50>& liste = gruppenListe();
        const int grenze = art == 2 ? 26 : 24;
        int niedrig = 0, gerade = 0;
        for (int j = 1; j <= n; ++j) {
            if (t[j] < grenze)
                ++niedrig;
            if (t[j] % 2 == 0)
                ++gerade;
        }
        const QString schluessel = gruppenSchluessel(niedrig, gerade);
        bool gefunden = false;
        // The tip's group must be among the first topGroups places of the list, at most 49; a
        // missing group rejects the tip in both modes.
        for (int p = 1; p <= std::min(f[pool::topGroups], std::int16_t(49)); ++p)
            if (liste[p] == schluessel)
                gefunden = true;
        if (!gefunden)
            return 1;
        gehalten(13);
        if (!stop)
            return 0;
    }
    // Drawn rows
    if (m.ohneGezogene) {
        // Reached only in stop mode: the tip is rejected when all n of its numbers match the main
        // numbers of some draw of the period.
        for (int r = m.zeitraumVon; r <= m.zeitraumBis; ++r) {
            core::Zahlen d{};
            m.zahlenLesen(r, d);
            int paare = 0;
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    if (d[i] == t[j])
                        ++paare;
            if (paare == n)
                return 1;
        }
    }
    return 0;
}

} // namespace referenz
