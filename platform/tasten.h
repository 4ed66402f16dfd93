#pragma once
// Key presses: Enter, and entry boxes that take only some characters.
#include <QChar>
#include <QEvent>
#include <QKeyEvent>
#include <QStringView>

namespace platform {

// Return on the main keyboard or Enter on the keypad: both confirm.
inline bool istEnter(int taste)
{
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

// Whether `e` is a press of Return or Enter.
inline bool enterGedrueckt(const QEvent* e)
{
    return e->type() == QEvent::KeyPress && istEnter(static_cast<const QKeyEvent*>(e)->key());
}

// The printable character a key press types, or a null QChar for the editing
// and control keys, which keep their meaning in every box: the arrows, Delete
// (it carries the text 0x7f), Backspace (0x08), Return, Tab and Escape.
inline QChar getipptesZeichen(const QKeyEvent& k)
{
    const QString t = k.text();
    return !t.isEmpty() && t[0].isPrint() ? t[0] : QChar();
}

// Whether a box that takes only the digits 0 to 9 and the characters `auch`
// drops this key press. Boxes that drop Backspace as well say so themselves.
inline bool fremdeTaste(const QKeyEvent& k, QStringView auch = {})
{
    const QChar c = getipptesZeichen(k);
    return !c.isNull() && !(c >= u'0' && c <= u'9') && !auch.contains(c);
}

} // namespace platform
