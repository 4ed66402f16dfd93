/*
 * Checks the system and game file functions without any window: naming, building full systems,
 * applying a system to a pool, deleting and reading records of work files, turning work files into
 * games and back, random and guarantee tips, reductions by filter, and the text helpers for counts
 * and money. Files live in a test folder; records are twelve bytes, or fourteen when a seventh
 * field or a star pair follows. Several tests fork a child and kill it mid-write to show that only
 * whole old or new files remain. Others cap file size or feed a failing source and check the error
 * text.
 */
#include "systems/systeme.h"
#include "systems/fremdeditor.h"

#include "core/module1.h"
#include "core/safewrite.h"
#include "core/zufall.h"
#include "pool/filter.h"
#include "pool/filterengine.h"
#include "schreibfehler.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using testhilfe::TestOrdner;

namespace {

QByteArray zeilen(std::initializer_list<const char*> z)
{
    QByteArray d;
    for (const char* s : z) {
        QByteArray r(s);
        // Pads each row to twelve bytes with spaces, so five-number rows can be written as ten
        // characters.
        r = r.leftJustified(12, ' ');
        d += r;
    }
    return d;
}

QByteArray zwei(int x)
{
    // Two-digit, zero-padded number: 7 gives "07".
    return QByteArray::number(x).rightJustified(2, '0');
}

// The plain row-by-row way: read one row, map, sort, filter, write.
QByteArray referenz(const QByteArray& system, const std::vector<int>& pool, int felder, int laenge, bool mitFilter,
                    const pool::FilterWerte& filter)
{
    QByteArray out;
    // Only whole twelve-byte rows are read; a shorter rest at the end is ignored.
    for (qsizetype r = 0; r + 12 <= system.size(); r += 12) {
        std::vector<int> t;
        for (int f = 0; f < felder; ++f)
            t.push_back(pool[system.mid(r + 2 * f, 2).trimmed().toInt() - 1]);
        std::sort(t.begin(), t.end());
        if (mitFilter) {
            std::array<std::int16_t, 7> tipp{};
            for (int f = 0; f < felder; ++f)
                tipp[f + 1] = static_cast<std::int16_t>(t[f]);
            pool::FilterZaehler z{};
            // A result of 1 from filterPruefen drops the tip.
            if (pool::filterPruefen(tipp, filter, pool::StopAtFirst, z, 1) == 1)
                continue;
        }
        for (int x : t)
            out += zwei(x);
        // Fourteen-byte records get "00" as their seventh field.
        if (laenge == 14)
            out += "00";
    }
    return out;
}

} // namespace

TEST(Systemnamen, NamenUndGroessen)
{
    // A name joins N as two digits with G: 8 and 4 give "084".
    EXPECT_EQ(systems::systemName(8, 4), "084");
    EXPECT_EQ(systems::systemName(12, 6), "126");
    EXPECT_EQ(systems::systemName(10, 3), "103");
    // Fixed six-number systems lie in /Garantie as .gar, five-number ones in /Garantie/EU as .ega.
    EXPECT_EQ(systems::garantieRelativ(false, "124"), "/Garantie/124.gar");
    EXPECT_EQ(systems::garantieRelativ(true, "103"), "/Garantie/EU/103.ega");

    // A record splits into two-character fields. The blank sixth field of a five-number record
    // reads as 0, and " 1" reads as 1.
    const auto eu = systems::systemZeile("0103050709  ", 5);
    EXPECT_EQ(eu, (std::array<int, 6>{1, 3, 5, 7, 9, 0}));
    const auto blank = systems::systemZeile(" 1 2030405  ", 6);
    EXPECT_EQ(blank, (std::array<int, 6>{1, 2, 3, 4, 5, 0}));
}

TEST(Systemnamen, FremdeSystemePassenNurZuIhrerGroesse)
{
    struct Fall {
        const char* name;
        const char* praefix;
        int n;
        bool passt;
    } faelle[] = {
        {"AT_124-527", "AT_", 12, true}, {"AT_124-527", "AT_", 10, false}, {"AT_124-527", "LP_", 12, false},
        {"EU_080-101", "EU_", 8, true},  {"DR_124-000", "AT_", 12, false}, {"AT_124-527", "", 12, false},
    };
    // A name fits only with the same prefix and the same N; an empty prefix fits nothing.
    for (const Fall& f : faelle)
        EXPECT_EQ(systems::fremdSystemPasst(f.name, f.praefix, f.n), f.passt) << f.name << " " << f.n;
    // The size text is the two digits after the prefix.
    EXPECT_EQ(systems::fremdGroesseText("AT_124-527"), "12");
}

// A write broken off at its rename leaves "<name>.XXXXXX" beside the file:
// no list of systems shows that name a second time.
TEST(Systemnamen, OrdnerlistenOhneReste)
{
    TestOrdner o;
    for (const char* d : {"/Fremd/AT_10001.frd", "/Fremd/AT_10001.frd.grjkMT", "/Fremd/AT_124-527.frd.AbCdEf",
                          "/Garantie/126.gar", "/Garantie/126.gar.xYzAbC", "/Garantie/084.gar.QwErTy",
                          "/Garantie/EU/103.ega.abcdef", "/Garantie/EU/065.ega"})
        o.schreiben(d, "010203040506");
    // Files with anything after the extension are left out, even though the pattern matches them.
    EXPECT_EQ(systems::ordnerNamen(o.pfad("/Fremd"), "*.frd*"), QStringList{"AT_10001"});
    EXPECT_EQ(systems::ordnerNamen(o.pfad("/Garantie"), "*.gar*"), QStringList{"126"});
    EXPECT_EQ(systems::ordnerNamen(o.pfad("/Garantie/EU"), "*.ega*"), QStringList{"065"});
    EXPECT_EQ(systems::eigeneSysteme(o.pfad("/Fremd"), "AT_"), QStringList{"AT_10001"});
    // AT_10001 fits N 10 and not N 12.
    EXPECT_EQ(systems::fremdSysteme(o.pfad("/Fremd"), "AT_", 10), QStringList{"AT_10001"});
    EXPECT_EQ(systems::fremdSysteme(o.pfad("/Fremd"), "AT_", 12), QStringList{});
    // Only the plain 126.gar is listed; the names with extra suffixes are not.
    EXPECT_EQ(systems::fixeSysteme(o.pfad("/Garantie"), false, 45), QStringList{"126"});
}

