#pragma once
// The filter set of a game: "filter.dat" under /Daten/<game folder>/, 35 items,
// each a quoted text on its own line (CR LF). Entry k is line k; an empty item
// is an entry that is not set. Entries 18 and 19 hold "J" or "N", all others a
// whole number as text.
//
// The editor shows the items as texts; every other reader turns them into the
// value array of the engine (filterWerte). All writers go through
// filterDateiSchreiben, which replaces the file as a whole.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pool {

constexpr int kFilterEintraege = 35;

// The places of the 35 entries: entry k is line k of the file and place k of
// FilterTexte and FilterWerte. Place 0 is none of them (FilterWerte: the value
// a criterion that is not set counts with).
enum FilterEntry : int {
    banker1 = 1, banker2, banker3, banker4, banker5, // every banker must be in the tip; the list ends at a 0
    pos1From, pos1To, pos2From, pos2To, pos3From, pos3To, // range of the 1st .. 6th smallest number
    pos4From, pos4To, pos5From, pos5To, pos6From, pos6To,
    twoPairs,         // "N": no two separate pairs of consecutive numbers
    triplets,         // "N": no three consecutive numbers
    sumFrom, sumTo,   // range of the sum of the numbers
    perDecadeMax,     // most numbers in one group of ten
    alternatingMax,   // most consecutive numbers alternating odd and even
    evenRunMax,       // most consecutive even numbers
    oddRunMax,        // most consecutive odd numbers
    lastDrawMax,      // most numbers in common with the last draw
    sameColumnMax,    // most numbers in one column of the number table
    spanCount,        // no spanCount consecutive numbers within spanWidth
    spanWidth,
    sameLastDigitMax, // most numbers with the same last digit
    topGroups,        // the low/even group among this many most frequent groups
    leftSideMax,      // most numbers on the left side of the number table
    rightSideMax,     // most numbers on the right side
    digitSumFrom, digitSumTo, // range of the digit sum
};
static_assert(digitSumTo == kFilterEintraege);

// Banker i (1..5).
constexpr int bankerPlatz(int i) { return banker1 + i - 1; }
// The range of the k-th smallest number (k = 1..6).
constexpr int posFromPlatz(int k) { return pos1From + 2 * (k - 1); }
constexpr int posToPlatz(int k) { return pos1To + 2 * (k - 1); }

// Places 1..35 hold the items; place 0 is unused.
using FilterTexte = std::array<QString, kFilterEintraege + 1>;
// The engine's value array: places 1..35 from the file, place 0 set by the caller.
using FilterWerte = std::array<std::int16_t, kFilterEintraege + 1>;

// The items of a sequential text file as written item by item: quoted texts or
// bare values, separated by commas or line ends. An empty line is an empty item.
QStringList textItemsLesen(const QByteArray& inhalt);

// "/Daten/AT/filter.dat" etc.; empty for an unknown game.
QString filterDateiRelativ(int spielArt);
// The full path under the program folder of the shared module.
QString filterDateiPfad(int spielArt);

struct FilterDatei {
    FilterTexte texte;   // items 1..anzahl as stored, the rest empty
    int anzahl = 0;      // items read, at most 35 (further items are ignored)
    bool vorhanden = false;
};
// A missing or unreadable file reads as no items.
FilterDatei filterDateiLesen(const QString& pfad);
// The same from the file's content.
FilterDatei filterDateiAusText(const QByteArray& inhalt);

// The file content of a filter set: 35 quoted items, CR LF after each. A quote or
// line end inside an item is written as "'", which reads back to the same value.
QByteArray filterDateiInhalt(const FilterTexte& texte);
// Replaces the file through a temporary file; on failure the old file stays
// and `fehler` says why.
bool filterDateiSchreiben(const QString& pfad, const FilterTexte& texte, QString* fehler = nullptr);

// The numeric value of one item as the readers take it: the leading decimal
// number after blanks, rounded to a whole number; 0 when the text does not
// start with a digit after its blanks ("-1", "J", "").
std::int16_t filterWert(const QString& text);
// The value array of a filter set: "N" in entries 18 and 19 reads 1, every
// other item its leading number ("J" and "" read 0). Place 0 is 0.
FilterWerte filterWerte(const FilterTexte& texte);
// Reads the filter set of `spielArt` into the value array (place 0 = 0).
FilterWerte filterLaden(int spielArt);

// Merges a proposal into a stored filter set: every place of `vorschlag`
// that is empty takes the stored item. The result is what the merge writes.
FilterTexte filterZusammenfuehren(const FilterTexte& gespeichert, const FilterTexte& vorschlag);

// The merge of a statistics window's proposal into the filter set of the game
// it was computed for (`spielArt`). Fills the empty places of `werte` with the
// stored items, rewrites the file and says "Filter übernommen ". Refuses with
// a message when `spielArt` is no longer the current game, and reports a failed
// write (the old file then stays). True when the file was written.
bool filterUebernehmen(FilterTexte& werte, int spielArt);

// The first line of the refusal below.
extern const QString kFilterNichtAngewendet;
// A run of the filter set reads the draws of the current game (the last draw,
// the frequent groups, the drawn rows). While the draws or the winners file is
// closed (its reopen after a download or a deletion failed) the history reads
// as empty and those criteria would let every tip pass: the run is refused
// with an error that names the closed file. Whether the run may go on; every
// window that runs the filter asks this before it changes anything.
bool filterLaufMoeglich();

} // namespace pool
