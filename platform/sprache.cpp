#include "platform/sprache.h"

#include <QLibraryInfo>
#include <QLocale>

namespace platform {

std::unique_ptr<QTranslator> qtTexteLaden()
{
    auto texte = std::make_unique<QTranslator>();
    // "qt_de" bundles the German texts of every Qt module (qtbase, ...).
    if (!texte->load(QLocale(QLocale::German, QLocale::Austria), QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return texte;
}

} // namespace platform
