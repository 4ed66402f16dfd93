#include "core/safewrite.h"

#include "core/einspielen.h"
#include "core/schreibrechte.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace core {

namespace {
QString neuerArbeitsName(const QString& ordner)
{
    // Not the games' random source: a file name must not change the tips that follow.
    return ordner + QLatin1Char('/') + arbeitsDateiName(QRandomGenerator::system()->generate64());
}

} // namespace

QString verknuepfungsZiel(const QString& ziel)
{
    QString pfad = QFileInfo(ziel).absoluteFilePath();
    for (int glied = 0; glied <= 40; ++glied) { // the system's own limit
        const QByteArray name = QFile::encodeName(pfad);
        struct stat st;
        QByteArray worauf(PATH_MAX, '\0');
        const ssize_t laenge = ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)
            ? ::readlink(name.constData(), worauf.data(), worauf.size())
            : -1;
        if (laenge >= worauf.size())
            return {}; // a target longer than any path
        if (laenge < 0) {
            if (glied == 0)
                return pfad;
            // Its folder as the system finds it: "../" after a folder that is a link leads elsewhere.
            const QFileInfo ende(pfad);
            const QString ordner = QFileInfo(ende.path()).canonicalFilePath();
            return ordner.isEmpty() ? ende.absoluteFilePath() : ordner + QLatin1Char('/') + ende.fileName();
        }
        worauf.truncate(laenge);
        const QString weiter = QFile::decodeName(worauf);
        // A relative target counts from the link's own folder.
        pfad = QDir::isAbsolutePath(weiter) ? weiter : QFileInfo(QFileInfo(pfad).path()).canonicalFilePath() + QLatin1Char('/') + weiter;
    }
    return {};
}

QString verknuepfungenOhneZiel()
{
    return QStringLiteral("Der Name führt über Verknüpfungen im Kreis oder über mehr als 40 Verknüpfungen zu keiner Datei");
}

bool datenSichern(int fd, const QString& pfad, QFileDevice::FileError* fehler)
{
    const int e = schritt(Schritt::DatenSichern, pfad, [&] { return ::fdatasync(fd); });
    if (e != 0 && fehler)
        *fehler = fehlerAus(e, QFileDevice::WriteError);
    return e == 0;
}

bool ersetzen(const QString& von, const QString& nach, QFileDevice::FileError* fehler, bool* umbenannt)
{
    if (umbenannt)
        *umbenannt = false;
    const QByteArray arbeit = QFile::encodeName(von);
    const QByteArray ziel = QFile::encodeName(nach);
    // Exchanged rather than renamed over: until the folder's sync the old file
    // stays under the work name, so a refused sync can put it back.
    // Only a file is exchanged: anything else in its place refuses the rename, as before.
    enum class Art { Getauscht, Neu, Ueberschrieben } art = Art::Neu;
    if (const int e = schritt(Schritt::Umbenennen, nach, [&] {
            struct stat st;
            if (::lstat(ziel.constData(), &st) == 0) {
                art = Art::Ueberschrieben;
                if (S_ISREG(st.st_mode)
                    && ::renameat2(AT_FDCWD, arbeit.constData(), AT_FDCWD, ziel.constData(), RENAME_EXCHANGE) == 0) {
                    art = Art::Getauscht;
                    return 0;
                }
            }
            // No old file, or a file system that cannot exchange: a plain rename.
            return std::rename(arbeit.constData(), ziel.constData());
        })) {
        if (fehler)
            *fehler = fehlerAus(e, QFileDevice::RenameError);
        return false;
    }
    // The rename lives in the folder: without its sync a power cut may bring the old name back, or none.
    const QString ordner = QFileInfo(nach).absolutePath();
    if (const int e = ordnerSichern(ordner)) {
        if (fehler)
            *fehler = fehlerAus(e, QFileDevice::WriteError);
        bool zurueck = false;
        if (art == Art::Getauscht)
            zurueck = schritt(Schritt::Umbenennen, nach, [&] {
                          return ::renameat2(AT_FDCWD, arbeit.constData(), AT_FDCWD, ziel.constData(), RENAME_EXCHANGE);
                      }) == 0;
        else if (art == Art::Neu)
            zurueck = schritt(Schritt::Umbenennen, nach, [&] { return std::rename(ziel.constData(), arbeit.constData()); }) == 0;
        if (zurueck)
            ordnerSichern(ordner);
        else if (art == Art::Getauscht)
            ::unlink(arbeit.constData()); // the old content, which could not go back
        if (umbenannt)
            *umbenannt = !zurueck;
        return false;
    }
    if (art == Art::Getauscht)
        ::unlink(arbeit.constData()); // the old content
    if (umbenannt)
        *umbenannt = true;
    return true;
}

