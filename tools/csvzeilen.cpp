/*
 * Turns a CSV of published results into the encoded draws file of one game. ziehungenAusCsv takes
 * the game's profile, splits the text into lines and skips the header and blank lines. It checks
 * each row's field count, date and numbers, then encodes the row as a DrawRecord and appends it.
 * The first bad row empties what was built and returns only its line number and message, so a
 * caller gets either every draw or none. The helpers count a game's extra fields, read a field of
 * digits and find a repeat in a sorted list.
 */
#include "tools/csvzeilen.h"

#include "core/gameprofile.h"
#include "core/records.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <vector>

namespace csvimport {

namespace {

// 32767 is the largest signed 16-bit value; the check before encoding refuses the row that would
// be the 32768th draw.
constexpr int kMaxZiehungen = 32767; // record numbers are 16-bit

// Gives how many fields follow the main numbers in a row: two for two stars, one for a Zusatzzahl
// or Traumzahl.
int extraFelder(const core::GameProfile& p)
{
    switch (p.extra) {
    case core::ExtraNumbers::ZweiSterne: return 2;
    case core::ExtraNumbers::Zusatzzahl:
    case core::ExtraNumbers::Traumzahl: return 1;
    case core::ExtraNumbers::Keine: return 0;
    }
    // Reached only for a value outside the listed enumerators, which then gets no extra fields.
    return 0;
}

// The value of a field of decimal digits; -1 for anything else.
int feldWert(const QByteArray& feld)
{
    // At most four digits keep v at 9999 or below, so the sum cannot overflow; an empty field, as
    // in "3,,7", gives -1.
    if (feld.isEmpty() || feld.size() > 4)
        return -1;
    int v = 0;
    for (const char c : feld) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The first repeat in an ascending list; 0 when there is none.
int wiederholung(const std::vector<int>& sortiert)
{
    // Only neighbours are compared, so the list must already be sorted. 0 can mean "no repeat"
    // because every number reaching this point is at least 1.
    const auto it = std::adjacent_find(sortiert.begin(), sortiert.end());
    return it == sortiert.end() ? 0 : *it;
}

} // namespace

CsvErgebnis ziehungenAusCsv(int spielArt, const QByteArray& csv)
{
    CsvErgebnis e;
    const core::GameProfile* p = core::profil(spielArt);
    if (!p) {
        e.fehler = QStringLiteral("Unbekanntes Spiel %1.").arg(spielArt);
        return e;
    }
    const int haupt = p->numbersPerTip;
    const int extra = extraFelder(*p);
    // For a row "date,n1..n5,s1,s2" this is 1 + 5 + 2 = 8.
    const int felder = 1 + haupt + extra;
    // Clearing ziehungen and anzahl here keeps the draws already read out of a refused result.
    auto abweisen = [&e](int zeile, const QString& text) {
        e.ziehungen.clear();
        e.anzahl = 0;
        e.fehlerZeile = zeile;
        e.fehler = QStringLiteral("Zeile %1: ").arg(zeile) + text;
        return e;
    };

    const QList<QByteArray> zeilen = csv.split('\n');
    QDate vorige;
    for (qsizetype i = 1; i < zeilen.size(); ++i) { // line 1 is the header
        const int zeile = static_cast<int>(i) + 1;
        const QByteArray text = zeilen[i].trimmed();
        if (text.isEmpty())
            continue;
        const QList<QByteArray> teile = text.split(',');
        if (teile.size() != felder)
            return abweisen(zeile, QStringLiteral("%1 Felder erwartet (Datum und %2 Zahlen), %3 gefunden.")
                                       .arg(felder)
                                       .arg(felder - 1)
                                       .arg(teile.size()));
        const QString datumText = QString::fromLatin1(teile[0].trimmed());
        const QDate datum = QDate::fromString(datumText, QStringLiteral("yyyy-MM-dd"));
        if (!datum.isValid())
            return abweisen(zeile, QStringLiteral("\"%1\" ist kein gültiges Datum (JJJJ-MM-TT).").arg(datumText));
        // The record keeps a two-digit year, read as 1930..2029.
        if (datum.year() < 1930 || datum.year() > 2029)
            return abweisen(zeile, QStringLiteral("Das Datum %1 liegt nicht zwischen 1930 und 2029.").arg(datumText));
        // Dates must rise strictly, so two rows with the same date also refuse the file.
        if (vorige.isValid() && datum <= vorige)
            return abweisen(zeile, QStringLiteral("Das Datum %1 ist nicht später als das der vorigen Zeile.").arg(datumText));

        std::vector<int> zahlen;
        for (int k = 1; k < felder; ++k) {
            const QByteArray feld = teile[k].trimmed();
            const int v = feldWert(feld);
            if (v < 0)
                return abweisen(zeile, QStringLiteral("\"%1\" ist keine Zahl.").arg(QString::fromLatin1(feld)));
            // Fields 1..haupt are main numbers; the fields after them are checked against the
            // extra numbers' own highest value.
            const int hoechste = k <= haupt ? p->highestNumber : p->hoechsteExtraZahl;
            if (v < 1 || v > hoechste)
                return abweisen(zeile, QStringLiteral("Die Zahl %1 liegt nicht zwischen 1 und %2.").arg(v).arg(hoechste));
            zahlen.push_back(v);
        }
        // Only the main numbers are sorted, so the first extra number stays at index haupt for the
        // checks below.
        std::sort(zahlen.begin(), zahlen.begin() + haupt);
        if (const int w = wiederholung({zahlen.begin(), zahlen.begin() + haupt}))
            return abweisen(zeile, QStringLiteral("Die Zahl %1 steht zweimal in der Ziehung.").arg(w));
        if (p->extra == core::ExtraNumbers::ZweiSterne) {
            std::sort(zahlen.begin() + haupt, zahlen.end());
            // With the two stars sorted, equal neighbours are the only possible repeat.
            if (zahlen[haupt] == zahlen[haupt + 1])
                return abweisen(zeile, QStringLiteral("Die Sternzahl %1 steht zweimal in der Ziehung.").arg(zahlen[haupt]));
        }
        // The Zusatzzahl is drawn from the numbers left after the six.
        if (p->extra == core::ExtraNumbers::Zusatzzahl
            && std::binary_search(zahlen.begin(), zahlen.begin() + haupt, zahlen[haupt]))
            return abweisen(zeile, QStringLiteral("Die Zusatzzahl %1 ist auch eine der sechs Zahlen.").arg(zahlen[haupt]));

        // Checked before the row is added, so anzahl never exceeds kMaxZiehungen.
        if (e.anzahl == kMaxZiehungen)
            return abweisen(zeile, QStringLiteral("Mehr als %1 Ziehungen.").arg(kMaxZiehungen));
        core::DrawRecord r;
        r.setDatum(datum);
        // The record has seven number slots; any slot beyond the row's numbers gets -1.
        for (int k = 1; k <= 7; ++k)
            r.setZahl(k, k <= static_cast<int>(zahlen.size()) ? zahlen[k - 1] : -1);
        e.ziehungen += r.encode();
        ++e.anzahl;
        vorige = datum;
    }
    return e;
}

} // namespace csvimport
