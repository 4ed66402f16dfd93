/*
 * Builds the text of the draw overview. Each draw becomes one line whose fields start at fixed
 * columns, and uebersichtSpalten gives the headings over those same columns. sortSchluessel and
 * sortOrdnung order draws by what one column shows. jackpotFilterPasst checks a record and the
 * records before it through a lookup that the caller supplies. gezogenTipp and gezogenSpiel turn
 * draws into fixed-length tip records and join them into a saved game.
 */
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
    // Fields 3, 17 and 42 give 3*10000 + 17*100 + 42 = 31742, which the mask from zahlenMaske
    // splits back into pairs. Clamping to 0..99 keeps each field to two digits, so it cannot spill
    // into its neighbour.
    std::int64_t v = 0;
    for (int k = von; k <= bis; ++k)
        v = v * 100 + std::clamp(z.zahl(k), 0, 99);
    return v;
}

bool nurZiffern(const QByteArray& b)
{
    // An empty Joker fails, so its line shows blanks and sortSchluessel gives -1.
    return !b.isEmpty() && std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where the fields of an overview line begin (characters from 0).
namespace spalte {
constexpr int datum = 1;
constexpr int tag = 13;
constexpr int woche = 24;
constexpr int zahlen = 32;
constexpr int extra = 52; // Zusatzzahl, stars or Traumzahl
constexpr int joker = 62;
} // namespace spalte

// "00 00 ..." for n numbers.
QString zahlenMaske(int n)
{
    return QStringLiteral("00 ").repeated(n).chopped(1);
}

} // namespace

QString uebersichtZeile(int spielArt, const core::DrawRecord& z)
{
    const QDate d = z.datum();
    QString zeile;
    // Pads (or cuts) the line up to the column where the next field begins.
    const auto bis = [&zeile](int spalte) { zeile = zeile.leftJustified(spalte, u' ', true); };
    bis(spalte::datum);
    // 1 + 10 + 2 characters put the weekday exactly at spalte::tag (13). The weekday is cut to 10
    // characters, so it ends at 22, before the week column at 24.
    zeile += core::datumLang(d).leftJustified(10, u' ');
    zeile += QStringLiteral("  ");
    zeile += core::wochentagText(d).leftJustified(10, u' ', true);
    // An invalid date gets no week number; the numbers still start at their column.
    if (d.isValid()) {
        bis(spalte::woche);
        zeile += QString::number(core::kalenderwoche(d));
    }
    bis(spalte::zahlen);
    const int haupt = core::hauptZahlen(spielArt);
    zeile += core::formatMaske(zahlenWert(z, 1, haupt), zahlenMaske(haupt));
    if (const int extra = core::ziehungsStellen(spielArt) - haupt; extra > 0) {
        bis(spalte::extra);
        zeile += core::formatMaske(zahlenWert(z, haupt + 1, haupt + extra), zahlenMaske(extra));
    }
    if (core::mitJoker(spielArt)) {
        if (nurZiffern(z.joker)) {
            bis(spalte::joker);
            zeile += core::formatMaske(static_cast<std::int64_t>(z.joker.toLongLong()), QStringLiteral("0 0 0 0 0 0"));
        } else {
            // These blanks go where the previous field ends, not padded out to spalte::joker.
            zeile += QString(6, u' '); // no Joker entered
        }
    }
    return zeile;
}

