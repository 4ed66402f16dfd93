/*
 * Drives the export window output::Form5 through its child widgets, found by object name, and
 * checks what it shows and what it writes. Each test first builds a program folder with
 * testhilfe::TestOrdner, then oeffnen sets the game, writes the draws, starts the module and opens
 * a fresh window through neu. testhilfe::Meldungen records every message the window shows and
 * supplies the answer given to its questions. The tests cover the game export as tag file (.pcs)
 * or text (.txt), the draws export, deletion with F2 and storing the prescribed values in
 * Zifferon.par on leaving. TearDown deletes the window and puts the plain Form4 dialog back, so no
 * test's replacement outlives it.
 */
#include "output/form5.h"

#include "app/fensterliste.h"
#include "app/form1.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/spieldatei.h"
#include "core/zufall.h"
#include "output/exporttext.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "ausgabehilfe.h"
#include "meldungen.h"
#include "fensterzugriff.h"
#include "testordner.h"
#include "fensterwarten.h"
#include "lesefaelle.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using ausgabehilfe::tipp;
using testhilfe::Ziehung;

namespace {

// Game numbers: AT is the game the window title calls "6 aus 45"; the tests treat EU, LP and DR as
// EuroMillionen, Lotto Plus and EuroDreams.
constexpr int AT = 1, EU = 2, LP = 3, DR = 4;

// Builds n tips that differ only in their sixth number, 6 + i % 30, so it runs from 6 to 35 and
// repeats after 30 tips; n = 2 gives 1..5,6 and 1..5,7, and n <= 0 gives an empty array.
QByteArray tipps(int n)
{
    QByteArray s;
    for (int i = 0; i < n; ++i)
        s += tipp({1, 2, 3, 4, 5, 6 + i % 30});
    return s;
}

// Three draws in date order, the second without the six-digit string; the newest, 10.01.2024,
// starts with 10 11, which the draws test looks for in the export.
std::vector<Ziehung> dreiZiehungen()
{
    return {{QDate(2024, 1, 3), {1, 2, 3, 10, 11, 12, 7}, QStringLiteral("123456")},
            {QDate(2024, 1, 7), {20, 21, 22, 23, 24, 25, 30}},
            {QDate(2024, 1, 10), {10, 11, 12, 13, 14, 15, 4}, QStringLiteral("001234")}};
}

// A period dialog that narrows the period to the last two draws and closes.
class Zeitraum2 : public QDialog {
public:
    // The zero timer fires only once the dialog's event loop runs, so accept ends the exec the
    // window starts; the end of the period stays and only its length becomes two draws.
    Zeitraum2()
    {
        QTimer::singleShot(0, this, [this] {
            core::modul().zeitraumSetzen(2, core::modul().zeitraumBis);
            core::modul().zeitraumListen();
            accept();
        });
    }
};

// Holds the program folder, the message recorder and the window; o is declared first, so it is
// built before and destroyed after the other members.
class Form5Test : public ::testing::Test {
protected:
    Form5Test() = default;
    // Lets a subclass place the program folder elsewhere, as Form5LesenTest does.
    explicit Form5Test(const QString& ort) : o(ort) {}
    testhilfe::TestOrdner o;
    testhilfe::Meldungen meldungen;
    // The QPointer turns null when the window is deleted by anyone, so the later delete f.data()
    // calls are then deletes of nullptr and do nothing.
    QPointer<output::Form5> f;

    void TearDown() override
    {
        delete f.data();
        // Tests swap in Zeitraum2 or a lambda that captures a test local by reference; resetting
        // the factory keeps a later test from calling a lambda whose local is gone.
        platform::fensterRegistrieren(QStringLiteral("Form4"), [] { return new QDialog; }, true);
    }

