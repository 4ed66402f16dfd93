// After a game switch on the main window every control of a statistics window
// that would compute, clear its results or open a window for the new game says
// so once per use and stays as it was: scroll bars (also with the arrow held past
// the repeat delay), options, check boxes, the order toggle, the hit list, the
// compute button and the buttons that open a detail window. A key held down is
// one use however often it repeats.
#include "stats/numbers/statistikrahmen.h"

#include "core/routines.h"
#include "tests/stats/numbers/fenstertest.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <QElapsedTimer>
#include <functional>
#include <QPointer>
#include <algorithm>
#include <map>

using namespace stats;
using statshilfe::kind;
using statshilfe::klick;

namespace {

// Numbers of a draw: `anzahl` distinct of 1..hoechste ascending, then the extras.
std::vector<int> ziehen(unsigned& s, int anzahl, int hoechste, std::vector<int> extra)
{
    std::vector<int> z;
    while (static_cast<int>(z.size()) < anzahl) {
        s = s * 1103515245u + 12345u;
        const int v = 1 + static_cast<int>((s >> 16) % static_cast<unsigned>(hoechste));
        if (std::find(z.begin(), z.end(), v) == z.end())
            z.push_back(v);
    }
    std::sort(z.begin(), z.end());
    z.insert(z.end(), extra.begin(), extra.end());
    return z;
}

// Twenty draws of `spiel` with Jokers that share endings.
std::vector<testhilfe::Ziehung> ziehungen(int spiel)
{
    unsigned s = 7u * static_cast<unsigned>(spiel);
    std::vector<std::vector<int>> z;
    for (int i = 0; i < 20; ++i) {
        if (spiel == 2)
            z.push_back(ziehen(s, 5, 50, {1 + i % 11, 12}));
        else if (spiel == 4)
            z.push_back(ziehen(s, 6, 40, {1 + i % 5}));
        else
            z.push_back(ziehen(s, 6, 45, {spiel == 3 ? 0 : 45 - i}));
    }
    auto v = spiel == 1 ? statshilfe::mittwochSonntag(z) : statshilfe::taeglich(z);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i].joker = QStringLiteral("%1").arg(123456 - static_cast<int>(i % 4) * 10, 6, 10, QLatin1Char('0'));
    return v;
}

// What the user sees of a window: its size, every label, button, option, scroll bar, list and field.
QStringList ansicht(const QWidget* f)
{
    QStringList z{f->windowTitle(), QStringLiteral("%1x%2").arg(f->width()).arg(f->height())};
    if (auto* r = qobject_cast<const Statistikrahmen*>(f))
        z << QStringLiteral("Zustand %1").arg(r->zustand());
    for (const QWidget* w : f->findChildren<QWidget*>()) {
        QString s = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
                    (w->isVisibleTo(f) ? QString() : QStringLiteral(" versteckt")) +
                    (w->isEnabled() ? QString() : QStringLiteral(" gesperrt"));
        if (auto* l = qobject_cast<const QLabel*>(w))
            s += QStringLiteral(" «%1»").arg(l->text());
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            s += QStringLiteral(" «%1»").arg(b->text()) + (b->isChecked() ? QStringLiteral(" an") : QString());
        else if (auto* r = qobject_cast<const QAbstractSlider*>(w))
            s += QStringLiteral(" %1 (%2) %3..%4").arg(r->value()).arg(r->sliderPosition()).arg(r->minimum()).arg(r->maximum()) +
                 (r->isSliderDown() ? QStringLiteral(" gedrückt") : QString());
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            s += QStringLiteral(" «%1»").arg(g->title());
        else if (auto* e = qobject_cast<const QLineEdit*>(w))
            s += QStringLiteral(" «%1»").arg(e->text());
        else if (auto* li = qobject_cast<const QListWidget*>(w)) {
            s += QStringLiteral(" Zeile %1:").arg(li->currentRow());
            for (int i = 0; i < li->count(); ++i)
                s += QLatin1Char('|') + li->item(i)->text();
        }
        z << s;
    }
    return z;
}

enum class Art {
    Klick,  // a mouse click on a button, option or check box
    Pfeil,  // the scroll bar's arrow held down past its repeat delay
    Ziehen, // the scroll bar's thumb dragged
    Rad,    // the mouse wheel over the scroll bar
    Zeile,  // a click on another line of the list
    Leer,    // the space bar on a button, option or check box
    Runter,  // an arrow key: the next line of a list, the neighbour of the chosen option
    Eingabe, // Enter on a button that takes it
};

