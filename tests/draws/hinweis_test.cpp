/*
 * Covers Form34, which edits the server address kept as 30 bytes in parameter record 3 of
 * /Zifferon.par. The fixture starts a test folder and keeps the file's bytes. nurAdresseGeaendert
 * then allows differences only inside the address field. The tests cover showing the address, and
 * saving trimmed text through OK or Enter so that it persists across a restart. They also cover
 * rejecting bad or overlong input with one error and no write, an exact 30-character fit, closing
 * without saving, and an unchanged stored value that is not rewritten.
 */
#include "draws/form34.h"
#include "draws/hinweis.h"

#include "core/install.h"
#include "drawshilfe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace drawshilfe;

namespace {

// The parameter file path inside the test folder.
const QString kPar = QStringLiteral("/Zifferon.par");

struct Fenster {
    draws::Form34 f;
    QLineEdit* text1() { return f.findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QPushButton* ok() { return f.findChild<QPushButton*>(QStringLiteral("cmdOK")); }
    // findChild is dereferenced, so the label name must exist.
    QString label(const QString& name) { return f.findChild<QLabel*>(name)->text(); }
};

class Form34Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // starten creates the parameter file, so its contents can be kept as the baseline in
        // vorher.
        o.starten();
        vorher = o.lesen(kPar);
    }
    // Only the 30 bytes of the address in record 3 may differ.
    void nurAdresseGeaendert()
    {
        // parameterByte(3, 8) up to parameterByte(3, 38) spans the 30 address bytes. Any changed
        // byte outside that span fails.
        for (int i : unterschiede(vorher, o.lesen(kPar)))
            EXPECT_TRUE(i >= parameterByte(3, 8) && i < parameterByte(3, 38)) << "byte " << i << " changed";
    }
    testhilfe::TestOrdner o;
    Meldungen meldungen;
    QByteArray vorher;
};

TEST_F(Form34Test, ZeigtAdresseUndDatenversion)
{
    Fenster w;
    EXPECT_EQ(w.f.windowTitle(), QStringLiteral("ZIFFERON   [Hinweis]"));
    EXPECT_EQ(w.text1()->text(), core::standardServerAdresse()); // without the padding blanks
    EXPECT_EQ(w.label(QStringLiteral("Label2")), QStringLiteral("12/ Version 12.01"));
    EXPECT_EQ(w.label(QStringLiteral("lblVersion_2")), QStringLiteral("Server:"));
    EXPECT_EQ(w.label(QStringLiteral("lblTitle")), QStringLiteral("ZIFFERON"));
}

TEST_F(Form34Test, OkSpeichertOhneRandLeerzeichenUndUeberlebtNeustart)
{
    Fenster w;
    // The surrounding blanks are trimmed. The 29-character address is then stored padded with one
    // blank to fill 30 bytes.
    w.text1()->setText(QStringLiteral("  http://daten.example.at/lotto  "));
    w.ok()->click();
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(w.f.result(), QDialog::Accepted);
    nurAdresseGeaendert();
    EXPECT_EQ(o.lesen(kPar).mid(parameterByte(3, 8), 30), QByteArray("http://daten.example.at/lotto "));

    // The files are closed before starten again, so the module rereads the address from disk.
    core::modul().dateienSchliessen();
    o.starten();
    EXPECT_EQ(core::modul().serverBaseAddress(), QStringLiteral("http://daten.example.at/lotto"));
    Fenster wieder;
    EXPECT_EQ(wieder.text1()->text(), QStringLiteral("http://daten.example.at/lotto"));
}

TEST_F(Form34Test, EnterSpeichertUndGehtZuOk)
{
    Fenster w;
    w.f.show();
    // The focus check on OK only holds while the dialog is the active window.
    QApplication::setActiveWindow(&w.f);
    w.text1()->setFocus();
    w.text1()->setText(QStringLiteral("https://a.example.at"));
    // Enter saves at once (serverBaseAddress changes) and moves focus to OK. A later OK writes the
    // same bytes again.
    QTest::keyClick(w.text1(), Qt::Key_Return);
    EXPECT_TRUE(w.f.isVisible()); // Enter does not close
    EXPECT_TRUE(w.ok()->hasFocus());
    const QByteArray nachEnter = o.lesen(kPar);
    EXPECT_EQ(core::modul().serverBaseAddress(), QStringLiteral("https://a.example.at"));
    w.ok()->click(); // Enter and then OK: as OK alone
    EXPECT_FALSE(w.f.isVisible());
    EXPECT_EQ(o.lesen(kPar), nachEnter);
    nurAdresseGeaendert();
}

TEST_F(Form34Test, UngueltigeAdresseWirdAbgelehntUndNichtGekuerzt)
{
    // Each case must give one Error message with the address error text, keep the dialog open and
    // leave the file unchanged. The same is then tried through Enter.
    const char* faelle[] = {
        "",                                  // nothing to open
        "www.zifferon.at",                   // no scheme
        "ftp://www.zifferon.at",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://www.zifferon.at/x y",
        "https://www.zifferon-daten.at/a",  // 31 characters: never cut silently
    };
    for (const char* fall : faelle) {
        Fenster w;
        w.f.show();
        w.text1()->setText(QString::fromUtf8(fall));
        w.ok()->click();
        ASSERT_EQ(meldungen.liste.size(), 1u) << fall;
        EXPECT_EQ(meldungen.liste[0].first, platform::Error);
        EXPECT_EQ(meldungen.liste[0].second, draws::serverAdresseFehler());
        EXPECT_TRUE(w.f.isVisible()) << fall;
        EXPECT_EQ(o.lesen(kPar), vorher) << fall;
        meldungen.liste.clear();
        // Key_Enter is the keypad key, tried in addition to Return.
        QTest::keyClick(w.text1(), Qt::Key_Enter); // the same through Enter
        EXPECT_EQ(meldungen.liste.size(), 1u) << fall;
        EXPECT_EQ(o.lesen(kPar), vorher) << fall;
        meldungen.liste.clear();
    }
}

TEST_F(Form34Test, DreissigZeichenPassenGenau)
{
    // 30 characters fill the field exactly and are accepted without a message.
    const QString adresse = QStringLiteral("https://www.zifferon-daten.at/");
    ASSERT_EQ(adresse.size(), 30);
    Fenster w;
    w.text1()->setText(adresse);
    w.ok()->click();
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(core::modul().serverBaseAddress(), adresse);
    nurAdresseGeaendert();
}

TEST_F(Form34Test, SchliessfeldSpeichertNichts)
{
    Fenster w;
    w.text1()->setText(QStringLiteral("https://b.example.at"));
    // reject closes without writing, even after the text was edited.
    w.f.reject();
    EXPECT_EQ(o.lesen(kPar), vorher);
}

TEST_F(Form34Test, GespeicherteAdresseUnveraendertWirdNichtGeschrieben)
{
    // An address stored before the check existed can be left as it is.
    core::modul().parameterAendern(3, [](core::ParameterRecord& r) { core::feldSetzen(r.textA, QStringLiteral("alt")); });
    vorher = o.lesen(kPar);
    Fenster w;
    EXPECT_EQ(w.text1()->text(), QStringLiteral("alt"));
    // Confirming the unchanged stored value gives no message and no write.
    w.ok()->click();
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(w.f.result(), QDialog::Accepted);
    EXPECT_EQ(o.lesen(kPar), vorher);
}

} // namespace
