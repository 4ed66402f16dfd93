/*
 * The tests check how prices are read and written as text, then drive the Form6 price dialog
 * through the object names of its widgets and compare the parameter file's bytes before and after.
 * Each dialog test builds a TestOrdner, may set a game, calls starten, and only then opens the
 * dialog, because the boxes show the prices in force when it opens. Meldungen collects the
 * messages shown meanwhile. core::modul() holds the prices in force, so the tests check it as well
 * as the file. setSchrittNaht lets one test refuse a disk sync and must be cleared again
 * afterwards.
 */
#include "draws/form6.h"
#include "draws/preise.h"

#include "core/gameprofile.h"
#include "core/records.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "drawshilfe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <set>

using namespace drawshilfe;

namespace {

// Path of the parameter file inside the test folder; every dialog test reads it through
// TestOrdner::lesen and compares the bytes.
const QString kPar = QStringLiteral("/Zifferon.par");

TEST(PreisLesen, MitKommaAufZweiStellenGerundet)
{
    // Accepted inputs round to two places: "1,205" gives 1.21 and "0,004" gives 0.0. A dot works
    // like the comma, surrounding blanks are trimmed, and a bare ",5" reads as 0.5.
    const std::pair<const char*, float> gut[] = {
        {"1,20", 1.2f}, {"1,2", 1.2f}, {",5", 0.5f}, {"12", 12.0f}, {"1.20", 1.2f}, {" 2,5 ", 2.5f},
        {"1,205", 1.21f}, {"0,004", 0.0f}, {"12,50", 12.5f}};
    for (const auto& [text, wert] : gut) {
        const std::optional<float> p = draws::preisLesen(QString::fromUtf8(text));
        ASSERT_TRUE(p.has_value()) << text;
        EXPECT_FLOAT_EQ(*p, wert) << text;
    }
    // Each of these yields no value: empty or blank text, a lone comma, letters, two commas, a
    // trailing letter, nan and inf, and "9e99" or "-1e39", which lie beyond the range of float.
    for (const char* text : {"", "   ", ",", "abc", "1,2,3", "1a", "nan", "inf", "9e99", "-1e39"})
        EXPECT_FALSE(draws::preisLesen(QString::fromUtf8(text)).has_value()) << text;
    // preisText always writes two decimals with a comma, whether it is given a float or a double.
    EXPECT_EQ(draws::preisText(1.2f), QStringLiteral("1,20"));
    EXPECT_EQ(draws::preisText(0.0), QStringLiteral("0,00"));
    EXPECT_EQ(draws::preisText(12.5), QStringLiteral("12,50"));
}

// Finds the dialog's widgets by object name: the price boxes are Text1 to Text3.
struct Fenster {
    draws::Form6 f;
    QLineEdit* text(int i) { return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i)); }
    QLabel* label(const QString& name) { return f.findChild<QLabel*>(name); }
    // Uses isHidden rather than isVisible because most tests never show the dialog, and then
    // isVisible would be false for every widget; isHidden reflects only an explicit hide.
    bool sichtbar(const QString& name) { return !f.findChild<QWidget*>(name)->isHidden(); }
    void ok() { f.findChild<QPushButton*>(QStringLiteral("OK"))->click(); }
};

// Records count from 1 and have a fixed length, so record n starts at (n - 1) times
// kParameterRecordLaenge; record 3 starts two record lengths in.
core::ParameterRecord satzIn(const QByteArray& par, int n)
{
    return core::ParameterRecord::decode(
        QByteArrayView(par).sliced((n - 1) * core::kParameterRecordLaenge, core::kParameterRecordLaenge));
}

