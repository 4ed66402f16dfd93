#include "stats/numbers/form12.h"
#include "stats/numbers/form8.h"
#include "core/routines.h"

#include "tests/stats/numbers/fenstertest.h"

#include "fensterwarten.h"

#include <QChartView>
#include <QCheckBox>
#include <QValueAxis>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace stats;
using statshilfe::kind;
using statshilfe::n;
using statshilfe::text;
using statshilfe::Umgebung;

namespace {

// Where each named control stands in `f`, once pending layout events have run.
std::vector<QPoint> orteIn(QWidget* f, const std::vector<const char*>& namen)
{
    QCoreApplication::processEvents();
    std::vector<QPoint> o;
    for (const char* name : namen)
        o.push_back(kind<QWidget>(f, name)->mapTo(f, QPoint()));
    return o;
}

std::vector<testhilfe::Ziehung> ziehungen(int anzahl)
{
    std::vector<std::vector<int>> z;
    for (int i = 0; i < anzahl; ++i)
        z.push_back({1 + i % 40, 2 + i % 40, 3 + i % 40, 4 + i % 40, 5 + i % 40, 45, 44});
    return statshilfe::mittwochSonntag(z);
}

class Form8Test : public statshilfe::FensterTest<Form8> {
protected:
    Form12* chart() const { return qobject_cast<Form12*>(platform::offenesFenster(QStringLiteral("Form12"))); }
};

} // namespace

TEST_F(Form8Test, RechnetBeimLadenUndZeigtRahmen)
{
    oeffnen("Form8", 1, ziehungen(10));
    EXPECT_EQ(f->windowTitle(), "ZIFFERON   [Statistik]     SPIEL: 6 aus 45");
    EXPECT_EQ(f->zustand(), Statistikrahmen::Berechnet);
    EXPECT_EQ(text(f, "Label3"), "10");
    EXPECT_EQ(text(f, "Label2"), core::modul().zeitraumText);
    EXPECT_EQ(text(f, "Label5"), "numerisch");
    EXPECT_EQ(zahl(45), "45");
    EXPECT_EQ(wert(45), "10");
    EXPECT_EQ(wert(44), ""); // the Zusatzzahl does not count without the box
    EXPECT_TRUE(kind<QWidget>(f, "Check2_2")->isVisibleTo(f));
    EXPECT_FALSE(kind<QWidget>(f, "Check3")->isVisibleTo(f));
    EXPECT_FALSE(kind<QWidget>(f, "Shape1_46")->isVisibleTo(f));
    EXPECT_FALSE(text(f, "Label100").isEmpty());
}

TEST_F(Form8Test, SpielabhaengigeBedienelemente)
{
    struct Fall {
        int spiel;
        bool zz, check3;
        QString check3Text;
        int zellen;
    };
    for (const Fall& fall : {Fall{1, true, false, "Sternz.", 45}, Fall{2, false, true, "Sternz.", 50},
                             Fall{3, false, false, "Sternz.", 45}, Fall{4, false, true, "TZ", 40}}) {
        oeffnen("Form8", fall.spiel, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 2}}));
        EXPECT_EQ(kind<QWidget>(f, "Check2_2")->isVisibleTo(f), fall.zz) << fall.spiel;
        EXPECT_EQ(kind<QWidget>(f, "Check3")->isVisibleTo(f), fall.check3) << fall.spiel;
        if (fall.check3) {
            EXPECT_EQ(text(f, "Label4_2"), fall.check3Text);
        }
        EXPECT_TRUE(kind<QWidget>(f, n("Shape1", fall.zellen))->isVisibleTo(f));
        if (fall.zellen < 50) {
            EXPECT_FALSE(kind<QWidget>(f, n("Shape1", fall.zellen + 1))->isVisibleTo(f));
        }
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        u.reset();
    }
}

