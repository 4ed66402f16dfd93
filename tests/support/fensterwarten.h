#pragma once
// Windows a test waits for. A window is shown before the window system
// activates it and gives it its focus, and on a loaded machine the gap is
// long: keys wait for the focus. Modal windows a step opens in its own event
// loop (exec()) are answered from a timer that waits for the control it needs;
// a window the answer does not expect fails the test and is closed, so that the
// step returns. No wait here has a limit of its own: how long the window
// system takes depends on the machine, and CTest's limit or the whole-program
// run's ends a hang; after a minute a wait names on stderr what it waits for.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QWindow>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <source_location>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace testhilfe {

// The shown modal window in front when it is a T, else none.
template <typename T = QWidget> T* modalesFenster()
{
    auto* m = qobject_cast<T*>(QApplication::activeModalWidget());
    return m && m->isVisible() ? m : nullptr;
}

// How a test names a window in its failures: kind, object name and title.
inline std::string fensterText(const QWidget* w)
{
    if (!w)
        return "(gone)";
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \""
        + w->windowTitle().toStdString() + "\"";
}

// After this long a wait writes one line on stderr: not a limit, the wait goes
// on; the line tells the log of a run that CTest or the whole-program limit
// ends what the test waited for.
inline int& warteHinweisMs()
{
    static int ms = 60000;
    return ms;
}

// The waits' clock: how long a wait has waited. The tests of the waits move
// it on (uhrVorstellen) instead of waiting, to see that no wait gives up
// however long the window system takes.
inline qint64& uhrVorlaufMs()
{
    static qint64 ms = 0;
    return ms;
}

inline void uhrVorstellen(qint64 ms)
{
    uhrVorlaufMs() += ms;
}

class Wartezeit {
public:
    void start()
    {
        uhr_.start();
        vorlauf_ = uhrVorlaufMs();
    }
    qint64 elapsed() const { return uhr_.elapsed() + uhrVorlaufMs() - vorlauf_; }
    bool hasExpired(qint64 ms) const { return elapsed() > ms; }

private:
    QElapsedTimer uhr_;
    qint64 vorlauf_ = 0;
};

// That line: the running test, what it waits for and how long so far.
inline void warteHinweis(const std::string& worauf, qint64 ms)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "still waiting, %lld s so far, in %s%s%s, for %s\n", static_cast<long long>(ms / 1000),
                 test ? test->test_suite_name() : "no test", test ? "." : "", test ? test->name() : "", worauf.c_str());
    std::fflush(stderr);
}

// Handles events until `bedingung` holds, however long that takes; `worauf`
// names it in the line of a long wait, beside the caller's place.
template <typename F>
void abwarten(F&& bedingung, const std::string& worauf = "a condition",
              std::source_location wo = std::source_location::current())
{
    Wartezeit uhr;
    uhr.start();
    bool hingewiesen = false;
    while (!bedingung()) {
        QTest::qWait(10);
        if (!hingewiesen && uhr.hasExpired(warteHinweisMs())) {
            hingewiesen = true;
            warteHinweis(worauf + " (" + wo.file_name() + ":" + std::to_string(wo.line()) + ")", uhr.elapsed());
        }
    }
}

// Waits until `w` is the active window, where a keyboard's keys go (its focus
// is set then); false when it is gone, or at once when it was never shown.
inline bool aktivAbwarten(QWidget* w, std::source_location wo = std::source_location::current())
{
    QPointer<QWidget> p(w);
    if (!p || !p->window()->windowHandle())
        return false;
    abwarten([&] { return !p || p->isActiveWindow(); }, "window " + fensterText(p->window()) + " to become active", wo);
    return p;
}

// Waits until the window of `w` is on the screen, so that it is laid out and
// paints; false when it is gone, or at once when it was never shown.
inline bool sichtbarAbwarten(QWidget* w, std::source_location wo = std::source_location::current())
{
    QPointer<QWidget> p(w);
    if (!p || !p->window()->windowHandle())
        return false;
    abwarten([&] { return !p || !p->window()->windowHandle() || p->window()->windowHandle()->isExposed(); },
             "window " + fensterText(p->window()) + " to be shown", wo);
    return p && p->window()->windowHandle();
}

// Ends a modal window's loop without asking it: a dialog is rejected, any other
// window closed. Both go through a Close event, which a filter may eat (a long
// loop's, say, that fails to let the window's input through): what is still
// shown then is hidden, which ends its loop without any event.
inline void modalSchliessen(QWidget* m)
{
    QPointer<QWidget> p(m);
    if (!p)
        return;
    if (auto* d = qobject_cast<QDialog*>(m))
        d->done(QDialog::Rejected);
    else
        m->close();
    if (p && p->isVisible())
        p->hide();
}

