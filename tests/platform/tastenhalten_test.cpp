#include "platform/tastenhalten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Counts the key presses that reach the object it watches.
struct Druckzaehler : QObject {
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        anzahl += e->type() == QEvent::KeyPress ? 1 : 0;
        return false;
    }
};

// The X server's time of the last key event sent: each case starts long after the last.
ulong serverZeit = 1000000;

void senden(QWidget* ziel, QEvent::Type art, ulong zeit)
{
    QKeyEvent e(art, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
    e.setTimestamp(zeit);
    QApplication::sendEvent(ziel, &e);
}

} // namespace

// Space held in a window, repeated in unmarked pairs as a loaded machine sends them,
// while a box opens. How long the box opens after the key's last event, and how long
// after its release the key is pressed again, decide whether the press reaches the box:
// a held key never does, a press after a real pause does.
TEST(GehalteneTaste, EchtePauseEntscheidet)
{
    struct Fall {
        const char* name;
        int kastenNachMs;   // the box opens this long after the key's last event
        int neuerDruckNach; // ms after its release the key is pressed again; 0: held on
        bool erreicht;
    };
    const Fall faelle[] = {
        {"Kasten sofort, gehalten", 0, 0, false},
        {"Kasten 200 ms nach dem letzten Ereignis, gehalten", 200, 0, false},
        {"neuer Druck 480 ms nach dem Loslassen", 0, 480, false},
        {"neuer Druck 520 ms nach dem Loslassen", 0, 520, true},
    };
    platform::tastenVerfolgen();
    QWidget fenster;
    fenster.show();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A machine stalled past a real pause while the box opens cannot tell: that case is tried again.
        for (int versuch = 1;; ++versuch) {
            ulong zeit = serverZeit += 10000;
            senden(&fenster, QEvent::KeyPress, zeit);
            zeit += 500;
            senden(&fenster, QEvent::KeyRelease, zeit);
            senden(&fenster, QEvent::KeyPress, zeit);
            QElapsedTimer uhr;
            uhr.start();
            if (fall.kastenNachMs > 0)
                QThread::msleep(static_cast<unsigned long>(fall.kastenNachMs));

            QWidget kasten;
            auto* knopf = new QPushButton(QStringLiteral("OK"), &kasten);
            const platform::GehalteneTastenSperre sperre(&kasten);
            if (uhr.elapsed() >= platform::kEchtePauseMs && versuch < 5)
                continue;
            kasten.show();
            Druckzaehler zaehler;
            knopf->installEventFilter(&zaehler);
            // The next repeat pair 40 ms on, or the key let go then and pressed again later.
            zeit += 40;
            senden(knopf, QEvent::KeyRelease, zeit);
            zeit += static_cast<ulong>(fall.neuerDruckNach);
            senden(knopf, QEvent::KeyPress, zeit);
            senden(knopf, QEvent::KeyRelease, zeit + 60);
            serverZeit = zeit + 60;
            EXPECT_EQ(zaehler.anzahl > 0, fall.erreicht);
            break;
        }
    }
}
