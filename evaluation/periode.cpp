/*
 * Runs the three period evaluations over draws and tips held in memory. Each tip is turned once
 * into two 64-bit masks (maskenAnhaengen) and each draw into a MaskenZiehung. For a simple draw, a
 * tip's hit pattern is a popcount code that the per-game Tabelle maps to class, quota slot and
 * window row. Otherwise SchnelleKlasse judges the tip's raw record, which must then have been kept
 * (mitRoh). periodeAuswerten goes draw by draw and may take its counts from the number-set table,
 * tippsAuswerten goes block of tips by block through every draw, and topTippsUeberPeriode
 * intersects per-number bit sets of draws; `weiter` callbacks stop a run when they return false,
 * leaving partial sums.
 */
#include "evaluation/periode.h"

#include "core/module1.h"
#include "core/prizes.h"
#include "core/bitzahl.h"
#include "evaluation/teilmengen.h"
#include "games/toptipp.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace evaluation {

namespace {

// Bit v of a mask for a number 1..63, else 0: a blank field or a number the mask cannot hold sets
// no bit, bit 0 is never set, and such a field never hits.
inline std::uint64_t bit(int v)
{
    return v >= 1 && v <= 63 ? std::uint64_t{1} << v : 0;
}

// (mainHits, extraHits) -> class of one game; the same for every draw.
// A pair's pattern as one code: mainHits x 4 + extraHits. Per class its quota
// slot and its row of the period window (periodenZeile), worked out once.
struct Tabelle {
    // Indexed by the code mainHits * 4 + extraHits, at most 7 * 4 + 2 = 30; codes no pattern
    // reaches stay class 0. Example: 5 main hits plus the Zusatzzahl give code 21.
    std::array<std::uint8_t, 32> klasse{};
    std::array<int, core::kKlassenPlaetze> slot{};
    std::array<int, core::kKlassenPlaetze> zeile{};
    explicit Tabelle(int spielArt)
    {
        for (int h = 0; h <= 7; ++h)
            for (int e = 0; e <= 2; ++e) {
                const auto [k, s] = klasseDesMusters(spielArt, h, e);
                klasse[static_cast<size_t>(h * 4 + e)] = static_cast<std::uint8_t>(k);
                // Only winning patterns set a slot; when several patterns map to one class, the
                // slot of the later pattern is the one kept.
                if (k > 0)
                    slot[k] = s;
            }
        // Rows are stored per class number, so a Lotto Plus win of class 5 lands on row 3.
        for (int k = 1; k <= core::kMeisteKlassen; ++k)
            zeile[k] = periodenZeile(spielArt, k);
    }
};

// Codes of tips [0, n) in a simple draw.
ZF_POPCNT void kodieren(const std::uint64_t* haupt, const std::uint64_t* extra, qint64 n, const MaskenZiehung& d,
                        std::uint8_t* code)
{
    const std::uint64_t dh = d.haupt;
    const unsigned s1 = d.extra1, s2 = d.extra2;
    // The tip's extra mask is tested at bits extra1 and extra2; a missing extra number leaves its
    // shift at 0, and since bit 0 is never set it adds nothing. In 6 aus 45 `extra` is the tip's
    // own six numbers, so 4 main hits plus the Zusatzzahl give code 17.
    for (qint64 i = 0; i < n; ++i)
        code[i] = static_cast<std::uint8_t>(std::popcount(haupt[i] & dh) * 4 + ((extra[i] >> s1) & 1) + ((extra[i] >> s2) & 1));
}

// Tips per code in a simple draw; four tables so that equal codes in a row do
// not wait on each other.
ZF_POPCNT void codesZaehlen(const std::uint64_t* haupt, const std::uint64_t* extra, qint64 n, const MaskenZiehung& d,
                            std::array<std::int64_t, 32>& je)
{
    // Four 32-bit tables, folded into `je` and cleared after each round.
    std::array<std::array<std::uint32_t, 32>, 4> h{};
    const std::uint64_t dh = d.haupt;
    const unsigned s1 = d.extra1, s2 = d.extra2;
    const auto code = [&](qint64 i) {
        return static_cast<size_t>(std::popcount(haupt[i] & dh) * 4 + ((extra[i] >> s1) & 1) + ((extra[i] >> s2) & 1));
    };
    // In rounds that the 32-bit counters cannot overflow.
    for (qint64 von = 0; von < n; von += qint64{1} << 30) {
        // A round holds at most 2^30 tips, so no table entry can pass 2^32 - 1 before the fold
        // below.
        const qint64 bis = std::min(n, von + (qint64{1} << 30));
        qint64 i = von;
        for (; i + 4 <= bis; i += 4) {
            ++h[0][code(i)];
            ++h[1][code(i + 1)];
            ++h[2][code(i + 2)];
            ++h[3][code(i + 3)];
        }
        // The up to three tips left over in a round go to the first table.
        for (; i < bis; ++i)
            ++h[0][code(i)];
        for (size_t c = 0; c < 32; ++c) {
            // Adds into `je` rather than overwriting it, so the caller passes zeroed counts.
            je[c] += std::int64_t{h[0][c]} + h[1][c] + h[2][c] + h[3][c];
            h[0][c] = h[1][c] = h[2][c] = h[3][c] = 0;
        }
    }
}

void maskenAnhaengen(int spielArt, const char* p, qint64 saetze, TippListe& t)
{
    // Appends one entry to both `haupt` and `extra` per record, so index i of each refers to
    // record i; fields are read through tippFelder, as the plain rule reads them.
    const int n = core::hauptZahlen(spielArt);
    for (qint64 i = 0; i < saetze; ++i, p += core::kGameRecordLaenge) {
        const core::Zahlen f = tippFelder(QByteArrayView(p, core::kGameRecordLaenge));
        std::uint64_t haupt = 0, extra = 0;
        for (int j = 1; j <= n; ++j)
            haupt |= bit(f[j]);
        switch (core::artVon(spielArt)) {
        case core::GameKind::Lotto6Aus45: extra = haupt; break; // the Zusatzzahl among the six numbers
        case core::GameKind::EuroMillionen: extra = bit(f[6]) | bit(f[7]); break;
        case core::GameKind::EuroDreams: extra = bit(f[7]); break;
        // Lotto Plus and any other game get no extra bits, so their extra hits stay 0.
        default: break;
        }
        t.haupt.push_back(haupt);
        t.extra.push_back(extra);
    }
}

// The class of tip i in a draw that is not simple: the plain rule on its record.
int klasseRoh(const TippListe& t, qint64 i, const SchnelleKlasse& regel)
{
    // Precondition: the list kept its raw records (mitRoh); record i is the kGameRecordLaenge
    // bytes starting at i * kGameRecordLaenge in `roh`.
    return regel.klasse(QByteArrayView(t.roh).sliced(i * core::kGameRecordLaenge, core::kGameRecordLaenge)).klasse;
}

} // namespace

