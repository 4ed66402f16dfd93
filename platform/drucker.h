#pragma once
// The program's printer: text at positions in twips, as the slip and list
// prints use it. A twip is a twentieth of a printer's point: 1440 twips make
// an inch, about 56.7 a millimetre.
//
//   platform::Drucker& p = platform::drucker();
//   p.setSchrift("Arial"); p.setGroesse(10); p.setFett(true);
//   p.setX(712.5); p.setY(570);        // twips from the top-left corner of the printable area
//   p.druckenOhneVorschub("x");        // x moves on by the text's width
//   p.drucken("AT_Woche / 3");         // with line feed: x = 0, y moves down one line
//   p.neueSeite();
//   p.dokumentEnde();                  // false when the print failed (the user was told why)
//
// - Positions are floating twips (12,5 mm at 57 twips/mm is 712.5), never
//   rounded to whole twips or device pixels.
// - A text cell has its top-left corner at (x, y): the baseline lies at
//   y + the font's ascent on the device.
// - Font name, size (points) and bold stay set between documents; the printer
//   starts as "Arial" 10, not bold. A new page and the end of a document set
//   x and y back to 0.
// - A document begins with the first text printed. A new page takes effect
//   only when something is printed after it, so a page break followed by the
//   end of the document leaves no empty sheet, and a document in which nothing
//   was printed sends nothing at all (no sheet, no job, no file).
// - Output goes to the printer chosen with `einrichten` for the program's run,
//   else to the system's default printer. When there is none (or the choice was
//   a file without a name), the document becomes a PDF file (A4 portrait,
//   margins 0, so the printable area is the whole sheet): the one the caller
//   named with `setPdfOhneDrucker`, else one chosen in a save dialog, where
//   Cancel prints nothing. The PDF is written beside that file and replaces
//   it only when it reached the disk whole (a full disk keeps the old file);
//   an old file the user may not write is refused before anything is written,
//   with the reason a save over it gives (core::ersetzbar). A replaced file
//   keeps its owner, group and bits, as with every save: where a new file
//   cannot have them, the finished PDF is copied into the old one (core/einspielen.h).
//   A missing or failing printer or an unwritable file is reported with its
//   reason through `meldung`; the rest of that document is then dropped.
// - Widths and heights are measured on the device the document goes to.
#include <QString>
#include <memory>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPrinter;
class QWidget;

namespace platform {

// One text as printed, for the recording seam.
struct GedruckterText {
    double x = 0;            // twips
    double y = 0;
    QString text;
    QString schrift;
    double groesse = 0;      // points
    bool fett = false;
    bool operator==(const GedruckterText&) const = default;
};
using DruckSeite = std::vector<GedruckterText>;
struct DruckDokument {
    std::vector<DruckSeite> seiten;
};

class DruckAusgabe;

class Drucker {
public:
    Drucker();
    ~Drucker();

    void setSchrift(const QString& name) { schrift_ = name; }
    void setGroesse(double punkte) { groesse_ = punkte; }
    void setFett(bool fett) { fett_ = fett; }
    const QString& schrift() const { return schrift_; }
    double groesse() const { return groesse_; }
    bool fett() const { return fett_; }

    void setX(double twips) { x_ = twips; }
    void setY(double twips) { y_ = twips; }
    double x() const { return x_; }
    double y() const { return y_; }

    // Prints `text` at (x, y) and moves to the start of the next line.
    void drucken(const QString& text = QString());
    // Prints `text` at (x, y) and moves x on by its width.
    void druckenOhneVorschub(const QString& text);
    void neueSeite();
    // Ends the document. false when the print failed or was cancelled; an
    // empty document is no failure.
    bool dokumentEnde();

    // Width of a text, height of a line (the line feed) and width of one
    // character column in the current font, in twips.
    double textBreite(const QString& text) const;
    double textHoehe() const;
    double zeichenBreite() const;

    // Where the current document goes when there is no printer, instead of
    // asking with a save dialog. Holds until the document ends.
    void setPdfOhneDrucker(const QString& pfad) { pdfOhneDrucker_ = pfad; }
    // The file the save dialog proposes when it asks (its folder and name).
    // Holds until the document ends; without it the dialog opens at home.
    void setPdfVorschlag(const QString& pfad) { pdfVorschlag_ = pfad; }
    // The PDF file the last ended document was written to; empty when it went
    // to a printer, held nothing or failed.
    const QString& pdfDatei() const { return pdfDatei_; }

    // The print setup dialog: the printer chosen there takes every further
    // document of the run. Cancel keeps the choice as it was.
    void einrichten(QWidget* eltern);
    // The printer chosen with `einrichten`; nullptr while there is none.
    const QPrinter* gewaehlterDrucker() const { return gewaehlt_.get(); }

    // The start state: "Arial" 10, not bold, at (0, 0), no document begun,
    // no printer chosen.
    void zuruecksetzen();

private:
    bool ausgeben(const QString& text);
    void dokumentVerwerfen();
    QPrinter& messgeraet() const;

    QString schrift_;
    double groesse_ = 10;
    bool fett_ = false;
    double x_ = 0;
    double y_ = 0;
    std::unique_ptr<DruckAusgabe> ausgabe_;
    bool begonnen_ = false;      // output opened (or refused) for this document
    bool verworfen_ = false;     // cancelled or failed: the rest of the document is dropped
    bool seiteOffen_ = false;    // something printed on the current page
    bool neueSeiteFaellig_ = false;
    QString pdfOhneDrucker_;
    QString pdfVorschlag_;
    QString pdfDatei_;
    std::unique_ptr<QPrinter> gewaehlt_;
    // The device texts are measured on: set up like the target of the next
    // document, kept until that document ends.
    mutable std::unique_ptr<QPrinter> messgeraet_;
};

// The average character width of a font: the width of a print column. The
// lower-case letters and the blank weighted by their frequency in text (the
// font's own average field is filled differently by metric-compatible fonts).
double mittlereZeichenBreite(const QFontMetricsF& fm);

// Paints a text the way the printer prints it, the top-left corner of its cell
// at (x, y) twips, on a device of `proTwipX` x `proTwipY` pixels per twip.
void textMalen(QPainter& maler, const GedruckterText& t, double proTwipX, double proTwipY);

// The one printer of the program.
Drucker& drucker();

// --- seams for tests --------------------------------------------------------
// While set, documents are recorded into `protokoll` (one entry per document
// in which something was printed) instead of being printed. Setting or clearing
// the seam also resets the printer to its start state.
void setDruckProtokoll(std::vector<DruckDokument>* protokoll);
// While set, documents go into this PDF file instead of the system printer.
void setPdfDatei(const QString& pfad);

} // namespace platform
