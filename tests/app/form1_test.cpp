#include "app/form1.h"
#include "app/form44.h"
#include "app/menue.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/schreibrechte.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/tastenhalten.h"
#include "meldungen.h"
#include "fensterwarten.h"
#include "testordner.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

using testhilfe::Meldungen;
using testhilfe::TestOrdner;

namespace {

struct Beendet {
    int nummer = 0;
    Beendet()
    {
        platform::setBeender([this](int nr) { nummer = nr; });
    }
};

} // namespace

TEST(Form1Start, StartpfadeJeGespeichertemSpiel)
{
    struct Fall { int spiel; int wechsel; const char* label9; bool europa; };
    const Fall faelle[] = {{1, 0, "6 aus 45", false}, {2, 1, "Euro-Lotto", true}, {3, 1, "Lotto Plus", false}, {4, 1, "EuroDream", true}};
    for (const Fall& f : faelle) {
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(f.spiel);
        const QByteArray vorher = o.lesen("/Zifferon.par");
        // A read-only or full disk: the start has nothing to store and so nothing to say.
        int verweigert = 0;
        core::setSchrittNaht([&verweigert](core::Schritt s, const QString& pfad) {
            if (s != core::Schritt::DatenSichern || !pfad.endsWith(QLatin1String("Zifferon.par")))
                return 0;
            ++verweigert;
            return EIO;
        });
        app::Form1 w;
        ASSERT_TRUE(w.starten(o.pfad()));
        core::setSchrittNaht({});
        EXPECT_EQ(core::modul().spielArt, f.spiel);
        // A stored game other than 6 aus 45 runs the game switch once inside the start-up,
        // which finds the game stored already and writes nothing.
        EXPECT_EQ(w.spielWechselAnzahl(), f.wechsel) << f.spiel;
        EXPECT_EQ(verweigert, 0) << f.spiel;
        EXPECT_EQ(o.lesen("/Zifferon.par"), vorher);
        EXPECT_EQ(w.findChild<QLabel*>("Label9")->text(), QString::fromUtf8(f.label9));
        EXPECT_EQ(w.findChild<QScrollBar*>("VScroll1")->value(), f.spiel);
        EXPECT_EQ(!w.findChild<QLabel*>("Picture1_2")->isHidden(), f.europa);
        EXPECT_EQ(!w.findChild<QLabel*>("Picture1_1")->isHidden(), !f.europa);
        EXPECT_TRUE(m.liste.empty());
        EXPECT_EQ(core::modul().zeitraumBis, 0); // an empty history is a normal start
    }
}

// The program follows the keys from its start: a key held in the main window when the
// first box opens is known as held, and its repeats (unmarked, as a loaded machine
// sends them) do not answer that box.
TEST(Form1Start, GehalteneTasteBeantwortetDieErsteMeldungNicht)
{
    platform::tastenVergessen(); // as in a program just started
    TestOrdner o;
    Meldungen m;
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    w.show();
    ulong zeit = 7000000; // the X server's time of the key's events
    const auto senden = [&zeit](QWidget* ziel, QEvent::Type art) {
        QKeyEvent e(art, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
        e.setTimestamp(zeit);
        QApplication::sendEvent(ziel, &e);
    };
    senden(&w, QEvent::KeyPress);
    zeit += 500;
    senden(&w, QEvent::KeyRelease);
    senden(&w, QEvent::KeyPress);
    platform::setMeldungsBeantworter({});
    bool offen = false;
    testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<QMessageBox>(), [&](QWidget* fenster) {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(fenster);
        // The keys go where a keyboard sends them: to the box's focus, which it
        // has only once the window system activated it.
        QPointer<QWidget> knopf = box ? box->focusWidget() : nullptr;
        if (!knopf)
            return false;
        for (int i = 0; i < 3 && knopf; ++i) {
            zeit += 40;
            senden(knopf, QEvent::KeyRelease);
            if (knopf)
                senden(knopf, QEvent::KeyPress);
        }
        offen = box && box->isVisible();
        if (offen)
            box->buttons().front()->click();
        return true;
    });
    platform::meldung(platform::Error, QStringLiteral("Test"));
    EXPECT_TRUE(offen);
}

