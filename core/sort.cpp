#include "core/sort.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace core {

namespace {

// Sorts places 1..n+1 by a stable merge sort of their indices, then moves the
// key list and its companion into that order: the same result as passes of
// neighbour exchanges on strict inequality, in O(n log n) for the long lists.
// The lists stay untouched while `vorher` compares, so it reads the keys in place.
template <typename Vorher, typename... Listen>
void stabilSortieren(int n, Vorher vorher, Listen&... listen)
{
    int letzte = n + 1;
    ((letzte = std::min(letzte, static_cast<int>(listen.size()) - 1)), ...);
    if (letzte < 2)
        return;
    std::vector<int> reihe(static_cast<std::size_t>(letzte));
    std::iota(reihe.begin(), reihe.end(), 1);
    std::stable_sort(reihe.begin(), reihe.end(), vorher);
    auto umstellen = [&](auto& liste) {
        using T = typename std::decay_t<decltype(liste)>::value_type;
        std::vector<T> neu;
        neu.reserve(reihe.size());
        for (int i : reihe)
            neu.push_back(std::move(liste[i]));
        std::move(neu.begin(), neu.end(), liste.begin() + 1);
    };
    (umstellen(listen), ...);
}

} // namespace

void sortierenAuf(IntListe& a, int n)
{
    stabilSortieren(n, [&](int x, int y) { return a[x] < a[y]; }, a);
}

void sortierenAbZahl(IntListe& a, IntListe& b, int n)
{
    stabilSortieren(n, [&](int x, int y) { return a[x] > a[y]; }, a, b);
}

void sortierenAufText(IntListe& a, TextListe& s, int n)
{
    stabilSortieren(n, [&](int x, int y) { return a[x] < a[y]; }, a, s);
}

void sortierenNachText(IntListe& a, TextListe& s, int n)
{
    stabilSortieren(n, [&](int x, int y) { return QString::compare(s[x], s[y], Qt::CaseSensitive) < 0; }, a, s);
}

void sortierenAbText(IntListe& a, TextListe& s, int n)
{
    stabilSortieren(n, [&](int x, int y) { return a[x] > a[y]; }, a, s);
}

} // namespace core
