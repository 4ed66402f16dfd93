/*
 * Holds the shared parts of the file writers: a single stored test seam that `schritt()` consults
 * through `schrittNahtFehler` before running each step, the folder sync run as one such step, the
 * mapping of errno and Qt file errors to German reasons, and the names of work files. Names built
 * by `arbeitsDateiName` are the `neu-` names that `istRestDatei` recognizes.
 */
#include "core/schritte.h"

#include "core/schreibrechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {
// 62 characters, so `arbeitsDateiName` picks one with `zufall % 62`.
constexpr char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A function-local static, so the seam exists on first use whatever the order of static
// initialization. It starts empty.
std::function<int(Schritt, const QString&)>& schrittNaht()
{
    static std::function<int(Schritt, const QString&)> naht;
    return naht;
}
} // namespace

QFileDevice::FileError fehlerAus(int fehler, QFileDevice::FileError sonst)
{
    // Only these two become ResourceError, which `dateiFehlerText` names as a full disk; every
    // other errno keeps the caller's `sonst`.
    return fehler == ENOSPC || fehler == EDQUOT ? QFileDevice::ResourceError : sonst;
}

int ordnerSichern(const QString& ordner)
{
    return schritt(Schritt::OrdnerSichern, ordner, [&] {
        // On failure this returns -1 with errno from open, which `schritt` turns into the step's
        // errno.
        const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        const int r = ::fsync(fd);
        // `close` may overwrite errno, so fsync's errno is saved and restored for `schritt` to
        // read.
        const int fsyncFehler = errno;
        ::close(fd);
        errno = fsyncFehler;
        return r;
    });
}

QString nichtWiederhergestellt(const QString& pfad)
{
    return QStringLiteral("; die alte Fassung von \"%1\" konnte nicht wiederhergestellt werden").arg(QFileInfo(pfad).fileName());
}

void setSchrittNaht(std::function<int(Schritt, const QString&)> naht)
{
    schrittNaht() = std::move(naht);
}

int schrittNahtFehler(Schritt s, const QString& pfad)
{
    // With no seam set, every step goes ahead (0).
    return schrittNaht() ? schrittNaht()(s, pfad) : 0;
}

QString schreibschutzText(const QString& pfad, int fehler, unsigned besitzer, unsigned ich)
{
    const QString name = QDir::toNativeSeparators(pfad);
    if (fehler == EROFS)
        return QStringLiteral("Der Datenträger mit der Datei \"%1\" ist schreibgeschützt oder nur zum Lesen eingehängt")
            .arg(name);
    if (fehler == EPERM) // an access check says so for a file marked unchangeable (chattr +i)
        return QStringLiteral("Die Datei \"%1\" ist gegen jede Änderung gesperrt").arg(name);
    // `fehler` is 0 when only the bits forbid writing; the owner is named only when the check
    // failed and the file is another user's.
    if (fehler != 0 && besitzer != ich)
        return QStringLiteral("Die Datei \"%1\" gehört dem Benutzer \"%2\", und Ihnen fehlt das Schreibrecht für sie")
            .arg(name, benutzerName(besitzer));
    return QStringLiteral("Die Datei \"%1\" ist schreibgeschützt: das Schreibrecht für sie fehlt").arg(name);
}

QString dateiFehlerText(QFileDevice::FileError fehler)
{
    switch (fehler) {
    case QFileDevice::NoError:
    // Both fall through to the generic unknown-error text.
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

QString arbeitsDateiName(quint64 zufall)
{
    QString name = QStringLiteral(".zifferon-neu-");
    // `zufall` is read as base-62 digits, lowest first; only the lowest six count. Example: 63
    // gives 63 % 62 = 1 ('B'), then 1 ('B'), then 0 four times ('A'), so ".zifferon-neu-BBAAAA".
    for (int i = 0; i < 6; ++i, zufall /= 62)
        name += QLatin1Char(kZeichen[zufall % 62]);
    return name;
}

bool istRestDatei(const QString& name)
{
    // The printer's work file comes from QTemporaryFile, whose six characters are letters and digits too.
    // Anchored as a whole: "$" alone would also take a name that ends in a line break.
    static const QRegularExpression muster(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.zifferon-(?:neu-[A-Za-z0-9]{6}|druck-[A-Za-z0-9]{6}\\.pdf)")));
    // Matches every name `arbeitsDateiName` builds and the printer's `druck-…pdf` files, and
    // nothing else.
    return muster.match(name).hasMatch();
}

} // namespace core
