/*
 * Checks the list sorts in core against a plain neighbour-exchange reference, `blasen`, that keeps
 * equal keys in their input order. `zufall` builds 1-based random lists in which each element
 * carries its original position. The sorts run on copies of the same lists, so results must match
 * element for element. One case runs over ascending and descending keys, integer and text
 * companions, and text keys; another checks the range limit.
 */
#include "core/sort.h"

#include <gtest/gtest.h>

#include <random>

using namespace core;

namespace {

// The neighbour-exchange passes the sorts replace: the order they must keep.
template <typename Vorne, typename Tauschen>
void blasen(int n, Vorne vorne, Tauschen tauschen)
{
    // Passes repeat until one makes no exchange. The test is strict, so equal neighbours never
    // swap and the reference order stays stable.
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (int i = 1; i <= n; ++i)
            if (vorne(i)) {
                tauschen(i);
                getauscht = true;
            }
    }
}

// Keys in `a`, original positions in `b`, and "key/position" texts in `s`, so any reordering of
// equal keys shows in `b` or `s`.
struct Listen {
    IntListe a;
    IntListe b;
    TextListe s;
};

Listen zufall(int groesse, int schluessel, unsigned saat)
{
    std::mt19937 zg(saat);
    // Size `groesse + 1`, because place 0 is never used.
    Listen l{IntListe(groesse + 1), IntListe(groesse + 1), TextListe(groesse + 1)};
    for (int i = 1; i <= groesse; ++i) {
        // With `schluessel` 7 the keys run from 0..6 minus 2, that is -2..4, so negative keys
        // occur too.
        l.a[i] = static_cast<std::int16_t>(static_cast<int>(zg() % schluessel) - schluessel / 3);
        l.b[i] = static_cast<std::int16_t>(i);
        l.s[i] = QString::number(zg() % schluessel) + QLatin1Char('/') + QString::number(i);
    }
    return l;
}

} // namespace

// Many equal keys, so that any unstable step would show; lists of various lengths.
TEST(Sortieren, GleicheReihenfolgeWieNachbartausch)
{
    for (int groesse : {1, 2, 3, 17, 500}) {
        for (int schluessel : {2, 7, 1000}) {
            Listen l = zufall(groesse, schluessel, static_cast<unsigned>(groesse * 31 + schluessel));
            // `n` is the last place compared with its successor, so places 1..n+1 cover the list;
            // with `groesse` 1, `n` is 0 and nothing moves.
            const int n = groesse - 1;
            Listen r = l;
            blasen(n, [&](int i) { return r.a[i] > r.a[i + 1]; }, [&](int i) { std::swap(r.a[i], r.a[i + 1]); });
            IntListe a = l.a;
            sortierenAuf(a, n);
            EXPECT_EQ(a, r.a);

            r = l;
            blasen(n, [&](int i) { return r.a[i] < r.a[i + 1]; },
                   [&](int i) { std::swap(r.a[i], r.a[i + 1]); std::swap(r.b[i], r.b[i + 1]); });
            Listen x = l;
            sortierenAbZahl(x.a, x.b, n);
            EXPECT_EQ(x.a, r.a);
            EXPECT_EQ(x.b, r.b);

            r = l;
            blasen(n, [&](int i) { return r.a[i] > r.a[i + 1]; },
                   [&](int i) { std::swap(r.a[i], r.a[i + 1]); std::swap(r.s[i], r.s[i + 1]); });
            x = l;
            sortierenAufText(x.a, x.s, n);
            EXPECT_EQ(x.s, r.s);

            r = l;
            blasen(n, [&](int i) { return r.a[i] < r.a[i + 1]; },
                   [&](int i) { std::swap(r.a[i], r.a[i + 1]); std::swap(r.s[i], r.s[i + 1]); });
            x = l;
            sortierenAbText(x.a, x.s, n);
            EXPECT_EQ(x.s, r.s);

            // By text, with the integers as companions: texts with equal prefixes keep their order.
            for (int i = 1; i <= groesse; ++i)
                l.s[i] = l.s[i].section(QLatin1Char('/'), 0, 0);
            r = l;
            // This is plain QString ordering, so "10" comes before "9".
            blasen(n, [&](int i) { return QString::compare(r.s[i], r.s[i + 1]) > 0; },
                   [&](int i) { std::swap(r.b[i], r.b[i + 1]); std::swap(r.s[i], r.s[i + 1]); });
            x = l;
            sortierenNachText(x.b, x.s, n);
            EXPECT_EQ(x.b, r.b);
            EXPECT_EQ(x.s, r.s);
        }
    }
}

TEST(Sortieren, NurDieGenanntenPlaetze)
{
    IntListe a{0, 5, 4, 3, 2, 1};
    sortierenAuf(a, 2); // places 1..3
    // Places 1..3 hold 5, 4, 3 and become 3, 4, 5; the 2 and 1 after them stay.
    EXPECT_EQ(a, (IntListe{0, 3, 4, 5, 2, 1}));
    IntListe leer{0};
    sortierenAuf(leer, 5); // more places than the list holds: only what is there
    EXPECT_EQ(leer, IntListe{0});
}
