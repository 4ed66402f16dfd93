/*
 * Checks the slip printing path. masseAusTexten turns four millimetre texts into twip offsets, 57
 * twips per millimetre here. slipLayout maps a game's field and number to a point. scheinSeite and
 * scheinSeiten turn 14-byte tip records into per-slip mark lists with an optional header, and
 * kalibrierGitter lists every cell for a calibration sheet. The ScheinDruck fixture then drives
 * scheineDrucken and gitterDrucken into a recording print log or a PDF file. Print settings are
 * also written to and read back from the parameter file, one record per game.
 */
#include "output/scheindruck.h"
#include "output/scheinlayout.h"

#include "core/module1.h"
#include "core/records.h"
#include "core/spieldatei.h"
#include "ausgabehilfe.h"
#include "druckprotokoll.h"
#include "meldungen.h"
#include "testordner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using ausgabehilfe::tipp;
using output::DruckMasse;
using output::ScheinTyp;

namespace {

// The installed settings: top 10, left 5, row pitch 4,23, column pitch 4,80.
DruckMasse installiert()
{
    // The -1 expected here means all four texts parsed; on a bad text the call instead returns the
    // zero-based index of the first one it rejects, as EinstellungstexteUndFloatAnzeige checks.
    DruckMasse m;
    EXPECT_EQ(output::masseAusTexten({QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("4,23"),
                                      QStringLiteral("4,80")},
                                     &m),
              -1);
    return m;
}

// A deleted tip record: an asterisk then 13 spaces, the same 14 bytes as one tip, so a following
// tip keeps its own position in the game.
const QByteArray kGeloescht = QByteArray("*") + QByteArray(13, ' ');

// n tips of a game: tip i holds the numbers i, i+1, ... (wrapping within the game's range).
QByteArray tipps(ScheinTyp typ, int n)
{
    QByteArray s;
    // Example for Lotto with i = 41: 41 % 40 = 1, giving 2..7 with extra 0; the highest Lotto
    // number reached is 6 + 39 = 45, EuroMillionen numbers stay at or below 49 with stars up to
    // 12, and EuroDreams numbers stay at or below 39 with a Traumzahl of 1-5.
    for (int i = 0; i < n; ++i) {
        switch (typ) {
        case ScheinTyp::Lotto:
            s += tipp({1 + i % 40, 2 + i % 40, 3 + i % 40, 4 + i % 40, 5 + i % 40, 6 + i % 40, 0});
            break;
        case ScheinTyp::Euro:
            s += tipp({1 + i % 45, 2 + i % 45, 3 + i % 45, 4 + i % 45, 5 + i % 45, 1 + i % 11, 2 + i % 11});
            break;
        case ScheinTyp::Traum:
            s += tipp({1 + i % 34, 2 + i % 34, 3 + i % 34, 4 + i % 34, 5 + i % 34, 6 + i % 34, 1 + i % 5});
            break;
        }
    }
    return s;
}

bool zeilenweise(const std::vector<QPointF>& p)
{
    // True when the points are in reading order, by y first and then by x within the same y; equal
    // neighbours also count as sorted.
    return std::is_sorted(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    });
}

int zeileVon(double y, const DruckMasse& m)
{
    // Turns a y value in twips back into a 1-based row number; for example y = 570 + 9 * 241.11
    // gives 9 + 1 = 10, and the rounding absorbs the fractional pitch.
    return static_cast<int>(std::lround((y - m.y0) / m.dy)) + 1;
}

} // namespace

