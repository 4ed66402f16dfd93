#pragma once
// Even and odd patterns of the sorted main numbers: alternating stretches,
// runs of one parity, and counts of each parity, with the hits of every cell
// (row 1 "gerade", row 2 "ungerade"; column k = 3..6) and the proposals for
// filter entries 23, 24 and 25.
#include "stats/numbers/periode.h"
#include "stats/combinations/zweizeilen.h"

#include <QString>
#include <array>

namespace stats {

enum class ParitaetModus { Abwechselnd = 0, Nachfolgend = 1, Absolut = 2 };

// The parity string of the main numbers 1..m: "1" odd, "2" even.
QString paritaetText(const core::Zahlen& z, int m);
// Alternating: the length (3..m) of the longest alternating stretch, 0 below 3.
int abwechselndLaenge(const core::Zahlen& z, int m);
// Runs: bit k set when some k neighbouring numbers are all even (gerade = true) or all odd.
unsigned laeufe(const core::Zahlen& z, int m, bool gerade);

// Row 1 even (in "abwechselnd" the alternating stretches), row 2 odd.
using ParitaetErgebnis = ZweizeilenErgebnis;
ParitaetErgebnis paritaetZaehlen(const Periode& p, ParitaetModus modus);

// Str(m) (with its blank) unless some column, taken from m down to 3, reaches a
// tenth of the n draws; then that column as plain digits.
QString paritaetVorschlag(const std::array<int, 7>& zeile, int n, int m);

} // namespace stats
