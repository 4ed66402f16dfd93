#include "draws/spielbilder.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace draws {

QPixmap flagge(bool europa, int breite, int hoehe)
{
    QPixmap bild(breite, hoehe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (europa) {
        bild.fill(QColor(0, 51, 153));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 204, 0));
        const QPointF mitte(breite / 2.0, hoehe / 2.0);
        const double radius = hoehe / 3.0;
        const double stern = std::max(1.0, hoehe / 16.0);
        for (int i = 0; i < 12; ++i) {
            const double w = i * M_PI / 6.0;
            p.drawEllipse(mitte + QPointF(radius * std::sin(w), -radius * std::cos(w)), stern, stern);
        }
    } else {
        bild.fill(Qt::white);
        p.fillRect(0, 0, breite, hoehe / 3, QColor(200, 16, 46));
        p.fillRect(0, hoehe - hoehe / 3, breite, hoehe / 3, QColor(200, 16, 46));
    }
    return bild;
}

void alsKugel(QLabel* label, const QColor& fuellung, const QColor& schrift, int durchmesser)
{
    label->setFixedSize(durchmesser, durchmesser);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid #808080; "
                                        "border-radius: %3px; font-weight: bold; }")
                             .arg(fuellung.name(), schrift.name())
                             .arg(durchmesser / 2));
}

} // namespace draws
