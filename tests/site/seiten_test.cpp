// zifferon-seiten, which makes the site's pages from their sources and the shared
// parts of site/teile: a page comes out byte for byte as written with its parts
// filled in, and a page it cannot finish stops the build instead of reaching the
// site half made.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tool is run from the build folder with two arguments, the source folder and the target
// folder, as bauen() passes them.
const char* const kWerkzeug = ZIFFERON_BAU "/zifferon-seiten";

// Each test gets its own QTemporaryDir; quelle() and ziel() are only paths inside it, and the
// folders appear once schreiben() or the tool creates them.
class Seiten : public ::testing::Test {
protected:
    QString quelle() const { return tmp_.filePath(QStringLiteral("site")); }
    QString ziel() const { return tmp_.filePath(QStringLiteral("aus")); }

    // The parent folders are made first, so a path like teile/rahmen.htm can be written into an
    // empty source tree. The ASSERT_TRUE only leaves this helper, not the test, when the file
    // cannot be opened.
    void schreiben(const QString& pfad, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A missing file reads as "(fehlt)", not as empty bytes, so an EXPECT_EQ against the expected
    // page shows plainly that the file was not written.
    QByteArray lesen(const QString& pfad) const
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    // Exit code and error output of one run over quelle() into ziel().
    std::pair<int, QString> bauen()
    {
        QProcess p;
        // The run waits without a time limit. A crash or kill reports -1, so it can pass neither a
        // check for 0 nor a check for 1.
        p.start(QString::fromUtf8(kWerkzeug), {quelle(), ziel()});
        p.waitForFinished(-1);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
    }

    QTemporaryDir tmp_;
};

// rahmen/kopf takes its titel from the titel that hilfe/kopf got, so "Gerade „und“ ungerade" comes
// out as "… – Hilfe" in <title>. {{code}} becomes the page's own name, Z-2-2. The comment before
// the first section, the empty lines that end rahmen/kopf, and the empty section leer all leave
// nothing. hilfe/fuss, called twice, comes out twice.
TEST_F(Seiten, FillsInPartsNestedWithValuesAndTheCodeAndCopiesEverythingElseAsItIs)
{
    schreiben(quelle() + QStringLiteral("/teile/rahmen.htm"),
              "<!-- what the file is for -->\n"
              "<!-- === kopf === -->\n<html>\n<title>{{titel}}</title>\n\n\n"
              "<!-- === fuss === -->\n</html>\n");
    schreiben(quelle() + QStringLiteral("/teile/hilfe.htm"),
              "<!-- === kopf === -->\n<!-- teil: rahmen/kopf titel=\"{{titel}} – Hilfe\" -->\n<h1>{{titel}}</h1>\n"
              "<!-- === fuss === -->\n<p>Thema {{code}}</p>\n<!-- teil: rahmen/fuss -->\n"
              "<!-- === leer === -->\n");
    schreiben(quelle() + QStringLiteral("/Help1/Z-2-2.htm"),
              "<!-- teil: hilfe/kopf titel=\"Gerade „und“ ungerade\" -->\n<p>eigener Text</p>\n"
              "<!-- teil: hilfe/leer -->\n<!-- teil: hilfe/fuss -->\n<!-- teil: hilfe/fuss -->\n");
    // A file that is not an .htm page is copied as it is, even with "{{" in it.
    schreiben(quelle() + QStringLiteral("/style.css"), "a { b: c } /* {{ not a page */");
    // A "hilfe:" comment is no part call, so this page also comes out unchanged.
    schreiben(quelle() + QStringLiteral("/handbuch/01.htm"), "<body>\n<!-- hilfe: Z-2-2 -->\n</body>");
    // The target holds a page that has no source, and the run must remove it.
    schreiben(ziel() + QStringLiteral("/Help1/alt.htm"), "a page no longer in the sources");

    const auto [code, fehler] = bauen();
    ASSERT_EQ(code, 0) << qPrintable(fehler);
    EXPECT_EQ(lesen(ziel() + QStringLiteral("/Help1/Z-2-2.htm")),
              QByteArray("<html>\n<title>Gerade „und“ ungerade – Hilfe</title>\n<h1>Gerade „und“ ungerade</h1>\n"
                         "<p>eigener Text</p>\n<p>Thema Z-2-2</p>\n</html>\n<p>Thema Z-2-2</p>\n</html>\n"));
    EXPECT_EQ(lesen(ziel() + QStringLiteral("/style.css")), QByteArray("a { b: c } /* {{ not a page */"));
    EXPECT_EQ(lesen(ziel() + QStringLiteral("/handbuch/01.htm")), QByteArray("<body>\n<!-- hilfe: Z-2-2 -->\n</body>"));
    EXPECT_FALSE(QFileInfo::exists(ziel() + QStringLiteral("/teile"))) << "the parts are no pages of the site";
    EXPECT_FALSE(QFileInfo::exists(ziel() + QStringLiteral("/Help1/alt.htm"))) << "a removed page leaves the site";
    // No folder named like the target with ".neu" may be left next to it after the run.
    EXPECT_FALSE(QFileInfo::exists(ziel() + QStringLiteral(".neu")));
}

// Each case starts from empty folders, with an earlier good page already in the target. It expects
// exit code 1, the message on the error output, and that good page left unchanged.
TEST_F(Seiten, APageItCannotFinishStopsTheRunNamesThePlaceAndLeavesTheLastPagesAlone)
{
    struct Fall {
        const char* was;
        QByteArray seite;
        QByteArray teile; // teile/t.htm; empty: no such file
        QString meldung;
    };
    // Section a needs a value for {{x}}, b needs none, and schleife calls itself.
    const QByteArray teile = "<!-- === a === -->\n<p>{{x}}</p>\n<!-- === b === -->\n<p>b</p>\n"
                             "<!-- === schleife === -->\n<!-- teil: t/schleife -->\n";
    const Fall faelle[] = {
        {"missing part file", "<p>1</p>\n<!-- teil: fehlt/a x=\"1\" -->\n", teile, QStringLiteral("Help1/X.htm:2: Teil-Datei fehlt: teile/fehlt.htm")},
        {"missing part", "<!-- teil: t/c -->\n", teile, QStringLiteral("Help1/X.htm:1: Teil fehlt: c in teile/t.htm")},
        {"placeholder without a value", "<!-- teil: t/a -->\n", teile, QStringLiteral("Teil t/a braucht einen Wert für {{x}}")},
        {"value no part uses (a typo)", "<!-- teil: t/b y=\"1\" -->\n", teile, QStringLiteral("Teil t/b kennt keinen Wert y")},
        {"placeholder left in the page", "<p>{{x}}</p>\n", teile, QStringLiteral("Help1/X.htm: Platzhalter ohne Wert: {{x}}")},
        {"marker not on a line of its own", "<p><!-- teil: t/b --></p>\n", teile, QStringLiteral("Help1/X.htm:1: unlesbarer Teil-Aufruf")},
        {"value without quotes", "<!-- teil: t/a x=1 -->\n", teile, QStringLiteral("unlesbarer Teil-Aufruf")},
        {"part that takes in itself", "<!-- teil: t/schleife -->\n", teile, QStringLiteral("nimmt sich selbst auf")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Both folders are cleared for each case, so no case sees pages or parts left by the case
        // before it.
        QDir(quelle()).removeRecursively();
        QDir(ziel()).removeRecursively();
        schreiben(ziel() + QStringLiteral("/Help1/X.htm"), "the last good page");
        if (!f.teile.isEmpty())
            schreiben(quelle() + QStringLiteral("/teile/t.htm"), f.teile);
        schreiben(quelle() + QStringLiteral("/Help1/X.htm"), f.seite);
        const auto [code, fehler] = bauen();
        EXPECT_EQ(code, 1);
        // The check is for a piece of the error output, so some messages are matched with their
        // "file:line:" place and others without it.
        EXPECT_TRUE(fehler.contains(f.meldung)) << qPrintable(fehler);
        EXPECT_EQ(lesen(ziel() + QStringLiteral("/Help1/X.htm")), QByteArray("the last good page"));
        EXPECT_FALSE(QFileInfo::exists(ziel() + QStringLiteral(".neu")));
    }
}

} // namespace