// The X server's time in ms, as key events carry it, at the last key event sent.
ulong serverZeit = 100000;

// Whether the i-th repeat of a held key comes marked as repeated. The server
// sends every repeat as a release and a press of one time; Qt marks the pair
// only when the press has reached it along with the release, which on a loaded
// machine happens for some pairs and not for others.
bool markiert(int i)
{
    return i % 3 == 0;
}

// Key `taste` on `w` as the X server sends it: pressed, held through
// `wiederholungen` auto-repeats 40 ms apart (some marked, some not), released.
void tasteHalten(QWidget* w, Qt::Key taste, int wiederholungen)
{
    const QString text = taste == Qt::Key_Space ? QStringLiteral(" ") : taste == Qt::Key_Return ? QStringLiteral("\r") : QString();
    // Each use starts a second after the last one ended: a real pause.
    ulong& zeit = serverZeit;
    zeit += 1000;
    const auto senden = [&](QEvent::Type art, bool wiederholt) {
        QKeyEvent e(art, taste, Qt::NoModifier, text, wiederholt);
        e.setTimestamp(zeit);
        QApplication::sendEvent(w, &e);
    };
    senden(QEvent::KeyPress, false);
    for (int i = 0; i < wiederholungen; ++i) {
        zeit += i == 0 ? 500 : 40;
        senden(QEvent::KeyRelease, markiert(i));
        senden(QEvent::KeyPress, markiert(i));
    }
    zeit += 60;
    senden(QEvent::KeyRelease, false);
}

QRect teilRechteck(QScrollBar* s, QStyle::SubControl teil)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    if (s->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    opt.upsideDown = s->invertedAppearance();
    return s->style()->subControlRect(QStyle::CC_ScrollBar, &opt, teil, s);
}

QPoint klickPunkt(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    if (qobject_cast<QRadioButton*>(b))
        return b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, b).center();
    if (qobject_cast<QCheckBox*>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, b).center();
    return b->rect().center();
}

