/*
 * Tests the draw-period dialog draws::Form4 by finding its scroll bars, radio buttons, push
 * buttons and labels by object name and driving them directly. A Dialog helper wraps a fresh Form4
 * and reads back the labels that show dates, row numbers and the count for each selection row.
 * Each test first prepares a test folder with a draw series and starts the core. Some tests then
 * commit a period through core::modul() with zeitraumSetzen followed by zeitraumListen before
 * opening the dialog, because the dialog opens bounded by that committed period. Checks compare
 * the dialog and the shared module fields after moving ends, clicking OK, rejecting or pressing
 * Command1.
 */
#include "draws/form4.h"

#include "app/fensterliste.h"
#include "core/datum.h"
#include "core/gameprofile.h"
#include "drawshilfe.h"
#include "platform/fenster.h"

#include "fensterwarten.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace drawshilfe;

namespace {

// Exact refusal text the dialog reports when the start would pass the end; the trailing space is
// part of it, so the comparison fails without it.
const QString kRefusal = QStringLiteral("Datum 'bis' muss größer sein als Datum 'von' ");

// Access to the controls of an open period dialog.
struct Dialog {
    // Each Dialog builds its own Form4, so every instance starts from whatever period and
    // selection the module holds at construction.
    draws::Form4 f;
    // Lookups go by objectName and return null for an unknown name, which the callers then
    // dereference, so a renamed control shows up as a crash rather than a failed expectation.
    QScrollBar* von() { return f.findChild<QScrollBar*>(QStringLiteral("VScroll1")); }
    QScrollBar* bis() { return f.findChild<QScrollBar*>(QStringLiteral("VScroll2")); }
    QLabel* label(const QString& name) { return f.findChild<QLabel*>(name); }
    QString text(const QString& name) { return label(name)->text(); }
    QRadioButton* wota(int c) { return f.findChild<QRadioButton*>(QStringLiteral("wota_%1").arg(c)); }
    QPushButton* knopf(const QString& name) { return f.findChild<QPushButton*>(name); }
    QGroupBox* rahmen(const QString& name) { return f.findChild<QGroupBox*>(name); }
    // Reads Label11_1 to Label11_5, one count per selection row in radio-button order; a row
    // without draws reads as a single space.
    QStringList zahlen()
    {
        QStringList z;
        for (int c = 1; c <= 5; ++c)
            z << text(QStringLiteral("Label11_%1").arg(c));
        return z;
    }
    // Uses isHidden rather than isVisible because the dialog is never shown here, and isVisible
    // would be false for every child while isHidden reflects only an explicit hide.
    bool sichtbar(const QString& name) { return !f.findChild<QWidget*>(name)->isHidden(); }
    // Moves both ends in the order that never puts the start after the end.
    void setzen(int v, int b)
    {
        // Raising the end first when the new start lies beyond the current end keeps start <= end
        // at every step, so the dialog never emits its refusal while a range is being set.
        if (v > bis()->value()) {
            bis()->setValue(b);
            von()->setValue(v);
        } else {
            von()->setValue(v);
            bis()->setValue(b);
        }
    }
};

// One row of the opening table: erster and zweiter are the labels of the two day rows, beide the
// label of the combined row, knopf the Command1 text, and zeilen34 whether rows 3 and 4 exist for
// the game.
struct OeffnenFall {
    int spiel;
    QString erster, zweiter, beide, knopf;
    bool zeilen34;
    QStringList zahlen; // all fixture draws
    // Lets gtest print only the game number for a failing parameter instead of dumping the whole
    // struct.
    friend void PrintTo(const OeffnenFall& f, std::ostream* os) { *os << "Spiel " << f.spiel; }
};

class Form4Oeffnen : public ::testing::TestWithParam<OeffnenFall> {};

TEST_P(Form4Oeffnen, ZeigtDenZeitraumUndDieZahlenJeAuswahl)
{
    const OeffnenFall p = GetParam();
    testhilfe::TestOrdner o;
    einrichten(o, p.spiel, tageFuer(p.spiel));
    const std::vector<QDate> tage = tageFuer(p.spiel);
    const int n = static_cast<int>(tage.size());
    Dialog d;

    EXPECT_EQ(d.f.windowTitle(), QStringLiteral("ZIFFERON         [Auswertungs-Zeitraum]"));
    EXPECT_EQ(d.rahmen(QStringLiteral("Frame1"))->title(),
              QStringLiteral("ZEITRAUM") + QString::fromUtf16(core::profil(p.spiel)->banner));
    EXPECT_EQ(d.rahmen(QStringLiteral("Frame4"))->title(), QStringLiteral("alle Ziehungen"));
    // Games 2 and 4 swap Picture1_1 for Picture1_2; the other games show Picture1_1.
    const bool europa = p.spiel == 2 || p.spiel == 4;
    EXPECT_EQ(d.sichtbar(QStringLiteral("Picture1_1")), !europa);
    EXPECT_EQ(d.sichtbar(QStringLiteral("Picture1_2")), europa);

    // A fresh dialog spans the whole committed range 1..n with both ends at its limits, and
    // Label15/Label16 show the row numbers of the ends.
    EXPECT_EQ(d.von()->minimum(), 1);
    EXPECT_EQ(d.von()->maximum(), n);
    EXPECT_EQ(d.von()->value(), 1);
    EXPECT_EQ(d.bis()->value(), n);
    EXPECT_EQ(d.text(QStringLiteral("Label3")), core::datumLang(tage.front()));
    EXPECT_EQ(d.text(QStringLiteral("Label4")), core::datumLang(tage.back()));
    EXPECT_EQ(d.text(QStringLiteral("Label15")), QStringLiteral("1"));
    EXPECT_EQ(d.text(QStringLiteral("Label16")), QString::number(n));
    EXPECT_EQ(d.text(QStringLiteral("Label7")), QString::number(n));
    EXPECT_EQ(d.text(QStringLiteral("Label10")), QString::number(n));
    // Row 5 (all draws) is the selection checked on opening.
    EXPECT_TRUE(d.wota(5)->isChecked());

    EXPECT_EQ(d.text(QStringLiteral("Label13")), p.erster);
    EXPECT_EQ(d.text(QStringLiteral("Label12")), p.zweiter);
    EXPECT_EQ(d.sichtbar(QStringLiteral("Label2")), p.zeilen34);
    // Label2 is only compared where it is shown; for games 2 and 4 beide is empty and unused.
    if (p.zeilen34) {
        EXPECT_EQ(d.text(QStringLiteral("Label2")), p.beide);
    }
    EXPECT_EQ(d.knopf(QStringLiteral("Command1"))->text(), p.knopf);
    for (const char* name : {"wota_3", "wota_4", "Label8_3", "Label8_4", "Label11_3", "Label11_4"})
        EXPECT_EQ(d.sichtbar(QString::fromLatin1(name)), p.zeilen34) << name;
    for (const char* name : {"wota_1", "wota_2", "wota_5", "Label8_0", "Label8_1", "Label8_2", "Label11_5"})
        EXPECT_TRUE(d.sichtbar(QString::fromLatin1(name))) << name;
    EXPECT_EQ(d.zahlen(), p.zahlen);
}

// For games 2 and 4 the hidden rows 3 and 4 read as a single space; for games 1 and 3 the six
// fixture draws split 2 + 2 into 4 day draws plus 2 bonus draws.
INSTANTIATE_TEST_SUITE_P(
    AlleSpiele, Form4Oeffnen,
    ::testing::Values(
        OeffnenFall{1, "Mittwoch", "Sonntag ", "Mi.+ So. ", "alle Ziehungen", true, {"2 ", "2 ", "4 ", "2 ", "6 "}},
        OeffnenFall{3, "Mittwoch", "Sonntag ", "Mi.+ So. ", "alle Ziehungen", true, {"2 ", "2 ", "4 ", "2 ", "6 "}},
        OeffnenFall{2, "Dienstag", "Freitag ", "", "ab Beginn in Österreich", false, {"2 ", "3 ", " ", " ", "5 "}},
        OeffnenFall{4, "Montag", "Donnerstag ", "", "alle Ziehungen", false, {"2 ", "3 ", " ", " ", "5 "}}), SpielName());

class Form4Test : public ::testing::Test {
protected:
    // Game 1 with six draws: rows 1 and 3 fall on Wednesdays, 2 and 5 on Sundays, and 4 and 6 are
    // the bonus draws, which gives all the counts below.
    void SetUp() override { einrichten(o, 1, oesterreichTage()); }
    testhilfe::TestOrdner o;
    // Records every message the code reports as a pair of kind and text, so tests can assert on
    // count and content.
    Meldungen meldungen;
};

TEST_F(Form4Test, EndenBewegenZaehltNeu)
{
    Dialog d;
    // One Wednesday draw: rows 1, 3 and 5 show 1, the others no digits.
    d.von()->setValue(3);
    d.bis()->setValue(3);
    EXPECT_EQ(d.text(QStringLiteral("Label3")), QStringLiteral("10.01.2024"));
    EXPECT_EQ(d.text(QStringLiteral("Label4")), QStringLiteral("10.01.2024"));
    EXPECT_EQ(d.text(QStringLiteral("Label15")), QStringLiteral("3"));
    EXPECT_EQ(d.text(QStringLiteral("Label16")), QStringLiteral("3"));
    EXPECT_EQ(d.text(QStringLiteral("Label7")), QStringLiteral("1"));
    // Label7 counts the range under the scroll bars, while Label10 still counts the committed
    // period 1..6.
    EXPECT_EQ(d.text(QStringLiteral("Label10")), QStringLiteral("6")); // the committed period
    EXPECT_EQ(d.zahlen(), QStringList({"1 ", " ", "1 ", " ", "1 "}));

    d.bis()->setValue(6); // Wed, Sat, Sun, Fri
    EXPECT_EQ(d.text(QStringLiteral("Label7")), QStringLiteral("4"));
    EXPECT_EQ(d.zahlen(), QStringList({"1 ", "1 ", "2 ", "2 ", "4 "}));
    EXPECT_TRUE(meldungen.liste.empty());
    // Moving the ends commits nothing.
    EXPECT_EQ(core::modul().zeitraumVon, 1);
    EXPECT_EQ(core::modul().zeitraumBis, 6);
}

TEST_F(Form4Test, AnfangNachEndeWirdAbgelehntUndSpringtZumZeitraum)
{
    Dialog d;
    d.bis()->setValue(4);
    // Setting start 5 against end 4 triggers the refusal synchronously inside setValue.
    d.von()->setValue(5); // past "bis"
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].first, platform::Error);
    EXPECT_EQ(meldungen.liste[0].second, kRefusal);
    // Both ends return to the committed period, not to where "bis" stood.
    EXPECT_EQ(d.von()->value(), 1);
    EXPECT_EQ(d.bis()->value(), 6);
    EXPECT_EQ(d.text(QStringLiteral("Label7")), QStringLiteral("6"));
    EXPECT_EQ(d.text(QStringLiteral("Label15")), QStringLiteral("1"));
    EXPECT_EQ(d.text(QStringLiteral("Label16")), QStringLiteral("6"));
    EXPECT_EQ(d.text(QStringLiteral("Label4")), QStringLiteral("19.01.2024"));
    EXPECT_EQ(d.zahlen(), QStringList({"2 ", "2 ", "4 ", "2 ", "6 "}));

    // The other way round, and against a committed narrower period.
    core::Module1& m = core::modul();
    // Committing 2..5 and rebuilding the lists is what the next Dialog opens against; rows 2..5
    // give 1 Wednesday, 2 Sundays, 3 day draws, 1 bonus draw and 4 in all.
    m.zeitraumSetzen(2, 5);
    m.zeitraumListen();
    Dialog e;
    e.von()->setValue(4);
    // Start 4 is still within end 5, so the refusal only comes when the end drops to 3, and both
    // ends snap back to 2..5.
    e.bis()->setValue(3);
    ASSERT_EQ(meldungen.liste.size(), 2u);
    EXPECT_EQ(e.von()->value(), 2);
    EXPECT_EQ(e.bis()->value(), 5);
    EXPECT_EQ(e.zahlen(), QStringList({"1 ", "2 ", "3 ", "1 ", "4 "}));
}

