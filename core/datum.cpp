/*
 * Reads and writes the program's dd.mm.yy dates, placing two-digit years in 1930..2029, and
 * derives Sunday-based weekdays and weeks. The QDate functions serve display. datumsSchluessel and
 * wochentagAusKurz read a stored date straight from its bytes without building a QDate, and agree
 * with wochentag on 1 = Sunday.
 */
#include "core/datum.h"

#include <array>

namespace core {

int jahrAusZweistellig(int yy)
{
    // 29 gives 2029, 30 gives 1930.
    return yy < 30 ? 2000 + yy : 1900 + yy;
}

QDate datumAusKurz(const QString& s)
{
    const QString t = s.trimmed();
    if (t.size() != 8 || t[2] != u'.' || t[5] != u'.')
        return {};
    bool ok1 = false, ok2 = false, ok3 = false;
    const int tag = t.mid(0, 2).toInt(&ok1);
    const int monat = t.mid(3, 2).toInt(&ok2);
    const int jahr = t.mid(6, 2).toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return {};
    return QDate(jahrAusZweistellig(jahr), monat, tag); // invalid for 31.04. and the like
}

QString datumKurz(const QDate& d)
{
    return QStringLiteral("%1.%2.%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

QString datumLang(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

int wochentag(const QDate& d)
{
    // Qt's Sunday 7 becomes 1, Monday 1 becomes 2, Saturday 6 becomes 7.
    return d.dayOfWeek() % 7 + 1; // Qt: 1 Monday .. 7 Sunday
}

QString wochentagName(int w)
{
    static const std::array<const char16_t*, 7> namen = {
        u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag"};
    if (w < 1 || w > 7)
        return {};
    return QString::fromUtf16(namen[w - 1]);
}

QString wochentagKurz(int w)
{
    const QString name = wochentagName(w);
    return name.isEmpty() ? name : name.left(2) + QLatin1Char('.');
}

int kalenderwoche(const QDate& d)
{
    // Example: 1 January 2024 is a Monday, so versatz is 1; 7 January, a Sunday, gives (6 + 1) / 7
    // + 1 = 2, the first day of week 2.
    const int versatz = wochentag(QDate(d.year(), 1, 1)) - 1; // days of week 1 before 1 January
    return (d.dayOfYear() - 1 + versatz) / 7 + 1;
}

int datumsSchluessel(QByteArrayView d)
{
    if (d.size() < 8 || d[2] != '.' || d[5] != '.')
        return 0;
    auto zwei = [&d](int i) {
        const bool ziffern = d[i] >= '0' && d[i] <= '9' && d[i + 1] >= '0' && d[i + 1] <= '9';
        // A non-digit gives -1, so any bad pair makes the whole key 0; "05.03.24" becomes
        // 20240305.
        return ziffern ? (d[i] - '0') * 10 + (d[i + 1] - '0') : -1;
    };
    const int tag = zwei(0), monat = zwei(3), jahr = zwei(6);
    if (tag < 0 || monat < 0 || jahr < 0)
        return 0;
    return jahrAusZweistellig(jahr) * 10000 + monat * 100 + tag;
}

int wochentagAusKurz(const char* p)
{
    // p must point at eight readable bytes.
    if (p[2] != '.' || p[5] != '.')
        return 0;
    // A non-digit's -100 pushes its two-digit value below every accepted range, so the checks
    // below reject it.
    auto ziffer = [](char c) { return c >= '0' && c <= '9' ? c - '0' : -100; };
    const int tag = ziffer(p[0]) * 10 + ziffer(p[1]);
    const int monat = ziffer(p[3]) * 10 + ziffer(p[4]);
    const int yy = ziffer(p[6]) * 10 + ziffer(p[7]);
    if (tag < 1 || monat < 1 || monat > 12 || yy < 0)
        return 0;
    int jahr = jahrAusZweistellig(yy);
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    if (tag > tage[monat - 1] + (monat == 2 && schalt ? 1 : 0))
        return 0;
    // Sakamoto's method: 0 = Sunday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // Counting January and February in the previous year puts the leap day at the year's end;
    // 01.01.24 gives (2023 + 505 - 20 + 5 + 0 + 1) % 7 + 1 = 2, a Monday.
    if (monat < 3)
        jahr -= 1;
    return (jahr + jahr / 4 - jahr / 100 + jahr / 400 + t[monat - 1] + tag) % 7 + 1;
}

bool jahrImBereich(int jahr)
{
    return jahr >= 1930 && jahr <= 2029;
}

QString wocheText(const QDate& d)
{
    return d.isValid() ? QString::number(kalenderwoche(d)) : QString();
}

QString wochentagText(const QDate& d)
{
    return d.isValid() ? wochentagName(wochentag(d)) : QString();
}

} // namespace core
