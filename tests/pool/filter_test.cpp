/*
 * Tests the filter files of the pools. filterDateiInhalt writes 35 quoted CRLF lines, and
 * filterDateiLesen and filterDateiAusText read such files leniently into FilterTexte with a count
 * of entries. filterWert and filterWerte turn those texts into the numbers that are used, and
 * filterUebernehmen merges a proposal into the file of the current game, reporting through the
 * recorded messages. poolZahlenLesen and poolHinweis read a number list and format it. File tests
 * work in a TestOrdner, where spielSetzen picks the game before starten, and a seeded random run
 * checks that reading, writing and reading again keeps every value.
 */
#include "pool/filter.h"

#include "core/module1.h"
#include "platform/meldung.h"
#include "pool/filterpool.h"
#include "meldungen.h"
#include "testordner.h"

#include <QDir>
#include <gtest/gtest.h>

using pool::FilterTexte;
using testhilfe::TestOrdner;

namespace {

// The exact bytes of a filter file whose 35 entries are all empty: each line holds two quotes and
// CRLF, 4 bytes, so 140 bytes in all.
QByteArray leereDatei()
{
    QByteArray b;
    for (int k = 0; k < 35; ++k)
        b += "\"\"\r\n";
    return b;
}

} // namespace

TEST(FilterDatei, SchreibtFuenfunddreissigZeilenByteGenau)
{
    FilterTexte t;
    t[1] = QStringLiteral("12");
    t[18] = QStringLiteral("N");
    t[20] = QStringLiteral(" 100");
    t[35] = QStringLiteral("4\"0"); // a quote cannot stand inside an item; its stand-in keeps the value 4
    QByteArray erwartet;
    for (int k = 1; k <= 35; ++k) {
        // Entries that were never set still take a line of their own, written as an empty quoted
        // item.
        const char* wert = k == 1 ? "12" : k == 18 ? "N" : k == 20 ? " 100" : k == 35 ? "4'0" : "";
        erwartet += QByteArray("\"") + wert + "\"\r\n";
    }
    EXPECT_EQ(pool::filterDateiInhalt(t), erwartet);
    EXPECT_EQ(pool::filterDateiInhalt(FilterTexte{}), leereDatei());
}

TEST(FilterDatei, LiestUndSchreibtZurueck)
{
    TestOrdner o;
    o.starten();
    // Game numbers 1 to 4 map to the folders AT, EU, LP and DR under Daten of the test folder.
    const QString pfad = pool::filterDateiPfad(1);
    EXPECT_EQ(pfad, o.pfad(QStringLiteral("/Daten/AT/filter.dat")));
    EXPECT_EQ(pool::filterDateiPfad(2), o.pfad(QStringLiteral("/Daten/EU/filter.dat")));
    EXPECT_EQ(pool::filterDateiPfad(3), o.pfad(QStringLiteral("/Daten/LP/filter.dat")));
    EXPECT_EQ(pool::filterDateiPfad(4), o.pfad(QStringLiteral("/Daten/DR/filter.dat")));

    // Missing: no items.
    pool::FilterDatei d = pool::filterDateiLesen(pfad);
    // A missing file is no error: it reads as not present with zero entries.
    EXPECT_FALSE(d.vorhanden);
    EXPECT_EQ(d.anzahl, 0);

    FilterTexte t;
    for (int k = 1; k <= 35; ++k)
        t[k] = k % 3 ? QString::number(k) : QString();
    t[pool::twoPairs] = QStringLiteral("J");
    t[pool::triplets] = QStringLiteral("N");
    ASSERT_TRUE(pool::filterDateiSchreiben(pfad, t));
    const QByteArray bytes = o.lesen(QStringLiteral("/Daten/AT/filter.dat"));
    d = pool::filterDateiLesen(pfad);
    EXPECT_TRUE(d.vorhanden);
    EXPECT_EQ(d.anzahl, 35);
    EXPECT_EQ(d.texte, t);
    // Writing back what was read must give the same bytes as the first write.
    ASSERT_TRUE(pool::filterDateiSchreiben(pfad, d.texte));
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/filter.dat")), bytes);
}

