/*
 * Checks the class rule evaluation::gewinnKlasse row by row for the four games (1 is 6 aus 45, 2
 * EuroMillionen, 3 Lotto Plus, 4 EuroDreams, as the table headings show). It also checks that
 * SchnelleKlasse, built once from a draw, returns the same Treffer for parsed fields, raw records
 * and whole blocks of records. The fast form is compared on random fields, broken draws, raw bytes
 * and, when present, the real draw history. The per-pattern table is matched against klasseImSpiel
 * and rangZeilen, and the money helpers are checked to clamp and saturate.
 */
#include "evaluation/gewinnklasse.h"

#include "core/gameprofile.h"
#include "auswertungshilfe.h"
#include "testordner.h"
#include "zahlen.h"

#include <gtest/gtest.h>

#include <random>

using evaluation::gewinnKlasse;
using evaluation::SchnelleKlasse;
using evaluation::Treffer;

namespace {

// Short for the tables below.
core::Zahlen z(std::initializer_list<int> v)
{
    return testhilfe::zahlen(v);
}

// The seven fields of a draw as its record holds them.
core::Zahlen ziehungsZahlen(const testhilfe::Ziehung& zg)
{
    // Round-trips the draw through its record, so the fields are those the stored record reads
    // back; index 0 stays 0.
    const core::DrawRecord r = testhilfe::ziehungSatz(zg);
    core::Zahlen d{};
    for (int k = 1; k <= 7; ++k)
        d[k] = static_cast<std::int16_t>(r.zahl(k));
    return d;
}

// One table row: a label for failure output, the game, the tip and draw fields, and the expected
// Treffer.
struct Fall {
    const char* was;
    int spiel;
    core::Zahlen tipp;
    core::Zahlen ziehung;
    Treffer erwartet; // klasse, mainHits, extraHits, moneySlot
};

const core::Zahlen kAT = z({1, 2, 3, 4, 5, 6, 7});      // Zusatzzahl 7
const core::Zahlen kDR = z({1, 2, 3, 4, 5, 6, 3});      // Traumzahl 3
const core::Zahlen kEU = z({1, 2, 3, 4, 5, 1, 2});      // stars 1 and 2

// Money slots need not follow the class. EuroMillionen 3+2 is class 6 but pays from slot 7, 4+0 is
// class 7 and pays from slot 6, and EuroDreams classes 1 and 2 pay from slots 8 and 9.
std::vector<Fall> faelle()
{
    // Lotto Plus never counts the extra number, and a EuroDreams 5er lands in class 3 with or
    // without the Traumzahl.
    return {
        // 6 aus 45
        {"6er", 1, z({1, 2, 3, 4, 5, 6, 0}), kAT, {1, 6, 0, 1}},
        {"5er+ZZ", 1, z({1, 2, 3, 4, 5, 7, 0}), kAT, {2, 5, 1, 2}},
        {"5er", 1, z({1, 2, 3, 4, 5, 8, 0}), kAT, {3, 5, 0, 3}},
        {"4er+ZZ", 1, z({1, 2, 3, 4, 7, 8, 0}), kAT, {4, 4, 1, 4}},
        {"4er", 1, z({1, 2, 3, 4, 8, 9, 0}), kAT, {5, 4, 0, 5}},
        {"3er+ZZ", 1, z({1, 2, 3, 7, 8, 9, 0}), kAT, {6, 3, 1, 6}},
        {"3er", 1, z({1, 2, 3, 8, 9, 10, 0}), kAT, {7, 3, 0, 7}},
        {"nur ZZ", 1, z({7, 8, 9, 10, 11, 12, 0}), kAT, {8, 0, 1, 8}},
        {"2er+ZZ nichts", 1, z({1, 2, 7, 8, 9, 10, 0}), kAT, {0, 2, 1, 0}},
        {"1er+ZZ nichts", 1, z({1, 7, 8, 9, 10, 11, 0}), kAT, {0, 1, 1, 0}},
        {"0er nichts", 1, z({8, 9, 10, 11, 12, 13, 0}), kAT, {0, 0, 0, 0}},
        {"7. Feld = ZZ zaehlt nicht", 1, z({8, 9, 10, 11, 12, 13, 7}), kAT, {0, 0, 0, 0}},
        {"3er, 7. Feld = ZZ", 1, z({1, 2, 3, 8, 9, 10, 7}), kAT, {7, 3, 0, 7}},
        // Lotto Plus: the draw's seventh field is ignored
        {"LP 6er", 3, z({1, 2, 3, 4, 5, 6, 0}), kAT, {1, 6, 0, 1}},
        {"LP 5er", 3, z({1, 2, 3, 4, 5, 7, 0}), kAT, {3, 5, 0, 3}},
        {"LP 4er", 3, z({1, 2, 3, 4, 7, 8, 0}), kAT, {5, 4, 0, 5}},
        {"LP 3er", 3, z({1, 2, 3, 7, 8, 9, 0}), kAT, {7, 3, 0, 7}},
        {"LP 2er", 3, z({1, 2, 7, 8, 9, 10, 0}), kAT, {0, 2, 0, 0}},
        {"LP nur ZZ", 3, z({7, 8, 9, 10, 11, 12, 0}), kAT, {0, 0, 0, 0}},
        // EuroDreams
        {"6er+TZ", 4, z({1, 2, 3, 4, 5, 6, 3}), kDR, {1, 6, 1, 8}},
        {"6er", 4, z({1, 2, 3, 4, 5, 6, 4}), kDR, {2, 6, 0, 9}},
        {"5er+TZ", 4, z({1, 2, 3, 4, 5, 9, 3}), kDR, {3, 5, 1, 3}},
        {"5er", 4, z({1, 2, 3, 4, 5, 9, 1}), kDR, {3, 5, 0, 3}},
        {"4er", 4, z({1, 2, 3, 4, 9, 10, 3}), kDR, {4, 4, 1, 4}},
        {"3er", 4, z({1, 2, 3, 9, 10, 11, 1}), kDR, {5, 3, 0, 5}},
        {"2er+TZ", 4, z({1, 2, 9, 10, 11, 12, 3}), kDR, {6, 2, 1, 6}},
        {"2er", 4, z({1, 2, 9, 10, 11, 12, 5}), kDR, {6, 2, 0, 6}},
        {"1er+TZ nichts", 4, z({1, 9, 10, 11, 12, 13, 3}), kDR, {0, 1, 1, 0}},
        {"0er nichts", 4, z({9, 10, 11, 12, 13, 14, 1}), kDR, {0, 0, 0, 0}},
        // EuroMillionen, every row and the patterns that win nothing
        {"5+2", 2, z({1, 2, 3, 4, 5, 1, 2}), kEU, {1, 5, 2, 1}},
        {"5+1", 2, z({1, 2, 3, 4, 5, 1, 9}), kEU, {2, 5, 1, 2}},
        {"5+0", 2, z({1, 2, 3, 4, 5, 8, 9}), kEU, {3, 5, 0, 3}},
        {"4+2", 2, z({1, 2, 3, 4, 20, 2, 1}), kEU, {4, 4, 2, 4}},
        {"4+1", 2, z({1, 2, 3, 4, 20, 2, 9}), kEU, {5, 4, 1, 5}},
        {"3+2 aus Topf 7", 2, z({1, 2, 3, 20, 21, 1, 2}), kEU, {6, 3, 2, 7}},
        {"4+0 aus Topf 6", 2, z({1, 2, 3, 4, 20, 8, 9}), kEU, {7, 4, 0, 6}},
        {"2+2", 2, z({1, 2, 20, 21, 22, 1, 2}), kEU, {8, 2, 2, 8}},
        {"3+1", 2, z({1, 2, 3, 20, 21, 9, 1}), kEU, {9, 3, 1, 9}},
        {"3+0", 2, z({1, 2, 3, 20, 21, 8, 9}), kEU, {10, 3, 0, 10}},
        {"1+2", 2, z({1, 20, 21, 22, 23, 1, 2}), kEU, {11, 1, 2, 11}},
        {"2+1", 2, z({1, 2, 20, 21, 22, 2, 9}), kEU, {12, 2, 1, 12}},
        {"2+0", 2, z({1, 2, 20, 21, 22, 8, 9}), kEU, {13, 2, 0, 13}},
        {"1+1 nichts", 2, z({1, 20, 21, 22, 23, 1, 9}), kEU, {0, 1, 1, 0}},
        {"0+2 nichts", 2, z({20, 21, 22, 23, 24, 1, 2}), kEU, {0, 0, 2, 0}},
        // A field reading 0 never hits: deleted tips, blank fields, draws without extra number
        {"geloescht AT", 1, z({}), kAT, {0, 0, 0, 0}},
        {"geloescht EU", 2, z({}), kEU, {0, 0, 0, 0}},
        {"geloescht DR", 4, z({}), kDR, {0, 0, 0, 0}},
        {"nur ZZ ohne Zusatzzahl", 1, z({8, 9, 10, 11, 12, 0, 0}), z({1, 2, 3, 4, 5, 6, 0}), {0, 0, 0, 0}},
        {"leeres Feld in Tipp und Ziehung", 1, z({1, 2, 3, 0, 0, 0, 0}), z({1, 2, 3, 4, 5, 0, 7}), {7, 3, 0, 7}},
        {"6er ohne Traumzahl in der Ziehung", 4, z({1, 2, 3, 4, 5, 6, 0}), z({1, 2, 3, 4, 5, 6, 0}), {2, 6, 0, 9}},
        {"Sterne leer", 2, z({1, 2, 3, 4, 5, 0, 0}), z({1, 2, 3, 4, 5, 0, 0}), {3, 5, 0, 3}},
        {"ein Stern leer", 2, z({1, 2, 3, 4, 5, 0, 4}), z({1, 2, 3, 4, 5, 4, 0}), {2, 5, 1, 2}},
    };
}

} // namespace

