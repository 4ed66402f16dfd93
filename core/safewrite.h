#pragma once
// The one way a whole file is rewritten: into a temporary file beside it, then
// renamed over the old one, so that a crash never leaves a half-written file.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

namespace core {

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
