// zifferon-schreibprobe FOLDER [--nur-lesen]: opens the program folder as the
// program's start does (without a window) and prints the message a refused
// open ends the start with; nothing when the start goes through. With
// --nur-lesen the first open fails as on a read-only disk, which a test cannot
// mount. Run as another user, it shows what that user would be told.
#include "core/module1.h"
#include "core/safewrite.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2 || (args.size() == 2 && args[1] != QLatin1String("--nur-lesen"))) {
        std::fprintf(stderr, "Aufruf: zifferon-schreibprobe ORDNER [--nur-lesen]\n");
        return 2;
    }
    if (args.size() == 2)
        core::setSchrittNaht([](core::Schritt s, const QString&) { return s == core::Schritt::Oeffnen ? EROFS : 0; });
    try {
        core::modul().starten(args[0]);
    } catch (const core::FileError& e) {
        std::fputs(e.meldung().toUtf8().constData(), stdout);
        return e.nummer() == 70 ? 1 : 3;
    }
    return 0;
}
