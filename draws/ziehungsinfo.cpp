/*
 * Supplies the fixed texts of the draw info window for each game, keyed by label index, so the
 * window shows exactly the listed labels and hides the rest. Indices 0, 1, 2 and 5 are filled for
 * every game, and the rest are filled per game kind. A game kind may set a listed line to empty
 * text, which keeps that label in the map but blank.
 */
#include "draws/ziehungsinfo.h"

#include "core/gameprofile.h"

namespace draws {

QString ziehungsInfoKennung(int spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    // A game without a profile yields an empty tag.
    return p ? QString::fromUtf16(p->infoKennung) : QString();
}

QMap<int, QString> ziehungsInfoZeilen(int spielArt)
{
    QMap<int, QString> z;
    z[0] = QStringLiteral("Anzahl");
    z[1] = QStringLiteral("Ziehungen");
    z[2] = QStringLiteral("Ziehungstage:");
    // Index 5 is a separator line of 77 dashes.
    z[5] = QString(77, u'-');
    // Insertion order does not matter: QMap keeps the entries sorted by label index.
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45:
        z[3] = QStringLiteral("07.09.1986 bis 31.08.1997   Sonntag");
        z[4] = QStringLiteral("ab 03.09.1997                     Sonntag + Mittwoch");
        z[8] = QStringLiteral("Zusatzzahl");
        z[9] = QStringLiteral("ab 07.09.1986");
        z[6] = QStringLiteral("Joker");
        z[7] = QStringLiteral("ab 02.10.1988");
        z[11] = QStringLiteral("TopTipp");
        z[12] = QStringLiteral("ab 04.11.2019");
        z[26] = QStringLiteral("Gewinnränge erweitert");
        z[27] = QStringLiteral("4er+ZZ  ab 08.09.2010");
        z[28] = QStringLiteral("3er+ZZ  ab 08.09.2010");
        z[29] = QStringLiteral("nur  ZZ  ab 08.09.2010");
        z[13] = QStringLiteral("Bonus Ziehung");
        z[14] = QStringLiteral("ab 13.03.2020");
        break;
    case core::GameKind::EuroMillionen:
        z[3] = QStringLiteral("ab 13.02.2004 = Freitag");
        z[4] = QStringLiteral("ab 10.05.2011 = Freitag + Dienstag");
        // The separator stays in the map with empty text, so its label remains listed but shows
        // nothing.
        z[5] = QString();
        z[34] = QStringLiteral("Beginn ab 08.10.2004  in Österreich");
        z[8] = QStringLiteral("Sternzahlen erweitert");
        z[9] = QStringLiteral("ab 10.05.2011 Erweiterung von  9 auf 11 Zahlen");
        z[10] = QStringLiteral("ab 24.09.2016 Erweiterung von 11 auf 12 Zahlen");
        z[6] = QStringLiteral("Gewinnränge erweitert");
        z[7] = QStringLiteral("ab 10.05.2011 Rang 13 (2 + 0)");
        z[11] = QStringLiteral("Österreich-Bonus ab 13.07.2018");
        break;
    case core::GameKind::LottoPlus:
        z[3] = QStringLiteral("in Verbindung mit 6 aus 45");
        z[4] = QStringLiteral("ab 04.10.2017   Sonntag + Mittwoch");
        break;
    case core::GameKind::EuroDreams:
        z[3] = QStringLiteral("ab 06.11.2023                     Montag + Donnerstag");
        // Index 4 is listed with empty text, because this game has only one draw-days line.
        z[4] = QString();
        break;
    // Any other game kind keeps only the four shared lines.
    default:
        break;
    }
    return z;
}

} // namespace draws
