/*
 * Replays each selected draw of the period through the filter engine as if it were a tip and
 * collects the counters, the passes and the failing draws. The three text functions then format a
 * finished FilterTestErgebnis, and each returns an empty string when no draw was tested.
 */
#include "pool/filtertest.h"

#include "core/format.h"
#include "core/module1.h"

namespace pool {

FilterTestErgebnis filterTesten(FilterWerte werte, const std::function<void(int)>& fortschritt)
{
    core::Module1& m = core::modul();
    FilterTestErgebnis e;
    e.positionen = m.zahlenJeTipp();
    const std::vector<std::int16_t> auswahl = m.ausgewaehlteZiehungen(m.ziehungsAuswahl);
    e.ziehungen = static_cast<int>(auswahl.size());
    werte[0] = static_cast<std::int16_t>(e.ziehungen);
    int vorigeFehlrunde = 0;
    core::Zahlen tipp{};
    for (int i = 1; i <= e.ziehungen; ++i) {
        const int r = auswahl[i - 1];
        m.zahlenLesen(r, tipp);
        filterPruefen(tipp, werte, CountAll, e.zaehler, r - 1);
        // A draw passes when the engine leaves 16 in place 0 of the counters. Any other value
        // records it as failing.
        if (e.zaehler[0] == 16) {
            ++e.bestanden;
        } else {
            // The gap counts records since the previous failing draw, or since record 0 for the
            // first one. Failures at 1230 and 1234 give the gaps 1230 and 4.
            e.fehlrunden.push_back({r, r - vorigeFehlrunde, i == 1});
            vorigeFehlrunde = r;
        }
        if (fortschritt)
            fortschritt(i);
    }
    return e;
}

QString filterTestWert(int anzahl, int ziehungen, bool prozentuell)
{
    // Without draws there is no share to compute, and the division below would be by zero.
    if (ziehungen <= 0)
        return {};
    if (prozentuell)
        return core::formatMaske(static_cast<double>(anzahl) / ziehungen, QStringLiteral(" ###.#0 % "));
    return core::strZahl(anzahl) + QStringLiteral(" x ");
}

QString filterTestPositionen(const FilterTestErgebnis& e, bool prozentuell)
{
    if (e.ziehungen <= 0)
        return {};
    QString text;
    // The position counters sit after place 16. Six positions read places 17 to 22, and five read
    // 17 to 21.
    for (int c = 17; c <= 16 + e.positionen; ++c) {
        if (prozentuell)
            text += core::formatMaske(static_cast<double>(e.zaehler[c]) / e.ziehungen, QStringLiteral(" ###.0 % "));
        else
            text += core::strZahl(e.zaehler[c]) + QStringLiteral(" ,");
    }
    return text;
}

QString filterTestFehlrunde(const FilterTestErgebnis::Fehlrunde& f)
{
    const QString satz = core::strZahl(f.satz);
    if (f.erste)
        return satz;
    return satz + core::formatMaske(f.abstand, QStringLiteral("       +##0"));
}

} // namespace pool
