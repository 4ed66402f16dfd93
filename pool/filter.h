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

} // namespace pool
