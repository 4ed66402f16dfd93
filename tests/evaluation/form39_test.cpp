#include "evaluation/form39.h"

#include "auswertungshilfe.h"
#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "fensterhilfe.h"
#include "meldungen.h"
#include "platform/fenster.h"
#include "testordner.h"
#include "fensterwarten.h"
#include "lesefaelle.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <set>
#include <gtest/gtest.h>

using namespace fensterhilfe;
using testhilfe::Meldungen;
using testhilfe::QuotenZiehung;
using testhilfe::TestOrdner;
using testhilfe::tippSatz;

namespace {

const QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}

// 6 aus 45: 03.01.24 two 3er; 06.01.24 nothing; 10.01.24 a 6er at the jackpot and a "nur ZZ".
std::vector<QuotenZiehung> atZiehungen()
{
    return {{{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}}, {0, 1000, 500, 100, 50, 10, 5, 1.2}, {}},
            {{QDate(2024, 1, 6), {40, 41, 42, 43, 44, 45, 39}}, {0, 1000, 500, 100, 50, 10, 5, 1.2}, {}},
            {{QDate(2024, 1, 10), {10, 11, 12, 13, 14, 15, 30}}, {0, 1000, 500, 100, 50, 10, 5, 1.2}, {}}};
}

struct At {
    TestOrdner o;
    Meldungen meldungen;
    At() { fuellen(); }
    // The program folder under `ort` (erreichbarerOrt()), for runs as another user.
    explicit At(const QString& ort) : o(ort) { fuellen(); }
    void fuellen()
    {
        testhilfe::quotenZiehungenSchreiben(o, 1, atZiehungen());
        testhilfe::spielSchreiben(o, QStringLiteral("AT_periode"),
                                  {tippSatz({1, 2, 3, 20, 21, 22, 0}), tippSatz({1, 2, 3, 23, 24, 25, 0}),
                                   tippSatz({10, 11, 12, 13, 14, 15, 0}), tippSatz({30, 31, 32, 33, 34, 35, 0})});
        o.starten();
    }
};

} // namespace

TEST(Form39, SechsAus45ZeilenSummenUndErgebnis)
{
    At f;
    evaluation::Form39 w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ZIFFERON   [Gewinn-Auswertung]     SPIEL: 6 aus 45"));
    EXPECT_EQ(text(w, "Label4"), QStringLiteral("3"));
    EXPECT_EQ(text(w, "Label3_8"), QStringLiteral("nur ZZ"));
    EXPECT_FALSE(kind<QLabel>(w, "Label3_9")->isVisibleTo(&w));
    auto* spiele = kind<QListWidget>(w, "List2");
    ASSERT_EQ(zeilen(spiele), QStringList{QStringLiteral("AT_periode")});
    w.spielWaehlen(0);
    EXPECT_EQ(text(w, "Label8"), QStringLiteral("4 "));
    EXPECT_EQ(text(w, "Label18"), QStringLiteral("4,80 "));
    w.starten();
    auto* linien = kind<QListWidget>(w, "List1");
    // The stored date, then each count under its heading: "2" under "3er", then blanks to "nur ZZ".
    EXPECT_EQ(zeilen(linien), (QStringList{QStringLiteral("03.01.24") + b(69) + "2" + b(10),
                                           QStringLiteral("10.01.24") + b(11) + "1" + b(68) + "1"}));
    EXPECT_EQ(w.ziehungJeZeile(), (std::vector<int>{1, 3}));
    EXPECT_EQ(text(w, "Label9_1"), QStringLiteral("1 "));
    EXPECT_EQ(text(w, "Label9_7"), QStringLiteral("2 "));
    EXPECT_EQ(text(w, "Label9_8"), QStringLiteral("1 "));
    EXPECT_EQ(text(w, "Label9_2"), QStringLiteral(" ")); // a total of 0 through "##,###,### "
    EXPECT_EQ(text(w, "Label10"), QStringLiteral("2 Ziehungsrunden mit Treffer "));
    // 2 x 5,00 + 1,20; the jackpot win adds nothing.
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Gewinn"));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("11,20 "));
    EXPECT_TRUE(kind<QRadioButton>(w, "Option1_1")->isEnabled());
    // With the stake: 4,80 per draw x 3 draws.
    kind<QRadioButton>(w, "Option1_1")->click();
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Verlust"));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("3,20 "));
    EXPECT_FALSE(rot(w, "Label13"));

    // A line opens the browser at its draw; no line selected: the last draw of the period (0).
    std::vector<int> gezeigt;
    attrappeRegistrieren(QStringLiteral("Form7"), [&] { gezeigt.push_back(core::modul().anzeigeZiehung); });
    linien->setCurrentRow(1);
    QTest::keyClick(linien, Qt::Key_Return);
    linien->setCurrentRow(-1);
    w.gesamt();
    EXPECT_EQ(gezeigt, (std::vector<int>{3, 0}));
    EXPECT_TRUE(f.meldungen.liste.empty());
}

