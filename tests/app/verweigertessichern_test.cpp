// Every window action that writes a record, with the disk refusing to keep it:
// the user gets the German message with the reason, the file keeps its old
// bytes, the window does not act as if stored, and the program goes on.
#include "app/fensterliste.h"
#include "app/form1.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "draws/form2.h"
#include "draws/form34.h"
#include "draws/form6.h"
#include "draws/quotenraster.h"
#include "games/form36.h"
#include "output/form5.h"
#include "output/form58.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "fensterzugriff.h"
#include "meldungen.h"
#include "schreibfehler.h"
#include "testordner.h"
#include "fensterwarten.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <cerrno>
#include <functional>
#include <memory>
#include <tuple>
#include <gtest/gtest.h>

using testhilfe::kind;
using testhilfe::Ziehung;

namespace {

// Settings file path relative to the test folder; six rows of kFaelle refuse their write on this
// file. The hook compares with endsWith, so a path below the test folder is enough.
const QString kPar = QStringLiteral("/Zifferon.par");

// Builds the draws file path from the game profile of `spiel`; trefferDatei does the same with the
// winners file name.
QString ziehungsDatei(int spiel) { return QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->drawsFile); }
QString trefferDatei(int spiel) { return QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->winnersFile); }

// Three Lotto draws of seven numbers each. Form2 rows type dates against these: 07 January matches
// an existing draw, so it is a correction, while 14 January matches none, so it is a new draw.
std::vector<Ziehung> lottoZiehungen()
{
    return {{QDate(2024, 1, 3), {1, 8, 15, 22, 29, 36, 43}, QStringLiteral("111111")},
            {QDate(2024, 1, 7), {2, 9, 16, 23, 30, 37, 44}, QStringLiteral("222222")},
            {QDate(2024, 1, 10), {3, 10, 17, 24, 31, 38, 45}, QStringLiteral("333333")}};
}

// Writes each number as two digits with a leading zero and joins them; for example {1, 2, 3, 4, 5,
// 6, 0} gives "01020304050600", 14 bytes per tip.
QByteArray tipp(std::initializer_list<int> z)
{
    QByteArray s;
    for (int v : z)
        s += QByteArray::number(v).rightJustified(2, '0');
    return s;
}

// What a row does once its window is open: the action whose write is refused,
// and the check that the window kept the old values afterwards.
struct Ablauf {
    std::function<void()> handeln;
    std::function<void()> altGeblieben;
};

class VerweigertesSichern;

// One table row; `datei` is only called after `oeffnen` has built the window, and `oeffnen`
// returns the action and its check.
struct Fall {
    const char* name;
    std::function<QString()> datei; // the file whose data sync is refused
    QString meldung;                // how the error message starts
    std::function<Ablauf(VerweigertesSichern&)> oeffnen;
    // Lets gtest print a row by its name in test output instead of dumping the struct bytes.
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

// Each test gets one row of kFaelle paired with the errno value that the refused data sync
// returns.
class VerweigertesSichern : public ::testing::TestWithParam<std::tuple<Fall, int>> {
public:
    testhilfe::TestOrdner o;
    testhilfe::Meldungen meldungen;
    // Exit code handed to the replaced program end hook; it stays 0 unless the program tried to
    // end.
    int beendet = 0;
    std::unique_ptr<app::Form1> haupt;
    // Held as QPointer so it turns null if the window deletes itself, and TearDown's delete then
    // does nothing.
    QPointer<QWidget> fenster;

