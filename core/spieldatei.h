#pragma once
// Saved games ("/Spiele/" prefix name ".dat"): files of 14-byte GameRecords
// without header. Games can be large (the full 45-number system holds
// 8,145,060 tips, 114 MB), so they are read and written in blocks, never held
// whole unless a window chooses to.
#include "core/records.h"
#include "core/safewrite.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace core {

// Path of a listed game ("AT_name", prefix included) in the current program folder.
QString spielDateiPfad(const QString& eintrag);
// Path of an own system ("AT_124-507") in the current program folder.
QString fremdSystemPfad(const QString& name);

// Opens `datei` (its name set) for reading only: a file the user may read but
// not write opens as any other. false with the German reason ("Keine
// Leserechte", "Datei nicht gefunden", "Keine Datei" for a folder ...).
bool lesenOeffnen(QFile& datei, QString* grund = nullptr);

// A name the user typed for a game: letters and digits only, so that it can
// never reach outside "/Spiele/" nor hide an extension.
bool spielNameGueltig(const QString& name);

// Reading a saved game: random access by tip number and streaming in blocks.
class SpielDatei {
public:
    SpielDatei() = default;
    // Opens an existing game for reading. false when it cannot, with the
    // message naming the game, the reason and the file.
    bool oeffnen(const QString& pfad, QString* fehler = nullptr);
    void schliessen();
    bool offen() const { return datei_.isOpen(); }
    const QString& pfad() const { return pfad_; }
    // The game as its list shows it ("AT_Woche").
    QString name() const;

    // Whole records only; a trailing partial record is never read.
    qint64 anzahl() const;
    // Tip n (from 1); an empty record (14 blanks) when n is outside 1..anzahl().
    GameRecord lesen(qint64 n);
    // Up to `wieviele` records from tip n on, as consecutive 14-byte records.
    QByteArray block(qint64 n, qint64 wieviele);
    // The same into `puffer`, which keeps its memory from block to block;
    // returns the number of whole records read (0 when none could be).
    qint64 block(qint64 n, qint64 wieviele, QByteArray& puffer);

    // How a pass over the tips ended.
    enum class Durchgang { Vollstaendig, Angehalten, Lesefehler };
    // Calls `je` for the tips in order, block by block (number of the block's
    // first tip, its whole 14-byte records, how many), read into one buffer
    // that keeps its memory from block to block; stops early when `je` returns false.
    Durchgang fuerJedenBlock(const std::function<bool(qint64 n, const char* saetze, qint64 anzahl)>& je,
                             qint64 blockSaetze = 65536);
    // Calls `je` for every tip in order (tip number, its 14 bytes), reading in
    // blocks; stops early when `je` returns false. Returns whether all were seen.
    bool fuerJedenTipp(const std::function<bool(qint64 n, QByteArrayView satz)>& je,
                       qint64 blockSaetze = 65536);
    // The message for a game that could not be read to its end.
    QString leseFehler() const;

private:
    QFile datei_;
    QString pfad_;
};

// Records of one length collected and written in blocks to a file open for
// writing (a game, a work file). The first failure is kept with its reason and
// every later write is skipped, so a writer reports it once at the end.
class SatzBlockSchreiber {
public:
    // `schreibFehler`: the reason kept when a write does not reach the file.
    SatzBlockSchreiber(QFileDevice& datei, int satzLaenge, QString schreibFehler);
    // The reason made from the file at the moment a write failed.
    SatzBlockSchreiber(QFileDevice& datei, int satzLaenge, std::function<QString(const QFileDevice&)> schreibFehler);
    bool ok() const { return ok_; }
    const QString& grund() const { return grund_; }
    qint64 anzahl() const { return anzahl_; }
    // Keeps `grund` unless a failure is kept already; nothing is written after it.
    void scheitern(const QString& grund);
    // One record of satzLaenge bytes.
    void schreiben(const char* satz)
    {
        if (!ok_)
            return;
        puffer_.append(satz, laenge_);
        ++anzahl_;
        if (puffer_.size() >= kBlockSaetze * laenge_)
            leeren();
    }
    // `n` whole records at once, after the collected ones.
    void bloecke(const char* saetze, qint64 n);
    // Writes the collected records; false once anything failed.
    bool leeren();

    static constexpr qint64 kBlockSaetze = 65536; // 896 KB of game records per write

private:
    QFileDevice& datei_;
    const int laenge_;
    const std::function<QString(const QFileDevice&)> schreibFehler_;
    QByteArray puffer_;
    qint64 anzahl_ = 0;
    bool ok_ = true;
    QString grund_;
};

// Writes a whole game through a temporary file and a rename: the old file (if
// any) stays until abschliessen() succeeds. Records are collected in blocks.
class SpielDateiSchreiber {
public:
    explicit SpielDateiSchreiber(const QString& pfad);
    ~SpielDateiSchreiber(); // without abschliessen() nothing replaces the old file

    bool offen() const { return saetze_.ok(); }
    void schreiben(QByteArrayView satz); // one 14-byte record
    void schreiben(const GameRecord& satz) { schreiben(QByteArrayView(satz.gameTip)); }
    // Whole 14-byte records at once (a block of a copy); a partial record at the end is dropped.
    void bloecke(QByteArrayView saetze);
    qint64 geschrieben() const { return saetze_.anzahl(); }
    // Writes what is left, then puts the file in place. false (with a German reason) on any failure.
    bool abschliessen(QString* fehler = nullptr);

private:
    std::unique_ptr<ErsatzDatei> datei_;
    SatzBlockSchreiber saetze_; // writes into *datei_; failed for good once datei_ is gone
};

// A whole game from records in memory.
bool spielSpeichern(const QString& pfad, const std::vector<GameRecord>& tipps, QString* fehler = nullptr);

// The German message for a game that could not be written.
QString spielNichtGespeichert(const QString& name, const QString& grund);

} // namespace core