// A game the user may read but not write is evaluated as any other; one that
// cannot be read says why and leaves no result.
TEST(Form39, SpielNurLesbarWirdAusgewertetUnlesbaresNicht)
{
    At f(testhilfe::erreichbarerOrt());
    const QString pfad = f.o.pfad(QStringLiteral("/Spiele/AT_periode.dat"));
    const QByteArray spiel = f.o.lesen(QStringLiteral("/Spiele/AT_periode.dat"));
    evaluation::Form39 w;
    w.show();
    for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
        SCOPED_TRACE(fall.name);
        if (!testhilfe::leseZustand(fall, pfad, spiel))
            continue;
        f.meldungen.liste.clear();
        if (!testhilfe::alsLeser(fall, [&] {
                w.spielWaehlen(0);
                w.starten();
            }))
            continue;
        if (fall.lesbar()) {
            EXPECT_TRUE(f.meldungen.liste.empty());
            EXPECT_EQ(text(w, "Label8"), QStringLiteral("4 "));
            EXPECT_EQ(text(w, "Label14"), QStringLiteral("11,20 "));
            EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 2);
            EXPECT_EQ(f.o.lesen(QStringLiteral("/Spiele/AT_periode.dat")), spiel);
        } else {
            EXPECT_EQ(f.meldungen.liste, (std::vector<std::pair<int, QString>>{
                                             {platform::Error, testhilfe::spielMeldung(fall, pfad)}}));
            EXPECT_EQ(text(w, "Label14"), QString());
            EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 0);
        }
    }
}

TEST(Form39, EinsatzAllerGelaufenenZiehungenUndNullIstGewinnInRot)
{
    TestOrdner o;
    Meldungen m;
    std::vector<QuotenZiehung> z;
    for (int i = 0; i < 100; ++i)
        z.push_back({{QDate(2024, 1, 3).addDays(7 * i), {40, 41, 42, 43, 44, 45, 39}}, {}, {}});
    testhilfe::quotenZiehungenSchreiben(o, 1, z);
    testhilfe::spielSchreiben(o, QStringLiteral("AT_zwoelf"), std::vector<QByteArray>(12, tippSatz({1, 2, 3, 4, 5, 6, 0})));
    o.starten();
    core::modul().tippPreis = 1.2f;
    evaluation::Form39 w;
    w.show();
    w.spielWaehlen(0);
    kind<QRadioButton>(w, "Option1_1")->setChecked(true);
    w.starten();
    EXPECT_EQ(text(w, "Label10"), QStringLiteral(" Ziehungsrunden mit Treffer "));
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Verlust"));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("1.440,00 "));

    // The period changes elsewhere: the run walks the new lists, shows them and deducts their stake.
    auto& mod = core::modul();
    mod.zeitraumSetzen(51, mod.zeitraumBis);
    mod.zeitraumListen();
    w.spielWaehlen(0);
    w.starten();
    EXPECT_EQ(text(w, "Label4"), QStringLiteral("50"));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("720,00 "));

    // No stake, no winnings: a difference of 0 is "Gewinn" in red.
    kind<QRadioButton>(w, "Option1_2")->click();
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Gewinn"));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("0,00 "));
    EXPECT_TRUE(rot(w, "Label13"));
    EXPECT_TRUE(rot(w, "Label14"));
}

