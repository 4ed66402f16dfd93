// Rules every window keeps, checked over the whole window list: Escape does
// only what a window gives it.
#include "app/fensterliste.h"
#include "app/form44.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "meldungen.h"
#include "testordner.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QtTest>
#include <gtest/gtest.h>
#include <set>

using testhilfe::Meldungen;
using testhilfe::TestOrdner;
using testhilfe::Ziehung;

namespace {

// A few draws on the game's draw days (EuroMillionen: five numbers and two stars).
std::vector<Ziehung> ziehungen(int spiel)
{
    std::vector<Ziehung> z;
    QDate d(2024, 1, spiel == 2 ? 2 : 3);
    for (int i = 0; i < 8; ++i) {
        const int a = 1 + i % 5;
        Ziehung e;
        e.datum = d;
        if (spiel == 2)
            e.zahlen = {a, a + 7, a + 14, a + 21, a + 28, 1 + i % 11, 12};
        else if (spiel == 4)
            e.zahlen = {a, a + 6, a + 12, a + 18, a + 24, a + 30, 1 + i % 5};
        else
            e.zahlen = {a, a + 6, a + 12, a + 18, a + 24, a + 30, a + 36};
        e.joker = QStringLiteral("12345") + QString::number(i);
        z.push_back(e);
        d = d.addDays(i % 2 == 0 ? 3 : 4);
    }
    return z;
}

void allesSchliessen()
{
    platform::alleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Escape as a user gives it: to the box with the focus and to the window, once
// and then held down (repeated).
void escapeDruecken(QWidget* w)
{
    for (int i = 0; i < 3 && w; ++i) {
        QWidget* fokus = w->focusWidget();
        for (QWidget* ziel : {fokus ? fokus : w, w}) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)), i > 0);
            QCoreApplication::sendEvent(ziel, &taste);
            if (!w || !w->isVisible())
                return;
        }
    }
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
    for (int spiel = 1; spiel <= 4; ++spiel) {
        TestOrdner o;
        o.spielSetzen(spiel);
        o.ziehungenSchreiben(spiel, ziehungen(spiel));
        o.starten();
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
            escapeDruecken(w);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const bool offen = w && w->isVisible();
            EXPECT_EQ(offen, !kEscapeSchliesst.count(name)) << n << " im Spiel " << spiel;
            allesSchliessen();
        }
        // The program info opens from the main window only.
        {
            QPointer<app::Form44> info = new app::Form44;
            info->show();
            escapeDruecken(info);
            EXPECT_TRUE(info && info->isVisible()) << "Form44";
            delete info.data();
        }
        platform::fensterVerzeichnisLeeren();
    }
}