TEST(Systembau, VollesSystemLexikographischOhneReste)
{
    TestOrdner o;
    const QString g = o.pfad("/Garantie/");
    // N = G = 6 gives the single row 1 to 6.
    EXPECT_EQ(systems::systemBauen(6, 6, 6, g + "066.gar"), systems::BauErgebnis::Gebaut);
    EXPECT_EQ(o.lesen("/Garantie/066.gar"), QByteArray("010203040506"));
    // N 5 is below the six-number tip: the file exists but stays empty.
    EXPECT_EQ(systems::systemBauen(5, 6, 6, g + "056.gar"), systems::BauErgebnis::Gebaut);
    EXPECT_TRUE(QFile::exists(g + "056.gar"));
    EXPECT_EQ(o.lesen("/Garantie/056.gar").size(), 0);

    EXPECT_EQ(systems::systemBauen(12, 6, 6, g + "126.gar"), systems::BauErgebnis::Gebaut);
    const QByteArray d = o.lesen("/Garantie/126.gar");
    // 12 choose 6 = 924 rows, first 01..06 and last 07..12; the loop checks that each row sorts
    // above the one before, so no row repeats.
    ASSERT_EQ(d.size(), 924 * 12);
    EXPECT_EQ(d.left(12), "010203040506");
    EXPECT_EQ(d.right(12), "070809101112");
    for (int r = 1; r < 924; ++r)
        ASSERT_LT(d.mid((r - 1) * 12, 12), d.mid(r * 12, 12)) << r;

    const QString eu = o.pfad("/Garantie/EU/");
    // 7 choose 5 = 21 five-number rows, each padded to twelve bytes.
    EXPECT_EQ(systems::systemBauen(7, 5, 5, eu + "075.ega"), systems::BauErgebnis::Gebaut);
    const QByteArray e = o.lesen("/Garantie/EU/075.ega");
    ASSERT_EQ(e.size(), 21 * 12);
    EXPECT_EQ(e.left(12), "0102030405  ");

    // A class above the tip size is no system, and leaves nothing.
    EXPECT_EQ(systems::systemBauen(12, 6, 7, g + "127.gar"), systems::BauErgebnis::NichtMoeglich);
    EXPECT_FALSE(QFile::exists(g + "127.gar"));
    // A cancel leaves no file, neither the system nor its temporary.
    EXPECT_EQ(systems::systemBauen(30, 6, 6, g + "306.gar", nullptr, [](qint64, qint64) { return false; }),
              systems::BauErgebnis::Abgebrochen);
    // Only the three built systems remain, with no partial 306.gar and no temporary.
    EXPECT_EQ(QDir(g).entryList(QDir::Files | QDir::Hidden), (QStringList{"056.gar", "066.gar", "126.gar"}));
    // A folder that cannot take the file is an error, not an empty system.
    QString fehler;
    EXPECT_EQ(systems::systemBauen(8, 6, 6, o.pfad("/fehlt/086.gar"), &fehler), systems::BauErgebnis::Fehler);
    // The error text names the file.
    EXPECT_TRUE(fehler.contains("086.gar"));
}

TEST(SystemAnwenden, EinSystemDientJedemPoolGleicherGroesse)
{
    TestOrdner o;
    // A few rows of a 4-guarantee for 12 numbers, one clicked in any order.
    o.schreiben("/Garantie/124.gar", zeilen({"010203040506", "010207080910", "050103020406", "070809101112"}));
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    systems::Anwendung lotto;
    lotto.pool = {3, 7, 9, 11, 15, 18, 22, 27, 31, 38, 40, 45};
    // Each field picks the pool number at that position and the tip is sorted. 05 01 03 02 04 06
    // gives the same tip as the first row, and 07..12 gives 22 27 31 38 40 45.
    auto e = systems::systemAnwenden(o.pfad("/Garantie/124.gar"), lotto, arbeit);
    EXPECT_TRUE(e.fehler.isEmpty());
    // zeilen counts system rows and tipps counts written tips; the duplicate tip is kept.
    EXPECT_EQ(e.zeilen, 4);
    EXPECT_EQ(e.tipps, 4);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"),
              QByteArray("030709111518") + "030722273138" + "030709111518" + "222731384045");
    // erste holds the listed tips as fourteen-byte records with "00" added.
    EXPECT_EQ(e.erste.left(14), "03070911151800");

    systems::Anwendung traum = lotto;
    traum.pool = {1, 2, 5, 8, 13, 17, 20, 24, 29, 33, 36, 40};
    // With satzLaenge 14, each tip in the work file carries the seventh field.
    traum.satzLaenge = 14;
    e = systems::systemAnwenden(o.pfad("/Garantie/124.gar"), traum, arbeit);
    EXPECT_EQ(e.tipps, 4);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").left(28), QByteArray("01020508131700") + "01022024293300");
}

TEST(SystemAnwenden, FehlerhafteZeilenVerweigernDasGanzeSystem)
{
    TestOrdner o;
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    systems::Anwendung a;
    a.pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Each bad row refuses the whole system, leaving no tip, no list and an empty work file. The
    // bad rows are a field beyond the 12 pool numbers, a repeated number, a blank field in a
    // six-number system, and a zero field.
    for (const char* schlecht : {"010203040513", "010203040505", "0102030405  ", "000102030405"}) {
        o.schreiben("/Fremd/AT_124-000.frd", zeilen({"010203040506", schlecht}));
        const auto e = systems::systemAnwenden(o.pfad("/Fremd/AT_124-000.frd"), a, arbeit);
        EXPECT_FALSE(e.fehler.isEmpty()) << schlecht;
        EXPECT_EQ(e.tipps, 0);
        EXPECT_TRUE(e.erste.isEmpty());
        EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 0) << schlecht;
    }
    // A system that is not there is an error naming it.
    const auto e = systems::systemAnwenden(o.pfad("/Fremd/fehlt.frd"), a, arbeit);
    EXPECT_TRUE(e.fehler.contains("fehlt.frd"));
}

TEST(SystemAnwenden, GleichDemZeilenweisenWegMitUndOhneFilter)
{
    TestOrdner o;
    o.starten();
    const QString g = o.pfad("/Garantie/");
    // 14 choose 6 = 3003 rows; every pool, with and without the filter, must give the same bytes
    // as referenz.
    ASSERT_EQ(systems::systemBauen(14, 6, 6, g + "146.gar"), systems::BauErgebnis::Gebaut);
    const QByteArray system = o.lesen("/Garantie/146.gar");
    pool::FilterTexte t;
    // Entries 20 and 21 bound the sum, here 100 to 160, as the comments of a later test note.
    t[20] = "100";
    t[21] = "160";
    t[18] = "N";
    const pool::FilterWerte filter = pool::filterWerte(t);
    const std::vector<std::vector<int>> pools = {
        {2, 5, 9, 12, 17, 21, 25, 28, 33, 36, 39, 41, 43, 45},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
        {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45},
    };
    for (const auto& p : pools)
        for (bool mitFilter : {false, true}) {
            systems::Anwendung a;
            a.pool = p;
            a.mitFilter = mitFilter;
            a.filter = filter;
            const auto e = systems::systemAnwenden(g + "146.gar", a, o.pfad("/Spiele/temp.dat"));
            const QByteArray soll = referenz(system, p, 6, 12, mitFilter, filter);
            EXPECT_EQ(o.lesen("/Spiele/temp.dat"), soll) << p[0] << " " << mitFilter;
            EXPECT_EQ(e.tipps, soll.size() / 12);
            // zeilen counts every row read, whether the filter kept it or not.
            EXPECT_EQ(e.zeilen, 3003);
        }
}

TEST(SystemAnwenden, AbbruchLaesstKeinenTipp)
{
    TestOrdner o;
    ASSERT_EQ(systems::systemBauen(20, 6, 6, o.pfad("/Garantie/206.gar")), systems::BauErgebnis::Gebaut);
    systems::Anwendung a;
    for (int i = 1; i <= 20; ++i)
        a.pool.push_back(i);
    int aufrufe = 0;
    const auto e = systems::systemAnwenden(o.pfad("/Garantie/206.gar"), a, o.pfad("/Spiele/temp.dat"),
                                           [&](qint64, qint64) { return ++aufrufe < 2; });
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(e.tipps, 0);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 0);
}