// The start removes what an interrupted write left behind long ago; a young
// temporary file may belong to a second copy at work and stays.
TEST(Form1Start, AlteRestdateienVerschwinden)
{
    TestOrdner o;
    Meldungen m;
    auto anlegen = [&](const QString& relativ, qint64 sekundenAlt) {
        o.schreiben(relativ, "x");
        QFile f(o.pfad(relativ));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-sekundenAlt), QFileDevice::FileModificationTime));
    };
    anlegen("/Fremd/AT_10001.frd", 3600);
    anlegen("/Fremd/.zifferon-neu-grjkMT", 3600);
    anlegen("/Export/Spiele/.zifferon-druck-AbCdEf.pdf", 3600);
    anlegen("/Spiele/.zifferon-neu-AbCdEf", 30);
    anlegen("/Spiele/AT_meins.dat.backup", 3600); // the user's copy
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    EXPECT_TRUE(QFile::exists(o.pfad("/Fremd/AT_10001.frd")));
    EXPECT_FALSE(QFile::exists(o.pfad("/Fremd/.zifferon-neu-grjkMT")));
    EXPECT_FALSE(QFile::exists(o.pfad("/Export/Spiele/.zifferon-druck-AbCdEf.pdf")));
    EXPECT_TRUE(QFile::exists(o.pfad("/Spiele/.zifferon-neu-AbCdEf")));
    EXPECT_TRUE(QFile::exists(o.pfad("/Spiele/AT_meins.dat.backup")));
    EXPECT_TRUE(m.liste.empty());
}

TEST(Form1Start, FalscheDatenversionZeigtInstallationsmeldung)
{
    TestOrdner o;
    Meldungen m;
    Beendet b;
    QByteArray p = o.lesen("/Zifferon.par");
    p.replace(135 + 129, 2, "11");
    o.schreiben("/Zifferon.par", p);
    app::Form1 w;
    EXPECT_FALSE(w.starten(o.pfad()));
    ASSERT_EQ(m.liste.size(), 1);
    EXPECT_EQ(m.liste[0].first, platform::Error);
    EXPECT_EQ(m.liste[0].second, core::fehlerText(52));
    EXPECT_EQ(b.nummer, 52);
}

// A program folder the program may read but not write (a read-only disk, a
// folder left to root by a start with sudo) ends the start with a message that
// names the folder and says why, never the installation text; a file really
// missing keeps it. The refusal comes from the open's seam: root writes
// anywhere else.
TEST(Form1Start, NichtBeschreibbarerOrdnerIstKeineKaputteInstallation)
{
    struct Fall {
        int spiel;
        const char* datei;
        int fehler;   // of the open; 0: the file is removed
        bool fremd;   // the folder belongs to nobody (root only)
        int nummer;
    };
    const Fall faelle[] = {
        {1, "/Zifferon.par", EACCES, false, 70},
        {1, "/Zifferon.par", EROFS, false, 70},
        {2, "/Ziehungen/Zifferon_EU.dat", EACCES, false, 70}, // the folder named, not Ziehungen
        {1, "/Zifferon.par", EACCES, true, 70},
        {4, "/Ziehungen/Zifferon_DR1.dat", 0, false, 53},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.datei << " " << f.fehler << " " << f.fremd);
        if (f.fremd && ::geteuid() != 0)
            continue; // only root gives a folder away
        TestOrdner o;
        Meldungen m;
        Beendet b;
        o.spielSetzen(f.spiel);
        const QString datei = o.pfad(QString::fromLatin1(f.datei));
        if (f.fehler == 0) {
            ASSERT_TRUE(QFile::remove(datei));
        }
        if (f.fremd) {
            ASSERT_EQ(::chown(QFile::encodeName(o.pfad()).constData(), 65534, 65534), 0);
        }
        core::setSchrittNaht([&](core::Schritt s, const QString& pfad) {
            return s == core::Schritt::Oeffnen && pfad == datei ? f.fehler : 0;
        });
        app::Form1 w;
        EXPECT_FALSE(w.starten(o.pfad()));
        core::setSchrittNaht({});
        ASSERT_EQ(m.liste.size(), 1u);
        EXPECT_EQ(m.liste[0].first, platform::Error);
        const QString& text = m.liste[0].second;
        EXPECT_EQ(text, f.fehler == 0 ? core::fehlerText(53) : core::schreibsperreText(f.fehler, o.pfad(), datei))
            << qPrintable(text);
        EXPECT_EQ(text.contains(QStringLiteral("\"%1\"").arg(o.pfad())), f.fehler != 0) << qPrintable(text);
        EXPECT_EQ(text.contains(QStringLiteral("gehört dem Benutzer \"nobody\"")), f.fremd) << qPrintable(text);
        EXPECT_EQ(b.nummer, f.nummer);
    }
}

