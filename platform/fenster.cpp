/*
 * Keeps a static map from names to entries, each with a factory, the neuBeiModal flag and at most
 * one live window held by a QPointer, so a deleted window reads as null and is rebuilt on the next
 * opening. erzeugen builds the window only when the entry has none. fensterZeigen shows it without
 * blocking. fensterModal either runs a QDialog's own exec or a local event loop that ends when the
 * window is hidden or destroyed.
 */
#include "platform/fenster.h"

#include "core/module1.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMap>
#include <QPointer>

#include <algorithm>

namespace platform {

namespace {
struct Eintrag {
    FensterFabrik fabrik;
    bool neuBeiModal = false;
    QPointer<QWidget> fenster;
};
QMap<QString, Eintrag>& verzeichnis()
{
    static QMap<QString, Eintrag> v;
    return v;
}

// Emits when the watched window is hidden or destroyed.
class Beobachter : public QObject {
public:
    Beobachter(QWidget* w, QEventLoop* schleife) : schleife_(schleife) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            schleife_->quit();
        return QObject::eventFilter(o, e);
    }

private:
    QEventLoop* schleife_;
};

QWidget* erzeugen(Eintrag& e)
{
    if (!e.fenster) {
        e.fenster = e.fabrik();
        // Closing this window does not count towards quitting the application when the last window
        // closes.
        e.fenster->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return e.fenster;
}
} // namespace

void fensterRegistrieren(const QString& name, FensterFabrik fabrik, bool neuBeiModal)
{
    Eintrag& e = verzeichnis()[name];
    e.fabrik = std::move(fabrik);
    e.neuBeiModal = neuBeiModal;
}

bool fensterRegistriert(const QString& name)
{
    return verzeichnis().contains(name);
}

QStringList registrierteFenster()
{
    QStringList namen = verzeichnis().keys();
    // QMap yields its keys sorted as text, so "Form10" comes before "Form2". A stable sort by
    // length puts "Form2" first and keeps names of equal length in text order.
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString& a, const QString& b) { return a.size() < b.size(); });
    return namen;
}

QWidget* offenesFenster(const QString& name)
{
    auto it = verzeichnis().find(name);
    return it == verzeichnis().end() ? nullptr : it->fenster.data();
}

QWidget* fensterZeigen(const QString& name)
{
    auto it = verzeichnis().find(name);
    if (it == verzeichnis().end())
        return nullptr;
    QWidget* w = erzeugen(*it);
    w->setWindowModality(Qt::NonModal);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void fensterModal(const QString& name)
{
    auto it = verzeichnis().find(name);
    if (it == verzeichnis().end())
        return;
    if (it->neuBeiModal && it->fenster) {
        // A window opened without blocking is closed first (it may refuse, then it
        // stays in front), so that the modal opening starts it afresh.
        QPointer<QWidget> alt = it->fenster;
        if (alt->isVisible() && !alt->close()) {
            alt->raise();
            alt->activateWindow();
            return;
        }
        // If close deleted the window already, the QPointer is null and this deletes nothing.
        // Either way the entry is left empty, so erzeugen builds a fresh window.
        delete alt.data();
    }
    QPointer<QWidget> w = erzeugen(*it);
    // Copied before the loop: the iterator must not be used after it, since the map may be cleared
    // meanwhile.
    const bool neu = it->neuBeiModal;
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
        d->exec();
    } else {
        QEventLoop schleife;
        Beobachter b(w, &schleife);
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        w->raise();
        w->activateWindow();
        // A window deleted during the loop also ends it, so the call cannot block forever.
        QObject::connect(w, &QObject::destroyed, &schleife, &QEventLoop::quit);
        schleife.exec();
        // A window that lives on is made non-blocking again for later openings.
        if (w)
            w->setWindowModality(Qt::NonModal);
    }
    if (neu && w)
        w->deleteLater();
}

void alleFensterSchliessen()
{
    for (Eintrag& e : verzeichnis()) {
        if (QWidget* w = e.fenster.data()) {
            // The entry is emptied before closing, so any later opening builds a new window, even
            // while this one still awaits deletion.
            e.fenster = nullptr;
            w->close();
            // Later, not now: this may run inside one of these windows' own handlers
            // (the fatal-error exit), which must not return into a deleted window.
            w->deleteLater();
        }
    }
}

void fensterVerzeichnisLeeren()
{
    // The pointers are gathered first, because clear destroys the entries and their QPointers.
    QList<QPointer<QWidget>> offen;
    for (Eintrag& e : verzeichnis())
        if (e.fenster)
            offen.append(e.fenster);
    verzeichnis().clear();
    for (const QPointer<QWidget>& w : offen) {
        if (w)
            w->close();
        delete w.data(); // null when closing deleted it already
    }
}

void ziehungZeigen(int n)
{
    core::modul().anzeigeZiehung = static_cast<std::int16_t>(n);
    fensterModal(QStringLiteral("Form7"));
    core::modul().anzeigeZiehung = 0;
}

QString fensterTitel(const QString& text)
{
    return text + core::modul().spielTitel;
}

} // namespace platform