TEST(Sternpaare, KeinPaarWiederholtSichVorDemEndeDesVorrats)
{
    // A fixed seed makes the order of draws repeatable.
    core::zufallSetzen(7);
    std::vector<int> sterne;
    for (int i = 12; i >= 1; --i)
        sterne.push_back(i);
    systems::SternPaare p(sterne);
    // 12 stars give 12 × 11 / 2 = 66 pairs; each is drawn once, lower star first, before the stock
    // is filled again.
    EXPECT_EQ(p.anzahl(), 66);
    std::set<QByteArray> gesehen;
    for (int i = 0; i < 66; ++i) {
        const QByteArray s = p.ziehen();
        EXPECT_LT(s.left(2), s.mid(2)) << s.constData();
        EXPECT_TRUE(gesehen.insert(s).second) << s.constData();
    }
    EXPECT_EQ(p.anzahl(), 66); // filled anew
    // Two stars make a single pair, which is drawn every time.
    systems::SternPaare zwei_({3, 9});
    EXPECT_EQ(zwei_.ziehen(), "0309");
    EXPECT_EQ(zwei_.ziehen(), "0309");

    // Applying a EuroMillionen system gives every tip a pair of the chosen stars.
    TestOrdner o;
    // 6 choose 5 = 6 rows; three stars give three pairs, and all three appear among the six tips.
    ASSERT_EQ(systems::systemBauen(6, 5, 5, o.pfad("/Garantie/EU/065.ega")), systems::BauErgebnis::Gebaut);
    systems::Anwendung a;
    a.pool = {4, 10, 19, 28, 37, 50};
    a.felder = 5;
    a.satzLaenge = 14;
    a.sterne = {2, 5, 11};
    const auto e = systems::systemAnwenden(o.pfad("/Garantie/EU/065.ega"), a, o.pfad("/Spiele/tempeu.dat"));
    ASSERT_EQ(e.tipps, 6);
    const QByteArray d = o.lesen("/Spiele/tempeu.dat");
    ASSERT_EQ(d.size(), 6 * 14);
    std::set<QByteArray> paare;
    for (int t = 0; t < 6; ++t)
        paare.insert(d.mid(t * 14 + 10, 4));
    EXPECT_EQ(paare, (std::set<QByteArray>{"0205", "0211", "0511"}));
    // The numbers take the first ten bytes and the pair takes the next four.
    EXPECT_EQ(d.left(10), "0410192837");
}

TEST(Texte, ZeilenZahlenUndGeld)
{
    // The two flags decide whether the last four bytes show as a star pair in their columns, or
    // the last two bytes as a seventh field at the far right; with neither flag set, they are not
    // shown.
    EXPECT_EQ(systems::tippZeile("03070911151800", false, false), "  03  07  09  11  15  18");
    EXPECT_EQ(systems::tippZeile("03070911151804", false, true),
              "  03  07  09  11  15  18                   04");
    EXPECT_EQ(systems::tippZeile("04101928370511", true, false),
              "  04  10  19  28  37            05   11");

    EXPECT_EQ(systems::anzahlText(924), "924 ");
    // Counts use dots for thousands and end in a space.
    EXPECT_EQ(systems::anzahlText(8145060), "8.145.060 ");
    // preisCent turns a price in euro into cents.
    EXPECT_EQ(systems::preisCent(1.2f), 120);
    EXPECT_EQ(systems::preisCent(2.5f), 250);
    // 924 tips at 120 cents make 110880 cents, shown as "1.108,80 ".
    EXPECT_EQ(systems::einsatzText(924 * 120), "1.108,80 ");
    EXPECT_EQ(systems::einsatzText(8145060LL * 120), "9.774.072,00 ");
    EXPECT_EQ(systems::einsatzText(0), "0,00 ");
    EXPECT_EQ(systems::anzahlVon("1.234"), 1234);
    EXPECT_EQ(systems::anzahlVon("8.145.060 "), 8145060);
    EXPECT_EQ(systems::anzahlVon(""), 0);
    // A lone dot reads as a decimal point ("12.5" is 1250 cents), while a dot before a comma
    // separates thousands; an empty text gives no value.
    EXPECT_EQ(systems::einsatzCentVon("12.5"), 1250);
    EXPECT_EQ(systems::einsatzCentVon("1.108,80 "), 110880);
    EXPECT_EQ(systems::einsatzCentVon("0.1"), 10);
    EXPECT_FALSE(systems::einsatzCentVon("").has_value());

    // 12 numbers allow at most 12 choose 6 = 924 tips, so 925 is refused; N 5 and N 46 are refused
    // as well.
    EXPECT_TRUE(systems::anzahlErlaubt(924, 12));
    EXPECT_FALSE(systems::anzahlErlaubt(925, 12));
    EXPECT_FALSE(systems::anzahlErlaubt(1, 5));
    EXPECT_FALSE(systems::anzahlErlaubt(1, 46));
    // The stake limit is that count times the price: 924 × 120 = 110880 cents.
    EXPECT_TRUE(systems::einsatzErlaubt(110880, 12, 120));
    EXPECT_FALSE(systems::einsatzErlaubt(110881, 12, 120));
}

TEST(Texte, Spielnamen)
{
    struct Fall {
        QString ein, aus;
    } faelle[] = {
        {"Ab_1!", "Ab1"}, {"Lotto1", "Lotto1"}, {"abcdefghij", "abcdefgh"}, {"Äpfel 2", "pfel2"},
        {"../x", "x"},    {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(systems::spielNameBereinigen(f.ein), f.aus) << f.ein.toStdString();
}

TEST(Arbeitsdatei, F2LoeschtEinenTippUndBehaeltDieReihenfolge)
{
    TestOrdner o;
    o.schreiben("/Spiele/temp.dat", QByteArray("010203040506") + "010203040507" + "010203040508" + "010203040509" +
                                        "010203040510");
    // The index is one-based: 3 removes the third record, the one ending 08, and the others keep
    // their order.
    EXPECT_TRUE(systems::arbeitsTippLoeschen(o.pfad("/Spiele/temp.dat"), 12, 3));
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"),
              QByteArray("010203040506") + "010203040507" + "010203040509" + "010203040510");
    EXPECT_EQ(systems::arbeitsTipps(o.pfad("/Spiele/temp.dat"), 12), 4);
    // arbeitsBlock counts from 0: start 1 with count 2 gives the records ending 07 and 09.
    EXPECT_EQ(systems::arbeitsBlock(o.pfad("/Spiele/temp.dat"), 12, 1, 2), QByteArray("010203040507010203040509"));
}

TEST(Arbeitsdatei, ListenBlockGibtVierzehnBytesJeTipp)
{
    TestOrdner o;
    // 12-byte tips get "00"; a cut-off last record is no tip.
    o.schreiben("/Spiele/temp.dat", QByteArray("010203040506") + "070809101112" + "131415");
    // Asking for 5 from 0 returns only the two whole records; the three bytes after them are no
    // tip.
    EXPECT_EQ(systems::listenBlock(o.pfad("/Spiele/temp.dat"), 12, 0, 5),
              QByteArray("01020304050600") + "07080910111200");
    EXPECT_EQ(systems::listenBlock(o.pfad("/Spiele/temp.dat"), 12, 1, 1), QByteArray("07080910111200"));
    // A start beyond the last tip gives nothing, and so does a missing file.
    EXPECT_EQ(systems::listenBlock(o.pfad("/Spiele/temp.dat"), 12, 2, 1), QByteArray());
    // 14-byte game records stay as they are.
    o.schreiben("/Spiele/tempeu.dat", QByteArray("01020304050312") + "06070809100511");
    EXPECT_EQ(systems::listenBlock(o.pfad("/Spiele/tempeu.dat"), 14, 1, 3), QByteArray("06070809100511"));
    EXPECT_EQ(systems::listenBlock(o.pfad("/Spiele/fehlt.dat"), 12, 0, 3), QByteArray());
}

// The program killed while it writes a system or a game: afterwards the folder
// holds the old files and at most the whole new one, no partial or temporary file.
// Each kill happens in a child process, at a seam (after a written block of the
// system) or from outside after a while (the game).
TEST(Systembau, EinKillLaesstKeineDateiZurueck)
{
    TestOrdner o;
    const QString g = o.pfad("/Garantie/");
    for (const qint64 seam : {1, 3, 8}) {
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // The progress callback sees the rows written, and the child kills itself once 65536,
            // 3 × 65536 or 8 × 65536 rows are out.
            systems::systemBauen(30, 6, 6, g + "306.gar", nullptr, [seam](qint64 zeilen, qint64) {
                if (zeilen >= seam * 65536)
                    raise(SIGKILL);
                return true;
            });
            // _exit ends the child without running atexit handlers or static destructors in the
            // copy of the test process.
            _exit(0);
        }
        int status = 0;
        waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << seam;
        // The folder must be empty, with no partial 306.gar and no temporary.
        EXPECT_EQ(QDir(g).entryList(QDir::Files | QDir::Hidden), QStringList{}) << seam;
    }

    QByteArray arbeit;
    // Two million records make the copy long enough for kills to land at different points.
    for (int t = 0; t < 2000000; ++t)
        arbeit += "0102030405" + zwei(6 + t % 30);
    o.schreiben("/Spiele/temp.dat", arbeit);
    const QByteArray alt("01020304050600");
    for (const int warten : {0, 5000, 30000, 100000}) {
        // Each round starts from an old game of one fourteen-byte record.
        o.schreiben("/Spiele/AT_gross.dat", alt);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            systems::spielAusArbeit(o.pfad("/Spiele/temp.dat"), 12, o.pfad("/Spiele/AT_gross.dat"), std::nullopt);
            _exit(0);
        }
        // The parent waits between 0 and 100 ms, then kills the child wherever it is.
        usleep(static_cast<useconds_t>(warten));
        kill(kind, SIGKILL);
        waitpid(kind, nullptr, 0);
        // A kill between naming the work file and the folder's sync after the
        // exchange leaves a whole game (the new one, or the old one exchanged)
        // under a work name of the program's own, which its next start removes.
        QStringList da = QDir(o.pfad("/Spiele")).entryList(QDir::Files | QDir::Hidden);
        for (const QString& n : da.filter(QStringLiteral(".zifferon-neu-"))) {
            const qint64 rest = QFileInfo(o.pfad("/Spiele/" + n)).size();
            EXPECT_TRUE(rest == 14 || rest == 2000000 * 14) << warten << " " << qPrintable(n) << " " << rest;
            EXPECT_TRUE(QFile::remove(o.pfad("/Spiele/" + n)));
            da.removeOne(n);
        }
        EXPECT_EQ(da, (QStringList{"AT_gross.dat", "temp.dat"})) << warten;
        const qint64 groesse = QFileInfo(o.pfad("/Spiele/AT_gross.dat")).size();
        // The game is either the old one (14 bytes) or the whole new one, never anything in
        // between.
        EXPECT_TRUE(groesse == 14 || groesse == 2000000 * 14) << warten << " " << groesse;
    }
}

