#pragma once
// Dates as the program shows and stores them: two-digit years in the files
// (read as 1930..2029), weekdays 1 = Sunday .. 7 = Saturday, weeks that begin
// on Sunday with week 1 the week of 1 January.
#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace core {

int jahrAusZweistellig(int yy);              // 0..29 -> 20yy, 30..99 -> 19yy
QDate datumAusKurz(const QString& ddmmyy);   // "dd.mm.yy"; invalid QDate when it is none
QString datumKurz(const QDate& d);           // "dd.mm.yy"
QString datumLang(const QDate& d);           // "dd.mm.yyyy"
int wochentag(const QDate& d);               // 1 Sunday .. 7 Saturday
QString wochentagName(int wochentag);        // "Sonntag" .. "Samstag"
QString wochentagKurz(int wochentag);        // "So." .. "Sa."
int kalenderwoche(const QDate& d);           // "ww": Sunday-based, week 1 holds 1 January
// The week and the weekday name as the draw windows show them; empty for no date.
QString wocheText(const QDate& d);
QString wochentagText(const QDate& d);
bool jahrImBereich(int jahr);                // 1930..2029, what a two-digit year can hold
// A stored "dd.mm.yy" date as the number yyyymmdd, for comparing and searching
// dates; 0 when the text is no date.
int datumsSchluessel(QByteArrayView ddmmyy);
// The weekday of a stored "dd.mm.yy" date, read straight from its bytes; 0 when it is no date.
int wochentagAusKurz(const char* ddmmyy);

} // namespace core
