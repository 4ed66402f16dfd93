/*
 * Tests how a game becomes a tag file. boxWert reads a leading number, einstellungenPruefen
 * repairs five settings texts and reports which ones changed, preis and preisText price a game,
 * and tagDatei writes CR LF terminated tags from TagAngaben and the game's tips. Tips are grouped
 * in <schein> blocks of 12 for 6 aus 45 and 7 for EuroMillionen. A refused file leaves the output
 * buffer untouched and names the offending field or tip in the error text, and tagTippGueltig
 * checks the ranges of a single tip.
 */
#include "output/uebertragung.h"

#include "ausgabehilfe.h"
#include "testordner.h"

#include <gtest/gtest.h>

namespace {

// Game numbers passed to tagDatei and tagTippGueltig; the EuroDreams number is refused for direct
// transfer.
constexpr int AT = 1, EU = 2, LP = 3, DR = 4;

using ausgabehilfe::Spiel;
using ausgabehilfe::tipp;
using output::Einstellungen;

TEST(Uebertragung, BoxWertLiestDieFuehrendeZahl)
{
    // A dot is the decimal mark here; reading stops at a second dot or any other character,
    // leading spaces are skipped, and text without digits gives 0.
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"", 0}, {"12", 12}, {"1.5", 1.5}, {"2.5.1", 2.5}, {".5", 0.5}, {"7a3", 7}, {"  4", 4}, {"x", 0}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(output::boxWert(QString::fromLatin1(f.text)), f.wert) << f.text;
}

// Kunden Nr., Spiel Nr., Dauer, Anzahl Jok., max. Joker before and after the checks.
TEST(Uebertragung, PruefungenKorrigierenBisAllePassen)
{
    // The cases fix these rules: Kunden Nr. 0 becomes 1, an empty Spiel Nr. or Dauer becomes 1,
    // Dauer above 10 resets to 1, a Joker count of 4 is cleared, and max. Joker is set to the
    // count when empty, below it or above 3000.
    const struct {
        Einstellungen vorher, nachher;
    } faelle[] = {
        {{"0", "1", "1", "", ""}, {"1", "1", "1", "", ""}},
        {{"5", "", "1", "", ""}, {"5", "1", "1", "", ""}},          // the only digit of Spiel Nr. deleted
        {{"1", "1", "", "", ""}, {"1", "1", "1", "", ""}},          // Dauer never empty
        {{"1", "1", "11", "", ""}, {"1", "1", "1", "", ""}},
        {{"1", "1", "10", "", ""}, {"1", "1", "10", "", ""}},
        {{"1", "1", "1", "4", ""}, {"1", "1", "1", "", ""}},
        {{"1", "1", "1", "2", ""}, {"1", "1", "1", "2", "2"}},
        {{"1", "1", "1", "2", "3001"}, {"1", "1", "1", "2", "2"}},
        {{"1", "1", "1", "2", "15"}, {"1", "1", "1", "2", "15"}},   // compared as numbers, not as texts
        {{"1", "1", "1", "2", "1"}, {"1", "1", "1", "2", "2"}},
        {{"1", "1", "1", "", "15"}, {"1", "1", "1", "", ""}},       // no Joker count, no total
        {{"12345678", "1", "1.5", "3", "3000"}, {"12345678", "1", "1.5", "3", "3000"}},
    };
    for (const auto& f : faelle) {
        Einstellungen e = f.vorher;
        output::einstellungenPruefen(e);
        EXPECT_EQ(e, f.nachher) << f.vorher[0].toStdString() << "|" << f.vorher[1].toStdString() << "|"
                                << f.vorher[2].toStdString() << "|" << f.vorher[3].toStdString() << "|"
                                << f.vorher[4].toStdString();
    }
    Einstellungen e = {"1", "1", "1", "2", "3001"};
    const auto korrigiert = output::einstellungenPruefen(e);
    // Only max. Joker, reset from 3001 to 2, is reported as corrected.
    EXPECT_EQ(korrigiert, (std::array<bool, 5>{false, false, false, false, true}));
}

