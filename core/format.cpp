/*
 * Formats numbers through display masks with German separators and reads typed numbers back.
 * runden turns the magnitude of a double into rounded integer and decimal digit strings. fuellen
 * lays those digits into a mask, handling grouping, mandatory zeros, dropped trailing zeros and
 * the sign. formatMaske chains the two, taking the decimal count from bruchStellenDer. Whole
 * numbers skip runden when the mask has neither point nor percent, so all their digits stay exact.
 */
#include "core/format.h"

#include <cmath>
#include <cstdio>

namespace core {

namespace {

bool istStelle(QChar c) { return c == u'0' || c == u'#'; }

// Unsigned digits split at the decimal point; the sign travels separately as fuellen's negativ.
struct Zerlegt {
    QString ganz;   // integer digits without leading zeros ("" for zero)
    QString bruch;  // exactly the requested number of decimals
};

// Rounds the decimal text of |v| (15 significant digits, as the value was
// typed or computed) half away from zero at `stellen` decimals.
Zerlegt runden(double v, int stellen)
{
    char buf[64];
    // Fifteen significant digits of text, not the binary value, decide the rounding: 2.675 prints
    // as 2.67500000000000e+00, so at 2 decimals kopf "267" with next digit '5' becomes "268".
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // buf: d.dddddddddddddde[+-]xx
    QString ziffern;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ziffern += QLatin1Char(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // value = 0.ziffern x 10^(exponent + 1)
    int punkt = exponent + 1; // digits before the decimal point
    // Values below 0.1 get leading zeros: 0.004 has exponent -3, so punkt is -2, "00" is prepended
    // and all digits stand after the point.
    if (punkt < 0) {
        ziffern = QString(-punkt, u'0') + ziffern;
        punkt = 0;
    }
    // Guarantees that ziffern[behalten], the first dropped digit read by the rounding test,
    // exists.
    while (ziffern.size() < punkt + stellen + 1)
        ziffern += u'0';
    const int behalten = punkt + stellen;
    QString kopf = ziffern.left(behalten);
    // Half away from zero: since only the magnitude is rounded, the first dropped digit alone
    // decides.
    if (ziffern[behalten] >= u'5') {
        int i = kopf.size() - 1;
        while (i >= 0 && kopf[i] == u'9') {
            kopf[i] = u'0';
            --i;
        }
        // Every kept digit was 9, or none was kept. 9.996 at 2 decimals turns "999" into "000",
        // then "1000" with punkt 2, giving ganz "10" and bruch "00". 0.6 at 0 decimals turns ""
        // into "1".
        if (i < 0) {
            kopf.prepend(u'1');
            ++punkt;
        } else {
            kopf[i] = QChar(kopf[i].unicode() + 1);
        }
    }
    Zerlegt z;
    z.ganz = kopf.left(punkt);
    z.bruch = kopf.mid(punkt);
    // Leading zeros go so that zero yields an empty ganz; the mask's "0" places put back the ones
    // it wants.
    while (!z.ganz.isEmpty() && z.ganz[0] == u'0')
        z.ganz.remove(0, 1);
    return z;
}

QString fuellen(bool negativ, Zerlegt z, const QString& maskeIn)
{
    // Copied because grouping commas are removed from the integer part below.
    QString maske = maskeIn;
    const int punkt = maske.indexOf(u'.');
    QString ganzMaske = punkt >= 0 ? maske.left(punkt) : maske;
    const QString bruchMaske = punkt >= 0 ? maske.mid(punkt + 1) : QString();

    // Grouping: a comma between digit places of the integer part.
    bool gruppieren = false;
    {
        int erste = -1, letzte = -1;
        for (int i = 0; i < ganzMaske.size(); ++i)
            if (istStelle(ganzMaske[i])) {
                if (erste < 0)
                    erste = i;
                letzte = i;
            }
        // Only commas strictly between the first and last digit place group: "#,##0" becomes
        // "###0" with grouping on. i and letzte step back to stay aligned after each removal.
        for (int i = erste + 1; erste >= 0 && i < letzte; ++i)
            if (ganzMaske[i] == u',') {
                gruppieren = true;
                ganzMaske.remove(i, 1);
                --i;
                --letzte;
            }
    }

    // Mandatory integer digits: from the leftmost "0" place to the point.
    int stellen = 0, pflicht = 0;
    // Counting places from the right, pflicht ends at the leftmost "0": "#00" gives 2, so 5 is
    // padded to "05".
    for (int i = ganzMaske.size() - 1; i >= 0; --i)
        if (istStelle(ganzMaske[i])) {
            ++stellen;
            if (ganzMaske[i] == u'0')
                pflicht = stellen;
        }
    QString ganz = z.ganz;
    while (ganz.size() < pflicht)
        ganz.prepend(u'0');

    // Decimals: trailing ones beyond the rightmost "0" place are dropped when zero.
    int bruchStellen = 0, bruchPflicht = 0;
    for (int i = 0; i < bruchMaske.size(); ++i)
        if (istStelle(bruchMaske[i])) {
            ++bruchStellen;
            if (bruchMaske[i] == u'0')
                bruchPflicht = bruchStellen;
        }
    QString bruch = z.bruch;
    // Trailing zeros beyond the rightmost "0" place go: ".0#" leaves "5" of "50", and ".##" leaves
    // nothing of "00".
    while (bruch.size() > bruchPflicht && bruch.endsWith(u'0'))
        bruch.chop(1);

    // True when every remaining digit is zero or none remains, so -0.001 rounded to nothing prints
    // without a minus.
    const bool nullWert = ganz.count(u'0') == ganz.size() && bruch.count(u'0') == bruch.size();

    // Integer part: digits fill the places from the right; surplus digits go
    // before the leftmost place; other characters stand as written.
    QString links;
    int ersteStelle = -1;
    for (int i = 0; i < ganzMaske.size(); ++i)
        if (istStelle(ganzMaske[i])) {
            ersteStelle = i;
            break;
        }
    QString ganzText;
    if (ersteStelle < 0) {
        ganzText = ganzMaske;
    } else if (gruppieren) {
        QString gruppiert;
        for (int i = 0; i < ganz.size(); ++i) {
            if (i > 0 && (ganz.size() - i) % 3 == 0)
                gruppiert += u'.';
            gruppiert += ganz[i];
        }
        int letzteStelle = ganzMaske.size() - 1;
        while (!istStelle(ganzMaske[letzteStelle]))
            --letzteStelle;
        ganzText = ganzMaske.left(ersteStelle) + gruppiert + ganzMaske.mid(letzteStelle + 1);
    } else {
        // Right to left, each place takes the next digit while any remain, the leftmost place
        // takes all still left, and literals always stand: "#0" with "123" gives "123".
        int d = ganz.size() - 1;
        for (int i = ganzMaske.size() - 1; i >= 0; --i) {
            const QChar c = ganzMaske[i];
            if (!istStelle(c)) {
                ganzText.prepend(c);
                continue;
            }
            if (i == ersteStelle) {
                ganzText.prepend(ganz.left(d + 1));
                d = -1;
            } else if (d >= 0) {
                ganzText.prepend(ganz[d--]);
            }
        }
    }

    QString bruchText;
    // Decimals fill places left to right while digits last; the comma comes only when a decimal
    // remains, so "0.##" shows 3.00 as "3".
    if (punkt >= 0) {
        int d = 0;
        for (const QChar c : bruchMaske) {
            if (istStelle(c)) {
                if (d < bruch.size())
                    bruchText += bruch[d++];
            } else {
                bruchText += c;
            }
        }
        if (!bruch.isEmpty())
            bruchText.prepend(u',');
    }
    return ((negativ && !nullWert) ? QStringLiteral("-") : QString()) + ganzText + bruchText;
}

// The decimals runden must produce: digit places after the first point.
int bruchStellenDer(const QString& maske)
{
    const int punkt = maske.indexOf(u'.');
    if (punkt < 0)
        return 0;
    int n = 0;
    for (int i = punkt + 1; i < maske.size(); ++i)
        if (istStelle(maske[i]))
            ++n;
    return n;
}

} // namespace

QString formatMaske(double wert, const QString& maske)
{
    // Percent masks scale before rounding: 0.125 with "0.0%" becomes 12.5 at one decimal, giving
    // "12,5%".
    if (maske.contains(u'%'))
        wert *= 100.0;
    return fuellen(wert < 0, runden(wert, bruchStellenDer(maske)), maske);
}

QString formatMaske(std::int64_t wert, const QString& maske)
{
    if (maske.contains(u'%') || maske.contains(u'.'))
        return formatMaske(static_cast<double>(wert), maske);
    Zerlegt z;
    // Negating in unsigned arithmetic keeps the most negative value from overflowing.
    const std::uint64_t betrag = wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
    z.ganz = betrag == 0 ? QString() : QString::number(betrag);
    return fuellen(wert < 0, z, maske);
}

QString strZahl(std::int64_t wert)
{
    return (wert < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(wert < 0 ? -wert : wert);
}

QString strZahl(double wert)
{
    // At most 15 significant digits; the zero of a leading "0." is removed, so 0.5 gives " .5".
    QString t = QString::number(std::fabs(wert), 'g', 15);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return (wert < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + t;
}

std::int64_t wertVon(const QString& text)
{
    // No sign is read: "-5" gives 0, and reading stops at the first character that is not an ASCII
    // digit.
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    std::int64_t v = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        // Stops once 17 digits are read, so "123456789012345678" reads 12345678901234567 and the
        // int64 never overflows.
        if (v > 99'999'999'999'999'999LL / 10)
            break;
        v = v * 10 + (text[i].unicode() - '0');
    }
    return v;
}

// "1.234,5" reads 1234.5 and "1.20" reads 1.2. A failed or infinite read sets ok false, and a
// failed one returns 0.
double dezimalVon(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    if (t.contains(u',')) { // German: points group thousands, the comma is the decimal point
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    bool gut = false;
    const double v = t.toDouble(&gut);
    if (ok)
        *ok = gut && std::isfinite(v);
    return gut ? v : 0.0;
}

} // namespace core
