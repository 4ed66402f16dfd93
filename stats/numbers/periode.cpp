/*
 * Builds the in-memory period view of the shared module's draws file and caches it. periodeBauen
 * clamps the period bounds, then walks every record from 1 to the period's end. For each record it
 * stores the weekday-selection bits and a running count. It then copies each record of the period
 * into a PeriodenZiehung with its numbers ordered. Last, it maps the draw-list entries of the
 * current selection to indices into that array. periode() keeps one static view and rebuilds it
 * only when the data stand, the selection or the program folder differs from its last build.
 */
#include "stats/numbers/periode.h"

#include "core/datum.h"
#include "core/gameprofile.h"
#include "core/records.h"

#include <algorithm>

namespace stats {

QString PeriodenZiehung::datumText() const
{
    return QString::fromLatin1(datum.data(), 8);
}

QString PeriodenZiehung::datumLang() const
{
    return core::datumLang(core::datumAusKurz(datumText()));
}

QString PeriodenZiehung::jokerText() const
{
    return QString::fromLatin1(joker.data(), 6);
}

void zahlenOrdnen(core::Zahlen& z, int spielArt)
{
    const int k = core::hauptZahlen(spielArt);
    // Only places 1..k are sorted; place 0 and the places after k keep their field values. For
    // example, with k = 6, z[7] stays unsorted.
    std::sort(z.begin() + 1, z.begin() + 1 + k);
    if (core::hatSterne(spielArt) && z[6] > z[7])
        std::swap(z[6], z[7]);
}

Periode periodeBauen()
{
    core::Module1& m = core::modul();
    Periode p;
    p.spielArt = m.spielArt;
    p.hoechsteZahl = std::clamp(m.hoechsteZahl(), 0, core::kGroessteZahl);
    p.zahlenJeTipp = m.zahlenJeTipp();
    p.zeitraumVon = std::max<int>(m.zeitraumVon, 1);
    p.zeitraumBis = std::clamp<int>(m.zeitraumBis, 0, m.anzahlZiehungen());
    p.auswahl = std::clamp<int>(m.ziehungsAuswahl, 1, 5);
    p.zaehlerBis.assign(static_cast<std::size_t>(p.zeitraumBis) + 1, 0);

    // Weekday membership of every record from 1, for the gap counts.
    std::vector<std::uint8_t> mitglied(static_cast<std::size_t>(p.zeitraumBis) + 1, 0);
    for (int r = 1; r <= p.zeitraumBis; ++r) {
        const int w = core::wochentagAusKurz(core::ziehungsFeld::datumVon(m.ziehungen.lesen(r)).data());
        std::uint8_t bits = 0;
        for (int s = 1; s <= 5; ++s)
            if (m.gehoertZurAuswahl(w, s))
                bits = static_cast<std::uint8_t>(bits | (1u << s));
        mitglied[r] = bits;
        // This is a prefix sum from zaehlerBis[0] = 0. For example, if only records 1 and 3 belong
        // to the selection, the counts for r = 0..3 are 0, 1, 1, 2. The number of selected records
        // in a..b is then zaehlerBis[b] - zaehlerBis[a-1].
        p.zaehlerBis[r] = p.zaehlerBis[r - 1] + ((bits >> p.auswahl) & 1u);
    }
    // An empty period still returns the full prefix counts, but ziehungen and gewaehlt stay empty,
    // so imZeitraum is false for every record.
    if (p.zeitraumBis < p.zeitraumVon)
        return p;

    p.ziehungen.resize(static_cast<std::size_t>(p.zeitraumBis - p.zeitraumVon + 1));
    for (int r = p.zeitraumVon; r <= p.zeitraumBis; ++r) {
        namespace f = core::ziehungsFeld;
        const QByteArrayView b = m.ziehungen.lesen(r);
        const auto feld = [&b](core::SatzFeld s) { return b.sliced(s.ab, s.laenge); };
        PeriodenZiehung& z = p.ziehungen[static_cast<std::size_t>(r - p.zeitraumVon)];
        z.satz = r;
        std::ranges::copy(feld(f::datum), z.datum.begin());
        z.schluessel = core::datumsSchluessel(feld(f::datum));
        z.tag = core::feldZahl(feld(f::datum).first(2));
        for (int k = 1; k <= 7; ++k)
            z.zahlen[k] = static_cast<std::int16_t>(core::feldZahl(feld(f::zahl(k))));
        zahlenOrdnen(z.zahlen, p.spielArt);
        std::ranges::copy(feld(f::joker), z.joker.begin());
        z.jackpot = b[f::jackpot.ab] == '1';
        z.auswahl = mitglied[r];
    }
    // The selected draws exactly as the draw lists hold them.
    const int n = m.anzahlAusgewaehlt(p.auswahl);
    p.gewaehlt.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // Draw-list entries outside the period are dropped, so gewaehlt can be shorter than n.
        const int r = m.ziehungsListen(k, p.auswahl);
        if (p.imZeitraum(r))
            p.gewaehlt.push_back(r - p.zeitraumVon);
    }
    return p;
}

const Periode& periode()
{
    static Periode ansicht;
    static quint64 stand = ~0ULL;
    static int auswahl = -1;
    static QString ordner;
    const core::Module1& m = core::modul();
    // The start values of the statics are meant not to match a real state, so that the first call
    // builds the view.
    if (stand != m.datenStand() || auswahl != m.ziehungsAuswahl || ordner != m.programmOrdner) {
        // Assigning in place keeps the address the same. A reference returned earlier now sees the
        // new contents.
        ansicht = periodeBauen();
        stand = m.datenStand();
        auswahl = m.ziehungsAuswahl;
        ordner = m.programmOrdner;
    }
    return ansicht;
}

} // namespace stats
