#include "core/restdateien.h"
#include "core/install.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace core {

bool istRestDatei(const QString& name)
{
    // QSaveFile appends "." and six random characters to the name of the file
    // it replaces; the printer names its work file itself.
    static const QRegularExpression muster(QStringLiteral(
        "^(?:[^/]+\\.(?:dat|par|frd|gar|ega|txt|pcs)\\.[A-Za-z0-9]{6}|\\.zifferon-druck-[A-Za-z0-9]{6}\\.pdf)$"));
    return muster.match(name).hasMatch();
}

int restDateienEntfernen(const QString& wurzel, const QDateTime& bis)
{
    int entfernt = 0;
    for (const QString& o : QStringList{QString()} + programmUnterordner()) {
        const QDir ordner(QDir(wurzel).filePath(o));
        // Hidden: the printer's work file begins with a dot.
        const QFileInfoList dateien = ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo& d : dateien)
            if (istRestDatei(d.fileName()) && d.lastModified() < bis && QFile::remove(d.filePath()))
                ++entfernt;
    }
    return entfernt;
}

int restDateienEntfernen(const QString& wurzel)
{
    return restDateienEntfernen(wurzel, QDateTime::currentDateTime().addSecs(-10 * 60));
}

} // namespace core
