#include "core/spieldatei.h"

#include "core/einspielen.h"

#include "core/module1.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

QString spielDateiPfad(const QString& eintrag)
{
    return modul().pfad(QStringLiteral("/Spiele/") + eintrag + QStringLiteral(".dat"));
}

QString fremdSystemPfad(const QString& name)
{
    return modul().pfad(QStringLiteral("/Fremd/") + name + QStringLiteral(".frd"));
}

bool spielNameGueltig(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!c.isLetterOrNumber())
            return false;
    return true;
}

bool lesenOeffnen(QFile& datei, QString* grund)
{
    // A copy into it that was cut off is finished first; a file left part old,
    // part new is never read as whole.
    if (!core::kopienVorDemZugriff(datei.fileName(), grund))
        return false;
    // Opened here for the system's reason. Not blocking: a pipe in the file's
    // place must not stop the window.
    const int fd = ::open(QFile::encodeName(datei.fileName()).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int nr = fd < 0 ? errno : 0;
    struct stat st {};
    if (nr == 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
        nr = EISDIR;
    if (nr == 0 && !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        nr = EIO;
    if (nr == 0)
        return true;
    if (fd >= 0)
        ::close(fd);
    if (grund)
        *grund = nr == ENOENT || nr == ENOTDIR ? QStringLiteral("Datei nicht gefunden")
            : nr == EACCES || nr == EPERM      ? QStringLiteral("Keine Leserechte")
            : nr == EISDIR                     ? QStringLiteral("Keine Datei")
                                               : QStringLiteral("Zugriffsfehler");
    return false;
}

bool SpielDatei::oeffnen(const QString& pfad, QString* fehler)
{
    schliessen();
    pfad_ = pfad;
    datei_.setFileName(pfad);
    // For reading only, so that a game the user may read but not write opens as any other.
    QString grund;
    if (lesenOeffnen(datei_, &grund))
        return true;
    if (fehler)
        *fehler = QStringLiteral("Das Spiel '%1' kann nicht geöffnet werden (%2: %3). ").arg(name(), grund, pfad);
    return false;
}

void SpielDatei::schliessen()
{
    if (datei_.isOpen())
        datei_.close();
}

qint64 SpielDatei::anzahl() const
{
    return datei_.isOpen() ? datei_.size() / kGameRecordLaenge : 0;
}

GameRecord SpielDatei::lesen(qint64 n)
{
    const QByteArray satz = block(n, 1);
    return satz.isEmpty() ? GameRecord{} : GameRecord::decode(satz);
}

QByteArray SpielDatei::block(qint64 n, qint64 wieviele)
{
    QByteArray daten;
    block(n, wieviele, daten);
    return daten;
}

qint64 SpielDatei::block(qint64 n, qint64 wieviele, QByteArray& puffer)
{
    const qint64 gesamt = anzahl();
    puffer.resize(0);
    if (n < 1 || n > gesamt || wieviele < 1)
        return 0;
    wieviele = std::min(wieviele, gesamt - n + 1);
    if (!datei_.seek((n - 1) * kGameRecordLaenge))
        return 0;
    puffer.resize(wieviele * kGameRecordLaenge);
    const qint64 gelesen = datei_.read(puffer.data(), puffer.size());
    const qint64 saetze = gelesen > 0 ? gelesen / kGameRecordLaenge : 0;
    puffer.resize(saetze * kGameRecordLaenge);
    return saetze;
}

SpielDatei::Durchgang SpielDatei::fuerJedenBlock(const std::function<bool(qint64, const char*, qint64)>& je,
                                                 qint64 blockSaetze)
{
    const qint64 gesamt = anzahl();
    QByteArray daten;
    for (qint64 n = 1; n <= gesamt;) {
        const qint64 saetze = block(n, blockSaetze, daten);
        if (saetze <= 0)
            return Durchgang::Lesefehler;
        if (!je(n, daten.constData(), saetze))
            return Durchgang::Angehalten;
        n += saetze;
    }
    return Durchgang::Vollstaendig;
}

bool SpielDatei::fuerJedenTipp(const std::function<bool(qint64, QByteArrayView)>& je, qint64 blockSaetze)
{
    const auto ende = fuerJedenBlock(
        [&je](qint64 n, const char* saetze, qint64 anzahl) {
            for (qint64 i = 0; i < anzahl; ++i)
                if (!je(n + i, QByteArrayView(saetze + i * kGameRecordLaenge, kGameRecordLaenge)))
                    return false;
            return true;
        },
        blockSaetze);
    return ende == Durchgang::Vollstaendig;
}

QString SpielDatei::name() const
{
    return QFileInfo(pfad_).completeBaseName();
}

QString SpielDatei::leseFehler() const
{
    return QStringLiteral("Das Spiel '%1' kann nicht gelesen werden (%2). ").arg(name(), pfad_);
}

SatzBlockSchreiber::SatzBlockSchreiber(QFileDevice& datei, int satzLaenge, QString schreibFehler)
    : SatzBlockSchreiber(datei, satzLaenge, [grund = std::move(schreibFehler)](const QFileDevice&) { return grund; })
{
}

SatzBlockSchreiber::SatzBlockSchreiber(QFileDevice& datei, int satzLaenge,
                                       std::function<QString(const QFileDevice&)> schreibFehler)
    : datei_(datei), laenge_(satzLaenge), schreibFehler_(std::move(schreibFehler))
{
    puffer_.reserve(kBlockSaetze * laenge_);
}

void SatzBlockSchreiber::scheitern(const QString& grund)
{
    if (ok_) {
        ok_ = false;
        grund_ = grund;
    }
}

bool SatzBlockSchreiber::leeren()
{
    if (ok_ && !puffer_.isEmpty() && datei_.write(puffer_) != puffer_.size())
        scheitern(schreibFehler_(datei_));
    puffer_.clear();
    return ok_;
}

void SatzBlockSchreiber::bloecke(const char* saetze, qint64 n)
{
    if (!ok_ || !leeren() || n <= 0)
        return;
    if (datei_.write(saetze, n * laenge_) != n * laenge_) {
        scheitern(schreibFehler_(datei_));
        return;
    }
    anzahl_ += n;
}

// The reasons are the safe writer's, as for every other file: a full disk is
// named as such, and a failed save that could not put the old game back says so.
SpielDateiSchreiber::SpielDateiSchreiber(const QString& pfad)
    : datei_(std::make_unique<ErsatzDatei>(pfad)),
      saetze_(*datei_, kGameRecordLaenge, [](const QFileDevice& d) { return schreibFehlerText(d); })
{
    // Never in place: a failure must leave the old game as it was.
    if (!datei_->oeffnen())
        saetze_.scheitern(datei_->grund()); // a loop of links, a missing folder, a write-protected game ...
}

SpielDateiSchreiber::~SpielDateiSchreiber() = default; // an unfinished work file goes with datei_

void SpielDateiSchreiber::schreiben(QByteArrayView satz)
{
    if (satz.size() >= kGameRecordLaenge) {
        saetze_.schreiben(satz.data());
        return;
    }
    char voll[kGameRecordLaenge]; // a short record is filled up with blanks
    std::fill(std::copy(satz.begin(), satz.end(), voll), voll + kGameRecordLaenge, ' ');
    saetze_.schreiben(voll);
}

void SpielDateiSchreiber::bloecke(QByteArrayView saetze)
{
    saetze_.bloecke(saetze.data(), saetze.size() / kGameRecordLaenge);
}

bool SpielDateiSchreiber::abschliessen(QString* fehler)
{
    if (!datei_) { // finished already
        if (fehler)
            *fehler = saetze_.grund();
        return false;
    }
    if (saetze_.leeren() && !datei_->festschreiben())
        saetze_.scheitern(datei_->fehlerText());
    const bool erfolg = saetze_.ok();
    if (!erfolg) {
        datei_->verwerfen();
        if (fehler)
            *fehler = saetze_.grund();
    }
    saetze_.scheitern(QString()); // nothing more goes to this file
    datei_.reset();
    return erfolg;
}

bool spielSpeichern(const QString& pfad, const std::vector<GameRecord>& tipps, QString* fehler)
{
    SpielDateiSchreiber s(pfad);
    for (const GameRecord& t : tipps)
        s.schreiben(t);
    return s.abschliessen(fehler);
}

QString spielNichtGespeichert(const QString& name, const QString& grund)
{
    return QStringLiteral("Das Spiel '%1' konnte nicht gespeichert werden (%2). ").arg(name, grund);
}

} // namespace core