    // The order matters: game and draws go into the folder before starten reads them, and the
    // window comes last. Without draws none are written, so the game has no history.
    void oeffnen(int spiel, const std::vector<Ziehung>& ziehungen = {})
    {
        o.spielSetzen(spiel);
        if (!ziehungen.empty())
            o.ziehungenSchreiben(spiel, ziehungen);
        o.starten();
        neu();
    }
    // Deletes any earlier window first, so at most one Form5 from the fixture exists; showing it
    // lets focus, key and mouse events reach its children.
    void neu()
    {
        delete f.data();
        f = new output::Form5;
        f->show();
    }
    // Prescribed values that make a usable tag file.
    void vorgaben(const QString& vers = QStringLiteral("1.0"), const QString& ws = QStringLiteral("L12"))
    {
        box("Text3_1")->setText(vers);
        box("Text3_2")->setText(ws);
    }
    template <class T> T* kind(const char* name) const { return testhilfe::kind<T>(f.data(), QString::fromLatin1(name)); }
    QLabel* label(const char* n) const { return kind<QLabel>(n); }
    QLineEdit* box(const char* n) const { return kind<QLineEdit>(n); }
    QAbstractButton* knopf(const char* n) const { return kind<QAbstractButton>(n); }
    QListWidget* liste(const char* n) const { return kind<QListWidget>(n); }
    // isVisibleTo judges a child against the window itself, so a child the window hides reads
    // false even while the window is shown.
    bool sichtbar(const char* n) const { return kind<QWidget>(n)->isVisibleTo(f.data()); }
    QStringList eintraege(const char* n) const
    {
        QStringList l;
        for (int i = 0; i < liste(n)->count(); ++i)
            l << liste(n)->item(i)->text();
        return l;
    }
    // Returns the row of the entry whose text matches exactly, or -1 when there is none.
    int zeile(const char* n, const QString& text) const
    {
        const auto t = liste(n)->findItems(text, Qt::MatchExactly);
        return t.isEmpty() ? -1 : liste(n)->row(t.first());
    }
    // The single click picks the game and shows its tips and price; the double click then fixes it
    // as the one to export and sets the target path in Label9.
    void spielWaehlen(const QString& name)
    {
        f->list1Klick(zeile("List1", name));
        f->list1Doppelklick(zeile("List1", name));
    }
    // The tests index this file in records of 135 bytes per game, AT at 0 and EU at 135. Each
    // record holds wsArt at offset 8 + 30 and the version at 8 + 60, each 30 bytes padded with
    // spaces.
    QByteArray parameter() const { return o.lesen(QStringLiteral("/Zifferon.par")); }
};

TEST_F(Form5Test, OeffnenJeSpiel)
{
    // Game files of two games and export files in both folders; the window must list only the AT
    // ones, sorted by name.
    o.schreiben(QStringLiteral("/Spiele/AT_b.dat"), tipps(2));
    o.schreiben(QStringLiteral("/Spiele/AT_a.dat"), tipps(1));
    o.schreiben(QStringLiteral("/Spiele/EU_c.dat"), tipps(1));
    o.schreiben(QStringLiteral("/Export/Spiele/AT_b.pcs"), "x");
    o.schreiben(QStringLiteral("/Export/Spiele/AT_a.txt"), "x");
    o.schreiben(QStringLiteral("/Export/Spiele/EU_c.txt"), "x");
    o.schreiben(QStringLiteral("/Export/Ziehungen/AT_001-0003.txt"), "x");
    oeffnen(AT, dreiZiehungen());
    // The title names the game of the module, here the 6 aus 45 of AT.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ZIFFERON   [Datentransfer - Export]     SPIEL: 6 aus 45"));
    EXPECT_EQ(eintraege("List1"), (QStringList{"AT_a", "AT_b"}));
    EXPECT_EQ(eintraege("List2"), (QStringList{"AT_a.txt", "AT_b.pcs"}));
    EXPECT_TRUE(knopf("Option1_1")->isChecked());
    EXPECT_TRUE(knopf("Option3_3")->isChecked());
    EXPECT_TRUE(sichtbar("Frame9"));
    EXPECT_FALSE(sichtbar("Frame3"));
    EXPECT_FALSE(knopf("ok")->isEnabled());
    EXPECT_FALSE(knopf("Zeitraum")->isEnabled());
    EXPECT_TRUE(label("Label9")->text().isEmpty());
    EXPECT_TRUE(sichtbar("Check1"));
    EXPECT_FALSE(knopf("Check1")->isChecked());
    EXPECT_FALSE(sichtbar("Label8"));
    // Label10 counts the draws in the period: three, as written by dreiZiehungen.
    EXPECT_EQ(label("Label10")->text(), QStringLiteral("3"));
    EXPECT_EQ(label("Label2_6")->text(), core::modul().zeitraumText);
    EXPECT_EQ(label("Label100")->text(), core::fussText());
    // Text1_2 starts at 1 and Text1_5 starts empty; the tag file later shows the 1 as kundenNr.
    EXPECT_EQ(box("Text1_2")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("Text1_5")->text(), QString());

    // "Ziehungen" lists the draws exports.
    knopf("Option1_2")->click();
    EXPECT_EQ(eintraege("List2"), (QStringList{"AT_001-0003.txt"}));
    EXPECT_EQ(kind<QGroupBox>("Frame6")->title(), QStringLiteral("Export - Ziehungen"));
    // Back to "Spiele".
    knopf("Option1_1")->click();
    EXPECT_EQ(eintraege("List2"), (QStringList{"AT_a.txt", "AT_b.pcs"}));
    EXPECT_TRUE(knopf("Option3_3")->isChecked());
    EXPECT_TRUE(liste("List1")->isEnabled());
}

// The list holds only what an export writes: no A4-list PDF, no temporary file
// a broken write left ("AT_mid.txt.BuQjSo"), and F2 can delete none of them.
TEST_F(Form5Test, NurExportNamenInDerListe)
{
    o.schreiben(QStringLiteral("/Spiele/AT_a.dat"), tipps(1));
    // Of these only AT_a.txt and AT_b.pcs pass: a PDF, a .dat and names with a suffix after the
    // export extension are left out.
    for (const char* name : {"AT_a.txt", "AT_a.pdf", "AT_mid.txt.BuQjSo", "AT_b.pcs", "AT_b.pcs.Xy12Ab", "AT_c.dat"})
        o.schreiben(QStringLiteral("/Export/Spiele/") + QLatin1String(name), "x");
    // The draws folder lists .txt only, so AT_003-0001.pcs and the file with the trailing suffix
    // stay out.
    for (const char* name : {"AT_001-0003.txt", "AT_002-0004.txt.QwErTy", "AT_003-0001.pcs"})
        o.schreiben(QStringLiteral("/Export/Ziehungen/") + QLatin1String(name), "x");
    oeffnen(AT, dreiZiehungen());
    EXPECT_EQ(eintraege("List2"), (QStringList{"AT_a.txt", "AT_b.pcs"}));
    knopf("Option1_2")->click();
    EXPECT_EQ(eintraege("List2"), (QStringList{"AT_001-0003.txt"}));
    knopf("Option1_1")->click();
    // Row 0 is AT_a.txt; the recorder's default answer lets the deletion go ahead.
    liste("List2")->setCurrentRow(0);
    QTest::keyClick(liste("List2"), Qt::Key_F2);
    EXPECT_EQ(eintraege("List2"), (QStringList{"AT_b.pcs"}));
    // The PDF never showed in the list, so F2 could not reach it and it stays on disk.
    EXPECT_TRUE(QFile::exists(o.pfad(QStringLiteral("/Export/Spiele/AT_a.pdf"))));
}

TEST_F(Form5Test, SpielartenLottoPlusEuroMillionenEuroDreams)
{
    oeffnen(LP);
    // For Lotto Plus the box is ticked and locked, so its surcharge always counts.
    EXPECT_TRUE(knopf("Check1")->isChecked());
    EXPECT_FALSE(knopf("Check1")->isEnabled());
    // The Lotto Plus box stays ticked through both formats.
    knopf("Option3_2")->click();
    knopf("Option3_3")->click();
    EXPECT_TRUE(knopf("Check1")->isChecked());

    core::modul().spielWechseln(EU);
    neu();
    // EuroMillionen has no Lotto Plus box at all, in either format.
    EXPECT_FALSE(sichtbar("Check1"));
    EXPECT_FALSE(sichtbar("Label2_3"));
    knopf("Option3_2")->click();
    knopf("Option3_3")->click();
    EXPECT_FALSE(sichtbar("Check1"));

    core::modul().spielWechseln(DR);
    neu();
    // EuroDreams is text only: the tag format is disabled, and Frame3 with Label8's notice
    // replaces Frame9.
    EXPECT_TRUE(knopf("Option3_2")->isChecked());
    EXPECT_FALSE(knopf("Option3_3")->isEnabled());
    EXPECT_FALSE(label("Label3_2")->isEnabled());
    EXPECT_TRUE(sichtbar("Frame3"));
    EXPECT_FALSE(sichtbar("Frame9"));
    for (const char* n : {"Label8", "Label11", "Label13"})
        EXPECT_TRUE(sichtbar(n)) << n;
    EXPECT_EQ(label("Label8")->text(),
              QStringLiteral("Eine Direktüberspielung wird derzeit von der Lottogesellschaft nicht angeboten"));
    // Switching the export keeps EuroDreams in the text format.
    knopf("Option1_2")->click();
    knopf("Option1_1")->click();
    EXPECT_TRUE(knopf("Option3_2")->isChecked());
    EXPECT_FALSE(knopf("Option3_3")->isEnabled());
}

// The arrow keys choose the game they highlight, as a click does.
TEST_F(Form5Test, PfeiltastenWaehlenDasSpiel)
{
    o.schreiben(QStringLiteral("/Spiele/AT_a.dat"), tipps(1));
    o.schreiben(QStringLiteral("/Spiele/AT_b.dat"), tipps(2));
    oeffnen(AT);
    QListWidget* l = liste("List1");
    // Waits until the window is really shown, so the mouse click hits the item's rectangle.
    ASSERT_TRUE(testhilfe::sichtbarAbwarten(f.data()));
    l->setFocus();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    // Label5 shows the tip count with a leading space.
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 1 Tipps"));
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(l->currentItem()->text(), QStringLiteral("AT_b"));
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 2 Tipps"));
    QTest::keyClick(l, Qt::Key_Up);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 1 Tipps"));
}

TEST_F(Form5Test, SpielAlsTagDateiUndAlsTextDannDoppelt)
{
    // Two six-number tips; their numbers come back in the expected file contents below.
    o.schreiben(QStringLiteral("/Spiele/AT_gezogen.dat"), tipp({1, 2, 3, 4, 5, 6}) + tipp({7, 12, 19, 23, 40, 45}));
    oeffnen(AT);
    f->list1Klick(zeile("List1", QStringLiteral("AT_gezogen")));
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 2 Tipps"));
    // Two tips at 1.20 each make 2,40; the value uses a comma and two spaces before the euro sign.
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("2,40  €"));
    vorgaben();
    f->list1Doppelklick(zeile("List1", QStringLiteral("AT_gezogen")));
    // The double click sets the target before OK: the game's name with .pcs in the Spiele export
    // folder.
    EXPECT_EQ(label("Label9")->text(), o.pfad(QStringLiteral("/Export/Spiele/AT_gezogen.pcs")));
    // The game and the settings are fixed now.
    for (const char* n : {"Text1_2", "Text1_6", "Check1", "Option3_2", "Option3_3", "List1"})
        EXPECT_FALSE(kind<QWidget>(n)->isEnabled()) << n;
    EXPECT_TRUE(box("Text3_2")->isEnabled());
    knopf("ok")->click();
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Datei wurde erfolgreich kopiert "));
    // Lines end in CRLF and each tip lists its numbers as two digits joined by commas. kundenNr is
    // the 1 from Text1_2, tnDauer is 1 and lottoPlus 0, since the box is unticked.
    EXPECT_EQ(o.lesen(QStringLiteral("/Export/Spiele/AT_gezogen.pcs")),
              "<oelg>\r\n<versionsNr>1.0</versionsNr>\r\n<kundenNr>1</kundenNr>\r\n<spielID>1</spielID>\r\n"
              "<wsArt>L12</wsArt>\r\n<tnDauer>1</tnDauer>\r\n<lottoPlus>0</lottoPlus>\r\n<schein>\r\n"
              "<lottoTipp>01,02,03,04,05,06</lottoTipp>\r\n<lottoTipp>07,12,19,23,40,45</lottoTipp>\r\n"
              "</schein>\r\n</oelg>\r\n");
    EXPECT_EQ(eintraege("List2"), (QStringList{"AT_gezogen.pcs"}));
    // After a successful export the window allows no second export or change of kind.
    for (const char* n : {"ok", "Option1_1", "Option1_2", "Zeitraum"})
        EXPECT_FALSE(knopf(n)->isEnabled()) << n;

