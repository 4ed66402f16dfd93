/*
 * Builds, reads and applies systems, which are files of fixed records holding pool positions as
 * two-digit fields. systemBauen writes either every t-of-n row or a guarantee cover.
 * systemAnwenden, garantieSpiel and zufallsTipps turn positions or random draws into tips, which a
 * TippLauf writes through an ArbeitsSchreiber. reduzieren filters a work file into a reduction
 * file that reduktionUebernehmen renames over it, and spielAusArbeit and spielInArbeit convert
 * between work files and saved games. Each run keeps the first kListenZeilen records, widened to
 * 14 bytes, in `erste` for the list. A run that fails, or for most, one that is cancelled, leaves
 * an empty work file and an empty list.
 */
#include "systems/systeme.h"

#include "systems/abdeckung.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/records.h"
#include "core/restdateien.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/schreibrechte.h"
#include "core/spieldatei.h"
#include "core/zufall.h"
#include "pool/filterengine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace systems {

namespace {

// At 12-byte records one block is 768 KiB; systemBauen writes this many rows at a time and
// arbeitsTippLoeschen copies this many.
constexpr qint64 kBlockZeilen = 65536;
// spielAusArbeit's block is one MiB of 14-byte game records, i.e. 74898 records.
constexpr qint64 kMegabyte = qint64{1} << 20;
// It is also the block size in which systemAnwenden, reduzieren and spielInArbeit read, so
// progress comes once per block.
constexpr qint64 kMeldeAlle = 16384; // rows between two progress calls

// "00".."99" for the numbers 0..99.
struct Ziffern {
    char t[100][2];
};
// Built at compile time, so that writing a number is one two-byte copy: 7 becomes "07", 45 becomes
// "45".
constexpr Ziffern kZiffern = [] {
    Ziffern z{};
    for (int i = 0; i < 100; ++i) {
        z.t[i][0] = static_cast<char>('0' + i / 10);
        z.t[i][1] = static_cast<char>('0' + i % 10);
    }
    return z;
}();

inline int feld(const char* p)
{
    // A two-character field read by its leading digits after blanks.
    const char a = p[0], b = p[1];
    // "45" reads 45, "7x" reads 7, " 7" reads 7, and "  " or anything else reads 0. The result is
    // always 0..99, which keeps zahlDa and sternDa indexes in range.
    if (a >= '0' && a <= '9')
        return (b >= '0' && b <= '9') ? (a - '0') * 10 + (b - '0') : a - '0';
    if (a == ' ' && b >= '0' && b <= '9')
        return b - '0';
    return 0;
}

// A record of a saved game marked deleted: "*" among blanks.
bool geloescht(const char* z)
{
    int sterne = 0;
    // The first 14 bytes must be blanks with exactly one '*'. Two stars, or any digit, mean a live
    // record.
    for (int i = 0; i < 14; ++i) {
        if (z[i] == '*')
            ++sterne;
        else if (z[i] != ' ')
            return false;
    }
    return sterne == 1;
}

// A record added to the tip list's records, 12-byte tips padded to 14.
void listenSatz(QByteArray& erste, const char* satz, int satzLaenge)
{
    erste.append(satz, satzLaenge);
    // Other lengths are taken as they are, so every list record is 14 bytes wide.
    if (satzLaenge == 12)
        erste.append("00", 2);
}

QString nichtGeoeffnet(const QString& pfad, const QString& grund = {})
{
    const QString text = QStringLiteral("Die Datei '%1' kann nicht geöffnet werden ").arg(QDir::toNativeSeparators(pfad));
    return grund.isEmpty() ? text : text + QStringLiteral("(%1) ").arg(grund);
}

// A file that ends before its size says (a damaged disk, another program shortening it).
QString nichtGelesen(const QString& pfad)
{
    return QStringLiteral("Die Datei '%1' kann nicht gelesen werden ").arg(QDir::toNativeSeparators(pfad));
}

// With the reason, so that a full disk is named as such.
QString nichtGeschrieben(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2 ").arg(QDir::toNativeSeparators(pfad), grund);
}

// Why the work file `pfad` did not open for writing (`fehler`): the file the
// user may not write, or, where there is none yet, the folder that takes no
// new one, named with its owner.
QString nichtGeoeffnetGrund(const QString& pfad, QFileDevice::FileError fehler)
{
    QString grund;
    // The file's own write right is checked first. Only a file that does not exist yet leads on to
    // the folder check.
    if (!core::schreibbar(pfad, &grund))
        return grund;
    if (!QFileInfo::exists(pfad)) {
        const QString ordner = QFileInfo(pfad).absolutePath();
        // errno is read straight after access, before any other call can change it.
        const int e = ::access(QFile::encodeName(ordner).constData(), W_OK | X_OK) == 0 ? 0 : errno;
        if (core::schreibenVerwehrt(e))
            return core::ordnerSchutzText(ordner, e);
    }
    return core::dateiFehlerText(fehler);
}

// After a failed write or flush of `datei`.
QString nichtGeschrieben(const QString& pfad, const QFileDevice& datei)
{
    return nichtGeschrieben(pfad, core::schreibFehlerText(datei));
}

// After a failed open, write or rename of the work file, before verwerfen().
QString nichtGeschrieben(const QString& pfad, const core::ErsatzDatei& datei)
{
    return nichtGeschrieben(pfad, datei.fehlerText());
}

} // namespace

QString systemName(int n, int k)
{
    // The size through the mask "00", then the guarantee as plain digits, the same layout
    // fremdName uses after its prefix.
    return core::formatMaske(n, QStringLiteral("00")) + QString::number(k);
}

QString garantieRelativ(bool euro, const QString& name)
{
    // Paths relative to the data folder: EuroMillionen systems live in the EU subfolder with
    // ".ega", the others with ".gar".
    return euro ? QStringLiteral("/Garantie/EU/") + name + QStringLiteral(".ega")
                : QStringLiteral("/Garantie/") + name + QStringLiteral(".gar");
}

