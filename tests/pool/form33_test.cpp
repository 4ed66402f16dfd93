/*
 * Exercises the pool::Form33 filter editor through a gtest fixture that closes the module's files,
 * writes a filter file and a zahlen.dat into a TestOrdner, opens the window and records every
 * message in a fresh testhilfe::Meldungen. Each test then types keys, presses Enter, Tab or
 * Backspace, moves the focus with the mouse reason or clicks buttons through QTest. It checks box
 * texts, where the focus ends, which buttons are enabled, the recorded messages and the bytes of
 * the written filter file. Boxes are reached by their object names "Text1_<k>". The module flag
 * ohneGezogene and the window registrations are shared global state, so TearDown puts both back.
 */
#include "pool/form33.h"

#include "attrappe.h"
#include "core/module1.h"
#include "core/routines.h"
#include "meldungen.h"
#include "pool/filter.h"
#include "testordner.h"
#include "fensterwarten.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

using testhilfe::TestOrdner;

namespace {

// The whole text is compared with EXPECT_EQ, so the trailing space is part of the expected
// message.
const QString kBankzahlFehler = QStringLiteral("die Bankzahl muss in den Spielzahlen enthalten sein ");

// Builds a FilterTexte keyed by entry number from UTF-8 literals; a repeated key keeps the last
// value because the assignment goes through operator[].
pool::FilterTexte texte(std::initializer_list<std::pair<int, const char*>> eintraege)
{
    pool::FilterTexte t;
    for (const auto& [k, v] : eintraege)
        t[k] = QString::fromUtf8(v);
    return t;
}

class Editor : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The window goes first, so it is destroyed before the module flag and the registrations
        // it may use are reset.
        f.reset();
        // Tests set this flag and it outlives the window, as OhneGezogeneSchalter shows, so
        // without this reset it would leak into the next test.
        core::modul().ohneGezogene = false;
        // Stand-ins registered by a test must not outlive what they refer to.
        for (const char* name : {"Form8", "Form23", "Form14", "Form26", "Form10", "Form15", "Form28", "Form18", "Form25",
                                 "Form17", "Form19", "Form46", "Form30", "Form37"})
            if (platform::fensterRegistriert(QString::fromLatin1(name)))
                testhilfe::attrappeRegistrieren(QString::fromLatin1(name));
    }

    // The order matters: the files are closed before the game changes, both files exist before the
    // window reads them, and the recorder exists before the window so messages raised while it is
    // built are caught. The default pool 3, 7, 40, 17, 12 is shown sorted as " 3, 7, 12, 17, 40,".
    // A failing ASSERT_TRUE here only leaves this helper, and the calling test goes on.
    void oeffnen(int spiel = 1, const pool::FilterTexte& filter = {}, const QByteArray& zahlen = "3\r\n7\r\n40\r\n17\r\n12\r\n")
    {
        core::modul().dateienSchliessen();
        o.spielSetzen(spiel);
        o.starten();
        o.schreiben(pool::filterDateiRelativ(spiel), pool::filterDateiInhalt(filter));
        o.schreiben(QStringLiteral("/Daten/") + QLatin1String(core::profil(spiel)->dataFolder) + QStringLiteral("/zahlen.dat"), zahlen);
        // Each call makes a new recorder, which is why meldungen is pointed at the new list right
        // away; the old pointer would dangle.
        aufzeichnung = std::make_unique<testhilfe::Meldungen>();
        meldungen = &aufzeichnung->liste;
        f = std::make_unique<pool::Form33>();
        f->show();
        ASSERT_TRUE(testhilfe::aktivAbwarten(f.get()));
    }
    // Returns nullptr for a number the window has no box for; tests dereference it without a
    // check.
    QLineEdit* box(int k) const { return f->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k)); }
    QPushButton* knopf(const QString& name) const { return f->findChild<QPushButton*>(name); }
    // The focus is set with the mouse reason first, so the leave checks of the box that had the
    // focus run before the keys arrive. keyClicks sends the keys to box(k) even when a check has
    // moved the focus elsewhere.
    void tippen(int k, const QString& text)
    {
        box(k)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box(k), text);
    }
    void taste(int k, Qt::Key t) { QTest::keyClick(box(k), t); }
    QWidget* fokus() const { return QApplication::focusWidget(); }
    QByteArray datei(int spiel = 1) const { return o.lesen(pool::filterDateiRelativ(spiel)); }
    // Only entries typed platform::Error count; questions such as the save prompt are recorded but
    // not counted.
    int fehlerMeldungen() const
    {
        int n = 0;
        for (const auto& m : *meldungen)
            n += m.first == platform::Error;
        return n;
    }

    TestOrdner o;
    std::unique_ptr<pool::Form33> f;
    std::unique_ptr<testhilfe::Meldungen> aufzeichnung;
    // Points into aufzeichnung and is valid only after oeffnen has run.
    std::vector<std::pair<int, QString>>* meldungen = nullptr;
};

} // namespace

