/*
 * Builds running totals of draws per selection from the current game's draws file, so that any
 * range can be counted with one subtraction per selection. laden must run before datum or zaehlen
 * return anything but empty results. It rebuilds both vectors with a sentinel at index 0, so entry
 * r holds the totals of draws 1..r.
 */
#include "draws/zeitraum.h"

#include "core/datum.h"
#include "core/module1.h"
#include "core/records.h"

namespace draws {

void ZeitraumZaehler::laden()
{
    core::Module1& m = core::modul();
    const int n = m.anzahlZiehungen();
    // The all-zero entry at index 0 lets zaehlen subtract summen_[von - 1] even when von is 1.
    daten_.assign(1, QDate());
    summen_.assign(1, AuswahlZahlen{});
    daten_.reserve(n + 1);
    summen_.reserve(n + 1);
    for (int r = 1; r <= n; ++r) {
        // Only the date field is needed; the weekday is read as the draw lists read it.
        const QByteArrayView satz = m.ziehungen.lesen(r);
        const QDate d = core::datumAusKurz(QString::fromLatin1(core::ziehungsFeld::datumVon(satz)));
        const int w = core::wochentagAusKurz(core::ziehungsFeld::datumVon(satz).data());
        // Each record starts from the previous record's totals, so the vector stays cumulative.
        AuswahlZahlen s = summen_.back();
        for (int c = core::FirstDrawDay; c <= core::AllDraws; ++c)
            if (m.gehoertZurAuswahl(w, c))
                ++s[c];
        daten_.push_back(d);
        summen_.push_back(s);
    }
}

QDate ZeitraumZaehler::datum(int n) const
{
    return n >= 1 && n <= anzahl() ? daten_[n] : QDate();
}

AuswahlZahlen ZeitraumZaehler::zaehlen(int von, int bis) const
{
    AuswahlZahlen z{};
    if (von < 1 || bis < von || bis > anzahl())
        return z;
    for (int c = core::FirstDrawDay; c <= core::AllDraws; ++c)
        z[c] = summen_[bis][c] - summen_[von - 1][c];
    return z;
}

bool abBeginnMoeglich(int zeitraumBis)
{
    return zeitraumBis >= kEuroBeginnOesterreich;
}

} // namespace draws
