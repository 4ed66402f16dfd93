/*
 * Sorts a tip into a prize class and quota slot for a given draw. gewinnKlasse counts main hits by
 * comparing numbers pairwise, extraTreffer counts the Zusatzzahl, star or Traumzahl hits, and
 * klasseDesMusters maps the pair of counts to a class and slot. SchnelleKlasse builds a bit mask
 * of the drawn main numbers and a table for every hit pattern once per draw. It then turns many
 * fixed-length records into codes of 3 × main + extra and counts each code, using a digits-only
 * parse when that is possible. The money helpers clamp instead of overflowing.
 */
#include "evaluation/gewinnklasse.h"

#include "core/bitzahl.h"
#include "core/gameprofile.h"
#include "core/prizes.h"

#include <bit>
#include <cstring>
#include <limits>

namespace evaluation {

namespace {

// A drawn field of zero or below never counts. For EuroMillionen, drawn stars 9 and 3 against tip
// stars 3 and 9 give 2. Game kinds without an extra number give 0.
int extraTreffer(int spielArt, const core::Zahlen& t, const core::Zahlen& d)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45: // the Zusatzzahl among the six numbers; the seventh field is never compared
        if (d[7] > 0)
            for (int j = 1; j <= 6; ++j)
                if (t[j] == d[7])
                    return 1;
        return 0;
    case core::GameKind::EuroMillionen: {
        int n = 0;
        for (int i = 6; i <= 7; ++i)
            if (d[i] > 0 && (t[6] == d[i] || t[7] == d[i]))
                ++n;
        return n;
    }
    case core::GameKind::EuroDreams:
        return d[7] > 0 && t[7] == d[7] ? 1 : 0;
    default:
        return 0;
    }
}

// The unsigned subtraction wraps any byte below '0' to a large value, so the test rejects it too.
// "07" gives 7; anything else goes to core::feldZahl.
int feld(const char* p)
{
    const unsigned a = static_cast<unsigned char>(p[0]) - '0';
    const unsigned b = static_cast<unsigned char>(p[1]) - '0';
    if (a < 10 && b < 10)
        return static_cast<int>(a * 10 + b);
    return core::feldZahl(QByteArrayView(p, 2));
}

// The bit of a number 1..63; 0 for the others, which no drawn number of a mask equals.
constexpr std::array<std::uint64_t, 100> kBit = [] {
    // Slot 0 and slots 64 to 99 stay zero, so any two-digit field from 00 to 99 is a valid index
    // and adds no bit.
    std::array<std::uint64_t, 100> b{};
    for (int x = 1; x <= 63; ++x)
        b[x] = std::uint64_t{1} << x;
    return b;
}();

// Whether all 8 bytes are the digits '0'..'9': high nibble 3, and adding 6 to
// the low nibble does not carry into it.
bool achtZiffern(std::uint64_t x)
{
    // Example: '9' is 0x39, and 0x39 + 6 = 0x3F keeps high nibble 3; ':' is 0x3A, and 0x3A + 6 =
    // 0x40 fails.
    constexpr std::uint64_t hoch = 0xF0F0F0F0F0F0F0F0ULL, drei = 0x3030303030303030ULL;
    return (x & hoch) == drei && ((x + 0x0606060606060606ULL) & hoch) == drei;
}

// The first `anzahl` (12 or 14) bytes of a record are digits: two overlapping words.
bool nurZiffern(const char* p, int anzahl)
{
    // With anzahl 12, the second word starts at byte 4, so bytes 4 to 7 are checked twice; anzahl
    // must be at least 8.
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + anzahl - 8, 8);
    return achtZiffern(a) && achtZiffern(b);
}

// Field k (from 0) of a record of digits.
int zahlAus(const char* p, int k) { return (p[2 * k] - '0') * 10 + (p[2 * k + 1] - '0'); }

} // namespace

// Returns the class and the quota slot that pays it; the two differ for EuroDreams 6 hits (1/8 or
// 2/9) and wherever kreuzweise maps a EuroMillionen class. For 6 aus 45, zero main hits with the
// Zusatzzahl is class 8, while one or two main hits give nothing. EuroMillionen example: 2 main
// hits + 1 star → klasse[2][1] = 12. Counts outside 0..5 and 0..2 give {0, 0}.
std::pair<int, int> klasseDesMusters(int spielArt, int mainHits, int extraHits)
{
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45:
        switch (mainHits) {
        case 6: return {1, 1};
        case 5: return extraHits ? std::pair{2, 2} : std::pair{3, 3};
        case 4: return extraHits ? std::pair{4, 4} : std::pair{5, 5};
        case 3: return extraHits ? std::pair{6, 6} : std::pair{7, 7};
        case 0: return extraHits ? std::pair{8, 8} : std::pair{0, 0};
        default: return {0, 0};
        }
    case core::GameKind::LottoPlus:
        switch (mainHits) {
        case 6: return {1, 1};
        case 5: return {3, 3};
        case 4: return {5, 5};
        case 3: return {7, 7};
        default: return {0, 0};
        }
    case core::GameKind::EuroDreams:
        switch (mainHits) {
        case 6: return extraHits ? std::pair{1, 8} : std::pair{2, 9};
        case 5: return {3, 3};
        case 4: return {4, 4};
        case 3: return {5, 5};
        case 2: return {6, 6};
        default: return {0, 0};
        }
    case core::GameKind::EuroMillionen: {
        // [mainHits][stars]; 3+2 is paid from slot 7, 4+0 from slot 6.
        static constexpr int klasse[6][3] = {
            {0, 0, 0}, {0, 0, 11}, {13, 12, 8}, {10, 9, 6}, {7, 5, 4}, {3, 2, 1}};
        if (mainHits < 0 || mainHits > 5 || extraHits < 0 || extraHits > 2)
            return {0, 0};
        const int k = klasse[mainHits][extraHits];
        return {k, core::kreuzweise(spielArt, k)};
    }
    default:
        return {0, 0};
    }
}

