// Rules the tests keep, read off their sources.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every place in `text` where a wait on a process is given a limit of its own,
// with its line number.
std::vector<int> begrenzteWarten(const QString& text)
{
    static const QRegularExpression warten(
        QStringLiteral(R"(\bwaitFor(Finished|Started|ReadyRead|BytesWritten)\s*\(\s*([^)]*)\))"));
    std::vector<int> zeilen;
    for (auto it = warten.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).trimmed() != QStringLiteral("-1")) // Qt's default is 30 s
            zeilen.push_back(static_cast<int>(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1);
    }
    return zeilen;
}

// Every place in `text` where a test waits for a window with a limit of its
// own, with its line number: Qt's waits for a window or a condition all have
// one (5 s unless given another).
std::vector<int> begrenzteFensterWarten(const QString& text)
{
    static const QRegularExpression warten(QStringLiteral(R"(\b(qWaitFor\w*|QTRY_\w+)\s*\()"));
    std::vector<int> zeilen;
    for (auto it = warten.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        zeilen.push_back(static_cast<int>(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1);
    }
    return zeilen;
}

// Reports each place `suchen` finds in the tests' sources (but this file's).
void quellenPruefen(std::vector<int> (*suchen)(const QString&))
{
    int dateien = 0;
    QDirIterator it(QStringLiteral(ZIFFERON_QUELLE "/tests"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.endsWith(QStringLiteral("/testregeln_test.cpp")))
            continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(pfad);
        ++dateien;
        for (int zeile : suchen(QString::fromUtf8(f.readAll())))
            ADD_FAILURE() << qPrintable(pfad) << ":" << zeile << " wartet mit eigener Frist";
    }
    EXPECT_GT(dateien, 50);
}

} // namespace

// A test waits for the programs and servers it starts as long as they take:
// on a starved core or behind a slow interpreter shim a limit of its own fails
// a test that is fine, and CTest's limit ends a hang anyway.
TEST(Testregeln, KeinWartenAufEinenProzessMitEigenerFrist)
{
    // The check itself, on lines of the kinds it must tell apart.
    EXPECT_EQ(begrenzteWarten(QStringLiteral("p.waitForFinished(30000);\nq.waitForFinished();\n"
                                             "r.waitForStarted(-1);\ns.waitForReadyRead( 5000 );\n"
                                             "t.waitForFinished( -1 );\n")),
              (std::vector<int>{1, 2, 4}));
    quellenPruefen(begrenzteWarten);
}

// So does it for the windows it opens, to be shown, activated or answered:
// the window system takes its time on a loaded machine as well. The waits of
// tests/support/fensterwarten.h have no limit of their own.
TEST(Testregeln, KeinWartenAufEinFensterMitEigenerFrist)
{
    EXPECT_EQ(begrenzteFensterWarten(QStringLiteral("QTest::qWaitForWindowExposed(&w);\nQTest::qWait(10);\n"
                                                    "QTest::qWaitFor([] { return a; }, 10000);\n"
                                                    "QTest::qWaitForWindowActive (w, 200);\nQTRY_VERIFY(b);\n"
                                                    "testhilfe::aktivAbwarten(w);\n")),
              (std::vector<int>{1, 3, 4, 5}));
    quellenPruefen(begrenzteFensterWarten);
}
