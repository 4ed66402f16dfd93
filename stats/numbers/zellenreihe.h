#pragma once
// The row of seven number cells of a draw (main numbers, then the extra
// number or stars) as the statistics windows show it: one rule for all of
// them, a gap after the last main number when something follows it.
#include <QList>

class QHBoxLayout;
class QWidget;

namespace stats {

// The cell after which the gap stands (5 in EuroMillionen, 6 in 6 aus 45 and
// EuroDreams); 0 for Lotto Plus, which has nothing beside its numbers.
int zellenLuecke(int spielArt);

// Puts the cells into `reihe` in order, with a spacer after each one but the
// last; zellenLueckeSetzen opens the one for the game. A stretch follows.
void zellenReiheBauen(QHBoxLayout* reihe, const QList<QWidget*>& zellen);
// Sets the gap of a row made by zellenReiheBauen for the game.
void zellenLueckeSetzen(QHBoxLayout* reihe, int spielArt);

} // namespace stats
