/*
 * Builds per-class statistics of quotas and winner counts over a list of draws.
 * quotenZiehungenLesen copies the date, quotas and winners of each valid record of the current
 * game into QuotenZiehung values. quotenStatistik folds those into one row per quota slot, holding
 * an extreme with its draw, a sum with a count, or a payout sum. It then moves the rows so that
 * row k holds class k. auszahlung multiplies a quota by a winner count in fixed point for the
 * payout choice.
 */
#include "evaluation/quoten.h"

#include "core/module1.h"
#include "core/prizes.h"
#include "evaluation/gewinnklasse.h"

#include <limits>

namespace evaluation {

namespace {

// The three quota choices read QuotenZiehung::quoten. Every other choice reads gewinner.
bool istQuote(QuotenWahl w)
{
    return w == QuotenWahl::HoechsteQuote || w == QuotenWahl::NiedrigsteQuote || w == QuotenWahl::DurchschnittQuote;
}

// Copies the whole row, including its flag, count and record number, not just the value.
void kopieren(std::array<QuotenZeile, core::kKlassenPlaetze>& z, int nach, int von)
{
    z[nach] = z[von];
}

} // namespace

std::vector<QuotenZiehung> quotenZiehungenLesen(const std::vector<std::int16_t>& saetze)
{
    core::Module1& m = core::modul();
    std::vector<QuotenZiehung> out;
    out.reserve(saetze.size());
    const int anzahl = m.anzahlZiehungen();
    for (const std::int16_t s : saetze) {
        // Record numbers outside 1..anzahlZiehungen are dropped without notice. The result can
        // therefore be shorter than saetze, and it keeps their order and any duplicates.
        if (s < 1 || s > anzahl)
            continue;
        QuotenZiehung z;
        z.satz = s;
        const core::DrawRecord& r = m.ziehungLesen(s);
        z.datum = r.drawDate;
        z.quoten = r.quotas;
        z.gewinner = m.trefferLesen(s).winners;
        out.push_back(std::move(z));
    }
    return out;
}

// Both inputs carry kCurrencyFaktor, so the product is divided by it once to keep the same scale.
// The 128-bit intermediate holds products that would overflow Currency, and anything above
// Currency's maximum is clamped to that maximum.
core::Currency auszahlung(core::Currency quote, core::Currency gewinner)
{
    if (quote <= 0 || gewinner <= 0)
        return 0;
    const __int128 p = static_cast<__int128>(quote) * gewinner / core::kCurrencyFaktor;
    if (p > std::numeric_limits<core::Currency>::max())
        return std::numeric_limits<core::Currency>::max();
    return static_cast<core::Currency>(p);
}

QuotenErgebnis quotenStatistik(int spielArt, QuotenWahl wahl, const std::vector<QuotenZiehung>& ziehungen)
{
    QuotenErgebnis e;
    auto& z = e.zeilen;
    const bool quote = istQuote(wahl);
    for (const QuotenZiehung& d : ziehungen) {
        for (int s = 1; s <= core::kMeisteKlassen; ++s) {
            const int k = core::kreuzweise(spielArt, s); // the row of slot s
            QuotenZeile& zeile = z[k];
            if (wahl == QuotenWahl::Auszahlung) {
                core::Currency betrag = 0;
                // For the Traumzahl classes 1 and 2, whether the class counts depends on the
                // slot's own quota. The amount, however, uses the per-winner payout of the Dreams
                // slot.
                if (core::hatTraumzahl(spielArt) && (s == 1 || s == 2)) {
                    // EuroDreams rents: winners of class 1 / 2 times the payout per winner of slot 8 / 9.
                    if (d.quoten[s] <= 0)
                        continue;
                    betrag = auszahlung(d.quoten[s == 1 ? core::kDreamsAuszahlungSlot1 : core::kDreamsAuszahlungSlot2],
                                        d.gewinner[s]);
                } else {
                    if (d.quoten[s] <= 0)
                        continue;
                    betrag = auszahlung(d.quoten[s], d.gewinner[s]);
                }
                // Payout sums are kept in the row of slot s here; rows with nothing added stay at
                // 0 and are marked unset later.
                zeile.wert = geldPlus(zeile.wert, betrag);
                continue;
            }
            const core::Currency v = quote ? d.quoten[s] : d.gewinner[s];
            if (v <= 0)
                continue; // a class without winners or a top class not won never counts
            switch (wahl) {
            // An extreme keeps its value, a count of 1 and the record number of the draw that gave
            // it, so the row can name that draw.
            case QuotenWahl::HoechsteQuote:
            case QuotenWahl::MeisteTreffer:
                // Only a strictly greater value replaces: a tie keeps the oldest draw.
                if (!zeile.gesetzt || v > zeile.wert)
                    zeile = {true, v, 1, d.satz};
                break;
            case QuotenWahl::NiedrigsteQuote:
            case QuotenWahl::WenigsteTreffer:
                if (!zeile.gesetzt || v < zeile.wert)
                    zeile = {true, v, 1, d.satz};
                break;
            // Averages and totals share one path: quotas 100 and 300 give wert 400 and anzahl 2,
            // and QuotenZeile::mittel then yields 200; a total just shows wert.
            default: // averages and totals
                zeile.gesetzt = true;
                zeile.wert = geldPlus(zeile.wert, v);
                ++zeile.anzahl;
                break;
            }
        }
    }
    // Payout rows never set gesetzt inside the loop; a row counts as set only when some draw added
    // a positive amount.
    if (wahl == QuotenWahl::Auszahlung)
        for (auto& zeile : z)
            zeile.gesetzt = zeile.wert > 0;
    // Row k shows class k, whose figures were summed in the row of its QuotaSlot: the class itself
    // where slot and class go together, Lotto Plus's classes 2..4 from the rows of slots 3, 5, 7.
    const auto jeSlot = z;
    for (int k = 1; k <= core::klassen(spielArt); ++k)
        z[k] = jeSlot[core::kreuzweise(spielArt, core::quotaSlot(spielArt, k))];
    // For the Traumzahl game's quota choices, rows 1 and 2 show the figures of the Dreams payout
    // slots instead of the classes' own slots.
    if (core::hatTraumzahl(spielArt) && quote) {
        kopieren(z, 1, core::kDreamsAuszahlungSlot1);
        kopieren(z, 2, core::kDreamsAuszahlungSlot2);
    }
    // The grand total adds only rows 1..rangZeilen that were set, summed with geldPlus like the
    // rows.
    if (wahl == QuotenWahl::Auszahlung)
        for (int k = 1; k <= rangZeilen(spielArt); ++k)
            if (z[k].gesetzt) {
                e.gesamtGesetzt = true;
                e.gesamt = geldPlus(e.gesamt, z[k].wert);
            }
    return e;
}

} // namespace evaluation