TEST(Speichern, ArbeitsdateiWirdSpielMitFeld7)
{
    TestOrdner o;
    QByteArray arbeit;
    for (int t = 0; t < 150; ++t)
        arbeit += "0102030405" + zwei(6 + t % 30);
    o.schreiben("/Spiele/temp.dat", arbeit);
    // Each twelve-byte tip becomes a fourteen-byte record ending in "00": 150 × 14 = 2100 bytes.
    ASSERT_TRUE(systems::spielAusArbeit(o.pfad("/Spiele/temp.dat"), 12, o.pfad("/Spiele/AT_Lotto1.dat"), std::nullopt));
    const QByteArray spiel = o.lesen("/Spiele/AT_Lotto1.dat");
    ASSERT_EQ(spiel.size(), 2100);
    for (int t = 0; t < 150; ++t)
        ASSERT_EQ(spiel.mid(t * 14 + 12, 2), "00");

    // EuroDreams: a built tip ("00") gets one of the chosen Traumzahlen, a loaded one keeps its own.
    core::zufallSetzen(3);
    // 200 built tips end in 00, and the last, loaded tip ends in 03.
    o.schreiben("/Spiele/temp.dat", QByteArray("01020304050600").repeated(200) + "01020304050603");
    ASSERT_TRUE(systems::spielAusArbeit(o.pfad("/Spiele/temp.dat"), 14, o.pfad("/Spiele/DR_Traum.dat"),
                                        std::vector<int>{2, 4}));
    const QByteArray dr = o.lesen("/Spiele/DR_Traum.dat");
    ASSERT_EQ(dr.size(), 201 * 14);
    std::set<QByteArray> felder;
    for (int t = 0; t < 200; ++t)
        felder.insert(dr.mid(t * 14 + 12, 2));
    // Built tips draw their seventh field from the given 2 and 4, while the loaded 03 stays.
    EXPECT_EQ(felder, (std::set<QByteArray>{"02", "04"}));
    EXPECT_EQ(dr.right(2), "03");
    // With an empty choice, the seventh fields spread over 01 to 05.
    ASSERT_TRUE(systems::spielAusArbeit(o.pfad("/Spiele/temp.dat"), 14, o.pfad("/Spiele/DR_Traum.dat"),
                                        std::vector<int>{}));
    felder.clear();
    const QByteArray alle = o.lesen("/Spiele/DR_Traum.dat");
    for (int t = 0; t < 200; ++t)
        felder.insert(alle.mid(t * 14 + 12, 2));
    EXPECT_EQ(felder, (std::set<QByteArray>{"01", "02", "03", "04", "05"}));

    // A failed write keeps the old game and says why.
    QDir().mkpath(o.pfad("/Spiele/AT_Ordner.dat"));
    QString fehler;
    EXPECT_FALSE(systems::spielAusArbeit(o.pfad("/Spiele/temp.dat"), 14, o.pfad("/Spiele/AT_Ordner.dat"),
                                         std::nullopt, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(o.lesen("/Spiele/AT_Lotto1.dat"), spiel);
    EXPECT_EQ(QDir(o.pfad("/Spiele")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"AT_Lotto1.dat", "DR_Traum.dat", "temp.dat"}));
}

TEST(Laden, JederTippKommtInDieArbeitsdatei)
{
    TestOrdner o;
    QByteArray spiel;
    // Each record is 01 02 03 04, then a fifth number from 5 to 44, then stars 05 and 07; after
    // record 10, a line of "*" and spaces is inserted.
    for (int t = 0; t < 40000; ++t) {
        spiel += "01020304" + zwei(5 + t % 40) + "05" + "07";
        if (t == 10)
            spiel += QByteArray("*").leftJustified(14, ' ');
    }
    o.schreiben("/Spiele/EU_Gross.dat", spiel);
    const auto g = systems::spielInArbeit(o.pfad("/Spiele/EU_Gross.dat"), o.pfad("/Spiele/tempeu.dat"), 14, 5, true);
    EXPECT_TRUE(g.fehler.isEmpty());
    // The "*" line is no tip, so 40000 tips go to the work file while the list takes its 32730.
    EXPECT_EQ(g.tipps, 40000);
    EXPECT_EQ(g.erste.size(), 32730 * 14);
    EXPECT_EQ(o.lesen("/Spiele/tempeu.dat").size(), 40000 * 14);
    // Only the stars 5 and 7 occur.
    EXPECT_EQ(g.sterne, (std::vector<int>{5, 7}));
    EXPECT_EQ(g.zahlen.size(), 44u); // 1..4 and 5..44

    // 6 aus 45 keeps the 12-byte tips.
    o.schreiben("/Spiele/AT_Klein.dat", QByteArray("01020304050600").repeated(3));
    // With record length 12, the seventh field is dropped.
    const auto k = systems::spielInArbeit(o.pfad("/Spiele/AT_Klein.dat"), o.pfad("/Spiele/temp.dat"), 12, 6, false);
    EXPECT_EQ(k.tipps, 3);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"), QByteArray("010203040506").repeated(3));
}

TEST(GarantieSpiel, OhneWirksamenFilterWieSystemUndAnwenden)
{
    TestOrdner o;
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    systems::Anwendung a;
    a.pool = {2, 5, 9, 14, 17, 21, 26, 30, 33, 38, 41, 44, 45};
    a.mitFilter = true; // an empty filter set passes everything
    for (int k = 3; k <= 6; ++k) {
        const QString sys = o.pfad("/Garantie/") + systems::systemName(13, k) + ".gar";
        ASSERT_EQ(systems::systemBauen(13, 6, k, sys), systems::BauErgebnis::Gebaut);
        ASSERT_TRUE(systems::systemAnwenden(sys, a, arbeit).fehler.isEmpty());
        const QByteArray ueberSystem = o.lesen("/Spiele/temp.dat");
        // garantieSpiel takes class k directly, without a system file, and examines all 13 choose
        // 6 = 1716 candidates.
        const auto e = systems::garantieSpiel(a, k, arbeit);
        EXPECT_TRUE(e.fehler.isEmpty());
        // For each class, the tips must be byte for byte those from building and applying the
        // system.
        EXPECT_EQ(o.lesen("/Spiele/temp.dat"), ueberSystem) << k;
        EXPECT_EQ(e.tipps, ueberSystem.size() / 12);
        EXPECT_EQ(e.zeilen, 1716); // every candidate examined
    }
}

TEST(GarantieSpiel, VolleKlasseGibtJedeKombinationDieDenFilterBesteht)
{
    TestOrdner o;
    o.starten();
    pool::FilterTexte t;
    t[20] = "100"; // sum from
    t[21] = "140"; // sum to
    t[18] = "N";
    systems::Anwendung a;
    // The pool is the sixteen odd numbers from 3 to 33.
    for (int i = 0; i < 16; ++i)
        a.pool.push_back(3 + 2 * i);
    a.mitFilter = true;
    a.filter = pool::filterWerte(t);
    const QString sys = o.pfad("/Garantie/166.gar");
    ASSERT_EQ(systems::systemBauen(16, 6, 6, sys), systems::BauErgebnis::Gebaut);
    const auto gefiltert = systems::systemAnwenden(sys, a, o.pfad("/Spiele/voll.dat"));
    ASSERT_GT(gefiltert.tipps, 0);
    // The filter keeps some, but not all, of the 16 choose 6 = 8008 rows.
    ASSERT_LT(gefiltert.tipps, 8008);
    // For class 6 each passing combination is its own tip, so the output equals the filtered full
    // system.
    const auto e = systems::garantieSpiel(a, 6, o.pfad("/Spiele/temp.dat"));
    EXPECT_EQ(e.tipps, gefiltert.tipps);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"), o.lesen("/Spiele/voll.dat"));

    // Below the full class every passing combination shares 4 numbers with a tip,
    // and no two tips share 4.
    const auto g = systems::garantieSpiel(a, 4, o.pfad("/Spiele/temp.dat"));
    const QByteArray tipps = o.lesen("/Spiele/temp.dat");
    const QByteArray alle = o.lesen("/Spiele/voll.dat");
    // The file holds exactly tipps records of twelve bytes.
    ASSERT_EQ(tipps.size(), g.tipps * 12);
    auto menge = [](const QByteArray& d, qsizetype r) {
        std::set<int> m;
        for (int f = 0; f < 6; ++f)
            m.insert(d.mid(r * 12 + 2 * f, 2).toInt());
        return m;
    };
    auto gemeinsam = [](const std::set<int>& x, const std::set<int>& y) {
        int c = 0;
        for (int v : x)
            c += y.count(v) ? 1 : 0;
        return c;
    };
    // No two tips share four numbers.
    for (qsizetype i = 0; i < g.tipps; ++i)
        for (qsizetype j = i + 1; j < g.tipps; ++j)
            ASSERT_LT(gemeinsam(menge(tipps, i), menge(tipps, j)), 4);
    // Each combination in voll.dat, all of which passed the filter, shares at least four numbers
    // with some tip.
    for (qsizetype r = 0; r < alle.size() / 12; ++r) {
        bool gedeckt = false;
        for (qsizetype i = 0; i < g.tipps && !gedeckt; ++i)
            gedeckt = gemeinsam(menge(alle, r), menge(tipps, i)) >= 4;
        ASSERT_TRUE(gedeckt) << r;
    }
}

TEST(GarantieSpiel, AbbruchLeertDieArbeitsdatei)
{
    TestOrdner o;
    systems::Anwendung a;
    for (int i = 1; i <= 45; ++i)
        a.pool.push_back(i);
    const auto e = systems::garantieSpiel(a, 5, o.pfad("/Spiele/temp.dat"),
                                          [](qint64, qint64 untersucht) { return untersucht < 1'000'000; });
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(e.tipps, 0);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 0);
}

