#pragma once
// The pool proposals: rankings and selections of numbers computed from the
// selected draws of the evaluation period. Plain functions over the draws held
// in memory, so that a proposal (and the user mix, which runs four rankings)
// reads every draw of the period only once.
//
// Only the main numbers of a draw (its first `k` fields) count; values outside
// 1..max in a damaged record are skipped. Rankings keep the lower number first
// on equal keys.
#include "core/module1.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace pool {

struct PeriodenZiehung {
    int satz = 0;           // record number in the draws file
    QByteArray datum;       // drawDate as stored, "dd.mm.yy"
    core::Zahlen zahlen{};  // fields 1..7 as read
};
// The selected draws, oldest first.
using Periode = std::vector<PeriodenZiehung>;

// The selected draws of the current period and selection of the shared module.
Periode periodeLesen();

// What a proposal needs of the game: max = highest number, k = main numbers per draw.
struct Spielmasse {
    int max = 45;
    int k = 6;
};

// The generator of the random proposals: the type of the program's one random
// source, core::zufall().
using Zufallsgenerator = std::mt19937_64;

// Up to n distinct numbers of the newest draws (newest first, each draw in its
// stored order), returned ascending; fewer when the period holds fewer.
std::vector<int> letzte(const Periode& p, int n, Spielmasse s);
// n distinct random numbers of 1..max in drawing order.
std::vector<int> zufall(int n, int max, Zufallsgenerator& zg);
// One random number of 1..max not yet chosen (gewaehlt indexed by number); 0 when all are.
int zufallsZahl(const std::vector<bool>& gewaehlt, int max, Zufallsgenerator& zg);
// Every number 1..max, most frequent first.
std::vector<int> haeufig(const Periode& p, Spielmasse s);
// Every number 1..max: never drawn first, then by the date of the latest draw, oldest first.
std::vector<int> zuletzt(const Periode& p, Spielmasse s);
// The k position averages, then per position up to n / k - 1 frequent numbers
// within 10 of its average; `anzahl` the count box after the proposal.
struct Durchschnitt {
    std::vector<int> zahlen;
    int anzahl = 0;
};
Durchschnitt durchschnitt(const Periode& p, int n, Spielmasse s);
// The numbers with a rating score of -10..15, best first.
std::vector<int> bewertung(const Periode& p, Spielmasse s);
// Every number 1..max, most overdue first.
std::vector<int> faellig(const Periode& p, Spielmasse s);

// The five groups of the system proposal: width and the bound below which a number is low.
struct Gruppen {
    int breite = 9;
    int grenze = 23;
};
Gruppen sysGruppen(int spielArt);
// How many numbers each of the five groups takes for a pool of n.
std::array<int, 5> gruppenAnteile(int n);
// Whether some choice of n numbers with these group shares holds exactly
// n / 2 even numbers and n / 2 numbers below the bound.
bool sysAusgleichbar(int n, Gruppen g);
// n numbers spread over the five groups, in drawing order (group 1 first),
// with n / 2 even and n / 2 low numbers. For sizes that cannot be balanced the
// choice comes as close to it as the groups allow.
std::vector<int> sysvorschlag(int n, Gruppen g, Zufallsgenerator& zg);

// The user mix of the five boxes: most frequent, least frequent, longest
// absent, most overdue, best rated; each number once.
std::vector<int> benutzerMix(const Periode& p, const std::array<int, 5>& anzahlen, Spielmasse s);

// The whole number nearest to zaehler / nenner, a half going to the even one (nenner > 0).
std::int64_t rundenGerade(std::int64_t zaehler, std::int64_t nenner);

} // namespace pool
