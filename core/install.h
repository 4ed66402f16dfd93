#pragma once
// A fresh program folder: the folder tree, the parameter file and empty draw files.
#include <QString>
#include <QStringList>

namespace core {

enum class InstallErgebnis { Angelegt, BereitsVorhanden, Fehler };

// The folders of a program folder, relative to it, each after the folder it
// lies in ("Spiele" before "Spiele/TOP"); the program folder itself is not listed.
QStringList programmUnterordner();

// The default server base address of a fresh installation.
QString standardServerAdresse();

// Creates a new installation in `ordner` with `serverAdresse` in parameter
// record 3; an existing installation (a Zifferon.par there) is left untouched.
InstallErgebnis installieren(const QString& ordner, QString* fehler = nullptr,
                             const QString& serverAdresse = standardServerAdresse());

} // namespace core
