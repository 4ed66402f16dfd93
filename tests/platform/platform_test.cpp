#include "core/module1.h"
#include "core/routines.h"
#include "platform/dialog.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/tastenhalten.h"
#include "fensterwarten.h"
#include "meldungen.h"
#include "testordner.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <optional>

using testhilfe::TestOrdner;

namespace {
// The answer that presses the button with `text` of the message box, noting its title.
std::function<bool(QWidget*)> druecke(const QString& text, QString* titel)
{
    return [text, titel](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        if (!box)
            return false;
        *titel = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(u'&') == text) {
                b->click();
                return true;
            }
        ADD_FAILURE() << "no button " << qPrintable(text);
        return true;
    };
}
} // namespace

TEST(Meldung, EchteBoxTitelUndAntworten)
{
    struct Fall { int art; const char* knopf; const char* titel; int antwort; };
    const Fall faelle[] = {
        {platform::Question, "Ja", "Frage", platform::Yes},
        {platform::Question, "Nein", "Frage", platform::No},
        {platform::QuestionCancel, "Ja", "Frage", platform::Yes},
        {platform::QuestionCancel, "Nein", "Frage", platform::No},
        {platform::QuestionCancel, "Abbrechen", "Frage", platform::Cancel},
        {platform::Information, "OK", "Information", platform::Ok},
        {platform::Error, "OK", "Fehler", platform::Ok},
        {platform::GleicheTipps, "OK", "gleiche Tipps", platform::Ok},
    };
    for (const Fall& f : faelle) {
        QString titel;
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QMessageBox>(), druecke(QString::fromUtf8(f.knopf), &titel));
        EXPECT_EQ(platform::meldung(f.art, QStringLiteral("Test ")), f.antwort);
        EXPECT_EQ(titel, QString::fromUtf8(f.titel));
    }
}

TEST(Meldung, EscapeInDerFrageMitAbbrechenIstAbbrechen)
{
    // Escape sent by another case a moment ago, with no server time, would be held still.
    platform::tastenVergessen();
    testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QMessageBox>(), [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(platform::meldung(platform::QuestionCancel, QStringLiteral("Test ")), platform::Cancel);
}

// A name of 260 characters in a message: the box still fits the screen, and the
// whole name stands in it (broken into lines).
TEST(Meldung, LangerNamePasstAufDenBildschirm)
{
    const QString name = QStringLiteral("AT_") + QString(257, QLatin1Char('x'));
    const QString text = QStringLiteral("Das Spiel '%1' konnte nicht gespeichert werden (Schreibfehler). ").arg(name);
    int breite = 0;
    QString gezeigt;
    {
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QMessageBox>(), [&](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr);
            breite = box->frameGeometry().width();
            gezeigt = box->text();
            box->buttons().front()->click();
        });
        platform::meldung(platform::Error, text);
    }
    const QScreen* schirm = QGuiApplication::primaryScreen();
    ASSERT_TRUE(schirm);
    EXPECT_GT(breite, 0);
    EXPECT_LE(breite, schirm->availableGeometry().width());
    EXPECT_EQ(gezeigt.remove(QLatin1Char('\n')), text);
}

TEST(Meldung, GleicheTippsGehtDurchDieTestnaht)
{
    std::vector<std::pair<int, QString>> gesehen;
    platform::setMeldungsBeantworter([&](int art, const QString& text) {
        gesehen.emplace_back(art, text);
        return int(platform::Ok);
    });
    platform::gleicheTippsGefunden(0);
    platform::gleicheTippsGefunden(12);
    platform::setMeldungsBeantworter({});
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[0], std::make_pair(int(platform::GleicheTipps), QStringLiteral(" 0 Tipp(s) gefunden")));
    EXPECT_EQ(gesehen[1].second, QStringLiteral(" 12 Tipp(s) gefunden"));
}

