#include "core/einspielen.h"

#include "core/restdateien.h"
#include "core/safewrite.h"
#include "core/schreibrechte.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace core {

namespace {

const QByteArray kKopf = QByteArrayLiteral("zifferon-kopie 1\n");
const QByteArray kEnde = QByteArrayLiteral("ende\n");
constexpr qint64 kBlock = qint64(1) << 20;
constexpr qint64 kVermerkHoechstens = qint64(1) << 20;

// A descriptor closed with its scope.
class Fd {
public:
    explicit Fd(int fd = -1)
        : fd_(fd)
    {
    }
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& o) noexcept
        : fd_(std::exchange(o.fd_, -1))
    {
    }
    Fd& operator=(Fd&& o) noexcept
    {
        if (this != &o) {
            if (fd_ >= 0)
                ::close(fd_);
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

// Writes all `laenge` bytes at `ab`; 0 or the errno (a write that takes nothing: the disk is full).
int allesSchreiben(int fd, const char* daten, qint64 laenge, qint64 ab)
{
    while (laenge > 0) {
        const ssize_t n = ::pwrite(fd, daten, static_cast<size_t>(laenge), ab);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        daten += n;
        laenge -= n;
        ab += n;
    }
    return 0;
}

// Cuts the file `nach` (at `ziel`) to `laenge` and forces it to disk.
int abschliessen(int nach, qint64 laenge, const QString& ziel)
{
    if (::ftruncate(nach, laenge) != 0)
        return errno;
    if (const int e = schrittNahtFehler(Schritt::DatenSichern, ziel))
        return e;
    return ::fdatasync(nach) == 0 ? 0 : errno;
}

// Copies the whole file `von` into the file `nach` at `ziel` in blocks, cuts it to
// that length and forces it to disk; 0 or the errno.
int kopieren(int von, int nach, const QString& ziel)
{
    if (const int e = schrittNahtFehler(Schritt::Einspielen, ziel))
        return e;
    QByteArray puffer(kBlock, Qt::Uninitialized);
    qint64 ab = 0;
    for (;;) {
        const ssize_t n = ::pread(von, puffer.data(), static_cast<size_t>(puffer.size()), ab);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        if (const int e = allesSchreiben(nach, puffer.constData(), n, ab))
            return e;
        ab += n;
    }
    return abschliessen(nach, ab, ziel);
}

// Puts `inhalt` back into the file `fd` at `ziel`; 0 or the errno.
int zuruecklegen(int fd, const QByteArray& inhalt, const QString& ziel)
{
    if (const int e = schrittNahtFehler(Schritt::Einspielen, ziel))
        return e;
    if (const int e = allesSchreiben(fd, inhalt.constData(), inhalt.size(), 0))
        return e;
    return abschliessen(fd, inhalt.size(), ziel);
}

// The whole content of `fd`, or false.
bool allesLesen(int fd, qint64 laenge, QByteArray* inhalt)
{
    inhalt->resize(laenge);
    qint64 ab = 0;
    while (ab < laenge) {
        const ssize_t n = ::pread(fd, inhalt->data() + ab, static_cast<size_t>(laenge - ab), ab);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ab += n;
    }
    return true;
}

// A plain name of the note's own folder: nothing that leads elsewhere.
bool schlichterName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar::Null);
}

// The pairs of work file and file a whole note names; false for a note that is
// not whole (a kill while it was written) or not one of ours.
bool vermerkLesen(const QString& pfad, std::vector<std::pair<QString, QString>>* eintraege)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kVermerkHoechstens)
        return false;
    const QByteArray inhalt = f.readAll();
    if (!inhalt.startsWith(kKopf) || !inhalt.endsWith(kEnde))
        return false;
    const QList<QByteArray> zeilen = inhalt.mid(kKopf.size(), inhalt.size() - kKopf.size() - kEnde.size()).split('\n');
    for (const QByteArray& zeile : zeilen) {
        if (zeile.isEmpty())
            continue;
        const QList<QByteArray> teile = zeile.split(' ');
        if (teile.size() != 2)
            return false;
        const QString arbeit = QFile::decodeName(QByteArray::fromHex(teile[0]));
        const QString ziel = QFile::decodeName(QByteArray::fromHex(teile[1]));
        // Only a marked work file goes into a file, and only a file that is not one.
        if (!istRestDatei(arbeit) || !schlichterName(ziel) || istRestDatei(ziel) || istKopieVermerk(ziel))
            return false;
        eintraege->emplace_back(arbeit, ziel);
    }
    return true;
}