TEST_F(Editor, OeffnetMitDateiHinweisenUndKnoepfen)
{
    // Set before opening, because the window reads the flag when it is built and shows Check1
    // checked.
    core::modul().ohneGezogene = true;
    // Entry 7 holds 50, above the 45 of game 1, entry 22 holds 7 and entry 29 holds 46; the checks
    // below show how the window clamps or drops each one on load.
    oeffnen(1, texte({{1, "7"}, {6, "3"}, {7, "50"}, {18, "N"}, {22, "7"}, {29, "46"}, {31, "12"}}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ZIFFERON   [Filter]     SPIEL: 6 aus 45"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(box(7)->text(), QStringLiteral("45")); // above the highest number
    EXPECT_EQ(box(18)->text(), QStringLiteral("N"));
    EXPECT_EQ(box(22)->text(), QString()); // at most 5 numbers per group of ten
    EXPECT_EQ(box(29)->text(), QString()); // width above 45
    EXPECT_EQ(box(31)->text(), QStringLiteral("12"));
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral(" 3, 7, 12, 17, 40,"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("(21-255)"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1_2"))->text(), QStringLiteral("(11-64)"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1_3"))->text(), QStringLiteral("(1-49)"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label100"))->text(), core::fussText());
    EXPECT_TRUE(f->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label4_14"))->text(), QStringLiteral("ohne bereits gezogene Tipps"));
    // Nothing has been cleared yet, so there is nothing to load back.
    EXPECT_FALSE(knopf(QStringLiteral("laden"))->isEnabled());
    for (const char* n : {"leeren", "prüfen", "beenden"})
        EXPECT_TRUE(knopf(QString::fromUtf8(n))->isEnabled()) << n;
    EXPECT_TRUE(box(16)->isVisibleTo(f.get()));
    EXPECT_EQ(box(6)->toolTip(), QStringLiteral("Statistik-Info"));
    EXPECT_TRUE(box(24)->toolTip().isEmpty());
    // Box 24 has the what's-this cursor but no tooltip, while box 25 keeps the normal text cursor.
    EXPECT_EQ(box(24)->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(box(25)->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(Editor, EuroMillionenUndEuroDreams)
{
    // Game 2 has 5 numbers per tip, so the "von" of 60 in box 14 is cut to 50 and the
    // sixth-position box 16 is hidden.
    oeffnen(2, texte({{14, "60"}, {16, "45"}}));
    // The ranges differ by game: game 1 shows (21-255), game 2 (15-240).
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("(15-240)"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1_2"))->text(), QStringLiteral("(8-59)"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1_3"))->text(), QStringLiteral("(1-36)"));
    EXPECT_EQ(box(14)->text(), QStringLiteral("50"));
    EXPECT_FALSE(box(16)->isVisibleTo(f.get()));
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("Frame8"))->isVisibleTo(f.get()));
    // An empty "von" of the fifth position sends Enter past the covered sixth row.
    taste(14, Qt::Key_Return);
    taste(14, Qt::Key_Return);
    // The box is emptied by clear() while it has the focus, so the third Enter sees an empty
    // "von".
    box(14)->setFocus(Qt::MouseFocusReason);
    box(14)->clear();
    taste(14, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(18));

    // The window is destroyed before the files are closed and game 4 is set up, in the same order
    // as in oeffnen.
    f.reset();
    core::modul().dateienSchliessen();
    o.spielSetzen(4);
    o.starten();
    o.schreiben(pool::filterDateiRelativ(4), pool::filterDateiInhalt(texte({{6, "60"}})));
    // The window is built but not shown; loading already happens at construction, so the 60 of
    // entry 6 shows as 40, the highest number of game 4.
    f = std::make_unique<pool::Form33>();
    EXPECT_EQ(box(6)->text(), QStringLiteral("40"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("(21-225)"));
}

// Typed keys per box: what the box holds afterwards.
TEST_F(Editor, TastenUndAenderungsregeln)
{
    // One case: which game, which box, the keys typed into the emptied box and the text expected
    // afterwards.
    struct Fall {
        int spiel;
        int box;
        const char* tippen;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {1, 22, "6", ""},   // taken by the keys, removed as above 5
        {1, 22, "7", ""},   // dropped
        {1, 22, "5", "5"},
        {2, 23, "6", ""},   // EuroMillionen: keys 0 to 5 only
        {2, 23, "5", "5"},
        {1, 23, "6", "6"},
        {1, 1, "a12", "12"},
        {1, 1, "123", "12"}, // two characters
        {1, 1, "99", "45"},
        {4, 1, "99", "40"},
        {1, 18, "j", "J"},
        {1, 18, "J", ""},   // upper-case keys are dropped
        {1, 19, "xn", "N"},
        {1, 20, "1234", "123"},
        {1, 28, "1", ""},   // a span of one number would reject every tip
        {1, 28, "2", "2"},
        {1, 29, "46", ""},
        {1, 29, "45", "45"},
        {1, 31, "50", ""},
        {1, 31, "49", "49"},
        {1, 30, "10", ""},
        {1, 26, "0", ""},
        {1, 33, "2", "2"},   // without a left maximum the left side is free
    };
    // Starts at 0, a game no case uses, so the first case always opens a window.
    int spiel = 0;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::string(c.tippen) + " in " + std::to_string(c.box));
        // A new window opens only when the game changes, so cases of one game share a window and
        // run in the listed order.
        if (c.spiel != spiel) {
            f.reset();
            oeffnen(c.spiel);
            spiel = c.spiel;
        }
        // Emptied first, so each case starts from an empty box and two-character limits count only
        // the new keys.
        box(c.box)->clear();
        tippen(c.box, QString::fromLatin1(c.tippen));
        EXPECT_EQ(box(c.box)->text(), QString::fromLatin1(c.ergebnis));
    }
    // Rule I keeps the focus in the box it emptied.
    tippen(29, QStringLiteral("46"));
    EXPECT_EQ(fokus(), box(29));
    // Left 3 allows only 3 more on the right.
    tippen(32, QStringLiteral("3"));
    // Box 33 still holds the 2 from the last case and is emptied so only the new key counts.
    box(33)->clear();
    tippen(33, QStringLiteral("2"));
    EXPECT_EQ(box(33)->text(), QString());
    tippen(33, QStringLiteral("3"));
    EXPECT_EQ(box(33)->text(), QStringLiteral("3"));
    // Backspace empties the whole box.
    box(20)->clear();
    // "123" fills box 20, so one Backspace removing all three characters shows that it clears the
    // box, not one character.
    tippen(20, QStringLiteral("123"));
    taste(20, Qt::Key_Backspace);
    EXPECT_EQ(box(20)->text(), QString());
}

// The one-digit boxes take the keys up to the game's numbers per tip. A higher key
// is dropped, so the value it would replace stays; the highest is taken (entry 22
// then removes a 6, above its 5), all without a message.
TEST_F(Editor, EinstelligeBoxenNehmenTastenBisZurZahlJeTipp)
{
    // The highest key each game accepts in the one-digit boxes: 5 for game 2, 6 for the others.
    const struct {
        int spiel;
        char hoechste;
    } spiele[] = {{1, '6'}, {2, '5'}, {3, '6'}, {4, '6'}};
    for (const auto& s : spiele) {
        f.reset();
        oeffnen(s.spiel);
        for (int k : {22, 23, 24, 25, 26, 27, 28, 32, 33}) {
            // Tries the highest key, the key one above it and '9', which lies above every game's
            // highest.
            for (const char t : {s.hoechste, static_cast<char>(s.hoechste + 1), '9'}) {
                SCOPED_TRACE(testing::Message() << "Spiel " << s.spiel << ", Box " << k << ", Taste " << t);
                // A preset "3" that is selected, so an accepted key replaces it and a dropped key
                // leaves it.
                box(k)->setText(QStringLiteral("3"));
                box(k)->setFocus(Qt::MouseFocusReason);
                box(k)->selectAll();
                QTest::keyClicks(box(k), QString(QLatin1Char(t)));
                // Worked cases: game 2 with key '6' keeps "3"; game 2 with key '5' gives "5"; game
                // 1 in box 22 with key '6' takes it and then empties the box, as 6 is above the 5
                // that box allows.
                const QString soll = t > s.hoechste ? QStringLiteral("3")
                                     : k == 22 && t > '5' ? QString()
                                                          : QString(QLatin1Char(t));
                EXPECT_EQ(box(k)->text(), soll);
            }
            box(k)->clear();
        }
        // Checked once per game, after every box and key of that game has been tried.
        EXPECT_EQ(meldungen->size(), 0u);
    }
}

TEST_F(Editor, KnoepfeFolgenDenFeldern)
{
    oeffnen(1);
    // After loading an empty file the buttons are enabled; the first change decides.
    EXPECT_TRUE(knopf(QStringLiteral("leeren"))->isEnabled());
    // Typing keeps the buttons enabled; it is the Backspace that empties the only filled box.
    tippen(22, QStringLiteral("3"));
    EXPECT_TRUE(knopf(QStringLiteral("prüfen"))->isEnabled());
    taste(22, Qt::Key_Backspace);
    // With every box empty, clearing and checking are disabled, while closing stays available.
    EXPECT_FALSE(knopf(QStringLiteral("leeren"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("prüfen"))->isEnabled());
    EXPECT_TRUE(knopf(QStringLiteral("beenden"))->isEnabled());
}

TEST_F(Editor, BankzahlenMuessenImPoolSeinEnterVerlassenSpeichern)
{
    oeffnen(1);
    // Enter on an empty banker goes to the first position.
    taste(1, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(6));
    tippen(1, QStringLiteral("7"));
    taste(1, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(2));
    EXPECT_EQ(fehlerMeldungen(), 0);

    // 8 is not in the pool 3, 7, 40, 17, 12, so Enter raises the banker error, empties the box and
    // keeps the focus there.
    tippen(2, QStringLiteral("8"));
    taste(2, Qt::Key_Return);
    EXPECT_EQ(fehlerMeldungen(), 1);
    EXPECT_EQ(meldungen->back().second, kBankzahlFehler);
    EXPECT_EQ(box(2)->text(), QString());
    EXPECT_EQ(fokus(), box(2));

    // Leaving by Tab or by the mouse runs the same check.
    tippen(2, QStringLiteral("9"));
    taste(2, Qt::Key_Tab);
    // The error count is cumulative across the test: the Enter, Tab and mouse checks give 1, 2 and
    // 3.
    EXPECT_EQ(fehlerMeldungen(), 2);
    EXPECT_EQ(box(2)->text(), QString());
    EXPECT_EQ(fokus(), box(2));
    tippen(2, QStringLiteral("8"));
    // Moving the focus away with the mouse reason triggers the check; the focus is pulled back to
    // box 2.
    box(20)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fehlerMeldungen(), 3);
    EXPECT_EQ(fokus(), box(2));

    // The same banker twice: removed on leaving, without a message.
    tippen(2, QStringLiteral("7"));
    taste(2, Qt::Key_Tab);
    EXPECT_EQ(box(2)->text(), QString());
    EXPECT_EQ(fokus(), box(2));
    EXPECT_EQ(fehlerMeldungen(), 3);

    // A value set without leaving the box is caught on save: nothing is written, the window stays.
    tippen(2, QStringLiteral("12"));
    // setText bypasses the key and leave handling, so only the check run by the close button can
    // catch 44.
    box(3)->setText(QStringLiteral("44"));
    // Taken before the click so the test can prove the file bytes did not change.
    const QByteArray vorher = datei();
    knopf(QStringLiteral("beenden"))->click();
    EXPECT_EQ(fehlerMeldungen(), 4);
    EXPECT_EQ(box(3)->text(), QString());
    EXPECT_EQ(datei(), vorher);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Editor, BankzahlenVonLinksUndNullen)
{
    oeffnen(1);
    // Box 1 is empty, so a click on a later banker box sends the focus to the first empty one from
    // the left.
    box(4)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fokus(), box(1));
    tippen(1, QStringLiteral("3"));
    box(4)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fokus(), box(2));

    // A single 0 is removed on leaving.
    tippen(2, QStringLiteral("0"));
    taste(2, Qt::Key_Tab);
    EXPECT_EQ(box(2)->text(), QString());
    // "00" reads as 0, no banker: it stays on leaving and saving, and nothing asks for it in the pool.
    tippen(2, QStringLiteral("00"));
    taste(2, Qt::Key_Tab);
    EXPECT_EQ(box(2)->text(), QStringLiteral("00"));
    EXPECT_EQ(fehlerMeldungen(), 0);
    // Saves directly; the entry is read back from the file to show "00" is stored as typed.
    ASSERT_EQ(f->speichern(), pool::Form33::Speichern::Gespeichert);
    EXPECT_EQ(fehlerMeldungen(), 0);
    EXPECT_EQ(pool::filterDateiLesen(o.pfad(pool::filterDateiRelativ(1))).texte[pool::banker2], QStringLiteral("00"));
    // The same rule for box 29: a single 0 is removed, "00" stays.
    tippen(29, QStringLiteral("0"));
    taste(29, Qt::Key_Tab);
    EXPECT_EQ(box(29)->text(), QString());
    tippen(29, QStringLiteral("00"));
    taste(29, Qt::Key_Tab);
    EXPECT_EQ(box(29)->text(), QStringLiteral("00"));
}

