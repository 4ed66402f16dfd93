/*
 * Tests the mask formatter, the number printer and the two parsers for leading numbers against
 * exact expected strings. formatMaske is checked first on a table of doubles and masks, then on
 * 64-bit integers whose digits fill the mask's fields from the right. strZahl is checked for its
 * sign column. wertVon and dezimalVon are checked on digit prefixes, on both decimal separators
 * and on reporting failure through the flag. Expected texts use a comma as decimal separator and a
 * dot between thousands.
 */
#include "core/format.h"

#include <gtest/gtest.h>

using namespace core;

TEST(FormatMaske, Tabelle)
{
    // Each row is a value, a mask and the exact text. A '0' always prints a digit while '#' prints
    // nothing for a leading zero, so 0 gives "" with "#" but "00" with "0#". A '%' mask scales by
    // 100, so 0.3333 gives "33%". Rounding goes to the shown places, so 0.285 becomes "0,29" and
    // -0.001 becomes "0,00" without a sign.
    struct Fall { double wert; const char* maske; const char* text; };
    const Fall faelle[] = {
        {5, "0#", "05"},
        {45, "0#", "45"},
        {123, "0#", "123"},
        {0, "0#", "00"},
        {0, "#", ""},
        {1234.5, "##,###,##0.00 ", "1.234,50 "},
        {0, "##,###,##0.00 ", "0,00 "},
        {8145060, "##,###,### ", "8.145.060 "},
        {0, "##,###,### ", " "},
        {0.5, "###,###,###.#0 ", ",50 "},
        {1234567.125, "###,###,###.#0 ", "1.234.567,13 "},
        {0.285, "#0.00", "0,29"},
        {-12.5, "##,###,##0.00 ", "-12,50 "},
        {-0.001, "0.00", "0,00"},
        {0.3333, "0%", "33%"},
        {0.3333, "###.#0%", "33,33%"},
        {1, "0 %", "100 %"},
        {7.25, "##0.0", "7,3"},
        {3, "000#", "0003"},
        {1234567890, "### ### ####", "123 456 7890"},
        {1234567, "### ### ####", " 123 4567"},
    };
    // The streamed value and mask name the failing row.
    for (const Fall& f : faelle)
        EXPECT_EQ(formatMaske(f.wert, QString::fromUtf8(f.maske)), QString::fromUtf8(f.text))
            << f.wert << " / \"" << f.maske << "\"";
}

TEST(FormatMaske, GanzeZahlFuelltFelderVonRechts)
{
    // A tip read as one whole number keeps two digits per field.
    EXPECT_EQ(formatMaske(std::int64_t{10203040506}, QStringLiteral("0#  0#  0#  0#  0#  0#")),
              QStringLiteral("01  02  03  04  05  06"));
    // With single spaces the digits are still taken in pairs from the right (41, 33, 20, 12, 09,
    // then 3), so the leftmost field is padded to "03".
    EXPECT_EQ(formatMaske(std::int64_t{30912203341}, QStringLiteral("0# 0# 0# 0# 0# 0#")),
              QStringLiteral("03 09 12 20 33 41"));
    // A number longer than the mask keeps adding groups of three to the left.
    EXPECT_EQ(formatMaske(std::int64_t{12345678901234}, QStringLiteral("##,###,### ")),
              QStringLiteral("12.345.678.901.234 "));
}

TEST(StrZahl, FuehrendesLeerzeichen)
{
    // Non-negative numbers get a space where a minus would stand.
    EXPECT_EQ(strZahl(4), QStringLiteral(" 4"));
    EXPECT_EQ(strZahl(-1), QStringLiteral("-1"));
    EXPECT_EQ(strZahl(0), QStringLiteral(" 0"));
    // A fraction below one loses its leading zero: 0.5 prints as " .5".
    EXPECT_EQ(strZahl(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(strZahl(-2.25), QStringLiteral("-2.25"));
}

TEST(WertVon, FuehrendeZiffern)
{
    // wertVon reads the leading digits and stops at the first other character.
    EXPECT_EQ(wertVon(QStringLiteral("12abc")), 12);
    EXPECT_EQ(wertVon(QStringLiteral("")), 0);
    // Leading spaces are skipped before the digits.
    EXPECT_EQ(wertVon(QStringLiteral("  7")), 7);
    // A non-digit first gives 0, the same result as empty text.
    EXPECT_EQ(wertVon(QStringLiteral("x7")), 0);
    bool ok = false;
    // dezimalVon accepts a comma or a dot as decimal separator and sets ok on success.
    EXPECT_DOUBLE_EQ(dezimalVon(QStringLiteral("1,20"), &ok), 1.2);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(dezimalVon(QStringLiteral("1.20"), &ok), 1.2);
    // When a comma follows, the dot is read as a thousands separator.
    EXPECT_DOUBLE_EQ(dezimalVon(QStringLiteral("1.234,50"), &ok), 1234.5);
    // Text without a number, empty text included, sets ok to false.
    dezimalVon(QStringLiteral("abc"), &ok);
    EXPECT_FALSE(ok);
    dezimalVon(QStringLiteral(""), &ok);
    EXPECT_FALSE(ok);
}
