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
bool dateienSicherSchreiben(const std::vector<DateiInhalt>& dateien, QString* fehler = nullptr);

// Test seam: asked before rename i (from 0) of dateienSicherSchreiben; false
// makes that rename fail. Empty (the default): every rename goes ahead.
void setUmbenennenPruefer(std::function<bool(std::size_t)> pruefer);

// The reason of a failed file operation as shown to the user: our German text,
// never the system's or Qt's English one.
QString dateiFehlerText(QFileDevice::FileError fehler);
// The reason after a write or flush of `datei` failed. A short write (the disk
// filled up during it) leaves Qt's error unset; it is a full disk.
QString schreibFehlerText(const QFileDevice& datei);

} // namespace core