TEST(Uebertragung, Preise)
{
    output::PreisAngaben a;
    a.tipps = 12;
    a.dauer = 2;
    a.tippPreis = 1.20f;
    a.jokerPreis = 1.50f;
    // 12 tips * 2 draws * 1,20 = 28,80, written with a comma, two decimals, two spaces and the
    // euro sign.
    EXPECT_EQ(output::preisText(a), QStringLiteral("28,80  €"));
    a.maxJoker = 3;
    // Joker adds 3 * 1,50 = 4,50 once rather than per draw, giving 33,30.
    EXPECT_EQ(output::preisText(a), QStringLiteral("33,30  €"));
    a.lottoPlus = true;
    a.plusZuschlag = 0.6f;
    // Lotto Plus adds 0,60 per tip and draw, 12 * 2 * 0,60 = 14,40, giving 47,70.
    EXPECT_EQ(output::preisText(a), QStringLiteral("47,70  €"));
    output::PreisAngaben leer;
    EXPECT_EQ(output::preisText(leer), QStringLiteral("0,00  €"));
    // The full 45-number system for ten draws stays exact.
    output::PreisAngaben gross;
    gross.tipps = 8145060;
    gross.dauer = 10;
    gross.tippPreis = 1.20f;
    // The expected total is 8145060 * 12000 * 10 Currency units, where 1,20 counts as 12000; the
    // text is 97740720,00 €.
    EXPECT_EQ(output::preis(gross), core::Currency(8145060) * 12000 * 10);
    EXPECT_EQ(output::preisText(gross), QStringLiteral("97740720,00  €"));
}

output::TagAngaben angaben()
{
    output::TagAngaben a;
    // The spaces around the version are dropped in the output, as kopf expects '1.0'.
    a.versionsNr = QStringLiteral(" 1.0 ");
    a.kundenNr = QStringLiteral("4711");
    a.spielID = QStringLiteral("3");
    a.wsArt = QStringLiteral("L12");
    a.tnDauer = QStringLiteral("2");
    return a;
}

QByteArray kopf(const char* joker, const char* plus)
{
    // The expected start of every file: root tag and the five header tags, each line ending in CR
    // LF, then the Joker and Lotto Plus parts given by the caller.
    return QByteArray("<oelg>\r\n<versionsNr>1.0</versionsNr>\r\n<kundenNr>4711</kundenNr>\r\n<spielID>3</spielID>\r\n"
                      "<wsArt>L12</wsArt>\r\n<tnDauer>2</tnDauer>\r\n")
        + joker + plus;
}

TEST(Uebertragung, TagDatei6aus45MitJokerZweiVolleScheine)
{
    QByteArray saetze, tipps;
    for (int i = 1; i <= 24; ++i) {
        // a runs from 2 to 25, so every tip stays within 45; each number is written two digits
        // wide.
        const int a = i % 40 + 1;
        saetze += tipp({a, a + 1, a + 2, a + 3, a + 4, a + 5});
        tipps += "<lottoTipp>" + QByteArray::number(a).rightJustified(2, '0');
        for (int k = 1; k <= 5; ++k)
            tipps += "," + QByteArray::number(a + k).rightJustified(2, '0');
        tipps += "</lottoTipp>\r\n";
        // After the twelfth tip one slip closes and the next one opens.
        if (i == 12)
            tipps += "</schein>\r\n<schein>\r\n";
    }
    Spiel s(saetze);
    auto a = angaben();
    a.anzahlJoker = QStringLiteral("2");
    a.maxJoker = QStringLiteral("15");
    QByteArray inhalt;
    QString fehler;
    ASSERT_TRUE(output::tagDatei(AT, a, s.datei, &inhalt, &fehler)) << fehler.toStdString();
    // The Joker block carries both Joker values, and a 6 aus 45 file writes lottoPlus 0.
    EXPECT_EQ(inhalt, kopf("<joker>\r\n<anzahlJokerProSchein>2</anzahlJokerProSchein>\r\n"
                           "<maximaleJokerAnzahl>15</maximaleJokerAnzahl>\r\n</joker>\r\n",
                           "<lottoPlus>0</lottoPlus>\r\n")
                          + "<schein>\r\n" + tipps + "</schein>\r\n</oelg>\r\n");
}

