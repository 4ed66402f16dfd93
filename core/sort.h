#pragma once
// The five stable sorts of the shared module (O(n log n)). Arrays are indexed from 1;
// n is the number of elements minus one, so elements 1..n+1 are sorted.
// Equal keys are never exchanged and keep their order.
#include <QString>
#include <cstdint>
#include <vector>

namespace core {

using IntListe = std::vector<std::int16_t>;
using TextListe = std::vector<QString>;

void sortierenAuf(IntListe& a, int n);                       // ascending
void sortierenAbZahl(IntListe& a, IntListe& b, int n);        // descending by a, b moves along
void sortierenAufText(IntListe& a, TextListe& s, int n);      // ascending by a, s moves along
void sortierenNachText(IntListe& a, TextListe& s, int n);     // ascending by s (character codes)
void sortierenAbText(IntListe& a, TextListe& s, int n);       // descending by a, s moves along

} // namespace core