QStringList ordnerNamen(const QString& ordner, const QString& muster)
{
    QStringList out;
    const QStringList dateien = QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
    for (const QString& d : dateien)
        if (!core::keinListenEintrag(d)) // the pattern also takes "AT_124-527.frd.grjkMT"
            out.append(d.left(d.indexOf(QLatin1Char('.'))));
    return out;
}

qint64 systemZeilen(const QString& pfad)
{
    const QFileInfo fi(pfad);
    // A trailing partial record is not counted; a missing path or a folder counts 0.
    return fi.isFile() ? fi.size() / kSystemSatz : 0;
}

QString fremdGroesseText(const QString& name)
{
    // After the three-character prefix come the two size digits: "AT_124-507" gives "12".
    return name.mid(3, 2);
}

bool fremdSystemPasst(const QString& name, const QString& praefix, int n)
{
    // An empty prefix never matches. "AT_124-507" fits prefix "AT_" with n 12 only.
    return !praefix.isEmpty() && name.left(3) == praefix && core::wertVon(fremdGroesseText(name)) == n;
}

QStringList fremdSysteme(const QString& fremdOrdner, const QString& praefix, int n)
{
    QStringList out;
    for (const QString& name : ordnerNamen(fremdOrdner, QStringLiteral("*.frd*")))
        if (fremdSystemPasst(name, praefix, n))
            out.append(name);
    return out;
}

std::array<int, 6> systemZeile(const char* satz, int felder)
{
    std::array<int, 6> p{};
    // Fields past `felder`, and past six, stay 0.
    for (int f = 0; f < felder && f < 6; ++f)
        p[f] = feld(satz + 2 * f);
    return p;
}

bool garantieZeilen(int n, int t, int k, QByteArray& zeilen, const std::function<bool(qint64, qint64)>& fortschritt)
{
    zeilen.clear();
    GuaranteeCover cover(n, t, k);
    char satz[kSystemSatz];
    // The record starts as blanks. Each row overwrites only its first 2*t bytes, and t is fixed
    // for the run, so the tail stays blank.
    std::memset(satz, ' ', sizeof satz);
    GuaranteeCover::AllesZulassen alle;
    const auto genommen = [&](const GuaranteeCover::Zeile& z) {
        for (int i = 0; i < t; ++i)
            std::memcpy(satz + 2 * i, kZiffern.t[z[i]], 2);
        zeilen.append(satz, kSystemSatz);
    };
    // systemBauen reads a false result as a cancel through `fortschritt`.
    return cover.laufenMit(alle, genommen, fortschritt);
}

BauErgebnis systemBauen(int n, int t, int k, const QString& pfad, QString* fehler,
                        const std::function<bool(qint64, qint64)>& fortschritt)
{
    // Fields hold two digits, so n stops at 99. With k == t and n < t no row exists, and an empty
    // system is committed.
    if (k < 1 || k > t || t < 1 || t > 6 || n > 99)
        return BauErgebnis::NichtMoeglich;
    // The cover is computed in memory first: a cancel there leaves nothing on disk.
    QByteArray gedeckt;
    if (k < t && !garantieZeilen(n, t, k, gedeckt, fortschritt))
        return BauErgebnis::Abgebrochen;
    // Through the safe writer's work file, which gets the system's name only
    // at the end: a kill or a failure at any moment leaves no partial system behind.
    core::ErsatzDatei datei(pfad);
    if (!datei.oeffnen()) {
        if (fehler)
            *fehler = nichtGeschrieben(pfad, datei);
        return BauErgebnis::Fehler;
    }
    // With k == t every t-subset of 1..n is written in ascending order. For n 5, t 3 that is 123,
    // 124, 125, 134, 135, 145, 234, 235, 245, 345, which is C(5,3) = 10 rows.
    bool ok = true;
    bool abgebrochen = false;
    if (k < t) {
        ok = datei.write(gedeckt) == gedeckt.size();
    } else if (n >= t) {
        std::array<int, 6> c{};
        char zeile[kSystemSatz];
        std::memset(zeile, ' ', sizeof zeile);
        // The first prefix is 1..t; its last field is overwritten by each v of the inner loop.
        for (int i = 0; i < t; ++i) {
            c[i] = i + 1;
            std::memcpy(zeile + 2 * i, kZiffern.t[c[i]], 2);
        }
        QByteArray puffer;
        puffer.resize(kBlockZeilen * kSystemSatz);
        char* ziel0 = puffer.data();
        qint64 imPuffer = 0, zeilen = 0;
        const int letzte = t - 1;
        while (ok && !abgebrochen) {
            // The rows of this prefix differ in the last field only.
            for (int v = c[letzte]; v <= n; ++v) {
                char* ziel = ziel0 + imPuffer * kSystemSatz;
                std::memcpy(ziel, zeile, kSystemSatz);
                std::memcpy(ziel + 2 * letzte, kZiffern.t[v], 2);
                ++zeilen;
                // A full buffer is written at once, and the progress call comes only here, so a
                // cancel is noticed once per 65536 rows at most.
                if (++imPuffer == kBlockZeilen) {
                    ok = datei.write(puffer.constData(), imPuffer * kSystemSatz) == imPuffer * kSystemSatz;
                    imPuffer = 0;
                    if (!ok)
                        break;
                    if (fortschritt && !fortschritt(zeilen, zeilen)) {
                        abgebrochen = true;
                        break;
                    }
                }
            }
            // Next prefix in lexicographic order.
            int i = t - 2;
            // The rightmost field below its maximum n-t+1+i moves up, and the fields after it
            // restart just above it. With n 5, t 3 and prefix 1 4, field 1 is at its maximum 4, so
            // field 0 goes to 2 and the next prefix is 2 3. With t 1, i starts at -1 and the loop
            // ends after one pass.
            while (i >= 0 && c[i] == n - t + 1 + i)
                --i;
            if (i < 0)
                break;
            ++c[i];
            std::memcpy(zeile + 2 * i, kZiffern.t[c[i]], 2);
            for (int j = i + 1; j < t; ++j) {
                c[j] = c[j - 1] + 1;
                std::memcpy(zeile + 2 * j, kZiffern.t[c[j]], 2);
            }
        }
        // The rest of a partly filled buffer is written once all prefixes are done.
        if (ok && !abgebrochen && imPuffer > 0)
            ok = datei.write(puffer.constData(), imPuffer * kSystemSatz) == imPuffer * kSystemSatz;
    }
    if (abgebrochen)
        return BauErgebnis::Abgebrochen; // the work file goes with `datei`
    if (!ok || !datei.festschreiben()) {
        if (fehler)
            *fehler = nichtGeschrieben(pfad, datei);
        return BauErgebnis::Fehler;
    }
    return BauErgebnis::Gebaut;
}

