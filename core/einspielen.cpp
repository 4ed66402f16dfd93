#include "core/einspielen.h"

#include "core/schreibrechte.h"
#include "core/schritte.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace core {

namespace {

const QByteArray kKopf = QByteArrayLiteral("zifferon-kopie 2\n");
const QByteArray kEnde = QByteArrayLiteral("ende\n");
constexpr qint64 kBlock = qint64(1) << 20;
// The piece in which a copy is checked: a kill or power cut leaves each page old or new.
constexpr qint64 kSeite = 4096;
constexpr int kSummenLaenge = 8;
constexpr qint64 kVermerkHoechstens = qint64(64) << 20;
// How long a reader waits for another running process to finish its copy.
constexpr int kWartenMs = 10000;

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

QByteArray name(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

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

// Reads up to `laenge` bytes at `ab`; how many, or -1.
qint64 lesen(int fd, char* puffer, qint64 laenge, qint64 ab)
{
    qint64 gelesen = 0;
    while (gelesen < laenge) {
        const ssize_t n = ::pread(fd, puffer + gelesen, static_cast<size_t>(laenge - gelesen), ab + gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        gelesen += n;
    }
    return gelesen;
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
        const qint64 n = lesen(von, puffer.data(), puffer.size(), ab);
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

// Gives back the room reserved past the end of the file `fd`: cutting a file to
// its own length frees what lies beyond it.
void raumZurueckgeben(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) == 0 && ::ftruncate(fd, st.st_size) == 0)
        ::fdatasync(fd);
}

// The ends of the pieces a copy is checked in: pages, cut where the old or the
// new content ends as well, so each piece of what a copy left is wholly old or
// wholly new.
std::vector<qint64> stueckEnden(qint64 alt, qint64 neu)
{
    std::vector<qint64> enden;
    const qint64 bis = std::max(alt, neu);
    for (qint64 a = 0; a < bis;) {
        qint64 b = std::min((a / kSeite + 1) * kSeite, bis);
        if (a < alt && alt < b)
            b = alt;
        if (a < neu && neu < b)
            b = neu;
        enden.push_back(b);
        a = b;
    }
    return enden;
}

QByteArray summe(QByteArrayView stueck)
{
    return QCryptographicHash::hash(stueck, QCryptographicHash::Md5).left(kSummenLaenge);
}

// Calls `je` for each piece of the file `fd` that lies within its first
// `laenge` bytes (its index, start and bytes), read in blocks; false on a read error.
template <typename Je>
bool stueckweise(int fd, qint64 laenge, const std::vector<qint64>& enden, Je&& je)
{
    QByteArray puffer;
    qint64 blockAb = -1;
    qint64 a = 0;
    for (std::size_t i = 0; i < enden.size() && enden[i] <= laenge; a = enden[i], ++i) {
        // Pieces never cross a block's border: a block is a whole number of pages.
        if (blockAb < 0 || a >= blockAb + puffer.size()) {
            blockAb = a / kBlock * kBlock;
            puffer.resize(std::min(kBlock, laenge - blockAb));
            if (lesen(fd, puffer.data(), puffer.size(), blockAb) != puffer.size())
                return false;
        }
        if (!je(i, a, QByteArrayView(puffer).sliced(a - blockAb, enden[i] - a)))
            return true;
    }
    return true;
}

// The checksums of the pieces of the first `laenge` bytes of `fd`; null on a read error.
QByteArray summen(int fd, qint64 laenge, const std::vector<qint64>& enden)
{
    QByteArray s("");
    if (!stueckweise(fd, laenge, enden, [&](std::size_t, qint64, QByteArrayView stueck) {
            s += summe(stueck);
            return true;
        }))
        return {};
    return s;
}

// One copy of a note: the work file and the file it goes into, each as it was.
struct Eintrag {
    QString arbeit; // plain names of the note's folder
    QString ziel;
    quint64 arbeitGeraet = 0;
    quint64 arbeitKnoten = 0;
    qint64 neu = 0; // the new content's length
    quint64 zielGeraet = 0;
    quint64 zielKnoten = 0;
    qint64 alt = 0;          // the old content's length
    bool altBekannt = false; // a file the user may write but not read: no checksums of the old content
    QByteArray altSummen;
    QByteArray neuSummen;
};

bool gleich(const struct stat& st, quint64 geraet, quint64 knoten)
{
    return static_cast<quint64>(st.st_dev) == geraet && static_cast<quint64>(st.st_ino) == knoten;
}

// What the file `fd` (`groesse` bytes) holds of the copy `e`.
enum class Stand {
    Alt,       // all old: the copy had not begun
    Gemischt,  // every piece old or new: what the copy left
    Neu,       // all new: the copy was done
    Geaendert, // written since: the later content stands
};
Stand standPruefen(int fd, qint64 groesse, const Eintrag& e)
{
    // Lengths the copy passes through: the old one, growing towards the new, the new.
    if (groesse != e.alt && groesse != e.neu && !(e.alt < groesse && groesse < e.neu))
        return Stand::Geaendert;
    const std::vector<qint64> enden = stueckEnden(e.alt, e.neu);
    const auto altStuecke = static_cast<std::size_t>(e.altSummen.size() / kSummenLaenge);
    const auto neuStuecke = static_cast<std::size_t>(e.neuSummen.size() / kSummenLaenge);
    bool alleAlt = e.altBekannt;
    bool alleNeu = true;
    bool fremd = false;
    const bool gelesen = stueckweise(fd, groesse, enden, [&](std::size_t i, qint64 a, QByteArrayView stueck) {
        const QByteArray s = summe(stueck);
        const bool neu = i < neuStuecke && e.neuSummen.mid(static_cast<qsizetype>(i) * kSummenLaenge, kSummenLaenge) == s;
        const bool alt = e.altBekannt && i < altStuecke
            && e.altSummen.mid(static_cast<qsizetype>(i) * kSummenLaenge, kSummenLaenge) == s;
        alleNeu = alleNeu && neu;
        alleAlt = alleAlt && alt;
        // Past the old end only the copy wrote; before it an unknown old piece may be anything.
        fremd = !neu && !alt && (a >= e.alt || e.altBekannt);
        return !fremd;
    });
    if (!gelesen || fremd)
        return Stand::Geaendert;
    if (groesse == e.neu && alleNeu)
        return Stand::Neu;
    if (groesse == e.alt && alleAlt)
        return Stand::Alt;
    return Stand::Gemischt;
}

// A plain name of the note's own folder: nothing that leads elsewhere.
bool schlichterName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar::Null);
}

