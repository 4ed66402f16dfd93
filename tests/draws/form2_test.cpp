// The draw editor driven as a user drives it, checked byte for byte in the files.
#include "app/fensterliste.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "draws/form2.h"
#include "draws/quotenraster.h"
#include "draws/ziehungsdatum.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "fensterwarten.h"
#include "meldungen.h"
#include "fensterzugriff.h"
#include "schreibfehler.h"
#include "testordner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <gtest/gtest.h>
#include <utility>

using testhilfe::TestOrdner;
using testhilfe::Ziehung;

using testhilfe::Meldungen;

namespace {

// Converts a euro amount into the Currency unit the records store.
core::Currency euro(double wert) { return core::wertZuCurrency(wert); }

// Paths relative to the test folder: "/Ziehungen/" plus the file name from the game's profile, the
// form that o.lesen and o.pfad take.
QString ziehungsDatei(int spiel) { return QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->drawsFile); }
QString trefferDatei(int spiel) { return QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->winnersFile); }

// One opening of the editor on the current game.
class Editor {
public:
    // EXPECT rather than ASSERT, since Google Test's fatal assertions cannot be used in a
    // constructor; a window that never activates makes the test fail but still go on.
    Editor() : f_(new draws::Form2)
    {
        f_->show();
        f_->activateWindow();
        EXPECT_TRUE(testhilfe::aktivAbwarten(f_.data()));
    }
    // A window that already deleted itself, as after a saved correction, leaves the QPointer null,
    // and deleting null does nothing.
    ~Editor() { delete f_.data(); }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    template <typename T = QWidget> T* kind(const QString& name) const { return testhilfe::kind<T>(f_.data(), name); }
    QLineEdit* box(const QString& name) const { return kind<QLineEdit>(name); }
    QLineEdit* rang(int b) const { return box(draws::boxName(b)); }
    QString text(const QString& label) const { return kind<QLabel>(label)->text(); }
    void klick(const QString& knopf) const { testhilfe::klick(f_.data(), knopf); }
    bool aktiv(const QString& name) const { return kind<QWidget>(name)->isEnabled(); }

    // Types the date into the three boxes and presses Enter in the year box.
    void datum(const char* tag, const char* monat, const char* jahr) const
    {
        testhilfe::datumEingeben(f_.data(), tag, monat, jahr);
    }
    void zahlen(std::initializer_list<int> liste) const { testhilfe::zahlenKlicken(f_.data(), liste); }
    void sterne(std::initializer_list<int> liste) const { testhilfe::zahlenKlicken(f_.data(), liste, "StZahl"); }
    // Each digit clicks its own Joker button: "012" clicks Joker_0, Joker_1 and Joker_2 in that
    // order.
    void joker(const char* ziffern) const
    {
        for (const char* z = ziffern; *z; ++z)
            klick(QStringLiteral("Joker_%1").arg(*z - '0'));
    }
    // Also false once the window has deleted itself and the QPointer has turned null.
    bool offen() const { return f_ && f_->isVisible(); }
    draws::Form2* fenster() const { return f_; }

private:
    QPointer<draws::Form2> f_;
};

// Keys go to the widget that has the focus, as they do for the user. The
// editor has it once the window system activated it, late on a loaded machine.
QWidget* fokus()
{
    // Waits for the focus to settle; if no widget has it after the wait the result is null, and
    // taste and tippen then send nothing.
    testhilfe::abwarten([] { return QApplication::focusWidget() != nullptr; });
    return QApplication::focusWidget();
}
void taste(Qt::Key k)
{
    if (QWidget* w = fokus())
        QTest::keyClick(w, k);
}
void tippen(const char* text)
{
    if (QWidget* w = fokus())
        QTest::keyClicks(w, QString::fromLatin1(text));
}

// Record n counted from 1: with n = 4 it returns bytes 3*laenge up to 4*laenge - 1.
QByteArray satz(const QByteArray& datei, int n, int laenge) { return datei.mid((n - 1) * laenge, laenge); }

std::vector<Ziehung> lottoZiehungen()
{
    // Three 6 aus 45 draws on Wed 03.01, Sun 07.01 and Wed 10.01.2024, each with seven numbers and
    // a six-digit Joker.
    return {{QDate(2024, 1, 3), {1, 8, 15, 22, 29, 36, 43}, QStringLiteral("111111")},
            {QDate(2024, 1, 7), {2, 9, 16, 23, 30, 37, 44}, QStringLiteral("222222")},
            {QDate(2024, 1, 10), {3, 10, 17, 24, 31, 38, 45}, QStringLiteral("333333")}};
}
// One stored draw each of the other games, before the dates the tests enter.
std::vector<Ziehung> euroZiehung() { return {{QDate(2024, 1, 9), {1, 2, 3, 4, 5, 1, 2}}}; }
// The -1 as seventh number stands for Lotto Plus having no additional number; its record keeps
// spaces in that place.
std::vector<Ziehung> plusZiehung() { return {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, -1}}}; }
std::vector<Ziehung> dreamsZiehung() { return {{QDate(2024, 1, 4), {1, 2, 3, 4, 5, 6, 1}}}; }

// Every message answered and a fresh installation for each test.
class Form2Test : public ::testing::Test {
protected:
    // Writes the draws of `spiel`, stores it as the current game (6 aus 45 is already)
    // and starts the program on the installation.
    void starten(int spiel, const std::vector<Ziehung>& ziehungen)
    {
        // The draws file is written before start so the program reads it on starting.
        o.ziehungenSchreiben(spiel, ziehungen);
        if (spiel != 1)
            o.spielSetzen(spiel);
        o.starten();
    }

    Meldungen meldungen;
    TestOrdner o;
};
using Form2Neu = Form2Test;
using Form2Aendern = Form2Test;
using Form2Datum = Form2Test;
using Form2Tasten = Form2Test;
using Form2Bindung = Form2Test;

} // namespace

// --- new draws ------------------------------------------------------------------

TEST_F(Form2Neu, Lotto6Aus45MitJokerJackpotUndQuoten)
{
    o.ziehungenSchreiben(1, lottoZiehungen());
    o.starten();
    // Period from draw 2 to the last one; after the save the test checks that its start stays at 2
    // and its end follows the new draw.
    core::modul().zeitraumSetzen(2, core::modul().zeitraumBis);
    Editor e;
    EXPECT_EQ(e.fenster()->windowTitle(), QStringLiteral("ZIFFERON   [Ziehungen]     SPIEL: 6 aus 45"));
    EXPECT_EQ(e.text(QStringLiteral("Label6")), QStringLiteral(" Mittwoch, 10.01.2024"));
    // Sunday 14.01.2024 lies after the last stored draw, so the editor offers to create it
    // ("anlegen").
    e.datum("14", "01", "2024");
    EXPECT_EQ(e.text(QStringLiteral("Label15")), QStringLiteral(" anlegen "));
    EXPECT_EQ(e.text(QStringLiteral("Label9")), QStringLiteral("Sonntag"));
    EXPECT_EQ(e.text(QStringLiteral("Label5")), QStringLiteral("3"));
    // A draw that is still being created has no winners to enter yet, so the switch to winners is
    // off.
    EXPECT_FALSE(e.aktiv(QStringLiteral("treff")));
    // The numbers are clicked in any order; the record stores the first six sorted and the seventh
    // click as the additional number: {2, 5, 9, 17, 30, 44, 12}.
    e.zahlen({30, 5, 17, 44, 2, 9, 12});
    // An eighth number is refused with a message.
    e.zahlen({13});
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Es sind bereits 7 Zahlen ausgewählt "));
    // A seventh Joker digit is refused the same way; the Joker keeps "012345".
    e.joker("0123456");
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Es sind bereits 6 Zahlen ausgewählt "));
    e.kind<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    e.rang(2)->setText(QStringLiteral("1234,5"));
    e.rang(6)->setText(QStringLiteral("3,1"));
    e.rang(8)->setText(QStringLiteral("1,1"));
    // The shared draw buffer is filled with draw 1 before the save; the stored record must match
    // the expected bytes regardless.
    core::modul().ziehungLesen(1); // whatever another window left in the shared buffer
    e.klick(QStringLiteral("speichern"));
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Wollen Sie diese Daten (Zahlen + Quoten) wirklich anlegen "));

    core::DrawRecord r = testhilfe::ziehungSatz({QDate(2024, 1, 14), {2, 5, 9, 17, 30, 44, 12}, QStringLiteral("012345"), true});
    r.quotas[2] = euro(1234.5);
    r.quotas[6] = euro(3.1);
    r.quotas[8] = euro(1.1);
    const QByteArray datei = o.lesen(ziehungsDatei(1));
    ASSERT_EQ(datei.size(), 4 * core::kDrawRecordLaenge);
    EXPECT_EQ(satz(datei, 4, core::kDrawRecordLaenge), r.encode());
    // The first 23 bytes are the date as dd.mm.yy ("14.01.24"), then seven two-digit numbers
    // ("02050917304412"), then a space.
    EXPECT_EQ(satz(datei, 4, core::kDrawRecordLaenge).left(23), QByteArray("14.01.2402050917304412 "));
    // The winners file is still empty, since winners are entered later.
    EXPECT_TRUE(o.lesen(trefferDatei(1)).isEmpty()); // winners come later

    // the form waits for the next draw; the period now ends with the new draw
    EXPECT_TRUE(e.offen());
    EXPECT_TRUE(e.box(QStringLiteral("tage"))->isEnabled());
    EXPECT_TRUE(e.box(QStringLiteral("tage"))->text().isEmpty());
    EXPECT_TRUE(e.text(QStringLiteral("Zah_1")).isEmpty());
    EXPECT_FALSE(e.aktiv(QStringLiteral("speichern")));
    EXPECT_EQ(e.text(QStringLiteral("Label6")), QStringLiteral(" Sonntag, 14.01.2024"));
    // The end of the period moves to the new draw 4 while the start stays at 2, so 3 draws are
    // selected.
    EXPECT_EQ(core::modul().zeitraumBis, 4);
    EXPECT_EQ(core::modul().zeitraumVon, 2);
    EXPECT_EQ(core::modul().anzahlAusgewaehlt(core::AllDraws), 3);
    EXPECT_FALSE(e.kind<QCheckBox>(QStringLiteral("Check2"))->isEnabled()); // stays off until reopened
}

