#pragma once
// The one number formatter of the program.
//
// Masks: "0" a digit always shown, "#" a digit shown only when needed, ","
// thousands grouping, "." the decimal point, "%" multiplies by 100; every other
// character stands as written (also between digit places, as in "### ### ####").
// Output uses the German separators: a point between thousands, a decimal comma.
#include <QString>
#include <cstdint>

namespace core {

QString formatMaske(double wert, const QString& maske);
// Whole numbers of up to 18 digits, such as a tip read as one number.
QString formatMaske(std::int64_t wert, const QString& maske);
inline QString formatMaske(int wert, const QString& maske) { return formatMaske(static_cast<std::int64_t>(wert), maske); }

// A number written with a leading blank in the sign position: " 4", "-1".
QString strZahl(std::int64_t wert);
inline QString strZahl(int wert) { return strZahl(static_cast<std::int64_t>(wert)); }
// The same for a fractional value: shortest form, decimal point ".", no leading zero (" .5").
QString strZahl(double wert);

// Reads a typed value as a number by its leading digits (blanks first skipped);
// an empty or non-numeric text reads 0.
std::int64_t wertVon(const QString& text);
// Reads a decimal number typed with a decimal comma or point ("1,20"); ok false when it is none.
double dezimalVon(const QString& text, bool* ok = nullptr);

} // namespace core
