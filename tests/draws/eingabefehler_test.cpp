// The draw editor's prize boxes: a refused entry says what is wrong and writes nothing.
#include "core/module1.h"
#include "core/records.h"
#include "draws/form2.h"
#include "draws/quotenraster.h"
#include "drawstest.h"
#include "fensterzugriff.h"
#include "testordner.h"
#include "fensterwarten.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace testhilfe;
using draws::BoxFehler;

namespace {

// Each row gives a text, whether it is read as a winners count (true) or as a quota, the error
// boxLesen must report and the value it must yield; every refused row expects 0. For example "2,5"
// is a valid quota of 2.5 but a refused winners count, because winners take no decimal comma.
TEST(BoxLesen, SaysWhyATextIsRefused)
{
    struct Fall {
        const char* text;
        bool gewinner;
        BoxFehler fehler;
        double wert;
    };
    const Fall faelle[] = {
        {"1.234,50 ", false, BoxFehler::Keiner, 1234.5},
        {"999.999.999.999,99", false, BoxFehler::Keiner, 999999999999.99},
        {"123456789012345", false, BoxFehler::ZuGross, 0},   // 15 digits
        {"1.000.000.000.000", false, BoxFehler::ZuGross, 0},
        {"123456789012345", true, BoxFehler::ZuGross, 0},
        {"1,2,3", false, BoxFehler::KeineZahl, 0},
        {"1,2,3", true, BoxFehler::KeineZahl, 0},
        {"12.345 ", true, BoxFehler::Keiner, 12345},
        {"2,5", true, BoxFehler::KeineGanzeZahl, 0},
        {"2,5", false, BoxFehler::Keiner, 2.5},
        {"", true, BoxFehler::Keiner, 0},
    };
    for (const Fall& f : faelle) {
        // The trace names both the text and the kind of box, because several texts such as "1,2,3"
        // appear once for each kind.
        SCOPED_TRACE(std::string(f.text) + (f.gewinner ? " (Gewinner)" : " (Quote)"));
        const draws::BoxEingabe e = draws::boxLesen(QString::fromUtf8(f.text), f.gewinner);
        // The enum is compared as int so that a mismatch prints as plain numbers.
        EXPECT_EQ(static_cast<int>(e.fehler), static_cast<int>(f.fehler));
        EXPECT_EQ(e.wert, core::wertZuCurrency(f.wert));
    }
    EXPECT_EQ(draws::boxFehlerText(BoxFehler::KeineZahl, QStringLiteral("3"), false),
              QStringLiteral("Die Eingabe in Rang 3 ist keine gültige Zahl. "));
}

// The editor on the second of three 6 aus 45 draws, ready for correction.
class Korrektur : public ::testing::Test {
protected:
    void SetUp() override
    {
        o_.ziehungenSchreiben(1, mittwochSonntag(3));
        o_.schreiben(kAT1, trefferBytes(3));
        o_.starten();
        // Form2's constructor opens on the draw held in anzeigeZiehung, here the second one. The
        // value is set back to 0 straight after construction.
        core::modul().anzeigeZiehung = 2;
        f_ = new draws::Form2;
        core::modul().anzeigeZiehung = 0;
        f_->show();
        f_->activateWindow();
        // A fatal check here ends the test if the window never becomes active, since the typed
        // keys would otherwise reach no box.
        ASSERT_TRUE(testhilfe::aktivAbwarten(f_));
        // Snapshots of both files taken after start; unveraendert compares the files against them.
        ziehungen_ = o_.lesen(kAT);
        treffer_ = o_.lesen(kAT1);
    }
    // f_ is a QPointer: if a saved correction has already deleted the window, data() is null and
    // deleting null does nothing.
    void TearDown() override { delete f_.data(); }
    QLineEdit* rang(int b) const { return f_->findChild<QLineEdit*>(draws::boxName(b)); }
    void klick(const char* name) const { testhilfe::klick(f_.data(), QString::fromUtf8(name)); }
    // Types into the box as the user does and leaves it with Tab.
    void tippen(int b, const char* text) const
    {
        QLineEdit* box = rang(b);
        // Selecting all and pressing Backspace empties the box, so the typed text replaces the old
        // value instead of adding to it.
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromUtf8(text));
        // Focus moves to another row (row 2, or row 1 when typing in row 1), so the box is left as
        // by Tab and formats or checks its text.
        rang(b == 1 ? 2 : 1)->setFocus(Qt::TabFocusReason);
    }
    void unveraendert() const
    {
        EXPECT_EQ(o_.lesen(kAT), ziehungen_);
        EXPECT_EQ(o_.lesen(kAT1), treffer_);
        EXPECT_TRUE(f_->isVisible()); // nothing typed is lost
    }

    TestOrdner o_;
    Meldungen meldungen_;
    QPointer<draws::Form2> f_; // a saved correction closes and deletes the window
    QByteArray ziehungen_, treffer_;
};

TEST_F(Korrektur, AFifteenDigitQuotaIsTooLarge)
{
    tippen(3, "123456789012345");
    EXPECT_EQ(rang(3)->text(), QStringLiteral("123456789012345"));
    klick("speichern");
    EXPECT_EQ(meldungen_.letzte(),
              QStringLiteral("Die Eingabe in Rang 3 ist zu groß: höchstens 999.999.999.999,99 Euro. "));
    // No question is asked: the refusal comes before the save confirmation.
    EXPECT_EQ(meldungen_.anzahl(platform::Question), 0);
    // Focus goes back to the refused box so the user can correct it there.
    EXPECT_TRUE(rang(3)->hasFocus());
    unveraendert();
}

TEST_F(Korrektur, WinnersWithADecimalCommaAreRefusedNotRounded)
{
    // "treff" switches the boxes to the winners view.
    klick("treff");
    tippen(4, "2,5");
    EXPECT_EQ(rang(4)->text(), QStringLiteral("2,5")); // not shown as 3
    klick("speichern");
    EXPECT_EQ(meldungen_.letzte(),
              QStringLiteral("Die Eingabe in Rang 4 ist keine ganze Zahl: Gewinner werden ohne Komma eingegeben. "));
    EXPECT_EQ(meldungen_.anzahl(platform::Question), 0);
    unveraendert();

    // Corrected to a whole number it is saved.
    tippen(4, "3");
    klick("speichern");
    // The one question is the save confirmation after the correction; the refused attempt asked
    // none.
    EXPECT_EQ(meldungen_.anzahl(platform::Question), 1);
    // Record 2 of the winners file (offset of one record length) belongs to the second draw;
    // boxSlot(1, 4) maps row 4 of game 1 to its slot.
    EXPECT_EQ(core::WinnersRecord::decode(o_.lesen(kAT1).mid(core::kWinnersRecordLaenge, core::kWinnersRecordLaenge))
                  .winners[draws::boxSlot(1, 4)],
              core::wertZuCurrency(3));
}

} // namespace