// A draw the disk does not take for sure is not stored: the message says why,
// the draws file and the count stay as they were.
TEST_F(Form2Neu, VerweigertesSichernSpeichertNichts)
{
    struct Fall {
        int fehler;
        QFileDevice::FileError grund;
    };
    // Each errno comes with the file error whose text the message must end with: EIO with
    // WriteError and ENOSPC with ResourceError.
    for (const Fall f : {Fall{EIO, QFileDevice::WriteError}, Fall{ENOSPC, QFileDevice::ResourceError}}) {
        SCOPED_TRACE(f.fehler);
        // Each round writes the files again and restarts, so both rounds begin with the same three
        // draws.
        o.ziehungenSchreiben(1, lottoZiehungen());
        o.starten();
        // Cleared so that letzte() refers to this round's messages.
        meldungen.liste.clear();
        const QByteArray alt = o.lesen(ziehungsDatei(1));
        Editor e;
        e.datum("14", "01", "2024");
        e.zahlen({30, 5, 17, 44, 2, 9, 12});
        bool verweigert = false; // the draw's sync only: putting the old bytes back goes through
        // A nonzero return makes that step fail with the returned errno. std::exchange returns
        // false only once, so only the first data sync of the draws file fails.
        core::setSchrittNaht([&](core::Schritt st, const QString& pfad) {
            return st == core::Schritt::DatenSichern && pfad.endsWith(ziehungsDatei(1)) && !std::exchange(verweigert, true)
                ? f.fehler
                : 0;
        });
        e.klick(QStringLiteral("speichern"));
        // The empty hook lets later writes go through.
        core::setSchrittNaht({});
        EXPECT_TRUE(meldungen.letzte().startsWith(QStringLiteral("Die Daten konnten nicht gespeichert werden.\r\nSchreibfehler: ")))
            << qPrintable(meldungen.letzte());
        // The message ends with the text of the matching file error plus a space.
        EXPECT_TRUE(meldungen.letzte().endsWith(core::dateiFehlerText(f.grund) + u' ')) << qPrintable(meldungen.letzte());
        EXPECT_TRUE(testhilfe::gleicheBytes(o.lesen(ziehungsDatei(1)), alt));
        // The program still counts the three draws it had.
        EXPECT_EQ(core::modul().anzahlZiehungen(), 3);
    }
}

TEST_F(Form2Neu, EuroMillionenSterneBonusnummerUndGetauschteSlots)
{
    starten(2, euroZiehung());
    Editor e;
    e.datum("12", "01", "2024");
    EXPECT_FALSE(e.aktiv(QStringLiteral("StZahl_4")));
    e.zahlen({50, 3, 22, 7, 41});
    // Stars clicked as 9 then 4 are shown in ascending order: 4 in Zah_6 and 9 in Zah_7.
    e.sterne({9, 4});
    // A third star is refused.
    e.klick(QStringLiteral("StZahl_1"));
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Es sind bereits 2 Zahlen ausgewählt "));
    EXPECT_EQ(e.text(QStringLiteral("Zah_6")), QStringLiteral("4"));
    EXPECT_EQ(e.text(QStringLiteral("Zah_7")), QStringLiteral("9"));
    QLineEdit* bonus = e.box(QStringLiteral("Bonus"));
    bonus->setText(QStringLiteral("1234567890"));
    QTest::keyClick(bonus, Qt::Key_Return);
    // Return formats the ten digits in groups of 3, 3 and 4.
    EXPECT_EQ(bonus->text(), QStringLiteral("123 456 7890"));
    e.rang(1)->setText(QStringLiteral("17000000"));
    e.rang(6)->setText(QStringLiteral("100")); // "6      3 + 2"
    e.rang(7)->setText(QStringLiteral("50"));  // "7      4 + 0"
    e.rang(13)->setText(QStringLiteral("4,2"));
    EXPECT_EQ(e.text(QStringLiteral("Label18_6")), QStringLiteral("6      3 + 2"));
    e.klick(QStringLiteral("speichern"));

    // Row 6 shows class "3 + 2" but its value goes into slot 7, and row 7's goes into slot 6: for
    // these classes row and slot are swapped. The bonus number is stored as the amount in slot 14.
    core::DrawRecord r = testhilfe::ziehungSatz({QDate(2024, 1, 12), {3, 7, 22, 41, 50, 4, 9}});
    r.quotas[1] = euro(17000000);
    r.quotas[7] = euro(100);
    r.quotas[6] = euro(50);
    r.quotas[13] = euro(4.2);
    r.quotas[14] = euro(1234567890);
    // Record 2, since one EuroMillionen draw was stored before.
    EXPECT_EQ(satz(o.lesen(ziehungsDatei(2)), 2, core::kDrawRecordLaenge), r.encode());

    // Shown again by its date: class 6 in row 6, the bonus number with its mask.
    e.datum("12", "01", "2024");
    EXPECT_EQ(e.text(QStringLiteral("Label15")), QStringLiteral(" ändern "));
    // Stored quotas come back with two decimals and a trailing space.
    EXPECT_EQ(e.rang(6)->text(), QStringLiteral("100,00 "));
    EXPECT_EQ(e.rang(7)->text(), QStringLiteral("50,00 "));
    EXPECT_EQ(bonus->text(), QStringLiteral("123 456 7890"));
    EXPECT_TRUE(e.aktiv(QStringLiteral("StZahl_1")));
    EXPECT_FALSE(e.aktiv(QStringLiteral("StZahl_4")));
}

TEST_F(Form2Neu, LottoPlusOhneZusatzzahlUndVerborgeneRaenge)
{
    starten(3, plusZiehung());
    Editor e;
    // Lotto Plus hides the seventh number and row 2 even before a date is entered.
    EXPECT_FALSE(e.kind<QLabel>(QStringLiteral("Zah_7"))->isVisible());
    EXPECT_FALSE(e.rang(2)->isVisible());
    e.datum("07", "01", "2024");
    e.zahlen({45, 1, 20, 33, 12, 8});
    // After the sixth number the focus goes straight to row 1.
    EXPECT_EQ(QApplication::focusWidget(), e.rang(1)); // straight on to the quotas
    for (int b : {1, 3, 5, 7})
        e.rang(b)->setText(QString::number(b * 10));
    e.rang(2)->setText(QStringLiteral("99")); // a hidden row never reaches the file
    e.klick(QStringLiteral("speichern"));
    core::DrawRecord r = testhilfe::ziehungSatz({QDate(2024, 1, 7), {1, 8, 12, 20, 33, 45, -1}});
    for (int s : {1, 3, 5, 7})
        r.quotas[s] = euro(s * 10);
    EXPECT_EQ(satz(o.lesen(ziehungsDatei(3)), 2, core::kDrawRecordLaenge), r.encode());
    // Fifteen characters: six two-digit numbers ("010812203345") and three spaces for the missing
    // seventh.
    EXPECT_EQ(r.drawNumbers, QByteArray("010812203345   "));
}