std::vector<UebersichtSpalte> uebersichtSpalten(int spielArt)
{
    const int haupt = core::hauptZahlen(spielArt);
    const int extra = core::ziehungsStellen(spielArt) - haupt;
    // Each field ends at its start plus its width minus 1: six numbers "00 00 00 00 00 00" are 17
    // characters, so 32 + 3*6 - 2 = 48. The Joker's "0 0 0 0 0 0" spans 62..72.
    std::vector<UebersichtSpalte> s = {{QStringLiteral("Datum"), spalte::datum, spalte::datum + 9, false},
                                       {QStringLiteral("Tag"), spalte::tag, spalte::tag + 9, false},
                                       {QStringLiteral("Woche"), spalte::woche, spalte::woche + 1, false},
                                       {QStringLiteral("G e w i n n z a h l e n"), spalte::zahlen, spalte::zahlen + 3 * haupt - 2, false}};
    if (extra > 0) {
        const QString titel = core::hatSterne(spielArt)       ? QStringLiteral("Sternzahlen")
                              : core::hatZusatzzahl(spielArt) ? QStringLiteral("ZZ")
                                                              : QStringLiteral("Traumzahl");
        s.push_back({titel, spalte::extra, spalte::extra + 3 * extra - 2, true});
    }
    if (core::mitJoker(spielArt))
        s.push_back({QStringLiteral("Jokerzahlen"), spalte::joker, spalte::joker + 10, true});
    return s;
}

// Example: option 3 for record 10 checks records 10, 9 and 8. Record 2 fails because record 0 is
// below 1.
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

std::int64_t sortSchluessel(int spielArt, const core::DrawRecord& z, int option)
{
    const auto zahl = [&z](int k) -> std::int64_t { return std::clamp(z.zahl(k), 0, 99); };
    const core::GameKind art = core::artVon(spielArt);
    // -1 sorts ahead of every real value, so draws whose column is blank come first in the
    // ascending order.
    if (option == 0)
        return core::mitJoker(spielArt) && nurZiffern(z.joker) ? z.joker.toLongLong() : -1;
    if (option == 7) {
        // The column after the sixth number: the first star, or nothing in Lotto Plus.
        if (art == core::GameKind::EuroMillionen)
            return zahl(6);
        return art == core::GameKind::LottoPlus ? -1 : zahl(7);
    }
    if (option == 6 && art == core::GameKind::EuroMillionen)
        return -1; // five numbers: the sixth column is blank
    return zahl(option);
}

std::vector<int> sortOrdnung(int spielArt, const std::vector<core::DrawRecord>& ziehungen, int option)
{
    // Each key is computed once per draw before sorting. The result is a list of indices, and
    // `ziehungen` stays as it is.
    std::vector<std::int64_t> schluessel;
    schluessel.reserve(ziehungen.size());
    for (const core::DrawRecord& z : ziehungen)
        schluessel.push_back(sortSchluessel(spielArt, z, option));
    std::vector<int> ordnung(ziehungen.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) { return schluessel[a] < schluessel[b]; });
    return ordnung;
}

QString uebersichtPosition(int zeilen, int aktuell)
{
    // 5 lines with aktuell 2 give " 3/ 5".
    return QStringLiteral(" ") + QString::number(zeilen - aktuell) + QStringLiteral("/ ") + QString::number(zeilen);
}

// Star games write seven two-digit fields. Other games write six numbers plus the Traumzahl in
// mask "0#", or "00" when there is none. The text is then padded or cut to
// core::kGameRecordLaenge.
QByteArray gezogenTipp(int spielArt, const core::DrawRecord& z)
{
    const auto zwei = [&z](int k) { return core::formatMaske(std::clamp(z.zahl(k), 0, 99), QStringLiteral("00")); };
    QString tipp;
    if (core::hatSterne(spielArt)) {
        for (int k = 1; k <= 7; ++k)
            tipp += zwei(k);
    } else {
        for (int k = 1; k <= 6; ++k)
            tipp += zwei(k);
        if (core::hatTraumzahl(spielArt))
            tipp += core::formatMaske(std::clamp(z.zahl(7), 0, 99), QStringLiteral("0#"));
        else
            tipp += QStringLiteral("00");
    }
    return tipp.toLatin1().leftJustified(core::kGameRecordLaenge, ' ', true);
}

QByteArray gezogenSpiel(int spielArt, const std::vector<core::DrawRecord>& ziehungen)
{
    QByteArray inhalt;
    inhalt.reserve(static_cast<qsizetype>(ziehungen.size()) * core::kGameRecordLaenge);
    for (const core::DrawRecord& z : ziehungen)
        inhalt += gezogenTipp(spielArt, z);
    return inhalt;
}

} // namespace draws
