#pragma once
// The server base address and the data version shown by the notice window.
#include <QString>

namespace draws {

// Data version and version note of record 2: "12/ Version 12.01".
QString datenVersionText();
// The stored server base address (record 3), without the blanks around it.
QString serverAdresseLesen();

enum class AdresseErgebnis { Gespeichert, Unveraendert, Ungueltig };
// Stores a typed server address (blanks around it removed) into record 3.
// An address that is not http:// or https:// or longer than the field is
// refused and nothing is written; the stored address typed again is not rewritten.
// Throws core::FileError when the record cannot be written.
AdresseErgebnis serverAdresseSpeichern(const QString& eingabe);

// The message for a refused address.
QString serverAdresseFehler();

} // namespace draws