ErsatzDatei::ErsatzDatei(const QString& ziel)
    : ziel_(verknuepfungsZiel(ziel))
{
}

ErsatzDatei::~ErsatzDatei()
{
    verwerfen();
}

bool ErsatzDatei::oeffnen()
{
    if (ziel_.isEmpty()) {
        eigenerFehler_ = QFileDevice::OpenError; // a loop of links
        return false;
    }
    // The user's own copy into it that was cut off is finished first: the old
    // content this write replaces is then whole.
    if (!ersetzbar(ziel_, &eigenerGrund_) || !kopienVorDemZugriff(ziel_, &eigenerGrund_)) {
        eigenerFehler_ = QFileDevice::WriteError;
        return false;
    }
    const QString ordner = QFileInfo(ziel_).absolutePath();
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
    // The old file's owner, group and bits, not those of a new file; where the
    // work file cannot have them, the old file keeps them and gets the content.
    struct stat st;
    if (::stat(QFile::encodeName(ziel_).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && eigentumUebernehmen(handle(), ziel_, st, true) == Uebernahme::Einspielen) {
        insDateiSelbst_ = true;
        // Readable by no one who may not read the file it goes into; whoever may,
        // may finish the copy should it be cut off (core/einspielen.h).
        struct stat arbeit;
        mode_t lesen = st.st_mode & (S_IRGRP | S_IROTH);
        if (::fstat(handle(), &arbeit) != 0 || arbeit.st_gid != st.st_gid)
            lesen &= ~S_IRGRP;
        ::fchmod(handle(), S_IRUSR | S_IWUSR | lesen);
    }
    return true;
}

qint64 ErsatzDatei::writeData(const char* daten, qint64 laenge)
{
    gesichert_ = false;
    return QFile::writeData(daten, laenge);
}

bool ErsatzDatei::sichern()
{
    if (!isOpen() || !flush())
        return false;
    if (!gesichert_)
        gesichert_ = datenSichern(handle(), ziel_, &eigenerFehler_);
    return gesichert_;
}

bool ErsatzDatei::bereitstellen()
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
                eigenerFehler_ = fehlerAus(e, QFileDevice::RenameError);
                return false;
            }
        }
        if (arbeit_.isEmpty()) {
            eigenerFehler_ = QFileDevice::RenameError;
            return false;
        }
    }
    close();
    return error() == QFileDevice::NoError;
}

bool ErsatzDatei::festschreiben()
{
    if (!bereitstellen())
        return false;
    if (insDateiSelbst_) {
        bool offen = false;
        const bool gut = einspielen({{arbeit_, ziel_}}, &eigenerGrund_, &offen);
        if (gut || offen)
            arbeit_.clear(); // gone, or the note's until the next start
        return gut;
    }
    const bool gut = ersetzen(arbeit_, ziel_, &eigenerFehler_, &umbenannt_);
    if (gut || umbenannt_)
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

QString ErsatzDatei::grund() const
{
    if (ziel_.isEmpty())
        return verknuepfungenOhneZiel();
    if (!eigenerGrund_.isEmpty())
        return eigenerGrund_;
    return eigenerFehler_ != QFileDevice::NoError ? dateiFehlerText(eigenerFehler_) : schreibFehlerText(*this);
}

QString ErsatzDatei::fehlerText() const
{
    return umbenannt_ ? grund() + nichtWiederhergestellt(ziel_) : grund();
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

namespace {
// Files that belong together, one of which keeps its place: all that are there
// get their new content under one note, so a kill leaves all old or all new;
// a file not there yet is renamed into place after them (should that rename
// fail, the others stay new beside its absence).
bool zusammenEinspielen(std::vector<std::unique_ptr<ErsatzDatei>>& neu, const std::vector<std::size_t>& reihe,
                        QString* fehler, const Umbenennen& umbenennen)
{
    std::vector<Einspielung> kopien;
    std::vector<ErsatzDatei*> kopiert;
    std::vector<ErsatzDatei*> danach;
    for (const std::size_t i : reihe) {
        ErsatzDatei& f = *neu[i];
        if (!QFileInfo::exists(f.ziel())) {
            danach.push_back(&f);
            continue;
        }
        if (!f.bereitstellen()) {
            if (fehler)
                *fehler = f.fehlerText();
            return false;
        }
        kopien.push_back({f.arbeitsDatei(), f.ziel()});
        kopiert.push_back(&f);
    }
    if (umbenennen.vorher)
        umbenennen.vorher();
    bool offen = false;
    const bool gut = einspielen(kopien, fehler, &offen);
    if (gut || offen)
        for (ErsatzDatei* f : kopiert)
            f->uebergeben(); // gone, or the note's until the next start
    if (!gut)
        return false;
    for (ErsatzDatei* f : danach) {
        if (!f->festschreiben()) {
            if (fehler)
                *fehler = f->fehlerText();
            return false;
        }
    }
    return true;
}
} // namespace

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
    if (std::any_of(neu.begin(), neu.end(), [](const auto& f) { return f->insDateiSelbst(); }))
        return zusammenEinspielen(neu, reihe, fehler, umbenennen);
    // The old contents, to put back should a later rename fail.
    struct Alt {
        bool vorhanden = false;
        QByteArray inhalt;
    };
    std::vector<Alt> alt(dateien.size());
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        QFile f(neu[i]->ziel()); // not a link that names no file yet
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
        if (neu[i]->festschreiben())
            continue;
        // A file whose old content did not come back by itself gets it written
        // back like those renamed before it; the reason names it only if that fails too.
        QString grund = neu[i]->grund();
        for (std::size_t k = r; k < reihe.size(); ++k)
            neu[reihe[k]]->verwerfen();
        const std::size_t zurueck = neu[i]->umbenannt() ? r + 1 : r;
        for (std::size_t k = 0; k < zurueck; ++k) {
            const std::size_t j = reihe[k];
            const QString& pfad = dateien[j].pfad;
            if (!(alt[j].vorhanden ? dateiSicherSchreiben(pfad, alt[j].inhalt) : QFile::remove(neu[j]->ziel())))
                grund += nichtWiederhergestellt(pfad);
        }
        if (fehler)
            *fehler = grund;
        return false;
    }
    return true;
}

