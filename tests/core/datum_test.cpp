/*
 * Tests the date helpers: reading "dd.MM.yy" text (the cases put 29 in 2029 and 30 in 1930),
 * rejecting impossible days and other formats, writing short and long dates, and a weekday and
 * week count that start on Sunday. The weekday runs from 1 for Sunday to 7 for Saturday.
 */
#include "core/datum.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Datum, ZweistelligeJahreUndUnmoeglicheTage)
{
    struct Fall { const char* text; QDate datum; };
    const Fall faelle[] = {
        {"05.01.24", QDate(2024, 1, 5)},
        {"07.09.86", QDate(1986, 9, 7)},
        {"31.12.29", QDate(2029, 12, 31)},
        {"01.01.30", QDate(1930, 1, 1)},
        {"31.04.24", QDate()},
        {"29.02.23", QDate()},
        {"29.02.24", QDate(2024, 2, 29)},
        {"5.1.24", QDate()},
        {"        ", QDate()},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(datumAusKurz(QString::fromLatin1(f.text)), f.datum) << f.text;
        // The C-string reader gives weekday 0 wherever the text is no valid date, such as
        // "31.04.24" or the blank one.
        EXPECT_EQ(wochentagAusKurz(f.text), f.datum.isValid() ? wochentag(f.datum) : 0) << f.text;
    }
    EXPECT_EQ(datumKurz(QDate(2003, 7, 9)), QStringLiteral("09.07.03"));
    EXPECT_EQ(datumLang(QDate(2003, 7, 9)), QStringLiteral("09.07.2003"));
}

TEST(Datum, WochentagUndWoche)
{
    struct Fall { QDate datum; int wochentag; const char* name; int woche; };
    // Weeks count within the date's own year: Sunday 31.12.2023 is week 53, though its week also
    // holds 1.1.2024, week 1.
    const Fall faelle[] = {
        {QDate(2024, 1, 1), 2, "Montag", 1},      // Monday: week 1 began Sunday 31.12.
        {QDate(2024, 1, 6), 7, "Samstag", 1},
        {QDate(2024, 1, 7), 1, "Sonntag", 2},     // weeks begin on Sunday
        {QDate(2023, 1, 1), 1, "Sonntag", 1},
        {QDate(2023, 12, 31), 1, "Sonntag", 53},
        {QDate(2022, 1, 1), 7, "Samstag", 1},
        {QDate(2022, 1, 2), 1, "Sonntag", 2},
        {QDate(2024, 12, 31), 3, "Dienstag", 53},
        {QDate(2025, 6, 18), 4, "Mittwoch", 25},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(wochentag(f.datum), f.wochentag) << f.datum.toString().toStdString();
        EXPECT_EQ(wochentagName(f.wochentag), QString::fromUtf8(f.name));
        EXPECT_EQ(kalenderwoche(f.datum), f.woche) << f.datum.toString().toStdString();
        // Going through the short text checks that the reader and the writer agree on the weekday.
        EXPECT_EQ(wochentagAusKurz(datumKurz(f.datum).toLatin1().constData()), f.wochentag);
    }
}

TEST(Datum, WocheUndWochentagTextSonntagsbasiertNichtIso)
{
    // Sunday 7 January 2024: week 2 here (week 1 ran Sunday 31 Dec to Saturday 6 Jan), ISO week 1.
    const QDate sonntag(2024, 1, 7);
    // Qt's ISO count gives week 1 here, so a 2 below cannot come from it.
    EXPECT_EQ(sonntag.weekNumber(), 1);
    EXPECT_EQ(core::wocheText(sonntag), "2");
    EXPECT_EQ(core::wochentagText(sonntag), "Sonntag");
    EXPECT_EQ(core::wocheText(QDate(2024, 1, 6)), "1");
    EXPECT_EQ(core::wocheText(QDate()), "");
    EXPECT_EQ(core::wochentagText(QDate()), "");
}
