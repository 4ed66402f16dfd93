// zifferon-handbuch SEITENORDNER BILDERORDNER ZIEL.pdf: the manual as PDF.
// SEITENORDNER is the site with its pages made (build/site, see tools/seiten.cpp):
// the help pages' sources in site/ still carry their shared parts as markers.
//
// The chapters are the files SEITENORDNER/handbuch/*.htm in the order of their
// names. A line "<!-- hilfe: CODE -->" in a chapter takes in the help page
// SEITENORDNER/Help1/CODE.htm (the part between "<!-- inhalt -->" and
// "<!-- /inhalt -->"), one heading level lower and on a new page, so that the
// manual and the help pages describe each window with the same words.
// Pictures "bilder/NAME.png" come from BILDERORDNER.
//
// Layout: a title page, the table of contents with page numbers, then the
// chapters; every page carries its number in the footer. The headings of
// levels 1 and 2 make the table of contents; their pages are taken from the
// laid-out chapters, and the contents then fill as many pages as they need.
// ZIEL.pdf.inhalt lists the table as text: page, level and heading per line.
#include "core/version.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A4 at 96 dots per inch: the layout and the PDF share one unit.
constexpr int kDpi = 96;
constexpr double kBreite = 210.0 / 25.4 * kDpi;
constexpr double kHoehe = 297.0 / 25.4 * kDpi;
constexpr double kRandLinks = 76;
constexpr double kRandRechts = 68;
constexpr double kRandOben = 68;
constexpr double kRandUnten = 84;
constexpr double kSatzBreite = kBreite - kRandLinks - kRandRechts;
// Whole pixels: the layout keeps positions in 1/64 steps, and a page height it
// cannot hold exactly puts the breaks of later pages off the pages drawn here.
constexpr double kSatzHoehe = static_cast<int>(kHoehe - kRandOben - kRandUnten);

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

QString lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString zwischen(const QString& text, const QString& anfang, const QString& ende)
{
    const qsizetype a = text.indexOf(anfang);
    const qsizetype e = text.indexOf(ende, a < 0 ? 0 : a);
    if (a < 0 || e < 0)
        return {};
    return text.mid(a + anfang.size(), e - a - anfang.size());
}

// The body of a page without links (a printed page has nothing to click).
QString ohneVerweise(QString html)
{
    static const QRegularExpression verweis(QStringLiteral("<a\\b[^>]*>|</a>"), QRegularExpression::CaseInsensitiveOption);
    return html.remove(verweis);
}

// A help page as a section of the manual: headings one level lower, the first on a new page.
QString hilfeAbschnitt(const QString& seitenOrdner, const QString& code, QString* fehler)
{
    const QString seite = lesen(seitenOrdner + QStringLiteral("/Help1/") + code + QStringLiteral(".htm"));
    QString inhalt = zwischen(seite, QStringLiteral("<!-- inhalt -->"), QStringLiteral("<!-- /inhalt -->"));
    if (inhalt.isEmpty()) {
        *fehler += QStringLiteral("Hilfeseite fehlt oder ohne Inhalt: ") + code + QLatin1Char('\n');
        return {};
    }
    for (int stufe = 3; stufe >= 1; --stufe) {
        inhalt.replace(QStringLiteral("<h%1").arg(stufe), QStringLiteral("<h%1").arg(stufe + 1));
        inhalt.replace(QStringLiteral("</h%1>").arg(stufe), QStringLiteral("</h%1>").arg(stufe + 1));
    }
    const qsizetype erste = inhalt.indexOf(QStringLiteral("<h2"));
    if (erste >= 0)
        inhalt.insert(erste + 3, QStringLiteral(" style=\"page-break-before: always\""));
    return ohneVerweise(inhalt);
}

