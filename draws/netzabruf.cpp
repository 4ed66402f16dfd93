/*
 * Fetches one http or https address into memory and turns network errors and HTTP statuses into
 * German messages. abrufen waits in a local event loop until the reply finishes, while a
 * single-shot timer and a size check on download progress can abort it. The flags these set decide
 * the message before abrufFehlerText is consulted. The time limit is state shared by all calls:
 * setAbrufZeitlimit sets it, and it serves as both the request's transfer timeout and the timer's
 * interval.
 */
#include "draws/netzabruf.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace draws {

namespace {
int zeitlimit = 30000;
} // namespace

// Zero or less, e.g. -5, restores the 30000 ms default rather than turning the limit off.
void setAbrufZeitlimit(int millisekunden) { zeitlimit = millisekunden > 0 ? millisekunden : 30000; }

QString abrufFehlerText(int netzFehler, int httpStatus)
{
    // The HTTP status is tested before the network error, so a 404 that also carries
    // ContentNotFoundError yields the text with " (HTTP-Status 404)" appended.
    const QString status = QStringLiteral(" (HTTP-Status %1)").arg(httpStatus);
    if (httpStatus == 404 || httpStatus == 410)
        return QStringLiteral("Datei auf dem Server nicht gefunden") + status;
    if (httpStatus == 401 || httpStatus == 403 || httpStatus == 407)
        return QStringLiteral("Zugriff vom Server verweigert") + status;
    if (httpStatus >= 500 && httpStatus <= 599)
        return QStringLiteral("Fehler auf dem Server") + status;
    // This comes after the narrower checks, so 404 or 403 are already matched and only statuses
    // such as 302 or 400 land here.
    if (httpStatus >= 300 && httpStatus <= 499)
        return QStringLiteral("Anfrage vom Server abgelehnt") + status;
    switch (netzFehler) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Verbindung vom Server abgelehnt");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Verbindung vom Server vorzeitig beendet");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Server nicht gefunden");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time limit
        return QStringLiteral("Zeitüberschreitung");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("sichere Verbindung (https) fehlgeschlagen");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QStringLiteral("keine Netzwerkverbindung");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("unzulässige Weiterleitung durch den Server");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Fehler beim Proxy-Server");
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
        return QStringLiteral("Datei auf dem Server nicht gefunden");
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError:
        return QStringLiteral("Zugriff vom Server verweigert");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("keine http(s)-Adresse");
    default:
        break;
    }
    // A status no case matched, e.g. 200 paired with an unmapped network error, is shown with its
    // number; with no status at all the network error code is shown instead.
    if (httpStatus != 0)
        return QStringLiteral("unerwartete Antwort des Servers") + status;
    return QStringLiteral("Übertragung fehlgeschlagen (Netzwerkfehler %1)").arg(netzFehler);
}

Abruf abrufen(const QUrl& adresse, qint64 hoechstBytes)
{
    Abruf a;
    // This is checked before any request, so an empty or file: URL returns at once with only
    // fehler set.
    if (!adresse.isValid() || (adresse.scheme() != QLatin1String("http") && adresse.scheme() != QLatin1String("https"))) {
        a.fehler = QStringLiteral("keine http(s)-Adresse");
        return a;
    }
    QNetworkAccessManager netz;
    QNetworkRequest anfrage(adresse);
    // Redirects are followed unless they go from https to http, and at most five of them.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(5);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setRawHeader("Cache-Control", "no-cache");
    anfrage.setTransferTimeout(zeitlimit);

    QNetworkReply* antwort = netz.get(anfrage);
    bool zeitUm = false;
    bool zuGross = false;
    QEventLoop schleife;
    QTimer uhr;
    uhr.setSingleShot(true);
    // zeitUm is set before abort so the result reports a time-out rather than the cancel error.
    QObject::connect(&uhr, &QTimer::timeout, antwort, [&] {
        zeitUm = true;
        antwort->abort();
    });
    QObject::connect(antwort, &QNetworkReply::downloadProgress, antwort, [&](qint64 erhalten, qint64 gesamt) {
        // Either the bytes received or the announced total can trip the limit; with hoechstBytes
        // 1000, an announced total of 5000 aborts early, while an unknown total of -1 never does.
        if (erhalten > hoechstBytes || gesamt > hoechstBytes) {
            zuGross = true;
            antwort->abort();
        }
    });
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    uhr.start(zeitlimit);
    // The loop waits only while the reply is still running.
    if (!antwort->isFinished())
        schleife.exec();
    uhr.stop();

    // This is read even after a failure; it is 0 when no HTTP response arrived.
    a.status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The own flags are tested first because both aborts also surface as OperationCanceledError.
    if (zeitUm)
        a.fehler = QStringLiteral("Zeitüberschreitung");
    else if (zuGross)
        a.fehler = QStringLiteral("Datei zu groß");
    else if (antwort->error() != QNetworkReply::NoError || a.status < 200 || a.status > 299)
        a.fehler = abrufFehlerText(antwort->error(), a.status);
    else {
        a.daten = antwort->readAll();
        // The body is checked again in case no progress report went above the limit.
        if (a.daten.size() > hoechstBytes) {
            a.daten.clear();
            a.fehler = QStringLiteral("Datei zu groß");
        } else {
            a.gut = true;
        }
    }
    // The reply from get is deleted here, before netz goes out of scope.
    delete antwort;
    return a;
}

} // namespace draws