TEST(FilterDatei, LiestKurzeLangeUndUngequoteteDateien)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
        int anzahl;
        std::vector<std::pair<int, QString>> texte;
    };
    QByteArray lang;
    for (int k = 1; k <= 40; ++k)
        lang += "\"" + QByteArray::number(k) + "\"\r\n";
    // The reader takes a comma as well as a line end as a separator, reads unquoted items and
    // LF-only lines, and treats an empty line as an empty entry. A 40-line file counts as 35
    // entries, with entry 35 still "35".
    const Fall faelle[] = {
        {"drei Zeilen", "\"5\"\r\n\"\"\r\n\"7\"\r\n", 3, {{1, "5"}, {2, ""}, {3, "7"}}},
        {"ohne letztes Zeilenende", "\"5\"\r\n\"6\"", 2, {{1, "5"}, {2, "6"}}},
        {"Komma trennt", "\"1\",\"2\"\r\n3\r\n", 3, {{1, "1"}, {2, "2"}, {3, "3"}}},
        {"Leerzeile ist leer", "\"1\"\r\n\r\n\"3\"\r\n", 3, {{1, "1"}, {2, ""}, {3, "3"}}},
        {"nur LF", "\"1\"\n\"N\"\n", 2, {{1, "1"}, {2, "N"}}},
        {"Blank im Text bleibt", "\" 12\"\r\n", 1, {{1, " 12"}}},
        {"ueber 35 ignoriert", lang, 35, {{35, "35"}}},
        {"leer", "", 0, {}},
    };
    TestOrdner o;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case overwrites the same file, so nothing is left over from the case before it.
        o.schreiben(QStringLiteral("/Daten/AT/filter.dat"), f.inhalt);
        const pool::FilterDatei d = pool::filterDateiLesen(o.pfad(QStringLiteral("/Daten/AT/filter.dat")));
        EXPECT_EQ(d.anzahl, f.anzahl);
        for (const auto& [k, text] : f.texte)
            EXPECT_EQ(d.texte[k], text) << k;
    }
}

TEST(FilterDatei, WerteWieDieLeser)
{
    // Leading blanks are skipped and digits are read up to the first other character. A fraction
    // rounds to the even neighbour on a half (12.5 to 12, 13.5 to 14) and otherwise to the nearest
    // number (7.6 to 8). A sign or a leading dot gives 0, and 99999 is capped at 32767.
    const std::pair<const char*, int> faelle[] = {
        {"12", 12}, {" 7", 7}, {"  5", 5}, {"", 0}, {"J", 0}, {"N", 0}, {"abc", 0}, {"12abc", 12},
        {"12.5", 12}, {"13.5", 14}, {"7.6", 8}, {"-3", 0}, {"+3", 0}, {"-\"1\"", 0}, {".7", 0}, {"99999", 32767}, {"00", 0},
    };
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(pool::filterWert(QString::fromLatin1(text)), wert) << text;

    FilterTexte t;
    t[pool::twoPairs] = QStringLiteral("N");
    t[pool::triplets] = QStringLiteral("J");
    t[pool::sumFrom] = QStringLiteral("N");
    t[pool::banker1] = QStringLiteral(" 3");
    // Index 0 is not an entry and reads 0. In twoPairs and triplets "N" gives 1 and "J" gives 0.
    pool::FilterWerte w = pool::filterWerte(t);
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[pool::banker1], 3);
    EXPECT_EQ(w[pool::twoPairs], 1);
    EXPECT_EQ(w[pool::triplets], 0);
    EXPECT_EQ(w[pool::sumFrom], 0); // "N" counts only in twoPairs and triplets
    t[pool::twoPairs] = QStringLiteral("n");
    // Only the capital N counts; a lowercase n gives 0.
    EXPECT_EQ(pool::filterWerte(t)[pool::twoPairs], 0);
}

