#include "core/safewrite.h"

#include "core/restdateien.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {
std::function<bool(std::size_t)>& umbenennenPruefer()
{
    static std::function<bool(std::size_t)> pruefer;
    return pruefer;
}
} // namespace

void setUmbenennenPruefer(std::function<bool(std::size_t)> pruefer)
{
    umbenennenPruefer() = std::move(pruefer);
}

namespace {
// A link names the file it points to: that file is replaced, the link stays.
QString echtesZiel(const QString& ziel)
{
    const QFileInfo fi(ziel);
    return fi.isSymLink() ? fi.symLinkTarget() : fi.absoluteFilePath();
}

std::function<void()>& vorDemUmbenennen()
{
    static std::function<void()> naht;
    return naht;
}

QString neuerArbeitsName(const QString& ordner)
{
    // Not the games' random source: a file name must not change the tips that follow.
    return ordner + QLatin1Char('/') + arbeitsDateiName(QRandomGenerator::system()->generate64());
}
} // namespace

void setVorDemUmbenennen(std::function<void()> naht)
{
    vorDemUmbenennen() = std::move(naht);
}

namespace {
std::function<int(Schritt, const QString&)>& schrittNaht()
{
    static std::function<int(Schritt, const QString&)> naht;
    return naht;
}

// Runs one step unless the seam fails it; returns 0 or the step's errno.
template <typename F>
int schritt(Schritt s, const QString& pfad, F&& tun)
{
    if (schrittNaht())
        if (const int e = schrittNaht()(s, pfad))
            return e;
    return tun() == 0 ? 0 : errno;
}

QFileDevice::FileError schreibFehler(int e)
{
    return e == ENOSPC || e == EDQUOT ? QFileDevice::ResourceError : QFileDevice::WriteError;
}
} // namespace

void setSchrittNaht(std::function<int(Schritt, const QString&)> naht)
{
    schrittNaht() = std::move(naht);
}

bool datenSichern(int fd, const QString& pfad, QFileDevice::FileError* fehler)
{
    const int e = schritt(Schritt::DatenSichern, pfad, [&] { return ::fdatasync(fd); });
    if (e != 0 && fehler)
        *fehler = schreibFehler(e);
    return e == 0;
}

bool ersetzen(const QString& von, const QString& nach, QFileDevice::FileError* fehler, bool* umbenannt)
{
    if (umbenannt)
        *umbenannt = false;
    const QByteArray alt = QFile::encodeName(von);
    const QByteArray neu = QFile::encodeName(nach);
    if (const int e = schritt(Schritt::Umbenennen, nach, [&] { return std::rename(alt.constData(), neu.constData()); })) {
        if (fehler)
            *fehler = e == ENOSPC ? QFileDevice::ResourceError : QFileDevice::RenameError;
        return false;
    }
    if (umbenannt)
        *umbenannt = true;
    // The rename lives in the folder: without its sync a power cut may bring the old name back, or none.
    const QString ordner = QFileInfo(nach).absolutePath();
    const int e = schritt(Schritt::OrdnerSichern, ordner, [&] {
        const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        const int r = ::fsync(fd);
        const int fsyncFehler = errno;
        ::close(fd);
        errno = fsyncFehler;
        return r;
    });
    if (e != 0 && fehler)
        *fehler = schreibFehler(e);
    return e == 0;
}

ErsatzDatei::ErsatzDatei(const QString& ziel)
    : ziel_(echtesZiel(ziel))
{
}

ErsatzDatei::~ErsatzDatei()
{
    verwerfen();
}