TEST(Zufall, AnzahlAusBoxOderEinsatz)
{
    struct Fall {
        const char* anzahl;
        const char* einsatz;
        qint64 preis;
        bool euro;
        qint64 erwartet;
    } faelle[] = {
        {"5", "99.00", 120, false, 5},  {"", "7.50", 120, false, 6},     {"", "7,50", 120, false, 6},
        {"", "12,00", 120, false, 10},  {"", "12.00", 120, false, 10},   {"", "0,00 ", 120, false, 0},
        {"", "1.108,80 ", 120, false, 924}, {"", "7.50", 0, false, 0},   {"", "", 120, false, 0},
        {"0", "12", 120, false, 0},     {"0", "12", 250, true, 4},       {"", "12", 250, true, 4},
    };
    // A non-empty count box wins ("5" gives 5). Otherwise the stake is divided by the price and
    // rounded down: 750 / 120 = 6.25 gives 6, and 1200 / 250 = 4.8 gives 4. A comma or a dot is
    // read alike. A price of 0 or an empty stake gives 0. A count box of "0" gives 0 without the
    // euro flag, and with it the stake decides.
    for (const Fall& f : faelle)
        EXPECT_EQ(systems::zufallsAnzahl(f.anzahl, f.einsatz, f.preis, f.euro), f.erwartet)
            << f.anzahl << " / " << f.einsatz << " / " << f.preis;
}

TEST(Zufall, TippsAusVerschiedenenPoolzahlen)
{
    TestOrdner o;
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    systems::Anwendung a;
    a.pool = {4, 9, 13, 18, 22, 27, 31, 36, 40};
    core::zufallSetzen(7);
    // Five tips from nine pool numbers; each tip must rise and use pool numbers only.
    const auto e = systems::zufallsTipps(a, 5, arbeit);
    ASSERT_EQ(e.tipps, 5);
    const QByteArray d = o.lesen("/Spiele/temp.dat");
    ASSERT_EQ(d.size(), 5 * 12);
    for (int t = 0; t < 5; ++t) {
        int vorher = 0;
        for (int f = 0; f < 6; ++f) {
            const int z = d.mid(t * 12 + 2 * f, 2).toInt();
            EXPECT_GT(z, vorher);
            EXPECT_NE(std::find(a.pool.begin(), a.pool.end(), z), a.pool.end()) << z;
            vorher = z;
        }
    }
    // erste starts with the first tip.
    EXPECT_EQ(e.erste.left(12), d.left(12));
    // The same seed gives the same tips.
    core::zufallSetzen(7);
    systems::zufallsTipps(a, 5, arbeit);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"), d);

    // Six numbers: ten equal tips; five numbers: none at once, whatever the clock.
    a.pool = {3, 8, 15, 16, 23, 42};
    auto sechs = systems::zufallsTipps(a, 10, arbeit);
    // Six numbers allow a single tip, so it is written ten times.
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"), QByteArray("030815162342").repeated(10));
    a.pool = {3, 8, 15, 16, 23};
    int uhrAufrufe = 0;
    // With five numbers no tip is possible: the call stops at once, reads the clock at most once
    // and reports no time-out.
    const auto fuenf = systems::zufallsTipps(a, 10, arbeit, {}, [&] {
        ++uhrAufrufe;
        return qint64{0};
    });
    EXPECT_EQ(fuenf.tipps, 0);
    EXPECT_FALSE(fuenf.zeitUeberschritten);
    EXPECT_LE(uhrAufrufe, 1);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 0);
    // A repeated pool number leaves five distinct ones, so again no tip comes out.
    a.pool = {3, 8, 15, 16, 23, 23};
    EXPECT_EQ(systems::zufallsTipps(a, 10, arbeit, {}, [] { return qint64{0}; }).tipps, 0);
}

