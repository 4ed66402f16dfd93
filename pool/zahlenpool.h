#pragma once
// The number pool of a game: the main numbers in "zahlen.dat" and, for
// EuroMillionen and EuroDreams, the stars or Traumzahlen in "Stzahlen.dat"
// (both under "/Daten/<folder>/"). One whole number per line, CR LF.
//
// The one reader and the one writer of these files for every window. The
// writer always sorts ascending: the game builders take position p of the
// file as the p-th smallest number.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace core {
class SpielDatei;
}

namespace pool {

struct Zahlenpool {
    std::vector<int> zahlen;   // main numbers
    std::vector<int> sterne;   // stars (EuroMillionen) or Traumzahlen (EuroDreams); empty for the others
    bool operator==(const Zahlenpool&) const = default;
};

// Relative paths of the pool files of game 1..4; sterneDatei is empty for
// 6 aus 45 and Lotto Plus, which keep no extra numbers.
QString zahlenDatei(int spielArt);
QString sterneDatei(int spielArt);

// The numbers of a pool file in file order. Lines that are no whole number,
// values outside 1..hoechste and repeats are skipped, so a damaged file never
// yields a number that could not be played. A missing file is an empty pool.
std::vector<int> zahlenLesen(const QString& pfad, int hoechste);
std::vector<int> zahlenAusText(const QByteArray& inhalt, int hoechste);

// The file content of a pool list: ascending, one number per line, CR LF.
QByteArray zahlenText(std::vector<int> zahlen);
// Rewrites a pool file with zahlenText(zahlen) through a temporary file.
bool zahlenSchreiben(const QString& pfad, const std::vector<int>& zahlen, QString* fehler = nullptr);

// The pool of game `spielArt` in the program folder `ordner`.
Zahlenpool poolLaden(const QString& ordner, int spielArt);
// Writes zahlen.dat and, for EuroMillionen and EuroDreams, Stzahlen.dat; the
// two are written completely before either replaces its old file, and a
// failure leaves both as they were.
bool poolSpeichern(const QString& ordner, int spielArt, const Zahlenpool& p, QString* fehler = nullptr);

// The pool of the current game of the shared module.
Zahlenpool poolLaden();
bool poolSpeichern(const Zahlenpool& p, QString* fehler = nullptr);

// Whether tips of game `spielArt` can be built from the pool: at least the
// numbers of one tip, and the extra numbers a tip holds (two stars, one
// Traumzahl).
bool poolSpielbar(int spielArt, const Zahlenpool& p);

// The saved games of a game: the files in "/Spiele/" named `praefix` ("AT_" ...),
// a name of letters and digits and ".dat", by name, each without ".dat".
QStringList gespeicherteSpiele(const QString& ordner, const QString& praefix);
// The distinct numbers of a saved game (14-character tips) in the order of
// their first appearance: the main numbers, and the stars or Traumzahlen.
Zahlenpool spielZahlen(const QByteArray& spielDatei, int spielArt);
// The same streamed from an open game, block by block (games reach 114 MB);
// nothing when the game cannot be read to its end (spiel.leseFehler()).
std::optional<Zahlenpool> spielZahlen(core::SpielDatei& spiel, int spielArt);

} // namespace pool
