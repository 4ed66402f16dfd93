#pragma once
// The price of one tip, the same for every window that prices a game.
#include "core/records.h"

namespace core {

// The tip price of game `spielArt` from its price record in the parameter file, plus the surcharge
// of its aufpreisSatz where it has one (Lotto Plus: 6 aus 45's record 1 plus record 3). 0 for no game.
Currency tippPreisVon(int spielArt);

} // namespace core
