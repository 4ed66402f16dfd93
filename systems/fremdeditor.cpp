/*
 * Helpers for systems the user types in: they name a new system from its size, guarantee and clock
 * time, and find a file name not yet taken in the foreign folder. They also turn a row into its
 * list line or its fixed-width record and read a record back. The last two filter folder listings
 * to a game's own systems or to the guarantee systems that fit. The functions share no state;
 * fremdSatz writes the two-digit field layout that fremdReihe reads back through systemZeile.
 */
#include "systems/fremdeditor.h"

#include "core/format.h"
#include "systems/systeme.h"

#include <QDir>
#include <QFileInfo>

namespace systems {

QString fremdName(const QString& praefix, int n, int g, const QTime& zeit)
{
    const QString uhr = zeit.toString(QStringLiteral("hh:mm:ss"));
    // Index 4 of "hh:mm:ss" is the last minute digit, so only ten minutes and the seconds set the
    // ending, and names repeat every ten minutes; freierFremdName settles such clashes.
    return praefix + core::formatMaske(n, QStringLiteral("0#")) + QString::number(g) + QLatin1Char('-') +
           uhr.mid(4, 1) + uhr.right(2);
}

QString freierFremdName(const QString& fremdOrdner, const QString& name)
{
    const QDir ordner(fremdOrdner);
    const auto frei = [&](const QString& n) { return !QFileInfo::exists(ordner.filePath(n + QStringLiteral(".frd"))); };
    if (frei(name))
        return name;
    const qsizetype strich = name.lastIndexOf(QLatin1Char('-'));
    // The stem keeps the dash: "AT_124-507" gives stem "AT_124-" and ending 507.
    const QString stamm = name.left(strich + 1);
    const int ende = strich >= 0 ? name.mid(strich + 1).toInt() : 0;
    // The loop tries 508, 509, … 999, then wraps through 000 by the modulo up to 506. With the
    // first check that covers all thousand endings once.
    for (int i = 1; i < 1000; ++i) {
        const QString neu = stamm + QString::number((ende + i) % 1000).rightJustified(3, QLatin1Char('0'));
        if (frei(neu))
            return neu;
    }
    return {};
}

QString fremdZeile(const std::vector<int>& positionen)
{
    QString s = QStringLiteral("  ");
    for (size_t i = 0; i < positionen.size(); ++i) {
        if (i > 0)
            s += QStringLiteral("   ");
        // rightJustified does not cut, so a position of 100 or more would widen its field.
        s += QString::number(positionen[i]).rightJustified(2, QLatin1Char('0'));
    }
    return s;
}

QByteArray fremdSatz(const std::vector<int>& positionen)
{
    QByteArray satz;
    for (int p : positionen)
        satz += QByteArray::number(p).rightJustified(2, '0');
    // A row of five fills 10 bytes and gets two blanks; a row of six fills the record exactly.
    return satz.leftJustified(kSystemSatz, ' ');
}

std::vector<int> fremdReihe(const char* satz, int felder)
{
    const auto p = systemZeile(satz, felder);
    return std::vector<int>(p.begin(), p.begin() + felder);
}

QStringList eigeneSysteme(const QString& fremdOrdner, const QString& praefix)
{
    QStringList out;
    for (const QString& name : ordnerNamen(fremdOrdner, QStringLiteral("*.frd*")))
        if (name.left(3) == praefix)
            out.append(name);
    return out;
}

QStringList fixeSysteme(const QString& garantieOrdner, bool euro, int hoechste)
{
    const QStringList alle = ordnerNamen(garantieOrdner, euro ? QStringLiteral("*.ega*") : QStringLiteral("*.gar*"));
    if (euro)
        return alle;
    QStringList out;
    for (const QString& name : alle)
        if (core::wertVon(name.left(2)) <= hoechste)
            out.append(name);
    return out;
}

} // namespace systems
