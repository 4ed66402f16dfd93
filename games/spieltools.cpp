/*
 * Works on a game file held in memory as fixed-length records of L bytes, each beginning with
 * two-character number fields. It reads record values and fields, counts how often each main
 * number is used, finds repeated tips in one pass, and replaces a number in every tip. It also
 * builds and checks a tip from entry boxes, and writes or joins game files through the file
 * writer. Records that read "*" after trimming count as deleted: the duplicate search and the
 * writer skip them. Long passes poll an abort callback with the record number counted from 1.
 */
#include "games/spieltools.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/spieldatei.h"
#include "games/tipzeile.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace games {

namespace {
constexpr int L = core::kGameRecordLaenge;

qint64 saetze(QByteArrayView inhalt)
{
    // A trailing piece shorter than L is not counted as a record.
    return inhalt.size() / L;
}

QByteArrayView satz(QByteArrayView inhalt, qint64 i)
{
    return inhalt.sliced(i * L, L);
}

int feld(QByteArrayView s, int k)
{
    // Field k, counted from 1, is the two characters at offset 2(k-1); field 3 is bytes 4 and 5.
    return core::feldZahl(s.sliced(2 * (k - 1), 2));
}

// Binomial coefficients C(n, k) for n up to the largest number, k <= 6: the rank of a tip among
// all tips of its game.
struct Binome {
    std::array<std::array<quint32, 7>, core::kZahlPlaetze> c{};
    Binome()
    {
        // Built with Pascal's rule C(n,k) = C(n-1,k-1) + C(n-1,k), with C(0,k) = 0 for k > 0. For
        // example, C(4,2) = C(3,1) + C(3,2) = 3 + 3 = 6.
        for (int n = 0; n <= core::kGroessteZahl; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 6; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
const Binome& binome()
{
    // Built once, on first use.
    static const Binome b;
    return b;
}
} // namespace

// Reads digits, skipping spaces wherever they stand, and stops at the first other character: " 0 7
// 12x3" gives 712.
qint64 satzWert(QByteArrayView zeichen)
{
    qint64 wert = 0;
    for (char ch : zeichen) {
        if (ch == ' ')
            continue;
        if (ch < '0' || ch > '9')
            break;
        wert = wert * 10 + (ch - '0');
    }
    return wert;
}

QString listenZeile(int spielArt, QByteArrayView s)
{
    static const QString masken[] = {
        QStringLiteral("      0#   0#   0#   0#   0#   0#                     0#"),
        QStringLiteral("  0#  0#  0#  0#  0#        0#  0#"),
        QStringLiteral("   0#  0#  0#  0#  0#  0#        0#"),
    };
    const QString& maske = core::hatSterne(spielArt) ? masken[1] : core::hatTraumzahl(spielArt) ? masken[2] : masken[0];
    return core::formatMaske(static_cast<std::int64_t>(satzWert(s)), maske);
}

std::array<int, 8> satzBoxen(int spielArt, QByteArrayView satz)
{
    // The list line shows the record's number as 14 digits, two per box; for
    // 6 aus 45 and Lotto Plus the seventh pair is no box.
    qint64 wert = satzWert(satz);
    std::array<int, 8> b{};
    // Splits from the right, two digits per box. Value 1020304050607 gives boxes 1 to 7 as
    // 1,2,3,4,5,6,7; box 0 stays 0.
    for (int k = 7; k >= 1; --k) {
        b[static_cast<size_t>(k)] = static_cast<int>(wert % 100);
        wert /= 100;
    }
    if (!core::hatSterne(spielArt) && !core::hatTraumzahl(spielArt))
        b[7] = 0;
    return b;
}

bool satzGeloescht(QByteArrayView s)
{
    return s.trimmed() == QByteArrayView("*");
}

VerwendeteZahlen verwendeteZahlen(int spielArt, QByteArrayView inhalt)
{
    // The value of every pair of characters once, so that a field is one look-up.
    static const std::vector<qint8> paarWert = [] {
        std::vector<qint8> w(65536, 0);
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b) {
                const char f[2] = {static_cast<char>(a), static_cast<char>(b)};
                w[static_cast<size_t>(a * 256 + b)] = static_cast<qint8>(core::feldZahl(QByteArrayView(f, 2)));
            }
        return w;
    }();
    VerwendeteZahlen v;
    const int hoechste = core::hoechsteZahl(spielArt);
    const int m = core::hauptZahlen(spielArt);
    const qint64 n = saetze(inhalt);
    const auto* p = reinterpret_cast<const unsigned char*>(inhalt.data());
    std::array<qint64, 128> anzahl{};
    for (qint64 i = 0; i < n; ++i, p += L)
        for (int k = 0; k < m; ++k)
            ++anzahl[static_cast<size_t>(paarWert[static_cast<size_t>(p[2 * k] * 256 + p[2 * k + 1])])];
    // Only numbers 1 to the game's highest are copied out; other field values counted above are
    // left behind. verschieden counts the numbers used at least once.
    for (int z = 1; z <= hoechste; ++z) {
        v.anzahl[static_cast<size_t>(z)] = anzahl[static_cast<size_t>(z)];
        v.verschieden += anzahl[static_cast<size_t>(z)] > 0 ? 1 : 0;
    }
    return v;
}

GleicheTipps gleicheTippsSuchen(int spielArt, QByteArrayView inhalt, const std::function<bool(qint64)>& abbrechen)
{
    // One pass instead of comparing every pair: a tip goes when its key is the
    // key of an earlier tip as that tip read when the comparison reached it (a
    // tip marked before reads "*"). Plain ascending tips are found by their rank
    // in a bit table, every other key by its bytes, so that the result follows
    // the character comparison.
    GleicheTipps g;
    const qint64 n = saetze(inhalt);
    g.weg.assign(static_cast<size_t>(n), false);
    const int m = core::hauptZahlen(spielArt);
    const int schluessel = 2 * m;
    const int hoechste = core::hoechsteZahl(spielArt);
    const auto& c = binome().c;
    // One bit per possible ascending tip, rounded up to whole 64-bit words: m = 6 and highest = 49
    // give C(49,6) = 13983816 bits.
    std::vector<quint64> bits((static_cast<size_t>(c[hoechste][m]) + 63) / 64, 0);
    std::unordered_set<std::string> andere;
    // The key a marked tip reads from then on: "*" followed by spaces, as long as a real key.
    std::string markiert(static_cast<size_t>(schluessel), ' ');
    markiert[0] = '*';

    // The rank of a plain key (m two-digit numbers 1..highest, ascending), or -1.
    const auto rang = [&](const char* p) -> qint64 {
        qint64 r = 0;
        int vorher = 0;
        for (int k = 0; k < m; ++k) {
            const char a = p[2 * k], b = p[2 * k + 1];
            if (a < '0' || a > '9' || b < '0' || b > '9')
                return -1;
            const int z = (a - '0') * 10 + (b - '0');
            if (z <= vorher || z > hoechste)
                return -1;
            // Summing C(z-1, k+1) over the positions gives each ascending set its own rank from 0
            // to C(highest,m)-1. With m = 2, tip 01 02 gives C(0,1)+C(1,2) = 0, and tip 01 03
            // gives C(0,1)+C(2,2) = 1.
            r += c[z - 1][k + 1];
            vorher = z;
        }
        return r;
    };
    const auto bekannt = [&](const char* p, qint64 r) {
        if (r >= 0)
            return (bits[static_cast<size_t>(r >> 6)] >> (r & 63)) & 1u;
        return static_cast<quint64>(andere.count(std::string(p, static_cast<size_t>(schluessel))));
    };

    const char* p = inhalt.data();
    qint64 i = 0;
    for (; i < n; ++i, p += L) {
        // The abort check comes before record i is handled, so record i stays unexamined in this
        // loop.
        if (abbrechen && abbrechen(i + 1)) {
            g.abgebrochen = true;
            break;
        }
        if (satzGeloescht(QByteArrayView(p, L))) {
            // A deleted record's key is remembered by its bytes, so a later tip reading the same
            // characters counts as equal to it.
            andere.insert(std::string(p, static_cast<size_t>(schluessel)));
            continue;
        }
        const qint64 r = rang(p);
        if (bekannt(p, r)) {
            g.weg[static_cast<size_t>(i)] = true;
            ++g.anzahl;
            // The marked tip now reads as markiert, so that key is recorded instead of the tip's
            // own.
            andere.insert(markiert);
        } else if (r >= 0) {
            bits[static_cast<size_t>(r >> 6)] |= quint64(1) << (r & 63);
        } else {
            andere.insert(std::string(p, static_cast<size_t>(schluessel)));
        }
    }
    // Stopped: the later equals of the tips passed so far still go.
    for (; i < n; ++i, p += L) {
        if (satzGeloescht(QByteArrayView(p, L)))
            continue;
        if (bekannt(p, rang(p))) {
            g.weg[static_cast<size_t>(i)] = true;
            ++g.anzahl;
        }
    }
    return g;
}

Ersetzen zahlErsetzen(int spielArt, QByteArray& inhalt, int alt, int neu, const std::function<bool(qint64)>& abbrechen)
{
    Ersetzen e;
    const qint64 n = saetze(inhalt);
    const int m = core::hauptZahlen(spielArt);
    for (qint64 i = 0; i < n; ++i) {
        if (abbrechen && abbrechen(i + 1)) {
            e.abgebrochen = true;
            break;
        }
        const QByteArrayView s = satz(inhalt, i);
        std::array<int, 8> t{};
        for (int k = 1; k <= 7; ++k)
            t[k] = feld(s, k);
        // With a Zusatzzahl, field 7 is ignored and written back as 0.
        if (core::hatZusatzzahl(spielArt))
            t[7] = 0;
        int stelle = 0;
        bool hatNeu = false;
        for (int k = 1; k <= m; ++k) {
            // Only the first occurrence of alt is replaced. A tip that already holds neu is left
            // alone, since it would then hold that number twice.
            if (stelle == 0 && t[k] == alt)
                stelle = k;
            hatNeu = hatNeu || t[k] == neu;
        }
        if (stelle == 0 || hatNeu)
            continue;
        t[stelle] = neu;
        hauptzahlenSortieren(t, m);
        core::GameRecord r;
        for (int k = 1; k <= 7; ++k)
            r.setZahl(k, t[k]);
        // The record is overwritten in place at offset i*L.
        inhalt.replace(i * L, L, r.gameTip);
        ++e.geaendert;
    }
    return e;
}

core::GameRecord tippSatz(int spielArt, std::array<int, 8> boxen)
{
    const int m = core::hauptZahlen(spielArt);
    hauptzahlenSortieren(boxen, m);
    if (core::tippNurHauptzahlen(spielArt))
        boxen[7] = 0;
    core::GameRecord r;
    for (int k = 1; k <= 7; ++k)
        r.setZahl(k, std::clamp(boxen[k], 0, 99));
    return r;
}

// Returns the first invalid box, counted from 1, or 0 when the tip is valid; main numbers 3, 3
// return 2. With stars, boxes 6 and 7 must lie in 1..12, and box 7 must be greater than box 6.
int tippPruefen(int spielArt, const std::array<int, 8>& b)
{
    const int m = core::hauptZahlen(spielArt);
    const int hoechste = core::hoechsteZahl(spielArt);
    for (int k = 1; k <= m; ++k) {
        if (b[k] < 1 || b[k] > hoechste)
            return k;
        for (int j = 1; j < k; ++j)
            if (b[j] == b[k])
                return k;
    }
    if (core::hatSterne(spielArt)) {
        if (b[6] < 1 || b[6] > 12)
            return 6;
        if (b[7] < 1 || b[7] > 12 || b[7] <= b[6])
            return 7;
    } else if (core::hatTraumzahl(spielArt)) {
        if (b[7] < 1 || b[7] > 5)
            return 7;
    }
    return 0;
}

qint64 spielOhneGeloeschteSchreiben(const QString& pfad, QByteArrayView inhalt, const std::vector<bool>* weg,
                                    QString* fehler)
{
    core::SpielDateiSchreiber s(pfad);
    const qint64 n = saetze(inhalt);
    for (qint64 i = 0; i < n && s.offen(); ++i) {
        // A weg shorter than the record count leaves the remaining records unmarked. The loop
        // stops once the writer is no longer open.
        if (weg && static_cast<size_t>(i) < weg->size() && (*weg)[static_cast<size_t>(i)])
            continue;
        const QByteArrayView r = satz(inhalt, i);
        if (!satzGeloescht(r))
            s.schreiben(r);
    }
    // The count is read before closing; it is returned only when closing succeeds, otherwise -1.
    const qint64 geschrieben = s.geschrieben();
    if (!s.abschliessen(fehler))
        return -1;
    return geschrieben;
}

bool spieleVerbinden(const QStringList& quellen, const QString& ziel, QString* fehler)
{
    std::vector<std::unique_ptr<core::SpielDatei>> dateien;
    for (const QString& q : quellen) {
        // Every source is opened before the writer exists. The first one that fails ends the join,
        // with its message in fehler.
        dateien.push_back(std::make_unique<core::SpielDatei>());
        if (!dateien.back()->oeffnen(q, fehler))
            return false;
    }
    core::SpielDateiSchreiber s(ziel);
    for (auto& d : dateien) {
        const auto ende = d->fuerJedenBlock([&s](qint64, const char* saetze, qint64 anzahl) {
            s.bloecke(QByteArrayView(saetze, anzahl * core::kGameRecordLaenge));
            // Returning false once the writer has closed stops the block pass over this source.
            return s.offen();
        });
        // A source that cannot be read to its end makes no shorter game: the
        // old target stays (the writer drops its work file).
        if (ende == core::SpielDatei::Durchgang::Lesefehler) {
            if (fehler)
                *fehler = d->leseFehler();
            return false;
        }
    }
    return s.abschliessen(fehler);
}

} // namespace games
