#include "core/schreibrechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace core {

namespace {
// `text` as one word of a shell command to copy: in single quotes unless it needs none.
QString shellWort(const QString& text)
{
    static const QRegularExpression schlicht(QStringLiteral("^[A-Za-z0-9_./+,:@%=-]+$"));
    if (schlicht.match(text).hasMatch())
        return text;
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// What the user `ich` lacks at `weg`: a folder must be entered, read and
// written, a file read and written. For the user running the program the
// system decides (ACLs, a read-only disk); for another the mode bits, its
// groups unknown.
enum class Mangel { Keiner, Oeffnen, Schreiben, Lesen };

Mangel mangelAn(const QString& weg, const struct stat& st, unsigned ich)
{
    const QByteArray name = QFile::encodeName(weg);
    const bool ordner = S_ISDIR(st.st_mode);
    const auto darf = [&](int art) {
        if (ich == static_cast<unsigned>(::geteuid()))
            return ::faccessat(AT_FDCWD, name.constData(), art, AT_EACCESS) == 0;
        if (ich == 0)
            return art != X_OK || (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
        const mode_t bits = st.st_uid == ich ? st.st_mode >> 6 : st.st_mode;
        return (bits & static_cast<mode_t>(art)) != 0;
    };
    if (ordner && !darf(X_OK))
        return Mangel::Oeffnen;
    if (!darf(W_OK))
        return Mangel::Schreiben;
    if (!darf(R_OK))
        return Mangel::Lesen;
    return Mangel::Keiner;
}
} // namespace

bool schreibenVerwehrt(int fehler)
{
    return fehler == EACCES || fehler == EPERM || fehler == EROFS;
}

QString benutzerName(unsigned uid)
{
    const long vorgabe = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(vorgabe > 0 ? static_cast<std::size_t>(vorgabe) : 16384);
    passwd eintrag{};
    passwd* gefunden = nullptr;
    if (::getpwuid_r(static_cast<uid_t>(uid), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden
        && gefunden->pw_name && *gefunden->pw_name)
        return QString::fromLocal8Bit(gefunden->pw_name);
    return QString::number(uid);
}

QString schreibsperreText(int fehler, const QString& ordner, const QString& datei, unsigned ich)
{
    const QString oben = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    const QString anfang = QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: ")
                               .arg(QDir::toNativeSeparators(oben));
    const QString neu = QStringLiteral("Starten Sie das Programm dann neu. ");
    if (fehler == EROFS)
        return QStringLiteral("Das Programm kann im Programmordner \"%1\" nicht schreiben: Der Datenträger ist "
                              "schreibgeschützt oder nur zum Lesen eingehängt. \r\n"
                              "Heben Sie den Schreibschutz auf oder hängen Sie den Datenträger zum Schreiben ein "
                              "(hat das System ihn nach einem Fehler nur zum Lesen eingehängt, prüfen Sie ihn zuerst), "
                              "oder kopieren Sie den Ordner auf einen beschreibbaren Datenträger. \r\n")
                   .arg(QDir::toNativeSeparators(oben))
            + neu;

    // The way from the folder to `datei`.
    const QString absolut = QFileInfo(datei).absoluteFilePath();
    QString relativ = QDir(oben).relativeFilePath(absolut);
    QStringList wege{oben};
    if (relativ.startsWith(QLatin1String(".."))) {
        relativ = absolut;
        wege << absolut;
    } else {
        for (QString weg = oben; const QString& teil : relativ.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            wege << (weg += QLatin1Char('/') + teil);
    }
    // What blocks: the first on the way the user may not enter, read or write.
    // When nothing there does (the refusal came from elsewhere), the first that
    // is not the user's, else the file. Its owner decides the mend: the user's
    // own gets the rights back; root's (a start with sudo) is given back with
    // sudo; another user's stays theirs.
    struct Stelle {
        QString weg;
        struct stat st;
        Mangel mangel;
    };
    std::optional<Stelle> gesperrt, fremd, letzte;
    for (const QString& weg : wege) {
        Stelle s{weg, {}, Mangel::Schreiben};
        if (::stat(QFile::encodeName(weg).constData(), &s.st) != 0)
            break;
        s.mangel = mangelAn(weg, s.st, ich);
        if (s.mangel != Mangel::Keiner) {
            gesperrt = s;
            break;
        }
        s.mangel = Mangel::Schreiben;
        if (!fremd && s.st.st_uid != ich)
            fremd = s;
        letzte = s;
    }
    if (!gesperrt)
        gesperrt = fremd ? fremd : letzte;

    const QString teil = gesperrt ? QDir(oben).relativeFilePath(gesperrt->weg) : relativ;
    const bool oberster = gesperrt && gesperrt->weg == oben;
    if (gesperrt && gesperrt->st.st_uid != ich) {
        const unsigned besitzer = gesperrt->st.st_uid;
        const QString was = oberster ? QStringLiteral("Er")
            : QStringLiteral("%1 \"%2\" darin")
                  .arg(S_ISDIR(gesperrt->st.st_mode) ? QStringLiteral("Der Ordner") : QStringLiteral("Die Datei"),
                       QDir::toNativeSeparators(teil));
        const QString wem = QStringLiteral("%1 gehört dem Benutzer \"%2\"%3. \r\n")
                                .arg(was, benutzerName(besitzer),
                                     besitzer == 0 ? QStringLiteral(" (etwa nach einem Start mit sudo)") : QString());
        if (besitzer != 0)
            return anfang + wem
                + QStringLiteral("Benutzen Sie einen Programmordner, der ganz Ihnen gehört, oder starten Sie das "
                                 "Programm als Benutzer \"%1\". ")
                      .arg(benutzerName(besitzer));
        // A user without a name has no login group either: chown needs the number.
        const QString name = benutzerName(ich);
        const QString neuerBesitzer = name == QString::number(ich)
            ? QStringLiteral("%1:%2").arg(ich).arg(::getegid())
            : name + QLatin1Char(':');
        return anfang + wem
            + QStringLiteral("Im Terminal machen Sie den Ordner wieder zu Ihrem: \r\nsudo chown -R %1 %2 \r\n")
                  .arg(neuerBesitzer, shellWort(oben))
            + neu;
    }
    const QString gegenstand = oberster ? QStringLiteral("den Ordner")
                                        : QLatin1Char('"') + QDir::toNativeSeparators(teil) + QLatin1Char('"');
    const Mangel m = gesperrt ? gesperrt->mangel : Mangel::Schreiben;
    const QString grund = m == Mangel::Oeffnen ? QStringLiteral("Ihnen fehlt das Recht, %1 zu öffnen.").arg(gegenstand)
        : m == Mangel::Lesen                   ? QStringLiteral("Ihnen fehlen die Leserechte für %1.").arg(gegenstand)
                                               : QStringLiteral("Ihnen fehlen die Schreibrechte für %1.").arg(gegenstand);
    // Only what blocks gets its rights back: a saved game the user protected keeps its protection.
    return anfang + grund
        + QStringLiteral(" \r\nIm Terminal geben Sie sich die Rechte zurück: \r\nchmod u+rwX %1 \r\n")
              .arg(shellWort(gesperrt ? gesperrt->weg : absolut))
        + neu;
}

QString schreibsperreText(int fehler, const QString& ordner, const QString& datei)
{
    return schreibsperreText(fehler, ordner, datei, static_cast<unsigned>(::geteuid()));
}

} // namespace core