PeriodenZiehung periodenZiehung(int satz, const core::DrawRecord& r)
{
    PeriodenZiehung z;
    z.satz = satz;
    z.datum = r.drawDate;
    // The draw's seven fields are decoded once here, the same way tippFelder reads a tip's.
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
    // Record numbers outside 1..anzahlZiehungen are skipped, so the result may be shorter than
    // `saetze`; the order and each kept record number are preserved.
    for (const std::int16_t s : saetze)
        if (s >= 1 && s <= anzahl)
            out.push_back(periodenZiehung(s, m.ziehungLesen(s)));
    return out;
}

MaskenZiehung maskenZiehung(int spielArt, const core::Zahlen& d)
{
    MaskenZiehung z;
    const int n = core::hauptZahlen(spielArt);
    for (int i = 1; i <= n; ++i) {
        if (d[i] <= 0)
            continue; // a blank drawn field is no number
        // A number beyond 63 gets no bit, and a repeat would be counted once by popcount, so
        // either sends the whole draw to the plain rule; the mask is still built.
        if (d[i] > 63 || (z.haupt & bit(d[i])))
            z.einfach = false;
        z.haupt |= bit(d[i]);
    }
    // A blank extra field leaves its target at 0, which tests bit 0 and so never hits; a value
    // beyond 63 cannot be tested and marks the draw not simple.
    auto extraBit = [&](int v, unsigned& ziel) {
        if (v <= 0)
            return;
        if (v > 63)
            z.einfach = false;
        else
            ziel = static_cast<unsigned>(v);
    };
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45:
    case core::GameKind::EuroDreams: extraBit(d[7], z.extra1); break;
    case core::GameKind::EuroMillionen:
        extraBit(d[6], z.extra1);
        extraBit(d[7], z.extra2);
        if (z.extra1 != 0 && z.extra1 == z.extra2)
            z.einfach = false; // a star drawn twice counts twice
        break;
    // Lotto Plus draws test no extra number here.
    default: break;
    }
    return z;
}