TEST(Form39, EscapeBehaeltDasBisherigeOhneErgebnis)
{
    At f;
    evaluation::Form39 w;
    w.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&w));
    // A run with Escape pressed after its first draw.
    const auto escapeNachErster = [&] {
        w.ziehungHaken = [&](int n) {
            if (n == 1)
                QTest::keyClick(&w, Qt::Key_Escape);
        };
        w.spielWaehlen(0);
        w.starten();
        w.ziehungHaken = {};
    };
    escapeNachErster();
    EXPECT_TRUE(f.meldungen.enthaelt(platform::Question, core::StandardMessage::abbrechen));
    EXPECT_TRUE(w.stand().abgebrochen);
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 1);
    EXPECT_EQ(text(w, "Label10"), QStringLiteral("1 Ziehungsrunden mit Treffer "));
    EXPECT_EQ(text(w, "Label13"), QString());
    EXPECT_FALSE(kind<QRadioButton>(w, "Option1_1")->isEnabled());
    EXPECT_TRUE(kind<QPushButton>(w, "beenden")->isEnabled());

    // Answered No: the run goes on to its end.
    f.meldungen.antwort = platform::No;
    escapeNachErster();
    EXPECT_FALSE(w.stand().abgebrochen);
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 2);
}

TEST(Form39, EuroMillionenEinsPlusZweiAlleinLottoPlusUndEuroDreams)
{
    {
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(2);
        std::vector<double> q(13, 0);
        q[10] = 4.5; // "1 + 2"
        testhilfe::quotenZiehungenSchreiben(o, 2, {{{QDate(2024, 1, 5), {1, 2, 3, 4, 5, 1, 2}}, q, {}}});
        testhilfe::spielSchreiben(o, QStringLiteral("EU_stern"), {tippSatz({1, 20, 21, 22, 23, 1, 2})});
        o.starten();
        evaluation::Form39 w;
        w.show();
        EXPECT_EQ(text(w, "Label3_11"), QStringLiteral("1 + 2"));
        EXPECT_TRUE(kind<QLabel>(w, "Label9_13")->isVisibleTo(&w));
        w.spielWaehlen(0);
        w.starten();
        EXPECT_EQ(zeilen(kind<QListWidget>(w, "List1")), QStringList{QStringLiteral("05.01.24") + b(76)});
        EXPECT_EQ(text(w, "Label10"), QStringLiteral("1 Ziehungsrunden mit Treffer "));
        EXPECT_EQ(text(w, "Label9_11"), QStringLiteral("1 "));
        EXPECT_EQ(text(w, "Label9_1"), QString()); // a class never won keeps an empty total
        EXPECT_EQ(text(w, "Label14"), QStringLiteral("4,50 "));
    }
    {
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(3);
        testhilfe::quotenZiehungenSchreiben(o, 3, {{{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, -1}}, {0, 0, 0, 0, 0, 0, 3.5}, {}}});
        testhilfe::spielSchreiben(o, QStringLiteral("LP_drei"), {tippSatz({1, 2, 3, 10, 11, 12, 0})});
        o.starten();
        core::modul().tippPreis = 1.2f;
        core::modul().parameterAendern(3, [](core::ParameterRecord& r) { r.value1 = 0.5f; });
        evaluation::Form39 w;
        w.show();
        EXPECT_FALSE(kind<QLabel>(w, "Label3_5")->isVisibleTo(&w));
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("FrameTopTipp")), nullptr);
        w.spielWaehlen(0);
        EXPECT_EQ(text(w, "Label18"), QStringLiteral("1,70 "));
        w.starten();
        EXPECT_EQ(zeilen(kind<QListWidget>(w, "List1")), QStringList{QStringLiteral("03.01.24") + b(90) + "1"});
        EXPECT_EQ(text(w, "Label9_4"), QStringLiteral("1 "));
        EXPECT_EQ(text(w, "Label14"), QStringLiteral("3,50 "));
    }
    {
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(4);
        testhilfe::quotenZiehungenSchreiben(
            o, 4, {{{QDate(2024, 1, 4), {1, 2, 3, 4, 5, 6, 3}}, {20000, 2000, 100, 40, 5, 2.5, 0, 4800000, 240000}, {}}});
        testhilfe::spielSchreiben(o, QStringLiteral("DR_traum"),
                                  {tippSatz({1, 2, 3, 4, 5, 6, 3}), tippSatz({1, 2, 3, 4, 5, 6, 4}), tippSatz({1, 2, 10, 11, 12, 13, 5})});
        o.starten();
        evaluation::Form39 w;
        w.show();
        w.spielWaehlen(0);
        w.starten();
        EXPECT_EQ(zeilen(kind<QListWidget>(w, "List1")),
                  QStringList{QStringLiteral("04.01.24") + b(11) + "1" + b(15) + "1" + b(56) + "1"});
        EXPECT_EQ(text(w, "Label9_6"), QStringLiteral("1 "));
        EXPECT_EQ(text(w, "Label14"), QStringLiteral("5.040.002,50 "));
    }
}

