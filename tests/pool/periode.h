#pragma once
// A period of draws one week apart, oldest first, as the proposals and the pool
// test take it.
#include "core/datum.h"
#include "pool/vorschlaege.h"

#include <QDate>
#include <vector>

namespace testhilfe {

inline pool::Periode wochenPeriode(const std::vector<std::vector<int>>& ziehungen, QDate d)
{
    pool::Periode p;
    for (const auto& zahlen : ziehungen) {
        pool::PeriodenZiehung z;
        z.satz = static_cast<int>(p.size()) + 1;
        z.datum = core::datumKurz(d).toLatin1();
        for (int k = 1; k <= 7; ++k)
            z.zahlen[k] = static_cast<std::int16_t>(k <= static_cast<int>(zahlen.size()) ? zahlen[k - 1] : 0);
        p.push_back(z);
        d = d.addDays(7);
    }
    return p;
}

} // namespace testhilfe
