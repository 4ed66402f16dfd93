#include "pool/filtereingabe.h"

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
    if (k == 18 || k == 19)
        return Tasten::JaNein;
    if ((k >= 22 && k <= 28) || k == 32 || k == 33)
        return Tasten::Einstellig;
    return Tasten::Ziffern;
}
} // namespace

int eintragLaenge(int k)
{
    if (k == 20 || k == 21)
        return 3;
    if (tasten(k) == Tasten::Ziffern)
        return 2;
    return 1;
}

bool tasteErlaubt(int k, QChar c, const FilterGrenzen& g)
{
    switch (tasten(k)) {
    case Tasten::JaNein: return c == u'j' || c == u'n';
    case Tasten::Einstellig: return c >= u'0' && c <= g.hoechsteTaste;
    case Tasten::Ziffern: return c >= u'0' && c <= u'9';
    }
    return false;
}

bool hatZaehlGrenze(int k)
{
    return (k >= 22 && k <= 28) || k == 30 || k == 32 || k == 33;
}

int zaehlMinimum(int k)
{
    // One number alone always lies within any width: a span count of 1 would reject every tip.
    return k == 28 ? 2 : 1;
}

int zaehlMaximum(int k, const FilterGrenzen& g)
{
    return k == 22 ? 5 : g.n;
}

bool summeVonGueltig(int k, int v, const FilterGrenzen& g)
{
    return k == 20 ? v >= g.summeMin && v <= g.summeMax : v >= g.quersummeMin && v <= g.quersummeMax;
}

bool summeBisGueltig(int k, int von, int bis, const FilterGrenzen& g)
{
    const int max = k == 21 ? g.summeMax : g.quersummeMax;
    return bis != 0 && bis <= max && bis >= von;
}

QString statistikFenster(int k)
{
    switch (k) {
    case 1: return QStringLiteral("Form8");
    case 6: return QStringLiteral("Form23");
    case 18:
    case 19: return QStringLiteral("Form14");
    case 20:
    case 34: return QStringLiteral("Form26");
    case 22: return QStringLiteral("Form10");
    case 23:
    case 24: return QStringLiteral("Form15");
    case 26: return QStringLiteral("Form28");
    case 27: return QStringLiteral("Form18");
    case 28: return QStringLiteral("Form25");
    case 30: return QStringLiteral("Form17");
    case 31: return QStringLiteral("Form19");
    case 32: return QStringLiteral("Form46");
    default: return {};
    }
}

} // namespace pool
