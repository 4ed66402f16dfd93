/*
 * Tests the game tools in games:: that work on a game file held as 14-byte records: the search for
 * equal tips, replacing a number, counting used main numbers, checking and building a tip, the
 * list line of a record and its boxes, and rewriting or joining game files. Several tests compare
 * the fast functions with the simple readers in this file, such as the column reader and the
 * pairwise search, on fixed and random input. File tests run in a temporary directory per test.
 * They use a file size limit to make writes fail and a forked child killed mid-rewrite. The test
 * on the real draw history skips when no data is found.
 */
#include "games/spieltools.h"

#include "core/gameprofile.h"
#include "core/format.h"
#include "core/spieldatei.h"
#include "core/zufall.h"
#include "schreibfehler.h"
#include "alsbenutzer.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The boxes of a list line read back by their columns: the reference for games::satzBoxen.
std::array<int, 8> zeilenBoxen(int spielArt, const QString& zeile)
{
    // Each table holds the 1-based first column of boxes 1 to 7 in the list line, and 0 for a box
    // the line does not have. For 6 aus 45, "      01   02 ..." gives "01" at column 7 and "45" at
    // column 32, and the "00" at the end is never read, so box 7 stays 0.
    static const int at[] = {7, 12, 17, 22, 27, 32, 0};
    static const int eu[] = {3, 7, 11, 15, 19, 29, 33};
    static const int dr[] = {4, 8, 12, 16, 20, 24, 34};
    // Games with stars are checked first, then games with a Traumzahl, and any other game uses the
    // 6 aus 45 columns.
    const int* stellen = core::hatSterne(spielArt) ? eu : core::hatTraumzahl(spielArt) ? dr : at;
    // Index 0 is never set, so the boxes sit at 1 to 7 as in games::satzBoxen.
    std::array<int, 8> b{};
    for (int k = 1; k <= 7; ++k)
        if (stellen[k - 1] > 0)
            b[k] = static_cast<int>(core::wertVon(zeile.mid(stellen[k - 1] - 1, 2)));
    return b;
}

// Concatenates the records into the bytes of a game file. A literal that is not 14 bytes long
// fails the test but is still appended, so the test goes on.
QByteArray spiel(std::initializer_list<const char*> saetze)
{
    QByteArray b;
    for (const char* s : saetze) {
        QByteArray r(s);
        EXPECT_EQ(r.size(), 14) << s;
        b += r;
    }
    return b;
}

// A file that cannot be opened reads as empty bytes, so a missing file compares as an empty game.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT leaves only this helper, not the calling test.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The search as the browser first did it: every later record read again per
// tip, marks written at once. The fast search must give the same marks.
std::vector<bool> gleicheWieFrueher(int spielArt, QByteArray inhalt, qint64 bis = -1)
{
    // The key is the first 10 characters (five main numbers) for EuroMillionen and 12 characters
    // (six numbers) otherwise, so stars, field 7 and the Traumzahl never decide equality.
    const int k = spielArt == 2 ? 10 : 12;
    // Bytes of a cut-off record at the end are dropped by the integer division.
    const qint64 n = inhalt.size() / 14;
    std::vector<bool> weg(static_cast<size_t>(n), false);
    // bis counts how many tips serve as keys. A record already replaced still serves as a key, and
    // its key is then the star followed by blanks.
    for (qint64 i = 0; i < n && (bis < 0 || i < bis); ++i) {
        const QByteArray schluessel = inhalt.mid(i * 14, k);
        for (qint64 j = i + 1; j < n; ++j) {
            // Records that trim to "*" are never compared or marked.
            if (inhalt.mid(j * 14, 14).trimmed() == "*")
                continue;
            if (inhalt.mid(j * 14, k) == schluessel) {
                // Overwriting the marked record in this copy keeps later keys from matching it
                // again, so each record is counted once.
                inhalt.replace(j * 14, 14, QByteArray("*             "));
                weg[static_cast<size_t>(j)] = true;
            }
        }
    }
    return weg;
}

struct GleicheFall {
    const char* was;
    int spielArt;
    QByteArray inhalt;
    // Example: {4, 7} says the fourth and the seventh record go.
    std::vector<int> weg; // record numbers from 1
};

