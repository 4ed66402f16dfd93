#pragma once
// The fixed-length records of the parameter, draws, winners and game files.
// Each record is encoded and decoded field by field, little-endian; text fields
// keep their raw Windows-1252 bytes so that a record read and written back
// stays byte for byte the same.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace core {

using Currency = std::int64_t; // value x 10,000
constexpr Currency kCurrencyFaktor = 10000;

inline double currencyZuWert(Currency c) { return static_cast<double>(c) / kCurrencyFaktor; }
Currency wertZuCurrency(double wert); // rounded to the nearest ten-thousandth

constexpr int kDrawRecordLaenge = 152;
constexpr int kWinnersRecordLaenge = 120;
constexpr int kParameterRecordLaenge = 135;
constexpr int kGameRecordLaenge = 14;
constexpr int kQuotaSlots = 15;

// Where the fields of a draw record lie: first byte (from 0) and length.
struct SatzFeld {
    int ab;
    int laenge;
};
namespace ziehungsFeld {
inline constexpr SatzFeld datum{0, 8};       // "dd.mm.yy"
inline constexpr SatzFeld zahlen{8, 15};     // seven "0#" fields and a blank
inline constexpr SatzFeld joker{23, 6};
inline constexpr SatzFeld jackpot{29, 1};
inline constexpr SatzFeld reserviert{30, 2}; // int16
inline constexpr SatzFeld quoten{32, 120};   // 15 int64 quota slots
// Number field k (1..7): two characters.
constexpr SatzFeld zahl(int k) { return {zahlen.ab + 2 * (k - 1), 2}; }
// The date "dd.mm.yy" of a draw record as read from its file.
inline QByteArrayView datumVon(QByteArrayView satz)
{
    return satz.sliced(datum.ab, datum.laenge);
}
} // namespace ziehungsFeld

struct DrawRecord {
    QByteArray drawDate = QByteArray(ziehungsFeld::datum.laenge, ' ');
    QByteArray drawNumbers = QByteArray(ziehungsFeld::zahlen.laenge, ' ');
    QByteArray joker = QByteArray(ziehungsFeld::joker.laenge, ' ');
    QByteArray jackpot = QByteArray(ziehungsFeld::jackpot.laenge, '0');
    std::int16_t reserved = 0;
    std::array<Currency, kQuotaSlots + 1> quotas{}; // slots 1..15, index 0 unused

    static DrawRecord decode(QByteArrayView bytes);
    QByteArray encode() const;

    // Numeric value of field k (1..7) of drawNumbers; two blanks read as 0.
    int zahl(int k) const;
    // Writes v as "0#" into field k; v < 0 writes two blanks.
    void setZahl(int k, int v);
    QDate datum() const; // invalid when the stored text is no date
    void setDatum(const QDate& d);
    QString jokerText() const;
    bool operator==(const DrawRecord&) const = default;
};

struct WinnersRecord {
    std::array<Currency, kQuotaSlots + 1> winners{}; // slots 1..15, index 0 unused

    static WinnersRecord decode(QByteArrayView bytes);
    QByteArray encode() const;
    bool operator==(const WinnersRecord&) const = default;
};

struct ParameterRecord {
    float value1 = 0;
    float value2 = 0;
    QByteArray textA = QByteArray(30, ' ');
    QByteArray textB = QByteArray(30, ' ');
    QByteArray textC = QByteArray(30, ' ');
    QByteArray textD = QByteArray(30, ' ');
    QByteArray textE = QByteArray(1, ' ');
    QByteArray textF = QByteArray(6, ' ');

    static ParameterRecord decode(QByteArrayView bytes);
    QByteArray encode() const;
    bool operator==(const ParameterRecord&) const = default;
};

// Field helpers for the text fields of a ParameterRecord.
QString feldLesen(const QByteArray& feld);                 // decoded, untrimmed
void feldSetzen(QByteArray& feld, const QString& text);     // padded or cut to the field's width

struct GameRecord {
    QByteArray gameTip = QByteArray(14, ' ');

    static GameRecord decode(QByteArrayView bytes);
    QByteArray encode() const { return gameTip; }
    int zahl(int k) const;                 // field k (1..7)
    void setZahl(int k, int v);
    bool operator==(const GameRecord&) const = default;
};

// Numeric value of a two-character field: its leading digits after blanks, 0 when none.
int feldZahl(QByteArrayView zweiZeichen);

} // namespace core