// All chapters as one HTML text.
QString kapitelText(const QString& seitenOrdner, QString* fehler)
{
    const QDir d(seitenOrdner + QStringLiteral("/handbuch"));
    const QStringList dateien = d.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    if (dateien.isEmpty())
        *fehler += QStringLiteral("keine Kapitel in ") + d.path() + QLatin1Char('\n');
    static const QRegularExpression hilfe(QStringLiteral("<!--\\s*hilfe:\\s*([A-Z0-9-]+)\\s*-->"));
    QString alles;
    for (const QString& datei : dateien) {
        QString kapitel = lesen(d.filePath(datei));
        const qsizetype body = kapitel.indexOf(QStringLiteral("<body>"));
        if (body >= 0)
            kapitel = zwischen(kapitel, QStringLiteral("<body>"), QStringLiteral("</body>"));
        QString text;
        qsizetype pos = 0;
        for (auto it = hilfe.globalMatch(kapitel); it.hasNext();) {
            const auto m = it.next();
            text += kapitel.mid(pos, m.capturedStart() - pos);
            text += hilfeAbschnitt(seitenOrdner, m.captured(1), fehler);
            pos = m.capturedEnd();
        }
        text += kapitel.mid(pos);
        // Every chapter starts on a new page.
        const qsizetype h1 = text.indexOf(QStringLiteral("<h1"));
        if (h1 >= 0 && !alles.isEmpty())
            text.insert(h1 + 3, QStringLiteral(" style=\"page-break-before: always\""));
        alles += ohneVerweise(text);
    }
    return alles;
}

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

int seitenZahl(const QTextDocument& doc)
{
    return std::max(1, doc.pageCount());
}

// The page (0-based) a position of the laid-out document lies on.
int seiteBei(double y)
{
    return static_cast<int>(std::floor((y + 0.01) / kSatzHoehe));
}

// The pages the lines of a block lie on, by line.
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

// A document laid out for the PDF, every line on exactly one page.
std::unique_ptr<QTextDocument> gesetzt(QPaintDevice* geraet, const QString& html, const QString& bilderOrdner,
                                       QString* fehler)
{
    auto doc = dokument(geraet, html, bilderOrdner, fehler);
    umbruecheTeilen(*doc);
    return doc;
}

struct Eintrag {
    int stufe;
    QString text;
    int seite; // 0-based page inside the chapters
};

QList<Eintrag> verzeichnis(const QTextDocument& doc)
{
    QList<Eintrag> liste;
    auto* layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int stufe = b.blockFormat().headingLevel();
        if (stufe < 1 || stufe > 2 || b.text().trimmed().isEmpty())
            continue;
        const QRectF r = layout->blockBoundingRect(b);
        liste.append({stufe, b.text().trimmed(), static_cast<int>((r.top() + 1) / kSatzHoehe)});
    }
    return liste;
}