// --- star pairs -------------------------------------------------------------

SternPaare::SternPaare(std::vector<int> sterne) : sterne_(std::move(sterne))
{
    // Sorted so that each pair reads smaller star first; twelve stars give 66 pairs of four
    // characters.
    std::sort(sterne_.begin(), sterne_.end());
    fuellen();
}

void SternPaare::fuellen()
{
    paare_.clear();
    for (size_t i = 0; i < sterne_.size(); ++i)
        for (size_t j = i + 1; j < sterne_.size(); ++j) {
            QByteArray p(4, '0');
            // Clamped so that the table index stays in 0..99.
            std::memcpy(p.data(), kZiffern.t[std::clamp(sterne_[i], 0, 99)], 2);
            std::memcpy(p.data() + 2, kZiffern.t[std::clamp(sterne_[j], 0, 99)], 2);
            paare_.push_back(p);
        }
}

// Pairs are drawn without repeats until all are used, then the set is refilled, so each pair comes
// once per round. Fewer than two stars give "0000".
QByteArray SternPaare::ziehen()
{
    if (paare_.empty())
        return QByteArray("0000");
    // The minimum keeps the index inside the list should the random value times the count reach
    // the count.
    const int s = std::min(static_cast<int>(paare_.size() * core::zufallsWert()), anzahl() - 1);
    QByteArray p = paare_[s];
    paare_.erase(paare_.begin() + s);
    if (paare_.empty())
        fuellen();
    return p;
}

// --- work files -------------------------------------------------------------

