#include "core/module1.h"
#include "core/datum.h"
#include "testordner.h"

#include <gtest/gtest.h>

using testhilfe::TestOrdner;
using testhilfe::Ziehung;

TEST(Module1Start, FrischeInstallationHatLeerenZeitraum)
{
    TestOrdner o;
    o.starten();
    auto& m = core::modul();
    EXPECT_EQ(m.spielArt, 1);
    EXPECT_EQ(m.zeitraumVon, 1);
    EXPECT_EQ(m.zeitraumBis, 0);
    EXPECT_TRUE(m.zeitraumText.isEmpty());
    EXPECT_EQ(m.auswahlText, QStringLiteral("alle (inkl. Bonus)"));
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(m.anzahlAusgewaehlt(c), 0);
    EXPECT_FLOAT_EQ(m.tippPreis, 1.2f);
}

TEST(Module1Start, ListenJeAuswahl)
{
    TestOrdner o;
    o.ziehungenSchreiben(1, {{QDate(2024, 1, 3), {1, 2, 3, 4, 5, 6, 7}},
                             {QDate(2024, 1, 7), {1, 2, 3, 4, 5, 6, 7}},
                             {QDate(2024, 1, 13), {1, 2, 3, 4, 5, 6, 7}}});
    o.starten();
    auto& m = core::modul();
    EXPECT_EQ(m.zeitraumBis, 3);
    EXPECT_EQ(m.zeitraumText, QStringLiteral("03.01.2024  -  13.01.2024"));
    const int erwartet[] = {0, 1, 1, 2, 1, 3};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(m.anzahlAusgewaehlt(c), erwartet[c]) << c;
    EXPECT_EQ(m.ziehungsListen(1, 4), 3);
}
