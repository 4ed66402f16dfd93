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
            *fehler = dateiFehlerText(datei.error());
        datei.cancelWriting();
        return false;
    }
    return true;
}

QString dateiFehlerText(QFileDevice::FileError fehler)
{
    switch (fehler) {
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        break;
    case QFileDevice::ReadError:
        return QStringLiteral("Die Datei konnte nicht gelesen werden");
    case QFileDevice::WriteError:
        return QStringLiteral("Die Datei konnte nicht geschrieben werden (Datenträger voll oder schreibgeschützt)");
    case QFileDevice::FatalError:
        return QStringLiteral("Schwerer Fehler beim Zugriff auf die Datei");
    case QFileDevice::ResourceError: // also a full disk
        return QStringLiteral("Der Datenträger ist voll, oder es fehlen Systemressourcen");
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei konnte nicht angelegt oder geöffnet werden (Ordner fehlt oder keine Schreibrechte)");
    case QFileDevice::AbortError:
        return QStringLiteral("Der Vorgang wurde abgebrochen");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Zeitüberschreitung beim Zugriff auf die Datei");
    case QFileDevice::RemoveError:
        return QStringLiteral("Die Datei konnte nicht gelöscht werden");
    case QFileDevice::RenameError:
        return QStringLiteral("Die alte Datei konnte nicht ersetzt werden");
    case QFileDevice::PositionError:
        return QStringLiteral("Fehler beim Positionieren in der Datei");
    case QFileDevice::ResizeError:
        return QStringLiteral("Die Dateigröße konnte nicht geändert werden");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Keine Berechtigung für die Datei");
    case QFileDevice::CopyError:
        return QStringLiteral("Die Datei konnte nicht kopiert werden");
    }
    return QStringLiteral("Unbekannter Fehler beim Zugriff auf die Datei");
}

} // namespace core