bool alleEinfach(int spielArt, const std::vector<PeriodenZiehung>& ziehungen)
{
    // True for an empty list.
    return std::all_of(ziehungen.begin(), ziehungen.end(),
                       [&](const PeriodenZiehung& z) { return maskenZiehung(spielArt, z.zahlen).einfach; });
}

bool tippsLaden(core::SpielDatei& spiel, int spielArt, bool mitRoh, TippListe& tipps, QString* fehler)
{
    // Starts from an empty list, so a failed read leaves nothing half filled.
    tipps = TippListe{};
    tipps.spielArt = spielArt;
    const qint64 gesamt = spiel.anzahl();
    tipps.haupt.reserve(static_cast<size_t>(gesamt));
    tipps.extra.reserve(static_cast<size_t>(gesamt));
    if (mitRoh)
        tipps.roh.reserve(gesamt * core::kGameRecordLaenge);
    // Masks and raw bytes are appended block by block in the same order; returning true asks for
    // the next block.
    const auto ende = spiel.fuerJedenBlock([&](qint64, const char* saetze, qint64 anzahl) {
        maskenAnhaengen(spielArt, saetze, anzahl, tipps);
        if (mitRoh)
            tipps.roh.append(saetze, anzahl * core::kGameRecordLaenge);
        return true;
    });
    // Only a read error fails; any other end of the pass counts as a whole read.
    if (ende == core::SpielDatei::Durchgang::Lesefehler) {
        if (fehler)
            *fehler = spiel.leseFehler();
        tipps = TippListe{};
        return false;
    }
    return true;
}

TippListe tippsAusSaetzen(int spielArt, const QByteArray& saetze, bool mitRoh)
{
    TippListe t;
    t.spielArt = spielArt;
    // Trailing bytes short of a whole record are ignored, both for the masks and for `roh`.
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
    const core::GameProfile* p = core::profil(spielArt);
    // Without a profile, or for a game counted by its own class numbers, the row is the class
    // number itself.
    if (!p || p->klassenWie == core::GameKind::Keins)
        return klasse;
    // Counted by another game's class numbers: the row of the game's class with the largest number up to
    // `klasse` (Lotto Plus 1, 3, 5, 7 -> 1..4; 2, 4, 6, 8 need the Zusatzzahl it never draws).
    int zeile = 0;
    // Example Lotto Plus, class numbers 1, 3, 5, 7 on k = 1..4: klasse 5 passes k = 1, 2, 3 and
    // gives row 3; klasse 0 matches none and gives row 0.
    for (int k = 1; k <= core::klassen(spielArt); ++k)
        if (core::klassenNummer(spielArt, k) <= klasse)
            zeile = k;
    return zeile;
}

