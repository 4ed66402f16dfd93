#include "platform/tastenhalten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The X server's time where the next case starts: each case starts long after the last.
ulong serverZeit = 1000000;

void senden(QWidget* ziel, Qt::Key taste, QEvent::Type art, ulong zeit, bool markiert)
{
    const QString text = taste == Qt::Key_Space ? QStringLiteral(" ") : QKeySequence(taste).toString().toLower();
    QKeyEvent e(art, taste, Qt::NoModifier, text, markiert);
    e.setTimestamp(zeit);
    QApplication::sendEvent(ziel, &e);
}

// Sends the key's events in `folge` to `ziel`: "D660" a press, "L660" a release, 660 ms
// by the server's time after `beginn`; lower case marked as repeated, as Qt marks a
// repeat's release and press read together; without a number the event carries no
// server time, as a program's (QTest, a posted event).
void abspielen(QWidget* ziel, const char* folge, ulong beginn, Qt::Key taste = Qt::Key_Space)
{
    for (const QString& t : QString::fromLatin1(folge).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool druck = t[0].toLower() == QLatin1Char('d');
        const ulong zeit = t.size() > 1 ? beginn + t.mid(1).toULong() : 0;
        senden(ziel, taste, druck ? QEvent::KeyPress : QEvent::KeyRelease, zeit, t[0].isLower());
    }
}

} // namespace

// Space pressed in a window, held or let go, while a box opens. The X server sends each
// repeat as a release and a press of one time, 660 ms after the press and then every
// 40 ms; a loaded machine reads many pairs unmarked. A held key never reaches the box,
// however long ago it was pressed; a new press after a real pause does, also when the
// key's release went elsewhere.
TEST(GehalteneTaste, EchtePauseEntscheidet)
{
    struct Fall {
        const char* name;
        const char* vorher;  // the key's events before the box opens, in the window
        int kastenNachMs;    // the box opens this long after they are read
        const char* nachher; // the key's events after, in the box
        bool erreicht;       // whether a press reaches the box: its button is clicked
    };
    const Fall faelle[] = {
        {"Kasten sofort, gehalten", "D0 L500 D500", 0, "L540 D540 L600", false},
        {"Kasten 200 ms nach dem letzten Ereignis, gehalten", "D0 L500 D500", 200, "L540 D540 L600", false},
        // The server stamps a repeat's release and press each anew: a millisecond's tick may fall between.
        {"Wiederholung, Druck 3 ms nach dem Loslassen gestempelt", "D0 L500 D500", 0, "L540 D543 L580 D580 L600", false},
        // A person presses again tens of ms after letting go, however soon.
        {"neuer Druck 60 ms nach dem Loslassen", "D0 L500 D500", 0, "L540 D600 L660", true},
        {"neuer Druck 150 ms nach dem Loslassen", "D0 L500 D500", 0, "L540 D690 L750", true},
        {"neuer Druck 300 ms nach dem Loslassen", "D0 L500 D500", 0, "L540 D840 L900", true},
        {"neuer Druck 480 ms nach dem Loslassen", "D0 L500 D500", 0, "L540 D1020 L1080", true},
        {"neuer Druck 499 ms nach dem Loslassen", "D0 L500 D500", 0, "L540 D1039 L1099", true},
        {"neuer Druck 520 ms nach dem Loslassen", "D0 L500 D500", 0, "L540 D1060 L1120", true},
        {"Kasten gleich nach dem Loslassen, neuer Druck 200 ms danach", "D0 l660 d660 L700", 0, "D900 L960", true},
        {"Kasten zwischen Loslassen und Druck einer Wiederholung", "D0 L500 D500 L540", 0, "D540 L600", false},
        // A program's press carries no server time: its mark tells.
        {"Druck ohne Serverzeit nach dem Loslassen", "D0 L500 D500", 0, "L540 D L", true},
        {"markierter Druck ohne Serverzeit nach dem Loslassen", "D0 L500 D500", 0, "L540 d L", false},
        {"Tasten ohne Serverzeit, Kasten nach dem Loslassen, neuer Druck", "D L", 0, "D L", true},
        {"Tasten ohne Serverzeit, Kasten nach dem Loslassen, markierter Druck", "D L", 0, "d L", false},
        {"Tasten ohne Serverzeit, gehalten", "D", 0, "l d l d L", false},
        {"Kasten 600 ms nach dem Druck, vor der ersten Wiederholung", "D0", 600, "L660 D660 L700 D700 L720", false},
        // Work started by the press held the events back; Qt reads each pair at once.
        {"Kasten 1 s nach dem Druck, Wiederholungen warten", "D0", 1000, "l660 d660 l700 d700 L720", false},
        // With no release between, the server's times tell a repeat from a new press by a real pause.
        {"Loslassen ging anderswohin, neuer Druck 5 s nach dem Druck", "D0", 0, "D5000 L5060", true},
        {"Loslassen ging anderswohin, Druck 100 ms nach dem Druck", "D0", 0, "D100 L160", false},
        {"Loslassen ging anderswohin, Druck 499 ms nach dem Druck", "D0", 0, "D499 L560", false},
        {"Loslassen ging anderswohin, Druck 500 ms nach dem Druck", "D0", 0, "D500 L560", true},
        // Qt marks the next press of a key whose release it never saw as a repeat.
        {"Loslassen ging nach einer Wiederholung anderswohin, markierter Druck 5 s danach", "D0 l660 d660", 0, "d5000 L5060", true},
        {"Loslassen ging nach einer Wiederholung anderswohin, markierter Druck 100 ms danach", "D0 l660 d660", 0, "d760 L820", false},
        {"Loslassen ging nach einer Wiederholung anderswohin, markierter Druck 499 ms danach", "D0 l660 d660", 0, "d1159 L1220", false},
        {"Loslassen ging nach einer Wiederholung anderswohin, markierter Druck 500 ms danach", "D0 l660 d660", 0, "d1160 L1220", true},
    };
    platform::tastenVerfolgen();
    QWidget fenster;
    fenster.show();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A machine stalled past a real pause while a box opens at once cannot tell: that case is tried again.
        for (int versuch = 1;; ++versuch) {
            const ulong beginn = serverZeit += 100000;
            abspielen(&fenster, fall.vorher, beginn);
            QElapsedTimer uhr;
            uhr.start();
            if (fall.kastenNachMs > 0)
                QThread::msleep(static_cast<unsigned long>(fall.kastenNachMs));

            QWidget kasten;
            auto* knopf = new QPushButton(QStringLiteral("OK"), &kasten);
            const platform::GehalteneTastenSperre sperre(&kasten);
            if (fall.kastenNachMs < platform::kEchtePauseMs && uhr.elapsed() >= platform::kEchtePauseMs && versuch < 5)
                continue;
            kasten.show();
            int klicks = 0;
            QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
            abspielen(knopf, fall.nachher, beginn);
            EXPECT_EQ(klicks, fall.erreicht ? 1 : 0);
            break;
        }
    }
}

