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
#include "tools/handbuchsatz.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>
#include <memory>
#include <vector>

using namespace handbuch;

namespace {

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