TEST_F(Form2Neu, EuroDreamsTraumzahlUndRentenInDenSlotsAchtUndNeun)
{
    starten(4, dreamsZiehung());
    Editor e;
    e.datum("08", "01", "2024");
    e.zahlen({40, 3, 22, 9, 31});
    EXPECT_FALSE(e.aktiv(QStringLiteral("StZahl_2")));
    e.zahlen({14});
    e.sterne({2});
    EXPECT_FALSE(e.aktiv(QStringLiteral("StZahl_3")));
    e.rang(1)->setText(QStringLiteral("20000"));
    e.rang(2)->setText(QStringLiteral("2000"));
    e.rang(6)->setText(QStringLiteral("3"));
    e.klick(QStringLiteral("speichern"));
    // Slots 8 and 9 are derived from the rents: 20,000 x 360 = 7,200,000 and 2,000 x 60 = 120,000.
    core::DrawRecord r = testhilfe::ziehungSatz({QDate(2024, 1, 8), {3, 9, 14, 22, 31, 40, 2}});
    r.quotas[1] = euro(20000);
    r.quotas[2] = euro(2000);
    r.quotas[6] = euro(3);
    r.quotas[8] = euro(7200000); // 360 monthly rents, nobody known to have won yet
    r.quotas[9] = euro(120000);  // 60 monthly rents
    EXPECT_EQ(satz(o.lesen(ziehungsDatei(4)), 2, core::kDrawRecordLaenge), r.encode());
}

// --- correcting a stored draw ------------------------------------------------------------

TEST_F(Form2Aendern, KorrekturPerDatumSchreibtNurDiesenSatz)
{
    std::vector<Ziehung> z = lottoZiehungen();
    o.ziehungenSchreiben(1, z);
    core::DrawRecord alt = testhilfe::ziehungSatz(z[1]);
    // A reserved value and quota slot 15, which the editor does not show, must come through the
    // save unchanged.
    alt.reserved = 7;
    alt.quotas[1] = euro(1000000);
    alt.quotas[15] = 5;
    QByteArray datei = o.lesen(ziehungsDatei(1));
    // Replaces the second record of the file bytes with the prepared one.
    datei.replace(core::kDrawRecordLaenge, core::kDrawRecordLaenge, alt.encode());
    o.schreiben(ziehungsDatei(1), datei);
    o.starten();

    Editor e;
    e.datum("07", "01", "2024");
    EXPECT_EQ(e.text(QStringLiteral("Label15")), QStringLiteral(" ändern "));
    EXPECT_EQ(e.rang(1)->text(), QStringLiteral("1.000.000,00 "));
    // The additional number 44 and the sixth Joker digit "2" come from the second stored draw.
    EXPECT_EQ(e.text(QStringLiteral("Zah_7")), QStringLiteral("44"));
    EXPECT_EQ(e.text(QStringLiteral("Jok_6")), QStringLiteral("2"));
    EXPECT_TRUE(e.aktiv(QStringLiteral("treff")));
    // Chosen numbers are off; "zahlleeren" clears the choice and makes 44 clickable again.
    EXPECT_FALSE(e.aktiv(QStringLiteral("Zahl_44")));
    e.klick(QStringLiteral("zahlleeren"));
    EXPECT_TRUE(e.aktiv(QStringLiteral("Zahl_44")));
    // The cleared seventh place takes the clicked 1, which becomes the record's setZahl(7, 1).
    e.zahlen({1});
    e.rang(1)->setText(QStringLiteral("1000000,5"));
    e.klick(QStringLiteral("speichern"));
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Wollen Sie diese Daten (Zahlen + Quoten) wirklich ändern "));

    core::DrawRecord neu = alt;
    neu.setZahl(7, 1);
    neu.quotas[1] = euro(1000000.5);
    const QByteArray nachher = o.lesen(ziehungsDatei(1));
    // The file keeps its size; only record 2 differs from the bytes written before.
    EXPECT_EQ(nachher.size(), datei.size());
    EXPECT_EQ(satz(nachher, 2, core::kDrawRecordLaenge), neu.encode());
    EXPECT_EQ(satz(nachher, 1, core::kDrawRecordLaenge), satz(datei, 1, core::kDrawRecordLaenge));
    EXPECT_EQ(satz(nachher, 3, core::kDrawRecordLaenge), satz(datei, 3, core::kDrawRecordLaenge));
    // Lets pending events run so the closed window is gone before offen() is asked.
    QApplication::processEvents();
    EXPECT_FALSE(e.offen()); // a correction closes the window
}

// Switching the view reloads the boxes from the file: typed values are saved,
// dropped or kept as the user answers, never lost without a word.
namespace {
// The answer given to the question, whether the view must then have switched, and whether the
// typed quota must have been saved.
struct Antwort {
    const char* was;
    int antwort;
    bool gewechselt;
    bool gespeichert;
    friend void PrintTo(const Antwort& a, std::ostream* os) { *os << a.was; }
};
class Form2Ansichtswechsel : public Form2Test, public ::testing::WithParamInterface<Antwort> {};
} // namespace

TEST_P(Form2Ansichtswechsel, FragtNachGetipptenWerten)
{
    const Antwort& f = GetParam();
    const QString frage = QStringLiteral("Die eingegebenen Quoten sind noch nicht gespeichert.\r\n"
                                         "Wollen Sie sie vor dem Wechsel speichern ");
    starten(1, lottoZiehungen());
    const QByteArray ziehungenVorher = o.lesen(ziehungsDatei(1));
    Editor e;
    e.datum("10", "01", "2024");
    // Back and forth without typing: no question.
    e.klick(QStringLiteral("treff"));
    e.klick(QStringLiteral("treff"));
    EXPECT_TRUE(meldungen.liste.empty()) << meldungen.letzte().toStdString();

    e.rang(1)->setFocus(Qt::TabFocusReason);
    // Typed as key events into the focused box, as the user types.
    tippen("1234,5");
    e.rang(3)->setFocus(Qt::TabFocusReason); // leaving the box formats it
    // The answer the next question receives.
    meldungen.antwort = f.antwort;
    e.klick(QStringLiteral("treff"));
    ASSERT_EQ(meldungen.liste.size(), 1u);
    // The question offers yes, no and cancel.
    EXPECT_EQ(meldungen.liste[0], std::make_pair(int(platform::QuestionCancel), frage));
    ASSERT_TRUE(e.offen());
    EXPECT_EQ(e.kind<QAbstractButton>(QStringLiteral("treff"))->text(),
              f.gewechselt ? QStringLiteral("Quoten") : QStringLiteral("Treffer"));
    // After a switch the boxes show the winners of draw 3, none stored; after Cancel the typed
    // quota stays, already formatted.
    EXPECT_EQ(e.rang(1)->text(), f.gewechselt ? QString() : QStringLiteral("1.234,50 "));
    core::DrawRecord r = core::DrawRecord::decode(satz(o.lesen(ziehungsDatei(1)), 3, core::kDrawRecordLaenge));
    // Only "Ja" stores 1234.5 in slot 1 of draw 3; for the other answers the whole draws file is
    // unchanged.
    EXPECT_EQ(r.quotas[1], f.gespeichert ? euro(1234.5) : 0);
    if (!f.gespeichert) {
        EXPECT_EQ(o.lesen(ziehungsDatei(1)), ziehungenVorher);
    }
    if (!f.gewechselt)
        return;

    // The winners typed then are saved as before; the quotas stay as the answer left them.
    meldungen.antwort = platform::Yes;
    e.rang(2)->setText(QStringLiteral("3"));
    e.klick(QStringLiteral("speichern"));
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Wollen Sie diese Daten (Zahlen + Treffer) wirklich ändern "));
    // The winners of draw 3 are its third record.
    core::WinnersRecord w = core::WinnersRecord::decode(satz(o.lesen(trefferDatei(1)), 3, core::kWinnersRecordLaenge));
    EXPECT_EQ(w.winners[2], euro(3));
    r = core::DrawRecord::decode(satz(o.lesen(ziehungsDatei(1)), 3, core::kDrawRecordLaenge));
    // Saving winners leaves the quota as the answer left it.
    EXPECT_EQ(r.quotas[1], f.gespeichert ? euro(1234.5) : 0);
}

// Ja switches and saves, Nein switches without saving, Abbrechen does neither; each case is named
// after its answer.
INSTANTIATE_TEST_SUITE_P(Antworten, Form2Ansichtswechsel,
                         ::testing::Values(Antwort{"Ja", platform::Yes, true, true},
                                           Antwort{"Nein", platform::No, true, false},
                                           Antwort{"Abbrechen", platform::Cancel, false, false}),
                         [](const ::testing::TestParamInfo<Antwort>& i) { return std::string(i.param.was); });