namespace {

// Wins per PrizeClass of every tip in draw `z`, tip by tip.
std::array<std::int64_t, core::kKlassenPlaetze> klassenDirekt(const TippListe& tipps, const PeriodenZiehung& z,
                                                              const Tabelle& tab)
{
    const MaskenZiehung d = maskenZiehung(tipps.spielArt, z.zahlen);
    std::array<std::int64_t, core::kKlassenPlaetze> je{};
    const qint64 n = tipps.anzahl();
    // Simple draw: tips are counted per code, then each code's count moves to its class; codes of
    // class 0 collect in je[0], which is cleared afterwards.
    if (d.einfach) {
        std::array<std::int64_t, 32> haeufig{};
        codesZaehlen(tipps.haupt.data(), tipps.extra.data(), n, d, haeufig);
        for (size_t c = 0; c < 32; ++c)
            je[tab.klasse[c]] += haeufig[c];
        je[0] = 0;
    } else {
        // Not simple: each tip is judged by the plain rule on its raw record.
        const SchnelleKlasse regel(tipps.spielArt, z.zahlen);
        for (qint64 i = 0; i < n; ++i)
            if (const int k = klasseRoh(tipps, i, regel); k > 0)
                ++je[k];
    }
    return je;
}

// The rows and money of a draw from its wins per class.
ZiehungsTreffer trefferAus(const std::array<std::int64_t, core::kKlassenPlaetze>& je, const PeriodenZiehung& z,
                           const Tabelle& tab)
{
    ZiehungsTreffer t;
    for (int k = 1; k <= core::kMeisteKlassen; ++k) {
        if (je[k] == 0)
            continue;
        // Counts are added because several classes may share a row.
        t.anzahl[tab.zeile[k]] += je[k];
        // Money is count times the slot's quota, with products and sums clamped to the largest
        // Currency.
        t.gewinn = geldPlus(t.gewinn, geldMal(je[k], quoteGeld(z.quoten, tab.slot[k])));
    }
    return t;
}

} // namespace

ZiehungsTreffer ziehungAuswerten(const TippListe& tipps, const PeriodenZiehung& z)
{
    // The game's table is built on every call; periodeAuswerten builds it once per pass.
    const Tabelle tab(tipps.spielArt);
    return trefferAus(klassenDirekt(tipps, z, tab), z, tab);
}

void periodeAuswerten(const TippListe& tipps, const std::vector<PeriodenZiehung>& ziehungen, PeriodenStand& stand,
                      const std::function<void(const ZiehungsTreffer&, const PeriodenStand&)>& nachZiehung,
                      const std::function<bool(const PeriodenStand&)>& weiter, PeriodenWeg weg)
{
    // The state is reset, so a pass never continues an earlier one.
    stand = PeriodenStand{};
    const Tabelle tab(tipps.spielArt);
    // A large game is counted once into the table of number sets; the draws then need no tip.
    TeilmengenZaehlung tabelle;
    // The number-set table is tried only for a pass that is not Direkt and has draws; `weiter` is
    // asked while it is built, and stopping there returns before any draw, with gelaufen 0.
    if (weg != PeriodenWeg::Direkt && !ziehungen.empty()) {
        stand.teilmengen = tabelle.aufbauen(tipps, static_cast<qint64>(ziehungen.size()), weg == PeriodenWeg::Teilmengen,
                                            [&] { return !weiter || weiter(stand); });
        if (tabelle.abgebrochen()) {
            stand.abgebrochen = true;
            return;
        }
    }
    std::array<std::int64_t, core::kKlassenPlaetze> je{};
    for (size_t r = 0; r < ziehungen.size(); ++r) {
        const PeriodenZiehung& z = ziehungen[r];
        // A draw uses the table when it was built and answers for this draw's masks; otherwise it
        // is counted directly.
        if (!stand.teilmengen || !tabelle.klassen(maskenZiehung(tipps.spielArt, z.zahlen), je))
            je = klassenDirekt(tipps, z, tab);
        ZiehungsTreffer t = trefferAus(je, z, tab);
        t.index = static_cast<int>(r);
        bool treffer = false;
        for (int k = 1; k <= core::kMeisteKlassen; ++k) {
            stand.summe[k] += t.anzahl[k];
            treffer = treffer || t.anzahl[k] > 0;
        }
        ++stand.gelaufen;
        // A draw without a win in any row neither reaches nachZiehung nor adds money, but gelaufen
        // counts every draw.
        if (treffer) {
            ++stand.ziehungenMitTreffer;
            stand.gewinn = geldPlus(stand.gewinn, t.gewinn);
            if (nachZiehung)
                nachZiehung(t, stand);
        }
        // `weiter` sees the state including this draw.
        if (weiter && !weiter(stand)) {
            stand.abgebrochen = true;
            return;
        }
    }
}

