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

int abrufZeitlimit() { return zeitlimit; }
void setAbrufZeitlimit(int millisekunden) { zeitlimit = millisekunden > 0 ? millisekunden : 30000; }

Abruf abrufen(const QUrl& adresse, qint64 hoechstBytes)
{
    Abruf a;
    if (!adresse.isValid() || (adresse.scheme() != QLatin1String("http") && adresse.scheme() != QLatin1String("https"))) {
        a.fehler = QStringLiteral("keine http(s)-Adresse");
        return a;
    }
    QNetworkAccessManager netz;
    QNetworkRequest anfrage(adresse);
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
    QObject::connect(&uhr, &QTimer::timeout, antwort, [&] {
        zeitUm = true;
        antwort->abort();
    });
    QObject::connect(antwort, &QNetworkReply::downloadProgress, antwort, [&](qint64 erhalten, qint64 gesamt) {
        if (erhalten > hoechstBytes || gesamt > hoechstBytes) {
            zuGross = true;
            antwort->abort();
        }
    });
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    uhr.start(zeitlimit);
    if (!antwort->isFinished())
        schleife.exec();
    uhr.stop();

    a.status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (zeitUm)
        a.fehler = QStringLiteral("Zeitüberschreitung");
    else if (zuGross)
        a.fehler = QStringLiteral("Datei zu groß");
    else if (antwort->error() != QNetworkReply::NoError)
        a.fehler = antwort->errorString();
    else if (a.status < 200 || a.status > 299)
        a.fehler = QStringLiteral("HTTP-Status %1").arg(a.status);
    else {
        a.daten = antwort->readAll();
        if (a.daten.size() > hoechstBytes) {
            a.daten.clear();
            a.fehler = QStringLiteral("Datei zu groß");
        } else {
            a.gut = true;
        }
    }
    delete antwort;
    return a;
}

} // namespace draws
