#pragma once
// Printing into PDF files in a temporary folder, as on a computer without printer.
#include "meldungen.h"
#include "platform/drucker.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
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

// A folder for the PDF files of one test, every message answered; the PDF target
// set by the test is forgotten afterwards.
class PdfDruck : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Meldungen meldungen;
    void TearDown() override { platform::setPdfDatei({}); }
};

} // namespace testhilfe