TEST_F(Editor, PositionenVonUndBis)
{
    oeffnen(1);
    // "von" 30, "bis" 20: leaving "bis" empties it and goes back to "von".
    tippen(6, QStringLiteral("30"));
    tippen(7, QStringLiteral("20"));
    taste(7, Qt::Key_Tab);
    EXPECT_EQ(box(7)->text(), QString());
    EXPECT_EQ(fokus(), box(6));
    // "von" without "bis": leaving "von" anywhere puts the focus into "bis" ...
    box(12)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fokus(), box(7));
    // ... and leaving the empty "bis" puts it back.
    box(12)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fokus(), box(6));
    // Position 1 now holds 30 to 40, so the focus can leave box 7.
    tippen(7, QStringLiteral("40"));
    // A "bis" is entered only after its "von".
    box(9)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fokus(), box(8));
    // Enter in an empty "von" skips its "bis".
    taste(8, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(10));
    // Leaves "von" 5 of this position without a "bis", which the next steps rely on.
    tippen(10, QStringLiteral("5"));
    taste(10, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(11));
    // Up arrow goes back one box; not from the first.
    QTest::keyClick(box(11), Qt::Key_Up);
    EXPECT_EQ(fokus(), box(10));
    box(1)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(fokus(), box(11)); // leaving "von" 5 without "bis"
    tippen(11, QStringLiteral("9"));
    // Box 11 now has 9, so the focus stays on box 1 and the Up key there has no earlier box to go
    // to.
    box(1)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box(1), Qt::Key_Up);
    EXPECT_EQ(fokus(), box(1));
}

