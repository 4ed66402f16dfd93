/*
 * Turns the draw, winners, parameter and game records into structs and back. Each decode copies
 * fields at fixed offsets: text as raw bytes, numbers as little-endian integers or floats. Each
 * encode appends the fields in the same order, with text padded or cut to its width, so the result
 * always has the record's fixed length. feldZahl and the zahl methods read the two-character
 * number fields.
 */
#include "core/records.h"

#include "core/ansi.h"
#include "core/datum.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace core {

// Rounds to the nearest unit rather than cutting off: 1.23456 × 10000 = 12345.6 gives 12346, and
// -0.00005 gives -1.
Currency wertZuCurrency(double wert)
{
    return static_cast<Currency>(std::llround(wert * kCurrencyFaktor));
}

namespace {

template <typename T> T lesenLE(const char* p)
{
    return qFromLittleEndian<T>(p);
}

template <typename T> void schreibenLE(QByteArray& out, T v)
{
    char buf[sizeof(T)];
    qToLittleEndian<T>(v, buf);
    out.append(buf, sizeof(T));
}

// Cuts to n bytes or fills with blanks up to n: "AB" with n = 4 gives "AB  ", and "ABCDE" gives
// "ABCD".
QByteArray pad(QByteArrayView b, int n)
{
    QByteArray r(b.data(), std::min<qsizetype>(b.size(), n));
    if (r.size() < n)
        r.append(n - r.size(), ' ');
    return r;
}

} // namespace

// Stops at the first byte that is no digit, without a sign: " 7" gives 7, "1x" gives 1, "  " and
// "-3" give 0.
int feldZahl(QByteArrayView f)
{
    int i = 0;
    while (i < f.size() && f[i] == ' ')
        ++i;
    int v = 0;
    bool any = false;
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) {
        v = v * 10 + (f[i] - '0');
        any = true;
    }
    return any ? v : 0;
}

DrawRecord DrawRecord::decode(QByteArrayView b)
{
    // Precondition: at least 152 bytes; anything past them is ignored.
    Q_ASSERT(b.size() >= kDrawRecordLaenge);
    DrawRecord r;
    const char* p = b.data();
    namespace f = ziehungsFeld;
    r.drawDate = QByteArray(p + f::datum.ab, f::datum.laenge);
    r.drawNumbers = QByteArray(p + f::zahlen.ab, f::zahlen.laenge);
    r.joker = QByteArray(p + f::joker.ab, f::joker.laenge);
    r.jackpot = QByteArray(p + f::jackpot.ab, f::jackpot.laenge);
    r.reserved = lesenLE<std::int16_t>(p + f::reserviert.ab);
    // Slot k lies at 32 + 8(k-1), so slot 15 takes bytes 144..151. Index 0 keeps its zero.
    for (int k = 1; k <= kQuotaSlots; ++k)
        r.quotas[k] = lesenLE<std::int64_t>(p + f::quoten.ab + (k - 1) * 8);
    return r;
}

QByteArray DrawRecord::encode() const
{
    QByteArray out;
    out.reserve(kDrawRecordLaenge);
    // This order must match the offsets of ziehungsFeld: 8 + 15 + 6 + 1 text bytes, then 2 for the
    // int16 and 120 for the quotas, 152 in all.
    out += pad(drawDate, ziehungsFeld::datum.laenge);
    out += pad(drawNumbers, ziehungsFeld::zahlen.laenge);
    out += pad(joker, ziehungsFeld::joker.laenge);
    out += pad(jackpot, ziehungsFeld::jackpot.laenge);
    schreibenLE<std::int16_t>(out, reserved);
    for (int k = 1; k <= kQuotaSlots; ++k)
        schreibenLE<std::int64_t>(out, quotas[k]);
    return out;
}

int DrawRecord::zahl(int k) const
{
    const SatzFeld f = ziehungsFeld::zahl(k);
    return feldZahl(QByteArrayView(drawNumbers).sliced(f.ab - ziehungsFeld::zahlen.ab, f.laenge));
}