TEST(Form39, SpielwechselEnterOhneSpielUndTopTipp)
{
    At f;
    testhilfe::topTippsSchreiben(f.o, QStringLiteral("top"), {{1}, {1, 2}, {}, {12, 13}});
    evaluation::Form39 w;
    w.show();
    // Enter before any click: the current entry is clicked, then the run.
    auto* spiele = kind<QListWidget>(w, "List2");
    spiele->setFocus();
    QTest::keyClick(spiele, Qt::Key_Return);
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 2);
    // After a run the game is closed; Enter opens it again.
    QTest::keyClick(spiele, Qt::Key_Return);
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 2);

    // TopTipp: the count on a click, the period on a double click (1 in draw 1; 1 2 in draw 1; 12 13 in draw 3).
    auto* top = kind<QListWidget>(w, "List3");
    ASSERT_EQ(zeilen(top), QStringList{QStringLiteral("top")});
    w.topTippWaehlen(0);
    EXPECT_EQ(text(w, "Label21"), QStringLiteral(" 4 Tipp(s)"));
    w.topTippAuswerten(0);
    EXPECT_EQ(text(w, "Label21"), QStringLiteral(" 3 / 53,00 "));

    // Another game is current: runs, clicks and the period are refused.
    core::modul().spielWechseln(2);
    const size_t vorher = f.meldungen.liste.size();
    w.spielWaehlen(0);
    w.starten();
    w.topTippAuswerten(0);
    EXPECT_EQ(f.meldungen.liste.size(), vorher + 3);
    EXPECT_EQ(f.meldungen.letzte(), core::StandardMessage::spielGewechselt);
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 2);
}

// 32,767 draws, each with a hit: 32730 lines, every draw in the totals.
TEST(Form39, ZeilenGrenze)
{
    TestOrdner o;
    Meldungen m;
    std::vector<QuotenZiehung> z;
    z.reserve(32767);
    for (int i = 0; i < 32767; ++i)
        z.push_back({{QDate(1930, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6, 7}}, {0, 0, 0, 0, 0, 0, 1}, {}});
    testhilfe::quotenZiehungenSchreiben(o, 1, z);
    testhilfe::spielSchreiben(o, QStringLiteral("AT_eins"), {tippSatz({1, 2, 3, 10, 11, 12, 0})});
    o.starten();
    evaluation::Form39 w;
    w.show();
    w.spielWaehlen(0);
    w.starten();
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), evaluation::kListenGrenze);
    EXPECT_EQ(w.ziehungJeZeile().size(), static_cast<size_t>(evaluation::kListenGrenze));
    EXPECT_EQ(text(w, "Label9_7"), QStringLiteral("32.767 "));
    EXPECT_EQ(text(w, "Label10"), QStringLiteral("32767 Ziehungsrunden mit Treffer "));
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("32.767,00 "));
}

// During a run no input but Escape reaches any window: no period dialog, no other game.
TEST(Form39, WaehrendDesLaufsKeineEingabe)
{
    At f;
    testhilfe::spielSchreiben(f.o, QStringLiteral("AT_zweites"), {tippSatz({40, 41, 42, 43, 44, 45, 0})});
    bool zeitraumOffen = false;
    attrappeRegistrieren(QStringLiteral("Form4"), [&] { zeitraumOffen = true; });
    evaluation::Form39 w;
    w.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&w));
    auto* spiele = kind<QListWidget>(w, "List2");
    ASSERT_EQ(spiele->count(), 2);
    w.ziehungHaken = [&](int) {
        QTest::mouseClick(kind<QPushButton>(w, "Zeitraum"), Qt::LeftButton);
        QTest::mouseClick(spiele->viewport(), Qt::LeftButton, {}, spiele->visualItemRect(spiele->item(1)).center());
        QTest::keyClick(spiele, Qt::Key_Down);
    };
    w.spielWaehlen(0);
    w.starten();
    w.ziehungHaken = {};
    EXPECT_FALSE(zeitraumOffen);
    EXPECT_EQ(spiele->currentRow(), 0);
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 2);
    EXPECT_EQ(text(w, "Label14"), QStringLiteral("11,20 "));
    EXPECT_FALSE(kind<QRadioButton>(w, "Option2_2")->isEnabled()); // locked at the first run
    // The same click after the run reaches the list.
    QTest::mouseClick(spiele->viewport(), Qt::LeftButton, {}, spiele->visualItemRect(spiele->item(1)).center());
    EXPECT_EQ(spiele->currentRow(), 1);
    EXPECT_EQ(text(w, "Label8"), QStringLiteral("1 "));
}

