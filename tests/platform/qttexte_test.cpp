/*
 * Checks that once the translator from platform::qtTexteLaden is installed, the standard context
 * menu Qt builds for a line edit shows the German undo entry and not the English one.
 */
#include "platform/sprache.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

// Qt's own menus (right click into an entry box) speak German like the rest.
TEST(QtTexte, KontextmenueEinesEingabefeldsIstDeutsch)
{
    std::unique_ptr<QTranslator> t = platform::qtTexteLaden();
    ASSERT_NE(t, nullptr) << "Qt's German translation (qt6-translations-l10n) is missing";
    QCoreApplication::installTranslator(t.get());
    QLineEdit feld;
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (const QAction* a : menue->actions())
        texte.append(a->text().section(u'\t', 0, 0)); // without the shortcut
    // The translator is removed as soon as the texts are copied, so it does not stay installed for
    // the tests that run after this one.
    QCoreApplication::removeTranslator(t.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("&Rückgängig"))) << qPrintable(texte.join(u'|'));
    EXPECT_FALSE(texte.contains(QStringLiteral("&Undo"))) << qPrintable(texte.join(u'|'));
}