    // The same game as text in a window opened anew.
    meldungen.antwort = platform::No;
    f->close();
    neu();
    knopf("Option3_2")->click();
    spielWaehlen(QStringLiteral("AT_gezogen"));
    knopf("ok")->click();
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Datei wurde erfolgreich kopiert "));
    EXPECT_EQ(o.lesen(QStringLiteral("/Export/Spiele/AT_gezogen.txt")),
              "     SPIEL: 6 aus 45     AT_gezogen\r\n" + QByteArray(50, '-') + "\r\n"
              "Tipp 1        01   02   03   04   05   06\r\n"
              "Tipp 2        07   12   19   23   40   45\r\n");

    // A second export in the same format is a duplicate: message, window left, nothing written.
    f->close();
    // An existing file of the same name counts as a duplicate, whatever it holds.
    o.schreiben(QStringLiteral("/Export/Spiele/AT_gezogen.txt"), "alt");
    neu();
    knopf("Option3_2")->click();
    spielWaehlen(QStringLiteral("AT_gezogen"));
    // The change to wsArt makes leaving ask, which is the second message expected below.
    box("Text3_2")->setText(QStringLiteral("neu"));
    const std::size_t vorher = meldungen.liste.size();
    knopf("ok")->click();
    ASSERT_EQ(meldungen.liste.size(), vorher + 2);
    EXPECT_EQ(meldungen.liste[vorher].second, QStringLiteral("Dieses Spiel ist bereits vorhanden. "));
    // Leaving asks for the changed prescribed value.
    EXPECT_EQ(meldungen.liste[vorher + 1].first, platform::Question);
    // After the duplicate message the window closes without writing, and the old file keeps "alt".
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(o.lesen(QStringLiteral("/Export/Spiele/AT_gezogen.txt")), "alt");
}

