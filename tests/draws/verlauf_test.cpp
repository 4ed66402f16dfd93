// The draw browser, the draw editor and the download window while another window
// changes the history: a deletion of the last draws, a download, a new period.
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "draws/form2.h"
#include "draws/form45.h"
#include "draws/form7.h"
#include "draws/ziehungenloeschen.h"
#include "drawstest.h"
#include "fensterwarten.h"
#include "fensterzugriff.h"
#include "testordner.h"
#include "testserver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace testhilfe;

namespace {

// The window comes to the front again after the user worked in another one.
void zurueck(QWidget& w)
{
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &aktiv);
}

// `anzahl` 6 aus 45 draws with winners, started; draw i is dated mittwochSonntag(anzahl)[i - 1].
void anlegen(TestOrdner& o, int anzahl)
{
    o.ziehungenSchreiben(1, mittwochSonntag(anzahl));
    o.schreiben(kAT1, trefferBytes(anzahl));
    o.starten();
}

QString datumVon(int n)
{
    return QStringLiteral(" ") + mittwochSonntag(n).back().datum.toString(QStringLiteral("dd.MM.yyyy"));
}

// A file closed by a reopen that failed holds nothing in memory: the deletion
// itself (whichever window calls it) refuses, names the file, and leaves both.
TEST(ZiehungenLoeschen, NieAusEinerGeschlossenenDatei)
{
    for (const bool ziehungen : {true, false}) {
        SCOPED_TRACE(ziehungen ? "draws file closed" : "winners file closed");
        TestOrdner o;
        anlegen(o, 6);
        const QByteArray z = o.lesen(kAT), t = o.lesen(kAT1);
        core::Module1& m = core::modul();
        (ziehungen ? m.ziehungen : m.treffer).schliessen();
        QString fehler;
        bool geloescht = true;
        EXPECT_FALSE(draws::letzteZiehungenLoeschen(1, &fehler, &geloescht));
        EXPECT_FALSE(geloescht);
        EXPECT_EQ(fehler, m.dateienNichtOffen());
        EXPECT_TRUE(fehler.contains(ziehungen ? QStringLiteral("Die Ziehungsdatei dieses Spiels ist nicht geöffnet")
                                              : QStringLiteral("Die Gewinnerdatei dieses Spiels ist nicht geöffnet")))
            << qPrintable(fehler);
        EXPECT_EQ(o.lesen(kAT), z);
        EXPECT_EQ(o.lesen(kAT1), t);
    }
}

TEST(Form7Verlauf, ScrollingAfterADeletionStaysOnTheDrawsThatExist)
{
    TestOrdner o;
    anlegen(o, 6);
    Meldungen meldungen;
    draws::Form7 f;
    ASSERT_EQ(text(f, "Label15"), QStringLiteral("6 von 6"));
    ASSERT_TRUE(draws::letzteZiehungenLoeschen(2)); // the editor, opened from the menu meanwhile

    leiste(f)->setValue(5); // one step back from the deleted last draw
    EXPECT_EQ(leiste(f)->maximum(), 4);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("4 von 4"));
    EXPECT_EQ(text(f, "Label7"), datumVon(4));
    leiste(f)->setValue(3);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("3 von 4"));
    EXPECT_EQ(text(f, "Label7"), datumVon(3));
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST(Form7Verlauf, ReturningToTheBrowserShowsTheChangedHistoryAfresh)
{
    TestOrdner o;
    anlegen(o, 5);
    draws::Form7 f;
    ASSERT_EQ(text(f, "Label15"), QStringLiteral("5 von 5"));
    ASSERT_TRUE(draws::letzteZiehungenLoeschen(2));
    zurueck(f);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("3 von 3"));
    EXPECT_EQ(text(f, "Label7"), datumVon(3));

    // A position that still exists stays where it is.
    leiste(f)->setValue(2);
    ASSERT_TRUE(draws::letzteZiehungenLoeschen(1));
    zurueck(f);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("2 von 2"));
    EXPECT_EQ(text(f, "Label7"), datumVon(2));

    // A new period that ends earlier.
    auto& m = core::modul();
    m.zeitraumSetzen(m.zeitraumVon, 1);
    m.zeitraumListen();
    zurueck(f);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("1 von 1"));

    // Everything deleted: the empty history, nothing read.
    m.zeitraumSetzen(m.zeitraumVon, 2);
    m.zeitraumListen();
    ASSERT_TRUE(draws::letzteZiehungenLoeschen(2));
    zurueck(f);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("keine Ziehungen"));
    EXPECT_FALSE(leiste(f)->isEnabled());
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("such"))->isEnabled());

    // A download into the empty history: its last draw.
    ASSERT_TRUE(m.ziehungsDateienErsetzen(ziehungsBytes(mittwochSonntag(4)), trefferBytes(4)));
    zurueck(f);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("4 von 4"));
    EXPECT_TRUE(leiste(f)->isEnabled());
}

