/*
 * Checks that draw, winners and parameter records turn into fixed-length byte images and back, and
 * that the prize class tables map a game and class to a quota slot and a class number. Each codec
 * test builds the bytes one of two ways, by hand or by setting values, and compares them with
 * `encode`. It then checks that `decode` gives back the same record. The table tests feed (game,
 * class) cases and expect 0 past a game's last class.
 */
#include "core/prizes.h"
#include "core/records.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace core;

namespace {
// Eight-byte little-endian image of `v`, the layout every quota and winners slot is checked
// against.
QByteArray le64(qint64 v)
{
    QByteArray b(8, 0);
    qToLittleEndian<qint64>(v, b.data());
    return b;
}
} // namespace

TEST(DrawRecordCodec, MitJokerUndQuoten)
{
    // Hand-made image: date, fields, blank, Joker, jackpot, reserved, 15 quota slots.
    QByteArray bild = "05.01.24" "030912203341" "07" " " "123456" "1";
    // Bytes 30–31 are reserved. The 15 quota slots follow from 32, so 32 + 15 × 8 = 152 bytes in
    // all.
    bild += QByteArray("\x00\x00", 2);
    // 12,345,000 becomes 1234.5 through `currencyZuWert`, so one unit is a ten-thousandth.
    bild += le64(12'345'000);           // slot 1: 1.234,50
    bild += le64(30'000);               // slot 2
    // Slot 14 takes a value above 32 bits to show that all eight bytes are kept.
    for (int k = 3; k <= 15; ++k)
        bild += le64(k == 14 ? 12'345'678'900'000LL : 0);
    ASSERT_EQ(bild.size(), kDrawRecordLaenge);

    const DrawRecord r = DrawRecord::decode(bild);
    EXPECT_EQ(r.datum(), QDate(2024, 1, 5));
    // Index 0 is unused so that `erwartet[k]` matches `zahl(k)`.
    const int erwartet[] = {0, 3, 9, 12, 20, 33, 41, 7};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(r.zahl(k), erwartet[k]) << k;
    EXPECT_EQ(r.jokerText(), QStringLiteral("123456"));
    EXPECT_EQ(r.jackpot, "1");
    EXPECT_EQ(r.quotas[1], 12'345'000);
    EXPECT_DOUBLE_EQ(currencyZuWert(r.quotas[1]), 1234.5);
    EXPECT_EQ(r.quotas[14], 12'345'678'900'000LL);
    EXPECT_EQ(r.encode(), bild);

    // Written field by field from values gives the same bytes.
    DrawRecord neu;
    neu.setDatum(QDate(2024, 1, 5));
    for (int k = 1; k <= 7; ++k)
        neu.setZahl(k, erwartet[k]);
    neu.joker = "123456";
    neu.jackpot = "1";
    neu.quotas[1] = wertZuCurrency(1234.5);
    // `wertZuCurrency(3)` must give 30,000 to match slot 2's bytes.
    neu.quotas[2] = wertZuCurrency(3);
    neu.quotas[14] = r.quotas[14];
    EXPECT_EQ(neu.encode(), bild);
}

TEST(DrawRecordCodec, LottoPlusFeld7LeerOderNull)
{
    DrawRecord r;
    r.setDatum(QDate(2024, 1, 7));
    for (int k = 1; k <= 6; ++k)
        r.setZahl(k, k * 7);
    r.setZahl(7, -1);
    const QByteArray b = r.encode();
    // Field 7 set to -1 is written as two blanks, then comes the separator blank.
    EXPECT_EQ(b.mid(8, 15), QByteArray("071421283542   "));
    EXPECT_EQ(DrawRecord::decode(b).zahl(7), 0);
    QByteArray alt = b;
    alt.replace(20, 2, "00"); // older files hold "00"
    EXPECT_EQ(DrawRecord::decode(alt).zahl(7), 0);
    // A record read and written back stays byte for byte the same, odd bytes included.
    QByteArray roh = b;
    // These are the two reserved bytes; the round trip has to keep them unchanged.
    roh[30] = '\x81';
    roh[31] = '\x7f';
    EXPECT_EQ(DrawRecord::decode(roh).encode(), roh);
}

TEST(RecordCodec, WinnersUndParameter)
{
    WinnersRecord w;
    w.winners[1] = 30'000;
    w.winners[15] = -10'000;
    const QByteArray wb = w.encode();
    ASSERT_EQ(wb.size(), kWinnersRecordLaenge);
    EXPECT_EQ(wb.left(8), le64(30'000));
    // Offset 112 is 14 × 8, so `winners[1]` sits at 0 and `winners[15]` in the last slot.
    EXPECT_EQ(wb.mid(112, 8), le64(-10'000));
    EXPECT_EQ(WinnersRecord::decode(wb), w);

    ParameterRecord p;
    p.value1 = 1.2f;
    p.value2 = 0.5f;
    feldSetzen(p.textA, QStringLiteral("https://www.zifferon.at"));
    feldSetzen(p.textE, QStringLiteral("3"));
    feldSetzen(p.textF, QStringLiteral("12"));
    feldSetzen(p.textB, QStringLiteral("Überlänge: dieser Text ist länger als dreißig Zeichen"));
    const QByteArray pb = p.encode();
    ASSERT_EQ(pb.size(), kParameterRecordLaenge);
    float v1 = qFromLittleEndian<float>(pb.constData());
    EXPECT_FLOAT_EQ(v1, 1.2f);
    EXPECT_EQ(pb.mid(8, 30), QByteArray("https://www.zifferon.at       "));
    // `textB` starts at 38. Its over-long text is cut to 30 bytes.
    EXPECT_EQ(pb.mid(38, 30).at(0), '\xdc'); // "Ü" in Windows-1252, cut at 30 bytes
    // `textE` and `textF` lie one after the other from offset 128, padded with blanks.
    EXPECT_EQ(pb.mid(128, 7), QByteArray("312    "));
    EXPECT_EQ(ParameterRecord::decode(pb), p);
}

TEST(PrizeClassTable, SlotsJeSpiel)
{
    struct Fall { int spiel, klasse, slot; };
    // In game 2, classes 6 and 7 swap slots. Game 3 puts classes 1–4 on the odd slots 1, 3, 5 and
    // 7.
    const Fall faelle[] = {
        {1, 1, 1}, {1, 8, 8}, {1, 9, 0},
        {2, 5, 5}, {2, 6, 7}, {2, 7, 6}, {2, 8, 8}, {2, 13, 13}, {2, 14, 0},
        {3, 1, 1}, {3, 2, 3}, {3, 3, 5}, {3, 4, 7}, {3, 5, 0},
        {4, 1, 1}, {4, 6, 6}, {4, 7, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(quotaSlot(f.spiel, f.klasse), f.slot) << f.spiel << "/" << f.klasse;
}

// The number a class is counted under: its own, Lotto Plus that of the 6 aus 45 class in the same
// slot; the crosswise slots of EuroMillionen 6 and 7 leave their numbers alone.
TEST(PrizeClassTable, KlassenNummernJeSpiel)
{
    struct Fall { int spiel, klasse, nummer; };
    // Game 0 is no game and gives 0.
    const Fall faelle[] = {
        {1, 1, 1}, {1, 8, 8}, {1, 9, 0},
        {2, 6, 6}, {2, 7, 7}, {2, 13, 13}, {2, 14, 0},
        {3, 1, 1}, {3, 2, 3}, {3, 3, 5}, {3, 4, 7}, {3, 5, 0},
        {4, 6, 6}, {4, 7, 0}, {0, 1, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(klassenNummer(f.spiel, f.klasse), f.nummer) << f.spiel << "/" << f.klasse;
}
