#pragma once
// The play slips of the games: where every number, star and Traumzahl cell
// lies, the "x" marks of a slip print, the calibration grids, and the print
// settings kept per slip type in the parameter file.
//
// Positions are twips from the top-left corner of the printable area, not
// rounded; millimetres convert at 57 twips per mm.
#include <QByteArrayView>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace output {

enum class ScheinTyp { Lotto, Euro, Traum }; // 6 aus 45 and Lotto Plus; EuroMillionen; EuroDreams

// The slip type of game 1..4 (6 aus 45 for any other value).
ScheinTyp scheinTyp(int spielArt);

constexpr double kTwipsJeMm = 57.0;

// x0, y0 (left and top margin) and the column and row pitch, in twips.
struct DruckMasse {
    double x0 = 0;
    double y0 = 0;
    double dx = 0;
    double dy = 0;
};

// A cell: slip row (from 1) and column offset from its field's left edge (from 0).
struct Zelle {
    int zeile = 0;
    int versatz = 0;
};

struct SlipLayout {
    ScheinTyp typ;
    int felder;           // fields = tips per slip
    int spalten;          // number columns of a field
    int hoechsteZahl;
    int hauptZahlen;      // main numbers of a tip (fields 1..)
    int extraZahlen;      // star or Traumzahl cells per field (0 for 6 aus 45)
    bool kopfzeile;       // the game's name and slip number above the grid

    // The stars or the Traumzahl of a tip stand in its fields ersteExtraStelle()..7
    // (6 and 7, or 7); 8 for 6 aus 45, which marks none.
    int ersteExtraStelle() const { return extraZahlen > 0 ? hauptZahlen + 1 : 8; }

    // Cell of number k in field f (1-based); fields 7-12 of the 6 aus 45 slip lie in rows 9-16.
    Zelle zahlZelle(int f, int k) const;
    // Cell of star or Traumzahl e (1-based); rows 12 and below.
    Zelle extraZelle(int e) const;
    double linkerRand(int f, const DruckMasse& m) const;
    QPointF punkt(int f, Zelle z, const DruckMasse& m) const;
    QPointF zahlPunkt(int f, int k, const DruckMasse& m) const { return punkt(f, zahlZelle(f, k), m); }
    QPointF extraPunkt(int f, int e, const DruckMasse& m) const { return punkt(f, extraZelle(e), m); }
};

const SlipLayout& slipLayout(ScheinTyp typ);

// Slips for n tips: n / P rounded up.
qint64 scheinAnzahl(qint64 tipps, int jeSchein);

// A millimetre value as typed: digits with at most one decimal comma ("12,5",
// "12,", ",5"), which a 4-byte float can hold. false for anything else.
bool mmWert(const QString& text, double* wert = nullptr);
// The four setting boxes (top margin, left margin, row pitch, column pitch) as
// twips. Returns the index (0..3) of the first box that holds no usable value, or -1.
int masseAusTexten(const std::array<QString, 4>& texte, DruckMasse* m);

// One printed slip: the header (6 aus 45 only) and the marks in print order.
struct ScheinSeite {
    int schein = 0;
    QString kopf;              // empty without a header
    QPointF kopfPunkt;
    std::vector<QPointF> marken;
};

// The marks of slip `schein` from its tips (up to P records of 14 bytes; a
// field that holds no number, as in a deleted tip, marks nothing).
ScheinSeite scheinSeite(ScheinTyp typ, QByteArrayView tipps, int schein, const DruckMasse& m, const QString& name);
// Reads `anzahl` tips from tip `ab` on (14-byte records).
using TippLeser = std::function<QByteArray(qint64 ab, qint64 anzahl)>;
// Calls `je` for every slip of the range erster..letzter of a game of n tips,
// in order; slips outside the range are neither read nor passed.
void scheinSeiten(ScheinTyp typ, qint64 n, const TippLeser& lesen, qint64 erster, qint64 letzter, const DruckMasse& m,
                  const QString& name, const std::function<void(const ScheinSeite&)>& je);
// The same over a whole game held in memory.
std::vector<ScheinSeite> scheinSeiten(ScheinTyp typ, QByteArrayView spiel, qint64 erster, qint64 letzter,
                                      const DruckMasse& m, const QString& name);

// One mark in every cell of the slip type, row by row, left to right.
std::vector<QPointF> kalibrierGitter(ScheinTyp typ, const DruckMasse& m);

// The print settings of a slip type: parameter record 8 (6 aus 45, Lotto
// Plus), 9 (EuroMillionen) or 7 (EuroDreams).
struct PrintSettings {
    float oben = 0;      // top margin, mm
    float links = 0;     // left margin, mm
    QString zeile;       // row pitch as typed
    QString zeichen;     // column pitch as typed
};
int printRecord(int spielArt);
PrintSettings printSettingsLesen(int spielArt);
// Writes the four values; the record's other fields keep what was stored.
void printSettingsSchreiben(int spielArt, const PrintSettings& s);

// A stored float in its shortest form with a decimal comma: 12.5f -> "12,5", 4.23f -> "4,23".
QString floatText(float wert);

} // namespace output
