#pragma once
// What the draw browser shows of one draw, without widgets: the position text,
// the jackpot streak, the rows of the prize table in both views, the totals
// and the date search.
#include "core/datum.h"
#include "core/gameprofile.h"
#include "core/records.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace draws {

// "17 von 503"
QString positionsText(int satz, int bis);

// The head caption of the game, as it stands without a draw.
QString kopfTitel(int spielArt);
// The head caption over a draw: 6 aus 45 and Lotto Plus mark a draw on a day
// other than their two draw days as a Bonus round.
QString kopfTitel(int spielArt, const QDate& datum);

// Consecutive jackpot records ending at `satz`, walking back at most ten
// records and never before record 1; `istJackpot(n)` tells whether record n
// carries the jackpot mark. At least 1 when record `satz` is a jackpot draw.
int jackpotSerie(int satz, const std::function<bool(int)>& istJackpot);
// "doppel" .. "zehnfach", "mehrfach" from 11 on; empty for 1 and below.
QString serienWort(int serie);

// Rows 1..13 of the prize table (index 0 unused), before formatting.
using PreisZeilen = std::array<core::Currency, core::kKlassenPlaetze>;
// Quota view: the quota slots in table order. EuroMillionen shows classes 6 and 7
// from their crosswise slots; EuroDreams shows the payouts of classes 1 and 2 in
// rows 9 and 10 and evens out classes 3 to 6 where a lower class pays more.
PreisZeilen quotenZeilen(int spielArt, const core::DrawRecord& ziehung);
// Winners view: the winners slots, with the same EuroMillionen swap.
PreisZeilen trefferZeilen(int spielArt, const core::WinnersRecord& treffer);
// The texts of rows 1..13 (index 0 unused): empty for values of 0 or less,
// "Jackpot " when row 1 or 2 stays empty.
std::array<QString, core::kKlassenPlaetze> zeilenTexte(const PreisZeilen& zeilen, bool quotenAnsicht);

// 128 bits: quotas times winners, summed over the classes, can pass 64 bits
// with the values a file may hold.
using GrosseSumme = __int128;
struct Gesamt {
    GrosseSumme geld = 0;      // payout of all classes that paid (x 10,000)
    GrosseSumme gewinner = 0;  // their winners (x 10,000 like the file)
};
// Totals over the classes of the game that have a quota and winners; the
// stored quotas count, not the evened-out display.
Gesamt gesamtSumme(int spielArt, const core::DrawRecord& ziehung, const core::WinnersRecord& treffer);
QString gesamtText(const Gesamt& gesamt, bool quotenAnsicht);


// The typed search date "TT.MM.JJJJ" as yyyymmdd: day from characters 1-2,
// month from 4-5, year from the last two digits only. No value when the text
// is not 10 characters long or does not name a real day.
std::optional<int> suchSchluessel(const QString& eingabe);

// The first record of von..bis dated on or after `ziel`; a date after the last
// draw gives `bis`, so the result always lies inside the period (von <= bis).
int datumSuchen(int ziel, int von, int bis, const std::function<int(int)>& schluesselVon);

} // namespace draws