TEST_F(Editor, SummeVonBis)
{
    oeffnen(1);
    // Game 1 has the lower bound 21, so 20 is removed; game 2 below accepts 15, its own lower
    // bound.
    tippen(20, QStringLiteral("20"));
    taste(20, Qt::Key_Return);
    EXPECT_EQ(box(20)->text(), QString()); // below 21
    EXPECT_EQ(fokus(), box(21));
    tippen(21, QStringLiteral("150"));
    taste(21, Qt::Key_Return);
    EXPECT_EQ(box(21)->text(), QString()); // no "von"
    EXPECT_EQ(fokus(), box(22));

    // With "von" 100, an empty "bis" cannot be left by Enter or Tab, and a "bis" of 90 below it is
    // removed.
    tippen(20, QStringLiteral("100"));
    taste(20, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(21));
    taste(21, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(21)); // an empty "bis" keeps the focus
    taste(21, Qt::Key_Tab);
    EXPECT_EQ(fokus(), box(21));
    tippen(21, QStringLiteral("90"));
    taste(21, Qt::Key_Return);
    EXPECT_EQ(box(21)->text(), QString());
    tippen(21, QStringLiteral("180"));
    taste(21, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(22));

    // Box 34 refuses 70 on leaving; the pair 20 and 50 is then accepted.
    tippen(34, QStringLiteral("70"));
    taste(34, Qt::Key_Tab);
    EXPECT_EQ(box(34)->text(), QString());
    tippen(34, QStringLiteral("20"));
    tippen(35, QStringLiteral("50"));
    taste(35, Qt::Key_Return);
    EXPECT_EQ(fokus(), box(35)); // the last box keeps the focus

    f.reset();
    // The window for game 2 replaces the game 1 one, with a new recorder.
    oeffnen(2);
    tippen(20, QStringLiteral("15"));
    taste(20, Qt::Key_Return);
    EXPECT_EQ(box(20)->text(), QStringLiteral("15"));
}

