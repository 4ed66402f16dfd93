/*
 * Checks the A4 tip list that games::a4Liste builds as a sequence of print commands: texts with
 * position, font and size, page breaks and a closing end command. The fixed measures from masse
 * make every position a plain multiple of 100 twips per column and 200 per line, so expected
 * coordinates can be written as numbers. The helpers texte, bloecke and tippTexte pick the text
 * commands, the block numbers and the tip lines out of that sequence. The last tests print through
 * listeDrucken and befehleDrucken, once to the program printer recorded by Druckprotokoll and once
 * into PDF files, and compare the result with the layout computed from that printer's measures.
 */
#include "games/a4liste.h"

#include "games/listendruck.h"

#include "druckprotokoll.h"
#include "meldungen.h"
#include "pdfdruck.h"
#include "platform/drucker.h"

#include <QByteArray>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using games::DruckBefehl;
using testhilfe::pdfSeiten;

// Columns of 100 twips, lines of 200, every character one column wide.
games::DruckMasse masse(int breite = 100)
{
    games::DruckMasse m;
    m.zeichenBreite = 100;
    m.zeilenHoehe = 200;
    // Width is the character count times `breite`, so at the default one character fills one
    // column: "01  02  03  04  05  06" is 22 characters, 2200 twips; masse(150) makes it 3300
    // while columns stay 100.
    m.textBreite = [breite](const QString& t) { return static_cast<int>(t.size()) * breite; };
    return m;
}

QByteArray tipps(int n, int spielArt = 1)
{
    QByteArray b;
    for (int i = 0; i < n; ++i) {
        // Tip i starts at 1 + i % 30 and counts up, so tip 0 of game 1 is "010203040506" followed
        // by "00"; tip 30 repeats tip 0.
        const int a = 1 + i % 30;
        QByteArray s;
        for (int k = 0; k < (spielArt == 2 ? 5 : 6); ++k)
            s += QByteArray::number(a + k).rightJustified(2, '0');
        // Game 2 gets five numbers plus "0309", printed as the stars 03 and 09; game 4 gets six
        // numbers plus "04"; every other game gets six numbers plus "00".
        s += spielArt == 2 ? QByteArray("0309") : spielArt == 4 ? QByteArray("04") : QByteArray("00");
        b += s;
    }
    return b;
}

games::ListenKopf kopf(qint64 n)
{
    games::ListenKopf k;
    k.spielTitel = QStringLiteral("     SPIEL: 6 aus 45");
    k.datum = QStringLiteral("12.12.2026");
    k.name = QStringLiteral("AT_A");
    k.tippAnzahl = n;
    // The leading space is kept in the printed head, which is why the expected line reads "und  11
    // Spielzahlen" with two spaces.
    k.verschieden = QStringLiteral(" 11");
    for (int z = 1; z <= 11; ++z)
        k.zahlen.append(QString::number(z));
    return k;
}

std::vector<DruckBefehl> texte(const std::vector<DruckBefehl>& b)
{
    std::vector<DruckBefehl> t;
    for (const DruckBefehl& x : b)
        if (x.art == DruckBefehl::Text)
            t.push_back(x);
    return t;
}

// The block numbers printed at column 7.
std::vector<QString> bloecke(const std::vector<DruckBefehl>& b)
{
    std::vector<QString> out;
    for (const DruckBefehl& x : texte(b))
        if (x.x == 600)
            out.push_back(x.text);
    return out;
}

// The tips printed (texts at the tip columns below the head).
std::vector<DruckBefehl> tippTexte(const std::vector<DruckBefehl>& b)
{
    std::vector<DruckBefehl> out;
    for (const DruckBefehl& x : texte(b))
        if (x.text.size() >= 22 && !x.text.startsWith(u'-') && !x.text.startsWith(QStringLiteral("Spiel"))
            && !x.text.startsWith(QStringLiteral("ZIFFERON")))
            out.push_back(x);
    return out;
}

TEST(A4Liste, KopfUndZwoelfTipps)
{
    const auto b = games::a4Liste(1, kopf(12), tipps(12), masse());
    const auto t = texte(b);
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[0].text, QStringLiteral("ZIFFERON      SPIEL: 6 aus 45"));
    EXPECT_EQ(t[0].x, 1400);
    EXPECT_EQ(t[0].y, 400);
    EXPECT_EQ(t[0].schrift, QStringLiteral("Arial"));
    EXPECT_EQ(t[0].groesse, 10);
    EXPECT_EQ(t[1].text, QStringLiteral("12.12.2026"));
    EXPECT_EQ(t[1].x, 10100);
    EXPECT_EQ(t[2].text, QStringLiteral("Spiel: ' AT_A '  mit  12 Tipps und  11 Spielzahlen"));
    EXPECT_EQ(t[2].y, 400 + 4 * 200);
    EXPECT_EQ(t[3].text, QStringLiteral("01  "));
    EXPECT_EQ(t[3].y, 400 + 6 * 200);
    EXPECT_EQ(bloecke(b), std::vector<QString>{QStringLiteral(" 1")});
    const auto tt = tippTexte(b);
    ASSERT_EQ(tt.size(), 12u);
    EXPECT_EQ(tt[0].text, QStringLiteral("01  02  03  04  05  06"));
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(tt[i].x, 1400 + 2600 * static_cast<int>(i % 4)) << i;
    EXPECT_EQ(tt[4].y, tt[0].y + 200);
    EXPECT_EQ(b.back().art, DruckBefehl::Ende);
    EXPECT_EQ(games::seitenZahl(b), 1);
}