bool schreibbar(const QString& pfad, QString* grund)
{
    const QFileInfo alt(pfad);
    if (!alt.exists())
        return true;
    // Write-protected by its bits too: root may write anything, yet the user marked it read-only.
    constexpr auto schreiben = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const int verwehrt = ::access(QFile::encodeName(pfad).constData(), W_OK) == 0 ? 0 : errno;
    if (verwehrt == 0 && (alt.permissions() & schreiben))
        return true;
    if (grund)
        *grund = verwehrt == 0 || schreibenVerwehrt(verwehrt)
            ? schreibschutzText(pfad, verwehrt, alt.ownerId(), static_cast<unsigned>(::geteuid()))
            : dateiFehlerText(QFileDevice::WriteError);
    return false;
}

bool ersetzbar(const QString& pfad, QString* grund)
{
    if (!schreibbar(pfad, grund))
        return false;
    // The new content is written beside the file first, whichever way it then takes.
    if (!QFileInfo::exists(pfad))
        return true;
    const QString ordner = QFileInfo(pfad).absolutePath();
    const int fehler = ::access(QFile::encodeName(ordner).constData(), W_OK | X_OK) == 0 ? 0 : errno;
    if (!schreibenVerwehrt(fehler))
        return true;
    if (grund)
        *grund = ordnerSchutzText(ordner, fehler);
    return false;
}

Uebernahme eigentumUebernehmen(int fd, const QString& pfad, const struct stat& alt, bool mitRechten)
{
    const auto geben = [&](uid_t besitzer) {
        return schritt(Schritt::Besitz, pfad, [&] { return ::fchown(fd, besitzer, alt.st_gid); });
    };
    // Root keeps the owner as well: a save with sudo leaves the user's file the user's.
    // A refusal, or a file that came to be another's, leaves the old file its place.
    struct stat neu;
    if (geben(::geteuid() == 0 ? alt.st_uid : static_cast<uid_t>(-1)) != 0 || ::fstat(fd, &neu) != 0
        || neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid)
        return Uebernahme::Einspielen;
    return !mitRechten || rechteGeben(fd, pfad, alt.st_mode & 07777) ? Uebernahme::Getauscht : Uebernahme::Einspielen;
}

bool rechteGeben(int fd, const QString& pfad, mode_t rechte)
{
    struct stat st;
    // Checked as they came to be: the system drops a set-group-ID bit it does not allow.
    return schritt(Schritt::Rechte, pfad, [&] { return ::fchmod(fd, rechte); }) == 0 && ::fstat(fd, &st) == 0
        && (st.st_mode & 07777) == rechte;
}