// Whatever a filter file holds, saving what was read keeps every value, and a
// second save changes nothing more.
TEST(FilterDatei, LesenSchreibenLesenBehaeltDieWerte)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
        int eintrag;   // the entry to look at
        int wert;      // its value
    };
    // Odd inputs from hand-written files. A quoted item can hold a line break or a comma, so
    // "\"1\r\n2\"" is one entry and the following "3" becomes entry 2. For entry 18 a bare N
    // surrounded by blanks gives 1, while N followed by a stray quote gives 0.
    const Fall faelle[] = {
        {"Anfuehrungszeichen im ungequoteten Text", "9\"2\"\r\n", 1, 9},
        {"Minus vor gequoteter Zahl", "-\"1\"\r\n", 1, 0},
        {"Minus", "\"-1\"\r\n", 1, 0},
        {"ueber einen Zeilenumbruch", "\"1\r\n2\"\r\n\"3\"\r\n", 2, 3},
        {"Zeilenumbruch im Text", "\"1\r\n2\"\r\n", 1, 1},
        {"nur LF im Text", "\"4\n5\"\n", 1, 4},
        {"Komma im gequoteten Text", "\"1,2\"\r\n\"7\"\r\n", 2, 7},
        {"N mit Anfuehrungszeichen", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nN\"\r\n", 18, 0},
        {"N ungequotet", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n N \r\n", 18, 1},
        {"Text nach dem Quote", "\"5\"x7\r\n", 1, 5},
        {"offenes Quote am Ende", "\"12", 1, 12},
        {"Tab vor Zahl", "\"\t5\"\r\n\t6\r\n", 2, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const pool::FilterDatei erst = pool::filterDateiAusText(f.inhalt);
        const QByteArray geschrieben = pool::filterDateiInhalt(erst.texte);
        const pool::FilterDatei wieder = pool::filterDateiAusText(geschrieben);
        // The first read must already give the expected value; the lines after it check that a
        // rewrite keeps all values, always writes 35 entries, and that writing again is
        // byte-identical.
        EXPECT_EQ(pool::filterWerte(erst.texte)[f.eintrag], f.wert);
        EXPECT_EQ(pool::filterWerte(wieder.texte), pool::filterWerte(erst.texte));
        EXPECT_EQ(wieder.anzahl, 35);
        EXPECT_EQ(pool::filterDateiInhalt(wieder.texte), geschrieben);
    }

    // Files of the characters that matter to the reader, at random.
    const char zeichen[] = {'"', '"', ',', '\r', '\n', '\n', ' ', '-', '.', 'N', 'J', 'x', '\t',
                            '0', '1', '2', '5', '9', '9'};
    // A fixed seed makes the same 3000 files on every run. Each step is a linear congruential
    // update modulo 2^32, and the shift by 8 drops the low bits, which repeat with short periods.
    std::uint32_t zustand = 12345;
    auto zufall = [&zustand](std::uint32_t n) {
        zustand = zustand * 1664525u + 1013904223u;
        return (zustand >> 8) % n;
    };
    for (int i = 0; i < 3000; ++i) {
        QByteArray inhalt;
        // File lengths range from 0 to 119 bytes.
        const int laenge = static_cast<int>(zufall(120));
        for (int k = 0; k < laenge; ++k)
            inhalt += zeichen[zufall(sizeof zeichen)];
        const pool::FilterDatei erst = pool::filterDateiAusText(inhalt);
        const QByteArray geschrieben = pool::filterDateiInhalt(erst.texte);
        const pool::FilterDatei wieder = pool::filterDateiAusText(geschrieben);
        // ASSERT stops at the first failing file and prints its content, so the case can be
        // replayed.
        ASSERT_EQ(pool::filterWerte(wieder.texte), pool::filterWerte(erst.texte)) << inhalt.toStdString();
        ASSERT_EQ(pool::filterDateiInhalt(wieder.texte), geschrieben) << inhalt.toStdString();
    }
}

TEST(FilterUebernehmen, FuelltNurLeerePlaetze)
{
    TestOrdner o;
    o.starten();
    testhilfe::Meldungen aufzeichnung;
    auto& meldungen = aufzeichnung.liste;
    // A stored set of five items: the rest is written empty.
    o.schreiben(QStringLiteral("/Daten/AT/filter.dat"), "\"7\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    FilterTexte vorschlag;
    vorschlag[pool::sumFrom] = QStringLiteral("100");
    vorschlag[pool::sumTo] = QStringLiteral("180");
    // A successful merge returns true and gives exactly one information message.
    EXPECT_TRUE(pool::filterUebernehmen(vorschlag, 1));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, platform::Information);
    EXPECT_EQ(meldungen[0].second, QStringLiteral("Filter übernommen "));
    // The merged texts are written back into the proposal that was passed in, so the stored "7"
    // appears there.
    EXPECT_EQ(vorschlag[pool::banker1], QStringLiteral("7"));
    FilterTexte erwartet;
    erwartet[pool::banker1] = QStringLiteral("7");
    erwartet[pool::sumFrom] = QStringLiteral("100");
    erwartet[pool::sumTo] = QStringLiteral("180");
    // The file is rewritten in the full 35-line form, holding the stored entry together with the
    // two proposed ones.
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/filter.dat")), pool::filterDateiInhalt(erwartet));

    // twoPairs/triplets and the digit-sum entries: a proposal replaces, an empty place keeps.
    FilterTexte paare;
    paare[pool::twoPairs] = QStringLiteral("N");
    o.schreiben(QStringLiteral("/Daten/AT/filter.dat"),
                pool::filterDateiInhalt([] {
                    FilterTexte t;
                    t[pool::twoPairs] = QStringLiteral("J");
                    t[pool::triplets] = QStringLiteral("N");
                    t[pool::digitSumFrom] = QStringLiteral("20");
                    t[pool::digitSumTo] = QStringLiteral("50");
                    return t;
                }()));
    // The proposed "N" replaces the stored "J" in twoPairs, while triplets and the digit-sum
    // entries, which were not proposed, keep their stored texts.
    EXPECT_TRUE(pool::filterUebernehmen(paare, 1));
    const pool::FilterDatei d = pool::filterDateiLesen(pool::filterDateiPfad(1));
    EXPECT_EQ(d.texte[pool::twoPairs], QStringLiteral("N"));
    EXPECT_EQ(d.texte[pool::triplets], QStringLiteral("N"));
    EXPECT_EQ(d.texte[pool::digitSumFrom], QStringLiteral("20"));
    EXPECT_EQ(d.texte[pool::digitSumTo], QStringLiteral("50"));

    // Nothing proposed: the file is written unchanged and the message still comes.
    const QByteArray vorher = o.lesen(QStringLiteral("/Daten/AT/filter.dat"));
    FilterTexte nichts;
    meldungen.clear();
    // Even an empty proposal counts as a success and still gives its message.
    EXPECT_TRUE(pool::filterUebernehmen(nichts, 1));
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/filter.dat")), vorher);
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST(FilterUebernehmen, FehlendeDateiIstLeer)
{
    TestOrdner o;
    // The game is set to 4 before starten, so the merge for game 4 is accepted; the DR file does
    // not exist yet and is read as all empty.
    o.spielSetzen(4);
    o.starten();
    testhilfe::Meldungen aufzeichnung;
    FilterTexte vorschlag;
    vorschlag[pool::perDecadeMax] = QStringLiteral(" 3");
    EXPECT_TRUE(pool::filterUebernehmen(vorschlag, 4));
    FilterTexte erwartet;
    erwartet[pool::perDecadeMax] = QStringLiteral(" 3");
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/DR/filter.dat")), pool::filterDateiInhalt(erwartet));
}

TEST(FilterUebernehmen, VerweigertAnderesSpielUndMeldetSchreibfehler)
{
    TestOrdner o;
    o.starten();
    testhilfe::Meldungen aufzeichnung;
    auto& meldungen = aufzeichnung.liste;
    o.schreiben(QStringLiteral("/Daten/AT/filter.dat"), leereDatei());
    o.schreiben(QStringLiteral("/Daten/EU/filter.dat"), leereDatei());

    // Computed for EuroMillionen, the current game is 6 aus 45 meanwhile.
    FilterTexte vorschlag;
    vorschlag[pool::topGroups] = QStringLiteral("12");
    // Game 2 is proposed while the current game is 1. The merge is refused with one error message,
    // and neither file is touched.
    EXPECT_FALSE(pool::filterUebernehmen(vorschlag, 2));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, platform::Error);
    EXPECT_TRUE(meldungen[0].second.contains(QStringLiteral("anderes Spiel")));
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/AT/filter.dat")), leereDatei());
    EXPECT_EQ(o.lesen(QStringLiteral("/Daten/EU/filter.dat")), leereDatei());

    // The folder is gone: the write fails and says so instead of "übernommen".
    meldungen.clear();
    // Removing the game folder makes the write fail, which must give false and an error message.
    ASSERT_TRUE(QDir(o.pfad(QStringLiteral("/Daten/AT"))).removeRecursively());
    EXPECT_FALSE(pool::filterUebernehmen(vorschlag, 1));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, platform::Error);
    EXPECT_TRUE(meldungen[0].second.startsWith(QStringLiteral("Der Filter konnte nicht gespeichert werden.")));
}

