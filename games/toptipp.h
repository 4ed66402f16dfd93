#pragma once
// TopTipps of 6 aus 45: one to five numbers of 1..45. A TopTipp file
// "/Spiele/TOP/" name ".dat" holds 10-byte records without header: the numbers
// ascending as two digits each, padded with blanks to 10 characters.
//
// For the readers of the TopTipp evaluations: topTippDateien() lists the names,
// topTippDateiLesen() the records, TopTippRecord::zahlen() the numbers of one.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace games {

constexpr int kTopTippRecordLaenge = 10;
constexpr int kTopTippHoechsteZahl = 45;
constexpr int kTopTippZahlen = 5;

struct TopTippRecord {
    QByteArray satz = QByteArray(kTopTippRecordLaenge, ' ');

    // The numbers in the given order (callers keep them ascending), at most five.
    static TopTippRecord ausZahlen(const std::vector<int>& zahlen);
    static TopTippRecord decode(QByteArrayView bytes);
    QByteArray encode() const { return satz; }

    // Every field whose value is above 0, in record order.
    std::vector<int> zahlen() const;
    // Two blanks, then each number "0#" followed by three blanks.
    QString listenZeile() const;
    bool operator==(const TopTippRecord&) const = default;
};

// The TopTipp being made: up to five different numbers, kept ascending.
class TopTippEingabe {
public:
    const std::vector<int>& zahlen() const { return zahlen_; }
    int anzahl() const { return static_cast<int>(zahlen_.size()); }
    bool gewaehlt(int z) const;
    // Adds z; a number already chosen is ignored. Returns the error text of a sixth number, or empty.
    QString zahl(int z);
    // Takes back the largest number (the last of the sorted ones); returns it, 0 when none.
    int zuruecknehmen();
    void leeren() { zahlen_.clear(); }

private:
    std::vector<int> zahlen_;
};

// The list line of numbers (same as TopTippRecord::ausZahlen(z).listenZeile()).
QString topTippZeile(const std::vector<int>& zahlen);

// "/Spiele/TOP/" under the program folder of the shared module.
QString topTippOrdner();
QString topTippDateiPfad(const QString& name);

// A name the user may give a TopTipp file: letters, digits and ".", beginning
// with a letter or a digit; never a path separator, so it stays in "/Spiele/TOP/".
bool topTippNameGueltig(const QString& name);

// The TopTipp files of a folder: every file whose name ends in ".dat", shown
// without it, in the folder's alphabetical order.
QStringList topTippDateien(const QString& ordner);
QStringList topTippDateien();

struct TopTippDatei {
    std::vector<TopTippRecord> tipps; // records 1 .. length / 10
    bool ok = false;
    QString fehler;                   // the reason when it could not be read
};
// Reads a TopTipp file; a missing file is an error, never created.
TopTippDatei topTippDateiLesen(const QString& pfad);

QByteArray topTippDateiInhalt(const std::vector<TopTippRecord>& tipps);
// Replaces the whole file at once (temporary file and rename): on failure the
// old file stays and `fehler` says why.
bool topTippDateiSchreiben(const QString& pfad, const std::vector<TopTippRecord>& tipps, QString* fehler = nullptr);

} // namespace games
