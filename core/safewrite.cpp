#include "core/safewrite.h"

#include <QSaveFile>

namespace core {

bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    return true;
}

} // namespace core
