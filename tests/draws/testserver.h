#pragma once
// Web servers of the tests' own on 127.0.0.1: a real HTTP server (Python's
// http.server) serving a temporary folder, and a server that accepts
// connections and never answers.
#include "python.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <memory>
#include <vector>

namespace testhilfe {

inline quint16 freierPort()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        return 0;
    return s.serverPort();
}

class HttpServer {
public:
    // Python binds port 0 itself and names the port it got on its first line,
    // so no other test can take the port in between. A loaded machine may take
    // long to start Python: the wait ends as soon as the port is named.
    HttpServer()
    {
        static const char* const kSkript =
            "import functools, http.server, sys\n"
            "h = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])\n"
            "s = http.server.ThreadingHTTPServer(('127.0.0.1', 0), h)\n"
            "print(s.server_address[1], flush=True)\n"
            "s.serve_forever()\n";
        prozess_.setProgram(testhilfe::python());
        prozess_.setArguments({QStringLiteral("-c"), QString::fromLatin1(kSkript), ordner_.path()});
        prozess_.setStandardErrorFile(QProcess::nullDevice());
        prozess_.start();
        while (!prozess_.canReadLine())
            if (!prozess_.waitForReadyRead(-1))
                return; // ended (or failed to start) without naming a port
        bool zahl = false;
        const int port = QString::fromLatin1(prozess_.readLine().trimmed()).toInt(&zahl);
        if (!zahl || port <= 0 || port > 65535)
            return;
        port_ = static_cast<quint16>(port);
        bereit_ = true;
    }
    ~HttpServer()
    {
        // Killed: it has nothing to save, and a kill needs no CPU time of its own.
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.kill();
            prozess_.waitForFinished(-1);
        }
    }
    bool bereit() const { return bereit_; }
    // "http://127.0.0.1:PORT/unterordner" (at most 30 characters for short names).
    QString basis(const QString& unterordner) const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(port_) + unterordner;
    }
    void ablegen(const QString& relativ, const QByteArray& inhalt) const
    {
        const QString pfad = ordner_.path() + QLatin1Char('/') + relativ;
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(inhalt);
    }
    void entfernen(const QString& relativ) const { QFile::remove(ordner_.path() + QLatin1Char('/') + relativ); }

private:
    QTemporaryDir ordner_;
    QProcess prozess_;
    quint16 port_ = 0;
    bool bereit_ = false;
};

// Accepts every connection and keeps it open without sending a byte.
class StummerServer {
public:
    StummerServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                offen_.push_back(s);
        });
    }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QTcpServer server_;
    std::vector<QTcpSocket*> offen_; // owned by the server
};

} // namespace testhilfe