TEST_F(Form2Aendern, GetippteGewinnerMitFehlerBleibenStehen)
{
    // Winners typed in the winners view: the question names them; a box that cannot
    // be saved keeps the window as it is after "Ja".
    starten(1, lottoZiehungen());
    const QByteArray trefferVorher = o.lesen(trefferDatei(1));
    Editor e;
    e.datum("07", "01", "2024");
    e.klick(QStringLiteral("treff"));
    // A decimal comma makes the winners count impossible to save.
    e.rang(2)->setText(QStringLiteral("1,5"));
    e.klick(QStringLiteral("treff"));
    // The question comes first, then the error shown when the save is refused.
    ASSERT_GE(meldungen.liste.size(), 2u);
    EXPECT_EQ(meldungen.liste[0].second, QStringLiteral("Die eingegebenen Treffer sind noch nicht gespeichert.\r\n"
                                                        "Wollen Sie sie vor dem Wechsel speichern "));
    EXPECT_EQ(meldungen.liste[1].first, int(platform::Error));
    // The window stays in the winners view with the refused text, and the winners file is
    // unchanged.
    EXPECT_EQ(e.kind<QAbstractButton>(QStringLiteral("treff"))->text(), QStringLiteral("Quoten"));
    EXPECT_EQ(e.rang(2)->text(), QStringLiteral("1,5"));
    EXPECT_EQ(o.lesen(trefferDatei(1)), trefferVorher);
}

TEST_F(Form2Aendern, GewinnerFuellenDieLueckeMitNullsaetzen)
{
    o.ziehungenSchreiben(1, lottoZiehungen());
    core::WinnersRecord erster;
    erster.winners[1] = euro(1);
    // Only the first draw has winners; draw 3's winners must leave a zero record for draw 2 in
    // between.
    o.schreiben(trefferDatei(1), erster.encode());
    o.starten();
    const QByteArray ziehungenVorher = o.lesen(ziehungsDatei(1));

    Editor e;
    e.datum("10", "01", "2024");
    e.klick(QStringLiteral("treff"));
    EXPECT_EQ(e.kind<QGroupBox>(QStringLiteral("Frame4"))->title(), QStringLiteral("Anzahl der Treffer "));
    EXPECT_EQ(e.kind<QAbstractButton>(QStringLiteral("treff"))->text(), QStringLiteral("Quoten"));
    // The jackpot box is off in the winners view.
    EXPECT_FALSE(e.aktiv(QStringLiteral("Check1")));
    EXPECT_TRUE(e.rang(1)->text().isEmpty());
    e.rang(2)->setText(QStringLiteral("3"));
    // The thousands point is accepted: "12.345 " is stored as 12345.
    e.rang(6)->setText(QStringLiteral("12.345 "));
    e.rang(8)->setText(QStringLiteral("100000"));
    e.klick(QStringLiteral("speichern"));
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Wollen Sie diese Daten (Zahlen + Treffer) wirklich ändern "));

    core::WinnersRecord dritter;
    dritter.winners[2] = euro(3);
    dritter.winners[6] = euro(12345);
    dritter.winners[8] = euro(100000);
    EXPECT_EQ(o.lesen(trefferDatei(1)), erster.encode() + core::WinnersRecord{}.encode() + dritter.encode());
    // Saving winners leaves the draws file untouched.
    EXPECT_EQ(o.lesen(ziehungsDatei(1)), ziehungenVorher);
}

TEST_F(Form2Aendern, EuroDreamsSlotsAchtUndNeunFolgenRentenUndGewinnern)
{
    core::DrawRecord r = testhilfe::ziehungSatz({QDate(2024, 1, 8), {3, 9, 14, 22, 31, 40, 2}});
    r.quotas[1] = euro(20000);
    r.quotas[2] = euro(2000);
    // Slots 8 and 9 are set to 1 euro so the test can see that the save recomputes them.
    r.quotas[8] = r.quotas[9] = euro(1); // stale
    o.schreiben(ziehungsDatei(4), r.encode());
    o.spielSetzen(4);
    o.starten();
    {
        Editor e;
        e.datum("08", "01", "2024");
        e.klick(QStringLiteral("treff"));
        e.rang(1)->setText(QStringLiteral("2"));
        e.rang(2)->setText(QStringLiteral("20"));
        e.klick(QStringLiteral("speichern"));
    }
    // The file holds one record, so the whole file decodes as that record.
    core::DrawRecord d = core::DrawRecord::decode(o.lesen(ziehungsDatei(4)));
    EXPECT_EQ(d.quotas[8], euro(7200000)); // 360 x 20,000
    EXPECT_EQ(d.quotas[9], euro(72000));   // 720 x 2,000 / 20
    core::WinnersRecord w = core::WinnersRecord::decode(o.lesen(trefferDatei(4)));
    EXPECT_EQ(w.winners[1], euro(2));
    EXPECT_EQ(w.winners[2], euro(20));
    {
        // A new rent is converted with the stored winners.
        Editor e;
        e.datum("08", "01", "2024");
        e.rang(1)->setText(QStringLiteral("30000"));
        e.klick(QStringLiteral("speichern"));
    }
    d = core::DrawRecord::decode(o.lesen(ziehungsDatei(4)));
    EXPECT_EQ(d.quotas[1], euro(30000));
    // 360 x 30,000 = 10,800,000; slot 9 stays at 72,000 because rank 2's quota and winners did not
    // change.
    EXPECT_EQ(d.quotas[8], euro(10800000));
    EXPECT_EQ(d.quotas[9], euro(72000));
}

// EuroDreams winners change the draw record's rents too: both records are stored
// or neither, whichever write the disk refuses, also when the winners fill a gap.
TEST_F(Form2Aendern, EuroDreamsGewinnerUndRenteGanzOderGarNicht)
{
    struct Fall {
        const char* was;
        bool ziehungen;         // the draws file's sync refused, else the winners file's
        bool rueckschreiben;    // the draws file refuses putting its old record back too
        int fehler;
    };
    const Fall faelle[] = {
        {"draws EIO", true, false, EIO},        {"draws ENOSPC", true, false, ENOSPC},
        {"winners EIO", false, false, EIO},     {"winners ENOSPC", false, false, ENOSPC},
        {"winners, no way back", false, true, EIO},
    };
    std::vector<Ziehung> z = {{QDate(2024, 1, 4), {1, 2, 3, 4, 5, 6, 1}},
                              {QDate(2024, 1, 8), {7, 8, 9, 10, 11, 12, 2}},
                              {QDate(2024, 1, 11), {13, 14, 15, 16, 17, 18, 3}}};
    core::DrawRecord dritte = testhilfe::ziehungSatz(z[2]);
    dritte.quotas[1] = euro(20000);
    dritte.quotas[2] = euro(2000);
    core::WinnersRecord erster;
    erster.winners[1] = euro(1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Closes the program's files so each round can rewrite them and start on them again.
        core::modul().dateienSchliessen();
        o.ziehungenSchreiben(4, z);
        // The third record is replaced with one that has rank 1 and rank 2 quotas, so entering its
        // winners changes its rents.
        o.schreiben(ziehungsDatei(4), o.lesen(ziehungsDatei(4)).left(2 * core::kDrawRecordLaenge) + dritte.encode());
        // Only the first draw has winners, so the save must also fill a gap record for draw 2.
        o.schreiben(trefferDatei(4), erster.encode()); // the winners of draw 3 fill a gap
        o.spielSetzen(4);
        o.starten();
        const QByteArray ziehungenVorher = o.lesen(ziehungsDatei(4));
        const QByteArray trefferVorher = o.lesen(trefferDatei(4));
        meldungen.liste.clear();

        Editor e;
        e.datum("11", "01", "2024");
        e.klick(QStringLiteral("treff"));
        e.rang(1)->setText(QStringLiteral("2"));
        e.rang(2)->setText(QStringLiteral("20"));
        const QString verweigert = f.ziehungen ? ziehungsDatei(4) : trefferDatei(4);
        // Only the refused file's first sync: its own restore goes through.
        int ziehungsSyncs = 0, verweigerteSyncs = 0;
        // Counts the data syncs. The refused file's first sync fails; with rueckschreiben, every
        // draws file sync after the first fails as well, so putting its old record back fails too.
        core::setSchrittNaht([&](core::Schritt s, const QString& pfad) {
            if (s != core::Schritt::DatenSichern)
                return 0;
            const bool ziehung = pfad.endsWith(ziehungsDatei(4)) && ++ziehungsSyncs > 1;
            if (pfad.endsWith(verweigert) && ++verweigerteSyncs == 1)
                return f.fehler;
            return ziehung && f.rueckschreiben ? f.fehler : 0;
        });
        // A refused write must end in a message, not in an exception leaving the click handler.
        EXPECT_NO_THROW(e.klick(QStringLiteral("speichern")));
        core::setSchrittNaht({});

        // The expected reason text, mapped from the errno as in the save test above.
        const QString grund = core::dateiFehlerText(f.fehler == ENOSPC ? QFileDevice::ResourceError : QFileDevice::WriteError);
        const QString text = meldungen.letzte();
        // The message names the refused file by its full path, then the reason.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die Daten konnten nicht gespeichert werden.\r\nSchreibfehler: ")
                                    + o.pfad(verweigert) + QStringLiteral(": ") + grund))
            << qPrintable(text);
        // In every case the winners file keeps its old bytes.
        EXPECT_TRUE(testhilfe::gleicheBytes(o.lesen(trefferDatei(4)), trefferVorher));
        const QString zurueck = QStringLiteral("; die alte Fassung von \"Zifferon_DR.dat\" konnte nicht wiederhergestellt werden");
        if (f.rueckschreiben) {
            // When the old draw record cannot be put back, the message says so; in the other cases
            // the draws file keeps its old bytes.
            EXPECT_TRUE(text.contains(zurueck)) << qPrintable(text);
        } else {
            EXPECT_FALSE(text.contains(zurueck)) << qPrintable(text);
            EXPECT_TRUE(testhilfe::gleicheBytes(o.lesen(ziehungsDatei(4)), ziehungenVorher));
        }
        // What the program holds is what the disk holds.
        EXPECT_EQ(core::modul().ziehungen.lesenAlles(), o.lesen(ziehungsDatei(4)));
        EXPECT_EQ(core::modul().treffer.lesenAlles(), o.lesen(trefferDatei(4)));
        ASSERT_TRUE(e.offen());
        // The typed winners stay in the box after the refusal.
        EXPECT_EQ(e.rang(2)->text(), QStringLiteral("20"));
    }
}

