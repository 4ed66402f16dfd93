// Test programs run with a QApplication so that widget tests drive real windows.
#include "core/module1.h"
#include "draws/netzabruf.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "testordner.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace {

// Every test starts from the state of a fresh program, whichever tests ran
// before it in this process: no registered or open windows, no seam set, no
// files open. Without this a window list registered by one test made a later
// test's button open a real modal window that nothing closes.
class FrischerZustand : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { aufraeumen(); }
    void OnTestEnd(const ::testing::TestInfo&) override { aufraeumen(); }

private:
    static void aufraeumen()
    {
        platform::fensterVerzeichnisLeeren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testhilfe::nahtstellenZuruecksetzen();
        platform::sanduhr(2);
        // No time limit on fetches: a test that is about the limit sets its own
        // against a server that never answers; any other fetch takes as long
        // as the machine needs, and CTest's limit ends a hang.
        draws::setAbrufZeitlimit(std::numeric_limits<int>::max());
        core::modul().anzeigeZiehung = 0;
    }
};

// The test running, in the file ZIFFERON_LAUFENDER_TEST names (empty between
// tests): a program the whole-program run's limit ends prints nothing of the
// test it hung in, and the run reads the name from there.
class LaufenderTest : public ::testing::EmptyTestEventListener {
public:
    explicit LaufenderTest(QByteArray datei) : datei_(std::move(datei)) {}
    void OnTestStart(const ::testing::TestInfo& t) override
    {
        schreiben(std::string(t.test_suite_name()) + "." + t.name() + "\n");
    }
    void OnTestEnd(const ::testing::TestInfo&) override { schreiben({}); }

private:
    void schreiben(const std::string& text) const
    {
        if (std::FILE* f = std::fopen(datei_.constData(), "w")) {
            std::fputs(text.c_str(), f);
            std::fclose(f);
        }
    }
    QByteArray datei_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrischerZustand);
    // Not passed on: a test program a test starts would write its own tests there.
    if (const QByteArray laufend = qgetenv("ZIFFERON_LAUFENDER_TEST"); !laufend.isEmpty()) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new LaufenderTest(laufend));
        qunsetenv("ZIFFERON_LAUFENDER_TEST");
    }
    return RUN_ALL_TESTS();
}