QByteArray vermerkInhalt(const std::vector<Einspielung>& dateien)
{
    QByteArray v = kKopf;
    for (const Einspielung& e : dateien)
        v += QFile::encodeName(QFileInfo(e.arbeit).fileName()).toHex() + ' '
            + QFile::encodeName(QFileInfo(e.ziel).fileName()).toHex() + '\n';
    return v + kEnde;
}

// Writes the note whole and forces it and its folder to disk; 0 or the errno.
int vermerkSchreiben(const QString& ordner, const QByteArray& inhalt, QString* pfad)
{
    Fd fd;
    for (int versuch = 0; versuch < 100 && !fd.ok(); ++versuch) {
        *pfad = ordner + QLatin1Char('/') + kopieVermerkName(QRandomGenerator::system()->generate64());
        fd = Fd(::open(QFile::encodeName(*pfad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.ok() && errno != EEXIST)
            return errno;
    }
    if (!fd.ok())
        return EEXIST;
    int e = schrittNahtFehler(Schritt::Vermerken, *pfad);
    if (e == 0)
        e = allesSchreiben(fd.get(), inhalt.constData(), inhalt.size(), 0);
    if (e == 0 && ::fdatasync(fd.get()) != 0)
        e = errno;
    if (e == 0)
        e = ordnerSichern(ordner);
    if (e != 0)
        ::unlink(QFile::encodeName(*pfad).constData());
    return e;
}

QString ueberOeffnenFehler(const QString& ziel, int e)
{
    if (schreibenVerwehrt(e))
        return schreibschutzText(ziel, e, QFileInfo(ziel).ownerId(), static_cast<unsigned>(::geteuid()));
    return dateiFehlerText(QFileDevice::OpenError);
}

} // namespace

QString kopieVermerkName(quint64 zufall)
{
    return QStringLiteral(".zifferon-kopie-") + arbeitsDateiName(zufall).right(6);
}

bool istKopieVermerk(const QString& name)
{
    static const QRegularExpression muster(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.zifferon-kopie-[A-Za-z0-9]{6}")));
    return muster.match(name).hasMatch();
}

bool einspielen(const std::vector<Einspielung>& dateien, QString* grund, bool* offen)
{
    if (offen)
        *offen = false;
    const auto scheitern = [&](const QString& g) {
        if (grund)
            *grund = g;
        return false;
    };
    if (dateien.empty())
        return true;
    const QString ordner = QFileInfo(dateien.front().ziel).absolutePath();
    struct Datei {
        Fd arbeit;
        Fd ziel;
        bool altGelesen = false; // the old content is known and can be put back
        QByteArray alt;
    };
    std::vector<Datei> d(dateien.size());
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const Einspielung& e = dateien[i];
        if (QFileInfo(e.ziel).absolutePath() != ordner || QFileInfo(e.arbeit).absolutePath() != ordner)
            return scheitern(dateiFehlerText(QFileDevice::CopyError)); // one note holds one folder's files
        d[i].arbeit = Fd(::open(QFile::encodeName(e.arbeit).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat neu;
        if (!d[i].arbeit.ok() || ::fstat(d[i].arbeit.get(), &neu) != 0)
            return scheitern(dateiFehlerText(QFileDevice::ReadError));
        const QByteArray ziel = QFile::encodeName(e.ziel);
        d[i].ziel = Fd(::open(ziel.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
        if (!d[i].ziel.ok() && errno == EACCES) // may write, not read: no way back then
            d[i].ziel = Fd(::open(ziel.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat alt;
        if (!d[i].ziel.ok())
            return scheitern(ueberOeffnenFehler(e.ziel, errno));
        if (::fstat(d[i].ziel.get(), &alt) != 0 || !S_ISREG(alt.st_mode))
            return scheitern(dateiFehlerText(QFileDevice::OpenError));
        if ((::fcntl(d[i].ziel.get(), F_GETFL) & O_ACCMODE) == O_RDWR)
            d[i].altGelesen = allesLesen(d[i].ziel.get(), alt.st_size, &d[i].alt);
        // The room first: a full disk refuses before a byte of the file changes.
        if (neu.st_size > 0) {
            const int r = schrittNahtFehler(Schritt::Reservieren, e.ziel);
            const int fehler = r ? r : ::fallocate(d[i].ziel.get(), FALLOC_FL_KEEP_SIZE, 0, neu.st_size) == 0 ? 0 : errno;
            if (fehler != 0 && fehler != EOPNOTSUPP && fehler != ENOSYS)
                return scheitern(dateiFehlerText(fehlerAus(fehler, QFileDevice::WriteError)));
        }
    }
    QString vermerk;
    if (const int e = vermerkSchreiben(ordner, vermerkInhalt(dateien), &vermerk))
        return scheitern(dateiFehlerText(fehlerAus(e, QFileDevice::WriteError)));
    // From here on the new content counts: a kill leaves it to the next start.
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const int e = kopieren(d[i].arbeit.get(), d[i].ziel.get(), dateien[i].ziel);
        if (e == 0)
            continue;
        QString g = dateiFehlerText(fehlerAus(e, QFileDevice::WriteError));
        bool zurueck = true;
        for (std::size_t k = 0; k <= i; ++k) {
            if (!d[k].altGelesen || zuruecklegen(d[k].ziel.get(), d[k].alt, dateien[k].ziel) != 0) {
                zurueck = false;
                g += nichtWiederhergestellt(dateien[k].ziel);
            }
        }
        if (zurueck) {
            ::unlink(QFile::encodeName(vermerk).constData());
            ordnerSichern(ordner);
        } else {
            // The note stays: the next start completes the new content, never leaving a mix.
            g += QStringLiteral("; die neue Fassung wird beim nächsten Start vervollständigt");
            if (offen)
                *offen = true;
        }
        return scheitern(g);
    }
    if (schrittNahtFehler(Schritt::Aufraeumen, vermerk) == 0) {
        ::unlink(QFile::encodeName(vermerk).constData());
        for (const Einspielung& e : dateien)
            ::unlink(QFile::encodeName(e.arbeit).constData());
        ordnerSichern(ordner);
    }
    return true;
}

int kopienBeenden(const QString& ordner)
{
    const QDateTime alt = QDateTime::currentDateTime().addSecs(-10 * 60);
    int beendet = 0;
    const QFileInfoList vermerke = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& v : vermerke) {
        if (!istKopieVermerk(v.fileName()) || v.isSymLink() || !v.isFile() || v.ownerId() != ::getuid())
            continue;
        std::vector<std::pair<QString, QString>> eintraege;
        if (!vermerkLesen(v.filePath(), &eintraege)) {
            // Never whole: its files were not touched. A young one may still be written.
            if (v.lastModified() < alt)
                QFile::remove(v.filePath());
            continue;
        }
        bool gut = true;
        for (const auto& [arbeit, ziel] : eintraege) {
            const Fd von(::open(QFile::encodeName(ordner + QLatin1Char('/') + arbeit).constData(),
                                O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            if (!von.ok() && errno == ENOENT)
                continue; // copied and removed already
            const QString zielPfad = ordner + QLatin1Char('/') + ziel;
            const Fd nach(::open(QFile::encodeName(zielPfad).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
            struct stat st;
            if (!von.ok() || !nach.ok() || ::fstat(nach.get(), &st) != 0 || !S_ISREG(st.st_mode)
                || kopieren(von.get(), nach.get(), zielPfad) != 0) {
                gut = false;
                break;
            }
        }
        if (!gut)
            continue; // its work files stay with it for the next start
        ::unlink(QFile::encodeName(v.filePath()).constData());
        for (const auto& eintrag : eintraege)
            ::unlink(QFile::encodeName(ordner + QLatin1Char('/') + eintrag.first).constData());
        ordnerSichern(ordner);
        ++beendet;
    }
    return beendet;
}

QStringList vermerkteArbeitsDateien(const QString& ordner)
{
    QStringList namen;
    const QFileInfoList vermerke = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& v : vermerke) {
        std::vector<std::pair<QString, QString>> eintraege;
        if (istKopieVermerk(v.fileName()) && vermerkLesen(v.filePath(), &eintraege))
            for (const auto& eintrag : eintraege)
                namen.append(eintrag.first);
    }
    return namen;
}

} // namespace core