// Distinct content in every text field of the price records, so that a writer
// that touched more than its own fields would show in the bytes.
void textfelderFuellen(const testhilfe::TestOrdner& o)
{
    // Records 1, 2, 3, 4 and 6 are changed; record 3 keeps its textA, and only record 4 gets a
    // textE.
    QByteArray par = o.lesen(kPar);
    for (int n : {1, 2, 3, 4, 6}) {
        core::ParameterRecord r = satzIn(par, n);
        if (n != 3)
            core::feldSetzen(r.textA, QStringLiteral("A%1").arg(n));
        core::feldSetzen(r.textB, QStringLiteral("wsArt%1").arg(n));
        core::feldSetzen(r.textC, QStringLiteral("versionsNr%1").arg(n));
        core::feldSetzen(r.textD, QStringLiteral("D%1").arg(n));
        if (n == 4)
            core::feldSetzen(r.textE, QStringLiteral("1")); // noticeHidden
        // The encoded record replaces exactly its own span, so the records after it keep their
        // offsets.
        par.replace((n - 1) * core::kParameterRecordLaenge, core::kParameterRecordLaenge, r.encode());
    }
    o.schreiben(kPar, par);
}

// value1 (feld 1) or value2 (feld 2) of record n as stored.
float gespeichert(const QByteArray& par, int n, int feld)
{
    // Decodes the record fresh from the given bytes each time, so the same helper reads both the
    // before and the after image.
    const core::ParameterRecord r = satzIn(par, n);
    return feld == 1 ? r.value1 : r.value2;
}

// spiel is also the number of the record that holds that game's prices; tipp is the text the tip
// box shows before any edit.
struct PreisFall {
    int spiel;
    QString name;
    bool joker;       // Joker and TopTipp boxes shown
    QString tipp;     // what the tip price box shows
    // Gives gtest a short name for the case in failure output.
    friend void PrintTo(const PreisFall& f, std::ostream* os) { *os << "Spiel " << f.spiel; }
};

class Form6JeSpiel : public ::testing::TestWithParam<PreisFall> {};

// Each game edits its own record; only value1/value2 of it and value1 of record 6 change.
TEST_P(Form6JeSpiel, SchreibtNurDieEigenenPreisBytes)
{
    // The text fields are filled before starten and the game is set before it; vorher is read
    // after starten, so any byte that starten itself writes is not blamed on the dialog.
    const PreisFall p = GetParam();
    testhilfe::TestOrdner o;
    textfelderFuellen(o);
    o.spielSetzen(p.spiel);
    o.starten();
    Meldungen meldungen;
    core::Module1& m = core::modul();
    const QByteArray vorher = o.lesen(kPar);

    Fenster w;
    EXPECT_EQ(w.f.windowTitle(), QStringLiteral("ZIFFERON   [Preise]"));
    EXPECT_EQ(w.label(QStringLiteral("Label2"))->text(), p.name);
    EXPECT_EQ(w.text(1)->text(), p.tipp);
    EXPECT_TRUE(w.sichtbar(QStringLiteral("Text1")));
    // These three widgets belong to the Joker and TopTipp prices, so they show only where p.joker
    // is true, which is game 1 alone.
    for (const char* name : {"Text2", "Label3_1", "Text3"})
        EXPECT_EQ(w.sichtbar(QString::fromLatin1(name)), p.joker) << name;
    // Label3_2 also shows for game 3, where it carries the base price caption.
    EXPECT_EQ(w.sichtbar(QStringLiteral("Label3_2")), p.joker || p.spiel == 3);
    // Games 2 and 4 show the second picture in place of the first.
    const bool europa = p.spiel == 2 || p.spiel == 4;
    EXPECT_EQ(w.sichtbar(QStringLiteral("Picture1_1")), !europa);
    EXPECT_EQ(w.sichtbar(QStringLiteral("Picture1_2")), europa);

    // Three decimals on purpose: the stored value must come out rounded to 3.46.
    w.text(1)->setText(QStringLiteral("3,456"));
    if (p.joker) {
        w.text(2)->setText(QStringLiteral("0,7"));
        w.text(3)->setText(QStringLiteral("2,5"));
    }
    w.ok();
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(w.f.result(), QDialog::Accepted);

    const QByteArray nachher = o.lesen(kPar);
    const int satz = p.spiel; // Lotto Plus: its surcharge in record 3
    std::set<int> erlaubt;
    // Allowed bytes are the first eight of the game's record and the first four of record 6. A
    // change anywhere else, including the text fields filled above, fails with that byte's number.
    for (int i = 0; i < 8; ++i)
        erlaubt.insert(parameterByte(satz, i));
    for (int i = 0; i < 4; ++i)
        erlaubt.insert(parameterByte(6, i));
    for (int i : unterschiede(vorher, nachher))
        EXPECT_TRUE(erlaubt.count(i)) << "byte " << i << " changed";
    EXPECT_FLOAT_EQ(gespeichert(nachher, satz, 1), 3.46f);
    EXPECT_FLOAT_EQ(gespeichert(nachher, satz, 2), p.joker ? 0.7f : gespeichert(vorher, satz, 2));
    // Record 6 value1 holds the TopTipp price: 2.5 where it was typed, otherwise it must read 1.0.
    EXPECT_FLOAT_EQ(gespeichert(nachher, 6, 1), p.joker ? 2.5f : 1.0f);

    // The prices in force: Lotto Plus keeps those of 6 aus 45.
    EXPECT_FLOAT_EQ(m.tippPreis, p.spiel == 3 ? 1.2f : 3.46f);
    // For game 3 the Joker price in force stays 1.5; for the others it equals the stored value2 of
    // the game's record.
    EXPECT_FLOAT_EQ(m.jokerPreis, p.spiel == 3 ? 1.5f : gespeichert(nachher, satz, 2));

    // They survive a restart.
    m.dateienSchliessen();
    o.starten();
    EXPECT_FLOAT_EQ(m.tippPreis, p.spiel == 3 ? 1.2f : 3.46f);
    Fenster wieder;
    EXPECT_EQ(wieder.text(1)->text(), QStringLiteral("3,46"));
}

