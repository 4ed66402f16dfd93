#include "core/safewrite.h"

#include <QSaveFile>

namespace core {

bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    QSaveFile datei(pfad);
    // flush() first: commit() does not notice when the last buffered bytes fail
    // to reach the disk (disk full) and would put a cut-off file in place.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.flush()
        || !datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    return true;
}

} // namespace core