TEST_F(Editor, ZurueckSpeichertAufFrage)
{
    // Entry 22 holds 3 on load, so the saved file must keep it next to the typed values.
    oeffnen(1, texte({{22, "3"}}));
    const QByteArray vorher = datei();
    tippen(1, QStringLiteral("7"));
    // Lower-case "n" is typed and the file below holds upper-case "N".
    tippen(18, QStringLiteral("n"));
    tippen(20, QStringLiteral("100"));
    tippen(21, QStringLiteral("180"));

    // The recorder answers the save question with No: the window closes and the file stays as it
    // was.
    aufzeichnung->antwort = platform::No;
    knopf(QStringLiteral("beenden"))->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(meldungen->back().second, QStringLiteral("Kürzungen speichern "));
    EXPECT_EQ(datei(), vorher);

    // Shown again with the values still typed, so Yes saves them.
    f->show();
    aufzeichnung->antwort = platform::Yes;
    knopf(QStringLiteral("beenden"))->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(datei(), pool::filterDateiInhalt(texte({{1, "7"}, {18, "N"}, {20, "100"}, {21, "180"}, {22, "3"}})));
}

TEST_F(Editor, SpeichernVerweigertAnderesSpielUndMeldetSchreibfehler)
{
    oeffnen(1, texte({{22, "3"}}));
    const QByteArray vorher = datei();
    // Backspace empties the loaded 3 before 2 is typed.
    taste(22, Qt::Key_Backspace);
    tippen(22, QStringLiteral("2"));
    // The game changes while the window still edits game 1, so closing must write neither game's
    // file.
    core::modul().spielWechseln(2);
    knopf(QStringLiteral("beenden"))->click();
    EXPECT_EQ(meldungen->back().second, core::StandardMessage::spielGewechselt);
    EXPECT_EQ(datei(1), vorher);
    EXPECT_TRUE(datei(2).isEmpty());
    // Switched back so the second window opens on game 1.
    core::modul().spielWechseln(1);

    // A failed write is reported; the window stays open with its values.
    f = std::make_unique<pool::Form33>();
    f->show();
    ASSERT_TRUE(testhilfe::aktivAbwarten(f.get()));
    taste(22, Qt::Key_Backspace);
    tippen(22, QStringLiteral("4"));
    // Removing this folder of game 1 makes the write fail.
    ASSERT_TRUE(QDir(o.pfad(QStringLiteral("/Daten/AT"))).removeRecursively());
    knopf(QStringLiteral("beenden"))->click();
    EXPECT_TRUE(meldungen->back().second.startsWith(QStringLiteral("Der Filter konnte nicht gespeichert werden.")));
    EXPECT_TRUE(f->isVisible());
    // The typed 4 is kept, so nothing is lost by the failed write.
    EXPECT_EQ(box(22)->text(), QStringLiteral("4"));
}

