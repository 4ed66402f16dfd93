// The manual as a PDF reader and a search see it: its text holds each line once,
// on the page that shows it. The built manual is read through pdftotext
// (poppler-utils; without it that test is skipped); the page breaks are also
// checked on a made-up document, drawn page by page.
#include "tools/handbuchsatz.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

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
    p.waitForFinished(-1);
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

// --- the page breaks on a made-up document ------------------------------------

namespace {

// What a page draws: each text item where it stands, the bullets of lists and
// every other shape (rules, borders) as far as the clip lets it show. A PDF keeps
// every text item drawn, even one the page's clip hides, so all are taken.
struct Gezeichnet {
    std::vector<std::pair<QRectF, QString>> texte;
    std::vector<QRectF> punkte;
    std::vector<QRectF> formen;
};

class Aufnahme : public QPaintEngine {
public:
    explicit Aufnahme(Gezeichnet& ziel) : QPaintEngine(QPaintEngine::AllFeatures), ziel_(ziel) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform)
            matrix_ = s.transform();
        if (s.state() & QPaintEngine::DirtyClipPath)
            clip_ = matrix_.map(s.clipPath()).boundingRect();
        if (s.state() & QPaintEngine::DirtyClipRegion)
            clip_ = matrix_.map(s.clipRegion()).boundingRect();
        if (s.state() & QPaintEngine::DirtyClipEnabled)
            mitClip_ = s.isClipEnabled();
        if (s.state() & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion))
            mitClip_ = s.clipOperation() != Qt::NoClip;
    }
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        const QRectF r(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent());
        ziel_.texte.emplace_back(matrix_.mapRect(r), t.text());
    }
    void drawEllipse(const QRectF& r) override { sichtbar(ziel_.punkte, matrix_.mapRect(r)); }
    void drawPath(const QPainterPath& weg) override { sichtbar(ziel_.formen, matrix_.map(weg).boundingRect()); }
    void drawPolygon(const QPointF* punkte, int n, PolygonDrawMode) override
    {
        sichtbar(ziel_.formen, matrix_.map(QPolygonF(QList<QPointF>(punkte, punkte + n))).boundingRect());
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            sichtbar(ziel_.formen, matrix_.mapRect(r[i]));
    }
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            sichtbar(ziel_.formen, matrix_.mapRect(QRectF(l[i].p1(), l[i].p2()).normalized().adjusted(0, 0, 0.1, 0.1)));
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    void sichtbar(std::vector<QRectF>& liste, const QRectF& r)
    {
        const QRectF teil = mitClip_ ? r & clip_ : r;
        if (!teil.isEmpty())
            liste.push_back(teil);
    }
    Gezeichnet& ziel_;
    QTransform matrix_;
    QRectF clip_;
    bool mitClip_ = false;
};

class Seite : public QPaintDevice {
public:
    Seite() : engine_(gezeichnet) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    Gezeichnet gezeichnet;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return qRound(handbuch::kBreite);
        case PdmHeight: return qRound(handbuch::kHoehe);
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return handbuch::kDpi;
        case PdmDepth: return 32;
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    mutable Aufnahme engine_;
};

// `anzahl` words that occur nowhere else, "<vorsilbe>001" and on.
QString woerterText(const QString& vorsilbe, int anzahl)
{
    QStringList w;
    for (int i = 1; i <= anzahl; ++i)
        w.append(vorsilbe + QString::number(i).rightJustified(3, QLatin1Char('0')));
    return w.join(QLatin1Char(' '));
}

// Rows of a bordered table, one cell of two words each: "t001 u001" and on.
QString tabellenZeilen(int anzahl)
{
    QString html;
    for (int i = 1; i <= anzahl; ++i) {
        const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
        html += QStringLiteral("<tr><td>t%1</td><td>u%1</td></tr>").arg(n);
    }
    return html;
}

struct Zeile {
    QRectF ort;
    QString text;
};