QString ordnerSchutzText(const QString& ordner, int fehler)
{
    const QString name = QDir::toNativeSeparators(ordner);
    if (fehler == EROFS)
        return QStringLiteral("Der Datenträger mit dem Ordner \"%1\" ist schreibgeschützt oder nur zum Lesen eingehängt")
            .arg(name);
    const unsigned besitzer = QFileInfo(ordner).ownerId();
    if (besitzer != static_cast<unsigned>(::geteuid()))
        return QStringLiteral("Der Ordner \"%1\" gehört dem Benutzer \"%2\", und Ihnen fehlt das Schreibrecht für ihn")
            .arg(name, benutzerName(besitzer));
    return QStringLiteral("Der Ordner \"%1\" ist schreibgeschützt: das Schreibrecht für ihn fehlt").arg(name);
}

namespace {

// Whether the folder `o` keeps its files to their owners (the sticky bit) against
// the user removing the file `d`: only the file's or the folder's owner, or root, may.
bool klebrigVerwehrt(const struct stat& o, const struct stat& d)
{
    const uid_t ich = ::geteuid();
    return (o.st_mode & S_ISVTX) && ich != 0 && d.st_uid != ich && o.st_uid != ich;
}

// Why the file `pfad` cannot be removed from its folder, `fehler` being the
// errno of the removal or of the check of the folder's right.
QString entfernGrund(const QString& pfad, int fehler)
{
    const unsigned ich = static_cast<unsigned>(::geteuid());
    const QString ordner = QFileInfo(pfad).absolutePath();
    const QByteArray ordnerName = QFile::encodeName(ordner);
    if (fehler == EROFS)
        return schreibschutzText(pfad, EROFS, 0, ich);
    struct stat o;
    struct stat d;
    const bool ordnerDa = ::stat(ordnerName.constData(), &o) == 0;
    const bool dateiDa = ::lstat(QFile::encodeName(pfad).constData(), &d) == 0;
    const int ordnerFehler = ordnerDa && ::access(ordnerName.constData(), W_OK | X_OK) != 0 ? errno : 0;
    if (schreibenVerwehrt(ordnerFehler))
        return ordnerSchutzText(ordner, ordnerFehler);
    if (ordnerDa && dateiDa && klebrigVerwehrt(o, d))
        return QStringLiteral("Die Datei \"%1\" gehört dem Benutzer \"%2\", und in ihrem Ordner darf nur er sie löschen")
            .arg(QDir::toNativeSeparators(pfad), benutzerName(d.st_uid));
    if (fehler == EPERM && dateiDa && !S_ISDIR(d.st_mode))
        return schreibschutzText(pfad, EPERM, d.st_uid, ich); // marked unchangeable
    return dateiFehlerText(QFileDevice::RemoveError);
}

} // namespace

bool entfernbar(const QString& pfad, QString* grund)
{
    struct stat d;
    struct stat o;
    if (::lstat(QFile::encodeName(pfad).constData(), &d) != 0)
        return true;
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    int fehler = ::access(ordner.constData(), W_OK | X_OK) == 0 ? 0 : errno;
    if (fehler == 0 && ::stat(ordner.constData(), &o) == 0 && klebrigVerwehrt(o, d))
        fehler = EPERM;
    if (fehler == 0)
        return true;
    if (grund)
        *grund = entfernGrund(pfad, fehler);
    return false;
}

bool dateiEntfernen(const QString& pfad, QString* grund)
{
    if (::unlink(QFile::encodeName(pfad).constData()) == 0)
        return true;
    const int fehler = errno;
    if (grund)
        *grund = entfernGrund(pfad, fehler);
    return false;
}

QString dateiLoeschen(const QString& pfad, const QString& name)
{
    if (!QFile::exists(pfad))
        return QStringLiteral("'%1' ist nicht mehr vorhanden. ").arg(name);
    QString grund;
    if (!dateiEntfernen(pfad, &grund))
        return QStringLiteral("'%1' konnte nicht gelöscht werden (%2). ").arg(name, grund);
    return {};
}

bool namensgleicheErsetzbar(const QString& ziel, const QStringList& gleiche, QString* grund)
{
    const QString zielName = QFileInfo(ziel).fileName();
    for (const QString& pfad : gleiche) {
        if (QFileInfo(pfad).fileName() == zielName) {
            // Replaced where its links lead, as the write itself does.
            const QString echt = verknuepfungsZiel(pfad);
            if (!ersetzbar(echt.isEmpty() ? pfad : echt, grund))
                return false;
        } else if (!ersetzbar(pfad, grund) || !entfernbar(pfad, grund)) {
            return false;
        }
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

} // namespace core
