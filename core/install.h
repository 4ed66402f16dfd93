#pragma once
// A fresh program folder: the folder tree, the parameter file and empty draw files.
#include <QString>

namespace core {

enum class InstallErgebnis { Angelegt, BereitsVorhanden, Fehler };

// The default server base address of a fresh installation.
QString standardServerAdresse();

// Creates a new installation in `ordner` with `serverAdresse` in parameter
// record 3; an existing installation (a Zifferon.par there) is left untouched.
InstallErgebnis installieren(const QString& ordner, QString* fehler = nullptr,
                             const QString& serverAdresse = standardServerAdresse());

} // namespace core
