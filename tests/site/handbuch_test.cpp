// The manual as a PDF reader and a search see it: its text holds each line once,
// on the page that shows it. Read through pdftotext (poppler-utils); without it
// the test is skipped.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The page as tools/handbuch.cpp lays it out, in points (A4 at 96 dots per inch):
// the text area from the top margin down, then the footer.
constexpr double kPunkt = 72.0 / 96.0;
constexpr double kTextOben = 68 * kPunkt;
constexpr double kTextUnten = (68 + 970) * kPunkt;
constexpr double kFussOben = (1122.52 - 84 + 30) * kPunkt;

struct Wort {
    int seite;
    double oben, unten;
    QString text;
};

std::vector<Wort> woerter(const QString& pdf, bool* gelesen)
{
    std::vector<Wort> w;
    const QString werkzeug = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    *gelesen = !werkzeug.isEmpty();
    if (!*gelesen)
        return w;
    QProcess p;
    p.start(werkzeug, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(120000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression seite(QStringLiteral("<page "));
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QStringList seiten = html.split(seite);
    for (qsizetype s = 1; s < seiten.size(); ++s)
        for (auto it = wort.globalMatch(seiten[s]); it.hasNext();) {
            const auto m = it.next();
            w.push_back({static_cast<int>(s), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
        }
    return w;
}

} // namespace

// A line the layout draws on a page but the page's clip hides still stands in the
// PDF's text: it shows up in the margin, and a search or copy finds it twice.
TEST(Handbuch, EveryWordOfItsTextStandsInsideThePageThatShowsIt)
{
    bool gelesen = false;
    const std::vector<Wort> w = woerter(QStringLiteral(ZIFFERON_BAU "/Zifferon.pdf"), &gelesen);
    if (!gelesen)
        GTEST_SKIP() << "pdftotext fehlt";
    ASSERT_GT(w.size(), 10000u);
    int ausserhalb = 0;
    int letzteSeite = 0;
    for (const Wort& x : w) {
        letzteSeite = std::max(letzteSeite, x.seite);
        if (x.oben >= kFussOben - 2)
            continue; // the footer
        if (x.oben < kTextOben - 1 || x.unten > kTextUnten + 1) {
            if (++ausserhalb <= 10)
                ADD_FAILURE() << "Seite " << x.seite << ", y " << x.oben << ": " << qPrintable(x.text);
        }
    }
    EXPECT_EQ(ausserhalb, 0);
    // The last page carries more than a stray line.
    std::vector<double> zeilen;
    for (const Wort& x : w)
        if (x.seite == letzteSeite && x.oben < kFussOben - 2
            && std::find(zeilen.begin(), zeilen.end(), x.oben) == zeilen.end())
            zeilen.push_back(x.oben);
    EXPECT_GE(zeilen.size(), 2u);
}
