/*
 * Paints a flag pixmap of size g: three horizontal red-white-red bands when europa is false,
 * otherwise twelve yellow five-pointed stars in a circle on blue.
 */
#include "app/flaggen.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace app {

QPixmap flagge(bool europa, QSize g)
{
    QPixmap bild(g);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (!europa) {
        // The white middle band takes whatever the two red thirds leave, so the bands fill the
        // height even when it is not divisible by 3. Height 61 gives drittel 20: red rows 0–19,
        // white rows 20–40, red rows 41–60.
        const int drittel = g.height() / 3;
        p.fillRect(0, 0, g.width(), g.height(), QColor(200, 16, 46));
        p.fillRect(0, drittel, g.width(), g.height() - 2 * drittel, Qt::white);
        return bild;
    }
    p.fillRect(bild.rect(), QColor(0, 51, 153));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 0));
    const QPointF mitte(g.width() / 2.0, g.height() / 2.0);
    const double radius = g.height() / 3.0;
    const double stern = g.height() / 18.0;
    // Star centres lie 30° apart on a circle whose radius is a third of the height, the first
    // straight above the middle. Each star has ten corners 36° apart, alternating between radius
    // stern and 0.4·stern, with a tip pointing up.
    for (int i = 0; i < 12; ++i) {
        const double w = i * M_PI / 6;
        const QPointF c = mitte + QPointF(radius * std::sin(w), -radius * std::cos(w));
        QPainterPath pfad;
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 == 0 ? stern : stern * 0.4;
            const double a = k * M_PI / 5;
            const QPointF q = c + QPointF(r * std::sin(a), -r * std::cos(a));
            k == 0 ? pfad.moveTo(q) : pfad.lineTo(q);
        }
        p.drawPath(pfad);
    }
    return bild;
}

} // namespace app
