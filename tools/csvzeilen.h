#pragma once
// The rows of a CSV of published results turned into a draws file: each row
// "date,n1..,extra..", ISO date, after a header line. Every row must be a draw
// the game can have; the first row that is not refuses the whole file.
#include <QByteArray>
#include <QString>

namespace csvimport {

struct CsvErgebnis {
    QByteArray ziehungen;  // the draws file, 152 bytes a draw; empty when refused
    int anzahl = 0;        // draws in it
    int fehlerZeile = 0;   // line (from 1, header included) of the refused row; 0 when all are good
    QString fehler;        // German message naming that line
    bool gut() const { return fehler.isEmpty(); }
};

// Main numbers and the two stars are stored ascending whatever their order in
// the row; a repeat, a number outside the game's range, a field that is no
// number, an impossible date or one not later than the row before refuses the
// file. Blank lines are no rows.
CsvErgebnis ziehungenAusCsv(int spielArt, const QByteArray& csv);

} // namespace csvimport
