#pragma once
// The one way a whole file is rewritten: into a temporary file beside it, then
// renamed over the old one, so that a crash never leaves a half-written file.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace core {

// On failure `fehler` gets the German reason (dateiFehlerText).
bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

// The reason of a failed file operation as shown to the user: our German text,
// never the system's or Qt's English one.
QString dateiFehlerText(QFileDevice::FileError fehler);

} // namespace core
