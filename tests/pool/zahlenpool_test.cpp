/*
 * Tests pool storage. zahlenText and zahlenAusText convert numbers to and from CRLF lines.
 * poolSpeichern writes zahlen.dat, plus Stzahlen.dat for games with extra numbers, and poolLaden
 * reads both back. poolSpielbar checks pool sizes, gespeicherteSpiele lists saved games by prefix,
 * and spielZahlen collects the numbers of game records either from memory or from an opened
 * SpielDatei. File tests run inside a TestOrdner.
 */
#include "pool/zahlenpool.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "schreibfehler.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using pool::Zahlenpool;
using testhilfe::TestOrdner;

namespace {

// Pads each tip with spaces, or cuts it, to a full record, so even "*" occupies one whole record.
QByteArray spielDatei(const std::vector<QByteArray>& tipps)
{
    QByteArray out;
    for (const QByteArray& t : tipps)
        out += t.leftJustified(core::kGameRecordLaenge, ' ', true);
    return out;
}

} // namespace

TEST(PoolDatei, WirdAufsteigendMitCrLfGeschrieben)
{
    // Numbers come out ascending, each followed by CRLF. An empty list gives an empty text, with
    // no trailing line break.
    EXPECT_EQ(pool::zahlenText({31, 4, 17, 9, 22, 40}), QByteArray("4\r\n9\r\n17\r\n22\r\n31\r\n40\r\n"));
    EXPECT_EQ(pool::zahlenText({}), QByteArray());
}

TEST(PoolDatei, LeserUeberspringtUngueltigesUndWiederholungen)
{
    const QByteArray inhalt("5\r\n3\r\n99\r\n0\r\nabc\r\n3\r\n-2\r\n 7 \r\n\r\n46\r\n45");
    // Kept: 5, 3, " 7 " (spaces trimmed) and 45 (no final CRLF needed). Dropped: 99, 0, "abc", the
    // second 3, -2, the empty line and 46. In the second call, 13 exceeds the highest number 12.
    EXPECT_EQ(pool::zahlenAusText(inhalt, 45), (std::vector<int>{5, 3, 7, 45}));
    EXPECT_EQ(pool::zahlenAusText("13\r\n12\r\n1\r\n", 12), (std::vector<int>{12, 1}));
    EXPECT_TRUE(pool::zahlenLesen(QStringLiteral("/gibt/es/nicht/zahlen.dat"), 45).empty());
}

TEST(PoolDatei, PfadeJeSpiel)
{
    // Paths are relative to a data folder and start with a slash. Only games 2 and 4 have a star
    // file and a nonzero extra highest value.
    EXPECT_EQ(pool::zahlenDatei(1), QStringLiteral("/Daten/AT/zahlen.dat"));
    EXPECT_EQ(pool::zahlenDatei(3), QStringLiteral("/Daten/LP/zahlen.dat"));
    EXPECT_EQ(pool::sterneDatei(2), QStringLiteral("/Daten/EU/Stzahlen.dat"));
    EXPECT_EQ(pool::sterneDatei(4), QStringLiteral("/Daten/DR/Stzahlen.dat"));
    EXPECT_TRUE(pool::sterneDatei(1).isEmpty());
    EXPECT_TRUE(pool::sterneDatei(3).isEmpty());
    EXPECT_EQ(core::hoechsteTippExtra(2), 12);
    EXPECT_EQ(core::hoechsteTippExtra(4), 5);
}

TEST(PoolDatei, SpeichernUndLadenJeSpiel)
{
    TestOrdner o;
    const QString ordner = o.pfad();
    struct Fall {
        int spiel;
        Zahlenpool pool;
        QByteArray zahlen, sterne;
    };
    const Fall faelle[] = {
        {1, {{45, 1, 23, 7, 8, 2}, {3, 4}}, "1\r\n2\r\n7\r\n8\r\n23\r\n45\r\n", {}},
        {3, {{6, 5, 4, 3, 2, 1}, {}}, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", {}},
        {2, {{50, 10, 20, 30, 40}, {12, 1}}, "10\r\n20\r\n30\r\n40\r\n50\r\n", "1\r\n12\r\n"},
        {4, {{40, 39, 1, 2, 3, 4}, {5}}, "1\r\n2\r\n3\r\n4\r\n39\r\n40\r\n", "5\r\n"},
    };
    // The expected pool is parsed from the expected texts, so loading must return the numbers
    // sorted. Game 1 is given stars but stores none, so its loaded pool has none.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spiel);
        QString fehler;
        ASSERT_TRUE(pool::poolSpeichern(ordner, f.spiel, f.pool, &fehler)) << qPrintable(fehler);
        EXPECT_EQ(o.lesen(pool::zahlenDatei(f.spiel)), f.zahlen);
        Zahlenpool erwartet;
        erwartet.zahlen = pool::zahlenAusText(f.zahlen, 50);
        if (core::hoechsteTippExtra(f.spiel) > 0) {
            EXPECT_EQ(o.lesen(pool::sterneDatei(f.spiel)), f.sterne);
            erwartet.sterne = pool::zahlenAusText(f.sterne, 12);
        }
        EXPECT_EQ(pool::poolLaden(ordner, f.spiel), erwartet);
    }
    // 6 aus 45 and Lotto Plus keep no extra numbers.
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Daten/AT/Stzahlen.dat"))));
    EXPECT_FALSE(QFile::exists(o.pfad(QStringLiteral("/Daten/LP/Stzahlen.dat"))));
    // Replaced through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Daten/EU"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Stzahlen.dat"), QStringLiteral("zahlen.dat")}));
}