// Does what the user does with control `name` of `f`, a key held through
// `wiederholungen` auto-repeats; false when the control cannot take it.
::testing::AssertionResult handeln(QWidget* f, const QString& name, Art art, int wiederholungen)
{
    if (art == Art::Klick) {
        auto* b = kind<QAbstractButton>(f, name);
        if (!b || !b->isVisible() || !b->isEnabled())
            return ::testing::AssertionFailure() << qPrintable(name) << " not to be clicked";
        QTest::mouseClick(b, Qt::LeftButton, {}, klickPunkt(b));
        return ::testing::AssertionSuccess();
    }
    if (art == Art::Leer || art == Art::Runter || art == Art::Eingabe) {
        auto* w = kind<QWidget>(f, name);
        if (!w || !w->isVisible() || !w->isEnabled())
            return ::testing::AssertionFailure() << qPrintable(name) << " takes no key";
        w->setFocus();
        const Qt::Key taste = art == Art::Leer      ? Qt::Key_Space
                              : art == Art::Eingabe ? Qt::Key_Return
                              : qobject_cast<QListWidget*>(w) ? Qt::Key_Down
                                                              : Qt::Key_Right;
        tasteHalten(w, taste, wiederholungen);
        return ::testing::AssertionSuccess();
    }
    if (art == Art::Zeile) {
        auto* l = kind<QListWidget>(f, name);
        if (!l || !l->isVisible() || l->count() < 2)
            return ::testing::AssertionFailure() << qPrintable(name) << " has no second line";
        const int zeile = l->currentRow() == 0 ? 1 : 0;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeile)).center());
        return ::testing::AssertionSuccess();
    }
    auto* s = kind<QScrollBar>(f, name);
    if (!s || !s->isVisible() || !s->isEnabled() || s->minimum() == s->maximum())
        return ::testing::AssertionFailure() << qPrintable(name) << " cannot move";
    // Towards the end the bar can move to.
    const bool vor = s->value() < s->maximum();
    switch (art) {
    case Art::Pfeil: {
        const QPoint p = teilRechteck(s, vor ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine).center();
        QTest::mousePress(s, Qt::LeftButton, {}, p);
        QTest::qWait(700); // the bar repeats after 500 ms, then every 50 ms
        QTest::mouseRelease(s, Qt::LeftButton, {}, p);
        break;
    }
    case Art::Ziehen: {
        const QPoint p = teilRechteck(s, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(s, Qt::LeftButton, {}, p);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(s, p + QPoint(vor ? 6 * i : -6 * i, 0));
        QTest::mouseRelease(s, Qt::LeftButton, {}, p + QPoint(vor ? 24 : -24, 0));
        break;
    }
    case Art::Rad: {
        const QPointF p = s->rect().center();
        QWheelEvent rad(p, s->mapToGlobal(p), QPoint(), QPoint(0, vor ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(s, &rad);
        break;
    }
    default:
        break;
    }
    return ::testing::AssertionSuccess();
}

// "name_?": the first option name_i to choose (shown, enabled, not chosen yet
// if there is one: a click on the chosen one shows its lines again); other names as they are.
QString steuerungIn(const QWidget* f, const QString& name)
{
    if (!name.endsWith(QLatin1String("_?")))
        return name;
    QString gewaehlt = name;
    for (int i = 0; i <= 12; ++i) {
        const QString n = platform::indexName(qPrintable(name.chopped(2)), i);
        auto* b = f->findChild<QAbstractButton*>(n);
        if (b && b->isVisibleTo(f) && b->isEnabled()) {
            if (!b->isChecked())
                return n;
            gewaehlt = n;
        }
    }
    return gewaehlt;
}

// Chooses the options `name_i` one after the other until the hit list shows two lines.
void zweiTreffer(QWidget* f, const char* name)
{
    for (int i = 0; i <= 12; ++i) {
        auto* b = f->findChild<QAbstractButton*>(platform::indexName(name, i));
        if (b && b->isVisibleTo(f) && b->isEnabled())
            b->click();
        if (kind<QListWidget>(f, "List1")->count() >= 2)
            return;
    }
}

struct Fall {
    const char* fenster;
    int spiel;             // the game the window is opened for
    const char* steuerung; // the control used after the switch
    Art art;
    std::function<void(QWidget*)> vorher = [](QWidget*) {}; // before the switch
};

void ok(QWidget* f)
{
    klick(f, "ok");
}

// A hit list of two lines: OK, then the options of the first row.
void trefferliste(QWidget* f)
{
    ok(f);
    zweiTreffer(f, "Option1");
}

std::vector<Fall> faelle()
{
    const auto numerisch = [](QWidget* f) { klick(f, "numerisch"); };
    return {
        // wie oft gezogen
        {"Form8", 1, "HScroll1", Art::Pfeil},
        {"Form8", 1, "HScroll1", Art::Rad},
        {"Form8", 4, "HScroll1", Art::Pfeil, numerisch},
        {"Form8", 4, "numerisch", Art::Klick, numerisch},
        {"Form8", 2, "numerisch", Art::Klick},
        {"Form8", 2, "Check3", Art::Klick},
        {"Form8", 4, "Check3", Art::Klick},
        {"Form8", 1, "numerisch", Art::Leer, numerisch},
        {"Form8", 1, "Check2_0", Art::Klick},
        {"Form8", 4, "Check2_0", Art::Leer},
        {"Form8", 1, "Check2_1", Art::Klick, [](QWidget* f) { kind<QScrollBar>(f, "HScroll1")->setValue(1); }},
        {"Form8", 1, "Check2_2", Art::Klick},
        {"Form9", 1, "numerisch", Art::Klick, [](QWidget* f) {
             kind<QLineEdit>(f, "Text1")->setText("7");
             klick(f, "numerisch");
         }},
        {"Form9", 1, "wahl_2", Art::Klick},
        {"Form9", 1, "Check2", Art::Klick},
        {"Form9", 1, "Check1", Art::Klick},
        {"Form10", 1, "ok", Art::Klick},
        {"Form11", 1, "ok", Art::Klick},
        {"Form11", 1, "HScroll1", Art::Pfeil},
        {"Form11", 1, "Check2", Art::Klick},
        {"Form13", 1, "HScroll1", Art::Pfeil},
        {"Form13", 1, "HScroll1", Art::Ziehen},
        {"Form13", 1, "Check1", Art::Klick},
        {"Form13", 1, "Option1_?", Art::Klick, ok},
        {"Form13", 1, "List1", Art::Zeile, trefferliste},
        // Zahlenkombination
        {"Form14", 1, "ok", Art::Klick},
        {"Form14", 1, "Option1_?", Art::Klick, ok},
        {"Form14", 1, "List1", Art::Zeile, trefferliste},
        {"Form14", 1, "List1", Art::Runter, trefferliste},
        {"Form14", 1, "detail1", Art::Klick},
        {"Form14", 1, "detail1", Art::Eingabe},
        {"Form15", 1, "ok", Art::Klick},
        {"Form15", 1, "Option1_?", Art::Klick, ok},
        {"Form15", 1, "Option2_?", Art::Klick, ok},
        {"Form15", 1, "List1", Art::Zeile, trefferliste},
        {"Form15", 1, "Option3_?", Art::Klick},
        {"Form15", 1, "Option3_0", Art::Runter, [](QWidget* f) { klick(f, "Option3_0"); }},
        {"Form16", 1, "Check1", Art::Klick, [](QWidget* f) {
             klick(f, "Zahl_7");
             ok(f);
         }},
        {"Form16", 1, "gleiche", Art::Klick},
        {"Form17", 1, "Option1_?", Art::Klick, ok},
        {"Form17", 1, "Check1", Art::Klick, ok},
        {"Form17", 1, "List1", Art::Zeile, trefferliste},
        {"Form18", 2, "Option1_?", Art::Klick, ok},
        {"Form18", 1, "Check1", Art::Klick, ok},
        {"Form19", 1, "ok", Art::Klick},
        {"Form19", 1, "Check1", Art::Klick, ok},
        {"Form19", 1, "Check2", Art::Leer, ok},
        {"Form46", 1, "Option1_?", Art::Klick, ok},
        {"Form46", 1, "Option2_?", Art::Klick, ok},
        {"Form46", 1, "List1", Art::Zeile, trefferliste},
        {"Form50", 1, "numerisch", Art::Klick},
        {"Form54", 1, "numm", Art::Klick, ok},
        {"Form54", 1, "numm", Art::Eingabe, ok},
        {"Form54", 1, "Option1_?", Art::Klick, ok},
        {"Form54", 1, "Option1_2", Art::Runter},
        // Durchschnitt, zuletzt gezogen, Zahlenanalyse, Bereich, Summe
        {"Form21", 2, "ok", Art::Klick},
        {"Form22", 1, "numerisch", Art::Klick, numerisch},
        {"Form22", 1, "numerisch", Art::Leer},
        {"Form22", 1, "Option1_2", Art::Klick, [](QWidget* f) {
             klick(f, "Check2");
             klick(f, "Option1_1");
         }},
        {"Form22", 1, "Check2", Art::Klick, numerisch},
        {"Form22", 1, "Check2", Art::Leer},
        {"Form22", 1, "Check1", Art::Klick, numerisch},
        {"Form23", 1, "ok", Art::Klick},
        {"Form24", 4, "numerisch", Art::Klick},
        {"Form24", 1, "Check1", Art::Klick, numerisch},
        {"Form25", 1, "numerisch", Art::Klick},
        {"Form25", 1, "HScroll1", Art::Pfeil, numerisch},
        {"Form25", 1, "HScroll1", Art::Rad},
        {"Form26", 1, "ok", Art::Klick},
        {"Form26", 1, "Option1_2", Art::Klick, ok},
        {"Form26", 1, "Detail", Art::Klick, ok},
        {"Form27", 1, "numerisch", Art::Klick},
        // Rundenvergleiche
        {"Form28", 1, "Option1_?", Art::Klick, ok},
        {"Form28", 1, "List1", Art::Zeile, trefferliste},
        {"Form28", 1, "Check1", Art::Klick, ok},
        {"Form29", 1, "HScroll1", Art::Pfeil},
        {"Form29", 1, "HScroll1", Art::Ziehen},
        {"Form29", 1, "HScroll2", Art::Pfeil},
        {"Form29", 2, "HScroll2", Art::Rad},
        {"Form29", 1, "Option1_2", Art::Klick},
        {"Form29", 1, "Option1_2", Art::Leer},
        {"Form29", 1, "Option1_1", Art::Runter},
    };
}

class Spielwechsel : public statshilfe::FensterTest<QWidget> {
protected:
    // Opens the window, prepares it, switches the game and uses the control twice.
    void pruefen(const Fall& fall);
    void oeffnenMitZweitemSpiel(const char* fenster, int spiel, int neu)
    {
        oeffnen(fenster, spiel, ziehungen(spiel));
        u->o.ziehungenSchreiben(neu, ziehungen(neu));
        f->activateWindow();
        QCoreApplication::processEvents();
    }
    int gewechselt() const
    {
        int n = 0;
        for (const auto& [art, text] : meldungen->liste)
            n += art == platform::Error && text == core::StandardMessage::spielGewechselt ? 1 : 0;
        return n;
    }
};

// The windows shown, by name.
QStringList fensterListe()
{
    QStringList namen;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            namen << w->objectName();
    namen.sort();
    return namen;
}

// Closes every modal window that opens while it lives, and names it: a test
// that expects none fails instead of waiting for a window nobody closes.
struct ModalFaenger {
    QStringList geoeffnet;
    QTimer takt;
    ModalFaenger()
    {
        QObject::connect(&takt, &QTimer::timeout, [this] {
            if (QWidget* w = testhilfe::modalesFenster()) {
                geoeffnet << w->objectName();
                testhilfe::modalSchliessen(w); // a box without Escape button ignores close()
            }
        });
        takt.start(10);
    }
};

// The lines of `jetzt` that differ from `vorher` (the first few of them).
QString unterschiede(const QStringList& vorher, const QStringList& jetzt)
{
    if (jetzt.size() != vorher.size())
        return QStringLiteral("%1 controls instead of %2").arg(jetzt.size()).arg(vorher.size());
    QStringList d;
    int anzahl = 0;
    for (qsizetype i = 0; i < vorher.size(); ++i)
        if (jetzt[i] != vorher[i] && ++anzahl <= 4)
            d << vorher[i] + QStringLiteral("  ->  ") + jetzt[i];
    if (anzahl > 4)
        d << QStringLiteral("... %1 in all").arg(anzahl);
    return d.join(QLatin1Char('\n'));
}

} // namespace

void Spielwechsel::pruefen(const Fall& fall)
{
    const int neu = fall.spiel == 2 ? 1 : 2;
    SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2, Spiel %3 -> %4, Art %5")
                                .arg(fall.fenster, fall.steuerung)
                                .arg(fall.spiel)
                                .arg(neu)
                                .arg(static_cast<int>(fall.art))));
    oeffnenMitZweitemSpiel(fall.fenster, fall.spiel, neu);
    fall.vorher(f);
    QCoreApplication::processEvents();
    ASSERT_EQ(meldungen->liste.size(), 0u) << qPrintable(meldungen->letzte());
    const QString steuerung = steuerungIn(f, QString::fromLatin1(fall.steuerung));
    const QStringList vorher = ansicht(f);
    const QStringList fenster = fensterListe();
    core::modul().spielWechseln(neu);
    ModalFaenger modal;
    // First a key held down, then a key tapped: each one use.
    for (int mal = 1; mal <= 2; ++mal) {
        ASSERT_TRUE(handeln(f, steuerung, fall.art, mal == 1 ? 5 : 0));
        QCoreApplication::processEvents();
        EXPECT_EQ(gewechselt(), mal);
        EXPECT_EQ(static_cast<int>(meldungen->liste.size()), mal) << qPrintable(meldungen->letzte());
        EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString()) << "after use " << mal;
        EXPECT_EQ(fensterListe(), fenster);
        EXPECT_EQ(modal.geoeffnet, QStringList());
    }
}

