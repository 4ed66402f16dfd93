#include "core/restdateien.h"
#include "core/einspielen.h"
#include "core/install.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <unistd.h>

namespace core {

bool keinListenEintrag(const QString& name)
{
    // The temporary names of the writers before the mark: still hidden, no longer removed.
    static const QRegularExpression kopie(QRegularExpression::anchoredPattern(
        QStringLiteral("[^/]+\\.(?:dat|par|frd|gar|ega|txt|pcs)\\.[A-Za-z0-9]{6}")));
    return istRestDatei(name) || istKopieVermerk(name) || kopie.match(name).hasMatch();
}

int restDateienEntfernen(const QString& wurzel, const QDateTime& bis)
{
    const QString echteWurzel = QFileInfo(wurzel).canonicalFilePath();
    if (echteWurzel.isEmpty())
        return 0;
    int entfernt = 0;
    for (const QString& o : QStringList{QString()} + programmUnterordner()) {
        const QString pfad = o.isEmpty() ? echteWurzel : echteWurzel + QLatin1Char('/') + o;
        // A folder that is a link, or lies behind one, holds the user's files, not ours.
        if (QFileInfo(pfad).canonicalFilePath() != pfad)
            continue;
        // Hidden: the work files begin with a dot.
        const auto liste = [&] { return QDir(pfad).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks); };
        QFileInfoList dateien = liste();
        // Copies that were begun are finished first; the work files of one that
        // cannot be finished yet stay with its note.
        QStringList vermerkt;
        const auto istVermerk = [](const QFileInfo& d) { return istKopieVermerk(d.fileName()); };
        if (std::any_of(dateien.cbegin(), dateien.cend(), istVermerk)) {
            kopienBeenden(pfad);
            vermerkt = vermerkteArbeitsDateien(pfad);
            dateien = liste(); // a finished note took its work files along
        }
        for (const QFileInfo& d : dateien)
            if (istRestDatei(d.fileName()) && !vermerkt.contains(d.fileName()) && !d.isSymLink() && d.isFile()
                && d.ownerId() == ::getuid()
                && d.permission(QFileDevice::WriteOwner) && d.lastModified() < bis && QFile::remove(d.filePath()))
                ++entfernt;
    }
    return entfernt;
}

int restDateienEntfernen(const QString& wurzel)
{
    return restDateienEntfernen(wurzel, QDateTime::currentDateTime().addSecs(-10 * 60));
}

} // namespace core
