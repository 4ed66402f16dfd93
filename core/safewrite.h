#pragma once
// The one way a whole file is rewritten: into a temporary file beside it, then
// renamed over the old one, so that a crash never leaves a half-written file.
#include <QByteArray>
#include <QString>

namespace core {

bool dateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

} // namespace core