TEST_F(Form8Test, AnsichtenUndUmschalter)
{
    oeffnen("Form8", 1, ziehungen(4));
    auto* scroll = kind<QScrollBar>(f, "HScroll1");
    knopf("numerisch")->click(); // caption "Häufigkeit": by count
    EXPECT_EQ(text(f, "Label5"), "Häufigkeit");
    EXPECT_EQ(knopf("numerisch")->text(), "numerisch");
    EXPECT_EQ(zahl(1), "4"); // 4, 5 and 45 drawn four times: lower number first
    EXPECT_EQ(wert(1), "4");
    EXPECT_EQ(zahl(2), "5");
    EXPECT_EQ(zahl(3), "45");
    scroll->setValue(2);
    EXPECT_EQ(text(f, "Label8"), "als  2. Zahl");
    EXPECT_FALSE(kind<QCheckBox>(f, "Check2_2")->isEnabled());
    EXPECT_TRUE(kind<QCheckBox>(f, "Check2_1")->isEnabled());
    EXPECT_EQ(text(f, "Label5"), "Häufigkeit");
    scroll->setValue(7);
    EXPECT_EQ(text(f, "Label8"), "JP-Runden");
    EXPECT_FALSE(kind<QCheckBox>(f, "Check2_1")->isEnabled());
    scroll->setValue(8);
    EXPECT_EQ(text(f, "Label8"), "nach JP");
    // A check box only clears.
    kind<QCheckBox>(f, "Check2_0")->click();
    EXPECT_EQ(wert(1), "");
    EXPECT_EQ(text(f, "Label5"), "");
    EXPECT_FALSE(knopf("Diagramm")->isEnabled());
}

// Position 1 cumulated in percent ends at 100,0 %.
TEST_F(Form8Test, Position1KumuliertProzent)
{
    oeffnen("Form8", 1, ziehungen(7));
    kind<QScrollBar>(f, "HScroll1")->setValue(1);
    kind<QCheckBox>(f, "Check2_0")->click();
    kind<QCheckBox>(f, "Check2_1")->click();
    knopf("numerisch")->click(); // by count
    knopf("numerisch")->click(); // by number
    EXPECT_EQ(text(f, "Label5"), "numerisch");
    QString letzte;
    for (int i = 1; i <= 45; ++i)
        if (!wert(i).isEmpty())
            letzte = wert(i);
    EXPECT_EQ(letzte, "100,0%");
    EXPECT_FALSE(knopf("Diagramm")->isEnabled()); // no chart of shares
}

TEST_F(Form8Test, SternUndTraumzahlModus)
{
    oeffnen("Form8", 2, statshilfe::taeglich({{1, 2, 3, 4, 5, 12, 10}, {1, 2, 3, 4, 5, 1, 2}}));
    kind<QCheckBox>(f, "Check3")->click();
    EXPECT_EQ(kind<QGroupBox>(f, "Frame1")->title(), "WIE OFT GEZOGEN - Sternzahlen");
    EXPECT_TRUE(kind<QWidget>(f, "Frame5")->isVisibleTo(f));
    knopf("numerisch")->click(); // by count
    EXPECT_EQ(zahl(3), "10");
    EXPECT_EQ(wert(4), "1");
    EXPECT_EQ(text(f, "Zahl_51"), "8"); // the 10th to 12th entries stand in the extra cells
    EXPECT_EQ(text(f, "ist_51"), "");
    EXPECT_EQ(text(f, "Label6_1"), "1+2");
    EXPECT_EQ(text(f, "Label1_1"), "1");
    EXPECT_EQ(text(f, "Label6_2"), "10+12"); // stored as 12, 10
    EXPECT_EQ(text(f, "Label6_3"), "1+3");
    EXPECT_EQ(text(f, "Label1_3"), "0");
    knopf("numerisch")->click(); // by number
    EXPECT_EQ(text(f, "Zahl_51"), "10");
    EXPECT_EQ(text(f, "ist_53"), "1");
    EXPECT_EQ(text(f, "Label1_65"), "1");
    kind<QCheckBox>(f, "Check3")->click();
    EXPECT_FALSE(kind<QWidget>(f, "Shape1_51")->isVisibleTo(f));
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    oeffnen("Form8", 4, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 3}, {1, 2, 3, 4, 5, 6, 3}}));
    kind<QCheckBox>(f, "Check3")->click();
    EXPECT_EQ(wert(1), "0"); // a count of 0 shows as 0 here
    EXPECT_EQ(wert(3), "2");
    EXPECT_FALSE(kind<QWidget>(f, "Shape1_6")->isVisibleTo(f));
    EXPECT_FALSE(knopf("numerisch")->isEnabled());
    EXPECT_FALSE(knopf("Diagramm")->isEnabled());
}