ArbeitsSchreiber::ArbeitsSchreiber(const QString& pfad, int satzLaenge)
    : datei_(pfad), saetze_(datei_, satzLaenge, [pfad](const QFileDevice& d) { return nichtGeschrieben(pfad, d); })
{
    // The open failure, with its reason from nichtGeoeffnetGrund, goes into saetze_. abschliessen
    // later hands it out through grund().
    if (!datei_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        saetze_.scheitern(nichtGeschrieben(pfad, nichtGeoeffnetGrund(pfad, datei_.error())));
}

ArbeitsSchreiber::~ArbeitsSchreiber()
{
    // A writer not finished by its owner is finished here, so its records are flushed and the file
    // is closed.
    if (!fertig_)
        abschliessen();
}

// Only the first call flushes and closes; later calls report the same outcome again. The flush
// runs only when saetze_.leeren() succeeded, so the first failure stays the one reported.
bool ArbeitsSchreiber::abschliessen(QString* fehler)
{
    if (!fertig_) {
        fertig_ = true;
        if (saetze_.leeren() && !datei_.flush())
            saetze_.scheitern(nichtGeschrieben(datei_.fileName(), datei_));
        datei_.close();
    }
    if (!saetze_.ok() && fehler)
        *fehler = saetze_.grund();
    return saetze_.ok();
}

qint64 arbeitsTipps(const QString& pfad, int satzLaenge)
{
    const QFileInfo fi(pfad);
    // A zero record length counts 0 rather than dividing by it.
    return fi.isFile() && satzLaenge > 0 ? fi.size() / satzLaenge : 0;
}

QByteArray arbeitsBlock(const QString& pfad, int satzLaenge, qint64 ab, qint64 wieviele)
{
    QFile f(pfad);
    if (wieviele <= 0 || !f.open(QIODevice::ReadOnly) || !f.seek(ab * satzLaenge))
        return {};
    QByteArray d = f.read(wieviele * satzLaenge);
    // A short read at the file's end is cut to whole records: 30 bytes at length 12 give 24.
    d.truncate(d.size() - d.size() % satzLaenge);
    return d;
}

QByteArray listenBlock(const QString& pfad, int satzLaenge, qint64 ab, qint64 wieviele)
{
    const QByteArray d = arbeitsBlock(pfad, satzLaenge, ab, wieviele);
    // 12-byte records are widened with "00" to the list's 14; other lengths pass unchanged.
    if (satzLaenge != 12)
        return d;
    QByteArray breit;
    breit.reserve(d.size() / 12 * 14);
    for (qsizetype i = 0; i < d.size(); i += 12)
        listenSatz(breit, d.constData() + i, 12);
    return breit;
}

// Copies every record of `ein`, from its current position, except record t (counted from 1), into
// the replacing file. A t outside 1..gesamt copies all records; a trailing partial record is
// dropped.
bool arbeitsTippLoeschen(QIODevice& ein, const QString& pfad, int satzLaenge, qint64 t, QString* fehler)
{
    core::ErsatzDatei aus(pfad);
    if (!aus.oeffnen()) {
        if (fehler)
            *fehler = nichtGeschrieben(pfad, aus);
        return false;
    }
    const qint64 gesamt = ein.size() / satzLaenge;
    qint64 r = 0;
    bool ok = true;
    bool gelesen = true;
    while (ok && r < gesamt) {
        const qint64 n = std::min(kBlockZeilen, gesamt - r);
        QByteArray d = ein.read(n * satzLaenge);
        if (d.size() != n * satzLaenge) {
            ok = gelesen = false;
            break;
        }
        // With t 70000 the first block (records 0..65535) is copied whole, and in the second,
        // which starts at 65536, record offset 4463 is removed.
        if (t - 1 >= r && t - 1 < r + n)
            d.remove((t - 1 - r) * satzLaenge, satzLaenge);
        ok = aus.write(d) == d.size();
        r += n;
    }
    // The replacement takes the path's place only if every block was read and written.
    ok = ok && aus.festschreiben();
    if (!ok && fehler)
        *fehler = gelesen ? nichtGeschrieben(pfad, aus) : nichtGelesen(pfad);
    return ok; // a work file left after a failure goes with `aus`
}

bool arbeitsTippLoeschen(const QString& pfad, int satzLaenge, qint64 t, QString* fehler)
{
    QFile ein(pfad);
    if (!ein.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = nichtGeoeffnet(pfad);
        return false;
    }
    return arbeitsTippLoeschen(ein, pfad, satzLaenge, t, fehler);
}

namespace {

// One tip as a work file record: its numbers, then for EuroMillionen a star
// pair and for EuroDreams the empty dream number; written, and among the first
// lines kept for the list (12-byte records padded to 14).
void tippSchreiben(ArbeitsSchreiber& aus, char* satz, const int* x, int felder, int satzLaenge,
                   std::optional<SternPaare>& sterne, QByteArray& erste, qint64& tipps)
{
    // The record buffer is reused. Bytes after the fields keep what TippLauf put there, which is
    // '0', so a 12-byte six-field tip is just its fields.
    for (int f = 0; f < felder; ++f)
        std::memcpy(satz + 2 * f, kZiffern.t[std::clamp(x[f], 0, 99)], 2);
    // 14-byte records: five fields are followed by a star pair at bytes 10..13, and anything else
    // gets "00" at bytes 12..13.
    if (satzLaenge == 14) {
        if (felder == 5) {
            const QByteArray paar = sterne ? sterne->ziehen() : QByteArray("0000");
            std::memcpy(satz + 10, paar.constData(), 4);
        } else {
            satz[12] = '0';
            satz[13] = '0';
        }
    }
    aus.schreiben(satz);
    if (tipps < kListenZeilen)
        listenSatz(erste, satz, satzLaenge);
    ++tipps;
}

// Nothing of a refused, failed or cancelled run remains: the work file is
// left empty and so is the list.
void arbeitVerwerfen(const QString& arbeitPfad, qint64& tipps, QByteArray& erste)
{
    QFile leer(arbeitPfad);
    // The file is truncated rather than removed; if it does not open, only the counters and list
    // are reset.
    if (leer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        leer.close();
    tipps = 0;
    erste.clear();
}

// Whether a work file writer opened; if not, why is in `fehler`.
bool bereit(ArbeitsSchreiber& aus, QString& fehler)
{
    if (aus.offen())
        return true;
    // abschliessen copies the writer's failure reason into `fehler`.
    aus.abschliessen(&fehler);
    return false;
}

// A tip of up to six numbers in ascending order.
void tippSortieren(int* x, int felder)
{
    // An insertion sort, enough for at most six values.
    for (int i = 1; i < felder; ++i)
        for (int j = i; j > 0 && x[j - 1] > x[j]; --j)
            std::swap(x[j - 1], x[j]);
}

// Whether the pool is exactly 1..n: each position is its own number.
bool einsBisN(const std::vector<int>& pool)
{
    // {1,2,3} passes, {1,3,4} does not; an empty pool passes.
    for (size_t p = 0; p < pool.size(); ++p)
        if (pool[p] != static_cast<int>(p) + 1)
            return false;
    return true;
}

// Whether every row of positions holds six "0#" fields of 1..n, strictly
// ascending: digits only, so that the fields compare as their text.
bool zeilenAufsteigend(const char* z, qint64 zeilen, int n)
{
    // Each byte is checked in parallel: '0'..'9' are 0x30..0x39. Adding 6 keeps the high nibble 3,
    // while ':' (0x3A) becomes 0x40 and '/' has nibble 2, so both set bits in fehler.
    constexpr std::uint64_t kDrei = 0x3030303030303030ULL, kOben = 0xF0F0F0F0F0F0F0F0ULL, kSechs = 0x0606060606060606ULL;
    // Fields as big-endian 16-bit values: "01" < "02" < ... < "99".
    const auto wert = [](const char* f) {
        return static_cast<unsigned>(static_cast<unsigned char>(f[0])) << 8 | static_cast<unsigned char>(f[1]);
    };
    const char hoch[2] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    const unsigned grenze = wert(hoch), null = wert("00");
    std::uint64_t fehler = 0;
    for (qint64 r = 0; r < zeilen; ++r, z += kSystemSatz) {
        std::uint64_t a, b;
        std::memcpy(&a, z, 8);
        // The two words overlap at bytes 4..7 and together cover all twelve bytes of the record.
        std::memcpy(&b, z + 4, 8);
        // A digit has the high nibble 3 and keeps it when 6 is added.
        fehler |= ((a & kOben) ^ kDrei) | (((a + kSechs) & kOben) ^ kDrei);
        fehler |= ((b & kOben) ^ kDrei) | (((b + kSechs) & kOben) ^ kDrei);
        const unsigned w0 = wert(z), w1 = wert(z + 2), w2 = wert(z + 4), w3 = wert(z + 6), w4 = wert(z + 8),
                       w5 = wert(z + 10);
        // The first field must be above "00", each field above the one before, and the last at
        // most n's two digits. With n 45, "01 02 03 04 05 45" passes and a last field "46" fails.
        // Any bad row fails the whole block.
        fehler |= static_cast<std::uint64_t>((w0 <= null) | (w1 <= w0) | (w2 <= w1) | (w3 <= w2) | (w4 <= w3) |
                                             (w5 <= w4) | (w5 > grenze));
    }
    return fehler == 0;
}

// The play numbers by pool position (1 and on).
std::vector<int> zahlenNachPosition(const std::vector<int>& pool)
{
    // Index 0 stays unused: pool {3,8,11} gives {0,3,8,11}, so position 2 plays 8.
    std::vector<int> zahl(pool.size() + 1, 0);
    for (size_t p = 1; p <= pool.size(); ++p)
        zahl[p] = std::clamp(pool[p - 1], 0, 99);
    return zahl;
}

// One run writing tips to a work file: the tip's size, the star pairs of
// EuroMillionen, the filter's counters and the record being written.
class TippLauf {
public:
    // Fields are clamped to 1..6. Star pairs are drawn only for 14-byte records with five fields
    // and stars given, and the filter is prepared once for the whole run. `a` is held by reference
    // and must outlive the run.
    TippLauf(const QString& arbeitPfad, const Anwendung& a)
        : aus(arbeitPfad, a.satzLaenge), felder(std::clamp(a.felder, 1, 6)), a_(a),
          sterne_(a.satzLaenge == 14 && felder == 5 && !a.sterne.empty() ? std::optional<SternPaare>(std::in_place, a.sterne)
                                                                         : std::nullopt)
    {
        if (a.mitFilter)
            filter_.emplace(a.filter);
        std::memset(satz_, '0', sizeof satz_);
    }

    // Whether the filter, when one is set, drops the ascending tip `x`.
    bool gefiltert(const int* x)
    {
        if (!filter_)
            return false;
        // Slot 0 of tipp_ is unused; slots past `felder` keep their initial 0 because `felder`
        // never changes.
        for (int f = 0; f < felder; ++f)
            tipp_[f + 1] = static_cast<std::int16_t>(x[f]);
        return !filter_->nimmt(tipp_);
    }

    void schreiben(const int* x, QByteArray& erste, qint64& tipps)
    {
        tippSchreiben(aus, satz_, x, felder, a_.satzLaenge, sterne_, erste, tipps);
    }

    ArbeitsSchreiber aus;
    const int felder;

private:
    const Anwendung& a_;
    std::optional<SternPaare> sterne_;
    std::optional<pool::VorbereiteterFilter> filter_;
    std::array<std::int16_t, 7> tipp_{};
    char satz_[14];
};

} // namespace

// --- applying a system ----------------------------------------------------------

Ergebnis systemAnwenden(const QString& systemPfad, const Anwendung& a, const QString& arbeitPfad,
                        const std::function<bool(qint64, qint64)>& fortschritt)
{
    Ergebnis e;
    // The work file is opened, and truncated, before the system file, so a work file that cannot
    // be written is the error reported.
    TippLauf lauf(arbeitPfad, a);
    if (!bereit(lauf.aus, e.fehler))
        return e;
    QFile sys(systemPfad);
    QString grund;
    if (!core::lesenOeffnen(sys, &grund)) {
        e.fehler = nichtGeoeffnet(systemPfad, grund);
        // The writer is closed, leaving the work file empty.
        lauf.aus.abschliessen();
        return e;
    }
    const int n = static_cast<int>(a.pool.size());
    const int felder = lauf.felder;
    const std::vector<int> zahl = zahlenNachPosition(a.pool);
    // A trailing partial record of the system is ignored.
    const qint64 zeilenGesamt = sys.size() / kSystemSatz;
    e.erste.reserve(std::min<qint64>(zeilenGesamt, kListenZeilen) * 14);
    // The pool 1..n without filter: a block of ascending rows is its tips as they stand.
    const bool wieZeilen =
        felder == 6 && !a.mitFilter && n <= 99 && einsBisN(a.pool) && (a.satzLaenge == 12 || a.satzLaenge == 14);
    std::vector<char> puffer(static_cast<size_t>(kMeldeAlle * kSystemSatz));
    char* const d = puffer.data();
    // For 14-byte records the Traumzahl field "00" stands ready.
    std::vector<char> tippBlock(wieZeilen && a.satzLaenge == 14 ? static_cast<size_t>(kMeldeAlle * 14) : 0, '0');
    bool fehlerhaft = false;
    while (e.zeilen < zeilenGesamt && !fehlerhaft && !e.abgebrochen) {
        const qint64 block = std::min(kMeldeAlle, zeilenGesamt - e.zeilen);
        if (sys.read(d, block * kSystemSatz) != block * kSystemSatz) {
            e.fehler = nichtGelesen(systemPfad);
            fehlerhaft = true;
            break;
        }
        if (wieZeilen && zeilenAufsteigend(d, block, n)) {
            const char* tipps = d;
            if (!tippBlock.empty()) {
                char* t = tippBlock.data();
                for (qint64 r = 0; r < block; ++r, t += 14)
                    std::memcpy(t, d + r * kSystemSatz, kSystemSatz);
                tipps = tippBlock.data();
            }
            // The whole checked block goes to the writer in one call.
            lauf.aus.bloecke(tipps, block);
            // The bound keeps `erste` to kListenZeilen records across blocks.
            for (qint64 r = 0; r < block && e.tipps + r < kListenZeilen; ++r)
                listenSatz(e.erste, tipps + r * a.satzLaenge, a.satzLaenge);
            e.tipps += block;
        } else {
            const char* z = d;
            for (qint64 r = 0; r < block; ++r, z += kSystemSatz) {
                int x[6];
                std::uint64_t gesehen = 0;
                for (int f = 0; f < felder; ++f) {
                    const int p = feld(z + 2 * f);
                    // A position must lie in 1..n and appear once per row; the bit mask `gesehen`
                    // marks those already seen. "03 03" fails on 3. The row number in the message
                    // counts from 1 over the whole file.
                    if (p < 1 || p > n || (gesehen >> p & 1U)) {
                        e.fehler = QStringLiteral("Das System '%1' ist fehlerhaft: Zeile %2 enthält die Position %3 "
                                                  "außerhalb von 1 bis %4 oder doppelt ")
                                       .arg(QFileInfo(systemPfad).fileName())
                                       .arg(e.zeilen + r + 1)
                                       .arg(p)
                                       .arg(n);
                        fehlerhaft = true;
                        break;
                    }
                    gesehen |= std::uint64_t{1} << p;
                    x[f] = zahl[p];
                }
                if (fehlerhaft)
                    break;
                // Rows of stored systems are ascending already; typed ones need sorting.
                tippSortieren(x, felder);
                // A tip the filter drops is not written, yet its row counts in e.zeilen.
                if (!lauf.gefiltert(x))
                    lauf.schreiben(x, e.erste, e.tipps);
            }
        }
        if (fehlerhaft)
            break;
        e.zeilen += block;
        // No progress call follows the last block. A false answer cancels after the current block.
        if (fortschritt && e.zeilen < zeilenGesamt && !fortschritt(e.zeilen, e.tipps))
            e.abgebrochen = true;
    }
    QString schreibFehler;
    // The writer is always closed; its error is reported only when no read or format error came
    // first.
    const bool geschrieben = lauf.aus.abschliessen(&schreibFehler);
    if (!fehlerhaft && !geschrieben) {
        e.fehler = schreibFehler;
        fehlerhaft = true;
    }
    if (fehlerhaft || e.abgebrochen)
        arbeitVerwerfen(arbeitPfad, e.tipps, e.erste);
    return e;
}

Ergebnis garantieSpiel(const Anwendung& a, int k, const QString& arbeitPfad,
                       const std::function<bool(qint64, qint64)>& fortschritt)
{
    Ergebnis e;
    TippLauf lauf(arbeitPfad, a);
    if (!bereit(lauf.aus, e.fehler))
        return e;
    const int felder = lauf.felder;
    const std::vector<int> zahl = zahlenNachPosition(a.pool);
    // The pool is ascending, so the tip of a row is too.
    const auto tippVon = [&](const GuaranteeCover::Zeile& z) {
        std::array<int, 6> x{};
        for (int f = 0; f < felder; ++f)
            x[f] = zahl[z[f]];
        return x;
    };

    // The cover runs over positions 1..pool size with `felder` per row; k is clamped into
    // 1..felder.
    GuaranteeCover cover(static_cast<int>(a.pool.size()), felder, std::clamp(k, 1, felder));
    const auto genommen = [&](const GuaranteeCover::Zeile& z) { lauf.schreiben(tippVon(z).data(), e.erste, e.tipps); };
    bool fertig = false;
    if (a.mitFilter) {
        // With a filter, the filter is the cover's admission test in place of AllesZulassen, so
        // the cover decides with it which rows to take.
        const auto zulassen = [&](const GuaranteeCover::Zeile& z) { return !lauf.gefiltert(tippVon(z).data()); };
        fertig = cover.laufenMit(zulassen, genommen, fortschritt);
    } else {
        GuaranteeCover::AllesZulassen alle;
        fertig = cover.laufenMit(alle, genommen, fortschritt);
    }
    // e.zeilen is the number of rows the cover examined, not the number written.
    e.zeilen = cover.untersucht();
    e.abgebrochen = !fertig;
    QString schreibFehler;
    if (!lauf.aus.abschliessen(&schreibFehler))
        e.fehler = schreibFehler;
    if (!e.fehler.isEmpty() || e.abgebrochen)
        arbeitVerwerfen(arbeitPfad, e.tipps, e.erste);
    return e;
}

// --- random tips ----------------------------------------------------------------

qint64 zufallsAnzahl(const QString& anzahlBox, const QString& einsatzBox, qint64 preisCent, bool euro)
{
    // A count typed in wins. For EuroMillionen only a count above 0 does; otherwise the stake
    // decides.
    const QString a = anzahlBox.trimmed();
    if (!a.isEmpty()) {
        const qint64 n = anzahlVon(a);
        if (!euro || n > 0)
            return n;
    }
    const auto cent = einsatzCentVon(einsatzBox);
    if (!cent || preisCent <= 0)
        return 0;
    // Whole tips only: 1000 cents at 120 cents each give 8.
    return *cent / preisCent;
}

ZufallsErgebnis zufallsTipps(const Anwendung& a, qint64 anzahl, const QString& arbeitPfad,
                             const std::function<bool(qint64)>& fortschritt, const std::function<qint64()>& uhrMs)
{
    ZufallsErgebnis e;
    TippLauf lauf(arbeitPfad, a);
    if (!bereit(lauf.aus, e.fehler))
        return e;
    QElapsedTimer stetig;
    stetig.start();
    // A test clock replaces the steady timer when given.
    const auto jetzt = [&]() -> qint64 { return uhrMs ? uhrMs() : stetig.elapsed(); };
    const int n = static_cast<int>(a.pool.size());
    const int felder = lauf.felder;
    int x[6] = {};
    qint64 schritte = 0;
    // With fewer distinct pool numbers than a tip needs no tip can ever be completed.
    std::vector<int> verschieden(a.pool);
    std::sort(verschieden.begin(), verschieden.end());
    verschieden.erase(std::unique(verschieden.begin(), verschieden.end()), verschieden.end());
    const qint64 ziel = static_cast<int>(verschieden.size()) >= felder ? anzahl : 0;
    for (qint64 t = 0; t < ziel && !e.abgebrochen && !e.zeitUeberschritten; ++t) {
        // The time limit counts from the start of each tip, not of the run.
        const qint64 beginn = jetzt();
        for (;;) {
            for (int i = 0; i < felder && !e.abgebrochen && !e.zeitUeberschritten; ++i) {
                for (;;) {
                    // Progress is asked every 4096 draws while drawing.
                    if (fortschritt && (++schritte & 4095) == 0 && !fortschritt(e.tipps)) {
                        e.abgebrochen = true;
                        break;
                    }
                    if (jetzt() - beginn >= kZufallsGrenzeMs) {
                        e.zeitUeberschritten = true;
                        break;
                    }
                    const int idx = std::min(static_cast<int>(n * core::zufallsWert()), n - 1);
                    const int z = a.pool[static_cast<size_t>(idx)];
                    bool neu = true;
                    // Values are compared, so a value repeated in the pool cannot enter one tip
                    // twice.
                    for (int j = 0; j < i; ++j)
                        neu = neu && x[j] != z;
                    if (neu) {
                        x[i] = z;
                        break;
                    }
                }
            }
            if (e.abgebrochen || e.zeitUeberschritten)
                break;
            tippSortieren(x, felder);
            // A tip the filter drops is redrawn from its first field.
            if (!lauf.gefiltert(x))
                break;
        }
        if (e.abgebrochen || e.zeitUeberschritten)
            break;
        lauf.schreiben(x, e.erste, e.tipps);
        // Progress is also asked after every 1024 written tips.
        if (fortschritt && (e.tipps & 1023) == 0 && !fortschritt(e.tipps))
            e.abgebrochen = true;
    }
    QString schreibFehler;
    // Only a write failure discards the result. Tips written before a cancel or a timeout stay in
    // the work file and the list.
    if (!lauf.aus.abschliessen(&schreibFehler)) {
        e.fehler = schreibFehler;
        arbeitVerwerfen(arbeitPfad, e.tipps, e.erste);
    }
    return e;
}

// --- reduction --------------------------------------------------------------------

Reduktion reduzieren(const QString& arbeitPfad, const QString& reduktionPfad, int satzLaenge, int felder,
                     const pool::FilterWerte& filter, const std::function<bool(qint64, qint64)>& fortschritt)
{
    Reduktion r;
    QFile ein(arbeitPfad);
    if (!ein.open(QIODevice::ReadOnly)) {
        r.fehler = nichtGeoeffnet(arbeitPfad);
        return r;
    }
    // The reduction goes to its own file; the work file is only read, so a failed or cancelled
    // reduction leaves it as it was.
    ArbeitsSchreiber aus(reduktionPfad, satzLaenge);
    if (!bereit(aus, r.fehler))
        return r;
    felder = std::clamp(felder, 1, 6);
    r.gesamt = ein.size() / satzLaenge;
    pool::VorbereiteterFilter vorbereitet(filter);
    std::array<std::int16_t, 7> tipp{};
    qint64 gelesen = 0;
    while (gelesen < r.gesamt) {
        const qint64 block = std::min(kMeldeAlle, r.gesamt - gelesen);
        const QByteArray d = ein.read(block * satzLaenge);
        if (d.size() != block * satzLaenge) {
            r.fehler = nichtGeoeffnet(arbeitPfad);
            break;
        }
        const char* z = d.constData();
        for (qint64 i = 0; i < block; ++i, z += satzLaenge) {
            // Slots past `felder` stay 0, as TippLauf's do.
            for (int f = 0; f < felder; ++f)
                tipp[f + 1] = static_cast<std::int16_t>(feld(z + 2 * f));
            if (!vorbereitet.nimmt(tipp))
                continue;
            aus.schreiben(z);
            if (r.behalten < kListenZeilen)
                listenSatz(r.erste, z, satzLaenge);
            ++r.behalten;
        }
        gelesen += block;
        // No progress call follows the last block; a false answer stops at once.
        if (fortschritt && gelesen < r.gesamt && !fortschritt(gelesen, r.behalten)) {
            r.abgebrochen = true;
            break;
        }
    }
    QString schreibFehler;
    // A read error already set is kept ahead of a write error.
    if (!aus.abschliessen(&schreibFehler) && r.fehler.isEmpty())
        r.fehler = schreibFehler;
    if (!r.fehler.isEmpty() || r.abgebrochen) {
        // Neither a partial reduction file nor its list survive.
        QFile::remove(reduktionPfad);
        r.behalten = 0;
        r.erste.clear();
    }
    return r;
}

bool reduktionUebernehmen(const QString& reduktionPfad, const QString& arbeitPfad, QString* fehler)
{
    std::error_code ec;
    // A missing reduction file is reported with the same message as a failed rename.
    if (!QFileInfo(reduktionPfad).isFile())
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    else
        std::filesystem::rename(reduktionPfad.toStdString(), arbeitPfad.toStdString(), ec);
    if (ec) {
        if (fehler)
            *fehler = QStringLiteral("Die Kürzung kann nicht übernommen werden: '%1' ist nicht ersetzbar ")
                          .arg(QDir::toNativeSeparators(arbeitPfad));
        return false;
    }
    return true;
}

// --- texts --------------------------------------------------------------------

QString tippZeile(const char* satz14, bool euro, bool mitFeld7)
{
    QString s;
    s.reserve(48);
    auto zwei = [&](int f) { s += QLatin1String(satz14 + 2 * f, 2); };
    // The count of main fields comes from the game profile of EuroMillionen or of Lotto6Aus45.
    const int felder =
        core::hauptZahlen(core::nummer(euro ? core::GameKind::EuroMillionen : core::GameKind::Lotto6Aus45));
    for (int f = 0; f < felder; ++f) {
        s += QLatin1String("  ");
        zwei(f);
    }
    // zwei(5) and zwei(6) read bytes 10..11 and 12..13: the star pair for EuroMillionen, otherwise
    // only the seventh field when asked for.
    if (euro) {
        s += QString(12, QLatin1Char(' '));
        zwei(5);
        s += QLatin1String("   ");
        zwei(6);
    } else if (mitFeld7) {
        s += QString(19, QLatin1Char(' '));
        zwei(6);
    }
    return s;
}

QString anzahlText(qint64 n)
{
    return core::formatMaske(static_cast<std::int64_t>(n), QStringLiteral("##,###,### "));
}

QString einsatzText(qint64 cent)
{
    // 123456 cents split into 1234 euros and 56 cents; the cents always show two digits, so 5
    // cents give ",05".
    const qint64 euro = cent / 100;
    const int rest = static_cast<int>(cent % 100);
    return core::formatMaske(static_cast<std::int64_t>(euro), QStringLiteral("##,###,##0")) + QLatin1Char(',') +
           QString::number(rest).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
}

qint64 anzahlVon(const QString& text)
{
    QString t = text;
    // Dots count as thousands separators: "1.000.000" reads 1000000.
    t.remove(QLatin1Char('.'));
    return core::wertVon(t);
}

qint64 preisCent(double preis)
{
    // Rounded, not cut: 1.15 times 100 is 114.99999999999999 in binary and must give 115.
    return static_cast<qint64>(std::llround(preis * 100.0));
}

std::optional<qint64> einsatzCentVon(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = core::dezimalVon(t, &ok);
    // Negative, unreadable or huge amounts give no value; 1e13 euros as cents still fits qint64.
    if (!ok || v < 0 || v > 1e13)
        return std::nullopt;
    // Rounded down to the cent, with a little room for the binary form of "0.1" and the like.
    return static_cast<qint64>(std::floor(v * 100.0 + 1e-6));
}

bool anzahlErlaubt(qint64 anzahl, int n)
{
    // A size without a known system size allows no positive count.
    return anzahl <= core::systemGroesse(n).value_or(0);
}

bool einsatzErlaubt(qint64 cent, int n, qint64 preisCent)
{
    // The stake may reach the price of the full system, not more.
    return cent <= core::systemGroesse(n).value_or(0) * preisCent;
}

QString spielNameBereinigen(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Only ASCII letters and digits pass, at most eight: "Mein Spiel_7!" gives "MeinSpie".
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            out += c;
        if (out.size() == 8)
            break;
    }
    return out;
}

// --- saving and loading ---------------------------------------------------------

bool spielAusArbeit(const QString& arbeitPfad, int satzLaenge, const QString& spielPfad,
                    const std::optional<std::vector<int>>& traumzahlen, QString* fehler)
{
    // The reasons are short: the caller puts them into its message about the game.
    const auto grund = [&](const QString& pfad, const char* was) {
        if (fehler)
            *fehler = QFileInfo(pfad).fileName() + QLatin1String(was);
    };
    QFile ein(arbeitPfad);
    if (!ein.open(QIODevice::ReadOnly)) {
        grund(arbeitPfad, " kann nicht gelesen werden");
        return false;
    }
    std::vector<int> wahl;
    // Only choices 1..5 are kept; with none left, all five are used.
    if (traumzahlen) {
        for (int z : *traumzahlen)
            if (z >= 1 && z <= 5)
                wahl.push_back(z);
        if (wahl.empty())
            wahl = {1, 2, 3, 4, 5};
    }
    // The writer's work file has a hidden name until it is complete, which no
    // list of saved games shows, so a kill leaves neither a half nor a stray game.
    core::SpielDateiSchreiber aus(spielPfad);
    const qint64 gesamt = ein.size() / satzLaenge;
    qint64 r = 0;
    bool lesefehler = false;
    // Blocks of 1 MB of game records; 12-byte tips land in records whose "00" stands ready.
    const qint64 proBlock = kMegabyte / 14;
    QByteArray eingabe(proBlock * satzLaenge, Qt::Uninitialized);
    // The block is filled with '0' once. 12-byte tips copied into it keep "00" at bytes 12..13
    // unless a dream number was drawn there in an earlier block.
    QByteArray block(proBlock * 14, '0');
    while (aus.offen() && r < gesamt) {
        const qint64 n = std::min(proBlock, gesamt - r);
        if (ein.read(eingabe.data(), n * satzLaenge) != n * satzLaenge) {
            lesefehler = true;
            break;
        }
        const char* z = eingabe.constData();
        char* satz = block.data();
        if (satzLaenge == 14) {
            // 14-byte records are copied whole, so a dream number they already hold is kept.
            std::memcpy(satz, z, static_cast<size_t>(n * 14));
        } else {
            for (qint64 i = 0; i < n; ++i, z += satzLaenge, satz += 14) {
                std::memcpy(satz, z, 12);
                if (traumzahlen) // a Traumzahl of the last block may stand there
                    satz[12] = satz[13] = '0';
            }
        }
        if (traumzahlen)
            for (satz = block.data(); satz < block.data() + n * 14; satz += 14)
                if (satz[12] == '0' && satz[13] == '0') {
                    const int x = wahl[static_cast<size_t>(core::zufallsZahl(0, static_cast<int>(wahl.size()) - 1))];
                    std::memcpy(satz + 12, kZiffern.t[x], 2);
                }
        aus.bloecke(QByteArrayView(block.constData(), n * 14));
        r += n;
    }
    if (lesefehler) {
        grund(arbeitPfad, " kann nicht gelesen werden");
        return false; // the writer's destructor drops the temporary file
    }
    // A writer that stopped being open ends the loop early and reports its failure here.
    return aus.abschliessen(fehler);
}

Geladen spielInArbeit(const QString& spielPfad, const QString& arbeitPfad, int satzLaenge, int felder, bool euro,
                      const std::function<bool(qint64)>& fortschritt)
{
    Geladen g;
    core::SpielDatei spiel;
    QString grund;
    if (!spiel.oeffnen(spielPfad, &grund)) {
        g.fehler = grund; // with the reason: a game the user may not read is there all the same
        return g;
    }
    ArbeitsSchreiber aus(arbeitPfad, satzLaenge);
    if (!bereit(aus, g.fehler))
        return g;
    // Indexed by field value, which feld keeps in 0..99.
    std::array<bool, 100> zahlDa{}, sternDa{};
    // Blocks of records; the progress between two blocks.
    const qint64 gesamt = spiel.anzahl();
    const auto ende = spiel.fuerJedenBlock(
        [&](qint64 n, const char* z, qint64 saetze) {
            for (qint64 i = 0; i < saetze; ++i, z += 14) {
                // Records marked deleted are skipped and count nowhere.
                if (geloescht(z))
                    continue;
                aus.schreiben(z);
                if (g.tipps < kListenZeilen)
                    g.erste.append(z, 14);
                ++g.tipps;
                for (int k = 1; k <= felder; ++k)
                    zahlDa[feld(z + 2 * (k - 1))] = true;
                if (euro) {
                    sternDa[feld(z + 10)] = true;
                    sternDa[feld(z + 12)] = true;
                }
            }
            // The lambda's result tells fuerJedenBlock whether to go on; without a callback it
            // always does.
            return !fortschritt || n + saetze > gesamt || fortschritt(g.tipps);
        },
        kMeldeAlle);
    // A game that cannot be read to its end leaves nothing, as a cancelled
    // load does, but says so: an empty list alone would pass for an empty game.
    const bool alle = ende == core::SpielDatei::Durchgang::Vollstaendig;
    QString schreibFehler;
    const bool geschrieben = aus.abschliessen(&schreibFehler);
    if (!alle || !geschrieben) {
        // A read error is named first, then a write error.
        if (ende == core::SpielDatei::Durchgang::Lesefehler)
            g.fehler = nichtGelesen(spielPfad);
        else if (!geschrieben)
            g.fehler = schreibFehler;
        // A pass that ended early with no error text was cancelled.
        g.abgebrochen = g.fehler.isEmpty();
        arbeitVerwerfen(arbeitPfad, g.tipps, g.erste);
        return g;
    }
    // Listed ascending from 1; 0, which blank fields read as, is never listed.
    for (int z = 1; z < 100; ++z) {
        if (zahlDa[z])
            g.zahlen.push_back(z);
        if (sternDa[z])
            g.sterne.push_back(z);
    }
    return g;
}

} // namespace systems