TEST(GewinnKlasse, AlleZeilenDerVierTabellenUndRandfaelle)
{
    for (const Fall& f : faelle()) {
        const Treffer t = gewinnKlasse(f.spiel, f.tipp, f.ziehung);
        EXPECT_EQ(t.klasse, f.erwartet.klasse) << f.was;
        EXPECT_EQ(t.mainHits, f.erwartet.mainHits) << f.was;
        EXPECT_EQ(t.extraHits, f.erwartet.extraHits) << f.was;
        EXPECT_EQ(t.moneySlot, f.erwartet.moneySlot) << f.was;
        // SchnelleKlasse built from the same draw must return the identical Treffer for the parsed
        // tip.
        EXPECT_EQ(SchnelleKlasse(f.spiel, f.ziehung).klasse(f.tipp), t) << f.was;
    }
}

TEST(GewinnKlasse, KlassenDesSpielsSindGenauDieDerTabelle)
{
    // The rows a window shows are the classes some hit pattern wins, no more.
    for (int spiel : core::kSpielNummern) {
        // Index 0, no win, gets marked too but is never checked, since classes run from 1 to 14.
        std::array<bool, 15> gewonnen{};
        // Feeds every pattern of 0–6 main and 0–2 extra hits through klasseDesMusters; .first is
        // its class.
        for (int h = 0; h <= 6; ++h)
            for (int e = 0; e <= 2; ++e)
                gewonnen[static_cast<size_t>(evaluation::klasseDesMusters(spiel, h, e).first)] = true;
        int klassen = 0;
        for (int k = 1; k <= 14; ++k) {
            EXPECT_EQ(evaluation::klasseImSpiel(spiel, k), gewonnen[static_cast<size_t>(k)]) << spiel << " Klasse " << k;
            klassen += gewonnen[static_cast<size_t>(k)] ? 1 : 0;
        }
        // rangZeilen must equal the number of classes some pattern wins.
        EXPECT_EQ(evaluation::rangZeilen(spiel), klassen) << spiel; // one table row per class
    }
}