TEST(GleicheTipps, Faelle)
{
    // In "three among ten", records 2, 4 and 7 share the key "070809101112". Only the later two
    // are marked, and the other records differ in their sixth number.
    const std::vector<GleicheFall> faelle = {
        {"EuroMillionen: stars not compared", 2, spiel({"01020304050102", "01020304050304"}), {2}},
        {"EuroDreams: Traumzahl not compared", 4, spiel({"01020304050601", "01020304050605"}), {2}},
        {"6 aus 45: field 7 not compared", 1, spiel({"01020304050600", "01020304050699"}), {2}},
        {"none equal", 1, spiel({"01020304050600", "01020304050700", "02030405060700"}), {}},
        {"three among ten", 1,
         spiel({"01020304050600", "07080910111200", "01020304050700", "07080910111200", "01020304050800",
                "01020304050900", "07080910111200", "01020304051000", "01020304051100", "01020304051200"}),
         {4, 7}},
        {"deleted tips are passed over", 1, spiel({"01020304050600", "*             ", "01020304050600"}), {3}},
        {"characters decide: blank and zero differ", 1, spiel({" 1 2 3 4 5 600", "01020304050600", " 1 2 3 4 5 600"}), {3}},
        {"unsorted tips compared by their characters", 3, spiel({"06050403020100", "01020304050600", "06050403020100"}), {3}},
        {"number above the highest", 4, spiel({"01020304054400", "01020304054401"}), {2}},
    };
    for (const GleicheFall& f : faelle) {
        const games::GleicheTipps g = games::gleicheTippsSuchen(f.spielArt, f.inhalt);
        std::vector<int> weg;
        for (size_t i = 0; i < g.weg.size(); ++i)
            if (g.weg[i])
                weg.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(weg, f.weg) << f.was;
        EXPECT_EQ(g.anzahl, static_cast<qint64>(f.weg.size())) << f.was;
        // Besides the expected numbers, every case must give exactly the marks of the pairwise
        // search.
        EXPECT_EQ(g.weg, gleicheWieFrueher(f.spielArt, f.inhalt)) << f.was;
    }
}

TEST(GleicheTipps, WieDerPaarweiseVergleichAuchBeimAbbruch)
{
    // Random games with many equals, damaged and deleted records; stopped at
    // every point, the later equals of the tips passed so far go, nothing more.
    std::mt19937 r(7);
    for (int spielArt : core::kSpielNummern)
        for (int runde = 0; runde < 20; ++runde) {
            QByteArray inhalt;
            for (int i = 0; i < 60; ++i) {
                // art 0 gives a deleted record, 1 a star-led record that does not trim to "*", 2 a
                // blank-padded record, 3 an unsorted tip and 4 to 9 sorted tips.
                const int art = static_cast<int>(r() % 10);
                QByteArray s;
                if (art == 0)
                    s = "*             ";
                else if (art == 1)
                    s = "*            1"; // no deleted tip: its key is that of one
                else if (art == 2)
                    s = QByteArray(" 1 2 3 4 5 6 7");
                else {
                    std::vector<int> z;
                    while (z.size() < 6) {
                        // Six distinct numbers from 1 to 8 allow only 28 sets, so equal tips are
                        // frequent.
                        const int v = 1 + static_cast<int>(r() % 8);
                        if (std::find(z.begin(), z.end(), v) == z.end())
                            z.push_back(v);
                    }
                    if (art != 3)
                        std::sort(z.begin(), z.end());
                    for (int v : z)
                        s += QByteArray::number(v).rightJustified(2, '0');
                    // The last two bytes range from 01 to 05 and lie outside the compared key.
                    s += QByteArray::number(1 + r() % 5).rightJustified(2, '0');
                }
                inhalt += s;
            }
            EXPECT_EQ(games::gleicheTippsSuchen(spielArt, inhalt).weg, gleicheWieFrueher(spielArt, inhalt));
            for (qint64 halt : {1, 2, 10, 30, 60}) {
                const games::GleicheTipps g =
                    games::gleicheTippsSuchen(spielArt, inhalt, [halt](qint64 i) { return i == halt; });
                // The stop flag is expected even for halt 60, the last record, so the callback is
                // asked before every tip, including the last.
                EXPECT_TRUE(g.abgebrochen);
                EXPECT_EQ(g.weg, gleicheWieFrueher(spielArt, inhalt, halt - 1)) << spielArt << " " << halt;
            }
        }
}

