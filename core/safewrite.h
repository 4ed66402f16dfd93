#pragma once
// The one way a whole file is rewritten: into a temporary file beside it, then
// renamed over the old one, so that a crash never leaves a half-written file.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

namespace core {

// The work file of one whole-file write, beside the file it replaces: without
// a name while it is written (where the file system allows it), then under a
// hidden name of the program's own (".zifferon-neu-XXXXXX"), which no user gives
// a file, renamed over the old file in one step. Only a kill right before that
// rename leaves it behind, and the start-up removes it by that name. Written
// like any QFile; until festschreiben() the old file stays as it was, and
// without it (or after verwerfen()) the work file goes.
class ErsatzDatei : public QFile {
public:
    explicit ErsatzDatei(const QString& ziel);
    ~ErsatzDatei() override;

    // Creates the work file, with the rights of the file it replaces. A
    // read-only old file is refused (WriteError), as is a folder without rights.
    bool oeffnen();
    // Writes what is buffered, closes and renames over the old file. flush()
    // is checked on its own first: a failed last write must never be renamed.
    bool festschreiben();
    void verwerfen();
    // The German reason after a failed oeffnen(), write, flush or festschreiben().
    QString fehlerText() const;

private:
    QString ziel_;
    // What QFile cannot hold itself: a refused old file or a failed rename.
    QFileDevice::FileError eigenerFehler_ = QFileDevice::NoError;
    QString arbeit_; // the work file's name once it has one, until the rename

};

// Test seam: called by festschreiben() right before its rename, when the work
// file has its name. Empty (the default): nothing.
void setVorDemUmbenennen(std::function<void()> naht);

// On failure `fehler` gets the German reason (dateiFehlerText).
bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

struct DateiInhalt {
    QString pfad;
    QByteArray inhalt;
};
// Files that belong together: every new file is written completely beside its
// old one before the first is renamed, so a failed write changes none of them
// and a crash leaves at most the moment between the renames. Renamed in the
// given order; when a later rename fails, the files already renamed get their
// old content back.
struct Umbenennen {
    // The renames as indices into the files, when a pair must keep a rule at
    // every moment (never more winners than draws); empty: the given order.
    // The new files are always written in the given order.
    std::vector<std::size_t> reihenfolge;
    // Called once, right before the first rename: the place to close what holds
    // the old files open. Not called when a new file could not be written.
    std::function<void()> vorher;
};
bool dateienSicherSchreiben(const std::vector<DateiInhalt>& dateien, QString* fehler = nullptr,
                            const Umbenennen& umbenennen = {});

// Test seam: asked before rename i (from 0, in rename order) of
// dateienSicherSchreiben, so rename 1 of a pair sees the moment between the two;
// false makes that rename fail. Empty (the default): every rename goes ahead.
void setUmbenennenPruefer(std::function<bool(std::size_t)> pruefer);

// The reason of a failed file operation as shown to the user: our German text,
// never the system's or Qt's English one.
QString dateiFehlerText(QFileDevice::FileError fehler);
// The reason after a write or flush of `datei` failed. A short write (the disk
// filled up during it) leaves Qt's error unset; it is a full disk.
QString schreibFehlerText(const QFileDevice& datei);

} // namespace core
