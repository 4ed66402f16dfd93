#pragma once
// Tips and saved games the output tests print and send from.
#include "core/records.h"
#include "core/spieldatei.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <vector>

namespace ausgabehilfe {

// A tip record of the given numbers, the rest of its seven fields 0.
inline QByteArray tipp(const std::vector<int>& zahlen)
{
    core::GameRecord g;
    int k = 1;
    for (int z : zahlen)
        g.setZahl(k++, z);
    while (k <= 7)
        g.setZahl(k++, 0);
    return g.gameTip;
}

// A saved game of the given records in a fresh installation.
struct Spiel {
    testhilfe::TestOrdner o;
    core::SpielDatei datei;
    explicit Spiel(const QByteArray& saetze)
    {
        o.schreiben(QStringLiteral("/Spiele/AT_x.dat"), saetze);
        EXPECT_TRUE(datei.oeffnen(o.pfad(QStringLiteral("/Spiele/AT_x.dat"))));
    }
};

} // namespace ausgabehilfe
