#include "platform/drucker.h"
#include "platform/sprache.h"
#include "meldungen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// Qt's own dialogs (the save dialog of a print without printer, the
// context menus of the entry fields) speak German like the rest of the program.
TEST(Sprache, SpeicherdialogDesDruckesIstDeutsch)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a system printer is set up: no save dialog";
    std::unique_ptr<QTranslator> texte = platform::qtTexteLaden();
    ASSERT_NE(texte, nullptr);
    QCoreApplication::installTranslator(texte.get());
    testhilfe::Meldungen meldungen;

    QStringList knoepfe;
    QTimer warten;
    warten.setInterval(10);
    QObject::connect(&warten, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        warten.stop();
        for (QPushButton* k : dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
            knoepfe << k->text().remove(QLatin1Char('&'));
        dialog->reject();
    });
    warten.start();
    auto& d = platform::drucker();
    d.druckenOhneVorschub(QStringLiteral("x"));
    EXPECT_FALSE(d.dokumentEnde()); // cancelled: nothing printed, no message
    QCoreApplication::removeTranslator(texte.get());

    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Speichern"))) << knoepfe.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Abbrechen"))) << knoepfe.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldungen.liste.empty());
}
