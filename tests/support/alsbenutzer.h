#pragma once
// Runs a program, or the test process itself, as another user, as root may:
// what that user would be told.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <cstdlib>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace testhilfe {

struct Benutzer {
    uid_t uid;
    gid_t gid;
};

// Runs `programm` with `args` as `wer` (through setpriv when that is not the
// test's own user), `pfadVorne` put before PATH; returns what it wrote to
// stdout and stderr.
inline QString alsBenutzer(const Benutzer& wer, const QString& programm, const QStringList& args,
                           const QString& pfadVorne = {})
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    if (!pfadVorne.isEmpty())
        env.insert(QStringLiteral("PATH"), pfadVorne + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
    if (wer.uid == ::geteuid()) {
        p.start(programm, args);
    } else {
        p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(wer.uid),
                                                       QStringLiteral("--regid=%1").arg(wer.gid),
                                                       QStringLiteral("--clear-groups"), programm}
                                               + args);
    }
    EXPECT_TRUE(p.waitForFinished(-1));
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// While it lives, the test process itself runs as `wer`, as root may: real and
// effective ids (access() asks with the real ones), no further groups but
// `weitereGruppen` (a member of those as well). Root stays the saved id, which
// gives the test its own ids back at the end of the scope.
// Only root can: for another user ok() is false and nothing changes.
class AlsBenutzerImProzess {
public:
    explicit AlsBenutzerImProzess(const Benutzer& wer, const std::vector<gid_t>& weitereGruppen = {})
    {
        if (::geteuid() != 0)
            return;
        ::getresuid(&uid_[0], &uid_[1], &uid_[2]);
        ::getresgid(&gid_[0], &gid_[1], &gid_[2]);
        gruppen_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
        gruppen_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(static_cast<int>(gruppen_.size()), gruppen_.data()))));
        dumpbar_ = ::prctl(PR_GET_DUMPABLE);
        gewechselt_ = true;
        ok_ = ::setgroups(weitereGruppen.size(), weitereGruppen.data()) == 0 && ::setresgid(wer.gid, wer.gid, static_cast<gid_t>(-1)) == 0
            && ::setresuid(wer.uid, wer.uid, static_cast<uid_t>(-1)) == 0;
        // A change of ids makes /proc/self root's: the process reads its own again.
        ::prctl(PR_SET_DUMPABLE, 1);
    }
    ~AlsBenutzerImProzess()
    {
        if (!gewechselt_)
            return;
        // The user ids first: only root may set the groups.
        const bool zurueck = ::setresuid(uid_[0], uid_[1], uid_[2]) == 0 && ::setresgid(gid_[0], gid_[1], gid_[2]) == 0
            && ::setgroups(gruppen_.size(), gruppen_.data()) == 0;
        ::prctl(PR_SET_DUMPABLE, dumpbar_);
        if (!zurueck) {
            ADD_FAILURE() << "the test's own user ids could not be restored";
            std::abort(); // every later test would run as another user
        }
    }
    bool ok() const { return ok_; }
    AlsBenutzerImProzess(const AlsBenutzerImProzess&) = delete;
    AlsBenutzerImProzess& operator=(const AlsBenutzerImProzess&) = delete;

private:
    uid_t uid_[3] = {};
    gid_t gid_[3] = {};
    std::vector<gid_t> gruppen_;
    int dumpbar_ = 1;
    bool gewechselt_ = false;
    bool ok_ = false;
};

// Makes `pfad` anew with `inhalt`, owned by `besitzer` and `gruppe` with the
// bits `modus`, as only root may; false when any step fails.
inline bool dateiVon(const QString& pfad, const QByteArray& inhalt, uid_t besitzer, gid_t gruppe, mode_t modus)
{
    QFile::remove(pfad);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return false;
    f.close();
    const QByteArray name = QFile::encodeName(pfad);
    return ::chown(name.constData(), besitzer, gruppe) == 0 && ::chmod(name.constData(), modus) == 0;
}

// A temporary folder every user can reach: a private one (the test command's
// RAM folder) is left for /tmp.
inline QString erreichbarerOrt()
{
    for (QDir weg(QDir::tempPath());; weg.cdUp()) {
        if (!QFileInfo(weg.path()).permission(QFileDevice::ExeOther))
            return QStringLiteral("/tmp");
        if (weg.isRoot())
            return QDir::tempPath();
    }
}

// The ids of `nobody`.
inline Benutzer nobody()
{
    const passwd* pw = ::getpwnam("nobody");
    return pw ? Benutzer{pw->pw_uid, pw->pw_gid} : Benutzer{65534, 65534};
}

// The user a test acts as where root would pass every check of the rights:
// `nobody` when the test runs as root, else the test's own user, who made the
// test's files and owns them.
inline Benutzer leser()
{
    return ::geteuid() == 0 ? nobody() : Benutzer{::geteuid(), ::getegid()};
}