TEST(SlipLayout, PositionenJeScheintyp)
{
    const DruckMasse m = installiert();
    // At 57 twips per millimetre: left 5 mm gives 285, top 10 mm gives 570, 4,80 gives 273.6 and
    // 4,23 gives 241.11.
    EXPECT_DOUBLE_EQ(m.x0, 285);
    EXPECT_DOUBLE_EQ(m.y0, 570);
    EXPECT_NEAR(m.dx, 273.6, 1e-9);
    EXPECT_NEAR(m.dy, 241.11, 1e-9);

    DruckMasse m125; // 12,5 mm margins: never rounded to whole twips
    // 12,5 mm becomes 712.5 twips and the 5 mm pitch becomes 285, the values used by the m125 rows
    // below.
    ASSERT_EQ(output::masseAusTexten({QStringLiteral("12,5"), QStringLiteral("12,5"), QStringLiteral("5"),
                                      QStringLiteral("5")},
                                     &m125),
              -1);
    DruckMasse dr; // the EuroDreams example: left 10 mm, column pitch 5 mm
    ASSERT_EQ(output::masseAusTexten({QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("5"),
                                      QStringLiteral("5")},
                                     &dr),
              -1);

    // Each case names a game, whether the value is a number or an extra, the value, the field, the
    // settings and the expected point in twips.
    struct Fall {
        ScheinTyp typ;
        bool extra;      // star or Traumzahl instead of a number
        int wert;
        int feld;
        DruckMasse m;
        double x, y;
    };
    // The same pitches as installiert, written out so expected points read as cells; for example
    // Lotto 45 is index 44, so row 44 / 6 = 7 and column 44 % 6 = 2.
    const double dx = 273.6, dy = 241.11;
    // Lotto fields are six columns wide, so field 6 starts 5 * 6 = 30 columns right; field 7
    // begins a band eight rows lower, so 7 in field 7 sits at row offset 8 + 1 = 9. Stars and
    // Traumzahlen follow no simple grid, so each expected point is a fixed cell. For the dr case,
    // 2529 = 570 + (5 * 285 - 36) + 2 * 285.
    const Fall faelle[] = {
        // 6 aus 45: six columns by eight rows, fields 7-12 in the second band (rows 9-16)
        {ScheinTyp::Lotto, false, 1, 1, m, 285, 570},
        {ScheinTyp::Lotto, false, 6, 1, m, 285 + 5 * dx, 570},
        {ScheinTyp::Lotto, false, 45, 1, m, 285 + 2 * dx, 570 + 7 * dy},
        {ScheinTyp::Lotto, false, 7, 7, m, 285, 570 + 9 * dy},
        {ScheinTyp::Lotto, false, 6, 6, m, 285 + 30 * dx + 5 * dx, 570},
        {ScheinTyp::Lotto, false, 45, 12, m, 285 + 30 * dx + 2 * dx, 570 + 15 * dy},
        {ScheinTyp::Lotto, false, 1, 1, m125, 712.5, 712.5},
        {ScheinTyp::Lotto, false, 8, 2, m125, 712.5 + 6 * 285 + 285, 712.5 + 285},
        // EuroMillionen: five columns by ten rows, the star ring in rows 12-16
        {ScheinTyp::Euro, false, 1, 1, m, 285, 570},
        {ScheinTyp::Euro, false, 50, 7, m, 285 + 30 * dx + 4 * dx, 570 + 9 * dy},
        {ScheinTyp::Euro, true, 1, 1, m, 285 + dx, 570 + 11 * dy},
        {ScheinTyp::Euro, true, 4, 1, m, 285 + 4 * dx, 570 + 12 * dy},
        {ScheinTyp::Euro, true, 7, 2, m, 285 + 5 * dx + 3 * dx, 570 + 15 * dy},
        {ScheinTyp::Euro, true, 10, 1, m, 285, 570 + 14 * dy},
        {ScheinTyp::Euro, true, 12, 3, m, 285 + 10 * dx, 570 + 12 * dy},
        {ScheinTyp::Euro, false, 50, 1, m125, 712.5 + 4 * 285, 712.5 + 9 * 285},
        // EuroDreams: four columns by ten rows, fields 36 twips short of five columns
        {ScheinTyp::Traum, false, 1, 1, m, 285, 570},
        {ScheinTyp::Traum, false, 40, 7, m, 285 + 6 * (5 * dx - 36) + 3 * dx, 570 + 9 * dy},
        {ScheinTyp::Traum, true, 1, 2, dr, 2529, 570 + 11 * 285},
        {ScheinTyp::Traum, true, 5, 1, m, 285 + 3 * dx, 570 + 12 * dy},
        {ScheinTyp::Traum, true, 3, 1, m125, 712.5 + 285, 712.5 + 12 * 285},
    };
    // The 1e-6 tolerance allows fractional twips such as 712.5 and pitch products while still
    // catching a point off by one cell.
    for (const Fall& f : faelle) {
        const auto& l = output::slipLayout(f.typ);
        const QPointF p = f.extra ? l.extraPunkt(f.feld, f.wert, f.m) : l.zahlPunkt(f.feld, f.wert, f.m);
        EXPECT_NEAR(p.x(), f.x, 1e-6) << int(f.typ) << " " << f.wert << " field " << f.feld;
        EXPECT_NEAR(p.y(), f.y, 1e-6) << int(f.typ) << " " << f.wert << " field " << f.feld;
    }
}