bool zahl(const QByteArray& text, quint64* wert)
{
    bool ok = false;
    *wert = text.toULongLong(&ok);
    return ok;
}

// Checksums as the note gives them: "?" unknown, else "=" and their hex digits.
bool summenLesen(const QByteArray& text, qint64 laenge, const std::vector<qint64>& enden, QByteArray* s, bool* bekannt)
{
    *bekannt = text != "?";
    if (!*bekannt)
        return true;
    if (!text.startsWith('='))
        return false;
    *s = QByteArray::fromHex(text.mid(1));
    const auto stuecke = std::count_if(enden.cbegin(), enden.cend(), [&](qint64 b) { return b <= laenge; });
    return s->size() == stuecke * kSummenLaenge && s->toHex() == text.mid(1);
}

// The copies a whole note names; false for a note that is not whole (a kill while
// it was written), of another kind, or not one of ours.
bool vermerkLesen(const QByteArray& inhalt, std::vector<Eintrag>* eintraege)
{
    if (!inhalt.startsWith(kKopf) || !inhalt.endsWith(kEnde))
        return false;
    const QList<QByteArray> zeilen = inhalt.mid(kKopf.size(), inhalt.size() - kKopf.size() - kEnde.size()).split('\n');
    for (const QByteArray& zeile : zeilen) {
        if (zeile.isEmpty())
            continue;
        const QList<QByteArray> t = zeile.split(' ');
        if (t.size() != 10)
            return false;
        Eintrag e;
        e.arbeit = QFile::decodeName(QByteArray::fromHex(t[0]));
        e.ziel = QFile::decodeName(QByteArray::fromHex(t[1]));
        quint64 neu = 0;
        quint64 alt = 0;
        if (!zahl(t[2], &e.arbeitGeraet) || !zahl(t[3], &e.arbeitKnoten) || !zahl(t[4], &neu)
            || !zahl(t[5], &e.zielGeraet) || !zahl(t[6], &e.zielKnoten) || !zahl(t[7], &alt)
            || neu > quint64(kVermerkHoechstens) << 16 || alt > quint64(kVermerkHoechstens) << 16)
            return false;
        e.neu = static_cast<qint64>(neu);
        e.alt = static_cast<qint64>(alt);
        const std::vector<qint64> enden = stueckEnden(e.alt, e.neu);
        bool neuBekannt = false;
        // Only a marked work file goes into a file, and only a file that is not one.
        if (!istRestDatei(e.arbeit) || !schlichterName(e.ziel) || istRestDatei(e.ziel) || istKopieVermerk(e.ziel)
            || !summenLesen(t[8], e.alt, enden, &e.altSummen, &e.altBekannt)
            || !summenLesen(t[9], e.neu, enden, &e.neuSummen, &neuBekannt) || !neuBekannt)
            return false;
        eintraege->push_back(std::move(e));
    }
    return !eintraege->empty();
}