TEST(ZahlErsetzen, FaelleDesBrowsers)
{
    // Record 1 holds 23 already and stays. "01 17 30 ..." becomes "01 23 30 ...", and "17 20 21 22
    // 40 44" is resorted to "20 21 22 23 40 44", which makes 2 changes.
    QByteArray inhalt = spiel({"05172330404500", "01173031323300", "17202122404400", "*             "});
    const games::Ersetzen e = games::zahlErsetzen(1, inhalt, 17, 23);
    EXPECT_EQ(e.geaendert, 2);
    EXPECT_EQ(inhalt, spiel({"05172330404500", "01233031323300", "20212223404400", "*             "}));

    // Only main numbers: EuroMillionen stars and the Traumzahl stay.
    QByteArray eu = spiel({"01020304050307", "03070809100112"});
    // "03 07 08 09 10" becomes "07 08 09 10 11", while the stars 03 07 and 01 12 keep their
    // values.
    EXPECT_EQ(games::zahlErsetzen(2, eu, 3, 11).geaendert, 2);
    EXPECT_EQ(eu, spiel({"01020405110307", "07080910110112"}));
    QByteArray dr = spiel({"01020304050603", "10111213141503"});
    // The second record has no 3 among its main numbers, so only one record changes and both
    // Traumzahlen stay 03.
    EXPECT_EQ(games::zahlErsetzen(4, dr, 3, 40).geaendert, 1);
    EXPECT_EQ(dr, spiel({"01020405064003", "10111213141503"}));

    // Stopped before tip 2: the first stays changed, the rest as they were.
    QByteArray halb = spiel({"01173031323300", "01173031323300"});
    // Both records are the same, so only the stop decides that the second one is left unchanged.
    const games::Ersetzen h = games::zahlErsetzen(1, halb, 17, 23, [](qint64 i) { return i == 2; });
    EXPECT_TRUE(h.abgebrochen);
    EXPECT_EQ(halb, spiel({"01233031323300", "01173031323300"}));
}

TEST(VerwendeteZahlen, ZaehltHauptzahlenImBereich)
{
    // 99 and "**" come from a damaged file; stars and field 7 are no main numbers.
    const QByteArray inhalt = spiel({"01020304050607", "01029904**4512", "*             "});
    // The main numbers are 1 to 6 and 01, 02, 04, 45. The 99 and "**" are passed over and field 7
    // is skipped, so 1 counts twice and seven numbers differ.
    const games::VerwendeteZahlen v1 = games::verwendeteZahlen(1, inhalt);
    EXPECT_EQ(v1.anzahl[1], 2);
    EXPECT_EQ(v1.anzahl[45], 1);
    EXPECT_EQ(v1.anzahl[7], 0);
    EXPECT_EQ(v1.verschieden, 7);
    // For EuroMillionen only the first five fields count: 1 to 5 and 1, 2, 4, which makes 5
    // distinct.
    const games::VerwendeteZahlen v2 = games::verwendeteZahlen(2, inhalt);
    EXPECT_EQ(v2.anzahl[6], 0); // the first star
    EXPECT_EQ(v2.verschieden, 5);
    // 35 to 40 are the six main numbers, and the 45 in the Traumzahl field does not count.
    EXPECT_EQ(games::verwendeteZahlen(4, spiel({"35363738394045"})).verschieden, 6);
    EXPECT_EQ(games::verwendeteZahlen(1, QByteArray()).verschieden, 0);
}

