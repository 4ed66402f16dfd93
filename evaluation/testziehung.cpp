/*
 * Records a test draw entered button by button into positions 1..7 of zahlen_, with n_ counting
 * the filled positions and position 0 never used. Main numbers come first and are sorted once
 * haupt() of them are in; star or Traumzahl positions follow. zahlFrei and sternFrei decide which
 * buttons are enabled, and they are also the checks that the add methods and zufallsZahl depend
 * on. letzteLoeschen undoes only the last filled position, and ziehung copies all seven fields out
 * as a core::Zahlen.
 */
#include "evaluation/testziehung.h"

#include "core/gameprofile.h"
#include "core/routines.h"
#include "core/zufall.h"

#include <algorithm>
#include <utility>

namespace evaluation {

TestZiehung::TestZiehung(int spielArt) : spielArt_(spielArt) {}

int TestZiehung::hoechsteZahl() const
{
    return core::hoechsteZahl(spielArt_);
}

bool TestZiehung::zahlFrei(int s) const
{
    if (s < 1 || s > hoechsteZahl())
        return false;
    // Positions that istStern marks are skipped, so a star equal to s never blocks number button
    // s.
    for (int p = 1; p <= n_; ++p)
        if (!istStern(p) && zahlen_[p] == s)
            return false;
    return true;
}

bool TestZiehung::sternFrei(int i) const
{
    // Stars stay disabled until every main number is in, and only the positions after haupt() are
    // searched for a duplicate.
    if (i < 1 || i > sternKnoepfe() || n_ < haupt())
        return false;
    for (int p = haupt() + 1; p <= n_; ++p)
        if (zahlen_[p] == i)
            return false;
    return true;
}

QString TestZiehung::zahlHinzufuegen(int s)
{
    // The number buttons take 7 (6 aus 45), 5 (EuroMillionen) or 6 numbers.
    if (n_ >= core::hauptStellen(spielArt_))
        return core::StandardMessage::bereitsAusgewaehlt(haupt());
    if (!zahlFrei(s))
        return {};
    // The pre-increment fills position 1 first.
    zahlen_[++n_] = s;
    // The sort runs only when the count reaches haupt(), so a number entered after that stays
    // unsorted behind the main numbers.
    if (n_ == haupt())
        std::sort(zahlen_.begin() + 1, zahlen_.begin() + 1 + n_); // the numbers differ: no order of equals to keep
    return {};
}

QString TestZiehung::sternHinzufuegen(int i)
{
    if (sternKnoepfe() == 0)
        return {};
    if (n_ >= 7)
        return QStringLiteral("Es sind bereits")
            + (core::hatSterne(spielArt_) ? QStringLiteral(" 2 Stern-Zahlen ausgewählt") : QStringLiteral(" 1 Traumzahl ausgewählt"));
    if (!sternFrei(i))
        return {};
    zahlen_[++n_] = i;
    // The two stars are kept ascending in positions 6 and 7: entering 9 and then 3 leaves 3, 9.
    if (core::hatSterne(spielArt_) && n_ == 7 && zahlen_[6] > zahlen_[7])
        std::swap(zahlen_[6], zahlen_[7]);
    return {};
}

bool TestZiehung::letzteLoeschen()
{
    if (n_ < 1)
        return false;
    // There is no re-sort, so after the main numbers were sorted this removes the highest of them.
    // Entering 12, 3, 40, 7, 25, 1 gives 1 3 7 12 25 40, and "L" removes 40.
    zahlen_[n_--] = 0;
    return true;
}

int TestZiehung::zufallsZahl() const
{
    const int h = hoechsteZahl();
    for (;;) {
        // The value from zufallsWert is scaled by h and shifted by 1, and a taken number is simply
        // drawn again, so the loop cannot end while every number is taken.
        const int s = static_cast<int>(core::zufallsWert() * h) + 1;
        if (zahlFrei(s))
            return s;
    }
}

core::Zahlen TestZiehung::ziehung() const
{
    core::Zahlen z{};
    // Each position is narrowed to int16; an unfilled position copies as 0.
    for (int p = 1; p <= 7; ++p)
        z[p] = static_cast<std::int16_t>(zahlen_[p]);
    return z;
}

} // namespace evaluation
