// The load runner tools/unterlast.sh as a process, on a stand-in test program
// in a build folder whose path holds spaces.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <sched.h>
#include <sys/resource.h>

namespace {

// A test program as the runner sees it: it lists five tests (one disabled, two
// parameterised), logs each call with its filter, niceness and cores (read by
// the shell itself: a run at 5 % of a core has little time), passes Gut and the
// parameterised ones, fails Schlecht and hangs in Haengt when HAENGT is set.
class Bau {
public:
    Bau()
    {
        QDir().mkpath(ordner() + QStringLiteral("/tests"));
        QFile f(ordner() + QStringLiteral("/tests/test_fake"));
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n"
                "a=$1\n"
                "read -r stat < /proc/$$/stat; set -- $stat; nett=${19}\n"
                "while read -r k v; do [ \"$k\" = Cpus_allowed_list: ] && kerne=$v; done < /proc/$$/status\n"
                "echo \"$a $nett $kerne\" >> \"${0%/*}/aufrufe\"\n"
                "case \"$a\" in\n"
                "--gtest_list_tests) printf 'Fake.\\n  Gut\\n  Schlecht\\n  Haengt\\n  DISABLED_Aus\\n"
                "Inst/Param.\\n  Fall/0  # GetParam() = 1\\n  Fall/1  # GetParam() = 2\\n' ;;\n"
                "--gtest_filter=Fake.Gut | --gtest_filter=Inst/Param.Fall/?) exit 0 ;;\n"
                "--gtest_filter=Fake.Schlecht) echo kaputt; exit 1 ;;\n"
                "--gtest_filter=Fake.Haengt) [ -z \"$HAENGT\" ] || exec sleep 60 ;;\n"
                "*) exit 3 ;;\n"
                "esac\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeUser);
    }
    QString ordner() const { return d_.filePath(QStringLiteral("bau mit leer")); }
    // The calls that ran a test, one line each: filter, niceness, cores.
    QStringList laeufe() const
    {
        QFile f(ordner() + QStringLiteral("/tests/aufrufe"));
        f.open(QIODevice::ReadOnly);
        QStringList z = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        z.removeIf([](const QString& s) { return s.startsWith(QStringLiteral("--gtest_list_tests")); });
        z.sort();
        return z;
    }

private:
    QTemporaryDir d_;
};

// The first core this process may run on: the runner's busy loops go there.
int einKern()
{
    cpu_set_t s;
    CPU_ZERO(&s);
    if (sched_getaffinity(0, sizeof s, &s) == 0)
        for (int k = 0; k < CPU_SETSIZE; ++k)
            if (CPU_ISSET(k, &s))
                return k;
    return 0;
}

int unterlast(const Bau& b, const QStringList& argumente, QString& ausgabe, bool haengt = false)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), b.ordner()); // the runner's log folder goes with the build folder
    env.remove(QStringLiteral("HAENGT"));
    if (haengt)
        env.insert(QStringLiteral("HAENGT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), QStringList{QStringLiteral(ZIFFERON_UNTERLAST), QStringLiteral("-b"), b.ordner()} + argumente);
    EXPECT_TRUE(p.waitForFinished(-1));
    ausgabe = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Every test ('*', parameterised names whole, no disabled one) runs alone, at
// the niceness asked, on the core asked, as often as asked, though two workers
// share the list; a failed run is counted with its code and CPU time. A run
// past the time limit is counted apart.
TEST(Unterlast, JederTestAlleinFehlerUndFristApart)
{
    Bau b;
    const QString kern = QString::number(einKern());
    QString aus;
    const int code = unterlast(b, {QStringLiteral("-n"), QStringLiteral("2"),
                                QStringLiteral("-k"), kern + QLatin1Char(',') + kern, QStringLiteral("-N"),
                                QStringLiteral("10"), QStringLiteral("*")},
                               aus);
    EXPECT_EQ(code, 1) << qPrintable(aus);

    const int nett = std::min(19, getpriority(PRIO_PROCESS, 0) + 10);
    QStringList erwartet;
    for (const char* t : {"Fake.Gut", "Fake.Haengt", "Fake.Schlecht", "Inst/Param.Fall/0", "Inst/Param.Fall/1"})
        for (int lauf = 0; lauf < 2; ++lauf)
            erwartet << QStringLiteral("--gtest_filter=%1 %2 %3").arg(QLatin1String(t)).arg(nett).arg(kern);
    erwartet.sort();
    EXPECT_EQ(b.laeufe(), erwartet);

    const auto zeile = [&aus](const QString& test) {
        for (const QString& z : aus.split(QLatin1Char('\n')))
            if (z.startsWith(test + QLatin1Char(' ')))
                return z.mid(test.size()).trimmed();
        return QString();
    };
    EXPECT_EQ(zeile(QStringLiteral("Fake.Gut")), QStringLiteral("0 von 2 fehlgeschlagen, 0 über der Frist"));
    EXPECT_EQ(zeile(QStringLiteral("Fake.Schlecht")), QStringLiteral("2 von 2 fehlgeschlagen, 0 über der Frist"));
    EXPECT_EQ(zeile(QStringLiteral("Inst/Param.Fall/1")), QStringLiteral("0 von 2 fehlgeschlagen, 0 über der Frist"));
    EXPECT_TRUE(aus.contains(QRegularExpression(QStringLiteral("\n    Lauf 2: fehlgeschlagen \\(Code 1\\), [0-9]+\\.[0-9] s CPU\n"))))
        << qPrintable(aus);
    EXPECT_TRUE(aus.contains(QStringLiteral("Gesamt: 5 Tests x 2 Läufe, 2 fehlgeschlagen, 0 über der Frist"))) << qPrintable(aus);

    EXPECT_EQ(unterlast(b, {QStringLiteral("-n"), QStringLiteral("1"), QStringLiteral("-k"),
                         kern, QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("Fake.Haengt")},
                        aus, true),
              1);
    EXPECT_EQ(zeile(QStringLiteral("Fake.Haengt")), QStringLiteral("0 von 1 fehlgeschlagen, 1 über der Frist")) << qPrintable(aus);
    EXPECT_TRUE(aus.contains(QRegularExpression(QStringLiteral("\n    Lauf 1: über der Frist, [0-9]+\\.[0-9] s CPU\n"))))
        << qPrintable(aus);
    EXPECT_TRUE(aus.contains(QStringLiteral("Gesamt: 1 Tests x 1 Läufe, 0 fehlgeschlagen, 1 über der Frist von 1 s")))
        << qPrintable(aus);
}

// A pattern that names parameterised tests takes just those, and all passing
// is success; a pattern that matches nothing is refused before any run.
TEST(Unterlast, MusterWaehltAus)
{
    Bau b;
    const QString kern = QString::number(einKern());
    QString aus;
    EXPECT_EQ(unterlast(b, {QStringLiteral("-n"), QStringLiteral("1"), QStringLiteral("-k"),
                         kern, QStringLiteral("Inst/Param.*")},
                        aus),
              0)
        << qPrintable(aus);
    EXPECT_TRUE(aus.contains(QStringLiteral("Gesamt: 2 Tests x 1 Läufe, 0 fehlgeschlagen, 0 über der Frist"))) << qPrintable(aus);
    EXPECT_EQ(b.laeufe().size(), 2) << qPrintable(b.laeufe().join(QLatin1Char('\n')));

    EXPECT_EQ(unterlast(b, {QStringLiteral("-k"), kern, QStringLiteral("Kein.*")}, aus), 2);
    EXPECT_TRUE(aus.contains(QStringLiteral("kein Test passt zu Kein.*"))) << qPrintable(aus);
    EXPECT_EQ(b.laeufe().size(), 2);
}

} // namespace