// Every open of a game's draws or winners file refused though the file is there
// (EIO): at the start, and on the switch back to the game after a download whose
// reopen failed. The program ends naming the file and the reason, not with the
// text of a broken installation with files missing; the files stay as they are.
TEST(Form1Spielwechsel, EineVerweigerteDateiIstKeineFehlendeDatei)
{
    for (const char* datei : {"/Ziehungen/Zifferon_AT.dat", "/Ziehungen/Zifferon_AT1.dat"}) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE(testing::Message() << datei << (start ? " start" : " switch back"));
            TestOrdner o;
            o.ziehungenSchreiben(1, {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}}});
            const QString pfad = o.pfad(QString::fromLatin1(datei));
            const QByteArray z = o.lesen("/Ziehungen/Zifferon_AT.dat"), t = o.lesen("/Ziehungen/Zifferon_AT1.dat");
            Meldungen m;
            Beendet b;
            const auto verweigern = [&] {
                core::setSchrittNaht([&](core::Schritt s, const QString& p) {
                    return s == core::Schritt::Oeffnen && p == pfad ? EIO : 0;
                });
            };
            app::Form1 w;
            if (start) {
                verweigern();
                EXPECT_FALSE(w.starten(o.pfad()));
            } else {
                ASSERT_TRUE(w.starten(o.pfad()));
                verweigern();
                EXPECT_FALSE(core::modul().ziehungsDateienErsetzen(z, t)); // the download's reopen refused
                ASSERT_FALSE(core::modul().dateienNichtOffen().isEmpty());
                m.liste.clear();
                auto* bar = w.findChild<QScrollBar*>("VScroll1");
                bar->setValue(2);
                EXPECT_EQ(core::modul().spielArt, 2);
                EXPECT_TRUE(m.liste.empty());
                bar->setValue(1);
            }
            core::setSchrittNaht({});
            ASSERT_EQ(m.liste.size(), 1u);
            EXPECT_EQ(m.liste[0].first, platform::Error);
            const bool ziehungen = QString::fromLatin1(datei).endsWith(QLatin1String("AT.dat"));
            EXPECT_EQ(m.liste[0].second.toStdString(),
                      ((ziehungen ? QStringLiteral("Die Ziehungsdatei") : QStringLiteral("Die Gewinnerdatei"))
                       + QStringLiteral(" dieses Spiels lässt sich nicht öffnen (Zugriffsfehler: ") + pfad
                       + QStringLiteral("). \r\nPrüfen Sie, ob die genannte Datei vorhanden ist und Sie sie lesen und "
                                        "schreiben dürfen, und starten Sie das Programm dann neu. "))
                          .toStdString());
            EXPECT_EQ(b.nummer, 75);
            EXPECT_EQ(o.lesen("/Ziehungen/Zifferon_AT.dat"), z);
            EXPECT_EQ(o.lesen("/Ziehungen/Zifferon_AT1.dat"), t);
        }
    }
}

// A click on the scroll bar's arrow whose switch the disk refuses: the box takes
// the mouse's release, so the scroll bar never sees it. Its arrow must not repeat
// the switch (a box after a box) while the button seems held.
TEST(Form1Spielwechsel, VerweigerterWechselPerPfeilMeldetEinmal)
{
    TestOrdner o;
    Meldungen m;
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    w.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&w));
    auto* bar = w.findChild<QScrollBar*>("VScroll1");
    ASSERT_NE(bar, nullptr);
    core::setSchrittNaht([](core::Schritt s, const QString& pfad) {
        return s == core::Schritt::DatenSichern && pfad.endsWith(QLatin1String("Zifferon.par")) ? EIO : 0;
    });
    const QPoint pfeilUnten(bar->width() / 2, bar->height() - 3);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, pfeilUnten);
    QTest::qWait(1000); // past the arrow's repeat delay, several repeats long
    core::setSchrittNaht({});
    EXPECT_EQ(m.liste.size(), 1u);
    EXPECT_EQ(w.spielWechselAnzahl(), 1);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(core::modul().spielArt, 1);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, pfeilUnten);
    // The next click switches as usual.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, pfeilUnten);
    EXPECT_EQ(core::modul().spielArt, 2);
    EXPECT_EQ(m.liste.size(), 1u);
}

