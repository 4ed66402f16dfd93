#include "app/fensterliste.h"
#include "app/form1.h"
#include "platform/sprache.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZIFFERON"));
    // Qt's own dialogs and context menus in German like the rest of the program.
    const auto qtTexte = platform::qtTexteLaden();
    if (qtTexte)
        QApplication::installTranslator(qtTexte.get());
    app::fensterlisteRegistrieren();
    app::Form1 hauptfenster;
    // The program folder is the folder the program was started in.
    if (!hauptfenster.starten(QDir::currentPath()))
        return 1;
    hauptfenster.show();
    return app.exec();
}
