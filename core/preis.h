#pragma once
// The price of one tip, the same for every window that prices a game.
#include "core/records.h"

namespace core {

// The tip price of game `spielArt` from its price record in the parameter file;
// Lotto Plus is the 6 aus 45 tip price plus the surcharge of record 3. 0 for no game.
Currency tippPreisVon(int spielArt);

} // namespace core
