#pragma once
// Printing into PDF files in a temporary folder, as on a computer without printer.
#include "meldungen.h"
#include "platform/drucker.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testhilfe {

// Sheets of a PDF as Qt writes it: one "/Type /Page" object per sheet; -1 without file.
inline int pdfSeiten(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(seite));
}

// Records what Qt writes to stderr while it lives (the print engine's
// complaints), instead of letting it through.
class QtAusgaben {
public:
    QtAusgaben()
    {
        gesammelt().clear();
        vorher_ = qInstallMessageHandler(&QtAusgaben::aufnehmen);
    }
    ~QtAusgaben() { qInstallMessageHandler(vorher_); }
    QStringList liste() const { return gesammelt(); }
    QtAusgaben(const QtAusgaben&) = delete;
    QtAusgaben& operator=(const QtAusgaben&) = delete;

private:
    static QStringList& gesammelt()
    {
        static QStringList l;
        return l;
    }
    static void aufnehmen(QtMsgType, const QMessageLogContext&, const QString& text) { gesammelt().append(text); }
    QtMessageHandler vorher_ = nullptr;
};

// A folder for the PDF files of one test, every message answered; the PDF target
// set by the test is forgotten afterwards.
class PdfDruck : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Meldungen meldungen;
    void TearDown() override { platform::setPdfDatei({}); }
};

} // namespace testhilfe
