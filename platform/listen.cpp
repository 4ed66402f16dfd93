#include "platform/listen.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

namespace platform {

namespace {

// Tells the list's own row changes made by a key or by dragging the mouse from
// those made by the program, and reports each choice once.
class ListenWaechter : public QObject {
public:
    ListenWaechter(QListWidget* liste, QObject* kontext, std::function<void(int)> waehlen, ListenMaus maus)
        : QObject(kontext)
        , liste_(liste)
        , flaeche_(liste->viewport())
        , waehlen_(std::move(waehlen))
        , maus_(maus)
    {
        liste->installEventFilter(this);
        flaeche_->installEventFilter(this);
    }
    ~ListenWaechter() override
    {
        if (liste_)
            liste_->removeEventFilter(this);
        if (flaeche_)
            flaeche_->removeEventFilter(this);
    }

    // A change of the current row: a choice only while a moving key is handled.
    void zeileGeaendert(int zeile)
    {
        const bool taste = taste_;
        taste_ = false;
        if (taste && zeile >= 0)
            waehlen_(zeile);
    }

protected:
    // The list still sends events while it is being destroyed (its viewport is
    // hidden and deleted by ~QWidget, when it is no QListWidget any more): it is
    // compared as a QObject and used only while qobject_cast still finds a list.
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (objekt == liste_.data())
            tastenEreignis(e);
        else if (objekt == flaeche_.data()) {
            if (auto* liste = qobject_cast<QListWidget*>(liste_.data()))
                mausEreignis(*liste, e);
        }
        return false;
    }

private:
    void tastenEreignis(QEvent* e)
    {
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
    }

    // Dragging with the button held moves the highlight too. A click reports the
    // row it ends on; a drag that ends elsewhere (no click follows) or after the
    // press was reported reports the row it left highlighted.
    void mausEreignis(const QListWidget& liste, QEvent* e)
    {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            gedrueckt_ = m->button() == Qt::LeftButton;
            vorDruck_ = liste.currentRow();
            druckZeile_ = zeileBei(liste, m->position().toPoint());
        } else if (e->type() == QEvent::MouseButtonRelease && gedrueckt_) {
            gedrueckt_ = false;
            const int jetzt = liste.currentRow();
            if (jetzt < 0 || jetzt == vorDruck_)
                return; // the highlight is where it was: the press and the click say all
            const int loslassZeile = zeileBei(liste, static_cast<QMouseEvent*>(e)->position().toPoint());
            const bool melden = maus_ == ListenMaus::Druck ? jetzt != druckZeile_
                                                           : loslassZeile != druckZeile_ || loslassZeile < 0;
            if (melden)
                waehlen_(jetzt);
        }
    }

    static int zeileBei(const QListWidget& liste, const QPoint& p)
    {
        QListWidgetItem* i = liste.itemAt(p);
        return i ? liste.row(i) : -1;
    }

    // Keys the list itself moves the current row with. Others (Enter, Escape, F2, Delete)
    // go on to the window, whose handling may move the row without choosing anything.
    static bool bewegt(const QKeyEvent& k)
    {
        if (zeilenTaste(k.key()))
            return true;
        // Typing the start of an entry jumps to it.
        const QString text = k.text();
        return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()
            && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    QPointer<QObject> liste_;
    QPointer<QObject> flaeche_;
    std::function<void(int)> waehlen_;
    ListenMaus maus_;
    bool taste_ = false;
    bool gedrueckt_ = false;
    int vorDruck_ = -1;
    int druckZeile_ = -1;
};

} // namespace

void beiListenKlick(QListWidget* liste, QObject* kontext, std::function<void(int)> waehlen, ListenMaus maus)
{
    auto* waechter = new ListenWaechter(liste, kontext, waehlen, maus);
    if (maus == ListenMaus::Druck)
        QObject::connect(liste, &QListWidget::itemPressed, kontext,
                         [liste, waehlen](QListWidgetItem* i) { waehlen(liste->row(i)); });
    else
        QObject::connect(liste, &QListWidget::itemClicked, kontext,
                         [liste, waehlen](QListWidgetItem* i) { waehlen(liste->row(i)); });
    // The guard is the context: it goes with `kontext`, and no signal reaches it afterwards.
    QObject::connect(liste, &QListWidget::currentRowChanged, waechter, [waechter](int zeile) { waechter->zeileGeaendert(zeile); });
}

void festeZeilen(QListWidget* liste, int zeichen, const QString& farbe)
{
    liste->setUniformItemSizes(true);
    const QString farbeStil = farbe.isEmpty() ? QString() : QStringLiteral("color: %1; ").arg(farbe);
    liste->setStyleSheet(QStringLiteral("QListWidget { %1font-family: monospace; }").arg(farbeStil));
    QFont fest = liste->font();
    fest.setFamily(QStringLiteral("monospace"));
    fest.setStyleHint(QFont::TypeWriter);
    liste->setMinimumWidth(QFontMetrics(fest).horizontalAdvance(QString(zeichen, QLatin1Char('0')))
                           + liste->verticalScrollBar()->sizeHint().width() + 2 * liste->frameWidth());
}

bool zeilenTaste(int taste)
{
    switch (taste) {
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
        return false;
    }
}

} // namespace platform
