#include "platform/listen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>

namespace platform {

namespace {

// Marks the time a key press is being handled by the list, so that a change of
// the current row can be told from one made by the mouse or by the program.
class TastenWaechter : public QObject {
public:
    TastenWaechter(QListWidget* liste, QObject* kontext)
        : QObject(kontext)
        , liste_(liste)
    {
        liste->installEventFilter(this);
    }
    ~TastenWaechter() override
    {
        if (liste_)
            liste_->removeEventFilter(this);
    }

    // True once for the row change caused by the key press under way.
    bool tasteVerbrauchen()
    {
        const bool war = taste_;
        taste_ = false;
        return war;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (objekt != liste_)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            taste_ = bewegt(*static_cast<QKeyEvent*>(e));
            break;
        case QEvent::KeyRelease:
        case QEvent::FocusOut:
        case QEvent::Hide:
            taste_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Keys the list itself moves the current row with. Others (Enter, Escape, F2, Delete)
    // go on to the window, whose handling may move the row without choosing anything.
    static bool bewegt(const QKeyEvent& k)
    {
        switch (k.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            break;
        }
        // Typing the start of an entry jumps to it.
        const QString text = k.text();
        return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()
            && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    QPointer<QListWidget> liste_;
    bool taste_ = false;
};

} // namespace

void beiListenKlick(QListWidget* liste, QObject* kontext, std::function<void(int)> waehlen, ListenMaus maus)
{
    auto* waechter = new TastenWaechter(liste, kontext);
    if (maus == ListenMaus::Druck)
        QObject::connect(liste, &QListWidget::itemPressed, kontext,
                         [liste, waehlen](QListWidgetItem* i) { waehlen(liste->row(i)); });
    else
        QObject::connect(liste, &QListWidget::itemClicked, kontext,
                         [liste, waehlen](QListWidgetItem* i) { waehlen(liste->row(i)); });
    // The guard is the context: it goes with `kontext`, and no signal reaches it afterwards.
    QObject::connect(liste, &QListWidget::currentRowChanged, waechter, [waechter, waehlen](int zeile) {
        if (waechter->tasteVerbrauchen() && zeile >= 0)
            waehlen(zeile);
    });
}

} // namespace platform
