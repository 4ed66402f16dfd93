#pragma once
// The small pictures of the draw windows: the flag of a game and the look of a
// drawn ball.
#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;

namespace draws {

// The Austrian flag (6 aus 45, Lotto Plus) or the flag of the European Union.
QPixmap flagge(bool europa, int breite = 40, int hoehe = 24);
// A label shown as a ball: round, with the given fill and text colour.
void alsKugel(QLabel* label, const QColor& fuellung, const QColor& schrift, int durchmesser);

} // namespace draws