TEST_F(Spielwechsel, JedeRechnendeSteuerungMeldetEinmalUndBleibt)
{
    for (const Fall& fall : faelle())
        pruefen(fall);
}


// The arrow held down while the game is switched: the bar's repeat stops at
// its next step with one message, and the window shows what the last step in
// the old game computed. A step by call is set back as well, each with its message.
TEST_F(Spielwechsel, PfeilGehaltenWaehrendDesWechsels)
{
    for (const char* fenster : {"Form29", "Form8"}) {
        SCOPED_TRACE(fenster);
        oeffnenMitZweitemSpiel(fenster, 1, 2);
        auto* s = kind<QScrollBar>(f, "HScroll1");
        ASSERT_NE(s, nullptr);
        const bool vor = s->value() < s->maximum();
        const QPoint p = teilRechteck(s, vor ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine).center();
        const int wert = s->value();
        QTest::mousePress(s, Qt::LeftButton, {}, p);
        EXPECT_EQ(s->value(), vor ? wert + 1 : wert - 1);
        const QStringList vorher = ansicht(f);
        core::modul().spielWechseln(2);
        QTest::qWait(900);
        EXPECT_EQ(gewechselt(), 1);
        EXPECT_EQ(meldungen->liste.size(), 1u);
        QTest::mouseRelease(s, Qt::LeftButton, {}, p);
        EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString());
        for (int mal = 2; mal <= 4; ++mal) {
            s->triggerAction(vor ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
            EXPECT_EQ(gewechselt(), mal);
        }
        EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString());
    }
}

