// The plain parts of the game windows: tip lines and records, the quick-tip
// generator, the manual entry, TopTipp records and files, name boxes, saving.
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/spieldatei.h"
#include "core/zufall.h"
#include "games/eingabe.h"
#include "games/generator.h"
#include "games/namensfeld.h"
#include "games/spielsichern.h"
#include "games/tipzeile.h"
#include "games/toptipp.h"
#include "pool/filter.h"
#include "pool/filterengine.h"
#include "testordner.h"
#include "zeilelesen.h"
#include "zahlen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

using testhilfe::TestOrdner;
using testhilfe::zahlen;

namespace {

// --- tip lines and records ----------------------------------------------------

struct ZeilenFall {
    int spiel;
    core::Zahlen tipp;
    const char* zeile;
    const char* satz;
};

// Each case runs one tip both ways: tip to line, line to 14-byte record, line back to numbers,
// record back to line, and the record built straight from the tip. All of them must agree.
TEST(TippZeile, JeSpielZeileUndSatz)
{
    // Games 1 and 3 put six numbers plus "00" in the record. Games 2 and 4 fill the same 14 bytes
    // with their extra numbers: two for game 2 (five main numbers), one for game 4 (six main
    // numbers).
    const ZeilenFall faelle[] = {
        {1, zahlen({3, 8, 17, 22, 40, 45}), "  03    08    17    22    40    45", "03081722404500"},
        {3, zahlen({1, 2, 3, 4, 5, 6}), "  01    02    03    04    05    06", "01020304050600"},
        {2, zahlen({4, 9, 21, 33, 50, 3, 9}), "  04  09  21  33  50      03  09", "04092133500309"},
        {4, zahlen({1, 7, 12, 25, 39, 40, 5}), "  01  07  12  25  39  40      05", "01071225394005"},
    };
    for (const ZeilenFall& f : faelle) {
        SCOPED_TRACE(f.spiel);
        const QString zeile = games::tippZeile(f.spiel, f.tipp);
        EXPECT_EQ(zeile, QString::fromLatin1(f.zeile));
        // Width check: games 1 and 3 give 34 characters (2 + 2 + 5 × 6). Games 2 and 4 give 32:
        // for game 2, "  04" plus four "  xx" make 20, then "      03" (8) and "  09" (4).
        EXPECT_EQ(zeile.size(), f.spiel == 1 || f.spiel == 3 ? 34 : 32);
        EXPECT_EQ(zeilelesen::spielSatzAusZeile(f.spiel, zeile).gameTip, QByteArray(f.satz));
        EXPECT_EQ(zeilelesen::zeileZahlen(f.spiel, zeile), f.tipp);
        // Line to record to line must be the identity; a layout change in either direction breaks
        // it here.
        EXPECT_EQ(zeilelesen::zeileAusSpielSatz(f.spiel, zeilelesen::spielSatzAusZeile(f.spiel, zeile)), zeile);
        // The windows hold the record of the tip and list its line.
        EXPECT_EQ(games::spielSatz(f.spiel, f.tipp).gameTip, QByteArray(f.satz));
        EXPECT_EQ(zeilelesen::zeileAusSpielSatz(f.spiel, games::spielSatz(f.spiel, f.tipp)), zeile);
    }
}

// Slips are the tip count divided by the tips per slip, rounded up. For example, 13 tips of game 1
// need 2 slips because 12 fit on one, and 0 tips give 0 slips.
TEST(TippZeile, ScheineRundenAuf)
{
    const struct { int spiel, tipps, scheine; } faelle[] = {
        {1, 1, 1}, {1, 12, 1}, {1, 13, 2}, {3, 24, 2}, {2, 7, 1}, {2, 8, 2}, {4, 15, 3}, {1, 0, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(games::scheine(f.spiel, f.tipps), f.scheine) << f.spiel << " " << f.tipps;
}

// Game 3's stake per tip is game 1's value1 plus its own, scaled by 10000. For example, (1.2 +
// 0.6) × 3 tips = 5.4, which comes out as 54000. Game 1 alone gives 1.2 × 3 = 3.6, or 36000; game
// 2 gives 2.5 × 2 = 5, or 50000.
TEST(TippZeile, EinsatzMitPlusAufschlag)
{
    TestOrdner o;
    // The folder is started before core::modul() is touched, so the parameter changes act on the
    // test data.
    o.starten();
    core::modul().parameterAendern(1, [](core::ParameterRecord& r) { r.value1 = 1.2f; });
    core::modul().parameterAendern(3, [](core::ParameterRecord& r) { r.value1 = 0.6f; });
    core::modul().parameterAendern(2, [](core::ParameterRecord& r) { r.value1 = 2.5f; });
    EXPECT_EQ(games::einsatz(3, 3), 54000);
    EXPECT_EQ(games::einsatz(1, 3), 36000);
    EXPECT_EQ(games::einsatz(2, 2), 50000);
}

// --- generator ----------------------------------------------------------------

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed makes every generator run in this fixture repeatable; it is set before
        // starting so nothing draws first.
        core::zufallSetzen(4711);
        o.starten();
    }
    void TearDown() override
    {
        // ohneGezogene is turned on by one test and would leak into later ones. Reseeding from the
        // clock keeps other suites from inheriting the fixed seed.
        core::modul().ohneGezogene = false;
        core::zufallSetzen(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    // Checks each tip through its printed line: the width, the main-number count from the profile,
    // and each number within 1..highestNumber. Numbers must be strictly ascending, which also
    // rules out duplicates. Zahlen is indexed from 1, so extra numbers sit at t[6] and t[7].
    static void zeilenPruefen(int spiel, const std::vector<core::Zahlen>& tipps)
    {
        const core::GameProfile* p = core::profil(spiel);
        for (const core::Zahlen& t : tipps) {
            const QString zeile = games::tippZeile(spiel, t);
            ASSERT_EQ(zeile.size(), spiel == 1 || spiel == 3 ? 34 : 32);
            const std::vector<int> h = zeilelesen::zeileHauptzahlen(spiel, zeile);
            ASSERT_EQ(static_cast<int>(h.size()), p->numbersPerTip);
            for (std::size_t i = 0; i < h.size(); ++i) {
                ASSERT_GE(h[i], 1);
                ASSERT_LE(h[i], p->highestNumber);
                if (i > 0) {
                    ASSERT_LT(h[i - 1], h[i]) << qPrintable(zeile);
                }
            }
            // Game 2 needs two distinct ascending stars in 1..12, and game 4 one extra number in
            // 1..5. Every other game must leave t[7] at 0, the "00" at the record's end.
            if (spiel == 2) {
                ASSERT_GE(t[6], 1);
                ASSERT_LT(t[6], t[7]);
                ASSERT_LE(t[7], 12);
            } else if (spiel == 4) {
                ASSERT_GE(t[7], 1);
                ASSERT_LE(t[7], 5);
            } else {
                ASSERT_EQ(t[7], 0);
            }
        }
    }
    TestOrdner o;
};

TEST_F(Generator, JeSpielUndArtGueltigeZeilen)
{
    for (int spiel : core::kSpielNummern) {
        for (bool aufteilung : {false, true}) {
            // The trace encodes game and mode in one number; for example, game 2 with aufteilung
            // shows 21.
            SCOPED_TRACE(spiel * 10 + aufteilung);
            games::TippAuftrag a;
            a.spielArt = spiel;
            // 12 stays below the smallest aufteilung bound tested further down (13), so every game
            // must finish with Fertig and the exact count.
            a.anzahl = aufteilung ? 12 : 500;
            a.aufteilung = aufteilung;
            const games::TippLauf l = games::tipps(a);
            EXPECT_EQ(l.ende, games::LaufEnde::Fertig);
            ASSERT_EQ(static_cast<int>(l.tipps.size()), a.anzahl);
            zeilenPruefen(spiel, l.tipps);
        }
    }
}

// There are 66 ascending star pairs (12 choose 2), and 4000 game-2 tips should hit all of them.
// 500 game-4 tips should use all five extra numbers.
TEST_F(Generator, AlleSternPaareUndTraumzahlen)
{
    games::TippAuftrag a;
    a.spielArt = 2;
    a.anzahl = 4000;
    std::set<std::pair<int, int>> paare;
    for (const core::Zahlen& t : games::tipps(a).tipps)
        paare.insert({t[6], t[7]});
    EXPECT_EQ(paare.size(), 66u);
    a.spielArt = 4;
    a.anzahl = 500;
    std::set<int> traum;
    for (const core::Zahlen& t : games::tipps(a).tipps)
        traum.insert(t[7]);
    EXPECT_EQ(traum, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(Generator, AufteilungHoechstensZweimalUndSofortAmEnde)
{
    // 45 x 2 / 6 = 15 tips at most; the run ends at once, not after the time limit.
    const struct { int spiel, n, hoechstens; } faelle[] = {{1, 16, 15}, {3, 16, 15}, {2, 21, 20}, {4, 14, 13}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spiel);
        games::TippAuftrag a;
        a.spielArt = f.spiel;
        a.anzahl = f.n;
        a.aufteilung = true;
        const games::TippLauf l = games::tipps(a);
        EXPECT_EQ(l.ende, games::LaufEnde::KeineTipps);
        EXPECT_LE(static_cast<int>(l.tipps.size()), f.hoechstens);
        // Sized 51 so any main number up to 50 indexes directly. Only main positions are counted;
        // no number may appear more than twice in a run.
        std::array<int, 51> anzahl{};
        for (const core::Zahlen& t : l.tipps)
            for (int p = 1; p <= core::profil(f.spiel)->numbersPerTip; ++p)
                EXPECT_LE(++anzahl[t[p]], 2);
        zeilenPruefen(f.spiel, l.tipps);
    }
}

TEST_F(Generator, PruefenLehntDoppelteUndDritteVerwendungAb)
{
    // Bits 5 and 9 set means those numbers are already in the half-built tip.
    const std::uint64_t imTipp = (std::uint64_t{1} << 5) | (std::uint64_t{1} << 9);
    games::Verwendung v{};
    v[7] = 2;
    v[8] = 1;
    // A number already in the mask is refused. Without a usage table, any number not in the mask
    // passes.
    EXPECT_FALSE(games::pruefen(imTipp, 9, nullptr));
    EXPECT_TRUE(games::pruefen(imTipp, 7, nullptr));
    // With the table, 7 has been used twice and is refused for a third use, 8 once is allowed, and
    // 50 is unused. The last check shows bit 50 still fits in the 64-bit mask.
    EXPECT_FALSE(games::pruefen(imTipp, 7, &v));
    EXPECT_TRUE(games::pruefen(imTipp, 8, &v));
    EXPECT_TRUE(games::pruefen(imTipp, 50, &v));
    EXPECT_FALSE(games::pruefen(std::uint64_t{1} << 50, 50, nullptr));
}

// Builds filters from typed key/text pairs through pool::filterWerte, so each test states a filter
// as it would be entered.
pool::FilterWerte filter(std::initializer_list<std::pair<int, const char*>> eintraege)
{
    pool::FilterTexte t;
    for (const auto& [k, v] : eintraege)
        t[k] = QString::fromLatin1(v);
    return pool::filterWerte(t);
}

TEST_F(Generator, FilterModusJederTippBesteht)
{
    const pool::FilterWerte f = filter({{20, "100"}, {21, "180"}, {18, "N"}, {24, "2"}});
    // spielWechseln makes each game current before its run, so the same filter texts are applied
    // per game.
    for (int spiel : {1, 2, 4}) {
        core::modul().spielWechseln(spiel);
        games::TippAuftrag a;
        a.spielArt = spiel;
        a.anzahl = 300;
        a.filterModus = true;
        a.aufteilung = true; // ignored in the filter mode
        a.filter = f;
        const games::TippLauf l = games::tipps(a);
        ASSERT_EQ(l.ende, games::LaufEnde::Fertig);
        ASSERT_EQ(l.tipps.size(), 300u);
        zeilenPruefen(spiel, l.tipps);
        pool::FilterZaehler z{};
        // Every produced tip is checked again with filterPruefen; 0 is expected for each, so no
        // tip slips through the filter mode.
        for (const core::Zahlen& t : l.tipps)
            ASSERT_EQ(pool::filterPruefen(t, f, pool::StopAtFirst, z, 1), 0);
    }
}

TEST_F(Generator, EinzigerTippUndSackgassen)
{
    // Every position range fixed to one number: that tip every time.
    const pool::FilterWerte eins = filter({{6, "3"}, {7, "3"}, {8, "8"}, {9, "8"}, {10, "17"}, {11, "17"},
                                           {12, "22"}, {13, "22"}, {14, "40"}, {15, "40"}, {16, "45"}, {17, "45"}});
    games::TippAuftrag a;
    a.anzahl = 3;
    a.filterModus = true;
    a.filter = eins;
    // A zero pause makes the dead-end check come at once.
    a.sackgasseNach = std::chrono::milliseconds(0);
    games::TippLauf l = games::tipps(a);
    ASSERT_EQ(l.ende, games::LaufEnde::Fertig);
    for (const core::Zahlen& t : l.tipps)
        EXPECT_EQ(t, zahlen({3, 8, 17, 22, 40, 45}));

    // No tip passes: the check after the pause finds none and ends the run.
    a.filter = filter({{6, "44"}, {7, "45"}, {8, "1"}, {9, "2"}});
    l = games::tipps(a);
    EXPECT_EQ(l.ende, games::LaufEnde::KeineTipps);
    EXPECT_TRUE(l.tipps.empty());
    // irgendeinTippBesteht answers directly whether any game-1 tip passes. This must match the run
    // ending with KeineTipps.
    EXPECT_FALSE(games::irgendeinTippBesteht(1, a.filter));
    EXPECT_TRUE(games::irgendeinTippBesteht(1, eins));

    // Two passing rows: both come, drawn straight from the rows once looked at.
    a.filter = filter({{6, "3"}, {7, "3"}, {8, "8"}, {9, "8"}, {10, "17"}, {11, "17"},
                       {12, "22"}, {13, "22"}, {14, "40"}, {15, "40"}, {16, "44"}, {17, "45"}});
    a.anzahl = 200;
    l = games::tipps(a);
    ASSERT_EQ(l.ende, games::LaufEnde::Fertig);
    int mit45 = 0;
    for (const core::Zahlen& t : l.tipps)
        mit45 += t[6] == 45;
    // 200 tips drawn from two rows should give about 100 with 45. The 60..140 bounds leave room
    // for random spread.
    EXPECT_GT(mit45, 60);
    EXPECT_LT(mit45, 140);

    // A satisfiable filter ends only at the time limit.
    a.filter = eins;
    // With an hour-long pause and a zero time limit, only the time limit can end the run. It is
    // reported as KeineTipps even though passing tips exist.
    a.sackgasseNach = std::chrono::hours(1);
    a.anzahl = 2;
    a.zeitGrenze = std::chrono::milliseconds(0);
    l = games::tipps(a);
    EXPECT_EQ(l.ende, games::LaufEnde::KeineTipps);
}

TEST_F(Generator, TippUnterwegsBeimBlickAufsGanzeWirdNochGeprueft)
{
    // The look at the whole system comes while a tip is half drawn: that tip
    // must still pass the filter, never be listed as it was drawn.
    const pool::FilterWerte eins = filter({{6, "3"}, {7, "3"}, {8, "8"}, {9, "8"}, {10, "17"}, {11, "17"},
                                           {12, "22"}, {13, "22"}, {14, "40"}, {15, "40"}, {16, "45"}, {17, "45"}});
    // Twenty seeds move the point where the whole-system check falls relative to the drawing of a
    // tip.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        core::zufallSetzen(seed);
        games::TippAuftrag a;
        a.anzahl = 2;
        a.filterModus = true;
        a.filter = eins;
        a.sackgasseNach = std::chrono::milliseconds(0);
        const games::TippLauf l = games::tipps(a);
        ASSERT_EQ(l.ende, games::LaufEnde::Fertig);
        for (const core::Zahlen& t : l.tipps)
            ASSERT_EQ(t, zahlen({3, 8, 17, 22, 40, 45})) << "seed " << seed;
    }
}

TEST_F(Generator, EscapeBeendetOhneMeldung)
{
    games::TippAuftrag a;
    a.anzahl = 5;
    a.filterModus = true;
    a.filter = filter({{6, "44"}, {7, "45"}, {8, "1"}, {9, "2"}});
    // The hour-long pause keeps the dead-end check from ending this unpassable run first, so only
    // abbrechen can stop it.
    a.sackgasseNach = std::chrono::hours(1);
    int gefragt = 0;
    // abbrechen is polled during the run and returns true on its third call.
    a.abbrechen = [&] { return ++gefragt == 3; };
    const games::TippLauf l = games::tipps(a);
    EXPECT_EQ(l.ende, games::LaufEnde::Abgebrochen);
    // Exactly 3 polls proves the run stops at the first true answer.
    EXPECT_EQ(gefragt, 3);
}

TEST_F(Generator, FesterStartwertGleicheTipps)
{
    games::TippAuftrag a;
    a.anzahl = 20;
    core::zufallSetzen(99);
    // Reseeding with 99 before each run must give the same 20 tips.
    const auto erst = games::tipps(a).tipps;
    core::zufallSetzen(99);
    EXPECT_EQ(games::tipps(a).tipps, erst);
    // Seeded once: consecutive tips differ (a re-seed per draw repeated them).
    EXPECT_NE(erst[0], erst[1]);
}

TEST_F(Generator, EchteZiehungenOhneGezogeneNieEineGezogeneReihe)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    const auto ziehungen = testhilfe::echteZiehungen(1);
    // The real draws are written, files closed and the folder started again, so the module reads
    // the draws just written before ohneGezogene is set.
    o.ziehungenSchreiben(1, ziehungen);
    core::modul().dateienSchliessen();
    o.starten();
    core::modul().ohneGezogene = true;
    std::set<std::vector<int>> gezogen;
    for (const auto& z : ziehungen) {
        // The first six drawn numbers are sorted to match the ascending order of t[1]..t[6].
        std::vector<int> h(z.zahlen.begin(), z.zahlen.begin() + 6);
        std::sort(h.begin(), h.end());
        gezogen.insert(h);
    }
    games::TippAuftrag a;
    a.anzahl = 2000;
    a.filterModus = true;
    const games::TippLauf l = games::tipps(a);
    ASSERT_EQ(l.ende, games::LaufEnde::Fertig);
    for (const core::Zahlen& t : l.tipps)
        ASSERT_FALSE(gezogen.count({t[1], t[2], t[3], t[4], t[5], t[6]}));
    // Each drawn row, put as the only tip the ranges allow, is refused.
    const auto& z = ziehungen.back();
    std::vector<int> h(z.zahlen.begin(), z.zahlen.begin() + 6);
    std::sort(h.begin(), h.end());
    pool::FilterTexte t;
    for (int i = 0; i < 6; ++i)
        t[6 + 2 * i] = t[7 + 2 * i] = QString::number(h[i]);
    EXPECT_FALSE(games::irgendeinTippBesteht(1, pool::filterWerte(t)));
}

// --- manual entry -------------------------------------------------------------

TEST(Eingabe, SechsAus45SortiertUndSiebteZahlAbgelehnt)
{
    // zahl returns an empty string when it accepts a number and a message when it refuses one.
    // Boxes stay sorted whatever the input order.
    games::TippEingabe e(1);
    for (int z : {40, 3, 17, 8, 45})
        EXPECT_TRUE(e.zahl(z).isEmpty());
    // With five of six numbers, OK is off, "?" is on, and a chosen number's button is disabled.
    EXPECT_FALSE(e.okAktiv());
    EXPECT_TRUE(e.zufallAktiv());
    EXPECT_FALSE(e.zahlAktiv(17));
    e.zahl(22);
    EXPECT_EQ(e.fuellung(), 6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(e.box(k), (std::array<int, 6>{3, 8, 17, 22, 40, 45}[k - 1]));
    EXPECT_TRUE(e.okAktiv());
    EXPECT_FALSE(e.zufallAktiv());
    // A seventh number is refused with a message. A repeat of a chosen number is ignored silently
    // and changes nothing.
    EXPECT_EQ(e.zahl(1), QStringLiteral("Es sind bereits 6 Zahlen ausgewählt "));
    EXPECT_TRUE(e.zahl(17).isEmpty()); // a number already chosen is ignored
    EXPECT_EQ(e.fuellung(), 6);
    // uebernehmen returns the line and clears the entry, re-enabling buttons and disabling OK.
    EXPECT_EQ(e.uebernehmen(), QStringLiteral("  03    08    17    22    40    45"));
    EXPECT_EQ(e.fuellung(), 0);
    EXPECT_TRUE(e.zahlAktiv(17));
    EXPECT_FALSE(e.okAktiv());
}

TEST(Eingabe, EuroMillionenSterneUndZuruecknehmen)
{
    games::TippEingabe e(2);
    for (int z : {5, 10, 15, 20, 25})
        e.zahl(z);
    // Game 2 takes five main numbers; the sixth is refused.
    EXPECT_EQ(e.zahl(30), QStringLiteral("Es sind bereits 5 Zahlen ausgewählt "));
    EXPECT_TRUE(e.zusatzAktiv(9));
    e.zusatz(9);
    EXPECT_FALSE(e.zusatzAktiv(9));
    // One star is not enough for OK.
    EXPECT_FALSE(e.okAktiv());
    e.zusatz(3);
    // Stars sit sorted in boxes 6 and 7, so star 3 lands before the earlier chosen 9.
    EXPECT_EQ(e.box(6), 3);
    EXPECT_EQ(e.box(7), 9);
    EXPECT_TRUE(e.okAktiv());
    EXPECT_EQ(e.zusatz(1), QStringLiteral("Es sind bereits 2 Stern-Zahlen ausgewählt "));
    EXPECT_EQ(e.fuellung(), 7);
    // "L" takes back the larger star first, then the other.
    e.zuruecknehmen();
    EXPECT_EQ(e.box(7), 0);
    EXPECT_TRUE(e.zusatzAktiv(9));
    EXPECT_FALSE(e.okAktiv());
    e.zuruecknehmen();
    EXPECT_EQ(e.box(6), 0);
    EXPECT_TRUE(e.zusatzAktiv(3));
    e.zuruecknehmen(); // a main number: stars off again, "?" on
    EXPECT_FALSE(e.zusatzAktiv(3));
    EXPECT_TRUE(e.zufallAktiv());
    EXPECT_TRUE(e.zahlAktiv(25));
    e.zahl(25);
    e.zusatz(9);
    e.zusatz(3);
    const QString zeile = e.uebernehmen();
    // Star columns follow the 32-character layout: 20 characters of main numbers, six spaces, the
    // first star at 26, two spaces, the second at 30.
    EXPECT_EQ(zeile.mid(26, 2), QStringLiteral("03"));
    EXPECT_EQ(zeile.mid(30, 2), QStringLiteral("09"));
}

TEST(Eingabe, EuroDreamsTraumzahl)
{
    games::TippEingabe e(4);
    for (int z : {1, 2, 3, 4, 5})
        e.zahl(z);
    // Game 4's extra-number buttons stay off until all six main numbers are in, and then only 1..5
    // are on.
    EXPECT_FALSE(e.zusatzAktiv(1));
    e.zahl(40);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(e.zusatzAktiv(k));
    EXPECT_FALSE(e.zusatzAktiv(6));
    e.zusatz(4);
    EXPECT_TRUE(e.okAktiv());
    EXPECT_TRUE(e.zusatzAktiv(2)); // the Traumzahl buttons stay enabled
    // A second extra number is refused with a message, even though its button is enabled.
    EXPECT_EQ(e.zusatz(2), QStringLiteral("Es ist bereits 1 Traum-Zahl ausgewählt "));
    EXPECT_EQ(e.box(7), 4);
    // Taking back removes the extra number first and keeps all six main numbers.
    e.zuruecknehmen();
    EXPECT_EQ(e.box(7), 0);
    EXPECT_EQ(e.box(6), 40);
    EXPECT_EQ(e.fuellung(), 6);
    e.zusatz(5);
    EXPECT_EQ(e.uebernehmen(), QStringLiteral("  01  02  03  04  05  40      05"));
}

TEST(Eingabe, ZufallNimmtNurFreieZahlen)
{
    core::zufallSetzen(1);
    for (int spiel : core::kSpielNummern) {
        games::TippEingabe e(spiel);
        e.zahl(1);
        // zufall is called until it disables itself. The boxes must then hold distinct values
        // including the hand-chosen 1, so zufall never reuses a taken number.
        while (e.zufallAktiv())
            e.zufall();
        EXPECT_EQ(e.fuellung(), e.zahlenJeTipp());
        std::set<int> z;
        for (int k = 1; k <= e.zahlenJeTipp(); ++k)
            z.insert(e.box(k));
        EXPECT_EQ(static_cast<int>(z.size()), e.zahlenJeTipp());
        EXPECT_TRUE(z.count(1));
    }
}

// --- TopTipps -----------------------------------------------------------------

TEST(TopTipp, SatzUndZeileInBeideRichtungen)
{
    // A record is 10 bytes: up to five two-digit numbers, padded with spaces. A list line is two
    // spaces, then each number followed by three spaces; for example, three numbers give 2 + 3 × 5
    // = 17 characters.
    const struct { std::vector<int> zahlen; const char* satz; const char* zeile; } faelle[] = {
        {{5, 12, 33}, "051233    ", "  05   12   33   "},
        {{7}, "07        ", "  07   "},
        {{1, 2, 3, 44, 45}, "0102034445", "  01   02   03   44   45   "},
    };
    for (const auto& f : faelle) {
        const games::TopTippRecord r = games::TopTippRecord::ausZahlen(f.zahlen);
        EXPECT_EQ(r.satz, QByteArray(f.satz));
        EXPECT_EQ(r.listenZeile(), QString::fromLatin1(f.zeile));
        EXPECT_EQ(r.zahlen(), f.zahlen);
        // Line to record and raw bytes to record must both give back the same numbers.
        EXPECT_EQ(zeilelesen::topTippAusZeile(r.listenZeile()), r);
        EXPECT_EQ(games::TopTippRecord::decode(f.satz).zahlen(), f.zahlen);
    }
}

TEST(TopTipp, DateiLesenSchreibenUndListen)
{
    TestOrdner o;
    o.starten();
    const QString pfad = games::topTippDateiPfad(QStringLiteral("12.10.2026"));
    std::vector<games::TopTippRecord> zehn(10, games::TopTippRecord::ausZahlen({1, 2}));
    ASSERT_TRUE(games::topTippDateiSchreiben(pfad, zehn));
    std::vector<games::TopTippRecord> drei = {games::TopTippRecord::ausZahlen({5, 12, 33}),
                                              games::TopTippRecord::ausZahlen({9}),
                                              games::TopTippRecord::ausZahlen({1, 2, 3, 4, 5})};
    // Writing three records over ten must truncate. 3 × 10 bytes leaves exactly 30.
    ASSERT_TRUE(games::topTippDateiSchreiben(pfad, drei));
    EXPECT_EQ(QFile(pfad).size(), 30);
    const games::TopTippDatei d = games::topTippDateiLesen(pfad);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.tipps, drei);

    o.schreiben(QStringLiteral("/Spiele/TOP/leer.dat"), {});
    o.schreiben(QStringLiteral("/Spiele/TOP/alt.dat.bak"), "0102      ");
    o.schreiben(QStringLiteral("/Spiele/TOP/rest.datx"), "0102      ");
    // Only files ending exactly in ".dat" are listed, without the extension, an empty one
    // included; ".dat.bak" and ".datx" are left out.
    EXPECT_EQ(games::topTippDateien(), (QStringList{QStringLiteral("12.10.2026"), QStringLiteral("leer")}));
    const games::TopTippDatei leer = games::topTippDateiLesen(games::topTippDateiPfad(QStringLiteral("leer")));
    // An empty file reads as ok with no tips, while a missing file is not ok.
    EXPECT_TRUE(leer.ok);
    EXPECT_TRUE(leer.tipps.empty());

    const QString weg = games::topTippDateiPfad(QStringLiteral("weg"));
    EXPECT_FALSE(games::topTippDateiLesen(weg).ok);
    EXPECT_FALSE(QFile::exists(weg)); // reading never creates a file
}

TEST(Namen, FilterUndRegeln)
{
    using games::NamensArt;
    // The Spiel kind keeps only letters and digits, dropping spaces, underscores, umlauts, dots
    // and slashes. The TopTipp kind keeps dots inside a name but drops slashes, underscores and
    // the leading dots of ".." and "../".
    const struct { const char* ein; NamensArt art; const char* aus; } faelle[] = {
        {"Test 1_ä", NamensArt::Spiel, "Test1"},
        {"../Ziehungen/x", NamensArt::Spiel, "Ziehungenx"},
        {"12.10.2026", NamensArt::Spiel, "12102026"},
        {"12.10.2026", NamensArt::TopTipp, "12.10.2026"},
        {"../Ziehungen/Zifferon_AT", NamensArt::TopTipp, "ZiehungenZifferonAT"},
        {"12/10/2026", NamensArt::TopTipp, "12102026"},
        {"..", NamensArt::TopTipp, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(games::nameFiltern(QString::fromUtf8(f.ein), f.art), QString::fromUtf8(f.aus)) << f.ein;
    EXPECT_TRUE(games::topTippNameGueltig(QStringLiteral("12.10.2026")));
    // Names that are empty, start with a dot, or contain a slash or space are refused as TopTipp
    // names.
    for (const char* schlecht : {"", ".x", "a/b", "..", "a b", "../x"})
        EXPECT_FALSE(games::topTippNameGueltig(QString::fromLatin1(schlecht))) << schlecht;
}

// --- saving a list as a game ---------------------------------------------------

class Sichern : public ::testing::Test {
protected:
    void SetUp() override { o.starten(); }
    // The first and last numbers vary with i, so neighbouring tips differ. All numbers stay
    // ascending: at most 30 before 31..34, and 35..44 after.
    static core::Zahlen tipp(int i) { return zahlen({1 + i % 30, 31, 32, 33, 34, 35 + i % 10}); }
    QStringList zeilen(int n, int spiel = 1)
    {
        QStringList z;
        for (int i = 0; i < n; ++i)
            z.append(games::tippZeile(spiel, tipp(i)));
        return z;
    }
    std::vector<core::GameRecord> saetze(int n, int spiel = 1)
    {
        std::vector<core::GameRecord> s;
        for (int i = 0; i < n; ++i)
            s.push_back(games::spielSatz(spiel, tipp(i)));
        return s;
    }
    qint64 groesse(const QString& name) const { return QFile(o.pfad(QStringLiteral("/Spiele/") + name)).size(); }
    TestOrdner o;
    // ja and nein count how often a save asks before replacing a file.
    int fragen = 0;
    std::function<bool()> ja = [this] { ++fragen; return true; };
    std::function<bool()> nein = [this] { ++fragen; return false; };
};

TEST_F(Sichern, DreizehnTippsAlsTest)
{
    const QStringList z = zeilen(13);
    // Game 1 saves under the "AT_" prefix. With no file there yet, nothing is asked.
    const games::SpielSichern e = games::tippsAlsSpielSpeichern(1, QStringLiteral("Test"), saetze(13), {}, ja);
    ASSERT_EQ(e.art, games::SpielSichern::Gespeichert);
    EXPECT_EQ(e.name, QStringLiteral("AT_Test"));
    EXPECT_EQ(fragen, 0);
    const QByteArray inhalt = o.lesen(QStringLiteral("/Spiele/AT_Test.dat"));
    // 13 records of 14 bytes each; a six-number game's record ends in "00".
    ASSERT_EQ(inhalt.size(), 13 * 14);
    EXPECT_EQ(inhalt.left(14), zeilelesen::spielSatzAusZeile(1, z[0]).gameTip);
    EXPECT_TRUE(inhalt.left(14).endsWith("00"));
}

TEST_F(Sichern, UeberschreibenGelistetUngelistetAndereSchreibweise)
{
    ASSERT_EQ(games::tippsAlsSpielSpeichern(1, QStringLiteral("Alt"), saetze(30), {}, ja).art, games::SpielSichern::Gespeichert);
    // Listed, answered No: nothing touched.
    games::SpielSichern e = games::tippsAlsSpielSpeichern(1, QStringLiteral("Alt"), saetze(20), {QStringLiteral("AT_Alt")}, nein);
    EXPECT_EQ(e.art, games::SpielSichern::NichtGewollt);
    EXPECT_EQ(groesse(QStringLiteral("AT_Alt.dat")), 30 * 14);
    // Yes: exactly the 20 tips.
    e = games::tippsAlsSpielSpeichern(1, QStringLiteral("Alt"), saetze(20), {QStringLiteral("AT_Alt")}, ja);
    EXPECT_EQ(e.art, games::SpielSichern::Gespeichert);
    // entfernt reports which listed name the save replaced.
    EXPECT_EQ(e.entfernt, QStringList{QStringLiteral("AT_Alt")});
    EXPECT_EQ(groesse(QStringLiteral("AT_Alt.dat")), 20 * 14);
    // Not listed (saved elsewhere since), other letter case: asked, and Yes replaces it.
    fragen = 0;
    // A name differing only in letter case still matches an existing file. The question is asked
    // once, and the file is replaced so only the new spelling remains.
    e = games::tippsAlsSpielSpeichern(1, QStringLiteral("alt"), saetze(5), {}, ja);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(e.art, games::SpielSichern::Gespeichert);
    EXPECT_EQ(QDir(o.pfad(QStringLiteral("/Spiele"))).entryList({QStringLiteral("AT_*")}, QDir::Files),
              QStringList{QStringLiteral("AT_alt.dat")});
    EXPECT_EQ(groesse(QStringLiteral("AT_alt.dat")), 5 * 14);
    // Other games are not the same name.
    fragen = 0;
    // A save for game 3 with the same name asks nothing, so matches are per game.
    EXPECT_EQ(games::tippsAlsSpielSpeichern(3, QStringLiteral("alt"), saetze(2, 3), {}, ja).art, games::SpielSichern::Gespeichert);
    EXPECT_EQ(fragen, 0);
}

TEST_F(Sichern, SchreibfehlerLaesstAltesUndMeldetGrund)
{
    ASSERT_EQ(games::tippsAlsSpielSpeichern(1, QStringLiteral("Alt"), saetze(30), {}, ja).art, games::SpielSichern::Gespeichert);
    const QString spiele = o.pfad(QStringLiteral("/Spiele"));
    // Each failure must report Fehler with the game's name in the message and must not claim to
    // have removed anything.
    auto fehlschlag = [&] {
        const games::SpielSichern e = games::tippsAlsSpielSpeichern(1, QStringLiteral("Alt"), saetze(20), {QStringLiteral("AT_Alt")}, ja);
        EXPECT_EQ(e.art, games::SpielSichern::Fehler);
        EXPECT_TRUE(e.fehler.startsWith(QStringLiteral("Das Spiel 'AT_Alt' konnte nicht gespeichert werden ("))) << qPrintable(e.fehler);
        EXPECT_TRUE(e.entfernt.isEmpty());
    };
    // A folder that cannot take the temporary file (read-only; root writes anyway).
    QFile::setPermissions(spiele, QFile::ReadOwner | QFile::ExeOwner);
    // The read-only case is tested only when writing is really refused; a probe file shows whether
    // it is.
    const bool schreibgeschuetzt = !QFile(spiele + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    if (schreibgeschuetzt)
        fehlschlag();
    // Permissions are restored and the probe removed before the old file's size is checked.
    QFile::setPermissions(spiele, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(spiele + QStringLiteral("/probe"));
    EXPECT_EQ(groesse(QStringLiteral("AT_Alt.dat")), 30 * 14);
    // The game's name taken by a folder: the rename fails whoever runs the test.
    ASSERT_TRUE(QDir(spiele).mkdir(QStringLiteral("AT_Neu.dat")));
    const games::SpielSichern e = games::tippsAlsSpielSpeichern(1, QStringLiteral("Neu"), saetze(3), {}, ja);
    EXPECT_EQ(e.art, games::SpielSichern::Fehler);
    EXPECT_TRUE(QFileInfo(spiele + QStringLiteral("/AT_Neu.dat")).isDir());
    // Hidden files are included so that no temporary file left by the failed rename can go unseen.
    EXPECT_EQ(QDir(spiele).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("AT_Alt.dat")});
}

TEST_F(Sichern, UngueltigerNameSchreibtNichts)
{
    // A path, a name with a space, and an empty name are each refused, and the folder ends with no
    // files at all.
    for (const char* name : {"../Ziehungen/Zifferon_AT", "a b", ""}) {
        const games::SpielSichern e = games::tippsAlsSpielSpeichern(1, QString::fromLatin1(name), saetze(2), {}, ja);
        EXPECT_EQ(e.art, games::SpielSichern::Fehler) << name;
    }
    EXPECT_TRUE(QDir(o.pfad(QStringLiteral("/Spiele"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
