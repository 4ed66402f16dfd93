#pragma once
// Smallest span and the lists of the last 54 draws: for a count k the
// smallest last-minus-first of k neighbouring numbers of a sorted draw, the
// values of the last 54 selected draws by value or by date, and the proposal
// for filter entries 28 and 29. The same last-54 lists serve the sums.
#include "stats/numbers/periode.h"

#include <QString>
#include <functional>
#include <vector>

namespace stats {

// The smallest span of k neighbouring numbers among zahlen(1..N), ascending.
int kleinsteSpanne(const core::Zahlen& z, int N, int k);

struct ListenEintrag {
    int wert = 0;
    QString datum; // "dd.mm.yy", rebuilt from "yyyymmdd"
};

// The values of the last min(54, n) selected draws, oldest first, ordered by
// value (modus 1, equal values in date order) or by date (modus 2).
std::vector<ListenEintrag> letzte54(const Periode& p, const std::function<int(const core::Zahlen&)>& wert, int modus);
// "letzten" and m with its blank.
QString letzteText(int n);

// Entry q = Int(0.1 n) (at least 1) of the period's values sorted ascending;
// -1 without a selected draw.
int spannenVorschlag(const Periode& p, int k);

} // namespace stats
