/*
 * Fetches the update page from the data server once, after the window is first shown, and displays
 * it in a text browser that loads no further resources. showEvent queues laden on a zero-delay
 * timer, and geladen_ keeps any later show or direct call from fetching again. laden also sets
 * seite_, the page address; verweisOeffnen resolves clicked links against it and hands only http
 * and https targets to the system shell.
 */
#include "draws/form47.h"

#include "core/module1.h"
#include "draws/downloadpruefung.h"
#include "draws/netzabruf.h"
#include "platform/meldung.h"
#include "platform/schleife.h"

#include <QLabel>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace draws {

namespace {

// Upper bound on the page body passed to abrufen: 2 × 1024 × 1024 = 2 097 152 bytes.
constexpr qint64 kMaxSeitenBytes = 2 * 1024 * 1024;

// Shows the page text only: images, style sheets and other resources of the
// page are neither fetched nor read from local files.
class SeitenAnsicht : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Every resource request gets an empty QVariant, whatever its type or address. Images
    // therefore show as nothing, and no external style sheet is applied.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

Form47::Form47()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZIFFERON   [Update]"));
    resize(720, 540);
    auto* haupt = new QVBoxLayout(this);
    auto* label3 = new QLabel(QStringLiteral("Die Lotto-Software zur Optimierung der Gewinnchancen"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    haupt->addWidget(label3);
    webBrowser1_ = new SeitenAnsicht(this);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    // With both switched off, a click on a link only emits anchorClicked. The browser neither
    // navigates nor opens anything, so verweisOeffnen alone decides what happens.
    webBrowser1_->setOpenLinks(false);
    webBrowser1_->setOpenExternalLinks(false);
    haupt->addWidget(webBrowser1_, 1);
    connect(webBrowser1_, &QTextBrowser::anchorClicked, this, [this](const QUrl& v) { verweisOeffnen(v); });
}

void Form47::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Deferring by a zero timer lets the window paint before the blocking fetch starts.
    if (!geladen_)
        QTimer::singleShot(0, this, [this] { laden(); });
}

void Form47::laden()
{
    if (geladen_)
        return;
    // Set before any outcome is known, so a failed or invalid fetch is not retried when the window
    // is shown again.
    geladen_ = true;
    // The server publishes the update page under this fixed name; nothing else leads to it.
    seite_ = serverDateiAdresse(core::modul().serverBaseAddress(), QStringLiteral("Qm4Tz7Rb.htm"));
    if (!seite_.isValid()) {
        webBrowser1_->setPlainText(QStringLiteral("Die Serveradresse ist keine gültige http- oder https-Adresse. "
                                                  "Bitte prüfen Sie sie unter Info / Hinweis."));
        return;
    }
    webBrowser1_->setPlainText(QStringLiteral("Die Seite wird geladen ..."));
    Abruf a;
    {
        // Held only for the fetch; leaving the block ends it before any result is shown.
        platform::LangeSchleife warten;
        a = abrufen(seite_, kMaxSeitenBytes);
    }
    if (!a.gut) {
        webBrowser1_->setPlainText(QStringLiteral("Die Update-Seite konnte nicht geladen werden: ") + a.fehler
                                   + QStringLiteral(".\nBitte prüfen Sie Ihre Internetverbindung."));
        return;
    }
    QStringDecoder dekodierer = QStringDecoder::decoderForHtml(a.daten);
    // An invalid decoder means the page declares a charset QStringConverter does not support; the
    // bytes are then read as UTF-8.
    if (!dekodierer.isValid())
        dekodierer = QStringDecoder(QStringDecoder::Utf8);
    const QString html = dekodierer.decode(a.daten);
    // Lets relative links of the page resolve against the page address; loadResource still keeps
    // resources from loading.
    webBrowser1_->document()->setBaseUrl(seite_);
    webBrowser1_->setHtml(html);
}

void Form47::verweisOeffnen(const QUrl& verweis)
{
    // A relative link is joined to seite_; without a valid page address the link is taken exactly
    // as it stands.
    const QUrl ziel = seite_.isValid() ? seite_.resolved(verweis) : verweis;
    // Any other scheme, and any link that stayed relative, is ignored without a message.
    if (ziel.scheme() == QLatin1String("http") || ziel.scheme() == QLatin1String("https"))
        platform::shellOeffnen(ziel);
}

} // namespace draws
