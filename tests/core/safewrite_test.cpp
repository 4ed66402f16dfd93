#include "core/safewrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(SicherSchreiben, VolleFestplatteLaesstDieAlteDateiStehen)
{
    // A write that does not fully reach the disk must neither replace the old
    // file by a cut-off copy nor be reported as done. The file size limit stands
    // in for a full disk (it binds root as well).
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("daten.dat"));
    const QByteArray alt(1000, 'a');
    ASSERT_TRUE(core::dateiSicherSchreiben(pfad, alt));

    struct rlimit vorher {};
    getrlimit(RLIMIT_FSIZE, &vorher);
    struct rlimit eng = vorher;
    eng.rlim_cur = 5000;
    auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    QString fehler;
    const bool gut = core::dateiSicherSchreiben(pfad, QByteArray(8000, 'n'), &fehler);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    EXPECT_FALSE(gut);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(lesen(pfad), alt);
}
