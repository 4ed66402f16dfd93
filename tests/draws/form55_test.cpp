/*
 * Checks the draw-info window Form55 for each game, for a confirmed period and for an empty
 * history. A parameterized test builds a test folder for each of the four games and opens the
 * window. It then compares labels, banner colour, the separator and the two pictures against one
 * InfoFall row. Fenster wraps the window and finds its labels by object name. Each window is built
 * after the module state it should show has been set up.
 */
#include "draws/form55.h"
#include "draws/ziehungsinfo.h"

#include "core/gameprofile.h"
#include "drawshilfe.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <map>

using namespace drawshilfe;

namespace {

struct Fenster {
    draws::Form55 f;
    // findChild returns nullptr when no label has that name, and text() dereferences the result,
    // so callers must pass names that exist.
    QLabel* label(const QString& name) { return f.findChild<QLabel*>(name); }
    QString text(const QString& name) { return label(name)->text(); }
    // The optional lines Label5(k) shown, with their texts.
    std::map<int, QString> zeilen()
    {
        std::map<int, QString> z;
        // Index 5 is skipped because it is the separator line, which is checked on its own. Only
        // labels that are shown enter the map, so a missing label and a hidden one both leave no
        // entry. A shown but empty line still counts, as in game 4's {4, ""}.
        for (int k = 3; k <= 34; ++k)
            if (QLabel* l = label(QStringLiteral("Label5_%1").arg(k)); l && !l->isHidden() && k != 5)
                z[k] = l->text();
        return z;
    }
};

// One expected case: the game number, the identifier in Label1, the banner colour, the optional
// lines by index, and whether the 77-dash separator appears.
struct InfoFall {
    int spiel;
    QString kennung;
    QColor farbe;
    std::map<int, QString> zeilen;
    bool trennlinie;
    // PrintTo lets gtest name a failing row by its game number rather than printing the raw
    // struct.
    friend void PrintTo(const InfoFall& f, std::ostream* os) { *os << "Spiel " << f.spiel; }
};

class Form55JeSpiel : public ::testing::TestWithParam<InfoFall> {};

TEST_P(Form55JeSpiel, ZeigtSpielZeitraumUndFakten)
{
    const InfoFall p = GetParam();
    testhilfe::TestOrdner o;
    // tageFuer(spiel) supplies the draw days, so Label3 must equal their count.
    einrichten(o, p.spiel, tageFuer(p.spiel));
    Fenster w;
    EXPECT_EQ(w.f.windowTitle(), QStringLiteral("ZIFFERON   [Info der Ziehungen]"));
    EXPECT_EQ(w.text(QStringLiteral("Label4")), QString::fromUtf16(core::profil(p.spiel)->banner).trimmed());
    EXPECT_EQ(w.label(QStringLiteral("Label4"))->palette().color(QPalette::WindowText), p.farbe);
    EXPECT_TRUE(w.label(QStringLiteral("Label4"))->font().bold());
    EXPECT_EQ(w.text(QStringLiteral("Label1")), p.kennung);
    // Label2 is compared to the module's own zeitraumText, so the check follows whatever period
    // the setup leaves.
    EXPECT_EQ(w.text(QStringLiteral("Label2")), core::modul().zeitraumText);
    EXPECT_EQ(w.text(QStringLiteral("Label3")), QString::number(tageFuer(p.spiel).size()));
    EXPECT_EQ(w.text(QStringLiteral("Label5_2")), QStringLiteral("Ziehungstage:"));
    // QString(77, u'-') builds a line of 77 dashes. Game 2 has no separator and expects an empty
    // text.
    EXPECT_EQ(w.text(QStringLiteral("Label5_5")), p.trennlinie ? QString(77, u'-') : QString());
    EXPECT_EQ(w.zeilen(), p.zeilen);
    // Games 2 and 4 show Picture1_2 and the other games show Picture1_1. Exactly one of the two is
    // visible.
    const bool europa = p.spiel == 2 || p.spiel == 4;
    EXPECT_EQ(!w.label(QStringLiteral("Picture1_1"))->isHidden(), !europa);
    EXPECT_EQ(!w.label(QStringLiteral("Picture1_2"))->isHidden(), europa);
}

// Red is shared by games 1, 3 and 4. Game 2 uses blue.
const QColor kRot(255, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    AlleSpiele, Form55JeSpiel,
    ::testing::Values(
        InfoFall{1, "AT_xxxx", kRot,
                 {{3, "07.09.1986 bis 31.08.1997   Sonntag"},
                  {4, "ab 03.09.1997                     Sonntag + Mittwoch"},
                  {6, "Joker"}, {7, "ab 02.10.1988"}, {8, "Zusatzzahl"}, {9, "ab 07.09.1986"},
                  {11, "TopTipp"}, {12, "ab 04.11.2019"}, {13, "Bonus Ziehung"}, {14, "ab 13.03.2020"},
                  {26, "Gewinnränge erweitert"}, {27, "4er+ZZ  ab 08.09.2010"}, {28, "3er+ZZ  ab 08.09.2010"},
                  {29, "nur  ZZ  ab 08.09.2010"}},
                 true},
        InfoFall{2, "EU_xxxx", QColor(0, 0, 255),
                 {{3, "ab 13.02.2004 = Freitag"}, {4, "ab 10.05.2011 = Freitag + Dienstag"},
                  {6, "Gewinnränge erweitert"}, {7, "ab 10.05.2011 Rang 13 (2 + 0)"},
                  {8, "Sternzahlen erweitert"}, {9, "ab 10.05.2011 Erweiterung von  9 auf 11 Zahlen"},
                  {10, "ab 24.09.2016 Erweiterung von 11 auf 12 Zahlen"}, {11, "Österreich-Bonus ab 13.07.2018"},
                  {34, "Beginn ab 08.10.2004  in Österreich"}},
                 false},
        InfoFall{3, "PL_xxxx", kRot, {{3, "in Verbindung mit 6 aus 45"}, {4, "ab 04.10.2017   Sonntag + Mittwoch"}}, true},
        InfoFall{4, "DR_xxxx", kRot, {{3, "ab 06.11.2023                     Montag + Donnerstag"}, {4, ""}}, true}), SpielName());

TEST(Form55, ZeigtDenBestaetigtenZeitraumUndDieZahlDerAuswahl)
{
    testhilfe::TestOrdner o;
    einrichten(o, 1, oesterreichTage());
    core::Module1& m = core::modul();
    // The period is set to draws 2..5 and confirmed by zeitraumListen. The window then shows
    // 07.01.2024 to 14.01.2024 with 4 draws.
    m.zeitraumSetzen(2, 5);
    m.zeitraumListen();
    {
        // The block scope destroys this window before the selection changes. The second window is
        // built fresh and reads the new state.
        Fenster w;
        EXPECT_EQ(w.text(QStringLiteral("Label2")), QStringLiteral("07.01.2024  -  14.01.2024"));
        EXPECT_EQ(w.text(QStringLiteral("Label3")), QStringLiteral("4"));
    }
    // A selection changed without OK: its count in the lists of the confirmed period.
    m.auswahlSetzen(core::SecondDrawDay);
    Fenster w;
    // With SecondDrawDay selected, only 2 of the 4 draws in the confirmed period are counted.
    EXPECT_EQ(w.text(QStringLiteral("Label3")), QStringLiteral("2"));
    EXPECT_EQ(w.label(QStringLiteral("Label3"))->toolTip(), QStringLiteral("Anzahl der Ziehungen"));
}

TEST(Form55, OhneZiehungen)
{
    // Each game gets a folder without draws. Label2 stays empty and Label3 reads "0", but Label1
    // still carries the game's identifier.
    for (int spiel : core::kSpielNummern) {
        testhilfe::TestOrdner o;
        o.spielSetzen(spiel);
        o.starten();
        Fenster w;
        EXPECT_EQ(w.text(QStringLiteral("Label2")), QString()) << spiel;
        EXPECT_EQ(w.text(QStringLiteral("Label3")), QStringLiteral("0"));
        EXPECT_EQ(w.text(QStringLiteral("Label1")), draws::ziehungsInfoKennung(spiel));
    }
}

} // namespace