// The arrow keys choose the game they highlight; Enter then runs that game.
TEST(Form39, PfeiltasteWaehltDasSpielDasEnterAuswertet)
{
    At f;
    testhilfe::spielSchreiben(f.o, QStringLiteral("AT_zweites"), {tippSatz({40, 41, 42, 43, 44, 45, 0})});
    evaluation::Form39 w;
    w.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&w));
    auto* spiele = kind<QListWidget>(w, "List2");
    ASSERT_EQ(zeilen(spiele), (QStringList{QStringLiteral("AT_periode"), QStringLiteral("AT_zweites")}));
    QTest::mouseClick(spiele->viewport(), Qt::LeftButton, {}, spiele->visualItemRect(spiele->item(0)).center());
    EXPECT_EQ(text(w, "Label8"), QStringLiteral("4 "));
    QTest::keyClick(spiele, Qt::Key_Down);
    EXPECT_EQ(text(w, "Label8"), QStringLiteral("1 "));
    QTest::keyClick(spiele, Qt::Key_Return);
    EXPECT_EQ(w.ziehungJeZeile(), (std::vector<int>{2})); // the 6er of AT_zweites on 06.01.24
    // Moving on after the run chooses again and clears the results.
    QTest::keyClick(spiele, Qt::Key_Up);
    EXPECT_EQ(text(w, "Label8"), QStringLiteral("4 "));
    EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 0);
}

// The real 6 aus 45 history: totals, draws with hits and lines against an independent count.
TEST(Form39, EchteHistorieGegenUnabhaengigeZaehlung)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    TestOrdner o;
    Meldungen m;
    const auto echte = testhilfe::echteZiehungen(1);
    o.ziehungenSchreiben(1, echte);
    std::vector<QByteArray> system;
    testhilfe::kombinationen({3, 7, 12, 19, 28, 33, 41}, 6, [&](const std::vector<int>& t) {
        system.push_back(tippSatz({t[0], t[1], t[2], t[3], t[4], t[5], 0}));
    });
    testhilfe::spielSchreiben(o, QStringLiteral("AT_system"), system);
    o.starten();
    std::array<std::int64_t, 14> summe{};
    int mitTreffer = 0;
    QString ersteZeile;
    for (const auto& z : echte) {
        core::Zahlen d{};
        for (int k = 1; k <= 7; ++k)
            d[k] = static_cast<std::int16_t>(z.zahlen[static_cast<size_t>(k - 1)]);
        std::array<std::int64_t, 14> je{};
        for (const QByteArray& t : system) {
            const auto tr = evaluation::gewinnKlasse(1, evaluation::tippFelder(t), d);
            if (tr.klasse > 0)
                ++je[tr.klasse];
        }
        bool treffer = false;
        for (int k = 1; k <= 8; ++k) {
            summe[k] += je[k];
            treffer = treffer || je[k] > 0;
        }
        if (treffer && ++mitTreffer == 1)
            ersteZeile = evaluation::ergebnisZeile(1, core::datumKurz(z.datum).toLatin1(), je);
    }
    evaluation::Form39 w;
    w.show();
    w.spielWaehlen(0);
    w.starten();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(text(w, QStringLiteral("Label9_%1").arg(k).toLatin1().constData()),
                  core::formatMaske(static_cast<std::int64_t>(summe[k]), QStringLiteral("##,###,### ")))
            << k;
    EXPECT_EQ(text(w, "Label10"), QString::number(mitTreffer) + QStringLiteral(" Ziehungsrunden mit Treffer "));
    ASSERT_GT(kind<QListWidget>(w, "List1")->count(), 0);
    EXPECT_EQ(kind<QListWidget>(w, "List1")->item(0)->text(), ersteZeile);
}

// Escape during the TopTipp run asks the question; Yes leaves no result, No lets it finish.
TEST(Form39, TopTippLaufMitEscape)
{
    At f;
    testhilfe::topTippsSchreiben(f.o, QStringLiteral("top"), {{1}, {1, 2}, {}, {12, 13}});
    evaluation::Form39 w;
    w.show();
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(&w));
    int gefragt = 0;
    w.topTippHaken = [&](qint64) {
        ++gefragt;
        QTest::keyClick(&w, Qt::Key_Escape);
    };
    w.topTippAuswerten(0);
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(f.meldungen.enthaelt(platform::Question, core::StandardMessage::abbrechen));
    EXPECT_EQ(text(w, "Label21"), QString());

    f.meldungen.antwort = platform::No;
    w.topTippAuswerten(0);
    EXPECT_EQ(text(w, "Label21"), QStringLiteral(" 3 / 53,00 "));
}