// Only game 1 has Joker boxes. The tipp column is the price each game shows before editing, and
// SpielName names each instance.
INSTANTIATE_TEST_SUITE_P(AlleSpiele, Form6JeSpiel,
                         ::testing::Values(PreisFall{1, "6 aus 45", true, "1,20"},
                                           PreisFall{2, "Euro Lotto", false, "2,50"},
                                           PreisFall{3, "LOTTO Plus", false, "0,50"},
                                           PreisFall{4, "EuroDreams", false, "2,50"}), SpielName());

// In game 3 the tip box holds only the surcharge, and the caption adds the 6 aus 45 price in
// force.
TEST(Form6, LottoPlusZeigtDenAufschlagUndDenGrundpreis)
{
    testhilfe::TestOrdner o;
    o.spielSetzen(3);
    o.starten();
    Fenster w;
    EXPECT_EQ(w.text(1)->text(), QStringLiteral("0,50"));
    EXPECT_EQ(w.label(QStringLiteral("Label3_0"))->text(), QStringLiteral("Tipp-Preis"));
    EXPECT_EQ(w.label(QStringLiteral("Label3_2"))->text(), QStringLiteral("plus Preis von 6 aus 45 (1,20)"));
}

// Game 2 hides the Joker box, yet OK still writes its value2 back rounded: 1.556 is stored as
// 1.56. The value is set through parameterAendern after start and before the dialog opens.
TEST(Form6, VersteckterJokerpreisWirdGerundetZurueckgeschrieben)
{
    testhilfe::TestOrdner o;
    o.spielSetzen(2);
    o.starten();
    core::modul().parameterAendern(2, [](core::ParameterRecord& r) { r.value2 = 1.556f; });
    Fenster w;
    w.ok();
    EXPECT_FLOAT_EQ(gespeichert(o.lesen(kPar), 2, 2), 1.56f);
}