// Ticking and clearing "Sternz." / "TZ" keeps every control of the top row where
// it stood, under the pointer; the hidden scroll bar leaves its place empty.
TEST_F(Form8Test, ObereZeileBleibtBeimUmschalten)
{
    for (int spiel : {2, 4}) {
        oeffnen("Form8", spiel, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 3}, {7, 8, 9, 10, 11, 12, 2}}));
        f->layout()->activate();
        const std::vector<const char*> namen = {"Label8", "Check2_0", "Label4_0", "Check2_1", "Label4_1", "Check3", "Label4_2"};
        const std::vector<QPoint> vorher = orteIn(f, namen);
        kind<QCheckBox>(f, "Check3")->click();
        ASSERT_FALSE(kind<QWidget>(f, "HScroll1")->isVisibleTo(f));
        const std::vector<QPoint> an = orteIn(f, namen);
        kind<QCheckBox>(f, "Check3")->click();
        const std::vector<QPoint> aus = orteIn(f, namen);
        for (std::size_t i = 0; i < namen.size(); ++i) {
            EXPECT_EQ(an[i], vorher[i]) << "Spiel " << spiel << " " << namen[i];
            EXPECT_EQ(aus[i], vorher[i]) << "Spiel " << spiel << " " << namen[i];
        }
    }
}

// Ticking "Sternz." grows the window by the star pairs; clearing it gives the window back
// its opened size and the frame its bottom edge, also after the pairs were sorted by count.
TEST_F(Form8Test, SternzahlenAusGibtDieGroesseZurueck)
{
    const auto rahmenUnten = [this] {
        QCoreApplication::processEvents();
        auto* rahmen = kind<QWidget>(f, "Frame1");
        return rahmen->mapTo(f, QPoint(0, rahmen->height())).y();
    };
    for (bool haeufigkeit : {false, true}) {
        SCOPED_TRACE(haeufigkeit ? "nach Häufigkeit" : "gleich");
        oeffnen("Form8", 2, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 3}, {7, 8, 9, 10, 11, 12, 2}}));
        const int unten = rahmenUnten();
        const QSize groesse = f->size();
        kind<QCheckBox>(f, "Check3")->click();
        ASSERT_GT(rahmenUnten(), unten);
        ASSERT_GT(f->height(), groesse.height());
        if (haeufigkeit)
            knopf("numerisch")->click();
        kind<QCheckBox>(f, "Check3")->click();
        EXPECT_EQ(rahmenUnten(), unten);
        EXPECT_EQ(f->width(), groesse.width());
        EXPECT_EQ(f->height(), groesse.height());
    }
}

// Ticking and clearing "TZ" leaves the row of the order label and its buttons where it
// stood, and the Traumzahl cells where and as tall as they stood in the full grid: the
// short view keeps the grid's height below them instead of pulling the row up.
TEST_F(Form8Test, KnopfZeileBleibtBeimTraumzahlModus)
{
    oeffnen("Form8", 4, statshilfe::taeglich({{1, 2, 3, 4, 5, 6, 3}, {7, 8, 9, 10, 11, 12, 2}}));
    f->layout()->activate();
    const std::vector<const char*> namen = {"Label5", "numerisch", "Diagramm", "Shape1_1", "Shape1_5"};
    const std::vector<QPoint> vorher = orteIn(f, namen);
    const int hoehe = kind<QWidget>(f, "Shape1_5")->height();
    kind<QCheckBox>(f, "Check3")->click();
    ASSERT_FALSE(kind<QWidget>(f, "Shape1_6")->isVisibleTo(f));
    const std::vector<QPoint> an = orteIn(f, namen);
    EXPECT_EQ(kind<QWidget>(f, "Shape1_5")->height(), hoehe);
    kind<QCheckBox>(f, "Check3")->click();
    const std::vector<QPoint> aus = orteIn(f, namen);
    for (std::size_t i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(an[i], vorher[i]) << namen[i];
        EXPECT_EQ(aus[i], vorher[i]) << namen[i];
    }
}

// The period button clears, shows the new labels and computes nothing.
TEST_F(Form8Test, ZeitraumLeertUndSetztLabels)
{
    oeffnen("Form8", 1, ziehungen(10));
    statshilfe::attrappeRegistrieren(QStringLiteral("Form4"), [] {
        core::modul().zeitraumSetzen(6, core::modul().zeitraumBis);
        core::modul().zeitraumListen();
    });
    knopf("Zeitraum")->click();
    EXPECT_EQ(text(f, "Label3"), "5");
    EXPECT_EQ(text(f, "Label2"), core::modul().zeitraumText);
    EXPECT_EQ(wert(45), "");
    EXPECT_EQ(f->zustand(), Statistikrahmen::Geleert);
}

// A period changed elsewhere: the next computation shows the labels of the period it counted.
TEST_F(Form8Test, BerechnungSetztZuerstDieLabels)
{
    oeffnen("Form8", 1, ziehungen(10));
    core::modul().zeitraumSetzen(9, core::modul().zeitraumBis);
    core::modul().zeitraumListen();
    knopf("numerisch")->click();
    EXPECT_EQ(text(f, "Label3"), "2");
    EXPECT_EQ(text(f, "Label2"), core::modul().zeitraumText);
}

