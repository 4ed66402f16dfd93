/*
 * Reads the data version text and the stored server base address through core::modul(), and writes
 * a typed server address back into parameter record 3 only after it passes
 * core::serverAdresseGueltig.
 */
#include "draws/hinweis.h"

#include "core/module1.h"
#include "core/routines.h"

namespace draws {

QString datenVersionText()
{
    const core::ParameterRecord& r = core::modul().parameterLesen(2);
    return core::feldLesen(r.textF).trimmed() + QStringLiteral("/ ") + core::feldLesen(r.textA).trimmed();
}

QString serverAdresseLesen()
{
    return core::modul().serverBaseAddress();
}

AdresseErgebnis serverAdresseSpeichern(const QString& eingabe)
{
    const QString adresse = eingabe.trimmed();
    // The comparison uses the trimmed input, so the stored address typed again with blanks around
    // it returns Unveraendert and nothing is written.
    if (adresse == serverAdresseLesen())
        return AdresseErgebnis::Unveraendert;
    // The address goes to the shell's "open": only a plain web address that fits the field.
    if (!core::serverAdresseGueltig(adresse))
        return AdresseErgebnis::Ungueltig;
    // Only the textA field of record 3 is changed; the lambda is handed the record to edit.
    core::modul().parameterAendern(3, [&](core::ParameterRecord& r) { core::feldSetzen(r.textA, adresse); });
    return AdresseErgebnis::Gespeichert;
}

QString serverAdresseFehler()
{
    return QStringLiteral("Die Server-Adresse muss mit http:// oder https:// beginnen, darf keine Leerzeichen "
                          "enthalten und höchstens 30 Zeichen lang sein. Sie wurde nicht gespeichert. ");
}

} // namespace draws