bool ErsatzDatei::oeffnen()
{
    const QFileInfo alt(ziel_);
    // Write-protected by its bits too: root may write anything, yet the user marked it read-only.
    constexpr auto schreiben = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (alt.exists() && (!alt.isWritable() || !(alt.permissions() & schreiben))) {
        eigenerFehler_ = QFileDevice::WriteError;
        return false;
    }
    const QString ordner = alt.absolutePath();
    // Without a name until it is whole where the file system allows it: a kill
    // while writing then leaves nothing behind.
    const int ohneNamen = ::open(QFile::encodeName(ordner).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (ohneNamen >= 0) {
        if (!open(ohneNamen, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(ohneNamen);
            return false;
        }
    } else {
        for (int versuch = 0; versuch < 100 && arbeit_.isEmpty(); ++versuch) {
            const QString name = neuerArbeitsName(ordner);
            setFileName(name);
            if (open(QIODevice::WriteOnly | QIODevice::NewOnly))
                arbeit_ = name;
            else if (!exists())
                return false; // not a name taken by chance: the folder refuses
        }
        if (arbeit_.isEmpty())
            return false;
    }
    // The old file's rights, not those of a new file.
    struct stat st;
    if (::stat(QFile::encodeName(ziel_).constData(), &st) == 0)
        ::fchmod(handle(), st.st_mode & 07777);
    return true;
}

bool ErsatzDatei::sichern()
{
    if (!isOpen() || !flush())
        return false;
    return datenSichern(handle(), ziel_, &eigenerFehler_);
}

bool ErsatzDatei::festschreiben()
{
    // Synced while unnamed: the name must never stand for data that is not on disk.
    if (!sichern())
        return false;
    if (arbeit_.isEmpty()) {
        // A rename needs a name: the unnamed file gets one of the program's own first.
        const QByteArray quelle = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(handle());
        const QString ordner = QFileInfo(ziel_).absolutePath();
        for (int versuch = 0; versuch < 100 && arbeit_.isEmpty(); ++versuch) {
            const QString name = neuerArbeitsName(ordner);
            const int e = schritt(Schritt::Benennen, ziel_, [&] {
                return ::linkat(AT_FDCWD, quelle.constData(), AT_FDCWD, QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW);
            });
            if (e == 0)
                arbeit_ = name;
            else if (e != EEXIST) {
                eigenerFehler_ = e == ENOSPC ? QFileDevice::ResourceError : QFileDevice::RenameError;
                return false;
            }
        }
        if (arbeit_.isEmpty()) {
            eigenerFehler_ = QFileDevice::RenameError;
            return false;
        }
    }
    close();
    if (error() != QFileDevice::NoError)
        return false;
    if (vorDemUmbenennen())
        vorDemUmbenennen()();
    const bool gut = ersetzen(arbeit_, ziel_, &eigenerFehler_, &umbenannt_);
    if (umbenannt_)
        arbeit_.clear(); // nothing left to remove
    return gut;
}

void ErsatzDatei::verwerfen()
{
    if (isOpen())
        close(); // an unnamed work file is gone with its handle
    if (!arbeit_.isEmpty()) {
        QFile::remove(arbeit_);
        arbeit_.clear();
    }
}

QString ErsatzDatei::fehlerText() const
{
    return eigenerFehler_ != QFileDevice::NoError ? dateiFehlerText(eigenerFehler_) : schreibFehlerText(*this);
}

bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    ErsatzDatei datei(pfad);
    if (datei.oeffnen() && datei.write(inhalt) == inhalt.size() && datei.festschreiben())
        return true;
    if (fehler)
        *fehler = datei.fehlerText();
    return false;
}

bool dateienSicherSchreiben(const std::vector<DateiInhalt>& dateien, QString* fehler, const Umbenennen& umbenennen)
{
    std::vector<std::unique_ptr<ErsatzDatei>> neu;
    auto abbrechen = [&](const QString& grund) {
        if (fehler)
            *fehler = grund;
        for (auto& f : neu)
            f->verwerfen();
        return false;
    };
    for (const DateiInhalt& d : dateien) {
        auto f = std::make_unique<ErsatzDatei>(d.pfad);
        // Each file whole on disk before the first rename.
        const bool gut = f->oeffnen() && f->write(d.inhalt) == d.inhalt.size() && f->sichern();
        const QString grund = f->fehlerText();
        neu.push_back(std::move(f));
        if (!gut)
            return abbrechen(grund);
    }
    std::vector<std::size_t> reihe = umbenennen.reihenfolge;
    if (reihe.empty())
        for (std::size_t i = 0; i < dateien.size(); ++i)
            reihe.push_back(i);
    Q_ASSERT(reihe.size() == dateien.size());
    // The old contents, to put back should a later rename fail.
    struct Alt {
        bool vorhanden = false;
        QByteArray inhalt;
    };
    std::vector<Alt> alt(dateien.size());
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        QFile f(dateien[i].pfad);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                return abbrechen(dateiFehlerText(f.error()));
            alt[i] = {true, f.readAll()};
        }
    }
    if (umbenennen.vorher)
        umbenennen.vorher();
    for (std::size_t r = 0; r < reihe.size(); ++r) {
        const std::size_t i = reihe[r];
        const bool erlaubt = !umbenennenPruefer() || umbenennenPruefer()(r);
        if (erlaubt && neu[i]->festschreiben())
            continue;
        const QString grund = erlaubt ? neu[i]->fehlerText() : dateiFehlerText(QFileDevice::RenameError);
        for (std::size_t k = r; k < reihe.size(); ++k)
            neu[reihe[k]]->verwerfen();
        // A file renamed before its folder's sync failed is put back as well.
        const std::size_t zurueck = neu[i]->umbenannt() ? r + 1 : r;
        for (std::size_t k = 0; k < zurueck; ++k) {
            const std::size_t j = reihe[k];
            if (alt[j].vorhanden)
                dateiSicherSchreiben(dateien[j].pfad, alt[j].inhalt);
            else
                QFile::remove(dateien[j].pfad);
        }
        if (fehler)
            *fehler = grund;
        return false;
    }
    return true;
}

QString schreibFehlerText(const QFileDevice& datei)
{
    // Qt names a failed write or flush WriteError; it leaves UnspecifiedError
    // when the close fails after the last flush went well (the disk refused
    // the data only then). Either way the data did not reach the disk.
    const QFileDevice::FileError e = datei.error();
    return dateiFehlerText(e == QFileDevice::NoError || e == QFileDevice::UnspecifiedError ? QFileDevice::ResourceError
                                                                                             : e);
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
