// Network errors reach the user as German texts of ours, never as Qt's English ones.
#include "core/module1.h"
#include "core/routines.h"
#include "draws/form47.h"
#include "draws/netzabruf.h"
#include "drawstest.h"
#include "testordner.h"
#include "testserver.h"

#include <QNetworkReply>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <limits>

using namespace testhilfe;

namespace {

// Words of Qt's own messages ("Error transferring ... server replied: Not Found").
bool englisch(const QString& text)
{
    // The first matching word is enough to count a text as Qt's own.
    for (const char* wort : {"Error", "error", "server replied", "Not Found", "refused", "timed out", "Connection"})
        if (text.contains(QLatin1String(wort)))
            return true;
    return false;
}

// Only the row against a server that never answers meets a time limit; the
// others get none, so that a slow machine cannot turn their answer into a
// "Zeitüberschreitung".
TEST(Netzfehler, FetchFailuresAreGermanTexts)
{
    HttpServer server;
    // The server runs through Python's http.server. Without it the test stops here.
    ASSERT_TRUE(server.bereit()) << qPrintable(testhilfe::python()) << " -m http.server did not start";
    StummerServer stumm;
    // INT_MAX stands for "no limit" in setAbrufZeitlimit.
    constexpr int kKeinLimit = std::numeric_limits<int>::max();
    const struct {
        const char* was;
        QString adresse;
        QString fehler;
        // This default means only the row that sets 500 gets a time limit.
        int zeitlimitMs = kKeinLimit;
    } faelle[] = {
        {"404", server.basis(QStringLiteral("fehlt.htm")), QStringLiteral("Datei auf dem Server nicht gefunden (HTTP-Status 404)")},
        {"niemand hört", QStringLiteral("http://127.0.0.1:%1/x.htm").arg(freierPort()), QStringLiteral("Verbindung vom Server abgelehnt")},
        {"keine Antwort", stumm.basis() + QStringLiteral("/x.htm"), QStringLiteral("Zeitüberschreitung"), 500},
        {"ftp", QStringLiteral("ftp://127.0.0.1/x.htm"), QStringLiteral("keine http(s)-Adresse")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // The limit is set for every row, so one row's limit never carries over to the next.
        draws::setAbrufZeitlimit(f.zeitlimitMs);
        const draws::Abruf a = draws::abrufen(QUrl(f.adresse), 1000);
        EXPECT_FALSE(a.gut);
        EXPECT_EQ(a.fehler, f.fehler);
    }
}

TEST(Netzfehler, EveryReplyErrorHasAGermanText)
{
    EXPECT_EQ(draws::abrufFehlerText(QNetworkReply::InternalServerError, 500),
              QStringLiteral("Fehler auf dem Server (HTTP-Status 500)"));
    EXPECT_EQ(draws::abrufFehlerText(QNetworkReply::ContentAccessDenied, 403),
              QStringLiteral("Zugriff vom Server verweigert (HTTP-Status 403)"));
    EXPECT_EQ(draws::abrufFehlerText(QNetworkReply::HostNotFoundError, 0), QStringLiteral("Server nicht gefunden"));
    EXPECT_EQ(draws::abrufFehlerText(QNetworkReply::UnknownNetworkError, 0),
              QStringLiteral("Übertragung fehlgeschlagen (Netzwerkfehler 99)"));
    // Every error number from 0 to 502 is combined with each status. Each pair must give a
    // non-empty text without any of Qt's English words, including numbers that are not enum
    // values.
    for (int fehler = 0; fehler <= 502; ++fehler)
        for (int status : {0, 200, 302, 400, 404, 418, 503}) {
            const QString text = draws::abrufFehlerText(fehler, status);
            EXPECT_FALSE(text.isEmpty() || englisch(text)) << fehler << " " << status << " " << qPrintable(text);
        }
}

TEST(Netzfehler, UpdatePageMissingOnTheServerSaysSoInGerman)
{
    HttpServer server;
    ASSERT_TRUE(server.bereit()) << qPrintable(testhilfe::python()) << " -m http.server did not start";
    TestOrdner o;
    o.starten();
    // The address in record 3 points at a path the server does not serve.
    core::modul().parameterAendern(3, [&](core::ParameterRecord& r) { core::feldSetzen(r.textA, server.basis(QStringLiteral("leer"))); });
    draws::Form47 f; // nothing served: 404
    // laden fetches the update page, and the browser shows the German message with the 404 status
    // and a hint to check the connection.
    f.laden();
    const QString seite = f.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"))->toPlainText();
    EXPECT_EQ(seite, QStringLiteral("Die Update-Seite konnte nicht geladen werden: Datei auf dem Server nicht gefunden "
                                    "(HTTP-Status 404).\nBitte prüfen Sie Ihre Internetverbindung."));
    EXPECT_FALSE(englisch(seite)) << qPrintable(seite);
}

} // namespace