TEST(PoolDatei, SpeichernInFehlendenOrdnerMeldetFehler)
{
    TestOrdner o;
    // Removing the game folder makes writing fail; the failure must come back as false together
    // with a message.
    QDir(o.pfad(QStringLiteral("/Daten/AT"))).removeRecursively();
    QString fehler;
    EXPECT_FALSE(pool::poolSpeichern(o.pfad(), 1, {{1, 2, 3, 4, 5, 6}, {}}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(PoolDatei, ScheitertEineDateiBleibenBeideAlt)
{
    TestOrdner o;
    const QString zahlen = QStringLiteral("/Daten/EU/zahlen.dat");
    const QString sterne = QStringLiteral("/Daten/EU/Stzahlen.dat");
    ASSERT_TRUE(pool::poolSpeichern(o.pfad(), 2, {{1, 2, 3, 4, 5}, {1, 2}}));
    const QByteArray zahlenAlt = o.lesen(zahlen);
    const QByteArray sterneAlt = o.lesen(sterne);
    const Zahlenpool neu{{10, 20, 30, 40, 50, 49}, {11, 12}};
    QString fehler;

    // The second file cannot be renamed: the first keeps its old numbers.
    {
        // Clears the rename seam when the block ends, so later saves in this test use normal
        // renames again.
        struct Naht {
            ~Naht() { core::setSchrittNaht({}); }
        } naht;
        // The predicate refuses rename number 1, counted from 0.
        testhilfe::umbenennenPruefen([](std::size_t i) { return i != 1; });
        EXPECT_FALSE(pool::poolSpeichern(o.pfad(), 2, neu, &fehler));
    }
    EXPECT_EQ(o.lesen(zahlen), zahlenAlt);
    EXPECT_EQ(o.lesen(sterne), sterneAlt);

    // The second file cannot be written at all (a folder stands in its place).
    ASSERT_TRUE(QFile::remove(o.pfad(sterne)));
    // A folder with a child at the star file's path means no file can be created there.
    ASSERT_TRUE(QDir().mkpath(o.pfad(sterne + QStringLiteral("/x"))));
    EXPECT_FALSE(pool::poolSpeichern(o.pfad(), 2, neu, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(o.lesen(zahlen), zahlenAlt);
    // A failed save must leave no temporary file beside zahlen.dat.
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Daten/EU"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("zahlen.dat")});

    // With both writable, both change.
    ASSERT_TRUE(QDir(o.pfad(sterne)).removeRecursively());
    ASSERT_TRUE(pool::poolSpeichern(o.pfad(), 2, neu, &fehler)) << qPrintable(fehler);
    // Both files were replaced, and the numbers load back sorted, with 49 before 50.
    EXPECT_EQ(pool::poolLaden(o.pfad(), 2), (Zahlenpool{{10, 20, 30, 40, 49, 50}, {11, 12}}));
}

TEST(PoolDatei, SpielbarBrauchtEinenTippUndSeineZusatzzahlen)
{
    struct Fall {
        int spiel, zahlen, sterne;
        bool spielbar;
    };
    // Each game is tried with sizes that pass and with ones that fall short of, or go beyond, what
    // it needs.
    const Fall faelle[] = {
        {1, 6, 0, true}, {1, 5, 0, false}, {3, 6, 0, true}, {2, 5, 2, true}, {2, 7, 1, false},
        {2, 4, 2, false}, {4, 6, 1, true}, {4, 6, 0, false}, {4, 5, 3, false},
    };
    for (const Fall& f : faelle) {
        Zahlenpool p;
        for (int i = 1; i <= f.zahlen; ++i)
            p.zahlen.push_back(i);
        for (int i = 1; i <= f.sterne; ++i)
            p.sterne.push_back(i);
        EXPECT_EQ(pool::poolSpielbar(f.spiel, p), f.spielbar) << f.spiel << " " << f.zahlen << " " << f.sterne;
    }
}

TEST(GespeicherteSpiele, NurDesSpielsNachNamen)
{
    TestOrdner o;
    for (const char* name : {"AT_zwei.dat", "AT_eins.dat", "at_klein.dat", "LP_plus.dat", "temp.dat", "AT_alt.dat.bak",
                             "XY_fremd.dat"})
        o.schreiben(QStringLiteral("/Spiele/") + QLatin1String(name), QByteArray());
    // Only names with the exact, case-sensitive prefix that end in ".dat" are kept, without the
    // extension and sorted. "at_klein", "AT_alt.dat.bak" and the other games fall out.
    EXPECT_EQ(pool::gespeicherteSpiele(o.pfad(), QStringLiteral("AT_")),
              (QStringList{QStringLiteral("AT_eins"), QStringLiteral("AT_zwei")}));
    EXPECT_EQ(pool::gespeicherteSpiele(o.pfad(), QStringLiteral("LP_")), QStringList{QStringLiteral("LP_plus")});
    EXPECT_TRUE(pool::gespeicherteSpiele(o.pfad(), QStringLiteral("EU_")).isEmpty());
}

TEST(GespeicherteSpiele, NurPraefixNameUndDat)
{
    TestOrdner o;
    // A kill during a save leaves the temporary file beside the game.
    for (const char* name : {"AT_x.dat", "AT_x.dat.Ab12Cd", "AT_7Tipps.dat", "AT_Glück2.dat", "AT_.dat", "AT_a_b.dat",
                             "AT_a.b.dat", "AT_gross.DAT", "AT_ohne", "AT_leer .dat", "AT_y.dat~"})
        o.schreiben(QStringLiteral("/Spiele/") + QString::fromUtf8(name), QByteArray());
    QDir().mkpath(o.pfad(QStringLiteral("/Spiele/AT_ordner.dat")));
    // Kept are letters and digits after the prefix, including a non-ASCII letter. An empty name,
    // underscores, dots, spaces, uppercase ".DAT", a missing or trailing-tilde extension, a
    // temporary suffix and a folder are all rejected.
    EXPECT_EQ(pool::gespeicherteSpiele(o.pfad(), QStringLiteral("AT_")),
              (QStringList{QStringLiteral("AT_7Tipps"), QStringLiteral("AT_Glück2"), QStringLiteral("AT_x")}));
}

TEST(GespeicherteSpiele, ZahlenInReihenfolgeIhresErstenAuftretens)
{
    // A removed tip ("*"), a field out of range and repeats leave no trace.
    // Field 7 ("00", or a stray 06) is no number of a 6 aus 45 tip.
    const QByteArray at = spielDatei({"07121301020300", "*", "07994612024500", "45010203040506"});
    // Records are read in two-digit fields. In the third record, 99 and 46 are out of range and
    // 07, 12 and 02 are repeats, so only 45 is new. In the fourth record, only 04 and 05 are new.
    const Zahlenpool a = pool::spielZahlen(at, 1);
    EXPECT_EQ(a.zahlen, (std::vector<int>{7, 12, 13, 1, 2, 3, 45, 4, 5}));
    EXPECT_TRUE(a.sterne.empty());

    const QByteArray eu = spielDatei({"01020304050209", "50494847460912", "01020304051399"});
    // Five numbers, then two stars. 50..46 are new in the second record, while star 13 and field
    // 99 of the third record exceed the highest star 12.
    const Zahlenpool e = pool::spielZahlen(eu, 2);
    EXPECT_EQ(e.zahlen, (std::vector<int>{1, 2, 3, 4, 5, 50, 49, 48, 47, 46}));
    EXPECT_EQ(e.sterne, (std::vector<int>{2, 9, 12}));

    const QByteArray dr = spielDatei({"01020304050604", "01020304054106", "07080910111201"});
    // Six numbers, then one Traumzahl. In the second record, 41 and Traumzahl 6 are out of range,
    // so only numbers 7..12 and Traumzahl 1 are new after the first record.
    const Zahlenpool d = pool::spielZahlen(dr, 4);
    EXPECT_EQ(d.zahlen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(d.sterne, (std::vector<int>{4, 1}));

    EXPECT_EQ(pool::spielZahlen(QByteArray(), 1), Zahlenpool{});
}

// Read from the file block by block, a game gives the numbers it gives whole in
// memory: past a block boundary, with a cut-off last record left out, and an
// empty pool for a game that cannot be opened.
TEST(GespeicherteSpiele, ZahlenAusDerDateiInBloecken)
{
    TestOrdner o;
    // 70000 equal records, one last full record and four trailing bytes that do not make up a
    // record.
    const QByteArray inhalt = spielDatei({"07121301020300"}).repeated(70000) + spielDatei({"45440102030400"}) + "4501";
    o.schreiben(QStringLiteral("/Spiele/AT_gross.dat"), inhalt);
    core::SpielDatei spiel;
    ASSERT_TRUE(spiel.oeffnen(o.pfad(QStringLiteral("/Spiele/AT_gross.dat"))));
    const std::optional<Zahlenpool> a = pool::spielZahlen(spiel, 1);
    ASSERT_TRUE(a);
    // The last full record adds 45, 44 and 4. The cut-off "4501" adds nothing.
    EXPECT_EQ(a->zahlen, (std::vector<int>{7, 12, 13, 1, 2, 3, 45, 44, 4}));
    EXPECT_EQ(*a, pool::spielZahlen(inhalt, 1));

    core::SpielDatei fehlt;
    EXPECT_FALSE(fehlt.oeffnen(o.pfad(QStringLiteral("/Spiele/AT_fehlt.dat"))));
    // A file that failed to open still gives an engaged optional holding an empty pool.
    EXPECT_EQ(pool::spielZahlen(fehlt, 1), std::optional<Zahlenpool>(Zahlenpool{}));
}
