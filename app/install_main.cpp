// zifferon-install FOLDER: a fresh program folder; an existing installation stays untouched.
#include "core/install.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Aufruf: zifferon-install ORDNER\n");
        return 2;
    }
    const QString ordner = QDir(args[1]).absolutePath();
    QString fehler;
    switch (core::installieren(ordner, &fehler)) {
    case core::InstallErgebnis::Angelegt:
        std::printf("Installation angelegt: %s\n", qPrintable(ordner));
        return 0;
    case core::InstallErgebnis::BereitsVorhanden:
        std::printf("Installation bereits vorhanden, nichts geändert: %s\n", qPrintable(ordner));
        return 0;
    case core::InstallErgebnis::Fehler:
        break;
    }
    std::fprintf(stderr, "Installation fehlgeschlagen: %s\n", qPrintable(fehler));
    return 1;
}
