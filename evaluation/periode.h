#pragma once
// Evaluations of a saved game over the selected draws of the period:
// - the period pass (per draw: wins per class and money; totals over the period)
//   with its result line;
// - the tip pass (the most successful tip by value or by count, the tips
//   without hits);
// - the TopTipp file over the period.
//
// The draws are read and decoded once per run and the tips once per run, each
// as 64-bit masks; the class of a pair is then a popcount and a table look-up.
// Every result is that of gewinnKlasse on the same fields (a draw whose numbers
// the masks cannot hold falls back to it). A game large against the period is
// counted once into a table of number sets instead (teilmengen.h).
#include "core/gameprofile.h"
#include "core/records.h"
#include "core/spieldatei.h"
#include "evaluation/auswertung.h"
#include "evaluation/gewinnklasse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace evaluation {

// ---------------------------------------------------------------------------
// Draws and tips held for one run

struct PeriodenZiehung {
    int satz = 0;                                   // record number in the draws file
    QByteArray datum;                               // drawDate as stored, "dd.mm.yy"
    core::Zahlen zahlen{};                          // the seven fields
    std::array<core::Currency, core::kQuotaSlots + 1> quoten{};
};

// Reads the given draws of the current game's draws file once (through the shared module).
std::vector<PeriodenZiehung> periodenZiehungen(const std::vector<std::int16_t>& saetze);
// A draw made from a record already in hand (a test draw, a fixture).
PeriodenZiehung periodenZiehung(int satz, const core::DrawRecord& r);

// The tips of a game as masks, one array each: `haupt` the main numbers,
// `extra` what the draw's extra numbers are compared with (the six numbers for
// the Zusatzzahl, the stars, the Traumzahl).
struct TippListe {
    int spielArt = 0;
    std::vector<std::uint64_t> haupt;
    std::vector<std::uint64_t> extra;
    QByteArray roh; // the 14-byte records, kept only when a draw needs the plain rule
    qint64 anzahl() const { return static_cast<qint64>(haupt.size()); }
};

// Reads every tip of `spiel` in blocks. `mitRoh` keeps the records as well.
// false (with a German reason naming the game) when it cannot be read whole.
bool tippsLaden(core::SpielDatei& spiel, int spielArt, bool mitRoh, TippListe& tipps, QString* fehler = nullptr);
// The same from records in memory (tests, benchmarks).
TippListe tippsAusSaetzen(int spielArt, const QByteArray& saetze, bool mitRoh);

// A draw as masks for many tips; `einfach` false when its numbers do not fit
// the masks (a number repeats or is beyond 63): then the plain rule decides.
struct MaskenZiehung {
    std::uint64_t haupt = 0;
    unsigned extra1 = 0; // the bits of a tip's `extra` that are tested (0: none; bit 0 is never set)
    unsigned extra2 = 0;
    bool einfach = true;
};
MaskenZiehung maskenZiehung(int spielArt, const core::Zahlen& ziehung);

// Whether every draw fits the masks (then the raw records need not be kept).
bool alleEinfach(int spielArt, const std::vector<PeriodenZiehung>& ziehungen);

// ---------------------------------------------------------------------------
// Period pass

// Rows of the period window (rangZeilen of them): the class itself, for Lotto Plus 1, 3, 5, 7 -> 1..4.
int periodenZeile(int spielArt, int klasse);

struct ZiehungsTreffer {
    int index = 0;                          // position in the draw list (from 0)
    std::array<std::int64_t, core::kKlassenPlaetze> anzahl{};  // wins per row 1..13
    core::Currency gewinn = 0;              // sum over the rows of count x money
};

struct PeriodenStand {
    std::array<std::int64_t, core::kKlassenPlaetze> summe{};   // wins per row over the period
    std::int64_t ziehungenMitTreffer = 0;
    core::Currency gewinn = 0;
    int gelaufen = 0;                       // draws evaluated
    bool abgebrochen = false;
    bool teilmengen = false;                // the counts came from the table of number sets
};

