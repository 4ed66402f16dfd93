/*
 * Loads Qt's own German translation from Qt's translations folder and installs it; if either step
 * fails, the translator is deleted and nullptr returned.
 */
#include "app/qttexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

QTranslator* qtTexteDeutsch(QObject* eltern)
{
    auto* t = new QTranslator(eltern);
    if (!t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(t)) {
        delete t;
        return nullptr;
    }
    return t;
}

} // namespace app