TEST(Tipp, PruefenUndSatz)
{
    struct Fall {
        int spielArt;
        std::array<int, 8> boxen;
        // The 1-based box reported as wrong, or 0 for a valid tip.
        int falsch;
    };
    // A repeated 9 is reported at its second box, 4. A main number of 0 or 46 in a 6 aus 45 tip is
    // reported at its own box. The star and Traumzahl pairs listed here are all reported at box 7.
    const std::vector<Fall> faelle = {
        {1, {0, 3, 1, 45, 9, 8, 7, 0}, 0},
        {1, {0, 3, 1, 0, 9, 8, 7, 0}, 3},
        {1, {0, 3, 1, 46, 9, 8, 7, 0}, 3},
        {1, {0, 3, 1, 9, 9, 8, 7, 0}, 4},
        {3, {0, 1, 2, 3, 4, 5, 6, 0}, 0},
        {2, {0, 1, 2, 3, 4, 50, 4, 9}, 0},
        {2, {0, 1, 2, 3, 4, 51, 4, 9}, 5},
        {2, {0, 1, 2, 3, 4, 5, 13, 9}, 6},
        {2, {0, 1, 2, 3, 4, 5, 9, 9}, 7},
        {2, {0, 1, 2, 3, 4, 5, 9, 4}, 7},
        {2, {0, 1, 2, 3, 4, 5, 4, 0}, 7},
        {4, {0, 1, 2, 3, 4, 5, 40, 3}, 0},
        {4, {0, 1, 2, 3, 4, 5, 41, 3}, 6},
        {4, {0, 1, 2, 3, 4, 5, 6, 6}, 7},
        {4, {0, 1, 2, 3, 4, 5, 6, 0}, 7},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(games::tippPruefen(f.spielArt, f.boxen), f.falsch) << f.spielArt << " " << f.boxen[3];
    // The main numbers come out sorted, 45 3 17 8 1 9 as 01 03 08 09 17 45, and box 7 is written
    // as "00". The EuroMillionen stars 09 04 keep their given order.
    EXPECT_EQ(games::tippSatz(1, {0, 45, 3, 17, 8, 1, 9, 5}).gameTip, QByteArray("01030809174500"));
    EXPECT_EQ(games::tippSatz(2, {0, 50, 3, 17, 8, 1, 9, 4}).gameTip, QByteArray("01030817500904"));
    EXPECT_EQ(games::tippSatz(4, {0, 40, 3, 17, 8, 1, 9, 3}).gameTip, QByteArray("01030809174003"));
}

TEST(ListenZeile, MaskeUndBoxen)
{
    // The expected lines fix the columns that zeilenBoxen reads back.
    const QString at = games::listenZeile(1, QByteArrayView("01020304054500"));
    EXPECT_EQ(at, QStringLiteral("      01   02   03   04   05   45                     00"));
    EXPECT_EQ(zeilenBoxen(1, at), (std::array<int, 8>{0, 1, 2, 3, 4, 5, 45, 0}));
    const QString eu = games::listenZeile(2, QByteArrayView("01020304500912"));
    EXPECT_EQ(eu, QStringLiteral("  01  02  03  04  50        09  12"));
    EXPECT_EQ(zeilenBoxen(2, eu), (std::array<int, 8>{0, 1, 2, 3, 4, 50, 9, 12}));
    const QString dr = games::listenZeile(4, QByteArrayView("01020304054003"));
    EXPECT_EQ(dr, QStringLiteral("   01  02  03  04  05  40        03"));
    EXPECT_EQ(zeilenBoxen(4, dr), (std::array<int, 8>{0, 1, 2, 3, 4, 5, 40, 3}));
}

// The boxes of a chosen tip come from its record: the same numbers as read back
// from its list line, also for deleted, damaged and blank records.
TEST(ListenZeile, SatzBoxenWieDieBoxenDerZeile)
{
    // Hand-picked odd records, followed by 2000 random ones.
    std::vector<QByteArray> saetze = {"01020304054500", "01020304500912", "01020304054003", "99999999999999",
                                      "             *", "*             ", "              ", "01 02 03 04 05",
                                      "0102030405x500", "1", "12345678901234", "00000000000007"};
    std::mt19937 zufall(36);
    // sizeof - 2 keeps the terminating NUL out of the draw, and the seven blanks make blanks the
    // most frequent character.
    const char zeichen[] = "0123456789       *x-";
    for (int i = 0; i < 2000; ++i) {
        QByteArray s(14, ' ');
        for (char& c : s)
            c = zeichen[std::uniform_int_distribution<int>(0, sizeof zeichen - 2)(zufall)];
        saetze.push_back(s);
    }
    for (int spiel : core::kSpielNummern)
        for (const QByteArray& s : saetze)
            EXPECT_EQ(games::satzBoxen(spiel, s), zeilenBoxen(spiel, games::listenZeile(spiel, s)))
                << spiel << " '" << s.constData() << "'";
}

// Each test gets its own temporary directory, which is removed with the fixture.
class SpielDateien : public ::testing::Test {
protected:
    QString pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(SpielDateien, OhneGeloeschteSchreibenBehaeltDieReihenfolge)
{
    const QString p = pfad("AT_a.dat");
    const QByteArray inhalt = spiel({"01020304050600", "*             ", "02030405060700", "03040506070800", "  *           "});
    schreiben(p, inhalt);
    // Records 2 and 5 trim to "*" and record 4 is marked, so only records 1 and 3 are written and
    // 2 is returned.
    const std::vector<bool> weg = {false, false, false, true, false};
    QString fehler;
    EXPECT_EQ(games::spielOhneGeloeschteSchreiben(p, inhalt, &weg, &fehler), 2);
    EXPECT_EQ(lesen(p), spiel({"01020304050600", "02030405060700"}));
    // Hidden files are listed too, so no temporary file may be left beside the game.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("AT_a.dat")});
}

TEST_F(SpielDateien, FehlgeschlagenesSchreibenLaesstDasAlteSpiel)
{
    // The file size limit stands in for a full disk (it binds root as well).
    const QString p = pfad("AT_a.dat");
    // alt is 100 records (1400 bytes) and neu is 1000 records (14000 bytes), which is above the
    // 5000-byte limit.
    QByteArray alt;
    for (int i = 0; i < 100; ++i)
        alt += "01020304050600";
    schreiben(p, alt);
    QByteArray neu;
    for (int i = 0; i < 1000; ++i)
        neu += "02030405060700";
    QString fehler;
    qint64 n = 0;
    QString fehlerVerbinden;
    bool verbunden = false;
    bool zuGross = false;
    {
        // The limit ends with this scope, before the results are read back.
        const testhilfe::Dateigrenze voll(5000);
        n = games::spielOhneGeloeschteSchreiben(p, neu, nullptr, &fehler);
        verbunden = games::spieleVerbinden({p, p}, pfad("AT_b.dat"), &fehlerVerbinden);
        zuGross = games::spieleVerbinden({p, p, p, p}, pfad("AT_c.dat"), &fehlerVerbinden);
    }
    // -1 stands for failure, and the file must still hold the old game byte for byte.
    EXPECT_EQ(n, -1);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(lesen(p), alt);
    EXPECT_TRUE(verbunden); // 2800 bytes fit
    EXPECT_EQ(lesen(pfad("AT_b.dat")), alt + alt);
    // Four copies make 5600 bytes, which is above the limit, and the target must not be left
    // behind.
    EXPECT_FALSE(zuGross);
    EXPECT_FALSE(fehlerVerbinden.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad("AT_c.dat")));
}

TEST_F(SpielDateien, AbgebrochenesVerdichtenLaesstAltesOderNeuesGanz)
{
    // The program killed while it rewrites a large game: the old or the new game, whole.
    const QString p = pfad("AT_a.dat");
    QByteArray alt;
    // 2,000,000 records (28,000,000 bytes) with every third deleted, so the rewrite takes long
    // enough to be cut off. neu is the same game without the deleted records.
    for (int i = 0; i < 2000000; ++i)
        alt += i % 3 == 0 ? QByteArrayView("*             ") : QByteArrayView("01020304050600");
    schreiben(p, alt);
    QByteArray neu;
    for (int i = 0; i < 2000000; ++i)
        if (i % 3 != 0)
            neu += "01020304050600";
    // Killing the child at once, after 5 ms and after 30 ms hits the rewrite at different points.
    for (int warten : {0, 5000, 30000}) {
        schreiben(p, alt);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            games::spielOhneGeloeschteSchreiben(p, alt, nullptr, nullptr);
            // _exit keeps the child from running the parent's test teardown and static
            // destructors.
            _exit(0);
        }
        usleep(static_cast<useconds_t>(warten));
        // SIGKILL leaves the child no cleanup, and waitpid reaps it before the file is read.
        kill(kind, SIGKILL);
        waitpid(kind, nullptr, 0);
        const QByteArray jetzt = lesen(p);
        EXPECT_TRUE(jetzt == alt || jetzt == neu) << warten << " " << jetzt.size();
    }
}