// Evaluates every tip against draw `z` (rows as periodenZeile).
ZiehungsTreffer ziehungAuswerten(const TippListe& tipps, const PeriodenZiehung& z);

// How the pass counts: `Auto` chooses by the game's size, `Direkt` meets every
// tip in every draw, `Teilmengen` counts the tips once into the table of number
// sets where it fits (teilmengen.h), else directly as well.
enum class PeriodenWeg { Auto, Direkt, Teilmengen };

// The pass: draws in list order. `nachZiehung` sees every draw with hits (and
// the state after it); `weiter` is asked after every draw, false stops, and
// also now and then while a large game is counted into the table (no draw
// evaluated yet).
void periodeAuswerten(const TippListe& tipps, const std::vector<PeriodenZiehung>& ziehungen, PeriodenStand& stand,
                      const std::function<void(const ZiehungsTreffer&, const PeriodenStand&)>& nachZiehung = {},
                      const std::function<bool(const PeriodenStand&)>& weiter = {},
                      PeriodenWeg weg = PeriodenWeg::Auto);

// The heading line over the result lines of the game.
QString ergebnisKopf(int spielArt);
// The result line of a draw with hits: the stored date, then one field per class
// (a count, blanks for none). Each field starts under its class's heading in
// ergebnisKopf, at least one blank after the field before it (a count is never cut).
QString ergebnisZeile(int spielArt, const QByteArray& datum,
                      const std::array<std::int64_t, core::kKlassenPlaetze>& anzahl);

// ---------------------------------------------------------------------------
// Tip pass

struct TippWahl {
    bool wertmaessig = true; // value mode; else count mode
    bool bis = true;         // value mode: the chosen class and every higher number count
    int klasse = 1;          // the chosen PrizeClass (Lotto Plus 1, 3, 5, 7)
};

struct TippErgebnis {
    qint64 besterTipp = 0;                   // 0: none
    std::array<std::int64_t, core::kKlassenPlaetze> anzahl{};   // wins per class of the best tip (count mode: the chosen class only)
    core::Currency gewinn = 0;               // value mode: winnings of the best tip
    std::int64_t ohneTreffer = 0;            // tips without a win in any class
    std::vector<qint64> ohneTrefferListe;    // their numbers, the first kListenGrenze
    qint64 gelaufen = 0;                     // tips evaluated
    bool abgebrochen = false;
};

// Classes of the tip pass per game: 8 (6 aus 45, Lotto Plus), 13, 6.
int tippKlassen(int spielArt);

// Tips go in blocks of `blockTipps`; `weiter` is asked after every block with
// the number of tips done, false stops.
void tippsAuswerten(const TippListe& tipps, const std::vector<PeriodenZiehung>& ziehungen, const TippWahl& wahl,
                    TippErgebnis& ergebnis, const std::function<bool(qint64 erledigt)>& weiter = {},
                    qint64 blockTipps = 256);

// ---------------------------------------------------------------------------
// TopTipp over the period (6 aus 45)

struct TopTippPeriode {
    std::int64_t treffer = 0; // winning TopTipp and draw pairs
    std::int64_t gewinn = 0;  // prize sum in euros
    qint64 gelaufen = 0;      // TopTipps evaluated
    bool abgebrochen = false;
};
// Reads the TopTipp file once. false (with a German reason) when it cannot be
// read. A TopTipp wins in a draw when all its numbers are drawn, so each is
// counted over all draws at once: the AND of its numbers' sets of draws.
// `weiter` is asked every few thousand TopTipps (and after the last) with the
// number done; false stops the run (abgebrochen, the sums incomplete).
bool topTippUeberPeriode(const QString& pfad, const std::vector<PeriodenZiehung>& ziehungen, TopTippPeriode& ergebnis,
                         QString* fehler = nullptr, const std::function<bool(qint64 erledigt)>& weiter = {});
// The same over records in memory (10 bytes each).
void topTippsUeberPeriode(QByteArrayView saetze, const std::vector<PeriodenZiehung>& ziehungen, TopTippPeriode& ergebnis,
                          const std::function<bool(qint64 erledigt)>& weiter = {});

} // namespace evaluation