TEST(Form7Verlauf, DateSearchAfterADeletionFindsOnlyExistingDraws)
{
    TestOrdner o;
    anlegen(o, 6);
    Meldungen meldungen;
    draws::Form7 f;
    ASSERT_TRUE(draws::letzteZiehungenLoeschen(3));
    f.findChild<QPushButton*>(QStringLiteral("such"))->click();
    zurueck(f); // an open search keeps its prompt
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("TT.MM.JJJJ"));
    auto* box = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::keyClicks(box, QStringLiteral("31.12.2029"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(text(f, "Label15"), QStringLiteral("3 von 3"));
    EXPECT_EQ(text(f, "Label7"), datumVon(3));
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST(Form2Verlauf, LetzteEingabeFollowsADownloadMadeWhileTheEditorIsOpen)
{
    TestOrdner o;
    anlegen(o, 3);
    Meldungen meldungen;
    draws::Form2 f;
    ASSERT_EQ(text(f, "Label6").right(10), datumVon(3).trimmed());
    // The download window replaces both files with a longer history.
    ASSERT_TRUE(core::modul().ziehungsDateienErsetzen(ziehungsBytes(mittwochSonntag(5)), trefferBytes(5)));
    zurueck(f);
    EXPECT_EQ(text(f, "Label6").right(10), datumVon(5).trimmed());
    auto* anzahl = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(anzahl, nullptr);
    EXPECT_EQ(anzahl->count(), 5);

    // Nothing was entered: the editor works on the new file (here: deletes from it).
    anzahl->setCurrentIndex(0);
    f.findChild<QPushButton*>(QStringLiteral("löschen"))->click();
    EXPECT_EQ(meldungen.anzahl(platform::Error), 0) << qPrintable(meldungen.letzte());
    EXPECT_EQ(core::modul().anzahlZiehungen(), 4);
    EXPECT_EQ(text(f, "Label6").right(10), datumVon(4).trimmed());
}

// The draw editor deletes the last draw while the download window stays open
// behind it: coming to the front again, "letzte Eingabe" shows the last draw
// the files hold now, or that the draws file is closed when its reopen was
// refused, and "aktualisieren" is judged anew against the server's last draw
// (a closed file is offered too: the press names it). After a game switch both
// stay with the game the window was opened for; after a press the button stays
// off until the window is opened again.
TEST(Form45Verlauf, LetzteEingabeAndAktualisierenFollowADeletionInTheEditorOnActivation)
{
    HttpServer server;
    ASSERT_TRUE(server.bereit()) << qPrintable(python()) << " -m http.server did not start";
    // The server holds the three draws the history starts with (or gets by the press).
    server.ablegen(QStringLiteral("s/Zifferon_AT.dat"), ziehungsBytes(mittwochSonntag(3)));
    server.ablegen(QStringLiteral("s/Zifferon_AT1.dat"), trefferBytes(3));
    struct Fall {
        const char* was;
        int lokal; // draws before the window opens; fewer than 3 are offered and pressed
        const QString* verweigert; // the file whose reopen is refused, or none
        bool spielwechsel;
        QString danach;
        bool aktualisierenDanach;
    };
    const Fall faelle[] = {
        {"deleted", 3, nullptr, false, datumVon(2).trimmed(), true},
        {"deleted, the draws file's reopen refused", 3, &kAT, false, QStringLiteral("Ziehungsdatei nicht geöffnet"), true},
        {"deleted, the winners file's reopen refused", 3, &kAT1, false, datumVon(2).trimmed(), true},
        {"game switched, nothing deleted", 3, nullptr, true, datumVon(3).trimmed(), false},
        {"pressed, then deleted", 2, nullptr, false, datumVon(2).trimmed() + QStringLiteral(" "), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TestOrdner o;
        anlegen(o, fall.lokal);
        core::modul().parameterAendern(3, [&](core::ParameterRecord& r) {
            core::feldSetzen(r.textA, server.basis(QStringLiteral("s")));
        });
        Meldungen meldungen;
        QPointer<draws::Form45> f = new draws::Form45;
        f->laden();
        f->show();
        ASSERT_TRUE(aktivAbwarten(f.data()));
        auto* aktualisieren = f->findChild<QPushButton*>(QStringLiteral("aktualisieren"));
        ASSERT_EQ(aktualisieren->isEnabled(), fall.lokal < 3);
        if (fall.lokal < 3) {
            f->aktualisierenKlick();
            ASSERT_TRUE(meldungen.enthaelt(platform::Information, QStringLiteral("Aktualisierung von 6 aus 45 war erfolgreich")));
            ASSERT_FALSE(aktualisieren->isEnabled());
        }
        ASSERT_EQ(text(*f, "Label3_3").trimmed(), datumVon(3).trimmed());

        QPointer<draws::Form2> editor = new draws::Form2;
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(aktivAbwarten(editor.data()));
        if (fall.spielwechsel) {
            core::modul().spielWechseln(2);
        } else {
            if (fall.verweigert)
                oeffnenEinmalVerweigern(o.pfad(*fall.verweigert));
            klick(editor.data(), QStringLiteral("löschen")); // the last draw, answered Yes
            core::setSchrittNaht({});
            ASSERT_EQ(o.lesen(kAT), ziehungsBytes(mittwochSonntag(2)));
        }
        EXPECT_EQ(text(*f, "Label3_3").trimmed(), datumVon(3).trimmed()); // behind the editor
        EXPECT_FALSE(aktualisieren->isEnabled());

        f->activateWindow();
        ASSERT_TRUE(aktivAbwarten(f.data()));
        EXPECT_EQ(text(*f, "Label3_3"), fall.danach);
        EXPECT_EQ(aktualisieren->isEnabled(), fall.aktualisierenDanach);
        EXPECT_EQ(meldungen.anzahl(platform::Error), fall.verweigert ? 1 : 0) << qPrintable(meldungen.letzte());
        delete editor.data();
        delete f.data();
    }
}

} // namespace
