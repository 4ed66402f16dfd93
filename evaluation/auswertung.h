#pragma once
// What every evaluation shares beside the class rule (gewinnklasse.h):
// - the round evaluation of one saved game against one draw, streamed in
//   blocks (counts per class, winnings, the capped list of winning tips);
// - the stake and the result rule with or without it (StakeMode);
// - the TopTipp files and their prizes;
// - the draw filter test of one draw.
// Money is core::Currency (ten-thousandths of a euro), stakes are whole cents,
// TopTipp prizes whole euros; all 64-bit integers, never float sums.
#include "core/gameprofile.h"
#include "core/records.h"
#include "core/spieldatei.h"
#include "evaluation/gewinnklasse.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace evaluation {

// ---------------------------------------------------------------------------
// Round evaluation of one game against one draw

// The winning-tip list of a window stops at this many lines; counts and money go on.
constexpr int kListenGrenze = 32730;

struct ListenEintrag {
    qint64 tipp = 0;   // tip number (record number from 1)
    Treffer treffer;
};

struct RundenStand {
    int spielArt = 0;                         // the table used (1 also for "LP_" games in 6 aus 45)
    std::array<std::int64_t, core::kKlassenPlaetze> anzahl{};    // wins per PrizeClass 1..13
    std::array<core::Currency, core::kKlassenPlaetze> geld{};    // money of one win per class (quota of its moneySlot, 0 when not above 0)
    core::Currency gewinn = 0;                // the winnings: sum over the classes of count x money
    std::vector<ListenEintrag> liste;         // the first kListenGrenze winning tips in file order
    qint64 geprueft = 0;                      // tips evaluated so far
    bool abgebrochen = false;                 // stopped by the caller

    // count x money of class k, without overflow
    core::Currency klassenGeld(int k) const;
};

// Evaluates the open game `spiel` against `ziehung` with the table of
// `spielArt`: every tip (deleted and blank ones included; they never win) in
// file order, read in blocks. After each block `nachBlock` sees the state so
// far (counts, winnings and list current); returning false stops the run with
// `abgebrochen` set. Returns false only when the file could not be read on
// (then `fehler` names the game).
bool rundeAuswerten(core::SpielDatei& spiel, int spielArt, const core::DrawRecord& ziehung, RundenStand& stand,
                    const std::function<bool(const RundenStand&)>& nachBlock = {}, QString* fehler = nullptr,
                    qint64 blockSaetze = 16384);

// The list line of a winning tip: "Tipp 0012   5er+ZZ", "Tipp 0003   0er+ZZ",
// "Tipp 0007   3er+TZ"; "+ZZ" only with the 6 aus 45 table, "+TZ" only with EuroDreams'.
QString listenZeile(int spielArt, const ListenEintrag& e);

// ---------------------------------------------------------------------------
// Stake and result

// A price per tip (a 4-byte float of the parameter file) in whole cents.
std::int64_t preisCent(float preis);
// Stake of `tipps` tips at `centJeTipp`, in cents.
std::int64_t einsatzCent(std::int64_t tipps, std::int64_t centJeTipp);
inline core::Currency centZuCurrency(std::int64_t cent) { return cent * (core::kCurrencyFaktor / 100); }

enum class StakeMode { WithStake = 1, WithoutStake = 2 };

struct Ergebnis {
    bool gewinn = true;      // "Gewinn" (difference 0 or more) or "Verlust"
    core::Currency betrag = 0; // the absolute difference
};
// The result rule: with the stake the difference is winnings minus stake, without it the winnings alone.
Ergebnis ergebnisRegel(core::Currency gewinne, std::int64_t einsatzCent, StakeMode modus);
inline QString ergebnisWort(const Ergebnis& e) { return e.gewinn ? QStringLiteral("Gewinn") : QStringLiteral("Verlust"); }
// The amount as the result shows it: "##,###,##0.#0 ".
QString ergebnisBetrag(const Ergebnis& e);
// A money value with "##,###,##0.00 ".
QString geldText(core::Currency c);

// ---------------------------------------------------------------------------
// TopTipps (6 aus 45): the files of games/toptipp.h (games::topTippDateien(),
// games::topTippDateiPfad()), 10-byte records of five "0#" fields, free fields
// blank. A field above 0 is a number of the TopTipp.

// The money of one winning TopTipp of m numbers in whole euros (3 / 25 / 300 /
// 3500 / 75000); 0 for any other m.
std::int64_t topTippPrize(int m);

// The whole TopTipp records of the file at `pfad` (a partial one at the end
// left off). false (with a German reason naming the file) when it is gone or
// cannot be read.
bool topTippsLesen(const QString& pfad, QByteArray& daten, QString* fehler = nullptr);

struct TopTippErgebnis {
    std::int64_t anzahl = 0; // TopTipps in the file (length / 10)
    std::int64_t gewinn = 0; // total prize in euros
};
// The numbers of one TopTipp record: its fields above 0, in record order.
struct TopTippZahlen {
    int anzahl = 0;
    std::array<int, 5> zahlen{};
};
TopTippZahlen topTippZahlen(QByteArrayView satz);
// What one TopTipp wins against the six drawn main numbers (ziehung[1..6]); the Zusatzzahl never counts.
std::int64_t topTippGewinn(const TopTippZahlen& tipp, const core::Zahlen& ziehung);
inline std::int64_t topTippGewinn(QByteArrayView satz, const core::Zahlen& ziehung)
{
    return topTippGewinn(topTippZahlen(satz), ziehung);
}
// Reads the file at `pfad` and evaluates every TopTipp; false as topTippsLesen.
bool topTippsAuswerten(const QString& pfad, const core::Zahlen& ziehung, TopTippErgebnis& ergebnis,
                       QString* fehler = nullptr);

// ---------------------------------------------------------------------------
// Draw filter test: draw n of the current game through the filter set.

enum class FilterUrteil { Ok, Nein, Leer };
// Places 1..16 by criterion; place 0 unused. Criterion 11 compares the draw
// with the draw before it in the file and is empty for record 1.
std::array<FilterUrteil, 17> ziehungFiltern(int n);
QString filterUrteilText(FilterUrteil u); // "OK", "nein", ""

} // namespace evaluation
