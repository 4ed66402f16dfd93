#include "platform/tastenhalten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The last event of one key.
struct Taste {
    QElapsedTimer seit; // since that event
    ulong zeit = 0;     // its server time (0: the event carried none)
    bool unten = false; // it was a press: the key is down, however long ago
};

QHash<int, Taste>& tasten()
{
    static QHash<int, Taste> t;
    return t;
}

// The last press, answered anew when the same event is passed on to a parent.
struct Druck {
    bool gilt = false;
    int taste = 0;
    bool markiert = false;
    ulong zeit = 0;
    bool wiederholt = false;
};
Druck letzterDruck;

// Whether `t`, the key's last event, came less than a real pause ago by the clock here.
bool kurzNach(const Taste& t)
{
    return t.seit.isValid() && t.seit.elapsed() < kEchtePauseMs;
}

// Whether press `k` repeats its key, whose last event was `t`. The server's times
// tell: after a release, only the server's own pair is a repeat (a person needs
// tens of ms to press again); after a press with no release between (the release
// went to another program), a press within a real pause. The clock here counts
// when the events were read, later on a loaded machine, so it has no say. A press
// without the server's time was made by a program: its mark alone tells.
bool wiederholt(const Taste& t, const QKeyEvent* k)
{
    const ulong jetzt = k->timestamp();
    if (!t.seit.isValid() || t.zeit == 0 || jetzt == 0)
        return k->isAutoRepeat();
    const auto abstand = static_cast<quint32>(jetzt - t.zeit);
    return abstand < static_cast<quint32>(t.unten ? kEchtePauseMs : kPaarMs + 1);
}

// Notes key event `k` and tells whether it is a press that repeats a held key.
bool sehen(const QKeyEvent* k)
{
    Taste& t = tasten()[k->key()];
    if (k->type() == QEvent::KeyRelease) {
        letzterDruck.gilt = false;
        t.seit.start();
        t.zeit = k->timestamp();
        t.unten = false;
        return false;
    }
    const Druck& l = letzterDruck;
    if (l.gilt && l.taste == k->key() && l.markiert == k->isAutoRepeat() && l.zeit == k->timestamp())
        return l.wiederholt;
    const bool w = wiederholt(t, k);
    t.seit.start();
    t.zeit = k->timestamp();
    t.unten = true;
    letzterDruck = {true, k->key(), k->isAutoRepeat(), k->timestamp(), w};
    return w;
}

bool tastenEreignis(const QEvent* e)
{
    return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
}

// Delivers press `k`, judged fresh, to `ziel` without Qt's repeat mark, in place of
// the marked original (a button ignores a marked Space press); true when it did.
bool unmarkiertZustellen(QObject* ziel, QKeyEvent* k)
{
    if (k->type() != QEvent::KeyPress || !k->isAutoRepeat())
        return false;
    QKeyEvent frisch(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                     k->nativeModifiers(), k->text(), false, k->count(), k->device());
    frisch.setTimestamp(k->timestamp());
    // The copy is the same press: asked for it, the same answer.
    letzterDruck.markiert = false;
    QCoreApplication::sendEvent(ziel, &frisch);
    // The copy went the whole way, to the parents too where nobody took it: the
    // original ends here, or Qt would hand it on to the parent a second time.
    k->accept();
    return true;
}

class Verfolger : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        if (tastenEreignis(e) && !sehen(static_cast<const QKeyEvent*>(e)))
            return unmarkiertZustellen(ziel, static_cast<QKeyEvent*>(e));
        return QObject::eventFilter(ziel, e);
    }
};

} // namespace

namespace {
QObject* verfolger = nullptr;
} // namespace

void tastenVerfolgen()
{
    if (verfolger || !qApp)
        return;
    verfolger = new Verfolger(qApp);
    qApp->installEventFilter(verfolger);
}

void tastenVergessen()
{
    delete verfolger;
    verfolger = nullptr;
    tasten().clear();
    letzterDruck = {};
}

bool tasteWiederholt(const QKeyEvent* e)
{
    return tastenEreignis(e) && sehen(e);
}

class GehalteneTastenSperre::Filter : public QObject {
public:
    Filter(QWidget* fenster, QSet<int> gesperrt) : fenster_(fenster), gesperrt_(std::move(gesperrt)) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        if (!tastenEreignis(e) || gesperrt_.isEmpty() || !imFenster(ziel))
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!gesperrt_.contains(k->key()))
            return false;
        // Filters installed later run first: the key is noted here as well.
        const bool wiederholt = sehen(k);
        if (k->type() == QEvent::KeyPress && !wiederholt) {
            gesperrt_.remove(k->key());
            return unmarkiertZustellen(ziel, k);
        }
        return true;
    }

private:
    bool imFenster(QObject* ziel) const
    {
        if (auto* w = qobject_cast<QWidget*>(ziel))
            return w->window() == fenster_;
        return ziel == fenster_->windowHandle();
    }

    QWidget* fenster_;
    QSet<int> gesperrt_;
};

GehalteneTastenSperre::GehalteneTastenSperre(QWidget* fenster)
{
    // A key down is held however long ago it was pressed: the keyboard's first
    // repeat may come later than a real pause, and work started by the press may
    // take longer. A key let go a moment ago may be half of an unmarked repeat.
    // A key whose release went elsewhere stays down here, but its next press is
    // long after its last event and so reaches the box.
    QSet<int> gehalten;
    for (auto it = tasten().cbegin(); it != tasten().cend(); ++it)
        if (it.value().unten || kurzNach(it.value()))
            gehalten.insert(it.key());
    filter_ = new Filter(fenster, std::move(gehalten));
    if (qApp)
        qApp->installEventFilter(filter_);
}

GehalteneTastenSperre::~GehalteneTastenSperre()
{
    delete filter_;
}

} // namespace platform