TEST_F(Form5Test, ZiehungenDerPeriodeNeuesteZuerst)
{
    oeffnen(AT, dreiZiehungen());
    // Seeding the random source fixes the three-digit number in the name; seeding it the same way
    // again later reproduces that number.
    core::zufallSetzen(7);
    knopf("Option1_2")->click();
    // In the draws export the game list is off and only the text format is offered.
    EXPECT_FALSE(liste("List1")->isEnabled());
    EXPECT_FALSE(sichtbar("Frame9"));
    EXPECT_TRUE(sichtbar("Frame3"));
    EXPECT_TRUE(knopf("Option3_2")->isChecked());
    EXPECT_FALSE(knopf("Option3_3")->isEnabled());
    EXPECT_TRUE(knopf("Zeitraum")->isEnabled());
    EXPECT_TRUE(knopf("ok")->isEnabled());
    const QString name = f->zielName();
    // The name is the game prefix, three digits and the number of draws, four digits wide:
    // AT_nnn-0003.txt for three draws.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^AT_\\d{3}-0003\\.txt$")).match(name).hasMatch()) << name.toStdString();
    EXPECT_EQ(label("Label9")->text(), o.pfad(QStringLiteral("/Export/Ziehungen/") + name));
    knopf("ok")->click();
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Datei wurde erfolgreich kopiert "));
    auto& m = core::modul();
    EXPECT_EQ(o.lesen(QStringLiteral("/Export/Ziehungen/") + name),
              output::ziehungenText(AT, 1, 3, [&m](int i) { return m.ziehungLesen(i); }));
    EXPECT_TRUE(o.lesen(QStringLiteral("/Export/Ziehungen/") + name).contains("10.01.2024   10  11"));
    EXPECT_EQ(eintraege("List2"), QStringList{name});

    // The same drawn number again: the earlier export is kept, the next free number is taken.
    f->close();
    neu();
    core::zufallSetzen(7);
    knopf("Option1_2")->click();
    // The seed gives the taken number again, so the window must choose another name; the draw
    // count part stays -0003.
    EXPECT_NE(f->zielName(), name);
    EXPECT_TRUE(f->zielName().endsWith(QStringLiteral("-0003.txt")));
}

TEST_F(Form5Test, ZeitraumUndLeereHistorie)
{
    oeffnen(AT, dreiZiehungen());
    // Zeitraum2 stands in for the period dialog that the Zeitraum button opens.
    platform::fensterRegistrieren(QStringLiteral("Form4"), [] { return new Zeitraum2; }, true);
    knopf("Option1_2")->click();
    knopf("Zeitraum")->click();
    EXPECT_EQ(label("Label10")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("Label2_6")->text(), QStringLiteral("07.01.2024  -  10.01.2024"));
    // Two draws in the period make the suffix -0002.
    EXPECT_TRUE(f->zielName().endsWith(QStringLiteral("-0002.txt")));
    knopf("ok")->click();
    const QByteArray text = o.lesen(QStringLiteral("/Export/Ziehungen/") + f->zielName());
    // Header, two draw lines and the blank line end in four CRLFs; the draw of 03.01.2024 is
    // outside the period.
    EXPECT_EQ(text.count("\r\n"), 4);
    EXPECT_FALSE(text.contains("03.01.2024"));

    // No draws at all: header and the blank line.
    f->close();
    core::modul().spielWechseln(LP);
    neu();
    knopf("Option1_2")->click();
    // LP was opened without draws, so the count is -0000 and the file holds only the header and
    // the line with one space.
    EXPECT_TRUE(f->zielName().startsWith(QStringLiteral("LP_")));
    EXPECT_TRUE(f->zielName().endsWith(QStringLiteral("-0000.txt")));
    knopf("ok")->click();
    EXPECT_EQ(o.lesen(QStringLiteral("/Export/Ziehungen/") + f->zielName()),
              "Datum        Z1  Z2  Z3  Z4  Z5  Z6\r\n \r\n");
}

