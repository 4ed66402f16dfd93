/*
 * Tests the text export: a game written as a header, a line of dashes and one CR LF line per tip,
 * the tip number column, the draws of a period read through a callback and written newest first,
 * and the names of draw export files. Each game case stores its records in a fresh installation
 * through ausgabehilfe::Spiel and exports from the opened file. Expected texts are compared byte
 * for byte, including a Windows-1252 umlaut. The real-data test starts the module on written draws
 * and skips when there is no data.
 */
#include "output/exporttext.h"
#include "output/uebertragung.h"

#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "ausgabehilfe.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <set>

using ausgabehilfe::Spiel;
using ausgabehilfe::tipp;
using testhilfe::Ziehung;

namespace {

constexpr int AT = 1, EU = 2, LP = 3, DR = 4;

// The line under every header: 50 dashes.
const QByteArray kStriche(50, '-');

TEST(TextExport, SpielJeSpielartByteFuerByte)
{
    // The header is the title, five blanks and the name.
    const struct {
        int spiel;
        QString titel;
        QString name;
        QByteArray saetze;
        QByteArray text;
    } faelle[] = {
        {AT, QStringLiteral("     SPIEL: 6 aus 45"), QStringLiteral("AT_test"),
         tipp({1, 2, 3, 4, 5, 6}) + tipp({7, 12, 19, 23, 40, 45}),
         "     SPIEL: 6 aus 45     AT_test\r\n" + kStriche + "\r\n"
         "Tipp 1        01   02   03   04   05   06\r\n"
         "Tipp 2        07   12   19   23   40   45\r\n"},
        {EU, QStringLiteral("     SPIEL: EURO-LOTTO"), QStringLiteral("EU_a"), tipp({3, 14, 25, 36, 47, 2, 11}),
         "     SPIEL: EURO-LOTTO     EU_a\r\n" + kStriche + "\r\n"
         "Tipp 1        03   14   25   36   47      02   11\r\n"},
        // The name with an umlaut is one Windows-1252 byte; a deleted tip stays as stored.
        {LP, QStringLiteral("     SPIEL: 6 aus 45  PLUS"), QStringLiteral("LP_Glück"),
         tipp({1, 2, 3, 4, 5, 6}) + QByteArray("*             ") + tipp({9, 10, 11, 12, 13, 14}),
         "     SPIEL: 6 aus 45  PLUS     LP_Gl\xfc" "ck\r\n" + kStriche + "\r\n"
         "Tipp 1        01   02   03   04   05   06\r\n"
         "Tipp 2    *           \r\n"
         "Tipp 3        09   10   11   12   13   14\r\n"},
        {DR, QStringLiteral("     SPIEL: EuroDreams"), QStringLiteral("DR_d"), tipp({1, 2, 3, 4, 5, 6, 5}),
         "     SPIEL: EuroDreams     DR_d\r\n" + kStriche + "\r\n"
         "Tipp 1        01   02   03   04   05   06      05\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spiel);
        // Each case gets its own installation, so no case sees another's file.
        Spiel s(f.saetze);
        EXPECT_EQ(output::spielText(f.spiel, f.titel, f.name, s.datei), f.text);
    }
}

// "Tipp n" is padded to 10 characters, and "Tipp 99999" fills them exactly. At 100000 the label is
// too long, so the numbers move to a new line indented by 10 blanks.
TEST(TextExport, TippNummerBisSpalteElf)
{
    const QByteArray t = tipp({1, 2, 3, 4, 5, 6});
    const QByteArray zahlen = "    01   02   03   04   05   06";
    const struct {
        qint64 nr;
        QByteArray anfang;
    } faelle[] = {
        {1, "Tipp 1    "},
        {10, "Tipp 10   "},
        {99999, "Tipp 99999"},
        {100000, "Tipp 100000\r\n          "},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(output::tippZeile(AT, f.nr, t), f.anfang + zahlen) << f.nr;
}

TEST(TextExport, LeeresSpielHatNurDieKopfzeilen)
{
    // A game with no records still gets both header lines.
    Spiel s(QByteArray{});
    EXPECT_EQ(output::spielText(AT, QStringLiteral("T"), QStringLiteral("AT_x"), s.datei),
              "T     AT_x\r\n" + kStriche + "\r\n");
}

// Without a joker, six blanks are stored.
core::DrawRecord ziehung(const QDate& d, std::vector<int> zahlen, const char* joker = "      ")
{
    return testhilfe::ziehungSatz(Ziehung{d, std::move(zahlen), QString::fromLatin1(joker)});
}

TEST(TextExport, ZiehungenNeuesteZuerstJeSpielart)
{
    const std::vector<core::DrawRecord> at = {
        ziehung(QDate(2024, 1, 3), {1, 2, 3, 10, 11, 12, 7}, "123456"),
        ziehung(QDate(2024, 1, 7), {20, 21, 22, 23, 24, 25, 30}),
        ziehung(QDate(2024, 1, 10), {10, 11, 12, 13, 14, 15, 4}, "001234"),
    };
    std::set<int> gelesen;
    // at() throws for a number outside 1 to 3, so a read outside the period fails the test.
    const auto lesen = [&](int i) {
        gelesen.insert(i);
        return at.at(i - 1);
    };
    // Draw 3 (10.01.2024) comes first. The joker "001234" is written with a blank between digits,
    // and a blank joker gives blanks.
    EXPECT_EQ(output::ziehungenText(AT, 1, 3, lesen),
              "Datum        Z1  Z2  Z3  Z4  Z5  Z6    ZZ       Joker\r\n"
              " \r\n"
              "10.01.2024   10  11  12  13  14  15    04       0 0 1 2 3 4\r\n"
              "07.01.2024   20  21  22  23  24  25    30             \r\n"
              "03.01.2024   01  02  03  10  11  12    07       1 2 3 4 5 6\r\n");
    // Only the period is written, whatever else the file holds.
    EXPECT_EQ(output::ziehungenText(AT, 2, 2, lesen),
              "Datum        Z1  Z2  Z3  Z4  Z5  Z6    ZZ       Joker\r\n \r\n"
              "07.01.2024   20  21  22  23  24  25    30             \r\n");

    // The 6 aus 45 PLUS layout has no ZZ or Joker column, but its line still ends in blanks.
    const std::vector<core::DrawRecord> lp = {ziehung(QDate(2024, 1, 3), {1, 2, 3, 10, 11, 12, -1})};
    EXPECT_EQ(output::ziehungenText(LP, 1, 1, [&](int i) { return lp.at(i - 1); }),
              "Datum        Z1  Z2  Z3  Z4  Z5  Z6\r\n \r\n"
              "03.01.2024   01  02  03  10  11  12             \r\n");

    const std::vector<core::DrawRecord> eu = {ziehung(QDate(2024, 1, 2), {3, 14, 25, 36, 47, 2, 11})};
    EXPECT_EQ(output::ziehungenText(EU, 1, 1, [&](int i) { return eu.at(i - 1); }),
              "Datum        Z1  Z2  Z3  Z4  Z5     S1  S2\r\n \r\n"
              "02.01.2024   03  14  25  36  47     02  11\r\n");

    const std::vector<core::DrawRecord> dr = {ziehung(QDate(2024, 1, 1), {5, 6, 17, 28, 39, 40, 3})};
    EXPECT_EQ(output::ziehungenText(DR, 1, 1, [&](int i) { return dr.at(i - 1); }),
              "Datum        Z1  Z2  Z3  Z4  Z5  Z6    TZ\r\n \r\n"
              "01.01.2024   05  06  17  28  39  40    03       \r\n");
}

// The period ends before it starts, so only the header and the blank line are written and the
// callback is never called.
TEST(TextExport, LeereZiehungsHistorieLiestKeinenSatz)
{
    bool gelesen = false;
    EXPECT_EQ(output::ziehungenText(AT, 1, 0, [&](int) {
                  gelesen = true;
                  return core::DrawRecord{};
              }),
              "Datum        Z1  Z2  Z3  Z4  Z5  Z6    ZZ       Joker\r\n \r\n");
    EXPECT_FALSE(gelesen);
}

TEST(TextExport, EchteZiehungen6aus45)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Daten";
    testhilfe::TestOrdner o;
    const auto echte = testhilfe::echteZiehungen(AT);
    ASSERT_GT(echte.size(), 100u);
    o.ziehungenSchreiben(AT, echte);
    o.spielSetzen(AT);
    o.starten();
    auto& m = core::modul();
    const QByteArray text =
        output::ziehungenText(AT, m.zeitraumVon, m.zeitraumBis, [&](int i) { return m.ziehungLesen(i); });
    // Splitting at '\n' leaves the '\r' at the end of each piece, which erwartet appends.
    const QList<QByteArray> zeilen = text.split('\n');
    // header, blank line, one line per draw, and the empty piece after the last CR LF
    ASSERT_EQ(zeilen.size(), qsizetype(echte.size()) + 3);
    EXPECT_TRUE(zeilen.last().isEmpty());
    const auto erwartet = [](const Ziehung& z) {
        QByteArray s = core::datumLang(z.datum).toLatin1() + "   ";
        for (int k = 0; k < 6; ++k)
            s += QByteArray::number(z.zahlen[k]).rightJustified(2, '0') + "  ";
        s += "  " + QByteArray::number(z.zahlen[6]).rightJustified(2, '0') + "       " + "      " + "\r";
        return s;
    };
    // The third piece is the newest draw, echte.back(), and the last line is echte.front().
    EXPECT_EQ(zeilen[2], erwartet(echte.back()));
    EXPECT_EQ(zeilen[zeilen.size() - 2], erwartet(echte.front()));
}

TEST(TextExport, ZiehungsDateiNamen)
{
    // Collects the names of counts 1 to bis, all with count 3.
    const auto alleBis = [](int bis) {
        std::set<QString> namen;
        for (int r = 1; r <= bis; ++r)
            namen.insert(output::ziehungsDateiName(QStringLiteral("AT_"), r, 3));
        return namen;
    };
    // The number is padded to 3 digits and the count to 4, so 12345 keeps its five digits.
    EXPECT_EQ(output::ziehungsDateiName(QStringLiteral("AT_"), 42, 123), QStringLiteral("AT_042-0123.txt"));
    EXPECT_EQ(output::ziehungsDateiName(QStringLiteral("EU_"), 999, 12345), QStringLiteral("EU_999-12345.txt"));
    EXPECT_EQ(output::ziehungsDateiName(QStringLiteral("LP_"), 1, 0), QStringLiteral("LP_001-0000.txt"));

    // The search starts at r and moves to the next number when a name is taken. After 999 it goes
    // on at 1, and r = 1000 starts at 1. Only names with the same count are taken into account.
    const struct {
        int r;
        std::set<QString> belegt;
        QString name;
    } faelle[] = {
        {42, {}, QStringLiteral("AT_042-0003.txt")},
        {42, {QStringLiteral("AT_042-0003.txt")}, QStringLiteral("AT_043-0003.txt")},
        {42, {QStringLiteral("AT_042-0004.txt")}, QStringLiteral("AT_042-0003.txt")}, // other count
        {999, {QStringLiteral("AT_999-0003.txt")}, QStringLiteral("AT_001-0003.txt")},
        {999, {}, QStringLiteral("AT_999-0003.txt")},
        {998, {QStringLiteral("AT_998-0003.txt")}, QStringLiteral("AT_999-0003.txt")},
        {1000, {}, QStringLiteral("AT_001-0003.txt")},
        {1, alleBis(998), QStringLiteral("AT_999-0003.txt")}, // the last free number is found
    };
    for (const auto& f : faelle)
        EXPECT_EQ(output::freierZiehungsDateiName(QStringLiteral("AT_"), f.r, 3,
                                                  [&](const QString& n) { return f.belegt.count(n) > 0; }),
                  f.name)
            << f.r;
    // When every name is taken, an empty name is returned.
    EXPECT_TRUE(output::freierZiehungsDateiName(QStringLiteral("AT_"), 5, 3, [](const QString&) { return true; })
                    .isEmpty());
}

TEST(TextExport, ExportNamenBleibenImOrdner)
{
    // Names with an umlaut or a number part are accepted. Empty names, dot names, names holding
    // either slash and absolute paths are rejected.
    for (const char* gut : {"AT_a.txt", "AT_Glück.pcs", "AT_042-0003.txt"})
        EXPECT_TRUE(output::exportNameSicher(QString::fromUtf8(gut))) << gut;
    for (const char* schlecht : {"", ".", "..", "../AT_a.txt", "AT_/x.txt", "a\\..\\b", "/etc/passwd"})
        EXPECT_FALSE(output::exportNameSicher(QString::fromUtf8(schlecht))) << schlecht;
}

} // namespace