namespace {

// Answers the real message boxes after `dauer` ms each and counts them: how many
// opened, and how many were open at once at most. The boxes live on the stack:
// a new one may take the place of one gone, so a box is known by a guarded pointer.
// With kDerTestAntwortet the test answers the first box itself (antworten());
// any box after it is one too many and answered at once, so that the test goes on.
struct Meldungsfenster {
    static constexpr int kDerTestAntwortet = -1;
    struct Offen {
        QPointer<QMessageBox> box;
        QElapsedTimer seit;
    };
    int anzahl = 0;
    int hoechstensZugleich = 0;
    QTimer takt;
    std::vector<Offen> offen;
    // Clicks the first button of the box in front, as the mouse does; false when none is open.
    static bool antworten()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty())
            return false;
        box->buttons().front()->click();
        return true;
    }
    explicit Meldungsfenster(int dauer)
    {
        QObject::connect(&takt, &QTimer::timeout, [this, dauer] {
            std::erase_if(offen, [](const Offen& o) { return !o.box || !o.box->isVisible(); });
            int zugleich = 0;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible())
                    continue;
                ++zugleich;
                const auto eintrag = std::find_if(offen.begin(), offen.end(), [box](const Offen& o) { return o.box == box; });
                if (eintrag == offen.end()) {
                    ++anzahl;
                    offen.push_back({box, {}});
                    offen.back().seit.start();
                    if (dauer == kDerTestAntwortet && anzahl > 1 && !box->buttons().isEmpty()) {
                        offen.pop_back();
                        box->buttons().front()->click();
                    }
                } else if (dauer != kDerTestAntwortet && eintrag->seit.elapsed() >= dauer && !box->buttons().isEmpty()) {
                    offen.erase(eintrag);
                    box->buttons().front()->click();
                }
            }
            hoechstensZugleich = std::max(hoechstensZugleich, zugleich);
        });
        takt.start(20);
    }
};

