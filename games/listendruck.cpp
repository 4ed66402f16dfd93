/*
 * Measures the list font in twips, either on the program's printer or on a paint device, and
 * passes those measures to a4Liste to lay out the print commands. The commands are then either
 * sent to the printer or painted as page 1 into an image. listeDrucken sets the printer's font,
 * size and boldness before measuring, so the measures match what befehleDrucken later prints;
 * listenBild does the same with a QFont measured on the image itself. seiteMalen and
 * befehleDrucken walk the same command list: the first counts pages to find one, the second passes
 * each page break on to the printer.
 */
#include "games/listendruck.h"

#include "platform/drucker.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace games {

namespace {
int twips(double wert)
{
    return static_cast<int>(std::lround(wert));
}

platform::GedruckterText gedruckt(const DruckBefehl& b)
{
    return {static_cast<double>(b.x), static_cast<double>(b.y), b.text, b.schrift, static_cast<double>(b.groesse), b.fett};
}
} // namespace

DruckMasse druckMasse(const platform::Drucker& drucker)
{
    DruckMasse m;
    m.zeichenBreite = twips(drucker.zeichenBreite());
    m.zeilenHoehe = twips(drucker.textHoehe());
    // The lambda holds the printer by reference, so the printer must outlive the returned
    // measures.
    m.textBreite = [&drucker](const QString& t) { return twips(drucker.textBreite(t)); };
    return m;
}

DruckMasse druckMasse(const QFont& schrift, QPaintDevice* geraet)
{
    const QFontMetricsF fm(schrift, geraet);
    // An inch is 1440 twips, so one device unit is 1440/dpi twips: at 96 dpi that is 15 twips, and
    // a 10-unit advance measures 150 twips.
    const double twipX = 1440.0 / geraet->logicalDpiX();
    const double twipY = 1440.0 / geraet->logicalDpiY();
    DruckMasse m;
    m.zeichenBreite = twips(platform::mittlereZeichenBreite(fm) * twipX);
    m.zeilenHoehe = twips(fm.lineSpacing() * twipY);
    // Metrics and scale are captured by value, so these measures stay usable after the function
    // returns.
    m.textBreite = [fm, twipX](const QString& t) { return twips(fm.horizontalAdvance(t) * twipX); };
    return m;
}

// A page break counts only once a text follows it, so repeated or trailing breaks open no page of
// their own. The loop returns at the first text beyond the wanted page.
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
                platform::textMalen(maler, gedruckt(b), sx, sy);
            else if (aktuell > seite)
                return;
        }
    }
}

bool befehleDrucken(const std::vector<DruckBefehl>& befehle)
{
    platform::Drucker& d = platform::drucker();
    for (const DruckBefehl& b : befehle) {
        // Nothing after an Ende command is printed, although the document is still ended below.
        if (b.art == DruckBefehl::Ende)
            break;
        if (b.art == DruckBefehl::NeueSeite) {
            d.neueSeite();
            continue;
        }
        // Each text command sets font, size, boldness and position again, so no setting carries
        // over from the text before it.
        d.setSchrift(b.schrift);
        d.setGroesse(b.groesse);
        d.setFett(b.fett);
        d.setX(b.x);
        d.setY(b.y);
        d.druckenOhneVorschub(b.text);
    }
    return d.dokumentEnde();
}

bool listeDrucken(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, const QString& pdfOhneDrucker)
{
    platform::Drucker& d = platform::drucker();
    d.setSchrift(QStringLiteral("Arial"));
    d.setGroesse(10);
    d.setFett(false); // measured as printed: the list is never bold
    d.setPdfOhneDrucker(pdfOhneDrucker);
    return befehleDrucken(a4Liste(spielArt, kopf, inhalt, druckMasse(d)));
}

QImage listenBild(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, int breite)
{
    // An A4 sheet (11906 x 16838 twips) at the resolution that gives `breite` pixels.
    const double proTwip = static_cast<double>(breite) / 11906.0;
    // For example, breite 1190 gives proTwip 0.1 and an image 1684 pixels high.
    QImage bild(breite, static_cast<int>(std::lround(16838 * proTwip)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    // The image gets the dpi that matches proTwip. Its logicalDpi then reports that value, so the
    // metrics measured on the image and the scale passed to seiteMalen agree with the sheet size.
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