TEST(SlipLayout, EinstellungstexteUndFloatAnzeige)
{
    struct Fall {
        const char* text;
        bool ok;
        double wert;
    };
    // mmWert takes only digits with at most one comma as the decimal mark; a dot, an exponent, a
    // sign, a lone comma, empty text or a value beyond a float all fail.
    const Fall faelle[] = {
        {"12,5", true, 12.5}, {"12,", true, 12},  {",5", true, 0.5},   {"0", true, 0},
        {"4,23", true, 4.23}, {",", false, 0},    {"1,2,3", false, 0}, {"", false, 0},
        {"4.23", false, 0},   {"1e5", false, 0},  {"-1", false, 0},
        {"9999999999999999999999999999999999999999", false, 0}, // beyond a 4-byte float
    };
    for (const Fall& f : faelle) {
        // Starting at -1 shows that a failing mmWert writes 0, since every rejected case expects
        // 0.
        double v = -1;
        EXPECT_EQ(output::mmWert(QString::fromLatin1(f.text), &v), f.ok) << f.text;
        EXPECT_DOUBLE_EQ(v, f.wert) << f.text;
    }
    DruckMasse m;
    // The first rejected text decides the result: ',' at index 1 is reported, not '1,2,3' at index
    // 2.
    EXPECT_EQ(output::masseAusTexten({QStringLiteral("10"), QStringLiteral(","), QStringLiteral("1,2,3"),
                                      QStringLiteral("5")},
                                     &m),
              1);
    EXPECT_EQ(output::masseAusTexten({QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("4,2"),
                                      QStringLiteral("1,2,3")},
                                     &m),
              3);

    // floatText writes a comma, drops trailing zeros and leaves out the comma entirely for whole
    // numbers.
    EXPECT_EQ(output::floatText(12.5f), QStringLiteral("12,5"));
    EXPECT_EQ(output::floatText(4.23f), QStringLiteral("4,23"));
    EXPECT_EQ(output::floatText(10.0f), QStringLiteral("10"));
    EXPECT_EQ(output::floatText(0.1f), QStringLiteral("0,1"));
    EXPECT_EQ(output::floatText(0.0f), QStringLiteral("0"));
    // The round trip must give back the identical float; 1e20f also shows that floatText writes
    // plain digits, since mmWert rejects exponent forms such as '1e5'.
    for (float f : {12.5f, 4.23f, 0.1f, 1e20f, 3.3f, 123.456f}) {
        double v = 0;
        ASSERT_TRUE(output::mmWert(output::floatText(f), &v)) << f;
        EXPECT_EQ(static_cast<float>(v), f);
    }
}

TEST(SlipLayout, SlipsUndLeereSpiele)
{
    const DruckMasse m = installiert();
    // An empty game yields no slip at all, not one blank slip.
    EXPECT_TRUE(output::scheinSeiten(ScheinTyp::Lotto, QByteArray(), 1, 5, m, QStringLiteral("AT_x")).empty());
    // scheinAnzahl rounds up: 25 tips at 12 per slip need 3 slips, and zero tips need none.
    EXPECT_EQ(output::scheinAnzahl(24, 12), 2);
    EXPECT_EQ(output::scheinAnzahl(25, 12), 3);
    EXPECT_EQ(output::scheinAnzahl(7, 7), 1);
    EXPECT_EQ(output::scheinAnzahl(8, 7), 2);
    EXPECT_EQ(output::scheinAnzahl(0, 7), 0);

    // 17 tips: slip 2 marks fields 1-5 of the first band only.
    const auto seiten = output::scheinSeiten(ScheinTyp::Lotto, tipps(ScheinTyp::Lotto, 17), 1, 2, m, QStringLiteral("AT_x"));
    ASSERT_EQ(seiten.size(), 2u);
    // Slip 1 holds 12 tips of six numbers, 72 marks; slip 2 holds the remaining 5 tips, 30 marks.
    // Lotto extras are 0 and give no mark.
    EXPECT_EQ(seiten[0].marken.size(), 72u);
    EXPECT_EQ(seiten[1].marken.size(), 30u);
    const auto& l = output::slipLayout(ScheinTyp::Lotto);
    // Those five tips must stay in fields 1-5 of the top band: left of field 6 and within rows
    // 1-8.
    for (const QPointF& p : seiten[1].marken) {
        EXPECT_LT(p.x(), l.linkerRand(6, m));
        EXPECT_LE(zeileVon(p.y(), m), 8);
    }

    // Range: only slip 2; a first slip above the count or a last slip of 0 gives nothing.
    const QByteArray g = tipps(ScheinTyp::Lotto, 30);
    const auto nur2 = output::scheinSeiten(ScheinTyp::Lotto, g, 2, 2, m, QStringLiteral("AT_x"));
    ASSERT_EQ(nur2.size(), 1u);
    EXPECT_EQ(nur2[0].schein, 2);
    // The header is the game name, ' / ' and the slip number.
    EXPECT_EQ(nur2[0].kopf, QStringLiteral("AT_x / 2"));
    EXPECT_TRUE(output::scheinSeiten(ScheinTyp::Lotto, g, 4, 9, m, QStringLiteral("AT_x")).empty());
    EXPECT_TRUE(output::scheinSeiten(ScheinTyp::Lotto, g, 1, 0, m, QStringLiteral("AT_x")).empty());
}