TEST(Sanduhr, ZweiSchaltetImmerZurueck)
{
    // 1 sets the hourglass, any other value the default pointer, however often 1 came before.
    platform::sanduhr(1);
    platform::sanduhr(1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform::sanduhr(2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform::sanduhr(2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A long loop inside an hourglass section leaves the default pointer behind it.
    platform::sanduhr(1);
    {
        platform::LangeSchleife schleife;
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    platform::sanduhr(2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(HilfeOnline, NeinOeffnetNichtsJaOeffnetHilfeseite)
{
    TestOrdner o;
    o.starten();
    QList<QUrl> geoeffnet;
    int antwort = platform::No;
    QStringList texte;
    platform::setMeldungsBeantworter([&](int, const QString& t) { texte << t; return antwort; });
    platform::setShellOeffner([&](const QUrl& u) { geoeffnet << u; });
    platform::hilfeOnline(core::HelpTopic::Form7);
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_EQ(texte, QStringList{core::StandardMessage::internetVerbindung});
    antwort = platform::Yes;
    platform::hilfeOnline(core::HelpTopic::Form7);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], QUrl(QStringLiteral("https://www.zifferon.at/Help1/D-1-1.htm")));
}

// On a machine without a browser the desktop starts nothing: "Ja" to the help
// question then ends in an error message with the address to open by hand,
// a local file's as its path.
TEST(HilfeOnline, OhneBrowserNenntEineFehlermeldungDieAdresse)
{
    TestOrdner o;
    o.starten();
    // Nothing on the PATH that could start a browser, no BROWSER (the offscreen
    // platform starts none anyway; under another one this keeps a real browser shut).
    const QTemporaryDir leer;
    const QByteArray pfad = qgetenv("PATH");
    const std::optional<QByteArray> browser =
        qEnvironmentVariableIsSet("BROWSER") ? std::optional(qgetenv("BROWSER")) : std::nullopt;
    qputenv("PATH", QFile::encodeName(leer.path()));
    qunsetenv("BROWSER");
    const auto zurueck = qScopeGuard([&] {
        qputenv("PATH", pfad);
        if (browser)
            qputenv("BROWSER", *browser);
    });
    testhilfe::Meldungen m;
    platform::hilfeOnline(core::HelpTopic::Form7);
    const QString text = QStringLiteral("Es konnte kein Browser gestartet werden. Bitte öffnen Sie diese Adresse von Hand:\r\n");
    const std::vector<std::pair<int, QString>> erwartet = {
        {platform::Question, core::StandardMessage::internetVerbindung},
        {platform::Error, text + QStringLiteral("https://www.zifferon.at/Help1/D-1-1.htm")}};
    EXPECT_EQ(m.liste, erwartet);

    m.liste.clear();
    platform::shellOeffnen(QUrl::fromLocalFile(o.pfad(QStringLiteral("/Hilfe Seite.pdf"))));
    ASSERT_EQ(m.liste.size(), 1u);
    EXPECT_EQ(m.liste[0].second, text + QDir::toNativeSeparators(o.pfad(QStringLiteral("/Hilfe Seite.pdf"))));
}

TEST(LangeSchleife, EscapeFragtUndAndereEingabenErreichenNiemanden)
{
    QLineEdit feld;
    feld.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&feld));
    int fragen = 0;
    int antwort = platform::No;
    platform::setMeldungsBeantworter([&](int art, const QString& t) {
        EXPECT_EQ(art, platform::Question);
        EXPECT_EQ(t, QStringLiteral("Wollen Sie wirklich abbrechen "));
        ++fragen;
        return antwort;
    });
    {
        platform::LangeSchleife schleife;
        QTest::keyClicks(&feld, QStringLiteral("abc"));
        schleife.aktualisieren();
        EXPECT_FALSE(schleife.abbrechen());
        EXPECT_TRUE(feld.text().isEmpty()); // typed keys were swallowed
        QTest::keyClick(&feld, Qt::Key_Escape);
        EXPECT_FALSE(schleife.abbrechen()); // answered No: go on
        EXPECT_EQ(fragen, 1);
        antwort = platform::Yes;
        QTest::keyClick(&feld, Qt::Key_Escape);
        EXPECT_TRUE(schleife.abbrechen());
        EXPECT_EQ(fragen, 2);
    }
    QTest::keyClicks(&feld, QStringLiteral("x"));
    EXPECT_EQ(feld.text(), QStringLiteral("x")); // input flows again after the loop
    platform::setMeldungsBeantworter({});
}

// Escape held in a long loop, as the X server sends it: a press, 660 ms later its
// repeats, each a release and a press of one server time, marked as repeated or
// (on a loaded machine) not. Only a fresh press asks; one held on after "Nein"
// asks nothing, however long the loop runs on. A person lets go and presses
// again tens of ms apart: that press asks, however soon.
TEST(LangeSchleife, NurEinFrischesEscapeFragt)
{
    struct Fall {
        const char* name;
        const char* waehrend; // Escape's events while the question is asked ("D660" a press 660 ms
                              // after the first, "L660" a release; lower case marked as repeated;
                              // without a number no server time, as a program's press)
        const char* danach;   // and after "Nein", while the loop runs on
        int fragen;
    };
    const Fall faelle[] = {
        {"gehalten, Wiederholungen markiert", "l660 d660", "l700 d700 l740 d740", 1},
        {"gehalten, Wiederholungen unmarkiert", "L660 D660", "L700 D700 L740 D740", 1},
        {"gehalten, erst nach der Antwort wiederholt", "", "l660 d660 l700 d700", 1},
        {"gehalten, Druck 3 ms nach dem Loslassen gestempelt", "L660 D663", "L700 D700", 1},
        {"losgelassen, neuer Druck nach einer Pause", "L100", "D1000", 2},
        {"losgelassen, neuer Druck 60 ms danach", "L100", "D160", 2},
        {"losgelassen, neuer Druck 150 ms danach", "L100", "D250", 2},
        {"losgelassen, neuer Druck 300 ms danach", "L100", "D400", 2},
        {"losgelassen, neuer Druck 499 ms danach", "L100", "D599", 2},
        {"nach der Antwort losgelassen, neuer Druck 60 ms danach", "", "L700 D760", 2},
        // With no release between, a press within a real pause of the last one repeats it.
        {"Loslassen ging anderswohin, markierter Druck 5 s danach", "l660 d660", "d5000", 2},
        {"Loslassen ging anderswohin, markierter Druck 100 ms danach", "l660 d660", "d760", 1},
        {"Loslassen ging anderswohin, markierter Druck 499 ms danach", "l660 d660", "d1159", 1},
        {"Loslassen ging anderswohin, markierter Druck 500 ms danach", "l660 d660", "d1160", 2},
        {"Loslassen ging vor der ersten Wiederholung anderswohin, Druck 100 ms danach", "", "D100", 1},
        {"Loslassen ging vor der ersten Wiederholung anderswohin, Druck 500 ms danach", "", "D500", 2},
        // A program's press carries no server time: its mark tells, as Qt's mark of a pair read together.
        {"losgelassen, Druck ohne Serverzeit", "L100", "D", 2},
        {"losgelassen, markierter Druck ohne Serverzeit", "L100", "d", 1},
        {"gehalten, markierter Druck ohne Serverzeit", "l660 d660", "d", 1},
        {"gehalten, Druck ohne Serverzeit", "l660 d660", "D", 2},
        {"ohne Serverzeit losgelassen, markierter Druck", "L", "d", 1},
        {"ohne Serverzeit losgelassen, neuer Druck", "L", "D", 2},
    };
    // Escape sent by another case a moment ago, with no server time, would be held still.
    platform::tastenVergessen();
    QLineEdit feld;
    feld.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&feld));
    ulong serverZeit = 1000000;
    const auto abspielen = [&](const char* folge, ulong beginn) {
        for (const QString& t : QString::fromLatin1(folge).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool druck = t[0].toLower() == QLatin1Char('d');
            QKeyEvent e(druck ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier,
                        QString(QChar(0x1b)), t[0].isLower());
            e.setTimestamp(t.size() > 1 ? beginn + t.mid(1).toULong() : 0);
            QApplication::sendEvent(&feld, &e);
        }
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const ulong beginn = serverZeit += 100000;
        int fragen = 0;
        platform::setMeldungsBeantworter([&](int, const QString& t) {
            EXPECT_EQ(t, QStringLiteral("Wollen Sie wirklich abbrechen "));
            if (++fragen == 1)
                abspielen(fall.waehrend, beginn);
            return static_cast<int>(platform::No);
        });
        {
            platform::LangeSchleife schleife;
            abspielen("D0", beginn);
            EXPECT_FALSE(schleife.abbrechen());
            ASSERT_EQ(fragen, 1);
            abspielen(fall.danach, beginn);
            EXPECT_FALSE(schleife.abbrechen());
            EXPECT_EQ(fragen, fall.fragen);
        }
        abspielen("L9000", beginn);
    }
    platform::setMeldungsBeantworter({});
}

