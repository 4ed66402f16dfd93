// The README's list of what a new game touches against the source tree: every
// file that tells the games apart by more than a number must be named there.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString kQuelle = QStringLiteral(ZIFFERON_QUELLE);

QString lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The files the README's section names: "`folder/name.cpp`" or, after such a
// path, "`name.cpp`" in the same folder.
QSet<QString> genannteDateien()
{
    const QString text = lesen(kQuelle + QStringLiteral("/README.md"));
    const qsizetype anfang = text.indexOf(QStringLiteral("### What a new game would touch"));
    const qsizetype ende = text.indexOf(QStringLiteral("`test_site` (`Readme.*`)"), anfang);
    if (anfang < 0 || ende < 0)
        return {};
    static const QRegularExpression name(QStringLiteral("`([A-Za-z0-9_/]+\\.(?:cpp|h|sh))`"));
    QSet<QString> dateien;
    QString ordner;
    for (const auto& m : name.globalMatch(text.mid(anfang, ende - anfang))) {
        QString pfad = m.captured(1);
        if (pfad.contains(u'/'))
            ordner = pfad.left(pfad.lastIndexOf(u'/'));
        else
            pfad = ordner + u'/' + pfad;
        dateien.insert(pfad);
    }
    return dateien;
}

// A switch on the game, or a choice between every kind of extra numbers.
bool unterscheidetSpiele(const QString& text)
{
    if (text.contains(QStringLiteral("case core::GameKind::")) || text.contains(QStringLiteral("artVon(")))
        return true;
    return text.contains(QStringLiteral("hatSterne(")) && text.contains(QStringLiteral("ohneExtra(")) &&
           text.contains(QStringLiteral("hatTraumzahl("));
}

TEST(Readme, NewGameListNamesEveryFileThatTellsTheGamesApart)
{
    const QSet<QString> genannt = genannteDateien();
    ASSERT_FALSE(genannt.isEmpty());
    QStringList fehlend;
    for (const char* ordner : {"app", "core", "draws", "pool", "systems", "stats", "games", "evaluation", "output",
                               "platform", "tools"}) {
        QDirIterator it(kQuelle + u'/' + QLatin1String(ordner), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            const QString relativ = pfad.mid(kQuelle.size() + 1);
            if (unterscheidetSpiele(lesen(pfad)) && !genannt.contains(relativ))
                fehlend << relativ;
        }
    }
    fehlend.sort();
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.join(u' ').toStdString();
}

TEST(Readme, NewGameListNamesOnlyFilesThatExist)
{
    for (const QString& pfad : genannteDateien())
        EXPECT_TRUE(QFile::exists(kQuelle + u'/' + pfad)) << pfad.toStdString();
}

} // namespace
