#include "core/schreibrechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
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
    const QString neu = QStringLiteral("Starten Sie das Programm dann neu. ");
    if (fehler == EROFS)
        return QStringLiteral("Das Programm kann im Programmordner \"%1\" nicht schreiben: Der Datenträger ist "
                              "schreibgeschützt oder nur zum Lesen eingehängt. \r\n"
                              "Heben Sie den Schreibschutz auf oder hängen Sie den Datenträger zum Schreiben ein "
                              "(hat das System ihn nach einem Fehler nur zum Lesen eingehängt, prüfen Sie ihn zuerst), "
                              "oder kopieren Sie den Ordner auf einen beschreibbaren Datenträger. \r\n")
                   .arg(QDir::toNativeSeparators(oben))
            + neu;

    // Whose it is: the folder, else the first folder or file on the way to
    // `datei` that is not the user's (as far as the user may look).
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
    for (const QString& weg : wege) {
        struct stat st;
        if (::stat(QFile::encodeName(weg).constData(), &st) != 0)
            break;
        if (st.st_uid == ich)
            continue;
        const QString was = weg == oben ? QStringLiteral("Er")
            : QStringLiteral("%1 \"%2\" darin")
                  .arg(S_ISDIR(st.st_mode) ? QStringLiteral("Der Ordner") : QStringLiteral("Die Datei"),
                       QDir::toNativeSeparators(QDir(oben).relativeFilePath(weg)));
        // A user without a name has no login group either: chown needs the number.
        const QString name = benutzerName(ich);
        const QString neuerBesitzer = name == QString::number(ich)
            ? QStringLiteral("%1:%2").arg(ich).arg(::getegid())
            : name + QLatin1Char(':');
        return QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: %2 gehört dem Benutzer "
                              "\"%3\"%4. \r\n"
                              "Im Terminal machen Sie den Ordner wieder zu Ihrem: \r\n"
                              "sudo chown -R %5 %6 \r\n")
                   .arg(QDir::toNativeSeparators(oben), was, benutzerName(st.st_uid),
                        st.st_uid == 0 ? QStringLiteral(" (etwa nach einem Start mit sudo)") : QString(),
                        neuerBesitzer, shellWort(oben))
            + neu;
    }
    return QStringLiteral("Das Programm darf im Programmordner \"%1\" nicht schreiben: Ihnen fehlen die "
                          "Schreibrechte für \"%2\". \r\n"
                          "Im Terminal geben Sie sich die Schreibrechte zurück: \r\n"
                          "chmod -R u+w %3 \r\n")
               .arg(QDir::toNativeSeparators(oben), QDir::toNativeSeparators(relativ), shellWort(oben))
        + neu;
}

QString schreibsperreText(int fehler, const QString& ordner, const QString& datei)
{
    return schreibsperreText(fehler, ordner, datei, static_cast<unsigned>(::geteuid()));
}

} // namespace core
