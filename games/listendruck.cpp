#include "games/listendruck.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <memory>

namespace games {

namespace {
QFont schriftVon(const DruckBefehl& b)
{
    QFont f(b.schrift, b.groesse);
    f.setBold(b.fett);
    return f;
}

void textMalen(QPainter& p, const DruckBefehl& b, double sx, double sy)
{
    p.setFont(schriftVon(b));
    const QFontMetricsF fm(p.font(), p.device());
    p.drawText(QPointF(b.x * sx, b.y * sy + fm.ascent()), b.text);
}
} // namespace

QPrinter& listenDrucker()
{
    static std::unique_ptr<QPrinter> drucker;
    if (!drucker) {
        drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker->setPageSize(QPageSize(QPageSize::A4));
        drucker->setPageOrientation(QPageLayout::Portrait);
        if (QPrinterInfo::availablePrinters().isEmpty())
            drucker->setOutputFormat(QPrinter::PdfFormat);
    }
    return *drucker;
}

bool druckerIstPdf()
{
    return listenDrucker().outputFormat() == QPrinter::PdfFormat;
}

// The average character width as the printer reports it: the lower-case
// letters and the blank weighted by their frequency in text. The font's own
// average field is not used, as metric-compatible fonts fill it differently.
static double mittlereBreite(const QFontMetricsF& fm)
{
    static const int gewicht[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                    56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
    double summe = 166 * fm.horizontalAdvance(QChar(u' '));
    for (int i = 0; i < 26; ++i)
        summe += gewicht[i] * fm.horizontalAdvance(QChar(u'a' + i));
    return summe / 1000.0;
}

DruckMasse druckMasse(const QFont& schrift, QPaintDevice* geraet)
{
    const QFontMetricsF fm(schrift, geraet);
    const double twipX = 1440.0 / geraet->logicalDpiX();
    const double twipY = 1440.0 / geraet->logicalDpiY();
    DruckMasse m;
    m.zeichenBreite = static_cast<int>(std::lround(mittlereBreite(fm) * twipX));
    m.zeilenHoehe = static_cast<int>(std::lround(fm.lineSpacing() * twipY));
    m.textBreite = [fm, twipX](const QString& t) { return static_cast<int>(std::lround(fm.horizontalAdvance(t) * twipX)); };
    return m;
}

void seiteMalen(QPainter& maler, const std::vector<DruckBefehl>& befehle, int seite, double sx, double sy)
{
    int aktuell = 1;
    bool neu = false;
    for (const DruckBefehl& b : befehle) {
        if (b.art == DruckBefehl::NeueSeite) {
            neu = true;
        } else if (b.art == DruckBefehl::Text) {
            if (neu) {
                ++aktuell;
                neu = false;
            }
            if (aktuell == seite)
                textMalen(maler, b, sx, sy);
            else if (aktuell > seite)
                return;
        }
    }
}

bool befehleDrucken(const std::vector<DruckBefehl>& befehle, QPrinter& drucker, QString* fehler)
{
    const auto grund = [&](const QString& was) {
        if (!fehler)
            return;
        *fehler = was;
        if (drucker.outputFormat() == QPrinter::PdfFormat) {
            QFile probe(drucker.outputFileName());
            if (drucker.outputFileName().isEmpty())
                *fehler = QStringLiteral("keine PDF-Datei angegeben");
            else if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
                *fehler = drucker.outputFileName() + QStringLiteral(": ") + probe.errorString();
        }
    };
    QPainter p;
    if (!p.begin(&drucker)) {
        grund(QStringLiteral("der Drucker ist nicht bereit"));
        return false;
    }
    const double sx = drucker.logicalDpiX() / 1440.0;
    const double sy = drucker.logicalDpiY() / 1440.0;
    // A page break followed by the end of the document leaves no empty sheet.
    bool neu = false;
    for (const DruckBefehl& b : befehle) {
        if (b.art == DruckBefehl::NeueSeite) {
            neu = true;
        } else if (b.art == DruckBefehl::Text) {
            if (neu && !drucker.newPage()) {
                p.end();
                grund(QStringLiteral("neue Seite nicht möglich"));
                return false;
            }
            neu = false;
            textMalen(p, b, sx, sy);
        } else {
            break;
        }
    }
    if (!p.end()) {
        grund(QStringLiteral("der Druckauftrag wurde nicht angenommen"));
        return false;
    }
    return true;
}

bool listeDrucken(int spielArt, ListenKopf kopf, QByteArrayView inhalt, QPrinter& drucker, QString* fehler)
{
    const DruckMasse m = druckMasse(QFont(QStringLiteral("Arial"), 10), &drucker);
    return befehleDrucken(a4Liste(spielArt, kopf, inhalt, m), drucker, fehler);
}

QImage listenBild(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, int breite)
{
    // An A4 sheet (11906 x 16838 twips) at the resolution that gives `breite` pixels.
    const double proTwip = static_cast<double>(breite) / 11906.0;
    QImage bild(breite, static_cast<int>(std::lround(16838 * proTwip)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    const double dpi = proTwip * 1440.0;
    bild.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    bild.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The printable area begins about a quarter inch inside the sheet.
    p.translate(360 * proTwip, 360 * proTwip);
    const DruckMasse m = druckMasse(QFont(QStringLiteral("Arial"), 10), &bild);
    seiteMalen(p, a4Liste(spielArt, kopf, inhalt, m), 1, bild.logicalDpiX() / 1440.0, bild.logicalDpiY() / 1440.0);
    return bild;
}

} // namespace games
