#pragma once
// Web servers of the tests' own on 127.0.0.1: a real HTTP server (python3
// http.server) serving a temporary folder, and a server that accepts
// connections and never answers.
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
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
    HttpServer()
    {
        port_ = freierPort();
        prozess_.setProgram(QStringLiteral("python3"));
        prozess_.setArguments({QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                               QStringLiteral("127.0.0.1"), QString::number(port_), QStringLiteral("--directory"),
                               ordner_.path()});
        prozess_.setStandardOutputFile(QProcess::nullDevice());
        prozess_.setStandardErrorFile(QProcess::nullDevice());
        prozess_.start();
        if (!prozess_.waitForStarted(5000))
            return;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 10000) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            if (probe.waitForConnected(200)) {
                bereit_ = true;
                return;
            }
            if (prozess_.state() != QProcess::Running)
                return;
            QCoreApplication::processEvents();
        }
    }
    ~HttpServer()
    {
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.terminate();
            if (!prozess_.waitForFinished(3000)) {
                prozess_.kill();
                prozess_.waitForFinished(3000);
            }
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