// The folders on the way to `ordner` from the temporary folder on, or from
// erreichbarerOrt() on (the test's own throw-away folders either way), get
// the right to pass through for all, so that another user reaches what the
// test put there, whatever the umask made them; one above must have it already.
inline void durchgangFuerAlle(const QString& ordner)
{
    const QStringList wurzeln{QDir(QDir::tempPath()).canonicalPath(), QDir(erreichbarerOrt()).canonicalPath()};
    const auto wegDarin = [&](const QString& weg) {
        for (const QString& w : wurzeln)
            if (!w.isEmpty() && (weg == w || weg.startsWith(w + QLatin1Char('/'))))
                return true;
        return false;
    };
    for (QDir weg(QDir(ordner).canonicalPath()); !weg.isRoot() && wegDarin(weg.absolutePath()); weg.cdUp()) {
        struct stat st;
        const QByteArray p = QFile::encodeName(weg.absolutePath());
        if (::stat(p.constData(), &st) == 0 && !(st.st_mode & S_IXOTH))
            ::chmod(p.constData(), (st.st_mode & 07777) | S_IXOTH);
    }
}

// Gives `pfad` (a link itself, not what it points to) to leser(), who can then
// reach it: only root has to (anyone else owns what it made).
inline bool demLeserGeben(const QString& pfad)
{
    if (::geteuid() != 0)
        return true;
    durchgangFuerAlle(QFileInfo(pfad).absolutePath());
    const Benutzer wer = leser();
    return ::lchown(QFile::encodeName(pfad).constData(), wer.uid, wer.gid) == 0;
}

// While it lives, the test process acts as leser(): as root it becomes
// `nobody`, anyone else stays itself.
class AlsLeserImProzess {
public:
    AlsLeserImProzess()
    {
        if (::geteuid() == 0)
            als_.emplace(nobody());
    }
    bool ok() const { return !als_ || als_->ok(); }

private:
    std::optional<AlsBenutzerImProzess> als_;
};

// The ids of the system's user `name` (daemon, bin: every Debian has them), if it has one.
inline std::optional<Benutzer> systemBenutzer(const char* name)
{
    const passwd* pw = ::getpwnam(name);
    return pw ? std::optional<Benutzer>(Benutzer{pw->pw_uid, pw->pw_gid}) : std::nullopt;
}

// The id of the system's group `name`, if it has one.
inline std::optional<gid_t> systemGruppe(const char* name)
{
    const group* gr = ::getgrnam(name);
    return gr ? std::optional<gid_t>(gr->gr_gid) : std::nullopt;
}

// The groups the test's user is a member of, its own first.
inline std::vector<gid_t> eigeneGruppen()
{
    std::vector<gid_t> gruppen{::getegid()};
    std::vector<gid_t> weitere(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    weitere.resize(static_cast<std::size_t>(std::max(0, ::getgroups(static_cast<int>(weitere.size()), weitere.data()))));
    for (const gid_t g : weitere)
        if (std::find(gruppen.begin(), gruppen.end(), g) == gruppen.end())
            gruppen.push_back(g);
    return gruppen;
}

// A group of the test's user other than its own, where it has one (root may
// give a file any group): for the state of a file in a further group of its owner.
inline std::optional<gid_t> zweiteEigeneGruppe()
{
    const std::vector<gid_t> eigene = eigeneGruppen();
    if (eigene.size() > 1)
        return eigene[1];
    if (::geteuid() == 0)
        return eigene[0] == 1 ? 2 : 1;
    return std::nullopt;
}

// The name of group `gid`, or its number where the system has none.
// Holds the file at `pfad` open: whether its name still names that same file
// (written in place) or another one (renamed over it). Held, its inode number
// cannot go to a new file meanwhile.
class DieselbeDatei {
public:
    explicit DieselbeDatei(const QString& pfad)
        : pfad_(QFile::encodeName(pfad)),
          fd_(::open(pfad_.constData(), O_PATH | O_CLOEXEC))
    {
    }
    ~DieselbeDatei()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DieselbeDatei(const DieselbeDatei&) = delete;
    DieselbeDatei& operator=(const DieselbeDatei&) = delete;
    bool noch() const
    {
        struct stat gehalten {};
        struct stat jetzt {};
        return fd_ >= 0 && ::fstat(fd_, &gehalten) == 0 && ::stat(pfad_.constData(), &jetzt) == 0
            && gehalten.st_ino == jetzt.st_ino && gehalten.st_dev == jetzt.st_dev;
    }

private:
    QByteArray pfad_;
    int fd_;
};

inline QString gruppenName(gid_t gid)
{
    const group* gr = ::getgrgid(gid);
    return gr ? QString::fromLocal8Bit(gr->gr_name) : QString::number(gid);
}

// A file whose size promises more than a read gives (a kernel file of 4096
// bytes that reads as a few): a game linked to it cannot be read to its end.
// Empty when the system has none.
inline QString kurzGeleseneDatei()
{
    for (const char* p : {"/sys/kernel/profiling", "/sys/kernel/address_bits", "/sys/kernel/fscaps"}) {
        QFile f(QString::fromLatin1(p));
        if (f.size() >= 140 && f.open(QIODevice::ReadOnly) && f.read(140).size() < 14)
            return f.fileName();
    }
    return {};
}

} // namespace testhilfe