QString verzeichnisHtml(const QList<Eintrag>& eintraege, int versatz)
{
    QString html = QStringLiteral("<h1>Inhalt</h1><table width=\"100%\" cellspacing=\"0\" style=\"border: none\">");
    for (const Eintrag& e : eintraege) {
        const QString text = e.text.toHtmlEscaped();
        const QString stil = e.stufe == 1 ? QStringLiteral("font-weight: bold; padding-top: 8px; border: none")
                                          : QStringLiteral("padding-left: 22px; border: none");
        html += QStringLiteral("<tr><td style=\"%1\">%2</td><td align=\"right\" style=\"%1\">%3</td></tr>")
                    .arg(stil, text, QString::number(e.seite + versatz));
    }
    return html + QStringLiteral("</table>");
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

// A build without a desktop session has no runtime folder; that is no news here.
void meldungFiltern(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, kontext, text)));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(meldungFiltern);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "Aufruf: zifferon-handbuch SEITENORDNER BILDERORDNER ZIEL.pdf\n");
        return 2;
    }
    const QString seitenOrdner = args[1];
    const QString bilderOrdner = args[2];
    const QString ziel = args[3];
    QString fehler;
    const QString kapitel = kapitelText(seitenOrdner, &fehler);
    const QString titel = lesen(seitenOrdner + QStringLiteral("/handbuch/titel.html"));
    if (titel.isEmpty())
        fehler += QStringLiteral("Titelseite fehlt: handbuch/titel.html\n");
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s", qPrintable(fehler));
        return 1;
    }

    const QString temp = ziel + QStringLiteral(".neu");
    QPdfWriter pdf(temp);
    pdf.setResolution(kDpi);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("ZIFFERON – Programm-Beschreibung"));
    pdf.setCreator(QStringLiteral("zifferon-handbuch"));

    auto titelDoc = gesetzt(&pdf, zwischen(titel, QStringLiteral("<body>"), QStringLiteral("</body>")), bilderOrdner, &fehler);
    auto inhalt = gesetzt(&pdf, kapitel, bilderOrdner, &fehler);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s", qPrintable(fehler));
        return 1;
    }
    // What the PDF shows and what its text holds agree only while no paragraph runs over a page break.
    for (QTextBlock b = inhalt->begin(); b.isValid(); b = b.next()) {
        const std::vector<int> seiten = zeilenSeiten(*inhalt, b);
        if (!seiten.empty() && seiten.front() != seiten.back()) {
            std::fprintf(stderr, "Absatz über einen Seitenumbruch: %s\n", qPrintable(b.text().left(60)));
            return 1;
        }
    }
    const QList<Eintrag> eintraege = verzeichnis(*inhalt);
    // Every block with text must have been set into lines: one that was not would be
    // missing from the PDF without any other sign.
    for (QTextDocument* doc : {titelDoc.get(), inhalt.get()})
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (!b.text().trimmed().isEmpty() && (!b.layout() || b.layout()->lineCount() == 0)) {
                std::fprintf(stderr, "Absatz nicht gesetzt: %s\n", qPrintable(b.text().left(60)));
                return 1;
            }
    const int titelSeiten = seitenZahl(*titelDoc);
    // The table's length does not depend on the numbers in it: lay it out once
    // to count its pages, then fill in the numbers.
    auto probe = gesetzt(&pdf, verzeichnisHtml(eintraege, 0), bilderOrdner, &fehler);
    const int verzeichnisSeiten = seitenZahl(*probe);
    auto toc = gesetzt(&pdf, verzeichnisHtml(eintraege, titelSeiten + verzeichnisSeiten + 1), bilderOrdner, &fehler);

    QPainter p;
    if (!p.begin(&pdf)) {
        std::fprintf(stderr, "PDF nicht schreibbar: %s\n", qPrintable(temp));
        return 1;
    }
    int nummer = 0;
    bool erste = true;
    for (QTextDocument* doc : {titelDoc.get(), toc.get(), inhalt.get()})
        for (int s = 0; s < seitenZahl(*doc); ++s) {
            if (!erste)
                pdf.newPage();
            erste = false;
            seiteZeichnen(p, *doc, s, ++nummer);
        }
    p.end();
    // The table of contents as text beside the PDF, for checking the manual without a PDF reader.
    QByteArray liste;
    for (const Eintrag& e : eintraege)
        liste += QByteArray::number(e.seite + titelSeiten + verzeichnisSeiten + 1) + '\t' + QByteArray::number(e.stufe)
            + '\t' + e.text.toUtf8() + '\n';
    QFile inhaltsDatei(ziel + QStringLiteral(".inhalt"));
    if (!inhaltsDatei.open(QIODevice::WriteOnly | QIODevice::Truncate) || inhaltsDatei.write(liste) != liste.size()) {
        std::fprintf(stderr, "Inhaltsverzeichnis nicht schreibbar: %s\n", qPrintable(inhaltsDatei.fileName()));
        return 1;
    }
    inhaltsDatei.close();
    QFile::remove(ziel);
    if (!QFile::rename(temp, ziel)) {
        std::fprintf(stderr, "PDF nicht umbenannt: %s\n", qPrintable(ziel));
        return 1;
    }
    std::printf("%s: %d Seiten\n", qPrintable(ziel), nummer);
    return 0;
}
