#include "core/recordfile.h"

#include "core/einspielen.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/schreibrechte.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {
quint64 naechsterStand()
{
    static std::atomic<quint64> zaehler{0};
    return ++zaehler;
}
} // namespace

FileError::FileError(int nummer, const QString& was, const QString& meldung)
    : std::runtime_error(was.toStdString()), nummer_(nummer), meldung_(meldung)
{
}

QString FileError::meldung() const
{
    return meldung_.isEmpty() ? fehlerText(nummer_) : meldung_;
}

RecordFile::RecordFile(int satzLaenge, int maxSaetze, NullSaetze nullSaetze)
    : satzLaenge_(satzLaenge), maxSaetze_(maxSaetze), nullSaetze_(nullSaetze)
{
}

void RecordFile::oeffnen(const QString& pfad, const QString& ordner)
{
    oeffnenMit(pfad, ordner, false);
}

void RecordFile::oeffnenAuchGeschuetzt(const QString& pfad)
{
    oeffnenMit(pfad, QString(), true);
}

void RecordFile::oeffnenMit(const QString& pfad, const QString& ordner, bool geschuetztErlaubt)
{
    schliessen();
    // A copy into it that was cut off is finished first; a file left part old,
    // part new is never taken as whole.
    QString teilweise;
    if (!kopienVorDemZugriff(pfad, &teilweise))
        throw FileError(75, teilweise, teilweise);
    // Opened here for the system's reason: a file the program may not write is
    // there all the same, and no sign of a broken installation.
    int fd = -1;
    int fehler = schrittNahtFehler(Schritt::Oeffnen, pfad);
    if (fehler == 0) {
        fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            fehler = errno;
    }
    QString schutz;
    if (geschuetztErlaubt && (fd >= 0 || schreibenVerwehrt(fehler))) {
        // Its write bits count too: root could write it, yet it was marked read-only.
        schreibbar(pfad, &schutz);
        if (schutz.isEmpty() && fd < 0)
            schutz = schreibschutzText(pfad, fehler, QFileInfo(pfad).ownerId(), static_cast<unsigned>(::geteuid()));
        if (!schutz.isEmpty()) {
            if (fd >= 0)
                ::close(fd);
            fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
            fehler = fd < 0 ? errno : 0;
            if (schreibenVerwehrt(fehler))
                throw FileError(75, QStringLiteral("Keine Leserechte: ") + pfad);
        }
    }
    if (fehler == ENOENT || fehler == ENOTDIR) {
        if (!QFileInfo(pfad).dir().exists())
            throw FileError(76, QStringLiteral("Pfad nicht gefunden: ") + pfad);
        throw FileError(53, QStringLiteral("Datei nicht gefunden: ") + pfad);
    }
    if (schreibenVerwehrt(fehler))
        throw FileError(70, QStringLiteral("Keine Schreibrechte: ") + pfad,
                        schreibsperreText(fehler, ordner.isEmpty() ? QFileInfo(pfad).path() : ordner, pfad));
    // Unbuffered: a write that fails must not leave bytes behind that a later
    // write would carry to the disk.
    const QIODevice::OpenMode art = (schutz.isEmpty() ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered;
    if (fehler != 0 || !datei_.open(fd, art, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        throw FileError(75, QStringLiteral("Zugriffsfehler: ") + pfad);
    }
    const qint64 brauchbar = static_cast<qint64>(maxSaetze_) * satzLaenge_;
    inhalt_ = datei_.read(std::min(datei_.size(), brauchbar));
    if (inhalt_.size() != std::min(datei_.size(), brauchbar)) {
        datei_.close();
        inhalt_.clear();
        throw FileError(75, QStringLiteral("Lesefehler: ") + pfad);
    }
    if (nullSaetze_ == NullSaetze::AmEndeWeglassen && inhalt_.size() % satzLaenge_ == 0)
        while (!inhalt_.isEmpty()
               && std::all_of(inhalt_.cend() - satzLaenge_, inhalt_.cend(), [](char c) { return c == 0; }))
            inhalt_.chop(satzLaenge_);
    pfad_ = pfad;
    schreibschutz_ = schutz;
    stand_ = naechsterStand();
}

void RecordFile::schliessen()
{
    if (datei_.isOpen())
        datei_.close();
    inhalt_.clear();
    pfad_.clear();
    schreibschutz_.clear();
    stand_ = naechsterStand();
}

QByteArrayView RecordFile::lesen(int n) const
{
    if (!offen())
        throw FileError(63, QStringLiteral("Die Datei ist nicht geöffnet"));
    if (n < 1 || n > anzahl())
        throw FileError(63, QStringLiteral("falsche Satznummer %1").arg(n));
    return QByteArrayView(inhalt_).sliced(static_cast<qsizetype>(n - 1) * satzLaenge_, satzLaenge_);
}

const QByteArray& RecordFile::lesenAlles() const
{
    if (!offen())
        throw FileError(63, QStringLiteral("Die Datei ist nicht geöffnet"));
    return inhalt_;
}

void RecordFile::schreiben(int n, const QByteArray& saetze)
{
    Q_ASSERT(!saetze.isEmpty() && saetze.size() % satzLaenge_ == 0);
    const int anzahlNeu = static_cast<int>(saetze.size() / satzLaenge_);
    if (!offen())
        throw FileError(63, QStringLiteral("Die Datei ist nicht geöffnet"));
    if (!schreibschutz_.isEmpty())
        throw FileError(70, schreibschutz_);
    if (n < 1 || n > anzahl() + 1)
        throw FileError(63, QStringLiteral("falsche Satznummer %1").arg(n));
    if (n > maxSaetze_ - anzahlNeu + 1)
        throw FileError(61, QStringLiteral("zu viele Sätze in ") + pfad_);
    // Written to the file the name now leads to, never to one no name leads to any more.
    if (!unterSeinemNamen())
        nachfolgerNehmen();
    const qint64 pos = static_cast<qint64>(n - 1) * satzLaenge_;
    const qint64 ende = pos + saetze.size();
    const qint64 alteGroesse = datei_.size();
    // On disk before the caller says it is stored: a power cut keeps it.
    QFileDevice::FileError sync = QFileDevice::NoError;
    const bool geschrieben = datei_.seek(pos) && datei_.write(saetze) == saetze.size();
    if (!geschrieben || !datenSichern(datei_.handle(), pfad_, &sync)) {
        const QString grund = geschrieben ? dateiFehlerText(sync) : schreibFehlerText(datei_);
        // Put back what was overwritten and cut off what was added, so that the
        // file is the one the content in memory describes. What lay beyond that
        // content were zero records left out at the end.
        const qint64 bisher = std::min<qint64>(ende, inhalt_.size());
        QByteArray alt = inhalt_.mid(pos, std::max<qint64>(0, bisher - pos));
        alt.append(QByteArray(std::max<qint64>(0, std::min(ende, alteGroesse) - std::max(pos, bisher)), '\0'));
        // Forced to disk like the write: a power cut must not bring back what was refused.
        bool zurueck = alt.isEmpty() || (datei_.seek(pos) && datei_.write(alt) == alt.size());
        zurueck = datei_.resize(alteGroesse) && zurueck;
        zurueck = datenSichern(datei_.handle(), pfad_, nullptr) && zurueck;
        throw FileError(75, QStringLiteral("Schreibfehler: %1: %2%3")
                                .arg(pfad_, grund, zurueck ? QString() : nichtWiederhergestellt(pfad_)));
    }
    if (ende > inhalt_.size())
        inhalt_.resize(ende);
    std::copy(saetze.begin(), saetze.end(), inhalt_.begin() + pos);
    stand_ = naechsterStand();
}

bool RecordFile::unterSeinemNamen() const
{
    struct stat gehalten {}, benannt {};
    return offen() && ::fstat(datei_.handle(), &gehalten) == 0
        && ::stat(QFile::encodeName(pfad_).constData(), &benannt) == 0 && gehalten.st_dev == benannt.st_dev
        && gehalten.st_ino == benannt.st_ino;
}

void RecordFile::nachfolgerNehmen()
{
    // Neither a link nor a pipe is taken, and opening one never blocks.
    const int fd = ::open(QFile::encodeName(pfad_).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const int fehler = errno;
        if (fehler == ENOENT || fehler == ENOTDIR)
            throw FileError(53, QStringLiteral("Datei nicht gefunden: ") + pfad_);
        if (schreibenVerwehrt(fehler))
            throw FileError(70, QStringLiteral("Keine Schreibrechte: ") + pfad_,
                            schreibsperreText(fehler, QFileInfo(pfad_).path(), pfad_));
        throw FileError(75, QStringLiteral("Zugriffsfehler: ") + pfad_);
    }
    struct stat neu {}, alt {};
    bool gleich = ::fstat(fd, &neu) == 0 && S_ISREG(neu.st_mode) && ::fstat(datei_.handle(), &alt) == 0
        && neu.st_size == alt.st_size;
    if (gleich) {
        // The usable part read as the open read it; what lies beyond is never used.
        const qint64 brauchbar = std::min<qint64>(neu.st_size, static_cast<qint64>(maxSaetze_) * satzLaenge_);
        QByteArray gelesen(brauchbar, Qt::Uninitialized);
        qint64 stelle = 0;
        while (stelle < brauchbar) {
            const ssize_t n = ::pread(fd, gelesen.data() + stelle, static_cast<size_t>(brauchbar - stelle), stelle);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            stelle += n;
        }
        gelesen.truncate(stelle);
        if (nullSaetze_ == NullSaetze::AmEndeWeglassen && gelesen.size() % satzLaenge_ == 0)
            while (!gelesen.isEmpty()
                   && std::all_of(gelesen.cend() - satzLaenge_, gelesen.cend(), [](char c) { return c == 0; }))
                gelesen.chop(satzLaenge_);
        gleich = stelle == brauchbar && gelesen == inhalt_;
    }
    const int art = gleich ? ::fcntl(fd, F_GETFL) : -1;
    if (art < 0 || ::fcntl(fd, F_SETFL, art & ~O_NONBLOCK) != 0) {
        ::close(fd);
        throw FileError(75, QStringLiteral("Die Datei %1 wurde außerhalb des Programms durch eine andere ersetzt: nichts "
                                           "wurde geschrieben")
                                .arg(pfad_));
    }
    datei_.close();
    if (!datei_.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        inhalt_.clear();
        throw FileError(75, QStringLiteral("Zugriffsfehler: ") + pfad_);
    }
}

} // namespace core