TEST(SlipLayout, MarkenEinesScheins)
{
    const DruckMasse m = installiert();
    const auto& lotto = output::slipLayout(ScheinTyp::Lotto);
    const auto& euro = output::slipLayout(ScheinTyp::Euro);
    const auto& traum = output::slipLayout(ScheinTyp::Traum);

    // A deleted tip keeps its field empty; the next tip goes into the next field.
    {
        // Field 2 stays empty because the deleted record still takes a position; the third record
        // goes to field 3.
        const QByteArray g = tipp({1, 2, 3, 4, 5, 45, 0}) + kGeloescht + tipp({7, 8, 9, 10, 11, 43, 0});
        const auto s = output::scheinSeite(ScheinTyp::Lotto, g, 1, m, QStringLiteral("AT_x"));
        ASSERT_EQ(s.marken.size(), 12u);
        EXPECT_TRUE(zeilenweise(s.marken));
        // Compared as sets of coordinates, because the order is checked separately by zeilenweise.
        std::set<std::pair<double, double>> soll;
        for (int z : {1, 2, 3, 4, 5, 45})
            soll.insert({lotto.zahlPunkt(1, z, m).x(), lotto.zahlPunkt(1, z, m).y()});
        for (int z : {7, 8, 9, 10, 11, 43})
            soll.insert({lotto.zahlPunkt(3, z, m).x(), lotto.zahlPunkt(3, z, m).y()});
        std::set<std::pair<double, double>> ist;
        for (const QPointF& p : s.marken)
            ist.insert({p.x(), p.y()});
        EXPECT_EQ(ist, soll);
    }
    // Slip 10 of AT_Woche: the header at half the top margin.
    {
        // 120 tips give ten full slips; only slip 10 is requested.
        const auto seiten = output::scheinSeiten(ScheinTyp::Lotto, tipps(ScheinTyp::Lotto, 120), 10, 10, m,
                                                 QStringLiteral("AT_Woche"));
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_EQ(seiten[0].kopf, QStringLiteral("AT_Woche / 10"));
        // The header point is the left margin plus 50 twips, with y at half the 570-twip top
        // margin.
        EXPECT_EQ(seiten[0].kopfPunkt, QPointF(285 + 50, 285));
    }
    // EuroMillionen: stars 4 and 10; equal stars mark once; stars outside 1-12 and
    // numbers outside 1-50 mark nothing. No header.
    {
        // Expected marks: tip 1 gives five numbers plus stars 4 and 10 (7), tip 2 gives five
        // numbers plus star 3 once (6), tip 3 gives only numbers 10-13 because 51, 13 and 0 are
        // out of range (4).
        const QByteArray g = tipp({1, 2, 3, 4, 50, 4, 10}) + tipp({5, 6, 7, 8, 9, 3, 3}) +
            tipp({10, 11, 12, 13, 51, 13, 0});
        const auto s = output::scheinSeite(ScheinTyp::Euro, g, 1, m, QStringLiteral("EU_x"));
        // EuroMillionen slips carry no header even when a game name is passed.
        EXPECT_TRUE(s.kopf.isEmpty());
        EXPECT_EQ(s.marken.size(), 5u + 2 + 5 + 1 + 4);
        EXPECT_TRUE(zeilenweise(s.marken));
        const auto hat = [&](const QPointF& p) {
            return std::find(s.marken.begin(), s.marken.end(), p) != s.marken.end();
        };
        EXPECT_TRUE(hat(euro.extraPunkt(1, 4, m)));
        EXPECT_TRUE(hat(euro.extraPunkt(1, 10, m)));
        EXPECT_TRUE(hat(euro.extraPunkt(2, 3, m)));
    }
    // EuroDreams, 3 tips after a full slip: Traumzahl marks in fields 1-3 only; 6 marks nothing.
    {
        // Seven tips fill slip 1, so the three later tips land in fields 1-3 of slip 2.
        QByteArray g = tipps(ScheinTyp::Traum, 7) + tipp({1, 2, 3, 4, 5, 6, 1}) + tipp({1, 2, 3, 4, 5, 6, 5}) +
            tipp({1, 2, 3, 4, 5, 6, 3});
        const auto seiten = output::scheinSeiten(ScheinTyp::Traum, g, 1, 2, m, QStringLiteral("DR_x"));
        ASSERT_EQ(seiten.size(), 2u);
        // Each EuroDreams tip gives six numbers and one Traumzahl, 7 marks.
        EXPECT_EQ(seiten[0].marken.size(), 7u * 7);
        std::vector<QPointF> traumMarken;
        // Numbers up to 40 occupy only rows 1-10, so rows from 12 on hold only Traumzahl marks, in
        // field order.
        for (const QPointF& p : seiten[1].marken)
            if (zeileVon(p.y(), m) >= 12)
                traumMarken.push_back(p);
        EXPECT_EQ(traumMarken, (std::vector<QPointF>{traum.extraPunkt(1, 1, m), traum.extraPunkt(2, 5, m),
                                                     traum.extraPunkt(3, 3, m)}));
        // Traumzahl 6 is out of range, which leaves just the six number marks.
        const auto sechs = output::scheinSeite(ScheinTyp::Traum, tipp({1, 2, 3, 4, 5, 6, 6}), 1, m, QString());
        EXPECT_EQ(sechs.marken.size(), 6u);
    }
}