TEST_F(Editor, LeerenUndLaden)
{
    const pool::FilterTexte gespeichert = texte({{1, "7"}, {22, "3"}, {35, "50"}});
    oeffnen(1, gespeichert);
    // No keeps the saved file; only the boxes are emptied.
    aufzeichnung->antwort = platform::No;
    knopf(QStringLiteral("leeren"))->click();
    EXPECT_EQ(meldungen->back().second, QStringLiteral("gespeicherte Filter auch löschen "));
    for (int k = 1; k <= 35; ++k)
        EXPECT_TRUE(box(k)->text().isEmpty()) << k;
    EXPECT_EQ(datei(), pool::filterDateiInhalt(gespeichert));
    EXPECT_TRUE(knopf(QStringLiteral("laden"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("leeren"))->isEnabled());
    EXPECT_FALSE(knopf(QStringLiteral("prüfen"))->isEnabled());
    EXPECT_EQ(fokus(), box(1));

    // Loading reads the file again, which still holds the saved values.
    knopf(QStringLiteral("laden"))->click();
    EXPECT_EQ(box(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(box(35)->text(), QStringLiteral("50"));
    EXPECT_FALSE(knopf(QStringLiteral("laden"))->isEnabled());

    // Yes also empties the file, so there is nothing to load afterwards.
    aufzeichnung->antwort = platform::Yes;
    knopf(QStringLiteral("leeren"))->click();
    EXPECT_EQ(datei(), pool::filterDateiInhalt({}));
    EXPECT_FALSE(knopf(QStringLiteral("laden"))->isEnabled());
}

TEST_F(Editor, OhneGezogeneSchalter)
{
    oeffnen(1);
    auto* check = f->findChild<QCheckBox*>(QStringLiteral("Check1"));
    auto* label = f->findChild<QLabel*>(QStringLiteral("Label4_14"));
    // TearDown reset the flag, so a new window starts unchecked.
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(label->text(), QStringLiteral("mit bereits gezogene Tipps"));
    check->click();
    EXPECT_TRUE(core::modul().ohneGezogene);
    EXPECT_EQ(label->text(), QStringLiteral("ohne bereits gezogene Tipps"));
    f.reset(); // stays after the window closed
    EXPECT_TRUE(core::modul().ohneGezogene);
    // The window is built but not shown; the box reads the flag left by the last one, so one click
    // turns it off.
    f = std::make_unique<pool::Form33>();
    f->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    EXPECT_FALSE(core::modul().ohneGezogene);
}

TEST_F(Editor, DoppelklickOeffnetDieStatistikUndLaedtNeu)
{
    oeffnen(1, texte({{22, "3"}}));
    QStringList geoeffnet;
    const QStringList namen = {"Form8", "Form23", "Form14", "Form26", "Form10", "Form15",
                               "Form28", "Form18", "Form25", "Form17", "Form19", "Form46"};
    // Each name records that it was opened; the lambdas refer to local geoeffnet, so TearDown must
    // drop them before it goes out of scope.
    for (const QString& name : namen)
        testhilfe::attrappeRegistrieren(name, [&geoeffnet, name] {
            geoeffnet << name;
            // Form10 writes 2 into perDecadeMax through filterUebernehmen, which lets the test see
            // that the editor reloads the file afterwards.
            if (name == QLatin1String("Form10")) {
                pool::FilterTexte vorschlag;
                vorschlag[pool::perDecadeMax] = QStringLiteral("2");
                pool::filterUebernehmen(vorschlag, core::modul().spielArt);
            }
        });
    tippen(1, QStringLiteral("40")); // not saved: the reload replaces it
    // Only visible boxes are double-clicked; in game 1 only some boxes open a window, and some
    // names come from more than one box.
    for (int k = 1; k <= 35; ++k) {
        if (!box(k)->isVisible())
            continue;
        QTest::mouseDClick(box(k), Qt::LeftButton);
    }
    EXPECT_EQ(geoeffnet, (QStringList{"Form8", "Form23", "Form14", "Form14", "Form26", "Form10", "Form15", "Form15",
                                      "Form28", "Form18", "Form25", "Form17", "Form19", "Form46", "Form26"}));
    // perDecadeMax is box 22; the 2 written by Form10 shows there, and the unsaved 40 in box 1 is
    // gone.
    EXPECT_EQ(box(22)->text(), QStringLiteral("2"));
    EXPECT_EQ(box(1)->text(), QString());
}

TEST_F(Editor, FiltertestUndSpielzahlen)
{
    oeffnen(1);
    QByteArray beimTest;
    // Copies the filter file at the moment Form37 opens, proving the check saves first.
    testhilfe::attrappeRegistrieren(QStringLiteral("Form37"), [&] { beimTest = datei(); });
    // Replaces the pool file, so the window must read it again after Form30 returns.
    testhilfe::attrappeRegistrieren(QStringLiteral("Form30"),
                                    [&] { o.schreiben(QStringLiteral("/Daten/AT/zahlen.dat"), "5\r\n1\r\n"); });
    tippen(27, QStringLiteral("2"));
    knopf(QStringLiteral("prüfen"))->click();
    EXPECT_EQ(beimTest, pool::filterDateiInhalt(texte({{27, "2"}})));

    knopf(QStringLiteral("Spielzahl"))->click();
    // The new pool 5, 1 is shown sorted.
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral(" 1, 5,"));
}

// The boxes after "max." stand in one column, "max. [ ] gleiche Einerstellen" included.
TEST_F(Editor, MaxBoxenUntereinander)
{
    for (int spiel : core::kSpielNummern) {
        oeffnen(spiel);
        // Lays out and processes pending events so the box positions are final before they are
        // mapped.
        f->layout()->activate();
        QCoreApplication::processEvents();
        // Every other "max." box must share the x coordinate of the perDecadeMax box.
        const int x = box(pool::perDecadeMax)->mapTo(f.get(), QPoint()).x();
        for (int k : {pool::alternatingMax, pool::evenRunMax, pool::oddRunMax, pool::lastDrawMax, pool::sameColumnMax,
                      pool::sameLastDigitMax, pool::leftSideMax})
            EXPECT_EQ(box(k)->mapTo(f.get(), QPoint()).x(), x) << "Spiel " << spiel << " Eintrag " << k;
        // Destroyed before the next game opens a new window.
        f.reset();
    }
}