QString ergebnisKopf(int spielArt)
{
    // 6 aus 45 and every game not listed get the default headings.
    switch (core::artVon(spielArt)) {
    case core::GameKind::EuroMillionen:
        return QStringLiteral(" Ziehung         5+2    5+1     5+0    4+2     4+1    3+2     4+0    2+2     3+1    3+0");
    case core::GameKind::LottoPlus:
        return QStringLiteral(
            " Ziehung                      6er                    5er                   4er                    3er");
    case core::GameKind::EuroDreams:
        return QStringLiteral(
            " Ziehung           6er +TZ         6er           5er           4er           3er            2er");
    default:
        return QStringLiteral(
            " Ziehung           6er       5+Z       5er       4er+Z    4er       3er+Z    3er        nur ZZ");
    }
}

QString ergebnisZeile(int spielArt, const QByteArray& datum,
                      const std::array<std::int64_t, core::kKlassenPlaetze>& anzahl)
{
    // The headings are parted by two blanks or more ("nur ZZ" holds one); the first is the date's.
    const QString kopf = ergebnisKopf(spielArt);
    std::vector<int> spalte;
    // A column starts at a non-blank that follows two blanks: "Ziehung", after one leading blank,
    // is not one, nor "ZZ" inside "nur ZZ", so the k-th start found is the column of row k.
    for (int i = 0; i < kopf.size(); ++i)
        if (kopf[i] != QLatin1Char(' ') && i >= 2 && kopf[i - 1] == QLatin1Char(' ') && kopf[i - 2] == QLatin1Char(' '))
            spalte.push_back(i);
    QString z = QString::fromLatin1(datum);
    // Only as many rows are written as the heading has columns.
    for (std::size_t k = 1; k <= spalte.size(); ++k) {
        // Pads to the heading's start, or one blank past the line when an earlier count already
        // reaches it, so counts never merge; a row of 0 leaves its field blank.
        z = z.leftJustified(std::max<qsizetype>(spalte[k - 1], z.size() + 1), QLatin1Char(' '));
        if (anzahl[k] > 0)
            z += QString::number(anzahl[k]);
    }
    return z;
}

// ---------------------------------------------------------------------------

int tippKlassen(int spielArt)
{
    // Lotto Plus counts in the eight columns of 6 aus 45.
    return core::klassenNummern(spielArt);
}