TEST_F(Form2Aendern, GeoeffnetVomZiehungsbrowser)
{
    starten(1, lottoZiehungen());
    // Registers the windows by name so fensterModal can open Form2.
    app::fensterlisteRegistrieren();
    ASSERT_TRUE(platform::fensterRegistriert(QStringLiteral("Form2")));
    // The draw browser's current draw, 07.01.2024, which the editor must open for correction.
    core::modul().anzeigeZiehung = 2;
    bool geprueft = false;
    {
        // Runs when a modal Form2 appears: checks the locked date and numbers and the disabled
        // deletion, then closes the window with "enden".
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<draws::Form2>(), [&](QWidget* w) {
            auto* label = w->findChild<QLabel*>(QStringLiteral("Label15"));
            auto* tage = w->findChild<QLineEdit*>(QStringLiteral("tage"));
            auto* jahr = w->findChild<QLineEdit*>(QStringLiteral("jahr"));
            auto* zah = w->findChild<QLabel*>(QStringLiteral("Zah_1"));
            auto* zahl = w->findChild<QAbstractButton*>(QStringLiteral("Zahl_2"));
            auto* loeschen = w->findChild<QAbstractButton*>(QStringLiteral("löschen"));
            auto* enden = w->findChild<QAbstractButton*>(QStringLiteral("enden"));
            ASSERT_TRUE(label && tage && jahr && zah && zahl && loeschen && enden) << qPrintable(w->objectName());
            EXPECT_EQ(label->text(), QStringLiteral(" ändern "));
            EXPECT_EQ(tage->text(), QStringLiteral("07"));
            EXPECT_EQ(jahr->text(), QStringLiteral("2024"));
            EXPECT_FALSE(tage->isEnabled());
            EXPECT_EQ(zah->text(), QStringLiteral("2"));
            EXPECT_FALSE(zahl->isEnabled());
            EXPECT_FALSE(loeschen->isEnabled());
            enden->click();
            geprueft = true;
        });
        platform::fensterModal(QStringLiteral("Form2"));
    }
    EXPECT_TRUE(geprueft);
    // The draw browser's current draw is still 2 after the editor closes.
    EXPECT_EQ(core::modul().anzeigeZiehung, 2); // the browser goes back to this draw
}

// --- dates that are refused --------------------------------------------------------------

namespace {
struct Ablehnung {
    const char* t;
    const char* m;
    const char* j;
    const char* meldung;
    // Prints the date of the case when a test fails.
    friend void PrintTo(const Ablehnung& a, std::ostream* os) { *os << a.t << "." << a.m << "." << a.j; }
};
class Form2Ablehnung : public Form2Test, public ::testing::WithParamInterface<Ablehnung> {};
} // namespace

TEST_P(Form2Ablehnung, BeendetNieDasProgramm)
{
    const Ablehnung& f = GetParam();
    starten(1, lottoZiehungen());
    bool beendet = false;
    // An ending of the program is recorded here instead of taking place.
    platform::setBeender([&](int) { beendet = true; });
    Editor e;
    e.datum(f.t, f.m, f.j);
    EXPECT_EQ(meldungen.letzte(), QString::fromUtf8(f.meldung)) << f.t << "." << f.m << "." << f.j;
    // Exactly one message per refused date.
    EXPECT_EQ(meldungen.liste.size(), 1u);
    EXPECT_FALSE(beendet);
    EXPECT_FALSE(platform::programmBeendet());
    // The form goes back to its empty state: date boxes open and empty, no mode, no save, no
    // number buttons.
    EXPECT_TRUE(e.box(QStringLiteral("tage"))->isEnabled());
    EXPECT_TRUE(e.box(QStringLiteral("tage"))->text().isEmpty());
    EXPECT_TRUE(e.text(QStringLiteral("Label15")).isEmpty());
    EXPECT_FALSE(e.aktiv(QStringLiteral("speichern")));
    EXPECT_FALSE(e.aktiv(QStringLiteral("Zahl_1")));
}

// Tuesday and Saturday are refused without the bonus round; 31.04 and 29.02.2023 do not exist;
// 1925 is refused; 31.12.2023 is stored nowhere and lies before the last draw of 10.01.2024.
INSTANTIATE_TEST_SUITE_P(
    Daten, Form2Ablehnung,
    ::testing::Values(Ablehnung{"09", "01", "2024", "falsche Datums-Eingabe (Dienstag) "},
                      Ablehnung{"13", "01", "2024", "falsche Datums-Eingabe (Samstag) "},
                      Ablehnung{"31", "04", "2024", "falsche Datums-Eingabe (31.04.2024) "},
                      Ablehnung{"29", "02", "2023", "falsche Datums-Eingabe (29.02.2023) "},
                      Ablehnung{"15", "03", "1925", "falsche Datums-Eingabe (15.03.1925) "},
                      Ablehnung{"31", "12", "2023",
                                "Eine neue Ziehung kann nur nach der letzten Ziehung vom Mittwoch, 10.01.2024 angelegt werden. "}),
    [](const ::testing::TestParamInfo<Ablehnung>& i) { return std::string("am") + i.param.t + i.param.m + i.param.j; });

TEST_F(Form2Datum, BonusRundeUndJahresgrenzeBeimTippen)
{
    starten(1, lottoZiehungen());
    Editor e;
    QLineEdit* jahr = e.box(QStringLiteral("jahr"));
    jahr->setText(QStringLiteral("2026"));
    // 2026 is more than one year after 2024, the last draw's year, so the box refuses it.
    EXPECT_TRUE(jahr->text().isEmpty()); // beyond the last draw's year + 1
    QLineEdit* tage = e.box(QStringLiteral("tage"));
    // Day 32 is refused the same way.
    tage->setText(QStringLiteral("32"));
    EXPECT_TRUE(tage->text().isEmpty());
    // Deleting is possible only while the day box is empty.
    EXPECT_TRUE(e.aktiv(QStringLiteral("löschen")));
    tage->setText(QStringLiteral("1"));
    EXPECT_FALSE(e.aktiv(QStringLiteral("löschen")));
    tage->clear();
    EXPECT_TRUE(e.aktiv(QStringLiteral("löschen")));

    // With the bonus round checked, Saturday 13.01.2024 is accepted, although it is refused
    // without it.
    e.kind<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
    e.datum("13", "01", "2024");
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(e.text(QStringLiteral("Label15")), QStringLiteral(" anlegen "));
    // Once the draw is in creation the bonus round box is locked.
    EXPECT_FALSE(e.aktiv(QStringLiteral("Check2")));
}

// --- keys ------------------------------------------------------------------------------------

