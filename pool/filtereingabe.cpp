/*
 * Answers the filter editor's questions for each box k by the place of its entry. filterGrenzen
 * gathers the game's limits once. A key class (digits, J/N or one digit) decides which keys a box
 * allows and how long its text may be. The remaining functions check counts and sum ranges against
 * those limits, or name a statistics window.
 */
#include "pool/filtereingabe.h"

#include "pool/filter.h"

#include "core/gameprofile.h"

#include <tuple>

namespace pool {

FilterGrenzen filterGrenzen(int spielArt)
{
    FilterGrenzen g;
    g.n = core::hauptZahlen(spielArt);
    g.h = core::hoechsteZahl(spielArt);
    std::tie(g.summeMin, g.summeMax) = core::summenBereich(spielArt);
    std::tie(g.quersummeMin, g.quersummeMax) = core::quersummenBereich(spielArt);
    // The highest one-digit key is the count of numbers per tip, e.g. '6' when a tip has six
    // numbers.
    g.hoechsteTaste = QChar(u'0' + g.n);
    const auto bereich = [](int von, int bis) { return QStringLiteral("(%1-%2)").arg(von).arg(bis); };
    g.hinweisSumme = bereich(g.summeMin, g.summeMax);
    g.hinweisQuersumme = bereich(g.quersummeMin, g.quersummeMax);
    g.hinweisGruppen = bereich(1, core::niedrigGeradeGruppen(spielArt));
    return g;
}

namespace {
enum class Tasten { Ziffern, JaNein, Einstellig };

Tasten tasten(int k)
{
    if (k == twoPairs || k == triplets)
        return Tasten::JaNein;
    // Entries perDecadeMax through spanCount and the two side maxima take one digit; spanWidth,
    // sameLastDigitMax and topGroups fall through to two digits.
    if ((k >= perDecadeMax && k <= spanCount) || k == leftSideMax || k == rightSideMax)
        return Tasten::Einstellig;
    return Tasten::Ziffern;
}
} // namespace

int eintragLaenge(int k)
{
    // Sums can reach three digits; other digit boxes take two, and the J/N and one-digit boxes
    // take one.
    if (k == sumFrom || k == sumTo)
        return 3;
    if (tasten(k) == Tasten::Ziffern)
        return 2;
    return 1;
}

bool tasteErlaubt(int k, QChar c, const FilterGrenzen& g)
{
    switch (tasten(k)) {
    // Only the lower-case keys j and n are accepted.
    case Tasten::JaNein: return c == u'j' || c == u'n';
    case Tasten::Einstellig: return c >= u'0' && c <= g.hoechsteTaste;
    case Tasten::Ziffern: return c >= u'0' && c <= u'9';
    }
    return false;
}

bool hatZaehlGrenze(int k)
{
    return (k >= perDecadeMax && k <= spanCount) || k == sameLastDigitMax || k == leftSideMax || k == rightSideMax;
}

int zaehlMinimum(int k)
{
    // One number alone always lies within any width: a span count of 1 would reject every tip.
    return k == spanCount ? 2 : 1;
}

int zaehlMaximum(int k, const FilterGrenzen& g)
{
    // The most numbers in one group of ten is capped at 5; every other count is capped at the
    // numbers per tip.
    return k == perDecadeMax ? 5 : g.n;
}

bool summeVonGueltig(int k, int v, const FilterGrenzen& g)
{
    return k == sumFrom ? v >= g.summeMin && v <= g.summeMax : v >= g.quersummeMin && v <= g.quersummeMax;
}

bool summeBisGueltig(int k, int von, int bis, const FilterGrenzen& g)
{
    const int max = k == sumTo ? g.summeMax : g.quersummeMax;
    // A bis of 0 never passes, and bis may equal von.
    return bis != 0 && bis <= max && bis >= von;
}

QString statistikFenster(int k)
{
    switch (k) {
    case banker1: return QStringLiteral("Form8");
    case pos1From: return QStringLiteral("Form23");
    case twoPairs:
    case triplets: return QStringLiteral("Form14");
    case sumFrom:
    case digitSumFrom: return QStringLiteral("Form26");
    case perDecadeMax: return QStringLiteral("Form10");
    case alternatingMax:
    case evenRunMax: return QStringLiteral("Form15");
    case lastDrawMax: return QStringLiteral("Form28");
    case sameColumnMax: return QStringLiteral("Form18");
    case spanCount: return QStringLiteral("Form25");
    case sameLastDigitMax: return QStringLiteral("Form17");
    case topGroups: return QStringLiteral("Form19");
    case leftSideMax: return QStringLiteral("Form46");
    default: return {};
    }
}

} // namespace pool
