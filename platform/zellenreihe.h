#pragma once
// The row of seven number cells of a draw (main numbers, then the extra
// number or stars) as the windows show it (statistics, pool test, round
// evaluation): one rule for all of them, a gap after the last main number
// when something follows it.
#include <QList>

class QGridLayout;
class QHBoxLayout;
class QWidget;

namespace platform {

// The cell after which the gap stands (5 in EuroMillionen, 6 in 6 aus 45 and
// EuroDreams); 0 for Lotto Plus, which has nothing beside its numbers.
int zellenLuecke(int spielArt);

// Puts the cells into `reihe` in order, with a spacer after each one but the
// last; zellenLueckeSetzen opens the one for the game. A stretch follows.
void zellenReiheBauen(QHBoxLayout* reihe, const QList<QWidget*>& zellen);
// Sets the gap of a row made by zellenReiheBauen for the game.
void zellenLueckeSetzen(QHBoxLayout* reihe, int spielArt);

// The same rule for a grid whose rows hold the cells with what belongs to
// each (marks, headings) from column 0: the column of cell i (1..7) in the
// game; the cells after the gap stand one column further.
int zellenSpalte(int i, int spielArt);
// Gives the empty column of the gap in such a grid its width.
void zellenLueckeSetzen(QGridLayout* raster, int spielArt);

} // namespace platform