// The body lines of a page, top down, and its footer apart.
std::vector<Zeile> zeilenVon(const Gezeichnet& g, QStringList& fuss)
{
    std::vector<Zeile> zeilen;
    for (const auto& [ort, text] : g.texte) {
        if (ort.top() >= handbuch::kHoehe - handbuch::kRandUnten + 20) {
            fuss.append(text);
            continue;
        }
        auto z = std::find_if(zeilen.begin(), zeilen.end(),
                              [&](const Zeile& x) { return std::abs(x.ort.center().y() - ort.center().y()) < 2; });
        if (z == zeilen.end()) {
            zeilen.push_back({ort, text});
            continue;
        }
        // Pieces of one line in their order from the left.
        z->text = ort.left() < z->ort.left() ? text + QLatin1Char(' ') + z->text : z->text + QLatin1Char(' ') + text;
        z->ort |= ort;
    }
    std::sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.ort.top() < b.ort.top(); });
    for (Zeile& z : zeilen)
        z.text = z.text.simplified();
    return zeilen;
}

} // namespace

// Two list items, a paragraph and a bordered table across a page edge, a heading and
// a list item that start exactly at one: each page shows its own lines and borders
// inside its text area, the pages together every word once and in order, a
// bullet stands only before the first line of each item, never before the
// continued part on the next page, and that part starts at the page's top.
TEST(Handbuch, SeitenumbruecheZeigenJedeZeileEinmalUndJedenPunktEinmal)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QPdfWriter pdf(ordner.filePath(QStringLiteral("probe.pdf")));
    pdf.setResolution(handbuch::kDpi);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));

    // Items and paragraphs named by their first word; the long ones run over an edge.
    const QStringList teile = {
        QStringLiteral("<h1>Anfang</h1>"),
        QStringLiteral("<p>Vorlauf %1</p>").arg(woerterText(QStringLiteral("a"), 260)),
        QStringLiteral("<ul><li>PunktEins %1</li><li>PunktZwei %2</li><li>PunktDrei %3</li></ul>")
            .arg(woerterText(QStringLiteral("b"), 20), woerterText(QStringLiteral("c"), 1000), woerterText(QStringLiteral("d"), 15)),
        QStringLiteral("<p>Block %1</p>").arg(woerterText(QStringLiteral("e"), 1200)),
        QStringLiteral("<h2 style=\"page-break-before: always\">Kante</h2>"),
        QStringLiteral("<p>Kurz %1</p>").arg(woerterText(QStringLiteral("f"), 30)),
        QStringLiteral("<table>%1</table>").arg(tabellenZeilen(90)),
        QStringLiteral("<ul><li style=\"page-break-before: always\">PunktVier %1</li><li>PunktFuenf %2</li></ul>")
            .arg(woerterText(QStringLiteral("g"), 30), woerterText(QStringLiteral("h"), 10)),
        // The first item of a list carries the list's top margin.
        QStringLiteral("<ul><li>PunktSechs %1</li></ul>").arg(woerterText(QStringLiteral("i"), 1000)),
    };
    QString fehler;
    auto doc = handbuch::gesetzt(&pdf, teile.join(QString()), ordner.path(), &fehler);
    ASSERT_TRUE(fehler.isEmpty()) << qPrintable(fehler);
    const int seiten = handbuch::seitenZahl(*doc);

    QStringList alle;
    std::vector<std::vector<Zeile>> jeSeite;
    int punkte = 0;
    for (int s = 0; s < seiten; ++s) {
        SCOPED_TRACE(testing::Message() << "Seite " << s + 1);
        Seite seite;
        QPainter p(&seite);
        handbuch::seiteZeichnen(p, *doc, s, s + 1);
        p.end();
        QStringList fuss;
        const std::vector<Zeile> zeilen = zeilenVon(seite.gezeichnet, fuss);
        EXPECT_TRUE(fuss.contains(QStringLiteral("Seite %1").arg(s + 1))) << qPrintable(fuss.join(QLatin1Char('|')));
        for (const Zeile& z : zeilen) {
            EXPECT_GE(z.ort.top(), handbuch::kRandOben - 0.5) << qPrintable(z.text);
            EXPECT_LE(z.ort.bottom(), handbuch::kRandOben + handbuch::kSatzHoehe + 0.5) << qPrintable(z.text);
            alle.append(z.text.split(QLatin1Char(' ')));
        }
        // Rules and borders show inside the text area only (the footer's rule apart).
        for (const QRectF& r : seite.gezeichnet.formen)
            if (r.top() < handbuch::kHoehe - handbuch::kRandUnten + 20) {
                EXPECT_GE(r.top(), handbuch::kRandOben - 0.5);
                EXPECT_LE(r.bottom(), handbuch::kRandOben + handbuch::kSatzHoehe + 0.5);
            }
        // A bullet beside the first line of an item, once per item.
        for (const QRectF& m : seite.gezeichnet.punkte) {
            const auto z = std::find_if(zeilen.begin(), zeilen.end(), [&](const Zeile& x) {
                return m.center().y() > x.ort.top() && m.center().y() < x.ort.bottom() && m.right() < x.ort.left();
            });
            ASSERT_NE(z, zeilen.end()) << "Punkt ohne Zeile bei y " << m.center().y();
            EXPECT_TRUE(z->text.startsWith(QLatin1String("Punkt"))) << "Punkt vor: " << qPrintable(z->text.left(40));
            ++punkte;
        }
        jeSeite.push_back(zeilen);
    }
    EXPECT_EQ(punkte, 6);

    // Every word once, in the order of the text.
    QTextDocument quelle;
    quelle.setHtml(teile.join(QString()));
    const QStringList soll = quelle.toPlainText().simplified().split(QLatin1Char(' '));
    EXPECT_EQ(alle.size(), soll.size());
    EXPECT_TRUE(alle == soll) << "erste Abweichung bei Wort "
                              << std::distance(alle.begin(), std::mismatch(alle.begin(), alle.end(), soll.begin(), soll.end()).first);

    // What the document is made to show: the long items and the long paragraph each
    // run over an edge, and so does the table; the heading and the fourth item each start a page.
    const auto seiteVon = [&](const QString& wort) {
        for (size_t s = 0; s < jeSeite.size(); ++s)
            for (const Zeile& z : jeSeite[s])
                if (z.text.split(QLatin1Char(' ')).contains(wort))
                    return static_cast<int>(s);
        return -1;
    };
    EXPECT_EQ(seiteVon(QStringLiteral("c1000")), seiteVon(QStringLiteral("PunktZwei")) + 1);
    EXPECT_EQ(seiteVon(QStringLiteral("e1200")), seiteVon(QStringLiteral("Block")) + 1);
    EXPECT_EQ(seiteVon(QStringLiteral("i1000")), seiteVon(QStringLiteral("PunktSechs")) + 1);
    EXPECT_GT(seiteVon(QStringLiteral("t090")), seiteVon(QStringLiteral("t001")));
    // The continued part of a paragraph starts at the top of the next page's text
    // area: the top margin of a first list item stays with its first part.
    for (const QString& ende : {QStringLiteral("c1000"), QStringLiteral("e1200"), QStringLiteral("i1000")}) {
        const int s = seiteVon(ende);
        ASSERT_GE(s, 1) << qPrintable(ende);
        EXPECT_NEAR(jeSeite[static_cast<size_t>(s)].front().ort.top(), handbuch::kRandOben, 0.5) << qPrintable(ende);
    }
    for (const QString& oben : {QStringLiteral("Kante"), QStringLiteral("PunktVier")}) {
        const int s = seiteVon(oben);
        ASSERT_GE(s, 1) << qPrintable(oben);
        EXPECT_TRUE(jeSeite[static_cast<size_t>(s)].front().text.startsWith(oben)) << qPrintable(oben);
    }
}