TEST_F(SpielDateien, VerbindenInDerReihenfolge)
{
    const QByteArray a = spiel({"01020304050600", "01020304050600"});
    const QByteArray b = spiel({"07080910111200"});
    schreiben(pfad("AT_a.dat"), a);
    // The trailing 4 bytes are dropped, so the joined game is exactly a + b.
    schreiben(pfad("AT_b.dat"), b + QByteArray("0102")); // a cut-off record is no tip
    QString fehler;
    ASSERT_TRUE(games::spieleVerbinden({pfad("AT_a.dat"), pfad("AT_b.dat")}, pfad("AT_c.dat"), &fehler));
    EXPECT_EQ(lesen(pfad("AT_c.dat")), a + b);
    // The order of the source list alone decides the order of the records.
    ASSERT_TRUE(games::spieleVerbinden({pfad("AT_b.dat"), pfad("AT_a.dat")}, pfad("AT_d.dat"), &fehler));
    EXPECT_EQ(lesen(pfad("AT_d.dat")), b + a);
    // A source gone: nothing is written.
    EXPECT_FALSE(games::spieleVerbinden({pfad("AT_a.dat"), pfad("AT_x.dat")}, pfad("AT_e.dat"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad("AT_e.dat")));
    // A source that ends before its size makes no shorter game: the old one stays.
    if (const QString kurz = testhilfe::kurzGeleseneDatei(); !kurz.isEmpty()) {
        ASSERT_TRUE(QFile::link(kurz, pfad("AT_kurz.dat")));
        schreiben(pfad("AT_e.dat"), b);
        EXPECT_FALSE(games::spieleVerbinden({pfad("AT_a.dat"), pfad("AT_kurz.dat")}, pfad("AT_e.dat"), &fehler));
        EXPECT_EQ(fehler, QStringLiteral("Das Spiel 'AT_kurz' kann nicht gelesen werden (%1). ").arg(pfad("AT_kurz.dat")));
        EXPECT_EQ(lesen(pfad("AT_e.dat")), b);
    }
}

TEST(EchteZiehungen, GleicheTippsUndVerwendeteZahlen)
{
    // One tip per draw of the real 6 aus 45 history; the expected counts come
    // from the CSV itself.
    const auto ziehungen = testhilfe::echteZiehungen(1, 1000000);
    // An empty history skips the test rather than failing it.
    if (ziehungen.empty())
        GTEST_SKIP() << "no real data";
    QByteArray inhalt;
    std::map<std::vector<int>, int> reihen;
    std::array<qint64, 51> anzahl{};
    for (const auto& z : ziehungen) {
        // Sorting the first six numbers makes draws with the same set in another order count as
        // equal tips.
        std::vector<int> sechs(z.zahlen.begin(), z.zahlen.begin() + 6);
        std::sort(sechs.begin(), sechs.end());
        ++reihen[sechs];
        core::GameRecord r;
        for (int k = 1; k <= 6; ++k) {
            r.setZahl(k, sechs[static_cast<size_t>(k - 1)]);
            ++anzahl[static_cast<size_t>(sechs[static_cast<size_t>(k - 1)])];
        }
        r.setZahl(7, 0);
        inhalt += r.gameTip;
    }
    qint64 gleich = 0;
    // A set seen n times adds n - 1 later equals. For example, a set drawn three times counts 2.
    for (const auto& [reihe, n] : reihen)
        gleich += n - 1;
    const games::GleicheTipps g = games::gleicheTippsSuchen(1, inhalt);
    EXPECT_EQ(g.anzahl, gleich);
    const games::VerwendeteZahlen v = games::verwendeteZahlen(1, inhalt);
    int verschieden = 0;
    // Every number from 1 to 45 is compared, including numbers never drawn.
    for (int z = 1; z <= 45; ++z) {
        EXPECT_EQ(v.anzahl[z], anzahl[z]) << z;
        verschieden += anzahl[z] > 0;
    }
    EXPECT_EQ(v.verschieden, verschieden);
}

} // namespace