TEST(GewinnKlasse, RohsatzWieGameRecordGelesen)
{
    // Raw records read field by field as the game and draws file readers do.
    for (const QByteArray& satz : {QByteArray("*             "), QByteArray("01020304050607"), QByteArray(" 1 2 3 4 5 6 7"),
                                   QByteArray("1 2 3 4 5 6 7 "), QByteArray("ab0c**09x 4499"), QByteArray("              ")}) {
        // tippFelder must read each raw record as GameRecord::decode does, including deleted,
        // zero-padded, blank-led, blank-trailed, garbled and all-blank records.
        const core::Zahlen t = evaluation::tippFelder(satz);
        const core::GameRecord r = core::GameRecord::decode(satz);
        core::DrawRecord d;
        // The same bytes with one blank appended, as draw numbers, must read like
        // DrawRecord::zahl.
        d.drawNumbers = satz + ' ';
        const core::Zahlen dt = evaluation::tippFelder(d.drawNumbers);
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(t[k], r.zahl(k)) << satz.constData() << " Feld " << k;
            EXPECT_EQ(dt[k], d.zahl(k)) << satz.constData() << " Ziehungsfeld " << k;
        }
    }
    // The deleted tip against a draw of blanks wins nothing in every game.
    for (int spiel : core::kSpielNummern) {
        const core::Zahlen leer{};
        // The raw-byte overload of klasse receives the deleted tip directly.
        const Treffer t = SchnelleKlasse(spiel, leer).klasse(QByteArrayView("*             "));
        EXPECT_EQ(t, Treffer{}) << spiel;
        EXPECT_EQ(gewinnKlasse(spiel, evaluation::tippFelder("*             "), leer), Treffer{}) << spiel;
    }
}