// Without a box as well: a press Qt marks as a repeat, long after its key's last
// event by the server's time, presses and clicks the button it reaches; a real
// repeat does not.
TEST(GehalteneTaste, FrischerDruckOhneKastenKlickt)
{
    platform::tastenVerfolgen();
    QWidget fenster;
    auto* knopf = new QPushButton(QStringLiteral("OK"), &fenster);
    fenster.show();
    knopf->setFocus();
    int druecke = 0;
    int klicks = 0;
    QObject::connect(knopf, &QPushButton::pressed, [&] { ++druecke; });
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
    const ulong beginn = serverZeit += 100000;
    // Held, its release elsewhere: the server takes the focus from the window, which lets the button up.
    abspielen(knopf, "D0 l660 d660", beginn);
    EXPECT_EQ(druecke, 1);
    QFocusEvent weg(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(knopf, &weg);
    EXPECT_FALSE(knopf->isDown());
    EXPECT_EQ(klicks, 0);
    // The next press marked, 5 s later.
    abspielen(knopf, "d5000 L5060", beginn);
    EXPECT_EQ(druecke, 2);
    EXPECT_EQ(klicks, 1);
    // Held again: the marked repeats 660 ms on are no new press, the release clicks once.
    abspielen(knopf, "D8000 l8660 d8660 l8700 d8700 L8720", beginn);
    EXPECT_EQ(druecke, 3);
    EXPECT_EQ(klicks, 2);
}

namespace {

// Counts the key presses that reach it, marked or not, and takes none.
class Zaehler : public QWidget {
public:
    int druecke = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++druecke;
        return QWidget::event(e);
    }
};

} // namespace

// A fresh press Qt marks (the key's release went elsewhere) goes on without the
// mark, once: the focused control and each parent it passes on to see it once,
// with a box locking the key and without.
TEST(GehalteneTaste, FrischerDruckErreichtJedesFensterEinmal)
{
    platform::tastenVerfolgen();
    for (const bool mitKasten : {false, true}) {
        SCOPED_TRACE(mitKasten ? "Kasten" : "ohne Kasten");
        // A text field types one character for it.
        {
            QWidget fenster;
            auto* feld = new QLineEdit(&fenster);
            fenster.show();
            feld->setFocus();
            const ulong beginn = serverZeit += 100000;
            abspielen(feld, "D0 l660 d660", beginn, Qt::Key_A);
            EXPECT_EQ(feld->text(), QStringLiteral("aa"));
            feld->clear();
            std::optional<platform::GehalteneTastenSperre> sperre;
            if (mitKasten)
                sperre.emplace(&fenster);
            abspielen(feld, "d5000 L5060", beginn, Qt::Key_A);
            EXPECT_EQ(feld->text(), QStringLiteral("a"));
        }
        // A button takes no A: its parent sees the press once.
        {
            Zaehler fenster;
            auto* knopf = new QPushButton(QStringLiteral("OK"), &fenster);
            fenster.show();
            knopf->setFocus();
            const ulong beginn = serverZeit += 100000;
            abspielen(knopf, "D0 l660 d660", beginn, Qt::Key_A);
            EXPECT_EQ(fenster.druecke, 2);
            std::optional<platform::GehalteneTastenSperre> sperre;
            if (mitKasten)
                sperre.emplace(&fenster);
            abspielen(knopf, "d5000 L5060", beginn, Qt::Key_A);
            EXPECT_EQ(fenster.druecke, 3);
        }
    }
}
