/*
 * Checks core routines against fixed inputs and exact expected outputs: stable sorting of parallel
 * lists, the system size table, the rent conversion by winner count, fixed message texts and the
 * server address check. Each test calls the routine directly, so any change to an order, a text or
 * a limit shows here. The tests share no state.
 */
#include "core/routines.h"
#include "core/sort.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Sortieren, GleicheSchluesselBehaltenIhreReihenfolge)
{
    // Index 0 is a placeholder and stays untouched. The count is one less than the entries sorted,
    // so 2 covers entries 1 to 3: sorted downward, the two 5s keep numbers 1 then 3.
    IntListe zaehler = {0, 5, 7, 5};
    IntListe zahlen = {0, 1, 2, 3};
    sortierenAbZahl(zaehler, zahlen, 2);
    EXPECT_EQ(zaehler, (IntListe{0, 7, 5, 5}));
    EXPECT_EQ(zahlen, (IntListe{0, 2, 1, 3}));

    // Sorted upward by key, and the texts move with their keys; the two keys of 1 keep "a1" before
    // "a2".
    IntListe a = {0, 3, 1, 2, 1};
    TextListe s = {{}, "c", "a1", "b", "a2"};
    sortierenAufText(a, s, 3);
    EXPECT_EQ(a, (IntListe{0, 1, 1, 2, 3}));
    EXPECT_EQ(s, (TextListe{{}, "a1", "a2", "b", "c"}));

    IntListe b = {0, 1, 3, 3, 2};
    TextListe t = {{}, "w", "x", "y", "z"};
    // Sorted downward by b, and only t is checked: x and y, both with key 3, stay in their order.
    sortierenAbText(b, t, 3);
    EXPECT_EQ(t, (TextListe{{}, "x", "y", "z", "w"}));

    IntListe nur = {0, 9};
    sortierenAuf(nur, 0);
    EXPECT_EQ(nur, (IntListe{0, 9}));
    // Count 4 sorts entries 1 to 5 upward, including the negative and zero keys.
    IntListe auf = {0, 4, -1, 3, 3, 0};
    sortierenAuf(auf, 4);
    EXPECT_EQ(auf, (IntListe{0, -1, 0, 3, 3, 4}));
}

TEST(Sortieren, NachTextOrdnetDatumsschluessel)
{
    IntListe nr = {0, 1, 2, 3, 4};
    // Dots sort before any digit, so the blank date key comes first; nr follows its text.
    TextListe s = {{}, "20240107", "........", "19991231", "20240103"};
    sortierenNachText(nr, s, 3);
    EXPECT_EQ(s, (TextListe{{}, "........", "19991231", "20240103", "20240107"}));
    EXPECT_EQ(nr, (IntListe{0, 2, 3, 4, 1}));
}

TEST(SystemGroesse, Tabelle)
{
    EXPECT_FALSE(systemGroesse(5).has_value());
    // Each count is n choose 6, such as 7 for n = 7 and 924 for n = 12. Below 6 there is no value,
    // and 46 gives 0.
    const std::pair<int, std::int64_t> faelle[] = {{6, 1}, {7, 7}, {8, 28}, {12, 924}, {20, 38760}, {44, 7059052}, {45, 8145060}, {46, 0}};
    for (auto [n, c] : faelle)
        EXPECT_EQ(systemGroesse(n), c) << n;
}

TEST(RenteUmrechnen, GrenzenDerGewinnerzahl)
{
    struct Fall { double g1, rente1, g2, rente2, aus1, aus2; };
    // g1 = 6 gives 20000 × 180 = 3,600,000, while g1 = 3 and g1 = 0 both give 20000 × 360; g2 = 0
    // and g2 = 12 both give 2000 × 60.
    const Fall faelle[] = {
        {3, 20000, 0, 2000, 7'200'000, 120'000},
        {6, 20000, 12, 2000, 3'600'000, 120'000},
        {4, 20000, 13, 2000, 5'400'000, 720.0 * 2000 / 13},
        {0, 20000, 0, 0, 7'200'000, 0},
    };
    for (const Fall& f : faelle) {
        const double g[2] = {f.g1, f.g2};
        double q[2] = {f.rente1, f.rente2};
        renteUmrechnen(g, q);
        EXPECT_DOUBLE_EQ(q[0], f.aus1);
        EXPECT_DOUBLE_EQ(q[1], f.aus2);
    }
}

TEST(Texte, FussUndFehler)
{
    // 181 characters: the help hint, then 126 spaces.
    EXPECT_EQ(fussText().size(), 181);
    EXPECT_TRUE(fussText().startsWith(QStringLiteral("     Anleitung siehe ?") + QString(126, u' ')));
    for (int nr : {52, 53, 54, 55, 58, 59, 63, 75, 76})
        EXPECT_EQ(fehlerText(nr), QStringLiteral("Es ist ein Fehler bei der Installation aufgetreten. \r\n"
                                                 " Einige Dateien konnten nicht gefunden werden. "));
    const QString anders = fehlerText(6);
    EXPECT_TRUE(anders.startsWith(QStringLiteral("Es ist der Fehler Nr. 6 aufgetreten. \r\n")));
    EXPECT_TRUE(anders.endsWith(QStringLiteral("\r\nDas Programm wird nun beendet ")));
    EXPECT_EQ(StandardMessage::bereitsAusgewaehlt(6), QStringLiteral("Es sind bereits 6 Zahlen ausgewählt "));
}

TEST(ServerAdresse, NurHttpUndHoechstens30Zeichen)
{
    struct Fall { const char* adresse; bool gut; };
    // Only http and https with a host pass. The 36-character name fails on length, and a trailing
    // word after a space fails too.
    const Fall faelle[] = {
        {"https://www.zifferon.at", true},
        {"http://127.0.0.1:8080", true},
        {"http://example.org/lotto", true},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://ein.sehr.langer.name.example", false},
        {"https://www.zifferon.at x", false},
        {"", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(serverAdresseGueltig(QString::fromLatin1(f.adresse)), f.gut) << f.adresse;
    // Surrounding spaces are trimmed before the help path is appended, and an invalid address
    // gives an empty string.
    EXPECT_EQ(hilfeAdresse(QStringLiteral(" https://www.zifferon.at "), QStringLiteral("D-1-1")),
              QStringLiteral("https://www.zifferon.at/Help1/D-1-1.htm"));
    EXPECT_TRUE(hilfeAdresse(QStringLiteral("file:///x"), QStringLiteral("D-1-1")).isEmpty());
}
