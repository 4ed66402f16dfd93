#pragma once
// The look of a drawn ball in the draw windows.
#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;

namespace draws {

// A label shown as a ball: round, with the given fill and text colour.
void alsKugel(QLabel* label, const QColor& fuellung, const QColor& schrift, int durchmesser);

} // namespace draws
