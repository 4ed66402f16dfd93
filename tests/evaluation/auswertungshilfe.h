#pragma once
// Fixtures of the evaluation tests: draws with quotas, saved games and TopTipp
// files written straight into a TestOrdner.
#include "core/records.h"
#include "core/spieldatei.h"
#include "testordner.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <vector>

namespace testhilfe {

struct QuotenZiehung {
    Ziehung ziehung;
    std::vector<double> quoten;   // euros of slots 1.. (as many as given)
    std::vector<double> gewinner; // winners of slots 1..
};

inline void quotenZiehungenSchreiben(const TestOrdner& o, int spiel, const std::vector<QuotenZiehung>& liste)
{
    QByteArray z, t;
    for (const QuotenZiehung& q : liste) {
        core::DrawRecord r = ziehungSatz(q.ziehung);
        for (size_t s = 0; s < q.quoten.size() && s < core::kQuotaSlots; ++s)
            r.quotas[s + 1] = core::wertZuCurrency(q.quoten[s]);
        z += r.encode();
        core::WinnersRecord w;
        for (size_t s = 0; s < q.gewinner.size() && s < core::kQuotaSlots; ++s)
            w.winners[s + 1] = core::wertZuCurrency(q.gewinner[s]);
        t += w.encode();
    }
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->drawsFile), z);
    o.schreiben(QStringLiteral("/Ziehungen/") + QLatin1String(core::profil(spiel)->winnersFile), t);
}

// One 14-character record of seven fields; a value below 0 writes two blanks.
inline QByteArray tippSatz(std::initializer_list<int> felder)
{
    QByteArray s;
    for (int v : felder)
        s += v < 0 ? QByteArray("  ") : QByteArray::number(v).rightJustified(2, '0');
    return s.leftJustified(core::kGameRecordLaenge, ' ', true);
}

// The game "/Spiele/" name ".dat" from raw records.
inline void spielSchreiben(const TestOrdner& o, const QString& name, const std::vector<QByteArray>& saetze)
{
    QByteArray inhalt;
    for (const QByteArray& s : saetze)
        inhalt += s;
    o.schreiben(QStringLiteral("/Spiele/") + name + QStringLiteral(".dat"), inhalt);
}

// A TopTipp file "/Spiele/TOP/" name ".dat": each TopTipp its numbers, padded with blanks.
inline void topTippsSchreiben(const TestOrdner& o, const QString& name, const std::vector<std::vector<int>>& tipps)
{
    QByteArray inhalt;
    for (const auto& t : tipps) {
        QByteArray s;
        for (int v : t)
            s += QByteArray::number(v).rightJustified(2, '0');
        inhalt += s.leftJustified(10, ' ', true);
    }
    o.schreiben(QStringLiteral("/Spiele/TOP/") + name + QStringLiteral(".dat"), inhalt);
}

// All k-subsets of `zahlen` in lexicographic order (a full system).
inline void kombinationen(const std::vector<int>& zahlen, int k, const std::function<void(const std::vector<int>&)>& je)
{
    std::vector<int> idx(k);
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    const int n = static_cast<int>(zahlen.size());
    if (k > n)
        return;
    std::vector<int> t(k);
    while (true) {
        for (int i = 0; i < k; ++i)
            t[i] = zahlen[idx[i]];
        je(t);
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

} // namespace testhilfe