TEST(Zufall, ZeitgrenzeUndAbbruchBehaltenDieTipps)
{
    TestOrdner o;
    o.starten();
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    systems::Anwendung a;
    for (int i = 1; i <= 20; ++i)
        a.pool.push_back(i);
    a.mitFilter = true;
    pool::FilterTexte t;
    t[20] = "500"; // no tip of 1..20 reaches this sum
    a.filter = pool::filterWerte(t);
    qint64 uhr = 0;
    // Each clock read moves 1000 ms on, so the loop runs until kZufallsGrenzeMs is passed,
    // reporting a time-out and no tip.
    const auto e = systems::zufallsTipps(a, 3, arbeit, {}, [&] { return uhr += 1000; });
    EXPECT_TRUE(e.zeitUeberschritten);
    EXPECT_EQ(e.tipps, 0);
    EXPECT_GE(uhr, systems::kZufallsGrenzeMs);
    // The upper bound means it stops within five clock reads of the limit.
    EXPECT_LT(uhr, systems::kZufallsGrenzeMs + 5000);

    // A cancel keeps the tips made so far.
    a.mitFilter = false;
    // The callback gets the number of tips so far and cancels at 2048; those tips stay in the file
    // and in erste.
    const auto z = systems::zufallsTipps(a, 3000, arbeit, [](qint64 tipps) { return tipps < 2048; });
    EXPECT_TRUE(z.abgebrochen);
    EXPECT_EQ(z.tipps, 2048);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 2048 * 12);
    EXPECT_EQ(z.erste.size(), 2048 * 14);
}

TEST(Zufall, SternpaareJedesEinmalBevorSichEinsWiederholt)
{
    TestOrdner o;
    const QString arbeit = o.pfad("/Spiele/tempeu.dat");
    systems::Anwendung a;
    a.pool = {5, 10, 15, 20, 25, 30};
    a.felder = 5;
    a.satzLaenge = 14;
    a.sterne = {3, 7, 11};
    core::zufallSetzen(3);
    // Three stars give three pairs: tips 1 to 3 use each pair once, and tips 4 to 6 use each once
    // again.
    auto e = systems::zufallsTipps(a, 6, arbeit);
    ASSERT_EQ(e.tipps, 6);
    QByteArray d = o.lesen("/Spiele/tempeu.dat");
    std::set<QByteArray> erste, zweite;
    for (int t = 0; t < 3; ++t) {
        erste.insert(d.mid(t * 14 + 10, 4));
        zweite.insert(d.mid((t + 3) * 14 + 10, 4));
    }
    const std::set<QByteArray> alle{"0307", "0311", "0711"};
    EXPECT_EQ(erste, alle);
    EXPECT_EQ(zweite, alle);

    a.sterne.clear();
    for (int s = 1; s <= 12; ++s)
        a.sterne.push_back(s);
    // With 12 stars, the 66 pairs each appear once in the first 66 tips, and the 67th repeats one
    // of them.
    e = systems::zufallsTipps(a, 67, arbeit);
    d = o.lesen("/Spiele/tempeu.dat");
    std::set<QByteArray> paare;
    for (int t = 0; t < 66; ++t)
        paare.insert(d.mid(t * 14 + 10, 4));
    EXPECT_EQ(paare.size(), 66u);
    EXPECT_EQ(paare.count(d.mid(66 * 14 + 10, 4)), 1u);
}

namespace {

// Tip i of a test game: 1 2 3 4 5 and 45 (sum 60) when i % 5 < 2, else 6 (sum 21).
QByteArray hundert(int anzahl, int laenge, const QByteArray& feld7 = "00")
{
    QByteArray d;
    for (int i = 0; i < anzahl; ++i) {
        // Tips 0 and 1 of every five end in 45, so 100 tips give 40 with sum 60 and 60 with sum
        // 21.
        d += QByteArray("0102030405") + (i % 5 < 2 ? "45" : "06");
        if (laenge == 14)
            d += feld7;
    }
    return d;
}

// Filter values built from text entries keyed by the pool constants.
pool::FilterWerte filter(std::initializer_list<std::pair<int, const char*>> eintraege)
{
    pool::FilterTexte t;
    for (const auto& [k, v] : eintraege)
        t[k] = v;
    pool::FilterWerte f = pool::filterWerte(t);
    f[0] = 0;
    return f;
}

const pool::FilterWerte kSumme50bis70 = filter({{pool::sumFrom, "50"}, {pool::sumTo, "70"}});
const pool::FilterWerte kSechsteBis10 = filter({{pool::pos6From, "1"}, {pool::pos6To, "10"}});

} // namespace

TEST(Reduktion, NurWasDenFilterBestehtInSeinerFolge)
{
    TestOrdner o;
    o.starten();
    o.schreiben("/Spiele/temp.dat", hundert(100, 12));
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    const QString red = o.pfad("/Spiele/temp1.dat");
    // A sum of 50 to 70 keeps the 40 tips ending in 45, in their order.
    auto r = systems::reduzieren(arbeit, red, 12, 6, kSumme50bis70);
    EXPECT_EQ(r.gesamt, 100);
    EXPECT_EQ(r.behalten, 40);
    EXPECT_EQ(o.lesen("/Spiele/temp1.dat"), QByteArray("010203040545").repeated(40));
    EXPECT_EQ(r.erste.left(14), "01020304054500");
    // The work file itself is not changed by a reduction.
    EXPECT_EQ(o.lesen("/Spiele/temp.dat"), hundert(100, 12));

    // A second reduction starts with a new, empty file: nothing of the first stays.
    o.schreiben("/Spiele/temp1.dat", QByteArray("999999999999").repeated(500));
    // A sixth number of 1 to 10 keeps the 60 tips ending in 06, and the 500 old records of
    // temp1.dat are gone.
    r = systems::reduzieren(arbeit, red, 12, 6, kSechsteBis10);
    EXPECT_EQ(r.behalten, 60);
    EXPECT_EQ(o.lesen("/Spiele/temp1.dat"), QByteArray("010203040506").repeated(60));

    // Every tip or none.
    EXPECT_EQ(systems::reduzieren(arbeit, red, 12, 6, filter({})).behalten, 100);
    EXPECT_EQ(systems::reduzieren(arbeit, red, 12, 6, filter({{pool::sumFrom, "200"}, {pool::sumTo, "250"}})).behalten, 0);

    // Accepting renames the reduction over the work file; without one the work file stays.
    systems::reduzieren(arbeit, red, 12, 6, kSumme50bis70);
    ASSERT_TRUE(systems::reduktionUebernehmen(red, arbeit));
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 40 * 12);
    // After accepting, the reduction file no longer exists under its own name.
    EXPECT_FALSE(QFile::exists(red));
    QString fehler;
    // A second accept finds no reduction: it fails with a reason, and the work file keeps its 40
    // tips.
    EXPECT_FALSE(systems::reduktionUebernehmen(red, arbeit, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 40 * 12);
}