TEST_F(Form5Test, F2LoeschtNurWasWirklichWegIst)
{
    o.schreiben(QStringLiteral("/Export/Spiele/AT_a.txt"), "x");
    o.schreiben(QStringLiteral("/Export/Spiele/AT_b.pcs"), "x");
    oeffnen(AT);
    liste("List2")->setCurrentRow(0);
    // With No the question about deleting is asked and both the entry and the file stay.
    meldungen.antwort = platform::No;
    QTest::keyClick(liste("List2"), Qt::Key_F2);
    EXPECT_EQ(meldungen.letzte(), core::StandardMessage::spielLoeschen);
    EXPECT_EQ(eintraege("List2").size(), 2);
    EXPECT_TRUE(QFile::exists(o.pfad(QStringLiteral("/Export/Spiele/AT_a.txt"))));

    meldungen.antwort = platform::Yes;
    QTest::keyClick(liste("List2"), Qt::Key_F2);
    EXPECT_EQ(eintraege("List2"), QStringList{"AT_b.pcs"});
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Export/Spiele/AT_a.txt"))));

    // A file that cannot be removed keeps its entry.
    QFile::remove(o.pfad(QStringLiteral("/Export/Spiele/AT_b.pcs")));
    // A directory with a subdirectory under the file's name cannot be removed as a file, so the
    // deletion fails with an error.
    ASSERT_TRUE(QDir(o.pfad(QStringLiteral("/Export/Spiele"))).mkpath(QStringLiteral("AT_b.pcs/innen")));
    liste("List2")->setCurrentRow(0);
    QTest::keyClick(liste("List2"), Qt::Key_F2);
    EXPECT_EQ(meldungen.liste.back().first, platform::Error);
    EXPECT_EQ(eintraege("List2"), QStringList{"AT_b.pcs"});
}

TEST_F(Form5Test, VerlassenSpeichertVorgegebeneWerte)
{
    oeffnen(AT);
    const QByteArray vorher = parameter();
    // Unchanged values: no question.
    knopf("ende")->click();
    EXPECT_TRUE(meldungen.liste.empty());

    neu();
    box("Text3_1")->setText(QStringLiteral("2.1"));
    box("Text3_2")->setText(QStringLiteral("L6"));
    meldungen.antwort = platform::No;
    // Escape leaves as the ende button does and asks about the changed values; No keeps the file
    // byte for byte.
    QTest::keyClick(f.data(), Qt::Key_Escape);
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Vers.Nr. oder wsArt wurde geändert. Wollen Sie diese Werte speichern"));
    EXPECT_EQ(parameter(), vorher);

    neu();
    // The earlier No stored nothing, so wsArt is empty again.
    EXPECT_EQ(box("Text3_2")->text(), QString());
    box("Text3_1")->setText(QStringLiteral("2.1"));
    box("Text3_2")->setText(QStringLiteral("L6"));
    meldungen.antwort = platform::Yes;
    f->close(); // the title bar
    QByteArray erwartet = vorher;
    // AT's record starts at 0, so wsArt sits at byte 38 and the version at byte 68, each padded to
    // 30 bytes.
    const int textB = 8 + 30, textC = 8 + 60;
    erwartet.replace(textB, 30, QByteArray("L6").leftJustified(30, ' '));
    erwartet.replace(textC, 30, QByteArray("2.1").leftJustified(30, ' '));
    EXPECT_EQ(parameter(), erwartet);

    neu();
    EXPECT_EQ(box("Text3_1")->text(), QStringLiteral("2.1"));
    EXPECT_EQ(box("Text3_2")->text(), QStringLiteral("L6"));
    f->close();

    // EuroMillionen keeps its own values in record 2.
    core::modul().spielWechseln(EU);
    const QByteArray vorEu = parameter();
    neu();
    EXPECT_EQ(box("Text3_2")->text(), QString());
    box("Text3_2")->setText(QStringLiteral("E1"));
    f->close();
    const QByteArray nachEu = parameter();
    // EU's wsArt sits at 135 + 38, and AT's record before it is untouched.
    EXPECT_EQ(nachEu.mid(135 + textB, 30), QByteArray("E1").leftJustified(30, ' '));
    EXPECT_EQ(nachEu.left(135), vorEu.left(135));

    // After the fatal-error exit nothing is asked.
    neu();
    box("Text3_2")->setText(QStringLiteral("X"));
    // The no-op ender keeps fehlerBeenden from ending the test process; after it, closing must ask
    // nothing.
    platform::setBeender([](int) {});
    platform::fehlerBeenden(75);
    const std::size_t n = meldungen.liste.size();
    f->close();
    EXPECT_EQ(meldungen.liste.size(), n);
}

