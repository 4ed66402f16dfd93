#include "evaluation/periode.h"

#include "core/module1.h"
#include "games/toptipp.h"

#include <algorithm>
#include <memory>

namespace evaluation {

namespace {

// Bit count without relying on a popcount instruction (the build has none);
// shifts, masks and adds only, so that the loops below vectorise.
inline std::uint64_t zaehle(std::uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    x += x >> 8;
    x += x >> 16;
    x += x >> 32;
    return x & 0x7F;
}

inline std::uint64_t bit(int v)
{
    return v >= 1 && v <= 63 ? std::uint64_t{1} << v : 0;
}

// (mainHits, extraHits) -> class of one game; the same for every draw.
// A pair's pattern as one code: mainHits x 4 + extraHits.
struct Tabelle {
    std::array<std::uint8_t, 32> klasse{};
    std::array<int, 14> slot{};
    explicit Tabelle(int spielArt)
    {
        for (int h = 0; h <= 7; ++h)
            for (int e = 0; e <= 2; ++e) {
                const auto [k, s] = klasseDesMusters(spielArt, h, e);
                klasse[static_cast<size_t>(h * 4 + e)] = static_cast<std::uint8_t>(k);
                if (k > 0)
                    slot[k] = s;
            }
    }
};

// Codes of tips [0, n) in a simple draw.
void kodieren(const std::uint64_t* haupt, const std::uint64_t* extra, qint64 n, const MaskenZiehung& d, std::uint8_t* code)
{
    const std::uint64_t dh = d.haupt;
    const unsigned s1 = d.extra1, s2 = d.extra2;
    for (qint64 i = 0; i < n; ++i)
        code[i] = static_cast<std::uint8_t>(zaehle(haupt[i] & dh) * 4 + ((extra[i] >> s1) & 1) + ((extra[i] >> s2) & 1));
}

constexpr qint64 kKodeBlock = 4096;

void maskenAnhaengen(int spielArt, const char* p, qint64 saetze, TippListe& t)
{
    const int n = hauptZahlen(spielArt);
    for (qint64 i = 0; i < saetze; ++i, p += core::kGameRecordLaenge) {
        const core::Zahlen f = tippFelder(QByteArrayView(p, core::kGameRecordLaenge));
        std::uint64_t haupt = 0, extra = 0;
        for (int j = 1; j <= n; ++j)
            haupt |= bit(f[j]);
        switch (spielArt) {
        case 1: extra = haupt; break; // the Zusatzzahl among the six numbers
        case 2: extra = bit(f[6]) | bit(f[7]); break;
        case 4: extra = bit(f[7]); break;
        default: break;
        }
        t.haupt.push_back(haupt);
        t.extra.push_back(extra);
    }
}

// The class of tip i in a draw that is not simple: the plain rule on its record.
int klasseRoh(const TippListe& t, qint64 i, const SchnelleKlasse& regel)
{
    return regel.klasse(QByteArrayView(t.roh).sliced(i * core::kGameRecordLaenge, core::kGameRecordLaenge)).klasse;
}

} // namespace

PeriodenZiehung periodenZiehung(int satz, const core::DrawRecord& r)
{
    PeriodenZiehung z;
    z.satz = satz;
    z.datum = r.drawDate;
    z.zahlen = tippFelder(r.drawNumbers);
    z.quoten = r.quotas;
    return z;
}

std::vector<PeriodenZiehung> periodenZiehungen(const std::vector<std::int16_t>& saetze)
{
    core::Module1& m = core::modul();
    std::vector<PeriodenZiehung> out;
    out.reserve(saetze.size());
    const int anzahl = m.anzahlZiehungen();
    for (const std::int16_t s : saetze)
        if (s >= 1 && s <= anzahl)
            out.push_back(periodenZiehung(s, m.ziehungLesen(s)));
    return out;
}

MaskenZiehung maskenZiehung(int spielArt, const core::Zahlen& d)
{
    MaskenZiehung z;
    const int n = hauptZahlen(spielArt);
    for (int i = 1; i <= n; ++i) {
        if (d[i] <= 0)
            continue; // a blank drawn field is no number
        if (d[i] > 63 || (z.haupt & bit(d[i])))
            z.einfach = false;
        z.haupt |= bit(d[i]);
    }
    auto extraBit = [&](int v, unsigned& ziel) {
        if (v <= 0)
            return;
        if (v > 63)
            z.einfach = false;
        else
            ziel = static_cast<unsigned>(v);
    };
    switch (spielArt) {
    case 1:
    case 4: extraBit(d[7], z.extra1); break;
    case 2:
        extraBit(d[6], z.extra1);
        extraBit(d[7], z.extra2);
        if (z.extra1 != 0 && z.extra1 == z.extra2)
            z.einfach = false; // a star drawn twice counts twice
        break;
    default: break;
    }
    return z;
}

bool alleEinfach(int spielArt, const std::vector<PeriodenZiehung>& ziehungen)
{
    return std::all_of(ziehungen.begin(), ziehungen.end(),
                       [&](const PeriodenZiehung& z) { return maskenZiehung(spielArt, z.zahlen).einfach; });
}

bool tippsLaden(core::SpielDatei& spiel, int spielArt, bool mitRoh, TippListe& tipps, QString* fehler)
{
    tipps = TippListe{};
    tipps.spielArt = spielArt;
    const qint64 gesamt = spiel.anzahl();
    tipps.haupt.reserve(static_cast<size_t>(gesamt));
    tipps.extra.reserve(static_cast<size_t>(gesamt));
    if (mitRoh)
        tipps.roh.reserve(gesamt * core::kGameRecordLaenge);
    constexpr qint64 kBlock = 65536;
    for (qint64 n = 1; n <= gesamt;) {
        const QByteArray daten = spiel.block(n, kBlock);
        const qint64 saetze = daten.size() / core::kGameRecordLaenge;
        if (saetze <= 0) {
            if (fehler)
                *fehler = QStringLiteral("Das Spiel kann nicht gelesen werden (%1). ").arg(spiel.pfad());
            tipps = TippListe{};
            return false;
        }
        maskenAnhaengen(spielArt, daten.constData(), saetze, tipps);
        if (mitRoh)
            tipps.roh.append(daten.constData(), saetze * core::kGameRecordLaenge);
        n += saetze;
    }
    return true;
}

TippListe tippsAusSaetzen(int spielArt, const QByteArray& saetze, bool mitRoh)
{
    TippListe t;
    t.spielArt = spielArt;
    const qint64 n = saetze.size() / core::kGameRecordLaenge;
    t.haupt.reserve(static_cast<size_t>(n));
    t.extra.reserve(static_cast<size_t>(n));
    maskenAnhaengen(spielArt, saetze.constData(), n, t);
    if (mitRoh)
        t.roh = saetze.left(n * core::kGameRecordLaenge);
    return t;
}

// ---------------------------------------------------------------------------

int periodenZeile(int spielArt, int klasse)
{
    if (spielArt == 3)
        return klasse >= 1 ? (klasse + 1) / 2 : 0;
    return klasse;
}

ZiehungsTreffer ziehungAuswerten(const TippListe& tipps, const PeriodenZiehung& z)
{
    const Tabelle tab(tipps.spielArt);
    const MaskenZiehung d = maskenZiehung(tipps.spielArt, z.zahlen);
    std::array<std::int64_t, 14> je{};
    const qint64 n = tipps.anzahl();
    if (d.einfach) {
        // Counts per code, four interleaved tables so that equal codes do not wait on each other.
        std::array<std::array<std::int64_t, 32>, 4> haeufig{};
        std::array<std::uint8_t, kKodeBlock> code{};
        for (qint64 von = 0; von < n; von += kKodeBlock) {
            const qint64 m = std::min(kKodeBlock, n - von);
            kodieren(tipps.haupt.data() + von, tipps.extra.data() + von, m, d, code.data());
            qint64 i = 0;
            for (; i + 4 <= m; i += 4) {
                ++haeufig[0][code[static_cast<size_t>(i)]];
                ++haeufig[1][code[static_cast<size_t>(i + 1)]];
                ++haeufig[2][code[static_cast<size_t>(i + 2)]];
                ++haeufig[3][code[static_cast<size_t>(i + 3)]];
            }
            for (; i < m; ++i)
                ++haeufig[0][code[static_cast<size_t>(i)]];
        }
        for (size_t c = 0; c < 32; ++c)
            je[tab.klasse[c]] += haeufig[0][c] + haeufig[1][c] + haeufig[2][c] + haeufig[3][c];
        je[0] = 0;
    } else {
        const SchnelleKlasse regel(tipps.spielArt, z.zahlen);
        for (qint64 i = 0; i < n; ++i)
            if (const int k = klasseRoh(tipps, i, regel); k > 0)
                ++je[k];
    }
    ZiehungsTreffer t;
    for (int k = 1; k <= 13; ++k) {
        if (je[k] == 0)
            continue;
        t.anzahl[periodenZeile(tipps.spielArt, k)] += je[k];
        t.gewinn = geldPlus(t.gewinn, geldMal(je[k], quoteGeld(z.quoten, tab.slot[k])));
    }
    return t;
}

void periodeAuswerten(const TippListe& tipps, const std::vector<PeriodenZiehung>& ziehungen, PeriodenStand& stand,
                      const std::function<void(const ZiehungsTreffer&, const PeriodenStand&)>& nachZiehung,
                      const std::function<bool(const PeriodenStand&)>& weiter)
{
    stand = PeriodenStand{};
    for (size_t r = 0; r < ziehungen.size(); ++r) {
        ZiehungsTreffer t = ziehungAuswerten(tipps, ziehungen[r]);
        t.index = static_cast<int>(r);
        bool treffer = false;
        for (int k = 1; k <= 13; ++k) {
            stand.summe[k] += t.anzahl[k];
            treffer = treffer || t.anzahl[k] > 0;
        }
        ++stand.gelaufen;
        if (treffer) {
            ++stand.ziehungenMitTreffer;
            stand.gewinn = geldPlus(stand.gewinn, t.gewinn);
            if (nachZiehung)
                nachZiehung(t, stand);
        }
        if (weiter && !weiter(stand)) {
            stand.abgebrochen = true;
            return;
        }
    }
}

QString ergebnisKopf(int spielArt)
{
    switch (spielArt) {
    case 2:
        return QStringLiteral(" Ziehung         5+2    5+1     5+0    4+2     4+1    3+2     4+0    2+2     3+1    3+0");
    case 3:
        return QStringLiteral(
            " Ziehung                      6er                    5er                   4er                    3er");
    case 4:
        return QStringLiteral(
            " Ziehung           6er +TZ         6er           5er           4er           3er            2er");
    default:
        return QStringLiteral(
            " Ziehung           6er       5+Z       5er       4er+Z    4er       3er+Z    3er        nur ZZ");
    }
}

QString ergebnisZeile(int spielArt, const QByteArray& datum, const std::array<std::int64_t, 14>& anzahl)
{
    // The headings are parted by two blanks or more ("nur ZZ" holds one); the first is the date's.
    const QString kopf = ergebnisKopf(spielArt);
    std::vector<int> spalte;
    for (int i = 0; i < kopf.size(); ++i)
        if (kopf[i] != QLatin1Char(' ') && i >= 2 && kopf[i - 1] == QLatin1Char(' ') && kopf[i - 2] == QLatin1Char(' '))
            spalte.push_back(i);
    QString z = QString::fromLatin1(datum);
    for (std::size_t k = 1; k <= spalte.size(); ++k) {
        z = z.leftJustified(std::max<qsizetype>(spalte[k - 1], z.size() + 1), QLatin1Char(' '));
        if (anzahl[k] > 0)
            z += QString::number(anzahl[k]);
    }
    return z;
}

// ---------------------------------------------------------------------------

int tippKlassen(int spielArt)
{
    switch (spielArt) {
    case 2: return 13;
    case 4: return 6;
    default: return 8;
    }
}

void tippsAuswerten(const TippListe& tipps, const std::vector<PeriodenZiehung>& ziehungen, const TippWahl& wahl,
                    TippErgebnis& e, const std::function<bool(qint64)>& weiter, qint64 blockTipps)
{
    e = TippErgebnis{};
    const int art = tipps.spielArt;
    const int klassen = tippKlassen(art);
    const Tabelle tab(art);
    const size_t zn = ziehungen.size();
    std::vector<MaskenZiehung> masken(zn);
    std::vector<std::unique_ptr<SchnelleKlasse>> regeln(zn);
    for (size_t r = 0; r < zn; ++r) {
        masken[r] = maskenZiehung(art, ziehungen[r].zahlen);
        if (!masken[r].einfach)
            regeln[r] = std::make_unique<SchnelleKlasse>(art, ziehungen[r].zahlen);
    }
    // Whether a win of class k is counted: count mode every class; value mode
    // the chosen one, with "bis" also every higher number.
    std::array<bool, 14> zaehlt{};
    for (int k = 1; k <= 13; ++k)
        zaehlt[k] = !wahl.wertmaessig || k == wahl.klasse || (wahl.bis && k >= wahl.klasse);

    std::array<std::int64_t, 14> beste{};
    std::array<qint64, 14> besterJe{};
    core::Currency hoechster = 0;
    qint64 besterWert = 0;
    const qint64 n = tipps.anzahl();

    // Tips in blocks; within a block draw by draw, so that the draw stays in
    // registers while the block's tips stream by. Each tip is then judged in
    // tip order, so ties and the list come out as tip by tip.
    const qint64 kBlock = std::max<qint64>(1, blockTipps);
    struct Stand {
        std::array<std::int32_t, 14> anzahl;
        core::Currency gewinn;
        bool treffer;
    };
    std::vector<Stand> block(static_cast<size_t>(kBlock));
    std::vector<std::uint8_t> code(static_cast<size_t>(kBlock));
    for (qint64 t0 = 0; t0 < n; t0 += kBlock) {
        const qint64 t1 = std::min(n, t0 + kBlock);
        const qint64 bn = t1 - t0;
        std::fill(block.begin(), block.begin() + bn, Stand{{}, 0, false});
        for (size_t r = 0; r < zn; ++r) {
            const MaskenZiehung d = masken[r];
            const auto zaehlen = [&](qint64 i, int k) {
                Stand& s = block[static_cast<size_t>(i)];
                s.treffer = true;
                if (!zaehlt[k])
                    return;
                ++s.anzahl[k];
                if (wahl.wertmaessig)
                    s.gewinn = geldPlus(s.gewinn, quoteGeld(ziehungen[r].quoten, tab.slot[k]));
            };
            if (d.einfach) {
                kodieren(tipps.haupt.data() + t0, tipps.extra.data() + t0, bn, d, code.data());
                for (qint64 i = 0; i < bn; ++i)
                    if (const int k = tab.klasse[code[static_cast<size_t>(i)]]; k != 0)
                        zaehlen(i, k);
            } else {
                for (qint64 i = 0; i < bn; ++i)
                    if (const int k = klasseRoh(tipps, t0 + i, *regeln[r]); k != 0)
                        zaehlen(i, k);
            }
        }
        for (qint64 i = 0; i < bn; ++i) {
            const Stand& s = block[static_cast<size_t>(i)];
            const qint64 t = t0 + i + 1;
            if (!s.treffer) {
                ++e.ohneTreffer;
                if (e.ohneTrefferListe.size() < static_cast<size_t>(kListenGrenze))
                    e.ohneTrefferListe.push_back(t);
            }
            if (wahl.wertmaessig) {
                if (s.gewinn > hoechster) {
                    hoechster = s.gewinn;
                    besterWert = t;
                    for (int k = 1; k <= 13; ++k)
                        beste[k] = s.anzahl[k];
                }
            } else {
                for (int k = 1; k <= klassen; ++k)
                    if (s.anzahl[k] > beste[k]) {
                        beste[k] = s.anzahl[k];
                        besterJe[k] = t;
                    }
            }
        }
        e.gelaufen = t1;
        if (weiter && !weiter(t1)) {
            e.abgebrochen = true;
            return;
        }
    }
    if (wahl.wertmaessig) {
        e.besterTipp = besterWert;
        e.gewinn = hoechster;
    } else {
        e.besterTipp = wahl.klasse >= 1 && wahl.klasse <= klassen ? besterJe[wahl.klasse] : 0;
    }
    e.anzahl = beste;
}

// ---------------------------------------------------------------------------

bool topTippUeberPeriode(const QString& pfad, const std::vector<PeriodenZiehung>& ziehungen, TopTippPeriode& ergebnis,
                         QString* fehler)
{
    ergebnis = TopTippPeriode{};
    QByteArray daten;
    if (!topTippsLesen(pfad, daten, fehler))
        return false;
    // Each record's numbers once, not once per draw.
    std::vector<TopTippZahlen> tipps;
    for (qint64 i = 0; i < daten.size() / games::kTopTippRecordLaenge; ++i)
        tipps.push_back(topTippZahlen(QByteArrayView(daten).sliced(i * games::kTopTippRecordLaenge, games::kTopTippRecordLaenge)));
    for (const PeriodenZiehung& z : ziehungen)
        for (const TopTippZahlen& t : tipps) {
            const std::int64_t g = topTippGewinn(t, z.zahlen);
            if (g > 0) {
                ++ergebnis.treffer;
                ergebnis.gewinn += g;
            }
        }
    return true;
}

} // namespace evaluation