void tippsAuswerten(const TippListe& tipps, const std::vector<PeriodenZiehung>& ziehungen, const TippWahl& wahl,
                    TippErgebnis& e, const std::function<bool(qint64)>& weiter, qint64 blockTipps)
{
    // Reset first; a stop leaves the partial state described below.
    e = TippErgebnis{};
    const int art = tipps.spielArt;
    const int klassen = tippKlassen(art);
    const Tabelle tab(art);
    const size_t zn = ziehungen.size();
    // Each draw gets its masks, and a SchnelleKlasse only when it is not simple; regeln[r] stays
    // null for simple draws and is used only in the other branch.
    std::vector<MaskenZiehung> masken(zn);
    std::vector<std::unique_ptr<SchnelleKlasse>> regeln(zn);
    for (size_t r = 0; r < zn; ++r) {
        masken[r] = maskenZiehung(art, ziehungen[r].zahlen);
        if (!masken[r].einfach)
            regeln[r] = std::make_unique<SchnelleKlasse>(art, ziehungen[r].zahlen);
    }
    // Whether a win of class k is counted: count mode every class; value mode
    // the chosen one, with "bis" also every higher number.
    std::array<bool, core::kKlassenPlaetze> zaehlt{};
    // Example value mode, klasse 3 with bis: classes 3 up to kMeisteKlassen count; without bis
    // only class 3 does.
    for (int k = 1; k <= core::kMeisteKlassen; ++k)
        zaehlt[k] = !wahl.wertmaessig || k == wahl.klasse || (wahl.bis && k >= wahl.klasse);

    std::array<std::int64_t, core::kKlassenPlaetze> beste{};
    std::array<qint64, core::kKlassenPlaetze> besterJe{};
    core::Currency hoechster = 0;
    qint64 besterWert = 0;
    const qint64 n = tipps.anzahl();

    // Tips in blocks; within a block draw by draw, so that the draw stays in
    // registers while the block's tips stream by. Each tip is then judged in
    // tip order, so ties and the list come out as tip by tip.
    const qint64 kBlock = std::max<qint64>(1, blockTipps);
    struct Stand {
        std::array<std::int32_t, core::kKlassenPlaetze> anzahl;
        core::Currency gewinn;
        bool treffer;
    };
    std::vector<Stand> block(static_cast<size_t>(kBlock));
    std::vector<std::uint8_t> code(static_cast<size_t>(kBlock));
    for (qint64 t0 = 0; t0 < n; t0 += kBlock) {
        const qint64 t1 = std::min(n, t0 + kBlock);
        const qint64 bn = t1 - t0;
        // Only the first bn entries are cleared and used, since the last block may be short.
        std::fill(block.begin(), block.begin() + bn, Stand{{}, 0, false});
        for (size_t r = 0; r < zn; ++r) {
            const MaskenZiehung d = masken[r];
            // Any win marks the tip as having hits, even in a class that does not count, so
            // ohneTreffer means no win at all; only counted classes add to the count and, in value
            // mode, to the money.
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
            // Reported tip numbers are 1-based.
            const qint64 t = t0 + i + 1;
            if (!s.treffer) {
                ++e.ohneTreffer;
                // Only the first kListenGrenze tip numbers are listed, while ohneTreffer counts
                // all of them.
                if (e.ohneTrefferListe.size() < static_cast<size_t>(kListenGrenze))
                    e.ohneTrefferListe.push_back(t);
            }
            if (wahl.wertmaessig) {
                // Strictly greater: the earliest tip with the highest winnings wins ties, and a
                // tip winning nothing never becomes best, leaving besterTipp 0.
                if (s.gewinn > hoechster) {
                    hoechster = s.gewinn;
                    besterWert = t;
                    for (int k = 1; k <= core::kMeisteKlassen; ++k)
                        beste[k] = s.anzahl[k];
                }
            } else {
                // Count mode keeps each class's maximum and its earliest tip separately, so the
                // classes of `beste` may come from different tips.
                for (int k = 1; k <= klassen; ++k)
                    if (s.anzahl[k] > beste[k]) {
                        beste[k] = s.anzahl[k];
                        besterJe[k] = t;
                    }
            }
        }
        e.gelaufen = t1;
        // Stopping returns before besterTipp, gewinn and anzahl are written, so they keep their
        // reset values; ohneTreffer, its list and gelaufen cover the tips done.
        if (weiter && !weiter(t1)) {
            e.abgebrochen = true;
            return;
        }
    }
    if (wahl.wertmaessig) {
        e.besterTipp = besterWert;
        e.gewinn = hoechster;
    } else {
        // A chosen class outside 1..klassen gives no best tip.
        e.besterTipp = wahl.klasse >= 1 && wahl.klasse <= klassen ? besterJe[wahl.klasse] : 0;
    }
    e.anzahl = beste;
}

// ---------------------------------------------------------------------------

namespace {

// Bits of the draws in sets of draws, 64 a word.
constexpr qint64 kTopTippBlock = 4096; // TopTipps between two calls of `weiter`

// Draws taken by the sets: their drawn main numbers (1..99) all differ, so a
// TopTipp wins exactly when each of its numbers is among them. Others are
// judged by the plain rule.
bool topTippMengenfaehig(const core::Zahlen& d)
{
    // Only the six main fields are checked; the Zusatzzahl does not decide whether a draw goes
    // into the sets.
    std::array<bool, 100> da{};
    for (int i = 1; i <= 6; ++i) {
        if (d[i] <= 0)
            continue;
        if (d[i] > 99 || da[static_cast<size_t>(d[i])])
            return false;
        da[static_cast<size_t>(d[i])] = true;
    }
    return true;
}

ZF_POPCNT std::int64_t gemeinsameZiehungen(const std::uint64_t* const* mengen, int anzahl, qint64 woerter)
{
    std::int64_t n = 0;
    // Precondition anzahl >= 1. The AND of the numbers' rows keeps a bit for each draw that holds
    // all of them, and popcount counts those draws word by word.
    for (qint64 w = 0; w < woerter; ++w) {
        std::uint64_t x = mengen[0][w];
        for (int i = 1; i < anzahl; ++i)
            x &= mengen[i][w];
        n += std::popcount(x);
    }
    return n;
}

} // namespace