TEST(FilterPool, ZahlenUndHinweis)
{
    TestOrdner o;
    o.starten();
    // A missing zahlen.dat gives an empty list, and an empty list gives an empty hint.
    EXPECT_TRUE(pool::poolZahlenLesen(1).empty());
    EXPECT_EQ(pool::poolHinweis({}), QString());
    // One number per CRLF line, kept in file order.
    o.schreiben(QStringLiteral("/Daten/AT/zahlen.dat"), "17\r\n3\r\n40\r\n");
    const std::vector<int> zahlen = pool::poolZahlenLesen(1);
    EXPECT_EQ(zahlen, (std::vector<int>{17, 3, 40}));
    // The hint sorts the numbers and puts a blank before and a comma after each one.
    EXPECT_EQ(pool::poolHinweis(zahlen), QStringLiteral(" 3, 17, 40,"));
    EXPECT_EQ(pool::poolHinweis({1, 2, 3}), QStringLiteral(" 1, 2, 3,"));
    std::vector<int> viele;
    for (int i = 60; i >= 1; --i)
        viele.push_back(i);
    // At most 50 numbers in file order, then sorted: 11..60.
    EXPECT_TRUE(pool::poolHinweis(viele).startsWith(QStringLiteral(" 11, 12,")));
    EXPECT_TRUE(pool::poolHinweis(viele).endsWith(QStringLiteral(" 60,")));
}
