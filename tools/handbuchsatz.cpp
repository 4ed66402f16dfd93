#include "tools/handbuchsatz.h"

#include "core/version.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace handbuch {

namespace {

const char* const kStil = R"(
body { font-family: 'DejaVu Sans'; font-size: 10pt; color: #1a1a1a; }
h1 { font-size: 20pt; color: #8b0000; margin-top: 0; margin-bottom: 14px; }
h2 { font-size: 14pt; color: #8b0000; margin-top: 18px; margin-bottom: 8px; }
h3 { font-size: 11pt; color: #333333; margin-top: 12px; margin-bottom: 4px; }
p { margin-top: 0; margin-bottom: 7px; }
li { margin-bottom: 3px; }
table { border-collapse: collapse; }
td, th { padding: 3px; border: 1px solid #999999; }
th { background-color: #eeeeee; }
code, kbd, pre { font-family: 'DejaVu Sans Mono'; }
pre { background-color: #f4f4f4; font-size: 9pt; }
.hinweis { background-color: #fff6d6; }
.bild { text-align: center; font-size: 9pt; color: #444444; }
)";

std::unique_ptr<QTextDocument> dokument(QPaintDevice* geraet, const QString& html, const QString& bilderOrdner,
                                        QString* fehler)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(geraet);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(10);
    doc->setDefaultFont(schrift);
    doc->setDefaultStyleSheet(QString::fromUtf8(kStil));
    doc->setDocumentMargin(0);
    doc->setPageSize(QSizeF(kSatzBreite, kSatzHoehe));
    // Pictures from the picture folder, scaled down to the width of the text. Their
    // sizes go into the HTML: a document changed after setHtml is laid out again
    // lazily, and the drawing would then skip the blocks not laid out yet.
    static const QRegularExpression bild(QStringLiteral("<img src=\"(bilder/[^\"]+)\"\\s*/?>"));
    QString text;
    qsizetype pos = 0;
    for (auto it = bild.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        text += html.mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        const QString name = m.captured(1);
        const QImage b(bilderOrdner + QLatin1Char('/') + name.mid(7));
        if (b.isNull()) {
            *fehler += QStringLiteral("Bild fehlt: ") + name + QLatin1Char('\n');
            continue;
        }
        doc->addResource(QTextDocument::ImageResource, QUrl(name), b);
        const double faktor = std::min({1.0, (kSatzBreite - 4) / b.width(), (kSatzHoehe * 0.62) / b.height()});
        text += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                    .arg(name)
                    .arg(qRound(b.width() * faktor))
                    .arg(qRound(b.height() * faktor));
    }
    text += html.mid(pos);
    doc->setHtml(QStringLiteral("<html><body>") + text + QStringLiteral("</body></html>"));
    doc->pageCount(); // the whole document laid out before anything asks for positions
    return doc;
}

// The page (0-based) a position of the laid-out document lies on.
int seiteBei(double y)
{
    return static_cast<int>(std::floor((y + 0.01) / kSatzHoehe));
}

// The layout draws a paragraph whole on every page it touches and leaves it to
// the clip to hide the lines of the other page: hidden, they still stand in the
// PDF's text, once more on the next page. So a paragraph that runs over a page
// break becomes two paragraphs at the break that look as one (no space between,
// no second bullet), and each page draws only its own lines. Two lines at least
// stay together on either side; a short paragraph moves to the next page whole,
// and so does a heading that would end a page.
// Returns whether it changed the document (which then lays itself out anew).
bool einenUmbruchTeilen(QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const std::vector<int> seiten = zeilenSeiten(doc, b);
        // A heading stays with the text under it.
        if (b.blockFormat().headingLevel() > 0 && !seiten.empty() && b.next().isValid()) {
            const std::vector<int> danach = zeilenSeiten(doc, b.next());
            QTextBlockFormat f = b.blockFormat();
            if (!danach.empty() && danach.front() > seiten.back()
                && !(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
                f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(b).setBlockFormat(f);
                // The text under it follows it now; a break set here before would part them again.
                QTextBlockFormat n = b.next().blockFormat();
                if (n.headingLevel() == 0) {
                    n.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                    QTextCursor(b.next()).setBlockFormat(n);
                }
                return true;
            }
        }
        const int n = static_cast<int>(seiten.size());
        int bruch = 1;
        while (bruch < n && seiten[static_cast<std::size_t>(bruch)] == seiten[static_cast<std::size_t>(bruch - 1)])
            ++bruch;
        if (bruch >= n)
            continue;
        const bool inZelle = QTextCursor(b).currentTable() != nullptr;
        if (n - bruch < 2 && bruch >= 3)
            bruch = n - 2; // no single line alone at the top of a page
        if ((bruch < 2 || n - bruch < 2) && !inZelle) {
            QTextBlockFormat f = b.blockFormat();
            if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue; // already at the top of its page: longer than a page
            f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).setBlockFormat(f);
            return true;
        }
        QTextCursor c(b);
        c.setPosition(b.position() + b.layout()->lineAt(bruch).textStart());
        c.insertBlock();
        QTextBlock zweiter = c.block();
        QTextBlockFormat oben = zweiter.previous().blockFormat();
        oben.setBottomMargin(0);
        QTextCursor(zweiter.previous()).setBlockFormat(oben);
        // The second part of a list item is no item of its own; out of the list it
        // keeps the list's indent, so its text stands under the item's text.
        if (QTextList* liste = zweiter.textList())
            liste->remove(zweiter);
        QTextBlockFormat unten = zweiter.blockFormat();
        unten.setTopMargin(0);
        unten.setTextIndent(0);
        unten.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        QTextCursor(zweiter).setBlockFormat(unten);
        return true;
    }
    return false;
}

void umbruecheTeilen(QTextDocument& doc)
{
    for (int runde = 0; runde < 10000 && einenUmbruchTeilen(doc); ++runde)
        doc.pageCount();
}

} // namespace

int seitenZahl(const QTextDocument& doc)
{
    return std::max(1, doc.pageCount());
}

std::vector<int> zeilenSeiten(const QTextDocument& doc, const QTextBlock& b)
{
    std::vector<int> seiten;
    const QTextLayout* l = b.layout();
    if (!l)
        return seiten;
    const double oben = doc.documentLayout()->blockBoundingRect(b).top() - l->boundingRect().top();
    for (int i = 0; i < l->lineCount(); ++i)
        seiten.push_back(seiteBei(oben + l->lineAt(i).y()));
    return seiten;
}

std::unique_ptr<QTextDocument> gesetzt(QPaintDevice* geraet, const QString& html, const QString& bilderOrdner,
                                       QString* fehler)
{
    auto doc = dokument(geraet, html, bilderOrdner, fehler);
    umbruecheTeilen(*doc);
    return doc;
}

void seiteZeichnen(QPainter& p, QTextDocument& doc, int seite, int nummer)
{
    p.save();
    p.translate(kRandLinks, kRandOben - seite * kSatzHoehe);
    const QRectF ausschnitt(0, seite * kSatzHoehe, kSatzBreite, kSatzHoehe);
    QAbstractTextDocumentLayout::PaintContext ctx;
    // A block that starts right at the page's lower edge belongs to the next page
    // only; the layout would draw it here too.
    ctx.clip = ausschnitt.adjusted(0, 0.5, 0, -0.5);
    p.setClipRect(ausschnitt);
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
    // Footer: a thin line and the page number.
    p.save();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setPen(QColor(0x66, 0x66, 0x66));
    const double y = kHoehe - kRandUnten + 30;
    p.drawLine(QPointF(kRandLinks, y), QPointF(kBreite - kRandRechts, y));
    p.drawText(QRectF(kRandLinks, y + 4, kSatzBreite, 20), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("ZIFFERON %1 – Programm-Beschreibung").arg(QLatin1String(core::kVersion)));
    p.drawText(QRectF(kRandLinks, y + 4, kSatzBreite, 20), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("Seite %1").arg(nummer));
    p.restore();
}

} // namespace handbuch
