#pragma once
// Number-set search and repeated subsets.
//
// zahlenSuchen: the selected draws that hold every chosen number at the
// searched positions.
// teilmengenZaehlen: every k-subset (k = 2..6) of the main numbers of every
// selected draw, counted in a hash table keyed by the packed numbers (six bits
// each, the smallest number highest, so that the packed order is the order of
// the two-digit key texts); the result holds the subsets drawn at least twice.
#include "stats/numbers/periode.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace stats {

// Records of the selected draws in which the positions 1..positionen hold all
// `zahlen` (each position counted once); nothing for an empty choice.
std::vector<int> zahlenSuchen(const Periode& p, const std::vector<int>& zahlen, int positionen);

struct Teilmenge {
    std::uint64_t schluessel = 0; // packed numbers, six bits each
    int anzahl = 0;               // selected draws holding the subset
};

struct TeilmengenErgebnis {
    bool abgebrochen = false;
    std::vector<Teilmenge> eintraege; // drawn at least twice, by key ascending
};

// `abbrechen` (optional) is asked once per draw d = 1..n before it is counted;
// true stops the count and gives an empty, aborted result.
TeilmengenErgebnis teilmengenZaehlen(const Periode& p, int k, const std::function<bool(int)>& abbrechen = {});

// The entries by count descending, equal counts in their present order.
std::vector<Teilmenge> nachHaeufigkeit(std::vector<Teilmenge> eintraege);

// The numbers of a packed key, ascending.
std::vector<int> schluesselZahlen(std::uint64_t schluessel, int k);
std::uint64_t schluesselAus(const std::vector<int>& zahlen);

// A result line: the key with the mask of k and the count with " ###### x "
// (numerisch) or " ###### x" (after a re-sort), the count right-aligned in
// `stellen` places so that the counts of one list stand under each other.
QString teilmengenZeile(const Teilmenge& t, int k, bool mitBlankAmEnde, int stellen = 1);

} // namespace stats