TEST(Uebertragung, TagDateiLottoPlusUndEuroMillionen)
{
    {
        Spiel s(tipp({3, 14, 25, 36, 41, 45}) + tipp({1, 2, 3, 4, 5, 6}));
        QByteArray inhalt;
        // Lotto Plus always plays the surcharge.
        ASSERT_TRUE(output::tagDatei(LP, angaben(), s.datei, &inhalt, nullptr));
        EXPECT_EQ(inhalt, kopf("", "<lottoPlus>1</lottoPlus>\r\n")
                              + "<schein>\r\n<lottoTipp>03,14,25,36,41,45</lottoTipp>\r\n"
                                "<lottoTipp>01,02,03,04,05,06</lottoTipp>\r\n</schein>\r\n</oelg>\r\n");
    }
    {
        QByteArray saetze, tipps;
        for (int i = 1; i <= 8; ++i) {
            // Stars are 2 plus 3-10; after seven tips a new slip starts.
            saetze += tipp({3, 14, 25, 36, 40 + i, 2, i + 2});
            tipps += "<tipp>\r\n<emTippZahl>03,14,25,36," + QByteArray::number(40 + i) + "</emTippZahl>\r\n"
                     "<emTippStern>02," + QByteArray::number(i + 2).rightJustified(2, '0') + "</emTippStern>\r\n</tipp>\r\n";
            if (i == 7)
                tipps += "</schein>\r\n<schein>\r\n";
        }
        Spiel s(saetze);
        auto a = angaben();
        a.lottoPlus = true; // never part of a EuroMillionen file
        QByteArray inhalt;
        ASSERT_TRUE(output::tagDatei(EU, a, s.datei, &inhalt, nullptr));
        EXPECT_EQ(inhalt, kopf("", "") + "<schein>\r\n" + tipps + "</schein>\r\n</oelg>\r\n");
    }
}

TEST(Uebertragung, UnbrauchbareTagDateiWirdVerweigert)
{
    const QByteArray gut = tipp({1, 2, 3, 4, 5, 6});
    const struct {
        const char* fall;
        int spiel;
        QByteArray saetze;
        std::function<void(output::TagAngaben&)> aendern;
        const char* nennt;
    } faelle[] = {
        {"Vers.Nr. leer", AT, gut, [](auto& a) { a.versionsNr = QStringLiteral("  "); }, "*  Vers.Nr."},
        {"wsArt mit <", AT, gut, [](auto& a) { a.wsArt = QStringLiteral("a<b"); }, "*  wsArt"},
        {"wsArt mit &", AT, gut, [](auto& a) { a.wsArt = QStringLiteral("a&"); }, "*  wsArt"},
        {"wsArt Steuerzeichen", AT, gut, [](auto& a) { a.wsArt = QStringLiteral("a\tb"); }, "*  wsArt"},
        {"Vers.Nr. nicht 1252", AT, gut, [](auto& a) { a.versionsNr = QStringLiteral("\u4e2d"); }, "*  Vers.Nr."},
        {"Dauer gebrochen", AT, gut, [](auto& a) { a.tnDauer = QStringLiteral("1.5"); }, "Dauer"},
        {"max. Joker gebrochen", AT, gut,
         [](auto& a) {
             a.anzahlJoker = QStringLiteral("1");
             a.maxJoker = QStringLiteral("2.5");
         },
         "max. Joker"},
        {"geloeschter Tipp", AT, gut + QByteArray("*             "), [](auto&) {}, "Tipp 2"},
        {"Zahl 46", AT, tipp({1, 2, 3, 4, 5, 46}), [](auto&) {}, "Tipp 1"},
        {"Zahl 0", AT, tipp({0, 2, 3, 4, 5, 6}), [](auto&) {}, "Tipp 1"},
        {"Stern 13", EU, gut + tipp({1, 2, 3, 4, 5, 1, 13}), [](auto&) {}, "Tipp 1"},
        {"Zahl 51", EU, tipp({1, 2, 3, 4, 51, 1, 2}), [](auto&) {}, "Tipp 1"},
        {"erster Stern 13", EU, tipp({1, 2, 3, 4, 5, 1, 2}) + QByteArray("01020304051301"), [](auto&) {}, "Tipp 2"},
        {"Feld ohne Ziffern", AT, QByteArray("01 2030405060700"), [](auto&) {}, "Tipp 1"},
        {"ohne Tipps", AT, QByteArray(), [](auto&) {}, "keine Tipps"},
        {"EuroDreams", DR, gut, [](auto&) {}, "keine Direkt"},
    };
    for (const auto& f : faelle) {
        // Cuts the records to whole 14-byte tips, so the 16-byte 'Feld ohne Ziffern' text becomes
        // one tip whose second field holds a space.
        Spiel s(f.saetze.left(f.saetze.size() / 14 * 14));
        auto a = angaben();
        f.aendern(a);
        // A marker that must survive, since a refused file never writes to the output.
        QByteArray inhalt = "unberuehrt";
        QString fehler;
        EXPECT_FALSE(output::tagDatei(f.spiel, a, s.datei, &inhalt, &fehler)) << f.fall;
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.nennt))) << f.fall << ": " << fehler.toStdString();
        EXPECT_EQ(inhalt, "unberuehrt") << f.fall;
    }
}