// After a game switch the window keeps its game: a computation, the chart and
// the period button say so and change nothing.
TEST_F(Form8Test, SpielwechselAendertNichts)
{
    oeffnen("Form8", 1, ziehungen(3));
    knopf("numerisch")->click();
    const QString toggle = knopf("numerisch")->text();
    const QString ordnung = text(f, "Label5");
    std::vector<QString> werte;
    for (int i = 1; i <= 50; ++i)
        werte.push_back(zahl(i) + QLatin1Char('|') + wert(i));
    u->o.ziehungenSchreiben(2, statshilfe::taeglich({{46, 47, 48, 49, 50, 1, 2}}));
    core::modul().spielWechseln(2);
    knopf("numerisch")->click();
    EXPECT_EQ(meldungen->anzahl(platform::Error), 1);
    EXPECT_EQ(meldungen->letzte(), core::StandardMessage::spielGewechselt);
    EXPECT_EQ(f->windowTitle(), "ZIFFERON   [Statistik]     SPIEL: 6 aus 45");
    EXPECT_FALSE(kind<QWidget>(f, "Shape1_46")->isVisibleTo(f));
    EXPECT_FALSE(kind<QWidget>(f, "Shape1_50")->isVisibleTo(f));
    EXPECT_TRUE(kind<QWidget>(f, "Check2_2")->isVisibleTo(f));
    EXPECT_FALSE(kind<QWidget>(f, "Check3")->isVisibleTo(f));
    EXPECT_EQ(text(f, "Label3"), "3");
    EXPECT_EQ(knopf("numerisch")->text(), toggle);
    EXPECT_EQ(text(f, "Label5"), ordnung);
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(zahl(i) + QLatin1Char('|') + wert(i), werte[static_cast<std::size_t>(i - 1)]) << i;
    knopf("Diagramm")->click();
    EXPECT_EQ(chart(), nullptr);
    knopf("Zeitraum")->click();
    EXPECT_EQ(meldungen->anzahl(platform::Error), 3);
    EXPECT_EQ(text(f, "Label3"), "3");
    EXPECT_EQ(zahl(1) + QLatin1Char('|') + wert(1), werte[0]);
}

// Bars per game, labels with the leading blank, and a second hand-over starting afresh.
TEST_F(Form8Test, DiagrammJeSpielUndZweiteUebergabe)
{
    oeffnen("Form8", 1, ziehungen(10));
    knopf("Diagramm")->click();
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->beschriftungen().size(), 23);
    EXPECT_EQ(chart()->beschriftungen().front(), " 1");
    EXPECT_EQ(chart()->werte().back(), 0); // 23 was not drawn... at most 10 draws of 1..44
    kind<QScrollBar>(chart(), "HScroll1")->setValue(23);
    EXPECT_EQ(chart()->beschriftungen().front(), " 23");
    EXPECT_EQ(chart()->beschriftungen().back(), " 45");
    EXPECT_EQ(chart()->werte().back(), 10);
    EXPECT_EQ(kind<QScrollBar>(chart(), "HScroll1")->maximum(), 23);

    // Second hand-over, sorted by count: the chart starts again from place 1 with the new data.
    knopf("numerisch")->click();
    knopf("Diagramm")->click();
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(kind<QScrollBar>(chart(), "HScroll1")->value(), 1);
    EXPECT_EQ(chart()->beschriftungen().front(), " 45");
    EXPECT_EQ(chart()->werte().front(), 10);

    // After a game switch the window hands over nothing: the open chart stays as it was.
    core::modul().spielWechseln(2);
    knopf("Diagramm")->click();
    EXPECT_TRUE(meldungen->enthaelt(platform::Error, core::StandardMessage::spielGewechselt));
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->beschriftungen().size(), 23);
    EXPECT_EQ(chart()->beschriftungen().front(), " 45");
}

TEST(Form12, WerteUeber16BitUndNegativ)
{
    Umgebung u(4);
    std::vector<int> zahlen(41), werte(41);
    for (int i = 1; i <= 40; ++i) {
        zahlen[i] = i;
        werte[i] = i == 2 ? -7 : 100000 + i;
    }
    core::modul().diagrammDaten(zahlen, werte);
    Form12 c;
    EXPECT_EQ(c.beschriftungen().size(), 21);
    EXPECT_EQ(c.werte()[0], 100001);
    EXPECT_EQ(c.werte()[1], -7);
    kind<QScrollBar>(&c, "HScroll1")->setValue(20);
    EXPECT_EQ(c.beschriftungen().back(), " 40");
    EXPECT_EQ(kind<QScrollBar>(&c, "HScroll1")->maximum(), 20);
}

