// Rules every window keeps, checked over the whole window list: Escape does
// only what a window gives it, and a statistics window keeps its game.
#include "app/fensterliste.h"
#include "app/form44.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "fensterwarten.h"
#include "meldungen.h"
#include "testordner.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTcpServer>
#include <QtTest>
#include <gtest/gtest.h>
#include <set>

using testhilfe::Meldungen;
using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

void allesSchliessen()
{
    platform::alleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Escape as a user gives it: to the box with the focus and to the window, once
// and then held down (repeated). The window gets its focus when it becomes active.
void escapeDruecken(const QPointer<QWidget>& w, const char* name)
{
    EXPECT_TRUE(testhilfe::aktivAbwarten(w)) << name << " never became the active window";
    for (int i = 0; i < 3 && w; ++i) {
        QPointer<QWidget> fokus = w->focusWidget();
        for (QWidget* ziel : {fokus ? fokus.data() : w.data(), w.data()}) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)), i > 0);
            QCoreApplication::sendEvent(ziel, &taste);
            if (!w || !w->isVisible())
                return;
        }
    }
}

// A server address on this machine where nothing listens: the download and the
// update page load on opening, and a test must not reach out to the internet.
QString abweisendeAdresse()
{
    QTcpServer frei;
    EXPECT_TRUE(frei.listen(QHostAddress::LocalHost));
    return QStringLiteral("http://127.0.0.1:%1").arg(frei.serverPort());
}

// The windows whose Escape has a meaning: the builder presses "Startseite" (no
// tips listed, so it closes), the export leaves. Previews need the slip window.
const std::set<QString> kEscapeSchliesst = {QStringLiteral("Form38"), QStringLiteral("Form5")};
const std::set<QString> kAusgelassen = {QStringLiteral("Form59"), QStringLiteral("Form60"), QStringLiteral("Form57")};

const char* const kFenster[] = {"Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",  "Form9",
                                "Form10", "Form11", "Form12", "Form13", "Form14", "Form15", "Form16", "Form17",
                                "Form18", "Form19", "Form20", "Form21", "Form22", "Form23", "Form24", "Form25",
                                "Form26", "Form27", "Form28", "Form29", "Form30", "Form31", "Form32", "Form33",
                                "Form34", "Form35", "Form36", "Form37", "Form38", "Form39", "Form40", "Form41",
                                "Form42", "Form43", "Form45", "Form46", "Form47", "Form48", "Form49", "Form50",
                                "Form51", "Form52", "Form54", "Form55", "Form58"};

} // namespace

// Every window of the list, in every game: Escape closes only the windows that give it that meaning.
TEST(Fensterregeln, EscapeSchliesstNurWoEsGemeintIst)
{
    for (int spiel : core::kSpielNummern) {
        TestOrdner o;
        o.spielSetzen(spiel);
        o.ziehungenSchreiben(spiel, testhilfe::wenigeZiehungen(spiel));
        o.starten();
        const QString adresse = abweisendeAdresse();
        core::modul().parameterAendern(3, [&](core::ParameterRecord& r) { core::feldSetzen(r.textA, adresse); });
        Meldungen m;
        app::fensterlisteRegistrieren();
        for (const char* n : kFenster) {
            const QString name = QString::fromLatin1(n);
            if (kAusgelassen.count(name))
                continue;
            ASSERT_TRUE(platform::fensterRegistriert(name)) << n;
            QPointer<QWidget> w = platform::fensterZeigen(name);
            ASSERT_TRUE(w) << n;
            QCoreApplication::processEvents();
            ASSERT_TRUE(w && w->isVisible()) << n << " im Spiel " << spiel;
            escapeDruecken(w, n);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const bool offen = w && w->isVisible();
            EXPECT_EQ(offen, !kEscapeSchliesst.count(name)) << n << " im Spiel " << spiel;
            allesSchliessen();
        }
        // The program info opens from the main window only.
        {
            QPointer<QWidget> info = new app::Form44;
            info->show();
            escapeDruecken(info, "Form44");
            EXPECT_TRUE(info && info->isVisible()) << "Form44";
            delete info.data();
        }
        platform::fensterVerzeichnisLeeren();
    }
}

