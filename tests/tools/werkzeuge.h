// Copies of tools/pakete.sh for tests that run it from a folder of their own:
// it sources the files beside it.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

namespace testhilfe {

// The files of tools/ that pakete.sh needs beside it, pakete.sh first.
inline const char* const kPaketeDateien[] = {"pakete.sh", "stufen.sh", "ohneroot.sh", "rechte.py"};

// Copies them into `ordner` with the bits `bits`; false when one fails.
inline bool paketeKopieren(const QString& ordner, mode_t bits = 0644)
{
    const QString tools = QFileInfo(QStringLiteral(ZIFFERON_PAKETE)).path();
    for (const char* name : kPaketeDateien) {
        const QString ziel = ordner + QLatin1Char('/') + QLatin1String(name);
        if (!QFile::copy(tools + QLatin1Char('/') + QLatin1String(name), ziel)
            || ::chmod(QFile::encodeName(ziel).constData(), bits) != 0)
            return false;
    }
    return true;
}

} // namespace testhilfe
