// Rules the tests keep, read off their sources, and the support that keeps them.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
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

namespace {

QString quelleLesen(const char* weg)
{
    QFile f(QStringLiteral(ZIFFERON_QUELLE "/") + QLatin1String(weg));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << weg;
    return QString::fromUtf8(f.readAll());
}

// The loops of `abwarten` in `text` whose end is not its condition alone: a
// loop on more than "!bedingung()", or one with a way out in its body, is a
// limit of its own. Returns the line of each, or 0 when there is no abwarten.
std::vector<int> begrenztesAbwarten(const QString& text)
{
    static const QRegularExpression kopf(QStringLiteral(R"(\bvoid\s+abwarten\s*\([^)]*\)[^{]*\{)"));
    const auto m = kopf.match(text);
    if (!m.hasMatch())
        return {0};
    // The body: to the brace that closes the one the head opens.
    int tiefe = 1;
    qsizetype i = m.capturedEnd();
    for (; i < text.size() && tiefe > 0; ++i)
        tiefe += text[i] == QLatin1Char('{') ? 1 : text[i] == QLatin1Char('}') ? -1 : 0;
    const QString rumpf = text.mid(m.capturedEnd(), i - m.capturedEnd());
    const auto zeile = [&](qsizetype stelle) {
        return static_cast<int>(text.left(m.capturedEnd() + stelle).count(QLatin1Char('\n'))) + 1;
    };
    std::vector<int> zeilen;
    static const QRegularExpression schleife(QStringLiteral(R"(\b(while|for|do)\b\s*\(?)"));
    static const QRegularExpression ausweg(QStringLiteral(R"(\b(break|return|goto|throw)\b|\bqWaitFor\w*\s*\()"));
    for (auto it = schleife.globalMatch(rumpf); it.hasNext();) {
        const auto s = it.next();
        // The loop's head: to the parenthesis that closes the one after the keyword.
        QString bedingung;
        if (s.captured(0).endsWith(QLatin1Char('('))) {
            int offen = 1;
            qsizetype j = s.capturedEnd();
            for (; j < rumpf.size() && offen > 0; ++j)
                offen += rumpf[j] == QLatin1Char('(') ? 1 : rumpf[j] == QLatin1Char(')') ? -1 : 0;
            bedingung = rumpf.mid(s.capturedEnd(), j - 1 - s.capturedEnd());
        }
        if (s.captured(1) != QStringLiteral("while") || bedingung.simplified() != QStringLiteral("!bedingung()"))
            zeilen.push_back(zeile(s.capturedStart()));
    }
    for (auto it = ausweg.globalMatch(rumpf); it.hasNext();)
        zeilen.push_back(zeile(it.next().capturedStart()));
    return zeilen;
}

} // namespace

// The waits of tests/support/fensterwarten.h end only when what they wait for
// holds: `abwarten`, which they all go through, has no limit of its own.
TEST(Testregeln, AbwartenHatKeineFrist)
{
    EXPECT_EQ(begrenztesAbwarten(QStringLiteral("template <typename F>\nvoid abwarten(F&& bedingung)\n{\n"
                                                "    while (!bedingung())\n        QTest::qWait(10);\n}\n")),
              std::vector<int>{});
    EXPECT_EQ(begrenztesAbwarten(QStringLiteral("void abwarten(F&& bedingung)\n{\n    QElapsedTimer u;\n"
                                                "    while (!bedingung() && !u.hasExpired(5000))\n        QTest::qWait(10);\n}\n")),
              std::vector<int>{4});
    EXPECT_EQ(begrenztesAbwarten(QStringLiteral("void abwarten(F&& bedingung, int n = 0)\n{\n    while (!bedingung()) {\n"
                                                "        if (u.hasExpired(5000)) {\n            return;\n        }\n"
                                                "        QTest::qWait(10);\n    }\n}\n")),
              std::vector<int>{5});
    EXPECT_EQ(begrenztesAbwarten(QStringLiteral("void abwarten(F&& b)\n{\n    QTest::qWaitFor(b, 5000);\n}\n")),
              std::vector<int>{3});
    EXPECT_EQ(begrenztesAbwarten(quelleLesen("tests/support/fensterwarten.h")), std::vector<int>{});
}

