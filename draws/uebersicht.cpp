#include "draws/uebersicht.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/gameprofile.h"

#include <algorithm>
#include <numeric>

namespace draws {

namespace {

// The number fields k..m read as one whole number, two digits each.
std::int64_t zahlenWert(const core::DrawRecord& z, int von, int bis)
{
    std::int64_t v = 0;
    for (int k = von; k <= bis; ++k)
        v = v * 100 + std::clamp(z.zahl(k), 0, 99);
    return v;
}

bool nurZiffern(const QByteArray& b)
{
    return !b.isEmpty() && std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Columns counted from 1 as in the line layout.
QString spalten(const QString& zeile, int von, int bis)
{
    return zeile.mid(von - 1, bis - von + 1);
}

} // namespace

QString uebersichtZeile(int spielArt, const core::DrawRecord& z)
{
    const QDate d = z.datum();
    QString zeile = QStringLiteral(" ") + core::datumLang(d).leftJustified(10, u' ') + QStringLiteral("  ");
    zeile += core::wochentagText(d).leftJustified(10, u' ', true);
    zeile += (d.isValid() ? QStringLiteral(" ") + QString::number(core::kalenderwoche(d)) : QString())
                 .leftJustified(9, u' ', true);
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen:
        zeile += core::formatMaske(zahlenWert(z, 1, 7), QStringLiteral("00 00 00 00 00      00 00"));
        break;
    case core::GameKind::LottoPlus:
        zeile += core::formatMaske(zahlenWert(z, 1, 6), QStringLiteral("00 00 00 00 00 00"));
        break;
    default:
        zeile += core::formatMaske(zahlenWert(z, 1, 7), QStringLiteral("00 00 00 00 00 00   00"));
        break;
    }
    if (core::hatZusatzzahl(spielArt)) {
        if (nurZiffern(z.joker))
            zeile += core::formatMaske(static_cast<std::int64_t>(z.joker.toLongLong()), QStringLiteral("        0 0 0 0 0 0"));
        else
            zeile += QString(6, u' '); // no Joker entered
    }
    return zeile;
}

bool jackpotFilterPasst(int satz, int option, const std::function<char(int)>& jackpotFeld)
{
    if (option <= 0)
        return true;
    if (jackpotFeld(satz) == '0')
        return false;
    for (int d = 1; d <= option - 1; ++d) {
        if (satz - d < 1 || jackpotFeld(satz - d) == '0')
            return false;
    }
    return true;
}

QString sortName(int option)
{
    if (option == 0)
        return QStringLiteral("Joker");
    if (option == 7)
        return QStringLiteral("Z. Zahl");
    return QString::number(option) + QStringLiteral(". Zahl");
}

QString sortSchluessel(const QString& zeile, int option)
{
    if (option == 0)
        return spalten(zeile, 63, 73);
    if (option == 7)
        return spalten(zeile, 53, 54);
    const int von = 33 + 3 * (option - 1);
    return spalten(zeile, von, von + 1);
}

void zeilenSortieren(QStringList& zeilen, std::vector<std::int16_t>& saetze, int option)
{
    std::vector<int> ordnung(zeilen.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    QStringList schluessel;
    for (const QString& z : zeilen)
        schluessel.append(sortSchluessel(z, option));
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&](int a, int b) { return QString::compare(schluessel[a], schluessel[b], Qt::CaseSensitive) < 0; });
    QStringList neueZeilen;
    std::vector<std::int16_t> neueSaetze;
    for (int i : ordnung) {
        neueZeilen.append(zeilen[i]);
        neueSaetze.push_back(i < static_cast<int>(saetze.size()) ? saetze[i] : 0);
    }
    zeilen = neueZeilen;
    saetze = neueSaetze;
}

QString uebersichtPosition(int zeilen, int aktuell)
{
    return QStringLiteral(" ") + QString::number(zeilen - aktuell) + QStringLiteral("/ ") + QString::number(zeilen);
}

QByteArray gezogenTipp(int spielArt, const QString& zeile)
{
    QString tipp;
    if (core::hatSterne(spielArt)) {
        for (int c : {33, 36, 39, 42, 45, 53, 56})
            tipp += spalten(zeile, c, c + 1);
    } else {
        for (int c : {33, 36, 39, 42, 45, 48})
            tipp += spalten(zeile, c, c + 1);
        if (core::hatTraumzahl(spielArt))
            tipp += core::formatMaske(static_cast<std::int64_t>(core::wertVon(spalten(zeile, 53, 54))), QStringLiteral("0#"));
        else
            tipp += QStringLiteral("00");
    }
    return tipp.toLatin1().leftJustified(core::kGameRecordLaenge, ' ', true);
}

QByteArray gezogenSpiel(int spielArt, const QStringList& zeilen)
{
    QByteArray inhalt;
    inhalt.reserve(zeilen.size() * core::kGameRecordLaenge);
    for (const QString& z : zeilen)
        inhalt += gezogenTipp(spielArt, z);
    return inhalt;
}

} // namespace draws
