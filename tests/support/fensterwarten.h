#pragma once
// Windows a test waits for. A window is shown before the window system
// activates it and gives it its focus, and on a loaded machine the gap is
// long: keys wait for the focus. Modal windows a step opens in its own event
// loop (exec()) are answered from a timer that waits for the control it needs;
// a window never answered fails the test and is closed, so that the step
// returns instead of waiting for good.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <type_traits>
#include <utility>

namespace testhilfe {

// The shown modal window in front when it is a T, else none.
template <typename T = QWidget> T* modalesFenster()
{
    auto* m = qobject_cast<T*>(QApplication::activeModalWidget());
    return m && m->isVisible() ? m : nullptr;
}

// Waits until `w` is the active window, where a keyboard's keys go (its focus
// is set then); false when it is gone or did not become active within `ms`.
inline bool aktivAbwarten(QWidget* w, int ms = 10000)
{
    QPointer<QWidget> p(w);
    return QTest::qWaitFor([&] { return !p || p->isActiveWindow(); }, ms) && p;
}

// Ends a modal window's loop without asking it: a dialog is rejected, any other window closed or hidden.
inline void modalSchliessen(QWidget* m)
{
    if (!m)
        return;
    if (auto* d = qobject_cast<QDialog*>(m)) {
        d->done(QDialog::Rejected);
        return;
    }
    m->close();
    if (m->isVisible())
        m->hide();
}

// Answers the modal window that opens while it lives (one open before it is
// not taken for it). Every 10 ms `antwort` is called with the window in front,
// until it returns true; it returns false while what it needs is not there yet
// (the focus, a button, the right kind of window). An answer of type void is
// done at the first call. A window not answered within `frist` ms, or still
// open `frist` ms after its answer, fails the test and is closed; from then on
// every new modal window is closed. No window at all by the end fails the test
// unless `nurWennOffen`.
class ModalAntwort {
public:
    static constexpr int kFrist = 30000;

    template <typename F>
    explicit ModalAntwort(F antwort, int frist = kFrist, bool nurWennOffen = false)
        : vorher_(QApplication::activeModalWidget()), frist_(frist), nurWennOffen_(nurWennOffen)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, QWidget*>>)
            antwort_ = [a = std::move(antwort)](QWidget* m) mutable {
                a(m);
                return true;
            };
        else
            antwort_ = std::move(antwort);
        QObject::connect(&takt_, &QTimer::timeout, [this] { ticken(); });
        takt_.start(10);
    }
    ~ModalAntwort()
    {
        takt_.stop();
        if (!beantwortet_ && !gescheitert_ && !nurWennOffen_)
            ADD_FAILURE() << "no modal window opened";
    }
    bool beantwortet() const { return beantwortet_; }
    ModalAntwort(const ModalAntwort&) = delete;
    ModalAntwort& operator=(const ModalAntwort&) = delete;

private:
    QWidget* neuesModal() const
    {
        QWidget* m = QApplication::activeModalWidget();
        return m && m != vorher_.data() && m->isVisible() ? m : nullptr;
    }
    void aufgeben(const char* warum, QWidget* m)
    {
        ADD_FAILURE() << warum << ": " << qPrintable(m->objectName()) << " \"" << qPrintable(m->windowTitle())
                      << "\" closed after " << frist_ << " ms";
        gescheitert_ = true;
        modalSchliessen(m);
    }
    void ticken()
    {
        QWidget* m = neuesModal();
        if (gescheitert_) {
            modalSchliessen(m);
            return;
        }
        if (beantwortet_) {
            if (!offen_ || !offen_->isVisible())
                takt_.stop();
            else if (uhr_.hasExpired(frist_))
                aufgeben("modal window still open after its answer", offen_);
            return;
        }
        if (!m)
            return;
        if (offen_ != m) {
            offen_ = m;
            uhr_.start();
        }
        // Qt does not fire this timer again while an answer runs a loop of its own.
        if (antwort_(m)) {
            beantwortet_ = true;
            uhr_.start();
        } else if (offen_ && uhr_.hasExpired(frist_)) {
            aufgeben("modal window not answered", offen_);
        }
    }

    std::function<bool(QWidget*)> antwort_;
    QPointer<QWidget> vorher_;
    QPointer<QWidget> offen_;
    QElapsedTimer uhr_;
    QTimer takt_;
    int frist_;
    bool nurWennOffen_;
    bool beantwortet_ = false;
    bool gescheitert_ = false;
};

} // namespace testhilfe