// For a spielArt that is not a game number, any k from 1 to klassenNummern counts. Otherwise k
// must equal one of the game's class numbers.
bool klasseImSpiel(int spielArt, int k)
{
    if (!core::istSpielNummer(spielArt))
        return k >= 1 && k <= core::klassenNummern(spielArt);
    for (int j = 1; j <= core::klassen(spielArt); ++j)
        if (core::klassenNummer(spielArt, j) == k)
            return true;
    return false;
}

// Without a profile the window falls back to 8 rows.
int rangZeilen(int spielArt)
{
    return core::profil(spielArt) ? core::klassen(spielArt) : 8;
}

// The break counts each drawn number at most once, so a tip that repeats a number still scores one
// hit for it. Blank drawn fields are skipped.
Treffer gewinnKlasse(int spielArt, const core::Zahlen& tipp, const core::Zahlen& ziehung)
{
    const int n = core::hauptZahlen(spielArt);
    int haupt = 0;
    for (int i = 1; i <= n; ++i) {
        if (ziehung[i] <= 0)
            continue; // a blank drawn field is no number
        for (int j = 1; j <= n; ++j)
            if (tipp[j] == ziehung[i]) {
                ++haupt;
                break;
            }
    }
    const int extra = extraTreffer(spielArt, tipp, ziehung);
    const auto [k, slot] = klasseDesMusters(spielArt, haupt, extra);
    return {static_cast<std::int16_t>(k), static_cast<std::int16_t>(haupt), static_cast<std::int16_t>(extra),
            static_cast<std::int16_t>(slot)};
}

// Fields are read while two bytes remain, so a 10-byte record fills fields 1 to 5 and leaves 6 and
// 7 at zero; index 0 is never written.
core::Zahlen tippFelder(QByteArrayView satz)
{
    core::Zahlen t{};
    for (int k = 1; k <= 7 && 2 * k <= satz.size(); ++k)
        t[k] = static_cast<std::int16_t>(feld(satz.data() + 2 * (k - 1)));
    return t;
}

// A slot outside 1..kQuotaSlots, or a quota of zero or below, pays 0.
core::Currency quoteGeld(const std::array<core::Currency, core::kQuotaSlots + 1>& quoten, int slot)
{
    if (slot < 1 || slot > core::kQuotaSlots)
        return 0;
    return quoten[slot] > 0 ? quoten[slot] : 0;
}

// Counts or quotas of zero or below give 0; a product too large for Currency saturates at the
// maximum.
core::Currency geldMal(std::int64_t anzahl, core::Currency quote)
{
    if (anzahl <= 0 || quote <= 0)
        return 0;
    core::Currency r = 0;
    if (__builtin_mul_overflow(anzahl, quote, &r))
        return std::numeric_limits<core::Currency>::max();
    return r;
}

// On overflow the sum saturates in the direction of b's sign.
core::Currency geldPlus(core::Currency a, core::Currency b)
{
    core::Currency r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<core::Currency>::max() : std::numeric_limits<core::Currency>::min();
    return r;
}

// The mask only matches gewinnKlasse when every drawn main number is distinct and at most 63;
// otherwise einfach_ is cleared and klasse falls back. The table covers all 7 × 3 hit patterns.
// The record fast path (digitsWeg_) also requires the Zusatzzahl, when present, to fit in the
// mask.
SchnelleKlasse::SchnelleKlasse(int spielArt, const core::Zahlen& ziehung)
    : spielArt_(spielArt), ziehung_(ziehung), haupt_(core::hauptZahlen(spielArt))
{
    for (int i = 1; i <= haupt_; ++i) {
        const int d = ziehung[i];
        if (d <= 0)
            continue;
        if (d > 63 || (maske_ >> d & 1U)) {
            einfach_ = false;
            continue;
        }
        maske_ |= std::uint64_t{1} << d;
    }
    for (int h = 0; h <= 6; ++h)
        for (int e = 0; e <= 2; ++e) {
            const auto [k, slot] = klasseDesMusters(spielArt, h, e);
            tabelle_[h][e] = {static_cast<std::int16_t>(k), static_cast<std::int16_t>(h), static_cast<std::int16_t>(e),
                              static_cast<std::int16_t>(slot)};
        }
    if (core::hatZusatzzahl(spielArt) && ziehung[7] > 0) {
        zusatz_ = ziehung[7] <= 63 ? std::uint64_t{1} << ziehung[7] : 0;
        digitsWeg_ = einfach_ && ziehung[7] <= 63;
    } else {
        digitsWeg_ = einfach_;
    }
}