void DrawRecord::setZahl(int k, int v)
{
    // 5 becomes "05" and 123 is cut to "12". drawNumbers is padded first so that the offset of
    // field k exists; k = 3 replaces bytes 4..5 of the 15.
    QByteArray f = v < 0 ? QByteArray("  ") : QByteArray::number(v).rightJustified(2, '0');
    drawNumbers = pad(drawNumbers, ziehungsFeld::zahlen.laenge);
    drawNumbers.replace(ziehungsFeld::zahl(k).ab - ziehungsFeld::zahlen.ab, 2, f.left(2));
}

QDate DrawRecord::datum() const
{
    return datumAusKurz(ansiZuText(drawDate));
}

void DrawRecord::setDatum(const QDate& d)
{
    drawDate = textZuAnsi(datumKurz(d));
}

QString DrawRecord::jokerText() const
{
    return ansiZuText(joker);
}

WinnersRecord WinnersRecord::decode(QByteArrayView b)
{
    Q_ASSERT(b.size() >= kWinnersRecordLaenge);
    WinnersRecord r;
    // Unlike the draw record, the slots start at byte 0: 15 × 8 = 120 bytes.
    for (int k = 1; k <= kQuotaSlots; ++k)
        r.winners[k] = lesenLE<std::int64_t>(b.data() + (k - 1) * 8);
    return r;
}

QByteArray WinnersRecord::encode() const
{
    QByteArray out;
    out.reserve(kWinnersRecordLaenge);
    for (int k = 1; k <= kQuotaSlots; ++k)
        schreibenLE<std::int64_t>(out, winners[k]);
    return out;
}

ParameterRecord ParameterRecord::decode(QByteArrayView b)
{
    Q_ASSERT(b.size() >= kParameterRecordLaenge);
    ParameterRecord r;
    const char* p = b.data();
    // The offsets add up to 4 + 4 + 4 × 30 + 1 + 6 = 135 bytes.
    r.value1 = lesenLE<float>(p);
    r.value2 = lesenLE<float>(p + 4);
    r.textA = QByteArray(p + 8, 30);
    r.textB = QByteArray(p + 38, 30);
    r.textC = QByteArray(p + 68, 30);
    r.textD = QByteArray(p + 98, 30);
    r.textE = QByteArray(p + 128, 1);
    r.textF = QByteArray(p + 129, 6);
    return r;
}

QByteArray ParameterRecord::encode() const
{
    QByteArray out;
    out.reserve(kParameterRecordLaenge);
    schreibenLE<float>(out, value1);
    schreibenLE<float>(out, value2);
    out += pad(textA, 30);
    out += pad(textB, 30);
    out += pad(textC, 30);
    out += pad(textD, 30);
    out += pad(textE, 1);
    out += pad(textF, 6);
    return out;
}

QString feldLesen(const QByteArray& feld)
{
    return ansiZuText(feld);
}

void feldSetzen(QByteArray& feld, const QString& text)
{
    feld = feldText(text, static_cast<int>(feld.size()));
}

GameRecord GameRecord::decode(QByteArrayView b)
{
    GameRecord r;
    // No size precondition here: a shorter view is filled with blanks to 14 bytes, and a longer
    // one is cut.
    r.gameTip = pad(b, kGameRecordLaenge);
    return r;
}

int GameRecord::zahl(int k) const
{
    // Field k takes bytes 2(k-1) and 2(k-1)+1, so field 7 ends at byte 13.
    return feldZahl(QByteArrayView(gameTip).sliced(2 * (k - 1), 2));
}

void GameRecord::setZahl(int k, int v)
{
    // The value is zero-filled to two characters, and only the first two are kept.
    gameTip.replace(2 * (k - 1), 2, QByteArray::number(v).rightJustified(2, '0').left(2));
}

} // namespace core
