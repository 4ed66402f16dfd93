#pragma once
// What the tests of the filter engine share: random filter sets and the real
// 6 aus 45 history.
#include "pool/filter.h"
#include "testordner.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <random>
#include <vector>

namespace filterhilfe {

// A random filter set of a game with n numbers per tip up to h, as the editor
// could write it, a few values out of the editor's ranges included. Place 0 is 0.
inline pool::FilterWerte zufallsFilter(std::mt19937& zufall, int n, int h)
{
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    pool::FilterTexte t;
    auto setzen = [&](int k, int von, int bis) {
        if (zahl(0, 2) == 0)
            t[k] = QString::number(zahl(von, bis));
    };
    if (zahl(0, 3) == 0)
        for (int k = 1; k <= 5; ++k)
            setzen(k, 0, h + 20);
    for (int i = 1; i <= 6; ++i) {
        setzen(2 * i + 4, 0, h + 1);
        setzen(2 * i + 5, 0, h + 1);
    }
    for (int k : {18, 19})
        if (zahl(0, 1) == 0)
            t[k] = QStringList{"N", "J", "n", ""}[zahl(0, 3)];
    setzen(20, 10, 200);
    setzen(21, 50, 260);
    for (int k = 22; k <= 28; ++k)
        setzen(k, 0, n + 1);
    setzen(29, 0, 70);
    setzen(30, 0, 3);
    setzen(31, 0, 50);
    setzen(32, 0, n);
    setzen(33, 0, n);
    setzen(34, 5, 40);
    setzen(35, 15, 70);
    return pool::filterWerte(t);
}

// The real 6 aus 45 draws with the main numbers of each ascending; empty
// without the real results.
inline std::vector<testhilfe::Ziehung> echteZiehungenAufsteigend()
{
    std::vector<testhilfe::Ziehung> ziehungen = testhilfe::echteZiehungen(1);
    for (testhilfe::Ziehung& z : ziehungen)
        std::sort(z.zahlen.begin(), z.zahlen.begin() + 6);
    return ziehungen;
}

} // namespace filterhilfe
