// File errors reach the user as German texts of ours, never as the system's English ones.
#include "core/safewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DateiFehler, SafeWriteReportsTheReasonInGerman)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString fehler;
    EXPECT_FALSE(core::dateiSicherSchreiben(dir.path() + QStringLiteral("/fehlt/Filter.dat"), "x", &fehler));
    EXPECT_EQ(fehler, core::dateiFehlerText(QFileDevice::OpenError));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei konnte nicht angelegt oder geöffnet werden"))) << qPrintable(fehler);

    // A folder where the file should be: it cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner.dat")));
    fehler.clear();
    EXPECT_FALSE(core::dateiSicherSchreiben(dir.path() + QStringLiteral("/Ordner.dat"), "x", &fehler));
    bool unserText = false;
    for (int f = QFileDevice::NoError; f <= QFileDevice::CopyError; ++f)
        unserText = unserText || fehler == core::dateiFehlerText(static_cast<QFileDevice::FileError>(f));
    EXPECT_TRUE(unserText) << qPrintable(fehler);
}

} // namespace