TEST(SlipLayout, KalibrierGitter)
{
    const DruckMasse m = installiert();
    // The counts match 12 * 45 = 540 for Lotto, 7 * (50 + 12) = 434 for EuroMillionen and 7 * (40
    // + 5) = 315 for EuroDreams.
    for (auto [typ, zellen] : {std::pair{ScheinTyp::Lotto, 540u}, {ScheinTyp::Euro, 434u}, {ScheinTyp::Traum, 315u}}) {
        const auto g = output::kalibrierGitter(typ, m);
        EXPECT_EQ(g.size(), zellen);
        EXPECT_TRUE(zeilenweise(g));
        std::set<std::pair<double, double>> verschieden;
        for (const QPointF& p : g)
            verschieden.insert({p.x(), p.y()});
        // The set having the same size as the list shows that no cell appears twice.
        EXPECT_EQ(verschieden.size(), zellen);
        // Every cell a full slip can mark is a cell of the grid.
        const auto& l = output::slipLayout(typ);
        for (int f = 1; f <= l.felder; ++f) {
            for (int k = 1; k <= l.hoechsteZahl; ++k)
                EXPECT_TRUE(verschieden.count({l.zahlPunkt(f, k, m).x(), l.zahlPunkt(f, k, m).y()})) << f << " " << k;
            for (int e = 1; e <= l.extraZahlen; ++e)
                EXPECT_TRUE(verschieden.count({l.extraPunkt(f, e, m).x(), l.extraPunkt(f, e, m).y()})) << f << " " << e;
        }
    }
}

// Each test gets a freshly started test folder, plus collectors for messages and printed
// documents; spiel is the game opened by spielAnlegen.
class ScheinDruck : public ::testing::Test {
protected:
    testhilfe::TestOrdner o;
    testhilfe::Meldungen meldungen;
    testhilfe::Druckprotokoll druck;
    core::SpielDatei spiel;

    void SetUp() override { o.starten(); }
    // Writes the content as AT_t.dat in the Spiele folder and opens it; a second call replaces the
    // file and reopens spiel.
    void spielAnlegen(const QByteArray& inhalt)
    {
        o.schreiben(QStringLiteral("/Spiele/AT_t.dat"), inhalt);
        ASSERT_TRUE(spiel.oeffnen(o.pfad(QStringLiteral("/Spiele/AT_t.dat"))));
    }
};

