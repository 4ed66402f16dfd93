#include "core/sort.h"

#include <utility>

namespace core {

namespace {

// Passes of neighbour exchanges until a pass exchanges nothing.
template <typename Tauschen, typename Vergleich>
void blasen(int n, Vergleich vorne, Tauschen tauschen)
{
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (int i = 1; i <= n; ++i)
            if (vorne(i)) {
                tauschen(i);
                getauscht = true;
            }
    }
}

} // namespace

void sortierenAuf(IntListe& a, int n)
{
    blasen(n, [&](int i) { return a[i] > a[i + 1]; }, [&](int i) { std::swap(a[i], a[i + 1]); });
}

void sortierenAbZahl(IntListe& a, IntListe& b, int n)
{
    blasen(n, [&](int i) { return a[i] < a[i + 1]; },
           [&](int i) {
               std::swap(a[i], a[i + 1]);
               std::swap(b[i], b[i + 1]);
           });
}

void sortierenAufText(IntListe& a, TextListe& s, int n)
{
    blasen(n, [&](int i) { return a[i] > a[i + 1]; },
           [&](int i) {
               std::swap(a[i], a[i + 1]);
               std::swap(s[i], s[i + 1]);
           });
}

void sortierenNachText(IntListe& a, TextListe& s, int n)
{
    blasen(n, [&](int i) { return QString::compare(s[i], s[i + 1], Qt::CaseSensitive) > 0; },
           [&](int i) {
               std::swap(a[i], a[i + 1]);
               std::swap(s[i], s[i + 1]);
           });
}

void sortierenAbText(IntListe& a, TextListe& s, int n)
{
    blasen(n, [&](int i) { return a[i] < a[i + 1]; },
           [&](int i) {
               std::swap(a[i], a[i + 1]);
               std::swap(s[i], s[i + 1]);
           });
}

} // namespace core
