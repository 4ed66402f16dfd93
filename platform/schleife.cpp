#include "platform/schleife.h"

#include "platform/meldung.h"
#include "platform/tastenhalten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

LangeSchleife::LangeSchleife(bool mitSanduhr) : sanduhr_(mitSanduhr)
{
    dialogBeimStart_ = QApplication::activeModalWidget();
    qApp->installEventFilter(this);
    if (sanduhr_)
        sanduhr(1);
    uhr_.start();
}

LangeSchleife::~LangeSchleife()
{
    qApp->removeEventFilter(this);
    if (sanduhr_)
        sanduhr(2);
}

bool LangeSchleife::eventFilter(QObject* ziel, QEvent* e)
{
    // Every key event is noted, the swallowed ones too: the repeats of an Escape
    // still held after "Nein" must be known as such.
    const bool taste = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    const bool wiederholt = taste && tasteWiederholt(static_cast<QKeyEvent*>(e));
    if (fragt_ || gehoertZuNeuemDialog(ziel))
        return QObject::eventFilter(ziel, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        // Only a fresh Escape asks.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && !wiederholt)
            escape_ = true;
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
    case QEvent::ContextMenu:
        return true;
    default:
        return QObject::eventFilter(ziel, e);
    }
}

// A modal dialog opened while the loop runs (a message box, say) takes its input
// as usual; the windows that were there before it take none.
bool LangeSchleife::gehoertZuNeuemDialog(QObject* ziel) const
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == dialogBeimStart_)
        return false;
    if (ziel == dialog->windowHandle())
        return true;
    auto* w = qobject_cast<QWidget*>(ziel);
    return w && (w == dialog || dialog->isAncestorOf(w));
}

void LangeSchleife::aktualisieren()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    uhr_.restart();
}

bool LangeSchleife::abbrechen()
{
    if (uhr_.elapsed() >= 40)
        aktualisieren();
    if (!escape_)
        return false;
    escape_ = false;
    fragt_ = true;
    if (sanduhr_)
        sanduhr(2);
    const bool ja = abbrechenFrage() == Yes;
    if (sanduhr_)
        sanduhr(1);
    fragt_ = false;
    return ja;
}

} // namespace platform