// Where a keyboard sends a key while a box may be open: to the focus of the
// modal box in front once the window system activated it, else to the focus of
// `fenster`. None fails the test: a key dropped would leave the test checking
// less than it says.
QWidget* tastenZiel(QWidget* fenster)
{
    QPointer<QWidget> box = QApplication::activeModalWidget();
    if (box) {
        // Answered meanwhile, the box is hidden: the key goes to the window then.
        testhilfe::abwarten([&] { return !box || !box->isVisible() || box->isActiveWindow(); });
        if (box && box->isVisible())
            fenster = box;
    }
    QWidget* ziel = fenster ? fenster->focusWidget() : nullptr;
    EXPECT_NE(ziel, nullptr) << "no widget takes the key";
    return ziel;
}

} // namespace

// The real message box runs its own event loop while the mouse is still down:
// the scroll bar's repeat timer must open no second box behind it, neither
// for a press after the switch nor for an arrow held through the switch.
TEST_F(Spielwechsel, EchteMeldungBeiGehaltenemPfeil)
{
    for (bool schonGedrueckt : {false, true}) {
        SCOPED_TRACE(schonGedrueckt);
        oeffnenMitZweitemSpiel("Form29", 1, 2);
        platform::setMeldungsBeantworter({});
        auto* s = kind<QScrollBar>(f, "HScroll1");
        ASSERT_NE(s, nullptr);
        const QPoint p = teilRechteck(s, QStyle::SC_ScrollBarSubLine).center();
        Meldungsfenster boxen(600);
        if (schonGedrueckt)
            QTest::mousePress(s, Qt::LeftButton, {}, p);
        const QStringList vorher = ansicht(f);
        core::modul().spielWechseln(2);
        if (!schonGedrueckt)
            QTest::mousePress(s, Qt::LeftButton, {}, p);
        QTest::qWait(1500);
        QTest::mouseRelease(s, Qt::LeftButton, {}, p);
        QTest::qWait(100);
        EXPECT_EQ(boxen.anzahl, 1);
        EXPECT_EQ(boxen.hoechstensZugleich, 1);
        EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString());
    }
}

// Enter on a button that is no default button does nothing, in the old game
// as after the switch: no message for a key that would not click.
TEST_F(Spielwechsel, EnterAufKnopfOhneStandardMeldetNichts)
{
    oeffnenMitZweitemSpiel("Form8", 1, 2);
    const QStringList vorher = ansicht(f);
    for (int spiel : {1, 2}) {
        core::modul().spielWechseln(spiel);
        ASSERT_TRUE(handeln(f, QStringLiteral("numerisch"), Art::Eingabe, 3));
        QCoreApplication::processEvents();
        EXPECT_EQ(meldungen->liste.size(), 0u) << qPrintable(meldungen->letzte());
        EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString()) << spiel;
    }
}

