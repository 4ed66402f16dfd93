#pragma once
// The prices of the games in the parameter file: reading, checking a typed
// price and storing the prices of one game.
#include "core/gameprofile.h"

#include <QChar>
#include <QString>
#include <optional>

namespace draws {

constexpr int kTopTippSatz = 6; // parameter record of the TopTipp price

// The record edited for a game: its price record, or its surcharge where it has one (Lotto Plus: record 3).
inline int preisSatzFuer(int spielArt) { return core::preisEingabeSatz(spielArt); }

// A price as the boxes show it: "0.#0" (1,20).
QString preisText(double wert);
// A typed price with decimal comma (or point), rounded to two decimals as the
// boxes show it; empty when the text is empty, no number or too large to store.
std::optional<float> preisLesen(const QString& text);
// The characters that the tip and Joker boxes take.
inline bool preisZeichen(QChar c) { return (c >= u'0' && c <= u'9') || c == u','; }
constexpr int kPreisStellen = 4; // characters that can be typed into a price box

struct Preise {
    float tipp = 0;    // value1 of the game's record
    float joker = 0;   // value2 of the game's record
    float topTipp = 0; // value1 of record 6
};
// Reads the prices of game `spielArt` (1..4) from the parameter file.
Preise preiseLesen(int spielArt);
// Stores the prices of game `spielArt`: value1 and value2 of its record and the
// TopTipp price, each record read right before it is written. An empty joker or
// topTipp keeps the stored value. Where the edited record is the game's price
// record the prices in force follow; a surcharge (Lotto Plus) leaves them as they are.
// All of them go to disk in one write: core::FileError when it fails, and then
// none of them is stored.
void preiseSchreiben(int spielArt, float tipp, std::optional<float> joker, std::optional<float> topTipp);

} // namespace draws
