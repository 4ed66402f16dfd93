#include "platform/drucker.h"
#include "platform/sprache.h"
#include "fensterwarten.h"
#include "meldungen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Qt's German texts, installed while it lives.
struct DeutscheQtTexte {
    std::unique_ptr<QTranslator> texte = platform::qtTexteLaden();
    DeutscheQtTexte()
    {
        if (texte)
            QCoreApplication::installTranslator(texte.get());
    }
    ~DeutscheQtTexte()
    {
        if (texte)
            QCoreApplication::removeTranslator(texte.get());
    }
    DeutscheQtTexte(const DeutscheQtTexte&) = delete;
    DeutscheQtTexte& operator=(const DeutscheQtTexte&) = delete;
};

} // namespace

// Qt's own dialogs (the save dialog of a print without printer, the
// context menus of the entry fields) speak German like the rest of the program.
TEST(Sprache, SpeicherdialogDesDruckesIstDeutsch)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a system printer is set up: no save dialog";
    QStringList knoepfe;
    {
        DeutscheQtTexte qt;
        ASSERT_NE(qt.texte, nullptr);
        testhilfe::Meldungen meldungen;

        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QFileDialog>(), [&](QWidget* m) {
            auto* dialog = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(dialog, nullptr) << qPrintable(m->objectName());
            if (auto* leiste = dialog->findChild<QDialogButtonBox*>())
                for (QPushButton* k : leiste->findChildren<QPushButton*>())
                    knoepfe << k->text().remove(QLatin1Char('&'));
            dialog->reject();
        });
        auto& d = platform::drucker();
        d.druckenOhneVorschub(QStringLiteral("x"));
        EXPECT_FALSE(d.dokumentEnde()); // cancelled: nothing printed, no message
        EXPECT_TRUE(meldungen.liste.empty());
    }

    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Speichern"))) << knoepfe.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Abbrechen"))) << knoepfe.join(QLatin1Char('|')).toStdString();
}

// Qt's own menus (right click into an entry box) speak German like the rest.
TEST(QtTexte, KontextmenueEinesEingabefeldsIstDeutsch)
{
    QStringList texte;
    {
        DeutscheQtTexte qt;
        ASSERT_NE(qt.texte, nullptr) << "Qt's German translation (qt6-translations-l10n) is missing";
        QLineEdit feld;
        std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        for (const QAction* a : menue->actions())
            texte.append(a->text().section(u'\t', 0, 0)); // without the shortcut
    }
    EXPECT_TRUE(texte.contains(QStringLiteral("&Rückgängig"))) << qPrintable(texte.join(u'|'));
    EXPECT_FALSE(texte.contains(QStringLiteral("&Undo"))) << qPrintable(texte.join(u'|'));
}
