#include "core/spieldatei.h"

#include "core/module1.h"

namespace core {

namespace {
constexpr qint64 kBlockSaetze = 65536; // 896 KB per write
}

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

bool SpielDatei::oeffnen(const QString& pfad, QString* fehler)
{
    schliessen();
    pfad_ = pfad;
    datei_.setFileName(pfad);
    if (!datei_.exists() || !datei_.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Das Spiel kann nicht geöffnet werden (%1). ").arg(pfad);
        return false;
    }
    return true;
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

QString SpielDatei::leseFehler() const
{
    return QStringLiteral("Das Spiel kann nicht gelesen werden (%1). ").arg(pfad_);
}

SpielDateiSchreiber::SpielDateiSchreiber(const QString& pfad)
    : datei_(std::make_unique<QSaveFile>(pfad))
{
    // Never write in place: a failure must leave the old game as it was.
    datei_->setDirectWriteFallback(false);
    ok_ = datei_->open(QIODevice::WriteOnly);
    if (!ok_)
        grund_ = QStringLiteral("Datei kann nicht angelegt werden");
    puffer_.reserve(kBlockSaetze * kGameRecordLaenge);
}

SpielDateiSchreiber::~SpielDateiSchreiber()
{
    if (datei_)
        datei_->cancelWriting();
}

void SpielDateiSchreiber::schreiben(QByteArrayView satz)
{
    if (!ok_)
        return;
    const qsizetype laenge = std::min<qsizetype>(satz.size(), kGameRecordLaenge);
    puffer_.append(satz.data(), laenge);
    if (laenge < kGameRecordLaenge)
        puffer_.append(kGameRecordLaenge - laenge, ' ');
    ++anzahl_;
    if (puffer_.size() >= kBlockSaetze * kGameRecordLaenge)
        blockSchreiben();
}

void SpielDateiSchreiber::bloecke(QByteArrayView saetze)
{
    if (!ok_ || !blockSchreiben())
        return;
    const qint64 n = saetze.size() / kGameRecordLaenge;
    if (n > 0 && datei_->write(saetze.data(), n * kGameRecordLaenge) != n * kGameRecordLaenge) {
        ok_ = false;
        grund_ = QStringLiteral("Schreibfehler, eventuell ist der Datenträger voll");
        return;
    }
    anzahl_ += n;
}

bool SpielDateiSchreiber::blockSchreiben()
{
    if (ok_ && !puffer_.isEmpty() && datei_->write(puffer_) != puffer_.size()) {
        ok_ = false;
        grund_ = QStringLiteral("Schreibfehler, eventuell ist der Datenträger voll");
    }
    puffer_.clear();
    return ok_;
}

bool SpielDateiSchreiber::abschliessen(QString* fehler)
{
    // flush() before commit(): commit() alone did not notice a failed last write.
    if (blockSchreiben() && (!datei_->flush() || !datei_->commit())) {
        ok_ = false;
        grund_ = QStringLiteral("Schreibfehler, eventuell ist der Datenträger voll");
    }
    if (!ok_) {
        datei_->cancelWriting();
        if (fehler)
            *fehler = grund_;
    }
    datei_.reset();
    const bool erfolg = ok_;
    ok_ = false;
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