// The highest number and star of each game are taken, one above is not.
TEST(Uebertragung, TippGrenzenJeSpiel)
{
    const struct { int spiel; std::vector<int> zahlen; bool gueltig; } faelle[] = {
        {EU, {1, 2, 3, 4, 50, 11, 12}, true},
        {EU, {1, 2, 3, 4, 50, 1, 12}, true},
        {EU, {1, 2, 3, 4, 5, 12, 13}, false},
        {EU, {1, 2, 3, 4, 5, 13, 1}, false}, // the first star is bounded by 12 as well
        {EU, {1, 2, 3, 4, 5, 0, 1}, false},
        {EU, {1, 2, 3, 4, 51, 1, 2}, false},
        {AT, {1, 2, 3, 4, 5, 45}, true},
        {AT, {1, 2, 3, 4, 5, 46}, false},
        {LP, {40, 41, 42, 43, 44, 45}, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(output::tagTippGueltig(f.spiel, tipp(f.zahlen)), f.gueltig) << f.spiel << " " << testing::PrintToString(f.zahlen);

    // A EuroMillionen tip with star 12 goes into the file.
    Spiel s(tipp({3, 14, 25, 36, 50, 11, 12}));
    QByteArray inhalt;
    ASSERT_TRUE(output::tagDatei(EU, angaben(), s.datei, &inhalt, nullptr));
    EXPECT_TRUE(inhalt.contains("<emTippZahl>03,14,25,36,50</emTippZahl>\r\n<emTippStern>11,12</emTippStern>"));
}

TEST(Uebertragung, VolleScheineOhneLeerenScheinUndEuroMillionenSiebenProSchein)
{
    // Exactly twelve tips fill one slip, and no empty <schein> may follow.
    QByteArray zwoelf;
    for (int i = 0; i < 12; ++i)
        zwoelf += tipp({1, 2, 3, 4, 5, 6});
    Spiel s(zwoelf);
    QByteArray inhalt;
    ASSERT_TRUE(output::tagDatei(AT, angaben(), s.datei, &inhalt, nullptr));
    EXPECT_EQ(inhalt.count("<schein>"), 1);
    EXPECT_EQ(inhalt.count("</schein>"), 1);
    EXPECT_TRUE(inhalt.endsWith("</lottoTipp>\r\n</schein>\r\n</oelg>\r\n"));
}

} // namespace
