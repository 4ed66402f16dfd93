#pragma once
// The manual's page layout: an HTML text set into the pages of the PDF with
// every line on exactly one page, and a page drawn with its footer. Used by
// zifferon-handbuch and its tests.
#include <QString>
#include <QTextDocument>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextBlock;

namespace handbuch {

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

// A document laid out for the PDF, every line on exactly one page. Pictures
// "bilder/NAME.png" come from `bilderOrdner`; what is missing goes into `fehler`.
std::unique_ptr<QTextDocument> gesetzt(QPaintDevice* geraet, const QString& html, const QString& bilderOrdner,
                                       QString* fehler);
// The pages of a laid-out document, at least one.
int seitenZahl(const QTextDocument& doc);
// The pages (0-based) the lines of a block lie on, by line.
std::vector<int> zeilenSeiten(const QTextDocument& doc, const QTextBlock& b);
// Page `seite` (0-based) of `doc` at the painter's origin, with its footer "Seite `nummer`".
void seiteZeichnen(QPainter& p, QTextDocument& doc, int seite, int nummer);

} // namespace handbuch
