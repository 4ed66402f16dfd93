// zifferon-install [--server ADRESSE] FOLDER: a fresh program folder; an existing
// installation stays untouched. --server gives the server base address (record 3),
// for example the local web site of tools/serve.sh; without it the default stays.
#include "core/install.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString server = core::standardServerAdresse();
    if (args.size() == 3 && args[0] == QLatin1String("--server")) {
        server = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "Aufruf: zifferon-install [--server ADRESSE] ORDNER\n");
        return 2;
    }
    const QString ordner = QDir(args[0]).absolutePath();
    QString fehler;
    switch (core::installieren(ordner, &fehler, server)) {
    case core::InstallErgebnis::Angelegt:
        std::printf("Installation angelegt: %s (Server %s)\n", qPrintable(ordner), qPrintable(server));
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
