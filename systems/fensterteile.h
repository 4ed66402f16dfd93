#pragma once
// The controls the system windows build from, by object name.
#include <QKeyEvent>
#include <QPushButton>
#include <QString>

namespace systems::teile {

// "name_i", as control arrays are named.
inline QString arrayName(const char* name, int i)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(i);
}

// Whether a key pressed in a digits-only box gets through: an ASCII digit, an
// editing key without text (the arrows) or Delete, which carries the text 0x7f.
// Backspace and every other character are dropped.
inline bool zifferOderBearbeitung(const QKeyEvent* k)
{
    const QString t = k->text();
    const bool ziffer = t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128;
    return ziffer || (t.isEmpty() && k->key() != Qt::Key_Backspace) || k->key() == Qt::Key_Delete;
}

} // namespace systems::teile
