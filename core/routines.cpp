/*
 * Shared helpers and texts. They count the tips of a full system, convert the rents of two prize
 * classes into one amount, and build the footer text and the fatal-error message. They also check
 * a server base address and build help page addresses from it.
 */
#include "core/routines.h"

#include <QUrl>

namespace core {

std::optional<std::int64_t> systemGroesse(int n)
{
    if (n < 6)
        return std::nullopt;
    if (n > kGroesstesVollsystem)
        return 0;
    // After step i, c equals C(n-6+i, i), so each division is exact. For n = 7 this gives 2, 3, 4,
    // 5, 6, 7; for n = 45 it gives 8145060.
    std::int64_t c = 1;
    for (int i = 1; i <= 6; ++i)
        c = c * (n - 6 + i) / i;
    return c;
}

void renteUmrechnen(const double gewinner[2], double quoten[2])
{
    // Each class is changed in place from its own value. With a monthly 20000, class 1 gives 360 ×
    // 20000 = 7200000 for fewer than 4 winners, and 1080 × 20000 / 6 = 3600000 for 6 winners.
    // Class 2 switches at 13 winners and uses the factors 60 and 720.
    quoten[0] = gewinner[0] < 4 ? 360.0 * quoten[0] : 1080.0 * quoten[0] / gewinner[0];
    quoten[1] = gewinner[1] < 13 ? 60.0 * quoten[1] : 720.0 * quoten[1] / gewinner[1];
}

QString fussText()
{
    // The note is padded or cut to exactly 33 characters, so 22 + 126 + 33 = 181.
    static const QString notiz = QStringLiteral("© Zifferon - die Lotto-Software").leftJustified(33, u' ', true);
    return QStringLiteral("     Anleitung siehe ?") + QString(126, u' ') + notiz;
}

QString supportAdresse()
{
    return QStringLiteral("support@zifferon.at");
}

QString homePageAdresse()
{
    return QStringLiteral("https://www.zifferon.at");
}

QString fehlerText(int nummer)
{
    switch (nummer) {
    case 52: case 53: case 54: case 55: case 58: case 59: case 63: case 75: case 76:
        return QStringLiteral("Es ist ein Fehler bei der Installation aufgetreten. \r\n"
                              " Einige Dateien konnten nicht gefunden werden. ");
    default:
        // A non-negative number gets a blank before it and a negative one does not: "Nr. 61" but
        // "Nr.-3".
        return QStringLiteral("Es ist der Fehler Nr.") + (nummer < 0 ? QString::number(nummer) : QStringLiteral(" ") + QString::number(nummer))
            + QStringLiteral(" aufgetreten. \r\nBitte melden Sie diese Meldung an ") + supportAdresse()
            + QStringLiteral(" \r\nDas Programm wird nun beendet ");
    }
}

QString StandardMessage::gespeichert(const QString& name)
{
    return QStringLiteral("Spiel '") + name + QStringLiteral("' gespeichert ");
}

QString StandardMessage::bereitsAusgewaehlt(int n)
{
    return QStringLiteral("Es sind bereits") + (n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n))
        + QStringLiteral(" Zahlen ausgewählt ");
}

QString StandardMessage::keinFremdSystem(int n)
{
    return QStringLiteral("Es ist noch kein Fremd-System für ") + (QStringLiteral(" ") + QString::number(n))
        + QStringLiteral(" Zahlen angelegt ");
}

bool serverAdresseGueltig(const QString& adresse)
{
    // Rejects overlong input and anything outside printable ASCII before QUrl parses it.
    if (adresse.isEmpty() || adresse.size() > 30)
        return false;
    for (const QChar c : adresse)
        if (c.isSpace() || c.unicode() < 0x21 || c.unicode() > 0x7e)
            return false;
    const QUrl url(adresse, QUrl::StrictMode);
    // The prefix test also requires the scheme exactly as typed in lower case and followed by
    // "//". The scheme test alone does not require this.
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty() && url.query().isEmpty() && url.fragment().isEmpty()
        && (adresse.startsWith(QLatin1String("http://")) || adresse.startsWith(QLatin1String("https://")));
}

QString hilfeAdresse(const QString& serverBaseAddress, const QString& thema)
{
    // Blanks around the base are dropped before the check, and an invalid base yields an empty
    // text. The topic "G-1" gives the base followed by "/Help1/G-1.htm".
    const QString basis = serverBaseAddress.trimmed();
    if (!serverAdresseGueltig(basis))
        return {};
    return basis + QStringLiteral("/Help1/") + thema + QStringLiteral(".htm");
}

} // namespace core