TEST_F(Form4Test, OkUebernimmtZeitraumUndAuswahl)
{
    core::Module1& m = core::modul();
    Dialog d;
    d.von()->setValue(2);
    d.bis()->setValue(5);
    // The selection reaches the module on click, while auswahlText keeps the old name until OK.
    d.wota(4)->click();
    EXPECT_EQ(m.ziehungsAuswahl, core::BonusDraws); // at once, before OK
    EXPECT_EQ(m.auswahlText, QStringLiteral("alle (inkl. Bonus)"));
    d.knopf(QStringLiteral("OK"))->click();
    EXPECT_EQ(d.f.result(), QDialog::Accepted);
    EXPECT_EQ(m.zeitraumVon, 2);
    EXPECT_EQ(m.zeitraumBis, 5);
    EXPECT_EQ(m.zeitraumText, QStringLiteral("07.01.2024  -  14.01.2024"));
    EXPECT_EQ(m.auswahlText, QStringLiteral("Bonus Ziehungen"));
    // One bonus draw (row 4) lies in 2..5.
    EXPECT_EQ(m.anzahlAusgewaehlt(), 1);
    EXPECT_EQ(m.ziehungsListen(1, core::BonusDraws), 4);
    // Index 0 pads the array so that erwartet[c] matches row c.
    const int erwartet[] = {0, 1, 2, 3, 1, 4};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(m.anzahlAusgewaehlt(c), erwartet[c]) << c;

    // The next opening is bounded by the committed period and shows its selection.
    Dialog e;
    // After OK the committed 2..5 becomes the scroll range, so the full series 1..6 can no longer
    // be reached from this dialog.
    EXPECT_EQ(e.von()->minimum(), 2);
    EXPECT_EQ(e.bis()->maximum(), 5);
    EXPECT_EQ(e.text(QStringLiteral("Label10")), QStringLiteral("4"));
    EXPECT_TRUE(e.wota(4)->isChecked());
    EXPECT_EQ(e.zahlen(), QStringList({"1 ", "2 ", "3 ", "1 ", "4 "}));
}

