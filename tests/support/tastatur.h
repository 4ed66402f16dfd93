#pragma once
// Keys as a real keyboard sends them.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace testhilfe {

// Delete as a real keyboard sends it: with the text 0x7f, as an editing key.
inline void entfDruecken(QWidget* w)
{
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(w, &entf);
}

} // namespace testhilfe
