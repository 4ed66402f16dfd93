#pragma once
// Fetching one file from the data server into memory over http(s), with a
// time limit and a size limit. The call waits in a local event loop, so the
// windows keep painting; the caller decides what input it lets through.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace draws {

struct Abruf {
    bool gut = false;   // HTTP success, complete, within the limits
    int status = 0;     // HTTP status code, 0 when there was no answer
    QByteArray daten;
    QString fehler;     // why it failed, in German (abrufFehlerText)
};

// Fetches `adresse` (only http and https); fails when the server does not
// finish within the time limit or sends more than `hoechstBytes`.
Abruf abrufen(const QUrl& adresse, qint64 hoechstBytes);

// Why a fetch failed, as shown to the user: our German text after the HTTP
// status (when the server answered) or the network error of the reply
// (QNetworkReply::NetworkError), never Qt's English one.
QString abrufFehlerText(int netzFehler, int httpStatus);

// Sets the time limit of one fetch in milliseconds (default 30 seconds).
void setAbrufZeitlimit(int millisekunden);

} // namespace draws
