#pragma once
// The Python interpreter the tests start (their web servers, the name check):
// the one ZIFFERON_PYTHON names, else the one the build resolved. A run as
// another user names one that user may start: the build's may lie in the
// builder's home, which other users cannot enter.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testhilfe {

inline QString python()
{
    const QByteArray genannt = qgetenv("ZIFFERON_PYTHON");
    return genannt.isEmpty() ? QStringLiteral(ZIFFERON_PYTHON) : QString::fromLocal8Bit(genannt);
}

} // namespace testhilfe