// Example of the code: 4 main hits and 1 extra give 3 × 4 + 1 = 13.
int SchnelleKlasse::codeVonFeldern(const char* satz) const
{
    const Treffer t = klasse(QByteArrayView(satz, core::kGameRecordLaenge));
    return 3 * t.mainHits + t.extraHits;
}

// A record of digits: its numbers straight into a mask, one validity check for all of them.
template <int Art>
inline __attribute__((always_inline)) int SchnelleKlasse::code(const char* p) const
{
    // zeilenZiffern gives the number of digit bytes in a row for this game kind; any non-digit
    // sends the record to the slow field parse.
    constexpr int ziffern = core::zeilenZiffern(Art);
    if (!nurZiffern(p, ziffern)) [[unlikely]]
        return codeVonFeldern(p);
    // The first five fields are always main numbers. The sixth is a main number except in the star
    // variant, where fields 6 and 7 are the tip's stars.
    std::uint64_t tm = kBit[zahlAus(p, 0)] | kBit[zahlAus(p, 1)] | kBit[zahlAus(p, 2)] | kBit[zahlAus(p, 3)]
                       | kBit[zahlAus(p, 4)];
    int extra = 0;
    if constexpr (core::hatSterne(Art)) {
        const int s1 = zahlAus(p, 5), s2 = zahlAus(p, 6);
        for (int i = 6; i <= 7; ++i)
            extra += ziehung_[i] > 0 && (s1 == ziehung_[i] || s2 == ziehung_[i]);
    } else if constexpr (core::hatTraumzahl(Art)) {
        tm |= kBit[zahlAus(p, 5)];
        extra = ziehung_[7] > 0 && zahlAus(p, 6) == ziehung_[7];
    } else {
        tm |= kBit[zahlAus(p, 5)];
        extra = (tm & zusatz_) != 0; // the Zusatzzahl as a bit test; no bit outside 6 aus 45
    }
    // Common bits give the main hits, and a repeated tip number sets only one bit. Example: 3
    // common bits plus the Zusatzzahl give code 10.
    return 3 * std::popcount(tm & maske_) + extra;
}

// Counts go into a local array first and are added to jeCode once per call, so jeCode accumulates
// over calls. codes must have room for anzahl bytes.
template <int Art>
inline __attribute__((always_inline)) void SchnelleKlasse::codesFuer(const char* saetze, qint64 anzahl, std::uint8_t* codes,
                                                                     std::array<std::int64_t, kCodes>& jeCode) const
{
    std::array<std::int64_t, kCodes> zaehler{};
    for (qint64 i = 0; i < anzahl; ++i, saetze += core::kGameRecordLaenge) {
        const int c = code<Art>(saetze);
        codes[i] = static_cast<std::uint8_t>(c);
        ++zaehler[c];
    }
    for (int c = 0; c < kCodes; ++c)
        jeCode[c] += zaehler[c];
}

// The template argument is chosen from the game kind, with 6 aus 45 and every other kind taking
// variant 1.
ZF_POPCNT void SchnelleKlasse::codes(const char* saetze, qint64 anzahl, std::uint8_t* codes,
                                     std::array<std::int64_t, kCodes>& jeCode) const
{
    if (!digitsWeg_) {
        for (qint64 i = 0; i < anzahl; ++i, saetze += core::kGameRecordLaenge) {
            const int c = codeVonFeldern(saetze);
            codes[i] = static_cast<std::uint8_t>(c);
            ++jeCode[c];
        }
        return;
    }
    switch (core::artVon(spielArt_)) {
    case core::GameKind::EuroMillionen: codesFuer<2>(saetze, anzahl, codes, jeCode); break;
    case core::GameKind::EuroDreams: codesFuer<4>(saetze, anzahl, codes, jeCode); break;
    default: codesFuer<1>(saetze, anzahl, codes, jeCode); break;
    }
}

// The unsigned wrap in v - 1 < 63 admits only 1 to 63, so zero and negative fields add no bit. The
// hit count and extra count then index the precomputed table.
Treffer SchnelleKlasse::klasse(const core::Zahlen& t) const
{
    if (!einfach_)
        return gewinnKlasse(spielArt_, t, ziehung_);
    std::uint64_t tm = 0;
    for (int j = 1; j <= haupt_; ++j) {
        const unsigned v = static_cast<unsigned>(t[j]);
        if (v - 1 < 63)
            tm |= std::uint64_t{1} << v;
    }
    const int h = std::popcount(tm & maske_);
    return tabelle_[h][extraTreffer(spielArt_, t, ziehung_)];
}

Treffer SchnelleKlasse::klasse(QByteArrayView satz) const
{
    return klasse(tippFelder(satz));
}

} // namespace evaluation