// The modal window an answer is meant for: of a kind (the class it is or
// derives from), by its object name or by its title. Another window in front
// fails the test and is closed, instead of taking the answer.
class Erwartet {
public:
    template <typename T> static Erwartet art()
    {
        if constexpr (requires { T::staticMetaObject; })
            return {T::staticMetaObject.className(), [](const QWidget* w) { return dynamic_cast<const T*>(w) != nullptr; }};
        else
            return {typeid(T).name(), [](const QWidget* w) { return dynamic_cast<const T*>(w) != nullptr; }};
    }
    static Erwartet name(const QString& n)
    {
        return {"named " + n.toStdString(), [n](const QWidget* w) { return w->objectName() == n; }};
    }
    static Erwartet titel(const QString& t)
    {
        return {"titled \"" + t.toStdString() + "\"", [t](const QWidget* w) { return w->windowTitle() == t; }};
    }
    // Whatever window opens: for a step whose windows are all treated alike (pictured, say).
    static Erwartet jedes()
    {
        return {"any window", [](const QWidget*) { return true; }};
    }

    bool passt(const QWidget* w) const { return passt_(w); }
    const std::string& text() const { return text_; }

private:
    Erwartet(std::string text, std::function<bool(const QWidget*)> passt) : text_(std::move(text)), passt_(std::move(passt)) {}

    std::string text_;
    std::function<bool(const QWidget*)> passt_;
};

// Answers the modal window that opens while it lives (one open before it is
// not taken for it), when it is the window `erwartet` names; another window
// fails the test and is closed, and from then on every new modal window is
// closed. Every 10 ms `antwort` is called with the window in front, until it
// returns true; it returns false while what it needs is not there yet (the
// focus, a button). An answer of type void is done at the first call. No window
// at all by the end fails the test unless `nurWennOffen`; a window that opened
// and went without its answer fails it always. A window that waits for its
// answer, or stays open after it, waits as long as the window system takes;
// after a minute one line on stderr names it, for the log of a run CTest ends.
class ModalAntwort {
public:
    template <typename F>
    ModalAntwort(Erwartet erwartet, F antwort, bool nurWennOffen = false)
        : erwartet_(std::move(erwartet)), vorher_(QApplication::activeModalWidget()), nurWennOffen_(nurWennOffen)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, QWidget*>>)
            antwort_ = [a = std::move(antwort)](QWidget* m) mutable {
                a(m);
                return true;
            };
        else
            antwort_ = std::move(antwort);
        QObject::connect(&takt_, &QTimer::timeout, [this] { ticken(); });
        uhr_.start();
        takt_.start(10);
    }
    ~ModalAntwort()
    {
        takt_.stop();
        if (beantwortet_ || gescheitert_)
            return;
        if (!gesehen_.empty())
            ADD_FAILURE() << "modal window " << gesehen_ << " opened and was not answered";
        else if (!nurWennOffen_)
            ADD_FAILURE() << "no modal window opened (expected: " << erwartet_.text() << ")";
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
    void aufgeben(const std::string& warum, QWidget* m)
    {
        ADD_FAILURE() << warum << ": " << fensterText(m) << ", closed";
        gescheitert_ = true;
        modalSchliessen(m);
    }
    // Not a limit: the wait goes on, the line only tells what it waits for.
    void hinweisen(const char* worauf)
    {
        if (hingewiesen_ || !uhr_.hasExpired(warteHinweisMs()))
            return;
        hingewiesen_ = true;
        warteHinweis("modal window " + fensterText(offen_) + " " + worauf, uhr_.elapsed());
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
            else
                hinweisen("to close after its answer");
            return;
        }
        if (!m)
            return;
        if (offen_ != m) {
            offen_ = m;
            gesehen_ = fensterText(m);
            uhr_.start();
            hingewiesen_ = false;
            if (!erwartet_.passt(m)) {
                aufgeben("modal window opened where the answer expects " + erwartet_.text(), m);
                return;
            }
        }
        // Qt does not fire this timer again while an answer runs a loop of its own.
        if (antwort_(m)) {
            beantwortet_ = true;
            uhr_.start();
            hingewiesen_ = false;
        } else {
            hinweisen("to be ready for its answer");
        }
    }

    std::function<bool(QWidget*)> antwort_;
    Erwartet erwartet_;
    QPointer<QWidget> vorher_;
    QPointer<QWidget> offen_;
    std::string gesehen_; // the window in front, as the failures name it
    Wartezeit uhr_;       // since the answer began, the window opened or was answered, for the line on stderr
    QTimer takt_;
    bool nurWennOffen_;
    bool beantwortet_ = false;
    bool gescheitert_ = false;
    bool hingewiesen_ = false;
};

} // namespace testhilfe
