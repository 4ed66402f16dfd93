#pragma once
// Windows-1252 text of the record files and the text files of the program.
#include <QByteArray>
#include <QString>

namespace core {

QString ansiZuText(QByteArrayView bytes);
QByteArray textZuAnsi(const QString& text);
// Left-aligned, blank-padded to exactly `breite` bytes; a longer text is cut.
QByteArray feldText(const QString& text, int breite);

} // namespace core