TEST_F(ScheinDruck, SeitenFettUndKopf)
{
    const DruckMasse m = installiert();
    spielAnlegen(tipps(ScheinTyp::Lotto, 17));
    EXPECT_TRUE(output::scheineDrucken(ScheinTyp::Lotto, spiel, 1, 2, m, QStringLiteral("AT_t")));
    ASSERT_EQ(druck.dokumente.size(), 1u);
    const auto& seiten = druck.dokumente[0].seiten;
    ASSERT_EQ(seiten.size(), 2u); // no empty sheet after the last slip
    // One text per mark plus the header: 72 + 1 and 30 + 1.
    EXPECT_EQ(seiten[0].size(), 73u);
    EXPECT_EQ(seiten[1].size(), 31u);
    EXPECT_EQ(seiten[1][0].text, QStringLiteral("AT_t / 2"));
    // (335, 285) is the left margin 285 plus 50, and half the top margin 570.
    EXPECT_EQ(QPointF(seiten[1][0].x, seiten[1][0].y), QPointF(335, 285));
    for (const auto& s : seiten)
        for (const auto& t : s) {
            EXPECT_TRUE(t.fett);
            EXPECT_EQ(t.schrift, QStringLiteral("Arial")); // the printer's font, unchanged
        }
    // Every mark is printed bold, yet the printer's own bold flag is off once printing is done.
    EXPECT_FALSE(platform::drucker().fett());

    // No tips: no page, no document.
    spielAnlegen(QByteArray());
    // An empty game still returns true but adds no document, so the count stays 1.
    EXPECT_TRUE(output::scheineDrucken(ScheinTyp::Lotto, spiel, 1, 1, m, QStringLiteral("AT_t")));
    EXPECT_EQ(druck.dokumente.size(), 1u);
}

TEST_F(ScheinDruck, KalibrierungFettRegeln)
{
    const DruckMasse m = installiert();
    EXPECT_TRUE(output::gitterDrucken(ScheinTyp::Lotto, m));
    EXPECT_TRUE(output::gitterDrucken(ScheinTyp::Euro, m));
    EXPECT_TRUE(platform::drucker().fett()); // left on
    EXPECT_TRUE(output::gitterDrucken(ScheinTyp::Traum, m));
    ASSERT_EQ(druck.dokumente.size(), 3u);
    const unsigned zellen[] = {540, 434, 315};
    // The Lotto grid prints plain, while the EuroMillionen and EuroDreams grids print bold.
    const bool fett[] = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(druck.dokumente[i].seiten.size(), 1u);
        EXPECT_EQ(druck.dokumente[i].seiten[0].size(), zellen[i]);
        for (const auto& t : druck.dokumente[i].seiten[0]) {
            EXPECT_EQ(t.text, QStringLiteral("x"));
            EXPECT_EQ(t.fett, fett[i]);
        }
    }
}

TEST_F(ScheinDruck, AlleEchtenZiehungenAlsSpiel)
{
    const auto ziehungen = testhilfe::echteZiehungen(1);
    // Draws come from the test data; when there are none the test is skipped.
    if (ziehungen.empty())
        GTEST_SKIP() << "no real draws";
    QByteArray g;
    for (const auto& z : ziehungen) {
        // Only the first six numbers, sorted and followed by extra 0, form each Lotto tip.
        std::vector<int> zahlen(z.zahlen.begin(), z.zahlen.begin() + 6);
        std::sort(zahlen.begin(), zahlen.end());
        zahlen.push_back(0);
        g += tipp(zahlen);
    }
    spielAnlegen(g);
    const DruckMasse m = installiert();
    const qint64 n = static_cast<qint64>(ziehungen.size());
    // Slips are rounded up at 12 tips each; for example 25 draws need 3 slips, the last holding
    // one tip.
    const qint64 scheine = (n + 11) / 12;
    EXPECT_TRUE(output::scheineDrucken(ScheinTyp::Lotto, spiel, 1, scheine, m, QStringLiteral("AT_t")));
    ASSERT_EQ(druck.dokumente.size(), 1u);
    const auto& seiten = druck.dokumente[0].seiten;
    ASSERT_EQ(static_cast<qint64>(seiten.size()), scheine);
    const auto gitter = output::kalibrierGitter(ScheinTyp::Lotto, m);
    const std::set<std::pair<double, double>> zellen = [&] {
        std::set<std::pair<double, double>> z;
        for (const QPointF& p : gitter)
            z.insert({p.x(), p.y()});
        return z;
    }();
    for (qint64 s = 0; s < scheine; ++s) {
        // The last slip may be partial, so its mark count is six times its remaining tips.
        const qint64 tippsAufSchein = std::min<qint64>(12, n - s * 12);
        EXPECT_EQ(static_cast<qint64>(druck.punkte(s).size()), 6 * tippsAufSchein) << "slip " << s + 1;
        for (const QPointF& p : druck.punkte(s))
            ASSERT_TRUE(zellen.count({p.x(), p.y()}));
    }
}

