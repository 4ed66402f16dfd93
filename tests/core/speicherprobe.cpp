// zifferon-speicherprobe DATEI: saves a short text over DATEI as the program
// saves every whole file and prints the reason a refused save gives; nothing
// when the save goes through. Run as another user, it shows what that user
// would be told.
#include "core/safewrite.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "Aufruf: zifferon-speicherprobe DATEI\n");
        return 2;
    }
    QString fehler;
    if (core::dateiSicherSchreiben(args[0], "neu", &fehler))
        return 0;
    std::fputs(fehler.toUtf8().constData(), stdout);
    return 1;
}