// Text1 and Text2 take only digits and the comma, and drop Backspace, while Delete and overtyping
// a selection still edit. Every box holds four characters at most. "a.-1,x5" leaves "1,5"; typing
// "678" then adds only the 6, giving "1,56".
TEST(Form6, TastenfilterUndVierZeichen)
{
    testhilfe::TestOrdner o;
    o.starten();
    // A stored 12.5 gives the five-character "12,50", longer than a typed price may be.
    core::modul().parameterAendern(1, [](core::ParameterRecord& r) { r.value1 = 12.5f; });
    Fenster w;
    EXPECT_EQ(w.text(1)->text(), QStringLiteral("12,50")); // a longer stored price is shown in full

    QLineEdit* t1 = w.text(1);
    t1->clear();
    QTest::keyClicks(t1, QStringLiteral("a.-1,x5"));
    EXPECT_EQ(t1->text(), QStringLiteral("1,5"));
    QTest::keyClick(t1, Qt::Key_Backspace); // dropped too
    EXPECT_EQ(t1->text(), QStringLiteral("1,5"));
    QTest::keyClicks(t1, QStringLiteral("678"));
    EXPECT_EQ(t1->text(), QStringLiteral("1,56")); // four characters at most
    QTest::keyClick(t1, Qt::Key_Home);
    QTest::keyClick(t1, Qt::Key_Delete); // Delete still edits
    EXPECT_EQ(t1->text(), QStringLiteral(",56"));
    t1->selectAll();
    QTest::keyClicks(t1, QStringLiteral("9")); // overtyping a selection too
    EXPECT_EQ(t1->text(), QStringLiteral("9"));

    QLineEdit* t2 = w.text(2);
    t2->clear();
    QTest::keyClicks(t2, QStringLiteral("x2,-5"));
    EXPECT_EQ(t2->text(), QStringLiteral("2,5"));

    // Ctrl+A selects the whole price, so typing replaces it; as the platform sends it,
    // with the control character as its text, and as QTest sends it.
    QKeyEvent strgA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    // The event is sent straight to the box, as the platform delivers Ctrl+A with the control
    // character as its text; the whole "9" must end up selected.
    QCoreApplication::sendEvent(t1, &strgA);
    EXPECT_EQ(t1->selectedText(), QStringLiteral("9"));
    QTest::keyClicks(t1, QStringLiteral("3,1"));
    EXPECT_EQ(t1->text(), QStringLiteral("3,1"));
    // The same shortcut again, this time through QTest, on the second box.
    QTest::keyClick(t2, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(t2->selectedText(), QStringLiteral("2,5"));
    QTest::keyClicks(t2, QStringLiteral("4"));
    EXPECT_EQ(t2->text(), QStringLiteral("4"));

    QLineEdit* t3 = w.text(3); // no key filter, but four characters
    t3->clear();
    // Text3 lets letters and the dot through, but the fifth character is still cut: "ab.12" leaves
    // "ab.1". Backspace works here.
    QTest::keyClicks(t3, QStringLiteral("ab.12"));
    EXPECT_EQ(t3->text(), QStringLiteral("ab.1"));
    QTest::keyClick(t3, Qt::Key_Backspace);
    EXPECT_EQ(t3->text(), QStringLiteral("ab."));
}

TEST(Form6, LeererOderFalscherPreisWirdAbgelehntUndNichtsGeschrieben)
{
    struct Fall {
        int feld;
        const char* text;
    };
    // Each case puts an invalid text in one box, and a valid price in another box that must not be
    // stored either. Field 2 empty is refused like field 1 empty.
    const Fall faelle[] = {{1, ""}, {1, ","}, {2, ""}, {3, "ab"}, {3, "1,2,"}, {3, " "}, {3, "9e99"}};
    for (const Fall& fall : faelle) {
        // A fresh folder for each case, so a write left by one case cannot hide behind the next.
        testhilfe::TestOrdner o;
        o.starten();
        Meldungen meldungen;
        const QByteArray vorher = o.lesen(kPar);
        Fenster w;
        // Shown so that isVisible below can tell whether the dialog stayed open after OK.
        w.f.show();
        w.text(fall.feld)->setText(QString::fromUtf8(fall.text));
        w.text(fall.feld == 1 ? 2 : 1)->setText(QStringLiteral("9,99")); // a valid change beside it is not stored either
        w.ok();
        // Exactly one error, and it names the box by its caption in quotes.
        ASSERT_EQ(meldungen.liste.size(), 1u) << fall.feld << fall.text;
        EXPECT_EQ(meldungen.liste[0].first, platform::Error);
        EXPECT_TRUE(meldungen.liste[0].second.contains(fall.feld == 1 ? QStringLiteral("'Tipp-Preis'")
                                                      : fall.feld == 2 ? QStringLiteral("'Joker-Preis'")
                                                                       : QStringLiteral("'TopTipp'")))
            << meldungen.liste[0].second.toStdString();
        EXPECT_TRUE(w.f.isVisible()); // the dialog stays open
        EXPECT_EQ(o.lesen(kPar), vorher);
        // The price in force also stays at the tip price read at start, 1.2.
        EXPECT_FLOAT_EQ(core::modul().tippPreis, 1.2f);
    }
}

// The tip, Joker and TopTipp prices lie in two records: whichever sync the disk
// refuses, they are stored all together or not at all, never half.
TEST(Form6, VerweigertesSichernSpeichertAllePreiseOderKeinen)
{
    // The seam refuses the first sync in one pass and the second in the other. syncs counts only
    // DatenSichern steps, and every other step gets 0.
    for (int verweigert : {1, 2}) {
        SCOPED_TRACE(verweigert);
        testhilfe::TestOrdner o;
        o.starten();
        Meldungen meldungen;
        const QByteArray vorher = o.lesen(kPar);
        Fenster w;
        w.f.show();
        w.text(1)->setText(QStringLiteral("3,45"));
        w.text(2)->setText(QStringLiteral("0,7"));
        w.text(3)->setText(QStringLiteral("2,5"));
        int syncs = 0;
        core::setSchrittNaht([&](core::Schritt s, const QString&) {
            return s == core::Schritt::DatenSichern && ++syncs == verweigert ? EIO : 0;
        });
        w.ok();
        // Cleared at once, so the refusal cannot reach later tests.
        core::setSchrittNaht({});
        const QByteArray nachher = o.lesen(kPar);
        // Whether the new prices got through is judged by record 1's value1 alone. Either all
        // three prices are new and no message was shown, or the file is byte for byte unchanged
        // and the message begins with the fixed first line.
        const bool neu = gespeichert(nachher, 1, 1) == 3.45f;
        if (neu) {
            EXPECT_FLOAT_EQ(gespeichert(nachher, 1, 2), 0.7f);
            EXPECT_FLOAT_EQ(gespeichert(nachher, 6, 1), 2.5f);
            EXPECT_TRUE(meldungen.liste.empty()) << qPrintable(meldungen.letzte());
        } else {
            EXPECT_EQ(nachher, vorher);
            EXPECT_FLOAT_EQ(core::modul().tippPreis, 1.2f);
            EXPECT_TRUE(meldungen.letzte().startsWith(QStringLiteral("Die Preise konnten nicht gespeichert werden.\r\n")));
        }
    }
}

// reject closes the dialog as its close box does; the typed 5 must never reach the file.
TEST(Form6, SchliessfeldSpeichertNichts)
{
    testhilfe::TestOrdner o;
    o.starten();
    const QByteArray vorher = o.lesen(kPar);
    Fenster w;
    w.text(1)->setText(QStringLiteral("5"));
    w.f.reject();
    EXPECT_EQ(o.lesen(kPar), vorher);
}

// The game switches to 4 after the dialog has opened. vorher is read after the switch, so only the
// dialog's own writes are compared. OK then reports spielGewechselt and writes nothing.
TEST(Form6, NachSpielwechselWirdNichtsGeschrieben)
{
    testhilfe::TestOrdner o;
    o.starten();
    Meldungen meldungen;
    Fenster w;
    core::modul().spielWechseln(4);
    const QByteArray vorher = o.lesen(kPar);
    w.ok();
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_EQ(meldungen.liste[0].second, core::StandardMessage::spielGewechselt);
    EXPECT_EQ(o.lesen(kPar), vorher);
}

// Every game, with no draws written to the folder, still lets OK accept the unchanged prices.
TEST(Form6, OhneZiehungen)
{
    for (int spiel : core::kSpielNummern) {
        testhilfe::TestOrdner o;
        o.spielSetzen(spiel);
        o.starten();
        Fenster w;
        w.ok();
        EXPECT_EQ(w.f.result(), QDialog::Accepted) << spiel;
    }
}

} // namespace