// A 20-number full system of Lotto Plus (38,760 tips) against draws of six of
// its numbers: 7,280 "3er" a draw. The lines with their widest values fit the
// list beside its vertical scroll bar: no horizontal scroll bar, nothing that
// could scroll the values away from their headings above the list.
TEST(Form39, GrosseWertePassenOhneWaagrechtesRollen)
{
    TestOrdner o;
    Meldungen m;
    o.spielSetzen(3);
    std::vector<QuotenZiehung> z;
    for (int i = 0; i < 40; ++i)
        z.push_back({{QDate(2024, 1, 3).addDays(7 * i), {1, 2, 3, 4, 5, 6, -1}}, {0, 1000000, 5000, 50, 3.5}, {}});
    testhilfe::quotenZiehungenSchreiben(o, 3, z);
    std::vector<QByteArray> tipps;
    std::array<int, 6> t{};
    for (t[0] = 1; t[0] <= 15; ++t[0])
        for (t[1] = t[0] + 1; t[1] <= 16; ++t[1])
            for (t[2] = t[1] + 1; t[2] <= 17; ++t[2])
                for (t[3] = t[2] + 1; t[3] <= 18; ++t[3])
                    for (t[4] = t[3] + 1; t[4] <= 19; ++t[4])
                        for (t[5] = t[4] + 1; t[5] <= 20; ++t[5])
                            tipps.push_back(tippSatz({t[0], t[1], t[2], t[3], t[4], t[5], 0}));
    ASSERT_EQ(tipps.size(), 38760u);
    testhilfe::spielSchreiben(o, QStringLiteral("LP_voll20"), tipps);
    o.starten();
    evaluation::Form39 w;
    w.show();
    w.spielWaehlen(0);
    w.starten();
    QCoreApplication::sendPostedEvents();
    auto* linien = kind<QListWidget>(w, "List1");
    ASSERT_EQ(linien->count(), 40);
    ASSERT_TRUE(linien->item(0)->text().endsWith(QStringLiteral("7280")));
    EXPECT_TRUE(linien->verticalScrollBar()->isVisible());
    EXPECT_FALSE(linien->horizontalScrollBar()->isVisible());
    EXPECT_EQ(linien->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(linien->fontMetrics().horizontalAdvance(linien->item(0)->text()), linien->viewport()->width());
}

// The class rows stand one below the other from the top of their frame in every
// game, however few they are (Lotto Plus has four): none floats apart.
TEST(Form39, KlassenzeilenStehenUntereinander)
{
    std::vector<int> abstand;
    for (int spiel : core::kSpielNummern) {
        TestOrdner o;
        Meldungen m;
        o.spielSetzen(spiel);
        o.starten();
        evaluation::Form39 w;
        w.show();
        QCoreApplication::sendPostedEvents();
        const int oben = kind<QLabel>(w, "Label9_1")->y();
        abstand.push_back(kind<QLabel>(w, "Label9_2")->y() - oben);
        EXPECT_EQ(kind<QLabel>(w, "Label9_4")->y() - oben, 3 * abstand.back()) << spiel;
        EXPECT_LT(oben, 2 * abstand.back()) << spiel;
    }
    EXPECT_EQ(std::set<int>(abstand.begin(), abstand.end()).size(), 1u);
}

// The result word ("Gewinn", "Verlust") appears in room kept for it: the "="
// and the amount beside it stay where they are.
TEST(Form39, ErgebnisZeileSpringtNicht)
{
    At f;
    evaluation::Form39 w;
    w.show();
    QCoreApplication::sendPostedEvents();
    const auto* gleich = kind<QLabel>(w, "Label11_1");
    const QPoint vorher = gleich->mapTo(&w, QPoint(0, 0));
    w.spielWaehlen(0);
    w.starten();
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(text(w, "Label13").isEmpty());
    EXPECT_EQ(gleich->mapTo(&w, QPoint(0, 0)), vorher);
    // "Verlust", the longer word, fits too.
    const auto* wort = kind<QLabel>(w, "Label13");
    EXPECT_GE(wort->width(), wort->fontMetrics().horizontalAdvance(QStringLiteral("Verlust")));
}