TEST(GewinnKlasse, SchnelleFormGleichBeiZufallsfeldernUndKaputtenZiehungen)
{
    // Fields of 0 to 70 (blanks, numbers beyond any game, repeated numbers)
    // against draws with repeats and fields beyond 63: the fast form falls back
    // where it must and agrees everywhere.
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> feld(0, 70);
    for (int spiel : core::kSpielNummern)
        for (int d = 0; d < 60; ++d) {
            core::Zahlen ziehung{};
            for (int k = 1; k <= 7; ++k)
                ziehung[k] = static_cast<std::int16_t>(d % 3 == 0 ? feld(zufall) : 1 + feld(zufall) % 12);
            const SchnelleKlasse schnell(spiel, ziehung);
            for (int i = 0; i < 2000; ++i) {
                core::Zahlen tipp{};
                for (int k = 1; k <= 7; ++k)
                    tipp[k] = static_cast<std::int16_t>(i % 2 ? feld(zufall) : 1 + feld(zufall) % 12);
                // ASSERT stops at the first mismatch and prints the game, draw and tip index.
                ASSERT_EQ(schnell.klasse(tipp), gewinnKlasse(spiel, tipp, ziehung)) << spiel << " " << d << " " << i;
            }
        }
}

TEST(GewinnKlasse, SchnelleFormGleichUeberDieEchteGeschichte)
{
    if (!testhilfe::echteDatenVorhanden())
        GTEST_SKIP() << "keine echten Ziehungen";
    // A 12-number system against the real 6 aus 45 history.
    std::vector<QByteArray> system;
    // All 6-number combinations of 12 numbers: 12 choose 6 = 924.
    testhilfe::kombinationen({3, 5, 10, 14, 19, 22, 24, 31, 36, 40, 42, 45}, 6, [&](const std::vector<int>& t) {
        system.push_back(testhilfe::tippSatz({t[0], t[1], t[2], t[3], t[4], t[5], 0}));
    });
    ASSERT_EQ(system.size(), 924u);
    std::array<std::int64_t, 9> proKlasse{};
    for (const testhilfe::Ziehung& zg : testhilfe::echteZiehungen(1)) {
        const core::Zahlen d = ziehungsZahlen(zg);
        // Lotto Plus is run against the same 6 aus 45 draws; only game 1 is tallied per class.
        for (int spiel : {1, 3}) {
            const SchnelleKlasse schnell(spiel, d);
            for (const QByteArray& s : system) {
                const Treffer t = gewinnKlasse(spiel, evaluation::tippFelder(s), d);
                ASSERT_EQ(schnell.klasse(QByteArrayView(s)), t);
                if (spiel == 1)
                    ++proKlasse[t.klasse];
            }
        }
    }
    for (int k = 1; k <= 8; ++k)
        EXPECT_GT(proKlasse[k], 0) << k; // every class occurs, so every table row was compared

    // A small EuroMillionen system (7 numbers, 4 stars) against the real EuroMillionen history.
    std::vector<QByteArray> eu;
    // 5 of 7 numbers and 2 of 4 stars give 21 × 6 = 126 tips.
    testhilfe::kombinationen({2, 14, 19, 28, 33, 45, 48}, 5, [&](const std::vector<int>& t) {
        testhilfe::kombinationen({4, 8, 10, 12}, 2, [&](const std::vector<int>& s) {
            eu.push_back(testhilfe::tippSatz({t[0], t[1], t[2], t[3], t[4], s[0], s[1]}));
        });
    });
    ASSERT_EQ(eu.size(), 126u);
    std::array<std::int64_t, 14> euKlasse{};
    for (const testhilfe::Ziehung& zg : testhilfe::echteZiehungen(2)) {
        const core::Zahlen d = ziehungsZahlen(zg);
        const SchnelleKlasse schnell(2, d);
        for (const QByteArray& s : eu) {
            const Treffer t = gewinnKlasse(2, evaluation::tippFelder(s), d);
            ASSERT_EQ(schnell.klasse(QByteArrayView(s)), t);
            ++euKlasse[t.klasse];
        }
    }
    // Classes 6 and 7, whose money slots cross, must occur at least once.
    EXPECT_GT(euKlasse[6] + euKlasse[7], 0);
}