TEST_F(Form5Test, EinstellungenTastenPruefungenUndPreis)
{
    o.schreiben(QStringLiteral("/Spiele/AT_zwoelf.dat"), tipps(12));
    oeffnen(AT);
    QLineEdit* kunden = box("Text1_2");
    kunden->setFocus();
    kunden->selectAll();
    // Typing 0 over the selected 1 is refused, so the box keeps 1.
    QTest::keyClicks(kunden, QStringLiteral("0"));
    EXPECT_EQ(kunden->text(), QStringLiteral("1"));
    kunden->setCursorPosition(1);
    // Inserted after the 1, only the digits get in: a and the minus are dropped, giving 123.
    QTest::keyClicks(kunden, QStringLiteral("a2-3"));
    EXPECT_EQ(kunden->text(), QStringLiteral("123"));
    QTest::keyClick(kunden, Qt::Key_Backspace);
    EXPECT_EQ(kunden->text(), QStringLiteral("123"));

    QLineEdit* dauer = box("Text1_4");
    dauer->setCursorPosition(1);
    // The box held 1; the 1 typed at its end is refused, but 0 turns it into 10.
    QTest::keyClick(dauer, Qt::Key_1);
    EXPECT_EQ(dauer->text(), QStringLiteral("1"));
    QTest::keyClick(dauer, Qt::Key_0);
    EXPECT_EQ(dauer->text(), QStringLiteral("10"));
    dauer->setCursorPosition(0);
    QTest::keyClick(dauer, Qt::Key_Delete);
    // Deleting the 1 of 10 would leave 0, so the key is refused.
    EXPECT_EQ(dauer->text(), QStringLiteral("1")); // "0" is out of range
    dauer->setCursorPosition(1);
    QTest::keyClick(dauer, Qt::Key_Delete);
    dauer->setCursorPosition(0);
    QTest::keyClick(dauer, Qt::Key_Delete);
    EXPECT_EQ(dauer->text(), QStringLiteral("1")); // never empty
    // A run of two makes the price below count twice.
    dauer->setText(QStringLiteral("2"));

    f->list1Klick(zeile("List1", QStringLiteral("AT_zwoelf")));
    // 12 tips at 1.20 over a run of 2: 12 × 1.20 × 2 = 28,80.
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("28,80  €"));
    QTest::keyClicks(box("Text1_5"), QStringLiteral("4"));
    // Text1_5 refuses 4 but takes 3, and Text1_6 repeats it; the price rises by 4,50 to 33,30.
    EXPECT_EQ(box("Text1_5")->text(), QString());
    QTest::keyClicks(box("Text1_5"), QStringLiteral("3"));
    EXPECT_EQ(box("Text1_6")->text(), QStringLiteral("3"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("33,30  €"));
    knopf("Check1")->click(); // 12 x 0.50 x 2 on top
    // 33,30 plus 12 × 0,50 × 2 = 12,00 gives 45,30; clearing Text1_5 empties Text1_6 and takes
    // away the 4,50, leaving 40,80.
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("45,30  €"));
    box("Text1_5")->clear();
    EXPECT_EQ(box("Text1_6")->text(), QString());
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("40,80  €"));
}

// A Lotto Plus game is priced at the 6 aus 45 tip price plus the Lotto Plus
// surcharge, its box ticked for good: 12 x (1.20 + 0.50).
TEST_F(Form5Test, LottoPlusPreisMitAufpreis)
{
    o.schreiben(QStringLiteral("/Spiele/LP_zwoelf.dat"), tipps(12));
    oeffnen(LP);
    f->list1Klick(zeile("List1", QStringLiteral("LP_zwoelf")));
    EXPECT_TRUE(knopf("Check1")->isChecked());
    // 12 × (1.20 + 0.50) = 20,40.
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("20,40  €"));
}

TEST_F(Form5Test, FehlgeschlagenesSchreibenLaesstAllesWieEsWar)
{
    o.schreiben(QStringLiteral("/Spiele/AT_g.dat"), tipps(3));
    oeffnen(AT);
    // With the export folder gone, writing the file must fail.
    ASSERT_TRUE(QDir(o.pfad(QStringLiteral("/Export/Spiele"))).removeRecursively());
    knopf("Option3_2")->click();
    spielWaehlen(QStringLiteral("AT_g"));
    knopf("ok")->click();
    EXPECT_EQ(meldungen.liste.back().first, platform::Error);
    EXPECT_TRUE(meldungen.letzte().contains(QStringLiteral("AT_g.txt")));
    EXPECT_FALSE(meldungen.enthaelt(QStringLiteral("Datei wurde erfolgreich kopiert ")));
    // A failed write adds no entry and leaves OK and the change of kind enabled, so the export can
    // be repeated.
    EXPECT_TRUE(eintraege("List2").isEmpty());
    EXPECT_TRUE(knopf("ok")->isEnabled());
    EXPECT_TRUE(knopf("Option1_2")->isEnabled());
    // Once the folder is back, OK writes.
    ASSERT_TRUE(QDir(o.pfad()).mkpath(QStringLiteral("Export/Spiele")));
    knopf("ok")->click();
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Datei wurde erfolgreich kopiert "));
    EXPECT_EQ(eintraege("List2"), QStringList{"AT_g.txt"});
}

TEST_F(Form5Test, UnbrauchbareTagDateiWirdNichtGeschrieben)
{
    // AT_g holds a third tip line that is not a valid tip; AT_h holds two good tips.
    o.schreiben(QStringLiteral("/Spiele/AT_g.dat"), tipps(2) + QByteArray("*             "));
    o.schreiben(QStringLiteral("/Spiele/AT_h.dat"), tipps(2));
    oeffnen(AT);
    // The installation stores no prescribed values: the file would be unusable.
    spielWaehlen(QStringLiteral("AT_h"));
    knopf("ok")->click();
    EXPECT_EQ(meldungen.liste.back().first, platform::Error);
    // The error names the first missing or unusable value after a star, here the version.
    EXPECT_TRUE(meldungen.letzte().contains(QStringLiteral("*  Vers.Nr.")));
    // With version 1 accepted, the wsArt <a> is refused, and no file appears.
    vorgaben(QStringLiteral("1"), QStringLiteral("<a>"));
    knopf("ok")->click();
    EXPECT_TRUE(meldungen.letzte().contains(QStringLiteral("*  wsArt")));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Export/Spiele/AT_h.pcs"))));
    EXPECT_TRUE(eintraege("List2").isEmpty());
    vorgaben();
    knopf("ok")->click();
    EXPECT_EQ(meldungen.letzte(), QStringLiteral("Datei wurde erfolgreich kopiert "));

    meldungen.antwort = platform::No;
    f->close();
    neu();
    vorgaben();
    spielWaehlen(QStringLiteral("AT_g"));
    knopf("ok")->click();
    // The unusable tip is named by its number in the error, and AT_g.pcs is not written.
    EXPECT_TRUE(meldungen.letzte().contains(QStringLiteral("Tipp 3")));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Export/Spiele/AT_g.pcs"))));
}