TEST_F(Form4Test, SchliessfeldBehaeltAuswahlAberNichtDenBereich)
{
    core::Module1& m = core::modul();
    const QString text = m.zeitraumText;
    Dialog d;
    d.von()->setValue(3);
    d.wota(1)->click();
    // reject() stands in for the close box; the moved start is dropped, but the selection clicked
    // earlier has already been written to the module.
    d.f.reject(); // the close box
    EXPECT_EQ(m.ziehungsAuswahl, core::FirstDrawDay);
    EXPECT_EQ(m.zeitraumVon, 1);
    EXPECT_EQ(m.zeitraumBis, 6);
    EXPECT_EQ(m.zeitraumText, text);
    EXPECT_EQ(m.auswahlText, QStringLiteral("alle (inkl. Bonus)")); // still the old selection's name
    // Two Wednesdays (rows 1 and 3) lie in the unchanged period 1..6.
    EXPECT_EQ(m.anzahlAusgewaehlt(), 2); // the new selection in the lists of the old period
}

TEST_F(Form4Test, ZeitraumKnopfFuehrtZumFestgelegtenZeitraumZurueck)
{
    core::Module1& m = core::modul();
    m.zeitraumSetzen(2, 5);
    m.zeitraumListen();
    Dialog d;
    d.von()->setValue(3);
    d.bis()->setValue(3);
    // Command1 for game 1 only resets the scroll bars to the committed 2..5 and recounts; it
    // neither commits nor refuses.
    d.knopf(QStringLiteral("Command1"))->click();
    EXPECT_EQ(d.von()->value(), 2);
    EXPECT_EQ(d.bis()->value(), 5);
    EXPECT_EQ(d.text(QStringLiteral("Label7")), QStringLiteral("4"));
    EXPECT_EQ(d.zahlen(), QStringList({"1 ", "2 ", "3 ", "1 ", "4 "}));
    EXPECT_EQ(m.zeitraumVon, 2); // the period itself is not changed
    EXPECT_EQ(m.zeitraumBis, 5);
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST(Form4Euro, AbBeginnInOesterreichUndZurueckZuAllen)
{
    testhilfe::TestOrdner o;
    einrichten(o, 2, euroReihe(40));
    Meldungen meldungen;
    core::Module1& m = core::modul();
    // Commits 38..40 so the lists at this point hold three draws, which the reject check below
    // still counts.
    m.zeitraumSetzen(38, m.zeitraumBis);
    m.zeitraumListen();
    Dialog d;
    QPushButton* knopf = d.knopf(QStringLiteral("Command1"));
    // The end is moved to 39 first, yet the button commits 35..40, so it takes the end from the
    // full series rather than from the scroll bar.
    d.bis()->setValue(39);
    knopf->click();
    EXPECT_EQ(m.zeitraumVon, 35); // at once
    EXPECT_EQ(m.zeitraumBis, 40);
    EXPECT_EQ(d.von()->minimum(), 35);
    EXPECT_EQ(d.bis()->minimum(), 35);
    EXPECT_EQ(d.von()->maximum(), 40);
    EXPECT_EQ(d.von()->value(), 35);
    EXPECT_EQ(d.bis()->value(), 40);
    // Index 34 is draw 35 in the zero-based vector.
    EXPECT_EQ(d.text(QStringLiteral("Label3")), core::datumLang(euroReihe(40)[34]));
    EXPECT_EQ(d.text(QStringLiteral("Label7")), QStringLiteral("6"));
    // 35..40 holds six draws in all.
    EXPECT_EQ(d.text(QStringLiteral("Label11_5")), QStringLiteral("6 "));
    EXPECT_EQ(knopf->text(), QStringLiteral("alle Ziehungen"));
    EXPECT_EQ(d.rahmen(QStringLiteral("Frame4"))->title(), QStringLiteral("ab Beginn in Österreich"));

    // The button toggles: its second click commits 1..40, and its text and the Frame4 title swap
    // back.
    knopf->click(); // all draws, at once
    EXPECT_EQ(m.zeitraumVon, 1);
    EXPECT_EQ(m.zeitraumBis, 40);
    EXPECT_EQ(d.von()->minimum(), 1);
    EXPECT_EQ(d.bis()->value(), 40);
    EXPECT_EQ(d.text(QStringLiteral("Label10")), QStringLiteral("40"));
    // Twenty of the 40 series draws fall in the first-day row.
    EXPECT_EQ(d.text(QStringLiteral("Label11_1")), QStringLiteral("20 "));
    EXPECT_EQ(knopf->text(), QStringLiteral("ab Beginn in Österreich"));
    EXPECT_EQ(d.rahmen(QStringLiteral("Frame4"))->title(), QStringLiteral("alle Ziehungen"));
    EXPECT_TRUE(meldungen.liste.empty());

    // The start stays in force without OK; the lists stay those of the last confirmed period.
    knopf->click();
    d.f.reject();
    EXPECT_EQ(m.zeitraumVon, 35);
    // The three draws of 38..40 committed before the dialog opened, because the button changes the
    // period but does not rebuild the lists.
    EXPECT_EQ(m.anzahlAusgewaehlt(), 3);

    // Moving "bis" below 35 first does not make the button refuse the range.
    m.zeitraumAlle();
    m.zeitraumListen();
    Dialog e;
    e.bis()->setValue(20);
    // With the end at 20 below 35, the button still neither refuses nor leaves the end at 20; it
    // returns the end to 40.
    e.knopf(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(e.bis()->value(), 40);
}

TEST(Form4Euro, AbBeginnTutNichtsWennDerZeitraumNichtSoWeitReicht)
{
    // Two cases where the committed end does not reach draw 35: a 34-draw series, and a 40-draw
    // series committed only up to 20.
    for (const auto& [anzahl, bis] : {std::pair{34, 34}, std::pair{40, 20}}) {
        testhilfe::TestOrdner o;
        einrichten(o, 2, euroReihe(anzahl));
        core::Module1& m = core::modul();
        m.zeitraumSetzen(m.zeitraumVon, bis);
        m.zeitraumListen();
        Dialog d;
        d.knopf(QStringLiteral("Command1"))->click();
        EXPECT_EQ(m.zeitraumVon, 1) << anzahl;
        EXPECT_EQ(m.zeitraumBis, bis);
        EXPECT_EQ(d.von()->minimum(), 1);
        EXPECT_EQ(d.von()->value(), 1);
        // The button text stays unchanged, and OK commits the unchanged period 1..bis.
        EXPECT_EQ(d.knopf(QStringLiteral("Command1"))->text(), QStringLiteral("ab Beginn in Österreich"));
        d.knopf(QStringLiteral("OK"))->click();
        EXPECT_EQ(m.zeitraumVon, 1);
        EXPECT_EQ(m.zeitraumBis, bis);
    }
}

TEST(Form4Leer, OhneZiehungenIstNichtsZuWaehlenUndOkAendertNichts)
{
    for (int spiel : core::kSpielNummern) {
        testhilfe::TestOrdner o;
        // Starts without writing any draws, so every game opens an empty period 1..0.
        o.spielSetzen(spiel);
        o.starten();
        Meldungen meldungen;
        core::Module1& m = core::modul();
        Dialog d;
        EXPECT_FALSE(d.von()->isEnabled());
        EXPECT_FALSE(d.bis()->isEnabled());
        EXPECT_FALSE(d.knopf(QStringLiteral("Command1"))->isEnabled());
        EXPECT_FALSE(d.wota(1)->isEnabled());
        EXPECT_EQ(d.text(QStringLiteral("Label7")), QStringLiteral("0"));
        EXPECT_EQ(d.text(QStringLiteral("Label3")), QString());
        // With no draws every control that could change the period is disabled and every count row
        // is blank.
        EXPECT_EQ(d.zahlen(), QStringList({" ", " ", " ", " ", " "}));
        d.knopf(QStringLiteral("Command1"))->click();
        // Clicking disabled buttons through click() still runs here, and the period stays 1..0
        // with the all-draws selection.
        d.knopf(QStringLiteral("OK"))->click();
        EXPECT_EQ(d.f.result(), QDialog::Accepted);
        EXPECT_EQ(m.zeitraumVon, 1);
        EXPECT_EQ(m.zeitraumBis, 0);
        EXPECT_EQ(m.ziehungsAuswahl, core::AllDraws);
        EXPECT_TRUE(m.zeitraumText.isEmpty());
        EXPECT_TRUE(meldungen.liste.empty());
    }
}

// How every caller uses the dialog: by name through the window directory, then
// reading the shared period.
TEST(Form4Verzeichnis, AufruferLesenDenNeuenZeitraum)
{
    testhilfe::TestOrdner o;
    einrichten(o, 1, oesterreichTage());
    // Registers Form4 under its name, so platform::fensterModal can open it the way callers do.
    app::fensterlisteRegistrieren();
    for (int runde = 0; runde < 2; ++runde) {
        bool bedient = false;
        {
            // The handler runs when a Form4 opens modally, sets 2..(5 - runde) with the
            // combined-days row and presses OK.
            testhilfe::ModalAntwort antwort(testhilfe::Erwartet::art<draws::Form4>(), [&](QWidget* m) {
                ASSERT_NE(qobject_cast<draws::Form4*>(m), nullptr) << qPrintable(m->objectName());
                auto* von = m->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
                auto* bis = m->findChild<QScrollBar*>(QStringLiteral("VScroll2"));
                auto* beide = m->findChild<QRadioButton*>(QStringLiteral("wota_3"));
                auto* ok = m->findChild<QPushButton*>(QStringLiteral("OK"));
                ASSERT_TRUE(von && bis && beide && ok);
                // Each opening starts afresh from the committed period.
                EXPECT_EQ(von->value(), runde == 0 ? 1 : 2);
                von->setValue(2);
                bis->setValue(5 - runde);
                beide->click();
                ok->click();
                bedient = true;
            });
            platform::fensterModal(QStringLiteral("Form4"));
        }
        ASSERT_TRUE(bedient);
        const core::Module1& m = core::modul();
        EXPECT_EQ(m.zeitraumVon, 2);
        EXPECT_EQ(m.zeitraumBis, 5 - runde);
        EXPECT_EQ(m.ziehungsAuswahl, core::BothDrawDays);
        EXPECT_EQ(m.auswahlText, QStringLiteral("Mi. + So. Ziehungen"));
        // Rows 2..5 hold a Sunday, a Wednesday and a Sunday, so 3 draws; 2..4 drops the last
        // Sunday, so 2.
        EXPECT_EQ(m.anzahlAusgewaehlt(), runde == 0 ? 3 : 2);
    }
    QApplication::processEvents(); // the finished dialogs are deleted
}

// The real 6 aus 45 history: narrowing the period gives the counts per selection
// that a plain count of the weekdays in the published results gives.
TEST(Form4Echt, ZahlenJeAuswahlWieDieVeroeffentlichtenZiehungen)
{
    const std::vector<testhilfe::Ziehung> echt = testhilfe::echteZiehungen(1);
    // The test depends on a results file that may be absent, so it skips instead of failing.
    if (echt.empty())
        GTEST_SKIP() << "no real draw results beside the project";
    testhilfe::TestOrdner o;
    o.ziehungenSchreiben(1, echt);
    o.starten();
    Meldungen meldungen;
    const int n = static_cast<int>(echt.size());
    // Counts the weekdays directly from the real results as an independent reference: Wednesday,
    // Sunday and every other weekday count as bonus, giving rows {mi, so, mi+so, bonus, all}.
    auto unabhaengig = [&](int von, int bis) {
        QStringList z;
        int mi = 0, so = 0, bonus = 0;
        for (int r = von; r <= bis; ++r) {
            const int qt = echt[r - 1].datum.dayOfWeek(); // Qt: 3 Wednesday, 7 Sunday
            (qt == 3 ? mi : qt == 7 ? so : bonus) += 1;
        }
        for (int c : {mi, so, mi + so, bonus, mi + so + bonus})
            z << (c == 0 ? QString() : QLocale(QLocale::German).toString(c)) + QStringLiteral(" ");
        return z;
    };
    Dialog d;
    EXPECT_EQ(d.zahlen(), unabhaengig(1, n));
    EXPECT_EQ(d.text(QStringLiteral("Label7")), QString::number(n));
    // Ranges across the change to two draw days in 1997 and across the Bonus draws from 2020.
    const std::pair<int, int> bereiche[] = {{1, 500}, {480, 700}, {2900, n}, {n - 200, n - 1}, {1234, 1234}};
    for (const auto& [von, bis] : bereiche) {
        // setzen avoids an unwanted refusal whenever the next range starts beyond the previous
        // end.
        d.setzen(von, bis);
        EXPECT_EQ(d.zahlen(), unabhaengig(von, bis)) << von << ".." << bis;
        // Label7 is the plain row count of the range, e.g. 1234..1234 gives 1.
        EXPECT_EQ(d.text(QStringLiteral("Label7")), QString::number(bis - von + 1));
    }
    d.setzen(2900, n);
    d.wota(4)->click();
    d.knopf(QStringLiteral("OK"))->click();
    const core::Module1& m = core::modul();
    // echt[2899] is draw 2900; the period text joins the two long dates with two spaces on each
    // side of the dash.
    EXPECT_EQ(m.zeitraumText, core::datumLang(echt[2899].datum) + QStringLiteral("  -  ") + core::datumLang(echt.back().datum));
    EXPECT_EQ(m.auswahlText, QStringLiteral("Bonus Ziehungen"));
    // Index 3 is the bonus row of the reference list, compared with the committed count plus its
    // trailing space.
    EXPECT_EQ(QString::number(m.anzahlAusgewaehlt()) + QStringLiteral(" "), unabhaengig(2900, n)[3]);
    EXPECT_TRUE(meldungen.liste.empty());
}

} // namespace
