// The README's list of what a new game touches against the source tree: every
// file that tells the games apart by more than a number must be named there.
#include "core/gameprofile.h"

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

// Every way of asking which game it is: a switch on the game, a game named by
// its value (a case, a comparison with core::nummer(core::GameKind::...)), the
// question that stands for no capability (istOesterreich), a game number
// compared with a figure, or a choice between the kinds of extra numbers (three
// of the four questions, the fourth kind being the choice's rest).
bool unterscheidetSpiele(const QString& text)
{
    static const QRegularExpression spielGenannt(QStringLiteral("GameKind::(?!Keins\\b)[A-Z]"));
    static const QRegularExpression nummerVerglichen(
        QStringLiteral("\\b(?:spiel|\\w*[sS]pielArt)\\w*(?:\\(\\))?\\s*[!=]=\\s*[1-9]"));
    if (text.contains(QStringLiteral("artVon(")) || text.contains(QStringLiteral("istOesterreich(")) ||
        text.contains(spielGenannt) || text.contains(nummerVerglichen))
        return true;
    int arten = 0;
    for (const char* frage : {"hatZusatzzahl(", "hatSterne(", "ohneExtra(", "hatTraumzahl("})
        arten += text.contains(QLatin1String(frage)) ? 1 : 0;
    return arten >= 3;
}

// Each way a file can ask which game it is, and questions that do not.
TEST(Readme, KnowsEveryWayOfAskingTheGame)
{
    for (const char* frage : {"switch (core::artVon(spielArt)) {", "case core::GameKind::LottoPlus: return 7;",
                              "if (s == core::nummer(core::GameKind::EuroDreams))",
                              "const bool euro = art == core::GameKind::EuroMillionen;",
                              "core::istSpiel(spielArt, core::GameKind::Lotto6Aus45)",
                              "if (core::istOesterreich(spielArt_))", "if (spielArt_ == 2)", "if (m.spielArt() == 3)",
                              "return spiel != 4;", "core::hatSterne(s) ... core::ohneExtra(s) ... core::hatTraumzahl(s)",
                              "core::hatZusatzzahl(s) ... core::hatSterne(s) ... core::hatTraumzahl(s)",
                              "core::hatZusatzzahl(s) ... core::ohneExtra(s) ... core::hatTraumzahl(s)"})
        EXPECT_TRUE(unterscheidetSpiele(QString::fromLatin1(frage))) << frage;
    // Questions of a capability or a count, and the value for no game.
    for (const char* keine : {"core::hatZusatzzahl(s) || core::hatTraumzahl(s)",
                              "core::hauptZahlen(spielArt) + core::klassen(spielArt)",
                              "GameKind kind = GameKind::Keins;", "if (k == 2)", "if (spielArt == 0)",
                              "core::mitBonusZiehungen(spielArt) && core::mitPlusSpielen(spielArt)"})
        EXPECT_FALSE(unterscheidetSpiele(QString::fromLatin1(keine))) << keine;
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

// A script that spells out a game's draws or winners file (the server's, run.sh's
// check of what the program writes) changes with a new game as well.
TEST(Readme, NewGameListNamesEveryScriptThatNamesTheGamesFiles)
{
    const QSet<QString> genannt = genannteDateien();
    QStringList fehlend;
    int skripte = 0;
    QDirIterator it(kQuelle + QStringLiteral("/tools"), {QStringLiteral("*.sh")}, QDir::Files);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString text = lesen(pfad);
        bool nenntDateien = false;
        for (const core::GameProfile& p : core::kSpielProfile)
            nenntDateien = nenntDateien || text.contains(QLatin1String(p.drawsFile)) || text.contains(QLatin1String(p.winnersFile));
        if (!nenntDateien)
            continue;
        ++skripte;
        const QString relativ = pfad.mid(kQuelle.size() + 1);
        if (!genannt.contains(relativ))
            fehlend << relativ;
    }
    EXPECT_GE(skripte, 2); // serve.sh and pakete.sh
    fehlend.sort();
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.join(u' ').toStdString();
}

TEST(Readme, NewGameListNamesOnlyFilesThatExist)
{
    for (const QString& pfad : genannteDateien())
        EXPECT_TRUE(QFile::exists(kQuelle + u'/' + pfad)) << pfad.toStdString();
}

} // namespace