// The program folder where other users may enter it: a game's own rights decide.
class Form5LesenTest : public Form5Test {
protected:
    // erreichbarerOrt places the program folder where other users can reach it.
    Form5LesenTest() : Form5Test(testhilfe::erreichbarerOrt()) {}
};

// A game the user may read but not write is exported as any other, in both
// formats; one that cannot be read says why and no export file is written.
TEST_F(Form5LesenTest, SpielNurLesbarWirdExportiertUnlesbaresNicht)
{
    const QString pfad = o.pfad(QStringLiteral("/Spiele/AT_probe.dat"));
    const QByteArray probe = tipp({1, 2, 3, 4, 5, 6}) + tipp({7, 12, 19, 23, 40, 45});
    o.schreiben(QStringLiteral("/Spiele/AT_probe.dat"), probe);
    oeffnen(AT);
    // The export as the user who reads the game: the folder is theirs.
    ASSERT_TRUE(testhilfe::demLeserGeben(o.pfad(QStringLiteral("/Export/Spiele"))));
    struct Format {
        bool text;
        const char* endung;
        QByteArray anfang; // of the written file
    };
    // Each format with the start of the file it writes.
    const Format formate[] = {{true, ".txt", "     SPIEL: 6 aus 45     AT_probe\r\n"}, {false, ".pcs", "<oelg>\r\n"}};
    for (const Format& format : formate)
        for (const testhilfe::LeseFall& fall : testhilfe::leseFaelle()) {
            SCOPED_TRACE(std::string(fall.name) + format.endung);
            const QString export_ = QStringLiteral("/Export/Spiele/AT_probe") + QLatin1String(format.endung);
            // Both export files are removed before every case, so neither a duplicate nor an
            // earlier result can influence it.
            for (const Format& weg : formate)
                QFile::remove(o.pfad(QStringLiteral("/Export/Spiele/AT_probe") + QLatin1String(weg.endung)));
            meldungen.antwort = platform::No;
            // Opens the window and sets the values for each case; the text format also needs the
            // format switch.
            const auto fenster = [&] {
                neu();
                vorgaben();
                if (format.text)
                    knopf("Option3_2")->click();
            };
            // The messages are cleared just before OK, so only the export's own messages are
            // compared.
            const auto exportieren = [&] {
                spielWaehlen(QStringLiteral("AT_probe"));
                meldungen.liste.clear();
                knopf("ok")->click();
            };
            // A false return skips the case; the remaining checks run only for cases it played.
            if (!testhilfe::leseFallSpielen(fall, pfad, probe, fenster, exportieren))
                continue;
            if (fall.lesbar()) {
                EXPECT_EQ(meldungen.liste, (std::vector<std::pair<int, QString>>{
                                               {platform::Information, QStringLiteral("Datei wurde erfolgreich kopiert ")}}));
                EXPECT_TRUE(o.lesen(export_).startsWith(format.anfang));
                EXPECT_TRUE(o.lesen(export_).contains(format.text ? "07   12   19   23   40   45" : "07,12,19,23,40,45"));
                // Reading the game for export leaves its file byte for byte as it was.
                EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/AT_probe.dat")), probe);
            } else {
                EXPECT_EQ(meldungen.liste, (std::vector<std::pair<int, QString>>{
                                               {platform::Error, testhilfe::spielMeldung(fall, pfad)}}));
                EXPECT_FALSE(QFile::exists(o.pfad(export_)));
                EXPECT_TRUE(eintraege("List2").isEmpty());
                EXPECT_TRUE(knopf("ok")->isEnabled());
            }
        }
}

TEST_F(Form5Test, NachSpielwechselWirdNichtsGeschrieben)
{
    o.schreiben(QStringLiteral("/Spiele/AT_g.dat"), tipps(12));
    oeffnen(AT, dreiZiehungen());
    int zeitraumGeoeffnet = 0;
    // Counts how often the period dialog is made, to show that the Zeitraum button opens nothing
    // after a change of game.
    platform::fensterRegistrieren(QStringLiteral("Form4"), [&] {
        ++zeitraumGeoeffnet;
        return new Zeitraum2;
    }, true);
    vorgaben();
    // Changes the module's game while the window still belongs to AT.
    core::modul().spielWechseln(EU);
    // The price stays that of the game the window was opened for.
    f->list1Klick(zeile("List1", QStringLiteral("AT_g")));
    // 12 tips at the AT price of 1.20: 14,40.
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("14,40  €"));
    f->list1Doppelklick(zeile("List1", QStringLiteral("AT_g")));
    knopf("ok")->click();
    // OK refuses with the message about the changed game and writes no file.
    EXPECT_EQ(meldungen.letzte(), core::StandardMessage::spielGewechselt);
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Export/Spiele/AT_g.pcs"))));
    EXPECT_TRUE(knopf("ok")->isEnabled());

    knopf("Option1_2")->click();
    knopf("Zeitraum")->click();
    EXPECT_EQ(zeitraumGeoeffnet, 0);
    knopf("ok")->click();
    EXPECT_EQ(meldungen.letzte(), core::StandardMessage::spielGewechselt);
    EXPECT_TRUE(QDir(o.pfad(QStringLiteral("/Export/Ziehungen"))).isEmpty());

    // Leaving stores into the record of the window's own game.
    box("Text3_2")->setText(QStringLiteral("W"));
    meldungen.antwort = platform::Yes;
    f->close();
    // The value goes to AT's record at 8 + 30, while EU's field at 135 + 8 + 30 stays blank.
    EXPECT_EQ(parameter().mid(8 + 30, 30), QByteArray("W").leftJustified(30, ' '));
    EXPECT_EQ(parameter().mid(135 + 8 + 30, 30), QByteArray(30, ' '));
}