QByteArray vermerkInhalt(const std::vector<Eintrag>& eintraege)
{
    QByteArray v = kKopf;
    const auto summenText = [](const QByteArray& s, bool bekannt) { return bekannt ? '=' + s.toHex() : QByteArray("?"); };
    for (const Eintrag& e : eintraege)
        v += QFile::encodeName(e.arbeit).toHex() + ' ' + QFile::encodeName(e.ziel).toHex() + ' '
            + QByteArray::number(e.arbeitGeraet) + ' ' + QByteArray::number(e.arbeitKnoten) + ' '
            + QByteArray::number(e.neu) + ' ' + QByteArray::number(e.zielGeraet) + ' '
            + QByteArray::number(e.zielKnoten) + ' ' + QByteArray::number(e.alt) + ' '
            + summenText(e.altSummen, e.altBekannt) + ' ' + summenText(e.neuSummen, true) + '\n';
    return v + kEnde;
}

// The entry `pfad` opened as what it must be, or not at all: a regular file, no
// link, checked by name before it is opened (a pipe or device is never opened)
// and again as opened; with `einName` no second name either (a hard link could
// bring another file's content). `st` gets what it is.
Fd dateiOeffnen(const QString& pfad, int art, struct stat* st, bool einName = true)
{
    struct stat vorher;
    if (::lstat(name(pfad).constData(), &vorher) != 0 || !S_ISREG(vorher.st_mode) || (einName && vorher.st_nlink != 1))
        return Fd();
    Fd fd(::open(name(pfad).constData(), art | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok() || ::fstat(fd.get(), st) != 0 || st->st_dev != vorher.st_dev || st->st_ino != vorher.st_ino
        || !S_ISREG(st->st_mode) || (einName && st->st_nlink != 1))
        return Fd();
    return fd;
}

// A note in its folder, opened and read.
struct Vermerk {
    QString pfad;
    Fd fd;
    struct stat st = {};
    bool ganz = false;
    std::vector<Eintrag> eintraege;
};

bool vermerkOeffnen(const QString& pfad, Vermerk* v)
{
    v->pfad = pfad;
    v->fd = dateiOeffnen(pfad, O_RDONLY, &v->st);
    if (!v->fd.ok() || v->st.st_size > kVermerkHoechstens)
        return false;
    QByteArray inhalt(v->st.st_size, Qt::Uninitialized);
    if (lesen(v->fd.get(), inhalt.data(), inhalt.size(), 0) != inhalt.size())
        return false;
    v->ganz = vermerkLesen(inhalt, &v->eintraege);
    return true;
}

// The notes of the folder `ordner`, by name only.
QStringList vermerkNamen(const QString& ordner)
{
    QStringList namen;
    DIR* d = ::opendir(name(ordner).constData());
    if (!d)
        return namen;
    while (const dirent* e = ::readdir(d)) {
        const QString n = QFile::decodeName(e->d_name);
        if (istKopieVermerk(n))
            namen.append(n);
    }
    ::closedir(d);
    namen.sort();
    return namen;
}

// Whether the note is free to be finished: no running process holds it (its
// writer until it goes, or another finisher), and it is still the file under its
// name. Waits up to `wartenMs` for one that is held. Without `halten` the lock
// is let go at once: a look at another user's note never keeps that user's
// start from finishing it.
enum class Sperre { Frei, Belegt, Weg };
Sperre sperren(const Vermerk& v, int wartenMs, bool halten = true)
{
    for (int gewartet = 0; ::flock(v.fd.get(), (halten ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0; gewartet += 50) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || gewartet >= wartenMs)
            return Sperre::Belegt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!halten)
        ::flock(v.fd.get(), LOCK_UN);
    struct stat jetzt;
    struct stat unterNamen;
    if (::fstat(v.fd.get(), &jetzt) != 0 || jetzt.st_nlink == 0 || ::lstat(name(v.pfad).constData(), &unterNamen) != 0
        || unterNamen.st_dev != jetzt.st_dev || unterNamen.st_ino != jetzt.st_ino)
        return Sperre::Weg; // finished by another meanwhile
    return Sperre::Frei;
}

// Whether the user `wer` may write the file `st` by its bits.
bool darfSchreiben(uid_t wer, const struct stat& st)
{
    if (wer == 0)
        return true;
    if (st.st_uid == wer)
        return st.st_mode & S_IWUSR;
    struct passwd pw;
    struct passwd* gefunden = nullptr;
    QByteArray puffer(16384, '\0');
    if (::getpwuid_r(wer, &pw, puffer.data(), puffer.size(), &gefunden) != 0 || !gefunden)
        return st.st_mode & S_IWOTH;
    std::vector<gid_t> gruppen(256);
    int anzahl = static_cast<int>(gruppen.size());
    if (::getgrouplist(pw.pw_name, pw.pw_gid, gruppen.data(), &anzahl) < 0) {
        gruppen.resize(static_cast<std::size_t>(anzahl));
        ::getgrouplist(pw.pw_name, pw.pw_gid, gruppen.data(), &anzahl);
    }
    gruppen.resize(static_cast<std::size_t>(std::max(anzahl, 0)));
    if (std::find(gruppen.cbegin(), gruppen.cend(), st.st_gid) != gruppen.cend())
        return st.st_mode & S_IWGRP;
    return st.st_mode & S_IWOTH;
}

QString teilweiseText(const QString& ziel, const QString& warum)
{
    return QStringLiteral("Die Datei \"%1\" ist nur zum Teil geändert: %2").arg(QDir::toNativeSeparators(ziel), warum);
}

QString gesperrtText(const QString& ziel, uid_t wer)
{
    const QString datei = QDir::toNativeSeparators(ziel);
    if (wer == ::geteuid())
        return QStringLiteral("Die Datei \"%1\" wird gerade von einem anderen laufenden Zifferon geändert; bitte versuchen "
                              "Sie es gleich noch einmal")
            .arg(datei);
    return QStringLiteral("Die Datei \"%1\" wird gerade vom Benutzer \"%2\" geändert; bitte versuchen Sie es gleich noch "
                          "einmal")
        .arg(datei, benutzerName(wer));
}

// Finishes the copies of the user's own note `v` (held by this process): each
// into the file it was meant for, where that still holds what the copy left,
// then, with `aufraeumen`, the note and its work files go. false (the note
// stays) with the reason where a copy cannot be finished.
bool vermerkAbarbeiten(const QString& ordner, const Vermerk& v, QString* grund, bool aufraeumen)
{
    struct Datei {
        Fd arbeit;
        Fd ziel;
        Stand stand = Stand::Geaendert;
    };
    std::vector<Datei> d(v.eintraege.size());
    bool spaeter = false;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Eintrag& e = v.eintraege[i];
        const QString zielPfad = ordner + QLatin1Char('/') + e.ziel;
        struct stat st;
        // Only the work file this note was written for, still the user's own.
        d[i].arbeit = dateiOeffnen(ordner + QLatin1Char('/') + e.arbeit, O_RDONLY, &st);
        if (d[i].arbeit.ok() && (st.st_uid != ::geteuid() || !gleich(st, e.arbeitGeraet, e.arbeitKnoten) || st.st_size != e.neu))
            d[i].arbeit = Fd();
        // The very file the copy went into: one replaced or removed since holds a later content.
        struct stat zielSt;
        if (::lstat(name(zielPfad).constData(), &zielSt) != 0 || !S_ISREG(zielSt.st_mode)
            || !gleich(zielSt, e.zielGeraet, e.zielKnoten)) {
            spaeter = true;
            continue;
        }
        bool lesbar = true;
        d[i].ziel = Fd(::open(name(zielPfad).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!d[i].ziel.ok() && errno == EACCES) {
            lesbar = false;
            d[i].ziel = Fd(::open(name(zielPfad).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        }
        if (!d[i].ziel.ok()) {
            const int fehler = errno;
            if (grund)
                *grund = teilweiseText(zielPfad, schreibenVerwehrt(fehler)
                                                     ? schreibschutzText(zielPfad, fehler, zielSt.st_uid, ::geteuid())
                                                     : dateiFehlerText(QFileDevice::OpenError));
            return false;
        }
        if (::fstat(d[i].ziel.get(), &zielSt) != 0 || !S_ISREG(zielSt.st_mode) || !gleich(zielSt, e.zielGeraet, e.zielKnoten)) {
            spaeter = true;
            d[i].ziel = Fd();
            continue;
        }
        // A file the user may not read is known by what it is alone.
        d[i].stand = lesbar ? standPruefen(d[i].ziel.get(), zielSt.st_size, e) : Stand::Gemischt;
        spaeter = spaeter || d[i].stand == Stand::Geaendert;
    }
    for (std::size_t i = 0; i < d.size(); ++i) {
        const QString zielPfad = ordner + QLatin1Char('/') + v.eintraege[i].ziel;
        // A file still all old keeps its old content where another of the note's
        // files was written since: the later writer saw it so.
        const bool fertigMachen = d[i].stand == Stand::Gemischt || (d[i].stand == Stand::Alt && !spaeter);
        if (!fertigMachen)
            continue;
        if (!d[i].arbeit.ok()) {
            if (d[i].stand == Stand::Alt)
                continue; // whole as it was: nothing to finish it with
            if (grund)
                *grund = teilweiseText(zielPfad, QStringLiteral("die unterbrochene Änderung kann nicht vervollständigt "
                                                                 "werden, denn ihre Arbeitsdatei \"%1\" fehlt oder ist "
                                                                 "nicht mehr dieselbe")
                                                     .arg(v.eintraege[i].arbeit));
            return false;
        }
        if (const int e = kopieren(d[i].arbeit.get(), d[i].ziel.get(), zielPfad)) {
            if (grund)
                *grund = teilweiseText(zielPfad, dateiFehlerText(fehlerAus(e, QFileDevice::WriteError)));
            return false;
        }
    }
    if (!aufraeumen)
        return true; // done; the note finds the files new and goes with a start in the program's folders
    ::unlink(name(v.pfad).constData());
    for (std::size_t i = 0; i < d.size(); ++i) {
        struct stat st;
        const QString arbeit = ordner + QLatin1Char('/') + v.eintraege[i].arbeit;
        // Only the work file that was checked as this note's, never a name swapped since.
        if (d[i].arbeit.ok() && ::lstat(name(arbeit).constData(), &st) == 0
            && gleich(st, v.eintraege[i].arbeitGeraet, v.eintraege[i].arbeitKnoten))
            ::unlink(name(arbeit).constData());
    }
    ordnerSichern(ordner);
    return true;
}

// Finishes another user's copy `e` of the note `v` into a file the user may
// write, where that is what the copy itself would do: the file still the one it
// went into and part old, part new; the work file still that user's, the one
// the note was written for, holding exactly the new content the note describes
// (that user may write the file, so nothing comes in that user could not put
// there). The note and work files stay theirs: that user's next start finds the
// file new and lets them go. Held meanwhile, so no one finishes it twice.
bool fremdeVervollstaendigen(const QString& ordner, const Vermerk& v, const Eintrag& e)
{
    const QString zielPfad = ordner + QLatin1Char('/') + e.ziel;
    struct stat st;
    Fd arbeit = dateiOeffnen(ordner + QLatin1Char('/') + e.arbeit, O_RDONLY, &st);
    if (!arbeit.ok() || st.st_uid != v.st.st_uid || !gleich(st, e.arbeitGeraet, e.arbeitKnoten) || st.st_size != e.neu
        || summen(arbeit.get(), e.neu, stueckEnden(e.alt, e.neu)) != e.neuSummen)
        return false;
    Fd ziel = dateiOeffnen(zielPfad, O_RDWR, &st, false);
    if (!ziel.ok() || !gleich(st, e.zielGeraet, e.zielKnoten) || sperren(v, kWartenMs) != Sperre::Frei)
        return false;
    if (::fstat(ziel.get(), &st) != 0 || standPruefen(ziel.get(), st.st_size, e) != Stand::Gemischt)
        return false;
    return kopieren(arbeit.get(), ziel.get(), zielPfad) == 0;
}

// Writes the note whole, readable by whoever may read all of its files, and
// forces it and its folder to disk, holding its lock from the start; 0 or the errno.
int vermerkSchreiben(const QString& ordner, const QByteArray& inhalt, const std::vector<struct stat>& ziele, Fd* fd,
                     QString* pfad)
{
    for (int versuch = 0; versuch < 100 && !fd->ok(); ++versuch) {
        *pfad = ordner + QLatin1Char('/') + kopieVermerkName(QRandomGenerator::system()->generate64());
        *fd = Fd(::open(name(*pfad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd->ok() && errno != EEXIST)
            return errno;
        struct stat st;
        // A finisher that took it for a dead writer's before the lock removed it: another name.
        if (fd->ok() && (::flock(fd->get(), LOCK_EX) != 0 || ::fstat(fd->get(), &st) != 0 || st.st_nlink == 0))
            *fd = Fd();
    }
    if (!fd->ok())
        return EEXIST;
    // Another member of the files' group sees that a file is part old, part new.
    mode_t lesen = S_IRGRP | S_IROTH;
    bool gruppe = true;
    for (const struct stat& z : ziele) {
        lesen &= z.st_mode;
        gruppe = gruppe && z.st_gid == ziele.front().st_gid;
    }
    if (!gruppe || ::fchown(fd->get(), static_cast<uid_t>(-1), ziele.front().st_gid) != 0)
        lesen &= ~S_IRGRP;
    ::fchmod(fd->get(), 0600 | lesen);
    int e = schrittNahtFehler(Schritt::Vermerken, *pfad);
    if (e == 0)
        e = allesSchreiben(fd->get(), inhalt.constData(), inhalt.size(), 0);
    if (e == 0 && ::fdatasync(fd->get()) != 0)
        e = errno;
    if (e == 0)
        e = ordnerSichern(ordner);
    if (e != 0)
        ::unlink(name(*pfad).constData());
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
    struct Datei {
        Fd arbeit;
        Fd ziel;
        bool altGelesen = false; // the old content is known and can be put back
        bool reserviert = false;
        QByteArray alt;
    };
    std::vector<Datei> d(dateien.size());
    const auto scheitern = [&](const QString& g) {
        for (const Datei& datei : d)
            if (datei.reserviert)
                raumZurueckgeben(datei.ziel.get());
        if (grund)
            *grund = g;
        return false;
    };
    if (dateien.empty())
        return true;
    const QString ordner = QFileInfo(dateien.front().ziel).absolutePath();
    std::vector<Eintrag> eintraege(dateien.size());
    std::vector<struct stat> ziele(dateien.size());
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const Einspielung& e = dateien[i];
        if (QFileInfo(e.ziel).absolutePath() != ordner || QFileInfo(e.arbeit).absolutePath() != ordner)
            return scheitern(dateiFehlerText(QFileDevice::CopyError)); // one note holds one folder's files
        d[i].arbeit = Fd(::open(name(e.arbeit).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat neu;
        if (!d[i].arbeit.ok() || ::fstat(d[i].arbeit.get(), &neu) != 0)
            return scheitern(dateiFehlerText(QFileDevice::ReadError));
        d[i].ziel = Fd(::open(name(e.ziel).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!d[i].ziel.ok() && errno == EACCES) // may write, not read: no way back then
            d[i].ziel = Fd(::open(name(e.ziel).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat& alt = ziele[i];
        if (!d[i].ziel.ok())
            return scheitern(ueberOeffnenFehler(e.ziel, errno));
        if (::fstat(d[i].ziel.get(), &alt) != 0 || !S_ISREG(alt.st_mode))
            return scheitern(dateiFehlerText(QFileDevice::OpenError));
        if ((::fcntl(d[i].ziel.get(), F_GETFL) & O_ACCMODE) == O_RDWR) {
            d[i].alt = QByteArray(alt.st_size, Qt::Uninitialized);
            d[i].altGelesen = lesen(d[i].ziel.get(), d[i].alt.data(), alt.st_size, 0) == alt.st_size;
        }
        // What the note says of it: which files, and each page of their old and new content.
        Eintrag& n = eintraege[i];
        n.arbeit = QFileInfo(e.arbeit).fileName();
        n.ziel = QFileInfo(e.ziel).fileName();
        n.arbeitGeraet = neu.st_dev;
        n.arbeitKnoten = neu.st_ino;
        n.neu = neu.st_size;
        n.zielGeraet = alt.st_dev;
        n.zielKnoten = alt.st_ino;
        n.alt = alt.st_size;
        const std::vector<qint64> enden = stueckEnden(n.alt, n.neu);
        n.neuSummen = summen(d[i].arbeit.get(), n.neu, enden);
        n.altBekannt = d[i].altGelesen;
        if (n.altBekannt)
            n.altSummen = summen(d[i].ziel.get(), n.alt, enden);
        if (n.neuSummen.isNull() || (n.altBekannt && n.altSummen.isNull()))
            return scheitern(dateiFehlerText(QFileDevice::ReadError));
        // The room first: a full disk refuses before a byte of the file changes.
        if (neu.st_size > 0) {
            const int r = schrittNahtFehler(Schritt::Reservieren, e.ziel);
            const int fehler = r ? r : ::fallocate(d[i].ziel.get(), FALLOC_FL_KEEP_SIZE, 0, neu.st_size) == 0 ? 0 : errno;
            d[i].reserviert = r == 0;
            if (fehler != 0 && fehler != EOPNOTSUPP && fehler != ENOSYS)
                return scheitern(dateiFehlerText(fehlerAus(fehler, QFileDevice::WriteError)));
        }
    }
    QString vermerk;
    Fd sperre; // held until the note goes: no other process does these copies meanwhile
    if (const int e = vermerkSchreiben(ordner, vermerkInhalt(eintraege), ziele, &sperre, &vermerk))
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
            ::unlink(name(vermerk).constData());
            ordnerSichern(ordner);
            return scheitern(g);
        }
        // The note stays: the next start completes the new content, never leaving a mix.
        g += QStringLiteral("; die neue Fassung wird beim nächsten Start vervollständigt");
        if (offen)
            *offen = true;
        if (grund)
            *grund = g;
        return false;
    }
    if (schrittNahtFehler(Schritt::Aufraeumen, vermerk) == 0) {
        ::unlink(name(vermerk).constData());
        for (const Einspielung& e : dateien)
            ::unlink(name(e.arbeit).constData());
        ordnerSichern(ordner);
    }
    return true;
}

int kopienBeenden(const QString& ordner)
{
    const qint64 alt = QDateTime::currentSecsSinceEpoch() - 10 * 60;
    int beendet = 0;
    for (const QString& n : vermerkNamen(ordner)) {
        Vermerk v;
        // Only the user's own: another user's note is that user's to finish.
        if (!vermerkOeffnen(ordner + QLatin1Char('/') + n, &v) || v.st.st_uid != ::geteuid())
            continue;
        if (!v.ganz) {
            // Never whole: its files were not touched. A young one may still be written.
            if (v.st.st_mtime < alt && sperren(v, 0) == Sperre::Frei)
                ::unlink(name(v.pfad).constData());
            continue;
        }
        if (sperren(v, 0) == Sperre::Frei && vermerkAbarbeiten(ordner, v, nullptr, true))
            ++beendet;
    }
    return beendet;
}

QStringList vermerkteArbeitsDateien(const QString& ordner)
{
    QStringList namen;
    for (const QString& n : vermerkNamen(ordner)) {
        Vermerk v;
        if (vermerkOeffnen(ordner + QLatin1Char('/') + n, &v) && v.ganz)
            for (const Eintrag& e : v.eintraege)
                namen.append(e.arbeit);
    }
    return namen;
}

bool kopienVorDemZugriff(const QString& pfad, QString* grund, bool aufraeumen)
{
    const QFileInfo info(pfad);
    const QString ordner = info.absolutePath();
    const QString datei = info.fileName();
    // Asked for every file a list opens: a folder unchanged since it held no note is not read again.
    struct stat o;
    if (::stat(name(ordner).constData(), &o) != 0)
        return true;
    const QByteArray stempel = QByteArray::number(quint64(o.st_dev)) + ':' + QByteArray::number(quint64(o.st_ino)) + ':'
        + QByteArray::number(qint64(o.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(o.st_mtim.tv_nsec)) + ':'
        + QByteArray::number(qint64(o.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(o.st_ctim.tv_nsec));
    static QMutex schutz;
    static QHash<QString, QByteArray> ohneVermerk;
    {
        const QMutexLocker sperre(&schutz);
        if (ohneVermerk.value(ordner) == stempel)
            return true;
    }
    const QStringList vermerke = vermerkNamen(ordner);
    if (vermerke.isEmpty()) {
        const QMutexLocker sperre(&schutz);
        ohneVermerk.insert(ordner, stempel);
        return true;
    }
    for (const QString& n : vermerke) {
        Vermerk v;
        if (!vermerkOeffnen(ordner + QLatin1Char('/') + n, &v) || !v.ganz)
            continue;
        const auto e = std::find_if(v.eintraege.cbegin(), v.eintraege.cend(), [&](const Eintrag& x) { return x.ziel == datei; });
        if (e == v.eintraege.cend())
            continue;
        const QString zielPfad = ordner + QLatin1Char('/') + datei;
        const uid_t wer = v.st.st_uid;
        if (wer != ::geteuid()) {
            // Another user's copy counts only for a file that user may write, and only
            // while the file is the one it went into and holds what it left.
            struct stat st;
            Fd ziel = dateiOeffnen(zielPfad, O_RDONLY, &st, false);
            if (!ziel.ok() || !gleich(st, e->zielGeraet, e->zielKnoten) || !darfSchreiben(wer, st))
                continue;
            const Sperre s = sperren(v, kWartenMs, false);
            if (s == Sperre::Weg)
                continue;
            if (s == Sperre::Belegt) {
                if (grund)
                    *grund = gesperrtText(zielPfad, wer);
                return false;
            }
            if (::fstat(ziel.get(), &st) != 0 || standPruefen(ziel.get(), st.st_size, *e) != Stand::Gemischt)
                continue;
            ziel = Fd();
            if (fremdeVervollstaendigen(ordner, v, *e))
                continue;
            if (grund)
                *grund = teilweiseText(zielPfad, QStringLiteral("eine unterbrochene Änderung des Benutzers \"%1\" steht "
                                                                "aus, die erst dessen nächster Start von Zifferon "
                                                                "vervollständigt")
                                                     .arg(benutzerName(wer)));
            return false;
        }
        const Sperre s = sperren(v, kWartenMs);
        if (s == Sperre::Weg)
            continue;
        if (s == Sperre::Belegt) {
            if (grund)
                *grund = gesperrtText(zielPfad, wer);
            return false;
        }
        // Nothing is removed in a folder reached through a link.
        if (!vermerkAbarbeiten(ordner, v, grund, aufraeumen && QFileInfo(ordner).canonicalFilePath() == ordner))
            return false;
    }
    return true;
}

} // namespace core