TEST(Reduktion, SterneUndTraumzahlenGehenMit)
{
    TestOrdner o;
    o.starten();
    const QString arbeit = o.pfad("/Spiele/temp.dat");
    const QString red = o.pfad("/Spiele/temp1.dat");
    // EuroMillionen: the filter sees the five numbers only, the pair goes along.
    QByteArray euro;
    for (int i = 0; i < 10; ++i)
        euro += QByteArray(i % 2 ? "0102030445" : "0102030405") + QByteArray::number(i + 1).rightJustified(2, '0') + "12";
    o.schreiben("/Spiele/temp.dat", euro);
    auto r = systems::reduzieren(arbeit, red, 14, 5, filter({{pool::pos5From, "1"}, {pool::pos5To, "10"}}));
    EXPECT_EQ(r.behalten, 5);
    EXPECT_EQ(o.lesen("/Spiele/temp1.dat"),
              QByteArray("01020304050112") + "01020304050312" + "01020304050512" + "01020304050712" +
                  "01020304050912");
    // EuroDreams: the Traumzahl goes along.
    o.schreiben("/Spiele/temp.dat", hundert(10, 14, "04"));
    r = systems::reduzieren(arbeit, red, 14, 6, kSumme50bis70);
    // Four of the ten tips end in 45 and are kept with their "04".
    EXPECT_EQ(o.lesen("/Spiele/temp1.dat"), QByteArray("01020304054504").repeated(4));
}

TEST(Reduktion, VierzigtausendTipps)
{
    TestOrdner o;
    o.starten();
    QByteArray d;
    for (int i = 0; i < 40000; ++i)
        d += i % 8 == 0 ? "010203040506" : "010203040545";
    o.schreiben("/Spiele/temp.dat", d);
    const auto r =
        systems::reduzieren(o.pfad("/Spiele/temp.dat"), o.pfad("/Spiele/temp1.dat"), 12, 6, kSumme50bis70);
    EXPECT_EQ(r.gesamt, 40000);
    EXPECT_EQ(r.behalten, 35000);
    // erste stops at 32730 listed tips even though more were kept.
    EXPECT_EQ(r.erste.size(), 32730 * 14);
    EXPECT_EQ(o.lesen("/Spiele/temp1.dat").size(), 35000 * 12);
}

// The pool 1..n takes whole blocks of rows as its tips; rows out of order and
// faulty rows beyond the first block are still found.
TEST(SystemAnwenden, PoolEinsBisNBlockweiseWieZeilenweise)
{
    TestOrdner o;
    const QString g = o.pfad("/Garantie/");
    // 20 choose 6 = 38760 rows.
    ASSERT_EQ(systems::systemBauen(20, 6, 6, g + "206.gar"), systems::BauErgebnis::Gebaut);
    QByteArray system = o.lesen("/Garantie/206.gar");
    ASSERT_EQ(system.size(), 38760 * 12);
    systems::Anwendung a;
    for (int i = 1; i <= 20; ++i)
        a.pool.push_back(i);
    // Each run must match referenz with pool 1 to 20, where every row maps to its own numbers,
    // sorted.
    const auto pruefen = [&](const QByteArray& sys, int laenge) {
        o.schreiben("/Fremd/AT_206-000.frd", sys);
        a.satzLaenge = laenge;
        const auto e = systems::systemAnwenden(o.pfad("/Fremd/AT_206-000.frd"), a, o.pfad("/Spiele/temp.dat"));
        const QByteArray soll = referenz(sys, a.pool, 6, laenge, false, {});
        EXPECT_TRUE(e.fehler.isEmpty());
        EXPECT_EQ(o.lesen("/Spiele/temp.dat"), soll) << laenge;
        EXPECT_EQ(e.tipps, 38760);
        EXPECT_EQ(e.zeilen, 38760);
        // erste must equal the first kListenZeilen records that listenBlock reads from the written
        // file.
        EXPECT_EQ(e.erste, systems::listenBlock(o.pfad("/Spiele/temp.dat"), laenge, 0, systems::kListenZeilen));
    };
    for (int laenge : {12, 14}) {
        pruefen(system, laenge);
        QByteArray gemischt = system;
        // Row 20000 gets the same numbers with 20 first; sorting makes the tip equal to the
        // ordered one.
        gemischt.replace(20000 * 12, 12, "200103040506"); // typed in any order
        pruefen(gemischt, laenge);
    }
    // A faulty row in the third block refuses the whole system and names the row.
    system.replace(33000 * 12, 12, "010203040521");
    o.schreiben("/Fremd/AT_206-000.frd", system);
    const auto e = systems::systemAnwenden(o.pfad("/Fremd/AT_206-000.frd"), a, o.pfad("/Spiele/temp.dat"));
    EXPECT_TRUE(e.fehler.contains("Zeile 33001")) << e.fehler.toStdString();
    EXPECT_EQ(e.tipps, 0);
    EXPECT_EQ(o.lesen("/Spiele/temp.dat").size(), 0);
}

// Saving copies in blocks of 1 MB: every record over several blocks, and a
// Traumzahl drawn for every tip, none left over from the block before.
TEST(Speichern, BlockweiseJederTippSeinFeld7)
{
    TestOrdner o;
    constexpr int kTipps = 160000; // more than two blocks of records
    QByteArray arbeit;
    arbeit.reserve(kTipps * 12);
    for (int t = 0; t < kTipps; ++t)
        arbeit += zwei(1 + t % 40) + "0203040506";
    o.schreiben("/Spiele/temp.dat", arbeit);
    ASSERT_TRUE(systems::spielAusArbeit(o.pfad("/Spiele/temp.dat"), 12, o.pfad("/Spiele/AT_Gross.dat"), std::nullopt));
    const QByteArray spiel = o.lesen("/Spiele/AT_Gross.dat");
    ASSERT_EQ(spiel.size(), kTipps * 14);
    for (int t = 0; t < kTipps; ++t)
        ASSERT_EQ(spiel.mid(t * 14, 14), arbeit.mid(t * 12, 12) + "00") << t;

    core::zufallSetzen(11);
    ASSERT_TRUE(systems::spielAusArbeit(o.pfad("/Spiele/temp.dat"), 12, o.pfad("/Spiele/DR_Gross.dat"),
                                        std::vector<int>{1, 2, 3, 4, 5}));
    const QByteArray dr = o.lesen("/Spiele/DR_Gross.dat");
    ASSERT_EQ(dr.size(), kTipps * 14);
    // Records per 1 MiB block: 1048576 / 14 = 74898.
    constexpr int kBlock = (1 << 20) / 14;
    int gleich = 0;
    for (int t = 0; t < kTipps; ++t) {
        ASSERT_EQ(dr.mid(t * 14, 12), arbeit.mid(t * 12, 12));
        const QByteArray f7 = dr.mid(t * 14 + 12, 2);
        ASSERT_TRUE(f7 >= "01" && f7 <= "05") << t;
        // Only tips from the second block on have a partner one block back to compare with.
        if (t >= kBlock && f7 == dr.mid((t - kBlock) * 14 + 12, 2))
            ++gleich;
    }
    // Drawn anew, about a fifth agree with the tip a block before.
    EXPECT_LT(gleich, (kTipps - kBlock) / 2);
}