// The reopen after a download or a deletion was refused, so a file of the game
// stays closed and reads as empty though its draws are on disk. The draws export
// then refuses with the closed file named, writes nothing (not a header over no
// draws, reported as copied) and leaves both files as they are, in a window
// opened before and in one opened after. A saved game still exports: it does
// not come from these files.
TEST_F(Form5Test, BeiGeschlossenerDateiWerdenKeineZiehungenExportiert)
{
    // Each pass leaves a different one of the two AT draws files closed.
    const QString kZ = QStringLiteral("/Ziehungen/Zifferon_AT.dat"), kT = QStringLiteral("/Ziehungen/Zifferon_AT1.dat");
    for (const QString& zu : {kZ, kT}) {
        SCOPED_TRACE(qPrintable(zu));
        o.schreiben(QStringLiteral("/Spiele/AT_g.dat"), tipps(2));
        // The second file gets three records of zeros, as many as there are draws.
        o.schreiben(kT, QByteArray(3 * core::kWinnersRecordLaenge, '0'));
        oeffnen(AT, dreiZiehungen());
        knopf("Option1_2")->click(); // chosen while the files are open
        ASSERT_TRUE(knopf("ok")->isEnabled());
        // The bytes of both files before, compared after each refused export.
        const QByteArray z = o.lesen(kZ), t = o.lesen(kT);

        testhilfe::geschlossenLassen(o.pfad(zu));
        auto& m = core::modul();
        ASSERT_FALSE(m.dateienNichtOffen().isEmpty());
        // The refusal names the closed files as dateienNichtOffen reports them, followed by a
        // space.
        const QString verweigerung = QStringLiteral("Die Ziehungen konnten nicht exportiert werden.\r\n")
            + m.dateienNichtOffen() + u' ';

        // Tries the window that chose the draws export while the files were open, then one opened
        // after the files were closed.
        for (const bool spaeter : {false, true}) {
            SCOPED_TRACE(spaeter ? "window opened after" : "window opened before");
            if (spaeter) {
                neu();
                knopf("Option1_2")->click();
            }
            meldungen.liste.clear();
            knopf("ok")->click();
            EXPECT_EQ(meldungen.letzte().toStdString(), verweigerung.toStdString());
            EXPECT_EQ(meldungen.anzahl(platform::Error), 1);
            EXPECT_FALSE(meldungen.enthaelt(QStringLiteral("Datei wurde erfolgreich kopiert ")));
            EXPECT_TRUE(QDir(o.pfad(QStringLiteral("/Export/Ziehungen"))).isEmpty());
            EXPECT_TRUE(eintraege("List2").isEmpty());
            EXPECT_TRUE(knopf("ok")->isEnabled()); // nothing done: the window stays as it was
            EXPECT_TRUE(knopf("Option1_1")->isEnabled());
            EXPECT_EQ(o.lesen(kZ), z);
            EXPECT_EQ(o.lesen(kT), t);
        }

        // A saved game is no output of the closed files.
        knopf("Option1_1")->click();
        knopf("Option3_2")->click();
        spielWaehlen(QStringLiteral("AT_g"));
        knopf("ok")->click();
        EXPECT_EQ(meldungen.letzte(), QStringLiteral("Datei wurde erfolgreich kopiert "));
        EXPECT_TRUE(QFile::exists(o.pfad(QStringLiteral("/Export/Spiele/AT_g.txt"))));
        ASSERT_TRUE(QFile::remove(o.pfad(QStringLiteral("/Export/Spiele/AT_g.txt"))));
        // Deletes the window before the next pass's oeffnen starts the module again, so no window
        // of the old pass stays open.
        delete f.data();
    }
}

TEST_F(Form5Test, HilfeD42)
{
    oeffnen(AT);
    QUrl geoeffnet;
    // Records the URL instead of opening it.
    platform::setShellOeffner([&](const QUrl& u) { geoeffnet = u; });
    knopf("Anl")->click();
    // The help button first shows the internet message, then opens page D-4-2 of Help1.
    EXPECT_EQ(meldungen.letzte(), core::StandardMessage::internetVerbindung);
    EXPECT_TRUE(geoeffnet.toString().endsWith(QStringLiteral("/Help1/D-4-2.htm"))) << geoeffnet.toString().toStdString();
}

// Runs without the fixture: main window, program folder and message recorder are all local, so the
// window must be deleted at the end.
TEST(Form5Menue, DatenExportOeffnetUndProgrammendeFragtNachDenWerten)
{
    testhilfe::TestOrdner o;
    testhilfe::Meldungen m;
    // Registers the program's windows, so the menu entry can open Form5 by its name.
    app::fensterlisteRegistrieren();
    app::Form1 w;
    ASSERT_TRUE(w.starten(o.pfad()));
    w.show();
    QAction* eintrag = w.menueAktion(QStringLiteral("transfer"));
    EXPECT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    QPointer<QWidget> fenster = platform::offenesFenster(QStringLiteral("Form5"));
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->isVisible());
    fenster->findChild<QLineEdit*>(QStringLiteral("Text3_1"))->setText(QStringLiteral("7"));
    // Ending the program closes the export window, which asks about the changed version; the
    // recorder's default answer stores 7 in AT's version field.
    w.menueAktion(QStringLiteral("Ende"))->trigger();
    EXPECT_TRUE(m.enthaelt(platform::Question,
                           QStringLiteral("Vers.Nr. oder wsArt wurde geändert. Wollen Sie diese Werte speichern")));
    EXPECT_EQ(o.lesen(QStringLiteral("/Zifferon.par")).mid(8 + 60, 30), QByteArray("7").leftJustified(30, ' '));
    delete fenster.data();
}

} // namespace