TEST(LangeSchleife, MeldungAusDerSchleifeNimmtEingaben)
{
    // A message box opened inside a long loop (an error while writing, say) must be
    // answerable; without input it would hold the program for good.
    platform::setMeldungsBeantworter({});
    QWidget fenster;
    fenster.show();
    platform::LangeSchleife schleife;
    {
        // A click the loop's filter swallowed leaves the box open: the answer
        // then fails the test and hides the box, which ends its loop without
        // any event passing the filter.
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QMessageBox>(), [](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(u'&') == QLatin1String("Ja"))
                    QTest::mouseClick(b, Qt::LeftButton);
        }, 3000);
        EXPECT_EQ(platform::meldung(platform::Question, QStringLiteral("Weiter ")), platform::Yes);
    }
    // The window beneath still takes nothing.
    QLineEdit feld(&fenster);
    feld.show();
    QTest::keyClicks(&feld, QStringLiteral("abc"));
    EXPECT_TRUE(feld.text().isEmpty());
}

TEST(Fensterverzeichnis, JedesFensterGibtEsEinmal)
{
    int erzeugt = 0;
    platform::fensterRegistrieren(QStringLiteral("TestFenster"), [&] {
        ++erzeugt;
        return new QWidget;
    });
    QWidget* a = platform::fensterZeigen(QStringLiteral("TestFenster"));
    QWidget* b = platform::fensterZeigen(QStringLiteral("TestFenster"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(erzeugt, 1);
    EXPECT_TRUE(a->isVisible());
    a->close(); // closed windows keep their state and come back
    EXPECT_EQ(platform::fensterZeigen(QStringLiteral("TestFenster")), a);
    EXPECT_EQ(platform::fensterZeigen(QStringLiteral("Unbekannt")), nullptr);

    // A modal opening that starts afresh gets a new window each time.
    int neu = 0;
    platform::fensterRegistrieren(QStringLiteral("TestDialog"), [&] {
        ++neu;
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("TestDialog"));
        return w;
    }, true);
    const auto testDialog = [] { return testhilfe::Erwartet::name(QStringLiteral("TestDialog")); };
    for (int i = 0; i < 2; ++i) {
        testhilfe::ModalAntwort antwort(testDialog(), [](QWidget* w) { w->close(); });
        platform::fensterModal(QStringLiteral("TestDialog"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(neu, 2);
    // One open without blocking is closed and started afresh for the modal opening.
    QWidget* offen = platform::fensterZeigen(QStringLiteral("TestDialog"));
    QPointer<QWidget> beobachtet = offen;
    QWidget* modal = nullptr;
    {
        testhilfe::ModalAntwort antwort(testDialog(), [&](QWidget* w) {
            modal = w;
            w->close();
        });
        platform::fensterModal(QStringLiteral("TestDialog"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull());
    EXPECT_NE(modal, nullptr);
    EXPECT_EQ(neu, 4);
    platform::alleFensterSchliessen();
    EXPECT_EQ(platform::offenesFenster(QStringLiteral("TestFenster")), nullptr);
}

TEST(Fensterverzeichnis, SchliessenAusDemEigenenHandlerLaesstDasFensterBisZumEnde)
{
    // The fatal-error exit may run inside a window's own event handler (the draw
    // editor's date entry); that window must outlive the handler it is running.
    platform::fensterRegistrieren(QStringLiteral("TestSelbst"), [] { return new QWidget; });
    QWidget* w = platform::fensterZeigen(QStringLiteral("TestSelbst"));
    QPointer<QWidget> beobachtet = w;
    bool lebtImHandler = false;
    QTimer::singleShot(0, w, [&] {
        platform::alleFensterSchliessen();
        lebtImHandler = !beobachtet.isNull();
    });
    QCoreApplication::processEvents();
    EXPECT_TRUE(lebtImHandler);
    EXPECT_EQ(platform::offenesFenster(QStringLiteral("TestSelbst")), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull());
}

TEST(Fensterverzeichnis, LeerenVergisstAlleFensterUndSchliesstDieOffenen)
{
    platform::fensterRegistrieren(QStringLiteral("TestOffen"), [] { return new QWidget; });
    platform::fensterRegistrieren(QStringLiteral("TestZu"), [] { return new QWidget; }, true);
    QPointer<QWidget> offen = platform::fensterZeigen(QStringLiteral("TestOffen"));
    platform::fensterVerzeichnisLeeren();
    EXPECT_TRUE(offen.isNull());
    EXPECT_FALSE(platform::fensterRegistriert(QStringLiteral("TestOffen")));
    EXPECT_FALSE(platform::fensterRegistriert(QStringLiteral("TestZu")));
    platform::fensterModal(QStringLiteral("TestZu")); // unknown now: returns at once
}

TEST(DiagrammDaten, NurBisHoechsteZahl)
{
    TestOrdner o;
    o.spielSetzen(4);
    o.starten();
    std::vector<std::int32_t> zahlen(51), werte(51);
    for (int i = 1; i <= 50; ++i) {
        zahlen[i] = i;
        werte[i] = 100000 + i; // beyond 16 bits
    }
    auto& m = core::modul();
    m.diagrammDaten(zahlen, werte);
    EXPECT_EQ(m.diagrammZahlen[40], 40);
    EXPECT_EQ(m.diagrammWerte[40], 100040);
    EXPECT_EQ(m.diagrammZahlen[41], 0);
    EXPECT_EQ(m.diagrammWerte[50], 0);
}

// A dialog window takes Escape without closing, hands it to a window that gives
// it a meaning, and still closes through its close box and reject().
TEST(Dialog, EscapeSchliesstNichtDieTitelleisteSchon)
{
    struct MitEscape : platform::Dialog {
        int escapes = 0;
        void escape() override { ++escapes; }
    };
    for (bool eigene : {false, true}) {
        MitEscape mit;
        platform::Dialog ohne;
        platform::Dialog& d = eigene ? static_cast<platform::Dialog&>(mit) : ohne;
        auto* feld = new QLineEdit(&d);
        auto* ok = new QPushButton(QStringLiteral("OK"), &d);
        ok->setDefault(true);
        int gedrueckt = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++gedrueckt; });
        d.show();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(mit.escapes, eigene ? 2 : 0);
        QTest::keyClick(feld, Qt::Key_Return); // Enter presses the default button as before
        EXPECT_EQ(gedrueckt, 1);
        EXPECT_TRUE(d.close());
        EXPECT_FALSE(d.isVisible());
        d.show();
        d.reject();
        EXPECT_FALSE(d.isVisible());
    }
}

// A long path in a message breaks only after a "/", each line at most 60
// characters unless one part is longer; other long words every 60 characters.
TEST(MeldungUmbruch, PfadeNurNachSchraegstrich)
{
    const QString kurz = QStringLiteral("Die Liste steht in /tmp/a.pdf ");
    EXPECT_EQ(platform::langeWoerterUmbrechen(kurz), kurz);

    const QString pfad = QStringLiteral("/home/benutzerin/Dokumente/Zifferon/Export/Spiele/AT_Beispiel-Wettscheine.pdf");
    const QString text = QStringLiteral("Die Wettscheine stehen in ") + pfad + QStringLiteral(" ");
    const QString gebrochen = platform::langeWoerterUmbrechen(text);
    EXPECT_EQ(QString(gebrochen).remove(u'\n'), text);
    const QStringList zeilen = gebrochen.split(u'\n');
    ASSERT_GT(zeilen.size(), 1);
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i)
        EXPECT_TRUE(zeilen[i].endsWith(u'/')) << zeilen[i].toStdString();
    EXPECT_EQ(zeilen.last(), QStringLiteral("AT_Beispiel-Wettscheine.pdf "));
    for (const QString& z : zeilen)
        EXPECT_LE(z.section(u' ', -1).size(), 60);

    // A part longer than a line stays whole.
    const QString langerName = QStringLiteral("/tmp/") + QString(70, u'x') + QStringLiteral(".pdf");
    EXPECT_EQ(platform::langeWoerterUmbrechen(langerName), QStringLiteral("/tmp/\n") + QString(70, u'x') + QStringLiteral(".pdf"));

    // A long word without "/" as before.
    const QString wort(130, u'a');
    EXPECT_EQ(platform::langeWoerterUmbrechen(wort), QString(60, u'a') + u'\n' + QString(60, u'a') + u'\n' + QString(10, u'a'));
}