TEST(A4Liste, DreizehnTippsUndZweiSeiten)
{
    const auto b13 = games::a4Liste(1, kopf(13), tipps(13), masse());
    // Twelve tips make one block, so the 13th opens block 2 and goes back to the first tip column.
    EXPECT_EQ(bloecke(b13), (std::vector<QString>{QStringLiteral(" 1"), QStringLiteral(" 2")}));
    const auto tt = tippTexte(b13);
    ASSERT_EQ(tt.size(), 13u);
    EXPECT_EQ(tt[12].x, 1400);

    // 157 tips: blocks 1 to 13 (156 tips) on page 1, block 14 with a new head on page 2.
    const auto b = games::a4Liste(1, kopf(157), tipps(157), masse());
    EXPECT_EQ(games::seitenZahl(b), 2);
    std::vector<QString> erwartet;
    for (int i = 1; i <= 14; ++i)
        erwartet.push_back(QString::number(i).prepend(u' '));
    EXPECT_EQ(bloecke(b), erwartet);
    size_t seite = 0;
    // Index of the first page break; the commands before it are page 1 and the rest are page 2.
    while (b[seite].art != DruckBefehl::NeueSeite)
        ++seite;
    const std::vector<DruckBefehl> zwei(b.begin() + static_cast<long>(seite), b.end());
    EXPECT_EQ(tippTexte(std::vector<DruckBefehl>(b.begin(), b.begin() + static_cast<long>(seite))).size(), 156u);
    EXPECT_EQ(tippTexte(zwei).size(), 1u);
    EXPECT_EQ(texte(zwei).front().text, QStringLiteral("ZIFFERON      SPIEL: 6 aus 45"));
    EXPECT_EQ(texte(zwei).front().y, 400);
    EXPECT_EQ(bloecke(zwei), std::vector<QString>{QStringLiteral(" 14")});
    // A game of no tips: the head only.
    const auto leer = games::a4Liste(1, kopf(0), QByteArray(), masse());
    EXPECT_TRUE(tippTexte(leer).empty());
    EXPECT_EQ(bloecke(leer), std::vector<QString>{QStringLiteral(" 1")});
}

TEST(A4Liste, EuroMillionenUndEuroDreamsZuDritt)
{
    const auto b = games::a4Liste(2, kopf(7), tipps(7, 2), masse());
    const auto tt = tippTexte(b);
    ASSERT_EQ(tt.size(), 7u);
    EXPECT_EQ(tt[0].text, QStringLiteral("01  02  03  04  05     03  09"));
    // Games 2 and 4 put three tips on a line, 3300 twips apart, because their tips are longer.
    const int x[] = {1400, 4700, 8000, 1400, 4700, 8000, 1400};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(tt[i].x, x[i]) << i;
    EXPECT_EQ(tt[3].y, tt[0].y + 200);
    EXPECT_EQ(tt[6].y, tt[0].y + 400);
    const auto d = tippTexte(games::a4Liste(4, kopf(1), tipps(1, 4), masse()));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].text, QStringLiteral("01  02  03  04  05  06     04"));
}

TEST(A4Liste, DreissigZahlenInZweiZeilenUndUeberschritteneSpalte)
{
    games::ListenKopf k = kopf(1);
    k.zahlen.clear();
    for (int z = 1; z <= 30; ++z)
        k.zahlen.append(QString::number(z));
    const auto t = texte(games::a4Liste(1, k, tipps(1), masse()));
    std::vector<DruckBefehl> zahlen;
    for (const DruckBefehl& x : t)
        if (x.text.size() == 4 && x.text.endsWith(QStringLiteral("  ")))
            zahlen.push_back(x);
    ASSERT_EQ(zahlen.size(), 30u);
    EXPECT_EQ(zahlen[26].y, zahlen[0].y);
    EXPECT_EQ(zahlen[27].y, zahlen[0].y + 200);
    EXPECT_EQ(zahlen[27].x, 1400);
    EXPECT_EQ(zahlen[29].text, QStringLiteral("30  "));

    // Wide characters: a tip that passes the next tip's column sends it to the next line.
    const auto breit = tippTexte(games::a4Liste(1, kopf(2), tipps(2), masse(150)));
    ASSERT_EQ(breit.size(), 2u);
    EXPECT_EQ(breit[1].x, 4000);
    EXPECT_EQ(breit[1].y, breit[0].y + 200);
}

