#include "core/recordfile.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>

namespace core {

namespace {
quint64 naechsterStand()
{
    static std::atomic<quint64> zaehler{0};
    return ++zaehler;
}
} // namespace

FileError::FileError(int nummer, const QString& was)
    : std::runtime_error(was.toStdString()), nummer_(nummer)
{
}

RecordFile::RecordFile(int satzLaenge, int maxSaetze) : satzLaenge_(satzLaenge), maxSaetze_(maxSaetze) {}

void RecordFile::oeffnen(const QString& pfad)
{
    schliessen();
    const QFileInfo info(pfad);
    if (!info.dir().exists())
        throw FileError(76, QStringLiteral("Pfad nicht gefunden: ") + pfad);
    if (!info.exists())
        throw FileError(53, QStringLiteral("Datei nicht gefunden: ") + pfad);
    datei_.setFileName(pfad);
    if (!datei_.open(QIODevice::ReadWrite))
        throw FileError(75, QStringLiteral("Zugriffsfehler: ") + pfad);
    inhalt_ = datei_.readAll();
    pfad_ = pfad;
    stand_ = naechsterStand();
}

void RecordFile::schliessen()
{
    if (datei_.isOpen())
        datei_.close();
    inhalt_.clear();
    pfad_.clear();
    stand_ = naechsterStand();
}

QByteArrayView RecordFile::lesen(int n) const
{
    if (!offen() || n < 1 || n > anzahl())
        throw FileError(63, QStringLiteral("falsche Satznummer %1").arg(n));
    return QByteArrayView(inhalt_).sliced(static_cast<qsizetype>(n - 1) * satzLaenge_, satzLaenge_);
}

void RecordFile::schreiben(int n, const QByteArray& satz)
{
    if (!offen() || n < 1 || n > anzahl() + 1)
        throw FileError(63, QStringLiteral("falsche Satznummer %1").arg(n));
    if (n > maxSaetze_)
        throw FileError(61, QStringLiteral("zu viele Sätze in ") + pfad_);
    Q_ASSERT(satz.size() == satzLaenge_);
    const qint64 pos = static_cast<qint64>(n - 1) * satzLaenge_;
    if (!datei_.seek(pos) || datei_.write(satz) != satz.size() || !datei_.flush())
        throw FileError(75, QStringLiteral("Schreibfehler: ") + pfad_);
    if (pos + satzLaenge_ > inhalt_.size())
        inhalt_.resize(pos + satzLaenge_);
    std::copy(satz.begin(), satz.end(), inhalt_.begin() + pos);
    stand_ = naechsterStand();
}

} // namespace core