// A statistics window keeps the game it was loaded for: after a game switch its
// computation says so and leaves caption, labels, cells and lists as they were.
TEST(Fensterregeln, StatistikfensterBehaltenIhrSpiel)
{
    struct Fall {
        const char* name;
        const char* vorher; // a button clicked before the switch (the set search needs a number)
    };
    const Fall faelle[] = {{"Form8", nullptr},  {"Form9", nullptr},  {"Form10", nullptr}, {"Form11", nullptr},
                           {"Form13", nullptr}, {"Form14", nullptr}, {"Form15", nullptr}, {"Form16", "Zahl_1"},
                           {"Form17", nullptr}, {"Form18", nullptr}, {"Form19", nullptr}, {"Form21", nullptr},
                           {"Form22", nullptr}, {"Form23", nullptr}, {"Form24", nullptr}, {"Form25", nullptr},
                           {"Form26", nullptr}, {"Form27", nullptr}, {"Form28", nullptr}, {"Form29", nullptr},
                           {"Form46", nullptr}, {"Form50", nullptr}, {"Form54", nullptr}};
    TestOrdner o;
    o.spielSetzen(1);
    o.ziehungenSchreiben(1, testhilfe::wenigeZiehungen(1));
    o.ziehungenSchreiben(2, testhilfe::wenigeZiehungen(2));
    o.starten();
    app::fensterlisteRegistrieren();
    Meldungen m;
    for (const Fall& f : faelle) {
        const QString name = QString::fromLatin1(f.name);
        QPointer<QWidget> w = platform::fensterZeigen(name);
        ASSERT_TRUE(w) << f.name;
        if (f.vorher)
            w->findChild<QAbstractButton*>(QString::fromLatin1(f.vorher))->click();
        // Everything the user sees of the window.
        auto bild = [&] {
            QStringList b{w->windowTitle()};
            for (QLabel* l : w->findChildren<QLabel*>())
                b << l->objectName() + QLatin1Char('=') + l->text() + (l->isVisibleTo(w) ? "" : " (verdeckt)");
            for (QAbstractButton* k : w->findChildren<QAbstractButton*>())
                b << k->objectName() + QLatin1Char('=') + k->text() + (k->isVisibleTo(w) ? "" : " (verdeckt)")
                         + (k->isEnabled() ? "" : " (gesperrt)") + (k->isChecked() ? " (an)" : "");
            for (QListWidget* l : w->findChildren<QListWidget*>())
                for (int i = 0; i < l->count(); ++i)
                    b << l->objectName() + QLatin1Char('=') + l->item(i)->text();
            return b;
        };
        const QStringList vorher = bild();
        m.liste.clear();
        core::modul().spielWechseln(2);
        // The window's computation: "OK" where it has one, else the order toggle, else its first option.
        QAbstractButton* ok = w->findChild<QAbstractButton*>(QStringLiteral("ok"));
        QAbstractButton* numerisch = w->findChild<QAbstractButton*>(QStringLiteral("numerisch"));
        QAbstractButton* knopf = ok && ok->isEnabled() ? ok : numerisch ? numerisch : w->findChild<QAbstractButton*>(QStringLiteral("Option1_1"));
        ASSERT_NE(knopf, nullptr) << f.name;
        ASSERT_TRUE(knopf->isEnabled()) << f.name;
        knopf->click();
        EXPECT_EQ(m.anzahl(platform::Error), 1) << f.name;
        EXPECT_EQ(m.letzte(), core::StandardMessage::spielGewechselt) << f.name;
        const QStringList nachher = bild();
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("SPIEL: 6 aus 45"))) << f.name;
        for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i)
            if (vorher.value(i) != nachher.value(i) && !(knopf->objectName().startsWith("Option") && vorher.value(i).startsWith(knopf->objectName()))) {
                ADD_FAILURE() << f.name << ": " << qPrintable(vorher.value(i)) << " -> " << qPrintable(nachher.value(i));
                break;
            }
        allesSchliessen();
        core::modul().spielWechseln(1);
    }
    platform::fensterVerzeichnisLeeren();
}