void topTippsUeberPeriode(QByteArrayView saetze, const std::vector<PeriodenZiehung>& ziehungen, TopTippPeriode& ergebnis,
                          const std::function<bool(qint64)>& weiter)
{
    ergebnis = TopTippPeriode{};
    // Per number the set of draws that hold it.
    std::vector<const PeriodenZiehung*> andere;
    qint64 mengenZiehungen = 0;
    // The first pass counts the draws that go into the sets, to size each row at woerter words of
    // 64 draws.
    for (const PeriodenZiehung& z : ziehungen)
        if (topTippMengenfaehig(z.zahlen))
            ++mengenZiehungen;
    const qint64 woerter = (mengenZiehungen + 63) / 64;
    // Rows for the numbers 0..99, at least one word each, so the vector is never empty when no
    // draw fits.
    std::vector<std::uint64_t> mengen(static_cast<size_t>(100 * std::max<qint64>(woerter, 1)), 0);
    // r counts set draws only, so bit r of a number's row stands for the r-th such draw, the
    // others skipped.
    qint64 r = 0;
    for (const PeriodenZiehung& z : ziehungen) {
        if (!topTippMengenfaehig(z.zahlen)) {
            andere.push_back(&z);
            continue;
        }
        for (int i = 1; i <= 6; ++i)
            if (z.zahlen[i] > 0)
                mengen[static_cast<size_t>(z.zahlen[i] * woerter + r / 64)] |= std::uint64_t{1} << (r % 64);
        ++r;
    }
    const qint64 n = saetze.size() / games::kTopTippRecordLaenge;
    for (qint64 i = 0; i < n; ++i) {
        const TopTippZahlen t =
            topTippZahlen(saetze.sliced(i * games::kTopTippRecordLaenge, games::kTopTippRecordLaenge));
        // With no set draw, woerter is 0 and only the other draws are judged; a TopTipp with no
        // numbers takes nothing from the sets.
        if (t.anzahl >= 1 && woerter > 0) {
            std::array<const std::uint64_t*, 5> m{};
            for (int j = 0; j < t.anzahl; ++j)
                m[static_cast<size_t>(j)] = mengen.data() + t.zahlen[static_cast<size_t>(j)] * woerter;
            const std::int64_t treffer = gemeinsameZiehungen(m.data(), t.anzahl, woerter);
            ergebnis.treffer += treffer;
            // Each winning draw pays the prize topTippPrize gives for the TopTipp's count of
            // numbers.
            ergebnis.gewinn += treffer * topTippPrize(t.anzahl);
        }
        // Draws outside the sets are judged one at a time with topTippGewinn, one hit for each
        // draw with a positive prize.
        for (const PeriodenZiehung* z : andere)
            if (const std::int64_t g = topTippGewinn(t, z->zahlen); g > 0) {
                ++ergebnis.treffer;
                ergebnis.gewinn += g;
            }
        ergebnis.gelaufen = i + 1;
        // Example: 10000 TopTipps ask `weiter` after 4096, 8192 and 10000.
        if (weiter && ((i + 1) % kTopTippBlock == 0 || i + 1 == n) && !weiter(i + 1)) {
            ergebnis.abgebrochen = true;
            return;
        }
    }
}

bool topTippUeberPeriode(const QString& pfad, const std::vector<PeriodenZiehung>& ziehungen, TopTippPeriode& ergebnis,
                         QString* fehler, const std::function<bool(qint64)>& weiter)
{
    ergebnis = TopTippPeriode{};
    QByteArray daten;
    // A read failure returns false with ergebnis reset; a stop through `weiter` still returns
    // true, marked abgebrochen.
    if (!topTippsLesen(pfad, daten, fehler))
        return false;
    topTippsUeberPeriode(daten, ziehungen, ergebnis, weiter);
    return true;
}

} // namespace evaluation
