/*
 * Counts how often each number occurs in the selected draws of a Periode, under several filters,
 * and turns the counts into display order and captions. haeufigkeiten() and mitZahl() fill a
 * Zaehler indexed by number, and feld() sends any out-of-range field to index 0. reihenfolge()
 * gives the display order and haeufigkeitsTexte() the captions in that order. sternPaare() and
 * traumzahlen() count the fields at positions 6 and 7 separately, and wertAusText() reads a number
 * back out of a caption.
 */
#include "stats/numbers/haeufigkeit.h"

#include "core/format.h"
#include "core/gameprofile.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stats {

namespace {
// A field's number as a counter index; 0 for a blank or damaged field.
std::size_t feld(int v)
{
    return v >= 1 && v <= core::kGroessteZahl ? static_cast<std::size_t>(v) : 0;
}
} // namespace

Zaehler haeufigkeiten(const Periode& p, int ansicht, int erste, int letzte)
{
    Zaehler z{};
    const int b = p.zahlenJeTipp;
    for (int k = 1; k <= p.n(); ++k) {
        const PeriodenZiehung& d = p.gezogen(k);
        // A single-position view counts only that field and ignores erste..letzte.
        if (ansicht >= 1 && ansicht <= b) {
            z[feld(d.zahlen[ansicht])] += 1;
            continue;
        }
        if (ansicht == b + 1 && !d.jackpot)
            continue;
        // Draw k - 1 is the previous selected draw; k == 1 has none, so it never counts. E.g. if
        // draw 3 was a jackpot draw, draw 4 counts in view b + 2.
        if (ansicht == b + 2 && (k == 1 || !p.gezogen(k - 1).jackpot))
            continue;
        for (int pos = erste; pos <= letzte; ++pos)
            z[feld(d.zahlen[pos])] += 1;
    }
    return z;
}

std::vector<int> reihenfolge(const Zaehler& werte, int max, int modus)
{
    std::vector<int> r(static_cast<std::size_t>(max) + 1, 0);
    // r[i] = i for 1..max; index 0 stays 0 and is never sorted.
    std::iota(r.begin() + 1, r.end(), 1);
    if (modus == 2)
        std::stable_sort(r.begin() + 1, r.end(), [&](int a, int b) { return werte[a] > werte[b]; });
    return r;
}

std::vector<QString> haeufigkeitsTexte(const Zaehler& zaehler, const std::vector<int>& reihe, int max, int n,
                                       bool prozent, bool kumuliert, const QString& maske)
{
    std::vector<QString> t(static_cast<std::size_t>(max) + 1);
    std::int64_t summe = 0;
    for (int i = 1; i <= max; ++i) {
        const int anzahl = zaehler[static_cast<std::size_t>(reihe[i])];
        // The running sum also takes zero counts, in display order: counts 4, 0, 6 give "4", ""
        // and "10" when cumulated.
        summe += anzahl;
        // n < 1 leaves every text empty, so a share never divides by zero.
        if (anzahl < 1 || n < 1)
            continue;
        const std::int64_t x = kumuliert ? summe : anzahl;
        t[i] = prozent ? core::formatMaske(static_cast<double>(x) / n * 100, QStringLiteral("##0.0")) + QLatin1Char('%')
                       : core::formatMaske(x, maske);
    }
    return t;
}

QString SternPaar::anzeige() const
{
    // toInt drops the leading zeros: "0102" gives "1+2".
    return QString::number(text.left(2).toInt()) + QLatin1Char('+') + QString::number(text.mid(2, 2).toInt());
}

std::vector<SternPaar> sternPaare(const Periode& p)
{
    std::vector<SternPaar> paare;
    int index[core::kExtraPlaetze][core::kExtraPlaetze] = {};
    for (int a = 1; a <= 11; ++a)
        for (int b = a + 1; b <= 12; ++b) {
            index[a][b] = static_cast<int>(paare.size());
            paare.push_back({core::formatMaske(a, QStringLiteral("0#")) + core::formatMaske(b, QStringLiteral("0#")), 0});
        }
    for (int k = 1; k <= p.n(); ++k) {
        const auto& z = p.gezogen(k).zahlen;
        const int a = z[6], b = z[7];
        // Only an ascending pair of 1..12 is counted; a blank field, a descending pair or an equal
        // pair leaves all counts unchanged.
        if (a >= 1 && b <= 12 && a < b)
            ++paare[static_cast<std::size_t>(index[a][b])].anzahl;
    }
    return paare;
}

void sternPaareOrdnen(std::vector<SternPaar>& paare)
{
    std::stable_sort(paare.begin(), paare.end(), [](const SternPaar& x, const SternPaar& y) { return x.anzahl > y.anzahl; });
}

std::array<int, 6> traumzahlen(const Periode& p)
{
    std::array<int, 6> t{};
    for (int k = 1; k <= p.n(); ++k) {
        const int z = p.gezogen(k).zahlen[7];
        // Values outside 1..5 at position 7 are not counted.
        if (z >= 1 && z <= 5)
            ++t[static_cast<std::size_t>(z)];
    }
    return t;
}

Zaehler mitZahl(const Periode& p, int wahl, int wert, int positionen)
{
    Zaehler z{};
    for (int k = 1; k <= p.n(); ++k) {
        const PeriodenZiehung& d = p.gezogen(k);
        bool zaehlt = false;
        if (wahl == 1) {
            for (int pos = 1; pos <= positionen; ++pos)
                zaehlt = zaehlt || d.zahlen[pos] == wert;
        } else {
            zaehlt = d.tag == wert;
        }
        if (!zaehlt)
            continue;
        // The matching draw adds all of its counted numbers, the matching number included.
        for (int pos = 1; pos <= positionen; ++pos)
            z[feld(d.zahlen[pos])] += 1;
    }
    return z;
}

int wertAusText(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool minus = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        minus = t[i] == QLatin1Char('-');
        ++i;
    }
    QString zahl;
    // Takes the leading run of digits with at most one decimal point: " 12.5 x" reads 12.5 and
    // rounds to 12, while 13.5 rounds to 14; a lone sign gives 0.
    while (i < t.size() && (t[i].isDigit() || (t[i] == QLatin1Char('.') && !zahl.contains(QLatin1Char('.')))))
        zahl += t[i++];
    const double v = zahl.toDouble();
    return static_cast<int>(std::nearbyint(minus ? -v : v));
}

} // namespace stats
