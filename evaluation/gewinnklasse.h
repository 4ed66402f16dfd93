#pragma once
// The prize class of one tip in one draw, the rule every evaluation window
// shares. Two forms with identical results:
// - gewinnKlasse(): the plain rule on seven numbers of tip and draw;
// - SchnelleKlasse: for long runs, the draw prepared once (main numbers as a
//   64-bit mask, a (mainHits, extraHits) -> class table of the game), then
//   one call per raw 14-byte GameRecord.
//
// A field that reads 0 (blank, deleted tip "*", a draw without Zusatzzahl) is
// no number: it never makes a main or an extra hit.
#include "core/module1.h"
#include "core/records.h"

#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace evaluation {

// The result of one tip in one draw. `klasse` 0 = no win; then `moneySlot` is
// 0 while mainHits and extraHits still describe the hits. Lotto Plus classes
// are 1, 3, 5, 7 (the rows and slots they use).
struct Treffer {
    std::int16_t klasse = 0;
    std::int16_t mainHits = 0;
    std::int16_t extraHits = 0;
    std::int16_t moneySlot = 0;
    bool operator==(const Treffer&) const = default;
};

// Tip and draw as the seven fields of a record, indices 1..7 (index 0 unused):
// 6 aus 45 / Lotto Plus six numbers (+ Zusatzzahl in the draw), EuroMillionen
// five numbers + two stars, EuroDreams six numbers + Traumzahl.
// `spielArt` chooses the table: 1 6 aus 45, 2 EuroMillionen, 3 Lotto Plus,
// 4 EuroDreams (Lotto Plus games evaluated against 6 aus 45 draws pass 1).
Treffer gewinnKlasse(int spielArt, const core::Zahlen& tipp, const core::Zahlen& ziehung);

// The class and money slot of a hit pattern in game `spielArt` ({0, 0} when it wins nothing).
std::pair<int, int> klasseDesMusters(int spielArt, int mainHits, int extraHits);

// Whether k is the number of one of the classes of game `spielArt` (core::klassenNummer):
// 1..8, EuroMillionen 1..13, Lotto Plus 1, 3, 5, 7, EuroDreams 1..6; 1..8 without a
// game. The windows show these rows only.
bool klasseImSpiel(int spielArt, int k);

// Rows of the class tables of the period and quota windows per game: 8, 13,
// 4 (Lotto Plus's classes 1, 3, 5, 7 on rows 1..4), 6.
int rangZeilen(int spielArt);

// The seven fields of a raw 14-byte record (a GameRecord's gameTip or a
// DrawRecord's drawNumbers), read as their zahl() reads them.
core::Zahlen tippFelder(QByteArrayView satz);

// The money of one win: the quota of `slot` in a draw's `quoten` when above 0,
// else 0 (a jackpot or a negative first-class quota never lowers winnings).
core::Currency quoteGeld(const std::array<core::Currency, core::kQuotaSlots + 1>& quoten, int slot);
// count x money and their sums without overflow: clamped to the largest Currency.
core::Currency geldMal(std::int64_t anzahl, core::Currency quote);
core::Currency geldPlus(core::Currency a, core::Currency b);

class SchnelleKlasse {
public:
    SchnelleKlasse(int spielArt, const core::Zahlen& ziehung);
    // The class of a raw 14-byte GameRecord; identical to gewinnKlasse on tippFelder(satz).
    Treffer klasse(QByteArrayView satz) const;
    Treffer klasse(const core::Zahlen& tipp) const;

    // The hit pattern as one code, 3 * mainHits + extraHits: a run counts
    // its tips by code and turns the counts into classes once.
    static constexpr int kCodes = 21;
    Treffer trefferVon(int code) const { return tabelle_[code / 3][code % 3]; }
    // The codes of `anzahl` consecutive 14-byte GameRecords into codes[0..anzahl - 1],
    // each also counted in jeCode[code]. Identical to klasse() record by record.
    void codes(const char* saetze, qint64 anzahl, std::uint8_t* codes, std::array<std::int64_t, kCodes>& jeCode) const;

private:
    template <int Art>
    int code(const char* satz) const;
    template <int Art>
    void codesFuer(const char* saetze, qint64 anzahl, std::uint8_t* codes, std::array<std::int64_t, kCodes>& jeCode) const;
    int codeVonFeldern(const char* satz) const;

    int spielArt_;
    core::Zahlen ziehung_{};
    int haupt_ = 6;            // main numbers per tip
    std::uint64_t maske_ = 0;  // drawn main numbers 1..63
    bool einfach_ = true;      // false: a drawn main number repeats or is beyond 63, use the plain rule
    bool digitsWeg_ = true;    // records of plain digits are read straight (a Zusatzzahl beyond 63 is not)
    std::uint64_t zusatz_ = 0; // 6 aus 45: the Zusatzzahl as a bit
    std::array<std::array<Treffer, 3>, 7> tabelle_{}; // [mainHits][extraHits]
};

} // namespace evaluation