// As a user holds a key: "Häufigkeit" clicked, the game switched, Space held
// for 1.5 s while the real box is answered after 0.6 s. The keyboard sends
// every repeat to the focused widget: the box's button while it is open, the
// window's button again after it. One box, and the window as it was.
TEST_F(Spielwechsel, EchteMeldungBeiGehaltenerTaste)
{
    oeffnenMitZweitemSpiel("Form8", 1, 2);
    klick(f, "numerisch");
    auto* knopf = kind<QPushButton>(f, "numerisch");
    ASSERT_NE(knopf, nullptr);
    knopf->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), knopf);
    platform::setMeldungsBeantworter({});
    Meldungsfenster boxen(600);
    const QStringList vorher = ansicht(f);
    core::modul().spielWechseln(2);
    // The window of the focus: the box while it is open, then this window again
    // (the offscreen platform activates no window when the box closes).
    const auto senden = [this](QEvent::Type art, bool wiederholt) {
        if (QWidget* ziel = tastenZiel(f.data())) {
            QKeyEvent e(art, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), wiederholt);
            QApplication::sendEvent(ziel, &e);
        }
    };
    QTimer wiederholung;
    QObject::connect(&wiederholung, &QTimer::timeout, [&] {
        senden(QEvent::KeyRelease, true);
        senden(QEvent::KeyPress, true);
    });
    wiederholung.start(40);
    senden(QEvent::KeyPress, false); // returns when the box is answered
    QTest::qWait(1500);
    wiederholung.stop();
    senden(QEvent::KeyRelease, false);
    QTest::qWait(100);
    EXPECT_EQ(boxen.anzahl, 1);
    EXPECT_EQ(boxen.hoechstensZugleich, 1);
    EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString());
}

// As X sends a held key on a loaded machine: the repeats come as release and
// press pairs 40 ms apart, some marked as repeated and some not, to the box's
// button while the box is open. The box is answered by the user, not by the
// release of the key still held: one box, open until the key is let go and
// longer, and the window as it was; the key pressed anew after a real pause
// answers it. Answered with the mouse while the key is still held, the repeats
// reach the window's control again: still one box. Each step is one turn of
// a timer: what the test sees depends on the order of the events, not on how
// soon the machine delivers them.
TEST_F(Spielwechsel, EchteMeldungBleibtBeiUnmarkiertenWiederholungen)
{
    // The key held 1.5 s: the first repeat after 500 ms, then one every 40 ms.
    constexpr int kPaare = 26;
    struct Taste {
        const char* fenster;
        const char* steuerung;
        Qt::Key taste;
        int mausNachPaar; // the box answered with the mouse after this repeat; 0: by the key pressed anew
        std::function<void(QWidget*)> vorher = [](QWidget*) {};
    };
    const std::vector<Taste> faelle = {
        {"Form8", "numerisch", Qt::Key_Space, 0, [](QWidget* f) { klick(f, "numerisch"); }},
        {"Form22", "Check2", Qt::Key_Space, 0},
        {"Form14", "detail1", Qt::Key_Return, 0},
        {"Form8", "Check2_0", Qt::Key_Space, 4},
    };
    for (const Taste& fall : faelle) {
        SCOPED_TRACE(fall.fenster);
        oeffnenMitZweitemSpiel(fall.fenster, 1, 2);
        fall.vorher(f);
        auto* w = kind<QWidget>(f, fall.steuerung);
        ASSERT_NE(w, nullptr);
        w->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w);
        platform::setMeldungsBeantworter({});
        Meldungsfenster boxen(Meldungsfenster::kDerTestAntwortet);
        const QStringList vorher = ansicht(f);
        const QStringList fenster = fensterListe();
        core::modul().spielWechseln(2);
        const QString text = fall.taste == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        ulong zeit = serverZeit += 1000;
        const auto senden = [&](QEvent::Type art, bool wiederholt) {
            if (QWidget* ziel = tastenZiel(f.data())) {
                QKeyEvent e(art, fall.taste, Qt::NoModifier, text, wiederholt);
                e.setTimestamp(zeit);
                QApplication::sendEvent(ziel, &e);
            }
        };
        const auto boxOffen = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; };
        int paare = 0;
        int paareAnDieBox = 0;
        int schritt = 0;
        bool offenNachLoslassen = false;
        bool offenNachNeuemDruck = true;
        bool fertig = false;
        QTimer wiederholung;
        QObject::connect(&wiederholung, &QTimer::timeout, [&] {
            if (paare < kPaare) {
                zeit += paare == 0 ? 500 : 40;
                paareAnDieBox += boxOffen() ? 1 : 0;
                senden(QEvent::KeyRelease, markiert(paare));
                senden(QEvent::KeyPress, markiert(paare));
                if (++paare == fall.mausNachPaar)
                    Meldungsfenster::antworten();
                return;
            }
            switch (++schritt) {
            case 1: // the key let go
                zeit += 60;
                senden(QEvent::KeyRelease, false);
                break;
            case 2:
                offenNachLoslassen = boxOffen();
                break;
            case 3: // the same key pressed anew after a real pause answers the box
                if (fall.mausNachPaar == 0) {
                    zeit += 700;
                    senden(QEvent::KeyPress, false);
                    zeit += 80;
                    senden(QEvent::KeyRelease, false);
                    offenNachNeuemDruck = boxOffen();
                }
                break;
            default: // a box still open has failed the test: answered, so that it goes on
                wiederholung.stop();
                Meldungsfenster::antworten();
                fertig = true;
            }
        });
        wiederholung.start(40);
        senden(QEvent::KeyPress, false); // returns when the box is answered
        testhilfe::abwarten([&] { return fertig; });
        serverZeit = zeit;
        EXPECT_EQ(paareAnDieBox, fall.mausNachPaar > 0 ? fall.mausNachPaar : kPaare);
        EXPECT_EQ(boxen.anzahl, 1);
        EXPECT_EQ(boxen.hoechstensZugleich, 1);
        EXPECT_EQ(offenNachLoslassen, fall.mausNachPaar == 0);
        EXPECT_EQ(offenNachNeuemDruck, fall.mausNachPaar > 0);
        EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString());
        EXPECT_EQ(fensterListe(), fenster);
    }
}