    void SetUp() override
    {
        // The window list must be registered before zeigen can open windows by name, and program
        // end is redirected into `beendet` so a failure cannot stop the test run.
        app::fensterlisteRegistrieren();
        platform::setBeender([this](int nummer) { beendet = nummer; });
    }
    void TearDown() override
    {
        // The tested window goes first, then the main window; posted deferred deletes are flushed
        // so no deleteLater outlives the test.
        delete fenster.data();
        haupt.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window as the menu opens it.
    template <typename T> T* zeigen(const char* name)
    {
        // Opens the window by its registered name and waits until it is active, so later key
        // clicks reach it; the cast yields null if the type differs.
        fenster = platform::fensterZeigen(QLatin1String(name));
        EXPECT_TRUE(fenster);
        if (fenster) {
            fenster->activateWindow();
            EXPECT_TRUE(testhilfe::aktivAbwarten(fenster.data()));
        }
        return qobject_cast<T*>(fenster.data());
    }
    // Takes a window the row built itself and stores it in `fenster`, so TearDown deletes it like
    // one opened by name.
    template <typename T> T* eigenes(T* w)
    {
        fenster = w;
        w->show();
        w->activateWindow();
        EXPECT_TRUE(testhilfe::aktivAbwarten(w));
        return w;
    }
    app::Form1* hauptfenster()
    {
        // The main window lives in `haupt`, not `fenster`, so the `c`, `box` and `klick` helpers
        // do not reach it; rows use kind on it directly.
        haupt = std::make_unique<app::Form1>();
        EXPECT_TRUE(haupt->starten(o.pfad()));
        return haupt.get();
    }
    // Child of the current window found by object name.
    template <typename T = QWidget> T* c(const QString& name) const { return kind<T>(fenster.data(), name); }
    QLineEdit* box(const QString& name) const { return c<QLineEdit>(name); }
    void klick(const QString& knopf) const { testhilfe::klick(fenster.data(), knopf); }

    // Form2: the date typed and taken with Enter, the numbers clicked.
    void datum(const char* tag, const char* monat, const char* jahr) const
    {
        testhilfe::datumEingeben(fenster.data(), tag, monat, jahr);
    }
    void zahlen(std::initializer_list<int> liste) const { testhilfe::zahlenKlicken(fenster.data(), liste); }
    // Quota box for rank `b`, named through draws::boxName.
    QLineEdit* rang(int b) const { return box(draws::boxName(b)); }
};

// Form2 on the draws of `spiel` in the winners view of the draw on `tag` January 2024, a count typed.
Ablauf form2Treffer(VerweigertesSichern& t, int spiel, const std::vector<Ziehung>& ziehungen, const char* tag)
{
    // Writes the draws of `spiel`, selects that game, opens Form2 on the given January date,
    // switches to the winners view and types 3 into rank 2; the returned check expects that 3
    // still in the box.
    t.o.ziehungenSchreiben(spiel, ziehungen);
    t.o.spielSetzen(spiel);
    t.o.starten();
    t.eigenes(new draws::Form2);
    t.datum(tag, "01", "2024");
    t.klick(QStringLiteral("treff"));
    t.rang(2)->setText(QStringLiteral("3"));
    return {[&t] { t.klick(QStringLiteral("speichern")); },
            [&t] { EXPECT_EQ(t.rang(2)->text(), QStringLiteral("3")); }};
}

// Form36 with a game of two tips, the first one listed in the boxes.
QLineEdit* spielOeffnen(VerweigertesSichern& t)
{
    // A game file of two tips, 14 bytes each. The first entry of List2 is clicked and taken with
    // Return to load it, and the box that n names for index 3 is returned.
    t.o.schreiben(QStringLiteral("/Spiele/AT_A.dat"), tipp({1, 2, 3, 4, 5, 6, 0}) + tipp({7, 8, 9, 10, 11, 12, 0}));
    t.o.starten();
    // Registered here so zeigen can open Form36 by name.
    platform::fensterRegistrieren(QStringLiteral("Form36"), [] { return new games::Form36; });
    t.zeigen<games::Form36>("Form36");
    auto* spiele = t.c<QListWidget>(QStringLiteral("List2"));
    QTest::mouseClick(spiele->viewport(), Qt::LeftButton, {}, spiele->visualItemRect(spiele->item(0)).center());
    QTest::keyClick(spiele, Qt::Key_Return);
    return t.box(testhilfe::n("Text1", 3));
}

// selectAll first, so the typed text replaces the box content instead of being appended.
void tippen(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The rows; each entry is run once with EIO and once with ENOSPC.
const Fall kFaelle[] = {
    {"Form58Speichern", [] { return kPar; },
     QStringLiteral("Die Druckeinstellungen konnten nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         t.o.starten();
         auto* f = t.zeigen<output::Form58>("Form58");
         t.box(QStringLiteral("Text4_1"))->setText(QStringLiteral("13,5"));
         // Taken before the click, so the check can compare the marker after the refused save.
         const QPointF marker = f->marker();
         return {[&t] { t.klick(QStringLiteral("speichern")); },
                 [&t, f, marker] {
                     // Not stored: the marker keeps showing the typed margin against the stored one.
                     EXPECT_EQ(f->marker(), marker);
                     // The success message must not appear either.
                     EXPECT_FALSE(t.meldungen.enthaelt(QStringLiteral("Die Druckeinstellungen sind gespeichert ")));
                     EXPECT_EQ(t.box(QStringLiteral("Text4_1"))->text(), QStringLiteral("13,5"));
                 }};
     }},
    {"Form5Schliessen", [] { return kPar; },
     QStringLiteral("Die Werte konnten nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         t.o.starten();
         t.eigenes(new output::Form5);
         t.box(QStringLiteral("Text3_1"))->setText(QStringLiteral("2.1"));
         t.box(QStringLiteral("Text3_2"))->setText(QStringLiteral("L6"));
         // Escape goes through the window's close path, which is the write under test.
         return {[&t] { QTest::keyClick(t.fenster.data(), Qt::Key_Escape); },
                 [&t] {
                     // The window stays with what was typed; closing again asks again.
                     ASSERT_TRUE(t.fenster && t.fenster->isVisible());
                     EXPECT_EQ(t.box(QStringLiteral("Text3_1"))->text(), QStringLiteral("2.1"));
                     EXPECT_EQ(t.box(QStringLiteral("Text3_2"))->text(), QStringLiteral("L6"));
                     // With the answer set to No, the second close is expected to leave the window
                     // hidden.
                     t.meldungen.antwort = platform::No;
                     t.fenster->close();
                     EXPECT_FALSE(t.fenster->isVisible());
                 }};
     }},
    {"Form1Hinweis", [] { return kPar; },
     QStringLiteral("Die Einstellung konnte nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         app::Form1* w = t.hauptfenster();
         // Clicking Check1 triggers the write; after the refusal the box must read unchecked and
         // Frame1 stay visible.
         return {[w] { kind<QCheckBox>(w, QStringLiteral("Check1"))->click(); },
                 [w] {
                     EXPECT_FALSE(kind<QCheckBox>(w, QStringLiteral("Check1"))->isChecked());
                     EXPECT_FALSE(kind<QGroupBox>(w, QStringLiteral("Frame1"))->isHidden());
                 }};
     }},
    {"Form1Spielwechsel", [] { return kPar; },
     QStringLiteral("Das Spiel konnte nicht gewechselt werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         app::Form1* w = t.hauptfenster();
         auto* bar = kind<QScrollBar>(w, QStringLiteral("VScroll1"));
         // One scroll step asks for a game change; after the refusal the module game kind and the
         // bar both read 1, and Label4 does not name EuroMillionen.
         return {[bar] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
                 [w, bar] {
                     EXPECT_EQ(core::modul().spielArt, 1);
                     EXPECT_EQ(bar->value(), 1);
                     EXPECT_FALSE(kind<QLabel>(w, QStringLiteral("Label4"))->text().contains(QStringLiteral("EuroMillionen")));
                 }};
     }},
    {"Form6Preise", [] { return kPar; }, QStringLiteral("Die Preise konnten nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         t.o.starten();
         auto* f = t.eigenes(new draws::Form6);
         t.box(QStringLiteral("Text1"))->setText(QStringLiteral("3,45"));
         t.box(QStringLiteral("Text3"))->setText(QStringLiteral("2,5"));
         return {[&t] { t.klick(QStringLiteral("OK")); },
                 [&t, f] {
                     EXPECT_NE(f->result(), QDialog::Accepted);
                     EXPECT_EQ(t.box(QStringLiteral("Text1"))->text(), QStringLiteral("3,45"));
                     // The module price is expected to remain 1.2, not the typed 3,45.
                     EXPECT_FLOAT_EQ(core::modul().tippPreis, 1.2f);
                 }};
     }},
    {"Form34ServerAdresse", [] { return kPar; },
     QStringLiteral("Die Server-Adresse konnte nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         t.o.starten();
         auto* f = t.eigenes(new draws::Form34);
         t.box(QStringLiteral("Text1"))->setText(QStringLiteral("http://neu.example.at"));
         return {[&t] { t.klick(QStringLiteral("cmdOK")); },
                 [&t, f] {
                     EXPECT_NE(f->result(), QDialog::Accepted);
                     EXPECT_EQ(t.box(QStringLiteral("Text1"))->text(), QStringLiteral("http://neu.example.at"));
                 }};
     }},
    {"Form2NeueZiehung", [] { return ziehungsDatei(1); },
     QStringLiteral("Die Daten konnten nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         t.o.ziehungenSchreiben(1, lottoZiehungen());
         t.o.starten();
         t.eigenes(new draws::Form2);
         // No stored draw falls on 14 January, so saving would add a fourth; the check expects
         // three draws and a filled Zah_7 label.
         t.datum("14", "01", "2024");
         t.zahlen({30, 5, 17, 44, 2, 9, 12});
         return {[&t] { t.klick(QStringLiteral("speichern")); },
                 [&t] {
                     EXPECT_EQ(core::modul().anzahlZiehungen(), 3);
                     EXPECT_FALSE(kind<QLabel>(t.fenster.data(), QStringLiteral("Zah_7"))->text().isEmpty());
                 }};
     }},
    {"Form2Korrektur", [] { return ziehungsDatei(1); },
     QStringLiteral("Die Daten konnten nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         t.o.ziehungenSchreiben(1, lottoZiehungen());
         t.o.starten();
         t.eigenes(new draws::Form2);
         // 7 January is an existing draw, so saving here corrects its rank 1 quota.
         t.datum("07", "01", "2024");
         t.rang(1)->setText(QStringLiteral("1000"));
         return {[&t] { t.klick(QStringLiteral("speichern")); },
                 [&t] {
                     // A correction that is stored closes the window; this one stays with the typed quota.
                     ASSERT_TRUE(t.fenster && t.fenster->isVisible());
                     EXPECT_EQ(t.rang(1)->text(), QStringLiteral("1000"));
                 }};
     }},
    {"Form2Gewinner", [] { return trefferDatei(1); },
     QStringLiteral("Die Daten konnten nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) { return form2Treffer(t, 1, lottoZiehungen(), "07"); }},
    {"Form2GewinnerEuroDreams", [] { return trefferDatei(4); },
     QStringLiteral("Die Daten konnten nicht gespeichert werden.\r\nSchreibfehler: "),
     [](VerweigertesSichern& t) {
         // Game 4 with two draws and no third field; the date 08 picks the second draw.
         return form2Treffer(t, 4, {{QDate(2024, 1, 4), {1, 2, 3, 4, 5, 6, 1}}, {QDate(2024, 1, 8), {7, 8, 9, 10, 11, 12, 2}}},
                             "08");
     }},
    {"Form36Tipp", [] { return QStringLiteral("/Spiele/AT_A.dat"); },
     QStringLiteral("Das Spiel 'AT_A' konnte nicht gespeichert werden (Schreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         // Return in the third box stores the edited tip; after the refusal the first List1 entry
         // must not contain 44.
         QLineEdit* dritte = spielOeffnen(t);
         tippen(dritte, QStringLiteral("44"));
         return {[dritte] { QTest::keyClick(dritte, Qt::Key_Return); },
                 [&t] { EXPECT_FALSE(t.c<QListWidget>(QStringLiteral("List1"))->item(0)->text().contains(QStringLiteral("44"))); }};
     }},
    {"Form36TippAnhaengen", [] { return QStringLiteral("/Spiele/AT_A.dat"); },
     QStringLiteral("Das Spiel 'AT_A' konnte nicht gespeichert werden (Schreibfehler: "),
     [](VerweigertesSichern& t) -> Ablauf {
         spielOeffnen(t);
         // After erweitern, five numbers are each typed and taken with Return; Return in the sixth
         // box is the write under test, and List1 must still hold two tips.
         t.klick(QStringLiteral("erweitern"));
         const int neu[] = {45, 3, 20, 1, 33, 2};
         for (int k = 1; k <= 5; ++k) {
             tippen(t.box(testhilfe::n("Text1", k)), QString::number(neu[k - 1]));
             QTest::keyClick(t.box(testhilfe::n("Text1", k)), Qt::Key_Return);
         }
         QLineEdit* letzte = t.box(testhilfe::n("Text1", 6));
         tippen(letzte, QStringLiteral("2"));
         return {[letzte] { QTest::keyClick(letzte, Qt::Key_Return); },
                 [&t] { EXPECT_EQ(t.c<QListWidget>(QStringLiteral("List1"))->count(), 2); }};
     }},
};

} // namespace

TEST_P(VerweigertesSichern, MeldetBehaeltDieDateiUndLaeuftWeiter)
{
    const auto& [f, fehler] = GetParam();
    // The window is built before the snapshot, so writes during setup are not refused and `vorher`
    // holds the bytes that setup left.
    const Ablauf ablauf = f.oeffnen(*this);
    const QString datei = f.datei();
    const QByteArray vorher = o.lesen(datei);
    // Cleared so only messages from the action are counted.
    meldungen.liste.clear();
    int verweigert = 0;
    // Returns 0 for every step except the data sync of a path ending in `datei`, which gets the
    // row's errno; `verweigert` counts these refusals.
    core::setSchrittNaht([&](core::Schritt s, const QString& pfad) {
        if (s != core::Schritt::DatenSichern || !pfad.endsWith(datei))
            return 0;
        ++verweigert;
        return fehler;
    });
    EXPECT_NO_THROW(ablauf.handeln());
    // The hook is removed before the checks, so writes made while checking, such as closing Form5
    // again, are not refused.
    core::setSchrittNaht({});
    // At least one refusal shows that the action really reached the data sync.
    EXPECT_GE(verweigert, 1) << "nothing was written";
    EXPECT_TRUE(testhilfe::gleicheBytes(o.lesen(datei), vorher));
    ASSERT_GE(meldungen.anzahl(platform::Error), 1);
    EXPECT_TRUE(meldungen.letzte().startsWith(f.meldung)) << qPrintable(meldungen.letzte());
    // ENOSPC is expected to read as the ResourceError text and EIO as the WriteError text; for
    // example, the EIO run of Form6Preise needs the WriteError text in the message.
    const QString grund = core::dateiFehlerText(fehler == ENOSPC ? QFileDevice::ResourceError : QFileDevice::WriteError);
    EXPECT_TRUE(meldungen.letzte().contains(grund)) << qPrintable(meldungen.letzte());
    // Neither the redirected program end nor the platform's own end flag may have fired.
    EXPECT_EQ(beendet, 0);
    EXPECT_FALSE(platform::programmBeendet());
    ablauf.altGeblieben();
}

// Twelve rows times two errno values give 24 tests.
INSTANTIATE_TEST_SUITE_P(Fenster, VerweigertesSichern, ::testing::Combine(::testing::ValuesIn(kFaelle), ::testing::Values(EIO, ENOSPC)),
                         [](const ::testing::TestParamInfo<std::tuple<Fall, int>>& i) {
                             // Names read like "Form2Korrektur_ENOSPC".
                             return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) == EIO ? "_EIO" : "_ENOSPC");
                         });
