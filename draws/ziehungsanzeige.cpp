/*
 * Turns one draw record and its winners record into what the draw browser shows: the caption, the
 * jackpot streak word, the prize table rows in both views, the totals and the date search. The row
 * functions map table rows to record slots through core::kreuzweise. gesamtSumme works on the
 * stored quotas in 128-bit arithmetic, while quotenZeilen may even out values for display only.
 * suchSchluessel and datumSuchen together turn typed text into a record number through a binary
 * search over yyyymmdd keys.
 */
#include "draws/ziehungsanzeige.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/gameprofile.h"
#include "core/prizes.h"
#include "draws/ziehungsdatum.h"

#include <algorithm>
#include <cmath>

namespace draws {

using core::Currency;

QString positionsText(int satz, int bis)
{
    return QString::number(satz) + QStringLiteral(" von ") + QString::number(bis);
}

QString kopfTitel(int spielArt)
{
    return core::mitBonusZiehungen(spielArt) ? QStringLiteral("Ziehungen abfragen") : QStringLiteral("Ziehung abfragen");
}

QString kopfTitel(int spielArt, const QDate& datum)
{
    if (!core::mitBonusZiehungen(spielArt))
        return kopfTitel(spielArt);
    // An invalid date passes weekday 0, which lies outside the 1..7 range of real weekdays.
    const int w = datum.isValid() ? core::wochentag(datum) : 0;
    if (!istZiehungstag(spielArt, w))
        return kopfTitel(spielArt) + QStringLiteral("  (Bonus Runde) ");
    return kopfTitel(spielArt);
}

int jackpotSerie(int satz, const std::function<bool(int)>& istJackpot)
{
    // Example: satz 15 checks records 15 down to 5, so the result is at most 11; satz 3 checks
    // only 3, 2 and 1.
    const int untergrenze = std::max(1, satz - 10);
    int n = 0;
    for (int i = satz; i >= untergrenze; --i) {
        if (!istJackpot(i))
            break;
        ++n;
    }
    return n;
}

QString serienWort(int serie)
{
    static const char16_t* const woerter[] = {u"doppel", u"dreifach", u"vierfach", u"fünffach", u"sechsfach",
                                              u"siebenfach", u"achtfach", u"neunfach", u"zehnfach"};
    if (serie < 2)
        return {};
    // 11 is the most jackpotSerie can return; 2..10 index the table from its first entry, so 10
    // gives "zehnfach".
    if (serie >= 11)
        return QStringLiteral("mehrfach");
    return QString::fromUtf16(woerter[serie - 2]);
}

namespace {

Currency halbe(Currency a, Currency b)
{
    // nearbyint follows the current rounding mode; under the default mode an exact .5 goes to the
    // even neighbour.
    return static_cast<Currency>(std::nearbyint((static_cast<double>(a) + static_cast<double>(b)) / 2.0));
}

// Quota times winners (both x 10,000), rounded half away from zero; exact in 128 bits.
GrosseSumme mal(Currency quote, Currency gewinner)
{
    const GrosseSumme p = static_cast<GrosseSumme>(quote) * gewinner;
    const GrosseSumme halb = core::kCurrencyFaktor / 2;
    // Example: 123457 × 25000 = 3,086,425,000; adding 5000 and dividing by 10000 gives 308643, so
    // the half rounds up. For negative products the half is subtracted, so truncation toward zero
    // still rounds away from zero.
    return (p >= 0 ? p + halb : p - halb) / core::kCurrencyFaktor;
}

double alsWert(GrosseSumme c)
{
    return static_cast<double>(c) / core::kCurrencyFaktor;
}

} // namespace

PreisZeilen quotenZeilen(int spielArt, const core::DrawRecord& ziehung)
{
    PreisZeilen z{};
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        z[k] = ziehung.quotas[core::kreuzweise(spielArt, k)];
    if (core::hatTraumzahl(spielArt)) {
        z[9] = ziehung.quotas[core::kDreamsAuszahlungSlot1];
        z[10] = ziehung.quotas[core::kDreamsAuszahlungSlot2];
        // Pairs go downward from row 3. A row that pays less than the row below gets their mean,
        // and so does the row below. Example: 20.00 and 30.00 both become 25.00. A pair changed at
        // k affects the next comparison through z[k + 1].
        for (int k = 3; k <= 5; ++k)
            if (z[k] < z[k + 1])
                z[k] = z[k + 1] = halbe(z[k], z[k + 1]);
    }
    return z;
}

PreisZeilen trefferZeilen(int spielArt, const core::WinnersRecord& treffer)
{
    PreisZeilen z{};
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        z[k] = treffer.winners[core::kreuzweise(spielArt, k)];
    return z;
}

std::array<QString, core::kKlassenPlaetze> zeilenTexte(const PreisZeilen& zeilen, bool quotenAnsicht)
{
    std::array<QString, core::kKlassenPlaetze> t;
    for (int k = 1; k <= core::kMeisteKlassen; ++k) {
        // Values of zero or less stay as empty text, so unused rows print blank.
        if (zeilen[k] <= 0)
            continue;
        const double wert = core::currencyZuWert(zeilen[k]);
        t[k] = quotenAnsicht ? core::formatMaske(wert, QStringLiteral("###,###,###.#0 "))
                             : core::formatMaske(wert, QStringLiteral("###,###,##0 "));
    }
    // Rows 1 and 2 show "Jackpot " whenever they carry no positive value.
    for (int k = 1; k <= 2; ++k)
        if (t[k].isEmpty())
            t[k] = QStringLiteral("Jackpot ");
    return t;
}

Gesamt gesamtSumme(int spielArt, const core::DrawRecord& ziehung, const core::WinnersRecord& treffer)
{
    // Both arrays are indexed by class, not by slot; the slot-to-class mapping happens inside the
    // loop.
    std::array<GrosseSumme, core::kKlassenPlaetze> g{}, w{};
    const auto& q = ziehung.quotas;
    const auto& n = treffer.winners;
    for (int slot = 1; slot <= core::kMeisteKlassen; ++slot) {
        if (q[slot] <= 0)
            continue;
        const int klasse = core::kreuzweise(spielArt, slot);
        Currency quote = q[slot];
        if (core::hatTraumzahl(spielArt) && slot <= 2) // classes 1 and 2 pay the converted rent
            quote = q[slot == 1 ? core::kDreamsAuszahlungSlot1 : core::kDreamsAuszahlungSlot2];
        g[klasse] = mal(quote, n[slot]);
        w[klasse] = n[slot];
    }
    // Ascending order matters: index 3 is read for class 2 before class 3 overwrites it with index
    // 5.
    if (core::ohneExtra(spielArt)) { // classes 2..4 stand in slots 3, 5, 7
        for (int klasse = 2; klasse <= 4; ++klasse) {
            g[klasse] = g[2 * klasse - 1];
            w[klasse] = w[2 * klasse - 1];
        }
    }
    Gesamt s;
    const int klassen = core::klassen(spielArt);
    for (int k = 1; k <= klassen; ++k) {
        // Only classes within the game's class count that paid anything add money and winners; the
        // winners of non-paying classes are left out.
        if (g[k] > 0) {
            s.geld += g[k];
            s.gewinner += w[k];
        }
    }
    return s;
}

QString gesamtText(const Gesamt& gesamt, bool quotenAnsicht)
{
    // The winners view also goes through alsWert, because winners are stored scaled by the
    // currency factor just like money.
    const QString wert = quotenAnsicht
        ? core::formatMaske(alsWert(gesamt.geld), QStringLiteral("####,###,###,##0.#0 "))
        : core::formatMaske(alsWert(gesamt.gewinner), QStringLiteral("####,###,###,##0 "));
    return QStringLiteral("  gesamt:  ") + wert;
}

namespace {
int zifferPaar(QChar a, QChar b)
{
    // QChar::isDigit accepts digits of other scripts, so the code point check restricts both
    // characters to ASCII 0..9.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > 127 || b.unicode() > 127)
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}
} // namespace

std::optional<int> suchSchluessel(const QString& e)
{
    // The separators at positions 2 and 5 and the first two year digits are never inspected.
    if (e.size() != 10)
        return std::nullopt;
    const int tag = zifferPaar(e[0], e[1]);
    const int monat = zifferPaar(e[3], e[4]);
    const int jahr = zifferPaar(e[8], e[9]);
    if (tag < 0 || monat < 0 || jahr < 0)
        return std::nullopt;
    const int j = core::jahrAusZweistellig(jahr);
    if (!QDate(j, monat, tag).isValid())
        return std::nullopt;
    // yyyymmdd keys compare in date order as plain integers; 5 March 2021 gives 20210305.
    return j * 10000 + monat * 100 + tag;
}

int datumSuchen(int ziel, int von, int bis, const std::function<int(int)>& schluesselVon)
{
    int lo = von, hi = bis;
    while (hi >= lo) {
        // This is a lower-bound search: lo ends at the first record whose key is at least ziel, or
        // at bis + 1 when none is.
        const int mitte = lo + (hi - lo) / 2;
        if (schluesselVon(mitte) >= ziel)
            hi = mitte - 1;
        else
            lo = mitte + 1;
    }
    // The clamp pulls bis + 1 back to bis. max(von, bis) keeps the clamp's bounds ordered when bis
    // < von, in which case von is returned.
    return std::clamp(lo, von, std::max(von, bis));
}

} // namespace draws
