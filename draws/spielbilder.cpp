/*
 * Styles a QLabel as a round ball through its fixed size and a stylesheet.
 */
#include "draws/spielbilder.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace draws {

void alsKugel(QLabel* label, const QColor& fuellung, const QColor& schrift, int durchmesser)
{
    label->setFixedSize(durchmesser, durchmesser);
    label->setAlignment(Qt::AlignCenter);
    // A border radius of half the fixed diameter turns the square label into a circle.
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid #808080; "
                                        "border-radius: %3px; font-weight: bold; }")
                             .arg(fuellung.name(), schrift.name())
                             .arg(durchmesser / 2));
}

} // namespace draws