// A work file on a full disk: the writer keeps the first failure, names the file
// in its reason once, and writes nothing after it; with room the records land
// in order, single ones and blocks alike.
TEST(Arbeitsdatei, SchreibfehlerWirdEinmalGemeldet)
{
    TestOrdner o;
    const QString pfad = o.pfad(QStringLiteral("/Spiele/arbeit.dat"));
    const QByteArray satz("010203040506");
    QString fehler;
    bool gut = true;
    {
        // Dateigrenze caps the file size at 100000 bytes inside this block, while 70000 records of
        // twelve bytes need 840000.
        const testhilfe::Dateigrenze voll(100000);
        systems::ArbeitsSchreiber aus(pfad, 12);
        for (int i = 0; i < 70000; ++i)
            aus.schreiben(satz.constData());
        // After the failure, bloecke gets three more records; the test then checks that the first
        // error is the one kept.
        aus.bloecke(satz.repeated(3).constData(), 3);
        gut = aus.abschliessen(&fehler);
    }
    EXPECT_FALSE(gut);
    // The reason names the file in native separators, followed by the full-disk text.
    EXPECT_EQ(fehler, QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2 ")
                          .arg(QDir::toNativeSeparators(pfad), core::dateiFehlerText(QFileDevice::ResourceError)));

    systems::ArbeitsSchreiber aus(pfad, 12);
    aus.schreiben("111111111111");
    aus.bloecke("222222222222333333333333", 2);
    aus.schreiben("444444444444");
    // anzahl counts records, so a block of two counts as two.
    EXPECT_EQ(aus.anzahl(), 4);
    ASSERT_TRUE(aus.abschliessen(&fehler));
    EXPECT_EQ(o.lesen(QStringLiteral("/Spiele/arbeit.dat")), QByteArray("111111111111222222222222333333333333444444444444"));
}

// A full disk while a system is built or a tip is deleted from the work file:
// the reason names the full disk, and the old file stays as it was.
TEST(Arbeitsdatei, VolleFestplatteWirdBeimNamenGenannt)
{
    TestOrdner o;
    const QString system = o.pfad("/Garantie/306.gar");
    o.schreiben("/Garantie/306.gar", "alt");
    QByteArray arbeit;
    for (int i = 0; i < 100000; ++i)
        arbeit += "010203040506";
    o.schreiben("/Spiele/temp.dat", arbeit);
    const QString temp = o.pfad("/Spiele/temp.dat");

    QString fehlerBau, fehlerLoeschen;
    systems::BauErgebnis bau = systems::BauErgebnis::Gebaut;
    bool geloescht = true;
    {
        const testhilfe::Dateigrenze voll(100000);
        // Building 30 choose 6 rows and rewriting 100000 records both pass the cap.
        bau = systems::systemBauen(30, 6, 6, system, &fehlerBau);
        geloescht = systems::arbeitsTippLoeschen(temp, 12, 5, &fehlerLoeschen);
    }
    EXPECT_EQ(bau, systems::BauErgebnis::Fehler);
    EXPECT_FALSE(geloescht);
    const QString voll = core::dateiFehlerText(QFileDevice::ResourceError);
    EXPECT_EQ(fehlerBau, QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2 ").arg(QDir::toNativeSeparators(system), voll));
    EXPECT_EQ(fehlerLoeschen, QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2 ").arg(QDir::toNativeSeparators(temp), voll));
    // Both old files are unchanged, and neither folder holds a temporary.
    EXPECT_EQ(o.lesen("/Garantie/306.gar"), "alt");
    EXPECT_TRUE(testhilfe::gleicheBytes(o.lesen("/Spiele/temp.dat"), arbeit));
    EXPECT_EQ(QDir(o.pfad("/Garantie")).entryList(QDir::Files | QDir::Hidden), QStringList{"306.gar"});
    EXPECT_EQ(QDir(o.pfad("/Spiele")).entryList(QDir::Files | QDir::Hidden), QStringList{"temp.dat"});
}

namespace {

// Records that break off after `lesbar` bytes while the size still counts them
// all, as on a damaged disk or under a program that shortens the file.
class AbbrechendeQuelle : public QIODevice {
public:
    AbbrechendeQuelle(QByteArray daten, qint64 lesbar) : daten_(std::move(daten)), lesbar_(lesbar)
    {
        // Opened unbuffered, so each read goes straight to readData.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // It reports the full size and is not sequential, so the reader expects every record to be
    // there.
    bool isSequential() const override { return false; }
    qint64 size() const override { return daten_.size(); }

protected:
    // Hands out bytes up to lesbar_, cutting a read that would cross it, and fails with an error
    // string once lesbar_ is reached.
    qint64 readData(char* ziel, qint64 hoechstens) override
    {
        if (gelesen_ >= lesbar_) {
            setErrorString(QStringLiteral("Eingabe-/Ausgabefehler"));
            return -1;
        }
        const qint64 n = std::min(hoechstens, lesbar_ - gelesen_);
        std::memcpy(ziel, daten_.constData() + gelesen_, static_cast<size_t>(n));
        gelesen_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray daten_;
    // Bytes that can be read before reads fail.
    qint64 lesbar_ = 0;
    // Bytes handed out so far.
    qint64 gelesen_ = 0;
};

} // namespace

// A system file that cannot be read to its end while a row is deleted (F2 in the
// foreign-system editor): the message says so instead of blaming a full disk, and
// the file stays whole without a temporary file beside it; the break at the start,
// inside a record, and after a first block already went out.
TEST(Arbeitsdatei, LesefehlerBeimLoeschenWirdAlsSolcherGenannt)
{
    TestOrdner o;
    QByteArray system;
    // 70000 records, so the last case breaks only after much of the file was read.
    for (int i = 0; i < 70000; ++i)
        system += zwei(i % 40 + 1) + "0203040506";
    const QString pfad = o.pfad("/Fremd/AT_6-10.frd");
    // 0 fails at once, 4 × 12 + 7 = 55 fails seven bytes into the fifth record, and 66000 × 12
    // fails late in the file.
    for (const qint64 lesbar : {qint64{0}, qint64{4 * 12 + 7}, qint64{66000 * 12}}) {
        SCOPED_TRACE(lesbar);
        o.schreiben("/Fremd/AT_6-10.frd", system);
        AbbrechendeQuelle ein(system, lesbar);
        QString fehler;
        // The rows come from the given source while pfad names the file to be replaced; 3 would
        // remove the third record.
        EXPECT_FALSE(systems::arbeitsTippLoeschen(ein, pfad, systems::kSystemSatz, 3, &fehler));
        // The message names reading, not writing.
        EXPECT_EQ(fehler, QStringLiteral("Die Datei '%1' kann nicht gelesen werden ").arg(QDir::toNativeSeparators(pfad)));
        EXPECT_TRUE(testhilfe::gleicheBytes(o.lesen("/Fremd/AT_6-10.frd"), system));
        EXPECT_EQ(QDir(o.pfad("/Fremd")).entryList(QDir::Files | QDir::Hidden), QStringList{"AT_6-10.frd"});
    }
    // Read whole, the row goes.
    AbbrechendeQuelle ein(system, system.size());
    // Index 1 removes the first record, so the file becomes what follows the first kSystemSatz
    // bytes.
    ASSERT_TRUE(systems::arbeitsTippLoeschen(ein, pfad, systems::kSystemSatz, 1, nullptr));
    EXPECT_TRUE(testhilfe::gleicheBytes(o.lesen("/Fremd/AT_6-10.frd"), system.mid(systems::kSystemSatz)));
}