TEST_F(ScheinDruck, PdfUeberQt)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dreizehn.pdf"));
    // With the recording log switched off, output goes through Qt into the PDF file set next.
    platform::setDruckProtokoll(nullptr);
    platform::setPdfDatei(pdf);
    const DruckMasse m = installiert();
    spielAnlegen(tipps(ScheinTyp::Lotto, 13));
    EXPECT_TRUE(output::scheineDrucken(ScheinTyp::Lotto, spiel, 1, 2, m, QStringLiteral("AT_t")));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Matches a page object but not '/Pages' or longer names; 13 tips need 2 slips, so the file
    // must hold 2 pages.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(seite), 2);

    const QString leer = dir.filePath(QStringLiteral("leer.pdf"));
    platform::setPdfDatei(leer);
    spielAnlegen(QByteArray());
    EXPECT_TRUE(output::scheineDrucken(ScheinTyp::Lotto, spiel, 1, 1, m, QStringLiteral("AT_t")));
    // With no tips, no file is created and no message is raised.
    EXPECT_FALSE(QFile::exists(leer));
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST_F(ScheinDruck, EinstellungenJeScheintypImParametersatz)
{
    // A snapshot of the parameter file, so the test can show that only one record changes.
    const QByteArray vorher = o.lesen(QStringLiteral("/Zifferon.par"));
    output::PrintSettings s{12.5f, 7.25f, QStringLiteral("4,5"), QStringLiteral("5,1")};
    output::printSettingsSchreiben(2, s); // EuroMillionen: record 9
    const QByteArray nachher = o.lesen(QStringLiteral("/Zifferon.par"));
    ASSERT_EQ(nachher.size(), vorher.size());
    // Record 9 starts at byte offset 8 * r, and the first eight records must stay byte-identical.
    const int r = core::kParameterRecordLaenge;
    EXPECT_EQ(nachher.left(8 * r), vorher.left(8 * r));
    core::ParameterRecord alt = core::ParameterRecord::decode(QByteArrayView(vorher).sliced(8 * r, r));
    core::ParameterRecord neu = core::ParameterRecord::decode(QByteArrayView(nachher).sliced(8 * r, r));
    EXPECT_EQ(neu.value1, 12.5f);
    EXPECT_EQ(neu.value2, 7.25f);
    // Texts are stored padded with spaces to 30 bytes, and the other four text fields keep their
    // old values.
    EXPECT_EQ(neu.textA, QByteArray("4,5").leftJustified(30, ' '));
    EXPECT_EQ(neu.textB, QByteArray("5,1").leftJustified(30, ' '));
    EXPECT_EQ(neu.textC, alt.textC);
    EXPECT_EQ(neu.textD, alt.textD);
    EXPECT_EQ(neu.textE, alt.textE);
    EXPECT_EQ(neu.textF, alt.textF);

    const output::PrintSettings gelesen = output::printSettingsLesen(2);
    EXPECT_EQ(gelesen.oben, 12.5f);
    EXPECT_EQ(gelesen.zeichen, QStringLiteral("5,1"));
    // Games 1 and 3 share record 8 and game 4 uses record 7, so writing game 2 leaves game 1's
    // '4,23' in place.
    EXPECT_EQ(output::printSettingsLesen(1).zeile, QStringLiteral("4,23"));
    EXPECT_EQ(output::printRecord(1), 8);
    EXPECT_EQ(output::printRecord(3), 8);
    EXPECT_EQ(output::printRecord(4), 7);
}
