/*
 * Reads the pool numbers of a game from its data folder and turns a list of numbers into the
 * filter editor's hint text. Both give an empty result when there is nothing to show.
 */
#include "pool/filterpool.h"

#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/sort.h"
#include "pool/filter.h"
#include "pool/zahlenpool.h"

#include <QFile>

namespace pool {

std::vector<int> poolZahlenLesen(int spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    if (!p)
        return {};
    return zahlenLesen(core::modul().pfad(QStringLiteral("/Daten/") + QLatin1String(p->dataFolder) + QStringLiteral("/zahlen.dat")),
                       p->highestNumber);
}

QString poolHinweis(const std::vector<int>& zahlen)
{
    const int anzahl = static_cast<int>(std::min<std::size_t>(zahlen.size(), static_cast<std::size_t>(core::kGroessteZahl)));
    if (anzahl == 0)
        return {};
    // The copy is 1-based with place 0 left at 0 and holds at most kGroessteZahl numbers, so a
    // longer pool shows only its first ones.
    core::IntListe a(anzahl + 1, 0);
    for (int i = 0; i < anzahl; ++i)
        a[i + 1] = static_cast<std::int16_t>(zahlen[i]);
    core::sortierenAuf(a, anzahl - 1);
    QString text;
    for (int i = 1; i <= anzahl; ++i)
        text += QLatin1Char(' ') + QString::number(a[i]) + QLatin1Char(',');
    return text;
}

} // namespace pool