TEST(Form1Spielwechsel, ScrollbarWechseltAussehenUndSatz2)
{
    TestOrdner o;
    Meldungen m;
    o.ziehungenSchreiben(2, {{QDate(2024, 1, 2), {1, 2, 3, 4, 5, 1, 2}}});
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    auto* bar = w.findChild<QScrollBar*>("VScroll1");
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w.spielWechselAnzahl(), 1);
    EXPECT_EQ(core::modul().spielArt, 2);
    EXPECT_EQ(o.lesen("/Zifferon.par").at(135 + 128), '2');
    EXPECT_EQ(core::modul().zeitraumBis, 1);
    EXPECT_EQ(w.findChild<QLabel*>("Label4")->text(), QStringLiteral("Das Lotto - Programm für EuroMillionen "));
    EXPECT_EQ(w.findChild<QLabel*>("Label15_0")->palette().color(QPalette::Window), QColor(Qt::blue));
    // Dragging from 2 to 4 switches at each position and once more on release.
    bar->setSliderDown(true);
    bar->setSliderPosition(3);
    bar->setSliderPosition(4);
    bar->setSliderDown(false);
    EXPECT_EQ(w.spielWechselAnzahl(), 4);
    EXPECT_EQ(core::modul().spielArt, 4);
    EXPECT_EQ(w.findChild<QLabel*>("Label9")->palette().color(QPalette::Window), QColor(Qt::white));
    // A click on the thumb that does not move it switches nothing and keeps the selection.
    core::modul().auswahlSetzen(core::FirstDrawDay);
    bar->setSliderDown(true);
    bar->setSliderDown(false);
    EXPECT_EQ(w.spielWechselAnzahl(), 4);
    EXPECT_EQ(core::modul().ziehungsAuswahl, core::FirstDrawDay);
}

TEST(Form1Hinweis, HakenSchreibtSofortUndVersteckt)
{
    TestOrdner o;
    Meldungen m;
    {
        app::Form1 w;
        ASSERT_TRUE(w.starten(o.pfad()));
        auto* frame = w.findChild<QGroupBox*>("Frame1");
        EXPECT_FALSE(frame->isHidden());
        w.findChild<QCheckBox*>("Check1")->click();
        EXPECT_TRUE(frame->isHidden());
        EXPECT_EQ(o.lesen("/Zifferon.par").at(3 * 135 + 128), '1');
    }
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    EXPECT_TRUE(w.findChild<QGroupBox*>("Frame1")->isHidden());
}

TEST(Form1Menue, VerfuegbarkeitJeSpiel)
{
    TestOrdner o;
    Meldungen m;
    o.spielSetzen(3);
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    // Lotto Plus: the manual and the TopTipp are not available, the Joker item says "Spiel".
    w.menueAktion("beschreib")->trigger();
    w.menueAktion("TopTipp")->trigger();
    ASSERT_EQ(m.liste.size(), 2);
    EXPECT_EQ(m.liste[0].second, core::StandardMessage::nichtVerfuegbar);
    EXPECT_EQ(m.liste[1].second, core::StandardMessage::nichtVerfuegbar);
    EXPECT_TRUE(w.menueAktion("Joker")->isEnabled());
    w.menueAktion("Joker")->trigger();
    EXPECT_EQ(m.liste[2].second, core::StandardMessage::nichtVerfuegbarSpiel);
    EXPECT_EQ(m.liste[2].first, platform::Information);

    // 6 aus 45: the manual asks first and opens the server's manual.
    QList<QUrl> geoeffnet;
    platform::setShellOeffner([&](const QUrl& u) { geoeffnet.append(u); });
    w.findChild<QScrollBar*>("VScroll1")->setValue(1);
    m.liste.clear();
    w.menueAktion("beschreib")->trigger();
    ASSERT_EQ(m.liste.size(), 1);
    EXPECT_EQ(m.liste[0].second, core::StandardMessage::internetVerbunden);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], QUrl("https://www.zifferon.at/Zifferon.pdf"));
    m.antwort = platform::No;
    w.menueAktion("beschreib")->trigger();
    EXPECT_EQ(geoeffnet.size(), 1);
}