// The value axis counts whole bars: every tick is a whole number, also for a chart
// without data (a statistics window's grid before its computation gives only zeros).
// A place without a number (0) has no label.
TEST(Form12, AchseInGanzenSchrittenUndOhneDatenLeer)
{
    struct Fall {
        const char* name;
        int zahlen; // places 1..zahlen carry their number, the rest 0
        int kleinster, groesster;
    };
    const Fall faelle[] = {
        {"ohne Daten", 0, 0, 0},     {"eine Ziehung", 45, 0, 1}, {"drei", 45, 0, 3},
        {"sieben", 45, 0, 7},        {"gross", 45, 3, 100045},   {"negativ", 45, -7, 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Umgebung u(1);
        std::vector<int> zahlen(46), werte(46);
        for (int i = 1; i <= fall.zahlen; ++i) {
            zahlen[i] = i;
            werte[i] = i == 1 ? fall.kleinster : i == 2 ? fall.groesster : std::clamp(i % 4, fall.kleinster, fall.groesster);
        }
        core::modul().diagrammDaten(zahlen, werte);
        Form12 c;
        auto* ansicht = c.findChild<QChartView*>(QStringLiteral("MSChart1"));
        ASSERT_NE(ansicht, nullptr);
        const auto achsen = ansicht->chart()->axes(Qt::Vertical);
        ASSERT_EQ(achsen.size(), 1);
        auto* y = qobject_cast<QValueAxis*>(achsen.front());
        ASSERT_NE(y, nullptr);
        EXPECT_LE(y->min(), fall.kleinster);
        EXPECT_GE(y->max(), std::max(fall.groesster, fall.kleinster + 1));
        EXPECT_EQ(y->min(), std::round(y->min()));
        EXPECT_EQ(y->max(), std::round(y->max()));
        ASSERT_GE(y->tickCount(), 2);
        const double schritt = (y->max() - y->min()) / (y->tickCount() - 1);
        EXPECT_GE(schritt, 1.0);
        EXPECT_EQ(schritt, std::round(schritt)) << y->min() << ".." << y->max() << " in " << y->tickCount();
        if (fall.zahlen == 0) {
            for (const QString& b : c.beschriftungen())
                EXPECT_TRUE(b.isEmpty()) << b.toStdString();
        } else {
            EXPECT_EQ(c.beschriftungen().front(), " 1");
        }
    }
}

// From the filter editor the window is modal; its chart then opens modally too, so that it takes input.
TEST_F(Form8Test, DiagrammEinesModalenFenstersIstModal)
{
    u = std::make_unique<Umgebung>(1, ziehungen(5));
    bool chartModal = false;
    bool geoeffnet = false;
    testhilfe::ModalAntwort antwort(testhilfe::Erwartet::name(QStringLiteral("Form8")), [&](QWidget* form8) {
        ASSERT_EQ(form8, platform::offenesFenster(QStringLiteral("Form8"))) << qPrintable(form8->objectName());
        auto* diagramm = form8->findChild<QPushButton*>(QStringLiteral("Diagramm"));
        ASSERT_NE(diagramm, nullptr);
        {
            // Only a modal chart is the modal window in front of Form8.
            testhilfe::ModalAntwort chart(testhilfe::Erwartet::name(QStringLiteral("Form12")), [&](QWidget* c) {
                geoeffnet = c == platform::offenesFenster(QStringLiteral("Form12"));
                chartModal = geoeffnet && (c->isModal() || c->windowModality() != Qt::NonModal);
                c->close();
            });
            diagramm->click();
        }
        form8->close();
    });
    platform::fensterModal(QStringLiteral("Form8"));
    EXPECT_TRUE(geoeffnet);
    EXPECT_TRUE(chartModal);
}

// A double click on field 1 of the filter editor opens the frequency window modally.
TEST(Form8Filtereditor, DoppelklickAufFeld1)
{
    Umgebung u(1, ziehungen(3));
    testhilfe::Meldungen m;
    QString geoeffnet;
    statshilfe::doppelklick(1, "Form8", [&](QWidget* w) { geoeffnet = w->objectName(); });
    EXPECT_EQ(geoeffnet, "Form8");
    EXPECT_EQ(platform::offenesFenster(QStringLiteral("Form8")), nullptr);
}
