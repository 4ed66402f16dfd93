#pragma once
// Small fixtures of the draws tests: draws on chosen dates, the messages shown,
// and the parameter file as bytes.
#include "core/module1.h"
#include "core/records.h"
#include "platform/meldung.h"
#include "meldungen.h"
#include "testordner.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace drawshilfe {

inline std::vector<testhilfe::Ziehung> ziehungenAm(const std::vector<QDate>& daten)
{
    std::vector<testhilfe::Ziehung> z;
    for (const QDate& d : daten)
        z.push_back({d, {1, 2, 3, 4, 5, 6, 7}});
    return z;
}

// 6 aus 45 and Lotto Plus: Wed, Sun, Wed, Sat (Bonus), Sun, Fri (Bonus).
inline std::vector<QDate> oesterreichTage()
{
    return {QDate(2024, 1, 3), QDate(2024, 1, 7), QDate(2024, 1, 10),
            QDate(2024, 1, 13), QDate(2024, 1, 14), QDate(2024, 1, 19)};
}
// EuroMillionen: Tue, Fri, Tue, Wed, Fri.
inline std::vector<QDate> euroTage()
{
    return {QDate(2024, 1, 2), QDate(2024, 1, 5), QDate(2024, 1, 9), QDate(2024, 1, 10), QDate(2024, 1, 12)};
}
// EuroDreams: Mon, Thu, Mon, Thu, Sat.
inline std::vector<QDate> dreamsTage()
{
    return {QDate(2024, 1, 1), QDate(2024, 1, 4), QDate(2024, 1, 8), QDate(2024, 1, 11), QDate(2024, 1, 13)};
}
inline std::vector<QDate> tageFuer(int spiel)
{
    return spiel == 2 ? euroTage() : spiel == 4 ? dreamsTage() : oesterreichTage();
}

// n EuroMillionen draws alternating Tuesday and Friday, from 13.02.2004 on.
inline std::vector<QDate> euroReihe(int n)
{
    std::vector<QDate> d;
    QDate t(2004, 2, 13);
    for (int i = 0; i < n; ++i) {
        d.push_back(t);
        t = t.addDays(t.dayOfWeek() == 5 ? 4 : 3);
    }
    return d;
}

// A fresh installation of game `spiel` with draws on `daten`, started.
inline void einrichten(const testhilfe::TestOrdner& o, int spiel, const std::vector<QDate>& daten)
{
    o.ziehungenSchreiben(spiel, ziehungenAm(daten));
    o.spielSetzen(spiel);
    o.starten();
}

using testhilfe::Meldungen;

// The byte offsets at which two files differ (a hex dump in short).
inline std::vector<int> unterschiede(const QByteArray& a, const QByteArray& b)
{
    std::vector<int> u;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            u.push_back(i);
    return u;
}

// Names the cases of a table of games by their game: ".../Spiel3".
struct SpielName {
    template <typename Info> std::string operator()(const Info& info) const
    {
        return "Spiel" + std::to_string(info.param.spiel);
    }
};

// Byte offset of field offset `feld` of parameter record n.
constexpr int parameterByte(int n, int feld) { return (n - 1) * core::kParameterRecordLaenge + feld; }

} // namespace drawshilfe