// Enter on a control that does not take it goes to the window, which clicks
// its default button: the button that opens the detail window became the
// default when it had the focus. After a switch that gives one message and
// opens no window, the key held or tapped. A click made by a call passes no
// guard of the frame: the window's own check keeps it from opening one.
TEST_F(Spielwechsel, EnterAufStandardKnopfUeberDasFenster)
{
    const std::vector<std::pair<const char*, const char*>> faelle = {{"Form14", "detail1"}, {"Form26", "Detail"}};
    for (const auto& [name, detail] : faelle) {
        SCOPED_TRACE(name);
        oeffnenMitZweitemSpiel(name, 1, 2);
        ok(f);
        auto* knopf = kind<QPushButton>(f, detail);
        auto* zeitraum = kind<QPushButton>(f, "Zeitraum");
        ASSERT_TRUE(knopf && zeitraum && knopf->isEnabled());
        knopf->setFocus(Qt::TabFocusReason);
        zeitraum->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(knopf->isDefault());
        ASSERT_EQ(QApplication::focusWidget(), zeitraum);
        const QStringList vorher = ansicht(f);
        const QStringList fenster = fensterListe();
        core::modul().spielWechseln(2);
        ModalFaenger modal;
        for (int mal = 1; mal <= 2; ++mal) {
            tasteHalten(zeitraum, Qt::Key_Return, mal == 1 ? 5 : 0);
            QCoreApplication::processEvents();
            EXPECT_EQ(gewechselt(), mal);
            EXPECT_EQ(static_cast<int>(meldungen->liste.size()), mal) << qPrintable(meldungen->letzte());
            EXPECT_EQ(unterschiede(vorher, ansicht(f)), QString());
            EXPECT_EQ(fensterListe(), fenster);
            EXPECT_EQ(modal.geoeffnet, QStringList());
        }
        knopf->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(gewechselt(), 3);
        EXPECT_EQ(fensterListe(), fenster);
        EXPECT_EQ(modal.geoeffnet, QStringList());
    }
}

// The guard finds a window's own controls by the names in its row of the
// table: a name that matches no control of the window (a control renamed)
// would leave that control unguarded.
TEST_F(Spielwechsel, JederBewachteNameTrifftEineSteuerung)
{
    int fenster = 0;
    for (const RahmenArt& art : rahmenArten()) {
        if (art.rechnend.isEmpty())
            continue;
        SCOPED_TRACE(qPrintable(art.name));
        oeffnen(art.name, 1, ziehungen(1));
        auto* r = qobject_cast<Statistikrahmen*>(f.data());
        ASSERT_NE(r, nullptr);
        ++fenster;
        for (const QString& name : art.rechnend)
            EXPECT_FALSE(r->steuerungenNamens(name).isEmpty()) << qPrintable(name);
    }
    EXPECT_GE(fenster, 10);
}