TEST_F(Form2Tasten, DatumUndQuotenMitDerTastatur)
{
    starten(3, plusZiehung());
    Editor e;
    ASSERT_EQ(QApplication::focusWidget(), e.box(QStringLiteral("tage")));
    // The letter is dropped and the single digit is padded to "07".
    tippen("0x7");
    EXPECT_EQ(e.box(QStringLiteral("tage"))->text(), QStringLiteral("07"));
    // Return moves from day to month, and from month to year.
    taste(Qt::Key_Return);
    ASSERT_EQ(fokus(), e.box(QStringLiteral("monat")));
    tippen("01"); // replaces the month filled in on entry
    taste(Qt::Key_Return);
    ASSERT_EQ(fokus(), e.box(QStringLiteral("jahr")));
    tippen("2024");
    taste(Qt::Key_Return);
    EXPECT_EQ(e.text(QStringLiteral("Label15")), QStringLiteral(" anlegen "));
    EXPECT_EQ(e.text(QStringLiteral("Label9")), QStringLiteral("Sonntag"));

    e.zahlen({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(fokus(), e.rang(1));
    tippen("1234,5");
    // Return formats the quota and moves to the next visible row; Lotto Plus hides the even rows,
    // so row 1 goes to 3, 3 to 5 and 5 to 7.
    taste(Qt::Key_Return);
    EXPECT_EQ(e.rang(1)->text(), QStringLiteral("1.234,50 "));
    EXPECT_EQ(fokus(), e.rang(3));
    tippen("9a.9");
    // Letter and point are dropped from a quota typed with keys.
    EXPECT_EQ(e.rang(3)->text(), QStringLiteral("99"));
    taste(Qt::Key_Backspace);
    EXPECT_TRUE(e.rang(3)->text().isEmpty());
    taste(Qt::Key_Return);
    EXPECT_EQ(fokus(), e.rang(5));
    taste(Qt::Key_Return);
    EXPECT_EQ(fokus(), e.rang(7));
    // Up goes back one visible row.
    taste(Qt::Key_Up);
    EXPECT_EQ(fokus(), e.rang(5));
    taste(Qt::Key_Return);
    // Return in row 7 wraps round to row 1, and Up in row 1 stays there.
    taste(Qt::Key_Return);
    EXPECT_EQ(fokus(), e.rang(1));
    taste(Qt::Key_Up);
    EXPECT_EQ(fokus(), e.rang(1));
}

TEST_F(Form2Tasten, JackpotSperrtRangEinsInDerGewinneransicht)
{
    std::vector<Ziehung> z = lottoZiehungen();
    z[2].jackpot = true;
    starten(1, z);
    Editor e;
    e.datum("10", "01", "2024");
    EXPECT_TRUE(e.kind<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    e.klick(QStringLiteral("treff"));
    // With a jackpot, rank 1 has 0 winners and its box is locked, so the focus starts at row 2.
    EXPECT_EQ(e.rang(1)->text(), QStringLiteral("0"));
    EXPECT_FALSE(e.rang(1)->isEnabled());
    EXPECT_EQ(fokus(), e.rang(2));
    // Up from row 2 stays, since row 1 is locked.
    taste(Qt::Key_Up);
    EXPECT_EQ(fokus(), e.rang(2));
    e.rang(8)->setFocus(Qt::TabFocusReason);
    // Return from row 8 wraps round to row 2, passing over the locked row 1.
    taste(Qt::Key_Return);
    EXPECT_EQ(fokus(), e.rang(2));
    e.klick(QStringLiteral("treff")); // back to the quotas: row 1 is open again
    EXPECT_TRUE(e.rang(1)->isEnabled());
}

TEST_F(Form2Tasten, EuroMillionenBonusnummerNurMitZehnZiffern)
{
    starten(2, euroZiehung());
    Editor e;
    e.datum("12", "01", "2024");
    QLineEdit* bonus = e.box(QStringLiteral("Bonus"));
    bonus->setFocus(Qt::TabFocusReason);
    tippen("12345678901");
    // An eleventh digit is dropped.
    EXPECT_EQ(bonus->text(), QStringLiteral("1234567890"));
    taste(Qt::Key_Return);
    // Return formats the number and moves on to row 1.
    EXPECT_EQ(bonus->text(), QStringLiteral("123 456 7890"));
    EXPECT_EQ(fokus(), e.rang(1));
    bonus->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(bonus->text().isEmpty());
    tippen("123456789");
    taste(Qt::Key_Return);
    // Nine digits are too few: Return empties the box.
    EXPECT_TRUE(bonus->text().isEmpty());
    e.zahlen({1, 2, 3, 4, 5});
    e.sterne({1, 2});
    e.klick(QStringLiteral("speichern"));
    // An empty bonus box stores 0 in slot 14.
    EXPECT_EQ(core::DrawRecord::decode(satz(o.lesen(ziehungsDatei(2)), 2, core::kDrawRecordLaenge)).quotas[14], 0);
}

// --- deleting the last draws ----------------------------------------------------------------

namespace {
class Form2Loeschen : public Form2Test {
protected:
    // 100 draws of 6 aus 45 on every Wednesday and Sunday from 2023, winners for the
    // first 98, the program started; `ziehungen` and `treffer` keep both files as written.
    void hundertZiehungen()
    {
        std::vector<Ziehung> z;
        QByteArray t;
        // From Sunday 01.01.2023, each day that is a Wednesday (3) or Sunday (7) gets a draw until
        // there are 100.
        for (QDate d(2023, 1, 1); z.size() < 100; d = d.addDays(1)) {
            if (d.dayOfWeek() != 3 && d.dayOfWeek() != 7)
                continue;
            const int i = static_cast<int>(z.size());
            z.push_back({d, {i % 40 + 1, 41, 42, 43, 44, 45, i % 40 + 2}});
            core::WinnersRecord w;
            w.winners[1] = euro(i);
            // Draws 99 and 100 have no winners record.
            if (i < 98)
                t += w.encode();
        }
        o.ziehungenSchreiben(1, z);
        o.schreiben(trefferDatei(1), t);
        o.starten();
        ziehungen = o.lesen(ziehungsDatei(1));
        treffer = o.lesen(trefferDatei(1));
    }

    QByteArray ziehungen, treffer;
};
} // namespace

TEST_F(Form2Loeschen, DreiZiehungenAusBeidenDateien)
{
    hundertZiehungen();
    core::Module1& m = core::modul();
    // zeitraumSetzen(99, …) puts the start of the period at draw 99; after deleting three draws
    // that start is no longer among the draws left.
    m.zeitraumSetzen(99, m.zeitraumBis); // a period that lies beyond the draws left afterwards
    m.zeitraumListen();
    Editor e;
    QComboBox* anzahl = e.kind<QComboBox>(QStringLiteral("Combo1"));
    // With 100 draws the list offers 1 to 9; it cannot be edited, and index 2 picks 3 draws, as
    // the question says.
    EXPECT_EQ(anzahl->count(), 9);
    EXPECT_EQ(anzahl->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(anzahl->isEditable());
    anzahl->setCurrentIndex(2);
    e.klick(QStringLiteral("löschen"));
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Wollen Sie die letzte(n) 3 Ziehung(en) wirklich löschen "));

    // Both files are cut to 97 records; the winners file loses its last one as well.
    EXPECT_EQ(o.lesen(ziehungsDatei(1)), ziehungen.left(97 * core::kDrawRecordLaenge));
    EXPECT_EQ(o.lesen(trefferDatei(1)), treffer.left(97 * core::kWinnersRecordLaenge));
    EXPECT_EQ(m.anzahlZiehungen(), 97);
    EXPECT_EQ(m.treffer.anzahl(), 97);
    EXPECT_EQ(m.zeitraumBis, 97);
    // The period is kept inside the remaining draws, ending at 97.
    EXPECT_LE(m.zeitraumVon, m.zeitraumBis);
    EXPECT_GE(m.zeitraumVon, 1);
    EXPECT_EQ(m.anzahlAusgewaehlt(core::AllDraws), m.zeitraumBis - m.zeitraumVon + 1);
    const QDate letzte = core::DrawRecord::decode(satz(ziehungen, 97, core::kDrawRecordLaenge)).datum();
    EXPECT_EQ(e.text(QStringLiteral("Label6")).right(10), letzte.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(meldungen.anzahl(platform::Error), 0);

    // The editor goes on working on the shortened files.
    meldungen.liste.clear();
    // The next draw day after the new last draw: Wednesday + 4 gives Sunday, Sunday + 3 gives
    // Wednesday.
    const QDate naechste = letzte.addDays(letzte.dayOfWeek() == 3 ? 4 : 3);
    e.datum(qPrintable(naechste.toString(QStringLiteral("dd"))), qPrintable(naechste.toString(QStringLiteral("MM"))),
            qPrintable(naechste.toString(QStringLiteral("yyyy"))));
    EXPECT_EQ(e.text(QStringLiteral("Label15")), QStringLiteral(" anlegen ")) << qPrintable(meldungen.letzte());
}

TEST_F(Form2Loeschen, NurSovieleWieZiehungenDaSindUndAllesBisLeer)
{
    starten(1, {lottoZiehungen()[0], lottoZiehungen()[1]});
    Editor e;
    QComboBox* anzahl = e.kind<QComboBox>(QStringLiteral("Combo1"));
    // Only two entries, as many as there are draws.
    ASSERT_EQ(anzahl->count(), 2);
    anzahl->setCurrentIndex(1);
    // With "Nein" nothing is deleted.
    meldungen.antwort = platform::No;
    e.klick(QStringLiteral("löschen"));
    EXPECT_EQ(core::modul().anzahlZiehungen(), 2);
    meldungen.antwort = platform::Yes;
    e.klick(QStringLiteral("löschen"));
    EXPECT_TRUE(o.lesen(ziehungsDatei(1)).isEmpty());
    EXPECT_EQ(core::modul().zeitraumBis, 0);
    // With no draws left the list is empty and deleting is off.
    EXPECT_EQ(anzahl->count(), 0);
    EXPECT_FALSE(e.aktiv(QStringLiteral("löschen")));
    EXPECT_EQ(e.text(QStringLiteral("Label6")), QStringLiteral(" keine Ziehung gespeichert"));

    // An empty history is a normal state: the first draw can be entered.
    e.datum("03", "01", "2024");
    e.zahlen({1, 2, 3, 4, 5, 6, 7});
    e.klick(QStringLiteral("speichern"));
    EXPECT_EQ(o.lesen(ziehungsDatei(1)).size(), core::kDrawRecordLaenge);
    EXPECT_EQ(e.text(QStringLiteral("Label6")), QStringLiteral(" Mittwoch, 03.01.2024"));
}

TEST_F(Form2Loeschen, EinFehlerBeimSchreibenLaesstBeideDateienUnveraendert)
{
    hundertZiehungen();
    Editor e;
    e.kind<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);

    // As on a full disk: no file may grow beyond the new winners file (97 records),
    // so the winners could be replaced but the draws not.
    {
        const testhilfe::Dateigrenze voll(97 * core::kWinnersRecordLaenge + 100);
        e.klick(QStringLiteral("löschen"));
    }

    // Both files, the program's buffers, the period and the list are all as before the refused
    // deletion.
    EXPECT_EQ(o.lesen(ziehungsDatei(1)), ziehungen);
    EXPECT_EQ(o.lesen(trefferDatei(1)), treffer);
    core::Module1& m = core::modul();
    EXPECT_EQ(m.anzahlZiehungen(), 100);
    EXPECT_EQ(m.ziehungen.lesenAlles(), ziehungen);
    EXPECT_EQ(m.treffer.lesenAlles(), treffer);
    EXPECT_EQ(m.zeitraumBis, 100);
    EXPECT_TRUE(meldungen.letzte().startsWith(QStringLiteral("Die Ziehungen konnten nicht gelöscht werden.")))
        << qPrintable(meldungen.letzte());
    EXPECT_EQ(e.kind<QComboBox>(QStringLiteral("Combo1"))->count(), 9);

    // Once the disk has room again the same deletion goes through.
    e.kind<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    // Once the size limit is gone, the same choice deletes.
    e.klick(QStringLiteral("löschen"));
    EXPECT_EQ(o.lesen(ziehungsDatei(1)), ziehungen.left(97 * core::kDrawRecordLaenge));
}

// Both shorter files are in place, but the draws file cannot be opened again
// (gone right after the last rename): the click ends with a message that says
// the draws are deleted but cannot be opened, its reason and what to do, not
// with an exception, and the window shows the empty history.
TEST_F(Form2Loeschen, EineDateiDieSichNichtWiederOeffnenLaesstNenntDenGrund)
{
    hundertZiehungen();
    Editor e;
    e.kind<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    const QString pfad = o.pfad(ziehungsDatei(1));
    int ordnerSync = 0;
    core::setSchrittNaht([&](core::Schritt s, const QString&) {
        // Moves the draws file away after its shortened version is in place, so reopening it
        // fails.
        if (s == core::Schritt::OrdnerSichern && ++ordnerSync == 2) // the folder after the second rename
            QFile::rename(pfad, pfad + QStringLiteral(".weg"));
        return 0;
    });
    EXPECT_NO_THROW(e.klick(QStringLiteral("löschen")));
    core::setSchrittNaht({});
    EXPECT_EQ(meldungen.letzte().toStdString(),
              (QStringLiteral("Die Ziehungen sind gelöscht, die übrigen gespeichert, lassen sich aber nicht öffnen.\r\n"
                              "Datei nicht gefunden: ")
               + pfad
               + QStringLiteral(" \r\nPrüfen Sie, ob die genannte Datei vorhanden ist und Sie sie lesen und schreiben "
                                "dürfen, und starten Sie das Programm dann neu. "))
                  .toStdString());
    EXPECT_EQ(meldungen.anzahl(platform::Error), 1);
    // The moved file is the shortened one with 97 draws.
    EXPECT_EQ(o.lesen(ziehungsDatei(1) + QStringLiteral(".weg")), ziehungen.left(97 * core::kDrawRecordLaenge));
    // The program holds no draws and the window says the file is not open.
    EXPECT_EQ(core::modul().anzahlZiehungen(), 0);
    EXPECT_EQ(core::modul().zeitraumBis, 0);
    EXPECT_EQ(e.text(QStringLiteral("Label6")), QStringLiteral(" Ziehungsdatei nicht geöffnet"));
}

// The reopen after a deletion failed (the file gone, or its open refused while
// it is still on disk), so a file of the game stays closed and reads as empty.
// Every action on the pair then refuses with a message that names the closed
// file and what to do, and writes nothing: a second deletion (which would build
// the new winners file from the empty buffer and wipe every stored winner), a
// new draw, a correction; in editors opened before, the save and the switch to
// the winners.
TEST_F(Form2Loeschen, BeiGeschlossenerDateiNimmtDasFensterNichtsAnUndSchreibtNichts)
{
    struct Fall {
        const char* was;
        bool ziehungen; // else the winners file
        bool weg; // else its open is refused, the file still on disk
    };
    const Fall faelle[] = {
        {"draws file gone", true, true},
        {"winners file gone", false, true},
        {"draws file refused", true, false},
        {"winners file refused", false, false},
    };
    const QString kRat = QStringLiteral("\"%1\" ließ sich nach dem letzten Download oder Löschen von Ziehungen nicht "
                                        "wieder öffnen. Prüfen Sie, ob diese Datei vorhanden ist und Sie sie lesen und "
                                        "schreiben dürfen, und starten Sie das Programm dann neu. ");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        hundertZiehungen();
        const QString pfad = o.pfad(f.ziehungen ? ziehungsDatei(1) : trefferDatei(1));
        // Removes a file moved away in an earlier round.
        QFile::remove(pfad + QStringLiteral(".weg"));
        const QDate vorletzte = core::DrawRecord::decode(satz(ziehungen, 99, core::kDrawRecordLaenge)).datum();
        Editor frueher; // a correction of draw 99 taken before the files closed
        frueher.datum(qPrintable(vorletzte.toString(QStringLiteral("dd"))),
                      qPrintable(vorletzte.toString(QStringLiteral("MM"))),
                      qPrintable(vorletzte.toString(QStringLiteral("yyyy"))));
        ASSERT_EQ(frueher.text(QStringLiteral("Label15")), QStringLiteral(" ändern "));
        // Two weeks after draw 99, the same weekday: a valid date after the last draw once draw
        // 100 is deleted.
        const QDate neu = vorletzte.addDays(14);
        Editor angelegt; // a new draw begun before, its numbers not yet clicked
        angelegt.datum(qPrintable(neu.toString(QStringLiteral("dd"))), qPrintable(neu.toString(QStringLiteral("MM"))),
                       qPrintable(neu.toString(QStringLiteral("yyyy"))));
        ASSERT_EQ(angelegt.text(QStringLiteral("Label15")), QStringLiteral(" anlegen "));

        // The list's first entry deletes one draw.
        Editor e; // deletes the last draw; the file is not opened again
        int ordnerSync = 0;
        bool verweigert = false;
        // "Gone" cases move the file away after the second folder sync; "refused" cases fail the
        // first open of that path with EIO.
        core::setSchrittNaht([&](core::Schritt s, const QString& p) {
            if (f.weg && s == core::Schritt::OrdnerSichern && ++ordnerSync == 2) // after the second rename
                QFile::rename(pfad, pfad + QStringLiteral(".weg"));
            if (!f.weg && s == core::Schritt::Oeffnen && p == pfad && !verweigert) {
                verweigert = true;
                return EIO;
            }
            return 0;
        });
        e.klick(QStringLiteral("löschen"));
        core::setSchrittNaht({});
        ASSERT_EQ(meldungen.anzahl(platform::Error), 1) << qPrintable(meldungen.letzte());
        ASSERT_TRUE(meldungen.letzte().startsWith(
            QStringLiteral("Die Ziehungen sind gelöscht, die übrigen gespeichert, lassen sich aber nicht öffnen.")));
        const QByteArray zVorher = o.lesen(ziehungsDatei(1)), tVorher = o.lesen(trefferDatei(1));
        // "letzte Eingabe" never claims an empty history while the draws are on disk.
        EXPECT_EQ(e.text(QStringLiteral("Label6")),
                  f.ziehungen ? QStringLiteral(" Ziehungsdatei nicht geöffnet") : draws::letzteEingabeText(vorletzte));
        if (f.ziehungen) {
            Editor danach;
            EXPECT_EQ(danach.text(QStringLiteral("Label6")), QStringLiteral(" Ziehungsdatei nicht geöffnet"));
        }
        // What the first deletion left: 99 draws, the stored winners of the first 98.
        if (!f.weg || !f.ziehungen) {
            ASSERT_EQ(zVorher, ziehungen.left(99 * core::kDrawRecordLaenge));
        }
        if (!f.weg || f.ziehungen) {
            // The winners file is filled up to 99 records: the 98 stored ones plus a zero record.
            ASSERT_EQ(tVorher, treffer + core::WinnersRecord{}.encode());
        }
        const QString zu = (f.ziehungen ? QStringLiteral("Die Ziehungsdatei und die Gewinnerdatei dieses Spiels sind "
                                                         "nicht geöffnet: ")
                                        : QStringLiteral("Die Gewinnerdatei dieses Spiels ist nicht geöffnet: "))
            + kRat.arg(pfad);
        // Each refusal names the action, then the closed file and what to do, asks nothing, writes
        // neither file and leaves the file where it was.
        const auto verweigertMit = [&](const QString& was) {
            EXPECT_EQ(meldungen.letzte().toStdString(), (was + QStringLiteral("\r\n") + zu).toStdString());
            EXPECT_EQ(meldungen.anzahl(platform::Question), 1); // only the first deletion asked
            EXPECT_EQ(o.lesen(ziehungsDatei(1)), zVorher);
            EXPECT_EQ(o.lesen(trefferDatei(1)), tVorher);
            EXPECT_EQ(QFile::exists(pfad), !f.weg);
        };

        // The deletion again: refused before its question, not "deleted" over an empty buffer.
        EXPECT_TRUE(e.aktiv(QStringLiteral("löschen")));
        e.klick(QStringLiteral("löschen"));
        verweigertMit(QStringLiteral("Die Ziehungen konnten nicht gelöscht werden."));
        EXPECT_EQ(meldungen.anzahl(platform::Error), 2);

        // A new draw and a correction: the date is refused and stays typed.
        for (const QDate& d : {neu, vorletzte}) {
            e.datum(qPrintable(d.toString(QStringLiteral("dd"))), qPrintable(d.toString(QStringLiteral("MM"))),
                    qPrintable(d.toString(QStringLiteral("yyyy"))));
            verweigertMit(QStringLiteral("Die Ziehung kann nicht angelegt oder geändert werden."));
            EXPECT_EQ(e.box(QStringLiteral("tage"))->text(), d.toString(QStringLiteral("dd")));
            EXPECT_TRUE(e.text(QStringLiteral("Label15")).isEmpty());
            EXPECT_FALSE(e.aktiv(QStringLiteral("speichern")));
        }

        // The editors opened before: the save (not "fehlerhafte Eingabe": no input mends this) and the winners view.
        angelegt.klick(QStringLiteral("speichern"));
        verweigertMit(QStringLiteral("Die Daten konnten nicht gespeichert werden."));
        frueher.klick(QStringLiteral("treff"));
        verweigertMit(QStringLiteral("Die Ziehung kann nicht angelegt oder geändert werden."));
        // The refused switch leaves the window in the quotas view.
        EXPECT_EQ(frueher.kind<QAbstractButton>(QStringLiteral("treff"))->text(), QStringLiteral("Treffer"));
        frueher.klick(QStringLiteral("speichern"));
        verweigertMit(QStringLiteral("Die Daten konnten nicht gespeichert werden."));
        // Seven errors: the first deletion, the second deletion, two dates and three refusals in
        // the editors opened before.
        EXPECT_EQ(meldungen.anzahl(platform::Error), 7);
        // Cleared so each case starts counting from zero.
        meldungen.liste.clear();
    }
}

TEST_F(Form2Loeschen, AbgebrochenNachDemErsetzenDerGewinnerBleibtDasPaarLesbar)
{
    // A kill between the two replacements leaves the new (shorter) winners file
    // beside the old draws file: a pair the program starts with, and the
    // deletion repeated gives the same result.
    hundertZiehungen();
    // Closes the files and writes the shortened winners file directly, as a kill between the two
    // replacements would leave it.
    core::modul().dateienSchliessen();
    o.schreiben(trefferDatei(1), treffer.left(97 * core::kWinnersRecordLaenge));
    o.starten();
    // The program starts on the mixed pair with all 100 draws.
    EXPECT_EQ(core::modul().zeitraumBis, 100);
    Editor e;
    e.kind<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    // The deletion repeated ends with 97 records in both files.
    e.klick(QStringLiteral("löschen"));
    EXPECT_EQ(o.lesen(ziehungsDatei(1)), ziehungen.left(97 * core::kDrawRecordLaenge));
    EXPECT_EQ(o.lesen(trefferDatei(1)), treffer.left(97 * core::kWinnersRecordLaenge));
}

// --- the editor stays with its game and its file ------------------------------------------------

TEST_F(Form2Bindung, SpielwechselOderNeueZiehungsdateiVerweigernDasSpeichern)
{
    o.ziehungenSchreiben(1, lottoZiehungen());
    o.ziehungenSchreiben(3, plusZiehung());
    o.starten();
    core::Module1& m = core::modul();
    const QByteArray lotto = o.lesen(ziehungsDatei(1));
    const QByteArray plus = o.lesen(ziehungsDatei(3));
    {
        Editor e;
        e.datum("14", "01", "2024");
        e.zahlen({1, 2, 3, 4, 5, 6, 7});
        // The current game changes while the editor still holds a game 1 draw.
        m.spielWechseln(3);
        meldungen.liste.clear();
        e.klick(QStringLiteral("speichern"));
        // The save is refused without a question; neither game's file changes.
        EXPECT_EQ(meldungen.letzte(), core::StandardMessage::spielGewechselt);
        EXPECT_EQ(meldungen.anzahl(platform::Question), 0);
        EXPECT_EQ(o.lesen(ziehungsDatei(1)), lotto);
        EXPECT_EQ(o.lesen(ziehungsDatei(3)), plus);
        EXPECT_EQ(e.text(QStringLiteral("Zah_7")), QStringLiteral("7")); // nothing typed is lost
        e.klick(QStringLiteral("leer"));
        meldungen.liste.clear();
        // Deleting from the editor is refused the same way.
        e.klick(QStringLiteral("löschen"));
        EXPECT_EQ(meldungen.letzte(), core::StandardMessage::spielGewechselt);
        EXPECT_EQ(o.lesen(ziehungsDatei(3)), plus);
    }
    m.spielWechseln(1);
    {
        // Another window (the download) changed the draws file meanwhile.
        Editor e;
        e.datum("10", "01", "2024");
        // Writes a fourth draw behind the editor's back, as the download would.
        m.ziehungSchreiben(4, testhilfe::ziehungSatz({QDate(2024, 1, 14), {1, 2, 3, 4, 5, 6, 7}}));
        const QByteArray vorher = o.lesen(ziehungsDatei(1));
        meldungen.liste.clear();
        e.klick(QStringLiteral("speichern"));
        // The editor sees that the draws changed since it opened, refuses and stays open.
        EXPECT_TRUE(meldungen.letzte().startsWith(QStringLiteral("Die Ziehungen dieses Spiels wurden inzwischen geändert")));
        EXPECT_EQ(o.lesen(ziehungsDatei(1)), vorher);
        EXPECT_TRUE(e.offen());
    }
}

TEST_F(Form2Bindung, NummernknoepfeBleibenDieDesEigenenSpiels)
{
    // EuroMillionen has numbers up to 50, EuroDreams only up to 40: a switch to
    // EuroDreams must not take 41 to 50 from the EuroMillionen entry.
    o.ziehungenSchreiben(2, euroZiehung());
    o.ziehungenSchreiben(4, dreamsZiehung());
    o.spielSetzen(2);
    o.starten();
    const QByteArray euro = o.lesen(ziehungsDatei(2));
    Editor e;
    e.datum("12", "01", "2024");
    core::modul().spielWechseln(4);
    e.zahlen({3});
    // The buttons 41 to 50 stay on: the editor keeps EuroMillionen's numbers after the switch to
    // EuroDreams.
    for (int n = 41; n <= 50; ++n)
        EXPECT_TRUE(e.aktiv(QStringLiteral("Zahl_%1").arg(n))) << n;
    e.zahlen({50, 22, 7, 41});
    e.sterne({9, 4});
    // 50 is taken and shown as the fifth number.
    EXPECT_EQ(e.text(QStringLiteral("Zah_5")), QStringLiteral("50"));
    e.klick(QStringLiteral("speichern"));
    EXPECT_EQ(meldungen.letzte(), core::StandardMessage::spielGewechselt);
    EXPECT_EQ(o.lesen(ziehungsDatei(2)), euro);
}