TEST(Form1Menue, WirkungDerSpielabhaengigenPunkte)
{
    // Per game 6 aus 45, EuroMillionen, Lotto Plus, EuroDreams: the window opened ("!" modal),
    // "A" the message with "Spiel", "N" the one with "Lotto-SPIEL", "-" something of its own.
    struct Fall { const char* control; const char* je[4]; };
    const Fall faelle[] = {
        {"Joker", {"Form13", "A", "A", "A"}},
        {"fremde", {"Form43", "Form43", "N", "Form43"}},
        {"erstellen", {"Form38", "Form48", "Form38", "Form38"}},
        {"TopTipp", {"!Form49", "N", "N", "N"}},
        {"rdauswert", {"Form35", "Form52", "Form35", "Form35"}},
        {"beschreib", {"-", "-", "N", "N"}},
    };
    for (const Fall& f : faelle) {
        const app::MenuePunkt* punkt = nullptr;
        for (const auto& p : app::menuePunkte())
            if (qstrcmp(p.control, f.control) == 0)
                punkt = &p;
        ASSERT_NE(punkt, nullptr) << f.control;
        for (int spiel : core::kSpielNummern) {
            const app::Wirkung w = app::wirkung(*punkt, spiel);
            QString ist;
            switch (w.art) {
            case app::Wirkung::Oeffnen: ist = w.fenster; break;
            case app::Wirkung::Modal: ist = QLatin1Char('!') + w.fenster; break;
            case app::Wirkung::MeldungA: ist = QStringLiteral("A"); break;
            case app::Wirkung::NichtVerfuegbar: ist = QStringLiteral("N"); break;
            case app::Wirkung::Sonder: ist = QStringLiteral("-"); break;
            }
            EXPECT_EQ(ist, QString::fromLatin1(f.je[spiel - 1])) << f.control << " Spiel " << spiel;
        }
    }
}

TEST(Form1Menue, NichtGebauteFensterSindGesperrtGebauteOffen)
{
    TestOrdner o;
    Meldungen m;
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    EXPECT_FALSE(w.menueAktion("Zahl1bis6")->isEnabled() && !platform::fensterRegistriert("Form8"));
    EXPECT_TRUE(w.menueAktion("info")->isEnabled());
    EXPECT_TRUE(w.menueAktion("Ende")->isEnabled());
    EXPECT_TRUE(w.menueAktion("homePage")->isEnabled());
    // Every item of the table is in the menu, in order, with its caption.
    const auto& punkte = app::menuePunkte();
    int items = 0;
    for (const auto& p : punkte)
        if (p.aktion != app::Aktion::Trenner) {
            QAction* a = w.menueAktion(QString::fromUtf8(p.control));
            ASSERT_NE(a, nullptr) << p.control;
            EXPECT_EQ(a->text(), QString::fromUtf8(p.caption));
            ++items;
        }
    EXPECT_EQ(items, 50); // 44 items and 6 submenus
    const QStringList menues = {"&Daten     ", "&Zahlen - Statistik     ", "&Lotto-Spiel     ", "&Gewinn - Auswertung     ", "&Info"};
    QStringList gefunden;
    for (QAction* a : w.menuBar()->actions())
        gefunden << a->text();
    EXPECT_EQ(gefunden, menues);
}

TEST(Form1Ende, NeinLaesstAllesOffenJaSchliesst)
{
    TestOrdner o;
    Meldungen m;
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    w.show();
    m.antwort = platform::No;
    w.menueAktion("Ende")->trigger();
    EXPECT_EQ(m.liste.back().second, QStringLiteral("Wollen Sie ZIFFERON wirklich beenden  "));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(core::modul().ziehungen.offen());
    m.antwort = platform::Yes;
    w.menueAktion("Ende")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(core::modul().ziehungen.offen());
    EXPECT_FALSE(core::modul().parameterDatei.offen());
}

TEST(Form1Info, ProgrammInfoIstModalUndStehtImVerzeichnis)
{
    TestOrdner o;
    Meldungen m;
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    QString titel;
    testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<app::Form44>(), [&](QWidget* d) {
        titel = d->windowTitle();
        d->close();
    });
    w.menueAktion("info")->trigger();
    EXPECT_EQ(titel, QStringLiteral("ZIFFERON   [Programm-Info]"));
}
