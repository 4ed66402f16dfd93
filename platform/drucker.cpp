#include "platform/drucker.h"
#include "core/einspielen.h"
#include "core/safewrite.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <sys/stat.h>

namespace platform {

namespace {

constexpr double kTwipsJeZoll = 1440.0;

std::vector<DruckDokument>* protokollSeam = nullptr;
QString& pdfSeam()
{
    static QString p;
    return p;
}

// The rights a newly made file gets: 0666 less the umask.
mode_t neueDateiRechte()
{
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

QFont schriftVon(const QString& name, double groesse, bool fett)
{
    QFont f(name);
    f.setPointSizeF(groesse > 0 ? groesse : 10);
    f.setBold(fett);
    return f;
}

// A PDF: A4 portrait with margins 0, so the printable area is the whole sheet.
void pdfEinstellen(QPrinter& p)
{
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// What the print setup dialog chose on `von`, onto `nach`.
void wahlUebernehmen(const QPrinter& von, QPrinter& nach)
{
    if (von.outputFormat() == QPrinter::PdfFormat) {
        nach.setOutputFormat(QPrinter::PdfFormat);
        nach.setOutputFileName(von.outputFileName());
    } else {
        nach.setPrinterName(von.printerName());
    }
    nach.setPageLayout(von.pageLayout());
    nach.setCopyCount(von.copyCount());
    nach.setCollateCopies(von.collateCopies());
    nach.setDuplex(von.duplex());
    nach.setColorMode(von.colorMode());
    nach.setPageOrder(von.pageOrder());
}

// Sets `p` up for the printer of the run: the chosen one, else the default
// printer. false when there is none: `p` then writes a PDF, and `pdf` is the
// file the choice named (if any).
bool druckerEinstellen(QPrinter& p, const QPrinter* gewaehlt, QString& pdf)
{
    if (gewaehlt && gewaehlt->outputFormat() != QPrinter::PdfFormat) {
        wahlUebernehmen(*gewaehlt, p);
        return true;
    }
    if (gewaehlt) {
        // The dialog may leave a folder as the file: then there is no file.
        pdf = gewaehlt->outputFileName();
        if (QFileInfo(pdf).isDir())
            pdf.clear();
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            p.setPrinterName(info.printerName());
            return true;
        }
    }
    pdfEinstellen(p);
    return false;
}

// Whether the file holds a whole PDF: not empty, its end-of-file mark last.
bool pdfVollstaendig(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0 || !f.seek(std::max<qint64>(0, f.size() - 64)))
        return false;
    return f.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

double mittlereZeichenBreite(const QFontMetricsF& fm)
{
    static const int gewicht[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                    56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
    double summe = 166 * fm.horizontalAdvance(QChar(u' '));
    for (int i = 0; i < 26; ++i)
        summe += gewicht[i] * fm.horizontalAdvance(QChar(u'a' + i));
    return summe / 1000.0;
}

void textMalen(QPainter& maler, const GedruckterText& t, double proTwipX, double proTwipY)
{
    const QFont f = schriftVon(t.schrift, t.groesse, t.fett);
    maler.setFont(f);
    const QFontMetricsF fm(f, maler.device());
    maler.drawText(QPointF(t.x * proTwipX, t.y * proTwipY + fm.ascent()), t.text);
}

// Where a document goes: opened at its first text, closed at its end.
class DruckAusgabe {
public:
    virtual ~DruckAusgabe() = default;
    // false with a reason; `abgebrochen` when the user chose not to print.
    virtual bool oeffnen(QString& fehler, bool& abgebrochen) = 0;
    virtual bool neueSeite(QString& fehler) = 0;
    virtual void text(const GedruckterText& t) = 0;
    virtual bool schliessen(QString& fehler) = 0;
    // The PDF file a closed document was written to.
    virtual QString datei() const { return {}; }
};

namespace {

class ProtokollAusgabe : public DruckAusgabe {
public:
    explicit ProtokollAusgabe(std::vector<DruckDokument>* ziel) : ziel_(ziel) {}
    bool oeffnen(QString&, bool&) override
    {
        dok_.seiten.emplace_back();
        return true;
    }
    bool neueSeite(QString&) override
    {
        dok_.seiten.emplace_back();
        return true;
    }
    void text(const GedruckterText& t) override { dok_.seiten.back().push_back(t); }
    bool schliessen(QString&) override
    {
        ziel_->push_back(std::move(dok_));
        return true;
    }

private:
    std::vector<DruckDokument>* ziel_;
    DruckDokument dok_;
};

// The printer of the run, or a PDF file. A PDF is written beside its target and
// put in place only when it is complete.
class QtAusgabe : public DruckAusgabe {
public:
    QtAusgabe(const QPrinter* gewaehlt, const QString& pdfOhneDrucker, const QString& pdfVorschlag)
        : drucker_(QPrinter::HighResolution), gewaehlt_(gewaehlt), pdfOhneDrucker_(pdfOhneDrucker)
        , pdfVorschlag_(pdfVorschlag)
    {
    }
    ~QtAusgabe() override
    {
        if (maler_.isActive()) {
            drucker_.abort();
            maler_.end();
        }
        if (!temp_.isEmpty())
            QFile::remove(temp_);
    }

    bool oeffnen(QString& fehler, bool& abgebrochen) override
    {
        QString pdf = pdfSeam();
        if (pdf.isEmpty() && !druckerEinstellen(drucker_, gewaehlt_, pdf) && pdf.isEmpty()) {
            pdf = pdfOhneDrucker_;
            if (pdf.isEmpty()) {
                pdf = QFileDialog::getSaveFileName(
                    QApplication::activeWindow(),
                    QStringLiteral("Kein Drucker gefunden - als PDF-Datei speichern"),
                    pdfVorschlag_.isEmpty() ? QDir::home().filePath(QStringLiteral("Zifferon.pdf")) : pdfVorschlag_,
                    QStringLiteral("PDF-Dateien (*.pdf)"));
                if (pdf.isEmpty()) {
                    abgebrochen = true;
                    return false;
                }
                if (QFileInfo(pdf).suffix().isEmpty())
                    pdf += QStringLiteral(".pdf");
            }
        }
        if (!pdf.isEmpty()) {
            ziel_ = QFileInfo(pdf).absoluteFilePath();
            // A link keeps pointing at its file: the file at the chain's end is replaced.
            echt_ = core::verknuepfungsZiel(ziel_);
            if (echt_.isEmpty()) {
                fehler = nichtGeschrieben(core::verknuepfungenOhneZiel());
                return false;
            }
            // The exchange at the end needs only the folder's rights: a file
            // the user may not write must be refused here, as every save does.
            // A copy into it that was cut off is finished first; what it left
            // beside a PDF in a folder of the user's choice stays there.
            QString grund;
            if (!core::ersetzbar(echt_, &grund) || !core::kopienVorDemZugriff(echt_, &grund, false)) {
                fehler = nichtGeschrieben(grund);
                return false;
            }
            QTemporaryFile t(QFileInfo(echt_).absolutePath() + QStringLiteral("/.zifferon-druck-XXXXXX.pdf"));
            t.setAutoRemove(false);
            if (!t.open()) {
                fehler = nichtGeschrieben(core::dateiFehlerText(t.error()));
                return false;
            }
            temp_ = t.fileName();
            // Not the work file's private rights: the old file's owner, group and
            // bits (not Qt's permissions, which mix in what this user may do), or
            // those of any new file. Where the work file cannot have them, the old
            // file keeps them and gets the content. The bits are given once it is
            // written: the PDF engine opens it by name, which bits without the
            // owner's write right (a file the group may write) refuse.
            struct stat alt;
            rechte_ = neueDateiRechte();
            insDateiSelbst_ = false;
            if (::stat(QFile::encodeName(echt_).constData(), &alt) == 0 && S_ISREG(alt.st_mode)) {
                rechte_ = alt.st_mode & 07777;
                insDateiSelbst_
                    = core::eigentumUebernehmen(t.handle(), echt_, alt, false) == core::Uebernahme::Einspielen;
            }
            t.close();
            pdfEinstellen(drucker_);
            drucker_.setOutputFileName(temp_);
        }
        drucker_.setDocName(QStringLiteral("Zifferon"));
        if (!maler_.begin(&drucker_)) {
            fehler = ziel_.isEmpty()
                ? QStringLiteral("Der Drucker \"%1\" ist nicht bereit. Es wurde nichts gedruckt. ").arg(drucker_.printerName())
                : nichtGeschrieben(core::dateiFehlerText(QFileDevice::OpenError));
            return false;
        }
        proTwipX_ = drucker_.logicalDpiX() / kTwipsJeZoll;
        proTwipY_ = drucker_.logicalDpiY() / kTwipsJeZoll;
        return true;
    }

    bool neueSeite(QString& fehler) override
    {
        if (drucker_.newPage())
            return true;
        // The PDF engine refuses a page once its file could not be written.
        fehler = ziel_.isEmpty() ? QStringLiteral("Der Drucker hat keine neue Seite begonnen. Der Druck wurde abgebrochen. ")
                                 : pdfNichtGeschrieben();
        return false;
    }

    void text(const GedruckterText& t) override { textMalen(maler_, t, proTwipX_, proTwipY_); }

    bool schliessen(QString& fehler) override
    {
        const bool ok = maler_.end() && drucker_.printerState() != QPrinter::Error;
        if (ziel_.isEmpty() && !ok) {
            fehler = QStringLiteral("Der Druck ist fehlgeschlagen. ");
            return false;
        }
        // Neither the painter nor the printer notices a write the disk refused:
        // the work file itself must be a whole PDF before it replaces the old one.
        if (!temp_.isEmpty() && (!ok || !pdfVollstaendig(temp_))) {
            fehler = pdfNichtGeschrieben();
            return false;
        }
        if (!temp_.isEmpty()) {
            // On disk before it takes the old file's name, as every whole-file write.
            QFileDevice::FileError grund = QFileDevice::NoError;
            QFile pdf(temp_);
            bool gut = pdf.open(QIODevice::ReadOnly);
            if (gut && !insDateiSelbst_ && !core::rechteGeben(pdf.handle(), echt_, rechte_))
                insDateiSelbst_ = true;
            gut = gut && core::datenSichern(pdf.handle(), temp_, &grund);
            pdf.close();
            if (gut && insDateiSelbst_) {
                QString kopieGrund;
                bool offen = false;
                const bool kopiert = core::einspielen({{temp_, echt_}}, &kopieGrund, &offen);
                if (kopiert || offen)
                    temp_.clear(); // gone, or the note's
                if (!kopiert)
                    fehler = nichtGeschrieben(kopieGrund);
                return kopiert;
            }
            bool umbenannt = false;
            gut = gut && core::ersetzen(temp_, echt_, &grund, &umbenannt);
            if (umbenannt)
                temp_.clear();
            if (!gut) {
                // The system's reason would be English. A new PDF that stands
                // under the name all the same has taken the old one's place.
                fehler = nichtGeschrieben(core::dateiFehlerText(grund == QFileDevice::NoError ? pdf.error() : grund) +
                                          (umbenannt ? core::nichtWiederhergestellt(echt_) : QString()));
                return false;
            }
        }
        return true;
    }

    QString datei() const override { return ziel_; }

private:
    // The PDF could not be written, and why; the name as the user chose it.
    QString nichtGeschrieben(const QString& grund) const
    {
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2 ").arg(ziel_, grund);
    }
    // A PDF that did not reach the disk whole: the disk is full (or refused the rest).
    QString pdfNichtGeschrieben() const { return nichtGeschrieben(core::dateiFehlerText(QFileDevice::ResourceError)); }

    QPrinter drucker_;
    const QPrinter* gewaehlt_;
    QString pdfOhneDrucker_;
    QString pdfVorschlag_;
    QPainter maler_;
    QString ziel_; // the PDF's name as chosen, in messages
    QString echt_; // the file written: where ziel_ is a link, the file at its chain's end
    QString temp_;
    mode_t rechte_ = 0; // the finished PDF's
    bool insDateiSelbst_ = false; // the old PDF keeps its place and gets the content
    double proTwipX_ = 1;
    double proTwipY_ = 1;
};

} // namespace

Drucker::Drucker()
{
    zuruecksetzen();
}

Drucker::~Drucker() = default;

void Drucker::zuruecksetzen()
{
    dokumentVerwerfen();
    gewaehlt_.reset();
    pdfDatei_.clear();
    schrift_ = QStringLiteral("Arial");
    groesse_ = 10;
    fett_ = false;
}

void Drucker::dokumentVerwerfen()
{
    ausgabe_.reset();
    begonnen_ = false;
    verworfen_ = false;
    seiteOffen_ = false;
    neueSeiteFaellig_ = false;
    pdfOhneDrucker_.clear();
    pdfVorschlag_.clear();
    messgeraet_.reset();
    x_ = 0;
    y_ = 0;
}

bool Drucker::ausgeben(const QString& text)
{
    if (verworfen_)
        return false;
    QString fehler;
    if (!begonnen_) {
        begonnen_ = true;
        if (protokollSeam)
            ausgabe_ = std::make_unique<ProtokollAusgabe>(protokollSeam);
        else
            ausgabe_ = std::make_unique<QtAusgabe>(gewaehlt_.get(), pdfOhneDrucker_, pdfVorschlag_);
        bool abgebrochen = false;
        if (!ausgabe_->oeffnen(fehler, abgebrochen)) {
            ausgabe_.reset();
            verworfen_ = true;
            if (!abgebrochen)
                meldung(Error, fehler);
            return false;
        }
        neueSeiteFaellig_ = false; // the first page needs no break before it
    }
    if (neueSeiteFaellig_) {
        neueSeiteFaellig_ = false;
        if (!ausgabe_->neueSeite(fehler)) {
            ausgabe_.reset();
            verworfen_ = true;
            meldung(Error, fehler);
            return false;
        }
    }
    seiteOffen_ = true;
    if (!text.isEmpty())
        ausgabe_->text({x_, y_, text, schrift_, groesse_, fett_});
    return true;
}

void Drucker::drucken(const QString& text)
{
    const double hoehe = textHoehe();
    ausgeben(text);
    x_ = 0;
    y_ += hoehe;
}

void Drucker::druckenOhneVorschub(const QString& text)
{
    const double breite = textBreite(text);
    ausgeben(text);
    x_ += breite;
}

void Drucker::neueSeite()
{
    // Only a page that holds something is closed; the break itself waits for the next text.
    if (seiteOffen_) {
        neueSeiteFaellig_ = true;
        seiteOffen_ = false;
    }
    x_ = 0;
    y_ = 0;
}

bool Drucker::dokumentEnde()
{
    bool ok = !verworfen_;
    pdfDatei_.clear();
    if (ausgabe_) {
        QString fehler;
        if (!ausgabe_->schliessen(fehler)) {
            meldung(Error, fehler);
            ok = false;
        } else {
            pdfDatei_ = ausgabe_->datei();
        }
    }
    dokumentVerwerfen();
    return ok;
}

QPrinter& Drucker::messgeraet() const
{
    if (!messgeraet_) {
        messgeraet_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QString pdf;
        if (protokollSeam || !pdfSeam().isEmpty())
            pdfEinstellen(*messgeraet_);
        else
            druckerEinstellen(*messgeraet_, gewaehlt_.get(), pdf);
    }
    return *messgeraet_;
}

double Drucker::textBreite(const QString& text) const
{
    QPrinter& g = messgeraet();
    return QFontMetricsF(schriftVon(schrift_, groesse_, fett_), &g).horizontalAdvance(text) * kTwipsJeZoll
        / g.logicalDpiX();
}

double Drucker::textHoehe() const
{
    QPrinter& g = messgeraet();
    return QFontMetricsF(schriftVon(schrift_, groesse_, fett_), &g).lineSpacing() * kTwipsJeZoll / g.logicalDpiY();
}

double Drucker::zeichenBreite() const
{
    QPrinter& g = messgeraet();
    return mittlereZeichenBreite(QFontMetricsF(schriftVon(schrift_, groesse_, fett_), &g)) * kTwipsJeZoll
        / g.logicalDpiX();
}

void Drucker::einrichten(QWidget* eltern)
{
    // The dialog works on a printer of its own, so that Cancel leaves the choice untouched.
    auto neu = std::make_unique<QPrinter>(QPrinter::HighResolution);
    neu->setDocName(QStringLiteral("Zifferon"));
    if (gewaehlt_)
        wahlUebernehmen(*gewaehlt_, *neu);
    QPrintDialog dialog(neu.get(), eltern);
    if (dialog.exec() != QDialog::Accepted)
        return;
    gewaehlt_ = std::move(neu);
    messgeraet_.reset();
}

Drucker& drucker()
{
    static Drucker d;
    return d;
}

void setDruckProtokoll(std::vector<DruckDokument>* protokoll)
{
    protokollSeam = protokoll;
    drucker().zuruecksetzen();
}

void setPdfDatei(const QString& pfad)
{
    pdfSeam() = pfad;
    drucker().zuruecksetzen();
}

} // namespace platform