TEST(GewinnKlasse, CodesEinesBlocksGleichDerRegelJeSatz)
{
    // Raw records as files hold them: two digits per field, now and then a
    // blank, a letter, a "*" of a deleted tip or a field beyond 63, against
    // draws with a Zusatzzahl beyond 63, none, or a repeated number.
    std::mt19937 zufall(26);
    // Uniform integer in [von, bis] drawn from the shared generator.
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int spiel = 0; spiel <= std::ssize(core::kSpielProfile); ++spiel)
        for (int d = 0; d < 40; ++d) {
            core::Zahlen ziehung{};
            for (int k = 1; k <= 7; ++k)
                ziehung[k] = static_cast<std::int16_t>(zahl(1, spiel == 2 && k >= 6 ? 12 : 50));
            // Every fifth draw is changed one way: a Zusatzzahl of 64–99, no Zusatzzahl, or field
            // 2 repeating field 1.
            if (d % 5 == 1)
                ziehung[7] = static_cast<std::int16_t>(zahl(64, 99));
            if (d % 5 == 2)
                ziehung[7] = 0;
            if (d % 5 == 3)
                ziehung[2] = ziehung[1];
            const SchnelleKlasse schnell(spiel, ziehung);
            QByteArray block;
            for (int i = 0; i < 3000; ++i) {
                QByteArray satz;
                for (int k = 1; k <= 7; ++k) {
                    // About one field in 13 reads 51–99; otherwise stars run 1–12 for game 2 and
                    // fields 1–50. Each is written as two digits.
                    const int v = zahl(0, 12) == 0 ? zahl(51, 99) : k >= 6 && spiel == 2 ? zahl(1, 12) : zahl(1, 50);
                    satz += QByteArray::number(v).rightJustified(2, '0');
                }
                // Roughly one record in 21 gets one byte overwritten, and one in 201 becomes a
                // deleted tip padded with blanks.
                if (zahl(0, 20) == 0)
                    satz[zahl(0, 13)] = "  A*/:"[zahl(0, 5)];
                if (zahl(0, 200) == 0)
                    satz = QByteArray("*").leftJustified(14, ' ');
                block += satz;
            }
            // Number of whole records in the block.
            const qint64 saetze = block.size() / core::kGameRecordLaenge;
            std::vector<std::uint8_t> codes(static_cast<std::size_t>(saetze));
            std::array<std::int64_t, SchnelleKlasse::kCodes> jeCode{};
            jeCode[4] = 7; // the counts add up across blocks
            // Writes one code per record and adds to jeCode instead of overwriting it.
            schnell.codes(block.constData(), saetze, codes.data(), jeCode);
            std::array<std::int64_t, SchnelleKlasse::kCodes> erwartet{};
            erwartet[4] = 7;
            for (qint64 i = 0; i < saetze; ++i) {
                const QByteArrayView satz = QByteArrayView(block).sliced(i * core::kGameRecordLaenge, core::kGameRecordLaenge);
                const Treffer t = gewinnKlasse(spiel, evaluation::tippFelder(satz), ziehung);
                const int c = codes[static_cast<std::size_t>(i)];
                // trefferVon turns a code back into the Treffer the rule gives for that record.
                ASSERT_EQ(schnell.trefferVon(c), t) << spiel << " " << d << " " << satz.toByteArray().constData();
                // The codes are indexed by 3 × mainHits + extraHits, so 4 main hits with 1 extra
                // land at 13.
                ++erwartet[static_cast<std::size_t>(3 * t.mainHits + t.extraHits)];
            }
            EXPECT_EQ(jeCode, erwartet) << spiel << " " << d;
        }
}

TEST(GewinnKlasse, GeldOhneUeberlaufUndNieNegativ)
{
    core::DrawRecord r;
    r.quotas[1] = -50000;
    r.quotas[2] = 123456;
    // A negative quota yields 0 money, and slot 0 yields 0 as well.
    EXPECT_EQ(evaluation::quoteGeld(r.quotas, 1), 0);
    EXPECT_EQ(evaluation::quoteGeld(r.quotas, 2), 123456);
    EXPECT_EQ(evaluation::quoteGeld(r.quotas, 0), 0);
    const core::Currency gross = std::numeric_limits<core::Currency>::max() / 3;
    // A large amount times a large factor overflows Currency, so geldMal stops at the maximum. A
    // small product like 3 × 7 = 21 stays exact, and geldPlus also stops at the maximum.
    EXPECT_EQ(evaluation::geldMal(8145060, gross), std::numeric_limits<core::Currency>::max());
    EXPECT_EQ(evaluation::geldMal(3, 7), 21);
    EXPECT_EQ(evaluation::geldPlus(std::numeric_limits<core::Currency>::max(), 1), std::numeric_limits<core::Currency>::max());
}