// Listing a test program's tests gets a test's limit: on a core shared with
// busy processes it takes tens of seconds, and CMake's own 5 s (the default
// too) listed no test at all.
TEST(Testregeln, AuflistenHatDieFristEinesTests)
{
    const QString cmake = quelleLesen("tests/CMakeLists.txt");
    static const QRegularExpression aufruf(QStringLiteral(R"(gtest_discover_tests\s*\(([^)]*)\))"));
    static const QRegularExpression auflisten(QStringLiteral(R"(\bDISCOVERY_TIMEOUT\s+(\S+))"));
    static const QRegularExpression test(QStringLiteral(R"(\bTIMEOUT\s+(\S+))"));
    static const QRegularExpression frist(QStringLiteral(R"(set\s*\(\s*zifferon_testfrist\s+(\d+)\s*\))"));
    int aufrufe = 0;
    for (auto it = aufruf.globalMatch(cmake); it.hasNext();) {
        const QString args = it.next().captured(1);
        ++aufrufe;
        const auto a = auflisten.match(args);
        ASSERT_TRUE(a.hasMatch()) << "gtest_discover_tests ohne DISCOVERY_TIMEOUT:" << qPrintable(args);
        // \bTIMEOUT does not match inside DISCOVERY_TIMEOUT.
        const auto t = test.match(args);
        ASSERT_TRUE(t.hasMatch()) << qPrintable(args);
        EXPECT_EQ(a.captured(1), t.captured(1)) << qPrintable(args);
        EXPECT_EQ(a.captured(1), QStringLiteral("${zifferon_testfrist}"));
    }
    EXPECT_EQ(aufrufe, 1);
    const auto f = frist.match(cmake);
    ASSERT_TRUE(f.hasMatch());
    EXPECT_GE(f.captured(1).toInt(), 300);
}

// The whole-program runs of tools/test.sh have the limits the README states
// (10 minutes, 25 under the sanitizers: a run on a starved core took 19), and
// pass them to each run, which runs as a stage (zifferon_stufe: a stop ends
// the whole command; tests/tools/pakete_test.cpp).
TEST(Testregeln, GanzeProgrammeHabenDieFristenDesReadme)
{
    const QString test = quelleLesen("tools/test.sh");
    const QString readme = quelleLesen("README.md").simplified();
    const auto frist = [&](const char* variable) {
        const QRegularExpression zuweisung(QStringLiteral(R"(^%1=(\d+)$)").arg(QLatin1String(variable)),
                                           QRegularExpression::MultilineOption);
        const auto m = zuweisung.match(test);
        EXPECT_TRUE(m.hasMatch()) << variable;
        return m.captured(1).toInt();
    };
    const int ganz = frist("ganzFrist");
    const int sanitizer = frist("sanitizerFrist");
    EXPECT_EQ(ganz, 600);
    EXPECT_EQ(sanitizer, 1500);
    EXPECT_TRUE(test.contains(QStringLiteral("zifferon_stufe zifferon_alle_programme tests \"$ganzFrist\"")));
    EXPECT_TRUE(test.contains(QStringLiteral("zifferon_stufe zifferon_alle_programme \"$quelle\"/build-san/tests \"$sanitizerFrist\"")));
    // Every stage, CTest's too: a line that counts a failure runs one.
    int stufen = 0;
    for (const QString& zeile : test.split(QLatin1Char('\n'))) {
        if (!zeile.contains(QLatin1String("|| fehler=1")))
            continue;
        ++stufen;
        EXPECT_TRUE(zeile.trimmed().startsWith(QLatin1String("zifferon_stufe "))) << qPrintable(zeile);
    }
    EXPECT_GE(stufen, 3);
    const QLocale englisch(QLocale::English);
    EXPECT_TRUE(readme.contains(QStringLiteral("The whole-program limits are %1 s, %2 s under the sanitizers")
                                    .arg(englisch.toString(ganz), englisch.toString(sanitizer))))
        << "README";
}

// The test programs write the test that runs to the file ZIFFERON_LAUFENDER_TEST
// names, and empty it when the test ends: the whole-program run names from it
// the test a program hung in. Seen from inside: this test runs itself once
// more in a program of its own with the file set, and reads the file there;
// a program that program starts does not get the file.
TEST(Testregeln, LaufenderTestStehtInDerDatei)
{
    const QString name = QStringLiteral("Testregeln.LaufenderTestStehtInDerDatei");
    const QString innen = QStringLiteral("--laufender-test=");
    for (const QString& arg : QCoreApplication::arguments()) {
        if (!arg.startsWith(innen))
            continue;
        QFile f(arg.mid(innen.size()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()), name + QLatin1Char('\n'));
        EXPECT_FALSE(qEnvironmentVariableIsSet("ZIFFERON_LAUFENDER_TEST"));
        return;
    }
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString laufend = d.filePath(QStringLiteral("laufend"));
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZIFFERON_LAUFENDER_TEST"), laufend);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name, innen + laufend});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QByteArray aus = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << aus.constData();
    EXPECT_TRUE(aus.contains("[  PASSED  ] 1 test.")) << aus.constData();
    QFile f(laufend);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)); // written, and empty once the test ended
    EXPECT_EQ(f.readAll(), QByteArray());
}
