#pragma once
// The plain parts of the foreign-system editor: names, row lines and the
// system files typed in by the user.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTime>
#include <vector>

namespace systems {

// A new foreign system's name: prefix, N as "0#", G as one digit, "-", the last
// digit of the minutes and the two digits of the seconds of `zeit` shown as
// "hh:mm:ss" (12 numbers, guarantee 4 at 09:05:07: AT_124-507).
QString fremdName(const QString& praefix, int n, int g, const QTime& zeit);
// `name` when "name.frd" is not in `fremdOrdner`, otherwise the same name with
// the next free three-digit ending (-507, -508, ...), so that a new system never
// writes into an old file. Empty when all thousand endings are taken.
QString freierFremdName(const QString& fremdOrdner, const QString& name);

// A row line: two blanks, then the positions as "0#" fields, three blanks between.
QString fremdZeile(const std::vector<int>& positionen);
// The system record (12 bytes) of a row: each position as two digits; a row
// of five gets two blanks.
QByteArray fremdSatz(const std::vector<int>& positionen);
// The `felder` positions of a stored record (a blank field reads 0).
std::vector<int> fremdReihe(const char* satz, int felder);

// The own systems of a game (names of "/Fremd/" with its prefix) and the fixed
// ones (the guarantee systems: "/Garantie/" up to `hoechste` numbers, for
// EuroMillionen all of "/Garantie/EU/").
QStringList eigeneSysteme(const QString& fremdOrdner, const QString& praefix);
QStringList fixeSysteme(const QString& garantieOrdner, bool euro, int hoechste);

} // namespace systems
