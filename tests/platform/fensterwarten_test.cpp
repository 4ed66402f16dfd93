// The window waits of the tests themselves: a test that meets another window
// than the one it answers, or a window that will not close, must fail and go
// on, never pass by chance nor hang.
#include "fensterwarten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using testhilfe::Erwartet;
using testhilfe::ModalAntwort;

// A warning box titled "Fehler", named "Meldung", shown by exec() as a step shows it.
int boxZeigen()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fehler"), QStringLiteral("Test "), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("Meldung"));
    return box.exec();
}

// The answer takes only the window it names; another one fails the test and is
// closed, the answer never called on it.
TEST(ModalAntwort, NimmtNurDasErwarteteFenster)
{
    struct Fall {
        const char* name;
        std::function<Erwartet()> erwartet;
        bool passt;
    };
    const std::vector<Fall> faelle = {
        {"art", [] { return Erwartet::art<QMessageBox>(); }, true},
        {"andere art", [] { return Erwartet::art<QFileDialog>(); }, false},
        {"name", [] { return Erwartet::name(QStringLiteral("Meldung")); }, true},
        {"anderer name", [] { return Erwartet::name(QStringLiteral("Form33")); }, false},
        {"titel", [] { return Erwartet::titel(QStringLiteral("Fehler")); }, true},
        {"anderer titel", [] { return Erwartet::titel(QStringLiteral("Frage")); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool gerufen = false;
        int ergebnis = -1;
        const auto schritt = [&] {
            ModalAntwort antwort(f.erwartet(), [&](QWidget* m) {
                gerufen = true;
                qobject_cast<QMessageBox*>(m)->button(QMessageBox::Ok)->click();
            });
            ergebnis = boxZeigen();
        };
        if (f.passt) {
            schritt();
            EXPECT_EQ(ergebnis, QMessageBox::Ok);
        } else {
            EXPECT_NONFATAL_FAILURE(schritt(), "where the answer expects");
            EXPECT_NE(ergebnis, QMessageBox::Ok); // closed, not answered
        }
        EXPECT_EQ(gerufen, f.passt);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// No window, and a window that went before its answer, fail the test each with
// its own message.
TEST(ModalAntwort, KeinFensterUndUnbeantwortetesFensterSindVerschieden)
{
    struct Fall {
        const char* name;
        std::function<void()> schritt;
        const char* meldung;
    };
    const std::vector<Fall> faelle = {
        {"kein Fenster", [] {}, "no modal window opened"},
        {"selbst geschlossen", [] {
             QMessageBox box(QMessageBox::Warning, QStringLiteral("Fehler"), QStringLiteral("Test "), QMessageBox::Ok);
             QTimer::singleShot(200, &box, [&box] { box.done(QMessageBox::Ok); });
             box.exec();
         }, "opened and was not answered"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto schritt = [&] {
            // An answer that waits for what never comes.
            ModalAntwort antwort(Erwartet::art<QMessageBox>(), [](QWidget*) { return false; });
            f.schritt();
        };
        EXPECT_NONFATAL_FAILURE(schritt(), f.meldung);
    }
}

// Eats every Close event, as a long loop's filter does for the windows it holds.
class SchliessenSchlucker : public QObject {
protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        return e->type() == QEvent::Close || QObject::eventFilter(ziel, e);
    }
};

// A dialog whose Close a filter eats is still closed when its answer fails:
// the step returns at once instead of waiting for good.
TEST(ModalAntwort, SchliesstAuchOhneCloseEreignis)
{
    SchliessenSchlucker schlucker;
    qApp->installEventFilter(&schlucker);
    QDialog dialog;
    // Ends the dialog from outside when the answer could not, after a hundred
    // turns of a timer as frequent as the answer's own: the test fails then, and goes on.
    bool haengt = false;
    int runden = 0;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (++runden == 100 && dialog.isVisible()) {
            haengt = true;
            dialog.hide();
        }
    });
    const auto schritt = [&] {
        ModalAntwort antwort(Erwartet::art<QMessageBox>(), [](QWidget*) {});
        wache.start(10);
        dialog.exec();
    };
    EXPECT_NONFATAL_FAILURE(schritt(), "where the answer expects");
    qApp->removeEventFilter(&schlucker);
    EXPECT_FALSE(haengt);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// The waits for a window to be shown or activated: true once it is, false at
// once for a window never shown, where waiting would never end.
TEST(FensterAbwarten, GezeigtesFensterUndNieGezeigtes)
{
    for (bool zeigen : {true, false}) {
        SCOPED_TRACE(zeigen);
        QWidget w;
        if (zeigen) {
            w.show();
            w.activateWindow();
        }
        EXPECT_EQ(testhilfe::sichtbarAbwarten(&w), zeigen);
        EXPECT_EQ(testhilfe::aktivAbwarten(&w), zeigen);
        if (zeigen) {
            EXPECT_TRUE(w.isActiveWindow());
        }
    }
}

// What a test writes on stderr while it lives, for the waits' line.
class StderrMitschnitt {
public:
    StderrMitschnitt()
    {
        std::fflush(stderr);
        alt_ = ::dup(STDERR_FILENO);
        const int neu = ::open(QFile::encodeName(d_.filePath(QStringLiteral("stderr"))).constData(),
                               O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(neu, STDERR_FILENO);
        ::close(neu);
    }
    ~StderrMitschnitt() { zurueck(); }
    QString text()
    {
        zurueck();
        QFile f(d_.filePath(QStringLiteral("stderr")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    StderrMitschnitt(const StderrMitschnitt&) = delete;
    StderrMitschnitt& operator=(const StderrMitschnitt&) = delete;

private:
    void zurueck()
    {
        if (alt_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(alt_, STDERR_FILENO);
        ::close(alt_);
        alt_ = -1;
    }
    QTemporaryDir d_;
    int alt_ = -1;
};

// A wait still waiting after a minute (made a moment here) writes one line on
// stderr naming the test, what it waits for and, for the waits of windows,
// where it was called; then it goes on until what it waits for holds.
TEST(FensterAbwarten, LangesWartenNenntSichEinmal)
{
    const int vorher = testhilfe::warteHinweisMs();
    testhilfe::warteHinweisMs() = 0;
    struct Fall {
        const char* was;
        std::function<int()> warten; // returns the line it was called on, 0 where the line names none
        QString soll;                // as a pattern, after "still waiting, N s so far, in <test>, for "
    };
    QWidget w;
    w.setObjectName(QStringLiteral("Probe"));
    w.setWindowTitle(QStringLiteral("Titel"));
    const Fall faelle[] = {
        {"abwarten",
         [] {
             int runden = 0;
             testhilfe::abwarten([&] { return ++runden == 5; }, "the fifth round");
             return __LINE__ - 1;
         },
         QStringLiteral(R"(the fifth round \(.*fensterwarten_test\.cpp:%1\))")},
        {"sichtbarAbwarten",
         [&] {
             w.winId(); // a window, not yet shown
             QTimer::singleShot(30, &w, [&] { w.show(); });
             EXPECT_TRUE(testhilfe::sichtbarAbwarten(&w));
             return __LINE__ - 1;
         },
         QStringLiteral(R"(window QWidget Probe "Titel" to be shown \(.*fensterwarten_test\.cpp:%1\))")},
        {"ModalAntwort",
         [] {
             int runden = 0;
             ModalAntwort antwort(Erwartet::name(QStringLiteral("Meldung")), [&](QWidget* m) {
                 if (++runden < 5)
                     return false;
                 qobject_cast<QMessageBox*>(m)->button(QMessageBox::Ok)->click();
                 return true;
             });
             boxZeigen();
             return 0;
         },
         QStringLiteral(R"(modal window QMessageBox Meldung "Fehler" to be ready for its answer)")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        StderrMitschnitt mitschnitt;
        const int zeile = f.warten();
        // Qt's own warnings may stand beside it.
        const QStringList zeilen = mitschnitt.text().split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^still waiting")));
        const QRegularExpression form(QStringLiteral(R"(^still waiting, \d+ s so far, in FensterAbwarten\.LangesWartenNenntSichEinmal, for %1$)")
                                          .arg(zeile > 0 ? f.soll.arg(zeile) : f.soll));
        ASSERT_EQ(zeilen.size(), 1) << qPrintable(zeilen.join(QLatin1Char('\n')));
        EXPECT_TRUE(form.match(zeilen[0]).hasMatch()) << qPrintable(zeilen[0]);
    }
    testhilfe::warteHinweisMs() = vorher;
}

// No wait gives up, however long what it waits for takes: the window is shown,
// activated or opened, and ready for its answer, only after the waits' clock
// has gone on by hours (moved on by a timer, not waited for). Each wait then
// ends with what it waited for, and writes its one line on stderr meanwhile.
TEST(FensterAbwarten, GibtNieAuf)
{
    constexpr qint64 stunde = 3600 * 1000;
    qint64 vorgestellt = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        testhilfe::uhrVorstellen(stunde / 6);
        vorgestellt += stunde / 6;
    });
    // True once the clock went on by `stunden` since `ab`.
    const auto nach = [&](qint64 ab, int stunden) { return vorgestellt - ab >= stunden * stunde; };
    struct Fall {
        const char* was;
        std::function<void()> warten;
    };
    const Fall faelle[] = {
        {"abwarten",
         [&] {
             const qint64 ab = vorgestellt;
             testhilfe::abwarten([&] { return nach(ab, 2); }, "two hours");
             EXPECT_TRUE(nach(ab, 2));
         }},
        {"sichtbarAbwarten",
         [&] {
             QWidget w;
             w.winId(); // a window, not yet shown
             const qint64 ab = vorgestellt;
             QTimer zeigen;
             QObject::connect(&zeigen, &QTimer::timeout, [&] {
                 if (nach(ab, 2) && !w.isVisible())
                     w.show();
             });
             zeigen.start(10);
             EXPECT_TRUE(testhilfe::sichtbarAbwarten(&w));
             EXPECT_TRUE(w.windowHandle()->isExposed());
         }},
        {"aktivAbwarten",
         [&] {
             QWidget w;
             w.show();
             EXPECT_TRUE(testhilfe::sichtbarAbwarten(&w));
             QWidget anderes;
             anderes.show();
             anderes.activateWindow();
             EXPECT_TRUE(testhilfe::aktivAbwarten(&anderes));
             const qint64 ab = vorgestellt;
             QTimer aktivieren;
             QObject::connect(&aktivieren, &QTimer::timeout, [&] {
                 if (nach(ab, 2) && !w.isActiveWindow())
                     w.activateWindow();
             });
             aktivieren.start(10);
             EXPECT_TRUE(testhilfe::aktivAbwarten(&w));
             EXPECT_TRUE(w.isActiveWindow());
         }},
        {"ModalAntwort",
         [&] {
             const qint64 ab = vorgestellt;
             bool bereit = false;
             int ergebnis = -1;
             {
                 ModalAntwort antwort(Erwartet::name(QStringLiteral("Meldung")), [&](QWidget* m) {
                     if (!nach(ab, 4))
                         return false;
                     bereit = true;
                     qobject_cast<QMessageBox*>(m)->button(QMessageBox::Ok)->click();
                     return true;
                 });
                 // The window opens after two hours, ready for its answer after two more.
                 testhilfe::abwarten([&] { return nach(ab, 2); });
                 ergebnis = boxZeigen();
             }
             EXPECT_TRUE(bereit);
             EXPECT_EQ(ergebnis, QMessageBox::Ok);
         }},
    };
    uhr.start(10);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        StderrMitschnitt mitschnitt;
        f.warten();
        const QStringList zeilen = mitschnitt.text().split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^still waiting")));
        EXPECT_GE(zeilen.size(), 1) << "no line on stderr";
    }
}

} // namespace
