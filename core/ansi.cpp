/*
 * Converts between QString and Windows-1252 bytes, and fits text into fixed-width byte fields;
 * that encoding has one byte per character, so cutting bytes never splits a character.
 */
#include "core/ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace core {

QString ansiZuText(QByteArrayView bytes)
{
    QStringDecoder dec("windows-1252");
    return dec(bytes);
}

QByteArray textZuAnsi(const QString& text)
{
    QStringEncoder enc("windows-1252");
    return enc(text);
}

QByteArray feldText(const QString& text, int breite)
{
    QByteArray b = textZuAnsi(text).left(breite);
    if (b.size() < breite)
        b.append(breite - b.size(), ' ');
    return b;
}

} // namespace core