TEST(ListenDruck, AufDemDruckerDesProgramms)
{
    testhilfe::Druckprotokoll druck;
    platform::Drucker& d = platform::drucker();
    // The list sets its own font; the bold of an earlier slip print does not carry over.
    d.setSchrift(QStringLiteral("Courier New"));
    d.setGroesse(14);
    d.setFett(true);
    ASSERT_TRUE(games::listeDrucken(1, kopf(157), tipps(157), QString()));
    EXPECT_EQ(d.schrift(), QStringLiteral("Arial"));
    EXPECT_EQ(d.groesse(), 10);

    // Exactly the layout, measured on the printer: 156 tips on page 1, the 157th on page 2.
    const auto erwartet = texte(games::a4Liste(1, kopf(157), tipps(157), games::druckMasse(d)));
    ASSERT_EQ(druck.dokumente.size(), 1u);
    const auto& seiten = druck.dokumente[0].seiten;
    ASSERT_EQ(seiten.size(), 2u);
    ASSERT_EQ(seiten[0].size() + seiten[1].size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        const auto& t = i < seiten[0].size() ? seiten[0][i] : seiten[1][i - seiten[0].size()];
        EXPECT_EQ(t, (platform::GedruckterText{static_cast<double>(erwartet[i].x), static_cast<double>(erwartet[i].y),
                                                erwartet[i].text, QStringLiteral("Arial"), 10, false}))
            << i;
    }
    EXPECT_EQ(seiten[1][0].text, QStringLiteral("ZIFFERON      SPIEL: 6 aus 45"));
    // Columns of the printer font: column 15 lies 14 average characters in.
    const games::DruckMasse m = games::druckMasse(d);
    // The measured column width lies between the widths of "i" and "m", and the first text starts
    // 14 such columns in.
    EXPECT_GT(m.zeichenBreite, m.textBreite(QStringLiteral("i")));
    EXPECT_LT(m.zeichenBreite, m.textBreite(QStringLiteral("m")));
    EXPECT_EQ(seiten[0][0].x, 14 * m.zeichenBreite);

    // A page break before the end leaves no empty sheet.
    std::vector<DruckBefehl> b(1);
    b[0].text = QStringLiteral("x");
    b[0].schrift = QStringLiteral("Arial");
    b[0].groesse = 10;
    b.push_back(DruckBefehl{DruckBefehl::NeueSeite, 0, 0, {}, {}, 0, false});
    b.push_back(DruckBefehl{DruckBefehl::Ende, 0, 0, {}, {}, 0, false});
    ASSERT_TRUE(games::befehleDrucken(b));
    ASSERT_EQ(druck.dokumente.size(), 2u);
    EXPECT_EQ(druck.dokumente[1].seiten.size(), 1u);
}

using ListenPdf = testhilfe::PdfDruck;

TEST_F(ListenPdf, SeitenUndNichtBeschreibbareDatei)
{
    const QString a = dir.filePath(QStringLiteral("a.pdf"));
    platform::setPdfDatei(a);
    ASSERT_TRUE(games::listeDrucken(1, kopf(157), tipps(157), QString()));
    EXPECT_EQ(pdfSeiten(a), 2);
    EXPECT_TRUE(meldungen.liste.empty());

    // The subfolder "fehlt" is not created, so writing fails, listeDrucken returns false and
    // exactly one error message naming the path is recorded.
    const QString c = dir.filePath(QStringLiteral("fehlt/c.pdf"));
    platform::setPdfDatei(c);
    EXPECT_FALSE(games::listeDrucken(1, kopf(12), tipps(12), QString()));
    ASSERT_EQ(meldungen.anzahl(platform::Error), 1);
    EXPECT_TRUE(meldungen.letzte().contains(c)) << qPrintable(meldungen.letzte());
}

TEST_F(ListenPdf, OhneDruckerInDieGenanntePdf)
{
    // Only runs where no default system printer exists; the list then goes into the given PDF,
    // which becomes the printer's PDF file.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a system printer is set up";
    const QString pdf = dir.filePath(QStringLiteral("AT_A.pdf"));
    ASSERT_TRUE(games::listeDrucken(1, kopf(13), tipps(13), pdf));
    EXPECT_EQ(pdfSeiten(pdf), 1);
    EXPECT_EQ(platform::drucker().pdfDatei(), pdf);
    EXPECT_TRUE(meldungen.liste.empty());
}

} // namespace
